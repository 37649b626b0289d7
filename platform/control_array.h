// A control array: controls of one name told apart by their index, as the original
// indexed them (`txtKontoM(0)`). The window creates the elements with their indexes
// (not always from 0, gaps allowed) and connects one handler, which is given the
// element's index, to an event of every element:
//   txtKontoM.Connect(&platform::TextBox::Change, [this](int Index) { txtKontoM_Change(Index); });
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/error.h"

namespace platform {

class Form;

template <class T>
class ControlArray {
 public:
  // Creates an element for each index; `extra` goes to each element's constructor
  // between its name and its index (a menu item's parent menu).
  template <class... Extra>
  ControlArray(Form& parent, const std::string& name, std::initializer_list<int> indexes,
               Extra&... extra) {
    for (int index : indexes)
      elements_.emplace(index, std::make_unique<T>(parent, name, extra..., index));
  }

  // The element of `index`; error 340 when the array has none.
  T& operator()(int index) const {
    auto element = elements_.find(index);
    if (element == elements_.end())
      throw RuntimeError(err::kControlArrayElementMissing,
                         "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *element->second;
  }

  int LBound() const { return elements_.begin()->first; }
  int UBound() const { return elements_.rbegin()->first; }
  int Count() const { return static_cast<int>(elements_.size()); }

  // Connects `handler` to `event` of every element; it is called with the firing
  // element's index first, then the event's own arguments.
  template <class Owner, class EventType, class Handler>
  void Connect(EventType Owner::*event, Handler handler) {
    for (auto& [index, element] : elements_) {
      (element.get()->*event).Connect([handler, index = index](auto&&... args) {
        handler(index, std::forward<decltype(args)>(args)...);
      });
    }
  }

  // Visits the elements in the order of their indexes.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [index, element] : elements_)
      visit(*element);
  }

 private:
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace platform
