// The additional-payments computation: the chosen kind's amount through the
// additional payments' chain (LiczDodatek: the yearly ceiling of the pension and
// disability base, the tax base split at the first threshold) with the three
// exclusions.
#include <optional>
#include <string>

#include "additional_lists/strona_dodatkow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/zaliczka_wyplaty.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

constexpr const char* kPulapPrzekroczony =
    "Suma poprzednich wypłat + bieżąca wypłata z listy + akt. dodatek przekracza graniczną kwotę "
    "postawy składek EM i RENT, składki te =0 ";
constexpr const char* kPulapWCzesci =
    "Suma poprzednich wypłat + bieżąca wypłata z listy + akt. dodatek przekracza graniczną kwotę "
    "postawy składek EM i RENT, składki te wyliczono od podstawy ";

// The ceiling's effect on a payment, with the message the window shows.
struct Pulap {
  std::optional<double> podstawa;
  std::string info;
  bool przekroczony = false;
};

Pulap PulapDodatku(double kwotaGRE, double suma, double kwota) {
  const std::optional<double> podstawa = PodstawaPodPulapem(kwotaGRE, suma, kwota);
  if (!podstawa)
    return {};
  if (*podstawa == 0)
    return {podstawa, kPulapPrzekroczony, true};
  return {podstawa, kPulapWCzesci + TekstEtykiety(*podstawa), false};
}

std::array<platform::Variant*, 7> KwotyLinii(RekordListyDodatkowej& r) {
  return {&r.Kwota1, &r.Kwota2, &r.Kwota3, &r.Kwota4, &r.Kwota5, &r.Kwota6, &r.Kwota7};
}

std::array<platform::Variant*, 7> KodyWylaczen(RekordListyDodatkowej& r) {
  return {&r.Godziny1, &r.Godziny2, &r.Godziny3, &r.Godziny4,
          &r.Godziny5, &r.Godziny6, &r.Godziny7};
}

std::string KodWylaczen(const Wylaczenia& bez) {
  return std::string(bez.podatek ? "1" : "0") + (bez.skladki ? "1" : "0") +
         (bez.zdrowotna ? "1" : "0");
}

}  // namespace

struct StronaDodatkow::Wynik {
  double kwota = 0;
  double stawka = 0;
  Pulap pulap;
  Wylaczenia bez;
  SkladkiIPodatek lancuch;
  platform::Variant bruttoOd01;
  platform::Variant naKonto;
  double doWyplaty = 0;
};

StronaDodatkow::Wynik StronaDodatkow::Przelicz(RekordListyDodatkowej& linia,
                                               const WartosciStawek& stawkiRoku,
                                               PulapLinii& pulap) {
  Wynik w;
  for (std::size_t i = 0; i < 7; ++i)
    *KwotyLinii(linia)[i] = KwotaZPola(*Kwoty()[i]);
  linia.NumerKontaROR = KontoDoZapisu(txtNrKontaRoRd.Text());
  w.bez.podatek = ChkPodatekD.Value() == 1;
  w.bez.skladki = ChkSkladkiZUSD.Value() == 1;
  w.bez.zdrowotna = ChkNFZD.Value() == 1;
  for (std::size_t i = 0; i < 7; ++i) {
    if (!Opcje()[i]->Value())
      continue;
    w.kwota = KwotyLinii(linia)[i]->Number();
    *KodyWylaczen(linia)[i] = KodWylaczen(w.bez);
  }
  linia.Brutto = w.kwota;
  linia.Pole32 = okno.Wybrana().dataListy;
  const PracownikOkna& osoba = okno.Wybrana();
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac,
                                 KluczLinii(linia.Pesel.Text()));
  const RekordPlacy* placa = podatnicy.Placa(linia);
  WezPlaceRoku(linia, placa);
  // The month's first payment, where the card pays none, takes the month's
  // costs and relief.
  const KosztyIUlga zMiesiaca = KosztyIUlgaPierwszejWyplaty(pulap, RodzajListyDodatkowej::kDodatki,
                                                            linia, placa, stawkiRoku.PRKu);
  // The line's tax threshold and its share of the yearly ceiling come after
  // the month's card and the person's hours and earlier additional-payments
  // lines too.
  const double liniiPrzed =
      PodstawyPrzedCzescia(0, pulap.linie, linia.Pesel.Text(), RodzajListyDodatkowej::kDodatki,
                           pulap.linie.dodatki.Ile(linia.Pesel.Text()));
  PodstawyMiesiacaDoLinii(linia, RodzajListyDodatkowej::kDodatki, pulap);
  w.bruttoOd01 = linia.BruttoOd01;
  const StawkiLancucha stawki = StawkiLancuchaZ(stawkiRoku);
  const PodatnikListy podatnik = podatnicy.Linii(linia, osoba.dataListy);
  // Costs set as a fraction are the line's own fraction of its income after
  // its contributions, which the costs do not change.
  const KosztyIUlga wziete = KosztyIUlgaZDochodu(
      zMiesiaca, placa,
      LiczLinieDodatkow(stawki, SkalaPodatkuRoku(stawkiRoku), PlacaPrzedLiniaDodatkow(linia),
                        RodzajeLinii(linia), podatnik)
          .dochod);
  UstawKosztyIUlgeLinii(linia, wziete);
  // The tax is measured on the year's income with the line, as the card's:
  // the year with the month's pay and the lines before it; the line keeps it
  // for every later view of it.
  const PodatekPoProgu poProgu = ProgLinii(
      stawkiRoku, placa, PlacaPrzedDodatkiem(linia) + liniiPrzed, osoba.dataListy, wziete);
  UstawDochodPrzedLinia(linia, poProgu.dochod);
  const PlacaPrzedLinia suma = PlacaPrzedLiniaDodatkow(linia);
  w.pulap = PulapDodatku(stawkiRoku.KwotaGRE, suma.pulapu, w.kwota);
  const ProgPodatku& prog = poProgu.prog;
  w.lancuch = LiczDodatek(stawki, prog, suma, w.kwota, podatnik, w.bez);
  if (w.bez.podatek)
    w.lancuch.podatekBrutto = 0;
  // The line stores what is withheld on all its kinds together, as every later
  // view of it works them; the page shows the chosen kind.
  const LiniaDodatkow calosc = LiczLinieDodatkow(stawki, prog, suma, RodzajeLinii(linia), podatnik);
  w.stawka = StawkaPodatkuLinii(prog, suma.podatku, calosc.podstawaPodatku);
  // The person's next line of the month takes the relief this one left.
  pulap.ulgaPoLiniach = UlgaPozostawiona(wziete.ulga, calosc.podstawaPodatku, w.stawka);
  linia.PodstawaZdrowotna = calosc.podstawaZdrowotna;
  linia.SkladkaZdrowotna = calosc.skladkaZdrowotna;
  linia.SkladkaZDRI = calosc.skladkaZDRI;
  linia.StawkaPodatku = w.stawka;
  linia.Podatek = calosc.podatek;
  w.doWyplaty = w.lancuch.netto;
  double doWyplatyLinii = calosc.netto;
  if (linia.NaKontoROR.Text() == "1") {
    linia.KwotaROR = calosc.netto;
    w.doWyplaty = 0;
    doWyplatyLinii = 0;
  }
  w.naKonto = linia.KwotaROR;
  linia.DoWyplaty = doWyplatyLinii;
  return w;
}

// The year's pay the user typed in the box is kept as typed, apart from what
// the program carries; a box he emptied or never typed in takes the year as it
// stands now (PlacaRokuDoLinii). A box he did not touch keeps what the line
// holds of his typing.
void StronaDodatkow::WezPlaceRoku(RekordListyDodatkowej& linia, const RekordPlacy* placa) {
  std::optional<double> wpisana = PlacaRokuWpisana(linia);
  if (txtBrOD01.Text() != bruttoOd01Wczytane_)
    wpisana = txtBrOD01.Text().empty() ? std::nullopt : std::optional(KwotaZPola(txtBrOD01));
  UstawPlaceRokuWpisana(linia, wpisana);
  if (wpisana)
    linia.BruttoOd01 = *wpisana;
  else
    PlacaRokuDoLinii(linia, okno.Wybrana(), placa);
}

void StronaDodatkow::PokazWynik(const Wynik& w, const WartosciStawek& stawki) {
  const SkladkiIPodatek& l = w.lancuch;
  txtBrOD01.SetText(w.bruttoOd01.Text());
  bruttoOd01Wczytane_ = txtBrOD01.Text();
  lbInfo.SetCaption(w.pulap.info);
  LBPodstawaZUSD.SetCaption(TekstEtykiety(w.bez.skladki ? 0.0 : w.kwota));
  lbstNFZD.SetCaption(TekstEtykiety(stawki.StawkaKasyChorych * 100));
  lbstZDRD.SetCaption(TekstEtykiety(stawki.StawkaZDI * 100));
  const bool bezEmerytalnej = w.pulap.przekroczony;
  LbstEmerD.SetCaption(TekstEtykiety(bezEmerytalnej ? 0.0 : stawki.StawkaEmerytalna * 100));
  lbstRentD.SetCaption(TekstEtykiety(bezEmerytalnej ? 0.0 : stawki.StawkaRentowa * 100));
  lbstChorD.SetCaption(TekstEtykiety(stawki.StawkaChorobowa * 100));
  LbSkladkaRENTOWAD.SetCaption(TekstEtykiety(l.rentowa));
  LbSKLadkaEmerytalnaD.SetCaption(TekstEtykiety(l.emerytalna));
  LbSkladkaChorobowaD.SetCaption(TekstEtykiety(l.chorobowa));
  LbRazemSkladkiD.SetCaption(TekstEtykiety(l.razemSkladki));
  LbSklNFZD.SetCaption(TekstEtykiety(l.skladkaZdrowotna));
  LbSKLZDRD.SetCaption(TekstEtykiety(l.skladkaZDRI));
  LbStawkaPodatkuD.SetCaption(TekstProcentu(w.stawka));
  LbPodstawaD.SetCaption(TekstEtykiety(l.podstawaPodatku));
  LbpodatekBruttoD.SetCaption(TekstEtykiety(l.podatekBrutto));
  LbPodatekD.SetCaption(TekstEtykiety(l.podatek));
  LbRazemPotraceniaD.SetCaption(TekstEtykiety(l.razemPotracenia));
  LbNettoD.SetCaption(TekstEtykiety(l.netto));
  LbRORD.SetCaption(TekstEtykiety(w.naKonto));
  lbDoWyplatyD.SetCaption(TekstEtykiety(w.doWyplaty));
}

// A line appended for an employee without one is computed at once; without the
// month's list file nothing is written and nothing is said. Nor is anything
// written while an amount box holds a number not typed whole or too large, an
// amount without a kind chosen, or the account box a retyped text that is no
// account of 26 digits. The line is worked at the rates of the year of the
// window's list, whatever list date is in force; without them nothing is
// computed.
void StronaDodatkow::cmdWyliczD_Click() {
  if (okno.Wybrana().nazwisko.empty()) {
    platform::MsgBox("No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !",
                     platform::mb::kOkOnly);
    return;
  }
  if (!KwotyWpisanePoprawne() || !RodzajWybranyDoKwot() || !KontoPoprawne())
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(okno.Wybrana().Rok());
  if (!stawki)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kDodatki, okno.Wybrana());
    if (!platform::FileExists(sciezka))
      return;
    // Read once the person's line is found, after a new line's own reading.
    std::optional<PulapLinii> pulap;
    std::optional<Wynik> wynik;
    ZmianaListy zmiana;
    zmiana.klucz = okno.Wybrana().klucz;
    zmiana.zmien = [&](RekordListyDodatkowej& linia) {
      if (!pulap)
        pulap = PulapLiniiOsoby(okno.Wybrana(), RodzajListyDodatkowej::kDodatki, *stawki);
      wynik = Przelicz(linia, *stawki, *pulap);
    };
    zmiana.nowaLinia = [this, &stawki] {
      return NowaLiniaZRokiem(RodzajListyDodatkowej::kDodatki, okno.Wybrana(), *stawki);
    };
    PrzepiszListeDodatkowa(RodzajListyDodatkowej::kDodatki, sciezka, zmiana);
    if (wynik)
      PokazWynik(*wynik, *stawki);
    okno.StronaZapisana();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kWyliczenieNiezapisane, sciezka);
  }
}

void StronaDodatkow::optD1_Click() {
  LbPodstawaD.SetCaption("");
}

}  // namespace trelvin
