// The gathering of the PIT-4 summary's row of wages over the lists of a set:
// which lists are taken, which card records count, the additional lists worked
// out anew, the 13th salary's month, missing folders and damaged files.
#include "income_tax/pobranie_pit4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "income_tax/frm_pit4.h"
#include "income_tax/pit4_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace trelvin {
namespace {

using Rodzaj = RodzajListyDodatkowej;

class PobraniePit4Test : public Pit4Test {
 protected:
  // The five boxes of the first row after "&Pobierz z kartotek".
  static std::vector<std::string> PobranyWiersz() {
    frmPit4->CmdWyliczPIT4.Click();
    return {frmPit4->TxtIlosc1.Text(), frmPit4->txtSumaWyplat1.Text(), frmPit4->txtPobrane1.Text(),
            frmPit4->txtOdliczone1.Text(), frmPit4->txtZaliczka1.Text()};
  }

  // Two employees on ADM's card file: 3000 and 2000.50 of health base.
  static void KartyAdm() {
    ZapiszKartyListy("ADM", {KartaPit4("Adamski", 3000, 200, 30, 250),
                             KartaPit4("Bednarz", 2000.5, 100.25, 20, 120)});
  }
};

struct PrzypadekZestawu {
  const char* nazwa;
  std::string symbol;
  std::vector<RekordListy> rejestr;
  std::vector<std::string> wiersz;
};

TEST_F(PobraniePit4Test, TakesTheListsWhoseSetLetterOccursInTheSetSymbol) {
  const std::vector<std::string> zera = {"0", "0", "0", "0", "0"};
  const std::vector<std::string> adm = {"2", "5000,5", "350,25", "300,25", "370"};
  const std::vector<PrzypadekZestawu> przypadki = {
      {"no list of the set", "C", {Lista("ADM", "A"), Lista("INNA", "B")}, zera},
      {"set of two letters", "BA", {Lista("ADM", "A")}, adm},
      {"empty set letter belongs to every set", "B", {Lista("ADM", "")}, adm},
      {"empty set symbol takes no list", "", {Lista("ADM", "")}, zera},
      {"two lists of one short name: their amounts twice, their people once",
       "A",
       {Lista("ADM", "A"), Lista("ADM", "A")},
       {"2", "10001", "700,5", "600,5", "740"}},
      {"a short name that is no plain name is passed over",
       "A",
       {Lista("ADM", "A"), Lista("..", "A")},
       adm},
  };
  for (const PrzypadekZestawu& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SymbolZestawu = p.symbol;
    ZapiszRejestrList(p.rejestr);
    KartyAdm();
    EXPECT_EQ(PobranyWiersz(), p.wiersz);
  }
}

// Nowak, paid by an hours line alone, is a taxpayer as the two counted cards'
// employees are; the owner's hours line adds nothing, as his card does not.
TEST_F(PobraniePit4Test, CardRecordsOfInactiveEmployeesAndOwnersAddNothing) {
  RekordKarty nieaktywny = KartaPit4("Cichy", 1000, 50, 5, 40);
  nieaktywny.Status = 2;
  RekordKarty wlasciciel = KartaPit4("Dudek", 5000, 400, 60, 500);
  wlasciciel.KodUbezpieczenia = "051000";
  RekordListyDodatkowej godzinyWlasciciela = LiniaPit4(800, 60, 10, 70);
  godzinyWlasciciela.Pesel = wlasciciel.Pesel;
  godzinyWlasciciela.KodUbezpieczenia = "051000";
  ZapiszRejestrList({Lista("ADM", "A")});
  ZapiszKartyListy("ADM", {wlasciciel, KartaPit4("Adamski", 3000, 200, 30, 250), nieaktywny,
                           KartaPit4("Bednarz", 2000.5, 100.25, 20, 120)});
  ZapiszLinie(Rodzaj::kGodziny, "ADM", {LiniaPit4(400, 30, 5, 20), godzinyWlasciciela});

  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"3", "5400,5", "385,25", "330,25", "390"}));
  EXPECT_EQ(LiczbaList, 1);
}

// Cichy, left in February and kept on the list unpaid, has a card of March
// with nothing on it (one made before such a month lost its costs carries
// them): no taxpayer, until an additional payment of March pays him.
TEST_F(PobraniePit4Test, ACardWithoutPayMakesNoTaxpayer) {
  RekordKarty bezWyplaty = KartaPit4("Cichy", 0, 0, 0, 0);
  bezWyplaty.Brutto = 0;
  bezWyplaty.KosztyUzyskania = 250;
  ZapiszRejestrList({Lista("ADM", "A")});
  ZapiszKartyListy("ADM", {KartaPit4("Adamski", 3000, 200, 30, 250), bezWyplaty});
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"1", "3000", "230", "200", "250"}));

  RekordListyDodatkowej dodatek = LiniaPit4(600, 66.87, 10.79, 88);
  dodatek.Pesel = bezWyplaty.Pesel;
  dodatek.Kwota1 = 600;
  dodatek.PodstawaZdrowotna = 517.74;
  ZapiszLinie(Rodzaj::kDodatki, "ADM", {dodatek});
  frmPit4.Destroy();
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"2", "3518", "307,66", "266,87", "338"}));
}

// A teacher on two lists of the set and a foreigner keyed by his passport on
// both are one taxpayer each, their cards' amounts all added; a citizenship "0"
// counts as Polish, so the PESEL joins that card to the other list's. A card of
// a foreigner with no passport number has no key to join it by and counts
// alone.
TEST_F(PobraniePit4Test, APersonOnSeveralListsIsOneTaxpayer) {
  RekordKarty nauczyciel = KartaPit4("Adamski", 3000, 200, 30, 250);
  RekordKarty nauczycielNaUmowie = KartaPit4("Adamski", 1500, 100, 15, 110);
  nauczycielNaUmowie.Obywatelstwo = "0";
  RekordKarty obcy = KartaPit4("Olenko", 2000, 150, 25, 160);
  obcy.Obywatelstwo = "UKRAIŃSKIE";
  obcy.Paszport = "FE123456";
  RekordKarty obcyNaUmowie = obcy;
  obcyNaUmowie.Pesel = "";
  RekordKarty bezPaszportu = KartaPit4("Ruiz", 1000, 80, 10, 60);
  bezPaszportu.Obywatelstwo = "HISZPAŃSKIE";
  ZapiszRejestrList({Lista("ETAT", "A"), Lista("UMOWY", "A")});
  ZapiszKartyListy("ETAT",
                   {nauczyciel, KartaPit4("Bednarz", 2000.5, 100.25, 20, 120), obcy, bezPaszportu});
  ZapiszKartyListy("UMOWY", {nauczycielNaUmowie, obcyNaUmowie, bezPaszportu});

  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"5", "12500,5", "995,25", "860,25", "920"}));
}

TEST_F(PobraniePit4Test, EachAdditionalListAddsItsOwnColumns) {
  ZapiszRejestrList({Lista("ADM", "A"), Lista("BUD", "A")});
  RekordListyDodatkowej jubileusz = LiniaPit4(9999, 40, 6, 90);
  jubileusz.Podstawa = 1500;
  ZapiszLinie(Rodzaj::kGodziny, "ADM", {LiniaPit4(400, 30, 5, 20)});
  ZapiszLinie(Rodzaj::kUrlopy, "ADM", {LiniaPit4(700, 50, 8, 45)});
  ZapiszLinie(Rodzaj::kJubileusze, "BUD", {jubileusz});
  ZapiszKartyListy("BUD", {KartaPit4("Adamski", 3000, 200, 30, 250)});

  // No card file of ADM: Nowak, paid by its lines and BUD's jubilee award, is
  // one taxpayer with Adamski.
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"2", "5600", "369", "320", "405"}));
}

// An additional payment adds what its line stored: the tax base (the gross less
// the contributions, 862,90, in whole złoty), both health parts and the tax;
// its person is a taxpayer of the month.
TEST_F(PobraniePit4Test, AnAdditionalPaymentAddsWhatItsLineWithheld) {
  ZapiszRejestrList({Lista("ADM", "A")});
  RekordListyDodatkowej dodatek = LiniaPit4(600, 66.87, 10.79, 88);
  dodatek.Kwota1 = 600;
  dodatek.Kwota6 = 400;
  dodatek.PodstawaZdrowotna = 862.9;
  ZapiszLinie(Rodzaj::kDodatki, "ADM", {dodatek});

  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"1", "863", "77,66", "66,87", "88"}));
}

// A former employee paid in March only by his 13th salary is a taxpayer of
// March, not of April.
TEST_F(PobraniePit4Test, AThirteenthSalaryCountsOnlyInTheMonthItWasComputed) {
  ZapiszRejestrList({Lista("ADM", "A")});
  RekordListyDodatkowej marzec = LiniaPit4(2400, 160.5, 25.89, 212);
  marzec.Pole32 = "31-03-2009";
  RekordListyDodatkowej zeszlyRok = LiniaPit4(2400, 0, 0, 0);
  zeszlyRok.Pole32 = "31-03-2008";
  ZapiszLinie(Rodzaj::kTrzynastki, "ADM", {marzec, zeszlyRok, LiniaPit4(2400, 0, 0, 0)});

  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"1", "2400", "186,39", "160,5", "212"}));

  DataListy = "15-04-2009";
  frmPit4.Destroy();  // the window works on the list date it is opened at
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
}

// A 13th salary set back to 0 on its page keeps the index it was computed with
// (item 34) but pays nothing: its former employee is no taxpayer of the month,
// while his colleague's 13th of the same month makes him one.
TEST_F(PobraniePit4Test, AThirteenthSetBackToZeroMakesNoTaxpayer) {
  ZapiszRejestrList({Lista("ADM", "A")});
  ZapiszKartyListy("ADM", {KartaPit4("Adamski", 3000, 200, 30, 250)});
  RekordListyDodatkowej cofnieta = LiniaPit4(0, 0, 0, 0);
  cofnieta.Kwota1 = 0.0;
  cofnieta.Kwota2 = 100.0;
  cofnieta.Pole32 = "15-03-2009";
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"1", "3000", "230", "200", "250"}))
      << "the card alone";

  ZapiszLinie(Rodzaj::kTrzynastki, "ADM", {cofnieta});
  frmPit4.Destroy();
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"1", "3000", "230", "200", "250"}));

  RekordListyDodatkowej wyplacona = cofnieta;
  wyplacona.Brutto = 2400.0;
  wyplacona.Kwota1 = 2400.0;
  ZapiszLinie(Rodzaj::kTrzynastki, "ADM", {wyplacona});
  frmPit4.Destroy();
  EXPECT_EQ(PobranyWiersz()[0], "2");
}

TEST_F(PobraniePit4Test, AMissingFolderIsAMissingFile) {
  ZapiszRejestrList({Lista("ADM", "A")});
  KartyAdm();
  ZapiszLinie(Rodzaj::kUrlopy, "ADM", {LiniaPit4(700, 50, 8, 45)});
  ZapiszLinie(Rodzaj::kJubileusze, "ADM", {LiniaPit4(0, 40, 6, 90)});
  ASSERT_FALSE(platform::FolderExists(SciezkaDanych + "\\ORVETA\\trzynastki"));

  // Nowak is paid by his holiday benefit; his jubilee line pays nothing, so it
  // adds nothing to the row either.
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"3", "5700,5", "408,25", "350,25", "415"}));
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(PobraniePit4Test, ADamagedListIsReportedWithItsFileAndTheNextListIsSummed) {
  ZapiszRejestrList({Lista("ADM", "A"), Lista("BUD", "A")});
  KartyAdm();
  const std::string karty = folder.ReadFile("ORVETA\\karta\\ADM0903.dta");
  folder.WriteFile("ORVETA\\karta\\ADM0903.dta", karty.substr(0, karty.size() - 60));
  ZapiszKartyListy("BUD", {KartaPit4("Celej", 1000, 70, 10, 80)});
  ZapiszLinie(Rodzaj::kUrlopy, "ADM", {LiniaPit4(700, 50, 8, 45)});
  dialogi.Answer(platform::answer::kOk);

  // ADM's first employee was read before the cut; its holiday list is not.
  EXPECT_EQ(PobranyWiersz(), (std::vector<std::string>{"2", "4000", "310", "270", "330"}));
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.62 w linii 1");
}

// The rows of wages and of benefits are gathered, a figure typed there
// replaced; every other row and the totals keep what was typed.
// Adamski is paid wages and a maternity benefit in March, so he is a taxpayer
// of both rows; Bednarz wages alone, Cichy the benefit alone. The rows keep
// their counts (2 and 2) and the total counts each person once (3), the counts
// typed in the other rows added; the month saved and loaded back keeps it, and
// totals worked out again after the load still count Adamski once.
struct PrzypadekRazemOsob {
  const char* nazwa;
  const char* wpisanaIlosc2;  // typed into "2.Dniówki obrachunko."
  bool zeZbioru;              // the totals worked out again after "Ze zbioru"
  std::string razem;
};

TEST_F(PobraniePit4Test, TheTotalCountsAPersonPaidWagesAndABenefitOnce) {
  const PrzypadekRazemOsob przypadki[] = {
      {"the gathered rows alone", "", false, " 3"},
      {"a count typed in another row", "4", false, " 7"},
      {"loaded back and worked out again", "4", true, " 7"},
  };
  RekordKarty zPlacaIZasilkiem = KartaPit4("Adamski", 3000, 200, 30, 250);
  zPlacaIZasilkiem.ZasilekMacierzynski = 4000.0;
  RekordKarty zZasilkiem = KartaPit4("Cichy", 0, 0, 0, 0);
  zZasilkiem.Brutto = 0;
  zZasilkiem.ZasilekMacierzynski = 2500.0;
  ZapiszRejestrList({Lista("ADM", "A")});
  ZapiszKartyListy("ADM",
                   {zPlacaIZasilkiem, KartaPit4("Bednarz", 2000.5, 100.25, 20, 120), zZasilkiem});
  for (const PrzypadekRazemOsob& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    frmPit4.Destroy();
    frmPit4->CmdWyliczPIT4.Click();
    frmPit4->txtIlosc2.SetText(p.wpisanaIlosc2);
    frmPit4->cmdWylicz.Click();
    EXPECT_EQ(frmPit4->TxtIlosc1.Text(), "2") << "the row of wages";
    EXPECT_EQ(frmPit4->txtIlosc5.Text(), "2") << "the row of benefits";
    EXPECT_EQ(frmPit4->TxtRazemIloscPod.Text(), p.razem) << "the total";
    if (!p.zeZbioru)
      continue;
    frmPit4->cmdZapiszPit4.Click();
    frmPit4.Destroy();
    frmPit4->CmdZeZbioru.Click();
    EXPECT_EQ(platform::Trim(frmPit4->TxtRazemIloscPod.Text()), platform::Trim(p.razem))
        << "the total loaded";
    frmPit4->cmdWylicz.Click();
    EXPECT_EQ(frmPit4->TxtRazemIloscPod.Text(), p.razem) << "the total worked out after the load";
  }
}

TEST_F(PobraniePit4Test, TheGatheringReplacesTheRowsOfWagesAndBenefitsAndNothingElse) {
  ZapiszRejestrList({Lista("ADM", "A")});
  KartyAdm();
  frmPit4->txtIlosc2.SetText("3");
  frmPit4->txtZaliczka5.SetText("99");
  frmPit4->txtSumawyplat8.SetText("1234,5");
  frmPit4->TxtRazemIloscPod.SetText(" 7");

  PobranyWiersz();
  EXPECT_EQ(frmPit4->txtIlosc2.Text(), "3");
  EXPECT_EQ(frmPit4->txtZaliczka5.Text(), "0");
  EXPECT_EQ(frmPit4->txtSumawyplat8.Text(), "1234,5");
  EXPECT_EQ(frmPit4->TxtRazemIloscPod.Text(), " 7");
}

}  // namespace
}  // namespace trelvin
