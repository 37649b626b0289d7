// The sick-leave window's save: the boxes into the pay record of the employee
// the window was filled for, with each sick period's sick pay computed, through
// the one rewrite of the pay file of the list it was filled on. The file is
// replaced only when the record was found and the user did not cancel at the
// warning about the employer's days, which leaves the boxes as typed.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/kody_nieobecnosci.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The employer pays the sick days of a year up to this count.
constexpr double kDniPlatnika = 33;

// Step numbers a failure message names: opening the files, reading and
// changing the records, replacing the file.
constexpr int kKrokOtwarcia = 1;
constexpr int kKrokOdczytu = 2;
constexpr int kKrokZastapienia = 3;

// A box of a period's row is named by the row and the column heading above it.
std::string EtykietaWiersza(const platform::Label& wiersz, const platform::Label& kolumna) {
  return platform::Trim(wiersz.Caption()) + ", " + platform::Trim(kolumna.Caption());
}

// An empty date box a step needs: the message names it.
bool BrakDaty(const std::string& etykieta) {
  platform::MsgBox("Brak daty w polu " + etykieta + " (wpisz dzień okresu jako ddmmrrrr)",
                   mb::kExclamation, "Błąd");
  return false;
}

// The warning about the employer's days names them: the days of the year
// before the month, the days left of the 33, and how many of the month's
// days to turn into the insurer's sickness benefit.
std::string OstrzezenieODniachPlatnika(const FrmChorobowe::DniPlatnika& dni) {
  const double zostalo = std::max(0.0, kDniPlatnika - dni.przed);
  const std::string nadmiar = platform::CStr(dni.wMiesiacu - zostalo);
  return "Płatnik płaci wynagrodzenie chorobowe najwyżej za " + platform::CStr(kDniPlatnika) +
         " dni choroby w roku. Przed tym miesiącem wykorzystano " + platform::CStr(dni.przed) +
         ", zostało " + platform::CStr(zostalo) + " (" + platform::CStr(kDniPlatnika) + " − " +
         platform::CStr(std::min(dni.przed, kDniPlatnika)) + "), a w tym miesiącu wpisano " +
         platform::CStr(dni.wMiesiacu) + " dni płatnych przez płatnika.\nZamień " + nadmiar +
         " z nich na dni zasiłku chorobowego ZUS (kod 313).\nOK – zapisz wpisane dni mimo to.\n"
         "Anuluj – wróć do okna, by je zamienić.";
}

}  // namespace

// Nothing is read or written while a box holds no number it can take whole or
// no day of the calendar.
void FrmChorobowe::cmdZapiszZmiany_Click() {
  if (!PolaOknaPoprawne())
    return;
  int krok = kKrokOtwarcia;
  bool znaleziony = false;
  bool anulowany = false;
  try {
    Przepisanie<RekordPlacy> przepisanie;
    przepisanie.naRekord = [&](RekordPlacy& rekord, int) {
      krok = kKrokOdczytu;
      if (KluczRekordu(rekord) == Pracownik().klucz && !anulowany) {
        znaleziony = true;
        anulowany = !ZapiszDoRekordu(rekord);
      }
      return Los::kZapisz;
    };
    przepisanie.zatwierdz = [&] {
      krok = kKrokZastapienia;
      return znaleziony && !anulowany;
    };
    PrzepiszPlace(Pracownik().sciezkaPlac, kTymczasowyPlac, przepisanie);
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox(TrescBledu(blad.Number(), "Błąd nr " + std::to_string(blad.Number()) +
                                                   " w lini " + std::to_string(krok)),
                     mb::kCritical);
    return;
  }
  if (!znaleziony) {
    platform::MsgBox(
        "Brak danych płacowych dla tej osoby - zmiany nie zostały zapisane ! Użyj przycisku "
        "Wpisz Dane.",
        mb::kExclamation, "Brak danych placowych dla tego nazwiska!");
    return;
  }
  if (!anulowany)
    ZmianyZapisane();
  Show();
}

void FrmChorobowe::ZapiszZmianyOkna() {
  cmdZapiszZmiany_Click();
}

// The numbers are checked before the dates: the message names the first box
// of the first kind that fails. A base is an amount in złoty and grosze, a
// sick period's days whole, an unpaid period's days and the year's sick days
// whole or with half a day, a percent from 0 up to 100; none of them below 0.
// Then each period, sick or unpaid, by its one rule.
bool FrmChorobowe::PolaOknaPoprawne() {
  std::deque<std::string> etykiety;  // a deque: the boxes' views of the labels stay put
  std::vector<PoleLiczby> liczby;
  std::vector<PoleDaty> daty;
  const auto dodaj = [&](std::vector<PoleLiczby>& pola, const platform::Label& wiersz,
                         const platform::Label& kolumna, const platform::TextBox& pole,
                         double najwieksza, RodzajLiczby rodzaj) {
    etykiety.push_back(EtykietaWiersza(wiersz, kolumna));
    pola.push_back({etykiety.back(), pole.Text(), najwieksza, false, rodzaj});
  };
  const auto dodajDaty = [&](const platform::Label& wiersz, const platform::TextBox& od,
                             const platform::TextBox& doDnia) {
    dodaj(daty, wiersz, lbNaglowekOd, od, kBezGranicy, RodzajLiczby::kDowolna);
    dodaj(daty, wiersz, lbNaglowekDo, doDnia, kBezGranicy, RodzajLiczby::kDowolna);
  };
  for (const PolaOkresu& okres : PolaOkresow()) {
    dodaj(liczby, okres.wiersz, lbNaglowekSrednia, okres.srednia, kNajwiekszaKwota,
          RodzajLiczby::kKwota);
    dodaj(liczby, okres.wiersz, lbNaglowekDni, okres.dni, kNajwiecejDni, RodzajLiczby::kNieujemna);
    liczby.back().calkowita = true;
    dodaj(liczby, okres.wiersz, lbNaglowekProcent, okres.procent, kNajwiekszyProcent,
          RodzajLiczby::kNieujemna);
    dodajDaty(okres.wiersz, okres.od, okres.doDnia);
  }
  for (const PolaPrzerwy& przerwa : PolaPrzerw()) {
    dodaj(liczby, przerwa.wiersz, lbNaglowekDni, przerwa.dni, kNajwiecejDni,
          RodzajLiczby::kDniZPolowkami);
    dodajDaty(przerwa.wiersz, przerwa.od, przerwa.doDnia);
  }
  liczby.push_back({lbDniChorobyOd01.Caption(), txtDniChorobyOd01.Text(), kNajwiecejDni, false,
                    RodzajLiczby::kDniZPolowkami});
  liczby.push_back(PoleKwoty(lbSredniaChorobowa.Caption(), txtSredniaChorobowa.Text()));
  if (!LiczbyWpisanePoprawne(liczby) || !DatyWpisanePoprawne(daty, UkladDaty::kCiagiem))
    return false;
  for (const PolaDatOkresu& okres : PolaDatOkresow()) {
    if (!OkresPoprawny(okres))
      return false;
  }
  return true;
}

// The dates are already checked as days of the calendar. A period given by its
// days alone stays as the pay counts it; one given by its dates is the days
// the pay and the working time take, so it needs its days in the month: dates
// without them would be entered into working time but dropped by the save.
bool FrmChorobowe::OkresPoprawny(const PolaDatOkresu& okres) const {
  const std::optional<platform::Date> od = DataWpisana(okres.od.Text(), UkladDaty::kCiagiem);
  const std::optional<platform::Date> doDnia =
      DataWpisana(okres.doDnia.Text(), UkladDaty::kCiagiem);
  if (od.has_value() != doDnia.has_value())
    return BrakDaty(EtykietaWiersza(okres.wiersz, od ? lbNaglowekDo : lbNaglowekOd));
  if (!od)
    return true;
  if (*doDnia < *od) {
    platform::MsgBox("Błędna data w polu " + EtykietaWiersza(okres.wiersz, lbNaglowekDo) +
                         " (koniec okresu jest przed jego początkiem " + okres.od.Text() + ")",
                     mb::kExclamation, "Błąd");
    return false;
  }
  const std::string etykietaDni = EtykietaWiersza(okres.wiersz, lbNaglowekDni);
  const long dlugosc = platform::DateDiff("d", *od, *doDnia) + 1;
  const double dni = LiczbaWpisana(okres.dni.Text()).value_or(0);
  if (dni <= 0) {
    platform::MsgBox("Brak liczby w polu " + etykietaDni + " (wpisz liczbę dni okresu od " +
                         okres.od.Text() + " do " + okres.doDnia.Text() + " albo usuń jego daty)",
                     mb::kExclamation, "Błąd");
    return false;
  }
  if (dni <= static_cast<double>(dlugosc))
    return true;
  platform::MsgBox("Błędna liczba w polu " + etykietaDni + " (okres od " + okres.od.Text() +
                       " do " + okres.doDnia.Text() + " ma " + std::to_string(dlugosc) +
                       " dni: wpisz najwyżej tyle)",
                   mb::kExclamation, "Błąd");
  return false;
}

// A period is entered day by day, so the window needs one with its dates.
bool FrmChorobowe::OkresyDoCzasuPracyPoprawne() {
  if (!PolaOknaPoprawne())
    return false;
  for (const PolaDatOkresu& okres : PolaDatOkresow()) {
    if (DataWpisana(okres.od.Text(), UkladDaty::kCiagiem))
      return true;
  }
  return BrakDaty(EtykietaWiersza(lbChorobowe1, lbNaglowekOd));
}

// The warning about the employer's days comes first, while the boxes still
// show what was typed: Cancel goes back to them as they were. Then edit steps
// 1 to 9 of the employee's record, in their order.
bool FrmChorobowe::ZapiszDoRekordu(RekordPlacy& rekord) {
  const DniPlatnika dniPlatnika = PoliczDniPlatnika();
  if (dniPlatnika.przed + dniPlatnika.wMiesiacu > kDniPlatnika &&
      platform::MsgBox(OstrzezenieODniachPlatnika(dniPlatnika), mb::kOkCancel + mb::kDefaultButton2,
                       "Liczba dni płatnych przez płatnika została przekroczona !") !=
          platform::answer::kOk)
    return false;
  const auto okresy = OkresyChoroby(rekord);
  const auto pola = PolaOkresow();
  const double sredniaZapisana = LiczbaPola(rekord.SredniaChorobowa);
  // A period whose base box is empty or 0 (as the window shows a new period)
  // starts from the stored default base; a typed base is kept, for a new
  // period as for one with stored days.
  for (const PolaOkresu& okres : pola) {
    if (platform::Val(PrzecinekNaKropke(okres.srednia.Text())) == 0)
      okres.srednia.SetText(platform::Str(sredniaZapisana));
  }
  regulaDatyWlaczona_ = false;
  ZamienPrzecinkiWPolach(true);
  PokazAbsencje();
  for (const PolaOkresu& okres : pola) {
    if (platform::Val(okres.dni.Text()) != 0)
      continue;
    for (platform::TextBox* pole :
         {&okres.od, &okres.doDnia, &okres.kod, &okres.procent, &okres.srednia})
      pole->SetText("");
  }
  regulaDatyWlaczona_ = true;

  for (platform::Variant* zapasowe :
       {&rekord.Pole90, &rekord.Pole91, &rekord.Pole92, &rekord.Pole93})
    *zapasowe = "";
  PrzepiszPolaDoRekordu(rekord);

  const double sredniaNowa = LiczbaPola(rekord.SredniaChorobowa);
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    const double dni = LiczbaPola(okresy[k].dni);
    const double srednia = LiczbaPola(okresy[k].srednia);
    pola[k].srednia.SetText(platform::Str(srednia == 0 && dni > 0 ? sredniaNowa : srednia));
  }
  PokazKwoty(rekord, false);
  return true;
}

// The employer's days of the year before the month, as the box gives them to
// the record, and the month's days of the periods it pays by their codes: the
// days of a benefit the insurer pays are not its own.
FrmChorobowe::DniPlatnika FrmChorobowe::PoliczDniPlatnika() {
  DniPlatnika dni{.przed = WartoscPola(txtDniChorobyOd01.Text())};
  for (const PolaOkresu& okres : PolaOkresow()) {
    if (PlacacyZaKod(platform::Variant(okres.kod.Text())) == Placacy::kPlatnik)
      dni.wMiesiacu += LiczbaWpisana(okres.dni.Text()).value_or(0);
  }
  return dni;
}

}  // namespace trelvin
