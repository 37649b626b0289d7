// The pay file: records written back byte for byte, the key rules, the record
// counter of field 154, the deletion, new records, the fields each record gives
// and damaged files.
#include "records/rekord_placy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/error.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::Los;
using trelvin::Przepisanie;
using trelvin::RegulaKlucza;
using trelvin::RekordPlacy;

// A text as a line of the file holds it. Quotes inside `tekst` are not handled, so callers pass
// texts without them.
std::string Q(const std::string& tekst) {
  return "\"" + tekst + "\"";
}

// The 155 lines of a record as the pay settings window writes it, with the
// identifiers, the number and the free items 22-29 given as lines of the file.
struct Placa {
  std::string pesel;
  std::string paszport;
  std::string obywatelstwo;
  int numer = 1;
  // Element 0 is field 22 and element 7 is field 29. LiniePlacy reads eight elements, so a test
  // that replaces the list has to give eight.
  std::vector<std::string> pola22do29 = {Q("15-03-2000"), Q(""), Q("1"), Q(""),
                                         Q("M1"),         "350", Q("1"), Q("")};
};

// Builds the expected lines by hand, without the writer under test, so that comparing them with a
// rewritten file checks the reader and the writer together.
std::vector<std::string> LiniePlacy(const Placa& p) {
  std::vector<std::string> l(155);  // free items without a value: empty lines
  // Takes the field numbers of the record, which start at 1, so field 154 lands in l[153].
  auto pole = [&](int numer, const std::string& linia) { l[numer - 1] = linia; };
  pole(1, Q("<Poczatek>"));
  pole(2, Q("KOWALSKA"));
  pole(3, Q("ANNA"));
  pole(4, Q(p.pesel));
  pole(5, Q("011000"));
  // Fields 6 to 21 in order: .1 is field 9, Premia, and -12.3 is field 19, Wyrownania. A fraction
  // has no zero before its point, as the writer must give it back for the byte comparisons to
  // hold.
  const std::vector<std::string> skladniki = {"3250.5", "400",   "227.54", ".1", "0", "0",
                                              "0",      "0",     "0",      "0",  "0", "0",
                                              "0",      "-12.3", "0",      "0"};
  for (int i = 0; i < 16; ++i)
    pole(6 + i, skladniki[i]);
  for (int i = 0; i < 8; ++i)
    pole(22 + i, p.pola22do29[i]);
  pole(30, "250");
  pole(31, "46.33");
  pole(32, "0");
  pole(33, Q(""));
  pole(34, "0");
  pole(35, ".19");
  pole(36, Q("12 1020 2313 0000 3902 0012 3456"));
  // Fills the loans and deductions with 0 first; field 45, Zwiazek, is then set to 1, so this loop
  // has to come before that line. The odd value shows a reader that slips by a field.
  for (int numer = 37; numer <= 50; ++numer)
    pole(numer, "0");
  pole(45, "1");
  pole(51, Q(p.paszport));
  pole(52, Q(p.obywatelstwo));
  for (int numer = 53; numer <= 58; ++numer)
    pole(numer, "0");
  // A sick period takes six lines: two numbers, then four texts. The periods start at 59, 65, 71
  // and 77, and the last text is 64 + 18 = 82, just before the sick pays of fields 83 to 86.
  for (int okres = 0; okres < 4; ++okres) {
    pole(59 + 6 * okres, "0");
    pole(60 + 6 * okres, "0");
    for (int numer = 61; numer <= 64; ++numer)
      pole(numer + 6 * okres, Q(""));
  }
  for (int numer = 83; numer <= 86; ++numer)
    pole(numer, "0");
  pole(87, Q("n"));
  pole(88, Q("ABC123456"));
  pole(89, "0");
  for (int numer : {95, 101, 107, 131, 132})
    pole(numer, "1");
  pole(130, "18250.75");
  pole(133, Q("01-03-2010"));
  pole(146, "1");
  pole(149, "0");
  pole(153, Q("Umowa o prace"));
  pole(154, std::to_string(p.numer));
  // The lower-case marker differs from the "<Koniec>" that DopiszPlace writes, which lets a test
  // see that the marker was replaced.
  pole(155, Q("<koniec>"));
  return l;
}

// Joins the records into the bytes of a file: CRLF after each line, the last one included, then
// the whole text turned from UTF-8 into Windows-1250. A letter such as Ń is one byte there, so the
// result can be compared with the raw file.
std::string TekstPlikuPlac(const std::vector<std::vector<std::string>>& rekordy) {
  std::string tekst;
  for (const auto& rekord : rekordy) {
    for (const auto& linia : rekord)
      tekst += linia + "\r\n";
  }
  return platform::FromUtf8(tekst, platform::CodePage::kWindows1250);
}

// The two usual records: one keyed by PESEL, one with a passport and no PESEL. LiniePlacy gives
// both the same name, so tests tell them apart by identifier or number.
const Placa kPlacaKowalskiej{"85123101234", "", "POLSKIE", 1};
const Placa kPlacaSzewczenko{"", "EK1234567", "UKRAIŃSKIE", 2};

class PlikPlac : public testing::Test {
 protected:
  // The state is reset before the globals are set, and the path is asked for last, when the data
  // folder, payer and list are in place. The folder is created but no pay file, so a test that
  // writes none meets a missing file, not a missing folder.
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = data_.Text();
    trelvin::SkrotPlatnika = "SZKOLA";
    trelvin::SkrotListy = "NAUCZ";
    std::filesystem::create_directories(data_.Path() / "SZKOLA" / "bazy");
    sciezka_ = trelvin::SciezkaPlikuPlac();
  }

  // Writes the input through the data folder and not through ZapiszPlikPlac, so a fault of the
  // writer cannot hide in the starting file.
  void Zapisz(const std::vector<Placa>& place) {
    std::vector<std::vector<std::string>> rekordy;
    for (const Placa& p : place)
      rekordy.push_back(LiniePlacy(p));
    data_.WriteFile(kWzgledna, TekstPlikuPlac(rekordy));
  }

  std::string Zawartosc() const { return data_.ReadFile(kWzgledna); }
  bool Istnieje(const char* nazwa) const {
    return std::filesystem::exists(data_.Path() / "SZKOLA" / "bazy" / nazwa);
  }
  // The names of the files in the pay files' folder.
  std::vector<std::string> Pliki() const {
    // The order of a directory listing is not specified; the tests compare this list with a single
    // name, where order does not matter.
    std::vector<std::string> nazwy;
    for (const auto& plik : std::filesystem::directory_iterator(data_.Path() / "SZKOLA" / "bazy"))
      nazwy.push_back(plik.path().filename().string());
    return nazwy;
  }

  // Must name the same file as sciezka_: the tests write and read raw bytes by this path and call
  // the pay functions with the other.
  static constexpr const char* kWzgledna = "SZKOLA\\bazy\\NAUCZ.dta";
  testkit::DataFolder data_;
  std::string sciezka_;
};

TEST_F(PlikPlac, PathIsBuiltFromThePayerAndTheList) {
  EXPECT_EQ(sciezka_, data_.Text() + "\\SZKOLA\\bazy\\NAUCZ.dta");
}

// Free items 22-29 in the forms writers leave there.
struct FreeItemsCase {
  const char* opis;
  std::vector<std::string> pola22do29;
};

// GoogleTest finds this by argument type and prints the description of a failing case instead of
// the bytes of the struct.
void PrintTo(const FreeItemsCase& c, std::ostream* os) {
  *os << c.opis;
}

class WrittenBack : public PlikPlac, public testing::WithParamInterface<FreeItemsCase> {};

// The free items under test sit in the first record, and the change goes to the second, found by
// its passport. The first has to pass through reading and writing with its bytes intact.
TEST_P(WrittenBack, ARecordAnotherWriterDoesNotChangeComesBackByteForByte) {
  Placa pierwsza = kPlacaKowalskiej;
  pierwsza.pola22do29 = GetParam().pola22do29;
  Zapisz({pierwsza, kPlacaSzewczenko});
  EXPECT_EQ(trelvin::ZmienPlace(sciezka_, trelvin::kTymczasowyPlac, "EK1234567",
                                RegulaKlucza::kWaska, [](RekordPlacy& r) { r.PZU = 35.4; }),
            1);
  std::vector<std::string> zmieniona = LiniePlacy(kPlacaSzewczenko);
  // Index 46 is field 47, PZU; it is the one line of the file expected to differ.
  zmieniona[46] = "35.4";
  EXPECT_EQ(Zawartosc(), TekstPlikuPlac({LiniePlacy(pierwsza), zmieniona}));
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

// The kinds matter as much as the values: a quoted "350" must not come back as a bare 350, an
// empty line must not become an empty text, and 1E+16 must keep its exponent form.
INSTANTIATE_TEST_SUITE_P(
    FreeItems, WrittenBack,
    testing::Values(
        FreeItemsCase{"as the pay settings window writes them",
                      {Q("15-03-2000"), Q(""), Q("1"), Q(""), Q("M1"), "350", Q("1"), Q("")}},
        FreeItemsCase{"a new record's numbers", {Q(""), Q(""), Q(""), Q(""), Q(""), "0", "0", "0"}},
        FreeItemsCase{"empty lines", {"", "", "", "", "", "", "", ""}},
        FreeItemsCase{"numbers quoted and bare, an exponent, a Polish text",
                      {Q("350"), "1", Q("Łódź"), "-.5", "1E+16", "1234567.89", "", Q("0")}}));

// Which record the key finds in a file of a Polish citizen (PESEL 85123101234,
// passport AB7654321) under each rule; the citizenship is the given one.
struct PayKeyCase {
  const char* opis;
  std::string obywatelstwo;
  RegulaKlucza regula;
  std::string klucz;
  bool znaleziony;
};

void PrintTo(const PayKeyCase& c, std::ostream* os) {
  *os << c.opis;
}

class KeyOfAPayRecord : public PlikPlac, public testing::WithParamInterface<PayKeyCase> {};

TEST_P(KeyOfAPayRecord, FindsTheRecordAsTheRuleCountsTheCitizenship) {
  // Both identifiers are filled, so the citizenship and the rule alone decide which one is the
  // key. The other record stands first, so a search has to pass a record that does not match.
  Placa placa{"85123101234", "AB7654321", GetParam().obywatelstwo, 1};
  Zapisz({kPlacaSzewczenko, placa});
  const auto znaleziona = trelvin::ZnajdzPlace(sciezka_, GetParam().klucz, GetParam().regula);
  EXPECT_EQ(znaleziona.has_value(), GetParam().znaleziony);
  if (znaleziona) {
    EXPECT_EQ(znaleziona->Obywatelstwo, GetParam().obywatelstwo);  // the record is not changed
  }
}

// The two rules part on the empty citizenship and on "07": the full rule counts both as Polish and
// takes the PESEL, the narrow one takes the passport. "0" gives the PESEL under the narrow rule
// too.
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyOfAPayRecord,
    testing::Values(
        PayKeyCase{"Polish, by PESEL", "POLSKIE", RegulaKlucza::kPelna, "85123101234", true},
        PayKeyCase{"foreigner, by passport", "NIEMIECKIE", RegulaKlucza::kPelna, "AB7654321", true},
        PayKeyCase{"foreigner, not by PESEL", "NIEMIECKIE", RegulaKlucza::kPelna, "85123101234",
                   false},
        PayKeyCase{"empty, full rule, by PESEL", "", RegulaKlucza::kPelna, "85123101234", true},
        PayKeyCase{"empty, narrow rule, not by PESEL", "", RegulaKlucza::kWaska, "85123101234",
                   false},
        PayKeyCase{"empty, narrow rule, by passport", "", RegulaKlucza::kWaska, "AB7654321", true},
        PayKeyCase{"0, narrow rule, by PESEL", "0", RegulaKlucza::kWaska, "85123101234", true},
        PayKeyCase{"07, full rule, by PESEL", "07", RegulaKlucza::kPelna, "85123101234", true},
        PayKeyCase{"07, narrow rule, by passport", "07", RegulaKlucza::kWaska, "AB7654321", true}));

TEST_F(PlikPlac, TwoRecordsOfOneKeyAreFoundFirstAndBothChanged) {
  // Same key as the first record, but number 3 in field 154, which tells which of the two the
  // search returned.
  Placa druga = kPlacaKowalskiej;
  druga.numer = 3;
  Zapisz({kPlacaKowalskiej, kPlacaSzewczenko, druga});
  const auto znaleziona =
      trelvin::ZnajdzPlace(sciezka_, kPlacaKowalskiej.pesel, RegulaKlucza::kPelna);
  ASSERT_TRUE(znaleziona.has_value());
  EXPECT_EQ(znaleziona->NumerKolejny, 1);  // the search stopped at the first
  EXPECT_EQ(
      trelvin::ZmienPlace(sciezka_, trelvin::kTymczasowyPlac, kPlacaKowalskiej.pesel,
                          RegulaKlucza::kPelna, [](RekordPlacy& r) { r.Pielegnacyjny = 153.7; }),
      2);
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[0].Pielegnacyjny, platform::Variant(153.7));
  // The record between the two matches keeps the bare 0 it was read with.
  EXPECT_EQ(place[1].Pielegnacyjny, platform::Variant(0));
  EXPECT_EQ(place[2].Pielegnacyjny, platform::Variant(153.7));
}

TEST_F(PlikPlac, AChangeMatchingNoRecordLeavesTheFileAsItWas) {
  std::vector<std::string> pierwsza = LiniePlacy(kPlacaKowalskiej);
  pierwsza[1] += "  ";  // blanks a rewrite would drop
  data_.WriteFile(kWzgledna, TekstPlikuPlac({pierwsza, LiniePlacy(kPlacaSzewczenko)}));
  const std::string przed = Zawartosc();
  // The change would set PZU to 20 if it ran. With no match the count is 0, and the bytes must
  // stay too, though a rewrite with the same values would have altered the first record's line.
  EXPECT_EQ(trelvin::ZmienPlace(sciezka_, trelvin::kTymczasowyPlac, "99999999999",
                                RegulaKlucza::kPelna, [](RekordPlacy& r) { r.PZU = 20; }),
            0);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

TEST_F(PlikPlac, ReadingGivesEachRecordItsOwnFields) {
  // The record checked is the second in the file, so a reader that takes one line too many or too
  // few for the first record fails here.
  Zapisz({kPlacaSzewczenko, kPlacaKowalskiej});
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 2u);
  const RekordPlacy& r = place[1];
  EXPECT_EQ(r.Poczatek, "<Poczatek>");
  EXPECT_EQ(r.Zasadnicza, 3250.5);
  EXPECT_EQ(r.Premia, 0.1);
  EXPECT_EQ(r.Wyrownania, -12.3);
  EXPECT_EQ(r.Zwiazek, 1);
  EXPECT_EQ(r.ZastosStaPOD, 0.19);
  EXPECT_EQ(r.Obywatelstwo, "POLSKIE");
  EXPECT_EQ(r.Grupa, "n");
  EXPECT_EQ(r.Wypadkowa, 1);
  EXPECT_EQ(r.NumerKolejny, 1);
  EXPECT_EQ(r.Koniec, "<koniec>");
}

TEST_F(PlikPlac, TheSaveRenumbersField154DownTheFile) {
  Placa druga = kPlacaSzewczenko;
  druga.numer = 3;
  Placa trzecia = kPlacaKowalskiej;
  trzecia.numer = 7;
  Placa pierwsza = kPlacaKowalskiej;
  pierwsza.numer = 3;
  // The stored numbers are 3, 3 and 7, with a repeat and a gap, so the 1, 2, 3 expected below can
  // come from the position alone.
  Zapisz({pierwsza, druga, trzecia});
  Przepisanie<RekordPlacy> zapis;
  // `pozycja` counts the records from 1, as the expected numbers show.
  zapis.naRekord = [](RekordPlacy& r, int pozycja) {
    r.NumerKolejny = pozycja;
    return Los::kZapisz;
  };
  trelvin::PrzepiszPlace(sciezka_, trelvin::kTymczasowyPlac, zapis);
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[1].NumerKolejny, 2);
  EXPECT_EQ(place[2].NumerKolejny, 3);
}

TEST_F(PlikPlac, ARefusedCopyLeavesTheFileAsItWas) {
  Zapisz({kPlacaKowalskiej});
  const std::string przed = Zawartosc();
  Przepisanie<RekordPlacy> zapis;
  // The copy is made to differ from the file, so unchanged bytes at the end prove that it was
  // discarded and not merely equal.
  zapis.naRekord = [](RekordPlacy& r, int) {
    r.Zasadnicza = 4000;
    return Los::kZapisz;
  };
  // The answer false refuses the finished copy: the file keeps its bytes and the temporary file is
  // removed.
  zapis.zatwierdz = [] { return false; };
  trelvin::PrzepiszPlace(sciezka_, trelvin::kTymczasowyPlac, zapis);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

TEST_F(PlikPlac, AppendingAfterARecordNumbered7Gives8AndRenumbersTheRest) {
  Placa siodma = kPlacaSzewczenko;
  siodma.numer = 7;
  Placa piata = kPlacaKowalskiej;
  piata.numer = 5;
  // The numbers as read are 5 and 7. The records are renumbered 1 and 2, but the new one gets 7 +
  // 1 = 8, from the last number read, and not 3 from the count of records.
  Zapisz({piata, siodma});
  RekordPlacy nowy = trelvin::NowyRekordPlacy();
  nowy.Pesel = "90010112345";
  nowy.Obywatelstwo = "POLSKIE";
  const bool mial = trelvin::DopiszPlace(
      sciezka_, [](const RekordPlacy& r) { return r.Pesel == "90010112345"; }, [](RekordPlacy&) {},
      nowy);
  EXPECT_FALSE(mial);
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[1].NumerKolejny, 2);
  // The input ended with "<koniec>"; this rewrite also puts the markers in their standard form.
  EXPECT_EQ(place[1].Koniec, "<Koniec>");
  EXPECT_EQ(place[2].Pesel, "90010112345");
  EXPECT_EQ(place[2].NumerKolejny, 8);
  EXPECT_FALSE(Istnieje("Tymcz.dat"));
}

TEST_F(PlikPlac, AppendingToAFileWithoutRecordsGives1) {
  // The file exists but is empty, which is not the error of a missing file. There is no last
  // number to go on from, so the new record gets 1.
  data_.WriteFile(kWzgledna, "");
  trelvin::DopiszPlace(
      sciezka_, [](const RekordPlacy&) { return false; }, [](RekordPlacy&) {},
      trelvin::NowyRekordPlacy());
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 1u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
}

TEST_F(PlikPlac, AppendingForAnEmployeeWithARecordChangesItInstead) {
  Zapisz({kPlacaKowalskiej, kPlacaSzewczenko});
  // The predicate picks the second record, so that record goes through the change and the new
  // record passed last is not written: the file still holds two.
  const bool mial = trelvin::DopiszPlace(
      sciezka_, [](const RekordPlacy& r) { return r.Paszport == "EK1234567"; },
      [](RekordPlacy& r) { r.Zasadnicza = 2800; }, trelvin::NowyRekordPlacy());
  EXPECT_TRUE(mial);
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 2u);
  EXPECT_EQ(place[1].Zasadnicza, 2800);
  EXPECT_EQ(place[0].Zasadnicza, 3250.5);
}

TEST_F(PlikPlac, DeletionDropsEveryRecordOfTheKeyAndCountsTheOthersCitizenships) {
  // A record without a citizenship that is not being deleted. The full rule counts it as Polish,
  // and the deletion, unlike ZnajdzPlace and ZmienPlace, stores the counted value in the records
  // it keeps.
  Placa pusta{"90010112345", "", "", 3};
  // The deleted key stands first and last, so a deletion that stopped at its first match would
  // leave three records.
  Zapisz({kPlacaKowalskiej, kPlacaSzewczenko, pusta, kPlacaKowalskiej});
  EXPECT_EQ(trelvin::UsunPlace(sciezka_, kPlacaKowalskiej.pesel, RegulaKlucza::kPelna), 2);
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 2u);
  EXPECT_EQ(place[0].Paszport, "EK1234567");
  EXPECT_EQ(place[1].Pesel, "90010112345");
  EXPECT_EQ(place[1].Obywatelstwo, "POLSKIE");
}

TEST_F(PlikPlac, ANewRecordIsWrittenInTheFormsOfItsFields) {
  trelvin::ZapiszPlikPlac(sciezka_, trelvin::kTymczasowyPlac, {trelvin::NowyRekordPlacy()});
  const std::string zawartosc = Zawartosc();
  std::vector<std::string> linie;
  // Splits the raw bytes so that the form of a line is seen, not its parsed value. The step of 2
  // passes the CRLF, and since the last line has one too, the loop ends exactly at the size of the
  // file.
  for (std::size_t poczatek = 0; poczatek < zawartosc.size();) {
    const std::size_t koniec = zawartosc.find("\r\n", poczatek);
    linie.push_back(zawartosc.substr(poczatek, koniec - poczatek));
    poczatek = koniec + 2;
  }
  // An index here is the field number less 1, so linie[27] is field 28.
  ASSERT_EQ(linie.size(), 155u);
  EXPECT_EQ(linie[0], Q("<Poczatek>"));
  EXPECT_EQ(linie[5], "0");     // base pay
  EXPECT_EQ(linie[21], Q(""));  // hire date
  EXPECT_EQ(linie[27], "0");    // overtime to the bank account
  EXPECT_EQ(linie[35], Q(""));  // account number
  EXPECT_EQ(linie[63], Q(""));  // percent of sick period 1
  EXPECT_EQ(linie[94], "1");    // accident insurance
  // Field 134 has no value and is an empty line, while field 22 above is an empty text and is
  // written as two quotes. The reader keeps the two apart, so a new record must use the right one.
  EXPECT_EQ(linie[133], "");    // no value
  EXPECT_EQ(linie[145], "0");   // working-time index
  EXPECT_EQ(linie[152], "");    // contract type
  EXPECT_EQ(linie[153], "1");
  EXPECT_EQ(linie[154], Q("<Koniec>"));
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

TEST_F(PlikPlac, ATypedDoubleQuoteKeepsTheFileInStep) {
  Zapisz({kPlacaKowalskiej, kPlacaSzewczenko});
  trelvin::ZmienPlace(sciezka_, trelvin::kTymczasowyPlac, kPlacaKowalskiej.pesel,
                      RegulaKlucza::kPelna,
                      [](RekordPlacy& r) { r.NumerKontaROR = "PKO \"Oszczędny\""; });
  const std::vector<RekordPlacy> place = trelvin::CzytajPlace(sciezka_);
  ASSERT_EQ(place.size(), 2u);
  // A double quote inside a quoted line would end the text early on reading, so each one is
  // written as two apostrophes. The text comes back in that form, not as typed.
  EXPECT_EQ(place[0].NumerKontaROR, platform::Variant("PKO ''Oszczędny''"));
  // The second record still reads from its own lines, which shows that the changed line remained
  // one item.
  EXPECT_EQ(place[1].Paszport, "EK1234567");
}

TEST_F(PlikPlac, AFileEndingInsideARecordIsError62AndChangesNothing) {
  std::vector<std::string> ucieta = LiniePlacy(kPlacaSzewczenko);
  // Drops the closing marker, so the file has 155 + 154 = 309 lines and ends one line short of two
  // records.
  ucieta.resize(154);
  data_.WriteFile(kWzgledna, TekstPlikuPlac({LiniePlacy(kPlacaKowalskiej), ucieta}));
  const std::string przed = Zawartosc();
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::CzytajPlace(sciezka_); }),
            platform::err::kInputPastEnd);
  // The record to change is the whole first one, and the end is met after it. The change made so
  // far must not reach the pay file.
  EXPECT_EQ(testkit::ErrorNumber([&] {
              trelvin::ZmienPlace(sciezka_, trelvin::kTymczasowyPlac, kPlacaKowalskiej.pesel,
                                  RegulaKlucza::kPelna, [](RekordPlacy& r) { r.PZU = 20; });
            }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

// A list named like a temporary file of the pay rewrites: its pay file is never
// the rewrite's copy, so a failed change keeps it byte for byte, a good one
// replaces it, and the folder holds the pay file alone either way.
TEST_F(PlikPlac, AListNamedLikeATemporaryFileKeepsItsPayFileWhole) {
  // The first list's pay file has exactly the temporary name. The second, "BAZA1.dta", differs
  // from "baza1.dta" in case alone, which on Windows names the same file.
  const struct {
    const char* lista;
    const char* tymczasowy;
  } przypadki[] = {{"TYMCZ", trelvin::kTymczasowyPlac},
                   {"BAZA1", trelvin::kTymczasowyKalibracjiPlac}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.lista);
    const std::string nazwa = std::string(p.lista) + ".dta";
    const std::string wzgledna = "SZKOLA\\bazy\\" + nazwa;
    const std::string sciezka = trelvin::SciezkaPlikuPlac(p.lista);
    const auto zmien = [&] {
      trelvin::ZmienPlace(sciezka, p.tymczasowy, kPlacaKowalskiej.pesel, RegulaKlucza::kPelna,
                          [](RekordPlacy& r) { r.PZU = 20; });
    };
    std::vector<std::string> ucieta = LiniePlacy(kPlacaSzewczenko);
    ucieta.resize(154);
    // The damaged file comes first: the change must fail with error 62 and still leave these
    // bytes, although the pay file and its temporary name coincide.
    data_.WriteFile(wzgledna, TekstPlikuPlac({LiniePlacy(kPlacaKowalskiej), ucieta}));
    const std::string uszkodzony = data_.ReadFile(wzgledna);
    EXPECT_EQ(testkit::ErrorNumber(zmien), platform::err::kInputPastEnd);
    EXPECT_EQ(data_.ReadFile(wzgledna), uszkodzony);
    EXPECT_EQ(Pliki(), std::vector<std::string>{nazwa});

    data_.WriteFile(wzgledna, TekstPlikuPlac({LiniePlacy(kPlacaKowalskiej)}));
    const std::string przed = data_.ReadFile(wzgledna);
    zmien();
    // Shows that the good change really replaced the file; the value read back next and the single
    // file in the folder show that it did so whole.
    EXPECT_NE(data_.ReadFile(wzgledna), przed);
    EXPECT_EQ(trelvin::CzytajPlace(sciezka).at(0).PZU, 20);
    EXPECT_EQ(Pliki(), std::vector<std::string>{nazwa});
    // The lists share one folder, so the file of this round is removed before the next round
    // expects to find its own file alone.
    std::filesystem::remove(data_.Path() / "SZKOLA" / "bazy" / nazwa);
  }
}

// Reading and deleting both need an existing file. The deletion must fail without leaving its
// temporary file behind.
TEST_F(PlikPlac, AMissingFileIsError53) {
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::CzytajPlace(sciezka_); }),
            platform::err::kFileNotFound);
  EXPECT_EQ(testkit::ErrorNumber([&] {
              trelvin::UsunPlace(sciezka_, kPlacaKowalskiej.pesel, RegulaKlucza::kPelna);
            }),
            platform::err::kFileNotFound);
  EXPECT_FALSE(Istnieje("TYMCZ.dta"));
}

}  // namespace
