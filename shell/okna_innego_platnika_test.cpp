// Payer XYZ chosen in the payer window while payer ABC's windows are open over
// its list Biuro (the payroll list, KOWALSKI's card with its deductions, annual
// card and PIT-11, PIT-4, the personnel printouts and the document window):
// the windows close first, each asking about its typed changes, so that none is
// left to save, print or compute ABC's records with XYZ's folder, name or rates.
// Anuluj, or a save that refuses the typing, keeps ABC and every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_potracenia.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/combo_box.h"
#include "platform/form_instance.h"
#include "platform/record_file.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "shell/uruchomienie.h"
#include "testkit/folder_tree.h"
#include "testkit/program_fixture.h"
#include "testkit/scripted_dialogs.h"

namespace dwie_listy_test {
namespace {

class OknaInnegoPlatnikaTest : public DwieListyTest {
 protected:
  // ABC's list Biuro with the data folder's settings (list date 31-03-2009),
  // rates and the register of ABC (accident rate 1,67) and XYZ (3,33); XYZ's
  // folder holds a list Biuro of its own, made as a copy of ABC's, so that a
  // write meant for ABC's files lands there if a window is retargeted. Then
  // the program started and Biuro chosen in the list chooser.
  void SetUp() override {
    DwieListyTest::SetUp();
    for (const char* podfolder : {"PIT11", "Pit4", "Dokumenty", "Platnik"})
      folder.WriteFile("ABC\\" + std::string(podfolder) + "\\.keep", "");
    ZapiszRejestrList({Lista("Pracownicy biura", "Biuro", "a", "AB", 1)});
    std::filesystem::remove_all(folder.Path() / "XYZ");
    std::filesystem::copy(folder.Path() / "ABC", folder.Path() / "XYZ",
                          std::filesystem::copy_options::recursive);
    folder.WriteFile("instalka.dat", trelvin_test::Ustawienia("", folder.Text(), "31-03-2009"));
    testkit::ZapiszStawki(folder.Text(), {trelvin_test::RekordRoku("2009")});
    ZapiszPlatnikow();
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    WybierzBiuro();
  }

  // Biuro chosen in the list chooser, which opens its payroll list window.
  static void WybierzBiuro() {
    frmTrelvin->wybor.Click();
    frmwybor->CmbWybierz.ClickItem(0);
    frmwybor->CmdWybierz.Click();
  }

  // ABC's windows, opened as a user opens them: KOWALSKI's card from Biuro's
  // payroll list window ("Pokaż Wybrane"), its deductions and annual card,
  // PIT-11 from the annual card, PIT-4 and the personnel printouts from the
  // main window, the document window for KOWALSKI's line there, and Biuro's
  // payroll list window again, which the card's opening closed.
  static void OtworzOknaABC() {
    frmlista->lstlista.ClickItem(0);
    frmlista->cmdWybrane.Click();
    frmOsoba1->potr.Click();
    frmOsoba1->Roczna.Click();
    frmKartotekaRoczna->CmdPit11.Click();
    frmTrelvin->mnuPit4.Click();
    frmTrelvin->Kadry.Click();
    frmDrukiKadr->lstListaW.ClickItem(0);
    frmDrukiKadr->CmdWord.Click();
    WybierzBiuro();
    ASSERT_EQ(OtwarteOkna(), (std::vector<std::string>{"FrmKartotekaRoczna", "frmDokumentWord",
                                                       "frmDrukiKadr", "frmOsoba1", "frmPit11",
                                                       "frmPit4", "frmPotracenia", "frmlista"}));
  }

  // XYZ chosen as a user chooses it: Instalacyjne → Dane Płatnika, the next
  // payer, "W&ybierz".
  static void WybierzXYZ() {
    frmTrelvin->Platnik.Click();
    frmMojaFirma->cmdNext.Click();
    ASSERT_EQ(frmMojaFirma->txtSkrotM.Text(), "XYZ");
    frmMojaFirma->cmdKoniecM.Click();
  }

  // The names of the loaded windows but the main window and the payer window.
  static std::vector<std::string> OtwarteOkna() {
    std::vector<std::string> nazwy;
    for (platform::FormInstanceBase* okno : platform::FormInstances()) {
      if (okno != &frmTrelvin && okno != &frmMojaFirma && okno->IsLoaded())
        nazwy.push_back(okno->Touch().Name());
    }
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }

  // The question a window with typed changes asks before it closes.
  static std::string Pytanie(const platform::Form& okno) {
    return "Okno „" + okno.Caption() + "” ma niezapisane zmiany. Zapisać je?";
  }

  // The questions about typed changes shown since `od`, in name order, and
  // whether each offered Anuluj beside Tak and Nie.
  std::vector<std::string> PytaniaOZmiany(std::size_t od) const {
    std::vector<std::string> pytania;
    for (std::size_t i = od; i < dialogi.Shown().size(); ++i) {
      const testkit::ShownDialog& d = dialogi.Shown()[i];
      if (d.title != "Niezapisane zmiany")
        continue;
      EXPECT_EQ(d.style, mb::kYesNoCancel | mb::kQuestion) << d.prompt;
      pytania.push_back(d.prompt);
    }
    std::sort(pytania.begin(), pytania.end());
    return pytania;
  }

  std::map<std::string, std::string> PlikiXYZ() const {
    return testkit::FolderTree(folder.Path() / "XYZ");
  }

 private:
  // The register of ABC and XYZ, each with its own name, NIP and accident rate.
  void ZapiszPlatnikow() {
    platform::RecordWriter plik(folder.Text() + "\\MojaFirma.txt");
    const struct {
      const char* skrot;
      const char* nip;
      double stawka;
    } platnicy[] = {{"ABC", "6181234567", 1.67}, {"XYZ", "6189876543", 3.33}};
    int numer = 0;
    for (const auto& p : platnicy) {
      RekordPlatnika r;
      r.NumerRekordu = NumerPlatnikaTekst(++numer);
      r.Skrot = p.skrot;
      r.Nazwa = std::string("Firma ") + p.skrot;
      r.Nip = p.nip;
      r.Kod = "62-800";
      r.Miejscowosc = "Kalisz";
      r.RodzajPlatnika = "PN";
      r.WybraneKonto = "0";
      r.WypadkowaStawka = p.stawka;
      ZapiszRekordPlatnika(plik, r);
    }
  }
};

// KOWALSKI's card (a birth date) or deductions typed into, and each answer to
// their questions: Tak stores the typing into ABC's own files and Nie drops it,
// and either way every ABC window is closed and XYZ chosen, its folder
// untouched; Anuluj, or a deduction the save refuses, leaves ABC chosen with
// every window open as it was and no file written.
TEST_F(OknaInnegoPlatnikaTest, AnotherPayerClosesTheFirstPayersWindowsAfterTheirQuestions) {
  const struct {
    const char* opis;
    const char* dataUrodzenia;  // typed into the card; nothing typed there when empty
    const char* potracenie;     // typed into the deductions; likewise
    std::vector<int> odpowiedzi;
    bool wybranyXYZ;
    std::vector<std::string> zmienioneABC;
    double potracenieABC;  // KOWALSKI's deduction in ABC's pay file afterwards
  } przypadki[] = {
      {"Tak dla potrąceń", "", "50", {answer::kYes}, true, {kPlaceBiuro}, 50},
      {"Tak dla karty",
       "01-01-1980",
       "",
       {answer::kYes, answer::kOk},
       true,
       {"person/Biuro.per"},
       0},
      {"Nie dla obu", "01-01-1980", "50", {answer::kNo, answer::kNo}, true, {}, 0},
      {"Anuluj", "01-01-1980", "50", {answer::kCancel}, false, {}, 0},
      {"Tak, zapis odmówiony", "", "5x", {answer::kYes, answer::kOk}, false, {}, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TearDown();
    SetUp();
    OtworzOknaABC();
    const std::vector<std::string> oknaABC = OtwarteOkna();
    const std::string ustawienia = folder.ReadFile("instalka.dat");
    const auto przedABC = Pliki();
    const auto przedXYZ = PlikiXYZ();
    std::vector<std::string> pytania;
    const std::pair<platform::TextBox*, const char*> wpisy[] = {
        {&frmOsoba1->txtDataUrodzenia, p.dataUrodzenia},
        {&frmPotracenia->txtPotracenie1, p.potracenie}};
    std::vector<std::string> pokazaneTeksty;
    for (const auto& [pole, tekst] : wpisy) {
      if (*tekst) {
        pole->SetText(tekst);
        pytania.push_back(Pytanie(pole->Parent()));
      }
      pokazaneTeksty.push_back(pole->Text());
    }
    std::sort(pytania.begin(), pytania.end());
    for (int odpowiedz : p.odpowiedzi)
      dialogi.Answer(odpowiedz);
    const std::size_t pokazane = dialogi.Shown().size();

    WybierzXYZ();

    const std::vector<std::string> zadane = PytaniaOZmiany(pokazane);
    if (p.odpowiedzi.front() == answer::kCancel) {
      ASSERT_EQ(zadane.size(), 1u) << "Anuluj ends the questions";
      EXPECT_NE(std::find(pytania.begin(), pytania.end(), zadane[0]), pytania.end());
    } else {
      EXPECT_EQ(zadane, pytania);
    }
    EXPECT_EQ(PlikiXYZ(), przedXYZ);
    EXPECT_EQ(ZmienioneOd(przedABC), p.zmienioneABC);
    EXPECT_EQ(CzytajPlace(folder.Text() + "\\ABC\\" + kPlaceBiuro).at(0).Potracenie1,
              p.potracenieABC);
    if (p.wybranyXYZ) {
      EXPECT_EQ(OtwarteOkna(), std::vector<std::string>{});
      EXPECT_EQ(SkrotPlatnika, "XYZ");
      EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "XYZ");
      continue;
    }
    EXPECT_EQ(OtwarteOkna(), oknaABC);
    EXPECT_EQ(frmOsoba1->txtDataUrodzenia.Text(), pokazaneTeksty[0]);
    EXPECT_EQ(frmPotracenia->txtPotracenie1.Text(), pokazaneTeksty[1]);
    EXPECT_EQ(SkrotPlatnika, "ABC");
    EXPECT_EQ(NazwaPlatnika, "Firma ABC");
    EXPECT_EQ(NipPlatnika, "6181234567");
    EXPECT_DOUBLE_EQ(StawkaWypadkowa, 0.0167);
    EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ABC");
    EXPECT_EQ(folder.ReadFile("instalka.dat"), ustawienia);
  }
}

// The letter typed in the RTF editor, whose saving the user begins after its
// question and then cancels in the save dialog: the editor stays open, so ABC
// stays chosen with its settings, caption and payer values.
TEST_F(OknaInnegoPlatnikaTest, AWindowThatStaysOpenKeepsTheFirstPayer) {
  OtworzOknaABC();
  platform::ComboBox& dokumenty = frmDokumentWord->cmbWyborDokumentu;
  for (int i = 0; i < dokumenty.ListCount(); ++i) {
    if (dokumenty.List(i) == "Dodatek trudnościowy")
      dokumenty.ClickItem(i);
  }
  ASSERT_TRUE(frmRTFEdycja.IsLoaded());
  frmRTFEdycja->rtfDokument.Type("Dodatek dla Pana Jana");
  const std::string ustawienia = folder.ReadFile("instalka.dat");
  const auto przedABC = Pliki();
  const auto przedXYZ = PlikiXYZ();
  dialogi.Answer(answer::kYes).Cancel();

  WybierzXYZ();

  EXPECT_EQ(dialogi.Shown().back().kind, testkit::DialogKind::kSaveFile);
  ASSERT_TRUE(frmRTFEdycja.IsLoaded());
  EXPECT_EQ(frmRTFEdycja->rtfDokument.Text(), "Dodatek dla Pana Jana");
  EXPECT_EQ(SkrotPlatnika, "ABC");
  EXPECT_EQ(NazwaPlatnika, "Firma ABC");
  EXPECT_DOUBLE_EQ(StawkaWypadkowa, 0.0167);
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ABC");
  EXPECT_EQ(folder.ReadFile("instalka.dat"), ustawienia);
  EXPECT_EQ(ZmienioneOd(przedABC), std::vector<std::string>{});
  EXPECT_EQ(PlikiXYZ(), przedXYZ);
}

}  // namespace
}  // namespace dwie_listy_test
