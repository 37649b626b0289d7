// The tab strip: a row of tabs with captions, one of them selected, numbered from
// 1 as the original's Tabs collection and SelectedItem.Index.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

struct TabStripState {
  struct Tab {
    std::string caption;
    std::string toolTipText;
  };
  std::vector<Tab> tabs;
  int selected = 0;
};

class TabStrip : public ControlWithState<TabStripState> {
 public:
  TabStrip(Form& parent, std::string name, int index = -1);

  // Adds a tab at the end; the first tab added becomes the selected one.
  void AddTab(std::string caption, std::string toolTipText = "");
  int TabCount() const { return static_cast<int>(state.tabs.size()); }
  // A tab number outside 1 to TabCount is error 35600.
  const std::string& TabCaption(int tab) const;
  void SetTabCaption(int tab, std::string caption);
  const std::string& TabToolTipText(int tab) const;

  // The number of the selected tab, 0 while there are none. Selecting another
  // tab by code fires Click, as the original did.
  int SelectedItemIndex() const { return state.selected; }
  void SetSelectedItemIndex(int tab);

  // The user's click on a tab: ignored while the strip is hidden or disabled;
  // selects the tab and fires Click, also for the tab already selected.
  void ClickTab(int tab);

  Event<> Click;

 private:
  const TabStripState::Tab& TabAt(int tab) const;
};

}  // namespace platform
