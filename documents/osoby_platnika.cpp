// The walk over the payer's lists and their person files.
#include "documents/osoby_platnika.h"

#include <utility>

#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_listy.h"

namespace trelvin {
namespace {

constexpr std::size_t kSzerokoscSkrotu = 8;

// Opens the list's person file; a short name that would reach outside the
// person folder is not opened at all.
platform::RecordReader OtworzPlikOsob(const std::string& skrot) {
  const std::string sciezka = SciezkaPlikuOsob(skrot);
  if (!ZwyklaNazwa(skrot))
    throw BrakPlikuOsob(sciezka);
  try {
    return platform::RecordReader(sciezka);
  } catch (const platform::RuntimeError& blad) {
    if (BrakPliku(blad.Number()))
      throw BrakPlikuOsob(sciezka);
    throw;
  }
}

}  // namespace

BrakPlikuOsob::BrakPlikuOsob(std::string sciezka)
    : platform::RuntimeError(platform::err::kFileNotFound, "no person file " + sciezka),
      sciezka_(std::move(sciezka)) {}

void PrzejdzOsobyPlatnika(
    const std::function<void(const RekordOsoby& osoba, const std::string& skrot)>& naOsobie) {
  for (const RekordListy& lista : CzytajRejestrList()) {
    const std::string skrot = platform::Trim(platform::Left(lista.SkrotListy, kSzerokoscSkrotu));
    platform::RecordReader plik = OtworzPlikOsob(skrot);
    while (!plik.Eof()) {
      naOsobie(CzytajRekordOsoby(plik), skrot);
    }
  }
}

}  // namespace trelvin
