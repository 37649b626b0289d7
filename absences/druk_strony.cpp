// The one page of the working-time and holiday printouts.
#include "absences/druk_strony.h"

#include "common/bledy.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wydruk.h"

namespace trelvin {

// Prints one page in three numbered steps inside the orientation change. The step counter lives
// outside the try block so that the handler can still report how far the printout got.
void DrukujStroneCzasuPracy(platform::PrintSurface& wydruk, int orientacja,
                            const std::function<std::vector<std::string>()>& linie) {
  int krok = 1;
  try {
    DrukujWOrientacji(wydruk, orientacja, [&] {
      wydruk.SetFontName("Courier New");
      wydruk.SetFontSize(9);
      krok = 2;
      // The lines are built only here, so a runtime error raised while building them is also
      // reported as step 2.
      for (const std::string& linia : linie())
        wydruk.Print(linia);
      krok = 3;
      wydruk.EndDoc();
    });
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladKroku(blad.Number(), krok);
  }
}

void DrukujStroneCzasuPracy(int orientacja,
                            const std::function<std::vector<std::string>()>& linie) {
  if (SprawdzDrukarke())
    DrukujStroneCzasuPracy(platform::Printer, orientacja, linie);
}

}  // namespace trelvin
