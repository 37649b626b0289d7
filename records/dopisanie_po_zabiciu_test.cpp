// The append of a working-time block, the one record kind that outgrows one
// write, killed at random moments as kill -9 or a power cut would end it: the
// year file keeps whole blocks only and every employee's block reads back,
// whatever moment the kill came.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_czasu_pracy.h"
#include "testkit/data_folder.h"
#include "testkit/kill_at_random.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

constexpr int kZabicia = 200;
// How many blocks the reference file holds; the appends stop there, so that a
// child left running long on a loaded machine never outgrows the reference.
constexpr std::uintmax_t kBlokiWzoru = 12;

// The PESEL of the n-th employee of the file, all of one length.
std::string Pesel(std::uintmax_t n) {
  return std::to_string(80010100000 + n);
}

std::uintmax_t Rozmiar(const std::string& sciezka) {
  std::error_code brak;
  const std::uintmax_t rozmiar = std::filesystem::file_size(platform::LinuxPath(sciezka), brak);
  return brak ? 0 : rozmiar;
}

std::string Zawartosc(const std::string& sciezka) {
  std::ifstream plik(platform::LinuxPath(sciezka), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(plik), {});
}

class DopisanieCzasuPracyPoZabiciu : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "15-03-2025";
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
  }
  void TearDown() override { testkit::ResetState(); }

  // The year file anew with the blocks of the first `ile` employees.
  static void ZapiszBloki(std::uintmax_t ile) {
    std::vector<RekordCzasuPracy> bloki;
    for (std::uintmax_t n = 0; n < ile; ++n)
      bloki.push_back(NowyRekordCzasuPracy("NOWAK", "ADAM", Pesel(n), "  1/  1"));
    ZapiszPlikRekordow(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                       ZapiszRekordCzasuPracy, bloki);
  }

  // The block of a new employee appended as the working-time window's look-up
  // appends it (the block's writer through platform::AppendWhole), for the
  // PESEL after the last of the file's blocks of `jeden` bytes.
  static void DopiszNowaOsobe(std::uintmax_t jeden) {
    const std::uintmax_t bloki = Rozmiar(SciezkaPlikuCzasuPracy()) / jeden;
    if (bloki >= kBlokiWzoru)
      return;
    const RekordCzasuPracy blok = NowyRekordCzasuPracy("NOWAK", "ADAM", Pesel(bloki), "  1/  1");
    platform::AppendWhole(SciezkaPlikuCzasuPracy(), [&](platform::RecordWriter& plik) {
      ZapiszRekordCzasuPracy(plik, blok);
    });
  }

  // Removes the temporary copies the kills left beside the file, as the start
  // would once they are a day old.
  static void UsunKopie() {
    testkit::RemoveTemporaryCopies(platform::LinuxPath(SciezkaPlikuCzasuPracy()).parent_path());
  }

  testkit::TemporaryFoldersInMemory wPamieci;
  testkit::DataFolder folder;
};

// The file after each kill is the first blocks of a file of many employees'
// blocks, byte for byte, and never a block cut; the longest such file reads
// back block by block.
TEST_F(DopisanieCzasuPracyPoZabiciu, EveryKillLeavesWholeBlocksThatReadBack) {
  ZapiszBloki(kBlokiWzoru);
  const std::string wzor = Zawartosc(SciezkaPlikuCzasuPracy());
  ASSERT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy()).size(), kBlokiWzoru);
  const std::uintmax_t jeden = wzor.size() / kBlokiWzoru;
  ASSERT_GT(jeden, 4096u) << "a block that fits one write";
  ZapiszBloki(1);
  int rozdarte = 0;
  int dopisane = 0;
  const int zabite = testkit::KillAtRandomMoments(
      kZabicia, [&] { DopiszNowaOsobe(jeden); },
      [&] {
        const std::string zawartosc = Zawartosc(SciezkaPlikuCzasuPracy());
        rozdarte += zawartosc.size() % jeden == 0 && wzor.starts_with(zawartosc) ? 0 : 1;
        dopisane += zawartosc.size() > jeden ? 1 : 0;
        if (zawartosc.size() > 3 * jeden)
          ZapiszBloki(1);
        UsunKopie();
      });
  EXPECT_EQ(zabite, kZabicia) << "an append failed by itself";
  EXPECT_EQ(rozdarte, 0);
  EXPECT_GT(dopisane, 0) << "no kill came after an append";
}

}  // namespace
