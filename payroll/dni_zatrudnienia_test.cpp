// Pay follows the days a person was employed and worked, through the payroll
// list window's card run: an unpaid absence is taken off by its working hours
// as a hire's days are, and a month wholly before the hire or after the end of
// employment gets a card of 0, the run naming the person and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/rok_2026_fixture.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

const char kPeselNowaka[] = "80051512341";

class DniZatrudnieniaTest : public Rok2026Fixture {
 protected:
  // The month zeroed, the pay record then changed as the user's windows change
  // it, and the month's card run, its messages answered.
  template <class Zmiana>
  std::vector<RekordKarty> KartaMiesiaca(int miesiac, Zmiana zmiana) {
    Zeruj(miesiac);
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    zmiana(place.at(0));
    ZapiszPlace(place);
    OtworzListe(miesiac);
    dialogi.Answer(answer::kYes).Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
    return Karty(miesiac);
  }
};

// 6 000 a month. January 2026 has 160 working hours (1 and 6 January free),
// February 160, March 176, April 168 (Easter Monday the 6th).
TEST_F(DniZatrudnieniaTest, AnUnpaidAbsenceIsTakenOffByItsWorkingHours) {
  struct Przypadek {
    const char* opis;
    int miesiac;
    const char* dni;
    const char* od;
    const char* doDnia;
    const char* kod;
    double brutto;
  };
  const std::vector<Przypadek> przypadki = {
      {"unpaid leave 20-31 January: 6 000 - 6 000 x 72/160, not 3 600", 1, "12", "20012026",
       "31012026", "111", 3300},
      {"its rest 1-10 February: 6 000 - 6 000 x 56/160, not 4 000", 2, "10", "01022026", "10022026",
       "111", 3900},
      {"an absence of a Saturday and Sunday takes no working hour, not 5 600", 3, "2", "07032026",
       "08032026", "151", 6000},
      {"a period of no days, its first day clicked, takes nothing", 4, "0", "14042026", "14042026",
       "111", 6000},
  };
  ZapiszPracownikow({Zatrudniony("NOWAK", "JAN", kPeselNowaka, 1, 6000)});
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::vector<RekordKarty> karty = KartaMiesiaca(p.miesiac, [&](RekordPlacy& placa) {
      placa.BZP1dni = p.dni;
      placa.BZP1Od = p.od;
      placa.BZP1Do = p.doDnia;
      placa.BZP1Kod = p.kod;
    });
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_DOUBLE_EQ(karty[0].Zasadnicza, p.brutto);
    EXPECT_DOUBLE_EQ(karty[0].Brutto, p.brutto);
  }
}

// July 2026 has 184 working hours, August 160 (15 August a Saturday frees a
// day). A card of a month the employment does not reach is 0 whole, and the
// run tells the user whose card it is and why.
TEST_F(DniZatrudnieniaTest, AMonthOutsideTheEmploymentIsPaidNothingAndTheRunSaysWhy) {
  struct Przypadek {
    const char* opis;
    int miesiac;
    const char* zatrudnienie;
    const char* koniec;
    double brutto;
    const char* komunikat;  // empty when the month is paid
  };
  const std::vector<Przypadek> przypadki = {
      {"hired on 1 August, July's card", 7, "01-08-2026", "", 0,
       "NOWAK JAN: zatrudnienie od 01-08-2026, za miesiąc 07-2026 płaca nie przysługuje i "
       "wynosi 0. Sprawdź datę zatrudnienia w danych płacowych."},
      {"hired on 17 August, July's card", 7, "17-08-2026", "", 0,
       "NOWAK JAN: zatrudnienie od 17-08-2026, za miesiąc 07-2026 płaca nie przysługuje i "
       "wynosi 0. Sprawdź datę zatrudnienia w danych płacowych."},
      {"hired on 31 August, July's card", 7, "31-08-2026", "", 0,
       "NOWAK JAN: zatrudnienie od 31-08-2026, za miesiąc 07-2026 płaca nie przysługuje i "
       "wynosi 0. Sprawdź datę zatrudnienia w danych płacowych."},
      {"employed to 15 July, July's card: 6 000 x 88/184", 7, "01-02-2024", "15-07-2026", 2869.57,
       ""},
      {"employed to 15 July, August's card", 8, "01-02-2024", "15-07-2026", 0,
       "NOWAK JAN: zatrudnienie do 15-07-2026, za miesiąc 08-2026 płaca nie przysługuje i "
       "wynosi 0. Sprawdź datę końca zatrudnienia w danych płacowych."},
      {"hired on 6 July and employed to 17 July: 6 000 x 80/184", 7, "06-07-2026", "17-07-2026",
       2608.70, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Pracownik nowak = Zatrudniony("NOWAK", "JAN", kPeselNowaka, 1, 6000);
    nowak.placa.DataZatrudnienia = p.zatrudnienie;
    nowak.placa.DataZatrudnieniaDO = p.koniec;
    ZapiszPracownikow({nowak});
    OtworzListe(p.miesiac);
    dialogi.Answer(answer::kYes);
    if (*p.komunikat != '\0')
      dialogi.Answer(answer::kOk);
    dialogi.Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();

    const std::vector<RekordKarty> karty = Karty(p.miesiac);
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_DOUBLE_EQ(karty[0].Brutto, p.brutto);
    if (p.brutto == 0) {
      EXPECT_DOUBLE_EQ(karty[0].PodatekNetto, 0);
      EXPECT_DOUBLE_EQ(karty[0].PodstawaZUS, 0);
      EXPECT_DOUBLE_EQ(karty[0].DoWyplaty, 0);
    }
    if (*p.komunikat != '\0') {
      EXPECT_EQ(dialogi.Prompts().at(dialogi.Prompts().size() - 2), p.komunikat);
    }
  }
}

}  // namespace
}  // namespace trelvin
