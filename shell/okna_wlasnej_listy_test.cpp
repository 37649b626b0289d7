// The windows opened from Biuro keep Biuro and its list date while the user,
// in the started program, chooses Umowy in the list chooser, clicks
// WISNIEWSKI of Umowy in the personnel printouts, fetches his earnings
// certificate, or types another list date into the main window: each save,
// deletion, card run and computation then writes what it writes with nothing
// changed, byte for byte, into Biuro's files of 2009 alone. Only the chooser
// changes the current list: the main window and the payroll list window keep
// naming the list the user chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "documents/frm_druki_kadr.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_wybierz_osobe.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_pit11.h"
#include "records/rekord_pit4.h"
#include "records/rekord_urlopow.h"
#include "shell/frm_trelvin.h"
#include "testkit/clock.h"
#include "testkit/program_fixture.h"
#include "testkit/wybor_listy.h"
#include "working_time/frm_czas_pracy.h"

namespace dwie_listy_test {
namespace {

using trelvin_test::Pokazane;

// The lists in the registry's order, as the chooser shows them.
constexpr int kBiuro = 0;
constexpr int kUmowy = 1;

class OknaWlasnejListyTest : public DwieListyTest {
 protected:
  // The payer's files of the two lists with their cards of January to March
  // 2009, the data folder's settings (list date 31-03-2009), rates and payer
  // register; then the program started and Biuro chosen in the chooser.
  void SetUp() override {
    DwieListyTest::SetUp();
    for (const char* podfolder : {"PIT11", "Pit4"})
      folder.WriteFile("ABC\\" + std::string(podfolder) + "\\.keep", "");
    ZapiszRejestrList({Lista("Pracownicy biura", "Biuro", "a", "AB", 1),
                       Lista("Umowy zlecenia", "Umowy", "a", "AB", 2)});
    for (const char* okres : {"0901", "0902", "0903"}) {
      ZapiszKarty("Biuro", okres,
                  {{"KOWALSKI", "JAN", kKowalski, 3000}, {"NOWAK", "ANNA", kNowak, 5000}});
      ZapiszKarty("Umowy", okres,
                  {{"KOWALSKI", "JAN", kKowalski, 700}, {"WISNIEWSKI", "PIOTR", kWisniewski, 900}});
    }
    ZapiszKadryWisniewskiego();
    folder.WriteFile("instalka.dat", trelvin_test::Ustawienia("", folder.Text(), "31-03-2009"));
    testkit::ZapiszStawki(folder.Text(),
                          {trelvin_test::RekordRoku("2009"), trelvin_test::RekordRoku("2010")});
    trelvin_test::ZapiszPlatnikow(folder.Text(), {"XYZ", "ABC"});
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    testkit::WybierzListeWOknie(kBiuro);
  }

  // The chooser's line of the list, which the main window and the payroll
  // list window name.
  static std::string LiniaWyboru(int lista) {
    return LiniaListy(CzytajRejestrList()[static_cast<std::size_t>(lista)]);
  }

  // WISNIEWSKI's line, the last of Umowy, clicked in the personnel printouts
  // opened from Wydruki.
  static void KliknijWisniewskiegoWDrukach() {
    frmTrelvin->Kadry.Click();
    const int ostatnia = frmDrukiKadr->lstListaW.ListCount() - 1;
    const std::string linia = frmDrukiKadr->lstListaW.List(ostatnia);
    ASSERT_EQ(linia.substr(4, 10), "WISNIEWSKI");
    ASSERT_EQ(platform::RTrim(platform::Right(linia, 8)), "Umowy");
    frmDrukiKadr->lstListaW.ClickItem(ostatnia);
  }
  // WISNIEWSKI's earnings of January to March fetched in the certificate
  // opened from Wydruki for his line of Umowy.
  static void PobierzZaswiadczenieWisniewskiego() {
    frmTrelvin->zarobki.Click();
    frmWybierzOsobe->lstListaOsob.ClickItem(frmWybierzOsobe->lstListaOsob.ListCount() - 1);
    frmWybierzOsobe->CmdWybierz.Click();
    frmZaswiadczenia->txtODData.SetText("0109");
    frmZaswiadczenia->txtDoData.SetText("0309");
    frmZaswiadczenia->cmdPobierzDane.Click();
    EXPECT_EQ(frmZaswiadczenia->txtRazemBrutto.Text(), "2700") << "his three months on Umowy";
  }
  // 30-04-2010 typed into the main window's list date and accepted by Enter.
  static void WpiszDateWOknieGlownym() {
    trelvin_test::WpiszDateListy("30-04-2010");
    frmTrelvin->txtDataListyS.PressKey(platform::vbKeyReturn);
  }

  // The changes of the current list or date made in the windows after a window
  // has loaded: the chooser's first, which also closes Biuro's payroll list
  // window.
  static std::vector<Zmiana> ZmianyWOknach() {
    return {
        {"Umowy wybrana w oknie wyboru listy", [] { testkit::WybierzListeWOknie(kUmowy); }},
        {"WISNIEWSKI z Umowy kliknięty w Wydrukach kadrowych", KliknijWisniewskiegoWDrukach},
        {"zaświadczenie WISNIEWSKIEGO z Umowy: Pobierz dane", PobierzZaswiadczenieWisniewskiego},
        {"data listy 30-04-2010 wpisana w oknie głównym", WpiszDateWOknieGlownym}};
  }
  static std::vector<Zmiana> ZmianyBezWyboruListy() {
    std::vector<Zmiana> zmiany = ZmianyWOknach();
    zmiany.erase(zmiany.begin());
    return zmiany;
  }

  // The employee card of the line of Biuro's payroll list window, opened by
  // "Pokaż Wybrane".
  static void OtworzKarteOsoby(int wiersz) {
    frmlista->lstlista.ClickItem(wiersz);
    frmlista->cmdWybrane.Click();
  }
  // KOWALSKI's annual card, opened from his employee card.
  static void OtworzKartoteke() {
    OtworzKarteOsoby(0);
    frmOsoba1->Roczna.Click();
  }
  // A window of KOWALSKI's employee card, opened by its menu item.
  static std::function<void()> ZKarty(platform::Menu FrmOsoba1::*pozycja) {
    return [pozycja] {
      OtworzKarteOsoby(0);
      ((*frmOsoba1).*pozycja).Click();
    };
  }
  // March 2009 of KOWALSKI loaded in the month editor opened from his annual
  // card.
  static void OtworzEdycjeMarca() {
    OtworzKartoteke();
    frmKartotekaRoczna->cmdEdycjaK.Click();
    frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
    frmEdycjaKartoteki->cmdPobierz.Click();
  }
  static StronaGodzin& Godziny() { return ZakladkiListy().godziny; }
  // NOWAK's line on the hours page of Biuro's payroll list window, the month's
  // hours list made on the question.
  void OtworzGodzinyNowak() {
    dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(1);
    frmlista->lstlista.ClickItem(1);
  }

 private:
  // WISNIEWSKI's personnel record on Umowy, employed since 01-09-2005, which
  // his certificate needs.
  static void ZapiszKadryWisniewskiego() {
    RekordKadr kadry;
    kadry.Poczatek = "<Poczatek>";
    kadry.Nazwisko = "WISNIEWSKI";
    kadry.Imie = "PIOTR";
    kadry.Pesel = kWisniewski;
    kadry.Obywatelstwo = "POLSKIE";
    kadry.PracaAktualnaOd = "01-09-2005";
    kadry.PracaAktualnaDo = "0";
    kadry.Koniec = "<koniec>";
    const std::string sciezka = SciezkaPlikuKadr("Umowy");
    ZapiszPlikRekordow(sciezka, SciezkaObok(sciezka, kTymczasowyKadr), ZapiszRekordKadr, {kadry});
  }
  // The cards of a list's month, one for each employee at his base pay.
  static void ZapiszKarty(const std::string& lista, const std::string& okres,
                          const std::vector<Zatrudniony>& ludzie) {
    std::vector<RekordKarty> karty;
    for (const Zatrudniony& z : ludzie) {
      RekordKarty karta = testkit::Karta(z.nazwisko, z.imie, z.klucz,
                                         "31-" + okres.substr(2) + "-20" + okres.substr(0, 2));
      karta.Zasadnicza = z.zasadnicza;
      karta.Brutto = z.zasadnicza;
      karty.push_back(karta);
    }
    testkit::ZapiszKarty(SciezkaPlikuKart(lista, okres), karty);
  }

  testkit::FixedClock zegar_{std::chrono::year(2009) / std::chrono::April / 2, 10, 0};
};

// Each step, in its window opened from Biuro for KOWALSKI (NOWAK on the hours
// page), writes Biuro's file of 2009 alone, the same bytes whatever was chosen
// or typed in the other windows since.
TEST_F(OknaWlasnejListyTest, EachStepWritesWhatItWritesWithNothingChanged) {
  const std::vector<Krok> kroki = {
      {"kartoteka roczna: Usuń luty",
       OtworzKartoteke,
       [] { frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1); },
       {answer::kYes},
       [] { frmKartotekaRoczna->cmdUsun1Kartoteke.Click(); },
       "Czy usunąć kartotekę KOWALSKI JAN za Luty 2009 ?",
       "karta/Biuro0902.dta",
       [] { EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", "0902")).at(0).Brutto, 0); }},
      {"edycja kartoteki: Zapisz marzec",
       OtworzEdycjeMarca,
       [] { frmEdycjaKartoteki->txtZasadnicza.SetText("3333"); },
       {},
       [] { frmEdycjaKartoteki->cmdZapisz.Click(); },
       "",
       "karta/Biuro0903.dta",
       [] { EXPECT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", "0903")).at(0).Zasadnicza, 3333); }},
      {"urlopy: Zapisz Zmiany",
       ZKarty(&FrmOsoba1::urlopy),
       [this] {
         dialogi.Type("U8");
         frmUrlopy->MSFlexGrid1.ClickCell(3, 2);
       },
       {answer::kOk},
       [] { frmUrlopy->cmdZmiany.Click(); },
       "Zmiany zapisane  ",
       kUrlopyBiuro,
       [] {
         EXPECT_EQ(
             CzytajUrlopy(SciezkaPlikuUrlopow("Biuro", "2009"))[0].Miesiace[2].Dni[1].Wpis.Text(),
             "U8");
       }},
      {"czas pracy: Zapisz Zmiany",
       ZKarty(&FrmOsoba1::mnuMiesieczne),
       [this] {
         dialogi.Type("6");
         frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
       },
       {},
       [] { frmCzasPracy->cmdZapiszZmiany.Click(); },
       "",
       kCzasBiuro,
       [] {
         EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy("Biuro", "2009"))[0]
                       .Miesiace[2]
                       .Dni[1]
                       .Gp.Text(),
                   "6");
       }},
      {"chorobowe: Zapisz Zmiany",
       ZKarty(&FrmOsoba1::chorobowe),
       [] {
         frmChorobowe->txtSredniaCH1.SetText("80");
         frmChorobowe->txtLiczbadni1.SetText("3");
         frmChorobowe->txtokresOd1.SetText("02032009");
         frmChorobowe->txtokresDo1.SetText("04032009");
       },
       {},
       [] { frmChorobowe->cmdZapiszZmiany.Click(); },
       "",
       kPlaceBiuro,
       [] { EXPECT_EQ(LiczbaPola(CzytajPlace(SciezkaPlikuPlac("Biuro"))[0].Liczbadni1), 3); }},
      {"PIT-11: Pobierz, Zapisz",
       [] {
         OtworzKartoteke();
         frmKartotekaRoczna->CmdPit11.Click();
       },
       [] { frmPit11->cmdPobierz.Click(); },
       {answer::kOk},
       [] { frmPit11->cmdZapisz.Click(); },
       "Zapisane !",
       "PIT11/Biuro0912.dta",
       [] {
         // KOWALSKI's three months at 3000 on Biuro.
         EXPECT_EQ(CzytajPlikPit11(SciezkaPlikuPit11("Biuro", "0912")).at(0).RazemPlaca.Number(),
                   9000);
       }},
      {"PIT-4: Wylicz, Zapisz",
       [] { frmTrelvin->mnuPit4.Click(); },
       [] { frmPit4->CmdWyliczPIT4.Click(); },
       {},
       [] { frmPit4->cmdZapiszPit4.Click(); },
       "",
       "Pit4/ABC0903.dta",
       [] {
         // March's cards of both lists of the set: three taxpayers, KOWALSKI
         // on both lists counted once.
         EXPECT_EQ(CzytajPlikPit4(SciezkaPlikuPit4("0903")).Ilosc.razem, 3);
       },
       // Beside it, the files the gathering read, for a later printout of it.
       {"Pit4/ABC0903.dta.odc"}},
  };
  SprawdzKroki(kroki, ZmianyWOknach());
}

// The payroll list window's card run and hours page, after every change but
// the chooser's, which closes the window (below).
TEST_F(OknaWlasnejListyTest, ThePayrollListWindowsStepsWriteWhatTheyWriteWithNothingChanged) {
  const std::vector<Krok> kroki = {
      {"lista płac: Utwórz karTotekę",
       [] {},
       [] {},
       {answer::kYes, answer::kOk},
       [] { frmlista->cmdKartoteka.Click(); },
       "Wykonano kartotekę za 0903",
       "karta/Biuro0903.dta",
       [] {
         const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("Biuro", "0903"));
         ASSERT_EQ(karty.size(), 2u);
         EXPECT_EQ(karty[0].Zasadnicza, 3000);
         EXPECT_EQ(karty[1].Zasadnicza, 5000);
       },
       {"karta/Biuro0903.inn", "karta/Biuro0903.rok"}},
      {"lista płac, godziny: Wylicz dla NOWAK",
       [this] { OtworzGodzinyNowak(); },
       [] { Godziny().txtIl2.Type("10"); },
       {},
       [] { Godziny().CmdWyliczG.Click(); },
       "",
       "godziny/BiuroGod0903.dta",
       [] {
         const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(
             SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "Biuro", "0903"));
         ASSERT_EQ(linie.size(), 2u);
         EXPECT_EQ(linie[1].Pesel.Text(), kNowak);
         // Ten hours at her rate on Biuro: 5000 over the 168 hours of group "a".
         EXPECT_DOUBLE_EQ(linie[1].RazemKwota.Number(), 297.6);
       }},
  };
  SprawdzKroki(kroki, ZmianyBezWyboruListy());
}

// Choosing Umowy closes Biuro's payroll list window with its typed hours after
// the question about them (Nie): the window shown is Umowy's, and nothing of
// the payer is written.
TEST_F(OknaWlasnejListyTest, ChoosingAnotherListClosesThePayrollListWindowOfTheFirst) {
  OtworzGodzinyNowak();
  Godziny().txtIl2.Type("10");
  const std::string pytanie =
      "Okno „" + frmlista->Caption() + "” ma niezapisane zmiany. Zapisać je?";
  const auto przed = Pliki();
  dialogi.Answer(answer::kNo);

  testkit::WybierzListeWOknie(kUmowy);

  const std::vector<std::string> komunikaty = dialogi.Prompts();
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), pytanie), komunikaty.end());
  ASSERT_TRUE(Pokazane(frmlista));
  EXPECT_EQ(frmlista->Caption(), "Lista pracowników " + LiniaWyboru(kUmowy));
  EXPECT_EQ(frmlista->Wybrana().skrotListy, "Umowy");
  EXPECT_EQ(Godziny().txtIl2.Text(), "");
  EXPECT_TRUE(ZmienioneOd(przed).empty());
}

// A click in the personnel printouts and a certificate's fetch, both for
// WISNIEWSKI of Umowy, and a list date typed in the main window leave Biuro
// the current list with all its names, as the main window and the payroll
// list window say.
TEST_F(OknaWlasnejListyTest, OnlyTheChooserChangesTheCurrentList) {
  for (const Zmiana& zmiana : ZmianyBezWyboruListy()) {
    SCOPED_TRACE(zmiana.opis);
    TearDown();
    SetUp();
    const std::string biuro = LiniaWyboru(kBiuro);

    zmiana.zrob();

    EXPECT_EQ(SkrotListy, "Biuro");
    EXPECT_EQ(OpisListy, biuro);
    EXPECT_EQ(SciezkaPlac, SciezkaPlikuPlac("Biuro"));
    EXPECT_EQ(SciezkaOsob, SciezkaPlikuOsob("Biuro"));
    EXPECT_EQ(frmTrelvin->LbWizytowka.Caption(), biuro);
    ASSERT_TRUE(frmlista.IsLoaded());
    EXPECT_EQ(frmlista->Caption(), "Lista pracowników " + biuro);
    EXPECT_EQ(frmlista->Wybrana().skrotListy, "Biuro");
  }
}

}  // namespace
}  // namespace dwie_listy_test
