// What the tests of the additional lists' pages share: the payroll list window
// of a list with two employees and their pay records, the rates file's record
// of the list's year holding the rates of the worked example (the employer's
// disability 4,5 %), which the pages work at, and the list files of the list's
// period (March 2009).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "records/rekord_placy.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {

// The five kinds of line, in the month's order.
inline constexpr RodzajListyDodatkowej kRodzajeLinii[] = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
    RodzajListyDodatkowej::kUrlopy};

class ZakladkiTest : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    stawki_ = RekordStawekTestowy("2009", "19");
    stawki_.SklRentPrd = 4.5;  // the employer's disability rate the printouts charge
    ZapiszStawki({stawki_});
    for (const char* lista : {"Godziny", "Dodatki", "Trzynastki", "Jubileu", "Urlopy"})
      std::filesystem::create_directories(folder.Path() / "ORVETA" / lista);
    kowalski = Osoba("KOWALSKI", "JAN", "85121512345", 1);
    kowalski.Grupa = "n";
    kowalski.Etat = "  1  1";
    nowak = Osoba("NOWAK", "ANNA", "78050312345", 2);
    ZapiszOsoby({kowalski, nowak});
    RekordPlacy placaKowalskiego = PlacaOsoby(kowalski, 1);
    placaKowalskiego.Zasadnicza = 3000;
    placaKowalskiego.NumerKontaROR = "11 1111";
    RekordPlacy placaNowak = PlacaOsoby(nowak, 2);
    placaNowak.Zasadnicza = 2800;
    placaNowak.NumerKontaROR = "22 2222";
    ZapiszPlace({placaKowalskiego, placaNowak});
  }

  // Opens the window with the rates of the worked example in the year's
  // record: pension 19.52 % of both sides, disability 1.5 %, sickness 2.45 %,
  // health 9 % of which 1.25 % is not deducted from the tax.
  void Otworz() {
    ZmienStawki([](RekordStawek& r) {
      r.Ubemer = 19.52;
      r.Ubrent = 1.5;
      r.UbChor = 2.45;
      r.Kasach = 9;
      r.StZDI = 1.25;
    });
    frmlista.Show();
  }

  // Changes the rates record and writes it as the rates file's record of the
  // list date's year, which every later step of the pages and printouts
  // works at.
  void ZmienStawki(const std::function<void(RekordStawek&)>& zmien) {
    zmien(stawki_);
    stawki_.Rok = RokListy();
    ZapiszStawki({stawki_});
  }
  // The record the rates file holds for the list date's year.
  const RekordStawek& Stawki() const { return stawki_; }

  // Kowalski's line with the month's pay P, his pay record's base pay P too (the
  // month his card will hold), the window open on his page with the thresholds
  // of the examples: ceiling `pulap`, ProgI 85528, rates 18 and 32.
  void OtworzDodatki(double placa, double pulap,
                     const std::function<void(RekordListyDodatkowej&)>& zmien = {}) {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    place.at(0).Zasadnicza = placa;
    ZapiszPlace(place);
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski);
    linia.Podstawa = placa;
    for (platform::Variant* kod :
         {&linia.Godziny1, &linia.Godziny2, &linia.Godziny3, &linia.Godziny4, &linia.Godziny5,
          &linia.Godziny6, &linia.Godziny7})
      *kod = "000";
    if (zmien)
      zmien(linia);
    ZapiszLinie(RodzajListyDodatkowej::kDodatki,
                {LiniaOsoby(RodzajListyDodatkowej::kDodatki, nowak), linia});
    Otworz();
    ZmienStawki([pulap](RekordStawek& r) {
      r.KwotaGRE = pulap;
      r.ProgI = "85528";
      r.Stawka1 = "18";
      r.Stawka2 = "32";
    });
    Zakladka(2);
    Wybierz(0);
  }
  // The hours list of `linia` alone, the window open on its page at the
  // ceiling `pulap`, and 10 hours at 100 zł computed.
  StronaGodzin& WyliczGodziny(const RekordListyDodatkowej& linia, double pulap) {
    ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
    Otworz();
    ZmienStawki([pulap](RekordStawek& r) { r.KwotaGRE = pulap; });
    Wybierz(0);
    StronaGodzin& g = Strony().godziny;
    g.txtSta2.SetText("100");
    g.txtIl2.Type("10");
    g.CmdWyliczG.Click();
    return g;
  }
  // The 13th salary of the employee of row `wiersz` computed on his page from
  // the base and index typed.
  StronaTrzynastki& WyliczTrzynastke(int wiersz, const std::string& podstawa,
                                     const std::string& wskaznik) {
    Zakladka(3);
    Wybierz(wiersz);
    StronaTrzynastki& t = Strony().trzynastki;
    t.txtOdKwoty.SetText(podstawa);
    t.txtWskaznik.SetText(wskaznik);
    t.cmdWyliczT.Click();
    return t;
  }
  // The month's card file made by the list window's card run ("Utwórz
  // kartotekę"), its question answered Tak and each of its `komunikaty`
  // messages (the last: done) OK: the cards as the program makes them from the
  // pay records as they stand.
  void WykonajKartoteke(int komunikaty = 1) {
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    dialogi.Answer(answer::kYes);
    for (int i = 0; i < komunikaty; ++i)
      dialogi.Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
  }
  // The tab of the kind's page.
  static int ZakladkaRodzaju(RodzajListyDodatkowej rodzaj) {
    switch (rodzaj) {
      case RodzajListyDodatkowej::kGodziny:
        return 1;
      case RodzajListyDodatkowej::kDodatki:
        return 2;
      case RodzajListyDodatkowej::kTrzynastki:
        return 3;
      case RodzajListyDodatkowej::kJubileusze:
        return 4;
      default:
        return 5;
    }
  }
  // The payment `kwota` (whole hundreds of złoty) computed on the chosen
  // employee's page of the kind: hours as kwota / 100 hours at 100 zł, an
  // additional payment of the first kind, a 13th salary at 100 % of the base
  // `kwota`, a jubilee award, a holiday benefit.
  void WyliczNaStronie(RodzajListyDodatkowej rodzaj, int kwota) {
    const std::string tekst = std::to_string(kwota);
    ZakladkiList& s = Strony();
    switch (rodzaj) {
      case RodzajListyDodatkowej::kGodziny:
        s.godziny.txtSta2.SetText("100");
        s.godziny.txtIl2.Type(std::to_string(kwota / 100));
        s.godziny.CmdWyliczG.Click();
        return;
      case RodzajListyDodatkowej::kDodatki:
        s.dodatki.txtDodatek1.SetText(tekst);
        s.dodatki.optD1.SetValue(true);
        s.dodatki.cmdWyliczD.Click();
        return;
      case RodzajListyDodatkowej::kTrzynastki:
        s.trzynastki.txtOdKwoty.SetText(tekst);
        s.trzynastki.txtWskaznik.SetText("100");
        s.trzynastki.cmdWyliczT.Click();
        return;
      case RodzajListyDodatkowej::kJubileusze:
        s.jubileusze.txtPodstawaJ.SetText(tekst);
        s.jubileusze.cmdWyliczJ.Click();
        return;
      default:
        s.swiadczenia.txtPodstawaU.SetText(tekst);
        s.swiadczenia.cmdWyliczSwUrlopowy.Click();
    }
  }
  // The transfers of the list's hours, built in the transfer window for the
  // set "A".
  static std::vector<RekordPrzelewu> PrzelewyGodzin() {
    SymbolZestawu = "A";
    frmDoBanku->CmbWybierzListe.ClickItem(1);
    frmDoBanku->txtNrUnikatowy.SetText("1020");
    frmDoBanku->CmdUtworzRor.Click();
    return CzytajPrzelewy(SciezkaPrzelewow());
  }
  // An employee or a tab chosen; what an earlier step left typed on the pages
  // (a refused value, a value typed to load by) is dropped: Nie to the
  // question about it.
  void Wybierz(int wiersz) {
    PorzucWpisane();
    frmlista->lstlista.ClickItem(wiersz);
  }
  void Zakladka(int numer) {
    PorzucWpisane();
    frmlista->TabStrip1.ClickTab(numer);
  }
  void PorzucWpisane() {
    if (frmlista.IsLoaded() && frmlista->ZmianyWpisane())
      dialogi.Answer(answer::kNo);
  }
  ZakladkiList& Strony() { return ZakladkiListy(); }

  static std::string Sciezka(RodzajListyDodatkowej rodzaj, const std::string& okres = "0903") {
    return SciezkaListyDodatkowej(rodzaj, SkrotListy, okres);
  }
  static void ZapiszLinie(RodzajListyDodatkowej rodzaj,
                          const std::vector<RekordListyDodatkowej>& linie,
                          const std::string& okres = "0903") {
    testkit::ZapiszListeDodatkowa(Sciezka(rodzaj, okres), linie);
  }
  // The bytes of the kind's list file of the period.
  std::string BajtyListy(RodzajListyDodatkowej rodzaj, const std::string& okres = "0903") const {
    return folder.ReadFile(Sciezka(rodzaj, okres).substr(folder.Text().size() + 1));
  }
  static std::vector<RekordListyDodatkowej> Linie(RodzajListyDodatkowej rodzaj) {
    return CzytajListeDodatkowa(Sciezka(rodzaj));
  }
  // The line the creation makes for an employee of the pay file.
  RekordListyDodatkowej LiniaOsoby(RodzajListyDodatkowej rodzaj, const RekordOsoby& osoba) const {
    return NowaLiniaOsoby(rodzaj, osoba.Nazwisko, osoba.Imie, osoba.Pesel, osoba.KodUbezpieczenia,
                          SciezkaPlikuPlac(), SciezkaPlikuOsob(), StawkiZRekordu(stawki_, 0));
  }

  // The employee's 13th-salary line as its computation on the list date
  // `data` left it: 8,5 % of `podstawa`, its tax as given.
  RekordListyDodatkowej TrzynastkaWyliczona(const RekordOsoby& osoba, const std::string& data,
                                            double podstawa, double podatek) const {
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, osoba);
    linia.Pole32 = data;
    linia.Kwota1 = podstawa;
    linia.Kwota2 = 8.5;
    linia.Brutto = podstawa * 8.5 / 100;
    linia.Podatek = podatek;
    return linia;
  }

  // The cell of the annual card's grid in March's row and `kolumna`: empty in
  // a month without a card.
  std::string KomorkaMarca(int kolumna) {
    PokazKartotekeRoczna();
    const platform::MSFlexGrid& siatka = frmKartotekaRoczna->MSFlexGrid1;
    std::string komorka = "(no row)";
    for (int r = 1; r < siatka.Rows(); ++r)
      if (siatka.TextMatrix(r, 0) == "3")
        komorka = siatka.TextMatrix(r, kolumna);
    frmKartotekaRoczna.Unload();
    return komorka;
  }

  // The box `pole` of Kowalski's certificate of earnings of March, employed
  // since 2008, the holiday benefits counted when `urlopowe`, the jubilee
  // awards when `jubileusze`, the year's 13th salaries when `trzynastka`: as a
  // 13th is counted only over more than one month, the certificate is then of
  // February and March.
  std::string PoleZaswiadczeniaMarca(platform::TextBox FrmZaswiadczenia::*pole,
                                     bool urlopowe = false, bool jubileusze = false,
                                     bool trzynastka = false) {
    return PoleZaswiadczenia(pole, trzynastka ? "0209" : "0309", "0309", urlopowe, jubileusze,
                             trzynastka);
  }
  // The same of the months `odMmrr` to `doMmrr`.
  std::string PoleZaswiadczenia(platform::TextBox FrmZaswiadczenia::*pole,
                                const std::string& odMmrr, const std::string& doMmrr,
                                bool urlopowe = false, bool jubileusze = false,
                                bool trzynastka = false) {
    testkit::ZapiszKadry(
        SciezkaPlikuKadr(SkrotListy),
        {testkit::KadryZatrudnionego(kowalski.Pesel, kowalski.Imie, "01-02-2008")});
    ListaWybranejOsoby = SkrotListy;
    PokazZaswiadczenia();
    frmZaswiadczenia->txtODData.SetText(odMmrr);
    frmZaswiadczenia->txtDoData.SetText(doMmrr);
    if (urlopowe)
      frmZaswiadczenia->chkUrlopowe.SetValue(1);
    if (jubileusze)
      frmZaswiadczenia->chkjubileusze.SetValue(1);
    if (trzynastka)
      frmZaswiadczenia->chkTrzynastka.SetValue(1);
    frmZaswiadczenia->cmdPobierzDane.Click();
    const std::string tekst = ((*frmZaswiadczenia).*pole).Text();
    frmZaswiadczenia.Unload();
    return tekst;
  }

  RekordOsoby kowalski;
  RekordOsoby nowak;

 private:
  RekordStawek stawki_;
};

}  // namespace trelvin
