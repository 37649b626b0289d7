// The bulk change of the yearly rates window: the costs, relief and applied tax
// rate of every pay record of the current set take the window's values, but only
// where a record holds an amount above 0 (0 means the employee has none).
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

const char kTytulZmiany[] = "Zmiana kosztów uzyskania i ulgi podatkowej !";
const char kTytulBleduUstawienia[] = "Bład ustawienia";

double LiczbaPudelka(const platform::TextBox& pudelko) {
  return platform::Val(PrzecinekNaKropke(pudelko.Text()));
}

struct NoweKoszty {
  double koszty;
  double kosztyZwiekszone;
  double ulga;
  double stawka;  // the first tax rate as a fraction
};

// Costs below 1 are a fraction of the pay, not a monthly amount: they stay.
void ZmienKoszty(RekordPlacy& rekord, const NoweKoszty& nowe) {
  if (rekord.KosztyUzyskania >= 1)
    rekord.KosztyUzyskania =
        rekord.Dojezdzajacy == platform::Variant("1") ? nowe.kosztyZwiekszone : nowe.koszty;
  if (rekord.KwotaUlgi > 0)
    rekord.KwotaUlgi = nowe.ulga;
  if (rekord.ZastosStaPOD > 0)
    rekord.ZastosStaPOD = nowe.stawka;
}

}  // namespace

// A value of 0 or less would zero the records' fields for good (only fields
// above 0 are ever replaced), so such values change nothing; a box that holds
// no number is named and changes nothing either.
void FrmPodatki::CmdZmianaKosztow_Click() {
  if (!LiczbyPoprawne({&txtKosztyUzyskania, &txtPRKu, &txtKwotaUlgi, &txtStawka1}))
    return;
  const NoweKoszty nowe{LiczbaPudelka(txtKosztyUzyskania), LiczbaPudelka(txtPRKu),
                        LiczbaPudelka(txtKwotaUlgi), LiczbaPudelka(txtStawka1) / 100};
  if (nowe.koszty <= 0 || nowe.kosztyZwiekszone <= 0 || nowe.ulga <= 0 || nowe.stawka <= 0) {
    platform::MsgBox(
        "Nie dokonano zmian - koszty uzyskania, koszty zwiększone, kwota ulgi i stawka podatku "
        "muszą być większe od zera",
        mb::kCritical, kTytulBleduUstawienia);
    return;
  }
  std::vector<RekordListy> listy;
  try {
    listy = ListyZestawu(NalezyDoBiezacegoZestawu);
  } catch (const platform::RuntimeError&) {
    return;
  }
  if (listy.empty())
    platform::MsgBox(
        "Nie dokonano zmian w żadnym zbiorze - ustal symbole list w Zbiorowki>Wybór zestawów do "
        "przetwarzania np.AB ",
        mb::kCritical, kTytulBleduUstawienia);
  if (!ZmienPlaceList(listy, kTytulZmiany,
                      [&nowe](RekordPlacy& rekord) { ZmienKoszty(rekord, nowe); }))
    return;
  platform::MsgBox(
      "Zakończono wymianę kosztów uzyskania we wszystkich zbiorach zestawu " + SymbolZestawu,
      mb::kCritical, kTytulZmiany);
}

}  // namespace trelvin
