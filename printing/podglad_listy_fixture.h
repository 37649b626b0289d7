// What the tests of the print preview share: the printout's data folder, rates,
// dialogs and capture moved to May 2008 with the settings file the preview
// reads, the card file of the month, and the window opened and built as a user
// does it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/lista_plac_fixture.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {

// The printout's fixture in May 2008, with the settings file the preview reads.
class PodgladTest : public DrukListyTest {
 protected:
  void SetUp() override {
    DrukListyTest::SetUp();
    NumerListy = "7";
    NazwaListy = "Administracja";
    DataListy = "30-05-2008";
    OkresListy = "0805";
    NipPlatnika = "5260250274";
    GrupaListy = "a";
    TytulWydruku = " płac ";
    testkit::ZapiszUstawieniaPlatnika(SciezkaDanych, SkrotPlatnika, DataListy);
    testkit::ZapiszStawkiRoku(stawki_, RokListy());
  }
  void TearDown() override {
    frmPodgladWydruku.Unload();
    DrukListyTest::TearDown();
  }

  // An employee's card of May 2008 with base pay and gross pay.
  static RekordKarty KartaMaja(const std::string& nazwisko, double placa = 0) {
    RekordKarty k = testkit::Karta(nazwisko, "Jan", "8501011234", "30-05-2008");
    k.Zasadnicza = placa;
    k.Brutto = placa;
    k.StawkaRentowaPracodawcy = 0.045;
    return k;
  }

  // Writes the card file of May 2008 and counts its employees as the payroll
  // list window does when it loads.
  static void ZapiszKartyMaja(const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart("0805"), karty);
    LiczbaOsob = static_cast<int>(karty.size());
    LiczbaWierszy = LiczbaOsob;
  }

  // Opens the window with OK on the period offered and builds the preview.
  void Przegladaj(const std::string& okres = "0805") {
    dialogi.Type(okres);
    PokazPodgladWydruku(AktualnaLista());
    frmPodgladWydruku->cmdPrzegladaj.Click();
  }

  static std::vector<std::string> Linie(const platform::ListBox& lista) {
    std::vector<std::string> linie;
    for (int i = 0; i < lista.ListCount(); ++i)
      linie.push_back(lista.List(i));
    return linie;
  }
  static std::vector<std::string> Tresc() { return Linie(frmPodgladWydruku->lstPodlgladListy); }
  static std::vector<std::string> Naglowki() { return Linie(frmPodgladWydruku->LstNagloweklisty); }
};

}  // namespace trelvin
