// The employee's records of one month.
#include "absences/zrodla_miesiaca.h"

#include <optional>

#include "annual_cards/siatki_kartoteki.h"
#include "common/bledy.h"
#include "common/zmiene.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_osoby.h"
#include "records/rekord_stawek.h"

namespace trelvin {

std::optional<RekordKarty> KartaOsoby(const std::string& sciezka, const std::string& klucz,
                                      const PolaKarty& pola) {
  // The three key fields are read whatever the caller asks for, because each record's key is built
  // from them; a narrower selection would compare keys made of empty values.
  const PolaKarty czytane = pola | WybierzPolaKarty(&RekordKarty::Pesel, &RekordKarty::Paszport,
                                                    &RekordKarty::Obywatelstwo);
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordKarty karta;
    CzytajPolaKarty(plik, czytane, karta);
    karta.Obywatelstwo = PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kWaska);
    // The key gets its citizenship through a second rule, and that result goes into the key alone:
    // the returned card keeps the value set above.
    const std::string kluczKarty =
        KluczOsoby(PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kZeroLubPuste),
                   karta.Pesel.Text(), karta.Paszport);
    // The first match ends the reading, so a later duplicate is ignored and a file cut after this
    // record raises no error 62.
    if (kluczKarty == klucz)
      return karta;
  }
  return std::nullopt;
}

std::optional<RekordKarty> KartaOsobyJesliJest(const std::string& sciezka, const std::string& klucz,
                                               const PolaKarty& pola) {
  try {
    return KartaOsoby(sciezka, klucz, pola);
  } catch (const platform::RuntimeError& blad) {
    // Error 62 is thrown on, so a damaged file is not taken for an employee without a card.
    if (!BrakPliku(blad.Number()))
      throw;
  }
  return std::nullopt;
}

std::string TekstKwoty(double liczba) {
  return TekstLiczby(ZaokraglijDoGroszy(liczba));
}

}  // namespace trelvin
