// The wage calculation of one employee's month for a window: the records read
// from the files, the engine (payroll/wylicz.h) run on them, its results put
// into the shared state and its messages shown. The caller passes the employee
// it works for (his key and surname, his list's pay and person files, the
// list's holiday sheet of its payer, the list date whose month is computed):
// the shared list, date and chosen names are neither read nor changed, and
// the rates of the list's year, read once by the caller, come in as a value.
// The results are left in the wage results (payroll/wage_results.h); the
// records read and the pay items the calculation changed are handed to a
// caller that asks for them.
#pragma once

#include <optional>
#include <string>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/wylicz.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The input the calculation read and the result it gave.
struct WyliczonaWyplata {
  DaneWyliczenia dane;
  WynikWyliczenia wynik;
};

// Computes the month of `pracownik` as WyliczWyplate does, into `wyliczona`,
// for a caller that goes on with its input and result (the card file run,
// which keeps one object for the whole run). False without a pay record or
// after a failure in reading the files. A failure's message gives the number of
// the employee's record read last, and before the pay record is read
// `numerOsoby`, the number the caller knows (0: none).
bool WyliczWyplateOsoby(const PracownikOkna& pracownik, const StawkiRoku& stawki,
                        WyliczonaWyplata& wyliczona, int numerOsoby = 0);

// The month of `pracownik` as the card run would compute it from his files as
// they stand, for a step that needs the month's pay before the month's card is
// made: nothing is shown and the wage results are left as they are. Nothing
// without a pay record of the key. Errors: as the readers'.
std::optional<WyliczonaWyplata> WyplataPrzedKarta(const PracownikOkna& pracownik,
                                                  const StawkiRoku& stawki);

// The pay record's employee on the list `lista`, as the calculation computes
// him.
PracownikOkna PracownikPlacy(const ListaOkna& lista, const RekordPlacy& placa);

// Computes the month of `pracownik`. Returns whether the employee was computed:
// false without a pay record for the key (no message) or after a run-time
// error (its message shown); the results are then those of the stages
// reached, the others 0.
bool WyliczWyplate(const PracownikOkna& pracownik, const StawkiRoku& stawki);

// Computes the month of `pracownik` at the rates of his list's year, read for
// this one calculation; a year that cannot be read is refused with its words
// (PokazBladStawekRoku) and the results are all 0.
bool WyliczWyplate(const PracownikOkna& pracownik);

}  // namespace trelvin
