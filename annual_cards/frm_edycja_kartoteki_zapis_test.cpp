// The month card editor's saving: the boxes into the employee's record of the
// typed month, everything else of the card file as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/kartoteka_fixture.h"
#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "testkit/wpisane_liczby.h"

namespace trelvin {
namespace {

// The tests write card files, drive the editor through its boxes and buttons, and read the files
// back, either as records or as raw text. Answers to the dialogs are given to dialogi before the
// click that raises them, because the message appears while Click runs.
class ZapisKartyTest : public KartotekaTest {
 protected:
  // The editor is reached through a global and would outlive the test, carrying its loaded month
  // and typed texts into the next one. It is destroyed before the base fixture takes its own state
  // down.
  void TearDown() override {
    frmEdycjaKartoteki.Destroy();
    KartotekaTest::TearDown();
  }
  // Use this only while the window is shown. After Destroy, Show has to come first again, and a
  // reference taken earlier must not be used.
  static FrmEdycjaKartoteki& Edytor() { return *frmEdycjaKartoteki; }
  // Builds on the other employee's card, so the record sits beside Nowak's in the file and is
  // never the one being edited.
  static RekordKarty KartaObcego(const std::string& obywatelstwo) {
    RekordKarty k = KartaInnej();
    k.Obywatelstwo = obywatelstwo;
    return k;
  }
  // Reads June through the program's own reader, for checks of single fields. Checks that nothing
  // at all was written compare Czerwiec() instead.
  static std::vector<RekordKarty> KartyCzerwca() { return CzytajKarty(SciezkaPlikuKart("2506")); }
  // Can be called again on an open window: the boxes are then filled anew from the file, which is
  // how a test checks that a saved number comes back.
  void WczytajCzerwiec() {
    frmEdycjaKartoteki.Show();
    Edytor().txtDataKartoteki.SetText("2506");
    Edytor().cmdPobierz.Click();
  }
  // Sets the month box before saving. When okres is not the loaded month, the save asks first, so
  // a test that passes another month must have its answer ready.
  void Zapisz(const std::string& okres) {
    Edytor().txtDataKartoteki.SetText(okres);
    Edytor().cmdZapisz.Click();
  }
  std::string Czerwiec() const { return PlikMiesiaca(6); }
  // Lists every name in the card folder, so a temporary file left by a save, or a file created for
  // a month that does not exist, shows up. The set makes the comparison independent of the order
  // in which the directory is read.
  std::set<std::string> PlikiFolderuKart() const {
    std::set<std::string> nazwy;
    for (const auto& plik : std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "karta"))
      nazwy.insert(plik.path().filename().string());
    return nazwy;
  }
};

TEST_F(ZapisKartyTest, LoadingAndSavingUnchangedLeavesTheFileByteForByte) {
  RekordKarty nowak = KartaNowak(2345.67);
  nowak.ZastosStaPOD = 0.18;
  nowak.SkladkaZDRI = 12.34;
  // These four are Variants, unlike the plain amounts, and go through the other overload of
  // WartoscPola. An unchanged box must hand back the loaded Variant as it is.
  for (platform::Variant* zasilek :
       {&nowak.Pielegnacyjny, &nowak.Rodzinny, &nowak.ZWychowawczy, &nowak.ZasilekZUS})
    *zasilek = 0.0;
  // Nowak stands in the middle, so both a record before hers and one after it have to survive the
  // rewriting of the file.
  ZapiszMiesiac(6, {KartaInnej(), nowak, KartaInnej("91030312345")});
  const std::string przed = Czerwiec();
  WczytajCzerwiec();
  Zapisz("2506");
  EXPECT_EQ(Czerwiec(), przed);
  // The first save makes the saved card the new loaded state. The second shows that this state
  // also counts as unchanged.
  Zapisz("2506");
  EXPECT_EQ(Czerwiec(), przed);
  // With nothing changed there is neither a refusal nor a question, and the recomputation is not
  // started.
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(ZapisKartyTest, TheBoxesReachTheEmployeesRecordButTheReliefDoesNot) {
  RekordKarty nowak = KartaNowak(1000);
  nowak.Premia = 300;
  nowak.KwotaUlgi = 46.33;
  nowak.ZastosStaPOD = 0.18;
  ZapiszMiesiac(6, {nowak, KartaInnej()});
  // Taken from the file rather than from KartaInnej(), so the later comparison is between two
  // values that both went through the card file.
  const RekordKarty innaPrzed = KartyCzerwca()[1];
  WczytajCzerwiec();
  // An emptied box is a change and is saved as 0, so 300 becomes 0 and does not stay as loaded.
  Edytor().txtPremia.SetText("");
  // The relief box is not among those WpiszPolaDoKarty writes, so 999 must not reach the record,
  // which keeps 46.33.
  Edytor().txtUlga.SetText("999");
  // The decimal mark is the comma: "12,5" is stored as 12.5, and the rate below as 0.32.
  Edytor().txtZasilekZUS.SetText("12,5");
  Edytor().txtStawkaP.SetText("0,32");
  Zapisz("2506");
  const std::vector<RekordKarty> po = KartyCzerwca();
  EXPECT_EQ(po[0].Premia, 0);
  EXPECT_EQ(po[0].KwotaUlgi, 46.33);
  // None of the boxes changed here belongs to the recomputation, so the amount to be paid stays as
  // stored although the bonus went from 300 to 0.
  EXPECT_EQ(po[0].DoWyplaty, nowak.DoWyplaty);
  EXPECT_EQ(po[0].ZasilekZUS.Number(), 12.5);
  EXPECT_EQ(po[0].ZastosStaPOD, 0.32);
  EXPECT_EQ(po[0].Zasadnicza, 1000);
  EXPECT_EQ(po[1].Premia, innaPrzed.Premia);
  EXPECT_EQ(po[1].DoWyplaty, innaPrzed.DoWyplaty);
}

TEST_F(ZapisKartyTest, ASaveIntoAnotherMonthAsksNamingBothMonths) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  RekordKarty maj = KartaNowak(500);
  // The date has no box in the editor. After June's boxes are saved into May it must still be
  // May's own, which shows that the record is edited and not replaced whole.
  maj.DataListy = "15-05-2025";
  ZapiszMiesiac(5, {maj});
  const std::string majPrzed = PlikMiesiaca(5);
  const std::string czerwiecPrzed = Czerwiec();
  WczytajCzerwiec();
  Edytor().txtStawkaP.SetText("0,18");

  // No leaves both months alone: the target is not written, and the typed rate does not go into
  // the loaded month instead.
  dialogi.Answer(platform::answer::kNo);
  Zapisz("2505");
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  const testkit::ShownDialog& pytanie = dialogi.Shown()[0];
  EXPECT_EQ(pytanie.prompt,
            "Wczytane są dane za miesiąc 2506, a zapis ma nastąpić do miesiąca 2505.\r\n"
            "Czy zastąpić dane pracownika za 2505 danymi z okna ?");
  EXPECT_EQ(pytanie.title, "Zapis do innego miesiąca");
  EXPECT_EQ(pytanie.style, platform::mb::kYesNo | platform::mb::kQuestion);
  EXPECT_EQ(PlikMiesiaca(5), majPrzed);
  EXPECT_EQ(Czerwiec(), czerwiecPrzed);

  // The same save with Yes: May's 500 gives way to June's 1000, taken from the loaded record
  // because that box was not touched. June's file stays as it was, for only the confirmed month is
  // written.
  dialogi.Answer(platform::answer::kYes);
  Zapisz("2505");
  const RekordKarty po = CzytajKarty(SciezkaPlikuKart("2505"))[0];
  EXPECT_EQ(po.Zasadnicza, 1000);
  EXPECT_EQ(po.DataListy, "15-05-2025");
  EXPECT_EQ(Czerwiec(), czerwiecPrzed);

  // The boxes now hold May's record: saving May again asks nothing.
  Edytor().txtZasadnicza.SetText("1100");
  Zapisz("2505");
  // The two dialogs are the refused and the confirmed question. The third save adds none, since
  // OkresWczytany moved to 2505 with the second.
  EXPECT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("2505"))[0].Zasadnicza, 1100);
}

// Two months are loaded in one window, and the save has to compare with the last of them. If
// OkresWczytany stayed at 2506 after the second loading, this save would raise the question about
// another month.
TEST_F(ZapisKartyTest, ASaveIntoTheLoadedMonthAsksNothing) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  ZapiszMiesiac(5, {KartaNowak(500)});
  WczytajCzerwiec();
  Edytor().txtDataKartoteki.SetText("2505");
  Edytor().cmdPobierz.Click();
  Edytor().txtZasadnicza.SetText("700");
  Edytor().txtStawkaP.SetText("0,18");
  Zapisz("2505");
  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("2505"))[0].Zasadnicza, 700);
}

// An amount typed into June and another month loaded: the question comes first,
// Tak saves the typing into June (not into the month the box names by then),
// Nie drops it; either way May is shown, and June loaded again shows what its
// file holds, without a question.
TEST_F(ZapisKartyTest, LoadingAnotherMonthOffersTheTypedAmountsFirst) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    ZapiszMiesiac(6, {KartaNowak(3000), KartaInnej()});
    ZapiszMiesiac(5, {KartaNowak(2800)});
    const std::string majPrzed = PlikMiesiaca(5);
    const std::string czerwiecPrzed = Czerwiec();
    WczytajCzerwiec();
    Edytor().txtZasadnicza.SetText("4321");
    // By the time the question comes, the box already names May. The save behind Yes therefore has
    // to take its month from OkresWczytany, 2506, and not from the box.
    Edytor().txtDataKartoteki.SetText("2505");
    // The list of shown dialogs grows over both passes of the loop, so each pass counts from where
    // it began.
    const std::size_t przed = dialogi.Shown().size();
    dialogi.Answer(odpowiedz);
    Edytor().cmdPobierz.Click();

    ASSERT_EQ(dialogi.Shown().size(), przed + 1);
    EXPECT_EQ(dialogi.Shown()[przed].prompt,
              "Okno „Edycja kartoteki dla Nowak Anna” ma niezapisane zmiany. Zapisać je?");
    EXPECT_EQ(dialogi.Shown()[przed].title, "Niezapisane zmiany");
    EXPECT_EQ(dialogi.Shown()[przed].style, platform::mb::kYesNo | platform::mb::kQuestion);
    EXPECT_EQ(Edytor().txtZasadnicza.Text(), "2800");
    // May's file is only read here, whichever answer was given. Typing written to the month in the
    // box would show as 4321 in it.
    EXPECT_EQ(PlikMiesiaca(5), majPrzed);
    if (odpowiedz == platform::answer::kYes) {
      EXPECT_EQ(KartyCzerwca().at(0).Zasadnicza, 4321);
      EXPECT_EQ(KartyCzerwca().at(1).Zasadnicza, KartaInnej().Zasadnicza);
    } else {
      EXPECT_EQ(Czerwiec(), czerwiecPrzed);
    }
    // Nothing was typed since May was loaded, so going back to June raises no question. It shows
    // 4321 after Yes and 3000 after No.
    Edytor().txtDataKartoteki.SetText("2506");
    Edytor().cmdPobierz.Click();
    EXPECT_EQ(dialogi.Shown().size(), przed + 1);
    EXPECT_EQ(Edytor().txtZasadnicza.Text(), odpowiedz == platform::answer::kYes ? "4321" : "3000");
    // The second pass starts with a new window, so the answer given in the first cannot influence
    // it.
    frmEdycjaKartoteki.Destroy();
  }
}

TEST_F(ZapisKartyTest, AFailedLoadingKeepsTheMonthTheBoxesCameFrom) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  // May's file exists but has no card of Nowak, so the loading fails on the person and not on a
  // missing file.
  ZapiszMiesiac(5, {KartaInnej()});
  const std::string majPrzed = PlikMiesiaca(5);
  WczytajCzerwiec();
  Edytor().txtDataKartoteki.SetText("2505");
  // Nothing has been typed yet, so this answers the message about missing data and not a question
  // about unsaved changes.
  dialogi.Answer(platform::answer::kYes);
  Edytor().cmdPobierz.Click();
  EXPECT_EQ(dialogi.Prompts().back(), "Brak danych dla wybranego pracownika za ten miesąc !");
  Edytor().txtStawkaP.SetText("0,18");
  // The box names 2505, but the boxes still hold June. The save must therefore ask as for any
  // other month, and No must leave May's file alone.
  dialogi.Answer(platform::answer::kNo);
  Zapisz("2505");
  EXPECT_EQ(dialogi.Prompts().back(),
            "Wczytane są dane za miesiąc 2506, a zapis ma nastąpić do miesiąca 2505.\r\n"
            "Czy zastąpić dane pracownika za 2505 danymi z okna ?");
  EXPECT_EQ(PlikMiesiaca(5), majPrzed);
}

// Empty boxes hold no month: a save before any loading, also in a reopened
// window, is refused and the month's record keeps its amounts.
TEST_F(ZapisKartyTest, NothingIsSavedBeforeAMonthIsLoaded) {
  // May gets amounts other than zero, so a save from empty boxes would be visible in its file.
  RekordKarty maj = KartaNowak(4000);
  maj.ROR = 3000;
  maj.PodatekNetto = 250;
  ZapiszMiesiac(5, {maj});
  ZapiszMiesiac(6, {KartaNowak(1000)});
  const std::string majPrzed = PlikMiesiaca(5);
  // The second pass loads June and then destroys the window: the loaded month must go with it and
  // not count for the window shown next.
  for (const bool poWczytaniu : {false, true}) {
    SCOPED_TRACE(poWczytaniu);
    if (poWczytaniu) {
      WczytajCzerwiec();
      frmEdycjaKartoteki.Destroy();
    }
    frmEdycjaKartoteki.Show();
    Edytor().txtStawkaP.SetText("0,18");
    dialogi.Answer(platform::answer::kOk);
    Zapisz("2505");
    ASSERT_FALSE(dialogi.Shown().empty());
    EXPECT_EQ(dialogi.Shown().back().prompt, "Najpierw wczytaj miesiąc kartoteki !");
    EXPECT_EQ(dialogi.Shown().back().title, "Błąd zapisu");
    EXPECT_EQ(PlikMiesiaca(5), majPrzed);
    frmEdycjaKartoteki.Destroy();
  }
}

// The save goes through every record of the file, so the citizenship of people who are not being
// edited is affected too. "Polska" stays as written: only "" and "0" are replaced, and other
// spellings are not brought to one form.
TEST_F(ZapisKartyTest, OnlyEmptyAndZeroCitizenshipsAreWrittenBackAsPolish) {
  struct Przypadek {
    std::string przed, po;
  };
  const std::vector<Przypadek> przypadki = {
      {"0", "POLSKIE"}, {"", "POLSKIE"}, {"PORTUGALSKIE", "PORTUGALSKIE"}, {"Polska", "Polska"}};
  std::vector<RekordKarty> karty;
  for (const Przypadek& p : przypadki)
    karty.push_back(KartaObcego(p.przed));
  // Nowak comes last, so the index of a case in the table is also the index of its record in the
  // file.
  karty.push_back(KartaNowak(1000));
  ZapiszMiesiac(6, karty);
  WczytajCzerwiec();
  Zapisz("2506");
  const std::vector<RekordKarty> po = KartyCzerwca();
  ASSERT_EQ(po.size(), przypadki.size() + 1);
  for (std::size_t i = 0; i < przypadki.size(); ++i)
    EXPECT_EQ(po[i].Obywatelstwo, przypadki[i].po) << przypadki[i].przed;
  // Only the citizenship of such a record is replaced; its amounts stay.
  EXPECT_EQ(po[0].Zasadnicza, KartaObcego("0").Zasadnicza);
}

// PORTUGALSKIE shares its first letter with POLSKIE, so a test of that letter alone would take
// this person for a Pole and would not find the card by the passport.
TEST_F(ZapisKartyTest, AForeignerWhoseCitizenshipBeginsWithPIsKeyedByHisPassport) {
  RekordKarty obcy = KartaNowak(1000);
  obcy.Obywatelstwo = "PORTUGALSKIE";
  obcy.Paszport = "PT777";
  ZapiszMiesiac(6, {obcy});
  // The selected person's identifier is the passport here, the same text as in the card. Both the
  // loading and the save have to find the record by it.
  IdWybranejOsoby = "PT777";
  WczytajCzerwiec();
  EXPECT_EQ(Edytor().txtZasadnicza.Text(), "1000");
  Edytor().txtZasadnicza.SetText("1500");
  Zapisz("2506");
  EXPECT_EQ(KartyCzerwca()[0].Zasadnicza, 1500);
  EXPECT_EQ(KartyCzerwca()[0].Obywatelstwo, "PORTUGALSKIE");
}

TEST_F(ZapisKartyTest, RefusedSavesLeaveTheFileAsItWas) {
  struct Przypadek {
    std::string stawka, okres, komunikat;
    int odpowiedz;
  };
  // The first three cases stop at the rate, before the month matters; "0.18" is refused because
  // the regional decimal mark is the comma. The last three have a good rate and fail on the month,
  // for which there is no card file.
  const std::vector<Przypadek> przypadki = {
      {"", "2506", "Źle wpisana stawka podatkowa - zmiany nie zostały zapisane",
       platform::answer::kOk},
      {"abc", "2506", "Źle wpisana stawka podatkowa - zmiany nie zostały zapisane",
       platform::answer::kOk},
      {"0.18", "2506", "Źle wpisana stawka podatkowa - zmiany nie zostały zapisane",
       platform::answer::kOk},
      {"0,18", "2513", "Brak kartoteki za wybrany miesiac", platform::answer::kYes},
      {"0,18", "..\\a", "Brak kartoteki za wybrany miesiac", platform::answer::kYes},
      {"0,18", "", "Brak kartoteki za wybrany miesiac", platform::answer::kYes},
  };
  // The record with citizenship "0" makes a hidden rewrite visible: any save that went through
  // would turn it into POLSKIE, so equal bytes show that the file was not written at all.
  ZapiszMiesiac(6, {KartaObcego("0"), KartaNowak(1000)});
  const std::string przed = Czerwiec();
  WczytajCzerwiec();
  for (const Przypadek& p : przypadki) {
    Edytor().txtStawkaP.SetText(p.stawka);
    // Another month raises two dialogs in turn, the question about saving there and then the
    // message that it has no file, so two answers are given. The loaded month raises only the
    // message.
    if (p.okres != "2506")
      dialogi.Answer(platform::answer::kYes);
    dialogi.Answer(p.odpowiedz);
    Zapisz(p.okres);
    ASSERT_FALSE(dialogi.Shown().empty());
    EXPECT_EQ(dialogi.Shown().back().prompt, p.komunikat) << p.stawka << p.okres;
    EXPECT_EQ(Czerwiec(), przed);
  }
  // A refused month must not leave a file behind under its name either.
  EXPECT_EQ(PlikiFolderuKart(), std::set<std::string>{"Biuro2506.dta"});
}

TEST_F(ZapisKartyTest, AnAmountNotTypedWholeOrTooLargeIsRefusedAndTheFileKept) {
  struct Pole {
    // A pointer to member lets the table name a box without a window, and the box is then taken
    // from the window that is open.
    platform::TextBox FrmEdycjaKartoteki::*pole;
    const char* etykieta;
  };
  // PodstawaZUS and Do Wypłaty belong to the recomputation, the others shown here partly do not.
  // The refusal is the same for both, because the numbers are checked before anything is
  // recomputed.
  const Pole pola[] = {
      {&FrmEdycjaKartoteki::txtZasadnicza, "Zasadnicza"},
      {&FrmEdycjaKartoteki::txtPodstawaZUS, "PodstawaZUS"},
      {&FrmEdycjaKartoteki::txtKZPSkladka, "KZP-Składka"},
      {&FrmEdycjaKartoteki::txtZasilekZUS, "Zasiłek ZUS"},
      {&FrmEdycjaKartoteki::txtDoWyplaty, "Do Wypłaty"},
  };
  RekordKarty nowak = KartaNowak(1000);
  nowak.ZastosStaPOD = 0.18;
  ZapiszMiesiac(6, {nowak, KartaInnej()});
  const std::string przed = Czerwiec();
  WczytajCzerwiec();
  for (const Pole& p : pola) {
    // The good text is put back after each box, so only one box is wrong at a time and the message
    // can name no other.
    const std::string stary = (Edytor().*p.pole).Text();
    // Three texts are not numbers as the boxes take them: a dot between thousands, letters inside,
    // letters alone. The last two are numbers but too large, the second of them written with
    // spaces, which are themselves allowed.
    for (const char* tekst : {"1.200,50", "12zł50", "abc", "1e308", "10 000 000 000 000"}) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + tekst);
      (Edytor().*p.pole).SetText(tekst);
      dialogi.Answer(platform::answer::kOk);
      Zapisz("2506");
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + std::string(p.etykieta));
      EXPECT_EQ(Czerwiec(), przed);
    }
    (Edytor().*p.pole).SetText(stary);
  }
  // This text passes the first check of the rate, which only asks whether it is a number. It is
  // refused by the check of sizes, and so with the message that names the box.
  Edytor().txtStawkaP.SetText("1e308");
  dialogi.Answer(platform::answer::kOk);
  Zapisz("2506");
  EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu StawkaPodatkowa");
  EXPECT_EQ(Czerwiec(), przed);

  const std::size_t pokazane = dialogi.Shown().size();
  Edytor().txtStawkaP.SetText("0,18");
  // A space between thousands is accepted: "1 200,50" is stored as 1200.5, while "1.200,50" above
  // was refused.
  Edytor().txtZasadnicza.SetText("1 200,50");
  Zapisz("2506");
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(KartyCzerwca()[0].Zasadnicza, 1200.5);
}

// Every box the save stores takes only a number of its kind: an amount in złoty
// and grosze from 0, below 0 too where the pay calculation gives such a value
// (a correction, a tax the relief exceeds, deductions above the pay), the union
// dues and the tax rate from 0 with any decimals. Anything else is refused naming the box and the
// card file stays byte for byte; what is taken comes back as typed when the month is loaded again.
// The boxes the save recomputes.
bool Przeliczane(platform::TextBox FrmEdycjaKartoteki::*pole) {
  using F = FrmEdycjaKartoteki;
  // Pointers to members are equal only when they name the same box. A box that the recomputation
  // comes to fill belongs in this list too, or the test below would expect the typed number where
  // the recomputed one is stored.
  for (platform::TextBox F::*p : {&F::txtBrutto,
                                  &F::txtPodstawaPodatku,
                                  &F::txtPodstawaZdrowotna,
                                  &F::txtPodstawaZUS,
                                  &F::txtPodatekBrutto,
                                  &F::txtKasaChorych,
                                  &F::txtPodatekNetto,
                                  &F::txtSkladkaEmerytalna,
                                  &F::txtSkladkaRentowa,
                                  &F::txtSklRentZP,
                                  &F::txtSkladkaChorobowa,
                                  &F::txtSkladkaWypadkowa,
                                  &F::txtZFMRata,
                                  &F::txtKZPRata,
                                  &F::txtKZPSkladka,
                                  &F::txtPotracenie1,
                                  &F::txtPotracenie2,
                                  &F::txtPotraceniaInne,
                                  &F::txtZwiazekZawodowy,
                                  &F::txtSolidarnosc,
                                  &F::txtPZU,
                                  &F::txtSkladkaZDRI,
                                  &F::txtROR,
                                  &F::txtDoWyplaty})
    if (p == pole)
      return true;
  return false;
}

TEST_F(ZapisKartyTest, EveryBoxTakesOnlyANumberOfItsKindAndKeepsIt) {
  constexpr RodzajLiczby kKwota = RodzajLiczby::kKwota;
  constexpr RodzajLiczby kZeZnakiem = RodzajLiczby::kKwotaZeZnakiem;
  constexpr RodzajLiczby kNieujemna = RodzajLiczby::kNieujemna;
  struct Pole {
    platform::TextBox FrmEdycjaKartoteki::*pole;
    const char* etykieta;
    // Decides which texts are tried in the box, so a box given the wrong kind here fails on the
    // numbers that the two kinds treat differently.
    RodzajLiczby rodzaj;
  };
  // Holds the 49 boxes that WpiszPolaDoKarty stores; a box added there needs a row here. The
  // labels are compared to the letter with the message, including the two spaces in "Skł.Rentowa
  // ZP".
  const Pole pola[] = {
      {&FrmEdycjaKartoteki::txtZasadnicza, "Zasadnicza", kKwota},
      {&FrmEdycjaKartoteki::txtFunkcyjny, "Funkcyjny", kKwota},
      {&FrmEdycjaKartoteki::txtStazowy, "Stażowy", kKwota},
      {&FrmEdycjaKartoteki::txtPremia, "Premia", kKwota},
      {&FrmEdycjaKartoteki::txtSpecjalny, "Specjalny", kKwota},
      {&FrmEdycjaKartoteki::txtInny, "Inny", kKwota},
      {&FrmEdycjaKartoteki::txtMotywacyjny, "Motywacyjny", kKwota},
      {&FrmEdycjaKartoteki::txtWiejski, "Wiejski", kKwota},
      {&FrmEdycjaKartoteki::txtSpecjalistyczny, "Specjalistyczny", kKwota},
      {&FrmEdycjaKartoteki::txtWychowawczy, "Wychowawczy", kKwota},
      {&FrmEdycjaKartoteki::txtTrudnosciowy, "Trudnościowy", kKwota},
      {&FrmEdycjaKartoteki::txtEkwiwalent, "Ekwiwalent", kKwota},
      {&FrmEdycjaKartoteki::txtNocny, "Nocny", kKwota},
      {&FrmEdycjaKartoteki::txtWyrownania, "Wyrownania", kZeZnakiem},
      {&FrmEdycjaKartoteki::txtSzkodliwy, "Szkodliwy", kKwota},
      {&FrmEdycjaKartoteki::txtMieszkaniowy, "Mieszkaniowy", kKwota},
      {&FrmEdycjaKartoteki::txtChorobowe, "Chorobowe Prac", kKwota},
      {&FrmEdycjaKartoteki::txtUrlopowe, "Urlopowe", kKwota},
      {&FrmEdycjaKartoteki::txtBrutto, "B.BRUTTO", kKwota},
      {&FrmEdycjaKartoteki::txtPodstawaPodatku, "PodstawaPod", kKwota},
      {&FrmEdycjaKartoteki::txtPodstawaZdrowotna, "PodstawaZdr.", kKwota},
      {&FrmEdycjaKartoteki::txtPodatekBrutto, "Podatek Br.", kZeZnakiem},
      {&FrmEdycjaKartoteki::txtKasaChorych, "Kasa Chorych", kKwota},
      {&FrmEdycjaKartoteki::txtPodatekNetto, "Podatek Netto", kZeZnakiem},
      {&FrmEdycjaKartoteki::txtPodstawaZUS, "PodstawaZUS", kKwota},
      {&FrmEdycjaKartoteki::txtSkladkaEmerytalna, "Skł.Emerytalna", kKwota},
      {&FrmEdycjaKartoteki::txtSkladkaRentowa, "Skł.Rentowa Pr", kKwota},
      {&FrmEdycjaKartoteki::txtSklRentZP, "Skł.Rentowa  ZP", kKwota},
      {&FrmEdycjaKartoteki::txtSkladkaChorobowa, "Skł.Chorobowa", kKwota},
      {&FrmEdycjaKartoteki::txtSkladkaWypadkowa, "Skl.Wypadkowa", kKwota},
      {&FrmEdycjaKartoteki::txtChoroboweZUS, "ChoroboweZUS", kKwota},
      {&FrmEdycjaKartoteki::txtZFMRata, "ZFM-Rata", kKwota},
      {&FrmEdycjaKartoteki::txtKZPRata, "KZP-Rata", kKwota},
      {&FrmEdycjaKartoteki::txtKZPSkladka, "KZP-Składka", kKwota},
      {&FrmEdycjaKartoteki::txtPotracenie1, "Potracenie1", kKwota},
      {&FrmEdycjaKartoteki::txtPotracenie2, "Potracenie2", kKwota},
      {&FrmEdycjaKartoteki::txtPotraceniaInne, "Potr.Inne", kKwota},
      {&FrmEdycjaKartoteki::txtZwiazekZawodowy, "ZwiązekZaw.", kNieujemna},
      {&FrmEdycjaKartoteki::txtSolidarnosc, "Solidarność", kNieujemna},
      {&FrmEdycjaKartoteki::txtPZU, "PZU", kKwota},
      {&FrmEdycjaKartoteki::txtSkladkaZDRI, "Skł Zdrow In", kKwota},
      {&FrmEdycjaKartoteki::txtPotracenie3, "Potrącenie3", kKwota},
      {&FrmEdycjaKartoteki::txtZasilekPielegnacyjny, "Pielegnacyjny", kKwota},
      {&FrmEdycjaKartoteki::txtZasilekRodzinny, "Rodzinny", kKwota},
      {&FrmEdycjaKartoteki::txtZasilekWychowawczy, "Wychowawczy", kKwota},
      {&FrmEdycjaKartoteki::txtZasilekZUS, "Zasiłek ZUS", kKwota},
      {&FrmEdycjaKartoteki::txtROR, "Na ROR", kKwota},
      {&FrmEdycjaKartoteki::txtDoWyplaty, "Do Wypłaty", kZeZnakiem},
      {&FrmEdycjaKartoteki::txtStawkaP, "StawkaPodatkowa", RodzajLiczby::kNieujemna},
  };
  RekordKarty nowak = KartaNowak(1000);
  nowak.ZastosStaPOD = 0.18;
  ZapiszMiesiac(6, {nowak, KartaInnej()});
  WczytajCzerwiec();
  for (const Pole& p : pola) {
    platform::TextBox& pole = Edytor().*p.pole;
    // Putting this back also removes a refused text, which would stop the saves of the boxes that
    // follow. After accepted numbers the file holds the last of them, so the old text may itself
    // count as a change and is then stored with the next save that succeeds.
    const std::string stary = pole.Text();
    for (const testkit::WpisanaLiczba& w : testkit::WpisaneLiczby(p.rodzaj)) {
      // A number a box of the recomputation takes is kept as the
      // recomputation fills the card (EdycjaJakKartotekaTest); here only its
      // refusals.
      if (!w.odmowa && Przeliczane(p.pole))
        continue;
      SCOPED_TRACE(std::string(p.etykieta) + " " + w.tekst);
      // Read anew for each text, because every accepted number before it has changed the file.
      const std::string przed = Czerwiec();
      const std::size_t pokazane = dialogi.Shown().size();
      pole.SetText(w.tekst);
      if (w.odmowa)
        dialogi.Answer(platform::answer::kOk);

      Zapisz("2506");

      if (w.odmowa) {
        // The rate is read in the regional form first: a text that is no
        // number has a refusal of its own.
        const bool stawkaBezLiczby = p.pole == &FrmEdycjaKartoteki::txtStawkaP && w.tekst == "abc";
        // w.odmowa is present only for a text the kind refuses, and holds what the message says
        // after the label.
        EXPECT_EQ(dialogi.Prompts().back(),
                  stawkaBezLiczby ? "Źle wpisana stawka podatkowa - zmiany nie zostały zapisane"
                                  : "Błędna liczba w polu " + std::string(p.etykieta) + *w.odmowa);
        EXPECT_EQ(Czerwiec(), przed);
        continue;
      }
      EXPECT_EQ(dialogi.Shown().size(), pokazane);
      // Loading again fills the box from the file, so the comparison below is with the stored
      // number and not with the text still standing in the box.
      WczytajCzerwiec();
      // Numbers are compared and not texts, so the way the box writes a number does not matter.
      EXPECT_EQ(LiczbaWpisana(pole.Text()), w.wartosc);
    }
    pole.SetText(stary);
  }
}

// A month the payroll wrote holds amounts it keeps unrounded: the union dues
// of a percent of the pay, the health part the box shows rounded. Any edit of
// the month saves: the boxes the user left keep the card's values to the last
// decimal, also in another month a save is confirmed into, while a changed box
// is still checked by its kind.
TEST_F(ZapisKartyTest, ACardWithUnroundedDuesSavesAnEditAndKeepsWhatWasNotChanged) {
  RekordKarty czerwiec = KartaNowak(5429.20);
  // 0.01% of 5429.20 is 0.54292 and 0.5% of it is 27.146, neither of them in whole grosze. The
  // 12.345 below is an amount that its box would refuse if it were typed.
  czerwiec.ZwiazekZawodowy = 0.54292;
  czerwiec.Solidarnosc = 27.146;
  czerwiec.SkladkaZDRI = 12.345;
  czerwiec.ZastosStaPOD = 0.12;
  ZapiszMiesiac(6, {czerwiec, KartaInnej()});
  ZapiszMiesiac(5, {KartaNowak(5000)});
  const RekordKarty innaPrzed = KartyCzerwca()[1];
  WczytajCzerwiec();
  EXPECT_EQ(Edytor().txtZwiazekZawodowy.Text(), "0,54292");

  Edytor().txtPremia.SetText("250");
  Zapisz("2506");
  EXPECT_TRUE(dialogi.Shown().empty());
  RekordKarty po = KartyCzerwca()[0];
  EXPECT_EQ(po.Premia, 250);
  // Exact equality holds because an untouched box gives the value of the loaded record; its text
  // is not read back into a number.
  EXPECT_EQ(po.ZwiazekZawodowy, 0.54292);
  EXPECT_EQ(po.Solidarnosc, 27.146);
  EXPECT_EQ(po.SkladkaZDRI, 12.345);
  EXPECT_EQ(po.ZastosStaPOD, 0.12);
  EXPECT_EQ(KartyCzerwca()[1].Premia, innaPrzed.Premia);

  const std::string przed = Czerwiec();
  // Half a grosz is refused in a changed box, although untouched boxes of the same card hold
  // amounts with more decimals.
  Edytor().txtPremia.SetText("0,005");
  dialogi.Answer(platform::answer::kOk);
  Zapisz("2506");
  EXPECT_EQ(dialogi.Prompts().back(),
            "Błędna liczba w polu Premia (kwotę wpisz w pełnych groszach: najwyżej dwie "
            "cyfry po przecinku)");
  EXPECT_EQ(Czerwiec(), przed);

  // 250 is what the last save stored, so with this text the box counts as unchanged again.
  // Potracenie3 is then the only change, and it lies outside the recomputation.
  Edytor().txtPremia.SetText("250");
  Edytor().txtPotracenie3.SetText("12,5");
  Zapisz("2506");
  po = KartyCzerwca()[0];
  EXPECT_EQ(po.Potracenie3, 12.5);
  EXPECT_EQ(po.ZwiazekZawodowy, 0.54292);
  EXPECT_EQ(po.SkladkaZDRI, 12.345);

  dialogi.Answer(platform::answer::kYes);
  // The untouched boxes take their values from the card last loaded or saved, here June's, and not
  // from May's record. May therefore gets 27.146 and 12.345 in full, not the rounded amounts
  // shown.
  Zapisz("2505");
  const RekordKarty maj = CzytajKarty(SciezkaPlikuKart("2505"))[0];
  EXPECT_EQ(maj.Zasadnicza, 5429.20);
  EXPECT_EQ(maj.Solidarnosc, 27.146);
  EXPECT_EQ(maj.SkladkaZDRI, 12.345);
}

TEST_F(ZapisKartyTest, AFailureNamesItsStepAndLeavesNoTemporaryFile) {
  ZapiszMiesiac(6, {KartaNowak(1000)});
  WczytajCzerwiec();
  // The folder goes only after June is loaded; without a loaded month the save would stop at its
  // first check and never reach the file. The number after "lini" is the step from kKrokiZapisu: 2
  // here, 3 for the file cut short below.
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
  dialogi.Answer(platform::answer::kOk);
  Zapisz("2506");
  EXPECT_EQ(dialogi.Prompts().back(), "Błąd nr 76 w lini 2");
  ZapiszMiesiac(6, {KartaNowak(1000)});
  const std::string przed = Czerwiec();
  // Half of the file can be opened but ends before its records do, so the failure comes one step
  // later than with the missing folder.
  const std::string uciety = przed.substr(0, przed.size() / 2);
  folder.WriteFile("ORVETA\\karta\\Biuro2506.dta", uciety);
  dialogi.Answer(platform::answer::kOk);
  Zapisz("2506");
  EXPECT_EQ(dialogi.Prompts().back(), "Błąd nr 62 w lini 3");
  // The damaged file is left exactly as found, and the folder holds no second file beside it.
  EXPECT_EQ(Czerwiec(), uciety);
  EXPECT_EQ(PlikiFolderuKart(), std::set<std::string>{"Biuro2506.dta"});
}

}  // namespace
}  // namespace trelvin
