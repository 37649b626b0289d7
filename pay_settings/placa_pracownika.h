// The pay record of the employee a window works on, as the deductions and
// benefits windows read and save it: the whole pay file of the window's list
// read record by record,
// the employee's records found by the narrow key rule,
// and a failure reported with its step and the record being read.
#pragma once

#include <functional>
#include <string>

#include "common/okno_pracownika.h"
#include "platform/variant.h"
#include "records/rekord_placy.h"

namespace trelvin {

// Where a reading or a save has got to, for the message of a failure: the step
// (shown as the message's line) and the surname and PESEL of the record being
// read, empty before the first.
struct PostepPlacy {
  int krok = 0;
  std::string nazwisko;
  std::string pesel;
};

// Reads the whole pay file of `pracownik`'s list: every record of his key goes
// to `naRekordPracownika`, in file order. Errors: 53 no file, 76 no folder, 62 a file that
// ends inside a record; the records handled before stay handled.
void CzytajPlacePracownika(const PracownikOkna& pracownik,
                           const std::function<void(const RekordPlacy&)>& naRekordPracownika,
                           PostepPlacy& postep);

// Rewrites the pay file of `pracownik`'s list through TYMCZ.dta, passing every
// record of his key through `zmiana`; every other record and every field the
// change leaves goes back as read. Errors as CzytajPlacePracownika; the pay file
// then stays as it was.
void ZmienPlacePracownika(const PracownikOkna& pracownik,
                          const std::function<void(RekordPlacy&)>& zmiana, PostepPlacy& postep);

// The message of a failure with error `numer`: " Błąd 53  w linii 1 NOWAK 85010112345"
// with the critical icon and the title "Błąd ".
void PokazBladPlacy(int numer, const PostepPlacy& postep);

// The opening of the deductions and benefits windows: CzytajPlacePracownika,
// each of the employee's records shown by `pokaz`. A missing pay file shows
// "Brak zbioru" with OK and Cancel under the title `tytulBrakuPliku`; any other
// failure goes to `naInnyBlad` with its number and where the reading got to.
void PokazPlacePracownika(const PracownikOkna& pracownik,
                          const std::function<void(const RekordPlacy&)>& pokaz,
                          const std::string& tytulBrakuPliku,
                          const std::function<void(int, const PostepPlacy&)>& naInnyBlad);

// The save of the deductions and benefits windows: ZmienPlacePracownika, with a
// failure shown by PokazBladPlacy. Whether the change was stored.
bool ZapiszZmianyPlacy(const PracownikOkna& pracownik,
                       const std::function<void(RekordPlacy&)>& zmiana);

// An item as a box shows it before its commas become points: a number in the
// regional form ("12,5"), a text as it stands, no value as an empty text.
std::string TekstPola(const platform::Variant& pole);

}  // namespace trelvin
