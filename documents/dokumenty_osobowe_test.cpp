// The personnel documents as a user makes them: the employee chosen in the
// printouts window, the document chosen in the Word documents window and
// "&Wykonaj dokument"; each document read back from its RTF file, paragraph by
// paragraph and with the formats of its pieces, and the file the stand-in word
// processor was asked to open.
#include "documents/dokumenty_osobowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "documents/dokumenty_fixture.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/sesja_dokumentow.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/shipped_master_files.h"
#include "testkit/stand_in_programs.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

// The two keys serve as file name endings, as search texts in the employee list and as the link
// between person, personnel and pay records, so the helpers below use them throughout.
constexpr char kPeselAnny[] = "85123104567";
constexpr char kPeselJana[] = "80010112345";

// The entries of the document list.
enum WpisListy {
  // The values are positions in cmbWyborDokumentu and go straight to ClickItem. Entries 6, 7 and 9
  // have no name here; the tests that open them in the RTF editor pass the bare number.
  kUmowa = 0,
  kAneks = 1,
  kSwiadectwo = 2,
  kRp7 = 3,
  kZlecenie = 5,
  kSkierowanie = 8
};

// Builds a person whose numer also shows in the house number and the day of birth, so a document
// that mixed up two people would differ in its address and birth date.
RekordOsoby OsobaDokumentow(const std::string& nazwisko, const std::string& imie,
                            const std::string& pesel, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.Kod = "62-800";
  r.Poczta = "Kalisz";
  r.Miejscowosc = "Kalisz";
  r.Ulica = "Polna";
  r.NrDomu = std::to_string(numer);
  // Two halves of three characters each, the numerator and the denominator of the working time;
  // the documents are expected to type them as "  1/  1 etatu".
  r.Etat = "  1  1";
  r.MiejsceUrodzenia = "Ostrów";
  // The single "0" in front makes a valid day only for a numer from 1 to 9: 1 gives "01-02-1980".
  r.DataUrodzenia = "0" + std::to_string(numer) + "-02-1980";
  r.OddzialZUS = "Ostrów Wlkp.";
  return r;
}

// The personnel record that belongs to a person, joined to it by the copied name and key. Plec
// stays unset here; FormaZwrotuTest is the class that stores it.
RekordKadr KadryDokumentow(const RekordOsoby& osoba) {
  RekordKadr r;
  r.Nazwisko = osoba.Nazwisko;
  r.Imie = osoba.Imie;
  r.Pesel = osoba.Pesel;
  r.Stanowisko = "księgowa";
  // Comes back in the documents as the duties: "powierza obowiązki prowadzenie ksiąg" in the
  // annex, "w charakterze" in the work certificate.
  r.ZawodWykonywany = "prowadzenie ksiąg";
  // Fills the start date of the employment, which the certificates and the referral are expected
  // to show without a test typing it.
  r.PracaAktualnaOd = "01-09-2002";
  return r;
}

// The formats of a piece as "<size>" followed by B, I and U for bold, italic
// and underlined; "mixed" when its characters differ, "missing" when the
// document has no such text.
std::string FormatKawalka(const platform::RichText& tekst, const std::string& kawalek) {
  // The search runs on code points, because the position found is then used as an index into the
  // formats, which hold one entry per character.
  const std::u32string szukany = platform::DecodeUtf8(kawalek);
  // Finds the first occurrence only. A piece that appears more than once therefore has to be given
  // with enough text around it, such as the leading blank of " Firma ABC Kowal", to point at the
  // right place.
  const std::size_t poczatek = tekst.text.find(szukany);
  if (poczatek == std::u32string::npos)
    return "missing";
  const auto opis = [](const platform::CharFormat& f) {
    // A 14-point size becomes "14", and the letters follow in the fixed order B, I, U, so the bold
    // underlined title in 22 points reads "22BU".
    std::string s = platform::Format(f.fontSize, "");
    if (f.bold)
      s += "B";
    if (f.italic)
      s += "I";
    if (f.underline)
      s += "U";
    return s;
  };
  const std::string pierwszy = opis(tekst.formats[poczatek]);
  // Compares every character with the first one, line ends included, so a piece that spans several
  // paragraphs can be checked as a whole.
  for (std::size_t i = poczatek; i < poczatek + szukany.size(); ++i) {
    if (opis(tekst.formats[i]) != pierwszy)
      return "mixed";
  }
  return pierwszy;
}

// Splits at CR LF and keeps what follows the last one even when it is empty: "a\r\n" gives "a" and
// "". That is why the expected lists of complete documents end with an empty text.
std::vector<std::string> Akapity(const platform::RichText& tekst) {
  std::vector<std::string> akapity;
  const std::string caly = platform::EncodeUtf8(tekst.text);
  std::size_t od = 0;
  for (std::size_t koniec; (koniec = caly.find("\r\n", od)) != std::string::npos; od = koniec + 2)
    akapity.push_back(caly.substr(od, koniec - od));
  akapity.push_back(caly.substr(od));
  return akapity;
}

std::string Spacje(int n) {
  // Round brackets matter here: with braces the count could be taken as a character of the string
  // instead of a length.
  return std::string(static_cast<std::size_t>(n), ' ');
}
std::string Kropki(int n) {
  return std::string(static_cast<std::size_t>(n), '.');
}

// Adds the data the documents draw on to the started program: one list, KADR, with two employees
// who have person, personnel and pay records, and the payer's document defaults. Its helpers
// follow the user's path: choose the employee, open the documents window, choose a document and
// make it, then read the file back.
class DokumentyOsoboweTest : public DokumentyTest {
 protected:
  void SetUp() override {
    // Comes first, since the base class prepares the payer's folder and starts the program; the
    // records below are then written into that folder.
    DokumentyTest::SetUp();
    folder_.WriteFile("ABC\\bazy\\.keep", "");
    ZapiszListy({"KADR"});
    // Anna and Jan stand in the same order with the same numbers in the person, personnel and pay
    // files. Keep the three in step when adding an employee.
    const std::vector<RekordOsoby> osoby = {OsobaDokumentow("NOWAK", "ANNA", kPeselAnny, 1),
                                            OsobaDokumentow("KOWALSKI", "JAN", kPeselJana, 2)};
    ZapiszOsoby("KADR", osoby);
    platform::RecordWriter kadry(folder_.Text() + "\\ABC\\person\\KADR.kdr");
    for (const RekordOsoby& osoba : osoby)
      ZapiszRekordKadr(kadry, KadryDokumentow(osoba));
    // Closed here so that the file is complete before a window reads it.
    kadry.Close();
    RekordPlacy placaAnny = testkit::Placa("NOWAK", "ANNA", kPeselAnny, 1);
    // The amounts come back in the contract and the annex as "2500,00 zł PLN" and "300,00 zł PLN".
    placaAnny.Zasadnicza = 2500;
    placaAnny.Funkcyjny = 300;
    RekordPlacy placaJana = testkit::Placa("KOWALSKI", "JAN", kPeselJana, 2);
    // Jan gets no allowance on purpose: his annex is still expected to show one of "0,00", because
    // the field then holds a text and is not empty.
    placaJana.Zasadnicza = 3000.5;
    ZapiszPlikPlac(folder_.Text() + "\\ABC\\bazy\\KADR.dta", "tymcz.dta", {placaAnny, placaJana});
    // The manager and the deputy given here are expected as "1. Jan Szef" and "2. Ewa Zastępca" in
    // the contract and its annex, without a test typing them.
    ZapiszDaneK(folder_.Text() + "\\ABC\\Platnik\\daneK.dat", {.SkrotPlatnika = "ABC",
                                                               .Kierownik = "Jan Szef",
                                                               .Zastepca = "Ewa Zastępca",
                                                               .NazwiskoPlatnika = "Kowal"});
    programy_.Add("xdg-open");
  }

  // Chooses the employee by PESEL in the printouts window.
  static void Wybierz(const std::string& pesel) {
    frmDrukiKadr.Show();
    // Looks the employee up by key instead of by a fixed position, so the order of the list does
    // not matter. When no line holds the key nothing is clicked and the former choice stays.
    for (int i = 0; i < frmDrukiKadr->lstListaW.ListCount(); ++i) {
      if (frmDrukiKadr->lstListaW.List(i).find(pesel) != std::string::npos)
        frmDrukiKadr->lstListaW.ClickItem(i);
    }
  }

  // Chooses the employee by PESEL, opens the window and sets the payer the
  // documents type.
  FrmDokumentWord& Otworz(const std::string& pesel = kPeselAnny) {
    Wybierz(pesel);
    return OtworzDlaWybranego();
  }

  // Opens the window for the employee chosen and sets the payer the documents
  // type.
  FrmDokumentWord& OtworzDlaWybranego() {
    // The click opens the window for the current choice. The payer's values are set after it, so
    // the documents type exactly these, whatever opening the window loaded.
    frmDrukiKadr->CmdWord.Click();
    // The blank at the end and the one before the surname below are deliberate: the heading is
    // expected to keep " Firma ABC ", while the joined name has a single blank, " Firma ABC
    // Kowal".
    NazwaPlatnika = "Firma ABC ";
    NazwiskoPlatnika = " Kowal";
    KodPocztowyPlatnika = "62-800";
    MiejscowoscPlatnika = "Kalisz";
    UlicaPlatnika = "Górnośląska";
    NumerDomuPlatnika = "12";
    NipPlatnika = "618-00-00-000";
    RegonPlatnika = "250000000";
    ImiePlatnika = "Adam";
    return *frmDokumentWord;
  }

  // Chooses the document and makes it.
  void Wykonaj(FrmDokumentWord& okno, WpisListy wpis) {
    // The entry has to be chosen before the button is clicked, as the button makes the document
    // that the list shows.
    okno.cmbWyborDokumentu.ClickItem(wpis);
    okno.CmdEdycja.Click();
  }

  // The answer Yes to the question whether the document made again for the
  // same employee replaces the one made before, when one was.
  void ZastapPoprzedni(const std::string& nazwa) {
    // The Yes is prepared only when the file is there, because only then is the question asked;
    // otherwise the answer would be left over for some other message.
    if (std::filesystem::exists(platform::LinuxPath(Sciezka(nazwa))))
      dialogi_.Answer(answer::kYes);
  }

  std::string Sciezka(const std::string& nazwa) const {
    // Gives the path with backslashes, the form that NazwaPlikuDokumentu holds; it has to pass
    // through LinuxPath before std::filesystem can use it.
    return folder_.Text() + "\\ABC\\dokumenty\\" + nazwa;
  }

  platform::RichText Przeczytany(const std::string& nazwa) const {
    return platform::ReadRtf(folder_.ReadFile("ABC\\dokumenty\\" + nazwa), {});
  }

  std::string Otwarty() const { return programy_.ArgumentsOf("xdg-open"); }
  std::string OtwartyPlik(const std::string& nazwa) const {
    // One path and one line end: the comparison holds only when the file was the opener's single
    // argument and it was called once.
    return platform::LinuxPath(Sciezka(nazwa)).string() + "\n";
  }

  testkit::StandInPrograms programy_;
};

// The payer heading of the contracts: 61 blanks before the place, the street
// line after one blank, 32 blanks before the title.
std::vector<std::string> NaglowekUmowy(const std::string& data = "15-03-2009") {
  // Seven paragraphs, 0 to 6, so in the contract, the annex and the civil law contract the title
  // is paragraph 7. The fixed positions in the tests below count from there.
  return {Spacje(61) + "Kalisz dnia: " + data,
          " Firma ABC ",
          " 62-800 Kalisz",
          "  ul. Górnośląska 12",
          " NIP  -618-00-00-000",
          " REGON-250000000",
          ""};
}

// Joins the parts in order, so an expected document can be put together from blocks that several
// documents share.
std::vector<std::string> Polacz(std::vector<std::vector<std::string>> czesci) {
  std::vector<std::string> wszystkie;
  for (auto& czesc : czesci)
    wszystkie.insert(wszystkie.end(), czesc.begin(), czesc.end());
  return wszystkie;
}

// The last, empty text is what Akapity returns after the final line end; an expected list that
// ends with this block needs no further one.
const std::vector<std::string> kPodpisyUmowy = {
    Spacje(82) + Kropki(58) + " ", Spacje(84) + "podpisy przedstawicieli zakładu pracy ",
    " " + Kropki(35) + " ", " podpis pracownika ", ""};

const std::string kOswiadczenieAneksu =
    "Zatrudniony oświadcza że egzemplarz niniejszego aneksu otrzymał i po zapoznaniu się z jego "
    "treścią, zaproponowane warunki pracy i wynagrodzenia przyjmuje.";

// The annex's paragraphs for Anna (a woman) with her function allowance, from
// the heading to the empty paragraph after the sentence on the rest.
std::vector<std::string> AneksAnny() {
  // Twenty-seven paragraphs, 0 to 26: the title at 7, the employee at 14 to 16, the term at 17,
  // the duties at 18, the base pay at 22 and the allowance at 23. The contract test edits this
  // list by position, so a paragraph added here shifts its indexes too.
  return Polacz({NaglowekUmowy(),
                 {Spacje(32) + "Aneks do Umowy o pracę",
                  "",
                  Spacje(16) + "Zawarty w dniu  15-03-2009  pomiędzy firmą:",
                  " Firma ABC Kowal",
                  " zwaną dalej Zakładem pracy , reprezentowanym przez ",
                  "1. Jan Szef",
                  "2. Ewa Zastępca",
                  " a Panią ANNA NOWAK nr PESEL 85123104567",
                  " Zakład pracy zatrudnia Panią ANNA NOWAK",
                  " zwaną dalej Pracownikiem  na stanowisku księgowa",
                  " na czas nieokreślony , w wymiarze   1/  1 etatu tj  godzin tygodniowo",
                  "  i powierza obowiązki prowadzenie ksiąg.",
                  "",
                  " W czasie trwania Umowy o pracę Pracownik będzie otrzymywał  wynagrodzenie w "
                  "sposób i na warunkach przewidzianych w przepisach",
                  " o wynagrodzeniu, a mianowicie :",
                  " - płaca zasadnicza  2500,00 zł PLN",
                  " - dodatek funkcyjny  300,00 zł PLN",
                  " - premie i dodatki na zasadach i warunkach określonych w przepisach o "
                  "wynagrodzeniu",
                  "  - pozostałe ustalenia zawarte w Umowie nie ulegają zmianie.",
                  ""}});
}

TEST_F(DokumentyOsoboweTest, TheAnnexTypesItsParagraphsWithTheirFormatsAndAContractFollows) {
  FrmDokumentWord& okno = Otworz();
  okno.chkPouczenie.SetValue(1);
  // The competition box and the start date are filled in although the annex types neither; the
  // expected paragraphs hold no trace of them.
  okno.chkKonkurencja.SetValue(1);
  okno.txtPoczatek.SetText("01-04-2005");
  Wykonaj(okno, kAneks);
  // The name is the document's prefix, the list period and the key. The period is the year and
  // month of the list date: 15-03-2009 gives "0903".
  const std::string plik = std::string("Aneks0903") + kPeselAnny + ".rtf";
  const platform::RichText aneks = Przeczytany(plik);
  // With the box marked, the statement is followed by three empty paragraphs before the signature
  // lines.
  EXPECT_EQ(Akapity(aneks),
            Polacz({AneksAnny(), {kOswiadczenieAneksu, "", "", ""}, kPodpisyUmowy}));
  // Pieces that differ only in their first blanks are kept distinct by them, since the search
  // takes the first match: " Firma ABC Kowal" with the surname is the bold line of the opening,
  // not the plain line of the heading.
  const struct {
    std::string kawalek;
    const char* format;
  } formaty[] = {
      {"Kalisz dnia: 15-03-2009", "14"},
      {"Aneks do Umowy o pracę", "22BU"},
      {"Zawarty w dniu  15-03-2009  pomiędzy firmą:", "14"},
      {" Firma ABC Kowal", "16B"},
      {" zwaną dalej Zakładem pracy", "14"},
      {" a Panią ANNA NOWAK nr PESEL 85123104567", "16B"},
      {" Zakład pracy zatrudnia Panią", "14"},
      {" na czas nieokreślony , w wymiarze", "16B"},
      {"  i powierza obowiązki prowadzenie ksiąg.", "14"},
      {" - płaca zasadnicza ", "14"},
      {" 2500,00 zł PLN", "16B"},
      {" - dodatek funkcyjny ", "14"},
      {" 300,00 zł PLN", "16B"},
      {" - premie i dodatki", "14"},
      {"  - pozostałe ustalenia", "14"},
      {kOswiadczenieAneksu, "14"},
      {Kropki(58), "11I"},
      {"podpisy przedstawicieli zakładu pracy ", "11I"},
  };
  for (const auto& f : formaty)
    EXPECT_EQ(FormatKawalka(aneks, f.kawalek), f.format) << f.kawalek;
  EXPECT_EQ(Otwarty(), OtwartyPlik(plik));
  EXPECT_EQ(okno.lbCzekaj.Caption(), "Dokument gotowy do edycji !");
  EXPECT_TRUE(okno.CmdEdycja.Visible());

  // The contract is made at once in the same window: nothing refuses it and no
  // waiting text is left.
  const std::size_t pokazane = dialogi_.Shown().size();
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  Wykonaj(okno, kUmowa);
  EXPECT_EQ(dialogi_.Shown().size(), pokazane);
  const std::string umowa = std::string("Umowa0903") + kPeselAnny + ".rtf";
  EXPECT_TRUE(std::filesystem::exists(platform::LinuxPath(Sciezka(umowa))));
  EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(umowa));
  EXPECT_EQ(NazwaPlikuDokumentu, Sciezka(umowa));
  EXPECT_EQ(okno.lbCzekaj.Caption(), "Dokument gotowy do edycji !");
  EXPECT_EQ(okno.lbCzekaj.ForeColor(), 0xFF0000);
}

TEST_F(DokumentyOsoboweTest, TheAnnexLeavesOutWhatItsFieldsAndBoxesLeaveOut) {
  // An empty allowance leaves its line out, while "0" is typed as it stands. The unmarked box
  // leaves out the statement together with its three empty paragraphs, so the signature dots
  // follow one empty paragraph.
  const struct {
    const char* funkcyjny;
    int pouczenie;
    std::vector<std::string> koniec;
  } przypadki[] = {
      {"",
       0,
       {" - płaca zasadnicza  2500,00 zł PLN",
        " - premie i dodatki na zasadach i warunkach określonych w przepisach o wynagrodzeniu",
        "  - pozostałe ustalenia zawarte w Umowie nie ulegają zmianie.", "",
        Spacje(82) + Kropki(58) + " "}},
      {"0",
       1,
       {" - płaca zasadnicza  2500,00 zł PLN", " - dodatek funkcyjny  0 zł PLN",
        " - premie i dodatki na zasadach i warunkach określonych w przepisach o wynagrodzeniu",
        "  - pozostałe ustalenia zawarte w Umowie nie ulegają zmianie.", "", kOswiadczenieAneksu,
        "", "", "", Spacje(82) + Kropki(58) + " "}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.funkcyjny);
    FrmDokumentWord& okno = Otworz();
    okno.txtFunkcyjny.SetText(p.funkcyjny);
    okno.chkPouczenie.SetValue(p.pouczenie);
    // The second case makes the same file again, so its question has to be answered; in the first
    // case no file exists and nothing is prepared.
    ZastapPoprzedni(std::string("Aneks0903") + kPeselAnny + ".rtf");
    Wykonaj(okno, kAneks);
    const auto akapity = Akapity(Przeczytany(std::string("Aneks0903") + kPeselAnny + ".rtf"));
    // Stops the test when the document is too short; the iterators below would otherwise run past
    // its end.
    ASSERT_GE(akapity.size(), 22 + p.koniec.size());
    // Paragraph 22 is the base pay line: seven of the heading and fifteen from the title to the
    // words "a mianowicie".
    EXPECT_EQ(std::vector<std::string>(akapity.begin() + 22,
                                       akapity.begin() + 22 + static_cast<long>(p.koniec.size())),
              p.koniec);
    // The next case opens a new window, whose fields are loaded afresh instead of keeping what was
    // typed here.
    frmDokumentWord.Destroy();
  }
}

TEST_F(DokumentyOsoboweTest, AMansAnnexTakesTheMansEndings) {
  // Jan's annex differs in its endings: "Panem", "Pana" and "zwany" where Anna's has "Panią",
  // "Panią" and "zwaną".
  Wykonaj(Otworz(kPeselJana), kAneks);
  const auto akapity = Akapity(Przeczytany(std::string("Aneks0903") + kPeselJana + ".rtf"));
  ASSERT_GE(akapity.size(), 17u);
  EXPECT_EQ(akapity[14], std::string(" a Panem JAN KOWALSKI nr PESEL ") + kPeselJana);
  EXPECT_EQ(akapity[15], " Zakład pracy zatrudnia Pana JAN KOWALSKI");
  EXPECT_EQ(akapity[16], " zwany dalej Pracownikiem  na stanowisku księgowa");
  // His pay record has no allowance, but the field shows "0,00", which is not empty, so the line
  // is typed all the same.
  EXPECT_EQ(akapity[23], " - dodatek funkcyjny  0,00 zł PLN");
}

// Must match the contract's text to the letter, with its double blanks and the six at the start,
// because whole paragraphs are compared.
const std::string kZakazKonkurencjiUmowy =
    "      W przypadku rozwiązania  umowy o pracę , bez względu na tryb i przyczynę zatrudniony "
    "nie może  zatrudnić się w konkurencyjnej firmie przez okres trzech lat  pod rygorem  "
    "zapłaty odszkodowania dla pracodawcy do wysokości pobranego w czasie trwania stosunku pracy "
    "wynagrodzenia.";

const std::string kOswiadczenieUmowy =
    "Zatrudniony oświadcza że egzemplarz niniejszej umowy otrzymał i po zapoznaniu się z jej "
    "treścią, zaproponowane warunki pracy i wynagrodzenia przyjmuje. Jednocześnie zobowiązuje "
    "się do przestrzegania obowiązującego w zakładzie pracy   regulaminu, porządku i dyscypliny "
    "pracy ,a także utrzymania tajemnicy służbowej zawarte w art.260-264 , w związku z art.120 "
    "$15 i 16 ustawy z dnia 16 kwietnia 1996 Kodeks Pracy (Dz. Urz. 13 poz. 94).";

TEST_F(DokumentyOsoboweTest, TheContractDiffersFromTheAnnexWhereItsOwnWordingDoes) {
  FrmDokumentWord& okno = Otworz();
  // The end date turns the term into "na czas określony"; the annex test leaves the field alone
  // and expects "nieokreślony".
  okno.txtDo.SetText("31-12-2005");
  // With the start date emptied, the sentence on reporting for work is still typed and ends after
  // "w dniu ".
  okno.txtPoczatek.SetText("");
  Wykonaj(okno, kUmowa);
  const std::string plik = std::string("Umowa0903") + kPeselAnny + ".rtf";
  const platform::RichText umowa = Przeczytany(plik);
  // Starts from the annex's list and changes only what differs: the title at 7, "Zawarta" for
  // "Zawarty" at 9 and the term at 17.
  std::vector<std::string> oczekiwane = AneksAnny();
  oczekiwane[7] = Spacje(32) + "Umowa o pracę";
  oczekiwane[9] = Spacje(16) + "Zawarta w dniu  15-03-2009  pomiędzy firmą:";
  oczekiwane[17] = " na czas określony , w wymiarze   1/  1 etatu tj  godzin tygodniowo";
  // Keeps paragraphs 0 to 18, up to the duties; from there on the contract has wording of its own,
  // which is appended next.
  oczekiwane.resize(19);
  oczekiwane = Polacz(
      {oczekiwane,
       {" Pracownik winien zgłosić się do pracy w dniu ",
        " W czasie trwania umowy o pracę Pracownik będzie otrzymywał wynagrodzenie ",
        " w sposób i na warunkach przewidzianych w przepisach o wynagrodzeniu.", " a mianowicie :",
        " - płaca zasadnicza  2500,00 zł PLN", " - dodatek funkcyjny  300,00 zł PLN",
        " - premie i dodatki na zasadach i warunkach określonych w przepisach o wynagrodzeniu", "",
        ""},
       kPodpisyUmowy});
  EXPECT_EQ(Akapity(umowa), oczekiwane);
  // Pins the length of the expected constant itself, so an accidental edit of the long text shows
  // here and not only where the contract is compared.
  EXPECT_EQ(platform::Len(kOswiadczenieUmowy), 433);
  // The signature dots are plain 11 points here, while the annex has them in italics; the captions
  // under them are italic in both.
  const struct {
    std::string kawalek;
    const char* format;
  } formaty[] = {
      {"Umowa o pracę", "22BU"},
      {" Pracownik winien zgłosić się do pracy w dniu", "14"},
      {" W czasie trwania umowy", "14"},
      {" - premie i dodatki", "11"},
      {Kropki(58), "11"},
      {"podpisy przedstawicieli zakładu pracy ", "11I"},
      {" podpis pracownika ", "11I"},
  };
  for (const auto& f : formaty)
    EXPECT_EQ(FormatKawalka(umowa, f.kawalek), f.format) << f.kawalek;
  EXPECT_EQ(Otwarty(), OtwartyPlik(plik));
}

TEST_F(DokumentyOsoboweTest, TheContractsBoxesAddTheClauseFirstThenTheStatement) {
  // The two empty paragraphs come in every case. The clause adds one paragraph, the statement adds
  // itself and three empty ones, and with both marked the clause stands first.
  const struct {
    int konkurencja;
    int pouczenie;
    std::vector<std::string> koniec;
  } przypadki[] = {
      {0, 0, {"", "", Spacje(82) + Kropki(58) + " "}},
      {1, 0, {"", "", kZakazKonkurencjiUmowy, Spacje(82) + Kropki(58) + " "}},
      {0, 1, {"", "", kOswiadczenieUmowy, "", "", "", Spacje(82) + Kropki(58) + " "}},
      {1,
       1,
       {"", "", kZakazKonkurencjiUmowy, kOswiadczenieUmowy, "", "", "",
        Spacje(82) + Kropki(58) + " "}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.konkurencja) + std::to_string(p.pouczenie));
    FrmDokumentWord& okno = Otworz();
    okno.chkKonkurencja.SetValue(p.konkurencja);
    okno.chkPouczenie.SetValue(p.pouczenie);
    ZastapPoprzedni(std::string("Umowa0903") + kPeselAnny + ".rtf");
    Wykonaj(okno, kUmowa);
    const platform::RichText umowa = Przeczytany(std::string("Umowa0903") + kPeselAnny + ".rtf");
    const auto akapity = Akapity(umowa);
    // Paragraph 26 is the first one after the line on bonuses: the contract has the pay at 23, the
    // allowance at 24 and the bonuses at 25.
    ASSERT_GE(akapity.size(), 26 + p.koniec.size());
    EXPECT_EQ(std::vector<std::string>(akapity.begin() + 26,
                                       akapity.begin() + 26 + static_cast<long>(p.koniec.size())),
              p.koniec);
    if (p.konkurencja) {
      // Checked only when the box was marked; otherwise the search would return "missing".
      EXPECT_EQ(FormatKawalka(umowa, kZakazKonkurencjiUmowy), "11");
    }
    frmDokumentWord.Destroy();
  }
}

TEST_F(DokumentyOsoboweTest, ASecondBuildInTheReopenedWindowWritesASecondFile) {
  Wykonaj(Otworz(), kUmowa);
  EXPECT_EQ(Otwarty(), OtwartyPlik(std::string("Umowa0903") + kPeselAnny + ".rtf"));
  // The first window is really gone, so the next Otworz builds a new one, and the test shows that
  // nothing of the first document's name survives in it.
  frmDokumentWord.Destroy();
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  Wykonaj(Otworz(), kZlecenie);
  const std::string drugi = std::string("Zlecenie0903") + kPeselAnny + ".rtf";
  // The session's file name now belongs to the second document, and the save button below has to
  // report that one and not the contract.
  EXPECT_EQ(NazwaPlikuDokumentu, Sciezka(drugi));
  EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(drugi));
  frmDokumentWord->CmdZapiszDokument.Click();
  EXPECT_EQ(frmDokumentWord->lbCzekaj.Caption(),
            "Dokument zapisany w pliku " + platform::LinuxPath(Sciezka(drugi)).string());
}

// The desktop's opener that finds no program for the RTF file (xdg-open's "no
// method available") says so; each document made is then named in a message,
// the second as the first.
TEST_F(DokumentyOsoboweTest, EveryDocumentNoProgramOpensIsNamedInAMessage) {
  // Replaces the desktop's opener by one that reports failure and puts the former one back in its
  // destructor, so it is restored even when an assertion ends the test early.
  struct BezPrzegladarki {
    BezPrzegladarki() : poprzedni(platform::SetOpener([](const std::string&) { return false; })) {}
    ~BezPrzegladarki() { platform::SetOpener(poprzedni); }
    platform::Opener poprzedni;
  } bezPrzegladarki;
  // One window serves both documents, so the second pass also shows that a failed opening does not
  // keep the next document from being made.
  FrmDokumentWord& okno = Otworz();
  for (const auto& [wpis, przedrostek] :
       {std::pair{kUmowa, "Umowa"}, std::pair{kZlecenie, "Zlecenie"}}) {
    SCOPED_TRACE(przedrostek);
    // The message about the opening waits for its OK, so the answer has to be prepared before the
    // document is made.
    dialogi_.Answer(answer::kOk);
    Wykonaj(okno, wpis);
    const std::string plik =
        platform::LinuxPath(Sciezka(przedrostek + std::string("0903") + kPeselAnny + ".rtf"))
            .string();
    // OstatniDialog gives the prompt, the title and the style joined by "|"; the 16 at the end is
    // the critical icon.
    EXPECT_EQ(OstatniDialog(), "Nie można otworzyć dokumentu " + plik +
                                   ": brak edytora tekstu pulpitu albo programu wpisanego w polu "
                                   "\"Program otwierający dokumenty\".|Nie można otworzyć "
                                   "dokumentu|16");
  }
}

TEST_F(DokumentyOsoboweTest, TheWorkCertificateTakesTheEndingsOfTheEmployeesGender) {
  // The man's forms are filled up with a blank where the woman's have an ending, as in "był
  // zatrudniony" beside "była zatrudniona", so the expected texts need their double blanks.
  const struct {
    const char* pesel;
    std::string osoba;
    std::string praca;
    std::string urlop;
  } przypadki[] = {
      {kPeselAnny,
       std::string("1.Stwierdza się, że Pani ANNA NOWAK nr PESEL ") + kPeselAnny +
           "  była zatrudniona w firmie :",
       "2.W okresie zatrudnienia wykonywała pracę na stanowisku księgowa",
       "  1) wykorzystała urlop wypoczynkowy w wymiarze :........dni "},
      {kPeselJana,
       std::string("1.Stwierdza się, że Pan  JAN KOWALSKI nr PESEL ") + kPeselJana +
           "  był  zatrudniony w firmie :",
       "2.W okresie zatrudnienia wykonywał  pracę na stanowisku księgowa",
       "  1) wykorzystał  urlop wypoczynkowy w wymiarze :........dni "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pesel);
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    FrmDokumentWord& okno = Otworz(p.pesel);
    okno.txtDo.SetText("31-12-2005");
    okno.txtGodzinTygodniowo.SetText("40");
    Wykonaj(okno, kSwiadectwo);
    const std::string plik = std::string("Świad0903") + p.pesel + ".rtf";
    const platform::RichText swiadectwo = Przeczytany(plik);
    const auto akapity = Akapity(swiadectwo);
    // Fixes the length before single positions are read; the blocks compared below start at 0, 19,
    // 30 and 40.
    ASSERT_EQ(akapity.size(), 46u);
    // The place stands after 57 blanks here and the street has a line of one blank before it,
    // unlike the heading of the contracts. The term keeps its dots although an end date was typed.
    const std::vector<std::string> poczatek = {
        Spacje(57) + "Kalisz dnia: 15-03-2009",
        " Firma ABC ",
        " 62-800 Kalisz",
        " ",
        " ul. Górnośląska 12",
        " NIP  -618-00-00-000",
        " REGON-250000000",
        "",
        Spacje(41) + "Świadectwo pracy",
        "",
        p.osoba,
        " Firma ABC Kowal",
        "  w okresie od 01-09-2002 do 31-12-2005",
        p.praca,
        " na czas ........................ , w wymiarze   1/  1 etatu tj 40 godzin tygodniowo",
        "  w charakterze  prowadzenie ksiąg."};
    EXPECT_EQ(std::vector<std::string>(akapity.begin(), akapity.begin() + 16), poczatek);
    EXPECT_EQ(akapity[19], p.urlop);
    // Paragraphs 30 to 37 are the instruction on correcting the certificate, compared line by line
    // because its line breaks are fixed in the document.
    EXPECT_EQ(
        std::vector<std::string>(akapity.begin() + 30, akapity.begin() + 38),
        (std::vector<std::string>{
            " 7.Pouczenie - Pracownik w ciągu 14 dni od otrzymania świadectwa pracy może wystąpić "
            "z",
            "  wnioskiem do pracodawcy o sprostowanie świadectwa pracy. W razie nieuwzględnienia "
            "wniosku",
            "  pracownikowi przysługuje, w ciągu 14 dni od zawiadomienia o odmowie sprostowania",
            "  świadectwa pracy, prawo wystąpienia z żądaniem jego sprostowania do sądu pracy.",
            "  W przypadku niezawiadomienia przez pracodawcę o odmowie sprostowania świadectwa "
            "pracy,",
            "  żądanie sprostowania świadectwa pracy wnosi się do sądu pracy",
            "  (podstawa prawna – art. 97 § 2¹ Kodeksu pracy).",
            "  Sąd pracy: Sąd Rejonowy w .................................."}));
    // The last six paragraphs: the signer from the manager field at 42, the dots at 43 and the
    // caption at 44, then the empty text after the final line end.
    EXPECT_EQ(
        std::vector<std::string>(akapity.begin() + 40, akapity.end()),
        (std::vector<std::string>{" ", "", Spacje(84) + "Jan Szef", Spacje(85) + Kropki(58) + " ",
                                  Spacje(84) + "podpis przedstawiciela zakładu pracy ", ""}));
    const struct {
      std::string kawalek;
      const char* format;
    } formaty[] = {
        {"Kalisz dnia", "10"},
        {"Świadectwo pracy", "22BU"},
        {"1.Stwierdza się", "14"},
        {" Firma ABC Kowal", "14"},
        {"2.W okresie zatrudnienia wykonywa", "14B"},
        {" na stanowisku księgowa", "14B"},
        {" na czas ....", "14B"},
        {"  w charakterze", "14"},
        {" 7.Pouczenie", "11"},
        {"  Sąd pracy: Sąd Rejonowy", "11"},
        {"Jan Szef", "11I"},
        {"podpis przedstawiciela", "11I"},
    };
    for (const auto& f : formaty)
      EXPECT_EQ(FormatKawalka(swiadectwo, f.kawalek), f.format) << f.kawalek;
    EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(plik));
    frmDokumentWord.Destroy();
  }
}

TEST_F(DokumentyOsoboweTest, AnEmptyPayerSurnameRegonAndSignerLeaveTheirFixedText) {
  FrmDokumentWord& okno = Otworz();
  // Emptied after Otworz, because that helper sets the payer's values itself and would overwrite
  // an earlier change.
  NazwiskoPlatnika = "";
  RegonPlatnika = "";
  okno.txtKierownik.SetText("");
  Wykonaj(okno, kSwiadectwo);
  const auto akapity = Akapity(Przeczytany(std::string("Świad0903") + kPeselAnny + ".rtf"));
  ASSERT_EQ(akapity.size(), 46u);
  EXPECT_EQ(akapity[6], " REGON-");
  EXPECT_EQ(akapity[11], " Firma ABC ");
  // The signer's line stays in place with its 84 blanks alone, so the dots and the caption below
  // do not move up.
  EXPECT_EQ(akapity[42], Spacje(84));
}

// Adds the pay table to the common data: a test copies the workbook it wants to rp7.xls, the name
// under which the certificate looks for it.
class ZaswiadczenieRp7Test : public DokumentyOsoboweTest {
 protected:
  void WzorTabeli(const char* plik) {
    // Overwrites on purpose, so that a test can put one workbook in the place of another.
    std::filesystem::copy_file(testkit::SourceTreeFile(std::string("platform/testdata/") + plik),
                               folder_.Path() / "rp7.xls",
                               std::filesystem::copy_options::overwrite_existing);
  }

  static std::string Plik(const char* pesel) { return std::string("Rp70903") + pesel + ".rtf"; }
};

// The paragraphs of the certificate up to the pay table, for Anna or Jan.
std::vector<std::string> Rp7DoTabeli(bool kobieta, const std::string& pesel,
                                     const std::string& urodzenie, const std::string& od,
                                     const std::string& dowod) {
  // The feminine form mostly adds "a" to a common stem: "był" and "była", "pobierał" and
  // "pobierała". Only "urodzon" and "zatrudnion" need an ending for a man too, which is why there
  // are two variables.
  const std::string pan = kobieta ? "Pani" : "Pan";
  const std::string a = kobieta ? "a" : "";
  const std::string y = kobieta ? "a" : "y";
  const std::string osoba = kobieta ? "ANNA NOWAK" : "JAN KOWALSKI";
  std::vector<std::string> akapity = {"  ZAŚWIADCZENIE O ZATRUDNIENIU I WYNAGRODZENIU",
                                      " L. Dz. ............./............./Rp7",
                                      " Firma ABC Kowal",
                                      " 62-800 Kalisz",
                                      "  ul. Górnośląska 12",
                                      " NIP  -618-00-00-000",
                                      " REGON-250000000" + Spacje(65) + Kropki(49)};
  // The identity card line exists only when there is a number. With it the paragraphs after it
  // move down by one, so fixed positions in this document hold for a payer without a card.
  if (!dowod.empty())
    akapity.push_back(" Seria i nr dowodu osobistego " + dowod);
  // Without the card line this makes nineteen paragraphs, 0 to 18: the person at 8 and, right
  // before the table, one of 29 blanks.
  return Polacz(
      {akapity,
       {Spacje(97) + "Pieczątka pracodawcy płatnika składek",
        " 1. " + pan + " " + osoba + " urodzon" + y + " " + urodzenie,
        " nr PESEL  " + pesel + " był" + a + " zatrudnion" + y + " w okresie od " + od +
            " do 31-12-2005",
        " ostatnio w  Firma ABC Kowal", " 2. W okresie trwania stosunku pracy " + pan + " " + osoba,
        " a) pobierał" + a +
            " wynagrodzenie za prace do  31-12-2005 ,wynagrodzenie za czas "
            "niezdolności ",
        "  do pracy od........   do ............   ",
        "  Zasiłek chorobowy po dniu 14.11.1991r. od.......... do..........  okres zasiłkowy "
        "wyczerpie się z dniem ......., zasiłek opiekuńczy od......... do......   świadczenie "
        "rehabilitacyjne od .......... do ................. , wynagrodzenie za czas niezdolności "
        "do pracy oraz  zasiłki po dniu 14.11.1991r. pobrał" +
            a + " także w okresach podanych w załączonym wykazie",
        "  b) przebywał" + a + " na urlopie bezpłatnym udzielonym w związku " + Kropki(34) +
            "  w okresie od .......... do .......... , od ......... do ......... , od .......... "
            "do ..........  urlopie wychowawczym w okresie od ......... do .............  inne "
            "przerwy" +
            Kropki(82),
        "3.Wynagrodzenie - przychód (dochód) -  uposażenie w okresie wybranym przez pracownika "
        "wynosił:",
        "", Spacje(29)}});
}

std::vector<std::string> TabelaZeszytu() {
  // Each row has ten cells and so nine tabs, empty cells included. The whole number 2005 has no
  // decimals, while fractions get two, as in "1234,50" and "0,25".
  std::vector<std::string> wiersze = {
      "Rok\tMiesiąc\tWynagrodzenie zasadnicze\tDodatki\tPremie\tNagrody\tZa czas "
      "choroby\tZasiłki\tInne\tRazem",
      "2005\tstyczeń\t1234,50\t0,25\t\t\t\t\t\t1234,75", "2005\t2005-03-31\t-12\t\t\t\t\t\t\t",
      "\t\t\t\tąęłóśżź ĄĘŁ\t\t\t\t\t"};
  // The four rows above are filled up to fourteen with empty ones, and the fifteenth holds only
  // its last cell, 99, which proves that the range is read to its corner J15.
  wiersze.resize(14, std::string(9, '\t'));
  wiersze.push_back(std::string(9, '\t') + "99");
  return wiersze;
}

std::vector<std::string> Rp7PoTabeli() {
  // Twenty-one paragraphs. The ZUS office in point 4 is the OddzialZUS of the employee's person
  // record, and the signer beside the place and date is the manager from the window.
  return {Spacje(9),
          "",
          "",
          "",
          "",
          "4. Pracodawca - do 31.12.1998 r. zgłaszał pracowników do ubezpieczenia społecznego w "
          "deklaracji rozliczeniowej bezimiennej -   deklaracji imiennej pod numerem konta (NKP) "
          ".......... w Oddziale ZUS Ostrów Wlkp.",
          "5. Zaświadczenie niniejsze zostało wystawione na podstawie następujących dokumentów: ",
          "   kartoteki osobowej pracownika ",
          "6. Dodatkowe informacje (uwagi)" + Kropki(74),
          "7. Wystawienie zaświadczenia niezgodnego z prawdą pociąga za sobą odpowiedzialność "
          "przewidzianą w odpowiednich",
          "    przepisach prawa.",
          "",
          " Kalisz dnia: 15-03-2009",
          "  miejscowość i data wystawienia" + Spacje(26) + " Jan Szef",
          "",
          "",
          Spacje(77) + "Pieczątka służbowa, nazwisko i imię oraz podpis  ",
          Spacje(79) + "pracodawcy lub upoważnionego pracownika ",
          "  ",
          "Załączniki: " + Kropki(67),
          ""};
}

TEST_F(ZaswiadczenieRp7Test, TheCertificateTypesThePersonThePayTableAndItsEnd) {
  WzorTabeli("zeszyt.xls");
  // Anna has no card number and a start date, Jan the reverse, so the cases cover the extra
  // heading line and the empty date, which leaves "od  do 31-12-2005" with two blanks.
  const struct {
    const char* pesel;
    bool kobieta;
    const char* dowod;
    const char* od;
    std::string urodzenie;
  } przypadki[] = {
      {kPeselAnny, true, "", "01-09-2002", "Ostrów 01-02-1980"},
      {kPeselJana, false, "ABC123456", "", "Ostrów 02-02-1980"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pesel);
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    FrmDokumentWord& okno = Otworz(p.pesel);
    // Set for each case after the window is open; it decides whether the identity card line is
    // expected in the heading.
    DowodPlatnika = p.dowod;
    okno.txtOd.SetText(p.od);
    okno.txtDo.SetText("31-12-2005");
    Wykonaj(okno, kRp7);
    const platform::RichText rp7 = Przeczytany(Plik(p.pesel));
    // The whole document is compared in three blocks: the text before the table, the fifteen rows
    // and the text after it.
    EXPECT_EQ(Akapity(rp7), Polacz({Rp7DoTabeli(p.kobieta, p.pesel, p.urodzenie, p.od, p.dowod),
                                    TabelaZeszytu(), Rp7PoTabeli()}));
    // "mixed" is the expected answer for " do 31-12-2005", because the word and the date have
    // different formats; it is not a failure of the helper.
    const struct {
      std::string kawalek;
      const char* format;
    } formaty[] = {
        {"  ZAŚWIADCZENIE O ZATRUDNIENIU I WYNAGRODZENIU", "15BU"},
        {" L. Dz.", "10"},
        {" REGON-", "10"},
        {" 1. ", "12"},
        {p.kobieta ? "Pani ANNA NOWAK" : "Pan JAN KOWALSKI", "14B"},
        {" urodzon", "14"},
        {p.urodzenie, "14B"},
        {" nr PESEL ", "14"},
        {p.pesel, "14B"},
        {" zatrudnion", "12"},
        {" do 31-12-2005", "mixed"},
        {" ostatnio w ", "12"},
        {"  do pracy od", "12"},
        {"Wynagrodzenie zasadnicze\tDodatki", "12"},
        {"4. Pracodawca", "12"},
        {" Kalisz dnia: 15-03-2009", "14B"},
        {"  miejscowość i data wystawienia", "10"},
        {" Jan Szef", "12BI"},
        {"Pieczątka służbowa", "10"},
        {"Załączniki", "10"},
    };
    for (const auto& f : formaty)
      EXPECT_EQ(FormatKawalka(rp7, f.kawalek), f.format) << f.kawalek;
    EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(Plik(p.pesel)));
    EXPECT_EQ(okno.lbCzekaj.Caption(), "Dokument gotowy do edycji !");
    frmDokumentWord.Destroy();
  }
}

TEST_F(ZaswiadczenieRp7Test, AnUnreadableWorkbookStopsTheBuildAfterTheTextBeforeTheTable) {
  // The empty name stands for no workbook at all, the other for a workbook without the sheet
  // Arkusz1. Both are expected to end in the same message.
  for (const char* wzor : {"", "bez_arkusza.xls"}) {
    SCOPED_TRACE(wzor);
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    // Removed at the start of each pass, so the first one really runs without a workbook.
    std::filesystem::remove(folder_.Path() / "rp7.xls");
    if (*wzor != '\0')
      WzorTabeli(wzor);
    FrmDokumentWord& okno = Otworz();
    okno.txtDo.SetText("31-12-2005");
    // The order of the two answers matters: in the second pass the question about the existing
    // file comes first and the message about the workbook after it.
    ZastapPoprzedni(Plik(kPeselAnny));
    dialogi_.Answer(answer::kOk);
    Wykonaj(okno, kRp7);
    EXPECT_EQ(OstatniDialog(), "Brak wzoru " + (folder_.Home() / "Trelvin" / "rp7.xls").string() +
                                   " lub arkusza Arkusz1 w tym zeszycie|Błąd|16");
    // The text typed before the table is kept and written. The last empty entry shows that the
    // line of 29 blanks was already ended when the reading failed.
    EXPECT_EQ(Akapity(Przeczytany(Plik(kPeselAnny))),
              Polacz({Rp7DoTabeli(true, kPeselAnny, "Ostrów 01-02-1980", "01-09-2002", ""), {""}}));
    // The unfinished certificate is still opened, so the user can complete it by hand; only the
    // "ready" caption is held back.
    EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(Plik(kPeselAnny)));
    EXPECT_TRUE(okno.CmdEdycja.Visible());
    EXPECT_NE(okno.lbCzekaj.Caption(), "Dokument gotowy do edycji !");
    frmDokumentWord.Destroy();
  }
}

// The set-up (scripts/run) copies the shipped empty pay table to ~/Trelvin/rp7.xls
// when the user has none: the certificate reads it there, with no message.
TEST_F(ZaswiadczenieRp7Test, TheCertificateReadsThePayTableTheSetUpInstalls) {
  std::filesystem::copy_file(testkit::ShippedMasterFolder() / "rp7.xls",
                             folder_.Home() / "Trelvin" / "rp7.xls",
                             std::filesystem::copy_options::overwrite_existing);
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  FrmDokumentWord& okno = Otworz();
  // Taken after the window is open, so only messages from making the certificate would count.
  const std::size_t pokazane = dialogi_.Shown().size();
  Wykonaj(okno, kRp7);
  EXPECT_EQ(dialogi_.Shown().size(), pokazane);
  EXPECT_EQ(okno.lbCzekaj.Caption(), "Dokument gotowy do edycji !");
  const auto akapity = Akapity(Przeczytany(Plik(kPeselAnny)));
  // Finds the header row anywhere among the paragraphs; the rest of the installed table is not
  // compared.
  EXPECT_NE(std::find(akapity.begin(), akapity.end(),
                      "Rok\tMiesiąc\tWynagrodzenie zasadnicze\tDodatki\tPremie\tNagrody\tZa czas "
                      "choroby\tZasiłki\tInne\tRazem"),
            akapity.end());
}

TEST_F(ZaswiadczenieRp7Test, BirthplaceAndDateComeFromTheKeptRecordAndAreEmptyWithoutIt) {
  WzorTabeli("zeszyt.xls");
  // Anna is chosen while her person record still exists; only after that is the file rewritten
  // without her.
  frmDrukiKadr.Show();
  for (int i = 0; i < frmDrukiKadr->lstListaW.ListCount(); ++i) {
    if (frmDrukiKadr->lstListaW.List(i).find(kPeselAnny) != std::string::npos)
      frmDrukiKadr->lstListaW.ClickItem(i);
  }
  // Leaves Jan as the only person in the file, so the window opened next finds no person record
  // for Anna.
  ZapiszOsoby("KADR", {OsobaDokumentow("KOWALSKI", "JAN", kPeselJana, 2)});
  FrmDokumentWord& okno = Otworz(kPeselAnny);
  // Makes sure the test has the situation it is about: without this check a record that was still
  // found would make the rest meaningless.
  ASSERT_FALSE(okno.Pracownik().Osoba);
  Wykonaj(okno, kRp7);
  const auto akapity = Akapity(Przeczytany(Plik(kPeselAnny)));
  ASSERT_GT(akapity.size(), 8u);
  // The two blanks at the end are the one before the place of birth and the one between place and
  // date, both of which are empty.
  EXPECT_EQ(akapity[8], " 1. Pani ANNA NOWAK urodzona  ");
  // Nineteen paragraphs before the table, fifteen rows and twenty-one after it: the missing record
  // empties texts but removes no paragraph.
  ASSERT_EQ(akapity.size(), 55u);
  // Paragraph 39 is point 4, the sixth after the table. Its ZUS office comes from the missing
  // record as well, so the line ends right after "ZUS ".
  EXPECT_EQ(platform::Right(akapity[39], 15), "w Oddziale ZUS ");
}

TEST_F(DokumentyOsoboweTest, TheCivilLawContractTypesItsClausesAndTheSignaturesInItalics) {
  FrmDokumentWord& okno = Otworz();
  // A contract date other than the list date: the heading and the opening are expected to follow
  // the field, while the file name keeps the period "0903".
  okno.txtDataUmowy.SetText("01-04-2005");
  okno.txtOd.SetText("04-04-2005");
  okno.txtDo.SetText("30-06-2005");
  Wykonaj(okno, kZlecenie);
  const std::string plik = std::string("Zlecenie0903") + kPeselAnny + ".rtf";
  const platform::RichText zlecenie = Przeczytany(plik);
  // The representatives are listed with a dash instead of the numbers of the employment contract,
  // and the parties are called Zleceniodawca and Zleceniobiorca.
  EXPECT_EQ(
      Akapity(zlecenie),
      Polacz({NaglowekUmowy("01-04-2005"),
              {Spacje(32) + "Umowa zlecenie",
               "",
               Spacje(16) + "Zawarta w dniu  01-04-2005  pomiędzy firmą:",
               " Firma ABC Kowal",
               " zwaną dalej Zleceniodawcą , reprezentowaną przez ",
               "-Jan Szef",
               "-Ewa Zastępca",
               std::string(" a Panią ANNA NOWAK nr PESEL ") + kPeselAnny,
               "1. Zleceniodawca zleca Pani ANNA NOWAK",
               " wykonanie prowadzenie ksiąg  w terminie od 04-04-2005 do 30-06-2005 r.",
               " 2.Zleceniobiorca zobowiązuje się na zlecenie Zleceniodawcy określone w pkt.1 ",
               " 3.Strony nie/przewidują możliwość przedłużenia umowy do .............. ",
               " 4.Zleceniobiorcy za wykonanie zlecenia określonego w pkt.1 przysługuje "
               "wynagrodzenie w wysokości   2500,00 zł PLN.",
               " 6.Wynagrodzenie będzie płatne po przedstawieniu rachunku przez Zleceniobiorcę w "
               "siedzibie Zleceniodawcy.",
               " 7.Zleceniobiorca może powierzyć wykonanie zobowiązań wynikających z niniejszej "
               "umowy innej osobie za zgodą Zleceniodawcy.",
               " 8.Zmiany umowy wymagają dla swojej ważności formy pisemnej. ",
               " 9.W sprawach nieuregulowanych w niniejszej umowie mają zastosowanie przepisy "
               "kodeksu cywilnego. ",
               "10.Umowę spisano w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze "
               "stron. ",
               "  ",
               "  ",
               "  ",
               " " + Kropki(35) + " ",
               " podpis Zleceniobiorcy ",
               Spacje(69) + Kropki(38) + " ",
               Spacje(73) + "podpis Zleceniodawcy ",
               ""}}));
  // The amount is 14-point bold here, not the 16-point of the employment contract, and both
  // signature captions are italic.
  const struct {
    std::string kawalek;
    const char* format;
  } formaty[] = {
      {"Umowa zlecenie", "22BU"},
      {"Zawarta w dniu", "14"},
      {" Firma ABC Kowal", "16B"},
      {" a Panią ANNA NOWAK", "16B"},
      {"1. Zleceniodawca zleca Pani ANNA NOWAK", "14"},
      {" wykonanie prowadzenie ksiąg ", "14"},
      {" w terminie od 04-04-2005 do 30-06-2005", "14B"},
      {" r.", "14"},
      {" 2500,00 zł PLN", "14B"},
      {"10.Umowę spisano w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron. ",
       "14"},
      {" podpis Zleceniobiorcy ", "14I"},
      {"podpis Zleceniodawcy ", "14I"},
  };
  for (const auto& f : formaty)
    EXPECT_EQ(FormatKawalka(zlecenie, f.kawalek), f.format) << f.kawalek;
  // Checks the three blank paragraphs with their line ends as one piece, so the italics are shown
  // to begin before the signature lines and not at them.
  EXPECT_EQ(FormatKawalka(zlecenie, "  \r\n  \r\n  \r\n"), "14I");
  EXPECT_EQ(Otwarty(), OtwartyPlik(plik));
}

TEST_F(DokumentyOsoboweTest, TheCivilLawContractsEndingsRepresentativesAndEmptyTerm) {
  // An empty deputy leaves the line out, whereas a single blank is not empty and gives "- ". In
  // imie a null pointer means the chosen first name stays, and an empty text replaces it, leaving
  // two blanks before the surname.
  const struct {
    const char* pesel;
    const char* imie;
    const char* zastepca;
    std::vector<std::string> akapity;
  } przypadki[] = {
      {kPeselJana,
       nullptr,
       "",
       {"-Jan Szef", std::string(" a Panem JAN KOWALSKI nr PESEL ") + kPeselJana,
        "1. Zleceniodawca zleca Panu JAN KOWALSKI",
        " wykonanie prowadzenie ksiąg  w terminie od  do  r."}},
      {kPeselJana,
       "",
       " ",
       {"-Jan Szef", "- ", std::string(" a Panem  KOWALSKI nr PESEL ") + kPeselJana,
        "1. Zleceniodawca zleca Panu  KOWALSKI",
        " wykonanie prowadzenie ksiąg  w terminie od  do  r."}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zastepca);
    // Choosing and opening are separate steps here, so that the first name can be changed between
    // them, before the window takes the employee over.
    Wybierz(p.pesel);
    if (p.imie != nullptr)
      ImieWybranejOsoby = p.imie;
    FrmDokumentWord& okno = OtworzDlaWybranego();
    okno.txtzastepca.SetText(p.zastepca);
    okno.txtOd.SetText("");
    okno.txtDo.SetText("");
    // Both cases are about Jan, so the second finds the file of the first and is asked about it.
    ZastapPoprzedni(std::string("Zlecenie0903") + p.pesel + ".rtf");
    Wykonaj(okno, kZlecenie);
    const auto akapity = Akapity(Przeczytany(std::string("Zlecenie0903") + p.pesel + ".rtf"));
    ASSERT_GT(akapity.size(), 13 + p.akapity.size());
    // Paragraph 12 is the first representative: seven of the heading, then the title, an empty
    // line and the three lines of the opening.
    EXPECT_EQ(std::vector<std::string>(akapity.begin() + 12,
                                       akapity.begin() + 12 + static_cast<long>(p.akapity.size())),
              p.akapity);
    frmDokumentWord.Destroy();
  }
}

TEST_F(DokumentyOsoboweTest, TheReferralTakesItsThreeEndingsAndItsOwnFormats) {
  // Three endings change with the sex: "Panią" or "Pana", "zamieszkałą" or "zamieszkałego",
  // "zatrudnioną" or "zatrudnionego". The later line "zatrudniony na czas określony" is the same
  // for both.
  const struct {
    const char* pesel;
    std::vector<std::string> osoba;
    std::string praca;
  } przypadki[] = {
      {kPeselAnny,
       {std::string("Kieruję Panią ANNA NOWAK nr PESEL ") + kPeselAnny,
        ", zamieszkałą 62-800 Kalisz Kalisz Polna 1", ", zatrudnioną w firmie:"},
       "W okresie zatrudnienia będzie wykonywała pracę na stanowisku:"},
      {kPeselJana,
       {std::string("Kieruję Pana JAN KOWALSKI nr PESEL ") + kPeselJana,
        ", zamieszkałego 62-800 Kalisz Kalisz Polna 2", ", zatrudnionego w firmie:"},
       "W okresie zatrudnienia będzie wykonywał  pracę na stanowisku:"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pesel);
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    FrmDokumentWord& okno = Otworz(p.pesel);
    okno.txtDo.SetText("31-12-2005");
    Wykonaj(okno, kSkierowanie);
    const std::string plik = std::string("Skier0903") + p.pesel + ".rtf";
    const platform::RichText skierowanie = Przeczytany(plik);
    // This heading has its own layout: 104 blanks before the place and "r." after the date. The
    // payer's first name, Adam, is added to the name of the firm.
    EXPECT_EQ(
        Akapity(skierowanie),
        Polacz({{Spacje(104) + "Kalisz dnia: 15-03-2009r.", " Firma ABC ", " 62-800 Kalisz", " ",
                 " ul. Górnośląska 12", " NIP  -618-00-00-000", " REGON-250000000", "",
                 Spacje(4) + "Skierowanie pracownika na badania lekarskie ", ""},
                p.osoba,
                {" Firma ABC Kowal Adam",
                 " na badania lekarskie okresowe.",
                 "Pracownik zatrudniony od 01-09-2002 r.",
                 p.praca,
                 "księgowa",
                 "zatrudniony na czas określony, w wymiarze   1/  1 etatu.",
                 " ",
                 "",
                 " Jednocześnie informuję że w tutejszym zakładzie nie występują czynniki "
                 "szkodliwe dla zdrowia lub warunki uciążliwe.",
                 "  ",
                 " Proszę o wydanie orzeczenia lekarskiego o braku przeciwwskazań do pracy na "
                 "zajmowanym stanowisku.",
                 "  ",
                 " Podstawa prawna art.229 §1i2 K.p",
                 "",
                 "",
                 " ",
                 "",
                 Spacje(84) + "Jan Szef",
                 Spacje(85) + Kropki(58) + " ",
                 Spacje(84) + "podpis przedstawiciela zakładu pracy ",
                 ""}}));
    // The line on the work has two formats: cutting the 15 characters of " na stanowisku:" off its
    // end leaves the bold part, and the part cut off is checked as plain on the next line.
    const struct {
      std::string kawalek;
      const char* format;
    } formaty[] = {
        {"Kalisz dnia", "10"},
        {"Skierowanie pracownika na badania lekarskie ", "22BU"},
        {"Kieruję Pan", "14"},
        {p.osoba[0], "14"},
        {", zamieszkał", "14"},
        {"Pracownik zatrudniony od", "14"},
        {p.praca.substr(0, p.praca.size() - 15), "14B"},
        {" na stanowisku:", "14"},
        {"zatrudniony na czas", "14"},
        {" Jednocześnie informuję", "11"},
        {" Podstawa prawna", "11"},
        {"Jan Szef", "11I"},
        {"podpis przedstawiciela", "11I"},
    };
    for (const auto& f : formaty)
      EXPECT_EQ(FormatKawalka(skierowanie, f.kawalek), f.format) << f.kawalek;
    EXPECT_EQ(programy.ArgumentsOf("xdg-open"), OtwartyPlik(plik));
    frmDokumentWord.Destroy();
  }
}

TEST_F(DokumentyOsoboweTest, AnEmptyAddressAndWorkingTimeLeaveTheReferralsFixedText) {
  FrmDokumentWord& okno = Otworz();
  // Emptied in the window after it was loaded, so the referral is shown to type what the window
  // holds and not the stored address.
  okno.lbAdres.SetCaption("");
  okno.txtEtat1.SetText("");
  okno.txtEtat2.SetText("");
  Wykonaj(okno, kSkierowanie);
  const auto akapity = Akapity(Przeczytany(std::string("Skier0903") + kPeselAnny + ".rtf"));
  ASSERT_GT(akapity.size(), 18u);
  EXPECT_EQ(akapity[11], ", zamieszkałą ");
  // With both halves of the working time empty the slash still stands alone, and as no end date
  // was typed the term reads "nieokreślony".
  EXPECT_EQ(akapity[18], "zatrudniony na czas nieokreślony, w wymiarze / etatu.");
}

// BEATRYCZE NOWAK is stored as a woman and KUBA KOWALSKI as a man: their first
// names end the other way round, so a document that guessed the sex from the
// first name would address each wrongly.
class FormaZwrotuTest : public DokumentyOsoboweTest {
 protected:
  void SetUp() override {
    // The common data is written first, then the three record files are written again with the new
    // names; the keys stay the same, so the helpers that search by key still work.
    DokumentyOsoboweTest::SetUp();
    const std::vector<RekordOsoby> osoby = {OsobaDokumentow("NOWAK", "BEATRYCZE", kPeselAnny, 1),
                                            OsobaDokumentow("KOWALSKI", "KUBA", kPeselJana, 2)};
    ZapiszOsoby("KADR", osoby);
    platform::RecordWriter kadry(folder_.Text() + "\\ABC\\person\\KADR.kdr");
    RekordKadr beatrycze = KadryDokumentow(osoby[0]);
    // The stored sex is the only difference in kind from the common personnel records, and it is
    // what the forms of address must follow.
    beatrycze.Plec = "KOBIETA";
    RekordKadr kuba = KadryDokumentow(osoby[1]);
    kuba.Plec = "MĘŻCZYZNA";
    ZapiszRekordKadr(kadry, beatrycze);
    ZapiszRekordKadr(kadry, kuba);
    kadry.Close();
    // The pay records have to carry the new names as well, since they describe the same two
    // people.
    ZapiszPlikPlac(folder_.Text() + "\\ABC\\bazy\\KADR.dta", "tymcz.dta",
                   {testkit::Placa("NOWAK", "BEATRYCZE", kPeselAnny, 1),
                    testkit::Placa("KOWALSKI", "KUBA", kPeselJana, 2)});
  }

  // The text of the document made for the employee: the paragraphs of the RTF
  // file of a document of the window, or the RTF editor's text of a letter.
  std::string Zrob(const std::string& pesel, int wpis, const std::string& przedrostek) {
    testkit::StandInPrograms programy;
    programy.Add("xdg-open");
    FrmDokumentWord& okno = Otworz(pesel);
    okno.txtDo.SetText("31-12-2005");
    if (wpis == kRp7)
      dialogi_.Answer(answer::kOk);  // the certificate finds no pay table here
    okno.cmbWyborDokumentu.ClickItem(wpis);
    std::string tekst;
    // Choosing a letter opens the RTF editor at once, without the button, so a loaded editor tells
    // the two kinds of entry apart.
    if (frmRTFEdycja.IsLoaded()) {
      tekst = frmRTFEdycja->rtfDokument.Text();
      // Unloaded before returning; if it stayed loaded, the next call would take a document of the
      // window for a letter.
      frmRTFEdycja.Unload();
    } else {
      okno.CmdEdycja.Click();
      tekst = platform::EncodeUtf8(Przeczytany(przedrostek + "0903" + pesel + ".rtf").text);
    }
    frmDokumentWord.Destroy();
    return tekst;
  }
};

// Each document and letter addresses the woman named BEATRYCZE and the man
// named KUBA as their personnel records say.
TEST_F(FormaZwrotuTest, EveryDocumentAddressesThePersonByTheStoredSex) {
  const std::string beatrycze = std::string("BEATRYCZE NOWAK nr PESEL ") + kPeselAnny;
  const std::string kuba = std::string("KUBA KOWALSKI nr PESEL ") + kPeselJana;
  // The prefix is used only for documents read back from their file; the two letters, entries 6
  // and 9, leave it empty because their text is taken from the editor.
  const struct {
    const char* dokument;
    int wpis;
    const char* przedrostek;
    std::vector<std::string> kobiety;
    std::vector<std::string> mezczyzny;
  } przypadki[] = {
      {"Umowa o pracę",
       kUmowa,
       "Umowa",
       {" a Panią " + beatrycze, " Zakład pracy zatrudnia Panią BEATRYCZE NOWAK", " zwaną dalej"},
       {" a Panem " + kuba, " Zakład pracy zatrudnia Pana KUBA KOWALSKI", " zwany dalej"}},
      {"Aneks",
       kAneks,
       "Aneks",
       {" a Panią " + beatrycze, " Zakład pracy zatrudnia Panią BEATRYCZE NOWAK", " zwaną dalej"},
       {" a Panem " + kuba, " Zakład pracy zatrudnia Pana KUBA KOWALSKI", " zwany dalej"}},
      {"Świadectwo pracy",
       kSwiadectwo,
       "Świad",
       {"że Pani " + beatrycze + "  była zatrudniona", "wykonywała pracę"},
       {"że Pan  " + kuba + "  był  zatrudniony", "wykonywał  pracę"}},
      {"Rp7",
       kRp7,
       "Rp7",
       {" 1. Pani BEATRYCZE NOWAK urodzona", " była zatrudniona",
        "stosunku pracy Pani BEATRYCZE NOWAK", "pobierała"},
       {" 1. Pan KUBA KOWALSKI urodzony", " był zatrudniony", "stosunku pracy Pan KUBA KOWALSKI",
        "pobierał wynagrodzenie"}},
      {"Zlecenie",
       kZlecenie,
       "Zlecenie",
       {" a Panią " + beatrycze, "zleca Pani BEATRYCZE NOWAK"},
       {" a Panem " + kuba, "zleca Panu KUBA KOWALSKI"}},
      {"Skierowanie",
       kSkierowanie,
       "Skier",
       {"Kieruję Panią " + beatrycze, ", zamieszkałą", ", zatrudnioną", "wykonywała pracę"},
       {"Kieruję Pana " + kuba, ", zamieszkałego", ", zatrudnionego", "wykonywał  pracę"}},
      {"Angaż", 6, "", {"ustalam  Pani wynagrodzenie"}, {"ustalam  Panu wynagrodzenie"}},
      {"Zaświadczenie o zatrudnieniu",
       9,
       "",
       {"Zaświadcza się, że Pani BEATRYCZE", "Zamieszkała", "Jest zatrudniona"},
       {"Zaświadcza się, że Pan KUBA", "Zamieszkały", "Jest zatrudniony"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dokument);
    // The two documents are made one after the other in new windows, so a form left over from the
    // woman would show in the man's text.
    const std::string kobieta = Zrob(kPeselAnny, p.wpis, p.przedrostek);
    const std::string mezczyzna = Zrob(kPeselJana, p.wpis, p.przedrostek);
    for (const std::string& zwrot : p.kobiety)
      EXPECT_NE(kobieta.find(zwrot), std::string::npos) << zwrot << "\n" << kobieta;
    for (const std::string& zwrot : p.mezczyzny)
      EXPECT_NE(mezczyzna.find(zwrot), std::string::npos) << zwrot << "\n" << mezczyzna;
    // The blank after the word matters: "Pan " is not found in "Pani" or "Panią", nor "Pani " in
    // the man's "Panem", "Pana" and "Panu", so the right forms do not trip the check.
    EXPECT_EQ(kobieta.find("Pan "), std::string::npos);
    EXPECT_EQ(mezczyzna.find("Pani "), std::string::npos);
  }
}

// NOWAK works half time as a bookkeeper since 01-09-2002, KOWALSKI full time as
// a storeman since 01-03-2010: a document that mixed the two would show it.
class DokumentJednejOsobyTest : public DokumentyOsoboweTest {
 protected:
  void SetUp() override {
    DokumentyOsoboweTest::SetUp();
    RekordOsoby nowak = OsobaDokumentow("NOWAK", "ANNA", kPeselAnny, 1);
    // One half: the documents are expected to type "  1/  2 etatu", while Jan's "  1  1" remains
    // full time.
    nowak.Etat = "  1  2";
    const RekordOsoby kowalski = OsobaDokumentow("KOWALSKI", "JAN", kPeselJana, 2);
    ZapiszOsoby("KADR", {nowak, kowalski});
    RekordKadr kadryJana = KadryDokumentow(kowalski);
    kadryJana.Stanowisko = "magazynier";
    kadryJana.ZawodWykonywany = "wydawanie towaru";
    kadryJana.PracaAktualnaOd = "01-03-2010";
    platform::RecordWriter kadry(folder_.Text() + "\\ABC\\person\\KADR.kdr");
    // Written in the order of the person file, Nowak first, over the personnel file of the common
    // set-up.
    ZapiszRekordKadr(kadry, KadryDokumentow(nowak));
    ZapiszRekordKadr(kadry, kadryJana);
    kadry.Close();
    folder_.WriteFile("ABC\\dokumenty\\.keep", "");
  }

  // The certificate with the end date and hours typed, made in the window.
  void ZrobSwiadectwo(FrmDokumentWord& okno) {
    // Both fields are typed on every call, because a newly opened window does not have them; made
    // twice this way, the certificates can be compared byte for byte.
    okno.txtDo.SetText("31-12-2005");
    okno.txtGodzinTygodniowo.SetText("20");
    Wykonaj(okno, kSwiadectwo);
  }
};

// NOWAK's documents window, JAN KOWALSKI clicked in the printouts list while it
// stays open, "Świadectwo pracy": the certificate is NOWAK's alone, byte for
// byte the one a window that never saw the second choice makes.
TEST_F(DokumentJednejOsobyTest, TheCertificateMadeAfterAnotherChoiceIsAboutTheEmployeeLoaded) {
  FrmDokumentWord& okno = Otworz(kPeselAnny);
  EXPECT_EQ(okno.lbAdres.Caption(), "62-800 Kalisz Kalisz Polna 1");
  // Changes the program's choice to Jan while Anna's window stays open; okno still refers to that
  // window.
  Wybierz(kPeselJana);
  // Proves that the global choice really moved; otherwise the test would pass without testing
  // anything.
  ASSERT_EQ(IdWybranejOsoby, kPeselJana);
  ZrobSwiadectwo(okno);
  const std::string plik = std::string("Świad0903") + kPeselAnny + ".rtf";
  const auto akapity = Akapity(Przeczytany(plik));
  ASSERT_EQ(akapity.size(), 46u);
  // Paragraphs 10 to 15 are those that name the employee, the period, the post, the working time
  // and the duties, where Jan's data would show.
  EXPECT_EQ(std::vector<std::string>(akapity.begin() + 10, akapity.begin() + 16),
            (std::vector<std::string>{
                std::string("1.Stwierdza się, że Pani ANNA NOWAK nr PESEL ") + kPeselAnny +
                    "  była zatrudniona w firmie :",
                " Firma ABC Kowal", "  w okresie od 01-09-2002 do 31-12-2005",
                "2.W okresie zatrudnienia wykonywała pracę na stanowisku księgowa",
                " na czas ........................ , w wymiarze   1/  2 etatu tj 20 godzin "
                "tygodniowo",
                "  w charakterze  prowadzenie ksiąg."}));
  EXPECT_FALSE(std::filesystem::exists(
      platform::LinuxPath(Sciezka(std::string("Świad0903") + kPeselJana + ".rtf"))));
  const std::string zrobiony = folder_.ReadFile("ABC\\dokumenty\\" + plik);

  frmDokumentWord.Destroy();
  // Removed so that the second certificate is written without the question about replacing a file.
  std::filesystem::remove(platform::LinuxPath(Sciezka(plik)));
  ZrobSwiadectwo(Otworz(kPeselAnny));
  EXPECT_EQ(folder_.ReadFile("ABC\\dokumenty\\" + plik), zrobiony);
}

// NOWAK's certificate and contract made again in the same month: the file,
// edited since in another program, is replaced only after the letters'
// question, No keeping it as it was. Made at a list date of another month,
// each is kept beside the earlier one without a question.
TEST_F(DokumentJednejOsobyTest, ADocumentMadeAgainReplacesTheEarlierOneOnlyAfterTheQuestion) {
  const struct {
    // Each entry knows how to fill in and make its own document, so the sequence of No, Yes and
    // the new month below is the same for both.
    const char* przedrostek;
    std::function<void(FrmDokumentWord&)> zrob;
  } dokumenty[] = {{"Świad", [this](FrmDokumentWord& okno) { ZrobSwiadectwo(okno); }},
                   {"Umowa", [this](FrmDokumentWord& okno) { Wykonaj(okno, kUmowa); }}};
  // Takes the place of the file after an edit elsewhere; it does not contain the surname, which is
  // how a replaced file is recognised further down.
  const std::string edytowany = "{\\rtf1\\ansi poprawiony w edytorze\\par}";
  for (const auto& d : dokumenty) {
    SCOPED_TRACE(d.przedrostek);
    // The printouts window is unloaded before the date changes, so that it is opened again at the
    // new date; the second pass also has to come back from April to March.
    frmDrukiKadr.Unload();
    testkit::ZmienDateListy("15-03-2009");
    FrmDokumentWord& okno = Otworz(kPeselAnny);
    const std::string marzec = std::string(d.przedrostek) + "0903" + kPeselAnny + ".rtf";
    d.zrob(okno);
    folder_.WriteFile("ABC\\dokumenty\\" + marzec, edytowany);
    // The expected question with its title and style, as OstatniDialog joins them; the folder
    // appears in the form shown to users and not with backslashes.
    const std::string pytanie = "Plik " + marzec + " już jest w folderze " +
                                SciezkaNaDysku(FolderDokumentow()) +
                                ". Czy zastąpić go tym dokumentem?|Informacja o zapisie|" +
                                std::to_string(platform::mb::kYesNo + platform::mb::kQuestion);

    dialogi_.Answer(answer::kNo);
    d.zrob(okno);
    EXPECT_EQ(OstatniDialog(), pytanie);
    // After No the file must be untouched to the last byte.
    EXPECT_EQ(folder_.ReadFile("ABC\\dokumenty\\" + marzec), edytowany);
    // The same window makes the document again, so an earlier No neither blocks the next attempt
    // nor is remembered as an answer.
    dialogi_.Answer(answer::kYes);
    d.zrob(okno);
    EXPECT_EQ(OstatniDialog(), pytanie);
    const std::string zastapiony = folder_.ReadFile("ABC\\dokumenty\\" + marzec);
    EXPECT_NE(zastapiony.find("NOWAK"), std::string::npos);
    frmDokumentWord.Destroy();

    // Each window opened again at the new list date.
    frmDrukiKadr.Unload();
    // 30-04-2009 gives the period "0904", another file name, so the document of March does not
    // stand in the way.
    testkit::ZmienDateListy("30-04-2009");
    const std::size_t pokazane = dialogi_.Shown().size();
    d.zrob(Otworz(kPeselAnny));
    EXPECT_EQ(dialogi_.Shown().size(), pokazane);
    const std::string kwiecien = std::string(d.przedrostek) + "0904" + kPeselAnny + ".rtf";
    EXPECT_EQ(NazwaPlikuDokumentu, Sciezka(kwiecien));
    EXPECT_TRUE(std::filesystem::exists(platform::LinuxPath(Sciezka(kwiecien))));
    // The March file still has the content written after the Yes: making April's document did not
    // touch it.
    EXPECT_EQ(folder_.ReadFile("ABC\\dokumenty\\" + marzec), zastapiony);
    frmDokumentWord.Destroy();
  }
}

// Every document of the window, its letters in the RTF editor and the preview,
// made after KOWALSKI was chosen and another month asked for elsewhere: each
// names NOWAK and carries her key, in its file's name and the list period the
// window was opened in.
TEST_F(DokumentJednejOsobyTest, EveryDocumentOfTheWindowIsAboutTheEmployeeLoaded) {
  const auto wordowy = [this](WpisListy wpis, const std::string& przedrostek) {
    // The inner function is stored and called after this one has returned, so it captures its
    // values by copy; capturing the arguments by reference would leave them dangling.
    return [this, wpis, przedrostek](FrmDokumentWord& okno) {
      Wykonaj(okno, wpis);
      const std::string plik = przedrostek + "0903" + kPeselAnny + ".rtf";
      // Returns the file name together with the text, so that the checks at the end look at both
      // for the names and keys.
      return plik + "\n" + platform::EncodeUtf8(Przeczytany(plik).text);
    };
  };
  const auto list = [this](int wpis, const std::string& przedrostek) {
    return [this, wpis, przedrostek](FrmDokumentWord& okno) {
      // The click alone makes the letter and its file, whose name has the surname, first name and
      // key but no list period.
      okno.cmbWyborDokumentu.ClickItem(wpis);
      const std::string plik = przedrostek + "NOWAKANNA" + kPeselAnny + ".rtf";
      EXPECT_TRUE(std::filesystem::exists(platform::LinuxPath(Sciezka(plik)))) << plik;
      // The editor's captions are included, because they show the employee as well and could name
      // the wrong one while the text is right.
      const std::string tekst = frmRTFEdycja->LbNazwisko.Caption() + "\n" +
                                frmRTFEdycja->lbImie.Caption() + "\n" +
                                frmRTFEdycja->rtfDokument.Text();
      frmRTFEdycja.Unload();
      return plik + "\n" + tekst;
    };
  };
  const struct {
    const char* dokument;
    std::function<std::string(FrmDokumentWord&)> zrob;
  } przypadki[] = {
      // Before any document: making one hides the preview's button.
      {"Podgląd dokumentów",
       [this](FrmDokumentWord& okno) {
         // The file dialog is cancelled: only the prompt and the file name it offered are of
         // interest, and no file needs to be opened.
         dialogi_.Cancel();
         okno.CmdPodgladnij.Click();
         const testkit::ShownDialog& dialog = dialogi_.Shown().back();
         return dialog.prompt + "\n" + dialog.file.fileName;
       }},
      {"Umowa o prace", wordowy(kUmowa, "Umowa")},
      {"Aneks umowy o prace", wordowy(kAneks, "Aneks")},
      {"Świadectwo pracy", wordowy(kSwiadectwo, "Świad")},
      {"Rp7",
       [&](FrmDokumentWord& okno) {
         dialogi_.Answer(answer::kOk);  // no pay table in this folder
         return wordowy(kRp7, "Rp7")(okno);
       }},
      {"Zlecenie", wordowy(kZlecenie, "Zlecenie")},
      {"Skierowanie na badania", wordowy(kSkierowanie, "Skier")},
      {"Angaż", list(6, "Angaż")},
      {"Zaświadczenie o zatrudnieniu", list(9, "ZaswiadczenieZ")},
      {"Dodatek trudnościowy",
       [this](FrmDokumentWord& okno) {
         // This letter starts from a file the user opens, so the test supplies one, picks it in
         // the dialog and saves it; the employee then shows in the name of the saved file.
         folder_.WriteFile("ABC\\dokumenty\\DodatekT.rtf", "{\\rtf1\\ansi Dodatek\\par}");
         okno.cmbWyborDokumentu.ClickItem(7);
         dialogi_.ChooseFile(platform::LinuxPath(Sciezka("DodatekT.rtf")).string());
         frmRTFEdycja->mnuPozycjaOtworz.Click();
         dialogi_.Answer(answer::kOk);
         frmRTFEdycja->cmdZapiszDokumentRTF.Click();
         frmRTFEdycja.Unload();
         const std::string plik =
             std::string("Dodatek trudnościowy NOWAK ANNA ") + kPeselAnny + ".rtf";
         EXPECT_TRUE(std::filesystem::exists(platform::LinuxPath(Sciezka(plik))));
         // Only the name is returned, since the text is the one supplied above and names nobody.
         return plik;
       }},
  };
  FrmDokumentWord& okno = Otworz(kPeselAnny);
  // The window is opened for Nowak first, and only then do the choice and the list date change. A
  // document that read the globals would carry Kowalski's key or the period "1012".
  Wybierz(kPeselJana);
  testkit::ZmienDateListy("31-12-2010");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dokument);
    const std::string zrobiony = p.zrob(okno);
    // Both halves are needed: the first two checks prove that Nowak is there, the last two that
    // nothing of Kowalski has slipped in.
    EXPECT_NE(zrobiony.find("NOWAK"), std::string::npos) << zrobiony;
    EXPECT_NE(zrobiony.find(kPeselAnny), std::string::npos);
    EXPECT_EQ(zrobiony.find("KOWALSKI"), std::string::npos) << zrobiony;
    EXPECT_EQ(zrobiony.find(kPeselJana), std::string::npos);
  }
}

// NOWAK's documents window opened at 15-03-2009, then the main window's list
// date moved to 31-03-2010 with it open: each document is byte for byte the one
// made with the date unmoved, in the file of March 2009, dated as the window
// shows (the contract by its "Data umowy", the others by the window's list
// date). A date typed into "Data umowy" dates the contract, heading and opening.
TEST_F(DokumentJednejOsobyTest, ADocumentMadeAfterTheListDateMovedIsDatedAsItsWindowShows) {
  const struct {
    const char* przedrostek;
    std::function<void(FrmDokumentWord&)> zrob;
    std::string data;
  } dokumenty[] = {
      {"Umowa", [this](FrmDokumentWord& okno) { Wykonaj(okno, kUmowa); },
       "Kalisz dnia: 15-03-2009"},
      {"Świad", [this](FrmDokumentWord& okno) { ZrobSwiadectwo(okno); }, "Kalisz dnia: 15-03-2009"},
      {"Skier", [this](FrmDokumentWord& okno) { Wykonaj(okno, kSkierowanie); },
       "Kalisz dnia: 15-03-2009r."},
  };
  for (const auto& d : dokumenty) {
    SCOPED_TRACE(d.przedrostek);
    const std::string plik = std::string(d.przedrostek) + "0903" + kPeselAnny + ".rtf";
    // Makes the document in a new window opened at 15-03-2009 and returns the bytes of its file;
    // the flag decides whether the list date moves while the window is open.
    const auto zrob = [&](bool dataPrzesunieta) {
      testkit::ZmienDateListy("15-03-2009");
      frmDrukiKadr.Unload();
      // Clears the file of the previous run, so no question interrupts this one and the bytes read
      // are certainly new.
      std::filesystem::remove(platform::LinuxPath(Sciezka(plik)));
      FrmDokumentWord& okno = Otworz(kPeselAnny);
      EXPECT_EQ(okno.txtDataUmowy.Text(), "15-03-2009");
      // Has to come after the window was opened: moved earlier, the date would simply be the one
      // the window loads.
      if (dataPrzesunieta)
        testkit::ZmienDateListy("31-03-2010");
      d.zrob(okno);
      frmDokumentWord.Destroy();
      return folder_.ReadFile("ABC\\dokumenty\\" + plik);
    };
    const std::string bezZmiany = zrob(false);
    EXPECT_NE(platform::EncodeUtf8(Przeczytany(plik).text).find(d.data), std::string::npos);

    EXPECT_EQ(zrob(true), bezZmiany);
    // None of Nowak's data contains "2010", so any hit would come from the moved list date.
    EXPECT_EQ(platform::EncodeUtf8(Przeczytany(plik).text).find("2010"), std::string::npos);
  }

  testkit::ZmienDateListy("31-03-2010");
  frmDrukiKadr.Unload();
  FrmDokumentWord& okno = Otworz(kPeselAnny);
  okno.txtDataUmowy.SetText("01-04-2010");
  Wykonaj(okno, kUmowa);
  // The name follows the list date, "1003" for March 2010, although the typed contract date lies
  // in April; only the heading and the opening follow the field.
  const auto akapity = Akapity(Przeczytany(std::string("Umowa1003") + kPeselAnny + ".rtf"));
  EXPECT_EQ(akapity.at(0), Spacje(61) + "Kalisz dnia: 01-04-2010");
  EXPECT_EQ(akapity.at(9), Spacje(16) + "Zawarta w dniu  01-04-2010  pomiędzy firmą:");
}

}  // namespace
