// The actions of the pay window, the payer window, the list registry and the
// main window that the other tables leave out ("Wpisz Dane" for an employee
// without a pay record, adding, finding and deleting payers, adding, updating
// and deleting lists, the deduction summaries and the copy of the data
// folder), each taken in a window opened for payer ABC, list Etat and the list
// date 31-03-2009, then again after each change a user makes meanwhile. Each
// time the window shows the same messages, prints the same documents and
// writes the same bytes, or the change closed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "employees/frm_osoba1.h"
#include "pay_settings/frm_placa.h"
#include "payroll/frm_lista.h"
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

class OknaCzynnosciGlowneTest : public TabelaOkienTest {
 protected:
  // The changes as the main window's own rows take them. The main window's
  // actions work on what is in force by design: a change that puts a list
  // date, payer, data folder or set in force, and with `listaWMocy` the list
  // chosen too, retargets them, and its rows are left out of it; the rest
  // must leave them as they were.
  std::vector<Zmiana> ZmianyOknaGlownego(bool listaWMocy) {
    std::vector<Zmiana> zmiany = Zmiany();
    for (Zmiana& zmiana : zmiany) {
      const bool wyborOsoby = zmiana.zmieniaOkno == &frmlista;
      const bool wyborListy = zmiana.zamykaOkno == &frmlista;
      if (!wyborOsoby && (listaWMocy || !wyborListy))
        zmiana.zmieniaOkno = &frmTrelvin;
    }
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
      {"dane płatnika: zNajdź XYZ, Usuń", &frmMojaFirma, [] { frmTrelvin->Platnik.Click(); },
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Type("XYZ").Answer(answer::kOk); },
       [] {
         frmMojaFirma->cmdZnajdz.Click();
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

// The main window's deduction summaries print the set's lists for the list
// date, payer, folder and list in force; the copy copies the data folder in
// force, whatever list is chosen.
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
              ZmianyOknaGlownego(true));
  SprawdzOkna({{"menu główne: Archiwum, kopia do C:\\Kopia", &frmTrelvin, [] {}, NicNieWpisane,
                [](testkit::ScriptedDialogs& d) {
                  d.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);
                },
                [] { frmTrelvin->Kopia.Click(); }}},
              ZmianyOknaGlownego(false));
}

// The changes the table leaves out of the copy's row retarget it by design:
// after every change the copy is the data folder then in force, byte for
// byte, and says so.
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
