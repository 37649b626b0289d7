// What the working-time tests share: a payer's data folder with list PROD and
// its "godziny" folder, the chosen employee, the administrator and the margin,
// writers of the person file and of year-file blocks, and the file's lines.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_osoby.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

inline constexpr const char* kPeselZielinskiej = "80010112345";
inline constexpr const char* kPeselKowala = "70010112345";
inline constexpr const char* kPeselNowaka = "90020254321";

class CzasPracyTest : public ::testing::Test {
 protected:
  // ResetState comes first so that the values below are set on top of a fresh state; a test may
  // then change any of them before it writes or opens files.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "15-03-2024";
    MarginesWydruku = "   ";
    NazwiskoAdministratora = "WIŚNIEWSKA";
    ImieAdministratora = "HALINA";
    // The empty file is there for its folder: the year files that Plik reads lie in "godziny".
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
    WybierzOsobe("ZIELIŃSKA", "EWA", kPeselZielinskiej);
  }
  void TearDown() override { testkit::ResetState(); }

  // Changes only the shared selection. The person file is not touched, so a test that needs the
  // employee's card must also call ZapiszOsoby.
  static void WybierzOsobe(const std::string& nazwisko, const std::string& imie,
                           const std::string& klucz) {
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
    IdWybranejOsoby = klucz;
  }
  // SetUp makes no "person" folder, so the first call in a test does. The folder is fixed to
  // ORVETA while the file's path comes from SciezkaPlikuOsob, so keep SetUp's payer when calling
  // this.
  static void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) {
    if (!platform::FolderExists(SciezkaDanych + "\\ORVETA\\person"))
      platform::MkDir(SciezkaDanych + "\\ORVETA\\person");
    platform::RecordWriter plik(SciezkaPlikuOsob());
    for (const RekordOsoby& osoba : osoby)
      ZapiszRekordOsoby(plik, osoba);
  }
  // The first name is JAN in every block, so blocks differ by surname and key. The default
  // fraction is the padded text that GodzinyDnia cannot read and counts as full time.
  static RekordCzasuPracy Blok(const std::string& nazwisko, const std::string& klucz,
                               const std::string& etat = "  1/  1") {
    return NowyRekordCzasuPracy(nazwisko, "JAN", klucz, etat);
  }
  // Blocks go into the file in the order given, and that position is the b that LiniaDnia expects.
  static void ZapiszBloki(const std::vector<RekordCzasuPracy>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    for (const RekordCzasuPracy& blok : bloki)
      ZapiszRekordCzasuPracy(plik, blok);
  }
  // Month and day count from 1: month 3, day 2 is Miesiace[2].Dni[1]. The result refers into
  // `blok`, so set the day before passing the block to ZapiszBloki.
  static DzienCzasuPracy& Dzien(RekordCzasuPracy& blok, int miesiac, int dzien) {
    return blok.Miesiace[static_cast<std::size_t>(miesiac - 1)]
        .Dni[static_cast<std::size_t>(dzien - 1)];
  }
  std::string Plik() const { return folder.ReadFile(PlikWzgledny()); }
  std::vector<std::string> Linie() const {
    std::vector<std::string> linie;
    std::istringstream strumien(Plik());
    for (std::string linia; std::getline(strumien, linia);)
      linie.push_back(linia);
    return linie;
  }
  // The line of a day in the file: block b (0 first), month m, day d.
  static std::size_t LiniaDnia(int b, int m, int d) {
    // The result is an index into Linie, from 0. A month takes 32 lines, one of its own and 31 for
    // days however short the month, and a block takes 1 + 12 * 32 = 385. Block 1, 2 March is 385 +
    // 1 + 64 + 2 = 452.
    return static_cast<std::size_t>(b * 385 + 1 + (m - 1) * 32 + d);
  }
  static std::string PlikWzgledny() {
    // The year is cut from "dd-mm-rrrr", so "15-03-2024" gives CPPROD2024.dta. A test that moves
    // DataListy to another year reads that year's file, but a change of SkrotListy is not
    // followed.
    return "ORVETA\\godziny\\CPPROD" + DataListy.substr(6, 4) + ".dta";
  }

  // SciezkaDanych points into this folder, which is destroyed only after TearDown has reset the
  // shared state.
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
