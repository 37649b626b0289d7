// The emptying of a month: which rows reach a month file, the emptied record
// field by field, the other records untouched, and failures that change nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "annual_cards/kartoteka_fixture.h"
#include "platform/dialogs.h"

namespace trelvin {
namespace {

// Checks the emptying of a month by comparing the card files, the grid row and the dialogs before
// and after the button is clicked. LinieUsuwania cuts a file into its CRLF-ended lines, dropping
// any text after the last CRLF, so that single fields can be compared. A test writes the month
// files, opens the window, chooses a row and queues the dialog answers before the click. The row
// must be chosen after opening, since loading starts with none chosen. Several tests also look for
// a leftover temporary file, because the month is rewritten through one.
std::vector<std::string> LinieUsuwania(const std::string& tresc) {
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  for (std::size_t koniec; (koniec = tresc.find("\r\n", poczatek)) != std::string::npos;
       poczatek = koniec + 2)
    linie.push_back(tresc.substr(poczatek, koniec - poczatek));
  return linie;
}

class UsuwanieMiesiacaTest : public KartotekaTest {
 protected:
  // Chooses the row and deletes its month, answering yes to the question that
  // names a month whose file is there.
  void Usun(int wiersz) {
    if (wiersz > 0)
      Okno().MSFlexGrid1.ClickCell(wiersz, 1);
    dialogi.Answer(platform::answer::kYes);
    Okno().cmdUsun1Kartoteke.Click();
  }
  // The missing-file message is a yes/no box too, so it needs an answer of its own; a yes to it
  // leaves the files as they are.
  void OczekujBrakuKartoteki() { dialogi.Answer(platform::answer::kYes); }
  // A record with amounts and texts set in various fields, so that a test can tell which of them
  // the emptying clears and which it keeps.
  static RekordKarty KartaZKwotami() {
    RekordKarty k = KartaNowak(3000);
    k.ROR = 1500;
    k.PodstawaFGSP = 3000;
    k.NumerKontaROR = "PL 123";
    k.Grupa = "b";
    k.PodatekNetto = 120;
    return k;
  }
  bool ZostalPlikTymczasowy() const {
    for (const auto& plik : std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "karta"))
      if (plik.path().filename().string().rfind("tym", 0) == 0)
        return true;
    return false;
  }
};

TEST_F(UsuwanieMiesiacaTest, RowsNamingNoMonthFileShowTheMessageAndChangeNothing) {
  ZapiszRok(1000);
  for (int m = 10; m <= 12; ++m)
    std::filesystem::remove(folder.Path() / "ORVETA" / "karta" / ("Biuro25" + Mm(m) + ".dta"));
  const std::string styczen = PlikMiesiaca(1);
  Otworz();
  struct Przypadek {
    const char* nazwa;
    int wiersz;
  };
  // None of these rows leads to an existing month file, so the question is skipped and the
  // missing-file message comes instead. For the totals row the last two characters of "00Razem"
  // are "em", whose value is 0, outside 1 to 12. Row 11 does name a month, but its file was
  // removed above.
  for (const Przypadek& p :
       std::vector<Przypadek>{{"heading row", 0}, {"totals row", 13}, {"Brak row", 11}}) {
    SCOPED_TRACE(p.nazwa);
    OczekujBrakuKartoteki();
    Okno().MSFlexGrid1.ClickCell(p.wiersz, 1);
    Okno().cmdUsun1Kartoteke.Click();
    ASSERT_FALSE(dialogi.Shown().empty());
    // The dialogs of all three cases pile up in one list, so the latest is the one to look at.
    EXPECT_EQ(dialogi.Shown().back().prompt, "Brak kartoteki za wybrany miesiac");
    EXPECT_EQ(dialogi.Shown().back().title, "Podaj date w formacie RRmm !");
    EXPECT_EQ(dialogi.Shown().back().style, platform::mb::kYesNo | platform::mb::kCritical);
  }
  EXPECT_EQ(PlikMiesiaca(1), styczen);
  EXPECT_FALSE(ZostalPlikTymczasowy());
}

TEST_F(UsuwanieMiesiacaTest, EmptiesTheRecordFieldByFieldAndKeepsTheOthers) {
  RekordKarty inna = KartaInnej();
  // An empty citizenship is written back as "POLSKIE" in field 52, even in a record that is not
  // being emptied. That is the one difference allowed in record 1 below.
  inna.Obywatelstwo = "";
  ZapiszMiesiac(1, {KartaNowak(10)});
  ZapiszMiesiac(2, {KartaNowak(10)});
  ZapiszMiesiac(3, {inna, KartaZKwotami(), KartaInnej("77777777777")});
  const std::vector<std::string> przed = LinieUsuwania(PlikMiesiaca(3));
  const std::string styczen = PlikMiesiaca(1);
  Otworz();
  Usun(3);
  const std::vector<std::string> po = LinieUsuwania(PlikMiesiaca(3));
  ASSERT_EQ(po.size(), przed.size());
  const auto pole = [](const std::vector<std::string>& linie, int rekord, int numer) {
    // The file holds one field per line, and records and fields count from 1. Field 4 of record 2
    // is therefore at index kPolaKarty + 3.
    return linie[static_cast<std::size_t>((rekord - 1) * kPolaKarty + numer - 1)];
  };
  for (int numer = 1; numer <= kPolaKarty; ++numer) {
    SCOPED_TRACE(numer);
    EXPECT_EQ(pole(po, 1, numer), numer == 52 ? "\"POLSKIE\"" : pole(przed, 1, numer));
    EXPECT_EQ(pole(po, 3, numer), pole(przed, 3, numer));
  }
  struct Pole {
    int numer;
    const char* tekst;
  };
  // Not every amount goes: field 27 keeps its 1500 and field 161 its 3000, while field 6 falls to
  // 0. The surname, the PESEL and the closing mark stay, and the cleared texts become empty
  // quotes.
  for (const Pole& p : std::vector<Pole>{{2, "\"Nowak\""},
                                         {4, "\"85010112345\""},
                                         {6, "0"},
                                         {27, "1500"},
                                         {36, "\"\""},
                                         {52, "\"POLSKIE\""},
                                         {87, "\"\""},
                                         {134, "0"},
                                         {147, "\"  /  \""},
                                         {150, "0"},
                                         {161, "3000"},
                                         {177, "\"<koniec>\""}}) {
    SCOPED_TRACE(p.numer);
    EXPECT_EQ(pole(po, 2, p.numer), p.tekst);
  }
  EXPECT_EQ(KartotekaTest::Komorki(Okno().MSFlexGrid1, 3, 0, 5),
            (std::vector<std::string>{"3", "Brak    ", "kartoteki", "pracownika", "", ""}));
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 1), "10");
  EXPECT_EQ(PlikMiesiaca(1), styczen);
  EXPECT_FALSE(ZostalPlikTymczasowy());
}

TEST_F(UsuwanieMiesiacaTest, HiredInMarchEmptiesMarchFromRowOne) {
  ZapiszMiesiac(1, {KartaInnej()});
  ZapiszMiesiac(3, {KartaNowak(700)});
  ZapiszMiesiac(4, {KartaNowak(800)});
  const std::string styczen = PlikMiesiaca(1);
  const std::string kwiecien = PlikMiesiaca(4);
  Otworz();
  // January's file has no record of hers and gives no row, while February's is missing and takes
  // row 1 as "Brak". March therefore stands in row 2, which is why the month must be read from
  // column 0 and not from the row number.
  ASSERT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 0), "3");
  Usun(2);
  EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("2503"))[0].Zasadnicza, 0);
  EXPECT_EQ(PlikMiesiaca(1), styczen);
  EXPECT_EQ(PlikMiesiaca(4), kwiecien);
}

TEST_F(UsuwanieMiesiacaTest, TwiceByPeselFindsTheEmptiedRecordAgainByPassportNot) {
  struct Przypadek {
    const char* obywatelstwo;
    const char* klucz;
    bool drugiRazZnaleziony;
  };
  // After the first emptying the record can still be found by its PESEL, but no longer by the
  // passport number, so the second pass finds it in the first case only.
  for (const Przypadek& p :
       std::vector<Przypadek>{{"POLSKIE", kPeselNowak, true}, {"NIEMIECKIE", "AB123", false}}) {
    SCOPED_TRACE(p.obywatelstwo);
    testkit::ResetState();
    SetUp();
    IdWybranejOsoby = p.klucz;
    RekordKarty karta = KartaZKwotami();
    karta.Obywatelstwo = p.obywatelstwo;
    karta.Paszport = "AB123";
    ZapiszMiesiac(1, {karta});
    Otworz();
    Usun(1);
    const std::string poPierwszym = PlikMiesiaca(1);
    // A mark that only a found record wipes out, since the row is rewritten only then. The file
    // cannot tell the two cases apart: it comes out the same in both.
    Okno().MSFlexGrid1.SetTextMatrix(1, 1, "znak");
    Usun(1);
    EXPECT_EQ(PlikMiesiaca(1), poPierwszym);
    EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), p.drugiRazZnaleziony ? "Brak    " : "znak");
    Okno().cmdKoniec.Click();
  }
}

TEST_F(UsuwanieMiesiacaTest, BothRecordsOfAMonthAreEmptiedAndStay) {
  ZapiszMiesiac(1, {KartaZKwotami(), KartaInnej(), KartaZKwotami()});
  Otworz();
  Usun(1);
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("2501"));
  ASSERT_EQ(karty.size(), 3u);
  // The change is applied to every matching record, not just the first; the other employee's
  // record between them keeps its Etat.
  EXPECT_EQ(karty[0].Etat, "  /  ");
  EXPECT_EQ(karty[1].Etat, "  1  1");
  EXPECT_EQ(karty[2].Etat, "  /  ");
}

TEST_F(UsuwanieMiesiacaTest, AFileChangedSinceLoadingIsRewrittenAndTheRowKept) {
  struct Przypadek {
    const char* nazwa;
    std::vector<RekordKarty> karty;
  };
  RekordKarty zZerem = KartaInnej();
  // A citizenship of "0" turns into "POLSKIE" when the file is written, which proves that the
  // rewriting took place although no record matched.
  zZerem.Obywatelstwo = "0";
  for (const Przypadek& p : std::vector<Przypadek>{{"no record", {zZerem}}, {"empty file", {}}}) {
    SCOPED_TRACE(p.nazwa);
    testkit::ResetState();
    SetUp();
    ZapiszMiesiac(1, {KartaNowak(10)});
    Otworz();
    ZapiszMiesiac(1, p.karty);
    const std::size_t pytaniaPrzed = dialogi.Prompts().size();
    Usun(1);
    const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("2501"));
    ASSERT_EQ(karty.size(), p.karty.size());
    if (!karty.empty()) {
      EXPECT_EQ(karty[0].Obywatelstwo, "POLSKIE");
    }
    // Without a match the grid row is left alone and still shows the amount from loading. The
    // question was asked all the same, because it depends on the file being there and not on the
    // record.
    EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "10");
    ASSERT_EQ(dialogi.Prompts().size(), pytaniaPrzed + 1);
    EXPECT_EQ(dialogi.Prompts().back(), "Czy usunąć kartotekę Nowak Anna za Styczeń 2025 ?");
    Okno().cmdKoniec.Click();
  }
}

TEST_F(UsuwanieMiesiacaTest, AFileCutShortIsReportedAndLeftAsItWas) {
  ZapiszMiesiac(1, {KartaNowak(10), KartaInnej()});
  Otworz();
  const std::string pelny = PlikMiesiaca(1);
  const std::string uciety = pelny.substr(0, pelny.size() - 40);
  folder.WriteFile("ORVETA\\karta\\Biuro2501.dta", uciety);
  Okno().MSFlexGrid1.ClickCell(1, 1);
  // Two answers in the order of the dialogs: yes to the question, then OK to the error message.
  // The message names step 3, the reading step of kKrokiUsuwania; the original file stays because
  // it is replaced only after a complete rewrite.
  dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
  Okno().cmdUsun1Kartoteke.Click();
  EXPECT_EQ(dialogi.Prompts(),
            (std::vector<std::string>{"Czy usunąć kartotekę Nowak Anna za Styczeń 2025 ?",
                                      "Błąd nr 62 w lini 3"}));
  EXPECT_EQ(dialogi.Shown()[1].style, platform::mb::kExclamation);
  EXPECT_EQ(PlikMiesiaca(1), uciety);
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "10");
  EXPECT_FALSE(ZostalPlikTymczasowy());
}

TEST_F(UsuwanieMiesiacaTest, AMissingCardFolderIsReportedWithItsStep) {
  ZapiszMiesiac(1, {KartaNowak(10)});
  Otworz();
  // With the folder gone the file does not exist, so no question is asked and the failure comes at
  // step 2, the opening. This differs from a file missing in an existing folder, which brings the
  // "Brak kartoteki" message.
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
  dialogi.Answer(platform::answer::kOk);
  Okno().MSFlexGrid1.ClickCell(1, 1);
  Okno().cmdUsun1Kartoteke.Click();
  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{"Błąd nr 76 w lini 2"}));
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(1, 1), "10");
}

TEST_F(UsuwanieMiesiacaTest, RightAfterReopeningNoRowIsChosen) {
  ZapiszRok(1000);
  Otworz();
  Okno().MSFlexGrid1.ClickCell(4, 1);
  Okno().cmdKoniec.Click();
  const std::string kwiecien = PlikMiesiaca(4);
  Otworz();
  OczekujBrakuKartoteki();
  // Row 4 was chosen before the window was closed. Had that choice survived, April would be asked
  // about here; instead the heading row is used and no month is reached.
  Okno().cmdUsun1Kartoteke.Click();
  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{"Brak kartoteki za wybrany miesiac"}));
  EXPECT_EQ(PlikMiesiaca(4), kwiecien);
}

TEST_F(UsuwanieMiesiacaTest, AsksNamingTheMonthAndRefreshesTheYearTotals) {
  ZapiszMiesiac(1, {KartaNowak(1000)});
  ZapiszMiesiac(2, {KartaNowak(2000)});
  ZapiszMiesiac(3, {KartaNowak(3000)});
  Otworz();
  // Three months with cards and nine "Brak" rows put the totals in row 13.
  ASSERT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 0), "Razem");
  const std::string razem = Okno().MSFlexGrid1.TextMatrix(13, 1);
  const std::string luty = PlikMiesiaca(2);

  Okno().MSFlexGrid1.ClickCell(2, 1);
  // A no must leave the file, the row and the totals as they were, so the same month can then be
  // emptied with a yes.
  dialogi.Answer(platform::answer::kNo);
  Okno().cmdUsun1Kartoteke.Click();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy usunąć kartotekę Nowak Anna za Luty 2025 ?");
  EXPECT_EQ(dialogi.Shown()[0].title, "Usuń zaznaczoną kartoteke");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kYesNo | platform::mb::kQuestion);
  EXPECT_EQ(PlikMiesiaca(2), luty);
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 1), "2000");
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 1), razem);

  Usun(2);
  EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("2502"))[0].Zasadnicza, 0);
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(2, 1), "Brak    ");
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 0), "Razem");
  // 6000 less February's 2000. The emptied month keeps its row, so the totals row does not move.
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 1), "4000");
  Okno().cmdKoniec.Click();
  Otworz();
  // Read afresh from the files, the total agrees with the refreshed one: February's record is
  // still there, with nothing left to add.
  EXPECT_EQ(Okno().MSFlexGrid1.TextMatrix(13, 1), "4000");
}

}  // namespace
}  // namespace trelvin
