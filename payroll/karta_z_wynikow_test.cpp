// The card record: every position filled from its source in a calculation's
// input and result, the 41 positions the writer leaves empty, the file read and
// written back unchanged, and a file that ends inside a record.
#include "payroll/karta_z_wynikow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/wylicz.h"
#include "payroll/wyniki_placy.h"
#include "platform/codepage.h"
#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// Positions 130 and 137 belong here only because of this test's input: the card takes 130 from
// BruttoOd01, which WyliczenieWojcik leaves unset, and fills 137 only when podstawyInnychList is
// not zero. Input that sets either one needs its position moved to the table of expected values.
const int kPustePozycje[] = {22,  23,  24,  25,  26,  28,  29,  33,  37, 39, 40,
                             88,  90,  91,  92,  93,  94,  96,  97,  98, 99, 100,
                             106, 123, 124, 125, 130, 137, 145, 163, 164};

// Each test writes cards with Zapisz into its own data folder, then looks at the raw lines through
// Linie or reads the records back with CzytajKarty. The globals set in SetUp decide the path, so
// Sciezka and the literal names used with `folder` must stay in step.
class RekordKartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    // An empty file puts the karta folder in place before a card file is opened there.
    folder.WriteFile("ORVETA\\karta\\.keep", "");
  }

  std::string Sciezka() const { return SciezkaPlikuKart("1001"); }

  // Calling it again must replace the file, not add to it: the round-trip test writes twice to the
  // same path and compares the whole content.
  void Zapisz(const std::vector<RekordKarty>& rekordy) const {
    platform::RecordWriter plik(Sciezka());
    for (const RekordKarty& rekord : rekordy)
      ZapiszRekordKarty(plik, rekord);
    plik.Close();
  }

  // The file's lines in UTF-8, without their line ends.
  std::vector<std::string> Linie() const {
    // The file is in Windows-1250, so it is converted before its Polish letters can be compared
    // with the UTF-8 literals of the tests.
    const std::string tekst = platform::ToUtf8(folder.ReadFile("ORVETA\\karta\\B1001.dta"),
                                               platform::CodePage::kWindows1250);
    std::vector<std::string> linie;
    // Blank lines are kept, because a line's index is its position less one. In "a\r\n\r\n" the
    // first line end is found at 1 and gives "a", the next at 3 gives an empty line, and `od`
    // reaches 5, the size. The last line needs its line end too.
    for (std::size_t od = 0; od < tekst.size();) {
      const std::size_t koniec = tekst.find("\r\n", od);
      linie.push_back(tekst.substr(od, koniec - od));
      od = koniec + 2;
    }
    return linie;
  }

  testkit::DataFolder folder;
};

// What a calculation of Małgorzata Wójcik takes and gives: the person record
// it took, the pay record as it was read, the results, the birth date and the
// relief it settled, the rates of the year; and her record of the run's person
// file, whose padded names the card trims.
struct WyliczenieWojcik {
  DaneWyliczenia dane;
  WynikWyliczenia wynik;
  RekordOsoby wybrana;

  WyliczenieWojcik() {
    wybrana.Nazwisko = "WÓJCIK    ";
    wybrana.Imie = "MAŁGORZATA  ";
    wybrana.KodUbezpieczenia = "011000 ";

    // This record is given no names or insurance code, so the values expected at positions 2, 3
    // and 5 can come only from `wybrana`.
    RekordOsoby& o = dane.osoba;
    o.Poczatek = "<Poczatek>";
    o.Koniec = "<koniec>";
    // An empty text is not the same as an empty Variant: this one is written as a pair of quotes
    // at position 51, while IloscOsZPMiesiaca below gives a blank line at 58.
    o.Paszport = "";
    o.Obywatelstwo = "POLSKIE";
    o.Grupa = "a";
    o.Kod = "90-001";
    o.Lokal = "4a";
    // Quotes delimit texts in the card file, so each inner one is expected there as two
    // apostrophes.
    o.Ulica = "ul. \"Zielona\"";
    // The leading spaces must survive, as the card copies this field without trimming it.
    o.Etat = "  1  2";
    o.StatusAktywnosci = 1;
    o.WskaznikFP = "1";
    o.FGSP = "";
    o.DowodOsobisty = "ABC123456";
    o.UrzadSkarbowy = "US Łódź-Bałuty";
    dane.dataListy = "15-01-2010";
    dane.placaRokuPonadPodstawami = 1520.4;

    WynikiPlacy& r = wynik.wyniki;
    r.ZasadniczaMiesiaca = 3200.5;
    r.SzkodliwyMiesiaca = 45;
    r.StawkaPMiesiaca = 0.18;
    r.KwotaROR = 1000;
    r.KosztyUzyskaniaMiesiaca = 111.25;
    r.MieszkaniowyMiesiaca = 120;
    r.ZasilkiNaRORMiesiaca = 15;
    r.Potracenie3Miesiaca = 7.5;
    r.PielegnacyjnyMiesiaca = 153;
    r.IloscOsZPMiesiaca = platform::Variant();
    r.PodatekBrutto = 301;
    r.SkladkaWypadkowa = 53.45;
    r.SkladkaRentowa = 48.01;
    r.SkladkaEmerytalna = 312.37;
    r.UrlopDni = 2;
    r.UrlopStawka = 123.45;
    r.StawkaZdrowotnaIndywidualna = 1.25;
    r.StawkaDziennaChorobowa = 98.5;
    r.SkladkaChorobowa = 78.41;
    r.KasaChorych = 222.05;
    r.PodatekNetto = 79;
    r.Brutto = 3200.5;
    r.PodstawaPodatku = 2650;
    r.PodstawaZdrowotna = 2761.68;
    r.StawkaZdrowotna = 9;
    r.PodstawaZUS = 3200.5;
    r.SkladkaZDRIMiesiaca = 34.52;
    r.ChoroboweZUS = 12;
    r.DoWyplaty = 2431.17;
    r.Chorobowe = 394;
    r.PodstawaFP = 3200.5;
    r.PodstawaFGSP = 3200.5;
    r.SklRentZP = 144.02;
    r.DniZasilkuMacierzynskiego = 3;
    r.DniZasilkuZUS = 5;
    r.Niedobor = 0.5;
    r.ZasilkiDoWyplaty = 21;
    r.PodatekOdZasilkow = 4;
    r.UlgaNiewykorzystana = 6.33;
    r.UlgaZastosowana = 40;
    r.Urlopowe = 246.9;
    r.ZasilekMacierzynski = 310;
    wynik.skladniki.KwotaUlgi = 0;  // cleared by the calculation in a month without tax
    wynik.skladniki.DataUrodzenia = "15-03-1985";
    wynik.stawki.StawkaEmerytalna = 0.0976;
    wynik.stawki.StawkaRentowa = 0.015;
    wynik.stawki.StawkaChorobowa = 0.0245;
    wynik.stawki.StawkaWypadkowa = 0.0167;
    wynik.stawki.StawkaRentowaPracodawcy = 0.045;

    RekordPlacy& p = dane.placa;
    p.KwotaUlgi = 46.33;
    p.UlgaInwestycyjna = 150;
    p.ZastosStaPOD = 0.19;
    p.NumerKontaROR = "12 1020 3147 0000 8102 0123 4567";
    p.SredniaCH1 = "98.5";
    p.Liczbadni1 = 4;
    p.OkresOd1 = "04-01-2010";
    p.OkresDo1 = "07-01-2010";
    p.KodPrzerwy1 = "331";
    p.Ch1Pr = 80;
    p.OkresOd2 = platform::Variant();
    p.Liczbadni3 = "2";
    p.KwotaCh4 = 12.5;
    p.BZP3dni = 2;
    p.BZP3Od = "18012010";
    p.BZP3Do = "19012010";
    p.BZP3Kod = "111";
    p.BZP1dni = 1.5;
    p.BZP1Od = "11012010";
    p.BZP1Do = "12012010";
    p.BZP1Kod = "111";
    p.BZP2dni = "1";
    p.BZP2Od = "14012010";
    p.BZP2Do = "14012010";
    // The period has days, so its code is copied even though it is an empty text, and position 115
    // shows a pair of quotes, not a blank line.
    p.BZP2Kod = "";
    // Distinct values show which switch went to which position.
    p.Emerytalna = 1;
    p.Rentowa = 2;
    p.Chorobowa = 3;
    p.Wypadkowa = 4;
    p.Zdrowotna = 5;
    p.EFPomostowy = 1;
  }

  RekordKarty Karta() const { return KartaZWynikow(dane, wynik, wybrana, "85031512345"); }
};

TEST_F(RekordKartyTest, EveryPositionTakesItsSource) {
  Zapisz({WyliczenieWojcik().Karta()});

  const std::vector<std::string> linie = Linie();
  // Stops the test on a wrong count, since the loops below index the vector up to position 177.
  ASSERT_EQ(linie.size(), 177u);
  struct Pozycja {
    int numer;
    const char* linia;
  };
  // The lines are compared exactly as they stand in the file: texts in quotes, numbers bare and
  // without a zero before the point, so 0.18 is .18.
  const Pozycja pozycje[] = {
      {1, "\"<Poczatek>\""},
      {2, "\"WÓJCIK\""},
      {3, "\"MAŁGORZATA\""},
      {4, "\"85031512345\""},
      {5, "\"011000\""},
      {6, "3200.5"},
      {20, "45"},
      {21, ".18"},
      {27, "1000"},
      {30, "111.25"},
      {31, "0"},  // the relief as the calculation leaves it, not as the pay record holds it
      {32, "120"},
      {34, "150"},
      {35, ".19"},
      {36, "\"12 1020 3147 0000 8102 0123 4567\""},
      {43, "15"},
      {49, "7.5"},
      {51, "\"\""},
      {52, "\"POLSKIE\""},
      {53, "153"},
      {58, ""},
      {59, "98.5"},
      {60, "4"},
      {61, "\"04-01-2010\""},
      {62, "\"07-01-2010\""},
      {63, "\"331\""},
      {64, "80"},
      {67, ""},
      {72, "\"2\""},
      {86, "12.5"},
      {87, "\"a\""},
      {89, "301"},
      {95, "53.45"},
      {101, "48.01"},
      {102, "2"},  // the unpaid periods with their dates and codes
      {103, "\"18012010\""},
      {104, "\"19012010\""},
      {105, "\"111\""},
      {107, "312.37"},
      {108, "1.5"},
      {109, "\"11012010\""},
      {110, "\"12012010\""},
      {111, "\"111\""},
      {112, "\"1\""},
      {113, "\"14012010\""},
      {114, "\"14012010\""},
      {115, "\"\""},
      {116, "2"},
      {117, "123.45"},
      {118, "\"90-001\""},
      {120, "\"ul. ''Zielona''\""},
      {122, "\"4a\""},
      {126, "\"15-03-1985\""},
      {127, "1.25"},
      {128, "98.5"},
      {129, "1520.4"},  // the year's taxable pay beyond the bases before the month
      {131, "78.41"},
      {132, "222.05"},
      {133, "\"15-01-2010\""},
      {134, "79"},
      {135, "3200.5"},
      {136, "2650"},
      {138, "2761.68"},
      {139, "9"},
      {140, "3200.5"},
      {141, ".0976"},
      {142, ".015"},
      {143, ".0245"},
      {144, ".0167"},
      {146, "34.52"},
      {147, "\"  1  2\""},
      {148, "12"},
      {149, "2431.17"},
      {150, "1"},
      {151, "394"},
      {152, "1"},
      {153, "2"},
      {154, "3"},
      {155, "4"},
      {156, "5"},
      {157, "1"},
      {158, "\"1\""},
      {159, "3200.5"},
      {160, "\"\""},
      {161, "3200.5"},
      {162, "\"ABC123456\""},
      {165, "\"US Łódź-Bałuty\""},
      {166, ".045"},
      {167, "144.02"},
      {168, "3"},
      {169, "5"},
      {170, ".5"},
      {171, "21"},
      {172, "4"},
      {173, "6.33"},
      {174, "40"},
      {175, "246.9"},
      {176, "310"},
      {177, "\"<koniec>\""},
  };
  for (const Pozycja& p : pozycje)
    EXPECT_EQ(linie[p.numer - 1], p.linia) << "position " << p.numer;
  for (int numer : kPustePozycje)
    EXPECT_EQ(linie[numer - 1], "") << "position " << numer << " stays empty";
}

TEST_F(RekordKartyTest, ReadAndWrittenBackTheFileIsUnchanged) {
  // Two records in one file also check that the reader takes exactly 177 lines for each; one line
  // more or less would shift every field of the second.
  RekordKarty wojcik = WyliczenieWojcik().Karta();
  RekordKarty obcokrajowiec = wojcik;
  obcokrajowiec.Nazwisko = "KOVALENKO";
  obcokrajowiec.Pesel = "EK1234567";
  obcokrajowiec.Obywatelstwo = "UKRAIŃSKIE";
  obcokrajowiec.Pole129 = "wpis edytora";  // a value the month editor of the annual card put there
  // A position the card leaves empty must still be read and written back when something else has
  // filled it.
  obcokrajowiec.Pole22 = 7;
  Zapisz({wojcik, obcokrajowiec});
  const std::string przed = folder.ReadFile("ORVETA\\karta\\B1001.dta");

  const std::vector<RekordKarty> rekordy = CzytajKarty(Sciezka());
  ASSERT_EQ(rekordy.size(), 2u);
  // The key consists of digits only, so its quotes in the file have to decide that it is a text.
  EXPECT_EQ(rekordy[0].Pesel.Kind(), platform::VariantKind::kText) << "a key stays a text";
  EXPECT_EQ(rekordy[0].Pesel.Text(), "85031512345");
  // Reading does not turn the apostrophes back into quotes, so the second writing finds nothing to
  // replace and gives the same line.
  EXPECT_EQ(rekordy[0].Ulica, "ul. ''Zielona''");
  EXPECT_EQ(rekordy[0].KodPrzerwy1.Kind(), platform::VariantKind::kText);
  EXPECT_TRUE(rekordy[0].OkresOd2.IsEmpty());
  EXPECT_EQ(rekordy[0].FlagaWypadkowa, 4);
  EXPECT_EQ(rekordy[1].Pesel.Text(), "EK1234567");
  EXPECT_EQ(rekordy[1].Pole129.Text(), "wpis edytora");
  EXPECT_EQ(rekordy[1].UrzadSkarbowy, "US Łódź-Bałuty");

  Zapisz(rekordy);
  // Comparing the whole file covers the fields not looked at one by one above.
  EXPECT_EQ(folder.ReadFile("ORVETA\\karta\\B1001.dta"), przed);
}

TEST_F(RekordKartyTest, AFileEndingInsideARecordIsError62) {
  const WyliczenieWojcik wojcik;
  Zapisz({wojcik.Karta(), wojcik.Karta()});
  std::string tresc = folder.ReadFile("ORVETA\\karta\\B1001.dta");
  // Counted with line ends, the last four lines take 12, 5, 7 and 4 bytes, 28 together. The other
  // 2 are the line end after 6.33, so the second record stops at position 173 and lacks 174 to
  // 177.
  tresc.resize(tresc.size() - 30);
  folder.WriteFile("ORVETA\\karta\\B1001.dta", tresc);

  // The complete first record does not save the call: the reader must raise the error and not
  // return the one card it could read.
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajKarty(Sciezka()); }), 62);
}

TEST_F(RekordKartyTest, TheFileOfAPeriodLiesInThePayersKartaFolder) {
  EXPECT_EQ(SciezkaPlikuKart("0912"), folder.Text() + "\\ORVETA\\karta\\B0912.dta");
}

}  // namespace
