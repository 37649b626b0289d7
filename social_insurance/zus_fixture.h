// What the transfer's tests share: a data folder with the payer "ORVETA", its
// list registry, the rates of 2009 and its zus and karta folders, the list date
// 15-03-2009, and writers of the month's card files, additional lists and set.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace trelvin::testy_zus {

// The rates of 2009: pension 9,76 % a side, disability 1,5 % and the payer's
// 6,5 %, sickness 2,45 %, accident 1,67 %, health 9 % of which 7,75 %
// deductible, Labour Fund 2,45 %, FGŚP 0,1 %, the first tax rate 19 %, the
// owner's health base 2000 and the minimum pay 1317.
inline RekordStawek StawkiZus() {
  RekordStawek r;
  r.Stawka1 = "19";
  r.Ubrent = 1.5;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = 0.1;
  r.MinBrutto = 1317;
  r.StZDI = 7.75;
  r.KwPodstZDRwlasciciela = 2000;
  r.SklRentPrd = 6.5;
  r.Rok = "2009";
  return r;
}

// The rates of 2010: those of 2009 with the payer's disability rate at 4,5 %,
// and pension, sickness, health and Labour Fund rates set apart from 2009's so
// that anything reckoned at the wrong year's rates shows.
inline RekordStawek StawkiZus2010() {
  RekordStawek r = StawkiZus();
  r.SklRentPrd = 4.5;
  r.Ubemer = 20;
  r.UbChor = 3;
  r.Kasach = 10;
  r.FuPr = 3;
  r.Rok = "2010";
  return r;
}

// A list of the registry with its stem and set letter.
inline RekordListy ListaZus(const std::string& skrot, const std::string& zestaw) {
  RekordListy r;
  r.NazwaListy = "Lista " + skrot;
  r.SkrotListy = skrot;
  r.Grupa = "a";
  r.Zestaw = zestaw;
  r.NumerRekordu = " 1";
  r.ZestawZUS = "A";
  return r;
}

class ZusTest : public ::testing::Test {
 public:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "15-03-2009";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "zus");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZus()});
    Rejestr({ListaZus("A", "A")});
  }
  void TearDown() override { testkit::ResetState(); }

  // Starts a case of a table anew: no windows, no payer files but the set-up's.
  void OdNowa() {
    testkit::ResetState();
    std::filesystem::remove_all(folder.Path() / "ORVETA");
    std::filesystem::remove_all(folder.Path() / "dane");
    SetUp();
  }

  // The names of the files in the payer's zus folder.
  std::vector<std::string> PlikiZus() const {
    std::vector<std::string> nazwy;
    for (const auto& plik : std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "zus"))
      nazwy.push_back(plik.path().filename().string());
    return nazwy;
  }

  void Rejestr(const std::vector<RekordListy>& listy) const { ZapiszRejestrList(listy); }

  void Karty(const std::string& skrot, const std::vector<RekordKarty>& karty) const {
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\" + skrot + "0903.dta", karty);
  }

  void Lista(RodzajListyDodatkowej rodzaj, const std::string& skrot,
             const std::vector<RekordListyDodatkowej>& linie) const {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, skrot, "0903"), linie);
  }

  std::string SciezkaZbioru() const { return SciezkaDanych + "\\ORVETA\\zus\\rcp0903.dta"; }

  void ZapiszZbior(const std::vector<RekordRCP>& rekordy) const {
    platform::RecordWriter plik(SciezkaZbioru());
    for (const RekordRCP& r : rekordy)
      ZapiszRekordRCP(plik, r);
  }

  std::vector<RekordRCP> Zbior() const { return CzytajZbiorRCP(SciezkaZbioru()); }

  std::string BajtyZbioru() const { return folder.ReadFile("ORVETA\\zus\\rcp0903.dta"); }

  testkit::DataFolder folder;
};

// A card record of an active employee with a contribution base of 3000.
inline RekordKarty KartaZus(const std::string& nazwisko, const std::string& imie,
                            const std::string& pesel) {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, "15-03-2009");
  k.PodstawaZUS = 3000;
  k.PodstawaZdrowotna = 2588.7;
  k.SkladkaZDRI = 32.36;
  k.KasaChorych = 200.62;
  k.PodatekBrutto = 400;
  return k;
}

// A record of the set as the build writes it, with the base, the working time
// and the ordinal.
inline RekordRCP RekordZus(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, double podstawa) {
  RekordRCP r;
  r.Lp = " 1";
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  r.Etat = "  1  1";
  r.Pole7 = 0;
  r.PodstawaZUS = podstawa;
  r.PodstawaChorobowa = podstawa;
  r.PodstawaZdrowotna = podstawa * 0.8629;
  r.Pole12 = "";
  r.Pole13 = "";
  r.SkladkaZdrowotna = 232.98;
  r.Obywatelstwo = "POLSKIE";
  r.Pole18 = 0;
  r.KorektaDodatkow = 0;
  r.PodatekBrutto = 400;
  r.FlagaEmerytalna = 1;
  r.PodstawaFGSP = podstawa;
  r.PodstawaFP = podstawa;
  return r;
}

}  // namespace trelvin::testy_zus
