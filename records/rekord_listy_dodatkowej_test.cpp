// The additional-list record: a line read and written back byte for byte with
// its texts, numbers and empty items, files cut short or missing, the five paths
// of a list and period, the rewrite of one employee's line and the creation of a
// list file from the pay file.
#include "records/rekord_listy_dodatkowej.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// An hours line as the list's computation writes it: texts, numbers with a
// point and no zero before it, and empty items among them.
const std::string kLiniaGodzin =
    "\"NOWAK\",\"ANNA\",\"85031512345\",\"011000\",3200,420.5,378.4,29.33,4.73,.19,43,0,"
    "326,\"12 1020 3040 0000 1234 5678 9012\",\"\",,10,2,0,0,0,0,0,12,35,35,0,0,0,0,0,"
    "\"15-03-2009\",350,70,0,0,0,0,0,420.5,,,.25,\"  1  1\"\r\n";

// Each test runs with the global data path pointing at its own test folder and the payer set to
// ORVETA, the two globals from which list paths are built. Tests derived from this fixture add the
// list date and list name on top.
class RekordListyDodatkowejTest : public ::testing::Test {
 protected:
  // The reset comes before the assignments so that every test starts from the same globals. A
  // derived SetUp has to call this one first, before it builds any path.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
  }
  // The globals outlive a test, so they are reset again here. Otherwise a path into this test's
  // folder would still be set when the next test begins.
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

TEST(UlamekStawki, APercentageBecomesAFractionAndAFractionStays) {
  EXPECT_DOUBLE_EQ(UlamekStawki(19), 0.19);
  EXPECT_DOUBLE_EQ(UlamekStawki(32), 0.32);
  EXPECT_DOUBLE_EQ(UlamekStawki(0.18), 0.18);
  // The limit itself is not a percentage: only a rate above 1 is divided by 100, so 1 stays 1 and
  // means the whole amount, not one hundredth.
  EXPECT_DOUBLE_EQ(UlamekStawki(1), 1);
  EXPECT_DOUBLE_EQ(UlamekStawki(0), 0);
}

TEST_F(RekordListyDodatkowejTest, LinesAreReadAndWrittenBackUnchanged) {
  // The line is written twice so that the second record is right only if reading the first took
  // exactly 44 items and stopped at its end.
  folder.WriteFile("ORVETA\\Godziny\\ADMGod0903.dta", kLiniaGodzin + kLiniaGodzin);
  const std::string sciezka = SciezkaDanych + "\\ORVETA\\Godziny\\ADMGod0903.dta";

  const std::vector<RekordListyDodatkowej> rekordy = CzytajListeDodatkowa(sciezka);

  ASSERT_EQ(rekordy.size(), 2u);
  const RekordListyDodatkowej& r = rekordy[0];
  EXPECT_EQ(r.Nazwisko.Text(), "NOWAK");
  EXPECT_EQ(r.Pesel.Text(), "85031512345");
  EXPECT_DOUBLE_EQ(r.Brutto.Number(), 420.5);
  EXPECT_DOUBLE_EQ(r.Podatek.Number(), 43);
  EXPECT_EQ(r.Pole32.Text(), "15-03-2009");
  EXPECT_DOUBLE_EQ(r.Kwota1.Number(), 350);
  // Item 41 has nothing between its commas and is read as an empty Variant. Item 15 is a quoted
  // empty text, and the two must stay distinct for the copy to match.
  EXPECT_TRUE(r.Potracenie.IsEmpty());
  EXPECT_EQ(r.EtatG.Text(), "  1  1");

  const std::string kopia = SciezkaDanych + "\\ORVETA\\Godziny\\kopia.dta";
  {
    // The writer lives only inside this block, so it is destroyed before the copy is read back
    // below.
    platform::RecordWriter plik(kopia);
    for (const RekordListyDodatkowej& rekord : rekordy)
      ZapiszRekordListyDodatkowej(plik, rekord);
  }
  // Comparing bytes and not values also checks the form of each item: .19 without a leading zero,
  // the bare commas of empty items and the quotes of texts.
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\kopia.dta"), kLiniaGodzin + kLiniaGodzin);
}

TEST_F(RekordListyDodatkowejTest, FilesCutShortOrMissingFailWithTheirNumbers) {
  // The second record has 5 of its 44 items. The whole first record does not help: the call fails
  // with error 62 and returns no partial list.
  folder.WriteFile("ORVETA\\dodatki\\ADMDod0903.dta",
                   kLiniaGodzin + "\"KOWALSKI\",\"JAN\",\"80010112345\",\"011000\",3200\r\n");
  // A file of no bytes is a list without employees, not a record cut short, so its expected error
  // number is 0.
  folder.WriteFile("ORVETA\\dodatki\\Pusta.dta", "");
  const std::string folderListy = SciezkaDanych + "\\ORVETA\\dodatki\\";
  const struct {
    std::string sciezka;
    int blad;
  } przypadki[] = {
      {folderListy + "ADMDod0903.dta", platform::err::kInputPastEnd},
      {folderListy + "ADMDod0904.dta", platform::err::kFileNotFound},
      {SciezkaDanych + "\\ORVETA\\brak\\ADMDod0903.dta", platform::err::kPathNotFound},
      {folderListy + "Pusta.dta", 0},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(testkit::ErrorNumber([&] { CzytajListeDodatkowa(p.sciezka); }), p.blad) << p.sciezka;
  }
}

// A person's line read among others': his line whole, item for item as the
// whole reading gives it; the others' give nothing and leave the next line to
// be read; a line cut short, his or another's, is error 62.
TEST_F(RekordListyDodatkowejTest, APersonsLineIsReadWholeAndOthersArePassedOver) {
  // Three items hold two commas, and 41 more make 43, the separators of 44 items. The foreigner's
  // line below reaches the same 43 with 4 and 39.
  const std::string inna = "\"KOWALSKI\",\"JAN\",\"80010112345\"" + std::string(41, ',') + "\r\n";
  const std::string cudzoziemca =
      "\"SZEWCZENKO\",\"IWAN\",\"FE123456789\",\"011000\",1000" + std::string(39, ',') + "\r\n";
  folder.WriteFile("ORVETA\\Godziny\\ADMGod0903.dta", inna + kLiniaGodzin + cudzoziemca);
  const std::string sciezka = SciezkaDanych + "\\ORVETA\\Godziny\\ADMGod0903.dta";
  const std::vector<RekordListyDodatkowej> cale = CzytajListeDodatkowa(sciezka);
  ASSERT_EQ(cale.size(), 3u);
  // A line as the writer writes it back: equal texts, equal items.
  const auto zapisana = [&](const RekordListyDodatkowej& linia) {
    {
      // Every call writes to the same file name and returns the text as a string, so a later call
      // cannot change what an earlier one gave.
      platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\Godziny\\zapis.dta");
      ZapiszRekordListyDodatkowej(plik, linia);
    }
    return folder.ReadFile("ORVETA\\Godziny\\zapis.dta");
  };

  const struct {
    const char* klucz;
    // The places are 0 for KOWALSKI, 1 for NOWAK and 2 for SZEWCZENKO. Blanks around a key do not
    // matter, and FE123456789012 is cut to its first 11 characters, FE123456789, before it is
    // compared. The last key differs from NOWAK's in one digit and finds nothing.
    std::vector<std::size_t> linie;  // the lines found, by their place in the file
  } przypadki[] = {
      {"85031512345", {1}},    {" 85031512345  ", {1}},
      {"FE123456789012", {2}},  // a passport longer than a line's key
      {"80010112345", {0}},    {"85031512346", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.klucz);
    platform::RecordReader plik(sciezka);
    std::vector<std::size_t> znalezione;
    // The counter matches the index in `cale` only because each call consumes one whole record,
    // whether or not it returns a line. A call that stopped after a foreign key would leave the
    // reader inside that record and shift every later place.
    for (std::size_t numer = 0; !plik.Eof(); ++numer) {
      if (const std::optional<RekordListyDodatkowej> linia = CzytajLinieOsoby(plik, p.klucz)) {
        znalezione.push_back(numer);
        EXPECT_EQ(zapisana(*linia), zapisana(cale[numer]));
      }
    }
    EXPECT_EQ(znalezione, p.linie);
  }

  // The first text loses its line end and four commas, so another person's record ends in the part
  // that is passed over. The second stops inside item 5, after "32" of 3200, in a record with the
  // wanted key. Both ways of reading must notice the end of the file.
  for (const std::string& uciete : {inna.substr(0, inna.size() - 6), kLiniaGodzin.substr(0, 40)}) {
    folder.WriteFile("ORVETA\\Godziny\\ADMGod0904.dta", kLiniaGodzin + uciete);
    platform::RecordReader plik(SciezkaDanych + "\\ORVETA\\Godziny\\ADMGod0904.dta");
    EXPECT_EQ(testkit::ErrorNumber([&] {
                // The loop is needed because the first record is whole and reads without error;
                // the failure comes on the second call.
                while (!plik.Eof())
                  CzytajLinieOsoby(plik, "85031512345");
              }),
              platform::err::kInputPastEnd)
        << uciete;
  }
}

TEST_F(RekordListyDodatkowejTest, EachKindHasItsFolderMarkAndPeriod) {
  const std::string platnik = SciezkaDanych + "\\ORVETA\\";
  const struct {
    RodzajListyDodatkowej rodzaj;
    std::string sciezka;
  } przypadki[] = {
      {RodzajListyDodatkowej::kGodziny, platnik + "Godziny\\ADMGod0501.dta"},
      {RodzajListyDodatkowej::kDodatki, platnik + "Dodatki\\ADMDod0501.dta"},
      {RodzajListyDodatkowej::kTrzynastki, platnik + "Trzynastki\\ADMTrz05.dta"},
      {RodzajListyDodatkowej::kJubileusze, platnik + "Jubileu\\ADMJub0501.dta"},
      {RodzajListyDodatkowej::kUrlopy, platnik + "Urlopy\\ADMSwU0501.dta"},
  };
  // One period, 0501, serves all five kinds. Only the 13th salary shortens it, to 05, because its
  // file covers a year.
  for (const auto& p : przypadki)
    EXPECT_EQ(SciezkaListyDodatkowej(p.rodzaj, "ADM", "0501"), p.sciezka);
}

TEST_F(RekordListyDodatkowejTest, PathsRefuseNamesThatLeaveThePayersFolder) {
  // Each case spoils one part: a parent folder as the list name, a separator inside the name, and
  // a period of four characters that are not all digits, which a check of length alone would
  // accept.
  for (const auto& [skrot, okres] :
       {std::pair<std::string, std::string>{"..", "0501"}, {"A\\B", "0501"}, {"ADM", "05\\1"}}) {
    EXPECT_EQ(testkit::ErrorNumber(
                  [&] { SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, skrot, okres); }),
              platform::err::kBadFileName)
        << skrot << " " << okres;
  }
}

// Items 9 and 11 are left unset here, so tests can see a rewrite turn them into 0. NaKontoROR is
// set to an empty text, which is written as a pair of quotes and not as a bare comma.
RekordListyDodatkowej LiniaListyTestowej(const std::string& nazwisko, const std::string& klucz) {
  RekordListyDodatkowej r;
  r.Nazwisko = nazwisko;
  r.Imie = "EWA";
  r.Pesel = klucz;
  r.KodUbezpieczenia = "011000";
  r.Podstawa = 3000.0;
  r.NaKontoROR = "";
  r.Pole32 = "15-02-2009";
  return r;
}

class PrzepisanieListyTest : public RekordListyDodatkowejTest {
 protected:
  void SetUp() override {
    RekordListyDodatkowejTest::SetUp();
    // The date and list name must be set before the path is asked for: March 2009 and ADM give
    // ADMGod0903.dta, the name that Plik() reads.
    DataListy = "15-03-2009";
    SkrotListy = "ADM";
    sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, WybranyPracownik());
  }
  std::string Plik() const { return folder.ReadFile("ORVETA\\Godziny\\ADMGod0903.dta"); }

  std::string sciezka;
};

TEST_F(PrzepisanieListyTest, ChangesTheKeysLineAndKeepsTheOthersByteForByte) {
  testkit::ZapiszListeDodatkowa(
      sciezka, {LiniaListyTestowej("NOWAK", "111"), LiniaListyTestowej("MAZUR", "222")});
  ZmianaListy zmiana;
  zmiana.klucz = "222";
  zmiana.zmien = [](RekordListyDodatkowej& r) { r.Brutto = 400.0; };
  // A new line is offered although key 222 exists. It must not be used, since appending is only
  // for a key that no line holds.
  zmiana.nowaLinia = [] { return LiniaListyTestowej("OBCY", "999"); };
  PrzepiszListeDodatkowa(RodzajListyDodatkowej::kGodziny, sciezka, zmiana);

  RekordListyDodatkowej nowak = LiniaListyTestowej("NOWAK", "111");
  RekordListyDodatkowej mazur = LiniaListyTestowej("MAZUR", "222");
  // The expected 0 in items 9 and 11 applies to both lines, because the rewrite fills them in on
  // lines it merely copies too.
  for (RekordListyDodatkowej* r : {&nowak, &mazur}) {
    r->SkladkaZDRI = 0.0;
    r->Podatek = 0.0;
  }
  mazur.Brutto = 400.0;
  const std::string wzor = SciezkaDanych + "\\ORVETA\\Godziny\\wzor.dta";
  // The expected file goes through the same record format, so the comparison covers every item of
  // both lines and would show an extra line.
  testkit::ZapiszListeDodatkowa(wzor, {nowak, mazur});
  EXPECT_EQ(Plik(), folder.ReadFile("ORVETA\\Godziny\\wzor.dta"))
      << "empty items 9 and 11 become 0, nothing is appended";
  // Spelled out, the untouched line has 3000 as item 5, three empty items, 0 as item 9, an empty
  // item 10 and 0 as item 11. The search with rfind from position 0 succeeds only at the very
  // start of the file.
  EXPECT_EQ(Plik().rfind("\"NOWAK\",\"EWA\",\"111\",\"011000\",3000,,,,0,,0,", 0), 0u) << Plik();
  // ListaT.ttt is the temporary name of an hours list; once the rewrite has succeeded it must no
  // longer be in the folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "Godziny" / "ListaT.ttt"));
}

TEST_F(PrzepisanieListyTest, AppendsOneLineWhenNoKeyMatchesAndFindsTheLastOfTwo) {
  RekordListyDodatkowej drugi = LiniaListyTestowej("NOWAK", "111");
  drugi.Imie = "DRUGA";
  // Both lines carry key 111 and differ in first name only, which tells the last match from the
  // first.
  testkit::ZapiszListeDodatkowa(sciezka, {LiniaListyTestowej("NOWAK", "111"), drugi});
  EXPECT_EQ(ZnajdzLinieListy(sciezka, "111")->Imie.Text(), "DRUGA");
  EXPECT_FALSE(ZnajdzLinieListy(sciezka, "11").has_value()) << "the key is compared whole";

  ZmianaListy zmiana;
  zmiana.klucz = "333";
  zmiana.zmien = [](RekordListyDodatkowej& r) { r.Brutto = 10.0; };
  zmiana.nowaLinia = [] { return LiniaListyTestowej("NOWY", "333"); };
  PrzepiszListeDodatkowa(RodzajListyDodatkowej::kGodziny, sciezka, zmiana);

  const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(sciezka);
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(linie[2].Nazwisko.Text(), "NOWY");
  // The appended line has no gross of its own, so the 10 shows that `zmien` was applied to it
  // after it was made.
  EXPECT_DOUBLE_EQ(linie[2].Brutto.Number(), 10);
}

// Prepares what the creation of a list reads: a pay file, a person file and the year's rates. The
// date 15-01-2005 gives period 0501, and the tax rate is the text "19", which lines must hold as
// .19.
class ZakladanieListyTest : public RekordListyDodatkowejTest {
 protected:
  void SetUp() override {
    RekordListyDodatkowejTest::SetUp();
    DataListy = "15-01-2005";
    SkrotListy = "ADM";
    stawki_.Stawka1 = "19";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    for (const char* lista : {"Godziny", "Dodatki", "Jubileu", "Urlopy"})
      std::filesystem::create_directories(folder.Path() / "ORVETA" / lista);
  }
  // The transfer flag for hours is "1" and the one for the other lists is empty, so a line shows
  // which of the two its kind took. Passport and citizenship are copied from the person because a
  // foreigner's key is made from the passport.
  static RekordPlacy PlacaZakladania(const RekordOsoby& osoba, double zasadnicza) {
    RekordPlacy r = testkit::Placa(osoba.Nazwisko, osoba.Imie, osoba.Pesel, osoba.NumerOsoby);
    r.Paszport = osoba.Paszport;
    r.Obywatelstwo = osoba.Obywatelstwo;
    r.Zasadnicza = zasadnicza;
    r.Trudnosciowy = .3;
    r.NumerKontaROR = "12 1020";
    r.RORZGodzinNadliczbowych = "1";
    r.RORZListDodatkowych = "";
    r.BruttoOd01 = 9000.0;
    return r;
  }
  void ZapiszPlace(const std::vector<RekordPlacy>& place) const {
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }
  void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) const {
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
  }

  WartosciStawek stawki_;
};

TEST_F(ZakladanieListyTest, MakesALineForEveryPayRecordInOrder) {
  RekordOsoby kowalski = testkit::Osoba("KOWALSKI", "JAN", "85121512345", 1);
  kowalski.Etat = "  1  2";
  RekordOsoby nieaktywna = testkit::Osoba("NOWAK", "ANNA", "78050312345", 2);
  nieaktywna.StatusAktywnosci = 2;
  RekordOsoby obcy = testkit::Osoba("SZEWCZENKO", "OLEKSANDR", "", 3);
  obcy.Obywatelstwo = "UKRAIŃSKIE";
  obcy.Paszport = "FE1234567890123";
  RekordOsoby bezOsoby = testkit::Osoba("MAZUR", "EWA", "90010112345", 4);
  // MAZUR is left out of the person file on purpose but has a pay record below, which gives a line
  // whose person cannot be found.
  ZapiszOsoby({kowalski, nieaktywna, obcy});
  ZapiszPlace({PlacaZakladania(kowalski, 3000), PlacaZakladania(nieaktywna, 2800),
               PlacaZakladania(obcy, 2500), PlacaZakladania(bezOsoby, 2000)});
  const std::string godziny =
      SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, WybranyPracownik());
  const std::string jubileusze =
      SciezkaListyOkresu(RodzajListyDodatkowej::kJubileusze, WybranyPracownik());

  UtworzListeDodatkowa(RodzajListyDodatkowej::kGodziny, godziny, SciezkaPlikuPlac(),
                       SciezkaPlikuOsob(), stawki_);
  UtworzListeDodatkowa(RodzajListyDodatkowej::kJubileusze, jubileusze, SciezkaPlikuPlac(),
                       SciezkaPlikuOsob(), stawki_);

  const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(godziny);
  ASSERT_EQ(linie.size(), 4u);
  const std::string plik = folder.ReadFile("ORVETA\\Godziny\\ADMGod0501.dta");
  // Items 6 to 8 are empty and item 9 is 0, followed by the rate .19. After 9000 as item 16 come
  // sixteen empty items, then eight zeros for items 33 to 40. Item 11 stays empty here, unlike
  // after a rewrite, which makes it 0.
  EXPECT_EQ(plik.substr(0, plik.find('\n') + 1),
            "\"KOWALSKI\",\"JAN\",\"85121512345\",\"011000\",3000,,,,0,.19,,,,\"12 1020\",\"1\","
            "9000,,,,,,,,,,,,,,,,,0,0,0,0,0,0,0,0,,,.3,\"  1  2\"\r\n");
  EXPECT_EQ(linie[1].Nazwisko.Text(), "NOWAK") << "inactive employees too";
  // The passport FE1234567890123 has 15 characters, and the line keeps the first 11.
  EXPECT_EQ(linie[2].Pesel.Text(), "FE123456789") << "a foreigner's key, cut as the window's";
  // The pay record does hold 9000, yet item 16 is filled only when the person is found, as is the
  // working time checked next.
  EXPECT_TRUE(linie[3].BruttoOd01.IsEmpty()) << "no person record";
  EXPECT_TRUE(linie[3].EtatG.IsEmpty());
  const std::vector<RekordListyDodatkowej> jub = CzytajListeDodatkowa(jubileusze);
  // The base depends on the kind: the same pay record gives 3000 on the hours list and 0 on the
  // jubilee list.
  EXPECT_DOUBLE_EQ(jub[0].Podstawa.Number(), 0);
  EXPECT_EQ(jub[0].NaKontoROR.Text(), "") << "the other lists take the other flag";
}

TEST_F(ZakladanieListyTest, AnEmployeeWithoutAnAccountIsPaidOutWhateverHisTransferMark) {
  const RekordOsoby kowalski = testkit::Osoba("KOWALSKI", "JAN", "85121512345", 1);
  const RekordOsoby nowak = testkit::Osoba("NOWAK", "ANNA", "78050312345", 2);
  RekordPlacy bezKonta = PlacaZakladania(kowalski, 3000);
  // The account consists of blanks only and must count as none. Both transfer flags are "1", the
  // hours one from PlacaZakladania, so the account alone decides the result.
  bezKonta.NumerKontaROR = "  ";
  bezKonta.RORZListDodatkowych = "1";
  RekordPlacy zKontem = PlacaZakladania(nowak, 2800);
  zKontem.RORZListDodatkowych = "1";
  ZapiszOsoby({kowalski, nowak});
  ZapiszPlace({bezKonta, zKontem});
  // Two kinds are tried because the hours list and the other lists take their flag from different
  // fields of the pay record.
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kJubileusze}) {
    const std::string sciezka = SciezkaListyOkresu(rodzaj, WybranyPracownik());
    UtworzListeDodatkowa(rodzaj, sciezka, SciezkaPlikuPlac(), SciezkaPlikuOsob(), stawki_);
    const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(sciezka);
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_EQ(linie[0].NaKontoROR.Text(), "") << sciezka;
    EXPECT_EQ(linie[1].NaKontoROR.Text(), "1") << sciezka;
  }
}

TEST_F(ZakladanieListyTest, AnEmptyPayFileGivesAnEmptyListAndAMissingOneNoFile) {
  // The person file is written even though it has no records, because a missing one would be an
  // error in itself.
  ZapiszOsoby({});
  ZapiszPlace({});
  const std::string sciezka =
      SciezkaListyOkresu(RodzajListyDodatkowej::kUrlopy, WybranyPracownik());
  UtworzListeDodatkowa(RodzajListyDodatkowej::kUrlopy, sciezka, SciezkaPlikuPlac(),
                       SciezkaPlikuOsob(), stawki_);
  EXPECT_EQ(folder.ReadFile("ORVETA\\Urlopy\\ADMSwU0501.dta"), "");

  // Only the pay file is removed. The person file stays, so the error 53 below can come only from
  // the missing pay file.
  std::filesystem::remove(folder.Path() / "ORVETA" / "bazy" / "ADM.dta");
  const std::string dodatki =
      SciezkaListyOkresu(RodzajListyDodatkowej::kDodatki, WybranyPracownik());
  EXPECT_EQ(testkit::ErrorNumber([&] {
              UtworzListeDodatkowa(RodzajListyDodatkowej::kDodatki, dodatki, SciezkaPlikuPlac(),
                                   SciezkaPlikuOsob(), stawki_);
            }),
            platform::err::kFileNotFound);
  // A failed creation must leave no list file behind, since an empty one would look like a list
  // without employees.
  EXPECT_FALSE(platform::FileExists(dodatki));
}

// The look-up of a person's lines: all four parts must agree, the line's
// surname and key count without trailing blanks, both of two lines are found
// in the file's order, the first of them the person's first, and a missing
// file is error 53.
TEST_F(RekordListyDodatkowejTest, EveryLineOfAPersonIsFoundByNameKeyAndCode) {
  const auto linia = [](const char* nazwisko, const char* imie, const char* klucz, const char* kod,
                        double brutto) {
    RekordListyDodatkowej r;
    r.Nazwisko = nazwisko;
    r.Imie = imie;
    r.Pesel = klucz;
    r.KodUbezpieczenia = kod;
    r.Brutto = brutto;
    return r;
  };
  const std::string sciezka = SciezkaDanych + "\\ORVETA\\Godziny\\BGod0903.dta";
  // The gross identifies each line in the results. The first two are the same person, one with
  // trailing blanks in surname and key; the third differs in insurance code and the fourth in the
  // case of the surname.
  testkit::ZapiszListeDodatkowa(sciezka, {linia("NOWAK  ", "ANNA", "85031512345 ", "011000", 10),
                                          linia("NOWAK", "ANNA", "85031512345", "011000", 20),
                                          linia("NOWAK", "ANNA", "85031512345", "012000", 30),
                                          linia("Nowak", "ANNA", "85031512345", "011000", 40)});

  const PierwszeLinieOsob linie(sciezka);

  struct Przypadek {
    const char* nazwisko;
    const char* imie;
    const char* klucz;
    const char* kod;
    std::vector<double> brutto;  // the gross of each line found
  };
  for (const Przypadek& p : std::vector<Przypadek>{
           {"NOWAK", "ANNA", "85031512345", "011000", {10, 20}},
           {"NOWAK", "ANNA", "85031512345", "012000", {30}},
           {"Nowak", "ANNA", "85031512345", "011000", {40}},
           {"NOWAK", "Anna", "85031512345", "011000", {}},
           {"NOWAK", "ANNA", "85031512346", "011000", {}},
           {"NOWAK", "ANNA", "85031512345", "", {}},
       }) {
    SCOPED_TRACE(std::string(p.nazwisko) + " " + p.imie + " " + p.klucz + " " + p.kod);
    std::vector<double> brutto;
    // The pointers lead into the records that `linie` owns, so they may be used only while that
    // object exists.
    for (const RekordListyDodatkowej* znaleziona : linie.Osoby(p.nazwisko, p.imie, p.klucz, p.kod))
      brutto.push_back(znaleziona->Brutto.Number());
    EXPECT_EQ(brutto, p.brutto);
  }
  std::vector<double> pierwsze;
  for (const RekordListyDodatkowej* pierwsza : linie.Pierwsze())
    pierwsze.push_back(pierwsza->Brutto.Number());
  // The line with 20 is missing because it is the second of the person whose first line has 10.
  EXPECT_EQ(pierwsze, (std::vector<double>{10, 30, 40})) << "every person's first line";
  // The file is read in the constructor, so a missing one fails there and no object without data
  // comes into being. The folder exists, which makes the error 53 and not 76.
  EXPECT_EQ(testkit::ErrorNumber([&] { PierwszeLinieOsob brak(sciezka + "x"); }),
            platform::err::kFileNotFound);
}

}  // namespace
