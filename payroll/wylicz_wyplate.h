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
#include "payroll/placa_zapisana.h"
#include "payroll/rok_platnika.h"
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

// While an object of this class lives, the wage calculation reads the pay file, the person file,
// the holiday sheet, the variants file and the list's card files and lists of the year's earlier
// months once and finds each employee's records in memory, with the same results, messages and
// errors as reading the files for every employee. A run over a whole list (the card file, the
// month-start zeroing) holds one for its length; nothing may write those files meanwhile. Objects
// do not nest.
class WczytaneZbiory {
 public:
  WczytaneZbiory();
  ~WczytaneZbiory();
  WczytaneZbiory(const WczytaneZbiory&) = delete;
  WczytaneZbiory& operator=(const WczytaneZbiory&) = delete;

  // The year's fingerprints the run read for the list's month `okres`
  // (OdciskiRokuTeraz) before it began: the calculation of that month checks
  // the month before's card against them, not reading the year's files again.
  void OdciskiRokuListy(const ListaOkna& lista, const std::string& okres,
                        const OdciskiRoku& odciski);

  // The payer's year the calculation reads the list's earlier months and the
  // set's other lists into, which the run's questions before it began share.
  RokPlatnika& Rok();
};

}  // namespace trelvin
