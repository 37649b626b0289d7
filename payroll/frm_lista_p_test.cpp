// The pay view: its frames and rows, the results in the regional number text
// with the view's own totals, the loading for the chosen employee (caption,
// period, the payer's variant, an employee without a pay record), and that it
// shows what the card file gets without changing any file.
#include "payroll/frm_lista_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/wage_results.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

using namespace std::chrono;
using Etykiety = platform::ControlArray<platform::Label>;

// Every record gets number 1, so the tests tell pay records apart by surname, first name and
// PESEL. The relief and the deductible costs repeat those of Stawki2009. The tax rate ZastosStaPOD
// is not set here; tests that check it set it themselves.
RekordPlacy PlacaListyP(const std::string& nazwisko, const std::string& imie,
                        const std::string& pesel, double zasadnicza) {
  RekordPlacy r = testkit::Placa(nazwisko, imie, pesel, 1);
  r.Grupa = "a";
  r.DataZatrudnienia = "01-02-2008";
  r.Zasadnicza = zasadnicza;
  r.Premia = 0.2;
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.PZU = 35;
  r.Pielegnacyjny = 153.0;
  return r;
}

// Surname, first name and PESEL must equal those of the matching PlacaListyP record, or the view
// will treat the employee as having no pay record.
RekordOsoby OsobaListyP(const std::string& nazwisko, const std::string& imie,
                        const std::string& pesel, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.DataUrodzenia = "12-04-1975";
  r.Miejscowosc = "Kalisz";
  r.Etat = "  1  1";
  r.Grupa = "a";
  r.DataZatrudnienia = "01-02-2008";
  return r;
}

// The rates of 2009 as the rates window stores them, in percent.
RekordStawek Stawki2009() {
  RekordStawek r;
  r.Stawka1 = "18";
  r.Stawka2 = "32";
  r.ProgI = "85528";
  r.ProgII = "";
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Ubrent = 6;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = 0.1;
  r.StZDI = 1.25;
  r.SklRentPrd = 4.5;
  r.MinBrutto = 1276;
  r.KwotaGRE = 95790;
  r.Rok = "2009";
  return r;
}

// Every file under the folder with its bytes.
std::map<std::filesystem::path, std::string> Pliki(const std::filesystem::path& folder) {
  // Keyed by path, so two snapshots compare equal whatever order the directory walk returns. A
  // file added, removed or altered makes the maps differ.
  std::map<std::filesystem::path, std::string> pliki;
  for (const auto& wpis : std::filesystem::recursive_directory_iterator(folder)) {
    // Directories have no bytes to read, so an empty directory added between snapshots goes
    // unnoticed.
    if (!wpis.is_regular_file())
      continue;
    // Binary mode keeps line ends as they are on disk; text mode could translate them and hide a
    // change.
    std::ifstream plik(wpis.path(), std::ios::binary);
    pliki[wpis.path()] = std::string(std::istreambuf_iterator<char>(plik), {});
  }
  return pliki;
}

std::vector<std::string> Podpisy(const Etykiety& etykiety) {
  // Collects copies of the captions in the order ForEach visits the labels, which the tests
  // compare with rows numbered from 1.
  std::vector<std::string> podpisy;
  etykiety.ForEach([&](const platform::Label& e) { podpisy.push_back(e.Caption()); });
  return podpisy;
}

// The controls a row of the arrangement places, left to right.
std::vector<platform::Control*> KontrolkiWiersza(const std::vector<platform::Place>& wiersz) {
  std::vector<platform::Control*> kontrolki;
  for (const platform::Place& miejsce : wiersz)
    kontrolki.push_back(miejsce.control);
  return kontrolki;
}

// Every caption of the view, for comparing two openings.
std::vector<std::string> WszystkiePodpisy(const FrmListaP& okno) {
  // Copies the text instead of keeping references to labels, because the first opening is closed
  // before the second is compared with it. Row titles are left out; the captions here are the ones
  // that loading fills.
  std::vector<std::string> podpisy{okno.Caption(), okno.LbOkres.Caption(),
                                   okno.lbStawkaPodatku.Caption()};
  for (const Etykiety* kwoty : {&okno.lbPlacaKwota, &okno.lbPodstawyKwota, &okno.lbPotraceniaKwota,
                                &okno.lbZasilkiKwota, &okno.lbRazemKwota, &okno.lbRozliczenieKwota})
    for (const std::string& podpis : Podpisy(*kwoty))
      podpisy.push_back(podpis);
  return podpisy;
}

class FrmListaPTest : public ::testing::Test {
 protected:
  // The globals are set before the path functions are called, as those take no arguments and work
  // from the current payer and list. The rates and both persons are written here, while each test
  // writes its own pay file, which is what most cases vary.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "Biuro";
    OpisListy = "Biuro - pracownicy administracji";
    DataListy = "31-03-2009";
    NipPlatnika = "618-00-12-345";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "dane");
    // Kept in a global as well, because ZapiszPlace writes to this path; it must follow the payer
    // and list settings above.
    SciezkaPlac = SciezkaPlikuPlac();
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", Stawki2009());
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob,
                   {OsobaListyP("NOWAK", "ANNA", "75041212345", 1),
                    OsobaListyP("KOWALSKI", "JAN", "80010112345", 2)});
  }
  // The view is one program-wide instance that is filled only when it loads. Left open, it would
  // show this test's employee to the next test instead of loading again.
  void TearDown() override { frmListaP.Unload(); }

  void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) const {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }

  // Sets the choice the view reads while loading, so it must be called before the first use of
  // frmListaP after a close. Changing the choice while the view is open does not refill it. The
  // insurance code is the same for both employees.
  static void Wybierz(const std::string& nazwisko, const std::string& imie,
                      const std::string& klucz) {
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
    IdWybranejOsoby = klucz;
    KodUbezpieczeniaWybranejOsoby = "011000";
  }

  testkit::DataFolder folder;
  // Stands in a different month and year from the list date, so a period taken from the clock
  // instead of the list would fail the caption test.
  testkit::FixedClock zegar{2026y / November / 5, 10, 30};
};

// A pay record and a choice are needed even for a test of the layout, since using the instance
// loads the view and runs the calculation.
TEST_F(FrmListaPTest, FramesHoldTheirTitledRowsInOrder) {
  ZapiszPlace({PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");
  FrmListaP& okno = *frmListaP;

  // One expected frame: its caption, its title and amount labels, and the row titles from top to
  // bottom.
  struct Ramka {
    platform::Frame* ramka;
    const char* tytul;
    const Etykiety* tytuly;
    const Etykiety* kwoty;
    std::vector<std::string> wiersze;
  } ramki[] = {
      {&okno.fraPlaca,
       "Płaca",
       &okno.lbPlaca,
       &okno.lbPlacaKwota,
       {"Zasadnicza", "Funkcyjny", "Stażowy", "Premia", "Specjalny", "Nagroda", "Motywacyjny",
        "Wiejski", "Specjalistycz", "Nadgodziny", "Trudnościowy", "Ekwiwalent", "Nocny",
        "Wyrownania", "Szkodliwy", "Mieszkaniowy", "A.Razem"}},
      {&okno.fraPodstawy,
       "Podstawy",
       &okno.lbPodstawy,
       &okno.lbPodstawyKwota,
       {"Chorobowe", "Urlopowe", "B.BRUTTO", "PodstawaPod", "PodstawaZdr.", "Podatek Br %",
        "SkłZdrowotna", "Podatek Netto", "C.Razem", "PodstawaZUS", "Skł.Emerytalna", "Skł.Rentowa",
        "Skł.Chorobowa", "D.Razem Składki", "Skl.Wypadkowa"}},
      {&okno.fraPotracenia,
       "Potrącenia",
       &okno.lbPotracenia,
       &okno.lbPotraceniaKwota,
       {"ZFM-Rata", "KZP-Rata", "KZP-Składka", "Potracenie1", "Potracenie2", "Potr.Inne",
        "ZwiązekZaw.", "Solidarność", "PZU", "Składka Zdrow", "E.Razem",
        "E1.Potracenia Razem= C+D+E"}},
      {&okno.fraZasilki,
       "Zasiłki",
       &okno.lbZasilki,
       &okno.lbZasilkiKwota,
       {"Pielegnacyjny", "Rodzinny", "Wychowawczy", "Zasiłek ZUS"}},
      {&okno.fraRozliczenie,
       "Rozliczenie",
       &okno.lbRozliczenie,
       &okno.lbRozliczenieKwota,
       {"Płaca Razem ", "Potracenie 3", "Placa ogółem", "ROR", "Do Wypłaty"}},
  };
  for (const Ramka& r : ramki) {
    SCOPED_TRACE(r.tytul);
    EXPECT_EQ(r.ramka->Caption(), r.tytul);
    EXPECT_EQ(Podpisy(*r.tytuly), r.wiersze);
    const auto& wiersze = r.ramka->Layout().Rows();
    // An assertion that stops the test, since the loop below indexes both the rows and the label
    // arrays by this count.
    ASSERT_EQ(wiersze.size(), r.wiersze.size());
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) {
      // Layout rows count from 0 and labels from 1, hence i + 1. Checking only the first and last
      // control lets the same loop cover the tax row, which has three controls.
      EXPECT_EQ(wiersze[i].front().control, &(*r.tytuly)(i + 1));
      EXPECT_EQ(wiersze[i].back().control, &(*r.kwoty)(i + 1));
    }
  }
  // Index 5 is the sixth row, the one for the gross tax, and index 1 its middle control.
  EXPECT_EQ(okno.fraPodstawy.Layout().Rows()[5][1].control, &okno.lbStawkaPodatku)
      << "the tax rate stands before the gross tax";

  EXPECT_EQ(Podpisy(okno.lbRazem),
            (std::vector<std::string>{"F.Razem zasilki", "Netto płaca", "Chorobowe ZUS",
                                      "Składki Em.i RenZUS", "Podatek od ZUS", "Do wypłaty  ZUS"}));
  const auto& wiersze = okno.Layout().Rows();
  // One row for the four frames, six for lbRazem, one for the settlement frame and one for the
  // period with the button make 9. Rows 1 to 6 therefore hold lbRazem(1) to lbRazem(6), and row 3
  // is checked as a sample.
  ASSERT_EQ(wiersze.size(), 9u);
  EXPECT_EQ(KontrolkiWiersza(wiersze[0]),
            (std::vector<platform::Control*>{&okno.fraPlaca, &okno.fraPodstawy, &okno.fraPotracenia,
                                             &okno.fraZasilki}));
  EXPECT_EQ(KontrolkiWiersza(wiersze[3]),
            (std::vector<platform::Control*>{&okno.lbRazem(3), &okno.lbRazemKwota(3)}));
  EXPECT_EQ(KontrolkiWiersza(wiersze[7]), std::vector<platform::Control*>{&okno.fraRozliczenie});
  EXPECT_EQ(KontrolkiWiersza(wiersze[8]),
            (std::vector<platform::Control*>{&okno.LbOkres, &okno.cmdKoniec}));
  EXPECT_EQ(okno.cmdKoniec.Caption(), "&Koniec");
}

// The pay record's tax rate the view is given beside the results.
constexpr double kStawkaPodatku = 0.18;

// Results as the calculation might leave them, each shown as it stands or
// added into the view's totals.
void UstawWyniki() {
  // Results not assigned here keep what the loading left, and the expected texts count on zeros
  // there, for example for the maternity benefit and the contributions from ZUS.
  ZasadniczaMiesiaca = 3200;
  FunkcyjnyMiesiaca = 250.5;
  StazowyMiesiaca = 320;
  PremiaMiesiaca = 640;
  // Shown in the tenth pay row, whose usual title is Nadgodziny; the small fraction makes a
  // swapped row easy to notice.
  WychowawczyMiesiaca = 0.1;
  // 2 days at 145.3125 give 290.625, exactly halfway between two groszy, so the product shows
  // which way the rounding goes.
  UrlopDni = 2;
  UrlopStawka = 145.3125;
  Chorobowe = 180.45;
  PodstawaPodatku = 4000;
  PodstawaZdrowotna = 4212.27;
  PodatekBrutto = 512;
  KasaChorych = 300.27;
  PodatekNetto = 212;
  PodatekKasa = 512.27;
  PodstawaZUS = 4881.57;
  SkladkaEmerytalna = 476.44;
  SkladkaRentowa = 73.22;
  SkladkaChorobowa = 119.6;
  SkladkaWypadkowa = 81.52;
  ZFMRataMiesiaca = 50;
  KZPRataMiesiaca = 100;
  KZPSkladkaMiesiaca = 20;
  ZwiazekZawodowyMiesiaca = 15.5;
  PZUMiesiaca = 35;
  // Another halfway value: it must appear as 52,06 and be stored back as 52.06.
  SkladkaZDRIMiesiaca = 52.065;
  PotraceniaOgolem = 1200.4;
  // The four allowances cover a number, a numeric text, an empty value and a number with a third
  // decimal, which are the forms the view has to turn into amounts.
  PielegnacyjnyMiesiaca = 153.0;
  RodzinnyMiesiaca = "64.5";
  ZWychowawczyMiesiaca = platform::Variant();
  ZasilekZUSMiesiaca = 80.005;
  Netto = 3050.25;
  ChoroboweZUS = 412.35;
  PodatekZUS = 41;
  Potracenie3Miesiaca = 200;
  KwotaROR = 1500;
  DoWyplaty = 1847.75;
}

TEST_F(FrmListaPTest, RowsShowTheResultsInTheRegionalTextWithTheViewsTotals) {
  ZapiszPlace({PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");
  // The view is opened before UstawWyniki because loading runs the calculation, which would
  // overwrite results set earlier.
  FrmListaP& okno = *frmListaP;
  UstawWyniki();

  okno.PokazWyniki(kStawkaPodatku);

  // The components add up to 3200 + 250.5 + 320 + 640 + 0.1 = 4410.6, and the rounded holiday pay
  // brings A to 4701.22. The holiday pay has no row of its own in this frame.
  EXPECT_EQ(Podpisy(okno.lbPlacaKwota),
            (std::vector<std::string>{"3200", "250,5", "320", "640", "0", "0", "0", "0", "0", "0,1",
                                      "0", "0", "0", "0", "0", "0", "4701,22"}))
      << "A adds the holiday pay 290.625 rounded half to even";
  EXPECT_EQ(Urlopowe, 290.62);
  // B is 4701.22 + 180.45 = 4881.67. D is 476.44 + 73.22 + 119.6 = 669.26.
  EXPECT_EQ(Podpisy(okno.lbPodstawyKwota),
            (std::vector<std::string>{"180,45", "290,62", "4881,67", "4000", "4212,27", "512",
                                      "300,27", "212", "512,27", "4881,57", "476,44", "73,22",
                                      "119,6", "669,26", "81,52"}));
  EXPECT_EQ(okno.lbStawkaPodatku.Caption(), "0,18");
  // E is 50 + 100 + 20 + 15.5 + 35 + 52.06 = 272.56. The last row is the calculation's own total
  // and is shown as it stands, not added up by the view.
  EXPECT_EQ(Podpisy(okno.lbPotraceniaKwota),
            (std::vector<std::string>{"50", "100", "20", "0", "0", "0", "15,5", "0", "35", "52,06",
                                      "272,56", "1200,4"}));
  EXPECT_EQ(SkladkaZDRIMiesiaca, 52.06) << "the rounded health part is stored back";
  // Each allowance is shown unrounded, 80,005 included; only their total F is rounded.
  EXPECT_EQ(Podpisy(okno.lbZasilkiKwota), (std::vector<std::string>{"153", "64,5", "0", "80,005"}));
  // Net pay with allowances is 3050.25 + 297.5 = 3347.75, and the ZUS pay-out is 412.35 - 41 =
  // 371.35. The third text has a leading space and a decimal point because it goes through Str,
  // not CStr.
  EXPECT_EQ(Podpisy(okno.lbRazemKwota),
            (std::vector<std::string>{"297,5", "3347,75", " 412.35", "0", "41", "371,35"}))
      << "F = R(297.505) rounds half to even; the sick pay of social insurance in the plain text";
  // P is 3050.25 + 297.5 + 412.35 - 41 = 3719.1, and less the 200 of the third deduction it is
  // 3519.1. The account amount is 1500 + 412.35 - 41 = 1871.35. DoWyplaty is shown as given.
  EXPECT_EQ(Podpisy(okno.lbRozliczenieKwota),
            (std::vector<std::string>{"3719,1", "200", "3519,1", "1871,35", "1847,75"}));
}

TEST_F(FrmListaPTest, WithoutHolidayOrAllowancesTheTotalsAreThePlainSums) {
  ZapiszPlace({PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");
  FrmListaP& okno = *frmListaP;
  // An allowance may be an empty Variant or an empty text; both must count as 0 and not fail in
  // the conversion.
  const platform::Variant puste[] = {platform::Variant(), platform::Variant("")};
  for (const platform::Variant& pusty : puste) {
    SCOPED_TRACE(static_cast<int>(pusty.Kind()));
    // Set again in each round, because PokazWyniki stores rounded values back into the results and
    // the previous round changed the allowances.
    UstawWyniki();
    UrlopDni = 0;
    PielegnacyjnyMiesiaca = RodzinnyMiesiaca = ZWychowawczyMiesiaca = ZasilekZUSMiesiaca = pusty;

    okno.PokazWyniki(kStawkaPodatku);

    EXPECT_EQ(okno.lbPodstawyKwota(2).Caption(), "0");
    // With no holiday days A is just the sum of the components, 4410.6, and with F at 0 the net
    // pay below stays 3050.25.
    EXPECT_EQ(okno.lbPlacaKwota(17).Caption(), "4410,6");
    EXPECT_EQ(Podpisy(okno.lbZasilkiKwota), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(okno.lbRazemKwota(1).Caption(), "0");
    EXPECT_EQ(okno.lbRazemKwota(2).Caption(), "3050,25");
  }
}

// The first use of the instance loads the view, and the second line reads the same loaded view.
TEST_F(FrmListaPTest, CaptionNamesTheEmployeeAndThePeriodIsTheListsMonth) {
  ZapiszPlace({PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");

  EXPECT_EQ(frmListaP->Caption(), "Płaca dla KOWALSKI JAN -Biuro - pracownicy administracji");
  EXPECT_EQ(frmListaP->LbOkres.Caption(), "marzec,2009") << "the list's month, not today's";
}

TEST_F(FrmListaPTest, TenthPayRowIsTitledWychowawczyForAPayerOfTheVariant) {
  ZapiszPlace({PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");
  // The second tax number differs from the payer's only in its last digit, so the whole number has
  // to match. The third case has an empty variants file.
  struct Przypadek {
    const char* warianty;
    const char* tytul;
  } przypadki[] = {
      {"\"Wychowawstwo\",\"618-00-12-345\"\r\n", "Wychowawczy"},
      {"\"Wychowawstwo\",\"618-00-12-346\"\r\n", "Nadgodziny"},
      {"", "Nadgodziny"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.warianty);
    // Written before the view is used, since the variant is looked up during loading.
    folder.WriteFile("dane\\warianty.dat", p.warianty);
    EXPECT_EQ(frmListaP->lbPlaca(10).Caption(), p.tytul);
    // Closing makes the next round load afresh. Loading can only set Wychowawczy and never puts
    // Nadgodziny back, so the later cases also show that a new opening starts from the
    // constructor's titles.
    frmListaP->cmdKoniec.Click();
    EXPECT_FALSE(frmListaP.IsLoaded());
  }
}

TEST_F(FrmListaPTest, EmployeeWithoutPayRecordIsToldSoAndShownZeros) {
  // Only NOWAK gets a pay record. Her view is opened and closed first so that the shared results
  // and the rate 0.19 are filled, which gives KOWALSKI's view something it must not show.
  RekordPlacy nowak = PlacaListyP("NOWAK", "ANNA", "75041212345", 4100);
  nowak.ZastosStaPOD = 0.19;
  ZapiszPlace({nowak});
  Wybierz("NOWAK", "ANNA", "75041212345");
  frmListaP->cmdKoniec.Click();
  Wybierz("KOWALSKI", "JAN", "80010112345");
  testkit::ScriptedDialogs dialogs;
  // Queued before the view is used, because the message appears during loading.
  dialogs.Answer(platform::answer::kOk);

  FrmListaP& okno = *frmListaP;

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Brak danych placowych dla KOWALSKI JAN");
  EXPECT_EQ(dialogs.Shown()[0].title, "Uzupełnij dane tego pracownika w module Płaca !");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kOkOnly | platform::mb::kInformation);
  EXPECT_EQ(okno.lbStawkaPodatku.Caption(), "0") << "not the tax rate of the record read last";
  for (const Etykiety* kwoty : {&okno.lbPlacaKwota, &okno.lbPodstawyKwota, &okno.lbPotraceniaKwota,
                                &okno.lbZasilkiKwota, &okno.lbRozliczenieKwota})
    for (const std::string& podpis : Podpisy(*kwoty))
      EXPECT_EQ(podpis, "0");
  // The third amount is " 0" because Str keeps a leading place for the sign; this is why
  // lbRazemKwota is left out of the loop above.
  EXPECT_EQ(Podpisy(okno.lbRazemKwota), (std::vector<std::string>{"0", "0", " 0", "0", "0", "0"}));
}

// The tax rate beside the gross tax is that of the chosen employee's own pay
// record; a calculation that fails before reading one (the rates file is gone)
// shows 0, not the rate of the employee shown before.
TEST_F(FrmListaPTest, TaxRateIsThatOfTheChosenEmployeesPayRecord) {
  // Two different rates in one pay file: a view that took the first record, or kept the previous
  // rate, would show 0,32 for KOWALSKI.
  RekordPlacy nowak = PlacaListyP("NOWAK", "ANNA", "75041212345", 4100);
  nowak.ZastosStaPOD = 0.32;
  RekordPlacy kowalski = PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200);
  kowalski.ZastosStaPOD = 0.19;
  ZapiszPlace({nowak, kowalski});
  Wybierz("NOWAK", "ANNA", "75041212345");
  EXPECT_EQ(frmListaP->lbStawkaPodatku.Caption(), "0,32");
  frmListaP->cmdKoniec.Click();
  Wybierz("KOWALSKI", "JAN", "80010112345");
  EXPECT_EQ(frmListaP->lbStawkaPodatku.Caption(), "0,19");
  frmListaP->cmdKoniec.Click();

  // NOWAK still has her pay record, so the missing rates are the only reason for the zero.
  std::filesystem::remove(folder.Path() / "dane" / "Dane.dta");
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  Wybierz("NOWAK", "ANNA", "75041212345");

  EXPECT_EQ(frmListaP->lbStawkaPodatku.Caption(), "0");
  // Exactly one message is expected: when the rates are refused, the view returns before it looks
  // for a missing pay record, so the second message cannot follow.
  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{
                "Nie można odczytać stawek roku 2009: nie znaleziono pliku (błąd nr 53), plik " +
                SciezkaNaDysku(SciezkaPlikuStawek()) + "."}));
}

TEST_F(FrmListaPTest, OpenedTwiceShowsTheSameAndChangesNoFile) {
  ZapiszPlace({PlacaListyP("NOWAK", "ANNA", "75041212345", 4100),
               PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  Wybierz("KOWALSKI", "JAN", "80010112345");
  // Taken after the pay file is written and before the first opening, so that both openings fall
  // between the two snapshots.
  const auto plikiPrzed = Pliki(folder.Path());

  frmListaP->Show();
  const std::vector<std::string> pierwszy = WszystkiePodpisy(*frmListaP);
  // Without the close the second Show would find the view already loaded and compare the same
  // captions with themselves.
  frmListaP->cmdKoniec.Click();
  frmListaP->Show();

  EXPECT_EQ(WszystkiePodpisy(*frmListaP), pierwszy);
  EXPECT_EQ(Pliki(folder.Path()), plikiPrzed);
}

// The view computes the chosen employee afresh; its pay-out and net tax are
// those the card-file run stored in the employee's card record, read back.
TEST_F(FrmListaPTest, ShowsThePayOutAndNetTaxOfTheCardRecord) {
  ZapiszPlace({PlacaListyP("NOWAK", "ANNA", "75041212345", 4100),
               PlacaListyP("KOWALSKI", "JAN", "80010112345", 3200)});
  // The settings file repeats the folder, payer and list date held in the globals and is written
  // before the card run, as is the folder for its cards.
  UstawieniaProgramu ustawienia;
  ustawienia.SciezkaDanych = folder.Text();
  ustawienia.SkrotPlatnika = "ORVETA";
  ustawienia.DataListy = DataListy;
  ZapiszUstawienia(folder.Text(), ustawienia);
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
  testkit::ScriptedDialogs dialogs;
  // The answers are used in order: yes to the first dialog of the run, OK to the next.
  dialogs.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
  UtworzKartoteke(WybranyPracownik());
  // The card file is named by year and month, 0903 for March 2009. Two cards are expected, one for
  // each employee, with NOWAK's first as in the person and pay files.
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("0903"));
  ASSERT_EQ(karty.size(), 2u);
  Wybierz("NOWAK", "ANNA", "75041212345");

  // Amount 5 of the settlement frame is DoWyplaty and amount 8 of the bases frame is PodatekNetto.
  // The card's numbers go through CStr, as the view's do, so the texts can be compared directly.
  const std::string doWyplaty = frmListaP->lbRozliczenieKwota(5).Caption();
  const std::string podatekNetto = frmListaP->lbPodstawyKwota(8).Caption();

  EXPECT_EQ(doWyplaty, platform::CStr(karty[0].DoWyplaty));
  EXPECT_EQ(podatekNetto, platform::CStr(karty[0].PodatekNetto));
  // If both employees had the same pay-out, the comparison would pass even with the wrong person's
  // card or results.
  EXPECT_NE(karty[0].DoWyplaty, karty[1].DoWyplaty) << "the two employees must differ";
}

}  // namespace
}  // namespace trelvin
