// The yearly rates window driven as a user does: the record of the list year in
// the boxes, the save that replaces or appends, the file made when it is missing
// and the administrator a save puts in force.
#include "pay_settings/frm_podatki.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wpisane_liczby.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;

// Builds a record whose year also marks field 28 and the surname, so that a test can tell which
// record's carried fields ended up where. Fields not set here, such as Solid and ZR, stay empty,
// and the opening test counts on that.
RekordStawek Stawki(const std::string& rok, const std::string& stawka1) {
  RekordStawek r;
  // The four rates and four limits are texts and the amounts below are numbers, the same split
  // RekordZOkna makes when it saves. A text is shown as it stands, while a number goes through the
  // regional form.
  r.Stawka1 = stawka1;
  r.Stawka2 = "32";
  r.Stawka3 = "0";
  r.Stawka4 = "0";
  r.ProgI = "85528";
  r.ProgII = "999999";
  r.ProgIII = "0";
  r.ProgIV = "0";
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Ubrent = 6.0;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9.0;
  r.FuPr = 2.45;
  r.FGSP = 0.1;
  r.DniPracy = 21;
  r.PRKu = 139.06;
  r.StZDI = 1.25;
  r.KwPodstZDRwlasciciela = 2505.35;
  r.PodstawaDoKZP = "brutto";
  r.SklRentPrd = 4.5;
  // For 2009 this gives z2009; the window has no box for the field, so a save can only carry it
  // over from a record.
  r.Pole28 = "z" + rok;
  r.Rok = rok;
  r.ImieAdministratora = "Anna";
  r.NazwiskoAdministratora = "Kowalska " + rok;
  return r;
}

// Each test starts with an empty rates folder and makes the file it needs, or none. The window is
// not opened here: the first use of frmPodatki-> loads it, so files, list date and dialog answers
// must be in place before that.
class FrmPodatkiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    // The window takes its year from this date, here 2009; a test that wants another year changes
    // it before the window loads.
    DataListy = "15-03-2009";
    // Something stands in dane while Dane.dta does not, so the tests of a missing file meet an
    // absent file and not an absent folder.
    folder.WriteFile("dane\\.keep", "");
  }

  std::string Sciezka() const { return SciezkaDanych + "\\dane\\Dane.dta"; }

  // Writes the records in the order given, so an index into the list is also the index into
  // Rekordy(). The list must hold at least one record, since front() has no meaning on an empty
  // one.
  void Zaloz(const std::vector<RekordStawek>& rekordy) const {
    ZalozPlikStawek(Sciezka(), rekordy.front());
    // Starts at 1 because record 0 was written when the file was made.
    for (std::size_t i = 1; i < rekordy.size(); ++i)
      DopiszRekordStawek(Sciezka(), rekordy[i]);
  }

  // The file's lines: 38 to a record, one field each.
  std::vector<std::string> Linie() const {
    std::vector<std::string> linie;
    const std::string bajty = folder.ReadFile("dane\\Dane.dta");
    // Counts on CR LF after every line, the last one included. An empty field still yields an
    // empty string, which keeps the 38 lines to a record.
    for (std::size_t poczatek = 0; poczatek < bajty.size();) {
      const std::size_t koniec = bajty.find("\r\n", poczatek);
      linie.push_back(bajty.substr(poczatek, koniec - poczatek));
      // Steps over both end bytes: in "19\r\n32\r\n" the first line ends at 2, the next starts at
      // 4 and ends at 6, and 8 equals the size, so the walk stops.
      poczatek = koniec + 2;
    }
    return linie;
  }

  // Reads the file anew at each call, so a list fetched before a save does not show what the save
  // wrote.
  std::vector<RekordStawek> Rekordy() const {
    platform::RecordReader plik(Sciezka());
    std::vector<RekordStawek> rekordy;
    while (!plik.Eof())
      rekordy.push_back(CzytajRekordStawek(plik));
    return rekordy;
  }

  testkit::DataFolder folder;
  // Answers are queued before the step that opens a dialog and are used up in that order; Shown()
  // keeps what was asked, for the checks afterwards.
  testkit::ScriptedDialogs dialogs;
};

TEST_F(FrmPodatkiTest, OpeningShowsTheListYearsRecordInRegionalNumbers) {
  // The wanted year stands between two others, each with its own first rate, so taking simply the
  // first or the last record would show 19 or 17 instead of 18.
  Zaloz({Stawki("2008", "19"), Stawki("2009", "18"), Stawki("2010", "17")});
  frmPodatki.Show();
  EXPECT_EQ(frmPodatki->Caption(), "Instalacja - Podatki , Stawki ZUS , Wskazniki");
  EXPECT_EQ(frmPodatki->Label18.Caption(), "Stawki obowiązujące na 2009 rok");
  EXPECT_EQ(frmPodatki->txtStawka1.Text(), "18");
  EXPECT_EQ(frmPodatki->txtProgI.Text(), "85528");
  // Held as the number 111.25, so it is shown with the regional comma; the limit above is a text
  // and appears unchanged.
  EXPECT_EQ(frmPodatki->txtKosztyUzyskania.Text(), "111,25");
  EXPECT_EQ(frmPodatki->txtFGSP.Text(), "0,1");
  EXPECT_EQ(frmPodatki->txtsklRentPrd.Text(), "4,5");
  // An unset field shows as an empty box, not as 0.
  EXPECT_EQ(frmPodatki->txtSolid.Text(), "");
  EXPECT_EQ(frmPodatki->txtPodstawaDoKZP.Text(), "brutto");
  // The exact product is 225.4815, so this also checks the rounding to the grosz.
  EXPECT_EQ(frmPodatki->Label36.Caption(), "225,48");  // 9 % of 2505,35
  // Only a finished save or append writes this label, so it is still empty after loading.
  EXPECT_EQ(frmPodatki->Label34.Caption(), "");
}

TEST_F(FrmPodatkiTest, SavingConvertsCommasAndTheKeywordAndReplacesEveryRecordOfTheYear) {
  // The two records of 2009 are kept apart by one of 2008, so the save has to go on past its first
  // match and leave the record between them alone.
  Zaloz({Stawki("2009", "18"), Stawki("2008", "19"), Stawki("2009", "18")});
  frmPodatki->txtstZDI.SetText("7,75");
  frmPodatki->txtStawka1.SetText("19,5");
  frmPodatki->txtPodstawaDoKZP.SetText(" Brutto ");
  frmPodatki->txtKasach.SetText("9");
  frmPodatki->txtKwPodstZDRwlasciciela.SetText("2000");
  // An empty box passes the check and is saved as the number 0, which is what the record is later
  // compared with.
  frmPodatki->txtSolid.SetText("");
  frmPodatki->cmdZapisz.Click();

  // RekordZOkna writes the point form back into a number box, but leaves the keyword box as typed:
  // only the record gets the trimmed, small-letter word.
  EXPECT_EQ(frmPodatki->txtstZDI.Text(), "7.75");
  EXPECT_EQ(frmPodatki->txtPodstawaDoKZP.Text(), " Brutto ");
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Zapisane zmiany do 2009 roku");
  // 9 * 2000 / 100, worked out from the saved record and not from the one loaded.
  EXPECT_EQ(frmPodatki->Label36.Caption(), "180");
  const std::vector<RekordStawek> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  for (int i : {0, 2}) {
    EXPECT_EQ(rekordy[i].StZDI, platform::Variant(7.75));
    // A rate kept as text stays a text with a point, while StZDI above becomes a number; the two
    // kinds of Variant are compared as such.
    EXPECT_EQ(rekordy[i].Stawka1, platform::Variant("19.5"));
    EXPECT_EQ(rekordy[i].PodstawaDoKZP, platform::Variant("brutto"));
    EXPECT_EQ(rekordy[i].Solid, platform::Variant(0));
    // Taken from each record's own old value, as the boxes have nothing to give for it.
    EXPECT_EQ(rekordy[i].Pole28, platform::Variant("z2009"));
    EXPECT_EQ(rekordy[i].NazwiskoAdministratora, platform::Variant("Kowalska 2009"));
  }
  EXPECT_EQ(rekordy[1].Stawka1, platform::Variant("19"));
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmPodatkiTest, ARateLimitOrAmountNotWhollyANumberIsNamedByItsLabelAndNothingIsSaved) {
  Zaloz({Stawki("2009", "18")});
  const std::string przed = folder.ReadFile("dane\\Dane.dta");
  struct Przypadek {
    platform::TextBox FrmPodatki::*pole;
    const char* tekst;
    const char* komunikat;
  };
  // Made only of digits and still within the range of a double, yet far above any bound a box has.
  // The string must outlive the table below, whose rows keep a bare pointer into it.
  const std::string trzystaCyfr(300, '1');
  const Przypadek przypadki[] = {
      {&FrmPodatki::txtStawka1, "19%", "Błędna liczba w polu Stawka 1"},
      {&FrmPodatki::txtProgI, "85.528,00", "Błędna liczba w polu do"},
      {&FrmPodatki::txtsklRentPrd, "6,5,", "Błędna liczba w polu Stawka Rentowa"},
      {&FrmPodatki::txtDniPracy, "21 dni",
       "Błędna liczba w polu Ilość dni pracy w mies. (wpisz liczbę całkowitą od 0 do 31)"},
      {&FrmPodatki::txtStawka2, trzystaCyfr.c_str(), "Błędna liczba w polu Stawka 2"},
      {&FrmPodatki::txtProgII, trzystaCyfr.c_str(), "Błędna liczba w polu do"},
      {&FrmPodatki::txtUbemer, "100,01", "Błędna liczba w polu Stawka Emerytalna"},
      {&FrmPodatki::txtKwotaUlgi, "10000000000000", "Błędna liczba w polu Kwota ulgi podatkowej"},
      {&FrmPodatki::txtZR, "12zł50", "Błędna liczba w polu Kwota zasilku rodzinego  na 1 os."},
      {&FrmPodatki::txtMInBRUTTO, "1.200,50",
       "Błędna liczba w polu Najniższe wynagrodzenie brutto"},
      {&FrmPodatki::txtSklPZU, "abc", "Błędna liczba w polu Składka na PZU"},
      {&FrmPodatki::txtKwotaGRE, "31-02-2009",
       "Błędna liczba w polu Graniczna kwota do składek Emerytanej i Rentowej."},
      {&FrmPodatki::txtDniPracy, "32",
       "Błędna liczba w polu Ilość dni pracy w mies. (wpisz liczbę całkowitą od 0 do 31)"},
  };
  // One box at a time is spoiled, tried and put back. The check names the first wrong box in
  // window order, so a "19%" left in Stawka 1 would be reported in place of every later row's box.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // A refused save stops before RekordZOkna, so no other box has had its text rewritten and this
    // one is all that needs restoring.
    const std::string byl = (*frmPodatki.*p.pole).Text();
    (*frmPodatki.*p.pole).SetText(p.tekst);
    // Queued before the click because the message opens, and waits for its answer, inside the
    // click.
    dialogs.Answer(platform::answer::kOk);
    frmPodatki->cmdZapisz.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(folder.ReadFile("dane\\Dane.dta"), przed);
    (*frmPodatki.*p.pole).SetText(byl);
  }
  // A space between thousands and a decimal comma are both taken: the saved number is 1200.5. This
  // save also shows that the loop left no wrong text behind.
  frmPodatki->txtZR.SetText("1 200,5");
  // Zero is the lower end of a rate's range and is accepted.
  frmPodatki->txtUbemer.SetText("0");
  frmPodatki->cmdZapisz.Click();
  EXPECT_EQ(Rekordy()[0].ZR, platform::Variant(1200.5));
  EXPECT_EQ(Rekordy()[0].Ubemer, platform::Variant(0));
}

// Every number box tried with the same values: a rate takes any decimals from
// 0 up to 100, an amount whole grosze, a union or KZP due a fraction below 1
// too, the working days of a month a whole number. A refusal names the box and
// keeps the rates file byte for byte; a value taken is saved and shown again
// as it was typed when the window opens anew.
TEST_F(FrmPodatkiTest, EveryNumberBoxRefusesWhatItsKindCannotMeanAndKeepsWhatItTakes) {
  using testkit::RodzajPola;
  Zaloz({Stawki("2009", "18")});
  // Joins a box with what the test kit needs to foretell the outcome: the name used in the
  // message, the kind of number and, for the working days, the bound.
  struct Pole {
    platform::TextBox FrmPodatki::*pole;
    testkit::PoleProbne probne;
  };
  const RodzajPola procent = RodzajPola::kNieujemna;
  const RodzajPola kwota = RodzajPola::kKwota;
  const RodzajPola skladka = RodzajPola::kKwotaLubUlamek;
  // Holds the boxes of kPolaOkna except the keyword's. Nothing forces the two tables to agree, so
  // a new number box needs a row here as well. The employer's disability rate goes by the name of
  // the label before it, and the limits by "do" without the leading space.
  const Pole pola[] = {
      {&FrmPodatki::txtStawka1, {"Stawka 1", procent}},
      {&FrmPodatki::txtProgI, {"do", kwota}},
      {&FrmPodatki::txtStawka2, {"Stawka 2", procent}},
      {&FrmPodatki::txtProgII, {"do", kwota}},
      {&FrmPodatki::txtStawka3, {"Stawka 3", procent}},
      {&FrmPodatki::txtProgIII, {"do", kwota}},
      {&FrmPodatki::txtStawka4, {"Stawka 4", procent}},
      {&FrmPodatki::txtProgIV, {"do", kwota}},
      {&FrmPodatki::txtKwotaUlgi, {"Kwota ulgi podatkowej", kwota}},
      {&FrmPodatki::txtKosztyUzyskania, {"Koszty uzyskania normalne", kwota}},
      {&FrmPodatki::txtPRKu, {"Koszty uzyskania zwiekszone", kwota}},
      {&FrmPodatki::txtUbrent, {"Stawka Rentowa", procent}},
      {&FrmPodatki::txtsklRentPrd, {"Stawka Rentowa", procent}},
      {&FrmPodatki::txtUbemer, {"Stawka Emerytalna", procent}},
      {&FrmPodatki::txtUbChor, {"Stawka Chorobowa", procent}},
      {&FrmPodatki::txtUbWypad, {"Stawka Wypadkowa", procent}},
      {&FrmPodatki::txtStaFEP, {"Stawka na FEP", procent}},
      {&FrmPodatki::txtKasach, {"Stawka Zdrowotna Kasa razem  (np.9)", procent}},
      {&FrmPodatki::txtstZDI, {"Stawka Zdrowotna Indywidualna", procent}},
      {&FrmPodatki::txtFuPr, {"Stawka  na Fundusz Pracy", procent}},
      {&FrmPodatki::txtFGSP, {"Stawka na Fundusz Gwar.Św.Pr.", procent}},
      {&FrmPodatki::txtDniPracy, {"Ilość dni pracy w mies.", RodzajPola::kCalkowita, "31"}},
      {&FrmPodatki::txtZR, {"Kwota zasilku rodzinego  na 1 os.", kwota}},
      {&FrmPodatki::txtZPielegnacyjny, {"Kwota zasiłku pielęgnacyjnego", kwota}},
      {&FrmPodatki::txtSklKZP, {"Kwota(wsk) potrąceń na KZP", skladka}},
      {&FrmPodatki::txtSolid, {"Solidarność", skladka}},
      {&FrmPodatki::txtSklZWZ, {"Związek Zawodowy", skladka}},
      {&FrmPodatki::txtSklPZU, {"Składka na PZU", kwota}},
      {&FrmPodatki::txtTrzynastka, {"Wskaźnik trzynastki np. 8.5", procent}},
      {&FrmPodatki::txtMInBRUTTO, {"Najniższe wynagrodzenie brutto", kwota}},
      {&FrmPodatki::txtKwotaGRE, {"Graniczna kwota do składek Emerytanej i Rentowej.", kwota}},
      {&FrmPodatki::txtKwPodstZDRwlasciciela,
       {"Kwota podstawy zdrowotnej samodzielnie prow.dział.gospod", kwota}},
      {&FrmPodatki::TxtKwPodstZUSswiadczSoc,
       {"Kwota podstawy składek ZUS dla świadczeń socjalnych", kwota}},
  };
  // Each box is left at 1 when its turn ends, a value that suits every kind here, so that a last
  // refused value cannot be reported during the next box's turn.
  for (const Pole& p : pola) {
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(p.probne.nazwa + " " + wartosc);
      // Taken afresh for each value, because an accepted one has changed the file since the last
      // turn.
      const std::string przed = folder.ReadFile("dane\\Dane.dta");
      const std::size_t pokazane = dialogs.Shown().size();
      // The expected message comes from the kind alone, not from the window; an empty result means
      // the value must be accepted.
      const std::optional<std::string> odmowa = testkit::OdmowaWartosci(p.probne, wartosc);
      if (odmowa)
        dialogs.Answer(platform::answer::kOk);
      (*frmPodatki.*p.pole).SetText(wartosc);
      frmPodatki->cmdZapisz.Click();
      if (odmowa) {
        // Ends the test at once when no message came: the queued answer would still be waiting and
        // would be given to some later dialog.
        ASSERT_EQ(dialogs.Shown().size(), pokazane + 1) << "the value was not refused";
        EXPECT_EQ(dialogs.Shown().back().prompt, *odmowa);
        EXPECT_EQ(folder.ReadFile("dane\\Dane.dta"), przed);
      } else {
        EXPECT_EQ(dialogs.Shown().size(), pokazane);
        // Loading the window again makes the text compared below come from the file, not from what
        // typing left in the box.
        frmPodatki.Unload();
        frmPodatki.Show();
        // Both sides are brought to points, since a saved text comes back with a point and a saved
        // number with the regional comma, while the value tried may use either.
        EXPECT_EQ(PrzecinekNaKropke((*frmPodatki.*p.pole).Text()), PrzecinekNaKropke(wartosc));
      }
    }
    (*frmPodatki.*p.pole).SetText("1");
  }
}

TEST_F(FrmPodatkiTest, AYearWithoutRecordIsAppendedOnYesWithTheLastRecordsCarriedFields) {
  Zaloz({Stawki("2008", "19"), Stawki("2009", "18")});
  // Neither record is of 2010, so the save finds nothing to replace and turns to DopiszRok.
  DataListy = "15-01-2010";
  frmPodatki.Show();
  // With no record of its own year the window still opens filled, here with the values of 2009.
  EXPECT_EQ(frmPodatki->txtStawka1.Text(), "18");
  frmPodatki->txtStawka1.SetText("17");
  dialogs.Answer(platform::answer::kYes);
  frmPodatki->cmdZapisz.Click();

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Brak pliku danych ogólnych w podkatalogu Dane na ten rok , Zostaną założone na w/w "
            "danych");
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak zbioru Dane na rok 2010");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kYesNo | mb::kInformation);
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Dopisano w/w dane do 2010 roku");
  const std::vector<RekordStawek> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(rekordy[1].Stawka1, platform::Variant("18"));
  EXPECT_EQ(rekordy[2].Rok, platform::Variant("2010"));
  EXPECT_EQ(rekordy[2].Stawka1, platform::Variant("17"));
  // The mark is z2009 and not z2010: DopiszRok copies the field from the file's last record
  // instead of forming one for the new year.
  EXPECT_EQ(rekordy[2].Pole28, platform::Variant("z2009"));
  EXPECT_EQ(rekordy[2].NazwiskoAdministratora, platform::Variant("Kowalska 2009"));
}

TEST_F(FrmPodatkiTest, NoToTheAppendLeavesTheFileByteForByte) {
  Zaloz({Stawki("2008", "19")});
  const std::string przed = folder.ReadFile("dane\\Dane.dta");
  // The list year is 2009 and the file knows only 2008, so this save too ends in the question
  // about appending.
  frmPodatki->txtStawka1.SetText("17");
  dialogs.Answer(platform::answer::kNo);
  frmPodatki->cmdZapisz.Click();
  EXPECT_EQ(folder.ReadFile("dane\\Dane.dta"), przed);
  EXPECT_EQ(frmPodatki->Label34.Caption(), "");
  // The pass that looks for the year's records is given a work file; none may be left in the
  // folder after it found nothing to change.
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\dane\\TYMCZ.dta"));
}

// A save of an older year is what that year's steps read back, and puts that
// year's administrator in force.
TEST_F(FrmPodatkiTest, SavingAnOlderYearGivesItsStepsTheValuesAndItsAdministrator) {
  Zaloz({Stawki("2008", "19"), Stawki("2009", "18")});
  // Must come before the first use of the window, which fixes its year on loading.
  DataListy = "15-12-2008";
  frmPodatki->txtStawka1.SetText("19");
  frmPodatki->txtPRKu.SetText("139,06");
  frmPodatki->txtPodstawaDoKZP.SetText("Zasadnicza");
  frmPodatki->cmdZapisz.Click();
  // Reads the year back through the lookup by year instead of the raw file, so it shows that the
  // saved forms are ones this reader understands.
  const StawkiRoku stawki = StawkiRokuFolderu("2008");
  EXPECT_EQ(stawki.Stawka1, "19");
  EXPECT_DOUBLE_EQ(stawki.PRKu, 139.06);
  EXPECT_EQ(stawki.PodstawaDoKZP, "zasadnicza");
  EXPECT_EQ(StawkiRokuFolderu("2009").Stawka1, "18");
  // The window's year and the list year are both 2008 here, the condition under which a save puts
  // the record's administrator in force.
  EXPECT_EQ(NazwiskoAdministratora, "Kowalska 2008");
}

// The window opened at March 2009 keeps saving into 2009 after the main window
// has moved the list date to 2010 and put 2010's administrator in force: 2010's
// record stays byte for byte, and 2010's administrator stays in force.
TEST_F(FrmPodatkiTest, ASaveAfterTheListDateMovedGoesIntoTheYearTheWindowShows) {
  Zaloz({Stawki("2009", "18"), Stawki("2010", "17")});
  // Opened now so that the window settles on 2009 before the date moves; left to the first use
  // below, it would load 2010.
  frmPodatki.Show();
  const std::vector<std::string> przed = Linie();
  // Two records of 38 lines; the count guards the iterator steps further down.
  ASSERT_EQ(przed.size(), 76u);
  testkit::ZmienDateListy("15-01-2010");
  // Puts the 2010 names in force beforehand, so a save that wrongly set those of 2009 would be
  // seen in the last check.
  PostawAdministratoraRoku(Sciezka(), "2010");
  frmPodatki->txtStawka1.SetText("18,5");
  frmPodatki->cmdZapisz.Click();

  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(frmPodatki->Label18.Caption(), "Stawki obowiązujące na 2009 rok");
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Zapisane zmiany do 2009 roku");
  const std::vector<RekordStawek> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[0].Rok, platform::Variant("2009"));
  EXPECT_EQ(rekordy[0].Stawka1, platform::Variant("18.5"));
  const std::vector<std::string> po = Linie();
  ASSERT_EQ(po.size(), 76u);
  EXPECT_EQ(std::vector<std::string>(po.begin() + 38, po.end()),
            std::vector<std::string>(przed.begin() + 38, przed.end()));
  EXPECT_EQ(NazwiskoAdministratora, "Kowalska 2010");
}

// The file made holds the list year with the administrator in force and no
// rates: the user types them and saves.
TEST_F(FrmPodatkiTest, AMissingFileIsMadeOnYesWithTheListYearAndThenReplacedBySaving) {
  // Set before the window opens, because the new file's first record takes its administrator from
  // these shared variables.
  ImieAdministratora = "Anna";
  NazwiskoAdministratora = "Kowalska";
  // Yes agrees to making the file and OK closes the notice that follows; both dialogs open while
  // the window is loading.
  dialogs.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
  frmPodatki.Show();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Brak pliku danych ogólnych w podkatalogu Dane , Założenie zbioru od nowa Tak ?");
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak zbioru Dane !");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kYesNo | mb::kInformation);
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Uzupełnij dane i Zapisz zmiany!");
  EXPECT_EQ(dialogs.Shown()[1].title, "Wpis pierwszy !");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kCritical);
  // The new record is not shown in the boxes, so they stay empty even though the file now exists.
  EXPECT_EQ(frmPodatki->txtStawka1.Text(), "");
  std::vector<RekordStawek> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].Rok, platform::Variant("2009"));
  EXPECT_EQ(rekordy[0].Stawka1.Text(), "");
  EXPECT_EQ(rekordy[0].ImieAdministratora.Text(), "Anna");
  EXPECT_EQ(rekordy[0].NazwiskoAdministratora.Text(), "Kowalska");

  frmPodatki->txtStawka1.SetText("19");
  // The year now has its record, so this save replaces it without a question and the file still
  // holds one. The boxes left empty do not hold it back.
  frmPodatki->cmdZapisz.Click();
  rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].Stawka1, platform::Variant("19"));
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Zapisane zmiany do 2009 roku");
}

TEST_F(FrmPodatkiTest, NoToAMissingFileWritesNothingAndAFailedSaveShowsItsNumberAndStep) {
  // The No goes to the question asked while the window loads at the first use below; the OK closes
  // the error message of the save.
  dialogs.Answer(platform::answer::kNo).Answer(platform::answer::kOk);
  frmPodatki->cmdZapisz.Click();
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\dane\\Dane.dta"));
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // 53 is the number for a file not found. The 2 is the value of krok: the record was built from
  // the boxes, and the pass over the file then failed.
  EXPECT_EQ(dialogs.Shown()[1].prompt, " Błąd nr 53 w linni 2");
  EXPECT_EQ(dialogs.Shown()[1].title, "Trelvin");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kOkOnly);
}

// A replace or an append the full disk stops says so and names the rates file,
// which stays byte for byte as it was.
TEST_F(FrmPodatkiTest, ASaveOnAFullDiskNamesTheRatesFileAndLeavesIt) {
  struct Przypadek {
    const char* dataListy;
    // With -1 there is no room even for a copy as long as the present file, which stops a
    // replacement; with 0 the present contents fit but an added record does not.
    int wolneMiejsce;             // bytes the disk has beyond the file's own size
    std::vector<int> odpowiedzi;  // an appended year is asked for first
    // The step tells the two ways apart: a replacement fails in step 2, while rewriting the year's
    // records, and an append in step 3, after the user has said yes.
    const char* poczatek;
  } przypadki[] = {
      {"15-03-2009", -1, {platform::answer::kOk}, " Błąd nr 75 w linni 2"},
      {"15-03-2011", 0, {platform::answer::kYes, platform::answer::kOk}, " Błąd nr 75 w linni 3"},
  };
  Zaloz({Stawki("2009", "18"), Stawki("2010", "19")});
  const std::string przed = folder.ReadFile("dane\\Dane.dta");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.dataListy);
    DataListy = p.dataListy;
    // An open window keeps the year it loaded, so it is closed for the new list date to count; it
    // loads again at its next use inside the call below.
    frmPodatki.Unload();
    // Adding -1 to the unsigned size wraps round to one byte less, as intended.
    const std::string pokazane = testkit::TextOnFullDisk(przed.size() + p.wolneMiejsce, [&] {
      frmPodatki->txtStawka1.SetText("17");
      for (int odpowiedz : p.odpowiedzi)
        dialogs.Answer(odpowiedz);
      frmPodatki->cmdZapisz.Click();
      // The last prompt is the error in both cases, because the question about appending comes
      // before it.
      return dialogs.Prompts().back();
    });
    EXPECT_EQ(pokazane, testkit::FullDiskMessage(p.poczatek, folder.Path() / "dane" / "Dane.dta"));
    EXPECT_EQ(folder.ReadFile("dane\\Dane.dta"), przed);
  }
}

}  // namespace
