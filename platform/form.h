// A window of the system: its controls, caption, life cycle (load, show, hide,
// unload) and its design arrangement, from which the desktop lays it out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

// How a window is being unloaded, as Form_QueryUnload is told.
namespace unload_mode {
inline constexpr int kCloseBox = 0;  // the user closed the window
inline constexpr int kCode = 1;      // the program unloaded it
}  // namespace unload_mode

// One place in a row of an arrangement: a control alone, or a label with the
// control it names. The desktop draws a labelled place as one column, the label
// above its control, so that a reader sees at once which box a caption names.
struct Place {
  // Implicit, so that a row of bare controls reads as a list of them.
  Place(Control* alone) : control(alone) {}
  Place(Control* label, Control* named) : label(label), control(named) {}

  Control* label = nullptr;
  Control* control = nullptr;
};

// A label standing above the control it names.
inline Place Labelled(Control& label, Control& named) {
  return Place(&label, &named);
}

// The places cut into rows of `perRow` each, in their order, the last row
// holding those left.
std::vector<std::vector<Place>> InRows(const std::vector<Place>& places, std::size_t perRow);

// The design arrangement of a window or a frame: its places in rows, top to
// bottom, each row left to right.
class Arrangement {
 public:
  void AddRow(std::vector<Place> row) { rows_.push_back(std::move(row)); }
  // Adds a row of controls that stand inside `container` (a frame, a picture box).
  void AddRowInside(Control& container, std::vector<Place> row);
  // Adds a row of pages: controls that share one place and are shown one at a
  // time (the frames under a tab strip). The place is as large as the largest
  // of them, whether shown or not, so that showing a page moves nothing.
  void AddPages(std::vector<Place> pages);
  const std::vector<std::vector<Place>>& Rows() const { return rows_; }
  // Whether row `row` (counted from 0) holds pages.
  bool HoldsPages(std::size_t row) const;

 private:
  std::vector<std::vector<Place>> rows_;
  std::vector<std::size_t> pageRows_;
};

class Form {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return state_.caption; }
  void SetCaption(std::string caption);
  bool Visible() const { return state_.visible; }
  bool Enabled() const { return state_.enabled; }
  void SetEnabled(bool enabled);
  double Width() const { return state_.width; }
  double Height() const { return state_.height; }
  void Resize(double width, double height);

  // Loads the window: Form_Load runs once until the window is unloaded again. A
  // window that unloads itself while loading fails its caller with error 364.
  void Load();
  bool IsLoaded() const { return loaded_; }
  // Loads the window when needed, makes it visible and active.
  void Show();
  void Hide();
  // Unloads the window as the program does; Form_QueryUnload or Form_Unload may
  // cancel. The controls return to their design state; other fields keep theirs.
  void Unload();
  // The user's close box: as Unload, but Form_QueryUnload is told kCloseBox.
  void Close();
  // The user pressed a key that no control of the window took (Escape is 27).
  void PressKey(int keyAscii);

  // The window's own key press: a key no control took, which a handler may
  // change or consume with 0.
  Event<int&> KeyPress;

  // Every control of the window, in the order the window created them.
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(std::string_view name, int index = -1) const;
  Control* ActiveControl() const { return activeControl_; }

  const Arrangement& Layout() const { return layout_; }

 protected:
  explicit Form(std::string name);

  // Adds a row to the window's design arrangement.
  void AddRow(std::vector<Place> row) { layout_.AddRow(std::move(row)); }
  // Adds a row of pages sharing one place (Arrangement::AddPages).
  void AddPages(std::vector<Place> pages) { layout_.AddPages(std::move(pages)); }
  // Adds the places in rows of `perRow` each, the last row holding those left.
  void AddRows(const std::vector<Place>& places, std::size_t perRow);

  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
  virtual void Form_Unload(int& /*Cancel*/) {}

 private:
  friend class Control;
  template <class>
  friend class FormInstance;

  struct State {
    std::string caption;
    bool visible = false;
    bool enabled = true;
    double width = 0;
    double height = 0;
  };

  void Register(Control& control) { controls_.push_back(&control); }
  void MoveFocus(Control* control);
  bool UnloadAs(int unloadMode);
  void Changed(std::string_view property);

  std::string name_;
  State state_;
  State design_;
  bool designSaved_ = false;
  bool loaded_ = false;
  std::vector<Control*> controls_;
  Control* activeControl_ = nullptr;
  Arrangement layout_;
};

}  // namespace platform
