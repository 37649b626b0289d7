// The chain's rates taken from a year's rates or read from the rates file.
#include "payroll/stawki_lancucha.h"

#include "common/global_state.h"
#include "platform/numbers.h"
#include "records/rekord_stawek.h"

namespace trelvin {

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
  return {platform::Val(s.ProgI), platform::Val(s.Stawka1) / 100, platform::Val(s.Stawka2) / 100};
}

ProgPodatku ProgPodatkuRoku(const std::string& rok) {
  const RekordStawek rekord = RekordStawekRoku(rok);
  return {LiczbaPola(rekord.ProgI), LiczbaPola(rekord.Stawka1) / 100,
          LiczbaPola(rekord.Stawka2) / 100};
}

}  // namespace trelvin
