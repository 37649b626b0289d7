// The menu: a top menu of the window's menu bar or an item of its parent menu,
// with a caption ("&" before the access key, "-" for a separator line), Checked,
// Enabled, Visible and Click. A menu with items opens them; its Click fires as it
// opens, before the user picks an item.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/user_action.h"

namespace platform {

struct MenuState {
  std::string caption;
  bool checked = false;
};

class Menu : public ControlWithState<MenuState> {
 public:
  // A top menu of the window's menu bar.
  Menu(Form& parent, std::string name, int index = -1);
  // An item of `parentMenu`, after the items made before it.
  Menu(Form& parent, std::string name, Menu& parentMenu, int index = -1);

  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);
  // The caption as shown: without the "&" marks ("&&" shows one "&").
  std::string PlainCaption() const;
  bool IsSeparator() const { return state.caption == "-"; }
  bool Checked() const { return state.checked; }
  void SetChecked(bool checked);

  Menu* ParentMenu() const { return parentMenu_; }
  const std::vector<Menu*>& Items() const { return items_; }

  // The user's click (or opening a menu with items): ignored for a separator and
  // while the menu or a menu it lies in is hidden or disabled.
  UserEvent Click{[this] { UserClick(); }};

 private:
  void UserClick();

  Menu* parentMenu_ = nullptr;
  std::vector<Menu*> items_;
};

// The window's menu bar: its top menus in the order the window made them.
std::vector<Menu*> MenuBar(const Form& form);

}  // namespace platform
