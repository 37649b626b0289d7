// The summary window: its controls, the printout, the preview and closing.
#include "summaries/frm_zborka_l.h"

#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "payroll/rok_platnika.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/stawki_roku.h"
#include "summaries/braki_zbiorki.h"
#include "summaries/zbiorka_list.h"

namespace trelvin {
namespace {

// The lists' sizes in twips: 130 characters of the 9-point fixed-pitch font.
constexpr double kSzerokoscList = 16500;
constexpr double kWysokoscGlowy = 2100;
constexpr double kWysokoscTresci = 6300;

}  // namespace

FrmZborkaLOkno::FrmZborkaLOkno() : Form("FrmZborkaL") {
  SetCaption("Zbiorówka z list płac");
  Label1.SetCaption("         Dołącz sumy ");
  // The boxes are bare: the labels beside them name them.
  Label2.SetCaption("z godzin");
  Label3.SetCaption("z dodatków");
  cmdDrukuj.SetCaption("&Drukuj");
  CmdPodglad.SetCaption("&Podgląd");
  cmdKoniec.SetCaption("&Koniec");
  for (platform::ListBox* lista : {&lstGlowaZbiorowki, &LstPodgladZbiorowkiL}) {
    lista->SetFontName("Courier New");
    lista->SetFontSize(9);
  }
  lstGlowaZbiorowki.Move(0, 0, kSzerokoscList, kWysokoscGlowy);
  LstPodgladZbiorowkiL.Move(0, 0, kSzerokoscList, kWysokoscTresci);

  AddRow({&Label1});
  AddRow({&Check1, &Label2, &Check2, &Label3, &cmdDrukuj, &CmdPodglad, &cmdKoniec});
  AddRow({&lstGlowaZbiorowki});
  AddRow({&LstPodgladZbiorowkiL});

  cmdDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  CmdPodglad.Click.Connect([this] { CmdPodglad_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmZborkaLOkno::Form_Load() {
  miesiac_ = BiezacyMiesiac();
}

// A stop by a failure ends the document with what was printed and names the step.
// The payer's contribution rates printed are those of the month's own year,
// read before the printer question: a year without them is refused first.
void FrmZborkaLOkno::cmdDrukuj_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(miesiac_.Rok());
  SprawdzenieSumPlac sumyPlac;
  RokPlatnika rok;
  if (!stawki || !KartyAktualneLubPotwierdzone(sumyPlac, rok) || !SprawdzDrukarke())
    return;
  platform::PrintSurface& wydruk = platform::Printer;
  int krok = kKrokUstawienia;
  try {
    UstawCzcionkeWydruku(wydruk);
    const auto drukuj = [&](const std::string& linia) {
      DrukujWiersz(wydruk, MarginesWydruku, {linia});
    };
    const std::vector<BrakZbiorki> braki = BudujZbiorke({.okres = miesiac_.Okres(),
                                                         .dataListy = miesiac_.dataListy,
                                                         .odmiana = OdmianaZbiorki::kWydruk,
                                                         .zGodzin = Check1.Value() == 1,
                                                         .zDodatkow = Check2.Value() == 1,
                                                         .naglowek = drukuj,
                                                         .tresc = drukuj,
                                                         .stawki = *stawki,
                                                         .sumyPlac = sumyPlac,
                                                         .rok = &rok},
                                                        krok);
    drukuj(LiniaPodwojna);
    wydruk.Print();
    wydruk.Print();
    drukuj("     Sprawdził .......................");
    wydruk.EndDoc();
    PowiedzOBrakach(braki);
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(wydruk, e.Number(), krok);
  }
}

// A stop by a failure is named, so that a partial summary is not taken for a
// whole one. At the month's year's rates, as the printout.
void FrmZborkaLOkno::CmdPodglad_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(miesiac_.Rok());
  SprawdzenieSumPlac sumyPlac;
  RokPlatnika rok;
  if (!stawki || !KartyAktualneLubPotwierdzone(sumyPlac, rok))
    return;
  lstGlowaZbiorowki.Clear();
  LstPodgladZbiorowkiL.Clear();
  int krok = kKrokUstawienia;
  try {
    const std::vector<BrakZbiorki> braki =
        BudujZbiorke({.okres = miesiac_.Okres(),
                      .dataListy = miesiac_.dataListy,
                      .odmiana = OdmianaZbiorki::kPodglad,
                      .zGodzin = Check1.Value() == 1,
                      .zDodatkow = Check2.Value() == 1,
                      .naglowek = [this](const std::string& l) { lstGlowaZbiorowki.AddItem(l); },
                      .tresc = [this](const std::string& l) { LstPodgladZbiorowkiL.AddItem(l); },
                      .stawki = *stawki,
                      .sumyPlac = sumyPlac,
                      .rok = &rok},
                     krok);
    PowiedzOBrakach(braki);
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
  }
}

void FrmZborkaLOkno::cmdKoniec_Click() {
  Unload();
}

// The lists the summary's totals lack, told once the summary is printed or
// shown.
void FrmZborkaLOkno::PowiedzOBrakach(const std::vector<BrakZbiorki>& braki) {
  if (braki.empty())
    return;
  platform::MsgBox(KomunikatOBrakach(braki, miesiac_.Okres()), platform::mb::kExclamation,
                   Caption());
}

// A card made on a year changed since, whose sums the summary takes, is
// summed only when the user says so; a registry that cannot be read is the
// summary's own failure, told by its build. `sprawdzone` receives the check
// of the sums, which the build's notes take rather than check them again, and
// `rok` the payer's year it read, which the build reads on.
bool FrmZborkaLOkno::KartyAktualneLubPotwierdzone(SprawdzenieSumPlac& sprawdzone,
                                                  RokPlatnika& rok) {
  try {
    sprawdzone = SprawdzSumyPlac(miesiac_, rok);
  } catch (const platform::RuntimeError&) {
    return true;
  }
  return PrzyjacZmiany(KartySumNaDawnymRoku(sprawdzone), CelPytania::kWydruk, miesiac_.dataListy,
                       Caption());
}

}  // namespace trelvin
