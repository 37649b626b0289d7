// The holiday pay of the list month: the list month's rate and holiday cells of
// the employee's settled block.
#include "payroll/wynagrodzenie_urlopowe.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "payroll/zbiory_wyliczenia.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_urlopow.h"

namespace trelvin {
namespace {

// Holiday cells count only in a month whose rate is above 0; each is one day,
// whatever hours it carries.
int DniUrlopu(const MiesiacUrlopow& miesiac, double stawka) {
  if (stawka <= 0)
    return 0;
  int dni = 0;
  for (const DzienUrlopow& dzien : miesiac.Dni) {
    if (JestUrlopem(dzien.Wpis))
      ++dni;
  }
  return dni;
}

}  // namespace

void WyliczWynagrodzenieUrlopowe() {
  UrlopDni = 0;
  UrlopStawka = 0;
  Urlopowe = 0;
  const int miesiacListy = static_cast<int>(platform::Val(platform::Mid(DataListy, 4, 2)));
  try {
    const auto miesiac = ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), IdWybranejOsoby, miesiacListy);
    if (!miesiac)
      return;
    const double stawka = StawkaUrlopowa(*miesiac);
    UrlopDni = DniUrlopu(*miesiac, stawka);
    UrlopStawka = stawka;
    double kwota = stawka * UrlopDni;
    Urlopowe = ZaokraglijDoGroszy(kwota);
  } catch (const platform::RuntimeError&) {
    // A missing or damaged sheet gives no holiday pay; the calculation goes on.
  }
}

}  // namespace trelvin
