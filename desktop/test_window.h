// A window with a control of every kind the desktop draws, for the desktop's
// tests: its handlers write what reached them into `log`.
#pragma once

#include <string>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/file_lists.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/month_view.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/progress_bar.h"
#include "platform/rich_text_box.h"
#include "platform/scroll_bar.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace desktop {

// The constructor works in three steps: it gives the controls their contents, lays them out in
// rows and only then connects the handlers. Events raised by the setup therefore reach no handler
// here, and `log` starts empty. Most handlers append a short name and a semicolon; the exceptions
// are noted where they are connected.
class FrmWszystko : public platform::Form {
 public:
  FrmWszystko() : Form("frmWszystko") {
    SetCaption("Dane pracownika");
    mnuPlik.SetCaption("&Plik");
    mnuZapisz.SetCaption("&Zapisz");
    mnuKreska.SetCaption("-");
    mnuWidok.SetCaption("&Widok");
    mnuSiatka.SetCaption("&Siatka");
    // Starts ticked, so the first Click, whose handler turns the tick over, clears it.
    mnuSiatka.SetChecked(true);
    // The mnemonic mark stands before the last letter here, not before the first as in the other
    // menu captions.
    mnuPomoc.SetCaption("Pomo&c");
    lbNazwisko.SetCaption("&Nazwisko:");
    txtNazwisko.SetText("Kowalski");
    lbHaslo.SetCaption("Hasło:");
    txtHaslo.SetPasswordChar("*");
    fraPlec.SetCaption("Płeć");
    optKobieta.SetCaption("&Kobieta");
    optMezczyzna.SetCaption("&Mężczyzna");
    chkEmeryt.SetCaption("&Emeryt");
    lstMiesiace.SetFontName("Courier New");
    for (const char* miesiac : {"styczeń", "luty", "marzec", "kwiecień"})
      lstMiesiace.AddItem(miesiac);
    // Only this combo box is given a style; cmbGmina keeps the default one, so the window has
    // both.
    cmbUrzad.SetStyle(platform::combo_style::kDropdownList);
    cmbUrzad.AddItem("US Kraków-Podgórze");
    cmbUrzad.AddItem("US Łódź-Bałuty");
    cmbGmina.AddItem("Wieliczka");
    // The range goes in before the value, so that 3 already lies within 1 to 12 when it is set.
    // vsbWiersz keeps its defaults.
    hsbMiesiac.SetMin(1);
    hsbMiesiac.SetMax(12);
    hsbMiesiac.SetValue(3);
    cmdZapisz.SetCaption("&Zapisz");
    // The three buttons differ on purpose of use: this one is the default, cmdAnuluj the cancel
    // button and cmdZamknij neither.
    cmdZapisz.SetDefault(true);
    cmdAnuluj.SetCaption("&Anuluj");
    cmdAnuluj.SetCancel(true);
    cmdZamknij.SetCaption("Za&mknij");

    // The size comes before the cells, because the texts go into rows 0 to 2 of column 1 and those
    // must exist. Row 0 holds the heading, rows 1 and 2 the names.
    grdLista.SetRows(3);
    grdLista.SetCols(3);
    grdLista.SetTextMatrix(0, 1, "Nazwisko");
    grdLista.SetTextMatrix(1, 1, "Nowak");
    grdLista.SetTextMatrix(2, 1, "Wiśniewska");
    grdLista.SetColWidth(1, 2400);
    tabDodatki.AddTab("Godziny");
    // The second tab: 2 for the control, index 1 in the QTabBar.
    tabDodatki.AddTab("Dodatki");
    prgPostep.SetValue(40);
    // The line end makes the two position counts differ: "Szanowna Pani," has 14 characters, so
    // the second line starts at 16 for the control and at 15 in Qt's document.
    rtbList.SetText("Szanowna Pani,\r\nuprzejmie informujemy");
    picStrona.Move(0, 0, 3000, 1500);
    picStrona.SetAutoRedraw(true);
    // Set before the drawing calls, so that their coordinates are read as pixels. The text starts
    // at 15, 15, inside the box that begins at 10, 10.
    picStrona.SetScaleMode(platform::scale_mode::kPixels);
    picStrona.Box(10, 10, 90, 40);
    picStrona.SetCurrentX(15);
    picStrona.SetCurrentY(15);
    picStrona.Print("E 101");
    // Unlike picStrona, which is drawn on, this picture box serves as a container: lbUwaga is put
    // into it by its own AddRow below.
    picWpisy.Move(0, 0, 3000, 600);
    lbUwaga.SetCaption("Wpisy strony 1");
    imgLogo.Move(0, 0, 480, 480);
    imgLogo.SetStretch(true);
    // A description and its file pattern, separated by a bar.
    cdlPlik.SetFilter("Rich Text Format (*.RTF)|*.RTF");

    AddRow({&lbNazwisko, &txtNazwisko});
    AddRow({&lbHaslo, &txtHaslo});
    AddRow({&fraPlec, &chkEmeryt});
    // The option buttons are constructed with the window, like the other controls; it is this call
    // on the frame that places them inside it, one to a row.
    fraPlec.AddRow({&optKobieta});
    fraPlec.AddRow({&optMezczyzna});
    AddRow({&lstMiesiace, &cmbUrzad, &cmbGmina});
    AddRow({&hsbMiesiac, &vsbWiersz});
    AddRow({&grdLista, &mvwData});
    AddRow({&tabDodatki, &prgPostep});
    AddRow({&drvDysk, &dirFolder, &filPliki});
    AddRow({&rtbList});
    AddRow({&picStrona, &picWpisy, &imgLogo, &cdlPlik});
    picWpisy.AddRow({&lbUwaga});
    AddRow({&cmdZapisz, &cmdAnuluj, &cmdZamknij});

    mnuZapisz.Click.Connect([this] { log += "mnuZapisz;"; });
    mnuPlik.Click.Connect([this] { log += "mnuPlik;"; });
    // Writes nothing to `log`: its effect is read from Checked(), which changes with each Click.
    mnuSiatka.Click.Connect([this] { mnuSiatka.SetChecked(!mnuSiatka.Checked()); });
    // The code comes by reference and the handler answers by changing it: '7' is 55, within 48 to
    // 57, and becomes 0, while 'K', 75, stays as it is.
    txtNazwisko.KeyPress.Connect([](int& KeyAscii) {
      // Digits are refused, as the system's handlers of name fields do.
      if (KeyAscii >= '0' && KeyAscii <= '9')
        KeyAscii = 0;
    });
    // Logged as "change;", without the control's name, unlike the scroll bar's Change below.
    txtNazwisko.Change.Connect([this] { log += "change;"; });
    optKobieta.Click.Connect([this] { log += "optKobieta;"; });
    chkEmeryt.Click.Connect([this] { log += "chkEmeryt;"; });
    lstMiesiace.Click.Connect([this] { log += "lstMiesiace;"; });
    cmbUrzad.Click.Connect([this] { log += "cmbUrzad;"; });
    hsbMiesiac.Change.Connect([this] { log += "hsbMiesiac;"; });
    grdLista.Click.Connect([this] { log += "grdLista;"; });
    // The added 2 tells a double click from the grid's single Click in the log.
    grdLista.DblClick.Connect([this] { log += "grdLista2;"; });
    tabDodatki.Click.Connect([this] { log += "tabDodatki;"; });
    picStrona.Click.Connect([this] { log += "picStrona;"; });
    tmCzas.Elapsed.Connect([this] { log += "tmCzas;"; });
    cmdZapisz.Click.Connect([this] { log += "cmdZapisz;"; });
    cmdAnuluj.Click.Connect([this] { log += "cmdAnuluj;"; });
    // Closes the window instead of logging.
    cmdZamknij.Click.Connect([this] { Unload(); });
  }

  // Members are constructed in the order they are declared, so a menu must stand before those that
  // take it as their parent: mnuPlik before mnuWidok, and mnuWidok before mnuSiatka, which lies
  // two levels deep.
  platform::Menu mnuPlik{*this, "mnuPlik"};
  platform::Menu mnuZapisz{*this, "mnuZapisz", mnuPlik};
  platform::Menu mnuKreska{*this, "mnuKreska", mnuPlik};
  platform::Menu mnuWidok{*this, "mnuWidok", mnuPlik};
  platform::Menu mnuSiatka{*this, "mnuSiatka", mnuWidok};
  platform::Menu mnuPomoc{*this, "mnuPomoc"};
  platform::Label lbNazwisko{*this, "lbNazwisko"};
  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::Label lbHaslo{*this, "lbHaslo"};
  platform::TextBox txtHaslo{*this, "txtHaslo"};
  platform::Frame fraPlec{*this, "fraPlec"};
  platform::OptionButton optKobieta{*this, "optKobieta"};
  platform::OptionButton optMezczyzna{*this, "optMezczyzna"};
  platform::CheckBox chkEmeryt{*this, "chkEmeryt"};
  platform::ListBox lstMiesiace{*this, "lstMiesiace"};
  platform::ComboBox cmbUrzad{*this, "cmbUrzad"};
  platform::ComboBox cmbGmina{*this, "cmbGmina"};
  platform::HScrollBar hsbMiesiac{*this, "hsbMiesiac"};
  platform::VScrollBar vsbWiersz{*this, "vsbWiersz"};
  platform::MSFlexGrid grdLista{*this, "grdLista"};
  platform::MonthView mvwData{*this, "mvwData"};
  platform::TabStrip tabDodatki{*this, "tabDodatki"};
  platform::ProgressBar prgPostep{*this, "prgPostep"};
  platform::DriveListBox drvDysk{*this, "drvDysk"};
  platform::DirListBox dirFolder{*this, "dirFolder"};
  platform::FileListBox filPliki{*this, "filPliki"};
  platform::RichTextBox rtbList{*this, "rtbList"};
  platform::PictureBox picStrona{*this, "picStrona"};
  platform::PictureBox picWpisy{*this, "picWpisy"};
  platform::Label lbUwaga{*this, "lbUwaga"};
  platform::Image imgLogo{*this, "imgLogo"};
  platform::CommonDialog cdlPlik{*this, "cdlPlik"};
  // Stands (no interval) until a test starts it: a tick of a slow run would
  // otherwise land in the log another test compares.
  platform::Timer tmCzas{*this, "tmCzas"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton cmdAnuluj{*this, "cmdAnuluj"};
  platform::CommandButton cmdZamknij{*this, "cmdZamknij"};
  // Entries stand in the order the events came: a Click of chkEmeryt and then one of cmdZapisz
  // leave "chkEmeryt;cmdZapisz;". Nothing in this class empties it, so text from earlier events
  // stays until the user of the window clears it.
  std::string log;
};

}  // namespace desktop
