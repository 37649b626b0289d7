// What the tests of the personnel documents start from: the program started on
// payer ABC with its person folder, the registry and person files written by
// the system's own writers, and the employee chosen through the printouts window.
#pragma once

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/frm_druki_kadr.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "testkit/program_fixture.h"

namespace trelvin_test {

class DokumentyTest : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    PrzygotujDane();
    folder_.WriteFile("ABC\\person\\.keep", "");
    Uruchom();
  }

  // The payer's registry with one list of each short name, in their order.
  void ZapiszListy(const std::vector<std::string>& skroty) {
    std::vector<trelvin::RekordListy> listy;
    for (const std::string& skrot : skroty) {
      trelvin::RekordListy lista;
      lista.NazwaListy = platform::PadRight("Lista " + skrot, 33);
      lista.SkrotListy = skrot;
      lista.Grupa = "a";
      lista.Zestaw = "A";
      lista.NumerRekordu = trelvin::NumerListyTekst(static_cast<int>(listy.size()) + 1);
      lista.ZestawZUS = "A";
      listy.push_back(lista);
    }
    trelvin::ZapiszRejestrList(listy);
  }

  void ZapiszOsoby(const std::string& skrot, const std::vector<trelvin::RekordOsoby>& osoby) {
    trelvin::ZapiszPlikOsob(trelvin::SciezkaPlikuOsob(skrot), trelvin::kTymczasowyOsob, osoby);
  }

  // Opens the printouts window and clicks the line of that index.
  void WybierzOsobe(int indeks) {
    trelvin::frmDrukiKadr.Show();
    trelvin::frmDrukiKadr->lstListaW.ClickItem(indeks);
  }
};

}  // namespace trelvin_test
