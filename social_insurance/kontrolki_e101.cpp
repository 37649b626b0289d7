// The label captions, the moves and the scroll bar settings the E 101 windows share.
#include "social_insurance/kontrolki_e101.h"

namespace trelvin {

void OpiszEtykiety(platform::ControlArray<platform::Label>& etykiety,
                   std::initializer_list<const char*> opisy) {
  int i = 0;
  for (const char* opis : opisy)
    etykiety(i++).SetCaption(opis);
}

void UstawGore(platform::Control& kontrolka, double gora) {
  kontrolka.Move(kontrolka.Left(), gora, kontrolka.Width(), kontrolka.Height());
}

void UstawPrzewijanieE101(platform::ScrollBar& przewijanie) {
  przewijanie.SetMin(0);
  przewijanie.SetMax(32700);
  przewijanie.SetSmallChange(100);
  przewijanie.SetLargeChange(100);
}

}  // namespace trelvin
