// The golden year's payer: ORVETA in 2026 at the rates the program ships, with
// list A of employees (summary set "A") and list B of mandate contracts
// (summary set "B"), declared, taxed and paid as one set "AB"; the kinds of
// person every output must show, with their person, pay and personnel records
// and the lists' holiday sheets as the windows write them; and the month's zeroing and card run of
// a list as the user starts them in its payroll list window; the lines of
// March, April, June, September and December typed on the pages, and a
// person's PIT-11, annual card and certificate as the user makes them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/wybrana_osoba.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "platform/check_box.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_urlopow.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu_fixture.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/clock.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace rok_wzorcowy_test {

using namespace trelvin;
namespace answer = platform::answer;

// An output's lines: a printout's pages, a written file's lines or a grid's
// rows.
using Linie = std::vector<std::string>;

// The list date of a month of 2026, "15-mm-2026", and its period "26mm".
inline std::string DataMiesiaca(int miesiac) {
  return std::string("15-") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "-2026";
}
inline std::string OkresMiesiaca(int miesiac) {
  return "26" + DataMiesiaca(miesiac).substr(3, 2);
}

// One person of a list: the names, PESEL (valid in form), birth date, the
// insurance code, the month's base pay, the account and the amount of the
// pay sent to it each month (none: paid in cash).
struct Osoba {
  const char* nazwisko;
  const char* imie;
  const char* pesel;
  const char* urodzony;
  const char* kod;
  double zasadnicza;
  const char* konto;
  double naKonto;
};

// List A, employees: the owner insured on the payer's account; the high earner
// whose 30 000 a month crosses the tax threshold of 120 000 in May and the
// yearly ceiling of 282 600 in October; the woman paid only a maternity
// benefit in May; the juvenile worker learning a trade; the woman employed
// here and on a mandate of list B.
inline const std::vector<Osoba>& PracownicyA() {
  static const std::vector<Osoba> osoby = {
      {"KOWALSKI", "JAN", "70010112358", "01-01-1970", "051000", 5652, "", 0},
      {"WIŚNIEWSKI", "ADAM", "75010114515", "01-01-1975", "011000", 30000,
       "03102010260000190201234567", 20000},
      {"ZIELIŃSKA", "KATARZYNA", "92041512480", "15-04-1992", "011000", 6200,
       "88102010260000071219812874", 4000},
      {"LEWANDOWSKI", "MICHAŁ", "10231003574", "10-03-2010", "012000", 520, "", 0},
      {"NOWAK", "ANNA", "85031513826", "15-03-1985", "011000", 5200, "67102010260000300201355387",
       3500},
  };
  return osoby;
}

// List B, mandates: NOWAK of list A; a student under 26 who bears no
// contribution; a retiree without sickness insurance; and a contractor kept on
// the list with nothing to pay this year.
inline const std::vector<Osoba>& ZleceniobiorcyB() {
  static const std::vector<Osoba> osoby = {
      {"NOWAK", "ANNA", "85031513826", "15-03-1985", "041100", 1500, "", 0},
      {"SZYMAŃSKI", "PIOTR", "04262004736", "20-06-2004", "041100", 2800, "", 0},
      {"WÓJCIK", "STANISŁAW", "55090512955", "05-09-1955", "041110", 2000, "", 0},
      {"DĄBROWSKA", "MARIA", "80111115666", "11-11-1980", "041100", 0, "", 0},
  };
  return osoby;
}

inline const Osoba& Nowak() {
  return PracownicyA()[4];
}
inline const Osoba& Zielinska() {
  return PracownicyA()[2];
}

class RokWzorcowyFixture : public testy_kedu::KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", DataMiesiaca(1));
    DanePlatnika();
    RekordListy a = testy_zus::ListaZus("A", "A");
    PolaZWpisu(a, "Pracownicy etatowi", "A", "a", "A");
    RekordListy b = testy_zus::ListaZus("B", "B");
    PolaZWpisu(b, "Umowy zlecenia", "B", "u", "B");
    b.NumerRekordu = " 2";
    a.ZestawZUS = b.ZestawZUS = kZestawy;
    Rejestr({a, b});
    for (const char* podfolder :
         {"person", "bazy", "Godziny", "Dodatki", "Trzynastki", "Jubileu", "Urlopy", "HOMENET"})
      std::filesystem::create_directories(folder.Path() / "ORVETA" / podfolder);
    ZapiszListe("A", PracownicyA(), "a");
    ZapiszListe("B", ZleceniobiorcyB(), "u");
    for (const char* lista : {"A", "B"})
      UtworzPlikUrlopow(SciezkaPlikuUrlopow(lista, "2026"), SciezkaPlikuPlac(lista));
    ZapiszKadry();
  }
  void TearDown() override {
    frmPit11.Unload();
    frmKartotekaRoczna.Unload();
    frmZaswiadczenia.Unload();
    frmlista.Unload();
    KeduTest::TearDown();
  }

 protected:
  // The sets of summaries "A" and "B" that the payer declares, taxes and pays
  // as one.
  static constexpr const char* kZestawy = "AB";

  // The list chosen and the list date of the month set, as the list chooser
  // and the main window set them, the main window's set being both lists'.
  static void WybierzMiesiac(const std::string& skrot, int miesiac) {
    testkit::WybierzListe(skrot);
    testkit::ZmienDateListy(DataMiesiaca(miesiac));
    UstawZestaw(kZestawy);
  }

  // The set of lists typed in the main window, which keeps it, and the list
  // date, in the settings file that the summary reads them from.
  static void UstawZestaw(const std::string& symbol) {
    const std::string data = DataListy;
    ZmienUstawienia([&](UstawieniaProgramu& ustawienia) {
      ustawienia.Zestaw = symbol;
      ustawienia.DataListy = data;
      return true;
    });
    SymbolZestawu = symbol;
    DataListy = data;
  }

  // The list's payroll list window opened at the month.
  static void OtworzListe(const std::string& skrot, int miesiac) {
    WybierzMiesiac(skrot, miesiac);
    frmlista.Unload();
    frmlista.Show();
  }

  // The month zeroed in the list's payroll list window, opened at it;
  // January rolls the year over as well.
  void Zeruj(const std::string& skrot, int miesiac) {
    OtworzListe(skrot, miesiac);
    if (miesiac == 1)
      dialogi.Answer(answer::kOk);
    dialogi.Answer(answer::kOk);
    frmlista->CmdZerowanie.Click();
  }
  // The month's card file made in the open payroll list window.
  void UtworzKartoteke() {
    dialogi.Answer(answer::kYes).Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
  }

  // ZIELIŃSKA's maternity leave, May's whole month unless other days
  // ("ddmmrrrr") are given, at her daily base of 178,33 zł (benefit code 311,
  // 100 %), typed in her sick-leave window and saved.
  void UrlopMacierzynski(const std::string& od = "01052026", const std::string& do_ = "31052026") {
    OtworzChoroboweZielinskiej();
    frmChorobowe->txtokresOd1.SetText(od);
    frmChorobowe->txtokresDo1.SetText(do_);
    frmChorobowe->txtKodPrzerwy1.SetText("311");
    frmChorobowe->txtSredniaCH1.SetText("178,33");
    frmChorobowe->txtCh1Pr.SetText("100");
    frmChorobowe->cmdZapiszZmiany.Click();
    frmChorobowe.Unload();
  }

  // ZIELIŃSKA's sick-leave window, opened anew as her card opens it.
  static void OtworzChoroboweZielinskiej() {
    WybierzOsobe("A", Zielinska(), 3);
    frmChorobowe.Unload();
    PokazChorobowe();
  }

  // What a step printed, after the answers to its dialogs.
  Linie Wydruk(const std::vector<int>& odpowiedzi, const std::function<void()>& krok,
               bool zRozmiarami = false) {
    testkit::PrinterCapture drukarka;
    for (int odpowiedz : odpowiedzi)
      dialogi.Answer(odpowiedz);
    krok();
    return testkit::PrintedLines(drukarka, zRozmiarami);
  }

  // The page of the tab of the list's window at the month, its list made on
  // the question when the month has none yet, with the person of the row
  // chosen.
  void NaStronie(const std::string& skrot, int miesiac, int zakladka, int wiersz, bool zakladanie) {
    OtworzListe(skrot, miesiac);
    if (zakladanie)
      dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(zakladka);
    frmlista->lstlista.ClickItem(wiersz);
  }

  // March's lines of list A: NOWAK's 10 overtime hours at 45 zł, ZIELIŃSKA's
  // quarterly bonus of 1 500 zł, the 13th salaries of NOWAK and ZIELIŃSKA
  // (8,5 % of last year's pay, typed), NOWAK's jubilee award of 5 200 zł.
  void LinieMarca() {
    Godziny(3, 4, "45", "10");
    Dodatek("A", 3, 2, "1500");

    for (const auto& [wiersz, podstawa] : {std::pair{2, "74400"}, std::pair{4, "62400"}}) {
      NaStronie("A", 3, 3, wiersz, wiersz == 2);
      StronaTrzynastki& t = ZakladkiListy().trzynastki;
      t.txtOdKwoty.SetText(podstawa);
      t.txtWskaznik.SetText("8,5");
      t.cmdWyliczT.Click();
    }

    NaStronie("A", 3, 4, 4, true);
    ZakladkiListy().jubileusze.txtPodstawaJ.SetText("5200");
    ZakladkiListy().jubileusze.cmdWyliczJ.Click();
    frmlista.Unload();
  }

  // September's lines of list A for WIŚNIEWSKI, whose card leaves 12 600 zł of
  // the year's room under the ceiling: 10 overtime hours at 1 000 zł, which
  // the room takes whole, and a bonus of 5 000 zł, which takes the last 2 600;
  // October's card then finds the room filled.
  void LinieWrzesnia() {
    Godziny(9, 1, "1000", "10");
    Dodatek("A", 9, 1, "5000");
    frmlista.Unload();
  }

  // April's line of list A: LEWANDOWSKI's 13th salary, 8,5 % of last year's
  // pay of 6 240 zł, typed; paid a month after the 13ths of March.
  void LinieKwietnia() {
    NaStronie("A", 4, 3, 3, false);
    StronaTrzynastki& t = ZakladkiListy().trzynastki;
    t.txtOdKwoty.SetText("6240");
    t.txtWskaznik.SetText("8,5");
    t.cmdWyliczT.Click();
    frmlista.Unload();
  }

  // June's lines: ZIELIŃSKA's holiday benefit of 1 000 zł on list A; on list
  // B bonuses of the student SZYMAŃSKI, 700 zł, and of NOWAK, 300 zł, whose
  // month is also her card of list A.
  void LinieCzerwca() {
    NaStronie("A", 6, 5, 2, true);
    ZakladkiListy().swiadczenia.txtPodstawaU.SetText("1000");
    ZakladkiListy().swiadczenia.cmdWyliczSwUrlopowy.Click();
    Dodatek("B", 6, 1, "700");
    Dodatek("B", 6, 0, "300", false);
    frmlista.Unload();
  }

  // December's line of list A: a bonus of 600 zł for LEWANDOWSKI, who left at
  // the end of October and has no card this month.
  void LinieGrudnia() {
    Dodatek("A", 12, 3, "600");
    frmlista.Unload();
  }

  // The overtime hours of the second kind at the rate typed for the person of
  // the row of list A's month, its hours list made on the question.
  void Godziny(int miesiac, int wiersz, const char* stawka, const char* ilosc) {
    NaStronie("A", miesiac, 1, wiersz, true);
    StronaGodzin& g = ZakladkiListy().godziny;
    g.txtSta2.SetText(stawka);
    g.txtIl2.Type(ilosc);
    g.CmdWyliczG.Click();
  }

  // A bonus of the first kind typed for the person of the row of the list's
  // month, its additional-payments list made on the question unless the
  // month's first bonus made it.
  void Dodatek(const std::string& skrot, int miesiac, int wiersz, const char* kwota,
               bool zakladanie = true) {
    NaStronie(skrot, miesiac, 2, wiersz, zakladanie);
    StronaDodatkow& d = ZakladkiListy().dodatki;
    d.txtDodatek1.SetText(kwota);
    d.optD1.Click();
    d.cmdWyliczD.Click();
  }

  // What a printout of lines printed after Tak to the printer question and
  // the month offered to the period question.
  Linie WydrukZOkresem(const std::function<void()>& krok) {
    dialogi.Answer(answer::kYes).Type("");
    return Wydruk({}, krok);
  }

  // The list's payroll list printed in its window at the month.
  Linie DrukujListePlac(const std::string& skrot, int miesiac) {
    OtworzListe(skrot, miesiac);
    return Wydruk({answer::kYes}, [] { frmlista->cmdDrukListy.Click(); });
  }

  // The list's hours printout of the month, from its window opened anew.
  Linie DrukujGodziny(const std::string& skrot, int miesiac) {
    frmPodgladGodzin.Unload();
    OtworzListe(skrot, miesiac);
    frmlista->cmdPodgladGodzin.Click();
    return WydrukZOkresem([] { frmPodgladGodzin->cmdDrukujListeG.Click(); });
  }

  // The list's additional-payments printout of the month of the kinds
  // (0 to 6) ticked, from the page of the person of the row, the printout's
  // window opened anew.
  Linie DrukujDodatki(const std::string& skrot, int miesiac, int wiersz,
                      const std::vector<int>& rodzaje) {
    frmDrukujDodatki.Unload();
    NaStronie(skrot, miesiac, 2, wiersz, false);
    ZakladkiListy().dodatki.CmdDrukujD.Click();
    for (int rodzaj : rodzaje)
      frmDrukujDodatki->chkDodatki(rodzaj).SetValue(1);
    return WydrukZOkresem([] { frmDrukujDodatki->cmdDrukujDodatki.Click(); });
  }

  // The month's contribution set of both lists (or of the set `zestaw`)
  // built, with the month's 13th salaries when asked, after the answers to its
  // questions past the first, and its settlement file written.
  void ZbudujZestaw(int miesiac, bool zTrzynastka, const std::vector<int>& pytania = {},
                    const std::string& zestaw = kZestawy) {
    WybierzMiesiac("A", miesiac);
    frmDoZUS.Destroy();
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText(zestaw);
    frmDoZUS->chkDolaczTrzynastke.SetValue(zTrzynastka ? 1 : 0);
    dialogi.Answer(answer::kOk);
    for (int odpowiedz : pytania)
      dialogi.Answer(odpowiedz);
    frmDoZUS->CmdPolacz.Click();
    dialogi.Answer(answer::kOk).Answer(answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
  }

  // The month's PIT-4 computed in its window for the set typed in the main
  // window, both lists' by default.
  static void WyliczPit4(int miesiac, const std::string& zestaw = kZestawy) {
    WybierzMiesiac("A", miesiac);
    UstawZestaw(zestaw);
    frmPit4.Unload();
    frmPit4->CmdWyliczPIT4.Click();
    frmPit4->cmdWylicz.Click();
  }

  // The summary of the set typed in the main window, with its hours and
  // additional-payments sections unless they are unticked, printed.
  Linie DrukujZbiorke(const std::string& zestaw, int miesiac, bool sekcje = true) {
    WybierzMiesiac(zestaw, miesiac);
    UstawZestaw(zestaw);
    FrmZborkaL.Unload();
    FrmZborkaL->Check1.SetValue(sekcje ? 1 : 0);
    FrmZborkaL->Check2.SetValue(sekcje ? 1 : 0);
    return Wydruk({answer::kYes}, [] { FrmZborkaL->cmdDrukuj.Click(); });
  }

  // The person of the list chosen as the employee card chooses him.
  static void WybierzOsobe(const std::string& skrot, const Osoba& o, int numer) {
    testkit::WybierzListe(skrot);
    UstawWybranaOsobe({o.nazwisko, o.imie, o.pesel, o.kod, numer});
    ListaWybranejOsoby = skrot;
  }

  // The chosen person's PIT-11 taken from the cards, saved and printed.
  Linie Pit11() {
    frmPit11.Unload();
    PokazPit11();
    frmPit11->cmdPobierz.Click();
    dialogi.Answer(answer::kOk);
    frmPit11->cmdZapisz.Click();
    return Wydruk(
        {answer::kYes, answer::kYes}, [] { frmPit11->cmdDrukuj.Click(); }, true);
  }

  Linie KartotekaRoczna() {
    frmKartotekaRoczna.Unload();
    PokazKartotekeRoczna();
    return Wydruk({answer::kOk}, [] { frmKartotekaRoczna->CmdDrukowanie.Click(); });
  }

  // The chosen person's certificate of the year's pay, on her request.
  Linie Zaswiadczenie() { return WydrukZaswiadczenia(false); }
  // The same with her holiday benefits, jubilee awards and 13th salary.
  Linie ZaswiadczenieZeSkladnikami() { return WydrukZaswiadczenia(true); }

  // The person and pay records of the person numbered `numer` in her list of
  // the group: employees at the usual costs and relief, mandates at costs of
  // 20 %; every contribution switch on but the student's (none) and the
  // retiree's sickness insurance.
  static testy_2026::Zatrudniony2026 Rekordy(const Osoba& o, const std::string& grupa, int numer) {
    testy_2026::Zatrudniony2026 z = testy_2026::Zatrudnij2026(
        o.nazwisko, o.imie, o.pesel, o.urodzony, "  1  1", o.zasadnicza, "01-02-2024", numer);
    z.osoba.KodUbezpieczenia = z.placa.KodUbezpieczenia = o.kod;
    z.osoba.Grupa = z.placa.Grupa = grupa;
    z.osoba.DataZatrudnienia = "01-02-2024";
    z.osoba.Miejscowosc = "Kalisz";
    if (grupa == "u") {
      z.placa.KosztyUzyskania = .2;
      z.placa.KwotaUlgi = 0;
      z.placa.RodzajUmowy = "Umowa zlecenie";
    } else {
      z.placa.RodzajUmowy = "Umowa o prace";
    }
    if (std::string(o.pesel) == "04262004736")
      z.placa.Emerytalna = z.placa.Rentowa = z.placa.Chorobowa = z.placa.Wypadkowa =
          z.placa.Zdrowotna = 0;
    if (std::string(o.kod) == "041110")
      z.placa.Chorobowa = 0;
    if (*o.konto != '\0') {
      z.placa.ROR = o.naKonto;
      z.placa.NumerKontaROR = o.konto;
    }
    return z;
  }

  testkit::ScriptedDialogs dialogi;
  testkit::FixedClock zegar{std::chrono::year(2026) / std::chrono::January / 15, 10, 0};

 private:
  // The certificate of January to December, with or without the parts.
  Linie WydrukZaswiadczenia(bool skladniki) {
    frmZaswiadczenia.Unload();
    PokazZaswiadczenia();
    frmZaswiadczenia->txtODData.SetText("0126");
    frmZaswiadczenia->txtDoData.SetText("1226");
    if (skladniki) {
      for (platform::CheckBox* skladnik :
           {&frmZaswiadczenia->chkUrlopowe, &frmZaswiadczenia->chkjubileusze,
            &frmZaswiadczenia->chkTrzynastka})
        skladnik->SetValue(1);
    }
    frmZaswiadczenia->cmdPobierzDane.Click();
    testkit::PrinterCapture drukarka;
    dialogi.Type(" na wniosek pracownika.");
    frmZaswiadczenia->cmdUstalonyOkres.Click();
    return testkit::PrintedLines(drukarka);
  }

  static void DanePlatnika() {
    NazwaPlatnika = "ORVETA Spółka z o.o.";
    NazwaSkroconaPlatnika = "ORVETA SP. Z O.O.";
    KodPocztowyPlatnika = "62-800";
    MiejscowoscPlatnika = "Kalisz";
    PocztaPlatnika = "Kalisz";
    UlicaPlatnika = "Górnośląska";
    NumerDomuPlatnika = "12";
    WojewodztwoPlatnika = "wielkopolskie";
    PowiatPlatnika = "kaliski";
    GminaPlatnika = "Kalisz";
    UrzadSkarbowyPlatnika = "Urząd Skarbowy w Kaliszu";
    KontoBankowePlatnika = "11102000000000000000000001";
    StawkaWypadkowaPlatnika = 1.67;
    ImieAdministratora = "EWA";
    NazwiskoAdministratora = "KOWALSKA";
    MarginesWydruku = "   ";
  }

  // The list's person and pay files as the person card and the pay window
  // write them.
  static void ZapiszListe(const std::string& skrot, const std::vector<Osoba>& osoby,
                          const std::string& grupa) {
    std::vector<RekordOsoby> rekordyOsob;
    std::vector<RekordPlacy> rekordyPlac;
    int numer = 0;
    for (const Osoba& o : osoby) {
      const testy_2026::Zatrudniony2026 z = Rekordy(o, grupa, ++numer);
      rekordyOsob.push_back(z.osoba);
      rekordyPlac.push_back(z.placa);
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(skrot), kTymczasowyOsob, rekordyOsob);
    ZapiszPlikPlac(SciezkaPlikuPlac(skrot), kTymczasowyPlac, rekordyPlac);
  }

  // NOWAK's personnel record of list A, which her certificate reads.
  static void ZapiszKadry() {
    RekordKadr k;
    k.Poczatek = "<Poczatek>";
    k.Nazwisko = Nowak().nazwisko;
    k.Imie = Nowak().imie;
    k.Pesel = Nowak().pesel;
    k.KodUbezpieczenia = Nowak().kod;
    k.Obywatelstwo = "POLSKIE";
    k.Stanowisko = "księgowa";
    k.PracaAktualnaOd = "01-02-2024";
    k.PracaAktualnaDo = "0";
    k.Koniec = "<koniec>";
    platform::RecordWriter plik(SciezkaPlikuKadr("A"));
    ZapiszRekordKadr(plik, k);
  }
};

}  // namespace rok_wzorcowy_test
