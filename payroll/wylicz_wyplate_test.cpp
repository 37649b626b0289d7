// The frame of the wage calculation: the rates of the list year, the pay and
// person records found by the key, the birth date from the PESEL, the day counts
// and the working-time index, the messages of a missing record or file with
// their sections, and the same outcome inside a WczytaneZbiory.
#include "payroll/wylicz_wyplate.h"
#include "payroll/zbiory_wyliczenia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "payroll/produkcja_fixture.h"
#include "payroll/wage_results.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
namespace mb = platform::mb;
using produkcja::OsobaProdukcji;
using produkcja::PlacaProdukcji;
using produkcja::StawkiProdukcji;

const char kKowalskaWyplaty[] = "85031512345";
const char kNowakWyplaty[] = "90010154321";
const char kWisniewskiWyplaty[] = "77120398765";
const char kBezOsoby[] = "66020223456";

RekordUrlopow BlokUrlopow(const std::string& pesel, const std::string& stawkaMarca) {
  RekordUrlopow r;
  r.Naglowek = {"", "", pesel, "  1  1", "", "", {}, 0, "1"};
  for (MiesiacUrlopow& miesiac : r.Miesiace) {
    miesiac.UrlopowaStawka = "";
    for (int d = 0; d < 31; ++d)
      miesiac.Dni[d] = {d + 1, ""};
  }
  r.Miesiace[2].UrlopowaStawka = stawkaMarca;
  r.Miesiace[2].Dni[9].Wpis = "U8";
  return r;
}

class WyliczWyplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "15-03-2009";
    SciezkaPlac = SciezkaPlikuPlac();
    for (const char* katalog : {"dane", "ORVETA\\bazy", "ORVETA\\person", "ORVETA\\Urlopy"})
      folder.WriteFile(std::string(katalog) + "\\.keep", "");
    testkit::ZapiszStawki(SciezkaDanych,
                          {StawkiProdukcji("2009", 1.5, 4.5), StawkiProdukcji("2008", 6, 0)});
  }

  static void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }
  static void ZapiszOsoby(const std::vector<RekordOsoby>& rekordy) {
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, rekordy);
  }
  static void ZapiszUrlopy(const std::vector<RekordUrlopow>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
    plik.Close();
  }

  // Kowalska and Nowak with both records, an employee with a pay record only,
  // and a holiday block for Kowalska.
  static void ZapiszListe() {
    ZapiszPlace({PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1),
                 PlacaProdukcji("NOWAK", kNowakWyplaty, 2),
                 PlacaProdukcji("BEZOSOBY", kBezOsoby, 3)});
    RekordOsoby nowak = OsobaProdukcji("NOWAK", kNowakWyplaty, 2);
    nowak.Etat = "  1  2";
    nowak.Grupa = "n";
    nowak.DataUrodzenia = "01-01-1990";
    ZapiszOsoby({OsobaProdukcji("KOWALSKA", kKowalskaWyplaty, 1), nowak});
    ZapiszUrlopy({BlokUrlopow(kKowalskaWyplaty, "150,50")});
  }

  // KOWALSKA as the payer's owner (code "051000") of the group given, her pay
  // record as given, at the 2009 rates with the owner's health base 3 554,93:
  // her records written, another employee's results left in the shared state,
  // and she chosen.
  static void WybierzWlascicielke(RekordPlacy placa, const std::string& grupa,
                                  const std::string& wskaznikFP = "") {
    placa.KodUbezpieczenia = "051000";
    RekordOsoby osoba = OsobaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    osoba.KodUbezpieczenia = "051000";
    osoba.Grupa = grupa;
    osoba.WskaznikFP = wskaznikFP;
    RekordStawek stawki = StawkiProdukcji("2009", 1.5, 4.5);
    stawki.KwPodstZDRwlasciciela = 3554.93;
    testkit::ZapiszStawki(SciezkaDanych, {stawki});
    ZapiszPlace({placa});
    ZapiszOsoby({osoba});
    UstawWynikiInnegoPracownika();
    Wybierz(kKowalskaWyplaty, "KOWALSKA");
  }

  static void Wybierz(const std::string& klucz, const std::string& nazwisko) {
    IdWybranejOsoby = klucz;
    NazwiskoWybranejOsoby = nazwisko;
  }

  static void UstawWynikiInnegoPracownika() {
    UrlopDni = 3;
    Urlopowe = 450;
    Brutto = 5200;
    Netto = 3700.5;
    DoWyplaty = 3700.5;
    PodstawaFP = 5200;
    KasaChorych = 403;
    wynikiPlacy.NumerKontaROR = "12 1020 1026 0000 1102 0012 3456";
  }

  static void OczekujZerowychWynikow() {
    EXPECT_EQ(UrlopDni, 0);
    EXPECT_EQ(Urlopowe, 0);
    EXPECT_EQ(Brutto, 0);
    EXPECT_EQ(Netto, 0);
    EXPECT_EQ(DoWyplaty, 0);
    EXPECT_EQ(PodstawaFP, 0);
    EXPECT_EQ(KasaChorych, 0);
    EXPECT_EQ(wynikiPlacy.NumerKontaROR, "");
  }

  // Computes the chosen employee as WyliczWyplate does, keeping the input the
  // calculation read.
  static bool Wylicz(WyliczonaWyplata& wyliczona, int numerOsoby = 0) {
    return WyliczWyplateOsoby(WybranyPracownik(), StawkiRokuFolderu(WybranyPracownik().Rok()),
                              wyliczona, numerOsoby) &&
           wyliczona.wynik.policzony;
  }

  void OczekujBledu(const std::string& tekst) const {
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].prompt, tekst);
    EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);
    EXPECT_EQ(dialogs.Shown()[0].title, "Trelvin");  // no title of its own
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

TEST_F(WyliczWyplateTest, ComputesTheEmployeeFromHisRecordsAndTheListYearsRates) {
  ZapiszListe();
  StawkaWypadkowaPlatnika = 1.2;
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  WyliczonaWyplata wyliczona;
  const std::string sciezkaOsob = SciezkaOsob;

  EXPECT_TRUE(Wylicz(wyliczona));

  EXPECT_EQ(SciezkaOsob, sciezkaOsob);  // the person file is read, the name left as it was
  const StawkiRoku& stawki = wyliczona.wynik.stawki;
  EXPECT_EQ(stawki.Stawka1, "18");
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowa, .015);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowaPracodawcy, .045);
  EXPECT_DOUBLE_EQ(stawki.StawkaEmerytalna, .0976);
  EXPECT_DOUBLE_EQ(stawki.StawkaChorobowa, .0245);
  EXPECT_DOUBLE_EQ(ProcentKasyChorych(stawki), 9);
  EXPECT_DOUBLE_EQ(ProcentZDI(stawki), 7.75);
  EXPECT_DOUBLE_EQ(stawki.StawkaWypadkowa, .012);
  EXPECT_EQ(wyliczona.dane.placa.Zasadnicza, 3001);  // from the pay record
  EXPECT_EQ(wyliczona.dane.osoba.Grupa, "a");  // the person record's group, not the pay record's
  EXPECT_EQ(wyliczona.dane.osoba.Etat, "  1  1");
  EXPECT_EQ(UrlopDni, 1);
  EXPECT_DOUBLE_EQ(UrlopStawka, 150.5);
  EXPECT_DOUBLE_EQ(Urlopowe, 150.5);
  EXPECT_TRUE(dialogs.Shown().empty());
}

// No other year's record stands in for the list year: the calculation is
// refused naming the year, and no result of another year's rates is left.
TEST_F(WyliczWyplateTest, AListYearWithoutARecordIsRefusedNamingTheYear) {
  ZapiszListe();
  DataListy = "15-03-2011";
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  UstawWynikiInnegoPracownika();
  dialogs.Answer(platform::answer::kOk);

  EXPECT_FALSE(WyliczWyplate(WybranyPracownik()));

  OczekujZerowychWynikow();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak stawek roku 2011");
  EXPECT_EQ(dialogs.Shown()[0].prompt, TrescBrakuStawekRoku("2011"));
}

TEST_F(WyliczWyplateTest, WithoutAPayRecordNoResultIsLeftAndNothingIsShown) {
  ZapiszListe();
  UstawWynikiInnegoPracownika();
  Wybierz("49010112345", "ZIELIŃSKI");

  EXPECT_FALSE(WyliczWyplate(WybranyPracownik()));

  OczekujZerowychWynikow();
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(WyliczWyplateTest, WithoutAPersonRecordTheLastPersonOfTheFileIsUsed) {
  ZapiszListe();
  Wybierz(kBezOsoby, "BEZOSOBY");
  dialogs.Answer(platform::answer::kCancel);
  WyliczonaWyplata wyliczona;

  EXPECT_TRUE(Wylicz(wyliczona));

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Brak w zbiorze personalnym danych o osobie BEZOSOBY");
  EXPECT_EQ(dialogs.Shown()[0].title, "Sprawdź w module osoba !");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel);
  EXPECT_EQ(wyliczona.dane.placa.Zasadnicza, 3003);  // from the pay record of the key
  EXPECT_FALSE(wyliczona.dane.osobaZnaleziona);
  EXPECT_EQ(wyliczona.dane.osoba.Nazwisko, "NOWAK");
  EXPECT_EQ(wyliczona.dane.osoba.Grupa, "n");
  EXPECT_EQ(wyliczona.dane.osoba.Etat, "  1  2");
  EXPECT_EQ(wyliczona.wynik.skladniki.DataUrodzenia, "01-01-1990");
  EXPECT_EQ(wyliczona.dane.osoba.NumerOsoby, 2);
}

TEST_F(WyliczWyplateTest, PayAndPersonRecordsCountAMissingCitizenshipByTheirRules) {
  // The pay record counts any citizenship beginning with "0" as Polish, the
  // person record only an empty one and "0".
  const struct {
    std::string obywatelstwo;
    bool osobaZnaleziona;
  } przypadki[] = {{"", true}, {"0", true}, {"0 brak", false}, {"Polskie", true}};
  for (const auto& p : przypadki) {
    RekordPlacy placa = PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    placa.Obywatelstwo = p.obywatelstwo;
    RekordOsoby osoba = OsobaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    osoba.Obywatelstwo = p.obywatelstwo;
    ZapiszPlace({placa});
    ZapiszOsoby({osoba});
    Wybierz(kKowalskaWyplaty, "KOWALSKA");
    if (!p.osobaZnaleziona)
      dialogs.Answer(platform::answer::kOk);
    const std::size_t przed = dialogs.Shown().size();

    EXPECT_TRUE(WyliczWyplate(WybranyPracownik())) << p.obywatelstwo;
    EXPECT_EQ(dialogs.Shown().size() - przed, p.osobaZnaleziona ? 0u : 1u) << p.obywatelstwo;
  }
}

TEST_F(WyliczWyplateTest, EmptyBirthDateIsTakenFromThePesel) {
  const struct {
    std::string pesel;
    std::string data;
    std::string wynik;
  } przypadki[] = {
      {"85031512345", "", "15-03-1985"},           {"02270512345", "", "05-07-2002"},
      {"00321012345", "", "10-12-2000"},           {"88923012345", "", "30-12-1888"},
      {"85031512345", "01-02-1985", "01-02-1985"}, {"8503151234", "", ""},
  };
  for (const auto& p : przypadki) {
    RekordOsoby osoba = OsobaProdukcji("KOWALSKA", p.pesel, 1);
    osoba.DataUrodzenia = p.data;
    ZapiszPlace({PlacaProdukcji("KOWALSKA", p.pesel, 1)});
    ZapiszOsoby({osoba});
    Wybierz(p.pesel, "KOWALSKA");
    if (p.wynik.empty())
      dialogs.Answer(platform::answer::kOk);  // the age step cannot read the birth date
    WyliczonaWyplata wyliczona;

    EXPECT_TRUE(Wylicz(wyliczona));
    EXPECT_EQ(wyliczona.wynik.skladniki.DataUrodzenia, p.wynik) << p.pesel;
  }
}

TEST_F(WyliczWyplateTest, BirthDateOfAPersonNotFoundIsNotMadeFromThePesel) {
  RekordOsoby inna = OsobaProdukcji("NOWAK", kNowakWyplaty, 1);
  inna.DataUrodzenia = "";
  ZapiszPlace({PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1)});
  ZapiszOsoby({inna});
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  WyliczonaWyplata wyliczona;

  EXPECT_TRUE(Wylicz(wyliczona));
  EXPECT_EQ(wyliczona.wynik.skladniki.DataUrodzenia, "");
  EXPECT_EQ(dialogs.Shown().back().title, " Data Urodzenia");
}

// After the birth-date message the month is computed to the end as for an
// employee no age rule touches: a woman of 24 in September 2019 keeps her tax,
// and her fund bases are not cleared.
TEST_F(WyliczWyplateTest, UnreadableBirthDateComputesTheMonthWithoutTheAgeRules) {
  ZapiszListe();
  DataListy = "15-09-2019";
  RekordStawek stawki2019 = RekordDoWpisaniaRoku(SciezkaPlikuStawek(), "2019");
  stawki2019.Rok = "2019";
  DopiszRekordStawek(SciezkaPlikuStawek(), stawki2019);
  struct Wynik {
    double netto, doWyplaty, podatekNetto, podatekKasa, podstawaFP, podstawaFGSP;
    bool operator==(const Wynik&) const = default;
  };
  auto wylicz = [&](const std::string& urodzenie) {
    RekordOsoby kowalska = OsobaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    kowalska.DataUrodzenia = urodzenie;
    ZapiszOsoby({kowalska, OsobaProdukcji("NOWAK", kNowakWyplaty, 2)});
    Wybierz(kNowakWyplaty, "NOWAK");  // another employee's results before hers
    EXPECT_TRUE(WyliczWyplate(WybranyPracownik()));
    Wybierz(kKowalskaWyplaty, "KOWALSKA");
    EXPECT_TRUE(WyliczWyplate(WybranyPracownik())) << urodzenie;
    return Wynik{Netto, DoWyplaty, PodatekNetto, PodatekKasa, PodstawaFP, PodstawaFGSP};
  };

  const Wynik bezRegulWieku = wylicz("15-03-1975");
  ASSERT_TRUE(dialogs.Shown().empty());
  dialogs.Answer(platform::answer::kOk);
  const Wynik nieczytelna = wylicz("31-02-1995");

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            " Błąd daty urodzenia pracownika KOWALSKA ANNA jest nieprawidłowa wpisz dd-mm-rrrr");
  EXPECT_GT(bezRegulWieku.podatekNetto, 0);
  EXPECT_GT(bezRegulWieku.podstawaFP, 0);
  EXPECT_TRUE(nieczytelna == bezRegulWieku)
      << "netto " << nieczytelna.netto << ", do wypłaty " << nieczytelna.doWyplaty << ", podatek "
      << nieczytelna.podatekNetto << ", FP " << nieczytelna.podstawaFP;
}

// An owner gets no tax, deductions or pay-out, and none of the employee computed
// before; the group rules still run, so group "w" with indicator "2" takes the
// Labour Fund base from the full month.
TEST_F(WyliczWyplateTest, AnOwnerSkipsTheTaxAndPayOutButKeepsTheGroupRules) {
  WybierzWlascicielke(PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1), "w", "2");
  PodatekNetto = 412;

  EXPECT_TRUE(WyliczWyplate(WybranyPracownik()));

  EXPECT_DOUBLE_EQ(BruttoBezChorobowego, 3001);
  EXPECT_DOUBLE_EQ(PodstawaFP, BruttoBezChorobowego);
  EXPECT_EQ(PodatekNetto, 0);
  EXPECT_EQ(Netto, 0);
  EXPECT_EQ(DoWyplaty, 0);
  EXPECT_EQ(PodstawaFGSP, 0);
  EXPECT_DOUBLE_EQ(PodstawaZdrowotna, 3554.93);
  EXPECT_DOUBLE_EQ(KasaChorych, 319.94);  // the whole 9 %
}

// An owner pays her own social and health contributions herself: the groups
// that pay the base pay less what they withheld ("z", and "u" up to 200)
// withhold none of them, so that without pay she is paid nothing, not her health
// contribution as a negative pay-out, and with pay in group "z" her base pay.
// Every other group pays an owner nothing. Her health base and contribution
// stay as the card records them.
TEST_F(WyliczWyplateTest, AnOwnerHasNoneOfHerOwnContributionsWithheld) {
  const struct {
    const char* grupa;
    double zasadnicza, potracenia, doWyplaty;
  } przypadki[] = {
      {"a", 0, 0, 0},
      {"z", 0, 0, 0},
      {"u", 0, 0, 0},
      {"z", 3001, 0, 3001},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.grupa) + " " + std::to_string(p.zasadnicza));
    RekordPlacy placa = PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    placa.Zasadnicza = p.zasadnicza;
    WybierzWlascicielke(placa, p.grupa);

    EXPECT_TRUE(WyliczWyplate(WybranyPracownik()));

    EXPECT_EQ(PotraceniaOgolem, p.potracenia);
    EXPECT_EQ(DoWyplaty, p.doWyplaty);
    EXPECT_EQ(KwotaROR, 0);
    EXPECT_DOUBLE_EQ(PodstawaZdrowotna, 3554.93);
    EXPECT_NEAR(KasaChorych + SkladkaZDRIMiesiaca, 319.94, 1e-9);  // the whole 9 %
  }
}

// Before the pay record is read the message gives the number the caller knows.
TEST_F(WyliczWyplateTest, MissingPayFileEndsWithError53InSection2) {
  UstawWynikiInnegoPracownika();
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  dialogs.Answer(platform::answer::kOk);
  WyliczonaWyplata wyliczona;

  EXPECT_FALSE(Wylicz(wyliczona, 7));

  OczekujBledu("Wystąpił nr 53 w lini 2 dla identyfikatora =7");
  OczekujZerowychWynikow();
}

// The rates are read before the calculation: a missing rates file is told
// naming the file and the year, and nothing is computed.
TEST_F(WyliczWyplateTest, AMissingRatesFileIsRefusedNamingItBeforeAnyCalculation) {
  ZapiszListe();
  platform::Kill(SciezkaDanych + "\\dane\\Dane.dta");
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  UstawWynikiInnegoPracownika();
  dialogs.Answer(platform::answer::kOk);

  EXPECT_FALSE(WyliczWyplate(WybranyPracownik()));

  OczekujZerowychWynikow();
  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{"Nie można odczytać stawek roku " + WybranyPracownik().Rok() +
                                      ": nie znaleziono pliku (błąd nr 53), plik " +
                                      SciezkaNaDysku(SciezkaPlikuStawek()) + "."}));
}

TEST_F(WyliczWyplateTest, MissingPersonFileEndsWithError53InSection3) {
  ZapiszPlace({PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 5)});
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  dialogs.Answer(platform::answer::kOk);

  EXPECT_FALSE(WyliczWyplate(WybranyPracownik()));

  OczekujBledu("Wystąpił nr 53 w lini 3 dla identyfikatora =5");
}

TEST_F(WyliczWyplateTest, SickDaysThatAreNoNumberEndWithError13InSection156) {
  ZapiszListe();
  RekordPlacy placa = PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
  placa.Liczbadni2 = "dwa";
  ZapiszPlace({placa});
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  dialogs.Answer(platform::answer::kOk);

  EXPECT_FALSE(WyliczWyplate(WybranyPracownik()));

  OczekujBledu("Wystąpił nr 13 w lini 156 dla identyfikatora =1");
  EXPECT_EQ(UrlopDni, 1);  // the holiday pay before it stays
}

// The outcome of one calculation of the chosen employee as its callers see it.
std::string Stan() {
  WyliczonaWyplata w;
  const bool wynik =
      WyliczWyplateOsoby(WybranyPracownik(), StawkiRokuFolderu(WybranyPracownik().Rok()), w) &&
      w.wynik.policzony;
  const RekordOsoby& osoba = w.dane.osoba;
  return std::to_string(wynik) + "|" + osoba.Nazwisko + "|" + osoba.Grupa + "|" + osoba.Etat + "|" +
         w.wynik.skladniki.DataUrodzenia + "|" + std::to_string(osoba.NumerOsoby) + "|" +
         std::to_string(w.dane.placa.Zasadnicza) + "|" + std::to_string(UrlopDni) + "|" +
         std::to_string(Urlopowe) + "|" + w.wynik.stawki.Stawka1 + "|" +
         std::to_string(w.wynik.stawki.StawkaRentowa);
}

TEST_F(WyliczWyplateTest, ReadFilesGiveTheSameOutcomeAsReadingThemForEachEmployee) {
  ZapiszListe();
  const std::vector<std::string> klucze = {kKowalskaWyplaty, kBezOsoby, "49010112345",
                                           kNowakWyplaty, kKowalskaWyplaty};
  auto przelicz = [&] {
    std::vector<std::string> stany;
    for (const std::string& klucz : klucze) {
      Wybierz(klucz, "NAZWISKO " + klucz);
      if (klucz == kBezOsoby)
        dialogs.Answer(platform::answer::kOk);
      stany.push_back(Stan());
    }
    return stany;
  };

  const std::vector<std::string> zPlikow = przelicz();
  std::vector<std::string> wczytane;
  {
    WczytaneZbiory zbiory;
    wczytane = przelicz();
  }

  EXPECT_EQ(wczytane, zPlikow);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1], dialogs.Shown()[0]);
}

TEST_F(WyliczWyplateTest, ReadFilesMeetADamagedOrMissingFileWhereTheScanDoes) {
  ZapiszListe();
  const std::string plac = folder.ReadFile("ORVETA\\bazy\\PROD.dta");
  folder.WriteFile("ORVETA\\bazy\\PROD.dta", plac.substr(0, plac.size() - 20));
  platform::Kill(SciezkaPlikuUrlopow());
  auto przelicz = [&] {
    std::vector<std::string> stany;
    for (const std::string klucz : {kKowalskaWyplaty, kBezOsoby, kNowakWyplaty}) {
      Wybierz(klucz, "NAZWISKO");
      if (klucz == kBezOsoby)
        dialogs.Answer(platform::answer::kOk);
      stany.push_back(Stan());
    }
    return stany;
  };

  const std::vector<std::string> zPlikow = przelicz();
  std::vector<std::string> wczytane;
  {
    WczytaneZbiory zbiory;
    wczytane = przelicz();
  }

  EXPECT_EQ(wczytane, zPlikow);
  // The last pay record is cut short: the records before it are found, hers
  // meets the end of the file. No record of hers was read, so the message
  // names none, not Nowak's record read before hers.
  const std::string blad = "Wystąpił nr 62 w lini 2 dla identyfikatora =0";
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{blad, blad}));
}

TEST_F(WyliczWyplateTest, ReadFilesLastForOneRunAndLaterCallsReadTheFilesAfresh) {
  ZapiszListe();
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  WyliczonaWyplata wyliczona;
  {
    WczytaneZbiory zbiory;
    EXPECT_TRUE(Wylicz(wyliczona));
    RekordPlacy zmieniona = PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
    zmieniona.Zasadnicza = 4100;
    ZapiszPlace({zmieniona});
    EXPECT_TRUE(Wylicz(wyliczona));
    EXPECT_EQ(wyliczona.dane.placa.Zasadnicza, 3001);
  }
  EXPECT_TRUE(Wylicz(wyliczona));
  EXPECT_EQ(wyliczona.dane.placa.Zasadnicza, 4100);
}

// The seniority variant is read from the installation's variants file: a payer
// named there counts all 26 years of Kowalska's service, from the minimum pay,
// where another payer gives group "a" at most 20 % of her base pay.
TEST_F(WyliczWyplateTest, PayerOfTheVariantsFileCountsEveryYearOfSeniority) {
  ZapiszListe();
  RekordPlacy placa = PlacaProdukcji("KOWALSKA", kKowalskaWyplaty, 1);
  placa.DataZatrudnienia = "01-01-1983";
  ZapiszPlace({placa});
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  const struct {
    const char* warianty;
    double stazowy;
  } przypadki[] = {
      {"\"StazBezProgow\",\"ORVETA\"\r\n", 331.76},  // 26 % of 1276
      {"\"StazBezProgow\",\"SZKOLA\"\r\n", 600.2},   // 20 % of 3001
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.warianty);
    folder.WriteFile("dane\\warianty.dat", p.warianty);
    EXPECT_TRUE(WyliczWyplate(WybranyPracownik()));
    EXPECT_DOUBLE_EQ(StazowyMiesiaca, p.stazowy);
  }
}

// A holiday sheet that is missing or ends inside the list month gives no holiday
// pay and no message, reading the files or inside a run; the month is computed.
TEST_F(WyliczWyplateTest, MissingOrDamagedHolidaySheetGivesNoHolidayPay) {
  ZapiszListe();
  const std::string arkusz = "ORVETA\\Urlopy\\UrPROD2009.dta";
  const std::string pelny = folder.ReadFile(arkusz);
  std::size_t wMarcu = 0;  // her block's header, January, February and 10 lines of March
  for (int i = 0; i < 1 + 32 * 2 + 10; ++i)
    wMarcu = pelny.find("\r\n", wMarcu) + 2;
  Wybierz(kKowalskaWyplaty, "KOWALSKA");
  auto oczekujBezUrlopu = [] {
    UstawWynikiInnegoPracownika();
    EXPECT_TRUE(WyliczWyplate(WybranyPracownik()));
    EXPECT_EQ(UrlopDni, 0);
    EXPECT_EQ(UrlopStawka, 0);
    EXPECT_EQ(Urlopowe, 0);
  };
  for (const bool usuniety : {false, true}) {
    SCOPED_TRACE(usuniety ? "no sheet" : "sheet cut short");
    if (usuniety)
      platform::Kill(SciezkaPlikuUrlopow());
    else
      folder.WriteFile(arkusz, pelny.substr(0, wMarcu));
    oczekujBezUrlopu();
    WczytaneZbiory zbiory;
    oczekujBezUrlopu();
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
