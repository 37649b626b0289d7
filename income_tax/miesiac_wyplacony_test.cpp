// A month paid, walked through the windows at the shipped 2026 rates: one
// employee's October paid by pay, by pay and a benefit, by a benefit alone
// (maternity, sickness), by an additional-payments line alone, or by nothing.
// Every output that asks whether the month was paid gives the hand figures:
// the card's costs, PIT-4's row of wages and row of benefits, PIT-4R, PIT-11's
// costs and the certificate.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/zakladki_list.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "payroll/rok_2026_fixture.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const char kPesel[] = "85031512345";
constexpr int kPazdziernik = 10;

// A sick period from the 1st of October at a daily base of 200, of at least
// ten days.
struct Okres {
  const char* kod;  // "311" maternity, "313" sickness benefit
  int dni;
  const char* procent;
};

// The five boxes of a PIT-4 row.
using WierszPit4 = std::vector<std::string>;

struct Przypadek {
  const char* nazwa;
  double zasadnicza;               // the base pay of October
  std::optional<Okres> okres;      // benefits the payer pays
  const char* dodatek;             // an additional payment typed on its page, or none
  double kosztyKarty;              // the card's costs
  WierszPit4 wynagrodzenia;        // PIT-4 "1.Wynagrodzenia"
  WierszPit4 zasilki;              // PIT-4 "5.Zasiłki  z ubezp.społ."
  std::vector<std::string> pit4r;  // PIT-4R October: taxpayers, advances
  std::string kosztyPit11;         // PIT-11 October's costs, "" when the row shows none
  std::string kosztyRokuPit11;
  std::vector<std::string> zaswiadczenie;  // gross, tax, net, costs
};

void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << p.nazwa;
}

const WierszPit4 kPusty = {"0", "0", "0", "0", "0"};

// Pay 6 000: contributions 13,71 % 822,60; health 9 % of 5 177,40 465,97, none
// deducted from the tax; costs 250; tax 12 % of 4 927 less the relief 300: 291.
// Half a month's pay 3 000 (contributions 411,30, health 232,98, tax 12 % of
// 2 339 = 280,68 less the relief: none, 19,32 of it unused) with 15 days of
// sickness benefit 15 x 200 x 80 % = 2 400, its tax 288 - 19,32 = 269.
// Maternity 31 x 200 = 6 200, its tax 12 % less the relief the month left
// unused: 744 - 300 = 444. Sickness benefit 31 x 200 x 80 % = 4 960, its tax
// 595,20 - 300 = 295. The bonus 1 700 on unpaid leave: contributions 233,07,
// health 132,02; as the month's first payment it takes the month's costs 250
// of the pay record, which its card made without pay could not, and the relief
// 300: its tax base 1 467 - 250 = 1 217, 12 % 146,04 less 300: no tax, net
// 1 334,91.
// clang-format off
const Przypadek kPrzypadki[] = {
    {"pay", 6000, std::nullopt, nullptr, 250,
     {"1", "5177,4", "465,97", "0", "291"}, kPusty,
     {"1", "291"}, "250", "250", {"6000", "291", "4420,43", "250"}},
    {"pay and sickness benefit", 6000, Okres{"313", 15, "80"}, nullptr, 250,
     {"1", "2588,7", "232,98", "0", "0"}, {"1", "2400", "0", "0", "269"},
     {"1", "269"}, "250", "250", {"5400", "269", "4486,72", "250"}},
    {"maternity alone", 0, Okres{"311", 31, "100"}, nullptr, 0,
     kPusty, {"1", "6200", "0", "0", "444"},
     {"0", "444"}, "0", "0", {"6200", "444", "5756", "0"}},
    {"sickness benefit alone", 0, Okres{"313", 31, "80"}, nullptr, 0,
     kPusty, {"1", "4960", "0", "0", "295"},
     {"0", "295"}, "0", "0", {"4960", "295", "4665", "0"}},
    {"a bonus alone on unpaid leave", 0, std::nullopt, "1700", 0,
     {"1", "1467", "132,02", "0", "0"}, kPusty,
     {"1", "0"}, "250", "250", {"1700", "0", "1334,91", "250"}},
    {"nothing", 0, std::nullopt, nullptr, 0,
     kPusty, kPusty,
     {"0", "0"}, "0", "0", {"0", "0", "0", "0"}},
};
// clang-format on

class MiesiacWyplaconyTest : public Rok2026Fixture,
                             public ::testing::WithParamInterface<Przypadek> {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszPracownikow({Zatrudniony("NOWAK", "ANNA", kPesel, 1, 6000)});
    for (const char* folderListy :
         {"Pit4", "Dodatki", "Godziny", "Trzynastki", "Urlopy", "Jubileu"})
      std::filesystem::create_directories(folder.Path() / "ORVETA" / folderListy);
    ZapiszKadry();
    SymbolZestawu = "A";
  }

  // October zeroed, its pay and sick periods set in the pay record, the card
  // made, and the additional payment typed on its page and worked out.
  void WyplacPazdziernik(const Przypadek& p) {
    Zeruj(kPazdziernik);
    UstawPlace(p);
    UtworzKartoteke(kPazdziernik);
    if (p.dodatek)
      WyliczDodatek(p.dodatek);
    frmlista.Unload();
  }

  static void UstawPlace(const Przypadek& p) {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    RekordPlacy& placa = place.at(0);
    placa.Zasadnicza = p.zasadnicza;
    if (const std::optional<Okres>& o = p.okres) {
      placa.SredniaCH1 = 200;
      placa.Liczbadni1 = o->dni;
      placa.OkresOd1 = "01-10-2026";
      placa.OkresDo1 = std::to_string(o->dni) + "-10-2026";
      placa.KodPrzerwy1 = o->kod;
      placa.Ch1Pr = o->procent;
    }
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }

  // The month's additional-payments list made when its page is first chosen.
  void WyliczDodatek(const std::string& kwota) {
    OtworzListe(kPazdziernik);
    dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(2);
    frmlista->lstlista.ClickItem(0);
    StronaDodatkow& strona = ZakladkiListy().dodatki;
    strona.txtDodatek1.SetText(kwota);
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();
  }

  static void ZapiszKadry() {
    testkit::ZapiszKadry(SciezkaPlikuKadr(SkrotListy),
                         {testkit::KadryZatrudnionego(kPesel, "ANNA", "01-02-2024")});
  }

  static void WybierzNowak() {
    IdWybranejOsoby = kPesel;
    NazwiskoWybranejOsoby = "NOWAK";
    ImieWybranejOsoby = "ANNA";
    ListaWybranejOsoby = SkrotListy;
  }

  static WierszPit4 Wiersz(platform::TextBox& ilosc, platform::TextBox& suma,
                           platform::TextBox& pobrana, platform::TextBox& odliczona,
                           platform::TextBox& zaliczka) {
    return {ilosc.Text(), suma.Text(), pobrana.Text(), odliczona.Text(), zaliczka.Text()};
  }
};

TEST_P(MiesiacWyplaconyTest, EveryOutputTellsTheMonthPaidByOneRule) {
  const Przypadek& p = GetParam();
  WyplacPazdziernik(p);

  ASSERT_EQ(Karty(kPazdziernik).size(), 1u);
  EXPECT_DOUBLE_EQ(Karty(kPazdziernik)[0].KosztyUzyskania, p.kosztyKarty) << "the card's costs";

  DataListy = DataMiesiaca(kPazdziernik);
  frmPit4->CmdWyliczPIT4.Click();
  FrmPit4& pit4 = *frmPit4;
  EXPECT_EQ(Wiersz(pit4.TxtIlosc1, pit4.txtSumaWyplat1, pit4.txtPobrane1, pit4.txtOdliczone1,
                   pit4.txtZaliczka1),
            p.wynagrodzenia)
      << "PIT-4 1.Wynagrodzenia";
  EXPECT_EQ(Wiersz(pit4.txtIlosc5, pit4.txtSumawyplat5, pit4.txtPobrane5, pit4.txtOdliczone5,
                   pit4.txtZaliczka5),
            p.zasilki)
      << "PIT-4 5.Zasiłki";
  pit4.cmdZapiszPit4.Click();
  frmPit4.Unload();

  frmDaneDoPIT4R->cmdPobierzDane.Click();
  EXPECT_EQ((std::vector<std::string>{frmDaneDoPIT4R->MSFlexGrid1.TextMatrix(kPazdziernik, 1),
                                      frmDaneDoPIT4R->MSFlexGrid1.TextMatrix(kPazdziernik, 2)}),
            p.pit4r)
      << "PIT-4R";
  frmDaneDoPIT4R.Unload();

  WybierzNowak();
  frmPit11->cmdPobierz.Click();
  EXPECT_EQ(frmPit11->lbkosztU(kPazdziernik - 1).Caption(), p.kosztyPit11) << "PIT-11";
  EXPECT_EQ(frmPit11->txtRazemKoszty.Text(), p.kosztyRokuPit11) << "PIT-11";
  frmPit11.Unload();

  PokazZaswiadczenia();
  frmZaswiadczenia->txtODData.SetText("1026");
  frmZaswiadczenia->txtDoData.SetText("1026");
  frmZaswiadczenia->cmdPobierzDane.Click();
  const FrmZaswiadczenia& z = *frmZaswiadczenia;
  EXPECT_EQ((std::vector<std::string>{z.txtRazemBrutto.Text(), z.txtRazemZaliczka.Text(),
                                      z.txtRazemNetto.Text(), z.txtRazemKosztyU.Text()}),
            p.zaswiadczenie)
      << "the certificate";
  frmZaswiadczenia.Unload();
}

INSTANTIATE_TEST_SUITE_P(Miesiace, MiesiacWyplaconyTest, ::testing::ValuesIn(kPrzypadki));

}  // namespace
}  // namespace trelvin
