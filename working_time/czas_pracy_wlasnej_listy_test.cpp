// The monthly and annual working-time windows work on the list and list date
// they were loaded for: opened for KOWALSKI from Biuro, their saves and fills
// after the list is chosen anew (Umowy, where KOWALSKI is too) or the list date
// moved to another year touch Biuro's file of 2009 only, and their printouts,
// with the holiday sheet's, name the window's year. A window with typed
// changes that is opened for another employee, or for the same one on another
// list, asks first: Tak saves into its own employee's block of its own list,
// Nie drops the typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "absences/frm_urlopy.h"
#include "testkit/printer_capture.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace dwie_listy_test {
namespace {

class CzasPracyWlasnejListyTest : public DwieListyTest {
 protected:
  static FrmCzasPracy& Miesieczny() { return *frmCzasPracy; }
  static FrmRocznyCzasPracy& Roczny() { return *frmRocznyCzasPracy; }

  // 6 hours worked typed into 2 March 2009 of the monthly grid.
  void WpiszGodziny() {
    dialogi.Type("6");
    Miesieczny().MSFlexGrid1.ClickCell(2, 2);
  }
  // 20 days typed as March's limit in the annual grid.
  void WpiszLimit() {
    dialogi.Type("20");
    Roczny().MSFlexGrid1.ClickCell(3, FrmRocznyCzasPracy::kLimitDni);
  }
  // The March of a block of Biuro's working-time file of 2009: KOWALSKI's is
  // the first, NOWAK's the second.
  static MiesiacCzasuPracy MarzecBiura(std::size_t blok) {
    return CzytajCzasPracy(SciezkaPlikuCzasuPracy("Biuro", "2009"))[blok].Miesiace[2];
  }
};

// Each step is taken in a window opened for KOWALSKI from Biuro, after the
// typing and after one of the changes; Biuro's file of 2009 is the only file of
// the payer it changes.
TEST_F(CzasPracyWlasnejListyTest, EachStepWritesIntoTheListAndYearItsWindowWasOpenedFor) {
  const std::string zapisano = " Zapisano do zbioru czasu pracy ";
  SprawdzKroki({
      {"miesięczny: Zapisz Zmiany",
       [] { PokazCzasPracy(); },
       [this] { WpiszGodziny(); },
       {},
       [] { Miesieczny().cmdZapiszZmiany.Click(); },
       "",
       kCzasBiuro,
       [] { EXPECT_EQ(MarzecBiura(0).Dni[1].Gp.Text(), "6"); }},
      {"roczny: Zapisz wprowadzone zmiany",
       [] { PokazRocznyCzasPracy(); },
       [this] { WpiszLimit(); },
       {answer::kOk, answer::kOk},
       [] { Roczny().cmdZmiany.Click(); },
       zapisano,
       kCzasBiuro,
       [] {
         EXPECT_EQ(MarzecBiura(0).LimitDni.Text(), "20");
         EXPECT_EQ(MarzecBiura(1).LimitDni.Text(), "");
       }},
      {"roczny: limity do wszystkich pracowników grupy",
       [] { PokazRocznyCzasPracy(); },
       [this] { WpiszLimit(); },
       {answer::kOk, answer::kOk},
       [] { Roczny().CmdLimity.Click(); },
       zapisano,
       kCzasBiuro,
       [] {
         EXPECT_EQ(MarzecBiura(0).LimitDni.Text(), "20");
         EXPECT_EQ(MarzecBiura(1).LimitDni.Text(), "20");
       }},
      {"roczny: godziny roczne wg limitu",
       [] { PokazRocznyCzasPracy(); },
       [this] { WpiszLimit(); },
       {answer::kOk, answer::kOk},
       [] { Roczny().cmdGodzinyRoczne.Click(); },
       zapisano,
       kCzasBiuro,
       [] {
         EXPECT_EQ(MarzecBiura(0).Dni[1].Gp.Text(), "8");
         EXPECT_EQ(MarzecBiura(0).Dni[0].Gp.Text(), "");  // a Sunday
       }},
  });
}

// The printouts of the month, the year and the holiday sheet name the window's
// employee and the year of the list date it was loaded at.
TEST_F(CzasPracyWlasnejListyTest, EachPrintoutNamesTheYearItsWindowWasOpenedFor) {
  const struct {
    const char* wydruk;
    std::function<void()> otworz;
    std::function<void()> drukuj;
    const char* naglowek;
  } wydruki[] = {
      {"miesiąc", [] { PokazCzasPracy(); }, [] { Miesieczny().cmdDrukCzasuPracy.Click(); },
       "za miesiac marzec,2009"},
      {"rok", [] { PokazRocznyCzasPracy(); }, [] { Roczny().cmdDrukujRC.Click(); }, "za rok 2009"},
      {"urlopy", [] { PokazUrlopy(); }, [] { frmUrlopy->cmdDrukujWykaz.Click(); }, "za rok 2009"},
  };
  for (const auto& w : wydruki) {
    SCOPED_TRACE(w.wydruk);
    TearDown();
    SetUp();
    testkit::PrinterCapture drukarka;
    w.otworz();
    ZmienDateListy("30-04-2010");
    WybierzListe("Umowy");
    Wybierz(kWisniewski);
    dialogi.Answer(answer::kYes);

    w.drukuj();

    ASSERT_EQ(drukarka.Documents().size(), 1u);
    const std::vector<std::string> linie = drukarka.Documents()[0].pages[0].Texts();
    const auto zawiera = [&](const std::string& tekst) {
      return std::any_of(linie.begin(), linie.end(), [&](const std::string& linia) {
        return linia.find(tekst) != std::string::npos;
      });
    };
    EXPECT_TRUE(zawiera(w.naglowek));
    EXPECT_TRUE(zawiera(" dla pracownika JAN KOWALSKI 80010112345"));
    EXPECT_FALSE(zawiera("2010"));
  }
}

// Tak stores the typing into KOWALSKI's block of Biuro, Nie leaves the file as
// it was.
TEST_F(CzasPracyWlasnejListyTest, AWindowWithTypedChangesAsksBeforeItIsOpenedForAnother) {
  const auto tylkoBiuro = [](bool zapisano, const std::vector<std::string>& zmienione) {
    EXPECT_EQ(zmienione,
              zapisano ? std::vector<std::string>{kCzasBiuro} : std::vector<std::string>{});
  };
  SprawdzPytanie({
      {"miesięczny",
       [] { PokazCzasPracy(); },
       [this] { WpiszGodziny(); },
       [] { return Miesieczny().Pracownik(); },
       "Okno „Rozliczenie czasu pracy dla :KOWALSKI JAN 80010112345” ma niezapisane zmiany. "
       "Zapisać je?",
       {},
       [&](bool zapisano, const std::vector<std::string>& zmienione) {
         tylkoBiuro(zapisano, zmienione);
         EXPECT_EQ(MarzecBiura(0).Dni[1].Gp.Text(), zapisano ? "6" : "");
       }},
      {"roczny",
       [] { PokazRocznyCzasPracy(); },
       [this] { WpiszLimit(); },
       [] { return Roczny().Pracownik(); },
       "Okno „ Roczna Ewidencja czasu pracy dla:KOWALSKI JAN 80010112345” ma niezapisane "
       "zmiany. Zapisać je?",
       {answer::kOk},
       [&](bool zapisano, const std::vector<std::string>& zmienione) {
         tylkoBiuro(zapisano, zmienione);
         EXPECT_EQ(MarzecBiura(0).LimitDni.Text(), zapisano ? "20" : "");
       }},
  });
}

}  // namespace
}  // namespace dwie_listy_test
