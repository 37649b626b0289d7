// The actions of the pay window, the payer window, the list registry and the
// main window that the other tables leave out ("Wpisz Dane" for an employee
// without a pay record, adding, finding, browsing and deleting payers,
// adding, updating and deleting lists, the deduction summaries and the copy of
// the data folder), each taken in a window opened for payer ABC, list Etat and
// the list date 31-03-2009, then again after each change a user makes
// meanwhile. Each time the window shows the same messages, prints the same
// documents and writes the same bytes, or the change closed it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "employees/frm_osoba1.h"
#include "pay_settings/frm_placa.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/rekord_placy.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/scripted_dialogs.h"

namespace okna_wszystkie_test {
namespace czynnosci_glowne {
namespace {

// The table's changes the main window's actions must not follow. Its
// deduction summaries print the lists of the set in force for the list date,
// payer and list in force (the heading names the list), and its copy copies
// the data folder in force with its settings; both work on what is in force
// by design, and another data folder loads the main window afresh. The
// summaries must not follow the employee chosen, nor another set holding the
// same lists (set AC holds Etat alone, as set A does); the copy must not follow
// the list or employee chosen.
constexpr char kUmowyWybrane[] = "Umowy wybrana w oknie wyboru listy";
constexpr char kZestawAB[] = "zestaw AB wybrany w menu głównym";
constexpr char kNowakWybrany[] = "NOWAK wybrany w oknie listy płac Etat";

class OknaCzynnosciGlowneTest : public TabelaOkienTest {
 protected:
  // The changes of the table described so, in its order.
  std::vector<Zmiana> ZmianyOpisane(const std::set<std::string>& opisy) {
    std::vector<Zmiana> zmiany;
    for (const Zmiana& zmiana : Zmiany()) {
      if (opisy.contains(zmiana.opis))
        zmiany.push_back(zmiana);
    }
    EXPECT_EQ(zmiany.size(), opisy.size()) << "a change the table does not make";
    return zmiany;
  }
  // The table's change of set, to set AC, which holds the same lists as A.
  std::vector<Zmiana> ZestawTychSamychList() {
    std::vector<Zmiana> zmiany = ZmianyOpisane({kZestawAB});
    zmiany.front().opis = "zestaw AC wybrany w menu głównym";
    zmiany.front().odpowiedzi = [](testkit::ScriptedDialogs& d) {
      OdpowiedziWyboruZestawu(d, "AC");
    };
    return zmiany;
  }
};

// The message boxes of a step answered by these buttons in turn.
std::function<void(testkit::ScriptedDialogs&)> Odpowiedzi(std::vector<int> przyciski) {
  return [przyciski](testkit::ScriptedDialogs& d) {
    for (int przycisk : przyciski)
      d.Answer(przycisk);
  };
}

// LEWANDOWSKI's pay record taken out of Etat's pay file, as for an employee
// whose card was made but whose pay was never entered.
void BezPlacyLewandowskiego() {
  std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac("Etat"));
  std::erase_if(place, [](const RekordPlacy& placa) { return placa.Pesel == kLewandowski; });
  ZapiszPlikPlac(SciezkaPlikuPlac("Etat"), kTymczasowyPlac, place);
}

// The step is "Wpisz Dane" alone: a save after it would put the window's boxes,
// filled at the load, in place of the record it adds.
TEST_F(OknaCzynnosciGlowneTest, ThePayWindowsWpiszDaneDoesTheSameAfterEveryChange) {
  SprawdzOkna({
      {"płaca bez rekordu: Wpisz Dane", &frmPlaca,
       [] {
         BezPlacyLewandowskiego();
         ZKarty (&FrmOsoba1::Placa)();
       },
       NicNieWpisane, Odpowiedzi({answer::kOk, answer::kOk}),
       [] { frmPlaca->cmdWpiszDane.Click(); }},
  });
}

// The payer window is where the payer change is made: its rows skip it.
TEST_F(OknaCzynnosciGlowneTest, ThePayerWindowAddsFindsAndDeletesTheSameAfterEveryChange) {
  SprawdzOkna({
      {"dane płatnika: Dodaj NOWA, telefon, Zmiany", &frmMojaFirma,
       [] { frmTrelvin->Platnik.Click(); }, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Type("NOWA").Answer(answer::kOk).Answer(answer::kOk); },
       [] {
         frmMojaFirma->cmdDodaj.Click();
         frmMojaFirma->txtTelM.SetText("62 765 43 21");
         frmMojaFirma->cmdZmianyM.Click();
       }},
      {"dane płatnika: zNajdź XYZ, Wstecz, Dalej, Usuń", &frmMojaFirma,
       [] { frmTrelvin->Platnik.Click(); }, NicNieWpisane,
       [](testkit::ScriptedDialogs& d) { d.Type("XYZ").Answer(answer::kOk); },
       [] {
         frmMojaFirma->cmdZnajdz.Click();
         frmMojaFirma->cmdWstecz.Click();
         frmMojaFirma->cmdNext.Click();
         frmMojaFirma->cmdUsun.Click();
       }},
  });
}

// Instalacyjne → "Instalacja list płac".
void OtworzInstalacjeList() {
  frmTrelvin->instalacjalist.Click();
}

TEST_F(OknaCzynnosciGlowneTest, TheListRegistryAddsUpdatesAndDeletesTheSameAfterEveryChange) {
  SprawdzOkna({
      {"instalacja list: Dodaj listę Zlecenia, Zapisz zmiany", &frmInstalacja, OtworzInstalacjeList,
       NicNieWpisane, Odpowiedzi({answer::kOk}),
       [] {
         frmInstalacja->cmdDodajliste.Click();
         frmInstalacja->txtNazwaListy1.SetText("Zlecenia");
         frmInstalacja->txtSkrotlisty1.SetText("Zlec");
         frmInstalacja->txtGrupa1.SetText("u");
         frmInstalacja->txtZestaw.SetText("B");
         frmInstalacja->cmdZapisz.Click();
       }},
      {"instalacja list: Umowy, Aktualizacja, nazwa, Zapisz zmiany", &frmInstalacja,
       OtworzInstalacjeList, NicNieWpisane, BezOdpowiedzi,
       [] {
         frmInstalacja->lstListaI.ClickItem(kUmowy);
         frmInstalacja->cmdaktual.Click();
         frmInstalacja->txtNazwaListy1.SetText("Umowy o dzieło");
         frmInstalacja->cmdZapisz.Click();
       }},
      {"instalacja list: Etat, Usuń listę", &frmInstalacja, OtworzInstalacjeList, NicNieWpisane,
       Odpowiedzi({answer::kOk}),
       [] {
         frmInstalacja->lstListaI.ClickItem(kEtat);
         frmInstalacja->cmdUsun.Click();
       }},
  });
}

TEST_F(OknaCzynnosciGlowneTest, TheMainWindowsSummariesAndCopyDoTheSameAfterEveryOtherChange) {
  SprawdzOkna({{"menu główne: zbiorówki potrąceń", &frmTrelvin, [] {}, NicNieWpisane,
                Odpowiedzi(std::vector<int>(7, answer::kYes)),
                [] {
                  frmTrelvin->mnuPZU.Click();
                  frmTrelvin->mnuKZPr.Click();
                  frmTrelvin->ZFM.Click();
                  frmTrelvin->mnuZwiazki.Click();
                  frmTrelvin->mnuSolidarnosc.Click();
                  frmTrelvin->mnuPodatki.Click();
                  frmTrelvin->mnuPotraceniaInne.Click();
                }}},
              {ZestawTychSamychList().front(), ZmianyOpisane({kNowakWybrany}).front()});
  SprawdzOkna({{"menu główne: Archiwum, kopia do C:\\Kopia", &frmTrelvin, [] {}, NicNieWpisane,
                [](testkit::ScriptedDialogs& d) {
                  d.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);
                },
                [] { frmTrelvin->Kopia.Click(); }}},
              ZmianyOpisane({kUmowyWybrane, kNowakWybrany}));
}

// The changes the copy's row leaves out retarget it by design: after every
// change the copy is the data folder then in force, byte for byte, and says
// so.
TEST_F(OknaCzynnosciGlowneTest, AfterEveryChangeTheCopyIsTheDataFolderInForce) {
  for (const Zmiana& zmiana : Zmiany()) {
    SCOPED_TRACE(zmiana.opis);
    Uruchom();
    if (zmiana.odpowiedzi)
      zmiana.odpowiedzi(dialogi);
    zmiana.zrob();
    dialogi.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);

    frmTrelvin->Kopia.Click();

    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Kopia całkowita Trelvin została wykonana w katalogu C:\\Kopia");
    EXPECT_EQ(testkit::FolderTree(folder.Home() / "Kopia"),
              testkit::FolderTree(platform::LinuxPath(SciezkaDanych)));
  }
}

}  // namespace
}  // namespace czynnosci_glowne
}  // namespace okna_wszystkie_test
