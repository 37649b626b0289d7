// Page II driven as a user does: the opening that makes the file or appends the
// employee's record, the sex derived from the first name, the save with its
// reserved fields and marker, the messages of a failed save, and the buttons.
#include "employees/frm_kadry_ii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employees/frm_kadry_iii.h"
#include "employees/frm_kadry_iv.h"
#include "employees/strony_kadr_fixture.h"
#include "platform/dialogs.h"
#include "testkit/full_disk.h"

namespace {

using namespace trelvin;
using trelvin_test::Kadry;
using trelvin_test::kBrakPracownika;
namespace mb = platform::mb;

// Works page II through its boxes and buttons, then checks the personnel file itself. A test
// usually writes starting records with ZapiszKadry, opens the page, types, clicks the save, and
// compares Rekordy(), the parsed records, or Zawartosc(), the raw text. The page opens for
// Kowalska unless the test picks someone else with Wybierz. Where a message is expected, its
// answer is queued before the click that brings it up. The page is one shared instance, so a test
// that needs a fresh read of the file unloads it and shows it again.
class FrmKadryIITest : public trelvin_test::StronyKadr {};

// No ZapiszKadry comes first, so the opening finds no file and writes one with three records, not
// only Kowalska's. The boxes stay empty on this opening even for the sex and the citizenship; the
// next test shows that a second opening fills them.
TEST_F(FrmKadryIITest, FirstOpeningCreatesTheFileForEveryEmployeeWithEmptyBoxes) {
  frmKadryII.Show();
  EXPECT_EQ(frmKadryII->Caption(), "KOWALSKA ANNA - NAUCZ      Nauczyciele    Pesel = 85123101234");
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(rekordy[0].Nazwisko, "KOWALSKA");
  EXPECT_EQ(rekordy[2].Paszport, "EK1234567");
  // A newly made file ends its records with a lower-case marker, while a record appended later
  // gets "<Koniec>".
  EXPECT_EQ(rekordy[1].Koniec, "<koniec>");
  EXPECT_EQ(frmKadryII->txtPlec.Text(), "");
  EXPECT_EQ(frmKadryII->txtObywatelstwo.Text(), "");
  EXPECT_EQ(frmKadryII->TxtNazwiskoRodowe.Text(), "");
}

// The first Show makes the file and the second one reads it, which is why the sex and the
// citizenship appear only now.
TEST_F(FrmKadryIITest, SecondOpeningShowsTheRecordAndASaveFillsIt) {
  frmKadryII.Show();
  frmKadryII.Unload();
  frmKadryII.Show();
  EXPECT_EQ(frmKadryII->txtPlec.Text(), "KOBIETA");
  EXPECT_EQ(frmKadryII->txtObywatelstwo.Text(), "POLSKIE");
  frmKadryII->TxtNazwiskoRodowe.Type("WIŚNIEWSKA");
  frmKadryII->TxtWyksztalcenie1.Type("wyższe");
  frmKadryII->TxtUczelnia1.Type("Uniwersytet Łódzki");
  frmKadryII->TxtRokUkonczenia1.Type("2009");
  frmKadryII->txtPraca1.Type("SP nr 3 w Kaliszu");
  frmKadryII->txtPracaOD1.Type("01-09-2009");
  // The boxes between the first job and this one stay empty, so a box tied to a neighbouring field
  // would show up as text in the wrong place.
  frmKadryII->TxtPracaDo9.Type("31-08-2012");
  frmKadryII->TxtPracaAktualnaDo.Type("nadal");
  frmKadryII->CmdZapiszII.Click();

  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(rekordy[0].Plec, "KOBIETA");
  EXPECT_EQ(rekordy[0].NazwiskoRodowe, "WIŚNIEWSKA");
  EXPECT_EQ(rekordy[0].Wyksztalcenie1, "wyższe");
  EXPECT_EQ(rekordy[0].Uczelnia1, "Uniwersytet Łódzki");
  EXPECT_EQ(rekordy[0].RokUkonczenia1, "2009");
  EXPECT_EQ(rekordy[0].Praca1, "SP nr 3 w Kaliszu");
  EXPECT_EQ(rekordy[0].PracaOd1, "01-09-2009");
  EXPECT_EQ(rekordy[0].PracaDo9, "31-08-2012");
  EXPECT_EQ(rekordy[0].PracaAktualnaDo, "nadal");
  // The save must change Kowalska's record alone; the next employee's maiden name stays empty.
  EXPECT_EQ(rekordy[1].NazwiskoRodowe, "");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

// "nieznana" is neither of the two known values, so the sex is derived from the first name in the
// record: a final "a" in either case gives KOBIETA, as in ANNA and Maria, and anything else, even
// an empty name, gives MEŻSZCZYZNA. The changed first name does not stop the record from being
// found, because Kowalska's key is her PESEL.
TEST_F(FrmKadryIITest, SexFollowsTheLastLetterOfTheFirstNameWhateverIsStored) {
  const struct {
    const char* imie;
    const char* plec;
  } przypadki[] = {
      {"ANNA", "KOBIETA"}, {"Maria", "KOBIETA"}, {"Jan", "MEŻSZCZYZNA"}, {"", "MEŻSZCZYZNA"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.imie);
    RekordKadr rekord = Kadry(kKowalska);
    rekord.Imie = p.imie;
    rekord.Plec = "nieznana";
    ZapiszKadry({rekord});
    frmKadryII.Show();
    EXPECT_EQ(frmKadryII->txtPlec.Text(), p.plec);
    // Unloading makes the next round's Show load the page again and read the newly written file.
    frmKadryII.Unload();
  }
}

// Both names would be derived wrongly: BEATRYCZE ends in E and would give a man, KUBA ends in A
// and would give a woman. The stored value has to win, and the save must write it back unchanged.
TEST_F(FrmKadryIITest, AStoredSexIsShownAndKeptWhateverTheFirstNameEndsIn) {
  const struct {
    const char* imie;
    const char* zapisana;
  } przypadki[] = {{"BEATRYCZE", "KOBIETA"}, {"KUBA", "MEŻSZCZYZNA"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.imie);
    RekordKadr rekord = Kadry(kKowalska);
    rekord.Imie = p.imie;
    rekord.Plec = p.zapisana;
    ZapiszKadry({rekord});
    frmKadryII.Show();
    EXPECT_EQ(frmKadryII->txtPlec.Text(), p.zapisana);
    frmKadryII->TxtZawodWykonywany.Type("nauczyciel");
    frmKadryII->CmdZapiszII.Click();
    EXPECT_EQ(Rekordy().at(0).Plec, p.zapisana);
    frmKadryII.Unload();
  }
}

// The file exists but holds only Nowak, so the first opening appends Kowalska behind him and
// leaves the boxes empty. The second opening must find that record; appending again would make
// three records instead of two.
TEST_F(FrmKadryIITest, AnEmployeeAddedLaterIsAppendedOnceWithEmptyBoxes) {
  ZapiszKadry({Kadry(kNowak)});
  frmKadryII.Show();
  EXPECT_EQ(frmKadryII->txtPlec.Text(), "");
  frmKadryII.Unload();
  frmKadryII.Show();
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[1].Nazwisko, "KOWALSKA");
  EXPECT_EQ(rekordy[1].Koniec, "<Koniec>");
}

// The page shows POLSKIE for Nowak, and saving an unrelated box stores that value too. The count
// of two shows that his record was matched by PESEL and not appended a second time.
TEST_F(FrmKadryIITest, AnEmptyCitizenshipIsFoundAsPolishWithoutASecondRecord) {
  ZapiszKadry({Kadry(kKowalska), Kadry(kNowak)});
  Wybierz(kNowak, "90010112345");
  frmKadryII.Show();
  EXPECT_EQ(frmKadryII->txtObywatelstwo.Text(), "POLSKIE");
  EXPECT_EQ(frmKadryII->txtPlec.Text(), "MEŻSZCZYZNA");
  frmKadryII->TxtZawodWykonywany.Type("nauczyciel");
  frmKadryII->CmdZapiszII.Click();
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[1].ZawodWykonywany, "nauczyciel");
  EXPECT_EQ(rekordy[1].Obywatelstwo, "POLSKIE");
}

// Eleven reserved fields start as "x". The save empties eight of them and must leave Pole63,
// Pole67 and Pole72 alone.
TEST_F(FrmKadryIITest, SaveEmptiesReservedFieldsAndMarksTheRecord) {
  RekordKadr rekord = Kadry(kKowalska);
  for (std::string RekordKadr::*pole :
       {&RekordKadr::Pole19, &RekordKadr::Pole20, &RekordKadr::Pole21, &RekordKadr::Pole52,
        &RekordKadr::Pole53, &RekordKadr::Pole63, &RekordKadr::Pole67, &RekordKadr::Pole72,
        &RekordKadr::Pole74, &RekordKadr::Pole94, &RekordKadr::Pole97})
    rekord.*pole = "x";
  // Starts with the capital letter so that the save's rewriting of the marker to "<koniec>" can be
  // seen. Page III's save, by contrast, keeps the marker as it was read.
  rekord.Koniec = "<Koniec>";
  rekord.KursySzkolenia1 = "kurs pierwszej pomocy 2019";
  rekord.StanCywilny = "zamężna";
  ZapiszKadry({Kadry(kSzewczenko), rekord});
  const std::string przed = Zawartosc();
  // Cuts out the whole first record. The 12 characters are the marker's 8, its two quotes and the
  // CR LF. The second record's marker is capitalised, so the search can only stop at the first
  // record's.
  const std::string pierwszy = przed.substr(0, przed.find("\"<koniec>\"\r\n") + 12);

  frmKadryII.Show();
  frmKadryII->CmdZapiszII.Click();

  // Records of other employees must pass through the save byte for byte, not merely parse to the
  // same values.
  EXPECT_EQ(Zawartosc().substr(0, pierwszy.size()), pierwszy);
  const RekordKadr zapisany = Rekordy()[1];
  EXPECT_EQ(zapisany.Obywatelstwo, "POLSKIE");
  EXPECT_EQ(zapisany.Koniec, "<koniec>");
  for (const std::string* pole :
       {&zapisany.Pole19, &zapisany.Pole20, &zapisany.Pole21, &zapisany.Pole52, &zapisany.Pole53,
        &zapisany.Pole74, &zapisany.Pole94, &zapisany.Pole97})
    EXPECT_EQ(*pole, "");
  // Page II carries these three over as read; Pole67 is emptied by page III's save instead.
  EXPECT_EQ(zapisany.Pole63, "x");
  EXPECT_EQ(zapisany.Pole67, "x");
  EXPECT_EQ(zapisany.Pole72, "x");
  // Courses and marital status are edited on pages III and IV, so this save must hand them through
  // untouched.
  EXPECT_EQ(zapisany.KursySzkolenia1, "kurs pierwszej pomocy 2019");
  EXPECT_EQ(zapisany.StanCywilny, "zamężna");
}

// One round of the test below. The flag chooses the employee to select and also the place of the
// record to check: 0 for Kowalska, 1 for Szewczenko.
struct WpisaneObywatelstwo {
  const char* opis;
  bool polka;  // Kowalska, whose key is her PESEL, or Szewczenko, whose key is her passport
  const char* obywatelstwo;
};

// A typed citizenship is saved and shown again when the page is reopened, as
// long as the employee's key stays what it was.
TEST_F(FrmKadryIITest, ATypedCitizenshipIsSavedAndShownAgain) {
  // "Polska" differs from the usual POLSKIE but still keeps the PESEL as the key, and "UKRAINA"
  // still keeps the passport, so both saves are accepted.
  const WpisaneObywatelstwo przypadki[] = {
      {"a Polish citizenship written otherwise", true, "Polska"},
      {"a foreign citizenship corrected", false, "UKRAINA"},
  };
  for (const WpisaneObywatelstwo& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszKadry({Kadry(kKowalska), Kadry(kSzewczenko)});
    if (p.polka)
      Wybierz(kKowalska, "85123101234");
    else
      Wybierz(kSzewczenko, "EK1234567");
    frmKadryII.Show();
    frmKadryII->txtObywatelstwo.SetText(p.obywatelstwo);
    frmKadryII->CmdZapiszII.Click();
    frmKadryII.Unload();

    // This opening looks the employee up again. Had the saved citizenship changed the key, the
    // record would be missed and a third one appended, which the count below would catch.
    frmKadryII.Show();

    EXPECT_EQ(frmKadryII->txtObywatelstwo.Text(), p.obywatelstwo);
    const std::vector<RekordKadr> rekordy = Rekordy();
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[p.polka ? 0 : 1].Obywatelstwo, p.obywatelstwo);
    EXPECT_TRUE(dialogi_.Shown().empty());
    frmKadryII.Unload();
  }
}

// A citizenship that would make a PESEL key a passport key is left to the
// employee card: the page says so and the file stays byte for byte.
TEST_F(FrmKadryIITest, ACitizenshipChangingTheKeyIsRefusedAndTheFileKept) {
  ZapiszKadry({Kadry(kKowalska), Kadry(kNowak)});
  frmKadryII.Show();
  // Taken after the opening, so that only what the save does to the file is compared.
  const std::string przed = Zawartosc();
  frmKadryII->txtObywatelstwo.SetText("NIEMIECKIE");
  // A harmless change made together with the refused one: it must not reach the file either, since
  // the save is refused as a whole.
  frmKadryII->TxtZawodWykonywany.Type("nauczyciel");
  dialogi_.Answer(platform::answer::kOk);

  frmKadryII->CmdZapiszII.Click();

  ASSERT_EQ(dialogi_.Shown().size(), 1u);
  EXPECT_EQ(dialogi_.Shown()[0].prompt,
            "To obywatelstwo zmienia identyfikator pracownika (PESEL albo paszport). Zmień je na "
            "karcie pracownika - zmiany nie zostały zapisane");
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kCritical);
  EXPECT_EQ(Zawartosc(), przed);
}

// A double quote inside a quoted field would end it early and shift the fields after it. The save
// therefore writes two apostrophes for each one, so "Elektryk" comes back as ''Elektryk''. The
// empty PracaOd1 and Nowak's intact name show that nothing moved.
TEST_F(FrmKadryIITest, ATypedDoubleQuoteKeepsTheFileInStep) {
  ZapiszKadry({Kadry(kKowalska), Kadry(kNowak)});
  frmKadryII.Show();
  frmKadryII->txtPraca1.Type("Zespół Szkół \"Elektryk\"");
  frmKadryII->CmdZapiszII.Click();
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[0].Praca1, "Zespół Szkół ''Elektryk''");
  EXPECT_EQ(rekordy[0].PracaOd1, "");
  EXPECT_EQ(rekordy[1].Nazwisko, "NOWAK");
}

// The page's employee's record has left the file since the page opened.
TEST_F(FrmKadryIITest, SaveMatchingNoRecordSaysSoAndLeavesTheFile) {
  ZapiszKadry({Kadry(kKowalska), Kadry(kNowak)});
  frmKadryII.Show();
  // Replaces the file under the open page. The save searches the file again and reports the
  // missing employee; unlike the opening, it does not append a record.
  ZapiszKadry({Kadry(kNowak)});
  const std::string przed = Zawartosc();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryII->CmdZapiszII.Click();
  ASSERT_EQ(dialogi_.Shown().size(), 1u);
  EXPECT_EQ(dialogi_.Shown()[0].prompt, kBrakPracownika);
  EXPECT_EQ(dialogi_.Shown()[0].title, "Błąd zapisu");
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kOkOnly | mb::kCritical);
  EXPECT_EQ(Zawartosc(), przed);
}

TEST_F(FrmKadryIITest, FailedSaveShowsTheErrorAndLeavesTheFile) {
  ZapiszKadry({Kadry(kKowalska), Kadry(kNowak)});
  frmKadryII.Show();
  // The file is damaged only after a good opening, so the save is what meets the error. It must
  // leave even the cut file exactly as it found it.
  UtnijOstatniaLinie();
  const std::string przed = Zawartosc();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryII->CmdZapiszII.Click();
  EXPECT_EQ(dialogi_.Prompts(), std::vector<std::string>{" Błąd nr 62 w linii 1"});
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kOkOnly);
  EXPECT_EQ(Zawartosc(), przed);
}

// A save the full disk stops says so and names the person file left as it was.
TEST_F(FrmKadryIITest, ASaveOnAFullDiskNamesTheFileAndLeavesIt) {
  frmKadryII.Show();
  const std::string przed = Zawartosc();
  // The save runs inside the callback, which returns the last message shown so that it can be
  // compared afterwards. The file was made by the opening above, before the disk counts as full.
  const std::string pokazane = testkit::TextOnFullDisk(100, [&] {
    frmKadryII->TxtNazwiskoRodowe.Type("WIŚNIEWSKA");
    dialogi_.Answer(platform::answer::kOk);
    frmKadryII->CmdZapiszII.Click();
    return dialogi_.Prompts().back();
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage(" Błąd nr 75 w linii 1",
                                               data_.Path() / "SZKOLA" / "person" / "NAUCZ.kdr"));
  EXPECT_EQ(Zawartosc(), przed);
}

// Page II shows no message when its opening fails, so no answer is queued here. Kowalska is not in
// the file, yet she must not be appended to a damaged one.
TEST_F(FrmKadryIITest, ADamagedFileEndsTheOpeningQuietly) {
  ZapiszKadry({Kadry(kNowak)});
  UtnijOstatniaLinie();
  const std::string przed = Zawartosc();
  frmKadryII.Show();
  EXPECT_TRUE(dialogi_.Shown().empty());
  EXPECT_EQ(Zawartosc(), przed);
}

TEST_F(FrmKadryIITest, ForwardButtonShowsAnOpenPageThreeWithoutReadingAgain) {
  RekordKadr rekord = Kadry(kKowalska);
  rekord.JezykObcyI = "angielski - biegle";
  ZapiszKadry({rekord});
  frmKadryII.Show();
  frmKadryII->Command2.Click();
  ASSERT_TRUE(frmKadryIII.IsLoaded());
  EXPECT_EQ(frmKadryIII->txtJezykObcyI.Text(), "angielski - biegle");
  // An unsaved edit serves as the probe: a second reading of the file would bring back "angielski
  // - biegle".
  frmKadryIII->txtJezykObcyI.SetText("niemiecki");
  frmKadryII->Command2.Click();
  EXPECT_EQ(frmKadryIII->txtJezykObcyI.Text(), "niemiecki");
}

TEST_F(FrmKadryIITest, ReturnAndEndCloseOnlyThisPage) {
  ZapiszKadry({Kadry(kKowalska)});
  // Both buttons must behave alike, so one body runs for each through a pointer to the member.
  for (platform::CommandButton FrmKadryII::*przycisk :
       {&FrmKadryII::Command3, &FrmKadryII::CmdKoniec}) {
    frmKadryII.Show();
    frmKadryII->Command2.Click();
    ((*frmKadryII).*przycisk).Click();
    EXPECT_FALSE(frmKadryII.IsLoaded());
    EXPECT_TRUE(frmKadryIII.IsLoaded());
    // Closed here so that the next round's check depends on its own click on Command2.
    frmKadryIII.Unload();
  }
}

}  // namespace
