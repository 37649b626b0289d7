// The annual card and its month editor keep the list and list date they were
// opened at: a list chosen since, or another list date, never retargets their
// deletion, save or month shown; and the editor's typed changes are offered
// before another employee's card closes it.
#include <gtest/gtest.h>

#include <string>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/kartoteka_fixture.h"
#include "common/okna.h"
#include "platform/dialogs.h"

namespace trelvin {
namespace {

class ListaKartotekiTest : public KartotekaTest {
 protected:
  void SetUp() override {
    KartotekaTest::SetUp();
    // The same employee on two lists: Biuro at 3000 a month, Umowy at 700.
    for (int m = 1; m <= 3; ++m) {
      ZapiszMiesiac(m, {KartaNowak(3000)});
      testkit::ZapiszKarty(SciezkaPlikuKart("Umowy", "25" + Mm(m)), {KartaNowak(700)});
    }
  }
  void TearDown() override {
    frmEdycjaKartoteki.Unload();
    frmKartotekaRoczna.Unload();
    KartotekaTest::TearDown();
  }
  // What the list chooser leaves when Umowy is chosen.
  static void WybierzUmowy() {
    SkrotListy = "Umowy";
    SciezkaOsob = SciezkaPlikuOsob();
    SciezkaPlac = SciezkaPlikuPlac();
  }
  std::string Plik(const std::string& lista, int miesiac) const {
    return folder.ReadFile("ORVETA\\karta\\" + lista + "25" + Mm(miesiac) + ".dta");
  }
  static FrmEdycjaKartoteki& Edytor() { return *frmEdycjaKartoteki; }
  static void WczytajMiesiac(const std::string& okres) {
    Edytor().txtDataKartoteki.SetText(okres);
    Edytor().cmdPobierz.Click();
  }
};

// Deleting February after the list or the list date changed empties Biuro's
// February, the card's own, and leaves Umowy's file byte for byte.
TEST_F(ListaKartotekiTest, DeletionEmptiesTheMonthOfTheListTheCardWasOpenedOn) {
  const struct {
    const char* zmiana;
    void (*zmien)();
  } przypadki[] = {
      {"list chosen", &WybierzUmowy},
      {"list date moved", [] { DataListy = "15-04-2026"; }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zmiana);
    SetUp();
    Otworz();
    const std::string umowy = Plik("Umowy", 2);
    p.zmien();
    Okno().MSFlexGrid1.ClickCell(2, 1);
    dialogi.Answer(platform::answer::kYes);
    Okno().cmdUsun1Kartoteke.Click();
    EXPECT_EQ(Plik("Umowy", 2), umowy);
    EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", "2502")).at(0).Brutto, 0);
    EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 1), "Brak    ");
    TearDown();
  }
}

TEST_F(ListaKartotekiTest, TheEditorSavesIntoItsOwnListAfterAnotherIsChosen) {
  Otworz();
  frmEdycjaKartoteki.Show();
  WczytajMiesiac("2503");
  const std::string umowy = Plik("Umowy", 3);
  WybierzUmowy();
  Edytor().txtZasadnicza.SetText("3333");
  Edytor().cmdZapisz.Click();
  EXPECT_EQ(Plik("Umowy", 3), umowy);
  EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", "2503")).at(0).Zasadnicza, 3333);
}

// February loaded while the list month is March shows February's overtime.
TEST_F(ListaKartotekiTest, TheEditorShowsTheLoadedMonthsOwnAdditionalLines) {
  RekordListyDodatkowej luty = LiniaOsoby();
  luty.Brutto = 200.0;
  RekordListyDodatkowej marzec = LiniaOsoby();
  marzec.Brutto = 500.0;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2502", {luty});
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2503", {marzec});
  OkresListy = "2503";
  DataListy = "31-03-2025";
  frmEdycjaKartoteki.Show();
  WczytajMiesiac("2502");
  EXPECT_EQ(Edytor().LbGodziny.Caption(), "200");
  EXPECT_EQ(Edytor().lbOgolemBrutto.Caption(), "3200");
}

// Another employee's card closes the editor only after the question; Tak saves
// the typed base into the editor's own employee and list, Nie drops it.
TEST_F(ListaKartotekiTest, TypedChangesAreOfferedBeforeAnotherEmployeesCardClosesTheEditor) {
  const struct {
    int odpowiedz;
    double zasadnicza;
  } przypadki[] = {{platform::answer::kYes, 4321}, {platform::answer::kNo, 3000}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    SetUp();
    Otworz();
    frmEdycjaKartoteki.Show();
    WczytajMiesiac("2503");
    Edytor().txtZasadnicza.SetText("4321");
    WybierzUmowy();
    IdWybranejOsoby = "90020254321";
    dialogi.Answer(p.odpowiedz);
    Okna().ZamknijKartotekeInnejOsoby(WybranyPracownik());
    ASSERT_FALSE(dialogi.Shown().empty());
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Okno „Edycja kartoteki dla Nowak Anna” ma niezapisane zmiany. Zapisać je?");
    EXPECT_FALSE(frmEdycjaKartoteki.IsLoaded());
    EXPECT_FALSE(frmKartotekaRoczna.IsLoaded());
    EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", "2503")).at(0).Zasadnicza, p.zasadnicza);
    EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Umowy", "2503")).at(0).Zasadnicza, 700);
    TearDown();
  }
}

}  // namespace
}  // namespace trelvin
