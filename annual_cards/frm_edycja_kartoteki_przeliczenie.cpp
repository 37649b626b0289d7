// The month card editor's recomputation: from the gross and the three bases the
// user typed, the contributions, the health contribution, the income tax, the
// deductions and the amount to pay, through the wage calculation's own stages at
// the rates of the edited month's year, with the year's pay before the month as
// the list's stored months give it, its tax thresholds and yearly ceiling. It
// writes no file.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_zapisana.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/wylicz.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

const char kZastanowSie[] = " Zastanów sie co robisz?? ";

bool PustyLubZero(const platform::TextBox& pole) {
  return pole.Text().empty() || pole.Text() == "0";
}

bool OdmowaZKomunikatem(const char* tekst) {
  platform::MsgBox(tekst, platform::mb::kCritical);
  return false;
}

double SumaPol(std::initializer_list<const platform::TextBox*> pola) {
  double suma = 0;
  for (const platform::TextBox* pole : pola)
    suma += LiczbaZPola(*pole);
  return suma;
}

// The pay record the month's card stands for: its contribution switches, code,
// group and investment relief; a month not loaded has every switch on.
RekordPlacy PlacaKarty(const RekordKarty& karta, bool wczytana) {
  RekordPlacy placa;
  placa.Emerytalna = wczytana ? karta.FlagaEmerytalna : 1;
  placa.Rentowa = wczytana ? karta.FlagaRentowa : 1;
  placa.Chorobowa = wczytana ? karta.FlagaChorobowa : 1;
  placa.Wypadkowa = wczytana ? karta.FlagaWypadkowa : 1;
  placa.Zdrowotna = wczytana ? karta.FlagaZdrowotna : 1;
  placa.KodUbezpieczenia = karta.KodUbezpieczenia;
  placa.Grupa = karta.Grupa;
  placa.UlgaInwestycyjna = karta.UlgaInwestycyjna;
  return placa;
}

// The person the month's card names: his birth date and group, for the rule of
// the employee under 26.
RekordOsoby OsobaKarty(const RekordKarty& karta) {
  RekordOsoby osoba;
  osoba.Nazwisko = karta.Nazwisko;
  osoba.Imie = karta.Imie;
  osoba.Pesel = karta.Pesel.Text();
  osoba.DataUrodzenia = karta.DataUrodzenia;
  osoba.Grupa = karta.Grupa;
  return osoba;
}

}  // namespace

// The month loaded (before one is, the month the editor was opened at) is
// worked at its own year's rates, whatever list date is in force; a year the
// rates file holds no record of is refused and nothing is recomputed.
void FrmEdycjaKartoteki::Przelicz() {
  if (PodstawyWpisane())
    PrzeliczMiesiac(OkresWczytany.value_or(osoba_.Okres()));
}

// A month other than the loaded one (a save into it) is worked as dated on its
// first day, with the year its earlier months give.
bool FrmEdycjaKartoteki::PrzeliczMiesiac(const std::string& okres) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return false;
  const bool wczytana = OkresWczytany.has_value();
  const RekordKarty& karta = kartaWczytana_;
  DaneWyliczenia dane;
  dane.stawki = StawkiZRekordu(stawki->rekord, BezResztyBinarnej(karta.StawkaWypadkowa * 100));
  dane.placa = PlacaKarty(karta, wczytana);
  dane.placa.KwotaUlgi = LiczbaZPola(txtUlga);
  dane.osoba = OsobaKarty(karta);
  dane.nazwiskoOsoby = osoba_.nazwisko;
  dane.dataListy = wczytana && okres == *OkresWczytany && !karta.DataListy.empty()
                       ? karta.DataListy
                       : "01-" + platform::Right(okres, 2) + "-" + RokOkresu(okres);
  // The month's card holds the field as it was when the card was made; the
  // earlier pay typed is the pay record's.
  const PlacaRoku rok =
      MiesiaceRoku(osoba_, okres)
          .PlacaRokuOsoby(osoba_.klucz,
                          {LiczbaPola(karta.Pole130), PlacaSprzedListyOsoby(osoba_, osoba_.klucz)});
  dane.placa.BruttoOd01 = rok.podstawy;
  dane.placaRokuPonadPodstawami = rok.ponadPodstawami;
  // The room the card took after the set's other lists, which its item 137
  // keeps and the set declares it by.
  dane.podstawyInnychList = PodstawyInnychListKarty(karta);
  const WynikWyliczenia wynik = WyliczZKwot(
      dane, {LiczbaZPola(txtBrutto), LiczbaZPola(txtPodstawaZUS), LiczbaZPola(txtPodstawaZdrowotna),
             LiczbaZPola(txtPodstawaPodatku), wczytana ? karta.KosztyUzyskania : 0});
  // Without a month loaded there is no person whose records a message could
  // name: only the typed figures are worked.
  if (wczytana)
    for (const Komunikat& k : wynik.komunikaty)
      platform::MsgBox(k.tekst, k.styl, k.tytul);
  if (!wynik.policzony)
    return false;
  przeliczenie_ = Przeliczenie{.okres = okres, .rok = rok, .niedobor = 0, .teksty = {}};
  PokazWyliczenie(wynik.wyniki);
  if (!wczytana)
    przeliczenie_.reset();
  else
    przeliczenie_->teksty.Zapamietaj(PolaKarty());
  return true;
}

// A gross that is an empty box or a bare "0" is refused naming it.
bool FrmEdycjaKartoteki::BruttoWpisane() const {
  return !PustyLubZero(txtBrutto) ||
         OdmowaZKomunikatem("Błąd wpisania kwoty Brutto - nie moze byc 0");
}

// Only an empty box or a bare "0" is refused; the checks stop at the first.
bool FrmEdycjaKartoteki::PodstawyWpisane() const {
  if (PustyLubZero(txtPodstawaPodatku))
    return OdmowaZKomunikatem(kZastanowSie);
  if (!BruttoWpisane())
    return false;
  if (PustyLubZero(txtPodstawaZdrowotna) || PustyLubZero(txtPodstawaZUS))
    return OdmowaZKomunikatem(kZastanowSie);
  return true;
}

// The results in their boxes, and the amount to pay as the payroll pays it:
// the gross less the contributions, the tax and the health contribution, then
// the deductions typed, each withheld only as far as the pay reaches, in the
// payroll's order (PotracKolejno), what goes to the account only as far as
// what is left (PodzielNaKonto). A shortfall is named, as the card run names
// it, and the save keeps it.
void FrmEdycjaKartoteki::PokazWyliczenie(const WynikiPlacy& r) {
  const auto pokaz = [](platform::TextBox& pole, double kwota) {
    pole.SetText(platform::CStr(BezResztyBinarnej(kwota)));
  };
  pokaz(txtSkladkaEmerytalna, r.SkladkaEmerytalna);
  pokaz(txtSkladkaRentowa, r.SkladkaRentowa);
  pokaz(txtSklRentZP, r.SklRentZP);
  pokaz(txtSkladkaChorobowa, r.SkladkaChorobowa);
  pokaz(txtSkladkaWypadkowa, r.SkladkaWypadkowa);
  pokaz(txtPodatekBrutto, r.PodatekBrutto);
  pokaz(txtKasaChorych, r.KasaChorych);
  pokaz(txtSkladkaZDRI, r.SkladkaZDRIMiesiaca);
  pokaz(txtPodatekNetto, r.PodatekNetto);
  const double obowiazkowe =
      SumaPol({&txtSkladkaRentowa, &txtSkladkaEmerytalna, &txtSkladkaChorobowa, &txtKasaChorych,
               &txtSkladkaZDRI, &txtPodatekNetto});
  WynikiPlacy wyplata;
  const std::pair<double WynikiPlacy::*, platform::TextBox*> potracenia[] = {
      {&WynikiPlacy::Potracenie1Miesiaca, &txtPotracenie1},
      {&WynikiPlacy::Potracenie2Miesiaca, &txtPotracenie2},
      {&WynikiPlacy::KZPRataMiesiaca, &txtKZPRata},
      {&WynikiPlacy::ZFMRataMiesiaca, &txtZFMRata},
      {&WynikiPlacy::KZPSkladkaMiesiaca, &txtKZPSkladka},
      {&WynikiPlacy::ZwiazekZawodowyMiesiaca, &txtZwiazekZawodowy},
      {&WynikiPlacy::SolidarnoscMiesiaca, &txtSolidarnosc},
      {&WynikiPlacy::PZUMiesiaca, &txtPZU},
      {&WynikiPlacy::PotraceniaInneMiesiaca, &txtPotraceniaInne}};
  for (const auto& [pole, pudelko] : potracenia)
    wyplata.*pole = LiczbaZPola(*pudelko);
  const double zostalo = Grosze(LiczbaZPola(txtBrutto) - obowiazkowe);
  const PotraceniaPotracone potracone = PotracKolejno(wyplata, zostalo);
  for (const auto& [pole, pudelko] : potracenia)
    pokaz(*pudelko, wyplata.*pole);
  wyplata.DoWyplaty = Grosze(std::max(zostalo - potracone.suma, 0.0));
  PodzielNaKonto(wyplata, LiczbaZPola(txtROR));
  pokaz(txtROR, wyplata.KwotaROR);
  pokaz(txtDoWyplaty, wyplata.DoWyplaty);
  PokazSumy(LiczbaZPola(txtBrutto), wyplata.DoWyplaty);
  przeliczenie_->niedobor = Grosze(potracone.niedobor);
  if (potracone.niedobor > 0)
    platform::MsgBox(ZdanieONiedoborach({NiedoborOsoby(osoba_, potracone.niedobor)}),
                     platform::mb::kExclamation, "Niedobór");
}

}  // namespace trelvin
