// The pay view: its frames of titled rows, the loading that runs the wage
// calculation for the chosen employee and shows its results with the view's
// totals, and the closing button.
#include "payroll/frm_lista_p.h"

#include <initializer_list>
#include <optional>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

using Etykiety = platform::ControlArray<platform::Label>;

// The row of the "Podstawy" frame that shows two values.
constexpr int kWierszPodatku = 6;

void Podpisz(const Etykiety& tytuly, std::initializer_list<const char*> teksty) {
  int wiersz = tytuly.LBound();
  for (const char* tekst : teksty)
    tytuly(wiersz++).SetCaption(tekst);
}

void WyrownajDoPrawej(const Etykiety& kwoty) {
  kwoty.ForEach([](platform::Label& kwota) { kwota.SetAlignment(platform::alignment::kRight); });
}

// Widths in twips of a row's title and amount, so that the amounts of a frame
// stand in one column.
constexpr double kSzerokoscTytulu = 1900;
constexpr double kSzerokoscStawki = 600;
constexpr double kSzerokoscKwoty = 1100;
constexpr double kWysokoscWiersza = 255;

void UstawSzerokosc(platform::Label& etykieta, double szerokosc) {
  etykieta.Move(0, 0, szerokosc, kWysokoscWiersza);
}

void UlozWiersze(platform::Frame& ramka, const Etykiety& tytuly, const Etykiety& kwoty) {
  for (int wiersz = tytuly.LBound(); wiersz <= tytuly.UBound(); ++wiersz) {
    UstawSzerokosc(tytuly(wiersz), kSzerokoscTytulu);
    UstawSzerokosc(kwoty(wiersz), kSzerokoscKwoty);
    ramka.AddRow({&tytuly(wiersz), &kwoty(wiersz)});
  }
}

// Shows the values in the regional number text, from the row `pierwszy` on.
void PokazWiersze(const Etykiety& kwoty, std::initializer_list<double> wartosci, int pierwszy = 1) {
  int wiersz = pierwszy;
  for (double wartosc : wartosci)
    kwoty(wiersz++).SetCaption(platform::CStr(wartosc));
}

// Whether the list's pay file holds no record of the employee, found by the
// rule the calculation finds it. A file that cannot be read counts as holding
// one: the calculation has already reported that failure.
bool BrakRekorduPlacy(const PracownikOkna& pracownik) {
  try {
    return !ZnajdzPlace(pracownik.sciezkaPlac, pracownik.klucz, RegulaKlucza::kPelna).has_value();
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

}  // namespace

FrmListaP::FrmListaP() : Form("frmListaP") {
  UstawKontrolki();
  UlozOkno();
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmListaP::UstawKontrolki() {
  fraPlaca.SetCaption("Płaca");
  Podpisz(lbPlaca, {"Zasadnicza", "Funkcyjny", "Stażowy", "Premia", "Specjalny", "Nagroda",
                    "Motywacyjny", "Wiejski", "Specjalistycz", "Nadgodziny", "Trudnościowy",
                    "Ekwiwalent", "Nocny", "Wyrownania", "Szkodliwy", "Mieszkaniowy", "A.Razem"});
  fraPodstawy.SetCaption("Podstawy");
  Podpisz(lbPodstawy,
          {"Chorobowe", "Urlopowe", "B.BRUTTO", "PodstawaPod", "PodstawaZdr.", "Podatek Br %",
           "SkłZdrowotna", "Podatek Netto", "C.Razem", "PodstawaZUS", "Skł.Emerytalna",
           "Skł.Rentowa", "Skł.Chorobowa", "D.Razem Składki", "Skl.Wypadkowa"});
  fraPotracenia.SetCaption("Potrącenia");
  Podpisz(lbPotracenia, {"ZFM-Rata", "KZP-Rata", "KZP-Składka", "Potracenie1", "Potracenie2",
                         "Potr.Inne", "ZwiązekZaw.", "Solidarność", "PZU", "Składka Zdrow",
                         "E.Razem", "E1.Potracenia Razem= C+D+E"});
  fraZasilki.SetCaption("Zasiłki");
  Podpisz(lbZasilki, {"Pielegnacyjny", "Rodzinny", "Wychowawczy", "Zasiłek ZUS"});
  Podpisz(lbRazem, {"F.Razem zasilki", "Netto płaca", "Chorobowe ZUS", "Składki Em.i RenZUS",
                    "Podatek od ZUS", "Do wypłaty  ZUS"});
  fraRozliczenie.SetCaption("Rozliczenie");
  Podpisz(lbRozliczenie, {"Płaca Razem ", "Potracenie 3", "Placa ogółem", "ROR", "Do Wypłaty"});
  for (const Etykiety* kwoty : {&lbPlacaKwota, &lbPodstawyKwota, &lbPotraceniaKwota,
                                &lbZasilkiKwota, &lbRazemKwota, &lbRozliczenieKwota})
    WyrownajDoPrawej(*kwoty);
  lbStawkaPodatku.SetAlignment(platform::alignment::kRight);
  cmdKoniec.SetCaption("&Koniec");
}

void FrmListaP::UlozOkno() {
  UlozWiersze(fraPlaca, lbPlaca, lbPlacaKwota);
  for (int wiersz = lbPodstawy.LBound(); wiersz <= lbPodstawy.UBound(); ++wiersz) {
    UstawSzerokosc(lbPodstawyKwota(wiersz), kSzerokoscKwoty);
    if (wiersz == kWierszPodatku) {
      // The tax row holds the rate between its title and its amount.
      UstawSzerokosc(lbPodstawy(wiersz), kSzerokoscTytulu - kSzerokoscStawki);
      UstawSzerokosc(lbStawkaPodatku, kSzerokoscStawki);
      fraPodstawy.AddRow({&lbPodstawy(wiersz), &lbStawkaPodatku, &lbPodstawyKwota(wiersz)});
    } else {
      UstawSzerokosc(lbPodstawy(wiersz), kSzerokoscTytulu);
      fraPodstawy.AddRow({&lbPodstawy(wiersz), &lbPodstawyKwota(wiersz)});
    }
  }
  UlozWiersze(fraPotracenia, lbPotracenia, lbPotraceniaKwota);
  UlozWiersze(fraZasilki, lbZasilki, lbZasilkiKwota);
  AddRow({&fraPlaca, &fraPodstawy, &fraPotracenia, &fraZasilki});
  for (int wiersz = lbRazem.LBound(); wiersz <= lbRazem.UBound(); ++wiersz) {
    UstawSzerokosc(lbRazem(wiersz), kSzerokoscTytulu);
    UstawSzerokosc(lbRazemKwota(wiersz), kSzerokoscKwoty);
    AddRow({&lbRazem(wiersz), &lbRazemKwota(wiersz)});
  }
  UlozWiersze(fraRozliczenie, lbRozliczenie, lbRozliczenieKwota);
  AddRow({&fraRozliczenie});
  AddRow({&LbOkres, &cmdKoniec});
}

// The view is filled once, for the employee it is opened for on his list,
// which its caption names.
void FrmListaP::Form_Load() {
  if (WariantPlatnika(kWariantWychowawstwo, NipPlatnika))
    lbPlaca(10).SetCaption("Wychowawczy");
  const PracownikOkna pracownik = PracownikDoWczytania();
  SetCaption("Płaca dla " + pracownik.nazwisko + " " + pracownik.imie + " -" + pracownik.opisListy);
  // The month of the list the pay is computed for, not the day the view is
  // opened; none before a list date is given.
  if (platform::IsDate(pracownik.dataListy))
    LbOkres.SetCaption(platform::Format(platform::CDate(pracownik.dataListy), "mmmm,yyyy"));
  PokazWyniki(ObliczPlace(pracownik));
}

void FrmListaP::PokazWyniki(double stawkaPodatku) {
  Urlopowe = UrlopDni * UrlopStawka;
  ZaokraglijDoGroszy(Urlopowe);
  PokazPlace();
  PokazPodstawy(stawkaPodatku);
  PokazPotracenia();
  PokazZasilki();
  PokazRozliczenie();
}

void FrmListaP::cmdKoniec_Click() {
  Unload();
}

// The employee on his list at his list date. The calculation reports its own
// failures, but not a missing pay record: the results would then hold another
// employee's month, so the view says so and shows zeros instead. Returns the
// tax rate of the pay record the calculation read, 0 when it read none. A year
// without rates is refused with its words, and the view shows zeros.
double FrmListaP::ObliczPlace(const PracownikOkna& pracownik) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(pracownik.Rok());
  if (!stawki) {
    ZerujWynikiPlacy();
    return 0;
  }
  WyliczonaWyplata wyliczona;
  const bool policzona =
      WyliczWyplateOsoby(pracownik, *stawki, wyliczona) && wyliczona.wynik.policzony;
  if (policzona || !BrakRekorduPlacy(pracownik))
    return wyliczona.dane.placa.ZastosStaPOD;
  platform::MsgBox("Brak danych placowych dla " + pracownik.nazwisko + " " + pracownik.imie,
                   platform::mb::kInformation, "Uzupełnij dane tego pracownika w module Płaca !");
  ZerujWynikiPlacy();
  return 0;
}

// A: the sixteen components and the holiday pay, not rounded.
void FrmListaP::PokazPlace() {
  const std::initializer_list<double> skladniki = {
      ZasadniczaMiesiaca,      FunkcyjnyMiesiaca,   StazowyMiesiaca,      PremiaMiesiaca,
      SpecjalnyMiesiaca,       InnyMiesiaca,        MotywacyjnyMiesiaca,  WiejskiMiesiaca,
      SpecjalistycznyMiesiaca, WychowawczyMiesiaca, TrudnosciowyMiesiaca, EkwiwalentMiesiaca,
      NocnyMiesiaca,           WyrownaniaMiesiaca,  SzkodliwyMiesiaca,    MieszkaniowyMiesiaca};
  razemA_ = 0;
  for (double skladnik : skladniki)
    razemA_ += skladnik;
  razemA_ += Urlopowe;
  PokazWiersze(lbPlacaKwota, skladniki);
  lbPlacaKwota(17).SetCaption(platform::CStr(razemA_));
}

// B = A + sick pay, not rounded; C is the tax and health contribution the
// calculation withholds; D the employee's three contributions, rounded.
void FrmListaP::PokazPodstawy(double stawkaPodatku) {
  lbStawkaPodatku.SetCaption(platform::CStr(stawkaPodatku));
  PokazWiersze(
      lbPodstawyKwota,
      {Chorobowe, Urlopowe, razemA_ + Chorobowe, PodstawaPodatku, PodstawaZdrowotna, PodatekBrutto,
       KasaChorych, PodatekNetto, PodatekKasa, PodstawaZUS, SkladkaEmerytalna, SkladkaRentowa,
       SkladkaChorobowa, ZaokraglijDoGroszy(SkladkaEmerytalna + SkladkaRentowa + SkladkaChorobowa),
       SkladkaWypadkowa});
}

// E: the deductions with the rounded health part, not rounded itself.
void FrmListaP::PokazPotracenia() {
  ZaokraglijDoGroszy(SkladkaZDRIMiesiaca);
  const double razemE = KZPRataMiesiaca + ZFMRataMiesiaca + KZPSkladkaMiesiaca +
                        Potracenie1Miesiaca + Potracenie2Miesiaca + SkladkaZDRIMiesiaca +
                        PotraceniaInneMiesiaca + ZwiazekZawodowyMiesiaca + SolidarnoscMiesiaca +
                        PZUMiesiaca;
  PokazWiersze(lbPotraceniaKwota,
               {ZFMRataMiesiaca, KZPRataMiesiaca, KZPSkladkaMiesiaca, Potracenie1Miesiaca,
                Potracenie2Miesiaca, PotraceniaInneMiesiaca, ZwiazekZawodowyMiesiaca,
                SolidarnoscMiesiaca, PZUMiesiaca, SkladkaZDRIMiesiaca, razemE, PotraceniaOgolem});
}

// F: the four allowances (an empty one is 0), rounded; beside it the net pay
// with them and the sick pay social insurance pays, whose total is shown in the
// plain number text.
void FrmListaP::PokazZasilki() {
  const double pielegnacyjny = LiczbaPola(PielegnacyjnyMiesiaca);
  const double rodzinny = LiczbaPola(RodzinnyMiesiaca);
  const double wychowawczy = LiczbaPola(ZWychowawczyMiesiaca);
  const double zasilekZUS = LiczbaPola(ZasilekZUSMiesiaca);
  PokazWiersze(lbZasilkiKwota, {pielegnacyjny, rodzinny, wychowawczy, zasilekZUS});
  razemF_ = ZaokraglijDoGroszy(pielegnacyjny + rodzinny + wychowawczy + zasilekZUS);
  PokazWiersze(lbRazemKwota, {razemF_, Netto + razemF_});
  lbRazemKwota(3).SetCaption(platform::Str(ZaokraglijDoGroszy(ZasilekMacierzynski + ChoroboweZUS)));
  PokazWiersze(lbRazemKwota,
               {SkladkiOdZUS, PodatekZUS,
                ZaokraglijDoGroszy(ZasilekMacierzynski + ChoroboweZUS - PodatekZUS - SkladkiOdZUS)},
               4);
}

// P and the totals after it: the net pay with the allowances and the sick pay
// social insurance pays, less its tax and contributions, each rounded once.
void FrmListaP::PokazRozliczenie() {
  const double razemP =
      Netto + razemF_ + ChoroboweZUS + ZasilekMacierzynski - PodatekZUS - SkladkiOdZUS;
  const double naRachunek =
      KwotaROR + ChoroboweZUS + ZasilekMacierzynski - PodatekZUS - SkladkiOdZUS;
  PokazWiersze(lbRozliczenieKwota, {ZaokraglijDoGroszy(razemP), Potracenie3Miesiaca,
                                    ZaokraglijDoGroszy(razemP - Potracenie3Miesiaca),
                                    ZaokraglijDoGroszy(naRachunek), DoWyplaty});
}

}  // namespace trelvin
