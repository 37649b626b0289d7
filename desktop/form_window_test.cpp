// A window drawn from its form is wide enough for its whole menu bar, however
// little its controls ask for, and opens centred on the window that opened it;
// neither a click that shows more of it nor another page under its tabs moves
// what the user points at; an error its handlers leave uncaught is shown
// through the dialog host and the window goes on taking the user's clicks.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "desktop/qt_dialogs.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "testkit/scripted_dialogs.h"

namespace desktop {
namespace {

// Ten menus of a main window above one short label.
class FrmMenu : public platform::Form {
 public:
  FrmMenu() : Form("frmMenu") {
    const char* podpisy[] = {"&Wybór grupy", "&Zbiorówki ", "&Instalacyjne", "Wy&druki ",
                             "&Otoczenie",   "&Delegacje",  "&Archiwum",     "Ka&Lkulator",
                             "&Notatnik",    "&Pomoc"};
    for (int i = 0; i < 10; ++i)
      menu[i].SetCaption(podpisy[i]);
    lbData.SetCaption("15-03-2009");
    AddRow({&lbData});
  }

  platform::Menu menu[10] = {{*this, "mnu0"}, {*this, "mnu1"}, {*this, "mnu2"}, {*this, "mnu3"},
                             {*this, "mnu4"}, {*this, "mnu5"}, {*this, "mnu6"}, {*this, "mnu7"},
                             {*this, "mnu8"}, {*this, "mnu9"}};
  platform::Label lbData{*this, "lbData"};
};

platform::FormInstance<FrmMenu> frmMenu;

using FormWindowTest = DesktopTest;

TEST_F(FormWindowTest, TheWindowShowsEveryMenuOfItsMenuBar) {
  frmMenu.Show();
  QMenuBar& bar = *WindowOf(*frmMenu).menuBar();
  ASSERT_EQ(bar.actions().size(), 10);
  for (QAction* action : bar.actions()) {
    SCOPED_TRACE(action->text().toStdString());
    const QRect miejsce = bar.actionGeometry(action);
    EXPECT_FALSE(miejsce.isEmpty()) << "folded away";
    EXPECT_LE(miejsce.right(), bar.width());
  }
}

// A window that finds nothing to show and unloads itself while loading, so
// that opening it fails with error 364.
class FrmPusty : public platform::Form {
 public:
  FrmPusty() : Form("frmPusty") {}
  void Form_Load() override { Unload(); }
};

platform::FormInstance<FrmPusty> frmPusty;

// Buttons whose handlers leave an error uncaught: opening the empty window, and
// turning the empty text of the box into a number with the standard library.
class FrmOsoby : public platform::Form {
 public:
  FrmOsoby() : Form("frmOsoby") {
    cmdPokaz.SetCaption("&Pokaż");
    cmdPrzelicz.SetCaption("&Przelicz");
    AddRow({&cmdPokaz, &cmdPrzelicz});
    cmdPokaz.Click.Connect([this] {
      ++klikniecia;
      frmPusty.Show();
    });
    cmdPrzelicz.Click.Connect([this] {
      ++klikniecia;
      static_cast<void>(std::stoi(godziny));
    });
  }

  platform::CommandButton cmdPokaz{*this, "cmdPokaz"};
  platform::CommandButton cmdPrzelicz{*this, "cmdPrzelicz"};
  std::string godziny;
  int klikniecia = 0;
};

platform::FormInstance<FrmOsoby> frmOsoby;

// A critical message with the program's title, answered OK.
testkit::ShownDialog CriticalMessage(const std::string& prompt) {
  testkit::ShownDialog message;
  message.prompt = prompt;
  message.title = "Trelvin";
  message.style = platform::mb::kCritical;
  message.answered = std::to_string(platform::answer::kOk);
  return message;
}

TEST_F(FormWindowTest, AnUncaughtErrorOfAClickIsACriticalMessageAndTheWindowGoesOn) {
  struct Case {
    platform::CommandButton FrmOsoby::*button;
    std::string prompt;
  };
  const Case cases[] = {
      {&FrmOsoby::cmdPokaz, "Błąd wykonania 364: okno zostało zamknięte"},
      {&FrmOsoby::cmdPrzelicz, "Błąd programu: nieoczekiwany błąd wewnętrzny."},
  };
  frmOsoby.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    auto& button = Widget<QPushButton>((*frmOsoby).*c.button);
    const int before = frmOsoby->klikniecia;

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(frmOsoby->klikniecia, before + 2);
    EXPECT_EQ(dialogi.Shown(), std::vector(2, CriticalMessage(c.prompt)));
  }
  EXPECT_TRUE(WindowOf(*frmOsoby).Attached());
}

TEST_F(FormWindowTest, TheDesktopShowsAnUncaughtErrorInACriticalMessageBox) {
  QtDialogs qtDialogs;
  frmOsoby.Show();
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    QTest::keyClick(box, Qt::Key_Return);
  });

  QTest::mouseClick(&Widget<QPushButton>(frmOsoby->cmdPokaz), Qt::LeftButton);

  EXPECT_EQ(title, "Trelvin");
  EXPECT_EQ(text, QString::fromUtf8("Błąd wykonania 364: okno zostało zamknięte"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(frmOsoby->klikniecia, 1);
}

TEST_F(FormWindowTest, AWindowOpensCentredOnTheWindowThatOpenedIt) {
  frmMenu.Show();
  FormWindow& opener = WindowOf(*frmMenu);
  opener.move(40, 30);
  opener.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));

  frmOsoby.Show();

  EXPECT_EQ(WindowOf(*frmOsoby).frameGeometry().center(), opener.frameGeometry().center());
}

// A year grid of narrow day columns with the window's buttons under it.
class FrmSiatki : public platform::Form {
 public:
  FrmSiatki() : Form("frmSiatki") {
    grdDni.SetRows(2);
    grdDni.SetCols(4);
    for (int c = 0; c < 4; ++c) {
      grdDni.SetColWidth(c, 300);
      grdDni.SetTextMatrix(0, c, std::to_string(c + 1));
    }
    cmdZmiany.SetCaption("&Zapisz wprowadzone zmiany");
    cmdGodziny.SetCaption("Wstaw&Godziny roczne wg limitu do  pracownika");
    cmdKoniec.SetCaption("&Koniec");
    AddRow({&grdDni});
    AddRow({&cmdZmiany, &cmdGodziny, &cmdKoniec});
  }

  platform::MSFlexGrid grdDni{*this, "grdDni"};
  platform::CommandButton cmdZmiany{*this, "cmdZmiany"};
  platform::CommandButton cmdGodziny{*this, "cmdGodziny"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
};

platform::FormInstance<FrmSiatki> frmSiatki;

// Buttons under a grid keep their own widths and leave its columns as their
// values make them: the day columns stay alike and narrow.
TEST_F(FormWindowTest, ButtonsUnderAGridWidenNoColumn) {
  frmSiatki.Show();
  LetEventLoopRun();
  const auto& dni = Widget<QTableWidget>(frmSiatki->grdDni);
  for (int c = 1; c < 4; ++c)
    EXPECT_EQ(dni.columnWidth(c), dni.columnWidth(0)) << c;
  EXPECT_LE(dni.columnWidth(0), 30);
  EXPECT_GT(Widget<QPushButton>(frmSiatki->cmdGodziny).width(), 100);
}

// A list whose click shows the chosen employee's page below its buttons, as the
// payroll list's tabs do.
class FrmListaOsob : public platform::Form {
 public:
  FrmListaOsob() : Form("frmListaOsob") {
    for (const char* osoba : {"NOWAK Anna", "KOWALSKI Jan", "WIŚNIEWSKA Ewa"})
      lstOsoby.AddItem(osoba);
    cmdKoniec.SetCaption("&Koniec");
    fraGodziny.SetCaption("Godziny Nadliczbowe");
    fraGodziny.SetVisible(false);
    fraGodziny.AddRow({&txtEtat});
    fraGodziny.AddRow({&txtGodziny});
    fraGodziny.AddRow({&txtStawka});
    AddRow({&lstOsoby});
    AddRow({&cmdKoniec});
    AddRow({&fraGodziny});
    lstOsoby.Click.Connect([this] { fraGodziny.SetVisible(true); });
  }

  platform::ListBox lstOsoby{*this, "lstOsoby"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::Frame fraGodziny{*this, "fraGodziny"};
  platform::TextBox txtEtat{*this, "txtEtat"};
  platform::TextBox txtGodziny{*this, "txtGodziny"};
  platform::TextBox txtStawka{*this, "txtStawka"};
};

platform::FormInstance<FrmListaOsob> frmListaOsob;

// A click that shows more of the window (the page of the chosen employee)
// neither moves the window nor its buttons, even near the screen's bottom: the
// window grows downwards as far as there is room and scrolls the rest.
TEST_F(FormWindowTest, AClickThatShowsMoreOfTheWindowMovesNothingUnderThePointer) {
  frmListaOsob.Show();
  LetEventLoopRun();
  FormWindow& okno = WindowOf(*frmListaOsob);
  const QRect ekran = okno.screen()->availableGeometry();
  okno.move(ekran.left() + 40, ekran.bottom() - okno.frameGeometry().height() - 5);
  LetEventLoopRun();
  const QPoint miejsceOkna = okno.frameGeometry().topLeft();
  const auto& koniec = Widget<QPushButton>(frmListaOsob->cmdKoniec);
  const QPoint miejscePrzycisku = koniec.mapToGlobal(QPoint(0, 0));

  frmListaOsob->lstOsoby.ClickItem(1);
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();

  EXPECT_TRUE(frmListaOsob->fraGodziny.Visible());
  EXPECT_EQ(okno.frameGeometry().topLeft(), miejsceOkna);
  EXPECT_EQ(koniec.mapToGlobal(QPoint(0, 0)), miejscePrzycisku);
  EXPECT_TRUE(ekran.contains(okno.frameGeometry()));
}

// Two pages under a tab strip, a short and a tall one, both hidden until a
// click shows one, as the payroll list's pages are.
class FrmStrony : public platform::Form {
 public:
  FrmStrony() : Form("frmStrony") {
    lstOsoby.AddItem("NOWAK Anna");
    tabStrony.AddTab("&Godziny");
    tabStrony.AddTab("&Dodatki");
    fraKrotka.SetCaption("Godziny Nadliczbowe");
    fraKrotka.AddRow({&txtGodziny});
    fraDluga.SetCaption("Dodatkowe");
    for (platform::TextBox& pole : txtKwota)
      fraDluga.AddRow({&pole});
    for (platform::Frame* strona : {&fraKrotka, &fraDluga})
      strona->SetVisible(false);
    AddRow({&lstOsoby});
    AddRow({&tabStrony});
    AddPages({&fraKrotka, &fraDluga});
    tabStrony.Click.Connect([this] {
      fraKrotka.SetVisible(tabStrony.SelectedItemIndex() == 1);
      fraDluga.SetVisible(tabStrony.SelectedItemIndex() == 2);
    });
  }

  platform::ListBox lstOsoby{*this, "lstOsoby"};
  platform::TabStrip tabStrony{*this, "tabStrony"};
  platform::Frame fraKrotka{*this, "fraKrotka"};
  platform::TextBox txtGodziny{*this, "txtGodziny"};
  platform::Frame fraDluga{*this, "fraDluga"};
  platform::TextBox txtKwota[8] = {{*this, "txtKwota1"}, {*this, "txtKwota2"}, {*this, "txtKwota3"},
                                   {*this, "txtKwota4"}, {*this, "txtKwota5"}, {*this, "txtKwota6"},
                                   {*this, "txtKwota7"}, {*this, "txtKwota8"}};
};

platform::FormInstance<FrmStrony> frmStrony;

// Pages share one place as large as the largest of them from the opening: the
// window keeps its size and place whichever page shows, and each page stands
// at the same place under the tabs.
TEST_F(FormWindowTest, PagesShareOnePlaceSoShowingOneMovesNothing) {
  frmStrony.Show();
  LetEventLoopRun();
  FormWindow& okno = WindowOf(*frmStrony);
  const QRect miejsce = okno.frameGeometry();
  const QWidget& krotka = *okno.DrawerOf(&frmStrony->fraKrotka)->Widget();
  const QWidget& dluga = *okno.DrawerOf(&frmStrony->fraDluga)->Widget();

  frmStrony->tabStrony.ClickTab(1);
  LetEventLoopRun();
  EXPECT_TRUE(krotka.isVisible());
  EXPECT_EQ(okno.frameGeometry(), miejsce);
  const QPoint miejsceStrony = krotka.mapTo(&okno, QPoint(0, 0));

  frmStrony->tabStrony.ClickTab(2);
  LetEventLoopRun();
  EXPECT_TRUE(dluga.isVisible());
  EXPECT_FALSE(krotka.isVisible());
  EXPECT_EQ(okno.frameGeometry(), miejsce);
  EXPECT_EQ(dluga.mapTo(&okno, QPoint(0, 0)), miejsceStrony);
  EXPECT_GE(dluga.height(), dluga.sizeHint().height()) << "the tall page shows whole";
}

}  // namespace
}  // namespace desktop
