// The merge of a person's records: who is joined and who is not, the sums and
// the working time, the items taken from the first record, the numbering, and
// the working files it leaves behind.
#include "social_insurance/polacz_rekordy_osob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

class PolaczenieTest : public ZusTest {
 protected:
  // Merges the records under the Labour Fund decisions of `fundusz` (by
  // default everyone charged) and returns the set.
  std::vector<RekordRCP> Polacz(const std::vector<RekordRCP>& rekordy,
                                const MiesiacFunduszuPracy& fundusz = {}) {
    int krok = 0;
    std::string nazwisko;
    grupy.clear();
    PolaczRekordyOsob(
        rekordy, SciezkaZbioru(), fundusz, [this](int zapisane) { grupy.push_back(zapisane); },
        krok, nazwisko);
    return Zbior();
  }

  std::vector<int> grupy;
};

std::vector<std::string> NazwiskaPolaczone(const std::vector<RekordRCP>& zbior) {
  std::vector<std::string> nazwiska;
  for (const RekordRCP& r : zbior)
    nazwiska.push_back(r.Lp.Text() + " " + r.Nazwisko + " " + r.Pesel + " " + r.KodUbezpieczenia);
  return nazwiska;
}

// A third of full time on each of three lists.
RekordRCP TrzeciaEtatu(const std::string& nazwisko, const std::string& imie, double podstawa) {
  RekordRCP r = RekordZus(nazwisko, imie, "85031512345", podstawa);
  r.Etat = "  1  3";
  return r;
}

TEST_F(PolaczenieTest, RecordsOfOnePersonAndTitleAreJoined) {
  RekordRCP inny = RekordZus("Nowak", "Anna", "85031512345", 10);
  inny.KodUbezpieczenia = "012000";
  const std::vector<RekordRCP> zbior = Polacz({
      TrzeciaEtatu("NOWAK", "ANNA", 1000),
      RekordZus("KOWALSKI", "JAN", "75031512345", 2000),
      TrzeciaEtatu("Nowak", "anna", 100),
      inny,
      RekordZus("KOWALSKI", "JAN", "75031512346", 3000),
      TrzeciaEtatu("nowak", "Anna", 10),
  });

  EXPECT_EQ(
      NazwiskaPolaczone(zbior),
      (std::vector<std::string>{" 1 NOWAK 85031512345 011000", " 2 KOWALSKI 75031512345 011000",
                                " 3 Nowak 85031512345 012000", " 4 KOWALSKI 75031512346 011000"}));
  EXPECT_DOUBLE_EQ(zbior[0].PodstawaZUS.Number(), 1110);
  EXPECT_DOUBLE_EQ(zbior[0].PodstawaChorobowa.Number(), 1110);
  EXPECT_DOUBLE_EQ(zbior[0].SkladkaZdrowotna.Number(), 3 * 232.98);
  EXPECT_EQ(grupy, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(PlikiZus(), std::vector<std::string>{"rcp0903.dta"});
  EXPECT_EQ(NazwiskoWybranejOsoby, "KOWALSKI");
  EXPECT_EQ(IdWybranejOsoby, "75031512346");
}

TEST_F(PolaczenieTest, SumsAndFirstRecordsItems) {
  RekordRCP pierwszy = RekordZus("NOWAK", "ANNA", "85031512345", 1000);
  pierwszy.ZasilekZUS = 10;
  pierwszy.IloscOsZR = 1;
  pierwszy.Rodzinny = 48.5;
  pierwszy.ZWychowawczy = 400;
  pierwszy.IloscOsZP = 1;
  pierwszy.Pielegnacyjny = 144;
  pierwszy.Paszport = "X ";
  pierwszy.Obywatelstwo = "polskie";
  pierwszy.KorektaDodatkow = -30;
  pierwszy.PodatekBrutto = 16.34;
  pierwszy.PodstawaFGSP = 1000;
  pierwszy.PodstawaFP = 0;
  pierwszy.Etat = "  1  2";
  RekordRCP drugi = pierwszy;
  drugi.Paszport = "Y";
  drugi.Obywatelstwo = "POLSKIE";
  drugi.KorektaDodatkow = 5;
  drugi.PodatekBrutto = 1;
  drugi.PodstawaFGSP = 7;
  drugi.PodstawaFP = 7;
  drugi.PodstawaZdrowotna = 1.5;
  drugi.Pole13 = 99;

  const RekordRCP r = Polacz({pierwszy, drugi}).at(0);

  for (const auto& [pole, suma] : std::vector<std::pair<platform::Variant RekordRCP::*, double>>{
           {&RekordRCP::ZasilekZUS, 20},
           {&RekordRCP::IloscOsZR, 2},
           {&RekordRCP::Rodzinny, 97},
           {&RekordRCP::ZWychowawczy, 800},
           {&RekordRCP::IloscOsZP, 2},
           {&RekordRCP::Pielegnacyjny, 288},
           {&RekordRCP::PodstawaZdrowotna, 862.9 + 1.5},
           {&RekordRCP::KorektaDodatkow, -30},
           {&RekordRCP::PodatekBrutto, 16.34},
           {&RekordRCP::PodstawaFGSP, 1007},
           {&RekordRCP::PodstawaFP, 7},
       })
    EXPECT_DOUBLE_EQ((r.*pole).Number(), suma);
  EXPECT_EQ(r.Paszport, "X ");
  EXPECT_EQ(r.Obywatelstwo, "polskie");
  EXPECT_EQ(r.Pole13.Kind(), platform::VariantKind::kText);
}

// The set declares the working time each record's pay was computed by: an
// empty or zero fraction, a zero numerator and a zero denominator (earlier
// versions' forms, which the wage calculation pays as full time) count as full
// time, and one payer declares a person at most full time.
TEST_F(PolaczenieTest, WorkingTimeIsTheSumOfTheFractionsPaidByAtMostFullTime) {
  struct Przypadek {
    std::vector<std::string> etaty;
    std::string suma;
  };
  for (const Przypadek& p : std::vector<Przypadek>{
           {{"  1  2", "  1  2"}, "  2  2"},
           {{"  1  2", "  1  4", "  1  4"}, "  4  4"},
           {{"  1  2", "  1  3"}, "  5  6"},
           {{"  1  1"}, "  1  1"},
           {{"  1999", "998999"}, "999999"},
           {{"  1  1", "  1  1"}, "  1  1"},
           {{"  3  4", "  1  2"}, "  1  1"},
           {{"  1  2", "  1  2", "  1  2"}, "  1  1"},
           {{"  1  1", ""}, "  1  1"},
           {{"      "}, "  1  1"},
           {{"  0  0"}, "  1  1"},
           {{"  1  0"}, "  1  1"},
           {{"  1  4", "  1  0"}, "  1  1"},
           {{"  0  1", "  1  2"}, "  1  1"},
           // 133/1000 and 1988/988027 need more than three characters: the
           // nearest number of 999ths.
           {{"  1  8", "  1125"}, "133999"},
           {{"  1997", "  1991"}, "  2999"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(p.etaty));
    std::vector<RekordRCP> rekordy;
    for (const std::string& etat : p.etaty) {
      rekordy.push_back(RekordZus("NOWAK", "ANNA", "85031512345", 100));
      rekordy.back().Etat = etat;
    }
    EXPECT_EQ(Polacz(rekordy).at(0).Etat, p.suma);
  }
}

// A fraction the wage calculation does not read as its parts stand stops the
// merge, naming the record by its place, the person and the stored value; the
// set stays as it was.
TEST_F(PolaczenieTest, AWorkingTimeTheWageCalculationDoesNotReadStopsTheMerge) {
  Polacz({RekordZus("NOWAK", "ANNA", "85031512345", 100)});
  const std::vector<RekordRCP> wczesniejszy = Zbior();
  for (const std::vector<std::string>& etaty : {
           std::vector<std::string>{"0,5  1"},
           std::vector<std::string>{"  1  2", "500  1"},
           std::vector<std::string>{"  1  2", "  2  1"},
       }) {
    SCOPED_TRACE(etaty.back());
    std::vector<RekordRCP> rekordy;
    for (const std::string& etat : etaty) {
      rekordy.push_back(RekordZus("KOWALSKA", "EWA", "75031512345", 100));
      rekordy.back().Etat = etat;
    }
    try {
      Polacz(rekordy);
      ADD_FAILURE() << "the merge took the working time";
    } catch (const EtatNieczytelny& etat) {
      EXPECT_EQ(etat.pozycja, etaty.size() - 1);
      EXPECT_EQ(etat.nazwisko, "KOWALSKA");
      EXPECT_EQ(etat.imie, "EWA");
      EXPECT_EQ(etat.etat, etaty.back());
    }
    EXPECT_EQ(Zbior(), wczesniejszy);
  }
}

TEST_F(PolaczenieTest, ForeignersPassportWithTrailingBlanksIsOneKey) {
  RekordRCP pierwszy = RekordZus("MÜLLER", "HANS", "1", 100);
  pierwszy.Obywatelstwo = "NIEMIECKIE";
  pierwszy.Paszport = "AB123   ";
  pierwszy.Etat = "  1  2";
  RekordRCP drugi = pierwszy;
  drugi.Pesel = "2";
  drugi.Paszport = "AB123";
  RekordRCP inny = pierwszy;
  inny.Paszport = "AB124";

  const std::vector<RekordRCP> zbior = Polacz({pierwszy, drugi, inny});

  ASSERT_EQ(zbior.size(), 2u);
  EXPECT_DOUBLE_EQ(zbior[0].PodstawaZUS.Number(), 200);
  EXPECT_EQ(zbior[0].Pesel, "1");
}

// The merge takes each record as the set file holds it: a double quote as two
// apostrophes and a character outside the file's code page as "?" make
// records the file cannot tell apart one person, and an amount counts in the
// 15 significant digits the file holds it in, the joined sum to the grosz.
TEST_F(PolaczenieTest, RecordsAreJoinedAndSummedAsTheSetFileHoldsThem) {
  RekordRCP cudzyslow = RekordZus("NOWAK \"MAŁA\"", "ANNA", "85031512345", 100);
  cudzyslow.PodstawaChorobowa = 0.1234567890123456;
  RekordRCP apostrofy = cudzyslow;
  apostrofy.Nazwisko = "NOWAK ''MAŁA''";
  RekordRCP cyrylica = RekordZus("KOWALSKI", "ЖAN", "75031512345", 100);
  RekordRCP pytajnik = RekordZus("KOWALSKI", "?AN", "75031512345", 100);

  const std::vector<RekordRCP> zbior = Polacz({cudzyslow, apostrofy, cyrylica, pytajnik});

  EXPECT_EQ(NazwiskaPolaczone(zbior),
            (std::vector<std::string>{" 1 NOWAK ''MAŁA'' 85031512345 011000",
                                      " 2 KOWALSKI 75031512345 011000"}));
  EXPECT_EQ(zbior[0].PodstawaChorobowa.Number(), 0.25);
  EXPECT_DOUBLE_EQ(zbior[0].PodstawaZUS.Number(), 200);
  EXPECT_EQ(zbior[1].Imie, "?AN");
  EXPECT_DOUBLE_EQ(zbior[1].PodstawaZUS.Number(), 200);
}

// A person's Labour Fund and FGŚP bases are those of the whole month, her
// records joined; the Labour Fund's is decided once on her month as her cards
// give it, against the minimum pay of 4 806 zł reduced by the month's days of
// sick leave (June: 4 806 x 25/30 = 4 005,00 with five days).
TEST_F(PolaczenieTest, TheFundBasesAreThoseOfThePersonsWholeMonth) {
  RekordStawek stawki2026 = StawkiZus();
  stawki2026.MinBrutto = 4806;
  stawki2026.Rok = "2026";
  testkit::ZapiszStawki(SciezkaDanych, {StawkiZus(), stawki2026});
  DataListy = "15-06-2026";
  const struct {
    const char* opis;
    std::vector<double> podstawy;  // of her records and cards
    double dniChoroby;             // of her first card
    const char* wskaznikFP;
    double fp;
    double fgsp;
  } przypadki[] = {
      {"two lists", {7000, 1500}, 0, "", 8500, 8500},
      {"each below the minimum, together above it", {3000, 2000}, 0, "", 5000, 5000},
      {"together below the minimum", {3000, 1000}, 0, "", 0, 4000},
      {"switch 2 below the minimum", {3000, 1000}, 0, "2", 4000, 4000},
      {"five sick days above the reduced minimum", {4166.67}, 5, "", 4166.67, 4166.67},
      {"five sick days below the reduced minimum", {4004.99}, 5, "", 0, 4004.99},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::vector<RekordRCP> rekordy;
    MiesiacFunduszuPracy fundusz = MiesiacFunduszuPracy::WczytajZestaw(
        MiesiacOkna{"ORVETA", DataListy}, "", {.trzynastki = false}, StawkiRokuFolderu(RokListy()));
    for (double podstawa : p.podstawy) {
      rekordy.push_back(RekordZus("NOWAK", "ANNA", "85031512345", podstawa));
      rekordy.back().WskaznikFP = p.wskaznikFP;
      rekordy.back().Etat = "  1  2";  // half time on each list, full time together
      RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "85031512345", DataListy);
      karta.PodstawaZUS = podstawa;
      karta.WskaznikFP = p.wskaznikFP;
      karta.Liczbadni1 = rekordy.size() == 1 ? p.dniChoroby : 0;
      fundusz.DodajKarte(karta);
    }
    rekordy[0].Liczbadni1 = p.dniChoroby;

    const RekordRCP r = Polacz(rekordy, fundusz).at(0);

    EXPECT_DOUBLE_EQ(r.PodstawaFP.Number(), p.fp);
    EXPECT_DOUBLE_EQ(r.PodstawaFGSP.Number(), p.fgsp);
  }
}

TEST_F(PolaczenieTest, EmptySetStaysEmpty) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 100)});

  EXPECT_TRUE(Polacz({}).empty());
  EXPECT_EQ(BajtyZbioru(), "");
  EXPECT_EQ(PlikiZus(), std::vector<std::string>{"rcp0903.dta"});
}

}  // namespace
