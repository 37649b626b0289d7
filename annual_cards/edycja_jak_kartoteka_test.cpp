// The month card editor keeps a card as the card run makes it: for the same
// boxes (the pay, its bases, the deductions and the account as the card run
// of the changed pay record gives them), the card the editor saves holds the
// card run's net, account, shortfall and tax. Both cards are made by the
// program: the run from the pay record, the editor from the run's card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "payroll/frm_lista_fixture.h"
#include "payroll/utworz_kartoteke.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

constexpr char kPesel[] = "75031512345";

// Payer ORVETA, list B at 15-01-2010 with the rates of 2010, NOWAK JAN its
// one employee, hired in 2005, every contribution charged.
class EdycjaJakKartotekaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-01-2010";
    OkresListy = "1001";
    SciezkaPlac = SciezkaPlikuPlac();
    IdWybranejOsoby = kPesel;
    NazwiskoWybranejOsoby = "NOWAK";
    ImieWybranejOsoby = "JAN";
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "15-01-2010");
    for (const char* podfolder : {"karta", "person", "bazy"})
      folder.WriteFile(std::string("ORVETA\\") + podfolder + "\\.keep", "");
    folder.WriteFile("dane\\.keep", "");
    // The test rates of 2010 with every contribution charged.
    RekordStawek stawki = RekordStawekTestowy("2010", "18");
    stawki.KosztyUzyskania = 111.25;
    stawki.Ubrent = 1.5;
    stawki.Ubemer = 19.52;
    stawki.UbChor = 2.45;
    stawki.Kasach = 9;
    stawki.SklRentPrd = 4.5;
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
    RekordOsoby osoba = testkit::Osoba("NOWAK", "JAN", kPesel, 1);
    osoba.KodUbezpieczenia = "011000";
    osoba.DataUrodzenia = "15-03-1975";
    osoba.Etat = "  1  1";
    osoba.Grupa = "a";
    osoba.DataZatrudnienia = "01-09-2005";
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {osoba});
  }
  void TearDown() override {
    frmEdycjaKartoteki.Destroy();
    testkit::ResetState();
  }

  // The pay record of NOWAK: the base pay, the other deductions and what goes
  // to his account each month.
  static RekordPlacy Placa(double zasadnicza, double potraceniaInne, double naKonto) {
    RekordPlacy r = testkit::Placa("NOWAK", "JAN", kPesel, 1);
    r.KodUbezpieczenia = "011000";
    r.Zasadnicza = zasadnicza;
    r.DataZatrudnienia = "01-09-2005";
    r.Grupa = "a";
    r.PotraceniaInne = potraceniaInne;
    r.ROR = naKonto;
    r.NumerKontaROR = std::string("12102012340000000000001234");
    return r;
  }

  // The card run of the month over that pay record: NOWAK's card.
  RekordKarty KartaZWykonania(const RekordPlacy& placa) {
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {placa});
    dialogi.Answer(platform::answer::kYes).Answer(platform::answer::kOk);
    UtworzKartoteke(WybranyPracownik());
    return CzytajKarty(SciezkaPlikuKart("1001")).at(0);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

std::vector<double> Wyplata(const RekordKarty& k) {
  return {k.Brutto,       k.PotraceniaInne, k.ROR,         k.DoWyplaty,   k.Niedobor,
          k.PodatekNetto, k.PodatekBrutto,  k.KasaChorych, k.SkladkaZDRI, k.SkladkaEmerytalna};
}

std::string Tekst(double kwota) {
  return platform::CStr(kwota);
}

TEST_F(EdycjaJakKartotekaTest, EveryWayOfKeepingACardGivesTheCardRunsNetShortfallAndTax) {
  const struct {
    const char* opis;
    RekordPlacy przed;  // the pay record of the card the editor loads
    RekordPlacy po;     // the same pay record as the user's boxes change it
  } przypadki[] = {
      {"other deductions of 9 000 typed on a gross of 6 200", Placa(6200, 0, 4000),
       Placa(6200, 9000, 4000)},
      {"a gross typed down from 30 000 to 10 000, 20 000 to the account", Placa(30000, 0, 20000),
       Placa(10000, 0, 20000)},
      {"an account above what is left", Placa(6200, 0, 0), Placa(6200, 1000, 6000)},
  };
  const struct {
    const char* sposob;
    bool pytanie;  // kept through Tak to the question about typed changes
    std::function<void()> zachowaj;
  } sposoby[] = {
      {"Zapisz zmiany", false, [] { frmEdycjaKartoteki->cmdZapisz.Click(); }},
      {"Przelicz, Zapisz zmiany", false,
       [] {
         frmEdycjaKartoteki->cmdPrzelicz.Click();
         frmEdycjaKartoteki->cmdZapisz.Click();
       }},
      {"Tak to the question of Koniec", true, [] { frmEdycjaKartoteki->Command1.Click(); }},
  };
  for (const auto& p : przypadki) {
    const RekordKarty wzor = KartaZWykonania(p.po);
    for (const auto& s : sposoby) {
      SCOPED_TRACE(std::string(p.opis) + ", " + s.sposob);
      KartaZWykonania(p.przed);
      frmEdycjaKartoteki->txtDataKartoteki.SetText("1001");
      frmEdycjaKartoteki->cmdPobierz.Click();
      FrmEdycjaKartoteki& e = *frmEdycjaKartoteki;
      e.txtZasadnicza.SetText(Tekst(wzor.Zasadnicza));
      e.txtBrutto.SetText(Tekst(wzor.Brutto));
      e.txtPodstawaZUS.SetText(Tekst(wzor.PodstawaZUS));
      e.txtPodstawaZdrowotna.SetText(Tekst(wzor.PodstawaZdrowotna));
      e.txtPodstawaPodatku.SetText(Tekst(wzor.PodstawaPodatku));
      e.txtPotraceniaInne.SetText(Tekst(p.po.PotraceniaInne));
      e.txtROR.SetText(Tekst(p.po.ROR.Number()));
      if (s.pytanie)
        dialogi.Answer(platform::answer::kYes);
      if (wzor.Niedobor > 0)
        dialogi.Answer(platform::answer::kOk);
      s.zachowaj();
      const RekordKarty zapisana = CzytajKarty(SciezkaPlikuKart("1001")).at(0);
      EXPECT_EQ(Wyplata(zapisana), Wyplata(wzor));
      frmEdycjaKartoteki.Destroy();
    }
  }
}

}  // namespace
}  // namespace trelvin
