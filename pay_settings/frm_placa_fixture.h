// What the pay settings window's tests share: a data folder with the year's
// rates, a payer's bazy folder, a chosen employee on the card, and the pay file's
// records written and read through the system's own file operations.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "employees/frm_osoba1.h"
#include "pay_settings/frm_placa.h"
#include "platform/dialogs.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace placa_test {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

inline constexpr const char kPesel[] = "75031512345";

class FrmPlacaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "SZKOLA";
    SkrotListy = "L01";
    DataListy = "31-03-2010";
    NipPlatnika = "618-00-12-345";
    NazwiskoWybranejOsoby = "KOWALSKI";
    ImieWybranejOsoby = "Jan";
    IdWybranejOsoby = kPesel;
    KodUbezpieczeniaWybranejOsoby = "011000";
    SciezkaPlac = SciezkaPlikuPlac();
    std::filesystem::create_directories(folder.Path() / "SZKOLA" / "bazy");
    std::filesystem::create_directories(folder.Path() / "dane");
    RekordStawek stawki;
    stawki.Stawka1 = "19";
    stawki.ProgI = "85528";
    stawki.KwotaUlgi = 46.33;
    stawki.KosztyUzyskania = 111.25;
    stawki.PRKu = 139.06;
    stawki.KwotaGRE = 95790.0;
    stawki.Kasach = 9;
    stawki.Rok = "2010";
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
    ZapiszKowalskiegoNaKarcie();
    frmOsoba1->txtPesel.SetText(kPesel);
    frmOsoba1->txtObywatelstwo.SetText("POLSKIE");
    frmOsoba1->txtGrupa.SetText("u");
  }

  // The card the window reads is open on Kowalski, as the payroll list opens it.
  static void ZapiszKowalskiegoNaKarcie() {
    std::filesystem::create_directories(std::filesystem::path(SciezkaDanych) / "SZKOLA" / "person");
    RekordOsoby osoba = RekordZastepczyOsoby();
    osoba.Nazwisko = "KOWALSKI";
    osoba.Imie = "Jan";
    osoba.Pesel = kPesel;
    osoba.Obywatelstwo = "POLSKIE";
    osoba.KodUbezpieczenia = "011000";
    osoba.NumerOsoby = 1;
    DopiszOsobe(SciezkaPlikuOsob(), osoba);
    LiczbaOsob = 1;
  }

  // Kowalski's record as the list keeps it: base pay 3000, a Polish citizen.
  static RekordPlacy Kowalski() {
    RekordPlacy r = NowyRekordPlacy();
    r.Nazwisko = "KOWALSKI";
    r.Imie = "Jan";
    r.Pesel = kPesel;
    r.Obywatelstwo = "POLSKIE";
    r.Grupa = "u";
    r.Zasadnicza = 3000;
    r.DataZatrudnienia = "15-03-2000";
    return r;
  }

  static RekordPlacy Nowak() {
    RekordPlacy r = NowyRekordPlacy();
    r.Nazwisko = "NOWAK";
    r.Imie = "Anna";
    r.Pesel = "82110798765";
    r.Obywatelstwo = "POLSKIE";
    r.Grupa = "u";
    r.Zasadnicza = 2800;
    return r;
  }

  void ZapiszPlace(const std::vector<RekordPlacy>& rekordy) {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, rekordy);
  }
  std::vector<RekordPlacy> Place() { return CzytajPlace(SciezkaPlac); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

}  // namespace placa_test
