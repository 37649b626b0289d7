// Adding a new employee and saving the shown one on the employee card: the
// checks with their messages, the stored forms of the fields, the state left
// behind, the records the save does not change and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employees/frm_osoba1.h"
#include "employees/frm_osoba1_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/text_box.h"
#include "platform/variant.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Expected text shared by three rows of the identifier table below; it is compared whole, so a
// single changed letter or space in the form's message fails all three.
const char kIdentyfikator[] =
    "Błąd - musi być wpisany prawidłowy Identyfikator Pesel dla Polaka Paszport dla "
    "cudzoziemca(Obywatelstwo)";

// The file's records as their texts on disk, each from its start marker on.
std::vector<std::string> TekstyRekordow(const std::string& plik) {
  // The quotes belong to the marker as it stands on disk. Text before the first marker is dropped,
  // and a file without a marker gives an empty list.
  const std::string znacznik = "\"<Poczatek>\"";
  std::vector<std::string> teksty;
  for (std::size_t poczatek = plik.find(znacznik); poczatek != std::string::npos;) {
    // Searching from one character past the current marker keeps it from finding itself, which
    // would loop forever.
    const std::size_t nastepny = plik.find(znacznik, poczatek + 1);
    // The last record has no next marker, so the count is npos less the start. That is far more
    // than the text left, and substr stops at the end of the file. Each piece also holds whatever
    // separates it from the next record.
    teksty.push_back(plik.substr(poczatek, nastepny - poczatek));
    poczatek = nastepny;
  }
  return teksty;
}

// Fixture for adding. Each test opens a blank card, queues the answers and only then clicks,
// because the messages come up and take their answers while the click is running.
class DodawanieOsoby : public FrmOsoba1Test {
 protected:
  // DodajZListy has to come before Show, since it puts the card into adding mode. No identifier is
  // filled in, so each test types its own or checks the refusal without one.
  void NowaKarta() {
    DodajZListy();
    frmOsoba1->Show();
    frmOsoba1->txtNazwisko.Type("Nowak");
    frmOsoba1->txtImie.Type("Anna");
  }
  // Reads the file anew on each call, so the tests compare what was really written and not what
  // the card still holds.
  std::vector<RekordOsoby> Osoby() const {
    return CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska);
  }
  testkit::ScriptedDialogs dialogs;
};

// Separates the two numbers of an employee. The ten records carry 3 to 12, so the card proposes Nr
// Id 13, one above the last, while the number on the list becomes 11, the place in the file.
TEST_F(DodawanieOsoby, AppendsTheNewEmployeeAndChoosesHim) {
  std::vector<RekordOsoby> lista;
  // The two digits added to the nine fixed ones give 11-digit numbers from 80010112311 to
  // 80010112320, so no two employees share a key and none has that of the new one.
  for (int i = 1; i <= 10; ++i)
    lista.push_back(Pracownik("KOWALSKI", "JAN", "800101123" + std::to_string(10 + i), i + 2));
  ZapiszOsoby(lista);
  NowaKarta();
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "13");
  frmOsoba1->txtPesel.Type("85121512345");
  frmOsoba1->txtEtat.SetText("1");
  frmOsoba1->txtEtat2.SetText("2");
  frmOsoba1->txtDataZatrudnienia.Type("01-01-2000");
  frmOsoba1->txtFGSP.Type("2");
  frmOsoba1->txtMiejscowosc.Type("Kalisz \"Dobrzec\"");
  // One answer for the request to complete the data, which comes before anything is written, and
  // one for the confirmation after it.
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();

  EXPECT_EQ(dialogs.Shown()[0].prompt, "Uzupełnij niezbedne dane i Zapisz Zmiany");
  EXPECT_EQ(dialogs.Shown()[0].title, "Dodaj rekord");
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Rekord zostal dopisany ");
  EXPECT_EQ(dialogs.Shown()[1].title, "Dopisany");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kExclamation);
  const std::vector<RekordOsoby> osoby = Osoby();
  // Has to stop the test on a wrong count, as back() on an empty vector is undefined.
  ASSERT_EQ(osoby.size(), 11u);
  const RekordOsoby& nowa = osoby.back();
  EXPECT_EQ(nowa.Nazwisko, "NOWAK");
  EXPECT_EQ(nowa.NumerIP, "13");
  EXPECT_EQ(nowa.NumerOsoby, 11);
  // Each part of the working time takes three places, aligned right: 1 and 2 become "  1" and "
  // 2".
  EXPECT_EQ(nowa.Etat, "  1  2");
  EXPECT_EQ(nowa.DataZatrudnienia, "01-01-2000X          ");
  EXPECT_EQ(nowa.FGSP, "2");
  // Texts stand between double quotes in the file, so a quote typed inside one is stored as two
  // apostrophes.
  EXPECT_EQ(nowa.Miejscowosc, "Kalisz ''Dobrzec''");
  EXPECT_TRUE(nowa.Pole28.IsEmpty());
  EXPECT_EQ(nowa.StatusAktywnosci, 1);
  EXPECT_EQ(nowa.Koniec, "<koniec>");
  // The new employee becomes the chosen one, under the names as stored in capitals and not as
  // typed.
  EXPECT_EQ(IdWybranejOsoby, "85121512345");
  EXPECT_EQ(NazwiskoWybranejOsoby, "NOWAK");
  EXPECT_EQ(ImieWybranejOsoby, "ANNA");
  EXPECT_EQ(LiczbaOsob, 11);
  // The buttons change places after adding: the same card now saves changes, and a second click
  // cannot add the employee twice.
  EXPECT_TRUE(frmOsoba1->cmdZapiszZmiany.Enabled());
  EXPECT_FALSE(frmOsoba1->cmdZapiszNowaOsobe.Enabled());
}

// The test wrote no file beforehand, so the check also shows that Cancel ends the adding before an
// empty file is created.
TEST_F(DodawanieOsoby, CancelWritesNothing) {
  NowaKarta();
  frmOsoba1->txtPesel.Type("85121512345");
  dialogs.Cancel();
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
}

// Shared by the adding test below and the saving test further down: both ways of writing a record
// must refuse a wrong working time in the same words.
const char kBlednyEtat[] =
    "Błędny etat w polu Etat (wpisz licznik i mianownik: liczby całkowite od 1 do 999, licznik "
    "nie większy od mianownika)";

TEST_F(DodawanieOsoby, AWorkingTimeThatIsNoFractionIsNamedAndNothingIsAdded) {
  NowaKarta();
  frmOsoba1->txtPesel.Type("85121512345");
  // Only the denominator is spoiled; one part that is no number is enough to refuse the whole
  // working time.
  frmOsoba1->txtEtat2.SetText("pół");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt, kBlednyEtat);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
}

// The typed hire date is stored; the list date with its mark only when the
// box is left empty.
TEST_F(DodawanieOsoby, KeepsTheTypedHireDateAndTakesTheListDateForAnEmptyBox) {
  struct Przypadek {
    const char* wpisana;
    const char* zapisana;
  };
  // No line here sets 31-03-2009; it is the list date from the common set-up, and the second row
  // depends on it.
  const Przypadek przypadki[] = {
      {"01-09-2020", "01-09-2020X          "},
      {"", "31-03-2009X          "},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wpisana);
    // Each round expects exactly one record, so the file left by the round before has to go. In
    // the first round there is none yet.
    if (platform::FileExists(SciezkaPlikuOsob()))
      platform::Kill(SciezkaPlikuOsob());
    // A card kept from the round before would still hold its texts and be in the state after
    // adding, with the button for a new employee disabled.
    frmOsoba1.Destroy();
    NowaKarta();
    frmOsoba1->txtPesel.Type("85121512345");
    frmOsoba1->txtDataZatrudnienia.Type(p.wpisana);
    dialogs.Answer(answer::kOk).Answer(answer::kOk);
    frmOsoba1->cmdZapiszNowaOsobe.Click();
    const std::vector<RekordOsoby> osoby = Osoby();
    ASSERT_EQ(osoby.size(), 1u);
    EXPECT_EQ(osoby[0].DataZatrudnienia, p.zapisana);
  }
}

TEST_F(DodawanieOsoby, AHireDateThatIsNoDayIsNamedAndNothingIsAdded) {
  NowaKarta();
  frmOsoba1->txtPesel.Type("85121512345");
  // The text has the right form, but February 2020 had 29 days, so only a check against the
  // calendar refuses it.
  frmOsoba1->txtDataZatrudnienia.Type("31-02-2020");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt,
            "Błędna data w polu DataZatrudnienia (wpisz dzień, który jest w kalendarzu, jako "
            "dd-mm-rrrr)");
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
}

// With both identifiers empty the refusal comes before the file is touched, so none exists
// afterwards. The refusals in the table below come later and leave an empty file.
TEST_F(DodawanieOsoby, WithoutPeselAndPassportIsRefused) {
  NowaKarta();
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  EXPECT_EQ(dialogs.Shown()[1].prompt,
            "Blad zapisu Wpisz PESEL dla krajowca lub Paszport i Obywatelstwo dla obckrajowca");
  EXPECT_EQ(dialogs.Shown()[1].title, "Błędne dane !");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kCritical);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
}

// The citizenship and identifier checks: which messages, and whether a record
// is written with which key. A foreigner's key is his passport, whether or not
// he has a PESEL too, and a valid one is added without an error message.
TEST_F(DodawanieOsoby, CitizenshipAndIdentifierChecks) {
  struct Przypadek {
    const char* obywatelstwo;
    const char* pesel;
    const char* paszport;
    std::vector<std::string> komunikaty;
    const char* klucz;  // nullptr: nothing written
  };
  // The citizenship decides which identifier counts: a Pole with only a passport and a foreigner
  // with only a PESEL are both refused. An empty citizenship stops the adding, while "0" brings
  // the same message but the record is still written, as "POLSKIE".
  const Przypadek przypadki[] = {
      {"", "85121512345", "", {"Ustal Obywatelstwo", kIdentyfikator}, nullptr},
      {"0", "85121512345", "", {"Ustal Obywatelstwo"}, "85121512345"},
      {"POLSKIE", "", "AB123", {kIdentyfikator}, nullptr},
      {"POLSKIE", "85121512345", "AB123", {}, "85121512345"},
      {"UKRAIŃSKIE", "85121512345", "FX12345678902", {}, "FX12345678902"},
      {"UKRAIŃSKIE", "", "FX12345678901", {}, "FX12345678901"},
      {"UKRAIŃSKIE", "85121512345", "", {kIdentyfikator}, nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.obywatelstwo);
    // A script of its own for each row, so that Prompts() holds this row's messages alone. It
    // takes over from the fixture's script, which is still alive and gets no answers here.
    testkit::ScriptedDialogs skrypt;
    NowaKarta();
    // Tests that leave this box alone still add their employee, so the card opens with a
    // citizenship filled in; SetText replaces it, which the row with an empty one needs.
    frmOsoba1->txtObywatelstwo.SetText(p.obywatelstwo);
    frmOsoba1->txtPesel.Type(p.pesel);
    frmOsoba1->txtPaszport.Type(p.paszport);
    // The number of answers follows from the row: one for the opening request, one for each error
    // message and one for the confirmation if a record is written. The "0" row needs 1 + 1 + 1 =
    // 3.
    skrypt.Answer(answer::kOk);
    for (std::size_t i = 0; i < p.komunikaty.size(); ++i)
      skrypt.Answer(answer::kOk);
    if (p.klucz)
      skrypt.Answer(answer::kOk);
    frmOsoba1->cmdZapiszNowaOsobe.Click();
    std::vector<std::string> pokazane = skrypt.Prompts();
    // The opening request comes in every row. With it and the confirmation taken off, what remains
    // must equal the row's messages in number and order.
    pokazane.erase(pokazane.begin());
    if (p.klucz) {
      EXPECT_EQ(pokazane.back(), "Rekord zostal dopisany ");
      pokazane.pop_back();
      EXPECT_EQ(IdWybranejOsoby, p.klucz);
      EXPECT_EQ(Osoby().back().Obywatelstwo,
                std::string(p.obywatelstwo) == "0" ? "POLSKIE" : p.obywatelstwo);
    } else {
      // Reading works here because the file was already created when these checks refused the
      // record; Kill at the end of the round needs that file too.
      EXPECT_TRUE(Osoby().empty()) << "the file is made empty";
    }
    EXPECT_EQ(pokazane, p.komunikaty);
    // The next row needs a blank card and no file, or its last record could be one written by this
    // row.
    frmOsoba1.Destroy();
    platform::Kill(SciezkaPlikuOsob());
  }
}

TEST_F(DodawanieOsoby, AMissingPersonFolderShowsTheErrorNumber) {
  // Set before the card opens, so that the path of the person file leads into a folder that does
  // not exist.
  SkrotPlatnika = "BRAK";
  NowaKarta();
  frmOsoba1->txtPesel.Type("85121512345");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmOsoba1->cmdZapiszNowaOsobe.Click();
  // 76 is the Visual Basic number for a path not found; the 3 is the step the adding had reached.
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Błąd nr 76 w lini 3");
  EXPECT_EQ(dialogs.Shown()[1].title, "Trelvin");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kExclamation);
}

// Fixture for saving an existing employee: the file is written first, then the record is chosen
// and the card shown. Tests with their own script click the button themselves, because Zapisz
// queues its answers in the fixture's script.
class ZapisZmian : public FrmOsoba1Test {
 protected:
  // The choice must come before Show, which loads the card. Tests that need the passport as key
  // write out both steps and set the key between them.
  void Pokaz(const RekordOsoby& osoba) {
    WybierzZListy(osoba);
    frmOsoba1->Show();
  }
  // The default of one answer fits a save that shows a single message; a foreigner without a PESEL
  // gets a notice first and needs two.
  void Zapisz(int odpowiedzi = 1) {
    for (int i = 0; i < odpowiedzi; ++i)
      dialogs.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
  }
  testkit::ScriptedDialogs dialogs;
};

// Records as another program version wrote them: field 28 quoted, bare and
// empty, and both end markers.
TEST_F(ZapisZmian, ChangesEveryMatchKeepingTheOtherRecordsByteForByte) {
  RekordOsoby a = Pracownik("KOWALSKI", "JAN", "80010112345", 1);
  a.Pole28 = platform::Variant(std::string("x"));
  a.Koniec = "<Koniec>";
  RekordOsoby b = Pracownik("NOWAK", "ANNA", "85121512345", 2);
  b.Pole28 = platform::Variant(5.0);
  RekordOsoby c = Pracownik("WIŚNIEWSKA", "EWA", "90030312345", 3);
  c.Koniec = "<Koniec>";
  // A copy of b with the same PESEL gives the key a second match; its own number and field 28 show
  // whether each match keeps its own values.
  RekordOsoby d = b;
  d.NumerOsoby = 4;
  d.Pole28 = platform::Variant(std::string("z"));
  ZapiszOsoby({a, b, c});
  // Taken while the file holds three records, so c runs to the end of the file here and up to d's
  // marker later. Its two texts are equal only if nothing else stands between records.
  const std::string poczatek = folder.ReadFile(PlikOsob());
  ZapiszOsoby({a, b, c, d});
  Pokaz(b);
  frmOsoba1->TxtUlica.SetText("Złota");
  frmOsoba1->txtKod.SetText("62-8");
  frmOsoba1->txtNazwisko.SetText(" Nowak-Lis ");
  Zapisz();
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Zmiany zostały wprowadzone");
  EXPECT_EQ(dialogs.Shown()[0].title, "Potwierdzenie zapisu");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);

  const std::vector<std::string> przed = TekstyRekordow(poczatek);
  const std::vector<std::string> po = TekstyRekordow(folder.ReadFile(PlikOsob()));
  ASSERT_EQ(po.size(), 4u);
  EXPECT_EQ(po[0], przed[0]) << "the first record kept";
  EXPECT_EQ(po[2], przed[2]) << "the third record kept";
  const std::vector<RekordOsoby> osoby = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska);
  ASSERT_EQ(osoby.size(), 4u);
  // Both records with the key are changed. The code is filled with blanks to six places, the
  // surname is trimmed and put in capitals, and the end marker is written in small letters.
  for (int i : {1, 3}) {
    EXPECT_EQ(osoby[i].Nazwisko, "NOWAK-LIS");
    EXPECT_EQ(osoby[i].Ulica, "Złota");
    EXPECT_EQ(osoby[i].Kod, "62-8  ");
    EXPECT_EQ(osoby[i].Pesel, "85121512345");
    EXPECT_EQ(osoby[i].Koniec, "<koniec>");
  }
  // The two matches differ in field 28 and in their number, so a save that copied one whole record
  // over both would fail here.
  EXPECT_EQ(osoby[1].Pole28, platform::Variant(5.0));
  EXPECT_EQ(osoby[3].Pole28, platform::Variant(std::string("z")));
  EXPECT_EQ(osoby[3].NumerOsoby, 4);
  EXPECT_EQ(osoby[2].Koniec, "<Koniec>");
  EXPECT_EQ(IdWybranejOsoby, "85121512345") << "the key stays";
}

TEST_F(ZapisZmian, StoresTheSavingsFormsOfTheFields) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 2);
  ZapiszOsoby({osoba});
  Pokaz(osoba);
  frmOsoba1->txtKod.SetText("62-800 1");
  // Shows that trimming comes before the cut to six places: " 0110001 " becomes "0110001" and then
  // "011000". Cut first, it would keep only "01100".
  frmOsoba1->txtKodUbezpieczenia.SetText(" 0110001 ");
  frmOsoba1->txtEtat.SetText(" 1 ");
  frmOsoba1->txtEtat2.SetText("2");
  frmOsoba1->txtDataZatrudnienia.SetText("15-04-2009");
  frmOsoba1->txtFGSP.SetText("1");
  frmOsoba1->Option2.Click();
  Zapisz();
  const RekordOsoby r = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front();
  EXPECT_EQ(r.Kod, "62-800");
  EXPECT_EQ(r.KodUbezpieczenia, "011000");
  EXPECT_EQ(r.Etat, "  1  2");
  EXPECT_EQ(r.DataZatrudnienia, "15-04-2009X          ");
  EXPECT_EQ(r.FGSP, "1");
  EXPECT_EQ(r.StatusAktywnosci, 2);
  // Saving must not renumber: the only record in the file still carries 2 and not its place, 1.
  EXPECT_EQ(r.NumerOsoby, 2);
}

// "Nr Id" is saved to the field it is shown from: the card reopened shows the
// typed number, and the number on the list, which orders the employees, stays.
TEST_F(ZapisZmian, ATypedNrIdIsShownAgainAfterSaveCloseAndReopen) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 2);
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 1), osoba});
  Pokaz(osoba);
  frmOsoba1->txtNumerIP.SetText("K-17");
  Zapisz();
  // Without this the second Pokaz could show the text still in the box. The record passed to it
  // also has the old number, so "K-17" can only come from the file.
  frmOsoba1.Destroy();

  Pokaz(osoba);

  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "K-17");
  const RekordOsoby r = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska)[1];
  EXPECT_EQ(r.NumerIP, "K-17");
  EXPECT_EQ(r.NumerOsoby, 2);
}

// A record saved without a Nr Id shows its number on the list, as before.
TEST_F(ZapisZmian, ARecordWithoutNrIdShowsItsNumberOnTheList) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 2);
  // With the Nr Id empty the box falls back on NumerOsoby, which is 2 here.
  osoba.NumerIP = "";
  ZapiszOsoby({osoba});

  Pokaz(osoba);

  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "2");
}

TEST_F(ZapisZmian, EachFailingCheckShowsItsMessageAndWritesNothing) {
  struct Przypadek {
    const char* pole;
    const char* tekst;
    const char* komunikat;
    const char* tytul;
  };
  // "Nowe" counts as not filled in, just like an empty name. For the PESEL the two cases differ:
  // eleven zeros mean no number, while an empty text or one of ten digits is a wrong number.
  const Przypadek przypadki[] = {
      {"txtNazwisko", "Nowe", "Brak wpisu nazwiska", "Wpisz nazwisko !"},
      {"txtNazwisko", "", "Brak wpisu nazwiska", "Wpisz nazwisko !"},
      {"txtImie", "Nowe", "Brak wpisu imienia", "Wpisz Imie !"},
      {"txtPesel", "00000000000", "Brak wpisu nr Pesel", "Wpisz Pesel !"},
      {"txtPesel", "", "Zły nr Pesel", "Wpisz poprawnie Pesel !"},
      {"txtPesel", "8512151234", "Zły nr Pesel", "Wpisz poprawnie Pesel !"},
      {"txtKodUbezpieczenia", "000000", "Brak wpisu nr Kodu ubezpieczenia",
       "Wpisz Kod ubezpieczenia!"},
      {"txtDataUrodzenia", "1-1-1985", "Brak daty urodzenia",
       "Wpisz date w formacie dd-mm-RRRR lub kliknij w pole tekstowe !"},
  };
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  ZapiszOsoby({osoba});
  const std::string przed = folder.ReadFile(PlikOsob());
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    testkit::ScriptedDialogs skrypt;
    Pokaz(osoba);
    // The cast is unchecked, so each name in the table must be that of a text box on the card.
    static_cast<platform::TextBox*>(frmOsoba1->FindControl(p.pole))->SetText(p.tekst);
    skrypt.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
    // Exactly one message: the save stops at the first check that fails.
    ASSERT_EQ(skrypt.Shown().size(), 1u);
    EXPECT_EQ(skrypt.Shown()[0].prompt, p.komunikat);
    EXPECT_EQ(skrypt.Shown()[0].title, p.tytul);
    EXPECT_EQ(skrypt.Shown()[0].style, mb::kCritical);
    EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
    frmOsoba1.Destroy();
  }
}

// Dates the card loaded are saved as they were, whatever their separators; a
// date typed in the card is a day of the calendar, the hire date written with
// the separators the seniority computation reads.
TEST_F(ZapisZmian, OnlyDatesTypedInTheCardAreChecked) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  // Slashes here and a month of 25 below: neither would pass as a typed birth or hire date in
  // dd-mm-rrrr, yet both must survive a save that changes only the telephone.
  osoba.DataZatrudnienia = "01/02/2008X          ";
  osoba.DataUrodzenia = "07-25-1990";
  ZapiszOsoby({osoba});
  Pokaz(osoba);
  // The error message for the birth date names the box by this caption, as the last row of the
  // table expects.
  EXPECT_EQ(frmOsoba1->lbOpis(11).Caption(), "Data Urodzenia dd-mm-rrrr");
  frmOsoba1->txtTelefon.Type("62 123 45 67");
  Zapisz();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  RekordOsoby r = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front();
  EXPECT_EQ(r.DataZatrudnienia, "01/02/2008X          ");
  EXPECT_EQ(r.DataUrodzenia, "07-25-1990");
  frmOsoba1.Destroy();

  const struct {
    const char* pole;
    const char* tekst;
    const char* komunikat;  // none when the date is saved
  } przypadki[] = {
      {"txtDataZatrudnienia", "15.04.2009", nullptr},
      {"txtDataZatrudnienia", "15/04/2009", nullptr},
      {"txtDataZatrudnienia", "31/02/2009",
       "Błędna data w polu DataZatrudnienia (wpisz dzień, który jest w kalendarzu, jako "
       "dd-mm-rrrr)"},
      {"txtDataUrodzenia", "25-07-1990", nullptr},
      {"txtDataUrodzenia", "08-25-1990",
       "Błędna data w polu Data Urodzenia dd-mm-rrrr (wpisz dzień, który jest w kalendarzu, "
       "jako dd-mm-rrrr)"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.pole) + " " + p.tekst);
    // Rows that succeed change the file, so each round starts again from the same record.
    ZapiszOsoby({osoba});
    const std::string przed = folder.ReadFile(PlikOsob());
    testkit::ScriptedDialogs skrypt;
    Pokaz(osoba);
    platform::TextBox& pole = *static_cast<platform::TextBox*>(frmOsoba1->FindControl(p.pole));
    // The loaded date is cleared and the new one typed, not set, because the check concerns dates
    // typed in the card.
    pole.SetText("");
    pole.Type(p.tekst);
    skrypt.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
    if (p.komunikat) {
      EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
      EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
    } else {
      EXPECT_EQ(skrypt.Shown().back().prompt, "Zmiany zostały wprowadzone");
      r = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front();
      // The stored hire date carries an X and blanks after the date, so only its first ten
      // characters are compared. They must equal the typed text, separators included.
      EXPECT_EQ(std::string(p.pole) == "txtDataUrodzenia" ? r.DataUrodzenia
                                                          : platform::Left(r.DataZatrudnienia, 10),
                p.tekst);
    }
    frmOsoba1.Destroy();
  }
}

// "Etat" is two whole numbers from 1 to 999, the numerator not above the
// denominator; anything else is named and the file keeps every byte.
TEST_F(ZapisZmian, AWorkingTimeIsTwoWholeNumbersOrItIsNamedAndNothingIsWritten) {
  const struct {
    const char* licznik;
    const char* mianownik;
    const char* zapisany;  // nullptr when refused
  } przypadki[] = {
      {"1", "2", "  1  2"},  {"3", "4", "  3  4"},   {"999", "999", "999999"},
      {"0,5", "1", nullptr}, {"1,75", "1", nullptr}, {"1234", "1", nullptr},
      {"0", "1", nullptr},   {"", "1", nullptr},     {"1/2", "1", nullptr},
      {"1", "0", nullptr},   {"1", "", nullptr},     {"2", "1", nullptr},
      {"1", "1/2", nullptr},
  };
  const RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.licznik) + " / " + p.mianownik);
    ZapiszOsoby({osoba});
    const std::string przed = folder.ReadFile(PlikOsob());
    testkit::ScriptedDialogs skrypt;
    Pokaz(osoba);
    frmOsoba1->txtEtat.SetText(p.licznik);
    frmOsoba1->txtEtat2.SetText(p.mianownik);
    skrypt.Answer(answer::kOk);
    frmOsoba1->cmdZapiszZmiany.Click();
    ASSERT_EQ(skrypt.Shown().size(), 1u);
    if (p.zapisany == nullptr) {
      EXPECT_EQ(skrypt.Shown()[0].prompt, kBlednyEtat);
      EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
    } else {
      EXPECT_EQ(skrypt.Shown()[0].prompt, "Zmiany zostały wprowadzone");
      EXPECT_EQ(CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front().Etat, p.zapisany);
    }
    frmOsoba1.Destroy();
  }
}

TEST_F(ZapisZmian, AForeignEmployeeIsSavedWithoutPesel) {
  RekordOsoby osoba = Pracownik("PETRENKO", "OLEH", "00000000000", 1);
  osoba.Obywatelstwo = "UKRAIŃSKIE";
  osoba.Paszport = "EK123456";
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  // A foreigner is found by his passport, so the key is replaced after the choice from the list
  // and before Show loads the card.
  IdWybranejOsoby = "EK123456";
  frmOsoba1->Show();
  Zapisz(2);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            " Jezeli jest to cudzoziemiec to wpisz Obywatelstwo i Nr Paszportu");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kInformation);
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Zmiany zostały wprowadzone");
  // The eleven zeros that stood for no PESEL are stored as an empty text.
  EXPECT_EQ(CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front().Pesel, "");
}

TEST_F(ZapisZmian, AForeignEmployeeNeedsPassportAndCitizenship) {
  RekordOsoby osoba = Pracownik("PETRENKO", "OLEH", "", 1);
  osoba.Obywatelstwo = "UKRAIŃSKIE";
  osoba.Paszport = "EK123456";
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  IdWybranejOsoby = "EK123456";
  frmOsoba1->Show();
  frmOsoba1->txtPaszport.SetText("");
  Zapisz(2);
  // The fixture's script keeps counting over both saves: the first shows messages 0 and 1, the
  // second 2 and 3, and each pair opens with the notice about foreigners.
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Jeśli Obcokrajowiec - wpisz nr Paszportu ");
  EXPECT_EQ(dialogs.Shown()[1].title, "Wpisz !");
  // The passport is put back so that the second save gets past that check and fails on the
  // citizenship alone.
  frmOsoba1->txtPaszport.SetText("EK123456");
  frmOsoba1->txtObywatelstwo.SetText("");
  Zapisz(2);
  EXPECT_EQ(dialogs.Shown()[3].prompt, "Jeśli Obcokrajowiec - wpisz Obywatelstwo ");
  EXPECT_EQ(dialogs.Shown()[3].title, "Wpisz Obywatelstwo!");
}

TEST_F(ZapisZmian, ARecordWithAnEmptyCitizenshipIsSaved) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  osoba.Obywatelstwo = "";
  ZapiszOsoby({osoba});
  Pokaz(osoba);
  frmOsoba1->TxtUlica.SetText("Złota");
  Zapisz();
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Zmiany zostały wprowadzone");
  const RekordOsoby r = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska).front();
  EXPECT_EQ(r.Ulica, "Złota");
  // An empty citizenship does not block the save of an existing record, as it does when adding; it
  // is stored as "POLSKIE".
  EXPECT_EQ(r.Obywatelstwo, "POLSKIE");
}

TEST_F(ZapisZmian, NoMatchingRecordIsReportedAndTheFileKept) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  ZapiszOsoby({osoba});
  Pokaz(osoba);
  // The file is replaced while the card is open, so the key the card holds no longer matches any
  // record in it.
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 1)});
  const std::string przed = folder.ReadFile(PlikOsob());
  Zapisz();
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Nie znaleziono pracownika w zbiorze - zmiany nie zostały zapisane");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd zapisu");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kCritical);
  EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
}

TEST_F(ZapisZmian, AFileGoneSinceLoadingShowsTheErrorNumber) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  ZapiszOsoby({osoba});
  Pokaz(osoba);
  // The card is already loaded, so the failure comes from the save. 53 is the Visual Basic number
  // for a file not found and 8 the step reached; the save must not create the file anew.
  platform::Kill(SciezkaPlikuOsob());
  Zapisz();
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd nr 53 w lini 8");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kExclamation);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
}

}  // namespace
}  // namespace trelvin
