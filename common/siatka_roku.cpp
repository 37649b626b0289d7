// The year grids' frame and calendar.
#include "common/siatka_roku.h"

#include <chrono>
#include <string>

#include "platform/control.h"

namespace trelvin {

void PrzygotujSiatkeRoku(platform::MSFlexGrid& siatka, const std::vector<KolumnaRoku>& dalsze,
                         int ostatniaWyroznionaKolumna) {
  // Cutting the grid to its heading row first makes the AddItem calls below land on rows 1 to 12
  // and 13.
  siatka.SetRows(1);
  // One name column and 31 days make 32, so `dalsze[0]` becomes column 32.
  siatka.SetCols(32 + static_cast<int>(dalsze.size()));
  siatka.SetColWidth(0, 1300);
  siatka.SetTextMatrix(0, 0, "Miesiac/dzień");
  for (int d = 1; d <= 31; ++d) {
    siatka.SetColWidth(d, 300);
    siatka.SetTextMatrix(0, d, std::to_string(d));
  }
  for (std::size_t k = 0; k < dalsze.size(); ++k) {
    siatka.SetColWidth(32 + static_cast<int>(k), dalsze[k].szerokosc);
    siatka.SetTextMatrix(0, 32 + static_cast<int>(k), dalsze[k].naglowek);
  }
  for (const char* nazwa : kNazwyMiesiecyRoku)
    siatka.AddItem(nazwa);
  siatka.AddItem(" Razem   ");
  // With repeat fill, one cell setting covers the whole selection. Row and column are set before
  // RowSel and ColSel because setting them collapses the selection.
  siatka.SetFillStyle(platform::flex::kFillRepeat);
  siatka.SetRow(0);
  siatka.SetCol(0);
  siatka.SetRowSel(0);
  siatka.SetColSel(ostatniaWyroznionaKolumna);
  siatka.SetCellFontBold(true);
  siatka.SetCellForeColor(platform::color::kRed);
  siatka.SetCellBackColor(kJasnoniebieskiRoku);
  siatka.SetCellAlignment(platform::flex::kAlignCenterCenter);
  siatka.SetFillStyle(platform::flex::kFillSingle);
}

RodzajDniaRoku RodzajDnia(int rok, int miesiac, int dzien) {
  using namespace std::chrono;
  const year_month_day data{year{rok}, month{static_cast<unsigned>(miesiac)},
                            day{static_cast<unsigned>(dzien)}};
  // This must precede the weekday, which has no meaning for a date such as 29 February 2009; 29
  // February 2008 passes and, a Friday, gives kPowszedni.
  if (!data.ok())
    return RodzajDniaRoku::kBrak;
  const weekday dzienTygodnia{sys_days{data}};
  if (dzienTygodnia == Sunday)
    return RodzajDniaRoku::kNiedziela;
  if (dzienTygodnia == Saturday)
    return RodzajDniaRoku::kSobota;
  return RodzajDniaRoku::kPowszedni;
}

void KolorujKomorkeRoku(platform::MSFlexGrid& siatka, int wiersz, int kolumna, long tlo,
                        long tekst) {
  // Single fill keeps the colours to this cell; the grid's current cell moves here and stays.
  siatka.SetFillStyle(platform::flex::kFillSingle);
  siatka.SetRow(wiersz);
  siatka.SetCol(kolumna);
  siatka.SetCellBackColor(tlo);
  if (tekst != 0)
    siatka.SetCellForeColor(tekst);
}

}  // namespace trelvin
