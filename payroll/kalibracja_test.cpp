// The calibration of the pay file driven as the payroll list window drives it:
// the rebuild in the person file's order with default records exactly as
// written, the changed surname, the missing, empty and foreign cases, the
// refused empty person file and the failures.
#include "payroll/kalibracja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/wartosci_stawek.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/form.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

const char kWykonano[] = "Kalibracja bazy zostala wykonana";
// The two spaces at the end belong to the message; the tests compare the whole prompt.
const char kZalozono[] =
    "Zbior płacowy założono na podstawie zbioru aktualnego zbioru personalnego  ";

// The persons of the tests differ by PESEL, which serves as the key that pairs a person with a pay
// record. Two records with the same constant are one employee to the calibration, whatever their
// names say.
const char kPeselKowalska[] = "79120354321";
const char kPeselNowak[] = "85010112345";
const char kPeselWisniewski[] = "90071598765";
const char kPeselZielinski[] = "66030412345";

// The part of the payroll list window that the calibration uses.
class FrmLista : public platform::Form {
 public:
  // The bar starts hidden, and the calibration hides it again on the way out after a finished
  // rebuild, a refusal of an empty person file or an error.
  FrmLista() : Form("frmlista") { ProgressBar1.SetVisible(false); }
  platform::Label Label8{*this, "Label8"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

// Puts a text in the quotes that text fields have in the file; numbers are given to the expected
// lines without them. Quotes inside the text are not doubled, so it suits plain values.
std::string Q(const std::string& tekst) {
  return "\"" + tekst + "\"";
}

RekordOsoby OsobaKalibracji(const std::string& nazwisko, const std::string& imie,
                            const std::string& pesel, int numer) {
  RekordOsoby o = testkit::Osoba(nazwisko, imie, pesel, numer);
  o.Grupa = "n";
  // Ten characters, so WpiszDatyZatrudnienia would take it as a hire date alone. The main run
  // leaves the date out of a default record, which the empty field 22 in the expected lines
  // proves.
  o.DataZatrudnienia = "01-09-2005";
  return o;
}

// The basic pay tells the records of one person apart: a test that gives the first 3500 and the
// second 9999 can see which of them was kept.
RekordPlacy PlacaKalibracji(const std::string& nazwisko, const std::string& imie,
                            const std::string& pesel, double zasadnicza, int numer) {
  RekordPlacy r = testkit::Placa(nazwisko, imie, pesel, numer);
  r.Grupa = "n";
  r.Zasadnicza = zasadnicza;
  r.DataZatrudnienia = "01-09-2005";
  return r;
}

// What a default record carries of its person.
struct Domyslny {
  std::string nazwisko = "";
  std::string imie = "";
  std::string pesel = "";
  // DomyslnaPlaca copies the code from the person, so this must stay equal to the code
  // testkit::Osoba gives; a test that changes the person's code passes its own.
  std::string kod = "011000";
  std::string grupa = "n";
  std::string zatrudniony = "";  // field 22
  std::string zwolniony = "";    // field 100
  std::string paszport = "";
  std::string obywatelstwo = "POLSKIE";
  int numer = 1;
};

// The 155 lines of a default record, field by field as the calibration's
// table gives them, with a first tax rate of 19 per cent.
std::vector<std::string> DomyslnyRekord(const Domyslny& d) {
  // Fields are numbered from 1 as in the file, so field n lies at index n - 1. The calls below
  // cover 1 to 155 without a gap; a field left out would be expected as an empty line, without
  // even the quotes.
  std::vector<std::string> l(155);
  // Both ends of the range count: pola(6, 21, ...) fills 16 fields, at indexes 5 to 20.
  auto pola = [&](int od, int doPola, const std::string& linia) {
    for (int n = od; n <= doPola; ++n)
      l[n - 1] = linia;
  };
  const std::string pusty = Q("");
  pola(1, 1, Q("<Poczatek>"));
  pola(2, 2, Q(d.nazwisko));
  pola(3, 3, Q(d.imie));
  pola(4, 4, Q(d.pesel));
  pola(5, 5, Q(d.kod));
  pola(6, 21, "0");
  pola(22, 22, Q(d.zatrudniony));
  pola(23, 26, pusty);
  pola(27, 32, "0");
  pola(33, 33, pusty);
  pola(34, 34, "0");
  // The rate \"19\" of the year becomes 19 / 100, written as a number: no quotes and no zero
  // before the point.
  pola(35, 35, ".19");
  pola(36, 36, pusty);
  pola(37, 50, "0");
  pola(51, 51, Q(d.paszport));
  pola(52, 52, Q(d.obywatelstwo));
  pola(53, 60, "0");
  pola(61, 64, pusty);
  pola(65, 66, "0");
  pola(67, 70, pusty);
  pola(71, 72, "0");
  pola(73, 76, pusty);
  pola(77, 78, "0");
  pola(79, 82, pusty);
  pola(83, 86, "0");
  pola(87, 87, Q(d.grupa));
  pola(88, 88, pusty);
  pola(89, 89, "0");
  pola(90, 94, pusty);
  pola(95, 95, "1");
  pola(96, 99, pusty);
  pola(100, 100, Q(d.zwolniony));
  pola(101, 101, "1");
  pola(102, 102, "0");
  pola(103, 105, pusty);
  pola(106, 106, "0");
  pola(107, 107, "1");
  pola(108, 108, "0");
  pola(109, 111, pusty);
  pola(112, 112, "0");
  pola(113, 127, pusty);
  pola(128, 130, "0");
  pola(131, 132, "1");
  // DomyslnaPlaca sets 19 fields to empty text, as many as 134 to 152 hold. They are therefore
  // expected as a pair of quotes, not as 0 or a blank line.
  pola(133, 152, pusty);
  pola(153, 153, Q("Umowa o prace"));
  pola(154, 154, std::to_string(d.numer));
  pola(155, 155, Q("<Koniec>"));
  return l;
}

// The lines of a file's bytes, in UTF-8 as the system holds texts.
std::vector<std::string> Linie(const std::string& bajty) {
  // The files hold Windows-1250 bytes while the literals here are UTF-8. Without the conversion
  // names such as WIŚNIEWSKI would not compare equal.
  const std::string tekst = platform::ToUtf8(bajty, platform::CodePage::kWindows1250);
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  // A line counts when its CR LF is found; text after the last one is left out. \"a\\r\\nb\" gives
  // one line, \"a\", and an empty file gives none.
  for (std::size_t koniec; (koniec = tekst.find("\r\n", poczatek)) != std::string::npos;
       poczatek = koniec + 2)
    linie.push_back(tekst.substr(poczatek, koniec - poczatek));
  return linie;
}

void Dolacz(std::vector<std::string>& linie, const std::vector<std::string>& dalsze) {
  linie.insert(linie.end(), dalsze.begin(), dalsze.end());
}

class KalibracjaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the assignments, since it would otherwise undo the shared state that
    // the paths and the chosen list are built from.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    // The year of this date chooses the rates for the run, so it has to agree with the year saved
    // below. A test that needs a year without rates changes the date alone.
    DataListy = "31-03-2009";
    WartosciStawek stawki;
    stawki.Stawka1 = "19";
    testkit::ZapiszStawkiRoku(stawki, "2009");
    LiczbaWierszy = 3;
    // The placeholder files bring the two folders into being, so that the person and pay files can
    // be written there.
    folder.WriteFile("ORVETA\\bazy\\.keep", "");
    folder.WriteFile("ORVETA\\person\\.keep", "");
  }

  static void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) {
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
  }
  static void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) {
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, rekordy);
  }
  std::string PlikPlac() const { return folder.ReadFile("ORVETA\\bazy\\ADM.dta"); }
  // The lines the records make as a pay file.
  std::vector<std::string> LinieZ(const std::vector<RekordPlacy>& rekordy) const {
    // Sends the records through the same writer as the calibration, under another name in the same
    // folder, so the expected lines have the real format and ADM.dta stays as the run left it.
    // Each call overwrites the sample.
    ZapiszPlikPlac(SciezkaDanych + "\\ORVETA\\bazy\\WZOR.dta", kTymczasowyPlac, rekordy);
    return Linie(folder.ReadFile("ORVETA\\bazy\\WZOR.dta"));
  }
  void SprawdzPlikPlac(const std::vector<std::string>& oczekiwane) const {
    const std::vector<std::string> jest = Linie(PlikPlac());
    // Stops before the loop when the counts differ, because the loop indexes both lists by the
    // length of one. It leaves this helper, not the calling test.
    ASSERT_EQ(jest.size(), oczekiwane.size());
    // A record takes 155 lines, so the message can name the place: index 176 is record 2 (176 /
    // 155 + 1), field 22 (176 % 155 + 1).
    for (std::size_t i = 0; i < jest.size(); ++i)
      EXPECT_EQ(jest[i], oczekiwane[i]) << "rekord " << i / 155 + 1 << " pole " << i % 155 + 1;
  }

  // The list is taken from the shared state at the moment of the call, so a test must change
  // DataListy or the files before it.
  void Kalibruj() { KalibracjaBazy(WybranyPracownik(), okno.Label8, okno.ProgressBar1); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
  FrmLista okno;
};

std::string BrakDanych(const std::string& nazwiskoImie) {
  return "Brak danych placowych dla " + nazwiskoImie;
}

// The pay file's order is Wiśniewski, Kowalska, Zieliński, Kowalska again; the person file's is
// Kowalska, Nowak, Wiśniewski. The result follows the persons: Kowalska's 3500 and not her later
// 9999, a default for Nowak, then Wiśniewski. Zieliński, who has no person record, drops out.
TEST_F(KalibracjaTest, RebuildsThePayFileInThePersonOrderWithOneRecordEach) {
  ZapiszOsoby({OsobaKalibracji("KOWALSKA", "ANNA", kPeselKowalska, 1),
               OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 2),
               OsobaKalibracji("WIŚNIEWSKI", "PIOTR", kPeselWisniewski, 3)});
  const RekordPlacy c = PlacaKalibracji("WIŚNIEWSKI", "PIOTR", kPeselWisniewski, 4100, 1);
  const RekordPlacy a = PlacaKalibracji("KOWALSKA", "ANNA", kPeselKowalska, 3500, 2);
  const RekordPlacy x = PlacaKalibracji("ZIELIŃSKI", "TOMASZ", kPeselZielinski, 2800, 3);
  const RekordPlacy drugiA = PlacaKalibracji("KOWALSKA", "ANNA", kPeselKowalska, 9999, 4);
  ZapiszPlace({c, a, x, drugiA});
  // One answer for each message expected: Nowak's missing pay data, then the end of the run.
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  const std::string sciezkaPlac = SciezkaPlac;
  const std::string sciezkaOsob = SciezkaOsob;

  Kalibruj();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, BrakDanych("NOWAK JAN"));
  EXPECT_EQ(dialogs.Shown()[0].title, "Uzupełnij dane tego pracownika w module Płaca !");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly + mb::kInformation);
  EXPECT_EQ(dialogs.Shown()[1].prompt, kWykonano);
  EXPECT_EQ(dialogs.Shown()[1].title, " Wykonano");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kOkOnly + mb::kInformation);
  // A kept record is expected as it was but for its number: Kowalska's goes from 2 to 1 and
  // Wiśniewski's from 1 to 3. Their surnames are in capitals already, so replacing them changes
  // nothing.
  RekordPlacy pierwszy = a;
  pierwszy.NumerKolejny = 1;
  RekordPlacy trzeci = c;
  trzeci.NumerKolejny = 3;
  std::vector<std::string> oczekiwane = LinieZ({pierwszy});
  Dolacz(oczekiwane,
         DomyslnyRekord({.nazwisko = "NOWAK", .imie = "JAN", .pesel = kPeselNowak, .numer = 2}));
  Dolacz(oczekiwane, LinieZ({trzeci}));
  SprawdzPlikPlac(oczekiwane);
  EXPECT_EQ(okno.Label8.Caption(), "Wykonane !");
  EXPECT_FALSE(okno.ProgressBar1.Visible());
  // No baza1.dta may stay beside the pay file once the run has ended.
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\bazy\\baza1.dta"));
  // The chosen employee is the person file's last, in capitals.
  EXPECT_EQ(IdWybranejOsoby, kPeselWisniewski);
  EXPECT_EQ(NazwiskoWybranejOsoby, "WIŚNIEWSKI");
  EXPECT_EQ(ImieWybranejOsoby, "PIOTR");
  // The files are the list's the window loaded; the shared names stay.
  EXPECT_EQ(SciezkaPlac, sciezkaPlac);
  EXPECT_EQ(SciezkaOsob, sciezkaOsob);
}

// The main run writes \"Nowak\" and \"Jan\" in capitals, while an empty insurance code and the
// group \"a\" pass from the person unchanged, with no usual value put in their place.
TEST_F(KalibracjaTest, DefaultRecordInCapitalsWithTheGroupAndAnEmptyInsuranceCode) {
  RekordOsoby nowak = OsobaKalibracji("Nowak", "Jan", kPeselNowak, 1);
  nowak.KodUbezpieczenia = "";
  nowak.Grupa = "a";
  ZapiszOsoby({nowak});
  // A pay record of somebody else keeps the pay file present, so the run takes the rebuild with
  // its message and capitals and not the making of a new file.
  ZapiszPlace({PlacaKalibracji("ZIELIŃSKI", "TOMASZ", kPeselZielinski, 2800, 1)});
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{BrakDanych("NOWAK JAN"), kWykonano}));
  SprawdzPlikPlac(DomyslnyRekord(
      {.nazwisko = "NOWAK", .imie = "JAN", .pesel = kPeselNowak, .kod = "", .grupa = "a"}));
}

TEST_F(KalibracjaTest, DefaultRecordTakesTheTaxRateOfTheListYear) {
  ZapiszOsoby({OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 1)});
  ZapiszPlace({PlacaKalibracji("ZIELIŃSKI", "TOMASZ", kPeselZielinski, 2800, 1)});
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  Kalibruj();
  SprawdzPlikPlac(DomyslnyRekord({.nazwisko = "NOWAK", .imie = "JAN", .pesel = kPeselNowak}));
}

// Rates are saved for 2009 only. The calibration looks for those of 2010 before it reads a file or
// touches the window, so the pay file keeps its bytes and the label stays empty.
TEST_F(KalibracjaTest, ListYearWithoutRatesIsRefusedAndThePayFileKept) {
  DataListy = "31-03-2010";
  ZapiszOsoby({OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 1)});
  ZapiszPlace({PlacaKalibracji("ZIELIŃSKI", "TOMASZ", kPeselZielinski, 2800, 1)});
  const std::string przed = PlikPlac();
  dialogs.Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(), std::vector<std::string>{TrescBrakuStawekRoku("2010")});
  EXPECT_EQ(PlikPlac(), przed);
  EXPECT_EQ(okno.Label8.Caption(), "");
}

TEST_F(KalibracjaTest, ChangedSurnameReplacesTheKeptRecordsSurnameOnly) {
  RekordOsoby kowalska = OsobaKalibracji("Zielińska", "Anna", kPeselKowalska, 1);
  // \"0\" here and an empty citizenship in the pay record both count as Polish, so both sides come
  // to the same key and the record is found despite the new surname.
  kowalska.Obywatelstwo = "0";
  ZapiszOsoby({kowalska});
  RekordPlacy placa = PlacaKalibracji("KOWALSKA", "Anna", kPeselKowalska, 3500, 7);
  placa.Obywatelstwo = "";
  ZapiszPlace({placa});
  dialogs.Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{kWykonano}));
  // Besides the surname, the citizenship is rewritten as counted and the number goes from 7 to 1.
  // The first name stays \"Anna\": a kept record does not take it from the person.
  RekordPlacy oczekiwany = placa;
  oczekiwany.Nazwisko = "ZIELIŃSKA";
  oczekiwany.Obywatelstwo = "POLSKIE";
  oczekiwany.NumerKolejny = 1;
  SprawdzPlikPlac(LinieZ({oczekiwany}));
}

// Looking a pay record up does not use it up, so the second person of the key receives another
// copy of the 3500 record, and the 9999 one is dropped. The copies differ in their number.
TEST_F(KalibracjaTest, TwoPersonsOfOneKeyGetTheFirstPayRecordTwice) {
  ZapiszOsoby({OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 1),
               OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 2)});
  const RekordPlacy pierwszy = PlacaKalibracji("NOWAK", "JAN", kPeselNowak, 3500, 1);
  ZapiszPlace({pierwszy, PlacaKalibracji("NOWAK", "JAN", kPeselNowak, 9999, 2)});
  dialogs.Answer(answer::kOk);
  Kalibruj();
  RekordPlacy raz = pierwszy;
  RekordPlacy dwa = pierwszy;
  dwa.NumerKolejny = 2;
  SprawdzPlikPlac(LinieZ({raz, dwa}));
}

TEST_F(KalibracjaTest, MissingPayFileIsMadeFromThePersonFile) {
  RekordOsoby kowalska = OsobaKalibracji("Kowalska", "Anna", kPeselKowalska, 1);
  // Ten characters, one separator and ten more make the 21 that are split into a hire and an end
  // date.
  kowalska.DataZatrudnienia = "01-09-2005X31-08-2009";
  RekordOsoby nowak = OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 2);
  nowak.DataZatrudnienia = "15-02-2010";
  RekordOsoby wisniewski = OsobaKalibracji("WIŚNIEWSKI", "PIOTR", kPeselWisniewski, 3);
  // Four characters fit neither form, so both dates of the new record stay empty.
  wisniewski.DataZatrudnienia = "2010";
  ZapiszOsoby({kowalska, nowak, wisniewski});
  // A file made anew asks for two answers however many persons there are: no message is shown for
  // each person's missing data.
  dialogs.Answer(answer::kOk).Answer(answer::kOk);

  Kalibruj();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kZalozono);
  EXPECT_EQ(dialogs.Shown()[0].title, "Wprowadz dane płacowe");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly + mb::kInformation);
  EXPECT_EQ(dialogs.Shown()[1].prompt, kWykonano);
  std::vector<std::string> oczekiwane = DomyslnyRekord({.nazwisko = "Kowalska",
                                                        .imie = "Anna",
                                                        .pesel = kPeselKowalska,
                                                        .zatrudniony = "01-09-2005",
                                                        .zwolniony = "31-08-2009",
                                                        .numer = 1});
  Dolacz(oczekiwane, DomyslnyRekord({.nazwisko = "NOWAK",
                                     .imie = "JAN",
                                     .pesel = kPeselNowak,
                                     .zatrudniony = "15-02-2010",
                                     .numer = 2}));
  Dolacz(oczekiwane,
         DomyslnyRekord(
             {.nazwisko = "WIŚNIEWSKI", .imie = "PIOTR", .pesel = kPeselWisniewski, .numer = 3}));
  SprawdzPlikPlac(oczekiwane);
  EXPECT_EQ(okno.Label8.Caption(), "Wykonane !");
}

// A file of no bytes is present and gives no records, so it is not treated as missing: each person
// is reported, names go into capitals and the hire dates are left out, unlike in a file made anew.
TEST_F(KalibracjaTest, EmptyPayFileGivesEveryPersonADefaultRecordAndAMessage) {
  ZapiszOsoby({OsobaKalibracji("Kowalska", "Anna", kPeselKowalska, 1),
               OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 2)});
  folder.WriteFile("ORVETA\\bazy\\ADM.dta", "");
  dialogs.Answer(answer::kOk).Answer(answer::kOk).Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{BrakDanych("KOWALSKA ANNA"),
                                                         BrakDanych("NOWAK JAN"), kWykonano}));
  std::vector<std::string> oczekiwane =
      DomyslnyRekord({.nazwisko = "KOWALSKA", .imie = "ANNA", .pesel = kPeselKowalska});
  Dolacz(oczekiwane,
         DomyslnyRekord({.nazwisko = "NOWAK", .imie = "JAN", .pesel = kPeselNowak, .numer = 2}));
  SprawdzPlikPlac(oczekiwane);
}

TEST_F(KalibracjaTest, EmptyPersonFileIsRefusedAndThePayFileKept) {
  ZapiszOsoby({});
  ZapiszPlace({PlacaKalibracji("NOWAK", "JAN", kPeselNowak, 3500, 1)});
  const std::string przed = PlikPlac();
  dialogs.Answer(answer::kOk);
  Kalibruj();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Zbiór personalny jest pusty - kalibracja nie została wykonana");
  EXPECT_EQ(dialogs.Shown()[0].title, "Kalibracja bazy");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly + mb::kExclamation);
  EXPECT_EQ(PlikPlac(), przed);
  EXPECT_EQ(okno.Label8.Caption(), "");
  EXPECT_FALSE(okno.ProgressBar1.Visible());
}

// Persons are checked before the pay file is read, so the refusal also comes before a missing file
// could be made.
TEST_F(KalibracjaTest, EmptyPersonFileMakesNoMissingPayFile) {
  ZapiszOsoby({});
  dialogs.Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(
      dialogs.Prompts(),
      (std::vector<std::string>{"Zbiór personalny jest pusty - kalibracja nie została wykonana"}));
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPlac()));
}

TEST_F(KalibracjaTest, ForeignersDefaultRecordIsFoundByTheNextCalibration) {
  RekordOsoby sokolenko = OsobaKalibracji("SOKOLENKO", "OLENA", "", 1);
  sokolenko.Obywatelstwo = "UKRAIŃSKIE";
  // With no PESEL the key comes from the passport. The default record must carry it with the
  // citizenship, or the next run would not recognise its own record and would report her again.
  sokolenko.Paszport = "FA7654321";
  ZapiszOsoby({sokolenko});
  ZapiszPlace({PlacaKalibracji("NOWAK", "JAN", kPeselNowak, 3500, 1)});
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{BrakDanych("SOKOLENKO OLENA"), kWykonano}));
  const std::vector<std::string> domyslny = DomyslnyRekord({.nazwisko = "SOKOLENKO",
                                                            .imie = "OLENA",
                                                            .pesel = "",
                                                            .paszport = "FA7654321",
                                                            .obywatelstwo = "UKRAIŃSKIE"});
  SprawdzPlikPlac(domyslny);

  dialogs.Answer(answer::kOk);
  Kalibruj();
  // The prompts of both runs add up: two from the first and one from the second, which finds the
  // record and has nothing to report.
  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{BrakDanych("SOKOLENKO OLENA"), kWykonano, kWykonano}));
  SprawdzPlikPlac(domyslny);
}

TEST_F(KalibracjaTest, MissingPersonFileShowsTheErrorAndKeepsThePayFile) {
  ZapiszPlace({PlacaKalibracji("NOWAK", "JAN", kPeselNowak, 3500, 1)});
  const std::string przed = PlikPlac();
  dialogs.Answer(answer::kOk);
  Kalibruj();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  // 53 is the number for a file not found and 2 the step that reads the persons. A missing file is
  // accepted for the pay file alone; here it ends the run before anything is written.
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd nr.53 w linii 2");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly + mb::kCritical);
  EXPECT_EQ(PlikPlac(), przed);
  EXPECT_EQ(okno.Label8.Caption(), "");
  EXPECT_FALSE(okno.ProgressBar1.Visible());
}

TEST_F(KalibracjaTest, PayFileCutShortShowsTheErrorAndIsKept) {
  ZapiszOsoby({OsobaKalibracji("NOWAK", "JAN", kPeselNowak, 1)});
  // Two lines of the 155 a record needs: reading runs past the end of the file, error 62, in step
  // 3. It is not the missing-file error, so it is passed on and no new file replaces this one.
  folder.WriteFile("ORVETA\\bazy\\ADM.dta", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
  dialogs.Answer(answer::kOk);
  Kalibruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{"Błąd nr.62 w linii 3"}));
  EXPECT_EQ(PlikPlac(), "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
}

}  // namespace
