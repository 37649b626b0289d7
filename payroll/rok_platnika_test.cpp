// A card run on a payer of several lists of one contribution set reads each
// file of the year once: what the set's other lists paid a person before her
// month is read once for the run, not again for every earlier month checked
// or for every person; while nothing the earlier cards came after changed, it
// reads only the month before and takes what those cards hold.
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
#include "payroll/pulap_innych_list.h"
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

  // An hours line of `kwota` of each employee of the list at the position
  // `pozycja` in the month, as a page stored it.
  void ZapiszGodziny(std::size_t pozycja, int miesiac, double kwota = 300.0) const {
    const std::string sciezka = SciezkaListyDodatkowej(
        RodzajListyDodatkowej::kGodziny, kListyPlatnika[pozycja], OkresMiesiaca(miesiac));
    std::filesystem::create_directories(platform::LinuxPath(sciezka).parent_path());
    platform::RecordWriter plik(sciezka);
    for (const Pracownik& pracownik : listy_[pozycja]) {
      RekordListyDodatkowej linia;
      linia.Nazwisko = pracownik.osoba.Nazwisko;
      linia.Imie = pracownik.osoba.Imie;
      linia.Pesel = pracownik.osoba.Pesel;
      linia.Brutto = kwota;
      linia.Kwota1 = kwota;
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
    const ZmianyOdWykonania wczesniejsze =
        KartyPrzedMiesiacem(AktualnaLista(), OkresMiesiaca(miesiac),
                            OdciskiRokuTeraz(AktualnaLista(), OkresMiesiaca(miesiac)));
    pytanieOWczesniejsze_ =
        wczesniejsze.Brak() ? "" : PytanieOZmiany(wczesniejsze, CelPytania::kKartoteka, DataListy);
    dialogi.Answer(answer::kYes);
    if (!wczesniejsze.Brak())
      dialogi.Answer(answer::kYes);
    dialogi.Answer(answer::kOk);
    const std::filesystem::path platnik = folder.Path() / "ORVETA";
    testkit::OtwarciaPlikow otwarcia({platnik / "karta", platnik / "Godziny", platnik / "bazy"});
    frmlista->cmdKartoteka.Click();
    return otwarcia.Odbierz();
  }

  // The question about the earlier cards the last card run asked, as it
  // words it; empty when it asked none.
  std::string pytanieOWczesniejsze_;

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

// While no file the earlier cards came after changed, the June card run of
// the last list reads of the months before May only their fingerprints: each
// file once. May's cards hold what every list stored before May, and May's
// own files give the rest.
TEST_F(RokPlatnikaTest, TheCardRunReadsOnlyTheMonthBeforeWhileTheEarlierCardsHold) {
  PrzejdzDo(6);
  const std::map<std::string, int> otwarcia = OtwarciaKartoteki(2, 6);
  ASSERT_EQ(CzytajKarty(SciezkaPlikuKart("MAG", OkresMiesiaca(6))).size(), 2u);
  for (const std::string& skrot : kListyPlatnika)
    for (int m = 1; m < 5; ++m)
      for (const std::string& plik : {"karta/" + skrot + OkresMiesiaca(m) + ".dta",
                                      "Godziny/" + skrot + "God" + OkresMiesiaca(m) + ".dta"})
        EXPECT_EQ(otwarcia.count(plik) ? otwarcia.at(plik) : 0, 1) << plik;
}

// The first list's January and February cards were made before the other
// lists' zeroing typed the earlier pay into their pay records; the zeroing
// typed the figures those cards read, so the cards still hold and the June
// card run of the first list, too, reads of the months before May only their
// fingerprints.
TEST_F(RokPlatnikaTest, CardsMadeBeforeTheOtherListsTypedTheEarlierPayStillHold) {
  PrzejdzDo(6);
  const std::map<std::string, int> otwarcia = OtwarciaKartoteki(0, 6);
  ASSERT_EQ(CzytajKarty(SciezkaPlikuKart("Biuro", OkresMiesiaca(6))).size(), 2u);
  EXPECT_EQ(pytanieOWczesniejsze_, "");
  for (const std::string& skrot : kListyPlatnika)
    for (int m = 1; m < 5; ++m)
      for (const std::string& plik : {"karta/" + skrot + OkresMiesiaca(m) + ".dta",
                                      "Godziny/" + skrot + "God" + OkresMiesiaca(m) + ".dta"})
        EXPECT_EQ(otwarcia.count(plik) ? otwarcia.at(plik) : 0, 1) << plik;
}

// A line of an earlier month changed on another list after the cards that
// came after it were made: those cards are named, and the new card counts the
// bases from the files, not from what May's card holds. KOWALSKA's March
// hours on SKLEP (after Biuro) go from 300 to 300 000, past the yearly
// ceiling, so that her April card's room changes; her June card on Biuro
// comes after SKLEP's January to May: five cards of 5 000 and hours of
// 4 x 300 + 300 000, 326 200.
TEST_F(RokPlatnikaTest, ACardWhoseOtherListsChangedSinceIsNotTakenAsItHolds) {
  PrzejdzDo(6);
  ZapiszGodziny(1, 3, 300000);
  OtwarciaKartoteki(0, 6);
  EXPECT_NE(
      pytanieOWczesniejsze_.find("zmienione wypłaty na innych listach zestawu: KOWALSKA ANNA"),
      std::string::npos)
      << pytanieOWczesniejsze_;
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("Biuro", OkresMiesiaca(6)));
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[1].Nazwisko, "KOWALSKA");
  EXPECT_DOUBLE_EQ(PodstawyInnychListKarty(karty[1]), 326200);
}

}  // namespace
}  // namespace trelvin
