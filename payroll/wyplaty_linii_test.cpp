// The one reader of what a line withheld: every kind of line reads back as its
// page stored it, whatever changed since (the person's switches, the year's
// rates), its contributions parted as they were charged.
#include "payroll/wyplaty_linii.h"

#include <gtest/gtest.h>

#include <string>

#include "common/wartosci_stawek.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "platform/variant.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {
namespace {

constexpr RodzajListyDodatkowej kGodziny = RodzajListyDodatkowej::kGodziny;
constexpr RodzajListyDodatkowej kDodatki = RodzajListyDodatkowej::kDodatki;
constexpr RodzajListyDodatkowej kTrzynastki = RodzajListyDodatkowej::kTrzynastki;
constexpr RodzajListyDodatkowej kUrlopy = RodzajListyDodatkowej::kUrlopy;

// Pension 9,76 %, disability 1,5 %, sickness 2,45 %, health 9 % none of it
// deducted from the tax; 12 % and 32 % above 120 000.
WartosciStawek Stawki2026() {
  WartosciStawek s;
  s.StawkaEmerytalna = .0976;
  s.StawkaRentowa = .015;
  s.StawkaChorobowa = .0245;
  s.StawkaZDI = .09;
  s.StawkaKasyChorych = .09;
  s.KwotaGRE = 282600;
  s.ProgI = "120000";
  s.Stawka1 = "12";
  s.Stawka2 = "32";
  return s;
}

// A line of 1 000 zł of the kind after a year's pay of 50 000, worked by its
// page's chain at the 2026 rates with every switch on, and its figures stored
// as the page stores them.
RekordListyDodatkowej PoliczonaLinia(RodzajListyDodatkowej rodzaj) {
  RekordListyDodatkowej l;
  l.Pesel = "85010112345";
  l.Kwota1 = 1000.0;
  l.Brutto = 1000.0;
  l.BruttoOd01 = 50000.0;
  l.StawkaPodatku = .12;
  l.Pole32 = "31-03-2026";
  const WartosciStawek stawki = Stawki2026();
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  const PodatnikListy podatnik{"31-03-2026", {}, {}, {}};
  SkladkiIPodatek w;
  if (rodzaj == kDodatki) {
    l.Godziny1 = "000";
    const LiniaDodatkow d = LiczLinieDodatkow(
        lancuch, ProgPodatkuZ(stawki), PlacaPrzedLiniaDodatkow(l), RodzajeLinii(l), podatnik);
    w.podstawaZdrowotna = d.podstawaZdrowotna;
    w.skladkaZdrowotna = d.skladkaZdrowotna;
    w.skladkaZDRI = d.skladkaZDRI;
    w.podatek = d.podatek;
  } else if (rodzaj == kTrzynastki) {
    w = LiczTrzynastke(lancuch, l, 1000, .12, podatnik);
  } else {
    w = LiczGodziny(lancuch, PlacaPrzedDodatkiem(l), 1000, .12, podatnik, {});
  }
  l.PodstawaZdrowotna = w.podstawaZdrowotna;
  l.SkladkaZdrowotna = w.skladkaZdrowotna;
  l.SkladkaZDRI = w.skladkaZDRI;
  l.Podatek = w.podatek;
  return l;
}

// What changed after the page stored the line.
struct Zmiana {
  const char* opis;
  PrzelacznikiSkladek przelaczniki;  // the person's switches today
  double chorobowa;                  // the year's sickness rate today
};

// 1 000 zł withholds pension 97,60, disability 15,00, sickness 24,50
// (137,10), health 9 % of 862,90, 77,66, tax 12 % of 863, 104: net 681,24.
// Read back after each change, the line gives the same figures.
TEST(ZaplaconaLiniaTest, EveryKindReadsWhatItsPageStoredWhateverChangedSince) {
  const Zmiana zmiany[] = {
      {"nothing changed", {}, .0245},
      {"the sickness switch turned off", {.chorobowa = false}, .0245},
      {"the pension and disability switches turned off",
       {.emerytalna = false, .rentowa = false},
       .0245},
      {"the year's sickness rate changed", {}, .03},
  };
  for (const RodzajListyDodatkowej rodzaj : {kGodziny, kDodatki, kTrzynastki}) {
    const RekordListyDodatkowej linia = PoliczonaLinia(rodzaj);
    for (const Zmiana& z : zmiany) {
      SCOPED_TRACE(std::to_string(static_cast<int>(rodzaj)) + ": " + z.opis);
      WartosciStawek stawki = Stawki2026();
      stawki.StawkaChorobowa = z.chorobowa;
      const ZaplaconaLinia p = ZaplaconaZLinii(rodzaj, linia, {}, stawki, z.przelaczniki);
      EXPECT_DOUBLE_EQ(p.brutto, 1000);
      EXPECT_DOUBLE_EQ(p.skladki, 137.1);
      EXPECT_DOUBLE_EQ(p.emerytalna, 97.6);
      EXPECT_DOUBLE_EQ(p.rentowa, 15);
      EXPECT_DOUBLE_EQ(p.chorobowa, 24.5);
      EXPECT_DOUBLE_EQ(p.podstawaZdrowotna, 862.9);
      EXPECT_DOUBLE_EQ(p.skladkaZdrowotna + p.skladkaZDRI, 77.66);
      EXPECT_DOUBLE_EQ(p.podstawaPodatku, 863);
      EXPECT_DOUBLE_EQ(p.podatek, 104);
      EXPECT_DOUBLE_EQ(p.netto, 681.24);
    }
  }
}

// A line that stored no withholding (none computed it: its health base
// empty) is worked out as its page works it; a holiday benefit without its
// tax too.
TEST(ZaplaconaLiniaTest, ALineThatStoredNoWithholdingIsWorkedOutAsItsPageWorksIt) {
  RekordListyDodatkowej godziny = PoliczonaLinia(kGodziny);
  godziny.PodstawaZdrowotna = platform::Variant();
  godziny.SkladkaZdrowotna = platform::Variant();
  godziny.SkladkaZDRI = platform::Variant();
  godziny.Podatek = platform::Variant();
  const ZaplaconaLinia g = ZaplaconaZLinii(kGodziny, godziny, {}, Stawki2026(), {});
  EXPECT_DOUBLE_EQ(g.skladki, 137.1);
  EXPECT_DOUBLE_EQ(g.podatek, 104);
  EXPECT_DOUBLE_EQ(g.netto, 681.24);

  RekordListyDodatkowej swiadczenie;
  swiadczenie.Brutto = 1500.0;
  swiadczenie.StawkaPodatku = .12;
  const ZaplaconaLinia u = ZaplaconaZLinii(kUrlopy, swiadczenie, {}, Stawki2026(), {});
  EXPECT_DOUBLE_EQ(u.skladki, 0);
  EXPECT_DOUBLE_EQ(u.podatek, 180);
  EXPECT_DOUBLE_EQ(u.netto, 1320);
  swiadczenie.Podatek = 175.0;
  EXPECT_DOUBLE_EQ(ZaplaconaZLinii(kUrlopy, swiadczenie, {}, Stawki2026(), {}).podatek, 175)
      << "the stored tax";
}

}  // namespace
}  // namespace trelvin
