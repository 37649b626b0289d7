// The certificate printout: the certificate and its copy for a woman in one
// month and for a man over two months compared whole with their golden pages, a
// man over a period, the kinds of employment, the purpose's answers, the missing
// personnel record, and the window's own employee whoever is chosen since.
#include <string>
#include <vector>

#include "absences/zaswiadczenia_fixture.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"

namespace zaswiadczenia_test {
namespace {

class WydrukZaswiadczeniaTest : public ZaswiadczeniaTest {
 protected:
  std::vector<std::string> Drukuj(const std::string& cel) {
    if (cel == "Anuluj")
      dialogi.Cancel();
    else
      dialogi.Type(cel);
    Okno().cmdUstalonyOkres.Click();
    if (drukarka.Documents().empty())
      return {};
    return drukarka.Documents().back().Texts();
  }
  static bool Zawiera(const std::vector<std::string>& linie, const std::string& linia) {
    for (const std::string& l : linie) {
      if (l == linia)
        return true;
    }
    return false;
  }

  testkit::PrinterCapture drukarka;
};

TEST_F(WydrukZaswiadczeniaTest, AWomanInOneMonthWithTheCopy) {
  ZapiszKadry({Kadry(kPeselAnny, "Anna ")});
  ZapiszKarte("0503", {Karta(kPeselAnny)});
  PokazZaswiadczenia();
  Okres("0305", "0305");
  Okno().cmdPobierzDane.Click();
  Wybierz(kPeselJana, "KOWAL", "Jan");

  const auto linie = Drukuj("Anuluj");

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Podaj przeznaczenie wydawanego zaświadczenia ");
  EXPECT_EQ(dialogi.Shown()[0].defaultText, " na wniosek pracownika.");
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_TRUE(Zawiera(linie, "    Zaświadczamy ,że pracownik Pani NOWAK Anna Pesel 80010112345"));
  EXPECT_TRUE(Zawiera(linie, "    zatrudniona na czas nieokreślony od 01-02-2001r."));
  EXPECT_TRUE(Zawiera(linie, "    zatrudniona na czas  nieokreślony od 01-02-2001r."));
  EXPECT_TRUE(Zawiera(linie, "    W miesiącu 03-2005r otrzymała wynagrodzenie miesięczne brutto"));
  EXPECT_TRUE(Zawiera(linie, "    Zaświadczenie wydaje się  na wniosek Pracownika."));
  EXPECT_TRUE(Zawiera(linie, "    w wysokości 3100 zł."));
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "absences/testdata/zaswiadczenie_0305.txt"));
}

// BEATRYCZE is stored as a woman, KUBA as a man: the certificate addresses each
// by the stored sex, not by the first name's last letter.
TEST_F(WydrukZaswiadczeniaTest, TheFormOfAddressFollowsTheStoredSex) {
  const struct {
    const char* imie;
    const char* plec;
    std::vector<std::string> linie;
  } przypadki[] = {
      {"BEATRYCZE",
       "KOBIETA",
       {"    Zaświadczamy ,że pracownik Pani NOWAK BEATRYCZE Pesel 80010112345",
        "    zatrudniona na czas nieokreślony od 01-02-2001r.",
        "    W miesiącu 03-2005r otrzymała wynagrodzenie miesięczne brutto"}},
      {"KUBA",
       "MĘŻCZYZNA",
       {"    Zaświadczamy ,że pracownik Pan NOWAK KUBA Pesel 80010112345",
        "    zatrudniony na czas nieokreślony od 01-02-2001r.",
        "    W miesiącu 03-2005r otrzymał wynagrodzenie miesięczne brutto"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.imie);
    RekordKadr kadry = Kadry(kPeselAnny, p.imie);
    kadry.Plec = p.plec;
    ZapiszKadry({kadry});
    RekordKarty karta = Karta(kPeselAnny);
    karta.Imie = p.imie;
    ZapiszKarte("0503", {karta});
    Wybierz(kPeselAnny, "NOWAK", p.imie);
    PokazZaswiadczenia();
    Okres("0305", "0305");
    Okno().cmdPobierzDane.Click();

    const auto linie = Drukuj("do banku");

    for (const std::string& linia : p.linie)
      EXPECT_TRUE(Zawiera(linie, linia)) << linia;
    frmZaswiadczenia.Unload();
  }
}

TEST_F(WydrukZaswiadczeniaTest, AManOverAPeriodWithAFixedTermContract) {
  RekordKadr kadry = Kadry(kPeselJana, "Jan");
  kadry.PracaAktualnaDo = "31-12-2005";
  ZapiszKadry({kadry});
  Wybierz(kPeselJana, "KOWAL", "Jan");
  PokazZaswiadczenia();
  Okres("0105", "0605");
  Okno().cmdPobierzDane.Click();
  Okno().txtObciazeniaSadowe.SetText("120,50");

  const auto linie = Drukuj("do banku");

  EXPECT_TRUE(Zawiera(linie, "    Zaświadczamy ,że pracownik Pan KOWAL Jan Pesel 75020254321"));
  EXPECT_TRUE(Zawiera(linie, "    zatrudniony na czas określony od 01-02-2001 do 31-12-2005"));
  EXPECT_TRUE(Zawiera(linie, "    W okresie od 01-2005r. do 06-2005r."));
  EXPECT_TRUE(Zawiera(linie, "    otrzymał wynagrodzenie brutto"));
  EXPECT_TRUE(Zawiera(linie, "    na stnowisku - księgowa"));
  EXPECT_TRUE(Zawiera(linie, "    Pobory są obciążone zajęciami sądowymi w wysokości 120,50 zł."));
  EXPECT_TRUE(Zawiera(linie, "    Zaświadczenie wydaje się do banku"));
}

// Two months of a man on a fixed-term contract whose pay bears a court
// deduction: the certificate and its copy with the period's totals, whole.
TEST_F(WydrukZaswiadczeniaTest, AManOverTwoMonthsWithACourtDeductionPrintsHisGoldenPages) {
  RekordKadr kadry = Kadry(kPeselJana, "Jan");
  kadry.PracaAktualnaDo = "31-12-2005";
  kadry.Stanowisko = "magazynier";
  ZapiszKadry({kadry});
  RekordKarty karta = Karta(kPeselJana);
  karta.Nazwisko = "KOWAL";
  karta.Imie = "Jan";
  ZapiszKarte("0501", {karta});
  ZapiszKarte("0502", {karta});
  Wybierz(kPeselJana, "KOWAL", "Jan");
  PokazZaswiadczenia();
  Okres("0105", "0205");
  Okno().cmdPobierzDane.Click();
  Okno().txtObciazeniaSadowe.SetText("350,00");

  Drukuj("do banku");

  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_TRUE(
      testkit::MatchesGoldenFile(drukarka, "absences/testdata/zaswiadczenie_0105_0205.txt"));
}

TEST_F(WydrukZaswiadczeniaTest, PurposeTwoOrNoPersonnelRecordPrintsNothing) {
  ZapiszKadry({Kadry(kPeselJana, "Jan")});
  PokazZaswiadczenia();
  Okres("0305", "0305");
  Okno().cmdPobierzDane.Click();

  EXPECT_TRUE(Drukuj("2").empty());
  dialogi.Type("x").Answer(platform::answer::kOk);
  Okno().cmdUstalonyOkres.Click();
  EXPECT_TRUE(drukarka.Documents().empty());

  ASSERT_EQ(dialogi.Shown().size(), 3u);
  EXPECT_EQ(dialogi.Shown()[2].prompt,
            "Brak danych kadrowych tej osoby o zatrudnieniu, z których powstaje zaświadczenie. "
            "Wpisz je na karcie pracownika przyciskiem „Dane kadrowe -> 2”, zapisz i wydrukuj "
            "zaświadczenie ponownie.");
}

// The certificate window is opened by the chooser for KOWALSKI JAN; a click in
// the payroll list then chooses NOWAK ANNA (her key and names, the list
// unchanged): the fetch and the certificate stay KOWALSKI's. Choosing NOWAK in
// the chooser and pressing its "Wybierz" loads the window anew for her.
TEST_F(WydrukZaswiadczeniaTest, TheFetchAndTheCertificateAreOfTheEmployeeTheWindowWasOpenedFor) {
  const char* kPeselKowalskiego = "80010112345";
  const char* kPeselNowakowej = "85121512345";
  const struct {
    const char* przypadek;
    bool wybraneWOknieWyboru;
    const char* osoba;
    const char* brutto;
  } przypadki[] = {
      {"a click in the payroll list", false, "Pan KOWALSKI JAN Pesel 80010112345", "3100"},
      {"the chooser's Wybierz", true, "Pani NOWAK ANNA Pesel 85121512345", "5100"},
  };
  RekordKarty nowak = Karta(kPeselNowakowej);
  nowak.Brutto = 5000;
  ZapiszKarte("0503", {Karta(kPeselKowalskiego), nowak});
  ZapiszKadry({Kadry(kPeselKowalskiego, "JAN"), Kadry(kPeselNowakowej, "ANNA")});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    Wybierz(kPeselKowalskiego, "KOWALSKI", "JAN");
    PokazZaswiadczenia();
    Wybierz(kPeselNowakowej, "NOWAK", "ANNA");
    if (p.wybraneWOknieWyboru)
      PokazZaswiadczenia();
    Okres("0305", "0305");
    Okno().cmdPobierzDane.Click();

    const auto linie = Drukuj("Anuluj");

    EXPECT_EQ(Okno().txtRazemBrutto.Text(), p.brutto);
    EXPECT_TRUE(Zawiera(linie, std::string("    Zaświadczamy ,że pracownik ") + p.osoba));
    EXPECT_TRUE(Zawiera(linie, std::string("    w wysokości ") + p.brutto + " zł."));
    frmZaswiadczenia.Unload();
  }
}

}  // namespace
}  // namespace zaswiadczenia_test
