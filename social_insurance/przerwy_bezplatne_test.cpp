// An unpaid leave reaches the settlement file as a sickness does: the card run
// copies its dates and code with its days, the set carries them, and the
// benefits report declares the leave with code 111 and its dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/karta_z_wynikow.h"
#include "payroll/wylicz.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "social_insurance/rozliczenie_2026_fixture.h"

namespace przerwy_bezplatne {
namespace {

using namespace trelvin;
using namespace trelvin::testy_2026;

class PrzerwyBezplatneTest : public Rozliczenie2026Test {};

TEST_F(PrzerwyBezplatneTest, AnUnpaidLeaveIsDeclaredWithItsCodeAndDates) {
  struct Przypadek {
    const char* opis;
    const char* dni;
    const char* od;
    const char* doDnia;
    const char* kod;  // as typed in the sick-leave window
    Linie blok;       // code, first and last day, days, blanks, amount
  };
  const std::vector<Przypadek> przypadki = {
      {"a whole month",
       "31",
       "01032026",
       "31032026",
       "111",
       {"111", "0103", "3103", "31", "  ", "0000000"}},
      {"ten days",
       "10",
       "09032026",
       "18032026",
       "111",
       {"111", "0903", "1803", "10", "  ", "0000000"}},
      {"ten days typed without a code",
       "10",
       "09032026",
       "18032026",
       "",
       {"111", "0903", "1803", "10", "  ", "0000000"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Zatrudniony2026 z =
        Zatrudnij2026("NOWAK", "JAN", "80051512341", "15-05-1980", "  1  1", 4000, "01-01-2020", 1);
    DaneWyliczenia dane;
    dane.placa = z.placa;
    dane.osoba = z.osoba;
    dane.dataListy = "15-03-2026";
    dane.placa.BZP1dni = p.dni;
    dane.placa.BZP1Od = p.od;
    dane.placa.BZP1Do = p.doDnia;
    dane.placa.BZP1Kod = p.kod;
    RekordKarty karta = KartaZWynikow(dane, WynikWyliczenia{}, z.osoba, "80051512341");
    karta.PodstawaZUS = 1000;
    karta.Brutto = 1000;
    karta.FlagaWypadkowa = 1;

    const Linie plik = Rozlicz("15-03-2026", {karta});

    const std::vector<Linie> bloki = Elementy2026(plik, "DDORSA");
    ASSERT_EQ(bloki.size(), 1u);
    EXPECT_EQ(Linie(bloki[0].begin() + 5, bloki[0].begin() + 11), p.blok);
  }
}

}  // namespace
}  // namespace przerwy_bezplatne
