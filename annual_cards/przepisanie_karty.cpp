// The rewrite of one employee's record in a month's card file.
#include "annual_cards/przepisanie_karty.h"

#include <string>
#include <vector>

#include "annual_cards/klucz_karty.h"
#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "payroll/miesiac_zerowania.h"
#include "payroll/placa_zapisana.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// Changes one employee's record in a month's card file and then settles what the change means for
// cards already made. PrzepiszKartePracownika does the file work and turns its failures into a
// message and false. The other two functions are meant for after a successful rewrite: one names
// later months affected, the other offers to accept the rewritten card on the present year. Both
// read through the caller's RokPlatnika.
void BrakKartoteki() {
  platform::MsgBox("Brak kartoteki za wybrany miesiac",
                   platform::mb::kYesNo | platform::mb::kCritical, "Podaj date w formacie RRmm !");
}

}  // namespace

// A period that is not a plain name could lead out of the card folder; it names
// no card file.
bool PrzepiszKartePracownika(const PracownikOkna& pracownik, const std::string& okres,
                             const KrokiPrzepisania& kroki,
                             const std::function<void(RekordKarty&)>& naKarcie) {
  if (!ZwyklaNazwa(okres)) {
    BrakKartoteki();
    return false;
  }
  // Kept outside the try block because the handler reports the step reached last.
  int krok = kroki.otwarcie;
  try {
    const std::string sciezka = SciezkaPlikuKart(pracownik, okres);
    Przepisanie<RekordKarty> przepisanie;
    przepisanie.naRekord = [&](RekordKarty& karta, int) {
      // A record of another person is written back untouched. If no record matches, the file is
      // still rewritten and true is returned; if several match, each is changed.
      if (KluczKarty(karta) == pracownik.klucz)
        naKarcie(karta);
      return Los::kZapisz;
    };
    przepisanie.zatwierdz = [&] {
      // From here on a failure belongs to replacing the file, no longer to reading it.
      krok = kroki.zamiana;
      return true;
    };
    krok = kroki.odczyt;
    PrzepiszPlik(sciezka, SciezkaObok(sciezka, "tym" + okres + ".dta"), &CzytajRekordKarty,
                 &ZapiszRekordKarty, przepisanie);
    return true;
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound) {
      BrakKartoteki();
      return false;
    }
    // The step already says reading when PrzepiszPlik opens the files, so a missing folder is set
    // back to the opening step.
    if (blad.Number() == platform::err::kPathNotFound)
      krok = kroki.otwarcie;
    PokazBladKroku(blad.Number(), krok);
    return false;
  }
}

void PowiedzOKartachPoZmianie(const PracownikOkna& pracownik, const std::string& okres,
                              RokPlatnika& rok) {
  PrzyjacZmiany(KartyPoMiesiacu(pracownik, okres, rok), CelPytania::kZapisMiesiaca,
                pracownik.dataListy, "Kartoteki późniejszych miesięcy");
}

void ZaproponujPrzyjecieKarty(const PracownikOkna& pracownik, const std::string& okres,
                              RokPlatnika& rok) {
  PlikWykonany karta = WykonanaKarta(pracownik, okres);
  karta.rokPlatnika = &rok;
  ZmianyOdWykonania zmiany = CoZmienionoOdWykonania(karta);
  // Changed files and lines are dropped first, so that they neither raise the question nor appear
  // in it.
  zmiany.pliki.clear();
  zmiany.linie.clear();
  for (KartaNaDawnymRoku& karta : zmiany.karty)
    karta.osobyInnychList.clear();
  // Narrowing to the employee must come before Brak(), or changes of other persons alone would
  // raise the question.
  ZostawZmianyKartOsoby(zmiany, KluczLinii(pracownik.klucz));
  if (zmiany.Brak() || !KartotekaZamknieta(pracownik, okres))
    return;
  if (!PrzyjacZmiany(zmiany, CelPytania::kPrzyjecieKarty, pracownik.dataListy,
                     "Kartoteka na obecnym roku"))
    return;
  try {
    // Both branches can run, the whole card first and then the employee's part.
    if (!zmiany.bezRoku.empty() || !zmiany.niezgodne.empty())
      PrzyjmijKarteNaObecnymRoku(pracownik, okres);
    if (!zmiany.karty.empty())
      PrzyjmijKarteOsobyNaObecnymRoku(pracownik, okres, pracownik.klucz);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), "Kartoteki nie przyjęto na obecnym roku",
                   SciezkaOdciskuRoku(pracownik, okres));
  }
}

}  // namespace trelvin
