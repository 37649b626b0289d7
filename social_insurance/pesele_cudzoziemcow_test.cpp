// A foreigner with a PESEL, as most foreign employees have one: the set's build
// takes it from the list's person file, so that her monthly settlement names her
// by the PESEL her registration gave; without one she is named by her passport,
// and with neither identifier no file is written.
#include "records/pesele_cudzoziemcow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/frm_zua.h"
#include "social_insurance/kedu_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;
namespace mb = platform::mb;

using LiniePeseli = std::vector<std::string>;

constexpr const char* kPlikZgloszen = "zgloszeniowe\\ZUA20091015A.KDU";

// HRYSHCHENKO OLENA, a Ukrainian citizen hired in March 2009, as the list's
// person file holds her.
RekordOsoby Olena(const std::string& pesel, const std::string& paszport) {
  RekordOsoby o = testkit::Osoba("HRYSHCHENKO", "OLENA", pesel, 1);
  o.Paszport = paszport;
  o.Obywatelstwo = "UKRAIŃSKIE";
  o.DataUrodzenia = "01-01-1992";
  o.DataZatrudnienia = "02-03-2009X" + std::string(10, ' ');
  o.Kod = "40-001";
  return o;
}

// Her card record of October: the payroll keys a foreigner's card by the
// passport. Five days of sick pay give her a benefits line too.
RekordKarty KartaOleny(const std::string& paszport) {
  RekordKarty k = testy_zus::KartaZus("HRYSHCHENKO", "OLENA", paszport);
  k.Paszport = paszport;
  k.Obywatelstwo = "UKRAIŃSKIE";
  k.KodPrzerwy1 = "331";
  k.OkresOd1 = "0510";
  k.OkresDo1 = "0910";
  k.Liczbadni1 = 5;
  k.KwotaCh1 = 400;
  return k;
}

// The identifier type and identifier of every block of the element.
std::vector<LiniePeseli> Identyfikatory(const LiniePeseli& plik, const std::string& element) {
  std::vector<LiniePeseli> wynik;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it == "<" + element + ">" && plik.end() - it > 4)
      wynik.push_back({*(it + 3), *(it + 4)});
  }
  return wynik;
}

// The PESEL, tax id, document type and document number of every registration.
std::vector<LiniePeseli> DokumentyZUA(const LiniePeseli& plik) {
  std::vector<LiniePeseli> wynik;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it == "<DAU>" && plik.end() - it > 4)
      wynik.emplace_back(it + 1, it + 5);
  }
  return wynik;
}

class PeseleCudzoziemcowTest : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    SkrotListy = "A";
    NazwaListy = "Lista A";
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("");
  }
  void TearDown() override {
    FrmZUA.Unload();
    frmRCP.Unload();
    frmDoZUS.Destroy();
    KeduTest::TearDown();
  }

  void Osoby(const std::vector<RekordOsoby>& osoby) const {
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
    platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\person\\A.per");
    for (const RekordOsoby& o : osoby)
      ZapiszRekordOsoby(plik, o);
  }

  // The settlement file written from the set as built.
  LiniePeseli Rozlicz() {
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return LiniePliku(kPlikKoncowyA);
  }

  // The registration file of list A.
  LiniePeseli Zglos() {
    dialogi.Answer(platform::answer::kOk);
    FrmZUA->CmdZUA.Click();
    return LiniePliku(kPlikZgloszen);
  }

  testkit::ScriptedDialogs dialogi;
};

TEST_F(PeseleCudzoziemcowTest, APersonWithAPeselIsNamedByItInEveryFileElseByHerPassport) {
  const struct {
    const char* opis;
    bool plikOsob;
    std::string pesel;  // of the person file
    std::string klucz;  // item 4 of the set and the grid's identifier
    LiniePeseli rozliczenie;
    LiniePeseli zgloszenie;  // PESEL, tax id, document type and number
  } przypadki[] = {
      {"with a PESEL",
       true,
       "92010112345",
       "92010112345",
       {"P", "92010112345"},
       {"92010112345", std::string(10, ' '), " ", std::string(9, ' ')}},
      {"with a PESEL typed with a blank",
       true,
       "920101 12345",
       "920101 12345",
       {"P", "92010112345"},
       {"92010112345", std::string(10, ' '), " ", std::string(9, ' ')}},
      {"without a PESEL",
       true,
       "",
       "FK7654321",
       {"2", "FK7654321  "},
       {std::string(11, ' '), std::string(10, ' '), "2", "FK7654321"}},
      {"without a person file", false, "", "FK7654321", {"2", "FK7654321  "}, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    if (p.plikOsob)
      Osoby({Olena(p.pesel, "FK7654321")});
    else
      std::filesystem::remove(folder.Path() / "ORVETA" / "person" / "A.per");
    ZbiorPazdziernikaZKart({KartaOleny("FK7654321")}, dialogi);

    const std::vector<RekordRCP> zbior =
        CzytajZbiorRCP(SciezkaDanych + "\\ORVETA\\zus\\rcp0910.dta");
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_EQ(zbior[0].Pesel, p.klucz);
    EXPECT_EQ(zbior[0].Paszport, "FK7654321");
    EXPECT_EQ(frmRCP->MSFlexGrid1.TextMatrix(1, 3), p.klucz);
    frmRCP.Unload();

    const LiniePeseli plik = Rozlicz();
    EXPECT_EQ(Identyfikatory(plik, "DDORCA"), std::vector<LiniePeseli>{p.rozliczenie});
    EXPECT_EQ(Identyfikatory(plik, "DDORSA"), std::vector<LiniePeseli>{p.rozliczenie});
    if (p.plikOsob) {
      EXPECT_EQ(DokumentyZUA(Zglos()), std::vector<LiniePeseli>{p.zgloszenie});
    }
  }
}

// A foreigner with neither PESEL nor passport, so that her card's key is empty,
// would be named by blanks: the settlement and the registration refuse their
// files naming her, and the earlier files stay byte for byte with no working
// file left.
TEST_F(PeseleCudzoziemcowTest, APersonWithoutAnyIdentifierRefusesTheFiles) {
  Osoby({Olena("92010112345", "FK7654321")});
  ZbiorPazdziernikaZKart({KartaOleny("FK7654321")}, dialogi);
  Rozlicz();
  Zglos();
  const std::string rozliczenie = Bajty(kPlikKoncowyA);
  const std::string zgloszenie = Bajty(kPlikZgloszen);

  Osoby({Olena("", "")});
  ZbiorPazdziernikaZKart({KartaOleny("")}, dialogi);
  Rozlicz();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: osoba HRYSHCHENKO OLENA nie ma numeru PESEL ani "
            "numeru paszportu, więc nie można jej wskazać w zbiorze. Popraw dane tej osoby.");
  EXPECT_EQ(dialogi.Shown().back().title, "Wykonuję zbiór KDU do Płatnika za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kExclamation);
  EXPECT_EQ(Bajty(kPlikKoncowyA), rozliczenie);
  EXPECT_EQ(PlikiZusPoKolei(),
            (std::vector<std::string>{"200910~1rozliczenioweA.KDU", "rcp0910.dta", "rcp0910.odc",
                                      "wzorc.kdu"}));

  dialogi.Answer(platform::answer::kOk);
  Zglos();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Zbiór KDU nie został utworzony: osoba HRYSHCHENKO OLENA nie ma numeru PESEL, numeru "
            "dowodu osobistego ani numeru paszportu, więc nie można jej wskazać w zbiorze. Popraw "
            "dane tej osoby.");
  EXPECT_EQ(dialogi.Shown().back().title,
            "Wykonuję ZUA ze zbioru personalnego za miesiąc 15-10-2009");
  EXPECT_EQ(Bajty(kPlikZgloszen), zgloszenie);
  std::vector<std::string> zgloszeniowe;
  for (const auto& plik :
       std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "zgloszeniowe"))
    zgloszeniowe.push_back(plik.path().filename().string());
  EXPECT_EQ(zgloszeniowe, std::vector<std::string>{"ZUA20091015A.KDU"});
}

}  // namespace
