// The sick-leave window's transfer into the working-time file: sick and unpaid
// days of the list month marked in the window's employee's block with the day's
// hours by the row rule (a sick day none), a period running into the next month, the periods
// refused as the save refuses them, the messages and the other blocks kept byte for byte.
#include <cstddef>
#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_chorobowe.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "records/rekord_czasu_pracy.h"

namespace chorobowe_test {
namespace {

class NieobecnosciWCzasiePracyTest : public ChoroboweTest {
 protected:
  void SetUp() override {
    ChoroboweTest::SetUp();
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
    ZapiszPlace({Kowal(), Nowak()});
  }
  // A block whose March has a limit of 8 hours and 8 hours worked on every
  // working day, as the monthly window's default fill leaves it.
  static RekordCzasuPracy Wypelniony(const std::string& nazwisko, const std::string& klucz) {
    RekordCzasuPracy blok = NowyRekordCzasuPracy(nazwisko, "JAN", klucz, "  1/  1");
    for (int d = 1; d <= 31; ++d) {
      DzienCzasuPracy& dzien = blok.Miesiace[2].Dni[static_cast<std::size_t>(d - 1)];
      const int tydzien = (d + 1) % 7;  // 1 March 2005 was a Tuesday
      if (tydzien == 6 || tydzien == 0)
        continue;
      dzien.Gp = dzien.lpg = dzien.Limit = "8";
    }
    return blok;
  }
  static void ZapiszCzasPracy(const std::vector<RekordCzasuPracy>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    for (const RekordCzasuPracy& blok : bloki)
      ZapiszRekordCzasuPracy(plik, blok);
  }
  std::string Plik() const { return folder.ReadFile("ORVETA\\godziny\\CPB2005.dta"); }
  static const DzienCzasuPracy& Marzec(const RekordCzasuPracy& blok, int d) {
    return blok.Miesiace[2].Dni[static_cast<std::size_t>(d - 1)];
  }
  // The window opened anew with one period's first and last day and days
  // typed.
  using Pole = platform::TextBox FrmChorobowe::*;
  static void OtworzZOkresem(Pole od, Pole doDnia, Pole dni, const char* poczatek,
                             const char* koniec, const char* liczba) {
    Otworz();
    (Okno().*od).SetText(poczatek);
    (Okno().*doDnia).SetText(koniec);
    (Okno().*dni).SetText(liczba);
  }
  void Przenies() {
    dialogi.Answer(platform::answer::kOk);
    Okno().cmdWprowadzDoCzasuPracy.Click();
  }
};

TEST_F(NieobecnosciWCzasiePracyTest, MarksSickAndUnpaidDaysOfTheListMonthWithTheRowRule) {
  RekordCzasuPracy kowal = Wypelniony("KOWAL", kPeselKowal);
  kowal.Miesiace[4].NrMiesiaca = 9;  // a month line out of its place
  ZapiszCzasPracy({kowal, Wypelniony("NOWAK", kPeselNowak)});
  Otworz();
  Okno().txtokresOd1.SetText("01032005");
  Okno().txtokresDo1.SetText("02032005");
  Okno().txtokresOd4.SetText("30032005");  // into April
  Okno().txtokresDo4.SetText("02042005");
  Okno().txtLiczbadni4.SetText("2");
  Okno().txtBZP2Od.SetText("04032005");
  Okno().txtBZP2Do.SetText("06032005");  // Friday to Sunday
  Okno().txtBZP2dni.SetText("3");
  WybierzOsobe(kPeselKowal, "KOWAL", "Jan");

  Przenies();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Nieobecności wpisane do rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wpis nieobecności");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
  const auto bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
  ASSERT_EQ(bloki.size(), 2u);
  EXPECT_EQ(bloki[0].Miesiace[4].NrMiesiaca.Text(), "5");
  const RekordCzasuPracy& nowak = bloki[1];
  const struct {
    int dzien;
    const char *gch, *gn, *gp;
  } oczekiwane[] = {{1, "C", "", ""},  {2, "C", "", ""},  {3, "", "", "8"},
                    {4, "", "8", ""},  {5, "", "", ""},   {6, "", "", ""},
                    {10, "", "", "8"}, {30, "C", "", ""}, {31, "C", "", ""}};
  for (const auto& o : oczekiwane) {
    const DzienCzasuPracy& d = Marzec(nowak, o.dzien);
    EXPECT_EQ(d.GCh.Text(), o.gch) << o.dzien;
    EXPECT_EQ(d.GN.Text(), o.gn) << o.dzien;
    EXPECT_EQ(d.Gp.Text(), o.gp) << o.dzien;
    EXPECT_EQ(d.lpg.Text(), o.gp) << o.dzien;
  }
  EXPECT_EQ(nowak.Miesiace[3].Dni[0].GCh.Text(), "");  // April is not touched
  for (int d = 1; d <= 31; ++d)
    EXPECT_EQ(Marzec(bloki[0], d).GCh.Text(), "") << d;
}

// A period the transfer cannot enter day by day is refused before anything is
// read, as "Zapisz zmiany" refuses it, the message naming its box; so is a
// window whose periods give no day of the list month. The file keeps every
// byte and no message says the absences were entered.
TEST_F(NieobecnosciWCzasiePracyTest, APeriodItCannotReadIsRefusedNamingItsBoxAndNothingIsWritten) {
  const std::string odChorobowego = "Chorobowe  II, od (ddmmrrrr)";
  const auto zlaData = [](const std::string& etykieta) {
    return "Błędna data w polu " + etykieta +
           " (wpisz dzień, który jest w kalendarzu, jako ddmmrrrr)";
  };
  const auto brakDaty = [](const std::string& etykieta) {
    return "Brak daty w polu " + etykieta + " (wpisz dzień okresu jako ddmmrrrr)";
  };
  const struct {
    Pole od;
    Pole doDnia;
    const char* poczatek;
    const char* koniec;
    std::string komunikat;
    const char* dni = "";  // the days of sick period 2
  } przypadki[] = {
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "12-03-2005", "14032005",
       zlaData(odChorobowego)},
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "29022005", "02032005",
       zlaData(odChorobowego)},
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "18032005", "12032005",
       "Błędna data w polu Chorobowe  II, do (koniec okresu jest przed jego początkiem 18032005)"},
      {&FrmChorobowe::txtBZP1Od, &FrmChorobowe::txtBZP1Do, "18032005", "12032005",
       "Błędna data w polu Bezpłatne I, do (koniec okresu jest przed jego początkiem 18032005)"},
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "12032005", "",
       brakDaty("Chorobowe  II, do")},
      {&FrmChorobowe::txtBZP1Od, &FrmChorobowe::txtBZP1Do, "", "12032005",
       brakDaty("Bezpłatne I, od (ddmmrrrr)")},
      // No period at all: the first period's first day is asked for.
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "", "",
       brakDaty("Chorobowe  I, od (ddmmrrrr)")},
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, "01022005", "28022005",
       "Żaden okres nieobecności nie przypada na miesiąc listy 03-2005 - rozliczenie czasu pracy "
       "pozostało bez zmian",
       "20"},
  };
  ZapiszCzasPracy({Wypelniony("KOWAL", kPeselKowal), Wypelniony("NOWAK", kPeselNowak)});
  const std::string przed = Plik();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    OtworzZOkresem(p.od, p.doDnia, &FrmChorobowe::txtLiczbadni2, p.poczatek, p.koniec, p.dni);
    const std::size_t pokazane = dialogi.Shown().size();

    Przenies();

    ASSERT_EQ(dialogi.Shown().size(), pokazane + 1);
    EXPECT_EQ(dialogi.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(Plik(), przed);
    frmChorobowe.Destroy();
  }
}

// Every period box of either kind is checked by one rule, the same for "Zapisz
// zmiany" and for the entry into working time: a period turned round, given
// only one of its dates, given its dates but no days, or more days than its
// dates span is refused by both with the same message naming the box, and
// neither the pay file nor the working-time file changes.
TEST_F(NieobecnosciWCzasiePracyTest, TheSaveAndTheEntryRefuseAPeriodByOneRule) {
  const auto odwrocony = [](const std::string& wiersz, const std::string& od) {
    return "Błędna data w polu " + wiersz + ", do (koniec okresu jest przed jego początkiem " + od +
           ")";
  };
  const auto brakDaty = [](const std::string& etykieta) {
    return "Brak daty w polu " + etykieta + " (wpisz dzień okresu jako ddmmrrrr)";
  };
  const auto brakDni = [](const std::string& wiersz, const std::string& od,
                          const std::string& doDnia) {
    return "Brak liczby w polu " + wiersz + ", Il.dni (wpisz liczbę dni okresu od " + od + " do " +
           doDnia + " albo usuń jego daty)";
  };
  const struct {
    Pole od, doDnia, dni;
    const char *poczatek, *koniec, *liczba;
    std::string komunikat;
  } przypadki[] = {
      {&FrmChorobowe::txtBZP2Od, &FrmChorobowe::txtBZP2Do, &FrmChorobowe::txtBZP2dni, "15032005",
       "10032005", "2", odwrocony("Bezpłatne II", "15032005")},
      {&FrmChorobowe::txtBZP2Od, &FrmChorobowe::txtBZP2Do, &FrmChorobowe::txtBZP2dni, "",
       "10032005", "2", brakDaty("Bezpłatne II, od (ddmmrrrr)")},
      {&FrmChorobowe::txtBZP3Od, &FrmChorobowe::txtBZP3Do, &FrmChorobowe::txtBZP3dni, "07032005",
       "", "1", brakDaty("Bezpłatne III, do")},
      {&FrmChorobowe::txtBZP1Od, &FrmChorobowe::txtBZP1Do, &FrmChorobowe::txtBZP1dni, "07032005",
       "09032005", "", brakDni("Bezpłatne I", "07032005", "09032005")},
      {&FrmChorobowe::txtBZP1Od, &FrmChorobowe::txtBZP1Do, &FrmChorobowe::txtBZP1dni, "07032005",
       "09032005", "4",
       "Błędna liczba w polu Bezpłatne I, Il.dni (okres od 07032005 do 09032005 ma 3 dni: wpisz "
       "najwyżej tyle)"},
      {&FrmChorobowe::txtokresOd3, &FrmChorobowe::txtokresDo3, &FrmChorobowe::txtLiczbadni3,
       "18032005", "12032005", "3", odwrocony("Chorobowe  III", "18032005")},
      {&FrmChorobowe::txtokresod2, &FrmChorobowe::txtokresDo2, &FrmChorobowe::txtLiczbadni2,
       "12032005", "", "3", brakDaty("Chorobowe  II, do")},
      {&FrmChorobowe::txtokresOd4, &FrmChorobowe::txtokresDo4, &FrmChorobowe::txtLiczbadni4,
       "21032005", "23032005", "", brakDni("Chorobowe  IV", "21032005", "23032005")},
      // Period 1 counts its days from its dates; days emptied after are none.
      {&FrmChorobowe::txtokresOd1, &FrmChorobowe::txtokresDo1, &FrmChorobowe::txtLiczbadni1,
       "21032005", "23032005", "0", brakDni("Chorobowe  I", "21032005", "23032005")},
  };
  ZapiszCzasPracy({Wypelniony("KOWAL", kPeselKowal), Wypelniony("NOWAK", kPeselNowak)});
  const std::string czasPrzed = Plik();
  const std::string placePrzed = BajtyPlac();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    OtworzZOkresem(p.od, p.doDnia, p.dni, p.poczatek, p.koniec, p.liczba);
    const std::size_t pokazane = dialogi.Shown().size();

    dialogi.Answer(answer::kOk);
    Okno().cmdZapiszZmiany.Click();
    Przenies();

    const std::vector<std::string> wszystkie = dialogi.Prompts();
    EXPECT_EQ(std::vector<std::string>(wszystkie.begin() + static_cast<std::ptrdiff_t>(pokazane),
                                       wszystkie.end()),
              (std::vector<std::string>{p.komunikat, p.komunikat}));
    EXPECT_EQ(BajtyPlac(), placePrzed);
    EXPECT_EQ(Plik(), czasPrzed);
    frmChorobowe.Destroy();
  }
}

TEST_F(NieobecnosciWCzasiePracyTest, OtherBlocksAreCopiedByteForByte) {
  ZapiszCzasPracy({Wypelniony("KOWAL", kPeselKowal), Wypelniony("NOWAK", kPeselNowak)});
  const std::string przed = Plik();
  Otworz();
  Okno().txtokresOd1.SetText("01032005");
  Okno().txtokresDo1.SetText("01032005");

  Przenies();

  const std::string po = Plik();
  const std::size_t nowak = przed.find("\"NOWAK\"");
  EXPECT_EQ(po.substr(0, nowak), przed.substr(0, nowak));
  EXPECT_NE(po, przed);
}

TEST_F(NieobecnosciWCzasiePracyTest, AMissingFileOrEmployeeIsToldAndChangesNothing) {
  Otworz();
  Okno().txtokresOd1.SetText("01032005");
  Okno().txtokresDo1.SetText("01032005");
  Przenies();
  ZapiszCzasPracy({Wypelniony("KOWAL", kPeselKowal)});
  const std::string przed = Plik();

  Przenies();

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak zbioru rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Utwórz zbiór ");
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Brak pracownika w zbiorze rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[1].title, "Utwórz zbiór ");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kInformation);
  EXPECT_EQ(Plik(), przed);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\godziny\\CPB2005.tym"));
}

}  // namespace
}  // namespace chorobowe_test
