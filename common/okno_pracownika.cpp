// The employee a window keeps, the watch over its boxes for typed changes, and
// the closing of a window of another employee with the question about them.
#include "common/okno_pracownika.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

namespace trelvin {

OknoPracownika::OknoPracownika(std::string name) : Form(std::move(name)) {}

OknoPracownika::Wczytanie::Wczytanie(OknoPracownika& okno) : okno_(okno) {
  okno_.pracownik_ = PracownikDoWczytania();
  okno_.wczytywanie_ = true;
}

OknoPracownika::Wczytanie::~Wczytanie() {
  okno_.wczytywanie_ = false;
  okno_.zmiany_ = false;
}

void OknoPracownika::SledzZmiany(std::initializer_list<const platform::Control*> pominiete) {
  for (platform::Control* kontrolka : Controls()) {
    if (std::find(pominiete.begin(), pominiete.end(), kontrolka) != pominiete.end())
      continue;
    if (auto* pole = dynamic_cast<platform::TextBox*>(kontrolka))
      pole->Change.Connect([this] { ZaznaczZmiane(); });
    else if (auto* lista = dynamic_cast<platform::ComboBox*>(kontrolka)) {
      lista->Change.Connect([this] { ZaznaczZmiane(); });
      lista->Click.Connect([this] { ZaznaczZmiane(); });
    } else if (auto* opcja = dynamic_cast<platform::OptionButton*>(kontrolka))
      opcja->Click.Connect([this] { ZaznaczZmiane(); });
    else if (auto* przelacznik = dynamic_cast<platform::CheckBox*>(kontrolka))
      przelacznik->Click.Connect([this] { ZaznaczZmiane(); });
  }
}

void OknoPracownika::ZaznaczZmiane() {
  if (!wczytywanie_ && IsLoaded())
    zmiany_ = true;
}

void OknoPracownika::ZamknijDlaInnegoPracownika(const PracownikOkna& dla) {
  if (TenSamPracownik(pracownik_, dla))
    return;
  if (ZapytajOZmiany())
    Unload();
}

bool OknoPracownika::ZapytajOZmiany() {
  if (!zmiany_)
    return true;
  if (ZapytajIZapisz(platform::mb::kYesNo) == platform::answer::kCancel)
    return false;
  zmiany_ = false;
  return true;
}

bool OknoPracownika::ZapytajOZmianyPrzedZmianaPlatnika() {
  return !zmiany_ || ZapytajIZapisz(platform::mb::kYesNoCancel) != platform::answer::kCancel;
}

// The save may run while another window is being opened for another employee:
// whatever the save does to the shared chosen names, they are given back.
int OknoPracownika::ZapytajIZapisz(int przyciski) {
  const int odpowiedz =
      platform::MsgBox("Okno „" + Caption() + "” ma niezapisane zmiany. Zapisać je?",
                       przyciski | platform::mb::kQuestion, "Niezapisane zmiany");
  if (odpowiedz != platform::answer::kYes)
    return odpowiedz;
  const PracownikOkna wybrany = WybranyPracownik();
  ZapiszZmianyOkna();
  UstawWybranaOsobe(wybrany);
  return zmiany_ ? platform::answer::kCancel : odpowiedz;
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
