// The document defaults file, line by line.
#include "documents/dane_k.h"

#include <array>

#include "common/sciezki.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

constexpr int kPustePierwsza = 16;
constexpr int kPusteOstatnia = 23;

// The lines that hold a text, in their order; lines 16 to 23 stand between
// GodzinTygodniowo and SciezkaDoWord.
template <class Dane>
auto PolaTekstowe(Dane& d) {
  // The pointers lead into the caller's object and hold only while it lives; for a const DaneK
  // they are pointers to const.
  return std::array{&d.SkrotPlatnika,
                    &d.Kierownik,
                    &d.Zastepca,
                    &d.NazwiskoPlatnika,
                    &d.Stanowisko,
                    &d.Obowiazki,
                    &d.Poczatek,
                    &d.Od,
                    &d.Do,
                    &d.Etat1,
                    &d.Etat2,
                    &d.Okreslenie,
                    &d.Placa,
                    &d.Funkcyjny,
                    &d.GodzinTygodniowo,
                    &d.SciezkaDoWord};
}

// A line's text: what stands between its quotes, or the line itself.
std::string TekstLinii(const std::string& linia) {
  // The length check keeps a lone quote from counting as a pair. A quoted abc has five characters,
  // and Mid takes three from the second.
  if (platform::Len(linia) >= 2 && platform::Left(linia, 1) == "\"" &&
      platform::Right(linia, 1) == "\"")
    return platform::Mid(linia, 2, platform::Len(linia) - 2);
  return linia;
}

}  // namespace

DaneK CzytajDaneK(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  DaneK dane;
  const auto pola = PolaTekstowe(dane);
  for (std::size_t i = 0; i + 1 < pola.size(); ++i)
    *pola[i] = TekstLinii(plik.LineInput());
  for (int linia = kPustePierwsza; linia <= kPusteOstatnia; ++linia)
    plik.LineInput();
  *pola.back() = TekstLinii(plik.LineInput());
  return dane;
}

void ZapiszDaneK(const std::string& sciezka, const DaneK& dane) {
  ZapiszCalyPlik(sciezka, "daneK.tmp", [&](platform::RecordWriter& plik) {
    const auto pola = PolaTekstowe(dane);
    for (std::size_t i = 0; i + 1 < pola.size(); ++i)
      plik.Write(*pola[i]);
    for (int linia = kPustePierwsza; linia <= kPusteOstatnia; ++linia)
      plik.Write();
    plik.Write(*pola.back());
  });
}

}  // namespace trelvin
