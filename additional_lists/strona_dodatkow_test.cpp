// The additional-payments computation: the yearly ceiling and the tax threshold
// at and around their boundaries, the exclusions, the kinds chosen or not, the
// decimal comma, the bank account, and the page without an employee.
#include "additional_lists/strona_dodatkow.h"

#include <gtest/gtest.h>

#include "additional_lists/zakladki_fixture.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace trelvin {
namespace {

// Works the additional-payments page as a user would: a list is prepared and opened, amounts are
// typed, a kind is chosen and the compute button clicked, and then the page's labels and the line
// stored in the month's list are checked. The line stores what is withheld on all its kinds
// together while the labels show the chosen kind, so a test that types one amount can expect the
// same figures from both. Where a refusal is expected, the dialog's answer is queued before the
// click, and the list file is then checked to be unchanged.
constexpr const char* kInfoPonadPulapem =
    "Suma poprzednich wypłat + bieżąca wypłata z listy + akt. dodatek przekracza graniczną kwotę "
    "postawy składek EM i RENT, składki te =0 ";
// The text ends where the computation appends the reduced base, so an expected message is this
// prefix followed by the number.
constexpr const char* kInfoCzescPulapu =
    "Suma poprzednich wypłat + bieżąca wypłata z listy + akt. dodatek przekracza graniczną kwotę "
    "postawy składek EM i RENT, składki te wyliczono od podstawy ";

class StronaDodatkowTest : public ZakladkiTest {
 protected:
  StronaDodatkow& Strona() { return Strony().dodatki; }
  // Kowalski's line is the second in the file although he is entry 0 of the window's choice. The
  // record is a copy, so it must be fetched again after another click; at() throws if the line is
  // missing.
  RekordListyDodatkowej LiniaKowalskiego() { return Linie(RodzajListyDodatkowej::kDodatki).at(1); }
};

// Each kind's option stands before the kind's own caption and shows no text of
// its own.
TEST_F(StronaDodatkowTest, TheKindsOptionsShowNoCaptionOfTheirOwn) {
  Otworz();
  StronaDodatkow& s = Strona();
  for (platform::OptionButton* opcja :
       {&s.optD1, &s.OptD2, &s.OptD3, &s.OptD4, &s.OptD5, &s.OptD6, &s.OptD7})
    EXPECT_EQ(opcja->Caption(), "") << opcja->Name();
}

// Rows are filled by position, so a field added or moved here shifts the values of every row
// below.
struct PrzypadekDodatku {
  const char* opis;
  const char* bruttoOd01;
  double placa;
  double kwota;
  // The yearly ceiling; 0 stands for a year that has none, and contributions are then charged on
  // the whole amount with no message.
  double pulap;
  // Expected results in złoty, except the rate, which is a fraction as the line stores it; the
  // label shows it times 100.
  double emerytalna, rentowa, chorobowa, zdrowotna, zdri, podatek, netto, stawka;
  const char* info;
};

// The threshold of 85 528 is measured on the year's income, the year's pay with
// the month's less 13,71 % of contributions (no costs): 99 000 leaves
// 85 427,10, room 100,90 of the base 431: 18,16 + 330,10 x 32 % = 123,79, less
// the health part 33,44: 90; 99 117 leaves 85 528,06, past it; 98 967 leaves
// 85 398,62, the base 129 reaching 85 527,62.
TEST_F(StronaDodatkowTest, CeilingAndThresholdDecideContributionsAndTax) {
  // The rows keep a bare pointer to this text, so the string has to be a named variable that
  // outlives the loop.
  const std::string wCzesci = std::string(kInfoCzescPulapu) + "50";
  // With 600 earlier and 300 this month, 50 is left under 950: 50 x 9,76 % = 4,88 and 50 x 1,5 % =
  // 0,75, while the sickness part stays on the full 150 at 3,68. With 650 nothing is left and both
  // fall to 0. With 500 the payment ends exactly on 950, which still counts as under the ceiling,
  // so no message appears.
  const PrzypadekDodatku przypadki[] = {
      {"room of 50 under the ceiling", "600", 300, 150, 950,  //
       4.88, .75, 3.68, 10.90, 1.76, 14, 114.03, .18, wCzesci.c_str()},
      {"above the ceiling", "1000", 300, 150, 950,  //
       0, 0, 3.68, 11.34, 1.83, 15, 118.15, .18, kInfoPonadPulapem},
      {"exactly at the ceiling", "650", 300, 150, 950,  //
       0, 0, 3.68, 11.34, 1.83, 15, 118.15, .18, kInfoPonadPulapem},
      {"reaching the ceiling exactly", "500", 300, 150, 950,  //
       14.64, 2.25, 3.68, 10.03, 1.62, 13, 104.78, .18, ""},
      {"a year without a ceiling", "600", 300, 150, 0,  //
       14.64, 2.25, 3.68, 10.03, 1.62, 13, 104.78, .18, ""},
      {"crossing the threshold", "98700", 300, 500, 200000,  //
       48.80, 7.50, 12.25, 33.44, 5.39, 90, 302.62, .32, ""},
      {"at the threshold", "99117", 0, 100, 200000,  //
       9.76, 1.50, 2.45, 6.69, 1.08, 21, 57.52, .32, ""},
      {"just reaching the threshold", "98967", 0, 150, 200000,  //
       14.64, 2.25, 3.68, 10.03, 1.62, 13, 104.78, .18, ""},
  };
  for (const PrzypadekDodatku& p : przypadki) {
    OtworzDodatki(p.placa, p.pulap);
    Strona().txtBrOD01.SetText(p.bruttoOd01);
    // The other amount boxes are left alone, so the line's total and the chosen kind's figures
    // coincide in the checks below.
    Strona().txtDodatek1.SetText(platform::NumberText(p.kwota));
    Strona().optD1.SetValue(true);

    Strona().cmdWyliczD.Click();

    const RekordListyDodatkowej r = LiniaKowalskiego();
    EXPECT_DOUBLE_EQ(r.Brutto.Number(), p.kwota) << p.opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), p.zdrowotna) << p.opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZDRI.Number(), p.zdri) << p.opis;
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), p.podatek) << p.opis;
    EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), p.netto) << p.opis;
    EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka) << p.opis;
    EXPECT_EQ(Strona().LbStawkaPodatkuD.Caption(), platform::CStr(p.stawka * 100)) << p.opis;
    // The three digits stand for tax, contributions and health, in that order, with 1 for an
    // excluded part; no exclusion is ticked here.
    EXPECT_EQ(r.Godziny1.Text(), "000") << p.opis;
    EXPECT_EQ(Strona().LbSKLadkaEmerytalnaD.Caption(), platform::CStr(p.emerytalna)) << p.opis;
    EXPECT_EQ(Strona().LbSkladkaRENTOWAD.Caption(), platform::CStr(p.rentowa)) << p.opis;
    EXPECT_EQ(Strona().LbSkladkaChorobowaD.Caption(), platform::CStr(p.chorobowa)) << p.opis;
    EXPECT_EQ(Strona().LbPodatekD.Caption(), platform::CStr(p.podatek)) << p.opis;
    EXPECT_EQ(Strona().LbNettoD.Caption(), platform::CStr(p.netto)) << p.opis;
    // Without payment to the account the whole net is paid out, so both labels show the same
    // number.
    EXPECT_EQ(Strona().lbDoWyplatyD.Caption(), platform::CStr(p.netto)) << p.opis;
    EXPECT_EQ(Strona().lbInfo.Caption(), p.info) << p.opis;
    // The next row opens the window again with its own pay and ceiling, so this one must be closed
    // first.
    frmlista.Unload();
  }
}

TEST_F(StronaDodatkowTest, TheWorkedCaseStoresItsLineAndShowsItsRates) {
  OtworzDodatki(300, 950);
  Strona().txtBrOD01.SetText("600");
  Strona().txtDodatek1.SetText("150");
  Strona().txtNrKontaRoRd.SetText("PL61 1090 1014 0000 0712 1981 2874");
  Strona().optD1.SetValue(true);
  Strona().cmdWyliczD.Click();

  const RekordListyDodatkowej r = LiniaKowalskiego();
  EXPECT_DOUBLE_EQ(r.BruttoOd01.Number(), 600);
  EXPECT_EQ(r.Pole32.Text(), DataListy);
  // The account is stored as its 26 digits alone; the country prefix and the spaces typed in the
  // box are dropped.
  EXPECT_EQ(r.NumerKontaROR.Text(), "61109010140000071219812874");
  // The contributions are 4,88 + 0,75 + 3,68 = 9,31, and 150 - 9,31 = 140,69. The tax base is the
  // same sum rounded to whole złoty, 141.
  EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 140.69);
  EXPECT_DOUBLE_EQ(r.Kwota1.Number(), 150);
  EXPECT_EQ(Strona().LbPodstawaD.Caption(), "141");
  EXPECT_EQ(Strona().LBPodstawaZUSD.Caption(), "150");
  EXPECT_EQ(Strona().LbRazemSkladkiD.Caption(), "9,31");
  // 141 x 18 %, before the health part is taken off: 25,38 - 10,90 = 14,48, which gives the tax of
  // 14.
  EXPECT_EQ(Strona().LbpodatekBruttoD.Caption(), "25,38");
  EXPECT_EQ(Strona().LbStawkaPodatkuD.Caption(), "18");
  // 9,31 + 10,90 + 1,76 + 14 = 35,97, leaving 114,03 of the 150.
  EXPECT_EQ(Strona().LbRazemPotraceniaD.Caption(), "35,97");
  // The full rate is shown although just 50 of the 150 was charged; the label drops to 0 when no
  // room at all is left under the ceiling.
  EXPECT_EQ(Strona().LbstEmerD.Caption(), "9,76");
  EXPECT_EQ(Strona().lbstNFZD.Caption(), "9");
  EXPECT_EQ(Linie(RodzajListyDodatkowej::kDodatki).at(0).Brutto.Text(),
            LiniaOsoby(RodzajListyDodatkowej::kDodatki, nowak).Brutto.Text())
      << "the other employee's line stays";

  // Chosen again, the stored line shows its rate in per cent as computed.
  Wybierz(1);
  // Moving to the other employee and back makes the page load the stored line instead of keeping
  // the labels of the computation.
  Wybierz(0);
  EXPECT_EQ(Strona().LbStawkaPodatkuD.Caption(), "18");
}

TEST_F(StronaDodatkowTest, TheExclusionsSpareTheirPartsAndMarkOnlyTheChosenKind) {
  // The ceiling is set far above the year's pay so that it plays no part in the exclusions.
  OtworzDodatki(300, 100000);
  Strona().txtBrOD01.SetText("600");
  Strona().txtWiejski.SetText("200");
  Strona().OptD4.SetValue(true);
  Strona().ChkPodatekD.SetValue(1);
  Strona().ChkSkladkiZUSD.SetValue(1);
  Strona().ChkNFZD.SetValue(1);
  Strona().cmdWyliczD.Click();

  RekordListyDodatkowej r = LiniaKowalskiego();
  EXPECT_EQ(r.Godziny4.Text(), "111");
  // The computation writes a code for the chosen kind alone, so the other kinds keep theirs.
  for (const platform::Variant* kod :
       {&r.Godziny1, &r.Godziny2, &r.Godziny3, &r.Godziny5, &r.Godziny6, &r.Godziny7})
    EXPECT_EQ(kod->Text(), "000");
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 200);
  EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
  // The gross tax is set to 0 explicitly when tax is excluded, so the label does not show a tax
  // that is not withheld.
  EXPECT_EQ(Strona().LbpodatekBruttoD.Caption(), "0");
  EXPECT_EQ(Strona().LBPodstawaZUSD.Caption(), "0");

  // Contributions stay excluded, so the code becomes 010 and the whole 200 is the base for both
  // health and tax.
  Strona().ChkPodatekD.SetValue(0);
  Strona().ChkNFZD.SetValue(0);
  Strona().cmdWyliczD.Click();
  r = LiniaKowalskiego();
  EXPECT_EQ(r.Godziny4.Text(), "010");
  EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 200);
  EXPECT_EQ(Strona().LbPodstawaD.Caption(), "200");
  EXPECT_EQ(Strona().LbRazemSkladkiD.Caption(), "0");
  EXPECT_EQ(Strona().LBPodstawaZUSD.Caption(), "0");
}

// Amounts typed with no kind chosen are refused naming the first box that holds
// one, and the list stays as it was: stored uncharged, they would be charged by
// the list's printout, the set and the summary but not by PIT-4. With every
// amount 0 the line is stored, nothing being charged anywhere.
TEST_F(StronaDodatkowTest, AnAmountWithoutAKindIsRefusedNamingItsBox) {
  OtworzDodatki(300, 950);
  const std::string przed = folder.ReadFile("ORVETA\\Dodatki\\BiuroDod0903.dta");
  // Two boxes hold amounts, and the message must name the earlier one.
  Strona().txtDodatek2.SetText("100,50");
  Strona().txtEkwiwalent.SetText("70");
  Strona().txtBrOD01.SetText("12,56");
  dialogi.Answer(answer::kOk);
  Strona().cmdWyliczD.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Nie wybrano rodzaju dodatku dla kwoty w polu Dodatkowe 2. Zaznacz przycisk przy tej "
            "kwocie w ramce „Wybierz”, a dopiero potem Wylicz !");
  EXPECT_EQ(dialogi.Shown()[0].title, "Błąd");
  EXPECT_EQ(folder.ReadFile("ORVETA\\Dodatki\\BiuroDod0903.dta"), przed);

  Strona().txtDodatek2.SetText("0");
  Strona().txtEkwiwalent.SetText("");
  Strona().cmdWyliczD.Click();
  const RekordListyDodatkowej r = LiniaKowalskiego();
  // Still one dialog in total: a box with 0 and an empty box both count as no amount, so the
  // second click goes through.
  EXPECT_EQ(dialogi.Shown().size(), 1u);
  // The refused click left the typed text alone; the successful one writes the stored number back,
  // with a point for the comma.
  EXPECT_EQ(Strona().txtBrOD01.Text(), "12.56");
  EXPECT_DOUBLE_EQ(r.BruttoOd01.Number(), 12.56);
  EXPECT_DOUBLE_EQ(r.Brutto.Number(), 0);
  EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 0);
  EXPECT_EQ(Strona().LbNettoD.Caption(), "0");
}

TEST_F(StronaDodatkowTest, PaidToTheAccountTheNetMovesToItem12) {
  OtworzDodatki(300, 950, [](RekordListyDodatkowej& l) {
    l.NaKontoROR = "1";
    // A leftover amount, there to show that the computation replaces it with the new net instead
    // of adding to it.
    l.KwotaROR = 5.0;
  });
  Strona().txtBrOD01.SetText("600");
  Strona().txtDodatek1.SetText("150");
  Strona().optD1.SetValue(true);
  Strona().cmdWyliczD.Click();

  const RekordListyDodatkowej r = LiniaKowalskiego();
  EXPECT_DOUBLE_EQ(r.KwotaROR.Number(), 114.03);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 0);
  EXPECT_EQ(Strona().LbRORD.Caption(), "114,03");
  EXPECT_EQ(Strona().lbDoWyplatyD.Caption(), "0");
}

TEST_F(StronaDodatkowTest, AnEmployeeWithoutALineGetsOneComputedAtOnce) {
  ZapiszLinie(RodzajListyDodatkowej::kDodatki,
              {LiniaOsoby(RodzajListyDodatkowej::kDodatki, nowak)});
  Otworz();
  ZmienStawki([](RekordStawek& r) {
    r.KwotaGRE = 950;
    r.ProgI = "85528";
    r.Stawka1 = "18";
  });
  Zakladka(2);
  Wybierz(0);
  Strona().txtBrOD01.SetText("0");
  Strona().txtDodatek1.SetText("100");
  Strona().optD1.SetValue(true);
  Strona().cmdWyliczD.Click();

  const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kDodatki);
  // The new line goes after the existing one, and the same click that adds it also computes it.
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[1].Pesel.Text(), kowalski.Pesel);
  EXPECT_DOUBLE_EQ(linie[1].Brutto.Number(), 100);
  EXPECT_EQ(linie[1].Godziny1.Text(), "000");
}

TEST_F(StronaDodatkowTest, TheFirstOptionClearsTheTaxBaseAndNoEmployeeStopsTheComputation) {
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, {});
  Otworz();
  Zakladka(2);
  // A caption put there by hand, so that the option's click has something to clear.
  Strona().LbPodstawaD.SetCaption("141");
  Strona().optD1.SetValue(true);
  EXPECT_EQ(Strona().LbPodstawaD.Caption(), "");
  dialogi.Answer(answer::kOk);
  // A kind is chosen but nobody is selected, so the missing name alone stops the click, before any
  // box is checked.
  Strona().cmdWyliczD.Click();
  EXPECT_EQ(dialogi.Prompts(),
            std::vector<std::string>{
                "No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !"});
  EXPECT_EQ(folder.ReadFile("ORVETA\\Dodatki\\BiuroDod0903.dta"), "");
}

// An account typed on the page is 26 digits or nothing is computed: the list
// file stays byte for byte and the message names the box.
TEST_F(StronaDodatkowTest, AnAccountNotOf26DigitsIsRefusedAndNothingWritten) {
  OtworzDodatki(300, 950);
  const std::string przed = folder.ReadFile("ORVETA\\Dodatki\\BiuroDod0903.dta");
  // Too few digits, one digit short, and a text ending in a letter.
  for (const char* konto :
       {"33 3333", "6110901014000007121981287", "61109010140000071219812874x"}) {
    SCOPED_TRACE(konto);
    Strona().txtDodatek1.SetText("150");
    Strona().txtNrKontaRoRd.SetText(konto);
    Strona().optD1.SetValue(true);
    dialogi.Answer(answer::kOk);
    Strona().cmdWyliczD.Click();
    ASSERT_FALSE(dialogi.Prompts().empty());
    // Matches the start of the message only, since what follows the bracket is not fixed here.
    EXPECT_EQ(dialogi.Prompts().back().rfind("Błędny numer konta w polu Nr.Konta (", 0), 0u)
        << dialogi.Prompts().back();
    EXPECT_EQ(folder.ReadFile("ORVETA\\Dodatki\\BiuroDod0903.dta"), przed);
  }
}

}  // namespace
}  // namespace trelvin
