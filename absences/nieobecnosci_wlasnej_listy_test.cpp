// The holiday, sick-leave and average-base windows work on the list and list
// date they were loaded for: opened for KOWALSKI from Biuro, their saves,
// transfers and computations after the list is chosen anew (Umowy, where
// KOWALSKI is too) or the list date moved to another year touch Biuro's files
// of 2009 only, and read Biuro's records. A window with typed changes that is
// opened for another employee, or for the same one on another list, asks
// first: Tak saves into its own employee's records, Nie drops the typing.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "absences/frm_chorobowe.h"
#include "absences/frm_srednia.h"
#include "absences/frm_urlopy.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"

namespace dwie_listy_test {
namespace {

class NieobecnosciWlasnejListyTest : public DwieListyTest {
 protected:
  static FrmUrlopy& Urlopy() { return *frmUrlopy; }
  static FrmChorobowe& Chorobowe() { return *frmChorobowe; }

  // U8 typed into 2 March 2009 of the holiday grid.
  void WpiszUrlop() {
    dialogi.Type("U8");
    Urlopy().MSFlexGrid1.ClickCell(3, 2);
  }
  // Sick period 1: 2 to 4 March 2009 at a base of 80.
  static void WpiszChorobe() {
    Chorobowe().txtSredniaCH1.SetText("80");
    Chorobowe().txtLiczbadni1.SetText("3");
    Chorobowe().txtokresOd1.SetText("02032009");
    Chorobowe().txtokresDo1.SetText("04032009");
  }
  // KOWALSKI's day of March in a list's working-time file of 2009.
  static DzienCzasuPracy DzienMarca(const std::string& lista, int dzien) {
    return CzytajCzasPracy(SciezkaPlikuCzasuPracy(lista, "2009"))[0]
        .Miesiace[2]
        .Dni[static_cast<std::size_t>(dzien - 1)];
  }
  // KOWALSKI's entry for a March day in Biuro's holiday sheet of 2009.
  static std::string UrlopMarca(int dzien) {
    return CzytajUrlopy(SciezkaPlikuUrlopow("Biuro", "2009"))[0]
        .Miesiace[2]
        .Dni[static_cast<std::size_t>(dzien - 1)]
        .Wpis.Text();
  }
  static RekordPlacy PlacaKowalskiego(const std::string& lista) {
    return CzytajPlace(SciezkaPlikuPlac(lista))[0];
  }
};

// Each step is taken in a window opened for KOWALSKI from Biuro, after the
// typing and after one of the changes; the step's file of Biuro of 2009 is the
// only file of the payer it changes.
TEST_F(NieobecnosciWlasnejListyTest, EachStepWritesIntoTheListAndYearItsWindowWasOpenedFor) {
  SprawdzKroki({
      {"urlopy: Zapisz Zmiany",
       [] { PokazUrlopy(); },
       [this] { WpiszUrlop(); },
       {answer::kOk},
       [] { Urlopy().cmdZmiany.Click(); },
       "Zmiany zapisane  ",
       kUrlopyBiuro,
       [] { EXPECT_EQ(UrlopMarca(2), "U8"); }},
      {"urlopy: Wprowadź Urlopy do rozliczenia czasu pracy",
       [] { PokazUrlopy(); },
       [this] { WpiszUrlop(); },
       {answer::kOk},
       [] { Urlopy().cmdWprowadzUrlopyDoCzasu.Click(); },
       "Urlopy wpisane do rozliczenia czasu pracy (Zapisz zmiany)! ",
       kCzasBiuro,
       [] { EXPECT_EQ(DzienMarca("Biuro", 2).GUr.Text(), "U8"); }},
      {"chorobowe: Zapisz Zmiany",
       [] { PokazChorobowe(); },
       WpiszChorobe,
       {},
       [] { Chorobowe().cmdZapiszZmiany.Click(); },
       "",
       kPlaceBiuro,
       [] {
         const RekordPlacy placa = PlacaKowalskiego("Biuro");
         EXPECT_EQ(LiczbaPola(placa.Liczbadni1), 3);
         EXPECT_EQ(LiczbaPola(placa.KwotaCh1), 192);
       }},
      {"chorobowe: wProwadź do czasu pracy",
       [] { PokazChorobowe(); },
       WpiszChorobe,
       {answer::kOk},
       [] { Chorobowe().cmdWprowadzDoCzasuPracy.Click(); },
       "Nieobecności wpisane do rozliczenia czasu pracy ",
       kCzasBiuro,
       [] {
         for (int dzien : {2, 3, 4})
           EXPECT_EQ(DzienMarca("Biuro", dzien).GCh.Text(), "C") << dzien;
         EXPECT_EQ(DzienMarca("Biuro", 5).GCh.Text(), "");
       }},
  });
}

// The holiday rate is computed from KOWALSKI's pay on Biuro (3000) in March
// 2009, not from his pay on Umowy (700) or in a month of 2010; the shared names
// say afterwards what they said before.
TEST_F(NieobecnosciWlasnejListyTest, TheHolidayRateIsComputedFromTheWindowsListAndMonth) {
  for (const Zmiana& zmiana : ZmianyPoOtwarciu()) {
    SCOPED_TRACE(zmiana.opis);
    TearDown();
    SetUp();
    PokazUrlopy();
    zmiana.zrob();
    Wybierz(kNowak);
    const std::string skrotListy = SkrotListy;
    const std::string dataListy = DataListy;
    const std::string sciezkaPlac = SciezkaPlac;
    const std::string sciezkaOsob = SciezkaOsob;

    Urlopy().CmdWyliczkwoteUrlopu.Click();

    EXPECT_EQ(Urlopy().txtPodstawaBrutto.Text(), "3000");
    EXPECT_EQ(Urlopy().txtUrlopowaStawka.Text(), "100");
    EXPECT_TRUE(dialogi.Shown().empty());
    EXPECT_EQ(SkrotListy, skrotListy);
    EXPECT_EQ(DataListy, dataListy);
    EXPECT_EQ(SciezkaPlac, sciezkaPlac);
    EXPECT_EQ(SciezkaOsob, sciezkaOsob);
    EXPECT_EQ(IdWybranejOsoby, kNowak);
  }
}

// The twelve months before March 2009 come from Biuro's card files (3000 in
// February 2009), not Umowy's (700) nor the months before April 2010; the base
// goes to the sick-leave window of the same employee and list.
TEST_F(NieobecnosciWlasnejListyTest, TheAverageBaseGathersTheSickLeaveWindowsListAndMonths) {
  for (const Zmiana& zmiana : ZmianyPoOtwarciu()) {
    SCOPED_TRACE(zmiana.opis);
    TearDown();
    SetUp();
    for (const auto& [lista, brutto] : {std::pair{"Biuro", 3000.0}, {"Umowy", 700.0}}) {
      RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", kKowalski, "28-02-2009");
      karta.Brutto = brutto;
      testkit::ZapiszKarty(SciezkaPlikuKart(lista, "0902"), {karta});
    }
    PokazChorobowe();
    Chorobowe().cmdWylicz.Click();
    zmiana.zrob();
    const auto przed = Pliki();

    frmSrednia->cmdWylicz.Click();

    EXPECT_EQ(frmSrednia->MSFlexGrid7.TextMatrix(12, 1), "0902");
    EXPECT_EQ(frmSrednia->MSFlexGrid7.TextMatrix(12, 2), "3000");
    EXPECT_EQ(frmSrednia->txtRazemPlaca.Text(), "3000");
    frmSrednia->txtSredniadzienna.SetText("77.5");
    frmSrednia->CmdWstaw.Click();
    EXPECT_FALSE(frmSrednia.IsLoaded());
    EXPECT_EQ(Chorobowe().txtSredniaChorobowa.Text(), " 77.5");
    EXPECT_TRUE(ZmienioneOd(przed).empty());
  }
}

// The net of the average base takes the contribution rates of 2009, the year
// of the window's list date (9,76 + 1,5 + 2,45 = 13,71 %: 3000 gives 2588,70),
// not those of 2010 (30 + 5 + 5 = 40 %: 1800), the year of a list date moved
// there since.
TEST_F(NieobecnosciWlasnejListyTest, TheAverageBaseNetsAtTheRatesOfTheWindowsYear) {
  RekordStawek stawki2009;
  stawki2009.Rok = "2009";
  stawki2009.Ubemer = 19.52;
  stawki2009.Ubrent = 3;
  stawki2009.UbChor = 2.45;
  RekordStawek stawki2010;
  stawki2010.Rok = "2010";
  stawki2010.Ubemer = 60;
  stawki2010.Ubrent = 10;
  stawki2010.UbChor = 5;
  testkit::ZapiszStawki(folder.Text(), {stawki2009, stawki2010});
  RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", kKowalski, "28-02-2009");
  karta.Brutto = 3000;
  testkit::ZapiszKarty(SciezkaPlikuKart("Biuro", "0902"), {karta});
  PokazChorobowe();
  Chorobowe().cmdWylicz.Click();
  ZmienDateListy("30-04-2010");
  PostawAdministratoraRoku(SciezkaPlikuStawek(), "2010");

  frmSrednia->cmdWylicz.Click();

  EXPECT_EQ(frmSrednia->txtOgolem.Text(), "3000");
  EXPECT_EQ(frmSrednia->txtKwotaNetto.Text(), "2588,7");
}

// Tak stores the typing into KOWALSKI's records of Biuro, Nie leaves them as
// they were.
TEST_F(NieobecnosciWlasnejListyTest, AWindowWithTypedChangesAsksBeforeItIsOpenedForAnother) {
  SprawdzPytanie({
      {"urlopy",
       [] { PokazUrlopy(); },
       [this] { WpiszUrlop(); },
       [] { return Urlopy().Pracownik(); },
       "Okno „Urlopy KOWALSKI JAN 80010112345” ma niezapisane zmiany. Zapisać je?",
       {answer::kOk},
       [](bool zapisano, const std::vector<std::string>& zmienione) {
         EXPECT_EQ(UrlopMarca(2), zapisano ? "U8" : "");
         EXPECT_EQ(zmienione,
                   zapisano ? std::vector<std::string>{kUrlopyBiuro} : std::vector<std::string>{});
       }},
      {"chorobowe",
       [] { PokazChorobowe(); },
       WpiszChorobe,
       [] { return Chorobowe().Pracownik(); },
       "Okno „Pracownik :KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?",
       {},
       [](bool zapisano, const std::vector<std::string>&) {
         EXPECT_EQ(LiczbaPola(PlacaKowalskiego("Biuro").Liczbadni1), zapisano ? 3 : 0);
         EXPECT_EQ(LiczbaPola(PlacaKowalskiego("Umowy").Liczbadni1), 0);
       }},
  });
}

}  // namespace
}  // namespace dwie_listy_test
