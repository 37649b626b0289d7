// The event watcher and the choices in lists, combo boxes, tab strips and
// grids: a choice that fires a handler is heard, whether the user or the code
// made it; one the control ignored or one on a control without handlers is
// not.
#include "platform/user_action.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/event.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/tab_strip.h"

namespace {

class FrmWybory : public platform::Form {
 public:
  FrmWybory() : Form("frmWybory") {
    for (platform::ListBox* lista : {&lstOsoby, &lstBezObslugi})
      lista->AddItem("LEWANDOWSKI TOMASZ");
    cmbListy.AddItem("Etat");
    TabStrip1.AddTab("Godziny");
    TabStrip1.AddTab("Dodatkowe");
    MSFlexGrid1.SetRows(3);
    MSFlexGrid1.SetCols(3);
    lstOsoby.Click.Connect([] {});
    cmbListy.Click.Connect([] {});
    TabStrip1.Click.Connect([] {});
    MSFlexGrid1.Click.Connect([] {});
  }
  platform::ListBox lstOsoby{*this, "lstOsoby"};
  platform::ListBox lstBezObslugi{*this, "lstBezObslugi"};
  platform::ComboBox cmbListy{*this, "cmbListy"};
  platform::TabStrip TabStrip1{*this, "TabStrip1"};
  platform::MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
};

// A choice in the window: the control it is made in, its Click event, the
// user's click, the choice made by code and whether that fires Click too.
struct Wybor {
  std::function<platform::Control&(FrmWybory&)> kontrolka;
  std::function<const void*(FrmWybory&)> zdarzenie;
  std::function<void(FrmWybory&)> klik;
  std::function<void(FrmWybory&)> zKodu;
  bool kodKlika;
};

TEST(EventWatcher, HearsOfTheChoicesThatFireHandlers) {
  const Wybor wybory[] = {
      {[](FrmWybory& f) -> platform::Control& { return f.lstOsoby; },
       [](FrmWybory& f) -> const void* { return &f.lstOsoby.Click; },
       [](FrmWybory& f) { f.lstOsoby.ClickItem(0); },
       [](FrmWybory& f) { f.lstOsoby.SetListIndex(0); }, true},
      {[](FrmWybory& f) -> platform::Control& { return f.cmbListy; },
       [](FrmWybory& f) -> const void* { return &f.cmbListy.Click; },
       [](FrmWybory& f) { f.cmbListy.ClickItem(0); },
       [](FrmWybory& f) { f.cmbListy.SetListIndex(0); }, true},
      {[](FrmWybory& f) -> platform::Control& { return f.TabStrip1; },
       [](FrmWybory& f) -> const void* { return &f.TabStrip1.Click; },
       [](FrmWybory& f) { f.TabStrip1.ClickTab(2); },
       [](FrmWybory& f) { f.TabStrip1.SetSelectedItemIndex(1); }, true},
      {[](FrmWybory& f) -> platform::Control& { return f.MSFlexGrid1; },
       [](FrmWybory& f) -> const void* { return &f.MSFlexGrid1.Click; },
       [](FrmWybory& f) { f.MSFlexGrid1.ClickCell(1, 2); },
       [](FrmWybory& f) { f.MSFlexGrid1.SetRow(1); }, false},
  };
  for (const Wybor& w : wybory) {
    FrmWybory frm;
    SCOPED_TRACE(w.kontrolka(frm).Name());
    std::vector<const void*> uslyszane;
    platform::SetEventWatcher([&uslyszane](const void* e) { uslyszane.push_back(e); });
    w.klik(frm);
    w.zKodu(frm);
    frm.lstBezObslugi.ClickItem(0);
    w.kontrolka(frm).SetEnabled(false);
    w.klik(frm);
    platform::SetEventWatcher({});
    EXPECT_EQ(uslyszane, std::vector<const void*>(w.kodKlika ? 2 : 1, w.zdarzenie(frm)));
  }
}

}  // namespace
