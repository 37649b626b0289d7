// The transfer list window: the bank recognition, the set and addition boxes,
// the build shown in the grid, amounts changed, rows deleted, surnames found,
// the sort and the save into the file the grid came from.
#include "bank/frm_do_banku.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bank/przelewy_fixture.h"
#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "records/rekord_listy_dodatkowej.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Its characters 3 to 6 are "1020", the number Zbuduj types, so no transfer to it is left out as
// another bank's.
constexpr char kKontoOkna[] = "12102012340000000000001234";

// Starts each test with five payroll cards stored and no transfer list built. The tests work the
// window through its controls, and queue the answers to its dialogs in `dialogi` before the click
// that asks for them.
class OknoDoBanku : public PrzelewyTest {
 protected:
  OknoDoBanku() {
    KontoBankowePlatnika = "11102000000000000000000001";  // the home-banking file's payer
    // The amounts add up to 1500 and all differ, so a wrong row shows in the total. The surnames
    // are out of order and one is in mixed case, which the search and sort tests depend on.
    ZapiszKartyListy(
        "ADM",
        {KartaPrzelewu("WÓJCIK", 100, 0, kKontoOkna), KartaPrzelewu("KOWALSKI", 200, 0, kKontoOkna),
         KartaPrzelewu("NOWAK", 300, 0, kKontoOkna), KartaPrzelewu("Kowalczyk", 400, 0, kKontoOkna),
         KartaPrzelewu("ADAMKOWSKA", 500, 0, kKontoOkna)});
  }

  // The number is typed first because the build reads it from the box. No answer is queued, so
  // this suits builds that ask and report nothing; a test expecting a message queues its answer
  // beforehand.
  void Zbuduj() {
    frmDoBanku->txtNrUnikatowy.SetText("1020");
    frmDoBanku->CmdUtworzRor.Click();
  }

  // Starts at row 1, below the headings, and trims the blanks with which the record's texts are
  // padded to their width.
  std::vector<std::string> Kolumna(int c) const {
    std::vector<std::string> komorki;
    const platform::MSFlexGrid& s = frmDoBanku->MSFlexGrid1;
    for (int r = 1; r < s.Rows(); ++r)
      komorki.push_back(platform::RTrim(s.TextMatrix(r, c)));
    return komorki;
  }

  // The program's paths use backslashes and are translated for the disk. A file that cannot be
  // opened reads as "", so a test comparing two readings should first make sure that the earlier
  // one is not empty.
  static std::string BajtyPliku(const std::string& sciezka) {
    std::ifstream plik(platform::LinuxPath(sciezka), std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
  }

  // Clicks an amount and answers its question with `kwota`.
  void ZmienKwote(int wiersz, const std::string& kwota) {
    // The answer has to be waiting before the click, as the click asks at once. An amount that
    // will be refused needs a further answer for the message that follows.
    dialogi.Type(kwota);
    frmDoBanku->MSFlexGrid1.ClickCell(wiersz, 4);
  }
};

TEST_F(OknoDoBanku, BankNumberNamesTheBankInTheLabelAndCaption) {
  struct Przypadek {
    const char* numer;
    const char* bank;
  };
  // The order matters: "9999" and the empty number match no bank and must keep the name set by
  // "1020" just before them. "10601" shows that characters after the fourth are ignored.
  for (const Przypadek& p :
       {Przypadek{"8602", "wybrano BS Kelmnice                 "},
        Przypadek{"10601", "wybrano BPH Bank Przemysłowo Handlowy"},
        Przypadek{"1070", "wybrano BDK                          "},
        Przypadek{"1600", "wybrano BPA Bank Polsko Amerykanski  "}, Przypadek{"1020", kPKO},
        Przypadek{"9999", kPKO}, Przypadek{"", kPKO}}) {
    frmDoBanku->txtNrUnikatowy.SetText(p.numer);
    EXPECT_EQ(frmDoBanku->Label5.Caption(), p.bank) << p.numer;
    EXPECT_EQ(frmDoBanku->Caption(), std::string(" Do Banku ") + p.bank) << p.numer;
  }
}

TEST_F(OknoDoBanku, SetBoxShowsCapitalsAndTheAdditionBoxStaysOnceShown) {
  frmDoBanku->txtZestawZ.Type("ab");
  EXPECT_EQ(frmDoBanku->txtZestawZ.Text(), "AB");
  EXPECT_FALSE(frmDoBanku->txtNrDodatku.Visible());
  // Item 1 is the overtime list and leaves the addition box hidden; item 2, the additional
  // payments, shows it; going back to item 0 below does not hide it again.
  frmDoBanku->CmbWybierzListe.ClickItem(1);
  EXPECT_FALSE(frmDoBanku->txtNrDodatku.Visible());
  frmDoBanku->CmbWybierzListe.ClickItem(2);
  EXPECT_TRUE(frmDoBanku->txtNrDodatku.Visible());
  EXPECT_TRUE(frmDoBanku->LbNrDodatku.Visible());
  frmDoBanku->CmbWybierzListe.ClickItem(0);
  EXPECT_EQ(frmDoBanku->CmbWybierzListe.Text(), "Lista płac ");
  EXPECT_TRUE(frmDoBanku->txtNrDodatku.Visible());
}

// A transfer of additional payments transfers one kind of payment, so the
// addition number is needed: left empty, or not a whole number from 1 to 7, it
// is refused naming its box, and the day's transfer file of the set, which holds
// the lists' transfers, stays byte for byte as it was; the hours, which build
// their whole total without one, refuse a number that names no kind alike.
TEST_F(OknoDoBanku, AnAdditionNumberMissingOrNotFrom1To7IsRefusedAndTheFileKept) {
  // One payment of the third kind, with the total equal to it. The same line goes into both
  // additional lists, so there is something to build and a refusal can only come from the number.
  RekordListyDodatkowej linia;
  linia.Nazwisko = "NOWAK";
  linia.Imie = "ANNA";
  linia.StawkaPodatku = 0.18;
  linia.KwotaROR = 1;
  linia.NumerKontaROR = kKontoOkna;
  linia.Kwota3 = 13633.78;
  linia.RazemKwota = 13633.78;
  for (const RodzajListyDodatkowej lista :
       {RodzajListyDodatkowej::kDodatki, RodzajListyDodatkowej::kGodziny})
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(lista, "ADM", "0905"), {linia});
  // Builds the payroll transfers first, to have a file and a grid of 1500,00 which the refused
  // builds must leave alone.
  Zbuduj();
  const std::string plik = BajtyPliku(SciezkaPrzelewow());
  // Without this a missing file would read as "" both before and after, and the comparisons below
  // would pass on nothing.
  ASSERT_NE(plik, "");
  // Blanks alone count as nothing typed and get this message; any other text that is not a whole
  // number from 1 to 7 gets the next one.
  const std::string brak =
      "Nie wpisano numeru w polu Wpisz nr dodatku od 1-7 (wpisz liczbę całkowitą od 1 do 7)";
  const std::string bledny =
      "Błędna liczba w polu Wpisz nr dodatku od 1-7 (wpisz liczbę całkowitą od 1 do 7)";
  // The overtime list (item 1) has no empty case here, because it may be built without a number;
  // only its wrong numbers are refused.
  const struct {
    int rodzaj;  // the item of the list-type box
    const char* numer;
    std::string komunikat;
  } przypadki[] = {
      {2, "", brak},       {2, "   ", brak},  {2, "0", bledny},
      {2, "8", bledny},    {2, "-3", bledny}, {2, "2,5", bledny},
      {2, "trzy", bledny}, {1, "8", bledny},  {1, "x", bledny},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(frmDoBanku->CmbWybierzListe.List(p.rodzaj)) + " / " + p.numer);
    // The additional payments are chosen first so that the box is shown when the number goes in.
    // It stays shown when the case then moves to the overtime list, as it would for a user.
    frmDoBanku->CmbWybierzListe.ClickItem(2);
    frmDoBanku->txtNrDodatku.SetText(p.numer);
    frmDoBanku->CmbWybierzListe.ClickItem(p.rodzaj);
    dialogi.Answer(answer::kOk);
    frmDoBanku->CmdUtworzRor.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(dialogi.Shown().back().title, "Błąd");
    EXPECT_EQ(dialogi.Shown().back().style, mb::kExclamation);
    EXPECT_EQ(BajtyPliku(SciezkaPrzelewow()), plik);
    // The grid is loaded again only after a build that succeeded, so the total is still that of
    // the payroll list.
    EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "1500,00");
  }
}

TEST_F(OknoDoBanku, BuildShowsTheTransfersTheirNumbersAndTheTotal) {
  // Set before the build, which copies it into the set box.
  SymbolZestawu = "A";
  Zbuduj();
  EXPECT_EQ(frmDoBanku->txtZestawZ.Text(), "A");
  const platform::MSFlexGrid& s = frmDoBanku->MSFlexGrid1;
  // Eight columns are shown with headings; loading widens the grid to ten so that the record's
  // last two fields travel with their row and a save can write them back.
  EXPECT_EQ(s.Cols(), 10);
  EXPECT_EQ(s.FixedRows(), 0);
  EXPECT_EQ(s.TextMatrix(0, 1), "Nazwisko pracownika ");
  // Form_Load formats the heading from column 0 to the amount's column 4, so cell 4 is bold and
  // red (255) and cell 5 is not.
  EXPECT_TRUE(s.Cell(0, 4).fontBold);
  EXPECT_EQ(s.Cell(0, 4).foreColor, 255);
  EXPECT_FALSE(s.Cell(0, 5).fontBold);
  EXPECT_EQ(Kolumna(0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Kolumna(1),
            (std::vector<std::string>{"WÓJCIK", "KOWALSKI", "NOWAK", "Kowalczyk", "ADAMKOWSKA"}));
  EXPECT_EQ(Kolumna(4),
            (std::vector<std::string>{"100,00", "200,00", "300,00", "400,00", "500,00"}));
  // The two blanks before "za" come from the trailing blank of the list type "Lista płac ".
  EXPECT_EQ(Kolumna(7).front(), "Wpłata na ROR z Lista płac  za 10-05-2009");
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "1500,00");
}

TEST_F(OknoDoBanku, ChangedAmountReplacesTheCellAndMovesTheTotal) {
  struct Przypadek {
    const char* odpowiedz;
    const char* komorka;
    const char* razem;
  };
  // Row 3 holds 300,00 of the 1500,00: 1500 - 300 + 150 = 1350 and 1500 - 300 + 12,50 = 1212,50.
  // An empty answer changes nothing.
  for (const Przypadek& p :
       {Przypadek{"150", "150,00", "1350,00"}, Przypadek{"12,5", "12,50", "1212,50"},
        Przypadek{"", "300,00", "1500,00"}}) {
    // The question comes only when the pass before changed the amount, so the answer is queued
    // only then; queued without a question it would be left for a later dialog.
    if (frmDoBanku.IsLoaded() && frmDoBanku->ZmianyWpisane())
      dialogi.Answer(answer::kNo);  // the list built again drops the changed amount
    Zbuduj();
    ZmienKwote(3, p.odpowiedz);
    EXPECT_EQ(frmDoBanku->MSFlexGrid1.TextMatrix(3, 4), p.komorka) << p.odpowiedz;
    EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), p.razem) << p.odpowiedz;
    EXPECT_EQ(dialogi.Shown().back().prompt, "Wpisz zmienioną kwotę");
    EXPECT_EQ(dialogi.Shown().back().title, "Zmiana kwoty ROR !");
  }
  frmDoBanku->MSFlexGrid1.ClickCell(2, 1);  // another column asks nothing
}

TEST_F(OknoDoBanku, NegativeTransferIsLeftOutOfTheBuildAndCannotBeTypedIn) {
  ZapiszKartyListy("ADM", {KartaPrzelewu("WÓJCIK", 100, 0, kKontoOkna),
                           KartaPrzelewu("KOWALSKI", -100, -20, kKontoOkna),
                           KartaPrzelewu("NOWAK", 300, 0, kKontoOkna)});
  // A build that leaves a transfer out reports it, and this answers the report. The queued answer
  // must precede Zbuduj.
  dialogi.Answer(answer::kOk);
  Zbuduj();
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których kwota nie jest większa od zera:\n"
            "KOWALSKI JAN: -20,00 zł");
  // With KOWALSKI left out NOWAK moves up to row 2, which is the row clicked below, and the total
  // is 100 + 300 = 400.
  EXPECT_EQ(Kolumna(1), (std::vector<std::string>{"WÓJCIK", "NOWAK"}));
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "400,00");
  // Two answers for one click: the amount for the input box, then Ok for the message refusing it.
  dialogi.Type("-300").Answer(answer::kOk);
  frmDoBanku->MSFlexGrid1.ClickCell(2, 4);
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Kwota przelewu nie może być ujemna. Przelew, którego nie wypłacasz, usuń z "
            "zestawienia.");
  EXPECT_EQ(frmDoBanku->MSFlexGrid1.TextMatrix(2, 4), "300,00");
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "400,00");
}

// A 0 keeps the row, which the save writes; the bank files then leave the
// payment out and list it.
TEST_F(OknoDoBanku, ATypedZeroKeepsTheRowAndIsSaved) {
  ZapiszKartyListy("ADM", {KartaPrzelewu("WÓJCIK", 100, 0, kKontoOkna),
                           KartaPrzelewu("NOWAK", 300, 0, kKontoOkna)});
  Zbuduj();
  dialogi.Type("0");
  frmDoBanku->MSFlexGrid1.ClickCell(2, 4);
  EXPECT_EQ(frmDoBanku->MSFlexGrid1.TextMatrix(2, 4), "0,00");
  // NOWAK's 300,00 has left the total of 400,00, although the row is still there.
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "100,00");
  dialogi.Answer(answer::kYes);
  frmDoBanku->cmdZapiszPosortowany.Click();
  const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
  ASSERT_EQ(przelewy.size(), 2u);
  EXPECT_EQ(przelewy[1].Kwota, 0);
}

// A typed amount is rounded to grosze as it is taken, as the program rounds
// money (a half to the even grosz): the grid, its total, the saved list, both
// bank files and the printout all show 10,00, and the sums are the sums of the
// lines. An amount that rounds to 0,00 keeps its row and is left out of the
// files and listed.
TEST_F(OknoDoBanku, ATypedAmountIsRoundedOnceAndEveryFilePrintoutAndTotalTakesIt) {
  testkit::PrinterCapture drukarka;
  // The folder in which the test finds the diskette's file; it has to exist before the diskette
  // step.
  std::filesystem::create_directories(folder.Home() / "A");
  ZapiszKartyListy(
      "ADM",
      {KartaPrzelewu("ADAMSKI", 100, 0, kKontoOkna), KartaPrzelewu("BORECKI", 100, 0, kKontoOkna),
       KartaPrzelewu("CEGIELSKI", 100, 0, kKontoOkna), KartaPrzelewu("DUDEK", 100, 0, kKontoOkna)});
  Zbuduj();
  // 10,005 is 1000,5 grosze and goes to the even 1000, so 10,00. Three rows make the point: left
  // unrounded they would add up to 30,015, which shows as 30,02 above lines of 10,00 each.
  for (int wiersz = 1; wiersz <= 3; ++wiersz)
    ZmienKwote(wiersz, "10,005");
  // 0,4 of a grosz rounds to 0,00. It is neither negative nor wrongly written, so it is taken and
  // the row remains.
  ZmienKwote(4, "0,004");
  EXPECT_EQ(Kolumna(4), (std::vector<std::string>{"10,00", "10,00", "10,00", "0,00"}));
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "30,00");
  // The changes are saved before the steps that follow, which work from the transfer list of the
  // list date.
  dialogi.Answer(answer::kYes);
  frmDoBanku->cmdZapiszPosortowany.Click();
  std::vector<double> zapisane;
  for (const RekordPrzelewu& p : CzytajPrzelewy(SciezkaPrzelewow()))
    zapisane.push_back(p.Kwota);
  EXPECT_EQ(zapisane, (std::vector<double>{10, 10, 10, 0}));
  const std::string pominiety =
      "\n\nPominięto przelewy, których kwota nie jest większa od zera:\nDUDEK JAN: 0,00 zł";

  // The step asks a question first and reports at the end, so it needs a Yes and then an Ok.
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmDoBanku->cmdDohomenet.Click();
  const std::string homeNet = PlikPlatnika("HOMENET\\ROR102020090510.txt");
  std::vector<std::string> grosze;  // field 3, after "111,<yyyymmdd>,"
  // Moves from line to line by the line ends. The last line must end with one too, or the search
  // would find nothing and the loop would not stop there.
  for (std::size_t poczatek = 0; poczatek < homeNet.size();
       poczatek = homeNet.find("\r\n", poczatek) + 2) {
    // "111," is 4 characters, the date 8 and its comma 1, so the amount starts 13 characters into
    // the line and runs to the next comma. It is in grosze: 10,00 stands as 1000.
    const std::string pola = homeNet.substr(poczatek + 13);
    grosze.push_back(pola.substr(0, pola.find(',')));
  }
  // Three amounts for four rows: DUDEK's 0,00 is not in the file but is named in the closing
  // message.
  EXPECT_EQ(grosze, (std::vector<std::string>{"1000", "1000", "1000"}));
  EXPECT_TRUE(dialogi.Prompts().back().ends_with(pominiety)) << dialogi.Prompts().back();

  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmDoBanku->CmdNaDyskietke.Click();
  std::ifstream dyskietka(folder.Home() / "A" / "RORO905.txt", std::ios::binary);
  // The 26 characters of the account and 15 of the amount make 41, as do "Razem", 26 blanks and 10
  // characters of the total, so the amounts line up on the right.
  const std::string linia = std::string(kKontoOkna) + "          10,00\r\n";
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dyskietka), {}),
            linia + linia + linia + "Razem" + std::string(26, ' ') + "     30,00\r\n");
  EXPECT_TRUE(dialogi.Prompts().back().ends_with(pominiety)) << dialogi.Prompts().back();

  // No answer is queued, as the printout asks nothing while the list's sources are unchanged.
  frmDoBanku->cmdDrukujROR.Click();
  std::vector<std::string> kwotyWydruku;
  for (const std::string& l : drukarka.Texts()) {
    // Picks the lines of the transfers and of the total by how they begin, then takes the ten
    // characters of the amount column, counted from 1.
    if (l.starts_with("  |   ") || l.starts_with("  |    | Razem"))
      kwotyWydruku.push_back(platform::Mid(l, 46, 10));
  }
  // Unlike the two bank files, the printout keeps the row of 0,00; the total is the same 30,00 in
  // either case.
  EXPECT_EQ(kwotyWydruku, (std::vector<std::string>{"     10,00", "     10,00", "     10,00",
                                                    "      0,00", "     30,00"}));
}

// The staff of a firm use two banks: the list built for 1090 is not replaced
// by the one for 1050 without a question, and a no keeps the file and the grid;
// the same bank's list is built again without a question.
TEST_F(OknoDoBanku, AnotherBanksListIsKeptUnlessTheUserAgreesToReplaceIt) {
  DataListy = "31-12-2026";
  testkit::ZapiszStawkiRoku(stawki_, "2026");
  SymbolZestawu = "A";
  // The four digits from the third character are 1090 in one account and 1050 in the other, so the
  // list of either bank leaves out exactly one of the two workers.
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "2612"),
                       {KartaPrzelewu("NOWAK", 1000, 0, "12109000000000000000000001"),
                        KartaPrzelewu("WÓJCIK", 2000, 0, "12105000000000000000000002")});
  frmDoBanku->txtNrUnikatowy.SetText("1090");
  // One Ok for the left-out message of each build. The second build is for the same bank, so no
  // question comes between them, which the exact list of prompts below confirms.
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmDoBanku->CmdUtworzRor.Click();
  frmDoBanku->CmdUtworzRor.Click();
  const std::string lista1090 = BajtyPliku(SciezkaPrzelewow());
  EXPECT_EQ(SciezkaPrzelewow(), folder.Text() + "\\ORVETA\\ROR\\ROR20261231A.dat");
  const std::string bezWojcika =
      "Zbiór ROR sporządzony 2612\n\n"
      "Pominięto przelewy, których konto nie należy do tego banku:\n"
      "WÓJCIK JAN: 2000,00 zł, konto 12105000000000000000000002";
  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{bezWojcika, bezWojcika}));

  frmDoBanku->txtNrUnikatowy.SetText("1050");
  dialogi.Answer(answer::kNo);
  frmDoBanku->CmdUtworzRor.Click();
  // The two messages before and one question now: after the No there is no message of a build.
  ASSERT_EQ(dialogi.Shown().size(), 3u);
  EXPECT_EQ(dialogi.Shown()[2].prompt,
            "Zbiór ROR za okres 2612 zestawu A zawiera już przelewy do innego banku (1090).\n"
            "Czy zastąpić go przelewami do banku 1050?");
  // Neither 1090 nor 1050 is among the banks the window recognizes, so the title is compared with
  // whatever the label shows and not with a bank's name.
  EXPECT_EQ(dialogi.Shown()[2].title, "Zestawienie ROR Do Banku " + frmDoBanku->Label5.Caption());
  // The second button, No, is the default, so Enter pressed without reading keeps the other bank's
  // list.
  EXPECT_EQ(dialogi.Shown()[2].style, mb::kYesNo + mb::kQuestion + mb::kDefaultButton2);
  EXPECT_EQ(BajtyPliku(SciezkaPrzelewow()), lista1090);
  EXPECT_EQ(Kolumna(1), std::vector<std::string>{"NOWAK"});
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "1000,00");

  // Yes to the replacement, then Ok to the message about NOWAK, left out this time. With the three
  // dialogs before they make five, the last at index 4.
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmDoBanku->CmdUtworzRor.Click();
  EXPECT_EQ(Kolumna(1), std::vector<std::string>{"WÓJCIK"});
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "2000,00");
  ASSERT_EQ(dialogi.Shown().size(), 5u);
  EXPECT_EQ(dialogi.Shown()[4].prompt,
            "Zbiór ROR sporządzony 2612\n\n"
            "Pominięto przelewy, których konto nie należy do tego banku:\n"
            "NOWAK JAN: 1000,00 zł, konto 12109000000000000000000001");
}

// The grid saved before the change is what a save after a refused change writes.
TEST_F(OknoDoBanku, AmountNotTypedWholeOrTooLargeIsRefusedAndTheSaveKeepsTheFile) {
  struct Przypadek {
    const char* odpowiedz;
    bool przyjeta;
    const char* razem;
  };
  // Refused are a dot used together with a comma, letters, an exponent and an amount too large to
  // hold to the grosz. Blanks between the digits are allowed: 1500 - 300 + 1200,50 = 2400,50.
  for (const Przypadek& p :
       {Przypadek{"1.200,50", false, "1500,00"}, Przypadek{"12zł50", false, "1500,00"},
        Przypadek{"abc", false, "1500,00"}, Przypadek{"1e308", false, "1500,00"},
        Przypadek{"10 000 000 000 000", false, "1500,00"},
        Przypadek{"1 200,50", true, "2400,50"}}) {
    SCOPED_TRACE(p.odpowiedz);
    Zbuduj();
    // The list is saved once before the attempt, so that two files written from the grid are
    // compared, and not one from the build with one from the grid.
    dialogi.Answer(answer::kYes);
    frmDoBanku->cmdZapiszPosortowany.Click();
    const std::string przed = BajtyPliku(SciezkaPrzelewow());
    dialogi.Type(p.odpowiedz);
    // A refusal shows a message that needs its own Ok; an accepted amount shows none.
    if (!p.przyjeta)
      dialogi.Answer(answer::kOk);
    frmDoBanku->MSFlexGrid1.ClickCell(3, 4);
    EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), p.razem);
    dialogi.Answer(answer::kYes);
    frmDoBanku->cmdZapiszPosortowany.Click();
    if (p.przyjeta) {
      // Row 3 of the grid is the third record, at index 2.
      EXPECT_EQ(CzytajPrzelewy(SciezkaPrzelewow())[2].Kwota, 1200.5);
      continue;
    }
    // The last dialog is the question of the save, so the refusal is the one before it.
    EXPECT_EQ(dialogi.Shown()[dialogi.Shown().size() - 2].prompt, "Błędna liczba w polu Kwota");
    EXPECT_EQ(frmDoBanku->MSFlexGrid1.TextMatrix(3, 4), "300,00");
    EXPECT_EQ(BajtyPliku(SciezkaPrzelewow()), przed);
  }
}

TEST_F(OknoDoBanku, DeleteRemovesTheClickedRowAndItsAmountFromTheTotal) {
  dialogi.Answer(answer::kOk);
  // The clicked row is still 0, and row 0 is the heading, so there is nothing to delete.
  frmDoBanku->CmdUsunRekord.Click();  // nothing clicked yet
  EXPECT_EQ(dialogi.Prompts().back(), "Nie ma co usuwać");
  Zbuduj();
  // One click and two deletions: the chosen row stays 2, so KOWALSKI goes first and then NOWAK,
  // who has moved up into his place. What remains is 100 + 400 + 500 = 1000.
  frmDoBanku->MSFlexGrid1.ClickCell(2, 1);
  frmDoBanku->CmdUsunRekord.Click();
  frmDoBanku->CmdUsunRekord.Click();
  EXPECT_EQ(Kolumna(1), (std::vector<std::string>{"WÓJCIK", "Kowalczyk", "ADAMKOWSKA"}));
  EXPECT_EQ(Kolumna(0), (std::vector<std::string>{"1", "4", "5"}));
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "1000,00");
  // A click on the heading sets the chosen row back to 0, which the deletion refuses. The four
  // rows left are the heading and three transfers.
  frmDoBanku->MSFlexGrid1.ClickCell(0, 1);
  dialogi.Answer(answer::kOk);
  frmDoBanku->CmdUsunRekord.Click();  // the heading row stays
  EXPECT_EQ(dialogi.Prompts().back(), "Nie ma co usuwać");
  EXPECT_EQ(frmDoBanku->MSFlexGrid1.Rows(), 4);
}

TEST_F(OknoDoBanku, SearchMarksTheSurnamesHoldingTheCapitalizedText) {
  Zbuduj();
  frmDoBanku->MSFlexGrid1.ClickCell(1, 1);
  frmDoBanku->Text1.Type("kow");
  frmDoBanku->cmdFindTxt.Click();
  EXPECT_EQ(frmDoBanku->Text1.Text(), "KOW");
  std::vector<bool> pogrubione;
  for (int r = 1; r <= 5; ++r)
    pogrubione.push_back(frmDoBanku->MSFlexGrid1.Cell(r, 1).fontBold);
  // "KOW" is in KOWALSKI and within ADAMKOWSKA. Kowalczyk in row 4 is not marked, because only the
  // searched text is turned into capitals and the comparison tells small letters from capitals.
  EXPECT_EQ(pogrubione, (std::vector<bool>{false, true, false, false, true}));
  // The grid scrolls to the first match, row 2; the later match in row 5 does not move it.
  EXPECT_EQ(frmDoBanku->MSFlexGrid1.TopRow(), 2);
  EXPECT_FALSE(frmDoBanku->ProgressBar1.Visible());
  frmDoBanku->Text1.SetText("NOWAK");
  frmDoBanku->cmdFindTxt.Click();
  // Each search first takes the bold off all surnames, so the mark left by "KOW" is gone.
  EXPECT_FALSE(frmDoBanku->MSFlexGrid1.Cell(2, 1).fontBold);
  EXPECT_TRUE(frmDoBanku->MSFlexGrid1.Cell(3, 1).fontBold);
}

TEST_F(OknoDoBanku, SortDeleteChangeAndSaveWriteTheGridsOrderNumberedAnew) {
  Zbuduj();
  frmDoBanku->cmdSort.Click();
  // The sort takes no notice of case: Kowalczyk comes before KOWALSKI by the letter c before s,
  // where a comparison by character code would put it after.
  EXPECT_EQ(Kolumna(1),
            (std::vector<std::string>{"ADAMKOWSKA", "Kowalczyk", "KOWALSKI", "NOWAK", "WÓJCIK"}));
  // Row numbers are those after the sort: row 2 is Kowalczyk, and once it is deleted row 3 is
  // NOWAK, whose amount is changed next.
  frmDoBanku->MSFlexGrid1.ClickCell(2, 1);
  frmDoBanku->CmdUsunRekord.Click();
  ZmienKwote(3, "12,50");
  dialogi.Answer(answer::kYes);
  frmDoBanku->cmdZapiszPosortowany.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, " Czy chcesz zmieniony zbior zapisać");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kYesNo + mb::kCritical);
  const std::vector<RekordPrzelewu> zapisane = CzytajPrzelewy(SciezkaPrzelewow());
  std::vector<std::string> linie;
  // Str puts a blank before a positive number and writes a decimal point, hence the two blanks and
  // the "12.5" in the expected lines.
  for (const RekordPrzelewu& p : zapisane)
    linie.push_back(std::to_string(p.Lp) + " " + platform::RTrim(p.Nazwisko) + " " +
                    platform::Str(p.Kwota));
  EXPECT_EQ(linie, (std::vector<std::string>{"1 ADAMKOWSKA  500", "2 KOWALSKI  200",
                                             "3 NOWAK  12.5", "4 WÓJCIK  100"}));
  // These fields were not touched in the window, yet the save writes every record from the grid
  // alone, so they must come through its cells unharmed.
  EXPECT_EQ(zapisane[0].Pole9, platform::Variant(""));
  EXPECT_EQ(zapisane[0].Adres, AdresPrzelewu("00-950", "Warszawa", "Marszałkowska", "12", "5"));
  // No answer is queued: the save cleared the mark of unsaved changes, so browsing loads at once.
  // The total is 500 + 200 + 12,50 + 100 = 812,50.
  frmDoBanku->cmdPrzegladaj.Click();
  EXPECT_EQ(Kolumna(1), (std::vector<std::string>{"ADAMKOWSKA", "KOWALSKI", "NOWAK", "WÓJCIK"}));
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "812,50");
}

TEST_F(OknoDoBanku, SaveGoesIntoTheFileTheGridCameFrom) {
  Zbuduj();
  // The path is kept now, because after the date moves the same call gives June's file.
  const std::string majowy = SciezkaPrzelewow();
  DataListy = "10-06-2009";
  // June's file has to exist with content of its own, so that a save into the wrong file would
  // show as a changed surname there.
  ZapiszPrzelewy({PrzelewKarty(1, "CZERWIEC", 1, kKontoOkna)});
  ZmienKwote(1, "7");
  dialogi.Answer(answer::kYes);
  frmDoBanku->cmdZapiszPosortowany.Click();
  EXPECT_EQ(CzytajPrzelewy(majowy)[0].Kwota, 7);
  EXPECT_EQ(CzytajPrzelewy(SciezkaPrzelewow()).front().Nazwisko,
            platform::PadRight("CZERWIEC", 20));
}

TEST_F(OknoDoBanku, ThePrintoutIsHeadedByTheKindOfListChosenInTheWindow) {
  testkit::PrinterCapture drukarka;
  // A different title is put into the shared variable on purpose, to show that the heading follows
  // the window's list type and not this text.
  TytulWydruku = " Świadczenia urlopowe";
  Zbuduj();
  frmDoBanku->CmbWybierzListe.ClickItem(1);
  frmDoBanku->cmdDrukujROR.Click();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(platform::Trim(drukarka.Texts().at(0)),
            "Wykaz potrąceń na ROR z " + frmDoBanku->CmbWybierzListe.Text());
  // Makes sure that the click changed the type; otherwise the heading would match the default as
  // well.
  EXPECT_NE(frmDoBanku->CmbWybierzListe.Text(), "Lista płac ");
}

TEST_F(OknoDoBanku, BrowsingAMissingListShowsTheHeadingsAloneAndSavesNothing) {
  // Set before the window is first used, so that it opens at a month for which no list was built.
  DataListy = "10-06-2009";
  OkresListy = "0906";
  frmDoBanku->txtNrUnikatowy.SetText("1020");
  dialogi.Answer(answer::kOk);
  frmDoBanku->cmdPrzegladaj.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Wykonaj zbiór ROR za okres 0906");
  EXPECT_EQ(dialogi.Shown().back().title, std::string("Zestawienie ROR Do Banku ") + kPKO);
  EXPECT_EQ(frmDoBanku->MSFlexGrid1.Rows(), 1);
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "0,00");
  frmDoBanku->cmdZapiszPosortowany.Click();  // nothing loaded: no question, no file
  EXPECT_FALSE(std::filesystem::exists(platform::LinuxPath(SciezkaPrzelewow())));
}

// Each of the window's steps, with the answers to the questions it asks.
struct KrokOkna {
  const char* krok;
  std::vector<int> odpowiedzi;
  platform::CommandButton FrmDoBanku::*przycisk;
};

// The build stands first because the steps after it need its file and its grid. A new step of the
// window added here is taken up by the tests that loop over the list.
const std::vector<KrokOkna>& KrokiOkna() {
  static const std::vector<KrokOkna> kroki = {
      {"utworzenie", {}, &FrmDoBanku::CmdUtworzRor},
      {"przeglądanie", {}, &FrmDoBanku::cmdPrzegladaj},
      {"wydruk", {}, &FrmDoBanku::cmdDrukujROR},
      {"Home Net", {answer::kYes, answer::kOk}, &FrmDoBanku::cmdDohomenet},
      {"dyskietka", {answer::kYes, answer::kOk}, &FrmDoBanku::CmdNaDyskietke}};
  return kroki;
}

// The window opened in May builds, shows, prints and hands on May's transfer
// list after the main window's list date has moved to June and another list
// has been chosen: June's cards are not read and no file of June is written.
TEST_F(OknoDoBanku, EveryStepWorksOnTheListDateTheWindowWasOpenedAt) {
  testkit::PrinterCapture drukarka;
  std::filesystem::create_directories(folder.Home() / "A");
  // June gets a card of its own, so a step that followed the main window's date would find data
  // and show CZERWIEC instead of failing quietly.
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0906"),
                       {KartaPrzelewu("CZERWIEC", 900, 0, kKontoOkna)});
  // This first use opens the window, which takes May's date as its own; it must come before the
  // date is moved on the next line.
  frmDoBanku->txtNrUnikatowy.SetText("1020");
  testkit::ZmienDateListy("10-06-2009");
  testkit::WybierzListe("NAU");
  // Taken after the cards and folders are laid out, so that only what the steps write counts as a
  // change.
  const auto przed = testkit::FolderTree(folder.Home());
  for (const KrokOkna& k : KrokiOkna()) {
    for (int odpowiedz : k.odpowiedzi)
      dialogi.Answer(odpowiedz);
    (*frmDoBanku.*k.przycisk).Click();
  }
  // The whole list is compared, so one additional file, of June or of the other list, would fail
  // the test. The folders the steps create are in it as well.
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Home())),
            (std::vector<std::string>{"A/RORO905.txt", "Trelvin/ORVETA/HOMENET",
                                      "Trelvin/ORVETA/HOMENET/ROR102020090510.txt",
                                      "Trelvin/ORVETA/ROR", "Trelvin/ORVETA/ROR/ROR20090510AB.dat",
                                      "Trelvin/ORVETA/ROR/ROR20090510AB.dat.odc"}));
  EXPECT_EQ(Kolumna(1),
            (std::vector<std::string>{"WÓJCIK", "KOWALSKI", "NOWAK", "Kowalczyk", "ADAMKOWSKA"}));
  EXPECT_EQ(Kolumna(7).front(), kTytulPlac);
  EXPECT_EQ(platform::Trim(drukarka.Texts().back()),
            "Data: 10-05-2009" + std::string(25, ' ') + "Sporzadził ..................");
  EXPECT_TRUE(dialogi.Prompts().back().starts_with("Dyskietka sporzadzona 0905"))
      << dialogi.Prompts().back();
}

// A card of the month changed after the transfer list was built (NOWAK's
// amount to the account 300 → 250): the printout, "Do Home Net" and the
// diskette each name the card file and ask, Nie the default; Nie prints and
// writes nothing. Built again, nothing asks.
TEST_F(OknoDoBanku, AStepAfterACardChangedSinceTheBuildAsksAndNieDoesNothing) {
  testkit::PrinterCapture drukarka;
  std::filesystem::create_directories(folder.Home() / "A");
  Zbuduj();
  // Written after the build, as only a source changed later makes the list out of date. The other
  // four cards keep their amounts.
  ZapiszKartyListy(
      "ADM",
      {KartaPrzelewu("WÓJCIK", 100, 0, kKontoOkna), KartaPrzelewu("KOWALSKI", 200, 0, kKontoOkna),
       KartaPrzelewu("NOWAK", 250, 0, kKontoOkna), KartaPrzelewu("Kowalczyk", 400, 0, kKontoOkna),
       KartaPrzelewu("ADAMKOWSKA", 500, 0, kKontoOkna)});
  const auto przed = testkit::FolderTree(folder.Home());
  for (const KrokOkna& k : KrokiOkna()) {
    // Building and browsing are passed over because they do not check whether the list is up to
    // date.
    if (k.przycisk == &FrmDoBanku::CmdUtworzRor || k.przycisk == &FrmDoBanku::cmdPrzegladaj)
      continue;
    SCOPED_TRACE(k.krok);
    const std::size_t pokazane = dialogi.Shown().size();
    dialogi.Answer(answer::kNo);
    (*frmDoBanku.*k.przycisk).Click();
    // Exactly one dialog more: the No ends the step before it gets to its own question or message.
    ASSERT_EQ(dialogi.Shown().size(), pokazane + 1);
    const std::string pytanie = dialogi.Shown().back().prompt;
    EXPECT_TRUE(pytanie.starts_with("Zbiór przelewów sporządzono przed zmianą plików")) << pytanie;
    EXPECT_NE(pytanie.find(SciezkaNaDysku(SciezkaPlikuKart("ADM", "0905"))), std::string::npos)
        << pytanie;
    // Only the bit of the default button is tested, whatever buttons and icon the question has.
    EXPECT_EQ(dialogi.Shown().back().style & mb::kDefaultButton2, mb::kDefaultButton2);
  }
  EXPECT_TRUE(drukarka.Texts().empty());
  EXPECT_TRUE(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Home())).empty());

  // The new build takes in the changed card, so the printout after it runs with no dialog at all.
  Zbuduj();
  const std::size_t pokazane = dialogi.Shown().size();
  frmDoBanku->cmdDrukujROR.Click();
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_FALSE(drukarka.Texts().empty());
}

// After another payer has been chosen, every step that reads or writes the
// payer's files says so and changes nothing.
TEST_F(OknoDoBanku, EveryStepRefusesAfterAnotherPayerIsChosen) {
  testkit::PrinterCapture drukarka;
  std::filesystem::create_directories(folder.Home() / "A");
  Zbuduj();
  // The payer changes while the window stays open for the one it was opened with, which every step
  // is to notice.
  SkrotPlatnika = "INNY";
  // The other payer's folder exists, so a file written there by mistake would appear in the
  // comparison of the folders.
  std::filesystem::create_directories(folder.Path() / "INNY");
  const auto przed = testkit::FolderTree(folder.Home());
  for (const KrokOkna& k : KrokiOkna()) {
    SCOPED_TRACE(k.krok);
    // One Ok is enough for each step, as the refusal comes before any question of the step itself.
    dialogi.Answer(answer::kOk);
    (*frmDoBanku.*k.przycisk).Click();
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "To okno otwarto dla płatnika ORVETA, a teraz wybrany jest płatnik INNY.\n"
              "Zamknij okno i otwórz je ponownie.");
    EXPECT_EQ(dialogi.Shown().back().title, std::string("Zestawienie ROR Do Banku ") + kPKO);
  }
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Home())),
            std::vector<std::string>{});
  EXPECT_TRUE(drukarka.Documents().empty());
  // The refused build and browsing leave the grid loaded, with its five transfers.
  EXPECT_EQ(Kolumna(1).size(), 5u);
}

}  // namespace
}  // namespace trelvin
