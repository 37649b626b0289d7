// The employee picker over two lists: the numbered lines in registry and file
// order, the cuts of long names, the globals a click sets with the key by the
// key rule, the missing-payer message, and its opening from the main window.
#include "employees/frm_wybierz_osobe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "records/rekord_osoby.h"
#include "testkit/program_fixture.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

// Two registry records of nine quoted fields, the second field being the short name that leads to
// the person file. NAUCZ stands before ADM, so its people take the numbers 1 to 3 and those of ADM
// 4 and 5.
const char kRejestr[] =
    "\"Nauczyciele                      \",\"NAUCZ\",\"n\",\"A\",\"\",\"\",\"\",\" 1\",\"A\"\r\n"
    "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 2\",\"A\"\r\n";

// Starts from the stand-by record and sets the fields that the picker's line and key are made
// from.
RekordOsoby OsobaDoWyboru(const std::string& nazwisko, const std::string& imie,
                          const std::string& pesel) {
  RekordOsoby r = RekordZastepczyOsoby();
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  return r;
}

class FrmWybierzOsobeTest : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    PrzygotujDane();
    // The text is UTF-8 in the source and is converted, since the registry is kept in
    // Windows-1250.
    folder_.WriteFile("ABC\\instal.dat",
                      platform::FromUtf8(kRejestr, platform::CodePage::kWindows1250));
    folder_.WriteFile("ABC\\person\\.keep", "");
    // Without a PESEL and with a foreign citizenship the key rule turns to the passport number.
    // The status 2 checks that the picker does not leave him out for it.
    RekordOsoby obcy = OsobaDoWyboru("MÜLLER", "HANS", "");
    obcy.Obywatelstwo = "NIEMIECKIE";
    obcy.Paszport = "C01X00T47";
    obcy.StatusAktywnosci = 2;
    // The second surname has 33 characters for a column of 25 and the first name 21 for one of 20,
    // so both are cut, the first name by a single letter.
    ZapiszOsoby("NAUCZ", {OsobaDoWyboru("KOWALSKA", "ANNA", "85123104567"),
                          OsobaDoWyboru("BRZĘCZYSZCZYKIEWICZ-WOJCIECHOWSKA",
                                        "KONSTANTYNA-MAGDALENA", "79030512345"),
                          obcy});
    ZapiszOsoby("ADM",
                {OsobaDoWyboru("NOWAK", "JAN", "90010112345"), OsobaDoWyboru("ŻAK", "EWA", "")});
    // Started once the registry and both person files are in place.
    Uruchom();
  }

  void ZapiszOsoby(const std::string& skrot, const std::vector<RekordOsoby>& osoby) {
    ZapiszPlikOsob(folder_.Text() + "\\ABC\\person\\" + skrot + ".per", kTymczasowyOsob, osoby);
  }

  const platform::ListBox& Linie() { return frmWybierzOsobe->lstListaOsob; }
};

TEST_F(FrmWybierzOsobeTest, TheMainMenuShowsEveryEmployeeOfEveryListNumbered) {
  frmTrelvin->zarobki.Click();
  ASSERT_TRUE(frmWybierzOsobe->Visible());
  EXPECT_EQ(frmWybierzOsobe->Caption(), "Wybierz Osobę z listy ");
  ASSERT_EQ(Linie().ListCount(), 5);
  // The line has 77 characters, 3+1+25+1+20+11+1+6+1+8; the three blanks at its end fill NAUCZ up
  // to 8.
  EXPECT_EQ(Linie().List(0),
            "  1.KOWALSKA                  ANNA                85123104567 011000 NAUCZ   ");
  EXPECT_EQ(Linie().List(2),
            "  3.MÜLLER                    HANS                C01X00T47   011000 NAUCZ   ");
  // ŻAK is the second person of ADM but has number 5, because the count runs on across lists. With
  // neither PESEL nor passport her key column is blank, and the columns after it keep their
  // places.
  EXPECT_EQ(Linie().List(4),
            "  5.ŻAK                       EWA                             011000 ADM     ");
  // Listing every list's people leaves the current list's name and file alone.
  EXPECT_EQ(NazwaListy, "");
  EXPECT_EQ(SciezkaOsob, "");
}

TEST_F(FrmWybierzOsobeTest, LongNamesAreCutAndAClickSeparatesThemByPosition) {
  frmWybierzOsobe.Show();
  // No blank separates the first name from the key, so a name filling all 20 characters runs
  // straight into it. Splitting at blanks would fail here; the click cuts by position instead:
  // surname from 5, first name from 31 (5+25+1), insurance code from 63 (31+20+11+1).
  EXPECT_EQ(Linie().List(1),
            "  2.BRZĘCZYSZCZYKIEWICZ-WOJCI KONSTANTYNA-MAGDALEN79030512345 011000 NAUCZ   ");
  // Items count from 0, so this is the line numbered 2.
  frmWybierzOsobe->lstListaOsob.ClickItem(1);
  EXPECT_EQ(NazwiskoWybranejOsoby, "BRZĘCZYSZCZYKIEWICZ-WOJCI");
  EXPECT_EQ(ImieWybranejOsoby, "KONSTANTYNA-MAGDALEN");
  EXPECT_EQ(IdWybranejOsoby, "79030512345");
  EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, "011000");
  EXPECT_EQ(ListaWybranejOsoby, "NAUCZ");
}

TEST_F(FrmWybierzOsobeTest, AForeignEmployeeIsChosenByHisPassportNumber) {
  frmWybierzOsobe.Show();
  frmWybierzOsobe->lstListaOsob.ClickItem(2);
  EXPECT_EQ(NazwiskoWybranejOsoby, "MÜLLER");
  EXPECT_EQ(IdWybranejOsoby, "C01X00T47");
  // The first person of the second list: the stored keys must follow the lines across lists, not
  // start again with each one.
  frmWybierzOsobe->lstListaOsob.ClickItem(3);
  EXPECT_EQ(IdWybranejOsoby, "90010112345");
  EXPECT_EQ(ListaWybranejOsoby, "ADM");
}

TEST_F(FrmWybierzOsobeTest, AMissingPersonFileEndsTheOpeningWithTheLinesSoFar) {
  // ADM comes second in the registry, so the three lines of NAUCZ are already in the box when its
  // file is not found.
  std::filesystem::remove(platform::LinuxPath(folder_.Text() + "\\ABC\\person\\ADM.per"));
  dialogi_.Answer(answer::kOk);
  frmWybierzOsobe.Show();
  // The text is the one for a payer not chosen, because the picker goes by the error number and a
  // missing person file gives the same one as a missing registry. The parts are prompt, title and
  // style.
  EXPECT_EQ(OstatniDialog(),
            "Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór "
            "|Trelvin|0");
  EXPECT_EQ(Linie().ListCount(), 3);
}

TEST_F(FrmWybierzOsobeTest, WithoutAPayerTheMessageIsShown) {
  // Without the payer's short name no registry is found, so the opening ends before the first
  // list.
  SkrotPlatnika = "";
  dialogi_.Answer(answer::kOk);
  frmWybierzOsobe.Show();
  EXPECT_EQ(OstatniDialog(),
            "Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór "
            "|Trelvin|0");
  EXPECT_EQ(Linie().ListCount(), 0);
}

TEST_F(FrmWybierzOsobeTest, KoniecClosesThePicker) {
  frmWybierzOsobe.Show();
  frmWybierzOsobe->cmdKoniec.Click();
  EXPECT_FALSE(frmWybierzOsobe.IsLoaded());
}

}  // namespace
