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
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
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
  std::function<void()> TrzynastkaOtwarta();
};

// What the last printing step printed: each document's name, which the
// desktop gives the PDF file it makes in `wydruki`, then its lines.
std::vector<std::string>& WydrukiKroku() {
  static std::vector<std::string> wydruki;
  return wydruki;
}

// The step taken on a printer of its own, whose documents the row's view
// shows with their names.
std::function<void()> ZNazwamiWydrukow(std::function<void()> krok) {
  return [krok] {
    WydrukiKroku().clear();
    const testkit::PrinterCapture drukarka;
    krok();
    for (const testkit::CapturedDocument& dokument : drukarka.Documents()) {
      WydrukiKroku().push_back("dokument „" + dokument.name + "”");
      for (const std::string& linia : dokument.Texts())
        WydrukiKroku().push_back(linia);
    }
  };
}

// A row whose step prints: its documents are compared with their names.
Okno Drukujace(Okno okno) {
  okno.krok = ZNazwamiWydrukow(okno.krok);
  okno.widok = [] { return WydrukiKroku(); };
  return okno;
}

// Every cell of a grid, row by row.
std::vector<std::string> Komorki(const platform::MSFlexGrid& siatka) {
  std::vector<std::string> komorki;
  for (int r = 0; r < siatka.Rows(); ++r) {
    for (int c = 0; c < siatka.Cols(); ++c)
      komorki.push_back(siatka.TextMatrix(r, c));
  }
  return komorki;
}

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

// LEWANDOWSKI's card opened from Etat's payroll list window by "Pokaż Wybrane".
void OtworzKarte() {
  frmlista->lstlista.ClickItem(0);
  frmlista->cmdWybrane.Click();
}
// A window opened by an item of LEWANDOWSKI's card's menu.
std::function<void()> ZKarty(platform::Menu FrmOsoba1::*pozycja) {
  return [pozycja] {
    OtworzKarte();
    ((*frmOsoba1).*pozycja).Click();
  };
}
// LEWANDOWSKI's annual card, from his employee card.
void OtworzKartoteke() {
  OtworzKarte();
  frmOsoba1->Roczna.Click();
}
// His PIT-11, from the annual card, with the year's amounts fetched.
void OtworzPit11() {
  OtworzKartoteke();
  frmKartotekaRoczna->CmdPit11.Click();
}

// The year's amounts fetched into his PIT-11 and saved, then a jubilee award
// typed.
void ZapisanyPit11(testkit::ScriptedDialogs& d) {
  frmPit11->cmdPobierz.Click();
  d.Answer(answer::kOk);
  frmPit11->cmdZapisz.Click();
  frmPit11->txtJubileusz.SetText("100");
}

// PIT-4 and PIT-11.
std::vector<Okno> OknaCzynnosciTest::Pity() {
  const auto wyliczonyPit4 = [](testkit::ScriptedDialogs&) {
    frmPit4->CmdWyliczPIT4.Click();
    frmPit4->txtKwotaPotracenia.SetText("10");
  };
  return {
      Drukujace({"PIT-4: Wylicz, Drukuj", &frmPit4, [] { frmTrelvin->mnuPit4.Click(); },
                 wyliczonyPit4, Odpowiedzi({answer::kYes}),
                 [] {
                   frmPit4->cmdWylicz.Click();
                   frmPit4->CmdDrukujPIT4.Click();
                 }}),
      {"PIT-4: Zapisz, Ze zbioru", &frmPit4,
       [] {
         frmTrelvin->mnuPit4.Click();
         frmPit4->CmdWyliczPIT4.Click();
         frmPit4->cmdZapiszPit4.Click();
       },
       [](testkit::ScriptedDialogs&) { frmPit4->txtKwotaPotracenia.SetText("10"); },
       Odpowiedzi({answer::kNo}), [] { frmPit4->CmdZeZbioru.Click(); },
       [] {
         return std::vector<std::string>{
             frmPit4->TxtIlosc1.Text(),          frmPit4->txtSumaWyplat1.Text(),
             frmPit4->txtZaliczka1.Text(),       frmPit4->TxtRazemIloscPod.Text(),
             frmPit4->txtKwotaPotracenia.Text(), frmPit4->txtKwotaDoWplaty.Text()};
       }},
      Drukujace({"PIT-11: Zapisz, Drukuj", &frmPit11, OtworzPit11, ZapisanyPit11,
                 Odpowiedzi({answer::kYes, answer::kYes}), [] { frmPit11->cmdDrukuj.Click(); }}),
      Drukujace({"PIT-11: Zapisz, Drukuj PIT-40", &frmPit11, OtworzPit11, ZapisanyPit11,
                 Odpowiedzi({answer::kYes, answer::kYes}),
                 [] { frmPit11->cmdDrukujPIT40.Click(); }}),
      {"PIT-11 bez jego wpisu: Zapisz, Dopisz", &frmPit11,
       [this] {
         folder.WriteFile("ABC\\PIT11\\Etat0912.dta", "");
         OtworzPit11();
       },
       ZapisanyPit11, Odpowiedzi({answer::kOk}), [] { frmPit11->cmdDopisz.Click(); }},
      {"PIT-11: Zapisz, Usuń", &frmPit11, OtworzPit11, ZapisanyPit11,
       Odpowiedzi({answer::kYes, answer::kOk}), [] { frmPit11->cmdUsun.Click(); }},
  };
}

TEST_F(OknaCzynnosciTest, TheTaxFormsPrintLoadAndDeleteTheSameAfterEveryChange) {
  SprawdzOkna(Pity());
}

// The annual card's printout and its views of the additional lists, and its
// editor's recomputation.
std::vector<Okno> OknaCzynnosciTest::Kartoteka() {
  return {
      Drukujace({"kartoteka roczna: Drukowanie", &frmKartotekaRoczna, OtworzKartoteke,
                 NicNieWpisane, Odpowiedzi({answer::kOk}),
                 [] { frmKartotekaRoczna->CmdDrukowanie.Click(); }}),
      {"kartoteka roczna: Dodatkowe", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       BezOdpowiedzi, [] { frmKartotekaRoczna->CmdDodatkowe.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid8); }},
      {"kartoteka roczna: Godziny", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       BezOdpowiedzi, [] { frmKartotekaRoczna->cmdGodziny.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid9); }},
      {"kartoteka roczna: Trzynastka", &frmKartotekaRoczna, OtworzKartoteke, NicNieWpisane,
       Odpowiedzi({answer::kOk}), [] { frmKartotekaRoczna->cmdTrzynastka.Click(); },
       [] { return Komorki(frmKartotekaRoczna->MSFlexGrid7); }},
      {"edycja kartoteki: marzec, podstawy, Enter, Zapisz", &frmEdycjaKartoteki,
       [] {
         OtworzKartoteke();
         frmKartotekaRoczna->cmdEdycjaK.Click();
         frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
         frmEdycjaKartoteki->cmdPobierz.Click();
       },
       [](testkit::ScriptedDialogs&) {
         frmEdycjaKartoteki->txtBrutto.SetText("3333");
         frmEdycjaKartoteki->txtPodstawaZUS.SetText("3333");
         frmEdycjaKartoteki->txtPodstawaZdrowotna.SetText("2876,33");
         frmEdycjaKartoteki->txtPodstawaPodatku.SetText("2765");
       },
       BezOdpowiedzi,
       [] {
         frmEdycjaKartoteki->txtPodstawaZUS.PressKey(platform::vbKeyReturn);
         frmEdycjaKartoteki->cmdZapisz.Click();
       }},
  };
}

TEST_F(OknaCzynnosciTest, TheAnnualCardPrintsAndShowsTheSameAfterEveryChange) {
  SprawdzOkna(Kartoteka());
}

// Six hours typed on the 2nd of March in the monthly working time.
void SzescGodzin(testkit::ScriptedDialogs& d) {
  d.Type("6");
  frmCzasPracy->MSFlexGrid1.ClickCell(2, 2);
}
// A limit of 20 days typed for March in the yearly working time.
void LimitDni(testkit::ScriptedDialogs& d) {
  d.Type("20");
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, FrmRocznyCzasPracy::kLimitDni);
}
// A day of holiday typed on the 2nd of March in the holiday sheet.
void DzienUrlopu(testkit::ScriptedDialogs& d) {
  d.Type("U8");
  frmUrlopy->MSFlexGrid1.ClickCell(3, 2);
}

// Working time's, the holiday sheet's and sick leave's entries and printouts.
std::vector<Okno> OknaCzynnosciTest::CzasPracy() {
  return {
      Drukujace({"czas pracy miesięczny: Drukuj", &frmCzasPracy, ZKarty(&FrmOsoba1::mnuMiesieczne),
                 SzescGodzin, Odpowiedzi({answer::kYes}),
                 [] { frmCzasPracy->cmdDrukCzasuPracy.Click(); }}),
      {"czas pracy miesięczny: Wstaw, Zapisz Zmiany", &frmCzasPracy,
       ZKarty(&FrmOsoba1::mnuMiesieczne), SzescGodzin, BezOdpowiedzi,
       [] {
         frmCzasPracy->cmdWstawG.Click();
         frmCzasPracy->cmdZapiszZmiany.Click();
       }},
      {"czas pracy miesięczny: Zeruj, Zapisz Zmiany", &frmCzasPracy,
       ZKarty(&FrmOsoba1::mnuMiesieczne), SzescGodzin, BezOdpowiedzi,
       [] {
         frmCzasPracy->cmdZeruj.Click();
         frmCzasPracy->cmdZapiszZmiany.Click();
       }},
      Drukujace({"czas pracy roczny: Drukuj", &frmRocznyCzasPracy, ZKarty(&FrmOsoba1::mnuRoczne),
                 LimitDni, Odpowiedzi({answer::kYes}),
                 [] { frmRocznyCzasPracy->cmdDrukujRC.Click(); }}),
      {"czas pracy roczny: limity", &frmRocznyCzasPracy, ZKarty(&FrmOsoba1::mnuRoczne), LimitDni,
       Odpowiedzi({answer::kOk, answer::kOk}), [] { frmRocznyCzasPracy->CmdLimity.Click(); }},
      {"czas pracy roczny: godziny roczne", &frmRocznyCzasPracy, ZKarty(&FrmOsoba1::mnuRoczne),
       LimitDni, Odpowiedzi({answer::kOk, answer::kOk}),
       [] { frmRocznyCzasPracy->cmdGodzinyRoczne.Click(); }},
      {"urlopy: Wylicz kwotę", &frmUrlopy, ZKarty(&FrmOsoba1::urlopy), DzienUrlopu, BezOdpowiedzi,
       [] { frmUrlopy->CmdWyliczkwoteUrlopu.Click(); },
       [] {
         return std::vector<std::string>{frmUrlopy->txtPodstawaBrutto.Text(),
                                         frmUrlopy->txtUrlopowaStawka.Text()};
       }},
      {"urlopy: Wprowadź do czasu pracy", &frmUrlopy, ZKarty(&FrmOsoba1::urlopy), DzienUrlopu,
       Odpowiedzi({answer::kOk}), [] { frmUrlopy->cmdWprowadzUrlopyDoCzasu.Click(); }},
      Drukujace({"urlopy: Drukuj wykaz", &frmUrlopy, ZKarty(&FrmOsoba1::urlopy), DzienUrlopu,
                 Odpowiedzi({answer::kYes}), [] { frmUrlopy->cmdDrukujWykaz.Click(); }}),
      {"chorobowe: Wprowadź do czasu pracy", &frmChorobowe, ZKarty(&FrmOsoba1::chorobowe),
       [](testkit::ScriptedDialogs&) {
         frmChorobowe->txtSredniaCH1.SetText("200");
         frmChorobowe->txtLiczbadni1.SetText("2");
         frmChorobowe->txtokresOd1.SetText("02032009");
         frmChorobowe->txtokresDo1.SetText("03032009");
       },
       Odpowiedzi({answer::kOk}), [] { frmChorobowe->cmdWprowadzDoCzasuPracy.Click(); }},
  };
}

TEST_F(OknaCzynnosciTest, WorkingTimeHolidaysAndSickLeaveDoTheSameAfterEveryChange) {
  SprawdzOkna(CzasPracy());
}

// The contribution set built from the transfer window.
void ZbudujZestaw() {
  frmTrelvin->mnuDoZUS.Click();
  frmDoZUS->CmdPolacz.Click();
}
// The bank transfers' window with its transfer file made.
void UtworzZbiorRor(testkit::ScriptedDialogs&) {
  frmDoBanku->txtNrUnikatowy.SetText("1020");
  frmDoBanku->CmdUtworzRor.Click();
}

// The transfer window's files, the set grid's save and the bank window's files.
std::vector<Okno> OknaCzynnosciTest::ZusIBank() {
  return {
      {"do ZUS: Połącz, zbiór rozliczeniowy", &frmDoZUS,
       [this] {
         std::filesystem::copy_file(testkit::ShippedMasterFolder() / "wzorc.kdu",
                                    folder.Path() / "ABC" / "zus" / "wzorc.kdu");
         frmTrelvin->mnuDoZUS.Click();
       },
       [](testkit::ScriptedDialogs&) { frmDoZUS->txtTerminPlatnosci.SetText("15"); },
       Odpowiedzi({answer::kOk, answer::kOk, answer::kOk}),
       [] {
         frmDoZUS->CmdPolacz.Click();
         frmDoZUS->CmdWykonajRCA.Click();
       }},
      {"do ZUS: zestaw C, Zachowaj", &frmDoZUS, [] { frmTrelvin->mnuDoZUS.Click(); },
       [](testkit::ScriptedDialogs&) { frmDoZUS->txtZestawZUS.SetText("C"); }, BezOdpowiedzi,
       [] { frmDoZUS->cmdZachowaj.Click(); }},
      {"zestaw RCP: zmiana, Zapisz", &frmRCP,
       [this] {
         dialogi.Answer(answer::kOk);
         ZbudujZestaw();
         frmDoZUS->CmdPodgladRCP.Click();
       },
       [](testkit::ScriptedDialogs& d) {
         d.Type("100");
         frmRCP->MSFlexGrid1.ClickCell(1, 5);
       },
       BezOdpowiedzi, [] { frmRCP->cmdZapiszZmiany.Click(); }},
      {"do banku: Utwórz zbiór ROR, Na dyskietkę", &frmDoBanku,
       [] { frmTrelvin->mnuBanki.Click(); }, UtworzZbiorRor,
       [this](testkit::ScriptedDialogs& d) {
         d.Answer(answer::kYes)
             .ChooseFile((folder.Path() / "ABC" / "bank.txt").string())
             .Answer(answer::kOk);
       },
       [] { frmDoBanku->CmdNaDyskietke.Click(); }},
      {"do banku: sortuj, Zapisz posortowany", &frmDoBanku, [] { frmTrelvin->mnuBanki.Click(); },
       UtworzZbiorRor, Odpowiedzi({answer::kYes}),
       [] {
         frmDoBanku->cmdSort.Click();
         frmDoBanku->cmdZapiszPosortowany.Click();
       }},
  };
}

TEST_F(OknaCzynnosciTest, TheTransferSetAndBankFilesAreTheSameAfterEveryChange) {
  SprawdzOkna(ZusIBank());
}

// LEWANDOWSKI chosen in Etat's payroll list window and the additional list's
// page of that tab shown.
std::function<void()> NaZakladce(int zakladka) {
  return [zakladka] {
    frmlista->lstlista.ClickItem(0);
    frmlista->TabStrip1.ClickTab(zakladka);
  };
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

// The 13th salary's page shown, its month's file made on the question.
std::function<void()> OknaCzynnosciTest::TrzynastkaOtwarta() {
  return [this] {
    dialogi.Answer(answer::kOk);
    NaZakladce(3)();
  };
}

// The payroll list window's zeroing, people, pages' deletions and printouts.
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
      {"godziny: Usuń", &frmlista, NaZakladce(1),
       [](testkit::ScriptedDialogs&) { ZakladkiListy().godziny.txtSta2.SetText("100"); },
       Odpowiedzi({answer::kOk}), [] { ZakladkiListy().godziny.CmdUsunGodziny.Click(); }},
      {"dodatki: Usuń", &frmlista, NaZakladce(2),
       [](testkit::ScriptedDialogs&) { ZakladkiListy().dodatki.txtDodatek1.SetText("500"); },
       Odpowiedzi({answer::kOk, answer::kNo}),
       [] { ZakladkiListy().dodatki.cmdUsunDodatki.Click(); }},
      {"trzynastka: Wylicz, Usuń", &frmlista, TrzynastkaOtwarta(),
       [](testkit::ScriptedDialogs&) {
         ZakladkiListy().trzynastki.txtOdKwoty.SetText("6500");
         ZakladkiListy().trzynastki.txtWskaznik.SetText("8,5");
       },
       Odpowiedzi({answer::kOk}),
       [] {
         ZakladkiListy().trzynastki.cmdWyliczT.Click();
         ZakladkiListy().trzynastki.CmdUsunTrzynastke.Click();
       }},
      Drukujace({"trzynastka: Wylicz, Drukuj", &frmlista, TrzynastkaOtwarta(),
                 [](testkit::ScriptedDialogs&) {
                   ZakladkiListy().trzynastki.txtOdKwoty.SetText("6500");
                   ZakladkiListy().trzynastki.txtWskaznik.SetText("8,5");
                 },
                 [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
                 [] {
                   ZakladkiListy().trzynastki.cmdWyliczT.Click();
                   ZakladkiListy().trzynastki.CmddrukTrzyn.Click();
                 }}),
      // The chooser shows Umowy's payroll list window; the card's "Koniec" shows
      // Etat's again, whose hours preview works on Etat, not on the list chosen.
      Drukujace({"karta → Koniec → lista płac → podgląd godzin: Drukuj listę godzin", &frmOsoba1,
                 OtworzKarte, NicNieWpisane,
                 [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
                 [] {
                   frmOsoba1->cmdKoniecP.Click();
                   frmlista->lstlista.ClickItem(0);
                   frmlista->cmdPodgladGodzin.Click();
                   frmPodgladGodzin->cmdDrukujListeG.Click();
                 }}),
      Drukujace({"lista płac: Paski", &frmlista, [] {}, NicNieWpisane, Odpowiedzi({answer::kYes}),
                 [] { frmlista->CmdPaski.Click(); }}),
      Drukujace({"lista płac: Drukuj listę", &frmlista, [] {}, NicNieWpisane,
                 Odpowiedzi({answer::kYes}), [] { frmlista->cmdDrukListy.Click(); }}),
      Drukujace({"podgląd godzin: Drukuj paski", &frmPodgladGodzin,
                 [] {
                   frmlista->lstlista.ClickItem(0);
                   frmlista->cmdPodgladGodzin.Click();
                 },
                 NicNieWpisane,
                 [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
                 [] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }}),
      Drukujace({"podgląd wydruku: specyfikacja banknotów", &frmPodgladWydruku,
                 [this] {
                   WyplataGotowka();
                   dialogi.Type("");
                   frmlista->cmdPodglad.Click();
                 },
                 NicNieWpisane, Odpowiedzi({answer::kOk, answer::kOk}),
                 [] { frmPodgladWydruku->CmdSpecyfikacja.Click(); }}),
  };
}

TEST_F(OknaCzynnosciTest, ThePayrollListWindowsActionsDoTheSameAfterEveryChange) {
  SprawdzOkna(Lista());
}

// LEWANDOWSKI of Etat chosen in the personnel printouts window and his
// documents window opened from it.
void OtworzDokumenty() {
  frmTrelvin->Kadry.Click();
  frmDrukiKadr->lstListaW.ClickItem(0);
  frmDrukiKadr->CmdWord.Click();
}
// The letter "Dodatek trudnościowy" opened in the letter editor from his
// documents.
void OtworzList() {
  OtworzDokumenty();
  for (int i = 0; i < frmDokumentWord->cmbWyborDokumentu.ListCount(); ++i) {
    if (frmDokumentWord->cmbWyborDokumentu.List(i) == "Dodatek trudnościowy")
      frmDokumentWord->cmbWyborDokumentu.ClickItem(i);
  }
}
// A new trip of LEWANDOWSKI to Poznań typed into the trips window.
void WpiszDelegacje(testkit::ScriptedDialogs&) {
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  frmDelegacje->MSFlexGrid3.AddItem(
      "1\tKalisz\t15-03-2009\t8,00\tPoznań\t15-03-2009\t20,00\t12,00\tPolska\tPLN\t23\t"
      "0,5\t23\t1\t11,5");
  frmDelegacje->txtDiety.SetText("11,50");
  frmDelegacje->cmbSrodekTransportu.SetText("Pociąg");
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

// The summary's preview, the documents' data, the letter's printout, the
// trips' printouts and the rates window's change of costs.
std::vector<Okno> OknaCzynnosciTest::Inne() {
  return {
      {"zbiorówka list: Podgląd", &FrmZborkaL, [] { frmTrelvin->ZbiorkaL.Click(); }, NicNieWpisane,
       Odpowiedzi({answer::kOk}), [] { FrmZborkaL->CmdPodglad.Click(); },
       [] {
         std::vector<std::string> linie = Pozycje(FrmZborkaL->lstGlowaZbiorowki);
         for (const std::string& linia : Pozycje(FrmZborkaL->LstPodgladZbiorowkiL))
           linie.push_back(linia);
         return linie;
       }},
      {"dokumenty: kierownik, Zapisz dane", &frmDokumentWord, OtworzDokumenty,
       [](testkit::ScriptedDialogs&) { frmDokumentWord->txtKierownik.SetText("Anna Kierownik"); },
       BezOdpowiedzi, [] { frmDokumentWord->cmdZapiszDane.Click(); }},
      Drukujace({"edytor listów: Drukuj", &frmRTFEdycja, OtworzList,
                 [](testkit::ScriptedDialogs&) { frmRTFEdycja->rtfDokument.Type("Pismo"); },
                 BezOdpowiedzi, [] { frmRTFEdycja->cmdDrukuj.Click(); }}),
      Drukujace({"delegacje: Drukuj rozliczenie", &frmDelegacje,
                 [this] {
                   dialogi.Answer(answer::kYes);
                   frmTrelvin->mnuDelegacje.Click();
                 },
                 WpiszDelegacje, Odpowiedzi({answer::kYes}),
                 [] { frmDelegacje->CmdDrukujRozliczenie.Click(); }}),
      Drukujace({"delegacje: Drukuj zestawienie", &frmDelegacje,
                 [this] {
                   dialogi.Answer(answer::kYes);
                   frmTrelvin->mnuDelegacje.Click();
                 },
                 WpiszDelegacje, Odpowiedzi({answer::kYes}),
                 [] { frmDelegacje->cmdDrukujZestawienie.Click(); }}),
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
