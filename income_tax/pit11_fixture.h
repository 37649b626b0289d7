// The data folder the PIT-11 tests start from: payer ORVETA of kind "PU", list
// B, list date 15-03-2009, the employee KOWALSKI JAN chosen, the year's rates
// (pension 9.76 %, disability 1.5 %, sickness 2.45 %, health 9 % of which
// 7.75 % deducted from the tax, first tax rate 19 %), and writers of the card
// files, additional lists and person file of list B.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

inline constexpr const char* kPeselKowalskiego = "70010112345";

class Pit11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-03-2009";
    OkresListy = "0903";
    RodzajPlatnika = "PU";
    testkit::ZapiszStawki(folder.Text(), {StawkiRoku()});
    IdWybranejOsoby = kPeselKowalskiego;
    NazwiskoWybranejOsoby = "KOWALSKI";
    ImieWybranejOsoby = "JAN";
  }
  void TearDown() override { testkit::ResetState(); }

  static FrmPit11& Okno() { return *frmPit11; }

  // The record of 2009 in the rates file (the disability rate 3 % of both
  // sides, halved).
  static RekordStawek StawkiRoku() {
    RekordStawek r;
    r.Stawka1 = "19";
    r.Stawka2 = "32";
    r.ProgI = "85528";
    r.Ubemer = 19.52;
    r.Ubrent = 3;
    r.UbChor = 2.45;
    r.Kasach = 9;
    r.StZDI = 7.75;
    r.KwotaGRE = 95790;
    r.Rok = "2009";
    return r;
  }

  // The window loaded for the chosen employee.
  static FrmPit11& Otworz() {
    frmPit11.Show();
    return Okno();
  }

  static RekordKarty KartaKowalskiego(const std::string& okres) {
    return testkit::Karta("KOWALSKI", "JAN", kPeselKowalskiego,
                          "28-" + okres.substr(2, 2) + "-20" + okres.substr(0, 2));
  }

  static RekordListyDodatkowej LiniaKowalskiego() {
    RekordListyDodatkowej l;
    l.Nazwisko = std::string("KOWALSKI");
    l.Imie = std::string("JAN");
    l.Pesel = std::string(kPeselKowalskiego);
    l.KodUbezpieczenia = std::string("011000");
    return l;
  }

  static void ZapiszKartyOkresu(const std::string& okres, const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart(okres), karty);
  }

  // The person file of list B holding `osoby`.
  void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) {
    folder.WriteFile("ORVETA\\person\\B.per", "");
    platform::RecordWriter plik(SciezkaPlikuOsob());
    for (const RekordOsoby& o : osoby)
      ZapiszRekordOsoby(plik, o);
  }

  static void ZapiszLinie(RodzajListyDodatkowej rodzaj, const std::string& okres,
                          const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, SkrotListy, okres), linie);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
