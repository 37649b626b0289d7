// A trip's settlement as the user drives the window: amounts typed after the
// last leg, a loaded trip edited, a leg deleted, a leg half edited, a leg taken
// back among legs of other countries, a leg typed and not added, a leg changed
// after its computation, an allowances total typed, the month's last trip
// deleted. In each the printout, the screen, the saved file and the trip
// loaded again say the same, and nothing typed is lost without a question;
// the hour boxes take a time in three spellings and refuse any other text; a
// date typed into a date box stays as typed and the calendar closes.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "testkit/printer_capture.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

// What the settlement printed: the trip number of its title and the amount
// of its amount line.
struct Wydrukowane {
  std::string numer;
  std::string doWyplaty;
  std::string razem;
};

class FrmDelegacjeZgodnoscTest : public DelegacjeTest {
 protected:
  // Types the text into the box as the user does: the old text selected and
  // replaced key by key.
  static void Wpisz(platform::TextBox& pole, const std::string& tekst) {
    pole.SetText("");
    pole.Type(tekst);
  }

  // A domestic leg of the day given, 08,00 to 20,00 at 45 zł: one allowance.
  static void WpiszOdcinek(const std::string& skad, const std::string& dokad,
                           const std::string& data) {
    Wpisz(frmDelegacje->txtMiejscowoscW, skad);
    Wpisz(frmDelegacje->txtDataW, data);
    Wpisz(frmDelegacje->txtGodzinaW, "08,00");
    Wpisz(frmDelegacje->txtMiejscowoscP, dokad);
    Wpisz(frmDelegacje->txtDataP, data);
    Wpisz(frmDelegacje->txtGodzinaP, "20,00");
  }

  Wydrukowane Drukuj() {
    dialogi_.Answer(answer::kYes);
    frmDelegacje->CmdDrukujRozliczenie.Click();
    const std::vector<std::string> linie = drukarka_.Texts();
    Wydrukowane w;
    const std::string tytul = "        Rozliczenie delegacji nr  ";
    for (std::size_t i = 0; i < linie.size(); ++i) {
      const std::string& linia = linie[i];
      if (linia.rfind(tytul, 0) == 0)
        w.numer = linia.substr(tytul.size());
      if (linia.rfind("|Kwota do ", 0) == 0) {
        const std::size_t kreska = linia.rfind('|', linia.size() - 2);
        w.doWyplaty = platform::Trim(linia.substr(kreska + 1, linia.size() - kreska - 2));
        const std::string& sumy = linie.at(i - 2);
        const std::size_t koniec = sumy.rfind('|', sumy.size() - 2);
        const std::size_t poczatek = sumy.rfind('|', koniec - 1);
        w.razem = platform::Trim(sumy.substr(poczatek + 1, koniec - poczatek - 1));
      }
    }
    return w;
  }

  // The trip in the window printed, then saved: the printout, the screen and
  // the saved trip file give the same number, total due and amount to pay.
  void SprawdzZgodnosc(const std::string& numer, const std::string& doWyplaty) {
    const Wydrukowane wydruk = Drukuj();
    EXPECT_EQ(wydruk.numer, numer);
    EXPECT_EQ(wydruk.doWyplaty, doWyplaty);
    EXPECT_EQ(frmDelegacje->txtNrDel.Text(), numer);
    EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), doWyplaty);
    EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), wydruk.razem);
    frmDelegacje->cmdZapiszDelegacje.Click();
    const Delegacja zapisana = CzytajDelegacje(
        SciezkaDelegacji(platform::CLng(platform::Val(numer)), *OkresZDaty("15-03-2007")));
    EXPECT_EQ(zapisana.naglowek.NumerDelegacji.Text(), numer);
    EXPECT_EQ(platform::CStr(zapisana.naglowek.DoWyplaty), doWyplaty);
    EXPECT_EQ(platform::CStr(zapisana.naglowek.Kwota()), wydruk.razem);
    double diety = 0;
    for (const PozycjaDelegacji& p : zapisana.pozycje)
      diety += p.WartoscPLN;
    EXPECT_DOUBLE_EQ(zapisana.naglowek.Diety, diety);
  }

  // The first printed line that begins with `poczatek`; empty when none does.
  std::string LiniaWydruku(const std::string& poczatek) const {
    for (const std::string& linia : drukarka_.Texts())
      if (linia.rfind(poczatek, 0) == 0)
        return linia;
    return "";
  }

  // A foreign leg's country, currency, daily allowance and rate typed.
  static void WpiszKraj(const std::string& kraj, const std::string& waluta,
                        const std::string& stawka, const std::string& kurs) {
    frmDelegacje->cmbKraj.SetText(kraj);
    frmDelegacje->cmbWaluta.SetText(waluta);
    frmDelegacje->cmbStawka.SetText(stawka);
    Wpisz(frmDelegacje->txtKursWaluty, kurs);
  }

  // The trip of the list's row loaded again with "&Edytuj delegacje".
  static void WczytajPonownie(int wiersz) {
    frmDelegacje->MSFlexGrid2.ClickCell(wiersz, 1);
    frmDelegacje->CmdEdytujDelegacje.Click();
  }

  testkit::PrinterCapture drukarka_;
};

// One leg of 45 zł, then a lump sum of 20 and an advance of 100 typed and
// "&Przelicz" pressed with the next leg's boxes half empty: -35.
TEST_F(FrmDelegacjeZgodnoscTest, AmountsTypedAfterTheLastLegReachTheTotalsAndThePrintout) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  Wpisz(frmDelegacje->txtRyczalt, "20");
  Wpisz(frmDelegacje->txtZaliczka, "100");
  EXPECT_EQ(frmDelegacje->lbRazemNaleznosc.Caption(), "65");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "-35");
  EXPECT_EQ(frmDelegacje->LbOgolem.Caption(), "Do Zwrotu");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_TRUE(dialogi_.Shown().empty()) << Dialogi();
  SprawdzZgodnosc("1", "-35");
}

// Trip 1 of KOWALSKI JAN, one leg of 45 zł and accommodation of 50, loaded for
// editing and given an advance of 220: -125.
TEST_F(FrmDelegacjeZgodnoscTest, AnAdvanceTypedIntoALoadedTripIsPrintedAsSaved) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 0, 45,
                       {Odcinek("1", "Kalisz", "10-03-2007", "Wrocław", "1,0000", "45")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  ASSERT_EQ(frmDelegacje->txtDoWyplaty.Text(), "95");
  Wpisz(frmDelegacje->txtZaliczka, "220");
  SprawdzZgodnosc("1", "-125");
}

// A loaded trip of two legs gets a third and an advance of 50; deleting its
// first leg keeps both, in the grid and in the file.
TEST_F(FrmDelegacjeZgodnoscTest, DeletingALegKeepsTheLegAndTheAdvanceTypedSinceLoading) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 0, 692.1,
                       {Odcinek("1", "Kalisz", "05-03-2007", "Berlin", "4,2000", "411,6"),
                        Odcinek("2", "Berlin", "06-03-2007", "Praga", "4,2000", "280,5")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  WpiszOdcinek("Praga", "Łódź", "07-03-2007");
  frmDelegacje->cmbKraj.SetText("Polska");
  frmDelegacje->cmbWaluta.SetText("PLN");
  frmDelegacje->cmbStawka.SetText("45");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  Wpisz(frmDelegacje->txtZaliczka, "50");

  frmDelegacje->MSFlexGrid3.ClickCell(1, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdUsunPozycje.Click();

  const std::vector<std::string> wiersze = WierszeSiatki(frmDelegacje->MSFlexGrid3);
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].substr(0, 9), "2|Berlin|");
  EXPECT_EQ(wiersze[1].substr(0, 8), "3|Praga|");
  EXPECT_EQ(frmDelegacje->txtZaliczka.Text(), "50");
  const Delegacja plik = CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007")));
  ASSERT_EQ(plik.pozycje.size(), 2u);
  EXPECT_EQ(plik.pozycje[1].MiejscowoscPrzyjazdu, "Łódź");
  EXPECT_EQ(plik.naglowek.Zaliczka, 50);
  SprawdzZgodnosc("1", "325,5");
}

// Trip 3's only leg taken back for editing, its arrival moved to 16,00 and
// recomputed, then another trip chosen for editing and Tak to the question:
// trip 3 is saved with the leg whole, half an allowance of 41 EUR at 1,0000.
TEST_F(FrmDelegacjeZgodnoscTest, AHalfEditedLegIsSavedWholeAsRecomputed) {
  ZapiszLicznik("07", {{3, 1, 3, "m"}});
  ZapiszDelegacjeOsoby(2, "15-03-2007", "NOWAK", "EWA", 0, 411.6,
                       {Odcinek("1", "Kalisz", "05-03-2007", "Berlin", "4,2000", "411,6")});
  ZapiszDelegacjeOsoby(3, "15-03-2007", "KOWALSKI", "JAN", 0, 41,
                       {Odcinek("1", "Kalisz", "10-03-2007", "Wrocław", "1,0000", "41")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(2, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
  Wpisz(frmDelegacje->txtGodzinaP, "16,00");
  frmDelegacje->cmdPrzelicz.Click();
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid3),
            std::vector<std::string>{"1|Kalisz|10-03-2007|08,00|Wrocław|10-03-2007|16,00|08,00|"
                                     "Niemcy|EUR|41|20,5|1,0000|20,5|0,5"});
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "70,5");

  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  dialogi_.Answer(answer::kYes);
  frmDelegacje->CmdEdytujDelegacje.Click();

  const Delegacja zapisana = CzytajDelegacje(SciezkaDelegacji(3, *OkresZDaty("15-03-2007")));
  ASSERT_EQ(zapisana.pozycje.size(), 1u);
  const PozycjaDelegacji& p = zapisana.pozycje[0];
  EXPECT_EQ(p.GodzinaPrzyjazdu, "16,00");
  EXPECT_EQ(p.RazemGodzin, "08,00");
  EXPECT_EQ(p.IloscDiet, "0,5");
  EXPECT_EQ(p.Kwota, "20,5");
  EXPECT_EQ(p.WartoscPLN, 20.5);
  EXPECT_EQ(zapisana.naglowek.Diety, 20.5);
  EXPECT_EQ(zapisana.naglowek.DoWyplaty, 70.5);
}

// A leg being edited whose boxes were changed and never recomputed is
// recomputed whole before the trip is printed and saved.
TEST_F(FrmDelegacjeZgodnoscTest, ALegChangedWithoutRecomputingIsPrintedAndSavedRecomputed) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 0, 41,
                       {Odcinek("1", "Kalisz", "10-03-2007", "Wrocław", "1,0000", "41")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(1, 1);
  frmDelegacje->CmdEdytujDelegacje.Click();
  frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
  Wpisz(frmDelegacje->txtGodzinaP, "16,00");
  SprawdzZgodnosc("1", "70,5");
  const Delegacja zapisana = CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007")));
  EXPECT_EQ(zapisana.pozycje.at(0).GodzinaPrzyjazdu, "16,00");
  EXPECT_EQ(zapisana.pozycje.at(0).IloscDiet, "0,5");
}

// Leg 1 Kalisz → Berlin, 06,00 to 20,00 at 49 EUR and 4,2348 (207,51), leg 2
// in Poland at 45 zł; leg 1 taken back, its arrival retyped as 22,00 and the
// trip printed and saved without "&Przelicz": leg 1 is computed again at its own
// country, currency, allowance and rate, one allowance of 207,51, and the trip
// pays 252,51, printed, saved and loaded again alike.
TEST_F(FrmDelegacjeZgodnoscTest, ALegTakenBackIsComputedAgainAtItsOwnCountryAndRate) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinek("Kalisz", "Berlin", "14-03-2007");
  Wpisz(frmDelegacje->txtGodzinaW, "06,00");
  WpiszKraj("Niemcy", "EUR", "49", "4,2348");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
  WpiszKraj("Polska", "PLN", "45", "1,0000");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  const std::string odcinek1 = "1|Kalisz|14-03-2007|06,00|Berlin|14-03-2007|";
  const std::string wynik1 = "Niemcy|EUR|49|49|4,2348|207,51|1";
  ASSERT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid3).at(0), odcinek1 + "20,00|14,00|" + wynik1);

  frmDelegacje->MSFlexGrid3.ClickCell(1, 2);
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Niemcy");
  EXPECT_EQ(frmDelegacje->txtKursWaluty.Text(), "4,2348");
  Wpisz(frmDelegacje->txtGodzinaP, "22,00");
  SprawdzZgodnosc("1", "252,51");

  EXPECT_EQ(LiniaWydruku("|Berlin"),
            "|Berlin          |14-03-2007|  22,00|        1|     49| 4,2348|   207,51|");
  const std::vector<std::string> zapisane = {odcinek1 + "22,00|16,00|" + wynik1,
                                             "2|Kalisz|15-03-2007|08,00|Poznań|15-03-2007|20,00|"
                                             "12,00|Polska|PLN|45|45|1,0000|45|1"};
  const Delegacja zapisana = CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007")));
  ASSERT_EQ(zapisana.pozycje.size(), 2u);
  EXPECT_EQ(zapisana.pozycje[0].Kraj, "Niemcy");
  EXPECT_EQ(zapisana.pozycje[0].WartoscPLN, 207.51);
  WczytajPonownie(1);
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid3), zapisane);
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "252,51");
  EXPECT_EQ(dialogi_.Shown().size(), 1u) << Dialogi();
}

// A second leg typed and computed (one allowance of 45 zł) but not added when
// a trip of one leg is printed and saved: the question names it; Anuluj prints
// and saves nothing and keeps it typed, Tak adds it (trip 1 pays 90, printed,
// saved and loaded again), Nie leaves it out (trip 2 pays 45).
TEST_F(FrmDelegacjeZgodnoscTest, ALegTypedAndNotAddedIsAskedAboutBeforeThePrintoutAndTheSave) {
  const std::string pytanie =
      "Pozycja wpisana w polach (Poznań 16-03-2007 - Kalisz 16-03-2007) nie jest dodana do "
      "delegacji.\nCzy dodać ją teraz?\nTak - dodaj pozycję, Nie - pomiń ją, Anuluj - wróć do "
      "delegacji.|Pozycja nie dodana|35\n";
  const std::string drukarka = "Upewnij się czy drukarka jest gotowa!|Sprawdź Drukarkę|36\n";
  const struct {
    int odpowiedz;
    long numer;             // 0: nothing printed or saved
    const char* doWyplaty;  // printed, saved and loaded again
    int odcinki;
  } przypadki[] = {
      {answer::kCancel, 0, "", 1}, {answer::kYes, 1, "90", 2}, {answer::kNo, 2, "45", 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    frmDelegacje.Destroy();
    frmDelegacje.Show();
    frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
    WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
    WpiszOdcinek("Poznań", "Kalisz", "16-03-2007");
    frmDelegacje->cmdPrzelicz.Click();
    ASSERT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "45");
    const std::size_t wydrukiPrzed = drukarka_.Documents().size();
    const std::size_t pytaniaPrzed = Dialogi().size();

    dialogi_.Answer(p.odpowiedz);
    if (p.numer == 0) {
      frmDelegacje->CmdDrukujRozliczenie.Click();
      dialogi_.Answer(p.odpowiedz);
      frmDelegacje->cmdZapiszDelegacje.Click();
      EXPECT_EQ(Dialogi().substr(pytaniaPrzed), pytanie + pytanie);
      EXPECT_EQ(drukarka_.Documents().size(), wydrukiPrzed);
      EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(1, *OkresZDaty("15-03-2007"))));
      EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "Poznań");
      EXPECT_EQ(frmDelegacje->txtGodzinaP.Text(), "20,00");
      EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 2);
      continue;
    }
    const Wydrukowane wydruk = Drukuj();
    EXPECT_EQ(wydruk.doWyplaty, p.doWyplaty);
    if (p.odpowiedz == answer::kNo)
      dialogi_.Answer(answer::kNo);
    frmDelegacje->cmdZapiszDelegacje.Click();
    EXPECT_EQ(Dialogi().substr(pytaniaPrzed),
              pytanie + drukarka + (p.odpowiedz == answer::kNo ? pytanie : ""));
    const Delegacja zapisana =
        CzytajDelegacje(SciezkaDelegacji(p.numer, *OkresZDaty("15-03-2007")));
    EXPECT_EQ(static_cast<int>(zapisana.pozycje.size()), p.odcinki);
    EXPECT_EQ(platform::CStr(zapisana.naglowek.DoWyplaty), p.doWyplaty);
    WczytajPonownie(static_cast<int>(p.numer));
    EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows() - 1, p.odcinki);
    EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), p.doWyplaty);
  }
}

// A leg computed from 08,00 (one allowance) whose departure is then retyped as
// 10:00 is added computed again: 10 hours, half an allowance, 22,5.
TEST_F(FrmDelegacjeZgodnoscTest, ALegChangedAfterItsComputationIsAddedComputedAgain) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
  frmDelegacje->cmdPrzelicz.Click();
  ASSERT_EQ(frmDelegacje->lbWartoscPLN.Caption(), "45");
  Wpisz(frmDelegacje->txtGodzinaW, "10:00");
  frmDelegacje->cmdDodajPozycje.Click();
  const std::vector<std::string> dodany = {
      "1|Kalisz|15-03-2007|10,00|Poznań|15-03-2007|20,00|10,00|Polska|PLN|45|22,5|1,0000|22,5|0,5"};
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid3), dodany);
  SprawdzZgodnosc("1", "22,5");
  WczytajPonownie(1);
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid3), dodany);
}

// An allowances total of 100 typed over the legs' 45 is printed, saved, listed
// and shown again when the trip is loaded, and printed so again.
TEST_F(FrmDelegacjeZgodnoscTest, AnAllowancesTotalTypedIsShownAsSavedWhenLoadedAgain) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  Wpisz(frmDelegacje->txtDiety, "100");
  EXPECT_EQ(Drukuj().razem, "100");
  frmDelegacje->cmdZapiszDelegacje.Click();
  EXPECT_EQ(CzytajDelegacje(SciezkaDelegacji(1, *OkresZDaty("15-03-2007"))).naglowek.Diety, 100);
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.TextMatrix(1, 4), "100");

  WczytajPonownie(1);
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "100");
  EXPECT_EQ(frmDelegacje->txtDoWyplaty.Text(), "100");
  EXPECT_EQ(Drukuj().razem, "100");
  EXPECT_FALSE(frmDelegacje->ZmianyWpisane());
}

// Trips 1 and 2 of March; trip 2 deleted. The number shown, printed and taken
// by the save of the next trip is 3, the numbering's next.
TEST_F(FrmDelegacjeZgodnoscTest, AfterTheMonthsLastTripIsDeletedTheNextNumberIsTheNumberings) {
  ZapiszLicznik("07", {{3, 1, 2, "m"}});
  for (long numer : {1L, 2L})
    ZapiszDelegacjeOsoby(numer, "15-03-2007", "KOWALSKI", "JAN", 0, 45,
                         {Odcinek("1", "Kalisz", "10-03-2007", "Wrocław", "1,0000", "45")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.ClickCell(2, 1);
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdUsuNDelegacje.Click();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "3");
  WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
  frmDelegacje->cmdPrzelicz.Click();
  frmDelegacje->cmdDodajPozycje.Click();
  SprawdzZgodnosc("3", "45");
  EXPECT_FALSE(platform::FileExists(SciezkaDelegacji(2, *OkresZDaty("15-03-2007"))));
}

// Ten spellings of a departure hour with an arrival at 20,30: a time with a
// colon, a comma or a point is the hour and its minutes; any other text is
// refused naming the box, and nothing is computed.
TEST_F(FrmDelegacjeZgodnoscTest, AnHourIsATimeInThreeSpellingsOrIsRefused) {
  const struct {
    const char* wpisana;
    const char* pokazana;  // nullptr: refused
    const char* diety;
  } godziny[] = {
      {"8:30", "08,30", "1"},      {"8,30", "08,30", "1"},     {"8.30", "08,30", "1"},
      {"08,30", "08,30", "1"},     {"9", "09,00", "0,5"},      {"830", nullptr, nullptr},
      {"7 30", nullptr, nullptr},  {"ósma", nullptr, nullptr}, {"25,00", nullptr, nullptr},
      {"12,75", nullptr, nullptr}, {"8,5", nullptr, nullptr},
  };
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  for (const auto& g : godziny) {
    SCOPED_TRACE(g.wpisana);
    WpiszOdcinek("Kalisz", "Poznań", "15-03-2007");
    Wpisz(frmDelegacje->txtGodzinaP, "20,30");
    Wpisz(frmDelegacje->txtGodzinaW, g.wpisana);
    frmDelegacje->txtWskaznikDiety.SetText("0");
    const std::size_t pokazane = dialogi_.Shown().size();
    if (!g.pokazana)
      dialogi_.Answer(answer::kOk);
    frmDelegacje->cmdPrzelicz.Click();
    if (!g.pokazana) {
      ASSERT_EQ(dialogi_.Shown().size(), pokazane + 1);
      EXPECT_EQ(dialogi_.Shown().back().prompt,
                "Błędna godzina w polu Godzina wyjazdu (wpisz godzinę od 0 do 23 i minuty od 00 "
                "do 59, jako gg:mm, gg,mm lub gg.mm, np. 8:30)");
      EXPECT_EQ(dialogi_.Shown().back().title, "Błąd");
      EXPECT_EQ(frmDelegacje->txtWskaznikDiety.Text(), "0");
      EXPECT_EQ(frmDelegacje->txtGodzinaW.Text(), g.wpisana);
      continue;
    }
    EXPECT_EQ(dialogi_.Shown().size(), pokazane);
    EXPECT_EQ(frmDelegacje->txtGodzinaW.Text(), g.pokazana);
    EXPECT_EQ(frmDelegacje->txtWskaznikDiety.Text(), g.diety);
  }
}

// A date typed into a date box stays when Enter is pressed; the calendar
// opened by the click closes as soon as the user types.
TEST_F(FrmDelegacjeZgodnoscTest, ATypedDateStaysAsTypedAndTheCalendarCloses) {
  frmDelegacje.Show();
  for (platform::TextBox* pole : {&frmDelegacje->txtDataDel, &frmDelegacje->txtDataW}) {
    SCOPED_TRACE(pole->Name());
    pole->Click();
    ASSERT_TRUE(frmDelegacje->MonthView2.Visible());
    Wpisz(*pole, "08-12-2026");
    EXPECT_FALSE(frmDelegacje->MonthView2.Visible());
    pole->PressKey(13);
    EXPECT_EQ(pole->Text(), "08-12-2026");
    EXPECT_FALSE(frmDelegacje->MonthView2.Visible());
  }
}

}  // namespace
