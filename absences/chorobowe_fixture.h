// What the sick-leave window's tests share: a payer's data folder in March 2005
// with the list's pay file written through the system's writer, the chosen
// employee, and the window opened as the employee card's menu opens it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace chorobowe_test {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

inline constexpr const char kPeselNowak[] = "80010112345";
inline constexpr const char kPeselKowal[] = "75020254321";

class ChoroboweTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-03-2005";
    SciezkaPlac = SciezkaPlikuPlac();
    WybierzOsobe(kPeselNowak, "NOWAK", "Anna");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  }
  void TearDown() override { testkit::ResetState(); }

  static void WybierzOsobe(const std::string& klucz, const std::string& nazwisko,
                           const std::string& imie) {
    IdWybranejOsoby = klucz;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
  }

  static RekordPlacy Nowak() { return testkit::Placa("NOWAK", "Anna", kPeselNowak, 1); }
  static RekordPlacy Kowal() { return testkit::Placa("KOWAL", "Jan", kPeselKowal, 2); }

  static void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }
  static std::vector<RekordPlacy> Place() { return CzytajPlace(SciezkaPlac); }
  std::string BajtyPlac() const { return folder.ReadFile("ORVETA\\bazy\\B.dta"); }
  // The names of the files in the bazy folder.
  std::vector<std::string> PlikiBazy() const {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "bazy"))
      nazwy.push_back(wpis.path().filename().string());
    return nazwy;
  }

  static FrmChorobowe& Okno() { return *frmChorobowe; }
  static void Otworz() { PokazChorobowe(); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace chorobowe_test
