// The personnel printouts window: the employee lines over the payer's lists,
// their columns and numbering, the choice a click hands on, the failures of the
// load and the window's buttons.
#include "documents/frm_druki_kadr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/dokumenty_fixture.h"
#include "documents/frm_dokument_word.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

class FrmDrukiKadrTest : public DokumentyTest {
 protected:
  // Lists KADR of three employees (the third of an 8-letter surname and a
  // 3-letter first name, the second inactive with a 30-letter surname and no
  // PESEL) and OBSLUGA of two.
  void DwieListy() {
    ZapiszListy({"KADR", "OBSLUGA"});
    RekordOsoby dlugi = testkit::Osoba("KONSTANTYNOPOLITAŃCZYKOWIANKAŚ", "ELŻBIETA", "", 2);
    dlugi.StatusAktywnosci = 2;
    ZapiszOsoby("KADR", {testkit::Osoba("NOWAK", "ANNA", "85123104567", 1), dlugi,
                         testkit::Osoba("KOWALSKI", "JAN", "79030512345", 3)});
    ZapiszOsoby("OBSLUGA", {testkit::Osoba("ŻAK", "EWA", "90010112345", 1),
                            testkit::Osoba("WÓJCIK", "PIOTR", "91020212345", 2)});
  }

  const platform::ListBox& Linie() { return frmDrukiKadr->lstListaW; }
};

TEST_F(FrmDrukiKadrTest, TheMenuShowsEveryEmployeeOfEveryListNumberedAcrossThem) {
  DwieListy();
  NazwaListy = "Administracja";
  SciezkaOsob = folder_.Text() + "\\ABC\\person\\KADR.per";
  frmTrelvin->Kadry.Click();
  ASSERT_TRUE(Pokazane(frmDrukiKadr));
  EXPECT_EQ(frmDrukiKadr->Caption(), "Druki - wszyscy pracownicy płatnika !");
  EXPECT_EQ(frmDrukiKadr->lstListaW.GetFont().name, "Courier New");
  const std::vector<std::string> oczekiwane = {
      "  1.NOWAK                     ANNA                85123104567 011000 KADR    ",
      "  2.KONSTANTYNOPOLITAŃCZYKOWI ELŻBIETA                        011000 KADR    ",
      "  3.KOWALSKI                  JAN                 79030512345 011000 KADR    ",
      "  4.ŻAK                       EWA                 90010112345 011000 OBSLUGA ",
      "  5.WÓJCIK                    PIOTR               91020212345 011000 OBSLUGA ",
  };

  ASSERT_EQ(Linie().ListCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Linie().List(i), oczekiwane[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(platform::Len(Linie().List(i)), 77u);
  }
  EXPECT_EQ(Linie().List(2), "  3." + std::string("KOWALSKI") + std::string(17, ' ') + " JAN" +
                                 std::string(17, ' ') + "79030512345 011000 KADR    ");
  // Listing every list's people leaves the current list as the chooser set it.
  EXPECT_EQ(NazwaListy, "Administracja");
  EXPECT_EQ(SciezkaOsob, folder_.Text() + "\\ABC\\person\\KADR.per");
}

// The click chooses the employee and his list for the documents window; the
// current list stays the one the chooser set, so the payroll list window's card
// run still works on its own list.
TEST_F(FrmDrukiKadrTest, AClickHandsOnTheLineCutByPositionAndKeepsTheCurrentList) {
  DwieListy();
  SkrotListy = "KADR";
  const struct {
    int indeks;
    std::string nazwisko, imie, id, skrot, kod;
  } przypadki[] = {
      {1, "KONSTANTYNOPOLITAŃCZYKOWI", "ELŻBIETA            ", "", "KADR", "011000"},
      {3, "ŻAK                      ", "EWA                 ", "90010112345", "OBSLUGA", "011000"},
  };
  frmDrukiKadr.Show();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.indeks);
    frmDrukiKadr->lstListaW.ClickItem(p.indeks);
    EXPECT_EQ(NazwiskoWybranejOsoby, p.nazwisko);
    EXPECT_EQ(ImieWybranejOsoby, p.imie);
    EXPECT_EQ(IdWybranejOsoby, p.id);
    EXPECT_EQ(ListaWybranejOsoby, p.skrot);
    EXPECT_EQ(SkrotListy, "KADR");
    EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, p.kod);
  }
}

TEST_F(FrmDrukiKadrTest, TheThousandthLineKeepsItsLastThreeDigitsAndItsColumns) {
  ZapiszListy({"DUZA"});
  std::vector<RekordOsoby> osoby;
  for (int i = 1; i <= 1001; ++i)
    osoby.push_back(testkit::Osoba("NOWAK", "JAN", std::to_string(70000000000LL + i), i));
  ZapiszOsoby("DUZA", osoby);
  frmDrukiKadr.Show();
  ASSERT_EQ(Linie().ListCount(), 1001);
  EXPECT_EQ(Linie().List(998),
            "999.NOWAK                     JAN                 70000000999 011000 DUZA    ");
  EXPECT_EQ(Linie().List(999),
            "000.NOWAK                     JAN                 70000001000 011000 DUZA    ");
  EXPECT_EQ(Linie().List(1000),
            "001.NOWAK                     JAN                 70000001001 011000 DUZA    ");
}

TEST_F(FrmDrukiKadrTest, SixtyListsAreAllShown) {
  std::vector<std::string> skroty;
  for (int i = 1; i <= 60; ++i) {
    skroty.push_back("L" + std::to_string(i));
    ZapiszOsoby(skroty.back(), {testkit::Osoba("NOWAK", "JAN", "70000000001", 1)});
  }
  ZapiszListy(skroty);
  frmDrukiKadr.Show();
  ASSERT_EQ(Linie().ListCount(), 60);
  EXPECT_EQ(platform::Right(Linie().List(59), 8), "L60     ");
}

TEST_F(FrmDrukiKadrTest, AMissingPersonFileIsNamedAndTheListsAfterItAreNotRead) {
  const struct {
    std::string drugaLista;
    std::string brakujacy;
  } przypadki[] = {
      {"BRAK", "\\ABC\\person\\BRAK.per"},
      {"..\\x", "\\ABC\\person\\..\\x.per"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.drugaLista);
    ZapiszPlikOsob(folder_.Text() + "\\ABC\\x.per", kTymczasowyOsob,
                   {testkit::Osoba("OBCY", "PLIK", "11111111111", 1)});
    ZapiszListy({"KADR", p.drugaLista, "TRZECIA"});
    ZapiszOsoby("KADR", {testkit::Osoba("NOWAK", "ANNA", "85123104567", 1)});
    ZapiszOsoby("TRZECIA", {testkit::Osoba("ŻAK", "EWA", "90010112345", 1)});
    dialogi_.Answer(answer::kOk);
    frmDrukiKadr.Show();
    EXPECT_EQ(OstatniDialog(), "Brak założonego zbioru personalnego dla " + folder_.Text() +
                                   p.brakujacy +
                                   "| Załóz ten zbiór lub go usuń w Instalacyjne> Instalacja "
                                   "list|16");
    ASSERT_EQ(Linie().ListCount(), 1);
    EXPECT_EQ(platform::Right(Linie().List(0), 8), "KADR    ");
    EXPECT_TRUE(Pokazane(frmDrukiKadr));
    frmDrukiKadr.Unload();
  }
}

TEST_F(FrmDrukiKadrTest, WithoutAPayerTheWindowOpensEmptyAfterTheMessage) {
  SkrotPlatnika = "";
  dialogi_.Answer(answer::kOk);
  frmDrukiKadr.Show();
  EXPECT_EQ(OstatniDialog(),
            "Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór |Trelvin|0");
  EXPECT_EQ(Linie().ListCount(), 0);
  EXPECT_TRUE(Pokazane(frmDrukiKadr));
}

TEST_F(FrmDrukiKadrTest, TheButtonsOpenTheDocumentsWindowAndCloseTheWindow) {
  DwieListy();
  frmDrukiKadr.Show();
  EXPECT_EQ(frmDrukiKadr->CmdWord.ToolTipText(), "Wszystkie dokumenty zgodne z formatem MS Office");
  frmDrukiKadr->CmdWord.Click();
  EXPECT_TRUE(Pokazane(frmDokumentWord));
  frmDrukiKadr->Command2.Click();
  EXPECT_FALSE(frmDrukiKadr.IsLoaded());
  EXPECT_TRUE(Pokazane(frmDokumentWord));
}

// The documents window stays with the employee it was opened for; the button
// brings it forward for him with what was typed, and opens it anew for another
// after the question about the typing.
TEST_F(FrmDrukiKadrTest, TheDocumentsButtonKeepsTheWindowOfTheSameEmployeeAndReloadsForAnother) {
  DwieListy();
  WybierzOsobe(0);
  frmDrukiKadr->CmdWord.Click();
  frmDokumentWord->txtobowiazki.SetText("wpisane");
  WybierzOsobe(2);
  EXPECT_EQ(frmDokumentWord->lbPracownik.Caption(),
            "NOWAK" + std::string(20, ' ') + " ANNA" + std::string(16, ' ') + " 85123104567");
  WybierzOsobe(0);
  frmDrukiKadr->CmdWord.Click();
  EXPECT_EQ(frmDokumentWord->txtobowiazki.Text(), "wpisane");
  WybierzOsobe(2);
  dialogi_.Answer(answer::kNo);
  frmDrukiKadr->CmdWord.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt,
            "Okno „Edycja dokumentu kadrowego w formacie RTF” ma niezapisane zmiany. Zapisać je?");
  EXPECT_EQ(frmDokumentWord->lbPracownik.Caption(),
            "KOWALSKI" + std::string(17, ' ') + " JAN" + std::string(17, ' ') + " 79030512345");
  EXPECT_EQ(frmDokumentWord->txtobowiazki.Text(), "");
}

}  // namespace
