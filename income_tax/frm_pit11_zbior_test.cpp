// The PIT-11 window's year file: the year's first save, the save of an employee
// the file lacks and the append, the 13th salary's parts of the totals through
// save and load, a foreigner found by his passport, the trimmed and exact keys,
// the deletion, failed saves and an append on a full disk.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/pit11_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_pit11.h"
#include "records/rekord_stawek.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/wpisane_liczby.h"

namespace trelvin {
namespace {

class FrmPit11ZbiorTest : public Pit11Test {
 protected:
  static RekordOsoby Kowalski() { return testkit::Osoba("KOWALSKI", "JAN", kPeselKowalskiego, 1); }

  static RekordOsoby NowakNieaktywny() {
    RekordOsoby o = testkit::Osoba("NOWAK", "ADAM", "80020212345", 2);
    o.StatusAktywnosci = 2;
    return o;
  }

  static std::vector<RekordPit11> Rekordy() { return CzytajPlikPit11(SciezkaPlikuPit11()); }

  // Presses a button that reports with one message box and returns its prompt.
  std::string Nacisnij(platform::CommandButton& przycisk, int odpowiedz = platform::answer::kOk) {
    const std::size_t przed = dialogi.Shown().size();
    dialogi.Answer(odpowiedz);
    przycisk.Click();
    EXPECT_EQ(dialogi.Shown().size(), przed + 1);
    return dialogi.Shown().back().prompt;
  }

  std::string Zapisz() { return Nacisnij(Okno().cmdZapisz); }

  // The window opened anew for KOWALSKI of the person file, without a year file.
  FrmPit11& OtworzBezPliku() {
    SetUp();
    if (platform::FileExists(SciezkaPlikuPit11()))
      platform::Kill(SciezkaPlikuPit11());
    ZapiszOsoby({Kowalski()});
    return Otworz();
  }

  // Presses a button that shows other amounts over typed ones: the question
  // comes first and is answered `odpowiedz`, Tak's save reporting "Zapisane !";
  // then the button's own messages `komunikaty`, each answered OK.
  void PrzeladujPoPytaniu(platform::CommandButton& przycisk, int odpowiedz,
                          const std::vector<std::string>& komunikaty) {
    std::vector<std::string> oczekiwane = {
        "Okno „ PIT11 KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?"};
    dialogi.Answer(odpowiedz);
    if (odpowiedz == platform::answer::kYes) {
      oczekiwane.push_back("Zapisane !");
      dialogi.Answer(platform::answer::kOk);
    }
    for (const std::string& komunikat : komunikaty) {
      oczekiwane.push_back(komunikat);
      dialogi.Answer(platform::answer::kOk);
    }
    const std::size_t przed = dialogi.Shown().size();
    przycisk.Click();
    const std::vector<std::string> wszystkie = dialogi.Prompts();
    EXPECT_EQ(std::vector<std::string>(wszystkie.begin() + static_cast<std::ptrdiff_t>(przed),
                                       wszystkie.end()),
              oczekiwane);
    EXPECT_EQ(dialogi.Shown().at(przed).style, platform::mb::kYesNo | platform::mb::kQuestion);
  }
  std::string Wczytaj() { return Nacisnij(Okno().CmdZeZbioru); }
};

// The PIT-11 of 2026 made at 31-01-2027 with its period typed as 2026 is saved
// into and loaded from 2026's year file, 2027's not made, and printed as
// 2026's.
TEST_F(FrmPit11ZbiorTest, AYearJustClosedIsKeptInItsOwnYearFile) {
  RekordStawek r2027 = StawkiRoku();
  r2027.Rok = "2027";
  testkit::ZapiszStawki(folder.Text(), {r2027});
  DataListy = "31-01-2027";
  OkresListy = "2701";
  ZapiszOsoby({Kowalski()});
  FrmPit11& o = Otworz();
  o.txtODData.SetText("01-01-2026");
  o.txtDoData.SetText("31-12-2026");
  o.txtRazemPlaca.SetText("8100");
  EXPECT_EQ(Zapisz(), "Zapisane !");
  const std::string plik2026 = folder.Text() + "\\ORVETA\\PIT11\\B2612.dta";
  ASSERT_TRUE(platform::FileExists(plik2026));
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11()));
  EXPECT_EQ(CzytajPlikPit11(plik2026).at(0).RazemPlaca.Number(), 8100);
  o.txtRazemPlaca.SetText("");
  dialogi.Answer(platform::answer::kNo);  // the emptied box is not saved
  dialogi.Answer(platform::answer::kOk);
  o.CmdZeZbioru.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Pobrane !");
  EXPECT_EQ(o.txtRazemPlaca.Text(), "8100");
  dialogi.Answer(platform::answer::kNo);
  o.cmdDrukuj.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Czy to druk PIT 11 za rok 2026r.");
}

TEST_F(FrmPit11ZbiorTest, TheYearsFirstSaveMakesARecordForEveryPersonAndFillsTheEmployees) {
  ZapiszOsoby({NowakNieaktywny(), Kowalski()});
  FrmPit11& o = Otworz();
  o.txtRazemPlaca.SetText("1000,5");
  o.txtRazemZaliczka.SetText("12 346");
  o.txtRMII(2).SetText("300");
  o.txtRazemNFZII(0).SetText("5,5");
  o.txtNFZRazem.SetText("100");
  o.txtRazemKoszty.SetText("333,75");
  o.Option1.SetValue(true);
  EXPECT_EQ(Zapisz(), "Zapisane !");
  EXPECT_EQ(dialogi.Shown().back().title, "PIT11 ");
  const std::vector<RekordPit11> r = Rekordy();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Nazwisko, "NOWAK");
  EXPECT_EQ(r[0].StatusAktywnosci, 2);
  EXPECT_TRUE(r[0].RazemPlaca.IsEmpty());
  EXPECT_EQ(r[1].RazemPlaca.Number(), 1000.5);
  EXPECT_EQ(r[1].RazemZaliczka.Number(), 12346);
  EXPECT_EQ(r[1].RMII[2].Number(), 300);
  EXPECT_EQ(r[1].SumaNFZ.Number(), 105.5);
  EXPECT_EQ(r[1].RazemRazem.Number(), 1000.5);
  EXPECT_EQ(r[1].RazemKoszty.Kind(), platform::VariantKind::kNumber);
  EXPECT_EQ(r[1].RazemKoszty.Number(), 333.75);
  EXPECT_EQ(r[1].InformacjaPitR.Number(), 1);
  EXPECT_EQ(o.txtRazemRazem.Text(), "1000,5");
}

TEST_F(FrmPit11ZbiorTest, AnEmployeeTheFileLacksIsAppendedFromThePersonFile) {
  ZapiszOsoby({NowakNieaktywny()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Brak wpisu do pit11 tej osoby ! Dopisz");
  EXPECT_TRUE(o.cmdDopisz.Enabled());
  EXPECT_FALSE(o.cmdZapisz.Enabled());
  EXPECT_EQ(Nacisnij(o.cmdDopisz),
            "Nie znaleziono danych w dla KOWALSKI JAN w zbiorze danych personalnych");
  EXPECT_TRUE(o.cmdDopisz.Enabled());

  ZapiszOsoby({NowakNieaktywny(), Kowalski()});
  o.txtNFZRazem.SetText("3,5");
  o.txtRazemNFZII(1).SetText("2");
  o.txtRazemSkladkiZUS.SetText("3200");
  o.txtSklZUST.SetText("200");
  EXPECT_EQ(Nacisnij(o.cmdDopisz), "Dopisano do zbioru PIT11 osobe! KOWALSKI JAN");
  EXPECT_FALSE(o.cmdDopisz.Enabled());
  EXPECT_TRUE(o.cmdZapisz.Enabled());
  const std::vector<RekordPit11> r = Rekordy();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Pesel, kPeselKowalskiego);
  EXPECT_EQ(r[1].SumaNFZ.Text(), "05,50");
  EXPECT_DOUBLE_EQ(SumaNFZRekordu(r[1]), 5.5);
  EXPECT_EQ(r[1].RazemSkladkiZUS.Number(), 3000);
  EXPECT_TRUE(r[1].Pole105.IsEmpty());
  EXPECT_EQ(Zapisz(), "Zapisane !");
}

// The year file lacks the employee, so "Zapisz" sent the user to "Dopisz";
// amounts typed then and the window closed, Tak to its question appends the
// employee's entry as "Dopisz" does, and the window closes.
TEST_F(FrmPit11ZbiorTest, TakToTheClosingQuestionAppendsAnEmployeeTheFileLacks) {
  ZapiszOsoby({NowakNieaktywny(), Kowalski()});
  folder.WriteFile("ORVETA\\PIT11\\B0912.dta", "");
  FrmPit11& o = Otworz();
  ASSERT_EQ(Zapisz(), "Brak wpisu do pit11 tej osoby ! Dopisz");
  o.txtJubileusz.SetText("100");
  const std::size_t przed = dialogi.Shown().size();
  dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);

  o.Close();

  EXPECT_FALSE(frmPit11.IsLoaded());
  std::vector<std::string> komunikaty;
  for (std::size_t i = przed; i < dialogi.Shown().size(); ++i)
    komunikaty.push_back(dialogi.Shown()[i].prompt);
  EXPECT_EQ(komunikaty, (std::vector<std::string>{
                            "Okno „ PIT11 KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?",
                            "Dopisano do zbioru PIT11 osobe! KOWALSKI JAN"}));
  const std::vector<RekordPit11> r = Rekordy();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Pesel, kPeselKowalskiego);
  EXPECT_EQ(r[0].Jubileusz.Number(), 100);
}

TEST_F(FrmPit11ZbiorTest, The13thSalarysPartOfATotalIsKeptApartThroughSaveAndLoad) {
  ZapiszOsoby({Kowalski()});
  RekordStawek stawki = StawkiRoku();
  stawki.Ubemer = 20;
  stawki.Ubrent = 0;
  stawki.UbChor = 0;
  testkit::ZapiszStawki(folder.Text(), {stawki});
  RekordKarty k = KartaKowalskiego("0901");
  k.SkladkaEmerytalna = 3000;
  ZapiszKartyOkresu("0901", {k});
  RekordListyDodatkowej t = LiniaKowalskiego();
  t.Brutto = 2000.0;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, "0901", {t});
  FrmPit11& o = Otworz();
  o.cmdPobierz.Click();
  ASSERT_EQ(o.txtRazemSkladkiZUS.Text(), "3200");
  ASSERT_EQ(o.txtSklZUST.Text(), "200");

  EXPECT_EQ(Zapisz(), "Zapisane !");
  EXPECT_EQ(Rekordy()[0].RazemSkladkiZUS.Number(), 3000);
  EXPECT_EQ(Rekordy()[0].SklZUST.Number(), 200);
  EXPECT_EQ(Rekordy()[0].SumaSkladkiZUS.Number(), 3000);

  o.txtRazemSkladkiZUS.SetText("");
  PrzeladujPoPytaniu(o.CmdZeZbioru, platform::answer::kNo, {"Pobrane !"});
  EXPECT_EQ(o.txtRazemSkladkiZUS.Text(), "3200");
  o.txtSklZUST.SetText("250");
  EXPECT_EQ(Zapisz(), "Zapisane !");
  EXPECT_EQ(o.txtRazemSkladkiZUS.Text(), "3250");
  EXPECT_EQ(Rekordy()[0].RazemSkladkiZUS.Number(), 3000);
  EXPECT_EQ(Rekordy()[0].SklZUST.Number(), 250);
}

TEST_F(FrmPit11ZbiorTest, AForeignerIsFoundByHisPassportInSaveAppendAndLoad) {
  RekordOsoby obcy = Kowalski();
  obcy.Pesel = "";
  obcy.Paszport = "PT123";
  obcy.Obywatelstwo = "PORTUGALSKIE";
  IdWybranejOsoby = "PT123";
  ZapiszOsoby({NowakNieaktywny()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Brak wpisu do pit11 tej osoby ! Dopisz");
  ZapiszOsoby({NowakNieaktywny(), obcy});
  o.txtRazemPlaca.SetText("700");
  EXPECT_EQ(Nacisnij(o.cmdDopisz), "Dopisano do zbioru PIT11 osobe! KOWALSKI JAN");
  o.txtRazemPlaca.SetText("800");
  EXPECT_EQ(Zapisz(), "Zapisane !");
  o.txtRazemPlaca.SetText("");
  PrzeladujPoPytaniu(o.CmdZeZbioru, platform::answer::kNo, {"Pobrane !"});
  EXPECT_EQ(o.txtRazemPlaca.Text(), "800");
}

TEST_F(FrmPit11ZbiorTest, ASaveTrimsTheKeyAndALoadTakesItExactly) {
  RekordOsoby z_odstepem = Kowalski();
  z_odstepem.Pesel = std::string(kPeselKowalskiego) + "  ";
  ZapiszOsoby({z_odstepem});
  FrmPit11& o = Otworz();
  o.txtRazemPlaca.SetText("900");
  EXPECT_EQ(Zapisz(), "Zapisane !");
  EXPECT_EQ(Rekordy()[0].RazemPlaca.Number(), 900);
  o.txtRazemPlaca.SetText("");
  PrzeladujPoPytaniu(o.CmdZeZbioru, platform::answer::kNo,
                     {"Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !"});
  EXPECT_EQ(dialogi.Shown().back().title, " Pit11 ");
  EXPECT_EQ(o.txtRazemPlaca.Text(), "");
}

TEST_F(FrmPit11ZbiorTest, TheDeletionAsksFirstAndALoadAfterItFindsNothing) {
  ZapiszOsoby({Kowalski()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Zapisane !");
  const std::string sciezka = SciezkaPlikuPit11();
  EXPECT_EQ(Nacisnij(o.cmdUsun, platform::answer::kNo),
            "Czy usunąć zbiór Pit 11 " + sciezka + " ?");
  EXPECT_TRUE(platform::FileExists(sciezka));
  dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
  o.cmdUsun.Click();
  EXPECT_FALSE(platform::FileExists(sciezka));
  EXPECT_EQ(dialogi.Shown().back().prompt, "Zbiór Pit 11 " + sciezka + " został usunięty ");
  EXPECT_EQ(Wczytaj(), "Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !");
  EXPECT_EQ(Nacisnij(o.cmdUsun), "Brak zbioru !");
}

TEST_F(FrmPit11ZbiorTest, AFailedSaveLeavesTheYearFileAsItWas) {
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Brak zbioru !") << "no person file";
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11()));
  folder.WriteFile("ORVETA\\PIT11\\B0912.dta", "\"<Poczatek>\"\r\n\"KOWALSKI\"\r\n");
  o.txtRazemPlaca.SetText("1");
  EXPECT_EQ(Zapisz(), "Błąd nr.62 w linii 1");
  EXPECT_EQ(folder.ReadFile("ORVETA\\PIT11\\B0912.dta"), "\"<Poczatek>\"\r\n\"KOWALSKI\"\r\n");
  PrzeladujPoPytaniu(o.CmdZeZbioru, platform::answer::kNo, {"Błąd nr.62 w linii 1"});
}

// The disk has room for only part of the new record: the window names the write
// error at its step, keeps the append button for another try and the year file
// keeps exactly the records it had.
TEST_F(FrmPit11ZbiorTest, AnAppendOnAFullDiskShowsTheWriteErrorAndLeavesTheFileAsItWas) {
  ZapiszOsoby({NowakNieaktywny()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Brak wpisu do pit11 tej osoby ! Dopisz");
  ZapiszOsoby({NowakNieaktywny(), Kowalski()});
  const std::string przed = folder.ReadFile("ORVETA\\PIT11\\B0912.dta");

  const int blad = testkit::ErrorNumberOnFullDisk(przed.size() + 40, [&] {
    if (Nacisnij(o.cmdDopisz).rfind("Błąd nr.75 w linii 3: brak miejsca na dysku", 0) != 0 ||
        !o.cmdDopisz.Enabled())
      throw std::logic_error("the failed append was not reported");
  });
  EXPECT_EQ(blad, 0);
  EXPECT_EQ(folder.ReadFile("ORVETA\\PIT11\\B0912.dta"), przed);
  EXPECT_EQ(Rekordy().size(), 1u);
}

// Text that is no amount, or an amount too large for the grosz, is refused in
// any box a save or an append reads: the box is named by its row and column,
// and the year file stays byte for byte as it was.
class FrmPit11KwotyTest : public FrmPit11ZbiorTest {
 protected:
  // Types each wrong text into its box, presses the button and expects the box
  // named and the year file unchanged.
  void SprawdzOdmowy(platform::CommandButton& przycisk) {
    FrmPit11& o = Okno();
    const std::string przed = folder.ReadFile(kPlik);
    const std::string trzystaCyfr(300, '1');
    struct Przypadek {
      platform::TextBox* pole;
      std::string tekst;
      std::string etykieta;
    };
    const Przypadek przypadki[] = {
        {&o.txtRazemPlaca, "12zł50", "1.RR, Płaca"},
        {&o.txtRazemZaliczka, "1.200,50", "1.RR, Podatek"},
        {&o.txtNFZRazem, "abc", "1.RR, NFZ"},
        {&o.txtSKLZUSII(3), "1e308", "6. Przychody z umów zlecenia, Składki ZUS"},
        {&o.txtRMII(0), trzystaCyfr, "2.Dniówki obrachunkowe i udziały, Razem Przychód"},
        {&o.txtTrzynastka, "29-02-2025", "Trzynasta pesja, Razem Przychód"},
        {&o.txtPrzychody78, "10000000000000", "Przychody78 pomocy"},
    };
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      p.pole->SetText(p.tekst);
      EXPECT_EQ(Nacisnij(przycisk), "Błędna liczba w polu " + p.etykieta);
      EXPECT_EQ(folder.ReadFile(kPlik), przed);
      p.pole->SetText("");
    }
  }

  static constexpr const char* kPlik = "ORVETA\\PIT11\\B0912.dta";
};

TEST_F(FrmPit11KwotyTest, TheSaveNamesABoxHoldingNoAmountAndLeavesTheFileAsItWas) {
  ZapiszOsoby({Kowalski()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Zapisane !");
  SprawdzOdmowy(o.cmdZapisz);
  o.txtRazemRazem.SetText("abc");
  o.txtRazemPlaca.SetText("0");
  EXPECT_EQ(Zapisz(), "Zapisane !") << "the year's total is recomputed, its box not read";
  EXPECT_EQ(Rekordy()[0].RazemPlaca.Number(), 0);
}

TEST_F(FrmPit11KwotyTest, TheAppendNamesABoxHoldingNoAmountAndLeavesTheFileAsItWas) {
  ZapiszOsoby({NowakNieaktywny()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Brak wpisu do pit11 tej osoby ! Dopisz");
  ZapiszOsoby({NowakNieaktywny(), Kowalski()});
  const std::string przed = folder.ReadFile(kPlik);
  SprawdzOdmowy(o.cmdDopisz);
  o.txtRazemRazem.SetText("abc");
  EXPECT_EQ(Nacisnij(o.cmdDopisz), "Błędna liczba w polu 1.RR, Razem Przychód");
  EXPECT_EQ(folder.ReadFile(kPlik), przed);
  EXPECT_EQ(Rekordy().size(), 1u);
  EXPECT_TRUE(o.cmdDopisz.Enabled());
}

// Every amount box the save reads, tried with the same values: only "2,5" is
// an amount from 0 held to the grosz. A refusal names the box by its row and
// column and keeps the year file byte for byte; "2,5" is saved and loaded back
// as it was typed.
TEST_F(FrmPit11KwotyTest, EveryAmountBoxRefusesANegativeOrAPartOfAGroszAndKeepsWhatItTakes) {
  ZapiszOsoby({Kowalski()});
  FrmPit11& o = Otworz();
  EXPECT_EQ(Zapisz(), "Zapisane !");
  std::vector<std::pair<platform::TextBox*, std::string>> pola = {
      {&o.txtRazemPlaca, "1.RR, Płaca"},
      {&o.txtRazemGodziny, "1.RR, Godziny"},
      {&o.txtRazemDodatki, "1.RR, Dodatki"},
      {&o.txtRazemKoszty, "1.RR, Koszty Uzyska"},
      {&o.txtRazemSkladkiZDRi, "1.RR, Skladka Zdr.I"},
      {&o.txtNFZRazem, "1.RR, NFZ"},
      {&o.txtRazemSkladkiZUS, "1.RR, Składki ZUS"},
      {&o.txtRazemUlga, "1.RR, Ulga"},
      {&o.txtRazemZaliczka, "1.RR, Podatek"},
      {&o.txtTrzynastka, "Trzynasta pesja, Razem Przychód"},
      {&o.txtSKLZDIT, "Trzynasta pesja, Skladka Zdr.I"},
      {&o.txtNFZT, "Trzynasta pesja, NFZ"},
      {&o.txtSklZUST, "Trzynasta pesja, Składki ZUS"},
      {&o.txtZaliczkaT, "Trzynasta pesja, Podatek"},
      {&o.txtJubileusz, "Nagrody Jubileuszowe, Razem Przychód"},
      {&o.txtZaliczkaNJ, "Nagrody Jubileuszowe, Podatek"},
      {&o.txtSwUrlopowe, "Świadczenia  Urlopowe, Razem Przychód"},
      {&o.txtZaliczkaSU, "Świadczenia  Urlopowe, Podatek"},
      {&o.txtUlga11, "11. Inne źródła, Ulga"},
      {&o.txtPrzychody77, "Przychody 77"},
      {&o.txtPrzychody78, "Przychody78 pomocy"}};
  const char* zrodla[] = {"2.Dniówki obrachunkowe i udziały",
                          "3. Emerytury i renty zagraniczne",
                          "5. Świadczenia z FP i FGŚP",
                          "6. Przychody z umów zlecenia",
                          "7.Czynności związane z pełnieniem ob.społ",
                          "8.Udzial w organach",
                          "9.Kontrakt menadzerski",
                          "10. Prawa autorskie",
                          "11. Inne źródła"};
  for (int w = 0; w < 9; ++w) {
    const std::string zrodlo = std::string(zrodla[w]) + ", ";
    pola.push_back({&o.txtRMII(w), zrodlo + "Razem Przychód"});
    pola.push_back({&o.txtSKLZUSII(w), zrodlo + "Składki ZUS"});
    pola.push_back({&o.txtzaliczkaII(w), zrodlo + "Podatek"});
  }
  const int zKosztami[] = {3, 4, 5, 6, 8};  // the sources with a costs box, in its order
  for (int i = 0; i < 5; ++i)
    pola.push_back({&o.txtKUII(i), std::string(zrodla[zKosztami[i]]) + ", Koszty Uzyska"});
  const int zeZdrowotna[] = {0, 3, 4, 5, 6, 8};  // those with the health boxes
  for (int i = 0; i < 6; ++i) {
    const std::string zrodlo = std::string(zrodla[zeZdrowotna[i]]) + ", ";
    pola.push_back({&o.txtRazemSkladkiZDRiII(i), zrodlo + "Skladka Zdr.I"});
    pola.push_back({&o.txtRazemNFZII(i), zrodlo + "NFZ"});
  }

  for (const auto& [pudelko, nazwa] : pola) {
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(nazwa + " " + wartosc);
      const std::string przed = folder.ReadFile(kPlik);
      const std::optional<std::string> odmowa =
          testkit::OdmowaWartosci({nazwa, testkit::RodzajPola::kKwota}, wartosc);
      pudelko->SetText(wartosc);
      if (odmowa) {
        EXPECT_EQ(Zapisz(), *odmowa);
        EXPECT_EQ(folder.ReadFile(kPlik), przed);
      } else {
        EXPECT_EQ(Zapisz(), "Zapisane !");
        EXPECT_EQ(Wczytaj(), "Pobrane !");
        EXPECT_EQ(pudelko->Text(), wartosc);
      }
    }
    pudelko->SetText("");
  }
}

// Another list chosen and another list date set since the window opened: its
// save still goes into the year file of its own list and year.
TEST_F(FrmPit11ZbiorTest, TheSaveGoesIntoTheYearFileOfTheListAndYearTheWindowWasOpenedAt) {
  ZapiszOsoby({Kowalski()});
  FrmPit11& o = Otworz();
  o.txtRazemPlaca.SetText("9000");
  SkrotListy = "U";
  DataListy = "30-04-2010";
  EXPECT_EQ(Zapisz(), "Zapisane !");
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11("U", "0912")));
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11("B", "1012")));
  const std::vector<RekordPit11> r = CzytajPlikPit11(SciezkaPlikuPit11("B", "0912"));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].RazemPlaca.Number(), 9000);
}

// The window opened for another employee asks about typed changes first: Tak
// saves them into the first employee's record of the window's own list, Nie
// drops them; either way the window then shows the other employee.
TEST_F(FrmPit11ZbiorTest, TypedChangesAreOfferedBeforeTheWindowOpensForAnother) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    SetUp();
    if (platform::FileExists(SciezkaPlikuPit11("B", "0912")))
      platform::Kill(SciezkaPlikuPit11("B", "0912"));
    ZapiszOsoby({Kowalski(), NowakNieaktywny()});
    Otworz().txtRazemPlaca.SetText("9000");
    SkrotListy = "U";
    IdWybranejOsoby = "80020212345";
    NazwiskoWybranejOsoby = "NOWAK";
    ImieWybranejOsoby = "ADAM";
    const std::size_t przed = dialogi.Shown().size();
    dialogi.Answer(odpowiedz);
    if (odpowiedz == platform::answer::kYes)
      dialogi.Answer(platform::answer::kOk);
    PokazPit11();
    ASSERT_GT(dialogi.Shown().size(), przed);
    EXPECT_EQ(dialogi.Shown()[przed].prompt,
              "Okno „ PIT11 KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?");
    EXPECT_EQ(Okno().Caption(), " PIT11 NOWAK ADAM");
    EXPECT_EQ(platform::FileExists(SciezkaPlikuPit11("B", "0912")),
              odpowiedz == platform::answer::kYes);
    EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11("U", "0912")));
    frmPit11.Destroy();
    TearDown();
  }
}

// A jubilee award typed and the year gathered again: the question comes first,
// Tak saves the award into the year file, Nie drops it; either way the gathered
// year, which has no award, empties the box.
TEST_F(FrmPit11ZbiorTest, GatheringTheYearAgainOffersTheTypedAmountsFirst) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    FrmPit11& o = OtworzBezPliku();
    ZapiszKartyOkresu("0901", {KartaKowalskiego("0901")});
    o.cmdPobierz.Click();
    o.txtJubileusz.SetText("777");
    PrzeladujPoPytaniu(o.cmdPobierz, odpowiedz, {});

    EXPECT_EQ(o.txtJubileusz.Text(), "");
    if (odpowiedz == platform::answer::kYes) {
      EXPECT_EQ(Rekordy().at(0).Jubileusz.Number(), 777);
    } else {
      EXPECT_FALSE(platform::FileExists(SciezkaPlikuPit11()));
    }
    frmPit11.Destroy();
    TearDown();
  }
}

// The saved year loaded over a typed award asks the same question: Tak saves
// the typing first, so the load shows it; Nie shows the saved award and leaves
// the file as it was.
TEST_F(FrmPit11ZbiorTest, LoadingTheSavedYearOffersTheTypedAmountsFirst) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    FrmPit11& o = OtworzBezPliku();
    o.txtJubileusz.SetText("777");
    EXPECT_EQ(Zapisz(), "Zapisane !");
    const std::string zapisany = folder.ReadFile("ORVETA\\PIT11\\B0912.dta");
    o.txtJubileusz.SetText("555");
    PrzeladujPoPytaniu(o.CmdZeZbioru, odpowiedz, {"Pobrane !"});

    const bool tak = odpowiedz == platform::answer::kYes;
    EXPECT_EQ(o.txtJubileusz.Text(), tak ? "555" : "777");
    EXPECT_EQ(Rekordy().at(0).Jubileusz.Number(), tak ? 555 : 777);
    if (!tak) {
      EXPECT_EQ(folder.ReadFile("ORVETA\\PIT11\\B0912.dta"), zapisany);
    }
    frmPit11.Destroy();
    TearDown();
  }
}

}  // namespace
}  // namespace trelvin
