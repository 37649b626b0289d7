// What the tests of the deductions and benefits windows start from: a fresh
// shared state, a payer "ORVETA" with a list whose pay file the test writes, one
// employee chosen, and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/wartosci_stawek.h"
#include "platform/text_box.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin_test {

// A pay record of a Polish employee of the group, as the pay settings window
// creates it.
inline trelvin::RekordPlacy Pracownik(const std::string& nazwisko, const std::string& imie,
                                      const std::string& pesel, const std::string& grupa) {
  trelvin::RekordPlacy r = trelvin::NowyRekordPlacy();
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.Obywatelstwo = "POLSKIE";
  r.Grupa = grupa;
  r.Koniec = "<Koniec>";
  return r;
}

class PracownikListyTest : public ::testing::Test {
 protected:
  // The list `skrotListy` of March 2009 of payer ORVETA, its "bazy" folder
  // made, the rates of 2009 in the rates file, and the employee of the key,
  // surname and first name chosen.
  void Przygotuj(const std::string& skrotListy, const std::string& pesel,
                 const std::string& nazwisko, const std::string& imie) {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder.Text();
    trelvin::SkrotPlatnika = "ORVETA";
    trelvin::SkrotListy = skrotListy;
    trelvin::DataListy = "31-03-2009";
    testkit::ZapiszStawkiRoku(stawki_, "2009");
    trelvin::SciezkaPlac = trelvin::SciezkaPlikuPlac();
    folder.WriteFile("ORVETA\\bazy\\.keep", "");
    trelvin::IdWybranejOsoby = pesel;
    trelvin::NazwiskoWybranejOsoby = nazwisko;
    trelvin::ImieWybranejOsoby = imie;
  }

  void ZapiszPlace(const std::vector<trelvin::RekordPlacy>& rekordy) const {
    trelvin::ZapiszPlikPlac(trelvin::SciezkaPlac, trelvin::kTymczasowyPlac, rekordy);
  }
  // The bytes the records make as a pay file, for comparing whole files.
  std::string PlikZ(const std::vector<trelvin::RekordPlacy>& rekordy) const {
    trelvin::ZapiszPlikPlac(trelvin::SciezkaDanych + "\\ORVETA\\bazy\\WZOR.dta",
                            trelvin::kTymczasowyPlac, rekordy);
    return folder.ReadFile("ORVETA\\bazy\\WZOR.dta");
  }
  std::string PlikPlac() const {
    return folder.ReadFile("ORVETA\\bazy\\" + trelvin::SkrotListy + ".dta");
  }

  static void Wpisz(platform::TextBox& pole, const std::string& tekst) {
    pole.SetText("");
    pole.Type(tekst);
  }

  // The rates of 2009 Przygotuj writes; a test sets its fields and writes them
  // again where it needs them.
  trelvin::WartosciStawek stawki_;
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

}  // namespace trelvin_test
