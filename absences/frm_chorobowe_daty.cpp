// The sick-leave window's date entry: a press in a period's first day shows the
// first-day calendar; a click in it fills the period from the day count the box
// holds then, within the list month; the last day of sick period 1 has its own
// calendar and recounts that period's days once a date is typed whole or the
// box is left, within the list month too; Enter takes a calendar's selected
// date.
#include <cstddef>
#include <optional>
#include <string>

#include "absences/daty_nieobecnosci.h"
#include "absences/frm_chorobowe.h"
#include "common/liczby_wpisane.h"
#include "platform/dates.h"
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
  MonthView1.SetVisible(true);
}

void FrmChorobowe::PolePoczatku_KeyPress(platform::TextBox& pole, int& KeyAscii) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  pole.SetText(TekstDatyNieobecnosci(MonthView1.Value()));
  MonthView1.SetVisible(false);
  KeyAscii = 0;
}

// The count is the one the box holds at the click, a count retyped after the
// press included. A period that would run outside the list month is cut to it;
// one with no day in the month keeps only its first day, with no day counted.
void FrmChorobowe::MonthView1_DateClick(platform::Date data) {
  if (NumerPolaDaty < 1)
    return;
  platform::TextBox* const poczatki[] = {&txtokresOd1, &txtokresod2, &txtokresOd3, &txtokresOd4,
                                         &txtBZP1Od,   &txtBZP2Od,   &txtBZP3Od};
  platform::TextBox* const konce[] = {&txtokresDo1, &txtokresDo2, &txtokresDo3, &txtokresDo4,
                                      &txtBZP1Do,   &txtBZP2Do,   &txtBZP3Do};
  platform::TextBox& poczatek = *poczatki[NumerPolaDaty - 1];
  platform::TextBox& koniec = *konce[NumerPolaDaty - 1];
  platform::TextBox& dni = *PolaDni()[NumerPolaDaty - 1];
  const int iloscDni = CaleDni(dni.Text());
  MonthView1.SetVisible(false);
  if (iloscDni == 0) {
    poczatek.SetText(TekstDatyNieobecnosci(data));
    dni.SetText(platform::NumberText(0));
    koniec.SetText(poczatek.Text());
    return;
  }
  const std::optional<OkresNieobecnosci> okres =
      OkresWMiesiacu({data, platform::DateAdd("d", iloscDni - 1, data)});
  poczatek.SetText(TekstDatyNieobecnosci(okres ? okres->od : data));
  dni.SetText(platform::NumberText(okres ? DniOkresu(okres->od, okres->doDnia) : 0));
  koniec.SetText(okres ? TekstDatyNieobecnosci(okres->doDnia) : "");
  koniec.SetFocus();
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

// A period with days outside the window's list month is cut to the month, and
// the user told so: those days belong to the pay of their own month. Nothing
// when no day of the period lies in the month.
std::optional<OkresNieobecnosci> FrmChorobowe::OkresWMiesiacu(OkresNieobecnosci okres) const {
  const std::optional<OkresNieobecnosci> wMiesiacu =
      OkresWMiesiacuListy(okres, Pracownik().dataListy);
  if (!wMiesiacu || wMiesiacu->od != okres.od || wMiesiacu->doDnia != okres.doDnia)
    platform::MsgBox(" Ustaw ręcznie datę Do i ilość dni!", mb::kCritical,
                     " Przekroczona ilośc  dni poza okres sprawozdawczy ");
  return wMiesiacu;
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
  const OkresNieobecnosci wpisany{*DataNieobecnosci(od), *DataNieobecnosci(doDnia)};
  int dni = DniOkresu(wpisany.od, wpisany.doDnia);
  if (dni > 0) {
    const std::optional<OkresNieobecnosci> okres = OkresWMiesiacu(wpisany);
    dni = okres ? DniOkresu(okres->od, okres->doDnia) : 0;
    if (okres)
      PokazOkres1(*okres);
  }
  txtLiczbadni1.SetText(TekstDni(dni));
  return true;
}

// The boxes of sick period 1 show `okres`; its days are counted by the caller.
void FrmChorobowe::PokazOkres1(const OkresNieobecnosci& okres) {
  regulaDatyWlaczona_ = false;
  txtokresOd1.SetText(TekstDatyNieobecnosci(okres.od));
  txtokresDo1.SetText(TekstDatyNieobecnosci(okres.doDnia));
  regulaDatyWlaczona_ = true;
}

}  // namespace trelvin
