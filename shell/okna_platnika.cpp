// The closing of the current payer's windows before another payer or data
// folder is chosen, and of the set's windows before another set is: first
// every question about typed changes, then the closing itself, so that Anuluj
// to any question leaves every window as it was, and then the first payer's
// list let go.
#include "shell/okna_platnika.h"

#include <vector>

#include "bank/frm_do_banku.h"
#include "common/okno_ze_zmianami.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "platform/form_instance.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "summaries/frm_zborka_l.h"

namespace trelvin {
namespace {

// The loaded windows a change closes: all but the main window, and but the
// payer window when `zOknemPlatnika` is false (another payer is chosen in it,
// and it stays).
std::vector<platform::FormInstanceBase*> OknaDoZamkniecia(bool zOknemPlatnika) {
  std::vector<platform::FormInstanceBase*> okna;
  for (platform::FormInstanceBase* okno : platform::FormInstances()) {
    if (okno != &frmTrelvin && (zOknemPlatnika || okno != &frmMojaFirma) && okno->IsLoaded())
      okna.push_back(okno);
  }
  return okna;
}

// A save may close or open other windows: a window is asked only while it is
// still loaded, as touching an unloaded one would load it.
bool ZmianyRozstrzygniete(const std::vector<platform::FormInstanceBase*>& okna) {
  for (platform::FormInstanceBase* okno : okna) {
    if (!okno->IsLoaded())
      continue;
    auto* oknoZeZmianami = dynamic_cast<OknoZeZmianami*>(&okno->Touch());
    if (oknoZeZmianami && !oknoZeZmianami->ZapytajPrzedZamknieciem())
      return false;
  }
  return true;
}

// A window with typed changes has had its question: it is not asked again.
void Zamknij(platform::FormInstanceBase& okno) {
  if (auto* oknoZeZmianami = dynamic_cast<OknoZeZmianami*>(&okno.Touch()))
    oknoZeZmianami->ZamknijPoPytaniu();
  else
    okno.Unload();
}

// Every question first, then the closing: Anuluj to any question leaves every
// window open.
bool ZamknijPoPytaniach(const std::vector<platform::FormInstanceBase*>& okna) {
  if (!ZmianyRozstrzygniete(okna))
    return false;
  for (platform::FormInstanceBase* okno : okna) {
    if (okno->IsLoaded())
      Zamknij(*okno);
    if (okno->IsLoaded())
      return false;
  }
  return true;
}

bool ZamknijOkna(bool zOknemPlatnika) {
  if (!ZamknijPoPytaniach(OknaDoZamkniecia(zOknemPlatnika)))
    return false;
  ZapomnijWybranaListe();
  return true;
}

}  // namespace

bool ZamknijOknaPlatnika() {
  return ZamknijOkna(false);
}

bool ZamknijOknaFolderu() {
  return ZamknijOkna(true);
}

bool ZamknijOknaZestawu() {
  return ZamknijPoPytaniach({&frmDoBanku, &FrmZborkaL, &frmPit4, &frmPodatki});
}

}  // namespace trelvin
