// The append of a working-time block, the one record kind that outgrows one
// write, killed at random moments as kill -9 or a power cut would end it: the
// year file keeps whole blocks only and every employee's block reads back,
// whatever moment the kill came.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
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

// The PESEL of the n-th employee of the file, all of one length.
std::string Pesel(std::uintmax_t n) {
  return std::to_string(80010100000 + n);
}

std::uintmax_t Rozmiar(const std::string& sciezka) {
  std::error_code brak;
  const std::uintmax_t rozmiar = std::filesystem::file_size(platform::LinuxPath(sciezka), brak);
  return brak ? 0 : rozmiar;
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

  // The year file anew with the block of one employee.
  static void ZapiszJedenBlok() {
    ZapiszPlikRekordow(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                       ZapiszRekordCzasuPracy,
                       {NowyRekordCzasuPracy("NOWAK", "ADAM", Pesel(0), "  1/  1")});
  }

  // The block of a new employee appended as the working-time window's look-up
  // appends it (the block's writer through platform::AppendWhole), for a PESEL
  // the file of blocks of `jeden` bytes lacks.
  static void DopiszNowaOsobe(std::uintmax_t jeden) {
    const RekordCzasuPracy blok = NowyRekordCzasuPracy(
        "NOWAK", "ADAM", Pesel(Rozmiar(SciezkaPlikuCzasuPracy()) / jeden), "  1/  1");
    platform::AppendWhole(SciezkaPlikuCzasuPracy(), [&](platform::RecordWriter& plik) {
      ZapiszRekordCzasuPracy(plik, blok);
    });
  }

  // Whether the file holds whole blocks of `jeden` bytes that all read back.
  static bool CzytaSieCaly(std::uintmax_t jeden) {
    const std::uintmax_t rozmiar = Rozmiar(SciezkaPlikuCzasuPracy());
    try {
      return rozmiar % jeden == 0 &&
             CzytajCzasPracy(SciezkaPlikuCzasuPracy()).size() == rozmiar / jeden;
    } catch (const platform::RuntimeError&) {
      return false;
    }
  }

  // Removes the temporary copies the kills left, as the start would once they
  // are a day old.
  void UsunKopie() const {
    for (const auto& plik : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (platform::IsTemporaryFileName(plik.path().filename().string()))
        std::filesystem::remove(plik.path());
  }

  testkit::TemporaryFoldersInMemory wPamieci;
  testkit::DataFolder folder;
};

TEST_F(DopisanieCzasuPracyPoZabiciu, EveryKillLeavesWholeBlocksThatReadBack) {
  ZapiszJedenBlok();
  const std::uintmax_t jeden = Rozmiar(SciezkaPlikuCzasuPracy());
  ASSERT_GT(jeden, 4096u) << "a block that fits one write";
  int rozdarte = 0;
  int dopisane = 0;
  const int zabite = testkit::KillAtRandomMoments(
      kZabicia, [&] { DopiszNowaOsobe(jeden); },
      [&] {
        const std::uintmax_t rozmiar = Rozmiar(SciezkaPlikuCzasuPracy());
        rozdarte += CzytaSieCaly(jeden) ? 0 : 1;
        dopisane += rozmiar > jeden ? 1 : 0;
        if (rozmiar > 3 * jeden)
          ZapiszJedenBlok();
        UsunKopie();
      });
  EXPECT_EQ(zabite, kZabicia) << "an append failed by itself";
  EXPECT_EQ(rozdarte, 0);
  EXPECT_GT(dopisane, 0) << "no kill came after an append";
}

}  // namespace
