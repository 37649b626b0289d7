// The Word documents window: its load from the defaults file and the chosen
// employee's records, the defaults it stores, its fields' reactions, the
// document session's buttons, the preview of saved documents and the end of a
// build.
#include "documents/frm_dokument_word.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/dokumenty_fixture.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/sesja_dokumentow.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_placy.h"
#include "social_insurance/frm_e101.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/stand_in_programs.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

// Post office and town both take the town given, so the address label shows it twice. Number 2 in
// Kalisz gives "62-800 Kalisz Kalisz Górnośląska 2": the flat, "3", is stored but is not part of
// that label.
RekordOsoby OsobaZAdresem(const std::string& nazwisko, const std::string& imie,
                          const std::string& pesel, int numer, const std::string& miasto) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.Kod = "62-800";
  r.Poczta = miasto;
  r.Miejscowosc = miasto;
  r.Ulica = "Górnośląska";
  r.NrDomu = std::to_string(numer);
  r.Lokal = "3";
  // Two halves of three characters each, padded on the left: the window splits them into "  1" for
  // txtEtat1 and "  2" for txtEtat2, spaces kept.
  r.Etat = "  1  2";
  // Someone without a PESEL is made a foreigner here, and no passport is set. A test that needs
  // another citizenship or a passport sets it on the returned record before the list is written.
  if (pesel.empty())
    r.Obywatelstwo = "NIEMIECKIE";
  return r;
}

// The identity fields are copied from the person's record, because the window must find the same
// employee again in the personnel file by them. The start date is built from the employee's
// number, 2 giving "01-09-2002", so tests can tell whose record was read; the number must stay a
// single digit for the year to have four.
RekordKadr KadryOsoby(const RekordOsoby& osoba, const std::string& stanowisko) {
  RekordKadr r;
  r.Nazwisko = osoba.Nazwisko;
  r.Imie = osoba.Imie;
  r.Pesel = osoba.Pesel;
  r.Obywatelstwo = osoba.Obywatelstwo;
  r.Paszport = osoba.Paszport;
  r.Stanowisko = stanowisko;
  r.ZawodWykonywany = "zawód " + stanowisko;
  r.PracaAktualnaOd = "01-09-200" + std::to_string(osoba.NumerOsoby);
  return r;
}

// Carries the same identity as the person's record, passport and citizenship included, so that the
// pay file can be searched by the same key or name as the other two.
RekordPlacy PlacaOsoby(const RekordOsoby& osoba, double zasadnicza, double funkcyjny) {
  RekordPlacy r = testkit::Placa(osoba.Nazwisko, osoba.Imie, osoba.Pesel, osoba.NumerOsoby);
  r.Obywatelstwo = osoba.Obywatelstwo;
  r.Paszport = osoba.Paszport;
  r.Zasadnicza = zasadnicza;
  r.Funkcyjny = funkcyjny;
  return r;
}

// The chosen employee as the printouts window's line hands her on.
const std::string kWybranaNowak =
    "NOWAK" + std::string(20, ' ') + " ANNA" + std::string(16, ' ') + " 85123104567";

// The bytes of a defaults file of these 24 lines (empty texts quoted, lines 16
// to 23 bare).
std::string PlikDanychK(const std::vector<std::string>& linie) {
  std::string tekst;
  for (std::size_t i = 0; i < 24; ++i) {
    // Lines beyond those given count as empty texts, so a test lists just the leading ones. Texts
    // given for indices 15 to 22 are ignored, but their places must still be filled to reach the
    // last one: in a full list the weekly hours stand at index 14 and the program at index 23.
    const std::string linia = i < linie.size() ? linie[i] : "";
    tekst += (i >= 15 && i <= 22) ? "\r\n" : "\"" + linia + "\"\r\n";
  }
  // The expected text is turned into Windows-1250 because it is compared byte for byte with the
  // file, where "ś" or "ó" takes one byte and not the two of UTF-8.
  return platform::FromUtf8(tekst, platform::CodePage::kWindows1250);
}

// Each test writes the payer's files, chooses an employee by his line in the printouts window and
// opens the documents window through that window's button, as a user would. Replies to message
// boxes are queued in dialogi_ before the click that raises them. The files have to be written
// before Otworz, since the window reads them while it loads.
class FrmDokumentWordTest : public DokumentyTest {
 protected:
  // List KADR: a foreigner without PESEL or passport, NOWAK, another
  // foreigner without either; each with personnel and pay records in the
  // same order.
  void SetUp() override {
    DokumentyTest::SetUp();
    // The placeholder file brings the folder bazy into being, where ZapiszListe then writes the
    // pay file.
    folder_.WriteFile("ABC\\bazy\\.keep", "");
    ZapiszListy({"KADR"});
    // The lines are chosen by index from 0: MÜLLER 0, NOWAK 1, SMITH 2. The numbers 1 to 3 also
    // give the house number and the year of the start date, and SMITH's other town and his pay of
    // 3000.5 make a record taken from the wrong person show at once.
    ZapiszListe("KADR", {{OsobaZAdresem("MÜLLER", "HANS", "", 1, "Kalisz"), "tokarz", 1000, 0},
                         {OsobaZAdresem("NOWAK", "ANNA", "85123104567", 2, "Kalisz"), "księgowa",
                          2500, 300},
                         {OsobaZAdresem("SMITH", "JOHN", "", 3, "Koło"), "spawacz", 3000.5, 0}});
    // Shared by the whole program. The first opening writes it as the fourth line of a new
    // defaults file, and a defaults file that already exists can replace it.
    NazwiskoPlatnika = "Kowal";
  }

  // What one employee needs in the three files: ZapiszListe derives his personnel and pay records
  // from this, so the identity in them cannot drift apart.
  struct Zatrudniony {
    RekordOsoby osoba;
    std::string stanowisko;
    double zasadnicza;
    double funkcyjny;
  };

  // The list's person, personnel and pay files, a record of each employee in
  // each, in the same order.
  void ZapiszListe(const std::string& skrot, const std::vector<Zatrudniony>& zatrudnieni) {
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    platform::RecordWriter kadry(folder_.Text() + "\\ABC\\person\\" + skrot + ".kdr");
    for (const Zatrudniony& z : zatrudnieni) {
      osoby.push_back(z.osoba);
      ZapiszRekordKadr(kadry, KadryOsoby(z.osoba, z.stanowisko));
      place.push_back(PlacaOsoby(z.osoba, z.zasadnicza, z.funkcyjny));
    }
    // The personnel file is finished here, before a test can open a window that reads it.
    kadry.Close();
    ZapiszOsoby(skrot, osoby);
    ZapiszPlikPlac(folder_.Text() + "\\ABC\\bazy\\" + skrot + ".dta", "tymcz.dta", place);
  }

  // Goes through the program's own writer, so the file has the form the window expects. Tests call
  // it before Otworz; without it the opening makes a defaults file itself.
  void ZapiszDomyslne(const DaneK& dane) {
    ZapiszDaneK(folder_.Text() + "\\ABC\\Platnik\\daneK.dat", dane);
  }

  // Chooses the employee of the line and opens the window from the printouts
  // window's button.
  void Otworz(int indeks = 1) {
    // The line is chosen first, because the button opens the window for whoever is chosen at that
    // moment. The default, 1, is NOWAK.
    WybierzOsobe(indeks);
    frmDrukiKadr->CmdWord.Click();
  }

  // Unloading first makes Show run the load again from the files; a window still loaded would
  // merely come forward with its present fields. The shared choice of the employee is not touched.
  void OtworzPonownie() {
    frmDokumentWord.Unload();
    frmDokumentWord.Show();
  }

  // Raw bytes in the file's own code page, to be compared with PlikDanychK or with an earlier
  // reading, not with UTF-8 literals.
  std::string PlikDomyslnych() const { return folder_.ReadFile("ABC\\Platnik\\daneK.dat"); }

  // Asked for at each use and not kept, so that a test which unloads or destroys the window
  // between two openings works on the present one.
  FrmDokumentWord& Okno() { return *frmDokumentWord; }
};

// The window says what happens here: documents are RTF files opened in the
// desktop's word processor or the program typed; no caption names a Windows
// program.
TEST_F(FrmDokumentWordTest, TheCaptionsNameNoProgramThisSystemLacks) {
  Otworz();
  EXPECT_EQ(Okno().Caption(), "Edycja dokumentu kadrowego w formacie RTF");
  EXPECT_EQ(Okno().lbOpisSciezki.Caption(),
            "Program otwierający dokumenty (puste: edytor tekstu pulpitu)");
  EXPECT_EQ(Okno().lbUwaga.Caption(),
            "Uwaga ! Dokumenty są zapisywane jako pliki RTF w folderze Dokumenty płatnika i "
            "otwierane w edytorze tekstu pulpitu albo w programie wpisanym powyżej");
  EXPECT_EQ(frmDrukiKadr->CmdWord.Caption(), "&Wykonanie edycja i podglad dokumentów");
  for (const platform::Control* kontrolka : Okno().Controls()) {
    // The window's caption is the starting value, so a control that is neither a label nor a
    // button has that caption checked in its place. Texts inside boxes are left out: a path to a
    // Windows program typed by the user is allowed there.
    std::string napis = Okno().Caption();
    if (const auto* etykieta = dynamic_cast<const platform::Label*>(kontrolka))
      napis = etykieta->Caption();
    if (const auto* przycisk = dynamic_cast<const platform::CommandButton*>(kontrolka))
      napis = przycisk->Caption();
    for (const char* program : {"Word", "Excel", ".exe"})
      EXPECT_EQ(napis.find(program), std::string::npos) << kontrolka->Name();
  }
}

TEST_F(FrmDokumentWordTest, TheFirstOpeningMakesTheDefaultsAndFillsTheFields) {
  Otworz();
  EXPECT_EQ(Okno().lbPracownik.Caption(), kWybranaNowak);
  // Just the payer's short name and surname are stored. The position, dates and pay shown in the
  // fields come from NOWAK's records and do not reach the file until "Zapisz Dane".
  EXPECT_EQ(PlikDomyslnych(), PlikDanychK({"ABC", "", "", "Kowal"}));
  ASSERT_TRUE(Okno().Pracownik().Osoba);

  // The first pass finds no defaults file and makes one; the second reads the file so made. Its
  // empty texts must not displace the values of the records, so both passes expect the same
  // fields.
  for (int otwarcie = 1; otwarcie <= 2; ++otwarcie) {
    SCOPED_TRACE(otwarcie);
    if (otwarcie == 2)
      OtworzPonownie();
    // The table holds references to the boxes, so it is built anew in each pass, after the window
    // has been reopened.
    const struct {
      const platform::TextBox& pole;
      const char* tekst;
    } pola[] = {
        {Okno().txtEtat1, "  1"},
        {Okno().txtEtat2, "  2"},
        {Okno().txtstanowisko, "księgowa"},
        {Okno().txtobowiazki, "zawód księgowa"},
        {Okno().txtOd, "01-09-2002"},
        {Okno().txtPoczatek, "01-09-2002"},
        {Okno().txtPlaca, "2500,00"},
        {Okno().txtFunkcyjny, "300,00"},
        {Okno().txtDataUmowy, "15-03-2009"},
        {Okno().txtsciezkadoword, ""},
        {Okno().txtKierownik, ""},
        {Okno().txtDo, ""},
    };
    for (const auto& p : pola)
      EXPECT_EQ(p.pole.Text(), p.tekst) << p.pole.Name();
    EXPECT_EQ(Okno().lbAdres.Caption(), "62-800 Kalisz Kalisz Górnośląska 2");
    // Follows from the blank end date: a contract without one is for an unspecified time.
    EXPECT_EQ(Okno().lbOkreslenie.Caption(), "na czas nieokreślony");
    EXPECT_EQ(Okno().cmbWaluta.Text(), "zł PLN");
    ASSERT_TRUE(Okno().Pracownik().Osoba);
    EXPECT_EQ(Okno().Pracownik().Osoba->Nazwisko, "NOWAK");
    // The documents read the employee's list; the current list's files stay.
    EXPECT_EQ(SciezkaOsob, "");
    EXPECT_EQ(SciezkaPlac, "");
    EXPECT_FALSE(Okno().CmdZapiszDokument.Visible());
    EXPECT_TRUE(Okno().CmdEdycja.Visible());
    EXPECT_FALSE(Okno().lbCzekaj.Visible());
  }
}

// The first opening shows the employee's records; the user replaces the
// position and adds the rest.
TEST_F(FrmDokumentWordTest, StoredDefaultsComeBackAndThePositionComesFromTheRecord) {
  Otworz();
  // The box already holds "księgowa" from the personnel record, and typing would add to it.
  Okno().txtstanowisko.SetText("");
  Okno().txtKierownik.Type("Jan \"Szef\" Kowalski");
  Okno().txtzastepca.Type("Ewa Nowak");
  Okno().txtsciezkadoword.Type("edytor");
  Okno().txtstanowisko.Type("prezes");
  Okno().txtDo.Type("31-12-2009");
  Okno().txtGodzinTygodniowo.Type("40");
  Okno().cmdZapiszDane.Click();
  // Each stored text stands between double quotes, so the quotes typed round "Szef" are written as
  // pairs of apostrophes and come back that way. Typing the end date has also changed the kind of
  // contract, which is stored from its label as "na czas określony".
  EXPECT_EQ(PlikDomyslnych(), PlikDanychK({"ABC",        "Jan ''Szef'' Kowalski",
                                           "Ewa Nowak",  "Kowal",
                                           "prezes",     "zawód księgowa",
                                           "01-09-2002", "01-09-2002",
                                           "31-12-2009", "  1",
                                           "  2",        "na czas określony",
                                           "2500,00",    "300,00",
                                           "40",         "",
                                           "",           "",
                                           "",           "",
                                           "",           "",
                                           "",           "edytor"}));

  OtworzPonownie();
  EXPECT_EQ(Okno().txtKierownik.Text(), "Jan ''Szef'' Kowalski");
  EXPECT_EQ(Okno().txtzastepca.Text(), "Ewa Nowak");
  EXPECT_EQ(Okno().txtsciezkadoword.Text(), "edytor");
  // The file holds "prezes", yet the personnel record has a position and wins. The end date,
  // weekly hours and the two signatories have nothing in the records to replace them, so they
  // return from the file.
  EXPECT_EQ(Okno().txtstanowisko.Text(), "księgowa");
  EXPECT_EQ(Okno().txtDo.Text(), "31-12-2009");
  EXPECT_EQ(Okno().lbOkreslenie.Caption(), "na czas określony");
  EXPECT_EQ(Okno().txtGodzinTygodniowo.Text(), "40");
}

// The pay, the allowance, the weekly hours and the working-time fraction are
// each read as their kind: a wrong one is named, "Zapisz Dane" writes no
// defaults and "Wykonaj dokument" makes no contract; a fraction left blank is
// no fault.
TEST_F(FrmDokumentWordTest, ThePayFractionAndHoursAreCheckedBeforeAnythingIsSavedOrMade) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC", .Kierownik = "Adam Ryba"});
  const std::string domyslne = PlikDomyslnych();
  const std::string ujemna = " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  const std::string etat =
      "Błędny etat w polu Etat (wpisz licznik i mianownik: liczby całkowite od 1 do 999, licznik "
      "nie większy od mianownika)";
  // Each wrong text breaks a different rule: a thousands dot, a minus, letters, a third decimal,
  // more than the 168 hours of a week. For the fraction, 3 stands over the loaded 2 and so exceeds
  // one, "0,5" is no whole number, and a blank denominator leaves a numerator of 1 alone. Members
  // are pointed to, not objects, because the window is opened anew for each case.
  const struct {
    platform::TextBox FrmDokumentWord::*pole;
    const char* tekst;
    std::string komunikat;
  } przypadki[] = {
      {&FrmDokumentWord::txtPlaca, "2.500,00", "Błędna liczba w polu Proponowana płaca"},
      {&FrmDokumentWord::txtPlaca, "-5", "Błędna liczba w polu Proponowana płaca" + ujemna},
      {&FrmDokumentWord::txtFunkcyjny, "abc", "Błędna liczba w polu Dodatek funkcyjny"},
      {&FrmDokumentWord::txtGodzinTygodniowo, "40,005",
       "Błędna liczba w polu Godzin /tydzień (godziny wpisz najwyżej z dwiema cyframi po "
       "przecinku)"},
      {&FrmDokumentWord::txtGodzinTygodniowo, "200", "Błędna liczba w polu Godzin /tydzień"},
      {&FrmDokumentWord::txtEtat1, "3", etat},
      {&FrmDokumentWord::txtEtat2, "0,5", etat},
      {&FrmDokumentWord::txtEtat2, "", etat},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    Otworz();
    (Okno().*p.pole).SetText(p.tekst);
    dialogi_.Answer(answer::kOk);
    Okno().cmdZapiszDane.Click();
    EXPECT_EQ(OstatniDialog(), p.komunikat + "|Błąd|48");
    EXPECT_EQ(PlikDomyslnych(), domyslne);
    Okno().cmbWyborDokumentu.ClickItem(0);
    // Counting the dialogs shows that making the document stops at the one message: the check
    // returns before WykonajDokument is reached, so nothing else can ask or report.
    const std::size_t pokazane = dialogi_.Shown().size();
    dialogi_.Answer(answer::kOk);
    Okno().CmdEdycja.Click();
    ASSERT_EQ(dialogi_.Shown().size(), pokazane + 1);
    EXPECT_EQ(OstatniDialog(), p.komunikat + "|Błąd|48");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "ABC" / "Dokumenty" /
                                         "Umowa o praceNOWAKANNA85123104567.rtf"));
    // The next case starts from a fresh load, where the records put a right value back into the
    // box spoilt here; otherwise the earlier fault could be the one named.
    frmDokumentWord.Destroy();
  }
  Otworz();
  // A fraction blank in both boxes passes, a space counting as blank, whereas one half alone was
  // refused above. With 37,5 hours the numbers are in order, so the save goes through with no
  // message queued and the file changes.
  Okno().txtEtat1.SetText(" ");
  Okno().txtEtat2.SetText("");
  Okno().txtGodzinTygodniowo.SetText("37,5");
  Okno().cmdZapiszDane.Click();
  EXPECT_NE(PlikDomyslnych(), domyslne);
}

TEST_F(FrmDokumentWordTest, ThePayRecordWinsOverTheDefaultsAndAnotherPayersLineOneIsIgnored) {
  // The pay and allowance differ from NOWAK's 2500 and 300, and the surname from the "Kowal" of
  // SetUp, so each expectation shows which source won: the record for the pay, the running program
  // for the short name, the file for the surname. The program's path comes back unchanged, even
  // one from Windows.
  ZapiszDomyslne({.SkrotPlatnika = "XYZ",
                  .NazwiskoPlatnika = "Zieliński",
                  .Placa = "9999",
                  .Funkcyjny = "77",
                  .SciezkaDoWord = "C:\\Program Files\\Microsoft Office\\Office11\\WinWord.exe"});
  Otworz();
  EXPECT_EQ(Okno().txtPlaca.Text(), "2500,00");
  EXPECT_EQ(Okno().txtFunkcyjny.Text(), "300,00");
  EXPECT_EQ(SkrotPlatnika, "ABC");
  EXPECT_EQ(NazwiskoPlatnika, "Zieliński");
  EXPECT_EQ(Okno().txtsciezkadoword.Text(),
            "C:\\Program Files\\Microsoft Office\\Office11\\WinWord.exe");
}

TEST_F(FrmDokumentWordTest, AForeignerWithoutPeselIsFoundByNamePassingOverAnotherBeforeHim) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz(2);
  // With no key to search by, MÜLLER on the first line would match just as well, so the name has
  // to decide. His town and position differ from SMITH's, which makes a wrong match visible below.
  EXPECT_EQ(IdWybranejOsoby, "");
  EXPECT_EQ(Okno().lbAdres.Caption(), "62-800 Koło Koło Górnośląska 3");
  EXPECT_EQ(Okno().txtstanowisko.Text(), "spawacz");
  EXPECT_EQ(Okno().txtPlaca.Text(), "3000,50");
  EXPECT_EQ(Okno().txtFunkcyjny.Text(), "0,00");
  ASSERT_TRUE(Okno().Pracownik().Osoba);
  EXPECT_EQ(Okno().Pracownik().Osoba->Nazwisko, "SMITH");
}

// A foreigner is keyed by his passport, whether or not he has a PESEL too:
// PETRENKO has only a passport, KOVALENKO both. Chosen in the printouts window,
// each is found in the person, personnel and pay files of his list, his
// contract is filed under his key and gives his PESEL (none for PETRENKO), and
// his E 101 is filled.
TEST_F(FrmDokumentWordTest, AForeignerIsFoundByHisPassportInEveryFileAndInTheE101) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  RekordOsoby petrenko = OsobaZAdresem("PETRENKO", "TARAS", "", 1, "Kalisz");
  petrenko.Obywatelstwo = "UKRAIŃSKIE";
  petrenko.Paszport = "FX12345678901";
  RekordOsoby kovalenko = OsobaZAdresem("KOVALENKO", "OLENA", "88052512345", 2, "Koło");
  kovalenko.Obywatelstwo = "UKRAIŃSKIE";
  kovalenko.Paszport = "FX12345678902";
  ZapiszListy({"KADR", "OBCY"});
  ZapiszListe("OBCY", {{petrenko, "murarz", 3200, 0}, {kovalenko, "kucharka", 3400, 150}});
  const struct {
    int linia;
    std::string klucz, pesel, nazwisko, stanowisko, placa, adres, od;
  } przypadki[] = {
      {3, "FX12345678901", "", "PETRENKO", "murarz", "3200,00",
       "62-800 Kalisz Kalisz Górnośląska 1", "01-09-2001"},
      {4, "FX12345678902", "88052512345", "KOVALENKO", "kucharka", "3400,00",
       "62-800 Koło Koło Górnośląska 2", "01-09-2002"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwisko);
    Otworz(p.linia);
    EXPECT_EQ(IdWybranejOsoby, p.klucz);
    ASSERT_TRUE(Okno().Pracownik().Osoba);
    EXPECT_EQ(Okno().Pracownik().Osoba->Nazwisko, p.nazwisko);
    EXPECT_EQ(Okno().lbAdres.Caption(), p.adres);
    EXPECT_EQ(Okno().txtstanowisko.Text(), p.stanowisko);
    EXPECT_EQ(Okno().txtPlaca.Text(), p.placa);
    Okno().cmbWyborDokumentu.ClickItem(0);
    Okno().CmdEdycja.Click();
    // The key ends the file name. KOVALENKO has both a PESEL and a passport, so finding her
    // contract under the passport shows which of them serves as the key.
    const std::string umowa = "ABC\\dokumenty\\Umowa0903" + p.klucz + ".rtf";
    EXPECT_EQ(NazwaPlikuDokumentu, folder_.Text() + "\\" + umowa);
    const std::string tekst =
        platform::EncodeUtf8(platform::ReadRtf(folder_.ReadFile(umowa), {}).text);
    EXPECT_NE(tekst.find(p.nazwisko + " nr PESEL " + p.pesel), std::string::npos) << tekst;
    // The passport is the key but must not be printed as a PESEL: both passports begin with FX, so
    // one search covers either employee.
    EXPECT_EQ(tekst.find("nr PESEL FX"), std::string::npos) << tekst;
    Okno().cmbWyborDokumentu.ClickItem(4);
    Okno().CmdEdycja.Click();
    ASSERT_TRUE(frmE101.IsLoaded());
    EXPECT_EQ(frmE101->txtNazwisko.Text(), p.nazwisko);
    EXPECT_EQ(frmE101->txtObywatelstwo.Text(), "UKRAIŃSKIE");
    EXPECT_EQ(frmE101->txtzatrudnienieOd.Text(), p.od);
    // Both windows are closed before the next employee, so that the values checked for him come
    // from a load of his own.
    frmE101.Unload();
    frmDokumentWord.Unload();
  }
}

TEST_F(FrmDokumentWordTest, TheEndDateDecidesTheKindOfContract) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  // A single digit is enough: the label reacts to whether the box holds text, not to a finished
  // date, and goes back as soon as the box is empty again.
  Okno().txtDo.Type("3");
  EXPECT_EQ(Okno().lbOkreslenie.Caption(), "na czas określony");
  Okno().txtDo.PressKey(platform::vbKeyBack);
  EXPECT_EQ(Okno().txtDo.Text(), "");
  EXPECT_EQ(Okno().lbOkreslenie.Caption(), "na czas nieokreślony");
}

TEST_F(FrmDokumentWordTest, ChoosingACivilLawContractHidesTheEmploymentFieldsForGood) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  Okno().cmbWyborDokumentu.ClickItem(5);
  EXPECT_EQ(Okno().cmbWyborDokumentu.Text(), "Zlecenie");
  // Going back to the employment contract does not bring the fields back; a new load of the window
  // does, as the end of the test shows. LiczbyPoprawne passes over the hidden boxes meanwhile.
  Okno().cmbWyborDokumentu.ClickItem(0);
  for (const platform::Control* ukryte : std::initializer_list<const platform::Control*>{
           &Okno().txtEtat1, &Okno().txtEtat2, &Okno().txtFunkcyjny, &Okno().txtGodzinTygodniowo,
           &Okno().txtstanowisko, &Okno().chkKonkurencja, &Okno().chkPouczenie, &Okno().lbEtat,
           &Okno().lbGodzin, &Okno().lbFunkcyjny, &Okno().lbStanowisko})
    EXPECT_FALSE(ukryte->Visible()) << ukryte->Name();
  EXPECT_TRUE(Okno().lbUkosnik.Visible());
  EXPECT_TRUE(Okno().txtPlaca.Visible());
  OtworzPonownie();
  EXPECT_TRUE(Okno().txtEtat1.Visible());
}

TEST_F(FrmDokumentWordTest, MakingWithNothingChosenSavesNothingAndSaysNoDocumentWasMade) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  // One reply for each message: the first to the missing choice, the second to the button that
  // finds no document made.
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  Okno().CmdEdycja.Click();
  EXPECT_EQ(OstatniDialog(), "Nie wybrano typu dokumentu !|Trelvin|0");
  EXPECT_FALSE(Okno().CmdPodgladnij.Visible());
  // CmdEdycja_Click switches the two buttons before it tests the choice, which is why this one can
  // be pressed although nothing was made.
  EXPECT_TRUE(Okno().CmdZapiszDokument.Visible());
  Okno().CmdZapiszDokument.Click();
  EXPECT_EQ(OstatniDialog(), "Nie wykonano jeszcze dokumentu !|Trelvin|0");
}

// A document that is not made leaves no waiting text behind.
TEST_F(FrmDokumentWordTest, APayLetterAnswersInPreparationAndTheWaitingTextGoes) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  dialogi_.Answer(answer::kOk);  // the letter editor opens and misses the signatory
  Okno().cmbWyborDokumentu.ClickItem(6);
  EXPECT_TRUE(frmRTFEdycja.IsLoaded());
  // The first reply is for the notice of a letter in preparation, the second for the save button
  // further down.
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  Okno().CmdEdycja.Click();
  EXPECT_EQ(OstatniDialog(), " W opracowaniu !!|Trelvin|64");
  // No build replaced the waiting text, so CmdEdycja_Click still finds it in the label and hides
  // it. A build that finished would have put its own caption there, which stays visible.
  EXPECT_FALSE(Okno().lbCzekaj.Visible());
  Okno().CmdZapiszDokument.Click();
  EXPECT_EQ(OstatniDialog(), "Nie wykonano jeszcze dokumentu !|Trelvin|0");
}

// Opened for the window's employee, whoever was chosen in the printouts window
// since.
TEST_F(FrmDokumentWordTest, TheE101CertificateOpensItsOwnWindow) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  // Moves the shared choice to SMITH while this window stays loaded for NOWAK. WykonajDokument
  // hands NOWAK back before it opens the certificate; without that the E 101 would load SMITH.
  WybierzOsobe(2);
  Okno().cmbWyborDokumentu.ClickItem(4);
  Okno().CmdEdycja.Click();
  ASSERT_TRUE(frmE101.IsLoaded());
  EXPECT_TRUE(frmE101->Visible());
  EXPECT_EQ(frmE101->txtNazwisko.Text(), "NOWAK");
  EXPECT_EQ(frmE101->txtzatrudnienieOd.Text(), "01-09-2002");
  EXPECT_FALSE(Okno().lbCzekaj.Visible());
  frmE101.Unload();
}

// An E 101 window still open for NOWAK opens anew for SMITH, the documents
// window's next employee, and no longer shows NOWAK.
TEST_F(FrmDokumentWordTest, TheE101CertificateOpenForAnotherEmployeeOpensForThisOne) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  // The E 101 window is left open between the passes on purpose: the second pass has to replace
  // its contents, not just bring it forward.
  for (int indeks : {1, 2}) {
    Otworz(indeks);
    Okno().cmbWyborDokumentu.ClickItem(4);
    Okno().CmdEdycja.Click();
    ASSERT_TRUE(frmE101.IsLoaded());
    EXPECT_EQ(frmE101->Klucz(), Okno().Pracownik().Id);
  }
  EXPECT_EQ(Okno().Pracownik().Osoba->Nazwisko, "SMITH");
  EXPECT_NE(frmE101->txtNazwisko.Text(), "NOWAK");
  frmE101.Unload();
}

TEST_F(FrmDokumentWordTest, EveryEntryOfTheListIsToldApartByItsOwnTest) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  Otworz();
  // In the order of the list, one kind for each index. The last entry, the employment certificate,
  // has no test of its own and falls through to kBrak.
  const RodzajDokumentu rodzaje[] = {
      RodzajDokumentu::kUmowa,       RodzajDokumentu::kAneks,
      RodzajDokumentu::kSwiadectwo,  RodzajDokumentu::kRp7,
      RodzajDokumentu::kE101,        RodzajDokumentu::kZlecenie,
      RodzajDokumentu::kAngaz,       RodzajDokumentu::kDodatekTrudnosciowy,
      RodzajDokumentu::kSkierowanie, RodzajDokumentu::kBrak};
  // Stops the test if the list changes length, since the loop uses the same index for the list and
  // for the array of ten kinds.
  ASSERT_EQ(Okno().cmbWyborDokumentu.ListCount(), 10);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(RodzajWybranegoDokumentu(Okno().cmbWyborDokumentu.List(i)),
              rodzaje[static_cast<std::size_t>(i)])
        << Okno().cmbWyborDokumentu.List(i);
  // The comparison minds capitals. The order of the tests matters too: beginnings are tried before
  // endings, so a text such as "Umowa Zlecenie" would be taken for kUmowa and never reach the test
  // for "Zlecenie".
  EXPECT_EQ(RodzajWybranegoDokumentu("umowa o prace"), RodzajDokumentu::kBrak);
  EXPECT_EQ(Okno().cmbWyborDokumentu.Text(), "Wybór dokumentu");
}

// MÜLLER and SMITH have no PESEL, so the window holds the same empty key for
// both: the second contract of the month takes a name of its own.
TEST_F(FrmDokumentWordTest, ContractsOfTwoEmployeesWithoutAKeyAreBothKept) {
  ZapiszDomyslne({.SkrotPlatnika = "ABC"});
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  const std::string klucz;
  const struct {
    int linia;
    std::string plik;
    std::string nazwisko;
  } umowy[] = {{0, "Umowa0903" + klucz + ".rtf", "MÜLLER"},
               {2, "Umowa0903_2" + klucz + ".rtf", "SMITH"}};
  for (const auto& u : umowy) {
    Otworz(u.linia);
    Okno().cmbWyborDokumentu.ClickItem(0);
    Okno().CmdEdycja.Click();
    EXPECT_EQ(NazwaPlikuDokumentu, folder_.Text() + "\\ABC\\dokumenty\\" + u.plik);
    frmDokumentWord.Unload();
  }
  // Read after both contracts have been written: had the second taken the name of the first,
  // MÜLLER's text would be gone by now.
  for (const auto& u : umowy) {
    const std::string tekst = platform::EncodeUtf8(
        platform::ReadRtf(folder_.ReadFile("ABC\\dokumenty\\" + u.plik), {}).text);
    EXPECT_NE(tekst.find(u.nazwisko), std::string::npos) << u.plik;
  }
}

class PodgladDokumentowTest : public FrmDokumentWordTest {
 protected:
  void SetUp() override {
    FrmDokumentWordTest::SetUp();
    programy_.Add("xdg-open");
    programy_.Add("edytor");
    ZapiszDomyslne({.SkrotPlatnika = "ABC"});
    Otworz();
  }

  std::string Wybrany() const {
    // The dialog merely returns this path; no such file is written. The spaces in it show that the
    // path reaches the program as one argument, and the subfolder that a choice is not bound to
    // the folder first shown.
    return folder_.Text() + "\\ABC\\dokumenty\\Moje umowy\\Umowa0903 85123104567.rtf";
  }

  testkit::StandInPrograms programy_;
};

TEST_F(PodgladDokumentowTest, TheDialogOffersTheEmployeesDocumentsAndTheBoxsProgramOpensOne) {
  Okno().txtsciezkadoword.SetText("edytor");
  dialogi_.ChooseFile(Wybrany());
  Okno().CmdPodgladnij.Click();
  const testkit::ShownDialog& dialog = dialogi_.Shown().back();
  EXPECT_EQ(dialog.kind, testkit::DialogKind::kOpenFile);
  EXPECT_EQ(dialog.prompt, "Dokumenty dla " + kWybranaNowak);
  EXPECT_EQ(dialog.file.initialFolder, folder_.Text() + "\\ABC\\dokumenty");
  EXPECT_EQ(dialog.file.filter, "Dokumenty (*.rtf;*.doc)|*.rtf;*.doc");
  // The mask puts the employee's key right before the extension, so the dialog offers the
  // documents whose names end with it.
  EXPECT_EQ(dialog.file.fileName, "*85123104567.rtf");
  EXPECT_EQ(programy_.ArgumentsOf("edytor"), platform::LinuxPath(Wybrany()).string() + "\n");
  EXPECT_EQ(Okno().lbCzekaj.Caption(), "Dokument gotowy do edycji !");
  // After a successful preview this button stays hidden; CmdPodgladnij_Click shows it again just
  // when the dialog is cancelled.
  EXPECT_FALSE(Okno().CmdEdycja.Visible());
  EXPECT_FALSE(Okno().CmdZapiszDokument.Visible());
}

TEST_F(PodgladDokumentowTest, AnEmptyBoxOrAWindowsProgramOpensThroughTheDesktop) {
  for (const char* program : {"", "C:\\Program Files\\Microsoft Office\\Office11\\WinWord.exe"}) {
    SCOPED_TRACE(program);
    // A new set for each pass, hiding the one of the fixture, so the arguments recorded belong to
    // this opening alone.
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    programy.Add("edytor");
    Okno().txtsciezkadoword.SetText(program);
    dialogi_.ChooseFile(Wybrany());
    Okno().CmdPodgladnij.Click();
    EXPECT_EQ(programy.ArgumentsOf("xdg-open"), platform::LinuxPath(Wybrany()).string() + "\n");
    EXPECT_EQ(programy.ArgumentsOf("edytor"), "");
  }
}

TEST_F(PodgladDokumentowTest, AMissingProgramIsNamedWithTheFileAndCancelChangesNothing) {
  Okno().txtsciezkadoword.SetText("brak-takiego-programu");
  dialogi_.ChooseFile(Wybrany()).Answer(answer::kOk);
  Okno().CmdPodgladnij.Click();
  EXPECT_EQ(OstatniDialog(), "Nie można otworzyć dokumentu " +
                                 platform::LinuxPath(Wybrany()).string() +
                                 ": brak edytora tekstu pulpitu albo programu wpisanego w polu "
                                 "\"Program otwierający dokumenty\".|Nie można otworzyć "
                                 "dokumentu|16");
  const std::size_t pokazane = dialogi_.Shown().size();
  dialogi_.Cancel();
  Okno().CmdPodgladnij.Click();
  // Cancelling reaches the program as a runtime error, which is caught without a message; the one
  // dialog more is the file dialog itself.
  EXPECT_EQ(dialogi_.Shown().size(), pokazane + 1) << "only the file dialog";
  EXPECT_TRUE(Okno().CmdEdycja.Visible());
  EXPECT_FALSE(Okno().lbCzekaj.Visible());
}

TEST_F(PodgladDokumentowTest, TheEndOfABuildWritesOpensAndNamesTheDocument) {
  dialogi_.Answer(answer::kOk);  // the letter editor opens and misses the signatory
  Okno().cmbWyborDokumentu.ClickItem(9);
  Okno().CmdEdycja.Click();
  // ZakonczBudowe writes to NazwaPlikuDokumentu, so the name has to be settled before it is
  // called.
  ASSERT_TRUE(UstalNazwePlikuDokumentu("Umowa o prace", 5, Okno().Pracownik()));
  const std::string sciezka = folder_.Text() + "\\ABC\\dokumenty\\Umowa090385123104567.rtf";
  EXPECT_EQ(NazwaPlikuDokumentu, sciezka);
  DokumentRtf dokument(14);
  dokument.DopiszTekst("Umowa o pracę\r\n");
  Okno().ZakonczBudowe(dokument);
  EXPECT_EQ(
      platform::ReadRtf(folder_.ReadFile("ABC\\dokumenty\\Umowa090385123104567.rtf"), {}).text,
      U"Umowa o pracę\r\n");
  EXPECT_EQ(programy_.ArgumentsOf("xdg-open"), platform::LinuxPath(sciezka).string() + "\n");
  EXPECT_EQ(Okno().lbCzekaj.Caption(), "Dokument gotowy do edycji !");
  // Colours keep red in the lowest byte and blue in the highest: the waiting text's red is 255,
  // and this is pure blue.
  EXPECT_EQ(Okno().lbCzekaj.ForeColor(), 0xFF0000);
  EXPECT_TRUE(Okno().CmdEdycja.Visible()) << "the next document can be made at once";
  Okno().CmdZapiszDokument.Click();
  EXPECT_EQ(Okno().lbCzekaj.Caption(),
            "Dokument zapisany w pliku " + platform::LinuxPath(sciezka).string());
  EXPECT_EQ(Okno().lbCzekaj.GetFont().size, 10);
  EXPECT_FALSE(Okno().CmdZapiszDokument.Visible());
}

TEST_F(PodgladDokumentowTest, AFailedWriteNamesItsErrorAndLeavesTheWindowAsItWas) {
  // A plain file stands where the documents folder belongs, so no document can be written beneath
  // it.
  folder_.WriteFile("ABC\\dokumenty", "to nie folder");
  ASSERT_TRUE(UstalNazwePlikuDokumentu("Umowa o prace", 5, Okno().Pracownik()));
  dialogi_.Answer(answer::kOk);
  Okno().ZakonczBudowe(DokumentRtf(14));
  ASSERT_FALSE(dialogi_.Shown().empty());
  EXPECT_EQ(dialogi_.Shown().back().title, "Błąd");
  // Just the end is compared, because the words before it depend on the error. The 6 is the step
  // that ZapiszIOtworz gives to a failed write.
  EXPECT_EQ(platform::Right(dialogi_.Shown().back().prompt, 10), " w linii 6");
  EXPECT_TRUE(Okno().CmdEdycja.Visible());
  // A failed write returns before the opening, so the word processor is not started on a file that
  // is not there.
  EXPECT_EQ(programy_.ArgumentsOf("xdg-open"), "");
}

}  // namespace
