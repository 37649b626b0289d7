// The frame: a captioned container with its own arrangement of rows. Adding a row
// to a frame makes the frame the container of its controls, which groups option
// buttons and hides or disables them with the frame. Frames nest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

struct FrameState {
  std::string caption;
};

class Frame : public ControlWithState<FrameState> {
 public:
  Frame(Form& parent, std::string name, int index = -1);

  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);

  // Adds a row of controls inside the frame, below the rows added before.
  void AddRow(std::vector<Place> row);
  // Adds the places inside the frame in rows of `perRow` each, the last row
  // holding those left.
  void AddRows(const std::vector<Place>& places, std::size_t perRow);
  const Arrangement& Layout() const { return layout_; }

 private:
  Arrangement layout_;
};

}  // namespace platform
