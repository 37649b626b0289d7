// List boxes.
#include "platform/list_box.h"

#include <utility>

namespace platform {

// Hands the type name "ListBox" to ListControl, which supplies the list's behaviour.
ListBox::ListBox(Form& parent, std::string name, int index)
    : ListControl(parent, "ListBox", std::move(name), index) {}

}  // namespace platform
