// What the annual card's tests share: a payer's data folder in June 2025 with
// the year's rates, the chosen employee, the card and additional-list files
// written through the system's writers, and the window opened as the employee
// card opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

inline constexpr const char* kPeselNowak = "85010112345";

class KartotekaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "Biuro";
    OpisListy = "Administracja";
    DataListy = "15-06-2025";
    OkresListy = "2506";
    IdWybranejOsoby = kPeselNowak;
    NazwiskoWybranejOsoby = "Nowak";
    ImieWybranejOsoby = "Anna";
    stawki_.StawkaFP = 0.0245;
    stawki_.StawkaFGSP = 0.001;
    stawki_.StawkaEmerytalna = 0.0976;
    stawki_.StawkaRentowa = 0.015;
    stawki_.StawkaChorobowa = 0.0245;
    stawki_.StawkaKasyChorych = 0.09;
    stawki_.StawkaZDI = 0.0125;
    stawki_.KwotaGRE = 100000;
    stawki_.ProgI = "85528";
    stawki_.Stawka1 = "18";
    stawki_.Stawka2 = "32";
    testkit::ZapiszStawkiRoku(stawki_, RokListy());
  }
  void TearDown() override { testkit::ResetState(); }

  static std::string Mm(int miesiac) { return platform::Right("0" + std::to_string(miesiac), 2); }

  // The chosen employee's card of a month, base pay as given.
  static RekordKarty KartaNowak(double placa = 0) {
    RekordKarty k = testkit::Karta("Nowak", "Anna", kPeselNowak, "15-06-2025");
    k.Zasadnicza = placa;
    k.Brutto = placa;
    return k;
  }
  static RekordKarty KartaInnej(const std::string& pesel = "90020254321") {
    return testkit::Karta("Kowal", "Jan", pesel, "15-06-2025");
  }

  static void ZapiszMiesiac(int miesiac, const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart("25" + Mm(miesiac)), karty);
  }
  void ZapiszRok(double placa = 1000) const {
    for (int m = 1; m <= 12; ++m)
      ZapiszMiesiac(m, {KartaNowak(placa)});
  }
  std::string PlikMiesiaca(int miesiac) const {
    return folder.ReadFile("ORVETA\\karta\\Biuro25" + Mm(miesiac) + ".dta");
  }

  static void ZapiszListe(RodzajListyDodatkowej rodzaj, const std::string& okres,
                          const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, SkrotListy, okres), linie);
  }
  static RekordListyDodatkowej LiniaOsoby(const std::string& klucz = kPeselNowak) {
    RekordListyDodatkowej l;
    l.Nazwisko = "Nowak";
    l.Imie = "Anna";
    l.Pesel = klucz;
    l.StawkaPodatku = 0.18;
    return l;
  }

  static FrmKartotekaRoczna& Okno() { return *frmKartotekaRoczna; }
  static void Otworz() { PokazKartotekeRoczna(); }

  // The cells of a row of a grid, from column `od` to `do_` inclusive.
  static std::vector<std::string> Komorki(const platform::MSFlexGrid& siatka, int wiersz, int od,
                                          int do_) {
    std::vector<std::string> komorki;
    for (int k = od; k <= do_; ++k)
      komorki.push_back(siatka.TextMatrix(wiersz, k));
    return komorki;
  }
  static std::vector<std::string> Kolumna(const platform::MSFlexGrid& siatka, int kolumna) {
    std::vector<std::string> komorki;
    for (int w = 1; w < siatka.Rows(); ++w)
      komorki.push_back(siatka.TextMatrix(w, kolumna));
    return komorki;
  }

  // The contribution rates and tax scale written as the list year's record.
  WartosciStawek stawki_;
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
