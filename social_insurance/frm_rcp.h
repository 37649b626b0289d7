// The contribution-set window frmRCP: the month's set as a grid of one row per
// person with the contributions worked out from the year's rates and a totals
// row, the correction of single cells written back into the set, and its
// printout. Corrected cells not saved are asked about before the window
// closes (OknoZeZmianami).
#pragma once

#include <string>
#include <vector>

#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"

namespace trelvin {

class FrmRCP : public OknoZeZmianami {
 public:
  FrmRCP();

  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  // Says how the total row's Labour Fund and FGŚP are computed.
  platform::Label lblRazemFunduszy{*this, "lblRazemFunduszy"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton CmdDrukujRCA{*this, "CmdDrukujRCA"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // frm_rcp.cpp: loading.
  void PrzygotujSiatke();
  void DodajWiersze(const StawkiRoku& stawki);
  // The files of the month changed since the set was built, and the cards it
  // took made on a year changed since, named.
  void PowiedzOZmianachMiesiaca();
  void cmdKoniec_Click();
  // frm_rcp_edycja.cpp
  void MSFlexGrid1_Click();
  // frm_rcp_zapis.cpp
  enum class WynikZapisu { kZapisany, kZbiorZmieniony, kNiezapisany };
  void cmdZapiszZmiany_Click();
  // The grid's cells written back into the set; a set changed since the load
  // or a failure is said, and nothing is written.
  WynikZapisu ZapiszSiatke();
  // False when the set changed since the load and was not written.
  bool ZapiszZmiany(int& krok);
  // frm_rcp_drukuj.cpp
  void CmdDrukujRCA_Click();

  // The records the grid shows, as loaded: a save writes only over these.
  std::vector<RekordRCP> wczytane_;
  // The payer and list date the window was opened at: the set it shows, saves
  // and prints is that month's; the load after a save keeps them.
  MiesiacOkna miesiac_;
  bool wczytajTenSamMiesiac_ = false;
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmRCP> frmRCP;

// The columns of the grid that a save writes back into the set as numbers.
inline constexpr int kKolumnaPodstawyZUS = 5;
inline constexpr int kKolumnaPodstawyZdrowotnej = 10;
inline constexpr int kKolumnaSkladkiZdrowotnej = 11;
inline constexpr int kKolumnaIlOsZR = 15;
inline constexpr int kKolumnaKwotyZR = 16;
inline constexpr int kKolumnaIlOsZP = 17;
inline constexpr int kKolumnaKwotyZP = 18;

}  // namespace trelvin
