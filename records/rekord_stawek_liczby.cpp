// The numbers the rates record's fields hold and its contribution rates as
// fractions: functions of the record's values, which the wage calculation uses;
// the file's reading and writing are in rekord_stawek.cpp.
#include "records/rekord_stawek.h"

#include <optional>

#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

double LiczbaPola(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kText)
    return platform::Val(pole.Text());
  return pole.Number();
}

std::optional<double> LiczbaPolaZapisanego(const platform::Variant& pole) {
  if (pole.IsEmpty() || platform::Trim(pole.Text()).empty())
    return std::nullopt;
  return LiczbaPola(pole);
}

UlamkiStawekRoku UlamkiRekordu(const RekordStawek& rekord, double wypadkowaPlatnika) {
  const double rentowa = LiczbaPola(rekord.Ubrent);
  UlamkiStawekRoku u;
  u.rentowa = LiczbaPola(rekord.SklRentPrd) == 0 ? rentowa / 2 / 100 : rentowa / 100;
  u.rentowaPracodawcy = UlamekRentowyPracodawcy(rekord);
  u.emerytalna = LiczbaPola(rekord.Ubemer) / 200;
  u.chorobowa = LiczbaPola(rekord.UbChor) / 100;
  u.wypadkowa = wypadkowaPlatnika > 0 ? wypadkowaPlatnika / 100 : LiczbaPola(rekord.UbWypad) / 100;
  u.kasyChorych = LiczbaPola(rekord.Kasach) / 100;
  u.fp = LiczbaPola(rekord.FuPr) / 100;
  u.fgsp = LiczbaPola(rekord.FGSP) / 100;
  u.zdi = LiczbaPola(rekord.StZDI) / 100;
  u.fep = LiczbaPola(rekord.StaFEP) / 100;
  return u;
}

double UlamekRentowyPracodawcy(const RekordStawek& rekord) {
  const double rentowaPracodawcy = LiczbaPola(rekord.SklRentPrd);
  return rentowaPracodawcy == 0 ? LiczbaPola(rekord.Ubrent) / 2 / 100 : rentowaPracodawcy / 100;
}

}  // namespace trelvin
