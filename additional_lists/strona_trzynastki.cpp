// The 13th-salary page: its rows, the load of a line and the deletion of the
// year's list.
#include "additional_lists/strona_trzynastki.h"

#include "additional_lists/lista_trzynastki.h"
#include "additional_lists/usuwanie_list.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {
// Builds the 13th-salary page in the window's `Frame3` and fills it from a stored line. The
// constructor lays out the rows and connects the four buttons to the page's computations, the
// printing and the deletion. `Wczytaj` copies the typed and stored fields but takes the
// contributions, health parts and tax from `LancuchZaplaconej`, so those labels follow the line's
// stored data together with the year's rates. What it shows for several fields depends on whether
// an employee was just chosen (`kWybor`) or the line was loaded otherwise.
StronaTrzynastki::StronaTrzynastki(Frmlista& oknoListy) : okno(oknoListy) {
  cmdWyliczPodstawe.SetCaption("Wylicz podstawę trzynastki za rok");
  cmdWyliczT.SetCaption("&WyliczTrzynastke");
  CmddrukTrzyn.SetCaption("&Drukowanie");
  CmdUsunTrzynastke.SetCaption("&Usuń trzynastkę");
  platform::Frame& f = okno.Frame3;
  f.AddRow({&lbNazwiskoImie3});
  f.AddRow({&cmdWyliczPodstawe, &txtRokDoPodstawy});
  // Both caption labels are created before the row that holds them and kept in members, because
  // `LiczbyWpisanePoprawne` reads their text to name the box it refuses. It dereferences them
  // without a check, so they must be set here.
  podpisPodstawy_ = &podpis("Podstawa");
  podpisWskaznika_ = &podpis("Wskaznik");
  // Two pairs of a label and its value a row at most, so that the page fits
  // beside the list of employees on a laptop's screen.
  f.AddRow({podpisPodstawy_, &txtOdKwoty, podpisWskaznika_, &txtWskaznik});
  f.AddRow({&podpis("Kwota"), &txtKwotaTrz});
  f.AddRow({&podpis("Skladka Rentowa"), &LbRentowa, &podpis("Składka Emerytalna"), &lbEmerytalna});
  f.AddRow({&podpis("Skladka chorobowa"), &lbChorobowa, &podpis("Razem składki"), &LbRazemSkladki});
  f.AddRow({&podpis("Podatek brutto"), &Label81, &LbPodatekBrutto, &podpis("Podatek netto"),
            &lbPodatekNetto});
  f.AddRow({&podpis("Kasa chorych"), &Label21, &lbkasach});
  f.AddRow({&podpis("Składka zdrow.ind"), &Label88, &LbSKlZDR});
  f.AddRow({&podpis("ROR"), &LbRORT, &podpis("Do wypłaty"), &lbDoWyplatyT});
  f.AddRow({&podpis("Na konto ROR"), &lbNrKontarorT});
  f.AddRow({&cmdWyliczT, &CmddrukTrzyn, &CmdUsunTrzynastke});
  // The handlers capture `this`, so the page must stay at one address as long as its buttons can
  // be clicked.
  cmdWyliczPodstawe.Click.Connect([this] { cmdWyliczPodstawe_Click(); });
  cmdWyliczT.Click.Connect([this] { cmdWyliczT_Click(); });
  CmddrukTrzyn.Click.Connect([this] { DrukujListeTrzynastki(okno.Wybrana()); });
  CmdUsunTrzynastke.Click.Connect([this] { UsunTrzynastkiPoPytaniu(okno); });
}

// The base is an amount in złoty and grosze, the index a percent of it; neither
// below 0.
bool StronaTrzynastki::LiczbyWpisanePoprawne() const {
  // The `trelvin::` qualifier is needed: inside the class the plain name finds this method, which
  // hides the free function and takes no arguments.
  return trelvin::LiczbyWpisanePoprawne({PoleKwoty(podpisPodstawy_->Caption(), txtOdKwoty.Text()),
                                         {podpisWskaznika_->Caption(), txtWskaznik.Text(),
                                          kNajwiekszyProcent, false, RodzajLiczby::kNieujemna}});
}

void StronaTrzynastki::UstawRok() {
  txtRokDoPodstawy.SetText(okno.Wybrana().Rok());
}

void StronaTrzynastki::Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
                               const WartosciStawek& stawki) {
  const bool wybor = wczytanie == Wczytanie::kWybor;
  txtOdKwoty.SetText(linia.Kwota1.Text());
  // An index above 0 is shown as stored. For any other, choosing an employee shows 8.5 and another
  // load shows the rates' `Trzynastka`.
  const double wskaznik = LiczbaPola(linia.Kwota2);
  if (wskaznik > 0)
    txtWskaznik.SetText(linia.Kwota2.Text());
  else
    txtWskaznik.SetText(TekstPola(wybor ? kWskaznikDomyslny : stawki.Trzynastka));
  const double brutto = LiczbaPola(linia.Brutto);
  txtKwotaTrz.SetText(wybor && brutto == 0 ? TekstPola(0) : linia.Brutto.Text());
  // Rates are fractions, so one above 1 is a percentage: on a choice, a stored 19 gives way to the
  // year's first rate. This changes only the caption of `Label81`; the tax amounts below come from
  // the line itself.
  double stawka = LiczbaPola(linia.StawkaPodatku);
  if (wybor && stawka > 1)
    stawka = PierwszaStawkaPodatku(stawki);
  // What the line withheld, as it stored it.
  const SkladkiIPodatek w = LancuchZaplaconej(
      ZaplaconaZLinii(RodzajListyDodatkowej::kTrzynastki, linia, KosztyIUlgaLinii(linia), stawki,
                      PodatnikLinii(linia, okno.Wybrana()).skladki));
  LbRentowa.SetCaption(TekstEtykiety(w.rentowa));
  lbEmerytalna.SetCaption(TekstEtykiety(w.emerytalna));
  lbChorobowa.SetCaption(TekstEtykiety(w.chorobowa));
  LbRazemSkladki.SetCaption(TekstEtykiety(w.razemSkladki));
  lbkasach.SetCaption(TekstEtykiety(w.skladkaZdrowotna));
  LbSKlZDR.SetCaption(TekstEtykiety(w.skladkaZDRI));
  Label81.SetCaption(TekstEtykiety(stawka));
  LbPodatekBrutto.SetCaption(TekstEtykiety(w.podatekBrutto));
  lbPodatekNetto.SetCaption(TekstEtykiety(w.podatek));
  // On a choice the net goes whole to one side: with an account, a net of 140.19 appears under ROR
  // and 0 as paid out; without one, it is paid out and ROR keeps the stored amount. Other loads
  // show both amounts as stored.
  const bool naKontoROR = linia.NaKontoROR.Text() == "1";
  if (!wybor) {
    LbRORT.SetCaption(TekstEtykiety(linia.KwotaROR));
    lbDoWyplatyT.SetCaption(TekstEtykiety(linia.DoWyplaty));
  } else if (naKontoROR) {
    LbRORT.SetCaption(TekstEtykiety(w.netto));
    lbDoWyplatyT.SetCaption(TekstEtykiety(0.0));
  } else {
    LbRORT.SetCaption(TekstEtykiety(linia.KwotaROR));
    lbDoWyplatyT.SetCaption(TekstEtykiety(w.netto));
  }
  // The account shown is the selected person's own: none when the line is
  // not paid to an account.
  lbNrKontarorT.SetCaption(naKontoROR ? linia.NumerKontaROR.Text() : "");
  // Rates are kept as fractions and shown as percents, 0.09 as 9. The same label takes a different
  // health rate on a choice than on other loads.
  Label21.SetCaption(
      TekstEtykiety((wybor ? stawki.StawkaKasyChorych : stawki.StawkaZdrowotnaNieodliczana) * 100));
  Label88.SetCaption(TekstEtykiety(stawki.StawkaZDI * 100));
}

}  // namespace trelvin
