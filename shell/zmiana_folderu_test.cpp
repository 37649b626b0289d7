// Another data folder chosen with the payer window holding typing: the question
// comes while the first folder is in force, Tak saves into the first folder's
// register only, Anuluj keeps the folder, the payer and the window's typing.
// And "W&ybierz" of another payer that cannot write the settings (a full disk)
// leaves the payer in force. The folders of the window table, the second one
// holding payers DEF and XYZ with its settings naming DEF.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_wszystkie_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/program_fixture.h"
#include "testkit/rekordy_testowe.h"

namespace okna_wszystkie_test {
namespace {

// What was in force when a message was shown: the main window's caption and
// the data folder. Stands between the system and the scripted dialogs.
class StanPrzyPytaniu : public platform::DialogHost {
 public:
  StanPrzyPytaniu() : poprzedni_(platform::SetDialogHost(this)) {}
  ~StanPrzyPytaniu() override { platform::SetDialogHost(poprzedni_); }
  StanPrzyPytaniu(const StanPrzyPytaniu&) = delete;
  StanPrzyPytaniu& operator=(const StanPrzyPytaniu&) = delete;

  int ShowMessage(const platform::MessageRequest& request) override {
    tytuly.push_back(frmTrelvin->Caption());
    foldery.push_back(SciezkaDanych);
    return poprzedni_->ShowMessage(request);
  }
  std::optional<std::string> ShowInput(const platform::InputRequest& request) override {
    return poprzedni_->ShowInput(request);
  }
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& request) override {
    return poprzedni_->ShowOpenFile(request);
  }
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& request) override {
    return poprzedni_->ShowSaveFile(request);
  }
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice& initial,
                                               int flags) override {
    return poprzedni_->ShowFont(initial, flags);
  }

  std::vector<std::string> tytuly;
  std::vector<std::string> foldery;

 private:
  platform::DialogHost* poprzedni_;
};

class ZmianaFolderuTest : public OknaWszystkieTest {
 protected:
  // The program started on the first folder; the second one then holds DEF
  // and XYZ and its settings name DEF.
  void UruchomNaDwochFolderach() {
    Uruchom();
    trelvin_test::ZapiszPlatnikow(Druga(), {"DEF", "XYZ"});
    testkit::ZapiszUstawieniaPlatnika(Druga(), "DEF", "31-03-2009");
  }
  std::string Druga() const { return (folder.Home() / kDrugiFolder).string(); }

  // "Nowa 5" typed into the payer window's street.
  static void WpiszUlice() {
    frmTrelvin->Platnik.Click();
    ASSERT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
    frmMojaFirma->txtUlicaM.SetText("Nowa 5");
  }

  static constexpr char kPytanie[] =
      "Okno „MojaFirma - Płatnik” ma niezapisane zmiany. Zapisać je?";
};

TEST_F(ZmianaFolderuTest, ThePayerWindowsTypingIsAskedAndSavedBeforeTheFolderChanges) {
  UruchomNaDwochFolderach();
  const std::string tytulPierwszego = frmTrelvin->Caption();
  const std::string pierwszy = SciezkaDanych;
  WpiszUlice();
  const auto przed = Pliki();
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  const std::size_t pokazane = dialogi.Shown().size();
  StanPrzyPytaniu stan;

  ZmienFolderDanych();

  const std::vector<std::string> komunikaty = dialogi.Prompts();
  EXPECT_EQ(std::vector<std::string>(komunikaty.begin() + pokazane, komunikaty.end()),
            (std::vector<std::string>{kPytanie, "Zmiany zostały wprowadzone"}));
  ASSERT_FALSE(stan.tytuly.empty());
  EXPECT_EQ(stan.tytuly.front(), tytulPierwszego);
  EXPECT_EQ(stan.foldery.front(), pierwszy);
  // The first folder's register only; nothing of the second folder changed.
  const std::string zapisany = folder.Path().filename().string() + "/MojaFirma.txt";
  EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{zapisany});
  EXPECT_NE(Pliki().at(zapisany).find("\"Nowa 5\""), std::string::npos);
  EXPECT_EQ(SciezkaDanych, Druga());
  EXPECT_EQ(SkrotPlatnika, "DEF");
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "DEF");
}

TEST_F(ZmianaFolderuTest, AnulujKeepsTheFolderThePayerAndTheTyping) {
  UruchomNaDwochFolderach();
  const std::string tytul = frmTrelvin->Caption();
  const std::string pierwszy = SciezkaDanych;
  WpiszUlice();
  const auto przed = Pliki();
  dialogi.Answer(answer::kCancel);

  ZmienFolderDanych();

  EXPECT_EQ(dialogi.Shown().back().prompt, kPytanie);
  EXPECT_EQ(testkit::ChangedEntries(przed, Pliki()), std::vector<std::string>{});
  EXPECT_EQ(SciezkaDanych, pierwszy);
  EXPECT_EQ(frmTrelvin->Caption(), tytul);
  EXPECT_EQ(SkrotPlatnika, "ABC");
  ASSERT_TRUE(frmMojaFirma.IsLoaded());
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
  EXPECT_EQ(frmMojaFirma->txtUlicaM.Text(), "Nowa 5");
}

// The settings cannot be rewritten: the failure is said with the file, and ABC,
// its name and the main window's label stay in force.
TEST_F(ZmianaFolderuTest, APayerChoiceThatCannotWriteTheSettingsLeavesThePayerInForce) {
  Uruchom();
  const std::string ustawienia = SciezkaDanych + "/instalka.dat";
  const std::string nazwa = NazwaPlatnika;
  const std::string przed = testkit::FolderTree(folder.Path()).at("instalka.dat");
  const std::string stan = testkit::TextOnFullDisk(16, [this] {
    dialogi.Answer(answer::kOk);
    WybierzXYZ();
    return dialogi.Shown().back().prompt + "|" + SkrotPlatnika + "|" + NazwaPlatnika + "|" +
           frmTrelvin->lbPlatnik.Caption();
  });

  EXPECT_EQ(stan, testkit::FullDiskMessage("Płatnik nie został wybrany", ustawienia) + "|ABC|" +
                      nazwa + "|ABC");
  EXPECT_EQ(testkit::FolderTree(folder.Path()).at("instalka.dat"), przed);
}

}  // namespace
}  // namespace okna_wszystkie_test
