// The month card editor's recomputation: the income tax, the health and
// social-insurance contributions, the deductions and the amount to pay from the
// three bases the user typed, at the rates of the edited month's year. It writes
// no file; its intermediate results stay in the wage calculation's shared values.
#include <optional>
#include <string>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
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

}  // namespace

// The tax reads the health amount shown before this run and the deductions the
// contributions shown before it, so a changed base settles in two runs. The
// month loaded (before one is, the month the editor was opened at) is worked
// at its own year's rates, whatever list date is in force; a year the rates
// file holds no record of is refused and nothing is recomputed.
void FrmEdycjaKartoteki::Przelicz() {
  if (!PodstawyWpisane())
    return;
  const std::optional<StawkiRoku> stawki =
      StawkiRokuDoKroku(RokOkresu(OkresWczytany.value_or(osoba_.Okres())));
  if (!stawki)
    return;
  const double podatek = PrzeliczPodatek(*stawki);
  const Zdrowotna zdrowotna = PrzeliczZdrowotna(*stawki);
  const double potracenia =
      SumaPol({&txtSkladkaRentowa, &txtSkladkaEmerytalna, &txtSkladkaChorobowa, &txtZFMRata,
               &txtKZPRata, &txtKZPSkladka, &txtPotracenie1, &txtPotracenie2, &txtSkladkaZDRI,
               &txtZwiazekZawodowy, &txtSolidarnosc, &txtPZU, &txtPotraceniaInne}) +
      podatek;
  PrzeliczSkladkiZUS(*stawki);
  double doWyplaty = LiczbaZPola(txtBrutto) - potracenia - LiczbaZPola(txtROR);
  ZaokraglijDoGroszy(doWyplaty);
  txtKasaChorych.SetText(platform::CStr(zdrowotna.odliczana));
  txtSkladkaZDRI.SetText(platform::CStr(zdrowotna.indywidualna));
  txtDoWyplaty.SetText(platform::CStr(doWyplaty));
  PokazSumy(LiczbaZPola(txtBrutto), doWyplaty);
}

// Only an empty box or a bare "0" is refused; the checks stop at the first.
bool FrmEdycjaKartoteki::PodstawyWpisane() const {
  if (PustyLubZero(txtPodstawaPodatku))
    return OdmowaZKomunikatem(kZastanowSie);
  if (PustyLubZero(txtBrutto))
    return OdmowaZKomunikatem("Błąd wpisania kwoty Brutto - nie moze byc 0");
  if (PustyLubZero(txtPodstawaZdrowotna) || PustyLubZero(txtPodstawaZUS))
    return OdmowaZKomunikatem(kZastanowSie);
  return true;
}

// The first rate of the year on the tax base, less the relief for the gross
// tax, and less the health amount the box showed for the net tax, which is
// returned.
double FrmEdycjaKartoteki::PrzeliczPodatek(const StawkiRoku& stawki) {
  const double stawka = platform::Val(stawki.Stawka1) / 100;
  double podatek = LiczbaZPola(txtPodstawaPodatku) * stawka;
  ZaokraglijDoGroszy(podatek);
  const double ulga = LiczbaZPola(txtUlga);
  txtPodatekBrutto.SetText(platform::CStr(podatek - ulga));
  double netto = podatek - ulga - LiczbaZPola(txtKasaChorych);
  ZaokraglijDoZlotych(netto);
  txtPodatekNetto.SetText(platform::CStr(netto));
  return netto;
}

// The health contribution on its base, each part rounded up to the grosz.
FrmEdycjaKartoteki::Zdrowotna FrmEdycjaKartoteki::PrzeliczZdrowotna(const StawkiRoku& stawki) {
  const double podstawa = LiczbaZPola(txtPodstawaZdrowotna);
  SkladkaZDRIMiesiaca = stawki.StawkaZDI * podstawa;
  const double indywidualna = ZaokraglijDoGroszyWGore(SkladkaZDRIMiesiaca);
  double calosc = stawki.StawkaKasyChorych * podstawa;
  KasaChorych = ZaokraglijDoGroszyWGore(calosc);
  return {KasaChorych - indywidualna, indywidualna};
}

// The contributions on the social-insurance base, whatever the employee's
// switches; a base above 0 is first rounded to grosze.
void FrmEdycjaKartoteki::PrzeliczSkladkiZUS(const StawkiRoku& stawki) {
  double podstawa = LiczbaZPola(txtPodstawaZUS);
  if (podstawa > 0)
    ZaokraglijDoGroszy(podstawa);
  const auto wGore = [](double kwota) { return ZaokraglijDoGroszyWGore(kwota); };
  SkladkaRentowa = wGore(stawki.StawkaRentowa * podstawa);
  SkladkaEmerytalna = stawki.StawkaEmerytalna * podstawa;
  SklRentZP = wGore(stawki.StawkaRentowaPracodawcy * podstawa);
  SkladkaChorobowa = wGore(stawki.StawkaChorobowa * podstawa);
  double wypadkowa = stawki.StawkaWypadkowa * podstawa;
  txtSkladkaRentowa.SetText(platform::CStr(SkladkaRentowa));
  txtSklRentZP.SetText(platform::CStr(SklRentZP));
  txtSkladkaEmerytalna.SetText(platform::CStr(ZaokraglijDoGroszyWGore(SkladkaEmerytalna)));
  txtSkladkaChorobowa.SetText(platform::CStr(SkladkaChorobowa));
  txtSkladkaWypadkowa.SetText(platform::CStr(wGore(wypadkowa)));
}

}  // namespace trelvin
