// The contribution and tax chain of a payment outside the monthly pay.
#include "payroll/skladki_i_podatek.h"

#include "common/zmiene.h"
#include "records/rekord_stawek.h"

namespace trelvin {

std::optional<double> PodstawaPodPulapem(double kwotaGRE, double suma, double kwota) {
  if (kwotaGRE <= 0)
    return std::nullopt;
  if (suma >= kwotaGRE)
    return 0.0;
  if (suma + kwota > kwotaGRE)
    return BezResztyBinarnej(kwotaGRE - suma);
  return std::nullopt;
}

double PlacaPrzedDodatkiem(const RekordListyDodatkowej& linia) {
  return LiczbaPola(linia.BruttoOd01) + LiczbaPola(linia.Podstawa);
}

SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const OdmianaLancucha& odmiana) {
  const Wylaczenia& wylaczenia = odmiana.wylaczenia;
  SkladkiIPodatek w;
  if (!wylaczenia.skladki) {
    const double podstawa = odmiana.podstawaEmerytalnoRentowa.value_or(brutto);
    w.emerytalna = Grosze(podstawa * stawki.emerytalna);
    w.rentowa = Grosze(podstawa * stawki.rentowa);
    w.chorobowa = Grosze(brutto * stawki.chorobowa);
  }
  w.razemSkladki = Grosze(w.emerytalna + w.rentowa + w.chorobowa);
  w.podstawaZdrowotna = Grosze(brutto - w.razemSkladki);
  if (!wylaczenia.zdrowotna) {
    w.skladkaZdrowotna = Grosze(w.podstawaZdrowotna * stawki.zdrowotnaNieodliczana);
    w.skladkaZDRI = Grosze(w.podstawaZdrowotna * stawki.zdi);
  }
  w.podstawaPodatku = Zlote(brutto - w.razemSkladki);
  w.podatekBrutto = Grosze(odmiana.podatekBrutto.value_or(w.podstawaPodatku * stawkaPodatku));
  if (!wylaczenia.podatek)
    w.podatek = Zlote(w.podatekBrutto - w.skladkaZdrowotna);
  w.razemPotracenia = Grosze(w.razemSkladki + w.skladkaZdrowotna + w.podatek + w.skladkaZDRI);
  w.netto = Grosze(brutto - w.razemPotracenia);
  return w;
}

SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const Wylaczenia& wylaczenia) {
  OdmianaLancucha odmiana;
  odmiana.wylaczenia = wylaczenia;
  return LiczSkladkiIPodatek(stawki, brutto, stawkaPodatku, odmiana);
}

}  // namespace trelvin
