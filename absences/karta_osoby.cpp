// The employee's record of a month's card file.
#include "absences/karta_osoby.h"

#include "platform/record_file.h"
#include "records/klucz_osoby.h"

namespace trelvin {

std::optional<RekordKarty> KartaOsoby(const std::string& sciezka, const std::string& klucz) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordKarty karta = CzytajRekordKarty(plik);
    karta.Obywatelstwo = PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kWaska);
    WpiszDoBufora(karta);
    // This second rule shapes only the key. The returned record and the buffer keep the
    // citizenship set above. The first match ends the loop, so later records are neither read nor
    // put into the buffer.
    const std::string kluczKarty =
        KluczOsoby(PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kZeroLubPuste),
                   karta.Pesel.Text(), karta.Paszport);
    if (kluczKarty == klucz)
      return karta;
  }
  return std::nullopt;
}

}  // namespace trelvin
