// The page-1 window opened as the documents window opens it: the boxes filled
// from the personnel file, the person file and the payer, the employee found by
// his key in both, the missing files and employee, the scroll bar, the buttons
// and the employee both pages keep.
#include "social_insurance/frm_e101.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "records/rekord_osoby.h"
#include "social_insurance/e101_fixture.h"
#include "social_insurance/frm_e101_2.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;
using trelvin_test::KadryE101;

// These tests open page 1 against personnel and person files written for each case and read back
// what its boxes show. The global choice of employee, the payer's globals and the files have to be
// set before Show, since the window reads them when it opens and keeps the result until it is
// closed. The helpers compare the boxes with a list of expected texts in a fixed order. Later
// tests follow the scroll bar and the way page 2 stays open, or is opened anew, as page 1 closes
// and reopens.
class FrmE101Test : public trelvin_test::E101 {
 protected:
  // The boxes the opening fills, by name.
  std::vector<std::pair<const platform::TextBox*, std::string>> Wypelnione(
      const std::vector<std::string>& wartosci) {
    // Expected texts are matched to boxes by position alone, so the order of this list is part of
    // every test that uses it: thirteen boxes of the person, eleven of the payer, and the start of
    // employment last. A box added in the middle shifts all the expectations after it.
    FrmE101& o = *frmE101;
    const std::vector<const platform::TextBox*> pola = {&o.txtNazwisko,
                                                        &o.txtImie,
                                                        &o.txtDataUrodzenia,
                                                        &o.txtPoprzednie,
                                                        &o.txtObywatelstwo,
                                                        &o.TxtUlica,
                                                        &o.txtNr,
                                                        &o.txtSkrPocztowa,
                                                        &o.txtMiejscowosc,
                                                        &o.txtKodPocztowy,
                                                        &o.txtPanstwo,
                                                        &o.txtNrUbezpieczenia,
                                                        &o.txtDNI,
                                                        &o.txtNazwaP,
                                                        &o.txtNrIdentyfikacyjny,
                                                        &o.txtTelefonP,
                                                        &o.txtUlicaP,
                                                        &o.txtNrP,
                                                        &o.txtMiejscowoscP,
                                                        &o.txtKodP,
                                                        &o.txtPanstwoP,
                                                        &o.txtMailP,
                                                        &o.txtFAXP,
                                                        &o.txtSkrPocztowaP,
                                                        &o.txtzatrudnienieOd};
    std::vector<std::pair<const platform::TextBox*, std::string>> pary;
    // A list shorter than the boxes expects the remaining ones to be empty.
    for (std::size_t i = 0; i < pola.size(); ++i)
      pary.emplace_back(pola[i], i < wartosci.size() ? wartosci[i] : "");
    return pary;
  }

  // The names of the files in the payer's documents folder, in order.
  std::vector<std::string> PlikiDokumentow() const {
    // The directory iterator gives the files in no set order, so they are sorted to be compared
    // with a fixed list.
    std::vector<std::string> nazwy;
    for (const auto& plik :
         std::filesystem::directory_iterator(data_.Path() / "ORVETA" / "dokumenty"))
      nazwy.push_back(plik.path().filename().string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }

  // Each failure names its box, since the same text, such as "Polska", can belong to several.
  void OczekujPol(const std::vector<std::string>& wartosci) {
    for (const auto& [pole, wartosc] : Wypelnione(wartosci))
      EXPECT_EQ(pole->Text(), wartosc) << pole->Name();
  }

  // The boxes of the person (up to the employer's) and the start of the
  // employment, with the fixture's payer between them.
  void OczekujPolZPlatnikiem(std::vector<std::string> osoba, const std::string& zatrudniona) {
    // `osoba` must bring exactly the thirteen texts up to txtDNI, or the payer's would land in the
    // wrong boxes. It is taken by value so that they can be appended. The e-mail, fax and box
    // number keep the trailing spaces of their places in the payer's contact text: 15 characters
    // and 35 spaces make 50, 12 and 8 make 20, 7 and 23 make 30.
    osoba.insert(
        osoba.end(),
        {"ORVETA Wrona Marek", "NIP=6181002345 Regon=250123456", "62 753 11 22", "Łąkowa", "12a",
         "Kalisz", "62-800", "Polska", "biuro@orveta.pl" + std::string(35, ' '),
         "62 753 11 23" + std::string(8, ' '), "skr. 44" + std::string(23, ' '), zatrudniona});
    OczekujPol(osoba);
  }
};

TEST_F(FrmE101Test, FillsEveryBoxFromTheFirstRecordsOfTheKeyAndThePayer) {
  RekordKadr pierwszy = KadryE101("KOWALSKI", "Jan", "70051212345");
  pierwszy.DrugieImie = "Piotr";
  pierwszy.NazwiskoRodowe = "NOWICKI";
  pierwszy.PracaAktualnaOd = "01-02-2003";
  RekordKadr drugi = KadryE101("KOWALSKI-DRUGI", "Adam", "70051212345");
  // Two records share the PESEL and a third with another one stands before them. The window must
  // pass over NOWAK and stop at the first match, so nothing of KOWALSKI-DRUGI may appear.
  ZapiszKadry({KadryE101("NOWAK", "Ewa", "80010112345"), pierwszy, drugi});
  frmE101.Show();
  // The first and second names are joined by a space into "Jan Piotr". The birth date, address and
  // insurance number are not in the personnel record set up here; they come from the person file.
  OczekujPolZPlatnikiem({"KOWALSKI", "Jan Piotr", "12-05-1970", "NOWICKI", "POLSKIE", "Polna", "7",
                         "skr. 9", "Opatówek", "62-860", "Polska", "PL700512", "............"},
                        "01-02-2003");
  EXPECT_EQ(frmE101->Caption(), "Formularz E 101 Wspólnoty Europejskie");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmE101Test, ThePayerBoxesFollowWhatThePayerHolds) {
  // Regon is shown beside NIP when there is one, otherwise the payer's PESEL, and the "NIP=" label
  // stays even without a number. The three parts of the name are always joined by two spaces, so
  // three empty parts give two spaces. The contact text is cut by position: its first 50
  // characters are the e-mail, and in the second row the "62 1" after them is the fax.
  const struct {
    std::string nip, regon, nazwa, nazwisko, imie;
    platform::Variant kontakt;
    std::string identyfikator, nazwaP, mail, faks, skrytka;
  } przypadki[] = {
      {"6181002345", "", "ORVETA", "Wrona", "Marek", std::string("a@b.pl"),
       "NIP=6181002345 PESEL=61020312345", "ORVETA Wrona Marek", "a@b.pl", "", ""},
      {"", "250123456", "", "", "", std::string(std::string(50, 'm') + "62 1"),
       "NIP= Regon=250123456", "  ", std::string(50, 'm'), "62 1", ""},
      {"", "", "ORVETA", "", "", platform::Variant(), "NIP= PESEL=61020312345", "ORVETA  ", "", "",
       ""},
  };
  ZapiszKadry({KadryE101("KOWALSKI", "Jan", "70051212345")});
  for (const auto& p : przypadki) {
    // The payer's data are globals that the window reads while opening, so they are set before
    // Show.
    NipPlatnika = p.nip;
    RegonPlatnika = p.regon;
    NazwaPlatnika = p.nazwa;
    NazwiskoPlatnika = p.nazwisko;
    ImiePlatnika = p.imie;
    KontaktPlatnika = p.kontakt;
    frmE101.Show();
    EXPECT_EQ(frmE101->txtNrIdentyfikacyjny.Text(), p.identyfikator);
    EXPECT_EQ(frmE101->txtNazwaP.Text(), p.nazwaP);
    EXPECT_EQ(frmE101->txtMailP.Text(), p.mail) << p.identyfikator;
    EXPECT_EQ(frmE101->txtFAXP.Text(), p.faks) << p.identyfikator;
    EXPECT_EQ(frmE101->txtSkrPocztowaP.Text(), p.skrytka) << p.identyfikator;
    // The window is closed so that the next row's Show loads it again; an open window would keep
    // the boxes of the row before.
    frmE101->cmdKoniec.Click();
  }
}

TEST_F(FrmE101Test, AForeignerIsFoundByHisPassport) {
  // The PESEL is empty, so only the passport number can identify her. KOWALSKI stands before her
  // in both files and must not be taken.
  RekordKadr obcy = KadryE101("SZEWCZENKO", "Oksana", "", "UKRAIŃSKIE", "EK1234567");
  obcy.PracaAktualnaOd = "15-01-2009";
  ZapiszKadry({KadryE101("KOWALSKI", "Jan", "70051212345"), obcy});
  RekordOsoby osoba = testkit::Osoba("SZEWCZENKO", "Oksana", "", 2);
  osoba.Obywatelstwo = "UKRAIŃSKIE";
  osoba.Paszport = "EK1234567";
  osoba.DataUrodzenia = "03-08-1985";
  osoba.Ulica = "Kaliska";
  ZapiszOsoby({trelvin_test::OsobaE101(), osoba});
  // The passport number takes the place of the PESEL as the key, for the personnel file and the
  // person file alike.
  Wybierz("SZEWCZENKO", "EK1234567");
  frmE101.Show();
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "SZEWCZENKO");
  EXPECT_EQ(frmE101->txtObywatelstwo.Text(), "UKRAIŃSKIE");
  EXPECT_EQ(frmE101->txtDataUrodzenia.Text(), "03-08-1985");
  EXPECT_EQ(frmE101->TxtUlica.Text(), "Kaliska");
  EXPECT_EQ(frmE101->txtzatrudnienieOd.Text(), "15-01-2009");
}

// The birth date, address and insurance number are the chosen employee's own:
// a person file without him, or none at all, leaves those boxes empty and shows
// nobody else's, while his personnel record still fills the rest.
TEST_F(FrmE101Test, WithoutHisPersonalRecordTheEmployeesAddressBoxesStayEmpty) {
  // The other person's birth date, street and insurance number are filled in on purpose, so that a
  // box showing the wrong person's data would fail the test.
  RekordOsoby nowak = testkit::Osoba("NOWAK", "Ewa", "80010112345", 2);
  nowak.DataUrodzenia = "01-01-1980";
  nowak.Ulica = "Długa";
  nowak.NrUbezpieczenia = "PL800101";
  RekordKadr kadry = KadryE101("KOWALSKI", "Jan", "70051212345");
  kadry.PracaAktualnaOd = "01-02-2003";
  ZapiszKadry({kadry});
  // The first round leaves a person file that holds only NOWAK; the second removes the file. Both
  // must give the same window and no message.
  for (bool plikOsob : {true, false}) {
    SCOPED_TRACE(plikOsob ? "a person file without him" : "no person file");
    if (plikOsob)
      ZapiszOsoby({nowak});
    else
      std::filesystem::remove(data_.Path() / "ORVETA" / "person" / "BUDOWA.per");
    frmE101.Show();
    FrmE101& o = *frmE101;
    EXPECT_EQ(o.txtNazwisko.Text(), "KOWALSKI");
    EXPECT_EQ(o.txtzatrudnienieOd.Text(), "01-02-2003");
    // The country is filled even without a personal record, unlike the other parts of the address,
    // which are checked for emptiness below.
    EXPECT_EQ(o.txtPanstwo.Text(), "Polska");
    EXPECT_EQ(o.txtNazwaP.Text(), "ORVETA Wrona Marek");
    for (const platform::TextBox* pole :
         {&o.txtDataUrodzenia, &o.TxtUlica, &o.txtNr, &o.txtSkrPocztowa, &o.txtMiejscowosc,
          &o.txtKodPocztowy, &o.txtNrUbezpieczenia})
      EXPECT_EQ(pole->Text(), "") << pole->Name();
    EXPECT_TRUE(dialogi_.Shown().empty());
    // Closing here makes the second round read the files again.
    o.cmdKoniec.Click();
  }
}

// A foreigner keyed by her passport, with neither PESEL nor NIP, whom the
// personnel file does not hold: the window is filled with the payer and her own
// personal record and says what it lacks; the page then prints both.
TEST_F(FrmE101Test, WithoutHerPersonnelRecordThePayerAndHerOwnDataAreFilledAndTheLackIsTold) {
  // She is only in the person file, and the personnel file holds somebody else, so the window has
  // to fall back on her personal record for the name and citizenship too.
  RekordOsoby kowalenko = testkit::Osoba("KOWALENKO", "OLENA", "", 2);
  kowalenko.Obywatelstwo = "UKRAIŃSKIE";
  kowalenko.Paszport = "FE7654321";
  kowalenko.DataUrodzenia = "14-02-1990";
  kowalenko.Ulica = "Kaliska";
  kowalenko.NrDomu = "3";
  kowalenko.Miejscowosc = "Opatówek";
  kowalenko.Kod = "62-860";
  ZapiszOsoby({trelvin_test::OsobaE101(), kowalenko});
  ZapiszKadry({KadryE101("KOWALSKI", "Jan", "70051212345")});
  Wybierz("KOWALENKO", "FE7654321");
  // The message appears while the window opens, so its answer has to be queued before Show.
  dialogi_.Answer(platform::answer::kOk);
  frmE101.Show();

  // The count is asserted first because the lines below read the first message.
  ASSERT_EQ(dialogi_.Shown().size(), 1u);
  EXPECT_EQ(dialogi_.Shown()[0].prompt,
            "Brak danych kadrowych osoby KOWALENKO OLENA (FE7654321) na liście BUDOWA. "
            "Wypełniono dane płatnika i dane osobowe; poprzednie nazwiska i datę zatrudnienia "
            "(pkt 3.1) wpisz ręcznie albo uzupełnij dane kadrowe (Placa > zakładka II).");
  EXPECT_EQ(dialogi_.Shown()[0].title, "Formularz E 101");
  EXPECT_EQ(dialogi_.Shown()[0].style, platform::mb::kExclamation);
  // The space after "OLENA" remains from joining the first name with an empty second one. The
  // previous surname and the start of employment are empty, the two things the message asks the
  // user to enter.
  OczekujPolZPlatnikiem({"KOWALENKO", "OLENA ", "14-02-1990", "", "UKRAIŃSKIE", "Kaliska", "3", "",
                         "Opatówek", "62-860", "Polska", "", "............"},
                        "");

  frmE101->cmdDrukuj.Click();
  const platform::Picture strona = frmE101->Picture2.Picture();
  // The employer's box starts at 190, 365, so its text stands at 195, 370; the surname's at 120,
  // 145 gives 125, 150.
  ASSERT_TRUE(trelvin_test::NapisW(strona, 195, 370));
  EXPECT_EQ(trelvin_test::NapisW(strona, 195, 370)->text, "ORVETA Wrona Marek");
  EXPECT_EQ(trelvin_test::NapisW(strona, 125, 150)->text, "KOWALENKO");
  EXPECT_EQ(drukarka_.Documents().size(), 1u);
}

// An employee neither file of the list holds gets the payer alone and is told
// so; a list without a personnel file says so and fills the payer and the
// employee's personal record.
TEST_F(FrmE101Test, WithoutTheEmployeesRecordsThePayerIsFilledAndTheLackIsTold) {
  ZapiszKadry({KadryE101("NOWAK", "Ewa", "80010112345")});
  // This key is in neither file, so there is no personal record to fall back on and even the
  // surname box stays empty, though the message names the person.
  Wybierz("ZIELIŃSKI", "66010112345");
  dialogi_.Answer(platform::answer::kOk);
  frmE101.Show();
  EXPECT_TRUE(frmE101.IsLoaded());
  EXPECT_EQ(dialogi_.Prompts(),
            (std::vector<std::string>{
                "Brak danych osoby ZIELIŃSKI (66010112345) w zbiorze kadrowym i w zbiorze osób "
                "listy BUDOWA. Wypełniono tylko dane płatnika; dane osoby wpisz ręcznie."}));
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "");
  EXPECT_EQ(frmE101->txtNazwaP.Text(), "ORVETA Wrona Marek");
  EXPECT_EQ(frmE101->txtNrIdentyfikacyjny.Text(), "NIP=6181002345 Regon=250123456");
  frmE101->cmdKoniec.Click();

  // Now the personnel file itself is gone, which has a message of its own. KOWALSKI is still in
  // the person file, so his surname and birth date are filled and only the start of employment is
  // missing.
  std::filesystem::remove(data_.Path() / "ORVETA" / "person" / "BUDOWA.kdr");
  Wybierz("KOWALSKI", "70051212345");
  dialogi_.Answer(platform::answer::kOk);
  frmE101.Show();
  EXPECT_TRUE(frmE101.IsLoaded());
  EXPECT_EQ(dialogi_.Prompts().back(), "Brak zbioru  kadrowego - Placa> zakladka II");
  // Two prompts in all, one from each opening, so neither case shows a second message.
  EXPECT_EQ(dialogi_.Prompts().size(), 2u);
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "KOWALSKI");
  EXPECT_EQ(frmE101->txtDataUrodzenia.Text(), "12-05-1970");
  EXPECT_EQ(frmE101->txtNazwaP.Text(), "ORVETA Wrona Marek");
  EXPECT_EQ(frmE101->txtzatrudnienieOd.Text(), "");
}

TEST_F(FrmE101Test, TheScrollBarLiftsTheFramesByAFifthAndThePageByAThird) {
  ZapiszKadry({KadryE101("KOWALSKI", "Jan", "70051212345")});
  FrmE101& o = *frmE101;
  EXPECT_EQ(o.VScroll1.Max(), 32700);
  EXPECT_EQ(o.VScroll1.LargeChange(), 100);
  EXPECT_EQ(o.Picture1.Top(), 5);
  // At the bar's end, 32700, the frames rise by 32700 / 5 = 6540 and the drawn page by 32700 / 3 =
  // 10900, each from its own starting place. Picture1 holds still at 5.
  o.VScroll1.DragThumbTo(32700);
  const struct {
    const platform::Control* kontrolka;
    double gora;
  } przypadki[] = {{&o.Frame1, 5 - 6540},    {&o.Frame2, 2280 - 6540}, {&o.Txt2, 5520 - 6540},
                   {&o.Frame3, 6000 - 6540}, {&o.Frame4, 8760 - 6540}, {&o.Frame5, 11900 - 6540},
                   {&o.Picture2, 5 - 10900}, {&o.Picture1, 5}};
  for (const auto& p : przypadki)
    EXPECT_DOUBLE_EQ(p.kontrolka->Top(), p.gora) << p.kontrolka->Name();
  // One arrow click takes 100 off the value, from 32700 to 32600, and the positions must be worked
  // out from the starting places again, not from where the controls are now. The divisors are
  // written 5.0 and 3.0 because 32600 is not divisible by 3 and whole-number division would lose
  // the fraction.
  o.VScroll1.ClickArrow(-1);
  EXPECT_DOUBLE_EQ(o.Frame2.Top(), 2280 - 32600 / 5.0);
  EXPECT_DOUBLE_EQ(o.Picture2.Top(), 5 - 32600 / 3.0);
}

// Page 2 opens beside page 1 and stays when page 1 closes; showing it again
// keeps what was typed, since it is not loaded again.
TEST_F(FrmE101Test, PageTwoOpensBesidePageOneAndOutlivesIt) {
  ZapiszKadry({KadryE101("KOWALSKI", "Jan", "70051212345")});
  frmE101.Show();
  frmE101->CmdZaladuj2strone.Click();
  ASSERT_TRUE(frmE101_2.IsLoaded());
  EXPECT_TRUE(frmE101_2->Visible());
  // The typed text serves as a marker: it survives as long as page 2 is not loaded again, and it
  // also gives page 2 an unsaved change.
  frmE101_2->txtNazwa6.Type("ZUS Oddział Ostrów");
  frmE101->cmdKoniec.Click();
  EXPECT_FALSE(frmE101.IsLoaded());
  EXPECT_TRUE(frmE101_2.IsLoaded());
  // Page 1 is opened for the same employee as before, so the page 2 already open still fits him
  // and is only shown.
  frmE101.Show();
  frmE101->CmdZaladuj2strone.Click();
  EXPECT_EQ(frmE101_2->txtNazwa6.Text(), "ZUS Oddział Ostrów");
  // Because of the typed text, closing page 2 asks whether to save. Answering no closes it without
  // saving, and page 1 stays open.
  dialogi_.Answer(platform::answer::kNo);
  frmE101_2->cmdKoniec.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt,
            "Okno „Formularz E 101-2 Wspólnoty Europejskie” ma niezapisane zmiany. Zapisać je?");
  EXPECT_FALSE(frmE101_2.IsLoaded());
  EXPECT_TRUE(frmE101.IsLoaded());
}

// Both pages keep the employee page 1 was opened for: a choice made elsewhere
// afterwards (as a click in a list makes it) names no picture file; page 1
// opened for another employee opens page 2 anew for him, without what was typed
// for the first.
TEST_F(FrmE101Test, BothPagesKeepTheEmployeePageOneWasOpenedFor) {
  ZapiszKadry(
      {KadryE101("KOWALSKI", "Jan", "70051212345"), KadryE101("NOWAK", "Anna", "85121512345")});
  frmE101.Show();
  frmE101->CmdZaladuj2strone.Click();
  frmE101_2->txtNazwa6.Type("ZUS Oddział Ostrów");

  // The global choice now points at NOWAK while both windows are open for KOWALSKI. From here, any
  // code that reads the global instead of the window's own employee would name a file after NOWAK.
  Wybierz("NOWAK", "85121512345");
  frmE101->cmdDrukuj.Click();
  frmE101->CmdZaladuj2strone.Click();
  EXPECT_EQ(frmE101_2->txtNazwa6.Text(), "ZUS Oddział Ostrów");
  frmE101_2->cmdDrukuj.Click();
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "KOWALSKI");
  // Both files carry KOWALSKI, although both pages were printed after the choice had changed.
  EXPECT_EQ(PlikiDokumentow(),
            (std::vector<std::string>{"E101_1KOWALSKI.bmp", "E101_2KOWALSKI.bmp"}));

  // Closing and reopening page 1 is what takes up the new choice. Page 2 is still open for
  // KOWALSKI at this moment and is replaced when its button is pressed.
  frmE101->cmdKoniec.Click();
  frmE101.Show();
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "NOWAK");
  frmE101->CmdZaladuj2strone.Click();
  EXPECT_EQ(frmE101_2->txtNazwa6.Text(), "");
  frmE101_2->cmdDrukuj.Click();
  // There is no E101_1NOWAK.bmp, since page 1 was not printed for her, and the two files of
  // KOWALSKI remain.
  EXPECT_EQ(PlikiDokumentow(), (std::vector<std::string>{"E101_1KOWALSKI.bmp", "E101_2KOWALSKI.bmp",
                                                         "E101_2NOWAK.bmp"}));
}

}  // namespace
