// Months of 2026 built into the contribution set and written into the settlement
// files with the rates the program ships for 2026, every amount worked out by
// hand in the tables: pension and disability under the yearly ceiling of
// 282 600 zł, the Labour Fund of a person's whole month against the minimum pay
// of 4 806 zł reduced for sick leave, the owner's health base 4 806 zł, and the
// contribution-set window showing what the file declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;

using Linie = std::vector<std::string>;

std::string Odstepy2026(int szerokosc) {
  return std::string(static_cast<std::size_t>(szerokosc), ' ');
}

// The lines of every element of the name in the file, each without its tags.
std::vector<Linie> Elementy2026(const Linie& plik, const std::string& nazwa) {
  std::vector<Linie> elementy;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it != "<" + nazwa + ">")
      continue;
    elementy.emplace_back(it + 1, std::find(it, plik.end(), "</" + nazwa + ">"));
  }
  return elementy;
}

// A card record of 2026 as the payroll writes it: the contribution base, its
// gross, the year's pay before the month (item 130) and the contributions
// withheld, every switch on.
RekordKarty Karta2026(const std::string& nazwisko, const std::string& imie,
                      const std::string& pesel, const std::string& dataListy, double podstawa) {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, dataListy);
  k.PodstawaZUS = podstawa;
  k.Brutto = podstawa;
  k.FlagaWypadkowa = 1;
  return k;
}

class Rozliczenie2026Test : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    OtworzOkno(DataListy);
  }
  void TearDown() override {
    frmRCP.Unload();
    frmDoZUS.Unload();
    KeduTest::TearDown();
  }

  // The window opened at the list date, as the user opens it once the main
  // window holds that date, with the payment term and set "A" typed.
  static void OtworzOkno(const std::string& dataListy) {
    frmDoZUS.Unload();
    DataListy = dataListy;
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
  }

  // Builds the set "A" of the month of `dataListy` ("15-mm-2026") from the card
  // file and the additional lists of list A, then writes the settlement file;
  // returns its lines.
  Linie Rozlicz(const std::string& dataListy, const std::vector<RekordKarty>& karty,
                const std::vector<RekordListyDodatkowej>& godziny = {},
                const std::vector<RekordListyDodatkowej>& dodatki = {}) {
    OtworzOkno(dataListy);
    const std::string okres = "26" + dataListy.substr(3, 2);
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A" + okres + ".dta", karty);
    if (!godziny.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", okres), godziny);
    if (!dodatki.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", okres), dodatki);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPolacz.Click();
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return LiniePliku("zus\\2026" + dataListy.substr(3, 2) + "~1rozliczenioweA.KDU");
  }
};

// A line of an additional list of the person, with the gross amount of an hours
// line or one kind of additional payment.
RekordListyDodatkowej Linia2026(const RekordKarty& karta, double kwota) {
  RekordListyDodatkowej l;
  l.Nazwisko = karta.Nazwisko;
  l.Imie = karta.Imie;
  l.Pesel = karta.Pesel;
  l.KodUbezpieczenia = karta.KodUbezpieczenia;
  l.StawkaPodatku = .12;
  l.Brutto = kwota;
  l.Kwota1 = kwota;
  l.Godziny1 = "000";
  return l;
}

// 30 000 zł a month after 270 000 zł this year: the payroll took pension and
// disability on the 12 600 zł left below the ceiling of 282 600 zł (pension
// 9,76 % = 1 229,76 a side, disability 1,5 % = 189,00 and 6,5 % = 819,00);
// sickness 2,45 % = 735,00 and accident 1,67 % = 501,00 stand on the whole
// 30 000; health as the card holds it, 2 506,16. December, after 300 000 zł,
// bears no pension and disability at all.
TEST_F(Rozliczenie2026Test, PensionAndDisabilityAreDeclaredOnTheBaseUnderTheCeiling) {
  const struct {
    const char* miesiac;
    double przedMiesiacem;  // card item 130
    Linie kwoty;            // fields 8 to 19 of the block
  } miesiace[] = {
      {"11",
       270000,
       {"01260000", "03000000", "02784624", "0122976", "0018900", "0073500", "0250616", "0122976",
        "0081900", "0050100", "0000000", "00720968"}},
      {"12",
       300000,
       {"00000000", "03000000", "02784624", "0000000", "0000000", "0073500", "0250616", "0000000",
        "0000000", "0050100", "0000000", "00374216"}},
  };
  for (const auto& m : miesiace) {
    SCOPED_TRACE(m.miesiac);
    RekordKarty karta = Karta2026("WIŚNIEWSKI", "ADAM", "75010112345",
                                  std::string("15-") + m.miesiac + "-2026", 30000);
    karta.Pole130 = m.przedMiesiacem;
    karta.PodstawaZdrowotna = 27846.24;
    karta.SkladkaZDRI = 2506.16;

    const std::vector<Linie> bloki = Elementy2026(Rozlicz(karta.DataListy, {karta}), "DDORCA");

    ASSERT_EQ(bloki.size(), 1u);
    Linie oczekiwany = {"WIŚNIEWSKI" + Odstepy2026(21),
                        "ADAM" + Odstepy2026(18),
                        "P",
                        "75010112345",
                        "011000",
                        " ",
                        "  1  1"};
    oczekiwany.insert(oczekiwany.end(), m.kwoty.begin(), m.kwoty.end());
    for (const char* pole : {"00", "0000000", "0000000", "00", "0000000", "00000000"})
      oczekiwany.push_back(pole);
    for (int szerokosc : {16, 16, 2})
      oczekiwany.push_back(Odstepy2026(szerokosc));
    EXPECT_EQ(bloki[0], oczekiwany);
  }
}

// The Labour Fund of the declaration (line 109, 2,45 %) is tested once on the
// person's whole month against the minimum pay of 4 806 zł, reduced by the
// month's days of sick leave: 4 806 x 25/30 = 4 005,00 in June.
TEST_F(Rozliczenie2026Test, TheLabourFundIsDueOnTheWholeMonthAboveTheReducedMinimumPay) {
  const struct {
    const char* opis;
    double karta;
    double dniChoroby;
    double godziny;
    double dodatek;
    const char* fp;  // line 109
  } przypadki[] = {
      // 1 190 + 1 454,30 + 3 000 = 5 644,30; x 2,45 % = 138,28535.
      {"half time lifted by her lists", 1190, 0, 1454.30, 3000, "0000013829"},
      // 1 201,50 + 1 000 = 2 201,50 stays below 4 806.
      {"half time below the minimum", 1201.50, 0, 0, 1000, "0000000000"},
      // 5 000 less 5 days of 30 = 4 166,67 is above 4 005; x 2,45 % = 102,08.
      {"full time with five days of sick leave", 4166.67, 5, 0, 0, "0000010208"},
      // 4 000 is below 4 806 x 29/30 = 4 645,80.
      {"one sick day below the reduced minimum", 4000, 1, 0, 0, "0000000000"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const char* lista : {"Godziny", "Dodatki"})
      std::filesystem::remove_all(folder.Path() / "ORVETA" / lista);
    RekordKarty karta = Karta2026("NOWAK", "ANNA", "85031512345", "15-06-2026", p.karta);
    if (p.dniChoroby > 0) {
      karta.KodPrzerwy1 = "331";
      karta.OkresOd1 = "0106";
      karta.OkresDo1 = "0506";
      karta.Liczbadni1 = p.dniChoroby;
    }
    karta.PodstawaFP = 0;  // the card's own month is below the minimum pay
    karta.PodstawaFGSP = p.karta;
    std::vector<RekordListyDodatkowej> godziny, dodatki;
    if (p.godziny > 0)
      godziny.push_back(Linia2026(karta, p.godziny));
    if (p.dodatek > 0)
      dodatki.push_back(Linia2026(karta, p.dodatek));

    const Linie plik = Rozlicz("15-06-2026", {karta}, godziny, dodatki);

    ASSERT_GT(plik.size(), 110u);
    EXPECT_EQ(plik[107], "<ZDRAV>");
    EXPECT_EQ(plik[108], p.fp);
  }
}

// An owner (051000) pays health on the year's minimum health base, the minimum
// pay of 4 806 zł: 9 % = 432,54 in the declaration-only file of an owner alone
// (lines 103 and 106) and in his contribution block of the full set.
TEST_F(Rozliczenie2026Test, TheOwnersHealthStandsOnTheShippedMinimumBase) {
  RekordKarty wlasciciel = Karta2026("KOWALSKI", "JAN", "70010112345", "15-03-2026", 5203.80);
  wlasciciel.KodUbezpieczenia = "051000";

  const Linie deklaracja = Rozlicz("15-03-2026", {wlasciciel});
  ASSERT_GT(deklaracja.size(), 106u);
  EXPECT_EQ(deklaracja[101], "<ZSDRA>");
  EXPECT_EQ(deklaracja[102], "0000043254");
  EXPECT_EQ(deklaracja[105], "00000043254");

  const Linie zestaw = Rozlicz(
      "15-03-2026", {wlasciciel, Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", 5000)});
  const std::vector<Linie> bloki = Elementy2026(zestaw, "DDORCA");
  ASSERT_EQ(bloki.size(), 2u);
  EXPECT_EQ(bloki[0][4], "051000");
  EXPECT_EQ(bloki[0][9], "00480600");
  EXPECT_EQ(bloki[0][13], "0043254");
}

// The window shows the contributions the file declares: each side of pension
// and disability rounded on its own (1 000,05 x 9,76 % = 97,60488 a side, 195,20
// for both, where rounding twice the rate once gives 195,21), and no sickness
// where the person's sickness switch is off.
TEST_F(Rozliczenie2026Test, TheWindowShowsWhatTheFileDeclares) {
  RekordKarty grosze = Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", 1000.05);
  RekordKarty bezChorobowej = Karta2026("WÓJCIK", "EWA", "86041612345", "15-03-2026", 3000);
  bezChorobowej.FlagaChorobowa = 0;

  const std::vector<Linie> bloki =
      Elementy2026(Rozlicz("15-03-2026", {grosze, bezChorobowej}), "DDORCA");

  ASSERT_EQ(bloki.size(), 2u);
  // Pension a side, disability, sickness, health, payer's pension and
  // disability, accident: 1 000,05 x 1,5 % = 15,00075, x 6,5 % = 65,00325,
  // x 2,45 % = 24,501225, x 1,67 % = 16,700835.
  EXPECT_EQ(Linie(bloki[0].begin() + 10, bloki[0].begin() + 17),
            (Linie{"0009760", "0001500", "0002450", "0000000", "0009760", "0006500", "0001670"}));
  EXPECT_EQ(bloki[1][12], "0000000");

  ASSERT_TRUE(frmRCP->Visible());
  const auto komorki = [&](int wiersz) {
    Linie k;
    for (int kolumna : {5, 6, 7, 8, 19})
      k.push_back(frmRCP->MSFlexGrid1.TextMatrix(wiersz, kolumna));
    return k;
  };
  EXPECT_EQ(komorki(1), (Linie{"1000,05", "195,2", "80", "24,5", "16,7"}));
  // 3 000 x 9,76 % = 292,80 a side; 45,00 + 195,00; no sickness; 50,10.
  EXPECT_EQ(komorki(2), (Linie{"3000", "585,6", "240", "0", "50,1"}));
}

}  // namespace
