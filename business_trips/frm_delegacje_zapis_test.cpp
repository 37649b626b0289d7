// The trip register's whole-trip buttons: a new trip saved with its number and
// its row, a save without legs, a trip loaded for editing and saved back in its
// own month, a trip date that is no day refused, the failures of a save and of
// a load, and deleting a listed trip.
#include "business_trips/frm_delegacje.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje_fixture.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/licznik_delegacji.h"
#include "records/rekord_delegacji.h"
#include "testkit/wpisane_liczby.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

// Runs the form as a user would: cells and buttons are clicked, then the grids, captions and files
// on disk are compared with literal text. The helpers put legs straight into the leg grid and
// amounts into the boxes, or write finished trips to disk before the form is shown. Dialogs are
// modal, so a test queues its answers before the click that raises them, one answer for each
// dialog in order. Row counts include the header row: 1 means an empty grid, 3 means two entries.
class FrmDelegacjeZapisTest : public DelegacjeTest {
 protected:
  // Adds two legs directly to the grid, passing over the leg boxes and their computation. The
  // allowances box is therefore not filled from them; a test that wants the legs' sum, 84,53 + 11
  // = 95,53, has to type it.
  void DodajOdcinki() {
    frmDelegacje->MSFlexGrid3.AddItem(
        WierszTabem(Odcinek("1", "Kalisz", "15-03-2007", "Berlin", "4,1234", "84,53")));
    // The return leg carries the awkward values: double quotes inside a place name and a rate of
    // 0,0000 on a domestic leg. Both are stored differently from how they are typed, as
    // kNowaDelegacja shows.
    KomorkiPozycji powrot =
        Odcinek("2", "Berlin", "16-03-2007", "Kalisz \"Ratusz\"", "0,0000", "11");
    powrot[8] = "Polska";
    powrot[9] = "PLN";
    powrot[10] = "22";
    frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(powrot));
  }

  // The amounts give 10,50 + 95,53 + 120,00 = 226,03 due, and 126,03 to pay after the advance of
  // 100,00. The other-expenses box is not touched here, so a test that dirties it must reset it
  // itself.
  void WpiszKwoty() {
    frmDelegacje->txtRyczalt.SetText("10,50");
    frmDelegacje->txtDiety.SetText("95,53");
    frmDelegacje->cmbNocleg.SetText("120,00");
    frmDelegacje->txtZaliczka.SetText("100,00");
    frmDelegacje->cmbSrodekTransportu.SetText("Pociąg");
    frmDelegacje->cmbKraj.SetText("Czechy");
  }

  // March 2007 with trips 2 and 4 of NOWAK EWA and KOWALSKI JAN.
  void DwieDelegacjeMarca() {
    // March's last number is 4 while only trips 2 and 4 exist. List rows and trip numbers
    // therefore differ (row 1 is trip 2, row 2 is trip 4), and the next free number is 5, not 3.
    ZapiszLicznik("07", {{3, 1, 4, "m"}});
    KomorkiPozycji drugi = Odcinek("2", "Berlin", "09-03-2007", "Kalisz", "0", "12,5");
    drugi[8] = "Polska";
    drugi[10] = "23";
    // The saved allowances, 91.23, differ from the legs' sum, 82.005 + 12.5 = 94.505, so a test
    // can tell which of the two the form shows. With the lump sum of 10 and accommodation of 50
    // the trip is worth 151,23; trip 4 is worth 5 + 0 + 50 = 55.
    ZapiszDelegacjeOsoby(
        2, "15-03-2007", "NOWAK", "EWA", 10, 91.23,
        {Odcinek("1", "Kalisz", "07-03-2007", "Berlin", "4,0000", "82,005"), drugi});
    ZapiszDelegacjeOsoby(4, "15-03-2007", "KOWALSKI", "JAN", 5, 0,
                         {Odcinek("1", "Kalisz", "12-03-2007", "Poznań", "1", "0")});
  }
};

// The exact bytes of a new trip's file: one header line, then one line per leg, each ended by CR
// LF. Amounts stored as numbers use a decimal point, while text fields keep the comma as typed.
// Double quotes inside a place become two apostrophes so that they cannot end the field, and the
// domestic leg's rate of 0,0000 is written as a bare 1.
const char kNowaDelegacja[] =
    "\"1\",\"KOWALSKI\",\"JAN\",\"85010112345\",10.5,95.53,120,0,100,126.03,,\"\",\"\",\"\",\"\","
    "\"Pociąg\"\r\n"
    "1,\"Kalisz\",\"15-03-2007\",\"8,00\",\"Berlin\",\"15-03-2007\",\"20,00\",\"12,00\",\"Niemcy\","
    "\"EUR\",\"41\",\"0,5\",\"20,5\",\"4,1234\",84.53\r\n"
    "2,\"Berlin\",\"16-03-2007\",\"8,00\",\"Kalisz ''Ratusz''\",\"16-03-2007\",\"20,00\",\"12,00\","
    "\"Polska\",\"PLN\",\"22\",\"0,5\",\"20,5\",1,11\r\n";

TEST_F(FrmDelegacjeZapisTest, ANewTripTakesTheNextNumberAndJoinsTheList) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  DodajOdcinki();
  WpiszKwoty();
  frmDelegacje->cmdZapiszDelegacje.Click();

  // The file name joins the trip number in five digits, the year in two and the month in two:
  // 00001, 07, 03.
  EXPECT_EQ(Plik("De000010703.det"), kNowaDelegacja);
  // While its numbers have one digit, a month's line takes 11 characters with its CR LF, so March,
  // the third line, starts at 2 * 11 = 22.
  EXPECT_EQ(Plik("NumD07.dat").substr(22, 11), "3,1,1,\"m\"\r\n");
  // The list row takes its date and place from the last leg, with the double quotes restored, and
  // its amount is the total before the advance: 226,03, not 126,03.
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            std::vector<std::string>{"1|KOWALSKI|16-03-2007|Kalisz \"Ratusz\"|226,03"});
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "226,03");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "2");
  EXPECT_EQ(frmDelegacje->OstatniNumerDelegacji, 1);
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "");
  EXPECT_EQ(frmDelegacje->lbPesel.Caption(), "");
  EXPECT_EQ(frmDelegacje->lbStawka.Caption(), "0,OO");
  EXPECT_EQ(frmDelegacje->lbKurs.Caption(), "0,0000");
  EXPECT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "0,00");
  EXPECT_EQ(frmDelegacje->lbRazemGodzin.Caption(), "0");
  EXPECT_EQ(frmDelegacje->txtZaliczka.Text(), "0,00");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);
  // The means of transport and the country survive the save, whereas the employee, the amounts and
  // the legs above are cleared for the next trip.
  EXPECT_EQ(frmDelegacje->cmbSrodekTransportu.Text(), "Pociąg");
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Czechy");
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 0);

  frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
  DodajOdcinki();
  frmDelegacje->txtRyczalt.SetText("1");
  frmDelegacje->cmdZapiszDelegacje.Click();
  // The second trip adds only its lump sum of 1: 226,03 + 1 = 227,03. Its legs count for nothing
  // here because the allowances box was left as the first save reset it.
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "227,03");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "3");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeZapisTest, ASaveWithoutLegsOnlyWarns) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  const std::string licznik = Plik("NumD07.dat");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_EQ(Dialogi(), "Zastanów się co robisz? |Brak wpisanej jakiejkolwiek pozycji!|16\n");
  EXPECT_EQ(Plik("NumD07.dat"), licznik);
  // The period is taken from the date, and trip 1 of that period is the file a successful save
  // would have made.
  EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(1, *OkresZDaty("15-03-2007"))));
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "KOWALSKI");
}

TEST_F(FrmDelegacjeZapisTest, ATripDateThatIsNoDayOfTheCalendarIsRefusedAndNothingStored) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  DodajOdcinki();
  WpiszKwoty();
  frmDelegacje->txtDataDel.SetText("31-02-2026");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdZapiszDelegacje.Click();

  EXPECT_EQ(Dialogi(),
            "Błędna data w polu Data delegacji (wpisz dzień, który jest w kalendarzu, jako "
            "dd-mm-rrrr)|Błąd|48\n");
  const OkresDelegacji luty2026{"26", "02"};
  // Not even February's numbering file may appear: the date has to be refused before the save
  // touches the numbering, or a number would be used up for a trip that does not exist.
  EXPECT_FALSE(platform::FileExists(SciezkaLicznikaDelegacji(luty2026)));
  EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(1, luty2026)));
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "KOWALSKI");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "1");
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2), std::vector<std::string>{});

  // Only the date is corrected; the legs, employee and amounts are those kept through the refusal.
  // No answer is queued because this save should ask nothing, and the trip still gets number 1.
  frmDelegacje->txtDataDel.SetText("28-02-2026");
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_TRUE(platform::FileExists(SciezkaDelegacji(1, luty2026)));
}

TEST_F(FrmDelegacjeZapisTest, AnAmountNotTypedWholeOrTooLargeIsRefusedAndNothingStored) {
  struct Przypadek {
    platform::TextBox* pole;
    const char* etykieta;
  };
  frmDelegacje.Show();
  const Przypadek pola[] = {{&frmDelegacje->txtRyczalt, "Ryczałt"},
                            {&frmDelegacje->txtDiety, "Diety Razem"},
                            {&frmDelegacje->txtInneW, "Inne wydatki"},
                            {&frmDelegacje->txtZaliczka, "Zaliczka"}};
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  DodajOdcinki();
  const std::string licznik = Plik("NumD07.dat");
  for (const Przypadek& p : pola) {
    // The samples cover a point used for thousands, letters inside or instead of a number, and two
    // sizes beyond the limit. Spaces between digits are not themselves a reason for refusal: "1
    // 200,50" is accepted at the end of this test.
    for (const char* tekst : {"1.200,50", "12zł50", "abc", "1e308", "10 000 000 000 000"}) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + tekst);
      WpiszKwoty();
      // Every box gets a good value again before one is spoiled. WpiszKwoty leaves other expenses
      // alone, so that box is reset separately; otherwise its last bad text would still be there
      // in the advance cases and the refusal could name the wrong box.
      frmDelegacje->txtInneW.SetText("0,00");
      p.pole->SetText(tekst);
      dialogi_.Answer(answer::kOk);
      frmDelegacje->cmdZapiszDelegacje.Click();
      EXPECT_EQ(dialogi_.Shown().back().prompt, "Błędna liczba w polu " + std::string(p.etykieta));
      EXPECT_EQ(Plik("NumD07.dat"), licznik);
      EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(1, *OkresZDaty("15-03-2007"))));
      EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
    }
  }
  WpiszKwoty();
  // Accommodation is tried apart from the loop because it is a combo box, which the table's
  // TextBox pointer cannot hold.
  frmDelegacje->cmbNocleg.SetText("12zł50");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt, "Błędna liczba w polu Noclegi");
  EXPECT_EQ(dialogi_.Shown().back().title, "Błąd");
  EXPECT_EQ(Plik("NumD07.dat"), licznik);

  frmDelegacje->cmbNocleg.SetText("1 200,50");
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_EQ(CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007"))).naglowek.Noclegi,
            1200.5);
}

// Every amount box of the trip tried with the same values: only "2,5" is an
// amount from 0 held to the grosz. A refusal names the box and writes neither
// a trip nor a number; "2,5" is saved in the trip's header as typed.
TEST_F(FrmDelegacjeZapisTest, EveryAmountBoxRefusesANegativeOrAPartOfAGroszAndKeepsWhatItTakes) {
  struct Pole {
    platform::TextBox* pole;
    platform::ComboBox* lista;  // the accommodation box is a list one may type into
    const char* etykieta;
    // Points at the header field in which this box's amount is saved, so one loop can check each
    // box against its own field.
    double NaglowekDelegacji::*wNaglowku;
  };
  frmDelegacje.Show();
  const Pole pola[] = {
      {&frmDelegacje->txtRyczalt, nullptr, "Ryczałt", &NaglowekDelegacji::Ryczalt},
      {&frmDelegacje->txtDiety, nullptr, "Diety Razem", &NaglowekDelegacji::Diety},
      {nullptr, &frmDelegacje->cmbNocleg, "Noclegi", &NaglowekDelegacji::Noclegi},
      {&frmDelegacje->txtInneW, nullptr, "Inne wydatki", &NaglowekDelegacji::InneWydatki},
      {&frmDelegacje->txtZaliczka, nullptr, "Zaliczka", &NaglowekDelegacji::Zaliczka}};
  // The number the next accepted save should take. It moves on only after a trip is really stored,
  // so a refusal that used up a number would make the later file checks fail.
  long numer = 1;
  for (const Pole& p : pola) {
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + wartosc);
      // After a refusal the form still holds unsaved typing, and choosing an employee then raises
      // a question. The answer is queued only in that case, so that it does not wait for some
      // later dialog.
      if (frmDelegacje->ZmianyWpisane())
        dialogi_.Answer(answer::kNo);  // the refused trip's typing is dropped
      frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
      // Legs are added only to an empty grid, which keeps the trip at two legs whatever the
      // previous round left behind.
      if (frmDelegacje->MSFlexGrid3.Rows() == 1)
        DodajOdcinki();
      WpiszKwoty();
      if (p.pole != nullptr)
        p.pole->SetText(wartosc);
      else
        p.lista->SetText(wartosc);
      // The dialog log grows through the whole loop, so a refusal is recognised as exactly one
      // entry more than before the save.
      const std::size_t pokazane = dialogi_.Shown().size();
      const std::string licznik = Plik("NumD07.dat");
      // The test kit decides which values must be refused and with what text; an empty result
      // means the value has to be saved.
      const std::optional<std::string> odmowa =
          testkit::OdmowaWartosci({p.etykieta, testkit::RodzajPola::kKwota}, wartosc);
      if (odmowa)
        dialogi_.Answer(answer::kOk);
      frmDelegacje->cmdZapiszDelegacje.Click();
      const std::string sciezka = SciezkaDelegacji(numer, *OkresZDaty("15-03-2007"));
      if (odmowa) {
        ASSERT_EQ(dialogi_.Shown().size(), pokazane + 1) << "the value was not refused";
        EXPECT_EQ(dialogi_.Shown().back().prompt, *odmowa);
        EXPECT_EQ(Plik("NumD07.dat"), licznik);
        EXPECT_FALSE(platform::FileExists(sciezka));
      } else {
        EXPECT_EQ(CzytajDelegacje(sciezka).naglowek.*p.wNaglowku, 2.5);
        ++numer;
      }
    }
  }
}

TEST_F(FrmDelegacjeZapisTest, EditingFillsTheFormAndASaveRewritesTheSameTrip) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 1);
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "2");
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "NOWAK");
  EXPECT_EQ(frmDelegacje->lbImie.Caption(), "EWA");
  ASSERT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(1, 1), "Kalisz");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 0), "2");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 12), "1");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 13), "12,5");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(2, 14), "0,5");
  // The country, allowance and rate boxes are filled from the last leg, here the domestic one,
  // whose rate was given as 0 and is shown as 1.
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
  EXPECT_EQ(frmDelegacje->cmbStawka.Text(), "23");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "1");
  EXPECT_EQ(frmDelegacje->txtRyczalt.Text(), "10");
  EXPECT_EQ(frmDelegacje->cmbNocleg.Text(), "50");
  // The allowances total saved (91,23), not the legs' sum (94,505): the trip
  // shows what its list row counts.
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "91,23");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "151,23");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "151,23");
  EXPECT_EQ(frmDelegacje->cmbSrodekTransportu.Text(), "BUS");

  const std::string licznik = Plik("NumD07.dat");
  frmDelegacje->txtZaliczka.SetText("40,00");
  frmDelegacje->txtDiety.SetText("94,51");
  // The date is moved to April, yet the trip must stay in its March file: no April file appears
  // and the numbering is unchanged, since an edited trip keeps its number.
  frmDelegacje->txtDataDel.SetText("20-04-2007");
  frmDelegacje->cmdZapiszDelegacje.Click();
  const std::string zapisany = Plik("De000020703.det");
  // Only the header line is compared: 10 + 94.51 + 50 = 154.51 due, less the advance of 40 gives
  // 114.51. The number is written bare here, while a new trip's header has it in quotes.
  EXPECT_EQ(zapisany.substr(0, zapisany.find("\r\n")),
            "2,\"NOWAK\",\"EWA\",\"\",10,94.51,50,0,40,114.51,,\"\",\"\",\"\",\"\",\"BUS\"");
  EXPECT_FALSE(platform::FileExists(FolderDelegacji() + "\\De000020704.det"));
  EXPECT_EQ(Plik("NumD07.dat"), licznik);
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            (std::vector<std::string>{"2|NOWAK|09-03-2007|Kalisz|154,51",
                                      "4|KOWALSKI|12-03-2007|Poznań|55"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "209,51");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "3");
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 0);
}

TEST_F(FrmDelegacjeZapisTest, EditAndDeleteNeedADataRowOfTheList) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  // No row has been clicked yet, so both buttons must do nothing; no answer is queued for them.
  frmDelegacje->CmdEdytujDelegacje.Click();
  frmDelegacje->CmdUsuNDelegacje.Click();
  // Row 2 is picked while the list has two trips, then choosing the employee shrinks it to one.
  // The old pick must not lead the buttons to a row that is gone or to another trip.
  frmDelegacje->MSFlexGrid2.ClickCell(2, 1);
  frmDelegacje->MSFlexGrid1.ClickCell(1, 1);  // KOWALSKI: one row left
  frmDelegacje->CmdEdytujDelegacje.Click();
  frmDelegacje->CmdUsuNDelegacje.Click();
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 0);
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "5");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeZapisTest, DeletingAsksAndTakesTheRowAndItsAmountAway) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(2, 0);
  dialogi_.Answer(answer::kNo);
  frmDelegacje->CmdUsuNDelegacje.Click();
  EXPECT_TRUE(platform::FileExists(SciezkaDelegacji(4, *OkresZDaty("15-03-2007"))));
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 3);

  // A confirmed deletion shows two dialogs, the question and then the notice, hence two answers.
  // The log compared below also holds the question answered No earlier.
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdUsuNDelegacje.Click();
  EXPECT_EQ(Dialogi(),
            "Czy chcesz usunąć delegacje nr. 000040703.det|Usuwanie delegacji ! 000040703.det|68\n"
            "Czy chcesz usunąć delegacje nr. 000040703.det|Usuwanie delegacji ! 000040703.det|68\n"
            "Usunieto delegacje nr000040703.det|Usunieto|64\n");
  EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(4, *OkresZDaty("15-03-2007"))));
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            std::vector<std::string>{"2|NOWAK|09-03-2007|Kalisz|151,23"});
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "151,23");
  // The pick is dropped with the row, so a second click on delete cannot take the trip that moved
  // into its place.
  EXPECT_EQ(frmDelegacje->WierszDelegacji, 0);
}

TEST_F(FrmDelegacjeZapisTest, DeletingTheTripBeingEditedLeavesNothingASaveWouldWriteBack) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  ASSERT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdUsuNDelegacje.Click();
  // Deleting must also end the edit mode and empty the leg grid. If the legs stayed, the next save
  // could put the deleted trip back; as it is, the save finds no legs and stores nothing.
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 0);
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);

  const std::string licznik = Plik("NumD07.dat");
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(2, *OkresZDaty("15-03-2007"))));
  EXPECT_EQ(Plik("NumD07.dat"), licznik);
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            std::vector<std::string>{"4|KOWALSKI|12-03-2007|Poznań|55"});
}

TEST_F(FrmDelegacjeZapisTest, DeletingTheLastRowOrAFileAlreadyGone) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  // The file is removed behind the form's back. The form's paths are in Windows style, so the path
  // is converted before the standard library can use it.
  std::filesystem::remove(platform::LinuxPath(SciezkaDelegacji(2, *OkresZDaty("15-03-2007"))));
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdUsuNDelegacje.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt, "Brak zbioru !");
  // With the file missing the deletion is reported as failed, and both rows stay in the list.
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 3);

  frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdUsuNDelegacje.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);
  // With no trips left the monthly total is an empty caption, not a zero.
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "");
}

TEST_F(FrmDelegacjeZapisTest, AFailedSaveWritesNoTripAndLeavesTheForm) {
  struct Przypadek {
    const char* data;
    const char* licznik;  // "" leaves the year's file as the load made it
    const char* blad;
  };
  // In the first case the numbering ends after February, so a March trip finds no line of its own;
  // in the second the trip date is empty. Each must end in its own error number and leave the
  // legs, employee and trip number on the form.
  for (const Przypadek& p :
       {Przypadek{"15-03-2007", "1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n", "Błąd nr.62 w linii 2"},
        Przypadek{"", "", "Błąd nr.52 w linii 2"}}) {
    SCOPED_TRACE(p.data);
    frmDelegacje.Show();
    // Written after the form is shown, so that the load meets its own good file and only later
    // reads meet the short one.
    if (*p.licznik)
      folder_.WriteFile("ORVETA\\delegacje\\NumD07.dat", p.licznik);
    frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
    DodajOdcinki();
    frmDelegacje->txtDataDel.SetText(p.data);
    dialogi_.Answer(answer::kOk);
    frmDelegacje->cmdZapiszDelegacje.Click();
    EXPECT_EQ(dialogi_.Shown().back().prompt, p.blad);
    EXPECT_FALSE(platform::FileExists(FolderDelegacji() + "\\De000010703.det"));
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
    EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "KOWALSKI");
    EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "1");
    frmDelegacje.Destroy();
  }
}

TEST_F(FrmDelegacjeZapisTest, ANumberingFileWithANumberTooLargeIsReportedAndStaysAsItWas) {
  // The first two are far outside the range of a 32-bit integer on either side; 2147483648 is one
  // more than its largest value, 2147483647.
  for (const char* ostatni : {"1e300", "-1e300", "2147483648"}) {
    SCOPED_TRACE(ostatni);
    std::string licznik;
    // All twelve months are written and only March gets the oversized number, so a short file
    // cannot be the cause of the error.
    for (int miesiac = 1; miesiac <= 12; ++miesiac)
      licznik += std::to_string(miesiac) + (miesiac == 3 ? std::string(",1,") + ostatni : ",0,0") +
                 ",\"m\"\r\n";
    folder_.WriteFile("ORVETA\\delegacje\\NumD07.dat", licznik);
    dialogi_.Answer(answer::kOk);
    frmDelegacje.Show();
    EXPECT_EQ(dialogi_.Shown().back().prompt, "Błąd nr.6 w linii 6");
    EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);

    // Choosing an employee reads the numbering again, so the same error comes back and needs an
    // answer of its own.
    dialogi_.Answer(answer::kOk);
    frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
    EXPECT_EQ(dialogi_.Shown().back().prompt, "Błąd nr.6 w linii 6");
    DodajOdcinki();
    frmDelegacje->txtDataDel.SetText("15-03-2007");
    dialogi_.Answer(answer::kOk);
    frmDelegacje->cmdZapiszDelegacje.Click();
    // The error number is the same as for the load, but the line is 2 instead of 6, which tells a
    // failed save from a failed listing.
    EXPECT_EQ(dialogi_.Shown().back().prompt, "Błąd nr.6 w linii 2");
    EXPECT_EQ(Plik("NumD07.dat"), licznik);
    EXPECT_FALSE(platform::FileExists(FolderDelegacji() + "\\De000010703.det"));
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 3);
    EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "KOWALSKI");
    frmDelegacje.Unload();
  }
}

TEST_F(FrmDelegacjeZapisTest, AJanuaryTripOfTheNextYearMakesThatYearsNumbering) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(4, 1);
  DodajOdcinki();
  frmDelegacje->txtDataDel.SetText("10-01-2008");
  frmDelegacje->cmdZapiszDelegacje.Click();
  // The trip's date, not the year already open, selects the numbering file. January is its first
  // line, so the first 11 characters are enough.
  EXPECT_EQ(Plik("NumD08.dat").substr(0, 11), "1,1,1,\"m\"\r\n");
  EXPECT_EQ(Plik("De000010801.det").substr(0, 12), "\"1\",\"NOWAK\",");
  // The January trip does not join the list on the screen, though the next number shown already
  // follows the 2008 numbering.
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "2");
}

TEST_F(FrmDelegacjeZapisTest, ADamagedTripIsReportedWhenLoadedForEditing) {
  DwieDelegacjeMarca();
  frmDelegacje.Show();
  // The file is spoiled after the list has been loaded, so its row can still be clicked. The
  // header is whole but the leg stops after two fields: the load fails midway, with the number and
  // edit mode set and no leg added.
  folder_.WriteFile("ORVETA\\delegacje\\De000020703.det",
                    "\"2\",\"NOWAK\",\"EWA\",\"\",10,0,0,0,0,0,,\"\",\"\",\"\",\"\",\"BUS\"\r\n"
                    "1,\"Kalisz\"\r\n");
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  dialogi_.Answer(answer::kOk);
  frmDelegacje->CmdEdytujDelegacje.Click();
  EXPECT_EQ(Dialogi(), "Błąd nr.62 w linii 4|Błąd|16\n");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "2");
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 1);

  std::filesystem::remove(platform::LinuxPath(FolderDelegacji() + "\\De000020703.det"));
  frmDelegacje->CmdEdytujDelegacje.Click();
  // The count is still 1: a trip whose file is gone raises no further dialog, and the form is left
  // without an employee.
  EXPECT_EQ(dialogi_.Shown().size(), 1u);
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "");
}

}  // namespace
