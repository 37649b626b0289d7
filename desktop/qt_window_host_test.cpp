// Windows opened by a button: painted and given the user's keys, which go back
// to the window that opened them when they close or hide.
#include "desktop/qt_window_host.h"

#include <QPushButton>
#include <QTest>

#include "desktop/desktop_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/text_box.h"

namespace desktop {
namespace {

// A window of benefits with an amount and two ways to leave it.
class FrmRenty : public platform::Form {
 public:
  FrmRenty() : Form("frmRenty") {
    SetCaption("Renty i Zasiłki");
    txtKwota.SetText("1200,50");
    cmdKoniec.SetCaption("&Koniec");
    cmdUkryj.SetCaption("&Ukryj");
    AddRow({&txtKwota});
    AddRow({&cmdKoniec, &cmdUkryj});
    cmdKoniec.Click.Connect([this] { Unload(); });
    cmdUkryj.Click.Connect([this] { Hide(); });
  }

  platform::TextBox txtKwota{*this, "txtKwota"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::CommandButton cmdUkryj{*this, "cmdUkryj"};
};

platform::FormInstance<FrmRenty> frmRenty;

// An employee card whose button opens the benefits window.
class FrmKarta : public platform::Form {
 public:
  FrmKarta() : Form("frmKarta") {
    SetCaption("Pracownik Nowak Jan");
    txtNazwisko.SetText("Nowak");
    cmdRenty.SetCaption("&Renty i Zasiłki");
    AddRow({&txtNazwisko, &cmdRenty});
    cmdRenty.Click.Connect([] { frmRenty.Show(); });
  }

  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::CommandButton cmdRenty{*this, "cmdRenty"};
};

platform::FormInstance<FrmKarta> frmKarta;

using QtWindowHostTest = DesktopTest;

TEST_F(QtWindowHostTest, AWindowOpenedByAButtonTakesTheKeysAndGivesThemBackWhenItGoes) {
  struct Przypadek {
    const char* nazwa;
    platform::CommandButton FrmRenty::*przycisk;
  };
  const Przypadek przypadki[] = {
      {"unloaded", &FrmRenty::cmdKoniec},
      {"hidden", &FrmRenty::cmdUkryj},
  };
  frmKarta.Show();
  FormWindow& karta = WindowOf(*frmKarta);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    karta.activateWindow();
    ASSERT_TRUE(TakesKeyboardFocus(karta));
    QWidget& otworz = Widget<QPushButton>(frmKarta->cmdRenty);

    QTest::mouseClick(&otworz, Qt::LeftButton);

    FormWindow& renty = WindowOf(*frmRenty);
    EXPECT_TRUE(IsPaintedSoon(renty));
    EXPECT_TRUE(TakesKeyboardFocus(renty));

    QTest::mouseClick(&Widget<QPushButton>((*frmRenty).*p.przycisk), Qt::LeftButton);

    EXPECT_TRUE(TakesKeyboardFocus(karta));
    EXPECT_EQ(QApplication::focusWidget(), &otworz);
  }
}

}  // namespace
}  // namespace desktop
