// What the tests of the hours and additional-payments printouts and of the
// summary start from and read back: the rates of 2009 they compute at, the
// employer's contribution lines of a printout, the items of a sums file and a
// full disk while the sums file and its fingerprint are written.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/odcisk_pliku.h"
#include "common/wartosci_stawek.h"
#include "platform/text.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"

namespace trelvin {

// The rates of 2009 the lists of March 2009 are computed at, to be written as
// the year's record (testkit::ZapiszStawkiRoku).
inline WartosciStawek StawkiMarca2009() {
  WartosciStawek s;
  s.StawkaEmerytalna = 0.0976;
  s.StawkaRentowa = 0.015;
  s.StawkaChorobowa = 0.0245;
  s.StawkaKasyChorych = 0.09;
  s.StawkaZDI = 0.0775;
  s.StawkaZdrowotnaNieodliczana = s.StawkaKasyChorych - s.StawkaZDI;
  s.KwotaGRE = 95790;
  s.ProgI = "85528";
  s.Stawka1 = "18";
  s.Stawka2 = "32";
  s.StawkaFP = 0.0245;
  s.StawkaFGSP = 0.001;
  s.StawkaRentowaPracodawcy = 0.065;
  s.StawkaWypadkowa = 0.0167;
  s.StawkaFEP = 0.015;
  return s;
}

// The amounts after "=" of the printed employer's contribution lines and of
// their total, in print order.
inline std::vector<std::string> SkladkiZakladuWydruku(const std::vector<std::string>& linie) {
  std::vector<std::string> kwoty;
  for (const std::string& l : linie)
    if (l.find("Składka zakładu na") != std::string::npos ||
        l.find("Razem składki ubezpieczeniowe zakładu") != std::string::npos)
      kwoty.push_back(platform::Trim(l.substr(l.rfind('=') + 1)));
  return kwoty;
}

// A full disk while a printout writes the sums file `sumy` (relative to the
// data folder) and beside it the fingerprint of its source file `zrodlo`:
// first the fingerprint does not fit, then the sums file written after it.
// `drukuj` prints and gives the last message shown, which is each time
// `poczatek` with the full disk naming the file that was not written; neither
// is left half written and the data folder keeps every byte.
inline void SumyIOdciskNaPelnymDysku(const testkit::DataFolder& folder, const std::string& sumy,
                                     const std::string& zrodlo, const std::string& poczatek,
                                     const std::function<std::string()>& drukuj) {
  ZapiszOdcisk(folder.Text() + "\\odcisk.probny", OdciskPliku(zrodlo));
  const std::filesystem::path probny = folder.Path() / "odcisk.probny";
  const std::uintmax_t rozmiarOdcisku = std::filesystem::file_size(probny);
  std::filesystem::remove(probny);
  const std::filesystem::path plikSum = folder.Path() / sumy;
  ASSERT_GT(std::filesystem::file_size(plikSum), rozmiarOdcisku);
  const auto przed = testkit::FolderTree(folder.Path());
  const struct {
    std::uintmax_t najwiekszyPlik;
    std::filesystem::path niezapisany;
  } przypadki[] = {{rozmiarOdcisku - 1, plikSum.string() + ".odc"}, {rozmiarOdcisku, plikSum}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.niezapisany.filename().string());
    EXPECT_EQ(testkit::TextOnFullDisk(p.najwiekszyPlik, drukuj),
              testkit::FullDiskMessage(poczatek, p.niezapisany));
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
              std::vector<std::string>{});
  }
}

// The items of a sums file's line, each as written before its comma.
inline std::vector<std::string> PolaSumy(const std::string& plik) {
  std::vector<std::string> pola;
  std::size_t poczatek = 0;
  for (std::size_t koniec; (koniec = plik.find(',', poczatek)) != std::string::npos;
       poczatek = koniec + 1)
    pola.push_back(plik.substr(poczatek, koniec - poczatek));
  return pola;
}

}  // namespace trelvin
