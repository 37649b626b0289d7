// The chain's rates taken from a year's rates or read from the rates file.
#include "payroll/stawki_lancucha.h"

#include "common/global_state.h"
#include "payroll/granica_progu.h"
#include "platform/numbers.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// Fills the chain's rates and the tax scale either from rates already held in memory or from a
// year's record in the rates file. The results are built by position, so the order of values must
// follow the fields of StawkiLancucha and ProgPodatku.
StawkiLancucha StawkiLancuchaZ(const WartosciStawek& s) {
  return {s.StawkaEmerytalna, s.StawkaRentowa, s.StawkaChorobowa, s.StawkaZdrowotnaNieodliczana,
          s.StawkaZDI,        s.KwotaGRE};
}

StawkiLancucha StawkiLancuchaRoku(const std::string& rok) {
  const RekordStawek rekord = RekordStawekRoku(rok);
  const UlamkiStawekRoku u = UlamkiRekordu(rekord, StawkaWypadkowaPlatnika);
  return {u.emerytalna,          u.rentowa, u.chorobowa,
          u.kasyChorych - u.zdi, u.zdi,     LiczbaPola(rekord.KwotaGRE)};
}

ProgPodatku ProgPodatkuZ(const WartosciStawek& s) {
  return SkalaPodatkuRoku(s);
}

ProgPodatku ProgPodatkuRoku(const std::string& rok) {
  const RekordStawek rekord = RekordStawekRoku(rok);
  // The file holds the tax rates in percent and the chain takes fractions: 19 becomes 0.19.
  return {LiczbaPola(rekord.ProgI), LiczbaPola(rekord.Stawka1) / 100,
          LiczbaPola(rekord.Stawka2) / 100, GornaGranica(rekord.ProgII.Text()),
          LiczbaPola(rekord.Stawka3) / 100};
}

}  // namespace trelvin
