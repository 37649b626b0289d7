// The PIT-4 window's totals and its month file: the typed forms the totals read,
// the computed forms they show, the file compared whole, the round trip through
// it, the month it belongs to and a save that fails.
#include "income_tax/frm_pit4.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/pit4_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "records/rekord_pit4.h"
#include "testkit/full_disk.h"
#include "testkit/printer_capture.h"
#include "testkit/wpisane_liczby.h"

namespace trelvin {
namespace {

// The tests drive the window as a user does: they set box texts, click buttons, then compare box
// texts, messages and the bytes of the month file. An answer for a message box is queued before
// the click that brings it up.
class FrmPit4Test : public Pit4Test {
 protected:
  // What the message of a count box adds to its label.
  inline static const std::string kCalkowita = " (wpisz liczbę całkowitą od 0 do 999 999)";

  // Fetched anew at each use because several tests destroy the instance midway; a reference kept
  // across Destroy() would no longer be to the window on show.
  static FrmPit4& Okno() { return *frmPit4; }

  // Types a month: counts "3,0" and 2, a decimal comma, box 52. above box 51.,
  // the typed boxes with an empty one, and a quote in the explanation.
  static void WpiszMiesiac() {
    // The figures to expect from this month: 3 + 2 = 5 taxpayers, 150 + 5 = 155 of advances, and
    // box 51. at 155 + 10 = 165 with the 10 of box 50. The 200 in box 52. is more than 165, so box
    // 53. comes to 0, not -35. The amounts in boxes 45. to 49. enter none of these. Changing a
    // value here changes the literals of several tests.
    FrmPit4& o = Okno();
    o.TxtIlosc1.SetText("3,0");
    o.txtIlosc2.SetText("2");
    o.txtSumaWyplat1.SetText("1234,5");
    o.txtPobrane1.SetText("100,25");
    o.txtOdliczone1.SetText("80");
    o.txtZaliczka1.SetText("150");
    o.txtZaliczka2.SetText("5");
    o.TxtKwotaZaliczek.SetText("");
    o.txtKwotadoPobrania.SetText("12,50");
    o.txtKwotaDodatkowo.SetText("3");
    o.txtZaliczenieNadplaty.SetText("7");
    o.txtZwrotGotowki.SetText("");
    o.txtKwotaNaPfron.SetText("1,5");
    o.txtKwotaZaliczeK13.SetText("10");
    o.txtKwotaPotracenia.SetText("200");
    o.txtWyjasnienia.SetText("Korekta \"Bis\"");
  }

  // Every box of the window with its text.
  static std::vector<std::string> WszystkiePola() {
    // Takes typed and computed boxes alike, in the order of Controls(), so two snapshots can be
    // compared as whole vectors. The name stands in each entry so that a mismatch shows which box
    // changed.
    std::vector<std::string> teksty;
    for (platform::Control* c : Okno().Controls()) {
      if (auto* pole = dynamic_cast<platform::TextBox*>(c))
        teksty.push_back(pole->Name() + "=" + pole->Text());
    }
    return teksty;
  }

  // The window's box of that name, its letters' case aside.
  static platform::TextBox& PoleOkna(const std::string& nazwa) {
    // Case is ignored because the members are not spelled alike: TxtIlosc1 beside txtIlosc2,
    // txtSumaWyplat1 beside txtSumawyplat2. Callers can then build a name from a column and a row
    // number. A name that fits no box throws, so a misspelling fails the test instead of skipping
    // the box.
    for (platform::Control* c : Okno().Controls()) {
      auto* pole = dynamic_cast<platform::TextBox*>(c);
      if (pole != nullptr && platform::LCase(pole->Name()) == platform::LCase(nazwa))
        return *pole;
    }
    throw std::logic_error("no box " + nazwa);
  }

  // The name carries year and month, 0903 for the list date 15-03-2009. The content is returned
  // raw, so comparisons cover quotes and line ends too.
  std::string PlikMarca() const { return folder.ReadFile("ORVETA\\Pit4\\ORVETA0903.dta"); }
};

// One case of typing and the texts it must give. The order of razem must match the vector built
// from the boxes in the loop below.
struct PrzypadekSum {
  const char* nazwa;
  std::function<void(FrmPit4&)> wpisz;
  std::vector<std::string> razem;  // counts, gross, collected, deducted, advances, 51., 53.
};

// The computed boxes use a point, a leading space in place of a plus sign, and no zero before the
// point: 0,5 typed shows as " .5", while -5 has no space. Typed text uses the decimal comma.
TEST_F(FrmPit4Test, TheTotalsReadTypedFormsAndShowThePlainNumberForm) {
  const std::vector<PrzypadekSum> przypadki = {
      {"decimal comma, count with a comma, 52. above 51.",
       [](FrmPit4& o) {
         // Gross is 1234,5 + 100 = 1334.5 and the count "3,0" is taken as the whole number 3,
         // giving 5 with the 2 of row 8. Box 52. holds 100 against 90 in box 51., so box 53. stops
         // at 0.
         o.txtSumaWyplat1.SetText("1234,5");
         o.txtSumawyplat2.SetText("100");
         o.TxtIlosc1.SetText("3,0");
         o.txtIlosc8.SetText("2");
         o.txtZaliczka1.SetText("90");
         o.txtKwotaPotracenia.SetText("100");
       },
       {" 5", " 1334.5", " 0", " 0", " 90", " 90", " 0"}},
      {"a count of 12, a negative advance, half a złoty",
       [](FrmPit4& o) {
         o.TxtIlosc1.SetText("12");
         o.txtZaliczka3.SetText("-5");
         o.txtPobrane4.SetText("0,5");
         // In binary floating point 0.1 + 0.2 is slightly above 0.3, yet the total must read " .3"
         // with no trailing digits.
         o.txtOdliczone5.SetText("0,1");
         o.txtOdliczone6.SetText("0,2");
         o.txtKwotaZaliczeK13.SetText("20");
         // Text that is no number counts as 0 in the totals, without a message: box 51. is -5 + 20
         // = 15 and box 53. stays 15. Only the save refuses such text.
         o.txtKwotaPotracenia.SetText("abc");
       },
       {" 12", " 0", " .5", " .3", "-5", " 15", " 15"}},
      {"everything empty", [](FrmPit4&) {}, {" 0", " 0", " 0", " 0", " 0", " 0", " 0"}},
  };
  for (const PrzypadekSum& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Each case starts from a new window, since a figure left by the case before would be added
    // into the totals.
    frmPit4.Destroy();
    p.wpisz(Okno());
    Okno().cmdWylicz.Click();
    const FrmPit4& o = Okno();
    EXPECT_EQ((std::vector<std::string>{o.TxtRazemIloscPod.Text(), o.txtRazemSumaWyplat.Text(),
                                        o.txtRazemPobrana.Text(), o.txtRazemOdliczona.Text(),
                                        o.txtRazemZaliczka.Text(), o.txtKwotaPobranegoPod.Text(),
                                        o.txtKwotaDoWplaty.Text()}),
              p.razem);
  }
}

TEST_F(FrmPit4Test, OpeningShowsThePayerAndTheListDate) {
  EXPECT_EQ(Okno().Caption(), " PIT4 ORVETA Sp. z o.o.");
  EXPECT_EQ(Okno().txtDataPIT4.Text(), "15-03-2009");
  // Label30 is the save's status label. It is empty until a save succeeds, which the failed-save
  // test relies on.
  EXPECT_EQ(Okno().Label30.Caption(), "");
}

TEST_F(FrmPit4Test, TheSavedMonthHasItsSixtyFiveItemsInTheirOrder) {
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();

  // Five columns of eight rows and a total make the first 45 items; the taxpayers' total 5 returns
  // as item 50. Numbers are bare with a point, while boxes kept as typed text are quoted and keep
  // their comma, as "12,50". Quotes inside the explanation become two apostrophes, which keeps
  // them from ending the quoted item.
  std::vector<std::string> linie = {"3",         "2",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "5",         "1234.5",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "1234.5",
                                    "100.25",    "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "100.25",    "80",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "80",
                                    "150",       "5",
                                    "0",         "0",
                                    "0",         "0",
                                    "0",         "0",
                                    "155",       "",
                                    "\"12,50\"", "\"7\"",
                                    "\"\"",      "5",
                                    "\"3\"",     "\"\"",
                                    "\"1,5\"",   "165",
                                    "\"200\"",   "0",
                                    "10",        "\"Korekta ''Bis''\"",
                                    "",          "",
                                    "",          "",
                                    "",          "",
                                    ""};
  std::string oczekiwany;
  // Every item, the empty last ones included, ends with CR LF, and the comparison is of the whole
  // file.
  for (const std::string& linia : linie)
    oczekiwany += linia + "\r\n";
  EXPECT_EQ(PlikMarca(), oczekiwany);
  EXPECT_EQ(Okno().Label30.Caption(), "Zapisane ! ");
  EXPECT_EQ(Okno().txtKwotaDoWplaty.Text(), " 0");
}

TEST_F(FrmPit4Test, LoadingGivesBackEveryBoxAsSaved) {
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();
  frmPit4.Destroy();
  // The 99 stands for typing that the load must overwrite: row 5 was saved as 0. It also makes the
  // window ask about unsaved changes, hence the queued Nie.
  Okno().txtIlosc5.SetText("99");
  dialogi.Answer(platform::answer::kNo);
  Okno().CmdZeZbioru.Click();

  // Row and total boxes come back through numbers, so "3,0" returns as 3 and an empty row as 0,
  // with a decimal comma and no leading space. Boxes saved as text, such as 45., return exactly as
  // typed.
  EXPECT_EQ(Okno().TxtIlosc1.Text(), "3");
  EXPECT_EQ(Okno().txtIlosc5.Text(), "0");
  EXPECT_EQ(Okno().TxtRazemIloscPod.Text(), "5");
  EXPECT_EQ(Okno().txtSumaWyplat1.Text(), "1234,5");
  EXPECT_EQ(Okno().txtRazemPobrana.Text(), "100,25");
  EXPECT_EQ(Okno().txtRazemOdliczona.Text(), "80");
  EXPECT_EQ(Okno().txtZaliczka2.Text(), "5");
  EXPECT_EQ(Okno().txtRazemZaliczka.Text(), "155");
  EXPECT_EQ(Okno().TxtKwotaZaliczek.Text(), "");
  EXPECT_EQ(Okno().txtKwotadoPobrania.Text(), "12,50");
  EXPECT_EQ(Okno().txtKwotaDodatkowo.Text(), "3");
  EXPECT_EQ(Okno().txtKwotaNaPfron.Text(), "1,5");
  EXPECT_EQ(Okno().txtKwotaZaliczeK13.Text(), "10");
  EXPECT_EQ(Okno().txtKwotaPobranegoPod.Text(), "165");
  EXPECT_EQ(Okno().txtKwotaPotracenia.Text(), "200");
  EXPECT_EQ(Okno().txtKwotaDoWplaty.Text(), "0");
  // The change of quotes to apostrophes is one-way: loading does not restore the double quotes.
  EXPECT_EQ(Okno().txtWyjasnienia.Text(), "Korekta ''Bis''");
  EXPECT_EQ(Okno().Label30.Caption(), "");
}

TEST_F(FrmPit4Test, TheMonthIsThatOfTheListDateAndOtherMonthsAreUntouched) {
  folder.WriteFile("ORVETA\\Pit4\\ORVETA0912.dta", "grudzień");
  // The window must take its month from the list date it was opened at, not from this global. The
  // December file serves as a marker that neither the save nor the load may touch.
  OkresListy = "0912";  // as the PIT-4R gathering leaves it
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();

  EXPECT_TRUE(platform::FileExists(SciezkaPlikuPit4("0903")));
  EXPECT_EQ(folder.ReadFile("ORVETA\\Pit4\\ORVETA0912.dta"), "grudzień");
  // Emptied so that the text seen at the end can only have come from March's file; a load aimed at
  // December would leave the box empty.
  Okno().txtWyjasnienia.SetText("");
  OkresListy = "0912";
  dialogi.Answer(platform::answer::kNo);
  Okno().CmdZeZbioru.Click();
  EXPECT_EQ(Okno().txtWyjasnienia.Text(), "Korekta ''Bis''");
}

// The typing is offered first (Nie drops it); the failed load then says
// nothing.
TEST_F(FrmPit4Test, LoadingAMissingOrDamagedMonthChangesNoBox) {
  WpiszMiesiac();
  const std::vector<std::string> przed = WszystkiePola();
  dialogi.Answer(platform::answer::kNo);
  Okno().CmdZeZbioru.Click();
  EXPECT_EQ(WszystkiePola(), przed);

  // Three lines are far short of a full month, so reading fails partway. No answer is queued this
  // time: after Nie the typing no longer counts as unsaved.
  folder.WriteFile("ORVETA\\Pit4\\ORVETA0903.dta", "1\r\n2\r\n3\r\n");
  Okno().CmdZeZbioru.Click();
  EXPECT_EQ(WszystkiePola(), przed);
  // The full list of messages is compared, so it also shows that neither failed load reported
  // anything.
  EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{"Okno „" + Okno().Caption() +
                                                        "” ma niezapisane zmiany. Zapisać je?"});
}

TEST_F(FrmPit4Test, ANumberNotTypedWholeOrTooLargeIsRefusedAndTheMonthKept) {
  struct Pole {
    platform::TextBox FrmPit4::*pole;
    std::string etykieta;
  };
  // The labels are compared letter for letter, runs of spaces included, so do not tidy them. Only
  // the count box has the whole-number hint added.
  const Pole pola[] = {
      {&FrmPit4::txtIlosc2, "2.Dniówki obrachunko., Li.Pod" + kCalkowita},
      {&FrmPit4::txtSumaWyplat1, "1.Wynagrodzenia, Suma Brutto"},
      {&FrmPit4::txtOdliczone5, "5.Zasiłki  z ubezp.społ., Odliczona"},
      {&FrmPit4::txtZaliczka8, "8.Inne przychody, Zaliczka"},
      {&FrmPit4::txtKwotaZaliczeK13, "Kwota zaliczek z art.13          50."},
      {&FrmPit4::txtKwotaPotracenia, "Kwota potracenia zart.28     52."},
  };
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();
  const std::string przed = PlikMarca();
  for (const Pole& p : pola) {
    const std::string stary = (Okno().*p.pole).Text();
    // Each text fails differently: a point as thousands separator, a number broken by letters, no
    // number, an exponent, and an amount too large though its spaces are allowed. Read by its
    // beginning alone, "12zł50" would be saved as 12.
    for (const char* tekst : {"1.200,50", "12zł50", "abc", "1e308", "10 000 000 000 000"}) {
      SCOPED_TRACE(p.etykieta + " " + tekst);
      (Okno().*p.pole).SetText(tekst);
      dialogi.Answer(platform::answer::kOk);
      Okno().cmdZapiszPit4.Click();
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + p.etykieta);
      EXPECT_EQ(PlikMarca(), przed);
    }
    (Okno().*p.pole).SetText(stary);
  }
  // The accepted counterpart: spaces between thousands are fine, so 1234,5 + 1 200,50 = 2435 and 3
  // + 5 = 8, with no further message.
  const std::size_t pokazane = dialogi.Shown().size();
  Okno().txtSumawyplat2.SetText("1 200,50");
  Okno().txtIlosc2.SetText("5");
  Okno().cmdZapiszPit4.Click();
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(Okno().txtRazemSumaWyplat.Text(), " 2435");
  EXPECT_EQ(Okno().TxtRazemIloscPod.Text(), " 8");
  EXPECT_NE(PlikMarca(), przed);
}

// Every box the user types a number into, tried with the same values: a count
// takes none of them, an amount only "2,5"; a refusal names the box and keeps
// the month's file byte for byte, a value taken is saved and loaded back as
// typed.
TEST_F(FrmPit4Test, EveryNumberBoxRefusesANegativeOrAPartOfAGroszAndKeepsWhatItTakes) {
  using testkit::RodzajPola;
  std::vector<std::pair<std::string, testkit::PoleProbne>> pola;  // the box's name, the box
  const std::pair<const char*, const char*> kolumny[] = {{"txtIlosc", "Li.Pod"},
                                                         {"txtSumaWyplat", "Suma Brutto"},
                                                         {"txtPobrane", "Pobrana"},
                                                         {"txtOdliczone", "Odliczona"},
                                                         {"txtZaliczka", "Zaliczka"}};
  const char* wiersze[] = {"1.Wynagrodzenia",          "2.Dniówki obrachunko.",
                           "3.Emerytury i renty kr.",  "4.Emerytury i renty za.",
                           "5.Zasiłki  z ubezp.społ.", "6,Należnosci dla skaz.",
                           "7.Świadczenia z FP",       "8.Inne przychody"};
  // Eight rows of five columns give 40 boxes. A built name such as txtSumaWyplat2 differs in case
  // from its member, which PoleOkna allows for.
  for (int w = 0; w < 8; ++w) {
    for (const auto& [nazwa, naglowek] : kolumny) {
      const bool ilosc = std::string(naglowek) == "Li.Pod";
      pola.push_back({nazwa + std::to_string(w + 1),
                      {std::string(wiersze[w]) + ", " + naglowek,
                       ilosc ? RodzajPola::kCalkowita : RodzajPola::kKwota, "999 999"}});
    }
  }
  // Boxes 51. and 53. are left out because "Wylicz" computes them and would overwrite anything
  // typed there.
  const std::pair<const char*, const char*> kwoty[] = {
      {"TxtKwotaZaliczek", "Kwota zaliczek z art32,      44."},
      {"txtKwotadoPobrania", "Kwota do pobrania z32     45."},
      {"txtKwotaDodatkowo", "Kwota dodatkowo pobr.   46."},
      {"txtZaliczenieNadplaty", "Zaliczenie nadpłaty          47."},
      {"txtZwrotGotowki", "Zwrot nadpłaty w gotówce 48."},
      {"txtKwotaNaPfron", "Kwota pobrana na PFRON 49."},
      {"txtKwotaZaliczeK13", "Kwota zaliczek z art.13          50."},
      {"txtKwotaPotracenia", "Kwota potracenia zart.28     52."}};
  for (const auto& [nazwa, etykieta] : kwoty)
    pola.push_back({nazwa, {etykieta, RodzajPola::kKwota}});

  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();
  for (const auto& [nazwa, pole] : pola) {
    platform::TextBox& pudelko = PoleOkna(nazwa);
    const std::string stary = pudelko.Text();
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(pole.nazwa + " " + wartosc);
      // Read again for each value, since an accepted value rewrites the file and the next refusal
      // must be measured against that newer save.
      const std::string przed = PlikMarca();
      const std::size_t pokazane = dialogi.Shown().size();
      const std::optional<std::string> odmowa = testkit::OdmowaWartosci(pole, wartosc);
      if (odmowa)
        dialogi.Answer(platform::answer::kOk);
      pudelko.SetText(wartosc);
      Okno().cmdZapiszPit4.Click();
      if (odmowa) {
        // An assertion that stops the test: without the expected message the queued answer would
        // remain for a later question, and the checks that follow would look at the wrong message.
        ASSERT_EQ(dialogi.Shown().size(), pokazane + 1) << "the value was not refused";
        EXPECT_EQ(dialogi.Shown().back().prompt, *odmowa);
        EXPECT_EQ(PlikMarca(), przed);
      } else {
        EXPECT_EQ(dialogi.Shown().size(), pokazane);
        // Emptying the box first proves that the load put the value back. It is itself an unsaved
        // change, so the load asks and gets Nie.
        pudelko.SetText("");
        dialogi.Answer(platform::answer::kNo);
        Okno().CmdZeZbioru.Click();
        EXPECT_EQ(pudelko.Text(), wartosc);
      }
    }
    // Restored before the next box, because one bad box blocks the whole save and would be the one
    // named.
    pudelko.SetText(stary);
  }
}

// A count of taxpayers is a whole number up to the bound: anything else is
// said and the month's file stays byte for byte as it was.
TEST_F(FrmPit4Test, ACountOfTaxpayersIsAWholeNumberOrNothingIsSaved) {
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();
  const std::string przed = PlikMarca();
  const struct {
    platform::TextBox FrmPit4::*pole;
    const char* etykieta;
  } pola[] = {
      {&FrmPit4::TxtIlosc1, "1.Wynagrodzenia, Li.Pod"},
      {&FrmPit4::txtIlosc2, "2.Dniówki obrachunko., Li.Pod"},
      {&FrmPit4::txtIlosc3, "3.Emerytury i renty kr., Li.Pod"},
      {&FrmPit4::txtIlosc8, "8.Inne przychody, Li.Pod"},
  };
  for (const auto& p : pola) {
    const std::string stary = (Okno().*p.pole).Text();
    // A fraction, a count past the range of a 32-bit int, the first number above the bound, and a
    // negative one.
    for (const char* tekst : {"2,5", "99999999999", "1 000 000", "-1"}) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + tekst);
      (Okno().*p.pole).SetText(tekst);
      dialogi.Answer(platform::answer::kOk);
      Okno().cmdZapiszPit4.Click();
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + (p.etykieta + kCalkowita));
      EXPECT_EQ(PlikMarca(), przed);
    }
    (Okno().*p.pole).SetText(stary);
  }

  // The totals take no such count either.
  Okno().txtIlosc3.SetText("2,5");
  // The refused 2,5 adds nothing, not even its whole part: the total is 3 + 2 = 5.
  Okno().cmdWylicz.Click();
  EXPECT_EQ(Okno().TxtRazemIloscPod.Text(), " 5");

  const std::size_t pokazane = dialogi.Shown().size();
  Okno().txtIlosc3.SetText("5");
  // The bound itself is allowed, and it limits each row, not the sum: 3 + 2 + 5 + 999999 =
  // 1000009, written out in full digits.
  Okno().txtIlosc8.SetText("999 999");
  Okno().cmdZapiszPit4.Click();
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(Okno().TxtRazemIloscPod.Text(), " 1000009");
  const std::string liczby = "3\r\n2\r\n5\r\n0\r\n0\r\n0\r\n0\r\n999999\r\n1000009\r\n";
  EXPECT_EQ(PlikMarca().substr(0, liczby.size()), liczby);
}

TEST_F(FrmPit4Test, AFailedSaveKeepsThePreviousFileAndTheStatus) {
  WpiszMiesiac();
  Okno().cmdZapiszPit4.Click();
  const std::string poprzedni = PlikMarca();
  // A new window has an empty status label, so a "Zapisane ! " left by the first save cannot hide
  // a wrongly changed status.
  frmPit4.Destroy();
  Okno().txtKwotaPotracenia.SetText("10");
  Okno().txtWyjasnienia.SetText(std::string(400, 'x'));

  const int blad = testkit::ErrorNumberOnFullDisk(100, [this] {
    dialogi.Answer(platform::answer::kOk);
    Okno().cmdZapiszPit4.Click();
    // Exactly one message, the error report, and a status label still empty. The throw makes a
    // miss in either fail the test from inside the callback.
    if (dialogi.Shown().size() != 1 || dialogi.Shown()[0].prompt.rfind("Błąd nr.", 0) != 0 ||
        !Okno().Label30.Caption().empty())
      throw std::logic_error("the failure was not reported, or the status changed");
  });
  // Zero means no runtime error left the click: the save handler caught it and reported it itself.
  EXPECT_EQ(blad, 0);
  EXPECT_EQ(PlikMarca(), poprzedni);
}

// The list date moved in the main window after "Wylicz" leaves the window on
// the month it was opened at: March's figures go into March's file.
TEST_F(FrmPit4Test, AListDateMovedAfterTheGatheringLeavesTheSaveInTheWindowsMonth) {
  ZapiszRejestrList({Lista("B", "A")});
  ZapiszKartyListy("B", {KartaPit4("KOWALSKI", 3000, 232.5, 37.5, 250)});
  Okno().CmdWyliczPIT4.Click();
  // The global list date moves to April while the window keeps the date copied at opening, from
  // which the save derives 0903.
  DataListy = "30-04-2009";
  Okno().cmdZapiszPit4.Click();
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit4("0904")));
  ASSERT_TRUE(platform::FileExists(SciezkaPlikuPit4("0903")));
  // Reading the gross of row 1 back shows that the gathered 3000 reached March's file, not merely
  // that a file exists.
  EXPECT_EQ(CzytajPlikPit4(SciezkaPlikuPit4("0903")).SumaWyplat.wiersze[0], 3000);
  EXPECT_EQ(Okno().txtDataPIT4.Text(), "15-03-2009");
}

// March gathered from its cards and saved; then the card file changes (a
// correction): the month loaded from its file names the card file before it is
// printed and asks, Nie the default, Nie printing nothing. Gathered again, it
// prints without the question.
TEST_F(FrmPit4Test, AMonthLoadedAfterItsCardsChangedAsksBeforeItIsPrinted) {
  ZapiszRejestrList({Lista("B", "A")});
  ZapiszKartyListy("B", {KartaPit4("KOWALSKI", 3000, 232.5, 37.5, 250)});
  Okno().CmdWyliczPIT4.Click();
  Okno().cmdZapiszPit4.Click();
  // The order matters: the card file must change after the save, which recorded the files gathered
  // from beside the month.
  ZapiszKartyListy("B", {KartaPit4("KOWALSKI", 2500, 193.75, 31.25, 200)});
  frmPit4.Unload();
  frmPit4.Show();
  // No answer is queued, as nothing has been typed since the window was reopened and the load has
  // nothing to offer for saving.
  Okno().CmdZeZbioru.Click();

  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kNo);
  Okno().CmdDrukujPIT4.Click();
  const std::string pytanie = dialogi.Shown().back().prompt;
  EXPECT_TRUE(pytanie.starts_with("Zapisany PIT-4 za 03-2009 sporządzono przed zmianą plików"))
      << pytanie;
  EXPECT_NE(pytanie.find(SciezkaNaDysku(SciezkaPlikuKart("B", "0903"))), std::string::npos)
      << pytanie;
  // The style packs several choices into one number, so only the default-button bits are compared.
  // The second button as default means that Enter alone prints nothing.
  EXPECT_EQ(dialogi.Shown().back().style & platform::mb::kDefaultButton2,
            platform::mb::kDefaultButton2);
  EXPECT_TRUE(drukarka.Texts().empty());

  // Gathering replaces the loaded figures with those of the present cards, so the window no longer
  // counts as holding a month from its file.
  Okno().CmdWyliczPIT4.Click();
  const std::size_t pokazane = dialogi.Shown().size();
  dialogi.Answer(platform::answer::kYes);
  Okno().CmdDrukujPIT4.Click();
  // Only messages shown since the second gathering are searched, as the earlier question is still
  // in the list. Other messages may appear; just the one about changed files must not.
  for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
    EXPECT_EQ(dialogi.Shown()[i].prompt.find("sporządzono przed zmianą"), std::string::npos);
  EXPECT_FALSE(drukarka.Texts().empty());
}

}  // namespace
}  // namespace trelvin
