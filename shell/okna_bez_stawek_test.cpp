// Every step that computes, prints or writes with the rates of its month's
// year, taken for payer ABC, list Etat and the list date 31-03-2009 in a
// window opened while the rates file held 2009, after the file lost its
// record of 2009 (it keeps 2008 and 2010; 2009's rates stay in force from the
// program's start): each refuses in the words that name 2009 as its last
// dialog, every file of the data folders stays byte for byte and nothing is
// printed. A step joins the table by one row.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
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
#include "common/global_state.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_wybierz_osobe.h"
#include "income_tax/frm_pit11.h"
#include "payroll/frm_lista.h"
#include "platform/command_button.h"
#include "platform/files.h"
#include "platform/form_instance.h"
#include "platform/keys.h"
#include "platform/text_box.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/stawki_roku.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace okna_bez_stawek_test {
namespace {

using namespace okna_wszystkie_test;

// A step of the table: its test's name and its description, the window it is
// taken in, how a user opens that window and types into it, the answers to
// the questions the step asks before its refusal, and the step.
struct Krok {
  const char* nazwa;
  const char* opis;
  platform::FormInstanceBase* forma;
  std::function<void(testkit::ScriptedDialogs&)> otworz;
  std::function<void(testkit::ScriptedDialogs&)> odpowiedzi;
  std::function<void()> krok;
  friend void PrintTo(const Krok& k, std::ostream* os) { *os << k.opis; }
};

// The rates file of the data folder in force with every year the table knows
// but 2009.
void UsunStawki2009() {
  testkit::ZapiszStawki(SciezkaDanych,
                        {trelvin_test::RekordRoku("2008"), trelvin_test::RekordRoku("2010")});
}

class OknaBezStawekTest : public TabelaOkienTest, public ::testing::WithParamInterface<Krok> {};

// The window opened on a fresh copy of the folders whose rates file lost 2009
// and typed into, the answers of its step's questions scripted with the
// refusal's last, and the step taken: the refusal naming 2009 is shown once
// and last, nothing is printed and no file changes.
TEST_P(OknaBezStawekTest, TheStepRefusesAYearWithoutRatesAndWritesNothing) {
  const Krok& k = GetParam();
  Uruchom();
  k.otworz(dialogi);
  ASSERT_TRUE(k.forma->IsLoaded()) << "the window did not open";
  UsunStawki2009();
  const auto przed = Pliki();
  const std::size_t pokazane = dialogi.Shown().size();
  k.odpowiedzi(dialogi);
  dialogi.Answer(answer::kOk);
  testkit::PrinterCapture drukarka;

  k.krok();

  std::vector<std::string> odmowy;
  std::vector<std::string> tytuly;
  for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i) {
    tytuly.push_back(dialogi.Shown()[i].title + ": " + dialogi.Shown()[i].prompt);
    if (dialogi.Shown()[i].title.starts_with("Brak stawek roku"))
      odmowy.push_back(dialogi.Shown()[i].prompt + "|" + dialogi.Shown()[i].title);
  }
  EXPECT_EQ(odmowy,
            std::vector<std::string>{TrescBrakuStawekRoku("2009") + "|Brak stawek roku 2009"});
  ASSERT_GT(dialogi.Shown().size(), pokazane) << "no dialog";
  EXPECT_EQ(dialogi.Shown().back().title, "Brak stawek roku 2009")
      << "the step went on: " << ::testing::PrintToString(tytuly);
  EXPECT_EQ(drukarka.Texts(), std::vector<std::string>{}) << "printed";
  EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{}) << "files written";
}

// An opener of the window table as a row's opening step, which types nothing.
std::function<void(testkit::ScriptedDialogs&)> Otwarcie(std::function<void()> otworz) {
  return [otworz = std::move(otworz)](testkit::ScriptedDialogs&) { otworz(); };
}
// The additional payments' printouts window, from the additional payments'
// page.
void OtworzDrukujDodatki() {
  NaZakladce(2)();
  dynamic_cast<platform::CommandButton&>(*frmlista->FindControl("CmdDrukujD")).Click();
}
// Etat's payroll list window as the program opened it.
void ListaPlac(testkit::ScriptedDialogs&) {}
void BezPytan(testkit::ScriptedDialogs&) {}

// The steps that need no rates get no row:
// - PIT-4's "Wylicz" and save, PIT-4R's gathering and printout: they add up
//   the taxes and amounts the cards and lists stored;
// - PIT-11's printout: it prints the saved year and the figures the window
//   shows; the certificate's printout and the average's "Wylicz" likewise
//   work on the sums their gathering showed;
// - the bank transfers' printout: it prints the file "Utwórz zbiór ROR"
//   built;
// - the card and its sick-leave, holiday-days and working-time windows: they
//   save what the user typed.
std::vector<Krok> Kroki() {
  return {
      {"Kartoteka", "lista płac: Utwórz kartotekę", &frmlista, ListaPlac,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmlista->cmdKartoteka.Click(); }},
      {"Zerowanie", "lista płac: Zerowanie", &frmlista, ListaPlac,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { frmlista->CmdZerowanie.Click(); }},
      {"StronaListy", "lista płac: LEWANDOWSKI kliknięty na stronie godzin", &frmlista,
       [](testkit::ScriptedDialogs&) { NaZakladce(1)(); }, BezPytan,
       [] { frmlista->lstlista.ClickItem(0); }},
      {"Godziny", "godziny: 10 godzin po 100, Wylicz", &frmlista,
       [](testkit::ScriptedDialogs&) {
         NaZakladce(1)();
         ZakladkiListy().godziny.txtSta2.SetText("100");
         ZakladkiListy().godziny.txtIl2.Type("10");
       },
       BezPytan, [] { ZakladkiListy().godziny.CmdWyliczG.Click(); }},
      {"Dodatki", "dodatki: dodatek 500, Wylicz", &frmlista,
       [](testkit::ScriptedDialogs&) {
         NaZakladce(2)();
         ZakladkiListy().dodatki.txtDodatek1.SetText("500");
         ZakladkiListy().dodatki.optD1.SetValue(true);
       },
       BezPytan, [] { ZakladkiListy().dodatki.cmdWyliczD.Click(); }},
      {"Trzynastka", "trzynastka: od 6500 wskaźnik 8,5, Wylicz", &frmlista,
       [](testkit::ScriptedDialogs&) {
         NaZakladce(3)();
         ZakladkiListy().trzynastki.txtOdKwoty.SetText("6500");
         ZakladkiListy().trzynastki.txtWskaznik.SetText("8,5");
       },
       BezPytan, [] { ZakladkiListy().trzynastki.cmdWyliczT.Click(); }},
      {"Jubileusz", "nagrody jubileuszowe: podstawa 6500, Wylicz", &frmlista,
       [](testkit::ScriptedDialogs&) {
         NaZakladce(4)();
         ZakladkiListy().jubileusze.txtPodstawaJ.SetText("6500");
       },
       BezPytan, [] { ZakladkiListy().jubileusze.cmdWyliczJ.Click(); }},
      {"SwiadczenieUrlopowe", "świadczenie urlopowe: podstawa 900, Wylicz", &frmlista,
       [](testkit::ScriptedDialogs&) {
         NaZakladce(5)();
         ZakladkiListy().swiadczenia.txtPodstawaU.SetText("900");
       },
       BezPytan, [] { ZakladkiListy().swiadczenia.cmdWyliczSwUrlopowy.Click(); }},
      {"ListaTrzynastek", "trzynastka: Drukuj listę", &frmlista,
       [](testkit::ScriptedDialogs&) { NaZakladce(3)(); },
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { ZakladkiListy().trzynastki.CmddrukTrzyn.Click(); }},
      {"Kalibracja", "lista płac: odbudowa zbioru płac", &frmlista, ListaPlac, BezPytan,
       [] { frmlista->CmdSol1.Click(); }},
      {"DrukListy", "lista płac: Drukuj listę", &frmlista, ListaPlac, BezPytan,
       [] { frmlista->cmdDrukListy.Click(); }},
      {"Paski", "lista płac: Paski", &frmlista, ListaPlac, BezPytan,
       [] { frmlista->CmdPaski.Click(); }},
      {"Zasilki", "lista płac: Drukuj zasiłki", &frmlista, ListaPlac, BezPytan,
       [] { frmlista->CmdDruZasilkow.Click(); }},
      {"PodgladListy", "podgląd wydruku: Przeglądaj", &frmPodgladWydruku,
       [](testkit::ScriptedDialogs& d) {
         d.Type("");
         frmlista->cmdPodglad.Click();
       },
       BezPytan, [] { frmPodgladWydruku->cmdPrzegladaj.Click(); }},
      {"PodgladGodzin", "podgląd godzin: Drukuj listę godzin", &frmPodgladGodzin,
       Otwarcie(OtworzPodgladGodzin),
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmPodgladGodzin->cmdDrukujListeG.Click(); }},
      {"PaskiGodzin", "podgląd godzin: Drukuj paski", &frmPodgladGodzin,
       Otwarcie(OtworzPodgladGodzin),
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }},
      {"DrukujDodatki", "drukowanie dodatków: Drukuj dodatki", &frmDrukujDodatki,
       Otwarcie(OtworzDrukujDodatki),
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmDrukujDodatki->cmdDrukujDodatki.Click(); }},
      {"PaskiDodatkow", "drukowanie dodatków: Paski", &frmDrukujDodatki,
       Otwarcie(OtworzDrukujDodatki),
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Type(""); },
       [] { frmDrukujDodatki->cmdPaskiD.Click(); }},
      {"PodgladDodatkow", "drukowanie dodatków: Podgląd", &frmDrukujDodatki,
       Otwarcie(OtworzDrukujDodatki), BezPytan,
       [] { frmDrukujDodatki->CmdPodgladDodatki.Click(); }},
      {"Zestaw", "do ZUS: Połącz i sortuj", &frmDoZUS,
       [](testkit::ScriptedDialogs&) { frmTrelvin->mnuDoZUS.Click(); },
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { frmDoZUS->CmdPolacz.Click(); }},
      {"Rozliczenie", "do ZUS: Wykonaj DRA, RCA", &frmDoZUS,
       [](testkit::ScriptedDialogs& d) {
         frmTrelvin->mnuDoZUS.Click();
         d.Answer(answer::kOk);
         frmDoZUS->CmdPolacz.Click();
       },
       BezPytan, [] { frmDoZUS->CmdWykonajRCA.Click(); }},
      {"ZestawienieRCP", "zestaw RCP: Drukuj", &frmRCP,
       [](testkit::ScriptedDialogs& d) {
         frmTrelvin->mnuDoZUS.Click();
         d.Answer(answer::kOk);
         frmDoZUS->CmdPolacz.Click();
         frmDoZUS->CmdPodgladRCP.Click();
       },
       BezPytan, [] { frmRCP->CmdDrukujRCA.Click(); }},
      {"Pit11", "PIT-11: Pobierz z kartotek", &frmPit11, Otwarcie(OtworzPit11), BezPytan,
       [] { frmPit11->cmdPobierz.Click(); }},
      {"Pit40", "PIT-11: Drukuj PIT-40", &frmPit11, Otwarcie(OtworzPit11), BezPytan,
       [] { frmPit11->cmdDrukujPIT40.Click(); }},
      {"Zaswiadczenie", "zaświadczenie o zarobkach: 0109-0309, Pobierz", &frmZaswiadczenia,
       [](testkit::ScriptedDialogs&) {
         frmTrelvin->zarobki.Click();
         frmWybierzOsobe->lstListaOsob.ClickItem(0);
         frmWybierzOsobe->CmdWybierz.Click();
         frmZaswiadczenia->txtODData.SetText("0109");
         frmZaswiadczenia->txtDoData.SetText("0309");
       },
       BezPytan, [] { frmZaswiadczenia->cmdPobierzDane.Click(); }},
      {"Srednia", "średnia chorobowa: Pobranie danych z kartotek", &frmSrednia,
       [](testkit::ScriptedDialogs&) {
         OtworzKarte();
         frmOsoba1->chorobowe.Click();
         frmChorobowe->cmdWylicz.Click();
       },
       BezPytan, [] { frmSrednia->cmdWylicz.Click(); }},
      {"EdycjaKartoteki", "edycja kartoteki: marzec, Enter w podstawie podatku",
       &frmEdycjaKartoteki,
       [](testkit::ScriptedDialogs&) {
         OtworzKartoteke();
         frmKartotekaRoczna->cmdEdycjaK.Click();
         frmEdycjaKartoteki->txtDataKartoteki.SetText("0903");
         frmEdycjaKartoteki->cmdPobierz.Click();
         for (platform::TextBox* podstawa :
              {&frmEdycjaKartoteki->txtPodstawaPodatku, &frmEdycjaKartoteki->txtPodstawaZUS,
               &frmEdycjaKartoteki->txtPodstawaZdrowotna})
           podstawa->SetText("6500");
       },
       BezPytan, [] { frmEdycjaKartoteki->txtPodstawaPodatku.PressKey(platform::vbKeyReturn); }},
      {"KartotekaRoczna", "kartoteka roczna: Drukowanie", &frmKartotekaRoczna,
       Otwarcie(OtworzKartoteke), [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] { frmKartotekaRoczna->CmdDrukowanie.Click(); }},
      {"KartotekaDodatki", "kartoteka roczna: dodatki", &frmKartotekaRoczna,
       Otwarcie(OtworzKartoteke), BezPytan, [] { frmKartotekaRoczna->CmdDodatkowe.Click(); }},
      {"KartotekaGodziny", "kartoteka roczna: godziny", &frmKartotekaRoczna,
       Otwarcie(OtworzKartoteke), BezPytan, [] { frmKartotekaRoczna->cmdGodziny.Click(); }},
      {"KartotekaTrzynastka", "kartoteka roczna: trzynastka", &frmKartotekaRoczna,
       Otwarcie(OtworzKartoteke), BezPytan, [] { frmKartotekaRoczna->cmdTrzynastka.Click(); }},
      {"Placa", "karta: płaca na liście", &frmOsoba1, Otwarcie(OtworzKarte), BezPytan,
       [] { frmOsoba1->lista.Click(); }},
      {"Urlopowe", "urlopy: Wylicz kwotę urlopu", &frmUrlopy,
       [](testkit::ScriptedDialogs&) {
         OtworzKarte();
         frmOsoba1->urlopy.Click();
       },
       BezPytan, [] { frmUrlopy->CmdWyliczkwoteUrlopu.Click(); }},
      {"Bank", "do banku: Utwórz zbiór ROR", &frmDoBanku,
       [](testkit::ScriptedDialogs&) {
         frmTrelvin->mnuBanki.Click();
         frmDoBanku->txtNrUnikatowy.SetText("1020");
       },
       BezPytan, [] { frmDoBanku->CmdUtworzRor.Click(); }},
      {"PodgladZbiorowki", "zbiorówka list: Podgląd", &FrmZborkaL,
       [](testkit::ScriptedDialogs&) { frmTrelvin->ZbiorkaL.Click(); }, BezPytan,
       [] { FrmZborkaL->CmdPodglad.Click(); }},
      {"Zbiorowka", "zbiorówka list: Drukuj", &FrmZborkaL,
       [](testkit::ScriptedDialogs&) { frmTrelvin->ZbiorkaL.Click(); }, BezPytan,
       [] { FrmZborkaL->cmdDrukuj.Click(); }},
  };
}

INSTANTIATE_TEST_SUITE_P(KazdyKrok, OknaBezStawekTest, ::testing::ValuesIn(Kroki()),
                         [](const ::testing::TestParamInfo<Krok>& k) {
                           return std::string(k.param.nazwa);
                         });

}  // namespace
}  // namespace okna_bez_stawek_test
