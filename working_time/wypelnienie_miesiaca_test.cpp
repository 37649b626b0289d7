// The monthly window's default fill over a month whose sick days and holiday
// the absence windows have entered: it fills only the days that hold nothing,
// at the hours of the person's working time, and leaves the absences and the
// public holiday as they were, for a full-timer and a half-timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "absences/urlopy_fixture.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_urlopow.h"
#include "testkit/rekordy_testowe.h"
#include "working_time/frm_czas_pracy.h"

namespace urlopy_test {
namespace {

std::vector<std::string> KomorkiDniaSiatki(int wiersz) {
  std::vector<std::string> komorki;
  for (int c = 2; c <= 10; ++c)
    komorki.push_back(frmCzasPracy->MSFlexGrid1.TextMatrix(wiersz, c));
  return komorki;
}

// March 2005 of list B: Anna full time and Jan half time, 4 March a public
// holiday in both blocks.
class WypelnienieMiesiacaTest : public UrlopyTest {
 protected:
  void SetUp() override {
    UrlopyTest::SetUp();
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
    ZapiszPlace({testkit::Placa("NOWAK", "Anna", kPeselAnny, 1),
                 testkit::Placa("KOWAL", "Jan", kPeselJana, 2)});
    RekordCzasuPracy anna = NowyRekordCzasuPracy("NOWAK", "ANNA", kPeselAnny, "  1/  1");
    RekordCzasuPracy jan = NowyRekordCzasuPracy("KOWAL", "JAN", kPeselJana, "  1  2");
    for (RekordCzasuPracy* blok : {&anna, &jan})
      blok->Miesiace[2].Dni[3].Swieto = "S";
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    ZapiszRekordCzasuPracy(plik, anna);
    ZapiszRekordCzasuPracy(plik, jan);
  }

  // Sick on 1 and 2 March through the sick-leave window, a holiday of 4 hours
  // on 3 March through the holiday sheet, each entered into working time.
  void WprowadzNieobecnosci(const std::string& klucz, const std::string& nazwisko,
                            const std::string& imie) {
    Wybierz(klucz, nazwisko, imie);
    PokazChorobowe();
    frmChorobowe->txtokresOd1.SetText("01032005");
    frmChorobowe->txtokresDo1.SetText("02032005");
    dialogi.Answer(platform::answer::kOk);
    frmChorobowe->cmdWprowadzDoCzasuPracy.Click();
    dialogi.Answer(platform::answer::kNo);  // the typed period itself is not saved
    frmChorobowe.Unload();
    RekordUrlopow urlopy = NowyRekordUrlopow(nazwisko, imie, klucz, 1);
    urlopy.Miesiace[2].Dni[2] = {3, "U4"};
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    ZapiszRekordUrlopow(plik, urlopy);
    plik.Close();
    PokazUrlopy();
    dialogi.Answer(platform::answer::kOk);
    frmUrlopy->cmdWprowadzUrlopyDoCzasu.Click();
    frmUrlopy.Unload();
  }
};

TEST_F(WypelnienieMiesiacaTest, TheDefaultFillKeepsTheAbsencesAndGivesEachPersonHerHours) {
  const struct {
    const char* klucz;
    const char* nazwisko;
    const char* imie;
    const char* godziny;  // of a working day
    const char* razem;    // hours worked in the month after the fill
  } osoby[] = {{kPeselAnny, "NOWAK", "Anna", "8", "152"}, {kPeselJana, "KOWAL", "Jan", "4", "76"}};
  for (const auto& o : osoby) {
    SCOPED_TRACE(o.nazwisko);
    WprowadzNieobecnosci(o.klucz, o.nazwisko, o.imie);
    PokazCzasPracy();
    std::vector<std::vector<std::string>> nieobecnosci;
    for (int d = 1; d <= 4; ++d)
      nieobecnosci.push_back(KomorkiDniaSiatki(d));
    ASSERT_EQ(nieobecnosci[0].at(7), "C");
    ASSERT_EQ(nieobecnosci[2].at(5), "U4");

    frmCzasPracy->cmdWstawG.Click();

    for (int d = 1; d <= 4; ++d)
      EXPECT_EQ(KomorkiDniaSiatki(d), nieobecnosci[static_cast<std::size_t>(d - 1)]) << d;
    EXPECT_EQ(KomorkiDniaSiatki(4),
              (std::vector<std::string>{"", "", "", "", "", "", "", "", "S"}));
    const std::string g = o.godziny;
    EXPECT_EQ(KomorkiDniaSiatki(7), (std::vector<std::string>{g, "", "", g, g, "", "", "", ""}));
    EXPECT_EQ(KomorkiDniaSiatki(5), std::vector<std::string>(9, ""));  // Saturday

    frmCzasPracy->cmdZapiszZmiany.Click();
    frmCzasPracy.Unload();
    PokazCzasPracy();
    EXPECT_EQ(frmCzasPracy->lbIloscDniPracy.Caption(), "19");
    EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(32, 2), o.razem);
    EXPECT_EQ(KomorkiDniaSiatki(1), nieobecnosci[0]);
    frmCzasPracy.Unload();
  }
  EXPECT_EQ(dialogi.Shown().size(), 6u);
}

}  // namespace
}  // namespace urlopy_test
