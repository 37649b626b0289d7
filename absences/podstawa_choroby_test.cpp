// The sick-pay base of the month the incapacity began: a sickness that
// continues from an earlier month, or that began within three calendar months
// of the last one, keeps its base; the base window says which base it took.
#include "absences/podstawa_choroby.h"

#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_srednia.h"
#include "common/pracownik_okna.h"
#include "common/wartosci_stawek.h"
#include "payroll/utworz_kartoteke.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"

namespace chorobowe_test {
namespace {

// A sick period stored on an earlier month's card.
struct OkresKarty {
  const char* okres;  // the card's month, "yymm"
  const char* od;
  const char* doDnia;
  double dni;
  double srednia;
};

struct PrzypadekChoroby {
  const char* opis;
  const char* dataListy;
  const char* od;  // the period typed in the sick-leave window, empty for none
  const char* doDnia;
  std::vector<OkresKarty> wczesniejsze;
  const char* pierwszyMiesiac;  // the first of the twelve months gathered
  const char* srednia;
  const char* opisPodstawy;
};

// The employee earns 6 000 a month until May 2026 and 7 000 from June; the
// contributions are 13,71 %, so the base is the pay x 0,8629 / 30 a month.
class PodstawaChorobyTest : public ChoroboweTest {
 protected:
  void SetUp() override {
    ChoroboweTest::SetUp();
    WartosciStawek stawki;
    stawki.StawkaEmerytalna = .0976;
    stawki.StawkaRentowa = .015;
    stawki.StawkaChorobowa = .0245;
    testkit::ZapiszStawkiRoku(stawki, "2026");
    testkit::ZapiszStawkiRoku(stawki, "2027");
  }

  // Cards of every month from January 2026 to the month before the list month.
  void ZapiszKartyRoku(const PrzypadekChoroby& p) {
    const int rokListy = std::stoi(std::string(p.dataListy).substr(6, 4));
    const int miesiacListy = std::stoi(std::string(p.dataListy).substr(3, 2));
    for (int m = 2026 * 12; m < rokListy * 12 + miesiacListy - 1; ++m) {
      const int rok = m / 12;
      const int miesiac = m % 12 + 1;
      const std::string okres =
          std::to_string(rok % 100) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      RekordKarty karta = testkit::Karta("NOWAK", "Anna", kPeselNowak, DataListy);
      karta.Brutto = rok == 2026 && miesiac < 6 ? 6000 : 7000;
      for (const OkresKarty& o : p.wczesniejsze) {
        if (okres != o.okres)
          continue;
        karta.OkresOd1 = o.od;
        karta.OkresDo1 = o.doDnia;
        karta.Liczbadni1 = o.dni;
        karta.KodPrzerwy1 = "331";
        karta.SredniaCH1 = o.srednia;
      }
      testkit::ZapiszKarty(SciezkaPlikuKart(okres), {karta});
    }
  }
};

TEST_F(PodstawaChorobyTest, TheBaseIsOfTheMonthTheIncapacityBeganOrKeptFromTheLastOne) {
  const std::vector<PrzypadekChoroby> przypadki = {
      {"begun in the list month: 10 months of 65 000, 186,96",
       "15-11-2026",
       "03112026",
       "06112026",
       {},
       "2511",
       "186.96",
       "Niezdolność do pracy od 03-11-2026: podstawa z 12 miesięcy przed miesiącem 11-2026, w "
       "którym się zaczęła."},
      {"begun in October and continuing: 9 months of 58 000, 185,36",
       "15-11-2026",
       "01112026",
       "06112026",
       {{"2610", "26102026", "31102026", 6, 185.36}},
       "2510",
       "185.36",
       "Niezdolność do pracy trwa bez przerwy od 26-10-2026: podstawa ustalona na jej początku, "
       "185,36, nie jest liczona ponownie."},
      {"a new one two months after the last keeps its base, not 189,36 after the raise",
       "15-01-2027",
       "11012027",
       "15012027",
       {{"2610", "26102026", "31102026", 6, 185.36}, {"2611", "01112026", "06112026", 6, 185.36}},
       "2601",
       "185.36",
       "Niezdolność do pracy od 11-01-2027 zaczęła się przed upływem 3 miesięcy kalendarzowych od "
       "miesiąca, w którym skończyła się poprzednia (06-11-2026): podstawa poprzedniej, 185,36, "
       "nie jest liczona ponownie."},
      {"a new one four months after the last: 12 months of 81 000, 194,15",
       "15-03-2027",
       "01032027",
       "05032027",
       {{"2610", "26102026", "31102026", 6, 185.36}, {"2611", "01112026", "06112026", 6, 185.36}},
       "2603",
       "194.15",
       "Niezdolność do pracy od 01-03-2027: podstawa z 12 miesięcy przed miesiącem 03-2027, w "
       "którym się zaczęła."},
      {"begun in December, continuing in January: 11 months of 72 000, 188,27",
       "15-01-2027",
       "01012027",
       "10012027",
       {{"2612", "21122026", "31122026", 11, 188.27}},
       "2512",
       "188.27",
       "Niezdolność do pracy trwa bez przerwy od 21-12-2026: podstawa ustalona na jej początku, "
       "188,27, nie jest liczona ponownie."},
      {"no incapacity typed: the list month, 10 months of 65 000",
       "15-11-2026",
       "",
       "",
       {},
       "2511",
       "186.96",
       "Okno choroby nie podaje niezdolności do pracy: podstawa z 12 miesięcy przed miesiącem "
       "listy 11-2026."},
  };
  for (const PrzypadekChoroby& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DataListy = p.dataListy;
    SciezkaPlac = SciezkaPlikuPlac();
    ZapiszPlace({Nowak()});
    ZapiszKartyRoku(p);
    Otworz();
    if (*p.od != '\0') {
      Okno().txtLiczbadni1.SetText("4");
      Okno().txtokresOd1.SetText(p.od);
      Okno().txtokresDo1.SetText(p.doDnia);
      Okno().txtKodPrzerwy1.SetText("331");
    }

    frmSrednia->cmdWylicz.Click();

    EXPECT_EQ(frmSrednia->MSFlexGrid7.TextMatrix(1, 1), p.pierwszyMiesiac);
    EXPECT_EQ(frmSrednia->txtSredniadzienna.Text(), p.srednia);
    EXPECT_EQ(frmSrednia->lbPodstawaChoroby.Caption(), p.opisPodstawy);
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), std::string(p.srednia).replace(3, 1, ","));
    frmSrednia.Destroy();
    frmChorobowe.Destroy();
  }
}

// The base of any benefit of the sickness act is kept as a sickness's is: a
// benefit all February at a base of 180, typed in the sick-leave window and
// carded by the card run, then another benefit from 13 April. January's and
// March's 6 000 would give 6 000 x 0,8629 / 30 = 172,58; 180 is kept, and the
// base window names both benefits.
TEST_F(PodstawaChorobyTest, ABaseOfAnyBenefitEndedWithinThreeMonthsIsKept) {
  const struct {
    const char* luty;      // February's code
    const char* kwiecien;  // the code typed from 13 April
    const char* opisPodstawy;
  } przypadki[] = {
      {"311", "331",
       "Niezdolność do pracy od 13-04-2026 zaczęła się przed upływem 3 miesięcy kalendarzowych "
       "od miesiąca, w którym skończył się zasiłek macierzyński (28-02-2026): jego podstawa, "
       "180, nie jest liczona ponownie."},
      {"313", "312",
       "Zasiłek opiekuńczy od 13-04-2026 zaczął się przed upływem 3 miesięcy kalendarzowych od "
       "miesiąca, w którym skończyła się niezdolność do pracy (28-02-2026): jej podstawa, 180, "
       "nie jest liczona ponownie."},
      {"321", "313",
       "Niezdolność do pracy od 13-04-2026 zaczęła się przed upływem 3 miesięcy kalendarzowych "
       "od miesiąca, w którym skończyło się świadczenie rehabilitacyjne (28-02-2026): jego "
       "podstawa, 180, nie jest liczona ponownie."},
  };
  testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "15-01-2026");
  folder.WriteFile("ORVETA\\karta\\.keep", "");
  folder.WriteFile("ORVETA\\person\\.keep", "");
  RekordOsoby osoba = testkit::Osoba("NOWAK", "Anna", kPeselNowak, 1);
  osoba.Etat = "  1  1";
  osoba.DataZatrudnienia = "01-09-2005";
  RekordPlacy placa = Nowak();
  placa.Zasadnicza = 6000;
  placa.DataZatrudnienia = "01-09-2005";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.luty) + " then " + p.kwiecien);
    for (int miesiac = 1; miesiac <= 4; ++miesiac) {
      DataListy = "15-0" + std::to_string(miesiac) + "-2026";
      SciezkaPlac = SciezkaPlikuPlac();
      ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {osoba});
      ZapiszPlace({placa});
      if (miesiac == 4)
        break;
      if (miesiac == 2) {
        Otworz();
        Okno().txtSredniaCH1.SetText("180");
        Okno().txtLiczbadni1.SetText("28");
        Okno().txtokresOd1.SetText("01022026");
        Okno().txtokresDo1.SetText("28022026");
        Okno().txtKodPrzerwy1.SetText(p.luty);
        Okno().txtCh1Pr.SetText("100");
        Okno().cmdZapiszZmiany.Click();
        frmChorobowe.Unload();
      }
      dialogi.Answer(answer::kYes).Answer(answer::kOk);
      UtworzKartoteke(WybranyPracownik());
    }
    ASSERT_EQ(CzytajKarty(SciezkaPlikuKart("2602")).at(0).KodPrzerwy1.Text(), p.luty);
    Otworz();
    Okno().txtLiczbadni1.SetText("18");
    Okno().txtokresOd1.SetText("13042026");
    Okno().txtokresDo1.SetText("30042026");
    Okno().txtKodPrzerwy1.SetText(p.kwiecien);

    frmSrednia->cmdWylicz.Click();

    EXPECT_EQ(frmSrednia->txtSredniadzienna.Text(), "180");
    EXPECT_EQ(frmSrednia->lbPodstawaChoroby.Caption(), p.opisPodstawy);
    EXPECT_EQ(Okno().txtSredniaChorobowa.Text(), "180");
    frmSrednia.Destroy();
    frmChorobowe.Destroy();
  }
}

}  // namespace
}  // namespace chorobowe_test
