// The actions of the additional lists' jubilee, holiday-benefit and 13th-salary
// pages, of the bank transfers' window and of the trips' window beside their
// typical one, each taken in a window opened for payer ABC, list Etat and the
// list date 31-03-2009, then again after each change a user makes meanwhile.
// Each time the window shows the same messages, prints the same lines and
// writes the same bytes, or the change closed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "platform/flex_grid.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace okna_wszystkie_test {
namespace listy_i_bank {
namespace {

class OknaListIBankuTest : public TabelaOkienTest {
 protected:
  // The rows of the tables, by the windows they open.
  std::vector<Okno> Strony();
  std::vector<Okno> Bank();
  std::vector<Okno> Delegacje();
};

// The printer question answered Tak and the period question with the month
// offered.
void DrukujZOkresem(testkit::ScriptedDialogs& d) {
  d.Answer(answer::kYes).Type("");
}

// The deletion's question answered OK, and the question about the page's
// typing as the payroll list window closes answered Nie.
void UsunBezZapisu(testkit::ScriptedDialogs& d) {
  d.Answer(answer::kOk).Answer(answer::kNo);
}

// The typing of the pages: a jubilee award of 6500, a holiday benefit of 900.
void WpiszJubileusz(testkit::ScriptedDialogs&) {
  ZakladkiListy().jubileusze.txtPodstawaJ.SetText("6500");
}
void WpiszSwiadczenie(testkit::ScriptedDialogs&) {
  ZakladkiListy().swiadczenia.txtPodstawaU.SetText("900");
}

// NOWAK's March card on Etat carrying 95 000 of the year's pay before March:
// past the tax threshold and near the year's ceiling of the pension and
// disability bases, where LEWANDOWSKI's year is far below both.
void RokNowakaBliskoPulapu() {
  const std::string sciezka = SciezkaPlikuKart("Etat", "0903");
  std::vector<RekordKarty> karty = CzytajKarty(sciezka);
  karty.at(1).Pole130 = 95000.0;
  testkit::ZapiszKarty(sciezka, karty);
}

// The jubilee and holiday-benefit pages' computation, printout and deletion,
// and the 13th-salary page's base of the year.
std::vector<Okno> OknaListIBankuTest::Strony() {
  return {
      {"jubileusze: podstawa 6500, Wylicz, Drukowanie", &frmlista, NaZakladce(4), WpiszJubileusz,
       DrukujZOkresem,
       [] {
         ZakladkiListy().jubileusze.cmdWyliczJ.Click();
         ZakladkiListy().jubileusze.CmdDrukowanie4.Click();
       }},
      {"jubileusze: Usuń Jubileusze", &frmlista, NaZakladce(4), WpiszJubileusz, UsunBezZapisu,
       [] { ZakladkiListy().jubileusze.cmdUsunJub.Click(); }},
      {"świadczenia urlopowe: podstawa 900, Wylicz Swiadczenie, Drukuj", &frmlista, NaZakladce(5),
       WpiszSwiadczenie, DrukujZOkresem,
       [] {
         ZakladkiListy().swiadczenia.cmdWyliczSwUrlopowy.Click();
         ZakladkiListy().swiadczenia.CmdDrukujUrl.Click();
       }},
      {"świadczenia urlopowe: Usuń liste swiadczeń", &frmlista, NaZakladce(5), WpiszSwiadczenie,
       UsunBezZapisu, [] { ZakladkiListy().swiadczenia.cmdUsunSwu.Click(); }},
      // LEWANDOWSKI's 13th takes his own year (its room and its tax rate),
      // whoever is chosen meanwhile.
      {"trzynastka: Wylicz podstawę, WyliczTrzynastke", &frmlista,
       [this] {
         RokNowakaBliskoPulapu();
         OtworzTrzynastke();
       },
       NicNieWpisane, BezOdpowiedzi,
       [] {
         ZakladkiListy().trzynastki.cmdWyliczPodstawe.Click();
         ZakladkiListy().trzynastki.cmdWyliczT.Click();
       },
       [] {
         const StronaTrzynastki& t = ZakladkiListy().trzynastki;
         return std::vector<std::string>{t.txtRokDoPodstawy.Text(), t.txtOdKwoty.Text(),
                                         t.txtKwotaTrz.Text(), t.lbDoWyplatyT.Caption()};
       }},
  };
}

TEST_F(OknaListIBankuTest, TheJubileeBenefitAnd13thSalaryPagesDoTheSameAfterEveryChange) {
  SprawdzOkna(Strony());
}

// The bank transfers' window opened, the bank's number typed.
void OtworzBank() {
  frmTrelvin->mnuBanki.Click();
  frmDoBanku->txtNrUnikatowy.SetText("1020");
}
// The same with the transfer list built, and ABC's account at the bank, which
// the home-banking file names as the ordering party's.
void OtworzZbudowanyBank() {
  KontoBankowePlatnika = "11102000000000000000000001";
  OtworzZbiorRor();
}
// The employees' additional payments of March on both lists paid to their
// accounts.
void DodatkiNaKonto() {
  for (const char* lista : {"Etat", "Umowy"}) {
    const std::string sciezka =
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, lista, "0903");
    std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(sciezka);
    for (RekordListyDodatkowej& linia : linie) {
      linia.NaKontoROR = "1";
      linia.KwotaROR = linia.RazemKwota;
      linia.NumerKontaROR = PracownikOPeselu(linia.Pesel.Text()).konto;
    }
    testkit::ZapiszListeDodatkowa(sciezka, linie);
  }
}
// What the bank window shows: the grid's cells and the total.
std::vector<std::string> WidokBanku() {
  std::vector<std::string> widok = Komorki(frmDoBanku->MSFlexGrid1);
  widok.push_back(frmDoBanku->txtkwotaRazem.Text());
  return widok;
}

// The transfer list's build of the pay and of an additional list, its view,
// the home-banking file and the deletion of a transfer.
std::vector<Okno> OknaListIBankuTest::Bank() {
  return {
      {"do banku: Utwórz zbiór ROR", &frmDoBanku, OtworzBank, NicNieWpisane, BezOdpowiedzi,
       [] { frmDoBanku->CmdUtworzRor.Click(); }, WidokBanku},
      {"do banku: Dodatkowe, dodatek 1, Utwórz zbiór ROR", &frmDoBanku,
       [] {
         DodatkiNaKonto();
         OtworzBank();
       },
       NicNieWpisane, BezOdpowiedzi,
       [] {
         frmDoBanku->CmbWybierzListe.ClickItem(2);
         frmDoBanku->txtNrDodatku.SetText("1");
         frmDoBanku->CmdUtworzRor.Click();
       },
       WidokBanku},
      {"do banku: Przeglądaj", &frmDoBanku, OtworzZbudowanyBank, NicNieWpisane, BezOdpowiedzi,
       [] { frmDoBanku->cmdPrzegladaj.Click(); }, WidokBanku},
      {"do banku: Do Home Net", &frmDoBanku, OtworzZbudowanyBank, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Answer(answer::kOk); },
       [] { frmDoBanku->cmdDohomenet.Click(); }},
      {"do banku: pierwszy przelew, Usuń rekord, Zapisz posortowany", &frmDoBanku,
       OtworzZbudowanyBank, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] {
         frmDoBanku->MSFlexGrid1.ClickCell(1, 1);
         frmDoBanku->CmdUsunRekord.Click();
         frmDoBanku->cmdZapiszPosortowany.Click();
       },
       WidokBanku},
  };
}

TEST_F(OknaListIBankuTest, TheBankWindowBuildsShowsAndWritesTheSameAfterEveryChange) {
  SprawdzOkna(Bank());
}

// The trips' editing, deletion, legs and recomputation.
std::vector<Okno> OknaListIBankuTest::Delegacje() {
  // The trips' window with LEWANDOWSKI's trip of two legs, Kalisz to Poznań
  // and back on 15-03-2009, half a day's allowance each, saved as the month's
  // first.
  const auto zapisana = [this] {
    OtworzDelegacje();
    frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
    for (const char* odcinek :
         {"1\tKalisz\t15-03-2009\t8,00\tPoznań\t15-03-2009\t12,00\t4,00\tPolska\tPLN\t23\t"
          "11,5\t1,0000\t11,5\t0,5",
          "2\tPoznań\t15-03-2009\t14,00\tKalisz\t15-03-2009\t20,00\t6,00\tPolska\tPLN\t23\t"
          "11,5\t1,0000\t11,5\t0,5"})
      frmDelegacje->MSFlexGrid3.AddItem(odcinek);
    frmDelegacje->cmbSrodekTransportu.SetText("Pociąg");
    frmDelegacje->cmdZapiszDelegacje.Click();
  };
  // The trip loaded for editing from the list of the month.
  const auto edytuj = [] {
    frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
    frmDelegacje->CmdEdytujDelegacje.Click();
  };
  return {
      {"delegacje: Edytuj, pozycja 1 do 16,00, Przelicz, Zapisz pozycje, Zapisz", &frmDelegacje,
       zapisana, NicNieWpisane, BezOdpowiedzi,
       [edytuj] {
         edytuj();
         frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
         frmDelegacje->txtGodzinaP.SetText("16,00");
         frmDelegacje->cmdPrzelicz.Click();
         frmDelegacje->cmdZapiszPozycje.Click();
         frmDelegacje->cmdZapiszDelegacje.Click();
       }},
      {"delegacje: Edytuj, pozycja 2, Usuń pozycje", &frmDelegacje, zapisana, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [edytuj] {
         edytuj();
         frmDelegacje->MSFlexGrid3.ClickCell(2, 1);
         frmDelegacje->CmdUsunPozycje.Click();
       }},
      {"delegacje: Usuń Delegacje", &frmDelegacje, zapisana, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes).Answer(answer::kOk); },
       [] {
         frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
         frmDelegacje->CmdUsuNDelegacje.Click();
       }},
      // The employee chosen in the grid after the change is the one whose new
      // trip the save writes.
      {"delegacje: pracownik, Wszystkie, nowa delegacja, Zapisz", &frmDelegacje, zapisana,
       NicNieWpisane, BezOdpowiedzi,
       [] {
         frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
         frmDelegacje->CmdOdswierz.Click();
         frmDelegacje->MSFlexGrid3.AddItem(
             "1\tKalisz\t20-03-2009\t8,00\tKonin\t20-03-2009\t16,00\t8,00\tPolska\tPLN\t23\t"
             "0,5\t23\t1\t11,5");
         frmDelegacje->txtDiety.SetText("11,50");
         frmDelegacje->cmbSrodekTransportu.SetText("Autobus");
         frmDelegacje->cmdZapiszDelegacje.Click();
       },
       [] {
         // The month's trips the list shows after "Wszystkie", cell by cell.
         std::vector<std::string> komorki;
         const platform::MSFlexGrid& lista = frmDelegacje->MSFlexGrid2;
         for (int wiersz = 0; wiersz < lista.Rows(); ++wiersz) {
           for (int kolumna = 0; kolumna < lista.Cols(); ++kolumna)
             komorki.push_back(lista.TextMatrix(wiersz, kolumna));
         }
         komorki.push_back(frmDelegacje->txtNrDel.Text());
         return komorki;
       }},
      {"delegacje: nowa z odcinkiem, powrót, Przelicz, Dodaj Pozycje, Zapisz",
       &frmDelegacje,
       [this] { OtworzDelegacje(); },
       [](testkit::ScriptedDialogs& d) {
         WpiszDelegacje(d);
         frmDelegacje->txtMiejscowoscW.SetText("Poznań");
         frmDelegacje->txtDataW.SetText("15-03-2009");
         frmDelegacje->txtGodzinaW.SetText("21,00");
         frmDelegacje->txtMiejscowoscP.SetText("Kalisz");
         frmDelegacje->txtDataP.SetText("15-03-2009");
         frmDelegacje->txtGodzinaP.SetText("23,00");
       },
       BezOdpowiedzi,
       [] {
         frmDelegacje->cmdPrzelicz.Click();
         frmDelegacje->cmdDodajPozycje.Click();
         frmDelegacje->cmdZapiszDelegacje.Click();
       },
       {},
       // The save after Tak asks about the way back typed and not added: Tak
       // adds it, as the row's step does.
       [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); }},
  };
}

TEST_F(OknaListIBankuTest, TheTripsEditDeleteLegsAndRecomputeTheSameAfterEveryChange) {
  SprawdzOkna(Delegacje());
}

}  // namespace
}  // namespace listy_i_bank
}  // namespace okna_wszystkie_test
