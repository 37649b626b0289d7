// What the tests of the personnel pages start from: a fresh shared state, a
// school's list "NAUCZ" with three employees in its person file, one of them
// chosen as the employee card chooses him, and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_kadr.h"
#include "records/rekord_osoby.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin_test {

inline trelvin::RekordOsoby Osoba(const std::string& nazwisko, const std::string& imie,
                                  const std::string& pesel, const std::string& obywatelstwo,
                                  const std::string& paszport = "") {
  trelvin::RekordOsoby osoba = trelvin::RekordZastepczyOsoby();
  osoba.Nazwisko = nazwisko;
  osoba.Imie = imie;
  osoba.Pesel = pesel;
  osoba.Obywatelstwo = obywatelstwo;
  osoba.Paszport = paszport;
  osoba.Nip = "6181234567";
  osoba.KodUbezpieczenia = "011000";
  return osoba;
}

// A personnel record of the person as the creation makes it, for files a test
// writes itself.
inline trelvin::RekordKadr Kadry(const trelvin::RekordOsoby& osoba) {
  trelvin::RekordKadr rekord;
  rekord.Poczatek = "<Poczatek>";
  rekord.Nazwisko = osoba.Nazwisko;
  rekord.Imie = osoba.Imie;
  rekord.Pesel = osoba.Pesel;
  rekord.Nip = osoba.Nip;
  rekord.KodUbezpieczenia = osoba.KodUbezpieczenia;
  rekord.Obywatelstwo = osoba.Obywatelstwo;
  rekord.Paszport = osoba.Paszport;
  rekord.Koniec = "<koniec>";
  return rekord;
}

class StronyKadr : public testing::Test {
 protected:
  const trelvin::RekordOsoby kKowalska = Osoba("KOWALSKA", "ANNA", "85123101234", "POLSKIE");
  const trelvin::RekordOsoby kNowak = Osoba("NOWAK", "Jan", "90010112345", "");
  const trelvin::RekordOsoby kSzewczenko =
      Osoba("SZEWCZENKO", "OKSANA", "", "UKRAIŃSKIE", "EK1234567");

  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = data_.Text();
    trelvin::SkrotPlatnika = "SZKOLA";
    trelvin::SkrotListy = "NAUCZ";
    trelvin::OpisListy = "NAUCZ      Nauczyciele";
    std::filesystem::create_directories(data_.Path() / "SZKOLA" / "person");
    trelvin::ZapiszPlikOsob(trelvin::SciezkaPlikuOsob(), trelvin::kTymczasowyOsob,
                            {kKowalska, kNowak, kSzewczenko});
    Wybierz(kKowalska, "85123101234");
  }

  // The employee card's choice of an employee.
  void Wybierz(const trelvin::RekordOsoby& osoba, const std::string& klucz) {
    trelvin::NazwiskoWybranejOsoby = osoba.Nazwisko;
    trelvin::ImieWybranejOsoby = osoba.Imie;
    trelvin::IdWybranejOsoby = klucz;
  }

  void ZapiszKadry(const std::vector<trelvin::RekordKadr>& rekordy) {
    const std::string sciezka = trelvin::SciezkaPlikuKadr();
    trelvin::ZapiszPlikRekordow(sciezka, trelvin::SciezkaObok(sciezka, trelvin::kTymczasowyKadr),
                                trelvin::ZapiszRekordKadr, rekordy);
  }

  std::vector<trelvin::RekordKadr> Rekordy() const {
    platform::RecordReader plik(trelvin::SciezkaPlikuKadr());
    std::vector<trelvin::RekordKadr> rekordy;
    while (!plik.Eof())
      rekordy.push_back(trelvin::CzytajRekordKadr(plik));
    return rekordy;
  }

  std::string Zawartosc() const { return data_.ReadFile("SZKOLA\\person\\NAUCZ.kdr"); }
  void ZapiszZawartosc(const std::string& bajty) const {
    data_.WriteFile("SZKOLA\\person\\NAUCZ.kdr", bajty);
  }
  // The file without its last line: its last record ends early.
  void UtnijOstatniaLinie() const {
    std::string bajty = Zawartosc();
    bajty.erase(bajty.rfind("\r\n", bajty.size() - 3) + 2);
    ZapiszZawartosc(bajty);
  }

  testkit::DataFolder data_;
  testkit::ScriptedDialogs dialogi_;
};

inline const char kBrakPracownika[] =
    "Nie znaleziono pracownika w zbiorze kadrowym - zmiany nie zostały zapisane";

}  // namespace trelvin_test
