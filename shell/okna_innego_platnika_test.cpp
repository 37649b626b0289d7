// Payer XYZ chosen in the payer window while payer ABC's windows are open over
// its list Biuro (the payroll list, KOWALSKI's card with its deductions, annual
// card and PIT-11, PIT-4, the personnel printouts and the document window):
// the windows close first, each asking about its typed changes, so that none is
// left to save, print or compute ABC's records with XYZ's folder, name or rates.
// Anuluj, or a save that refuses the typing, keeps ABC and every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
#include "pay_settings/frm_podatki.h"
#include "pay_settings/frm_potracenia.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/combo_box.h"
#include "platform/form_instance.h"
#include "platform/record_file.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "records/rekord_pit4.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "shell/uruchomienie.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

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
    testkit::WybierzListeWOknie(0);  // Biuro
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
    testkit::WybierzListeWOknie(0);  // Biuro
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

  // XYZ's list registry holds a list of its own, Zlecenia, which ABC lacks,
  // with the person and pay files of XYZ's copy of Biuro.
  void ZapiszRejestrXYZ() const {
    SkrotPlatnika = "XYZ";
    ZapiszRejestrList({Lista("Zlecenia XYZ", "Zlecenia", "u", "AB", 1)});
    SkrotPlatnika = "ABC";
    const std::filesystem::path xyz = folder.Path() / "XYZ";
    std::filesystem::copy_file(xyz / "person" / "Biuro.per", xyz / "person" / "Zlecenia.per");
    std::filesystem::copy_file(xyz / kPlaceBiuro, xyz / "bazy" / "Zlecenia.dta");
  }

  // Another data folder beside the first, whose settings name payer XYZ at
  // the same list date, with the same payer register, 2009's rates and XYZ's
  // folder, a copy of ABC's.
  std::filesystem::path DrugiFolder() const {
    const std::filesystem::path drugi = folder.Home() / "Druga";
    std::filesystem::create_directories(drugi);
    std::filesystem::copy(folder.Path() / "XYZ", drugi / "XYZ",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(folder.Path() / "MojaFirma.txt", drugi / "MojaFirma.txt");
    testkit::ZapiszStawki(drugi.string(), {trelvin_test::RekordRoku("2009")});
    std::ofstream(drugi / "instalka.dat", std::ios::binary)
        << "\"\",\"" << drugi.string() << "\",\"XYZ\",\"L\",,\"A\",3,\"31-03-2009\"\r\n";
    return drugi;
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
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ABC");
  EXPECT_EQ(folder.ReadFile("instalka.dat"), ustawienia);
  EXPECT_EQ(ZmienioneOd(przedABC), std::vector<std::string>{});
  EXPECT_EQ(PlikiXYZ(), przedXYZ);
}

// PIT-4 and the rates window are no employee windows, yet they keep typing
// too: choosing XYZ asks each of them. Tak saves PIT-4 into ABC's own month
// file and the rates into the rates file, Nie drops the typing, and either
// way the windows close and XYZ is chosen; Anuluj keeps ABC with both windows
// and their typing. XYZ's folder stays byte for byte.
TEST_F(OknaInnegoPlatnikaTest, AnotherPayerAsksPit4AndTheRatesWindowAboutTheirTyping) {
  const struct {
    const char* opis;
    int odpowiedz;
    bool wybranyXYZ;
    std::vector<std::string> zmienioneABC;
    bool stawkiZapisane;
  } przypadki[] = {
      {"Tak", answer::kYes, true, {"Pit4/ABC0903.dta"}, true},
      {"Nie", answer::kNo, true, {}, false},
      {"Anuluj", answer::kCancel, false, {}, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TearDown();
    SetUp();
    OtworzOknaABC();
    frmTrelvin->stawki.Click();
    frmPit4->txtIlosc2.SetText("5");
    frmPodatki->txtStawka1.SetText("19");
    std::vector<std::string> pytania = {Pytanie(*frmPit4), Pytanie(*frmPodatki)};
    std::sort(pytania.begin(), pytania.end());
    const std::string stawki = folder.ReadFile("dane\\Dane.dta");
    const auto przedABC = Pliki();
    const auto przedXYZ = PlikiXYZ();
    dialogi.Answer(p.odpowiedz);
    if (p.wybranyXYZ)
      dialogi.Answer(p.odpowiedz);
    const std::size_t pokazane = dialogi.Shown().size();

    WybierzXYZ();

    const std::vector<std::string> zadane = PytaniaOZmiany(pokazane);
    if (p.wybranyXYZ)
      EXPECT_EQ(zadane, pytania);
    else
      EXPECT_EQ(zadane.size(), 1u) << "Anuluj ends the questions";
    EXPECT_EQ(ZmienioneOd(przedABC), p.zmienioneABC);
    EXPECT_EQ(folder.ReadFile("dane\\Dane.dta") != stawki, p.stawkiZapisane);
    EXPECT_EQ(PlikiXYZ(), przedXYZ);
    if (p.odpowiedz == answer::kYes) {
      const RekordPit4 pit4 = CzytajPlikPit4(folder.Text() + "\\ABC\\Pit4\\ABC0903.dta");
      EXPECT_EQ(pit4.Ilosc.wiersze[1], 5);
    }
    if (p.wybranyXYZ) {
      EXPECT_EQ(OtwarteOkna(), std::vector<std::string>{});
      EXPECT_EQ(SkrotPlatnika, "XYZ");
      continue;
    }
    EXPECT_TRUE(frmPit4.IsLoaded());
    EXPECT_TRUE(frmPodatki.IsLoaded());
    EXPECT_EQ(frmPit4->txtIlosc2.Text(), "5");
    EXPECT_EQ(frmPodatki->txtStawka1.Text(), "19");
    EXPECT_EQ(SkrotPlatnika, "ABC");
    frmPodatki.Destroy();
  }
}

// Once XYZ is chosen no list of ABC is current: the main window names none,
// no employee of it is chosen, and the list chooser offers XYZ's own lists,
// whose choice then becomes the current list.
TEST_F(OknaInnegoPlatnikaTest, AnotherPayerLeavesNoListOfTheFirstChosen) {
  ZapiszRejestrXYZ();
  ASSERT_EQ(SkrotListy, "Biuro");
  frmlista->lstlista.ClickItem(0);
  frmlista->cmdWybrane.Click();
  ASSERT_FALSE(IdWybranejOsoby.empty());

  WybierzXYZ();

  EXPECT_EQ(SkrotPlatnika, "XYZ");
  EXPECT_EQ(SkrotListy, "");
  EXPECT_EQ(OpisListy, "");
  EXPECT_EQ(SciezkaPlac, "");
  EXPECT_EQ(SciezkaOsob, "");
  EXPECT_EQ(IdWybranejOsoby, "");
  EXPECT_EQ(frmTrelvin->LbWizytowka.Caption(), "");
  frmTrelvin->wybor.Click();
  ASSERT_EQ(frmwybor->CmbWybierz.ListCount(), 1);
  EXPECT_NE(frmwybor->CmbWybierz.List(0).find("Zlecenia"), std::string::npos);
  frmwybor->CmbWybierz.ClickItem(0);
  frmwybor->CmdWybierz.Click();
  EXPECT_EQ(SkrotListy, "Zlecenia");
  EXPECT_EQ(frmTrelvin->LbWizytowka.Caption(), OpisListy);
}

// Otoczenie → "Ścieżka do programu" → another data folder whose settings name
// XYZ → "Akceptuj" with ABC's windows open and PIT-4 and the deductions typed
// into: the same questions as when XYZ is chosen in the payer window. Tak saves
// into ABC's files in the first folder, Nie drops the typing; either way the
// windows close, the other folder and XYZ, with XYZ's accident rate, are in
// force and no list of ABC is. Anuluj keeps the first folder, ABC and every
// window with its typing. XYZ's folder in the other data folder stays byte for
// byte.
TEST_F(OknaInnegoPlatnikaTest, AnotherDataFolderClosesTheWindowsAfterTheSameQuestions) {
  const struct {
    const char* opis;
    int odpowiedz;
    bool zmieniony;
    std::vector<std::string> zmienioneABC;
  } przypadki[] = {
      {"Tak", answer::kYes, true, {"Pit4/ABC0903.dta", kPlaceBiuro}},
      {"Nie", answer::kNo, true, {}},
      {"Anuluj", answer::kCancel, false, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TearDown();
    SetUp();
    std::filesystem::remove_all(folder.Home() / "Druga");
    const std::filesystem::path drugi = DrugiFolder();
    OtworzOknaABC();
    const std::vector<std::string> oknaABC = OtwarteOkna();
    frmPit4->txtIlosc2.SetText("5");
    frmPotracenia->txtPotracenie1.SetText("50");
    std::vector<std::string> pytania = {Pytanie(*frmPit4), Pytanie(*frmPotracenia)};
    std::sort(pytania.begin(), pytania.end());
    const auto przedABC = Pliki();
    const auto przedXYZ = testkit::FolderTree(drugi / "XYZ");
    dialogi.Answer(p.odpowiedz);
    if (p.zmieniony)
      dialogi.Answer(p.odpowiedz);
    const std::size_t pokazane = dialogi.Shown().size();

    frmTrelvin->Sciezka.Click();
    frmTrelvin->dirFolder.SetPath(drugi.string());
    frmTrelvin->cmdAkceptuj.Click();

    const std::vector<std::string> zadane = PytaniaOZmiany(pokazane);
    if (p.zmieniony)
      EXPECT_EQ(zadane, pytania);
    else
      EXPECT_EQ(zadane.size(), 1u) << "Anuluj ends the questions";
    EXPECT_EQ(ZmienioneOd(przedABC), p.zmienioneABC);
    EXPECT_EQ(testkit::FolderTree(drugi / "XYZ"), przedXYZ);
    if (p.zmieniony) {
      EXPECT_EQ(OtwarteOkna(), std::vector<std::string>{});
      EXPECT_EQ(SciezkaDanych, drugi.string());
      EXPECT_EQ(SkrotPlatnika, "XYZ");
      EXPECT_EQ(SkrotListy, "");
      EXPECT_EQ(frmTrelvin->LbWizytowka.Caption(), "");
      continue;
    }
    EXPECT_EQ(OtwarteOkna(), oknaABC);
    EXPECT_EQ(frmPit4->txtIlosc2.Text(), "5");
    EXPECT_EQ(frmPotracenia->txtPotracenie1.Text(), "50");
    EXPECT_EQ(SciezkaDanych, folder.Text());
    EXPECT_EQ(SkrotPlatnika, "ABC");
    EXPECT_EQ(SkrotListy, "Biuro");
  }
}

}  // namespace
}  // namespace dwie_listy_test
