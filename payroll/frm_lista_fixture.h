// What the tests of the payroll list window share: a payer with a rates file, a
// list registry whose chosen list is the office staff, and person and pay files
// written through the system's own writers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Builds on the testkit person and fixes the town, group and hiring date. The call must keep its
// testkit:: qualifier: this function takes the same arguments, so an unqualified call would find
// it again and recurse without end.
inline RekordOsoby Osoba(const std::string& nazwisko, const std::string& imie,
                         const std::string& pesel, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.Miejscowosc = "Kalisz";
  r.Grupa = "a";
  r.DataZatrudnienia = "01-02-2008";
  return r;
}

// Starts from the local Osoba, so the town, group and hiring date are the same as for a citizen.
// The PESEL stays empty and the passport number identifies the person instead.
inline RekordOsoby Cudzoziemiec(const std::string& nazwisko, const std::string& imie,
                                const std::string& paszport, int numer) {
  RekordOsoby r = Osoba(nazwisko, imie, "", numer);
  r.Obywatelstwo = "UKRAIŃSKIE";
  r.Paszport = paszport;
  return r;
}

// The pay record of a person record, with the person's key fields.
inline RekordPlacy PlacaOsoby(const RekordOsoby& osoba, int numer) {
  // The number is that of the pay record and may differ from the person's. Surname, first name and
  // PESEL go in here and the other key fields are copied below, so a foreigner's pay record
  // carries his passport too.
  RekordPlacy r = testkit::Placa(osoba.Nazwisko, osoba.Imie, osoba.Pesel, numer);
  r.KodUbezpieczenia = osoba.KodUbezpieczenia;
  r.Paszport = osoba.Paszport;
  r.Obywatelstwo = osoba.Obywatelstwo;
  r.Zasadnicza = 3200;
  return r;
}

// Only the year and the first tax rate vary, so a test can write several years and tell by the
// rate which one was used.
inline RekordStawek RekordStawekTestowy(const std::string& rok, const std::string& stawka1) {
  RekordStawek r;
  r.Stawka1 = stawka1;
  r.Stawka2 = "32";
  r.ProgI = "85528";
  r.KwotaUlgi = 46.33;
  r.UbWypad = 1.67;
  r.FuPr = 2.45;
  r.FGSP = .1;
  r.Solid = 1.5;
  r.SklZWZ = 1;
  r.MinBrutto = 1276;
  r.StZDI = 7.75;
  r.PodstawaDoKZP = "brutto";
  r.Rok = rok;
  r.ImieAdministratora = "Anna";
  r.NazwiskoAdministratora = "Kowalska";
  return r;
}

inline RekordListy Lista(const std::string& nazwa, const std::string& skrot,
                         const std::string& grupa, const std::string& zestawZUS, int numer) {
  RekordListy r;
  // Fills the fields a typed entry gives; the record number, kept as text, and the ZUS set are
  // then added separately.
  PolaZWpisu(r, nazwa, skrot, grupa, "A");
  r.NumerRekordu = NumerListyTekst(numer);
  r.ZestawZUS = zestawZUS;
  return r;
}

class FrmListaTest : public ::testing::Test {
 protected:
  // The order matters: the reset comes before the globals are set, the folders before record files
  // are written into them, and the registry before WybierzListe(0), which reads it back to choose
  // Biuro.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "31-03-2009";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1),
                       Lista("Nauczyciele", "NAUCZ", "n", "ABN", 2),
                       Lista("Obsługa", "OBS", "p", "ABNZ", 3)});
    WybierzListe(0);
    ZapiszStawki({RekordStawekTestowy("2009", "18")});
  }

  // What the list chooser sets for the registry's list of that position.
  void WybierzListe(int pozycja) {
    // Positions count from 0 in registry order and must lie within the registry, since the index
    // is not checked. Position 1 chooses NAUCZ, for example, and later person and pay files then
    // go to that list.
    const RekordListy lista = CzytajRejestrList()[static_cast<std::size_t>(pozycja)];
    OpisListy = LiniaListy(lista);
    NazwaListy = platform::Left(OpisListy, 33);
    SkrotListy = lista.SkrotListy;
  }

  void ZapiszStawki(const std::vector<RekordStawek>& rekordy) const {
    // The qualifier is needed because the member of the same name hides the testkit function.
    testkit::ZapiszStawki(SciezkaDanych, rekordy);
  }

  void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) const {
    // The path follows the list chosen at the time of the call, so a test for another list calls
    // WybierzListe first.
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
  }

  void ZapiszPlace(const std::vector<RekordPlacy>& place) const {
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }

  std::string PlikOsob() const { return folder.ReadFile("ORVETA\\person\\" + SkrotListy + ".per"); }
  std::string PlikPlac() const { return folder.ReadFile("ORVETA\\bazy\\" + SkrotListy + ".dta"); }

  // The bytes the writers give the records, written beside the list's files.
  std::string BajtyOsob(const std::vector<RekordOsoby>& osoby) const {
    // Going through the same writer lets a test compare whole files byte by byte without knowing
    // their layout. Wzor.per stays in the folder afterwards.
    ZapiszPlikOsob(SciezkaDanych + "\\ORVETA\\person\\Wzor.per", kTymczasowyOsob, osoby);
    return folder.ReadFile("ORVETA\\person\\Wzor.per");
  }
  std::string BajtyPlac(const std::vector<RekordPlacy>& place) const {
    ZapiszPlikPlac(SciezkaDanych + "\\ORVETA\\bazy\\Wzor.dta", kTymczasowyPlac, place);
    return folder.ReadFile("ORVETA\\bazy\\Wzor.dta");
  }

  std::vector<std::string> Linie() {
    // Returns copies in display order, so they can still be compared after the list is refilled.
    std::vector<std::string> linie;
    for (int i = 0; i < frmlista->lstlista.ListCount(); ++i)
      linie.push_back(frmlista->lstlista.List(i));
    return linie;
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

}  // namespace trelvin
