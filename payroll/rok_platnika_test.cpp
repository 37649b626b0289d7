// A card run on a payer of several lists of one contribution set reads each
// file of the year once: what the set's other lists paid a person before her
// month is read once for the run, not again for every earlier month checked
// or for every person.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/placa_zapisana.h"
#include "payroll/rok_2026_fixture.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "testkit/otwarcia_plikow.h"

namespace trelvin {
namespace {

// The payer's lists in the registry's order, all of the set "A".
const std::vector<std::string> kListyPlatnika = {"Biuro", "SKLEP", "MAG"};

// Three lists of the set "A": NOWAK on the first and the last, KOWALSKA on the
// first and the second, LIS on the last alone, each with an hours line on
// every list of every month.
class RokPlatnikaTest : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszRejestrList({Lista("Biuro", "Biuro", "a", "A", 1), Lista("Sklep", "SKLEP", "a", "A", 2),
                       Lista("Magazyn", "MAG", "a", "A", 3)});
    const Pracownik nowak = Zatrudniony("NOWAK", "JAN", "80051512341", 1, 6000);
    const Pracownik kowalska = Zatrudniony("KOWALSKA", "ANNA", "85031512345", 2, 5000);
    const Pracownik lis = Zatrudniony("LIS", "PIOTR", "90010112345", 3, 4900);
    listy_ = {{nowak, kowalska}, {kowalska}, {nowak, lis}};
    for (std::size_t i = 0; i < listy_.size(); ++i) {
      WybierzListe(static_cast<int>(i));
      ZapiszPracownikow(listy_[i]);
    }
  }

  // An hours line of each employee of the list at the position `pozycja` in
  // the month, as a page stored it.
  void ZapiszGodziny(std::size_t pozycja, int miesiac) const {
    const std::string sciezka = SciezkaListyDodatkowej(
        RodzajListyDodatkowej::kGodziny, kListyPlatnika[pozycja], OkresMiesiaca(miesiac));
    std::filesystem::create_directories(platform::LinuxPath(sciezka).parent_path());
    platform::RecordWriter plik(sciezka);
    for (const Pracownik& pracownik : listy_[pozycja]) {
      RekordListyDodatkowej linia;
      linia.Nazwisko = pracownik.osoba.Nazwisko;
      linia.Imie = pracownik.osoba.Imie;
      linia.Pesel = pracownik.osoba.Pesel;
      linia.Brutto = 300.0;
      linia.Kwota1 = 300.0;
      linia.Godziny1 = "010";
      ZapiszRekordListyDodatkowej(plik, linia);
    }
  }

  // Each list's month zeroed, its hours stored and its cards made, January to
  // the month; the month itself only zeroed with its hours.
  void PrzejdzDo(int miesiac) {
    for (int m = 1; m <= miesiac; ++m)
      for (std::size_t i = 0; i < kListyPlatnika.size(); ++i) {
        WybierzListe(static_cast<int>(i));
        Zeruj(m);
        ZapiszGodziny(i, m);
        if (m < miesiac)
          UtworzKartoteke(m);
      }
  }

  // The openings of the payer's card, hours and pay files during the card run
  // of the list at the position `pozycja` in the month, its questions answered
  // as the user confirms them.
  std::map<std::string, int> OtwarciaKartoteki(int pozycja, int miesiac) {
    WybierzListe(pozycja);
    OtworzListe(miesiac);
    const bool pytaOWczesniejsze =
        !KartyPrzedMiesiacem(AktualnaLista(), OkresMiesiaca(miesiac),
                             OdciskiRokuTeraz(AktualnaLista(), OkresMiesiaca(miesiac)))
             .Brak();
    dialogi.Answer(answer::kYes);
    if (pytaOWczesniejsze)
      dialogi.Answer(answer::kYes);
    dialogi.Answer(answer::kOk);
    const std::filesystem::path platnik = folder.Path() / "ORVETA";
    testkit::OtwarciaPlikow otwarcia({platnik / "karta", platnik / "Godziny", platnik / "bazy"});
    frmlista->cmdKartoteka.Click();
    return otwarcia.Odbierz();
  }

 private:
  std::vector<std::vector<Pracownik>> listy_;  // each list's employees, in the registry's order
};

// The card run of the last list in June opens each earlier month's card and
// hours files of every list of the set at most three times (for the year's
// fingerprint, for the year's pay, and the month's own file again for the
// month it checks or takes), and each other list's pay file at most twice:
// as often as in February, not once more for every earlier month whose card
// it checks and every list it comes after.
TEST_F(RokPlatnikaTest, TheCardRunOpensEachEarlierMonthsFileAtMostThreeTimes) {
  PrzejdzDo(6);
  const std::map<std::string, int> otwarcia = OtwarciaKartoteki(2, 6);
  ASSERT_EQ(CzytajKarty(SciezkaPlikuKart("MAG", OkresMiesiaca(6))).size(), 2u);
  int miesieczne = 0;
  for (const std::string& skrot : kListyPlatnika)
    for (int m = 1; m < 6; ++m) {
      for (const std::string& plik : {"karta/" + skrot + OkresMiesiaca(m) + ".dta",
                                      "Godziny/" + skrot + "God" + OkresMiesiaca(m) + ".dta"}) {
        const auto znaleziony = otwarcia.find(plik);
        ASSERT_NE(znaleziony, otwarcia.end()) << plik << " is not read";
        EXPECT_LE(znaleziony->second, 3) << plik;
        ++miesieczne;
      }
    }
  EXPECT_EQ(miesieczne, 30);
  for (const char* skrot : {"Biuro", "SKLEP"})
    EXPECT_LE(otwarcia.at(std::string("bazy/") + skrot + ".dta"), 2) << skrot << "'s pay file";
}

}  // namespace
}  // namespace trelvin
