// The 13th-salary page: the base from a year's card files and additional lists,
// and the 13th salary with its contributions, health parts and tax.
#include "additional_lists/strona_trzynastki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "common/sciezki.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

// Runs the page through its window against real list and card files: a test writes the files,
// opens the window, chooses an employee, types into the boxes and clicks, then checks the captions
// and the lines read back from disk. The files have to be written before the window is opened, and
// the window works on the list date it was opened at. Tests that go through several cases unload
// the window at the end of each, first dropping typing that no computation has stored.
class StronaTrzynastkiTest : public ZakladkiTest {
 protected:
  StronaTrzynastki& Strona() { return Strony().trzynastki; }

  // The card file of month `mm` of 2008 with the records given.
  static void ZapiszKarteMiesiaca(const std::string& mm, const std::vector<RekordKarty>& karty) {
    // A file's period is the two-digit year and then the month, so month "01" gives "0801".
    testkit::ZapiszKarty(SciezkaPlikuKart(SkrotListy, "08" + mm), karty);
  }
  RekordKarty KartaOsoby(const RekordOsoby& osoba, double podstawa) const {
    // The cards carry the same date whichever month's file they are put in, so in these tests the
    // file a card lies in, not its date, places it in the year.
    RekordKarty k = testkit::Karta(osoba.Nazwisko, osoba.Imie, osoba.Pesel, "28-02-2008");
    k.PodstawaZUS = podstawa;
    return k;
  }
  // Sets the gross alone, which is what the base takes from a list's line; additional payments are
  // the exception and are counted from their separate amounts.
  RekordListyDodatkowej LiniaZKwota(RodzajListyDodatkowej rodzaj, const RekordOsoby& osoba,
                                    double brutto) const {
    RekordListyDodatkowej l = LiniaOsoby(rodzaj, osoba);
    l.Brutto = brutto;
    return l;
  }

  // The window open on Kowalski's 13th-salary page of 2009.
  void OtworzTrzynastke(const std::vector<RekordListyDodatkowej>& linie) {
    // The list must exist before the window opens, since the computation silently does nothing
    // without the year's file.
    ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, linie, "0903");
    Otworz();
    Zakladka(3);
    Wybierz(0);
  }
  RekordListyDodatkowej LiniaTrzynastki(std::size_t i) {
    return CzytajListeDodatkowa(Sciezka(RodzajListyDodatkowej::kTrzynastki, "0903")).at(i);
  }
};

// The year's file holds KOWALSKI's 13th salary computed in March. In June his
// page shows none of March's amounts, and his June 13th salary is appended as
// June's line: March's stays byte for byte.
TEST_F(StronaTrzynastkiTest, AMonthsComputationLeavesThe13thOfAnotherMonthAsPaid) {
  const RodzajListyDodatkowej trz = RodzajListyDodatkowej::kTrzynastki;
  ZapiszLinie(trz, {TrzynastkaWyliczona(kowalski, "31-03-2009", 36000, 446)});
  const std::string marcowa = BajtyListy(trz);
  // The list date moves to June before the window opens; a change made afterwards would not reach
  // the window.
  testkit::ZmienDateListy("30-06-2009");
  Otworz();
  Zakladka(3);
  Wybierz(0);
  EXPECT_EQ(Strona().txtKwotaTrz.Text(), "0");
  EXPECT_EQ(Strona().txtOdKwoty.Text(), "0");

  WyliczTrzynastke(0, "40000", "8,5");
  // Only the first `marcowa.size()` bytes are compared, so the file may grow by June's line but a
  // change to any byte of March's fails.
  EXPECT_EQ(BajtyListy(trz).substr(0, marcowa.size()), marcowa);
  const std::vector<RekordListyDodatkowej> linie = Linie(trz);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[1].Pole32.Text(), "30-06-2009");
  // 40000 * 8.5 / 100 = 3400; the index typed with a comma is read as 8.5.
  EXPECT_EQ(LiczbaPola(linie[1].Brutto), 3400);
}

// Kowalski's year 2008: two months of cards, his second record of a month and
// his second line of a list ignored, an hours line, additional payments of
// which only the first five kinds count, a holiday benefit and a jubilee award.
TEST_F(StronaTrzynastkiTest, TheBaseSumsTheFirstRecordOfEachFileOfTheYear) {
  ZapiszKarteMiesiaca(
      "01", {KartaOsoby(nowak, 999), KartaOsoby(kowalski, 1000), KartaOsoby(kowalski, 5000)});
  ZapiszKarteMiesiaca("12", {KartaOsoby(kowalski, 1200.25)});
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaZKwota(RodzajListyDodatkowej::kGodziny, kowalski, 100),
               LiniaZKwota(RodzajListyDodatkowej::kGodziny, kowalski, 7000)},
              "0803");
  RekordListyDodatkowej dodatki = LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski);
  dodatki.Kwota1 = 1.0;
  dodatki.Kwota2 = 2.0;
  dodatki.Kwota3 = 3.0;
  dodatki.Kwota4 = 4.0;
  dodatki.Kwota5 = 5.0;
  dodatki.Kwota6 = 600.0;
  dodatki.Kwota7 = 700.0;
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, {dodatki}, "0806");
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy,
              {LiniaZKwota(RodzajListyDodatkowej::kUrlopy, kowalski, 300)}, "0807");
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze,
              {LiniaZKwota(RodzajListyDodatkowej::kJubileusze, kowalski, 50.5)}, "0812");
  // The year's own 13th salary stays out of the base: its 9000 is missing from the expected sum.
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
              {LiniaZKwota(RodzajListyDodatkowej::kTrzynastki, kowalski, 9000)}, "0801");
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {}, "0903");
  Otworz();
  Zakladka(3);
  Wybierz(0);

  // The sum is 1000 + 1200.25 from the cards, 100 for hours, 1 + 2 + 3 + 4 + 5 = 15 of additional
  // payments, 300 and 50.5, together 2665.75. The last two characters of the box pick the files,
  // so "2008" and "08" agree, while text that matches no file of the year gives 0.
  const struct {
    const char* rok;
    const char* podstawa;
  } przypadki[] = {
      {"2008", "2665.75"}, {"08", "2665.75"}, {"8", "0"}, {"2007", "0"}, {"../", "0"},
  };
  for (const auto& p : przypadki) {
    Strona().txtRokDoPodstawy.SetText(p.rok);
    Strona().cmdWyliczPodstawe.Click();
    EXPECT_EQ(Strona().txtOdKwoty.Text(), p.podstawa) << p.rok;
  }
  // An empty box takes the year of the list date the window was opened at.
  DataListy = "15-03-2008";
  Strona().txtRokDoPodstawy.SetText("");
  Strona().cmdWyliczPodstawe.Click();
  EXPECT_EQ(Strona().txtOdKwoty.Text(), "0") << "the list date set since is not the window's";
  // The year and base typed above were never stored by a computation, so they are dropped before
  // the window is closed and opened again on the 2008 date.
  PorzucWpisane();
  frmlista.Unload();
  Otworz();
  Zakladka(3);
  Wybierz(0);
  Strona().txtRokDoPodstawy.SetText("");
  // The year's additional-payments line, written without the year's pay it
  // came after, is named first: Tak takes it as stored.
  dialogi.Answer(answer::kYes);
  Strona().cmdWyliczPodstawe.Click();
  EXPECT_EQ(Strona().txtOdKwoty.Text(), "2665.75") << "an empty box takes the list date's year";
  EXPECT_EQ(OkresKarty, "") << "the months read are the page's own";
}

TEST_F(StronaTrzynastkiTest, AForeignersMonthsAreFoundByHisShortPassport) {
  RekordOsoby obcy = testkit::Osoba("SMITH", "JOHN", "", 3);
  obcy.Obywatelstwo = "BRYTYJSKIE";
  obcy.Paszport = "AB123";
  ZapiszOsoby({obcy, kowalski});
  // The card carries the passport number in the place where the other cards have the PESEL, which
  // is what lets it match the chosen person's key.
  RekordKarty karta = testkit::Karta("SMITH", "JOHN", "AB123", "31-01-2008");
  karta.Obywatelstwo = "BRYTYJSKIE";
  karta.Paszport = "AB123";
  karta.PodstawaZUS = 1500;
  ZapiszKarteMiesiaca("01", {karta});
  ZapiszKarteMiesiaca("02", {karta});
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {}, "0903");
  Otworz();
  Zakladka(3);
  Wybierz(0);
  // Stops the test here if another person is selected, since Kowalski is in the same file and has
  // no cards, and a wrong base would then say nothing about passports.
  ASSERT_EQ(IdWybranejOsoby, "AB123");
  Strona().txtRokDoPodstawy.SetText("2008");
  Strona().cmdWyliczPodstawe.Click();
  // January and February each add 1500.
  EXPECT_EQ(Strona().txtOdKwoty.Text(), "3000");
}

// A file of the year that is there but cannot be read whole (cut inside a
// record) gives no base, whichever file it is: the message names the file, and
// the box keeps the amount it held rather than the months read before it.
TEST_F(StronaTrzynastkiTest, ABaseThatCannotBeReadWholeIsRefusedNamingTheFile) {
  const struct {
    const char* opis;
    std::string plik;
  } przypadki[] = {
      {"the card file of May", SciezkaPlikuKart(SkrotListy, "0805")},
      {"the hours list of June", Sciezka(RodzajListyDodatkowej::kGodziny, "0806")},
  };
  for (const auto& p : przypadki) {
    // The files are written anew for each case, because the case before left one of them cut.
    ZapiszKarteMiesiaca("01", {KartaOsoby(kowalski, 1000)});
    ZapiszKarteMiesiaca("05", {KartaOsoby(kowalski, 1000)});
    ZapiszLinie(RodzajListyDodatkowej::kGodziny,
                {LiniaZKwota(RodzajListyDodatkowej::kGodziny, kowalski, 100)}, "0806");
    const std::filesystem::path plik = platform::LinuxPath(p.plik);
    std::filesystem::resize_file(plik, std::filesystem::file_size(plik) / 2);
    OtworzTrzynastke({LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski)});
    // 36000 differs from any partial sum of these files, such as January's 1000, so finding it
    // unchanged shows that no part of the base reached the box.
    Strona().txtOdKwoty.SetText("36000");
    Strona().txtRokDoPodstawy.SetText("2008");
    // The answer is queued before the click, because the message is shown while the click is being
    // handled.
    dialogi.Answer(answer::kOk);

    Strona().cmdWyliczPodstawe.Click();

    EXPECT_EQ(dialogi.Prompts().back(),
              "Podstawa trzynastki nie została wyliczona: plik kończy się przed końcem danych "
              "(błąd nr 62), plik " +
                  plik.string() + ".")
        << p.opis;
    EXPECT_EQ(dialogi.Shown().back().style, mb::kOkOnly + mb::kCritical) << p.opis;
    EXPECT_EQ(Strona().txtOdKwoty.Text(), "36000") << p.opis;
    PorzucWpisane();
    frmlista.Unload();
  }
}

// One computation: the base and index as typed, the tax rate the line held before, the amounts
// expected, and then the rate, index and base expected in the stored line.
struct PrzypadekTrzynastki {
  const char* opis;
  const char* podstawa;
  const char* wskaznik;
  double zapisanaStawka;
  double kwota, emerytalna, rentowa, chorobowa, zdrowotna, zdri, podatek, netto;
  double stawka, wskaznikZapisany, odKwoty;
  // The index box's text afterwards, kept apart from the stored number because the two can differ
  // in form: "10,0" is stored as 10 and shown as "10.0".
  const char* wskaznikPo;
};

TEST_F(StronaTrzynastkiTest, TheSalaryFollowsFromBaseIndexAndStoredRate) {
  // In the worked case 2400 * 8.5 / 100 = 204. Less contributions of 19.91, 3.06 and 5.00 it
  // leaves 176.03, and 176 * .19 = 33.44 less the health part 13.64 is 19.80, a tax of 20. Then
  // 176.03 - 13.64 - 2.20 - 20 = 140.19 is the net. The base in grosze gives 100.001, rounded to
  // 100, while the line keeps 1000.01 as its base.
  const PrzypadekTrzynastki przypadki[] = {
      {"the worked case", "2400", "8.5", .19,  //
       204, 19.91, 3.06, 5.00, 13.64, 2.20, 20, 140.19, .19, 8.5, 2400, "8.5"},
      {"an index of 0 counts as 8.5", "1000", "0", .19,  //
       85, 8.30, 1.28, 2.08, 5.68, .92, 8, 58.74, .19, 8.5, 1000, "8.5"},
      {"a typed index with a comma", "1000", "10,0", .19,  //
       100, 9.76, 1.50, 2.45, 6.69, 1.08, 10, 68.52, .19, 10, 1000, "10.0"},
      {"an empty base", "", "8.5", .19,  //
       0, 0, 0, 0, 0, 0, 0, 0, .19, 8.5, 0, "8.5"},
      {"a base in grosze", "1000,01", "10", .19,  //
       100, 9.76, 1.50, 2.45, 6.69, 1.08, 10, 68.52, .19, 10, 1000.01, "10"},
      {"a stored percentage gives way to Stawka1", "2400", "8.5", 19,  //
       204, 19.91, 3.06, 5.00, 13.64, 2.20, 20, 140.19, .19, 8.5, 2400, "8.5"},
  };
  for (const PrzypadekTrzynastki& p : przypadki) {
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
    linia.StawkaPodatku = p.zapisanaStawka;
    OtworzTrzynastke({LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, nowak), linia});
    // Typed only after the employee is chosen, because loading his line overwrites both boxes.
    Strona().txtOdKwoty.SetText(p.podstawa);
    Strona().txtWskaznik.SetText(p.wskaznik);

    Strona().cmdWyliczT.Click();

    // Read back from the file, so the checks cover what was stored and not just what the page
    // shows. Kowalski's line is the second, after Nowak's.
    const RekordListyDodatkowej r = LiniaTrzynastki(1);
    EXPECT_DOUBLE_EQ(r.Brutto.Number(), p.kwota) << p.opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), p.zdrowotna) << p.opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZDRI.Number(), p.zdri) << p.opis;
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), p.podatek) << p.opis;
    EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), p.netto) << p.opis;
    EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka) << p.opis;
    EXPECT_DOUBLE_EQ(r.Kwota2.Number(), p.wskaznikZapisany) << p.opis;
    EXPECT_DOUBLE_EQ(r.Kwota1.Number(), p.odKwoty) << p.opis;
    EXPECT_EQ(r.Pole32.Text(), DataListy) << p.opis;
    EXPECT_EQ(Strona().txtWskaznik.Text(), p.wskaznikPo) << p.opis;
    // Captions are compared through `CStr` because labels show a decimal comma, as in "140,19",
    // while the boxes show a point, as in "8.5".
    EXPECT_EQ(Strona().lbEmerytalna.Caption(), platform::CStr(p.emerytalna)) << p.opis;
    EXPECT_EQ(Strona().LbRentowa.Caption(), platform::CStr(p.rentowa)) << p.opis;
    EXPECT_EQ(Strona().lbChorobowa.Caption(), platform::CStr(p.chorobowa)) << p.opis;
    EXPECT_EQ(Strona().lbPodatekNetto.Caption(), platform::CStr(p.podatek)) << p.opis;
    EXPECT_EQ(Strona().lbDoWyplatyT.Caption(), platform::CStr(p.netto)) << p.opis;
    EXPECT_EQ(Strona().LbSKlZDR.Caption(), platform::CStr(p.zdri)) << p.opis;
    // No typing has to be dropped here: a computation that stores its line also marks the page as
    // saved.
    frmlista.Unload();
  }
}

TEST_F(StronaTrzynastkiTest, TwoEmployeesOneAfterTheOtherKeepTheirOwnLines) {
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
  linia.NaKontoROR = "1";
  linia.NumerKontaROR = "11 1111";
  OtworzTrzynastke({LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, nowak), linia});
  Strona().txtOdKwoty.SetText("2400");
  Strona().txtWskaznik.SetText("8.5");
  Strona().cmdWyliczT.Click();
  EXPECT_EQ(Strona().lbNrKontarorT.Caption(), "11 1111");
  // A line paid to an account sends the whole net there and leaves 0 to pay out.
  EXPECT_EQ(Strona().LbRORT.Caption(), "140,19");
  EXPECT_EQ(Strona().lbDoWyplatyT.Caption(), "0");
  // The window stays open between the two employees, so anything kept from Kowalski's computation
  // would show up in Nowak's line or change Kowalski's.
  Wybierz(1);
  Strona().txtOdKwoty.SetText("1000");
  Strona().txtWskaznik.SetText("8.5");
  Strona().cmdWyliczT.Click();

  const RekordListyDodatkowej n = LiniaTrzynastki(0);
  const RekordListyDodatkowej k = LiniaTrzynastki(1);
  // The tax base is in whole złoty: 176.03 after contributions becomes 176, and Nowak's 73.34
  // becomes 73.
  EXPECT_DOUBLE_EQ(k.Podstawa.Number(), 176);
  EXPECT_DOUBLE_EQ(k.KwotaROR.Number(), 140.19);
  EXPECT_DOUBLE_EQ(k.DoWyplaty.Number(), 0);
  EXPECT_DOUBLE_EQ(n.Brutto.Number(), 85);
  EXPECT_DOUBLE_EQ(n.Podstawa.Number(), 73);
  EXPECT_DOUBLE_EQ(n.DoWyplaty.Number(), 58.74);
}

// Kowalski's 13th is paid to his account. Choosing Nowak next shows Nowak's
// own account, or none where his line is not paid to an account: never
// Kowalski's.
TEST_F(StronaTrzynastkiTest, TheAccountShownIsTheSelectedPersonsOwn) {
  // The second case has a number stored but the line is not paid to an account; the flag decides,
  // so nothing is shown.
  const struct {
    const char* opis;
    const char* naKonto;
    const char* konto;
    const char* pokazane;
  } przypadki[] = {
      {"Nowak without an account", "0", "", ""},
      {"Nowak with an account not used", "0", "33 3333", ""},
      {"Nowak with his own account", "1", "22 2222", "22 2222"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
    linia.NaKontoROR = "1";
    linia.NumerKontaROR = "11 1111";
    RekordListyDodatkowej linia2 = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, nowak);
    linia2.NaKontoROR = p.naKonto;
    linia2.NumerKontaROR = p.konto;
    OtworzTrzynastke({linia2, linia});
    // Kowalski's account has to be on the page first, otherwise the check after the switch could
    // not tell a cleared label from one that was never filled.
    ASSERT_EQ(Strona().lbNrKontarorT.Caption(), "11 1111");
    Wybierz(1);
    EXPECT_EQ(Strona().lbNrKontarorT.Caption(), p.pokazane);
    frmlista.Unload();
  }
}

TEST_F(StronaTrzynastkiTest, NoEmployeeChosenTouchesNoFile) {
  // The year's list exists but holds no lines, so a line appended by mistake would show in the
  // file's content. No `Wybierz` follows, which leaves the window without a chosen person.
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {}, "0903");
  Otworz();
  Zakladka(3);
  dialogi.Answer(answer::kOk);
  Strona().cmdWyliczT.Click();
  EXPECT_EQ(dialogi.Prompts(),
            std::vector<std::string>{"No wybierz nazwisko, a dopiero potem Wylicz !"});
  EXPECT_EQ(folder.ReadFile("ORVETA\\Trzynastki\\BiuroTrz09.dta"), "");
}

}  // namespace
}  // namespace trelvin
