// The list box: lines the window adds, removes and reads, the chosen line, and the
// user's click and double click on a line (see ListControl).
#pragma once

#include <string>

#include "platform/list_control.h"

namespace platform {

struct ListBoxState {
  ItemList items;
  bool operator==(const ListBoxState&) const = default;
};

class ListBox : public ListControl<ListBoxState> {
 public:
  ListBox(Form& parent, std::string name, int index = -1);
};

}  // namespace platform
