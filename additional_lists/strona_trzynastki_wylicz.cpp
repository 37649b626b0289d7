// The 13th-salary page's computations: the base from the year's files, and the
// 13th salary itself through the contribution and tax chain.
#include <optional>
#include <string>
#include <vector>

#include "additional_lists/podstawa_trzynastki.h"
#include "additional_lists/strona_trzynastki.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/okno_ze_zmianami.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/trzynastki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
// The base reads the cards of the list's months of the year: a card made on
// a year changed since is named first (KartyOsobyPotwierdzone); Nie leaves the
// base box as it is.
void StronaTrzynastki::cmdWyliczPodstawe_Click() {
  const std::string rok =
      txtRokDoPodstawy.Text().empty() ? okno.Wybrana().dataListy : txtRokDoPodstawy.Text();
  if (!KartyOsobyPotwierdzone(okno.Wybrana(), OkresyRoku(platform::Right(rok, 4)),
                              "Trzynasta pensja", CelPytania::kPobranie))
    return;
  const std::optional<double> podstawa =
      PodstawaTrzynastki(okno.Wybrana(), platform::Right(rok, 2), okno.Wybrana().klucz);
  if (podstawa) {
    const OknoZeZmianami::Wyliczenie wyliczenie(okno);
    txtOdKwoty.SetText(TekstPola(*podstawa));
  }
}

// The index is the box's, as loaded or typed; one not above 0 is the default,
// which the box then shows. The month's first payment, where the card pays
// none, takes the month's costs and relief (`pulap`).
void StronaTrzynastki::Przelicz(RekordListyDodatkowej& linia, const WartosciStawek& stawki,
                                double placaRoku, const PulapLinii& pulap) {
  linia.Pole32 = okno.Wybrana().dataListy;
  const double odKwoty = KwotaZPola(txtOdKwoty);
  double wskaznik = KwotaZPola(txtWskaznik);
  if (wskaznik <= 0) {
    wskaznik = kWskaznikDomyslny;
    txtWskaznik.SetText(TekstPola(wskaznik));
  }
  linia.Kwota2 = wskaznik;
  const double kwota = Grosze(Grosze(odKwoty) * wskaznik / 100);
  linia.Brutto = kwota;
  txtKwotaTrz.SetText(TekstPola(kwota));
  linia.BruttoOd01 = placaRoku;
  const PracownikOkna& osoba = okno.Wybrana();
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac,
                                 KluczLinii(linia.Pesel.Text()));
  const RekordPlacy* placa = podatnicy.Placa(linia);
  const KosztyIUlga zMiesiaca = KosztyIUlgaPierwszejWyplaty(
      pulap, RodzajListyDodatkowej::kTrzynastki, linia, placa, stawki.PRKu);
  UstawKosztyIUlgeLinii(linia, zMiesiaca);
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  const PodatnikListy podatnik = PodatnikLinii(linia, okno.Wybrana());
  // Costs set as a fraction are the line's own fraction of its income after
  // its contributions, which the costs do not change.
  const KosztyIUlga wziete = KosztyIUlgaZDochodu(
      zMiesiaca, placa, LiczTrzynastke(lancuch, linia, kwota, 0, podatnik).podstawaZdrowotna);
  UstawKosztyIUlgeLinii(linia, wziete);
  // The tax is measured on the year's income with the line, as the card's.
  const PodatekPoProgu poProgu = ProgLinii(stawki, placa, placaRoku, osoba.dataListy, wziete);
  const SkladkiIPodatek w = LiczTrzynastke(lancuch, linia, kwota, 0, podatnik, poProgu);
  linia.StawkaPodatku = StawkaPodatkuLinii(poProgu.prog, poProgu.dochod, w.podstawaPodatku);
  linia.Podstawa = w.podstawaPodatku;
  linia.PodstawaZdrowotna = w.podstawaZdrowotna;
  linia.SkladkaZdrowotna = w.skladkaZdrowotna;
  linia.SkladkaZDRI = w.skladkaZDRI;
  linia.Podatek = w.podatek;
  double doWyplaty = w.netto;
  if (linia.NaKontoROR.Text() == "1") {
    linia.KwotaROR = w.netto;
    doWyplaty = 0;
    lbNrKontarorT.SetCaption(linia.NumerKontaROR.Text());
  }
  linia.DoWyplaty = doWyplaty;
  LbRazemSkladki.SetCaption(TekstEtykiety(w.razemSkladki));
  LbRentowa.SetCaption(TekstEtykiety(w.rentowa));
  lbEmerytalna.SetCaption(TekstEtykiety(w.emerytalna));
  lbChorobowa.SetCaption(TekstEtykiety(w.chorobowa));
  lbPodatekNetto.SetCaption(TekstEtykiety(w.podatek));
  LbPodatekBrutto.SetCaption(TekstEtykiety(w.podatekBrutto));
  LbSKlZDR.SetCaption(TekstEtykiety(w.skladkaZDRI));
  lbkasach.SetCaption(TekstEtykiety(w.skladkaZdrowotna));
  lbDoWyplatyT.SetCaption(TekstEtykiety(doWyplaty));
  LbRORT.SetCaption(TekstEtykiety(linia.KwotaROR));
  linia.Kwota1 = odKwoty;
}

// A line appended for an employee without one of the list's month is computed
// at once; without the year's list file nothing is written and nothing is said. Nor is anything
// written while the base or the index is not typed whole or is too large. The
// line is worked at the rates of the year of the window's list, whatever list
// date is in force; without them nothing is computed. A month's card made on a
// year changed since is named first, and Nie computes nothing.
void StronaTrzynastki::cmdWyliczT_Click() {
  if (okno.Wybrana().nazwisko.empty()) {
    platform::MsgBox("No wybierz nazwisko, a dopiero potem Wylicz !", platform::mb::kOkOnly);
    return;
  }
  if (!LiczbyWpisanePoprawne())
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(okno.Wybrana().Rok());
  if (!stawki)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kTrzynastki, okno.Wybrana());
    if (!platform::FileExists(sciezka))
      return;
    const std::string sciezkaListy = sciezka;
    sciezka = SciezkaPlikuKart(okno.Wybrana(), okno.Wybrana().Okres());
    // The 13th takes the year the month's card carries, as its printout asks.
    if (!PrzyjacZmiany(
            CoZmienionoOdWykonania(WykonanaKarta(okno.Wybrana(), okno.Wybrana().Okres())),
            CelPytania::kWyliczenie, okno.Wybrana().dataListy, "Trzynasta pensja"))
      return;
    // The 13th comes after the month's card and the person's hours and
    // additional-payments lines of the month, and his 13th lines before it,
    // all after what the payer's other lists hold before them.
    PulapLinii pulap = PulapLiniiOsoby(okno.Wybrana(), RodzajListyDodatkowej::kTrzynastki, *stawki);
    const double placaRoku = PlacaRokuZKarta(okno.Wybrana(), sciezka, pulap.innychList, *stawki);
    sciezka = sciezkaListy;
    LinieMiesiaca& linie = pulap.linie;
    ZmianaListy zmiana;
    zmiana.klucz = okno.Wybrana().klucz;
    zmiana.zmien = [this, &stawki, &pulap, &linie, placaRoku](RekordListyDodatkowej& linia) {
      const std::string klucz = linia.Pesel.Text();
      Przelicz(linia, *stawki,
               PodstawyPrzedCzescia(placaRoku, linie, klucz, RodzajListyDodatkowej::kTrzynastki,
                                    linie.trzynastki.Ile(klucz)),
               pulap);
      linie.trzynastki.Dodaj(linia);
    };
    // A 13th salary another month computed stays as it was paid; the month's
    // own is appended when the employee has none.
    zmiana.jegoLinia = [okres = okno.Wybrana().Okres()](const RekordListyDodatkowej& linia) {
      return !TrzynastkaInnegoMiesiaca(linia, okres);
    };
    zmiana.nowaLinia = [this, &stawki] {
      return NowaLiniaOsoby(RodzajListyDodatkowej::kTrzynastki, okno.Wybrana(), *stawki);
    };
    PrzepiszListeDodatkowa(RodzajListyDodatkowej::kTrzynastki, sciezka, zmiana);
    okno.StronaZapisana();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kWyliczenieNiezapisane, sciezka);
  }
}

}  // namespace trelvin
