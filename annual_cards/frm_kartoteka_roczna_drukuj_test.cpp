// The annual card printout: the question and its cancel, the title line and the
// heading block in their fonts, the month's rows and the year's totals, the
// closing table, the footer and the end of the document, and a failure that
// stops the run. The figures it prints are checked on a year the program made:
// cards of the card run and lines computed on their pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/kartoteka_fixture.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "payroll/rok_2026_fixture.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const std::string kPodwojnaWydruku = "|" + std::string(130, '=') + "|";

// The closing table of a year without benefits, holiday days or contributions.
const std::vector<std::string> kZamkniecieBezDanych = {
    "  |Nazwa Dod |Trzynastka|Jubileusze|SwUrlopowe||Urlop   |DniUrlopu|SkłZakładu|SkłZakładu|"
    "RazemSkład|",
    "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      0  |SkłEmeryta|      0,00|"
    "      0,00|",
    "  |SkładkiZUS|      0,00|        - |        - ||Należny |      0  |SkłRentowa|      0,00|"
    "      0,00|",
    "  |SkłZdr.Odl|      0,00|        - |        - ||Wykorzys|      0  |",
    "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|      0,00|",
    "  |SkłZdr.Ind|      0,00|      0,00|      0,00||Okolicz |      0  |",
    "  |KwotaNetto|      0,00|      0,00|      0,00||Inny url|      0  |",
    "  |Numer Konta ROR = ",
};

// The heading block as written by hand from its table, margin included.
std::vector<std::string> NaglowekWydruku(const std::string& margines) {
  std::vector<std::string> linie = {
      kPodwojnaWydruku,
      "|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |   P  O  T  R  A  C  E  N  I  A     "
      "|Placa    | R A Z E M| Inne    | DODATKI |",
      "|DniZUS|ChoroZUS|ZASADNI. |Stazowy |Nadlicz|PodsPodat|Skl.Emery|KZPrata |Potrace1|PodatBru"
      "|Po potrac| Netto    |GodzinyNa| Podstawa|",
      "|DniCHo|ChorPłat|Dod.Funk.|Wiejski |Trudnos|PodstKasy|Skl.Rento|KZPskład|Potrace2|FundZdr."
      "|Pielegnac|Potraceni3|Składki  | Składki |",
      "|Urlopu|Urlopowe|Nagroda  |Specjal.|DodMies|PodstZUS |Skl.Chor.   ZFM   |Potr.Inn|Skl.ZdIn"
      "|Zas.Rodzi|Na Rach.OR|N F Z    |NFZ 7,75%|",
      "|Nieobe|POD.zZUS|Premia   |Motywacy|Ekwiwal| Brutto  |RazemSkla|Ubezpiec|    -   |PodatNet"
      "|Zasil.ZUS|DoWypłaty |PodatekNt|PodatekNt|",
      "| Etat |StawkaDo|DodatUrlo|Szkodliw| Nocny | Ulga pod|KosztUzyk|  ZNP   |Solidarn|RazemPot"
      "|ZasilWych|SklWypadko|SkZdrInd |SkZdIndyw|",
      kPodwojnaWydruku,
  };
  for (std::string& linia : linie)
    linia = margines + linia;
  return linie;
}

// The cells of a printed row between its bars, blanks trimmed.
std::vector<std::string> KomorkiWiersza(const std::string& linia) {
  std::vector<std::string> komorki;
  for (std::size_t od = 0;;) {
    const std::size_t kreska = linia.find('|', od);
    komorki.push_back(platform::Trim(linia.substr(od, kreska - od)));
    if (kreska == std::string::npos)
      return komorki;
    od = kreska + 1;
  }
}

class WydrukKartotekiTest : public KartotekaTest {
 protected:
  void SetUp() override {
    KartotekaTest::SetUp();
    MarginesWydruku = "  ";
    KodUbezpieczeniaWybranejOsoby = "0110";
    NazwiskoAdministratora = "Kowalska";
    ImieAdministratora = "Ewa";
    // The administrator's names the printout signs with are the year's record's.
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZAdministratorem(RokListy())});
    folder.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    Otworz();
  }
  // The rates record of the year `rok` at the fixture's rates, with the
  // administrator the printout signs with.
  RekordStawek StawkiZAdministratorem(const std::string& rok) const {
    RekordStawek r = testkit::RekordStawekZWartosci(stawki_, rok);
    r.NazwiskoAdministratora = "Kowalska";
    r.ImieAdministratora = "Ewa";
    return r;
  }
  void DrukujPoOk() {
    dialogi.Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
  }
  // The printed lines with the title's trailing blanks cut: the title's line ends
  // in the smaller font, so the capture fills its end place with blanks.
  static std::vector<std::string> Linie(const testkit::CapturedDocument& dokument) {
    std::vector<std::string> linie = dokument.Texts();
    if (!linie.empty())
      linie[0] = platform::RTrim(linie[0]);
    return linie;
  }
  testkit::PrinterCapture drukarka;
};

TEST_F(WydrukKartotekiTest, CancelShowsTheMessageAndPrintsNothing) {
  dialogi.Answer(platform::answer::kCancel).Answer(platform::answer::kOk);
  Okno().CmdDrukowanie.Click();
  const auto& pokazane = dialogi.Shown();
  ASSERT_EQ(pokazane.size(), 2u);
  EXPECT_EQ(pokazane[0].prompt, "Czy chcesz wydrukować kartotekę pracownika Nowak Anna");
  EXPECT_EQ(pokazane[0].title, "Kartoteka Nowak Anna");
  EXPECT_EQ(pokazane[0].style, platform::mb::kOkCancel | platform::mb::kQuestion);
  EXPECT_EQ(pokazane[1].prompt, " Zrezygnowałeś z drukowania ");
  EXPECT_EQ(pokazane[1].title, "Trelvin");
  EXPECT_EQ(pokazane[1].style, platform::mb::kExclamation);
  EXPECT_TRUE(drukarka.Documents().empty());
}

TEST_F(WydrukKartotekiTest, AYearWithoutDataPrintsTitleHeadingAndFooterAndEndsTheDocument) {
  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  std::vector<std::string> oczekiwane = {
      "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"};
  for (const std::string& linia : NaglowekWydruku("  "))
    oczekiwane.push_back(linia);
  const std::string zera =
      "|      - |       - |      - |     - |       - |      -  |      - |      - |      - |"
      "       - |        - |       - |       - |";
  oczekiwane.insert(
      oczekiwane.end(),
      {"  " + kPodwojnaWydruku, "  |      " + zera, "  |      " + zera, "  |      " + zera,
       "  |      " + zera, "  | 0    |Razem   " + zera.substr(9), "  " + kPodwojnaWydruku});
  oczekiwane.insert(oczekiwane.end(), kZamkniecieBezDanych.begin(), kZamkniecieBezDanych.end());
  oczekiwane.insert(oczekiwane.end(),
                    {"", "",
                     "    Data 15-06-2025   wykonał Kowalska Ewa ...............   zatwierdził  "
                     "...................."});
  EXPECT_TRUE(testkit::SameLines(Linie(drukarka.Documents()[0]), oczekiwane));
  EXPECT_EQ(LiniaPodwojna, kPodwojnaWydruku);
}

// 1 000 000,00 is one digit wider than its column of basic pay: printed whole,
// the column widens in the heading (its group row too), the month and the year
// totals alike, and the heavy and the month's light lines widen with them. The
// card holds the typed base pay alone, none of the figures the card run works
// out.
TEST_F(WydrukKartotekiTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  RekordKarty marzec = KartaNowak();
  marzec.Zasadnicza = 1000000;
  ZapiszMiesiac(3, {marzec});
  DrukujPoOk();
  const std::vector<std::string> linie = Linie(drukarka.Documents()[0]);
  ASSERT_GE(linie.size(), 22u);
  EXPECT_EQ(linie[3].substr(0, 30), "  |DniZUS|ChoroZUS|ZASADNI.  |");
  EXPECT_EQ(linie[9].substr(0, 30), "  |      |      - |1000000,00|");
  EXPECT_EQ(linie[16].substr(0, 30), "  |      |      - |1000000,00|");
  const std::vector<std::size_t> kreski = PozycjeKresek(linie[3]);
  for (std::size_t i : {4u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 16u, 17u, 18u, 19u, 20u})
    EXPECT_EQ(PozycjeKresek(linie[i]), kreski) << linie[i];
  for (std::size_t i : {2u, 5u}) {
    const std::vector<std::size_t> grupy = PozycjeKresek(linie[i]);
    EXPECT_EQ(grupy.at(3), kreski.at(3)) << linie[i];
    EXPECT_EQ(grupy.back(), kreski.back()) << linie[i];
  }
  for (std::size_t i : {1u, 8u, 14u, 15u, 21u})
    EXPECT_EQ(PozycjeKresek(linie[i]).back(), kreski.back()) << linie[i];
}

TEST_F(WydrukKartotekiTest, YearTotalRowAddsTheWorkingTimeFractionsAndHolidayDays) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::string> etaty;  // one printed month each
    std::string poczatekWiersza;     // columns 1 and 2 of the total row
  };
  const std::vector<Przypadek> przypadki = {
      {"twelve full months", std::vector<std::string>(12, "  1  1"), "| 12   |Razem   "},
      {"six half months", std::vector<std::string>(6, "  1  2"), "| 3    |Razem   "},
      {"seven thirds", std::vector<std::string>(7, "  1  3"), "| 2.333|Razem   "},
      {"a blank denominator adds nothing", {"  1  2", "  1   ", "  1  1"}, "| 1.5  |Razem   "},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    for (int m = 1; m <= 12; ++m) {
      RekordKarty karta = KartaNowak();
      karta.Etat = m <= static_cast<int>(p.etaty.size()) ? p.etaty[m - 1] : "";
      karta.UrlopDni = m == 1 ? 3 : m == 2 ? 2 : 0;
      ZapiszMiesiac(m, {karta});
    }
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    ASSERT_EQ(linie.size(), 1u + 8 + 12 * 6 + 7 + 8 + 3);
    const std::size_t sumy = 1 + 8 + 12 * 6 + 1;
    EXPECT_EQ(linie[sumy + 2].substr(0, 9), "  |    5 ");
    EXPECT_EQ(linie[sumy + 4].substr(0, 2 + 16), "  " + p.poczatekWiersza);
  }
}

// The holiday sheet's days in the closing table.
TEST_F(WydrukKartotekiTest, ClosingTableCountsTheHolidaySheetsDays) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> przygotuj;
    std::vector<std::pair<std::size_t, std::string>> linie;  // line of the closing table, text
  };
  const std::vector<Przypadek> przypadki = {
      {"more days taken than carried over and due",
       [] {
         RekordUrlopow urlopy;
         urlopy.Naglowek.Pesel = std::string(kPeselNowak);
         urlopy.Naglowek.Przenies = std::string("2");
         urlopy.Naglowek.UrlopNalezny = std::string("26");
         for (std::size_t d = 0; d < 30; ++d)
           urlopy.Miesiace[0].Dni[d].Wpis = std::string("U8");
         platform::RecordWriter plik(SciezkaPlikuUrlopow());
         ZapiszRekordUrlopow(plik, urlopy);
       },
       {{1,
         "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      2  |SkłEmeryta|"
         "      0,00|      0,00|"},
        {2,
         "  |SkładkiZUS|      0,00|        - |        - ||Należny |      26 |SkłRentowa|"
         "      0,00|      0,00|"},
        {3, "  |SkłZdr.Odl|      0,00|        - |        - ||Wykorzys|      30 |"},
        {4,
         "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|"
         "      0,00|"}}},
      {"half days carried over and due count in full",
       [] {
         RekordUrlopow urlopy;
         urlopy.Naglowek.Pesel = std::string(kPeselNowak);
         urlopy.Naglowek.Przenies = std::string("2,5");
         urlopy.Naglowek.UrlopNalezny = std::string("20,5");
         platform::RecordWriter plik(SciezkaPlikuUrlopow());
         ZapiszRekordUrlopow(plik, urlopy);
       },
       {{1,
         "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      2,5|SkłEmeryta|"
         "      0,00|      0,00|"},
        {2,
         "  |SkładkiZUS|      0,00|        - |        - ||Należny |     20,5|SkłRentowa|"
         "      0,00|      0,00|"},
        {4,
         "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      23 |SkłPomosto|"
         "      0,00|"}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::DataFolder wlasny;
    SciezkaDanych = wlasny.Text();
    wlasny.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZAdministratorem("2025")});
    p.przygotuj();
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    const auto poczatek = std::find(linie.begin(), linie.end(), kZamkniecieBezDanych[0]);
    ASSERT_LT(poczatek + 8, linie.end());
    for (const auto& [numer, tekst] : p.linie)
      EXPECT_EQ(*(poczatek + static_cast<std::ptrdiff_t>(numer)), tekst);
  }
}

TEST_F(WydrukKartotekiTest, AFailureNamesTheStepItStoppedInAndEndsTheDocument) {
  struct Przypadek {
    const char* nazwa;
    std::string plik;  // under the data folder, written cut short
    std::string dataListy;
    std::vector<std::string> komunikaty;  // after the question
  };
  const std::string uciety = "\"Nowak\",\"Anna\"\r\n";
  const std::vector<Przypadek> przypadki = {
      {"a card record", "ORVETA\\karta\\Biuro2503.dta", "15-06-2025", {"Błąd Nr 62 w lini 5"}},
      {"an hours record",
       "ORVETA\\Godziny\\BiuroGod2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 15"}},
      {"an additions record",
       "ORVETA\\Dodatki\\BiuroDod2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 25"}},
      {"a 13th-salary record",
       "ORVETA\\Trzynastki\\BiuroTrz25.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 36"}},
      {"a holiday-benefit record",
       "ORVETA\\Urlopy\\BiuroSwU2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 46"}},
      {"a jubilee record",
       "ORVETA\\Jubileu\\BiuroJub2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 56"}},
      {"a card file name no file may have",
       "",
       "15-06-20?5",
       {"Brak Zbioru! " + SciezkaDanych + "\\ORVETA\\karta\\Biuro?501.dta",
        "Błąd Nr 52 w lini 15"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    if (p.dataListy != DataListy) {
      // The window prints the year it was loaded for: it is loaded again for
      // the list date's, each month's file name shown as failing.
      DataListy = p.dataListy;
      testkit::ZapiszStawkiRoku(stawki_, RokListy());
      testkit::ScriptedDialogs wczytanie;
      for (int miesiac = 1; miesiac <= 12; ++miesiac)
        wczytanie.Answer(platform::answer::kOk);
      frmKartotekaRoczna.Unload();
      Otworz();
    }
    if (!p.plik.empty())
      folder.WriteFile(p.plik,
                       p.plik.find("karta") != std::string::npos ? "\"<Poczatek>\"\r\n" : uciety);
    testkit::PrinterCapture wlasna;
    testkit::ScriptedDialogs odpowiedzi;
    for (std::size_t i = 0; i <= p.komunikaty.size(); ++i)
      odpowiedzi.Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
    std::vector<std::string> komunikaty;
    for (std::size_t i = 1; i < odpowiedzi.Shown().size(); ++i) {
      komunikaty.push_back(odpowiedzi.Shown()[i].prompt);
      EXPECT_EQ(odpowiedzi.Shown()[i].style, platform::mb::kExclamation);
      EXPECT_EQ(odpowiedzi.Shown()[i].title, "Trelvin");
    }
    EXPECT_EQ(komunikaty, p.komunikaty);
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    EXPECT_TRUE(wlasna.Documents()[0].ended || wlasna.Documents()[0].killed);
    EXPECT_FALSE(wlasna.Texts().back().starts_with("    Data ")) << "no footer";
    if (!p.plik.empty())
      std::filesystem::remove(platform::LinuxPath(SciezkaDanych + "\\" + p.plik));
  }
}

TEST_F(WydrukKartotekiTest, HolidayFileFailuresShowTheirMessages) {
  struct Przypadek {
    const char* nazwa;
    const char* zawartosc;  // nullptr: no holiday file
    std::string komunikat;
    bool drukuje;  // whether the closing table and the footer are printed
  };
  const std::vector<Przypadek> przypadki = {
      {"no holiday file", nullptr, "Brak ewidencji urlopów ! ", true},
      {"a file cut short", "\"Nowak\",\"Anna\"\r\n", "Błąd Nr 62 w lini 510", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = "ORVETA\\Urlopy\\UrBiuro2025.dta";
    std::filesystem::remove(platform::LinuxPath(SciezkaPlikuUrlopow()));
    if (p.zawartosc)
      folder.WriteFile(plik, p.zawartosc);
    testkit::PrinterCapture wlasna;
    testkit::ScriptedDialogs odpowiedzi;
    odpowiedzi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
    ASSERT_EQ(odpowiedzi.Shown().size(), 2u);
    EXPECT_EQ(odpowiedzi.Shown()[1].prompt, p.komunikat);
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    const std::vector<std::string> linie = wlasna.Texts();
    EXPECT_EQ(linie.size(), p.drukuje ? 1u + 8 + 7 + 8 + 3 : 1u + 8 + 7);
  }
}

TEST_F(WydrukKartotekiTest, HolidayDaysOfTheMonthShowTheDailyRate) {
  struct Przypadek {
    const char* nazwa;
    const char* urlopDni;  // field 116 as stored
    std::string wiersz3;
    std::string wiersz5;
  };
  const std::vector<Przypadek> przypadki = {
      {"two days", "2", "  |    2 |", "  |  1  1|   80,00|"},
      {"an empty field", "", "  |      |", "  |  1  1|      - |"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RekordKarty karta = KartaNowak();
    karta.StawkaDziennaChorobowa = 80;
    ZapiszMiesiac(2, {karta});
    std::string plik = PlikMiesiaca(2);
    std::vector<std::string> pola;
    for (std::size_t od = 0, koniec; (koniec = plik.find("\r\n", od)) != std::string::npos;
         od = koniec + 2)
      pola.push_back(plik.substr(od, koniec - od));
    ASSERT_GT(pola.size(), 116u);
    pola[115] = p.urlopDni;
    plik.clear();
    for (const std::string& pole : pola)
      plik += pole + "\r\n";
    folder.WriteFile("ORVETA\\karta\\Biuro2502.dta", plik);
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_TRUE(linie[11].starts_with(p.wiersz3)) << linie[11];
    EXPECT_TRUE(linie[13].starts_with(p.wiersz5)) << linie[13];
  }
}

TEST_F(WydrukKartotekiTest, SickPeriodsSplitByCodeIntoTheFirstTwoRows) {
  RekordKarty karta = KartaNowak();
  karta.Liczbadni1 = 2;
  karta.KodPrzerwy1 = std::string("121");
  karta.Liczbadni2 = 3;
  karta.KodPrzerwy2 = std::string("331");
  karta.Liczbadni3 = 5.0;
  karta.KodPrzerwy3 = std::string("313");
  karta.Liczbadni4 = 4.0;
  karta.KodPrzerwy4 = std::string("331");
  ZapiszMiesiac(10, {karta});
  DrukujPoOk();
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_GT(linie.size(), 15u);
  EXPECT_TRUE(linie[9].starts_with("  |313 7 |"));
  EXPECT_TRUE(linie[10].starts_with("  |331 7 |"));
  EXPECT_TRUE(linie[14].ends_with("  Październik-|"));
}

TEST_F(WydrukKartotekiTest, TitleIsNinePointBoldAndTheRestSevenPointRegular) {
  DrukujPoOk();
  const std::vector<testkit::CapturedLine>& linie = drukarka.Documents()[0].pages[0].lines;
  ASSERT_GT(linie.size(), 9u);
  EXPECT_EQ(linie[0].font, (platform::TextFont{"Courier New", 9, true}));
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_EQ(linie[i].font, (platform::TextFont{"Courier New", 7, false})) << linie[i].text;
  for (std::size_t i = 1; i < 9; ++i)
    EXPECT_EQ(platform::Len(linie[i].text), 2 + 132) << linie[i].text;
}

// The title names the employee and the year the window was loaded for; the
// shared period and chosen employee changing after the loading change nothing.
TEST_F(WydrukKartotekiTest, TitleTakesTheKeyAndTheYearTheWindowWasLoadedFor) {
  struct Przypadek {
    const char* nazwa;
    std::string klucz;         // the chosen key the window is opened for
    std::string okresPozniej;  // the shared period set after the opening
    std::string tytul;
  };
  const std::vector<Przypadek> przypadki = {
      {"list period 0705 afterwards", kPeselNowak, "0705",
       "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"},
      {"no list period afterwards", kPeselNowak, "",
       "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"},
      {"foreigner's passport", "AB1234567", "2506",
       "  Kartoteka dla Nowak Anna Pesel AB1234567 KodUbezpieczenia 0110  za rok 2025"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::PrinterCapture wlasna;
    frmKartotekaRoczna.Unload();
    IdWybranejOsoby = p.klucz;
    NazwiskoWybranejOsoby = "Nowak";
    Otworz();
    OkresListy = p.okresPozniej;
    IdWybranejOsoby = "90020254321";
    NazwiskoWybranejOsoby = "Kowal";
    DrukujPoOk();
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    ASSERT_FALSE(wlasna.Texts().empty());
    EXPECT_EQ(Linie(wlasna.Documents()[0])[0], p.tytul);
  }
}

// A month asked in the list preview is the preview's own: a refused 2412 does
// not make the annual card of 2025 a card of 2024.
TEST_F(WydrukKartotekiTest, AMonthAskedInThePreviewLeavesTheYearOfThePrintout) {
  testkit::ZapiszStawkiRoku(stawki_, "2024");  // the preview works at its month's year's rates
  dialogi.Type("2412");
  PokazPodgladWydruku(AktualnaLista());
  dialogi.Answer(platform::answer::kYes);
  frmPodgladWydruku->cmdPrzegladaj.Click();
  EXPECT_EQ(dialogi.Shown().back().title, "Brak Kartoteki na 2412");
  frmPodgladWydruku.Unload();
  EXPECT_EQ(OkresListy, "2506");
  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(Linie(drukarka.Documents()[0])[0],
            "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025");
}

TEST_F(WydrukKartotekiTest, APrinterFailureIsReportedAndTheDocumentEnded) {
  drukarka.FailNextOutput(25);
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  Okno().CmdDrukowanie.Click();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Błąd Nr 25 w lini 0");
  EXPECT_EQ(dialogi.Shown()[1].style, platform::mb::kExclamation);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended || drukarka.Documents()[0].killed);

  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  EXPECT_EQ(Linie(drukarka.Documents()[1])[0],
            "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025");
}

// Kowalski's year of 2026 made with the program and his annual card printed
// from it: the payroll list window of the list date given, at the rates of 2026
// (pension 9,76 % each side, disability 1,5 % and the employer's 6,5 %,
// sickness 2,45 %, health 9 % none of it deducted from the tax, 12 % below the
// threshold); Kowalski second on the list after Nowak, his pay 3 000 with costs
// 250 and a monthly relief of 300. His cards are made by the card run and his
// lines computed on their pages.
class WydrukKartotekiZListTest : public ZakladkiTest {
 public:
  static constexpr int kKowalski = 1;  // his row on the list

  void SetUp() override {
    ZakladkiTest::SetUp();
    MarginesWydruku = "  ";
    ZapiszOsoby({nowak, kowalski});
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    std::reverse(place.begin(), place.end());
    ZapiszPlace(place);
    ZmienPlace([](RekordPlacy& p) {
      p.KosztyUzyskania = 250;
      p.KwotaUlgi = 300;
    });
    PrzejdzDoMiesiaca(3);
    // The year's holiday sheet, with no one in it yet.
    platform::RecordWriter pustaEwidencjaUrlopow(SciezkaPlikuUrlopow());
  }
  void TearDown() override {
    frmKartotekaRoczna.Unload();
    frmlista.Unload();
  }

  // The window opened at the month's list date, each kind's list file of the
  // month there for its page (made empty where missing).
  void PrzejdzDoMiesiaca(int miesiac) {
    PorzucWpisane();
    frmlista.Unload();
    DataListy = DataMiesiaca(miesiac);
    for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii)
      if (!std::filesystem::exists(platform::LinuxPath(Sciezka(rodzaj, OkresMiesiaca(miesiac)))))
        ZapiszLinie(rodzaj, {}, OkresMiesiaca(miesiac));
    Otworz();
    UstawPulap(pulap_);
  }
  // The rates of 2026 with the yearly ceiling of the pension and disability
  // base given.
  void UstawPulap(double pulap) {
    pulap_ = pulap;
    ZmienStawki([pulap](RekordStawek& r) {
      StawkiRoku2026(r);
      r.SklRentPrd = 6.5;
      r.KwotaGRE = pulap;
    });
  }
  // Changes Kowalski's pay record as the pay window would.
  void ZmienPlace(const std::function<void(RekordPlacy&)>& zmien) const {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    for (RekordPlacy& p : place)
      if (p.Pesel == kowalski.Pesel)
        zmien(p);
    ZapiszPlace(place);
  }
  // The month's card file made by the card run, his pay record's base pay and
  // pension and disability switches as given.
  void WykonajKarte(int miesiac, double zasadnicza, int emerytalna = 1, int rentowa = 1) {
    ZmienPlace([&](RekordPlacy& p) {
      p.Zasadnicza = zasadnicza;
      p.Emerytalna = emerytalna;
      p.Rentowa = rentowa;
    });
    PrzejdzDoMiesiaca(miesiac);
    WykonajKartoteke();
  }
  // The payment `kwota` (whole hundreds) computed on his page of the kind in
  // the month the window is open at.
  void Wylicz(RodzajListyDodatkowej rodzaj, int kwota) {
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(kKowalski);
    WyliczNaStronie(rodzaj, kwota);
  }

  // One kind of additional payment as typed on its page: the kind's number
  // (1 to 7), its amount and its exclusions of tax, contributions and health,
  // "1" where ticked.
  struct Dodatek {
    int rodzaj;
    const char* kwota;
    const char* bez = "000";
  };
  // His additional payments typed on his page, each kind then chosen with its
  // exclusions and computed; the year's pay before them typed as `bruttoOd01`
  // where given ("" empties the box: the year as it stands).
  void WyliczDodatki(const std::vector<Dodatek>& dodatki, const char* bruttoOd01 = nullptr) {
    Zakladka(ZakladkaRodzaju(RodzajListyDodatkowej::kDodatki));
    Wybierz(kKowalski);
    StronaDodatkow& s = Strony().dodatki;
    const std::array<platform::TextBox*, 7> kwoty = {
        &s.txtDodatek1,   &s.txtDodatek2, &s.txtMieszkaniowy, &s.txtWiejski,
        &s.txtWyrownanie, &s.txtNagroda,  &s.txtEkwiwalent};
    const std::array<platform::OptionButton*, 7> opcje = {&s.optD1, &s.OptD2, &s.OptD3, &s.OptD4,
                                                          &s.OptD5, &s.OptD6, &s.OptD7};
    if (bruttoOd01 != nullptr)
      s.txtBrOD01.SetText(bruttoOd01);
    for (const Dodatek& d : dodatki)
      kwoty.at(static_cast<std::size_t>(d.rodzaj - 1))->SetText(d.kwota);
    for (const Dodatek& d : dodatki) {
      opcje.at(static_cast<std::size_t>(d.rodzaj - 1))->SetValue(true);
      s.ChkPodatekD.SetValue(d.bez[0] == '1' ? 1 : 0);
      s.ChkSkladkiZUSD.SetValue(d.bez[1] == '1' ? 1 : 0);
      s.ChkNFZD.SetValue(d.bez[2] == '1' ? 1 : 0);
      s.cmdWyliczD.Click();
    }
  }
  // His March card of 4 000 and two additional lines of his, after Nowak's,
  // computed on his page: 1 000 bearing every charge, 500 freed from
  // contributions and 300 from tax; Nowak's 700 computed on hers.
  void DwieLinieDodatkowMarca() {
    WykonajKarte(3, 4000);
    const RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski);
    ZapiszLinie(RodzajListyDodatkowej::kDodatki,
                {LiniaOsoby(RodzajListyDodatkowej::kDodatki, nowak), linia, linia},
                OkresMiesiaca(3));
    WyliczDodatki({{1, "1000"}, {2, "500", "010"}, {3, "300", "100"}});
    Zakladka(ZakladkaRodzaju(RodzajListyDodatkowej::kDodatki));
    Wybierz(0);
    WyliczNaStronie(RodzajListyDodatkowej::kDodatki, 700);
  }

  // His annual card printed from its window as the user prints it, the
  // question answered OK.
  std::vector<std::string> Drukuj() {
    Wybierz(kKowalski);
    frmKartotekaRoczna.Unload();
    PokazKartotekeRoczna();
    testkit::PrinterCapture wydruk;
    dialogi.Answer(platform::answer::kOk);
    frmKartotekaRoczna->CmdDrukowanie.Click();
    frmKartotekaRoczna.Unload();
    return wydruk.Texts();
  }
  // The eight lines of the printout's closing table; none when it is missing.
  std::vector<std::string> Zamkniecie() {
    const std::vector<std::string> linie = Drukuj();
    const auto poczatek = std::find(linie.begin(), linie.end(), kZamkniecieBezDanych[0]);
    if (linie.end() - poczatek < 8)
      return {};
    return {poczatek, poczatek + 8};
  }

 private:
  double pulap_ = 282600;
};

// March's card of 10 000 at half time, 5 000, with a deduction of 25 after
// the benefits typed on the pay record, and his March hours line of 200; in
// April, with no card, his additional payment of 500 of the third kind freed
// from tax, contributions and health; in May an hours line never computed,
// which prints nothing. The card: contributions 488,00 + 75,00 + 122,50 =
// 685,50; health 9 % of 4 314,50, 388,31; tax 12 % of 4 065 (4 314,50 less 250)
// less 300, 187,80, 188 withheld; 1 261,81 withheld, 3 738,19 after it and net,
// 3 713,19 to pay after the deduction; accident 1,67 %, 83,50. The hours, after
// the card took the costs and the relief: 27,42, health 15,53 of 172,58 (all
// of it in the individual column), tax 12 % of 173, 21.
TEST_F(WydrukKartotekiZListTest, MonthsWithDataPrintTheirFiveRowsAndSeparator) {
  kowalski.Etat = "  1  2";
  ZapiszOsoby({nowak, kowalski});
  ZmienPlace([](RekordPlacy& p) { p.PotraceniaPoZasilkach = 25; });
  WykonajKarte(3, 10000);
  Wylicz(RodzajListyDodatkowej::kGodziny, 200);
  // A second card of his in the file after the card run's: not his month's.
  std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart(OkresMiesiaca(3)));
  ASSERT_EQ(karty.size(), 2u);
  karty.push_back(karty.back());
  karty.back().Zasadnicza = 9999;
  testkit::ZapiszKarty(SciezkaPlikuKart(OkresMiesiaca(3)), karty);
  PrzejdzDoMiesiaca(4);
  WyliczDodatki({{3, "500", "111"}});
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)}, OkresMiesiaca(5));

  const std::vector<std::string> linie = Drukuj();
  ASSERT_EQ(linie.size(), 1u + 8 + 12 + 7 + 8 + 3);
  const std::vector<std::string> miesiace(linie.begin() + 9, linie.begin() + 21);
  const std::string kreski(116, '-');
  EXPECT_TRUE(testkit::SameLines(
      miesiace,
      {"  |      |      - |  5000,00|      - |     - |  4065,00|   488,00|      - |      - |"
       "  187,80|  3738,19|   3738,19|   200,00|       - |",
       "  |      |      - |       - |      - |     - |  4314,50|    75,00|      - |      - |"
       "      - |       - |     25,00|    27,42|       - |",
       "  |      |      - |       - |      - |     - |  5000,00|   122,50|      - |      - |"
       "  388,31|       - |        - |       - |       - |",
       "  |      |      - |       - |      - |     - |  5000,00|   685,50|      - |      - |"
       "  188,00|       - |   3713,19|    21,00|       - |",
       "  |  1  2|      - |       - |      - |     - |   300,00|   250,00|     -  |      - |"
       " 1261,81|       - |     83,50|    15,53|       - |",
       "  |" + kreski + "  Marzec------|",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |   500,00|",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - | 500,00|       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - |     - |       - |      -  |     -  |      - |"
       "      - |       - |        - |       - |       - |",
       "  |" + kreski + "  Kwiecień----|"}));
  const std::vector<std::string> sumy(linie.begin() + 22, linie.begin() + 27);
  EXPECT_TRUE(testkit::SameLines(
      sumy, {"  |      |      - |  5000,00|      - |     - |  4065,00|   488,00|      - |      - |"
             "  187,80|  3738,19|   3738,19|   200,00|   500,00|",
             "  |      |      - |       - |      - |     - |  4314,50|    75,00|      - |      - |"
             "      - |       - |     25,00|    27,42|       - |",
             "  |      |      - |       - |      - | 500,00|  5000,00|   122,50|      - |      - |"
             "  388,31|       - |        - |       - |       - |",
             "  |      |      - |       - |      - |     - |  5000,00|   685,50|      - |      - |"
             "  188,00|       - |   3713,19|    21,00|       - |",
             "  | .5   |Razem   |       - |      - |     - |   300,00|   250,00|      - |      - |"
             " 1261,81|       - |     83,50|    15,53|       - |"}));
}

// Two hours lines of his March, both computed on his page at 200, after his
// card of 3 000, which left 19,32 of his monthly relief (12 % of 2 339 is
// 280,68): each bears 27,42 and health 15,53 of 172,58; 12 % of 173 is 20,76,
// the first withholds 1 after the relief left and the second 21. The month's
// rows add both: 400,00, 54,84, tax 22,00 and health 31,06, all of it in the
// individual column.
TEST_F(WydrukKartotekiZListTest, EveryHoursLineOfTheMonthIsPrinted) {
  WykonajKarte(3, 3000);
  const RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia, linia}, OkresMiesiaca(3));
  Wylicz(RodzajListyDodatkowej::kGodziny, 200);

  const std::vector<std::string> linie = Drukuj();
  ASSERT_GT(linie.size(), 14u);
  const std::vector<std::string> marzec(linie.begin() + 9, linie.begin() + 14);
  EXPECT_TRUE(marzec[0].ends_with("|   400,00|       - |")) << marzec[0];
  EXPECT_TRUE(marzec[1].ends_with("|    54,84|       - |")) << marzec[1];
  EXPECT_TRUE(marzec[2].ends_with("|       - |       - |")) << marzec[2];
  EXPECT_TRUE(marzec[3].ends_with("|    22,00|       - |")) << marzec[3];
  EXPECT_TRUE(marzec[4].ends_with("|    31,06|       - |")) << marzec[4];
}

// An owner (insurance code "051000") pays her own social and health
// contributions and her tax herself: her month still prints the contributions
// the card run works out, but deducts only what the payroll list withholds
// from her, nothing: 5 000,00 after deductions and net. An employee's month
// of 5 000 deducts them all: 685,50 + 388,31 + 188 = 1 261,81, and 3 738,19.
TEST_F(WydrukKartotekiZListTest, AnOwnersMonthDeductsOnlyWhatIsWithheldFromHerPay) {
  const struct {
    const char* kod;
    const char* razemPotracen;
    const char* poPotraceniach;
  } przypadki[] = {{"051000", "-", "5000,00"}, {"011000", "1261,81", "3738,19"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    kowalski.KodUbezpieczenia = p.kod;
    ZapiszOsoby({nowak, kowalski});
    ZmienPlace([&](RekordPlacy& placa) { placa.KodUbezpieczenia = p.kod; });
    WykonajKarte(3, 5000);

    const std::vector<std::string> linie = Drukuj();
    ASSERT_GT(linie.size(), 13u);
    const std::vector<std::string> pierwszy = KomorkiWiersza(linie[9]);
    const std::vector<std::string> piaty = KomorkiWiersza(linie[13]);
    ASSERT_GT(pierwszy.size(), 12u);
    ASSERT_GT(piaty.size(), 10u);
    EXPECT_EQ(pierwszy[7], "488,00") << "her contributions still printed";
    EXPECT_EQ(piaty[10], p.razemPotracen) << "RazemPot";
    EXPECT_EQ(pierwszy[11], p.poPotraceniach) << "Po potrac";
    EXPECT_EQ(pierwszy[12], p.poPotraceniach) << "Netto";
  }
}

// His March card of 5 000 and his 13th salary of 1 000; his holiday benefits
// of 500 paid out in March and of 300 to his account in April; the holiday
// sheet's days. The 13th bears 137,10, health 9 % of 862,90, 77,66, tax 12 %
// of 863, 104, net 681,24. The benefits bear tax alone, 60 and 36; only the
// 500 is paid out. The employer's contributions stand on 6 000: 585,60 and
// 390,00, beside which his own are added, the card's 488,00 and 75,00 and the
// 13th salary's 97,60 and 15,00.
TEST_F(WydrukKartotekiZListTest,
       ClosingTableAddsTheYearsBenefitsHolidayDaysAndEmployerContributions) {
  WykonajKarte(3, 5000);
  Wylicz(RodzajListyDodatkowej::kTrzynastki, 1000);
  Wylicz(RodzajListyDodatkowej::kUrlopy, 500);
  PrzejdzDoMiesiaca(4);
  RekordListyDodatkowej naKonto = LiniaOsoby(RodzajListyDodatkowej::kUrlopy, kowalski);
  naKonto.NaKontoROR = "1";
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy, {naKonto}, OkresMiesiaca(4));
  Wylicz(RodzajListyDodatkowej::kUrlopy, 300);
  RekordUrlopow urlopy;
  urlopy.Naglowek.Pesel = kowalski.Pesel;
  urlopy.Naglowek.Przenies = std::string("2");
  urlopy.Naglowek.UrlopNalezny = std::string("26");
  urlopy.Miesiace[2].Dni[3].Wpis = std::string("U8");
  urlopy.Miesiace[5].Dni[9].Wpis = std::string("U4");
  urlopy.Miesiace[9].Dni[0].Wpis = std::string("U10");
  {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    ZapiszRekordUrlopow(plik, urlopy);
  }

  const std::vector<std::string> zamkniecie = Zamkniecie();
  EXPECT_TRUE(testkit::SameLines(
      zamkniecie,
      {kZamkniecieBezDanych[0],
       "  |KwotaBrutt|   1000,00|      0,00|    800,00||Przenies|      2  |SkłEmeryta|    585,60|"
       "   1171,20|",
       "  |SkładkiZUS|    137,10|        - |        - ||Należny |      26 |SkłRentowa|    390,00|"
       "    480,00|",
       "  |SkłZdr.Odl|      0,00|        - |        - ||Wykorzys|      1,5|",
       "  |PodatekNet|    104,00|      0,00|     96,00||DoWykorz|     26,5|SkłPomosto|      0,00|",
       "  |SkłZdr.Ind|     77,66|      0,00|      0,00||Okolicz |      0  |",
       "  |KwotaNetto|    681,24|      0,00|    440,00||Inny url|      0  |",
       "  |Numer Konta ROR = 11 1111"}));
}

// A case of the year's lists: how they are made and the lines of the closing
// table it checks (line number within the table, text).
struct PrzypadekZamkniecia {
  const char* nazwa;
  std::function<void(WydrukKartotekiZListTest&)> przygotuj;
  std::vector<std::pair<std::size_t, std::string>> linie;
};
void PrintTo(const PrzypadekZamkniecia& p, std::ostream* os) {
  *os << p.nazwa;
}

class ZamkniecieZListTest : public WydrukKartotekiZListTest,
                            public ::testing::WithParamInterface<PrzypadekZamkniecia> {};

TEST_P(ZamkniecieZListTest, ClosingTableAddsWhatTheYearsListsPaid) {
  GetParam().przygotuj(*this);
  const std::vector<std::string> zamkniecie = Zamkniecie();
  ASSERT_EQ(zamkniecie.size(), 8u);
  for (const auto& [numer, tekst] : GetParam().linie)
    EXPECT_EQ(zamkniecie[numer], tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZamkniecieZListTest,
    ::testing::Values(
        // March's card of 3 000, his overtime of 1 000, a jubilee award of 400
        // and the 13th salary of 1 000: the employer's pension and disability
        // both stand on 5 000, 488,00 and 325,00; the award bears none. Both
        // sides add his own: 292,80 and 45,00 on the card, 97,60 and 15,00
        // on each of the overtime and the 13th salary.
        PrzypadekZamkniecia{
            "both employer contributions take the list, the overtime and the 13th salary, not "
            "the award",
            [](WydrukKartotekiZListTest& t) {
              t.WykonajKarte(3, 3000);
              t.Wylicz(RodzajListyDodatkowej::kGodziny, 1000);
              t.Wylicz(RodzajListyDodatkowej::kJubileusze, 400);
              t.Wylicz(RodzajListyDodatkowej::kTrzynastki, 1000);
            },
            {{1,
              "  |KwotaBrutt|   1000,00|    400,00|      0,00||Przenies|      0  |SkłEmeryta|"
              "    488,00|    976,00|"},
             {2,
              "  |SkładkiZUS|    137,10|        - |        - ||Należny |      0  |SkłRentowa|"
              "    325,00|    400,00|"}}},
        // The year's 13th salaries computed on his page in January (of a base
        // of 0, a line of 0), February (500) and March (1 000), each before
        // the month's card: the page takes his pay record's 3 000 as the
        // month's pay, which takes the costs and 280,68 of the relief, leaving
        // 19,32. The closing adds the two, 1 500, 205,65, health 9 % of
        // 1 294,35, 116,49, tax 12 % of 431 and 863 less 19,32 each, 32 + 84,
        // net 1 061,86; the contributions of both sides stand on 1 500,
        // 146,40 and 97,50 the employer's, 146,40 and 22,50 his.
        PrzypadekZamkniecia{
            "a line of 0 and two 13th salaries",
            [](WydrukKartotekiZListTest& t) {
              t.PrzejdzDoMiesiaca(1);
              t.Wylicz(RodzajListyDodatkowej::kTrzynastki, 0);
              t.PrzejdzDoMiesiaca(2);
              t.Wylicz(RodzajListyDodatkowej::kTrzynastki, 500);
              t.PrzejdzDoMiesiaca(3);
              t.Wylicz(RodzajListyDodatkowej::kTrzynastki, 1000);
            },
            {{1,
              "  |KwotaBrutt|   1500,00|      0,00|      0,00||Przenies|      0  |SkłEmeryta|"
              "    146,40|    292,80|"},
             {2,
              "  |SkładkiZUS|    205,65|        - |        - ||Należny |      0  |SkłRentowa|"
              "     97,50|    120,00|"},
             {4,
              "  |PodatekNet|    116,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|"
              "      0,00|"},
             {5, "  |SkłZdr.Ind|    116,49|      0,00|      0,00||Okolicz |      0  |"},
             {6, "  |KwotaNetto|   1061,86|      0,00|      0,00||Inny url|      0  |"}}},
        // A jubilee award of 400 in August, after his August card of 3 000,
        // which left 19,32 of the relief: tax 12 % of 400 less it, 28,68, 29,
        // net 371; the employer's contributions on the card alone.
        PrzypadekZamkniecia{"a jubilee award",
                            [](WydrukKartotekiZListTest& t) {
                              t.WykonajKarte(8, 3000);
                              t.Wylicz(RodzajListyDodatkowej::kJubileusze, 400);
                            },
                            {{1,
                              "  |KwotaBrutt|      0,00|    400,00|      0,00||Przenies|      0  "
                              "|SkłEmeryta|    292,80|    585,60|"},
                             {4,
                              "  |PodatekNet|      0,00|     29,00|      0,00||DoWykorz|      0  "
                              "|SkłPomosto|      0,00|"},
                             {6,
                              "  |KwotaNetto|      0,00|    371,00|      0,00||Inny url|      0  "
                              "|"}}}));

// A year of the employer's pension (9,76 %) and disability (6,5 %)
// contributions: how it is made, the yearly ceiling of the rates record, and
// the amounts the closing table prints for the employer and for both sides.
struct PrzypadekPracodawcy {
  const char* nazwa;
  double pulap;
  std::function<void(WydrukKartotekiZListTest&)> przygotuj;
  std::string emerytalna, emerytalnaRazem, rentowa, rentowaRazem;
};
void PrintTo(const PrzypadekPracodawcy& p, std::ostream* os) {
  *os << p.nazwa;
}

class SkladkiPracodawcyZListTest : public WydrukKartotekiZListTest,
                                   public ::testing::WithParamInterface<PrzypadekPracodawcy> {};

TEST_P(SkladkiPracodawcyZListTest, ClosingTablePrintsTheEmployersContributionsBesideBothSides) {
  const PrzypadekPracodawcy& p = GetParam();
  UstawPulap(p.pulap);
  p.przygotuj(*this);
  const std::vector<std::string> zamkniecie = Zamkniecie();
  ASSERT_EQ(zamkniecie.size(), 8u);
  EXPECT_TRUE(zamkniecie[1].ends_with("|SkłEmeryta|" + platform::PadLeft(p.emerytalna, 10) + "|" +
                                      platform::PadLeft(p.emerytalnaRazem, 10) + "|"))
      << zamkniecie[1];
  EXPECT_TRUE(zamkniecie[2].ends_with("|SkłRentowa|" + platform::PadLeft(p.rentowa, 10) + "|" +
                                      platform::PadLeft(p.rentowaRazem, 10) + "|"))
      << zamkniecie[2];
}

// Every month's card of 4 000 made by the card run, the contribution switches
// of the pay record on to the month `wlaczoneDo` and off after it; an
// additional payment of 1 500 in August, a jubilee award of 400 in October and
// the 13th salary of 1 000 in December where `zListami`.
void RokKart(WydrukKartotekiZListTest& t, int wlaczoneDo, bool zListami) {
  for (int m = 1; m <= 12; ++m) {
    const int przelacznik = m <= wlaczoneDo ? 1 : 0;
    t.WykonajKarte(m, 4000, przelacznik, przelacznik);
    if (!zListami)
      continue;
    if (m == 8)
      t.WyliczDodatki({{1, "1500"}});
    if (m == 10)
      t.Wylicz(RodzajListyDodatkowej::kJubileusze, 400);
    if (m == 12)
      t.Wylicz(RodzajListyDodatkowej::kTrzynastki, 1000);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SkladkiPracodawcyZListTest,
    ::testing::Values(
        // March's card of 4 000 and two additional lines of his, each computed
        // on his page of 1 000 bearing every charge, 500 freed from
        // contributions and 300 freed from tax only; Nowak's 700 of the same
        // file is not his. The base: 4 000 + 2 x 1 300 = 6 600, 644,16 and
        // 429,00; his own: the card's 390,40 and 60,00, each line's 97,60 +
        // 29,28 and 15,00 + 4,50.
        PrzypadekPracodawcy{"the month's list with its additional payments that bear contributions",
                            282600, [](WydrukKartotekiZListTest& t) { t.DwieLinieDodatkowMarca(); },
                            "644,16", "1288,32", "429,00", "528,00"},
        // Under a ceiling of 30 000: January to July add 28 000, August's card
        // only the 2 000 left and its additional payment nothing, the later
        // months, the award and the 13th salary nothing: 2 928,00 and
        // 1 950,00. His own, the card run's under the same ceiling: 7 x
        // 390,40 + 195,20 and 7 x 60 + 30.
        PrzypadekPracodawcy{"the year passing the ceiling in August", 30000,
                            [](WydrukKartotekiZListTest& t) { RokKart(t, 12, true); }, "2928,00",
                            "5856,00", "1950,00", "2400,00"},
        // Under a ceiling of 60 000 the year's 48 000 of cards, 1 500 and 1 000
        // reach 50 500 and all count: 4 928,80 and 3 282,50; his own the same
        // pension and 12 x 60 + 22,50 + 15.
        PrzypadekPracodawcy{"the year below the ceiling", 60000,
                            [](WydrukKartotekiZListTest& t) { RokKart(t, 12, true); }, "4928,80",
                            "9857,60", "3282,50", "4040,00"},
        // His pay record's pension and disability switches off all year: nothing
        // on either side.
        PrzypadekPracodawcy{"switches 0", 282600,
                            [](WydrukKartotekiZListTest& t) { RokKart(t, 0, false); }, "0,00",
                            "0,00", "0,00", "0,00"},
        // On until June: 9,76 % and 6,5 % of 4 000 in the six months that
        // charged them, and his own of those months.
        PrzypadekPracodawcy{"switches on until June", 282600,
                            [](WydrukKartotekiZListTest& t) { RokKart(t, 6, false); }, "2342,40",
                            "4684,80", "1560,00", "1920,00"},
        // December's 30 000 of pay with a jubilee award of 3 000: 9,76 % and
        // 6,5 % of the 30 000 alone.
        PrzypadekPracodawcy{"a jubilee award in December", 282600,
                            [](WydrukKartotekiZListTest& t) {
                              t.WykonajKarte(12, 30000);
                              t.Wylicz(RodzajListyDodatkowej::kJubileusze, 3000);
                            },
                            "2928,00", "5856,00", "1950,00", "2400,00"}));

// The last column of a month's five rows: the additional payments recomputed
// from the month's list line.
std::vector<std::string> KolumnaDodatkow(const std::vector<std::string>& linie, std::size_t od) {
  std::vector<std::string> kolumna;
  for (std::size_t i = od; i < od + 5 && i < linie.size(); ++i)
    kolumna.push_back(linie[i].substr(linie[i].size() - 10, 9));
  return kolumna;
}

// His additional payment of the first kind computed on his page after his
// March card of 5 000, which took the month's costs and relief: 2 000 bears
// 13,71 %, 274,20, health 9 % of 1 725,80, 155,32, tax 12 % of 1 726, 207.
// Freed from contributions: health 180,00 and tax 240 on 2 000.
TEST_F(WydrukKartotekiZListTest, AdditionalPaymentsAreRecomputedByTheirFlagsAndTheCeiling) {
  struct Przypadek {
    const char* nazwa;
    const char* kwota;
    const char* bez;
    const char* bruttoOd01;
    std::vector<std::string> kolumna;  // amount, contributions, health, tax, individual health
  };
  const std::string zero = "       - ";
  const std::vector<Przypadek> przypadki = {
      {"every charge",
       "2000",
       "000",
       "",
       {"  2000,00", "   274,20", zero, "   207,00", "   155,32"}},
      {"no tax", "2000", "100", "", {"  2000,00", "   274,20", zero, zero, "   155,32"}},
      {"no contributions", "2000", "010", "", {"  2000,00", zero, zero, "   240,00", "   180,00"}},
      {"no health", "2000", "001", "", {"  2000,00", "   274,20", zero, "   207,00", zero}},
      {"nothing charged", "2000", "111", "", {"  2000,00", zero, zero, zero, zero}},
      // 300 000 typed as the year's pay before it: past the ceiling of 282 600
      // and the threshold of 120 000, 2 000 bears sickness alone, 49,00,
      // health 9 % of 1 951, 175,59, and tax 32 % of 1 951, 624.
      {"gross since January above the ceiling keeps only sickness, off every base",
       "2000",
       "000",
       "300000",
       {"  2000,00", "    49,00", zero, "   624,00", "   175,59"}},
  };
  WykonajKarte(3, 5000);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    WyliczDodatki({{1, p.kwota, p.bez}}, p.bruttoOd01);
    const std::vector<std::string> linie = Drukuj();
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_EQ(KolumnaDodatkow(linie, 9), p.kolumna);
    EXPECT_EQ(KolumnaDodatkow(linie, 16), p.kolumna) << "the year totals";
  }
}

// The month's card records the switches its pay was charged by, and the
// additional payment computed on his page after it bears only the
// contributions they charge. Pension and disability off: 2 000 bears sickness
// 49,00, health 9 % of 1 951, 175,59, tax 12 % of 1 951, 234. Sickness off:
// 1 000 bears 97,60 + 15,00, health 9 % of 887,40, 79,87, tax 12 % of 887,
// 106.
TEST_F(WydrukKartotekiZListTest,
       AdditionalPaymentsBearOnlyTheContributionsTheMonthsCardSwitchedOn) {
  struct Przypadek {
    const char* nazwa;
    int emerytalna, rentowa, chorobowa;
    const char* kwota;
    std::vector<std::string> kolumna;  // amount, contributions, health, tax, individual health
  };
  const std::string zero = "       - ";
  const std::vector<Przypadek> przypadki = {
      {"pension and disability off",
       0,
       0,
       1,
       "2000",
       {"  2000,00", "    49,00", zero, "   234,00", "   175,59"}},
      {"sickness off", 1, 1, 0, "1000", {"  1000,00", "   112,60", zero, "   106,00", "    79,87"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZmienPlace([&](RekordPlacy& placa) { placa.Chorobowa = p.chorobowa; });
    WykonajKarte(3, 5000, p.emerytalna, p.rentowa);
    WyliczDodatki({{1, p.kwota}});
    const std::vector<std::string> linie = Drukuj();
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_EQ(KolumnaDodatkow(linie, 9), p.kolumna);
  }
}

// July without a card: its hours or additional-payments line computed on his
// page prints the month only when it pays anything.
TEST_F(WydrukKartotekiZListTest, MonthsFoundOnlyInTheListsArePrintedWhenTheyPayAnything) {
  struct Przypadek {
    const char* nazwa;
    RodzajListyDodatkowej rodzaj;
    int godziny;           // hundreds of złoty of hours at 100 zł
    const char* kwota;     // the additional payment of the first kind
    std::size_t miesiecy;  // months printed
  };
  const std::vector<Przypadek> przypadki = {
      {"overtime without gross", RodzajListyDodatkowej::kGodziny, 0, "", 0},
      {"overtime with gross", RodzajListyDodatkowej::kGodziny, 200, "", 1},
      {"additions summing to 0", RodzajListyDodatkowej::kDodatki, 0, "0", 0},
      {"a positive addition", RodzajListyDodatkowej::kDodatki, 0, "300", 1},
  };
  PrzejdzDoMiesiaca(7);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii)
      ZapiszLinie(rodzaj, {}, OkresMiesiaca(7));
    if (p.rodzaj == RodzajListyDodatkowej::kGodziny)
      Wylicz(p.rodzaj, p.godziny);
    else
      WyliczDodatki({{1, p.kwota}});
    ASSERT_EQ(CzytajListeDodatkowa(Sciezka(p.rodzaj, OkresMiesiaca(7))).size(), 1u);
    EXPECT_EQ(Drukuj().size(), 1u + 8 + 6 * p.miesiecy + 7 + 8 + 3);
  }
}

// April's hours line computed without hours and its additional payment of 0
// print no April, and May's card shows nothing of them.
TEST_F(WydrukKartotekiZListTest, AMonthNotPrintedLeavesNothingOfItsListsToTheNext) {
  PrzejdzDoMiesiaca(4);
  Wylicz(RodzajListyDodatkowej::kGodziny, 0);
  WyliczDodatki({{1, "0"}});
  WykonajKarte(5, 3000);
  const std::vector<std::string> linie = Drukuj();
  ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
  for (std::size_t i = 9; i < 14; ++i)
    EXPECT_TRUE(linie[i].ends_with("|       - |       - |")) << linie[i];
  EXPECT_TRUE(linie[14].ends_with("  Maj---------|"));
}

}  // namespace
}  // namespace trelvin
