// The hours computation: the worked line to the grosz, the divisor and rate
// rules as a table, the working-time fraction taken or refused, an employee
// gone from the person file, the bank-account split, an employee without a line
// and the click without an employee.
#include "additional_lists/strona_godzin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "platform/command_button.h"
#include "platform/files.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "summaries/frm_podglad_godzin.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

class StronaGodzinTest : public ZakladkiTest {
 protected:
  StronaGodzin& G() { return Strony().godziny; }

  // Chooses the first employee on a hours list holding his line.
  void OtworzZLinia(const RekordListyDodatkowej& linia) {
    ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
    Otworz();
    Wybierz(0);
  }
};

TEST_F(StronaGodzinTest, TheWorkedLineIsShownAndStoredToTheGrosz) {
  OtworzZLinia(LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski));
  ASSERT_TRUE(frmlista->Frame1.Visible());
  EXPECT_EQ(G().TxtPodstawaG.Text(), "3000");
  EXPECT_EQ(G().txtEtatG.Text(), "  1  1");

  G().txtIl2.Type("10");
  G().CmdWyliczG.Click();

  EXPECT_EQ(G().txtSta2.Text(), "40");
  const std::vector<std::pair<platform::Label*, std::string>> etykiety = {
      {&G().LbKw2, "400"},
      {&G().LbRazemGodziny, "10"},
      {&G().LbRazemKwotaG, "400"},
      {&G().LbEmerytalnaG, "39,04"},
      {&G().LbRentowaG, "6"},
      {&G().LbChorobowaG, "9,8"},
      {&G().LbRazemSkladkiG, "54,84"},
      {&G().LbPodstawaKasyG, "345,16"},
      {&G().lbSkladkaZdrG, "26,75"},
      {&G().LbSladkaIndG, "4,31"},
      {&G().LbPodstawPodatkuG, "345"},
      {&G().LbPodatekBruttoG, "65,55"},
      {&G().LbPodatekNettoG, "39"},
      {&G().lbRazemPotraceniaG, "124,9"},
      {&G().lbPlacaNettoG, "275,1"},
      {&G().LbDoWyplatyG, "275,1"},
      {&G().LbNaKontoRORG, "0"},
      {&G().lbStawkaKasy, "7,75"},
      {&G().Label39, "Składka rentowa Pr 1,5%"}};
  for (const auto& [etykieta, tekst] : etykiety)
    EXPECT_EQ(etykieta->Caption(), tekst) << etykieta->Name();

  const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
  EXPECT_DOUBLE_EQ(r.Brutto.Number(), 400);
  EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), 345.16);
  EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), 26.75);
  EXPECT_DOUBLE_EQ(r.SkladkaZDRI.Number(), 4.31);
  EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), .19);
  EXPECT_DOUBLE_EQ(r.Podatek.Number(), 39);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 275.1);
  EXPECT_DOUBLE_EQ(r.DoWyplatyPoPotraceniu.Number(), 275.1);
  EXPECT_DOUBLE_EQ(r.Stawka2.Number(), 40);
  EXPECT_DOUBLE_EQ(r.RazemGodziny.Number(), 10);
  EXPECT_EQ(r.Pole32.Text(), DataListy);
}

// 17 hours at 59 zł: gross 1 003,00, disability 1,5 % = 15,045, rounded half
// up to 15,05 as the pay card rounds it, on the page, in the hours list's
// printout and on the slip.
TEST_F(StronaGodzinTest, AHalfGroszOfAContributionGoesUpOnThePagePrintoutAndSlip) {
  OtworzZLinia(LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski));
  G().txtSta2.Type("59");
  G().txtIl2.Type("17");
  G().CmdWyliczG.Click();
  EXPECT_EQ(G().LbRazemKwotaG.Caption(), "1003");
  EXPECT_EQ(G().LbRentowaG.Caption(), "15,05");

  testkit::PrinterCapture drukarka;
  for (platform::CommandButton* przycisk :
       {&frmPodgladGodzin->cmdDrukujListeG, &frmPodgladGodzin->cmdDrukujPaskiG}) {
    dialogi.Answer(answer::kYes).Type("");
    przycisk->Click();
  }
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  for (const auto& dokument : drukarka.Documents()) {
    const std::vector<std::string> linie = dokument.Texts();
    // His second line: the gross, then the disability.
    EXPECT_TRUE(std::any_of(linie.begin(), linie.end(), [](const std::string& l) {
      return l.find("| 1003,00|   15,05|") != std::string::npos;
    })) << linie.front();
  }
}

struct PrzypadekStawki {
  const char* opis;
  const char* grupa;
  const char* etat;
  const char* trudnosc;
  const char* podstawa;
  int rodzaj;  // 1 to 7
  const char* godziny;
  const char* stawka;  // as typed before the computation
  const char* stawkaPo;
  double kwota;
  double trudnosciowy;  // item 43 afterwards; stored .25
};

TEST_F(StronaGodzinTest, RatesFollowTheGroupWorkingTimeAndHardship) {
  const PrzypadekStawki przypadki[] = {
      {"teacher: 75", "n", "  1  1", "", "3000", 2, "10", "", "40", 400, .25},
      {"night work", "n", "  1  1", "", "3000", 4, "10", "", "46", 460, .25},
      {"hardship fraction", "n", "  1  1", "0.3", "3000", 2, "1", "", "52", 52, .3},
      {"hardship comma", "n", "  1  1", "0,3", "3000", 2, "1", "", "52", 52, .3},
      {"hardship amount", "n", "  1  1", "300", "3000", 2, "1", "", "44", 44, .25},
      {"hardship part time 24", "n", " 18 24", "0.3", "3000", 2, "1", "", "39", 39, .3},
      {"no hardship part time", "n", " 18 24", "", "3000", 2, "1", "", "40", 40, .25},
      {"administration: 168", "a", " 18 24", "", "3000", 1, "1", "", "17.86", 17.86, .25},
      {"other: denominator", "p", "  1  2", "", "3000", 1, "1", "", "1500", 1500, .25},
      {"rate with a comma", "p", "  1  1", "", "3000", 2, "10", "12,5", "12.5", 125, .25},
      {"hours with a comma", "p", "  1  1", "", "3000", 2, "2,5", "10", "10", 25, .25},
      {"base with a comma", "p", "  1  1", "", "2500,50", 3, "1", "", "2500.5", 2500.5, .25},
      {"a rate is kept", "n", "  1  1", "", "3000", 2, "10", "35", "35", 350, .25},
  };
  Otworz();
  for (const PrzypadekStawki& p : przypadki) {
    RekordOsoby osoba = kowalski;
    osoba.Grupa = p.grupa;
    ZapiszOsoby({osoba, nowak});
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
    linia.Trudnosciowy = .25;
    ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
    Wybierz(0);
    G().txtEtatG.SetText(p.etat);
    G().txtDtrudnosciowy.SetText(p.trudnosc);
    G().TxtPodstawaG.SetText(p.podstawa);
    for (platform::TextBox* pole : {&G().txtIl1, &G().txtIl2, &G().txtIl3, &G().txtIl4})
      pole->SetText("");
    for (platform::TextBox* pole : {&G().txtsta1, &G().txtSta2, &G().txtSta3, &G().txtsta4})
      pole->SetText("");
    platform::TextBox* godziny[] = {&G().txtIl1, &G().txtIl2, &G().txtIl3, &G().txtIl4};
    platform::TextBox* stawki[] = {&G().txtsta1, &G().txtSta2, &G().txtSta3, &G().txtsta4};
    godziny[p.rodzaj - 1]->SetText(p.godziny);
    stawki[p.rodzaj - 1]->SetText(p.stawka);

    G().CmdWyliczG.Click();

    EXPECT_EQ(stawki[p.rodzaj - 1]->Text(), p.stawkaPo) << p.opis;
    const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
    EXPECT_DOUBLE_EQ(r.RazemKwota.Number(), p.kwota) << p.opis;
    EXPECT_DOUBLE_EQ(r.Trudnosciowy.Number(), p.trudnosciowy) << p.opis;
  }
}

// The working time is a fraction of two whole numbers from 1 to 999, the
// numerator not above the denominator, typed as the files keep it or as two
// numbers; a taken one is kept in its six characters and gives the divisor,
// anything else is refused by its label and the list stays as it was.
TEST_F(StronaGodzinTest, TheWorkingTimeIsTakenAsAFractionOrRefused) {
  const struct {
    const char* etat;
    const char* zapisany;  // nullptr: refused
  } przypadki[] = {
      {"0,5", nullptr},     {"1,75", nullptr},   {"1234", nullptr},   {"0", nullptr},
      {"", nullptr},        {"  1  0", nullptr}, {"  2  1", nullptr}, {"1 2 3", nullptr},
      {"  1  2", "  1  2"}, {"1/2", "  1  2"},   {" 1 2", "  1  2"},  {"18 24", " 18 24"},
  };
  RekordOsoby osoba = kowalski;
  osoba.Grupa = "p";
  ZapiszOsoby({osoba, nowak});
  Otworz();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("\"") + p.etat + "\"");
    ZapiszLinie(RodzajListyDodatkowej::kGodziny,
                {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
    const std::string przed = folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta");
    Wybierz(0);
    G().txtEtatG.SetText(p.etat);
    G().TxtPodstawaG.SetText("3000");
    G().txtIl1.SetText("1");
    G().txtsta1.SetText("");
    const std::size_t wczesniej = dialogi.Prompts().size();
    if (p.zapisany == nullptr)
      dialogi.Answer(answer::kOk);

    G().CmdWyliczG.Click();

    std::vector<std::string> pokazane = dialogi.Prompts();
    pokazane.erase(pokazane.begin(), pokazane.begin() + static_cast<std::ptrdiff_t>(wczesniej));
    if (p.zapisany == nullptr) {
      EXPECT_EQ(pokazane,
                std::vector<std::string>{"Błędny etat w polu Etat (wpisz licznik i mianownik: "
                                         "liczby całkowite od 1 do 999, licznik nie większy od "
                                         "mianownika)"});
      EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta"), przed);
      EXPECT_EQ(G().txtEtatG.Text(), p.etat);
      continue;
    }
    EXPECT_TRUE(pokazane.empty());
    EXPECT_EQ(G().txtEtatG.Text(), p.zapisany);
    const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
    EXPECT_EQ(r.EtatG.Text(), p.zapisany);
    EXPECT_DOUBLE_EQ(r.RazemKwota.Number(), std::string(p.zapisany) == " 18 24" ? 30 : 1500);
  }
}

// Kowalski leaves the person file while the window is open: another
// employee's group does not decide his divisor, his working time does.
TEST_F(StronaGodzinTest, AnEmployeeNoLongerInThePersonFileGoesByHisWorkingTime) {
  nowak.Grupa = "a";
  ZapiszOsoby({kowalski, nowak});
  OtworzZLinia(LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski));
  nowak.Grupa = "n";
  ZapiszOsoby({nowak});
  G().txtEtatG.SetText("  1  2");
  G().TxtPodstawaG.SetText("3000");
  G().txtIl1.SetText("1");
  G().txtsta1.SetText("");

  G().CmdWyliczG.Click();

  EXPECT_EQ(G().txtsta1.Text(), "1500");
  EXPECT_DOUBLE_EQ(Linie(RodzajListyDodatkowej::kGodziny).at(0).RazemKwota.Number(), 1500);
}

// The list is chosen anew while the window stands open, and the other list
// holds Kowalski in the administration: his group, and so his divisor, is
// still that of the window's list, where he is a teacher.
TEST_F(StronaGodzinTest, TheGroupIsTheWindowsListsAfterAnotherListIsChosen) {
  OtworzZLinia(LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski));
  const std::string godzinyListy = Sciezka(RodzajListyDodatkowej::kGodziny);
  WybierzListe(1);
  RekordOsoby naInnejLiscie = kowalski;
  naInnejLiscie.Grupa = "a";
  ZapiszOsoby({naInnejLiscie});
  G().txtIl2.Type("10");

  G().CmdWyliczG.Click();

  EXPECT_EQ(G().txtSta2.Text(), "40");
  EXPECT_DOUBLE_EQ(CzytajListeDodatkowa(godzinyListy).at(0).RazemKwota.Number(), 400);
  EXPECT_FALSE(platform::FileExists(Sciezka(RodzajListyDodatkowej::kGodziny)));
}

TEST_F(StronaGodzinTest, AStoredPercentageAndTheBankAccountFlag) {
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  linia.StawkaPodatku = 19.0;
  linia.NaKontoROR = "1";
  OtworzZLinia(linia);
  G().txtIl2.Type("10");
  G().TxtPotracenie.Type("5,10");
  G().CmdWyliczG.Click();

  const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
  EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), .19);
  EXPECT_DOUBLE_EQ(r.Potracenie.Number(), 5.1);
  EXPECT_DOUBLE_EQ(r.KwotaROR.Number(), 270);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number(), 0);
  EXPECT_DOUBLE_EQ(r.DoWyplatyPoPotraceniu.Number(), 0);
  EXPECT_EQ(G().lbPlacaNettoG.Caption(), "275,1") << "the net before the split";
  EXPECT_EQ(G().LbNaKontoRORG.Caption(), "270");
  EXPECT_EQ(G().LbDoWyplatyG.Caption(), "0");
  EXPECT_EQ(G().lbNumerKontaRorG.Caption(), "11 1111");
}

TEST_F(StronaGodzinTest, AnEmployeeWithoutALineGetsHisCreatedLineComputed) {
  RekordListyDodatkowej obca = LiniaOsoby(RodzajListyDodatkowej::kGodziny, nowak);
  obca.Pole32 = "28-02-2009";
  obca.Podatek = 0.0;  // an empty item 11 would be written back as 0
  OtworzZLinia(obca);
  const std::string przed = folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta");
  G().txtIl2.Type("10");
  G().CmdWyliczG.Click();

  const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kGodziny);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta").substr(0, przed.size()), przed);
  EXPECT_EQ(linie[1].Pesel.Text(), "85121512345");
  EXPECT_EQ(linie[1].NumerKontaROR.Text(), "11 1111") << "his own account";
  EXPECT_DOUBLE_EQ(linie[1].Brutto.Number(), 400);
}

TEST_F(StronaGodzinTest, WithoutAnEmployeeNothingIsComputed) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, nowak)});
  const std::string przed = folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta");
  Otworz();
  Zakladka(1);
  G().txtIl2.SetText("10");
  dialogi.Answer(answer::kOk);
  G().CmdWyliczG.Click();
  EXPECT_EQ(dialogi.Prompts(),
            std::vector<std::string>{
                "No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !"});
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\BiuroGod0903.dta"), przed);
}

// A foreigner chosen in the list is looked up by his whole passport number, so
// his own group (administration: 168 hours) sets the rate, however long the
// number; a cut number would find nobody and leave the divisor at 1.
TEST_F(StronaGodzinTest, AForeignersRateFollowsHisOwnGroupWhateverHisPassportsLength) {
  for (const char* paszport : {"FX1234567", "FX123456789", "FX1234567890", "FX1234567890123"}) {
    RekordOsoby obcy = Cudzoziemiec("SZEWCZENKO", "OLEKSANDR", paszport, 3);
    obcy.Etat = "  1  1";
    RekordPlacy placa = PlacaOsoby(obcy, 3);
    placa.Zasadnicza = 7165;
    ZapiszOsoby({kowalski, nowak, obcy});
    ZapiszPlace({PlacaOsoby(kowalski, 1), PlacaOsoby(nowak, 2), placa});
    ZapiszLinie(RodzajListyDodatkowej::kGodziny,
                {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
    frmlista.Unload();
    Otworz();
    Zakladka(1);
    Wybierz(2);
    EXPECT_EQ(G().TxtPodstawaG.Text(), "7165") << paszport;
    G().txtIl2.Type("11");

    G().CmdWyliczG.Click();

    EXPECT_EQ(G().txtSta2.Text(), "42.65") << paszport;
    EXPECT_EQ(G().LbKw2.Caption(), "469,15") << paszport;
    const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kGodziny);
    ASSERT_EQ(linie.size(), 2u) << paszport;
    EXPECT_DOUBLE_EQ(linie[1].RazemKwota.Number(), 469.15) << paszport;
    EXPECT_EQ(linie[0].Pesel.Text(), "85121512345") << paszport;
  }
}

// The picker choosing Nowak while the list is open does not move the
// computation: Kowalski's line, clicked in the list, takes the hours.
TEST_F(StronaGodzinTest, TheLinesEmployeeIsComputedWhateverAnotherWindowChoseSince) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski),
               LiniaOsoby(RodzajListyDodatkowej::kGodziny, nowak)});
  Otworz();
  Zakladka(1);
  Wybierz(0);
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "ANNA";
  IdWybranejOsoby = "78050312345";
  G().txtIl2.Type("10");

  G().CmdWyliczG.Click();

  const std::vector<RekordListyDodatkowej> linie = Linie(RodzajListyDodatkowej::kGodziny);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_DOUBLE_EQ(linie[0].RazemKwota.Number(), 400);
  EXPECT_EQ(linie[1].Pesel.Text(), "78050312345");
  EXPECT_DOUBLE_EQ(linie[1].RazemKwota.Number(), 0);
}

}  // namespace
}  // namespace trelvin
