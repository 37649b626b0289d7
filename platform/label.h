// The label: a caption the window shows, aligned, sized to its text or not,
// with or without a border, and its Click and DblClick.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/property_values.h"
#include "platform/user_action.h"

namespace platform {

// The BorderStyle of a label.
namespace border_style {
inline constexpr int kNone = 0;
inline constexpr int kFixedSingle = 1;
}  // namespace border_style

struct LabelState {
  std::string caption;
  int alignment = alignment::kLeft;
  bool autoSize = false;
  int borderStyle = border_style::kNone;
};

class Label : public ControlWithState<LabelState> {
 public:
  Label(Form& parent, std::string name, int index = -1);

  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);
  int Alignment() const { return state.alignment; }
  void SetAlignment(int alignment);  // error 380 outside alignment::kLeft .. kCenter
  bool AutoSize() const { return state.autoSize; }
  void SetAutoSize(bool autoSize);
  int BorderStyle() const { return state.borderStyle; }
  void SetBorderStyle(int borderStyle);  // error 380 outside none, fixed single

  // The user's click and double click (a double click clicks first). A label
  // takes no focus; one the user cannot reach ignores them.
  UserEvent Click{[this] { UserClick(); }};
  UserEvent DblClick{[this] { UserDoubleClick(); }};

 private:
  void UserClick();
  void UserDoubleClick();
};

}  // namespace platform
