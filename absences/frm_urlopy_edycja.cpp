// The holiday window's working commands: a day typed into the grid with the
// recount of the months and the year, the list month's gross base and daily
// rate from the wage calculation, the rate into the grid, and the transfer of
// the holidays into the working-time file with its public holidays taken back.
#include <optional>
#include <string>

#include "absences/frm_urlopy.h"
#include "absences/wpis_do_czasu_pracy.h"
#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

}  // namespace

// Asks for the clicked day's entry: "0" clears the day, nothing leaves it. The
// entry shows in blue; the months and the year are counted again.
void FrmUrlopy::MSFlexGrid1_Click() {
  const int r = MSFlexGrid1.Row();
  const int c = MSFlexGrid1.Col();
  if (c <= 0 || c > 31)
    return;
  const std::string odpowiedz = platform::UCase(
      platform::InputBox("Wpisz urlop np U8", "Wpisanie urlop !" + std::to_string(r), "U8"));
  if (odpowiedz.empty())
    return;
  MSFlexGrid1.SetTextMatrix(r, c, odpowiedz == "0" ? "" : odpowiedz);
  MSFlexGrid1.SetFillStyle(platform::flex::kFillSingle);
  MSFlexGrid1.SetRow(r);
  MSFlexGrid1.SetCol(c);
  MSFlexGrid1.SetCellForeColor(platform::color::kBlue);
  PrzeliczSiatke();
  ZaznaczZmiane();
}

// The wage calculation of the window's employee on its list for the window's
// list month gives the gross base without sick pay; the daily rate is a
// thirtieth of it in grosze.
void FrmUrlopy::CmdWyliczkwoteUrlopu_Click() {
  const PracownikOkna& p = Pracownik();
  bool maPlace = false;
  try {
    maPlace = ZnajdzPlace(p.sciezkaPlac, p.klucz, RegulaKlucza::kPelna).has_value();
  } catch (const platform::RuntimeError&) {
    // A pay file that cannot be read holds no pay record either.
  }
  if (!maPlace) {
    platform::MsgBox("Brak danych placowych dla " + p.nazwisko + " " + p.imie, mb::kInformation,
                     "Uzupełnij dane tego pracownika w module Płaca !");
    return;
  }
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(p.Rok());
  if (!stawki)
    return;
  WyliczWyplate(p, *stawki);
  double stawka = BruttoBezChorobowego / 30;
  txtPodstawaBrutto.SetText(platform::CStr(BruttoBezChorobowego));
  txtUrlopowaStawka.SetText(platform::CStr(ZaokraglijDoGroszy(stawka)));
}

void FrmUrlopy::CmdWstaw_Click() {
  const int m = MiesiacListy();
  if (m < 1 || m > 12)
    return;
  MSFlexGrid1.SetTextMatrix(m, 32, txtUrlopowaStawka.Text());
  ZaznaczZmiane();
}

// Copies the working-time file of the window's list and year through its
// annual temporary copy: in the window's employee's blocks a public holiday of
// the file marks the grid's day "S", and a holiday of the grid goes into the
// day's holiday item, the day's hours following the monthly row rule. A
// missing file or employee is told and leaves the file as it was.
void FrmUrlopy::cmdWprowadzUrlopyDoCzasu_Click() {
  const PracownikOkna& p = Pracownik();
  const std::string klucz = KluczBlokuCzasuPracy(SciezkaPlikuCzasuPracy(p), p.sciezkaOsob, p.klucz);
  WpiszDoCzasuPracy(
      SciezkaPlikuCzasuPracy(p), SciezkaTymczasowaRocznegoCzasuPracy(p),
      [&](RekordCzasuPracy& r) {
        if (r.Naglowek.Pesel.Text() != klucz)
          return false;
        for (int m = 1; m <= 12; ++m) {
          for (int d = 1; d <= 31; ++d) {
            DzienCzasuPracy& dzien =
                r.Miesiace[static_cast<std::size_t>(m - 1)].Dni[static_cast<std::size_t>(d - 1)];
            if (JestSwietem(dzien.Swieto)) {
              MSFlexGrid1.SetTextMatrix(m, d, "S");
              KolorujKomorkeRoku(MSFlexGrid1, m, d, platform::color::kBlue,
                                 platform::color::kWhite);
            }
            const std::string wpis = MSFlexGrid1.TextMatrix(m, d);
            if (JestUrlopem(platform::Variant(wpis))) {
              dzien.GUr = wpis;
              DopasujGodzinyDnia(dzien);
            }
          }
        }
        return true;
      },
      "Urlopy wpisane do rozliczenia czasu pracy (Zapisz zmiany)! ",
      "Wpis urlopów i zaznaczenie świąt");
}

// Rows 1 to 12 and the total row from the grid's days; the days left count
// holiday days, not hours.
void FrmUrlopy::PrzeliczSiatke() {
  int dniRoku = 0;
  double kwotaRoku = 0;
  double godzinyRoku = 0;
  for (int m = 1; m <= 12; ++m) {
    int dni = 0;
    double godziny = 0;
    for (int d = 1; d <= 31; ++d) {
      const std::string wpis = MSFlexGrid1.TextMatrix(m, d);
      if (JestUrlopem(platform::Variant(wpis))) {
        ++dni;
        godziny += GodzinyUrlopu(wpis);
      }
    }
    PokazSumeMiesiaca(m, dni, godziny);
    dniRoku += dni;
    kwotaRoku += platform::Val(PrzecinekNaKropke(MSFlexGrid1.TextMatrix(m, 32))) * dni;
    godzinyRoku += godziny;
  }
  PokazSumyRoku(dniRoku, kwotaRoku, godzinyRoku);
  LbDowykorzystania.SetCaption(platform::CStr(NalezneDni() - dniRoku));
  txtUrlopRazem.SetText(platform::CStr(NalezneDni()));
}

}  // namespace trelvin
