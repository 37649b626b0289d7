// The pay scale's bulk change: every pay record of the set whose pay-table
// indicator names a cell of the grid takes that cell's amount as its base pay,
// and its seniority allowance is computed again from it.
#include <algorithm>
#include <string>
#include <vector>

#include "pay_settings/frm_taryfikator.h"

#include "common/global_state.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "pay_settings/staz.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

const char kTytulWymiany[] = "Zmiana płacy zasadniczej i dodatku stażowego !";

// The grid cell an indicator of two characters names: its column by the degree
// letter (S, K, M, D), the first row for "1" after it, the second for anything
// else. Rows 3 and 4 are named by no indicator. -1 for no cell.
int IndeksPola(const std::string& wskaznik) {
  if (platform::Len(wskaznik) != 2)
    return -1;
  const std::size_t kolumna = std::string("SKMD").find(wskaznik[0]);
  if (kolumna == std::string::npos)
    return -1;
  return static_cast<int>(kolumna) + (wskaznik[1] == '1' ? 0 : 4);
}

bool BezDodatku(const platform::Variant& pole) {
  const std::string tekst = platform::Trim(pole.Text());
  return !tekst.empty() && tekst != "0";
}

}  // namespace

// The run's end is reported even when no list belongs to the set. A box of the
// grid that holds no number is named before anything is asked or changed. The
// change takes only the lists whose set letter is the box's text: a list
// without a letter, or of one letter of a longer box, keeps its pay.
void FrmTaryfikator::cmdWymienZasadnicza_Click() {
  if (!LiczbyPoprawne())
    return;
  if (platform::MsgBox("Czy napewno chcesz dokonac zmiany placy zasadniczej  i stażu w zbiorach "
                       "wybranego zestawu ? ",
                       mb::kOkCancel | mb::kCritical,
                       "Wykonać zmiany ? w zbiorach zestawu " + txtZestaw.Text()) ==
      platform::answer::kCancel)
    return;
  const std::string zestaw = platform::Trim(txtZestaw.Text());
  std::vector<RekordListy> listy;
  try {
    listy = ListyZestawu(
        [&zestaw](const RekordListy& lista) { return platform::Trim(lista.Zestaw) == zestaw; });
  } catch (const platform::RuntimeError&) {
    return;
  }
  if (!ZmienPlaceList(listy, kTytulWymiany, [&](RekordPlacy& rekord) { WymienZasadnicza(rekord); }))
    return;
  platform::MsgBox(
      "Zakończono wymianę płacy zasadniczej i dodatku stażowego we wszystkich zbiorach zestawu " +
          zestaw,
      mb::kExclamation, kTytulWymiany);
}

// A record whose indicator names no cell, or whose cell is empty or 0, stays
// as it was: a base pay of 0 would be no pay scale's amount.
void FrmTaryfikator::WymienZasadnicza(RekordPlacy& rekord) const {
  const int indeks = IndeksPola(platform::Trim(rekord.WskTabeli.Text()));
  if (indeks < 0)
    return;
  const double placa = PlacaZPola(indeks);
  if (placa == 0)
    return;
  rekord.Zasadnicza = placa;
  if (BezDodatku(rekord.BezDodatkuStazowego))
    return;
  const int lata = LataStazu(rekord.DataZatrudnienia.Text(), miesiac_.dataListy);
  const int procent =
      ProcentStazowy(lata, rekord.Grupa, WariantPlatnika(kWariantStazBezProgow, SkrotPlatnika));
  rekord.Stazowy = ZaokraglijDoGroszy(placa * procent / 100);
}

}  // namespace trelvin
