// Frames: rows inside a frame make it the container of their controls and of the
// labels that name them; frames nest.
#include "platform/frame.h"

#include <gtest/gtest.h>

#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace {

// Builds small forms with nested frames and checks which container each control and label ends up
// in, how the rows are laid out, and that hiding an outer frame blocks the user's actions inside
// it. The forms arrange their controls in their constructors, so a test only has to create one and
// then read Container and Layout or act as the user. Each test creates its own form.
class FrmLista : public platform::Form {
 public:
  FrmLista() : Form("frmLista") {
    Frame2.SetCaption("Dodatkowe");
    Frame6.SetCaption("Wyłącz");
    AddRow({&Frame2});
    lbDodatek1.SetCaption("Dodatek stały");
    Frame2.AddRow({platform::Labelled(lbDodatek1, txtDodatek1)});
    Frame2.AddRow({&Frame6});
    // The check boxes end up two levels deep: Frame6 holds them and Frame2 holds Frame6.
    Frame6.AddRow({&ChkPodatekD, &ChkNFZD});
  }
  // The controls are built in this order before the constructor's body runs, so the body can
  // already arrange them.
  platform::Frame Frame2{*this, "Frame2"};
  platform::Label lbDodatek1{*this, "lbDodatek1"};
  platform::TextBox txtDodatek1{*this, "txtDodatek1"};
  platform::Frame Frame6{*this, "Frame6"};
  platform::CheckBox ChkPodatekD{*this, "ChkPodatekD"};
  platform::CheckBox ChkNFZD{*this, "ChkNFZD"};
};

TEST(Frame, RowsMakeTheFrameTheContainerOfControlsAndLabelsAndFramesNest) {
  FrmLista frm;
  EXPECT_EQ(frm.Frame2.Container(), nullptr);
  EXPECT_EQ(frm.txtDodatek1.Container(), &frm.Frame2);
  EXPECT_EQ(frm.lbDodatek1.Container(), &frm.Frame2);
  EXPECT_EQ(frm.Frame2.Layout().Rows()[0][0].label, &frm.lbDodatek1);
  EXPECT_EQ(frm.Frame6.Container(), &frm.Frame2);
  EXPECT_EQ(frm.ChkNFZD.Container(), &frm.Frame6);
  ASSERT_EQ(frm.Frame2.Layout().Rows().size(), 2u);
  EXPECT_EQ(frm.Frame6.Layout().Rows()[0][1].control, &frm.ChkNFZD);
  // A control placed without Labelled has no label in its place.
  EXPECT_EQ(frm.Frame6.Layout().Rows()[0][1].label, nullptr);
  EXPECT_EQ(frm.Layout().Rows().size(), 1u);
}

TEST(Frame, HidingAnOuterFrameClosesOffTheControlsWithin) {
  FrmLista frm;
  // Only the outer frame is hidden, yet the check box inside the inner frame must ignore the click
  // too.
  frm.Frame2.SetVisible(false);
  frm.ChkPodatekD.Click();
  frm.txtDodatek1.Type("100");
  EXPECT_EQ(frm.ChkPodatekD.Value(), 0);
  EXPECT_EQ(frm.txtDodatek1.Text(), "");
  EXPECT_TRUE(frm.ChkPodatekD.Visible());  // its own property is unchanged
}

// Three captioned boxes declared two to a row inside a frame.
class FrmKwoty : public platform::Form {
 public:
  FrmKwoty() : Form("frmKwoty") {
    AddRow({&frKwoty});
    std::vector<platform::Place> miejsca;
    for (int i = 0; i < 3; ++i)
      miejsca.push_back(platform::Labelled(opisy[i], pola[i]));
    // Three places in rows of two give one row of two and a last row of one.
    frKwoty.AddRows(miejsca, 2);
  }
  platform::Frame frKwoty{*this, "frKwoty"};
  platform::Label opisy[3] = {{*this, "lb0"}, {*this, "lb1"}, {*this, "lb2"}};
  platform::TextBox pola[3] = {{*this, "txt0"}, {*this, "txt1"}, {*this, "txt2"}};
};

TEST(Frame, PlacesDeclaredInRowsOfTwoStandInsideTheFrameInTheirOrder) {
  const FrmKwoty frm;
  const auto& rows = frm.frKwoty.Layout().Rows();
  // The sizes are asserted first because the lines below index into the rows.
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 2u);
  ASSERT_EQ(rows[1].size(), 1u);
  EXPECT_EQ(rows[0][1].control, &frm.pola[1]);
  EXPECT_EQ(rows[1][0].label, &frm.opisy[2]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frm.pola[i].Container(), &frm.frKwoty);
    EXPECT_EQ(frm.opisy[i].Container(), &frm.frKwoty);
  }
  // The form's own layout counts just the row with the frame, not the rows inside it.
  EXPECT_EQ(frm.Layout().Rows().size(), 1u);
}

}  // namespace
