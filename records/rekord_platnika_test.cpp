// The payer register: the record's 31 lines byte for byte, names with commas and
// quotes, the contact block, the account choice, the rewrite and a fresh register.
#include "records/rekord_platnika.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/files.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// Runs the register functions against a real file in a data folder and checks both the raw text on
// disk and the values read back. The functions take their paths and payer data from global
// variables, so SetUp resets those and points them at the folder before each test. Most fixture
// tests build records with Platnik and write them with ZapiszRejestr, which calls the record
// writer directly and so prepares a file without the rewrite. The contact block and the account
// choice need no file and are tested without the fixture.
class RekordPlatnikaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the two paths are assigned, so it cannot undo them.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SciezkaMojaFirma = SciezkaDanych + "\\MojaFirma.txt";
  }

  static RekordPlatnika Platnik(const std::string& numer, const std::string& skrot) {
    RekordPlatnika r;
    r.NumerRekordu = numer;
    r.Skrot = skrot;
    r.Nazwa = "Przedsiębiorstwo " + skrot;
    r.Miejscowosc = "Kalisz";
    r.WybraneKonto = "0";
    return r;
  }

  void ZapiszRejestr(const std::vector<RekordPlatnika>& rekordy) {
    // The writer goes out of scope on return, before a test opens the same file for reading.
    platform::RecordWriter plik(SciezkaMojaFirma);
    for (const RekordPlatnika& r : rekordy)
      ZapiszRekordPlatnika(plik, r);
  }

  // Each test has its own fixture object and so its own folder, built before SetUp asks for its
  // path.
  testkit::DataFolder folder;
};

std::string LiniePlatnika(const std::vector<std::string>& linie) {
  std::string tekst;
  // The last line gets its line end too, as in the register, so 31 entries give 31 line ends.
  for (const std::string& linia : linie)
    tekst += linia + "\r\n";
  return tekst;
}

TEST_F(RekordPlatnikaTest, FreshRegisterHoldsShortNameAsNameAndZeroRate) {
  ZalozRejestrPlatnikow("ORVETA");
  // The expected lines add up in file order: 3 for the number and names, 8 empty texts, the empty
  // line of field 12, 15 empty texts, then fields 28 to 31, which makes 31.
  std::vector<std::string> linie = {"\" 1\"", "\"ORVETA\"", "\"ORVETA\""};
  linie.insert(linie.end(), 8, "\"\"");
  // An empty Variant leaves nothing on its line, while an empty string leaves a pair of quotes.
  linie.push_back("");
  linie.insert(linie.end(), 15, "\"\"");
  linie.insert(linie.end(), {"\"\"", "\"\"", "0", ""});
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), LiniePlatnika(linie));
  EXPECT_EQ(linie.size(), 31u);
  EXPECT_EQ(SciezkaMojaFirma, folder.Text() + "\\MojaFirma.txt");
}

TEST_F(RekordPlatnikaTest, FreshRegisterTakesThePayerVariablesAsTheyStand) {
  NazwaPlatnika = "Zakład Usług Leśnych";
  NipPlatnika = "618-100-22-33";
  StawkaWypadkowaPlatnika = 1.67;
  ZalozRejestrPlatnikow("ZUL");
  const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  ASSERT_EQ(rekordy.size(), 1u);
  // The short name ZUL must not appear here: it stands in only when NazwaPlatnika is empty.
  EXPECT_EQ(rekordy[0].Nazwa, "Zakład Usług Leśnych");
  EXPECT_EQ(rekordy[0].Nip, "618-100-22-33");
  EXPECT_DOUBLE_EQ(rekordy[0].WypadkowaStawka, 1.67);
}

TEST_F(RekordPlatnikaTest, NameWithCommasAndQuotesSurvivesAsQuotedLine) {
  RekordPlatnika r = Platnik(" 1", "PHU");
  r.Nazwa = "P.H.U. \"Jaś, Małgosia\" s.c., Kalisz";
  r.NazwaSkrocona = "\"JAŚ\", s.c.";
  ZapiszRejestr({r});
  const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  ASSERT_EQ(rekordy.size(), 1u);
  // The defaulted comparison covers all 31 fields, so this also shows that the empty texts and the
  // two empty Variants come back as they were.
  EXPECT_EQ(rekordy[0], r);
  const std::string plik = folder.ReadFile("MojaFirma.txt");
  // The raw text must show the inner quote as a single character, neither doubled nor replaced;
  // the next check looks for the closing quote directly before the line end.
  EXPECT_NE(plik.find("\r\n\"P.H.U. \"Ja"), std::string::npos);
  EXPECT_NE(plik.find("\" s.c., Kalisz\"\r\n"), std::string::npos);
}

TEST_F(RekordPlatnikaTest, QuoteInATextItemIsStoredAsTwoApostrophes) {
  RekordPlatnika r = Platnik(" 1", "A\"B");
  r.Nazwisko = "O\"Brien";
  ZapiszRejestr({r});
  const RekordPlatnika przeczytany = CzytajRejestrPlatnikow().at(0);
  // The replacement is not undone on reading, so the record read back differs from r and the
  // fields are compared one by one.
  EXPECT_EQ(przeczytany.Skrot, "A''B");
  EXPECT_EQ(przeczytany.Nazwisko, "O''Brien");
}

TEST_F(RekordPlatnikaTest, RateTypedWithCommaIsStoredAsNumber) {
  RekordPlatnika r = Platnik(" 1", "ABC");
  r.WypadkowaStawka = 1.67;
  ZapiszRejestr({r});
  // The rate has to stand alone on its line, unquoted and with a decimal point.
  EXPECT_NE(folder.ReadFile("MojaFirma.txt").find("\r\n1.67\r\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(CzytajRejestrPlatnikow().at(0).WypadkowaStawka, 1.67);
}

TEST(KontaktPlatnika, BlockIsHundredCharactersCutToItsParts) {
  const std::string mail(60, 'm');
  const std::string blok = ZlozKontakt({mail, "062 767 11 22 wew. 1234", "skr. poczt. 15"});
  // size() counts bytes, which equals the number of characters here because the three parts are
  // plain ASCII.
  ASSERT_EQ(blok.size(), 100u);
  const Kontakt czesci = RozlozKontakt(blok);
  EXPECT_EQ(czesci.mail, std::string(50, 'm'));
  // The fax text has 23 characters and loses its last three at the width of 20; the box text has
  // 14 and is filled up with 16 blanks to 30.
  EXPECT_EQ(czesci.fax, "062 767 11 22 wew. 1");
  EXPECT_EQ(czesci.skrytka, "skr. poczt. 15                ");
}

TEST(KontaktPlatnika, ShortOrEmptyBlockGivesShortOrEmptyParts) {
  const Kontakt pusty = RozlozKontakt("");
  EXPECT_EQ(pusty.mail + pusty.fax + pusty.skrytka, "");
  // The 14 characters all fall within positions 1 to 50, so nothing is left for the other two
  // parts.
  const Kontakt krotki = RozlozKontakt("biuro@firma.pl");
  EXPECT_EQ(krotki.mail, "biuro@firma.pl");
  EXPECT_EQ(krotki.fax, "");
  EXPECT_EQ(krotki.skrytka, "");
}

TEST(KontaktPlatnika, ContactBlockCountsPolishLettersAsOneCharacter) {
  const Kontakt czesci = RozlozKontakt(ZlozKontakt({"łódź@poczta.pl", "", "Łęczyca"}));
  // The address has 14 characters, so 36 blanks fill it to 50. Counted in UTF-8 bytes it would
  // have 17 and get only 33.
  EXPECT_EQ(czesci.mail, "łódź@poczta.pl" + std::string(36, ' '));
  EXPECT_EQ(czesci.skrytka, "Łęczyca" + std::string(23, ' '));
}

TEST(KontoPlatnika, Field13NamesTheAccountElement) {
  const struct {
    const char* pole;
    // The last row shows that the blank of a record number such as " 1" is not accepted in field
    // 13.
    int indeks;
  } przypadki[] = {{"", 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"T", 0}, {" 1", 0}};
  for (const auto& p : przypadki)
    EXPECT_EQ(IndeksKonta(p.pole), p.indeks) << "field 13: \"" << p.pole << "\"";
}

TEST_F(RekordPlatnikaTest, RewriteRenumbersAndFillsEmptyNamesOnRequest) {
  RekordPlatnika bezNazwy = Platnik(" 2", "BEZ");
  bezNazwy.Nazwa.clear();
  ZapiszRejestr({Platnik(" 1", "ABC"), bezNazwy, Platnik(" 3", "XYZ")});
  PrzepiszRejestrPlatnikow(
      [](std::vector<RekordPlatnika>& rekordy) {
        // With ABC gone, BEZ moves up from " 2" to " 1" and XYZ from " 3" to " 2", but only
        // because the lambda renumbers them itself.
        rekordy.erase(rekordy.begin());
        PonumerujPlatnikow(rekordy);
      },
      PustaNazwa::kZeSkrotu);
  const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[0].NumerRekordu, " 1");
  EXPECT_EQ(rekordy[0].Nazwa, "BEZ");
  EXPECT_EQ(rekordy[1].NumerRekordu, " 2");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\tym.dta"));
}

TEST_F(RekordPlatnikaTest, RewriteKeepsEmptyNameWhenAsked) {
  RekordPlatnika bezNazwy = Platnik(" 1", "BEZ");
  bezNazwy.Nazwa.clear();
  ZapiszRejestr({bezNazwy});
  // The empty change still makes a full read and write, so the outcome depends on the PustaNazwa
  // choice alone.
  PrzepiszRejestrPlatnikow([](std::vector<RekordPlatnika>&) {}, PustaNazwa::kJakPrzeczytana);
  EXPECT_EQ(CzytajRejestrPlatnikow().at(0).Nazwa, "");
}

TEST_F(RekordPlatnikaTest, RewriteKeepsFieldsAsReadIncludingEmptyLines) {
  ZalozRejestrPlatnikow("ORVETA");
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  // Filling empty names has no effect here because the fresh register already holds ORVETA as the
  // name. Comparing the raw text shows that the empty lines of fields 12 and 31 do not turn into
  // quoted empty texts.
  PrzepiszRejestrPlatnikow([](std::vector<RekordPlatnika>&) {}, PustaNazwa::kZeSkrotu);
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
}

TEST_F(RekordPlatnikaTest, IncompleteLastRecordFailsWith62AndLeavesRegister) {
  ZapiszRejestr({Platnik(" 1", "ABC")});
  // One whole record is followed by two lines of a second, so the reader is not at the end after
  // the first and fails when it wants field 3.
  const std::string urwany = folder.ReadFile("MojaFirma.txt") + "\" 2\"\r\n\"XYZ\"\r\n";
  folder.WriteFile("MojaFirma.txt", urwany);
  EXPECT_EQ(testkit::ErrorNumber([] {
              PrzepiszRejestrPlatnikow([](std::vector<RekordPlatnika>&) {}, PustaNazwa::kZeSkrotu);
            }),
            62);
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), urwany);
}

TEST_F(RekordPlatnikaTest, CurrentPayerIsFoundByShortNameNotByPlace) {
  RekordPlatnika abc = Platnik(" 1", "ABC");
  abc.Konto1 = "11 1020 1010 0000 0102 0000 0001";
  abc.Konto2 = "22 1140 2004 0000 3102 7654 3210";
  // Counting from 0, "1" means the second account, so Konto2 is expected below.
  abc.WybraneKonto = "1";
  abc.WypadkowaStawka = 2.5;
  ZapiszRejestr({abc, Platnik(" 2", "XYZ")});
  // Small letters and a trailing blank still have to match ABC.
  SkrotPlatnika = "abc ";
  EXPECT_TRUE(CzytajBiezacegoPlatnika());
  EXPECT_EQ(NazwaPlatnika, "Przedsiębiorstwo ABC");
  EXPECT_EQ(KontoBankowePlatnika, "22 1140 2004 0000 3102 7654 3210");
  EXPECT_DOUBLE_EQ(StawkaWypadkowaPlatnika, 2.5);
  SkrotPlatnika = "NIEMA";
  EXPECT_FALSE(CzytajBiezacegoPlatnika());
  // The failed search must leave the values of the payer found before.
  EXPECT_EQ(NazwaPlatnika, "Przedsiębiorstwo ABC");
}

}  // namespace
