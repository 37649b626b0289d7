// What list boxes and combo boxes share: their items (text and ItemData), the
// chosen item (ListIndex, whose setting fires Click), NewIndex, Sorted, and the
// user's click and double click on an item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/user_action.h"

namespace platform {

// The items of a list with the chosen one; errors as the original gave them.
class ItemList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Adds an item at `index` (0 to Count) or, without one, at the end, or at its
  // place in alphabetical order when the list is sorted; another index is error 5.
  // The items from there on move one down, the chosen one with them.
  void Add(std::string text, std::optional<int> index);
  // Removes an item (error 5 for no item); the chosen item is then none, or keeps
  // being chosen as it moves up.
  void Remove(int index);
  void Clear();
  // The item's text; "" past the end or for -1 (nothing chosen); error 381 below -1.
  std::string Text(int index) const;
  void SetText(int index, std::string text);  // error 381 for no item
  long ItemData(int index) const;             // error 381 for no item
  void SetItemData(int index, long data);
  // Index of the item added last, -1 when none has been since the list was cleared
  // or an item removed.
  int NewIndex() const { return newIndex_; }
  // The chosen item, -1 for none; error 380 outside -1 to Count - 1.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  // Index of the first item of exactly this text, -1 when there is none.
  int Find(std::string_view text) const;
  // Error 381 unless the list has an item at `index`.
  void RequireItem(int index) const;

  bool operator==(const ItemList&) const = default;

 private:
  struct Item {
    std::string text;
    long itemData = 0;
    bool operator==(const Item&) const = default;
  };

  int SortedPlace(std::string_view text) const;

  std::vector<Item> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;
};

// The list part of a list box or combo box; State holds the ItemList `items`.
template <class State>
class ListControl : public ControlWithState<State> {
 public:
  void AddItem(std::string item, std::optional<int> index = std::nullopt) {
    this->state.items.Add(std::move(item), index);
    this->Changed("List");
  }
  void RemoveItem(int index) {
    this->state.items.Remove(index);
    this->Changed("List");
  }
  void Clear() {
    this->state.items.Clear();
    this->Changed("List");
  }
  std::string List(int index) const { return this->state.items.Text(index); }
  void SetList(int index, std::string text) {
    this->state.items.SetText(index, std::move(text));
    this->Changed("List");
  }
  int ListCount() const { return this->state.items.Count(); }
  int NewIndex() const { return this->state.items.NewIndex(); }
  long ItemData(int index) const { return this->state.items.ItemData(index); }
  void SetItemData(int index, long data) { this->state.items.SetItemData(index, data); }
  bool Sorted() const { return this->state.items.Sorted(); }
  void SetSorted(bool sorted) { this->state.items.SetSorted(sorted); }

  int ListIndex() const { return this->state.items.ListIndex(); }
  // Chooses an item (-1: none) and fires Click, even when it was chosen already.
  void SetListIndex(int index) {
    this->state.items.SetListIndex(index);
    ShowChosenItem();
    this->Changed("ListIndex");
    Click();
  }

  Event<> Click;
  Event<> DblClick;

  // The user's click on item `index` (error 381 for no item): the control takes
  // the focus and the item is chosen as by SetListIndex. Ignored while the user
  // cannot reach the control.
  void ClickItem(int index) {
    if (!UserCanReach(*this))
      return;
    this->state.items.RequireItem(index);
    FocusOnClick(*this);
    SetListIndex(index);
  }
  // Clicks the item, then double-clicks it.
  void DoubleClickItem(int index) {
    ClickItem(index);
    if (UserCanReach(*this))
      DblClick();
  }

 protected:
  using ControlWithState<State>::ControlWithState;

  // Called when an item is chosen, before Click: a combo box shows its text.
  virtual void ShowChosenItem() {}
};

}  // namespace platform
