// Every window that saves, prints, computes or builds a file, opened for payer
// ABC, list Etat and the list date 31-03-2009, takes its typical step; then the
// step is taken again in a window opened the same way after each change a user
// makes meanwhile: Umowy chosen in the list chooser, the list date moved to
// 31-03-2010 with 2010's rates in force, XYZ chosen in the payer window, the
// data folder changed. Each time the window shows the same messages, prints the
// same lines and writes the same bytes into the same files, or it was closed
// by the change after its question about typed changes, writing nothing. A
// window joins the table by one row; a window of the program with neither a
// row nor a named exclusion fails the table.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_srednia.h"
#include "absences/frm_urlopy.h"
#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/okno_ze_zmianami.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iii.h"
#include "employees/frm_kadry_iv.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_sortuj_kadrowe.h"
#include "employees/frm_wybierz_osobe.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_placa.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/frm_potracenia.h"
#include "pay_settings/frm_taryfikator.h"
#include "pay_settings/frm_zasilki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_p.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/tab_strip.h"
#include "platform/window_host.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_listy_dodatkowej.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_obsluga.h"
#include "shell/frm_splash.h"
#include "shell/frm_start.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_e101.h"
#include "social_insurance/frm_e101_2.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/frm_zua.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/printer_capture.h"
#include "testkit/program_fixture.h"
#include "testkit/wybor_listy.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace okna_wszystkie_test {
namespace {

// A window that holds typing, of the table of ways of closing.
struct OknoZWpisami;
// A window with a save of its own, of the table of saves on a full disk.
struct ZapisOdmowiony;

class OknaWszystkichTest : public TabelaOkienTest {
 protected:
  // The rows of the tables, each identified by the window it opens.
  std::vector<Okno> OknaKarty();
  std::vector<Okno> OknaListy();
  std::vector<Okno> OknaGlownegoMenu();
  std::vector<Okno> OknaZestawuIDokumentow();
  std::vector<Okno> StronyListDodatkowych();
  std::vector<Okno> OknaOtwieraneZInnych();
  std::vector<Okno> OknaOtwieraneZInnychPoZmianie();

  // The row of a window opened by another window after the change: the
  // opener opened and typed into before it, then the window opened from it
  // and given the typing, answers and step of its own row.
  Okno OtwarteZ(const char* nazwa, platform::FormInstanceBase* otwierajacy,
                std::function<void()> otworzOtwierajacy,
                std::function<void(testkit::ScriptedDialogs&)> wpiszOtwierajacy,
                std::function<void(testkit::ScriptedDialogs&)> poTakOtwierajacego,
                std::function<void()> otworz, const Okno& wiersz) {
    return {nazwa,
            otwierajacy,
            std::move(otworzOtwierajacy),
            std::move(wpiszOtwierajacy),
            BezOdpowiedzi,
            [this, otworz = std::move(otworz), wiersz] {
              otworz();
              wiersz.wpisz(dialogi);
              wiersz.odpowiedzi(dialogi);
              wiersz.krok();
            },
            wiersz.widok,
            std::move(poTakOtwierajacego)};
  }
  std::vector<OknoZWpisami> OknaZWpisami();
  std::vector<ZapisOdmowiony> ZapisyOdmowione();
};

// The typing of the rows of this table: the date of birth on the card, a
// previous name on the E 101's first page and an institution on its second, a
// corrected advance in PIT-4R.
void WpiszDateUrodzenia(testkit::ScriptedDialogs&) {
  frmOsoba1->txtDataUrodzenia.SetText("01-01-1968");
}
void WpiszPoprzednieNazwisko(testkit::ScriptedDialogs&) {
  frmE101->txtPoprzednie.SetText("KOWALSKA");
}
void WpiszInstytucje(testkit::ScriptedDialogs&) {
  frmE101_2->txtNazwa6.SetText("ZUS Oddział Kalisz");
}
void WpiszZaliczkePIT4R(testkit::ScriptedDialogs& d) {
  d.Type("150");
  frmDaneDoPIT4R->MSFlexGrid1.ClickCell(3, 2);
}
// Its answer alone, for a cell clicked later.
void OdpowiedzZaliczkiPIT4R(testkit::ScriptedDialogs& d) {
  d.Type("150");
}
void WpiszZasadnicza3333() {
  frmEdycjaKartoteki->txtZasadnicza.SetText("3333");
}
void WpiszPrzychody5() {
  frmPit11->txtPrzychody77.SetText("5");
}

// Every amount the card's list pay shows, section by section, and the tax
// rate: the components, which no year's rates change, and the bases, tax,
// contributions, deductions and totals worked at the rates of the card's year.
std::vector<std::string> WidokPlacyNaLiscie() {
  std::vector<std::string> kwoty = {frmListaP->lbStawkaPodatku.Caption()};
  for (const platform::ControlArray<platform::Label>* sekcja :
       {&frmListaP->lbPlacaKwota, &frmListaP->lbPodstawyKwota, &frmListaP->lbPotraceniaKwota,
        &frmListaP->lbZasilkiKwota, &frmListaP->lbRazemKwota, &frmListaP->lbRozliczenieKwota})
    sekcja->ForEach([&](const platform::Label& kwota) { kwoty.push_back(kwota.Caption()); });
  return kwoty;
}

// The windows opened from LEWANDOWSKI's employee card.
std::vector<Okno> OknaWszystkichTest::OknaKarty() {
  return {
      KrokToZapis({"karta osoby: data urodzenia, Zapisz",
                   &frmOsoba1,
                   OtworzKarte,
                   WpiszDateUrodzenia,
                   [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
                   [] { frmOsoba1->cmdZapiszZmiany.Click(); },
                   {},
                   PotwierdzZapis}),
      KrokToZapis({"chorobowe: 2 dni, Zapisz Zmiany", &frmChorobowe, ZKarty(&FrmOsoba1::chorobowe),
                   WpiszDwaDniChorobowego, BezOdpowiedzi,
                   [] { frmChorobowe->cmdZapiszZmiany.Click(); }}),
      KrokToZapis({"urlopy: U8, Zapisz Zmiany",
                   &frmUrlopy,
                   ZKarty(&FrmOsoba1::urlopy),
                   WpiszU8,
                   [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
                   [] { frmUrlopy->cmdZmiany.Click(); },
                   {},
                   PotwierdzZapis}),
      KrokToZapis({"czas pracy miesięczny: 6 godzin, Zapisz Zmiany", &frmCzasPracy,
                   ZKarty(&FrmOsoba1::mnuMiesieczne), WpiszSzescGodzin, BezOdpowiedzi,
                   [] { frmCzasPracy->cmdZapiszZmiany.Click(); }}),
      KrokToZapis({"czas pracy roczny: limit 20 dni, Zapisz",
                   &frmRocznyCzasPracy,
                   ZKarty(&FrmOsoba1::mnuRoczne),
                   WpiszLimitDni,
                   [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk).Answer(answer::kOk); },
                   [] { frmRocznyCzasPracy->cmdZmiany.Click(); },
                   {},
                   PotwierdzZapis}),
      KrokToZapis({"płaca: wyrównanie 100, Zapisz Zmiany",
                   &frmPlaca,
                   ZKarty(&FrmOsoba1::Placa),
                   [](testkit::ScriptedDialogs&) { frmPlaca->txtWyrownania.SetText("100"); },
                   [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
                   [] { frmPlaca->cmdZapiszZmiany.Click(); },
                   {},
                   PotwierdzZapis}),
      // The annual card takes no typing.
      {"kartoteka roczna: Usuń luty", &frmKartotekaRoczna,
       [] {
         OtworzKartoteke();
         frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1);
       },
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmKartotekaRoczna->cmdUsun1Kartoteke.Click(); }},
      // The month fetched again in the step, its question about the typing
      // answered Nie, so that the fetch is made after the change.
      {"edycja kartoteki: marzec, Pobierz, zasadnicza 3333, Pobierz, zasadnicza 3333, Zapisz",
       &frmEdycjaKartoteki,
       [] {
         OtworzKartoteke();
         frmKartotekaRoczna->cmdEdycjaK.Click();
         frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
         frmEdycjaKartoteki->cmdPobierz.Click();
       },
       [](testkit::ScriptedDialogs&) { WpiszZasadnicza3333(); },
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kNo); },
       [] {
         frmEdycjaKartoteki->cmdPobierz.Click();
         WpiszZasadnicza3333();
         frmEdycjaKartoteki->cmdZapisz.Click();
       }},
      {"PIT-11 kartoteki rocznej: Pobierz, przychody 5, Pobierz, przychody 5, Zapisz",
       &frmPit11,
       [] {
         OtworzPit11();
         frmPit11->cmdPobierz.Click();
       },
       [](testkit::ScriptedDialogs&) { WpiszPrzychody5(); },
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kNo).Answer(answer::kOk); },
       [] {
         frmPit11->cmdPobierz.Click();
         WpiszPrzychody5();
         frmPit11->cmdZapisz.Click();
       },
       {},
       PotwierdzZapis},
      KrokToZapis({"potrącenia: 50, Zapisz", &frmPotracenia, ZKarty(&FrmOsoba1::potr),
                   [](testkit::ScriptedDialogs&) { frmPotracenia->txtPotracenie1.SetText("50"); },
                   BezOdpowiedzi, [] { frmPotracenia->cmdZapisz.Click(); }}),
      KrokToZapis({"zasiłki: rodzinny 98,60, Zapisz", &frmZasilki, ZKarty(&FrmOsoba1::Zasilki),
                   [](testkit::ScriptedDialogs&) { frmZasilki->txtRodzinny.SetText("98,60"); },
                   BezOdpowiedzi, [] { frmZasilki->CmdZapiszZasilki.Click(); }}),
      KrokToZapis(
          {"kadry II: zawód, Zapisz", &frmKadryII,
           [] {
             OtworzKarte();
             frmOsoba1->CmdKadry.Click();
           },
           [](testkit::ScriptedDialogs&) { frmKadryII->TxtZawodWykonywany.Type("nauczyciel"); },
           BezOdpowiedzi, [] { frmKadryII->CmdZapiszII.Click(); }}),
      KrokToZapis({"kadry III: BHP, Zapisz", &frmKadryIII,
                   [] {
                     OtworzKarte();
                     frmOsoba1->CmdKadry.Click();
                     frmKadryII->Command2.Click();
                   },
                   [](testkit::ScriptedDialogs&) { frmKadryIII->TxtBHP3.Type("stanowiskowe"); },
                   BezOdpowiedzi, [] { frmKadryIII->cmdZapiszZmiany3.Click(); }}),
      KrokToZapis({"kadry IV: stan cywilny, Zapisz", &frmKadryIV,
                   [] {
                     OtworzKarte();
                     frmOsoba1->CmdKadry.Click();
                     frmKadryII->Command2.Click();
                     frmKadryIII->Command3.Click();
                   },
                   [](testkit::ScriptedDialogs&) { frmKadryIV->txtStanCywilny.Type("żonaty"); },
                   BezOdpowiedzi, [] { frmKadryIV->Command2.Click(); }}),
      // The card's list pay takes no typing.
      {"płaca na liście: wyliczenie", &frmListaP, ZKarty(&FrmOsoba1::lista), NicNieWpisane,
       BezOdpowiedzi, [] { frmOsoba1->lista.Click(); }, WidokPlacyNaLiscie},
  };
}

TEST_F(OknaWszystkichTest, TheCardsWindowsDoTheSameAfterEveryChange) {
  SprawdzOkna(OknaKarty());
}

// The windows opened from the main window or from Etat's payroll list window.
std::vector<Okno> OknaWszystkichTest::OknaListy() {
  return {
      {"lista płac: godziny, Utwórz kartotekę", &frmlista, NaZakladce(1), WpiszGodziny,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Answer(answer::kOk); },
       [] { frmlista->cmdKartoteka.Click(); }},
      {"lista płac: godziny, Paski", &frmlista, NaZakladce(1), WpiszGodziny,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmlista->CmdPaski.Click(); }},
      {"lista płac: godziny, Drukuj zasiłki", &frmlista, NaZakladce(1), WpiszGodziny,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmlista->CmdDruZasilkow.Click(); }},
      {"lista płac: godziny, Drukuj listę", &frmlista, NaZakladce(1), WpiszGodziny,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmlista->cmdDrukListy.Click(); }},
      // The previews and the additional lists' printout take no typing.
      {"podgląd wydruku: Drukuj listę", &frmPodgladWydruku, [this] { OtworzPodgladWydruku(); },
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmPodgladWydruku->cmdDrukListy.Click(); }},
      {"podgląd godzin: Drukuj listę godzin", &frmPodgladGodzin, OtworzPodgladGodzin, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmPodgladGodzin->cmdDrukujListeG.Click(); }},
      {"drukowanie dodatków: Drukuj dodatki", &frmDrukujDodatki, OtworzDrukowanieDodatkow,
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmDrukujDodatki->cmdDrukujDodatki.Click(); }},
      KrokToZapis({"porządkowanie osób: wg nazwiska, Zapisz", &frmSortujKadrowe,
                   [] { frmlista->cmdSortujZbior.Click(); },
                   [](testkit::ScriptedDialogs&) { frmSortujKadrowe->CmdSortujwgNazwiska.Click(); },
                   [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
                   [] { frmSortujKadrowe->cmdZapiszPosortowane.Click(); }}),
      KrokToZapis({"PIT-4: Wylicz, wyjaśnienia, Zapisz", &frmPit4, OtworzWyliczonyPit4,
                   [](testkit::ScriptedDialogs&) { frmPit4->txtWyjasnienia.SetText("Korekta"); },
                   BezOdpowiedzi, [] { frmPit4->cmdZapiszPit4.Click(); }}),
  };
}

TEST_F(OknaWszystkichTest, TheListWindowsDoTheSameAfterEveryChange) {
  SprawdzOkna(OknaListy());
}

// The windows opened from the main window's menus.
std::vector<Okno> OknaWszystkichTest::OknaGlownegoMenu() {
  return {
      {"PIT-4R: Pobierz dane, poprawiona zaliczka, Pobierz dane, poprawiona zaliczka, Drukuj",
       &frmDaneDoPIT4R,
       [] {
         frmTrelvin->Pit4Roczny.Click();
         frmDaneDoPIT4R->cmdPobierzDane.Click();
       },
       WpiszZaliczkePIT4R,
       [](testkit::ScriptedDialogs& d) {
         OdpowiedzZaliczkiPIT4R(d);
         d.Answer(answer::kYes);
       },
       // The year fetched again after the change, and the advance corrected.
       [] {
         frmDaneDoPIT4R->cmdPobierzDane.Click();
         frmDaneDoPIT4R->MSFlexGrid1.ClickCell(3, 2);
         frmDaneDoPIT4R->cmdDrukujPIT4r.Click();
       }},
      KrokToZapis({"stawki: stawka 1 19, Zapisz", &frmPodatki, [] { frmTrelvin->stawki.Click(); },
                   [](testkit::ScriptedDialogs&) { frmPodatki->txtStawka1.SetText("19"); },
                   BezOdpowiedzi, [] { frmPodatki->cmdZapisz.Click(); }}),
      KrokToZapis({"dane płatnika: telefon, Zmiany",
                   &frmMojaFirma,
                   [] { frmTrelvin->Platnik.Click(); },
                   [](testkit::ScriptedDialogs&) { frmMojaFirma->txtTelM.SetText("62 123 45 67"); },
                   PotwierdzZapis,
                   [] { frmMojaFirma->cmdZmianyM.Click(); },
                   {},
                   PotwierdzZapis}),
      KrokToZapis({"administrator: nazwisko, Zapisz zmiany", &frmObsluga,
                   [] { frmTrelvin->obsluga.Click(); },
                   [](testkit::ScriptedDialogs&) { frmObsluga->txtNazwiskoA.SetText("Nowacka"); },
                   BezOdpowiedzi, [] { frmObsluga->cmdZapiszZmiany.Click(); }}),
      // The personnel printouts and the lists' summary take no typing.
      {"druki kadrowe: lista obecności", &frmDrukiKadr, [] { frmTrelvin->Kadry.Click(); },
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmDrukiKadr->cmdListaObecnosci.Click(); }},
      // Etat and Umowy are computed for March but not printed: the summary says
      // its totals leave them out.
      {"zbiorówka list: Drukuj", &FrmZborkaL, [] { frmTrelvin->ZbiorkaL.Click(); }, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Answer(answer::kOk); },
       [] { FrmZborkaL->cmdDrukuj.Click(); }},
  };
}

TEST_F(OknaWszystkichTest, TheMainWindowsWindowsDoTheSameAfterEveryChange) {
  SprawdzOkna(OknaGlownegoMenu());
}

// The E 101 certificate's first page, from LEWANDOWSKI's documents window.
void OtworzE101() {
  OtworzDokumenty();
  WybierzDokument("E 101 PL");
  frmDokumentWord->CmdEdycja.Click();
}
// The average window's months, its total and its daily average.
std::vector<std::string> WidokSredniej() {
  std::vector<std::string> komorki = Komorki(frmSrednia->MSFlexGrid7);
  komorki.push_back(frmSrednia->txtOgolem.Text());
  komorki.push_back(frmSrednia->txtSredniadzienna.Text());
  return komorki;
}

// The windows of the set, the transfers, trips, certificates, documents and
// the pay scale.
std::vector<Okno> OknaWszystkichTest::OknaZestawuIDokumentow() {
  return {
      {"taryfikator: K2 3000, Wprowadź do zbiorów zestawu", &frmTaryfikator,
       [] { frmTrelvin->Taryfikator.Click(); },
       [](testkit::ScriptedDialogs&) { frmTaryfikator->txtPlaca(5).SetText("3000"); },
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk).Answer(answer::kOk); },
       [] {
         frmTaryfikator->cmdZapisz.Click();
         frmTaryfikator->cmdWymienZasadnicza.Click();
       }},
      {"do banku: Utwórz zbiór ROR, kwota 6000, Zapisz, Drukuj", &frmDoBanku, OtworzZbiorRor,
       WpiszKwotePrzelewu, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] {
         frmDoBanku->cmdZapiszPosortowany.Click();
         frmDoBanku->cmdDrukujROR.Click();
       }},
      {"do ZUS: zestaw A, Połącz i sortuj", &frmDoZUS, [] { frmTrelvin->mnuDoZUS.Click(); },
       WpiszZestawZUS, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { frmDoZUS->CmdPolacz.Click(); }},
      {"zestaw RCP: Drukuj", &frmRCP, [this] { OtworzZestawRCP(); },
       [](testkit::ScriptedDialogs& d) {
         d.Type("NOWAK-KOWALSKA");
         frmRCP->MSFlexGrid1.ClickCell(1, 1);
       },
       BezOdpowiedzi, [] { frmRCP->CmdDrukujRCA.Click(); }},
      {"zgłoszenia ZUA: Wykonaj", &FrmZUA,
       [] {
         frmTrelvin->mnuDoZUS.Click();
         frmDoZUS->cmdZgloszeniaZUA.Click();
       },
       // The registrations window takes no typing.
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { FrmZUA->CmdZUA.Click(); }},
      // The registrations the transfer window opens after the change are those
      // of the list it was opened for.
      {"do ZUS → zgłoszenia ZUA pracowników listy: Wykonaj", &frmDoZUS,
       [] { frmTrelvin->mnuDoZUS.Click(); }, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] {
         frmDoZUS->cmdZgloszeniaZUA.Click();
         FrmZUA->CmdZUA.Click();
       }},
      KrokToZapis({"delegacje: nowa delegacja, Zapisz", &frmDelegacje,
                   [this] { OtworzDelegacje(); }, WpiszDelegacje, BezOdpowiedzi,
                   [] { frmDelegacje->cmdZapiszDelegacje.Click(); }}),
      {"zaświadczenia o zarobkach: 0109-0309, obciążenia 120, Pobierz, Drukuj", &frmZaswiadczenia,
       [] {
         frmTrelvin->zarobki.Click();
         frmWybierzOsobe->lstListaOsob.ClickItem(0);
         frmWybierzOsobe->CmdWybierz.Click();
       },
       [](testkit::ScriptedDialogs&) {
         frmZaswiadczenia->txtODData.SetText("0109");
         frmZaswiadczenia->txtDoData.SetText("0309");
         frmZaswiadczenia->txtObciazeniaSadowe.SetText("120,00");
       },
       [](testkit::ScriptedDialogs& d) { d.Type(""); },
       [] {
         frmZaswiadczenia->cmdPobierzDane.Click();
         frmZaswiadczenia->cmdUstalonyOkres.Click();
       }},
      {"średnia chorobowa: Wylicz", &frmSrednia,
       [] {
         ZKarty (&FrmOsoba1::chorobowe)();
         frmChorobowe->cmdWylicz.Click();
       },
       [](testkit::ScriptedDialogs&) { frmSrednia->txtSredniadzienna.SetText("55.50"); },
       BezOdpowiedzi, [] { frmSrednia->cmdWylicz.Click(); }, WidokSredniej},
      {"dokumenty: kierownik, umowa o pracę, Wykonaj dokument", &frmDokumentWord, OtworzDokumenty,
       WpiszKierownika, BezOdpowiedzi,
       [] {
         WybierzDokument("Umowa o prace");
         frmDokumentWord->CmdEdycja.Click();
       }},
      {"dokumenty: kierownik, świadectwo pracy, Wykonaj dokument", &frmDokumentWord,
       OtworzDokumenty, WpiszKierownika, BezOdpowiedzi,
       [] {
         WybierzDokument("Świadectwo pracy");
         frmDokumentWord->CmdEdycja.Click();
       }},
      {"edytor listów: dodatek trudnościowy, Pismo, Zapisz dla osoby",
       &frmRTFEdycja,
       OtworzList,
       WpiszPismo,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { frmRTFEdycja->cmdZapiszDokumentRTF.Click(); },
       {},
       WybierzPismo()},
      {"E 101 strona 1: poprzednie nazwisko, Drukuj", &frmE101, OtworzE101, WpiszPoprzednieNazwisko,
       BezOdpowiedzi, [] { frmE101->cmdDrukuj.Click(); }},
      {"E 101 strona 2: instytucja, Drukuj", &frmE101_2,
       [] {
         OtworzE101();
         frmE101->CmdZaladuj2strone.Click();
       },
       WpiszInstytucje, BezOdpowiedzi, [] { frmE101_2->cmdDrukuj.Click(); }},
  };
}

TEST_F(OknaWszystkichTest, TheSetTransferTripDocumentAndScaleWindowsDoTheSameAfterEveryChange) {
  SprawdzOkna(OknaZestawuIDokumentow());
}

// The additional lists' pages on the payroll list window's tabs.
std::vector<Okno> OknaWszystkichTest::StronyListDodatkowych() {
  return {
      {"godziny: 10 godzin po 100, Wylicz", &frmlista, NaZakladce(1), WpiszGodziny, BezOdpowiedzi,
       [] { ZakladkiListy().godziny.CmdWyliczG.Click(); }},
      {"dodatki: dodatek 500, Wylicz", &frmlista, NaZakladce(2), WpiszDodatek, BezOdpowiedzi,
       [] { ZakladkiListy().dodatki.cmdWyliczD.Click(); }},
      {"trzynastka: od 6500 wskaźnik 8,5, Wylicz", &frmlista, [this] { OtworzTrzynastke(); },
       WpiszTrzynastke, BezOdpowiedzi, [] { ZakladkiListy().trzynastki.cmdWyliczT.Click(); }},
      // The tab chosen after the change: the hours typed are saved on its
      // question, and the allowances' page shows his line of the window's own
      // list and month.
      {"godziny: 10 godzin po 100 → zakładka dodatków, Tak, dodatek 500, Wylicz", &frmlista,
       NaZakladce(1), WpiszGodziny, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [this] {
         frmlista->TabStrip1.ClickTab(2);
         WpiszDodatek(dialogi);
         ZakladkiListy().dodatki.cmdWyliczD.Click();
       }},
  };
}

TEST_F(OknaWszystkichTest, TheAdditionalListsPagesDoTheSameAfterEveryChange) {
  SprawdzOkna(StronyListDodatkowych());
}

// A window opened, or opened again, by another window after the change takes
// the opening window's employee, list, list date and payer: the opener is
// open before the change, the opening is part of the step.
std::vector<Okno> OknaWszystkichTest::OknaOtwieraneZInnych() {
  return {
      {"lista płac: godziny → karta, Tak → urlopy: U8, Zapisz Zmiany", &frmlista, NaZakladce(1),
       WpiszGodziny,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type("U8").Answer(answer::kOk); },
       [] {
         OtworzKarte();
         frmOsoba1->urlopy.Click();
         frmUrlopy->MSFlexGrid1.ClickCell(3, 2);
         frmUrlopy->cmdZmiany.Click();
       }},
      {"urlopy: U8 → Koniec, Tak → karta → czas pracy: 6 godzin, Zapisz Zmiany",
       &frmUrlopy,
       ZKarty(&FrmOsoba1::urlopy),
       WpiszU8,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Answer(answer::kOk).Type("6"); },
       [] {
         frmUrlopy->cmdKoniec.Click();
         frmOsoba1->mnuMiesieczne.Click();
         frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
         frmCzasPracy->cmdZapiszZmiany.Click();
       },
       {},
       PotwierdzZapis},
      {"chorobowe: 2 dni → średnia: Wylicz", &frmChorobowe, ZKarty(&FrmOsoba1::chorobowe),
       WpiszDwaDniChorobowego, BezOdpowiedzi,
       [] {
         frmChorobowe->cmdWylicz.Click();
         frmSrednia->cmdWylicz.Click();
       },
       WidokSredniej},
      {"do ZUS: zestaw A → Połącz → zestaw RCP: Drukuj", &frmDoZUS,
       [] { frmTrelvin->mnuDoZUS.Click(); }, WpiszZestawZUS,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] {
         frmDoZUS->CmdPolacz.Click();
         frmDoZUS->CmdPodgladRCP.Click();
         frmRCP->CmdDrukujRCA.Click();
       }},
      // The personnel printouts window takes no typing.
      {"druki kadrowe → dokumenty: umowa o pracę", &frmDrukiKadr, [] { frmTrelvin->Kadry.Click(); },
       NicNieWpisane, BezOdpowiedzi,
       [] {
         frmDrukiKadr->lstListaW.ClickItem(0);
         frmDrukiKadr->CmdWord.Click();
         WybierzDokument("Umowa o prace");
         frmDokumentWord->CmdEdycja.Click();
       }},
      {"dokumenty: kierownik → E 101 strona 1 → strona 2: Drukuj", &frmDokumentWord,
       OtworzDokumenty, WpiszKierownika, BezOdpowiedzi,
       [] {
         WybierzDokument("E 101 PL");
         frmDokumentWord->CmdEdycja.Click();
         frmE101->cmdDrukuj.Click();
         frmE101->CmdZaladuj2strone.Click();
         frmE101_2->cmdDrukuj.Click();
       }},
      {"dokumenty: kierownik → edytor listów: dodatek trudnościowy, Zapisz dla osoby",
       &frmDokumentWord, OtworzDokumenty, WpiszKierownika,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] {
         WybierzDokument("Dodatek trudnościowy");
         frmRTFEdycja->cmdZapiszDokumentRTF.Click();
       }},
  };
}

TEST_F(OknaWszystkichTest, TheWindowsOpenedByAnotherWindowAfterAChangeDoTheSame) {
  SprawdzOkna(OknaOtwieraneZInnych());
}

// The first row of the table `tabela` that opens the window `okno`.
const Okno& WierszOkna(const std::vector<Okno>& tabela, const platform::FormInstanceBase& okno) {
  const auto wiersz = std::ranges::find(tabela, &okno, &Okno::forma);
  EXPECT_NE(wiersz, tabela.end()) << "no row of that window";
  return *wiersz;
}

// Every window another window opens, opened from it after the change: the
// card's windows from the card, the personnel pages from the page before,
// the annual card's windows from the annual card, the payroll list window's
// from it.
std::vector<Okno> OknaWszystkichTest::OknaOtwieraneZInnychPoZmianie() {
  const std::vector<Okno> karty = OknaKarty();
  const std::vector<Okno> listy = OknaListy();
  const auto zKarty = [&](const char* nazwa, platform::FormInstanceBase& okno,
                          std::function<void()> otworz) {
    return OtwarteZ(nazwa, &frmOsoba1, OtworzKarte, WpiszDateUrodzenia, PotwierdzZapis,
                    std::move(otworz), WierszOkna(karty, okno));
  };
  const auto zListy = [&](const char* nazwa, platform::FormInstanceBase& okno,
                          std::function<void()> otworz) {
    return OtwarteZ(nazwa, &frmlista, NaZakladce(1), WpiszGodziny, BezOdpowiedzi, std::move(otworz),
                    WierszOkna(listy, okno));
  };
  // The annual card takes no typing.
  const auto zKartoteki = [&](const char* nazwa, platform::FormInstanceBase& okno,
                              std::function<void()> otworz) {
    return OtwarteZ(nazwa, &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane, BezOdpowiedzi,
                    std::move(otworz), WierszOkna(karty, okno));
  };
  return {
      zKarty("karta: data urodzenia → chorobowe", frmChorobowe,
             [] { frmOsoba1->chorobowe.Click(); }),
      zKarty("karta: data urodzenia → czas pracy roczny", frmRocznyCzasPracy,
             [] { frmOsoba1->mnuRoczne.Click(); }),
      zKarty("karta: data urodzenia → płaca", frmPlaca, [] { frmOsoba1->Placa.Click(); }),
      zKarty("karta: data urodzenia → potrącenia", frmPotracenia, [] { frmOsoba1->potr.Click(); }),
      zKarty("karta: data urodzenia → zasiłki", frmZasilki, [] { frmOsoba1->Zasilki.Click(); }),
      zKarty("karta: data urodzenia → kadry II", frmKadryII, [] { frmOsoba1->CmdKadry.Click(); }),
      zKarty("karta: data urodzenia → płaca na liście", frmListaP,
             [] { frmOsoba1->lista.Click(); }),
      zKarty("karta: data urodzenia → kartoteka roczna", frmKartotekaRoczna,
             [] {
               frmOsoba1->Roczna.Click();
               frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1);
             }),
      OtwarteZ(
          "kadry II: zawód → kadry III", &frmKadryII,
          [] {
            OtworzKarte();
            frmOsoba1->CmdKadry.Click();
          },
          WierszOkna(karty, frmKadryII).wpisz, BezOdpowiedzi, [] { frmKadryII->Command2.Click(); },
          WierszOkna(karty, frmKadryIII)),
      OtwarteZ(
          "kadry III: BHP → kadry IV", &frmKadryIII,
          [] {
            OtworzKarte();
            frmOsoba1->CmdKadry.Click();
            frmKadryII->Command2.Click();
          },
          WierszOkna(karty, frmKadryIII).wpisz, BezOdpowiedzi,
          [] { frmKadryIII->Command3.Click(); }, WierszOkna(karty, frmKadryIV)),
      zKartoteki("kartoteka roczna → edycja kartoteki", frmEdycjaKartoteki,
                 [] {
                   frmKartotekaRoczna->cmdEdycjaK.Click();
                   frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
                   frmEdycjaKartoteki->cmdPobierz.Click();
                 }),
      // Opened after the change, PIT-11 names its list and date in its caption:
      // nothing is typed before its fetch, which would ask naming it.
      OtwarteZ("kartoteka roczna → PIT-11: Pobierz, przychody 5, Zapisz", &frmKartotekaRoczna,
               OtworzKartoteke, NicNieWpisane, BezOdpowiedzi,
               [] { frmKartotekaRoczna->CmdPit11.Click(); },
               {"",
                &frmPit11,
                {},
                NicNieWpisane,
                [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
                [] {
                  frmPit11->cmdPobierz.Click();
                  WpiszPrzychody5();
                  frmPit11->cmdZapisz.Click();
                }}),
      zListy("lista płac: godziny → podgląd wydruku", frmPodgladWydruku,
             [this] { OtworzPodgladWydruku(); }),
      zListy("lista płac: godziny → podgląd godzin", frmPodgladGodzin,
             [] { frmlista->cmdPodgladGodzin.Click(); }),
      OtwarteZ(
          "lista płac: dodatki → drukowanie dodatków", &frmlista, NaZakladce(2), WpiszDodatek,
          BezOdpowiedzi,
          [] {
            dynamic_cast<platform::CommandButton&>(*frmlista->FindControl("CmdDrukujD")).Click();
          },
          WierszOkna(listy, frmDrukujDodatki)),
      // The list window asks about its typing before the persons are sorted;
      // Tak saves the hours first.
      zListy("lista płac: godziny → Tak → porządkowanie osób", frmSortujKadrowe,
             [this] {
               dialogi.Answer(answer::kYes);
               frmlista->cmdSortujZbior.Click();
             }),
  };
}

TEST_F(OknaWszystkichTest, EveryWindowOpenedByAnotherWindowIsOpenedFromItAfterEveryChange) {
  SprawdzOkna(OknaOtwieraneZInnychPoZmianie());
}

}  // namespace
}  // namespace okna_wszystkie_test

namespace okna_wszystkie_test {
namespace {

// A window that holds typing until its own save: how a user opens it and types
// into it, its own closing button, and the file its save writes, as a path
// relative to the test's home folder (its first part when the name holds the
// employee), empty when its save writes none.
struct OknoZWpisami {
  const char* nazwa;
  platform::FormInstanceBase* forma;
  std::function<void(testkit::ScriptedDialogs&)> otworzIWpisz;
  std::function<void()> koniec;
  std::function<std::string()> plik;
  // The answers the save asks after Tak (a file dialog's choice).
  std::function<void(testkit::ScriptedDialogs&)> poTak = [](testkit::ScriptedDialogs&) {};
  // A window without a save asks whether to close and drop the typing: Tak
  // closes it, Nie keeps it open and stops the closing.
  OknoZeZmianami::Zapis zapis = OknoZeZmianami::Zapis::kWlasny;
};

// No file written.
std::string ZadenPlik() {
  return {};
}

// The ways a window is closed, and whether the way closes the window.
enum class Sposob { kPrzycisk, kZamykacz, kPlatnik, kFolder, kWyborListy, kKoniecProgramu };

const char* Opis(Sposob s) {
  switch (s) {
    case Sposob::kPrzycisk:
      return "przycisk";
    case Sposob::kZamykacz:
      return "zamykacz";
    case Sposob::kPlatnik:
      return "płatnik XYZ";
    case Sposob::kFolder:
      return "folder Druga";
    case Sposob::kWyborListy:
      return "lista Umowy";
    case Sposob::kKoniecProgramu:
      return "koniec programu";
  }
  return "";
}

// A path of the system as a path relative to the home folder.
std::string WzgledemDomu(const testkit::DataFolder& folder, const std::string& sciezka) {
  return std::filesystem::relative(platform::LinuxPath(sciezka), folder.Home()).generic_string();
}

std::vector<OknoZWpisami> OknaWszystkichTest::OknaZWpisami() {
  const std::string dokumenty = "Trelvin/ABC/Dokumenty/";
  return {
      {"godziny", &frmlista,
       [](testkit::ScriptedDialogs& d) {
         NaZakladce(1)();
         WpiszGodziny(d);
       },
       [] { frmlista->koniecH.Click(); },
       [this] {
         return WzgledemDomu(
             folder, SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "Etat", "0903"));
       }},
      {"dodatki", &frmlista,
       [](testkit::ScriptedDialogs& d) {
         NaZakladce(2)();
         WpiszDodatek(d);
       },
       [] { frmlista->koniecH.Click(); },
       [this] {
         return WzgledemDomu(
             folder, SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "Etat", "0903"));
       }},
      {"trzynastka", &frmlista,
       [this](testkit::ScriptedDialogs& d) {
         OtworzTrzynastke();
         WpiszTrzynastke(d);
       },
       [] { frmlista->koniecH.Click(); },
       [this] {
         return WzgledemDomu(
             folder, SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "Etat", "0903"));
       }},
      {"dokumenty: Kierownik", &frmDokumentWord,
       [](testkit::ScriptedDialogs& d) {
         OtworzDokumenty();
         WpiszKierownika(d);
       },
       [] { frmDokumentWord->cmdKoniec.Click(); },
       [] { return std::string("Trelvin/ABC/Platnik/daneK.dat"); }},
      {"do ZUS: zestawy", &frmDoZUS,
       [](testkit::ScriptedDialogs&) {
         frmTrelvin->mnuDoZUS.Click();
         frmDoZUS->txtZestawZUS.SetText("C");
       },
       [] { frmDoZUS->Command2.Click(); }, [] { return std::string("Trelvin/ABC/instal.dat"); }},
      {"E 101 strona 1", &frmE101,
       [](testkit::ScriptedDialogs& d) {
         OtworzE101();
         WpiszPoprzednieNazwisko(d);
       },
       [] { frmE101->cmdKoniec.Click(); }, [dokumenty] { return dokumenty + "E101_1"; }},
      {"E 101 strona 2", &frmE101_2,
       [](testkit::ScriptedDialogs& d) {
         OtworzE101();
         frmE101->CmdZaladuj2strone.Click();
         WpiszInstytucje(d);
       },
       [] { frmE101_2->cmdKoniec.Click(); }, [dokumenty] { return dokumenty + "E101_2"; }},
      {"porządkowanie: nowy numer", &frmSortujKadrowe,
       [](testkit::ScriptedDialogs& d) {
         frmlista->cmdSortujZbior.Click();
         d.Type("7");
         frmSortujKadrowe->MSFlexGrid7.ClickCell(1, 1);
       },
       [] { frmSortujKadrowe->cmdKoniec.Click(); },
       [] { return std::string("Trelvin/ABC/person/Etat.per"); }},
      {"instalacja list: nazwa", &frmInstalacja,
       [](testkit::ScriptedDialogs&) {
         frmTrelvin->instalacjalist.Click();
         frmInstalacja->lstListaI.ClickItem(0);
         frmInstalacja->cmdaktual.Click();
         frmInstalacja->txtNazwaListy1.SetText("Nauczyciele");
       },
       [] { frmInstalacja->cmdKoniec.Click(); },
       [] { return std::string("Trelvin/ABC/instal.dat"); }},
      {"edytor listów", &frmRTFEdycja,
       [](testkit::ScriptedDialogs& d) {
         OtworzList();
         WpiszPismo(d);
       },
       [] { frmRTFEdycja->cmdKoniec.Click(); }, [dokumenty] { return dokumenty + "Pismo.rtf"; },
       WybierzPismo()},
      {"zaświadczenie: obciążenia sądowe", &frmZaswiadczenia,
       [](testkit::ScriptedDialogs&) {
         frmTrelvin->zarobki.Click();
         frmWybierzOsobe->lstListaOsob.ClickItem(0);
         frmWybierzOsobe->CmdWybierz.Click();
         frmZaswiadczenia->txtObciazeniaSadowe.SetText("120,00");
       },
       [] { frmZaswiadczenia->cmdKoniec.Click(); }, ZadenPlik, BezOdpowiedzi,
       OknoZeZmianami::Zapis::kBrak},
      {"PIT-4R: poprawiona zaliczka", &frmDaneDoPIT4R,
       [](testkit::ScriptedDialogs& d) {
         frmTrelvin->Pit4Roczny.Click();
         frmDaneDoPIT4R->cmdPobierzDane.Click();
         WpiszZaliczkePIT4R(d);
       },
       [] { frmDaneDoPIT4R->cmdKoniec.Click(); }, ZadenPlik, BezOdpowiedzi,
       OknoZeZmianami::Zapis::kBrak},
      // Its save hands the base to the sick-leave window and writes no file.
      {"średnia: średnia dzienna", &frmSrednia,
       [](testkit::ScriptedDialogs&) {
         ZKarty (&FrmOsoba1::chorobowe)();
         frmChorobowe->cmdWylicz.Click();
         frmSrednia->txtSredniadzienna.SetText("55.50");
       },
       [] { frmSrednia->Command1.Click(); }, ZadenPlik},
  };
}

TEST_F(OknaWszystkichTest, EveryWindowHoldingTypingAsksOnEveryWayOfClosing) {
  const std::vector<OknoZWpisami> okna = OknaZWpisami();
  const Sposob sposoby[] = {Sposob::kPrzycisk, Sposob::kZamykacz,   Sposob::kPlatnik,
                            Sposob::kFolder,   Sposob::kWyborListy, Sposob::kKoniecProgramu};
  for (const OknoZWpisami& o : okna) {
    for (Sposob sposob : sposoby) {
      for (int odpowiedz : {answer::kYes, answer::kNo}) {
        SCOPED_TRACE(std::string(o.nazwa) + ", " + Opis(sposob) +
                     (odpowiedz == answer::kYes ? ", Tak" : ", Nie"));
        Uruchom();
        o.otworzIWpisz(dialogi);
        ASSERT_TRUE(o.forma->IsLoaded());
        const bool bezZapisu = o.zapis == OknoZeZmianami::Zapis::kBrak;
        const std::string pytanie = "Okno „" + o.forma->Touch().Caption() +
                                    "” ma niezapisane zmiany. " +
                                    (bezZapisu ? "Zamknąć okno i porzucić zmiany?" : "Zapisać je?");
        const bool zamyka = sposob != Sposob::kWyborListy || o.forma == &frmlista;
        const std::string plik = o.plik();
        const auto przed = Pliki();
        if (zamyka) {
          dialogi.Answer(odpowiedz);
          if (odpowiedz == answer::kYes)
            o.poTak(dialogi);
        }
        const std::size_t pokazane = dialogi.Shown().size();
        trelvin_test::ZapisKonca koniecProgramu;
        testkit::PrinterCapture drukarka;

        switch (sposob) {
          case Sposob::kPrzycisk:
            o.koniec();
            break;
          case Sposob::kZamykacz:
            o.forma->Touch().Close();
            break;
          case Sposob::kPlatnik:
            WybierzXYZ();
            break;
          case Sposob::kFolder:
            ZmienFolderDanych();
            break;
          case Sposob::kWyborListy:
            testkit::WybierzListeWOknie(kUmowy);
            break;
          case Sposob::kKoniecProgramu:
            frmTrelvin->cmdKoniec.Click();
            break;
        }

        const std::vector<std::string> wszystkieZmienione = testkit::ChangedEntries(przed, Pliki());
        std::vector<std::string> zmienione;
        for (const std::string& plik : wszystkieZmienione) {
          if (!plik.ends_with("instalka.dat"))
            zmienione.push_back(plik);
        }
        if (!zamyka) {
          EXPECT_EQ(dialogi.Shown().size(), pokazane) << "a question";
          EXPECT_TRUE(o.forma->IsLoaded());
          EXPECT_EQ(zmienione, std::vector<std::string>{});
          continue;
        }
        ASSERT_GT(dialogi.Shown().size(), pokazane) << "no question";
        EXPECT_EQ(dialogi.Shown()[pokazane].prompt, pytanie);
        if (odpowiedz == answer::kNo || plik.empty()) {
          EXPECT_EQ(zmienione, std::vector<std::string>{});
        } else {
          ASSERT_EQ(zmienione.size(), 1U) << ::testing::PrintToString(zmienione);
          EXPECT_TRUE(zmienione[0].starts_with(plik)) << zmienione[0];
        }
        // A window kept open stops the change: the payer and folder in force
        // are not written either.
        const bool zostaje = bezZapisu && odpowiedz == answer::kNo;
        if (zostaje) {
          EXPECT_EQ(wszystkieZmienione, std::vector<std::string>{});
        }
        if (sposob != Sposob::kWyborListy) {
          EXPECT_EQ(o.forma->IsLoaded(), zostaje);
        }
        EXPECT_EQ(koniecProgramu.konce, sposob == Sposob::kKoniecProgramu && !zostaje ? 1 : 0);
      }
    }
  }
}

// The transfer window with a typed amount and the summary window open, then
// set AB chosen in the main menu and the transfer window's question answered
// Anuluj: both windows stay open, the set stays A and no file is written.
TEST_F(OknaWszystkichTest, AnulujToASetsWindowsQuestionKeepsTheSet) {
  Uruchom();
  frmTrelvin->ZbiorkaL.Click();
  OtworzZbiorRor();
  WpiszKwotePrzelewu(dialogi);
  const auto przed = Pliki();
  OdpowiedziWyboruZestawu(dialogi, "AB");
  dialogi.Cancel();

  frmTrelvin->mnuWyborList.Click();

  EXPECT_EQ(dialogi.Shown().back().title, "Niezapisane zmiany");
  EXPECT_TRUE(frmDoBanku.IsLoaded());
  EXPECT_TRUE(FrmZborkaL.IsLoaded());
  EXPECT_EQ(SymbolZestawu, "A");
  EXPECT_EQ(frmTrelvin->txtZestaw.Text(), "A");
  EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{});
}

// The card opened from Etat's payroll list window, then Umowy chosen in the
// chooser, which opens Umowy's list window: the card's "Koniec" shows Etat's
// list window again, not Umowy's.
TEST_F(OknaWszystkichTest, TheCardsKoniecOpensThePayrollListWindowOfItsOwnList) {
  Uruchom();
  OtworzKarte();
  testkit::WybierzListeWOknie(kUmowy);
  ASSERT_EQ(frmlista->Wybrana().skrotListy, "Umowy");

  frmOsoba1->cmdKoniecP.Click();

  EXPECT_FALSE(frmOsoba1.IsLoaded());
  ASSERT_TRUE(frmlista.IsLoaded());
  EXPECT_EQ(frmlista->Wybrana().skrotListy, "Etat");
  EXPECT_EQ(frmlista->lbDatalistyk.Caption(), "31-03-2009");
}

// A value the window worked out is no typing: PIT-4 after "Wylicz" closes
// without a question and writes nothing.
TEST_F(OknaWszystkichTest, Pit4AfterItsComputationClosesWithoutAQuestion) {
  Uruchom();
  OtworzWyliczonyPit4();
  frmPit4->cmdWylicz.Click();
  const auto przed = Pliki();
  const std::size_t pokazane = dialogi.Shown().size();

  frmPit4->CmdKoniecPit4.Click();

  EXPECT_FALSE(frmPit4.IsLoaded());
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{});
}

// The windows without a row, each with the reason it needs none.
std::map<const platform::FormInstanceBase*, std::string> OknaBezWiersza() {
  return {
      {&frmTrelvin,
       "the main window: the table's changes are made in it and every row starts there"},
      {&frmwybor, "the list chooser: the table's list change is made in it and it keeps nothing"},
      {&frmWybierzOsobe,
       "the employee chooser: it keeps nothing and only opens the certificate, whose rows open "
       "through it"},
      {&frmSplash, "the opening picture: it shows no data and is gone before any window opens"},
      {&frmStart, "the installer's note: it shows a text and keeps nothing"},
  };
}

// The window instance's class as the compiler names it.
std::string NazwaKlasy(const platform::FormInstanceBase& okno) {
  const char* nazwa = typeid(okno).name();
  int stan = 0;
  const std::unique_ptr<char, decltype(&std::free)> czytelna(
      abi::__cxa_demangle(nazwa, nullptr, nullptr, &stan), &std::free);
  return stan == 0 ? czytelna.get() : nazwa;
}

// Every window of the program, as registered by its one instance, has a row
// in one of the tables or a named exclusion; no exclusion names a window that
// has a row.
TEST_F(OknaWszystkichTest, EveryWindowHasARowOrANamedExclusion) {
  std::set<const platform::FormInstanceBase*> zWierszem;
  for (const auto& tabela : {OknaKarty(), OknaListy(), OknaGlownegoMenu(), OknaZestawuIDokumentow(),
                             StronyListDodatkowych(), OknaOtwieraneZInnych()}) {
    for (const Okno& o : tabela)
      zWierszem.insert(o.forma);
  }
  for (const OknoZWpisami& o : OknaZWpisami())
    zWierszem.insert(o.forma);
  const auto bezWiersza = OknaBezWiersza();
  const std::vector<platform::FormInstanceBase*> okna = platform::FormInstances();
  ASSERT_GE(okna.size(), zWierszem.size() + bezWiersza.size()) << "windows not linked in";

  for (const platform::FormInstanceBase* okno : okna) {
    const bool wiersz = zWierszem.contains(okno);
    const bool wylaczone = bezWiersza.contains(okno);
    EXPECT_TRUE(wiersz || wylaczone)
        << NazwaKlasy(*okno) << " has neither a row nor a named exclusion";
    EXPECT_FALSE(wiersz && wylaczone)
        << NazwaKlasy(*okno) << " has a row and an exclusion: " << bezWiersza.at(okno);
  }
}

// A window whose save a full disk refuses: how a user opens it and types into
// it, and how he saves.
struct ZapisOdmowiony {
  std::string nazwa;
  platform::FormInstanceBase* forma;
  std::function<void()> otworzIWpisz;
  std::function<void()> zapisz;
};

// The windows with a save of their own: the rows whose step is that save or
// ends in it after a fetch, the saves by their own buttons of the rows whose
// step does more (the pay scale's among them), PIT-11's "Dopisz", and the
// windows holding typing whose closing question's Tak saves.
std::vector<ZapisOdmowiony> OknaWszystkichTest::ZapisyOdmowione() {
  std::vector<ZapisOdmowiony> zapisy;
  for (const auto& tabela :
       {OknaKarty(), OknaListy(), OknaGlownegoMenu(), OknaZestawuIDokumentow()}) {
    for (const Okno& o : tabela) {
      if (!o.krokToZapis && o.forma != &frmPit11 && o.forma != &frmEdycjaKartoteki)
        continue;
      zapisy.push_back({o.nazwa, o.forma,
                        [this, o] {
                          o.otworz();
                          o.wpisz(dialogi);
                        },
                        o.krok});
    }
  }
  // The saves of their own buttons of the rows whose step does more.
  const std::vector<Okno> okna = OknaZestawuIDokumentow();
  const std::pair<const platform::FormInstanceBase*, std::function<void()>> przyciski[] = {
      {&frmDoBanku, [] { frmDoBanku->cmdZapiszPosortowany.Click(); }},
      {&frmRTFEdycja,
       [this] {
         WybierzPismo()(dialogi);
         frmRTFEdycja->cmdZapiszDokumentRTF.Click();
       }},
      {&frmRCP, [] { frmRCP->cmdZapiszZmiany.Click(); }},
      {&frmTaryfikator, [] { frmTaryfikator->cmdZapisz.Click(); }},
  };
  for (const auto& [okno, zapisz] : przyciski) {
    const Okno& o = WierszOkna(okna, *okno);
    zapisy.push_back({std::string(o.nazwa) + ": tylko zapis", o.forma,
                      [this, o] {
                        o.otworz();
                        o.wpisz(dialogi);
                      },
                      zapisz});
  }
  // PIT-11 whose saved year's file lacks his record: "Dopisz" adds it.
  zapisy.push_back({"PIT-11 bez jego wpisu: przychody 5, Dopisz", &frmPit11,
                    [this] {
                      folder.WriteFile("ABC\\PIT11\\Etat0912.dta", "");
                      OtworzPit11();
                      frmPit11->cmdPobierz.Click();
                      dialogi.Answer(answer::kOk);
                      frmPit11->cmdZapisz.Click();
                      WpiszPrzychody5();
                    },
                    [] { frmPit11->cmdDopisz.Click(); }});
  for (const OknoZWpisami& o : OknaZWpisami()) {
    const auto* plik = o.plik.target<std::string (*)()>();
    if (o.zapis == OknoZeZmianami::Zapis::kBrak || (plik != nullptr && *plik == &ZadenPlik))
      continue;
    zapisy.push_back({std::string(o.nazwa) + ": Koniec, Tak", o.forma,
                      [this, o] { o.otworzIWpisz(dialogi); },
                      [this, o] {
                        o.poTak(dialogi);
                        o.koniec();
                      }});
  }
  return zapisy;
}

// The message boxes of a save, or of a window's load, answered as a user who
// wants it made: Tak where a box has it (the question about typed changes too),
// else its first button; once the window is being closed, Nie to the question
// about typed changes. Input boxes and file dialogs go to the script. Notes
// every message's text.
class OdpowiedziZapisu : public platform::DialogHost {
 public:
  explicit OdpowiedziZapisu(testkit::ScriptedDialogs& skrypt)
      : skrypt_(skrypt), poprzedni_(platform::SetDialogHost(this)) {}
  ~OdpowiedziZapisu() override { platform::SetDialogHost(poprzedni_); }
  OdpowiedziZapisu(const OdpowiedziZapisu&) = delete;
  OdpowiedziZapisu& operator=(const OdpowiedziZapisu&) = delete;

  int ShowMessage(const platform::MessageRequest& r) override {
    wynik += (zamykanie ? "pytanie: " : "komunikat: ") + r.prompt + "\n";
    const std::vector<int> przyciski = platform::DecodeStyle(r.style).buttons;
    const int chce = zamykanie && r.title == "Niezapisane zmiany" ? answer::kNo : answer::kYes;
    return std::ranges::find(przyciski, chce) != przyciski.end() ? chce : przyciski.front();
  }
  std::optional<std::string> ShowInput(const platform::InputRequest& r) override {
    return skrypt_.ShowInput(r);
  }
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& r) override {
    return skrypt_.ShowOpenFile(r);
  }
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& r) override {
    return skrypt_.ShowSaveFile(r);
  }
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice& f, int flags) override {
    return skrypt_.ShowFont(f, flags);
  }

  bool zamykanie = false;
  std::string wynik;

 private:
  testkit::ScriptedDialogs& skrypt_;
  platform::DialogHost* poprzedni_;
};

// What a window showed and kept after a save on a full disk, then its close box
// answered Nie: the messages of the save, whether it stayed open, whether it
// still counts its typing as typed, and the closing's question.
std::string PoOdmowieZapisu(const ZapisOdmowiony& z, testkit::ScriptedDialogs& dialogi) {
  OdpowiedziZapisu odpowiedzi(dialogi);
  const testkit::PrinterCapture drukarka;
  try {
    z.zapisz();
  } catch (const std::exception& blad) {
    odpowiedzi.wynik += std::string("przerwany: ") + blad.what() + "\n";
  }
  const auto* okno =
      z.forma->IsLoaded() ? dynamic_cast<const OknoZeZmianami*>(&z.forma->Touch()) : nullptr;
  odpowiedzi.wynik += okno != nullptr ? "otwarte\n" : "zamknięte\n";
  if (okno == nullptr)
    return odpowiedzi.wynik;
  odpowiedzi.wynik += okno->ZmianyWpisane() ? "wpisane\n" : "niewpisane\n";
  odpowiedzi.zamykanie = true;
  try {
    z.forma->Touch().Close();
  } catch (const std::exception& blad) {
    odpowiedzi.wynik += std::string("przerwany: ") + blad.what() + "\n";
  }
  return odpowiedzi.wynik;
}

// Every window with a save of its own, typed into, saved on a full disk: the
// save says the disk is full, the window stays open with its typing still
// counted as typed, and closing it asks about the typing.
TEST_F(OknaWszystkichTest, EveryWindowWhoseSaveAFullDiskRefusesKeepsItsTypingAndAsks) {
  for (const ZapisOdmowiony& z : ZapisyOdmowione()) {
    SCOPED_TRACE(z.nazwa);
    Uruchom();
    z.otworzIWpisz();
    ASSERT_TRUE(z.forma->IsLoaded());
    const std::string pytanie =
        "pytanie: Okno „" + z.forma->Touch().Caption() + "” ma niezapisane zmiany. Zapisać je?\n";

    const std::string wynik =
        testkit::TextOnFullDisk(0, [&] { return PoOdmowieZapisu(z, dialogi); });

    EXPECT_TRUE(wynik.starts_with("komunikat: ")) << wynik;
    EXPECT_NE(wynik.find("brak miejsca na dysku"), std::string::npos) << wynik;
    EXPECT_TRUE(wynik.ends_with("otwarte\nwpisane\n" + pytanie)) << wynik;
  }
}

// A handler of a window: the control's and the event's names, and its place
// among the event's handlers (Czynnosc).
struct Obsluga {
  const platform::FormInstanceBase* okno;
  const char* kontrolka;
  const char* zdarzenie;
  std::size_t obsluga = 1;
};

// Handlers without a row, grouped under the reason they need none. The mark
// of typed changes alone on a box's event is no handler of its own: it reads
// nothing (Obslugi leaves it out).
struct CzynnosciBezWiersza {
  const char* powod;
  std::vector<Obsluga> czynnosci;
};

std::vector<CzynnosciBezWiersza> WylaczoneCzynnosci() {
  return {
      {"closes the window and keeps nothing; a window with typing asks first, which the table "
       "of ways of closing and the saves on a full disk show",
       {{&frmKartotekaRoczna, "cmdKoniec", "Click"},
        {&FrmZUA, "Command1", "Click"},
        {&FrmZborkaL, "cmdKoniec", "Click"},
        {&frmChorobowe, "cmdKoniec", "Click"},
        {&frmCzasPracy, "cmdKoniec", "Click"},
        {&frmDaneDoPIT4R, "cmdKoniec", "Click"},
        {&frmDelegacje, "cmdKoniec", "Click"},
        {&frmDoBanku, "cmdKoniec", "Click"},
        {&frmDoZUS, "Command2", "Click"},
        {&frmDokumentWord, "cmdKoniec", "Click"},
        {&frmDrukiKadr, "Command2", "Click"},
        {&frmDrukujDodatki, "Command1", "Click"},
        {&frmE101, "cmdKoniec", "Click"},
        {&frmE101_2, "cmdKoniec", "Click"},
        {&frmEdycjaKartoteki, "Command1", "Click"},
        {&frmInstalacja, "cmdKoniec", "Click"},
        {&frmKadryII, "CmdKoniec", "Click"},
        {&frmKadryII, "Command3", "Click"},
        {&frmKadryIII, "cmdKoniec", "Click"},
        {&frmKadryIII, "Command1", "Click"},
        {&frmKadryIV, "cmdKoniec", "Click"},
        {&frmKadryIV, "Command1", "Click"},
        {&frmListaP, "cmdKoniec", "Click"},
        {&frmMojaFirma, "cmdKoniec", "Click"},
        {&frmObsluga, "cmdKoniec", "Click"},
        {&frmPit11, "cmdKoniec", "Click"},
        {&frmPit4, "CmdKoniecPit4", "Click"},
        {&frmPlaca, "cmdKoniecP", "Click"},
        {&frmPodatki, "cmdKoniec", "Click"},
        {&frmPodgladGodzin, "cmdKoniec", "Click"},
        {&frmPodgladWydruku, "cmdKoniec", "Click"},
        {&frmPotracenia, "cmdKoniec", "Click"},
        {&frmRCP, "cmdKoniec", "Click"},
        {&frmRTFEdycja, "cmdKoniec", "Click"},
        {&frmRocznyCzasPracy, "cmdKoniec", "Click"},
        {&frmSortujKadrowe, "cmdKoniec", "Click"},
        {&frmSrednia, "Command1", "Click"},
        {&frmTaryfikator, "Command3", "Click"},
        {&frmWybierzOsobe, "cmdKoniec", "Click"},
        {&frmZasilki, "cmdKoniec", "Click"},
        {&frmZaswiadczenia, "cmdKoniec", "Click"},
        {&frmlista, "koniecH", "Click"},
        {&frmStart, "Command2", "Click"}}},
      {"ends the program after every window's question, which the table of ways of closing shows",
       {{&frmTrelvin, "cmdKoniec", "Click"}}},
      {"opens another window, whose own actions have rows; it reads and writes nothing itself",
       {{&frmTrelvin, "Kadry", "Click"},
        {&frmTrelvin, "Pit4Roczny", "Click"},
        {&frmTrelvin, "Platnik", "Click"},
        {&frmTrelvin, "Taryfikator", "Click"},
        {&frmTrelvin, "ZbiorkaL", "Click"},
        {&frmTrelvin, "instalacjalist", "Click"},
        {&frmTrelvin, "mnuBanki", "Click"},
        {&frmTrelvin, "mnuDelegacje", "Click"},
        {&frmTrelvin, "mnuDoZUS", "Click"},
        {&frmTrelvin, "mnuPit4", "Click"},
        {&frmTrelvin, "mnuSkladkiZUS", "Click"},
        {&frmTrelvin, "obsluga", "Click"},
        {&frmTrelvin, "pomoc", "Click"},
        {&frmTrelvin, "start", "Click"},
        {&frmTrelvin, "stawki", "Click"},
        {&frmTrelvin, "wybor", "Click"},
        {&frmTrelvin, "zarobki", "Click"},
        {&frmWybierzOsobe, "CmdWybierz", "Click"},
        {&frmStart, "Command1", "Click"}}},
      {"closes the last personnel page and the pages before it, back to the employee card: "
       "each asks about its typing first, as its close box does, and a page kept open stops the "
       "way back; it reads and writes nothing itself",
       {{&frmKadryIV, "Command3", "Click"}}},
      {"the table's changes are made by it or on the way to them: the list date typed, shown "
       "and picked in the calendar and accepted, the list, the set, the payer, and the data "
       "folder browsed and accepted",
       {{&frmTrelvin, "cmdPotwierdz", "Click"},
        {&frmTrelvin, "txtDataListyS", "KeyPress"},
        {&frmTrelvin, "txtDataListyS", "Change"},
        {&frmTrelvin, "txtDataListyS", "MouseDown"},
        {&frmTrelvin, "MonthView1", "DateClick"},
        {&frmTrelvin, "mnuWyborList", "Click"},
        {&frmTrelvin, "Sciezka", "Click"},
        {&frmTrelvin, "dirFolder", "Change"},
        {&frmTrelvin, "cmdAkceptuj", "Click"},
        {&frmMojaFirma, "cmdKoniecM", "Click"},
        {&frmwybor, "CmdWybierz", "Click"}}},
      {"moves between the records, months or views of what the window was opened for, or "
       "orders the grid shown; nothing is read for another list, month, payer or person and "
       "nothing is written",
       {{&frmKartotekaRoczna, "CmdWylaczGodziny", "Click"},
        {&frmKartotekaRoczna, "cmdWylaczDodatki", "Click"},
        {&frmDoBanku, "cmdFindTxt", "Click"},
        {&frmSortujKadrowe, "CmdSortujIP", "Click"},
        {&frmTrelvin, "mnuGlobalne", "Click"}}},
      {"types into the window: the choice asks for a cell's new value or fills a box, and only "
       "marks the window's typing, which the rows type before the change and the window's own "
       "save, whose rows follow the change, writes; nothing is read for a list, month, payer or "
       "person",
       {{&frmSortujKadrowe, "MSFlexGrid7", "Click"}, {&frmRCP, "MSFlexGrid1", "Click"}}},
      {"shows the calendar, puts the day picked or the calendar's day into a date box, or counts "
       "the days of the first sick period within the window's own list month: it reads no file "
       "and only marks the window's typing, which the window's own save, whose rows follow the "
       "change, writes",
       {{&frmChorobowe, "MonthView1", "DateClick"},  {&frmChorobowe, "MonthView2", "DateClick"},
        {&frmChorobowe, "txtokresOd1", "KeyPress"},  {&frmChorobowe, "txtokresOd1", "MouseDown"},
        {&frmChorobowe, "txtokresod2", "KeyPress"},  {&frmChorobowe, "txtokresod2", "MouseDown"},
        {&frmChorobowe, "txtokresOd3", "KeyPress"},  {&frmChorobowe, "txtokresOd3", "MouseDown"},
        {&frmChorobowe, "txtokresOd4", "KeyPress"},  {&frmChorobowe, "txtokresOd4", "MouseDown"},
        {&frmChorobowe, "txtBZP1Od", "KeyPress"},    {&frmChorobowe, "txtBZP1Od", "MouseDown"},
        {&frmChorobowe, "txtBZP2Od", "KeyPress"},    {&frmChorobowe, "txtBZP2Od", "MouseDown"},
        {&frmChorobowe, "txtBZP3Od", "KeyPress"},    {&frmChorobowe, "txtBZP3Od", "MouseDown"},
        {&frmChorobowe, "txtokresDo1", "KeyPress"},  {&frmChorobowe, "txtokresDo1", "MouseDown"},
        {&frmChorobowe, "txtokresDo1", "LostFocus"}, {&frmDelegacje, "MonthView2", "DateClick"},
        {&frmDelegacje, "txtDataW", "KeyPress"},     {&frmDelegacje, "txtDataW", "MouseDown"},
        {&frmDelegacje, "txtDataP", "KeyPress"},     {&frmDelegacje, "txtDataP", "MouseDown"},
        {&frmDelegacje, "txtDataDel", "KeyPress"},   {&frmDelegacje, "txtDataDel", "MouseDown"}}},
      {"fills a box from what the window loaded or the user typed: the birth date from the PESEL "
       "typed, the costs, the relief and the tax rate from the rates of the window's own year "
       "and the pay record it loaded; it reads no file and only marks the window's typing",
       {{&frmOsoba1, "txtDataUrodzenia", "MouseDown"},
        {&frmPlaca, "txtKosztyUzyskania", "MouseDown"},
        {&frmPlaca, "txtKwotaUlgi", "MouseDown"},
        {&frmPlaca, "txtZastosStaPOD", "MouseDown"}}},
      {"changes only how the window shows what it holds: capitals in a box, the bank's name and "
       "the caption from the bank's number, the words for a period, the page scrolled, Enter "
       "moving to the next box; it reads no file",
       {{&frmTaryfikator, "txtZestaw", "Change"},
        {&frmMojaFirma, "txtRegonM", "Change"},
        {&frmDoBanku, "txtNrUnikatowy", "Change"},
        {&frmDokumentWord, "txtDo", "Change"},
        {&frmE101, "VScroll1", "Change"},
        {&frmE101, "VScroll1", "Scroll"},
        {&frmE101_2, "VScroll1", "Change"},
        {&frmE101_2, "VScroll1", "Scroll"},
        {&frmOsoba1, "txtNazwisko", "KeyPress"},
        {&frmOsoba1, "txtImie", "KeyPress"},
        {&frmOsoba1, "txtEtat", "KeyPress"},
        {&frmPlaca, "txtKosztyUzyskania", "KeyPress"}}},
      {"fills the address from the postal code typed, out of the program's own table of postal "
       "codes, which no list, month, payer, folder or person changes",
       {{&frmOsoba1, "txtKod", "Change"}}},
      {"closes the window by a key, as its close box does; it keeps nothing",
       {{&frmSplash, "Form", "KeyPress"}, {&frmwybor, "Form", "KeyPress"}}},
      {"fills a leg of the trip from the payer's table of daily allowances and the exchange "
       "rates, which no list, month or person changes; another payer or folder closes the "
       "trips' window after its question",
       {{&frmDelegacje, "cmbKraj", "Click"}, {&frmDelegacje, "cmbWaluta", "Click"}}},
      {"shows the trip's totals again from the amounts the window holds, as typing an amount "
       "does, when an accommodation is picked from the list; it reads no file and writes nothing",
       {{&frmDelegacje, "cmbNocleg", "Click"}}},
      {"writes the shared chosen employee (his names, key, insurance code and list) from the line "
       "picked, as the table's change of employee does; it reads no file, and the certificate "
       "window it opens takes that employee once at its load, which the certificate's rows, "
       "opened through it, show after every change",
       {{&frmWybierzOsobe, "lstListaOsob", "Click"}}},
      {"works on the machine or the desktop, not on a list, month, payer, folder or person: the "
       "system's date and time, the clock shown, the printer's kind, the password, the "
       "calculator, the text editor, the empty Rp-7 form, a new version, the update page",
       {{&frmTrelvin, "Data", "Click"},
        {&frmTrelvin, "tmCzas", "Elapsed"},
        {&frmTrelvin, "Czas", "Click"},
        {&frmTrelvin, "Drukarki", "Click"},
        {&frmTrelvin, "Haslo", "Click"},
        {&frmTrelvin, "calc", "Click"},
        {&frmTrelvin, "mnuNotatnik", "Click"},
        {&frmTrelvin, "rp7", "Click"},
        {&frmTrelvin, "zInternetu", "Click"},
        {&frmSplash, "Command1", "Click"}}},
  };
}

// The handlers of every window as loaded, and the windows loaded, by the test
// that loads each.
std::set<Czynnosc>& CzynnosciZaladowanych() {
  static std::set<Czynnosc> czynnosci;
  return czynnosci;
}
std::set<std::string>& OknaZaladowane() {
  static std::set<std::string> okna;
  return okna;
}

// Every handler of every window of the program: those its construction
// connects, of a window created apart and not loaded, and those its load
// connects besides.
std::set<Czynnosc> WszystkieCzynnosci() {
  std::set<Czynnosc> czynnosci = CzynnosciZaladowanych();
  for (const platform::FormInstanceBase* okno : platform::FormInstances()) {
    for (const auto& [zdarzenie, obslugi] : Obslugi(*okno->CreateApart()))
      czynnosci.insert(obslugi.begin(), obslugi.end());
  }
  return czynnosci;
}

// Every window of the program loaded in the table's start, as a user opening
// it would load it: the handlers its load connects join the action check,
// which otherwise sees only those its construction connects. The set grid,
// which refuses to load before the set is built, is opened as its row opens it.
TEST_F(OknaWszystkichTest, EveryWindowIsLoadedSoTheHandlersItsLoadConnectsAreChecked) {
  const std::map<const platform::FormInstanceBase*, std::function<void()>> otwarcia = {
      {&frmRCP, [this] { OtworzZestawRCP(); }}};
  for (platform::FormInstanceBase* okno : platform::FormInstances()) {
    SCOPED_TRACE(NazwaKlasy(*okno));
    Uruchom();
    const testkit::PrinterCapture drukarka;
    try {
      if (otwarcia.contains(okno))
        otwarcia.at(okno)();
      const OdpowiedziZapisu odpowiedzi(dialogi);
      const platform::Form& forma = okno->Touch();
      for (const auto& [zdarzenie, obslugi] : Obslugi(forma))
        CzynnosciZaladowanych().insert(obslugi.begin(), obslugi.end());
      OknaZaladowane().insert(forma.Name());
    } catch (const std::exception& blad) {
      ADD_FAILURE() << "the window's load failed: " << blad.what();
    }
  }
}

// The name of the window of an instance.
std::string NazwaOkna(const platform::FormInstanceBase& okno) {
  return okno.CreateApart()->Name();
}

// Once every test of the program has run: every handler of every window ran
// in the step of a table row after a change, or is excluded with its reason;
// no exclusion names a handler that ran or that no window has. A run limited
// to some tests cannot tell and says so.
class KazdaCzynnoscMaWiersz : public ::testing::Environment {
 public:
  void TearDown() override {
    const ::testing::UnitTest& testy = *::testing::UnitTest::GetInstance();
    if (testy.test_to_run_count() + testy.disabled_test_count() < testy.total_test_count()) {
      std::cout << "Not checked whether every action has a row: only some tests ran.\n";
      return;
    }
    std::map<Czynnosc, std::string> wylaczone;
    for (const CzynnosciBezWiersza& grupa : WylaczoneCzynnosci()) {
      for (const Obsluga& o : grupa.czynnosci)
        wylaczone[{NazwaOkna(*o.okno), o.kontrolka, o.zdarzenie, o.obsluga}] = grupa.powod;
    }
    for (const platform::FormInstanceBase* okno : platform::FormInstances()) {
      EXPECT_TRUE(OknaZaladowane().contains(NazwaOkna(*okno)))
          << NazwaOkna(*okno) << " was never loaded: the handlers its load connects are unknown";
    }
    const std::set<Czynnosc> wszystkie = WszystkieCzynnosci();
    const std::set<Czynnosc>& klikniete = CzynnosciPoZmianie();
    for (const Czynnosc& c : wszystkie) {
      const bool wiersz = klikniete.contains(c);
      const bool wylaczona = wylaczone.contains(c);
      EXPECT_TRUE(wiersz || wylaczona)
          << c << " runs in no row's step after a change and has no named exclusion";
      EXPECT_FALSE(wiersz && wylaczona) << c << " has a row and an exclusion: " << wylaczone.at(c);
    }
    for (const auto& [c, powod] : wylaczone) {
      EXPECT_TRUE(wszystkie.contains(c)) << c << " is excluded but no window has it: " << powod;
    }
  }
};

[[maybe_unused]] const ::testing::Environment* const kKazdaCzynnosc =
    ::testing::AddGlobalTestEnvironment(new KazdaCzynnoscMaWiersz);

}  // namespace
}  // namespace okna_wszystkie_test
