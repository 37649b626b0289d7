// The contribution and tax chain of a payment outside the monthly pay.
#include "payroll/skladki_i_podatek.h"

#include <algorithm>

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

double PodatekPrzedZdrowotna(const ProgPodatku& prog, double suma, double podstawa) {
  const double miejsce = std::max(0.0, prog.prog - suma);
  const double ponizej = std::min(podstawa, miejsce);
  return ponizej * prog.stawka1 + (podstawa - ponizej) * prog.stawka2;
}

double StawkaDodatku(const ProgPodatku& prog, double suma, double kwota) {
  return suma + kwota > prog.prog ? prog.stawka2 : prog.stawka1;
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
  w.podatekBrutto =
      Grosze(odmiana.poProgu ? PodatekPrzedZdrowotna(odmiana.poProgu->prog, odmiana.poProgu->suma,
                                                     w.podstawaPodatku)
                             : w.podstawaPodatku * stawkaPodatku);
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

SkladkiIPodatek LiczDodatek(const StawkiLancucha& stawki, const ProgPodatku& prog, double suma,
                            double kwota, const Wylaczenia& wylaczenia) {
  const OdmianaLancucha odmiana{wylaczenia, PodstawaPodPulapem(stawki.kwotaGRE, suma, kwota),
                                PodatekPoProgu{prog, suma}};
  return LiczSkladkiIPodatek(stawki, kwota, StawkaDodatku(prog, suma, kwota), odmiana);
}

SkladkiIPodatek LiczGodziny(const StawkiLancucha& stawki, double suma, double brutto,
                            double stawkaPodatku) {
  const OdmianaLancucha odmiana{{}, PodstawaPodPulapem(stawki.kwotaGRE, suma, brutto), {}};
  return LiczSkladkiIPodatek(stawki, brutto, stawkaPodatku, odmiana);
}

}  // namespace trelvin
