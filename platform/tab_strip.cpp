// The tabs of a tab strip and their selection.
#include "platform/tab_strip.h"

#include <utility>

#include "platform/error.h"
#include "platform/user_action.h"

namespace platform {

// Keeps the tabs in a vector where tab 1 sits at position 0, with the selected number beside it.
// Numbers from callers pass TabAt before any state changes, and both ways of selecting store the
// number before firing Click, so a handler reads the new selection.
TabStrip::TabStrip(Form& parent, std::string name, int index)
    : ControlWithState(parent, "TabStrip", std::move(name), index) {}

void TabStrip::AddTab(std::string caption, std::string toolTipText) {
  state.tabs.push_back({std::move(caption), std::move(toolTipText)});
  if (state.selected == 0)
    state.selected = 1;
  Changed("Tabs");
}

const std::string& TabStrip::TabCaption(int tab) const {
  return TabAt(tab).caption;
}

void TabStrip::SetTabCaption(int tab, std::string caption) {
  // Called only for its throw: the indexing below has no bounds check of its own.
  TabAt(tab);
  state.tabs[tab - 1].caption = std::move(caption);
  Changed("Tabs");
}

const std::string& TabStrip::TabToolTipText(int tab) const {
  return TabAt(tab).toolTipText;
}

void TabStrip::SetSelectedItemIndex(int tab) {
  TabAt(tab);
  if (tab == state.selected)
    return;
  state.selected = tab;
  Changed("SelectedItem");
  Click();
}

void TabStrip::ClickTab(int tab) {
  // Comes before the number check, so on a strip out of the user's reach even tab 99 is ignored
  // without an error.
  if (!UserCanReach(*this))
    return;
  TabAt(tab);
  SetFocus();
  state.selected = tab;
  Changed("SelectedItem");
  Click();
}

const TabStripState::Tab& TabStrip::TabAt(int tab) const {
  if (tab < 1 || tab > TabCount())
    throw RuntimeError(err::kIndexOutOfBounds, "Index out of bounds");
  return state.tabs[tab - 1];
}

}  // namespace platform
