// The print preview window as a user meets it: the period question at loading,
// the title and column headings, the buttons that print the list, make the
// banknote breakdown and close the window, and the failures that leave the
// window open.
#include "printing/frm_podglad_wydruku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/warianty.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "printing/lista_plac.h"
#include "printing/podglad_listy_fixture.h"
#include "records/rekord_sum_listy.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

using OknoPodgladu = PodgladTest;

// Opening raises one dialog, the period question, and builds no preview; the lists fill only when
// the preview button is pressed. The offered default, 0805, is the list date's own month.
TEST_F(OknoPodgladu, LoadingAsksThePeriodOfTheListDate) {
  dialogi.Type("0805");
  // The question is asked inside this call, so its answer has to be scripted beforehand.
  PokazPodgladWydruku(AktualnaLista());

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, " Wprowadź date listy ! w formacie RRmm ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Podaj date listy w formacie RRmm    Ok = Aktualna data ");
  EXPECT_EQ(dialogi.Shown()[0].defaultText, "0805");
  EXPECT_EQ(frmPodgladWydruku->Caption(), "Podglad Wydruku");
  EXPECT_EQ(frmPodgladWydruku->lstPodlgladListy.GetFont().name, "Courier New");
}

// The period asked is the preview's own (the title of the missing card file's
// message shows it); the shared period stays as it was.
TEST_F(OknoPodgladu, PeriodOfAWrongFormIsRefusedAndAskedAgain) {
  // Four digits alone are not enough: 0105 is refused for its year while 0200 passes, even with
  // month 00. The entry with no text stands for Cancel, which counts as accepted because the list
  // date's month then applies.
  const struct {
    const char* odpowiedz;
    bool przyjeta;
  } przypadki[] = {
      {"0113", false}, {"0105", false},  {"0512", true},  {"0200", true}, {"1305", true},
      {"5", false},    {"05123", false}, {"05ab", false}, {"", true},
  };
  for (const char* rok : {"2005", "2002", "2013"})  // the years of the periods taken
    testkit::ZapiszStawkiRoku(stawki_, rok);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    // A fresh script for each case keeps the dialog counts below to that case alone.
    testkit::ScriptedDialogs skrypt;
    // A value that none of the cases types and that differs from the default, so any write to the
    // shared period would show.
    OkresListy = "9999";
    if (std::string(p.odpowiedz).empty())
      skrypt.Cancel();
    else
      skrypt.Type(p.odpowiedz);
    // A refused answer takes three dialogs: the question, the message answered Yes, and the
    // question again, which is cancelled so that the loop ends.
    if (!p.przyjeta)
      skrypt.Answer(answer::kYes).Cancel();
    PokazPodgladWydruku(AktualnaLista());

    // An accepted 0512 stays 0512; a refused 0113 ends in the Cancel above and falls back to 0805.
    const std::string oczekiwany =
        p.przyjeta && *p.odpowiedz != '\0' ? std::string(p.odpowiedz) : "0805";
    EXPECT_EQ(OkresListy, "9999");
    if (!p.przyjeta) {
      ASSERT_EQ(skrypt.Shown().size(), 3u);
      EXPECT_EQ(skrypt.Shown()[1].prompt, "Zle wpisana data!");
      EXPECT_EQ(skrypt.Shown()[1].title, "Podaj date w formacie RRmm ");
      EXPECT_EQ(skrypt.Shown()[1].style, mb::kYesNo + mb::kInformation);
    } else {
      EXPECT_EQ(skrypt.Shown().size(), 1u);
    }
    // No card file exists for these months, so pressing the button raises the message whose title
    // carries the window's period.
    skrypt.Answer(answer::kYes);
    frmPodgladWydruku->cmdPrzegladaj.Click();
    EXPECT_EQ(skrypt.Shown().back().title, "Brak Kartoteki na " + oczekiwany);
    // A window still loaded for the same list is shown again without asking, so the next case
    // would never get its question.
    frmPodgladWydruku.Unload();
  }
}

// The list date is in May; November's preview shows November in its title and
// its body, and writes November's sums file, so that the previewed list counts
// in the set summary; May's sums file stays as printing wrote it.
TEST_F(OknoPodgladu, ThePreviewShowsTheAskedMonthAndWritesItsSumsFile) {
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000)});
  RekordKarty listopad = KartaMaja("NOWAK", 2750.5);
  testkit::ZapiszKarty(SciezkaPlikuKart("0811"), {listopad});
  // Marker text in place of real sums: any rewrite of May's file during the preview would replace
  // it.
  folder.WriteFile("ORVETA\\SUMY\\SBiuro0805.sum", "wydrukowane\r\n");
  Przegladaj("0811");

  // The title splits 0811 into its last two digits, 11, and its first two after "20", giving 11
  // 2008.
  EXPECT_EQ(Naglowki().at(0),
            "                   LISTA PLAC nr 7 za miesiac 11 2008 Administracja");
  const std::vector<std::string> tresc = Tresc();
  // Searching backwards from position 0 can match only at the start, so this checks that the line
  // begins with the text.
  EXPECT_EQ(tresc.at(0).rfind("|      |     -  |  2750,50|", 0), 0u);
  EXPECT_EQ(std::count_if(tresc.begin(), tresc.end(),
                          [](const std::string& l) { return l.find("KOWALSKI") != l.npos; }),
            0);
  EXPECT_EQ(std::count_if(tresc.begin(), tresc.end(),
                          [](const std::string& l) { return l.find("NOWAK") != l.npos; }),
            1);
  // NOWAK's card is November's only one, so the gross sum in the file must equal its 2750.50.
  platform::RecordReader sumy(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0811.sum");
  EXPECT_DOUBLE_EQ(CzytajRekordSumListy(sumy).SumaBrutto.Number(), 2750.5);
  EXPECT_EQ(folder.ReadFile("ORVETA\\SUMY\\SBiuro0805.sum"), "wydrukowane\r\n");
}

// The same person has 3000 in May and 2900 in April, so the amount in the first body line tells
// which month's card file was read.
TEST_F(OknoPodgladu, TitleAndBodyShowTheTypedPeriod) {
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000)});
  testkit::ZapiszKarty(SciezkaPlikuKart("0804"), {KartaMaja("KOWALSKI", 2900)});
  Przegladaj("0804");

  const std::vector<std::string> naglowki = Naglowki();
  // One title line and seven heading lines.
  ASSERT_EQ(naglowki.size(), 8u);
  EXPECT_EQ(naglowki[0], "                   LISTA PLAC nr 7 za miesiac 04 2008 Administracja");
  EXPECT_EQ(naglowki[1], "|" + std::string(128, '=') + "|");
  EXPECT_EQ(naglowki[3],
            "|ZasZUS|ChoroZUS|ZASADNI. |Stazowy |Nadlicz|PodsPodat|Skl.Emer|KZPrata |Potrac1|"
            "PodatBru|Po potrac| Netto    |  Nazwisko         |");
  // The title at index 0 is left out, as it ends with the list's name and has no fixed width. The
  // others fill 130 characters: 128 between two bars.
  for (std::size_t i = 1; i < naglowki.size(); ++i)
    EXPECT_EQ(platform::Len(naglowki[i]), 130u) << naglowki[i];
  EXPECT_EQ(Tresc().at(0).rfind("|      |     -  |  2900,00|", 0), 0u);
}

TEST_F(OknoPodgladu, PayerOfTheEducatorVariantTitlesColumnFiveWychowa) {
  folder.WriteFile("dane\\warianty.dat", "\"Wychowawstwo\",\"5260250274\"\r\n");
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000)});
  Przegladaj();

  // The first 44 characters are five columns with their closing bar. Wychowa is as long as the
  // usual Nadlicz, so the columns after it keep their places.
  EXPECT_EQ(Naglowki().at(3).substr(0, 44), "|ZasZUS|ChoroZUS|ZASADNI. |Stazowy |Wychowa|");
}

// The button handler never clears the lists, so the second press must append the same title,
// headings and body again, with no totals carried over from the first.
TEST_F(OknoPodgladu, TwoPressesShowTwoCompleteCopies) {
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000), KartaMaja("NOWAK", 2000)});
  Przegladaj();
  const std::vector<std::string> naglowki = Naglowki();
  const std::vector<std::string> tresc = Tresc();
  frmPodgladWydruku->cmdPrzegladaj.Click();

  std::vector<std::string> podwojne = naglowki;
  podwojne.insert(podwojne.end(), naglowki.begin(), naglowki.end());
  EXPECT_EQ(Naglowki(), podwojne);
  podwojne = tresc;
  podwojne.insert(podwojne.end(), tresc.begin(), tresc.end());
  EXPECT_EQ(Tresc(), podwojne);
}

TEST_F(OknoPodgladu, PrintButtonPrintsWhatTheListWindowPrints) {
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000), KartaMaja("NOWAK", 2000)});
  // April is typed although only May has cards: the print button passes on the list without the
  // asked period, so the printout must still be May's.
  dialogi.Type("0804");
  PokazPodgladWydruku(AktualnaLista());
  dialogi.Answer(answer::kNo);
  frmPodgladWydruku->cmdDrukListy.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
  // The print title is set even when the question is answered No.
  EXPECT_EQ(TytulWydruku, " płac ");

  // Cleared so that the later check proves the second press sets it again.
  TytulWydruku = "";
  // Kept so that both printouts start from the same margin, whatever the first one leaves behind.
  const std::string margines = MarginesWydruku;
  dialogi.Answer(answer::kYes);
  frmPodgladWydruku->cmdDrukListy.Click();
  const std::vector<std::string> zPodgladu = drukarka.Texts();
  EXPECT_EQ(TytulWydruku, " płac ");

  // A second capture keeps the reference printout apart from the preview's, whose texts are
  // already taken.
  testkit::PrinterCapture zOknaListy;
  MarginesWydruku = margines;
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());
  EXPECT_EQ(zPodgladu, zOknaListy.Texts());
  // Two empty printouts would also compare equal.
  EXPECT_FALSE(zPodgladu.empty());
}

TEST_F(OknoPodgladu, BreakdownButtonMakesAndPrintsTheBanknoteBreakdown) {
  RekordKarty gotowka = KartaMaja("KOWALSKI", 3000);
  gotowka.DoWyplaty = 2150.55;
  ZapiszKartyMaja({gotowka});
  dialogi.Type("0805");
  PokazPodgladWydruku(AktualnaLista());
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmPodgladWydruku->CmdSpecyfikacja.Click();

  // Index 0 is the period question, so the breakdown's own dialogs start at 1.
  EXPECT_EQ(dialogi.Shown()[1].title, "Wykonanie specyfikacji banknotów i bilonu 30-05-2008");
  EXPECT_TRUE(platform::FileExists(SciezkaDanych + "\\ORVETA\\karta\\specyfikacja.dat"));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

TEST_F(OknoPodgladu, KoniecUnloadsTheWindow) {
  dialogi.Type("0805");
  PokazPodgladWydruku(AktualnaLista());
  frmPodgladWydruku->cmdKoniec.Click();

  EXPECT_FALSE(frmPodgladWydruku.IsLoaded());
}

// A month the card file does not hold is refused: the message, and nothing
// added to either list.
TEST_F(OknoPodgladu, AMonthWithoutACardFileIsRefusedAndNothingShown) {
  // May's cards exist, so falling back to the list date's month would fill the lists and fail the
  // test.
  ZapiszKartyMaja({KartaMaja("KOWALSKI", 3000)});
  dialogi.Type("0806");
  PokazPodgladWydruku(AktualnaLista());
  dialogi.Answer(answer::kYes);
  frmPodgladWydruku->cmdPrzegladaj.Click();

  // The message is still the last dialog after Yes: the answer does not bring the period question
  // back.
  const testkit::ShownDialog& komunikat = dialogi.Shown().back();
  EXPECT_EQ(komunikat.prompt, "Brak Kartoteki na ten miesiac lub źle wpisana data ? Powtórz");
  EXPECT_EQ(komunikat.title, "Brak Kartoteki na 0806");
  EXPECT_EQ(komunikat.style, mb::kYesNo + mb::kInformation);
  EXPECT_TRUE(frmPodgladWydruku->Visible());
  EXPECT_TRUE(Naglowki().empty());
  EXPECT_TRUE(Tresc().empty());
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0806.sum"));
}

// Both failures arise when the button is pressed, after the window has opened normally. The prompt
// and the title each give the error number and the step, such as 62 and 0 for a record that ends
// after two fields.
TEST_F(OknoPodgladu, FailuresShowTheirNumberAndStep) {
  const struct {
    const char* przypadek;
    const char* kartoteka;  // the card file's bytes
    const char* skrotListy;
    const char* komunikat;
    const char* tytul;
  } przypadki[] = {
      {"record cut short", "\"KOWALSKI\",\"JAN\"\r\n", "Biuro", "Blad nr. 62W lini 0",
       "Blad w lini 62 w lini 0"},
      {"list name that is no plain name", "", "..\\Biuro", "Blad nr. 52W lini 1",
       "Blad w lini 52 w lini 1"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    testkit::ScriptedDialogs skrypt;
    folder.WriteFile("ORVETA\\karta\\Biuro0805.dta", p.kartoteka);
    // Set before the window opens, because the list is taken from the shared state at that moment
    // and the window then keeps its own copy.
    SkrotListy = p.skrotListy;
    skrypt.Type("0805").Answer(answer::kYes);
    PokazPodgladWydruku(AktualnaLista());
    frmPodgladWydruku->cmdPrzegladaj.Click();

    EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(skrypt.Shown().back().title, p.tytul);
    // A preview that fails must not leave a sums file behind.
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0805.sum"));
    frmPodgladWydruku.Unload();
  }
}

}  // namespace
}  // namespace trelvin
