// The PIT-11 and PIT-40 printouts: every line with its font size for the kinds
// of printer and payer, the cost options, rows with costs, texts cut to their
// boxes, the questions, a missing record, a printer not ready and other
// failures, and the annual tax of a return on its sides.
#include "income_tax/druk_pit11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "absences/druk_strony.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/pit11_fixture.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "records/rekord_pit11.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

constexpr int kTak = platform::answer::kYes;
constexpr int kNie = platform::answer::kNo;
constexpr int kOk = platform::answer::kOk;

class DrukPit11Test : public Pit11Test {
 protected:
  void SetUp() override {
    Pit11Test::SetUp();
    RodzajDrukarki = "L";
    NipPlatnika = "1234567890";
    RegonPlatnika = "630001234";
    PeselPlatnika = "60020112345";
    RodzajPlatnika = "PU";
    NazwaPlatnika = "ORVETA Sp. z o.o.";
    NazwiskoPlatnika = "Zieliński";
    ImiePlatnika = "Piotr";
    DataUrodzeniaPlatnika = "01-02-1960";
    WojewodztwoPlatnika = "wielkopolskie";
    PowiatPlatnika = "poznański";
    GminaPlatnika = "Swarzędz";
    UlicaPlatnika = "Długa";
    NumerDomuPlatnika = " 12 ";
    LokalPlatnika = "3";
    MiejscowoscPlatnika = "Swarzędz";
    KodPocztowyPlatnika = "62-020";
    PocztaPlatnika = "Swarzędz";
    ImieAdministratora = "Anna";
    NazwiskoAdministratora = "Nowak";
    pola.klucz = kPeselKowalskiego;
    pola.sciezkaPit11 = SciezkaPlikuPit11();
    pola.rok = platform::Right(DataListy, 4);
    pola.odData = "01-01-2009";
    pola.kosztyU = "1";
    pola.razemRazem = "90000";
    pola.razemKoszty = "1335";
    pola.razemZaliczka = "18 000";
    pola.skladkiZUS = "8665";
    pola.nfz = "6100";
    pola.przychody77 = "12,50";
    pola.przychody78 = "";
    pola.informacjaPitR = true;
  }

  // The employee's saved year: row 2 and the rows with costs filled.
  static RekordPit11 Rekord() {
    RekordOsoby osoba = testkit::Osoba("KOWALSKI", "JAN", kPeselKowalskiego, 1);
    osoba.Nip = "7771112233";
    osoba.DataUrodzenia = "05-11-1970";
    osoba.UrzadSkarbowy = "US Swarzędz";
    osoba.Wojewodztwo = "wielkopolskie";
    osoba.Powiat = "poznański";
    osoba.Gmina = "Kórnik";
    osoba.Ulica = "Polna";
    osoba.NrDomu = "7";
    osoba.Lokal = "2";
    osoba.Miejscowosc = "Kórnik";
    osoba.Kod = "62-035";
    osoba.Poczta = "Kórnik";
    RekordPit11 r = NowyRekordPit11(osoba);
    r.RMII[0] = 1000.0;
    r.ZaliczkaII[0] = 180.0;
    r.RMII[3] = 2000.0;
    r.KUII[0] = 400.0;
    r.ZaliczkaII[3] = 288.0;
    r.RMII[4] = 500.0;
    r.KUII[1] = 500.0;
    r.RMII[7] = 3000.0;
    r.KUII[4] = 1500.0;
    r.ZaliczkaII[7] = 270.0;
    return r;
  }

  void ZapiszRok(const std::vector<RekordPit11>& rekordy) {
    folder.WriteFile("ORVETA\\PIT11\\B0912.dta", "");
    platform::RecordWriter plik(SciezkaPlikuPit11());
    for (const RekordPit11& r : rekordy)
      ZapiszRekordPit11(plik, r);
  }

  // The saved year of the PIT-40 cases: row 1 alone, with contributions of
  // 8 665 and health contributions of 6 100, the 13th salary's parts included.
  static RekordPit11 RekordPit40() {
    RekordPit11 r = Rekord();
    r.RMII = {};
    r.KUII = {};
    r.ZaliczkaII = {};
    r.SumaSkladkiZUS = 8000.0;
    r.SklZUST = 665.0;
    r.SumaNFZ = 5900.0;
    r.NFZT = 200.0;
    return r;
  }

  // The texts of each side of the PIT-11 printed after two answers Yes.
  std::vector<std::vector<std::string>> DrukujPit11Tak() {
    testkit::PrinterCapture wydruk;
    dialogi.Answer(kTak).Answer(kTak);
    DrukujPit11(wydruk, pola);
    std::vector<std::vector<std::string>> strony;
    for (const testkit::CapturedDocument& d : wydruk.Documents())
      strony.push_back(d.Texts());
    return strony;
  }

  // A year's scale: its three rates over the limits 37 024 and 74 048, and
  // the monthly relief.
  static RekordStawek Skala(const std::string& rok, const std::string& stawka1,
                            const std::string& stawka2, const std::string& stawka3, double ulga) {
    RekordStawek stawki;
    stawki.Stawka1 = stawka1;
    stawki.Stawka2 = stawka2;
    stawki.Stawka3 = stawka3;
    stawki.ProgI = std::string("37024");
    stawki.ProgII = std::string("74048");
    stawki.KwotaUlgi = ulga;
    stawki.Rok = rok;
    return stawki;
  }

  void ZapiszStawki2009() const {
    testkit::ZapiszStawki(folder.Text(), {Skala("2009", "19", "30", "40", 44.17)});
  }

  PolaDrukuPit11 pola;
};

TEST_F(DrukPit11Test, BothSidesOfPit11ForTheKindsOfPrinterAndPayer) {
  struct Przypadek {
    const char* drukarka;
    const char* platnik;
    const char* plik;
  };
  for (const Przypadek& p : {Przypadek{"L", "PU", "pit11_laserowa_prawna.txt"},
                             Przypadek{"A", "FU", "pit11_atramentowa_fizyczna.txt"},
                             Przypadek{"I", "PN", "pit11_iglowa_prawna.txt"}}) {
    SCOPED_TRACE(p.plik);
    SetUp();
    ZapiszRok({Rekord()});
    RodzajDrukarki = p.drukarka;
    RodzajPlatnika = p.platnik;
    testkit::PrinterCapture zapis;
    dialogi.Answer(kTak).Answer(kTak);
    DrukujPit11(zapis, pola);
    ASSERT_EQ(zapis.Documents().size(), 2u);
    EXPECT_TRUE(zapis.Documents()[1].ended);
    EXPECT_TRUE(
        testkit::MatchesGoldenFile(zapis, std::string("income_tax/testdata/") + p.plik, true));
  }
}

// Each side of either form is a document named for the form, the employee and
// the year, so that two employees' forms are told apart.
TEST_F(DrukPit11Test, EachSideIsNamedForTheFormTheEmployeeAndTheYear) {
  ZapiszStawki2009();
  RekordPit11 nowak = Rekord();
  nowak.Nazwisko = "NOWAK";
  nowak.Imie = "ANNA";
  nowak.Pesel = "82030354321";
  ZapiszRok({Rekord(), nowak});
  testkit::PrinterCapture zapis;
  for (const char* klucz : {kPeselKowalskiego, "82030354321"}) {
    pola.klucz = klucz;
    dialogi.Answer(kTak).Answer(kTak);
    DrukujPit11(zapis, pola);
  }
  pola.klucz = kPeselKowalskiego;
  dialogi.Answer(kTak).Answer(kTak);
  DrukujPit40(zapis, pola);
  std::vector<std::string> nazwy;
  for (const testkit::CapturedDocument& d : zapis.Documents())
    nazwy.push_back(d.name);
  EXPECT_EQ(nazwy, (std::vector<std::string>{
                       "PIT-11 KOWALSKI JAN 2009 strona 1", "PIT-11 KOWALSKI JAN 2009 strona 2",
                       "PIT-11 NOWAK ANNA 2009 strona 1", "PIT-11 NOWAK ANNA 2009 strona 2",
                       "PIT-40 KOWALSKI JAN 2009 strona 1", "PIT-40 KOWALSKI JAN 2009 strona 2",
                       "PIT-40 KOWALSKI JAN 2009 strona 3"}));
}

// The holiday, annual working-time and attendance printouts print landscape;
// a PIT-11 printed after one still has each side on one portrait page.
TEST_F(DrukPit11Test, AfterALandscapePrintoutEachSideIsOnePortraitPage) {
  ZapiszRok({Rekord()});
  testkit::PrinterCapture zapis;
  dialogi.Answer(kTak).Answer(kTak).Answer(kTak);
  DrukujStroneCzasuPracy(platform::kLandscape,
                         [] { return std::vector<std::string>{"Rozliczenie urlopów"}; });
  DrukujPit11(zapis, pola);
  ASSERT_EQ(zapis.Documents().size(), 3u);
  EXPECT_EQ(zapis.Documents()[0].pages[0].orientation, platform::kLandscape);
  for (std::size_t strona = 1; strona < 3; ++strona) {
    SCOPED_TRACE(strona);
    ASSERT_EQ(zapis.Documents()[strona].pages.size(), 1u);
    EXPECT_EQ(zapis.Documents()[strona].pages[0].orientation, platform::kPortrait);
  }
}

TEST_F(DrukPit11Test, TheCostOptionTicksItsBoxOrLeavesItsLineOut) {
  ZapiszRok({Rekord()});
  // The lines of side 1 from the cost option to row 1.
  const auto opcja = [&](const std::string& kosztyU) {
    pola.kosztyU = kosztyU;
    testkit::PrinterCapture zapis;
    dialogi.Answer(kTak).Answer(kNie);
    DrukujPit11(zapis, pola);
    const std::vector<std::string> linie = zapis.Documents().at(0).Texts();
    std::size_t adres = 0;
    while (adres < linie.size() && linie[adres].find("62-035") == std::string::npos)
      ++adres;
    // Three empty lines after the address; seven, row 1, two and row 2 at the end.
    return std::vector<std::string>(linie.begin() + static_cast<long>(adres) + 4, linie.end() - 11);
  };
  const std::string M = "   ";
  EXPECT_EQ(opcja("1"), std::vector<std::string>{M + "    X"});
  EXPECT_EQ(opcja("2"), std::vector<std::string>{M + std::string(39, ' ') + "X"});
  EXPECT_EQ(opcja("3"), (std::vector<std::string>{"", M + "    X"}));
  EXPECT_EQ(opcja("4"), (std::vector<std::string>{"", M + std::string(39, ' ') + "X"}));
  EXPECT_EQ(opcja(""), std::vector<std::string>{""});
  EXPECT_EQ(opcja("5"), std::vector<std::string>{});
}

TEST_F(DrukPit11Test, Row1AndTheRowsWithCostsShowTheirResults) {
  RekordPit11 r = Rekord();
  r.Nazwisko = "KONSTANTYNOPOLITAŃCZYKIEWICZ";
  r.NrDomu = "123/45ab";
  ZapiszRok({r});
  pola.razemRazem = "1000";
  pola.razemKoszty = "1200,5";
  const auto strony = DrukujPit11Tak();
  ASSERT_EQ(strony.size(), 2u);
  const std::vector<std::string>& s1 = strony[0];
  const std::vector<std::string>& s2 = strony[1];
  const auto zawiera = [](const std::vector<std::string>& linie, const std::string& tekst) {
    for (const std::string& l : linie) {
      if (l == tekst)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(zawiera(s1, "   " + std::string(23, ' ') + "      1000" + " " + "    1200,5" +
                              "      0,00" + std::string(8, ' ') + "    18 000"));
  EXPECT_TRUE(zawiera(s1, "   " + std::string(6, ' ') + "KONSTANTYNOPOLITAŃCZ" +
                              std::string(7, ' ') + "JAN" + std::string(17 + 3, ' ') +
                              "0 5 - 1 1-1 9 7 0"));
  EXPECT_TRUE(zawiera(s2, "  " + std::string(21, ' ') + " " + "    500,00" + " " + "    500,00" +
                              std::string(12, ' ') + " " + "          "));
  EXPECT_TRUE(zawiera(s2, "  " + std::string(27, ' ') + "  " + "   3000,00" + " " + "   1500,00" +
                              "  " + "   1500,00" + " " + "    270,00"));
  bool numerDomu = false;
  for (const std::string& l : s1)
    numerDomu = numerDomu || l.find("3/45ab     2") != std::string::npos;
  EXPECT_TRUE(numerDomu) << "a house number keeps its last six characters";
}

TEST_F(DrukPit11Test, NoToEitherQuestionAndAMissingRecordStopTheRun) {
  ZapiszRok({Rekord()});
  testkit::PrinterCapture wydruk;
  dialogi.Answer(kNie);
  DrukujPit11(wydruk, pola);
  EXPECT_TRUE(wydruk.Documents().empty());
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy to druk PIT 11 za rok 2009r.");
  dialogi.Answer(kTak).Answer(kNie);
  DrukujPit11(wydruk, pola);
  EXPECT_EQ(wydruk.Documents().size(), 1u);
  EXPECT_EQ(dialogi.Shown().back().prompt, "Odwroc kartke druku na druga strone !");
  pola.klucz = "99999999999";
  dialogi.Answer(kTak).Answer(kOk);
  DrukujPit11(wydruk, pola);
  EXPECT_EQ(wydruk.Documents().size(), 1u);
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !");
  EXPECT_EQ(dialogi.Shown().back().title, " Zapisz dane i drukuj ");
}

TEST_F(DrukPit11Test, APrinterNotReadyIsWaitedForAndOtherFailuresEndTheDocument) {
  ZapiszRok({Rekord()});
  const auto wzor = DrukujPit11Tak();
  {
    testkit::PrinterCapture wydruk;
    wydruk.FailNextOutput(25);
    dialogi.Answer(kTak).Answer(kOk).Answer(kTak);
    DrukujPit11(wydruk, pola);
    EXPECT_EQ(dialogi.Shown().back().prompt, "Odwroc kartke druku na druga strone !");
    EXPECT_EQ(dialogi.Shown()[dialogi.Shown().size() - 2].prompt,
              " Drukarka nie jest gotowa do pracy !!");
    ASSERT_EQ(wydruk.Documents().size(), 2u);
    EXPECT_EQ(wydruk.Documents()[0].Texts(), wzor[0]) << "printed once";
  }
  {
    // The first output of side 2 fails: the sheet was not put back.
    struct NieWlozonyDruk : testkit::PrinterCapture {
      void EndDoc() override {
        testkit::PrinterCapture::EndDoc();
        if (++konce == 1)
          FailNextOutput(25);
      }
      int konce = 0;
    } wydruk;
    dialogi.Answer(kTak).Answer(kTak).Answer(kOk);
    DrukujPit11(wydruk, pola);
    EXPECT_EQ(dialogi.Shown().back().prompt,
              " Nie włożony prawidłowo druk lub wyłączona drukarka !!");
    ASSERT_EQ(wydruk.Documents().size(), 2u);
    EXPECT_EQ(wydruk.Documents()[1].Texts(), wzor[1]);
  }
  {
    testkit::PrinterCapture wydruk;
    wydruk.FailNextOutput(27);
    dialogi.Answer(kTak).Answer(kOk);
    DrukujPit11(wydruk, pola);
    EXPECT_EQ(dialogi.Shown().back().prompt, " Błąd nr 27 w linii 1");
    ASSERT_EQ(wydruk.Documents().size(), 1u);
    EXPECT_TRUE(wydruk.Documents()[0].ended);
  }
}

TEST_F(DrukPit11Test, Pit40PrintsTheReturnsTaxOnItsSides) {
  ZapiszStawki2009();
  ZapiszRok({RekordPit40()});
  testkit::PrinterCapture wydruk;
  dialogi.Answer(kTak).Answer(kTak);
  DrukujPit40(wydruk, pola);
  ASSERT_EQ(wydruk.Documents().size(), 3u);
  EXPECT_TRUE(testkit::MatchesGoldenFile(wydruk, "income_tax/testdata/pit40.txt", true));
  const std::vector<std::string> s2 = wydruk.Documents()[1].Texts();
  const std::vector<std::string> s3 = wydruk.Documents()[2].Texts();
  const std::string M = " " + std::string(65, ' ');
  EXPECT_EQ(s2.back(), M + "  19992,52");
  EXPECT_NE(std::find(s2.begin(), s2.end(), M + "  80000,00"), s2.end());
  EXPECT_NE(std::find(s3.begin(), s3.end(), M + "  13893,00"), s3.end());
  EXPECT_NE(std::find(s3.begin(), s3.end(), M + "   4107,00"), s3.end());

  for (int nie = 1; nie <= 2; ++nie) {
    const std::size_t przed = wydruk.Documents().size();
    dialogi.Answer(nie == 1 ? kNie : kTak);
    if (nie == 2)
      dialogi.Answer(kNie);
    DrukujPit40(wydruk, pola);
    EXPECT_EQ(wydruk.Documents().size() - przed, static_cast<std::size_t>(nie));
  }
}

// The window opened at March 2009 prints its PIT-40 at 2009's scale after the
// list date has moved to 2010, whose record taxes everything at 30 % without a
// relief and whose rates the main window has read: the same three sides as
// before the move.
TEST_F(DrukPit11Test, Pit40PrintedAfterTheListDateMovedTakesTheScaleOfItsFormsYear) {
  testkit::ZapiszStawki(
      folder.Text(), {Skala("2009", "19", "30", "40", 44.17), Skala("2010", "30", "30", "30", 0)});
  ZapiszRok({RekordPit40()});
  FrmPit11& o = Otworz();
  o.txtRazemRazem.SetText("90000");
  o.txtRazemKoszty.SetText("1335");
  o.txtRazemZaliczka.SetText("18 000");
  const auto drukuj = [&] {
    testkit::PrinterCapture wydruk;
    dialogi.Answer(kTak).Answer(kTak);
    o.cmdDrukujPIT40.Click();
    std::vector<std::vector<std::string>> strony;
    for (const testkit::CapturedDocument& d : wydruk.Documents())
      strony.push_back(d.Texts());
    return strony;
  };
  const std::vector<std::vector<std::string>> przed = drukuj();
  testkit::ZmienDateListy("15-01-2010");
  PostawAdministratoraRoku(SciezkaPlikuStawek(), "2010");

  const std::vector<std::vector<std::string>> po = drukuj();
  ASSERT_EQ(po.size(), 3u);
  EXPECT_EQ(po, przed);
  const std::string M = " " + std::string(65, ' ');
  EXPECT_NE(std::find(po[2].begin(), po[2].end(), M + "  13893,00"), po[2].end());
}

// A card of the year whose fingerprint holds no record of its making cannot
// tell whether its year changed since: the PIT-40 of that year names it before
// it prints, Nie prints nothing and Tak prints the form.
TEST_F(DrukPit11Test, Pit40AsksOfACardOfItsYearWhoseYearCannotBeChecked) {
  ZapiszStawki2009();
  ZapiszRok({RekordPit40()});
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "0902"), {KartaKowalskiego("0902")});
  folder.WriteFile("ORVETA\\karta\\B0902.rok", "");
  FrmPit11& o = Otworz();
  o.txtRazemRazem.SetText("90000");
  o.txtRazemKoszty.SetText("1335");
  o.txtRazemZaliczka.SetText("18 000");
  testkit::PrinterCapture wydruk;

  dialogi.Answer(kNie);
  o.cmdDrukujPIT40.Click();
  const std::string pytanie = dialogi.Shown().back().prompt;
  EXPECT_NE(pytanie.find("kartoteki listy płac B za 02-2009"), std::string::npos) << pytanie;
  EXPECT_TRUE(pytanie.ends_with(" Drukować mimo to?")) << pytanie;
  EXPECT_EQ(dialogi.Shown().back().title, "PIT-40");
  EXPECT_TRUE(wydruk.Documents().empty()) << "Nie";

  dialogi.Answer(kTak).Answer(kTak).Answer(kTak);
  o.cmdDrukujPIT40.Click();
  EXPECT_EQ(wydruk.Documents().size(), 3u) << "Tak";
}

// An employee of two months (income 10 400, costs 500, contributions 1 426:
// base 8 474) under a scale of 12 % with a relief of 300 a month: the scale
// amount 1 016,88 is below the year's relief, so side 2 prints the tax as 0 and
// side 3 the deducted health contribution and the tax due as 0 too.
TEST_F(DrukPit11Test, Pit40PrintsNoTaxAndNoDeductionBelowZero) {
  RekordStawek stawki;
  stawki.Stawka1 = std::string("12");
  stawki.Stawka2 = std::string("32");
  stawki.ProgI = std::string("120000");
  stawki.KwotaUlgi = 300.0;
  stawki.Rok = std::string("2009");
  testkit::ZapiszStawki(folder.Text(), {stawki});
  RekordPit11 r = Rekord();
  r.RMII = {};
  r.KUII = {};
  r.ZaliczkaII = {};
  r.SumaSkladkiZUS = 1426.0;
  r.SklZUST = {};
  r.SumaNFZ = 807.12;
  r.NFZT = {};
  ZapiszRok({r});
  pola.razemRazem = "10400";
  pola.razemKoszty = "500";
  pola.razemZaliczka = "0";
  testkit::PrinterCapture wydruk;
  dialogi.Answer(kTak).Answer(kTak);
  DrukujPit40(wydruk, pola);
  ASSERT_EQ(wydruk.Documents().size(), 3u);
  const std::vector<std::string> s2 = wydruk.Documents()[1].Texts();
  const std::vector<std::string> s3 = wydruk.Documents()[2].Texts();
  const std::string M = " " + std::string(65, ' ');
  const auto kwoty = [&M](const std::vector<std::string>& linie) {
    std::vector<std::string> w;
    for (const std::string& l : linie)
      if (l.size() > M.size() && l.compare(0, M.size(), M) == 0)
        w.push_back(l.substr(M.size()));
    return w;
  };
  // C, 0, 0, B, T, 0, T on side 2; H, D, 0, N, P, O on side 3.
  EXPECT_EQ(kwoty(s2),
            (std::vector<std::string>{"   1426,00", "      0,00", "      0,00", "   8474,00",
                                      "      0,00", "      0,00", "      0,00"}));
  EXPECT_EQ(kwoty(s3), (std::vector<std::string>{"    807,12", "      0,00", "      0,00",
                                                 "      0,00", "      0,00", "      0,00"}));
}

// Ten million złoty is one digit wider than a box: the totals typed in the
// window and the rows computed from the saved year are printed whole on both
// forms.
TEST_F(DrukPit11Test, AnAmountWiderThanItsBoxIsPrintedWhole) {
  ZapiszStawki2009();
  RekordPit11 r = Rekord();
  r.RMII[7] = 10000000.0;
  ZapiszRok({r});
  pola.razemRazem = "10000000,00";
  pola.razemZaliczka = "1 800 000,00";
  const auto strony = DrukujPit11Tak();
  ASSERT_EQ(strony.size(), 2u);
  const auto zawiera = [](const std::vector<std::string>& linie, const std::string& tekst) {
    return std::find(linie.begin(), linie.end(), tekst) != linie.end();
  };
  EXPECT_TRUE(zawiera(strony[0], "   " + std::string(23, ' ') + "10000000,00" + " " + "      1335" +
                                     "9998665,00" + std::string(8, ' ') + "1 800 000,00"));
  EXPECT_TRUE(zawiera(strony[1], "  " + std::string(27, ' ') + "  " + "10000000,00" + " " +
                                     "   1500,00" + "  " + "9998500,00" + " " + "    270,00"));

  testkit::PrinterCapture wydruk;
  dialogi.Answer(kTak).Answer(kTak);
  DrukujPit40(wydruk, pola);
  ASSERT_EQ(wydruk.Documents().size(), 3u);
  const std::vector<std::string> s2 = wydruk.Documents()[1].Texts();
  const std::string M(28, ' ');
  EXPECT_TRUE(zawiera(s2, M + "10000000,00     1335,00   9998665,00  1800000,00"));
  EXPECT_TRUE(zawiera(s2, M + "10000000,00     1500,00   9998500,00      270,00"));
  EXPECT_TRUE(zawiera(s2, M + "20003500,00     3735,00   19999765,00   1800738,00"));
}

}  // namespace
}  // namespace trelvin
