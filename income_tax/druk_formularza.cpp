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

double RozmiarDlaDrukarki(const std::string& rodzaj, double rozmiar, double zwykly) {
  return RodzajDrukarki == rodzaj ? rozmiar : zwykly;
}

void PustaLiniaDlaDrukarki(platform::PrintSurface& wydruk, const std::string& rodzaj,
                           double rozmiar, double zwykly) {
  // Other printer kinds leave before either size is set, so their font size stays as the caller
  // left it.
  if (RodzajDrukarki != rodzaj)
    return;
  LiniaFormularza(wydruk, rozmiar);
  wydruk.SetFontSize(zwykly);
}

// Only an empty Variant gives blanks; an amount of 0 is still formatted as a number.
std::string KwotaWPolu(const platform::Variant& kwota) {
  return kwota.IsEmpty() ? platform::Space(10) : KwotaNaTekst10(kwota);
}

void WierszZKosztami(platform::PrintSurface& wydruk, const UkladWierszaZKosztami& uklad,
                     const platform::Variant& przychod, const platform::Variant& koszty,
                     const platform::Variant& zaliczka) {
  // An empty amount counts as 0 in the sums, while its box still prints blank: income 1000 with
  // empty costs gives a result of 1000 beside ten blanks.
  const auto kwota = [](const platform::Variant& v) { return v.IsEmpty() ? 0.0 : v.Number(); };
  // The row takes up its one line even without income, so the rows below stay in their boxes.
  if (kwota(przychod) <= 0) {
    wydruk.Print();
    return;
  }
  const double dochod = BezResztyBinarnej(kwota(przychod) - kwota(koszty));
  // Both branches fill the same width, so the advance keeps its column: with przedDochodem 2, a
  // result of 0 leaves 12 blanks and any other puts 2 blanks before its ten characters.
  const std::string kolumnaDochodu = dochod == 0 ? platform::Space(uklad.przedDochodem + 10)
                                                 : platform::Space(uklad.przedDochodem) +
                                                       KwotaNaTekst10(platform::Variant(dochod));
  wydruk.Print(MarginesWydruku + platform::Space(uklad.wciecie) + uklad.przedPrzychodem +
               KwotaWPolu(przychod) + uklad.przedKosztami + KwotaWPolu(koszty) + kolumnaDochodu +
               uklad.przedZaliczka + KwotaWPolu(zaliczka));
}

}  // namespace trelvin
