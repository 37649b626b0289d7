// The settlement file's shared pieces and the declaration alone: the value
// formats, the identifier, the final name, the whole declaration-only file of an
// owner byte for byte, the writer's choice, its dialogue, its refusals and its
// failures.
#include "social_insurance/kedu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;
namespace mb = platform::mb;

// Amount fields hold grosze padded with zeros, so a zero amount is a full field of zeros: ten
// digits for most amounts here, eleven for the section totals. The exact width matters because the
// finished file is compared byte for byte.
const std::string kZeraDRA10 = "0000000000";
const std::string kZeraDRA11 = "00000000000";

// The declaration-only file of the owner, written by hand from its layout.
std::vector<std::string> OczekiwanaDeklaracjaWlasciciela() {
  // The first eleven lines are the envelope of version 1.3, and after them the declaration
  // document opens. The "BRAK" field is 32 characters wide, 4 letters and 28 blanks.
  std::vector<std::string> l = {"<!DOCTYPE KEDU PUBLIC '-//ZUS//DTD KEDU 1.3//PL'[",
                                "<!ENTITY wersja '001.300' >",
                                "<!ENTITY strona.kodowa 'ISO 8859-2' >]>",
                                "<KEDU>",
                                "<naglowek.KEDU>",
                                std::string(51, ' '),
                                std::string(8, ' '),
                                std::string(24, ' '),
                                std::string(24, ' '),
                                "BRAK" + std::string(28, ' '),
                                "</naglowek.KEDU>",
                                "<ZUSDRA.DP>",
                                "<naglowek.DP>"};
  // Header fields 1 to 12 of the document, blank but each at its own width. Fields 13 and 14, "2"
  // and "401001", follow in the next list.
  for (int szerokosc : {51, 8, 8, 8, 24, 8, 24, 24, 8, 24, 24, 1})
    l.push_back(std::string(static_cast<std::size_t>(szerokosc), ' '));
  // The identifier "01102009" is "01", the month 10 and the year 2009, as the set symbol is empty.
  // The payer block pads the REGON to 14 characters, the short name and surname to 31 and the
  // first name to 22. The accident rate 1.67 % stands as " 167". In the first amounts 19520 is
  // 19.52 % of the base of 1000 zł, and 27520 is 19520 + 1500 + 6500.
  for (const std::string& linia : {std::string("2"),
                                   "401001" + std::string(26, ' '),
                                   std::string("</naglowek.DP>"),
                                   std::string("<ZUSDRA>"),
                                   std::string("<DADRA>"),
                                   std::string("1"),
                                   std::string("01102009"),
                                   std::string(8, ' '),
                                   std::string(6, ' '),
                                   std::string(12, ' '),
                                   std::string("</DADRA>"),
                                   std::string("<DIPL>"),
                                   std::string("5213456789"),
                                   std::string("015432109     "),
                                   std::string("70010112345"),
                                   std::string("1"),
                                   std::string("ABC123456"),
                                   "ORVETA SP. Z O.O." + std::string(14, ' '),
                                   "KOWALSKI" + std::string(23, ' '),
                                   "JAN" + std::string(19, ' '),
                                   std::string("01011970"),
                                   std::string(16, ' '),
                                   std::string(16, ' '),
                                   std::string(2, ' '),
                                   std::string("</DIPL>"),
                                   std::string("<INN7>"),
                                   std::string("1     "),
                                   std::string("00000000"),
                                   std::string("0"),
                                   std::string(" 167"),
                                   std::string("</INN7>"),
                                   std::string("<ZSDRAI>"),
                                   std::string("0000019520"),
                                   std::string("0000001500"),
                                   std::string("0000027520"),
                                   std::string("0000019520"),
                                   std::string("0000006500"),
                                   std::string("0000027520")})
    l.push_back(linia);
  // Zero amounts still take a line each. The program and the tests find a field by its place, so
  // one line fewer would shift everything after it.
  for (int i = 0; i < 12; ++i)
    l.push_back(kZeraDRA10);
  // 2450 is 2.45 % and 1670 is 1.67 % of the base of 1000 zł, in grosze; 4120 is their sum. The
  // three values stand twice.
  for (const char* linia :
       {"0000002450", "0000001670", "0000004120", "0000002450", "0000001670", "0000004120"})
    l.push_back(linia);
  for (int i = 0; i < 7; ++i)
    l.push_back(kZeraDRA10);
  // The section total 31640 is 27520 + 4120. With the health contribution 18000 and the 2450 of
  // the ZDRAV section it gives the grand total in LSKD: 31640 + 18000 + 2450 = 52090. The DDDU
  // section carries the owner's insurance code, his base of 1000 zł twice and his health base of
  // 2000 zł.
  for (const std::string& linia : {std::string("00000031640"),
                                   std::string("</ZSDRAI>"),
                                   std::string("<ZWDRA>"),
                                   kZeraDRA10,
                                   kZeraDRA10,
                                   kZeraDRA10,
                                   kZeraDRA10,
                                   kZeraDRA11,
                                   std::string("</ZWDRA>"),
                                   std::string("<RIVDRA>"),
                                   kZeraDRA11,
                                   std::string("00000031640"),
                                   std::string("</RIVDRA>"),
                                   std::string("<ZSDRA>"),
                                   std::string("0000018000"),
                                   kZeraDRA10,
                                   kZeraDRA10,
                                   std::string("00000018000"),
                                   std::string("</ZSDRA>"),
                                   std::string("<ZDRAV>"),
                                   std::string("0000002450"),
                                   kZeraDRA10,
                                   std::string("00000002450"),
                                   std::string("</ZDRAV>"),
                                   std::string("<LSKD>"),
                                   std::string("000000052090"),
                                   std::string("</LSKD>"),
                                   std::string("<KNDK>"),
                                   std::string(10, ' '),
                                   std::string(10, ' '),
                                   std::string(10, ' '),
                                   std::string(11, ' '),
                                   std::string("</KNDK>"),
                                   std::string("<DDDU>"),
                                   std::string("051000"),
                                   std::string("0000100000"),
                                   std::string("0000100000"),
                                   std::string("0000200000"),
                                   std::string(" "),
                                   std::string("</DDDU>"),
                                   std::string("<OPLS>"),
                                   std::string("0    "),
                                   std::string("     "),
                                   std::string("0    "),
                                   std::string("0    "),
                                   std::string("     "),
                                   std::string("0    "),
                                   std::string(8, ' '),
                                   std::string("15102009"),
                                   std::string("</OPLS>"),
                                   std::string("</ZUSDRA>"),
                                   std::string("<stopka.DP>"),
                                   std::string("</stopka.DP>"),
                                   std::string("</ZUSDRA.DP>"),
                                   std::string("<stopka.KEDU>"),
                                   std::string("</stopka.KEDU>"),
                                   std::string("</KEDU>")})
    l.push_back(linia);
  // The list has 145 lines, and other tests rely on the positions: element 31 is the identifier,
  // 42 the payer's short name, 57 the first contribution and 113 the grand total. A line added or
  // removed above moves them all.
  return l;
}

// Drives the settlement command through the form frmDoZUS, the way a user would: a test writes the
// month's set, clicks the command with scripted answers, then reads the file, the labels and the
// boxes shown.
class PlikKeduTest : public KeduTest {
 public:
  // The base comes first, since it makes the folders and sets the list date and the payer. The
  // empty set symbol makes the final file kPlikKoncowy; a test that wants another name types its
  // own symbol afterwards.
  void SetUp() override {
    KeduTest::SetUp();
    frmDoZUS->txtTerminPlatnosci.SetText(" 15");
    frmDoZUS->txtZestawZUS.SetText("");
  }
  // The form is a global that outlives a test, so it is destroyed here; otherwise its labels and
  // typed symbol would reach the next test. This happens before the base removes the folders.
  void TearDown() override {
    frmDoZUS.Destroy();
    KeduTest::TearDown();
  }

  // Clicks the writing command answering OK to the question and the completion.
  void WykonajZOk() {
    // Two answers are queued because a run shows two boxes: the question, then either the
    // completion or the refusal. Tests of a refusal can therefore use this helper as well.
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
  }

  // One script serves all runs of a test, so Shown() keeps growing from run to run. Tests with
  // several runs look at its last box or count from the size before the run.
  testkit::ScriptedDialogs dialogi;
};

// Checks the rounding around a half and the limit of the field. 0.01935 is 193.5 hundredths of a
// percent and goes up to 194, while 0.01934 stays at 193. A double cannot hold 0.01935 exactly, so
// the half has to be judged on the decimal value.
TEST(FormatyKeduTest, AccidentRateInWholeHundredthsOfAPercent) {
  const struct {
    double stawka;
    const char* pole;
  } przypadki[] = {{0.0167, " 167"},  {0.0067, "  67"}, {0.0193, " 193"}, {0.01935, " 194"},
                   {0.01934, " 193"}, {0, "   0"},      {0.0999, " 999"}};
  for (const auto& p : przypadki)
    EXPECT_EQ(StawkaWypadkowaKEDU(p.stawka), p.pole) << p.stawka;
  // 0.1 is 10 %, or 1000 hundredths, which needs four digits. The field has four characters but
  // the first is the blank for the sign, so the refusal reports a width of 3. The empty person
  // marks the value as the payer's own.
  try {
    StawkaWypadkowaKEDU(0.1);
    ADD_FAILURE() << "a rate of four digits was written";
  } catch (const PoleZaDuzeKEDU& odmowa) {
    EXPECT_EQ(odmowa.pole, "stopa procentowa składki wypadkowej");
    EXPECT_EQ(odmowa.numer, "1000");
    EXPECT_EQ(odmowa.szerokosc, 3u);
    EXPECT_EQ(odmowa.osoba, "");
  }
}

// "z" and "ZA" are the near misses: the comparison is case-sensitive and takes the whole symbol,
// not its first letter. The day 15 of the list date plays no part in the result.
TEST(FormatyKeduTest, IdentifierStartsWith51OnlyForTheSymbolZ) {
  const struct {
    const char* zestaw;
    const char* identyfikator;
  } przypadki[] = {{"Z", "51102009"}, {"z", "01102009"}, {"ZA", "01102009"}, {"", "01102009"}};
  for (const auto& p : przypadki)
    EXPECT_EQ(IdentyfikatorDokumentuKEDU(p.zestaw, "15-10-2009"), p.identyfikator) << p.zestaw;
}

// Polish letters show whether the width counts characters or bytes. "Łódź" has 4 characters but 7
// bytes in UTF-8, so counting bytes would cut it at width 6 instead of adding two blanks.
TEST(FormatyKeduTest, FieldsArePaddedAndCutByCharacters) {
  EXPECT_EQ(PoleKEDU("Łódź", 6), "Łódź  ");
  EXPECT_EQ(PoleKEDU(std::string(40, 'A'), 31), std::string(31, 'A'));
  EXPECT_EQ(PoleKEDU("Żółć", 2), "Żó");
  EXPECT_EQ(DataKEDU("07-03-1961"), "07031961");
  EXPECT_EQ(LiczbaOsobKEDU(12), "12    ");
  EXPECT_EQ(LiczbaOsobKEDU(999999), "999999");
  // 999999 fills the six characters exactly and is still written; one more needs a seventh digit.
  // It must be refused, as cutting it would leave 100000, a believable but wrong count.
  try {
    LiczbaOsobKEDU(1000000);
    ADD_FAILURE() << "a count of seven digits was written";
  } catch (const PoleZaDuzeKEDU& odmowa) {
    EXPECT_EQ(odmowa.pole, "liczba osób");
    EXPECT_EQ(odmowa.osoba, "");
  }
  // "Październik" already has 11 characters and takes no dashes; "Maj" takes eight.
  EXPECT_EQ(MiesiacKEDU("10"), "Październik");
  EXPECT_EQ(MiesiacKEDU("05"), "Maj--------");
}

// Every file of the social-insurance program reads the payer's birth date as
// eight digits, whether the payer window stored it with its dashes or, as it once
// asked, without them.
TEST(FormatyKeduTest, PayerBirthDateIsEightDigitsInEveryForm) {
  // Blanks around the stored date are dropped before its form is judged, and an empty date becomes
  // eight blanks, so the field keeps its width.
  const struct {
    const char* zapisana;
    const char* pole;
  } przypadki[] = {{"01-01-1970", "01011970"},
                   {" 31-12-1969 ", "31121969"},
                   {"01011970", "01011970"},
                   {"", "        "}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapisana);
    DataUrodzeniaPlatnika = p.zapisana;
    // Field 9 of the payer block is the birth date. All four forms are run because they must agree
    // on it even though the registration form leaves the identity document blank.
    for (const FormaPlatnikaKEDU forma :
         {kPlatnikDRA, kPlatnikWzorca, kPlatnikRaportu, kPlatnikZUA})
      EXPECT_EQ(PolePlatnikaKEDU(9, forma), p.pole);
  }
  // This test has no fixture to restore the payer globals, so it empties the one it changed.
  DataUrodzeniaPlatnika = "";
}

TEST_F(PlikKeduTest, OwnerAloneGetsTheWholeDeclarationByteForByte) {
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();

  // PlikZLinii turns the expected lines into ISO 8859-2 with CR LF, so the comparison covers the
  // encoding and the line ends as well as the text.
  EXPECT_EQ(Bajty(kPlikKoncowy), PlikZLinii(OczekiwanaDeklaracjaWlasciciela()));
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\zus\\Tymcza.kdu"));
  EXPECT_EQ(OkresListy, "") << "the shared period is the main window's to set";
}

// A failure of the declaration-only writer names the owner as the set holds him.
TEST_F(PlikKeduTest, AFailedDeclarationNamesTheOwnerAsTheSetHoldsHim) {
  // The set holds "Kowalski" while the payer's surname is "KOWALSKI". The different capitals show
  // which of the two sources the message took the name from.
  RekordRCP wlasciciel = Wlasciciel();
  wlasciciel.Nazwisko = "Kowalski";
  ZbiorPazdziernika({wlasciciel});
  // A folder standing under the final file's name makes the writer fail with error 75 at step 6,
  // after the question has been answered.
  std::filesystem::create_directories(
      platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy));
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, " Bład nr 75 w linni 6 Kowalski");
  // The status label must not say "Wykonany!" after a failure.
  EXPECT_EQ(frmDoZUS->Label9.Caption(), "");
}

// A full disk stops the declaration's writer: the message names the settlement
// file, and the zus folder keeps no working file.
TEST_F(PlikKeduTest, AFullDiskNamesTheSettlementFileAndLeavesNoWorkingFile) {
  ZbiorPazdziernika({Wlasciciel()});
  // Taken after the set is written, so the comparison at the end allows for the set file and the
  // template, but for no working file and no partly written settlement file.
  const auto przed = testkit::FolderTree(folder.Path() / "ORVETA" / "zus");
  const std::string pokazane = testkit::TextOnFullDisk(100, [&] {
    WykonajZOk();
    return dialogi.Prompts().back();
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage(
                          " Bład nr 75 w linni 6 KOWALSKI",
                          platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy)));
  EXPECT_EQ(testkit::FolderTree(folder.Path() / "ORVETA" / "zus"), przed);
}

// The full set replaces the template's lines by number: each of its first 142
// lines holds the declaration's tag, or a field of the declaration's width.
TEST(WzorzecKeduTest, TheShippedTemplateHasTheDeclarationOnlyLayoutLineForLine) {
  // Opened in binary so that the CR LF pairs reach LinieBajtow unchanged; it splits on them and
  // marks a last line that lacks one.
  std::ifstream plik(testkit::ShippedMasterFolder() / "wzorc.kdu", std::ios::binary);
  const std::string bajty{std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
  const std::vector<std::string> wzorzec = KeduTest::LinieBajtow(bajty);
  const std::vector<std::string> deklaracja = OczekiwanaDeklaracjaWlasciciela();
  ASSERT_GE(wzorzec.size(), 142u);
  for (std::size_t i = 0; i < 142; ++i) {
    EXPECT_EQ(platform::Len(wzorzec[i]), platform::Len(deklaracja[i])) << "line " << i + 1;
    // Only tags must be equal in text. Fields differ in content, as the template is not filled in,
    // and for them the equal length is enough.
    if (deklaracja[i].front() == '<') {
      EXPECT_EQ(wzorzec[i], deklaracja[i]) << "line " << i + 1;
    }
  }
  // Counted from 1, these are the first two fields of DADRA, the four of INN7, the three of ZDRAV,
  // the insurance code in DDDU and the last two fields of OPLS. In the template they must be
  // blank.
  for (int numer : {31, 32, 52, 53, 54, 55, 109, 110, 111, 123, 136, 137})
    EXPECT_EQ(wzorzec[static_cast<std::size_t>(numer - 1)].find_first_not_of(' '),
              std::string::npos)
        << "line " << numer;
  EXPECT_EQ(wzorzec[113], "000000000000");
}

// The old caption "stare" is set first, so that the later "Wykonany!" can only come from this run.
// The path in the box and in the label is the one LinuxPath gives, and the file must exist under
// it.
TEST_F(PlikKeduTest, CompletionShowsTheBoxAndTheGreenLabelWithThePathAndMonth) {
  ZbiorPazdziernika({Wlasciciel()});
  frmDoZUS->Label9.SetCaption("stare");
  WykonajZOk();

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy wykonać zbiór na ten miesiąc w Płatniku ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kOkCancel + mb::kQuestion);
  const std::string sciezka =
      platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy).string();
  EXPECT_EQ(dialogi.Shown()[1].prompt,
            "Zbior DO PLATNIKA zostal utworzony\nZapisano w pliku " + sciezka);
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kExclamation);
  EXPECT_EQ(frmDoZUS->Label9.Caption(), "Wykonany!");
  EXPECT_EQ(frmDoZUS->Label7.BackColor(), 0xC0FFC0);
  // The month follows the path directly. "Październik" fills its 11 characters, so no dashes show
  // after it.
  EXPECT_EQ(frmDoZUS->Label7.Caption(),
            " Przejdź do płatnika ZUS i wskaż utworzony plik KDU " + sciezka + "Październik");
  EXPECT_TRUE(std::filesystem::exists(sciezka));
}

// The name has 9 + 1 + 30 = 40 characters and is cut to 31, which leaves 21 of the "Y". The "Ś"
// inside would make a cut by bytes end one letter too early.
TEST_F(PlikKeduTest, PayerNamesAreCutAndTheSymbolNamesTheFile) {
  NazwaSkroconaPlatnika = std::string(9, 'X') + "Ś" + std::string(30, 'Y');
  ZbiorPazdziernika({Wlasciciel()});
  frmDoZUS->txtZestawZUS.SetText("Z");
  WykonajZOk();

  const std::vector<std::string> linie = LiniePliku("zus\\200910~1rozliczenioweZ.KDU");
  // Stops the test before the elements below are read from a list that may be too short.
  ASSERT_EQ(linie.size(), 145u);
  EXPECT_EQ(linie[31], "51102009");
  EXPECT_EQ(linie[42], std::string(9, 'X') + "Ś" + std::string(21, 'Y'));
  // 0xA6 is "Ś" in ISO 8859-2, so finding this byte proves the encoding of the file itself, not
  // only of the converted lines.
  EXPECT_NE(Bajty("zus\\200910~1rozliczenioweZ.KDU").find('\xA6'), std::string::npos);
  EXPECT_EQ(ZestawZUS, "Z");
}

// The declaration alone refuses an identifier wider than its field, the
// owner's insurance code or the payer's tax id of eleven digits (its dashes
// left out), and an accident rate of more places than its field's, and the
// earlier file stays byte for byte.
TEST_F(PlikKeduTest, AnIdentifierWiderThanItsFieldRefusesTheDeclaration) {
  // A valid run first leaves a file to compare with. Each case below then spoils one value only
  // and mends the previous one, so that every refusal has a single cause.
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();
  const std::string wczesniejszy = Bajty(kPlikKoncowy);

  RekordRCP dlugiKod = Wlasciciel();
  dlugiKod.KodUbezpieczenia = "0510000";
  ZbiorPazdziernika({dlugiKod});
  WykonajZOk();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: pole „kod tytułu ubezpieczenia” osoby KOWALSKI JAN "
            "ma 7 znaków (0510000), a mieści 6. Ucięte byłoby błędne. Popraw dane tej osoby.");
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);

  // Without its dashes this number has 3 + 3 + 2 + 3 = 11 digits. The refusal shows the number in
  // that form, because the width is checked after the dashes are dropped.
  NipPlatnika = "521-345-67-891";
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: pole „NIP” płatnika ma 11 znaków (52134567891), a "
            "mieści 10. Ucięte byłoby błędne. Popraw dane płatnika.");
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
  NipPlatnika = "5213456789";

  // The payer's global holds the rate in percent, so 10 becomes the fraction 0.1 and then 1000,
  // one digit more than the field takes.
  StawkaWypadkowaPlatnika = 10;
  WykonajZOk();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: pole „stopa procentowa składki wypadkowej” płatnika "
            "ma 4 znaki (1000), a mieści 3. Ucięte byłoby błędne. Popraw dane płatnika.");
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\zus\\Tymcza.kdu"));
}

// The payer's tax id as the payer window takes it, with dashes or blanks, and
// his identity card with a blank or in small letters, give the same file as
// their digits and capitals.
TEST_F(PlikKeduTest, ThePayersIdentifiersAreWrittenAsTheirDigitsAndCapitals) {
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();
  const std::string oczekiwany = Bajty(kPlikKoncowy);
  // "521-345-67-89" is 13 characters long in a field of 10. It fits only because the dashes are
  // dropped before the length is checked; the other order would refuse a correct number.
  const struct {
    std::string nip;
    std::string dowod;
  } przypadki[] = {{"521-345-67-89", "ABC 123456"},
                   {"521 345 67 89", "abc123456"},
                   {" 5213456789", "abc-123456"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nip + " " + p.dowod);
    NipPlatnika = p.nip;
    DowodPlatnika = p.dowod;
    WykonajZOk();
    EXPECT_EQ(Bajty(kPlikKoncowy), oczekiwany);
  }
}

TEST_F(PlikKeduTest, ASecondRunReplacesTheFileWithoutAQuestion) {
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();
  RekordRCP wiekszy = Wlasciciel();
  wiekszy.PodstawaZUS = 2000;
  ZbiorPazdziernika({wiekszy});
  WykonajZOk();

  // Element 57 is the first contribution: 19.52 % of the new base of 2000 zł is 390.40 zł. The
  // first run wrote 0000019520 there, so this value shows that the file was replaced.
  EXPECT_EQ(LiniePliku(kPlikKoncowy)[57], "0000039040");
  // Two boxes for each run, the question and the completion; a question about overwriting would
  // make a fifth.
  EXPECT_EQ(dialogi.Shown().size(), 4u);
}

TEST_F(PlikKeduTest, CancelWritesNothing) {
  ZbiorPazdziernika({Wlasciciel()});
  // Only the question gets an answer. After Cancel neither the final file nor the working file may
  // exist.
  dialogi.Cancel();
  frmDoZUS->CmdWykonajRCA.Click();

  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy));
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\zus\\Tymcza.kdu"));
}

TEST_F(PlikKeduTest, ASymbolThatIsNoPlainNameIsRefused) {
  ZbiorPazdziernika({Wlasciciel()});
  // The symbol becomes part of the file's name, so a backslash in it would point the path to
  // another folder. The refusal comes after the question, as the second box, and under the same
  // title.
  frmDoZUS->txtZestawZUS.SetText("..\\A");
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Symbol zestawu może zawierać tylko litery i cyfry !");
  EXPECT_EQ(dialogi.Shown()[1].title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kExclamation);
  EXPECT_EQ(PlikiZusPoKolei(), (std::vector<std::string>{"rcp0910.dta", "wzorc.kdu"}));
}

// Which writer runs shows in the file: the declaration alone has 145 lines and
// no contribution report.
TEST_F(PlikKeduTest, TheListDatesSetChoosesTheWriter) {
  RekordRCP inny = Wlasciciel();
  // The same person with another insurance code. The pair of single-record cases shows that the
  // code decides, not just the number of records.
  inny.KodUbezpieczenia = "011000";
  const struct {
    const char* opis;
    std::vector<RekordRCP> zbior;
    bool deklaracjaSama;
  } przypadki[] = {{"one owner", {Wlasciciel()}, true},
                   {"one employee", {inny}, false},
                   {"owner and employee", {Wlasciciel(), inny}, false},
                   {"empty set", {}, false}};
  for (const auto& p : przypadki) {
    ZbiorPazdziernika(p.zbior);
    // The shared period deliberately names March while the set is October's. The writer must find
    // the set by the list date; there is no set for March in this test.
    OkresListy = "0903";
    WykonajZOk();
    const std::vector<std::string> linie = LiniePliku(kPlikKoncowy);
    const bool maRaport = std::find(linie.begin(), linie.end(), "<ZUSRCA.DP>") != linie.end();
    // Each case is checked both ways: the declaration alone has no ZUSRCA document and exactly 145
    // lines, and the full set has the document and another length. The empty set belongs to the
    // full writer.
    EXPECT_EQ(!maRaport, p.deklaracjaSama) << p.opis;
    EXPECT_EQ(linie.size() == 145u, p.deklaracjaSama) << p.opis;
  }
}

// A month without a set (here only March's was built) is refused before either
// writer asks anything, and no file is written.
TEST_F(PlikKeduTest, AMissingSetIsRefusedByTheCommand) {
  // ZapiszZbior writes March's set, rcp0903.dta, so the folder does hold a set, but not the one
  // for the list date.
  ZapiszZbior({Wlasciciel()});
  dialogi.Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();

  // The single box is the refusal. A second one would mean that the writer had already asked its
  // question.
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Brak zbioru RCP za miesiąc 10-2009: nie został wykonany albo jego wykonanie się nie "
            "powiodło. Wykonaj zbiór tego miesiąca ponownie przyciskiem „Połącz i sortuj zbiór "
            "do Płatnika ZUS (RCP)”, a potem plik do Płatnika.");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(PlikiZusPoKolei(), (std::vector<std::string>{"rcp0903.dta", "wzorc.kdu"}));
}

// The owner's damaged record: an amount beyond what its field holds refuses the
// declaration, names the owner and the field and leaves the earlier file alone.
TEST_F(PlikKeduTest, AnAmountTooLargeForItsFieldRefusesTheDeclaration) {
  ZbiorPazdziernika({Wlasciciel()});
  WykonajZOk();
  const std::string wczesniejszy = Bajty(kPlikKoncowy);

  // With 1e300 the contribution is refused first, because it is written before the base.
  // 21474836.48 zł is 2147483648 grosze, one above the largest signed 32-bit number; its
  // contributions still fit, so the base is the field named, although its ten digits would fill
  // the field exactly.
  const struct {
    const char* opis;
    double podstawa;
    const char* pole;
  } przypadki[] = {
      {"base 1e300", 1e300, "składka emerytalna"},
      {"base one grosz over 32 bits", 21474836.48, "podstawa składek emerytalnej i rentowych"}};
  for (const auto& p : przypadki) {
    RekordRCP uszkodzony = Wlasciciel();
    uszkodzony.PodstawaZUS = p.podstawa;
    ZbiorPazdziernika({uszkodzony});
    // The script keeps the boxes of earlier runs, so the two new ones are counted from here.
    const std::size_t wczesniejszeOkna = dialogi.Shown().size();
    WykonajZOk();

    ASSERT_EQ(dialogi.Shown().size(), wczesniejszeOkna + 2) << p.opis;
    EXPECT_EQ(dialogi.Shown().back().prompt,
              std::string("Zbiór KDU nie został utworzony: pole „") + p.pole +
                  "” osoby KOWALSKI JAN ma wartość za dużą, by ją zapisać. Popraw dane tej osoby "
                  "w zestawie składek.")
        << p.opis;
    EXPECT_EQ(dialogi.Shown().back().style, mb::kExclamation) << p.opis;
    EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy) << p.opis;
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\zus\\Tymcza.kdu")) << p.opis;
  }

  RekordRCP najwiekszy = Wlasciciel();
  // The largest accepted base, one grosz below the refused one, must be written in full:
  // 2147483647.
  najwiekszy.PodstawaZUS = 21474836.47;
  ZbiorPazdziernika({najwiekszy});
  WykonajZOk();
  const std::vector<std::string> linie = LiniePliku(kPlikKoncowy);
  const auto dddu = std::find(linie.begin(), linie.end(), "<DDDU>");
  // Makes sure the tag was found with two lines after it before they are read. The insurance code
  // comes first and the base second.
  ASSERT_GE(linie.end() - dddu, 3);
  EXPECT_EQ(*(dddu + 2), "2147483647");
}

}  // namespace
