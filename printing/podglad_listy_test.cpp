// The body of the print preview against a small card file: each employee's five
// lines and their cells, the summary, the employer's contributions, the
// printout's sums file left as printed, and the closing benefits table.
#include "printing/podglad_listy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/lista_plac.h"
#include "printing/podglad_listy_fixture.h"
#include "printing/wiersze_wydruku.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

namespace answer = platform::answer;

// At 130 characters this is the heavy line of a table with no widened column. A widened table
// draws a longer one that does not start with this text, so searches for it fit standard-width
// tables.
const std::string kLiniaPodgladu = "|" + std::string(128, '=') + "|";

// The index of the first line that starts with `poczatek`; the size when none does.
std::size_t LiniaOd(const std::vector<std::string>& linie, const std::string& poczatek) {
  std::size_t i = 0;
  // rfind with position 0 can match nowhere but at the start of the line, which makes this a
  // prefix test. A text further inside a line does not stop the search.
  while (i < linie.size() && linie[i].rfind(poczatek, 0) != 0)
    ++i;
  return i;
}

class PodgladListy : public PodgladTest {
 protected:
  // The five summary lines, after the persons' lines and the heavy line.
  std::vector<std::string> Podsumowanie() const {
    // Tresc() builds a new vector at every call, so one copy is kept here and both iterators of
    // the slice come from it.
    const std::vector<std::string> tresc = Tresc();
    const std::size_t poczatek = LiniaOd(tresc, kLiniaPodgladu) + 1;
    return {tresc.begin() + poczatek, tresc.begin() + poczatek + 5};
  }

  // The contribution lines and the cost, after the summary's closing heavy line.
  std::vector<std::string> Skladki() const {
    const std::vector<std::string> tresc = Tresc();
    const std::size_t poczatek = LiniaOd(tresc, " Składka zakładu na Fundusz Pracy");
    // Ten lines are the six contributions, their total, two blank lines and the cost. The minimum
    // stops the slice at the end of the list, and when the title is not found both ends are the
    // list's end, so the result is empty.
    return {tresc.begin() + poczatek, tresc.begin() + std::min(tresc.size(), poczatek + 10)};
  }
};

// A month paid only by a maternity benefit, its tax and the rest paid in cash
// as the card run set them.
void MiesiacMacierzynski(RekordKarty& k) {
  // The three amounts belong together: 5528.23 less the tax of 363 leaves 5165.23, which the cases
  // below look for both as the cash paid and as the net. Change one and the others must follow.
  k.ZasilekMacierzynski = 5528.23;
  k.PodatekOdZasilkow = 363;
  k.ZasilkiDoWyplaty = 5165.23;
}

TEST_F(PodgladListy, EmployeeLinesShowEachValueInItsCell) {
  const struct {
    const char* przypadek;
    std::function<void(RekordKarty&)> karta;
    std::size_t wiersz;  // of the employee's five lines
    std::string fragment;
  } przypadki[] = {
      {"period 4 of code 331",
       [](RekordKarty& k) {
         // Periods of code 331 go to the employee's second line with the days as two digits, so 5
         // is shown as 05. Other codes go to the first line, padded with a blank.
         k.Liczbadni4 = 5.0;
         k.KodPrzerwy4 = "331";
       },
       1, "|331 05|"},
      {"code 313 in period 2",
       [](RekordKarty& k) {
         k.Liczbadni2 = 3;
         k.KodPrzerwy2 = "313";
         k.StawkaDziennaChorobowa = 45.5;
       },
       0, "|313  3|"},
      {"the daily sick base with sick days",
       [](RekordKarty& k) {
         k.Liczbadni2 = 3;
         k.KodPrzerwy2 = "313";
         k.StawkaDziennaChorobowa = 45.5;
       },
       4, "|  1  1|   45,50|"},
      {"no daily sick base with holiday days only",
       [](RekordKarty& k) {
         // The daily base is the same 45.5 as in the case above, yet its cell stays blank: sick
         // days bring it out, and a base on the card is not enough.
         k.UrlopDni = 2;
         k.StawkaDziennaChorobowa = 45.5;
       },
       4, "|  1  1|        |"},
      {"313 then 331: the other code",
       [](RekordKarty& k) {
         // Two periods with different codes must land on different lines, each with its own days:
         // 2 beside 313 on the first line and 4 beside 331 on the second.
         k.Liczbadni1 = 2;
         k.KodPrzerwy1 = "313";
         k.Liczbadni2 = 4;
         k.KodPrzerwy2 = "331";
       },
       0, "|313  2|"},
      {"313 then 331: code 331",
       [](RekordKarty& k) {
         k.Liczbadni1 = 2;
         k.KodPrzerwy1 = "313";
         k.Liczbadni2 = 4;
         k.KodPrzerwy2 = "331";
       },
       1, "|331 04|"},
      {"bank payment capped at the net less Potracenie3",
       [](RekordKarty& k) {
         // The card asks for 900 on the account, but 800 less 50 leaves 750, so the smaller amount
         // is shown.
         k.Brutto = 800;
         k.ROR = 900;
         k.Potracenie3 = 50;
       },
       2, "|    750,00|                   |"},
      {"no bank part below 0 when Potracenie3 took of the benefits",
       [](RekordKarty& k) {
         // Here 800 less 900 would be -100. The bank cell shows a dash instead of a negative
         // amount, although the benefits leave the person something to be paid.
         k.Brutto = 800;
         k.Potracenie3 = 900;
         k.ChoroboweZUS = 1000;
         k.ZasilkiDoWyplaty = 900;
       },
       2, "|        - |                   |"},
      {"a month of maternity benefit only: its tax and what is paid of it", MiesiacMacierzynski, 3,
       "|  363,00|       - |   5165,23|"},
      {"a month of maternity benefit only: its net", MiesiacMacierzynski, 0, "|   5165,23|"},
      {"gross pay rounded to grosze, a half to even", [](RekordKarty& k) { k.Brutto = 1234.565; },
       3, "|  1234,56|"},
      {"holiday pay unrounded, shown to two decimals",
       [](RekordKarty& k) {
         // The numbers tell the two ways of rounding apart: 3 times 100.333 is 300.999, shown as
         // 301,00, while a rate first rounded to 100.33 would give 300,99.
         k.UrlopDni = 3;
         k.UrlopStawka = 100.333;
       },
       2, "|    03|  301,00|"},
      {"holiday rate shown without holiday days", [](RekordKarty& k) { k.UrlopStawka = 80; }, 3,
       "|      |   80,00|"},
      {"negative health part shown", [](RekordKarty& k) { k.SkladkaZDRI = -12.5; }, 2,
       "|  -12,50|"},
      {"half time", [](RekordKarty& k) { k.Etat = "  1  2"; }, 4, "|  1  2|"},
      {"account", [](RekordKarty& k) { k.NumerKontaROR = "12 1020 3000"; }, 4,
       "|12 1020 3000                  |"},
      {"empty account", [](RekordKarty&) {}, 4, "|       - |" + std::string(30, ' ') + "|"},
      {"first name and number", [](RekordKarty&) {}, 0, "|  1.Jan            |"},
      {"surname", [](RekordKarty&) {}, 1, "| KOWALSKI          |"},
  };
  // Every case starts from a fresh card without pay and changes just the fields it is about, so a
  // value left by one case cannot make the next one pass.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    RekordKarty karta = KartaMaja("KOWALSKI");
    p.karta(karta);
    ZapiszKartyMaja({karta});
    Przegladaj();

    const std::vector<std::string> tresc = Tresc();
    // Five lines of the employee and the ruling under them are read by index below, so a shorter
    // list has to end the test here.
    ASSERT_GE(tresc.size(), 6u);
    EXPECT_NE(tresc[p.wiersz].find(p.fragment), std::string::npos) << tresc[p.wiersz];
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(platform::Len(tresc[i]), 130u) << tresc[i];
    // The fourth heading line serves as the ruler: the bars of the employee's five lines are held
    // against its bars, which shows a shifted cell even when the line's length is right.
    KreskiPod({tresc.begin(), tresc.begin() + 5}, Naglowki().at(3));
    EXPECT_EQ(tresc[5], "|" + std::string(128, '-') + "|");
    // The window is closed before the next case writes its own card file and opens the preview
    // again.
    frmPodgladWydruku.Unload();
  }
}

TEST_F(PodgladListy, SmallListAgainstItsGoldenPage) {
  // The two cards fill different cells: the first has a sick period, contributions, tax and a bank
  // part, the second holiday days and half time. Together they let one page cover most kinds of
  // cells.
  RekordKarty chory = KartaMaja("KOWALSKI", 3000);
  chory.Liczbadni2 = 3;
  chory.KodPrzerwy2 = "313";
  chory.Chorobowe = 240;
  chory.StawkaDziennaChorobowa = 80;
  chory.SkladkaEmerytalna = 292.8;
  chory.PodatekNetto = 211;
  chory.NumerKontaROR = "12 1020 3000 0000 1111";
  chory.ROR = 2000;
  chory.DoWyplaty = 2496.2;
  RekordKarty urlop = KartaMaja("NOWAK", 2000);
  urlop.UrlopDni = 2;
  urlop.UrlopStawka = 90.5;
  urlop.Etat = "  1  2";
  urlop.DoWyplaty = 2000;
  ZapiszKartyMaja({chory, urlop});
  Przegladaj();

  // The preview lives in two list boxes. Printing the headings and then the body on the captured
  // printer, with no margin, turns them into one page that the golden file can hold.
  DrukujWiersze(platform::Printer, "", Naglowki());
  DrukujWiersze(platform::Printer, "", Tresc());
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/podglad_maly.txt"));
}

// An amount wider than its column: the headings, the employees' lines, the
// rulings and the summary widen with it, every bar of the values under a bar
// of the headings, the amount shown whole.
TEST_F(PodgladListy, AnAmountWiderThanItsColumnIsShownWholeUnderItsTitle) {
  for (const KwotaZaSzeroka& p : KwotyZaSzerokie()) {
    SCOPED_TRACE(p.kolumna);
    RekordKarty szeroka = KartaMaja("KOWALSKI", 3000);
    p.ustaw(szeroka);
    // An employee with ordinary amounts stands before the wide one, so the test also shows that
    // lines which did not need the room are widened with the rest.
    ZapiszKartyMaja({KartaMaja("NOWAK", 2000), szeroka});
    Przegladaj();

    const std::vector<std::string> naglowki = Naglowki();
    const std::vector<std::string> tresc = Tresc();
    ASSERT_GE(naglowki.size(), 8u);
    // The first heading line is left out, as the bars are compared from the second one on.
    KreskiPod({naglowki.begin() + 1, naglowki.end()}, naglowki[3]);
    const std::vector<std::string> tabela(tresc.begin(),
                                          tresc.begin() + LiniaOd(tresc, " Składka zakładu"));
    // For two employees the table has 19 lines: two blocks of five lines with a ruling make 12,
    // then come a heavy line, the five summary lines and the closing heavy line.
    ASSERT_EQ(tabela.size(), 19u);
    std::vector<std::string> wartosci, kreski;
    // A line with exactly two bars is a ruling, having only its outer edges. It has no inner bars
    // to compare, so rulings are checked by length and the other lines bar by bar.
    for (const std::string& linia : tabela)
      (PozycjeKresek(linia).size() == 2 ? kreski : wartosci).push_back(linia);
    KreskiPod(wartosci, naglowki[3]);
    for (const std::string& kreska : kreski)
      EXPECT_EQ(platform::Len(kreska), platform::Len(naglowki[1])) << kreska;
    // The bars on both sides of the amount show that it fills its cell and is not cut. At least
    // one line is asked for, not exactly one, because the summary may show the same amount again.
    EXPECT_GE(LinieZ(tabela, "|" + p.kwota + "|"), 1);
    frmPodgladWydruku.Unload();
  }
}

// An account typed as bank documents write it is wider than its 30 places: it
// is shown whole, and the table's last column widens for it, under its title.
TEST_F(PodgladListy, AnAccountTypedWithBlanksIsShownWholeUnderItsTitle) {
  RekordKarty karta = KartaMaja("KOWALSKI", 3000);
  // With its 26 digits and six blanks the account takes 32 places, two more than the column has,
  // so the whole line grows from 130 to 132 characters.
  karta.NumerKontaROR = "61 1090 1362 0000 0001 2345 6789";
  ZapiszKartyMaja({KartaMaja("NOWAK", 2000), karta});
  Przegladaj();

  const std::vector<std::string> naglowki = Naglowki();
  const std::vector<std::string> tresc = Tresc();
  ASSERT_GE(naglowki.size(), 8u);
  // The last 34 characters are the widened column of 32 and its two bars, so the title has to be
  // padded to the new width as well.
  EXPECT_EQ(platform::Right(naglowki[7], 34),
            "|" + platform::PadRight(" Numer konta ROR", 32) + "|");
  KreskiPod({naglowki.begin() + 1, naglowki.end()}, naglowki[3]);
  const std::vector<std::string> tabela(tresc.begin(),
                                        tresc.begin() + LiniaOd(tresc, " Składka zakładu"));
  ASSERT_EQ(tabela.size(), 19u);
  for (const std::string& linia : tabela) {
    EXPECT_EQ(platform::Len(linia), 132u) << linia;
    // Rulings carry just the two outer bars, so only lines with more are held against the
    // headings.
    if (PozycjeKresek(linia).size() > 2)
      KreskiPod({linia}, naglowki[3]);
  }
  EXPECT_EQ(LinieZ(tabela, "|61 1090 1362 0000 0001 2345 6789|"), 1);
  EXPECT_EQ(LinieZ(tabela, "|" + std::string(32, ' ') + "|"), 1) << "NOWAK without an account";
}

TEST_F(PodgladListy, ContributionsAreWorkedOutFromTheListTotals) {
  // The two cards differ on purpose: both have bases for the funds, but only the first has the
  // accident switch on and Pole157 set. Those two contributions must therefore come from 3000 and
  // the fund contributions from 5000.
  RekordKarty a = KartaMaja("KOWALSKI", 3000);
  a.PodstawaFP = a.PodstawaFGSP = a.PodstawaZUS = 3000;
  a.SkladkaEmerytalna = 292.8;
  a.SkladkaRentowa = 45;
  a.SklRentZP = 135;
  a.FlagaWypadkowa = 1;
  a.Pole157 = 1.0;
  RekordKarty b = KartaMaja("NOWAK", 2000);
  b.PodstawaFP = b.PodstawaFGSP = b.PodstawaZUS = 2000;
  b.SkladkaEmerytalna = 195.2;
  b.SkladkaRentowa = 30;
  b.SklRentZP = 90;

  ZapiszKartyMaja({a, b});
  Przegladaj();
  // The disability line adds 135 and 90 to 225, and with the insured's 45 and 30 to 300. The
  // pension line takes 488 twice for 976. Accident is 3000 at 1.67%, or 50.10, and the bridging
  // pension 45. All six make 935.60, and with the gross of 5000 the cost is 5935.6.
  EXPECT_EQ(Skladki(),
            (std::vector<std::string>{
                " Składka zakładu na Fundusz Pracy podstawa     5000,00x2,45% =   122,50 zł",
                " Składka zakładu na Fundusz G.Sw.P             5000,00x0,10% =     5,00 zł",
                " Składka zakładu na ubezpieczenie rentowe             4,50% =   225,00 zł     "
                "Razem SklRentowa   =300zł",
                " Składka zakładu na ubezpieczenie emerytalne          9,76 % =   488,00 zł     "
                "Razem SklEmerytalna=976zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =    50,10 zł   "
                "-------------        --------------     -------------",
                " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =    45,00 zł",
                " Razem składki ubezpieczeniowe zakładu pracy                =   935,60 zł      "
                "Sprawdził          gł.księgowy         zatwierdził",
                " ",
                " ",
                " Razem koszty pracownicze firmy do ksiegi = 5935,6 zł.",
            }));

  frmPodgladWydruku.Unload();
  GrupaListy = "U";
  // Clearing Pole157 takes away the 45 of the bridging pension, so the total falls from 935.60 to
  // 890.60 while both fund lines stay as they were.
  a.Pole157 = platform::Variant();
  ZapiszKartyMaja({a, b});
  Przegladaj();
  const std::vector<std::string> skladki = Skladki();
  // A contract list's people pay into both funds as the set declares them.
  EXPECT_EQ(skladki[0],
            " Składka zakładu na Fundusz Pracy podstawa     5000,00x2,45% =   122,50 zł");
  EXPECT_EQ(skladki[1],
            " Składka zakładu na Fundusz G.Sw.P             5000,00x0,10% =     5,00 zł");
  EXPECT_EQ(skladki[5],
            " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł");
  // Only the start of the line is compared, up to the amount; the signature captions behind it
  // were checked in full above.
  EXPECT_EQ(skladki[6].rfind(
                " Razem składki ubezpieczeniowe zakładu pracy                =   890,60 zł", 0),
            0u);
}

// The accident contribution is charged, as the set declares it, only on a
// person insured for a social contribution: a health-only card's accident
// switch charges nothing.
TEST_F(PodgladListy, TheAccidentContributionFollowsWhoBearsItAsTheSetDeclares) {
  RekordKarty zdrowotna = KartaMaja("KOWALSKI", 3000);
  zdrowotna.PodstawaZUS = 3000;
  // With the three social switches off, the accident switch set on the next line is the only one
  // of the four left on, which is the combination under test.
  zdrowotna.FlagaEmerytalna = zdrowotna.FlagaRentowa = zdrowotna.FlagaChorobowa = 0;
  zdrowotna.FlagaWypadkowa = 1;
  RekordKarty pracownik = KartaMaja("NOWAK", 2000);
  pracownik.PodstawaZUS = 2000;
  pracownik.FlagaWypadkowa = 1;
  ZapiszKartyMaja({zdrowotna, pracownik});
  Przegladaj();
  // The fifth contribution line is the accident one. The charge is 2000 at 1.67%, or 33.40; had
  // the health-only card counted, 50.10 more would be in it.
  const std::string wypadkowa = Skladki()[4];
  EXPECT_TRUE(wypadkowa.starts_with(
      " Składka zakładu na ubezpieczenie wypadkowe           1,67% =    33,40 zł"))
      << wypadkowa;
}

// The contribution lines are no table: a base and a contribution wider than
// their places are shown whole, the rest of the line after them.
TEST_F(PodgladListy, ContributionsWiderThanTheirPlacesAreShownWhole) {
  RekordKarty a = KartaMaja("KOWALSKI", 3000);
  // The base takes 12 characters where 11 are kept, and 2450000,00 takes 10 where 9 are kept. The
  // second fund's 100000,00 just fits its 9 and so stands right after the equals sign.
  a.PodstawaZUS = a.PodstawaFP = a.PodstawaFGSP = 100000000;
  ZapiszKartyMaja({a});
  Przegladaj();
  const std::vector<std::string> skladki = Skladki();
  EXPECT_EQ(skladki[0],
            " Składka zakładu na Fundusz Pracy podstawa 100000000,00x2,45% =2450000,00 zł");
  EXPECT_EQ(skladki[1],
            " Składka zakładu na Fundusz G.Sw.P         100000000,00x0,10% =100000,00 zł");
}

TEST_F(PodgladListy, SummaryTotalsTheDaysTheWorkingTimeAndThePersons) {
  const struct {
    const char* przypadek;
    int osob;
    std::function<void(std::vector<RekordKarty>&)> karty;
    std::size_t wiersz;  // of the five summary lines
    std::string fragment;
  } przypadki[] = {
      {"working time 0.5 and 0.75", 2,
       [](std::vector<RekordKarty>& k) {
         // The working time is held as a numerator and a denominator: 1 of 2 and 3 of 4 give 0.5
         // and 0.75, together 1.25.
         k[0].Etat = "  1  2";
         k[1].Etat = "  3  4";
       },
       4, "| 1.25 |        |"},
      {"a denominator of 0 or blanks adds nothing", 2,
       [](std::vector<RekordKarty>& k) {
         // Neither text gives a usable fraction, one for its zero and one for its missing
         // denominator. Both persons are left out of the working time, and the total is 0.
         k[0].Etat = "  1  0";
         k[1].Etat = "  1   ";
       },
       4, "| 0    |        |"},
      {"12 persons", 12, [](std::vector<RekordKarty>&) {}, 4, "|          Ilosc osób =  12    |"},
      {"120 persons shown whole", 120, [](std::vector<RekordKarty>&) {}, 4,
       "|          Ilosc osób =  120   |"},
      {"a day total of 120 keeps its hundreds", 120,
       [](std::vector<RekordKarty>& k) {
         // One sick day for each of 120 persons gives a total of three digits, more than a single
         // card's two-digit day cells show.
         for (RekordKarty& karta : k) {
           karta.Liczbadni2 = 1;
           karta.KodPrzerwy2 = "313";
         }
       },
       0, "|   120|"},
      {"sick days of code 331", 2,
       [](std::vector<RekordKarty>& k) {
         // The days of code 331 are collected across persons and across periods: 4 from the second
         // period of one and 3 from the third period of the other make 07.
         k[0].Liczbadni2 = 4;
         k[0].KodPrzerwy2 = "331";
         k[1].Liczbadni3 = 3.0;
         k[1].KodPrzerwy3 = "331";
       },
       1, "|    07|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    // The cases index the cards directly, so a case that touches the second card must ask for at
    // least two persons.
    std::vector<RekordKarty> karty = Pracownicy(p.osob);
    p.karty(karty);
    ZapiszKartyMaja(karty);
    Przegladaj();

    const std::vector<std::string> podsumowanie = Podsumowanie();
    EXPECT_NE(podsumowanie[p.wiersz].find(p.fragment), std::string::npos) << podsumowanie[p.wiersz];
    for (const std::string& wiersz : podsumowanie)
      EXPECT_EQ(platform::Len(wiersz), 130u) << wiersz;
    frmPodgladWydruku.Unload();
  }
}

TEST_F(PodgladListy, EmptyCardFileShowsDashesAndNoPersons) {
  ZapiszKartyMaja({});
  Przegladaj();

  // Without employees the heavy line that opens the summary is the first line of the body. The
  // empty totals appear as dashes, while the working time and the number of persons are written as
  // 0.
  EXPECT_EQ(Tresc().at(0), kLiniaPodgladu);
  EXPECT_EQ(Podsumowanie(),
            (std::vector<std::string>{
                "|      |      - |       - |      - |     - |       - |      - |      - |     - "
                "|      - |       - |        - | Podsumowanie      |",
                "|      |      - |       - |      - |     - |       - |      - |      - |     - "
                "|      - |       - |        - | listy płac        |",
                "|      |      - |       - |      - |     - |       - |      - |      - |     - "
                "|      - |       - |        - |                   |",
                "|      |      - |       - |      - |     - |       - |      - |      - |     - "
                "|      - |       - |        - |                   |",
                "| 0    |        |       - |      - |     - |       - |      - |      - |     - "
                "|      - |       - |          Ilosc osób =  0     |",
            }));
}

// A preview writes the month's sums file too, so that a list only previewed
// counts in the set summary; it differs from the printout's only in the
// benefits' tax and cash.
TEST_F(PodgladListy, SumsFileEqualsThePrintoutsButForTheBenefitsTaxAndCash) {
  // The first card has a benefit and the second only a benefit tax and cash without one. The
  // preview takes both amounts from the cards as they stand, so the two ways of totalling come
  // apart.
  RekordKarty chory = KartaMaja("KOWALSKI", 3000);
  chory.ChoroboweZUS = 500;
  chory.ZasilkiDoWyplaty = 460;
  chory.PodatekOdZasilkow = 40;
  chory.ZastosStaPOD = 0.18;
  chory.UrlopDni = 2;
  chory.UrlopStawka = 90.5;
  chory.Etat = "  1  2";
  chory.DoWyplaty = 2500;
  RekordKarty zdrowy = KartaMaja("NOWAK", 2000);
  zdrowy.ZasilkiDoWyplaty = 15;
  zdrowy.PodatekOdZasilkow = 2;
  ZapiszKartyMaja({chory, zdrowy});
  // The answer has to be queued before the call, since printing asks a question first.
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());
  // The printout's sums are read before the preview runs, because the preview writes the same
  // month's file again.
  const std::vector<std::string> wydruk = LinieSum("0805");
  ASSERT_EQ(wydruk.size(), 66u);
  Przegladaj();
  const std::vector<std::string> podglad = LinieSum("0805");

  ASSERT_EQ(podglad.size(), wydruk.size());
  for (std::size_t i = 0; i < podglad.size(); ++i) {
    // Indexes 48 and 65 are the 49th and 66th values: the benefits' tax, 40 and 2, and their cash,
    // 460 and 15. They are checked apart below.
    if (i != 48 && i != 65) {
      EXPECT_EQ(podglad[i], wydruk[i]) << "value " << i + 1;
    }
  }
  EXPECT_EQ(podglad[48], "42");
  EXPECT_EQ(podglad[65], "475");
}

TEST_F(PodgladListy, BenefitsTableClosesTheListWithoutMargin) {
  RekordKarty bezZasilku = KartaMaja("KOWALSKI", 3000);
  RekordKarty chory = KartaMaja("NOWAK", 1000);
  chory.DniZasilkuZUS = 10;
  chory.ChoroboweZUS = 500;
  chory.ZasilkiDoWyplaty = 500;
  chory.NumerKontaROR = "12 1020 3000";
  // The first round has no benefit on any card, so the cost line must be the last one and no
  // benefits table may follow it.
  ZapiszKartyMaja({bezZasilku});
  Przegladaj();
  EXPECT_EQ(Tresc().back(), " Razem koszty pracownicze firmy do ksiegi = 3000 zł.");
  frmPodgladWydruku.Unload();

  ZapiszKartyMaja({bezZasilku, chory});
  Przegladaj();
  const std::vector<std::string> tresc = Tresc();
  const std::size_t tytul = LiniaOd(tresc, "    Zasiłki chorobowe ZUS dla ");
  ASSERT_LT(tytul + 12, tresc.size());
  EXPECT_EQ(tresc[tytul - 1], "   ");
  // Two blanks stand before the last word: one separates the list's name, the other is the leading
  // blank of TytulWydruku.
  EXPECT_EQ(tresc[tytul], "    Zasiłki chorobowe ZUS dla Administracja  płac ");
  const std::string podwojna = tresc[tytul + 1];
  EXPECT_NE(tresc[tytul + 4].find("|Ulga Podatko|"), std::string::npos);
  EXPECT_EQ(tresc[tytul + 5], podwojna);
  // The person without a benefit is left out of this table, yet NOWAK keeps number 2, the place in
  // the card file, and is not counted again from 1.
  EXPECT_EQ(tresc[tytul + 6].substr(0, 8), "|2   | N");
  EXPECT_EQ(tresc[tytul + 7].substr(tresc[tytul + 7].size() - 31),
            " |12 1020 3000                |");
  EXPECT_EQ(
      tresc[tytul + 10].rfind(
          "|    |    R A Z E M         |     10,00|       - |       - |       - |      500,00|", 0),
      0u);
  // The double line under the title sets the width, and every later line of the list is held to
  // it, which also shows that nothing follows the table.
  for (std::size_t i = tytul + 1; i < tresc.size(); ++i)
    EXPECT_EQ(platform::Len(tresc[i]), platform::Len(podwojna)) << tresc[i];
  EXPECT_EQ(tresc.back(), podwojna);
}

}  // namespace
}  // namespace trelvin
