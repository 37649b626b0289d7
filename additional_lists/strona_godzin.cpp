// The hours page: its controls in rows, the load of a line, the computation of
// the chosen employee's line of the month's hours list and its deletion.
#include "additional_lists/strona_godzin.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/usuwanie_list.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/ulamek_etatu.h"
#include "common/zmiene.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/wyplaty_linii.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The hourly rate of kind 4 (night work) carries its 15 % allowance.
constexpr int kRodzajNocny = 4;
constexpr double kDodatekNocny = 1.15;

// The hour divisors of the teachers' and the administration's groups.
constexpr int kDzielnikNauczycieli = 75;
constexpr int kDzielnikAdministracji = 168;
// A hardship value above this is an amount, at most this a fraction of the base.
constexpr double kGranicaUlamkaTrudnosci = 50;

std::array<platform::Variant*, 7> PozycjeGodzin(RekordListyDodatkowej& r) {
  return {&r.Godziny1, &r.Godziny2, &r.Godziny3, &r.Godziny4,
          &r.Godziny5, &r.Godziny6, &r.Godziny7};
}
std::array<platform::Variant*, 7> PozycjeStawek(RekordListyDodatkowej& r) {
  return {&r.Stawka1, &r.Stawka2, &r.Stawka3, &r.Stawka4, &r.Stawka5, &r.Stawka6, &r.Stawka7};
}
std::array<platform::Variant*, 7> PozycjeKwot(RekordListyDodatkowej& r) {
  return {&r.Kwota1, &r.Kwota2, &r.Kwota3, &r.Kwota4, &r.Kwota5, &r.Kwota6, &r.Kwota7};
}

// The denominator of the working-time fraction's six characters ("  3  4" gives
// 4); 24 or 100 hours a week count as 100.
int Mianownik(const std::string& etat) {
  const int mianownik = platform::CInt(platform::Val(platform::Right(etat, 3)));
  return mianownik == 24 || mianownik == 100 ? 100 : mianownik;
}

// The group letter of the window's employee (his whole key), in lower case,
// from his person record on the window's list; none when the person file does
// not hold him. A person file that cannot be read is an error: the divisor
// would otherwise be another group's.
std::string GrupaOsoby(const PracownikOkna& pracownik) {
  if (auto osoba = ZnajdzOsobe(pracownik.sciezkaOsob, pracownik.klucz, RegulaKlucza::kZeroLubPuste))
    return platform::LCase(osoba->Grupa);
  return "";
}

}  // namespace

StronaGodzin::StronaGodzin(Frmlista& oknoListy) : okno(oknoListy) {
  CmdWyliczG.SetCaption("&wYlicz");
  CmdUsunGodziny.SetCaption("&Usuń Godziny");
  UlozWiersze();
  CmdWyliczG.Click.Connect([this] { CmdWyliczG_Click(); });
  CmdUsunGodziny.Click.Connect([this] { CmdUsunGodziny_Click(); });
}

std::array<platform::TextBox*, 7> StronaGodzin::Godziny() {
  return {&txtIl1, &txtIl2, &txtIl3, &txtIl4, &txtIl5, &txtIl6, &txtIl7};
}
std::array<platform::TextBox*, 7> StronaGodzin::Stawki() {
  return {&txtsta1, &txtSta2, &txtSta3, &txtsta4, &txtSta5, &txtSta6, &txtSta7};
}
std::array<platform::Label*, 7> StronaGodzin::Kwoty() {
  return {&LbKw1, &LbKw2, &lbKw3, &lbKw4, &lbKw5, &lbKw6, &lbKw7};
}

void StronaGodzin::UlozWiersze() {
  platform::Frame& f = okno.Frame1;
  f.AddRow({&lbNazwiskoImie1});
  podpisEtatu_ = &podpis("Etat");
  podpisPodstawy_ = &podpis("Podstawa");
  podpisTrudnosci_ = &podpis("Trudnościowy % np.0.3");
  f.AddRow({podpisEtatu_, &txtEtatG, podpisPodstawy_, &TxtPodstawaG, podpisTrudnosci_,
            &txtDtrudnosciowy});
  f.AddRow({&podpis("Ilość Godz   Stawka    Kwota")});
  for (std::size_t i = 0; i < 7; ++i)
    FrameGodzin.AddRow({Godziny()[i], Stawki()[i], Kwoty()[i]});
  f.AddRow({&okno.Label3, &FrameGodzin});
  f.AddRow({&podpis("Razem"), &LbRazemGodziny, &LbRazemKwotaG});
  f.AddRow({&podpis(" Podstawa ZUS"), &lbPodstawaZUSG, &Label39});
  f.AddRow({&podpis("Składka Rentowa"), &LbRentowaG, &podpis("Skladka Emerytalna"), &LbEmerytalnaG,
            &podpis("Składka Chorobowa"), &LbChorobowaG});
  f.AddRow({&podpis("Razem Składki "), &LbRazemSkladkiG, &podpis("Podstawa podatku"),
            &LbPodstawPodatkuG});
  f.AddRow({&podpis("Podatek Brutto"), &LbStawkaPodatku, &LbPodatekBruttoG,
            &podpis("Skladka zdr, Ind"), &lbStawkaIndZdr, &LbSladkaIndG});
  f.AddRow({&podpis("Podstawa Kasy"), &LbPodstawaKasyG, &podpis("Składka zdrowot"), &lbStawkaKasy,
            &lbSkladkaZdrG});
  f.AddRow({&podpis("Podatek Netto"), &LbPodatekNettoG, &podpis("Razem Potrącenia"),
            &lbRazemPotraceniaG, &podpis("Płaca Netto"), &lbPlacaNettoG});
  podpisPotracenia_ = &podpis("Potracenie");
  f.AddRow({podpisPotracenia_, &TxtPotracenie, &podpis("Na konto RoR"), &LbNaKontoRORG,
            &podpis("Do wypłaty"), &LbDoWyplatyG});
  f.AddRow({&podpis("Konto ROR"), &lbNumerKontaRorG});
  f.AddRow({&CmdWyliczG, &okno.cmdPodgladGodzin, &CmdUsunGodziny});
}

void StronaGodzin::Wczytaj(const RekordListyDodatkowej& linia, std::size_t numer,
                           Wczytanie wczytanie, const WartosciStawek& stawki) {
  TxtPodstawaG.SetText(linia.Podstawa.Text());
  txtEtatG.SetText(linia.EtatG.Text());
  txtDtrudnosciowy.SetText(linia.Trudnosciowy.Text());
  RekordListyDodatkowej r = linia;
  for (std::size_t i = 0; i < 7; ++i) {
    Godziny()[i]->SetText(PozycjeGodzin(r)[i]->Text());
    Stawki()[i]->SetText(PozycjeStawek(r)[i]->Text());
  }
  TxtPotracenie.SetText(linia.Potracenie.Text());
  const KosztyIUlgaGodzin wziete(
      SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, okno.Wybrana()));
  PokazWynik(linia, wczytanie, wczytanie == Wczytanie::kWybor, stawki,
             {PodatnikLinii(linia, okno.Wybrana()), wziete.Linii(linia, numer), std::nullopt});
}

// What the load and the computation show of a line: its amounts and what the
// chain works out from them at the rates `stawki` of the list's year for the
// person and with the month's costs and relief of `policzona` (as the
// computation gave them, or read for the load).
void StronaGodzin::PokazWynik(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
                              bool kontoZawsze, const WartosciStawek& stawki,
                              const Policzona& policzona) {
  RekordListyDodatkowej r = linia;
  double godziny = 0;
  double brutto = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    godziny += LiczbaPola(*PozycjeGodzin(r)[i]);
    brutto += LiczbaPola(*PozycjeKwot(r)[i]);
    Kwoty()[i]->SetCaption(TekstEtykiety(*PozycjeKwot(r)[i]));
  }
  if (wczytanie == Wczytanie::kWybor)
    brutto = Grosze(brutto);
  double stawkaPodatku = LiczbaPola(linia.StawkaPodatku);
  if (wczytanie == Wczytanie::kWybor && stawkaPodatku > 1)
    stawkaPodatku = PierwszaStawkaPodatku(stawki);
  SkladkiIPodatek w =
      LiczGodziny(StawkiLancuchaZ(stawki), PlacaPrzedDodatkiem(linia), brutto, stawkaPodatku,
                  policzona.podatnik, policzona.wziete, policzona.poProgu);
  if (!policzona.poProgu) {
    // A load shows what a computed line withheld: one whose stored gross is
    // its amounts' total; amounts typed but never computed are worked out.
    const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kGodziny, linia,
                                             policzona.wziete, stawki, policzona.podatnik.skladki);
    if (Grosze(z.brutto) == Grosze(brutto))
      w = LancuchZaplaconej(z);
  }
  const double skladkaZDRI =
      wczytanie == Wczytanie::kWybor ? LiczbaPola(linia.SkladkaZDRI) : w.skladkaZDRI;
  const double razem = Grosze(w.razemSkladki + w.skladkaZdrowotna + skladkaZDRI + w.podatek);
  const double netto = Grosze(brutto - razem);
  double doWyplaty = Grosze(netto - WartoscPola(TxtPotracenie.Text()));
  double naKonto = LiczbaPola(linia.KwotaROR);
  const bool naKontoROR = linia.NaKontoROR.Text() == "1";
  if (naKontoROR) {
    naKonto = doWyplaty;
    doWyplaty = 0;
  }
  LbRazemGodziny.SetCaption(TekstPola(godziny));
  LbRazemKwotaG.SetCaption(TekstPola(brutto));
  lbPodstawaZUSG.SetCaption(TekstEtykiety(brutto));
  LbRentowaG.SetCaption(TekstEtykiety(w.rentowa));
  LbEmerytalnaG.SetCaption(TekstEtykiety(w.emerytalna));
  LbChorobowaG.SetCaption(TekstEtykiety(w.chorobowa));
  LbRazemSkladkiG.SetCaption(TekstEtykiety(w.razemSkladki));
  LbPodstawaKasyG.SetCaption(TekstEtykiety(w.podstawaZdrowotna));
  lbSkladkaZdrG.SetCaption(TekstEtykiety(w.skladkaZdrowotna));
  LbSladkaIndG.SetCaption(TekstEtykiety(skladkaZDRI));
  lbStawkaIndZdr.SetCaption(TekstEtykiety(stawki.StawkaZDI * 100));
  lbStawkaKasy.SetCaption(
      TekstEtykiety((wczytanie == Wczytanie::kWybor ? stawki.StawkaZdrowotnaNieodliczana
                                                    : stawki.StawkaKasyChorych) *
                    100));
  LbStawkaPodatku.SetCaption(TekstEtykiety(stawkaPodatku));
  LbPodstawPodatkuG.SetCaption(TekstEtykiety(w.podstawaPodatku));
  LbPodatekBruttoG.SetCaption(TekstEtykiety(w.podatekBrutto));
  LbPodatekNettoG.SetCaption(TekstEtykiety(w.podatek));
  lbRazemPotraceniaG.SetCaption(TekstEtykiety(razem));
  lbPlacaNettoG.SetCaption(TekstEtykiety(netto));
  LbNaKontoRORG.SetCaption(TekstEtykiety(naKonto));
  LbDoWyplatyG.SetCaption(TekstEtykiety(doWyplaty));
  if (kontoZawsze || naKontoROR)
    lbNumerKontaRorG.SetCaption(linia.NumerKontaROR.Text());
}

// The divisor of the rate base: the working time's denominator (the box holds a
// fraction the rule takes, in its six characters), 75 for the
// teachers (their denominator again when a hardship allowance applies and they
// work part time), 168 for the administration. Sets the hardship amount, and
// item 43 when the hardship is a fraction of the base.
int StronaGodzin::Dzielnik(double podstawa, const std::string& grupa, RekordListyDodatkowej& linia,
                           double& trudnosciowy) {
  const std::string etat = txtEtatG.Text();
  int dzielnik = Mianownik(etat);
  if (grupa == "n") {
    dzielnik = kDzielnikNauczycieli;
    const double trudnosc = WartoscPola(txtDtrudnosciowy.Text());
    if (trudnosc > 0) {
      if (trudnosc > kGranicaUlamkaTrudnosci) {
        trudnosciowy = trudnosc;
      } else {
        trudnosciowy = Grosze(podstawa * trudnosc);
        linia.Trudnosciowy = trudnosc;
      }
      if (platform::Val(platform::Right(etat, 2)) > 1)
        dzielnik = Mianownik(etat);
    }
  }
  if (grupa == "a")
    dzielnik = kDzielnikAdministracji;
  return dzielnik;
}

// Recomputes the line from the page's boxes; an empty rate box of a kind with
// hours gets the rate worked out from the base. The month's first payment,
// where the card pays none, takes the month's costs and relief. Returns the
// person as the computation read him and what the line took, for what the
// page then shows and keeps beside the file.
StronaGodzin::Policzona StronaGodzin::Przelicz(RekordListyDodatkowej& linia,
                                               const std::string& grupa,
                                               const WartosciStawek& stawki, PulapLinii& pulap) {
  const double podstawa = WartoscPola(TxtPodstawaG.Text());
  linia.Podstawa = podstawa;
  linia.EtatG = txtEtatG.Text();
  double trudnosciowy = 0;
  const int dzielnik = Dzielnik(podstawa, grupa, linia, trudnosciowy);
  const double podstawaStawek = Grosze(podstawa + trudnosciowy);
  double godziny = 0;
  double kwoty = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    const double ilosc = WartoscPola(Godziny()[i]->Text());
    platform::TextBox& stawka = *Stawki()[i];
    if (ilosc > 0 && platform::Val(stawka.Text()) == 0) {
      const double narzut = i + 1 == kRodzajNocny ? kDodatekNocny : 1;
      stawka.SetText(TekstPola(Grosze(podstawaStawek * narzut / dzielnik)));
    }
    const double stawkaGodziny = KwotaZPola(stawka);
    const double kwota = ilosc * stawkaGodziny;
    *PozycjeGodzin(linia)[i] = ilosc;
    *PozycjeStawek(linia)[i] = stawkaGodziny;
    *PozycjeKwot(linia)[i] = kwota;
    godziny += ilosc;
    kwoty += kwota;
  }
  const double brutto = Grosze(kwoty);
  linia.RazemGodziny = godziny;
  linia.RazemKwota = brutto;
  linia.Brutto = brutto;
  linia.Pole32 = okno.Wybrana().dataListy;
  linia.Potracenie = WartoscPola(TxtPotracenie.Text());
  // The line comes after the year's pay as it stands now, and after the
  // month's card and the person's hours lines before it.
  const PracownikOkna& osoba = okno.Wybrana();
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac,
                                 KluczLinii(linia.Pesel.Text()));
  const RekordPlacy* placa = podatnicy.Placa(linia);
  PlacaRokuDoLinii(linia, osoba, placa);
  const KosztyIUlga zMiesiaca = KosztyIUlgaPierwszejWyplaty(pulap, RodzajListyDodatkowej::kGodziny,
                                                            linia, placa, stawki.PRKu);
  if (placa)
    PodstawyMiesiacaDoLinii(linia, RodzajListyDodatkowej::kGodziny, pulap);
  const PodatnikListy podatnik = podatnicy.Linii(linia, osoba.dataListy);
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  // Costs set as a fraction are the line's own fraction of its income after
  // its contributions, which the costs do not change.
  const KosztyIUlga wziete = KosztyIUlgaZDochodu(
      zMiesiaca, placa,
      LiczWyplateGodzin(lancuch, linia, brutto, podatnik, zMiesiaca).lancuch.podstawaZdrowotna);
  // The tax is measured on the year's income with the line, as the card's.
  const PodatekPoProgu poProgu =
      ProgLinii(stawki, placa, PlacaPrzedDodatkiem(linia), osoba.dataListy, wziete);
  const WyplataGodzin wyplata =
      LiczWyplateGodzin(lancuch, linia, brutto, podatnik, wziete, poProgu);
  const SkladkiIPodatek& w = wyplata.lancuch;
  const double stawkaPodatku = StawkaPodatkuLinii(poProgu.prog, poProgu.dochod, w.podstawaPodatku);
  linia.StawkaPodatku = stawkaPodatku;
  // The person's next hours line of the month takes the relief this one left.
  pulap.ulgaPoLiniach = UlgaPozostawiona(wziete.ulga, w.podstawaPodatku, stawkaPodatku);
  linia.PodstawaZdrowotna = w.podstawaZdrowotna;
  linia.SkladkaZdrowotna = w.skladkaZdrowotna;
  linia.SkladkaZDRI = w.skladkaZDRI;
  linia.Podatek = w.podatek;
  double doWyplaty = w.netto;
  double poPotraceniu = wyplata.poPotraceniu;
  double naKonto = 0;
  if (linia.NaKontoROR.Text() == "1") {
    naKonto = poPotraceniu;
    poPotraceniu = 0;
    doWyplaty = 0;
  }
  linia.DoWyplaty = doWyplaty;
  linia.DoWyplatyPoPotraceniu = poPotraceniu;
  linia.KwotaROR = naKonto;
  return {podatnik, wziete, poProgu};
}

// The working time is a fraction of the one rule. The seven rows of hours and
// rates have no labels of their own: a refusal names the row. A row holds at
// most a month's hours. The base, the rates and the deduction are amounts in
// złoty and grosze, the hardship allowance an amount or below 1 a fraction of
// the base; no box takes a number below 0.
bool StronaGodzin::LiczbyWpisanePoprawne() {
  if (!EtatWpisanyPoprawny(podpisEtatu_->Caption(), txtEtatG.Text()))
    return false;
  std::deque<std::string> wiersze;  // a deque: the boxes' views of the names stay put
  std::vector<PoleLiczby> pola = {PoleKwoty(podpisPodstawy_->Caption(), TxtPodstawaG.Text()),
                                  {podpisTrudnosci_->Caption(), txtDtrudnosciowy.Text(),
                                   kNajwiekszaKwota, false, RodzajLiczby::kKwotaLubUlamek}};
  for (std::size_t i = 0; i < 7; ++i) {
    const std::string wiersz = " w wierszu " + std::to_string(i + 1);
    wiersze.push_back("Ilość godzin" + wiersz);
    pola.push_back({wiersze.back(), Godziny()[i]->Text(), 31 * kNajwiecejGodzinDoby, false,
                    RodzajLiczby::kNieujemna});
    wiersze.push_back("Stawka" + wiersz);
    pola.push_back(PoleKwoty(wiersze.back(), Stawki()[i]->Text()));
  }
  pola.push_back(PoleKwoty(podpisPotracenia_->Caption(), TxtPotracenie.Text()));
  return trelvin::LiczbyWpisanePoprawne(pola);
}

// The line is worked at the rates of the year of the window's list, whatever
// list date is in force; without them nothing is computed.
void StronaGodzin::CmdWyliczG_Click() {
  if (okno.Wybrana().nazwisko.empty()) {
    platform::MsgBox("No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !",
                     mb::kOkOnly);
    return;
  }
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(okno.Wybrana().Rok());
  if (!stawki)
    return;
  Label39.SetCaption("Składka rentowa Pr " + TekstEtykiety(stawki->StawkaRentowa * 100) + "%");
  if (!LiczbyWpisanePoprawne())
    return;
  // The box holds the fraction in the six characters the files keep.
  txtEtatG.SetText(TekstEtatu(EtatWJednymPolu(txtEtatG.Text()).value()));
  std::string plik;
  try {
    const std::string sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, okno.Wybrana());
    if (!platform::FileExists(sciezka))
      return;
    plik = okno.Wybrana().sciezkaOsob;
    const std::string grupa = GrupaOsoby(okno.Wybrana());
    plik = sciezka;
    // Read once the person's line is found, after a new line's own reading.
    std::optional<PulapLinii> pulap;
    std::optional<RekordListyDodatkowej> policzona;
    std::optional<Policzona> wynik;
    // The person's lines in the file's order and what each took: the first
    // the month's costs and relief, each later one the relief the line before
    // it left.
    std::vector<LiniaZKosztami> policzone;
    ZmianaListy zmiana;
    zmiana.klucz = okno.Wybrana().klucz;
    zmiana.zmien = [&](RekordListyDodatkowej& linia) {
      if (!pulap)
        pulap = PulapLiniiOsoby(okno.Wybrana(), RodzajListyDodatkowej::kGodziny, *stawki);
      wynik = Przelicz(linia, grupa, *stawki, *pulap);
      policzona = linia;
      policzone.emplace_back(linia, wynik->wziete);
    };
    zmiana.nowaLinia = [this, &stawki] {
      return NowaLiniaZRokiem(RodzajListyDodatkowej::kGodziny, okno.Wybrana(), *stawki);
    };
    PrzepiszListeDodatkowa(RodzajListyDodatkowej::kGodziny, sciezka, zmiana);
    if (policzona) {
      plik = SciezkaKosztowGodzin(sciezka);
      ZapiszKosztyIUlgeGodzin(sciezka, policzone);
      PokazWynik(*policzona, Wczytanie::kWybor, false, *stawki, *wynik);
    }
    okno.StronaZapisana();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kWyliczenieNiezapisane, plik);
  }
}

// Asks first, since the month's hours of every employee go with the file, and
// the costs and relief beside it.
void StronaGodzin::CmdUsunGodziny_Click() {
  if (platform::MsgBox("Czy napewno usunąć liste godzin ?", mb::kOkCancel | mb::kQuestion,
                       "Usuwam godziny! ") == platform::answer::kCancel)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, okno.Wybrana());
    if (!platform::FileExists(sciezka)) {
      platform::MsgBox("Nie ma założoneg zbioru godzin !", mb::kOkOnly | mb::kInformation,
                       "Brak zbioru");
      return;
    }
    platform::Kill(sciezka);
    // What its lines took of their months goes with it.
    sciezka = SciezkaKosztowGodzin(sciezka);
    if (platform::FileExists(sciezka))
      platform::Kill(sciezka);
    okno.Frame1.SetVisible(false);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieUsunieta, sciezka);
  }
}

}  // namespace trelvin
