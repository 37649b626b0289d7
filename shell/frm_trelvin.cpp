// The main window: its controls and menu bar, the list date with its check, its
// calendar and its colour while not in force, the clock, the captions renewed
// when "&Zbiorówki " opens, the menu items that open the other windows, and the
// end of the program when the window closes.
#include "shell/frm_trelvin.h"

#include <optional>
#include <string>

#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/ustawienia.h"
#include "documents/frm_druki_kadr.h"
#include "employees/frm_wybierz_osobe.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/frm_taryfikator.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "platform/window_host.h"
#include "printing/zestawienie_potracen.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_obsluga.h"
#include "shell/frm_splash.h"
#include "shell/frm_start.h"
#include "shell/frm_wybor.h"
#include "shell/okna_platnika.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "summaries/frm_zborka_l.h"

namespace trelvin {
namespace {

// The list date must be ten characters with a day 1-31 and a month 1-12 in
// their places; the separators are not tested.
bool PoprawnaDataListy(const std::string& data) {
  const double dzien = platform::Val(platform::Left(data, 2));
  const double miesiac = platform::Val(platform::Mid(data, 4, 2));
  return platform::Len(data) == 10 && dzien >= 1 && dzien <= 31 && miesiac >= 1 && miesiac <= 12;
}

// The list date's day, month and year are read by their places, whatever stands
// between them ("15/03/2009" is taken as "15-03-2009"): the date as the shared
// date check and the calendar read it.
std::string DataListyZKreskami(const std::string& data) {
  return platform::Left(data, 2) + "-" + platform::Mid(data, 4, 2) + "-" + platform::Mid(data, 7);
}

}  // namespace

FrmTrelvin::FrmTrelvin() : Form("frmTrelvin") {
  UstawKontrolki();
  UstawMenu();
  UlozOkno();
  PolaczZdarzenia();
}

void FrmTrelvin::UstawKontrolki() {
  SetCaption(std::string(platform::kProgramTitle));
  lbinformacja.SetCaption("Aktualnie aktywna grupa pracowników");
  lbFirma.SetCaption("Płatnik skrót");
  Label5.SetCaption("Administrator");
  lbInformacja1.SetCaption(
      "Program do wyliczania płac  dla nauczycieli administracji  i pracowników  firm z "
      "transmisją do Płatnika ZUS");
  Label1.SetCaption("Data listy");
  Label2.SetCaption(" dd-mm-RRRR");
  cmdPotwierdz.SetCaption("&Akceptacja Daty");
  // The calendar opens over the window under the date field: nothing moves
  // when it opens or closes, and a click beside it closes it.
  MonthView1.SetDropDown(true);
  MonthView1.SetVisible(false);
  Label3.SetCaption("Wybrany zestaw");
  // The folder list starts at the program's current folder, which holds the
  // program-folder copy of the settings.
  dirFolder.SetPath(platform::CurDir());
  dirFolder.Move(0, 0, 4200, 2700);
  dirFolder_Change();
  lbSciezkaFolderu.SetVisible(false);
  dirFolder.SetVisible(false);
  cmdAkceptuj.SetCaption("Akceptuj wybór ścieżki do programu");
  cmdAkceptuj.SetVisible(false);
  cmdKoniec.SetCaption("W&yjscie z programu");
  tmCzas.SetInterval(1000);
}

void FrmTrelvin::UstawMenu() {
  wybor.SetCaption("&Wybór grupy");
  mnuGlobalne.SetCaption("&Zbiorówki ");
  mnuWyborList.SetCaption("&Wybór zestawu do przetwarzania  ");
  mnuDoZUS.SetCaption("Przeniesienie do Płatnika Z&US z zestawów ");
  mnuPZU.SetCaption("&PZU");
  mnuKZPr.SetCaption("&KZP rata i składki");
  ZFM.SetCaption("Z&FM rata");
  mnuZwiazki.SetCaption("&Związki zawodowe");
  mnuSolidarnosc.SetCaption("Solidarność");
  mnuPodatki.SetCaption("P&Odatki");
  ZbiorkaL.SetCaption("Zbio&rówka z list płac zestawu");
  mnuBanki.SetCaption("Do &Banków");
  mnuSkladkiZUS.SetCaption("&Składki ZUS");
  mnuPit4.SetCaption("Pit4-(ver.17)");
  Pit4Roczny.SetCaption("&Dane do Pit4R");
  mnuPotraceniaInne.SetCaption("&Potrącenia Inne");
  mnuInstalacyjne.SetCaption("&Instalacyjne");
  Platnik.SetCaption("&Dane Płatnika");
  instalacjalist.SetCaption("&Instalacja list płac");
  stawki.SetCaption("&Stawki");
  zInternetu.SetCaption("&Pobierz z Internetu");
  Taryfikator.SetCaption("&Taryfikator płac");
  start.SetCaption("Instalacja &kontrolek");
  mnuWydruki.SetCaption("Wy&druki ");
  zarobki.SetCaption("Zaświadczenie o zarobkach");
  rp7.SetCaption("Zaświadczenie RP7");
  Kadry.SetCaption("&Kadrowe");
  mnuOtoczenie.SetCaption("&Otoczenie");
  Data.SetCaption("&Data");
  Czas.SetCaption("&Czas");
  Sciezka.SetCaption("&Ścieżka do programu");
  Haslo.SetCaption("&Zmiana Hasła");
  Drukarki.SetCaption("&Ustawienie Drukarki");
  obsluga.SetCaption("&Administrator");
  mnuDelegacje.SetCaption("&Delegacje");
  mnuArchiwum.SetCaption("&Archiwum");
  Kopia.SetCaption("&Wykonanie kopii programu w innej lokalizacji");
  calc.SetCaption("Ka&Lkulator");
  mnuNotatnik.SetCaption("&Notatnik");
  pomoc.SetCaption("&Pomoc");
}

void FrmTrelvin::UlozOkno() {
  AddRow({&lbinformacja, &LbWizytowka});
  AddRow({&lbFirma, &lbPlatnik});
  AddRow({&Label5, &lbAdministrator});
  AddRow({&lbInformacja1});
  AddRow({platform::Labelled(Label1, txtDataListyS), &Label2, &cmdPotwierdz});
  AddRow({&MonthView1});
  AddRow({platform::Labelled(Label3, txtZestaw)});
  AddRow({&lbSciezkaFolderu});
  AddRow({&dirFolder, &cmdAkceptuj});
  AddRow({&Label4, &lbData, &lbGodzina});
  AddRow({&cmdKoniec});
}

void FrmTrelvin::PolaczZdarzenia() {
  cmdPotwierdz.Click.Connect([this] { cmdPotwierdz_Click(); });
  txtDataListyS.MouseDown.Connect([this](int, int, double, double) { txtDataListyS_MouseDown(); });
  txtDataListyS.KeyPress.Connect([this](int& KeyAscii) { txtDataListyS_KeyPress(KeyAscii); });
  txtDataListyS.Change.Connect([this] { txtDataListyS_Change(); });
  MonthView1.DateClick.Connect([this](std::chrono::year_month_day) { MonthView1_DateClick(); });
  tmCzas.Elapsed.Connect([this] { tmCzas_Timer(); });
  dirFolder.Change.Connect([this] { dirFolder_Change(); });
  cmdAkceptuj.Click.Connect([this] { cmdAkceptuj_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });

  wybor.Click.Connect([this] { wybor_Click(); });
  mnuGlobalne.Click.Connect([this] { mnuGlobalne_Click(); });
  mnuWyborList.Click.Connect([this] { mnuWyborList_Click(); });
  Platnik.Click.Connect([this] { Platnik_Click(); });
  instalacjalist.Click.Connect([this] { instalacjalist_Click(); });
  zarobki.Click.Connect([this] { zarobki_Click(); });
  Kadry.Click.Connect([this] { Kadry_Click(); });
  zInternetu.Click.Connect([this] { zInternetu_Click(); });
  start.Click.Connect([this] { start_Click(); });
  rp7.Click.Connect([this] { rp7_Click(); });
  ZbiorkaL.Click.Connect([this] { ZbiorkaL_Click(); });
  mnuPit4.Click.Connect([this] { mnuPit4_Click(); });
  Pit4Roczny.Click.Connect([this] { Pit4Roczny_Click(); });
  mnuBanki.Click.Connect([this] { mnuBanki_Click(); });
  Data.Click.Connect([this] { Data_Click(); });
  Czas.Click.Connect([this] { Czas_Click(); });
  Sciezka.Click.Connect([this] { Sciezka_Click(); });
  Haslo.Click.Connect([this] { Haslo_Click(); });
  Drukarki.Click.Connect([this] { Drukarki_Click(); });
  obsluga.Click.Connect([this] { obsluga_Click(); });
  Kopia.Click.Connect([this] { Kopia_Click(); });
  calc.Click.Connect([this] { calc_Click(); });
  mnuNotatnik.Click.Connect([this] { mnuNotatnik_Click(); });
  pomoc.Click.Connect([this] { pomoc_Click(); });
  stawki.Click.Connect([this] { stawki_Click(); });
  Taryfikator.Click.Connect([this] { Taryfikator_Click(); });
  mnuDelegacje.Click.Connect([this] { mnuDelegacje_Click(); });
  mnuPZU.Click.Connect([this] { mnuPZU_Click(); });
  mnuKZPr.Click.Connect([this] { mnuKZPr_Click(); });
  ZFM.Click.Connect([this] { ZFM_Click(); });
  mnuZwiazki.Click.Connect([this] { mnuZwiazki_Click(); });
  mnuSolidarnosc.Click.Connect([this] { mnuSolidarnosc_Click(); });
  mnuPodatki.Click.Connect([this] { mnuPodatki_Click(); });
  mnuPotraceniaInne.Click.Connect([this] { mnuPotraceniaInne_Click(); });
  mnuDoZUS.Click.Connect([this] { mnuDoZUS_Click(); });
  mnuSkladkiZUS.Click.Connect([this] { mnuSkladkiZUS_Click(); });
}

void FrmTrelvin::cmdPotwierdz_Click() {
  PrzyjmijDateListy();
}

// The calendar opens on the date the field shows, so that the two agree.
void FrmTrelvin::txtDataListyS_MouseDown() {
  PokazDateWKalendarzu(platform::Trim(txtDataListyS.Text()));
  MonthView1.SetVisible(true);
}

// Enter accepts the date as typed, as the button does; the calendar, which may
// still highlight another day, follows the field and not the other way round.
void FrmTrelvin::txtDataListyS_KeyPress(int& KeyAscii) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  KeyAscii = 0;
  MonthView1.SetVisible(false);
  PrzyjmijDateListy();
}

void FrmTrelvin::txtDataListyS_Change() {
  OznaczDateWMocy();
}

// A clicked day goes into the field and waits there, marked as not in force,
// for "&Akceptacja Daty": a stray click changes no list date, and the windows
// opened meanwhile work on the date in force.
void FrmTrelvin::MonthView1_DateClick() {
  txtDataListyS.SetText(platform::DateText(MonthView1.Value()));
  MonthView1.SetVisible(false);
  cmdPotwierdz.SetFocus();
}

void FrmTrelvin::tmCzas_Timer() {
  PokazGodzine();
}

void FrmTrelvin::wybor_Click() {
  frmwybor.Show();
}

void FrmTrelvin::mnuGlobalne_Click() {
  mnuWyborList.SetCaption("&Wybór zestawu do przetwarzania - aktualnie = " + SymbolZestawu);
  mnuDoZUS.SetCaption("&Do ZUS-przeniesienie do Płatnika  z zestawów " + ZestawZUS);
  ZbiorkaL.SetCaption("&Zbiorówka list płac z zestawu " + SymbolZestawu);
}

// The payer window stays loaded and hidden from the start-up on; the item shows
// it again as it was left.
void FrmTrelvin::Platnik_Click() {
  frmMojaFirma.Show();
}

// The windows on the current payer's files open only once a payer is chosen.
void FrmTrelvin::instalacjalist_Click() {
  if (PlatnikWybrany())
    frmInstalacja.Show();
}

void FrmTrelvin::start_Click() {
  frmStart.Show();
}

void FrmTrelvin::obsluga_Click() {
  frmObsluga.Show();
}

void FrmTrelvin::pomoc_Click() {
  frmSplash.Show();
}

void FrmTrelvin::zarobki_Click() {
  frmWybierzOsobe.Show();
}

void FrmTrelvin::Kadry_Click() {
  frmDrukiKadr.Show();
}

void FrmTrelvin::stawki_Click() {
  frmPodatki.Show();
}

void FrmTrelvin::Taryfikator_Click() {
  frmTaryfikator.Show();
}

void FrmTrelvin::mnuDelegacje_Click() {
  if (platform::MsgBox("CZY CHCESZ WYBRAC DELEGACJE! ",
                       platform::mb::kYesNo + platform::mb::kInformation,
                       "DELEGACJE") == platform::answer::kYes &&
      PlatnikWybrany())
    frmDelegacje.Show();
}

// The deduction summaries of the set, each item with its kind.
void FrmTrelvin::mnuPZU_Click() {
  DrukujZestawieniePotracen(1);
}

void FrmTrelvin::mnuKZPr_Click() {
  DrukujZestawieniePotracen(2);
}

void FrmTrelvin::ZFM_Click() {
  DrukujZestawieniePotracen(3);
}

void FrmTrelvin::mnuZwiazki_Click() {
  DrukujZestawieniePotracen(4);
}

void FrmTrelvin::mnuSolidarnosc_Click() {
  DrukujZestawieniePotracen(5);
}

void FrmTrelvin::mnuPodatki_Click() {
  DrukujZestawieniePotracen(6);
}

void FrmTrelvin::mnuPotraceniaInne_Click() {
  DrukujZestawieniePotracen(9);
}

void FrmTrelvin::cmdKoniec_Click() {
  Unload();
}

// Before the program ends every other window is closed, each with typed
// changes asking about them first: Anuluj, or a save that refuses them, keeps
// the program running with every window open.
void FrmTrelvin::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  if (programZakonczony_)
    return;
  if (!ZamknijOknaFolderu())
    Cancel = 1;
}

// Closing the window in any way (the button, the close box, the start-up)
// unloads the payer window and ends the program, once: a touch after the end
// loads the window only to unload it again.
void FrmTrelvin::Form_Unload(int& /*Cancel*/) {
  if (programZakonczony_)
    return;
  programZakonczony_ = true;
  frmMojaFirma.Unload();
  platform::End();
}

// Stores the date of the field in the settings when it passes the check, and
// shows it in the calendar. The trimmed text is stored: a blank kept before the
// date would shift the month and year out of their places in the list period
// and in every monthly file name. A date of the right form must also be a day
// of the calendar ("31-02-2009" is none), which the shared date check names. A
// refused date, or one the settings could not take, stays in the field to be
// corrected; nothing changes in force. An accepted date puts its year's rates
// in force.
void FrmTrelvin::PrzyjmijDateListy() {
  const std::string data = platform::Trim(txtDataListyS.Text());
  if (!PoprawnaDataListy(data)) {
    platform::MsgBox(" Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr ");
    return;
  }
  if (!DatyWpisanePoprawne({{Label1.Caption(), DataListyZKreskami(data)}}))
    return;
  try {
    ZmienUstawienia([&](UstawieniaProgramu& ustawienia) {
      ustawienia.DataListy = data;
      return true;
    });
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox(TrescBledu(blad.Number(), "Błąd nr " + std::to_string(blad.Number()) +
                                                   " - data listy nie została zapisana"),
                     platform::mb::kCritical, "Błąd zapisu daty listy");
    return;
  }
  DataListy = data;
  OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
  UstawStawkiRokuListy();
  PokazDateWKalendarzu(DataListyZKreskami(data));
  OznaczDateWMocy();
}

void FrmTrelvin::PokazDateListy() {
  txtDataListyS.SetText(DataListy);
  OznaczDateWMocy();
}

// The field shows in red a date other than the one in force (a clicked day or a
// typed date not yet accepted), in the usual colour the date in force.
void FrmTrelvin::OznaczDateWMocy() {
  const bool wMocy = platform::Trim(txtDataListyS.Text()) == platform::Trim(DataListy);
  txtDataListyS.SetForeColor(wMocy ? platform::color::kWindowText : platform::color::kRed);
}

// A text that names no day of the calendar (one still being typed, say) leaves
// the calendar at its date.
void FrmTrelvin::PokazDateWKalendarzu(const std::string& data) {
  if (const std::optional<platform::Date> dzien = platform::ParseDateText(data))
    MonthView1.SetValue(*dzien);
}

void FrmTrelvin::PokazDzisiejszaDate() {
  lbData.SetCaption(platform::Format(platform::Today(), "dddd,dd,mmmm,yyyy"));
}

void FrmTrelvin::PokazGodzine() {
  lbGodzina.SetCaption(platform::Format(platform::Now(), "hh:nn:ss"));
}

std::string FrmTrelvin::TytulOkna(const std::string& katalog) const {
  return "Trelvin z kadrami - Katalog  " + katalog + " Versja " + platform::ProgramVersion();
}

void PokazOknoGlowne() {
  frmTrelvin.Show();
}

// The summary of the set's lists, beside the main window.
void FrmTrelvin::ZbiorkaL_Click() {
  if (PlatnikWybrany())
    FrmZborkaL.Show();
}

// The month's PIT-4 summary and the year's PIT-4R table, beside the main window.
void FrmTrelvin::mnuPit4_Click() {
  if (PlatnikWybrany())
    frmPit4.Show();
}

void FrmTrelvin::Pit4Roczny_Click() {
  if (PlatnikWybrany())
    frmDaneDoPIT4R.Show();
}

// The social-insurance transfer window, beside the main window.
void FrmTrelvin::mnuDoZUS_Click() {
  if (PlatnikWybrany())
    frmDoZUS.Show();
}

// The contribution set's grid after a question; a month without a set (the grid
// has said so and closed itself) leaves the transfer window loaded, unseen, ready
// for the build.
void FrmTrelvin::mnuSkladkiZUS_Click() {
  if (!PlatnikWybrany())
    return;
  if (platform::MsgBox("Zestawienie to można wykonać po wykonaniu zestawu RCP do ZUS !",
                       platform::mb::kYesNo + platform::mb::kInformation,
                       "Podgląd i aktualizacja i drukowanie zbioru RCP do ZUS !") !=
      platform::answer::kYes)
    return;
  try {
    frmRCP.Get();
  } catch (const platform::RuntimeError& e) {
    if (e.Number() != platform::err::kObjectUnloaded)
      throw;
    frmDoZUS.Get();
  }
}

// The transfer list window, beside the main window.
void FrmTrelvin::mnuBanki_Click() {
  if (PlatnikWybrany())
    frmDoBanku.Show();
}

}  // namespace trelvin
