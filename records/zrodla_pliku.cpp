// The record of the files a made file was made from.
#include "records/zrodla_pliku.h"

#include <functional>
#include <string>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"

namespace trelvin {

void ZapiszZeZrodlami(const std::string& sciezka, const std::vector<std::string>& zrodla,
                      const std::function<void()>& zapisz) {
  if (zrodla.empty()) {
    // A record left from an earlier making would have ZrodlaZmienione compare files this one was
    // not made from.
    if (platform::FileExists(SciezkaOdciskuSum(sciezka)))
      platform::Kill(SciezkaOdciskuSum(sciezka));
    zapisz();
    return;
  }
  ZapiszZOdciskami(
      SciezkaOdciskuSum(sciezka),
      [&](platform::RecordWriter& plik) {
        // Each source gives a pair, path then fingerprint, and ZrodlaZmienione reads them back in
        // that order.
        for (const std::string& zrodlo : zrodla)
          plik.Write(zrodlo, OdciskPliku(zrodlo));
      },
      zapisz);
}

std::vector<std::string> ZrodlaZmienione(const std::string& sciezka) {
  const std::string zapis = SciezkaOdciskuSum(sciezka);
  if (!platform::FileExists(zapis))
    return {};
  std::vector<std::string> zmienione;
  try {
    platform::RecordReader plik(zapis);
    while (!plik.Eof()) {
      const std::string zrodlo = plik.Text();
      // This read takes the second half of the pair and must happen for every source, or the next
      // path would be read from a fingerprint.
      if (plik.Text() != OdciskPliku(zrodlo))
        zmienione.push_back(SciezkaNaDysku(zrodlo));
    }
  } catch (const platform::RuntimeError&) {
    // Changes gathered before the error are dropped, so the record's own path is the only one
    // returned.
    return {SciezkaNaDysku(zapis)};
  }
  return zmienione;
}

}  // namespace trelvin
