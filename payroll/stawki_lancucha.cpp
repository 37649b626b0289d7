// The chain's rates read from the shared rate variables or the rates file.
#include "payroll/stawki_lancucha.h"

#include "common/global_state.h"
#include "platform/numbers.h"
#include "records/rekord_stawek.h"

namespace trelvin {

StawkiLancucha StawkiLancuchaZeStanu() {
  return {StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
          StawkaZDI,        KwotaGRE};
}

StawkiLancucha StawkiLancuchaRoku(const std::string& rok) {
  const RekordStawek rekord = RekordStawekRoku(rok);
  const UlamkiStawekRoku u = UlamkiRekordu(rekord, StawkaWypadkowaPlatnika);
  return {u.emerytalna,          u.rentowa, u.chorobowa,
          u.kasyChorych - u.zdi, u.zdi,     LiczbaPola(rekord.KwotaGRE)};
}

ProgPodatku ProgPodatkuZeStanu() {
  return {platform::Val(ProgI), platform::Val(Stawka1) / 100, platform::Val(Stawka2) / 100};
}

ProgPodatku ProgPodatkuRoku(const std::string& rok) {
  const RekordStawek rekord = RekordStawekRoku(rok);
  return {LiczbaPola(rekord.ProgI), LiczbaPola(rekord.Stawka1) / 100,
          LiczbaPola(rekord.Stawka2) / 100};
}

}  // namespace trelvin
