// The items of list and combo boxes, with the original's errors for bad indexes
// and its alphabetical order for sorted lists.
#include "platform/list_control.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/property_values.h"
#include "platform/text.h"

namespace platform {
namespace {

// Keeps the items of a list together with two indexes into them, the chosen item and the one added
// last. Adding and removing adjust both so that the chosen index follows its item. Indexes are
// checked before anything changes, so a call that fails on a bad index leaves the list as it was.
// The events belong to ListControl; nothing here fires them.
[[noreturn]] void ThrowInvalidCall() {
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

bool SortsBefore(std::string_view a, std::string_view b) {
  return ComparePolish(a, b, true) < 0;
}

}  // namespace

void ItemList::RequireItem(int index) const {
  if (index < 0 || index >= Count())
    throw RuntimeError(err::kInvalidPropertyArrayIndex, "Invalid property array index");
}

int ItemList::SortedPlace(std::string_view text) const {
  // A binary search, so the items must already be in order; SetSorted only sets a flag and moves
  // nothing. Upper bound puts a new text after those that compare equal to it.
  auto place = std::upper_bound(
      items_.begin(), items_.end(), text,
      [](std::string_view value, const Item& item) { return SortsBefore(value, item.text); });
  return static_cast<int>(place - items_.begin());
}

void ItemList::Add(std::string text, std::optional<int> index) {
  if (index && (*index < 0 || *index > Count()))
    ThrowInvalidCall();
  // A given index wins over the sorted order.
  int place = index ? *index : (sorted_ ? SortedPlace(text) : Count());
  items_.insert(items_.begin() + place, Item{std::move(text)});
  // An item at the insertion place itself also moves down, hence >=. With none chosen, -1 is below
  // every place and stays.
  if (listIndex_ >= place)
    ++listIndex_;
  newIndex_ = place;
}

void ItemList::Remove(int index) {
  if (index < 0 || index >= Count())
    ThrowInvalidCall();
  items_.erase(items_.begin() + index);
  // If item 2 is chosen, removing item 0 makes it 1, and removing item 2 leaves none chosen.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  newIndex_ = -1;
}

void ItemList::Clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
}

std::string ItemList::Text(int index) const {
  if (index < -1)
    throw RuntimeError(err::kInvalidPropertyArrayIndex, "Invalid property array index");
  // ListIndex is -1 when nothing is chosen, so reading the text at that index gives "" and not an
  // error.
  if (index == -1 || index >= Count())
    return "";
  return items_[index].text;
}

void ItemList::SetText(int index, std::string text) {
  RequireItem(index);
  items_[index].text = std::move(text);
}

long ItemList::ItemData(int index) const {
  RequireItem(index);
  return items_[index].itemData;
}

void ItemList::SetItemData(int index, long data) {
  RequireItem(index);
  items_[index].itemData = data;
}

void ItemList::SetListIndex(int index) {
  // For an empty list the upper limit is also -1, so choosing none is all that is accepted.
  RequireInRange(index, -1, Count() - 1);
  listIndex_ = index;
}

int ItemList::Find(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].text == text)
      return i;
  }
  return -1;
}

}  // namespace platform
