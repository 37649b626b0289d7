// The payroll list window and the windows of its additional lists: its buttons
// open the hours and additional-payments windows, and the additional-payments
// slips take the exclusion boxes of its page for every employee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

class OknaListDodatkowychTest : public ZakladkiTest {
 protected:
  template <class Kontrolka>
  Kontrolka& WOknieListy(const char* nazwa) {
    return dynamic_cast<Kontrolka&>(*frmlista->FindControl(nazwa));
  }

  testkit::PrinterCapture drukarka;
};

TEST_F(OknaListDodatkowychTest, TheHoursAndAdditionalPaymentsButtonsOpenTheirWindows) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
  ZapiszLinie(RodzajListyDodatkowej::kDodatki,
              {LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski)});
  Otworz();
  Wybierz(0);
  Zakladka(1);
  frmlista->cmdPodgladGodzin.Click();
  EXPECT_TRUE(frmPodgladGodzin.IsLoaded());
  EXPECT_TRUE(frmPodgladGodzin->Visible());
  Zakladka(2);
  WOknieListy<platform::CommandButton>("CmdDrukujD").Click();
  EXPECT_TRUE(frmDrukujDodatki->Visible());
  EXPECT_EQ(frmDrukujDodatki->lstNaglowekD.ListCount(), 2);
}

TEST_F(OknaListDodatkowychTest, SlipsTakeThePayrollWindowsExclusionsForEveryEmployee) {
  Otworz();
  std::vector<RekordListyDodatkowej> linie;
  for (const RekordOsoby* osoba : {&kowalski, &nowak}) {
    RekordListyDodatkowej r = LiniaOsoby(RodzajListyDodatkowej::kDodatki, *osoba);
    r.Kwota1 = 1000.0;
    r.StawkaPodatku = .19;
    linie.push_back(r);
  }
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, linie);
  WOknieListy<platform::CheckBox>("ChkSkladkiZUSD").SetValue(1);
  WOknieListy<platform::CheckBox>("ChkPodatekD").SetValue(1);
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  dialogi.Answer(answer::kYes).Type("");
  frmDrukujDodatki->cmdPaskiD.Click();

  const auto ile = [&](const std::string& poczatek) {
    std::size_t n = 0;
    for (const std::string& linia : drukarka.Texts())
      n += linia.rfind(MarginesWydruku + poczatek, 0) == 0;
    return n;
  };
  EXPECT_EQ(
      ile("| 1000,00|      - |      - |      - |      - |      - | 1000,00|   77,50|   90,00|"),
      2u);
  EXPECT_EQ(
      ile("|      - |      - |      - | 1000,00|      - |      - |   12,50|      - |  910,00|"),
      2u);
}

}  // namespace
}  // namespace trelvin
