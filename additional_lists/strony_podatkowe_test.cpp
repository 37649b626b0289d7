// The jubilee-award and holiday-benefit computations: the tax and amount to pay
// of each case, item 33 of every jubilee line, the bank account and the message
// of each page without an employee.
#include "additional_lists/strony_podatkowe.h"

#include <gtest/gtest.h>

#include "additional_lists/zakladki_fixture.h"
#include "platform/numbers.h"

namespace trelvin {
namespace {

// Works the jubilee page (tab 4) and the holiday-benefit page (tab 5) through their own controls
// and checks both the captions and the line kept in the list file. A test writes its lines and
// rates first, then opens the window, picks the page and the employee, types an amount and clicks
// the compute button. In the tables a flag picks the twin, so one loop covers both pages. Each
// loop unloads the window after a case, so that the next one opens it over its own files.
class StronyPodatkoweTest : public ZakladkiTest {};

// The rate appears in two forms: stawka1 is the year's rate as text in per cent ("18"), while
// stawka is the fraction expected in the line afterwards (.18). zapisanaStawka, the line's rate
// before the computation, may be either.
struct PrzypadekPodatkowy {
  const char* opis;
  bool swiadczenie;
  double zapisanaStawka;
  const char* stawka1;
  const char* kwota;
  const char* kwotaPo;  // the amount box after the computation
  double stawka;
  double podatek;
  double doWyplaty;
};

TEST_F(StronyPodatkoweTest, TaxAndAmountToPayOfEachCase) {
  // The tax is in whole złoty but the amount to pay keeps the grosze. For 2500,50 the base is 2501
  // and 18 % of it is 450.18, so the tax is 450; the amount to pay comes from the typed sum,
  // 2500.50 - 450 = 2050.50, where the rounded base would give 2051.
  const PrzypadekPodatkowy przypadki[] = {
      {"jubilee: a stored fraction gives way to the year's rate", false, .19, "18", "5000", "5000",
       .18, 900, 4100},
      {"jubilee at a stored percentage", false, 19, "18", "5000", "5000", .18, 900, 4100},
      {"jubilee with a comma: base 2501", false, .19, "18", "2500,50", "2500.50", .18, 450, 2050.5},
      {"holiday benefit at the year's rate", true, .19, "18", "1000", "1000", .18, 180, 820},
  };
  for (const PrzypadekPodatkowy& p : przypadki) {
    const RodzajListyDodatkowej rodzaj =
        p.swiadczenie ? RodzajListyDodatkowej::kUrlopy : RodzajListyDodatkowej::kJubileusze;
    RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
    linia.StawkaPodatku = p.zapisanaStawka;
    // A marker to tell the twins apart: computing a holiday benefit resets this field to 0,
    // computing a jubilee award leaves the 3.5 alone.
    linia.SkladkaZDRI = 3.5;
    ZapiszLinie(rodzaj, {linia});
    ZmienStawki([&p](RekordStawek& r) { r.Stawka1 = p.stawka1; });
    Otworz();
    Zakladka(p.swiadczenie ? 5 : 4);
    Wybierz(0);
    platform::TextBox& kwota =
        p.swiadczenie ? Strony().swiadczenia.txtPodstawaU : Strony().jubileusze.txtPodstawaJ;
    kwota.SetText(p.kwota);

    (p.swiadczenie ? Strony().swiadczenia.cmdWyliczSwUrlopowy : Strony().jubileusze.cmdWyliczJ)
        .Click();

    // The computation writes the amount back to its box, turning a typed decimal comma into a
    // point.
    EXPECT_EQ(kwota.Text(), p.kwotaPo) << p.opis;
    const RekordListyDodatkowej r = Linie(rodzaj).at(0);
    EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka) << p.opis;
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), p.podatek) << p.opis;
    EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), p.doWyplaty) << p.opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZDRI.Number(), p.swiadczenie ? 0 : 3.5) << p.opis;
    // Computing stamps the line with the list date.
    EXPECT_EQ(r.Pole32.Text(), DataListy) << p.opis;
    platform::Label& podatek =
        p.swiadczenie ? Strony().swiadczenia.LbPodatekU : Strony().jubileusze.lbPodatekJ;
    EXPECT_EQ(podatek.Caption(), platform::CStr(p.podatek)) << p.opis;
    frmlista.Unload();
  }
}

// pokazana is the caption of the rate label alone, in per cent and without the sign.
struct PrzypadekWczytania {
  const char* opis;
  bool swiadczenie;
  bool zakladka;  // the page switched to after choosing, rather than chosen on
  double zapisanaStawka;
  const char* pokazana;
};

// The year's first rate is 18 %, so a stored 19 shown as 19 would be the
// stored percentage, not the year's rate. A stored fraction is the rate the
// line was computed at, shown on either page however it is opened, in per
// cent as the "%" beside it says.
TEST_F(StronyPodatkoweTest, BothPagesShowAStoredPercentageAsTheYearsRate) {
  // The form of the stored rate decides what is shown: 19 gives way to the year's 18, while .19 is
  // kept and multiplied to 19. The .32 case shows that a fraction unlike the first rate is not
  // replaced by it either.
  const PrzypadekWczytania przypadki[] = {
      {"holiday benefit chosen, stored 19", true, false, 19, "18"},
      {"jubilee chosen, stored 19", false, false, 19, "18"},
      {"holiday benefit chosen, stored fraction", true, false, .19, "19"},
      {"jubilee chosen, stored fraction", false, false, .19, "19"},
      {"holiday benefit switched to, stored fraction", true, true, .19, "19"},
      {"jubilee switched to, stored fraction", false, true, .19, "19"},
      {"jubilee chosen, the second threshold's fraction", false, false, .32, "32"},
  };
  for (const PrzypadekWczytania& p : przypadki) {
    const RodzajListyDodatkowej rodzaj =
        p.swiadczenie ? RodzajListyDodatkowej::kUrlopy : RodzajListyDodatkowej::kJubileusze;
    RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
    linia.StawkaPodatku = p.zapisanaStawka;
    ZapiszLinie(rodzaj, {linia});
    ZmienStawki([](RekordStawek& r) { r.Stawka1 = "18"; });
    Otworz();
    const int strona = p.swiadczenie ? 5 : 4;
    // Two paths load a line: switching to a page with an employee already chosen, and choosing one
    // while the page is open. Both must show the same rate.
    if (p.zakladka) {
      Wybierz(0);
      Zakladka(strona);
    } else {
      Zakladka(strona);
      Wybierz(0);
    }
    const platform::Label& stawka =
        p.swiadczenie ? Strony().swiadczenia.lbStawkaPodatkuU : Strony().jubileusze.LbProcentJ;
    EXPECT_EQ(stawka.Caption(), p.pokazana) << p.opis;
    EXPECT_EQ(Linie(rodzaj).at(0).StawkaPodatku.Number(), p.zapisanaStawka)
        << p.opis << ": the load writes nothing";
    frmlista.Unload();
  }
}

// One click on the compute button reaches past the chosen employee: Nowak's line, given only a
// Brutto of 700 here, must come back with 700 in Kwota1 too, while Kowalski's holds the 5000 just
// typed.
TEST_F(StronyPodatkoweTest, EveryJubileeLineCarriesItsGrossInItem33) {
  RekordListyDodatkowej inna = LiniaOsoby(RodzajListyDodatkowej::kJubileusze, nowak);
  inna.Brutto = 700.0;
  inna.Pole32 = "28-02-2009";
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze,
              {inna, LiniaOsoby(RodzajListyDodatkowej::kJubileusze, kowalski)});
  Otworz();
  Zakladka(4);
  // Index 0 is a place in the window's list of employees, not in the file: it picks Kowalski,
  // whose line is the second one written.
  Wybierz(0);
  Strony().jubileusze.txtPodstawaJ.SetText("5000");
  Strony().jubileusze.cmdWyliczJ.Click();

  const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kJubileusze);
  // Stops the test before linie[0] is read from a short list; without it the loop would also pass
  // on an empty one.
  ASSERT_EQ(linie.size(), 2u);
  for (const RekordListyDodatkowej& r : linie)
    EXPECT_DOUBLE_EQ(r.Kwota1.Number(), r.Brutto.Number()) << r.Nazwisko.Text();
  EXPECT_EQ(linie[0].Pole32.Text(), "28-02-2009") << "only the computed line is dated";
}

TEST_F(StronyPodatkoweTest, TheBankAccountTakesTheAmountToPay) {
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kUrlopy, kowalski);
  // This flag sends the pay to the bank account. The 1000 less 18 % tax leaves 820, which goes to
  // KwotaROR, and DoWyplaty becomes 0, so the sum is never counted twice.
  linia.NaKontoROR = "1";
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy, {linia});
  ZmienStawki([](RekordStawek& r) { r.Stawka1 = "18"; });
  Otworz();
  Zakladka(5);
  Wybierz(0);
  Strony().swiadczenia.txtPodstawaU.SetText("1000");
  Strony().swiadczenia.cmdWyliczSwUrlopowy.Click();

  const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kUrlopy).at(0);
  EXPECT_DOUBLE_EQ(r.KwotaROR.Number(), 820);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 0);
  EXPECT_EQ(Strony().swiadczenia.LbRoRU.Caption(), "820");
  EXPECT_EQ(Strony().swiadczenia.lbNrkontaRORu.Caption(), "11 1111");
}

// No employee is chosen on either page, so each button must refuse with its own wording; only the
// jubilee page also asks for the kind of supplement.
TEST_F(StronyPodatkoweTest, EachPageNamesWhatIsMissingWithoutAnEmployee) {
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze, {});
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy, {});
  Otworz();
  Zakladka(4);
  // The answer is queued before the click, because the message box opens and closes within it.
  dialogi.Answer(answer::kOk);
  Strony().jubileusze.cmdWyliczJ.Click();
  Zakladka(5);
  dialogi.Answer(answer::kOk);
  Strony().swiadczenia.cmdWyliczSwUrlopowy.Click();
  EXPECT_EQ(dialogi.Prompts(),
            (std::vector<std::string>{
                "No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !",
                "No wybierz nazwisko, a dopiero potem Wylicz !"}));
  // The refusal comes before any write: the jubilee file, created without lines, is still empty.
  EXPECT_EQ(folder.ReadFile("ORVETA\\Jubileu\\BiuroJub0903.dta"), "");
}

}  // namespace
}  // namespace trelvin
