// Text boxes: Change from code and typing, KeyPress that consumes or changes a key,
// MaxLength and Locked, the edit keys, Default and Cancel buttons, selection.
#include "platform/text_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "testkit/error_number.h"

namespace {

using platform::TextBox;

// Upper case of the letters a KeyPress handler meets, Polish ones included.
std::string Upper(const std::string& character) {
  // These letters take more than one byte in UTF-8, so the shift from 'a' to 'A' below cannot map
  // them; they are looked up as whole strings, "ł" to "Ł".
  static const std::map<std::string, std::string> kPolish = {{"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"},
                                                             {"ł", "Ł"}, {"ń", "Ń"}, {"ó", "Ó"},
                                                             {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
  if (auto found = kPolish.find(character); found != kPolish.end())
    return found->second;
  // The size test comes first, so an empty string is not indexed and a longer UTF-8 character is
  // not cut to its first byte. 'k' - 'a' + 'A' gives 'K'.
  if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z')
    return std::string(1, static_cast<char>(character[0] - 'a' + 'A'));
  return character;
}

class FrmOsoba : public platform::Form {
 public:
  FrmOsoba() : Form("frmOsoba") {
    // Set before the Change handler is connected, so log is still empty when a test starts and can
    // be compared whole.
    txtNazwisko.SetText("Kowalski");
    txtNazwisko.Change.Connect([this] { log += "change:" + txtNazwisko.Text() + ";"; });
    txtNazwisko.KeyDown.Connect(
        [this](int& KeyCode, int) { log += "down" + std::to_string(KeyCode) + ";"; });
    txtNazwisko.KeyPress.Connect(
        [this](int& KeyAscii) { log += "press" + std::to_string(KeyAscii) + ";"; });
    txtNazwisko.KeyUp.Connect(
        [this](int& KeyCode, int) { log += "up" + std::to_string(KeyCode) + ";"; });
    // KeyAscii comes by reference, so what the handler stores is what gets typed. The code goes
    // through its character and back: 179 is "ł", its capital "Ł" has code 163. Codes without a
    // listed capital, such as 13, come back unchanged.
    txtMiasto.KeyPress.Connect([](int& KeyAscii) {
      KeyAscii = platform::KeyAsciiOf(Upper(platform::CharacterOfKeyAscii(KeyAscii)));
    });
    // Storing 0 consumes the key. '-' and 'x' lie outside '0' to '9' and are dropped; Backspace is
    // excepted, or the filter would swallow it too.
    txtPesel.KeyPress.Connect([](int& KeyAscii) {
      if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != platform::vbKeyBack)
        KeyAscii = 0;
    });
    txtPesel.SetMaxLength(11);
    txtNazwisko.MouseDown.Connect(
        [this](int Button, int, double, double) { log += "mouse" + std::to_string(Button) + ";"; });
    txtNazwisko.Click.Connect([this] { log += "click;"; });
    txtNazwisko.DblClick.Connect([this] { log += "dblclick;"; });
    // The handler sets the text from inside its own Change event. This ends because setting an
    // equal text fires nothing: "a" becomes "A", which fires once more, and the second
    // SetText("A") changes nothing.
    txtRegon.Change.Connect([this] { txtRegon.SetText(UpperText(txtRegon.Text())); });
    cmdZapisz.Click.Connect([this] { log += "zapisz;"; });
    cmdAnuluj.Click.Connect([this] { log += "anuluj;"; });
  }

  // Works byte by byte. The bytes of a multi-byte UTF-8 character are all above 'z' in value, so
  // they pass through untouched and only plain a to z change.
  static std::string UpperText(const std::string& text) {
    std::string upper;
    for (char c : text)
      upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
  }

  // The order of these declarations is the order in which the form gets its controls, and Tab
  // follows it. Moving a box here breaks TabMovesTheFocusToTheNextControl.
  TextBox txtNazwisko{*this, "txtNazwisko"};
  TextBox txtMiasto{*this, "txtMiasto"};
  TextBox txtPesel{*this, "txtPesel"};
  TextBox txtRegon{*this, "txtRegon"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdAnuluj{*this, "cmdAnuluj"};
  // Each event adds one entry ended by ';', so a single string comparison checks both which events
  // fired and in what order.
  std::string log;
};

class TextBoxTest : public ::testing::Test {
 protected:
  // Every test gets its own newly shown form, so no text, focus or log entry carries over from
  // another test.
  void SetUp() override { frm.Show(); }
  FrmOsoba frm;
};

TEST_F(TextBoxTest, SettingTextFiresChangeOnlyWhenItChanges) {
  frm.txtNazwisko.SetText("Kowalski");
  EXPECT_EQ(frm.log, "");
  frm.txtNazwisko.SetText("Wiśniewska");
  frm.txtNazwisko.SetText("Wiśniewska");
  EXPECT_EQ(frm.log, "change:Wiśniewska;");
}

TEST_F(TextBoxTest, TypingFiresKeyEventsAndChangePerCharacter) {
  // Emptying the box replaces "Kowalski" and so fires Change itself; the log is cleared afterwards
  // to leave only the typing.
  frm.txtNazwisko.SetText("");
  frm.log.clear();
  frm.txtNazwisko.Type("Ło");
  // KeyDown and KeyUp carry the key (76 for L), KeyPress the character's Windows-1250 code (163
  // for "Ł"). Change stands between press and up and already sees the new text.
  EXPECT_EQ(frm.log, "down76;press163;change:Ł;up76;down79;press111;change:Ło;up79;");
  EXPECT_TRUE(frm.txtNazwisko.HasFocus());
}

TEST_F(TextBoxTest, KeyPressChangingTheKeyTypesTheChangedCharacter) {
  frm.txtMiasto.Type("łódź 2");
  EXPECT_EQ(frm.txtMiasto.Text(), "ŁÓDŹ 2");
}

TEST_F(TextBoxTest, ConsumedKeyIsNotTypedAndMaxLengthHolds) {
  // The KeyPress filter drops '-' and 'x'. The digits 8501 and 1512345 make 11 and fill the box,
  // so the final 6 and 7 are refused.
  frm.txtPesel.Type("8501-1512345x67");
  EXPECT_EQ(frm.txtPesel.Text(), "85011512345");
}

TEST_F(TextBoxTest, CodeCutsTextToMaxLength) {
  // No KeyPress runs for text set by code, so only the limit acts here: of 15 digits the first 11
  // stay.
  frm.txtPesel.SetText("850115123456789");
  EXPECT_EQ(frm.txtPesel.Text(), "85011512345");
}

TEST_F(TextBoxTest, LockedBoxTakesNoTypingButCodeSetsIt) {
  frm.txtMiasto.SetText("Kraków");
  frm.txtMiasto.SetLocked(true);
  // Locked has to stop the editing keys as well as typed characters, so all three ways of changing
  // the text are tried before code sets it.
  frm.txtMiasto.Type("x");
  frm.txtMiasto.PressKey(platform::vbKeyBack);
  frm.txtMiasto.PressKey(platform::vbKeyDelete);
  EXPECT_EQ(frm.txtMiasto.Text(), "Kraków");
  frm.txtMiasto.SetText("Gdańsk");
  EXPECT_EQ(frm.txtMiasto.Text(), "Gdańsk");
}

TEST_F(TextBoxTest, BackspaceDeletesBeforeTheCaretAndDeleteAfterIt) {
  frm.txtMiasto.SetText("Gdańsk");
  // Positions count characters, so 4 is between "Gdań" and "sk" although "ń" takes two bytes.
  // Backspace removes "ń", then Delete removes the "s" behind the caret.
  frm.txtMiasto.SetSelStart(4);
  frm.txtMiasto.PressKey(platform::vbKeyBack);
  EXPECT_EQ(frm.txtMiasto.Text(), "Gdask");
  frm.txtMiasto.PressKey(platform::vbKeyDelete);
  EXPECT_EQ(frm.txtMiasto.Text(), "Gdak");
  // At either end of the text there is nothing to delete on that side, and the key must leave the
  // text alone.
  frm.txtMiasto.PressKey(platform::vbKeyHome);
  frm.txtMiasto.PressKey(platform::vbKeyBack);
  EXPECT_EQ(frm.txtMiasto.Text(), "Gdak");
  frm.txtMiasto.PressKey(platform::vbKeyEnd);
  frm.txtMiasto.PressKey(platform::vbKeyDelete);
  EXPECT_EQ(frm.txtMiasto.Text(), "Gdak");
}

TEST_F(TextBoxTest, TypedTextReplacesTheSelection) {
  frm.txtMiasto.SetText("Kraków");
  frm.txtMiasto.SetSelStart(0);
  // A length of 100 is clipped to the 6 characters present. The "R" then replaces the whole
  // selection and the other letters follow it, each made a capital by the KeyPress handler.
  frm.txtMiasto.SetSelLength(100);
  EXPECT_EQ(frm.txtMiasto.SelLength(), 6);
  EXPECT_EQ(frm.txtMiasto.SelText(), "Kraków");
  frm.txtMiasto.Type("Radom");
  EXPECT_EQ(frm.txtMiasto.Text(), "RADOM");
}

TEST_F(TextBoxTest, SelTextReplacesTheSelectionAndFiresChange) {
  // "Kow" gives way to "Nowo", and the caret lands at 0 + 4, behind the inserted part. The
  // replacement counts as one Change.
  frm.txtNazwisko.SetSelStart(0);
  frm.txtNazwisko.SetSelLength(3);
  frm.txtNazwisko.SetSelText("Nowo");
  EXPECT_EQ(frm.txtNazwisko.Text(), "Nowoalski");
  EXPECT_EQ(frm.txtNazwisko.SelStart(), 4);
  EXPECT_EQ(frm.log, "change:Nowoalski;");
}

TEST_F(TextBoxTest, SelectionOutsideTheTextIsClippedOrError380) {
  // "Kowalski" has 8 characters, so a start of 50 becomes 8. Too large a start is clipped, while a
  // negative one is an error.
  frm.txtNazwisko.SetSelStart(50);
  EXPECT_EQ(frm.txtNazwisko.SelStart(), 8);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.txtNazwisko.SetSelStart(-1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.txtNazwisko.SetSelLength(-1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.txtNazwisko.SetMaxLength(-1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.txtNazwisko.SetAlignment(3); }), 380);
}

TEST_F(TextBoxTest, ChangeHandlerRewritingTheTextKeepsTheTypingPoint) {
  // After each letter the handler rewrites the text, yet the caret must stay at the end. If it
  // fell back to 0, the next letter would land before those already typed.
  frm.txtRegon.Type("ab12c");
  EXPECT_EQ(frm.txtRegon.Text(), "AB12C");
  EXPECT_EQ(frm.txtRegon.SelStart(), 5);
}

TEST_F(TextBoxTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  // With no default button the key reaches the box and fires its three events. Once the buttons
  // have their roles, Enter and Escape click them and the box logs nothing.
  frm.txtNazwisko.PressKey(platform::vbKeyReturn);
  EXPECT_EQ(frm.log, "down13;press13;up13;");
  frm.log.clear();
  frm.cmdZapisz.SetDefault(true);
  frm.cmdAnuluj.SetCancel(true);
  frm.txtNazwisko.PressKey(platform::vbKeyReturn);
  frm.txtNazwisko.PressKey(platform::vbKeyEscape);
  EXPECT_EQ(frm.log, "zapisz;anuluj;");
  EXPECT_EQ(frm.txtNazwisko.Text(), "Kowalski");
}

TEST_F(TextBoxTest, EnterBreaksTheLineOnlyInAMultiLineBox) {
  frm.txtMiasto.PressKey(platform::vbKeyReturn);
  EXPECT_EQ(frm.txtMiasto.Text(), "");
  frm.txtMiasto.SetMultiLine(true);
  frm.txtMiasto.Type("a");
  // The line break goes in as the pair "\r\n". Code 13 passes the capital-letter handler
  // unchanged, while "a" and "b" become "A" and "B".
  frm.txtMiasto.PressKey(platform::vbKeyReturn);
  frm.txtMiasto.Type("b");
  EXPECT_EQ(frm.txtMiasto.Text(), "A\r\nB");
}

TEST_F(TextBoxTest, TabMovesTheFocusToTheNextControl) {
  frm.txtNazwisko.PressKey(platform::vbKeyTab);
  EXPECT_TRUE(frm.txtMiasto.HasFocus());
  // A disabled control cannot take the focus, so Tab from txtMiasto passes over txtPesel to
  // txtRegon.
  frm.txtPesel.SetEnabled(false);
  frm.txtMiasto.PressKey(platform::vbKeyTab);
  EXPECT_TRUE(frm.txtRegon.HasFocus());
}

TEST_F(TextBoxTest, ClickGivesFocusThenMouseDownAndClick) {
  // A double click includes a full first click, so MouseDown with button 1 and Click come before
  // DblClick.
  frm.txtNazwisko.DblClick();
  EXPECT_EQ(frm.log, "mouse1;click;dblclick;");
  EXPECT_TRUE(frm.txtNazwisko.HasFocus());
}

TEST_F(TextBoxTest, HiddenOrDisabledBoxIgnoresTheUser) {
  frm.txtNazwisko.SetEnabled(false);
  frm.txtNazwisko.Click();
  frm.txtNazwisko.Type("x");
  frm.txtMiasto.SetVisible(false);
  frm.txtMiasto.Type("x");
  EXPECT_EQ(frm.log, "");
  EXPECT_EQ(frm.txtNazwisko.Text(), "Kowalski");
  EXPECT_EQ(frm.txtMiasto.Text(), "");
  // Neither the ignored click nor the ignored typing may give its box the focus.
  EXPECT_EQ(frm.ActiveControl(), nullptr);
}

}  // namespace
