// The document writer and the blocks the documents share, read back from the
// RTF file written: the pieces with their formats, the payer heading, the
// contracts' opening with the gender endings, the conditional lines, the file
// name with its refusals and the whole replacement of a file.
#include "documents/dokument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "documents/bloki_dokumentu.h"
#include "documents/sesja_dokumentow.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;

// Works on the document writer without any window: the constructor sets the few globals that the
// file name and the payer heading read, and each test builds its own DokumentRtf.
class DokumentTest : public ::testing::Test {
 protected:
  DokumentTest() {
    testkit::ResetState();
    SciezkaDanych = folder_.Text();
    SkrotPlatnika = "ABC";
    DataListy = "15-03-2009";
    // Creates the payer's folder but not its dokumenty subfolder, so that the last test can show
    // the first write making it.
    folder_.WriteFile("ABC\\.keep", "");
  }
  // The session values are globals, so they are reset here too and nothing set by one test reaches
  // the next.
  ~DokumentTest() override { testkit::ResetState(); }

  // The employee of the documents with this key, loaded in the list period.
  static PracownikDokumentu Pracownik(const std::string& klucz, const std::string& okres = "0903") {
    return {.Id = klucz, .Okres = okres};
  }

  // The document written as its file and read back.
  platform::RichText Odczytany(const DokumentRtf& dokument) {
    // The same file name serves each call, so a second document in one test also exercises the
    // replacement of the first.
    const std::string sciezka = folder_.Text() + "\\ABC\\dokumenty\\proba.rtf";
    ZapiszDokument(dokument, sciezka);
    return platform::ReadRtf(folder_.ReadFile("ABC\\dokumenty\\proba.rtf"), {});
  }

  // The text of the document read back, in UTF-8.
  std::string Tekst(const DokumentRtf& dokument) {
    return platform::EncodeUtf8(Odczytany(dokument).text);
  }

  testkit::DataFolder folder_;
  testkit::ScriptedDialogs dialogi_;
};

// The format a character is expected to have after the round trip through RTF; the font name is
// the one dokument.cpp gives every document.
platform::CharFormat Format(double rozmiar, bool gruby, bool kursywa, bool podkreslony) {
  platform::CharFormat f;
  f.fontName = "Curier New";
  f.fontSize = rozmiar;
  f.bold = gruby;
  f.italic = kursywa;
  f.underline = podkreslony;
  return f;
}

TEST_F(DokumentTest, PlainPiecesTakeTheFormatSetLastAtTheEnd) {
  // The pieces occupy characters 0 to 4 ("Ala" and its line end), 5 to 9 ("Gruby"), 10 to 14
  // ("dalej"), 15 ("ż") and 16 ("Z"), and the table below looks at one character of each.
  DokumentRtf dokument(14);
  dokument.DopiszTekst("Ala\r\n");
  dokument.DopiszFormatowany("Gruby", {.Size = 16, .Bold = true});
  dokument.DopiszTekst("dalej");
  dokument.FormatujKoniec({.Italic = true});
  dokument.DopiszTekst("ż");
  // Italic is left out here, so "Z" keeps the italic set by FormatujKoniec two calls earlier,
  // while its size, bold and underline change.
  dokument.DopiszFormatowany("Z", {.Size = 11, .Bold = false, .Underline = true});
  const platform::RichText odczytany = Odczytany(dokument);
  ASSERT_EQ(odczytany.text, U"Ala\r\nGrubydalejżZ");
  const struct {
    std::size_t znak;
    platform::CharFormat format;
  } przypadki[] = {
      {0, Format(14, false, false, false)}, {5, Format(16, true, false, false)},
      {10, Format(16, true, false, false)}, {15, Format(16, true, true, false)},
      {16, Format(11, false, true, true)},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(odczytany.formats.at(p.znak), p.format) << p.znak;
}

TEST_F(DokumentTest, TheBaseFontMayBeBoldAndUnderlined) {
  DokumentRtf dokument(12, true, true);
  dokument.DopiszTekst("x");
  EXPECT_EQ(Odczytany(dokument).formats.at(0), Format(12, true, false, true));
}

TEST_F(DokumentTest, ThePayerHeadingTypesEmptyValuesAsNothing) {
  NazwaPlatnika = "Zakład Usług";
  KodPocztowyPlatnika = "62-800";
  MiejscowoscPlatnika = "Kalisz";
  UlicaPlatnika = "Górnośląska";
  NumerDomuPlatnika = "12";
  RegonPlatnika = "123456785";
  // NipPlatnika is never set in this test, so both cases expect " NIP  -" with nothing after the
  // dash.
  const NaglowekPlatnika domyslny{.data = "15-03-2009"};
  // Each option shows in the expected text: 57 blanks instead of 61 before the place, a line of
  // one blank before the street, which then starts after one blank instead of two, and 41 blanks
  // instead of 32 before the title.
  const NaglowekPlatnika zDataIOdstepami{
      .odstepMiejsca = 57, .data = "01-04-2009", .liniaPoOdstepie = true, .odstepTytulu = 41};
  const struct {
    NaglowekPlatnika naglowek;
    std::string tekst;
  } przypadki[] = {
      {domyslny,
       std::string(61, ' ') +
           "Kalisz dnia: 15-03-2009\r\n Zakład Usług\r\n 62-800 Kalisz\r\n  ul. Górnośląska "
           "12\r\n NIP  -\r\n REGON-123456785\r\n\r\n" +
           std::string(32, ' ')},
      {zDataIOdstepami,
       std::string(57, ' ') +
           "Kalisz dnia: 01-04-2009\r\n Zakład Usług\r\n 62-800 Kalisz\r\n \r\n ul. Górnośląska "
           "12\r\n NIP  -\r\n REGON-123456785\r\n\r\n" +
           std::string(41, ' ')},
  };
  for (const auto& p : przypadki) {
    DokumentRtf dokument(14);
    DopiszNaglowekPlatnika(dokument, p.naglowek);
    EXPECT_EQ(Tekst(dokument), p.tekst);
  }
}

TEST_F(DokumentTest, TheGenderEndingsFollowTheSexTheyAreGiven) {
  // The endings complete "Pan", "Pan" and "zwan": "Panią", "Panią", "zwaną" for a woman, "Panem",
  // "Pana", "zwany" for a man.
  const KoncowkiRodzaju kobiety = KoncowkiRodzajuOsoby(true);
  const KoncowkiRodzaju mezczyzny = KoncowkiRodzajuOsoby(false);
  EXPECT_EQ(kobiety.pierwsza + "|" + kobiety.druga + "|" + kobiety.trzecia, "ią|ią|ą");
  EXPECT_EQ(mezczyzny.pierwsza + "|" + mezczyzny.druga + "|" + mezczyzny.trzecia, "em|a|y");
}

TEST_F(DokumentTest, TheContractsOpeningNamesBothPartiesInItsFormats) {
  NazwaPlatnika = " Zakład Usług ";
  NazwiskoPlatnika = "";
  // The names are padded with blanks as in fixed-width records, and the expected text "ANNA NOWAK"
  // shows that the padding is dropped. The working time "  1" keeps its blanks, giving "  1/  2
  // etatu".
  const PracownikDokumentu nowak = {
      .Nazwisko = "NOWAK                    ", .Imie = "ANNA                ", .Id = "85123104567"};
  DokumentRtf dokument(14);
  // An empty deputy still gets the line "2. ", so the numbering of the representatives stays the
  // same whether there is one or two.
  DopiszOtwarcieUmowy(dokument, "Zawarta",
                      {.kierownik = "Jan Kowalski",
                       .zastepca = "",
                       .stanowisko = "księgowa",
                       .okreslenie = "na czas nieokreślony",
                       .etat1 = "  1",
                       .etat2 = "  2",
                       .godzinTygodniowo = "20",
                       .dataUmowy = "15-03-2009"},
                      nowak);
  const platform::RichText odczytany = Odczytany(dokument);
  EXPECT_EQ(platform::EncodeUtf8(odczytany.text),
            std::string(16, ' ') +
                "Zawarta w dniu  15-03-2009  pomiędzy firmą:\r\n"
                " Zakład Usług \r\n"
                " zwaną dalej Zakładem pracy , reprezentowanym przez \r\n"
                "1. Jan Kowalski\r\n"
                "2. \r\n"
                " a Panią ANNA NOWAK nr PESEL 85123104567\r\n"
                " Zakład pracy zatrudnia Panią ANNA NOWAK\r\n"
                " zwaną dalej Pracownikiem  na stanowisku księgowa\r\n"
                " na czas nieokreślony , w wymiarze   1/  2 etatu tj 20 godzin tygodniowo\r\n"
                " ");
  // Positions found in this UTF-32 text index the formats directly; positions in the UTF-8 form
  // would drift after the first Polish letter.
  const std::u32string& t = odczytany.text;
  EXPECT_EQ(odczytany.formats.at(t.find(U"Zakład Usług")), Format(16, true, false, false));
  EXPECT_EQ(odczytany.formats.at(t.find(U"1. Jan")), Format(14, false, false, false));
  EXPECT_EQ(odczytany.formats.at(t.find(U"a Panią")), Format(16, true, false, false));
  EXPECT_EQ(odczytany.formats.at(t.find(U"zwaną dalej Prac")), Format(14, false, false, false));
  EXPECT_EQ(odczytany.formats.at(t.find(U"na czas")), Format(16, true, false, false));
  // The opening ends with a lone blank in plain 14 points, so text typed after it does not inherit
  // the 16-point bold of the working time.
  EXPECT_EQ(odczytany.formats.back(), Format(14, false, false, false));
}

TEST_F(DokumentTest, AmountsAndParagraphsAreTypedOnlyWhenTheirFieldAsksForThem) {
  // "0" is a text that is not empty, so its amount is typed; only an empty field leaves the line
  // out. For the box, 2 counts as marked just as 1 does.
  const struct {
    std::string dodatek;
    int pouczenie;
    std::string tekst;
  } przypadki[] = {
      {"", 0, ""},
      {"0", 0, " 0 EURO\r\n"},
      {"", 2, "Oświadczenie\r\n"},
      {"300,00", 1, " 300,00 EURO\r\nOświadczenie\r\n"},
  };
  for (const auto& p : przypadki) {
    DokumentRtf dokument(14);
    DopiszGdyNiePuste(p.dodatek, [&] { DopiszKwote(dokument, p.dodatek, "EURO"); });
    DopiszGdyZaznaczone(p.pouczenie, [&] { dokument.DopiszTekst("Oświadczenie\r\n"); });
    EXPECT_EQ(Tekst(dokument), p.tekst) << p.dodatek << " " << p.pouczenie;
  }
  DokumentRtf dokument(14);
  DopiszKwote(dokument, "2500", "zł PLN");
  // Character 0 is the blank before the amount, so character 1 is the first digit.
  EXPECT_EQ(Odczytany(dokument).formats.at(1), Format(16, true, false, false));
}

TEST_F(DokumentTest, TheTitleAndTheSignatureLinesHaveTheirWidths) {
  DokumentRtf dokument(14);
  DopiszTytul(dokument, "UMOWA O PRACĘ");
  // The lines carry their own line ends, so they are typed one after another with nothing between
  // them.
  for (const std::string& linia : LiniePodpisow())
    dokument.DopiszTekst(linia);
  const platform::RichText odczytany = Odczytany(dokument);
  EXPECT_EQ(platform::EncodeUtf8(odczytany.text),
            "UMOWA O PRACĘ\r\n\r\n" + std::string(82, ' ') + std::string(58, '.') + " \r\n" +
                std::string(84, ' ') + "podpisy przedstawicieli zakładu pracy \r\n " +
                std::string(35, '.') + " \r\n podpis pracownika \r\n");
  EXPECT_EQ(odczytany.formats.at(0), Format(22, true, false, true));
}

TEST_F(DokumentTest, TheFileNameJoinsPrefixPeriodAndKeyAndRefusesSeparators) {
  // A prefix of 5 cuts "Umowa" out of the text, while 14 exceeds the 13 characters of "Umowa o
  // prace" and takes it whole. A key of blanks stays in the name as blanks.
  const struct {
    std::string okres;
    std::string klucz;
    std::size_t przedrostek;
    std::string nazwa;
  } przypadki[] = {
      {"0903", "85123104567", 5, "Umowa090385123104567.rtf"},
      {"", "85123104567", 5, "Umowa85123104567.rtf"},
      {"0903", "           ", 14, "Umowa o prace0903           .rtf"},
  };
  for (const auto& p : przypadki) {
    ASSERT_TRUE(
        UstalNazwePlikuDokumentu("Umowa o prace", p.przedrostek, Pracownik(p.klucz, p.okres)));
    EXPECT_EQ(NazwaPlikuDokumentu, folder_.Text() + "\\ABC\\dokumenty\\" + p.nazwa);
  }
  // One key for each kind of refusal: a slash, a parent folder with a backslash, and a drive
  // colon.
  for (const char* klucz : {"12/34", "..\\x", "C:x"}) {
    dialogi_.Answer(platform::answer::kOk);
    EXPECT_FALSE(UstalNazwePlikuDokumentu("Umowa o prace", 5, Pracownik(klucz)));
    ASSERT_FALSE(dialogi_.Shown().empty());
    const testkit::ShownDialog& d = dialogi_.Shown().back();
    EXPECT_EQ(d.prompt, std::string("Niedozwolona nazwa pliku: Umowa0903") + klucz + ".rtf");
    EXPECT_EQ(d.title, "Błąd");
    EXPECT_EQ(d.style, platform::mb::kCritical);
    // The name is still the one from the last accepted case above, so a refused name leaves the
    // global untouched.
    EXPECT_EQ(NazwaPlikuDokumentu,
              folder_.Text() + "\\ABC\\dokumenty\\Umowa o prace0903           .rtf");
  }
}

// An employee without a key cannot be told apart by the name, so a name taken
// already (by another employee's document, whatever the letter case) gives way
// to the first free one; a keyed employee's own document keeps its name, once
// the user has let it replace the one there.
TEST_F(DokumentTest, AnEmployeeWithoutAKeyNeverTakesTheNameOfAnExistingDocument) {
  const std::string blanki(11, ' ');
  // The "no key, third" case has "UMOWA0903.rtf" in the folder: it blocks "Umowa0903.rtf" although
  // the letter case differs, and with "_2" taken too the search ends at "_3". For a blank key the
  // number goes before the blanks.
  const struct {
    const char* opis;
    std::string klucz;
    std::vector<std::string> istniejace;
    std::string nazwa;
  } przypadki[] = {
      {"keyed, new", "85123104567", {}, "Umowa090385123104567.rtf"},
      {"keyed, rebuilt", "85123104567", {"Umowa090385123104567.rtf"}, "Umowa090385123104567.rtf"},
      {"no key, first", "", {"Umowa090385123104567.rtf"}, "Umowa0903.rtf"},
      {"no key, second", "", {"Umowa0903.rtf"}, "Umowa0903_2.rtf"},
      {"no key, third", "", {"UMOWA0903.rtf", "Umowa0903_2.rtf"}, "Umowa0903_3.rtf"},
      {"blank key, first", blanki, {"Umowa0903.rtf"}, "Umowa0903" + blanki + ".rtf"},
      {"blank key, second",
       blanki,
       {"Umowa0903" + blanki + ".rtf"},
       "Umowa0903_2" + blanki + ".rtf"},
  };
  for (const auto& p : przypadki) {
    // Emptied for each case, since a file left by the case before would change which names are
    // free.
    std::filesystem::remove_all(folder_.Path() / "ABC" / "dokumenty");
    for (const std::string& plik : p.istniejace)
      folder_.WriteFile("ABC\\dokumenty\\" + plik, "{\\rtf1 inny}");
    // An answer is prepared only when the expected name exists already, which happens for the
    // rebuilt document of a keyed employee. Without a key the name chosen is free, so no question
    // comes.
    if (std::find(p.istniejace.begin(), p.istniejace.end(), p.nazwa) != p.istniejace.end())
      dialogi_.Answer(platform::answer::kYes);  // replace it
    ASSERT_TRUE(UstalNazwePlikuDokumentu("Umowa o prace", 5, Pracownik(p.klucz))) << p.opis;
    EXPECT_EQ(NazwaPlikuDokumentu, folder_.Text() + "\\ABC\\dokumenty\\" + p.nazwa) << p.opis;
  }
}

TEST_F(DokumentTest, TheDocumentsFolderIsMadeAndAFileIsReplacedWhole) {
  EXPECT_FALSE(platform::FolderExists(folder_.Text() + "\\ABC\\dokumenty"));
  DokumentRtf dlugi(14);
  // Long first, short second: had the new text been written over the start of the old file, the
  // 5000 characters would leave it larger than the 1000 bytes allowed at the end.
  dlugi.DopiszTekst(std::string(5000, 'x'));
  EXPECT_EQ(Tekst(dlugi), std::string(5000, 'x'));
  DokumentRtf krotki(14);
  krotki.DopiszTekst("krótki");
  EXPECT_EQ(Tekst(krotki), "krótki");
  EXPECT_LT(folder_.ReadFile("ABC\\dokumenty\\proba.rtf").size(), 1000u);
}

}  // namespace
