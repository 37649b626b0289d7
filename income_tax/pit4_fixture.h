// The data folder the PIT-4 tests start from: payer ORVETA, list date 15-03-2009,
// set "A", and writers of the registry, card files and additional lists of a
// list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

class Pit4Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    NazwaPlatnika = "ORVETA Sp. z o.o.";
    DataListy = "15-03-2009";
    SymbolZestawu = "A";
    folder.WriteFile("ORVETA\\instal.dat", "");
  }
  void TearDown() override { testkit::ResetState(); }

  static RekordListy Lista(const std::string& skrot, const std::string& zestaw) {
    RekordListy r;
    r.NazwaListy = platform::PadRight("Lista " + skrot, 33);
    r.SkrotListy = skrot;
    r.Grupa = "a";
    r.Zestaw = zestaw;
    r.NumerRekordu = " 1";
    r.ZestawZUS = "A";
    return r;
  }

  // An employee's card record with the four amounts the summary reads, of a
  // month he was paid: his gross is taken as his health base.
  static RekordKarty KartaPit4(const std::string& nazwisko, double podstawaZdrowotna,
                               double kasaChorych, double skladkaZDRI, double podatekNetto) {
    RekordKarty r =
        testkit::Karta(nazwisko, "Jan", "7001010000" + nazwisko.substr(0, 1), "15-03-2009");
    r.Brutto = podstawaZdrowotna;
    r.PodstawaZdrowotna = podstawaZdrowotna;
    r.KasaChorych = kasaChorych;
    r.SkladkaZDRI = skladkaZDRI;
    r.PodatekNetto = podatekNetto;
    return r;
  }

  // A line of an additional list with its gross, health parts and tax.
  static RekordListyDodatkowej LiniaPit4(double brutto, double zdrowotna, double zdri,
                                         double podatek) {
    RekordListyDodatkowej r;
    r.Nazwisko = "Nowak";
    r.Imie = "Jan";
    r.Pesel = "70010100001";
    r.KodUbezpieczenia = "011000";
    r.Brutto = brutto;
    r.SkladkaZdrowotna = zdrowotna;
    r.SkladkaZDRI = zdri;
    r.Podatek = podatek;
    return r;
  }

  static void ZapiszKartyListy(const std::string& skrot, const std::vector<RekordKarty>& karty,
                               const std::string& okres = "0903") {
    testkit::ZapiszKarty(SciezkaPlikuKart(skrot, okres), karty);
  }

  static void ZapiszLinie(RodzajListyDodatkowej rodzaj, const std::string& skrot,
                          const std::vector<RekordListyDodatkowej>& linie,
                          const std::string& okres = "0903") {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, skrot, okres), linie);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
