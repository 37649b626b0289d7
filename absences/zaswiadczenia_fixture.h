// What the certificate tests share: a payer's data folder in March 2005 with
// the employee's list B, the contribution rates, the employee picked in the
// chooser, writers of the personnel, card and additional-list files, and the
// window opened as the chooser opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace zaswiadczenia_test {

using namespace trelvin;
namespace mb = platform::mb;

// Prepares the global state and files that the certificate window reads, then reads back what the
// window shows. SetUp resets the globals, points them at a temporary folder, writes the 2005 rates
// and chooses Anna. A test then writes its personnel and card files, opens the window, and only
// after that sets the period or reads boxes and grid, since those helpers dereference
// `frmZaswiadczenia`. The file writers build their paths from the globals, so they depend on SetUp
// having run.
inline constexpr const char kPeselAnny[] = "80010112345";
inline constexpr const char kPeselJana[] = "75020254321";

class ZaswiadczeniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come first, as a reset after the assignments below would undo them.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    // Differs on purpose from the employee's own list "B" set in Wybierz: the files are written
    // under B, so a window that used the current list instead would not find them.
    SkrotListy = "A";
    DataListy = "15-03-2005";
    MarginesWydruku = "   ";
    NazwiskoAdministratora = "WIŚNIEWSKA";
    ImieAdministratora = "HALINA";
    stawki_.StawkaRentowa = .015;
    stawki_.StawkaEmerytalna = .0976;
    stawki_.StawkaChorobowa = .0245;
    stawki_.StawkaKasyChorych = .09;
    stawki_.ProgI = "37024";
    stawki_.Stawka1 = "19";
    stawki_.Stawka2 = "30";
    testkit::ZapiszStawkiRoku(stawki_, "2005");
    // Writing a placeholder makes the person folder exist before ZapiszKadry opens B.kdr in it.
    folder.WriteFile("ORVETA\\person\\.keep", "");
    Wybierz(kPeselAnny, "NOWAK", "Anna");
  }
  // Runs before the members are destroyed, so no global still names this test's folder when the
  // next test starts.
  void TearDown() override { testkit::ResetState(); }

  static void Wybierz(const std::string& klucz, const std::string& nazwisko,
                      const std::string& imie) {
    IdWybranejOsoby = klucz;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
    ListaWybranejOsoby = "B";
  }
  // The end date "0" makes the contract one without an end. The sex is not set here; a test that
  // depends on the stored value assigns `Plec` itself.
  static RekordKadr Kadry(const std::string& pesel, const std::string& imie) {
    RekordKadr k;
    k.Poczatek = "<Poczatek>";
    k.Pesel = pesel;
    k.Imie = imie;
    k.Obywatelstwo = "POLSKIE";
    k.Stanowisko = "księgowa";
    k.PracaAktualnaOd = "01-02-2001";
    k.PracaAktualnaDo = "0";
    k.Koniec = "<koniec>";
    return k;
  }
  static void ZapiszKadry(const std::vector<RekordKadr>& rekordy) {
    platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\person\\B.kdr");
    for (const RekordKadr& r : rekordy)
      ZapiszRekordKadr(plik, r);
  }
  // A month's card record: gross 3000 with 100 of sickness benefits, the
  // contributions, tax, costs and both reliefs.
  static RekordKarty Karta(const std::string& pesel) {
    // The name is NOWAK Anna whatever `pesel` is given, so a test about someone else overwrites
    // both names.
    RekordKarty k = testkit::Karta("NOWAK", "Anna", pesel, DataListy);
    // Together with the 100 of benefits this gives the 3100 that the certificate shows as gross;
    // with 5000 here it shows 5100.
    k.Brutto = 3000;
    k.ChoroboweZUS = 100;
    // The three contributions are the rates from SetUp applied to 3000: .0976 gives 292.8, .015
    // gives 45 and .0245 gives 73.5. Change them together with the gross or the rates.
    k.SkladkaEmerytalna = 292.8;
    k.SkladkaRentowa = 45;
    k.SkladkaChorobowa = 73.5;
    k.KasaChorych = 232.5;
    k.PodatekNetto = 250;
    k.KosztyUzyskania = 111.25;
    k.KwotaUlgi = 46.33;
    k.UlgaZastosowana = 48;
    return k;
  }
  // `okres` is year then month, "0503" for March 2005, the reverse of the "0305" that Okres types
  // into the window.
  static void ZapiszKarte(const std::string& okres, const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart("B", okres), karty);
  }
  static void ZapiszListe(RodzajListyDodatkowej rodzaj, const std::string& okres,
                          const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "B", okres), linie);
  }
  static RekordListyDodatkowej Linia(const std::string& pesel) {
    RekordListyDodatkowej l;
    l.Pesel = pesel;
    return l;
  }
  // Fills the boxes of the window already open. Both texts are "mmrr", and the same text twice
  // means a single month.
  static void Okres(const std::string& od, const std::string& doDaty) {
    frmZaswiadczenia->txtODData.SetText(od);
    frmZaswiadczenia->txtDoData.SetText(doDaty);
  }
  static FrmZaswiadczenia& Okno() { return *frmZaswiadczenia; }
  // Copies columns 0 to 7 of one grid row, so a test can compare the whole row at once.
  static std::vector<std::string> Wiersz(int r) {
    std::vector<std::string> komorki;
    for (int c = 0; c < 8; ++c)
      komorki.push_back(frmZaswiadczenia->MSFlexGrid1.TextMatrix(r, c));
    return komorki;
  }
  // Expected values must follow this order: gross, ZUS contributions, NFZ, tax advance, net,
  // costs, relief. It is not the order of the printed certificate.
  static std::vector<std::string> Sumy() {
    const FrmZaswiadczenia& o = *frmZaswiadczenia;
    return {o.txtRazemBrutto.Text(),   o.txtRazemSkladkiZUS.Text(), o.txtRazemNFZ.Text(),
            o.txtRazemZaliczka.Text(), o.txtRazemNetto.Text(),      o.txtRazemKosztyU.Text(),
            o.txtRazemUlga.Text()};
  }

  // The contribution rates and tax scale written as the record of each year.
  WartosciStawek stawki_;
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace zaswiadczenia_test
