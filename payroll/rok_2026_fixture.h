// A list's 2026 walked through the payroll list window at the rates the program
// ships: the month's list date and period, a full-timer employed since 2024,
// and the month's zeroing and card run as the user starts them in the window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/placa_zapisana.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/shipped_master_files.h"

namespace trelvin {

// "15-mm-2026".
inline std::string DataMiesiaca(int miesiac) {
  return std::string("15-") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "-2026";
}

// The period "26mm" of the month.
inline std::string OkresMiesiaca(int miesiac) {
  return "26" + DataMiesiaca(miesiac).substr(3, 2);
}

// The payer ORVETA at January 2026 with the shipped rates and a card folder;
// the tests write the list's person and pay files.
class Rok2026Fixture : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    std::filesystem::copy_file(testkit::ShippedMasterFolder() / "Dane.dta",
                               folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", DataMiesiaca(1));
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "karta");
  }
  void TearDown() override { frmlista.Unload(); }

  // A full-timer's person and pay records numbered `numer`, born in the year
  // of his PESEL, employed since February 2024 at the pay given, with the
  // usual costs and relief and every contribution due.
  struct Pracownik {
    RekordOsoby osoba;
    RekordPlacy placa;
  };
  static Pracownik Zatrudniony(const std::string& nazwisko, const std::string& imie,
                               const std::string& pesel, int numer, double zasadnicza) {
    Pracownik p{Osoba(nazwisko, imie, pesel, numer), {}};
    p.osoba.DataUrodzenia = "01-01-19" + pesel.substr(0, 2);
    p.osoba.Etat = "  1  1";
    p.placa = PlacaOsoby(p.osoba, numer);
    p.placa.Zasadnicza = zasadnicza;
    p.placa.DataZatrudnienia = "01-02-2024";
    p.placa.KosztyUzyskania = 250;
    p.placa.KwotaUlgi = 300;
    p.placa.Emerytalna = p.placa.Rentowa = p.placa.Chorobowa = 1;
    p.placa.Wypadkowa = p.placa.Zdrowotna = 1;
    return p;
  }

  // The list's person and pay files holding the employees given, in order.
  void ZapiszPracownikow(const std::vector<Pracownik>& pracownicy) const {
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    for (const Pracownik& p : pracownicy) {
      osoby.push_back(p.osoba);
      place.push_back(p.placa);
    }
    ZapiszOsoby(osoby);
    ZapiszPlace(place);
  }

  // The list window opened at the month's list date, as the user opens it
  // once the main window holds that date.
  static void OtworzListe(int miesiac) {
    DataListy = DataMiesiaca(miesiac);
    frmlista.Unload();
    frmlista.Show();
  }
  // The month zeroed in its window; January rolls the year over as well.
  void Zeruj(int miesiac) {
    OtworzListe(miesiac);
    if (miesiac == 1)
      dialogi.Answer(answer::kOk);
    dialogi.Answer(answer::kOk);
    frmlista->CmdZerowanie.Click();
  }
  // The month's card file made in its window; the earlier cards it names as
  // left on a year changed since are taken as they stand (Tak).
  void UtworzKartoteke(int miesiac) {
    OtworzListe(miesiac);
    dialogi.Answer(answer::kYes);
    if (!KartyPrzedMiesiacem(AktualnaLista(), OkresMiesiaca(miesiac),
                             OdciskiRokuTeraz(AktualnaLista(), OkresMiesiaca(miesiac)))
             .Brak())
      dialogi.Answer(answer::kYes);
    dialogi.Answer(answer::kOk);
    frmlista->cmdKartoteka.Click();
  }
  // January to the month, each zeroed and then carded.
  void Przejdz(int doMiesiaca) {
    for (int m = 1; m <= doMiesiaca; ++m) {
      Zeruj(m);
      UtworzKartoteke(m);
    }
  }

  static std::vector<RekordKarty> Karty(int miesiac) {
    return CzytajKarty(SciezkaPlikuKart(OkresMiesiaca(miesiac)));
  }
};

}  // namespace trelvin
