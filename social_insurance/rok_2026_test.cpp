// The year's pay carried from month to month as the months stored it, walked
// through the payroll list window (the zeroing at each month's start, the card
// file run) and the contribution set with its settlement file, at the rates the
// program ships for 2026: the pension and disability base of the year filling
// the ceiling of 282 600 zł exactly with a 13th salary in it, the tax crossing
// to 32 % in the month the income passes 120 000 zł, sick pay filling no
// ceiling, a year begun by an earlier version counted once, and a card written
// without the year's pay never declared above the ceiling.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/otwarcia_plikow.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_2026;

namespace answer = platform::answer;

const char kPeselWisniewskiego[] = "75010112345";
const char kPeselKowalskiej[] = "85031512345";
const char kPeselNowaka[] = "80051512341";

std::string Miesiac2026(int miesiac) {
  return (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

// The pension base of the person's block of a settlement file (field 8), in
// złoty.
double PodstawaEmerytalnaBloku(const Linie& plik) {
  const std::vector<Linie> bloki = Elementy2026(plik, "DDORCA");
  if (bloki.size() != 1 || bloki[0].size() < 8)
    return -1;
  return platform::Val(bloki[0][7]) / 100;
}

// List A of set "A" with one employee's person and pay records, chosen as the
// list chooser chooses it; the months are then run through its window.
class RokPlacTest : public Rozliczenie2026Test {
 public:
  void SetUp() override {
    Rozliczenie2026Test::SetUp();
    const RekordListy lista = testy_zus::ListaZus("A", "A");
    OpisListy = trelvin::LiniaListy(lista);
    NazwaListy = platform::Left(OpisListy, 33);
    SkrotListy = "A";
    GrupaListy = "a";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  }
  void TearDown() override {
    frmlista.Unload();
    Rozliczenie2026Test::TearDown();
  }

 protected:
  // The employee at `zasadnicza` a month (Zatrudnij2026), born in 1975 and
  // hired in February 2024, with the year's pay and the last zeroing given.
  static void Zatrudnij(const std::string& nazwisko, const std::string& imie,
                        const std::string& pesel, double zasadnicza, double placaRoku,
                        const std::string& dataZerowania) {
    Zatrudniony2026 z =
        Zatrudnij2026(nazwisko, imie, pesel, "01-01-1975", "  1  1", zasadnicza, "01-02-2024", 1);
    z.placa.BruttoOd01 = placaRoku;
    z.placa.DataZerowania = dataZerowania;
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {z.osoba});
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {z.placa});
  }

  // The list window opened at the month's list date, the month zeroed (in
  // January the year rolled over too) and the month's card file made; the
  // employee's card.
  RekordKarty ZerujIUtworzKartoteke(const std::string& dataListy) {
    OtworzListe(dataListy);
    if (dataListy.substr(3, 2) == "01")
      dialogi.Answer(answer::kOk);
    dialogi.Answer(answer::kOk);
    frmlista->CmdZerowanie.Click();
    placaRokuPoZerowaniu = CzytajPlace(SciezkaPlikuPlac()).at(0).BruttoOd01.Number();
    return UtworzKartoteke(dataListy);
  }

  // The list window opened at the month's list date.
  static void OtworzListe(const std::string& dataListy) {
    DataListy = dataListy;
    frmlista.Unload();
    frmlista.Show();
  }

  // The month's card file made in the open list window; the employee's card.
  RekordKarty UtworzKartoteke(const std::string& dataListy) {
    dialogi.Answer(answer::kYes).Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
    const std::vector<RekordKarty> karty =
        CzytajKarty(SciezkaPlikuKart("A", "26" + dataListy.substr(3, 2)));
    return karty.empty() ? RekordKarty{} : karty[0];
  }

  testkit::ScriptedDialogs dialogi;
  double placaRokuPoZerowaniu = 0;  // pay field 130 once the month was zeroed
};

// WIŚNIEWSKI at 32 200 a month and a 13th salary of 32 844 computed in March:
// his pension base fills the ceiling in August (24 356 left after 258 244:
// seven months and the 13th salary) and adds up to 282 600 for the year. His
// income passes 120 000 in April (161 644 of pay less 13,71 % of contributions
// and four months' costs: 138 482,61), so April's tax crosses to 32 %. At each
// month's start the year's pay is what his cards and lines stored before it.
TEST_F(RokPlacTest, AYearWithA13thSalaryFillsTheCeilingExactlyAndCrossesTheThresholdInApril) {
  Zatrudnij("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego, 32200, 0, "");
  double zapisane = 0;  // the bases the cards and lines stored before the month
  double podstawaRoku = 0;
  std::vector<double> stawki;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const std::string dataListy = "15-" + Miesiac2026(m) + "-2026";
    const RekordKarty karta = ZerujIUtworzKartoteke(dataListy);
    ASSERT_EQ(karta.Nazwisko, "WIŚNIEWSKI");
    EXPECT_DOUBLE_EQ(placaRokuPoZerowaniu, zapisane);
    EXPECT_DOUBLE_EQ(karta.PodstawaZUS, 32200);
    stawki.push_back(karta.StawkaP);
    double trzynastka = 0;
    if (m == 3) {
      // The 13th salary as its page stores it: computed in March, after the
      // year's pay before the month and the month's base pay.
      RekordListyDodatkowej linia = Linia2026(karta, 32844);
      linia.Pole32 = dataListy;
      linia.BruttoOd01 = zapisane + 32200;
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"), {linia});
      trzynastka = 32844;
    }
    const double podstawa = PodstawaEmerytalnaBloku(Rozlicz(dataListy, {karta}, {}, {}, m == 3));
    EXPECT_DOUBLE_EQ(podstawa, m < 8 ? 32200 + trzynastka : m == 8 ? 24356 : 0);
    podstawaRoku += podstawa;
    zapisane += karta.PodstawaZUS + trzynastka;
  }
  EXPECT_DOUBLE_EQ(podstawaRoku, 282600);
  EXPECT_EQ(stawki,
            (std::vector<double>{.12, .12, .12, .32, .32, .32, .32, .32, .32, .32, .32, .32}));
}

// KOWALSKA at 6 000 with 277 800 before June and ten days of June on sick
// leave: June's card stored the contribution base 4 174,70 and sick pay 1 600.
// July starts after 281 974,70, and its 6 000 bear pension (9,76 %: 61,03) and
// disability (1,5 %: 9,38) on the 625,30 left under the ceiling.
TEST_F(RokPlacTest, SickPayFillsNoCeiling) {
  Zatrudnij("KOWALSKA", "ANNA", kPeselKowalskiej, 6000, 277800, "15-06-2026");
  RekordKarty czerwiec = Karta2026("KOWALSKA", "ANNA", kPeselKowalskiej, "15-06-2026", 4174.70);
  czerwiec.Brutto = 5774.70;
  czerwiec.Pole130 = 277800;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2606"), {czerwiec});

  const RekordKarty lipiec = ZerujIUtworzKartoteke("15-07-2026");

  EXPECT_DOUBLE_EQ(placaRokuPoZerowaniu, 281974.70);
  EXPECT_DOUBLE_EQ(lipiec.PodstawaZUS, 6000);
  EXPECT_DOUBLE_EQ(lipiec.SkladkaEmerytalna, 61.03);
  EXPECT_DOUBLE_EQ(lipiec.SkladkaRentowa, 9.38);
  EXPECT_DOUBLE_EQ(PodstawaEmerytalnaBloku(Rozlicz("15-07-2026", {lipiec})), 625.30);
}

// A contract worker without social insurance at 30 000 a month: his cards
// store no contribution base, so pay field 130 stays 0, yet the income of the
// year counts what they paid. After four months (120 000 of pay, less 13,71 %
// as the year's estimate has it: 103 548) May's 30 000 takes the income to
// 129 435, and May's tax crosses to 32 %.
TEST_F(RokPlacTest, TheIncomeOfTheYearCountsTheTaxablePayTheCardsStored) {
  Zatrudnij("NOWAK", "JAN", kPeselNowaka, 30000, 0, "15-05-2026");
  RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
  placa.Emerytalna = placa.Rentowa = placa.Chorobowa = placa.Wypadkowa = 0;
  placa.KosztyUzyskania = 0;
  ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {placa});
  for (int m = 1; m <= 4; ++m) {
    RekordKarty karta =
        Karta2026("NOWAK", "JAN", kPeselNowaka, "15-" + Miesiac2026(m) + "-2026", 0);
    karta.Brutto = 30000;
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "26" + Miesiac2026(m)), {karta});
  }
  OtworzListe("15-05-2026");

  const RekordKarty maj = UtworzKartoteke("15-05-2026");

  EXPECT_DOUBLE_EQ(maj.PodstawaZUS, 0);
  EXPECT_DOUBLE_EQ(maj.StawkaP, .32);
}

const char kPeselSzymanskiej[] = "88062012348";

// What a card of the year shows of the month's tax and of the year's pay.
struct MiesiacPodatku {
  double stawka = 0;
  double podatek = 0;
  double placaRoku = 0;  // item 130
};

bool operator==(const MiesiacPodatku& a, const MiesiacPodatku& b) {
  return a.stawka == b.stawka && a.podatek == b.podatek && a.placaRoku == b.placaRoku;
}

void PrintTo(const MiesiacPodatku& m, std::ostream* out) {
  *out << "{" << m.stawka << ", " << m.podatek << ", " << m.placaRoku << "}";
}

// SZYMAŃSKA at 8 220 a month without the employee's social insurance: her cards
// store no contribution base, so pay field 130 stays 0 and her income of the
// year is what her cards paid, 98 640 by December, under the 120 000 of the
// second bracket: December's tax is 12 % of 7 970 (250 of costs) less the
// relief of 300, 656 zł. An earlier version, as the older program, added each
// month's gross to field 130 instead. A year whose January to June that
// version computed (its cards holding field 130 as it read it, the older
// program's none) and carried (through June's start, or July's as well),
// continued from July by this version, taxes every month as the year run
// throughout by this version and records the year's bases as 0 on each card;
// counted twice, her income would reach 32 % in December.
TEST_F(RokPlacTest, AYearBegunByAnEarlierVersionCountsThePayOnce) {
  const auto zatrudnij = [](double placaRoku, const std::string& dataZerowania) {
    Zatrudnij("SZYMAŃSKA", "EWA", kPeselSzymanskiej, 8220, placaRoku, dataZerowania);
    RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
    placa.Emerytalna = placa.Rentowa = placa.Chorobowa = 0;
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {placa});
  };
  const auto miesiac = [](const RekordKarty& karta) {
    return MiesiacPodatku{karta.StawkaP, karta.PodatekNetto, karta.Pole130.Number()};
  };
  zatrudnij(0, "");
  std::vector<RekordKarty> karty;
  std::vector<MiesiacPodatku> calyRok;
  for (int m = 1; m <= 12; ++m) {
    karty.push_back(ZerujIUtworzKartoteke("15-" + Miesiac2026(m) + "-2026"));
    calyRok.push_back(miesiac(karty.back()));
  }
  EXPECT_DOUBLE_EQ(calyRok[11].stawka, .12);
  EXPECT_DOUBLE_EQ(calyRok[11].podatek, 656);

  const struct {
    const char* opis;
    int zerowanyDo;   // the month whose start the earlier version carried last
    bool placaKarty;  // its cards hold field 130
  } przypadki[] = {
      {"carried through June's start", 6, true},
      {"carried through July's start", 7, true},
      {"the older program's cards", 7, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    for (int m = 1; m <= 6; ++m) {
      RekordKarty karta = karty[static_cast<std::size_t>(m - 1)];
      karta.Pole130 = p.placaKarty ? platform::Variant(8220.0 * (m - 1)) : platform::Variant();
      karta.Pole129 = platform::Variant();  // no earlier version carried the pay beyond the bases
      testkit::ZapiszKarty(SciezkaPlikuKart("A", "26" + Miesiac2026(m)), {karta});
    }
    zatrudnij(8220.0 * (p.zerowanyDo - 1), "15-" + Miesiac2026(p.zerowanyDo) + "-2026");
    for (int m = 7; m <= 12; ++m) {
      SCOPED_TRACE(m);
      const std::string dataListy = "15-" + Miesiac2026(m) + "-2026";
      if (m == p.zerowanyDo)
        OtworzListe(dataListy);
      const RekordKarty karta =
          m == p.zerowanyDo ? UtworzKartoteke(dataListy) : ZerujIUtworzKartoteke(dataListy);
      EXPECT_EQ(miesiac(karta), calyRok[static_cast<std::size_t>(m - 1)]);
    }
  }
}

// An October card written without the year's pay (item 130 empty, as earlier
// versions wrote cards) takes it from the list's earlier months: the latest
// card that holds it with the bases stored since, or every month's bases from
// January. 30 000 a month: after 270 000 the ceiling leaves 12 600 of
// October's; after 262 000 and September's 30 000 nothing; after 160 000 and
// four months' 120 000, 2 600; a person with no pay on the list before October
// bears pension and disability on the whole.
TEST_F(RokPlacTest, ACardWithoutTheYearsPayTakesItFromTheEarlierMonths) {
  const struct {
    const char* opis;
    int odMiesiaca;    // the person's earlier cards, from this month to September
    int miesiacPlacy;  // the month whose card holds the year's pay (0: none)
    double placaRoku;  // what that card holds
    double podstawa;   // the October block's pension base
  } przypadki[] = {
      {"every earlier card without it", 1, 0, 0, 12600},
      {"September's card holding it", 1, 9, 262000, 0},
      {"June's card holding it", 1, 6, 160000, 2600},
      {"a person new in October", 10, 0, 0, 30000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    for (int m = 1; m <= 9; ++m) {
      const std::string dataListy = "15-" + Miesiac2026(m) + "-2026";
      std::vector<RekordKarty> karty = {Karta2026("NOWAK", "JAN", kPeselNowaka, dataListy, 5000)};
      if (m >= p.odMiesiaca) {
        karty.push_back(Karta2026("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego, dataListy, 30000));
        karty.back().Pole130 =
            m == p.miesiacPlacy ? platform::Variant(p.placaRoku) : platform::Variant();
      }
      testkit::ZapiszKarty(SciezkaPlikuKart("A", "26" + Miesiac2026(m)), karty);
    }
    RekordKarty pazdziernik =
        Karta2026("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego, "15-10-2026", 30000);
    pazdziernik.Pole130 = platform::Variant();

    EXPECT_DOUBLE_EQ(PodstawaEmerytalnaBloku(Rozlicz("15-10-2026", {pazdziernik})), p.podstawa);
  }
}

// When an earlier month of the year has no card file, the year's pay of a card
// without it cannot be told: the build names the person and writes no set.
TEST_F(RokPlacTest, ACardWithoutTheYearsPayAndAMonthWithoutCardsStopsTheBuild) {
  for (int m : {1, 2, 4, 5, 6, 7, 8, 9}) {
    RekordKarty karta = Karta2026("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego,
                                  "15-" + Miesiac2026(m) + "-2026", 37200);
    karta.Pole130 = platform::Variant();
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "26" + Miesiac2026(m)), {karta});
  }
  RekordKarty pazdziernik =
      Karta2026("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego, "15-10-2026", 37200);
  pazdziernik.Pole130 = platform::Variant();
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2610"), {pazdziernik});
  OtworzOkno("15-10-2026");
  dialogi.Answer(answer::kOk).Answer(answer::kOk);

  frmDoZUS->CmdPolacz.Click();

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt,
            "Karta WIŚNIEWSKI ADAM nie ma sumy zarobków od 01.01, a kartoteki wcześniejszych "
            "miesięcy roku jej nie dają (brak kartoteki miesiąca). Zbiór nie został utworzony.");
  EXPECT_EQ(dialogi.Shown()[1].title, "Wykonuję sumowanie z list za miesiąc 15-10-2026");
  EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2610")));
}

// The set build of May reads each file of the year once: the fingerprints it
// keeps beside the set, its check of the year each card and line was computed
// after and the year May's card carries come from one reading of January's
// to March's cards (April's, which carries the year to May, is read for it
// as well).
TEST_F(RokPlacTest, TheSetBuildOpensEachEarlierMonthsCardOnce) {
  Zatrudnij("WIŚNIEWSKI", "ADAM", kPeselWisniewskiego, 6000, 0, "");
  for (int m = 1; m <= 5; ++m)
    ZerujIUtworzKartoteke("15-" + Miesiac2026(m) + "-2026");
  OtworzOkno("15-05-2026");
  testkit::OtwarciaPlikow otwarcia({folder.Path() / "ORVETA" / "karta"});
  dialogi.Answer(answer::kOk);

  frmDoZUS->CmdPolacz.Click();

  ASSERT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  const std::map<std::string, int> otwarte = otwarcia.Odbierz();
  for (int m = 1; m <= 3; ++m) {
    const std::string plik = "karta/A26" + Miesiac2026(m) + ".dta";
    EXPECT_EQ(otwarte.count(plik) ? otwarte.at(plik) : 0, 1) << plik;
  }
}

}  // namespace
