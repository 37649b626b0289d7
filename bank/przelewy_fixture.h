// What the transfer list tests start from: a data folder with the payer ORVETA,
// the list date 10-05-2009 and set "AB", the year's contribution rates, a list
// registry, card files and additional lists of the lists, transfer lists written
// directly, and the bytes of the files the tests compare.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_przelewu.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

inline constexpr char kTytulPlac[] = "Wpłata na ROR z Lista płac  za 10-05-2009";
inline constexpr char kPKO[] = "wybrano PKO Bank Polski Op.SA.       ";

inline RekordListy ListaRejestruPrzelewow(const std::string& skrot, const std::string& zestaw) {
  RekordListy r;
  r.NazwaListy = platform::PadRight("Lista " + skrot, 33);
  r.SkrotListy = platform::PadRight(skrot, 8);
  r.Grupa = "a";
  r.Zestaw = zestaw;
  r.NumerRekordu = " 1";
  r.ZestawZUS = "AB";
  return r;
}

// A card with the bank amount, the benefits paid to the account and the account.
inline RekordKarty KartaPrzelewu(const std::string& nazwisko, double ror, double zasilki,
                                 const std::string& konto) {
  RekordKarty r = testkit::Karta(nazwisko, "JAN", "75010112345", "10-05-2009");
  r.ROR = ror;
  r.ZasilkiNaROR = zasilki;
  r.NumerKontaROR = konto;
  r.Kod = "00-950";
  r.Miejscowosc = "Warszawa";
  r.Ulica = "Marszałkowska";
  r.NrDomu = "12";
  r.Lokal = "5";
  return r;
}

// A line of the transfer list as a build writes it for KartaPrzelewu.
inline RekordPrzelewu PrzelewKarty(int lp, const std::string& nazwisko, double kwota,
                                   const std::string& konto) {
  RekordPrzelewu r;
  r.Lp = lp;
  r.Nazwisko = platform::PadRight(nazwisko, 20);
  r.Imie = platform::PadRight("JAN", 14);
  r.NumerKonta = konto;
  r.Kwota = kwota;
  r.DataPrzelewu = "20090510";
  r.Adres = AdresPrzelewu("00-950", "Warszawa", "Marszałkowska", "12", "5");
  r.Tresc = kTytulPlac;
  return r;
}

class PrzelewyTest : public ::testing::Test {
 protected:
  PrzelewyTest() {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "10-05-2009";
    OkresListy = "0905";
    SymbolZestawu = "AB";
    MarginesWydruku = "  ";
    stawki_.StawkaEmerytalna = 0.0976;
    stawki_.StawkaRentowa = 0.015;
    stawki_.StawkaChorobowa = 0.0245;
    stawki_.StawkaZdrowotnaNieodliczana = 0.0775;
    stawki_.StawkaZDI = 0.0125;
    stawki_.KwotaGRE = 95790;
    stawki_.ProgI = "85528";
    stawki_.Stawka1 = "18";
    stawki_.Stawka2 = "32";
    testkit::ZapiszStawkiRoku(stawki_, "2009");
    std::filesystem::create_directories(folder.Path() / "ORVETA");
    ZapiszRejestrList({ListaRejestruPrzelewow("ADM", "A")});
  }
  ~PrzelewyTest() override { testkit::ResetState(); }

  void ZapiszKartyListy(const std::string& skrot, const std::vector<RekordKarty>& karty) const {
    testkit::ZapiszKarty(SciezkaPlikuKart(skrot, "0905"), karty);
  }

  static void ZapiszPrzelewy(const std::vector<RekordPrzelewu>& przelewy) {
    std::filesystem::create_directories(platform::LinuxPath(FolderPlatnika() + "\\ROR"));
    platform::RecordWriter plik(SciezkaPrzelewow());
    for (const RekordPrzelewu& p : przelewy)
      ZapiszRekordPrzelewu(plik, p);
  }

  // The file at the path relative to the payer's folder, in UTF-8.
  std::string PlikPlatnika(const std::string& sciezka) const {
    return platform::ToUtf8(folder.ReadFile("ORVETA\\" + sciezka),
                            platform::CodePage::kWindows1250);
  }

  // The contribution rates and tax scale written as the record of 2009.
  WartosciStawek stawki_;
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
