// The country and currency boxes of the trip register window: a country picked
// from the allowance table fills its currency and daily allowance, and the
// Polish złoty always has the rate 1.
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/rekord_diety.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr char kKursZlotego[] = "1,0000";

}  // namespace

void FrmDelegacje::PolaczKraje() {
  cmbKraj.Click.Connect([this] { cmbKraj_Click(); });
  cmbWaluta.Change.Connect([this] { cmbWaluta_Change(); });
  cmbWaluta.Click.Connect([this] { cmbWaluta_Click(); });
}

// The first line of the country counts; a country the table lacks, or a table
// that cannot be read, changes nothing.
void FrmDelegacje::cmbKraj_Click() {
  std::vector<RekordDiety> tabela;
  try {
    tabela = CzytajTabeleDiet(SciezkaTabeliDiet());
  } catch (const platform::RuntimeError&) {
    return;
  }
  for (const RekordDiety& r : tabela) {
    if (TekstPozycjiDiety(r.Kraj) != cmbKraj.Text())
      continue;
    cmbWaluta.SetText(TekstPozycjiDiety(r.Waluta));
    cmbStawka.SetText(TekstPozycjiDiety(r.Dieta));
    cmbNocleg.SetText("0,00");
    return;
  }
}

void FrmDelegacje::cmbWaluta_Change() {
  if (cmbWaluta.Text() == "PLN")
    txtKursWaluty.SetText(kKursZlotego);
}

void FrmDelegacje::cmbWaluta_Click() {
  if (cmbWaluta.Text() == "PLN")
    txtKursWaluty.SetText(kKursZlotego);
  else
    LinkToExcel();
}

void FrmDelegacje::LinkToExcel() {
  if (txtDataW.Text().empty()) {
    platform::MsgBox("Brak wpisanej Daty wyjazdu", mb::kOkOnly + mb::kCritical);
    return;
  }
}

}  // namespace trelvin
