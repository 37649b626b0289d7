// The build of a transfer list: the lists of a set, the refusals, the card
// amounts, the bank's accounts, the cut fields, the whole file, the additional
// lists' net amounts and the failures that keep the previous file.
#include "bank/budowa_przelewow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bank/przelewy_fixture.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/variant.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "testkit/linie_rodzajow.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Makes the order of a build. The caption is kPKO for whatever bank number is asked, and the list
// date is read from DataListy at the call, so a test that changes that date must do so first. The
// default list type keeps the box's closing blank, which goes on into the payment text of the
// file.
ZamowieniePrzelewow ZamowienieBanku(const std::string& bank,
                                    const std::string& rodzaj = "Lista płac ",
                                    const std::string& dodatek = "") {
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // field moved there has to be moved here too.
  return {.rodzajListy = rodzaj,
          .numerBanku = bank,
          .numerDodatku = dodatek,
          .nazwaBanku = kPKO,
          .dataListy = DataListy};
}

// 26 digits with 1020 as digits 3 to 6, so a build for bank "1020" pays into it and one for "1060"
// does not.
constexpr char kKontoPKO[] = "12102012340000000000001234";

// Adds to the shared fixture a reading of the written file, so that a test can check who is paid
// and in what order without comparing whole rows.
class BudowaPrzelewow : public PrzelewyTest {
 protected:
  // The path is worked out at the call, so after SymbolZestawu is changed this reads the list of
  // the new set. The surnames come in the order of the rows.
  std::vector<std::string> NazwiskaWPliku() const {
    std::vector<std::string> nazwiska;
    // The file pads a surname with blanks to 20 characters; they are trimmed so that the tests can
    // compare plain names.
    for (const RekordPrzelewu& p : CzytajPrzelewy(SciezkaPrzelewow()))
      nazwiska.push_back(platform::RTrim(p.Nazwisko));
    return nazwiska;
  }
};

// A list joins the build when its letter is among the letters of the set symbol, and one without a
// letter joins each of the sets tried here. The order of the payments is the registry's: "BA"
// gives the same file as "AB".
TEST_F(BudowaPrzelewow, SetTakesTheListsOfItsLettersAndThoseWithoutALetter) {
  ZapiszRejestrList({ListaRejestruPrzelewow("ADM", "A"), ListaRejestruPrzelewow("NAU", "B"),
                     ListaRejestruPrzelewow("OBS", "C"), ListaRejestruPrzelewow("BEZ", "")});
  // One employee per list, named after it, so a surname in the file tells which list was taken.
  for (const char* skrot : {"ADM", "NAU", "OBS", "BEZ"})
    ZapiszKartyListy(skrot, {KartaPrzelewu(std::string("P") + skrot, 100, 0, kKontoPKO)});
  struct Przypadek {
    const char* zestaw;
    std::vector<std::string> nazwiska;
  };
  for (const Przypadek& p :
       {Przypadek{"AB", {"PADM", "PNAU", "PBEZ"}}, Przypadek{"C", {"POBS", "PBEZ"}},
        Przypadek{"BA", {"PADM", "PNAU", "PBEZ"}}}) {
    // The symbol both chooses the lists and names the file, so it is set before the build and left
    // unchanged until the file is read.
    SymbolZestawu = p.zestaw;
    ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020")));
    EXPECT_EQ(NazwiskaWPliku(), p.nazwiska) << p.zestaw;
    // With one paid employee in each list taken, the number of lists equals the number of
    // surnames.
    EXPECT_EQ(LiczbaList, static_cast<int>(p.nazwiska.size()));
  }
}

// A set matching no list, or lists whose cards set no amount for the bank,
// give an empty transfer list in place of the previous one, and the closing
// message says that it pays nobody and why.
TEST_F(BudowaPrzelewow, ABuildThatPaysNobodyWritesAnEmptyListAndSaysWhy) {
  // Both lists have a letter, so "X" takes neither; a list without a letter would join that set as
  // well. "AB" takes both, and there the amounts of zero are the reason that nobody is paid.
  ZapiszRejestrList({ListaRejestruPrzelewow("ADM", "A"), ListaRejestruPrzelewow("NAU", "B")});
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 0, 0, kKontoPKO)});
  ZapiszKartyListy("NAU", {KartaPrzelewu("WÓJCIK", 0, 0, kKontoPKO)});
  for (const char* zestaw : {"X", "AB"}) {
    SymbolZestawu = zestaw;
    // The previous payment is to an account of the same bank, so its replacement asks no question
    // and the closing message is the only one to answer.
    ZapiszPrzelewy({PrzelewKarty(1, "STARY", 5, kKontoPKO)});
    // Each case has its own script, so the count of messages below is of this build alone.
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kOk);
    // A total of 0.0 means that an empty file was written; an optional without a value, which
    // stands for no file, would not compare equal to it.
    EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 0.0);
    // The name holds the list date turned round, 10-05-2009 as 20090510, and then the set symbol.
    // The empty content shows that the row of STARY is gone.
    EXPECT_EQ(PlikPlatnika(std::string("ROR\\ROR20090510") + zestaw + ".dat"), "");
    EXPECT_EQ(LiczbaWierszy, 0);
    ASSERT_EQ(okna.Shown().size(), 1u);
    EXPECT_EQ(okna.Shown()[0].prompt,
              std::string("Zbiór ROR sporządzony 0905\nNie zawiera żadnego przelewu: nikt na "
                          "listach zestawu ") +
                  zestaw + " nie ma kwoty do przelewu na konto.");
    EXPECT_EQ(okna.Shown()[0].style, mb::kInformation);
  }
}

TEST_F(BudowaPrzelewow, MissingSetOrBankNumberIsRefusedAndThePreviousFileStays) {
  // A card that would be paid, so that the refusal alone explains why nothing is written.
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 100, 0, kKontoPKO)});
  ZapiszPrzelewy({PrzelewKarty(1, "STARY", 5, kKontoPKO)});
  // Kept as the file's whole text, so that the comparison at the end notices a change of even one
  // character.
  const std::string poprzedni = PlikPlatnika("ROR\\ROR20090510AB.dat");
  struct Przypadek {
    const char* zestaw;
    const char* bank;
    const char* komunikat;
  };
  // The first three cases have a bank number and differ in the set symbol: empty, holding path
  // separators, holding a blank. The symbol becomes part of a file name, so it has to be a plain
  // one. The last case has a good symbol and no bank number.
  for (const Przypadek& p :
       {Przypadek{"", "1020", "Ustal zestaw "}, Przypadek{"A\\..\\B", "1020", "Ustal zestaw "},
        Przypadek{"A B", "1020", "Ustal zestaw "},
        Przypadek{"AB", "", "Ustal nr unikatowy banku 0d 3 do 6 cyfry konta"}}) {
    SymbolZestawu = p.zestaw;
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kOk);
    // A refusal returns no value at all, which differs from the 0.0 of a list that pays nobody.
    EXPECT_FALSE(BudujPrzelewy(ZamowienieBanku(p.bank)));
    ASSERT_EQ(okna.Shown().size(), 1u);
    EXPECT_EQ(okna.Shown()[0].prompt, p.komunikat);
    EXPECT_EQ(okna.Shown()[0].style, mb::kOkOnly);
  }
  SymbolZestawu = "AB";
  EXPECT_EQ(PlikPlatnika("ROR\\ROR20090510AB.dat"), poprzedni);
}

// A bank amount above zero is paid together with the benefits; otherwise the benefits are paid
// alone and the bank amount is not set off against them. So 800 and 50 give 850, while -100 and 50
// give 50, not -50. When what remains is exactly zero, the card gives no payment.
TEST_F(BudowaPrzelewow, CardAmountIsTheBankAmountWithBenefitsOrTheBenefitsAlone) {
  struct Przypadek {
    double ror;
    double zasilki;
    std::vector<double> kwoty;
  };
  for (const Przypadek& p : {Przypadek{800, 50, {850}}, Przypadek{-100, 50, {50}},
                             Przypadek{0, 0, {}}, Przypadek{-100, 0, {}}, Przypadek{0, 30, {30}}}) {
    ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", p.ror, p.zasilki, kKontoPKO)});
    // Only a case that pays nobody ends with a message, so an answer is queued for those cases
    // alone.
    if (p.kwoty.empty())
      dialogi.Answer(answer::kOk);  // the list pays nobody
    // This checks that a file was written, not that the total is above zero: an optional holding
    // 0.0 is true as well.
    ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020")));
    std::vector<double> kwoty;
    for (const RekordPrzelewu& r : CzytajPrzelewy(SciezkaPrzelewow()))
      kwoty.push_back(r.Kwota);
    EXPECT_EQ(kwoty, p.kwoty) << p.ror << " " << p.zasilki;
  }
}

// An additional list's line for the bank's account.
RekordListyDodatkowej LiniaDodatkowa() {
  // The base from which the tests make their own lines: an employee taxed at 18 % with an account
  // at bank 1020.
  RekordListyDodatkowej r;
  r.Nazwisko = "NOWAK";
  r.Imie = "ANNA";
  r.StawkaPodatku = 0.18;
  // For additional payments and overtime hours this amount only has to differ from zero for the
  // line to be paid, and the transfer is the net worked out from the line. For the other
  // additional lists it is itself the sum transferred, so their tests replace it.
  r.KwotaROR = 1;
  r.NumerKontaROR = kKontoPKO;
  // Zero leaves the whole yearly ceiling free, so contributions are charged in full unless a test
  // raises this.
  r.BruttoOd01 = 0;
  return r;
}

TEST_F(BudowaPrzelewow, NegativeAmountIsLeftOutAndListedInTheClosingMessage) {
  // NOWAK gets 800 + 50. WÓJCIK's -300 is passed over and the benefits of 50 are paid, which makes
  // 850 in all. KOWALSKI is listed with the benefits of -20 and not with -120. INNY, below zero
  // too, is named only under the other bank. ZIELIŃSKA's amount comes to exactly zero, so she is
  // neither paid nor listed.
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 800, 0, kKontoPKO),
                           KartaPrzelewu("KOWALSKI", -100, -20, kKontoPKO),
                           KartaPrzelewu("WÓJCIK", -300, 50, kKontoPKO),
                           KartaPrzelewu("INNY", -100, -30, "12106012340000000000001234"),
                           KartaPrzelewu("ZIELIŃSKA", -50.5, 0, kKontoPKO)});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 850.0);
  EXPECT_EQ(NazwiskaWPliku(), (std::vector<std::string>{"NOWAK", "WÓJCIK"}));
  EXPECT_EQ(LiczbaWierszy, 2);
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których kwota nie jest większa od zera:\n"
            "KOWALSKI JAN: -20,00 zł\n\n"
            "Pominięto przelewy, których konto nie należy do tego banku:\n"
            "INNY JAN: -30,00 zł, konto 12106012340000000000001234");
  EXPECT_EQ(dialogi.Shown()[0].title, std::string("Zestawienie ROR Do Banku ") + kPKO);
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
}

// The amount is rounded to grosze as the build takes it, as the program rounds
// money; one that rounds to 0,00 is left out and listed like a negative one.
TEST_F(BudowaPrzelewow, AmountIsTakenRoundedToGroszeAndOneOfNoGroszIsLeftOut) {
  // 10.005 is taken as 10 and 0.004 as 0. The sum of 0.1 and 0.2 is slightly above 0.3 in binary,
  // and rounding makes it equal to 0.3, so the comparisons below can be exact.
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 10.005, 0, kKontoPKO),
                           KartaPrzelewu("GROSZ", 0.004, 0, kKontoPKO),
                           KartaPrzelewu("WÓJCIK", 0.1, 0.2, kKontoPKO)});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 10.3);
  std::vector<double> kwoty;
  for (const RekordPrzelewu& p : CzytajPrzelewy(SciezkaPrzelewow()))
    kwoty.push_back(p.Kwota);
  EXPECT_EQ(kwoty, (std::vector<double>{10, 0.3}));
  // A whole amount stands in the file without decimals, so the rounded value is what was stored,
  // not merely what the message shows.
  EXPECT_NE(PlikPlatnika("ROR\\ROR20090510AB.dat").find("\",10,\"20090510\""), std::string::npos);
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których kwota nie jest większa od zera:\n"
            "GROSZ JAN: 0,00 zł");
}

TEST_F(BudowaPrzelewow, NegativeStoredAmountOfAnAdditionalListIsLeftOut) {
  // The stored amount of a 13th salary is transferred as it is, so here the sign comes from the
  // file and not from a calculation of the net.
  RekordListyDodatkowej ujemna = LiniaDodatkowa();
  ujemna.KwotaROR = -321.5;
  RekordListyDodatkowej dodatnia = LiniaDodatkowa();
  dodatnia.Nazwisko = "WÓJCIK";
  dodatnia.KwotaROR = 400;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "ADM", "0905"),
      {ujemna, dodatnia});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020", "Trzynastka")), 400.0);
  EXPECT_EQ(NazwiskaWPliku(), std::vector<std::string>{"WÓJCIK"});
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których kwota nie jest większa od zera:\n"
            "NOWAK ANNA: -321,50 zł");
}

// The year's file of 13th salaries holds March's, paid then, beside May's:
// May's transfers pay May's alone (and a line never computed, of no month),
// not March's again.
TEST_F(BudowaPrzelewow, AMonthsTransfersOf13thSalariesPayThatMonthsLinesAlone) {
  RekordListyDodatkowej marzec = LiniaDodatkowa();
  marzec.Brutto = 4800;
  marzec.KwotaROR = 3615.91;
  // The month of this date decides whether the line belongs to the build: March's line is left out
  // of the list of 10-05-2009.
  marzec.Pole32 = "31-03-2009";
  RekordListyDodatkowej maj = LiniaDodatkowa();
  maj.Nazwisko = "WÓJCIK";
  maj.Brutto = 700;
  maj.KwotaROR = 530.4;
  maj.Pole32 = "10-05-2009";
  // Pole32 stays unset, and such a line is paid with the month being built.
  RekordListyDodatkowej bezDaty = LiniaDodatkowa();
  bezDaty.Nazwisko = "ZIELIŃSKA";
  bezDaty.KwotaROR = 100;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "ADM", "0905"),
      {marzec, maj, bezDaty});
  // 530.4 of May and 100 of the undated line; with March's 3 615.91 the total would be 4 246.31.
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020", "Trzynastka")), 630.4);
  EXPECT_EQ(NazwiskaWPliku(), (std::vector<std::string>{"WÓJCIK", "ZIELIŃSKA"}));
}

// Every employee of another bank is named in the closing message with the
// amount and the account, so that nobody is left unpaid unseen.
TEST_F(BudowaPrzelewow, BankNumberTakesAccountsWithItFromTheThirdDigitOrAtTheStart) {
  // For "1020" the number is found at digits 3 to 6 of TRZECI and at digits 1 to 4 of POCZATEK.
  // Leading blanks are dropped before the digits are counted, so ZBLANKAMI is paid too: 10 + 20 +
  // 40 = 70.
  ZapiszKartyListy("ADM", {KartaPrzelewu("TRZECI", 10, 0, "12102012340000000000001234"),
                           KartaPrzelewu("POCZATEK", 20, 0, "10201234000000000000001234"),
                           KartaPrzelewu("INNY", 30, 0, "12106012340000000000001234"),
                           KartaPrzelewu("ZBLANKAMI", 40, 0, "  12102012340000000000001234"),
                           KartaPrzelewu("BEZKONTA", 50, 0, "")});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 70.0);
  EXPECT_EQ(NazwiskaWPliku(), (std::vector<std::string>{"TRZECI", "POCZATEK", "ZBLANKAMI"}));
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których konto nie należy do tego banku:\n"
            "INNY JAN: 30,00 zł, konto 12106012340000000000001234\n\n"
            "Pominięto przelewy bez poprawnego numeru konta (26 cyfr):\n"
            "BEZKONTA JAN: 50,00 zł, brak numeru konta");
  // The file is named by date and set, not by bank, so the build for 1060 would overwrite the
  // payments of 1020. The first answer is to the question about that, the second to the closing
  // message.
  dialogi.Answer(answer::kYes).Answer(answer::kOk);  // the list of 1020 is replaced
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1060")), 30.0);
  EXPECT_EQ(NazwiskaWPliku(), std::vector<std::string>{"INNY"});
}

// A card's account is paid as its 26 digits however it was grouped; one of
// other than 26 digits or with letters among them (earlier data) is left out
// and named beside those of another bank, and the others are paid.
TEST_F(BudowaPrzelewow, ACardsAccountNotOf26DigitsIsLeftOutAndNamed) {
  // "PL" in front and the dashes or blanks between groups do not count, so NOWAK and WÓJCIK have
  // good accounts. KRÓTKIE has 25 digits and DŁUGIE 27, and LITERY has two letters O in place of
  // zeros. These three carry the number of the right bank and are still left out, under a heading
  // of their own.
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 10, 0, "PL12-1020-1234-0000-0000-0000-1234"),
                           KartaPrzelewu("KRÓTKIE", 20, 0, "1210201234000000000000123"),
                           KartaPrzelewu("DŁUGIE", 30, 0, "121020123400000000000012345"),
                           KartaPrzelewu("LITERY", 40, 0, "12102012340000000000OO1234"),
                           KartaPrzelewu("INNY", 50, 0, "12106012340000000000001234"),
                           KartaPrzelewu("WÓJCIK", 60, 0, "12 1020 1234 0000 0000 0000 5678")});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 70.0);
  std::vector<std::string> konta;
  for (const RekordPrzelewu& p : CzytajPrzelewy(SciezkaPrzelewow()))
    konta.push_back(p.NumerKonta);
  EXPECT_EQ(konta,
            (std::vector<std::string>{"12102012340000000000001234", "12102012340000000000005678"}));
  EXPECT_EQ(dialogi.Prompts().back(),
            "Zbiór ROR sporządzony 0905\n\n"
            "Pominięto przelewy, których konto nie należy do tego banku:\n"
            "INNY JAN: 50,00 zł, konto 12106012340000000000001234\n\n"
            "Pominięto przelewy bez poprawnego numeru konta (26 cyfr):\n"
            "KRÓTKIE JAN: 20,00 zł, konto 1210201234000000000000123\n"
            "DŁUGIE JAN: 30,00 zł, konto 121020123400000000000012345\n"
            "LITERY JAN: 40,00 zł, konto 12102012340000000000OO1234");
}

// An account typed as bank documents write it, with blanks, is found in its
// bank by digits 3 to 10 and paid into it, as its 26 digits.
TEST_F(BudowaPrzelewow, AnAccountTypedWithBlanksIsPaidIntoTheBankOfItsDigits) {
  const std::string konto = "61 1090 1362 0000 0001 2345 6789";
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 2496.2, 0, konto)});
  // Four digits match digits 3 to 6 of the account, eight match digits 3 to 10, and a blank typed
  // in the bank number makes no difference.
  for (const char* bank : {"1090", "10901362", "1090 1362"}) {
    SCOPED_TRACE(bank);
    EXPECT_EQ(BudujPrzelewy(ZamowienieBanku(bank)), 2496.2);
    const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    ASSERT_EQ(przelewy.size(), 1u);
    EXPECT_EQ(przelewy[0].NumerKonta, "61109013620000000123456789");
  }
  // The second and third build replace a list made under another form of the same bank's number,
  // and no question is asked, because the account in it belongs to the bank under each form.
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(BudowaPrzelewow, LongSurnamesAreCutAndAccountsTakenAsTheirDigits) {
  // The surname is cut to the 20 characters its field holds, with Ę counted as one. The account
  // has 26 digits once the blanks are gone, and here the bank number stands at its start.
  ZapiszKartyListy("ADM", {KartaPrzelewu("GRZEGORZEWSKA-BRZĘCZYSZCZYKIEWICZ", 10, 0,
                                         "1020 1234 5678 9012 3456 7890 12")});
  ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020")));
  const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_EQ(przelewy[0].Nazwisko, "GRZEGORZEWSKA-BRZĘCZ");
  EXPECT_EQ(przelewy[0].NumerKonta, "10201234567890123456789012");
}

TEST_F(BudowaPrzelewow, SmallBuildWritesTheWholeFile) {
  // ZERO has no amount and takes no row number, so WÓJCIK, third among the cards, is row 2 of the
  // file.
  ZapiszKartyListy(
      "ADM", {KartaPrzelewu("NOWAK", 800, 50, kKontoPKO), KartaPrzelewu("ZERO", 0, 0, kKontoPKO),
              KartaPrzelewu("WÓJCIK", 1234.5, 0, "10201234000000000000001234")});
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 2084.5);
  // The address is one field of 54 characters: 6 for the postal code, 20 for the town, 20 for the
  // street and 4 for each of the two numbers. A changed width would shift the parts after it.
  const std::string adres = "00-950Warszawa            Marszałkowska       12  5   ";
  // A row is the number, the surname padded to 20, the first name padded to 14, the account, the
  // amount unquoted with a decimal point, the date, the address, the payment text and two empty
  // fields. The two blanks before "za" are right: one closes the list type's text and the other
  // belongs to the sentence.
  EXPECT_EQ(
      PlikPlatnika("ROR\\ROR20090510AB.dat"),
      "1,\"NOWAK               \",\"JAN           \",\"12102012340000000000001234\",850,"
      "\"20090510\",\"" +
          adres +
          "\",\"Wpłata na ROR z Lista płac  za 10-05-2009\",,\r\n"
          "2,\"WÓJCIK              \",\"JAN           \",\"10201234000000000000001234\",1234.5,"
          "\"20090510\",\"" +
          adres + "\",\"Wpłata na ROR z Lista płac  za 10-05-2009\",,\r\n");
  EXPECT_EQ(LiczbaWierszy, 2);
  EXPECT_EQ(ZestawZUS, "AB");
}

// The period of the cards read is the order's list date's, whatever the shared
// period says; the build leaves the shared period to the main window.
TEST_F(BudowaPrzelewow, PeriodOfTheFilesReadFollowsTheListDate) {
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 10, 0, kKontoPKO)});
  // With the shared period empty, the cards of 0905 can be found only through the order's date,
  // 10-05-2009.
  OkresListy = "";
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 10.0);
  EXPECT_EQ(OkresListy, "");
}

TEST_F(BudowaPrzelewow, BuildingTwiceLeavesOnlyTheSecondList) {
  // Both builds are for the same bank, date and set, so the second replaces the file without a
  // question, and PIERWSZY must not remain beside DRUGI.
  ZapiszKartyListy("ADM", {KartaPrzelewu("PIERWSZY", 10, 0, kKontoPKO)});
  ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020")));
  ZapiszKartyListy("ADM", {KartaPrzelewu("DRUGI", 20, 0, kKontoPKO)});
  ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020")));
  EXPECT_EQ(NazwiskaWPliku(), std::vector<std::string>{"DRUGI"});
}

// Additional payments and hours transfer a net worked out from the line; 13th salaries, jubilee
// awards and holiday benefits transfer the stored KwotaROR. The 13th salary case gives addition
// number "3" and is still paid its whole stored amount.
TEST_F(BudowaPrzelewow, AdditionalListsTransferTheNetOrTheStoredAmount) {
  struct Przypadek {
    const char* opis;
    RodzajListyDodatkowej lista;
    const char* rodzaj;
    const char* dodatek;
    // Changes the base line for one case. The lambdas capture nothing, which is what lets them be
    // held as plain function pointers.
    void (*ustaw)(RekordListyDodatkowej&);
    std::vector<double> kwoty;
  };
  const Przypadek przypadki[] = {
      {"payment 3",
       RodzajListyDodatkowej::kDodatki,
       "Dodatkowe",
       "3",
       [](RekordListyDodatkowej& r) { r.Kwota3 = 1000; },
       {697.24}},
      {"above the ceiling and the first threshold: 32 % of the tax base",
       RodzajListyDodatkowej::kDodatki,
       "Dodatkowe",
       "3",
       [](RekordListyDodatkowej& r) {
         // The ceiling of 95 790 is already passed, so the 1 000 bears sickness of 24,50 alone.
         // That leaves 975,50, with health 75,60 + 12,19 and tax 976 x 32 % less 75,60 = 237, so
         // 650,71.
         r.Kwota3 = 1000;
         r.BruttoOd01 = 100000;
       },
       {650.71}},
      {"crossing the ceiling past the threshold: charged as the list charges it",
       RodzajListyDodatkowej::kDodatki,
       "Dodatkowe",
       "3",
       [](RekordListyDodatkowej& r) {
         // Only 500 bears pension and disability, 48,80 and 7,50, while sickness of 24,50 is on
         // the whole amount. That leaves 919,20, with health 71,24 + 11,49 and tax 919 x 32 % less
         // 71,24 = 223, so 613,47.
         r.Kwota3 = 1000;
         r.BruttoOd01 = 95790 - 500;  // 500 under the year's ceiling
       },
       {613.47}},
      {"no bank amount",
       RodzajListyDodatkowej::kDodatki,
       "Dodatkowe",
       "3",
       [](RekordListyDodatkowej& r) {
         r.Kwota3 = 1000;
         // Payment 3 has a net, but a bank amount of zero means that nothing of this line goes to
         // the account.
         r.KwotaROR = 0;
       },
       {}},
      {"payment 3 typed with blanks around it",
       RodzajListyDodatkowej::kDodatki,
       "Dodatkowe",
       " 3 ",
       [](RekordListyDodatkowej& r) { r.Kwota3 = 1000; },
       {697.24}},
      {"hours total",
       RodzajListyDodatkowej::kGodziny,
       "Godziny nadliczbowe",
       "",
       [](RekordListyDodatkowej& r) { r.RazemKwota = 1000; },
       {697.24}},
      {"hours above the ceiling: sickness only, as the hours list charges it",
       RodzajListyDodatkowej::kGodziny,
       "Godziny nadliczbowe",
       "",
       [](RekordListyDodatkowej& r) {
         // The contributions are those of the additional payment above the ceiling, but the tax
         // here stays at the line's 18 %: 976 x 18 % less 75,60 = 100, so 787,71.
         r.RazemKwota = 1000;
         r.BruttoOd01 = 100000;
       },
       {787.71}},
      {"hours of kind 2: its part, 400 of 1 000, of the slip's 697,24",
       RodzajListyDodatkowej::kGodziny,
       "Godziny nadliczbowe",
       "2",
       [](RekordListyDodatkowej& r) {
         // The net is worked on the total of the hours and then shared by gross: 697,24 x 400 / 1
         // 000 = 278,896, rounded to 278,90.
         r.RazemKwota = 1000;
         r.Kwota1 = 600;
         r.Kwota2 = 400;
       },
       {278.90}},
      {"hours with none of kind 2",
       RodzajListyDodatkowej::kGodziny,
       "Godziny nadliczbowe",
       "2",
       [](RekordListyDodatkowej& r) {
         r.RazemKwota = 1000;
         r.Kwota1 = 1000;
       },
       {}},
      {"13th salary",
       RodzajListyDodatkowej::kTrzynastki,
       "Trzynastka",
       "3",
       [](RekordListyDodatkowej& r) { r.KwotaROR = 321.5; },
       {321.5}},
      {"jubilee award",
       RodzajListyDodatkowej::kJubileusze,
       "Jubileusze",
       "",
       [](RekordListyDodatkowej& r) { r.KwotaROR = 2000; },
       {2000}},
      {"holiday benefit",
       RodzajListyDodatkowej::kUrlopy,
       "Świadczenia urlopowe",
       "",
       [](RekordListyDodatkowej& r) { r.KwotaROR = 950.4; },
       {950.4}},
  };
  for (const Przypadek& p : przypadki) {
    // A fresh line for each case, so that nothing set by one case reaches the next.
    RekordListyDodatkowej linia = LiniaDodatkowa();
    p.ustaw(linia);
    // The enum value chooses where the line is saved and the list type's text chooses where the
    // build looks, so the two have to name the same list in each case.
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(p.lista, "ADM", "0905"), {linia});
    if (p.kwoty.empty())
      dialogi.Answer(answer::kOk);  // the list pays nobody
    ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020", p.rodzaj, p.dodatek))) << p.opis;
    const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    std::vector<double> kwoty;
    for (const RekordPrzelewu& r : przelewy) {
      kwoty.push_back(r.Kwota);
      // A payment from an additional list has a blank address, kept at the full 54 characters so
      // that the field is as wide as in a card's row.
      EXPECT_EQ(r.Adres, std::string(54, ' ')) << p.opis;
      EXPECT_EQ(r.Tresc, std::string("Wpłata na ROR z ") + p.rodzaj + " za 10-05-2009");
    }
    EXPECT_EQ(kwoty, p.kwoty) << p.opis;
  }
}

// The kinds of an additional-payments line share its room under the yearly
// ceiling and its tax in the line's order, each after the kinds before it, so
// the transfers of its kinds, one build per kind, add up to the line's net.
// By hand, at 2009's rates: kind 1 of 2 000 with 2 600 of room left is charged
// whole (contributions 274,20, health 133,75 + 21,57, tax 1 726 x 32 % less
// 133,75 = 419: 1 151,48); kind 6 of 10 000 has 600 of room left (pension
// 58,56, disability 9,00, sickness 245,00, health 750,78 + 121,09) and the rest
// of the line's tax, 11 413 x 32 % less 884,53 = 2 768, less 419: 2 349, so
// 6 466,57; the line 7 618,05. Far below the ceiling, kind 2 of 500 takes the
// line's tax of 133 less kind 1's 88: 45, so 347,62. Kind 2 of 1 200 freed
// from contributions ("010") bears none, health 93,00 + 15,00 and tax 216 less
// 93,00 = 123: 969,00. A kind alone is the line.
TEST_F(BudowaPrzelewow, TheTransfersOfALinesKindsAddUpToItsNet) {
  struct Przypadek {
    const char* opis;
    void (*ustaw)(RekordListyDodatkowej&);
    std::vector<double> kwoty;  // the transfer of each kind with an amount, in order
    double netto;               // the line's net
  };
  const Przypadek przypadki[] = {
      {"two kinds near the ceiling: 2 600 of room",
       testkit::DwaRodzajePrzyPulapie,
       {1151.48, 6466.57},
       7618.05},
      {"two kinds far below the ceiling: kind 2 taxed after kind 1",
       testkit::DwaRodzajeDalekoOdPulapu,
       {697.24, 347.62},
       1044.86},
      {"a kind freed from contributions beside a normal one",
       testkit::RodzajBezSkladekObokZwyklego,
       {969.00, 697.24},
       1666.24},
      {"one kind alone", testkit::JedenRodzaj, {697.24}, 697.24},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej linia = LiniaDodatkowa();
    p.ustaw(linia);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0905"), {linia});
    std::vector<double> kwoty;
    double razem = 0;
    // The pointers lead into this case's line, so that kind number n can be read as element n - 1.
    const platform::Variant* rodzaje[] = {&linia.Kwota1, &linia.Kwota2, &linia.Kwota3,
                                          &linia.Kwota4, &linia.Kwota5, &linia.Kwota6,
                                          &linia.Kwota7};
    // Each build overwrites the file of the one before, so the amounts are collected from the
    // returned totals; with a single line in the list the total is that line's transfer.
    for (int numer = 1; numer <= 7; ++numer) {
      const bool bezKwoty = LiczbaPola(*rodzaje[numer - 1]) == 0;
      if (bezKwoty)
        dialogi.Answer(answer::kOk);  // the list pays nobody
      const std::optional<double> kwota =
          BudujPrzelewy(ZamowienieBanku("1020", "Dodatkowe", std::to_string(numer)));
      ASSERT_TRUE(kwota);
      // A kind without an amount returns 0.0, which is left out so that the amounts match the
      // expected list one for one.
      if (bezKwoty)
        continue;
      kwoty.push_back(*kwota);
      // Rounded after each addition, so that binary remainders do not build up and the sum can be
      // compared exactly with the line's net.
      razem = Grosze(razem + *kwota);
    }
    EXPECT_EQ(kwoty, p.kwoty);
    EXPECT_EQ(razem, p.netto);
  }
}

TEST_F(BudowaPrzelewow, MissingCardFileIsReportedAndTheOtherListsAreBuilt) {
  // No card file is written for NAU, which stands between the other two in the registry. OBS has
  // the letter A, so it is read after the missing file and shows that the build goes on.
  ZapiszRejestrList({ListaRejestruPrzelewow("ADM", "A"), ListaRejestruPrzelewow("NAU", "B"),
                     ListaRejestruPrzelewow("OBS", "A")});
  ZapiszKartyListy("ADM", {KartaPrzelewu("NOWAK", 100, 0, kKontoPKO)});
  ZapiszKartyListy("OBS", {KartaPrzelewu("WÓJCIK", 50, 0, kKontoPKO)});
  dialogi.Answer(answer::kOk);
  EXPECT_EQ(BudujPrzelewy(ZamowienieBanku("1020")), 150.0);
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  // The message joins the period and the list's symbol, padded with blanks to 8 characters.
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak Kartoteki za okres 0905NAU     ");
  EXPECT_EQ(dialogi.Shown()[0].title, std::string("Zestawienie ROR Do Banku ") + kPKO);
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
  EXPECT_EQ(NazwiskaWPliku(), (std::vector<std::string>{"NOWAK", "WÓJCIK"}));
}

// The net of payment 3 of 1000 is 697,24 at 2009's rates; a rates file without
// a record of 2009 refuses the build, naming the year, and keeps the previous
// file.
TEST_F(BudowaPrzelewow, TheNetsAreOfTheListYearsRatesAndAYearWithoutRatesIsRefused) {
  RekordListyDodatkowej linia = LiniaDodatkowa();
  linia.Kwota3 = 1000;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0905"), {linia});

  ASSERT_TRUE(BudujPrzelewy(ZamowienieBanku("1020", "Dodatkowe", "3")));
  const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_DOUBLE_EQ(przelewy[0].Kwota, 697.24);

  const std::string poprzedni = PlikPlatnika("ROR\\ROR20090510AB.dat");
  // The same rates are saved under 2010 alone, so the missing year is the only reason for the
  // refusal, and the rates of another year are not used in its place.
  testkit::ZapiszStawki(SciezkaDanych, {testkit::RekordStawekZWartosci(stawki_, "2010")});
  dialogi.Answer(answer::kOk);
  EXPECT_FALSE(BudujPrzelewy(ZamowienieBanku("1020", "Dodatkowe", "3")));
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, TrescBrakuStawekRoku("2009"));
  EXPECT_EQ(PlikPlatnika("ROR\\ROR20090510AB.dat"), poprzedni);
}

TEST_F(BudowaPrzelewow, FailuresWriteNothingAndKeepThePreviousFile) {
  ZapiszPrzelewy({PrzelewKarty(1, "STARY", 5, kKontoPKO)});
  const std::string poprzedni = PlikPlatnika("ROR\\ROR20090510AB.dat");
  struct Przypadek {
    const char* opis;
    void (*przygotuj)(const testkit::DataFolder&);
    const char* rodzaj;
    const char* komunikat;
    const char* tytul;
  };
  // Nothing is restored between the cases, so each one runs on the folder as the earlier ones left
  // it. The removal of the registry comes last because no later build could find its lists.
  const Przypadek przypadki[] = {
      {"card file cut short",
       [](const testkit::DataFolder& f) {
         // The file ends after the first surname, so reading the card fails partway, and the
         // payments of a list read only in part must not reach the file.
         f.WriteFile("ORVETA\\karta\\ADM0905.dta", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");
       },
       "Lista płac ", "Błąd nr.62 w linii 3", "Błąd"},
      {"unknown list type", [](const testkit::DataFolder&) {}, "Premie", "Zle wybrany typ listy ! ",
       "Nie przewidzialem tego ruchu "},
      {"no registry",
       [](const testkit::DataFolder& f) {
         // Without the registry no list is known, so the message names the period alone, with no
         // list symbol after it.
         std::filesystem::remove(f.Path() / "ORVETA" / "instal.dat");
       },
       "Lista płac ", "Brak Kartoteki za okres 0905", "Zestawienie ROR Do Banku "},
  };
  for (const Przypadek& p : przypadki) {
    p.przygotuj(folder);
    testkit::ScriptedDialogs okna;
    okna.Answer(answer::kOk);
    EXPECT_FALSE(BudujPrzelewy(ZamowienieBanku("1020", p.rodzaj))) << p.opis;
    ASSERT_EQ(okna.Shown().size(), 1u) << p.opis;
    EXPECT_EQ(okna.Shown()[0].prompt, p.komunikat);
    // Only the beginning of the title is compared, because the title of a transfer list goes on
    // with the bank's caption.
    EXPECT_EQ(platform::Left(okna.Shown()[0].title, platform::Len(p.tytul)), p.tytul);
    EXPECT_EQ(PlikPlatnika("ROR\\ROR20090510AB.dat"), poprzedni) << p.opis;
  }
}

}  // namespace
}  // namespace trelvin
