// The employee a window keeps and the closing of a window of another employee
// with the question about its typed changes.
#include "common/okno_pracownika.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace trelvin {

OknoPracownika::OknoPracownika(std::string name) : OknoZeZmianami(std::move(name)) {}

OknoPracownika::Wczytanie::Wczytanie(OknoPracownika& okno) : OknoZeZmianami::Wczytanie(okno) {
  okno.pracownik_ = PracownikDoWczytania();
}

void OknoPracownika::ZamknijDlaInnegoPracownika(const PracownikOkna& dla) {
  if (TenSamPracownik(pracownik_, dla))
    return;
  if (ZapytajOZmiany())
    Unload();
}

void ZamknijOknaInnegoPracownika(std::initializer_list<platform::FormInstanceBase*> okna,
                                 const PracownikOkna& dla) {
  for (platform::FormInstanceBase* okno : okna)
    if (okno->IsLoaded())
      dynamic_cast<OknoPracownika&>(okno->Touch()).ZamknijDlaInnegoPracownika(dla);
}

void PokazOknoPracownika(platform::FormInstanceBase& okno, const PracownikOkna& pracownik) {
  UstawWybranaOsobe(pracownik);
  ZamknijOknaInnegoPracownika({&okno}, pracownik);
  OtworzDlaPracownika(pracownik, [&okno] { okno.Touch().Show(); });
}

}  // namespace trelvin
