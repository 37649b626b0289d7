// The registration window: one person's file byte for byte, the persons a list
// gives, the fields a person's data change, a passport as the document of a
// person without a PESEL, the refusal of an identifier too long for its field,
// the health-fund branch,
// the file's replacement and folder, a missing person file, and the transfer
// window's button that opens it.
#include "social_insurance/frm_zua.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;
namespace mb = platform::mb;

using LinieZUA = std::vector<std::string>;

// A field in these files has a fixed width, so an empty one is still a line of blanks. The width
// is cast to an unsigned size, so it must not be negative.
std::string OdstepyZUA(int szerokosc) {
  return std::string(static_cast<std::size_t>(szerokosc), ' ');
}

// A hire date as the person card stores it.
std::string Zatrudniony(const std::string& data) {
  // The ten characters of the date are followed by an X and ten blanks, 21 characters in all. The
  // expected files hold just the date's digits: "15-10-2009X" and its blanks give 15102009.
  return data + "X" + std::string(10, ' ');
}

// The base person of these tests. Her birth date, address, phone and hire date come back in
// OczekiwanyPlikJednejOsoby, so a change to a value here must be made there too: "05-300" is
// expected as 05300 in AZMO, and "07-03-1961" as 07031961 in DAU.
RekordOsoby OsobaZUA(const std::string& nazwisko, const std::string& imie,
                     const std::string& pesel) {
  RekordOsoby o = testkit::Osoba(nazwisko, imie, pesel, 1);
  o.DataUrodzenia = "07-03-1961";
  o.Kod = "05-300";
  o.Miejscowosc = "MIŃSK";
  o.Gmina = "MIŃSK";
  o.Ulica = "LEGIONÓW";
  o.NrDomu = "12";
  o.Lokal = "3";
  o.Telefon = "257581234";
  o.DataZatrudnienia = Zatrudniony("15-10-2009");
  return o;
}

// A foreigner without a PESEL.
RekordOsoby Cudzoziemka(const std::string& paszport) {
  // The empty PESEL is what brings the passport into play; a person who has a PESEL is written
  // without it, whatever Paszport holds.
  RekordOsoby o = OsobaZUA("KOWALSKA", "ANNA", "");
  o.Obywatelstwo = "UKRAIŃSKIE";
  o.Paszport = paszport;
  return o;
}

// The file of one person, written by hand from its layout.
LinieZUA OczekiwanyPlikJednejOsoby() {
  // Lines are given as text, and PlikZLinii turns them into the bytes the tests compare. Padding
  // counts characters, not the bytes of the literal: "ŚLUSARZ" is 7 characters and takes 24 blanks
  // to fill its 31, just as "KOWALSKI" takes 23.
  LinieZUA l = {"<!DOCTYPE KEDU PUBLIC '-//ZUS//DTD KEDU 1.2//PL'[",
                "<!ENTITY wersja '001.200' >",
                "<!ENTITY strona.kodowa 'ISO 8859-2' >]>",
                "<KEDU>",
                "<naglowek.KEDU>",
                OdstepyZUA(51),
                OdstepyZUA(8),
                OdstepyZUA(24),
                OdstepyZUA(24),
                "BRAK",
                "</naglowek.KEDU>",
                "<ZUSZUA.DP>",
                "<naglowek.DP>"};
  // Twelve blank lines of the document header, one per width; their number and order matter as
  // much as their widths, because a value is known by its line alone.
  for (int szerokosc : {51, 8, 8, 8, 24, 8, 24, 24, 8, 24, 24, 1})
    l.push_back(OdstepyZUA(szerokosc));
  // Within a block a value has no tag of its own, so its position is its meaning. The tests lean
  // on these positions: DAU 0 to 3 are PESEL, NIP, document kind and document number, and the hire
  // date is DOWP 1, DOOU 0 and DOKC 2, while OPL1 0 is the list date.
  const LinieZUA reszta = {"2",
                           "401001" + OdstepyZUA(26),
                           "</naglowek.DP>",
                           "<ZUSZUA>",
                           "<DOZUA>",
                           "X",
                           " ",
                           " ",
                           OdstepyZUA(8),
                           OdstepyZUA(6),
                           "</DOZUA>",
                           "<DIPL>",
                           "5213456789",
                           "015432109     ",
                           "70010112345",
                           " ",
                           OdstepyZUA(9),
                           "ORVETA SP. Z O.O." + OdstepyZUA(14),
                           "KOWALSKI" + OdstepyZUA(23),
                           "JAN" + OdstepyZUA(19),
                           "01011970",
                           OdstepyZUA(16),
                           OdstepyZUA(16),
                           OdstepyZUA(2),
                           "</DIPL>",
                           "<DAU>",
                           "61030712345",
                           OdstepyZUA(10),
                           " ",
                           OdstepyZUA(9),
                           "ŚLUSARZ" + OdstepyZUA(24),
                           "ZOFIA" + OdstepyZUA(17),
                           "07031961",
                           OdstepyZUA(16),
                           OdstepyZUA(16),
                           OdstepyZUA(2),
                           "</DAU>",
                           "<DEOZ>",
                           OdstepyZUA(22),
                           OdstepyZUA(31),
                           "POLSKIE" + OdstepyZUA(15),
                           "K",
                           " ",
                           " ",
                           "</DEOZ>",
                           "<TYUB>",
                           "011000",
                           OdstepyZUA(16),
                           "</TYUB>",
                           "<DOWP>",
                           OdstepyZUA(6),
                           "15102009",
                           "X",
                           "X",
                           "X",
                           "X",
                           "</DOWP>",
                           "<DOOU>",
                           "15102009",
                           "</DOOU>",
                           "<DOBU>",
                           " ",
                           OdstepyZUA(8),
                           " ",
                           OdstepyZUA(8),
                           " ",
                           OdstepyZUA(8),
                           "</DOBU>",
                           "<DODU>",
                           OdstepyZUA(8),
                           OdstepyZUA(8),
                           "</DODU>",
                           "<IODZ>",
                           OdstepyZUA(9),
                           OdstepyZUA(2),
                           " ",
                           OdstepyZUA(2),
                           OdstepyZUA(16),
                           OdstepyZUA(7),
                           OdstepyZUA(6),
                           OdstepyZUA(16),
                           OdstepyZUA(2),
                           OdstepyZUA(9),
                           "</IODZ>",
                           "<DOKC>",
                           "07R",
                           "Mazowiecki OW NFZ" + OdstepyZUA(6),
                           "15102009",
                           "</DOKC>",
                           "<AZMO>",
                           "05300",
                           "MIŃSK" + OdstepyZUA(21),
                           "MIŃSK" + OdstepyZUA(21),
                           "LEGIONÓW" + OdstepyZUA(22),
                           "12" + OdstepyZUA(5),
                           "3" + OdstepyZUA(6),
                           "257581234   ",
                           "257581234   ",
                           "</AZMO>",
                           "<ADZA>",
                           OdstepyZUA(5),
                           OdstepyZUA(25),
                           OdstepyZUA(25),
                           OdstepyZUA(29),
                           OdstepyZUA(7),
                           OdstepyZUA(5),
                           "</ADZA>",
                           "<ADKB>",
                           OdstepyZUA(5),
                           OdstepyZUA(25),
                           OdstepyZUA(29),
                           OdstepyZUA(7),
                           OdstepyZUA(7),
                           OdstepyZUA(5),
                           OdstepyZUA(12),
                           OdstepyZUA(12),
                           OdstepyZUA(29),
                           "</ADKB>",
                           "<OPL1>",
                           "15102009",
                           "</OPL1>",
                           "</ZUSZUA>",
                           "<stopka.DP>",
                           "</stopka.DP>",
                           "</ZUSZUA.DP>",
                           "<stopka.KEDU>",
                           "</stopka.KEDU>",
                           "</KEDU>"};
  l.insert(l.end(), reszta.begin(), reszta.end());
  return l;
}

// Runs the window against real files in a test folder, with scripted answers to its boxes. List A
// is chosen before the window is first touched, because the window keeps the list and date it was
// opened with.
class ZuaTest : public KeduTest {
 public:
  // The base goes first, as the folder used below comes from it. The letter A ends up in two
  // names, the person file A.per and the written ZUA20091015A.KDU. The folder zgloszeniowe is
  // deliberately not created here: one test checks that a run makes it.
  void SetUp() override {
    KeduTest::SetUp();
    SkrotListy = "A";
    NazwaListy = "Lista płac A";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
  }
  // The windows are global objects that outlive a test. Left loaded, FrmZUA would carry this
  // test's list and date into the next one, so both windows go before the base clears up.
  void TearDown() override {
    FrmZUA.Unload();
    frmDoZUS.Destroy();
    KeduTest::TearDown();
  }

  // Writes the person file of list A afresh, so persons of an earlier call are gone and an empty
  // vector gives a list without people. The writer is closed on return, before the caller clicks.
  void Osoby(const std::vector<RekordOsoby>& osoby) const {
    platform::RecordWriter plik(SciezkaDanych + "\\ORVETA\\person\\A.per");
    for (const RekordOsoby& o : osoby)
      ZapiszRekordOsoby(plik, o);
  }

  // One whole run: person file, answer, click, result. The answer is queued before the click
  // because the question is asked while the click is being handled. A test that expects a second
  // box queues one more answer beforehand. After a refused run the lines returned are those of the
  // earlier file.
  LinieZUA Wykonaj(const std::vector<RekordOsoby>& osoby) {
    Osoby(osoby);
    dialogi.Answer(platform::answer::kOk);
    FrmZUA->CmdZUA.Click();
    return LiniePliku(kPlikZUA);
  }

  // The values of one block of every document, without its tags.
  std::vector<LinieZUA> Bloki(const LinieZUA& plik, const std::string& element) const {
    // The blocks are copies, in document order, so the argument may be a temporary such as the
    // result of Wykonaj.
    std::vector<LinieZUA> bloki;
    for (auto it = plik.begin(); it != plik.end(); ++it) {
      // The tag must be the whole line, so "ZUSZUA" does not match "<ZUSZUA.DP>". Without a
      // closing tag the block would run to the end of the file.
      if (*it == "<" + element + ">")
        bloki.emplace_back(it + 1, std::find(it, plik.end(), "</" + element + ">"));
    }
    return bloki;
  }

  // The names of the files in the payer's registration folder.
  std::vector<std::string> PlikiZgloszeniowe() const {
    // The iterator gives names in no fixed order, which does not matter while callers expect a
    // single name. A working file left behind would show up as a second one. The folder must
    // exist, or the iterator throws.
    std::vector<std::string> nazwy;
    for (const auto& plik :
         std::filesystem::directory_iterator(folder.Path() / "ORVETA" / "zgloszeniowe"))
      nazwy.push_back(plik.path().filename().string());
    return nazwy;
  }

  // The name is built from the list date turned round and the list's short name: 15-10-2009 and A
  // give ZUA20091015A.KDU. The path is relative to the payer's folder.
  static constexpr const char* kPlikZUA = "zgloszeniowe\\ZUA20091015A.KDU";
  testkit::ScriptedDialogs dialogi;
};

// Comparing bytes also covers what a comparison of lines would miss, the line ends and the
// encoding of the Polish letters. The last check wants the working file ZUA.tym gone once the run
// is over.
TEST_F(ZuaTest, OnePersonsFileByteForByte) {
  RekordOsoby o = OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345");
  Wykonaj({o});

  EXPECT_EQ(Bajty(kPlikZUA), PlikZLinii(OczekiwanyPlikJednejOsoby()));
  EXPECT_EQ(FrmZUA->LbKomunikat.Caption(),
            " Wykonano zestaw dokumentow ZUA dla wszystkich pracowników listy w pliku " +
                platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikZUA).string());
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Czy chcesz wykonać zbiór ZUA dla wszystkich na ten miesąc ? OK Zalozyc");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wykonuję ZUA ze zbioru personalnego za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kOkCancel + mb::kQuestion);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\zgloszeniowe\\ZUA.tym"));
}

// The window opened for list A in October writes A's registrations dated as
// October's list after another list has been chosen and the list date has
// moved to April 2010; the chooser's person file stays the current one.
TEST_F(ZuaTest, TheFileIsOfTheListAndDateTheWindowWasOpenedFor) {
  Osoby({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
  {
    // The inner scope closes B's person file before the run. B holds a different person, so
    // reading the wrong list would change the bytes compared below.
    platform::RecordWriter b(SciezkaDanych + "\\ORVETA\\person\\B.per");
    ZapiszRekordOsoby(b, OsobaZUA("OBCY", "JAN", "75050512345"));
  }
  // Made in advance so that the folder itself is not among the changed entries, and the comparison
  // can demand exactly one.
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "zgloszeniowe");
  // Opening the window here fixes list A and 15-10-2009; the two changes that follow must not
  // reach it.
  FrmZUA.Get();
  testkit::WybierzListe("B");
  testkit::ZmienDateListy("15-04-2010");
  // Taken after the list and date have changed, so that whatever those steps write is not counted
  // as the run's work.
  const auto przed = testkit::FolderTree(folder.Path());

  dialogi.Answer(platform::answer::kOk);
  FrmZUA->CmdZUA.Click();

  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            (std::vector<std::string>{"ORVETA/zgloszeniowe/ZUA20091015A.KDU"}));
  EXPECT_EQ(Bajty(kPlikZUA), PlikZLinii(OczekiwanyPlikJednejOsoby()));
  EXPECT_EQ(dialogi.Shown().back().title,
            "Wykonuję ZUA ze zbioru personalnego za miesiąc 15-10-2009");
  // The run reads A.per, yet must leave the shared path on B, since other code goes on working
  // with the chosen list.
  EXPECT_EQ(SciezkaOsob, SciezkaPlikuOsob("B"));
}

// A line break in a person's text becomes a blank, so every later field keeps
// its line.
TEST_F(ZuaTest, ALineBreakInAFieldBecomesABlank) {
  RekordOsoby czysta = OsobaZUA("KOWAL SKA", "ZOFIA", "61030712345");
  // Two blanks, because the break tried below is "\r\n" and each of its two characters becomes one
  // blank. The surname has one blank for its single "\n".
  czysta.Ulica = "LEGIONÓW  12";
  const LinieZUA oczekiwane = Wykonaj({czysta});
  const std::string oczekiwaneBajty = Bajty(kPlikZUA);

  RekordOsoby zLamaniem = OsobaZUA("KOWAL\nSKA", "ZOFIA", "61030712345");
  zLamaniem.Ulica = "LEGIONÓW\r\n12";
  // An unreplaced break would add a line and shift the values after it, so the line count is
  // checked before the bytes.
  EXPECT_EQ(Wykonaj({zLamaniem}).size(), oczekiwane.size());
  EXPECT_EQ(Bajty(kPlikZUA), oczekiwaneBajty);
}

// Only the active persons are registered, each from her own hire date (the
// insurance, its obligation and the health fund), the declaration dated by the
// list: one hired in 2006 and one who joined in the list's month. A leaver
// (status "Nie") and one whose hire date cannot be read are left out and named.
TEST_F(ZuaTest, OnlyTheActivePersonsAreRegisteredEachFromHerHireDate) {
  RekordOsoby odeszla = OsobaZUA("NOWAK", "EWA", "70010112345");
  // Status 2 is reported as "nieaktywna (status Nie)". Her hire date is valid, so the status alone
  // keeps her out.
  odeszla.StatusAktywnosci = 2;
  odeszla.DataZatrudnienia = Zatrudniony("01-03-2005");
  RekordOsoby dawna = OsobaZUA("KOWALSKA", "ANNA", "61030712345");
  dawna.DataZatrudnienia = Zatrudniony("03-04-2006");
  RekordOsoby nowa = OsobaZUA("ŚLUSARZ", "ZOFIA", "85121512345");
  nowa.DataZatrudnienia = Zatrudniony("05-10-2009");
  RekordOsoby bezDaty = OsobaZUA("WIŚNIEWSKA", "MARIA", "80010112345");
  bezDaty.DataZatrudnienia = "";
  // This answer is for the box naming the persons left out; Wykonaj queues the one for the opening
  // question.
  dialogi.Answer(platform::answer::kOk);
  const LinieZUA plik = Wykonaj({odeszla, dawna, nowa, bezDaty});

  EXPECT_EQ(std::count(plik.begin(), plik.end(), "<ZUSZUA.DP>"), 2);
  const std::vector<LinieZUA> dau = Bloki(plik, "DAU");
  ASSERT_EQ(dau.size(), 2u);
  EXPECT_EQ(dau[0][0], "61030712345");
  EXPECT_EQ(dau[1][0], "85121512345");
  // Collects one value per document, at the same position of the given block. The bounds-checked
  // at makes a block that is too short fail the test instead of reading past its end.
  const auto daty = [&](const std::string& blok, std::size_t pozycja) {
    LinieZUA wynik;
    for (const LinieZUA& b : Bloki(plik, blok))
      wynik.push_back(b.at(pozycja));
    return wynik;
  };
  EXPECT_EQ(daty("DOWP", 1), (LinieZUA{"03042006", "05102009"}));
  EXPECT_EQ(daty("DOOU", 0), (LinieZUA{"03042006", "05102009"}));
  EXPECT_EQ(daty("DOKC", 2), (LinieZUA{"03042006", "05102009"}));
  // The declaration date is the list's 15-10-2009 for both persons, unlike the three hire dates
  // above.
  EXPECT_EQ(daty("OPL1", 0), (LinieZUA{"15102009", "15102009"}));

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt,
            "Zbiór ZUA nie obejmuje osób:\n"
            "NOWAK EWA - nieaktywna (status Nie)\n"
            "WIŚNIEWSKA MARIA - brak daty zatrudnienia w danych osoby");
  EXPECT_EQ(dialogi.Shown()[1].title, "Wykonuję ZUA ze zbioru personalnego za miesiąc 15-10-2009");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kExclamation);

  // A run that registers nobody replaces the file of registrations only
  // after Tak to the question.
  Osoby({});
  // The first answer is for the usual question, the second for the question about replacing a file
  // of registrations with an empty one.
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kYes);
  FrmZUA->CmdZUA.Click();
  const LinieZUA pusty = LiniePliku(kPlikZUA);
  // The 11 lines up to the closing tag of the KEDU header, then the footer's two tags and the
  // closing KEDU tag: 11 + 3 = 14, with the footer at index 11.
  EXPECT_EQ(pusty.size(), 14u);
  EXPECT_EQ(pusty[11], "<stopka.KEDU>");
  // Two boxes from the first run and two from this one; nobody was left out, so there is no box of
  // names.
  ASSERT_EQ(dialogi.Shown().size(), 4u);
  EXPECT_EQ(dialogi.Shown()[3].title, "ZUA");
}

// Names are treated unlike identifiers: a surname that is too long is cut to its field, 40 letters
// W becoming 31, where an overlong identifier refuses the file. Lower case "polskie" comes out in
// capitals and padded to 22.
TEST_F(ZuaTest, APersonsDataShapeTheirFields) {
  RekordOsoby kobieta = OsobaZUA(std::string(40, 'W'), "anna", "1");
  kobieta.DowodOsobisty = "ABC123456";
  kobieta.Obywatelstwo = "polskie";
  RekordOsoby mezczyzna = OsobaZUA("ŹDZIEBŁO", "JAN", "2");
  mezczyzna.Miejscowosc = "ĄSKI";
  const RekordOsoby kuba = OsobaZUA("K", "KUBA", "3");
  const LinieZUA plik = Wykonaj({kobieta, mezczyzna, kuba});

  const std::vector<LinieZUA> dau = Bloki(plik, "DAU");
  const std::vector<LinieZUA> deoz = Bloki(plik, "DEOZ");
  ASSERT_EQ(dau.size(), 3u);
  ASSERT_EQ(deoz.size(), 3u);
  EXPECT_EQ(dau[0][2], "1");
  EXPECT_EQ(dau[0][3], "ABC123456");
  EXPECT_EQ(dau[0][4], std::string(31, 'W'));
  // With neither an identity card nor a passport in use, the document kind stays blank.
  EXPECT_EQ(dau[1][2], " ");
  EXPECT_EQ(deoz[0][2], "POLSKIE" + OdstepyZUA(15));
  EXPECT_EQ(deoz[0][3], "K");
  EXPECT_EQ(deoz[1][3], "M");
  // KUBA gets K like anna, while JAN gets M: the expected letter goes with the final letter of the
  // first name.
  EXPECT_EQ(deoz[2][3], "K");
  const std::string bajty = Bajty(kPlikZUA);
  // The literal is split because D is a hexadecimal digit: written together, the escape would read
  // on as \xACD. The bytes AC, A3 and, below, A1 are Ź, Ł and Ą in ISO 8859-2, the code page the
  // file's header declares.
  EXPECT_NE(bajty.find("\xAC"
                       "DZIEB\xA3O"),
            std::string::npos);
  EXPECT_NE(bajty.find("\xA1SKI"), std::string::npos);
}

// A foreigner with a PESEL keeps the PESEL's fields; one without it is named by
// her passport as the document, its number whole in the document number's field.
TEST_F(ZuaTest, WithoutAPeselThePassportIsTheDocument) {
  // Nine characters, exactly the width of the document number, so this passport still fits.
  RekordOsoby bezPeselu = Cudzoziemka("FX1234567");
  bezPeselu.Nip = "5261234567";
  // The copy keeps the passport and the foreign citizenship, so the PESEL and the identity card
  // must win over a passport that is there.
  RekordOsoby zPeselem = bezPeselu;
  zPeselem.Pesel = "85121512345";
  zPeselem.DowodOsobisty = "ABC123456";
  const std::vector<LinieZUA> dau = Bloki(Wykonaj({bezPeselu, zPeselem}), "DAU");

  ASSERT_EQ(dau.size(), 2u);
  const LinieZUA koniec = {"KOWALSKA" + OdstepyZUA(23),
                           "ANNA" + OdstepyZUA(18),
                           "07031961",
                           OdstepyZUA(16),
                           OdstepyZUA(16),
                           OdstepyZUA(2)};
  // The blank PESEL keeps its 11 characters, and kind 2 marks the number as a passport's; the
  // identity card below is kind 1.
  LinieZUA oczekiwanyBezPeselu = {OdstepyZUA(11), "5261234567", "2", "FX1234567"};
  oczekiwanyBezPeselu.insert(oczekiwanyBezPeselu.end(), koniec.begin(), koniec.end());
  LinieZUA oczekiwanyZPeselem = {"85121512345", "5261234567", "1", "ABC123456"};
  oczekiwanyZPeselem.insert(oczekiwanyZPeselem.end(), koniec.begin(), koniec.end());
  EXPECT_EQ(dau[0], oczekiwanyBezPeselu);
  EXPECT_EQ(dau[1], oczekiwanyZPeselem);
}

// An identifier one character wider than its field, the person's or the
// payer's, and a foreigner's 12-character passport, refuse the file with a box
// naming the field and whose it is: the earlier file stays byte for byte, no
// working file is left and the message label keeps its text. Identifiers as
// wide as their fields are written whole.
TEST_F(ZuaTest, AnIdentifierWiderThanItsFieldRefusesTheFile) {
  Wykonaj({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
  const std::string wczesniejszy = Bajty(kPlikZUA);
  // Emptied so that a success message written by a refused run would be noticed.
  FrmZUA->LbKomunikat.SetCaption("");
  // Takes a plain function pointer, so the lambdas in the table below may change the person but
  // cannot capture anything.
  const auto osoba = [](void (*zmiana)(RekordOsoby&)) {
    RekordOsoby o = OsobaZUA("KOWALSKA", "ANNA", "80010112345");
    zmiana(o);
    return o;
  };
  // Builds the expected refusal. For the payer's NIP 52134567890 it says the field has 11
  // characters and takes 10, and ends with "Popraw dane płatnika."; for a person it ends with "tej
  // osoby." Len is used so that the length is stated as the program counts it.
  const auto powod = [](const std::string& pole, const std::string& czyje,
                        const std::string& wartosc, int szerokosc) {
    return "Zbiór KDU nie został utworzony: pole „" + pole + "” " + czyje + " ma " +
           std::to_string(platform::Len(wartosc)) + " znaków (" + wartosc + "), a mieści " +
           std::to_string(szerokosc) + ". Ucięte byłoby błędne. Popraw dane " +
           (czyje == "płatnika" ? "płatnika." : "tej osoby.");
  };
  const std::string anny = "osoby KOWALSKA ANNA";
  // A case spoils either the person or one of the payer's shared fields. The pointer names that
  // field and is null when the fault is the person's.
  const struct {
    RekordOsoby osoba;
    std::string* polePlatnika;
    std::string wartoscPlatnika;
    std::string komunikat;
  } przypadki[] = {
      {osoba([](RekordOsoby& o) { o.Pesel = "800101123456"; }), nullptr, "",
       powod("PESEL", anny, "800101123456", 11)},
      {osoba([](RekordOsoby& o) { o.Nip = "52612345678"; }), nullptr, "",
       powod("NIP", anny, "52612345678", 10)},
      {osoba([](RekordOsoby& o) { o.DowodOsobisty = "ABC1234567"; }), nullptr, "",
       powod("numer dowodu osobistego", anny, "ABC1234567", 9)},
      {osoba([](RekordOsoby& o) { o.KodUbezpieczenia = "0110000"; }), nullptr, "",
       powod("kod tytułu ubezpieczenia", anny, "0110000", 6)},
      {Cudzoziemka("FX12345678"), nullptr, "", powod("numer paszportu", anny, "FX12345678", 9)},
      {Cudzoziemka("FX1234567890"), nullptr, "", powod("numer paszportu", anny, "FX1234567890", 9)},
      {osoba([](RekordOsoby&) {}), &NipPlatnika, "52134567890",
       powod("NIP", "płatnika", "52134567890", 10)},
      {osoba([](RekordOsoby&) {}), &RegonPlatnika, "015432109123456",
       powod("REGON", "płatnika", "015432109123456", 14)},
      {osoba([](RekordOsoby&) {}), &PeselPlatnika, "700101123456",
       powod("PESEL", "płatnika", "700101123456", 11)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    // The payer's fields are shared by the cases, so the old value is put back after the run.
    // Otherwise the next case would be refused for this payer value and show the wrong message.
    std::string wczesniejszaWartosc;
    if (p.polePlatnika) {
      wczesniejszaWartosc = *p.polePlatnika;
      *p.polePlatnika = p.wartoscPlatnika;
    }
    dialogi.Answer(platform::answer::kOk);
    // The person at fault comes second, after a valid one, so the refusal has to discard a
    // document that was in order. The extra answer queued above is for the refusal box.
    Wykonaj({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345"), p.osoba});
    if (p.polePlatnika)
      *p.polePlatnika = wczesniejszaWartosc;

    const testkit::ShownDialog& odmowa = dialogi.Shown().back();
    EXPECT_EQ(odmowa.prompt, p.komunikat);
    EXPECT_EQ(odmowa.title, "Wykonuję ZUA ze zbioru personalnego za miesiąc 15-10-2009");
    EXPECT_EQ(odmowa.style, mb::kExclamation);
    EXPECT_EQ(Bajty(kPlikZUA), wczesniejszy);
    EXPECT_EQ(PlikiZgloszeniowe(), (std::vector<std::string>{"ZUA20091015A.KDU"}));
    EXPECT_EQ(FrmZUA->LbKomunikat.Caption(), "");
  }

  // Fourteen characters, the full width of REGON, where the refused case had fifteen. The person's
  // identifiers below fill their fields in the same way.
  RegonPlatnika = "01543210912345";
  RekordOsoby pelna = osoba([](RekordOsoby& o) {
    o.Nip = "5261234567";
    o.DowodOsobisty = "ABC123456";
    o.KodUbezpieczenia = "011000";
  });
  const LinieZUA plik = Wykonaj({pelna});
  EXPECT_EQ(Bloki(plik, "DIPL")[0][1], "01543210912345");
  const LinieZUA dau = Bloki(plik, "DAU")[0];
  EXPECT_EQ(LinieZUA(dau.begin(), dau.begin() + 4),
            (LinieZUA{"80010112345", "5261234567", "1", "ABC123456"}));
  EXPECT_EQ(Bloki(plik, "TYUB")[0][0], "011000");
}

// A PESEL, tax id or identity card is written as its digits and capitals,
// without the dashes and blanks it was typed with, the payer's tax id too.
TEST_F(ZuaTest, IdentifiersAreWrittenAsTheirDigitsAndCapitals) {
  // Twelve characters as typed, one more than the field takes, but eleven without the dash. The
  // width is therefore judged after cleaning; the card "abc 123456" likewise shrinks from ten to
  // nine.
  RekordOsoby o = OsobaZUA("KOWALSKA", "ANNA", "800101-12345");
  o.Nip = "526-123-45-67";
  o.DowodOsobisty = "abc 123456";
  NipPlatnika = "618-00-12-345";
  const LinieZUA plik = Wykonaj({o});

  const LinieZUA dau = Bloki(plik, "DAU").at(0);
  EXPECT_EQ(LinieZUA(dau.begin(), dau.begin() + 4),
            (LinieZUA{"80010112345", "5261234567", "1", "ABC123456"}));
  EXPECT_EQ(Bloki(plik, "DIPL").at(0).at(0), "6180012345");
}

// The address's postal code is its five digits whatever separates them, blank
// when there is none; any other text refuses the file naming the person, and
// the earlier file stays byte for byte.
TEST_F(ZuaTest, ThePostalCodeIsItsFiveDigitsOrRefusesTheFile) {
  // The refused texts differ in kind: four digits, six digits, a letter O in place of a zero, and
  // five good digits with other text before them. An empty code is accepted and written as five
  // blanks, which is why its expected value is not empty.
  const struct {
    std::string kod;
    std::string zapisany;  // empty: refused
  } przypadki[] = {{"05-300", "05300"},   {"40001", "40001"}, {"40 001", "40001"},
                   {" 40-001 ", "40001"}, {"", "     "},      {"4001", ""},
                   {"40-0011", ""},       {"4O-001", ""},     {"ul. 40-001", ""}};
  Wykonaj({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
  const std::string wczesniejszy = Bajty(kPlikZUA);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    RekordOsoby o = OsobaZUA("KOWALSKA", "ANNA", "80010112345");
    o.Kod = p.kod;
    if (p.zapisany.empty()) {
      dialogi.Answer(platform::answer::kOk);
      Wykonaj({o});
      // The message shows the code without its outer blanks, hence Trim.
      EXPECT_EQ(dialogi.Shown().back().prompt,
                "Zbiór KDU nie został utworzony: pole „kod pocztowy” osoby KOWALSKA ANNA (" +
                    platform::Trim(p.kod) +
                    ") nie jest kodem pocztowym z pięciu cyfr. Popraw dane tej osoby.");
      EXPECT_EQ(Bajty(kPlikZUA), wczesniejszy);
      EXPECT_EQ(PlikiZgloszeniowe(), (std::vector<std::string>{"ZUA20091015A.KDU"}));
    } else {
      EXPECT_EQ(Bloki(Wykonaj({o}), "AZMO").at(0).at(0), p.zapisany);
      // An accepted case has replaced the file, so the earlier one is written again; the refused
      // cases compare against its bytes.
      Wykonaj({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
    }
  }
}

TEST_F(ZuaTest, ASecondRunReplacesTheFileAndTheFolderIsMade) {
  EXPECT_FALSE(platform::FolderExists(SciezkaDanych + "\\ORVETA\\zgloszeniowe"));
  // Two persons first, then one: a count of one afterwards shows that the second run replaced the
  // file and did not add to it.
  Wykonaj({OsobaZUA("A", "B", "1"), OsobaZUA("C", "D", "2")});
  const LinieZUA plik = Wykonaj({OsobaZUA("A", "B", "1")});
  EXPECT_EQ(std::count(plik.begin(), plik.end(), "<ZUSZUA.DP>"), 1);
}

TEST_F(ZuaTest, WithoutTheBranchFileTheBranchIsBlank) {
  std::filesystem::remove(program / "dane" / "kasa_chorych.dat");
  const std::vector<LinieZUA> dokc = Bloki(Wykonaj({OsobaZUA("A", "B", "1")}), "DOKC");
  ASSERT_EQ(dokc.size(), 1u);
  // Just the branch's code and name go blank, at their widths of 3 and 23. The hire date in the
  // same block is still written.
  EXPECT_EQ(dokc[0], (LinieZUA{"   ", OdstepyZUA(23), "15102009"}));
}

TEST_F(ZuaTest, AMissingPersonFileKeepsTheEarlierFile) {
  Wykonaj({OsobaZUA("A", "B", "1")});
  const std::string wczesniejszy = Bajty(kPlikZUA);
  FrmZUA->LbKomunikat.SetCaption("");
  // Removed after a good run, so there is an earlier file to keep. The click below is made
  // directly because Wykonaj would write A.per again.
  std::filesystem::remove(folder.Path() / "ORVETA" / "person" / "A.per");
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  FrmZUA->CmdZUA.Click();

  EXPECT_EQ(dialogi.Shown().back().prompt, "Brak zbioru !");
  EXPECT_EQ(Bajty(kPlikZUA), wczesniejszy);
  EXPECT_EQ(FrmZUA->LbKomunikat.Caption(), "");
}

// A run on a full disk says so naming the registrations' file (not its
// working file), which keeps the earlier run's bytes; no working file is left
// and the message label stays as it was.
TEST_F(ZuaTest, ARunOnAFullDiskNamesTheFileAndLeavesNoWorkingFile) {
  Wykonaj({OsobaZUA("A", "B", "1")});
  FrmZUA->LbKomunikat.SetCaption("");
  // Two persons where the earlier run had one, so a file replaced by mistake would differ. The
  // person file is written before the disk is full, leaving the run as the only step that meets
  // the shortage.
  Osoby({OsobaZUA("A", "B", "1"), OsobaZUA("C", "D", "2")});
  const auto przed = testkit::FolderTree(folder.Path());
  const std::string pokazane = testkit::TextOnFullDisk(200, [this] {
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    FrmZUA->CmdZUA.Click();
    // Message and label are joined by a bar; the expected text ends with the bar, so the label
    // must be empty.
    return dialogi.Prompts().back() + "|" + FrmZUA->LbKomunikat.Caption();
  });
  EXPECT_EQ(pokazane,
            testkit::FullDiskMessage("Błąd nr.75 w linii 5",
                                     platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + kPlikZUA)) +
                "|");
  // No changed entry covers both promises at once: the earlier file has its bytes and no working
  // file has appeared.
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            std::vector<std::string>{});
}

// The folder must not exist afterwards either, so the question has to come before the folder is
// made.
TEST_F(ZuaTest, CancelWritesNothing) {
  Osoby({OsobaZUA("A", "B", "1")});
  dialogi.Cancel();
  FrmZUA->CmdZUA.Click();
  EXPECT_FALSE(platform::FolderExists(SciezkaDanych + "\\ORVETA\\zgloszeniowe"));
}

TEST_F(ZuaTest, TheTransferWindowOpensItForTheChosenListOnly) {
  EXPECT_EQ(frmDoZUS->cmdZgloszeniaZUA.Caption(), "Zgłoszenia ZU&A pracowników listy");
  frmDoZUS->cmdZgloszeniaZUA.Click();
  EXPECT_TRUE(FrmZUA->Visible());
  EXPECT_EQ(FrmZUA->Caption(), "Wykonanie ZUA dla wszystkich pracownikow z listy");
  EXPECT_EQ(FrmZUA->LbNazwaListy.Caption(), "Lista płac A");
  // Both windows are closed so that the transfer window is opened anew below, this time with no
  // list chosen. Left open, it would still hold list A.
  FrmZUA.Unload();
  frmDoZUS.Unload();

  SkrotListy = "";
  dialogi.Answer(platform::answer::kOk);
  frmDoZUS->cmdZgloszeniaZUA.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Nie wybrana lista pracowników !!");
  EXPECT_EQ(dialogi.Shown().back().title, "Wybierz liste!");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kInformation);
  // IsLoaded asks without opening the window, whereas going through the arrow would load it and
  // spoil the check.
  EXPECT_FALSE(FrmZUA.IsLoaded());
}

// The set window opened with list A chosen, then list B chosen, or none: the
// registration window it opens is A's, and writes A's employees.
TEST_F(ZuaTest, TheTransferWindowOpensItForItsOwnList) {
  Osoby({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
  // Loaded while A is chosen. The empty name in the loop thus differs from the test above, where
  // the transfer window itself was opened without a list.
  frmDoZUS.Get();
  for (const char* inna : {"B", ""}) {
    SCOPED_TRACE(inna);
    SkrotListy = inna;
    NazwaListy = "Lista płac " + SkrotListy;

    frmDoZUS->cmdZgloszeniaZUA.Click();
    dialogi.Answer(platform::answer::kOk);
    FrmZUA->CmdZUA.Click();

    EXPECT_EQ(FrmZUA->LbNazwaListy.Caption(), "Lista płac A");
    EXPECT_EQ(Bajty(kPlikZUA), PlikZLinii(OczekiwanyPlikJednejOsoby()));
    // Closed so that the second pass has the transfer window open it again, and does not reuse the
    // one from the first.
    FrmZUA.Unload();
  }
}

// The set window opened in October 2009, then the list date moved to April
// 2010: the registration window it opens writes October's file, byte for byte
// the one written with the date unmoved.
TEST_F(ZuaTest, TheTransferWindowOpensItAtItsOwnListDate) {
  Osoby({OsobaZUA("ŚLUSARZ", "ZOFIA", "61030712345")});
  frmDoZUS.Get();
  testkit::ZmienDateListy("15-04-2010");

  frmDoZUS->cmdZgloszeniaZUA.Click();
  dialogi.Answer(platform::answer::kOk);
  FrmZUA->CmdZUA.Click();

  // Had the moved date been used, the name would be ZUA20100415A.KDU. The full folder listing
  // would also show such a file next to October's.
  EXPECT_EQ(PlikiZgloszeniowe(), std::vector<std::string>{"ZUA20091015A.KDU"});
  EXPECT_EQ(Bajty(kPlikZUA), PlikZLinii(OczekiwanyPlikJednejOsoby()));
}

}  // namespace
