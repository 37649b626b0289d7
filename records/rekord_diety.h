// A line of a payer's daily-allowance table Delegacje\DietyZaDobe.txt, which
// the user supplies: a country, its currency, the daily allowance and the
// accommodation amount, each kept as read (quoted text or bare number).
#pragma once

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

struct RekordDiety {
  platform::Variant Kraj;
  platform::Variant Waluta;
  platform::Variant Dieta;
  platform::Variant Nocleg;
};

RekordDiety CzytajRekordDiety(platform::RecordReader& plik);

// Every line of the table at `sciezka`, in file order. Errors: 53 no file, 76
// no folder, 62 a line cut short.
std::vector<RekordDiety> CzytajTabeleDiet(const std::string& sciezka);

// An item as a box shows it: a text as it stands, a number as its regional
// text (41.5 is "41,5").
std::string TekstPozycjiDiety(const platform::Variant& pozycja);

}  // namespace trelvin
