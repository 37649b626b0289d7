// The pieces of the printouts onto pre-printed tax forms.
#include "income_tax/druk_formularza.h"

#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/text.h"

namespace trelvin {

void UstawCzcionkeFormularza(platform::PrintSurface& wydruk, double rozmiar) {
  wydruk.SetFontName("Courier New");
  wydruk.SetFontSize(rozmiar);
  wydruk.SetFontBold(true);
}

void LiniaFormularza(platform::PrintSurface& wydruk, double rozmiar, const std::string& tekst) {
  wydruk.SetFontSize(rozmiar);
  wydruk.Print(tekst);
}

void PusteLinie(platform::PrintSurface& wydruk, int ile, double rozmiar) {
  for (int i = 0; i < ile; ++i)
    LiniaFormularza(wydruk, rozmiar);
}

std::string Odstep(int ile) {
  return platform::Space(static_cast<std::size_t>(ile));
}

std::string DoLewej(const std::string& tekst, int szerokosc) {
  return platform::PadRight(tekst, static_cast<std::size_t>(szerokosc));
}

std::string DoPrawej(const std::string& tekst, int szerokosc) {
  const auto n = static_cast<std::size_t>(szerokosc);
  return platform::Right(platform::Space(n) + tekst, n);
}

double RozmiarDlaDrukarki(const std::string& rodzaj, double rozmiar, double zwykly) {
  return RodzajDrukarki == rodzaj ? rozmiar : zwykly;
}

void PustaLiniaDlaDrukarki(platform::PrintSurface& wydruk, const std::string& rodzaj,
                           double rozmiar, double zwykly) {
  if (RodzajDrukarki != rodzaj)
    return;
  LiniaFormularza(wydruk, rozmiar);
  wydruk.SetFontSize(zwykly);
}

std::string KwotaWPolu(const platform::Variant& kwota) {
  return kwota.IsEmpty() ? Odstep(10) : KwotaNaTekst10(kwota);
}

void WierszZKosztami(platform::PrintSurface& wydruk, const UkladWierszaZKosztami& uklad,
                     const platform::Variant& przychod, const platform::Variant& koszty,
                     const platform::Variant& zaliczka) {
  const auto kwota = [](const platform::Variant& v) { return v.IsEmpty() ? 0.0 : v.Number(); };
  if (kwota(przychod) <= 0) {
    wydruk.Print();
    return;
  }
  const double dochod = BezResztyBinarnej(kwota(przychod) - kwota(koszty));
  const std::string kolumnaDochodu =
      dochod == 0 ? Odstep(uklad.przedDochodem + 10)
                  : Odstep(uklad.przedDochodem) + KwotaNaTekst10(platform::Variant(dochod));
  wydruk.Print(MarginesWydruku + Odstep(uklad.wciecie) + uklad.przedPrzychodem +
               KwotaWPolu(przychod) + uklad.przedKosztami + KwotaWPolu(koszty) + kolumnaDochodu +
               uklad.przedZaliczka + KwotaWPolu(zaliczka));
}

}  // namespace trelvin
