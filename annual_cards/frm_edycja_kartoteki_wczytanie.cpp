// The month card editor's loading: the typed month's card record of the
// editor's employee into the boxes, and the totals of that month's overtime and
// additional payments of his list beside them. Nothing is written.
#include <optional>
#include <string>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/klucz_karty.h"
#include "annual_cards/linia_dodatkow.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

const char kTytulDaty[] = "Podaj date w formacie RRmm !";

struct SumyListy {
  std::optional<double> brutto;
  std::optional<double> netto;
};

// The employee's first record in the month's card file, the reading stopping
// there; none when the file holds none of the employee's. Each card read
// reloads the employer's disability rate.
std::optional<RekordKarty> ZnajdzKarte(const std::string& sciezka, const std::string& klucz) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordKarty karta = CzytajRekordKarty(plik);
    if (KluczKarty(karta) == klucz)
      return karta;
  }
  return std::nullopt;
}

// The employee's lines of his list's additional list of the kind for the month.
std::vector<RekordListyDodatkowej> LiniePracownika(RodzajListyDodatkowej rodzaj,
                                                   const OsobaKartoteki& osoba,
                                                   const std::string& okres) {
  std::vector<RekordListyDodatkowej> linie;
  try {
    for (RekordListyDodatkowej& linia :
         CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, osoba, okres)))
      if (KluczLiniiOsoby(linia.Pesel.Text(), osoba.klucz))
        linie.push_back(std::move(linia));
  } catch (const platform::RuntimeError&) {
    // A list that is missing, or a period that names none, adds nothing.
  }
  return linie;
}

// The first overtime line: its gross, and its net paid to the account and in cash.
SumyListy SumyGodzin(const OsobaKartoteki& osoba, const std::string& okres) {
  const std::vector<RekordListyDodatkowej> linie =
      LiniePracownika(RodzajListyDodatkowej::kGodziny, osoba, okres);
  if (linie.empty())
    return {};
  const RekordListyDodatkowej& linia = linie.front();
  return {linia.Brutto.Number(), linia.KwotaROR.Number() + linia.DoWyplaty.Number()};
}

// Each of the employee's additional-payment lines computed from zero at the
// rates of the month's year, by the switches of the month's card `karta` where
// there is one; the last gives the totals, and a line whose amounts add up to 0
// ends the reading. A year whose rates cannot be read gives no totals: the
// recompute of the month tells why.
SumyListy SumyDodatkow(const OsobaKartoteki& osoba, const std::string& okres,
                       const RekordKarty* karta) {
  std::optional<StawkiRoku> stawki;
  try {
    stawki = StawkiRokuFolderu(RokOkresu(okres));
  } catch (const platform::RuntimeError&) {
    return {};
  }
  SumyListy sumy;
  for (const RekordListyDodatkowej& linia :
       LiniePracownika(RodzajListyDodatkowej::kDodatki, osoba, okres)) {
    const double razem = SumaKwotLinii(linia);
    sumy = {razem, std::nullopt};
    if (razem == 0)
      break;
    const ZapisanaLiniaDodatkow wynik =
        LiniaDodatkowZapisana(*stawki, linia, PodatnikLiniiMiesiaca(linia, osoba, karta).skladki);
    if (wynik.razem == 0)
      continue;
    sumy = {wynik.razem, Grosze(wynik.razem - wynik.potracenia)};
  }
  return sumy;
}

}  // namespace

// A period that is not four characters, or that could leave the card folder, is
// refused before anything is read. An empty box takes the month of the list
// date the editor was opened at. Amounts typed into a loaded month since its
// load or save are offered first: Tak saves them into that month, Nie drops
// them; a refused save loads nothing. Before any month is loaded nothing can be
// saved, so nothing is asked.
void FrmEdycjaKartoteki::cmdPobierz_Click() {
  if (txtDataKartoteki.Text().empty())
    txtDataKartoteki.SetText(osoba_.Okres());
  const std::string okres = txtDataKartoteki.Text();
  if (platform::Len(okres) != 4 || !ZwyklaNazwa(okres)) {
    platform::MsgBox("Źle wpisana data!", platform::mb::kYesNo | platform::mb::kCritical,
                     kTytulDaty);
    return;
  }
  if (OkresWczytany && !ZapytajOZmiany())
    return;
  double bruttoKarty = 0;
  double doWyplatyKarty = 0;
  std::optional<RekordKarty> karta;
  try {
    karta = ZnajdzKarte(SciezkaPlikuKart(osoba_, okres), osoba_.klucz);
    if (!karta) {
      platform::MsgBox("Brak danych dla wybranego pracownika za ten miesąc !",
                       platform::mb::kYesNo | platform::mb::kCritical,
                       "Brak danych dla " + osoba_.nazwisko + " " + osoba_.imie);
      return;
    }
    PokazKarte(*karta);
    ZmianyZapisane();
    OkresWczytany = okres;
    bruttoKarty = karta->Brutto;
    doWyplatyKarty = karta->DoWyplaty;
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kFileNotFound)
      return;
    platform::MsgBox("Brak kartoteki za wybrany miesiac",
                     platform::mb::kYesNo | platform::mb::kCritical, kTytulDaty);
  }
  const SumyListy godziny = SumyGodzin(osoba_, okres);
  const SumyListy dodatki = SumyDodatkow(osoba_, okres, karta ? &*karta : nullptr);
  SumaGodzin = godziny.brutto;
  NettoGodzin = godziny.netto;
  SumaDodatkow = dodatki.brutto;
  NettoDodatkow = dodatki.netto;
  PokazSumy(bruttoKarty, doWyplatyKarty);
}

void FrmEdycjaKartoteki::PokazSumy(double bruttoKarty, double doWyplatyKarty) {
  LBDodatki.SetCaption(TekstLiczby(SumaDodatkow));
  LbGodziny.SetCaption(TekstLiczby(SumaGodzin));
  lbOgolemBrutto.SetCaption(
      platform::CStr(bruttoKarty + SumaGodzin.value_or(0) + SumaDodatkow.value_or(0)));
  LbOgolemNetto.SetCaption(
      platform::CStr(doWyplatyKarty + NettoDodatkow.value_or(0) + NettoGodzin.value_or(0)));
}

void FrmEdycjaKartoteki::PokazKarte(const RekordKarty& k) {
  const auto pokaz = [](platform::TextBox& pole, double wartosc) {
    pole.SetText(platform::CStr(wartosc));
  };
  const auto pokazWariant = [](platform::TextBox& pole, const platform::Variant& wartosc) {
    pole.SetText(wartosc.IsEmpty() ? std::string() : platform::CStr(wartosc.Number()));
  };
  pokaz(txtZasadnicza, k.Zasadnicza);
  pokaz(txtFunkcyjny, k.Funkcyjny);
  pokaz(txtStazowy, k.Stazowy);
  pokaz(txtPremia, k.Premia);
  pokaz(txtSpecjalny, k.Specjalny);
  pokaz(txtInny, k.Inny);
  pokaz(txtMotywacyjny, k.Motywacyjny);
  pokaz(txtWiejski, k.Wiejski);
  pokaz(txtSpecjalistyczny, k.Specjalistyczny);
  pokaz(txtWychowawczy, k.Wychowawczy);
  pokaz(txtTrudnosciowy, k.Trudnosciowy);
  pokaz(txtEkwiwalent, k.Ekwiwalent);
  pokaz(txtNocny, k.Nocny);
  pokaz(txtWyrownania, k.Wyrownania);
  pokaz(txtSzkodliwy, k.Szkodliwy);
  pokaz(txtMieszkaniowy, k.Mieszkaniowy);
  pokaz(txtChorobowe, k.Chorobowe);
  pokaz(txtUrlopowe, k.Urlopowe);
  pokaz(txtBrutto, k.Brutto);
  pokaz(txtPodstawaPodatku, k.PodstawaPodatku);
  pokaz(txtPodstawaZdrowotna, k.PodstawaZdrowotna);
  pokaz(txtPodatekBrutto, k.PodatekBrutto);
  pokaz(txtKasaChorych, k.KasaChorych);
  pokaz(txtPodatekNetto, k.PodatekNetto);
  pokaz(txtPodstawaZUS, k.PodstawaZUS);
  pokaz(txtSkladkaEmerytalna, k.SkladkaEmerytalna);
  pokaz(txtSkladkaRentowa, k.SkladkaRentowa);
  pokaz(txtSklRentZP, k.SklRentZP);
  pokaz(txtSkladkaChorobowa, k.SkladkaChorobowa);
  pokaz(txtSkladkaWypadkowa, k.SkladkaWypadkowa);
  pokaz(txtChoroboweZUS, k.ChoroboweZUS);
  pokaz(txtZFMRata, k.ZFMRata);
  pokaz(txtKZPRata, k.KZPRata);
  pokaz(txtKZPSkladka, k.KZPSkladka);
  pokaz(txtPotracenie1, k.Potracenie1);
  pokaz(txtPotracenie2, k.Potracenie2);
  pokaz(txtPotraceniaInne, k.PotraceniaInne);
  pokaz(txtZwiazekZawodowy, k.ZwiazekZawodowy);
  pokaz(txtSolidarnosc, k.Solidarnosc);
  pokaz(txtPZU, k.PZU);
  pokaz(txtSkladkaZDRI, Grosze(k.SkladkaZDRI));
  pokaz(txtPotracenie3, k.Potracenie3);
  pokazWariant(txtZasilekPielegnacyjny, k.Pielegnacyjny);
  pokazWariant(txtZasilekRodzinny, k.Rodzinny);
  pokazWariant(txtZasilekWychowawczy, k.ZWychowawczy);
  pokazWariant(txtZasilekZUS, k.ZasilekZUS);
  pokaz(txtROR, k.ROR);
  pokaz(txtDoWyplaty, k.DoWyplaty);
  pokaz(txtUlga, k.KwotaUlgi);
  pokaz(txtStawkaP, k.ZastosStaPOD);
  ZapamietajWczytane(k);
}

}  // namespace trelvin
