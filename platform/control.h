// The base of every control of a window: its name, place, visibility, font,
// colours and focus, and the design state it returns to when its window unloads.
#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"

namespace platform {

class Form;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const Font&) const = default;
};

// Colours are 0x00BBGGRR values, as the original stored them.
namespace color {
inline constexpr long kBlack = 0x000000;
inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kRed = 0x0000FF;
inline constexpr long kGreen = 0x00FF00;
inline constexpr long kBlue = 0xFF0000;
inline constexpr long kYellow = 0x00FFFF;
inline constexpr long kWindowBackground = 0x80000005;  // the system's window colour
inline constexpr long kWindowText = 0x80000008;
inline constexpr long kButtonFace = 0x8000000F;
}  // namespace color

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  // The index in the control's array, or -1 for a control that is no array element.
  int Index() const { return index_; }
  // The kind of control ("TextBox", "Label", ...), which the desktop draws by.
  const std::string& Kind() const { return kind_; }
  Form& Parent() const { return parent_; }
  // The frame (or other container control) the control lies in; nullptr for the window.
  Control* Container() const { return container_; }
  void SetContainer(Control* container) { container_ = container; }

  bool Visible() const { return state_.visible; }
  void SetVisible(bool visible);
  bool Enabled() const { return state_.enabled; }
  void SetEnabled(bool enabled);
  const std::string& ToolTipText() const { return state_.toolTipText; }
  void SetToolTipText(std::string text);
  const std::string& Tag() const { return state_.tag; }
  void SetTag(std::string tag);

  // Position and size in twips, as the window's design gave them.
  double Left() const { return state_.left; }
  double Top() const { return state_.top; }
  double Width() const { return state_.width; }
  double Height() const { return state_.height; }
  void Move(double left, double top, double width, double height);

  const Font& GetFont() const { return state_.font; }
  void SetFont(Font font);
  void SetFontName(std::string name);
  void SetFontSize(double size);
  void SetFontBold(bool bold);
  long ForeColor() const { return state_.foreColor; }
  void SetForeColor(long color);
  long BackColor() const { return state_.backColor; }
  void SetBackColor(long color);

  // Gives the control the focus: the control that had it loses it first. A control
  // that is hidden or disabled cannot take the focus (error 5).
  void SetFocus();
  bool HasFocus() const;

  Event<> GotFocus;
  Event<> LostFocus;

 protected:
  Control(Form& parent, std::string kind, std::string name, int index = -1);

  // Tells the host that a property changed, so a drawn control shows it at once.
  void Changed(std::string_view property);

  // A control with state of its own keeps it in a ControlState and overrides these.
  virtual void SaveDesign() {}
  virtual void RestoreDesign() {}

 private:
  friend class Form;

  struct CommonState {
    bool visible = true;
    bool enabled = true;
    std::string toolTipText;
    std::string tag;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Font font;
    long foreColor = color::kWindowText;
    long backColor = color::kWindowBackground;
  };

  void SaveDesignState();
  void RestoreDesignState();

  Form& parent_;
  std::string kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  CommonState state_;
  CommonState design_;
};

// A control whose own properties live in one State value: the value is saved as
// the design state when the window first loads and put back when it unloads.
template <class OwnState>
class ControlWithState : public Control {
 protected:
  using Control::Control;

  OwnState state;

 private:
  void SaveDesign() override { design_ = state; }
  void RestoreDesign() override { state = design_; }

  OwnState design_;
};

}  // namespace platform
