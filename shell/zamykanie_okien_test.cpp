// Every window that keeps typing until its own save asks about it whenever it
// is closed, by its "Koniec" or by its close box: Tak saves into the window's
// own file and closes, Nie closes and writes nothing, Anuluj keeps the window
// with its typing and writes nothing; the program's end asks them first. Payer
// ABC's list Biuro, its program started, each window opened as a user opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "absences/dwie_listy_fixture.h"
#include "absences/frm_urlopy.h"
#include "employees/frm_osoba1.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/frm_potracenia.h"
#include "pay_settings/frm_taryfikator.h"
#include "pay_settings/frm_zasilki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_obsluga.h"
#include "shell/frm_trelvin.h"
#include "shell/uruchomienie.h"
#include "testkit/folder_tree.h"
#include "testkit/program_fixture.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace dwie_listy_test {
namespace {

class ZamykanieOkienTest : public DwieListyTest {
 protected:
  // The data folder's settings (list date 31-03-2009), rates and payer register
  // beside ABC's list Biuro, and no pay scale yet; the program started and
  // Biuro chosen in the list chooser, which opens its payroll list window.
  void SetUp() override {
    DwieListyTest::SetUp();
    std::filesystem::remove(folder.Path() / "dane" / "tabela.dat");
    folder.WriteFile("ABC\\Pit4\\.keep", "");
    ZapiszRejestrList({Lista("Pracownicy biura", "Biuro", "a", "AB", 1)});
    folder.WriteFile("instalka.dat", trelvin_test::Ustawienia("", folder.Text(), "31-03-2009"));
    testkit::ZapiszStawki(folder.Text(), {trelvin_test::RekordRoku("2009")});
    trelvin_test::ZapiszPlatnikow(folder.Text(), {"ABC"});
    dialogi.Type("").Answer(answer::kOk);
    ASSERT_TRUE(UruchomProgram());
    testkit::WybierzListeWOknie(0);
  }

  // KOWALSKI's card, opened from Biuro's payroll list window ("Pokaż Wybrane").
  static void OtworzKarte() {
    frmlista->lstlista.ClickItem(0);
    frmlista->cmdWybrane.Click();
  }

  std::map<std::string, std::string> Pliki() const { return testkit::FolderTree(folder.Path()); }
};

// A window that keeps typing: how a user opens it, the box typed into and the
// text, its "Koniec" (none for the payer window, closed by its close box only)
// the file its save writes, relative to the data folder, and the message with
// which the save says it is done, when it says so.
struct OknoZTypowaniem {
  const char* opis;
  platform::FormInstanceBase& okno;
  std::function<void()> otworz;
  std::function<platform::TextBox&()> pole;
  const char* tekst;
  std::function<platform::CommandButton*()> koniec;
  const char* plik;
  const char* zapisane = nullptr;
};

// The ways a window is closed.
enum class Zamkniecie { kKoniec, kZamykacz };

TEST_F(ZamykanieOkienTest, EveryWindowWithTypingAsksWhenClosedAndKeepsTheAnswer) {
  const OknoZTypowaniem okna[] = {
      {"employee card", frmOsoba1, [] { OtworzKarte(); },
       []() -> platform::TextBox& { return frmOsoba1->txtDataUrodzenia; }, "01-01-1980",
       [] { return &frmOsoba1->cmdKoniecP; }, "ABC/person/Biuro.per", "Zmiany zostały wprowadzone"},
      {"deductions", frmPotracenia,
       [] {
         OtworzKarte();
         frmOsoba1->potr.Click();
       },
       []() -> platform::TextBox& { return frmPotracenia->txtKZPWklady; }, "25",
       [] { return &frmPotracenia->cmdKoniec; }, "ABC/bazy/Biuro.dta"},
      {"benefits", frmZasilki,
       [] {
         OtworzKarte();
         frmOsoba1->Zasilki.Click();
       },
       []() -> platform::TextBox& { return frmZasilki->txtPielegnacyjny; }, "50",
       [] { return &frmZasilki->cmdKoniec; }, "ABC/bazy/Biuro.dta"},
      {"holiday sheet", frmUrlopy,
       [] {
         OtworzKarte();
         frmOsoba1->urlopy.Click();
       },
       []() -> platform::TextBox& { return frmUrlopy->txtPrzenies; }, "3",
       [] { return &frmUrlopy->cmdKoniec; }, "ABC/Urlopy/UrBiuro2009.dta", "Zmiany zapisane  "},
      {"PIT-4", frmPit4, [] { frmTrelvin->mnuPit4.Click(); },
       []() -> platform::TextBox& { return frmPit4->txtIlosc2; }, "5",
       [] { return &frmPit4->CmdKoniecPit4; }, "ABC/Pit4/ABC0903.dta"},
      {"rates", frmPodatki, [] { frmTrelvin->stawki.Click(); },
       []() -> platform::TextBox& { return frmPodatki->txtStawka1; }, "19",
       [] { return &frmPodatki->cmdKoniec; }, "dane/Dane.dta"},
      {"administrator", frmObsluga, [] { frmObsluga->Show(); },
       []() -> platform::TextBox& { return frmObsluga->txtImieA; }, "Ewa",
       [] { return &frmObsluga->cmdKoniec; }, "dane/Dane.dta"},
      {"pay scale", frmTaryfikator, [] { frmTaryfikator->Show(); },
       []() -> platform::TextBox& { return frmTaryfikator->txtPlaca(0); }, "1234,56",
       [] { return &frmTaryfikator->Command3; }, "dane/tabela.dat"},
      {"payer window", frmMojaFirma, [] { frmTrelvin->Platnik.Click(); },
       []() -> platform::TextBox& { return frmMojaFirma->txtTelM; }, "62 123 45 67",
       [] { return nullptr; }, "MojaFirma.txt", "Zmiany zostały wprowadzone"},
  };
  for (const OknoZTypowaniem& o : okna) {
    for (Zamkniecie zamkniecie : {Zamkniecie::kKoniec, Zamkniecie::kZamykacz}) {
      for (int odpowiedz : {answer::kYes, answer::kNo, answer::kCancel}) {
        if (zamkniecie == Zamkniecie::kKoniec && o.koniec() == nullptr)
          continue;
        SCOPED_TRACE(std::string(o.opis) +
                     (zamkniecie == Zamkniecie::kKoniec ? " Koniec " : " close box ") +
                     std::to_string(odpowiedz));
        TearDown();
        SetUp();
        o.otworz();
        ASSERT_TRUE(o.okno.IsLoaded());
        platform::Form& okno = o.okno.Touch();
        const std::string pytanie =
            "Okno „" + okno.Caption() + "” ma niezapisane zmiany. Zapisać je?";
        o.pole().SetText(o.tekst);
        const auto przed = Pliki();
        dialogi.Answer(odpowiedz);
        if (odpowiedz == answer::kYes && o.zapisane != nullptr)
          dialogi.Answer(answer::kOk);
        const std::size_t pokazane = dialogi.Shown().size();

        if (zamkniecie == Zamkniecie::kKoniec)
          o.koniec()->Click();
        else
          okno.Close();

        ASSERT_GT(dialogi.Shown().size(), pokazane) << "no question";
        EXPECT_EQ(dialogi.Shown()[pokazane].prompt, pytanie);
        EXPECT_EQ(dialogi.Shown()[pokazane].style, mb::kYesNoCancel | mb::kQuestion);
        const std::vector<std::string> zmienione = testkit::ChangedEntries(przed, Pliki());
        if (odpowiedz == answer::kYes) {
          if (o.zapisane != nullptr) {
            EXPECT_EQ(dialogi.Shown().back().prompt, o.zapisane);
          }
          EXPECT_FALSE(o.okno.IsLoaded());
          EXPECT_NE(std::find(zmienione.begin(), zmienione.end(), o.plik), zmienione.end());
        } else {
          EXPECT_EQ(zmienione, std::vector<std::string>{});
          EXPECT_EQ(o.okno.IsLoaded(), odpowiedz == answer::kCancel);
        }
        if (odpowiedz == answer::kCancel) {
          EXPECT_EQ(o.pole().Text(), o.tekst);
        }
      }
    }
  }
}

// The program's end asks every window with typing first: Anuluj keeps the
// program running with the window and its typing, Nie ends it; neither writes.
TEST_F(ZamykanieOkienTest, TheProgramsEndAsksAboutTypingFirst) {
  for (int odpowiedz : {answer::kCancel, answer::kNo}) {
    SCOPED_TRACE(odpowiedz);
    TearDown();
    SetUp();
    trelvin_test::ZapisKonca zapis;
    frmTrelvin->mnuPit4.Click();
    frmPit4->txtIlosc2.SetText("5");
    const std::string pytanie =
        "Okno „" + frmPit4->Caption() + "” ma niezapisane zmiany. Zapisać je?";
    const auto przed = Pliki();
    dialogi.Answer(odpowiedz);

    frmTrelvin->cmdKoniec.Click();

    EXPECT_EQ(dialogi.Shown().back().prompt, pytanie);
    EXPECT_EQ(zapis.konce, odpowiedz == answer::kNo ? 1 : 0);
    EXPECT_EQ(frmTrelvin.IsLoaded(), odpowiedz == answer::kCancel);
    EXPECT_EQ(frmPit4.IsLoaded(), odpowiedz == answer::kCancel);
    EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace dwie_listy_test
