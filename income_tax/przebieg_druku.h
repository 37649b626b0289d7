// The run that prints a saved PIT-11 year onto a pre-printed form of several
// sides: the employee's record found in the year file, one document a side, the
// question to turn the sheet between sides, the retry after a printer that is
// not ready, and the message that ends the run on any other failure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_surface.h"
#include "records/rekord_pit11.h"

namespace trelvin {

// One step of a side: a few lines, printed again whole when it is retried.
using KrokFormularza = std::function<void(platform::PrintSurface&)>;

struct StronaFormularza {
  std::vector<KrokFormularza> kroki;
  // The first steps, which a printer time-out (error 25) repeats after this
  // message; later a time-out ends the run as any other failure.
  int krokiPonawiane = 0;
  std::string komunikatPonowienia;
  // The question asked before the side (none before the first): No ends the run.
  std::string pytanie;
  std::string tytulPytania;
};

// The employee's record in the year file `sciezka`: the first whose PESEL or
// passport number is the key. Without the file or the record, the message
// "Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !" with the critical
// icon under `tytul`; a damaged file ends with the failure message of stage 0.
std::optional<RekordPit11> RekordDoDruku(const std::string& klucz, const std::string& sciezka,
                                         const std::string& tytul);

// What a form printed for the employee of `r` is: the form ("PIT-11"), the
// employee's surname and first name and the year `rok` of the window's list date.
std::string NazwaFormularza(const std::string& formularz, const RekordPit11& r,
                            const std::string& rok);

// Prints the sides in order, each ended as a document of its own named `nazwa`
// and " strona " with the side's number. A failure
// other than a retried time-out shows " Błąd nr " with the error number,
// " w linii " and the stage (the step's number, plus 100 on the second side and
// 200 on the third), ends the document and the run. Returns whether every side
// was printed.
bool DrukujStrony(platform::PrintSurface& wydruk, const std::string& nazwa,
                  const std::vector<StronaFormularza>& strony);

}  // namespace trelvin
