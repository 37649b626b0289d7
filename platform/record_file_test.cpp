// Record files written and read as the original program wrote them: items, lines,
// code pages, and the errors of bad files and paths.
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "testkit/error_number.h"

namespace {

using platform::CodePage;
using platform::RecordReader;
using platform::RecordText;
using platform::RecordWriter;
using platform::Variant;
using platform::VariantKind;
using platform::WriteMode;

// A temporary folder for the files of one test; paths into it are written the
// system's way, with a backslash before the file name.
class RecordFile : public testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so it needs a writable string, and pattern then holds the
  // real folder. If it fails, the assertion stops the test before its body runs.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "trelvin-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Readers and writers get this backslash form and must translate it themselves. WriteBytes and
  // BytesOf use a slash and the standard streams, so they handle the bytes without the code under
  // test.
  std::string PathOf(const std::string& name) const { return folder_ + "\\" + name; }

  void WriteBytes(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // before the test opens a reader.
    std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
  }

  std::string BytesOf(const std::string& name) const {
    std::ifstream file(folder_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Every item of a file, read as text to the end.
  std::vector<std::string> TextsOf(const std::string& name) const {
    RecordReader reader(PathOf(name));
    std::vector<std::string> texts;
    // Eof is asked before each read because reading past the last item throws error 62.
    while (!reader.Eof())
      texts.push_back(reader.Text());
    return texts;
  }

  std::string folder_;
};

TEST_F(RecordFile, SettingsLineReadsIntoEightItemsAndIsWrittenBackByteForByte) {
  // Item 0 is a quoted empty text, while item 4 has nothing between its commas. They must stay
  // distinct as Variants, since the first is written back as two quotes and the second as nothing.
  const std::string line = "\"\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n";
  WriteBytes("instalka.dat", line);

  RecordReader reader(PathOf("instalka.dat"));
  std::vector<Variant> items(8);
  for (Variant& item : items)
    reader.Input(item);
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(items[1], Variant("C:\\Trelvin"));
  EXPECT_EQ(items[4].Kind(), VariantKind::kEmpty);
  EXPECT_EQ(items[6], Variant(3));
  EXPECT_EQ(items[7], Variant("15-03-2009"));

  RecordWriter writer(PathOf("kopia.dat"));
  writer.Write(items[0], items[1], items[2], items[3], items[4], items[5], items[6], items[7]);
  writer.Close();
  EXPECT_EQ(BytesOf("kopia.dat"), line);
}

TEST_F(RecordFile, OneItemPerLineRecordOfMixedKindsIsRewrittenUnchanged) {
  // The number 5 and the text "5" differ only by their quotes, the blank line is one empty item,
  // and -.25 and 1E+16 must come back in the same spelling.
  const std::string record =
      "\"<Poczatek>\"\r\n\"KOWALSKI\"\r\n\"\"\r\n\r\n5\r\n\"5\"\r\n-.25\r\n1E+16\r\n"
      "\" 1  2\"\r\n\"15-03-2009X          \"\r\n1\r\n\"<koniec>\"\r\n";
  WriteBytes("Lista.per", record + record);

  RecordReader reader(PathOf("Lista.per"));
  RecordWriter writer(PathOf("Tymcz.per"));
  // Item keeps the kind, which decides whether quotes are written; reading with Text would lose
  // it. Each Write call ends its own line.
  while (!reader.Eof())
    writer.Write(reader.Item());
  writer.Close();
  EXPECT_EQ(BytesOf("Tymcz.per"), record + record);
}

TEST_F(RecordFile, WritesTextsNumbersAndEmptiesInTheRecordConvention) {
  RecordWriter writer(PathOf("ADMGod0403.dta"));
  // Numbers stand without quotes and without a zero before the point, so 0.5 becomes .5. An empty
  // Variant leaves nothing between the commas, while an empty text leaves two quotes.
  writer.Write("KOWALSKI", std::string("Jan"), 2500.5, 3, 0.5, -0.25, 12L, Variant(), "");
  writer.Write();
  writer.Write(Variant(), Variant());
  writer.Close();
  EXPECT_EQ(BytesOf("ADMGod0403.dta"),
            "\"KOWALSKI\",\"Jan\",2500.5,3,.5,-.25,12,,\"\"\r\n"
            "\r\n"
            ",\r\n");
}

// Lines made once in memory and printed are the bytes the writer writes, the
// Polish letters in the file's code page.
TEST_F(RecordFile, RecordTextHoldsTheLinesTheWriterWrites) {
  RecordText text;
  text.Write("Łódź \"Nowa\"", 2500.5, Variant(), "");
  text.Write();
  RecordWriter writer(PathOf("z_tekstu.dta"));
  writer.Print(text.Text());
  writer.Write("Łódź \"Nowa\"", 2500.5, Variant(), "");
  writer.Write();
  writer.Close();
  // The letter d is written as \x64 because a hex escape takes in all the hex digits that follow
  // it: \xF3d would be read as one escape.
  const std::string line = "\"\xA3\xF3\x64\x9F ''Nowa''\",2500.5,,\"\"\r\n\r\n";
  EXPECT_EQ(BytesOf("z_tekstu.dta"), line + line);
}

// A long text is converted in pieces; none splits a Polish letter.
TEST_F(RecordFile, ALongTextIsWrittenWholeWithEveryLetter) {
  // In UTF-8 the letter ł takes two bytes, here at offsets 65535 and 65536, so a cut after 65536
  // bytes would fall between them. On disk it is one byte.
  const std::string a(65535, 'a');
  RecordWriter writer(PathOf("dlugi.dta"));
  writer.Print(a + "łódź" + a + "ź");
  writer.Close();
  EXPECT_EQ(BytesOf("dlugi.dta"), a + "\xB3\xF3\x64\x9F" + a + "\x9F");
}

// A quote inside a text would end its item early and shift every later item, so
// the writer makes each one two apostrophes, whichever way the text is given.
TEST_F(RecordFile, AQuoteInsideATextCannotEndItsItem) {
  RecordWriter writer(PathOf("Dane.dta"));
  // Written unchanged, the text b","c would be read back as two items, b and c, and the last text
  // would move from sixth to seventh place. A comma needs no such change because it stays inside
  // the quotes.
  writer.Write("Dom \"Pod Lipą\"", std::string("Kowalski \"Kowal\", junior"), 12,
               Variant("b\",\"c"), Variant("\""), "ostatni");
  writer.Close();
  EXPECT_EQ(BytesOf("Dane.dta"),
            "\"Dom ''Pod Lip\xB9''\",\"Kowalski ''Kowal'', junior\",12,\"b'',''c\",\"''\","
            "\"ostatni\"\r\n");
  // The replacement is one way: reading returns the pairs of apostrophes, not the quotes first
  // given.
  EXPECT_EQ(TextsOf("Dane.dta"),
            (std::vector<std::string>{"Dom ''Pod Lipą''", "Kowalski ''Kowal'', junior", "12",
                                      "b'',''c", "''", "ostatni"}));
}

TEST(WithoutDoubleQuotes, MakesEveryQuoteTwoApostrophesAndLeavesTheRest) {
  EXPECT_EQ(platform::WithoutDoubleQuotes("PPHU \"Bis\""), "PPHU ''Bis''");
  EXPECT_EQ(platform::WithoutDoubleQuotes("\"\"\""), "''''''");
  EXPECT_EQ(platform::WithoutDoubleQuotes("Zakład ''Łąka'', Śrem"), "Zakład ''Łąka'', Śrem");
  EXPECT_EQ(platform::WithoutDoubleQuotes(""), "");
}

TEST_F(RecordFile, PolishLettersAreWindows1250OnDiskAndUtf8InMemory) {
  RecordWriter writer(PathOf("MojaFirma.txt"));
  writer.Write("Łódź", "ŻÓŁTOWSKA");
  writer.Close();
  EXPECT_EQ(BytesOf("MojaFirma.txt"), "\"\xA3\xF3\x64\x9F\",\"\xAF\xD3\xA3TOWSKA\"\r\n");

  RecordReader reader(PathOf("MojaFirma.txt"));
  std::string town;
  std::string surname;
  reader.Input(town, surname);
  EXPECT_EQ(town, "Łódź");
  EXPECT_EQ(surname, "ŻÓŁTOWSKA");
}

TEST_F(RecordFile, InterchangeLinesAreWrittenRawInIso8859_2) {
  RecordWriter writer(PathOf("KEDU.xml"), WriteMode::kOutput, CodePage::kIso8859_2);
  writer.PrintLine("<DIPL>");
  // Ś and Ą have different bytes in the two code pages, A6 and A1 in ISO 8859-2 but 8C and A5 in
  // Windows-1250, so this word shows which one was used.
  writer.Print("ŚWIĄTEK");
  // Print leaves the line open, so these spaces land after the name. LineInput must return them,
  // though an unquoted item would lose its trailing spaces.
  writer.PrintLine("   ");
  writer.PrintLine();
  writer.Close();
  EXPECT_EQ(BytesOf("KEDU.xml"), "<DIPL>\r\n\xA6WI\xA1TEK   \r\n\r\n");

  RecordReader reader(PathOf("KEDU.xml"), CodePage::kIso8859_2);
  EXPECT_EQ(reader.LineInput(), "<DIPL>");
  EXPECT_EQ(reader.LineInput(), "ŚWIĄTEK   ");
  EXPECT_EQ(reader.LineInput(), "");
  EXPECT_TRUE(reader.Eof());
}

TEST_F(RecordFile, AppendCreatesAMissingFileAndWritesAfterTheEnd) {
  // The writer is a temporary destroyed at the end of the statement, which closes the file and
  // puts its line on disk before the next writer opens it.
  RecordWriter(PathOf("Dane.dta"), WriteMode::kAppend).Write("2008");
  RecordWriter(PathOf("Dane.dta"), WriteMode::kAppend).Write("2009");
  EXPECT_EQ(BytesOf("Dane.dta"), "\"2008\"\r\n\"2009\"\r\n");
}

TEST_F(RecordFile, OutputReplacesAnExistingFile) {
  WriteBytes("tabela.dat", "1\r\n2\r\n3\r\n");
  RecordWriter(PathOf("tabela.dat")).Write(7);
  EXPECT_EQ(BytesOf("tabela.dat"), "7\r\n");
}

struct ItemCase {
  const char* bytes;
  std::vector<std::string> texts;
};

// GoogleTest finds this overload through the argument's type and uses it to show the bytes of a
// failing case, with line ends escaped.
void PrintTo(const ItemCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.bytes);
}

class RecordItems : public RecordFile, public testing::WithParamInterface<ItemCase> {};

TEST_P(RecordItems, AreReadByTheConventionsRules) {
  WriteBytes("instal.dat", GetParam().bytes);
  EXPECT_EQ(TextsOf("instal.dat"), GetParam().texts);
}

// A skip of any number of the items leaves the reader where reading them would.
TEST_P(RecordItems, AreSkippedByTheSameRules) {
  WriteBytes("instal.dat", GetParam().bytes);
  const std::vector<std::string>& texts = GetParam().texts;
  // The bound is inclusive, so the loop also covers a skip of all the items, after which the
  // reader must be at the end.
  for (std::size_t skipped = 0; skipped <= texts.size(); ++skipped) {
    RecordReader reader(PathOf("instal.dat"));
    reader.SkipItems(static_cast<int>(skipped));
    std::vector<std::string> rest;
    while (!reader.Eof())
      rest.push_back(reader.Text());
    EXPECT_EQ(rest,
              std::vector<std::string>(texts.begin() + static_cast<long>(skipped), texts.end()))
        << skipped;
  }
}

// Unquoted items lose spaces and tabs at both ends but keep those inside. After a closing quote,
// anything up to the comma or line end is dropped, so "ADM"xyz gives ADM. A quote inside an
// unquoted item is ordinary, so x"y,z is two items. A line end inside quotes is text. \r\n counts
// as one line end and \n\r as two: in ogon,\n\rz the comma is followed by an empty item, a second
// empty item and z.
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordItems,
    testing::Values(ItemCase{"  \"NOWAK\" ,  Jan Maria  ,,\"a,b\"\r\n",
                             {"NOWAK", "Jan Maria", "", "a,b"}},
                    ItemCase{"\"ADM\"xyz,\"Administracja\"  \r\n", {"ADM", "Administracja"}},
                    ItemCase{"a\nb\rc\r\n", {"a", "b", "c"}},
                    ItemCase{"\r\n\"\"\r\n\r\n", {"", "", ""}},
                    ItemCase{"\"bez ko\xF1\x63\x61\"", {"bez końca"}},
                    ItemCase{"\"a\r\nb\",c", {"a\r\nb", "c"}},
                    ItemCase{"\t x \t,\"q\" ogon,\n\rz,\" \"", {"x", "q", "", "", "z", " "}},
                    ItemCase{"1,,\r\r\n\"\",2", {"1", "", "", "", "", "2"}},
                    ItemCase{"1.5,2,33,444,5555,6,7,8,9,10,  \"a,b\",11,x\"y,z,12,13,14,15,16\r\n"
                             "17,18,19,20,21,22,23,24",
                             {"1.5", "2",   "33", "444",  "5555", "6",  "7",  "8",  "9",
                              "10",  "a,b", "11", "x\"y", "z",    "12", "13", "14", "15",
                              "16",  "17",  "18", "19",   "20",   "21", "22", "23", "24"}},
                    ItemCase{"12345678901234,1, 2 ,ab\"cd,ef\",3,4,5,6,7,8,9\n0,1,2,3,4,5,6\r7,8",
                             {"12345678901234",
                              "1",
                              "2",
                              "ab\"cd",
                              "ef\"",
                              "3",
                              "4",
                              "5",
                              "6",
                              "7",
                              "8",
                              "9",
                              "0",
                              "1",
                              "2",
                              "3",
                              "4",
                              "5",
                              "6",
                              "7",
                              "8"}}));

TEST_F(RecordFile, ReadsNumbersIntoNumberVariables) {
  WriteBytes("tabela.dat", "12.5, .5,-3,,\"7\", 1E+16,2.5,3.5,-2.5\r\n");
  RecordReader reader(PathOf("tabela.dat"));
  double a, b, c, d, e, f;
  int g, h, i;
  reader.Input(a, b, c, d, e, f, g, h, i);
  EXPECT_EQ(std::vector<double>({a, b, c, d, e, f}),
            std::vector<double>({12.5, 0.5, -3, 0, 7, 1e16}));
  EXPECT_EQ(std::vector<int>({g, h, i}), std::vector<int>({2, 4, -2}));  // half to even
  EXPECT_TRUE(reader.Eof());
}

TEST_F(RecordFile, ReadsVariantsWithTheKindTheyWereWrittenWith) {
  WriteBytes("lista.dta", "\"5\",5,,KOWALSKI,\"\",-.25\r\n");
  RecordReader reader(PathOf("lista.dta"));
  // Quotes make a text even of digits. Without quotes, nothing at all is an empty item, and what
  // does not read as a number, such as KOWALSKI, is text.
  const std::vector<std::pair<VariantKind, std::string>> expected = {
      {VariantKind::kText, "5"}, {VariantKind::kNumber, "5"},
      {VariantKind::kEmpty, ""}, {VariantKind::kText, "KOWALSKI"},
      {VariantKind::kText, ""},  {VariantKind::kNumber, "-.25"}};
  for (const auto& [kind, text] : expected) {
    const Variant item = reader.Item();
    EXPECT_EQ(item.Kind(), kind) << text;
    EXPECT_EQ(item.Text(), text);
  }
  EXPECT_TRUE(reader.Eof());
}

TEST_F(RecordFile, SkippedItemsLeaveTheReaderWhereReadingThemWould) {
  WriteBytes("urlopy.dat", "\"Marzec, 1\",abc,\r\n1,\"U8\"\r\n2,X\r\n");
  RecordReader reader(PathOf("urlopy.dat"));
  reader.SkipItems(4);  // a quoted comma, a text that is no number and an empty item
  // The four skipped items are "Marzec, 1", abc, the empty one before the line end, and 1, which
  // leaves U8 next.
  EXPECT_EQ(reader.Item().Text(), "U8");
  reader.SkipItems(1);
  EXPECT_EQ(reader.Text(), "X");
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.SkipItems(1); }), 62);
}

TEST_F(RecordFile, LineInputReadsAQuotedLineWhole) {
  WriteBytes("MojaFirma.txt", " 1\r\n\"Firma \"Nowak\" i S-ka, \xA3\xF3\x64\x9F\"\r\n\"KR\"\r\n");
  RecordReader reader(PathOf("MojaFirma.txt"));
  // Number takes the line end along with its item, so LineInput starts at the second line and not
  // on an empty rest of the first.
  EXPECT_EQ(reader.Number(), 1);
  EXPECT_EQ(reader.LineInput(), "\"Firma \"Nowak\" i S-ka, Łódź\"");
  EXPECT_EQ(reader.Text(), "KR");
}

TEST_F(RecordFile, NumberFieldHoldingTextIsError13) {
  WriteBytes("Dane.dta", "KOWALSKI,\"12,5\",3000000000\r\n");
  RecordReader reader(PathOf("Dane.dta"));
  double number = 0;
  int whole = 0;
  // A failed read still uses up its item. The first two give 13, since 12,5 with a comma is no
  // number, and the third gives 6, since 3000000000 is above the int limit of 2147483647. Had the
  // reader stayed on KOWALSKI, the third would give 13 as well.
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Input(number); }), 13);
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Input(whole); }), 13);
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Input(whole); }), 6);
}

struct CutCase {
  const char* bytes;
  int itemsBeforeTheEnd;
};

void PrintTo(const CutCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.bytes);
}

class FileEndingInsideARecord : public RecordFile, public testing::WithParamInterface<CutCase> {};

TEST_P(FileEndingInsideARecord, FailsWithError62OnTheNextRead) {
  WriteBytes("Dane.dta", GetParam().bytes);
  RecordReader reader(PathOf("Dane.dta"));
  for (int i = 0; i < GetParam().itemsBeforeTheEnd; ++i)
    reader.Text();
  // Eof is true before the failing reads, so a loop that asks it first stops in time. The four
  // reads share one reader, so a failed read must not change the outcome of the next.
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Text(); }), 62);
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Number(); }), 62);
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Item(); }), 62);
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.LineInput(); }), 62);
}

// A text cut before its closing quote still counts as an item, so "2009","KOWAL gives two. A comma
// at the very end of the file starts no further item, though a comma before a line end does.
INSTANTIATE_TEST_SUITE_P(Cuts, FileEndingInsideARecord,
                         testing::Values(CutCase{"", 0}, CutCase{"\"2009\",\"KOWAL", 2},
                                         CutCase{"\"2009\",", 1}, CutCase{"\"<Poczatek>\"\r\n", 1},
                                         CutCase{"17,.5\r\n", 2}));

TEST_F(RecordFile, OpeningFailuresCarryTheirErrorNumbers) {
  std::filesystem::create_directory(folder_ + "/person");
  const std::string missingFolder = folder_ + "\\brak\\Dane.dta";
  // The constructor itself throws, so the objects are built inside the lambdas. A missing file in
  // an existing folder is 53, a missing folder 76, a folder in place of the file 75, and an empty
  // name or one with ? or : is 52.
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordReader reader(PathOf("Brak.dta")); }), 53);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordReader reader(missingFolder); }), 76);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordReader reader(PathOf("person")); }), 75);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordWriter writer(missingFolder); }), 76);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordWriter writer(missingFolder, WriteMode::kAppend); }),
            76);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordWriter writer(PathOf("person")); }), 75);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordWriter writer(PathOf("Lista?.dta")); }), 52);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordWriter writer(""); }), 52);
  EXPECT_EQ(testkit::ErrorNumber([&] { RecordReader reader(PathOf("a:b.dta")); }), 52);
}

// A full disk: the write fails when the buffer reaches the device, at the close.
TEST_F(RecordFile, AFailedWriteIsError75AndNamesItsFile) {
  // This Linux device refuses writes for lack of room, so the test needs no disk that is really
  // full.
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  RecordWriter writer("/dev/full");
  writer.Write("KOWALSKI", 4370.5);
  try {
    writer.Close();
    // Without this, a Close that returned normally would let the test pass.
    FAIL() << "the close reports the failed write";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), 75);
    EXPECT_NE(error.Description().find("/dev/full"), std::string::npos) << error.Description();
  }
}

TEST_F(RecordFile, UsingAClosedFileIsError52) {
  WriteBytes("instal.dat", "\"ADM\"\r\n");
  RecordReader reader(PathOf("instal.dat"));
  reader.Close();
  EXPECT_EQ(testkit::ErrorNumber([&] { reader.Text(); }), 52);

  RecordWriter writer(PathOf("tym.dta"));
  writer.Write("ADM");
  writer.Close();
  EXPECT_EQ(testkit::ErrorNumber([&] { writer.Write("ADM"); }), 52);
  EXPECT_EQ(BytesOf("tym.dta"), "\"ADM\"\r\n");
}

}  // namespace
