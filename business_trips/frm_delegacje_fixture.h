// What the trip register's tests start from: payer ORVETA with two lists of 3
// and 2 persons (a namesake pair, one person on both lists, one inactive), the
// allowance table, the list date 15-03-2007 and a clock in another month; trip
// and numbering files written through the system's own writers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "records/licznik_delegacji.h"
#include "records/plik_rekordow.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace delegacje_test {

namespace mb = platform::mb;
namespace answer = platform::answer;

// A leg's fifteen cells as the legs grid shows them.
inline trelvin::KomorkiPozycji Odcinek(const std::string& numer, const std::string& skad,
                                       const std::string& dataW, const std::string& dokad,
                                       const std::string& kurs, const std::string& wartoscPLN) {
  return {numer,    skad,  dataW, "8,00", dokad, dataW,      "20,00", "12,00",
          "Niemcy", "EUR", "41",  "20,5", kurs,  wartoscPLN, "0,5"};
}

inline std::string WierszTabem(const trelvin::KomorkiPozycji& komorki) {
  std::string wiersz = komorki[0];
  for (std::size_t k = 1; k < komorki.size(); ++k)
    wiersz += "\t" + komorki[k];
  return wiersz;
}

// Every row of a grid below its title row, cells joined by "|".
inline std::vector<std::string> WierszeSiatki(const platform::MSFlexGrid& siatka) {
  std::vector<std::string> wiersze;
  for (int w = 1; w < siatka.Rows(); ++w) {
    std::string wiersz;
    for (int k = 0; k < siatka.Cols(); ++k)
      wiersz += (k ? "|" : "") + siatka.TextMatrix(w, k);
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

class DelegacjeTest : public ::testing::Test {
 protected:
  DelegacjeTest() { testkit::ResetState(); }
  ~DelegacjeTest() override { testkit::ResetState(); }

  void SetUp() override {
    trelvin::SciezkaDanych = folder_.Text();
    trelvin::SkrotPlatnika = "ORVETA";
    trelvin::DataListy = "15-03-2007";
    folder_.WriteFile("ORVETA\\person\\.keep", "");
    trelvin::RekordListy adm;
    trelvin::PolaZWpisu(adm, "Administracja", "ADM", "a", "A");
    trelvin::RekordListy prod;
    trelvin::PolaZWpisu(prod, "Produkcja", "PROD", "p", "B");
    prod.ZestawZUS = "AB";
    trelvin::ZapiszRejestrList({adm, prod});
    trelvin::RekordOsoby zielinski = testkit::Osoba("ZIELIŃSKI", "PIOTR", "70050512345", 3);
    zielinski.StatusAktywnosci = 2;
    ZapiszOsobyListy("ADM", {testkit::Osoba("KOWALSKI", "JAN", "85010112345", 1),
                             testkit::Osoba("NOWAK", "EWA", "90020212345", 2), zielinski});
    ZapiszOsobyListy("PROD", {testkit::Osoba("NOWAK", "ADAM", "88030312345", 1),
                              testkit::Osoba("KOWALSKI", "JAN", "85010112345", 2)});
    folder_.WriteFile("ORVETA\\delegacje\\DietyZaDobe.txt",
                      "\"Niemcy\",\"EUR\",41,\"0,00\"\r\n\"Czechy\",\"CZK\",\"900\",150.5\r\n");
  }

  void ZapiszOsobyListy(const std::string& skrot, const std::vector<trelvin::RekordOsoby>& osoby) {
    trelvin::ZapiszPlikOsob(trelvin::SciezkaPlikuOsob(skrot), trelvin::kTymczasowyOsob, osoby);
  }

  // A numbering file of the year whose month lines carry the first and last
  // numbers given, mode "m".
  void ZapiszLicznik(const std::string& rok, std::vector<trelvin::LicznikDelegacji> zmienione) {
    std::vector<trelvin::LicznikDelegacji> linie = trelvin::PoczatkoweLicznikiDelegacji();
    for (const trelvin::LicznikDelegacji& l : zmienione)
      linie[l.Miesiac - 1] = l;
    folder_.WriteFile("ORVETA\\delegacje\\.keep", "");
    const trelvin::OkresDelegacji okres{rok, "01"};
    trelvin::ZapiszPlikRekordow(trelvin::SciezkaLicznikaDelegacji(okres),
                                trelvin::FolderDelegacji() + "\\tymcz",
                                trelvin::ZapiszLicznikDelegacji, linie);
  }

  // A trip of the employee with the lump sum and allowances given and the legs'
  // cells.
  void ZapiszDelegacjeOsoby(long numer, const std::string& data, const std::string& nazwisko,
                            const std::string& imie, double ryczalt, double diety,
                            const std::vector<trelvin::KomorkiPozycji>& odcinki) {
    trelvin::Delegacja d;
    d.naglowek.NumerDelegacji = std::to_string(numer);
    d.naglowek.Nazwisko = nazwisko;
    d.naglowek.Imie = imie;
    d.naglowek.Ryczalt = ryczalt;
    d.naglowek.Diety = diety;
    d.naglowek.Noclegi = 50;
    d.naglowek.SrodekTransportu = "BUS";
    int n = 0;
    for (const trelvin::KomorkiPozycji& k : odcinki)
      d.pozycje.push_back(trelvin::PozycjaZKomorek(k, ++n));
    folder_.WriteFile("ORVETA\\delegacje\\.keep", "");
    trelvin::ZapiszDelegacje(trelvin::SciezkaDelegacji(numer, *trelvin::OkresZDaty(data)), d);
  }

  std::string Plik(const std::string& nazwa) const {
    return platform::ToUtf8(folder_.ReadFile("ORVETA\\delegacje\\" + nazwa),
                            platform::CodePage::kWindows1250);
  }

  std::string Dialogi() const {
    std::string tekst;
    for (const testkit::ShownDialog& d : dialogi_.Shown())
      tekst += d.prompt + "|" + d.title + "|" + std::to_string(d.style) + "\n";
    return tekst;
  }

  testkit::DataFolder folder_;
  testkit::ScriptedDialogs dialogi_;
  testkit::FixedClock zegar_{platform::DateSerial(2009, 6, 20), 10, 0};
};

}  // namespace delegacje_test
