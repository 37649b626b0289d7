// What the tests of the payroll list printout share: a payer's data folder with
// the list's card file written through the system's writer, the year's rates,
// the printer's capture and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

class DrukListyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "Biuro";
    NumerListy = "1";
    NazwaListy = platform::PadRight("Administracja", 33);
    DataListy = "31-03-2009";
    OkresListy = "0903";
    MarginesWydruku = "   ";
    NazwiskoAdministratora = "Kowalska";
    ImieAdministratora = "Anna";
    Stawka1 = "18";
    StawkaFP = 0.0245;
    StawkaFGSP = 0.001;
    StawkaFEP = 0.015;
    StawkaWypadkowa = 0.0167;
    StawkaEmerytalna = 0.0976;
    StawkaRentowaPracodawcy = 0.045;
  }
  void TearDown() override { testkit::ResetState(); }

  // Writes the card file of March 2009 and counts its employees as the payroll
  // list window does when it loads.
  void ZapiszKarty(const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart("0903"), karty);
    LiczbaOsob = static_cast<int>(karty.size());
    LiczbaWierszy = LiczbaOsob;
  }

  // `liczba` employees with base pay only, numbered in their surnames.
  static std::vector<RekordKarty> Pracownicy(int liczba) {
    std::vector<RekordKarty> karty;
    for (int i = 1; i <= liczba; ++i) {
      RekordKarty k =
          testkit::Karta("Pracownik" + std::to_string(i), "Jan", "8501011234", "31-03-2009");
      k.Zasadnicza = 1000;
      k.Brutto = 1000;
      k.DoWyplaty = 1000;
      karty.push_back(k);
    }
    return karty;
  }

  // The lines of the sums file of the period, March 2009 unless told.
  std::vector<std::string> LinieSum(const std::string& okres = "0903") const {
    std::vector<std::string> linie;
    const std::string plik = folder.ReadFile("ORVETA\\SUMY\\SBiuro" + okres + ".sum");
    std::size_t poczatek = 0;
    for (std::size_t koniec; (koniec = plik.find("\r\n", poczatek)) != std::string::npos;
         poczatek = koniec + 2) {
      linie.push_back(plik.substr(poczatek, koniec - poczatek));
    }
    return linie;
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

}  // namespace trelvin
