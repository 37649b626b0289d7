// The contribution-set grid: the contributions worked out from the rates, the
// Labour Fund and FGŚP rules, the identifier column, the totals row and colours,
// a missing or empty set, the editing of cells and the save with its refusal of
// a set changed since loading.
#include "social_insurance/frm_rcp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/rekord_rcp.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/error_number.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

// ZapiszZbior puts a set on disk, and the first use of frmRCP after it loads the window from that
// set, so a test has to write its records before it reads a cell. Row 0 holds the headings, and
// record n of the set stands in row n.
class SiatkaRCPTest : public ZusTest {
 protected:
  std::string Komorka(int wiersz, int kolumna) {
    return frmRCP->MSFlexGrid1.TextMatrix(wiersz, kolumna);
  }

  // The cells of a row from column `od` to `do_`.
  std::vector<std::string> Komorki(int wiersz, int od, int doKolumny) {
    // Both ends are included, so columns 0 to 21 give 22 texts, and an `od` past the last column
    // gives an empty list.
    std::vector<std::string> komorki;
    for (int k = od; k <= doKolumny; ++k)
      komorki.push_back(Komorka(wiersz, k));
    return komorki;
  }
};

// One person on 3000 takes every column through its arithmetic: pension 19,52 % is 585,6,
// disability 45 + 195 is 240, sickness 2,45 % is 73,5, and accident in column 19 is 50,1.
TEST_F(SiatkaRCPTest, RowShowsTheContributionsOfTheYearsRates) {
  RekordRCP r = RekordZus("NOWAK", "ANNA", "85031512345", 3000);
  r.FlagaRentowa = r.FlagaChorobowa = r.FlagaWypadkowa = 1;
  r.Etat = "  1  2";
  ZapiszZbior({r});

  ASSERT_TRUE(frmRCP->Visible());

  EXPECT_EQ(frmRCP->Caption(), "Zbiór RCP połączony do ZUS - podstawy, składki i zasiłki za ");
  EXPECT_EQ(OkresListy, "0903");
  EXPECT_EQ(frmRCP->MSFlexGrid1.Cols(), 22);
  EXPECT_EQ(Komorka(0, 9), "RazemSkł");
  // The sums tie the columns together. Column 9 is 585,6 + 240 + 73,5 + 50,1 = 949,2. Column 20
  // adds to it the health contribution 232,98, the Labour Fund 73,5 and the FGŚP 3, which gives
  // 1258,68. Columns 15 to 18 stay blank for a person without allowances.
  EXPECT_EQ(Komorki(1, 0, 21),
            (std::vector<std::string>{
                "1",    "NOWAK", "ANNA",   "85031512345", "011000",  "3000",  "585,6", "240",
                "73,5", "949,2", "2588,7", "232,98",      "3000",    "73,5",  "3",     "",
                "",     "",      "",       "50,1",        "1258,68", "  1  2"}));
}

// The two persons differ in what the totals must treat apart: the second has no Labour Fund base,
// an unfinished fraction of a post and a count of persons for an allowance.
TEST_F(SiatkaRCPTest, TotalsRowAndColours) {
  RekordRCP pierwszy = RekordZus("NOWAK", "ANNA", "85031512345", 3000);
  pierwszy.Etat = "  1  2";
  RekordRCP drugi = RekordZus("WÓJCIK", "JAN", "75031512345", 1000);
  drugi.PodstawaFP = 0;  // below the minimum pay, as the merge writes it
  drugi.Etat = "  1   ";
  drugi.IloscOsZR = 2;
  ZapiszZbior({pierwszy, drugi});

  const auto& siatka = frmRCP->MSFlexGrid1;

  // Four rows are the headings, two persons and the totals, so the totals row is numbered 3, one
  // past the last person.
  ASSERT_EQ(siatka.Rows(), 4);
  EXPECT_EQ(Komorki(3, 0, 5),
            (std::vector<std::string>{"3", "Razem", "Skladki", " X     ", " X", "4000"}));
  // The second person's count of 2 is not carried into the totals row; the four allowance columns
  // stay blank there.
  EXPECT_EQ(Komorki(3, 15, 18), (std::vector<std::string>{"", "", "", ""}));
  // Sums over both persons: the Labour Fund base is 3000 + 0, and the pension contribution on the
  // next line is 585,6 + 195,2 = 780,8.
  EXPECT_EQ(Komorka(3, 12), "3000");
  EXPECT_EQ(Komorka(3, 6), "780,8");
  // "  1  2" counts as one half, while "  1   " has no denominator and adds nothing, so the total
  // is 0,5.
  EXPECT_EQ(Komorka(3, 21), "0,5");
  EXPECT_EQ(siatka.Cell(1, 1).backColor, kJasnozielony);
  EXPECT_EQ(siatka.Cell(2, 3).backColor, kJasnozielony);
  EXPECT_NE(siatka.Cell(2, 4).backColor, kJasnozielony);
  EXPECT_EQ(siatka.Cell(3, 21).backColor, 65535);
  EXPECT_TRUE(siatka.Cell(0, 20).fontBold);
  EXPECT_EQ(siatka.Cell(0, 20).foreColor, platform::color::kRed);
}

// The grid shows the fund bases as the record holds them and does not judge the indicator, the
// insurance code or the citizenship again. Column 12 repeats the Labour Fund base, and column 14
// is 0,1 % of the FGŚP base: 1000 gives 1 and 3000 gives 3.
TEST_F(SiatkaRCPTest, LabourFundFgspAndIdentifierRules) {
  struct Przypadek {
    const char* nazwa;
    double podstawa;
    const char* wskaznik;
    const char* kod;
    const char* obywatelstwo;
    double pole78, pole77;   // as the merge wrote them by the one rule of the funds
    const char* podstawaFP;  // column 12
    const char* fgsp;        // column 14
    const char* identyfikator;
  };
  for (const Przypadek& p : std::vector<Przypadek>{
           {"indicator 2 below minimum", 1000, "2", "011000", "POLSKIE", 1000, 1000, "1000", "1",
            "85031512345"},
           {"indicator 1", 3000, "1", "011000", "POLSKIE", 0, 3000, "0", "3", "85031512345"},
           {"below minimum", 1000, "", "011000", "POLSKIE", 0, 1000, "0", "1", "85031512345"},
           {"code 012", 3000, "", "012000", "POLSKIE", 0, 0, "0", "0", "85031512345"},
           {"owner", 3000, "", "051000", "", 3000, 0, "3000", "0", "85031512345"},
           {"foreigner with a PESEL", 3000, "", "011000", "NIEMIECKIE", 3000, 3000, "3000", "3",
            "85031512345"},
           {"zero", 3000, "", "011000", "0", 3000, 3000, "3000", "3", "85031512345"},
           {"small letters", 3000, "", "011000", "polskie", 3000, 3000, "3000", "3", "85031512345"},
       }) {
    SCOPED_TRACE(p.nazwa);
    // A window still loaded from the preceding case would go on showing that case's rows, so this
    // has to come before the new set is written and read.
    OdNowa();
    RekordRCP r = RekordZus("NOWAK", "ANNA", "85031512345", p.podstawa);
    r.WskaznikFP = p.wskaznik;
    r.KodUbezpieczenia = p.kod;
    r.Obywatelstwo = p.obywatelstwo;
    // A passport number is given in every case, yet column 3 must show the PESEL, for the
    // foreigner too: the passport does not displace a PESEL that is there.
    r.Paszport = "AB123";
    r.PodstawaFP = p.pole78;
    r.PodstawaFGSP = p.pole77;
    ZapiszZbior({r});

    EXPECT_EQ(Komorka(1, 12), p.podstawaFP);
    EXPECT_EQ(Komorka(1, 14), p.fgsp);
    EXPECT_EQ(Komorka(1, 3), p.identyfikator);
  }
}

TEST_F(SiatkaRCPTest, MissingOrEmptySetShowsNoWindow) {
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    // The window unloads itself while loading, so asking for it raises kObjectUnloaded. The save's
    // reload in cmdZapiszZmiany_Click catches this same error number.
    EXPECT_EQ(testkit::ErrorNumber([] { frmRCP.Get(); }), platform::err::kObjectUnloaded);
    ASSERT_EQ(dialogi.Shown().size(), 1u);
    EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak wykonanego przeniesienia do ZUS");
    EXPECT_EQ(dialogi.Shown()[0].title, " Wykonaj połączenie zbioru do ZUS !!");
  }
  // A set file that exists but holds no records also leaves the window unloaded.
  ZapiszZbior({});
  testkit::ScriptedDialogs bezDialogow;
  EXPECT_EQ(testkit::ErrorNumber([] { frmRCP.Get(); }), platform::err::kObjectUnloaded);
  EXPECT_FALSE(frmRCP.IsLoaded());
}

// The cases run on one open window and build on each other: column 5 must still read 3000 through
// all the refusals until "3100,50" replaces it, and column 16 stays blank until "12.5". Moving an
// accepted answer earlier would break the expected cells after it.
TEST_F(SiatkaRCPTest, EditingReplacesACellOnlyWithAUsableAnswer) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
  struct Przypadek {
    int kolumna;
    const char* odpowiedz;  // nullptr: Cancel
    const char* komorka;
    const char* odmowa = nullptr;  // the refusal's message, if any
  };
  const char* odmowaPodstawy = "Błędna liczba w polu Podst.ZUS";
  const char* ujemnaPodstawa =
      "Błędna liczba w polu Podst.ZUS (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  const char* odmowaKwotyZR = "Błędna liczba w polu Kwota ZR";
  const char* ujemnaKwotaZR =
      "Błędna liczba w polu Kwota ZR (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  // "0" and Cancel end the edit before the number check, so they bring no message. Column 1 is not
  // a column of numbers and takes "abc" as it is. An accepted amount stays as typed, "12.5" with
  // its point included.
  for (const Przypadek& p : std::vector<Przypadek>{
           {5, "0", "3000"},
           {5, nullptr, "3000"},
           {5, "abc", "3000", odmowaPodstawy},
           {5, "12zł50", "3000", odmowaPodstawy},
           {5, "1.200,50", "3000", odmowaPodstawy},
           {5, "1e308", "3000", odmowaPodstawy},
           {5, "-100", "3000", ujemnaPodstawa},
           {5, "-0,01", "3000", ujemnaPodstawa},
           {5, "3100,50", "3100,50"},
           {1, "abc", "abc"},
           {16, "10 000 000 000 000", "", odmowaKwotyZR},
           {16, "-95,00", "", ujemnaKwotaZR},
           {16, "12.5", "12.5"},
       }) {
    SCOPED_TRACE(p.odpowiedz ? p.odpowiedz : "cancel");
    testkit::ScriptedDialogs dialogi;
    if (p.odpowiedz)
      dialogi.Type(p.odpowiedz);
    else
      dialogi.Cancel();
    // A refusal shows a second box after the input box, so its answer is scripted after the typed
    // text.
    if (p.odmowa)
      dialogi.Answer(platform::answer::kOk);
    // Read before the click, because the prompt and the default text must carry the cell's old
    // content.
    const std::string przed = Komorka(1, p.kolumna);

    frmRCP->MSFlexGrid1.ClickCell(1, p.kolumna);

    ASSERT_EQ(dialogi.Shown().size(), p.odmowa ? 2u : 1u);
    if (p.odmowa) {
      EXPECT_EQ(dialogi.Shown()[1].prompt, p.odmowa);
    }
    EXPECT_EQ(dialogi.Shown()[0].prompt,
              "Podaj zmienioną wartość z pozycji -1\nwartość zmieniana = " + przed);
    EXPECT_EQ(dialogi.Shown()[0].title, "Zmiana nazwy towaru! pozycja 1");
    EXPECT_EQ(dialogi.Shown()[0].defaultText, przed);
    EXPECT_EQ(Komorka(1, p.kolumna), p.komorka);
    // The pension contribution stays 585,6 even once the base reads 3100,50: an edit changes its
    // own cell, and the contributions are worked out again when the window is loaded.
    EXPECT_EQ(Komorka(1, 6), "585,6");
  }
}

// The grid takes only what the settlement file can declare: amounts to the
// grosz within their fields (a base up to 999 999,99, a health contribution or
// benefit up to 99 999,99) and counts of persons of two digits. A refused
// answer leaves the cell as it was, and a save then leaves the set file as it
// was, byte for byte.
TEST_F(SiatkaRCPTest, NumbersTheSettlementFileCannotDeclareAreRefusedAndNeverSaved) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
  const std::string przed = BajtyZbioru();
  const std::string grosze = " (kwotę wpisz w pełnych groszach: najwyżej dwie cyfry po przecinku)";
  const std::string osoby = " (wpisz liczbę całkowitą od 0 do 99)";
  // The bare message stands for an amount too wide for its field, such as 100000 where 99 999,99
  // is the most. A third decimal place or an unusable count of persons adds its own hint.
  const struct {
    int kolumna;
    const char* odpowiedz;
    std::string odmowa;
  } przypadki[] = {
      {5, "12,345", "Błędna liczba w polu Podst.ZUS" + grosze},
      {5, "100000000", "Błędna liczba w polu Podst.ZUS"},
      {5, "1 000 000", "Błędna liczba w polu Podst.ZUS"},
      {10, "2588,705", "Błędna liczba w polu Podst.Zdro" + grosze},
      {11, "100000", "Błędna liczba w polu Skł.Zdro"},
      {16, "100 000,00", "Błędna liczba w polu Kwota ZR"},
      {18, "98,501", "Błędna liczba w polu Kwota ZP" + grosze},
      {15, "100", "Błędna liczba w polu Il.OsZR" + osoby},
      {17, "1,5", "Błędna liczba w polu Il.OsZP" + osoby},
  };
  ASSERT_TRUE(frmRCP->Visible());
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    const std::string komorka = Komorka(1, p.kolumna);
    testkit::ScriptedDialogs dialogi;
    dialogi.Type(p.odpowiedz).Answer(platform::answer::kOk);

    frmRCP->MSFlexGrid1.ClickCell(1, p.kolumna);

    ASSERT_EQ(dialogi.Shown().size(), 2u);
    EXPECT_EQ(dialogi.Shown()[1].prompt, p.odmowa);
    EXPECT_EQ(dialogi.Shown()[1].title, "Błąd");
    EXPECT_EQ(Komorka(1, p.kolumna), komorka);
  }

  frmRCP->cmdZapiszZmiany.Click();

  // The save still writes the whole set from the grid, so equal bytes also show that untouched
  // cells go back into the records without changing their form.
  EXPECT_EQ(BajtyZbioru(), przed);
  ASSERT_TRUE(frmRCP->Visible());
  testkit::ScriptedDialogs dialogi;
  // The answers are used in the order of the columns clicked below: 5, 11, 15. Each is the largest
  // value its column takes, and three boxes in all mean that none was refused.
  dialogi.Type("999 999,99").Type("99999,99").Type("99");
  for (int kolumna : {5, 11, 15})
    frmRCP->MSFlexGrid1.ClickCell(1, kolumna);
  EXPECT_EQ(dialogi.Shown().size(), 3u);
  EXPECT_EQ(Komorka(1, 5), "999 999,99");
  EXPECT_EQ(Komorka(1, 11), "99999,99");
  EXPECT_EQ(Komorka(1, 15), "99");
}

TEST_F(SiatkaRCPTest, SaveWritesTheEditsAndReloads) {
  RekordRCP r = RekordZus("NOWAK", "ANNA", "85031512345", 3000);
  // Pole11, Pole13 and KodPrzerwy1 are not among the items the save takes from the grid, so they
  // must come back from the file as they were.
  r.Pole11 = "01-02-2009";
  r.Pole13 = "x";
  r.KodPrzerwy1 = "331";
  ZapiszZbior({r, RekordZus("WÓJCIK", "JAN", "75031512345", 1000)});
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Type("3100,50").Type("NOWAK-KOWALSKA").Type("2");
    frmRCP->MSFlexGrid1.ClickCell(1, 5);
    frmRCP->MSFlexGrid1.ClickCell(1, 1);
    frmRCP->MSFlexGrid1.ClickCell(2, 15);
  }

  frmRCP->cmdZapiszZmiany.Click();

  const std::vector<RekordRCP> zbior = Zbior();
  ASSERT_EQ(zbior.size(), 2u);
  RekordRCP oczekiwany = r;
  oczekiwany.Nazwisko = "NOWAK-KOWALSKA";
  oczekiwany.PodstawaZUS = 3100.5;
  // The health base is not worked out again from the new base of 3100,5. The save takes it from
  // its own cell, which still shows 2588,7.
  oczekiwany.PodstawaZdrowotna = 2588.7;
  // The blank cell of the first row holds no number, so the save keeps the item as it was read,
  // here an empty Variant. The 2 was typed into the second row.
  oczekiwany.IloscOsZR = platform::Variant();
  EXPECT_EQ(zbior[0], oczekiwany);
  EXPECT_EQ(zbior[0].PodstawaZUS.Kind(), platform::VariantKind::kNumber);
  EXPECT_EQ(zbior[0].Pole11.Text(), "01-02-2009");
  EXPECT_EQ(zbior[0].Pole12.Text(), "");
  EXPECT_DOUBLE_EQ(zbior[1].IloscOsZR.Number(), 2);
  ASSERT_TRUE(frmRCP->Visible());
  EXPECT_EQ(Komorka(1, 1), "NOWAK-KOWALSKA");
  // After the reload the cell is made from the stored number, so the typed "3100,50" reads
  // "3100,5". The pension contribution follows the new base: 19,52 % of 3100,5 is 605,22.
  EXPECT_EQ(Komorka(1, 5), "3100,5");
  EXPECT_EQ(Komorka(1, 6), "605,22");
}

// The grid opened on March's set saves into March's set, shows it again and
// prints it after the list date has moved to April 2010 and another list has
// been chosen; April's set stays as it was.
TEST_F(SiatkaRCPTest, SaveReloadAndPrintKeepTheMonthTheWindowWasOpenedAt) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
  {
    platform::RecordWriter kwiecien(SciezkaDanych + "\\ORVETA\\zus\\rcp1004.dta");
    ZapiszRekordRCP(kwiecien, RekordZus("KWIECIEN", "JAN", "75050512345", 900));
  }
  ASSERT_TRUE(frmRCP->Visible());
  testkit::WybierzListe("B");
  testkit::ZmienDateListy("15-04-2010");
  // Taken after the list and its date have changed, so that the comparison below covers the edit
  // and the save alone.
  const auto przed = testkit::FolderTree(folder.Path());
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Type("NOWAK-KOWALSKA");
    frmRCP->MSFlexGrid1.ClickCell(1, 1);
    frmRCP->cmdZapiszZmiany.Click();
  }
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            (std::vector<std::string>{"ORVETA/zus/rcp0903.dta"}));
  EXPECT_EQ(Zbior().at(0).Nazwisko, "NOWAK-KOWALSKA");
  ASSERT_TRUE(frmRCP->Visible());
  EXPECT_EQ(Komorka(1, 1), "NOWAK-KOWALSKA");
  // The caption names the month after the save's reload; on a first opening it ends at "za ".
  EXPECT_EQ(frmRCP->Caption(), "Zbiór RCP połączony do ZUS - podstawy, składki i zasiłki za 0903");

  testkit::PrinterCapture drukarka;
  frmRCP->CmdDrukujRCA.Click();
  bool marcowa = false;
  for (const std::string& linia : drukarka.Texts()) {
    marcowa = marcowa || linia.find("NOWAK-KOWALSKA") != std::string::npos;
    EXPECT_EQ(linia.find("KWIECIEN"), std::string::npos) << linia;
  }
  EXPECT_TRUE(marcowa);
}

// With 2009's payer disability rate at 6,5 % and 2010's at 4,5 % (and other
// rates apart), March 2009's grid and printout charge 6,5 %, the same after
// the list date has moved to April 2010 and the grid has been saved and shown
// again: the employee's disability 45 + 195, the owner's both halves 80.
TEST_F(SiatkaRCPTest, TheGridAndItsPrintoutChargeTheRatesOfTheSetsYear) {
  // Both years' rates are on file, so a grid that took the year of the list date would show it: at
  // 4,5 % the payer's part on 3000 would be 135 instead of 195.
  testkit::ZapiszStawki(SciezkaDanych, {StawkiZus(), StawkiZus2010()});
  RekordRCP pracownik = RekordZus("NOWAK", "ANNA", "85031512345", 3000);
  pracownik.FlagaRentowa = 1;
  RekordRCP wlasciciel = RekordZus("KOWALSKI", "JAN", "70010112345", 1000);
  wlasciciel.KodUbezpieczenia = "051000";
  wlasciciel.FlagaRentowa = 1;
  ZapiszZbior({pracownik, wlasciciel});
  ASSERT_TRUE(frmRCP->Visible());
  // The table's lines, without the footer's date.
  const auto wydruk = [] {
    // A new capture for each printout keeps the lines of the second from mixing with those of the
    // first.
    testkit::PrinterCapture drukarka;
    frmRCP->CmdDrukujRCA.Click();
    std::vector<std::string> tabela;
    for (const std::string& linia : drukarka.Texts())
      if (linia.rfind("|", 0) == 0)
        tabela.push_back(linia);
    return tabela;
  };
  // Column 7 for the employee, the owner and the totals row: 240 + 80 = 320.
  const std::vector<std::string> siatka = {Komorka(1, 7), Komorka(2, 7), Komorka(3, 7)};
  EXPECT_EQ(siatka, (std::vector<std::string>{"240", "80", "320"}));
  const std::vector<std::string> wydrukPrzed = wydruk();

  // The date moves before the save, so the reload inside the save already runs with April 2010 as
  // the list date.
  testkit::ZmienDateListy("15-04-2010");
  frmRCP->cmdZapiszZmiany.Click();
  ASSERT_TRUE(frmRCP->Visible());
  EXPECT_EQ((std::vector<std::string>{Komorka(1, 7), Komorka(2, 7), Komorka(3, 7)}), siatka);
  EXPECT_EQ(wydruk(), wydrukPrzed);
  bool osiemdziesiat = false;
  for (const std::string& linia : wydrukPrzed)
    osiemdziesiat = osiemdziesiat || (linia.find("KOWALSKI") != std::string::npos &&
                                      linia.find("|     80,00|") != std::string::npos);
  EXPECT_TRUE(osiemdziesiat);
}

TEST_F(SiatkaRCPTest, SaveOverASetChangedSinceLoadingIsRefused) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
  ASSERT_TRUE(frmRCP->Visible());
  // Sets the cell directly, without the input box. The correction must be gone after the refused
  // save.
  frmRCP->MSFlexGrid1.SetTextMatrix(1, 5, "1");
  // Replaces the file under the open window. Rows match records by position, so saving now would
  // put NOWAK's cells into WÓJCIK's record.
  ZapiszZbior({RekordZus("WÓJCIK", "JAN", "75031512345", 2000)});
  const std::string nowy = BajtyZbioru();
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(platform::answer::kOk);

  frmRCP->cmdZapiszZmiany.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Zbiór RCP zmienił się od wczytania - zmiany nie zostały zapisane");
  EXPECT_EQ(dialogi.Shown()[0].title, "Błąd zapisu");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kExclamation);
  EXPECT_EQ(BajtyZbioru(), nowy);
  // A set found changed is not written, but the window is still loaded again, unlike after a
  // failed save, so it now shows the new person.
  EXPECT_EQ(Komorka(1, 1), "WÓJCIK");
}

TEST_F(SiatkaRCPTest, FailedSaveNamesItsStep) {
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});
  ASSERT_TRUE(frmRCP->Visible());
  std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "rcp0903.dta");
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(platform::answer::kOk);

  frmRCP->cmdZapiszZmiany.Click();

  // The missing file is met while the set is read again for comparison, before the step moves on
  // to writing, so error 53 is reported with step 1.
  EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{"Błąd nr.53 w linii 1"});
  // The failure comes before the working file is begun, so the folder stays empty. The window is
  // kept as well, since an unwritten save returns before Unload.
  EXPECT_EQ(PlikiZus(), std::vector<std::string>{});
  EXPECT_TRUE(frmRCP->Visible());
}

}  // namespace
