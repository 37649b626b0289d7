// What the tests of months of 2026 share: the settlement tests' data folder with
// the rates the program ships for 2026, card records and additional-list lines
// as the payroll writes them, the build of set "A" of a month and its
// settlement file, the elements of that file, and an employee's pay and person
// records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin::testy_2026 {

using Linie = std::vector<std::string>;

inline std::string Odstepy2026(int szerokosc) {
  return std::string(static_cast<std::size_t>(szerokosc), ' ');
}

// The lines of every element of the name in the file, each without its tags.
inline std::vector<Linie> Elementy2026(const Linie& plik, const std::string& nazwa) {
  std::vector<Linie> elementy;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it != "<" + nazwa + ">")
      continue;
    elementy.emplace_back(it + 1, std::find(it, plik.end(), "</" + nazwa + ">"));
  }
  return elementy;
}

// A card record of 2026 as the payroll writes it: the contribution base, its
// gross, the year's pay before the month (item 130) and the contributions
// withheld, every switch on.
inline RekordKarty Karta2026(const std::string& nazwisko, const std::string& imie,
                             const std::string& pesel, const std::string& dataListy,
                             double podstawa) {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, dataListy);
  k.PodstawaZUS = podstawa;
  k.Brutto = podstawa;
  k.FlagaWypadkowa = 1;
  return k;
}

class Rozliczenie2026Test : public testy_kedu::KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    OtworzOkno(DataListy);
  }
  void TearDown() override {
    frmRCP.Unload();
    frmDoZUS.Unload();
    KeduTest::TearDown();
  }

  // The window opened at the list date, as the user opens it once the main
  // window holds that date, with the payment term and set "A" typed.
  static void OtworzOkno(const std::string& dataListy) {
    frmDoZUS.Unload();
    DataListy = dataListy;
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
  }

  // Builds the set "A" of the month of `dataListy` ("15-mm-2026") from the card
  // file and the additional lists of list A (and its 13th salary when asked),
  // then writes the settlement file; returns its lines. `pytania` answers
  // the build's questions after its first.
  Linie Rozlicz(const std::string& dataListy, const std::vector<RekordKarty>& karty,
                const std::vector<RekordListyDodatkowej>& godziny = {},
                const std::vector<RekordListyDodatkowej>& dodatki = {}, bool zTrzynastka = false,
                const std::vector<int>& pytania = {}) {
    OtworzOkno(dataListy);
    frmDoZUS->chkDolaczTrzynastke.SetValue(zTrzynastka ? 1 : 0);
    const std::string okres = "26" + dataListy.substr(3, 2);
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A" + okres + ".dta", karty);
    if (!godziny.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", okres), godziny);
    if (!dodatki.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", okres), dodatki);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    for (int odpowiedz : pytania)
      dialogi.Answer(odpowiedz);
    frmDoZUS->CmdPolacz.Click();
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return LiniePliku("zus\\2026" + dataListy.substr(3, 2) + "~1rozliczenioweA.KDU");
  }
};

// A line of an additional list of the person, with the gross amount of an hours
// line or one kind of additional payment.
inline RekordListyDodatkowej Linia2026(const RekordKarty& karta, double kwota) {
  RekordListyDodatkowej l;
  l.Nazwisko = karta.Nazwisko;
  l.Imie = karta.Imie;
  l.Pesel = karta.Pesel;
  l.KodUbezpieczenia = karta.KodUbezpieczenia;
  l.StawkaPodatku = .12;
  l.Brutto = kwota;
  l.Kwota1 = kwota;
  l.Godziny1 = "000";
  return l;
}

// An employee's pay and person records of 2026 as the pay settings and person
// windows write them: the base pay and hire date, the costs of 250 zł and the
// relief of 300 zł, every contribution switch on; the birth date, the working
// time and group "a".
struct Zatrudniony2026 {
  RekordPlacy placa;
  RekordOsoby osoba;
};
inline Zatrudniony2026 Zatrudnij2026(const std::string& nazwisko, const std::string& imie,
                                     const std::string& pesel, const std::string& urodzony,
                                     const std::string& etat, double zasadnicza,
                                     const std::string& zatrudniony, int numer) {
  Zatrudniony2026 z;
  z.placa = testkit::Placa(nazwisko, imie, pesel, numer);
  z.placa.Zasadnicza = zasadnicza;
  z.placa.DataZatrudnienia = zatrudniony;
  z.placa.KosztyUzyskania = 250;
  z.placa.KwotaUlgi = 300;
  z.placa.Emerytalna = 1;
  z.placa.Rentowa = 1;
  z.placa.Chorobowa = 1;
  z.placa.Wypadkowa = 1;
  z.placa.Zdrowotna = 1;
  z.osoba = testkit::Osoba(nazwisko, imie, pesel, numer);
  z.osoba.DataUrodzenia = urodzony;
  z.osoba.Etat = etat;
  z.osoba.Grupa = "a";
  return z;
}

}  // namespace trelvin::testy_2026
