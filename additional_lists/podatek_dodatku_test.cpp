// One tax for an additional payment: the page works the payment out as the user
// types it, and every later view of the line it stored (the list printout, the
// annual card with its month editor and printout, the certificate, PIT-11 and
// PIT-4) gives the same tax and net amount; the transfer built from such a line
// pays that net amount.
#include <gtest/gtest.h>

#include <vector>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/linia_dodatkow.h"
#include "bank/budowa_przelewow.h"
#include "bank/przelewy_fixture.h"
#include "common/zmiene.h"
#include "income_tax/pobranie_pit4.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/rekord_przelewu.h"
#include "summaries/lista_dodatkow.h"

namespace trelvin {
namespace {

class PodatekDodatkuTest : public ZakladkiTest {};

TEST_F(PodatekDodatkuTest, ThePageAndEveryLaterViewOfTheLineGiveOneTaxAndNet) {
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
    UstawStawki2026();
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(w.bruttoOd01);
    strona.txtDodatek1.SetText(platform::NumberText(kKwotaDodatku));
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();

    EXPECT_EQ(strona.LbPodatekD.Caption(), platform::CStr(w.podatek)) << "the page";
    EXPECT_EQ(strona.LbNettoD.Caption(), platform::CStr(w.netto)) << "the page";
    const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), w.podatek) << "the stored line";

    const OsobaDodatkow wydruk = LiczOsobeDodatkow(linia, {true});
    EXPECT_DOUBLE_EQ(wydruk.podatek, w.podatek) << "the list printout";
    EXPECT_NEAR(wydruk.netto, w.netto, 1e-9) << "the list printout";

    // The card's view, month editor and printout and the certificate.
    const PrzeliczonaLiniaDodatkow karta = PrzeliczLinieDodatkow(linia);
    EXPECT_DOUBLE_EQ(karta.podatek, w.podatek) << "the annual card";
    EXPECT_NEAR(karta.netto, w.netto, 1e-9) << "the annual card";

    // PIT-11 adds the month's tax in grosze and shows it in whole złoty.
    const PrzeliczonaLiniaDodatkow pit11 = PrzeliczLinieDodatkow(linia, PodatekRodzaju::kGrosze);
    EXPECT_DOUBLE_EQ(Zlote(pit11.podatek), w.podatek) << "PIT-11";

    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, linia).zaliczka, w.podatek)
        << "PIT-4";
    frmlista.Unload();
  }
}

class PrzelewDodatkuTest : public PrzelewyTest {};

TEST_F(PrzelewDodatkuTest, TheTransferOfAPaymentPaysTheNetThePageShows) {
  UstawStawki2026();
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    RekordListyDodatkowej linia;
    linia.Nazwisko = "NOWAK";
    linia.Imie = "ANNA";
    linia.Podstawa = kPlacaMiesiacaDodatku;
    linia.BruttoOd01 = platform::Val(w.bruttoOd01);
    linia.Kwota1 = kKwotaDodatku;
    linia.Godziny1 = "000";
    linia.StawkaPodatku = .12;
    linia.KwotaROR = 1;
    linia.NumerKontaROR = "12102012340000000000001234";
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", OkresListy), {linia});
    const ZamowieniePrzelewow zamowienie{
        .rodzajListy = "Dodatkowe", .numerBanku = "1020", .numerDodatku = "1", .nazwaBanku = kPKO};
    ASSERT_TRUE(BudujPrzelewy(zamowienie));
    const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    ASSERT_EQ(przelewy.size(), 1u);
    EXPECT_DOUBLE_EQ(przelewy[0].Kwota, w.netto);
  }
}

}  // namespace
}  // namespace trelvin
