// Message and input boxes as Qt shows them: the original's buttons in Polish,
// the default button Enter presses, the Escape answer, the program's title, a
// masked password; dialogs asked from a window's handler painted over it with
// the keys, which go back to it once answered; and the original's file filters
// turned into Qt's; Qt's own dialogs in Polish.
#include "desktop/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/text_box.h"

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

TEST(QtDialogs, APasswordBoxMasksWhatIsTyped) {
  QtDialogs dialogs;
  QLineEdit::EchoMode echo = QLineEdit::Normal;
  WhenShown([&](QDialog& dialog) {
    echo = qobject_cast<QInputDialog*>(&dialog)->textEchoMode();
    QTest::keyClicks(dialog.findChild<QLineEdit*>(), "tajne");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(platform::PasswordBox(" Wprowadź hasło dostępu "), "tajne");
  EXPECT_EQ(echo, QLineEdit::Password);
}

// A payer window whose buttons ask from inside their handlers, as the system's
// windows do: a deletion question, and a short name asked again after a
// message for as long as it holds a blank.
class FrmPytania : public platform::Form {
 public:
  FrmPytania() : Form("frmPytania") {
    SetCaption("Dane Płatnika");
    txtSkrot.SetText("FIRMALAKA");
    cmdUsun.SetCaption("&Usuń");
    cmdDodaj.SetCaption("&Dodaj");
    AddRow({&txtSkrot});
    AddRow({&cmdUsun, &cmdDodaj});
    cmdUsun.Click.Connect([this] {
      odpowiedz = platform::MsgBox("Czy usunąć płatnika FIRMALAKA?",
                                   platform::mb::kYesNo + platform::mb::kQuestion);
    });
    cmdDodaj.Click.Connect([this] {
      for (;;) {
        skrot = platform::InputBox("Podaj skrót nazwy Płatnika", " Przyjęcie skróconej nazwy");
        if (skrot.find(' ') == std::string::npos)
          return;
        platform::MsgBox("Skrót bez spacji!", platform::mb::kExclamation);
      }
    });
  }

  platform::TextBox txtSkrot{*this, "txtSkrot"};
  platform::CommandButton cmdUsun{*this, "cmdUsun"};
  platform::CommandButton cmdDodaj{*this, "cmdDodaj"};
  int odpowiedz = 0;
  std::string skrot;
};

platform::FormInstance<FrmPytania> frmPytania;

// What the user met in one dialog.
struct Spotkanie {
  bool painted = false;
  bool keys = false;       // the dialog had the keyboard focus
  bool overAsker = false;  // shown over the window that asked
};

// Answers the dialogs as they come, each by typing the next of its texts where
// the keyboard focus is and pressing Enter there, and notes what the user met.
// A dialog without the focus cannot be answered from the keyboard: it is
// closed, so that the test goes on to fail.
class Odpowiedzi {
 public:
  Odpowiedzi(const QWidget& asker, std::vector<QString> texts)
      : asker_(asker), texts_(std::move(texts)) {
    timer_.callOnTimeout([this] { AnswerNew(); });
    timer_.start(10);
  }

  const std::vector<Spotkanie>& Met() const { return met_; }

 private:
  void AnswerNew() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog == last_.data())
      return;
    last_ = dialog;
    timer_.stop();
    Spotkanie met;
    met.painted = IsPaintedSoon(*dialog);
    met.keys = TakesKeyboardFocus(*dialog);
    met.overAsker = dialog->parentWidget() == &asker_;
    met_.push_back(met);
    if (!met.keys || met_.size() > texts_.size()) {
      dialog->done(QDialog::Rejected);
    } else {
      QWidget* keys = QApplication::focusWidget();
      QTest::keyClicks(keys, texts_[met_.size() - 1]);
      QTest::keyClick(keys, Qt::Key_Return);
    }
    timer_.start();
  }

  const QWidget& asker_;
  std::vector<QString> texts_;
  std::vector<Spotkanie> met_;
  QPointer<QDialog> last_;
  QTimer timer_;
};

using QtDialogsOverAWindow = DesktopTest;

TEST_F(QtDialogsOverAWindow, ADialogAskedByAButtonIsPaintedTakesTheKeysAndGivesThemBack) {
  struct Przypadek {
    const char* nazwa;
    platform::CommandButton FrmPytania::*przycisk;
    std::vector<QString> wpisy;
  };
  const Przypadek przypadki[] = {
      {"a question", &FrmPytania::cmdUsun, {""}},
      {"a name asked again after a message", &FrmPytania::cmdDodaj, {"Firma Laka", "", "FIRMA"}},
  };
  QtDialogs qtDialogs;
  frmPytania.Show();
  FormWindow& okno = WindowOf(*frmPytania);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    okno.activateWindow();
    ASSERT_TRUE(TakesKeyboardFocus(okno));
    QWidget& przycisk = Widget<QPushButton>((*frmPytania).*p.przycisk);
    Odpowiedzi odpowiedzi(okno, p.wpisy);

    QTest::mouseClick(&przycisk, Qt::LeftButton);

    ASSERT_EQ(odpowiedzi.Met().size(), p.wpisy.size());
    for (const Spotkanie& met : odpowiedzi.Met()) {
      EXPECT_TRUE(met.painted);
      EXPECT_TRUE(met.keys);
      EXPECT_TRUE(met.overAsker);
    }
    EXPECT_TRUE(TakesKeyboardFocus(okno));
    EXPECT_EQ(QApplication::focusWidget(), &przycisk);
  }
  EXPECT_EQ(frmPytania->odpowiedz, platform::answer::kYes);
  EXPECT_EQ(frmPytania->skrot, "FIRMA");
}

TEST(QtDialogs, TheOpenDialogSpeaksPolish) {
  QtDialogs dialogs;
  QStringList buttons;
  QStringList labels;
  WhenShown([&](QDialog& dialog) {
    buttons = ButtonTexts(dialog);
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      labels << label->text();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  platform::FileDialogRequest request;
  request.title = "Wybierz plik";
  EXPECT_EQ(dialogs.ShowOpenFile(request), std::nullopt);
  EXPECT_TRUE(buttons.contains("&Otwórz") && buttons.contains("Anuluj"))
      << buttons.join(",").toStdString();
  EXPECT_TRUE(labels.contains("Szukaj w:")) << labels.join(",").toStdString();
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
