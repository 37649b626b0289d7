// What the tests of the payroll list printout share: a payer's data folder with
// the list's card file written through the system's writer, the year's rates,
// the printer's capture and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

// An employee's amount wider than its column of the payroll list: the column's
// title, the card set so, and the amount as it must be shown whole.
struct KwotaZaSzeroka {
  const char* kolumna;
  std::function<void(RekordKarty&)> ustaw;
  std::string kwota;
};

// Every amount column of the list's table, each with an amount one digit wider
// than the column (two for the 7-character deductions, which the preview shows
// in 8), the daily sick rate on the line whose account spans the last columns
// among them.
inline std::vector<KwotaZaSzeroka> KwotyZaSzerokie() {
  return {
      {"ChoroZUS", [](RekordKarty& k) { k.ChoroboweZUS = 100000; }, "100000,00"},
      {"ZASADNI.", [](RekordKarty& k) { k.Zasadnicza = 1000000; }, "1000000,00"},
      {"Stazowy", [](RekordKarty& k) { k.Stazowy = 100000; }, "100000,00"},
      {"Nadlicz", [](RekordKarty& k) { k.Wychowawczy = 10000; }, "10000,00"},
      {"PodsPodat", [](RekordKarty& k) { k.PodstawaPodatku = 1000000; }, "1000000,00"},
      {"Skl.Emer", [](RekordKarty& k) { k.SkladkaEmerytalna = 100000; }, "100000,00"},
      {"KZPrata", [](RekordKarty& k) { k.KZPRata = 100000; }, "100000,00"},
      {"Potrac1", [](RekordKarty& k) { k.Potracenie1 = 100000; }, "100000,00"},
      {"PodatBru", [](RekordKarty& k) { k.PodatekBrutto = 100000; }, "100000,00"},
      {"Zas.Rodzi", [](RekordKarty& k) { k.Rodzinny = 1000000.0; }, "1000000,00"},
      {"DoWypłaty", [](RekordKarty& k) { k.DoWyplaty = 10000000; }, "10000000,00"},
      {"StawkaCh",
       [](RekordKarty& k) {
         k.Liczbadni2 = 3;
         k.KodPrzerwy2 = "313";
         k.StawkaDziennaChorobowa = 100000;
       },
       "100000,00"},
  };
}

// Each line's bars stand over bars of `wzor`, a full line of the table: a line
// of as many bars has them all where `wzor` has, a line whose cells span
// several columns (a ruling too) has each of its bars among them and its last
// bar where `wzor` has its last.
inline void KreskiPod(const std::vector<std::string>& linie, const std::string& wzor) {
  const std::vector<std::size_t> kreski = PozycjeKresek(wzor);
  for (const std::string& linia : linie) {
    const std::vector<std::size_t> pozycje = PozycjeKresek(linia);
    ASSERT_FALSE(pozycje.empty()) << linia;
    EXPECT_EQ(pozycje.back(), kreski.back()) << linia;
    for (std::size_t pozycja : pozycje)
      EXPECT_NE(std::find(kreski.begin(), kreski.end(), pozycja), kreski.end()) << linia;
  }
}

// The lines of the text that contain `fragment`.
inline long LinieZ(const std::vector<std::string>& linie, const std::string& fragment) {
  return std::count_if(linie.begin(), linie.end(), [&](const std::string& linia) {
    return linia.find(fragment) != std::string::npos;
  });
}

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
    stawki_.Stawka1 = "18";
    stawki_.StawkaFP = 0.0245;
    stawki_.StawkaFGSP = 0.001;
    stawki_.StawkaFEP = 0.015;
    stawki_.StawkaWypadkowa = 0.0167;
    stawki_.StawkaEmerytalna = 0.0976;
    stawki_.StawkaRentowaPracodawcy = 0.045;
    // The year's record signs the printouts with its administrator.
    RekordStawek rekord = testkit::RekordStawekZWartosci(stawki_, RokListy());
    rekord.ImieAdministratora = ImieAdministratora;
    rekord.NazwiskoAdministratora = NazwiskoAdministratora;
    testkit::ZapiszStawki(SciezkaDanych, {rekord});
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

  // The list year's rates SetUp writes; a test changes a field and writes them
  // again where its case needs other rates.
  WartosciStawek stawki_;
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

}  // namespace trelvin
