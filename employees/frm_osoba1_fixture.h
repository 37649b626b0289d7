// What the tests of the employee card share: a payer's person folder with a
// list, employees written through the person file's own writer, and the state
// the payroll list window leaves before it opens the card.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "employees/frm_osoba1.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/rekord_osoby.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace trelvin {

inline RekordOsoby Pracownik(const std::string& nazwisko, const std::string& imie,
                             const std::string& pesel, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.DataUrodzenia = "12-04-1985";
  r.Kod = "62-800";
  r.Miejscowosc = "Kalisz";
  r.Ulica = "Górnośląska";
  r.NrDomu = "12";
  r.Gmina = "Kalisz";
  r.Powiat = "Kalisz";
  r.Wojewodztwo = "Wielkopolskie";
  r.Etat = "  1  1";
  r.Grupa = "a";
  r.Poczta = "Kalisz";
  r.DataZatrudnienia = "01-02-2008X          ";
  r.NumerIP = std::to_string(numer);
  return r;
}

class FrmOsoba1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    poprzedniFolderProgramu_ = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Home() / "program");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "Biuro";
    OpisListy = "Biuro - pracownicy administracji";
    DataListy = "31-03-2009";
  }
  void TearDown() override {
    frmOsoba1.Destroy();
    platform::SetProgramFolder(poprzedniFolderProgramu_);
  }

  static std::string PlikOsob() { return "ORVETA\\person\\Biuro.per"; }

  void ZapiszOsoby(const std::vector<RekordOsoby>& rekordy) const {
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, rekordy);
  }

  // What the payroll list window leaves when it opens the card for the chosen
  // employee, after reading the list; LiczbaOsob counts it.
  void WybierzZListy(const RekordOsoby& osoba) const {
    LiczbaOsob =
        static_cast<int>(CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kZeroLubPuste).size());
    NazwiskoWybranejOsoby = osoba.Nazwisko;
    ImieWybranejOsoby = osoba.Imie;
    IdWybranejOsoby = osoba.Pesel;
    KodUbezpieczeniaWybranejOsoby = osoba.KodUbezpieczenia;
    NumerWybranejOsoby = osoba.NumerOsoby;
  }

  // The payroll list's add, after reading the list (or none).
  void DodajZListy() const {
    if (platform::FileExists(SciezkaPlikuOsob()))
      LiczbaOsob =
          static_cast<int>(CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kZeroLubPuste).size());
    TrybNowejOsoby = "N";
    NazwiskoWybranejOsoby = "Nowe";
    ImieWybranejOsoby = "Nowe";
    IdWybranejOsoby = "00000000000";
    KodUbezpieczeniaWybranejOsoby = "011000";
  }

  void InstalujKody() const {
    std::filesystem::create_directories(folder.Home() / "program" / "dane");
    std::ofstream(folder.Home() / "program" / "dane" / "kody.dat", std::ios::binary)
        << "\"62-800\",\"Kalisz\",\"Kalisz\",\"Kalisz\",\"Kalisz\",\"Wielkopolskie\"\r\n";
  }

  testkit::DataFolder folder;

 private:
  std::filesystem::path poprzedniFolderProgramu_;
};

}  // namespace trelvin
