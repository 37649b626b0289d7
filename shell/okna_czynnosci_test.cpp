// The actions of the windows beside their typical one (the tax forms' printouts
// and loads, the annual card's printout and views, working time's and the
// holidays' entries and printouts, the transfer, set and bank files, the
// payroll list window's zeroing, people and printouts, the summary's preview,
// the documents, letters, trips and rates), each taken in a window opened for
// payer ABC, list Etat and the list date 31-03-2009, then again after each
// change a user makes meanwhile. Each time the window shows the same
// messages, prints the same documents under the same names (the names the
// desktop gives the PDF files it makes) and writes the same bytes, or the
// change closed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/sciezki.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "payroll/frm_lista.h"
#include "platform/flex_grid.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/text_box.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace okna_wszystkie_test {
namespace czynnosci {
namespace {

class OknaCzynnosciTest : public TabelaOkienTest {
 protected:
  // The rows of the tables, by the windows they open.
  std::vector<Okno> Pity();
  std::vector<Okno> Kartoteka();
  std::vector<Okno> CzasPracy();
  std::vector<Okno> ZusIBank();
  std::vector<Okno> Lista();
  std::vector<Okno> Inne();
};

// Every line of a list.
template <class ListaPozycji>
std::vector<std::string> Pozycje(const ListaPozycji& lista) {
  std::vector<std::string> pozycje;
  for (int i = 0; i < lista.ListCount(); ++i)
    pozycje.push_back(lista.List(i));
  return pozycje;
}

// The message boxes of a step answered by these buttons in turn.
std::function<void(testkit::ScriptedDialogs&)> Odpowiedzi(std::vector<int> przyciski) {
  return [przyciski](testkit::ScriptedDialogs& d) {
    for (int przycisk : przyciski)
      d.Answer(przycisk);
  };
}

// A jubilee award typed into PIT-11.
void WpiszJubileusz(testkit::ScriptedDialogs&) {
  frmPit11->txtJubileusz.SetText("100");
}
// An amount to deduct typed into PIT-4.
void WpiszPotracenie(testkit::ScriptedDialogs&) {
  frmPit4->txtKwotaPotracenia.SetText("10");
}

// PIT-4 and PIT-11.
std::vector<Okno> OknaCzynnosciTest::Pity() {
  // The year's amounts fetched into his PIT-11 and saved.
  const auto zapisanyPit11 = [this] {
    OtworzPit11();
    frmPit11->cmdPobierz.Click();
    dialogi.Answer(answer::kOk);
    frmPit11->cmdZapisz.Click();
  };
  return {
      // The month computed again after the change.
      {"PIT-4: Wylicz PIT-4, potrącenie, Wylicz, Drukuj", &frmPit4, OtworzWyliczonyPit4,
       WpiszPotracenie, Odpowiedzi({answer::kYes}),
       [] {
         frmPit4->CmdWyliczPIT4.Click();
         frmPit4->txtKwotaPotracenia.SetText("10");
         frmPit4->cmdWylicz.Click();
         frmPit4->CmdDrukujPIT4.Click();
       }},
      {"PIT-4: Zapisz, Ze zbioru", &frmPit4,
       [] {
         OtworzWyliczonyPit4();
         frmPit4->cmdZapiszPit4.Click();
       },
       WpiszPotracenie, Odpowiedzi({answer::kNo}), [] { frmPit4->CmdZeZbioru.Click(); },
       [] {
         return std::vector<std::string>{
             frmPit4->TxtIlosc1.Text(),          frmPit4->txtSumaWyplat1.Text(),
             frmPit4->txtZaliczka1.Text(),       frmPit4->TxtRazemIloscPod.Text(),
             frmPit4->txtKwotaPotracenia.Text(), frmPit4->txtKwotaDoWplaty.Text()};
       }},
      // The year fetched and saved in the step, so that both are made after
      // the change.
      {"PIT-11: Pobierz, Zapisz, Drukuj",
       &frmPit11,
       OtworzPit11,
       WpiszJubileusz,
       Odpowiedzi({answer::kNo, answer::kOk, answer::kYes, answer::kYes}),
       [] {
         frmPit11->cmdPobierz.Click();
         frmPit11->cmdZapisz.Click();
         frmPit11->cmdDrukuj.Click();
       },
       {},
       PotwierdzZapis},
      {"PIT-11: Zapisz, Drukuj PIT-40",
       &frmPit11,
       zapisanyPit11,
       WpiszJubileusz,
       Odpowiedzi({answer::kYes, answer::kYes}),
       [] { frmPit11->cmdDrukujPIT40.Click(); },
       {},
       PotwierdzZapis},
      {"PIT-11 bez jego wpisu: Zapisz, Dopisz",
       &frmPit11,
       [this, zapisanyPit11] {
         folder.WriteFile("ABC\\PIT11\\Etat0912.dta", "");
         zapisanyPit11();
       },
       WpiszJubileusz,
       Odpowiedzi({answer::kOk}),
       [] { frmPit11->cmdDopisz.Click(); },
       {},
       PotwierdzZapis},
      {"PIT-11: Pobierz, Zapisz, Ze zbioru", &frmPit11, zapisanyPit11, NicNieWpisane,
       Odpowiedzi({answer::kOk}), [] { frmPit11->CmdZeZbioru.Click(); },
       [] {
         return std::vector<std::string>{frmPit11->txtRazemPlaca.Text(),
                                         frmPit11->txtRazemRazem.Text(),
                                         frmPit11->txtPrzychody77.Text()};
       }},
      {"PIT-11: Zapisz, Usuń",
       &frmPit11,
       zapisanyPit11,
       WpiszJubileusz,
       Odpowiedzi({answer::kYes, answer::kOk}),
       [] { frmPit11->cmdUsun.Click(); },
       {},
       PotwierdzZapis},
  };
}

TEST_F(OknaCzynnosciTest, TheTaxFormsPrintLoadAndDeleteTheSameAfterEveryChange) {
  SprawdzOkna(Pity());
}

// The month's bases typed into the card editor.
void WpiszPodstawy() {
  frmEdycjaKartoteki->txtBrutto.SetText("3333");
  frmEdycjaKartoteki->txtPodstawaZUS.SetText("3333");
  frmEdycjaKartoteki->txtPodstawaZdrowotna.SetText("2876,33");
  frmEdycjaKartoteki->txtPodstawaPodatku.SetText("2765");
}

// The annual card's printout and its views of the additional lists, and its
// editor's recomputation.
std::vector<Okno> OknaCzynnosciTest::Kartoteka() {
  return {
      {"kartoteka roczna: Drukowanie", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       Odpowiedzi({answer::kOk}), [] { frmKartotekaRoczna->CmdDrukowanie.Click(); }},
      {"kartoteka roczna: Dodatkowe", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       BezOdpowiedzi, [] { frmKartotekaRoczna->CmdDodatkowe.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid8); }},
      {"kartoteka roczna: Godziny", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       BezOdpowiedzi, [] { frmKartotekaRoczna->cmdGodziny.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid9); }},
      {"kartoteka roczna: Trzynastka", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       BezOdpowiedzi, [] { frmKartotekaRoczna->cmdTrzynastka.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid7); }},
      // The month fetched again in the step, after the change, its question
      // about the typing answered Nie.
      {"edycja kartoteki: marzec, Pobierz, podstawy, Pobierz, podstawy, Enter w brutto i w każdej "
       "podstawie, Przelicz, Zapisz",
       &frmEdycjaKartoteki,
       [] {
         OtworzKartoteke();
         frmKartotekaRoczna->cmdEdycjaK.Click();
         frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
         frmEdycjaKartoteki->cmdPobierz.Click();
       },
       [](testkit::ScriptedDialogs&) { WpiszPodstawy(); }, Odpowiedzi({answer::kNo}),
       [] {
         frmEdycjaKartoteki->cmdPobierz.Click();
         WpiszPodstawy();
         for (platform::TextBox* pole :
              {&frmEdycjaKartoteki->txtBrutto, &frmEdycjaKartoteki->txtPodstawaPodatku,
               &frmEdycjaKartoteki->txtPodstawaZdrowotna, &frmEdycjaKartoteki->txtPodstawaZUS})
           pole->PressKey(platform::vbKeyReturn);
         frmEdycjaKartoteki->cmdPrzelicz.Click();
         frmEdycjaKartoteki->cmdZapisz.Click();
       }},
  };
}

TEST_F(OknaCzynnosciTest, TheAnnualCardPrintsAndShowsTheSameAfterEveryChange) {
  SprawdzOkna(Kartoteka());
}

// Working time's, the holiday sheet's and sick leave's entries and printouts.
std::vector<Okno> OknaCzynnosciTest::CzasPracy() {
  return {
      {"czas pracy miesięczny: Drukuj", &frmCzasPracy, ZKarty(&FrmOsoba1::mnuMiesieczne),
       WpiszSzescGodzin, Odpowiedzi({answer::kYes}),
       [] { frmCzasPracy->cmdDrukCzasuPracy.Click(); }},
      // The months before and after are those of the window's own list and year.
      {"czas pracy miesięczny: Poprzedni, Drukuj, Następny, Następny, Drukuj", &frmCzasPracy,
       ZKarty(&FrmOsoba1::mnuMiesieczne), NicNieWpisane, Odpowiedzi({answer::kYes, answer::kYes}),
       [] {
         frmCzasPracy->cmdWroc.Click();
         frmCzasPracy->cmdDrukCzasuPracy.Click();
         frmCzasPracy->cmdNext.Click();
         frmCzasPracy->cmdNext.Click();
         frmCzasPracy->cmdDrukCzasuPracy.Click();
       }},
      {"czas pracy miesięczny: Wstaw, Zapisz Zmiany", &frmCzasPracy,
       ZKarty(&FrmOsoba1::mnuMiesieczne), WpiszSzescGodzin, BezOdpowiedzi,
       [] {
         frmCzasPracy->cmdWstawG.Click();
         frmCzasPracy->cmdZapiszZmiany.Click();
       }},
      {"czas pracy miesięczny: Zeruj, Zapisz Zmiany", &frmCzasPracy,
       ZKarty(&FrmOsoba1::mnuMiesieczne), WpiszSzescGodzin, BezOdpowiedzi,
       [] {
         frmCzasPracy->cmdZeruj.Click();
         frmCzasPracy->cmdZapiszZmiany.Click();
       }},
      {"czas pracy roczny: Drukuj",
       &frmRocznyCzasPracy,
       ZKarty(&FrmOsoba1::mnuRoczne),
       WpiszLimitDni,
       Odpowiedzi({answer::kYes}),
       [] { frmRocznyCzasPracy->cmdDrukujRC.Click(); },
       {},
       PotwierdzZapis},
      {"czas pracy roczny: limity",
       &frmRocznyCzasPracy,
       ZKarty(&FrmOsoba1::mnuRoczne),
       WpiszLimitDni,
       Odpowiedzi({answer::kOk, answer::kOk}),
       [] { frmRocznyCzasPracy->CmdLimity.Click(); },
       {},
       PotwierdzZapis},
      {"czas pracy roczny: godziny roczne",
       &frmRocznyCzasPracy,
       ZKarty(&FrmOsoba1::mnuRoczne),
       WpiszLimitDni,
       Odpowiedzi({answer::kOk, answer::kOk}),
       [] { frmRocznyCzasPracy->cmdGodzinyRoczne.Click(); },
       {},
       PotwierdzZapis},
      {"urlopy: Wylicz kwotę", &frmUrlopy, ZKarty(&FrmOsoba1::urlopy), WpiszU8, BezOdpowiedzi,
       [] { frmUrlopy->CmdWyliczkwoteUrlopu.Click(); },
       [] {
         return std::vector<std::string>{frmUrlopy->txtPodstawaBrutto.Text(),
                                         frmUrlopy->txtUrlopowaStawka.Text()};
       },
       PotwierdzZapis},
      {"urlopy: Wprowadź do czasu pracy",
       &frmUrlopy,
       ZKarty(&FrmOsoba1::urlopy),
       WpiszU8,
       Odpowiedzi({answer::kOk}),
       [] { frmUrlopy->cmdWprowadzUrlopyDoCzasu.Click(); },
       {},
       PotwierdzZapis},
      {"urlopy: Drukuj wykaz",
       &frmUrlopy,
       ZKarty(&FrmOsoba1::urlopy),
       WpiszU8,
       Odpowiedzi({answer::kYes}),
       [] { frmUrlopy->cmdDrukujWykaz.Click(); },
       {},
       PotwierdzZapis},
      {"chorobowe: Wprowadź do czasu pracy", &frmChorobowe, ZKarty(&FrmOsoba1::chorobowe),
       WpiszDwaDniChorobowego, Odpowiedzi({answer::kOk}),
       [] { frmChorobowe->cmdWprowadzDoCzasuPracy.Click(); }},
  };
}

TEST_F(OknaCzynnosciTest, WorkingTimeHolidaysAndSickLeaveDoTheSameAfterEveryChange) {
  SprawdzOkna(CzasPracy());
}

// The transfer window's files, the set grid's save and the bank window's files.
std::vector<Okno> OknaCzynnosciTest::ZusIBank() {
  return {
      {"do ZUS: termin 15, zestaw A, Połącz, zbiór rozliczeniowy", &frmDoZUS,
       [this] {
         std::filesystem::copy_file(testkit::ShippedMasterFolder() / "wzorc.kdu",
                                    folder.Path() / "ABC" / "zus" / "wzorc.kdu");
         frmTrelvin->mnuDoZUS.Click();
         frmDoZUS->txtTerminPlatnosci.SetText("15");
       },
       WpiszZestawZUS, Odpowiedzi({answer::kOk, answer::kOk, answer::kOk}),
       [] {
         frmDoZUS->CmdPolacz.Click();
         frmDoZUS->CmdWykonajRCA.Click();
       }},
      {"do ZUS: zestaw C, Zachowaj", &frmDoZUS, [] { frmTrelvin->mnuDoZUS.Click(); },
       [](testkit::ScriptedDialogs&) { frmDoZUS->txtZestawZUS.SetText("C"); }, BezOdpowiedzi,
       [] { frmDoZUS->cmdZachowaj.Click(); }},
      {"zestaw RCP: zmiana, Zapisz", &frmRCP, [this] { OtworzZestawRCP(); },
       [](testkit::ScriptedDialogs& d) {
         d.Type("100");
         frmRCP->MSFlexGrid1.ClickCell(1, 5);
       },
       BezOdpowiedzi, [] { frmRCP->cmdZapiszZmiany.Click(); }},
      {"do banku: Utwórz zbiór ROR, kwota 6000, Na dyskietkę", &frmDoBanku, OtworzZbiorRor,
       WpiszKwotePrzelewu,
       [this](testkit::ScriptedDialogs& d) {
         d.Answer(answer::kYes)
             .ChooseFile((folder.Path() / "ABC" / "bank.txt").string())
             .Answer(answer::kOk);
       },
       [] { frmDoBanku->CmdNaDyskietke.Click(); }},
      {"do banku: Utwórz zbiór ROR, kwota 6000, sortuj, Zapisz posortowany", &frmDoBanku,
       OtworzZbiorRor, WpiszKwotePrzelewu, Odpowiedzi({answer::kYes}),
       [] {
         frmDoBanku->cmdSort.Click();
         frmDoBanku->cmdZapiszPosortowany.Click();
       }},
  };
}

TEST_F(OknaCzynnosciTest, TheTransferSetAndBankFilesAreTheSameAfterEveryChange) {
  SprawdzOkna(ZusIBank());
}

// LEWANDOWSKI's March pay of Etat paid in cash rather than to his account, so
// that it has banknotes.
void WyplataGotowka() {
  const std::string sciezka = SciezkaPlikuKart("Etat", "0903");
  std::vector<RekordKarty> karty = CzytajKarty(sciezka);
  for (RekordKarty& karta : karty) {
    karta.ROR = 0;
    karta.DoWyplaty = 4321.87;
  }
  testkit::ZapiszKarty(sciezka, karty);
}

// LEWANDOWSKI's card closed by its "Koniec", which shows the payroll list
// window of the card's own list, and LEWANDOWSKI's page of that tab shown.
std::function<void()> PoKoncuKarty(int zakladka) {
  return [zakladka] {
    frmOsoba1->cmdKoniecP.Click();
    NaZakladce(zakladka)();
  };
}

// The payroll list window's zeroing, calibration, people, pages' deletions,
// previews and printouts, and the personnel printouts' list of employees.
std::vector<Okno> OknaCzynnosciTest::Lista() {
  return {
      {"lista płac: Zerowanie", &frmlista, [] {}, NicNieWpisane, Odpowiedzi({answer::kOk}),
       [] { frmlista->CmdZerowanie.Click(); }},
      {"lista płac: Dodaj osobę, Zapisz", &frmlista, [] {}, NicNieWpisane,
       Odpowiedzi({answer::kOk, answer::kOk}),
       [] {
         frmlista->cmdDodajOsobe.Click();
         frmOsoba1->txtNazwisko.SetText("NOWAK");
         frmOsoba1->txtImie.SetText("ANNA");
         frmOsoba1->txtPesel.SetText("79030512345");
         frmOsoba1->txtDataUrodzenia.SetText("05-03-1979");
         frmOsoba1->cmdZapiszNowaOsobe.Click();
       }},
      {"lista płac: Usuń osobę", &frmlista, [] { frmlista->lstlista.ClickItem(0); }, NicNieWpisane,
       Odpowiedzi({answer::kOk, answer::kYes}), [] { frmlista->cmdUsun.Click(); }},
      {"godziny: Usuń", &frmlista, NaZakladce(1), WpiszGodziny, Odpowiedzi({answer::kOk}),
       [] { ZakladkiListy().godziny.CmdUsunGodziny.Click(); }},
      {"dodatki: Usuń", &frmlista, NaZakladce(2), WpiszDodatek,
       Odpowiedzi({answer::kOk, answer::kNo}),
       [] { ZakladkiListy().dodatki.cmdUsunDodatki.Click(); }},
      {"trzynastka: Wylicz, Usuń", &frmlista, [this] { OtworzTrzynastke(); }, WpiszTrzynastke,
       Odpowiedzi({answer::kOk}),
       [] {
         ZakladkiListy().trzynastki.cmdWyliczT.Click();
         ZakladkiListy().trzynastki.CmdUsunTrzynastke.Click();
       }},
      {"trzynastka: Wylicz, Drukuj", &frmlista, [this] { OtworzTrzynastke(); }, WpiszTrzynastke,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] {
         ZakladkiListy().trzynastki.cmdWyliczT.Click();
         ZakladkiListy().trzynastki.CmddrukTrzyn.Click();
       }},
      // The chooser shows Umowy's payroll list window; the card's "Koniec" shows
      // Etat's again, whose hours preview works on Etat, not on the list chosen.
      {"karta → Koniec → lista płac → podgląd godzin: Drukuj listę godzin", &frmOsoba1, OtworzKarte,
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] {
         frmOsoba1->cmdKoniecP.Click();
         frmlista->lstlista.ClickItem(0);
         frmlista->cmdPodgladGodzin.Click();
         frmPodgladGodzin->cmdDrukujListeG.Click();
       }},
      // The same way back shows the pages of the 13th salary, the jubilee
      // award and the holiday benefit with LEWANDOWSKI's lines of Etat, which
      // are other than his lines of Umowy.
      {"karta → Koniec → lista płac → trzynastka", &frmOsoba1, OtworzKarte, NicNieWpisane,
       BezOdpowiedzi, PoKoncuKarty(3),
       [] {
         const StronaTrzynastki& t = ZakladkiListy().trzynastki;
         return std::vector<std::string>{t.lbNazwiskoImie3.Caption(), t.txtRokDoPodstawy.Text(),
                                         t.txtOdKwoty.Text(), t.txtWskaznik.Text(),
                                         t.txtKwotaTrz.Text()};
       }},
      {"karta → Koniec → lista płac → jubileusze", &frmOsoba1, OtworzKarte, NicNieWpisane,
       BezOdpowiedzi, PoKoncuKarty(4),
       [] {
         const StronaJubileuszy& j = ZakladkiListy().jubileusze;
         return std::vector<std::string>{j.lbNazwiskoImie4.Caption(), j.txtPodstawaJ.Text(),
                                         j.lbPodatekJ.Caption(), j.lbDowyplatyJUB.Caption()};
       }},
      {"karta → Koniec → lista płac → świadczenia urlopowe", &frmOsoba1, OtworzKarte, NicNieWpisane,
       BezOdpowiedzi, PoKoncuKarty(5),
       [] {
         const StronaSwiadczen& u = ZakladkiListy().swiadczenia;
         return std::vector<std::string>{u.lbNazwiskoImie5.Caption(), u.txtPodstawaU.Text(),
                                         u.LbPodatekU.Caption(), u.LbDoWyplatyU.Caption()};
       }},
      {"lista płac: Paski", &frmlista, [] {}, NicNieWpisane, Odpowiedzi({answer::kYes}),
       [] { frmlista->CmdPaski.Click(); }},
      {"lista płac: Drukuj listę", &frmlista, [] {}, NicNieWpisane, Odpowiedzi({answer::kYes}),
       [] { frmlista->cmdDrukListy.Click(); }},
      {"podgląd godzin: Drukuj paski", &frmPodgladGodzin, OtworzPodgladGodzin, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }},
      // The header and the list of hours are read afresh each time they take
      // the focus.
      {"podgląd godzin: nagłówek i lista", &frmPodgladGodzin, OtworzPodgladGodzin, NicNieWpisane,
       BezOdpowiedzi,
       [] {
         frmPodgladGodzin->lstNaglowekG.SetFocus();
         frmPodgladGodzin->lstListaG.SetFocus();
       },
       [] {
         std::vector<std::string> widok = Pozycje(frmPodgladGodzin->lstNaglowekG);
         for (const std::string& wiersz : Pozycje(frmPodgladGodzin->lstListaG))
           widok.push_back(wiersz);
         return widok;
       }},
      {"lista płac: Kalibracja bazy", &frmlista, [] {}, NicNieWpisane, Odpowiedzi({answer::kOk}),
       [] { frmlista->CmdSol1.Click(); }, [] { return Pozycje(frmlista->lstlista); }},
      {"podgląd wydruku: Przeglądaj listę", &frmPodgladWydruku, [this] { OtworzPodgladWydruku(); },
       NicNieWpisane, BezOdpowiedzi, [] { frmPodgladWydruku->cmdPrzegladaj.Click(); },
       [] { return Pozycje(frmPodgladWydruku->lstPodlgladListy); }},
      {"drukowanie dodatków: Paski", &frmDrukujDodatki, OtworzDrukowanieDodatkow, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmDrukujDodatki->cmdPaskiD.Click(); }},
      {"drukowanie dodatków: Podgląd dodatków", &frmDrukujDodatki, OtworzDrukowanieDodatkow,
       NicNieWpisane, BezOdpowiedzi, [] { frmDrukujDodatki->CmdPodgladDodatki.Click(); },
       [] { return Pozycje(frmDrukujDodatki->lstListaD); }},
      {"druki kadrowe: Druk listy pracowników", &frmDrukiKadr, [] { frmTrelvin->Kadry.Click(); },
       NicNieWpisane, Odpowiedzi({answer::kYes}), [] { frmDrukiKadr->CmdDrukujListeO.Click(); }},
      {"podgląd wydruku: specyfikacja banknotów", &frmPodgladWydruku,
       [this] {
         WyplataGotowka();
         OtworzPodgladWydruku();
       },
       NicNieWpisane, Odpowiedzi({answer::kOk, answer::kOk}),
       [] { frmPodgladWydruku->CmdSpecyfikacja.Click(); }},
  };
}

TEST_F(OknaCzynnosciTest, ThePayrollListWindowsActionsDoTheSameAfterEveryChange) {
  SprawdzOkna(Lista());
}

// LEWANDOWSKI's pay records of both lists given costs, a relief and a tax
// rate, which a change of costs replaces.
void DajKoszty() {
  for (const char* lista : {"Etat", "Umowy"}) {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac(lista));
    for (RekordPlacy& placa : place) {
      placa.KosztyUzyskania = 111.25;
      placa.KwotaUlgi = 46.33;
      placa.ZastosStaPOD = .19;
    }
    ZapiszPlikPlac(SciezkaPlikuPlac(lista), kTymczasowyPlac, place);
  }
}

// Etat's cards of March made by the card run and the list printed, which
// writes the month's sums; then February's card of LEWANDOWSKI given another
// bonus of 400, which raises its gross and its base, so that March's cards,
// whose sums the summary takes, were made on a year of his changed since.
void KartyMarcaNaZmienionymRoku(testkit::ScriptedDialogs& d) {
  const testkit::PrinterCapture drukarka;
  d.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  d.Answer(answer::kYes);
  frmlista->cmdDrukListy.Click();
  const std::string luty = SciezkaPlikuKart("Etat", "0902");
  std::vector<RekordKarty> karty = CzytajKarty(luty);
  karty.at(0).Premia += 400;
  karty.at(0).Brutto += 400;
  karty.at(0).PodstawaZUS += 400;
  testkit::ZapiszKarty(luty, karty);
}

// The summary's preview, the documents' data, the letter's printout, the
// trips' printouts and the rates window's change of costs.
std::vector<Okno> OknaCzynnosciTest::Inne() {
  return {
      // The summary of March asks of March's cards made on a changed year,
      // whatever month is in force when it is shown.
      {"zbiorówka list: Podgląd", &FrmZborkaL,
       [this] {
         KartyMarcaNaZmienionymRoku(dialogi);
         frmTrelvin->ZbiorkaL.Click();
       },
       NicNieWpisane, Odpowiedzi({answer::kYes}), [] { FrmZborkaL->CmdPodglad.Click(); },
       [] {
         std::vector<std::string> linie = Pozycje(FrmZborkaL->lstGlowaZbiorowki);
         for (const std::string& linia : Pozycje(FrmZborkaL->LstPodgladZbiorowkiL))
           linie.push_back(linia);
         return linie;
       }},
      {"dokumenty: kierownik, Zapisz dane", &frmDokumentWord, OtworzDokumenty, WpiszKierownika,
       BezOdpowiedzi, [] { frmDokumentWord->cmdZapiszDane.Click(); }},
      {"edytor listów: Drukuj",
       &frmRTFEdycja,
       OtworzList,
       WpiszPismo,
       BezOdpowiedzi,
       [] { frmRTFEdycja->cmdDrukuj.Click(); },
       {},
       WybierzPismo()},
      {"delegacje: Drukuj rozliczenie", &frmDelegacje, [this] { OtworzDelegacje(); },
       WpiszDelegacje, Odpowiedzi({answer::kYes}),
       [] { frmDelegacje->CmdDrukujRozliczenie.Click(); }},
      {"delegacje: Drukuj zestawienie", &frmDelegacje, [this] { OtworzDelegacje(); },
       WpiszDelegacje, Odpowiedzi({answer::kYes}),
       [] { frmDelegacje->cmdDrukujZestawienie.Click(); }},
      {"stawki: koszty 125, Zmiana kosztów", &frmPodatki,
       [] {
         DajKoszty();
         frmTrelvin->stawki.Click();
       },
       [](testkit::ScriptedDialogs&) {
         frmPodatki->txtKosztyUzyskania.SetText("125");
         frmPodatki->txtPRKu.SetText("156,25");
         frmPodatki->txtKwotaUlgi.SetText("46,33");
         frmPodatki->txtStawka1.SetText("18");
       },
       Odpowiedzi({answer::kOk}), [] { frmPodatki->CmdZmianaKosztow.Click(); }},
  };
}

TEST_F(OknaCzynnosciTest, TheSummaryDocumentsTripsAndRatesDoTheSameAfterEveryChange) {
  SprawdzOkna(Inne());
}

}  // namespace
}  // namespace czynnosci
}  // namespace okna_wszystkie_test
