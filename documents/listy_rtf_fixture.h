// What the tests of the RTF editor and its letters start from: list KADR of
// payer ABC with ANNA NOWAK and JAN KOWALSKI in the person and pay files, the
// payer's Dokumenty folder, the document defaults naming the signatory, and the
// Word documents window opened for the employee of a line.
#pragma once

#include <string>
#include <vector>

#include "common/global_state.h"
#include "documents/dane_k.h"
#include "documents/dokumenty_fixture.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_rtf_edycja.h"
#include "platform/text.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin_test {

class ListyRtfTest : public DokumentyTest {
 protected:
  void SetUp() override {
    DokumentyTest::SetUp();
    folder_.WriteFile("ABC\\bazy\\.keep", "");
    folder_.WriteFile("ABC\\Dokumenty\\.keep", "");
    folder_.WriteFile("ABC\\person\\KADR.kdr", "");  // so that the load goes on to the pay file
    ZapiszListy({"KADR"});
    osoby_ = {OsobaListu("NOWAK", "ANNA", "85123104567", 1, "12"),
              OsobaListu("KOWALSKI", "JAN", "80010112345", 2, "")};
    ZapiszOsoby("KADR", osoby_);
    RekordPlacy placaNowak = PlacaListu(osoby_[0], 2500, 300);
    placaNowak.DataZatrudnienia = std::string("01-02-2005");
    placaNowak.DataZatrudnieniaDO = std::string("31-12-2006");
    placaNowak.RodzajUmowy = std::string("Umowa o prace");
    plac_ = {placaNowak, PlacaListu(osoby_[1], 3100, 0)};
    ZapiszPlace();
    trelvin::ZapiszDaneK(folder_.Text() + "\\ABC\\Platnik\\daneK.dat",
                         {.SkrotPlatnika = "ABC", .Kierownik = "Adam Ryba"});
  }

  using RekordOsoby = trelvin::RekordOsoby;
  using RekordPlacy = trelvin::RekordPlacy;

  static RekordOsoby OsobaListu(const std::string& nazwisko, const std::string& imie,
                                const std::string& pesel, int numer, const std::string& lokal) {
    RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
    r.Kod = "62-800";
    r.Poczta = "Kalisz";
    r.Miejscowosc = "Kalisz";
    r.Ulica = "Górnośląska";
    r.NrDomu = std::to_string(numer + 10);
    r.Lokal = lokal;
    return r;
  }

  static RekordPlacy PlacaListu(const RekordOsoby& osoba, double zasadnicza, double funkcyjny) {
    RekordPlacy r = testkit::Placa(osoba.Nazwisko, osoba.Imie, osoba.Pesel, osoba.NumerOsoby);
    r.Zasadnicza = zasadnicza;
    r.Funkcyjny = funkcyjny;
    return r;
  }

  void ZapiszPlace() {
    trelvin::ZapiszPlikPlac(folder_.Text() + "\\ABC\\bazy\\KADR.dta", "tymcz.dta", plac_);
  }

  // Opens the Word documents window for the employee of the printouts line.
  void OtworzDlaOsoby(int indeks) {
    WybierzOsobe(indeks);
    trelvin::frmDrukiKadr->CmdWord.Click();
  }

  // Chooses the document in the Word documents window, which opens the editor.
  void WybierzDokument(const std::string& dokument) {
    platform::ComboBox& lista = Word().cmbWyborDokumentu;
    for (int i = 0; i < lista.ListCount(); ++i) {
      if (lista.List(i) == dokument) {
        lista.ClickItem(i);
        return;
      }
    }
    ADD_FAILURE() << "no document " << dokument;
  }

  trelvin::FrmDokumentWord& Word() { return *trelvin::frmDokumentWord; }
  trelvin::FrmRTFEdycja& Edytor() { return *trelvin::frmRTFEdycja; }

  // The letter's rows, split at its line ends.
  std::vector<std::string> Wiersze() {
    std::vector<std::string> wiersze;
    std::string tekst = Edytor().rtfDokument.Text();
    std::size_t poczatek = 0;
    for (std::size_t koniec; (koniec = tekst.find("\r\n", poczatek)) != std::string::npos;
         poczatek = koniec + 2)
      wiersze.push_back(tekst.substr(poczatek, koniec - poczatek));
    wiersze.push_back(tekst.substr(poczatek));
    return wiersze;
  }

  std::vector<RekordOsoby> osoby_;
  std::vector<RekordPlacy> plac_;
};

}  // namespace trelvin_test
