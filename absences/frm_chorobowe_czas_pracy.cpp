// The sick-leave window's transfer of the month's absences into the
// working-time year file of the window's list: each day of the window's month
// that a period covers is marked in the window's employee's blocks, sick days
// with "C" and unpaid days with the day's hour limit, and the day's hours
// follow the monthly row rule.
#include <optional>
#include <string>
#include <vector>

#include "absences/daty_nieobecnosci.h"
#include "absences/frm_chorobowe.h"
#include "absences/wpis_do_czasu_pracy.h"
#include "common/okno_pracownika.h"
#include "common/sciezki.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_czasu_pracy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// One period as the window shows it: its two date boxes and whether it is sick
// leave (else unpaid leave).
struct OkresWOknie {
  std::string od;
  std::string doDnia;
  bool chorobowy;
};

// The days of the list month, 1 to 31, of one period and whether it is sick
// leave.
struct DniDoWpisania {
  int od;
  int doDnia;
  bool chorobowy;
};

// The days of the month of `dataListy` that the period covers; nothing when
// no day of it lies in the month. The dates are checked before.
std::optional<DniDoWpisania> DniMiesiacaListy(const OkresWOknie& okres,
                                              const std::string& dataListy) {
  const auto od = DataNieobecnosci(okres.od);
  const auto doDnia = DataNieobecnosci(okres.doDnia);
  if (!od || !doDnia)
    return std::nullopt;
  const std::optional<OkresNieobecnosci> wMiesiacu = OkresWMiesiacuListy({*od, *doDnia}, dataListy);
  if (!wMiesiacu)
    return std::nullopt;
  return DniDoWpisania{platform::Day(wMiesiacu->od), platform::Day(wMiesiacu->doDnia),
                       okres.chorobowy};
}

// Marks one day and puts its hours in step with the monthly window's row rule.
void OznaczDzien(DzienCzasuPracy& dzien, bool chorobowy) {
  if (chorobowy) {
    dzien.GCh = "C";
  } else {
    const double limit = platform::Val(dzien.Limit.Text());
    if (limit <= 0)
      return;
    dzien.GN = platform::NumberText(limit);
  }
  DopasujGodzinyDnia(dzien);
}

}  // namespace

// Copies the year file of the window's list and year through the monthly
// save's temporary file with the month lines numbered by their place. The
// periods are checked first as the save checks them; periods with no day in
// the list month, a missing file or a file without the employee are told and
// the file stays as it was.
void FrmChorobowe::cmdWprowadzDoCzasuPracy_Click() {
  if (!OkresyDoCzasuPracyPoprawne())
    return;
  const PracownikOkna& p = Pracownik();
  const int miesiac = static_cast<int>(platform::Val(platform::Mid(p.dataListy, 4, 2)));
  std::vector<OkresWOknie> okresy;
  for (const PolaOkresu& okres : PolaOkresow())
    okresy.push_back({okres.od.Text(), okres.doDnia.Text(), true});
  for (const PolaPrzerwy& przerwa : PolaPrzerw())
    okresy.push_back({przerwa.od.Text(), przerwa.doDnia.Text(), false});
  std::vector<DniDoWpisania> zakresy;
  for (const OkresWOknie& okres : okresy) {
    if (const auto zakres = DniMiesiacaListy(okres, p.dataListy))
      zakresy.push_back(*zakres);
  }
  if (zakresy.empty()) {
    platform::MsgBox("Żaden okres nieobecności nie przypada na miesiąc listy " +
                         platform::Mid(p.dataListy, 4, 7) +
                         " - rozliczenie czasu pracy pozostało bez zmian",
                     mb::kExclamation, "Wpis nieobecności");
    return;
  }
  const std::string klucz = KluczBlokuCzasuPracy(SciezkaPlikuCzasuPracy(p), p.sciezkaOsob, p.klucz);
  WpiszDoCzasuPracy(
      SciezkaPlikuCzasuPracy(p), SciezkaTymczasowaCzasuPracy(p),
      [&](RekordCzasuPracy& rekord) {
        for (int m = 0; m < 12; ++m)
          rekord.Miesiace[static_cast<std::size_t>(m)].NrMiesiaca = m + 1;
        if (rekord.Naglowek.Pesel.Text() != klucz)
          return false;
        MiesiacCzasuPracy& dni = rekord.Miesiace[static_cast<std::size_t>(miesiac - 1)];
        for (const DniDoWpisania& zakres : zakresy) {
          for (int d = zakres.od; d <= zakres.doDnia; ++d)
            OznaczDzien(dni.Dni[static_cast<std::size_t>(d - 1)], zakres.chorobowy);
        }
        return true;
      },
      "Nieobecności wpisane do rozliczenia czasu pracy ", "Wpis nieobecności");
}

}  // namespace trelvin
