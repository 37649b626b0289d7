// The progress bar: a value shown between a minimum and a maximum.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

struct ProgressBarState {
  double min = 0;
  double max = 100;
  double value = 0;
};

class ProgressBar : public ControlWithState<ProgressBarState> {
 public:
  ProgressBar(Form& parent, std::string name, int index = -1);

  // The minimum must stay below the maximum (error 380); a value left outside a
  // new range moves to its nearer end.
  double Min() const { return state.min; }
  void SetMin(double min);
  double Max() const { return state.max; }
  void SetMax(double max);
  // A value outside Min to Max is error 380.
  double Value() const { return state.value; }
  void SetValue(double value);

 private:
  void SetRange(double min, double max);
};

}  // namespace platform
