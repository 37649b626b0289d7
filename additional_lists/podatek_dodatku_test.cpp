// One tax for an additional payment: the page works the payment out as the user
// types it, and every later view of the line it stored (the list printout, the
// annual card with its month editor and printout, the certificate, PIT-11 and
// PIT-4) gives the same tax and net amount; the transfer built from such a line
// pays that net amount. An employee under 26 pays no advance on any additional
// list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/linia_dodatkow.h"
#include "bank/budowa_przelewow.h"
#include "bank/przelewy_fixture.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "income_tax/pobranie_pit11.h"
#include "income_tax/pobranie_pit4.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/wyplaty_linii.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_przelewu.h"
#include "records/stawki_roku.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/lista_dodatkow.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class PodatekDodatkuTest : public ZakladkiTest {};

TEST_F(PodatekDodatkuTest, ThePageAndEveryLaterViewOfTheLineGiveOneTaxAndNet) {
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
    ZmienStawki(StawkiRoku2026);
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(w.bruttoOd01);
    strona.txtDodatek1.SetText(platform::NumberText(kKwotaDodatku));
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();

    EXPECT_EQ(strona.LbPodatekD.Caption(), platform::CStr(w.podatek)) << "the page";
    EXPECT_EQ(strona.LbNettoD.Caption(), platform::CStr(w.netto)) << "the page";
    const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), w.podatek) << "the stored line";

    const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
    const OsobaDodatkow wydruk =
        LiczOsobeDodatkow(linia, {true}, podatnik, StawkiZRekordu(Stawki(), 0));
    EXPECT_DOUBLE_EQ(wydruk.podatek, w.podatek) << "the list printout";
    EXPECT_NEAR(wydruk.netto, w.netto, 1e-9) << "the list printout";

    // The card's view, month editor and printout and the certificate.
    const ZapisanaLiniaDodatkow karta =
        LiniaDodatkowZapisana(StawkiZRekordu(Stawki(), 0), linia, podatnik.skladki);
    EXPECT_DOUBLE_EQ(karta.podatek, w.podatek) << "the annual card";
    EXPECT_NEAR(karta.netto, w.netto, 1e-9) << "the annual card";

    // PIT-11 adds the stored line as the one reader gives it.
    EXPECT_DOUBLE_EQ(
        ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia, KosztyIUlgaLinii(linia),
                        StawkiZRekordu(Stawki(), 0), podatnik.skladki)
            .podatek,
        w.podatek)
        << "PIT-11";

    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, linia).zaliczka, w.podatek)
        << "PIT-4";
    frmlista.Unload();
  }
}

// PIT-4 adds the income and health the page stored, under the yearly ceiling:
// 1 000 zł above the ceiling bears sickness only (24,50), so the income is
// 975,50, 976 in whole złoty, health 9 % of it 87,80; 10 000 zł with 2 600 left
// under the ceiling bears pension 253,76, disability 39,00 and sickness 245,00,
// income 9 462,24, 9 462 in whole złoty, health 851,60.
TEST_F(PodatekDodatkuTest, Pit4AddsTheIncomeAndHealthThePageWithheld) {
  const struct {
    const char* opis;
    const char* bruttoOd01;
    const char* kwota;
    double dochod, zdrowotna;
  } przypadki[] = {
      {"a payment above the ceiling", "277600", "1000", 976, 87.80},
      {"a payment crossing the ceiling above the threshold", "275000", "10000", 9462, 851.60},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
    ZmienStawki(StawkiRoku2026);
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(p.bruttoOd01);
    strona.txtDodatek1.SetText(p.kwota);
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();

    const WkladPit4 pit4 =
        WkladLinii(RodzajListyDodatkowej::kDodatki, Linie(RodzajListyDodatkowej::kDodatki).at(1));
    EXPECT_DOUBLE_EQ(pit4.brutto, p.dochod);
    EXPECT_DOUBLE_EQ(pit4.pobrana, p.zdrowotna);
    frmlista.Unload();
  }
}

// Kinds 1 and 3 of 1 000 zł on one line after a year's pay of 139 000, its
// income 119 943,10, 56,90 under the threshold: each kind's contributions
// 137,10 and health 77,66; the line's tax base 1 726 takes the 56,90 of room at
// 12 % (6,828) and 1 669,10 at 32 % (534,112): 540,94, withheld 541; net
// 2 000 - 274,20 - 155,32 - 541 = 1 029,48.
TEST_F(PodatekDodatkuTest, APaymentOfTwoKindsIsTaxedOnceInEveryView) {
  OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
  ZmienStawki(StawkiRoku2026);
  StronaDodatkow& strona = Strony().dodatki;
  strona.txtBrOD01.SetText("134000");
  strona.txtDodatek1.SetText("1000");
  strona.txtMieszkaniowy.SetText("1000");
  strona.optD1.SetValue(true);
  strona.cmdWyliczD.Click();
  strona.OptD3.SetValue(true);
  strona.cmdWyliczD.Click();

  const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
  EXPECT_DOUBLE_EQ(linia.Podatek.Number(), 541) << "the stored line";
  EXPECT_DOUBLE_EQ(linia.DoWyplaty.Number(), 1029.48) << "the stored line";
  const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
  const WybraneDodatki wszystkie{true, true, true, true, true, true, true};
  const OsobaDodatkow wydruk =
      LiczOsobeDodatkow(linia, wszystkie, podatnik, StawkiZRekordu(Stawki(), 0));
  EXPECT_DOUBLE_EQ(wydruk.podatek, 541) << "the list printout";
  EXPECT_NEAR(wydruk.netto, 1029.48, 1e-9) << "the list printout";
  const OsobaDodatkow pasek =
      LiczPasekDodatkow(linia, wszystkie, {}, podatnik, StawkiZRekordu(Stawki(), 0));
  EXPECT_DOUBLE_EQ(pasek.podatek, 541) << "the slip";
  EXPECT_NEAR(pasek.netto, 1029.48, 1e-9) << "the slip";
  const ZapisanaLiniaDodatkow karta =
      LiniaDodatkowZapisana(StawkiZRekordu(Stawki(), 0), linia, podatnik.skladki);
  EXPECT_DOUBLE_EQ(karta.podatek, 541) << "the annual card and certificate";
  EXPECT_NEAR(karta.netto, 1029.48, 1e-9) << "the annual card and certificate";
  const ZaplaconaLinia pit11 =
      ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia, KosztyIUlgaLinii(linia),
                      StawkiZRekordu(Stawki(), 0), podatnik.skladki);
  EXPECT_DOUBLE_EQ(pit11.podatek, 541) << "PIT-11";
  EXPECT_NEAR(pit11.netto, 1029.48, 1e-9) << "PIT-11";
  EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, linia).zaliczka, 541) << "PIT-4";
}

// ŚLIWIŃSKA, born on 1 July 2002, is 23 on the list of 30 June 2026: the
// monthly list withholds no advance of hers, nor do the additional lists, her
// hours and 13th salary included. Her
// additional payment of 1 000 zł: contributions 137,10, health 77,66, no tax,
// net 785,24; her holiday benefit of 1 500 zł: no tax, 1 500 paid. KOWALSKI,
// born in 1985, pays 104 (12 % of 863) and 180 (12 % of 1 500).
// The cells of a printed table row, between its bars.
std::vector<std::string> KomorkiWiersza(const std::string& wiersz) {
  std::vector<std::string> komorki;
  std::size_t od = 0;
  for (std::size_t bar = wiersz.find('|'); bar != std::string::npos;
       od = bar + 1, bar = wiersz.find('|', od))
    komorki.push_back(wiersz.substr(od, bar - od));
  return komorki;
}

class MlodyPracownikTest : public PodatekDodatkuTest {
 protected:
  void SetUp() override {
    PodatekDodatkuTest::SetUp();
    DataListy = "30-06-2026";
    ZapiszStawki({RekordStawekTestowy("2009", "19"), RekordStawekTestowy("2026", "12")});
    sliwinska = Osoba("ŚLIWIŃSKA", "EWA", "02270112345", 3);
    sliwinska.DataUrodzenia = "01-07-2002";
    sliwinska.Etat = "  1  1";
    kowalski.DataUrodzenia = "15-12-1985";
    ZapiszOsoby({kowalski, nowak, sliwinska});
    ZapiszPlace({PlacaOsoby(kowalski, 1), PlacaOsoby(nowak, 2), PlacaOsoby(sliwinska, 3)});
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kUrlopy}) {
      std::vector<RekordListyDodatkowej> linie;
      for (const RekordOsoby& osoba : {kowalski, nowak, sliwinska}) {
        RekordListyDodatkowej linia = LiniaOsoby(rodzaj, osoba);
        linia.Podstawa = kPlacaMiesiacaDodatku;
        linia.Godziny1 = "000";
        linia.StawkaPodatku = .12;
        linie.push_back(linia);
      }
      ZapiszLinie(rodzaj, linie, "2606");
    }
  }

  // The additional payment and the holiday benefit worked out on the pages for
  // the employee of the list's row.
  void Wylicz(int wiersz) {
    Otworz();
    ZmienStawki(StawkiRoku2026);
    Zakladka(2);
    Wybierz(wiersz);
    StronaDodatkow& dodatki = Strony().dodatki;
    dodatki.txtBrOD01.SetText("50000");
    dodatki.txtDodatek1.SetText("1000");
    dodatki.optD1.SetValue(true);
    dodatki.cmdWyliczD.Click();
    Zakladka(5);
    Wybierz(wiersz);
    Strony().swiadczenia.txtPodstawaU.SetText("1500");
    Strony().swiadczenia.cmdWyliczSwUrlopowy.Click();
  }

  static RekordListyDodatkowej LiniaListy(RodzajListyDodatkowej rodzaj, std::size_t wiersz) {
    return CzytajListeDodatkowa(Sciezka(rodzaj, "2606")).at(wiersz);
  }

  RekordOsoby sliwinska;
};

TEST_F(MlodyPracownikTest, PaysNoAdvanceOnTheAdditionalListsWhereverTheyAreShown) {
  const struct {
    const char* opis;
    int wiersz;
    double podatekDodatku, nettoDodatku, podatekSwiadczenia;
  } przypadki[] = {
      {"ŚLIWIŃSKA, 23", 2, 0, 785.24, 0},
      {"KOWALSKI, 40", 0, 104, 681.24, 180},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wylicz(p.wiersz);
    const std::size_t w = static_cast<std::size_t>(p.wiersz);
    EXPECT_EQ(Strony().dodatki.LbPodatekD.Caption(), platform::CStr(p.podatekDodatku))
        << "the page";
    EXPECT_EQ(Strony().dodatki.LbNettoD.Caption(), platform::CStr(p.nettoDodatku)) << "the page";
    EXPECT_EQ(Strony().swiadczenia.LbPodatekU.Caption(), platform::CStr(p.podatekSwiadczenia))
        << "the holiday-benefit page";

    const RekordListyDodatkowej dodatek = LiniaListy(RodzajListyDodatkowej::kDodatki, w);
    const RekordListyDodatkowej swiadczenie = LiniaListy(RodzajListyDodatkowej::kUrlopy, w);
    const PodatnikListy podatnik = PodatnikLinii(dodatek, WybranyPracownik());
    const WybraneDodatki pierwszy{true};
    EXPECT_DOUBLE_EQ(
        LiczOsobeDodatkow(dodatek, pierwszy, podatnik, StawkiZRekordu(Stawki(), 0)).podatek,
        p.podatekDodatku)
        << "the list printout";
    EXPECT_DOUBLE_EQ(
        LiczPasekDodatkow(dodatek, pierwszy, {}, podatnik, StawkiZRekordu(Stawki(), 0)).podatek,
        p.podatekDodatku)
        << "the slip";
    EXPECT_DOUBLE_EQ(
        LiniaDodatkowZapisana(StawkiZRekordu(Stawki(), 0), dodatek, podatnik.skladki).podatek,
        p.podatekDodatku)
        << "the annual card and certificate";
    EXPECT_DOUBLE_EQ(
        ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, dodatek, KosztyIUlgaLinii(dodatek),
                        StawkiZRekordu(Stawki(), 0), podatnik.skladki)
            .podatek,
        p.podatekDodatku)
        << "PIT-11";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, dodatek).zaliczka,
                     p.podatekDodatku)
        << "PIT-4";
    EXPECT_DOUBLE_EQ(swiadczenie.Podatek.Number(), p.podatekSwiadczenia)
        << "the holiday benefit as stored for its printout, PIT-4 and PIT-11";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kUrlopy, swiadczenie).zaliczka,
                     p.podatekSwiadczenia)
        << "PIT-4";
    frmlista.Unload();
  }
}

// Her 10 hours at 50 zł: contributions 68,55, health 38,83 (9 % of 431,45), for
// KOWALSKI tax 52 (12 % of 431 = 51,72), net 340,62; hers 392,62. Her 13th
// salary of 8,5 % of 60 000 = 5 100: contributions 699,21, health 396,07 (9 % of
// 4 400,79), for KOWALSKI tax 528 (12 % of 4 401 = 528,12), net 3 476,72;
// hers 4 004,72.
TEST_F(MlodyPracownikTest, PaysNoAdvanceOnTheHoursOrThe13thSalaryWhereverTheyAreShown) {
  const struct {
    const char* opis;
    int wiersz;
    const char* nazwisko;
    double podatekGodzin, nettoGodzin, podatekTrzynastki, nettoTrzynastki;
    const char* podatekWydruku;  // the 13th-salary printout's tax cell
  } przypadki[] = {
      {"ŚLIWIŃSKA, 23", 2, "ŚLIWIŃSKA", 0, 392.62, 0, 4004.72, "-"},
      {"KOWALSKI, 40", 0, "KOWALSKI", 52, 340.62, 528, 3476.72, "528,00"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Otworz();
    ZmienStawki(StawkiRoku2026);
    Zakladka(1);
    Wybierz(p.wiersz);
    StronaGodzin& godziny = Strony().godziny;
    godziny.txtIl1.SetText("10");
    godziny.txtsta1.SetText("50");
    godziny.CmdWyliczG.Click();
    EXPECT_EQ(godziny.LbPodatekNettoG.Caption(), platform::CStr(p.podatekGodzin)) << "hours page";
    EXPECT_EQ(godziny.lbPlacaNettoG.Caption(), platform::CStr(p.nettoGodzin)) << "hours page";
    const StronaTrzynastki& trzynastka = WyliczTrzynastke(p.wiersz, "60000", "8,5");
    EXPECT_EQ(trzynastka.lbPodatekNetto.Caption(), platform::CStr(p.podatekTrzynastki))
        << "13th-salary page";
    EXPECT_EQ(trzynastka.lbDoWyplatyT.Caption(), platform::CStr(p.nettoTrzynastki))
        << "13th-salary page";

    // The hours printout and slips, the annual card's printout and month
    // editor, the certificate, PIT-11 and PIT-4 take the tax the lines store.
    const std::size_t w = static_cast<std::size_t>(p.wiersz);
    const RekordListyDodatkowej linia = LiniaListy(RodzajListyDodatkowej::kGodziny, w);
    const RekordListyDodatkowej linia13 = LiniaListy(RodzajListyDodatkowej::kTrzynastki, w);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), p.podatekGodzin) << "the stored hours line";
    EXPECT_DOUBLE_EQ(linia.DoWyplaty.Number(), p.nettoGodzin) << "the stored hours line";
    EXPECT_DOUBLE_EQ(linia13.Podatek.Number(), p.podatekTrzynastki) << "the stored 13th salary";
    EXPECT_DOUBLE_EQ(linia13.DoWyplaty.Number(), p.nettoTrzynastki) << "the stored 13th salary";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kGodziny, linia).zaliczka, p.podatekGodzin)
        << "PIT-4";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kTrzynastki, linia13).zaliczka,
                     p.podatekTrzynastki)
        << "PIT-4";

    // The 13th-salary printout works the line out anew.
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes).Type("");
    trzynastka.CmddrukTrzyn.Click();
    const std::vector<std::string> wydruk = drukarka.Texts();
    const auto wiersz = std::find_if(wydruk.begin(), wydruk.end(), [&](const std::string& l) {
      return l.find(p.nazwisko) != std::string::npos;
    });
    ASSERT_NE(wiersz, wydruk.end());
    EXPECT_EQ(platform::Trim(KomorkiWiersza(*wiersz).at(6)), p.podatekWydruku)
        << "13th-salary printout: " << *wiersz;
    frmlista.Unload();

    // The annual card works both lines out anew in its views.
    OkresListy = "2606";
    PokazKartotekeRoczna();
    frmKartotekaRoczna->cmdGodziny.Click();
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid9.TextMatrix(1, 17), platform::CStr(p.podatekGodzin))
        << "the annual card's hours";
    frmKartotekaRoczna->cmdTrzynastka.Click();
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid7.TextMatrix(1, 12),
              platform::CStr(p.podatekTrzynastki))
        << "the annual card's 13th salary";
    frmKartotekaRoczna.Unload();
  }
}

// KOWALSKI's lines of June computed on their pages: 10 hours at 50 zł (tax
// 52, deductions 159,38, net 340,62), an additional payment of 1 000 (tax 104,
// net 681,24), a 13th salary of 5 100 (tax 528, net 3 476,72), a holiday
// benefit of 1 500 (tax 180). After each change below every view of the lines
// shows what the pages stored: the list printout and slip, the hours and
// 13th-salary printouts, the annual card's views, the hours' transfer to his
// account (340,62), PIT-11, PIT-4's gathering (tax 864) and the certificate
// of June (the hours and the additional payment: tax 156, net 1 021,86).
// (Worked out again, his sickness switch turned off made the additional
// payment's net 701,53 and tax 106.) His earlier pay of the year typed above
// the ceiling since leaves the hours and the 13th no room under it: their
// printouts, the transfer, PIT-4, PIT-11, the certificate and the annual
// card's printout name the line and Nie prints or gathers nothing; what asks
// nothing of a line shows it as stored.
TEST_F(MlodyPracownikTest, EveryViewOfALineShowsWhatItsPageStoredWhateverChangedSince) {
  const auto przelaczniki = [this](int emerytalna, int rentowa, int chorobowa,
                                   double sprzedListy = 0) {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Emerytalna = emerytalna;
    placa.Rentowa = rentowa;
    placa.Chorobowa = chorobowa;
    placa.PlacaSprzedListy = sprzedListy;
    placa.BruttoOd01 = sprzedListy;
    ZapiszPlace({placa, PlacaOsoby(nowak, 2), PlacaOsoby(sliwinska, 3)});
  };
  const struct {
    const char* opis;
    std::function<void()> zmien;
    bool rokZmieniony;  // the lines' printouts name them
  } zmiany[] = {
      {"nothing changed", [] {}, false},
      {"his sickness switch turned off", [&] { przelaczniki(1, 1, 0); }, false},
      {"his pension and disability switches turned off", [&] { przelaczniki(0, 0, 1); }, false},
      {"the year's sickness rate raised to 3 %",
       [this] { ZmienStawki([](RekordStawek& r) { r.UbChor = 3; }); }, false},
      {"his earlier pay of the year typed above the ceiling",
       [&] { przelaczniki(1, 1, 1, 300000); }, true},
  };
  // A printout of his lines through its button: on a year changed since the
  // question names him and Nie prints nothing, else his printed row.
  const auto wierszWydruku = [&](bool rokZmieniony, const std::function<void()>& drukuj) {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(answer::kYes).Type("");
    if (rokZmieniony)
      dialogi.Answer(answer::kNo);
    drukuj();
    const std::vector<std::string> wydruk = drukarka.Texts();
    if (rokZmieniony) {
      EXPECT_NE(dialogi.Shown().back().prompt.find("KOWALSKI JAN"), std::string::npos)
          << dialogi.Shown().back().prompt;
      EXPECT_TRUE(std::none_of(drukarka.Documents().begin(), drukarka.Documents().end(),
                               [](const testkit::CapturedDocument& d) { return d.ended; }))
          << "Nie prints nothing";
      return std::string();
    }
    const auto wiersz = std::find_if(wydruk.begin(), wydruk.end(), [](const std::string& l) {
      return l.find("KOWALSKI") != std::string::npos;
    });
    EXPECT_NE(wiersz, wydruk.end());
    return wiersz == wydruk.end() ? std::string() : *wiersz;
  };
  // The hours' transfer, PIT-4's and PIT-11's gathering, the certificate and the
  // annual card's printout, each through its button, after KOWALSKI's lines of
  // June were computed on a year changed since: each names him, and Nie builds,
  // gathers and prints nothing.
  const auto nieNaPytanieOLinie = [&] {
    const struct {
      const char* wyjscie;
      std::function<void()> pytaj;  // answers Nie to the question and checks nothing came
    } wyjscia[] = {
        {"the hours' transfer",
         [&] {
           frmDoBanku.Unload();
           platform::Kill(SciezkaPrzelewow());
           SymbolZestawu = "A";
           frmDoBanku->CmbWybierzListe.ClickItem(1);
           frmDoBanku->txtNrUnikatowy.SetText("1020");
           dialogi.Answer(answer::kNo);
           frmDoBanku->CmdUtworzRor.Click();
           EXPECT_FALSE(platform::FileExists(SciezkaPrzelewow())) << "Nie builds nothing";
           frmDoBanku.Unload();
         }},
        {"PIT-4's gathering",
         [&] {
           SymbolZestawu = "A";
           frmPit4.Unload();
           dialogi.Answer(answer::kNo);
           frmPit4->CmdWyliczPIT4.Click();
           EXPECT_EQ(frmPit4->txtZaliczka1.Text(), "") << "Nie gathers nothing";
           frmPit4.Unload();
         }},
        {"PIT-11's gathering",
         [&] {
           frmPit11.Unload();
           frmPit11.Show();
           dialogi.Answer(answer::kNo);
           frmPit11->cmdPobierz.Click();
           EXPECT_EQ(frmPit11->txtRazemRazem.Text(), "") << "Nie gathers nothing";
           frmPit11.Unload();
         }},
        {"the certificate",
         [&] {
           dialogi.Answer(answer::kNo);
           EXPECT_EQ(PoleZaswiadczenia(&FrmZaswiadczenia::txtRazemZaliczka, "0626", "0626"), "")
               << "Nie gathers nothing";
         }},
        {"the annual card's printout",
         [&] {
           frmKartotekaRoczna.Unload();
           PokazKartotekeRoczna();
           dialogi.Answer(answer::kOk).Answer(answer::kNo);
           frmKartotekaRoczna->CmdDrukowanie.Click();
           frmKartotekaRoczna.Unload();
         }},
    };
    for (const auto& w : wyjscia) {
      SCOPED_TRACE(w.wyjscie);
      testkit::PrinterCapture drukarka;
      const std::size_t przed = dialogi.Shown().size();
      w.pytaj();
      ASSERT_GT(dialogi.Shown().size(), przed) << "no question";
      EXPECT_NE(dialogi.Shown().back().prompt.find("KOWALSKI JAN"), std::string::npos)
          << dialogi.Shown().back().prompt;
      EXPECT_TRUE(std::none_of(drukarka.Documents().begin(), drukarka.Documents().end(),
                               [](const testkit::CapturedDocument& d) { return d.ended; }))
          << "Nie prints nothing";
    }
  };
  // His hours are paid to his account; the list is the set's only one.
  ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1)});
  std::vector<RekordListyDodatkowej> godzinyListy =
      CzytajListeDodatkowa(Sciezka(RodzajListyDodatkowej::kGodziny, "2606"));
  godzinyListy.at(0).NaKontoROR = "1";
  godzinyListy.at(0).NumerKontaROR = "12 1020 1234 0000 0000 0000 1234";
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, godzinyListy, "2606");
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.opis);
    przelaczniki(1, 1, 1);
    Wylicz(0);
    Zakladka(1);
    Wybierz(0);
    StronaGodzin& godziny = Strony().godziny;
    godziny.txtIl1.SetText("10");
    godziny.txtsta1.SetText("50");
    godziny.CmdWyliczG.Click();
    const StronaTrzynastki& trzynastka = WyliczTrzynastke(0, "60000", "8,5");
    ASSERT_EQ(trzynastka.lbDoWyplatyT.Caption(), platform::CStr(3476.72));
    z.zmien();

    const RekordListyDodatkowej dodatek = LiniaListy(RodzajListyDodatkowej::kDodatki, 0);
    const PodatnikListy podatnik = PodatnikLinii(dodatek, WybranyPracownik());
    const StawkiRoku stawki = StawkiRokuFolderu("2026");
    const OsobaDodatkow wydruk = LiczOsobeDodatkow(dodatek, {true}, podatnik, stawki);
    EXPECT_DOUBLE_EQ(wydruk.podatek, 104) << "the list printout";
    EXPECT_NEAR(wydruk.netto, 681.24, 1e-9) << "the list printout";
    const OsobaDodatkow pasek = LiczPasekDodatkow(dodatek, {true}, {}, podatnik, stawki);
    EXPECT_DOUBLE_EQ(pasek.podatek, 104) << "the slip";
    EXPECT_NEAR(pasek.netto, 681.24, 1e-9) << "the slip";

    const std::string wiersz13 =
        wierszWydruku(z.rokZmieniony, [&] { trzynastka.CmddrukTrzyn.Click(); });
    if (!z.rokZmieniony) {
      EXPECT_EQ(platform::Trim(KomorkiWiersza(wiersz13).at(6)), "528,00") << wiersz13;
      EXPECT_EQ(platform::Trim(KomorkiWiersza(wiersz13).at(7)), "3476,72") << wiersz13;
    }
    frmlista.Unload();
    frmPodgladGodzin.Unload();
    const std::string wierszGodzin =
        wierszWydruku(z.rokZmieniony, [] { frmPodgladGodzin->cmdDrukujListeG.Click(); });
    frmPodgladGodzin.Unload();
    if (!z.rokZmieniony) {
      EXPECT_NE(wierszGodzin.find("|  159,38|"), std::string::npos)
          << "the hours printout's deductions: " << wierszGodzin;
    }

    if (z.rokZmieniony) {
      nieNaPytanieOLinie();
    } else {
      frmDoBanku.Unload();
      const std::vector<RekordPrzelewu> przelewy = PrzelewyGodzin();
      frmDoBanku.Unload();
      ASSERT_EQ(przelewy.size(), 1u);
      EXPECT_DOUBLE_EQ(przelewy[0].Kwota, 340.62) << "the hours' transfer";
      EXPECT_DOUBLE_EQ(PobierzPit4(DataListy).wynagrodzenia.kwoty.zaliczka, 52 + 104 + 528 + 180)
          << "PIT-4's gathering";
      EXPECT_EQ(PoleZaswiadczenia(&FrmZaswiadczenia::txtRazemZaliczka, "0626", "0626"), "156")
          << "the certificate";
      EXPECT_EQ(PoleZaswiadczenia(&FrmZaswiadczenia::txtRazemNetto, "0626", "0626"), "1021,86")
          << "the certificate";

      const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), stawki);
      ASSERT_EQ(pit11.bladNumer, 0);
      EXPECT_DOUBLE_EQ(pit11.miesiace[5].zaliczka, 52 + 104) << "PIT-11";
      EXPECT_NEAR(pit11.miesiace[5].skladkiZUS, 205.65, 1e-9) << "PIT-11";
      ASSERT_TRUE(pit11.trzynastka.has_value());
      EXPECT_DOUBLE_EQ(pit11.trzynastka->podatek, 528) << "PIT-11";
      EXPECT_DOUBLE_EQ(pit11.trzynastka->skladkiZUS, 699.21) << "PIT-11";
    }

    OkresListy = "2606";
    PokazKartotekeRoczna();
    frmKartotekaRoczna->cmdGodziny.Click();
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid9.TextMatrix(1, 18), platform::CStr(159.38))
        << "the annual card's hours";
    frmKartotekaRoczna->CmdDodatkowe.Click();
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid8.TextMatrix(1, 17), platform::CStr(104))
        << "the annual card's additional payments";
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid8.TextMatrix(1, 19), platform::CStr(681.24))
        << "the annual card's additional payments";
    frmKartotekaRoczna->cmdTrzynastka.Click();
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid7.TextMatrix(1, 12), platform::CStr(528))
        << "the annual card's 13th salary";
    EXPECT_EQ(frmKartotekaRoczna->MSFlexGrid7.TextMatrix(1, 13), platform::CStr(3476.72))
        << "the annual card's 13th salary";
    frmKartotekaRoczna.Unload();
  }
}

class PrzelewDodatkuTest : public PrzelewyTest {};

TEST_F(PrzelewDodatkuTest, TheTransferOfAPaymentPaysTheNetThePageShows) {
  RekordStawek stawki = testkit::RekordStawekZWartosci(stawki_, RokListy());
  StawkiRoku2026(stawki);
  testkit::ZapiszStawki(SciezkaDanych, {stawki});
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    RekordListyDodatkowej linia;
    linia.Nazwisko = "NOWAK";
    linia.Imie = "ANNA";
    linia.Podstawa = kPlacaMiesiacaDodatku;
    linia.BruttoOd01 = platform::Val(w.bruttoOd01);
    linia.Kwota1 = kKwotaDodatku;
    linia.Godziny1 = "000";
    linia.StawkaPodatku = .12;
    // The year's income the page measured the tax on: the year's pay with the
    // month's less 13,71 % of contributions, no costs.
    UstawDochodPrzedLinia(linia,
                          Grosze((platform::Val(w.bruttoOd01) + kPlacaMiesiacaDodatku) * .8629));
    linia.KwotaROR = 1;
    linia.NumerKontaROR = "12102012340000000000001234";
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", OkresListy), {linia});
    const ZamowieniePrzelewow zamowienie{.rodzajListy = "Dodatkowe",
                                         .numerBanku = "1020",
                                         .numerDodatku = "1",
                                         .nazwaBanku = kPKO,
                                         .dataListy = DataListy};
    ASSERT_TRUE(BudujPrzelewy(zamowienie));
    const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    ASSERT_EQ(przelewy.size(), 1u);
    EXPECT_DOUBLE_EQ(przelewy[0].Kwota, w.netto);
  }
}

}  // namespace
}  // namespace trelvin
