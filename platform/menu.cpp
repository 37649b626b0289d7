// Menus, their items and the window's menu bar.
#include "platform/menu.h"

#include <utility>

#include "platform/form.h"

namespace platform {

// Each menu's caption and check mark live in the control state, and an item and its parent point
// at each other. A click passes the separator and reach checks before it fires. The menu bar is
// found by filtering the form's controls for menus without a parent.
Menu::Menu(Form& parent, std::string name, int index)
    : ControlWithState(parent, "Menu", std::move(name), index) {}

Menu::Menu(Form& parent, std::string name, Menu& parentMenu, int index)
    : Menu(parent, std::move(name), index) {
  parentMenu_ = &parentMenu;
  // The list holds plain pointers in construction order and nothing here removes one, so an item
  // must not be destroyed while its parent's list is in use.
  parentMenu.items_.push_back(this);
  // The parent menu contains the item: hiding or disabling it closes the item off.
  SetContainer(&parentMenu);
}

void Menu::SetCaption(std::string caption) {
  if (state.caption == caption)
    return;
  state.caption = std::move(caption);
  Changed("Caption");
}

std::string Menu::PlainCaption() const {
  std::string plain;
  const std::string& caption = state.caption;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Stepping past the mark copies the next character even if it is "&" too; a mark at the very
    // end has no successor and stays, so "A&" gives "A&".
    if (caption[i] == '&' && i + 1 < caption.size())
      ++i;
    plain += caption[i];
  }
  return plain;
}

void Menu::SetChecked(bool checked) {
  state.checked = checked;
  Changed("Checked");
}

void Menu::UserClick() {
  if (IsSeparator() || !UserCanReach(*this))
    return;
  Click.Fire();
}

std::vector<Menu*> MenuBar(const Form& form) {
  std::vector<Menu*> bar;
  for (Control* control : form.Controls()) {
    auto* menu = dynamic_cast<Menu*>(control);
    if (menu != nullptr && menu->ParentMenu() == nullptr)
      bar.push_back(menu);
  }
  return bar;
}

}  // namespace platform
