// Frames and their arrangement.
#include "platform/frame.h"

#include <utility>

namespace platform {

// Keeps a frame's caption and its own arrangement of rows; rows cut from a longer list go in one
// by one through AddRow.
Frame::Frame(Form& parent, std::string name, int index)
    : ControlWithState(parent, "Frame", std::move(name), index) {}

void Frame::SetCaption(std::string caption) {
  state.caption = std::move(caption);
  Changed("Caption");
}

// Passing the frame itself along is what makes it the container.
void Frame::AddRow(std::vector<Place> row) {
  layout_.AddRowInside(*this, std::move(row));
}

void Frame::AddRows(const std::vector<Place>& places, std::size_t perRow) {
  for (std::vector<Place>& row : InRows(places, perRow))
    AddRow(std::move(row));
}

}  // namespace platform
