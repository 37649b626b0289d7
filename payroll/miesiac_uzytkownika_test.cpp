// A new user's first month of one payroll list, through the windows' controls
// only: the list chosen without a person file, two employees typed on the card
// with their pay settings, the year's rates appended, the month zeroed (twice,
// the second refused), the month's card file made and one employee's pay view
// compared with it, an employee deleted and the pay file calibrated; then the
// person file, the pay file, the rates file and the card file on disk. Also
// the personnel pages of an employee and the earnings certificate's picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iii.h"
#include "employees/frm_kadry_iv.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_wybierz_osobe.h"
#include "pay_settings/frm_placa.h"
#include "pay_settings/frm_podatki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_p.h"
#include "platform/codepage.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;
namespace fs = std::filesystem;

const char kPeselKowalskiej[] = "85123104567";
const char kPeselNowaka[] = "79030512345";

// The payer's registry of one list, the office staff.
const char kRejestr[] =
    "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n";

// The rates the installation brought: the previous year's only.
RekordStawek StawkiRoku2008() {
  RekordStawek r = RekordRoku("2008");
  r.Stawka1 = "19";
  r.Stawka2 = "30";
  r.Stawka3 = "40";
  r.ProgI = "44490";
  r.ProgII = "85528";
  r.KwotaUlgi = 48.90;
  return r;
}

// The user clears the box and types the text.
void Wpisz(platform::TextBox& pole, const std::string& tekst) {
  pole.SetText("");
  pole.Type(tekst);
}

struct Pracownik {
  const char* nazwisko;
  const char* imie;
  const char* pesel;
  const char* dataUrodzenia;
  const char* dataZatrudnienia;
};

const Pracownik kKowalska{"Kowalska", "Anna", kPeselKowalskiej, "31-12-1985", "01-09-1998"};
const Pracownik kNowak{"Nowak", "Jan", kPeselNowaka, "05-03-1979", "02-03-2009"};

class MiesiacUzytkownika : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    poprzedniFolderProgramu_ = platform::ProgramFolder();
    platform::SetProgramFolder(folder_.Path());
    folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text(), "31-03-2009"));
    ZapiszStawki(folder_.Text(), {StawkiRoku2008()});
    ZapiszPlatnikow(folder_.Text(), {"XYZ", "ABC"});
    folder_.WriteFile("ABC\\instal.dat",
                      platform::FromUtf8(kRejestr, platform::CodePage::kWindows1250));
    for (const char* katalog : {"person", "bazy", "karta"})
      fs::create_directories(folder_.Path() / "ABC" / katalog);
    Uruchom();
  }
  void TearDown() override {
    frmWybierzOsobe.Unload();
    frmKadryIV.Unload();
    frmKadryIII.Unload();
    frmKadryII.Unload();
    frmListaP.Unload();
    frmPlaca.Unload();
    frmPodatki.Unload();
    frmOsoba1.Unload();
    frmlista.Unload();
    platform::SetProgramFolder(poprzedniFolderProgramu_);
  }

  // The list chosen without a person file and its first employee typed and
  // saved on the card.
  void ZacznijListeOdPierwszejOsoby() {
    frmTrelvin->wybor.Click();
    frmwybor->CmbWybierz.ClickItem(0);
    dialogi_.Answer(answer::kOk).Answer(answer::kYes).Answer(answer::kOk);
    frmwybor->CmdWybierz.Click();
    ASSERT_TRUE(Pokazane(frmOsoba1));
    WpiszNaKarcie(kKowalska);
    dialogi_.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
  }

  // The card's boxes a new user fills for an employee.
  static void WpiszNaKarcie(const Pracownik& p) {
    FrmOsoba1& karta = *frmOsoba1;
    Wpisz(karta.txtNazwisko, p.nazwisko);
    Wpisz(karta.txtImie, p.imie);
    Wpisz(karta.txtPesel, p.pesel);
    Wpisz(karta.txtKodUbezpieczenia, "011000");
    Wpisz(karta.txtDataUrodzenia, p.dataUrodzenia);
    Wpisz(karta.txtDataZatrudnienia, p.dataZatrudnienia);
    Wpisz(karta.txtMiejscowosc, "Kalisz");
    Wpisz(karta.TxtUlica, "Górnośląska");
    Wpisz(karta.txtNrDomu, "12");
    Wpisz(karta.txtEtat, "1");
    Wpisz(karta.txtEtat2, "1");
    Wpisz(karta.txtGrupa, "a");
    karta.Option1.Click();
  }

  // Base pay, hire date, the costs and relief the boxes offer on a click, the
  // seniority allowance on, no commuting and the five contribution switches;
  // then the save.
  void WpiszPlaceIZapisz(const std::string& zasadnicza, const std::string& dataZatrudnienia) {
    FrmPlaca& placa = *frmPlaca;
    Wpisz(placa.txtZasadnicza, zasadnicza);
    Wpisz(placa.txtDataZatrudnienia, dataZatrudnienia);
    placa.txtKosztyUzyskania.Click();
    placa.txtKwotaUlgi.Click();
    placa.Option1.Click();
    placa.OpNie.Click();
    for (const platform::CheckBox* przelacznik :
         {&placa.Check1, &placa.Check2, &placa.Check3, &placa.Check4, &placa.Check5})
      EXPECT_EQ(przelacznik->Value(), 1) << "a new record shows its contributions ticked";
    dialogi_.Answer(answer::kOk);
    placa.cmdZapiszZmiany.Click();
    EXPECT_EQ(OstatniDialog(), "Zmiany wykonane !|zmiany)|" + std::to_string(mb::kInformation));
  }

  std::vector<std::string> Linie() const {
    std::vector<std::string> linie;
    for (int i = 0; i < frmlista->lstlista.ListCount(); ++i)
      linie.push_back(frmlista->lstlista.List(i));
    return linie;
  }

  std::string Sciezka(const std::string& wzgledna) const {
    return folder_.Text() + "\\" + wzgledna;
  }

  std::vector<RekordStawek> Stawki() const {
    platform::RecordReader plik(Sciezka("dane\\Dane.dta"));
    std::vector<RekordStawek> rekordy;
    while (!plik.Eof())
      rekordy.push_back(CzytajRekordStawek(plik));
    return rekordy;
  }

  fs::path poprzedniFolderProgramu_;
};

TEST_F(MiesiacUzytkownika, FromTheChoiceOfTheListToTheCalibratedMonth) {
  // The list has no person file: OK starts it on the employee card.
  frmTrelvin->wybor.Click();
  frmwybor->CmbWybierz.ClickItem(0);
  dialogi_.Answer(answer::kOk).Answer(answer::kYes).Answer(answer::kOk);
  frmwybor->CmdWybierz.Click();
  ASSERT_TRUE(Pokazane(frmOsoba1));
  EXPECT_EQ(OstatniDialog(),
            "Uzupełnij dane i Zapisz zmiany!|Wpis pierwszy !|" + std::to_string(mb::kCritical));

  // The first employee replaces the placeholder record.
  WpiszNaKarcie(kKowalska);
  dialogi_.Answer(answer::kOk);
  frmOsoba1->cmdZapiszZmiany.Click();
  EXPECT_EQ(OstatniDialog(),
            "Zmiany zostały wprowadzone|Potwierdzenie zapisu|" + std::to_string(mb::kExclamation));
  EXPECT_EQ(IdWybranejOsoby, kPeselKowalskiej);

  // The list year's rates, typed over the previous year's and appended before
  // anything of that year is computed.
  frmTrelvin->stawki.Click();
  ASSERT_TRUE(Pokazane(frmPodatki));
  EXPECT_EQ(frmPodatki->txtStawka1.Text(), "19");
  Wpisz(frmPodatki->txtStawka1, "18");
  Wpisz(frmPodatki->txtStawka2, "32");
  Wpisz(frmPodatki->txtStawka3, "0");
  Wpisz(frmPodatki->txtProgI, "85528");
  Wpisz(frmPodatki->txtProgII, "0");
  Wpisz(frmPodatki->txtKwotaUlgi, "46,33");
  Wpisz(frmPodatki->txtKwotaGRE, "95790");
  dialogi_.Answer(answer::kYes);
  frmPodatki->cmdZapisz.Click();
  EXPECT_EQ(frmPodatki->Label34.Caption(), "Dopisano w/w dane do 2009 roku");
  frmPodatki->cmdKoniec.Click();

  // Her pay settings: the pay file is made with her record, then filled.
  dialogi_.Answer(answer::kOk);
  frmOsoba1->Placa.Click();
  ASSERT_TRUE(Pokazane(frmPlaca));
  EXPECT_EQ(OstatniDialog(),
            "Czy napewno chcesz założyć zbiór płacowy ?|Zakładanie nowego "
            "zbioru płacowego !|" +
                std::to_string(mb::kOkCancel));
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
  WpiszPlaceIZapisz("3200", kKowalska.dataZatrudnienia);
  frmPlaca->cmdKoniecP.Click();

  // Opened again, the window shows what was saved with the seniority allowance.
  frmOsoba1->Placa.Click();
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "3200");
  EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "01-09-1998");
  EXPECT_EQ(frmPlaca->txtStazowy.Text(), "320");
  EXPECT_EQ(frmPlaca->Check4.Value(), 1);
  frmPlaca->cmdKoniecP.Click();

  // Back on the list, the second employee is added from there.
  frmOsoba1->cmdKoniecP.Click();
  ASSERT_TRUE(Pokazane(frmlista));
  ASSERT_EQ(frmlista->lstlista.ListCount(), 1);
  frmlista->cmdDodajOsobe.Click();
  ASSERT_TRUE(Pokazane(frmOsoba1));
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "2");
  WpiszNaKarcie(kNowak);
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  EXPECT_EQ(OstatniDialog(),
            "Rekord zostal dopisany |Dopisany|" + std::to_string(mb::kExclamation));
  EXPECT_EQ(IdWybranejOsoby, kPeselNowaka);

  // His pay record goes into the existing pay file through "Wpisz Dane".
  frmOsoba1->Placa.Click();
  ASSERT_TRUE(frmPlaca->cmdWpiszDane.Visible());
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  WpiszPlaceIZapisz("2800", kNowak.dataZatrudnienia);
  frmPlaca->cmdKoniecP.Click();
  frmOsoba1->cmdKoniecP.Click();

  ASSERT_TRUE(Pokazane(frmlista));
  EXPECT_EQ(Linie(),
            (std::vector<std::string>{
                "  1.KOWALSKA                  ANNA                 Tak 85123104567 011000",
                "  2.NOWAK                     JAN                  Tak 79030512345 011000"}));

  // The month's zeroing, then refused the second time.
  dialogi_.Answer(answer::kOk);
  frmlista->CmdZerowanie.Click();
  EXPECT_EQ(OstatniDialog(),
            " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?|Czy "
            "chcesz wykonac zerowanie ?|" +
                std::to_string(mb::kOkCancel));
  EXPECT_EQ(frmlista->Label91.Caption(), "Wykonane !");
  const std::string placePoZerowaniu = folder_.ReadFile("ABC\\bazy\\ADM.dta");
  dialogi_.Answer(answer::kOk);
  frmlista->CmdZerowanie.Click();
  EXPECT_EQ(OstatniDialog(),
            " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu BYŁO wykonane ?| Zerowanie "
            "było już w tym miesiacu wykonane ! |" +
                std::to_string(mb::kOkCancel + mb::kCritical));
  EXPECT_EQ(folder_.ReadFile("ABC\\bazy\\ADM.dta"), placePoZerowaniu);

  // The month's card file.
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdKartoteka.Click();
  EXPECT_EQ(OstatniDialog(), "Wykonano kartotekę za 0903|Kartoteka z listy plac ADM|" +
                                 std::to_string(mb::kOkCancel + mb::kInformation));
  const std::vector<RekordKarty> karty = CzytajKarty(Sciezka("ABC\\karta\\ADM0903.dta"));
  ASSERT_EQ(karty.size(), 2u);
  EXPECT_EQ(karty[0].Nazwisko, "KOWALSKA");
  EXPECT_EQ(karty[0].Pesel, platform::Variant(kPeselKowalskiej));
  EXPECT_EQ(karty[0].Zasadnicza, 3200);
  EXPECT_EQ(karty[0].Stazowy, 320);
  EXPECT_EQ(karty[0].SkladkaEmerytalna, 343.55) << "9,76 % of 3520";
  EXPECT_EQ(karty[0].SkladkaRentowa, 228.8) << "6,5 % of 3520";
  EXPECT_EQ(karty[1].Nazwisko, "NOWAK");
  EXPECT_EQ(karty[1].Zasadnicza, 2800) << "hired on Monday the 2nd: no working hour before";
  EXPECT_EQ(karty[1].KosztyUzyskania, 111.25);
  EXPECT_EQ(karty[1].ZastosStaPOD, .18);

  // The card's pay view of the first employee shows her card record's month.
  frmlista->lstlista.ClickItem(0);
  frmlista->cmdWybrane.Click();
  ASSERT_TRUE(Pokazane(frmOsoba1));
  frmOsoba1->lista.Click();
  ASSERT_TRUE(Pokazane(frmListaP));
  EXPECT_EQ(frmListaP->lbRozliczenieKwota(5).Caption(), platform::CStr(karty[0].DoWyplaty));
  EXPECT_EQ(frmListaP->lbPodstawyKwota(8).Caption(), platform::CStr(karty[0].PodatekNetto));
  EXPECT_EQ(frmListaP->lbPlacaKwota(1).Caption(), "3200");
  frmListaP->cmdKoniec.Click();
  frmOsoba1->cmdKoniecP.Click();

  // The second employee deleted from the person file only; the list follows.
  ASSERT_TRUE(Pokazane(frmlista));
  frmlista->lstlista.ClickItem(1);
  dialogi_.Answer(answer::kOk).Answer(answer::kNo);
  frmlista->cmdUsun.Click();
  EXPECT_EQ(Linie(),
            (std::vector<std::string>{
                "  1.KOWALSKA                  ANNA                 Tak 85123104567 011000"}));
  EXPECT_EQ(CzytajPlace(Sciezka("ABC\\bazy\\ADM.dta")).size(), 2u);

  // The calibration drops his pay record.
  dialogi_.Answer(answer::kOk);
  frmlista->CmdSol1.Click();
  EXPECT_EQ(OstatniDialog(),
            "Kalibracja bazy zostala wykonana| Wykonano|" + std::to_string(mb::kInformation));
  EXPECT_EQ(frmlista->Label8.Caption(), "Wykonane !");

  // The files on disk: the person file holds her record as the card saved it,
  // the pay file her record with the month carried in, the rates file the
  // appended year.
  RekordOsoby kowalska = testkit::Osoba("KOWALSKA", "ANNA", kPeselKowalskiej, 1);
  kowalska.DataUrodzenia = "31-12-1985";
  kowalska.Kod = "      ";
  kowalska.Miejscowosc = "Kalisz";
  kowalska.Ulica = "Górnośląska";
  kowalska.NrDomu = "12";
  kowalska.Etat = "  1  1";
  kowalska.Grupa = "a";
  kowalska.DataZatrudnienia = "01-09-1998X          ";
  ZapiszPlikOsob(Sciezka("wzor.per"), kTymczasowyOsob, {kowalska});
  EXPECT_EQ(folder_.ReadFile("ABC\\person\\ADM.per"), folder_.ReadFile("wzor.per"));

  const std::vector<RekordPlacy> place = CzytajPlace(Sciezka("ABC\\bazy\\ADM.dta"));
  ASSERT_EQ(place.size(), 1u);
  const RekordPlacy& placa = place[0];
  EXPECT_EQ(placa.Pesel, kPeselKowalskiej);
  EXPECT_EQ(placa.Zasadnicza, 3200);
  EXPECT_EQ(placa.Stazowy, 320);
  EXPECT_EQ(placa.DataZatrudnienia, platform::Variant("01-09-1998"));
  EXPECT_EQ(placa.KosztyUzyskania, 111.25);
  EXPECT_EQ(placa.KwotaUlgi, 46.33) << "the list year's rates, typed before she was set up";
  EXPECT_EQ(placa.ZastosStaPOD, .18);
  EXPECT_EQ(placa.Rentowa + placa.Emerytalna + placa.Chorobowa + placa.Zdrowotna + placa.Wypadkowa,
            5);
  EXPECT_EQ(placa.DataZerowania, platform::Variant("31-03-2009"));
  EXPECT_EQ(placa.NumerKolejny, 1);

  const std::vector<RekordStawek> stawki = Stawki();
  ASSERT_EQ(stawki.size(), 2u);
  EXPECT_EQ(stawki[0].Stawka1, platform::Variant("19"));
  EXPECT_EQ(stawki[1].Rok, platform::Variant("2009"));
  EXPECT_EQ(stawki[1].Stawka1, platform::Variant("18"));
  EXPECT_EQ(stawki[1].ProgI, platform::Variant("85528"));
  EXPECT_EQ(stawki[1].KwotaUlgi, platform::Variant(46.33));
  EXPECT_EQ(stawki[1].KosztyUzyskania, platform::Variant(111.25));
}

// The personnel pages II to IV of the first employee, each saved, keep one
// record of hers; the earnings certificate's picker then finds her.
TEST_F(MiesiacUzytkownika, ThePersonnelPagesAndTheEarningsPickerFindTheFirstEmployee) {
  ZacznijListeOdPierwszejOsoby();

  frmOsoba1->CmdKadry.Click();
  ASSERT_TRUE(Pokazane(frmKadryII));
  Wpisz(frmKadryII->TxtNazwiskoRodowe, "Wiśniewska");
  frmKadryII->CmdZapiszII.Click();
  frmKadryII->Command2.Click();
  ASSERT_TRUE(Pokazane(frmKadryIII));
  frmKadryIII->cmdZapiszZmiany3.Click();
  frmKadryIII->Command3.Click();
  ASSERT_TRUE(Pokazane(frmKadryIV));
  frmKadryIV->Command2.Click();
  frmKadryIV->cmdKoniec.Click();

  platform::RecordReader plik(SciezkaPlikuKadr());
  std::vector<RekordKadr> kadry;
  while (!plik.Eof())
    kadry.push_back(CzytajRekordKadr(plik));
  ASSERT_EQ(kadry.size(), 1u);
  EXPECT_EQ(kadry[0].Pesel, kPeselKowalskiej);
  EXPECT_EQ(kadry[0].NazwiskoRodowe, "Wiśniewska");

  frmTrelvin->zarobki.Click();
  ASSERT_TRUE(Pokazane(frmWybierzOsobe));
  ASSERT_EQ(frmWybierzOsobe->lstListaOsob.ListCount(), 1);
  EXPECT_NE(frmWybierzOsobe->lstListaOsob.List(0).find("KOWALSKA"), std::string::npos)
      << frmWybierzOsobe->lstListaOsob.List(0);
}

}  // namespace
