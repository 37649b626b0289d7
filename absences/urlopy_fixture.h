// What the holiday window's tests share: a payer's data folder in March 2005
// with list B and its pay file, the chosen employee, writers of the person file,
// the holiday sheet and the sheet's lines, and the window opened as the employee card's
// menu opens it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "absences/frm_urlopy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_urlopow.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace urlopy_test {

using namespace trelvin;
namespace mb = platform::mb;

inline constexpr const char kPeselAnny[] = "80010112345";
inline constexpr const char kPeselJana[] = "75020254321";
inline constexpr const char kPaszport[] = "XK1234567";

class UrlopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-03-2005";
    MarginesWydruku = "   ";
    NazwiskoAdministratora = "WIŚNIEWSKA";
    ImieAdministratora = "HALINA";
    SciezkaPlac = SciezkaPlikuPlac();
    folder.WriteFile("ORVETA\\bazy\\.keep", "");
    folder.WriteFile("ORVETA\\Urlopy\\.keep", "");
    Wybierz(kPeselAnny, "NOWAK", "Anna");
  }
  void TearDown() override { testkit::ResetState(); }

  static void Wybierz(const std::string& klucz, const std::string& nazwisko,
                      const std::string& imie) {
    IdWybranejOsoby = klucz;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
  }
  static void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }
  void ZapiszOsoby(const std::vector<RekordOsoby>& rekordy) {
    folder.WriteFile("ORVETA\\person\\.keep", "");
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, rekordy);
  }
  // A block as the sheet's creation makes it, with typed texts in place of the
  // empty items, so that a rewrite shows what it changed.
  static RekordUrlopow Blok(const std::string& klucz, const std::string& nazwisko) {
    RekordUrlopow blok = NowyRekordUrlopow(nazwisko, "JAN", klucz, 1);
    for (MiesiacUrlopow& miesiac : blok.Miesiace)
      miesiac.UrlopowaStawka = "";
    return blok;
  }
  static DzienUrlopow& Dzien(RekordUrlopow& blok, int miesiac, int dzien) {
    return blok.Miesiace[static_cast<std::size_t>(miesiac - 1)]
        .Dni[static_cast<std::size_t>(dzien - 1)];
  }
  static void ZapiszBloki(const std::vector<RekordUrlopow>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
  }
  std::string Plik() const { return folder.ReadFile("ORVETA\\Urlopy\\UrB2005.dta"); }
  std::vector<std::string> Linie() const {
    std::vector<std::string> linie;
    std::istringstream strumien(Plik());
    for (std::string linia; std::getline(strumien, linia);) {
      if (!linia.empty() && linia.back() == '\r')
        linia.pop_back();
      linie.push_back(linia);
    }
    return linie;
  }
  // The line of a day in the sheet: block b (0 first), month m, day d.
  static std::size_t LiniaDnia(int b, int m, int d) {
    return static_cast<std::size_t>(b * 385 + 1 + (m - 1) * 32 + d);
  }

  static FrmUrlopy& Okno() { return *frmUrlopy; }
  static platform::MSFlexGrid& Siatka() { return frmUrlopy->MSFlexGrid1; }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace urlopy_test
