// Common dialogs: the settings handed to the open, save and font dialogs, the
// choice taken back, Cancel with and without CancelError, the current folder a
// chosen file leaves, and the settings kept from one dialog to the next.
#include "platform/common_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/text_box.h"
#include "platform/user_action.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/scripted_dialogs.h"

namespace {

using platform::FileDialogRequest;
using platform::FontChoice;
using testkit::DialogKind;

// The letter editor's setup: a default extension and the RTF filter, no title.
class FrmEdycja : public platform::Form {
 public:
  // The values set here are the ones the tests below find in dialog requests they didn't fill in
  // themselves: "RTF" as default extension, and the two-part filter unless a test replaces it. The
  // control members are built before this body runs, so they can be used here.
  FrmEdycja() : Form("frmEdycja") {
    CommonDialog1.SetDefaultExt("RTF");
    CommonDialog1.SetFilter("Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*");
    // The row takes the text box and the button; the dialog control is left out because it has no
    // picture of its own in the window.
    AddRow({&txtNazwa, &cmdZapisz});
  }

  platform::TextBox txtNazwa{*this, "txtNazwa"};
  // Declared between the text box and the button, so it also registers with the form between them.
  // NeverTakesTheFocus depends on this place: a focus step that counted the dialog would stop here
  // before reaching the button.
  platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
};

// Fills nearly every setting, shows one open dialog and compares the whole request, so a setting
// that is lost, altered or put into the wrong field fails the test.
TEST(CommonDialog, OpenHandsItsSettingsToTheDialogAndKeepsTheChosenPath) {
  testkit::DataFolder data;
  const std::string chosen = (data.Path() / "KOWAL/dokumenty/Angaż72030512345.doc").string();
  testkit::ScriptedDialogs dialogs;
  dialogs.ChooseFile(chosen);
  FrmEdycja frm;
  platform::CommonDialog& cdbPlik = frm.CommonDialog1;
  // With a file chosen, CancelError has to make no difference. ShowOpen is called without
  // ErrorNumber around it, so an error raised on OK would fail the test.
  cdbPlik.SetCancelError(true);
  cdbPlik.SetDialogTitle("Dokumenty dla Kowalski Jan 72030512345");
  cdbPlik.SetInitDir(data.Text() + "\\KOWAL\\dokumenty ");
  cdbPlik.SetFilter("*.doc");
  cdbPlik.SetFileName("*72030512345.doc");

  cdbPlik.ShowOpen();

  EXPECT_EQ(cdbPlik.FileName(), chosen);
  // ASSERT rather than EXPECT, because the lines below index the first entry and must not run on
  // an empty list.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::kOpenFile);
  // The start folder is expected exactly as set, with its backslashes and trailing blank. "RTF"
  // comes from the form's constructor and 0 is the default of the flags. The file name is still
  // the proposed pattern, since the request describes the dialog before the choice replaced it.
  const FileDialogRequest expected{"Dokumenty dla Kowalski Jan 72030512345",
                                   data.Text() + "\\KOWAL\\dokumenty ",
                                   "*.doc",
                                   "*72030512345.doc",
                                   "RTF",
                                   0};
  EXPECT_EQ(dialogs.Shown()[0].file, expected);
}

TEST(CommonDialog, SettingsAndTheLastChoiceCarryOverToTheNextDialog) {
  testkit::DataFolder data;
  const std::string wzor = (data.Path() / "DodatekT.rtf").string();
  testkit::ScriptedDialogs dialogs;
  // One scripted answer for each of the two dialogs, used up in order.
  dialogs.ChooseFile(wzor).ChooseFile(wzor);
  FrmEdycja frm;
  frm.CommonDialog1.SetFlags(platform::dialog_flags::kFileMustExist);
  frm.CommonDialog1.ShowOpen();
  frm.CommonDialog1.ShowSave();

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  const FileDialogRequest& save = dialogs.Shown()[1].file;
  EXPECT_EQ(dialogs.Shown()[1].kind, DialogKind::kSaveFile);
  // Nothing set this name: it is the path chosen in the open dialog, now proposed by the save
  // dialog.
  EXPECT_EQ(save.fileName, wzor);
  // kFileMustExist is 0x1000, which is 4096. It was set before the open dialog and reaches the
  // save dialog too, as the flags are shared by all kinds.
  EXPECT_EQ(save.flags, 4096);
  EXPECT_EQ(save.filter, "Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*");
  EXPECT_EQ(save.defaultExtension, "RTF");
}

TEST(CommonDialog, FontDialogStartsFromTheFontPropertiesAndTakesTheChoice) {
  testkit::ScriptedDialogs dialogs;
  // In order: name, size, bold, italic, underline, strike-through, colour. Italic alone is false,
  // so mixing it up with a neighbouring style shows.
  const FontChoice chosen{"Arial", 12, true, false, true, true, 0x0000FF};
  dialogs.ChooseFont(chosen);
  FrmEdycja frm;
  platform::CommonDialog& dialog = frm.CommonDialog1;
  dialog.SetFontName("Times New Roman");
  dialog.SetFlags(platform::dialog_flags::kScreenFonts | platform::dialog_flags::kPrinterFonts |
                  platform::dialog_flags::kEffects);
  dialog.ShowFont();

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::kFont);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Times New Roman");  // the font it started from
  // The three flags added together: 1 + 2 + 256.
  EXPECT_EQ(dialogs.Shown()[0].style, 259);
  EXPECT_EQ(dialog.FontName(), "Arial");
  EXPECT_EQ(dialog.FontSize(), 12);
  EXPECT_TRUE(dialog.FontBold());
  EXPECT_FALSE(dialog.FontItalic());
  EXPECT_TRUE(dialog.FontUnderline());
  EXPECT_TRUE(dialog.FontStrikethru());
  EXPECT_EQ(dialog.Color(), 0x0000FF);
}

// One way of showing a dialog, with the label that names it in a failure message. It lets a single
// test body run for the three Show methods.
struct CancelCase {
  const char* name;
  std::function<void(platform::CommonDialog&)> show;
};

TEST(CommonDialog, CancelIsError32755WithCancelErrorAndOtherwiseChangesNothing) {
  const CancelCase cases[] = {
      {"open", [](platform::CommonDialog& d) { d.ShowOpen(); }},
      {"save", [](platform::CommonDialog& d) { d.ShowSave(); }},
      {"font", [](platform::CommonDialog& d) { d.ShowFont(); }},
  };
  for (const CancelCase& c : cases) {
    // Three dialogs, each with and without CancelError, give six runs. Each run builds its own
    // script and form, so no setting or leftover answer passes to the next.
    for (bool cancelError : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (cancelError ? " with CancelError" : ""));
      testkit::ScriptedDialogs dialogs;
      dialogs.Cancel();
      FrmEdycja frm;
      platform::CommonDialog& dialog = frm.CommonDialog1;
      dialog.SetCancelError(cancelError);
      dialog.SetFileName("C:\\Trelvin\\DodatekT.rtf");
      dialog.SetFontName("Courier New");
      // 0 stands for a call that raised no error. The two checks below hold in both cases: a
      // Cancel that raises the error must leave the file name and font as they were, too.
      EXPECT_EQ(testkit::ErrorNumber([&] { c.show(dialog); }), cancelError ? 32755 : 0);
      EXPECT_EQ(dialog.FileName(), "C:\\Trelvin\\DodatekT.rtf");
      EXPECT_EQ(dialog.FontName(), "Courier New");
    }
  }
}

TEST(CommonDialog, ChosenFilesFolderBecomesTheCurrentFolderUnlessNoChangeDir) {
  testkit::DataFolder data;
  // The folder has to exist before it can become the current one; the chosen file itself is not
  // created here.
  std::filesystem::create_directories(data.Path() / "KOWAL/Dokumenty");
  const std::string chosen = (data.Path() / "KOWAL/Dokumenty/DodatekT.rtf").string();
  testkit::ScriptedDialogs dialogs;
  dialogs.ChooseFile(chosen).ChooseFile(chosen);
  FrmEdycja frm;

  frm.CommonDialog1.SetFlags(platform::dialog_flags::kNoChangeDir);
  frm.CommonDialog1.ShowSave();
  // Still the data folder, which was current when the test began, although the saved file lies two
  // folders deeper.
  EXPECT_EQ(platform::CurDir(), data.Text());

  // Flags stay set from one dialog to the next, so kNoChangeDir must be cleared before the open
  // dialog may move the current folder.
  frm.CommonDialog1.SetFlags(0);
  frm.CommonDialog1.ShowOpen();
  EXPECT_EQ(platform::CurDir(), (data.Path() / "KOWAL/Dokumenty").string());
  // A file named without a folder now lands beside the opened one.
  EXPECT_EQ(platform::LinuxPath("DodatekTKowalskiJan.rtf"),
            data.Path() / "KOWAL/Dokumenty/DodatekTKowalskiJan.rtf");
}

TEST(CommonDialog, NeverTakesTheFocus) {
  FrmEdycja frm;
  frm.Load();
  frm.txtNazwa.SetFocus();
  platform::FocusNextControl(frm.txtNazwa);
  EXPECT_TRUE(frm.cmdZapisz.HasFocus());
}

}  // namespace
