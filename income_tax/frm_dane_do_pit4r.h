// The PIT-4R window frmDaneDoPIT4R: the year's twelve saved PIT-4 months in a
// grid (taxpayers and advances due), the average number of taxpayers and the
// year's advances, a month's advance corrected by a click, and the printed table;
// a month without its saved PIT-4, or whose saved PIT-4 its cards no longer
// give, is marked and the steps that save it named.
#pragma once

#include <string>

#include "common/miesiac_okna.h"
#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/print_surface.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmDaneDoPIT4R : public OknoZeZmianami {
 public:
  FrmDaneDoPIT4R();

  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  // What a month marked " Brak Pit4! " lacks and the steps that make it, shown
  // under the grid while a gathered month is so marked.
  platform::Label lblBrakPit4{*this, "lblBrakPit4"};
  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtRazemIloscOsob{*this, "txtRazemIloscOsob"};
  platform::TextBox txtRazemZaliczka{*this, "txtRazemZaliczka"};
  platform::CommandButton cmdPobierzDane{*this, "cmdPobierzDane"};
  platform::CommandButton cmdDrukujPIT4r{*this, "cmdDrukujPIT4r"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 private:
  void Form_Load() override;
  void cmdPobierzDane_Click();
  void MSFlexGrid1_Click();
  void cmdDrukujPIT4r_Click();
  void cmdKoniec_Click();

  void ZaznaczMiesiac(int miesiac, const std::string& znak);
  void PoprawZaliczke(int wiersz);
  void PrzeliczZaliczki();
  void DrukujTabele(platform::PrintSurface& wydruk);

  // The payer and list date the window was opened at: the year gathered and
  // printed is that date's.
  MiesiacOkna miesiac_;
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmDaneDoPIT4R> frmDaneDoPIT4R;

}  // namespace trelvin
