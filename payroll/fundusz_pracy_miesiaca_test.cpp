// The Labour Fund test of the payroll list and the hours and additional-payments
// printouts on an employee's whole month: the minimum pay it is compared with is
// reduced for the card's days of sick leave and benefits, as the payroll's own
// test is, and his cards and lines on the other lists of the contribution set
// count with those of the printed list.
#include "payroll/fundusz_pracy_miesiaca.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/data_folder.h"
#include "testkit/otwarcia_plikow.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

class FunduszPracyMiesiacaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    WartosciStawek stawki;
    stawki.MinBrutto = 4806;
    testkit::ZapiszStawkiRoku(stawki, "2026");  // the year of the months the tests read
  }
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

// June 2026 has 30 days: five sick days bring the minimum pay to
// 4 806 x 25 / 30 = 4 005.
TEST_F(FunduszPracyMiesiacaTest, TheMinimumPayIsReducedForTheCardsSickDays) {
  const struct {
    const char* opis;
    double podstawa;
    double dniChoroby;
    bool naliczany;
  } przypadki[] = {
      {"five sick days above the reduced minimum", 4166.67, 5, true},
      {"five sick days below the reduced minimum", 4004.99, 5, false},
      {"no sick day below the whole minimum", 4166.67, 0, false},
      {"no sick day at the whole minimum", 4806, 0, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "85031512345", "30-06-2026");
    karta.PodstawaZUS = p.podstawa;
    karta.Liczbadni1 = p.dniChoroby;
    testkit::ZapiszKarty(SciezkaPlikuKart("2606"), {karta});
    EXPECT_EQ(MiesiacFunduszuPracy::Wczytaj(AktualnaLista(), "2606", StawkiRokuFolderu("2026"))
                  .Naleznosc("85031512345")
                  .fp,
              p.naliczany);
  }
}

// A list of the registry with its set letter and the registry's set symbol of
// the contribution set.
RekordListy ListaRejestru(const std::string& skrot, const std::string& zestaw,
                          const std::string& zestawZUS) {
  RekordListy r = testy_zus::ListaZus(skrot, zestaw);
  r.ZestawZUS = zestawZUS;
  return r;
}

// NOWAK has a card of 1 500 on the printed list B in June 2026, below the
// minimum pay of 4 806; on list A a card of 4 000 and an hours line of 1 000.
// His month reaches the minimum only with list A's, which count whatever set
// each list is declared in: the minimum pay is the payer's month. Without a
// registry the payer's other lists are not known.
TEST_F(FunduszPracyMiesiacaTest, ThePayersOtherListsCountInTheMonth) {
  const struct {
    const char* opis;
    std::vector<RekordListy> rejestr;
    bool naliczany;
  } przypadki[] = {
      {"both lists of the set", {ListaRejestru("A", "A", "A"), ListaRejestru("B", "A", "A")}, true},
      {"the sets of both merged",
       {ListaRejestru("A", "C", "AC"), ListaRejestru("B", "A", "AC")},
       true},
      {"list A without a set letter",
       {ListaRejestru("A", " ", "A"), ListaRejestru("B", "A", "A")},
       true},
      {"list A of another set", {ListaRejestru("A", "C", "A"), ListaRejestru("B", "A", "A")}, true},
      {"list B outside the contribution set",
       {ListaRejestru("A", "A", "A"), ListaRejestru("B", "C", "A")},
       true},
      {"no registry", {}, false},
  };
  RekordKarty kartaB = testkit::Karta("NOWAK", "ANNA", "85031512345", "30-06-2026");
  kartaB.PodstawaZUS = 1500;
  testkit::ZapiszKarty(SciezkaPlikuKart("B", "2606"), {kartaB});
  RekordKarty kartaA = kartaB;
  kartaA.PodstawaZUS = 4000;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2606"), {kartaA});
  RekordListyDodatkowej godziny;
  godziny.Nazwisko = "NOWAK";
  godziny.Imie = "ANNA";
  godziny.Pesel = "85031512345";
  godziny.Brutto = 1000.0;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2606"), {godziny});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove(folder.Path() / "ORVETA" / "instal.dat");
    if (!p.rejestr.empty())
      ZapiszRejestrList(p.rejestr);
    const ListaOkna lista = AktualnaLista();
    EXPECT_EQ(MiesiacFunduszuPracy::Wczytaj(lista, "2606", StawkiRokuFolderu("2026"))
                  .Naleznosc("85031512345")
                  .fp,
              p.naliczany)
        << "the printed list's cards read by the rule";
    MiesiacFunduszuPracy miesiac =
        MiesiacFunduszuPracy::WczytajListy(lista, "2606", StawkiRokuFolderu("2026"));
    miesiac.DodajKarte(kartaB);
    EXPECT_EQ(miesiac.Naleznosc("85031512345").fp, p.naliczany)
        << "the printed list's cards added by the printout";
  }
}

// A card of the month names its person to the funds as his person and pay
// files would: list A's month, whose hours line is of NOWAK, reads list A's
// pay file only when no card of the month names him.
TEST_F(FunduszPracyMiesiacaTest, TheListsPayFileIsReadOnlyForALineWhosePersonHasNoCard) {
  const struct {
    const char* opis;
    const char* pesel;  // of the month's card
    int otwarcia;       // of the pay file
  } przypadki[] = {
      {"his card", "85031512345", 0},
      {"another person's card", "80051512341", 1},
  };
  RekordListyDodatkowej godziny;
  godziny.Nazwisko = "NOWAK";
  godziny.Imie = "ANNA";
  godziny.Pesel = "85031512345";
  godziny.Brutto = 1000.0;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2606"), {godziny});
  ZapiszRejestrList({ListaRejestru("A", "A", "A")});
  RekordPlacy placa;
  placa.Pesel = "85031512345";
  std::filesystem::create_directories(platform::LinuxPath(SciezkaPlikuPlac("A")).parent_path());
  {
    platform::RecordWriter place(SciezkaPlikuPlac("A"));
    ZapiszRekordPlacy(place, placa);
  }
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2606"),
                         {testkit::Karta("NOWAK", "ANNA", p.pesel, "30-06-2026")});
    testkit::OtwarciaPlikow otwarcia({folder.Path() / "ORVETA" / "bazy"});
    MiesiacFunduszuPracy::WczytajZestaw({"ORVETA", "30-06-2026"}, "A", {.godziny = true},
                                        StawkiRokuFolderu("2026"));
    const std::map<std::string, int> otwarte = otwarcia.Odbierz();
    EXPECT_EQ(otwarte.count("bazy/A.dta") ? otwarte.at("bazy/A.dta") : 0, p.otwarcia);
  }
}

}  // namespace
}  // namespace trelvin
