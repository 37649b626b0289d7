// What the table of every window works on: payer ABC of a school with lists
// Etat of set A (LEWANDOWSKI, NOWAK) and Umowy of set B (KOWALSKA,
// LEWANDOWSKI), LEWANDOWSKI paid other amounts on each list, their cards of
// January to March 2009 with a bonus that grows by month and the tax and
// health amounts it gives, their additional lines of March, 13th salaries of
// 2008 and 2009, jubilee awards and holiday benefits, each other by person,
// list and year, their hours of February and April, a holiday in February
// and a seniority allowance from March that make February's pay other than
// March's, the rates of 2009 and of 2010 (other tax, health, pension, sickness,
// disability, Labour Fund and minimum pay), payer XYZ whose folder is a full
// copy of ABC's, and a second data folder, a full copy of the first. The
// folders are built once for the whole table and copied afresh for every run,
// which then starts the program on them with Etat chosen; the changes a user
// makes while a window is open; and the ways a user reaches the table's
// windows for LEWANDOWSKI and types into them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/dane_k.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/flex_grid.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/uruchomienie.h"
#include "social_insurance/frm_do_zus.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/temporary_folder.h"
#include "testkit/wybor_listy.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace okna_wszystkie_test {

using namespace trelvin;
namespace answer = platform::answer;

inline constexpr char kLewandowski[] = "68072312345";

// The lists in the registry's order, as the chooser shows them.
inline constexpr int kEtat = 0;
inline constexpr int kUmowy = 1;

// The second data folder, beside the first under the test's home folder.
inline constexpr char kDrugiFolder[] = "Druga";

// LEWANDOWSKI's bank account, on his pay records and cards of both lists.
inline constexpr char kKontoLewandowskiego[] = "12102012340000000000001234";

// The employees: LEWANDOWSKI, for whom every window of the table is opened,
// NOWAK, chosen meanwhile, and KOWALSKA, on Umowy alone; the hours and the
// second allowance of each on the additional lists and the tax rate of his
// jubilee award, so that a window that reads another employee's records shows
// other amounts.
struct Pracownik {
  const char* nazwisko;
  const char* imie;
  const char* pesel;
  const char* konto;
  double godzinyDodatkowe;
  double dodatek2;
  double stawkaJubileuszu;
};
inline constexpr Pracownik kPracownicy[] = {
    {"LEWANDOWSKI", "TOMASZ", kLewandowski, kKontoLewandowskiego, 10, 120, .18},
    {"NOWAK", "ANNA", "75010154321", "12102012340000000000005678", 14, 75, .32},
    {"KOWALSKA", "MARIA", "81020267890", "12102012340000000000009012", 6, 210, .32}};
inline const Pracownik& kLewandowskiego = kPracownicy[0];

// An employee's place on a list: his number and his base pay there.
struct NaLiscie {
  const Pracownik* pracownik;
  int numer;
  double zasadnicza;
};
// Each list's employees in their order: Etat's first is LEWANDOWSKI, Umowy's
// KOWALSKA, so that a window that takes the first employee of the list
// chosen meanwhile shows another name, PESEL and pay.
inline constexpr NaLiscie kEtatu[] = {{&kPracownicy[0], 1, 6500}, {&kPracownicy[1], 2, 5240}};
inline constexpr NaLiscie kUmow[] = {{&kPracownicy[2], 1, 2100}, {&kPracownicy[0], 2, 1500}};

// The employee of that PESEL.
inline const Pracownik& PracownikOPeselu(const std::string& pesel) {
  for (const Pracownik& p : kPracownicy) {
    if (pesel == p.pesel)
      return p;
  }
  throw std::out_of_range("no employee of PESEL " + pesel);
}

// The employees' first day at the school: their fifth year of work, from
// which they earn a seniority allowance, counts from March 2009, so that
// February's pay is other than March's.
inline constexpr char kDataZatrudnienia[] = "01-03-2004";

// The bonus on every card of January, February and March 2009, so that the
// months before and after a change of the list date hold other amounts.
inline constexpr double kPremiaMiesiaca[] = {0, 312.5, 486.2};

class OknaWszystkieTest : public ::testing::Test {
 protected:
  // The folders every run starts from, built once.
  static void SetUpTestSuite() {
    wzor_ = testkit::MakeTemporaryFolder("trelvin-okna-");
    testkit::ResetState();
    {
      testkit::DataFolder budowa;
      ZbudujFolderDanych(budowa);
      std::filesystem::copy(budowa.Home(), wzor_, std::filesystem::copy_options::recursive);
    }
    testkit::ResetState();
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(wzor_); }

  // A fresh copy of the folders, the program started on the first with its
  // greeting answered, and Etat chosen in the chooser, which opens Etat's
  // payroll list window.
  void Uruchom() {
    testkit::ResetState();
    // A save dialog of a run before made its folder the current one.
    platform::ChDir(folder.Text());
    for (const auto& wpis : std::filesystem::directory_iterator(folder.Home())) {
      if (wpis.path() != folder.Path())
        std::filesystem::remove_all(wpis.path());
    }
    for (const auto& wpis : std::filesystem::directory_iterator(folder.Path()))
      std::filesystem::remove_all(wpis.path());
    std::filesystem::copy(wzor_, folder.Home(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    ZapiszUstawienia(folder.Path());
    ZapiszUstawienia(folder.Home() / kDrugiFolder);
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    testkit::WybierzListeWOknie(kEtat);
  }
  void TearDown() override { testkit::ResetState(); }

  // 31-03-2010 typed into the main window's list date and accepted by Enter,
  // which puts 2010's rates in force.
  static void PrzesunDate() { PrzyjmijDate("31-03-2010"); }
  // A list date typed into the main window and accepted by Enter.
  static void PrzyjmijDate(const std::string& data) {
    trelvin_test::WpiszDateListy(data);
    frmTrelvin->txtDataListyS.PressKey(platform::vbKeyReturn);
  }
  // XYZ chosen in the payer window: Instalacyjne → Dane Płatnika, the next
  // payer, "W&ybierz".
  static void WybierzXYZ() {
    frmTrelvin->Platnik.Click();
    frmMojaFirma->cmdNext.Click();
    ASSERT_EQ(frmMojaFirma->txtSkrotM.Text(), "XYZ");
    frmMojaFirma->cmdKoniecM.Click();
  }
  // Otoczenie → "Ścieżka do programu" → the second data folder → "Akceptuj".
  void ZmienFolderDanych() const {
    frmTrelvin->Sciezka.Click();
    frmTrelvin->dirFolder.SetPath((folder.Home() / kDrugiFolder).string());
    frmTrelvin->cmdAkceptuj.Click();
  }

  // The answers to Otoczenie → "Wybór zestawu do przetwarzania": Tak, the
  // set's symbol.
  static void OdpowiedziWyboruZestawu(testkit::ScriptedDialogs& d, const std::string& symbol) {
    d.Answer(answer::kYes).Type(symbol);
  }

  // The 13th salary's page of Etat's payroll list window shown for
  // LEWANDOWSKI, with his line of the year's file.
  static void OtworzTrzynastke() {
    frmlista->lstlista.ClickItem(0);
    frmlista->TabStrip1.ClickTab(3);
  }
  // Etat's printout preview, from the payroll list window, its input box
  // answered with nothing typed.
  void OtworzPodgladWydruku() {
    dialogi.Type("");
    frmlista->cmdPodglad.Click();
  }
  // The set grid, from the transfer window with the set built and its message
  // answered.
  void OtworzZestawRCP() {
    dialogi.Answer(answer::kOk);
    frmTrelvin->mnuDoZUS.Click();
    frmDoZUS->CmdPolacz.Click();
    frmDoZUS->CmdPodgladRCP.Click();
  }
  // The trips window, its file of the year made on the question.
  void OtworzDelegacje() {
    dialogi.Answer(answer::kYes);
    frmTrelvin->mnuDelegacje.Click();
  }
  // The letter editor's save dialog answered with Pismo.rtf in ABC's
  // documents folder.
  std::function<void(testkit::ScriptedDialogs&)> WybierzPismo() const {
    return [this](testkit::ScriptedDialogs& d) {
      d.ChooseFile((folder.Path() / "ABC" / "Dokumenty" / "Pismo.rtf").string());
    };
  }

  // Every file and folder of both data folders, by its path relative to the
  // test's home folder.
  std::map<std::string, std::string> Pliki() const { return testkit::FolderTree(folder.Home()); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;

 private:
  // Both data folders as the table starts from them.
  static void ZbudujFolderDanych(const testkit::DataFolder& budowa) {
    SciezkaDanych = budowa.Text();
    SkrotPlatnika = "ABC";
    for (const char* podfolder : {"bazy", "person", "Urlopy", "godziny", "karta", "PIT11", "Pit4",
                                  "Dokumenty", "Platnik", "zus", "Trzynastki", "Jubileu"})
      budowa.WriteFile("ABC\\" + std::string(podfolder) + "\\.keep", "");
    // Set A holds Etat alone, set AB both lists.
    RekordListy umowy = Lista("Umowy zlecenia", "Umowy", "a", "AB", 2);
    umowy.Zestaw = "B";
    ZapiszRejestrList({Lista("Nauczyciele na etatach", "Etat", "a", "AB", 1), umowy});
    ZapiszListe("Etat", kEtatu, 40);
    ZapiszListe("Umowy", kUmow, 10);
    UrlopWLutym();
    testkit::ZapiszStawki(budowa.Text(), {trelvin_test::RekordRoku("2009"), StawkiRoku2010()});
    trelvin_test::ZapiszPlatnikow(budowa.Text(), {"ABC", "XYZ"});
    budowa.WriteFile("ABC\\Delegacje\\DietyZaDobe.txt", "\"Niemcy\",\"EUR\",49,150\r\n");
    ZapiszDaneK(budowa.Text() + "\\ABC\\Platnik\\daneK.dat",
                {.SkrotPlatnika = "ABC", .Kierownik = "Jan Dyrektor"});
    std::filesystem::copy(budowa.Path() / "ABC", budowa.Path() / "XYZ",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(budowa.Path(), budowa.Home() / kDrugiFolder,
                          std::filesystem::copy_options::recursive);
  }
  // The settings of a data folder naming itself, payer ABC and 31-03-2009.
  static void ZapiszUstawienia(const std::filesystem::path& folderDanych) {
    std::ofstream(folderDanych / "instalka.dat", std::ios::binary)
        << trelvin_test::Ustawienia("", folderDanych.string(), "31-03-2009");
  }
  // 2010's rates: tax 30 %, health 8 % with 7 % deductible, other pension,
  // sickness and disability-pension rates, Labour Fund 3 % and a higher
  // minimum pay.
  static RekordStawek StawkiRoku2010() {
    RekordStawek r = trelvin_test::RekordRoku("2010");
    r.Stawka1 = "30";
    r.Kasach = 8;
    r.StZDI = 7;
    r.Ubemer = 20;
    r.UbChor = 2.5;
    r.Ubrent = 12;
    r.FuPr = 3;
    r.MinBrutto = 1317;
    return r;
  }
  // The list's person, personnel and pay files with its employees, all
  // full-time in group "a" on the pay scale's cell K2, employed since
  // kDataZatrudnienia and paid to their bank accounts at their base pay on
  // this list, their cards of January to March at that pay and the month's
  // bonus, their additional lines of March at the list's hourly rate, their
  // 13th salaries of 2008 and 2009, and the list's holiday sheet and
  // working-time file of 2009.
  template <std::size_t N>
  static void ZapiszListe(const std::string& lista, const NaLiscie (&sklad)[N], double stawka) {
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    std::vector<RekordKarty> karty[3];
    std::vector<RekordListyDodatkowej> linie;
    platform::RecordWriter kadry(SciezkaPlikuKadr(lista));
    for (const NaLiscie& naLiscie : sklad) {
      const Pracownik& p = *naLiscie.pracownik;
      const double zasadnicza = naLiscie.zasadnicza;
      RekordOsoby osoba = testkit::Osoba(p.nazwisko, p.imie, p.pesel, naLiscie.numer);
      osoba.Etat = "  1  1";
      osoba.Grupa = "a";
      osoba.DataZatrudnienia = kDataZatrudnienia;
      osoby.push_back(osoba);
      RekordPlacy placa = testkit::Placa(p.nazwisko, p.imie, p.pesel, naLiscie.numer);
      placa.Zasadnicza = zasadnicza;
      placa.Grupa = "a";
      placa.DataZatrudnienia = kDataZatrudnienia;
      placa.WskTabeli = "K2";
      placa.ROR = zasadnicza;
      placa.NumerKontaROR = p.konto;
      place.push_back(placa);
      ZapiszRekordKadr(kadry, Kadry(osoba));
      for (int miesiac = 1; miesiac <= 3; ++miesiac)
        karty[miesiac - 1].push_back(KartaMiesiaca(p, zasadnicza, miesiac));
      linie.push_back(LiniaDodatkowa(p, stawka));
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(lista), kTymczasowyOsob, osoby);
    ZapiszPlikPlac(SciezkaPlikuPlac(lista), kTymczasowyPlac, place);
    for (int miesiac = 1; miesiac <= 3; ++miesiac)
      testkit::ZapiszKarty(SciezkaPlikuKart(lista, "090" + std::to_string(miesiac)),
                           karty[miesiac - 1]);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, lista, "0903"), linie);
    ZapiszLinieDodatkowe(lista, sklad, stawka);
    UtworzPlikUrlopow(SciezkaPlikuUrlopow(lista, "2009"), SciezkaPlikuPlac(lista));
    for (const NaLiscie& naLiscie : sklad) {
      const Pracownik& p = *naLiscie.pracownik;
      ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(lista, "2009"),
                                      SciezkaTymczasowaCzasuPracy(lista, "2009"),
                                      SciezkaPlikuOsob(lista), p.nazwisko, p.imie, p.pesel);
    }
    GodzinyWLutymIKwietniu(lista, static_cast<int>(stawka / 20));
  }

  // Each employee's hours worked on the 2nd of February and of April in the
  // list's working-time file, half his additional hours and more on Etat
  // than on Umowy, so that the months around March and the lists show other
  // hours.
  static void GodzinyWLutymIKwietniu(const std::string& lista, int godzinyListy) {
    const std::string sciezka = SciezkaPlikuCzasuPracy(lista, "2009");
    std::vector<RekordCzasuPracy> bloki = CzytajCzasPracy(sciezka);
    for (RekordCzasuPracy& blok : bloki) {
      const int godziny = static_cast<int>(
          PracownikOPeselu(blok.Naglowek.Pesel.Text()).godzinyDodatkowe / 2 + godzinyListy);
      blok.Miesiace[1].Dni[1].Gp = godziny;
      blok.Miesiace[3].Dni[1].Gp = godziny + 1;
    }
    platform::RecordWriter plik(sciezka);
    for (const RekordCzasuPracy& blok : bloki)
      ZapiszRekordCzasuPracy(plik, blok);
  }

  // The list's lines of March of the allowances (the hours' line and a second
  // allowance of its own), the jubilee awards and the holiday benefits, and
  // its 13th salaries of 2008 and 2009: each employee's at his own amounts,
  // this list's hourly rate and the year's.
  template <std::size_t N>
  static void ZapiszLinieDodatkowe(const std::string& lista, const NaLiscie (&sklad)[N],
                                   double stawka) {
    std::vector<RekordListyDodatkowej> dodatki, jubileusze, swiadczenia, trzynastki[2];
    for (const NaLiscie& naLiscie : sklad) {
      const Pracownik& p = *naLiscie.pracownik;
      RekordListyDodatkowej dodatek = LiniaDodatkowa(p, stawka);
      dodatek.Kwota2 = p.dodatek2 * stawka / 10;
      dodatki.push_back(dodatek);
      jubileusze.push_back(LiniaPodatkowa(p, naLiscie.zasadnicza * 2, p.stawkaJubileuszu));
      swiadczenia.push_back(LiniaPodatkowa(p, 100 * p.godzinyDodatkowe + stawka, .18));
      for (int rok = 0; rok < 2; ++rok)
        trzynastki[rok].push_back(
            LiniaTrzynastki(p, naLiscie.zasadnicza - 500 - 200 * rok, 8 - rok / 2.));
    }
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, lista, "0903"), dodatki);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kJubileusze, lista, "0903"), jubileusze);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kUrlopy, lista, "0903"), swiadczenia);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, lista, "0901"), trzynastki[0]);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, lista, "0801"), trzynastki[1]);
  }

  // LEWANDOWSKI's holiday of two days in February on Etat at a daily rate of
  // 250 zł, which makes February's pay other than March's.
  static void UrlopWLutym() {
    const std::string sciezka = SciezkaPlikuUrlopow("Etat", "2009");
    std::vector<RekordUrlopow> bloki = CzytajUrlopy(sciezka);
    MiesiacUrlopow& luty = bloki.at(0).Miesiace[1];
    luty.UrlopowaStawka = "250,00";
    luty.Dni[9].Wpis = "U8";
    luty.Dni[10].Wpis = "U8";
    platform::RecordWriter plik(sciezka);
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
  }

  // An employee's card of a month of 2009 at his base pay on the list and the
  // month's bonus, paid to his account: the health base after his 13,71 % of
  // social contributions, 9 % of it for health (7,75 % deducted from the tax)
  // and the advance of 18 % of the base less the costs, the monthly relief and
  // the deducted health part.
  static RekordKarty KartaMiesiaca(const Pracownik& p, double zasadnicza, int miesiac) {
    const auto grosze = [](double kwota) { return std::round(kwota * 100) / 100; };
    RekordKarty karta =
        testkit::Karta(p.nazwisko, p.imie, p.pesel, "31-0" + std::to_string(miesiac) + "-2009");
    karta.Zasadnicza = zasadnicza;
    karta.Premia = kPremiaMiesiaca[miesiac - 1];
    karta.Brutto = zasadnicza + karta.Premia;
    karta.PodstawaZdrowotna = grosze(karta.Brutto * (1 - .1371));
    karta.KasaChorych = grosze(karta.PodstawaZdrowotna * .0775);
    karta.SkladkaZDRI = grosze(karta.PodstawaZdrowotna * .0125);
    karta.PodatekNetto =
        std::round((karta.PodstawaZdrowotna - 111.25) * .18 - 46.33 - karta.KasaChorych);
    karta.ROR = karta.Brutto;
    karta.NumerKontaROR = p.konto;
    return karta;
  }

  // An employee's personnel record: a teacher employed since kDataZatrudnienia.
  static RekordKadr Kadry(const RekordOsoby& osoba) {
    RekordKadr k;
    k.Poczatek = "<Poczatek>";
    k.Nazwisko = osoba.Nazwisko;
    k.Imie = osoba.Imie;
    k.Pesel = osoba.Pesel;
    k.Obywatelstwo = "POLSKIE";
    k.Stanowisko = "nauczyciel";
    k.PracaAktualnaOd = kDataZatrudnienia;
    k.PracaAktualnaDo = "0";
    k.Koniec = "<koniec>";
    return k;
  }

  // An employee's line of an additional list: his names and PESEL, the gross
  // and the tax rate, of a full-time employee.
  static RekordListyDodatkowej LiniaOsoby(const Pracownik& p, double brutto, double stawkaPodatku) {
    RekordListyDodatkowej linia;
    linia.Nazwisko = p.nazwisko;
    linia.Imie = p.imie;
    linia.Pesel = p.pesel;
    linia.Brutto = brutto;
    linia.RazemKwota = brutto;
    linia.StawkaPodatku = stawkaPodatku;
    linia.EtatG = "  1  1";
    return linia;
  }

  // An employee's line of an additional list of March 2009: his hours at a
  // rate of 40 zł on Etat, 10 zł on Umowy, taxed at 18 %.
  static RekordListyDodatkowej LiniaDodatkowa(const Pracownik& p, double stawka) {
    const double kwota = p.godzinyDodatkowe * stawka;
    RekordListyDodatkowej linia = LiniaOsoby(p, kwota, .18);
    linia.Godziny1 = p.godzinyDodatkowe;
    linia.Stawka1 = stawka;
    linia.Kwota1 = kwota;
    linia.Pole32 = "31-03-2009";
    return linia;
  }

  // An employee's line of a list taxed alone (a jubilee award, a holiday
  // benefit) of March 2009: the base, the tax at the rate given, paid to his
  // account.
  static RekordListyDodatkowej LiniaPodatkowa(const Pracownik& p, double podstawa,
                                              double stawkaPodatku) {
    RekordListyDodatkowej linia = LiniaOsoby(p, podstawa, stawkaPodatku);
    const double podatek = std::round(podstawa * stawkaPodatku);
    linia.Podstawa = podstawa;
    linia.Podatek = podatek;
    linia.NaKontoROR = "1";
    linia.NumerKontaROR = p.konto;
    linia.KwotaROR = podstawa - podatek;
    linia.Pole32 = "31-03-2009";
    return linia;
  }

  // An employee's 13th salary of a year: the base and the index typed, the
  // amount they give, taxed at 18 %.
  static RekordListyDodatkowej LiniaTrzynastki(const Pracownik& p, double podstawa,
                                               double wskaznik) {
    RekordListyDodatkowej linia = LiniaOsoby(p, std::round(podstawa * wskaznik) / 100, .18);
    linia.Kwota1 = podstawa;
    linia.Kwota2 = wskaznik;
    return linia;
  }

  static inline std::filesystem::path wzor_;
  testkit::FixedClock zegar_{std::chrono::year(2009) / std::chrono::April / 2, 10, 0};
};

// LEWANDOWSKI's card opened from Etat's payroll list window by "Pokaż Wybrane".
inline void OtworzKarte() {
  frmlista->lstlista.ClickItem(0);
  frmlista->cmdWybrane.Click();
}
// A window opened by an item of LEWANDOWSKI's card's menu.
inline std::function<void()> ZKarty(platform::Menu FrmOsoba1::*pozycja) {
  return [pozycja] {
    OtworzKarte();
    ((*frmOsoba1).*pozycja).Click();
  };
}
// LEWANDOWSKI's annual card, from his employee card.
inline void OtworzKartoteke() {
  OtworzKarte();
  frmOsoba1->Roczna.Click();
}
// LEWANDOWSKI chosen in Etat's payroll list window and the additional list's
// page of that tab shown.
inline std::function<void()> NaZakladce(int zakladka) {
  return [zakladka] {
    frmlista->lstlista.ClickItem(0);
    frmlista->TabStrip1.ClickTab(zakladka);
  };
}
// LEWANDOWSKI of Etat chosen in the personnel printouts window and his
// documents window opened from it.
inline void OtworzDokumenty() {
  frmTrelvin->Kadry.Click();
  frmDrukiKadr->lstListaW.ClickItem(0);
  frmDrukiKadr->CmdWord.Click();
}
// NOWAK of Etat chosen in the personnel printouts window, which makes him the
// employee chosen for the windows opened next, as his click in the payroll
// list window does.
inline void WybierzNowakaWDrukachKadrowych() {
  frmTrelvin->Kadry.Click();
  frmDrukiKadr->lstListaW.ClickItem(1);
}
// The document of that position in the documents window's list chosen.
inline void WybierzDokument(const std::string& dokument) {
  for (int i = 0; i < frmDokumentWord->cmbWyborDokumentu.ListCount(); ++i) {
    if (frmDokumentWord->cmbWyborDokumentu.List(i) == dokument)
      frmDokumentWord->cmbWyborDokumentu.ClickItem(i);
  }
}
// LEWANDOWSKI's PIT-11, from his annual card.
inline void OtworzPit11() {
  OtworzKartoteke();
  frmKartotekaRoczna->CmdPit11.Click();
}
// PIT-4 opened from the main window and its year computed.
inline void OtworzWyliczonyPit4() {
  frmTrelvin->mnuPit4.Click();
  frmPit4->CmdWyliczPIT4.Click();
}
// The additional lists' printouts window, from the allowances' page for
// LEWANDOWSKI, with the first two kinds ticked, which the lists' lines pay at
// other amounts by person and list: with no kind ticked a printout shows no
// amount, whichever list's lines it read.
inline void OtworzDrukowanieDodatkow() {
  frmlista->lstlista.ClickItem(0);
  frmlista->TabStrip1.ClickTab(2);
  ZakladkiListy().dodatki.CmdDrukujD.Click();
  frmDrukujDodatki->chkDodatki(0).Click();
  frmDrukujDodatki->chkDodatki(1).Click();
}
// Etat's hours preview for LEWANDOWSKI, from the payroll list window.
inline void OtworzPodgladGodzin() {
  frmlista->lstlista.ClickItem(0);
  frmlista->cmdPodgladGodzin.Click();
}
// The bank transfers' window with its transfer file made.
inline void OtworzZbiorRor() {
  frmTrelvin->mnuBanki.Click();
  frmDoBanku->txtNrUnikatowy.SetText("1020");
  frmDoBanku->CmdUtworzRor.Click();
}
// The letter "Dodatek trudnościowy" opened in the letter editor from his
// documents.
inline void OtworzList() {
  OtworzDokumenty();
  WybierzDokument("Dodatek trudnościowy");
}

// The typing of the rows: ten hours at 100 on the hours page, an allowance of
// 500 as the first kind on the allowances page, the 13th salary from 6500 at
// 8,5, six hours on the 2nd of March in the monthly working time, a limit of 20 days for March
// in the yearly one, a holiday in the holiday sheet, two days of sick leave,
// set A in the transfer window, 6000 on the first bank transfer, the manager in the documents
// window, a line of a letter, a trip to Poznań.
inline void WpiszGodziny(testkit::ScriptedDialogs&) {
  ZakladkiListy().godziny.txtSta2.SetText("100");
  ZakladkiListy().godziny.txtIl2.Type("10");
}
inline void WpiszDodatek(testkit::ScriptedDialogs&) {
  ZakladkiListy().dodatki.txtDodatek1.SetText("500");
  ZakladkiListy().dodatki.optD1.SetValue(true);
}
inline void WpiszTrzynastke(testkit::ScriptedDialogs&) {
  ZakladkiListy().trzynastki.txtOdKwoty.SetText("6500");
  ZakladkiListy().trzynastki.txtWskaznik.SetText("8,5");
}
inline void WpiszSzescGodzin(testkit::ScriptedDialogs& d) {
  d.Type("6");
  frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
}
inline void WpiszLimitDni(testkit::ScriptedDialogs& d) {
  d.Type("20");
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, FrmRocznyCzasPracy::kLimitDni);
}
inline void WpiszU8(testkit::ScriptedDialogs& d) {
  d.Type("U8");
  frmUrlopy->MSFlexGrid1.ClickCell(3, 2);
}
inline void WpiszDwaDniChorobowego(testkit::ScriptedDialogs&) {
  frmChorobowe->txtSredniaCH1.SetText("200");
  frmChorobowe->txtLiczbadni1.SetText("2");
  frmChorobowe->txtokresOd1.SetText("02032009");
  frmChorobowe->txtokresDo1.SetText("03032009");
}
inline void WpiszZestawZUS(testkit::ScriptedDialogs&) {
  frmDoZUS->txtZestawZUS.SetText("A");
}
inline void WpiszKwotePrzelewu(testkit::ScriptedDialogs& d) {
  d.Type("6000");
  frmDoBanku->MSFlexGrid1.ClickCell(1, 4);
}
inline void WpiszKierownika(testkit::ScriptedDialogs&) {
  frmDokumentWord->txtKierownik.SetText("Anna Kierownik");
}
inline void WpiszPismo(testkit::ScriptedDialogs&) {
  frmRTFEdycja->rtfDokument.Type("Pismo");
}
inline void WpiszDelegacje(testkit::ScriptedDialogs&) {
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  frmDelegacje->MSFlexGrid3.AddItem(
      "1\tKalisz\t15-03-2009\t8,00\tPoznań\t15-03-2009\t20,00\t12,00\tPolska\tPLN\t23\t"
      "0,5\t23\t1\t11,5");
  frmDelegacje->txtDiety.SetText("11,50");
  frmDelegacje->cmbSrodekTransportu.SetText("Pociąg");
}

// The message of a save that says it saved, answered OK.
inline void PotwierdzZapis(testkit::ScriptedDialogs& d) {
  d.Answer(answer::kOk);
}

// Every cell of a grid, row by row.
inline std::vector<std::string> Komorki(const platform::MSFlexGrid& siatka) {
  std::vector<std::string> komorki;
  for (int r = 0; r < siatka.Rows(); ++r) {
    for (int c = 0; c < siatka.Cols(); ++c)
      komorki.push_back(siatka.TextMatrix(r, c));
  }
  return komorki;
}

}  // namespace okna_wszystkie_test
