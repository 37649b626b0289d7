// A new user's first month on the drawn windows, from the first start on a fresh
// data folder to the pay view of the first employee: the folder accepted, the
// payer added (a refused short name asked for again), a list, an employee with
// every contribution, the month's card file, the net pay of the shipped 2026
// rates, and the earnings certificate refused until the personnel data its
// refusal names are typed. Buttons are clicked, boxes typed into and menu items chosen on the
// widgets; the dialogs are answered from the script.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "common/global_state.h"
#include "desktop/desktop_fixture.h"
#include "employees/frm_kadry_ii.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_wybierz_osobe.h"
#include "pay_settings/frm_placa.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_p.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/stawki_roku.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "shell/uruchomienie.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/shipped_master_files.h"

namespace desktop {
namespace {

// The question of the first start without a payer, naming what OK and Anuluj do.
const char kPytanieOPierwszegoPlatnika[] =
    "Nie ma jeszcze żadnego płatnika (brak rejestru płatników MojaFirma.txt).\nOK – załóż "
    "teraz pierwszego płatnika: podasz skrót jego nazwy, a potem uzupełnisz jego dane w oknie "
    "„MojaFirma - Płatnik” i naciśniesz „Zapisz Zmiany”.\nAnuluj – nie zakładaj teraz: "
    "płatnika dodasz później przyciskiem „Dodaj” w oknie Instalacyjne > Dane Płatnika.";

namespace answer = platform::answer;
using namespace std::chrono;

class FirstMonth : public DesktopTest {
 protected:
  void SetUp() override {
    testkit::ResetState();
    testkit::InstallShippedMasterFiles(folder_.Path());
    platform::SetProgramFolder(folder_.Path());
  }
  void TearDown() override {
    DesktopTest::TearDown();
    testkit::ResetState();
    platform::SetProgramFolder(previousProgramFolder_);
  }

  void Click(const platform::Control& control) {
    QTest::mouseClick(&Widget<QAbstractButton>(control), Qt::LeftButton);
  }
  void Type(const platform::Control& box, const char* text) {
    TypeInto(Widget<QLineEdit>(box), QString::fromUtf8(text));
  }
  void Choose(const platform::Form& form, const char* item) {
    QAction* action = FindAction(WindowOf(form).menuBar()->actions(), QString::fromUtf8(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  std::vector<std::string> PromptsSince(std::size_t first) const {
    std::vector<std::string> prompts = dialogs.Prompts();
    return {prompts.begin() + static_cast<std::ptrdiff_t>(first), prompts.end()};
  }
  bool Shown(const platform::Form& form) {
    return Host().WindowOf(form) != nullptr && form.Visible();
  }

  const std::filesystem::path previousProgramFolder_ = platform::ProgramFolder();
  testkit::DataFolder folder_;
  testkit::FixedClock clock_{2026y / January / 31, 9, 0};
};

TEST_F(FirstMonth, ANewUserGoesFromTheFirstStartToTheNetPayOfTheFirstEmployee) {
  // The first start: no settings yet, rebuilt on Yes; the empty password.
  dialogs.Answer(answer::kYes).Type("").Answer(answer::kOk);
  ASSERT_TRUE(trelvin::UruchomProgram());
  ASSERT_FALSE(dialogs.Prompts().empty());
  EXPECT_NE(dialogs.Prompts()[0].find("\nTak – utwórz go teraz"), std::string::npos);
  EXPECT_NE(dialogs.Prompts()[0].find("\nNie – nie twórz go teraz"), std::string::npos);
  ASSERT_TRUE(Shown(*trelvin::frmTrelvin));
  ASSERT_TRUE(trelvin::frmTrelvin->cmdAkceptuj.Visible());

  // The folder shown is accepted: the rates shipped beside the program serve it,
  // and the payer register it lacks is left for "Dodaj".
  std::size_t seen = dialogs.Shown().size();
  dialogs.Answer(answer::kCancel);
  Click(trelvin::frmTrelvin->cmdAkceptuj);
  EXPECT_EQ(PromptsSince(seen), std::vector<std::string>{kPytanieOPierwszegoPlatnika});
  EXPECT_EQ(trelvin::SciezkaDanych, folder_.Text());

  // The list date of the month.
  Type(trelvin::frmTrelvin->txtDataListyS, "31-01-2026");
  Click(trelvin::frmTrelvin->cmdPotwierdz);
  EXPECT_EQ(trelvin::DataListy, "31-01-2026");
  EXPECT_DOUBLE_EQ(trelvin::StawkiRokuFolderu("2026").StawkaEmerytalna, 0.0976);

  // The payer: a name with a blank and Polish letters is refused and asked again.
  Choose(*trelvin::frmTrelvin, "&Dane Płatnika");
  ASSERT_TRUE(Shown(*trelvin::frmMojaFirma));
  seen = dialogs.Shown().size();
  dialogs.Type("Firma Łąka").Answer(answer::kOk).Type("FIRMALAKA").Answer(answer::kOk);
  Click(trelvin::frmMojaFirma->cmdDodaj);
  const std::string prompt =
      "Podaj skrót nazwy Płatnika (bez spacji,przecinków polskich liter i apostrofów np. Orveta)";
  EXPECT_EQ(PromptsSince(seen),
            (std::vector<std::string>{
                prompt,
                "Skrót Płatnika jest nazwą jego katalogu: wpisz same litery, cyfry, _ lub - (bez "
                "spacji, kropek, przecinków, apostrofów i ukośników)",
                prompt, "Uzupełnij dane nowego Płatnika i Zapisz Zmiany"}));
  EXPECT_EQ(Widget<QLineEdit>(trelvin::frmMojaFirma->txtSkrotM).text(), "FIRMALAKA");
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "FIRMALAKA" / "Zus" / "wzorc.kdu"));

  // Its name saved, then chosen: it has no lists yet, so the list registry opens.
  Type(trelvin::frmMojaFirma->txtNazwaM, "Firma Łąka Sp. z o.o.");
  dialogs.Answer(answer::kOk);
  Click(trelvin::frmMojaFirma->cmdZmianyM);
  dialogs.Answer(answer::kOk);
  Click(trelvin::frmMojaFirma->cmdKoniecM);
  EXPECT_EQ(dialogs.Prompts().back(),
            "Płatnik FIRMALAKA nie ma jeszcze list płac. Załóż pierwszą listę w oknie „Instalacja "
            "list płac”, które się teraz otworzy: naciśnij „Dodaj listę”, wpisz nazwę, skrót, "
            "grupę i zestaw listy i naciśnij „Zapisz zmiany”.");
  ASSERT_TRUE(Shown(*trelvin::frmInstalacja));
  Click(trelvin::frmInstalacja->cmdDodajliste);
  Type(trelvin::frmInstalacja->txtNazwaListy1, "Administracja");
  Type(trelvin::frmInstalacja->txtSkrotlisty1, "ADM");
  Type(trelvin::frmInstalacja->txtGrupa1, "a");
  Type(trelvin::frmInstalacja->txtZestaw, "A");
  Click(trelvin::frmInstalacja->cmdZapisz);
  ASSERT_EQ(trelvin::frmInstalacja->lstListaI.ListCount(), 1);
  EXPECT_EQ(trelvin::frmInstalacja->lstListaI.List(0),
            "Administracja                     ADM        a  A");
  Click(trelvin::frmInstalacja->cmdKoniec);
  Click(trelvin::frmMojaFirma->cmdKoniecM);
  EXPECT_EQ(trelvin::SkrotPlatnika, "FIRMALAKA");
  EXPECT_EQ(Widget<QLabel>(trelvin::frmTrelvin->lbPlatnik).text(), "FIRMALAKA");

  // The list chosen; without a person file the employee card opens for the first.
  Choose(*trelvin::frmTrelvin, "&Wybór grupy");
  ASSERT_TRUE(Shown(*trelvin::frmwybor));
  trelvin::frmwybor->CmbWybierz.ClickItem(0);
  dialogs.Answer(answer::kOk).Answer(answer::kYes).Answer(answer::kOk);
  Click(trelvin::frmwybor->CmdWybierz);
  ASSERT_TRUE(Shown(*trelvin::frmOsoba1));
  trelvin::FrmOsoba1& card = *trelvin::frmOsoba1;
  for (auto [box, text] : {std::pair{&card.txtNazwisko, "Nowak"},
                           {&card.txtImie, "Jan"},
                           {&card.txtPesel, "80051512341"},
                           {&card.txtKodUbezpieczenia, "011000"},
                           {&card.txtDataUrodzenia, "15-05-1980"},
                           {&card.txtDataZatrudnienia, "01-01-2026"},
                           {&card.txtMiejscowosc, "Kalisz"},
                           {&card.TxtUlica, "Górnośląska"},
                           {&card.txtNrDomu, "12"},
                           {&card.txtEtat, "1"},
                           {&card.txtEtat2, "1"},
                           {&card.txtGrupa, "a"}}) {
    box->SetText("");
    Type(*box, text);
  }
  Click(card.Option1);
  dialogs.Answer(answer::kOk);
  Click(card.cmdZapiszZmiany);

  // Base pay 4000, the costs and the reducing amount the rates offer, every
  // contribution ticked as the new record shows it.
  dialogs.Answer(answer::kOk);
  Choose(card, "&Płaca");
  ASSERT_TRUE(Shown(*trelvin::frmPlaca));
  trelvin::FrmPlaca& pay = *trelvin::frmPlaca;
  Type(pay.txtZasadnicza, "4000");
  pay.txtDataZatrudnienia.SetText("");
  Type(pay.txtDataZatrudnienia, "01-01-2026");
  pay.txtKosztyUzyskania.Click();
  pay.txtKwotaUlgi.Click();
  EXPECT_EQ(pay.txtKosztyUzyskania.Text(), "250");
  EXPECT_EQ(pay.txtKwotaUlgi.Text(), "300");
  Click(pay.OpNie);
  for (const platform::CheckBox* contribution :
       {&pay.Check1, &pay.Check2, &pay.Check3, &pay.Check4, &pay.Check5})
    EXPECT_EQ(contribution->Value(), 1) << contribution->Caption();
  dialogs.Answer(answer::kOk);
  Click(pay.cmdZapiszZmiany);
  EXPECT_EQ(dialogs.Prompts().back(), "Zmiany wykonane !");
  Click(pay.cmdKoniecP);
  Click(card.cmdKoniecP);

  // The month's card file.
  ASSERT_TRUE(Shown(*trelvin::frmlista));
  dialogs.Answer(answer::kYes).Answer(answer::kOk);
  Click(trelvin::frmlista->cmdKartoteka);
  EXPECT_EQ(dialogs.Prompts().back(), "Wykonano kartotekę za 2601");

  // A click on the employee's row leaves the window and its buttons where they
  // were, so the next click lands on the button. The user clicks once the
  // window has been drawn after the message.
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  FormWindow& lista = WindowOf(*trelvin::frmlista);
  const auto& wiersze = Widget<QListWidget>(trelvin::frmlista->lstlista);
  const QPoint okno = lista.frameGeometry().topLeft();
  const QPoint przycisk =
      Widget<QAbstractButton>(trelvin::frmlista->cmdWybrane).mapToGlobal(QPoint(0, 0));
  KeepScreenshot("lista_przed_kliknieciem");
  QTest::mouseClick(wiersze.viewport(), Qt::LeftButton, {},
                    wiersze.visualItemRect(wiersze.item(0)).center());
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  KeepScreenshot("lista_po_kliknieciu");
  EXPECT_EQ(trelvin::frmlista->lstlista.ListIndex(), 0);
  EXPECT_EQ(lista.frameGeometry().topLeft(), okno);
  EXPECT_EQ(Widget<QAbstractButton>(trelvin::frmlista->cmdWybrane).mapToGlobal(QPoint(0, 0)),
            przycisk);

  // The pay view of the employee shows the net pay.
  Click(trelvin::frmlista->cmdWybrane);
  ASSERT_TRUE(Shown(card));
  Choose(card, "&Lista płac");
  ASSERT_TRUE(Shown(*trelvin::frmListaP));
  LetEventLoopRun();
  EXPECT_EQ(Widget<QLabel>(trelvin::frmListaP->lbRozliczenieKwota(5)).text(), "3056,96");

  // The earnings certificate of January: without the employee's personnel data
  // it is refused naming the employee card's button that mends it; that
  // button opens the page of the current employment, whose start typed and
  // saved lets the certificate gather January's pay.
  Choose(*trelvin::frmTrelvin, "Zaświadczenie o zarobkach");
  ASSERT_TRUE(Shown(*trelvin::frmWybierzOsobe));
  EXPECT_NE(Widget<QLabel>(trelvin::frmWybierzOsobe->Label1).text().indexOf("„Dane kadrowe -> 2”"),
            -1);
  auto& osoby = Widget<QListWidget>(trelvin::frmWybierzOsobe->lstListaOsob);
  QTest::mouseClick(osoby.viewport(), Qt::LeftButton, {},
                    osoby.visualItemRect(osoby.item(0)).center());
  Click(trelvin::frmWybierzOsobe->CmdWybierz);
  ASSERT_TRUE(Shown(*trelvin::frmZaswiadczenia));
  trelvin::FrmZaswiadczenia& zaswiadczenie = *trelvin::frmZaswiadczenia;
  for (const platform::TextBox* okres : {&zaswiadczenie.txtODData, &zaswiadczenie.txtDoData}) {
    Widget<QLineEdit>(*okres).clear();
    Type(*okres, "0126");
  }
  seen = dialogs.Shown().size();
  dialogs.Answer(answer::kOk);
  Click(zaswiadczenie.cmdPobierzDane);
  EXPECT_EQ(PromptsSince(seen),
            std::vector<std::string>{
                "Brak danych kadrowych tej osoby o zatrudnieniu, z których powstaje "
                "zaświadczenie. Wpisz je na karcie pracownika przyciskiem „Dane kadrowe -> 2”, "
                "zapisz i pobierz dane ponownie."});
  EXPECT_EQ(Widget<QAbstractButton>(card.CmdKadry).text(), "&Dane kadrowe  -> 2");
  Click(card.CmdKadry);
  ASSERT_TRUE(Shown(*trelvin::frmKadryII));
  Type(trelvin::frmKadryII->TxtPracaAktualnaOd, "01-01-2026");
  seen = dialogs.Shown().size();
  Click(trelvin::frmKadryII->CmdZapiszII);
  Click(zaswiadczenie.cmdPobierzDane);
  EXPECT_EQ(PromptsSince(seen), std::vector<std::string>{});
  EXPECT_EQ(zaswiadczenie.txtRazemBrutto.Text(), "4000");

  for (const std::string& shown : dialogs.Prompts())
    EXPECT_EQ(shown.find("Błąd"), std::string::npos) << shown;
}

}  // namespace
}  // namespace desktop
