// The annual card's grid helpers.
#include "annual_cards/siatki_kartoteki.h"

#include "platform/control.h"
#include "platform/numbers.h"

namespace trelvin {

// Formats and fills the annual card's grids. The two block functions select a range and then set
// cell properties, which the repeat fill style spreads over the whole selection. The text
// functions turn stored values into cells and join them into the single string that AddItem splits
// into columns.
void StylNaglowka(platform::MSFlexGrid& siatka, int ostatniaKolumna) {
  siatka.SetFillStyle(platform::flex::kFillRepeat);
  siatka.SetRow(0);
  siatka.SetCol(0);
  siatka.SetRowSel(0);
  siatka.SetColSel(ostatniaKolumna);
  siatka.SetCellFontBold(true);
  siatka.SetCellForeColor(platform::color::kRed);
  siatka.SetCellBackColor(platform::color::kButtonFace);
  siatka.SetCellAlignment(platform::flex::kAlignCenterCenter);
}

void KolorujBlok(platform::MSFlexGrid& siatka, int wiersz, int doWiersza, int kolumna,
                 int doKolumny, long kolor) {
  siatka.SetFillStyle(platform::flex::kFillRepeat);
  // Row and column come before the selection's end, because setting them collapses the selection
  // to one cell.
  siatka.SetRow(wiersz);
  siatka.SetCol(kolumna);
  siatka.SetRowSel(doWiersza);
  siatka.SetColSel(doKolumny);
  siatka.SetCellBackColor(kolor);
}

void PrzygotujKolumny(platform::MSFlexGrid& siatka, const std::vector<KolumnaSiatki>& kolumny) {
  // The count comes first, so that the column indexes used below exist.
  siatka.SetCols(static_cast<int>(kolumny.size()));
  for (int k = 0; k < static_cast<int>(kolumny.size()); ++k) {
    if (kolumny[k].szerokosc >= 0)
      siatka.SetColWidth(k, kolumny[k].szerokosc);
    siatka.SetTextMatrix(0, k, kolumny[k].naglowek);
  }
}

std::string TekstLiczby(double liczba) {
  return platform::CStr(liczba);
}

std::string TekstPozycji(const platform::Variant& pozycja) {
  switch (pozycja.Kind()) {
    case platform::VariantKind::kEmpty:
      return "";
    case platform::VariantKind::kText:
      return pozycja.Text();
    case platform::VariantKind::kNumber:
      break;
  }
  return TekstLiczby(pozycja.Number());
}

std::string WierszSiatki(const std::vector<std::string>& komorki) {
  std::string wiersz;
  for (std::size_t i = 0; i < komorki.size(); ++i) {
    // The tab goes between cells: "1" and "Brak" give "1", a tab, "Brak", and an empty list gives
    // an empty string.
    if (i > 0)
      wiersz += '\t';
    wiersz += komorki[i];
  }
  return wiersz;
}

}  // namespace trelvin
