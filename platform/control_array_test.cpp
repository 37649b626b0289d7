// Control arrays: elements by their original indexes with gaps, bounds, error 340,
// and one handler that is given the index of the firing element.
#include "platform/control_array.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "testkit/error_number.h"

namespace {

using platform::TextBox;

// Tests control arrays through a window with two of them: text boxes 0 to 2, whose handlers write
// to a shared log, and labels with gaps in their indexes. The constructor connects the handlers
// once per array, and the tests then type, set texts and look elements up to see which index
// arrives.
class FrmPlatnik : public platform::Form {
 public:
  FrmPlatnik() : Form("frmPlatnik") {
    AddRow({&txtKontoM(0), &txtKontoM(1), &txtKontoM(2)});
    txtKontoM.Connect(&TextBox::Change, [this](int Index) { txtKontoM_Change(Index); });
    // KeyAscii comes by reference, so setting it to 0 swallows the key, here for element 2 alone.
    txtKontoM.Connect(&TextBox::KeyPress, [](int Index, int& KeyAscii) {
      if (Index == 2)
        KeyAscii = 0;
    });
    txtKontoM.Connect(&TextBox::GotFocus,
                      [this](int Index) { log += "got" + std::to_string(Index) + ";"; });
    lbMiesiac.ForEach([](platform::Label& label) { label.SetCaption("0"); });
  }

  void txtKontoM_Change(int Index) { log += "change" + std::to_string(Index) + ";"; }

  platform::ControlArray<TextBox> txtKontoM{*this, "txtKontoM", {0, 1, 2}};
  platform::ControlArray<platform::Label> lbMiesiac{*this, "lbMiesiac", {3, 5, 11}};
  std::string log;
};

TEST(ControlArray, HandlerIsGivenTheIndexOfTheFiringElement) {
  FrmPlatnik frm;
  frm.Show();
  frm.txtKontoM(1).Type("12");
  frm.txtKontoM(0).SetText("PL61109010140000071219812874");
  // Typing gives element 1 the focus first, then each of the two characters is a change. SetText
  // on element 0 is one change and moves no focus.
  EXPECT_EQ(frm.log, "got1;change1;change1;change0;");
}

TEST(ControlArray, ChangedKeyReachesTheElementThroughTheIndexedHandler) {
  FrmPlatnik frm;
  frm.txtKontoM(2).Type("9");
  EXPECT_EQ(frm.txtKontoM(2).Text(), "");
}

TEST(ControlArray, ElementsKeepTheirIndexesWithGaps) {
  FrmPlatnik frm;
  EXPECT_EQ(frm.lbMiesiac.LBound(), 3);
  EXPECT_EQ(frm.lbMiesiac.UBound(), 11);
  // Three elements exist, though the bounds 3 and 11 span nine numbers.
  EXPECT_EQ(frm.lbMiesiac.Count(), 3);
  EXPECT_EQ(frm.lbMiesiac(5).Index(), 5);
  EXPECT_EQ(frm.lbMiesiac(5).Name(), "lbMiesiac");
  EXPECT_EQ(frm.lbMiesiac(11).Caption(), "0");
  EXPECT_EQ(frm.FindControl("txtKontoM", 2), &frm.txtKontoM(2));
}

TEST(ControlArray, MissingElementIsError340) {
  FrmPlatnik frm;
  // 4 lies within the bounds but in a gap.
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.lbMiesiac(4); }), 340);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.txtKontoM(3); }), 340);
}

}  // namespace
