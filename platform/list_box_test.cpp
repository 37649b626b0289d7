// List boxes: adding at an index, removing, clearing, ListIndex and Click,
// ItemData, NewIndex, sorted lists and the error numbers of bad indexes.
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Exercises a list box through a form that logs its Click and DblClick events. Most tests start
// from the fixture, which shows the form and adds three names at indexes 0 to 2; the sorted-list
// test builds its own form with an empty list. Results are read back from the list itself or from
// the log, where a click also records the index chosen at that moment.
class FrmWybierzOsobe : public platform::Form {
 public:
  FrmWybierzOsobe() : Form("frmWybierzOsobe") {
    lstListaOsob.Click.Connect(
        [this] { log += "click" + std::to_string(lstListaOsob.ListIndex()) + ";"; });
    lstListaOsob.DblClick.Connect([this] { log += "dblclick;"; });
  }
  platform::ListBox lstListaOsob{*this, "lstListaOsob"};
  std::string log;
};

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frm.Show();
    for (const char* osoba : {"Kowalski Jan", "Nowak Anna", "Wiśniewska Ewa"})
      lst.AddItem(osoba);
  }
  FrmWybierzOsobe frm;
  // Refers to the list inside `frm`, so it must stay declared after it.
  platform::ListBox& lst = frm.lstListaOsob;
};

TEST_F(ListBoxTest, AddingAtAnIndexMovesTheItemsAndTheChosenOneDown) {
  lst.SetListIndex(1);
  // Inserting at 0 pushes the chosen item from 1 to 2, so the same person stays chosen.
  lst.AddItem("Zając Piotr", 0);
  EXPECT_EQ(lst.NewIndex(), 0);
  EXPECT_EQ(lst.ListCount(), 4);
  EXPECT_EQ(lst.List(0), "Zając Piotr");
  EXPECT_EQ(lst.ListIndex(), 2);
  EXPECT_EQ(lst.List(lst.ListIndex()), "Nowak Anna");
  // Index 4 equals the count, which is allowed and appends.
  lst.AddItem("Lis Adam", 4);
  EXPECT_EQ(lst.List(4), "Lis Adam");
}

TEST_F(ListBoxTest, RemovingTheChosenItemLeavesNoneChosen) {
  lst.SetListIndex(2);
  // Removing item 0 moves the chosen one from 2 to 1; removing item 1 then takes away the chosen
  // item itself.
  lst.RemoveItem(0);
  EXPECT_EQ(lst.ListIndex(), 1);
  lst.RemoveItem(1);
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(lst.ListCount(), 1);
  EXPECT_EQ(lst.NewIndex(), -1);
}

TEST_F(ListBoxTest, ClearEmptiesTheListWithoutClick) {
  lst.SetListIndex(0);
  // Choosing an item has just logged a click, so the log is emptied to show that Clear adds none.
  frm.log.clear();
  lst.Clear();
  EXPECT_EQ(lst.ListCount(), 0);
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(frm.log, "");
}

TEST_F(ListBoxTest, SettingListIndexFiresClickEachTime) {
  lst.SetListIndex(1);
  // Choosing the same item again fires Click, and so does choosing none with -1.
  lst.SetListIndex(1);
  lst.SetListIndex(-1);
  EXPECT_EQ(frm.log, "click1;click1;click-1;");
}

TEST_F(ListBoxTest, UserClickAndDoubleClickOnAnItem) {
  // The click part chooses item 2 before the double click is reported, hence "click2;" first.
  lst.DoubleClickItem(2);
  EXPECT_EQ(frm.log, "click2;dblclick;");
  EXPECT_TRUE(lst.HasFocus());
  lst.SetEnabled(false);
  // A disabled list ignores the user's click, so item 2 stays chosen.
  lst.ClickItem(0);
  EXPECT_EQ(lst.ListIndex(), 2);
}

TEST_F(ListBoxTest, ItemDataStaysWithItsItem) {
  lst.SetItemData(1, 1985);
  lst.AddItem("Adamczyk Olga", 0);
  EXPECT_EQ(lst.ItemData(2), 1985);
  EXPECT_EQ(lst.ItemData(0), 0);
}

TEST_F(ListBoxTest, ReadingPastTheEndGivesEmptyText) {
  // With three items, index 3 is the first one past the end; reading it gives "", while writing to
  // it is an error.
  EXPECT_EQ(lst.List(3), "");
  EXPECT_EQ(lst.List(-1), "");
  lst.SetList(0, "Kowalski Jan Maria");
  EXPECT_EQ(lst.List(0), "Kowalski Jan Maria");
}

TEST_F(ListBoxTest, BadIndexesFailWithTheOriginalsNumbers) {
  struct Case {
    const char* what;
    std::function<void()> call;
    int number;
  };
  // The number depends on the call: 5 for adding and removing, 380 for choosing, 381 for reaching
  // an item's text or data. With three items, AddItem accepts 3 and first fails at 4, but
  // RemoveItem already fails at 3.
  const Case cases[] = {
      {"AddItem past the end", [&] { lst.AddItem("x", 4); }, 5},
      {"AddItem below 0", [&] { lst.AddItem("x", -1); }, 5},
      {"RemoveItem past the end", [&] { lst.RemoveItem(3); }, 5},
      {"ListIndex past the end", [&] { lst.SetListIndex(3); }, 380},
      {"ListIndex below -1", [&] { lst.SetListIndex(-2); }, 380},
      {"List below -1", [&] { lst.List(-2); }, 381},
      {"SetList past the end", [&] { lst.SetList(3, "x"); }, 381},
      {"ItemData past the end", [&] { lst.ItemData(3); }, 381},
      {"SetItemData of -1", [&] { lst.SetItemData(-1, 7); }, 381},
      {"ClickItem past the end", [&] { lst.ClickItem(3); }, 381},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testkit::ErrorNumber(c.call), c.number) << c.what;
  // None of the failed calls may have changed the list.
  EXPECT_EQ(lst.ListCount(), 3);
}

TEST(ListBox, SortedListPlacesPolishLettersAfterTheirBaseLetters) {
  FrmWybierzOsobe frm;
  platform::ListBox& lst = frm.lstListaOsob;
  lst.SetSorted(true);
  for (const char* nazwisko : {"Łukasik", "Lis", "żak", "Zieliński", "Ćwik", "cebula", "Adamek"})
    lst.AddItem(nazwisko);
  // Case does not decide the order: "cebula" stands before "Ćwik", and "Zieliński" before "żak"
  // because ż follows z.
  const char* expected[] = {"Adamek", "cebula", "Ćwik", "Lis", "Łukasik", "Zieliński", "żak"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(lst.List(i), expected[i]) << i;
  // "Adamek" was added last but sorted to the front, so NewIndex is its place and not the last
  // index.
  EXPECT_EQ(lst.NewIndex(), 0);
}

}  // namespace
