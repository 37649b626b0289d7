// What a person is paid, from the card run to the bank: the net of the payroll
// list's row, its pay-out or bank amount, the slip, the transfer and the list's
// and the summary's totals are one amount, the union dues withheld as the card
// run rounded them; an owner's contribution base is no pay, so her net is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bank/budowa_przelewow.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "payroll/karta_z_wynikow.h"
#include "payroll/wylicz.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/lista_plac.h"
#include "printing/nominaly_banknotow.h"
#include "printing/zestawienie_potracen.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_przelewu.h"
#include "records/stawki_roku.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace trelvin {
namespace {

using Linie = std::vector<std::string>;
namespace answer = platform::answer;

constexpr char kMarzec[] = "15-03-2026";
constexpr char kKonto[] = "12102012340000000000001234";

// The cells of a printed line between its bars, each without its blanks.
Linie Komorki(const std::string& linia) {
  Linie komorki;
  std::size_t poczatek = 0;
  for (std::size_t kreska; (kreska = linia.find('|', poczatek)) != std::string::npos;
       poczatek = kreska + 1) {
    komorki.push_back(platform::Trim(linia.substr(poczatek, kreska - poczatek)));
  }
  komorki.push_back(platform::Trim(linia.substr(poczatek)));
  return komorki;
}

// Cell `kolumna` of line `wiersz` (0 to 4) of the person's five lines on a
// payroll list or slip, found by his surname on line 2; "?" when not printed.
std::string KomorkaOsoby(const Linie& linie, const std::string& nazwisko, std::size_t wiersz,
                         std::size_t kolumna) {
  for (std::size_t i = 1; i + 3 < linie.size(); ++i) {
    if (linie[i].find("| " + platform::PadRight(nazwisko, 22) + "|") == std::string::npos)
      continue;
    const Linie k = Komorki(linie[i - 1 + wiersz]);
    return kolumna < k.size() ? k[kolumna] : "?";
  }
  return "?";
}

// Cell `kolumna` of the line `przesuniecie` lines below the first line holding
// `etykieta`; "?" when there is none.
std::string KomorkaPod(const Linie& linie, const std::string& etykieta, std::size_t przesuniecie,
                       std::size_t kolumna) {
  for (std::size_t i = 0; i + przesuniecie < linie.size(); ++i) {
    if (linie[i].find(etykieta) == std::string::npos)
      continue;
    const Linie k = Komorki(linie[i + przesuniecie]);
    return kolumna < k.size() ? k[kolumna] : "?";
  }
  return "?";
}

// March 2026 of list A, the only list of set "A", at the rates the program
// ships: its cards computed by the wage calculation from pay records as the
// pay settings write them.
class WyplataZKartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    std::filesystem::create_directories(folder.Path() / "dane");
    std::filesystem::copy_file(testkit::ShippedMasterFolder() / "Dane.dta",
                               folder.Path() / "dane" / "Dane.dta");
    folder.WriteFile("ORVETA\\instal.dat", "");
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", kMarzec);
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = kMarzec;
    SkrotListy = "A";
    GrupaListy = "a";
    NumerListy = "1";
    NazwaListy = platform::PadRight("Lista A", 33);
    OkresListy = "2603";
    SymbolZestawu = "A";
    MarginesWydruku = "   ";
    RekordListy lista;
    lista.NazwaListy = NazwaListy;
    lista.SkrotListy = "A";
    lista.Grupa = "a";
    lista.Zestaw = "A";
    lista.NumerRekordu = " 1";
    ZapiszRejestrList({lista});
  }
  void TearDown() override {
    FrmZborkaL.Unload();
    testkit::ResetState();
  }

  // The card the wage calculation makes of an employee of 2026 hired in
  // February, as Zatrudnij2026 writes his records, with base pay `zasadnicza`,
  // insurance code `kod`, the union dues `zwiazek` and, when `naKonto`, the pay
  // to the bank account.
  RekordKarty Karta(const std::string& nazwisko, const std::string& imie, const std::string& pesel,
                    int numer, double zasadnicza, const std::string& kod = "011000") const {
    testy_2026::Zatrudniony2026 z = testy_2026::Zatrudnij2026(
        nazwisko, imie, pesel, "01-01-1980", "  1  1", zasadnicza, "01-02-2026", numer);
    z.placa.KodUbezpieczenia = kod;
    z.osoba.KodUbezpieczenia = kod;
    z.placa.Zwiazek = zwiazek;
    if (naKonto) {
      z.placa.ROR = 5000.0;
      z.placa.NumerKontaROR = std::string(kKonto);
    }
    if (potracenia)
      potracenia(z.placa);
    DaneWyliczenia dane;
    dane.stawki = CzytajStawkiRoku(SciezkaDanych + "\\dane\\Dane.dta", "2026", 0);
    dane.placa = z.placa;
    dane.osoba = z.osoba;
    dane.nazwiskoOsoby = nazwisko;
    dane.dataListy = kMarzec;
    const WynikWyliczenia wynik = Wylicz(dane);
    EXPECT_TRUE(wynik.policzony) << nazwisko;
    return KartaZWynikow(dane, wynik, dane.osoba, pesel);
  }

  void ZapiszKarty(const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), karty);
    LiczbaOsob = static_cast<int>(karty.size());
    LiczbaWierszy = LiczbaOsob;
  }

  Linie DrukujListe() {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
    return drukarka.Texts();
  }

  Linie DrukujPaski() {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes);
    DrukujPaskiPoPytaniu(AktualnaLista());
    return drukarka.Texts();
  }

  Linie DrukujZbiorke() {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes);
    FrmZborkaL->cmdDrukuj.Click();
    return drukarka.Texts();
  }

  std::vector<RekordPrzelewu> Przelewy() const {
    const std::optional<double> razem = BudujPrzelewy({.rodzajListy = "Lista płac ",
                                                       .numerBanku = "1020",
                                                       .numerDodatku = "",
                                                       .nazwaBanku = "PKO",
                                                       .dataListy = DataListy});
    EXPECT_TRUE(razem.has_value());
    return CzytajPrzelewy(SciezkaPrzelewow());
  }

  double zwiazek = 0;                            // the union dues of the next card's pay record
  std::function<void(RekordPlacy&)> potracenia;  // its other deductions, when given
  bool naKonto = false;                          // whether its pay goes to the bank account
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

// Two employees of 1 233,00 with union dues of 0,5 %, one paid in cash and one
// to the bank: pension, disability and sickness 169,05, health 95,76, no tax,
// dues 6,165 withheld as 6,16; each is paid 962,03, and every output shows
// that amount: the row's net after deductions and net, its pay-out or bank
// amount, the slip's, the transfer, and the list's and the summary's totals
// of the two, 1 924,06. The owner on the list (code "051000", base 5 652,00)
// is paid nothing: her row's net is none and no total takes her base.
TEST_F(WyplataZKartyTest, EveryOutputPaysTheNetTheRowShows) {
  zwiazek = 0.5;
  const RekordKarty gotowka = Karta("NOWAK", "ANNA", "80010112345", 1, 1233);
  naKonto = true;
  const RekordKarty przelew = Karta("WRONA", "EWA", "80010112346", 2, 1233);
  zwiazek = 0;
  naKonto = false;
  const RekordKarty wlascicielka = Karta("KOWALSKA", "ZOFIA", "70010112345", 3, 5652, "051000");
  ASSERT_DOUBLE_EQ(gotowka.SkladkaEmerytalna + gotowka.SkladkaRentowa + gotowka.SkladkaChorobowa,
                   169.05);
  ASSERT_DOUBLE_EQ(gotowka.SkladkaZDRI + gotowka.KasaChorych, 95.76);
  ASSERT_DOUBLE_EQ(gotowka.PodatekNetto, 0);
  ZapiszKarty({gotowka, przelew, wlascicielka});

  const Linie lista = DrukujListe();
  const Linie paski = DrukujPaski();
  const std::vector<RekordPrzelewu> przelewy = Przelewy();
  const Linie zbiorka = DrukujZbiorke();
  ASSERT_EQ(przelewy.size(), 1u);

  // Line 1 cells 11 and 12 after deductions and net, line 3 cell 12 the bank
  // amount, line 4 cell 12 the pay-out, line 5 cell 8 the dues; the list's
  // totals under its "Podsumowanie" alike.
  const struct {
    const char* wyjscie;
    std::string kwota;
    const char* oczekiwana;
  } wyjscia[] = {
      {"lista: ZNP", KomorkaOsoby(lista, "NOWAK", 4, 8), "6,16"},
      {"lista: Po potrac", KomorkaOsoby(lista, "NOWAK", 0, 11), "962,03"},
      {"lista: Netto", KomorkaOsoby(lista, "NOWAK", 0, 12), "962,03"},
      {"lista: DoWypłaty", KomorkaOsoby(lista, "NOWAK", 3, 12), "962,03"},
      {"pasek: Po potrac", KomorkaOsoby(paski, "NOWAK", 0, 11), "962,03"},
      {"pasek: DoWypłaty", KomorkaOsoby(paski, "NOWAK", 3, 12), "962,03"},
      {"lista: Netto na konto", KomorkaOsoby(lista, "WRONA", 0, 12), "962,03"},
      {"lista: Na Rach.OR", KomorkaOsoby(lista, "WRONA", 2, 12), "962,03"},
      {"pasek: Na Rach.OR", KomorkaOsoby(paski, "WRONA", 2, 12), "962,03"},
      {"przelew", platform::Replace(platform::FormatNumber(przelewy[0].Kwota, "0.00"), ".", ","),
       "962,03"},
      {"wlascicielka: Po potrac", KomorkaOsoby(lista, "KOWALSKA", 0, 11), "-"},
      {"wlascicielka: Netto", KomorkaOsoby(lista, "KOWALSKA", 0, 12), "-"},
      {"wlascicielka: DoWypłaty", KomorkaOsoby(lista, "KOWALSKA", 3, 12), "-"},
      {"suma listy: Po potrac", KomorkaPod(lista, "| Podsumowanie", 0, 11), "1924,06"},
      {"suma listy: Netto", KomorkaPod(lista, "| Podsumowanie", 0, 12), "1924,06"},
      {"suma listy: Na Rach.OR", KomorkaPod(lista, "| Podsumowanie", 2, 12), "962,03"},
      {"suma listy: DoWypłaty", KomorkaPod(lista, "| Podsumowanie", 3, 12), "962,03"},
  };
  for (const auto& w : wyjscia)
    EXPECT_EQ(w.kwota, w.oczekiwana) << w.wyjscie;

  // The summary's block of the list and its totals: after deductions and net,
  // cells 11 and 12 of their first lines, the only lines with an amount there.
  std::vector<std::string> nettoZbiorki;
  for (const std::string& linia : zbiorka) {
    const Linie k = Komorki(linia);
    if (k.size() > 12 && k[11].find_first_of("0123456789") != std::string::npos)
      nettoZbiorki.push_back(k[11] + " " + k[12]);
  }
  std::string wydruk;
  for (const std::string& linia : zbiorka)
    wydruk += linia + "\n";
  EXPECT_EQ(nettoZbiorki, Linie(2, "1924,06 1924,06")) << wydruk;
}

// Deductions past the pay, as the card run withholds them: a bailiff's on the
// minimum pay and on a high earner, both paid to the bank, a deduction past the
// net of a low earner with a company-fund instalment, a savings contribution
// and union dues behind it, a loan instalment and dues that the pay still
// covers; the last two have an account but no part of their pay goes there.
// No amount printed on the list, the slips or the summary of the set's lists is
// below 0; the list's union dues, instalments and savings contributions, the
// savings-fund summary and the transfers are what was withheld; the list's
// cash is what the banknote breakdown counts.
TEST_F(WyplataZKartyTest, DeductionsPastThePayAreNeitherPaidNegativeNorReported) {
  naKonto = true;
  potracenia = [](RekordPlacy& p) { p.Potracenie1 = 900; };
  const RekordKarty minimalna = Karta("MINIMALNA", "EWA", "80010112341", 1, 4806);
  potracenia = [](RekordPlacy& p) { p.Potracenie2 = 15000; };
  const RekordKarty wysoka = Karta("WYSOKI", "JAN", "80010112342", 2, 20000);
  naKonto = false;
  zwiazek = 15;
  potracenia = [](RekordPlacy& p) {
    p.Potracenie1 = 1500.5;
    p.ZFMRata = 100;
    p.KZPSkladka = 20;
    p.NumerKontaROR = std::string(kKonto);
  };
  const RekordKarty niska = Karta("NISKA", "ANNA", "80010112343", 3, 1500);
  potracenia = [](RekordPlacy& p) {
    p.KZPRata = 200;
    p.KZPSkladka = 30;
    p.NumerKontaROR = std::string(kKonto);
  };
  const RekordKarty pozyczka = Karta("POŻYCZKA", "PIOTR", "80010112344", 4, 5000);
  zwiazek = 0;
  potracenia = nullptr;
  EXPECT_DOUBLE_EQ(wysoka.Potracenie2 + wysoka.Niedobor, 15000);
  EXPECT_GT(wysoka.Niedobor, 0);
  EXPECT_GT(niska.Niedobor, 100 + 20 + 15);
  ZapiszKarty({minimalna, wysoka, niska, pozyczka});

  const Linie lista = DrukujListe();
  const Linie paski = DrukujPaski();
  const std::vector<RekordPrzelewu> przelewy = Przelewy();
  const Linie zbiorka = DrukujZbiorke();
  Linie kzp;
  {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes);
    DrukujZestawieniePotracen(2);
    kzp = drukarka.Texts();
  }
  double banknoty = 0;
  {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kOk).Answer(answer::kCancel);
    WykonajSpecyfikacjeBanknotow(AktualnaLista(), "2603");
    platform::RecordReader plik(SciezkaSpecyfikacjiBanknotow(AktualnaLista()));
    while (!plik.Eof())
      banknoty += platform::Val(platform::Replace(plik.Text(), ",", "."));
  }

  for (const Linie* wydruk : {&lista, &paski, &zbiorka})
    for (const std::string& linia : *wydruk)
      for (const std::string& komorka : Komorki(linia))
        EXPECT_FALSE(komorka.size() > 1 && komorka[0] == '-' && komorka[1] != '-') << linia;
  const struct {
    const char* wyjscie;
    std::string kwota;
    const char* oczekiwana;
  } wyjscia[] = {
      {"lista: Netto niskiej", KomorkaOsoby(lista, "NISKA", 0, 12), "-"},
      {"lista: DoWypłaty niskiej", KomorkaOsoby(lista, "NISKA", 3, 12), "-"},
      {"lista: ZFM niskiej", KomorkaOsoby(lista, "NISKA", 2, 8), "-"},
      {"lista: KZPskład niskiej", KomorkaOsoby(lista, "NISKA", 1, 8), "-"},
      {"lista: ZNP niskiej", KomorkaOsoby(lista, "NISKA", 4, 8), "-"},
      {"pasek: DoWypłaty niskiej", KomorkaOsoby(paski, "NISKA", 3, 12), "-"},
      {"lista: Na Rach.OR wysokiego", KomorkaOsoby(lista, "WYSOKI", 2, 12), "-"},
      {"lista: KZPrata pożyczki", KomorkaOsoby(lista, "POŻYCZKA", 0, 8), "200,00"},
      {"lista: KZPskład pożyczki", KomorkaOsoby(lista, "POŻYCZKA", 1, 8), "30,00"},
      {"lista: ZNP pożyczki", KomorkaOsoby(lista, "POŻYCZKA", 4, 8), "15,00"},
      {"lista: Na Rach.OR pożyczki", KomorkaOsoby(lista, "POŻYCZKA", 2, 12), "-"},
      {"suma listy: ZFM", KomorkaPod(lista, "| Podsumowanie", 2, 8), "-"},
      {"suma listy: KZPskład", KomorkaPod(lista, "| Podsumowanie", 1, 8), "30,00"},
      {"suma listy: ZNP", KomorkaPod(lista, "| Podsumowanie", 4, 8), "15,00"},
  };
  for (const auto& w : wyjscia)
    EXPECT_EQ(w.kwota, w.oczekiwana) << w.wyjscie;
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_DOUBLE_EQ(przelewy[0].Kwota, minimalna.ROR);
  const std::string naKontoMinimalnej =
      platform::Replace(platform::FormatNumber(minimalna.ROR, "0.00"), ".", ",");
  EXPECT_EQ(KomorkaOsoby(lista, "MINIMALNA", 2, 12), naKontoMinimalnej);
  EXPECT_EQ(KomorkaPod(lista, "| Podsumowanie", 2, 12), naKontoMinimalnej);
  std::string wydrukKZP;
  for (const std::string& linia : kzp)
    wydrukKZP += linia + "\n";
  EXPECT_EQ(wydrukKZP.find("NISKA"), std::string::npos) << wydrukKZP;
  EXPECT_NE(wydrukKZP.find("POŻYCZKA"), std::string::npos) << wydrukKZP;
  const double gotowka =
      platform::Val(platform::Replace(KomorkaPod(lista, "| Podsumowanie", 3, 12), ",", "."));
  EXPECT_NEAR(gotowka, banknoty, 0.001);
  EXPECT_NEAR(gotowka, pozyczka.DoWyplaty, 0.001);
}

// A month paid only by a maternity benefit, its tax set against no relief,
// and a month of pay with a sick benefit beside it, both paid to the bank:
// the list's and the slip's tax, net, bank amount and pay-out show the
// benefit's tax and the benefit paid as the card holds them, and the list's
// totals add them up.
TEST_F(WyplataZKartyTest, ABenefitShowsItsTaxAndWhatIsPaidOfIt) {
  RekordKarty macierzynski = testkit::Karta("ZIELIŃSKA", "KATARZYNA", "92041512480", kMarzec);
  macierzynski.KodPrzerwy1 = "311";
  macierzynski.Liczbadni1 = 31;
  macierzynski.ZasilekMacierzynski = 5528.23;
  macierzynski.DniZasilkuMacierzynskiego = 31;
  macierzynski.PodatekOdZasilkow = 363;
  macierzynski.ZasilkiDoWyplaty = 5165.23;
  macierzynski.NumerKontaROR = kKonto;
  naKonto = true;
  RekordKarty chorobowy = Karta("WRONA", "EWA", "80010112346", 2, 1233);
  naKonto = false;
  chorobowy.ChoroboweZUS = 1000;
  chorobowy.PodatekOdZasilkow = 120;
  chorobowy.ZasilkiNaROR = 880;
  ASSERT_DOUBLE_EQ(chorobowy.ROR, 968.19);
  ZapiszKarty({macierzynski, chorobowy});

  const Linie lista = DrukujListe();
  const Linie paski = DrukujPaski();

  const struct {
    const char* wyjscie;
    std::string kwota;
    const char* oczekiwana;
  } wyjscia[] = {
      {"lista: PodatNet", KomorkaOsoby(lista, "ZIELIŃSKA", 3, 10), "363,00"},
      {"lista: Netto", KomorkaOsoby(lista, "ZIELIŃSKA", 0, 12), "5165,23"},
      {"lista: DoWypłaty", KomorkaOsoby(lista, "ZIELIŃSKA", 3, 12), "5165,23"},
      {"pasek: PodatNet", KomorkaOsoby(paski, "ZIELIŃSKA", 3, 10), "363,00"},
      {"pasek: DoWypłaty", KomorkaOsoby(paski, "ZIELIŃSKA", 3, 12), "5165,23"},
      {"lista: PodatNet z płacą", KomorkaOsoby(lista, "WRONA", 3, 10), "120,00"},
      {"lista: Netto z płacą", KomorkaOsoby(lista, "WRONA", 0, 12), "1848,19"},
      {"lista: Na Rach.OR z płacą", KomorkaOsoby(lista, "WRONA", 2, 12), "1848,19"},
      {"pasek: Na Rach.OR z płacą", KomorkaOsoby(paski, "WRONA", 2, 12), "1848,19"},
      {"suma listy: PodatNet", KomorkaPod(lista, "| Podsumowanie", 3, 10), "483,00"},
      {"suma listy: Netto", KomorkaPod(lista, "| Podsumowanie", 0, 12), "7013,42"},
      {"suma listy: Na Rach.OR", KomorkaPod(lista, "| Podsumowanie", 2, 12), "1848,19"},
      {"suma listy: DoWypłaty", KomorkaPod(lista, "| Podsumowanie", 3, 12), "5165,23"},
  };
  for (const auto& w : wyjscia)
    EXPECT_EQ(w.kwota, w.oczekiwana) << w.wyjscie;
}

}  // namespace
}  // namespace trelvin
