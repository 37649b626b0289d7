// The periods a save stores reach the month's card file: the card-file run of
// the payroll list copies the saved sick periods and their sick pay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_chorobowe.h"
#include "payroll/utworz_kartoteke.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"

namespace chorobowe_test {
namespace {

class PrzezListePlacTest : public ChoroboweTest {
 protected:
  void SetUp() override {
    ChoroboweTest::SetUp();
    DataListy = "15-01-2010";
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "15-01-2010");
    folder.WriteFile("ORVETA\\karta\\.keep", "");
    folder.WriteFile("ORVETA\\person\\.keep", "");
    RekordStawek stawki;
    stawki.Stawka1 = "18";
    stawki.Stawka2 = "32";
    stawki.ProgI = "85528";
    stawki.KwotaUlgi = 46.33;
    stawki.KosztyUzyskania = 111.25;
    stawki.Ubrent = 1.5;
    stawki.Ubemer = 9.76;
    stawki.UbChor = 2.45;
    stawki.Kasach = 9;
    stawki.KwotaGRE = 95790;
    stawki.StZDI = 7.75;
    stawki.Rok = "2010";
    testkit::ZapiszStawki(folder.Text(), {stawki});
    RekordOsoby osoba = testkit::Osoba("NOWAK", "Anna", kPeselNowak, 1);
    osoba.Etat = "  1  1";
    osoba.Grupa = "a";
    osoba.DataZatrudnienia = "01-09-2005";
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {osoba});
    RekordPlacy placa = Nowak();
    placa.Zasadnicza = 3000;
    placa.Grupa = "a";
    placa.SredniaChorobowa = 95.5;
    ZapiszPlace({placa});
  }
};

TEST_F(PrzezListePlacTest, TheCardFileRunCopiesTheSavedPeriodsAndTheirSickPay) {
  Otworz();
  Okno().txtLiczbadni1.SetText("3");
  Okno().txtokresOd1.SetText("04012010");
  Okno().txtokresDo1.SetText("06012010");
  Okno().txtKodPrzerwy1.SetText("331");
  Okno().txtLiczbadni3.SetText("5");
  Okno().txtokresOd3.SetText("11012010");
  Okno().txtokresDo3.SetText("15012010");
  Okno().txtKodPrzerwy3.SetText("313");
  Okno().txtCh3Pr.SetText("100");
  Okno().cmdZapiszZmiany.Click();
  const RekordPlacy placa = Place()[0];
  ASSERT_EQ(placa.KwotaCh1.Number(), 229.2);
  ASSERT_EQ(placa.KwotaCh3.Number(), 477.5);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);

  UtworzKartoteke(WybranyPracownik());

  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("1001"));
  ASSERT_EQ(karty.size(), 1u);
  const RekordKarty& k = karty[0];
  EXPECT_EQ(k.SredniaCH1, 95.5);
  EXPECT_EQ(k.Liczbadni1, 3);
  EXPECT_EQ(k.OkresOd1, "04012010");
  EXPECT_EQ(k.KodPrzerwy1.Text(), "331");
  EXPECT_EQ(k.Ch1Pr.Text(), "80");
  EXPECT_EQ(k.SredniaCH3, 95.5);
  EXPECT_EQ(k.Liczbadni3.Number(), 5);
  EXPECT_EQ(k.OkresDo3.Text(), "15012010");
  EXPECT_EQ(k.KodPrzerwy3.Text(), "313");
  EXPECT_EQ(k.Ch3Pr.Text(), "100");
  EXPECT_EQ(k.KwotaCh1.Number(), 229.2);
  EXPECT_EQ(k.KwotaCh2.Number(), 0);
  EXPECT_EQ(k.KwotaCh3.Number(), 477.5);
}

// The day's rate is rounded half up to the grosz before it is multiplied by the days:
// the window's amount, the card's copy and the card's sum of the class all
// carry that multiple. The list, the set and the certificate read the card.
TEST_F(PrzezListePlacTest, EachSickPayIsTheDaysRateToTheGroszTimesTheDays) {
  struct Przypadek {
    const char* srednia;
    const char* dni;
    const char* doDnia;
    const char* kod;
    const char* procent;
    double kwota;  // the day's rate to the grosz times the days
  };
  const std::vector<Przypadek> przypadki = {
      {"149,57", "28", "28012010", "313", "80", 3350.48},  // 119,66 x 28, not 3 350,37
      {"149,57", "5", "05012010", "331", "80", 598.30},    // 119,66 x 5, not 598,28
      {"149,57", "7", "07012010", "313", "80", 837.62},    // 119,66 x 7, not 837,59
      {"95,53", "9", "09012010", "331", "80", 687.78},     // 76,42 x 9, not 687,82
      {"95,53", "9", "09012010", "313", "100", 859.77},
      {"150,15", "14", "14012010", "313", "70", 1471.54},  // 105,105 up to 105,11 x 14
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.srednia) + " x " + p.procent + " % x " + p.dni);
    RekordPlacy placa = Nowak();
    placa.Zasadnicza = 3000;
    placa.Grupa = "a";
    placa.SredniaChorobowa = 95.5;
    ZapiszPlace({placa});
    Otworz();
    Okno().txtSredniaCH1.SetText(p.srednia);
    Okno().txtLiczbadni1.SetText(p.dni);
    Okno().txtokresOd1.SetText("01012010");
    Okno().txtokresDo1.SetText(p.doDnia);
    Okno().txtKodPrzerwy1.SetText(p.kod);
    Okno().txtCh1Pr.SetText(p.procent);
    Okno().cmdZapiszZmiany.Click();
    ASSERT_DOUBLE_EQ(Place()[0].KwotaCh1.Number(), p.kwota);
    dialogi.Answer(answer::kYes).Answer(answer::kOk);

    UtworzKartoteke(WybranyPracownik());

    const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("1001"));
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_DOUBLE_EQ(karty[0].KwotaCh1.Number(), p.kwota);
    const bool pracodawcy = std::string(p.kod) == "331";
    EXPECT_DOUBLE_EQ(karty[0].Chorobowe, pracodawcy ? p.kwota : 0);
    EXPECT_DOUBLE_EQ(karty[0].ChoroboweZUS, pracodawcy ? 0 : p.kwota);
    frmChorobowe.Unload();
  }
}

// A minus typed before a period's days is refused, so the card file run pays
// the month's base pay whole rather than raised by the "negative" sick days.
TEST_F(PrzezListePlacTest, NegativeSickDaysAreRefusedAndTheCardRunPaysTheBaseUnchanged) {
  Otworz();
  Okno().txtLiczbadni2.SetText("-5");
  Okno().txtSredniaCH2.SetText("100");
  const std::string przed = BajtyPlac();
  dialogi.Answer(answer::kOk);

  Okno().cmdZapiszZmiany.Click();

  EXPECT_EQ(dialogi.Prompts().back(),
            "Błędna liczba w polu Chorobowe  II, Il.dni (wpisz liczbę całkowitą od 0 do 366)");
  EXPECT_EQ(BajtyPlac(), przed);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);

  UtworzKartoteke(WybranyPracownik());

  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("1001"));
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].Zasadnicza, 3000);
  EXPECT_EQ(karty[0].Liczbadni2, 0);
  EXPECT_EQ(karty[0].KwotaCh2.Number(), 0);
}

}  // namespace
}  // namespace chorobowe_test
