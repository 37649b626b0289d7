// The payroll list window's runs on the list and list date it loaded: opened
// for Biuro, then the list chosen anew, the list date moved or another payer
// chosen, its card run, deletion and zeroing change Biuro's files of the month
// it shows and no other file; and the wage calculation given an employee of
// Umowy computes his pay there whatever the shared names say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace dwie_listy_test;

class FrmListaWlasnejListyTest : public DwieListyTest {
 protected:
  // The payer's list registry and the settings file as the program keeps them,
  // then the payroll list window opened for Biuro.
  void OtworzListe() {
    RekordListy biuro, umowy;
    PolaZWpisu(biuro, "Biuro", "Biuro", "a", "A");
    biuro.NumerRekordu = NumerListyTekst(1);
    PolaZWpisu(umowy, "Umowy", "Umowy", "a", "A");
    umowy.NumerRekordu = NumerListyTekst(2);
    ZapiszRejestrList({biuro, umowy});
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ABC", DataListy);
    frmlista.Show();
  }
  void TearDown() override {
    frmlista.Unload();
    DwieListyTest::TearDown();
  }
  // WISNIEWSKI's March card of Umowy, which no run of Biuro may touch.
  void ZapiszKarteUmowy() const {
    RekordKarty karta = testkit::Karta("WISNIEWSKI", "PIOTR", kWisniewski, "31-03-2009");
    karta.Brutto = 900;
    testkit::ZapiszKarty(SciezkaPlikuKart("Umowy", "0903"), {karta});
  }
  // The surname and gross pay of every card of Biuro's March.
  static std::vector<std::pair<std::string, double>> KartyBiura() {
    std::vector<std::pair<std::string, double>> karty;
    for (const RekordKarty& k : CzytajKarty(SciezkaPlikuKart("Biuro", "0903")))
      karty.emplace_back(platform::RTrim(k.Nazwisko), k.Brutto);
    return karty;
  }
  // The payroll list window's line of the employee of the key.
  static int Linia(const std::string& klucz) {
    for (int i = 0; i < frmlista->lstlista.ListCount(); ++i) {
      if (platform::InStr(frmlista->lstlista.List(i), klucz) > 0)
        return i;
    }
    return -1;
  }
};

// The card run, the deletion and the zeroing of the window opened for Biuro at
// 31-03-2009 write Biuro's files of March 2009 from Biuro's files, whatever
// list or date was chosen since; Umowy's March card stays as it was.
TEST_F(FrmListaWlasnejListyTest, EachRunWritesTheListAndMonthTheWindowWasOpenedFor) {
  const auto otworz = [this] {
    ZapiszKarteUmowy();
    OtworzListe();
  };
  const auto nic = [] {};
  SprawdzKroki({
      {"Utwórz karTotekę",
       otworz,
       nic,
       {answer::kYes, answer::kOk},
       [] { frmlista->cmdKartoteka.Click(); },
       "Wykonano kartotekę za 0903",
       "karta/Biuro0903.dta",
       [this] {
         EXPECT_EQ(dialogi.Shown().back().title, "Kartoteka z listy plac Biuro");
         EXPECT_EQ(KartyBiura(), (std::vector<std::pair<std::string, double>>{{"KOWALSKI", 3000},
                                                                              {"NOWAK", 5000}}));
       },
       {"karta/Biuro0903.inn", "karta/Biuro0903.rok"}},
      {"Usuń osobę",
       otworz,
       [] { frmlista->lstlista.ClickItem(Linia(kKowalski)); },
       {answer::kOk, answer::kNo},
       [] { frmlista->cmdUsun.Click(); },
       "Czy usunąć zbędny zbiór z bazy Płacowej ?",
       "person/Biuro.per",
       [] {
         const auto osoby = CzytajOsoby(SciezkaPlikuOsob("Biuro"), RegulaKlucza::kZeroLubPuste);
         ASSERT_EQ(osoby.size(), 1u);
         EXPECT_EQ(osoby[0].Pesel, kNowak);
         EXPECT_EQ(CzytajOsoby(SciezkaPlikuOsob("Umowy"), RegulaKlucza::kZeroLubPuste).size(), 2u);
       }},
      {"Zerowanie",
       otworz,
       nic,
       {answer::kOk},
       [] { frmlista->CmdZerowanie.Click(); },
       " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?",
       kPlaceBiuro,
       [] {
         for (const RekordPlacy& placa : CzytajPlace(SciezkaPlikuPlac("Biuro")))
           EXPECT_EQ(placa.DataZerowania.Text(), "31-03-2009");
         EXPECT_EQ(frmlista->Label91.Caption(), "Wykonane !");
       }},
  });
}

// The same runs after another payer was chosen: the window's paths stay in
// ABC's folder.
TEST_F(FrmListaWlasnejListyTest, AnotherPayerChosenLeavesTheWindowOnItsPayersFiles) {
  ZapiszKarteUmowy();
  OtworzListe();
  const auto przed = Pliki();
  WybierzPlatnika("XYZ");
  testkit::ZapiszUstawieniaPlatnika(folder.Text(), "XYZ", DataListy);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);

  frmlista->cmdKartoteka.Click();

  EXPECT_EQ(dialogi.Shown().back().prompt, "Wykonano kartotekę za 0903");
  EXPECT_EQ(ZmienioneOd(przed),
            (std::vector<std::string>{"karta/Biuro0903.dta", "karta/Biuro0903.inn",
                                      "karta/Biuro0903.rok"}));
  SkrotPlatnika = "ABC";
  EXPECT_EQ(KartyBiura(),
            (std::vector<std::pair<std::string, double>>{{"KOWALSKI", 3000}, {"NOWAK", 5000}}));
}

// KOWALSKI of Umowy is computed at his pay there (700), while the shared names
// say Biuro (3000) and NOWAK; they say so afterwards too.
TEST_F(FrmListaWlasnejListyTest, TheWageCalculationComputesTheListItIsGiven) {
  WybierzListe("Umowy");
  const PracownikOkna kowalskiUmowy = WybranyPracownik();
  WybierzListe("Biuro");
  Wybierz(kNowak);
  const PracownikOkna przed = WybranyPracownik();
  const std::string sciezkaPlac = SciezkaPlac;
  const std::string sciezkaOsob = SciezkaOsob;
  const std::string okresListy = OkresListy;

  EXPECT_TRUE(WyliczWyplate(kowalskiUmowy));

  EXPECT_EQ(ZasadniczaMiesiaca, 700);
  EXPECT_EQ(WybranyPracownik().klucz, przed.klucz);
  EXPECT_EQ(NazwiskoWybranejOsoby, "NOWAK");
  EXPECT_EQ(SkrotListy, "Biuro");
  EXPECT_EQ(DataListy, "31-03-2009");
  EXPECT_EQ(OkresListy, okresListy);
  EXPECT_EQ(SciezkaPlac, sciezkaPlac);
  EXPECT_EQ(SciezkaOsob, sciezkaOsob);
  EXPECT_TRUE(dialogi.Shown().empty());
}

}  // namespace
