// The one page of the working-time and holiday printouts.
#include "absences/druk_strony.h"

#include "common/bledy.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wydruk.h"

namespace trelvin {

void DrukujStroneCzasuPracy(int orientacja,
                            const std::function<std::vector<std::string>()>& linie) {
  if (!SprawdzDrukarke())
    return;
  int krok = 1;
  try {
    DrukujWOrientacji(platform::Printer, orientacja, [&] {
      platform::Printer.SetFontName("Courier New");
      platform::Printer.SetFontSize(9);
      krok = 2;
      for (const std::string& linia : linie())
        platform::Printer.Print(linia);
      krok = 3;
      platform::Printer.EndDoc();
    });
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladKroku(blad.Number(), krok);
  }
}

}  // namespace trelvin
