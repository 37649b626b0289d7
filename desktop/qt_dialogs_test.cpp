// Message and input boxes as Qt shows them: the original's buttons in Polish,
// the default button Enter presses, the Escape answer, the program's title, and
// the original's file filters turned into Qt's.
#include "desktop/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace desktop {
namespace {

// Acts on the dialog once it is shown.
void WhenShown(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

QStringList ButtonTexts(const QDialog& dialog) {
  QStringList texts;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    texts << button->text();
  return texts;
}

TEST(QtDialogs, EnterPressesTheDefaultButtonOfTheStyle) {
  QtDialogs dialogs;
  QString title;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenShown([&](QDialog& dialog) {
    title = dialog.windowTitle();
    buttons = ButtonTexts(dialog);
    icon = qobject_cast<QMessageBox*>(&dialog)->icon();
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  const int answer = platform::MsgBox(
      "Czy usunąć pracownika Nowak Jan?",
      platform::mb::kYesNo + platform::mb::kQuestion + platform::mb::kDefaultButton2);
  EXPECT_EQ(answer, platform::answer::kNo);
  EXPECT_EQ(title, "Trelvin");
  EXPECT_TRUE(buttons.contains("&Tak") && buttons.contains("&Nie"))
      << buttons.join(",").toStdString();
  EXPECT_EQ(icon, QMessageBox::Question);
}

TEST(QtDialogs, EscapeAnswersCancelWhereTheBoxHasIt) {
  QtDialogs dialogs;
  WhenShown([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_EQ(
      platform::MsgBox("Upewnij się czy drukarka jest gotowa!",
                       platform::mb::kOkCancel + platform::mb::kExclamation, "Sprawdź Drukarkę"),
      platform::answer::kCancel);
}

TEST(QtDialogs, EscapeDoesNothingOnYesNoBoxes) {
  QtDialogs dialogs;
  WhenShown([](QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "&Tak")
        button->click();
    }
  });
  EXPECT_EQ(platform::MsgBox("Zapisać zmiany?", platform::mb::kYesNo), platform::answer::kYes);
}

TEST(QtDialogs, InputBoxGivesTheTypedTextAndEmptyOnCancel) {
  QtDialogs dialogs;
  QString prompt;
  WhenShown([&](QDialog& dialog) {
    prompt = dialog.findChild<QLabel*>()->text();
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(platform::InputBox(" Wprowadź hasło dostępu ", "Hasło", "15-03-2009"), "15-03-2009");
  EXPECT_EQ(prompt, QString::fromUtf8(" Wprowadź hasło dostępu "));
  WhenShown([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_EQ(platform::InputBox("Podaj okres", "", "0309"), "");
}

TEST(QtDialogs, FileFiltersMatchEitherLetterCase) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*",
       {"Rich Text Format (*.rtf *.RTF)", "All Files (*)"}},
      {"Dokumenty|*.doc;*.rtf", {"Dokumenty (*.doc *.DOC *.rtf *.RTF)"}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileDialogFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace desktop
