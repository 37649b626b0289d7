// "&Usuń osobę" of the payroll list window: the questions with their exact texts,
// the person and pay files as the deletion leaves them, byte for byte, and the
// list read anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"

namespace trelvin {
namespace {

const char kPytanieOsoby[] = "Czy napewno usunąć ten rekord ?";
const char kPytaniePlac[] = "Czy usunąć zbędny zbiór z bazy Płacowej ?";

// The record as a rewrite stores it: its citizenship counted, its new number.
RekordOsoby Zapisana(RekordOsoby osoba, int numer) {
  // Emptiness is tested first, because front() has no character to return on an empty string. "0"
  // and an empty text both become "POLSKIE"; a text with another beginning stays as it is.
  if (osoba.Obywatelstwo.empty() || osoba.Obywatelstwo.front() == '0')
    osoba.Obywatelstwo = "POLSKIE";
  osoba.NumerOsoby = numer;
  return osoba;
}

// Pay records get the same citizenship rule but keep their numbers: the deletion numbers the
// person file anew and not the pay file.
RekordPlacy Zapisana(RekordPlacy placa) {
  if (placa.Obywatelstwo.empty() || placa.Obywatelstwo.front() == '0')
    placa.Obywatelstwo = "POLSKIE";
  return placa;
}

// Four employees, the second with an empty citizenship, the third with "0", the
// fourth a foreigner; the second has two pay records.
class FrmListaUsunTest : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    RekordOsoby nowak = Osoba("NOWAK", "ANNA", "78050312345", 2);
    nowak.Obywatelstwo = "";
    RekordOsoby wisniewska = Osoba("WIŚNIEWSKA", "EWA", "92070712345", 3);
    wisniewska.Obywatelstwo = "0";
    osoby_ = {Osoba("KOWALSKI", "JAN", "85121512345", 1), nowak, wisniewska,
              Cudzoziemiec("SZEWCZENKO", "OLEKSANDR", "FE1234567", 4)};
    // The second NOWAK record sits last, away from the first, so a deletion that stopped at the
    // first match would leave it behind.
    place_ = {PlacaOsoby(osoby_[0], 1), PlacaOsoby(osoby_[1], 2), PlacaOsoby(osoby_[2], 3),
              PlacaOsoby(osoby_[3], 4), PlacaOsoby(osoby_[1], 5)};
    ZapiszOsoby(osoby_);
    ZapiszPlace(place_);
    frmlista.Show();
  }

  // The answers have to be queued before this call, because the questions appear while the
  // button's click runs.
  void Usun(int wiersz) {
    frmlista->lstlista.ClickItem(wiersz);
    frmlista->cmdUsun.Click();
  }

  // The pay records of every other key, as the deletion writes them.
  std::vector<RekordPlacy> PlaceBez(const std::string& klucz) const {
    // Keys are compared under kPelna, the rule the deletion itself passes, and the order of the
    // file is kept. For 78050312345 the records at indexes 1 and 4 drop out and three of the five
    // remain.
    std::vector<RekordPlacy> zostaja;
    for (const RekordPlacy& placa : place_) {
      if (KluczRekorduPlacy(placa, RegulaKlucza::kPelna) != klucz)
        zostaja.push_back(Zapisana(placa));
    }
    return zostaja;
  }

  // Both vectors describe the files as SetUp wrote them. A test that alters them has to write the
  // files again, and load the window anew when its lines must change too.
  std::vector<RekordOsoby> osoby_;
  std::vector<RekordPlacy> place_;
};

TEST_F(FrmListaUsunTest, TheSecondOfFourGoesAndTheOthersAreNumberedOneToThree) {
  dialogi.Answer(answer::kOk).Answer(answer::kYes);
  Usun(1);
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, kPytanieOsoby);
  EXPECT_EQ(dialogi.Shown()[0].title, "Usuwam rekord ! NOWAK 78050312345");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kOkCancel | mb::kQuestion);
  EXPECT_EQ(dialogi.Shown()[1].prompt, kPytaniePlac);
  EXPECT_EQ(dialogi.Shown()[1].title, "Usuwanie rekordu NOWAKID=78050312345");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kYesNo | mb::kQuestion);
  EXPECT_EQ(PlikOsob(),
            BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[2], 2), Zapisana(osoby_[3], 3)}));
  EXPECT_EQ(PlikPlac(), BajtyPlac(PlaceBez("78050312345")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "person" / "tym.dta"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "bazy" / "TYMCZ.dta"));
  ASSERT_TRUE(frmlista->Visible());
  ASSERT_EQ(Linie().size(), 3u);
  EXPECT_EQ(Linie()[1],
            "  2.WIŚNIEWSKA                EWA                  Tak 92070712345 011000");
}

TEST_F(FrmListaUsunTest, CancelKeepsThePersonAndYesStillRemovesThePayRecords) {
  dialogi.Answer(answer::kCancel).Answer(answer::kYes);
  Usun(0);
  // Refusing still rewrites the file: all four persons stay, yet NOWAK's empty citizenship and
  // WIŚNIEWSKA's "0" are stored as "POLSKIE", so the expected bytes are built through Zapisana.
  EXPECT_EQ(PlikOsob(), BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[1], 2),
                                   Zapisana(osoby_[2], 3), Zapisana(osoby_[3], 4)}));
  EXPECT_EQ(PlikPlac(), BajtyPlac(PlaceBez("85121512345")));
  EXPECT_EQ(Linie().size(), 4u);
}

TEST_F(FrmListaUsunTest, EachOfTwoRecordsOfOneKeyIsAskedAbout) {
  osoby_.insert(osoby_.begin() + 1, Osoba("KOWALSKI", "JAN", "85121512345", 2));
  ZapiszOsoby(osoby_);
  dialogi.Answer(answer::kCancel).Answer(answer::kOk).Answer(answer::kNo);
  Usun(0);
  EXPECT_EQ(dialogi.Prompts(),
            (std::vector<std::string>{kPytanieOsoby, kPytanieOsoby, kPytaniePlac}));
  EXPECT_EQ(PlikOsob(), BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[2], 2),
                                   Zapisana(osoby_[3], 3), Zapisana(osoby_[4], 4)}));
}

TEST_F(FrmListaUsunTest, NoMatchAsksOnlyAboutThePayFileAndStillRenumbers) {
  // Numbers raised to 5 through 8 make the renumbering to 1 through 4 visible in the bytes.
  for (RekordOsoby& osoba : osoby_)
    osoba.NumerOsoby += 4;
  ZapiszOsoby(osoby_);
  const std::string placePrzed = PlikPlac();
  frmlista.Unload();
  // Set between unloading and loading, with no line clicked, the chosen key matches nobody on
  // file, so no question about a person is asked.
  NazwiskoWybranejOsoby = "ZIELIŃSKI";
  IdWybranejOsoby = "60010112345";
  frmlista.Show();
  dialogi.Answer(answer::kNo);
  frmlista->cmdUsun.Click();
  EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{kPytaniePlac});
  EXPECT_EQ(PlikOsob(), BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[1], 2),
                                   Zapisana(osoby_[2], 3), Zapisana(osoby_[3], 4)}));
  // After No the pay file is not rewritten at all, so even its citizenships stay as they were
  // stored.
  EXPECT_EQ(PlikPlac(), placePrzed);
}

TEST_F(FrmListaUsunTest, AForeignerIsFoundByThePassportInBothFiles) {
  dialogi.Answer(answer::kOk).Answer(answer::kYes);
  Usun(3);
  EXPECT_EQ(dialogi.Shown()[0].title, "Usuwam rekord ! SZEWCZENKO FE1234567");
  EXPECT_EQ(PlikOsob(),
            BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[1], 2), Zapisana(osoby_[2], 3)}));
  EXPECT_EQ(PlikPlac(), BajtyPlac(PlaceBez("FE1234567")));
}

TEST_F(FrmListaUsunTest, AForeignerWithALongPassportIsFoundByTheWholeNumber) {
  osoby_[3] = Cudzoziemiec("SZEWCZENKO", "OLEKSANDR", "FE1234567890123", 4);
  // The pay record is built again from the changed person, so that both files carry the same
  // passport. The line has room for FE123456789 only, so a search by its text would miss both
  // records.
  place_[3] = PlacaOsoby(osoby_[3], 4);
  ZapiszOsoby(osoby_);
  ZapiszPlace(place_);
  frmlista.Unload();
  frmlista.Show();
  dialogi.Answer(answer::kOk).Answer(answer::kYes);
  Usun(3);
  EXPECT_EQ(dialogi.Shown()[0].title, "Usuwam rekord ! SZEWCZENKO FE1234567890123");
  EXPECT_EQ(PlikOsob(),
            BajtyOsob({Zapisana(osoby_[0], 1), Zapisana(osoby_[1], 2), Zapisana(osoby_[2], 3)}));
  EXPECT_EQ(PlikPlac(), BajtyPlac(PlaceBez("FE1234567890123")));
}

// Another window (the employee picker) choosing someone else while the list is
// open does not change whom the list's button deletes.
TEST_F(FrmListaUsunTest, TheClickedEmployeeIsDeletedWhateverAnotherWindowChoseSince) {
  // Click and deletion are separate here, unlike in Usun, to leave room between them for the other
  // choice.
  frmlista->lstlista.ClickItem(0);
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "ANNA";
  IdWybranejOsoby = "78050312345";
  dialogi.Answer(answer::kOk).Answer(answer::kYes);
  frmlista->cmdUsun.Click();
  EXPECT_EQ(dialogi.Shown()[0].title, "Usuwam rekord ! KOWALSKI 85121512345");
  EXPECT_EQ(PlikOsob(),
            BajtyOsob({Zapisana(osoby_[1], 1), Zapisana(osoby_[2], 2), Zapisana(osoby_[3], 3)}));
  EXPECT_EQ(PlikPlac(), BajtyPlac(PlaceBez("85121512345")));
}

TEST_F(FrmListaUsunTest, AfterNoThePayFileStaysAndTheListNoLongerShowsThePerson) {
  const std::string placePrzed = PlikPlac();
  dialogi.Answer(answer::kOk).Answer(answer::kNo);
  Usun(1);
  EXPECT_EQ(PlikPlac(), placePrzed);
  ASSERT_TRUE(frmlista->Visible());
  ASSERT_EQ(Linie().size(), 3u);
  for (const std::string& linia : Linie())
    EXPECT_EQ(linia.find("NOWAK"), std::string::npos) << linia;
}

TEST_F(FrmListaUsunTest, AMissingPersonFileIsReportedWithItsStep) {
  std::filesystem::remove(folder.Path() / "ORVETA" / "person" / "Biuro.per");
  const std::string placePrzed = PlikPlac();
  dialogi.Answer(answer::kOk);
  Usun(0);
  // One box means that the failure at step 3 comes before the pay question is reached.
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.53 w linii 3");
  EXPECT_EQ(dialogi.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kCritical);
  EXPECT_EQ(PlikPlac(), placePrzed);
}

TEST_F(FrmListaUsunTest, AMissingPayFileIsReportedAfterThePersonFileChanged) {
  std::filesystem::remove(folder.Path() / "ORVETA" / "bazy" / "Biuro.dta");
  // The third answer is for the error box. The person file has been rewritten by then and is not
  // restored when step 7 fails.
  dialogi.Answer(answer::kOk).Answer(answer::kYes).Answer(answer::kOk);
  Usun(0);
  EXPECT_EQ(dialogi.Shown().back().prompt, "Błąd nr.53 w linii 7");
  EXPECT_EQ(PlikOsob(),
            BajtyOsob({Zapisana(osoby_[1], 1), Zapisana(osoby_[2], 2), Zapisana(osoby_[3], 3)}));
}

}  // namespace
}  // namespace trelvin
