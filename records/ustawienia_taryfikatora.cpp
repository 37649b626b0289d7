// The reader and writer of the pay scale file.
#include "records/ustawienia_taryfikatora.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"

namespace trelvin {

std::vector<double> CzytajTaryfikator() {
  platform::RecordReader plik(SciezkaTaryfikatora());
  std::vector<double> place;
  // Stops at sixteen amounts, so lines beyond them are not read. An empty file gives an empty
  // list: a caller must check the size before taking an amount by its index.
  while (!plik.Eof() && static_cast<int>(place.size()) < kPolaTaryfikatora)
    place.push_back(plik.Number());
  return place;
}

void ZapiszTaryfikator(const std::array<double, kPolaTaryfikatora>& place) {
  const std::string sciezka = SciezkaTaryfikatora();
  ZastapPlik(sciezka, SciezkaObok(sciezka, "tabela.tmp"), [&](platform::RecordWriter& kopia) {
    // The place in the array is all that tells one amount from another in the file.
    for (double placa : place)
      kopia.Write(placa);
    return true;
  });
}

}  // namespace trelvin
