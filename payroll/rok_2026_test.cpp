// One employee's 2026 on a list, walked through the payroll list window at the
// rates the program ships, whose pension and disability stop at the ceiling of
// 282 600 zł: a month computed again once the next month was zeroed is refused
// and its card stays as it was made; a month whose card was not made holds up
// the next zeroing until its card is made, and the year then fills the ceiling
// exactly; December's card made from November's card, which carries the year,
// is the card the year's months give.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/shipped_master_files.h"

namespace trelvin {
namespace {

const char kPeselAdamskiego[] = "75010112345";

const char kPytanieKartoteki[] =
    "Czy chcesz wykonać kartotekę z aktualnej na ten miesiac listy płac ";
const char kPytanieZerowania[] =
    " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?";

// "15-mm-2026".
std::string DataMiesiaca(int miesiac) {
  return std::string("15-") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "-2026";
}

// The period "26mm" of the month.
std::string OkresMiesiaca(int miesiac) {
  return "26" + DataMiesiaca(miesiac).substr(3, 2);
}

// ADAMSKI at 30 000 a month, every contribution due: January to September
// bring 270 000, which leaves 12 600 of October's pay under the ceiling (its
// pension 9,76 % = 1 229,76) and nothing of November's.
class Rok2026Test : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    std::filesystem::copy_file(testkit::ShippedMasterFolder() / "Dane.dta",
                               folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", DataMiesiaca(1));
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    RekordOsoby osoba = Osoba("ADAMSKI", "PIOTR", kPeselAdamskiego, 1);
    osoba.DataUrodzenia = "01-01-1975";
    osoba.Etat = "  1  1";
    RekordPlacy placa = PlacaOsoby(osoba, 1);
    placa.Zasadnicza = 30000;
    placa.DataZatrudnienia = "01-02-2024";
    placa.KosztyUzyskania = 250;
    placa.KwotaUlgi = 300;
    placa.Emerytalna = placa.Rentowa = placa.Chorobowa = placa.Wypadkowa = placa.Zdrowotna = 1;
    ZapiszOsoby({osoba});
    ZapiszPlace({placa});
  }
  void TearDown() override { frmlista.Unload(); }

  // The list window opened at the month's list date, as the user opens it
  // once the main window holds that date.
  static void OtworzListe(int miesiac) {
    DataListy = DataMiesiaca(miesiac);
    frmlista.Unload();
    frmlista.Show();
  }
  // The month zeroed in its window; January rolls the year over as well.
  void Zeruj(int miesiac) {
    OtworzListe(miesiac);
    if (miesiac == 1)
      dialogi.Answer(answer::kOk);
    dialogi.Answer(answer::kOk);
    frmlista->CmdZerowanie.Click();
  }
  // The month's card file made in its window.
  void UtworzKartoteke(int miesiac) {
    OtworzListe(miesiac);
    dialogi.Answer(answer::kYes).Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
  }
  // January to the month, each zeroed and then carded.
  void Przejdz(int doMiesiaca) {
    for (int m = 1; m <= doMiesiaca; ++m) {
      Zeruj(m);
      UtworzKartoteke(m);
    }
  }

  static std::vector<RekordKarty> Karty(int miesiac) {
    return CzytajKarty(SciezkaPlikuKart(OkresMiesiaca(miesiac)));
  }
  std::string PlikKart(int miesiac) const {
    return folder.ReadFile("ORVETA\\karta\\Biuro" + OkresMiesiaca(miesiac) + ".dta");
  }
  static double PlacaRoku() { return CzytajPlace(SciezkaPlikuPlac()).at(0).BruttoOd01.Number(); }
};

// The year walked to November: October's card run again at an October list
// date is refused before it writes anything, naming the month the pay file is
// prepared for and where October is corrected. October's card stays as made,
// with the year's pay before October and the pension on what the ceiling left.
TEST_F(Rok2026Test, AMonthBeforeTheNextZeroingIsRefusedAndItsCardStaysAsMade) {
  Przejdz(10);
  Zeruj(11);
  const std::string pazdziernik = PlikKart(10);
  const std::string place = PlikPlac();
  const std::size_t pokazane = dialogi.Shown().size();
  OtworzListe(10);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);

  frmlista->cmdKartoteka.Click();

  ASSERT_EQ(dialogi.Shown().size(), pokazane + 2);
  EXPECT_EQ(dialogi.Shown()[pokazane].prompt, kPytanieKartoteki);
  const testkit::ShownDialog& odmowa = dialogi.Shown().back();
  EXPECT_EQ(odmowa.prompt,
            "Plik płac listy Biuro jest przygotowany na miesiąc 11-2026 (zerowanie za ten miesiąc "
            "zostało wykonane) i nie ma już danych miesiąca 10-2026. Kartoteka nie została "
            "wykonana. Kartotekę wcześniejszego miesiąca popraw w oknie „Kartoteka Roczna” "
            "pracownika przyciskiem „Edycja kartoteki”.");
  EXPECT_EQ(odmowa.title, "Kartoteka z listy plac Biuro");
  EXPECT_EQ(odmowa.style, mb::kOkOnly + mb::kExclamation);
  EXPECT_EQ(PlikKart(10), pazdziernik);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\karta\\tymcz.kar"));
  EXPECT_EQ(PlikPlac(), place);
  const std::vector<RekordKarty> karty = Karty(10);
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].Pole130.Number(), 270000);
  EXPECT_DOUBLE_EQ(karty[0].SkladkaEmerytalna, 1229.76);
}

// October zeroed but not carded: November's zeroing names October and the
// list, and once the user says something was paid it writes nothing. October's
// card made then takes the year's pay before October, November's zeroing
// carries it, and the year's pension fills the ceiling exactly: 282 600 at
// 9,76 % is 27 581,76.
TEST_F(Rok2026Test, AZeroingAfterAMonthWithoutItsCardWaitsForThatCard) {
  Przejdz(9);
  Zeruj(10);
  const std::string place = PlikPlac();
  OtworzListe(11);
  dialogi.Answer(answer::kOk).Answer(answer::kNo);

  frmlista->CmdZerowanie.Click();

  const std::vector<std::string> pytania = dialogi.Prompts();
  ASSERT_GE(pytania.size(), 2u);
  EXPECT_EQ(pytania[pytania.size() - 2], kPytanieZerowania);
  EXPECT_EQ(pytania.back(),
            "Brak kartoteki miesiąca 10-2026 listy Biuro, a zerowanie dodaje do sumy zarobków od "
            "01.01 to, co wypłacono w tym miesiącu. Czy w miesiącu 10-2026 nic nie wypłacono? "
            "Tak: zerowanie doda 0. Nie: zerowanie nie zostanie wykonane; najpierw wykonaj "
            "kartotekę miesiąca 10-2026.");
  EXPECT_EQ(PlikPlac(), place);
  EXPECT_EQ(PlacaRoku(), 270000);

  UtworzKartoteke(10);
  Zeruj(11);
  UtworzKartoteke(11);

  EXPECT_EQ(PlacaRoku(), 300000);
  double emerytalneRoku = 0;
  for (int m = 1; m <= 11; ++m) {
    const std::vector<RekordKarty> karty = Karty(m);
    ASSERT_EQ(karty.size(), 1u) << m;
    emerytalneRoku += karty[0].SkladkaEmerytalna;
  }
  EXPECT_DOUBLE_EQ(Karty(10)[0].SkladkaEmerytalna, 1229.76);
  EXPECT_DOUBLE_EQ(Karty(11)[0].SkladkaEmerytalna, 0);
  EXPECT_NEAR(emerytalneRoku, 27581.76, 0.005);
}

// ADAMSKI without the employee's social insurance: his cards store no base, so
// the year's income is what they paid beyond it, 330 000 before December, and
// December's tax is at 32 %. December's card made from November's card alone
// (January to October's card files put away) is byte for byte the card made
// from the year's months when November's card does not carry the year, as an
// earlier version wrote it.
TEST_F(Rok2026Test, DecembersCardFromNovembersCarriedYearIsTheCardTheYearsMonthsGive) {
  namespace fs = std::filesystem;
  RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
  placa.Emerytalna = placa.Rentowa = placa.Chorobowa = 0;
  ZapiszPlace({placa});
  Przejdz(11);
  Zeruj(12);
  const auto plik = [](int miesiac) {
    return platform::LinuxPath(SciezkaPlikuKart(OkresMiesiaca(miesiac)));
  };
  // Each month's card file written an hour after the month before's.
  for (int m = 1; m <= 11; ++m)
    fs::last_write_time(plik(m), fs::file_time_type::clock::now() - std::chrono::hours(13 - m));
  const fs::path odlozone = folder.Path() / "odlozone";
  fs::create_directories(odlozone);
  for (int m = 1; m <= 10; ++m)
    fs::rename(plik(m), odlozone / plik(m).filename());

  UtworzKartoteke(12);
  const std::string zListopada = PlikKart(12);

  for (int m = 1; m <= 10; ++m)
    fs::rename(odlozone / plik(m).filename(), plik(m));
  std::vector<RekordKarty> listopad = Karty(11);
  ASSERT_EQ(listopad.size(), 1u);
  EXPECT_DOUBLE_EQ(listopad[0].Pole129.Number(), 300000);
  listopad[0].Pole129 = platform::Variant();
  testkit::ZapiszKarty(SciezkaPlikuKart(OkresMiesiaca(11)), listopad);
  UtworzKartoteke(12);

  EXPECT_EQ(PlikKart(12), zListopada);
  const std::vector<RekordKarty> grudzien = Karty(12);
  ASSERT_EQ(grudzien.size(), 1u);
  EXPECT_DOUBLE_EQ(grudzien[0].Pole129.Number(), 330000);
  EXPECT_DOUBLE_EQ(grudzien[0].StawkaP, .32);
}

}  // namespace
}  // namespace trelvin
