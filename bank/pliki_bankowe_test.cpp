// The home-banking file and the diskette file: their lines byte for byte, the
// amount in grosze, the beneficiary's address, the bank's accounts, the file
// names, and the refusals and failures that write nothing.
#include "bank/pliki_bankowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bank/przelewy_fixture.h"
#include "platform/dialogs.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// The four digits after the first two are 1020, so this account belongs to bank 1020, the bank
// these tests export for by default. A line holding it is kept by that export unless its amount
// rules it out.
constexpr char kKontoBanku[] = "12102012340000000000001234";
const std::string kTresc60 = platform::PadRight(kTytulPlac, 60);

// Splits a line at its commas.
std::vector<std::string> PolaLinii(const std::string& linia) {
  // Starting with one empty field makes n commas give n + 1 fields, so "0,,11" yields "0", "" and
  // "11" and an empty line yields one empty field. Line ends are not split on: given a whole file,
  // indexes 0 to 12 are the first line's fields and index 13 runs on into the second line.
  std::vector<std::string> pola(1);
  for (char znak : linia) {
    if (znak == ',')
      pola.emplace_back();
    else
      pola.back() += znak;
  }
  return pola;
}

// Lines of a transfer list of earlier data whose accounts are no account
// numbers (25 or 27 digits, a line end or letters among them, none), numbered
// from 2, and the closing message's paragraph that names them.
std::vector<RekordPrzelewu> PrzelewyBezNumeruKonta() {
  // Each account breaks the 26-digit rule in its own way. KONIEC (24 digits and a line end) and
  // LITERY (24 digits and two letters) are both exactly 26 characters long, so a check of length
  // alone would let them through. Numbering from 2 leaves number 1 for a line the caller puts in
  // front, and callers append from 7 on.
  return {PrzelewKarty(2, "KRÓTKIE", 20, "1210201234000000000000123"),
          PrzelewKarty(3, "DŁUGIE", 25, "121020123400000000000012345"),
          PrzelewKarty(4, "KONIEC", 26, "12102012340000000000\r\n1234"),
          PrzelewKarty(5, "LITERY", 27, "12102012340000000000OO1234"),
          PrzelewKarty(6, "BEZKONTA", 28, "")};
}
// Opens with two line breaks so that it can be appended straight to a closing message. The account
// is quoted as stored, except that each character of a line end becomes a blank, which gives
// KONIEC two blanks; an empty account is told in words instead.
constexpr char kBezNumeruKonta[] =
    "\n\nPominięto przelewy bez poprawnego numeru konta (26 cyfr):\n"
    "KRÓTKIE JAN: 20,00 zł, konto 1210201234000000000000123\n"
    "DŁUGIE JAN: 25,00 zł, konto 121020123400000000000012345\n"
    "KONIEC JAN: 26,00 zł, konto 12102012340000000000  1234\n"
    "LITERY JAN: 27,00 zł, konto 12102012340000000000OO1234\n"
    "BEZKONTA JAN: 28,00 zł, brak numeru konta";

// Fixture for the home-banking export: it fills the payer's data, queues the dialog answers, runs
// the export and reads the file back. Its file helpers look only for the file of bank 1020 and
// list date 2009-05-10, so a test that exports for another bank or date can't use them to find its
// result.
class HomeNet : public PrzelewyTest {
 protected:
  // The account becomes field 6 of each line, and the name and address become field 8. No town is
  // set here, and the expected field 8 has two blanks between the postal code and the street.
  HomeNet() {
    NazwaPlatnika = "ORVETA Sp. z o.o.";
    KodPocztowyPlatnika = "90-001";
    UlicaPlatnika = "Piotrkowska";
    NumerDomuPlatnika = "10";
    KontoBankowePlatnika = "11102000000000000000000001";
  }

  // Exports after a yes, the messages after it answered OK.
  void Eksportuj(int komunikaty, const std::string& bank = "1020") {
    // The answers have to be queued before the export runs, in the order the windows appear: yes
    // to the question first, then one OK for each message the test expects.
    dialogi.Answer(answer::kYes);
    for (int i = 0; i < komunikaty; ++i)
      dialogi.Answer(answer::kOk);
    ZapiszDoHomeNet(bank, "Lista płac ", kPKO, DataListy);
  }

  // The name is "ROR", the bank number 1020 and the list date 20090510 run together.
  std::string Wynik() const { return PlikPlatnika("HOMENET\\ROR102020090510.txt"); }
  bool JestWynik() const {
    return std::filesystem::exists(folder.Path() / "ORVETA" / "HOMENET" / "ROR102020090510.txt");
  }
  // The line the closing message names the written file with.
  std::string ZapisanoW() const {
    // Starts with a line break because the path stands on its own line, under the sentence that
    // tells the period.
    return "\nZapisano w pliku " +
           (folder.Path() / "ORVETA" / "HOMENET" / "ROR102020090510.txt").string();
  }
};

// Fixes the whole line byte for byte. Field 5 is empty, fields 4, 10 and 11 are "0", and the last
// two are 30 blanks each. Field 9 keeps fixed columns inside it: 30 for the surname, 30 for the
// first name and 30 for the postal code and town, then 20 for the street, and 4 each for house and
// flat around a slash.
TEST_F(HomeNet, WritesOneLineOfFourteenFieldsPerTransfer) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku)});
  Eksportuj(1);
  EXPECT_EQ(Wynik(),
            "111,20090510,1250,0,,11102000000000000000000001,12102012340000000000001234,"
            "ORVETA Sp. z o.o.||90-001  Piotrkowska 10," +
                platform::PadRight("NOWAK", 30) + "|" + platform::PadRight("JAN", 30) + "|" +
                platform::PadRight("00-950 Warszawa", 30) + " " +
                platform::PadRight("Marszałkowska", 20) + " 12  /5   " + ",0,0," + kTresc60 + "," +
                std::string(30, ' ') + "," + std::string(30, ' ') + "\r\n");
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy chcesz wykonać zbiór do HomeNet");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kYesNo + mb::kCritical);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Zbiór sporządzony 0905" + ZapisanoW());
  // The closing message carries this bare title, while refusals after the question have the bank's
  // name appended to it.
  EXPECT_EQ(dialogi.Shown()[1].title, "Zestawienie ROR Do Banku ");
  // The list type is kept with its trailing blank, exactly as it was passed in.
  EXPECT_EQ(TytulWydruku, "Lista płac ");
}

// The amount field holds whole grosze with no separator and no padding. 12.999 zł is 1299.9 grosze
// and must come out as 1300, where cutting off the fraction would give 1299. 0.07 * 100 is not
// exactly 7 in a double, yet the field must read 7.
TEST_F(HomeNet, AmountIsItsGroszeRounded) {
  struct Przypadek {
    double kwota;
    const char* grosze;
  };
  for (const Przypadek& p :
       {Przypadek{12.5, "1250"}, Przypadek{15, "1500"}, Przypadek{12.999, "1300"},
        Przypadek{0.07, "7"}, Przypadek{1234567.89, "123456789"}}) {
    // Each pass replaces both the transfer list and the exported file, so the amount read below is
    // the one from this pass.
    ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", p.kwota, kKontoBanku)});
    Eksportuj(1);
    EXPECT_EQ(PolaLinii(Wynik())[2], p.grosze) << p.kwota;
  }
}

// Both an empty flat and "0" leave out the slash and the flat, so house 5 with flat 12 gives "5
// /12  " and without a flat just "5   ".
TEST_F(HomeNet, FlatJoinsTheHouseOnlyWhenItIsANumberAboveZero) {
  struct Przypadek {
    const char* lokal;
    const char* dom;
  };
  for (const Przypadek& p :
       {Przypadek{"12", "5   /12  "}, Przypadek{"", "5   "}, Przypadek{"0", "5   "}}) {
    RekordPrzelewu przelew = PrzelewKarty(1, "NOWAK", 10, kKontoBanku);
    przelew.Adres = AdresPrzelewu("00-950", "Warszawa", "Długa", "5", p.lokal);
    ZapiszPrzelewy({przelew});
    Eksportuj(1);
    const std::string beneficjent = PolaLinii(Wynik())[8];
    // The last 30 columns are the street padded to 20, one blank and 9 columns for house and flat.
    // Without a flat those 9 are the house padded with blanks, so the field's width does not
    // depend on the flat.
    EXPECT_EQ(platform::Right(beneficjent, 30),
              platform::PadRight(std::string("Długa") + std::string(16, ' ') + p.dom, 30))
        << p.lokal;
  }
}

// A stored line whose account is no account number is left out and named, as
// one of another bank is; an account grouped by blanks or dashes or with "PL"
// is written as its 26 digits, and the rest are paid.
TEST_F(HomeNet, AnAccountNotOf26DigitsOrOfAnotherBankIsLeftOutAndNamed) {
  std::vector<RekordPrzelewu> przelewy = PrzelewyBezNumeruKonta();
  // This account begins with 1020, but its third to sixth digits are 2012, so it is not one of
  // bank 1020. It would slip through if the bank number were looked for at the start of the
  // account.
  przelewy.insert(przelewy.begin(), PrzelewKarty(1, "POCZATEK", 10, "10201234000000000000001234"));
  przelewy.push_back(PrzelewKarty(7, "INNY", 30, "12106012340000000000001234"));
  przelewy.push_back(PrzelewKarty(8, "NOWAK", 40, "PL12-1020-1234-0000-0000-0000-5678"));
  przelewy.push_back(PrzelewKarty(9, "WÓJCIK", 50, kKontoBanku));
  ZapiszPrzelewy(przelewy);
  Eksportuj(1);
  const std::string wynik = Wynik();
  EXPECT_EQ(std::count(wynik.begin(), wynik.end(), '\n'), 2);
  EXPECT_EQ(PolaLinii(wynik)[6], "12102012340000000000005678");
  // Mid counts from 1 and find from 0, so one of the two added steps converts the index and the
  // other moves past the line feed. With the line feed at index 9 the second line starts at index
  // 10, which is position 11 for Mid.
  EXPECT_EQ(PolaLinii(platform::Mid(wynik, wynik.find('\n') + 2))[6], kKontoBanku);
  EXPECT_EQ(dialogi.Shown().size(), 2u);
  // The paragraph on accounts of another bank comes before the one on accounts that are no account
  // number, and within each the lines keep the order of the list.
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór sporządzony 0905" + ZapisanoW() +
                "\n\nPominięto przelewy, których konto nie należy do tego banku:\n"
                "POCZATEK JAN: 10,00 zł, konto 10201234000000000000001234\n"
                "INNY JAN: 30,00 zł, konto 12106012340000000000001234" +
                kBezNumeruKonta);
}

// The payer's chosen account is written as its 26 digits however it was
// grouped; one that is no account number, or none, stops the export before
// its question with a message naming the payer window's box, and no file is
// written.
TEST_F(HomeNet, ThePayersAccountIsWrittenAsIts26DigitsOrStopsTheExportNamingItsBox) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku)});
  const std::string dopisek = "\nZbiór nie został sporządzony.";
  const std::string nie26 =
      ") nie jest numerem konta o 26 cyfrach: popraw je w Instalacyjne>Dane Płatnika." + dopisek;
  // The chosen account is stored counting from 0 while the message counts the boxes from 1, so "2"
  // is reported as Konto 3. The last grouped number has 27 digits: it must be refused, not cut to
  // its first 26.
  const struct {
    const char* konto;
    const char* wybrane;
    std::string komunikat;  // empty when the file is written
  } przypadki[] = {
      {"11102000000000000000000001", "0", ""},
      {"PL11 1020 0000 0000 0000 0000 0001", "1", ""},
      {"11-1020-0000-0000-0000-0000-0001", "2", ""},
      {"abc", "0", "Konto płatnika w polu Konto 1 (abc" + nie26},
      {"1110200000000000000000000", "1",
       "Konto płatnika w polu Konto 2 (1110200000000000000000000" + nie26},
      {"PL11 1020 0000 0000 0000 0000 00012", "2",
       "Konto płatnika w polu Konto 3 (PL11 1020 0000 0000 0000 0000 00012" + nie26},
      {"", "2",
       "Konto płatnika w polu Konto 3 jest puste: wpisz numer konta o 26 cyfrach w "
       "Instalacyjne>Dane Płatnika." +
           dopisek},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.konto);
    // Without this the file from an earlier successful case would still be there and the check
    // that nothing was written would fail.
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "HOMENET");
    KontoBankowePlatnika = p.konto;
    WybraneKontoPlatnika = p.wybrane;
    // A script for this case alone, so the count of windows below covers one export.
    testkit::ScriptedDialogs okna;
    if (p.komunikat.empty()) {
      okna.Answer(answer::kYes).Answer(answer::kOk);
      ZapiszDoHomeNet("1020", "Lista płac ", kPKO, DataListy);
      EXPECT_EQ(PolaLinii(Wynik())[5], "11102000000000000000000001");
      continue;
    }
    okna.Answer(answer::kOk);
    ZapiszDoHomeNet("1020", "Lista płac ", kPKO, DataListy);
    // One window in all proves that the payer's account is checked before the question: a question
    // would have been shown as a second window.
    ASSERT_EQ(okna.Shown().size(), 1u);
    EXPECT_EQ(okna.Prompts().back(), p.komunikat);
    EXPECT_EQ(okna.Shown().back().style, mb::kOkOnly + mb::kCritical);
    EXPECT_FALSE(JestWynik());
  }
}

// A file that would hold no transfer is not written: the message says why (the
// list was built for another bank, or nobody on it is paid) and lists those
// left out.
TEST_F(HomeNet, AFileThatWouldPayNobodyIsNotWrittenAndTheMessageSaysWhy) {
  // Pins which reason is given. If no line is of the chosen bank, the list is said to be built for
  // another bank; if at least one is but none is paid, the message says nobody has an amount, even
  // with other banks' lines present. ZIELIŃSKA, with 0 zł at another bank, is listed under the
  // bank only, so each left-out line is told once.
  const struct {
    const char* opis;
    std::vector<RekordPrzelewu> przelewy;
    std::string komunikat;
  } przypadki[] = {
      {"a list built for bank 1060",
       {PrzelewKarty(1, "INNY", 30, "12106012340000000000001234"),
        PrzelewKarty(2, "ZIELIŃSKA", 0, "12106012340000000000005678")},
       "Lista przelewów za okres 0905 nie ma przelewów do banku 1020: zbudowano ją dla innego "
       "banku. Zbuduj listę przelewów dla banku 1020.\nZbiór nie został sporządzony.\n\n"
       "Pominięto przelewy, których konto nie należy do tego banku:\n"
       "INNY JAN: 30,00 zł, konto 12106012340000000000001234\n"
       "ZIELIŃSKA JAN: 0,00 zł, konto 12106012340000000000005678"},
      {"nobody of the bank paid",
       {PrzelewKarty(1, "NOWAK", 0, kKontoBanku),
        PrzelewKarty(2, "INNY", 30, "12106012340000000000001234")},
       "Na liście przelewów za okres 0905 nikt nie ma kwoty do przelewu na konto.\n"
       "Zbiór nie został sporządzony.\n\n"
       "Pominięto przelewy, których kwota nie jest większa od zera:\nNOWAK JAN: 0,00 zł\n\n"
       "Pominięto przelewy, których konto nie należy do tego banku:\n"
       "INNY JAN: 30,00 zł, konto 12106012340000000000001234"},
      {"an empty list",
       {},
       "Na liście przelewów za okres 0905 nikt nie ma kwoty do przelewu na konto.\n"
       "Zbiór nie został sporządzony."},
  };
  for (const auto& p : przypadki) {
    ZapiszPrzelewy(p.przelewy);
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kYes).Answer(answer::kOk);
    ZapiszDoHomeNet("1020", "Lista płac ", kPKO, DataListy);
    EXPECT_EQ(okna.Prompts().back(), p.komunikat) << p.opis;
    EXPECT_EQ(okna.Shown().back().style, mb::kOkOnly + mb::kCritical) << p.opis;
    EXPECT_EQ(okna.Shown().back().title, std::string("Zestawienie ROR Do Banku ") + kPKO);
    // The question and then the refusal: whether anything would be paid is settled only after the
    // yes.
    EXPECT_EQ(okna.Shown().size(), 2u) << p.opis;
    EXPECT_FALSE(JestWynik()) << p.opis;
  }
}

// The payer's account (field 6) and the employee's (field 7), typed with the
// blanks of bank documents, are written as their 26 digits.
TEST_F(HomeNet, AccountsTypedWithBlanksAreWrittenAsTheir26Digits) {
  KontoBankowePlatnika = "12 1020 4027 0000 1102 0001 2345";
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, "61 1020 1362 0000 0001 2345 6789")});
  Eksportuj(1);
  const std::vector<std::string> pola = PolaLinii(Wynik());
  // Stops the test here if fields are missing, because the indexes below would otherwise read past
  // the end of the vector.
  ASSERT_EQ(pola.size(), 14u);
  EXPECT_EQ(pola[5], "12102040270000110200012345");
  EXPECT_EQ(pola[6], "61102013620000000123456789");
  // Taking the grouping blanks out of an account is not a change the user is told about, so the
  // message has no further paragraph.
  EXPECT_EQ(dialogi.Prompts().back(), "Zbiór sporządzony 0905" + ZapisanoW());
}

TEST_F(HomeNet, NoWritesNothing) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 10, kKontoBanku)});
  // No OK is queued after the no, since the export is expected to end without another message.
  dialogi.Answer(answer::kNo);
  ZapiszDoHomeNet("1020", "Lista płac ", kPKO, DataListy);
  EXPECT_FALSE(JestWynik());
}

TEST_F(HomeNet, RefusalsAndFailuresWriteNothingOrKeepThePreviousFile) {
  // An earlier export stands in place before any case runs, and each case must leave its contents
  // as they are.
  folder.WriteFile("ORVETA\\HOMENET\\ROR102020090510.txt", "poprzedni\r\n");
  struct Przypadek {
    const char* opis;
    const char* zawartosc;  // the transfer list's bytes; null for no list
    const char* bank;
    // False where the refusal comes before the question. The bank number becomes part of the file
    // name, and the slash in "10/20" would turn that name into a path, so it is turned down first.
    bool pytanie;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"no transfer list", nullptr, "1020", true, "Brak wykonanego zbioru ROR za okres 0905"},
      {"line cut short", "1,\"NOWAK\",\"JAN\",\"12102012340000000000001234\",10\r\n", "1020", true,
       "Błąd nr.62 w linii 1"},
      {"bank not a plain name", "", "10/20", false,
       "Ustal nr unikatowy banku 0d 3 do 6 cyfry konta"},
  };
  for (const Przypadek& p : przypadki) {
    // Removes the list of the case before, so that a case without contents really runs with no
    // transfer list.
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "ROR");
    if (p.zawartosc != nullptr)
      folder.WriteFile("ORVETA\\ROR\\ROR20090510AB.dat", p.zawartosc);
    testkit::ScriptedDialogs okna;
    if (p.pytanie)
      okna.Answer(answer::kYes);
    okna.Answer(answer::kOk);
    ZapiszDoHomeNet(p.bank, "Lista płac ", kPKO, DataListy);
    EXPECT_EQ(okna.Prompts().back(), p.komunikat) << p.opis;
    EXPECT_EQ(Wynik(), "poprzedni\r\n") << p.opis;
  }
}

// KOWALSKI and ZIELIŃSKA are of the chosen bank and are listed for their amounts. INNY fails both
// rules, with -5 zł and an account of bank 1060, and appears only under the bank, because that
// reason takes precedence.
TEST_F(HomeNet, TransfersThatPayNothingAreLeftOutAndListed) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 10, kKontoBanku),
                  PrzelewKarty(2, "KOWALSKI", -20, kKontoBanku),
                  PrzelewKarty(3, "ZIELIŃSKA", 0, kKontoBanku),
                  PrzelewKarty(4, "INNY", -5, "12106012340000000000001234")});
  Eksportuj(1);
  const std::string wynik = Wynik();
  EXPECT_EQ(std::count(wynik.begin(), wynik.end(), '\n'), 1);
  EXPECT_EQ(PolaLinii(wynik)[2], "1000");
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór sporządzony 0905" + ZapisanoW() +
                "\n\n"
                "Pominięto przelewy, których kwota nie jest większa od zera:\n"
                "KOWALSKI JAN: -20,00 zł\n"
                "ZIELIŃSKA JAN: 0,00 zł\n\n"
                "Pominięto przelewy, których konto nie należy do tego banku:\n"
                "INNY JAN: -5,00 zł, konto 12106012340000000000001234");
}

// The limit is 15 digits of grosze: 9999999999999.99 zł is 999999999999999 and just fits, and one
// grosz more needs 16. 1e23 zł is 1e25 grosze, beyond a 64-bit integer, so the width has to be
// judged without first forcing the amount into one.
TEST_F(HomeNet, AmountBeyondTheFieldStopsTheExportAndNamesTheEmployee) {
  struct Przypadek {
    double kwota;
    const char* komunikat;  // null when the amount fits
  };
  const Przypadek przypadki[] = {
      {9999999999999.99, nullptr},
      {10000000000000,
       "Kwota przelewu dla WIŚNIEWSKI JAN (10000000000000,00 zł) jest za duża dla pliku banku.\n"
       "Zbiór nie został sporządzony."},
      {1e23,
       "Kwota przelewu dla WIŚNIEWSKI JAN (100000000000000000000000,00 zł) jest za duża dla pliku "
       "banku.\nZbiór nie został sporządzony."},
  };
  for (const Przypadek& p : przypadki) {
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "HOMENET");
    // The first transfer is valid, so the refusal of the second also shows that a partly built
    // file is not left behind.
    ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 10, kKontoBanku),
                    PrzelewKarty(2, "WIŚNIEWSKI", p.kwota, kKontoBanku)});
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kYes).Answer(answer::kOk);
    ZapiszDoHomeNet("1020", "Lista płac ", kPKO, DataListy);
    if (p.komunikat == nullptr) {
      EXPECT_EQ(PolaLinii(platform::Mid(Wynik(), Wynik().find('\n') + 2))[2], "999999999999999");
      continue;
    }
    EXPECT_EQ(okna.Prompts().back(), p.komunikat) << p.kwota;
    EXPECT_EQ(okna.Shown().back().style, mb::kOkOnly + mb::kCritical);
    EXPECT_EQ(okna.Shown().back().title, std::string("Zestawienie ROR Do Banku ") + kPKO);
    EXPECT_FALSE(JestWynik()) << p.kwota;
  }
}

TEST_F(HomeNet, CommasAndLineEndsInTextsBecomeBlanksAndAreTold) {
  NazwaPlatnika = "Firma Łąka, sp. z o.o.";
  RekordPrzelewu przecinek = PrzelewKarty(1, "Kowal, Jan", 10, kKontoBanku);
  RekordPrzelewu konieclinii = PrzelewKarty(2, "WÓJCIK\r\nNOWAK", 20, kKontoBanku);
  // A lone line feed becomes one blank and a carriage return with line feed becomes two, since
  // characters are replaced one for one and the fixed columns keep their width.
  konieclinii.Tresc = "Wpłata\nna ROR";
  ZapiszPrzelewy({przecinek, konieclinii, PrzelewKarty(3, "ZIELIŃSKA", 30, kKontoBanku)});
  // Makes sure that the line end survives being stored in the list and read back. If it were lost
  // there, the export would have nothing to replace and the checks below would prove nothing.
  ASSERT_EQ(CzytajPrzelewy(SciezkaPrzelewow())[1].Nazwisko,
            platform::PadRight("WÓJCIK\r\nNOWAK", 20));
  Eksportuj(1);
  const std::string wynik = Wynik();
  std::vector<std::string> linie;
  // Cuts the file at each carriage return and line feed pair and steps over both characters. Text
  // after the last pair would not be collected.
  for (std::size_t poczatek = 0, koniec; (koniec = wynik.find("\r\n", poczatek)) != wynik.npos;
       poczatek = koniec + 2)
    linie.push_back(wynik.substr(poczatek, koniec - poczatek));
  ASSERT_EQ(linie.size(), 3u);
  // Three line feeds for three lines means that none is left over inside a text.
  EXPECT_EQ(std::count(wynik.begin(), wynik.end(), '\n'), 3);
  for (const std::string& linia : linie) {
    EXPECT_EQ(linia.find('\r'), linia.npos);
    ASSERT_EQ(PolaLinii(linia).size(), 14u) << linia;
    // The comma turns into a blank beside the one already there, hence two blanks after "Łąka".
    EXPECT_EQ(PolaLinii(linia)[7], "Firma Łąka  sp. z o.o.||90-001  Piotrkowska 10");
  }
  EXPECT_EQ(platform::Left(PolaLinii(linie[0])[8], 31), platform::PadRight("Kowal  Jan", 30) + "|");
  EXPECT_EQ(PolaLinii(linie[0])[2], "1000");
  EXPECT_EQ(platform::Left(PolaLinii(linie[1])[8], 31),
            platform::PadRight("WÓJCIK  NOWAK", 30) + "|");
  EXPECT_EQ(PolaLinii(linie[1])[11], platform::PadRight("Wpłata na ROR", 60));
  EXPECT_EQ(PolaLinii(linie[2])[11], kTresc60);
  // The payer is named once, although the text stands in every line, and comes right after the
  // first transfer, in the order the changes are met. Transfer 3 is not listed, as only the
  // payer's text was changed in its line. The message quotes the comma as it was typed but shows
  // line ends as blanks.
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór sporządzony 0905" + ZapisanoW() +
                "\n\n"
                "Zamieniono na spacje przecinki i znaki końca wiersza w danych:\n"
                "przelewu nr 1 (Kowal, Jan JAN)\n"
                "płatnika\n"
                "przelewu nr 2 (WÓJCIK  NOWAK JAN)");
}

// Fixture for the diskette export, where the folder A under the test's home plays the part of
// drive A:. Creating it means a drive is there, and deleting it means the computer has none.
class Dyskietka : public PrzelewyTest {
 protected:
  // These values give the name RORS405.txt: "S" is the first letter of SZKOLA and "405" the last
  // three characters of the period 0405.
  Dyskietka() {
    SkrotPlatnika = "SZKOLA";
    DataListy = "10-05-2004";
    OkresListy = "0405";
    std::filesystem::create_directories(folder.Home() / "A");
  }

  void Zapisz(const std::string& bank, int komunikaty = 1) {
    dialogi.Answer(answer::kYes);
    for (int i = 0; i < komunikaty; ++i)
      dialogi.Answer(answer::kOk);
    ZapiszNaDyskietke(bank, kPKO, DataListy);
  }

  // Opened as binary so that carriage returns are compared too, then turned from Windows-1250 into
  // UTF-8 to match the literals here. A file that isn't there reads as an empty string, so its
  // absence is checked with JestPlik.
  std::string Plik(const std::string& nazwa) const {
    std::ifstream plik(folder.Home() / "A" / nazwa, std::ios::binary);
    const std::string bajty{std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
    return platform::ToUtf8(bajty, platform::CodePage::kWindows1250);
  }
  bool JestPlik(const std::string& nazwa) const {
    return std::filesystem::exists(folder.Home() / "A" / nazwa);
  }
  std::string ZapisanoW(const std::string& nazwa) const {
    return "\nZapisano w pliku " + (folder.Home() / "A" / nazwa).string();
  }
};

// An account takes 26 columns and its amount 15, right-aligned with blanks between thousands. The
// last line is "Razem", 26 blanks and the total in 10 columns without such blanks, so both kinds
// of line are 41 wide. Here 1 234 567,89 and 12,50 add up to 1234580,39, and the blanks before the
// second account are dropped.
TEST_F(Dyskietka, WritesEachAccountAndAmountThenTheTotal) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 1234567.89, kKontoBanku),
                  PrzelewKarty(2, "WÓJCIK", 12.5, "  12102012340000000000001234")});
  Zapisz("1020");
  EXPECT_EQ(Plik("RORS405.txt"), std::string(kKontoBanku) + "   1 234 567,89\r\n" + kKontoBanku +
                                     "          12,50\r\n" + "Razem" + std::string(26, ' ') +
                                     "1234580,39\r\n");
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Czy masz włozoną dyskietke do A: ? ");
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Dyskietka sporzadzona 0405" + ZapisanoW("RORS405.txt"));
  EXPECT_EQ(dialogi.Shown()[1].title, "Zestawienie ROR Do Banku ");
}

// An account typed with the blanks of bank documents (kept so by a list built
// earlier or typed in the grid) goes to the diskette as its 26 digits, so its
// amount stands in its column.
TEST_F(Dyskietka, AnAccountTypedWithBlanksIsWrittenAsIts26Digits) {
  // Written as typed, this account would take 32 columns rather than 26 and push its amount six
  // columns to the right.
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 2496.2, "61 1090 1362 0000 0001 2345 6789")});
  Zapisz("1090");
  EXPECT_EQ(Plik("RORS405.txt"), std::string("61109013620000000123456789") + "       2 496,20\r\n" +
                                     "Razem" + std::string(26, ' ') + "   2496,20\r\n");
  EXPECT_EQ(dialogi.Prompts().back(), "Dyskietka sporzadzona 0405" + ZapisanoW("RORS405.txt"));
}

// The first four digits decide the name, so 86021 counts as 8602, and an empty number falls under
// ROR. Unlike the home-banking export, this one doesn't pick lines by bank: the same account of
// bank 1020 is written whichever number is given.
TEST_F(Dyskietka, BankNumberNamesTheFile) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 10, kKontoBanku)});
  struct Przypadek {
    const char* bank;
    const char* plik;
  };
  for (const Przypadek& p : {Przypadek{"8602", "zawwS405.txt"}, Przypadek{"86021", "zawwS405.txt"},
                             Przypadek{"1020", "RORS405.txt"}, Przypadek{"", "RORS405.txt"}}) {
    // Clears the file of the pass before, so that finding one proves this pass wrote it. The
    // folder is then made again, because without it the export would take the computer to have no
    // drive.
    std::filesystem::remove_all(folder.Home() / "A");
    std::filesystem::create_directories(folder.Home() / "A");
    Zapisz(p.bank);
    EXPECT_TRUE(JestPlik(p.plik)) << p.bank;
    EXPECT_EQ(Plik(p.plik), std::string(kKontoBanku) + "          10,00\r\n" + "Razem" +
                                std::string(26, ' ') + "     10,00\r\n");
  }
}

TEST_F(Dyskietka, AMissingTransferListIsReportedAndWritesNothing) {
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  ZapiszNaDyskietke("1020", kPKO, DataListy);
  // The period and the payer's short name are joined with nothing between them.
  EXPECT_EQ(dialogi.Prompts().back(), "Brak zbioru RoR za okres 0405SZKOLA");
  EXPECT_FALSE(JestPlik("RORS405.txt"));
}

// Without the drive's folder the user is told so and may pick a folder; the
// file proposed keeps the diskette's name and the message names the file written.
TEST_F(Dyskietka, WithoutADriveTheFileGoesToAChosenFolder) {
  std::filesystem::remove_all(folder.Home() / "A");
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku)});
  const std::filesystem::path wybrany = folder.Home() / "Pobrane" / "RORS405.txt";
  std::filesystem::create_directories(wybrany.parent_path());
  // The answers follow the windows in order: yes to writing elsewhere, the file picked, OK to the
  // closing message. The usual question about the diskette is not asked on this path.
  dialogi.Answer(answer::kYes).ChooseFile(wybrany.string()).Answer(answer::kOk);

  ZapiszNaDyskietke("1020", kPKO, DataListy);

  ASSERT_EQ(dialogi.Shown().size(), 3u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Na tym komputerze nie ma napędu dyskietek A: (folderu " +
                                           (folder.Home() / "A").string() +
                                           ").\nCzy zapisać zbiór dla banku w wybranym folderze?");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kYesNo + mb::kQuestion);
  EXPECT_EQ(dialogi.Shown()[1].file.fileName, "RORS405.txt");
  // The file window opens in the payer's own ROR folder, whichever folder is picked in the end.
  EXPECT_EQ(dialogi.Shown()[1].file.initialFolder, (folder.Path() / "SZKOLA" / "ROR").string());
  EXPECT_EQ(dialogi.Shown()[2].prompt,
            "Zbiór sporządzony 0405\nZapisano w pliku " + wybrany.string());
  // Read directly, since Plik looks only in the folder that stands for the drive.
  std::ifstream plik(wybrany, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plik), {}),
            std::string(kKontoBanku) + "          12,50\r\n" + "Razem" + std::string(26, ' ') +
                "     12,50\r\n");
  // The export must not create the missing drive folder itself.
  EXPECT_FALSE(std::filesystem::exists(folder.Home() / "A"));
}

TEST_F(Dyskietka, WithoutADriveNoWritesNothing) {
  std::filesystem::remove_all(folder.Home() / "A");
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku)});
  dialogi.Answer(answer::kNo);
  ZapiszNaDyskietke("1020", kPKO, DataListy);
  EXPECT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.Home() / "A"));
}

// A list that pays nobody, or holds nobody, or whose amounts are all for
// accounts that are no account numbers, makes no file; the message says why.
TEST_F(Dyskietka, AListThatPaysNobodyWritesNoFileAndSaysWhy) {
  const std::string nikt =
      "Na liście przelewów za okres 0405 nikt nie ma kwoty do przelewu na "
      "konto.\nZbiór nie został sporządzony.";
  // The third case has its own reason: NOWAK does have an amount but only 25 digits of account, so
  // saying that nobody has an amount would be untrue. Lines left out for their amount are listed
  // before those left out for their account.
  const struct {
    std::vector<RekordPrzelewu> przelewy;
    std::string komunikat;
  } przypadki[] = {
      {{PrzelewKarty(1, "KOWALSKI", -20, kKontoBanku)},
       nikt + "\n\nPominięto przelewy, których kwota nie jest większa od zera:\n"
              "KOWALSKI JAN: -20,00 zł"},
      {{}, nikt},
      {{PrzelewKarty(1, "KOWALSKI", -20, kKontoBanku),
        PrzelewKarty(2, "NOWAK", 30, "1210201234000000000000123")},
       "Na liście przelewów za okres 0405 nikt z kwotą do przelewu nie ma poprawnego numeru konta "
       "(26 cyfr).\nZbiór nie został sporządzony.\n\n"
       "Pominięto przelewy, których kwota nie jest większa od zera:\n"
       "KOWALSKI JAN: -20,00 zł\n\n"
       "Pominięto przelewy bez poprawnego numeru konta (26 cyfr):\n"
       "NOWAK JAN: 30,00 zł, konto 1210201234000000000000123"},
  };
  for (const auto& p : przypadki) {
    ZapiszPrzelewy(p.przelewy);
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kYes).Answer(answer::kOk);
    ZapiszNaDyskietke("1020", kPKO, DataListy);
    EXPECT_EQ(okna.Prompts().back(), p.komunikat);
    EXPECT_FALSE(JestPlik("RORS405.txt")) << p.komunikat;
  }
}

// The total is the sum of the lines written, 12,50, and not of the whole list, which would give
// -7,50.
TEST_F(Dyskietka, TransfersThatPayNothingAreLeftOutOfTheLinesAndTheTotal) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku),
                  PrzelewKarty(2, "KOWALSKI", -20, kKontoBanku),
                  PrzelewKarty(3, "ZIELIŃSKA", 0, kKontoBanku)});
  Zapisz("1020");
  EXPECT_EQ(Plik("RORS405.txt"), std::string(kKontoBanku) + "          12,50\r\n" + "Razem" +
                                     std::string(26, ' ') + "     12,50\r\n");
  EXPECT_EQ(dialogi.Prompts().back(),
            "Dyskietka sporzadzona 0405" + ZapisanoW("RORS405.txt") +
                "\n\n"
                "Pominięto przelewy, których kwota nie jest większa od zera:\n"
                "KOWALSKI JAN: -20,00 zł\n"
                "ZIELIŃSKA JAN: 0,00 zł");
}

// An amount or the total one character wider than its field stops the export
// naming it, and the earlier file stays byte for byte; values as wide as their
// fields are written whole, each field in its columns.
TEST_F(Dyskietka, AValueWiderThanItsFieldStopsTheExportAndKeepsTheEarlierFile) {
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 12.5, kKontoBanku)});
  Zapisz("1020");
  // Taken after a good export and before the refused ones, as the contents each refusal has to
  // leave unchanged.
  const std::string wczesniejszy = Plik("RORS405.txt");
  struct Przypadek {
    std::vector<double> kwoty;
    std::string konto;
    std::string komunikat;
  };
  // 1000000000 is written "1 000 000 000,00", 16 characters for a field of 15. It would overflow
  // the total too, but the message names the employee, so the amount is reported first. 6000000
  // and 4000000 each fit, while their sum "10000000,00" has 11 characters for a field of 10.
  const Przypadek przypadki[] = {
      {{1e23},
       kKontoBanku,
       "Kwota przelewu dla WIŚNIEWSKI JAN (100000000000000000000000,00 zł) jest za duża dla pliku "
       "banku.\nZbiór nie został sporządzony."},
      {{1000000000},
       kKontoBanku,
       "Kwota przelewu dla WIŚNIEWSKI JAN (1000000000,00 zł) jest za duża dla pliku banku.\n"
       "Zbiór nie został sporządzony."},
      {{6000000, 4000000},
       kKontoBanku,
       "Suma przelewów (10000000,00 zł) jest za duża dla pliku banku.\n"
       "Zbiór nie został sporządzony."},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<RekordPrzelewu> przelewy;
    for (double kwota : p.kwoty)
      przelewy.push_back(
          PrzelewKarty(static_cast<int>(przelewy.size()) + 1, "WIŚNIEWSKI", kwota, p.konto));
    ZapiszPrzelewy(przelewy);
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kYes).Answer(answer::kOk);
    ZapiszNaDyskietke("1020", kPKO, DataListy);
    EXPECT_EQ(okna.Prompts().back(), p.komunikat);
    EXPECT_EQ(okna.Shown().back().style, mb::kOkOnly + mb::kCritical);
    EXPECT_EQ(Plik("RORS405.txt"), wczesniejszy) << p.komunikat;
  }

  // The largest total that fits: "9999999,99" fills its 10 columns with no blank in front.
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 9999999.99, kKontoBanku)});
  Zapisz("1020");
  EXPECT_EQ(Plik("RORS405.txt"), std::string(kKontoBanku) + "   9 999 999,99\r\n" + "Razem" +
                                     std::string(26, ' ') + "9999999,99\r\n");
}

// A stored line whose account is no account number is left out of the lines
// and the total and named; the others are paid, their accounts as 26 digits.
TEST_F(Dyskietka, AnAccountNotOf26DigitsIsLeftOutAndNamed) {
  std::vector<RekordPrzelewu> przelewy = PrzelewyBezNumeruKonta();
  // The name holds a line end, but the diskette file carries only accounts and amounts, so nothing
  // is replaced and the message has no paragraph about it.
  przelewy.insert(przelewy.begin(),
                  PrzelewKarty(1, "WÓJCIK\r\nNOWAK", 10, "PL12-1020-1234-0000-0000-0000-1234"));
  przelewy.push_back(PrzelewKarty(7, "NOWAK", 30, kKontoBanku));
  ZapiszPrzelewy(przelewy);
  Zapisz("1020");
  // The total is 10,00 and 30,00 only; the 126,00 zł of the five lines left out between them is
  // not in it.
  EXPECT_EQ(Plik("RORS405.txt"), std::string(kKontoBanku) + "          10,00\r\n" + kKontoBanku +
                                     "          30,00\r\n" + "Razem" + std::string(26, ' ') +
                                     "     40,00\r\n");
  EXPECT_EQ(dialogi.Prompts().back(),
            "Dyskietka sporzadzona 0405" + ZapisanoW("RORS405.txt") + kBezNumeruKonta);
}

}  // namespace
}  // namespace trelvin
