// The bulk change of costs, relief and applied tax rate: which lists of the set
// change, which fields of a record are replaced, and the reports of a refused
// run, a set without lists and a list without its pay file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/zestaw_fixture.h"
#include "platform/dialogs.h"
#include "platform/variant.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy;
namespace mb = platform::mb;

// The window keeps its own copy of this title in an unnamed namespace, so a test can't share it;
// change both together.
const char kTytulZmianyKosztow[] = "Zmiana kosztów uzyskania i ulgi podatkowej !";
// The text ends with the value of SymbolZestawu, so it holds only while SetUp sets that to "AB".
const char kKoniec[] = "Zakończono wymianę kosztów uzyskania we wszystkich zbiorach zestawu AB";

// Builds a pay record with just the fields that the bulk change reads or replaces. The rate is a
// fraction, as the record holds it (0.18 for 18 percent), while the window's box takes percent.
// Passing "1" as the last argument selects the increased costs; the empty default selects the
// normal ones.
RekordPlacy PracownikZKosztami(const std::string& nazwisko, double koszty, double ulga,
                               double stawka, const std::string& dojezdza = "") {
  RekordPlacy rekord = Placa(nazwisko, "80010112345");
  rekord.KosztyUzyskania = koszty;
  rekord.KwotaUlgi = ulga;
  rekord.ZastosStaPOD = stawka;
  rekord.Dojezdzajacy = dojezdza;
  return rekord;
}

// The tests share an order: Zaloz creates the payer's lists and the rates, the pay files are
// written, Wpisz fills the window, the dialog answers are queued, and only then is the button
// clicked. Each test gets a new fixture object, so the counts of shown dialogs start from zero.
class ZmianaKosztowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set and the list date are globals, so the reset comes first; after the two assignments
    // it would undo them.
    testkit::ResetState();
    DataListy = "15-01-2010";
    SymbolZestawu = "AB";
  }

  void Zaloz(const std::vector<RekordListy>& listy) {
    ZalozPlatnika(folder, listy);
    RekordStawek stawki;
    // Wpisz doesn't type the tax rate, so the 0.19 expected in the records comes from this 19
    // divided by 100.
    stawki.Stawka1 = "19";
    stawki.Rok = "2010";
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
  }

  // Opens the window and types the new costs, increased costs and relief.
  void Wpisz(const std::string& koszty, const std::string& zwiekszone, const std::string& ulga) {
    // The values are typed with a decimal comma, as a user would; the button's handler turns
    // "121,25" into 121.25 when it reads the box.
    frmPodatki->txtKosztyUzyskania.SetText(koszty);
    frmPodatki->txtPRKu.SetText(zwiekszone);
    frmPodatki->txtKwotaUlgi.SetText(ulga);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

TEST_F(ZmianaKosztowTest, ListsOfTheSetsLettersGetTheBoxesValuesWhereTheyHeldAnAmount) {
  // With the set "AB", the lists lettered A and B take part and the one lettered C stays out.
  Zaloz({Lista("Administracja", "ADM", "A"), Lista("Nauczyciele", "NAUCZ", "B"),
         Lista("Obsługa", "OBSL", "C")});
  // Each record takes another path: 111.25 becomes the normal 121.25, the "1" of the second gives
  // the increased 151.5, zeros stay zeros, and costs of 0.2 stay as a fraction of the pay although
  // the relief of the same record is replaced.
  ZapiszPlaceListy("ADM", {PracownikZKosztami("NOWAK", 111.25, 46.33, 0.18),
                           PracownikZKosztami("WÓJCIK", 111.25, 46.33, 0.18, "1"),
                           PracownikZKosztami("ZIELIŃSKA", 0, 0, 0),
                           PracownikZKosztami("KRÓL", 0.2, 46.33, 0.18)});
  ZapiszPlaceListy("NAUCZ", {PracownikZKosztami("KOWALSKA", 111.25, 46.33, 0.18)});
  ZapiszPlaceListy("OBSL", {PracownikZKosztami("LIS", 111.25, 46.33, 0.18)});
  // Read before the click, so the whole file can be compared afterwards, not just the fields that
  // the change touches.
  const std::string obslugaPrzed = folder.ReadFile("ORVETA\\bazy\\OBSL.dta");
  Wpisz("121,25", "151,50", "48,33");
  // The message box appears inside Click, so its answer has to be queued beforehand, one for each
  // expected box.
  dialogs.Answer(platform::answer::kOk);
  frmPodatki->CmdZmianaKosztow.Click();

  const std::vector<RekordPlacy> adm = PlaceListy("ADM");
  ASSERT_EQ(adm.size(), 4u);
  EXPECT_DOUBLE_EQ(adm[0].KosztyUzyskania, 121.25);
  EXPECT_DOUBLE_EQ(adm[0].KwotaUlgi, 48.33);
  EXPECT_DOUBLE_EQ(adm[0].ZastosStaPOD, 0.19);
  EXPECT_DOUBLE_EQ(adm[1].KosztyUzyskania, 151.5);
  EXPECT_DOUBLE_EQ(adm[2].KosztyUzyskania, 0);
  EXPECT_DOUBLE_EQ(adm[2].KwotaUlgi, 0);
  EXPECT_DOUBLE_EQ(adm[2].ZastosStaPOD, 0);
  EXPECT_DOUBLE_EQ(adm[3].KosztyUzyskania, 0.2);
  EXPECT_DOUBLE_EQ(adm[3].KwotaUlgi, 48.33);
  EXPECT_DOUBLE_EQ(PlaceListy("NAUCZ")[0].KosztyUzyskania, 121.25);
  EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\OBSL.dta"), obslugaPrzed);
  EXPECT_EQ(frmPodatki->txtKosztyUzyskania.Text(), "121,25");
  EXPECT_EQ(LiczbaList, 2);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kKoniec);
  EXPECT_EQ(dialogs.Shown()[0].title, kTytulZmianyKosztow);
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kCritical);
}

TEST_F(ZmianaKosztowTest, AListWithoutItsPayFileIsReportedOnceAndTheOthersChange) {
  // All three lists belong to the set, but NAUCZ gets no pay file. It stands in the middle, so the
  // change in OBSL shows that the run goes on past the gap.
  Zaloz({Lista("Administracja", "ADM", "A"), Lista("Nauczyciele", "NAUCZ", "A"),
         Lista("Obsługa", "OBSL", "B")});
  ZapiszPlaceListy("ADM", {PracownikZKosztami("NOWAK", 111.25, 46.33, 0.18)});
  ZapiszPlaceListy("OBSL", {PracownikZKosztami("LIS", 111.25, 46.33, 0.18)});
  Wpisz("121,25", "151,50", "48,33");
  dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmPodatki->CmdZmianaKosztow.Click();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // The list's name is padded with spaces to 33 characters: "Nauczyciele" has 11, which leaves 22.
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Brak Zbioru! " + SciezkaDanych +
                                           "\\ORVETA\\bazy\\NAUCZ.dta\n- Lista nr 2.Nauczyciele" +
                                           std::string(22, ' '));
  EXPECT_EQ(dialogs.Shown()[0].title,
            "Jeżeli lista nie jest potrzebna lub pusta-usuń ją z systemu");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(dialogs.Shown()[1].prompt, kKoniec);
  EXPECT_DOUBLE_EQ(PlaceListy("ADM")[0].KosztyUzyskania, 121.25);
  EXPECT_DOUBLE_EQ(PlaceListy("OBSL")[0].KosztyUzyskania, 121.25);
}

TEST_F(ZmianaKosztowTest, AShortNameThatIsNoPlainNameIsReportedLikeAMissingPayFile) {
  Zaloz({Lista("Obca", "..\\ADM", "A")});
  // From the bazy folder the short name leads to this file, so it does exist; the report therefore
  // depends on the form of the name and not on a failed search. The file must still be empty at
  // the end.
  folder.WriteFile("ORVETA\\ADM.dta", "");
  Wpisz("121,25", "151,50", "48,33");
  dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmPodatki->CmdZmianaKosztow.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // The same padding to 33 characters: "Obca" has 4, which leaves 29.
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Brak Zbioru! " + SciezkaDanych +
                                           "\\ORVETA\\bazy\\..\\ADM.dta\n- Lista nr 1.Obca" +
                                           std::string(29, ' '));
  EXPECT_EQ(folder.ReadFile("ORVETA\\ADM.dta"), "");
}

TEST_F(ZmianaKosztowTest, AZeroOrEmptyValueIsRefusedAndNothingChanges) {
  Zaloz({Lista("Administracja", "ADM", "A")});
  ZapiszPlaceListy("ADM", {PracownikZKosztami("NOWAK", 111.25, 46.33, 0.18)});
  const std::string przed = folder.ReadFile("ORVETA\\bazy\\ADM.dta");
  struct Przypadek {
    const char* koszty;
    const char* zwiekszone;
    const char* ulga;
    const char* stawka1;
  };
  // Each case spoils one of the four values and keeps the others valid, so each part of the
  // condition is tested alone. An empty box counts as 0 here and gets the same report as a typed
  // zero.
  const Przypadek przypadki[] = {{"", "151,50", "48,33", "19"},
                                 {"121,25", "0", "48,33", "19"},
                                 {"121,25", "151,50", "0,00", "19"},
                                 {"121,25", "151,50", "48,33", ""}};
  for (const Przypadek& p : przypadki) {
    Wpisz(p.koszty, p.zwiekszone, p.ulga);
    // The window lives on between the rounds, so the rate is typed anew each time along with the
    // other boxes.
    frmPodatki->txtStawka1.SetText(p.stawka1);
    dialogs.Answer(platform::answer::kOk);
    frmPodatki->CmdZmianaKosztow.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt,
              "Nie dokonano zmian - koszty uzyskania, koszty zwiększone, kwota ulgi i stawka "
              "podatku muszą być większe od zera");
    EXPECT_EQ(dialogs.Shown().back().title, "Bład ustawienia");
    EXPECT_EQ(dialogs.Shown().back().style, mb::kCritical);
  }
  // One box for each of the four cases: a refused run returns before the closing report.
  EXPECT_EQ(dialogs.Shown().size(), 4u);
  EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\ADM.dta"), przed);
}

TEST_F(ZmianaKosztowTest, AValueNotAnAmountIsNamedByItsLabelAndNothingChanges) {
  Zaloz({Lista("Administracja", "ADM", "A")});
  ZapiszPlaceListy("ADM", {PracownikZKosztami("NOWAK", 111.25, 46.33, 0.18)});
  const std::string przed = folder.ReadFile("ORVETA\\bazy\\ADM.dta");
  struct Przypadek {
    const char* koszty;
    const char* zwiekszone;
    const char* ulga;
    std::string komunikat;
  };
  // These values fail the check of the boxes, which runs before the comparison with zero; that is
  // why "-1" is answered with the message about the minus sign and not with the one about values
  // above zero.
  const Przypadek przypadki[] = {
      {"121,25", "151zł50", "48,33", "Błędna liczba w polu Koszty uzyskania zwiekszone"},
      {"121,25", "151,50", "-1",
       "Błędna liczba w polu Kwota ulgi podatkowej (ta liczba nie może być ujemna: wpisz ją bez "
       "minusa)"},
      {"121,255", "151,50", "48,33",
       "Błędna liczba w polu Koszty uzyskania normalne (kwotę wpisz w pełnych groszach: najwyżej "
       "dwie cyfry po przecinku)"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Wpisz(p.koszty, p.zwiekszone, p.ulga);
    dialogs.Answer(platform::answer::kOk);
    frmPodatki->CmdZmianaKosztow.Click();
    EXPECT_EQ(dialogs.Prompts().back(), p.komunikat);
    // Compared inside the loop, so that a changed file is traced to the case that caused it.
    EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\ADM.dta"), przed);
  }
  EXPECT_EQ(dialogs.Shown().size(), 3u);
}

TEST_F(ZmianaKosztowTest, ASetWithoutListsIsReportedBeforeTheClosingReport) {
  Zaloz({Lista("Obsługa", "OBSL", "C")});
  Wpisz("121,25", "151,50", "48,33");
  // Two answers, because the handler doesn't return after reporting the empty set: it goes on with
  // no lists and still shows the closing report.
  dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmPodatki->CmdZmianaKosztow.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Nie dokonano zmian w żadnym zbiorze - ustal symbole list w Zbiorowki>Wybór zestawów "
            "do przetwarzania np.AB ");
  EXPECT_EQ(dialogs.Shown()[0].title, "Bład ustawienia");
  EXPECT_EQ(dialogs.Shown()[1].prompt, kKoniec);
  EXPECT_EQ(LiczbaList, 0);
}

TEST_F(ZmianaKosztowTest, AFailureStopsTheRunWithItsNumberAndTheEarlierListsStayChanged) {
  Zaloz({Lista("Administracja", "ADM", "A"), Lista("Nauczyciele", "NAUCZ", "B"),
         Lista("Obsługa", "OBSL", "B")});
  ZapiszPlaceListy("ADM", {PracownikZKosztami("NOWAK", 111.25, 46.33, 0.18)});
  // The file breaks off after the first name, so reading the list fails partway through a record.
  folder.WriteFile("ORVETA\\bazy\\NAUCZ.dta", "\"<Poczatek>\"\r\n\"KOWALSKA\"\r\n");
  ZapiszPlaceListy("OBSL", {PracownikZKosztami("LIS", 111.25, 46.33, 0.18)});
  Wpisz("121,25", "151,50", "48,33");
  // A single answer is enough: after the failure ZmienPlaceList returns false and the handler
  // leaves without the closing report.
  dialogs.Answer(platform::answer::kOk);
  frmPodatki->CmdZmianaKosztow.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            " Błąd nr 62 w zbiorze listy Nauczyciele - zmiany przerwane, ten zbiór pozostał bez "
            "zmian");
  EXPECT_EQ(dialogs.Shown()[0].title, kTytulZmianyKosztow);
  // Lists are changed one after another with no rollback: ADM, done before the failure, keeps
  // 121.25, NAUCZ keeps its exact text, and OBSL, which was never reached, still has 111.25.
  EXPECT_DOUBLE_EQ(PlaceListy("ADM")[0].KosztyUzyskania, 121.25);
  EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\NAUCZ.dta"), "\"<Poczatek>\"\r\n\"KOWALSKA\"\r\n");
  EXPECT_DOUBLE_EQ(PlaceListy("OBSL")[0].KosztyUzyskania, 111.25);
}

}  // namespace
