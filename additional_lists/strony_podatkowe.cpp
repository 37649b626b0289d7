// The jubilee-award and holiday-benefit pages: their rows, the load of a line,
// the one computation of the two with their differences, and their deletions.
#include "additional_lists/strony_podatkowe.h"

#include <optional>

#include "additional_lists/listy_podatkowe.h"
#include "additional_lists/usuwanie_list.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/wybrana_osoba.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// How the two twins differ.
struct RodzajPodatkowy {
  RodzajListyDodatkowej lista;
  const char* bezOsoby;  // the message when no employee is chosen
  bool swiadczenie;      // the holiday benefit: gross rounded, no health part
};

const RodzajPodatkowy kJubileusz{RodzajListyDodatkowej::kJubileusze,
                                 "No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem "
                                 "Wylicz !",
                                 false};
const RodzajPodatkowy kSwiadczenie{RodzajListyDodatkowej::kUrlopy,
                                   "No wybierz nazwisko, a dopiero potem Wylicz !", true};

double StawkaRoku(const WartosciStawek& stawki) {
  return platform::Val(stawki.Stawka1) / 100;
}

void Pokaz(const PolaPodatkowe& pola, const RekordListyDodatkowej& linia, double stawka,
           bool kontoZawsze) {
  pola.stawka.SetCaption(TekstProcentu(stawka));
  pola.podatek.SetCaption(TekstEtykiety(linia.Podatek));
  pola.naKonto.SetCaption(TekstEtykiety(linia.KwotaROR));
  pola.doWyplaty.SetCaption(TekstEtykiety(linia.DoWyplaty));
  if (kontoZawsze || linia.NaKontoROR.Text() == "1")
    pola.konto.SetCaption(linia.NumerKontaROR.Text());
}

// The tax rate a load shows, one rule for both pages: the rate the line was
// computed at; a stored percentage (above 1), which no computation writes,
// gives way to the year's rate.
double StawkaWczytana(const RekordListyDodatkowej& linia, const WartosciStawek& stawki) {
  const double stawka = LiczbaPola(linia.StawkaPodatku);
  return stawka > 1 ? StawkaRoku(stawki) : stawka;
}

void Wczytaj(const PolaPodatkowe& pola, const RekordListyDodatkowej& linia, Wczytanie wczytanie,
             const WartosciStawek& stawki) {
  pola.kwota.SetText(linia.Podstawa.Text());
  Pokaz(pola, linia, StawkaWczytana(linia, stawki), wczytanie == Wczytanie::kWybor);
}

// The tax is by the scale on the year's income with the payment, measured as
// the card measures it from the person's pay of the year before it
// (`placaRoku`), less the month's costs and relief where the payment is the
// month's first (`pulap`).
void Przelicz(const RodzajPodatkowy& rodzaj, double kwota, const PracownikOkna& osoba,
              const WartosciStawek& stawki, double placaRoku, const PulapLinii& pulap,
              RekordListyDodatkowej& linia) {
  linia.Pole32 = osoba.dataListy;
  linia.Podstawa = kwota;
  const double brutto = rodzaj.swiadczenie ? Grosze(kwota) : kwota;
  linia.Brutto = brutto;
  if (rodzaj.swiadczenie)
    linia.SkladkaZDRI = 0.0;
  const PodatnicyListy podatnicy(osoba.sciezkaOsob, osoba.sciezkaPlac,
                                 KluczLinii(linia.Pesel.Text()));
  const RekordPlacy* placa = podatnicy.Placa(linia);
  // Costs set as a fraction are the payment's own fraction of it.
  const KosztyIUlga wziete = KosztyIUlgaZDochodu(
      KosztyIUlgaPierwszejWyplaty(pulap, rodzaj.lista, linia, placa, stawki.PRKu), placa, kwota);
  UstawKosztyIUlgeLinii(linia, wziete);
  const PodatekPoProgu poProgu = ProgLinii(stawki, placa, placaRoku, osoba.dataListy, wziete);
  const PodatekWyplaty naleznosc = PodatekBezSkladek(kwota, 0, wziete, poProgu);
  linia.StawkaPodatku = StawkaPodatkuLinii(poProgu.prog, poProgu.dochod, naleznosc.podstawa);
  const double podatek =
      ZwolnionyPonizej26Lat(podatnicy.Linii(linia, osoba.dataListy)) ? 0.0 : naleznosc.podatek;
  linia.Podatek = podatek;
  double doWyplaty = Grosze(brutto - podatek);
  if (rodzaj.swiadczenie)
    linia.KwotaROR = 0.0;
  if (linia.NaKontoROR.Text() == "1") {
    linia.KwotaROR = doWyplaty;
    doWyplaty = 0;
  }
  linia.DoWyplaty = doWyplaty;
}

// The computation of either twin on the chosen employee's line of the month;
// an amount not typed whole in złoty and grosze, below 0 or too large writes
// nothing. The tax is worked at the rate of the year of the window's list,
// whatever list date is in force; without the year's rates nothing is computed.
// The line stored, the window's typing is saved.
void LiczPodatkowa(const RodzajPodatkowy& rodzaj, const PolaPodatkowe& pola, Frmlista& okno) {
  const PracownikOkna& osoba = okno.Wybrana();
  if (osoba.nazwisko.empty()) {
    platform::MsgBox(rodzaj.bezOsoby, mb::kOkOnly);
    return;
  }
  if (!LiczbyWpisanePoprawne({PoleKwoty(pola.podpisKwoty.Caption(), pola.kwota.Text())}))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(osoba.Rok());
  if (!stawki)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(rodzaj.lista, osoba);
    if (!platform::FileExists(sciezka))
      return;
    const double kwota = KwotaZPola(pola.kwota);
    const PulapLinii pulap = PulapLiniiOsoby(osoba, rodzaj.lista, *stawki);
    const double placaRoku = PlacaRokuPoMiesiacu(osoba, pulap.innychList, *stawki);
    std::optional<RekordListyDodatkowej> policzona;
    ZmianaListy zmiana;
    zmiana.klucz = osoba.klucz;
    zmiana.zmien = [&](RekordListyDodatkowej& linia) {
      Przelicz(rodzaj, kwota, osoba, *stawki, placaRoku, pulap, linia);
      policzona = linia;
    };
    zmiana.nowaLinia = [&] { return NowaLiniaOsoby(rodzaj.lista, osoba, *stawki); };
    if (!rodzaj.swiadczenie)
      zmiana.kazdaLinia = [](RekordListyDodatkowej& linia) { linia.Kwota1 = linia.Brutto; };
    PrzepiszListeDodatkowa(rodzaj.lista, sciezka, zmiana);
    if (policzona)
      Pokaz(pola, *policzona, LiczbaPola(policzona->StawkaPodatku), false);
    okno.StronaZapisana();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kWyliczenieNiezapisane, sciezka);
  }
}

}  // namespace

StronaJubileuszy::StronaJubileuszy(Frmlista& oknoListy) : okno(oknoListy) {
  Label1J.SetCaption("Nagroda Jubileuszowa  ( tylko podatek , nie oskładkowane)");
  cmdWyliczJ.SetCaption("&Wylicz");
  CmdDrukowanie4.SetCaption("&Drukowanie");
  cmdUsunJub.SetCaption("&Usuń Jubileusze");
  platform::Frame& f = okno.Frame4;
  f.AddRow({&Label1J});
  f.AddRow({&lbNazwiskoImie4});
  podpisKwoty_ = &podpis("Kwota");
  f.AddRow({podpisKwoty_, &txtPodstawaJ});
  f.AddRow({&podpis("Podatek"), &LbProcentJ, &podpis("%"), &lbPodatekJ});
  f.AddRow({&podpis("ROR"), &lbRORjub, &LbNumerKontaJ});
  f.AddRow({&podpis("Do wypłaty"), &lbDowyplatyJUB});
  f.AddRow({&cmdWyliczJ, &CmdDrukowanie4, &cmdUsunJub});
  cmdWyliczJ.Click.Connect([this] { LiczPodatkowa(kJubileusz, Pola(), okno); });
  CmdDrukowanie4.Click.Connect(
      [this] { DrukujListePodatkowa(RodzajListyDodatkowej::kJubileusze, okno.Wybrana()); });
  cmdUsunJub.Click.Connect([this] {
    UsunListePoPytaniu(okno, RodzajListyDodatkowej::kJubileusze,
                       "Czy napewno usunąć liste jubileuszów ?", "Usuwam Jubileusze! ");
  });
}

PolaPodatkowe StronaJubileuszy::Pola() {
  return {txtPodstawaJ,  LbProcentJ,     lbPodatekJ,   lbRORjub,
          LbNumerKontaJ, lbDowyplatyJUB, *podpisKwoty_};
}

void StronaJubileuszy::Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
                               const WartosciStawek& stawki) {
  trelvin::Wczytaj(Pola(), linia, wczytanie, stawki);
}

StronaSwiadczen::StronaSwiadczen(Frmlista& oknoListy) : okno(oknoListy) {
  Label1U.SetCaption("Świadczenia urlopowe (tylko podatek)");
  cmdWyliczSwUrlopowy.SetCaption("&Wylicz Swiadczenie");
  CmdDrukujUrl.SetCaption("Drukuj");
  cmdUsunSwu.SetCaption("&Usuń liste swiadczeń");
  platform::Frame& f = okno.Frame5;
  f.AddRow({&Label1U});
  f.AddRow({&lbNazwiskoImie5});
  podpisKwoty_ = &podpis("Kwota");
  f.AddRow({podpisKwoty_, &txtPodstawaU});
  f.AddRow({&podpis("Podatek"), &lbStawkaPodatkuU, &podpis("%"), &LbPodatekU});
  f.AddRow({&podpis("ROR"), &LbRoRU, &lbNrkontaRORu});
  f.AddRow({&podpis("Do wypłaty"), &LbDoWyplatyU});
  f.AddRow({&cmdWyliczSwUrlopowy, &CmdDrukujUrl, &cmdUsunSwu});
  cmdWyliczSwUrlopowy.Click.Connect([this] { LiczPodatkowa(kSwiadczenie, Pola(), okno); });
  CmdDrukujUrl.Click.Connect(
      [this] { DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, okno.Wybrana()); });
  cmdUsunSwu.Click.Connect([this] {
    UsunListePoPytaniu(okno, RodzajListyDodatkowej::kUrlopy,
                       "Czy napewno usunąć liste Swiadczen urlopowych ?",
                       "Usuwam świadczenia urlopowe! ");
  });
}

PolaPodatkowe StronaSwiadczen::Pola() {
  return {txtPodstawaU,  lbStawkaPodatkuU, LbPodatekU,   LbRoRU,
          lbNrkontaRORu, LbDoWyplatyU,     *podpisKwoty_};
}

void StronaSwiadczen::Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
                              const WartosciStawek& stawki) {
  trelvin::Wczytaj(Pola(), linia, wczytanie, stawki);
}

}  // namespace trelvin
