// The postal-code lookup over the table file shipped beside the program. The
// table is read at every lookup: it is small and the lookup runs on typing.
#include "common/kody.h"

#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace trelvin {
namespace {

std::string TablePath() {
  return SciezkaWzorcaProgramu("kody.dat");
}

void ClearFoundAddress() {
  MiejscowoscZKodu.clear();
  PocztaZKodu.clear();
  GminaZKodu.clear();
  PowiatZKodu.clear();
  WojewodztwoZKodu.clear();
}

}  // namespace

void SzukajKoduPocztowego(std::string KodPocztowy) {
  ClearFoundAddress();
  std::string path = TablePath();
  if (!platform::FileExists(path))
    return;
  platform::RecordReader table(path);
  while (!table.Eof()) {
    std::string code, town, postOffice, commune, county, voivodeship;
    table.Input(code, town, postOffice, commune, county, voivodeship);
    if (code == KodPocztowy) {
      MiejscowoscZKodu = town;
      PocztaZKodu = postOffice;
      GminaZKodu = commune;
      PowiatZKodu = county;
      WojewodztwoZKodu = voivodeship;
      return;
    }
  }
}

}  // namespace trelvin
