// The watch over a window's boxes for typed changes and the question about
// them before the window shows other records or closes.
#include "common/okno_ze_zmianami.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/wybrana_osoba.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

namespace trelvin {

// Tracks unsaved typing with two flags: box events set zmiany_ unless wczytywanie_ says the code
// itself is filling the boxes. The guards Wczytanie and Wyliczenie hold wczytywanie_ for their
// lifetime. Closing goes through Form_QueryUnload, which asks about the typing and can cancel.
OknoZeZmianami::OknoZeZmianami(std::string name, Zapis zapis)
    : Form(std::move(name)), zapis_(zapis) {}

OknoZeZmianami::Wczytanie::Wczytanie(OknoZeZmianami& okno) : okno_(okno) {
  okno_.wczytywanie_ = true;
}

OknoZeZmianami::Wczytanie::~Wczytanie() {
  // Both flags are cleared whatever they were before, so typing not yet saved is forgotten once a
  // load ends.
  okno_.wczytywanie_ = false;
  okno_.zmiany_ = false;
}

OknoZeZmianami::Wyliczenie::Wyliczenie(OknoZeZmianami& okno)
    : okno_(okno), wczytywanie_(okno.wczytywanie_), zmiany_(okno.zmiany_) {
  okno_.wczytywanie_ = true;
}

OknoZeZmianami::Wyliczenie::~Wyliczenie() {
  // Restoring the earlier values lets this guard run inside a Wczytanie without ending it, and
  // keeps zmiany_ true if the user had typed before.
  okno_.wczytywanie_ = wczytywanie_;
  okno_.zmiany_ = zmiany_;
}

void OknoZeZmianami::SledzZmiany(std::initializer_list<const platform::Control*> pominiete) {
  for (platform::Control* kontrolka : Controls()) {
    if (std::find(pominiete.begin(), pominiete.end(), kontrolka) != pominiete.end())
      continue;
    if (auto* pole = dynamic_cast<platform::TextBox*>(kontrolka))
      Zaznaczaj(pole->Change);
    else if (auto* lista = dynamic_cast<platform::ComboBox*>(kontrolka)) {
      Zaznaczaj(lista->Change);
      Zaznaczaj(lista->Click);
    } else if (auto* opcja = dynamic_cast<platform::OptionButton*>(kontrolka))
      Zaznaczaj(opcja->Click);
    else if (auto* przelacznik = dynamic_cast<platform::CheckBox*>(kontrolka))
      Zaznaczaj(przelacznik->Click);
  }
}

void OknoZeZmianami::Zaznaczaj(platform::Event<>& zdarzenie) {
  zdarzenie.Connect([this] { ZaznaczZmiane(); });
  zdarzeniaZmian_.push_back(&zdarzenie);
}

void OknoZeZmianami::ZaznaczZmiane() {
  // Changes made before the window counts as loaded are ignored too, such as values set while it
  // is being built.
  if (!wczytywanie_ && IsLoaded())
    zmiany_ = true;
}

bool OknoZeZmianami::ZapytajOZmiany() {
  if (!zmiany_)
    return true;
  // The buttons are Tak and Nie, yet kCancel can come back: ZapytajIZapisz returns it when the
  // save left zmiany_ set.
  if (ZapytajIZapisz(platform::mb::kYesNo) == platform::answer::kCancel)
    return false;
  zmiany_ = false;
  return true;
}

bool OknoZeZmianami::ZapytajPrzedZamknieciem() {
  if (!zmiany_)
    return true;
  if (zapis_ == Zapis::kBrak)
    return ZamknacBezZapisu();
  // After Nie zmiany_ stays set here; Form_QueryUnload clears it once the closing goes ahead.
  return ZapytajIZapisz(platform::mb::kYesNoCancel) != platform::answer::kCancel;
}

void OknoZeZmianami::ZamknijPoPytaniu() {
  // Form_QueryUnload reads this flag during Unload, so it must be set before and reset after, or
  // later closings would skip the question.
  zapytane_ = true;
  Unload();
  zapytane_ = false;
}

// A window let go drops what was typed, so that its next load starts clean.
void OknoZeZmianami::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  if (!zapytane_ && !ZapytajPrzedZamknieciem()) {
    Cancel = 1;
    return;
  }
  zmiany_ = false;
}

// The save may run while another window is being opened for another employee:
// whatever the save does to the shared chosen names, they are given back.
int OknoZeZmianami::ZapytajIZapisz(int przyciski) {
  const int odpowiedz =
      platform::MsgBox("Okno „" + Caption() + "” ma niezapisane zmiany. Zapisać je?",
                       przyciski | platform::mb::kQuestion, "Niezapisane zmiany");
  if (odpowiedz != platform::answer::kYes)
    return odpowiedz;
  const WybranaOsoba wybrany = WybranaOsobaZeStanu();
  ZapiszZmianyOkna();
  UstawWybranaOsobe(wybrany);
  // Success is judged by zmiany_ alone, so a ZapiszZmianyOkna that stores the data without calling
  // ZmianyZapisane counts as refused and the window stays open.
  return zmiany_ ? platform::answer::kCancel : odpowiedz;
}

bool OknoZeZmianami::ZamknacBezZapisu() {
  return platform::MsgBox(
             "Okno „" + Caption() + "” ma niezapisane zmiany. Zamknąć okno i porzucić zmiany?",
             platform::mb::kYesNo | platform::mb::kQuestion,
             "Niezapisane zmiany") == platform::answer::kYes;
}

}  // namespace trelvin
