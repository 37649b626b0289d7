// The record of the earlier pay typed for persons who had cards of the year.
#include "records/zmiany_placy_sprzed_listy.h"

#include <string>

#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

void DopiszZmianePlacySprzedListy(const std::string& sciezka,
                                  const ZmianaPlacySprzedListy& zmiana) {
  platform::AppendWhole(sciezka, [&](platform::RecordWriter& plik) {
    plik.Write(zmiana.klucz, zmiana.nazwisko, zmiana.dataListy,
               zmiana.sprzedListy ? platform::Variant(*zmiana.sprzedListy) : platform::Variant());
  });
}

}  // namespace trelvin
