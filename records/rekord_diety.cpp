// The daily-allowance table: its lines read item by item into general values.
#include "records/rekord_diety.h"

#include "platform/numbers.h"

namespace trelvin {

RekordDiety CzytajRekordDiety(platform::RecordReader& plik) {
  RekordDiety r;
  plik.Input(r.Kraj, r.Waluta, r.Dieta, r.Nocleg);
  return r;
}

std::vector<RekordDiety> CzytajTabeleDiet(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordDiety> tabela;
  while (!plik.Eof())
    tabela.push_back(CzytajRekordDiety(plik));
  return tabela;
}

std::string TekstPozycjiDiety(const platform::Variant& pozycja) {
  if (pozycja.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(pozycja.Number());
  return pozycja.Text();
}

}  // namespace trelvin
