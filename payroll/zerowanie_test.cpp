// The month-start zeroing driven as the payroll list window drives it, with a
// stand-in for the wage calculation that leaves the month the test gives: the
// questions and refusals, the record carried line by line, the year's pay
// taken from the month before as its card and lines stored it, the loans,
// relief, January roll-over, citizenship, duplicate keys and the failures.
#include "payroll/zerowanie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/wybrana_osoba.h"
#include "payroll/wyniki_placy.h"
#include "payroll/zerowanie_wylicz.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/form.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

// These three texts are compared whole with the prompts zerowanie.cpp shows, odd spelling and
// outer spaces included, so a change of wording there has to be made here as well.
const char kPytanieZerowania[] =
    " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?";
const char kOdmowa[] = " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu BYŁO wykonane ?";
const char kStyczen[] = " Ok = zeruje razem chorobowe razem brutto za poprzedni rok ";

const char kPeselNowakZerowania[] = "85010112345";
const char kPeselKowalskaZerowania[] = "79120354321";
const char kPeselWisniewskiZerowania[] = "90071598765";

// Lines one record takes in the pay file. Pole multiplies by it to reach a later record, so a
// field added to the record must be counted here, or checks on the second record read the wrong
// line.
constexpr int kPolaRekordu = 155;

// The part of the payroll list window that the zeroing uses.
class FrmListaZerowania : public platform::Form {
 public:
  // The zeroing returns from its questions without touching the bar, so the checks for a hidden
  // bar after a refused run hold because it starts hidden here.
  FrmListaZerowania() : Form("frmlista") { ProgressBar1.SetVisible(false); }
  platform::Label Label91{*this, "Label91"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

// What the stand-in calculation leaves for one employee's month.
struct Miesiac {
  // brutto and podatekNetto go into the results, but the zeroing carries neither into the record.
  // They are filled so that a test would notice if the recomputed month were added instead of the
  // stored one. The tests fill this struct by position, so the order of the fields matters.
  double brutto = 0;
  double podatekNetto = 0;
  double ulgaInwestycyjna = 0;  // the relief the month used
  double stazowy = 0;
};

// A record with the least the zeroing needs. Polish citizenship makes the PESEL its key, which is
// how the tests name the employee in `miesiace` and in the card files. Loans, relief, sick periods
// and the zeroing date are left for each test to set.
RekordPlacy PracownikDoZerowania(const std::string& nazwisko, const std::string& imie,
                                 const std::string& pesel) {
  RekordPlacy r = NowyRekordPlacy();
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  r.Obywatelstwo = "POLSKIE";
  r.Grupa = "a";
  r.Zasadnicza = 3200;
  return r;
}

// The lines of a file's bytes, in UTF-8 as the system holds texts.
std::vector<std::string> LinieZerowania(const std::string& bajty) {
  // The pay file is in Windows-1250 and the literals here are in UTF-8, so without this step a
  // field such as "UKRAIŃSKIE" would never compare equal.
  const std::string tekst = platform::ToUtf8(bajty, platform::CodePage::kWindows1250);
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  // Text after the last line end is dropped, so a file that ends with CR LF gives no extra empty
  // line and the size of the result is the number of complete lines.
  for (std::size_t koniec; (koniec = tekst.find("\r\n", poczatek)) != std::string::npos;
       poczatek = koniec + 2)
    linie.push_back(tekst.substr(poczatek, koniec - poczatek));
  return linie;
}

// Sets up the shared window state as the payroll list would have it for the list ADM in March
// 2009, holds the scripted answers, and records for which keys the calculation ran. A test writes
// its files, queues the answers, calls Zeruj and then reads fields with Pole.
class ZerowanieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because the names set below are global and would otherwise keep the
    // values of the test run before.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "31-03-2009";
    // The progress bar test expects a maximum of 4 with this 3 while its pay file holds two
    // records, so changing the number here breaks that test.
    LiczbaWierszy = 3;
    // Writing this file makes the folder in which the pay file and its temporary copy are created.
    folder.WriteFile("ORVETA\\bazy\\.keep", "");
  }

  void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) const {
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, rekordy);
  }
  std::string PlikPlac() const { return folder.ReadFile("ORVETA\\bazy\\ADM.dta"); }
  // The list's card file of the month "rrmm", each card with its contribution
  // base and gross.
  struct KartaMiesiaca {
    const char* nazwisko;
    const char* pesel;
    double podstawa;
    double brutto;
  };
  // `okres` is year and month, so "0902" writes ADM0902.dta, the February file which the March
  // zeroing takes as the month before. The first name and the date are the same on all cards; the
  // tests tell the employees apart by the PESEL.
  void ZapiszKarty(const std::string& okres, const std::vector<KartaMiesiaca>& karty) const {
    std::vector<RekordKarty> rekordy;
    for (const KartaMiesiaca& k : karty) {
      rekordy.push_back(testkit::Karta(k.nazwisko, "Jan", k.pesel, "28-02-2009"));
      // The base and the gross are set apart so that a test can give them different values and
      // show that the base is what reaches the year's pay.
      rekordy.back().PodstawaZUS = k.podstawa;
      rekordy.back().Brutto = k.brutto;
    }
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\ADM" + okres + ".dta", rekordy);
  }
  // The file the records make, for comparing with the zeroed file.
  std::string PlikZ(const std::vector<RekordPlacy>& rekordy) const {
    // WZOR.dta goes through the same writer as the list's own file, so numbers and texts take the
    // same form in both and can be compared as lines. Its separate name keeps the zeroed file
    // untouched.
    ZapiszPlikPlac(SciezkaDanych + "\\ORVETA\\bazy\\WZOR.dta", kTymczasowyPlac, rekordy);
    return folder.ReadFile("ORVETA\\bazy\\WZOR.dta");
  }
  // Field `pole` of record `rekord` (both from 1) as a line of the pay file.
  std::string Pole(int rekord, int pole) const {
    // Field 40 of record 2 is line (2 - 1) * 155 + 40 - 1 = 194, counted from 0. `at` throws when
    // the file is shorter, so a lost record fails the test. A text field comes back with its
    // quotes and a number without them.
    return LinieZerowania(PlikPlac()).at((rekord - 1) * kPolaRekordu + pole - 1);
  }

  // The stand-in calculation: the month given for the employee's key.
  std::optional<WynikiPlacy> Wylicz(const PracownikOkna& pracownik) {
    // The key is noted before anything else, so `wybrani` also shows the employee at whom a run
    // failed, and stays empty when the run stopped at a question.
    wybrani.push_back(pracownik.klucz);
    // A key without an entry gets a month of zeros, so tests that do not care about the month can
    // leave `miesiace` alone. The record then receives a seniority allowance of 0 and keeps its
    // relief.
    const Miesiac& m = miesiace[pracownik.klucz];
    WynikiPlacy wyniki;
    wyniki.Brutto = m.brutto;
    wyniki.PodatekNetto = m.podatekNetto;
    wyniki.UlgaInwestycyjnaMiesiaca = m.ulgaInwestycyjna;
    wyniki.StazowyMiesiaca = m.stazowy;
    return wyniki;
  }
  void Zeruj() {
    // This overload takes the calculation as an argument, so no rates or person file are needed.
    // WybranyPracownik is called anew for each run, after the test has set the list date.
    Zerowanie(WybranyPracownik(), okno.Label91, okno.ProgressBar1,
              [this](const PracownikOkna& p) { return Wylicz(p); });
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
  FrmListaZerowania okno;
  std::map<std::string, Miesiac> miesiace;
  std::vector<std::string> wybrani;  // the keys the calculation was run for
};

// One record with nearly everything the run touches, zeroed for March. The expected record is a
// copy with the changed fields set by hand, so a field changed by mistake shows up as well as one
// left unchanged.
TEST_F(ZerowanieTest, ZeroedRecordMatchesTheCarriedMonthLineByLine) {
  RekordPlacy kowalska = PracownikDoZerowania("KOWALSKA", "Anna", kPeselKowalskaZerowania);
  kowalska.Stazowy = 192;
  // The month used 261 of this relief, so 300 - 261 = 39 remains.
  kowalska.UlgaInwestycyjna = 300;
  kowalska.ZFMPozyczka = 1200;
  kowalska.ZFMRata = 100;
  // Given as text to show that the contributions are added as numbers: "350" and the month's 50
  // become 400.
  kowalska.KZPWklady = "350";
  kowalska.KZPPozyczka = 500;
  kowalska.KZPRata = 200;
  kowalska.KZPSkladka = 50;
  kowalska.SredniaCH1 = 95.5;
  kowalska.Liczbadni1 = 5;
  kowalska.OkresOd1 = "02-03-2009";
  kowalska.OkresDo1 = "06-03-2009";
  // Code 331 is a sickness the employer pays for, code 313 below a benefit of the insurer. The two
  // periods have different lengths, 5 and 4 days, so the sum shows which one was counted.
  kowalska.KodPrzerwy1 = "331";
  kowalska.Ch1Pr = "80";
  kowalska.KwotaCh1 = 381.2;
  kowalska.SredniaCH2 = 95.5;
  kowalska.Liczbadni2 = 4;
  kowalska.OkresOd2 = "16-03-2009";
  kowalska.OkresDo2 = "19-03-2009";
  kowalska.KodPrzerwy2 = "313";
  kowalska.Ch2Pr = "100";
  kowalska.KwotaCh2 = 382;
  kowalska.BZP1dni = 2;
  kowalska.BZP1Od = "10-03-2009";
  kowalska.BZP1Do = "11-03-2009";
  kowalska.BZP1Kod = "111";
  kowalska.DniChorobyOd01 = 12;
  kowalska.BruttoOd01 = 8000.5;
  kowalska.Pole116 = "150";
  kowalska.Pole134 = "7";
  // The month before the list month: the run is not refused as already done, nor as having skipped
  // a month. With the February card written below, it asks for the one confirmation and nothing
  // more.
  kowalska.DataZerowania = "28-02-2009";
  ZapiszPlace({kowalska});
  // The base 3940 differs from the gross 4321.5 and must be the one added: 8000.5 + 3940 =
  // 11940.5. Adding the gross would give 12322.
  ZapiszKarty("0902", {{"KOWALSKA", kPeselKowalskaZerowania, 3940, 4321.5}});
  miesiace[kPeselKowalskaZerowania] = {4321.5, 261, 261, 227.54};
  dialogs.Answer(answer::kOk);

  Zeruj();

  // What is not assigned below must come through unchanged, among it both instalments, whose loans
  // are not yet repaid, and fields 116 and 134, which are emptied in January and not in March.
  RekordPlacy oczekiwany = kowalska;
  oczekiwany.Stazowy = 227.54;
  oczekiwany.UlgaInwestycyjna = 39;
  oczekiwany.ZFMPozyczka = 1100.0;
  oczekiwany.KZPWklady = 400.0;
  oczekiwany.KZPPozyczka = 300.0;
  oczekiwany.SredniaCH1 = 0;
  oczekiwany.Liczbadni1 = 0;
  oczekiwany.OkresOd1 = "";
  oczekiwany.OkresDo1 = "";
  oczekiwany.KodPrzerwy1 = "";
  oczekiwany.KwotaCh1 = 0;
  oczekiwany.SredniaCH2 = 0;
  oczekiwany.Liczbadni2 = 0;
  oczekiwany.OkresOd2 = "";
  oczekiwany.OkresDo2 = "";
  oczekiwany.KodPrzerwy2 = "";
  oczekiwany.KwotaCh2 = 0;
  // The percent of the second period falls from 100 to 80. Periods 3 and 4 held no sickness, but
  // the zeroing clears all the record's periods alike and sets their percent too. The first
  // already had 80 and needs no line.
  oczekiwany.Ch2Pr = "80";
  oczekiwany.Ch3Pr = "80";
  oczekiwany.Ch4Pr = "80";
  oczekiwany.BZP1dni = 0;
  oczekiwany.BZP1Od = "";
  oczekiwany.BZP1Do = "";
  oczekiwany.BZP1Kod = "";
  // The employer's 5 days of sick pay (331) join the year's 12; the 4 days of
  // the insurer's sickness benefit (313) are not the employer's.
  oczekiwany.DniChorobyOd01 = 17.0;
  oczekiwany.BruttoOd01 = 11940.5;
  // A record written before the earlier pay was kept takes it from field 130:
  // no month before February stored, the whole field is earlier pay.
  oczekiwany.PlacaSprzedListy = 8000.5;
  oczekiwany.DataZerowania = "31-03-2009";
  const std::vector<std::string> jest = LinieZerowania(PlikPlac());
  const std::vector<std::string> ma = LinieZerowania(PlikZ({oczekiwany}));
  // A difference in length must stop the test here, because the loop below indexes both lists by
  // the same number.
  ASSERT_EQ(jest.size(), ma.size());
  for (std::size_t i = 0; i < ma.size(); ++i)
    EXPECT_EQ(jest[i], ma[i]) << "pole " << i + 1;
  // The forms of the table, independent of the expected record.
  EXPECT_EQ(Pole(1, 59), "0");
  EXPECT_EQ(Pole(1, 61), "\"\"");
  EXPECT_EQ(Pole(1, 64), "\"80\"");
  // The sick pay goes with its dates: no later card carries it.
  EXPECT_EQ(Pole(1, 83), "0");
  EXPECT_EQ(Pole(1, 84), "0");
  EXPECT_EQ(Pole(1, 108), "0");
  // Still there because the month is March; ZamknijRok, which empties it, runs for January.
  EXPECT_EQ(Pole(1, 116), "\"150\"");
  EXPECT_EQ(Pole(1, 133), "\"31-03-2009\"");
  EXPECT_EQ(okno.Label91.Caption(), "Wykonane !");
  // The temporary file must be gone once the rewritten file has taken its place.
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\bazy\\TYMCZ.dta"));
}

// A line of an additional list of February 2009 for the employee of the key.
RekordListyDodatkowej LiniaLutego(const std::string& pesel, double brutto) {
  // The name is the same for any key, so a line written for Kowalska differs from Nowak's by its
  // PESEL. That is enough to keep it out of his year's pay.
  RekordListyDodatkowej l;
  l.Nazwisko = "NOWAK";
  l.Imie = "Jan";
  l.Pesel = pesel;
  l.KodUbezpieczenia = "011000";
  l.Brutto = brutto;
  return l;
}

// The year's pay adds what February stored for the employee: the bases that
// bore pension and disability, of the card (not its sick pay) and of each line
// (an additional payment's kinds not freed from the contributions, the 13th
// salary computed in February), whatever the recomputed month's gross.
TEST_F(ZerowanieTest, TheYearsPayAddsTheBasesTheMonthBeforeStored) {
  RekordListyDodatkowej dodatek = LiniaLutego(kPeselNowakZerowania, 1500);
  // Of the line's gross of 1500, the 1000 with code "000" bears the contributions and the 500 with
  // code "010" does not, so this payment adds 1000 to the year's pay.
  dodatek.Kwota1 = 1000;
  dodatek.Godziny1 = "000";
  dodatek.Kwota2 = 500;
  dodatek.Godziny2 = "010";  // freed from the social contributions
  RekordListyDodatkowej trzynastka = LiniaLutego(kPeselNowakZerowania, 2000);
  // The date decides the month of a 13th salary. The copy dated 30-01-2009 is put in the February
  // file too and must add nothing there.
  trzynastka.Pole32 = "27-02-2009";
  RekordListyDodatkowej trzynastkaStyczniowa = trzynastka;
  trzynastkaStyczniowa.Pole32 = "30-01-2009";
  // In each case `przed` is field 130 before the run and `po` the text it must hold after it. The
  // difference is the sum of the bases February stored for Nowak.
  const struct {
    const char* opis;
    std::vector<KartaMiesiaca> karty;
    std::vector<RekordListyDodatkowej> godziny, dodatki, trzynastki;
    double przed;
    // Compared as text, so a binary remainder would show: 277800 + 4174.70 must be written as
    // 281974.7, which is why the zeroing passes the sum through BezResztyBinarnej.
    const char* po;  // field 130
  } przypadki[] = {
      // 10 sick days of 6 000: base 4 174,70 and sick pay 1 600.
      {"sick pay fills no ceiling",
       {{"NOWAK", kPeselNowakZerowania, 4174.70, 5774.70}},
       {},
       {},
       {},
       277800,
       "281974.7"},
      // 3 200 + 450,50 + 1 000 + 2 000.
      {"the month's lines",
       {{"NOWAK", kPeselNowakZerowania, 3200, 3200}},
       {LiniaLutego(kPeselNowakZerowania, 450.50), LiniaLutego(kPeselKowalskaZerowania, 900)},
       {dodatek},
       {trzynastka},
       10000,
       "16650.5"},
      {"a 13th salary of another month",
       {{"NOWAK", kPeselNowakZerowania, 3200, 3200}},
       {},
       {},
       {trzynastkaStyczniowa},
       10000,
       "13200"},
      {"another employee's card",
       {{"KOWALSKA", kPeselKowalskaZerowania, 3200, 3200}},
       {},
       {},
       {},
       10000,
       "10000"},
      {"no card file", {}, {}, {}, {}, 10000, "10000"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The cases share one data folder. Cards and lines left from the case before would be added to
    // this one's sum.
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    for (const char* katalog : {"Godziny", "Dodatki", "trzynastki"})
      std::filesystem::remove_all(folder.Path() / "ORVETA" / katalog);
    RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
    // The record has no zeroing date, so in the case without a card file the list counts as new:
    // February adds 0 and no question about it is asked.
    nowak.BruttoOd01 = p.przed;
    ZapiszPlace({nowak});
    // An empty list writes no file at all, which differs from a file that holds only another
    // employee's card.
    if (!p.karty.empty())
      ZapiszKarty("0902", p.karty);
    const std::pair<RodzajListyDodatkowej, const std::vector<RekordListyDodatkowej>*> listy[] = {
        {RodzajListyDodatkowej::kGodziny, &p.godziny},
        {RodzajListyDodatkowej::kDodatki, &p.dodatki},
        {RodzajListyDodatkowej::kTrzynastki, &p.trzynastki}};
    for (const auto& [rodzaj, linie] : listy)
      if (!linie->empty())
        testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "ADM", "0902"), *linie);
    // No case may show this gross in field 130; it stands for a month recomputed differently from
    // what the card stored.
    miesiace[kPeselNowakZerowania] = {9999, 0, 0, 0};
    dialogs.Answer(answer::kOk);

    Zeruj();

    EXPECT_EQ(Pole(1, 130), p.po);
  }
}

// The month before without a card file, once the list has paid before it
// (its pay file zeroed, or an earlier card of the year): the zeroing names the
// month and list, and carries the month only when the user says nothing was
// paid in it; otherwise nothing is written. A list's first month and January,
// which has no month before in its year, are not asked about.
TEST_F(ZerowanieTest, AMonthBeforeWithoutItsCardIsCarriedOnlyWhenNothingWasPaid) {
  // MiesiacKomunikatu writes the month as 02-2009, though the card file's name has 0902. The text
  // names the month three times, and the whole of it is compared.
  const char kPytanieLutego[] =
      "Brak kartoteki miesiąca 02-2009 listy ADM, a zerowanie dodaje do sumy zarobków od 01.01 "
      "to, co wypłacono w tym miesiącu. Czy w miesiącu 02-2009 nic nie wypłacono? Tak: "
      "zerowanie doda 0. Nie: zerowanie nie zostanie wykonane; najpierw wykonaj kartotekę "
      "miesiąca 02-2009.";
  // A run ends in one of three ways here: refused for a skipped month before the confirmation,
  // stopped by No at the question about February, or carried out. A card of January proves that
  // the list paid before, even when field 133 is empty, because the search goes back through the
  // year's earlier months.
  const struct {
    const char* opis;
    const char* dataListy;
    const char* zerowanie;           // field 133 before the run
    std::vector<std::string> karty;  // the list's card files, by period
    std::vector<int> odpowiedzi;     // to every question of the run
    std::vector<std::string> pytania;
    const char* pole130;  // after the run; nullptr: the file unchanged
  } przypadki[] = {
      {"zeroed for February, something was paid",
       "31-03-2009",
       "28-02-2009",
       {},
       {answer::kOk, answer::kNo},
       {kPytanieZerowania, kPytanieLutego},
       nullptr},
      {"zeroed for February, nothing was paid",
       "31-03-2009",
       "28-02-2009",
       {},
       {answer::kOk, answer::kYes},
       {kPytanieZerowania, kPytanieLutego},
       "10000"},
      {"never zeroed, January carded",
       "31-03-2009",
       "",
       {"0901"},
       {answer::kOk, answer::kNo},
       {kPytanieZerowania, kPytanieLutego},
       nullptr},
      {"zeroed a year before: the zeroings between left out",
       "31-03-2009",
       "31-12-2008",
       {},
       {answer::kOk},
       {"Plik płac listy ADM jest przygotowany na miesiąc 12-2008, a data listy jest z "
        "miesiąca 03-2009: zerowanie miesięcy między nimi nie zostało wykonane. Zerowanie nie "
        "zostało wykonane; najpierw wykonaj zerowanie i kartotekę każdego miesiąca po kolei."},
       nullptr},
      {"another list's February",
       "31-03-2009",
       "28-02-2009",
       {"OBS0902"},
       {answer::kOk, answer::kNo},
       {kPytanieZerowania, kPytanieLutego},
       nullptr},
      {"the list's first month", "31-03-2009", "", {}, {answer::kOk}, {kPytanieZerowania}, "10000"},
      {"January",
       "31-01-2010",
       "31-12-2009",
       {},
       {answer::kOk, answer::kOk},
       {kStyczen, kPytanieZerowania},
       "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    // Set before Zeruj, which builds the list it passes from the shared state.
    DataListy = p.dataListy;
    RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
    nowak.BruttoOd01 = 10000;
    // An earlier pay that is already stored must be kept, not taken again from field 130, so it
    // differs from the 10000 there.
    nowak.PlacaSprzedListy = 5000;
    nowak.DataZerowania = p.zerowanie;
    ZapiszPlace({nowak});
    for (const std::string& okres : p.karty) {
      // Four characters are a period of the list ADM. Anything longer is a whole file name, as
      // "OBS0902" for a card file of another list, which must not count as this list's February.
      const std::string plik = okres.size() == 4 ? "ADM" + okres : okres;
      testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\" + plik + ".dta",
                           {testkit::Karta("NOWAK", "Jan", kPeselNowakZerowania, "")});
    }
    const std::string przed = PlikPlac();
    // The window lives through all the cases, so a caption left by a completed one would hide that
    // the next run stopped.
    okno.Label91.SetCaption("");
    wybrani.clear();
    // A new script for each case, so that Prompts holds the questions of this run alone.
    testkit::ScriptedDialogs pytania;
    for (int odpowiedz : p.odpowiedzi)
      pytania.Answer(odpowiedz);

    Zeruj();

    EXPECT_EQ(pytania.Prompts(), p.pytania);
    if (p.pytania.back() == kPytanieLutego) {
      EXPECT_EQ(pytania.Shown().back().title, "Zerowanie listy ADM");
      // The second button, No, is the default: confirming without reading leaves the file as it
      // is.
      EXPECT_EQ(pytania.Shown().back().style, mb::kYesNo + mb::kExclamation + mb::kDefaultButton2);
    }
    if (p.pole130 == nullptr) {
      EXPECT_EQ(PlikPlac(), przed);
      // The question comes before the run itself, so no employee may have been calculated.
      EXPECT_TRUE(wybrani.empty());
      EXPECT_EQ(okno.Label91.Caption(), "");
    } else {
      EXPECT_EQ(Pole(1, 130), p.pole130);
      // The earlier pay typed stays; January's year has none.
      EXPECT_EQ(Pole(1, 150), std::string(p.dataListy).substr(3, 2) == "01" ? "0" : "5000");
      EXPECT_EQ(Pole(1, 133), "\"" + std::string(p.dataListy) + "\"");
      EXPECT_EQ(okno.Label91.Caption(), "Wykonane !");
    }
    // Holds for stopped and completed runs alike: the first never show the bar, the second hide it
    // at the end.
    EXPECT_FALSE(okno.ProgressBar1.Visible());
  }
}

// The bar is visible only while the run lasts, so its state is taken from inside the calculation
// and checked afterwards.
TEST_F(ZerowanieTest, AsksForConfirmationAndRunsWithTheBarShown) {
  ZapiszPlace({PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania),
               PracownikDoZerowania("WIŚNIEWSKI", "Piotr", kPeselWisniewskiZerowania)});
  dialogs.Answer(answer::kOk);
  std::vector<double> pasek;
  const WybranaOsoba wybranyPrzed = WybranaOsobaZeStanu();
  const std::string sciezkaPlacPrzed = SciezkaPlac;
  Zerowanie(WybranyPracownik(), okno.Label91, okno.ProgressBar1, [&](const PracownikOkna& p) {
    EXPECT_TRUE(okno.ProgressBar1.Visible());
    // Overwritten for each employee, so the figures checked are those at the last one, where the
    // value is still 1.
    pasek = {okno.ProgressBar1.Min(), okno.ProgressBar1.Max(), okno.ProgressBar1.Value()};
    return Wylicz(p);
  });

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieZerowania);
  EXPECT_EQ(dialogs.Shown()[0].title, "Czy chcesz wykonac zerowanie ?");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel);
  EXPECT_EQ(pasek, (std::vector<double>{1, 4, 1}));
  EXPECT_FALSE(okno.ProgressBar1.Visible());
  // The calculation goes through the records in the order of the file, once for each.
  EXPECT_EQ(wybrani, (std::vector<std::string>{kPeselNowakZerowania, kPeselWisniewskiZerowania}));
  // The run computes each record's employee without choosing him: the chosen
  // employee and the pay file's path are those the run found.
  EXPECT_EQ(NazwiskoWybranejOsoby, wybranyPrzed.nazwisko);
  EXPECT_EQ(IdWybranejOsoby, wybranyPrzed.klucz);
  EXPECT_EQ(SciezkaPlac, sciezkaPlacPrzed);
}

TEST_F(ZerowanieTest, CancelAtTheConfirmationChangesNothing) {
  ZapiszPlace({PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania)});
  const std::string przed = PlikPlac();
  dialogs.Cancel();
  Zeruj();
  EXPECT_EQ(PlikPlac(), przed);
  // A cancelled run leaves the caption empty, unlike a month already zeroed, which shows "Wykonane
  // !".
  EXPECT_EQ(okno.Label91.Caption(), "");
  EXPECT_TRUE(wybrani.empty());
}

struct Straz {
  const char* opis;
  std::vector<std::string> zerowania;  // field 133 of the records, in file order
  bool odmowa;
};

// Found by GoogleTest when it prints a parameter, so that a failing case is named by its
// description instead of by the bytes of the struct.
void PrintTo(const Straz& s, std::ostream* out) {
  *out << s.opis;
}

class ZerowanieStraz : public ZerowanieTest, public ::testing::WithParamInterface<Straz> {};

// The records are alike except for field 133, so the date alone decides. The latest date in the
// file counts: with "31-12-2008" and "28-02-2009" the file stands at February and March may
// follow, while one record dated in March is enough to refuse.
TEST_P(ZerowanieStraz, RefusesAMonthThatAnyRecordAlreadyCarries) {
  const Straz& przypadek = GetParam();
  std::vector<RekordPlacy> rekordy;
  for (const std::string& data : przypadek.zerowania) {
    rekordy.push_back(PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania));
    rekordy.back().DataZerowania = data;
  }
  ZapiszPlace(rekordy);
  // February has its cards, so that a month let through asks nothing more.
  ZapiszKarty("0902", {{"NOWAK", kPeselNowakZerowania, 3200, 3200}});
  const std::string przed = PlikPlac();
  // The refusal is a message with OK and Cancel as well. Answering it with OK must not start the
  // run.
  dialogs.Answer(answer::kOk);

  Zeruj();

  // One dialog in either outcome: the refusal, or the confirmation with no further question.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  if (przypadek.odmowa) {
    EXPECT_EQ(dialogs.Shown()[0].prompt, kOdmowa);
    EXPECT_EQ(dialogs.Shown()[0].title, " Zerowanie było już w tym miesiacu wykonane ! ");
    EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel + mb::kCritical);
    EXPECT_EQ(PlikPlac(), przed);
    EXPECT_TRUE(wybrani.empty());
  } else {
    EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieZerowania);
    for (int rekord = 1; rekord <= static_cast<int>(rekordy.size()); ++rekord)
      EXPECT_EQ(Pole(rekord, 133), "\"31-03-2009\"");
  }
  // The caption is the same in both outcomes, so it does not tell whether this run wrote anything;
  // the comparison of the file above does.
  EXPECT_EQ(okno.Label91.Caption(), "Wykonane !");
}

// The dates begin with the day, so they have to be compared by year and then month: "31-01-2010"
// is later than March 2009 although its month number is lower, and "31-12-2008" is earlier. The
// descriptions become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZerowanieStraz,
    ::testing::Values(Straz{"SameMonth", {"31-03-2009"}, true},
                      Straz{"LaterMonth", {"30-04-2009"}, true},
                      Straz{"EarlierMonthOfALaterYear", {"31-01-2010"}, true},
                      Straz{
                          "FirstEmptyOthersCarryTheMonth", {"", "31-03-2009", "31-03-2009"}, true},
                      Straz{"EarlierMonth", {"28-02-2009", "28-02-2009"}, false},
                      Straz{"LaterMonthOfAnEarlierYear", {"31-12-2008", "28-02-2009"}, false},
                      Straz{"NeverZeroed", {"", ""}, false}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST_F(ZerowanieTest, SecondRunForTheSameDateIsRefusedAndWritesNothing) {
  ZapiszPlace({PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania)});
  ZapiszKarty("0902", {{"NOWAK", kPeselNowakZerowania, 3500, 3500}});
  miesiace[kPeselNowakZerowania] = {3500, 300, 0, 192};
  // The second answer goes to the refusal of the second run.
  dialogs.Answer(answer::kOk).Answer(answer::kCancel);
  Zeruj();
  const std::string poPierwszym = PlikPlac();
  Zeruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{kPytanieZerowania, kOdmowa}));
  EXPECT_EQ(PlikPlac(), poPierwszym);
  // Carried once: a second run let through would have added February's 3500 again and made it
  // 7000.
  EXPECT_EQ(Pole(1, 130), "3500");
  EXPECT_EQ(wybrani.size(), 1u);
}

// Calls the overload with the real wage calculation. No rates or person file are written, because
// the refusal comes before the first employee is calculated.
TEST_F(ZerowanieTest, TheWindowsZeroingRefusesAZeroedMonthBeforeAnyCalculation) {
  RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
  nowak.DataZerowania = "31-03-2009";
  ZapiszPlace({nowak});
  dialogs.Answer(answer::kOk);
  Zerowanie(WybranyPracownik(), okno.Label91, okno.ProgressBar1);
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{kOdmowa}));
}

struct Pozyczka {
  double saldo;
  double rata;
  const char* saldoPo;
  const char* rataPo;
};

void PrintTo(const Pozyczka& p, std::ostream* out) {
  *out << p.saldo << " / " << p.rata;
}

class ZerowaniePozyczki : public ZerowanieTest, public ::testing::WithParamInterface<Pozyczka> {};

// Both loans get the same figures and must end alike: fields 40 and 41 hold the balance and
// instalment of the first, 37 and 38 those of the second.
TEST_P(ZerowaniePozyczki, LoanFallsByItsInstalmentAndARepaidLoanEndsBoth) {
  const Pozyczka& p = GetParam();
  RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
  nowak.KZPPozyczka = p.saldo;
  nowak.KZPRata = p.rata;
  nowak.ZFMPozyczka = p.saldo;
  nowak.ZFMRata = p.rata;
  ZapiszPlace({nowak});
  dialogs.Answer(answer::kOk);
  Zeruj();
  EXPECT_EQ(Pole(1, 40), p.saldoPo);
  EXPECT_EQ(Pole(1, 41), p.rataPo);
  EXPECT_EQ(Pole(1, 37), p.saldoPo);
  EXPECT_EQ(Pole(1, 38), p.rataPo);
}

// A balance equal to the instalment ends the loan. 120.5 - 150 would be below zero, so it ends at
// 0 as well and no debt turns negative. With 500 - 200 = 300 left, the instalment of 200 stays for
// the next month.
INSTANTIATE_TEST_SUITE_P(Przypadki, ZerowaniePozyczki,
                         ::testing::Values(Pozyczka{500, 500, "0", "0"},
                                           Pozyczka{500, 200, "300", "200"},
                                           Pozyczka{120.5, 150, "0", "0"},
                                           Pozyczka{0, 0, "0", "0"}));

struct Ulga {
  double ulga;
  Miesiac miesiac;
  const char* ulgaPo;
};

void PrintTo(const Ulga& u, std::ostream* out) {
  *out << "ulga " << u.ulga << ", w miesiacu " << u.miesiac.ulgaInwestycyjna;
}

class ZerowanieUlgi : public ZerowanieTest, public ::testing::WithParamInterface<Ulga> {};

// 300 less the 261 used leaves 39. When the month reports more than is left, as 261 of 100, the
// result is held at 0. The zeroing changes a relief above 0 only, so the typed -50 stays as it is
// instead of being raised to 0.
TEST_P(ZerowanieUlgi, InvestmentReliefFallsByWhatTheMonthUsedNeverBelowZero) {
  RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
  nowak.UlgaInwestycyjna = GetParam().ulga;
  ZapiszPlace({nowak});
  miesiace[kPeselNowakZerowania] = GetParam().miesiac;
  dialogs.Answer(answer::kOk);
  Zeruj();
  EXPECT_EQ(Pole(1, 34), GetParam().ulgaPo);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, ZerowanieUlgi,
                         ::testing::Values(Ulga{300, {3500, 0, 261, 0}, "39"},
                                           Ulga{100, {3500, 161, 100, 0}, "0"},
                                           Ulga{100, {3500, 0, 261, 0}, "0"},
                                           Ulga{0, {3500, 261, 0, 0}, "0"},
                                           Ulga{-50, {3500, 261, 0, 0}, "-50"}));

// A January list date and a record with the year's sums and the monthly fields filled, so that the
// roll-over has something to clear.
class ZerowanieStyczen : public ZerowanieTest {
 protected:
  RekordPlacy Nowak() const {
    RekordPlacy nowak = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
    nowak.Liczbadni1 = 3;
    nowak.DniChorobyOd01 = 40;
    nowak.BruttoOd01 = 41250;
    // Texts and numbers are mixed on purpose, since the roll-over reads each through Val. "abc" in
    // field 127 counts as 0, so the monthly fields sum to 1.5 + 2 = 3.5.
    nowak.Pole94 = "10";
    nowak.Pole106 = 5;
    nowak.Pole116 = "1.5";
    nowak.Pole117 = 2;
    nowak.Pole127 = "abc";
    nowak.Pole134 = "7";
    nowak.Pole145 = 8;
    return nowak;
  }
  void SetUp() override {
    // The base set-up has to run first, because it sets the list date to March 2009.
    ZerowanieTest::SetUp();
    DataListy = "31-01-2010";
  }
};

TEST_F(ZerowanieStyczen, OkRollsTheYearOver) {
  ZapiszPlace({Nowak()});
  miesiace[kPeselNowakZerowania] = {3500, 300, 0, 192};
  // One answer for the new year and one for the confirmation. December is not asked about, though
  // it has no card file, because January has no month before it in its year.
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  Zeruj();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kStyczen);
  EXPECT_EQ(dialogs.Shown()[0].title, "Przygotowanie bazy do nowego roku ");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel);
  EXPECT_EQ(dialogs.Shown()[1].prompt, kPytanieZerowania);
  // The month's days and gross were added, then the year starts from 0.
  EXPECT_EQ(Pole(1, 129), "0");
  EXPECT_EQ(Pole(1, 130), "0");
  EXPECT_EQ(Pole(1, 94), "11.5");  // 5 + 10 - (1.5 + 2)
  // Fields 116 to 127 are emptied after their sum was taken for field 94. Emptying them first
  // would leave 15 there instead of 11.5.
  for (int pole = 116; pole <= 127; ++pole)
    EXPECT_EQ(Pole(1, pole), "\"\"") << "pole " << pole;
  for (int pole = 134; pole <= 145; ++pole)
    EXPECT_EQ(Pole(1, pole), "\"\"") << "pole " << pole;
  EXPECT_EQ(Pole(1, 133), "\"31-01-2010\"");
}

// The question about the new year comes before the pay file is read, so Cancel there ends the run
// and the usual confirmation does not appear.
TEST_F(ZerowanieStyczen, CancelChangesNothing) {
  ZapiszPlace({Nowak()});
  const std::string przed = PlikPlac();
  dialogs.Cancel();
  Zeruj();
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{kStyczen}));
  EXPECT_EQ(PlikPlac(), przed);
  EXPECT_EQ(okno.Label91.Caption(), "");
}

TEST_F(ZerowanieTest, CitizenshipEmptyOrBeginningWithZeroBecomesPolishAndKeysByPesel) {
  std::vector<RekordPlacy> rekordy;
  // Each of these records also has a passport number. If its citizenship were not turned into
  // Polish before the key is made, that number would be the key instead of the PESEL.
  for (const char* obywatelstwo : {"0", "", "03"}) {
    rekordy.push_back(PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania));
    rekordy.back().Obywatelstwo = obywatelstwo;
    rekordy.back().Paszport = "AB1234567";
  }
  RekordPlacy sokolenko = PracownikDoZerowania("SOKOLENKO", "Olena", "00000000000");
  sokolenko.Obywatelstwo = "UKRAIŃSKIE";
  sokolenko.Paszport = "FA7654321";
  rekordy.push_back(sokolenko);
  ZapiszPlace(rekordy);
  dialogs.Answer(answer::kOk);
  Zeruj();
  // The first three are keyed by PESEL, the foreigner by her passport.
  EXPECT_EQ(wybrani, (std::vector<std::string>{kPeselNowakZerowania, kPeselNowakZerowania,
                                               kPeselNowakZerowania, "FA7654321"}));
  for (int rekord = 1; rekord <= 3; ++rekord)
    EXPECT_EQ(Pole(rekord, 52), "\"POLSKIE\"");
  EXPECT_EQ(Pole(4, 52), "\"UKRAIŃSKIE\"");
}

TEST_F(ZerowanieTest, OneRecordIsCheckedAndThenZeroed) {
  ZapiszPlace({PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania)});
  miesiace[kPeselNowakZerowania] = {3500, 300, 0, 192};
  dialogs.Answer(answer::kOk);
  Zeruj();
  // Exactly one record's lines: the check that reads the file before the run must neither use up
  // the record nor add another.
  EXPECT_EQ(LinieZerowania(PlikPlac()).size(), static_cast<std::size_t>(kPolaRekordu));
  EXPECT_EQ(Pole(1, 8), "192");
  EXPECT_EQ(Pole(1, 133), "\"31-03-2009\"");
}

// The card is found by key, so both records get its base of 3000: 7000 becomes 10000 and 200
// becomes 3200. Each loan falls by its own instalment: 1000 - 100 = 900, while 600 - 600 ends the
// second loan and its instalment.
TEST_F(ZerowanieTest, DuplicateKeysTakeOneMonthButChangeByTheirOwnValues) {
  RekordPlacy pierwszy = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
  pierwszy.KZPPozyczka = 1000;
  pierwszy.KZPRata = 100;
  pierwszy.BruttoOd01 = 7000;
  RekordPlacy drugi = PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania);
  drugi.KZPPozyczka = 600;
  drugi.KZPRata = 600;
  drugi.BruttoOd01 = 200;
  ZapiszPlace({pierwszy, drugi});
  ZapiszKarty("0902", {{"NOWAK", kPeselNowakZerowania, 3000, 3000}});
  miesiace[kPeselNowakZerowania] = {3000, 250, 0, 150};
  dialogs.Answer(answer::kOk);
  Zeruj();
  EXPECT_EQ(wybrani, (std::vector<std::string>{kPeselNowakZerowania, kPeselNowakZerowania}));
  EXPECT_EQ(Pole(1, 40), "900");
  EXPECT_EQ(Pole(1, 41), "100");
  EXPECT_EQ(Pole(1, 130), "10000");
  EXPECT_EQ(Pole(2, 40), "0");
  EXPECT_EQ(Pole(2, 41), "0");
  EXPECT_EQ(Pole(2, 130), "3200");
  EXPECT_EQ(Pole(1, 8), "150");
  EXPECT_EQ(Pole(2, 8), "150");
}

// Nowak is calculated before Kowalska fails, but his changed record must not reach the file. The
// run keeps the rewritten file only if the calculation succeeded for all records, and does not
// calculate Wiśniewski after the failure.
TEST_F(ZerowanieTest, FailedCalculationStopsTheRunAndLeavesTheFile) {
  ZapiszPlace({PracownikDoZerowania("NOWAK", "Jan", kPeselNowakZerowania),
               PracownikDoZerowania("KOWALSKA", "Anna", kPeselKowalskaZerowania),
               PracownikDoZerowania("WIŚNIEWSKI", "Piotr", kPeselWisniewskiZerowania)});
  const std::string przed = PlikPlac();
  dialogs.Answer(answer::kOk);
  Zerowanie(WybranyPracownik(), okno.Label91, okno.ProgressBar1,
            [&](const PracownikOkna& p) -> std::optional<WynikiPlacy> {
              // Called before the key is tested, so that the failing employee is listed in
              // `wybrani` too.
              auto wyniki = Wylicz(p);
              if (p.klucz == kPeselKowalskaZerowania)
                return std::nullopt;
              return wyniki;
            });
  EXPECT_EQ(wybrani, (std::vector<std::string>{kPeselNowakZerowania, kPeselKowalskaZerowania}));
  EXPECT_EQ(PlikPlac(), przed);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\bazy\\TYMCZ.dta"));
  EXPECT_FALSE(okno.ProgressBar1.Visible());
  // "Wykonane !" appears only after the file was rewritten, so a failed run leaves the caption as
  // it was.
  EXPECT_EQ(okno.Label91.Caption(), "");
}

struct Awaria {
  const char* opis;
  const char* zawartosc;  // nullptr: no pay file
  const char* komunikat;
};

void PrintTo(const Awaria& a, std::ostream* out) {
  *out << a.opis;
}

class ZerowanieAwarie : public ZerowanieTest, public ::testing::WithParamInterface<Awaria> {};

// The three files fail while the run is still checking the pay file, so the message names step 3
// and the error box is the only dialog: the confirmation is never reached.
TEST_P(ZerowanieAwarie, UnreadablePayFileShowsTheErrorAndTheStep) {
  if (GetParam().zawartosc != nullptr)
    folder.WriteFile("ORVETA\\bazy\\ADM.dta", GetParam().zawartosc);
  dialogs.Answer(answer::kOk);
  Zeruj();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, GetParam().komunikat);
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkOnly + mb::kCritical);
  EXPECT_FALSE(okno.ProgressBar1.Visible());
  EXPECT_TRUE(wybrani.empty());
}

// A missing file gives error 53. A file with no record, and one that ends after the name of its
// first record, both give 62, the error for input past the end.
INSTANTIATE_TEST_SUITE_P(Przypadki, ZerowanieAwarie,
                         ::testing::Values(Awaria{"MissingFile", nullptr, "Błąd nr.53 w linii 3"},
                                           Awaria{"EmptyFile", "", "Błąd nr.62 w linii 3"},
                                           Awaria{"RecordCutShort",
                                                  "\"<Poczatek>\"\r\n\"NOWAK\"\r\n",
                                                  "Błąd nr.62 w linii 3"}),
                         [](const auto& info) { return std::string(info.param.opis); });

}  // namespace
