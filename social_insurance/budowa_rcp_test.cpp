// The set's record of one card read with the set's fields alone: the same
// record, the same lines found and the same status as the card read whole.
#include "social_insurance/budowa_rcp.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "payroll/placa_zapisana.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

class PolaKartyZbioruTest : public ZusTest {
 protected:
  // A card file of a foreigner's one record whose every number and empty item
  // is a number of its own (the place plus a half) and every empty text a text
  // of its own, so that a field the set takes but its reading left out shows.
  std::string KartaPelna() const {
    const std::string sciezka = SciezkaDanych + "\\ORVETA\\karta\\A0903.dta";
    RekordKarty karta = testkit::Karta("MÜLLER", "HANS", "AB123456", DataListy);
    karta.Obywatelstwo = "NIEMIECKIE";
    karta.Paszport = "AB123456";
    testkit::ZapiszKarty(sciezka, {karta});
    std::istringstream linie(folder.ReadFile("ORVETA\\karta\\A0903.dta"));
    std::string pelna;
    std::size_t miejsce = 0;
    for (std::string linia; std::getline(linie, linia); ++miejsce) {
      if (linia.starts_with("\"\""))
        pelna += "\"T" + std::to_string(miejsce) + "\"\r\n";
      else if (linia.starts_with("\""))
        pelna += linia + "\n";
      else
        pelna += std::to_string(miejsce) + ".5\r\n";
    }
    folder.WriteFile("ORVETA\\karta\\A0903.dta", pelna);
    return sciezka;
  }
};

TEST_F(PolaKartyZbioruTest, ACardReadWithTheSetsFieldsMakesTheSameRecord) {
  GrupaOtwartejListy = "n";  // the allowance correction reads the allowances and absence days
  const std::string sciezka = KartaPelna();
  const RekordKarty cala = CzytajKarty(sciezka).at(0);
  RekordKarty czesc;
  platform::RecordReader plik(sciezka);
  CzytajPolaKarty(plik, PolaKartyZbioru(), czesc);

  RekordListyDodatkowej linia;
  linia.Nazwisko = cala.Nazwisko;
  linia.Imie = cala.Imie;
  linia.Pesel = KluczLiniiKarty(cala);
  linia.KodUbezpieczenia = cala.KodUbezpieczenia;
  linia.Brutto = 500.0;
  linia.Kwota1 = 500.0;
  linia.Godziny1 = "000";
  for (RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
        RodzajListyDodatkowej::kTrzynastki})
    Lista(rodzaj, "A", {linia});
  const ListyDodatkoweListy listy{
      PierwszeLinieOsob(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "0903")),
      PierwszeLinieOsob(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", "0903")),
      PierwszeLinieOsob(SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "0903"))};
  const LinieRekordu linie = LinieKarty(cala, listy);
  ASSERT_EQ(linie.godziny.size(), 1u);
  ASSERT_EQ(linie.dodatki.size(), 1u);
  ASSERT_EQ(linie.trzynastki.size(), 1u);

  const LinieRekordu linieCzesci = LinieKarty(czesc, listy);
  EXPECT_EQ(linieCzesci.godziny, linie.godziny);
  EXPECT_EQ(linieCzesci.dodatki, linie.dodatki);
  EXPECT_EQ(linieCzesci.trzynastki, linie.trzynastki);
  const StawkiRoku stawki = StawkiRokuFolderu("2009");
  ListaOkna lista;
  lista.skrotPlatnika = "ORVETA";
  lista.dataListy = DataListy;
  lista.skrotListy = "A";
  MiesiaceRoku rok(lista, "0903");
  int krok = 0;
  const RekordRCP zCalej = RekordZKarty(cala, linie, rok, 0, stawki, 1, krok);
  EXPECT_EQ(RekordZKarty(czesc, linie, rok, 0, stawki, 1, krok), zCalej);
  EXPECT_NE(zCalej.KorektaDodatkow.Number(), 0);
  EXPECT_EQ(czesc.Status, cala.Status);
  EXPECT_EQ(czesc.Etat, cala.Etat);
  EXPECT_EQ(czesc.Brutto, cala.Brutto);
  EXPECT_EQ(czesc.PodstawaZUS, cala.PodstawaZUS);
}

}  // namespace
