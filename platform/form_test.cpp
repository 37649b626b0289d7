// The life cycle of windows: load on first touch, unload back to the design
// state, error 364 for a window that unloads itself while loading, focus; the
// arrangement's rows of captioned boxes.
#include "platform/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/form_instance.h"
#include "testkit/error_number.h"

namespace {

// A control with one property of its own, enough to watch the design state.
class Note : public platform::ControlWithState<std::string> {
 public:
  Note(platform::Form& parent, std::string name) : ControlWithState(parent, "Note", name) {}
  const std::string& Text() const { return state; }
  void SetText(std::string text) { state = std::move(text); }
};

// Counts its life cycle calls and logs focus events in plain fields, which unloading leaves alone,
// so a test can read them after a reload. The two flags make the handlers unload or refuse.
class FrmProba : public platform::Form {
 public:
  FrmProba() : Form("frmProba") {
    // The caption and text set here precede the first load, so they become the design state that
    // unloading brings back.
    SetCaption("Próba");
    txtNazwisko.SetText("Kowalski");
    // Each pointer converts to a Place without a label.
    AddRow({&txtNazwisko, &txtImie});
    txtNazwisko.GotFocus.Connect([this] { events += "got nazwisko;"; });
    txtNazwisko.LostFocus.Connect([this] { events += "lost nazwisko;"; });
    txtImie.GotFocus.Connect([this] { events += "got imie;"; });
  }

  // Members are built before the constructor body runs, so the body can already set texts and
  // connect handlers.
  Note txtNazwisko{*this, "txtNazwisko"};
  Note txtImie{*this, "txtImie"};
  int loads = 0;
  int initializations = 0;
  bool unloadWhileLoading = false;
  bool refuseUnload = false;
  int lastUnloadMode = -1;
  std::string events;

 protected:
  void Form_Initialize() override { ++initializations; }
  void Form_Load() override {
    ++loads;
    // Load has already marked the window loaded, so this Unload runs in full and Load then throws.
    if (unloadWhileLoading)
      Unload();
  }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    lastUnloadMode = UnloadMode;
    if (refuseUnload)
      Cancel = 1;
  }
};

platform::FormInstance<FrmProba> frmProba;

class FormTest : public ::testing::Test {
 protected:
  // frmProba outlives each test; destroying its window gives the next test a new one with zero
  // counts and design values.
  void TearDown() override { platform::DestroyAllForms(); }
};

TEST_F(FormTest, FirstTouchCreatesAndLoadsOnce) {
  EXPECT_FALSE(frmProba.IsLoaded());
  EXPECT_EQ(frmProba->txtNazwisko.Text(), "Kowalski");
  frmProba->txtImie.SetText("Jan");
  EXPECT_TRUE(frmProba.IsLoaded());
  EXPECT_EQ(frmProba->loads, 1);
  EXPECT_EQ(frmProba->initializations, 1);
  // Touching loads the window but does not show it.
  EXPECT_FALSE(frmProba->Visible());
}

TEST_F(FormTest, UnloadRestoresControlsAndKeepsFields) {
  frmProba->txtNazwisko.SetText("Nowak");
  frmProba->SetCaption("Zmieniony");
  frmProba->events = "zostaje";
  frmProba.Show();
  frmProba.Unload();
  // IsLoaded does not load, so it must be asked before the next touch through the arrow.
  EXPECT_FALSE(frmProba.IsLoaded());

  // This touch loads the window a second time, hence the 2 loads expected below.
  EXPECT_EQ(frmProba->txtNazwisko.Text(), "Kowalski");
  EXPECT_EQ(frmProba->Caption(), "Próba");
  EXPECT_FALSE(frmProba->Visible());
  EXPECT_EQ(frmProba->events, "zostaje");
  EXPECT_EQ(frmProba->loads, 2);
  // Unloading keeps the window object, and Form_Initialize runs only when an object is created.
  EXPECT_EQ(frmProba->initializations, 1);
}

TEST_F(FormTest, AWindowCreatedApartIsNeitherInitializedNorLoadedNorTheInstances) {
  const std::unique_ptr<platform::Form> apart = frmProba.CreateApart();
  const auto& proba = dynamic_cast<const FrmProba&>(*apart);
  EXPECT_EQ(proba.initializations, 0);
  EXPECT_EQ(proba.loads, 0);
  EXPECT_FALSE(proba.IsLoaded());
  // Controls are listed from construction on, without any load.
  EXPECT_EQ(proba.Controls().size(), 2u);
  EXPECT_FALSE(frmProba.IsLoaded());
}

TEST_F(FormTest, WindowUnloadingItselfWhileLoadingFailsTheCallerWith364) {
  platform::FormInstance<FrmProba> frmOdmowa;
  // The flag is still false, so this load succeeds.
  frmOdmowa.Show();
  frmOdmowa.Unload();
  // The arrow finishes loading before the flag is assigned. The flag is a plain field, so it
  // survives the Unload below and acts on the load after that.
  frmOdmowa->unloadWhileLoading = true;  // touching loads it again, successfully
  frmOdmowa.Unload();
  // Show calls Load, Form_Load unloads the window, and Load throws before the window is made
  // visible.
  EXPECT_EQ(testkit::ErrorNumber([&] { frmOdmowa.Show(); }), 364);
  EXPECT_FALSE(frmOdmowa.IsLoaded());
}

TEST_F(FormTest, QueryUnloadCanCancelAndKnowsTheCloseBox) {
  frmProba.Show();
  frmProba->refuseUnload = true;
  frmProba->Close();
  // The refusal left the window loaded, so the arrow below reads the mode without loading again.
  EXPECT_TRUE(frmProba.IsLoaded());
  EXPECT_EQ(frmProba->lastUnloadMode, platform::unload_mode::kCloseBox);

  frmProba->refuseUnload = false;
  frmProba.Unload();
  EXPECT_FALSE(frmProba.IsLoaded());
  // The touch reloads the window, but lastUnloadMode keeps the value from the unload before it.
  EXPECT_EQ(frmProba->lastUnloadMode, platform::unload_mode::kCode);
}

TEST_F(FormTest, FocusMovesWithLostBeforeGot) {
  frmProba.Show();
  frmProba->txtNazwisko.SetFocus();
  frmProba->txtImie.SetFocus();
  // The first SetFocus has no previous control, so it logs only a got; the second logs lost for
  // the old control, then got for the new.
  EXPECT_EQ(frmProba->events, "got nazwisko;lost nazwisko;got imie;");
  EXPECT_TRUE(frmProba->txtImie.HasFocus());
}

TEST_F(FormTest, HiddenOrDisabledControlCannotTakeTheFocus) {
  frmProba->txtImie.SetVisible(false);
  frmProba->txtNazwisko.SetEnabled(false);
  for (platform::Control* control : {static_cast<platform::Control*>(&frmProba->txtImie),
                                     static_cast<platform::Control*>(&frmProba->txtNazwisko)}) {
    // The control's name in the message tells which of the two cases failed.
    EXPECT_EQ(testkit::ErrorNumber([&] { control->SetFocus(); }), 5) << control->Name();
  }
}

TEST_F(FormTest, ControlsAreFoundByNameAndArranged) {
  // The index defaults to -1 and must match as well as the name.
  EXPECT_EQ(frmProba->FindControl("txtImie"), &frmProba->txtImie);
  EXPECT_EQ(frmProba->FindControl("txtBrak"), nullptr);
  ASSERT_EQ(frmProba->Layout().Rows().size(), 1u);
  EXPECT_EQ(frmProba->Layout().Rows()[0][1].control, &frmProba->txtImie);
}

// Six captioned boxes declared four to a row: the last row holds the two left.
class FrmPola : public platform::Form {
 public:
  FrmPola() : Form("frmPola") {
    std::vector<platform::Place> miejsca;
    // Place i pairs label i with box i, so the checks can tell whether a pair was split or moved.
    for (int i = 0; i < 6; ++i)
      miejsca.push_back(platform::Labelled(opisy[i], pola[i]));
    AddRows(miejsca, 4);
  }

  Note opisy[6] = {{*this, "lb0"}, {*this, "lb1"}, {*this, "lb2"},
                   {*this, "lb3"}, {*this, "lb4"}, {*this, "lb5"}};
  Note pola[6] = {{*this, "txt0"}, {*this, "txt1"}, {*this, "txt2"},
                  {*this, "txt3"}, {*this, "txt4"}, {*this, "txt5"}};
};

TEST(FormArrangement, PlacesDeclaredInRowsOfFourKeepTheirOrderAndTheirLabels) {
  // Rows are added in the constructor, so the window needs no load and the test no fixture.
  const FrmPola okno;
  const auto& rows = okno.Layout().Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 4u);
  // Asserted rather than expected, because the next lines index this row.
  ASSERT_EQ(rows[1].size(), 2u);
  // Row 1 starts at place 4, so its second place is number 5, the last of the six.
  EXPECT_EQ(rows[1][1].label, &okno.opisy[5]);
  EXPECT_EQ(rows[1][1].control, &okno.pola[5]);
  EXPECT_EQ(rows[0][3].control, &okno.pola[3]);
}

}  // namespace
