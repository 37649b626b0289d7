// The correction of one cell of the contribution-set grid: the answer to an input
// box replaces the cell's text; no other cell changes until the window is loaded
// again.
#include <string>

#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "social_insurance/frm_rcp.h"

namespace trelvin {
namespace {

// The amounts and person counts a save writes back as numbers.
bool KolumnaLiczby(int kolumna) {
  return kolumna == kKolumnaPodstawyZUS || kolumna == kKolumnaPodstawyZdrowotnej ||
         kolumna == kKolumnaSkladkiZdrowotnej ||
         (kolumna >= kKolumnaIlOsZR && kolumna <= kKolumnaKwotyZP);
}

}  // namespace

// An empty answer (Cancel among them) and "0" leave the cell as it was; so does
// in a column of numbers any text that is no number typed whole from 0 up to
// an amount's bound, which the message names by the column's heading: no base,
// contribution, count or benefit of the set is below 0.
void FrmRCP::MSFlexGrid1_Click() {
  const int wiersz = MSFlexGrid1.Row();
  const int kolumna = MSFlexGrid1.Col();
  const std::string tekst = MSFlexGrid1.TextMatrix(wiersz, kolumna);
  const std::string odpowiedz =
      platform::InputBox("Podaj zmienioną wartość z pozycji -" + std::to_string(wiersz) +
                             "\nwartość zmieniana = " + tekst,
                         "Zmiana nazwy towaru! pozycja " + std::to_string(wiersz), tekst);
  if (odpowiedz.empty() || odpowiedz == "0")
    return;
  if (KolumnaLiczby(kolumna) &&
      !LiczbyWpisanePoprawne({{.etykieta = MSFlexGrid1.TextMatrix(0, kolumna),
                               .tekst = odpowiedz,
                               .najwieksza = kNajwiekszaKwota,
                               .rodzaj = RodzajLiczby::kNieujemna}}))
    return;
  MSFlexGrid1.SetTextMatrix(wiersz, kolumna, odpowiedz);
}

}  // namespace trelvin
