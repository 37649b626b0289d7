// The sick-leave window's date entry: a press in a period's first day shows the
// first-day calendar and remembers the period's day count; a click in it fills
// the period within the list month; the last day of sick period 1 has its own
// calendar and recounts that period's days once a date is typed whole or the
// box is left; Enter takes a calendar's selected date.
#include <cstddef>
#include <optional>
#include <string>

#include "absences/daty_nieobecnosci.h"
#include "absences/frm_chorobowe.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr const char* kZlaDataPoczatkowa = " Data poczatkowa posiada zły format ddmmrrrr ";
constexpr const char* kZlaDataKoncowa = " Data Koncowa posiada zły format ddmmrrrr ";
// The digits of a date typed ddmmrrrr.
constexpr std::size_t kCyfryDaty = 8;

// The days of a period as the boxes show a count: blank-led.
std::string TekstDni(double dni) {
  return platform::Str(dni);
}

}  // namespace

void FrmChorobowe::PolePoczatkuWcisniete(int numerPola) {
  NumerPolaDaty = static_cast<std::int16_t>(numerPola);
  ZapamietanaIloscDni = CaleDni(PolaDni()[numerPola - 1]->Text());
  MonthView1.SetVisible(true);
}

void FrmChorobowe::PolePoczatku_KeyPress(platform::TextBox& pole, int& KeyAscii) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  pole.SetText(TekstDatyNieobecnosci(MonthView1.Value()));
  MonthView1.SetVisible(false);
  KeyAscii = 0;
}

void FrmChorobowe::MonthView1_DateClick(platform::Date data) {
  if (NumerPolaDaty < 1)
    return;
  UstalDzienKonca();
  platform::TextBox* const poczatki[] = {&txtokresOd1, &txtokresod2, &txtokresOd3, &txtokresOd4,
                                         &txtBZP1Od,   &txtBZP2Od,   &txtBZP3Od};
  platform::TextBox* const konce[] = {&txtokresDo1, &txtokresDo2, &txtokresDo3, &txtokresDo4,
                                      &txtBZP1Do,   &txtBZP2Do,   &txtBZP3Do};
  platform::TextBox& poczatek = *poczatki[NumerPolaDaty - 1];
  platform::TextBox& koniec = *konce[NumerPolaDaty - 1];
  const std::string tekst = TekstDatyNieobecnosci(data);
  poczatek.SetText(tekst);
  PolaDni()[NumerPolaDaty - 1]->SetText(platform::NumberText(ZapamietanaIloscDni));
  if (ZapamietanaIloscDni == 0) {
    koniec.SetText(poczatek.Text());
  } else {
    koniec.SetText(DzienKoncaTekst + tekst.substr(2));
    koniec.SetFocus();
  }
  MonthView1.SetVisible(false);
}

void FrmChorobowe::txtokresDo1_MouseDown() {
  NumerPolaDaty = 1;
  MonthView2.SetVisible(true);
}

void FrmChorobowe::txtokresDo1_KeyPress(int& KeyAscii) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  txtokresDo1.SetText(TekstDatyNieobecnosci(MonthView2.Value()));
  MonthView2.SetVisible(false);
  KeyAscii = 0;
}

// A count already in the box stays, as a whole number; an empty or zero count
// is worked out from the dates. A count not typed whole stays as typed, for
// the save to name. When the click changed the last day, the change has
// already counted, or shown why it could not.
void FrmChorobowe::MonthView2_DateClick(platform::Date data) {
  const std::string przed = txtokresDo1.Text();
  txtokresDo1.SetText(TekstDatyNieobecnosci(data));
  const std::optional<double> dni = LiczbaWpisana(txtLiczbadni1.Text());
  if (dni && *dni != 0)
    txtLiczbadni1.SetText(TekstDni(platform::RoundDecimal(*dni, 0, platform::Rounding::kHalfEven)));
  else if (dni || platform::Trim(txtLiczbadni1.Text()).empty())
    PoliczDniOkresu1(txtokresDo1.Text() == przed);
  MonthView2.SetVisible(false);
}

// A changed last day of sick period 1 recounts its days once it has its eight
// digits, unless the save is changing the boxes itself: the digits typed before
// are no date yet and call for no message.
void FrmChorobowe::txtokresDo1_Change() {
  if (regulaDatyWlaczona_ && platform::Len(txtokresDo1.Text()) >= kCyfryDaty)
    PoliczDniOkresu1(true);
}

// A last day left unfinished is named when the box is left.
void FrmChorobowe::txtokresDo1_LostFocus() {
  const std::string& doDnia = txtokresDo1.Text();
  if (regulaDatyWlaczona_ && !doDnia.empty() && platform::Len(doDnia) < kCyfryDaty)
    PoliczDniOkresu1(true);
}

// The period would run past the list month's last day: it is cut there, and
// the count becomes the days from the clicked day to that last day.
void FrmChorobowe::UstalDzienKonca() {
  const int dzien = MonthView1.Day();
  int koniec = dzien + ZapamietanaIloscDni - 1;
  const int ostatni = OstatniDzienMiesiacaListy();
  if (koniec > ostatni) {
    koniec = ostatni;
    platform::MsgBox(" Ustaw ręcznie datę Do i ilość dni!", mb::kCritical,
                     " Przekroczona ilośc  dni poza okres sprawozdawczy ");
    ZapamietanaIloscDni = static_cast<std::int16_t>(ostatni - dzien + 1);
  }
  DzienKonca = static_cast<std::int16_t>(koniec);
  DzienKoncaTekst = (DzienKonca < 10 ? "0" : "") + std::to_string(DzienKonca);
}

int FrmChorobowe::OstatniDzienMiesiacaListy() const {
  return DniMiesiacaListy(DataListy);
}

bool FrmChorobowe::PoliczDniOkresu1(bool zKomunikatem) {
  const std::string& od = txtokresOd1.Text();
  const std::string& doDnia = txtokresDo1.Text();
  const char* komunikat = nullptr;
  if (platform::Len(od) != kCyfryDaty)
    komunikat = kZlaDataPoczatkowa;
  else if (platform::Len(doDnia) != kCyfryDaty)
    komunikat = kZlaDataKoncowa;
  else if (!DataNieobecnosci(od))
    komunikat = kZlaDataPoczatkowa;
  else if (!DataNieobecnosci(doDnia))
    komunikat = kZlaDataKoncowa;
  if (komunikat != nullptr) {
    if (zKomunikatem)
      platform::MsgBox(komunikat);
    return false;
  }
  txtLiczbadni1.SetText(TekstDni(DniOkresu(*DataNieobecnosci(od), *DataNieobecnosci(doDnia))));
  return true;
}

}  // namespace trelvin
