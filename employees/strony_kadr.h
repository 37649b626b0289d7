// What the three personnel pages share: the caption they take when opening, the
// pairing of a page's boxes with the fields of the personnel record, the reading
// of the page's employee's record into the boxes and the saving of the boxes
// back into every record of that employee. Each page keeps the employee it was
// opened for (OknoPracownika) and reads and saves by him.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/okno_pracownika.h"
#include "platform/text_box.h"
#include "records/rekord_kadr.h"

namespace trelvin {

// A box of a page and the field of the personnel record it shows and saves.
struct PoleStrony {
  platform::TextBox* pole;
  std::string RekordKadr::*wRekordzie;
};

// Every search and save of the pages counts "0" and an empty citizenship as
// "POLSKIE", so that all three pages find one record for an employee whatever
// form his citizenship was stored in.
inline constexpr RegulaKlucza kRegulaStron = RegulaKlucza::kZeroLubPuste;

// The caption of a page: its employee, the list and his key (the PESEL of a
// Polish employee), which the page reads and saves by.
std::string TytulStronyKadr(const PracownikOkna& pracownik);

void PokazPola(const std::vector<PoleStrony>& pola, const RekordKadr& rekord);
void PrzepiszPola(const std::vector<PoleStrony>& pola, RekordKadr& rekord);

// Reads `pracownik`'s record into the boxes of pages III and IV; boxes stay
// empty when the file has no record of him. A failure shows " Błąd nr " with
// the error number, " w lini " and the failing step, and returns false.
bool WczytajStrone(const PracownikOkna& pracownik, const std::vector<PoleStrony>& pola);

// Saves a page: every record of `pracownik` passes through `zmiana` and the
// file is replaced by the changed copy. When no record matches, or the rewrite
// fails, the file stays as it was and a message says so. Whether it saved.
bool ZapiszStrone(const PracownikOkna& pracownik, const std::function<void(RekordKadr&)>& zmiana);

}  // namespace trelvin
