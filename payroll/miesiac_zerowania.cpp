// The latest month a list's pay records were zeroed for and the month texts
// of dates.
#include "payroll/miesiac_zerowania.h"

#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_placy.h"

namespace trelvin {

std::string MiesiacDaty(const std::string& data) {
  if (data.empty())
    return "";
  // "05-03-2018" gives "2018" from its end and "03" from position 4, so "201803".
  return platform::Right(data, 4) + platform::Mid(data, 4, 2);
}

std::string DataOstatniegoZerowania(const std::vector<RekordPlacy>& rekordy) {
  std::string ostatnia;
  for (const RekordPlacy& rekord : rekordy) {
    const std::string data = rekord.DataZerowania.Text();
    // The empty text sorts below any month, so undated records are passed over and the first dated
    // one replaces the empty start. The strict comparison keeps the earlier record when two share
    // a month.
    if (MiesiacDaty(data) > MiesiacDaty(ostatnia))
      ostatnia = data;
  }
  return ostatnia;
}

std::string MiesiacPrzed(const std::string& miesiac) {
  const int rok = static_cast<int>(platform::Val(platform::Left(miesiac, 4)));
  const int numer = static_cast<int>(platform::Val(platform::Right(miesiac, 2)));
  if (numer <= 1)
    return std::to_string(rok - 1) + "12";
  // The zero is decided on the month before the subtraction: "201810" gives "201809", while
  // "201811" gives "201810".
  return std::to_string(rok) + (numer <= 10 ? "0" : "") + std::to_string(numer - 1);
}

bool KartotekaZamknieta(const ListaOkna& lista, const std::string& okres) {
  std::vector<RekordPlacy> place;
  try {
    place = CzytajPlace(SciezkaPlikuPlac(lista));
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      throw;
  }
  return KartotekaZamknieta(place, okres);
}

bool KartotekaZamknieta(const std::vector<RekordPlacy>& place, const std::string& okres) {
  // With `okres` "1803", a latest zeroing of 01-04-2018 compares "201804" with "201803" and gives
  // true; one in March gives false, as do records without a date.
  return MiesiacDaty(DataOstatniegoZerowania(place)) > "20" + okres;
}

std::string MiesiacKomunikatu(const std::string& miesiac) {
  return platform::Right(miesiac, 2) + "-" + platform::Left(miesiac, 4);
}

}  // namespace trelvin
