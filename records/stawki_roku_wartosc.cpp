// The values a year's rates record gives, derived once.
#include "records/stawki_roku_wartosc.h"

#include "records/rekord_stawek.h"

namespace trelvin {

// Takes the record apart by kind of field: texts through Text(), amounts through LiczbaPola, and
// the contribution fractions from one UlamkiRekordu call. The whole record is kept as well, since
// ProcentKasyChorych and ProcentZDI read its percents later.
StawkiRoku StawkiZRekordu(const RekordStawek& rekord, double wypadkowaPlatnika) {
  StawkiRoku s;
  s.rok = rekord.Rok.Text();
  s.rekord = rekord;
  s.Stawka1 = rekord.Stawka1.Text();
  s.Stawka2 = rekord.Stawka2.Text();
  s.Stawka3 = rekord.Stawka3.Text();
  s.ProgI = rekord.ProgI.Text();
  s.ProgII = rekord.ProgII.Text();
  s.ProgIII = rekord.ProgIII.Text();
  s.ProgIV = rekord.ProgIV.Text();
  s.PodstawaDoKZP = rekord.PodstawaDoKZP.Text();
  s.Solidarnosc = LiczbaPola(rekord.Solid);
  s.ZwiazekZawodowy = LiczbaPola(rekord.SklZWZ);
  s.MinBrutto = LiczbaPola(rekord.MinBrutto);
  s.Trzynastka = LiczbaPola(rekord.Trzynastka);
  s.KwotaGRE = LiczbaPola(rekord.KwotaGRE);
  s.PRKu = LiczbaPola(rekord.PRKu);
  s.KwPodstZDRwlasciciela = LiczbaPola(rekord.KwPodstZDRwlasciciela);
  s.KwPodstZUSswiadczSoc = rekord.KwPodstZUSswiadczSoc;
  const UlamkiStawekRoku u = UlamkiRekordu(rekord, wypadkowaPlatnika);
  s.StawkaRentowa = u.rentowa;
  s.StawkaRentowaPracodawcy = u.rentowaPracodawcy;
  s.StawkaEmerytalna = u.emerytalna;
  s.StawkaChorobowa = u.chorobowa;
  s.StawkaWypadkowa = u.wypadkowa;
  s.StawkaKasyChorych = u.kasyChorych;
  s.StawkaFP = u.fp;
  s.StawkaFGSP = u.fgsp;
  s.StawkaZDI = u.zdi;
  s.StawkaFEP = u.fep;
  // A record of 9 and 7.75 percent gives .09 - .0775 = .0125, taken on the fractions as they come,
  // without rounding here.
  s.StawkaZdrowotnaNieodliczana = u.kasyChorych - u.zdi;
  return s;
}

double ProcentKasyChorych(const StawkiRoku& stawki) {
  // Gives 9 for a record of 9 percent, where StawkaKasyChorych holds .09, so the two cannot stand
  // in for each other.
  return LiczbaPola(stawki.rekord.Kasach);
}

double ProcentZDI(const StawkiRoku& stawki) {
  return LiczbaPola(stawki.rekord.StZDI);
}

}  // namespace trelvin
