// What the tests of the settlement and registration files share: the transfer's
// data folder with the list date 15-10-2009, a payer ORVETA with its data, the
// year's rates in the rates file, the shipped master files as the
// program's folder and the payer's copy of the template, and readers of the
// files written as lines of UTF-8, and the build of the set from card records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"
#include "testkit/temporary_folder.h"

namespace trelvin::testy_kedu {

class KeduTest : public testy_zus::ZusTest {
 public:
  void SetUp() override {
    testy_zus::ZusTest::SetUp();
    poprzedniFolderProgramu = platform::ProgramFolder();
    program = testkit::MakeTemporaryFolder("trelvin-kedu");
    testkit::InstallShippedMasterFiles(program);
    platform::SetProgramFolder(program);
    std::filesystem::copy_file(program / "dane" / "wzorc.kdu",
                               folder.Path() / "ORVETA" / "zus" / "wzorc.kdu");
    DataListy = "15-10-2009";
    NipPlatnika = "5213456789";
    RegonPlatnika = "015432109";
    PeselPlatnika = "70010112345";
    DowodPlatnika = "ABC123456";
    NazwaSkroconaPlatnika = "ORVETA SP. Z O.O.";
    NazwiskoPlatnika = "KOWALSKI";
    ImiePlatnika = "JAN";
    DataUrodzeniaPlatnika = "01-01-1970";
    RodzajPlatnika = "PF";
    RekordStawek stawki = testy_zus::StawkiZus();
    stawki.KwPodstZUSswiadczSoc = 1500;
    testkit::ZapiszStawki(SciezkaDanych, {stawki});
  }
  void TearDown() override {
    platform::SetProgramFolder(poprzedniFolderProgramu);
    std::filesystem::remove_all(program);
    testy_zus::ZusTest::TearDown();
  }

  // Writes the set of October 2009.
  void ZbiorPazdziernika(const std::vector<RekordRCP>& rekordy) const {
    platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\zus\\rcp0910.dta");
    for (const RekordRCP& r : rekordy)
      ZapiszRekordRCP(plik, r);
  }

  // Writes list A's card file of October 2009 and builds the month's set of
  // ZUS set A from it, answering OK to the build's question; the set symbol
  // stays typed, so "Wykonaj" writes set A's file (kPlikKoncowyA).
  void ZbiorPazdziernikaZKart(const std::vector<RekordKarty>& karty,
                              testkit::ScriptedDialogs& dialogi) const {
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A0910.dta", karty);
    frmDoZUS->txtZestawZUS.SetText("A");
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPolacz.Click();
  }

  // The names of the files in the payer's zus folder in alphabetical order.
  std::vector<std::string> PlikiZusPoKolei() const {
    std::vector<std::string> nazwy = PlikiZus();
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }

  // The bytes of a file of the payer's folder, and its lines as UTF-8 text.
  std::string Bajty(const std::string& wzgledna) const {
    return folder.ReadFile("ORVETA\\" + wzgledna);
  }
  std::vector<std::string> LiniePliku(const std::string& wzgledna) const {
    return LinieBajtow(Bajty(wzgledna));
  }

  static std::vector<std::string> LinieBajtow(const std::string& bajty) {
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    while (poczatek < bajty.size()) {
      const std::size_t koniec = bajty.find("\r\n", poczatek);
      if (koniec == std::string::npos) {
        linie.push_back("<no CR LF>" + bajty.substr(poczatek));
        break;
      }
      linie.push_back(platform::ToUtf8(bajty.substr(poczatek, koniec - poczatek),
                                       platform::CodePage::kIso8859_2));
      poczatek = koniec + 2;
    }
    return linie;
  }

  // The lines joined as a file in ISO 8859-2 with CR LF.
  static std::string PlikZLinii(const std::vector<std::string>& linie) {
    std::string bajty;
    for (const std::string& linia : linie)
      bajty += platform::FromUtf8(linia, platform::CodePage::kIso8859_2) + "\r\n";
    return bajty;
  }

  static constexpr const char* kPlikKoncowy = "zus\\200910~1rozliczeniowe.KDU";
  static constexpr const char* kPlikKoncowyA = "zus\\200910~1rozliczenioweA.KDU";

  std::filesystem::path poprzedniFolderProgramu;
  std::filesystem::path program;
};

// The owner of the payer insured on his own account.
inline RekordRCP Wlasciciel() {
  RekordRCP r = testy_zus::RekordZus("KOWALSKI", "JAN", "70010112345", 1000);
  r.KodUbezpieczenia = "051000";
  r.PodstawaZdrowotna = 2000;
  r.SkladkaZdrowotna = 180;
  r.PodstawaFGSP = 0;
  r.FlagaRentowa = 1;
  r.FlagaChorobowa = 1;
  r.FlagaWypadkowa = 1;
  r.FlagaZdrowotna = 1;
  return r;
}

}  // namespace trelvin::testy_kedu
