// The windows of the employee card's menu work on the card's own list: a
// school's teacher on two lists, the card opened on Etat, then Umowy chosen in
// the list chooser with the card left open; each window the card's menu opens
// (and the PIT-11 of its annual card) saves into Etat's files what it saves with
// nothing chosen since, Umowy's files staying byte for byte, and says Etat in
// its caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit11.h"
#include "pay_settings/frm_placa.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/frm_lista_p.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_pit11.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "shell/uruchomienie.h"
#include "summaries/frm_podglad_godzin.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

constexpr char kLewandowski[] = "68072312345";

// The lists in the registry's order, as the chooser shows them.
constexpr int kEtat = 0;
constexpr int kUmowy = 1;

class KartaWlasnejListyTest : public ::testing::Test {
 protected:
  // Payer ABC of a school with the teacher LEWANDOWSKI TOMASZ on list Etat at
  // 6 500 and on list Umowy at 1 500, each list with its cards of January to
  // March 2009, holiday sheet and working-time file of 2009; the list date
  // 31-03-2009. The program started and Etat chosen in the chooser. The
  // payer's folder is made anew, so that a test may start again from it.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ABC";
    std::filesystem::remove_all(folder.Path() / "ABC");
    for (const char* podfolder : {"bazy", "person", "Urlopy", "godziny", "karta", "PIT11"})
      folder.WriteFile("ABC\\" + std::string(podfolder) + "\\.keep", "");
    ZapiszRejestrList({Lista("Nauczyciele na etatach", "Etat", "a", "AB", 1),
                       Lista("Umowy zlecenia", "Umowy", "a", "AB", 2)});
    for (const auto& [lista, zasadnicza] : {std::pair{"Etat", 6500}, {"Umowy", 1500}})
      ZapiszListe(lista, zasadnicza);
    folder.WriteFile("instalka.dat", trelvin_test::Ustawienia("", folder.Text(), "31-03-2009"));
    testkit::ZapiszStawki(folder.Text(), {trelvin_test::RekordRoku("2009")});
    trelvin_test::ZapiszPlatnikow(folder.Text(), {"ABC"});
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    testkit::WybierzListeWOknie(kEtat);
  }
  void TearDown() override { testkit::ResetState(); }

  // From a fresh start, LEWANDOWSKI's card opened on Etat by "Pokaż Wybrane" in
  // the payroll list window; then Umowy chosen in the chooser when
  // `umowyWybrane`.
  void OtworzKarteEtatu(bool umowyWybrane) {
    TearDown();
    SetUp();
    frmlista->lstlista.ClickItem(0);
    frmlista->cmdWybrane.Click();
    if (umowyWybrane)
      testkit::WybierzListeWOknie(kUmowy);
  }

  // A window of the card's menu: how it is opened from LEWANDOWSKI's card, the
  // window, the typing, the answers to the step's dialogs, the saving step, its
  // last message (none: empty), the file of Etat it writes relative to the
  // payer's folder, and the check of what it wrote there.
  struct OknoKarty {
    const char* okno;
    std::function<void()> otworz;
    platform::FormInstanceBase* forma;
    std::function<void()> wpisz;
    std::vector<int> odpowiedzi;
    std::function<void()> zapisz;
    std::string komunikat;
    std::string plik;
    std::function<void()> sprawdz;
  };
  // What the saving left: its messages and each file of the payer it made,
  // changed or removed, with its bytes afterwards; and the caption of its
  // window as it opened.
  struct Wynik {
    std::vector<std::string> komunikaty;
    std::map<std::string, std::string> pliki;
    std::string tytul;
  };

  // LEWANDOWSKI's Etat card as `OtworzKarteEtatu` opens it, then the window
  // opened from the card and its save.
  Wynik Zapisz(const OknoKarty& o, bool umowyWybrane) {
    OtworzKarteEtatu(umowyWybrane);
    const auto przed = Pliki();
    o.otworz();
    const std::string tytul = o.forma->Touch().Caption();
    o.wpisz();
    for (int odpowiedz : o.odpowiedzi)
      dialogi.Answer(odpowiedz);
    const std::size_t pokazane = dialogi.Shown().size();

    o.zapisz();

    Wynik wynik{{}, {}, tytul};
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      wynik.komunikaty.push_back(dialogi.Shown()[i].prompt);
    const auto po = Pliki();
    for (const std::string& plik : testkit::ChangedEntries(przed, po))
      wynik.pliki[plik] = po.contains(plik) ? po.at(plik) : "";
    return wynik;
  }

  // A window opened by an item of LEWANDOWSKI's card's menu.
  static std::function<void()> ZMenu(platform::Menu FrmOsoba1::*pozycja) {
    return [pozycja] { ((*frmOsoba1).*pozycja).Click(); };
  }

  std::map<std::string, std::string> Pliki() const {
    return testkit::FolderTree(folder.Path() / "ABC");
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;

 private:
  // The list's person and pay files with LEWANDOWSKI alone, full-time in
  // group "a", and his cards of January to March at his base pay; the
  // list's holiday sheet and working-time file of 2009.
  static void ZapiszListe(const std::string& lista, double zasadnicza) {
    RekordOsoby osoba = testkit::Osoba("LEWANDOWSKI", "TOMASZ", kLewandowski, 1);
    osoba.Etat = "  1  1";
    osoba.Grupa = "a";
    osoba.DataZatrudnienia = "01-09-2005";
    ZapiszPlikOsob(SciezkaPlikuOsob(lista), kTymczasowyOsob, {osoba});
    RekordPlacy placa = testkit::Placa("LEWANDOWSKI", "TOMASZ", kLewandowski, 1);
    placa.Zasadnicza = zasadnicza;
    placa.Grupa = "a";
    ZapiszPlikPlac(SciezkaPlikuPlac(lista), kTymczasowyPlac, {placa});
    for (const char* okres : {"0901", "0902", "0903"}) {
      RekordKarty karta = testkit::Karta("LEWANDOWSKI", "TOMASZ", kLewandowski,
                                         "31-" + std::string(okres).substr(2) + "-2009");
      karta.Zasadnicza = zasadnicza;
      karta.Brutto = zasadnicza;
      testkit::ZapiszKarty(SciezkaPlikuKart(lista, okres), {karta});
    }
    UtworzPlikUrlopow(SciezkaPlikuUrlopow(lista, "2009"), SciezkaPlikuPlac(lista));
    ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(lista, "2009"),
                                    SciezkaTymczasowaCzasuPracy(lista, "2009"),
                                    SciezkaPlikuOsob(lista), "LEWANDOWSKI", "TOMASZ", kLewandowski);
  }

  testkit::FixedClock zegar_{std::chrono::year(2009) / std::chrono::April / 2, 10, 0};
};

// Each window of the card's menu, opened after Umowy was chosen, saves the same
// messages and bytes into the same file of Etat as with Etat still chosen, and
// nothing else: Umowy's files stay byte for byte. Its caption names Etat, which
// it does not while Etat is the current list.
TEST_F(KartaWlasnejListyTest, EachWindowOfTheCardsMenuSavesIntoTheCardsListAfterAnotherIsChosen) {
  const std::vector<OknoKarty> okna = {
      {"chorobowe: 2 dni, Zapisz Zmiany",
       ZMenu(&FrmOsoba1::chorobowe),
       &frmChorobowe,
       [] {
         frmChorobowe->txtSredniaCH1.SetText("200");
         frmChorobowe->txtLiczbadni1.SetText("2");
         frmChorobowe->txtokresOd1.SetText("02032009");
         frmChorobowe->txtokresDo1.SetText("03032009");
       },
       {},
       [] { frmChorobowe->cmdZapiszZmiany.Click(); },
       "",
       "bazy/Etat.dta",
       [] {
         const RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac("Etat")).at(0);
         EXPECT_EQ(LiczbaPola(placa.Liczbadni1), 2);
         EXPECT_EQ(placa.Zasadnicza, 6500);
       }},
      {"urlopy: U8, Zapisz Zmiany",
       ZMenu(&FrmOsoba1::urlopy),
       &frmUrlopy,
       [this] {
         dialogi.Type("U8");
         frmUrlopy->MSFlexGrid1.ClickCell(3, 2);
       },
       {answer::kOk},
       [] { frmUrlopy->cmdZmiany.Click(); },
       "Zmiany zapisane  ",
       "Urlopy/UrEtat2009.dta",
       [] {
         EXPECT_EQ(
             CzytajUrlopy(SciezkaPlikuUrlopow("Etat", "2009"))[0].Miesiace[2].Dni[1].Wpis.Text(),
             "U8");
       }},
      {"czas pracy miesięczny: 6 godzin, Zapisz Zmiany",
       ZMenu(&FrmOsoba1::mnuMiesieczne),
       &frmCzasPracy,
       [this] {
         dialogi.Type("6");
         frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
       },
       {},
       [] { frmCzasPracy->cmdZapiszZmiany.Click(); },
       "",
       "godziny/CPEtat2009.dta",
       [] {
         EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy("Etat", "2009"))[0]
                       .Miesiace[2]
                       .Dni[1]
                       .Gp.Text(),
                   "6");
       }},
      {"czas pracy roczny: limit 20 dni, Zapisz wprowadzone zmiany",
       ZMenu(&FrmOsoba1::mnuRoczne),
       &frmRocznyCzasPracy,
       [this] {
         dialogi.Type("20");
         frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, FrmRocznyCzasPracy::kLimitDni);
       },
       {answer::kOk, answer::kOk},
       [] { frmRocznyCzasPracy->cmdZmiany.Click(); },
       " Zapisano do zbioru czasu pracy ",
       "godziny/CPEtat2009.dta",
       [] {
         EXPECT_EQ(
             CzytajCzasPracy(SciezkaPlikuCzasuPracy("Etat", "2009"))[0].Miesiace[2].LimitDni.Text(),
             "20");
       }},
      {"kartoteka roczna: Usuń luty",
       ZMenu(&FrmOsoba1::Roczna),
       &frmKartotekaRoczna,
       [] { frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1); },
       {answer::kYes},
       [] { frmKartotekaRoczna->cmdUsun1Kartoteke.Click(); },
       "Czy usunąć kartotekę LEWANDOWSKI TOMASZ za Luty 2009 ?",
       "karta/Etat0902.dta",
       [] { EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Etat", "0902")).at(0).Brutto, 0); }},
      {"PIT-11 kartoteki rocznej: Pobierz z kartotek, Zapisz",
       [] {
         frmOsoba1->Roczna.Click();
         frmKartotekaRoczna->CmdPit11.Click();
       },
       &frmPit11,
       [] { frmPit11->cmdPobierz.Click(); },
       {answer::kOk},
       [] { frmPit11->cmdZapisz.Click(); },
       "Zapisane !",
       "PIT11/Etat0912.dta",
       [] {
         // His three months at 6 500 on Etat.
         EXPECT_EQ(CzytajPlikPit11(SciezkaPlikuPit11("Etat", "0912")).at(0).RazemPlaca.Number(),
                   19500);
       }},
      {"płaca: wyrównanie 100, Zapisz Zmiany",
       ZMenu(&FrmOsoba1::Placa),
       &frmPlaca,
       [] { frmPlaca->txtWyrownania.SetText("100"); },
       {answer::kOk},
       [] { frmPlaca->cmdZapiszZmiany.Click(); },
       "Zmiany wykonane !",
       "bazy/Etat.dta",
       [] {
         const RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac("Etat")).at(0);
         EXPECT_EQ(placa.Wyrownania, 100);
         EXPECT_EQ(placa.Zasadnicza, 6500);
       }},
  };
  for (const OknoKarty& o : okna) {
    SCOPED_TRACE(o.okno);
    const Wynik etatWybrany = Zapisz(o, false);
    EXPECT_EQ(etatWybrany.komunikaty.empty() ? "" : etatWybrany.komunikaty.back(), o.komunikat);
    ASSERT_EQ(etatWybrany.pliki.size(), 1u);
    EXPECT_EQ(etatWybrany.pliki.begin()->first, o.plik);
    EXPECT_EQ(etatWybrany.tytul.find("lista"), std::string::npos) << etatWybrany.tytul;
    o.sprawdz();

    const Wynik umowyWybrane = Zapisz(o, true);

    EXPECT_EQ(SkrotListy, "Umowy");
    EXPECT_EQ(umowyWybrane.komunikaty, etatWybrany.komunikaty);
    EXPECT_EQ(umowyWybrane.pliki, etatWybrany.pliki);
    EXPECT_NE(umowyWybrane.tytul.find("Etat"), std::string::npos) << umowyWybrane.tytul;
    EXPECT_EQ(umowyWybrane.tytul.find("Umowy"), std::string::npos) << umowyWybrane.tytul;
    o.sprawdz();
  }
}

// The card's pay view computes the card's own list, Etat, whichever list is
// chosen since, names Etat's line in its caption and writes nothing.
TEST_F(KartaWlasnejListyTest, TheCardsPayViewComputesTheCardsListWhicheverIsChosenSince) {
  for (const bool umowyWybrane : {false, true}) {
    SCOPED_TRACE(umowyWybrane ? "Umowy wybrane" : "Etat wybrany");
    OtworzKarteEtatu(umowyWybrane);
    const std::string etat = LiniaListy(CzytajRejestrList()[kEtat]);
    const auto przed = Pliki();

    frmOsoba1->lista.Click();

    EXPECT_EQ(frmListaP->lbPlacaKwota(17).Caption(), "6500") << "the total of his pay on Etat";
    EXPECT_EQ(frmListaP->Caption(), "Płaca dla LEWANDOWSKI TOMASZ -" + etat);
    EXPECT_TRUE(testkit::ChangedEntries(przed, Pliki()).empty());
  }
}

// The holiday sheet opened from LEWANDOWSKI's Etat card after Umowy was chosen
// gives the same Etat card back on its "Koniec"; the working time and the sick
// leave opened from it then save into Etat's files only, as they do with Etat
// still chosen, and Umowy's files stay byte for byte.
TEST_F(KartaWlasnejListyTest, TheCardReopenedByTheHolidaySheetStaysOnItsOwnList) {
  const auto zapisz = [this](bool umowyWybrane) {
    OtworzKarteEtatu(umowyWybrane);
    const auto przed = Pliki();
    frmOsoba1->urlopy.Click();
    frmUrlopy->cmdKoniec.Click();
    EXPECT_FALSE(frmUrlopy.IsLoaded());
    EXPECT_EQ(frmOsoba1->Pracownik().skrotListy, "Etat");
    EXPECT_EQ(frmOsoba1->Pracownik().sciezkaOsob, SciezkaPlikuOsob("Etat"));

    frmOsoba1->mnuMiesieczne.Click();
    dialogi.Type("8");
    frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
    frmCzasPracy->cmdZapiszZmiany.Click();
    frmOsoba1->chorobowe.Click();
    frmChorobowe->txtSredniaCH1.SetText("200");
    frmChorobowe->txtLiczbadni1.SetText("2");
    frmChorobowe->txtokresOd1.SetText("02032009");
    frmChorobowe->txtokresDo1.SetText("03032009");
    frmChorobowe->cmdZapiszZmiany.Click();

    std::map<std::string, std::string> zmienione;
    const auto po = Pliki();
    for (const std::string& plik : testkit::ChangedEntries(przed, po))
      zmienione[plik] = po.contains(plik) ? po.at(plik) : "";
    return zmienione;
  };
  const auto etatWybrany = zapisz(false);
  ASSERT_EQ(etatWybrany.size(), 2u);
  EXPECT_TRUE(etatWybrany.contains("godziny/CPEtat2009.dta"));
  EXPECT_TRUE(etatWybrany.contains("bazy/Etat.dta"));

  EXPECT_EQ(zapisz(true), etatWybrany);
  EXPECT_EQ(SkrotListy, "Umowy");
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy("Etat", "2009"))[0].Miesiace[2].Dni[1].Gp.Text(),
            "8");
  EXPECT_EQ(LiczbaPola(CzytajPlace(SciezkaPlikuPlac("Etat")).at(0).Liczbadni1), 2);
}

// Etat's payroll list window opened at 31-03-2009, then the main window's list
// date moved to 31-03-2010: the card it opens, and the holiday sheet from the
// card, work at the list window's date, as with the date unmoved; no file of
// 2010 is made.
TEST_F(KartaWlasnejListyTest, TheCardFromThePayrollListWindowWorksAtThatWindowsListDate) {
  for (const bool dataPrzesunieta : {false, true}) {
    SCOPED_TRACE(dataPrzesunieta ? "data przesunięta" : "data bez zmiany");
    TearDown();
    SetUp();
    if (dataPrzesunieta)
      testkit::ZmienDateListy("31-03-2010");
    const auto przed = Pliki();

    frmlista->lstlista.ClickItem(0);
    frmlista->cmdWybrane.Click();
    frmOsoba1->urlopy.Click();

    EXPECT_EQ(frmOsoba1->Pracownik().dataListy, "31-03-2009");
    EXPECT_EQ(frmUrlopy->Label23.Caption(), "Urlopy w roku 2009");
    EXPECT_TRUE(testkit::ChangedEntries(przed, Pliki()).empty());
  }
}

// Etat's payroll list window opened at 31-03-2009, then the main window's list
// date moved to 31-03-2010: "Przeglądaj godziny" shows and prints the hours
// list of March 2009, line for line as with the date unmoved.
TEST_F(KartaWlasnejListyTest, TheHoursPreviewFromThePayrollListWindowIsOfThatWindowsMonth) {
  const auto drukuj = [this](bool dataPrzesunieta) {
    TearDown();
    SetUp();
    RekordListyDodatkowej linia;
    linia.Nazwisko = "LEWANDOWSKI";
    linia.Imie = "TOMASZ";
    linia.Pesel = kLewandowski;
    linia.Godziny1 = 10.0;
    linia.Stawka1 = 40.0;
    linia.Kwota1 = 400.0;
    linia.Brutto = 400.0;
    linia.RazemKwota = 400.0;
    linia.Pole32 = "31-03-2009";
    linia.EtatG = "  1  1";
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "Etat", "0903"), {linia});
    if (dataPrzesunieta)
      testkit::ZmienDateListy("31-03-2010");
    frmlista->lstlista.ClickItem(0);
    frmlista->cmdPodgladGodzin.Click();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
    return std::pair{frmPodgladGodzin->Caption(), drukarka.Texts()};
  };
  const auto [tytul, wydruk] = drukuj(false);
  ASSERT_FALSE(wydruk.empty());
  EXPECT_TRUE(std::any_of(wydruk.begin(), wydruk.end(), [](const std::string& l) {
    return l.find("za miesiac 03 2009") != std::string::npos;
  }));

  const auto [tytulPoZmianie, wydrukPoZmianie] = drukuj(true);
  EXPECT_EQ(tytulPoZmianie, tytul);
  EXPECT_EQ(wydrukPoZmianie, wydruk);
}

}  // namespace
}  // namespace trelvin
