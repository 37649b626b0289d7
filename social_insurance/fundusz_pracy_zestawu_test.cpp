// The Labour Fund, FGŚP and bridging pension of a person paid on two lists of
// one contribution set: the cards the card run stores (and every later save
// that changes the month keeps), the set, its
// settlement file, the payroll list of either, its preview, the hours, additional-payments and
// 13th-salary printouts and the set summary decide them once on his whole month by one rule,
// whatever his titles' insurance codes and the lists' groups, and agree to the grosz; the bridging
// pension is charged on the card's pay alone, as the payroll charges it. One table holds every kind
// of person against every output.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_srednia.h"
#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/lista_trzynastki.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_placa.h"
#include "payroll/frm_lista.h"
#include "payroll/placa_zapisana.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/lista_plac.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"
#include "records/zestaw_listy.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;

using Linie = std::vector<std::string>;

constexpr const char* kMarzec = "15-03-2026";

// A card of March 2026 of the given contribution base, half time, with the
// Labour Fund base the payroll gave the card alone: none below the minimum pay
// of 4 806.
RekordKarty KartaMarca(const std::string& nazwisko, const std::string& imie,
                       const std::string& pesel, double podstawa,
                       const std::string& kod = "011000") {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, kMarzec);
  k.KodUbezpieczenia = kod;
  k.Etat = "  1  2";
  k.PodstawaZUS = podstawa;
  k.Brutto = podstawa;
  k.Zasadnicza = podstawa;
  k.PodstawaFP = podstawa >= 4806 ? podstawa : 0.0;
  k.PodstawaFGSP = podstawa;
  return k;
}

// The amount the contribution line of `etykieta` ends with, between its last
// "=" and "zł", without blanks; empty when no line holds the label.
std::string KwotaSkladki(const Linie& linie, const std::string& etykieta) {
  for (const std::string& linia : linie) {
    if (linia.find(etykieta) == std::string::npos)
      continue;
    const std::size_t rownaSie = linia.rfind('=');
    const std::size_t zl = linia.find("zł", rownaSie);
    if (rownaSie == std::string::npos || zl == std::string::npos)
      return "";
    return platform::Trim(linia.substr(rownaSie + 1, zl - rownaSie - 1));
  }
  return "";
}

// The note under the summary's FGŚP line, its lines folded within the page
// joined again; empty when none stands there.
std::string UwagaFunduszy(const Linie& linie) {
  auto wiersz = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
    return l.find("Fundusz Gwarant.") != std::string::npos;
  });
  std::string uwaga;
  if (wiersz == linie.end())
    return uwaga;
  for (++wiersz; wiersz != linie.end() && wiersz->find("Składka zakładu") == std::string::npos;
       ++wiersz)
    uwaga += (uwaga.empty() ? "" : " ") + platform::Trim(*wiersz);
  return uwaga;
}

// What the set, its file and the printouts charge of the two funds.
struct Fundusze {
  std::string fp;
  std::string fgsp;
};

// The question about KOWALSKA's line of the list named `lista` (as "lista
// godzin A"), computed after a year's pay that has changed since, ending with
// what the asking output says of it.
std::string PytanieOLiniiKowalskiej(const std::string& lista, const std::string& zakonczenie) {
  return "Te wypłaty wyliczono przy płacy roku, która od tego czasu się zmieniła (poprawiony lub "
         "ponownie wyliczony wcześniejszy miesiąc albo płaca miesiąca, wpisana płaca sprzed "
         "listy):\n" +
         lista + " – KOWALSKA ANNA\n" + zakonczenie;
}
constexpr const char* kZakonczenieBudowy =
    "Zbiór przyjmie je tak, jak je wyliczono, lecz podstawy składek emerytalnej i rentowych "
    "miesiąca nie wykaże ponad miejsce, które zostawia roczna granica: składek pobranych od "
    "większej podstawy deklaracja nie obejmie. Wylicz je ponownie na ich stronach i "
    "wykonaj zbiór ponownie. Wykonać zbiór mimo to?";
constexpr const char* kZakonczenieWydruku =
    "Wydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich stronach. Drukować mimo to?";

// March 2026 of the payer's lists A and B, both of the set "A" that the
// registry names for the contribution set. The shipped 2026 rates: minimum pay
// 4 806, Labour Fund 2,45 %, FGŚP 0,10 %.
class FunduszPracyZestawuTest : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    DataListy = kMarzec;
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", kMarzec);
    Listy("a", "a");
  }
  void TearDown() override {
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    frmPodgladWydruku.Unload();
    FrmZborkaL.Unload();
    frmRCP.Unload();
    frmDoZUS.Destroy();
    frmEdycjaKartoteki.Destroy();
    frmKartotekaRoczna.Unload();
    frmPlaca.Unload();
    frmOsoba1.Unload();
    frmlista.Unload();
    KeduTest::TearDown();
  }

 protected:
  // The registry's lists A and B with their groups.
  void Listy(const std::string& grupaA, const std::string& grupaB) {
    RekordListy a = testy_zus::ListaZus("A", "A");
    a.Grupa = grupaA;
    RekordListy b = testy_zus::ListaZus("B", "A");
    b.Grupa = grupaB;
    Rejestr({a, b});
    grupy_ = {{"A", grupaA}, {"B", grupaB}};
  }

  // The contribution set "A" of March built as the user builds it, and its
  // settlement file; the set's records and the file's Labour Fund and FGŚP
  // lines.
  // A month that paid a 13th salary built without it (`bezTrzynastkiMiesiaca`)
  // answers Tak to the question whether to build it so.
  std::vector<RekordRCP> ZbudujZestaw(bool zTrzynastka = false, bool bezTrzynastkiMiesiaca = false,
                                      const std::string& zestaw = "A", int komunikaty = 0) {
    Polacz(zestaw, zTrzynastka, bezTrzynastkiMiesiaca, komunikaty);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    const std::vector<Linie> fundusze = testy_2026::Elementy2026(
        LiniePliku("zus\\202603~1rozliczeniowe" + zestaw + ".KDU"), "ZDRAV");
    if (fundusze.size() == 1 && fundusze[0].size() >= 2)
      plik = {fundusze[0][0], fundusze[0][1]};
    return CzytajZbiorRCP(SciezkaZbioruRCP("2603"));
  }

  // The registry's lists A and B of group "a", each of the set of its own
  // letter, whose summaries the payer declares as the one contribution set
  // `deklaracja` (field 9 of both).
  void ListyDeklaracji(const std::string& deklaracja) {
    RekordListy a = testy_zus::ListaZus("A", "A");
    RekordListy b = testy_zus::ListaZus("B", "B");
    a.ZestawZUS = b.ZestawZUS = deklaracja;
    Rejestr({a, b});
    grupy_ = {{"A", "a"}, {"B", "a"}};
  }

  // The contribution set of the symbol `zestaw` of March built as the user
  // builds it, with the 13th or, answering Tak to its question
  // (`bezTrzynastkiMiesiaca`), without; `komunikaty` notes of the build
  // answered OK.
  void Polacz(const std::string& zestaw, bool zTrzynastka, bool bezTrzynastkiMiesiaca,
              int komunikaty = 0) {
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText(zestaw);
    frmDoZUS->chkDolaczTrzynastke.SetValue(zTrzynastka ? 1 : 0);
    dialogi.Answer(platform::answer::kOk);
    if (bezTrzynastkiMiesiaca)
      dialogi.Answer(platform::answer::kYes);
    // A list of the set nobody is paid on this month has no cards: the build
    // asks, and is told to go on without it.
    std::vector<RekordListy> listy = CzytajRejestrList();
    std::erase_if(listy, [&](const RekordListy& r) { return !NalezyDoZestawu(r, zestaw); });
    if (!ListyBezKart(SkrotyListZbioru(listy), "2603").empty())
      dialogi.Answer(platform::answer::kYes);
    // The build's note of the room other sets took, when it names any.
    for (int i = 0; i < komunikaty; ++i)
      dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPolacz.Click();
  }

  // NOWAK on the lists `skroty` of set A, the only lists of the registry: on
  // A full time at 10 000 after 270 000 before March, which leaves 2 600 of
  // the room, on the others at nothing; each list's hours and 13th-salary
  // files empty and each list's card made, the month's earlier files gone.
  void NaListach(const std::vector<std::string>& skroty) {
    std::vector<std::pair<std::string, std::string>> listy;
    for (const std::string& skrot : skroty) {
      listy.push_back({skrot, "A"});
      ZatrudnijNaCalyEtat("NOWAK", "ANNA", "85031512345", skrot == "A" ? 10000 : 0, 0,
                          skrot == "A" ? 270000 : 0, skrot);
      std::filesystem::remove(
          SciezkaNaDysku(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, skrot, "2603")));
      for (const RodzajListyDodatkowej rodzaj :
           {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kTrzynastki})
        testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, skrot, "2603"), {});
    }
    std::filesystem::remove(SciezkaNaDysku(SciezkaZbioruRCP("2603")));
    ListyZestawow(listy);
    for (const std::string& skrot : skroty)
      UtworzKartoteke(skrot);
  }

  // The person's 13th salary of `kwota` at 100 % computed on the 13th-salary
  // page of the list `skrot`.
  void WyliczTrzynastke(const std::string& skrot, const std::string& kwota) {
    OtworzStroneListyA(3, skrot);
    ZakladkiListy().trzynastki.txtOdKwoty.SetText(kwota);
    ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
    ZakladkiListy().trzynastki.cmdWyliczT.Click();
    frmlista.Unload();
  }

  // The pension base March's set declares in all.
  static double PodstawaEmerytalnaZbioru() {
    double podstawa = 0;
    for (const RekordRCP& rekord : CzytajZbiorRCP(SciezkaZbioruRCP("2603")))
      podstawa += LiczbaPola(rekord.PodstawaZUS);
    return podstawa;
  }

  // Set A of March built without the 13th (with it: `zTrzynastka`), its
  // question about the parts made before a change answered `odpowiedz`; the
  // question's text.
  std::string PolaczPoPytaniu(int odpowiedz, bool zTrzynastka = false) {
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(zTrzynastka ? 1 : 0);
    dialogi.Answer(platform::answer::kOk).Answer(odpowiedz);
    frmDoZUS->CmdPolacz.Click();
    return dialogi.Shown().back().prompt;
  }

  // The registry's lists of group "a", each short name with its set letter.
  void ListyZestawow(const std::vector<std::pair<std::string, std::string>>& listy) {
    std::vector<RekordListy> rejestr;
    grupy_.clear();
    for (const auto& [skrot, zestaw] : listy) {
      rejestr.push_back(testy_zus::ListaZus(skrot, zestaw));
      grupy_[skrot] = "a";
    }
    Rejestr(rejestr);
  }

  // The list chosen in the main window, as the list chooser leaves it.
  void WybierzListe(const std::string& skrot, int osob) {
    SkrotListy = skrot;
    NazwaListy = platform::PadRight("Lista " + skrot, 33);
    NumerListy = "1";
    GrupaListy = grupy_.at(skrot);
    OkresListy = "2603";
    DataListy = kMarzec;
    MarginesWydruku = "   ";
    LiczbaOsob = LiczbaWierszy = osob;
  }

  // The month's card file of the list made in its payroll list window.
  void UtworzKartoteke(const std::string& skrot) {
    WybierzListe(skrot, 1);
    frmlista.Unload();
    frmlista.Show();
    dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
    frmlista->cmdKartoteka.Click();
    frmlista.Unload();
  }

  // The one employee of list A's person and pay files, half time at 5 000, or
  // at the base pay `zasadnicza` after the year's gross `przedMiesiacem`.
  void ZatrudnijNaLiscieA(const std::string& nazwisko, const std::string& imie,
                          const std::string& pesel, double zasadnicza = 5000,
                          double przedMiesiacem = 0) {
    testy_2026::Zatrudniony2026 z =
        testy_2026::Zatrudnij2026(nazwisko, imie, pesel, "", "  1  2", zasadnicza, "01-02-2024", 1);
    z.placa.BruttoOd01 = przedMiesiacem;
    ZapiszNaLiscieA(z);
  }

  // The one employee of list A (or `skrot`) full time at the base pay
  // `zasadnicza` with the bonus `premia` in his pay record, and the earlier pay
  // `sprzedListy` typed in the pay window (pay field 150, and field 130 as its
  // save moves it).
  void ZatrudnijNaCalyEtat(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, double zasadnicza, double premia,
                           double sprzedListy, const std::string& skrot = "A") {
    testy_2026::Zatrudniony2026 z =
        testy_2026::Zatrudnij2026(nazwisko, imie, pesel, "", "  1  1", zasadnicza, "01-02-2024", 1);
    z.placa.Premia = premia;
    z.placa.PlacaSprzedListy = sprzedListy;
    z.placa.BruttoOd01 = sprzedListy;
    ZapiszNaLiscieA(std::vector<testy_2026::Zatrudniony2026>{z}, skrot);
  }

  void ZapiszNaLiscieA(const testy_2026::Zatrudniony2026& z) {
    ZapiszNaLiscieA(std::vector<testy_2026::Zatrudniony2026>{z});
  }
  void ZapiszNaLiscieA(const std::vector<testy_2026::Zatrudniony2026>& zatrudnieni,
                       const std::string& skrot = "A") {
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    for (const testy_2026::Zatrudniony2026& z : zatrudnieni) {
      osoby.push_back(z.osoba);
      place.push_back(z.placa);
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(skrot), kTymczasowyOsob, osoby);
    ZapiszPlikPlac(SciezkaPlikuPlac(skrot), kTymczasowyPlac, place);
  }

  // List A's (or `skrot`'s) payroll list window open on the page of the tab
  // `zakladka` (1 hours, 3 13th salary) with its first employee chosen.
  void OtworzStroneListyA(int zakladka, const std::string& skrot = "A") {
    WybierzListe(skrot, 1);
    frmlista.Unload();
    frmlista.Show();
    frmlista->TabStrip1.ClickTab(zakladka);
    frmlista->lstlista.ClickItem(0);
  }

  // The person's hours line of `godzin` hours at 100 zł computed on the
  // hours page of the list `skrot`.
  void WyliczGodziny(const std::string& skrot, const std::string& godzin) {
    OtworzStroneListyA(1, skrot);
    ZakladkiListy().godziny.txtIl2.SetText(godzin);
    ZakladkiListy().godziny.txtSta2.SetText("100");
    ZakladkiListy().godziny.CmdWyliczG.Click();
    frmlista.Unload();
  }

  // The payroll list of the list printed through its question; its lines.
  Linie DrukujListe(const std::string& skrot, int osob) {
    WybierzListe(skrot, osob);
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
    return drukarka.Texts();
  }

  // The preview of the list built for the month offered; its lines.
  Linie Podglad(const std::string& skrot, int osob) {
    WybierzListe(skrot, osob);
    frmPodgladWydruku.Unload();
    dialogi.Type("2603");
    PokazPodgladWydruku(AktualnaLista());
    frmPodgladWydruku->cmdPrzegladaj.Click();
    Linie linie;
    for (int i = 0; i < frmPodgladWydruku->lstPodlgladListy.ListCount(); ++i)
      linie.push_back(frmPodgladWydruku->lstPodlgladListy.List(i));
    return linie;
  }

  // The additional-payments printout of the list, of its kind `rodzaj` (0 the
  // first); its lines.
  Linie DrukujDodatki(const std::string& skrot, int rodzaj = 0) {
    WybierzListe(skrot, 1);
    frmDrukujDodatki.Unload();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Type("");
    frmDrukujDodatki->chkDodatki(rodzaj).SetValue(1);
    frmDrukujDodatki->cmdDrukujDodatki.Click();
    return drukarka.Texts();
  }

  // The hours printout of the list; its lines.
  Linie DrukujGodziny(const std::string& skrot) {
    WybierzListe(skrot, 1);
    frmPodgladGodzin.Unload();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
    return drukarka.Texts();
  }

  // The 13th-salary printout of the list; its lines.
  Linie DrukujTrzynastke(const std::string& skrot) {
    WybierzListe(skrot, 1);
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Type("");
    DrukujListeTrzynastki(AktualnaLista());
    return drukarka.Texts();
  }

  // The summary of the set printed from the lists' sums files, with the
  // additional-payments section (and the hours') when asked, its note of the
  // lists it leaves out answered when `zUwaga`; its lines.
  Linie DrukujZbiorke(bool zDodatkami = false, bool zGodzinami = false, bool zUwaga = false,
                      const std::string& zestaw = "A") {
    // The summary reads its set again from the settings, as the user chose it.
    UstawieniaProgramu ustawienia = CzytajUstawienia(folder.Text());
    ustawienia.Zestaw = zestaw;
    ZapiszUstawienia(folder.Text(), ustawienia);
    SymbolZestawu = zestaw;
    FrmZborkaL.Unload();
    FrmZborkaL->Check1.SetValue(zGodzinami ? 1 : 0);
    FrmZborkaL->Check2.SetValue(zDodatkami ? 1 : 0);
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes);
    if (zUwaga)
      dialogi.Answer(platform::answer::kOk);
    FrmZborkaL->cmdDrukuj.Click();
    return drukarka.Texts();
  }

  // The month card editor of the person on the list, opened afresh with
  // March loaded.
  void WczytajWEdytorze(const std::string& skrot, const std::string& pesel,
                        const std::string& nazwisko, const std::string& imie) {
    WybierzListe(skrot, 1);
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
    frmEdycjaKartoteki.Destroy();
    frmEdycjaKartoteki.Show();
    frmEdycjaKartoteki->txtDataKartoteki.SetText("2603");
    frmEdycjaKartoteki->cmdPobierz.Click();
  }

  // The March row of the annual card of the person of `karta` on the list,
  // opened as the employee card opens it: the Labour Fund base, the Labour
  // Fund and the FGŚP (columns 64 to 66).
  std::array<std::string, 3> FunduszeKartotekiRocznej(const std::string& skrot,
                                                      const RekordKarty& karta) {
    WybierzListe(skrot, 1);
    IdWybranejOsoby = karta.Pesel.Text();
    NazwiskoWybranejOsoby = karta.Nazwisko;
    ImieWybranejOsoby = karta.Imie;
    frmKartotekaRoczna.Unload();
    PokazKartotekeRoczna();
    const platform::MSFlexGrid& siatka = frmKartotekaRoczna->MSFlexGrid1;
    std::array<std::string, 3> komorki{siatka.TextMatrix(3, 64), siatka.TextMatrix(3, 65),
                                       siatka.TextMatrix(3, 66)};
    frmKartotekaRoczna.Unload();
    return komorki;
  }

  static Fundusze FunduszeWydruku(const Linie& linie) {
    const std::string fgsp = KwotaSkladki(linie, "Fundusz G.");
    return {KwotaSkladki(linie, "Fundusz Pracy"),
            fgsp.empty() ? KwotaSkladki(linie, "Fundusz Gwarant.") : fgsp};
  }

  testkit::ScriptedDialogs dialogi;
  Fundusze plik;  // the settlement file's Labour Fund and FGŚP lines

 private:
  std::map<std::string, std::string> grupy_;
};

// NOWAK's month is 7 500, above the minimum pay, so the set declares the
// Labour Fund on all of it, his 1 500 on list B too: 2,45 % of 7 500 = 183,75.
// List B charges it on his 1 500 (36,75) and not on KOWALSKA's, whose month
// stays below; list A on his 6 000 (147,00); the summary adds both lists.
TEST_F(FunduszPracyZestawuTest, TheListsAndTheSummaryChargeTheLabourFundOfTheWholeMonthAsTheSet) {
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                       {KartaMarca("NOWAK", "JAN", "80051512341", 6000)});
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                       {KartaMarca("NOWAK", "JAN", "80051512341", 1500),
                        KartaMarca("KOWALSKA", "ANNA", "85031512345", 1500)});
  const std::vector<RekordRCP> zbior = ZbudujZestaw();
  ASSERT_EQ(zbior.size(), 2u);
  EXPECT_EQ(zbior[0].Nazwisko, "NOWAK");
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFP), 7500) << "the set";
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[1].PodstawaFP), 0) << "the set";

  EXPECT_EQ(KwotaSkladki(DrukujListe("B", 2), "Fundusz Pracy podstawa     1500,00x2,45%"), "36,75")
      << "list B's printout";
  EXPECT_EQ(KwotaSkladki(Podglad("B", 2), "Fundusz Pracy"), "36,75") << "list B's preview";
  EXPECT_EQ(KwotaSkladki(DrukujListe("A", 1), "Fundusz Pracy"), "147,00") << "list A's printout";
  EXPECT_EQ(KwotaSkladki(DrukujZbiorke(), "Fundusz Pracy"), "183,75") << "the set summary";
}

// List B of the set has March computed but its payroll list not printed: the
// set's file and the summary declare NOWAK's FGŚP of both lists, 7,50, while
// the summary's totals have only list A's printed sums. It says on paper,
// under its totals, and on screen that they leave list B out.
TEST_F(FunduszPracyZestawuTest, TheSummaryNamesAListOfTheSetComputedButNotPrinted) {
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                       {KartaMarca("NOWAK", "JAN", "80051512341", 6000)});
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                       {KartaMarca("NOWAK", "JAN", "80051512341", 1500)});
  ZbudujZestaw();
  DrukujListe("A", 1);

  const Linie zbiorka = DrukujZbiorke(false, false, true);

  EXPECT_EQ(plik.fgsp, "0000000750") << "the file's FGŚP";
  EXPECT_EQ(FunduszeWydruku(zbiorka).fgsp, "7,50") << "the set summary: the declaration";
  EXPECT_EQ(
      std::count_if(zbiorka.begin(), zbiorka.end(),
                    [](const std::string& l) {
                      return l.ends_with(" UWAGA: Sumy są niepełne: nie obejmują listy płac B.");
                    }),
      2)
      << "under both totals";
  ASSERT_FALSE(dialogi.Shown().empty());
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Sumy są niepełne: nie obejmują listy płac B.\n"
            "Miesiąc 03 2026 tej listy jest policzony, ale lista płac nie została wydrukowana.\n"
            "Wydrukuj tę listę płac, a potem zbiorówkę ponownie.");
}

// A person on two titles of different insurance codes and lists, or on two
// lists of which one is a contract list (group "u"), is charged the Labour
// Fund once on his whole month: the set declares it on every block of his, the
// file's line, both lists' printouts and previews and the summary agree.
TEST_F(FunduszPracyZestawuTest, APersonsTitlesOnEveryCodeAndListAreChargedOnceOnHisWholeMonth) {
  const struct {
    const char* opis;
    const char* grupaB;
    double kartaA, kartaB;
    const char* kodB;
    std::vector<double> fpZbioru;  // of his blocks, in their order
    Fundusze zPliku, listaA, listaB, zbiorka;
  } przypadki[] = {
      // A contract with his own employer (041100) is a block of its own; 7 500
      // reaches the minimum pay: 147,00 + 36,75 = 183,75; FGŚP 6,00 + 1,50.
      {"employment and a contract with his employer",
       "a",
       6000,
       1500,
       "041100",
       {6000, 1500},
       {"0000018375", "0000000750"},
       {"147,00", "6,00"},
       {"36,75", "1,50"},
       {"183,75", "7,50"}},
      // A teacher's contract list (group "u") under his own code: one block of
      // 7 540 + 1 500 = 9 040; 184,73 + 36,75 = 221,48; FGŚP 7,54 + 1,50.
      {"a teacher's contract list",
       "u",
       7540,
       1500,
       "011000",
       {9040},
       {"0000022148", "0000000904"},
       {"184,73", "7,54"},
       {"36,75", "1,50"},
       {"221,48", "9,04"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Listy("n", p.grupaB);
    RekordKarty umowa = KartaMarca("NOWAK", "JAN", "80051512341", p.kartaB, p.kodB);
    umowa.Grupa = p.grupaB;
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                         {KartaMarca("NOWAK", "JAN", "80051512341", p.kartaA)});
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), {umowa});

    std::vector<double> fpZbioru;
    for (const RekordRCP& r : ZbudujZestaw())
      fpZbioru.push_back(LiczbaPola(r.PodstawaFP));
    EXPECT_EQ(fpZbioru, p.fpZbioru) << "the set";
    EXPECT_EQ(plik.fp, p.zPliku.fp) << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, p.zPliku.fgsp) << "the file's FGŚP";
    for (const auto& [opis, linie, oczekiwane] :
         {std::tuple{"list B's printout", DrukujListe("B", 1), p.listaB},
          std::tuple{"list B's preview", Podglad("B", 1), p.listaB},
          std::tuple{"list A's printout", DrukujListe("A", 1), p.listaA},
          std::tuple{"list A's preview", Podglad("A", 1), p.listaA},
          std::tuple{"the set summary", DrukujZbiorke(), p.zbiorka}}) {
      const Fundusze wydruk = FunduszeWydruku(linie);
      EXPECT_EQ(wydruk.fp, oczekiwane.fp) << opis;
      EXPECT_EQ(wydruk.fgsp, oczekiwane.fgsp) << opis;
    }
  }
}

// NOWAK's card of 3 000 on list A stays below the minimum pay, but his month
// with the additional payment of 2 000 on list B, where he has no card,
// reaches it: 5 000. The set declares the Labour Fund on what it declares of
// him, as list A's printout charges it on his 3 000 (73,50) and list B's
// additional-payments printout on his 2 000 (49,00); the summary adds both.
TEST_F(FunduszPracyZestawuTest, ALineOnAListWithoutHisCardCountsInHisMonth) {
  RekordKarty karta = KartaMarca("NOWAK", "JAN", "80051512341", 3000);
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {karta});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "B", "2603"),
      {testy_2026::Linia2026(karta, 2000)});

  const std::vector<RekordRCP> zbior = ZbudujZestaw();
  ASSERT_FALSE(zbior.empty());
  for (const RekordRCP& r : zbior) {
    EXPECT_GT(LiczbaPola(r.PodstawaFP), 0) << "the set charges him";
    EXPECT_DOUBLE_EQ(LiczbaPola(r.PodstawaFP), LiczbaPola(r.PodstawaChorobowa))
        << "on all it declares of him";
  }
  EXPECT_EQ(KwotaSkladki(DrukujListe("A", 1), "Fundusz Pracy"), "73,50") << "list A's printout";
  EXPECT_EQ(KwotaSkladki(DrukujDodatki("B"), "Fundusz Pracy"), "49,00")
      << "list B's additional payments";
  EXPECT_EQ(KwotaSkladki(DrukujZbiorke(true), "Fundusz Pracy"), "122,50") << "the set summary";

  // His one block of 011000 bears the card's 3 000 and the line's 2 000: the
  // Labour Fund 5 000 x 2,45 % = 122,50 and FGŚP 5 000 x 0,10 % = 5,00, of
  // which list A charges 73,50 and 3,00, list B's line 49,00 and 2,00.
  ASSERT_EQ(zbior.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFP), 5000) << "the set";
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFGSP), 5000) << "the set";
  EXPECT_EQ(plik.fp, "0000012250") << "the file's Labour Fund";
  EXPECT_EQ(plik.fgsp, "0000000500") << "the file's FGŚP";
  for (const auto& [opis, linie, oczekiwane] :
       {std::tuple{"list A's printout", DrukujListe("A", 1), Fundusze{"73,50", "3,00"}},
        std::tuple{"list A's preview", Podglad("A", 1), Fundusze{"73,50", "3,00"}},
        std::tuple{"list B's additional payments", DrukujDodatki("B"), Fundusze{"49,00", "2,00"}},
        std::tuple{"the set summary", DrukujZbiorke(true), Fundusze{"122,50", "5,00"}}}) {
    const Fundusze wydruk = FunduszeWydruku(linie);
    EXPECT_EQ(wydruk.fp, oczekiwane.fp) << opis;
    EXPECT_EQ(wydruk.fgsp, oczekiwane.fgsp) << opis;
  }
}

// The card run of list A reads the month of its set: list B's card file cut
// short inside a card cannot be read, so A's cards cannot be decided. The run
// says so, naming its step, and writes neither list's file: A keeps its
// previous card file and B its own bytes.
TEST_F(FunduszPracyZestawuTest, TheCardRunWritesNothingWhenAListOfItsSetCannotBeRead) {
  const RekordKarty karta = KartaMarca("NOWAK", "JAN", "80051512341", 2500);
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), {karta});
  std::string kartyB = folder.ReadFile("ORVETA\\karta\\B2603.dta");
  kartyB.resize(kartyB.size() - 40);
  folder.WriteFile("ORVETA\\karta\\B2603.dta", kartyB);
  folder.WriteFile("ORVETA\\karta\\A2603.dta", "poprzednia kartoteka\r\n");
  ZatrudnijNaLiscieA("NOWAK", "JAN", "80051512341");

  UtworzKartoteke("A");

  ASSERT_FALSE(dialogi.Shown().empty());
  EXPECT_EQ(dialogi.Shown().back().prompt, "Błąd nr.62 w linii 7");
  EXPECT_EQ(folder.ReadFile("ORVETA\\karta\\A2603.dta"), "poprzednia kartoteka\r\n");
  EXPECT_EQ(folder.ReadFile("ORVETA\\karta\\B2603.dta"), kartyB);
}

// A teacher (group "n") with the bridging-pension switch on: the payroll list
// charges it on his card's 6 000: 1,50 % = 90,00. His additional payment of
// 2 000 on the same list bears none, as the payroll charges it on a card's pay
// only: the additional-payments printout shows 0,00 (not 1,50 % of 2 000 =
// 30,00) and the set summary with the additional payments 90,00.
TEST_F(FunduszPracyZestawuTest, ATeachersBridgingPensionIsChargedOnHisCardsPayAlone) {
  Listy("n", "n");
  RekordKarty karta = KartaMarca("NOWAK", "JAN", "80051512341", 6000);
  karta.Grupa = "n";
  karta.Pole157 = 1.0;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {karta});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603"),
      {testy_2026::Linia2026(karta, 2000)});

  const std::string pomostowa = "pomostowe1,50%";
  EXPECT_EQ(KwotaSkladki(DrukujListe("A", 1), pomostowa), "90,00") << "list A's printout";
  EXPECT_EQ(KwotaSkladki(Podglad("A", 1), pomostowa), "90,00") << "list A's preview";
  EXPECT_EQ(KwotaSkladki(DrukujDodatki("A"), pomostowa), "0,00") << "the additional payments";
  EXPECT_EQ(KwotaSkladki(DrukujZbiorke(true), pomostowa), "90,00") << "the set summary";
}

// One kind of person's March of lists A (group "a") and B (group "u"): his
// cards, his hours and additional-payments lines on list A and his 13th
// salaries dated in the month on either list, each title's part that bore
// pension contributions, and whether his month bears the Labour Fund and the
// FGŚP by the one rule. His cards are either written as they stand or, for a
// row whose cards the card run makes (`kartoteka`), computed by the run of
// each list from his pay record at the cards' base pay, in either order.
struct RodzajOsoby {
  const char* opis;
  std::vector<RekordKarty> kartyA, kartyB;
  std::vector<RekordListyDodatkowej> godziny, dodatki, trzynastkiA, trzynastkiB;
  bool ubezpieczony;  // the pension and disability switches of his pay record
  // The pension-bearing part of each title: card A, card B, hours, additional
  // payment, 13th salary on A, 13th salary on B.
  std::array<double, 6> podstawy;
  bool fp, fgsp;
  bool kartoteka = false;
  // A foreigner whose cards and lines are keyed by his passport: the PESEL his
  // person and pay records hold.
  std::string peselCudzoziemca{};
};

// A card of March 2026 of the contribution base `podstawa` after the year's
// bases `przedMiesiacem` (item 130), its bridging-pension switch on when asked.
RekordKarty KartaOsoby(const std::string& imie, const std::string& pesel, double podstawa,
                       double przedMiesiacem = 0, bool pomostowa = false) {
  RekordKarty k = KartaMarca("OSOBA", imie, pesel, podstawa);
  k.Pole130 = przedMiesiacem;
  k.Pole157 = pomostowa ? 1.0 : 0.0;
  return k;
}

// A line of the person of `karta` of the gross `kwota` after the year's pay
// `przedLinia` (item 16; an hours or additional-payments line adds the
// month's pay of item 5, here none); a 13th salary dated in March.
RekordListyDodatkowej LiniaOsoby(const RekordKarty& karta, double kwota, double przedLinia = 0) {
  RekordListyDodatkowej l = testy_2026::Linia2026(karta, kwota);
  l.BruttoOd01 = przedLinia;
  l.Podstawa = 0.0;
  l.Pole32 = kMarzec;
  return l;
}

// An hours or additional-payments line of the gross `kwota` as its page stores
// it after the month's card `karta`: the year before the month the card took
// (item 16) and the month's pay (item 5).
RekordListyDodatkowej LiniaPoKarcie(const RekordKarty& karta, double kwota) {
  RekordListyDodatkowej l = LiniaOsoby(karta, kwota, LiczbaPola(karta.Pole130));
  l.Podstawa = karta.PodstawaZUS;
  return l;
}

// The amount of `stawka` on `podstawa` as a printout shows it.
std::string Kwota(double stawka, double podstawa) {
  return platform::Trim(FormatujKwote9(ZaokraglijDoGroszyWGore(stawka * podstawa)));
}

// The number a grid cell shows with its decimal comma; 0 for an empty cell.
double LiczbaKomorki(const std::string& komorka) {
  std::string liczba = komorka;
  std::replace(liczba.begin(), liczba.end(), ',', '.');
  return liczba.empty() ? 0 : std::stod(liczba);
}

// The same as the settlement file writes it: grosze in ten digits.
std::string KwotaPliku(double kwota) {
  const std::string grosze = std::to_string(std::llround(kwota * 100));
  return std::string(10 - grosze.size(), '0') + grosze;
}

// Each row once with its cards as written, or, for a row whose cards the card
// run makes, twice: the run of list A then B's, and B's then A's.
std::vector<std::pair<RodzajOsoby, std::string>> PrzebiegiTabeli(
    const std::vector<RodzajOsoby>& osoby) {
  std::vector<std::pair<RodzajOsoby, std::string>> przebiegi;
  for (const RodzajOsoby& o : osoby) {
    if (!o.kartoteka) {
      przebiegi.emplace_back(o, "");
      continue;
    }
    przebiegi.emplace_back(o, "AB");
    przebiegi.emplace_back(o, "BA");
  }
  return przebiegi;
}

// Every kind of person of the rule x every output: the annual card of the
// stored cards (the lists computed in either order), the
// set (his records' bases), its settlement file, list A's and B's printouts and previews, the
// hours, additional-payments and 13th-salary printouts and the set summary
// charge each the Labour Fund, FGŚP and bridging pension (1,50 %) of his
// titles by the one rule of his month: an output deciding by itself fails its
// row. 2026: minimum pay 4 806, ceiling 282 600, Labour Fund 2,45 %, FGŚP
// 0,10 %.
TEST_F(FunduszPracyZestawuTest, EveryOutputChargesEachKindOfPersonByTheOneRuleOfHisMonth) {
  Listy("a", "u");
  const StawkiRoku stawki = StawkiRokuFolderu("2026");
  RekordKarty nieubezpieczony = KartaOsoby("JAN", "80051512341", 6000);
  nieubezpieczony.FlagaEmerytalna = 0;
  nieubezpieczony.FlagaRentowa = 0;
  RekordKarty starszy = KartaOsoby("JAN", "64011012355", 3000);
  starszy.DataUrodzenia = "10-01-1964";  // 62 at the list date
  RekordKarty nauczycielA = KartaOsoby("JAN", "80051512341", 7540);
  nauczycielA.FGSP = "1";
  RekordKarty nauczycielB = KartaOsoby("JAN", "80051512341", 1500);
  nauczycielB.FGSP = "1";
  nauczycielB.Grupa = "u";
  RekordKarty wlasciciel = KartaOsoby("JAN", "80051512341", 6000);
  wlasciciel.KodUbezpieczenia = "051000";
  const RekordKarty ponadPulapem = KartaOsoby("JAN", "80051512341", 20000, 290000, true);
  const RekordKarty przekraczajacy = KartaOsoby("JAN", "80051512341", 30000, 270000, true);
  const RekordKarty polEtatu = KartaOsoby("ANNA", "85031512345", 2500);
  RekordKarty umowa = KartaOsoby("JAN", "80051512341", 5000);
  umowa.Grupa = "u";
  RekordKarty mlodociany = KartaOsoby("JAN", "09211012355", 700);
  mlodociany.KodUbezpieczenia = "012000";
  mlodociany.DataUrodzenia = "10-01-2009";
  // Her 55th birthday on 10 March: March still bears both funds, from April
  // she is freed; born a month earlier, March is the month after.
  RekordKarty urodzinyWMarcu = KartaOsoby("ANNA", "71031012345", 6000);
  urodzinyWMarcu.DataUrodzenia = "10-03-1971";
  RekordKarty urodzinyWLutym = KartaOsoby("ANNA", "71021012345", 6000);
  urodzinyWLutym.DataUrodzenia = "10-02-1971";
  // A Ukrainian of 57 keyed by his passport; the PESEL his person record holds
  // tells a man, whatever his first name ending in "a".
  RekordKarty cudzoziemiec = KartaOsoby("MYKYTA", "FX123456", 6000);
  cudzoziemiec.Paszport = "FX123456";
  cudzoziemiec.Obywatelstwo = "UKRAIŃSKIE";
  cudzoziemiec.DataUrodzenia = "10-01-1969";

  const std::vector<RodzajOsoby> osoby = {
      {"not insured for pension and disability",
       {nieubezpieczony},
       {},
       {LiniaOsoby(nieubezpieczony, 2000)},
       {},
       {LiniaOsoby(nieubezpieczony, 1000, 6000)},
       {},
       false,
       {6000, 0, 2000, 0, 1000, 0},
       false,
       false},
      {"a man of 62 with hours and an additional payment",
       {starszy},
       {},
       {LiniaOsoby(starszy, 1000)},
       {LiniaOsoby(starszy, 1000)},
       {},
       {},
       true,
       {3000, 0, 1000, 1000, 0, 0},
       false,
       false},
      {"a teacher freed from the FGŚP on two lists",
       {nauczycielA},
       {nauczycielB},
       {},
       {},
       {},
       {LiniaOsoby(nauczycielB, 1000, 1500)},
       true,
       {7540, 1500, 0, 0, 0, 1000},
       true,
       false},
      {"an owner", {wlasciciel}, {}, {}, {}, {}, {}, true, {6000, 0, 0, 0, 0, 0}, true, false},
      {"above the ceiling",
       {ponadPulapem},
       {},
       {LiniaPoKarcie(ponadPulapem, 1000)},
       {},
       {},
       {},
       true,
       {0, 0, 0, 0, 0, 0},
       true,
       true},
      {"crossing the ceiling",
       {przekraczajacy},
       {},
       {},
       {},
       {},
       {},
       true,
       {12600, 0, 0, 0, 0, 0},
       true,
       true},
      {"a half-timer lifted over the minimum by a 13th salary",
       {polEtatu},
       {},
       {},
       {},
       {LiniaOsoby(polEtatu, 3000, 2500)},
       {},
       true,
       {2500, 0, 0, 0, 3000, 0},
       true,
       true,
       true},
      {"a half-timer lifted over the minimum by his card on the other list",
       {polEtatu},
       {polEtatu},
       {},
       {},
       {},
       {},
       true,
       {2500, 2500, 0, 0, 0, 0},
       true,
       true,
       true},
      {"a half-timer lifted over the minimum by hours",
       {polEtatu},
       {},
       {LiniaOsoby(polEtatu, 3000)},
       {},
       {},
       {},
       true,
       {2500, 0, 3000, 0, 0, 0},
       true,
       true,
       true},
      {"on a contract list with a 13th salary",
       {},
       {umowa},
       {},
       {},
       {},
       {LiniaOsoby(umowa, 1000, 5000)},
       true,
       {0, 5000, 0, 0, 0, 1000},
       true,
       true},
      {"a juvenile worker with hours",
       {mlodociany},
       {},
       {LiniaOsoby(mlodociany, 300)},
       {},
       {},
       {},
       true,
       {700, 0, 300, 0, 0, 0},
       false,
       false,
       true},
      {"a woman in the month of her 55th birthday",
       {urodzinyWMarcu},
       {},
       {LiniaOsoby(urodzinyWMarcu, 1000)},
       {},
       {},
       {},
       true,
       {6000, 0, 1000, 0, 0, 0},
       true,
       true,
       true},
      {"a woman in the month after her 55th birthday",
       {urodzinyWLutym},
       {},
       {LiniaOsoby(urodzinyWLutym, 1000)},
       {},
       {},
       {},
       true,
       {6000, 0, 1000, 0, 0, 0},
       false,
       false,
       true},
      {"a foreign man of 57 with a PESEL and a first name ending in \"a\"",
       {cudzoziemiec},
       {},
       {LiniaOsoby(cudzoziemiec, 1000)},
       {},
       {},
       {},
       true,
       {6000, 0, 1000, 0, 0, 0},
       true,
       true,
       true,
       "69011012355"},
  };
  const auto plikLinii = [](RodzajListyDodatkowej rodzaj, const std::string& skrot) {
    return SciezkaListyDodatkowej(rodzaj, skrot, "2603");
  };
  for (const auto& [o, kolejnosc] : PrzebiegiTabeli(osoby)) {
    SCOPED_TRACE(std::string(o.opis) + (kolejnosc.empty() ? "" : ", the card run of " + kolejnosc));
    const RekordKarty& karta = o.kartyA.empty() ? o.kartyB.front() : o.kartyA.front();
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), o.kartyA);
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), o.kartyB);
    testkit::ZapiszListeDodatkowa(plikLinii(RodzajListyDodatkowej::kGodziny, "A"), o.godziny);
    testkit::ZapiszListeDodatkowa(plikLinii(RodzajListyDodatkowej::kDodatki, "A"), o.dodatki);
    testkit::ZapiszListeDodatkowa(plikLinii(RodzajListyDodatkowej::kTrzynastki, "A"),
                                  o.trzynastkiA);
    testkit::ZapiszListeDodatkowa(plikLinii(RodzajListyDodatkowej::kTrzynastki, "B"),
                                  o.trzynastkiB);
    // Every card of the table is a half-timer's (KartaMarca): the base pay of
    // his full time is twice his card's base.
    testy_2026::Zatrudniony2026 z = testy_2026::Zatrudnij2026(
        karta.Nazwisko, karta.Imie, karta.Pesel.Text(), karta.DataUrodzenia, karta.Etat,
        2 * karta.PodstawaZUS, "01-02-2024", 1);
    z.osoba.FGSP = karta.FGSP;
    z.osoba.KodUbezpieczenia = karta.KodUbezpieczenia;
    z.osoba.Obywatelstwo = z.placa.Obywatelstwo = karta.Obywatelstwo;
    z.osoba.Paszport = z.placa.Paszport = karta.Paszport;
    if (!o.peselCudzoziemca.empty())
      z.osoba.Pesel = z.placa.Pesel = o.peselCudzoziemca;
    z.placa.Emerytalna = z.placa.Rentowa = o.ubezpieczony ? 1 : 0;
    z.placa.BruttoOd01 = karta.Pole130;  // the year before the month his card took
    // He takes no monthly relief: no line's tax hangs on what his card left.
    z.placa.KwotaUlgi = 0;
    for (const auto& [skrot, karty] : {std::pair{"A", o.kartyA}, std::pair{"B", o.kartyB}}) {
      std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
      std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
      // The card run computes him only on a list where he has a card.
      z.osoba.StatusAktywnosci = !o.kartoteka || !karty.empty() ? 1 : 0;
      ZapiszPlikOsob(SciezkaPlikuOsob(skrot), kTymczasowyOsob, {z.osoba});
      ZapiszPlikPlac(SciezkaPlikuPlac(skrot), kTymczasowyPlac, {z.placa});
    }

    // Each title's funds as the rule charges them, and the month's.
    const auto [kartaA, kartaB, godziny, dodatki, trzynastkaA, trzynastkaB] = o.podstawy;
    const auto fundusze = [&](double podstawa) {
      return Fundusze{Kwota(stawki.StawkaFP, o.fp ? podstawa : 0),
                      Kwota(stawki.StawkaFGSP, o.fgsp ? podstawa : 0)};
    };
    double miesiac = 0;
    for (double podstawa : o.podstawy)
      miesiac += podstawa;

    // The annual card of the stored cards: each list's card run in its turn,
    // the second list's changing the month of the card the first one stored;
    // the annual card shows each month's funds as the month gives them.
    if (!kolejnosc.empty()) {
      for (const char* skrot : {"A", "B"})
        std::filesystem::remove(folder.Path() / "ORVETA" / "karta" /
                                (skrot + std::string("2603.dta")));
      for (const char skrot : kolejnosc)
        UtworzKartoteke(std::string(1, skrot));
      for (const auto& [skrot, podstawa] : {std::pair{"A", kartaA}, std::pair{"B", kartaB}}) {
        for (const RekordKarty& zapisana : CzytajKarty(SciezkaPlikuKart(skrot, "2603"))) {
          SCOPED_TRACE(std::string("the annual card of list ") + skrot);
          EXPECT_DOUBLE_EQ(zapisana.PodstawaZUS, podstawa);
          const auto [podstawaFP, fp, fgsp] = FunduszeKartotekiRocznej(skrot, zapisana);
          EXPECT_DOUBLE_EQ(LiczbaKomorki(podstawaFP), o.fp ? podstawa : 0);
          EXPECT_EQ(Kwota(1, LiczbaKomorki(fp)), fundusze(podstawa).fp);
          EXPECT_EQ(Kwota(1, LiczbaKomorki(fgsp)), fundusze(podstawa).fgsp);
        }
      }
    }

    double fpZbioru = 0, fgspZbioru = 0;
    for (const RekordRCP& r : ZbudujZestaw(true)) {
      fpZbioru += LiczbaPola(r.PodstawaFP);
      fgspZbioru += LiczbaPola(r.PodstawaFGSP);
    }
    EXPECT_DOUBLE_EQ(fpZbioru, o.fp ? miesiac : 0) << "the set's Labour Fund base";
    EXPECT_DOUBLE_EQ(fgspZbioru, o.fgsp ? miesiac : 0) << "the set's FGŚP base";
    EXPECT_EQ(plik.fp, KwotaPliku(ZaokraglijDoGroszyWGore(stawki.StawkaFP * fpZbioru)))
        << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, KwotaPliku(ZaokraglijDoGroszyWGore(stawki.StawkaFGSP * fgspZbioru)))
        << "the file's FGŚP";

    const int osobA = static_cast<int>(o.kartyA.size());
    const int osobB = static_cast<int>(o.kartyB.size());
    const std::string pomostowaA = Kwota(stawki.StawkaFEP, karta.Pole157 == 1 ? kartaA : 0);
    for (const auto& [opis, linie, oczekiwane, pomostowa] :
         {std::tuple{"list A's printout", DrukujListe("A", osobA), fundusze(kartaA), pomostowaA},
          std::tuple{"list A's preview", Podglad("A", osobA), fundusze(kartaA), pomostowaA},
          std::tuple{"list B's printout", DrukujListe("B", osobB), fundusze(kartaB),
                     std::string("0,00")},
          std::tuple{"list B's preview", Podglad("B", osobB), fundusze(kartaB),
                     std::string("0,00")},
          std::tuple{"the hours printout", DrukujGodziny("A"), fundusze(godziny),
                     std::string("0,00")},
          std::tuple{"the additional payments", DrukujDodatki("A"), fundusze(dodatki),
                     std::string("0,00")},
          std::tuple{"list A's 13th salaries", DrukujTrzynastke("A"), fundusze(trzynastkaA),
                     std::string("0,00")},
          std::tuple{"list B's 13th salaries", DrukujTrzynastke("B"), fundusze(trzynastkaB),
                     std::string("0,00")},
          std::tuple{
              "the set summary", DrukujZbiorke(true, true),
              Fundusze{
                  Kwota(stawki.StawkaFP,
                        o.fp ? kartaA + kartaB + godziny + dodatki + trzynastkaA + trzynastkaB : 0),
                  Kwota(stawki.StawkaFGSP,
                        o.fgsp ? kartaA + kartaB + godziny + dodatki + trzynastkaA + trzynastkaB
                               : 0)},
              pomostowaA}}) {
      const Fundusze wydruk = FunduszeWydruku(linie);
      EXPECT_EQ(wydruk.fp, oczekiwane.fp) << opis;
      EXPECT_EQ(wydruk.fgsp, oczekiwane.fgsp) << opis;
      EXPECT_EQ(KwotaSkladki(linie, "pomostowe"), pomostowa) << opis;
    }
  }
}

// Amounts ending in a part of a grosz: the settlement file declares each fund
// once on the set's summed bases; each list's printout charges its own base;
// the summary and the set grid's total show the declaration's amount, to the
// grosz, and the grid says how its total is computed.
TEST_F(FunduszPracyZestawuTest, TheSummaryAndTheGridTotalShowTheDeclarationsAmountToTheGrosz) {
  const struct {
    const char* opis;
    std::vector<RekordKarty> kartyA, kartyB;
    Fundusze zPliku, listaA, listaB, deklaracja;
  } przypadki[] = {
      // 7 500,60 x 2,45 % = 183,7647: 183,76; the lists 147,01 and 36,76.
      {"one person on two lists",
       {KartaMarca("NOWAK", "JAN", "80051512341", 6000.30)},
       {KartaMarca("NOWAK", "JAN", "80051512341", 1500.30)},
       {"0000018376", "0000000750"},
       {"147,01", "6,00"},
       {"36,76", "1,50"},
       {"183,76", "7,50"}},
      // 10 000,60 x 2,45 % = 245,0147: 245,01; each list 122,51.
      {"two persons, one on each list",
       {KartaMarca("NOWAK", "JAN", "80051512341", 5000.30)},
       {KartaMarca("KOWALSKA", "ANNA", "85031512345", 5000.30)},
       {"0000024501", "0000001000"},
       {"122,51", "5,00"},
       {"122,51", "5,00"},
       {"245,01", "10,00"}},
      // FGŚP 2 010 x 0,10 % = 2,01; each list 1,005: 1,01.
      {"two lists of 1 005",
       {KartaMarca("NOWAK", "JAN", "80051512341", 1005)},
       {KartaMarca("KOWALSKA", "ANNA", "85031512345", 1005)},
       {"0000000000", "0000000201"},
       {"0,00", "1,01"},
       {"0,00", "1,01"},
       {"0,00", "2,01"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), p.kartyA);
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), p.kartyB);
    ZbudujZestaw();
    EXPECT_EQ(plik.fp, p.zPliku.fp) << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, p.zPliku.fgsp) << "the file's FGŚP";
    for (const auto& [opis, linie, oczekiwane] :
         {std::tuple{"list A's printout", DrukujListe("A", 1), p.listaA},
          std::tuple{"list B's printout", DrukujListe("B", 1), p.listaB},
          std::tuple{"the set summary", DrukujZbiorke(), p.deklaracja}}) {
      const Fundusze wydruk = FunduszeWydruku(linie);
      EXPECT_EQ(wydruk.fp, oczekiwane.fp) << opis;
      EXPECT_EQ(wydruk.fgsp, oczekiwane.fgsp) << opis;
    }

    frmRCP.Unload();
    frmRCP.Show();
    const platform::MSFlexGrid& siatka = frmRCP->MSFlexGrid1;
    const int razem = siatka.Rows() - 1;
    ASSERT_EQ(siatka.TextMatrix(razem, 1), "Razem");
    EXPECT_EQ(FormatujKwote9(LiczbaKomorki(siatka.TextMatrix(razem, 13))),
              FormatujKwote9(LiczbaKomorki(p.deklaracja.fp)))
        << "the grid's total Labour Fund";
    EXPECT_EQ(FormatujKwote9(LiczbaKomorki(siatka.TextMatrix(razem, 14))),
              FormatujKwote9(LiczbaKomorki(p.deklaracja.fgsp)))
        << "the grid's total FGŚP";
    EXPECT_NE(frmRCP->lblRazemFunduszy.Caption().find("od sumy podstaw zbioru"), std::string::npos);
    frmRCP.Unload();
  }
}

// The annual card shows each month's funds as the month gives them, whatever
// changed the month after the card run, and no change writes another list's
// file. A half-timer's cards of March on lists A and B of one set; NOWAK's card
// on B; list C of another set. Each change is made the way a user makes it and
// the annual card of his card on `skrot` then shows the Labour Fund base, the
// Labour Fund and the FGŚP of March (minimum pay 4 806, 2,45 %, 0,10 %).
struct ZmianaMiesiacaKart {
  const char* opis;
  double kartaB;  // his card on list B before the change
  std::function<void()> zmien;
  const char* skrot;                   // the list of the card the annual card shows
  std::array<std::string, 3> kolumny;  // its base, Labour Fund and FGŚP
  std::vector<const char*> zmienione;  // the card files the change may write
};

TEST_F(FunduszPracyZestawuTest, TheAnnualCardShowsTheFundsOfTheMonthAfterEveryChange) {
  const RekordListy listaC = testy_zus::ListaZus("C", "C");
  const std::vector<RekordListy> rejestr = {testy_zus::ListaZus("A", "A"),
                                            testy_zus::ListaZus("B", "A"), listaC};
  const std::string pesel = "85031512345";
  const RekordKarty kartaA = KartaMarca("KOWALSKA", "ANNA", pesel, 2500);
  const RekordKarty nowak = KartaMarca("NOWAK", "JAN", "80051512341", 6000);
  const auto zapiszWEdytorze = [&](const std::string& podstawa) {
    WczytajWEdytorze("A", pesel, "KOWALSKA", "ANNA");
    frmEdycjaKartoteki->txtPodstawaZUS.SetText(podstawa);
    frmEdycjaKartoteki->cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  };
  const std::vector<ZmianaMiesiacaKart> zmiany = {
      // 2 500 + 1 000 stay below the minimum pay, until a change lifts them.
      {"nothing changed", 1000, [] {}, "A", {"0", "0", "2,5"}, {}},
      {"an hours line saved on list A's page",
       1000,
       [&] {
         OtworzStroneListyA(1);
         ZakladkiListy().godziny.txtSta2.SetText("100");
         ZakladkiListy().godziny.txtIl2.Type("15");
         ZakladkiListy().godziny.CmdWyliczG.Click();
       },
       "A",
       {"2500", "61,25", "2,5"},
       {}},
      {"a 13th salary saved on list A's page",
       1000,
       [&] {
         OtworzStroneListyA(3);
         ZakladkiListy().trzynastki.txtOdKwoty.SetText("1500");
         ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
         ZakladkiListy().trzynastki.cmdWyliczT.Click();
       },
       "A",
       {"2500", "61,25", "2,5"},
       {}},
      {"his card's base raised in the month card editor",
       1000,
       [&] { zapiszWEdytorze("4000"); },
       "A",
       {"4000", "98", "4"},
       {"A"}},
      // 2 500 + 3 000 reach the minimum pay, until a change takes them below.
      {"nothing changed over the minimum", 3000, [] {}, "A", {"2500", "61,25", "2,5"}, {}},
      {"the minimum pay raised in the rates",
       3000,
       [&] {
         StawkiRoku stawki = StawkiRokuFolderu("2026");
         stawki.MinBrutto = 6000;
         testkit::ZapiszStawkiRoku(stawki, "2026");
       },
       "A",
       {"0", "0", "2,5"},
       {}},
      // The minimum pay is the payer's month: a list declared in another set
      // still pays her.
      {"list B moved to another set in the registry",
       3000,
       [&] {
         RekordListy b = testy_zus::ListaZus("B", "C");
         Rejestr({testy_zus::ListaZus("A", "A"), b, listaC});
       },
       "A",
       {"2500", "61,25", "2,5"},
       {}},
      {"his month on list A emptied in the annual card",
       3000,
       [&] {
         WybierzListe("A", 1);
         IdWybranejOsoby = pesel;
         NazwiskoWybranejOsoby = "KOWALSKA";
         ImieWybranejOsoby = "ANNA";
         frmKartotekaRoczna.Unload();
         PokazKartotekeRoczna();
         frmKartotekaRoczna->MSFlexGrid1.ClickCell(3, 1);
         dialogi.Answer(platform::answer::kYes);
         frmKartotekaRoczna->cmdUsun1Kartoteke.Click();
         frmKartotekaRoczna.Unload();
       },
       "B",
       {"0", "0", "3"},
       {"A"}},
  };
  for (const ZmianaMiesiacaKart& zmiana : zmiany) {
    SCOPED_TRACE(zmiana.opis);
    Rejestr(rejestr);
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    const RekordKarty kartaB = KartaMarca("KOWALSKA", "ANNA", pesel, zmiana.kartaB);
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {kartaA});
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), {nowak, kartaB});
    testkit::ZapiszKarty(SciezkaPlikuKart("C", "2603"), {nowak});
    ZatrudnijNaLiscieA("KOWALSKA", "ANNA", pesel);
    for (const RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kTrzynastki})
      testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "A", "2603"), {});
    std::map<std::string, std::string> przed;
    for (const char* skrot : {"A", "B", "C"})
      przed[skrot] = folder.ReadFile("ORVETA\\karta\\" + std::string(skrot) + "2603.dta");

    zmiana.zmien();

    EXPECT_EQ(
        FunduszeKartotekiRocznej(zmiana.skrot, zmiana.skrot == std::string("A") ? kartaA : kartaB),
        zmiana.kolumny)
        << "the annual card of list " << zmiana.skrot;
    for (const char* skrot : {"A", "B", "C"}) {
      const bool zmienia = std::find(zmiana.zmienione.begin(), zmiana.zmienione.end(),
                                     std::string(skrot)) != zmiana.zmienione.end();
      if (!zmienia) {
        EXPECT_EQ(folder.ReadFile("ORVETA\\karta\\" + std::string(skrot) + "2603.dta"),
                  przed[skrot])
            << "the card file of list " << skrot;
      }
    }
    frmlista.Unload();
  }
}

// A 13th salary of 3 000 dated in February lifted the half-timer's February
// (2 500) over the minimum pay. A 13th salary of 3 000 computed on March's
// page is March's own line: February's stays as it was paid, and the annual
// card shows the Labour Fund of both months' 2 500.
TEST_F(FunduszPracyZestawuTest, A13thSalaryComputedInAnotherMonthKeepsTheFundsOfTheMonthPaid) {
  const std::string pesel = "85031512345";
  const RekordKarty luty = KartaMarca("KOWALSKA", "ANNA", pesel, 2500);
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2602"), {luty});
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                       {KartaMarca("KOWALSKA", "ANNA", pesel, 2500)});
  RekordListyDodatkowej trzynastka = LiniaOsoby(luty, 3000);
  trzynastka.Pole32 = "15-02-2026";
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"), {trzynastka});
  ZatrudnijNaLiscieA("KOWALSKA", "ANNA", pesel);
  WybierzListe("A", 1);
  IdWybranejOsoby = pesel;
  NazwiskoWybranejOsoby = "KOWALSKA";
  ImieWybranejOsoby = "ANNA";
  const auto miesiace = [] {
    frmKartotekaRoczna.Unload();
    PokazKartotekeRoczna();
    const platform::MSFlexGrid& siatka = frmKartotekaRoczna->MSFlexGrid1;
    const std::array<std::string, 2> fp{siatka.TextMatrix(2, 65), siatka.TextMatrix(3, 65)};
    frmKartotekaRoczna.Unload();
    return fp;
  };
  EXPECT_EQ(miesiace(), (std::array<std::string, 2>{"61,25", "0"})) << "before";

  OtworzStroneListyA(3);
  ZakladkiListy().trzynastki.txtOdKwoty.SetText("3000");
  ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
  ZakladkiListy().trzynastki.cmdWyliczT.Click();
  frmlista.Unload();
  WybierzListe("A", 1);
  IdWybranejOsoby = pesel;
  NazwiskoWybranejOsoby = "KOWALSKA";
  ImieWybranejOsoby = "ANNA";

  EXPECT_EQ(miesiace(), (std::array<std::string, 2>{"61,25", "61,25"})) << "after";
}

// Built at 4 000 (no Labour Fund), then the card run repeated at 6 000 (half
// time at a pay of 8 000, then 12 000): the
// list printout charges 147,00 while the set still declares nothing. The set
// window names list A's card file, "Wykonaj" asks before it writes and Nie
// leaves the settlement file byte for byte; the set built again declares the
// 147,00 and nothing is asked.
TEST_F(FunduszPracyZestawuTest, ASetBuiltBeforeTheCardRunWasRepeatedSaysSoBeforeTheFileIsWritten) {
  ZatrudnijNaLiscieA("NOWAK", "JAN", "80051512341", 8000);
  UtworzKartoteke("A");
  ZbudujZestaw();
  EXPECT_EQ(plik.fp, "0000000000") << "built at 4 000";
  const std::string rozliczenie = Bajty("zus\\202603~1rozliczenioweA.KDU");

  ZatrudnijNaLiscieA("NOWAK", "JAN", "80051512341", 12000);
  UtworzKartoteke("A");
  EXPECT_EQ(KwotaSkladki(DrukujListe("A", 1), "Fundusz Pracy"), "147,00") << "list A's printout";

  const std::string komunikat =
      "Zbiór RCP za miesiąc 03-2026 zbudowano przed zmianą pliku, z którego go wykonano:\n"
      "kartoteka listy płac A – zmieniona po wykonaniu zbioru: " +
      SciezkaNaDysku(SciezkaPlikuKart("A", "2603")) +
      "\nZbiór tego nie obejmuje i należy go wykonać ponownie przyciskiem „Połącz i sortuj zbiór "
      "do Płatnika ZUS (RCP)”.";
  dialogi.Answer(platform::answer::kOk);
  frmDoZUS->CmdPodgladRCP.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, komunikat) << "the set window";
  frmRCP.Unload();
  dialogi.Answer(platform::answer::kNo);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            komunikat + "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?")
      << "Wykonaj";
  EXPECT_EQ(Bajty("zus\\202603~1rozliczenioweA.KDU"), rozliczenie) << "Nie";

  const std::size_t pokazane = dialogi.Shown().size();
  ZbudujZestaw();
  EXPECT_EQ(plik.fp, "0000014700") << "built again";
  EXPECT_EQ(dialogi.Shown().size(), pokazane + 4)
      << "the build's, its question on list B without cards and the file's own dialogs alone";
}

// KOWALSKA crosses the yearly ceiling of 282 600 in March: 270 000 before it,
// and March's card of 20 000, her base pay of 10 000 and a bonus of 10 000. Her
// 13th salary of 5 000 computed on March's page comes after the year the card
// holds, 290 000, not after her pay record's 270 000 and base pay (280 000,
// which would leave it 2 600 of pension base): it bears no pension nor
// disability, and the set declares the funds on the 12 600 her card had under
// the ceiling: Labour Fund 2,45 % = 308,70, FGŚP 0,10 % = 12,60.
TEST_F(FunduszPracyZestawuTest, A13thInTheMonthTheCeilingIsCrossedComesAfterTheMonthsCard) {
  const std::string pesel = "85031512345";
  RekordKarty karta = KartaMarca("KOWALSKA", "ANNA", pesel, 20000);
  karta.Zasadnicza = 10000;
  karta.Premia = 10000;
  karta.Pole130 = 270000.0;
  karta.PodstawaFP = karta.PodstawaFGSP = 12600;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {karta});
  const std::string trzynastki =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603");
  testkit::ZapiszListeDodatkowa(trzynastki, {});
  ZatrudnijNaLiscieA("KOWALSKA", "ANNA", pesel, 10000, 270000);

  OtworzStroneListyA(3);
  ZakladkiListy().trzynastki.txtOdKwoty.SetText("5000");
  ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
  ZakladkiListy().trzynastki.cmdWyliczT.Click();

  const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(trzynastki);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].Brutto), 5000);
  EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 290000) << "the year before the 13th";
  EXPECT_EQ(ZakladkiListy().trzynastki.lbEmerytalna.Caption(), "0") << "no pension";
  EXPECT_EQ(ZakladkiListy().trzynastki.LbRentowa.Caption(), "0") << "no disability";
  frmlista.Unload();

  const std::vector<RekordRCP> zbior = ZbudujZestaw(true);
  ASSERT_EQ(zbior.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 12600) << "the pension base";
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFP), 12600);
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFGSP), 12600);
  EXPECT_EQ(plik.fp, "0000030870") << "the file's Labour Fund";
  EXPECT_EQ(plik.fgsp, "0000001260") << "the file's FGŚP";
}

// A school's March: NOWAK's card of 6 000 on list A, with the accident switch
// on and the pension and employer's disability contributions the card run
// stores (585,60 and 390,00), printed; and a payment of the month that has no sums file on list A.
// The summary's employer contributions are of what its closing block takes in:
// the card's from the list's sums, a 13th salary's of 3 000 as its printout
// charges it (pension 9,76 % = 292,80, disability 6,50 % = 195,00, accident
// 1,67 % = 50,10), a jubilee award none. Its Labour Fund and FGŚP are the
// declaration of the set as built (of 9 000 with the 13th: 220,50 and 9,00;
// of 6 000 in a month with no 13th: 147,00 and 6,00), said so only where the
// set is there, takes the 13th the summary shows and no file it was built from
// changed since (an hours list made after it is one); otherwise the summary's
// own of the month with the 13th, and a UWAGA that says why: a set built
// without the month's 13th declares 147,00 and 6,00, which the summary's
// pension, disability and accident of the 13th would not add up with.
TEST_F(FunduszPracyZestawuTest,
       TheSummaryChargesWhatItShowsAndCallsOnlyTheSetsFundsTheDeclaration) {
  const std::string jakWDeklaracji =
      "Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.";
  const std::string bezZbioru =
      "UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: nie wykonano "
      "zbioru RCP za miesiąc 03-2026.";
  const std::string starszy =
      "UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: zbiór RCP za "
      "miesiąc 03-2026 jest starszy od plików, z których go wykonano.";
  const std::string bezTrzynastek =
      "UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: zbiór RCP za "
      "miesiąc 03-2026 wykonano bez trzynastek miesiąca, które zbiorówka obejmuje.";
  enum class Zbior { kBrak, kBezTrzynastki, kZTrzynastka, kSprzedZmiany };
  const struct {
    const char* opis;
    RodzajListyDodatkowej rodzaj;
    Zbior zbior;
    Fundusze zPliku;                     // the settlement file's, when one is written
    std::array<std::string, 7> skladki;  // FP, FGŚP, disability, pension, accident, total, the line
  } przypadki[] = {
      {"a 13th, the set built without it after its question",
       RodzajListyDodatkowej::kTrzynastki,
       Zbior::kBezTrzynastki,
       {"0000014700", "0000000600"},
       {"220,50", "9,00", "585,00", "878,40", "150,30", "1843,20", bezTrzynastek}},
      {"a 13th, the set built with it",
       RodzajListyDodatkowej::kTrzynastki,
       Zbior::kZTrzynastka,
       {"0000022050", "0000000900"},
       {"220,50", "9,00", "585,00", "878,40", "150,30", "1843,20", jakWDeklaracji}},
      {"a 13th, no set built",
       RodzajListyDodatkowej::kTrzynastki,
       Zbior::kBrak,
       {},
       {"220,50", "9,00", "585,00", "878,40", "150,30", "1843,20", bezZbioru}},
      {"a 13th, an hours list made after the set was built",
       RodzajListyDodatkowej::kTrzynastki,
       Zbior::kSprzedZmiany,
       {"0000022050", "0000000900"},
       {"220,50", "9,00", "585,00", "878,40", "150,30", "1843,20", starszy}},
      {"a jubilee award",
       RodzajListyDodatkowej::kJubileusze,
       Zbior::kBezTrzynastki,
       {"0000014700", "0000000600"},
       {"147,00", "6,00", "390,00", "585,60", "100,20", "1228,80", jakWDeklaracji}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const std::string& stary :
         {SciezkaZbioruRCP("2603"), SciezkaOdciskowRcp("2603"),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2603"),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kJubileusze, "A", "2603")})
      if (platform::FileExists(stary))
        platform::Kill(stary);
    plik = {};
    RekordKarty karta = KartaMarca("NOWAK", "JAN", "80051512341", 6000);
    karta.FlagaWypadkowa = 1;
    karta.SkladkaEmerytalna = 585.60;
    karta.SklRentZP = 390.00;
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {karta});
    RekordListyDodatkowej wyplata = LiniaOsoby(karta, 3000);
    if (p.rodzaj == RodzajListyDodatkowej::kJubileusze)
      wyplata.Podstawa = 3000.0;
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(p.rodzaj, "A", "2603"), {wyplata});
    DrukujListe("A", 1);
    const bool trzynastka = p.rodzaj == RodzajListyDodatkowej::kTrzynastki;
    if (p.zbior != Zbior::kBrak)
      ZbudujZestaw(p.zbior != Zbior::kBezTrzynastki,
                   trzynastka && p.zbior == Zbior::kBezTrzynastki);
    if (p.zbior == Zbior::kSprzedZmiany)  // an hours list made after the build, paying nothing
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2603"), {});
    EXPECT_EQ(plik.fp, p.zPliku.fp) << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, p.zPliku.fgsp) << "the file's FGŚP";

    const Linie zbiorka = DrukujZbiorke();
    EXPECT_EQ((std::array<std::string, 7>{
                  KwotaSkladki(zbiorka, "na Fundusz Pracy"),
                  KwotaSkladki(zbiorka, "Fundusz Gwarant."),
                  KwotaSkladki(zbiorka, "ubezpieczenie rentowe"),
                  KwotaSkladki(zbiorka, "ubezpieczenie emerytalne   "),
                  KwotaSkladki(zbiorka, "ubezpieczenie wypadkowe"),
                  KwotaSkladki(zbiorka, "Razem składki ubezpieczeniowe"),
                  UwagaFunduszy(zbiorka),
              }),
              p.skladki);
    EXPECT_EQ(std::count_if(
                  zbiorka.begin(), zbiorka.end(),
                  [](const std::string& l) { return l.find("deklaracji") != std::string::npos; }),
              1);
    EXPECT_EQ(std::find_if(zbiorka.begin(), zbiorka.end(),
                           [](const std::string& l) {
                             return l.find("nie obejmują trzynastek") != std::string::npos;
                           }),
              zbiorka.end());
  }
}

// The amount of a summary's line as a number.
double KwotaLinii(const Linie& linie, const std::string& etykieta) {
  return LiczbaKomorki(KwotaSkladki(linie, etykieta));
}

// March of lists A and B and the owner's list O, each of its own set letter:
// on A, NOWAK's card of 4 000 with an hours line of 1 000 that lifts his month
// over the minimum pay of 4 806, and ZIELIŃSKA's card of 4 000 with a 13th
// salary of 1 000 dated in March that lifts hers; on B, KOWALSKA's mandate of
// 2 500, below it; on O, the owner WIŚNIEWSKI's 5 000, who bears no FGŚP
// (2,45 % and 0,10 %). A summary takes the declared funds only of a set built
// for its own set symbol, with the 13th salaries it shows and no lines its
// sections leave out, and says so; every other summary its own figure over
// what it shows, with the reason, and its total adds the funds it prints.
// No note is wider than the summary's tables, which fill the A4 page.
TEST_F(FunduszPracyZestawuTest, EachSummaryTakesTheDeclarationOnlyOfItsOwnScope) {
  const std::string jakWDeklaracji =
      "Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.";
  const std::string wlasne =
      "UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: zbiór RCP za "
      "miesiąc 03-2026 ";
  const auto lista = [](const std::string& skrot, const std::string& zestaw) {
    return std::pair<std::string, std::string>{skrot, zestaw};
  };
  const std::vector<std::pair<std::string, std::string>> rejestr = {
      lista("A", "A"), lista("B", "B"), lista("O", "O")};
  struct Budowa {
    const char* zestaw;
    bool zTrzynastka;
  };
  const struct {
    const char* opis;
    std::vector<Budowa> budowy;  // in their order: the last one's set stays
    std::vector<std::pair<std::string, std::string>> poBudowie;  // the registry then
    const char* zbiorka;                                         // the summary's set
    bool zGodzinami;
    Fundusze fundusze;
    std::string uwaga;
    bool bezZapisuTrzynastek = false;  // its fingerprints as kept before the 13th was
  } przypadki[] = {
      {"set AB, its own summary",
       {{"AB", true}},
       rejestr,
       "AB",
       true,
       {"245,00", "12,50"},
       jakWDeklaracji},
      {"set AB, the summary of A",
       {{"AB", true}},
       rejestr,
       "A",
       true,
       {"245,00", "10,00"},
       wlasne + "wykonano dla zestawu AB, nie dla zestawu A tej zbiorówki."},
      {"set AB, the summary of B",
       {{"AB", true}},
       rejestr,
       "B",
       true,
       {"0,00", "2,50"},
       wlasne + "wykonano dla zestawu AB, nie dla zestawu B tej zbiorówki."},
      {"set O built after set A, the summary of A",
       {{"A", true}, {"O", true}},
       rejestr,
       "A",
       true,
       {"245,00", "10,00"},
       wlasne + "wykonano dla zestawu O, nie dla zestawu A tej zbiorówki."},
      {"set O built after set A, the summary of O",
       {{"A", true}, {"O", true}},
       rejestr,
       "O",
       true,
       {"122,50", "0,00"},
       jakWDeklaracji},
      {"set A built without the 13th",
       {{"A", false}},
       rejestr,
       "A",
       true,
       {"245,00", "10,00"},
       wlasne + "wykonano bez trzynastek miesiąca, które zbiorówka obejmuje."},
      // NOWAK's month is judged whole, his hours line with it (5 000), while
      // the summary charges what it shows: his card's 4 000 and ZIELIŃSKA's
      // 5 000, 9 000 x 2,45 %.
      {"set A, its summary without the hours section",
       {{"A", true}},
       rejestr,
       "A",
       false,
       {"220,50", "9,00"},
       "UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: zbiorówka bez "
       "sum z godzin nie obejmuje list godzin miesiąca, które obejmuje zbiór RCP."},
      {"set AB, list B taken out of it since",
       {{"AB", true}},
       {lista("A", "A"), lista("B", "C"), lista("O", "O")},
       "AB",
       true,
       {"245,00", "10,00"},
       wlasne + "obejmuje listę B odłączoną od zestawu po jego wykonaniu."},
      {"set A, its own summary",
       {{"A", true}},
       rejestr,
       "A",
       true,
       {"245,00", "10,00"},
       jakWDeklaracji},
      {"set A with fingerprints kept before the 13th was",
       {{"A", true}},
       rejestr,
       "A",
       true,
       {"245,00", "10,00"},
       jakWDeklaracji,
       true},
  };
  ListyZestawow(rejestr);
  RekordKarty nowak = KartaMarca("NOWAK", "JAN", "80051512341", 4000);
  RekordKarty zielinska = KartaMarca("ZIELIŃSKA", "EWA", "04241512346", 4000);
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {nowak, zielinska});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2603"),
      {LiniaPoKarcie(nowak, 1000)});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"),
      {LiniaOsoby(zielinska, 1000)});
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                       {KartaMarca("KOWALSKA", "ANNA", "85031512345", 2500, "041100")});
  testkit::ZapiszKarty(SciezkaPlikuKart("O", "2603"),
                       {KartaMarca("WIŚNIEWSKI", "PIOTR", "69011012355", 5000, "051000")});
  DrukujListe("A", 2);
  DrukujListe("B", 1);
  DrukujListe("O", 1);
  DrukujGodziny("A");

  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ListyZestawow(rejestr);
    for (const Budowa& b : p.budowy)
      Polacz(b.zestaw, b.zTrzynastka, !b.zTrzynastka);
    ListyZestawow(p.poBudowie);
    if (p.bezZapisuTrzynastek) {
      const std::string wiersz = "\"\",-2,\"1\"\r\n";
      std::string odciski = folder.ReadFile("ORVETA\\zus\\rcp2603.odc");
      const std::size_t trzynastki = odciski.find(wiersz);
      ASSERT_NE(trzynastki, std::string::npos) << odciski;
      folder.WriteFile("ORVETA\\zus\\rcp2603.odc", odciski.erase(trzynastki, wiersz.size()));
    }

    const Linie zbiorka = DrukujZbiorke(false, p.zGodzinami, false, p.zbiorka);
    EXPECT_EQ(KwotaSkladki(zbiorka, "na Fundusz Pracy"), p.fundusze.fp);
    EXPECT_EQ(KwotaSkladki(zbiorka, "Fundusz Gwarant."), p.fundusze.fgsp);
    EXPECT_EQ(UwagaFunduszy(zbiorka), p.uwaga);
    const double inne = KwotaLinii(zbiorka, "ubezpieczenie rentowe") +
                        KwotaLinii(zbiorka, "ubezpieczenie emerytalne   ") +
                        KwotaLinii(zbiorka, "ubezpieczenie wypadkowe") +
                        KwotaLinii(zbiorka, "emerytalne pomostowe");
    EXPECT_EQ(KwotaSkladki(zbiorka, "Razem składki ubezpieczeniowe"),
              platform::Trim(FormatujKwote10(BezResztyBinarnej(inne + LiczbaKomorki(p.fundusze.fp) +
                                                               LiczbaKomorki(p.fundusze.fgsp)))))
        << "the total of its lines";
    std::size_t tabela = 0;  // the widest line of the summary's tables
    for (const std::string& l : zbiorka)
      if (l.find('|') != std::string::npos)
        tabela = std::max(tabela, platform::Len(l));
    for (const std::string& l : zbiorka)
      EXPECT_LE(platform::Len(l), tabela) << l;
  }
}

}  // namespace

namespace {

// March of list A: NOWAK's card with a health base of 5 177,40, and
// WIŚNIEWSKA's, a student on a mandate, every contribution switch off, whose
// card holds a health base of 2 000 and no contribution on it. The settlement
// file leaves her out; the payroll list's health base column shows none of
// hers, its total NOWAK's alone, and so does the summary, as the file declares.
TEST_F(FunduszPracyZestawuTest, AStudentWithEverySwitchOffAddsNoHealthBaseToTheSummary) {
  RekordKarty nowak = KartaMarca("NOWAK", "JAN", "80051512341", 6000);
  nowak.PodstawaZdrowotna = 5177.40;
  nowak.SkladkaZDRI = 465.97;
  RekordKarty studentka = KartaMarca("WIŚNIEWSKA", "ZOFIA", "04241512346", 2000, "041100");
  studentka.FlagaEmerytalna = studentka.FlagaRentowa = studentka.FlagaChorobowa = 0;
  studentka.FlagaZdrowotna = 0;
  studentka.PodstawaZUS = studentka.PodstawaFGSP = 0.0;
  studentka.PodstawaZdrowotna = 2000;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {nowak, studentka});
  const Linie lista = DrukujListe("A", 2);
  const auto jej = std::find_if(lista.begin(), lista.end(), [](const std::string& l) {
    return l.find("WIŚNIEWSKA") != std::string::npos;
  });
  ASSERT_NE(jej, lista.end());
  EXPECT_EQ(jej->find("2000,00"), std::string::npos) << *jej;
  EXPECT_TRUE(std::none_of(lista.begin(), lista.end(), [](const std::string& l) {
    return l.find("7177,40") != std::string::npos;
  })) << "the list's total";
  ZbudujZestaw();
  const Linie rozliczenie = LiniePliku("zus\\202603~1rozliczenioweA.KDU");
  ASSERT_FALSE(rozliczenie.empty());
  EXPECT_TRUE(std::none_of(rozliczenie.begin(), rozliczenie.end(), [](const std::string& l) {
    return l.find("04241512346") != std::string::npos;
  })) << "the settlement file";

  EXPECT_EQ(KwotaSkladki(DrukujZbiorke(), "Podstawa do NFZ Razem"), "5177,40");
}

// The files of list A's March (its card file, its additional lists, the 13th
// salaries of the year and the set) removed, so that the next order of steps
// starts from the same year.
void UsunMiesiacListyA() {
  for (const std::string& sciezka :
       {SciezkaPlikuKart("A", "2603"),
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2603"),
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603"),
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"),
        SciezkaZbioruRCP("2603")})
    std::filesystem::remove(SciezkaNaDysku(sciezka));
}

// List B's March made afresh: its card, hours and additional-payments files gone.
void UsunMiesiacListyB() {
  for (const std::string& sciezka :
       {SciezkaPlikuKart("B", "2603"),
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "B", "2603"),
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "B", "2603")})
    std::filesystem::remove(SciezkaNaDysku(sciezka));
}

// A kind of person paid on list A's pages in March beside NOWAK, an employee
// with every switch on: her insurance code and switches, the health each of
// her lines withholds, the employer's accident the hours printout charges, the
// block of the settlement file that declares her (none: empty) and her pension
// base in the set.
struct OsobaNaStronach {
  const char* opis;
  const char* kod;
  std::array<int, 5> przelaczniki;  // pension, disability, sickness, accident, health
  double zdrowotnaLinii;
  const char* wypadkowaGodzin;
  const char* blok;
  double podstawaZUS;
};

// A person's health base and contribution.
struct Zdrowotna {
  double podstawa = 0;
  double skladka = 0;
};

// The health bases the settlement file declares: of each contribution block
// (its fields 10 and 14) and each health-only block (its fields 6 and 7), with
// the PESELs of the persons each kind of block holds and what each declares.
struct ZgloszoneZdrowotne {
  double podstawy = 0;
  std::map<std::string, std::vector<std::string>> pesele;
  std::map<std::string, Zdrowotna> osoby;
};
ZgloszoneZdrowotne ZdrowotneZPliku(const Linie& plik) {
  ZgloszoneZdrowotne z;
  for (const auto& [blok, podstawa, skladka] :
       {std::tuple{"DDORCA", 9, 13}, std::tuple{"DDORZA", 5, 6}}) {
    for (const Linie& b : testy_2026::Elementy2026(plik, blok)) {
      const Zdrowotna zgloszona = {std::stod(b.at(static_cast<std::size_t>(podstawa))) / 100,
                                   std::stod(b.at(static_cast<std::size_t>(skladka))) / 100};
      z.podstawy += zgloszona.podstawa;
      z.pesele[blok].push_back(b.at(3));
      z.osoby[b.at(3)] = zgloszona;
    }
  }
  return z;
}

// What the person's card of list A's March and her lines withheld for health,
// on which base.
Zdrowotna ZdrowotnaPotracona(const std::string& pesel) {
  Zdrowotna z;
  for (const RekordKarty& karta : CzytajKarty(SciezkaPlikuKart("A", "2603"))) {
    if (karta.Pesel.Text() != pesel)
      continue;
    z.podstawa += karta.PodstawaZdrowotna;
    z.skladka += karta.SkladkaZDRI + karta.KasaChorych;
  }
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
        RodzajListyDodatkowej::kTrzynastki}) {
    for (const RekordListyDodatkowej& linia :
         CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "A", "2603"))) {
      if (linia.Pesel.Text() != pesel)
        continue;
      z.podstawa += LiczbaPola(linia.PodstawaZdrowotna);
      z.skladka += LiczbaPola(linia.SkladkaZdrowotna) + LiczbaPola(linia.SkladkaZDRI);
    }
  }
  return {Grosze(z.podstawa), Grosze(z.skladka)};
}

// Each kind of person paid 10 hours at 50 zł, a bonus of 500 and a 13th
// salary of 500 (a base of 5 000 at an index of 10) on list A's pages, each
// line of 500 zł: no line withholds a contribution her switches forbid, nor
// charges the employer one: social contributions 9,76 + 1,5 + 2,45 % = 68,55
// and health 9 % of 431,45 = 38,83 for an employee with every switch on, 9 %
// of 500 = 45,00 for a person insured for health alone (her accident switch
// on or off), none for a student on a mandate with every switch off; the
// employer's accident 1,67 % of the hours, 8,35, only beside a social
// contribution. The set takes her lines' pay into her pension base only where
// she bears a social contribution (her half-time card's 1 500 and the lines'
// 1 500), the settlement file declares her in the block her switches choose,
// with the health base and contribution her card and lines withheld, and the
// set grid shows her health base and a total the file declares. The set
// summary with both sections shows the bases the set declares: the ZUS base
// its records' contribution bases add up to, the NFZ base its grid's total and
// the employer's accident of its grid's total, her 13th salary's included;
// list A's hours, which pay her, stand in the hours section whatever their
// base.
TEST_F(FunduszPracyZestawuTest, EachLineChargesWhatThePersonsSwitchesSay) {
  const std::string pesel = "04241512346";
  const OsobaNaStronach osoby[] = {
      {"a student on a mandate, every switch off", "041100", {0, 0, 0, 0, 0}, 0, "0,00", "", 0},
      {"an employee, every switch on", "011000", {1, 1, 1, 1, 1}, 38.83, "8,35", "DDORCA", 3000},
      {"on a mandate, insured for health alone",
       "041100",
       {0, 0, 0, 0, 1},
       45,
       "0,00",
       "DDORZA",
       0},
      {"an employee whose health switch is off",
       "011000",
       {1, 1, 1, 1, 0},
       0,
       "8,35",
       "DDORCA",
       3000},
      {"on a mandate, insured for accident and health alone",
       "041100",
       {0, 0, 0, 1, 1},
       45,
       "0,00",
       "DDORZA",
       0},
  };
  for (const OsobaNaStronach& o : osoby) {
    SCOPED_TRACE(o.opis);
    UsunMiesiacListyA();
    testy_2026::Zatrudniony2026 ona = testy_2026::Zatrudnij2026(
        "WIŚNIEWSKA", "ZOFIA", pesel, "15-04-2004", "  1  2", 3000, "01-02-2024", 1);
    ona.osoba.KodUbezpieczenia = ona.placa.KodUbezpieczenia = o.kod;
    const std::array<int*, 5> przelaczniki = {&ona.placa.Emerytalna, &ona.placa.Rentowa,
                                              &ona.placa.Chorobowa, &ona.placa.Wypadkowa,
                                              &ona.placa.Zdrowotna};
    for (std::size_t k = 0; k < przelaczniki.size(); ++k)
      *przelaczniki[k] = o.przelaczniki[k];
    const testy_2026::Zatrudniony2026 nowak = testy_2026::Zatrudnij2026(
        "NOWAK", "JAN", "80051512341", "15-05-1980", "  1  1", 6000, "01-02-2024", 2);
    ZapiszNaLiscieA(std::vector<testy_2026::Zatrudniony2026>{ona, nowak});
    UtworzKartoteke("A");

    // Each page's list of the month is made when its tab is first opened.
    dialogi.Answer(platform::answer::kOk);
    OtworzStroneListyA(1);
    StronaGodzin& godziny = ZakladkiListy().godziny;
    godziny.txtSta2.SetText("50");
    godziny.txtIl2.Type("10");
    godziny.CmdWyliczG.Click();
    dialogi.Answer(platform::answer::kOk);
    frmlista->TabStrip1.ClickTab(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    dodatki.OptD6.SetValue(true);
    dodatki.txtNagroda.SetText("500");
    dodatki.cmdWyliczD.Click();
    dialogi.Answer(platform::answer::kOk);
    frmlista->TabStrip1.ClickTab(3);
    frmlista->lstlista.ClickItem(0);
    ZakladkiListy().trzynastki.txtOdKwoty.SetText("5000");
    ZakladkiListy().trzynastki.txtWskaznik.SetText("10");
    ZakladkiListy().trzynastki.cmdWyliczT.Click();
    frmlista.Unload();

    for (const RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki}) {
      const std::vector<RekordListyDodatkowej> linie =
          CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "A", "2603"));
      ASSERT_FALSE(linie.empty());
      EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].Brutto), 500) << static_cast<int>(rodzaj);
      EXPECT_DOUBLE_EQ(
          Grosze(LiczbaPola(linie[0].SkladkaZdrowotna) + LiczbaPola(linie[0].SkladkaZDRI)),
          o.zdrowotnaLinii)
          << "the health the line withholds, list kind " << static_cast<int>(rodzaj);
    }
    EXPECT_EQ(KwotaSkladki(DrukujGodziny("A"), "ubezpieczenie wypadkowe"), o.wypadkowaGodzin)
        << "the hours printout's accident";

    const std::vector<RekordRCP> zbior = ZbudujZestaw(true);
    const auto jej = std::find_if(zbior.begin(), zbior.end(),
                                  [&](const RekordRCP& r) { return r.Pesel == pesel; });
    ASSERT_NE(jej, zbior.end());
    EXPECT_DOUBLE_EQ(LiczbaPola(jej->PodstawaZUS), o.podstawaZUS) << "her pension base in the set";
    const ZgloszoneZdrowotne plikZUS =
        ZdrowotneZPliku(LiniePliku("zus\\202603~1rozliczenioweA.KDU"));
    for (const char* blok : {"DDORCA", "DDORZA"}) {
      const std::vector<std::string>& pesele =
          plikZUS.pesele.count(blok) > 0 ? plikZUS.pesele.at(blok) : std::vector<std::string>{};
      EXPECT_EQ(std::count(pesele.begin(), pesele.end(), pesel),
                std::string(blok) == o.blok ? 1 : 0)
          << "her " << blok << " block";
    }
    const Zdrowotna potracona = ZdrowotnaPotracona(pesel);
    if (*o.blok != '\0') {
      ASSERT_EQ(plikZUS.osoby.count(pesel), 1u);
      EXPECT_DOUBLE_EQ(plikZUS.osoby.at(pesel).podstawa, potracona.podstawa)
          << "the health base her block declares";
      EXPECT_DOUBLE_EQ(plikZUS.osoby.at(pesel).skladka, potracona.skladka)
          << "the health contribution her block declares";
    }

    frmRCP.Unload();
    frmRCP.Show();
    const platform::MSFlexGrid& siatka = frmRCP->MSFlexGrid1;
    const int razem = siatka.Rows() - 1;
    ASSERT_EQ(siatka.TextMatrix(razem, 1), "Razem");
    EXPECT_EQ(FormatujKwote9(LiczbaKomorki(siatka.TextMatrix(razem, 10))),
              FormatujKwote9(plikZUS.podstawy))
        << "the grid's total health base";
    int jejWiersz = 1;
    while (jejWiersz < razem && siatka.TextMatrix(jejWiersz, 1) != "WIŚNIEWSKA")
      ++jejWiersz;
    ASSERT_LT(jejWiersz, razem);
    EXPECT_EQ(FormatujKwote9(LiczbaKomorki(siatka.TextMatrix(jejWiersz, 10))),
              FormatujKwote9(*o.blok != '\0' ? potracona.podstawa : 0))
        << "her health base in the grid";
    const double wypadkowa = LiczbaKomorki(siatka.TextMatrix(razem, 19));
    frmRCP.Unload();

    DrukujListe("A", 2);
    DrukujDodatki("A", 5);
    const Linie zbiorka = DrukujZbiorke(true, true);
    double podstawaZUS = 0;
    for (const RekordRCP& r : zbior)
      podstawaZUS += LiczbaPola(r.PodstawaChorobowa);
    EXPECT_DOUBLE_EQ(KwotaLinii(zbiorka, "Podstawa ZUS Razem"), Grosze(podstawaZUS))
        << "the summary's ZUS base";
    EXPECT_DOUBLE_EQ(KwotaLinii(zbiorka, "Podstawa do NFZ Razem"), Grosze(plikZUS.podstawy))
        << "the summary's NFZ base";
    EXPECT_DOUBLE_EQ(KwotaLinii(zbiorka, "ubezpieczenie wypadkowe"), wypadkowa)
        << "the summary's accident";
    EXPECT_EQ(std::count_if(zbiorka.begin(), zbiorka.end(),
                            [](const std::string& l) { return l.ends_with(" A          "); }),
              2)
        << "list A's lines of the hours and additional-payments sections";
  }
}

// Whether a document went to the printer: one begun and withdrawn did not.
bool CosWydrukowano(const testkit::PrinterCapture& drukarka) {
  return std::any_of(drukarka.Documents().begin(), drukarka.Documents().end(),
                     [](const testkit::CapturedDocument& d) { return d.ended; });
}

// The social contributions a line withheld: its gross less its health base.
double SkladkiLinii(const RekordListyDodatkowej& linia) {
  return Grosze(LiczbaPola(linia.Brutto) - LiczbaPola(linia.PodstawaZdrowotna));
}

// NOWAK joins list A in March at 10 000 a month with 150 000 of earlier pay,
// typed in his pay record. His bonus of 20 000 comes after 160 000 (the earlier
// pay and the month's base pay), past the first threshold of 120 000 as his
// card's: contributions 9,76 + 1,5 + 2,45 % = 2 742,00, tax 32 % of 17 258 =
// 5 523, whether the month's additional-payments file was made before the
// earlier pay was typed or after; the set declares the card's 10 000 and the
// bonus, 30 000, under the ceiling.
TEST_F(FunduszPracyZestawuTest, ABonusTakesTheYearsPayAsItStandsWhenItIsComputed) {
  const std::string pesel = "80051512341";
  for (const bool plikPrzedWpisaniem : {true, false}) {
    SCOPED_TRACE(plikPrzedWpisaniem ? "the file made before the earlier pay was typed"
                                    : "the file made after");
    UsunMiesiacListyA();
    ZatrudnijNaCalyEtat("NOWAK", "JAN", pesel, 10000, 0, plikPrzedWpisaniem ? 0 : 150000);
    dialogi.Answer(platform::answer::kOk);
    OtworzStroneListyA(2);
    frmlista.Unload();
    ZatrudnijNaCalyEtat("NOWAK", "JAN", pesel, 10000, 0, 150000);

    OtworzStroneListyA(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    dodatki.OptD6.SetValue(true);
    dodatki.txtNagroda.SetText("20000");
    dodatki.cmdWyliczD.Click();
    frmlista.Unload();

    const std::vector<RekordListyDodatkowej> linie =
        CzytajListeDodatkowa(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603"));
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 150000) << "the year before the month";
    EXPECT_DOUBLE_EQ(SkladkiLinii(linie[0]), 2742) << "the contributions";
    EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].Podatek), 5523) << "the tax";
    UtworzKartoteke("A");
    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 30000) << "the set's pension base";
    EXPECT_EQ(plik.fp, "0000073500") << "the file's Labour Fund";
  }
}

// KOWALSKA's card of list A's month `okres` ("rrmm") of the contribution base
// `podstawa`, written as that month's card run left it.
void ZapiszKarteKowalskiej(const std::string& pesel, const std::string& okres, double podstawa) {
  RekordKarty karta = testkit::Karta("KOWALSKA", "ANNA", pesel, "15-" + okres.substr(2) + "-2026");
  karta.PodstawaZUS = karta.Brutto = karta.Zasadnicza = podstawa;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", okres), {karta});
}

// KOWALSKA stored 121 500 of pay in each of January and February. February
// corrected by 30 000 (its card rewritten) puts her year at 273 000 before
// March, and with March's base pay of 10 000 past the ceiling of 282 600: a
// bonus of 12 600 and 10 hours at 100 zł computed on March's pages bear
// sickness alone (2,45 %: 308,70 and 24,50), whether the month's files were
// made before the correction or after, and the set declares the 9 600 her card
// has under the ceiling: Labour Fund 235,20, FGŚP 9,60.
TEST_F(FunduszPracyZestawuTest, LinesTakeAnEarlierMonthCorrectedAfterTheirFilesWereMade) {
  const std::string pesel = "85031512345";
  for (const bool plikiPrzedKorekta : {true, false}) {
    SCOPED_TRACE(plikiPrzedKorekta ? "the files made before the correction"
                                   : "the files made after");
    UsunMiesiacListyA();
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
    ZapiszKarteKowalskiej(pesel, "2601", 121500);
    ZapiszKarteKowalskiej(pesel, "2602", plikiPrzedKorekta ? 121500 : 151500);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    OtworzStroneListyA(1);
    frmlista->TabStrip1.ClickTab(2);
    frmlista.Unload();
    ZapiszKarteKowalskiej(pesel, "2602", 151500);

    OtworzStroneListyA(1);
    StronaGodzin& godziny = ZakladkiListy().godziny;
    godziny.txtIl2.SetText("10");
    godziny.txtSta2.SetText("100");
    godziny.CmdWyliczG.Click();
    EXPECT_EQ(godziny.LbEmerytalnaG.Caption(), "0") << "the hours' pension";
    frmlista->TabStrip1.ClickTab(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    dodatki.OptD6.SetValue(true);
    dodatki.txtNagroda.SetText("12600");
    dodatki.cmdWyliczD.Click();
    EXPECT_EQ(dodatki.LbSKLadkaEmerytalnaD.Caption(), "0") << "the bonus's pension";
    EXPECT_EQ(dodatki.LbSkladkaRENTOWAD.Caption(), "0") << "the bonus's disability";
    frmlista.Unload();

    for (const RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
      const std::vector<RekordListyDodatkowej> linie =
          CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "A", "2603"));
      ASSERT_EQ(linie.size(), 1u);
      EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 273000) << "the year before the month";
      EXPECT_DOUBLE_EQ(SkladkiLinii(linie[0]),
                       rodzaj == RodzajListyDodatkowej::kDodatki ? 308.70 : 24.50)
          << "sickness alone";
    }
    UtworzKartoteke("A");
    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 9600) << "the set's pension base";
    EXPECT_EQ(plik.fp, "0000023520") << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, "0000000960") << "the file's FGŚP";
  }
}

// A year's pay typed on the additional-payments page is the user's: NOWAK's
// 100 000 stays as typed when his earlier pay is later typed as 150 000 in the
// pay window (his bonus of 20 000 after 110 000 with the month's base pay, an
// income of 110 000 less 13,71 % of contributions, 94 919, which with the
// bonus's tax base of 17 258 stays below 120 000: tax 12 %, 2 071), and the box
// emptied takes the year as it stands again (160 000, an income of 138 064,
// past the threshold: tax 32 %, 5 523).
TEST_F(FunduszPracyZestawuTest, AYearsPayTypedOnThePageIsKeptAsTypedAfterTheYearChanges) {
  const std::string pesel = "80051512341";
  ZatrudnijNaCalyEtat("NOWAK", "JAN", pesel, 10000, 0, 0);
  const auto wylicz = [&](const std::optional<std::string>& wpisana) {
    OtworzStroneListyA(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    if (wpisana)
      dodatki.txtBrOD01.SetText(*wpisana);
    dodatki.OptD6.SetValue(true);
    dodatki.txtNagroda.SetText("20000");
    dodatki.cmdWyliczD.Click();
    const std::string pokazana = dodatki.txtBrOD01.Text();
    frmlista.Unload();
    const std::vector<RekordListyDodatkowej> linie =
        CzytajListeDodatkowa(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603"));
    EXPECT_EQ(linie.size(), 1u);
    return std::make_tuple(pokazana, LiczbaPola(linie.at(0).BruttoOd01),
                           LiczbaPola(linie.at(0).Podatek));
  };
  dialogi.Answer(platform::answer::kOk);
  EXPECT_EQ(wylicz("100000"), std::make_tuple(std::string("100000"), 100000.0, 2071.0)) << "typed";

  ZatrudnijNaCalyEtat("NOWAK", "JAN", pesel, 10000, 0, 150000);
  EXPECT_EQ(wylicz(std::nullopt), std::make_tuple(std::string("100000"), 100000.0, 2071.0))
      << "kept after the earlier pay was typed";
  EXPECT_EQ(wylicz(""), std::make_tuple(std::string("150000"), 150000.0, 5523.0))
      << "the box emptied";
}

// KOWALSKA has 270 000 of earlier pay before March, her base pay of 10 000 and
// a bonus of 10 000 in her pay record. Her 13th salary of 5 000 computed on
// March's page comes after 290 000 whether it is computed before the month's
// card run or after: it bears no pension nor disability, and the set declares
// the 12 600 her card has under the ceiling: Labour Fund 308,70, FGŚP 12,60.
TEST_F(FunduszPracyZestawuTest, A13thGivesTheSameBasesBeforeOrAfterTheMonthsCardRun) {
  const std::string pesel = "85031512345";
  for (const bool trzynastkaPrzedKartoteka : {true, false}) {
    SCOPED_TRACE(trzynastkaPrzedKartoteka ? "the 13th before the card run" : "the card run first");
    UsunMiesiacListyA();
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 10000, 270000);
    const std::string trzynastki =
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603");
    testkit::ZapiszListeDodatkowa(trzynastki, {});
    if (!trzynastkaPrzedKartoteka)
      UtworzKartoteke("A");
    OtworzStroneListyA(3);
    ZakladkiListy().trzynastki.txtOdKwoty.SetText("5000");
    ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
    ZakladkiListy().trzynastki.cmdWyliczT.Click();
    EXPECT_EQ(ZakladkiListy().trzynastki.lbEmerytalna.Caption(), "0") << "no pension";
    EXPECT_EQ(ZakladkiListy().trzynastki.LbRentowa.Caption(), "0") << "no disability";
    frmlista.Unload();
    if (trzynastkaPrzedKartoteka)
      UtworzKartoteke("A");

    const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(trzynastki);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 290000) << "the year before the 13th";
    EXPECT_DOUBLE_EQ(SkladkiLinii(linie[0]), 122.50) << "sickness alone";
    const std::vector<RekordRCP> zbior = ZbudujZestaw(true);
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 12600) << "the set's pension base";
    EXPECT_EQ(plik.fp, "0000030870") << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, "0000001260") << "the file's FGŚP";
  }
}

// KOWALSKA has 270 000 of earlier pay before March and a base pay of 10 000.
// Her 13th salary of 5 000 computed before March's card run comes after
// 280 000 and bears pension on the 2 600 left under the ceiling. A bonus of
// 10 000 put into her pay record before the card run makes the card 20 000
// (12 600 under the ceiling) and leaves the 13th no room: declared as
// computed, the set would carry a pension base of 15 200 (FP 372,40). The set
// build and the 13th printout name the line and ask, and Nie writes no set and
// prints nothing. Computed again, it bears no pension, and the set, built with
// no question, declares 12 600 (FP 308,70, FGŚP 12,60).
TEST_F(FunduszPracyZestawuTest, A13thComputedBeforeTheMonthsPayChangedIsNamedBeforeItIsDeclared) {
  const std::string pesel = "85031512345";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 270000);
  const std::string trzynastki =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603");
  testkit::ZapiszListeDodatkowa(trzynastki, {});
  const auto wyliczTrzynastke = [&] {
    OtworzStroneListyA(3);
    ZakladkiListy().trzynastki.txtOdKwoty.SetText("5000");
    ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
    ZakladkiListy().trzynastki.cmdWyliczT.Click();
    const std::string emerytalna = ZakladkiListy().trzynastki.lbEmerytalna.Caption();
    frmlista.Unload();
    return emerytalna;
  };
  EXPECT_EQ(wyliczTrzynastke(), "253,76") << "before the bonus: pension on 2 600";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 10000, 270000);
  UtworzKartoteke("A");

  frmDoZUS->txtTerminPlatnosci.SetText("15");
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(1);
  dialogi.Answer(platform::answer::kOk)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kNo);
  frmDoZUS->CmdPolacz.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            PytanieOLiniiKowalskiej("lista trzynastki A", kZakonczenieBudowy));
  EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2603"))) << "the set: Nie";

  WybierzListe("A", 1);
  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
  DrukujListeTrzynastki(AktualnaLista());
  EXPECT_EQ(dialogi.Shown().back().prompt,
            PytanieOLiniiKowalskiej("lista trzynastki A", kZakonczenieWydruku));
  EXPECT_FALSE(CosWydrukowano(drukarka)) << "the 13th printout: Nie";

  EXPECT_EQ(wyliczTrzynastke(), "0") << "computed again after the card";
  const std::size_t pokazane = dialogi.Shown().size();
  const std::vector<RekordRCP> zbior = ZbudujZestaw(true);
  EXPECT_EQ(dialogi.Shown().size(), pokazane + 4) << "the build's own dialogs alone";
  ASSERT_EQ(zbior.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 12600) << "the set's pension base";
  EXPECT_EQ(plik.fp, "0000030870") << "the file's Labour Fund";
  EXPECT_EQ(plik.fgsp, "0000001260") << "the file's FGŚP";
  EXPECT_FALSE(DrukujTrzynastke("A").empty()) << "printed with no question";
}

// KOWALSKA's January and February stored 121 500 each, March's card run took
// 243 000 before her 10 000; then February's hours line of 20 000 is added.
// March's hours line of 9 600 takes the year from the months' files (263 000)
// and fills the room under the ceiling of 282 600; her 13th of 5 000 on March's
// page would, after the card's 243 000, bear pension on it all. The page names
// the card and asks: Nie writes nothing, Tak computes on the card's year; the
// hours printout names the card too. March's card run again clears the
// question, and the 13th bears no pension.
TEST_F(FunduszPracyZestawuTest, The13thPageAsksBeforeItTakesTheYearOfACardMadeBeforeALineWasAdded) {
  const std::string pesel = "85031512345";
  const std::string karta = "kartoteka listy płac A za 03-2026 – zmieniony miesiąc 02-2026";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
  ZapiszKarteKowalskiej(pesel, "2601", 121500);
  ZapiszKarteKowalskiej(pesel, "2602", 121500);
  const std::string trzynastki =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603");
  testkit::ZapiszListeDodatkowa(trzynastki, {});
  UtworzKartoteke("A");
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2602"),
      {LiniaOsoby(testkit::Karta("KOWALSKA", "ANNA", pesel, "15-02-2026"), 20000)});
  dialogi.Answer(platform::answer::kOk);
  OtworzStroneListyA(1);
  ZakladkiListy().godziny.txtIl2.SetText("96");
  ZakladkiListy().godziny.txtSta2.SetText("100");
  ZakladkiListy().godziny.CmdWyliczG.Click();
  frmlista.Unload();
  const auto wyliczTrzynastke = [&](std::optional<int> odpowiedz) {
    OtworzStroneListyA(3);
    ZakladkiListy().trzynastki.txtOdKwoty.SetText("5000");
    ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
    const std::size_t pokazane = dialogi.Shown().size();
    if (odpowiedz)
      dialogi.Answer(*odpowiedz);
    ZakladkiListy().trzynastki.cmdWyliczT.Click();
    EXPECT_EQ(dialogi.Shown().size(), pokazane + (odpowiedz ? 1 : 0));
    // After Nie the typing stays, and closing the window leaves it unsaved.
    if (odpowiedz == platform::answer::kNo)
      dialogi.Answer(platform::answer::kNo);
    frmlista.Unload();
    return CzytajListeDodatkowa(trzynastki);
  };

  EXPECT_TRUE(wyliczTrzynastke(platform::answer::kNo).empty()) << "Nie writes nothing";
  const std::string pytanie = dialogi.Shown().at(dialogi.Shown().size() - 2).prompt;
  EXPECT_NE(pytanie.find(karta), std::string::npos) << pytanie;
  EXPECT_TRUE(pytanie.ends_with(" Wyliczyć mimo to?")) << pytanie;
  std::vector<RekordListyDodatkowej> linie = wyliczTrzynastke(platform::answer::kYes);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 262600) << "Tak: the card's year";

  // The hours printout, whose line comes after the card, names it too.
  {
    WybierzListe("A", 1);
    frmPodgladGodzin.Unload();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
    frmPodgladGodzin->cmdDrukujListeG.Click();
    const std::string godziny = dialogi.Shown().back().prompt;
    EXPECT_NE(godziny.find(karta), std::string::npos) << godziny;
    EXPECT_TRUE(godziny.ends_with(" Drukować mimo to?")) << godziny;
    EXPECT_FALSE(CosWydrukowano(drukarka)) << "the hours printout: Nie";
  }
  UtworzKartoteke("A");
  linie = wyliczTrzynastke(std::nullopt);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(linie[0].BruttoOd01), 282600) << "the year of the months' files";
  EXPECT_DOUBLE_EQ(SkladkiLinii(linie[0]), 122.50) << "sickness alone";
}

// List A's card file of March cut short inside KOWALSKA's card: the set's
// build names the file and the cause, and writes no set.
TEST_F(FunduszPracyZestawuTest, TheSetBuildNamesACardFileItCannotRead) {
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", "85031512345", 10000, 0, 0);
  UtworzKartoteke("A");
  const std::filesystem::path karty = SciezkaNaDysku(SciezkaPlikuKart("A", "2603"));
  std::filesystem::resize_file(karty, std::filesystem::file_size(karty) / 2);
  frmDoZUS->txtTerminPlatnosci.SetText("15");
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(0);
  dialogi.Answer(platform::answer::kOk)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kOk);
  frmDoZUS->CmdPolacz.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór nie został wykonany: plik kończy się przed końcem danych (błąd nr 62), plik " +
                karty.string() + ".");
  EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2603")));
}

// A bonus and 10 hours computed on March's pages after 243 000, then February
// corrected by 30 000: each printout and its slips of those lines names the
// line and asks before it prints, and Nie prints nothing.
TEST_F(FunduszPracyZestawuTest, APrintoutAsksBeforeItPrintsALineComputedBeforeTheYearChanged) {
  const std::string pesel = "85031512345";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
  ZapiszKarteKowalskiej(pesel, "2601", 121500);
  ZapiszKarteKowalskiej(pesel, "2602", 121500);
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  OtworzStroneListyA(1);
  ZakladkiListy().godziny.txtIl2.SetText("10");
  ZakladkiListy().godziny.txtSta2.SetText("100");
  ZakladkiListy().godziny.CmdWyliczG.Click();
  frmlista->TabStrip1.ClickTab(2);
  ZakladkiListy().dodatki.OptD6.SetValue(true);
  ZakladkiListy().dodatki.txtNagroda.SetText("12600");
  ZakladkiListy().dodatki.cmdWyliczD.Click();
  frmlista.Unload();
  ZapiszKarteKowalskiej(pesel, "2602", 151500);

  const struct {
    const char* opis;
    const char* lista;
    std::function<void()> drukuj;
  } wydruki[] = {
      {"the hours list", "lista godzin A", [] { frmPodgladGodzin->cmdDrukujListeG.Click(); }},
      {"the hours slips", "lista godzin A", [] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }},
      {"the additional list", "lista dodatków A",
       [] {
         frmDrukujDodatki->chkDodatki(0).SetValue(1);
         frmDrukujDodatki->cmdDrukujDodatki.Click();
       }},
      {"the additional slips", "lista dodatków A",
       [] {
         frmDrukujDodatki->chkDodatki(0).SetValue(1);
         frmDrukujDodatki->cmdPaskiD.Click();
       }},
  };
  for (const auto& w : wydruki) {
    SCOPED_TRACE(w.opis);
    WybierzListe("A", 1);
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
    w.drukuj();
    EXPECT_EQ(dialogi.Shown().back().prompt, PytanieOLiniiKowalskiej(w.lista, kZakonczenieWydruku));
    EXPECT_FALSE(CosWydrukowano(drukarka)) << "Nie";
  }

  // January's card file cut short: the check cannot tell the year, and says so.
  const std::string styczen = folder.ReadFile("ORVETA\\karta\\A2601.dta");
  folder.WriteFile("ORVETA\\karta\\A2601.dta", styczen.substr(0, styczen.size() / 2));
  WybierzListe("A", 1);
  frmPodgladGodzin.Unload();
  testkit::PrinterCapture drukarka;
  dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
  frmPodgladGodzin->cmdDrukujListeG.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Nie udało się sprawdzić, czy wypłat nie wyliczono przy płacy roku, która od tego "
            "czasu się zmieniła (" +
                TrescBleduWykonania(platform::err::kInputPastEnd) + "). Drukować mimo to?")
      << "a damaged earlier month";
  EXPECT_FALSE(CosWydrukowano(drukarka)) << "Nie";
}

// KOWALSKA's bonus of 12 600 computed on March's page after 243 000 (121 500
// stored in each of January and February) bears pension 1 229,76. February
// corrected by 30 000 after it puts her year at 273 000, past the ceiling: the
// set build names the line and asks before it declares it as computed, and Nie
// writes no set. The bonus computed again bears no pension and the set, built
// with no question, declares the 9 600 her card has under the ceiling.
TEST_F(FunduszPracyZestawuTest, ASetAsksBeforeItDeclaresALineComputedBeforeTheYearChanged) {
  const std::string pesel = "85031512345";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
  ZapiszKarteKowalskiej(pesel, "2601", 121500);
  ZapiszKarteKowalskiej(pesel, "2602", 121500);
  const auto wyliczNagrode = [&] {
    OtworzStroneListyA(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    dodatki.OptD6.SetValue(true);
    dodatki.txtNagroda.SetText("12600");
    dodatki.cmdWyliczD.Click();
    const std::string emerytalna = dodatki.LbSKLadkaEmerytalnaD.Caption();
    frmlista.Unload();
    return emerytalna;
  };
  dialogi.Answer(platform::answer::kOk);
  EXPECT_EQ(wyliczNagrode(), "1229,76") << "after 243 000";
  ZapiszKarteKowalskiej(pesel, "2602", 151500);
  UtworzKartoteke("A");

  frmDoZUS->txtTerminPlatnosci.SetText("15");
  frmDoZUS->txtZestawZUS.SetText("A");
  dialogi.Answer(platform::answer::kOk)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kNo);
  frmDoZUS->CmdPolacz.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            PytanieOLiniiKowalskiej("lista dodatków A", kZakonczenieBudowy));
  EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2603"))) << "Nie";

  // Tak takes the line as it was computed: its 12 600 withheld after 243 000
  // and the card's 9 600 after 273 000 exceed the month's room, and the set
  // declares no more than the room.
  dialogi.Answer(platform::answer::kOk)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kYes);
  frmDoZUS->CmdPolacz.Click();
  const std::vector<RekordRCP> przyjety = CzytajZbiorRCP(SciezkaZbioruRCP("2603"));
  ASSERT_EQ(przyjety.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(przyjety[0].PodstawaZUS), 9600) << "Tak: the month's room";

  EXPECT_EQ(wyliczNagrode(), "0") << "computed again after 273 000";
  const std::vector<RekordRCP> zbior = ZbudujZestaw();
  ASSERT_EQ(zbior.size(), 1u);
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 9600) << "the set's pension base";
}

// A step of a person's month as the user takes it: the card run, or a line
// computed on its page.
enum class Krok { kKarta, kGodziny, kNagroda, kTrzynastka };

// A person near the yearly ceiling of 282 600 and her month's parts: the
// earlier pay typed before March, her pay record's base pay and variable pay
// (her card's base is their sum), her hours (at 100 zł an hour), bonus and
// 13th salary.
struct MiesiacPodPulapem {
  const char* opis;
  double sprzedListy;
  double premia;
  const char* godziny;  // hours at 100 zł
  const char* nagroda;
  const char* trzynastka;
  std::vector<Krok> kroki;
  // What each line withheld of pension, disability and sickness.
  double skladkiGodzin;
  double skladkiNagrody;
  double skladkiTrzynastki;
  double podstawaZbioru;  // the set's declared pension base
  const char* fp;         // the settlement file's Labour Fund, 2,45 % of it
};

// K: 270 000 before March and a base pay of 10 000 leave 2 600 of room. The
// hours of 3 000 come first after the card: pension 9,76 % and disability
// 1,5 % of 2 600 (253,76 + 39,00) and sickness 2,45 % of 3 000 (73,50); the
// bonus of 10 000 and the 13th of 5 000 find no room and bear sickness alone
// (245,00 and 122,50); the set declares 12 600. With a variable pay of 5 000
// the card's 15 000 takes the whole room and the hours bear sickness alone.
// H: 243 000 before March leave 39 600: the card's 10 000, the hours' 10 000
// and the bonus's 15 000 fit whole (1 371,00 and 2 056,50), the 13th of 10 000
// takes the 4 600 left (448,96 + 69,00 + 245,00); the set declares 39 600.
// A line computed before a part that comes before it is computed again after
// it, as the set's question asks.
const MiesiacPodPulapem kMiesiacePodPulapem[] = {
    {"K: the card first",
     270000,
     0,
     "30",
     "10000",
     "5000",
     {Krok::kKarta, Krok::kGodziny, Krok::kNagroda, Krok::kTrzynastka},
     366.26,
     245.00,
     122.50,
     12600,
     "0000030870"},
    {"K: the card last",
     270000,
     0,
     "30",
     "10000",
     "5000",
     {Krok::kGodziny, Krok::kNagroda, Krok::kTrzynastka, Krok::kKarta},
     366.26,
     245.00,
     122.50,
     12600,
     "0000030870"},
    {"K: the 13th before the bonus, computed again after it",
     270000,
     0,
     "30",
     "10000",
     "5000",
     {Krok::kKarta, Krok::kGodziny, Krok::kTrzynastka, Krok::kNagroda, Krok::kTrzynastka},
     366.26,
     245.00,
     122.50,
     12600,
     "0000030870"},
    {"K with a variable pay: the card last",
     270000,
     5000,
     "30",
     "10000",
     "5000",
     {Krok::kGodziny, Krok::kNagroda, Krok::kTrzynastka, Krok::kKarta},
     73.50,
     245.00,
     122.50,
     12600,
     "0000030870"},
    {"K with a variable pay: the card between the lines",
     270000,
     5000,
     "30",
     "10000",
     "5000",
     {Krok::kGodziny, Krok::kKarta, Krok::kNagroda, Krok::kTrzynastka},
     73.50,
     245.00,
     122.50,
     12600,
     "0000030870"},
    {"H: the card first",
     243000,
     0,
     "100",
     "15000",
     "10000",
     {Krok::kKarta, Krok::kGodziny, Krok::kNagroda, Krok::kTrzynastka},
     1371.00,
     2056.50,
     762.96,
     39600,
     "0000097020"},
    {"H: the lines backwards, each computed again after the one before it",
     243000,
     0,
     "100",
     "15000",
     "10000",
     {Krok::kTrzynastka, Krok::kNagroda, Krok::kGodziny, Krok::kKarta, Krok::kNagroda,
      Krok::kTrzynastka},
     1371.00,
     2056.50,
     762.96,
     39600,
     "0000097020"},
};

TEST_F(FunduszPracyZestawuTest, TheCardAndTheMonthsLinesShareOneRoomUnderTheCeilingInOneOrder) {
  const std::string pesel = "85031512345";
  const std::string trzynastki =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603");
  for (const MiesiacPodPulapem& m : kMiesiacePodPulapem) {
    SCOPED_TRACE(m.opis);
    UsunMiesiacListyA();
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, m.premia, m.sprzedListy);
    testkit::ZapiszListeDodatkowa(trzynastki, {});
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    OtworzStroneListyA(1);
    frmlista->TabStrip1.ClickTab(2);
    frmlista.Unload();
    for (const Krok krok : m.kroki) {
      switch (krok) {
        case Krok::kKarta:
          UtworzKartoteke("A");
          break;
        case Krok::kGodziny:
          OtworzStroneListyA(1);
          ZakladkiListy().godziny.txtIl2.SetText(m.godziny);
          ZakladkiListy().godziny.txtSta2.SetText("100");
          ZakladkiListy().godziny.CmdWyliczG.Click();
          break;
        case Krok::kNagroda:
          OtworzStroneListyA(2);
          ZakladkiListy().dodatki.OptD6.SetValue(true);
          ZakladkiListy().dodatki.txtNagroda.SetText(m.nagroda);
          ZakladkiListy().dodatki.cmdWyliczD.Click();
          break;
        case Krok::kTrzynastka:
          OtworzStroneListyA(3);
          ZakladkiListy().trzynastki.txtOdKwoty.SetText(m.trzynastka);
          ZakladkiListy().trzynastki.txtWskaznik.SetText("100");
          ZakladkiListy().trzynastki.cmdWyliczT.Click();
          break;
      }
      frmlista.Unload();
    }

    const auto skladki = [](const std::string& sciezka) {
      const std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(sciezka);
      EXPECT_EQ(linie.size(), 1u);
      return linie.empty() ? -1 : SkladkiLinii(linie[0]);
    };
    EXPECT_DOUBLE_EQ(skladki(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2603")),
                     m.skladkiGodzin)
        << "the hours";
    EXPECT_DOUBLE_EQ(skladki(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603")),
                     m.skladkiNagrody)
        << "the bonus";
    EXPECT_DOUBLE_EQ(skladki(trzynastki), m.skladkiTrzynastki) << "the 13th";
    const std::size_t pokazane = dialogi.Shown().size();
    const std::vector<RekordRCP> zbior = ZbudujZestaw(true);
    EXPECT_EQ(dialogi.Shown().size(), pokazane + 4) << "the build asks nothing of the lines";
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), m.podstawaZbioru) << "the set";
    EXPECT_EQ(plik.fp, m.fp) << "the file's Labour Fund";
  }
}

// K's card (270 000 before March, 10 000) and her hours of 3 000 leave her
// bonus of 10 000 no room. A part before the bonus or the hours computed again
// with another base changes the room a line after it takes: the hours cut to
// 1 000 leave the bonus 1 600; the card run again after a variable pay of
// 5 000 came into her pay record leaves the hours none. The set's build and
// the line's printout name that line and ask, and Nie writes no set and prints
// nothing; the line computed again, the set is built with no question and
// declares 12 600.
TEST_F(FunduszPracyZestawuTest, ALineWhoseRoomAPartBeforeItChangedIsNamedUntilComputedAgain) {
  const std::string pesel = "85031512345";
  const auto godziny = [this](const char* ile) {
    OtworzStroneListyA(1);
    ZakladkiListy().godziny.txtIl2.SetText(ile);
    ZakladkiListy().godziny.txtSta2.SetText("100");
    ZakladkiListy().godziny.CmdWyliczG.Click();
    frmlista.Unload();
  };
  const auto nagroda = [this] {
    OtworzStroneListyA(2);
    ZakladkiListy().dodatki.OptD6.SetValue(true);
    ZakladkiListy().dodatki.txtNagroda.SetText("10000");
    ZakladkiListy().dodatki.cmdWyliczD.Click();
    frmlista.Unload();
  };
  const struct {
    const char* opis;
    std::function<void()> zmien;   // the part before the line done again
    std::function<void()> wylicz;  // the line computed again
    const char* lista;             // the line's list as the question names it
    std::function<void()> drukuj;  // the line's printout
  } przypadki[] = {
      {"the hours computed again", [&] { godziny("10"); }, nagroda, "lista dodatków A",
       [] {
         frmDrukujDodatki->chkDodatki(0).SetValue(1);
         frmDrukujDodatki->cmdDrukujDodatki.Click();
       }},
      {"the card run again",
       [&] {
         ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 5000, 270000);
         UtworzKartoteke("A");
       },
       [&] { godziny("30"); }, "lista godzin A", [] { frmPodgladGodzin->cmdDrukujListeG.Click(); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    UsunMiesiacListyA();
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 270000);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    OtworzStroneListyA(1);
    frmlista->TabStrip1.ClickTab(2);
    frmlista.Unload();
    UtworzKartoteke("A");
    godziny("30");
    nagroda();
    p.zmien();

    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
    dialogi.Answer(platform::answer::kOk)
        .Answer(platform::answer::kYes)
        .Answer(platform::answer::kNo);
    frmDoZUS->CmdPolacz.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt, PytanieOLiniiKowalskiej(p.lista, kZakonczenieBudowy));
    EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2603"))) << "the set: Nie";

    WybierzListe("A", 1);
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    {
      testkit::PrinterCapture drukarka;
      dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
      p.drukuj();
      EXPECT_EQ(dialogi.Shown().back().prompt,
                PytanieOLiniiKowalskiej(p.lista, kZakonczenieWydruku));
      EXPECT_FALSE(CosWydrukowano(drukarka)) << "the printout: Nie";
    }

    p.wylicz();
    const std::size_t pokazane = dialogi.Shown().size();
    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    EXPECT_EQ(dialogi.Shown().size(), pokazane + 4) << "the build's own dialogs alone";
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 12600) << "the set's pension base";
  }
}

// How an earlier month of KOWALSKA's is changed after March's card run.
enum class ZmianaLutego {
  kEdytor,          // February corrected to 151 500 in the month card editor
  kKartotekaRoczna  // February emptied in the annual card
};

// KOWALSKA at a base pay of 10 000 after January and February stored 121 500
// each; March's card run, then February changed (by the month card editor or
// the annual card), with or without an hours line computed on March's page
// before it. The save names March's card as made on a year changed since; the
// set's build, the list printout and the 13th printout name it and ask, and
// Nie writes and prints nothing; the list printed on Tak, the set's summary
// names the card its sums were made from; the set built on Tak as today (the
// card's 10 000), which the build asked of: the set window and "Wykonaj" ask
// nothing more and the settlement file is written. March's card run again
// clears it: February corrected to 151 500, the set, built with no question,
// declares the 9 600 the ceiling leaves: Labour Fund 235,20 and FGŚP 9,60
// (the card made first would declare 10 000: 245,00 and 10,00).
TEST_F(FunduszPracyZestawuTest, ACardMadeOnAYearChangedSinceIsNamedBeforeItIsUsed) {
  const std::string pesel = "85031512345";
  const std::string karta = "kartoteka listy płac A za 03-2026 – zmieniony miesiąc 02-2026";
  const std::string linia = "lista godzin A – KOWALSKA ANNA";
  const std::string rozliczenie = "202603~1rozliczenioweA.KDU";
  const struct {
    const char* opis;
    ZmianaLutego zmiana;
    bool zLinia;
  } przypadki[] = {
      {"February corrected in the editor", ZmianaLutego::kEdytor, false},
      {"February corrected in the editor, an hours line", ZmianaLutego::kEdytor, true},
      {"February emptied in the annual card", ZmianaLutego::kKartotekaRoczna, false},
      {"February emptied in the annual card, an hours line", ZmianaLutego::kKartotekaRoczna, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // February raised to 151 500 leaves March's hours line no room under the
    // ceiling, so it is named too; emptied, it changes nothing the line took.
    const bool liniaNazwana = p.zLinia && p.zmiana == ZmianaLutego::kEdytor;
    UsunMiesiacListyA();
    std::filesystem::remove(SciezkaNaDysku(SciezkaOdciskowRcp("2603")));
    std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / rozliczenie);
    // The 13th printout reads its list before it asks.
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"), {});
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
    ZapiszKarteKowalskiej(pesel, "2601", 121500);
    ZapiszKarteKowalskiej(pesel, "2602", 121500);
    if (p.zLinia) {
      dialogi.Answer(platform::answer::kOk);
      OtworzStroneListyA(1);
      ZakladkiListy().godziny.txtIl2.SetText("10");
      ZakladkiListy().godziny.txtSta2.SetText("100");
      ZakladkiListy().godziny.CmdWyliczG.Click();
      frmlista.Unload();
    }
    UtworzKartoteke("A");

    WybierzListe("A", 1);
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = "KOWALSKA";
    ImieWybranejOsoby = "ANNA";
    if (p.zmiana == ZmianaLutego::kEdytor) {
      frmEdycjaKartoteki.Show();
      frmEdycjaKartoteki->txtDataKartoteki.SetText("2602");
      frmEdycjaKartoteki->cmdPobierz.Click();
      frmEdycjaKartoteki->txtBrutto.SetText("151500");
      frmEdycjaKartoteki->txtPodstawaZUS.SetText("151500");
      dialogi.Answer(platform::answer::kOk);
      frmEdycjaKartoteki->cmdZapisz.Click();
      frmEdycjaKartoteki.Destroy();
    } else {
      frmKartotekaRoczna.Unload();
      PokazKartotekeRoczna();
      frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1);
      dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
      frmKartotekaRoczna->cmdUsun1Kartoteke.Click();
      frmKartotekaRoczna.Unload();
    }
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Te kartoteki wykonano przy płacy roku, która od tego czasu się zmieniła "
              "(poprawiony lub ponownie wyliczony wcześniejszy miesiąc):\n" +
                  karta +
                  "\nkartoteka listy płac A za 03-2026 – zmieniona płaca roku osób: KOWALSKA "
                  "ANNA\nWykonaj je ponownie (kartoteka z listy płac), aby przyjęły tę zmianę.")
        << "the save";
    EXPECT_EQ(dialogi.Shown().back().title, "Kartoteki późniejszych miesięcy");

    // The set's build: one question naming the card (and the line), Nie builds nothing.
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
    dialogi.Answer(platform::answer::kOk)
        .Answer(platform::answer::kYes)
        .Answer(platform::answer::kNo);
    frmDoZUS->CmdPolacz.Click();
    const std::string budowa = dialogi.Shown().back().prompt;
    EXPECT_NE(budowa.find(karta), std::string::npos) << budowa;
    EXPECT_EQ(budowa.find(linia) != std::string::npos, liniaNazwana) << budowa;
    EXPECT_TRUE(budowa.ends_with(" Wykonać zbiór mimo to?")) << budowa;
    EXPECT_FALSE(std::filesystem::exists(SciezkaNaDysku(SciezkaZbioruRCP("2603")))) << "Nie";

    // The list printout, its slips, its preview and the 13th printout: Nie
    // prints and shows nothing.
    const struct {
      const char* nazwa;
      std::function<void()> wydruk;
    } wydruki[] = {
        {"the list",
         [&] {
           dialogi.Answer(platform::answer::kNo);
           DrukujListePlacPoPytaniu(AktualnaLista());
         }},
        {"the slips",
         [&] {
           dialogi.Answer(platform::answer::kNo);
           DrukujPaskiPoPytaniu(AktualnaLista());
         }},
        {"the preview",
         [&] {
           frmPodgladWydruku.Unload();
           dialogi.Type("2603").Answer(platform::answer::kNo);
           PokazPodgladWydruku(AktualnaLista());
           frmPodgladWydruku->cmdPrzegladaj.Click();
           EXPECT_EQ(frmPodgladWydruku->lstPodlgladListy.ListCount(), 0);
         }},
        {"the 13th",
         [&] {
           dialogi.Answer(platform::answer::kYes).Type("").Answer(platform::answer::kNo);
           DrukujListeTrzynastki(AktualnaLista());
         }},
        {"the 13th's base",
         [&] {
           OtworzStroneListyA(3);
           const std::string przed = ZakladkiListy().trzynastki.txtOdKwoty.Text();
           dialogi.Answer(platform::answer::kNo);
           ZakladkiListy().trzynastki.cmdWyliczPodstawe.Click();
           EXPECT_EQ(ZakladkiListy().trzynastki.txtOdKwoty.Text(), przed) << "no base";
           frmlista.Unload();
         }},
        {"the certificate's months",
         [&] {
           RekordKadr kadry;
           kadry.Poczatek = "<Poczatek>";
           kadry.Pesel = pesel;
           kadry.Imie = "ANNA";
           kadry.PracaAktualnaOd = "01-01-2026";
           kadry.Koniec = "<koniec>";
           {
             platform::RecordWriter plik(SciezkaPlikuKadr("A"));
             ZapiszRekordKadr(plik, kadry);
           }
           ListaWybranejOsoby = "A";
           frmZaswiadczenia.Unload();
           PokazZaswiadczenia();
           frmZaswiadczenia->txtODData.SetText("0126");
           frmZaswiadczenia->txtDoData.SetText("0326");
           dialogi.Answer(platform::answer::kNo);
           frmZaswiadczenia->cmdPobierzDane.Click();
           EXPECT_EQ(frmZaswiadczenia->MSFlexGrid1.Rows(), 1) << "no month gathered";
           EXPECT_EQ(frmZaswiadczenia->txtRazemBrutto.Text(), "");
           frmZaswiadczenia.Unload();
         }},
        {"the sick-pay base of April's list",
         [&] {
           DataListy = "15-04-2026";
           OkresListy = "2604";
           frmChorobowe.Unload();
           frmSrednia.Unload();
           frmSrednia.Show();
           dialogi.Answer(platform::answer::kNo);
           frmSrednia->cmdWylicz.Click();
           EXPECT_EQ(frmSrednia->MSFlexGrid7.Rows(), 1) << "no month gathered";
           EXPECT_EQ(frmSrednia->txtOgolem.Text(), "");
           frmSrednia.Unload();
         }},
        {"the sick-pay history",
         [&] {
           frmChorobowe.Unload();
           PokazChorobowe();
           dialogi.Answer(platform::answer::kNo);
           frmChorobowe->cmdHistoriachorobowego.Click();
           EXPECT_FALSE(frmChorobowe->MSFlexGrid9.Visible()) << "no history shown";
           frmChorobowe.Unload();
         }},
        {"the banknotes of the preview",
         [&] {
           frmPodgladWydruku.Unload();
           dialogi.Type("2603").Answer(platform::answer::kOk).Answer(platform::answer::kNo);
           PokazPodgladWydruku(AktualnaLista());
           frmPodgladWydruku->CmdSpecyfikacja.Click();
           EXPECT_FALSE(
               std::filesystem::exists(folder.Path() / "ORVETA" / "karta" / "specyfikacja.dat"));
         }},
        {"PIT-4's gathering",
         [&] {
           SymbolZestawu = "A";
           frmPit4.Unload();
           dialogi.Answer(platform::answer::kNo);
           frmPit4->CmdWyliczPIT4.Click();
           EXPECT_EQ(frmPit4->TxtIlosc1.Text(), "") << "no person gathered";
           EXPECT_EQ(frmPit4->txtZaliczka1.Text(), "");
           frmPit4.Unload();
         }},
        {"PIT-11's gathering",
         [&] {
           ListaWybranejOsoby = "A";
           frmPit11.Unload();
           frmPit11.Show();
           dialogi.Answer(platform::answer::kNo);
           frmPit11->cmdPobierz.Click();
           EXPECT_EQ(frmPit11->txtRazemRazem.Text(), "") << "no month gathered";
           frmPit11.Unload();
         }},
        {"the bank's transfers of the cards",
         [&] {
           SymbolZestawu = "A";
           frmDoBanku.Unload();
           frmDoBanku->txtNrUnikatowy.SetText("1020");
           dialogi.Answer(platform::answer::kNo);
           frmDoBanku->CmdUtworzRor.Click();
           EXPECT_FALSE(std::filesystem::exists(SciezkaNaDysku(SciezkaPrzelewow(kMarzec))));
           frmDoBanku.Unload();
         }},
        {"the annual card's printout",
         [&] {
           frmKartotekaRoczna.Unload();
           PokazKartotekeRoczna();
           dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kNo);
           frmKartotekaRoczna->CmdDrukowanie.Click();
           frmKartotekaRoczna.Unload();
         }},
    };
    // Those that read the cards alone.
    const std::set<std::string> kBezLinii = {"the list", "the slips", "the preview", "the 13th"};
    // Those that gather figures into their window and print nothing: their
    // question speaks of gathering.
    const std::set<std::string> kPobierajace = {
        "the 13th's base",      "the certificate's months", "the sick-pay base of April's list",
        "the sick-pay history", "PIT-4's gathering",        "PIT-11's gathering"};
    for (const auto& w : wydruki) {
      SCOPED_TRACE(w.nazwa);
      WybierzListe("A", 1);
      testkit::PrinterCapture drukarka;
      const std::size_t przed = dialogi.Shown().size();
      w.wydruk();
      ASSERT_GT(dialogi.Shown().size(), przed) << "no question";
      const std::string pytanie = dialogi.Shown().back().prompt;
      EXPECT_NE(pytanie.find(karta), std::string::npos) << pytanie;
      // The outputs that read the month's lines too name the line in the same
      // question, after the card.
      const bool zLinia = liniaNazwana && !kBezLinii.contains(w.nazwa);
      EXPECT_EQ(pytanie.find(linia) != std::string::npos, zLinia) << pytanie;
      const std::string koniec =
          !kPobierajace.contains(w.nazwa)
              ? (zLinia ? "Wydruk pokaże je tak, jak je wyliczono. Wylicz je ponownie na ich "
                          "stronach. Drukować mimo to?"
                        : "Wydruk pokaże je tak, jak je wykonano. Wykonaj je ponownie "
                          "(kartoteka z listy płac). Drukować mimo to?")
              : (zLinia ? "Dane zostaną z nich pobrane tak, jak je wyliczono. Wylicz je ponownie "
                          "na ich stronach i pobierz dane ponownie. Pobrać dane mimo to?"
                        : "Dane zostaną z nich pobrane tak, jak je wykonano. Wykonaj je ponownie "
                          "(kartoteka z listy płac), a potem pobierz dane ponownie. Pobrać dane "
                          "mimo to?");
      EXPECT_TRUE(pytanie.ends_with(koniec)) << pytanie;
      EXPECT_FALSE(CosWydrukowano(drukarka));
    }
    frmPodgladWydruku.Unload();

    // The list printed on Tak leaves its sums; the set's summary names the card
    // they were summed from, and Nie prints nothing.
    {
      WybierzListe("A", 1);
      testkit::PrinterCapture lista;
      dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kYes);
      DrukujListePlacPoPytaniu(AktualnaLista());
      EXPECT_FALSE(lista.Texts().empty()) << "Tak prints the list as today";
    }
    UstawieniaProgramu ustawienia = CzytajUstawienia(folder.Text());
    ustawienia.Zestaw = "A";
    ZapiszUstawienia(folder.Text(), ustawienia);
    SymbolZestawu = "A";
    FrmZborkaL.Unload();
    {
      testkit::PrinterCapture zbiorka;
      dialogi.Answer(platform::answer::kNo);
      FrmZborkaL->cmdDrukuj.Click();
      EXPECT_NE(dialogi.Shown().back().prompt.find(karta), std::string::npos) << "the summary";
      EXPECT_TRUE(zbiorka.Texts().empty()) << "Nie at the summary";
    }
    FrmZborkaL.Unload();

    // Tak builds the set as today; the build asked of the card, so neither the
    // set window nor "Wykonaj" asks again, and the settlement file is written.
    dialogi.Answer(platform::answer::kOk)
        .Answer(platform::answer::kYes)
        .Answer(platform::answer::kYes);
    frmDoZUS->CmdPolacz.Click();
    ASSERT_TRUE(std::filesystem::exists(SciezkaNaDysku(SciezkaZbioruRCP("2603"))));
    if (p.zmiana == ZmianaLutego::kEdytor && !p.zLinia) {
      EXPECT_DOUBLE_EQ(LiczbaPola(CzytajZbiorRCP(SciezkaZbioruRCP("2603")).at(0).PodstawaZUS),
                       10000)
          << "Tak takes the card as it was made";
    }
    const std::size_t poBudowie = dialogi.Shown().size();
    frmDoZUS->CmdPodgladRCP.Click();
    frmRCP.Unload();
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    for (std::size_t i = poBudowie; i < dialogi.Shown().size(); ++i)
      EXPECT_EQ(dialogi.Shown()[i].prompt.find(karta), std::string::npos)
          << dialogi.Shown()[i].prompt;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ORVETA" / "zus" / rozliczenie))
        << "Wykonaj after the build's Tak";

    // March's card run again: the card is named nowhere.
    UtworzKartoteke("A");
    const std::size_t pokazane = dialogi.Shown().size();
    if (liniaNazwana) {
      // The line still takes the room it had before the change, and is named alone.
      dialogi.Answer(platform::answer::kOk)
          .Answer(platform::answer::kYes)
          .Answer(platform::answer::kYes);
      frmDoZUS->CmdPolacz.Click();
      EXPECT_NE(dialogi.Shown().back().prompt.find(linia), std::string::npos);
    }
    const std::vector<RekordRCP> zbior = liniaNazwana ? std::vector<RekordRCP>{} : ZbudujZestaw();
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      EXPECT_EQ(dialogi.Shown()[i].prompt.find("Te kartoteki"), std::string::npos)
          << dialogi.Shown()[i].prompt;
    if (p.zmiana == ZmianaLutego::kEdytor && !p.zLinia) {
      ASSERT_EQ(zbior.size(), 1u);
      EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 9600) << "the set's pension base";
      EXPECT_EQ(plik.fp, "0000023520") << "the file's Labour Fund";
      EXPECT_EQ(plik.fgsp, "0000000960") << "the file's FGŚP";
    }
  }
}

// KOWALSKA's March card made after January and February of 121 500 each, the
// set built from it with no question. January corrected to 100 000 after the
// build changes the year the card and the set took: the set window names the
// card, "Wykonaj" asks, and Nie writes no settlement file, and the summary's
// funds are no declaration's; a set built on Tak
// at the build's question is not asked about again until February changes too.
TEST_F(FunduszPracyZestawuTest, TheSetAsksOfACardWhoseYearChangedAfterTheBuild) {
  const std::string pesel = "85031512345";
  const std::string rozliczenie = "202603~1rozliczenioweA.KDU";
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
  ZapiszKarteKowalskiej(pesel, "2601", 121500);
  ZapiszKarteKowalskiej(pesel, "2602", 121500);
  UtworzKartoteke("A");
  Polacz("A", false, false);
  ASSERT_TRUE(platform::FileExists(SciezkaZbioruRCP("2603")));
  const auto wykonaj = [&](const std::string& karta) {
    std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / rozliczenie);
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPodgladRCP.Click();
    EXPECT_NE(dialogi.Shown().back().prompt.find(karta), std::string::npos) << "the set window";
    {
      testkit::PrinterCapture drukarka;
      dialogi.Answer(platform::answer::kNo);
      frmRCP->CmdDrukujRCA.Click();
      const std::string pytanie = dialogi.Shown().back().prompt;
      EXPECT_NE(pytanie.find(karta), std::string::npos) << pytanie;
      EXPECT_TRUE(pytanie.ends_with(" Drukować mimo to?")) << pytanie;
      EXPECT_TRUE(drukarka.Texts().empty()) << "Nie at the set's printout";
    }
    frmRCP.Unload();
    dialogi.Answer(platform::answer::kNo);
    frmDoZUS->CmdWykonajRCA.Click();
    const std::string pytanie = dialogi.Shown().back().prompt;
    EXPECT_NE(pytanie.find(karta), std::string::npos) << pytanie;
    EXPECT_TRUE(pytanie.ends_with("\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?"))
        << pytanie;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "zus" / rozliczenie))
        << "Nie at Wykonaj";
  };

  ZapiszKarteKowalskiej(pesel, "2601", 100000);
  wykonaj("kartoteka listy płac A za 03-2026 – zmieniony miesiąc 01-2026");
  const std::string uwaga = UwagaFunduszy(DrukujZbiorke(false, false, true));
  EXPECT_NE(uwaga.find("zbiór RCP za miesiąc 03-2026 przyjął kartoteki listy płac A za 03-2026 "
                       "wykonane przy płacy roku, która od tego czasu się zmieniła"),
            std::string::npos)
      << "the summary's funds: " << uwaga;

  frmDoZUS->txtTerminPlatnosci.SetText("15");
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(0);
  dialogi.Answer(platform::answer::kOk)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kYes);
  frmDoZUS->CmdPolacz.Click();
  ZapiszKarteKowalskiej(pesel, "2602", 100000);
  wykonaj("kartoteka listy płac A za 03-2026 – zmienione miesiące 01-2026, 02-2026");
}

// Whether a message names a card made on a year changed since, or one whose
// year cannot be checked.
bool PytaOKarte(const std::string& tekst) {
  return tekst.find("Te kartoteki wykonano") != std::string::npos ||
         tekst.find("Nie można sprawdzić roku kartoteki") != std::string::npos;
}

// How KOWALSKA's year before March is corrected after March's card run.
enum class PoprawkaRoku {
  kSprzedListy,  // the earlier pay typed in the pay window: 30 000
  kBruttoOd01,   // "Brutto Od 01,01" typed over by 30 000 more
  kLuty          // February corrected to 151 500 in the month card editor
};

// KOWALSKA at a base pay of 10 000 after January and February stored 121 500
// each: March's card run takes 10 000 under the ceiling of 282 600. A
// correction worth 30 000 of her year, typed while the pay file is still of
// March or after it was zeroed for April, leaves 9 600: every output of March
// names her card and asks, Nie writes nothing, and the step its advice names
// exists (March's card run again while the pay file is of March; else the
// month card editor, whose save takes the card on the year as it stands),
// after which nothing asks and the set declares 9 600, Labour Fund 235,20 and
// FGŚP 9,60. After the zeroing April's card run names March's card too.
TEST_F(FunduszPracyZestawuTest, EveryCorrectionOfTheYearNamesTheCardUntilItsStepIsTaken) {
  const std::string pesel = "85031512345";
  const std::string rozliczenie = "202603~1rozliczenioweA.KDU";
  const std::string edycja =
      "Kartoteki listy płac A za 03-2026 nie można już wykonać z listy płac (plik płac "
      "przygotowano na późniejszy miesiąc): wczytaj ten miesiąc w oknie „Kartoteka Roczna” "
      "przyciskiem „Edycja kartoteki” dla każdej wymienionej osoby: przelicz i zapisz jej kartę "
      "albo zapisz ją bez przeliczenia i przyjmij na obecnym roku.";
  const struct {
    const char* opis;
    PoprawkaRoku poprawka;
    bool poZerowaniu;  // the pay file zeroed for April before the correction
  } przypadki[] = {
      {"the earlier pay typed", PoprawkaRoku::kSprzedListy, false},
      {"Brutto Od 01,01 typed", PoprawkaRoku::kBruttoOd01, false},
      {"February corrected", PoprawkaRoku::kLuty, false},
      {"the earlier pay typed after April's zeroing", PoprawkaRoku::kSprzedListy, true},
      {"Brutto Od 01,01 typed after April's zeroing", PoprawkaRoku::kBruttoOd01, true},
      {"February corrected after April's zeroing", PoprawkaRoku::kLuty, true},
  };
  const auto naKwiecien = [] {
    DataListy = "15-04-2026";
    OkresListy = "2604";
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string karta =
        "kartoteka listy płac A za 03-2026" + std::string(p.poprawka == PoprawkaRoku::kLuty
                                                              ? " – zmieniony miesiąc 02-2026"
                                                              : " – zmieniona płaca sprzed "
                                                                "listy od 01,01");
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    std::filesystem::remove(SciezkaNaDysku(SciezkaZbioruRCP("2603")));
    std::filesystem::remove(SciezkaNaDysku(SciezkaOdciskowRcp("2603")));
    std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / rozliczenie);
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
    ZapiszKarteKowalskiej(pesel, "2601", 121500);
    ZapiszKarteKowalskiej(pesel, "2602", 121500);
    UtworzKartoteke("A");
    if (p.poZerowaniu) {
      // April's zeroing: the pay file's records are of April from now on.
      std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac("A"));
      place.at(0).DataZerowania = std::string("15-04-2026");
      place.at(0).BruttoOd01 = 253000.0;
      ZapiszPlikPlac(SciezkaPlikuPlac("A"), kTymczasowyPlac, place);
    }

    WybierzListe("A", 1);
    if (p.poZerowaniu)
      naKwiecien();
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = "KOWALSKA";
    ImieWybranejOsoby = "ANNA";
    if (p.poprawka == PoprawkaRoku::kLuty) {
      frmEdycjaKartoteki.Destroy();
      frmEdycjaKartoteki.Show();
      frmEdycjaKartoteki->txtDataKartoteki.SetText("2602");
      frmEdycjaKartoteki->cmdPobierz.Click();
      frmEdycjaKartoteki->txtBrutto.SetText("151500");
      frmEdycjaKartoteki->txtPodstawaZUS.SetText("151500");
      dialogi.Answer(platform::answer::kOk);
      frmEdycjaKartoteki->cmdZapisz.Click();
      frmEdycjaKartoteki.Destroy();
    } else {
      frmlista.Unload();
      frmlista.Show();
      frmlista->lstlista.ClickItem(0);
      frmlista->cmdWybrane.Click();
      frmOsoba1->Placa.Click();
      if (p.poprawka == PoprawkaRoku::kSprzedListy) {
        frmPlaca->txtPlacaSprzedListy.SetText("30000");
        dialogi.Answer(platform::answer::kOk);
      } else {
        frmPlaca->txtBruttoOd01.SetText(p.poZerowaniu ? "283000" : "273000");
        dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
      }
      frmPlaca->cmdZapiszZmiany.Click();
      frmPlaca->cmdKoniecP.Click();
      frmOsoba1->cmdKoniecP.Click();
      frmlista.Unload();
    }

    // The set's build names the card and asks; Nie builds nothing.
    WybierzListe("A", 1);
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
    dialogi.Answer(platform::answer::kOk)
        .Answer(platform::answer::kYes)
        .Answer(platform::answer::kNo);
    frmDoZUS->CmdPolacz.Click();
    const std::string budowa = dialogi.Shown().back().prompt;
    EXPECT_NE(budowa.find(karta), std::string::npos) << budowa;
    EXPECT_TRUE(budowa.ends_with(
        p.poZerowaniu ? edycja + " Potem wykonaj zbiór ponownie. Wykonać zbiór mimo to?"
                      : std::string("Wykonaj je ponownie (kartoteka z listy płac), a potem "
                                    "zbiór. Wykonać zbiór mimo to?")))
        << budowa;
    EXPECT_FALSE(std::filesystem::exists(SciezkaNaDysku(SciezkaZbioruRCP("2603")))) << "Nie";

    // The list printout asks too; Nie prints nothing.
    {
      WybierzListe("A", 1);
      testkit::PrinterCapture drukarka;
      dialogi.Answer(platform::answer::kNo);
      DrukujListePlacPoPytaniu(AktualnaLista());
      EXPECT_NE(dialogi.Shown().back().prompt.find(karta), std::string::npos);
      EXPECT_TRUE(drukarka.Texts().empty()) << "Nie at the list";
    }

    if (!p.poZerowaniu) {
      // The step the advice names: March's card run again.
      UtworzKartoteke("A");
    } else {
      // March's card run is refused, and says where the card is corrected.
      WybierzListe("A", 1);
      frmlista.Unload();
      frmlista.Show();
      dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
      frmlista->cmdKartoteka.Click();
      frmlista.Unload();
      EXPECT_NE(dialogi.Shown().back().prompt.find("„Edycja kartoteki”"), std::string::npos)
          << dialogi.Shown().back().prompt;

      // April's card run names March's card and asks; Nie writes nothing.
      WybierzListe("A", 1);
      naKwiecien();
      frmlista.Unload();
      frmlista.Show();
      dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kNo);
      frmlista->cmdKartoteka.Click();
      frmlista.Unload();
      const std::string kwiecien = dialogi.Shown().back().prompt;
      EXPECT_NE(kwiecien.find(karta), std::string::npos) << kwiecien;
      EXPECT_TRUE(kwiecien.ends_with(edycja + " Wykonać kartotekę mimo to?")) << kwiecien;
      EXPECT_FALSE(std::filesystem::exists(SciezkaNaDysku(SciezkaPlikuKart("A", "2604"))))
          << "Nie at April's card run";

      // The step the advice names: March in the month card editor, its base
      // typed under the ceiling, recomputed and saved: her card is then made
      // on the year as it stands, and nothing is left to take.
      WczytajWEdytorze("A", pesel, "KOWALSKA", "ANNA");
      frmEdycjaKartoteki->txtPodstawaZUS.SetText("9600");
      frmEdycjaKartoteki->txtPodstawaZUS.PressKey(13);
      const std::size_t przedZapisem = dialogi.Shown().size();
      frmEdycjaKartoteki->cmdZapisz.Click();
      EXPECT_EQ(dialogi.Shown().size(), przedZapisem) << dialogi.Shown().back().prompt;
      frmEdycjaKartoteki.Destroy();
    }

    // Nothing asks any more, and the set declares the hand figures.
    const std::size_t pokazane = dialogi.Shown().size();
    WybierzListe("A", 1);
    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      EXPECT_FALSE(PytaOKarte(dialogi.Shown()[i].prompt)) << dialogi.Shown()[i].prompt;
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), 9600) << "the set's pension base";
    EXPECT_EQ(plik.fp, "0000023520") << "the file's Labour Fund";
    EXPECT_EQ(plik.fgsp, "0000000960") << "the file's FGŚP";
  }
}

// How a person's year before March is corrected after March's card run and
// April's zeroing, and how the named person's March card is then set right in
// the month card editor.
struct PoprawkaOsoby {
  const char* opis;
  bool luty;         // WIŚNIEWSKI's February corrected; else MAZUR's earlier pay typed
  bool przeliczona;  // the named person's March recomputed and saved; else taken as it stands
};

// WIŚNIEWSKI, NOWAK (both paid in January and February, each month's card
// made with its fingerprint) and MAZUR, hired in March, on list A; March's
// card run, then the pay file zeroed for April. A correction names, in every
// question of March's card, only the person whose year it changed, and no
// card of a month he was not on: WIŚNIEWSKI's February (121 500 to 151 500)
// names his March card; MAZUR's earlier pay of 20 000 names his March card and
// neither January's nor February's. NOWAK's March saved in the editor clears
// nothing and asks nothing; the named person's own March, recomputed and
// saved or saved and taken as it stands, clears him, and then no question of
// the set names a card.
TEST_F(FunduszPracyZestawuTest, ACorrectionNamesOnlyThePersonItChangesUntilHisOwnCardIsTaken) {
  const std::string wisniewski = "85031512345";
  const std::string nowak = "90020212345";
  const std::string mazur = "92030312345";
  const PoprawkaOsoby przypadki[] = {
      {"February corrected, recomputed", true, true},
      {"February corrected, taken as it stands", true, false},
      {"earlier pay typed, recomputed", false, true},
      {"earlier pay typed, taken as it stands", false, false},
  };
  const auto karta = [](const char* nazwisko, const char* imie, const std::string& pesel,
                        const std::string& okres, double kwota) {
    RekordKarty k = testkit::Karta(nazwisko, imie, pesel, "15-" + okres.substr(2) + "-2026");
    k.PodstawaZUS = k.Brutto = k.Zasadnicza = kwota;
    return k;
  };
  // The set's build, its question about cards answered Nie when `pyta`; the
  // question, "" when none (a question not expected fails as unscripted).
  const auto zestawPyta = [&](bool pyta) {
    WybierzListe("A", 3);
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
    const std::size_t pokazane = dialogi.Shown().size();
    dialogi.Answer(platform::answer::kOk);
    if (pyta)
      dialogi.Answer(platform::answer::kNo);
    frmDoZUS->CmdPolacz.Click();
    std::string pytania;
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      if (PytaOKarte(dialogi.Shown()[i].prompt))
        pytania += dialogi.Shown()[i].prompt;
    return pytania;
  };
  ListyZestawow({{"A", "A"}});
  for (const PoprawkaOsoby& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    std::filesystem::remove(SciezkaNaDysku(SciezkaZbioruRCP("2603")));
    std::filesystem::remove(SciezkaNaDysku(SciezkaOdciskowRcp("2603")));
    std::filesystem::remove(SciezkaNaDysku(SciezkaZmianPlacySprzedListy(AktualnaLista(), "2603")));
    ZapiszNaLiscieA(std::vector<testy_2026::Zatrudniony2026>{
        testy_2026::Zatrudnij2026("WIŚNIEWSKI", "JAN", wisniewski, "", "  1  1", 10000,
                                  "01-02-2024", 1),
        testy_2026::Zatrudnij2026("NOWAK", "PIOTR", nowak, "", "  1  1", 5000, "01-02-2024", 2),
        testy_2026::Zatrudnij2026("MAZUR", "ADAM", mazur, "", "  1  1", 4000, "02-03-2026", 3)});
    WybierzListe("A", 3);
    for (const std::string okres : {"2601", "2602"}) {
      testkit::ZapiszKarty(SciezkaPlikuKart("A", okres),
                           {karta("WIŚNIEWSKI", "JAN", wisniewski, okres, 121500),
                            karta("NOWAK", "PIOTR", nowak, okres, 5000)});
      ZapiszOdciskRoku(AktualnaLista(), okres);
    }
    UtworzKartoteke("A");
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac("A"));
    for (RekordPlacy& placa : place)
      placa.DataZerowania = std::string("15-04-2026");
    ZapiszPlikPlac(SciezkaPlikuPlac("A"), kTymczasowyPlac, place);
    ASSERT_EQ(zestawPyta(false), "") << "nothing changed yet";

    const char* nazwisko = p.luty ? "WIŚNIEWSKI" : "MAZUR";
    const char* imie = p.luty ? "JAN" : "ADAM";
    const std::string pesel = p.luty ? wisniewski : mazur;
    if (p.luty) {
      WybierzListe("A", 3);
      IdWybranejOsoby = wisniewski;
      NazwiskoWybranejOsoby = "WIŚNIEWSKI";
      ImieWybranejOsoby = "JAN";
      frmEdycjaKartoteki.Destroy();
      frmEdycjaKartoteki.Show();
      frmEdycjaKartoteki->txtDataKartoteki.SetText("2602");
      frmEdycjaKartoteki->cmdPobierz.Click();
      frmEdycjaKartoteki->txtBrutto.SetText("151500");
      frmEdycjaKartoteki->txtPodstawaZUS.SetText("151500");
      dialogi.Answer(platform::answer::kOk);
      frmEdycjaKartoteki->cmdZapisz.Click();
      const std::string poZapisie = dialogi.Shown().back().prompt;
      EXPECT_NE(poZapisie.find("kartoteka listy płac A za 03-2026 – zmieniona płaca roku osób: "
                               "WIŚNIEWSKI JAN"),
                std::string::npos)
          << poZapisie;
      frmEdycjaKartoteki.Destroy();
    } else {
      WybierzListe("A", 3);
      frmlista.Unload();
      frmlista.Show();
      frmlista->lstlista.ClickItem(2);
      frmlista->cmdWybrane.Click();
      frmOsoba1->Placa.Click();
      frmPlaca->txtPlacaSprzedListy.SetText("20000");
      dialogi.Answer(platform::answer::kOk);
      frmPlaca->cmdZapiszZmiany.Click();
      frmPlaca->cmdKoniecP.Click();
      frmOsoba1->cmdKoniecP.Click();
      frmlista.Unload();
    }

    // Only the changed person's March card is named.
    const std::string osoba = std::string(nazwisko) + " " + imie;
    const std::string nazwana =
        "kartoteka listy płac A za 03-2026 – zmieniona płaca roku osób: " + osoba;
    std::string pytania = zestawPyta(true);
    EXPECT_NE(pytania.find(nazwana + "\n"), std::string::npos) << pytania;
    for (const char* inna : {"01-2026 –", "02-2026 –", "NOWAK", p.luty ? "MAZUR" : "WIŚNIEWSKI"})
      EXPECT_EQ(pytania.find(inna), std::string::npos) << inna << " in " << pytania;

    // NOWAK's March saved in the editor asks nothing and clears nothing.
    WczytajWEdytorze("A", nowak, "NOWAK", "PIOTR");
    const std::size_t przedZapisem = dialogi.Shown().size();
    frmEdycjaKartoteki->cmdZapisz.Click();
    EXPECT_EQ(dialogi.Shown().size(), przedZapisem) << dialogi.Shown().back().prompt;
    frmEdycjaKartoteki.Destroy();
    pytania = zestawPyta(true);
    EXPECT_NE(pytania.find(nazwana), std::string::npos) << "after NOWAK's save: " << pytania;

    // His own March card, recomputed and saved, or saved and taken as it stands.
    WczytajWEdytorze("A", pesel, nazwisko, imie);
    if (p.przeliczona) {
      frmEdycjaKartoteki->txtPodstawaZUS.PressKey(13);
      const std::size_t przed = dialogi.Shown().size();
      frmEdycjaKartoteki->cmdZapisz.Click();
      EXPECT_EQ(dialogi.Shown().size(), przed) << dialogi.Shown().back().prompt;
    } else {
      dialogi.Answer(platform::answer::kYes);
      frmEdycjaKartoteki->cmdZapisz.Click();
      const std::string przyjecie = dialogi.Shown().back().prompt;
      EXPECT_NE(przyjecie.find(nazwana), std::string::npos) << przyjecie;
      EXPECT_NE(przyjecie.find("Czy przyjąć kartę tej osoby taką, jaka jest teraz zapisana"),
                std::string::npos)
          << przyjecie;
      // Saved without being computed again, the card's tax may be wrong: the
      // question says so, and Enter leaves the card untaken.
      EXPECT_NE(przyjecie.find("Jeśli zapisano ją bez przeliczenia, jej podatek i składki "
                               "wyliczono przy dawnej płacy roku i mogą być błędne"),
                std::string::npos)
          << przyjecie;
      EXPECT_NE(przyjecie.find("\nTak – przyjmij: "), std::string::npos) << przyjecie;
      EXPECT_NE(przyjecie.find("\nNie – zostaw: "), std::string::npos) << przyjecie;
      EXPECT_EQ(dialogi.Shown().back().style & platform::mb::kDefaultButton2,
                platform::mb::kDefaultButton2);
    }
    frmEdycjaKartoteki.Destroy();
    EXPECT_EQ(zestawPyta(false), "") << "after his own card";
  }
}

// March's card whose fingerprint is empty, cut short, or gone while
// February's card of the year has one: the set's build names the card and its
// fingerprint's file and asks, Nie builds nothing; March's card run again
// writes it anew, and nothing asks.
TEST_F(FunduszPracyZestawuTest, ACardWhoseYearCannotBeCheckedIsNamed) {
  const std::string pesel = "85031512345";
  const std::string odcisk = SciezkaOdciskuRoku(ListaMiesiaca(BiezacyMiesiac(), "A"), "2603");
  const std::string nazwa =
      "Nie można sprawdzić roku kartoteki listy płac A za 03-2026: zapis roku, "
      "z którego ją wykonano (" +
      SciezkaNaDysku(odcisk);
  const struct {
    const char* opis;
    std::function<void()> zepsuj;
    const char* przyczyna;
  } przypadki[] = {
      {"empty", [&] { std::ofstream(SciezkaNaDysku(odcisk), std::ios::trunc).flush(); },
       "), jest pusty lub uszkodzony"},
      {"cut short",
       [&] {
         const std::string tekst = folder.ReadFile("ORVETA\\karta\\A2603.rok");
         folder.WriteFile("ORVETA\\karta\\A2603.rok", tekst.substr(0, tekst.size() / 2) + "\"");
       },
       "), jest pusty lub uszkodzony"},
      {"gone",
       [&] {
         ZapiszOdciskRoku(ListaMiesiaca(BiezacyMiesiac(), "A"), "2602");
         std::filesystem::remove(SciezkaNaDysku(odcisk));
       },
       "), nie istnieje"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    std::filesystem::remove(SciezkaNaDysku(SciezkaZbioruRCP("2603")));
    std::filesystem::remove(SciezkaNaDysku(SciezkaOdciskowRcp("2603")));
    ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", pesel, 10000, 0, 0);
    ZapiszKarteKowalskiej(pesel, "2601", 121500);
    ZapiszKarteKowalskiej(pesel, "2602", 121500);
    UtworzKartoteke("A");
    p.zepsuj();

    WybierzListe("A", 1);
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
    dialogi.Answer(platform::answer::kOk)
        .Answer(platform::answer::kYes)
        .Answer(platform::answer::kNo);
    frmDoZUS->CmdPolacz.Click();
    const std::string budowa = dialogi.Shown().back().prompt;
    EXPECT_NE(
        budowa.find(nazwa + p.przyczyna + ", więc nie wiadomo, czy ten rok później się zmienił."),
        std::string::npos)
        << budowa;
    EXPECT_TRUE(
        budowa.ends_with("Wykonaj je ponownie (kartoteka z listy płac), a potem zbiór. "
                         "Wykonać zbiór mimo to?"))
        << budowa;
    EXPECT_FALSE(std::filesystem::exists(SciezkaNaDysku(SciezkaZbioruRCP("2603")))) << "Nie";

    UtworzKartoteke("A");
    const std::size_t pokazane = dialogi.Shown().size();
    WybierzListe("A", 1);
    ZbudujZestaw();
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      EXPECT_FALSE(PytaOKarte(dialogi.Shown()[i].prompt)) << dialogi.Shown()[i].prompt;
  }
}

// KOWALSKA's March on list A, her card run first and her bonuses computed on
// the page after it: her pay records (two when she holds two pay records of
// one title, so that the page computes a line for each, the second after the
// first), the bonus and whether "Skladki Zus" or "NFZ" frees it. What the
// lines withheld of pension, disability and sickness, and what the set
// declares: the pension base (item 8), the sickness base (item 9), the health
// base (item 10) and the sickness and accident (1,67 %) contributions the grid
// shows.
struct PlatnoscDeklarowana {
  const char* opis;
  std::vector<double> zasadnicze;
  const char* nagroda;
  bool bezSkladek;
  bool bezZdrowotnej;
  double skladkiLinii;
  double podstawaEmerytalna;
  double podstawaChorobowa;
  double podstawaZdrowotna;  // item 10
  const char* chorobowa;
  const char* wypadkowa;
};

// A bonus of 15 000 freed from the contributions beside a card of 30 000
// withholds nothing: the set declares 30 000, sickness 735,00 and accident
// 501,00 as the card withheld them, and the card's health base 25 887 with the
// bonus's whole 15 000. Freed from health alone it bears them all: 45 000,
// 1 102,50 and 751,50, and the health base is the card's alone. Two pay records
// of 10 000 each with a bonus of 10 000 on each line: both lines withheld
// 1 371,00 each, and the set declares 40 000, sickness 980,00, accident 668,00
// and four health bases of 8 629.
const PlatnoscDeklarowana kPlatnosciDeklarowane[] = {
    {"a bonus freed from the contributions",
     {30000},
     "15000",
     true,
     false,
     0,
     30000,
     30000,
     40887,
     "735",
     "501"},
    {"a bonus freed from health alone",
     {30000},
     "15000",
     false,
     true,
     2056.5,
     45000,
     45000,
     25887,
     "1102,5",
     "751,5"},
    {"a second line of the kind",
     {10000, 10000},
     "10000",
     false,
     false,
     2742,
     40000,
     40000,
     34516,
     "980",
     "668"},
};

TEST_F(FunduszPracyZestawuTest, EveryPaymentIsDeclaredAsItWasWithheld) {
  const std::string pesel = "85031512345";
  for (const PlatnoscDeklarowana& p : kPlatnosciDeklarowane) {
    SCOPED_TRACE(p.opis);
    UsunMiesiacListyA();
    std::vector<testy_2026::Zatrudniony2026> zatrudnienia;
    for (const double zasadnicza : p.zasadnicze)
      zatrudnienia.push_back(testy_2026::Zatrudnij2026("KOWALSKA", "ANNA", pesel, "", "  1  1",
                                                       zasadnicza, "01-02-2024", 1));
    ZapiszNaLiscieA(zatrudnienia);
    UtworzKartoteke("A");
    dialogi.Answer(platform::answer::kOk);
    OtworzStroneListyA(2);
    StronaDodatkow& dodatki = ZakladkiListy().dodatki;
    dodatki.OptD6.SetValue(true);
    dodatki.ChkSkladkiZUSD.SetValue(p.bezSkladek ? 1 : 0);
    dodatki.ChkNFZD.SetValue(p.bezZdrowotnej ? 1 : 0);
    dodatki.txtNagroda.SetText(p.nagroda);
    dodatki.cmdWyliczD.Click();
    frmlista.Unload();

    const std::vector<RekordListyDodatkowej> linie =
        CzytajListeDodatkowa(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "2603"));
    ASSERT_EQ(linie.size(), p.zasadnicze.size());
    double skladki = 0;
    for (const RekordListyDodatkowej& linia : linie)
      skladki += LiczbaPola(linia.Brutto) - LiczbaPola(linia.DoWyplaty) -
                 LiczbaPola(linia.KwotaROR) - LiczbaPola(linia.Podatek) -
                 LiczbaPola(linia.SkladkaZdrowotna) - LiczbaPola(linia.SkladkaZDRI);
    EXPECT_DOUBLE_EQ(Grosze(skladki), p.skladkiLinii) << "what the lines withheld";

    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), p.podstawaEmerytalna) << "item 8";
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaChorobowa), p.podstawaChorobowa) << "item 9";
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZdrowotna), p.podstawaZdrowotna) << "item 10";
    frmRCP.Unload();
    frmRCP.Show();
    EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 8), p.chorobowa) << "the grid's sickness";
    EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 19), p.wypadkowa) << "the grid's accident";
    frmRCP.Unload();
  }
}

// KOWALSKA's earlier pay of 277 800,20 leaves 4 799,80 of room under the
// ceiling of 282 600; her card of 3 000 fits and her bonus of 10 000 takes the
// rest, 1 799,80. The set file holds the pension and fund bases (items 8, 77
// and 78) of 4 799,80 to the grosz, not the binary remainder of the
// subtraction, and the grid shows them so.
TEST_F(FunduszPracyZestawuTest, ABaseTakingTheRestOfTheRoomIsStoredAndShownToTheGrosz) {
  ZatrudnijNaCalyEtat("KOWALSKA", "ANNA", "85031512345", 3000, 0, 277800.2);
  UtworzKartoteke("A");
  dialogi.Answer(platform::answer::kOk);
  OtworzStroneListyA(2);
  ZakladkiListy().dodatki.OptD6.SetValue(true);
  ZakladkiListy().dodatki.txtNagroda.SetText("10000");
  ZakladkiListy().dodatki.cmdWyliczD.Click();
  frmlista.Unload();

  const std::vector<RekordRCP> zbior = ZbudujZestaw();
  ASSERT_EQ(zbior.size(), 1u);
  const std::pair<const char*, const platform::Variant*> pozycje[] = {
      {"item 8", &zbior[0].PodstawaZUS},
      {"item 77", &zbior[0].PodstawaFGSP},
      {"item 78", &zbior[0].PodstawaFP}};
  for (const auto& [pozycja, wartosc] : pozycje)
    EXPECT_EQ(platform::Str(LiczbaPola(*wartosc)), " 4799.8") << pozycja;
  frmRCP.Unload();
  frmRCP.Show();
  EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 5), "4799,8") << "the grid's pension base";
  EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 12), "4799,8") << "the grid's Labour Fund base";
  frmRCP.Unload();
}

// NOWAK's month on the set's two lists, A before B in the registry: on A
// 270 000 typed as earlier pay and a card of 10 000, which leave 2 600 of the
// ceiling's room (282 600); on B a pay record and an hours line of 3 000, with
// or without a card there. The parts of the month take the payer's room in one
// order: list A's whole month, then list B's. Each part withholds what the set
// declares for it, whatever the order of the steps, once the parts before it
// are done.
struct MiesiacDwochList {
  const char* opis;
  double zasadniczaB;  // 0: no card run on list B
  std::vector<std::pair<Krok, std::string>> kroki;
  double skladkiGodzinB;    // what the hours line on B withheld of pension, disability and sickness
  double emerytalnaKartyB;  // the pension B's card withheld
  double podstawaZbioru;    // the set's pension base of her month
  const char* fp;
};

// Without a card on B: the hours take the 2 600 left (pension 253,76,
// disability 39,00, sickness 73,50). With a card of 5 000 on B: the card takes
// the 2 600 (pension 253,76) and the hours bear sickness alone. A step of B
// done before A's card is done again after it, as the set's question asks.
const MiesiacDwochList kMiesiaceDwochList[] = {
    {"no card on B: A's card first",
     0,
     {{Krok::kKarta, "A"}, {Krok::kGodziny, "B"}},
     366.26,
     0,
     12600,
     "0000030870"},
    {"no card on B: the hours on B first, computed again after A's card",
     0,
     {{Krok::kGodziny, "B"}, {Krok::kKarta, "A"}, {Krok::kGodziny, "B"}},
     366.26,
     0,
     12600,
     "0000030870"},
    {"a card on each list: A's first",
     5000,
     {{Krok::kKarta, "A"}, {Krok::kKarta, "B"}, {Krok::kGodziny, "B"}},
     73.50,
     253.76,
     12600,
     "0000030870"},
    {"a card on each list: B's first, made again after A's",
     5000,
     {{Krok::kKarta, "B"},
      {Krok::kGodziny, "B"},
      {Krok::kKarta, "A"},
      {Krok::kKarta, "B"},
      {Krok::kGodziny, "B"}},
     73.50,
     253.76,
     12600,
     "0000030870"},
};

TEST_F(FunduszPracyZestawuTest, TheSetsListsShareOnePayersRoomUnderTheCeiling) {
  const std::string pesel = "85031512345";
  const auto godziny = [&](const std::string& skrot) {
    return CzytajListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, skrot, "2603"));
  };
  for (const MiesiacDwochList& m : kMiesiaceDwochList) {
    SCOPED_TRACE(m.opis);
    UsunMiesiacListyA();
    UsunMiesiacListyB();
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 10000, 0, 270000, "A");
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, m.zasadniczaB, 0, 0, "B");
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    OtworzStroneListyA(1, "B");
    frmlista->TabStrip1.ClickTab(2);
    frmlista.Unload();
    for (const auto& [krok, skrot] : m.kroki) {
      if (krok == Krok::kKarta) {
        UtworzKartoteke(skrot);
        continue;
      }
      WyliczGodziny(skrot, "30");
    }

    const std::vector<RekordListyDodatkowej> linieB = godziny("B");
    ASSERT_EQ(linieB.size(), 1u);
    EXPECT_DOUBLE_EQ(SkladkiLinii(linieB[0]), m.skladkiGodzinB) << "the hours on B";
    if (m.zasadniczaB > 0) {
      const std::vector<RekordKarty> kartyB = CzytajKarty(SciezkaPlikuKart("B", "2603"));
      ASSERT_EQ(kartyB.size(), 1u);
      EXPECT_DOUBLE_EQ(kartyB[0].SkladkaEmerytalna, m.emerytalnaKartyB) << "B's card";
    }
    const std::size_t pokazane = dialogi.Shown().size();
    const std::vector<RekordRCP> zbior = ZbudujZestaw();
    // The build's own dialogs, and without a card on B whether to build without it.
    EXPECT_EQ(dialogi.Shown().size(), pokazane + (m.zasadniczaB > 0 ? 3 : 4))
        << "the build asks nothing";
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), m.podstawaZbioru) << "the set";
    EXPECT_EQ(plik.fp, m.fp) << "the file's Labour Fund";
  }
}

// The same month of NOWAK whatever the registry's item 9 holds (the set box
// the transfer window saves into every list's line) and whatever set each list
// is of: her lists A and B share the payer's room under the ceiling in the
// registry's order, so her hours on B withhold contributions on the 2 600 A
// left (366,26, not 411,30 on the whole 3 000), and the sets built declare
// 12 600 in all, whatever the order of the steps. A set that declares B's hours
// apart from A's card names the room the other set's list took.
enum class KrokMiesiaca { kKartaA, kGodzinyB, kZbiorA };

TEST_F(FunduszPracyZestawuTest, ThePayersListsShareTheRoomWhateverSetTheRegistryNames) {
  const std::string pesel = "85031512345";
  const struct {
    const char* opis;
    std::string pole9;                // the registry's item 9 of every list
    std::string zestawB;              // list B's set letter (list A's is A)
    std::vector<std::string> zbiory;  // the sets that declare the lists
    std::vector<double> podstawy;     // each set's pension base of her month
  } rejestry[] = {
      {"item 9 empty", "", "A", {"A"}, {12600}},
      {"item 9 the lists' own letter", "A", "A", {"A"}, {12600}},
      {"item 9 another letter", "C", "A", {"A"}, {12600}},
      {"the lists in different sets", "A", "B", {"A", "B"}, {10000, 2600}},
  };
  const struct {
    const char* opis;
    std::vector<KrokMiesiaca> kroki;
  } kolejnosci[] = {
      {"A's card run first", {KrokMiesiaca::kKartaA, KrokMiesiaca::kGodzinyB}},
      {"B's hours first, computed again after A's card",
       {KrokMiesiaca::kGodzinyB, KrokMiesiaca::kKartaA, KrokMiesiaca::kGodzinyB}},
      {"a set built between",
       {KrokMiesiaca::kKartaA, KrokMiesiaca::kZbiorA, KrokMiesiaca::kGodzinyB}},
  };
  // What A's card took of the room B's hours would have had: 3 000 under the
  // 12 600 left without it, 2 600 with it.
  const std::string nota = "NOWAK ANNA – lista A zestawu A: 400,00 zł";
  for (const auto& r : rejestry) {
    for (const auto& k : kolejnosci) {
      SCOPED_TRACE(std::string(r.opis) + ", " + k.opis);
      UsunMiesiacListyA();
      UsunMiesiacListyB();
      RekordListy a = testy_zus::ListaZus("A", "A");
      RekordListy b = testy_zus::ListaZus("B", r.zestawB);
      a.ZestawZUS = b.ZestawZUS = r.pole9;
      Rejestr({a, b});
      ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 10000, 0, 270000, "A");
      ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 0, 0, 0, "B");
      dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
      OtworzStroneListyA(1, "B");
      frmlista->TabStrip1.ClickTab(2);
      frmlista.Unload();
      for (const KrokMiesiaca krok : k.kroki) {
        if (krok == KrokMiesiaca::kKartaA) {
          UtworzKartoteke("A");
        } else if (krok == KrokMiesiaca::kZbiorA) {
          ZbudujZestaw(false, false, r.zbiory.front());
        } else {
          WyliczGodziny("B", "30");
        }
      }

      const std::vector<RekordListyDodatkowej> linieB = CzytajListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "B", "2603"));
      ASSERT_EQ(linieB.size(), 1u);
      EXPECT_DOUBLE_EQ(SkladkiLinii(linieB[0]), 366.26) << "the hours on B";
      std::vector<double> podstawy;
      for (std::size_t i = 0; i < r.zbiory.size(); ++i) {
        const std::size_t pokazane = dialogi.Shown().size();
        const int komunikaty = i > 0 ? 1 : 0;
        double podstawa = 0;
        for (const RekordRCP& rekord : ZbudujZestaw(false, false, r.zbiory[i], komunikaty))
          podstawa += LiczbaPola(rekord.PodstawaZUS);
        podstawy.push_back(podstawa);
        std::string pokazaneTeraz;
        for (std::size_t d = pokazane; d < dialogi.Shown().size(); ++d)
          pokazaneTeraz += dialogi.Shown()[d].prompt + "\n";
        EXPECT_EQ(pokazaneTeraz.find(nota) != std::string::npos, komunikaty > 0)
            << "set " << r.zbiory[i] << ": " << pokazaneTeraz;
      }
      EXPECT_EQ(podstawy, r.podstawy) << "the sets' pension bases";
    }
  }
}

// A 13th salary and the set come after the payer's lists as they stand, not as
// the month's card found them. NOWAK (NaListach: 2 600 of the room left after
// A's card) is paid nothing by her cards on B and C; an hours line of 3 000
// on B, computed after C's card, takes the last 2 600 (366,26 withheld). A
// 13th of 5 000 on C then bears sickness alone, 122,50 (by the year C's card
// holds it took the same 2 600 again: 415,26), and the set of the three lists
// declares her room, 12 600, not 15 200.
TEST_F(FunduszPracyZestawuTest, A13thComesAfterALineAnEarlierListComputedAfterItsCard) {
  NaListach({"A", "B", "C"});
  WyliczGodziny("B", "30");
  WyliczTrzynastke("C", "5000");

  const std::vector<RekordListyDodatkowej> godziny =
      CzytajListeDodatkowa(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "B", "2603"));
  ASSERT_EQ(godziny.size(), 1u);
  EXPECT_DOUBLE_EQ(SkladkiLinii(godziny[0]), 366.26) << "the hours on B";
  const std::vector<RekordListyDodatkowej> trzynastki =
      CzytajListeDodatkowa(SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "C", "2603"));
  ASSERT_EQ(trzynastki.size(), 1u);
  EXPECT_DOUBLE_EQ(SkladkiLinii(trzynastki[0]), 122.50) << "the 13th on C: sickness alone";
  ZbudujZestaw(true);
  EXPECT_DOUBLE_EQ(PodstawaEmerytalnaZbioru(), 12600) << "the set's pension base";
}

// A part computed before a line of an earlier list took its room is named by
// the set as made before that change, and the set, built all the same,
// declares the room (NaListach: 12 600), not what each part took: C's 13th of
// 5 000 computed before B's hours of 3 000 (15 200 with both at the last
// 2 600; the 13th was never named), and B's hours of 3 000 before A's of
// 2 600, which come before B's month (15 200 with B's hours at the room B's
// card found).
TEST_F(FunduszPracyZestawuTest, APartMadeBeforeALineOfAnEarlierListTookItsRoomIsNamed) {
  const struct {
    const char* opis;
    std::vector<std::string> listy;
    std::vector<std::pair<std::string, std::string>> linie;  // each list's line, in order
    std::string nazwana;
  } przypadki[] = {
      {"C's 13th before B's hours",
       {"A", "B", "C"},
       {{"C", "5000"}, {"B", "30"}},
       "lista trzynastki C – NOWAK ANNA"},
      {"B's hours before A's",
       {"A", "B"},
       {{"B", "30"}, {"A", "26"}},
       "lista godzin B – NOWAK ANNA"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NaListach(p.listy);
    bool zTrzynastka = false;
    for (const auto& [skrot, ile] : p.linie) {
      // The 13th on C, the hours on the other lists.
      if (skrot == "C") {
        WyliczTrzynastke(skrot, ile);
        zTrzynastka = true;
      } else {
        WyliczGodziny(skrot, ile);
      }
    }
    const std::string pytanie = PolaczPoPytaniu(platform::answer::kYes, zTrzynastka);
    EXPECT_NE(pytanie.find(p.nazwana), std::string::npos) << pytanie;
    EXPECT_DOUBLE_EQ(PodstawaEmerytalnaZbioru(), 12600) << "the set's pension base";
  }
}

// Lists of two sets far from the ceiling: 8 000 on A and 4 000 on B in March,
// 36 000 in the year, take nothing of each other's room, and set B names
// nobody; 270 000 before March, 10 000 on A and 4 000 on B: A's card takes
// 1 400 of the room B's card would have had (2 600 left of 4 000), which set B
// names with the amount, declaring 2 600.
TEST_F(FunduszPracyZestawuTest, ASetNamesOnlyAPersonWhoseRoomAnotherSetsListsTook) {
  const std::string pesel = "85031512345";
  const struct {
    const char* opis;
    double zasadniczaA, sprzedListy;
    std::string nota;  // none: no note
    double podstawaB;
  } przypadki[] = {
      {"far from the ceiling", 8000, 24000, "", 4000},
      {"at the ceiling", 10000, 270000, "NOWAK ANNA – lista A zestawu A: 1400,00 zł", 2600},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    UsunMiesiacListyA();
    UsunMiesiacListyB();
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B")});
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, p.zasadniczaA, 0, p.sprzedListy, "A");
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 4000, 0, 0, "B");
    UtworzKartoteke("A");
    UtworzKartoteke("B");
    ZbudujZestaw(false, false, "A");
    const std::size_t pokazane = dialogi.Shown().size();
    const std::vector<RekordRCP> zbior = ZbudujZestaw(false, false, "B", p.nota.empty() ? 0 : 1);
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaZUS), p.podstawaB) << "set B";
    std::string pokazaneTeraz;
    for (std::size_t d = pokazane; d < dialogi.Shown().size(); ++d)
      pokazaneTeraz += dialogi.Shown()[d].prompt + "\n";
    EXPECT_EQ(pokazaneTeraz.find("Część rocznej granicy") != std::string::npos, !p.nota.empty())
        << pokazaneTeraz;
    if (!p.nota.empty()) {
      EXPECT_NE(pokazaneTeraz.find(p.nota), std::string::npos) << pokazaneTeraz;
    }
  }
}

// The Labour Fund's minimum pay is the payer's month: NOWAK paid 3 000 on list
// A of set A and 3 000 on list B of set B earns 6 000 at the payer, above the
// minimum pay of 4 806, so each set charges the Labour Fund on what its list
// paid him (3 000 x 2,45 % = 73,50): on the card, the list's printout, the
// set's file and its summary, though neither set alone pays him the minimum.
// At 2 000 on each (4 000 in all) neither charges it.
TEST_F(FunduszPracyZestawuTest, TheLabourFundIsJudgedOnThePayersWholeMonth) {
  const std::string pesel = "85031512345";
  const struct {
    double placa;
    double podstawaFP;
    std::string fp;
  } przypadki[] = {{3000, 3000, "73,50"}, {2000, 0, "0,00"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.placa);
    UsunMiesiacListyA();
    UsunMiesiacListyB();
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B")});
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, p.placa, 0, 0, "A");
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, p.placa, 0, 0, "B");
    UtworzKartoteke("A");
    UtworzKartoteke("B");
    UtworzKartoteke("A");
    for (const std::string skrot : {"A", "B"}) {
      SCOPED_TRACE("list " + skrot);
      const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart(skrot, "2603"));
      ASSERT_EQ(karty.size(), 1u);
      EXPECT_DOUBLE_EQ(karty[0].PodstawaFP, p.podstawaFP) << "the card";
      EXPECT_EQ(FunduszeWydruku(DrukujListe(skrot, 1)).fp, p.fp) << "the list's printout";
      ZbudujZestaw(false, false, skrot);
      EXPECT_EQ(std::stol(plik.fp), std::lround(LiczbaKomorki(p.fp) * 100)) << "the set's file";
      EXPECT_EQ(FunduszeWydruku(DrukujZbiorke(true, false, false, skrot)).fp, p.fp)
          << "the set's summary";
    }
  }
}

// A card's threshold and relief are the payer's month's. A card of 150 000 on
// A in March (income 150 000 - 20 565 - 250 = 129 185) then a card of 5 000 on
// B, whose tax base 4 065 lies past 120 000 with A's month: 32 %, 1 300,80,
// and no relief, which A's card used whole (12 %, 487,80 less 300, 188 where
// B's card measured its own list's year and month alone). A card of 2 000 on
// A uses 177,12 of the 300 (1 476 at 12 %): B's card of 5 000 takes the
// 122,88 left, 487,80 - 122,88 = 364,92. A's card, before B's, keeps 300
// whatever B pays.
TEST_F(FunduszPracyZestawuTest, ACardsThresholdAndReliefAreThePayersMonth) {
  const struct {
    double placaA;
    double stawkaB;
    double ulgaB;
    double podatekB;
  } przypadki[] = {{150000, .32, 0, 1301}, {2000, .12, 122.88, 365}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.placaA);
    const std::string pesel = "85031512345";
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, p.placaA, 0, 0, "A");
    ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 5000, 0, 0, "B");
    UtworzKartoteke("A");
    UtworzKartoteke("B");
    UtworzKartoteke("A");
    const std::vector<RekordKarty> kartyA = CzytajKarty(SciezkaPlikuKart("A", "2603"));
    const std::vector<RekordKarty> kartyB = CzytajKarty(SciezkaPlikuKart("B", "2603"));
    ASSERT_EQ(kartyA.size(), 1u);
    ASSERT_EQ(kartyB.size(), 1u);
    EXPECT_DOUBLE_EQ(kartyA[0].KwotaUlgi, 300);
    EXPECT_DOUBLE_EQ(kartyB[0].StawkaP, p.stawkaB);
    EXPECT_DOUBLE_EQ(kartyB[0].KwotaUlgi, p.ulgaB);
    EXPECT_DOUBLE_EQ(kartyB[0].PodatekNetto, p.podatekB);
  }
}

// The month card editor recomputes B's card after the room the card took on
// list A (its item 137), as the set declares it: pension 253,76 on the 2 600
// left, not 488,00 on the whole 5 000.
TEST_F(FunduszPracyZestawuTest, TheMonthCardEditorRecomputesACardInTheRoomItTook) {
  const std::string pesel = "85031512345";
  ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 10000, 0, 270000, "A");
  ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 5000, 0, 0, "B");
  UtworzKartoteke("A");
  UtworzKartoteke("B");

  WczytajWEdytorze("B", pesel, "NOWAK", "ANNA");
  frmEdycjaKartoteki->txtSkladkaEmerytalna.SetText("0");
  frmEdycjaKartoteki->txtPodstawaZUS.PressKey(13);
  EXPECT_EQ(platform::Trim(frmEdycjaKartoteki->txtSkladkaEmerytalna.Text()), "253,76");
  frmEdycjaKartoteki.Destroy();
}

// A part of list B made before list A's month changed is named by the set's
// build: B's card made before A's card run, and B's hours computed before it.
TEST_F(FunduszPracyZestawuTest, APartOnALaterListMadeBeforeAnEarlierListsMonthIsNamed) {
  const std::string pesel = "85031512345";
  ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 10000, 0, 270000, "A");
  ZatrudnijNaCalyEtat("NOWAK", "ANNA", pesel, 5000, 0, 0, "B");
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  OtworzStroneListyA(1, "B");
  frmlista->TabStrip1.ClickTab(2);
  frmlista.Unload();
  UtworzKartoteke("B");
  WyliczGodziny("B", "30");
  UtworzKartoteke("A");

  const std::string pytanie = PolaczPoPytaniu(platform::answer::kNo);
  EXPECT_NE(pytanie.find("kartoteka listy płac B za 03-2026 – zmienione wypłaty na innych "
                         "listach zestawu: NOWAK ANNA"),
            std::string::npos)
      << pytanie;
  EXPECT_NE(pytanie.find("lista godzin B – NOWAK ANNA"), std::string::npos) << pytanie;
  EXPECT_FALSE(platform::FileExists(SciezkaZbioruRCP("2603"))) << "the set: Nie";
}

}  // namespace

namespace {

// NOWAK is paid on list A of the summary set A and on list B of the summary set
// B, which the payer declares as one contribution set AB. His month of both
// lists reaches the minimum pay of 4 806, so the declaration charges the Labour
// Fund (2,45 %) and the FGŚP (0,10 %) on all of it, and each summary charges
// them on what its own lists paid him, as each list's printout does. The two
// summaries add up to the declaration's bases; each rounds its amounts once, so
// they add up to its amounts within a grosz of each summary, as their note says.
TEST_F(FunduszPracyZestawuTest, EachPersonsFundsFallInTheSummaryOfTheListsThatPaidHim) {
  const RekordKarty nowak = KartaMarca("NOWAK", "JAN", "80051512341", 3000);
  const struct {
    const char* opis;
    std::vector<RekordKarty> kartyA, kartyB;
    std::vector<RekordListyDodatkowej> dodatkiB;
    Fundusze listaB, zbiorkaA, zbiorkaB, deklaracja;
  } przypadki[] = {
      // NOWAK 4 000 + 2 500 and KOWALSKA 5 000 on A: 9 000 x 2,45 % = 220,50
      // and 2 500 x 2,45 % = 61,25, together 11 500: 281,75.
      {"a card on each list",
       {KartaMarca("NOWAK", "JAN", "80051512341", 4000),
        KartaMarca("KOWALSKA", "ANNA", "85031512345", 5000)},
       {KartaMarca("NOWAK", "JAN", "80051512341", 2500)},
       {},
       {"61,25", "2,50"},
       {"220,50", "9,00"},
       {"61,25", "2,50"},
       {"281,75", "11,50"}},
      // His card of 3 000 on A and an additional payment of 2 000 on B, where
      // he has no card: 73,50 and 49,00, together 122,50.
      {"a card on A, an additional payment on B",
       {nowak},
       {},
       {testy_2026::Linia2026(nowak, 2000)},
       {"49,00", "2,00"},
       {"73,50", "3,00"},
       {"49,00", "2,00"},
       {"122,50", "5,00"}},
      // 4 000,30 x 2,45 % = 98,00735: 98,01 and 2 500,30 x 2,45 % = 61,25735:
      // 61,26, while 6 500,60 x 2,45 % = 159,2647: 159,26.
      {"amounts rounded by each summary",
       {KartaMarca("NOWAK", "JAN", "80051512341", 4000.30)},
       {KartaMarca("NOWAK", "JAN", "80051512341", 2500.30)},
       {},
       {"61,26", "2,50"},
       {"98,01", "4,00"},
       {"61,26", "2,50"},
       {"159,26", "6,50"}},
  };
  const std::string czescDeklaracji =
      "Fundusz Pracy i FGŚP od podstaw list tego zestawu, każda osoba według całego miesiąca w "
      "deklaracji zestawu AB; kwoty zaokrąglone raz od sumy podstaw: zbiorówki zestawów tej "
      "deklaracji dają razem jej podstawy, a jej kwoty z dokładnością do grosza na każdą "
      "zbiorówkę.";
  ListyDeklaracji("AB");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const std::string& sciezka :
         {SciezkaPlikuKart("A", "2603"), SciezkaPlikuKart("B", "2603"),
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "B", "2603")})
      std::filesystem::remove(SciezkaNaDysku(sciezka));
    std::filesystem::remove_all(
        std::filesystem::path(SciezkaNaDysku(SciezkaPlikuSum("A", "2603"))).parent_path());
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), p.kartyA);
    if (!p.kartyB.empty())
      testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), p.kartyB);
    if (!p.dodatkiB.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "B", "2603"), p.dodatkiB);
    DrukujListe("A", static_cast<int>(p.kartyA.size()));
    const Linie listaB = p.kartyB.empty() ? DrukujDodatki("B") : DrukujListe("B", 1);
    EXPECT_EQ(FunduszeWydruku(listaB).fp, p.listaB.fp) << "list B's printout";
    ZbudujZestaw(false, false, "AB");
    EXPECT_EQ(std::stol(plik.fp), std::lround(LiczbaKomorki(p.deklaracja.fp) * 100))
        << "the file's Labour Fund";
    EXPECT_EQ(std::stol(plik.fgsp), std::lround(LiczbaKomorki(p.deklaracja.fgsp) * 100))
        << "the file's FGŚP";

    const Linie zbiorkaA = DrukujZbiorke(true, false, false, "A");
    const Linie zbiorkaB = DrukujZbiorke(true, false, false, "B");
    const Linie zbiorkaAB = DrukujZbiorke(true, false, false, "AB");
    for (const auto& [opis, linie, oczekiwane] :
         {std::tuple{"the summary of A", zbiorkaA, p.zbiorkaA},
          std::tuple{"the summary of B", zbiorkaB, p.zbiorkaB},
          std::tuple{"the summary of AB", zbiorkaAB, p.deklaracja}}) {
      const Fundusze wydruk = FunduszeWydruku(linie);
      EXPECT_EQ(wydruk.fp, oczekiwane.fp) << opis;
      EXPECT_EQ(wydruk.fgsp, oczekiwane.fgsp) << opis;
    }
    EXPECT_EQ(UwagaFunduszy(zbiorkaA), czescDeklaracji);
    EXPECT_EQ(UwagaFunduszy(zbiorkaB), czescDeklaracji);
    EXPECT_EQ(UwagaFunduszy(zbiorkaAB),
              "Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.");
    for (const char* skladka :
         {"ubezpieczenie rentowe", "ubezpieczenie emerytalne   ", "ubezpieczenie wypadkowe"})
      EXPECT_DOUBLE_EQ(
          BezResztyBinarnej(KwotaLinii(zbiorkaA, skladka) + KwotaLinii(zbiorkaB, skladka)),
          KwotaLinii(zbiorkaAB, skladka))
          << skladka;
  }
}

}  // namespace
