// One employee's 2026 on a list, walked through the payroll list window at the
// rates the program ships, whose pension and disability stop at the ceiling of
// 282 600 zł: a month computed again once the next month was zeroed is refused
// and its card stays as it was made; a month whose card was not made holds up
// the next zeroing until its card is made, and the year then fills the ceiling
// exactly; December's card made from November's card, which carries the year,
// is the card the year's months give; an earlier month changed late by any path
// leaves every later card as the year done in order makes it, and a forgotten
// zeroing is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/rok_2026_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text_box.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/wyplata_miesiaca.h"
#include "records/zmiany_placy_sprzed_listy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const char kPeselAdamskiego[] = "75010112345";

const char kPytanieKartoteki[] =
    "Czy chcesz wykonać kartotekę z aktualnej na ten miesiac listy płac ";
const char kPytanieZerowania[] =
    " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?";

// ADAMSKI at 30 000 a month, every contribution due: January to September
// bring 270 000, which leaves 12 600 of October's pay under the ceiling (its
// pension 9,76 % = 1 229,76) and nothing of November's.
class Rok2026Test : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszPracownikow({Zatrudniony("ADAMSKI", "PIOTR", kPeselAdamskiego, 1, 30000)});
  }

  std::string PlikKart(int miesiac) const {
    return folder.ReadFile("ORVETA\\karta\\Biuro" + OkresMiesiaca(miesiac) + ".dta");
  }
  static double PlacaRoku() { return CzytajPlace(SciezkaPlikuPlac()).at(0).BruttoOd01.Number(); }
  // ADAMSKI's month loaded in the month card editor, as his annual card opens it.
  static FrmEdycjaKartoteki& EdytujMiesiac(int miesiac) {
    IdWybranejOsoby = kPeselAdamskiego;
    NazwiskoWybranejOsoby = "ADAMSKI";
    ImieWybranejOsoby = "PIOTR";
    frmEdycjaKartoteki.Show();
    frmEdycjaKartoteki->txtDataKartoteki.SetText(OkresMiesiaca(miesiac));
    frmEdycjaKartoteki->cmdPobierz.Click();
    return *frmEdycjaKartoteki;
  }
};

// The year walked to November: October's card run again at an October list
// date is refused before it writes anything, naming the month the pay file is
// prepared for and where October is corrected. October's card stays as made,
// with the year's pay before October and the pension on what the ceiling left.
TEST_F(Rok2026Test, AMonthBeforeTheNextZeroingIsRefusedAndItsCardStaysAsMade) {
  Przejdz(10);
  Zeruj(11);
  const std::string pazdziernik = PlikKart(10);
  const std::string place = PlikPlac();
  const std::size_t pokazane = dialogi.Shown().size();
  OtworzListe(10);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);

  frmlista->cmdKartoteka.Click();

  ASSERT_EQ(dialogi.Shown().size(), pokazane + 2);
  EXPECT_EQ(dialogi.Shown()[pokazane].prompt, kPytanieKartoteki);
  const testkit::ShownDialog& odmowa = dialogi.Shown().back();
  EXPECT_EQ(odmowa.prompt,
            "Plik płac listy Biuro jest przygotowany na miesiąc 11-2026 (zerowanie za ten miesiąc "
            "zostało wykonane) i nie ma już danych miesiąca 10-2026. Kartoteka nie została "
            "wykonana. Kartotekę wcześniejszego miesiąca popraw w oknie „Kartoteka Roczna” "
            "pracownika przyciskiem „Edycja kartoteki”.");
  EXPECT_EQ(odmowa.title, "Kartoteka z listy plac Biuro");
  EXPECT_EQ(odmowa.style, mb::kOkOnly + mb::kExclamation);
  EXPECT_EQ(PlikKart(10), pazdziernik);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\karta\\tymcz.kar"));
  EXPECT_EQ(PlikPlac(), place);
  const std::vector<RekordKarty> karty = Karty(10);
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].Pole130.Number(), 270000);
  EXPECT_DOUBLE_EQ(karty[0].SkladkaEmerytalna, 1229.76);
}

// October zeroed but not carded: November's zeroing names October and the
// list, and once the user says something was paid it writes nothing. October's
// card made then takes the year's pay before October, November's zeroing
// carries it, and the year's pension fills the ceiling exactly: 282 600 at
// 9,76 % is 27 581,76.
TEST_F(Rok2026Test, AZeroingAfterAMonthWithoutItsCardWaitsForThatCard) {
  Przejdz(9);
  Zeruj(10);
  const std::string place = PlikPlac();
  OtworzListe(11);
  dialogi.Answer(answer::kOk).Answer(answer::kNo);

  frmlista->CmdZerowanie.Click();

  const std::vector<std::string> pytania = dialogi.Prompts();
  ASSERT_GE(pytania.size(), 2u);
  EXPECT_EQ(pytania[pytania.size() - 2], kPytanieZerowania);
  EXPECT_EQ(pytania.back(),
            "Brak kartoteki miesiąca 10-2026 listy Biuro, a zerowanie dodaje do sumy zarobków od "
            "01.01 to, co wypłacono w tym miesiącu. Czy w miesiącu 10-2026 nic nie wypłacono? "
            "Tak: zerowanie doda 0. Nie: zerowanie nie zostanie wykonane; najpierw wykonaj "
            "kartotekę miesiąca 10-2026.");
  EXPECT_EQ(PlikPlac(), place);
  EXPECT_EQ(PlacaRoku(), 270000);

  UtworzKartoteke(10);
  Zeruj(11);
  UtworzKartoteke(11);

  EXPECT_EQ(PlacaRoku(), 300000);
  double emerytalneRoku = 0;
  for (int m = 1; m <= 11; ++m) {
    const std::vector<RekordKarty> karty = Karty(m);
    ASSERT_EQ(karty.size(), 1u) << m;
    emerytalneRoku += karty[0].SkladkaEmerytalna;
  }
  EXPECT_DOUBLE_EQ(Karty(10)[0].SkladkaEmerytalna, 1229.76);
  EXPECT_DOUBLE_EQ(Karty(11)[0].SkladkaEmerytalna, 0);
  EXPECT_NEAR(emerytalneRoku, 27581.76, 0.005);
}

// ADAMSKI without the employee's social insurance: his cards store no base, so
// the year's income is what they paid beyond it, 330 000 before December, and
// December's tax is at 32 %. December's card made from November's card, which
// carries the year while the fingerprint beside it holds, is byte for byte the
// card made from the year's months: with that fingerprint gone, and with
// November's card written without the year, as an earlier version wrote it.
TEST_F(Rok2026Test, DecembersCardFromNovembersCarriedYearIsTheCardTheYearsMonthsGive) {
  RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
  placa.Emerytalna = placa.Rentowa = placa.Chorobowa = 0;
  ZapiszPlace({placa});
  Przejdz(11);
  Zeruj(12);

  UtworzKartoteke(12);
  const std::string zListopada = PlikKart(12);

  std::filesystem::remove(
      platform::LinuxPath(SciezkaOdciskuRoku(AktualnaLista(), OkresMiesiaca(11))));
  UtworzKartoteke(12);
  EXPECT_EQ(PlikKart(12), zListopada);
  EXPECT_NE(dialogi.Shown()
                .at(dialogi.Shown().size() - 2)
                .prompt.find("Nie można sprawdzić roku kartoteki listy płac Biuro za 11-2026"),
            std::string::npos)
      << "November's card whose fingerprint is gone is named";

  std::vector<RekordKarty> listopad = Karty(11);
  ASSERT_EQ(listopad.size(), 1u);
  EXPECT_DOUBLE_EQ(listopad[0].Pole129.Number(), 300000);
  listopad[0].Pole129 = platform::Variant();
  testkit::ZapiszKarty(SciezkaPlikuKart(OkresMiesiaca(11)), listopad);
  UtworzKartoteke(12);

  EXPECT_EQ(PlikKart(12), zListopada);
  const std::vector<RekordKarty> grudzien = Karty(12);
  ASSERT_EQ(grudzien.size(), 1u);
  EXPECT_DOUBLE_EQ(grudzien[0].Pole129.Number(), 330000);
  EXPECT_DOUBLE_EQ(grudzien[0].StawkaP, .32);
}

// A person hired on 1 July at 25 000, carded July to December: each month
// 25 000 - 3 427,50 - 250 = 21 322,50, the year with December 6 x 21 322,50 =
// 127 935, December's base of 21 323 crossing 120 000 by 7 935: 13 388 x 12 % +
// 7 935 x 32 % = 4 145,76, less 300: 3 846 (3 546 where the costs of the six
// months before the hire were counted too). November stays below: 2 259.
TEST_F(Rok2026Test, AMidYearHiresYearBearsTheCostsOfTheMonthsHeWasEmployed) {
  RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
  placa.Zasadnicza = 25000;
  placa.DataZatrudnienia = "01-07-2026";
  ZapiszPlace({placa});
  for (int m = 7; m <= 12; ++m) {
    Zeruj(m);
    UtworzKartoteke(m);
  }
  ASSERT_EQ(Karty(11).size(), 1u);
  EXPECT_DOUBLE_EQ(Karty(11)[0].PodatekNetto, 2259) << "November";
  ASSERT_EQ(Karty(12).size(), 1u);
  EXPECT_DOUBLE_EQ(Karty(12)[0].PodatekNetto, 3846) << "December";
}

// A person born on 1 May 2000, paid 15 000 a month: January to April free of
// tax by his age, May to December taxed, each 15 000 - 2 056,50 - 250 =
// 12 693,50, 12 % of 12 694 less 300: 1 223. The taxed months to December come
// to 8 x 12 693,50 = 101 548, below 120 000: 1 223 every month (2 610 in
// October and 3 762 in November and December where the freed months counted
// toward the threshold).
TEST_F(Rok2026Test, IncomeFreedByAgeDoesNotCountTowardTheThreshold) {
  Pracownik mlody = Zatrudniony("MŁODY", "JAN", "00250112345", 1, 15000);
  mlody.osoba.DataUrodzenia = "01-05-2000";
  ZapiszPracownikow({mlody});
  Przejdz(12);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const std::vector<RekordKarty> karty = Karty(m);
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_DOUBLE_EQ(karty[0].PodatekNetto, m <= 4 ? 0 : 1223);
  }
}

// A person of 24 paid 5 000 a month, on maternity benefit from 16 May: 16 days
// at 150, 2 400, beside pay freed of tax by her age. The freed pay takes none
// of the relief: the benefit's 12 %, 288, is below the 300, none withheld
// (200 where the freed pay had used 211,56 of it), 288 of the relief used.
TEST_F(Rok2026Test, ABenefitBesidePayFreedByAgeTakesTheWholeRelief) {
  Pracownik mloda = Zatrudniony("MŁODA", "EWA", "02270112345", 1, 5000);
  mloda.osoba.DataUrodzenia = "01-07-2002";
  ZapiszPracownikow({mloda});
  RodzajPlatnika = "PU";  // the payer pays the benefits
  Zeruj(5);
  RekordPlacy placa = CzytajPlace(SciezkaPlikuPlac()).at(0);
  testkit::UstawNieobecnosc(placa, "16-05-2026", "31-05-2026", 16, "311", 150, "100");
  ZapiszPlace({placa});
  UtworzKartoteke(5);
  const std::vector<RekordKarty> maj = Karty(5);
  ASSERT_EQ(maj.size(), 1u);
  EXPECT_DOUBLE_EQ(maj[0].ZasilekMacierzynski, 2400);
  EXPECT_DOUBLE_EQ(maj[0].PodatekNetto, 0);
  EXPECT_DOUBLE_EQ(maj[0].PodatekOdZasilkow, 0);
  EXPECT_DOUBLE_EQ(UlgaWykorzystanaKarty(maj[0]), 288);
}

// ADAMSKI's October recomputed in the month card editor from its own gross and
// bases is the payroll's card: the pension on the 12 600 the ceiling leaves,
// the tax past the threshold at 32 %, every box as the card holds it; saved, the
// card file is byte for byte as the payroll made it.
TEST_F(Rok2026Test, TheEditorRecomputesAHighEarnersOctoberAsThePayrollDid) {
  Przejdz(10);
  const std::string pazdziernik = PlikKart(10);
  const RekordKarty karta = Karty(10).at(0);
  FrmEdycjaKartoteki& e = EdytujMiesiac(10);
  for (platform::TextBox* pole : {&e.txtSkladkaEmerytalna, &e.txtPodatekNetto, &e.txtDoWyplaty})
    pole->SetText("0");

  e.txtPodstawaZUS.PressKey(13);

  EXPECT_EQ(e.txtSkladkaEmerytalna.Text(), "1229,76");
  const std::vector<std::pair<platform::TextBox*, double>> pola = {
      {&e.txtSkladkaEmerytalna, karta.SkladkaEmerytalna},
      {&e.txtSkladkaRentowa, karta.SkladkaRentowa},
      {&e.txtSklRentZP, karta.SklRentZP},
      {&e.txtSkladkaChorobowa, karta.SkladkaChorobowa},
      {&e.txtSkladkaWypadkowa, karta.SkladkaWypadkowa},
      {&e.txtPodatekBrutto, karta.PodatekBrutto},
      {&e.txtKasaChorych, karta.KasaChorych},
      {&e.txtSkladkaZDRI, karta.SkladkaZDRI},
      {&e.txtPodatekNetto, karta.PodatekNetto},
      {&e.txtDoWyplaty, karta.DoWyplaty}};
  for (const auto& [pole, wartosc] : pola)
    EXPECT_EQ(pole->Text(), platform::CStr(wartosc)) << pole->Name();
  EXPECT_DOUBLE_EQ(karta.StawkaP, .32);
  e.cmdZapisz.Click();
  frmEdycjaKartoteki.Destroy();
  EXPECT_EQ(PlikKart(10), pazdziernik);
}

// The year of ADAMSKI at 30 000 and NOWAK at 4 000, with an earlier month
// changed late by each path a user has: every later card is byte for byte the
// card of the same year done in order, the change made in its own month.
class ZmianyRoku : public Rok2026Test {
 protected:
  void SetUp() override {
    Rok2026Test::SetUp();
    ZapiszPracownikow({Zatrudniony("ADAMSKI", "PIOTR", kPeselAdamskiego, 1, 30000),
                       Zatrudniony("NOWAK", "ANNA", kPeselNowak, 2, 4000)});
  }

  // The payer's files made anew, as SetUp makes them.
  void OdNowa() {
    TearDown();
    std::filesystem::remove_all(folder.Path() / "ORVETA");
    SetUp();
  }

  // The year walked in order, `poKarcie` called after each month's card; the
  // twelve card files.
  std::vector<std::string> Rok(const std::function<void(int)>& poKarcie) {
    std::vector<std::string> karty;
    for (int m = 1; m <= 12; ++m) {
      Zeruj(m);
      UtworzKartoteke(m);
      poKarcie(m);
    }
    for (int m = 1; m <= 12; ++m)
      karty.push_back(PlikKart(m));
    return karty;
  }

  // ADAMSKI's January corrected in the month card editor (PoprawMiesiac).
  void PoprawStyczen(bool poPozniejszychKartach = false) {
    PoprawMiesiac(1, poPozniejszychKartach);
  }
  // ADAMSKI's month loaded in the editor and saved with nothing changed.
  static void ZapiszBezZmian(int miesiac) {
    EdytujMiesiac(miesiac).cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  }
  // A list of the month holding one line of NOWAK's of that gross.
  static void ZapiszLinie(RodzajListyDodatkowej rodzaj, int miesiac, double brutto) {
    RekordListyDodatkowej linia;
    linia.Nazwisko = "NOWAK";
    linia.Imie = "ANNA";
    linia.Pesel = kPeselNowak;
    linia.StawkaPodatku = 0.12;
    linia.Brutto = brutto;
    linia.Kwota1 = brutto;
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(rodzaj, SkrotListy, OkresMiesiaca(miesiac)), {linia});
  }
  // ADAMSKI's month corrected in the month card editor: 1 000 less of bonus,
  // so 1 000 less of gross and of each base. After later months' cards, the
  // save names them as made on a year changed since.
  void PoprawMiesiac(int miesiac, bool poPozniejszychKartach = false) {
    if (poPozniejszychKartach)
      dialogi.Answer(answer::kOk);
    FrmEdycjaKartoteki& e = EdytujMiesiac(miesiac);
    for (platform::TextBox* pole :
         {&e.txtBrutto, &e.txtPodstawaZUS, &e.txtPodstawaZdrowotna, &e.txtPodstawaPodatku})
      pole->SetText(platform::CStr(LiczbaZPola(*pole) - 1000));
    e.cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  }
  // The list's year from the month `od` to December's card: `wHistorii(0)`
  // before the first zeroing, `wHistorii(m)` after each month's card (after
  // December's zeroing for December), `poKarcie(m)` after each month's card to
  // November's. A month `bezKarty` is zeroed without its card, and the next
  // zeroing is told nothing was paid in it.
  void RokHistorii(int od, const std::function<void(int)>& wHistorii, int bezKarty,
                   const std::function<void(int)>& poKarcie) {
    wHistorii(0);
    for (int m = od; m <= 12; ++m) {
      if (m == 1)
        dialogi.Answer(answer::kOk);
      dialogi.Answer(answer::kOk);
      if (bezKarty > 0 && m == bezKarty + 1)
        dialogi.Answer(answer::kYes);
      OtworzListe(m);
      frmlista->CmdZerowanie.Click();
      if (m == 12)
        wHistorii(12);
      if (m == bezKarty)
        continue;
      UtworzKartoteke(m);
      if (m < 12) {
        wHistorii(m);
        poKarcie(m);
      }
    }
  }
  // The earlier pay of the year typed for each key before the list's first
  // month, as the pay window stores it, or, as records written before it was
  // kept hold it, in field 130.
  void WpiszPlaceSprzedListy(const std::vector<std::pair<std::string, double>>& kwoty,
                             bool wPolu130) const {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    for (RekordPlacy& placa : place)
      for (const auto& [pesel, kwota] : kwoty)
        if (placa.Pesel == pesel) {
          placa.BruttoOd01 = kwota;
          if (!wPolu130)
            placa.PlacaSprzedListy = kwota;
        }
    ZapiszPlace(place);
  }
  // The list without NOWAK, who is employed elsewhere.
  void UsunNowak() const {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    std::erase_if(place, [](const RekordPlacy& p) { return p.Pesel == kPeselNowak; });
    ZapiszPlace(place);
    ZapiszOsoby({Zatrudniony("ADAMSKI", "PIOTR", kPeselAdamskiego, 1, 30000).osoba});
  }
  // NOWAK's records added to the list with his earlier pay typed.
  void DopiszNowak(double sprzedListy) const {
    ZapiszOsoby({Zatrudniony("ADAMSKI", "PIOTR", kPeselAdamskiego, 1, 30000).osoba,
                 Zatrudniony("NOWAK", "ANNA", kPeselNowak, 2, 4000).osoba});
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    RekordPlacy nowak = Zatrudniony("NOWAK", "ANNA", kPeselNowak, 2, 4000).placa;
    nowak.BruttoOd01 = sprzedListy;
    nowak.PlacaSprzedListy = sprzedListy;
    place.push_back(nowak);
    ZapiszPlace(place);
  }
  // NOWAK's field 130 typed higher in the pay window: the earlier pay takes
  // the change, recorded for the year's cards, as the window saves it.
  void PoprawPole130Nowak(double o) const {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    for (RekordPlacy& placa : place)
      if (placa.Pesel == kPeselNowak) {
        placa.BruttoOd01 = LiczbaPola(placa.BruttoOd01) + o;
        placa.PlacaSprzedListy = LiczbaPola(placa.PlacaSprzedListy) + o;
      }
    ZapiszPlace(place);
    DopiszZmianePlacySprzedListy(SciezkaZmianPlacySprzedListy(AktualnaLista(), OkresMiesiaca(12)),
                                 {kPeselNowak, "NOWAK ANNA", DataListy, std::nullopt});
  }
  static std::string PlikListy(RodzajListyDodatkowej rodzaj, int miesiac) {
    return platform::LinuxPath(SciezkaListyDodatkowej(rodzaj, SkrotListy, OkresMiesiaca(miesiac)));
  }

  static constexpr char kPeselNowak[] = "84021512348";
};

TEST_F(ZmianyRoku, EveryLaterCardIsTheCardOfTheYearDoneInOrder) {
  using Krok = std::function<void(int)>;
  const auto nic = [](int) {};
  std::string kopiaStycznia;
  std::filesystem::file_time_type czasStycznia;
  const struct {
    const char* opis;
    Krok wzor;    // the change made in its own month, the year done in order
    Krok zmiana;  // the same change made late
    int odMiesiaca;
  } przypadki[] = {
      {"January corrected in the editor after March, then March saved unchanged",
       [this](int m) {
         if (m == 1)
           PoprawStyczen();
       },
       [this](int m) {
         if (m == 3) {
           PoprawStyczen(true);
           ZapiszBezZmian(3);
         }
       },
       4},
      {"January corrected in the editor after November",
       [this](int m) {
         if (m == 1)
           PoprawStyczen();
       },
       [this](int m) {
         if (m == 11)
           PoprawStyczen(true);
       },
       12},
      {"an additional payment added to October after November, an hours line in March",
       [](int m) {
         if (m == 3)
           ZapiszLinie(RodzajListyDodatkowej::kGodziny, 3, 1500);
         if (m == 10)
           ZapiszLinie(RodzajListyDodatkowej::kDodatki, 10, 2000);
       },
       [](int m) {
         if (m == 3)
           ZapiszLinie(RodzajListyDodatkowej::kGodziny, 3, 1500);
         if (m == 11)
           ZapiszLinie(RodzajListyDodatkowej::kDodatki, 10, 2000);
       },
       12},
      {"March's hours list deleted after November", nic,
       [](int m) {
         if (m == 3)
           ZapiszLinie(RodzajListyDodatkowej::kGodziny, 3, 1500);
         if (m == 11)
           std::filesystem::remove(PlikListy(RodzajListyDodatkowej::kGodziny, 3));
       },
       12},
      {"January restored from a backup with its old time after November", nic,
       [&](int m) {
         const std::filesystem::path styczen = platform::LinuxPath(SciezkaPlikuKart("2601"));
         if (m == 1) {
           kopiaStycznia = folder.ReadFile("ORVETA\\karta\\Biuro2601.dta");
           czasStycznia = std::filesystem::last_write_time(styczen);
           PoprawStyczen();
         }
         if (m == 11) {
           folder.WriteFile("ORVETA\\karta\\Biuro2601.dta", kopiaStycznia);
           std::filesystem::last_write_time(styczen, czasStycznia);
         }
       },
       12},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    const std::vector<std::string> wzor = Rok(p.wzor);
    OdNowa();
    const std::vector<std::string> zmiana = Rok(p.zmiana);
    const std::vector<RekordKarty> grudzien = Karty(12);
    ASSERT_EQ(grudzien.size(), 2u);
    for (int m = p.odMiesiaca; m <= 12; ++m)
      EXPECT_EQ(zmiana[static_cast<std::size_t>(m - 1)], wzor[static_cast<std::size_t>(m - 1)])
          << m;
  }
}

// October's card made with the list date moved on but the zeroing for October
// forgotten is refused naming both months, and writes nothing; so is a zeroing
// for November over the month skipped. Done in order then, the year's cards are
// those of the year done in order from the start.
TEST_F(ZmianyRoku, AForgottenZeroingIsRefusedNamingBothMonths) {
  const std::vector<std::string> wzor = Rok([](int) {});
  OdNowa();
  Przejdz(9);
  const std::string place = PlikPlac();
  OtworzListe(10);
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Plik płac listy Biuro jest przygotowany na miesiąc 09-2026, a data listy jest z "
            "miesiąca 10-2026: zerowanie za miesiąc 10-2026 nie zostało wykonane. Kartoteka nie "
            "została wykonana. Najpierw wykonaj zerowanie za miesiąc 10-2026.");
  EXPECT_EQ(dialogi.Shown().back().title, "Kartoteka z listy plac Biuro");
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuKart(OkresMiesiaca(10))));

  OtworzListe(11);
  dialogi.Answer(answer::kOk);
  frmlista->CmdZerowanie.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Plik płac listy Biuro jest przygotowany na miesiąc 09-2026, a data listy jest z "
            "miesiąca 11-2026: zerowanie miesięcy między nimi nie zostało wykonane. Zerowanie nie "
            "zostało wykonane; najpierw wykonaj zerowanie i kartotekę każdego miesiąca po kolei.");
  EXPECT_EQ(dialogi.Shown().back().title, "Zerowanie listy Biuro");
  EXPECT_EQ(PlikPlac(), place);

  for (int m = 10; m <= 12; ++m) {
    Zeruj(m);
    UtworzKartoteke(m);
  }
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(PlikKart(m), wzor[static_cast<std::size_t>(m - 1)]) << m;
}

// Each list history with each change made after November's card: December's
// card carries the year's bases before December that the same year computed by
// hand gives, the earlier pay typed with what the list's months stored (NOWAK
// 4 000 and ADAMSKI 30 000 a month, a month not paid adding nothing), taken
// from November's carried year (fast) or from the months once the fingerprint
// beside November's card is gone (slow), byte for byte the same card.
TEST_F(ZmianyRoku, DecembersYearIsTheEarlierPayTypedAndTheStoredMonthsWhateverTheHistory) {
  enum class Historia {
    kOdStycznia,
    kOdKwietniaWpisana,   // January to March typed as earlier pay
    kOdKwietniaWPolu130,  // January to March typed into field 130 of records written before
    kSierpienBezWyplat,   // August zeroed, no card, "nic nie wypłacono" answered Tak
    kWrzesienUsuniety,    // September's card file deleted after October's card
    kNowakOdLipca,        // NOWAK joins in July, January to June typed as earlier pay
    kPolePoprawione,      // NOWAK's field 130 typed 5 000 higher after November
  };
  const struct {
    const char* opis;
    Historia historia;
    double nowak;  // the year before December by hand, no change
    double adamski;
  } historie[] = {
      {"kept since January", Historia::kOdStycznia, 44000, 330000},
      {"begun in April, the earlier pay typed", Historia::kOdKwietniaWpisana, 44000, 330000},
      {"begun in April, field 130 typed", Historia::kOdKwietniaWPolu130, 44000, 330000},
      {"August answered nothing paid", Historia::kSierpienBezWyplat, 40000, 300000},
      {"September's card file deleted", Historia::kWrzesienUsuniety, 40000, 300000},
      {"NOWAK joining in July", Historia::kNowakOdLipca, 44000, 330000},
      {"a field typed over after November", Historia::kPolePoprawione, 49000, 330000},
  };
  std::string kopiaCzerwca;
  std::filesystem::file_time_type czasCzerwca;
  const std::filesystem::path czerwiec = platform::LinuxPath(SciezkaPlikuKart("2606"));
  const struct {
    const char* opis;
    std::function<void(int)> poKarcie;  // called after each month's card to November's
    double nowak;                       // what it changes of the year by hand
    double adamski;
  } zmiany[] = {
      {"none", [](int) {}, 0, 0},
      {"ADAMSKI's June corrected in the editor",
       [this](int m) {
         if (m == 11)
           PoprawMiesiac(6, true);
       },
       0, -1000},
      {"an additional payment of NOWAK's added to October",
       [](int m) {
         if (m == 11)
           ZapiszLinie(RodzajListyDodatkowej::kDodatki, 10, 2000);
       },
       2000, 0},
      {"June's hours list deleted",
       [](int m) {
         if (m == 6)
           ZapiszLinie(RodzajListyDodatkowej::kGodziny, 6, 1500);
         if (m == 11)
           std::filesystem::remove(PlikListy(RodzajListyDodatkowej::kGodziny, 6));
       },
       0, 0},
      {"June restored from a backup with its old time",
       [&](int m) {
         if (m == 6) {
           kopiaCzerwca = folder.ReadFile("ORVETA\\karta\\Biuro2606.dta");
           czasCzerwca = std::filesystem::last_write_time(czerwiec);
           PoprawMiesiac(6);
         }
         if (m == 11) {
           folder.WriteFile("ORVETA\\karta\\Biuro2606.dta", kopiaCzerwca);
           std::filesystem::last_write_time(czerwiec, czasCzerwca);
         }
       },
       0, 0},
  };
  for (const auto& h : historie) {
    for (const auto& z : zmiany) {
      SCOPED_TRACE(std::string(h.opis) + ", " + z.opis);
      OdNowa();
      RokHistorii(
          h.historia == Historia::kOdKwietniaWpisana || h.historia == Historia::kOdKwietniaWPolu130
              ? 4
              : 1,
          [&](int m) {
            if (h.historia == Historia::kOdKwietniaWpisana && m == 0)
              WpiszPlaceSprzedListy({{kPeselAdamskiego, 90000}, {kPeselNowak, 12000}}, false);
            if (h.historia == Historia::kOdKwietniaWPolu130 && m == 0)
              WpiszPlaceSprzedListy({{kPeselAdamskiego, 90000}, {kPeselNowak, 12000}}, true);
            if (h.historia == Historia::kNowakOdLipca && m == 0)
              UsunNowak();
            if (h.historia == Historia::kNowakOdLipca && m == 6)
              DopiszNowak(24000);
            if (h.historia == Historia::kWrzesienUsuniety && m == 10)
              std::filesystem::remove(platform::LinuxPath(SciezkaPlikuKart("2609")));
            if (h.historia == Historia::kPolePoprawione && m == 12)
              PoprawPole130Nowak(5000);
          },
          h.historia == Historia::kSierpienBezWyplat ? 8 : 0, z.poKarcie);

      const std::string szybko = PlikKart(12);
      std::filesystem::remove(
          platform::LinuxPath(SciezkaOdciskuRoku(AktualnaLista(), OkresMiesiaca(11))));
      UtworzKartoteke(12);
      EXPECT_EQ(PlikKart(12), szybko);
      for (const RekordKarty& karta : Karty(12))
        EXPECT_DOUBLE_EQ(karta.Pole130.Number(),
                         karta.Pesel == kPeselNowak ? h.nowak + z.nowak : h.adamski + z.adamski)
            << karta.Nazwisko;
      EXPECT_EQ(Karty(12).size(), 2u);
    }
  }
}

}  // namespace
}  // namespace trelvin
