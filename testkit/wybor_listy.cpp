// The shared list and list date changed as the chooser and the main window do.
#include "testkit/wybor_listy.h"

#include <optional>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"

namespace testkit {
namespace {

// The registry's last record of the short name, as the chooser numbers the
// list; nothing when the payer has no registry or it has no such list.
std::optional<trelvin::RekordListy> ListaRejestru(const std::string& skrot) {
  std::optional<trelvin::RekordListy> znaleziona;
  try {
    for (const trelvin::RekordListy& lista : trelvin::CzytajRejestrList()) {
      if (lista.SkrotListy == skrot)
        znaleziona = lista;
    }
  } catch (const platform::RuntimeError&) {
  }
  return znaleziona;
}

}  // namespace

void WybierzListe(const std::string& skrot) {
  const std::optional<trelvin::RekordListy> lista = ListaRejestru(skrot);
  trelvin::OpisListy = lista ? trelvin::LiniaListy(*lista) : skrot;
  trelvin::NazwaListy = lista ? platform::Left(trelvin::OpisListy, 33) : skrot;
  trelvin::SkrotListy = skrot;
  if (lista) {
    trelvin::GrupaListy = platform::LCase(lista->Grupa);
    trelvin::NumerListy = lista->NumerRekordu;
  }
  trelvin::SciezkaPlac = trelvin::SciezkaPlikuPlac();
  trelvin::SciezkaOsob = trelvin::SciezkaPlikuOsob();
}

void WybierzListeWOknie(int pozycja) {
  trelvin::frmTrelvin->wybor.Click();
  trelvin::frmwybor->CmbWybierz.ClickItem(pozycja);
  trelvin::frmwybor->CmdWybierz.Click();
}

void ZmienDateListy(const std::string& data) {
  trelvin::DataListy = data;
  trelvin::OkresListy = trelvin::OkresDatyListy(data);
}

}  // namespace testkit
