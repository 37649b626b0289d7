// The card-file run as the payroll list window starts it: the question, the
// settings read again, one record per active employee keyed by citizenship, the
// file replaced only by a run that ends well, an employee without a pay record,
// and the checks of the names that build the path. The assertions hold what the
// card takes from the files and the zeroing of the results, not computed amounts.
#include "payroll/utworz_kartoteke.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

// The text ends with a blank, and the dialogs are compared whole, so the blank has to stay for the
// question to match.
const char kPytanieKartoteki[] =
    "Czy chcesz wykonać kartotekę z aktualnej na ten miesiac listy płac ";
// The path is relative to the data folder. Its file name joins the list short name B with the
// period 1001, which is the year 10 and month 01 of the list date 15-01-2010.
const char kKarta[] = "ORVETA\\karta\\B1001.dta";
// The closing message of a run whose calculation failed for Wójcik.
const char kBezWojcik[] =
    "Wykonano kartotekę za 1001 bez kart osób, których płacy nie udało się wyliczyć: WÓJCIK "
    "MAŁGORZATA. Popraw ich dane płacowe i wykonaj kartotekę ponownie.";

// One description from which both the person record and the pay record are built, so that the two
// agree on the key fields. The defaults give an active Polish employee without a passport, and a
// test changes just the field it is about.
struct PracownikKartoteki {
  std::string nazwisko;
  std::string imie;
  std::string pesel;
  std::string obywatelstwo = "POLSKIE";
  std::string paszport;
  // An employee with status 1 gets a card; the tests set 2 for one the run has to pass over.
  int status = 1;
  std::string kod = "011000";
};

// The names go into the record as given, trailing blanks included. Several of the fixed values are
// looked up again by their position in the card: the postal code at 118, the birth date at 126,
// the tax office at 165.
RekordOsoby OsobaKartoteki(const PracownikKartoteki& p) {
  RekordOsoby r = testkit::Osoba(p.nazwisko, p.imie, p.pesel, 0);
  r.KodUbezpieczenia = p.kod;
  r.DataUrodzenia = "15-03-1975";
  r.Kod = "90-001";
  r.Miejscowosc = "Łódź";
  r.Ulica = "Piotrkowska";
  r.NrDomu = "12";
  // The inner and leading blanks belong to the value: position 147 of the card has to show it
  // unchanged, so a run that trimmed every text would fail there.
  r.Etat = "  1  1";
  r.Grupa = "a";
  r.UrzadSkarbowy = "US Łódź-Bałuty";
  r.Paszport = p.paszport;
  r.Obywatelstwo = p.obywatelstwo;
  r.DataZatrudnienia = "01-09-2005";
  r.StatusAktywnosci = p.status;
  return r;
}

// Unlike the person record, the pay record holds the names without trailing blanks. For Nowak the
// two files therefore differ in padding, and the run still has to find his pay. The PESEL,
// passport and citizenship are the same in both.
RekordPlacy PlacaKartoteki(const PracownikKartoteki& p) {
  RekordPlacy r = testkit::Placa(platform::RTrim(p.nazwisko), platform::RTrim(p.imie), p.pesel, 1);
  r.KodUbezpieczenia = p.kod;
  r.Zasadnicza = 3000;
  r.DataZatrudnienia = "01-09-2005";
  r.Paszport = p.paszport;
  r.Obywatelstwo = p.obywatelstwo;
  r.Grupa = "a";
  return r;
}

PracownikKartoteki Polak(const std::string& nazwisko, const std::string& imie,
                         const std::string& pesel) {
  PracownikKartoteki p;
  p.nazwisko = nazwisko;
  p.imie = imie;
  p.pesel = pesel;
  return p;
}

// Nowak's names stand in the person file with trailing blanks.
const PracownikKartoteki kNowakKartoteki = Polak("NOWAK     ", "JAN       ", "75031512345");
// The Polish letters in her names make the checks depend on the Windows-1250 conversion of the
// files as well as on the fields.
const PracownikKartoteki kWojcik = Polak("WÓJCIK", "MAŁGORZATA", "80052254321");
const PracownikKartoteki kKowalski = Polak("KOWALSKI", "PIOTR", "68110398765");

// Prepares a data folder with payer ORVETA, list B and the rates of 2010 for each test, and
// scripts the dialogs the run shows. The person and pay files are left to the tests, which write
// them through Lista, or through Osoby and Place when the two have to differ.
class UtworzKartotekeTest : public ::testing::Test {
 protected:
  // The order matters: the shared state is reset before it is filled, and the folder, payer and
  // list names are set before SciezkaPlikuPlac, which takes no arguments and so can build the path
  // from nothing but shared state.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-01-2010";
    SciezkaPlac = SciezkaPlikuPlac();
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "15-01-2010");
    // The small files exist to create their folders. Without the karta folder the run stops with
    // an error, as MissingFilesAndFoldersAreReportedWithTheirStep shows.
    folder.WriteFile("ORVETA\\karta\\.keep", "");
    folder.WriteFile("ORVETA\\person\\.keep", "");
    folder.WriteFile("ORVETA\\bazy\\.keep", "");
    folder.WriteFile("dane\\.keep", "");
    RekordStawek stawki;
    stawki.Stawka1 = "18";
    stawki.Stawka2 = "32";
    stawki.ProgI = "85528";
    stawki.KwotaUlgi = 46.33;
    stawki.KosztyUzyskania = 111.25;
    stawki.Ubrent = 1.5;
    stawki.Ubemer = 19.52;
    stawki.UbChor = 2.45;
    stawki.UbWypad = 1.67;
    stawki.Kasach = 9;
    stawki.FuPr = 2.45;
    stawki.FGSP = 0.1;
    stawki.MinBrutto = 1317;
    stawki.KwotaGRE = 95790;
    stawki.PRKu = 139.06;
    stawki.StZDI = 7.75;
    stawki.SklRentPrd = 4.5;
    // The year has to match that of the list date 15-01-2010. A test with a list date in another
    // year must add a record for that year first.
    stawki.Rok = "2010";
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
  }

  // Writes the whole person file anew from the given employees, so a second call within a test
  // replaces the first list and does not add to it.
  void Osoby(const std::vector<PracownikKartoteki>& pracownicy) const {
    std::vector<RekordOsoby> rekordy;
    for (const PracownikKartoteki& p : pracownicy)
      rekordy.push_back(OsobaKartoteki(p));
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, rekordy);
  }
  void Place(const std::vector<RekordPlacy>& rekordy) const {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }
  // Person and pay records of the same employees.
  void Lista(const std::vector<PracownikKartoteki>& pracownicy) const {
    // Both files are written from the same employees in the same order. A test that needs an
    // employee missing from one file calls Osoby or Place alone afterwards.
    Osoby(pracownicy);
    std::vector<RekordPlacy> place;
    for (const PracownikKartoteki& p : pracownicy)
      place.push_back(PlacaKartoteki(p));
    Place(place);
  }

  // Answers Yes to the question and OK to the closing message.
  void Uruchom() {
    // The answers are queued before the call because the run asks while it is executing. They
    // cover exactly two dialogs; a run expected to show a message in between has to queue its own
    // three answers.
    dialogs.Answer(answer::kYes).Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());
  }

  // Reads the card of period 1001 whatever the shared list date is, so a test for another month
  // has to build its own path.
  std::vector<RekordKarty> Karty() const { return CzytajKarty(SciezkaPlikuKart("1001")); }
  std::string Karta() const { return folder.ReadFile(kKarta); }
  // Splits the card into its lines after converting it to UTF-8, so that the expected texts can be
  // written as they are in this source. The splitting relies on CR LF ending every line, the last
  // included; an empty card gives no lines.
  std::vector<std::string> Linie() const {
    const std::string tekst = platform::ToUtf8(Karta(), platform::CodePage::kWindows1250);
    std::vector<std::string> linie;
    for (std::size_t od = 0; od < tekst.size();) {
      const std::size_t koniec = tekst.find("\r\n", od);
      linie.push_back(tekst.substr(od, koniec - od));
      // Steps over the two characters of the line end. For "a", CR LF, "b", CR LF the starts are 0
      // and 3, and the next value, 6, equals the size and ends the loop.
      od = koniec + 2;
    }
    return linie;
  }

  // Card files and their copies anywhere under the home folder.
  int PlikiKart() const {
    // The search starts at the home folder and not at the payer's, so that a card written
    // elsewhere through a name containing ".." is counted too. Both the finished card and the
    // temporary copy count.
    int pliki = 0;
    for (const auto& wpis : std::filesystem::recursive_directory_iterator(folder.Home())) {
      const std::string nazwa = wpis.path().filename().string();
      pliki += nazwa == "B1001.dta" || nazwa == "tymcz.kar";
    }
    return pliki;
  }

  // Builds the dialog a test expects, field by field, so that one comparison checks the text,
  // style, title and answer together. The answer is kept as text, hence the conversion of the
  // number.
  testkit::ShownDialog Komunikat(const std::string& tekst, int styl, const std::string& tytul,
                                 int odpowiedz) const {
    testkit::ShownDialog d;
    d.prompt = tekst;
    d.style = styl;
    d.title = tytul;
    d.answered = std::to_string(odpowiedz);
    return d;
  }
  // The title takes the date from DataListyPrzed and not from the shared DataListy, so the
  // expectation does not follow a change of the shared date.
  testkit::ShownDialog Pytanie(int odpowiedz) const {
    return Komunikat(kPytanieKartoteki, mb::kYesNo + mb::kQuestion,
                     "Wykonanie kartoteki z listy plac za " + DataListyPrzed, odpowiedz);
  }
  // The closing message of a run that left nobody out and had no shortfall. A run with something
  // to report closes with the exclamation style and a single OK button instead, which the tests of
  // those cases check.
  testkit::ShownDialog Wykonano() const {
    return Komunikat("Wykonano kartotekę za 1001", mb::kOkCancel + mb::kInformation,
                     "Kartoteka z listy plac B", answer::kOk);
  }
  testkit::ShownDialog Blad(const std::string& tekst) const {
    return Komunikat(tekst, mb::kCritical, "Błąd", answer::kOk);
  }

  std::string DataListyPrzed = "15-01-2010";
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

// The count 7 and the old text are marks that the run could not produce itself: finding both
// afterwards shows that it ended at the question, before touching the file or the counter.
TEST_F(UtworzKartotekeTest, AnsweringNoLeavesTheCardFileUnchanged) {
  Lista({kNowakKartoteki});
  folder.WriteFile(kKarta, "poprzednia kartoteka\r\n");
  LiczbaOsob = 7;

  dialogs.Answer(answer::kNo);
  UtworzKartoteke(WybranyPracownik());

  EXPECT_EQ(dialogs.Shown(), std::vector<testkit::ShownDialog>{Pytanie(answer::kNo)});
  EXPECT_EQ(Karta(), "poprzednia kartoteka\r\n");
  EXPECT_EQ(LiczbaOsob, 7);
}

// A list without active employees is a successful run: the card file is still created, with no
// records, and the usual closing message is shown.
TEST_F(UtworzKartotekeTest, AListOfInactiveEmployeesGivesAnEmptyFile) {
  PracownikKartoteki nowak = kNowakKartoteki, wojcik = kWojcik;
  nowak.status = 2;
  wojcik.status = 2;
  Lista({nowak, wojcik});
  // Starting from 7 shows that the 0 at the end was written by the run and was not merely left
  // over.
  LiczbaOsob = 7;
  OkresListy = "0912";

  Uruchom();

  EXPECT_EQ(dialogs.Shown(),
            (std::vector<testkit::ShownDialog>{Pytanie(answer::kYes), Wykonano()}));
  EXPECT_EQ(Karta(), "");
  EXPECT_EQ(LiczbaOsob, 0);
  EXPECT_EQ(OkresListy, "0912");  // the run's period is its own
}

// The list date is the one the window loaded, whatever the settings file says.
TEST_F(UtworzKartotekeTest, TheCardIsMadeForTheListDateTheWindowLoaded) {
  Lista({kNowakKartoteki});
  // The shared date is December only while WybranyPracownik reads it, and the next statement puts
  // January back. The run thus receives an object whose date differs from the shared one, and the
  // result tells which of them it used.
  const PracownikOkna grudzien = [] {
    DataListy = "20-12-2009";
    return WybranyPracownik();
  }();
  DataListy = "15-01-2010";
  // The December card needs rates for 2009, which SetUp does not provide. The 2010 record is read,
  // given the other year and appended, so both years stand in the file.
  RekordStawek stawki2009 = RekordRokuZPliku(SciezkaPlikuStawek(), "2010");
  stawki2009.Rok = "2009";
  DopiszRekordStawek(SciezkaPlikuStawek(), stawki2009);
  dialogs.Answer(answer::kYes).Answer(answer::kOk);

  UtworzKartoteke(grudzien);

  EXPECT_EQ(dialogs.Shown().front().title, "Wykonanie kartoteki z listy plac za 20-12-2009");
  EXPECT_EQ(dialogs.Shown().back().prompt, "Wykonano kartotekę za 0912");
  EXPECT_EQ(DataListy, "15-01-2010");
  // The shared date would have led to period 1001, so the absence of that file shows that it took
  // no part in the path.
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuKart("1001")));
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("0912"));
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].DataListy, "20-12-2009");
}

TEST_F(UtworzKartotekeTest, EachRecordIsOneHundredSeventySevenLinesWithTrimmedNames) {
  PracownikKartoteki nowak = kNowakKartoteki;
  // The trailing blank has to be gone at position 5 of the card, which expects the plain code.
  nowak.kod = "011000 ";
  Osoby({nowak, kWojcik});
  RekordPlacy placaNowaka = PlacaKartoteki(nowak);
  // Nowak gets values that stand out while Wójcik keeps the defaults, so that a value written in
  // the wrong place, or carried from his record into hers, shows up. For example 150 is expected
  // at position 34, 98.5 at 59 and 80 at 64, where hers are 0, 0 and an empty text.
  placaNowaka.EFPomostowy = 1;
  placaNowaka.Rentowa = 0;
  placaNowaka.UlgaInwestycyjna = 150;
  placaNowaka.SredniaCH1 = 98.5;
  placaNowaka.Liczbadni1 = 4;
  placaNowaka.OkresOd1 = "04-01-2010";
  placaNowaka.OkresDo1 = "07-01-2010";
  placaNowaka.KodPrzerwy1 = "331";
  placaNowaka.Ch1Pr = 80;
  placaNowaka.BZP1dni = 2;
  Place({placaNowaka, PlacaKartoteki(kWojcik)});

  Uruchom();

  const std::vector<std::string> linie = Linie();
  // Two records make 354 lines. The check stops the test here if the count is wrong, since the
  // indexes used below would otherwise run past the end.
  ASSERT_EQ(linie.size(), 2u * 177u);
  struct Pozycja {
    int numer;
    const char* nowak;
    const char* wojcik;
  };
  // The positions count from 1 within a record. Texts stand in quotation marks and numbers without
  // them, and an unset field may appear as 0, as an empty quoted text or as an empty line, so the
  // expected form matters as much as the value.
  const Pozycja pozycje[] = {
      {1, "\"<Poczatek>\"", "\"<Poczatek>\""},
      {2, "\"NOWAK\"", "\"WÓJCIK\""},
      {3, "\"JAN\"", "\"MAŁGORZATA\""},
      {4, "\"75031512345\"", "\"80052254321\""},
      {5, "\"011000\"", "\"011000\""},
      {34, "150", "0"},
      {52, "\"POLSKIE\"", "\"POLSKIE\""},
      {59, "98.5", "0"},
      {60, "4", "0"},
      {61, "\"04-01-2010\"", "\"\""},
      {62, "\"07-01-2010\"", "\"\""},
      {63, "\"331\"", "\"\""},
      {64, "80", "\"\""},
      {108, "2", "0"},
      {118, "\"90-001\"", "\"90-001\""},
      {126, "\"15-03-1975\"", "\"15-03-1975\""},
      {133, "\"15-01-2010\"", "\"15-01-2010\""},
      {147, "\"  1  1\"", "\"  1  1\""},
      {150, "1", "1"},
      {152, "1", "1"},
      {153, "0", "1"},
      {157, "1", ""},
      {165, "\"US Łódź-Bałuty\"", "\"US Łódź-Bałuty\""},
      {177, "\"<koniec>\"", "\"<koniec>\""},
  };
  for (const Pozycja& p : pozycje) {
    EXPECT_EQ(linie[p.numer - 1], p.nowak) << "Nowak, position " << p.numer;
    // The second record begins at index 177. Position 5 is index 4 for Nowak and 177 + 5 - 1 = 181
    // for Wójcik; position 177 is 353, the last line.
    EXPECT_EQ(linie[177 + p.numer - 1], p.wojcik) << "Wójcik, position " << p.numer;
  }
  EXPECT_EQ(LiczbaOsob, 2);
}

TEST_F(UtworzKartotekeTest, TheKeyFollowsTheCitizenship) {
  struct Przypadek {
    const char* obywatelstwo;
    const char* paszport;
    const char* klucz;
    const char* wpisane;        // the card's citizenship
    bool brakOsobyWWyliczeniu;  // the calculation counts only "0" and empty as Polish
  };
  // Empty and "0" are both written to the card as POLSKIE, while other texts are kept as they
  // stand. The four Polish spellings are keyed by PESEL, and the foreign citizenship by the
  // passport number.
  const Przypadek przypadki[] = {
      {"", "", "75031512345", "POLSKIE", false},
      {"0", "", "75031512345", "POLSKIE", false},
      {"0 polskie", "", "75031512345", "0 polskie", true},
      {"polskie", "", "75031512345", "polskie", false},
      {"UKRAIŃSKIE", "EK1234567", "EK1234567", "UKRAIŃSKIE", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.obywatelstwo);
    PracownikKartoteki nowak = kNowakKartoteki;
    nowak.obywatelstwo = p.obywatelstwo;
    nowak.paszport = p.paszport;
    Lista({nowak});

    dialogs.Answer(answer::kYes);
    // The additional answer has to be queued between those to the question and to the closing
    // message, because the dialogs take the answers in order.
    if (p.brakOsobyWWyliczeniu)
      dialogs.Answer(answer::kOk);
    dialogs.Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());

    if (p.brakOsobyWWyliczeniu) {
      // The dialogs of the earlier cases are still in the list, so the message is found from its
      // end: the closing message is last and this one stands just before it. The card is
      // nevertheless written, as the checks below require for every case.
      EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 2].prompt,
                "Brak w zbiorze personalnym danych o osobie NOWAK");
    }
    const std::vector<RekordKarty> karty = Karty();
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_EQ(karty[0].Pesel.Text(), p.klucz);
    EXPECT_EQ(karty[0].Obywatelstwo, p.wpisane);
    EXPECT_EQ(karty[0].Paszport, p.paszport);
  }
}

TEST_F(UtworzKartotekeTest, RecordsFollowThePersonFileWithoutTheInactive) {
  PracownikKartoteki wojcik = kWojcik;
  wojcik.status = 2;
  // The inactive employee stands between the two active ones, so the run has to go on past her and
  // not stop at her record.
  Lista({kKowalski, wojcik, kNowakKartoteki});

  Uruchom();

  const std::vector<RekordKarty> karty = Karty();
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[0].Nazwisko, "KOWALSKI");
  EXPECT_EQ(karty[1].Nazwisko, "NOWAK");
  EXPECT_EQ(LiczbaOsob, 2);
}

TEST_F(UtworzKartotekeTest, ASecondRunReplacesTheFile) {
  Lista({kNowakKartoteki, kWojcik});
  Uruchom();
  ASSERT_EQ(Karty().size(), 2u);

  PracownikKartoteki wojcik = kWojcik;
  wojcik.status = 2;
  // She is now inactive, so the second run writes one record where the first wrote two. A run that
  // appended, or wrote over the old file without shortening it, would leave more than one.
  Lista({kNowakKartoteki, wojcik});
  Uruchom();

  const std::vector<RekordKarty> karty = Karty();
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].Nazwisko, "NOWAK");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\karta\\tymcz.kar"));
}

TEST_F(UtworzKartotekeTest, AnEmployeeWithoutPayRecordGetsAMessageAndNoRecord) {
  Lista({kNowakKartoteki, kKowalski});
  Uruchom();
  // The card of a list without her is kept as the measure: the later run has to give the same
  // bytes although it meets her record on the way.
  const std::string bezWojcik = Karta();

  dialogs.Answer(answer::kYes).Answer(answer::kOk).Answer(answer::kOk);
  // Only the person file is written again, so the pay file still holds Nowak and Kowalski alone.
  // She is placed between them so that Kowalski's card is computed after her failed turn and would
  // show anything left over from it.
  Osoby({kNowakKartoteki, kWojcik, kKowalski});
  UtworzKartoteke(WybranyPracownik());

  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{
                kPytanieKartoteki, "Wykonano kartotekę za 1001", kPytanieKartoteki,
                "Brak danych placowych dla WÓJCIK MAŁGORZATA", "Wykonano kartotekę za 1001"}));
  // Index 3 is the fourth dialog: the first run showed two, and the second run's question is the
  // third.
  const testkit::ShownDialog& brak = dialogs.Shown()[3];
  EXPECT_EQ(brak.title, "Uzupełnij dane tego pracownika w module Płaca !");
  EXPECT_EQ(brak.style, mb::kOkOnly + mb::kInformation);
  EXPECT_EQ(Karta(), bezWojcik) << "the others' records are those of a list without her";
  EXPECT_EQ(LiczbaOsob, 2);
}

TEST_F(UtworzKartotekeTest, AnEmployeeWhoseCalculationFailsGetsItsMessageAndNoRecord) {
  Lista({kNowakKartoteki, kKowalski});
  Uruchom();
  const std::string bezWojcik = Karta();

  RekordPlacy placaWojcik = PlacaKartoteki(kWojcik);
  // A text that is no number in a field of days makes her calculation fail with error 13, while
  // her pay record itself can still be read.
  placaWojcik.Liczbadni2 = "dwa";
  Osoby({kNowakKartoteki, kWojcik, kKowalski});
  Place({PlacaKartoteki(kNowakKartoteki), placaWojcik, PlacaKartoteki(kKowalski)});
  dialogs.Answer(answer::kYes).Answer(answer::kOk).Answer(answer::kOk);
  UtworzKartoteke(WybranyPracownik());

  EXPECT_EQ(
      dialogs.Prompts(),
      (std::vector<std::string>{kPytanieKartoteki, "Wykonano kartotekę za 1001", kPytanieKartoteki,
                                "Wystąpił nr 13 w lini 156 dla identyfikatora =0", kBezWojcik}));
  EXPECT_EQ(dialogs.Shown()[3].style, mb::kExclamation);
  // Her name appears in the closing message here, unlike in the run where her pay record is
  // absent: there the message about her is shown first and the run then closes as usual.
  EXPECT_EQ(dialogs.Shown()[4].style, mb::kOkOnly + mb::kExclamation)
      << "a run that left a card out is not told as a whole one";
  EXPECT_EQ(Karta(), bezWojcik) << "no record for her, the others' as without her";
  EXPECT_EQ(LiczbaOsob, 2);
}

// An empty amount to the bank account, an empty item or the empty text a
// window may save, sends nothing there: the employee gets his card and the
// run is told done.
TEST_F(UtworzKartotekeTest, AnEmptyAmountToTheAccountIsNone) {
  for (const platform::Variant& naKonto : {platform::Variant(), platform::Variant(std::string()),
                                           platform::Variant(std::string("  "))}) {
    SCOPED_TRACE("\"" + naKonto.Text() + "\"");
    Osoby({kNowakKartoteki, kWojcik});
    RekordPlacy wojcik = PlacaKartoteki(kWojcik);
    wojcik.ROR = naKonto;
    // The account number is filled in, so the empty amount alone has to decide that nothing is
    // sent there.
    wojcik.NumerKontaROR = std::string("12 1020 3040 0000 1111 2222 3333");
    Place({PlacaKartoteki(kNowakKartoteki), wojcik});
    // A new script for each value makes its list of prompts hold this run alone, which lets the
    // check compare it whole.
    testkit::ScriptedDialogs odpowiedzi;
    odpowiedzi.Answer(answer::kYes).Answer(answer::kOk);

    UtworzKartoteke(WybranyPracownik());

    EXPECT_EQ(odpowiedzi.Prompts(),
              (std::vector<std::string>{kPytanieKartoteki, "Wykonano kartotekę za 1001"}));
    ASSERT_EQ(Karty().size(), 2u);
    EXPECT_EQ(Karty()[1].Nazwisko, "WÓJCIK");
    EXPECT_EQ(Karty()[1].ROR, 0.0) << "nothing to the account";
  }
}

// A disk that fills once the card is in place leaves its year unrecorded: the
// run says that the card's year cannot be checked, naming the file, and not
// that it went well.
// The card is in place but the fingerprint of its year is not: the user is
// told, every output that takes the card names it until the card run is done
// again, and the run done again clears it.
TEST_F(UtworzKartotekeTest, ACardWhoseYearCannotBeRecordedIsNotToldDoneAndIsNamedUntilMadeAgain) {
  // An inactive employee gives a card of zero bytes, which leaves the limited space to the records
  // kept beside it and makes the point of failure predictable.
  PracownikKartoteki nowak = kNowakKartoteki;
  nowak.status = 2;
  // An empty card file and the mark of a run begun fit in 12 bytes; the
  // fingerprint of the card's year does not.
  Lista({nowak});
  const std::string tekst = testkit::TextOnFullDisk(12, [&] {
    testkit::ScriptedDialogs odpowiedzi;
    odpowiedzi.Answer(answer::kYes).Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());
    return odpowiedzi.Prompts().back();
  });

  EXPECT_EQ(tekst,
            "Wykonano kartotekę za 1001, ale nie zapisano obok niej zapisu roku, z "
            "którego ją wykonano (" +
                SciezkaNaDysku(SciezkaDanych + "\\ORVETA\\karta\\B1001.rok") +
                "): nie można sprawdzić, czy ten rok później się zmienił. Zwolnij miejsce "
                "na dysku i wykonaj kartotekę ponownie.");
  // The state is worked out anew at each call from the files on disk, as an output that takes the
  // card would do it before printing.
  const auto pytanie = [] {
    return PytanieOZmiany(CoZmienionoOdWykonania(WykonanaKarta(WybranyPracownik(), "1001")),
                          CelPytania::kWydruk, "15-01-2010");
  };
  EXPECT_NE(pytanie().find("Plik " + SciezkaNaDysku(SciezkaDanych + "\\ORVETA\\karta\\B1001.dta") +
                           " nie odpowiada zapisowi jego wykonania (" +
                           SciezkaNaDysku(SciezkaDanych + "\\ORVETA\\karta\\B1001.rok") +
                           "): zapis pochodzi z innego wykonania (przerwanego albo poprzedniej "
                           "wersji programu), więc nie wiadomo, z czego ten plik wykonano. "
                           "Wykonaj kartotekę ponownie (kartoteka z listy "
                           "płac)."),
            std::string::npos)
      << pytanie();

  testkit::ScriptedDialogs odpowiedzi;
  odpowiedzi.Answer(answer::kYes).Answer(answer::kOk);
  // This run has the normal disk again, so the record of the year can be written and the
  // comparison afterwards finds nothing to report.
  UtworzKartoteke(WybranyPracownik());
  EXPECT_TRUE(CoZmienionoOdWykonania(WykonanaKarta(WybranyPracownik(), "1001")).Brak());
}

// A pay file cut short: the records read before the cut still tell the month
// the file was zeroed for, and a later month than the list's is refused before
// any card is computed; the list's own month is computed, the calculation
// reporting the employee it cannot find, and no one told of missing pay data.
TEST_F(UtworzKartotekeTest, APayFileCutShortRefusesByTheRecordsReadBeforeTheCut) {
  // The list date is 15-01-2010 in both passes. With the file zeroed for February the run is
  // refused after the question; with January it goes on to the calculation.
  for (const char* zerowanie : {"15-02-2010", "15-01-2010"}) {
    SCOPED_TRACE(zerowanie);
    Lista({kNowakKartoteki, kWojcik});
    RekordPlacy placa = PlacaKartoteki(kNowakKartoteki);
    placa.DataZerowania = zerowanie;
    Place({placa, PlacaKartoteki(kWojcik)});
    std::string place = folder.ReadFile("ORVETA\\bazy\\B.dta");
    // Nowak's record comes first and stays whole, and it is the one carrying the zeroing date. The
    // cut falls in the record after it.
    place.resize(place.size() - 40);  // Wójcik's record ends early
    folder.WriteFile("ORVETA\\bazy\\B.dta", place);
    folder.WriteFile(kKarta, "poprzednia kartoteka\r\n");
    testkit::ScriptedDialogs odpowiedzi;
    odpowiedzi.Answer(answer::kYes).Answer(answer::kOk);
    // The January pass shows three dialogs: the question, the message about Wójcik and the closing
    // one. The refusal ends the other pass after two.
    if (std::string(zerowanie) == "15-01-2010")
      odpowiedzi.Answer(answer::kOk);

    UtworzKartoteke(WybranyPracownik());

    if (std::string(zerowanie) == "15-02-2010") {
      EXPECT_EQ(odpowiedzi.Prompts(),
                (std::vector<std::string>{
                    kPytanieKartoteki,
                    "Plik płac listy B jest przygotowany na miesiąc 02-2010 (zerowanie za ten "
                    "miesiąc zostało wykonane) i nie ma już danych miesiąca 01-2010. Kartoteka "
                    "nie została wykonana. Kartotekę wcześniejszego miesiąca popraw w oknie "
                    "„Kartoteka Roczna” pracownika przyciskiem „Edycja kartoteki”."}));
      // The refusal comes before the old card is replaced, so its text has to be found untouched.
      EXPECT_EQ(Karta(), "poprzednia kartoteka\r\n");
    } else {
      EXPECT_EQ(
          odpowiedzi.Prompts(),
          (std::vector<std::string>{kPytanieKartoteki,
                                    "Wystąpił nr 62 w lini 2 dla identyfikatora =0", kBezWojcik}));
      ASSERT_EQ(Karty().size(), 1u);
      EXPECT_EQ(Karty()[0].Nazwisko, "NOWAK");
    }
  }
}

// Before the calculation reads an employee's records its failure names the
// employee by the number of the person record the run is on.
// The rates are read once for the run: a file that cannot be read is told once,
// naming the file, and no card file is made.
TEST_F(UtworzKartotekeTest, AMissingRatesFileRefusesTheRunOnceNamingTheFile) {
  // Two active employees are needed: if the rates were read for each of them, the message would
  // appear twice.
  Lista({kNowakKartoteki, kKowalski});
  RekordOsoby nowak = OsobaKartoteki(kNowakKartoteki);
  nowak.NumerOsoby = 1;
  RekordOsoby kowalski = OsobaKartoteki(kKowalski);
  kowalski.NumerOsoby = 2;
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {nowak, kowalski});
  // The C++ library needs a path of the host system, so the program's path with backslashes is
  // converted first.
  std::filesystem::remove(platform::LinuxPath(SciezkaDanych + "\\dane\\Dane.dta"));
  dialogs.Answer(answer::kYes).Answer(answer::kOk);

  UtworzKartoteke(WybranyPracownik());

  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{
                kPytanieKartoteki,
                "Nie można odczytać stawek roku 2010: nie znaleziono pliku (błąd nr 53), plik " +
                    SciezkaNaDysku(SciezkaPlikuStawek()) + ".",
            }));
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuKart("1001")));
}

// A deduction the pay does not cover is withheld as far as the pay reaches;
// the rest is the card's shortfall, which the closing message names with the
// person, and nothing is paid below 0.
TEST_F(UtworzKartotekeTest, ADeductionPastThePayIsNamedAsTheShortfall) {
  Osoby({kNowakKartoteki, kWojcik});
  RekordPlacy wojcik = PlacaKartoteki(kWojcik);
  // The basic pay is 3000, while the two deductions come to 5000 + 100 = 5100, so the pay cannot
  // cover them whatever the contributions and tax are.
  wojcik.Potracenie1 = 5000;
  wojcik.ZFMRata = 100;
  Place({PlacaKartoteki(kNowakKartoteki), wojcik});
  dialogs.Answer(answer::kYes).Answer(answer::kOk);

  UtworzKartoteke(WybranyPracownik());

  const std::vector<RekordKarty> karty = Karty();
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[0].Niedobor, 0);
  EXPECT_EQ(karty[1].DoWyplaty, 0);
  EXPECT_EQ(karty[1].ZFMRata, 0);
  EXPECT_GT(karty[1].Potracenie1, 0);
  // What was withheld and what was not have to add up to the 5100 asked for. The loan instalment
  // got nothing, so the first deduction and the shortfall make up the whole sum. The tolerance
  // allows for rounding in the floating-point addition.
  EXPECT_NEAR(karty[1].Potracenie1 + karty[1].Niedobor, 5100, 1e-6);
  // The amount is formatted from the card itself, so the message is checked against what was
  // written and not against a figure worked out by hand.
  const std::string niedobor = platform::Trim(FormatujKwote10(karty[1].Niedobor));
  EXPECT_EQ(dialogs.Shown().back().prompt,
            "Wykonano kartotekę za 1001. Płaca nie wystarczyła na wszystkie potrącenia; nie "
            "potrącono (niedobór): WÓJCIK MAŁGORZATA " +
                niedobor + " zł.");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kOkOnly + mb::kExclamation);
}

TEST_F(UtworzKartotekeTest, AnOwnersRecordCarriesNoOtherEmployeesPay) {
  PracownikKartoteki wlasciciel = kKowalski;
  wlasciciel.kod = "051000";
  // The owner comes after Nowak, whose calculation fills the shared wage results. If they were not
  // set back before the owner's turn, his amounts would appear in the second card.
  Lista({kNowakKartoteki, wlasciciel});

  Uruchom();

  const std::vector<RekordKarty> karty = Karty();
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[1].KodUbezpieczenia, "051000");
  EXPECT_EQ(karty[1].DoWyplaty, 0);
  EXPECT_EQ(karty[1].PodatekNetto, 0);
  EXPECT_EQ(karty[1].ROR, 0);
  EXPECT_EQ(karty[1].Niedobor, 0);
  // The Labour Fund of her month by the one rule, as the contribution set
  // declares it: an owner bears it on her contribution base.
  EXPECT_EQ(karty[1].PodstawaFP, karty[1].PodstawaZUS);
  // The two funds part here: the Labour Fund base equals the contribution base, while the FGŚP
  // base of the same person is 0.
  EXPECT_EQ(karty[1].PodstawaFGSP, 0);
}

TEST_F(UtworzKartotekeTest, AFailurePartWayKeepsThePreviousFile) {
  Lista({kNowakKartoteki, kWojcik, kKowalski});
  folder.WriteFile(kKarta, "poprzednia kartoteka\r\n");
  std::string osoby = folder.ReadFile("ORVETA\\person\\B.per");
  // The first two records remain complete, so the run fails after it has already worked on part of
  // the list, and not at the start.
  osoby.resize(osoby.size() - 40);  // the third record ends early
  folder.WriteFile("ORVETA\\person\\B.per", osoby);
  LiczbaOsob = 7;

  dialogs.Answer(answer::kYes).Answer(answer::kOk);
  UtworzKartoteke(WybranyPracownik());

  EXPECT_EQ(dialogs.Shown(), (std::vector<testkit::ShownDialog>{Pytanie(answer::kYes),
                                                                Blad("Błąd nr.62 w linii 6")}));
  // The records are gathered in a temporary file that takes the card's place at the end. A failure
  // on the way therefore leaves the old card as it was, and the temporary copy and the old count
  // of 7 show that the run also cleaned up and reported nothing as done.
  EXPECT_EQ(Karta(), "poprzednia kartoteka\r\n");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\karta\\tymcz.kar"));
  EXPECT_EQ(LiczbaOsob, 7);
}

TEST_F(UtworzKartotekeTest, MissingFilesAndFoldersAreReportedWithTheirStep) {
  struct Przypadek {
    const char* usun;
    const char* blad;
  };
  const Przypadek przypadki[] = {
      {"ORVETA\\karta", "Błąd nr.76 w linii 4"},
      {"ORVETA\\person\\B.per", "Błąd nr.53 w linii 5"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.usun);
    Lista({kNowakKartoteki});
    // The first case deletes this folder, so it is created again here. Without it the second case
    // would stop at step 4 and never reach the missing person file of step 5.
    folder.WriteFile("ORVETA\\karta\\.keep", "");
    // The entries are a folder in one case and a single file in the other; remove_all deletes
    // either.
    std::filesystem::remove_all(platform::LinuxPath(SciezkaDanych + "\\" + p.usun));

    dialogs.Answer(answer::kYes).Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());

    EXPECT_EQ(dialogs.Shown().back(), Blad(p.blad));
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\" + kKarta));
  }
}

TEST_F(UtworzKartotekeTest, NamesThatWouldLeaveThePayersFolderWriteNothing) {
  struct Przypadek {
    const char* platnik;
    const char* data;
    const char* lista;
    const char* blad;
  };
  // Each name is refused at its own step: the payer at 2, the date at 3 and the list at 4. The
  // date 15-01-2\.0 has the ten characters of a valid one, so a check of the length alone would
  // let it through.
  const Przypadek przypadki[] = {
      {"..", "15-01-2010", "B", "Błąd nr.52 w linii 2"},
      {"ORVETA\\..\\INNY", "15-01-2010", "B", "Błąd nr.52 w linii 2"},
      {"ORVETA", "15-01-10", "B", "Błąd nr.52 w linii 3"},
      {"ORVETA", "15-01-2\\.0", "B", "Błąd nr.52 w linii 3"},
      {"ORVETA", "15-01-2010", "..\\B", "Błąd nr.52 w linii 4"},
  };
  // The files are written once, while the names are still valid. The bad names are set in the loop
  // and so affect the run alone, not the preparation.
  Lista({kNowakKartoteki});
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.blad);
    SkrotPlatnika = p.platnik;
    DataListy = p.data;
    SkrotListy = p.lista;

    dialogs.Answer(answer::kYes).Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());

    EXPECT_EQ(dialogs.Shown().back(), Blad(p.blad));
    // The count covers the whole home folder, so a card placed beside the payer's folder, for
    // instance under INNY, would fail the test as well.
    EXPECT_EQ(PlikiKart(), 0);
    SkrotListy = "B";
  }
}

}  // namespace
