// The full settlement set: a small set's whole file byte for byte, the blocks
// of child care, the benefit base, the owner, the switches and foreigners, the
// reports a set does or does not get, the template's copies, line breaks in
// names, numbers too large for their fields and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu_fixture.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;
namespace mb = platform::mb;

using Linie = std::vector<std::string>;

std::string Odstepy(int szerokosc) {
  return std::string(static_cast<std::size_t>(szerokosc), ' ');
}

void Dopisz(Linie& do_, const Linie& co) {
  do_.insert(do_.end(), co.begin(), co.end());
}

// A report's frame opening, written out from its table.
Linie OtwarcieRaportu(const std::string& nazwa) {
  Linie l = {"<" + nazwa + ".DP>", "<naglowek.DP>"};
  for (int szerokosc : {51, 8, 8, 8, 24, 8, 24, 24, 8, 24, 24, 1})
    l.push_back(Odstepy(szerokosc));
  Dopisz(l, {" ", "BRAK" + Odstepy(28), "</naglowek.DP>", "<" + nazwa + ">"});
  return l;
}

// The payer block of the reports: the tax id as stored, the birth date's first
// eight characters.
Linie PlatnikRaportu() {
  return {"<DIPL>",
          "5213456789",
          "015432109     ",
          "70010112345",
          "1",
          "ABC123456",
          "ORVETA SP. Z O.O." + Odstepy(14),
          "KOWALSKI" + Odstepy(23),
          "JAN" + Odstepy(19),
          "01011970",
          Odstepy(16),
          Odstepy(16),
          Odstepy(2),
          "</DIPL>"};
}

Linie ZamkniecieRaportu(const std::string& nazwa) {
  return {"<OPLR>",       "15102009",           "</OPLR>", "</" + nazwa + ">", "<stopka.DP>",
          "</stopka.DP>", "</" + nazwa + ".DP>"};
}

// A record insured for health alone.
RekordRCP TylkoZdrowotny() {
  RekordRCP r = testy_zus::RekordZus("Wiśniewski", "Piotr", "75050512345", 0);
  r.KodUbezpieczenia = "041100";
  r.Etat = "  0  0";
  r.PodstawaZdrowotna = 1000;
  r.SkladkaZdrowotna = 90;
  r.FlagaEmerytalna = 0;
  r.FlagaZdrowotna = 1;
  return r;
}

// A record insured for health, with the accident switch on beside it: accident
// stands on the pension base, which is 0 without pension, disability and
// sickness, so health is all the record bears.
RekordRCP WypadkowaIZdrowotna() {
  RekordRCP r = TylkoZdrowotny();
  r.FlagaWypadkowa = 1;
  return r;
}

// An employee with every switch on.
RekordRCP Pracownik(const std::string& nazwisko, const std::string& imie,
                    const std::string& pesel) {
  RekordRCP r = testy_zus::RekordZus(nazwisko, imie, pesel, 3000);
  r.FlagaRentowa = r.FlagaChorobowa = r.FlagaWypadkowa = r.FlagaZdrowotna = 1;
  return r;
}

RekordRCP ChoraAnna() {
  RekordRCP r = Pracownik("NOWAK", "ANNA", "80010112345");
  r.KodPrzerwy1 = "331";
  r.OkresOd1 = "0510";
  r.OkresDo1 = "0910";
  r.Liczbadni1 = 5;
  r.KwotaCh1 = 400;
  return r;
}

// ChoraAnna's month for a foreigner: her card's key, and so the set's, is her passport.
RekordRCP Cudzoziemka(const std::string& paszport) {
  RekordRCP r = ChoraAnna();
  r.Nazwisko = "KOWALSKA";
  r.Pesel = paszport;
  r.Paszport = paszport;
  r.Obywatelstwo = "UKRAIŃSKIE";
  return r;
}

// The lines of every block of the element, each without its tags.
std::vector<Linie> Bloki(const Linie& plik, const std::string& element) {
  std::vector<Linie> bloki;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it != "<" + element + ">")
      continue;
    auto koniec = std::find(it, plik.end(), "</" + element + ">");
    bloki.emplace_back(it + 1, koniec);
  }
  return bloki;
}

bool Ma(const Linie& plik, const std::string& linia) {
  return std::find(plik.begin(), plik.end(), linia) != plik.end();
}

class PelnyZestawTest : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("");
  }
  void TearDown() override {
    frmDoZUS.Destroy();
    KeduTest::TearDown();
  }

  Linie Wykonaj(const std::vector<RekordRCP>& zbior) {
    ZbiorPazdziernika(zbior);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return LiniePliku(kPlikKoncowy);
  }

  Linie BlokRCA(const RekordRCP& rekord, std::size_t ktory = 0) {
    const std::vector<Linie> bloki = Bloki(Wykonaj({rekord, TylkoZdrowotny()}), "DDORCA");
    return ktory < bloki.size() ? bloki[ktory] : Linie{};
  }

  testkit::ScriptedDialogs dialogi;
};

TEST_F(PelnyZestawTest, ASmallSetIsWrittenWholeByteForByte) {
  const std::string bajty = [&] {
    Wykonaj({ChoraAnna(), TylkoZdrowotny()});
    return Bajty(kPlikKoncowy);
  }();

  Linie wzorzec = LinieBajtow(folder.ReadFile("ORVETA\\zus\\wzorc.kdu"));
  Linie oczekiwane(wzorzec.begin(), wzorzec.begin() + 159);
  const struct {
    int numer;
    std::string linia;
  } zamienione[] = {{31, "1"},
                    {32, "01102009"},
                    {38, "5213456789"},
                    {39, "015432109     "},
                    {40, "70010112345"},
                    {41, "1"},
                    {42, "ABC123456"},
                    {43, "ORVETA SP. Z O.O." + Odstepy(14)},
                    {44, "KOWALSKI" + Odstepy(23)},
                    {45, "JAN" + Odstepy(19)},
                    {46, "01011970"},
                    {52, "2     "},
                    {53, "00000100"},
                    {54, "0"},
                    {55, " 167"},
                    {109, "0000007350"},
                    {110, "0000000300"},
                    {111, "00000007650"},
                    {136, "01102009"},
                    {137, "15102009"}};
  for (const auto& z : zamienione)
    oczekiwane[static_cast<std::size_t>(z.numer - 1)] = z.linia;
  Dopisz(oczekiwane,
         {"<ZUSRCA>", "<DORCA>", "01102009", "1    ", Odstepy(9), Odstepy(9), "</DORCA>"});
  Dopisz(oczekiwane, PlatnikRaportu());
  Dopisz(oczekiwane, {"<DDORCA>",
                      "NOWAK" + Odstepy(26),
                      "ANNA" + Odstepy(18),
                      "P",
                      "80010112345",
                      "011000",
                      " ",
                      "  1  1",
                      "00300000",
                      "00300000",
                      "00258870",
                      "0029280",
                      "0004500",
                      "0007350",
                      "0023298",
                      "0029280",
                      "0019500",
                      "0005010",
                      "0000000",
                      "00118218",
                      "00",
                      "0000000",
                      "0000000",
                      "00",
                      "0000000",
                      "00000000",
                      Odstepy(16),
                      Odstepy(16),
                      Odstepy(2),
                      "</DDORCA>"});
  Dopisz(oczekiwane, ZamkniecieRaportu("ZUSRCA"));
  Dopisz(oczekiwane, OtwarcieRaportu("ZUSRZA"));
  Dopisz(oczekiwane, {"<DORZA>", "01102009", "1   ", Odstepy(8), Odstepy(8), "</DORZA>"});
  Dopisz(oczekiwane, PlatnikRaportu());
  Dopisz(oczekiwane,
         {"<DDORZA>", "WIŚNIEWSKI" + Odstepy(21), "PIOTR" + Odstepy(17), "P", "75050512345",
          "041100", "00100000", "0009000", Odstepy(16), Odstepy(16), Odstepy(2), "</DDORZA>"});
  Dopisz(oczekiwane, ZamkniecieRaportu("ZUSRZA"));
  Dopisz(oczekiwane, OtwarcieRaportu("ZUSRSA"));
  Dopisz(oczekiwane, {"<DORSA>", "01102009", "1  ", Odstepy(8), Odstepy(8), "</DORSA>"});
  Dopisz(oczekiwane, PlatnikRaportu());
  Dopisz(oczekiwane, {"<DDORSA>", "NOWAK" + Odstepy(26), "ANNA" + Odstepy(18), "P", "80010112345",
                      "011000", "331", "0510", "0910", "5 ", "  ", "0040000", Odstepy(16),
                      Odstepy(16), Odstepy(2), "</DDORSA>"});
  Dopisz(oczekiwane, ZamkniecieRaportu("ZUSRSA"));
  Dopisz(oczekiwane, {"<stopka.KEDU>", "</stopka.KEDU>", "</KEDU>"});

  EXPECT_EQ(bajty, PlikZLinii(oczekiwane));
  EXPECT_NE(bajty.find("WI\xA6NIEWSKI"), std::string::npos);
  EXPECT_EQ(OkresKarty, "0910");
  EXPECT_EQ(PlikiZusPoKolei(),
            (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "wzorc.kdu"}));
}

TEST_F(PelnyZestawTest, ChildCareGetsASecondBlockOnItsOwnBase) {
  RekordRCP r = Pracownik("KOT", "EWA", "82020212345");
  r.ZWychowawczy = 1200;
  r.Rodzinny = 100;
  const Linie drugi = BlokRCA(r, 1);
  ASSERT_EQ(drugi.size(), 28u);
  EXPECT_EQ(drugi[4], "121100");
  const Linie kwoty(drugi.begin() + 7, drugi.begin() + 25);
  EXPECT_EQ(kwoty, (Linie{"00120000", "00300000", "00120000", "0000000", "0000000", "0000000",
                          "0010800", "0023424", "0009600", "0000000", "0000000", "00043824", "00",
                          "0000000", "0000000", "00", "0000000", "00000000"}));
  EXPECT_EQ(BlokRCA(r, 0)[20], "0010000");
}

TEST_F(PelnyZestawTest, SpecialCodesAndSwitchesShapeTheBlock) {
  RekordRCP swiadczenie = Pracownik("LIS", "ADAM", "83030312345");
  swiadczenie.KodUbezpieczenia = "124100";
  swiadczenie.ZWychowawczy = 500;
  RekordRCP wlasciciel = Pracownik("WRONA", "OLGA", "84040412345");
  wlasciciel.KodUbezpieczenia = "051010";
  RekordRCP wylaczony = Pracownik("SOWA", "IGOR", "85050512345");
  wylaczony.FlagaEmerytalna = wylaczony.FlagaRentowa = wylaczony.FlagaChorobowa = 0;
  const struct {
    const char* opis;
    RekordRCP rekord;
    std::size_t bloki;
    Linie kwoty;  // fields 8 to 19 of the first block
  } przypadki[] = {
      {"benefit base, one block also with child care",
       swiadczenie,
       1,
       {"00150000", "00300000", "00258870", "0029280", "0002250", "0000000", "0000000", "0029280",
        "0009750", "0000000", "0000000", "00070560"}},
      {"owner without pension base",
       wlasciciel,
       1,
       {"00000000", "00300000", "00200000", "0000000", "0000000", "0007350", "0018000", "0000000",
        "0000000", "0005010", "0000000", "00030360"}},
      {"switches off", wylaczony, 0, {}},
  };
  for (const auto& p : przypadki) {
    const std::vector<Linie> bloki = Bloki(Wykonaj({p.rekord, TylkoZdrowotny()}), "DDORCA");
    ASSERT_EQ(bloki.size(), p.bloki) << p.opis;
    if (p.bloki > 0) {
      EXPECT_EQ(Linie(bloki[0].begin() + 7, bloki[0].begin() + 19), p.kwoty) << p.opis;
    }
  }
}

TEST_F(PelnyZestawTest, AForeignerIsNamedByHisPassport) {
  RekordRCP obcy = Pracownik("PETRENKO", "OLEH", "EX1234567");
  obcy.Obywatelstwo = "UKRAIŃSKIE";
  obcy.Paszport = "EX1234567";
  RekordRCP bezKlucza = Pracownik("BEZ", "KLUCZA", "");
  bezKlucza.Paszport = "AB99";
  const std::vector<Linie> bloki = Bloki(Wykonaj({obcy, bezKlucza}), "DDORCA");
  ASSERT_EQ(bloki.size(), 2u);
  EXPECT_EQ(Linie(bloki[0].begin() + 2, bloki[0].begin() + 4), (Linie{"2", "EX1234567  "}));
  EXPECT_EQ(Linie(bloki[1].begin() + 2, bloki[1].begin() + 4), (Linie{"2", "AB99       "}));
}

// A passport as wide as the identifier's field is written whole in every block
// of the foreigner; one character wider (her 12-character passport) refuses the
// set, naming her, and the earlier final file stays as it was.
TEST_F(PelnyZestawTest, AForeignersPassportIsWrittenWholeOrRefusesTheSet) {
  const Linie plik = Wykonaj({Cudzoziemka("FX987654321"), TylkoZdrowotny()});
  const std::vector<Linie> rca = Bloki(plik, "DDORCA");
  const std::vector<Linie> rsa = Bloki(plik, "DDORSA");
  ASSERT_EQ(rca.size(), 1u);
  ASSERT_EQ(rsa.size(), 1u);
  const Linie osoba = {"KOWALSKA" + Odstepy(23), "ANNA" + Odstepy(18), "2", "FX987654321",
                       "011000"};
  Linie oczekiwanyRCA = osoba;
  Dopisz(oczekiwanyRCA, {" ",       "  1  1",   "00300000",  "00300000",  "00258870", "0029280",
                         "0004500", "0007350",  "0023298",   "0029280",   "0019500",  "0005010",
                         "0000000", "00118218", "00",        "0000000",   "0000000",  "00",
                         "0000000", "00000000", Odstepy(16), Odstepy(16), Odstepy(2)});
  Linie oczekiwanyRSA = osoba;
  Dopisz(oczekiwanyRSA,
         {"331", "0510", "0910", "5 ", "  ", "0040000", Odstepy(16), Odstepy(16), Odstepy(2)});
  EXPECT_EQ(rca[0], oczekiwanyRCA);
  EXPECT_EQ(rsa[0], oczekiwanyRSA);

  const std::string wczesniejszy = Bajty(kPlikKoncowy);
  frmDoZUS->Label9.SetCaption("");
  Wykonaj({Cudzoziemka("FX1234567890"), TylkoZdrowotny()});
  const testkit::ShownDialog& odmowa = dialogi.Shown().back();
  EXPECT_EQ(odmowa.prompt,
            "Zbiór KDU nie został utworzony: pole „numer paszportu” osoby KOWALSKA ANNA ma 12 "
            "znaków (FX1234567890), a mieści 11. Ucięte byłoby błędne. Popraw dane tej osoby.");
  EXPECT_EQ(odmowa.title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
  EXPECT_EQ(odmowa.style, mb::kExclamation);
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
  EXPECT_EQ(PlikiZusPoKolei(),
            (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "wzorc.kdu"}));
  EXPECT_EQ(frmDoZUS->Label9.Caption(), "");
}

// A PESEL or an insurance code one character wider than its field, and each
// identifier of the payer's block, refuse the set naming the field and whose
// it is; the earlier final file stays byte for byte and no working file is
// left. Identifiers as wide as their fields are written whole.
TEST_F(PelnyZestawTest, AnIdentifierWiderThanItsFieldRefusesTheSet) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::string wczesniejszy = Bajty(kPlikKoncowy);
  const auto powod = [](const std::string& pole, const std::string& czyje,
                        const std::string& wartosc, int szerokosc) {
    return "Zbiór KDU nie został utworzony: pole „" + pole + "” " + czyje + " ma " +
           std::to_string(wartosc.size()) + " znaków (" + wartosc + "), a mieści " +
           std::to_string(szerokosc) + ". Ucięte byłoby błędne. Popraw dane " +
           (czyje == "płatnika" ? "płatnika." : "tej osoby.");
  };
  const std::string anny = "osoby NOWAK ANNA";
  RekordRCP dlugiPesel = ChoraAnna();
  dlugiPesel.Pesel = "800101123456";
  RekordRCP dlugiKod = ChoraAnna();
  dlugiKod.KodUbezpieczenia = "0110000";
  const struct {
    RekordRCP rekord;
    std::string* polePlatnika;
    std::string wartoscPlatnika;
    std::string komunikat;
  } przypadki[] = {
      {dlugiPesel, nullptr, "", powod("PESEL", anny, "800101123456", 11)},
      {dlugiKod, nullptr, "", powod("kod tytułu ubezpieczenia", anny, "0110000", 6)},
      {ChoraAnna(), &NipPlatnika, "52134567890", powod("NIP", "płatnika", "52134567890", 10)},
      {ChoraAnna(), &NipPlatnika, "521-345-67-891", powod("NIP", "płatnika", "52134567891", 10)},
      {ChoraAnna(), &RegonPlatnika, "015432109123456",
       powod("REGON", "płatnika", "015432109123456", 14)},
      {ChoraAnna(), &PeselPlatnika, "700101123456", powod("PESEL", "płatnika", "700101123456", 11)},
      {ChoraAnna(), &DowodPlatnika, "ABC1234567",
       powod("numer dowodu osobistego", "płatnika", "ABC1234567", 9)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    std::string wczesniejszaWartosc;
    if (p.polePlatnika) {
      wczesniejszaWartosc = *p.polePlatnika;
      *p.polePlatnika = p.wartoscPlatnika;
    }
    Wykonaj({p.rekord, TylkoZdrowotny()});
    if (p.polePlatnika)
      *p.polePlatnika = wczesniejszaWartosc;

    const testkit::ShownDialog& odmowa = dialogi.Shown().back();
    EXPECT_EQ(odmowa.prompt, p.komunikat);
    EXPECT_EQ(odmowa.title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
    EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
    EXPECT_EQ(PlikiZusPoKolei(),
              (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "wzorc.kdu"}));
  }

  RegonPlatnika = "01543210912345";
  const Linie plik = Wykonaj({ChoraAnna()});
  EXPECT_EQ(plik[38], "01543210912345");
  EXPECT_EQ(Bloki(plik, "DIPL").back()[1], "01543210912345");
  const Linie rca = Bloki(plik, "DDORCA")[0];
  EXPECT_EQ(Linie(rca.begin() + 2, rca.begin() + 5), (Linie{"P", "80010112345", "011000"}));
}

TEST_F(PelnyZestawTest, TheReportsFollowWhatTheSetHolds) {
  const struct {
    const char* opis;
    std::vector<RekordRCP> zbior;
    bool rca, rsa, rza;
  } przypadki[] = {
      {"absences and health-only", {ChoraAnna(), TylkoZdrowotny()}, true, true, true},
      {"no absence days", {Pracownik("KOT", "EWA", "82020212345")}, true, false, false},
      {"all health-only", {TylkoZdrowotny()}, false, false, true},
      {"accident and health alone", {WypadkowaIZdrowotna()}, false, false, true},
  };
  for (const auto& p : przypadki) {
    const Linie plik = Wykonaj(p.zbior);
    EXPECT_EQ(Ma(plik, "<ZUSRCA.DP>"), p.rca) << p.opis;
    EXPECT_EQ(Ma(plik, "<ZUSRSA.DP>"), p.rsa) << p.opis;
    EXPECT_EQ(Ma(plik, "<ZUSRZA.DP>"), p.rza) << p.opis;
    EXPECT_EQ(plik.back(), "</KEDU>") << p.opis;
  }
}

TEST_F(PelnyZestawTest, BenefitsLinesFollowThePayerKindAndSkipEmptyPeriods) {
  RekordRCP r = ChoraAnna();
  r.KodPrzerwy2 = "313";
  r.OkresOd2 = "1210";
  r.OkresDo2 = "1310";
  r.Liczbadni2 = 2;
  r.KwotaCh2 = 150;
  r.KodPrzerwy3 = "331";
  r.Liczbadni3 = 0;
  r.KwotaCh3 = 99;
  r.BZP1Kod = "111";
  r.BZP1Od = "2010";
  r.BZP1Do = "2110";
  r.BZP1dni = 2;
  const auto pola = [](const Linie& blok) { return Linie(blok.begin() + 5, blok.begin() + 11); };

  std::vector<Linie> linie = Bloki(Wykonaj({r}), "DDORSA");
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(pola(linie[1]), (Linie{"313", "1210", "1310", "2 ", "  ", "0015000"}));
  EXPECT_EQ(pola(linie[2]), (Linie{"111", "2010", "2110", "2 ", "  ", "0000000"}));

  RodzajPlatnika = "PN";
  linie = Bloki(Wykonaj({r}), "DDORSA");
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(pola(linie[0]), (Linie{"331", "0510", "0910", "5 ", "  ", "0040000"}));
  EXPECT_EQ(pola(linie[1]), (Linie{"313", "1210", "1310", "  ", "  ", "0000000"}));
}

TEST_F(PelnyZestawTest, WithoutThePayersTemplateTheMasterServes) {
  std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "wzorc.kdu");
  const Linie plik = Wykonaj({ChoraAnna()});
  EXPECT_EQ(plik[31], "01102009");
  EXPECT_EQ(plik.back(), "</KEDU>");
}

TEST_F(PelnyZestawTest, WithoutAnyTemplateTheCommandReportsAndNothingIsWritten) {
  std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "wzorc.kdu");
  std::filesystem::remove(program / "dane" / "wzorc.kdu");
  ZbiorPazdziernika({ChoraAnna()});
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();

  EXPECT_EQ(dialogi.Shown().back().prompt, "Blad nr 53 w linii 3");
  EXPECT_EQ(PlikiZusPoKolei(), (std::vector<std::string>{"rcp0910.dta"}));
}

TEST_F(PelnyZestawTest, FailuresKeepAnEarlierFinalFile) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::string wczesniejszy = Bajty(kPlikKoncowy);

  // A set cut short inside its third record.
  ZbiorPazdziernika({ChoraAnna(), Pracownik("KOT", "EWA", "82020212345"), TylkoZdrowotny()});
  const std::string zbior = Bajty("zus\\rcp0910.dta");
  folder.WriteFile("ORVETA\\zus\\rcp0910.dta", zbior.substr(0, zbior.size() - 40));
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, " Bład nr 62 w linni 2 KOT");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kOkOnly);
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);

  // A template whose contribution report has no end.
  ZbiorPazdziernika({ChoraAnna()});
  const std::string wzorzec = folder.ReadFile("ORVETA\\zus\\wzorc.kdu");
  folder.WriteFile("ORVETA\\zus\\wzorc.kdu", wzorzec.substr(0, wzorzec.find("</ZUSRCA>")));
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt.rfind(" Bład nr 62 w linni 3 ", 0), 0u);
  EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
  EXPECT_EQ(frmDoZUS->Label9.Caption(), "");
}

// A build that fails leaves the month's earlier set and settlement file byte for
// byte, whichever writer the month's earlier set chose.
TEST_F(PelnyZestawTest, AFailedBuildKeepsTheEarlierSetAndSettlementFile) {
  RekordKarty wlasciciel = testy_zus::KartaZus("KOWALSKI", "JAN", "70010112345");
  wlasciciel.KodUbezpieczenia = "051000";
  const struct {
    const char* opis;
    RekordKarty karta;
  } przypadki[] = {
      {"full set", testy_zus::KartaZus("NOWAK", "ANNA", "80010112345")},
      {"declaration alone", wlasciciel},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZbiorPazdziernikaZKart({p.karta}, dialogi);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    const std::string wczesniejszy = Bajty(kPlikKoncowyA);
    const std::string zbior = Bajty("zus\\rcp0910.dta");
    RekordKarty nieczytelna = p.karta;
    nieczytelna.Etat = "0,5  1";
    dialogi.Answer(platform::answer::kOk);
    ZbiorPazdziernikaZKart({nieczytelna}, dialogi);
    ASSERT_EQ(dialogi.Shown().back().prompt.rfind("Błędny etat pracownika ", 0), 0u);

    EXPECT_EQ(Bajty("zus\\rcp0910.dta"), zbior);
    EXPECT_EQ(Bajty(kPlikKoncowyA), wczesniejszy);
    EXPECT_EQ(PlikiZusPoKolei(),
              (std::vector<std::string>{"200910~1rozliczenioweA.KDU", "rcp0910.dta", "rcp0910.odc",
                                        "wzorc.kdu"}));
  }
}

// KOWALSKI is paid on list A at 3 000 and, with the same insurance code, on
// list B at 700: the file declares him in one block, full time, on the summed
// bases, whether list B's card holds "  1  1" or an empty working time.
TEST_F(PelnyZestawTest, APersonOnTwoListsGetsOneFullTimeBlockOnTheSummedBases) {
  Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A")});
  for (const char* etatB : {"  1  1", ""}) {
    SCOPED_TRACE(etatB);
    const RekordKarty naA = testy_zus::KartaZus("KOWALSKI", "JAN", "75031512345");
    RekordKarty naB = naA;
    naB.Etat = etatB;
    naB.PodstawaZUS = 700;
    naB.PodstawaZdrowotna = 604.03;
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\B0910.dta", {naB});
    ZbiorPazdziernikaZKart({naA}, dialogi);

    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();

    const std::vector<Linie> bloki = Bloki(LiniePliku(kPlikKoncowyA), "DDORCA");
    ASSERT_EQ(bloki.size(), 1u);
    EXPECT_EQ(bloki[0][0], "KOWALSKI" + Odstepy(23));
    EXPECT_EQ(bloki[0][6], "  1  1");
    EXPECT_EQ(Linie(bloki[0].begin() + 7, bloki[0].begin() + 10),
              (Linie{"00370000", "00370000", "00319273"}));
  }
}

// A failure after the reports names the person worked on last: as the file
// holds his name (upper-cased) when he got a block of the last report, as the
// set holds it when he got none.
TEST_F(PelnyZestawTest, AFailureAfterTheReportsNamesThePersonWorkedOnLast) {
  RekordRCP bezSkladek = testy_zus::RekordZus("Zając", "Ewa", "82020212345", 3000);
  bezSkladek.FlagaEmerytalna = 0;
  const struct {
    std::vector<RekordRCP> zbior;
    std::string komunikat;
  } przypadki[] = {
      {{Pracownik("Kot", "Ewa", "82020212345")}, " Bład nr 75 w linni 8 KOT"},
      {{ChoraAnna(), TylkoZdrowotny()}, " Bład nr 75 w linni 8 WIŚNIEWSKI"},
      {{ChoraAnna(), bezSkladek}, " Bład nr 75 w linni 8 Zając"},
  };
  // A folder in the final file's place.
  std::filesystem::create_directories(
      platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy));
  for (const auto& p : przypadki) {
    ZbiorPazdziernika(p.zbior);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt, p.komunikat);
    EXPECT_EQ(frmDoZUS->Label9.Caption(), "");
  }
}

// A name holding a line break is written with a blank in its place: the file
// keeps its number of lines and every later field stays on its line.
TEST_F(PelnyZestawTest, ALineBreakInANameBecomesABlankAndKeepsEveryLaterLine) {
  const struct {
    const char* opis;
    const char* nazwisko;
    const char* bezZnakowKonca;
  } przypadki[] = {{"LF", "Kowal\nski", "Kowal ski"},
                   {"CR", "Kowal\rski", "Kowal ski"},
                   {"CR LF", "Kowal\r\nski", "Kowal  ski"}};
  for (const auto& p : przypadki) {
    RekordRCP czysta = ChoraAnna();
    czysta.Nazwisko = p.bezZnakowKonca;
    const Linie oczekiwane = Wykonaj({czysta, TylkoZdrowotny()});
    const std::string oczekiwaneBajty = Bajty(kPlikKoncowy);

    RekordRCP zLamaniem = ChoraAnna();
    zLamaniem.Nazwisko = p.nazwisko;
    const Linie plik = Wykonaj({zLamaniem, TylkoZdrowotny()});

    EXPECT_EQ(plik.size(), oczekiwane.size()) << p.opis;
    EXPECT_EQ(Bajty(kPlikKoncowy), oczekiwaneBajty) << p.opis;
    for (const char* element : {"DDORCA", "DDORSA"}) {
      const std::vector<Linie> bloki = Bloki(plik, element);
      ASSERT_EQ(bloki.size(), 1u) << p.opis << " " << element;
      EXPECT_EQ(bloki[0][0], platform::UCase(p.bezZnakowKonca) +
                                 Odstepy(31 - static_cast<int>(std::strlen(p.bezZnakowKonca))))
          << p.opis << " " << element;
      EXPECT_EQ(bloki[0][1], "ANNA" + Odstepy(18)) << p.opis << " " << element;
    }
  }
}

// A number of a damaged record too large for its field refuses the whole set:
// the box names the person and the field, the earlier final file stays as it
// was and no working file is left. A number just within its field is written.
TEST_F(PelnyZestawTest, ANumberTooLargeForItsFieldRefusesTheSetAndWritesNothing) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::string wczesniejszy = Bajty(kPlikKoncowy);
  const std::string poczatek = "Zbiór KDU nie został utworzony: pole „";
  const std::string koniecOsoby =
      " ma wartość za dużą, by ją zapisać. Popraw dane tej osoby w zestawie składek.";

  const struct {
    const char* opis;
    void (*uszkodz)(RekordRCP&);
    std::string komunikat;
  } przypadki[] = {
      {"days 1e300", [](RekordRCP& r) { r.Liczbadni1 = 1e300; },
       poczatek + "liczba dni” osoby NOWAK ANNA" + koniecOsoby},
      {"100 days", [](RekordRCP& r) { r.Liczbadni1 = 100; },
       poczatek + "liczba dni” osoby NOWAK ANNA" + koniecOsoby},
      {"unpaid days 1e300",
       [](RekordRCP& r) {
         r.BZP2Kod = "111";
         r.BZP2dni = 1e300;
       },
       poczatek + "liczba dni” osoby NOWAK ANNA" + koniecOsoby},
      {"benefit of 100 000 zł", [](RekordRCP& r) { r.KwotaCh1 = 100000; },
       poczatek + "kwota świadczenia” osoby NOWAK ANNA" + koniecOsoby},
      {"family allowance of 100 000 zł", [](RekordRCP& r) { r.Rodzinny = 100000; },
       poczatek + "zasiłek rodzinny” osoby NOWAK ANNA" + koniecOsoby},
      {"100 persons for the family allowance", [](RekordRCP& r) { r.IloscOsZR = 100; },
       poczatek + "liczba osób zasiłku rodzinnego” osoby NOWAK ANNA" + koniecOsoby},
      {"base 1e300",
       [](RekordRCP& r) {
         r.PodstawaZUS = 1e300;
         r.PodstawaFP = r.PodstawaFGSP = 0;
       },
       poczatek + "podstawa składek emerytalnej i rentowych” osoby NOWAK ANNA" + koniecOsoby},
      {"Labour Fund base 1e300", [](RekordRCP& r) { r.PodstawaFP = 1e300; },
       poczatek +
           "składka na Fundusz Pracy” zestawu ma wartość za dużą, by ją zapisać. Popraw dane "
           "osób w zestawie składek."},
  };
  for (const auto& p : przypadki) {
    RekordRCP uszkodzony = ChoraAnna();
    p.uszkodz(uszkodzony);
    const std::size_t wczesniejszeOkna = dialogi.Shown().size();
    frmDoZUS->Label9.SetCaption("");
    Wykonaj({uszkodzony, TylkoZdrowotny()});

    ASSERT_EQ(dialogi.Shown().size(), wczesniejszeOkna + 2) << p.opis;
    const testkit::ShownDialog& odmowa = dialogi.Shown().back();
    EXPECT_EQ(odmowa.prompt, p.komunikat) << p.opis;
    EXPECT_EQ(odmowa.title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009") << p.opis;
    EXPECT_EQ(odmowa.style, mb::kExclamation) << p.opis;
    EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy) << p.opis;
    EXPECT_EQ(PlikiZusPoKolei(),
              (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "wzorc.kdu"}))
        << p.opis;
    EXPECT_EQ(frmDoZUS->Label9.Caption(), "") << p.opis;
  }

  RekordRCP najwiekszy = ChoraAnna();
  najwiekszy.Liczbadni1 = 99.9;
  najwiekszy.KwotaCh1 = 99999.99;
  const std::vector<Linie> linie = Bloki(Wykonaj({najwiekszy}), "DDORSA");
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0][8], "99");
  EXPECT_EQ(linie[0][10], "9999999");
}

// A refusal in the health-only report, written last into a second working
// file, leaves neither working file.
TEST_F(PelnyZestawTest, ARefusalInTheHealthOnlyReportLeavesNoWorkingFile) {
  RekordRCP zdrowotny = TylkoZdrowotny();
  zdrowotny.SkladkaZdrowotna = 100000;
  ZbiorPazdziernika({ChoraAnna(), zdrowotny});
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();

  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: pole „składka zdrowotna” osoby Wiśniewski Piotr ma "
            "wartość za dużą, by ją zapisać. Popraw dane tej osoby w zestawie składek.");
  EXPECT_EQ(PlikiZusPoKolei(), (std::vector<std::string>{"rcp0910.dta", "wzorc.kdu"}));
}

// A tax id, PESEL or identity card is written as its digits and capitals, the
// dashes and blanks it was typed with left out, in the payer's block of the
// template and of every report and in the person blocks.
TEST_F(PelnyZestawTest, IdentifiersAreWrittenAsTheirDigitsAndCapitals) {
  const struct {
    std::string* pole;
    std::string wpisane;
    std::size_t wiersz;  // of the payer block
    std::string zapisane;
  } przypadki[] = {
      {&NipPlatnika, "618-00-12-345", 0, "6180012345"},
      {&NipPlatnika, " 618 001 23 45", 0, "6180012345"},
      {&PeselPlatnika, "700101 12345", 2, "70010112345"},
      {&DowodPlatnika, "ABC 123456", 4, "ABC123456"},
      {&DowodPlatnika, "abc123456", 4, "ABC123456"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    const std::string wczesniejsza = *p.pole;
    *p.pole = p.wpisane;
    const Linie plik = Wykonaj({ChoraAnna(), TylkoZdrowotny()});
    *p.pole = wczesniejsza;

    EXPECT_EQ(plik.at(37 + p.wiersz), p.zapisane);
    const std::vector<Linie> platnicy = Bloki(plik, "DIPL");
    ASSERT_EQ(platnicy.size(), 4u);
    for (const Linie& platnik : platnicy)
      EXPECT_EQ(platnik.at(p.wiersz), p.zapisane);
  }

  RekordRCP zKreskami = ChoraAnna();
  zKreskami.Pesel = "800101-12345";
  const Linie plik = Wykonaj({zKreskami});
  for (const std::string element : {"DDORCA", "DDORSA"}) {
    const Linie blok = Bloki(plik, element).at(0);
    EXPECT_EQ(Linie(blok.begin() + 2, blok.begin() + 4), (Linie{"P", "80010112345"})) << element;
  }
}

// A negative amount of a person's block, as a damaged set or a card holds it,
// refuses the set naming the person and the field: the zeros of its field would
// swallow the sign. The earlier final file stays byte for byte, no working
// file is left.
TEST_F(PelnyZestawTest, ANegativeAmountRefusesTheSetAndWritesNothing) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::string wczesniejszy = Bajty(kPlikKoncowy);
  const auto powod = [](const std::string& pole, const std::string& wartosc) {
    return "Zbiór KDU nie został utworzony: pole „" + pole +
           "” osoby NOWAK ANNA ma wartość "
           "ujemną (" +
           wartosc + "), której zbiór nie przyjmuje. Popraw dane tej osoby.";
  };
  const struct {
    const char* opis;
    void (*uszkodz)(RekordRCP&);
    std::string komunikat;
  } przypadki[] = {
      {"base -100", [](RekordRCP& r) { r.PodstawaZUS = -100; },
       powod("podstawa składek emerytalnej i rentowych", "-100,00")},
      {"family allowance -95", [](RekordRCP& r) { r.Rodzinny = -95; },
       powod("zasiłek rodzinny", "-95,00")},
      {"allowance supplements -95", [](RekordRCP& r) { r.ZasilekZUS = -95; },
       powod("dodatki do zasiłku rodzinnego", "-95,00")},
      {"one person less", [](RekordRCP& r) { r.IloscOsZR = -1; },
       powod("liczba osób zasiłku rodzinnego", "-1")},
      {"sick pay -120,50", [](RekordRCP& r) { r.KwotaCh1 = -120.5; },
       powod("kwota świadczenia", "-120,50")},
      {"benefit of -10 000 zł", [](RekordRCP& r) { r.KwotaCh1 = -10000; },
       powod("kwota świadczenia", "-10000,00")},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordRCP uszkodzony = ChoraAnna();
    p.uszkodz(uszkodzony);
    frmDoZUS->Label9.SetCaption("");
    Wykonaj({uszkodzony, TylkoZdrowotny()});

    const testkit::ShownDialog& odmowa = dialogi.Shown().back();
    EXPECT_EQ(odmowa.prompt, p.komunikat);
    EXPECT_EQ(odmowa.title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
    EXPECT_EQ(odmowa.style, mb::kExclamation);
    EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
    EXPECT_EQ(PlikiZusPoKolei(),
              (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "wzorc.kdu"}));
    EXPECT_EQ(frmDoZUS->Label9.Caption(), "");
  }
}

// The same amounts taken from the month's card into the set refuse the file
// built from it.
TEST_F(PelnyZestawTest, ANegativeAmountOfTheCardRefusesTheSetBuiltFromIt) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::string wczesniejszy = Bajty(kPlikKoncowy);
  const struct {
    const char* opis;
    void (*wpisz)(RekordKarty&);
    std::string pole;
    std::string wartosc;
  } przypadki[] = {
      {"family allowance", [](RekordKarty& k) { k.Rodzinny = -95.0; }, "zasiłek rodzinny",
       "-95,00"},
      {"allowance supplements", [](RekordKarty& k) { k.ZasilekZUS = -95.0; },
       "dodatki do zasiłku rodzinnego", "-95,00"},
      {"sick pay",
       [](RekordKarty& k) {
         k.KodPrzerwy1 = "331";
         k.OkresOd1 = "0510";
         k.OkresDo1 = "0910";
         k.Liczbadni1 = 5;
         k.KwotaCh1 = -120.5;
       },
       "kwota świadczenia", "-120,50"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordKarty karta = testy_zus::KartaZus("NOWAK", "ANNA", "80010112345");
    p.wpisz(karta);
    ZbiorPazdziernikaZKart({karta}, dialogi);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();

    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Zbiór KDU nie został utworzony: pole „" + p.pole +
                  "” osoby NOWAK ANNA ma wartość ujemną (" + p.wartosc +
                  "), której zbiór nie przyjmuje. Popraw dane tej osoby.");
    EXPECT_EQ(Bajty(kPlikKoncowy), wczesniejszy);
    EXPECT_EQ(PlikiZusPoKolei(),
              (std::vector<std::string>{"200910~1rozliczeniowe.KDU", "rcp0910.dta", "rcp0910.odc",
                                        "wzorc.kdu"}));
  }
}

// The window opened in October builds October's set from October's cards, with
// 2009's rates, and writes October's settlement file dated as October's list
// after another list has been chosen and the list date has moved to April 2010:
// April's cards are not read and no file of April is made.
TEST_F(PelnyZestawTest, TheSetAndItsFileAreOfTheMonthTheWindowWasOpenedAt) {
  testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A0910.dta",
                       {testy_zus::KartaZus("NOWAK", "ANNA", "80010112345")});
  testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A1004.dta",
                       {testy_zus::KartaZus("KWIECIEN", "JAN", "75050512345")});
  frmDoZUS->txtZestawZUS.SetText("A");
  testkit::WybierzListe("B");
  testkit::ZmienDateListy("15-04-2010");
  const auto przed = testkit::FolderTree(folder.Path());

  dialogi.Answer(platform::answer::kOk);
  frmDoZUS->CmdPolacz.Click();
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();

  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            (std::vector<std::string>{"ORVETA/zus/200910~1rozliczenioweA.KDU",
                                      "ORVETA/zus/rcp0910.dta", "ORVETA/zus/rcp0910.odc"}));
  EXPECT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !");
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaDanych + "\\ORVETA\\zus\\rcp0910.dta");
  ASSERT_EQ(zbior.size(), 1u);
  EXPECT_EQ(zbior[0].Nazwisko, "NOWAK");
  const Linie plik = LiniePliku("zus\\200910~1rozliczenioweA.KDU");
  EXPECT_TRUE(Ma(plik, "15102009"));
  EXPECT_FALSE(Ma(plik, "15042010"));
  EXPECT_EQ(dialogi.Shown().front().title, "Wykonuję sumowanie z list za miesiąc 15-10-2009");
}

// With 2009's payer disability rate at 6,5 % and 2010's at 4,5 % (and other
// rates apart), October's declaration alone and October's full set charge
// 6,5 %, and write the same bytes after the list date has moved to April 2010.
TEST_F(PelnyZestawTest, TheFilesChargeTheRatesOfTheSetsYear) {
  const struct {
    const char* opis;
    std::vector<RekordRCP> zbior;
    const char* rentowaPlatnika;  // 6,5 % of the base
  } przypadki[] = {
      {"the owner's declaration alone", {Wlasciciel()}, "0000006500"},
      {"an employee's full set", {Pracownik("NOWAK", "ANNA", "80010112345")}, "0019500"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ZmienDateListy("15-10-2009");
    frmDoZUS.Destroy();
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("");
    testkit::ZapiszStawki(SciezkaDanych, {testy_zus::StawkiZus(), testy_zus::StawkiZus2010()});
    ZbiorPazdziernika(p.zbior);
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    const std::string przed = Bajty(kPlikKoncowy);
    EXPECT_TRUE(Ma(LinieBajtow(przed), p.rentowaPlatnika));

    testkit::ZmienDateListy("15-04-2010");
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    EXPECT_EQ(Bajty(kPlikKoncowy), przed);
  }
}

// After another payer has been chosen, the set letters' save, the build and
// the settlement file are refused and nothing is written.
TEST_F(PelnyZestawTest, TheBuildAndTheFileAreRefusedForAnotherPayer) {
  ZbiorPazdziernika({ChoraAnna()});
  SkrotPlatnika = "INNY";
  const auto przed = testkit::FolderTree(folder.Path());
  for (platform::CommandButton* przycisk :
       {&frmDoZUS->cmdZachowaj, &frmDoZUS->CmdPolacz, &frmDoZUS->CmdWykonajRCA}) {
    dialogi.Answer(platform::answer::kOk);
    przycisk->Click();
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "To okno otwarto dla płatnika ORVETA, a teraz wybrany jest płatnik INNY.\n"
              "Zamknij okno i otwórz je ponownie.");
  }
  EXPECT_EQ(dialogi.Shown().size(), 3u);
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            std::vector<std::string>{});
}

// A full disk stops the writer wherever it stands, in the file itself or in the
// copy the health report goes into: the message names the settlement file,
// which stays as it was, and no working file is left in the zus folder.
TEST_F(PelnyZestawTest, AFullDiskNamesTheSettlementFileAndLeavesNoWorkingFile) {
  Wykonaj({ChoraAnna(), TylkoZdrowotny()});
  const std::filesystem::path koncowy =
      platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikKoncowy);
  const std::uintmax_t rozmiar = std::filesystem::file_size(koncowy);
  const struct {
    std::uintmax_t wolne;
    const char* poczatek;
  } przypadki[] = {
      {rozmiar / 2, " Bład nr 75 w linni 7 Wiśniewski"},    // in the file itself
      {rozmiar - 100, " Bład nr 75 w linni 8 WIŚNIEWSKI"},  // in the health report's copy
  };
  for (const auto& p : przypadki) {
    const auto przed = testkit::FolderTree(folder.Path() / "ORVETA" / "zus");
    const std::string pokazane = testkit::TextOnFullDisk(p.wolne, [&] {
      dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
      frmDoZUS->CmdWykonajRCA.Click();
      return dialogi.Prompts().back();
    });
    EXPECT_EQ(pokazane, testkit::FullDiskMessage(p.poczatek, koncowy)) << p.wolne;
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path() / "ORVETA" / "zus")),
              std::vector<std::string>{})
        << p.wolne;
  }
}

}  // namespace
