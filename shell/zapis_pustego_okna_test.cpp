// Every form's save from a window that gathered nothing, over a form the
// program gathered and saved for LEWANDOWSKI of Etat at 31-03-2009: the one
// question names the form and whose it is, Nie leaves every file as it was,
// Tak writes the empty window as it stands (no parts of the old record taken
// off it), and figures typed into such a window are saved as typed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "records/rekord_osoby.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_wszystkie_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_zua.h"
#include "testkit/scripted_dialogs.h"

namespace okna_wszystkie_test {
namespace {

// One form: its window opened afresh, its gathering and save (made by the
// program, then the window closed), its save pressed, what empties what the
// next save gathers, the question it asks, and the boxes typed by hand with
// what a load of the saved form then shows in them.
struct Formularz {
  const char* nazwa;
  std::function<void()> otworz;
  std::function<void(testkit::ScriptedDialogs&)> pobierzIZapisz;
  std::function<void()> zapisz;
  // How many messages the save shows before its question, each answered OK.
  int komunikatyPrzed;
  std::string pytanie;
  std::string tytul;
  // Whether the save says it saved in a message box.
  bool zapisaneWKomunikacie;
  // Typed figures saved, then the saved form loaded into a fresh window: the
  // boxes it shows. Empty where the form has no boxes.
  std::function<std::vector<std::string>(testkit::ScriptedDialogs&)> wpiszZapiszIWczytaj;
  std::vector<std::string> wpisane;
  // After Tak to the question: what a load of the saved form shows.
  std::function<std::vector<std::string>(testkit::ScriptedDialogs&)> wczytaj;
  std::vector<std::string> poTak;
};

class ZapisPustegoOknaTest : public OknaWszystkieTest {};

std::vector<std::string> SumyPit11() {
  FrmPit11& o = *frmPit11;
  return {o.txtRazemPlaca.Text(),       o.txtRazemRazem.Text(), o.txtRazemSkladkiZUS.Text(),
          o.txtRazemSkladkiZDRi.Text(), o.txtNFZRazem.Text(),   o.txtRazemZaliczka.Text()};
}

std::vector<std::string> WczytanyPit11(testkit::ScriptedDialogs& d) {
  frmPit11.Unload();
  OtworzPit11();
  d.Answer(answer::kOk);
  frmPit11->CmdZeZbioru.Click();
  return SumyPit11();
}

std::vector<std::string> WczytanyPit4(testkit::ScriptedDialogs&) {
  frmPit4.Unload();
  frmTrelvin->mnuPit4.Click();
  frmPit4->CmdZeZbioru.Click();
  return {frmPit4->TxtIlosc1.Text(), frmPit4->txtSumaWyplat1.Text(), frmPit4->txtZaliczka1.Text(),
          frmPit4->txtKwotaDoWplaty.Text()};
}

// Every person of Etat set inactive ("Nie"), as the employee card saves it:
// the registrations then register nobody.
void NiktAktywny() {
  std::vector<RekordOsoby> osoby =
      CzytajOsoby(SciezkaPlikuOsob("Etat"), RegulaKlucza::kZeroLubPuste);
  platform::RecordWriter plik(SciezkaPlikuOsob("Etat"));
  for (RekordOsoby& o : osoby) {
    o.StatusAktywnosci = 2;
    ZapiszRekordOsoby(plik, o);
  }
}

std::vector<Formularz> Formularze() {
  const auto pytanie = [](const std::string& formularz, const std::string& czyj) {
    return "Okno nie zawiera żadnej kwoty, a zapisany " + formularz + " (" + czyj +
           ") ją zawiera.\nZapis zastąpi zapisane kwoty pustymi polami.\nCzy na pewno zapisać "
           "puste okno?";
  };
  return {
      // PIT-40 is printed from the PIT-11 record this save writes.
      {"PIT-11 (and the PIT-40 it prints)",
       OtworzPit11,
       [](testkit::ScriptedDialogs& d) {
         frmPit11->cmdPobierz.Click();
         d.Answer(answer::kOk);
         frmPit11->cmdZapisz.Click();
         frmPit11.Unload();
       },
       [] { frmPit11->cmdZapisz.Click(); },
       0,
       pytanie("PIT-11", "LEWANDOWSKI TOMASZ"),
       "PIT-11",
       true,
       [](testkit::ScriptedDialogs& d) {
         frmPit11->txtRazemPlaca.SetText("5000");
         frmPit11->txtRazemSkladkiZUS.SetText("685,5");
         frmPit11->txtRazemZaliczka.SetText("312");
         d.Answer(answer::kOk);
         frmPit11->cmdZapisz.Click();
         return WczytanyPit11(d);
       },
       {"5000", "5000", "685,5", "0", "0", "312"},
       WczytanyPit11,
       {"0", "0", "0", "0", "0", "0"}},
      {"PIT-4",
       [] { frmTrelvin->mnuPit4.Click(); },
       [](testkit::ScriptedDialogs&) {
         frmPit4->CmdWyliczPIT4.Click();
         frmPit4->cmdZapiszPit4.Click();
         frmPit4.Unload();
       },
       [] { frmPit4->cmdZapiszPit4.Click(); },
       0,
       pytanie("PIT-4", "miesiąc 03-2009"),
       "PIT-4",
       false,
       [](testkit::ScriptedDialogs& d) {
         frmPit4->TxtIlosc1.SetText("1");
         frmPit4->txtSumaWyplat1.SetText("1000");
         frmPit4->txtZaliczka1.SetText("90");
         frmPit4->cmdZapiszPit4.Click();
         return WczytanyPit4(d);
       },
       {"1", "1000", "90", "90"},
       WczytanyPit4,
       {"0", "0", "0", "0"}},
      // The registrations take no typing: a run after every person was set
      // inactive is the run that gathered nothing.
      {"ZUA",
       [] {
         frmTrelvin->mnuDoZUS.Click();
         frmDoZUS->cmdZgloszeniaZUA.Click();
       },
       [](testkit::ScriptedDialogs& d) {
         d.Answer(answer::kOk);
         FrmZUA->CmdZUA.Click();
         FrmZUA.Unload();
         NiktAktywny();
       },
       [] { FrmZUA->CmdZUA.Click(); },
       1,
       pytanie("ZUA", "lista Etat, 31-03-2009"),
       "ZUA",
       false,
       nullptr,
       {},
       nullptr,
       {}},
  };
}

TEST_F(ZapisPustegoOknaTest, EveryFormsSaveOfAnEmptyWindowAsksAndNieLeavesTheSavedForm) {
  for (const Formularz& f : Formularze()) {
    SCOPED_TRACE(f.nazwa);
    Uruchom();
    f.otworz();
    f.pobierzIZapisz(dialogi);
    const std::map<std::string, std::string> przed = Pliki();

    f.otworz();
    const auto odpowiedz = [&](int odpowiedz) {
      for (int i = 0; i < f.komunikatyPrzed; ++i)
        dialogi.Answer(answer::kOk);
      dialogi.Answer(odpowiedz);
      if (odpowiedz == answer::kYes && f.zapisaneWKomunikacie)
        dialogi.Answer(answer::kOk);
    };
    odpowiedz(answer::kNo);
    const std::size_t pokazane = dialogi.Shown().size();
    f.zapisz();
    ASSERT_GT(dialogi.Shown().size(), pokazane);
    const testkit::ShownDialog& pytanie = dialogi.Shown().back();
    EXPECT_EQ(pytanie.prompt, f.pytanie);
    EXPECT_EQ(pytanie.title, f.tytul);
    EXPECT_EQ(pytanie.style,
              platform::mb::kYesNo | platform::mb::kExclamation | platform::mb::kDefaultButton2);
    EXPECT_EQ(Pliki(), przed);

    if (f.wczytaj) {
      odpowiedz(answer::kYes);
      f.zapisz();
      EXPECT_EQ(f.wczytaj(dialogi), f.poTak);
    }
  }
}

TEST_F(ZapisPustegoOknaTest, FiguresTypedIntoAWindowThatGatheredNothingAreSavedAsTyped) {
  for (const Formularz& f : Formularze()) {
    if (!f.wpiszZapiszIWczytaj)
      continue;
    SCOPED_TRACE(f.nazwa);
    Uruchom();
    f.otworz();
    f.pobierzIZapisz(dialogi);
    f.otworz();
    const std::size_t pokazane = dialogi.Shown().size();
    EXPECT_EQ(f.wpiszZapiszIWczytaj(dialogi), f.wpisane);
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      EXPECT_NE(dialogi.Shown()[i].title, f.tytul) << dialogi.Shown()[i].prompt;
  }
}

}  // namespace
}  // namespace okna_wszystkie_test
