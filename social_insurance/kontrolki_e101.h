// What the two E 101 page windows do alike with their controls: the captions of
// a label array, a control moved up or down, and the scroll bar that moves the
// entry frames and the drawn page.
#pragma once

#include <initializer_list>

#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/scroll_bar.h"

namespace trelvin {

// Gives the labels 0, 1, 2 … the captions in order.
void OpiszEtykiety(platform::ControlArray<platform::Label>& etykiety,
                   std::initializer_list<const char*> opisy);

// Moves the control to the top `gora` (twips), keeping its left edge and size.
void UstawGore(platform::Control& kontrolka, double gora);

// The scroll bar of a page window as its opening sets it: 0 to 32700 in steps
// of 100 both by the arrows and by the track.
void UstawPrzewijanieE101(platform::ScrollBar& przewijanie);

}  // namespace trelvin
