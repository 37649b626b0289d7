// The letters the RTF editor builds: the pay letter and the employment
// certificate, row by row, with their emphasised places, their files, their
// failures and their printed pages.
#include "documents/listy_rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/teksty.h"
#include "documents/listy_rtf_fixture.h"
#include "platform/codepage.h"
#include "platform/printer.h"
#include "platform/rtf.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_kadr.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

const std::string kM9 = platform::Space(9);
const std::string kM21 = platform::Space(21);

// The format of a place in the letter.
struct FormatMiejsca {
  double rozmiar;
  bool pogrubiony;
  bool kursywa;
  bool podkreslony;
};

// An A4 printer with the capture's metrics (a character 0.6 of the size wide)
// that keeps the printed lines: the pieces printed at one height of a page make
// one line, whatever their sizes, its blanks at the end left out.
class LiniePapieru : public platform::PrinterBackend {
 public:
  static constexpr double kSzerokosc = 11906;

  LiniePapieru() : poprzedni_(platform::SetPrinterBackend(this)) {}
  ~LiniePapieru() override { platform::SetPrinterBackend(poprzedni_); }
  LiniePapieru(const LiniePapieru&) = delete;
  LiniePapieru& operator=(const LiniePapieru&) = delete;

  double TextWidth(const platform::TextFont& font, std::string_view text) override {
    return font.size * 20 * 0.6 * static_cast<double>(platform::Len(text));
  }
  double TextHeight(const platform::TextFont& font) override {
    return std::round(font.size * 20 * 1.15);
  }
  double PageWidth(int /*orientation*/) override { return kSzerokosc; }
  double PageHeight(int /*orientation*/) override { return 16838; }
  void BeginPage(int /*orientation*/) override { nowaStrona_ = true; }
  void PrintText(double x, double y, const platform::TextFont& font,
                 std::string_view text) override {
    if (nowaStrona_ || linie_.empty() || y != y_)
      linie_.emplace_back();
    linie_.back() += text;
    y_ = y;
    nowaStrona_ = false;
    prawaKrawedz = std::max(prawaKrawedz, x + TextWidth(font, text));
    if (!platform::Trim(std::string(text)).empty())
      najmniejszyRozmiar = std::min(najmniejszyRozmiar, font.size);
  }
  void Draw(const platform::Drawing& /*drawing*/) override {}
  void DrawPicture(double, double, double, double, const platform::Picture&) override {}
  void EndPage() override {}
  void EndDocument() override {}
  void KillDocument() override {}
  void NameDocument(const std::string& name) override { nazwa = name; }

  std::vector<std::string> Linie() const {
    std::vector<std::string> linie;
    for (const std::string& linia : linie_)
      linie.push_back(platform::RTrim(linia));
    return linie;
  }

  double prawaKrawedz = 0;
  double najmniejszyRozmiar = 1000;  // of the text printed, blanks aside
  std::string nazwa;                 // what the printout said it is

 private:
  platform::PrinterBackend* poprzedni_;
  std::vector<std::string> linie_;
  double y_ = 0;
  bool nowaStrona_ = false;
};

class PismaRtf : public ListyRtfTest {
 protected:
  FormatMiejsca FormatTekstu(const std::string& tekst, int od = 1) {
    platform::RichTextBox& pole = Edytor().rtfDokument;
    EXPECT_GE(pole.Find(tekst, od, -1, platform::rtf_box::kWholeWord), 0) << tekst;
    return {pole.SelFontSize(), pole.SelBold(), pole.SelItalic(), pole.SelUnderline()};
  }

  bool PlikListu(const std::string& nazwa) {
    return std::filesystem::exists(folder_.Path() / "ABC" / "Dokumenty" / nazwa);
  }

  // Opens the Word documents window for the line, lets the entries be set,
  // then chooses the letter.
  template <class Wpisz>
  void ZbudujList(int indeks, const std::string& dokument, Wpisz wpisz) {
    OtworzDlaOsoby(indeks);
    wpisz(Word());
    WybierzDokument(dokument);
  }

  void ZbudujAngaz(int indeks = 0, const std::string& placa = "2500") {
    ZbudujList(indeks, "Angaż", [&](FrmDokumentWord& w) { w.txtPlaca.SetText(placa); });
  }
};

TEST_F(PismaRtf, PayLetterRowsForAnnaWithAllowance) {
  ZbudujAngaz();
  const std::vector<std::string> w = Wiersze();
  ASSERT_EQ(w.size(), 54u);  // 55 rows, two of them ending on the next row's line
  EXPECT_EQ(Edytor().Caption(), "RTF Edycja dokumentu Angaż");
  EXPECT_EQ(Edytor().LbNazwisko.Caption(), NazwiskoWybranejOsoby);
  EXPECT_EQ(Edytor().lbImie.Caption(), ImieWybranejOsoby);
  EXPECT_EQ(Edytor().lbTytul.Caption(), "");
  EXPECT_EQ(w[5], kM9 + platform::Space(9) + kM9 + platform::Space(100) +
                      "Miejscowość Kalisz Data 15-03-2009");
  EXPECT_EQ(w[6], kM9 + NazwaPlatnika);
  EXPECT_EQ(w[17], kM9 + platform::Space(57) + "Pani ANNA  NOWAK ");
  EXPECT_EQ(w[22], kM9 + " z dnia: 15-03-2009");
  EXPECT_EQ(w[29], kM9 + platform::Space(8) +
                       "Biorąc pod uwagę stopień awansu zawodowego i posiadane kwalifikacje z "
                       "dniem 15-03-2009 r.");
  EXPECT_EQ(w[30], kM9 + "    ustalam  Pani wynagrodzenie miesięczne w następującej wysokości :");
  const std::string slownie = KwotaSlownie("2500,00");
  EXPECT_EQ(platform::Len(slownie), 94);
  EXPECT_EQ(w[32], kM9 + "    Wynagrodzenie zasadnicze :  2500 słownie" + slownie + " ");
  EXPECT_EQ(w[34], kM9 + "    Dodatek : 300,00 słownie" + KwotaSlownie("300,00") + " ");
  EXPECT_EQ(w[38], kM9 +
                       "    Od niniejszej decyzji przysługuje Pani prawo wniesienia odwołaniania "
                       "do Sądu Rejonowego - Sądu Pracy");
  EXPECT_EQ(w[39], kM9 + "    w " + platform::String(20, ".") +
                       " w terminie 14 dni od otrzymania pisma." + kM9);
  EXPECT_EQ(w[46], kM9 + platform::Space(97) + "Adam Ryba ");
  EXPECT_EQ(w[52], kM9 + "3. a/a firmy");
  EXPECT_TRUE(PlikListu("AngażNOWAKANNA85123104567.rtf"));
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  EXPECT_EQ(Edytor().rtfDokument.SelStart(), 0);  // printing takes the whole letter
  EXPECT_EQ(Edytor().rtfDokument.SelLength(), 0);
}

TEST_F(PismaRtf, PayLetterEmphasisesTheNameDatePayAllowanceAndSignatory) {
  ZbudujAngaz();
  struct Przypadek {
    const char* tekst;
    int od;
    FormatMiejsca format;
  } przypadki[] = {
      {"ANNA", 1, {12, false, false, true}},
      {"NOWAK", 1, {12, false, false, true}},
      {"2500", 830, {12, false, false, true}},
      {"300,00", 850, {12, false, false, true}},  // the allowance was underlined when replaced
      {"Adam", 1000, {14, true, true, true}},     // underlined when replaced
      {"Wynagrodzenie", 1, {14, true, false, false}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const FormatMiejsca f = FormatTekstu(p.tekst, p.od);
    EXPECT_EQ(f.rozmiar, p.format.rozmiar);
    EXPECT_EQ(f.pogrubiony, p.format.pogrubiony);
    EXPECT_EQ(f.kursywa, p.format.kursywa);
    EXPECT_EQ(f.podkreslony, p.format.podkreslony);
  }
  EXPECT_EQ(Edytor().rtfDokument.SelFontName(), "Courier");
}

TEST_F(PismaRtf, FormOfAddressFollowsTheChosenFirstName) {
  struct Przypadek {
    const char* imie;
    const char* wiersz19;
    const char* wiersz40;
  } przypadki[] = {{"ANNA", "Pani", "Pani"},
                   {"Anna", "Pani", "Pani"},
                   {"ANNA  ", "Pani", "Pani"},
                   {"JAN", "Pan", "Panu"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.imie);
    WybierzOsobe(0);
    ImieWybranejOsoby = p.imie;
    frmDrukiKadr->CmdWord.Click();
    WybierzDokument("Angaż");
    const std::vector<std::string> w = Wiersze();
    EXPECT_EQ(w[17].substr(0, 66 + std::string(p.wiersz19).size()),
              kM9 + platform::Space(57) + p.wiersz19);
    EXPECT_NE(w[30].find(std::string("ustalam  ") + p.wiersz40 + " "), std::string::npos);
    EXPECT_NE(w[38].find(std::string("przysługuje ") + p.wiersz40 + " prawo"), std::string::npos);
    frmRTFEdycja.Unload();
    frmDokumentWord.Destroy();
    frmDrukiKadr.Unload();
  }
}

// The personnel page stores the sex as "KOBIETA" or "MEŻSZCZYZNA"; the letter
// follows it whatever the first name ends in, and the first name only when the
// record holds no sex.
TEST_F(PismaRtf, FormOfAddressFollowsTheSexInThePersonnelRecord) {
  struct Przypadek {
    const char* imie;
    const char* plec;
    const char* adres;
    const char* komu;
  } przypadki[] = {{"BEATRYCZE", "KOBIETA", "Pani", "Pani"},
                   {"KUBA", "MEŻSZCZYZNA", "Pan", "Panu"},
                   {"BEATRYCZE", "", "Pan", "Panu"},
                   {"KAROLINA", "", "Pani", "Pani"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.imie) + " " + p.plec);
    osoby_[1].Imie = p.imie;
    plac_[1].Imie = p.imie;
    ZapiszOsoby("KADR", osoby_);
    ZapiszPlace();
    trelvin::RekordKadr kadry;
    kadry.Poczatek = "<Poczatek>";
    kadry.Nazwisko = osoby_[1].Nazwisko;
    kadry.Imie = p.imie;
    kadry.Pesel = osoby_[1].Pesel;
    kadry.Plec = p.plec;
    kadry.Obywatelstwo = "POLSKIE";
    kadry.Koniec = "<koniec>";
    const std::string sciezka = folder_.Text() + "\\ABC\\person\\KADR.kdr";
    trelvin::ZapiszPlikRekordow(sciezka, trelvin::SciezkaObok(sciezka, trelvin::kTymczasowyKadr),
                                trelvin::ZapiszRekordKadr, {kadry});
    ZbudujAngaz(1);
    const std::vector<std::string> w = Wiersze();
    EXPECT_EQ(w[17], kM9 + platform::Space(57) + p.adres + " " + p.imie + "  KOWALSKI ");
    EXPECT_EQ(w[30], kM9 + "    ustalam  " + p.komu +
                         " wynagrodzenie miesięczne w następującej wysokości :");
    EXPECT_NE(std::find(w.begin(), w.end(),
                        kM9 + "    Od niniejszej decyzji przysługuje " + p.komu +
                            " prawo wniesienia odwołaniania do Sądu Rejonowego - Sądu Pracy"),
              w.end());
    frmRTFEdycja.Unload();
    frmDokumentWord.Destroy();
    frmDrukiKadr.Unload();
  }
}

TEST_F(PismaRtf, NoAllowanceLeavesOutItsTwoRows) {
  ZbudujList(1, "Angaż", [](FrmDokumentWord& w) { w.txtFunkcyjny.SetText(""); });
  const std::vector<std::string> w = Wiersze();
  ASSERT_EQ(w.size(), 52u);
  EXPECT_EQ(w[17], kM9 + platform::Space(57) + "Pan JAN  KOWALSKI ");
  EXPECT_EQ(w[34], kM9 + "    Pozostale warunki umowy o prace pozostają bez zmian.");
  EXPECT_EQ(Edytor().rtfDokument.Text().find("Dodatek"), std::string::npos);
  EXPECT_TRUE(PlikListu("AngażKOWALSKIJAN80010112345.rtf"));
}

TEST_F(PismaRtf, ChecksComeInOrderAndBlanksPass) {
  struct Przypadek {
    const char* kierownik;
    const char* placa;
    const char* data;
    const char* komunikat;
  } przypadki[] = {
      {"", "", "", " Brak Danych osoby upowaznionej do podpisania umowy "},
      {"Adam Ryba", "", "", " Nie wpisano wysokości wynagrodzenia za pracę"},
      {"Adam Ryba", "2500", "", " Nie wpisano daty rozpoczecia lub daty podwyżki za pracę"},
  };
  for (const char* dokument : {"Angaż", "Zaświadczenie o zatrudnieniu"}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(dokument) + ": " + p.komunikat);
      dialogi_.Answer(answer::kOk);
      ZbudujList(0, dokument, [&](FrmDokumentWord& w) {
        w.txtKierownik.SetText(p.kierownik);
        w.txtPlaca.SetText(p.placa);
        w.txtDataUmowy.SetText(p.data);
      });
      EXPECT_EQ(OstatniDialog(), std::string(p.komunikat) + "|Błąd|16");
      EXPECT_EQ(Edytor().rtfDokument.Text(), "");
      frmRTFEdycja.Unload();
      frmDokumentWord.Destroy();
    }
  }
  ZbudujList(0, "Angaż", [](FrmDokumentWord& w) {
    w.txtKierownik.SetText(" ");
    w.txtPlaca.SetText(" ");
    w.txtDataUmowy.SetText(" ");
  });
  EXPECT_NE(Edytor().rtfDokument.Text(), "");
}

// The pay of the letter is read whole as a typed amount: "2.500,00", "-5" and
// "abc" are refused naming the box, with no letter made and no file written;
// "2 500,00" is two thousand five hundred złoty in words.
TEST_F(PismaRtf, APayLetterTakesOnlyATypedAmount) {
  const std::string placa = "Błędna liczba w polu Proponowana płaca";
  const struct {
    const char* placa;
    std::string komunikat;
  } odrzucone[] = {
      {"2.500,00", placa},
      {"-5", placa + " (ta liczba nie może być ujemna: wpisz ją bez minusa)"},
      {"abc", placa},
  };
  for (const auto& o : odrzucone) {
    SCOPED_TRACE(o.placa);
    dialogi_.Answer(answer::kOk);
    ZbudujAngaz(0, o.placa);
    EXPECT_EQ(OstatniDialog(), o.komunikat + "|Błąd|48");
    EXPECT_EQ(Edytor().rtfDokument.Text(), "");
    EXPECT_FALSE(PlikListu("AngażNOWAKANNA85123104567.rtf"));
    frmRTFEdycja.Destroy();
    frmDokumentWord.Destroy();
  }
  ZbudujAngaz(0, "2 500,00");
  EXPECT_EQ(Wiersze()[32], kM9 + "    Wynagrodzenie zasadnicze :  2 500,00 słownie" +
                               KwotaSlownie("2500,00") + " ");
}

TEST_F(PismaRtf, WithoutAPayRecordThePlaceholdersStayAndNoFileIsWritten) {
  plac_.erase(plac_.begin());
  ZapiszPlace();
  ZbudujAngaz();
  const std::string tekst = Edytor().rtfDokument.Text();
  for (const char* slowo : {"DataOd", "Imie_i_Nazwisko", "pensja", "OsobaUpoważniona"})
    EXPECT_NE(tekst.find(slowo), std::string::npos) << slowo;
  EXPECT_FALSE(PlikListu("AngażNOWAKANNA85123104567.rtf"));
  EXPECT_FALSE(Edytor().ZmianyWpisane());
}

// The file holds the letter as typed, before the replacements: the second
// build, without the allowance, leaves no allowance row in it.
TEST_F(PismaRtf, ASecondBuildOverwritesTheLetterFile) {
  ZbudujAngaz();
  frmRTFEdycja.Unload();
  Word().txtFunkcyjny.SetText("");
  WybierzDokument("Angaż");
  const std::string tekst = platform::EncodeUtf8(
      platform::ReadRtf(folder_.ReadFile("ABC\\Dokumenty\\AngażNOWAKANNA85123104567.rtf"), {})
          .text);
  EXPECT_NE(tekst.find("pensja"), std::string::npos);
  EXPECT_EQ(tekst.find("Funkcyjny"), std::string::npos);
}

TEST_F(PismaRtf, FileFailuresOfTheLetter) {
  // A missing Dokumenty folder: the message for the save and for the reload,
  // the replacements made all the same.
  std::filesystem::remove_all(folder_.Path() / "ABC" / "Dokumenty");
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);
  ZbudujAngaz();
  const std::vector<std::string> pytania = dialogi_.Prompts();
  ASSERT_GE(pytania.size(), 2u);
  EXPECT_EQ(pytania[pytania.size() - 2], "Brak folderu dokumenty !");
  EXPECT_EQ(OstatniDialog(), "Brak folderu dokumenty !|  !|0");
  EXPECT_NE(Edytor().rtfDokument.Text().find("ANNA  NOWAK"), std::string::npos);
}

// A pay letter made again on a full disk: one message with the cause and the
// letter's file, which keeps the letter made before; the letter is still
// filled in the editor and no other file is left.
TEST_F(PismaRtf, ALetterOnAFullDiskIsToldOnceByItsFileAndTheEarlierOneStays) {
  ZbudujAngaz();
  frmRTFEdycja.Destroy();
  frmDokumentWord.Destroy();
  const auto przed = testkit::FolderTree(folder_.Path());
  const std::string pokazane = testkit::TextOnFullDisk(10, [this] {
    dialogi_.Answer(answer::kOk);
    const std::size_t wczesniej = dialogi_.Shown().size();
    ZbudujAngaz();
    return std::to_string(dialogi_.Shown().size() - wczesniej) + "|" + dialogi_.Prompts().back() +
           "|" +
           std::to_string(Edytor().rtfDokument.Text().find("ANNA  NOWAK") != std::string::npos);
  });
  EXPECT_EQ(pokazane, "1|" +
                          testkit::FullDiskMessage("List nie został zapisany",
                                                   folder_.Path() / "ABC" / "Dokumenty" /
                                                       "AngażNOWAKANNA85123104567.rtf") +
                          "|1");
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder_.Path())),
            std::vector<std::string>{});
}

TEST_F(PismaRtf, AMissingPayFileEndsTheBuilderWithItsMessage) {
  std::filesystem::remove(folder_.Path() / "ABC" / "bazy" / "KADR.dta");
  OtworzDlaOsoby(0);
  Word().txtPlaca.SetText("2500");
  dialogi_.Answer(answer::kOk);
  WybierzDokument("Angaż");
  EXPECT_EQ(OstatniDialog(), "Brak danych kadrowych !| Wprowadź tytuł naukowy lub zawodowy !|0");
  EXPECT_NE(Edytor().rtfDokument.Text().find("Imie_i_Nazwisko"), std::string::npos);
  EXPECT_EQ(SciezkaPlac, "");
}

TEST_F(PismaRtf, ANameThatIsNoFileNameWritesNothing) {
  plac_[0].Nazwisko = "..\\NOWAK";
  ZapiszPlace();
  dialogi_.Answer(answer::kOk);
  ZbudujAngaz();
  EXPECT_EQ(OstatniDialog(), "Niedozwolona nazwa pliku: Angaż..\\NOWAKANNA85123104567.rtf|Błąd|16");
  EXPECT_NE(Edytor().rtfDokument.Text().find("pensja"), std::string::npos);
}

TEST_F(PismaRtf, TheCourtTownComesFromTheInstallation) {
  folder_.WriteFile("dane\\sad_pracy.dat", "\"Kaliszu\"\r\n");
  ZbudujAngaz();
  EXPECT_EQ(Wiersze()[39], kM9 + "    w Kaliszu w terminie 14 dni od otrzymania pisma." + kM9);
}

// A foreigner without a PESEL is found by his names, not as the first pay
// record with a blank key.
TEST_F(PismaRtf, ABlankKeyFindsTheEmployeeByHisNames) {
  osoby_ = {OsobaListu("MÜLLER", "HANS", "", 1, ""), OsobaListu("SMITH", "JOHN", "", 2, "")};
  ZapiszOsoby("KADR", osoby_);
  plac_ = {PlacaListu(osoby_[0], 1000, 0), PlacaListu(osoby_[1], 1200, 0)};
  ZapiszPlace();
  ZbudujAngaz(1);
  EXPECT_EQ(Wiersze()[17], kM9 + platform::Space(57) + "Pan JOHN  SMITH ");
  EXPECT_TRUE(PlikListu("AngażSMITHJOHN.rtf"));
}

// Without a PESEL the name does not tell namesakes apart: a letter file of that
// name stays as it is and the new letter takes the next free name.
TEST_F(PismaRtf, ALetterWithoutAPeselKeepsTheLetterAlreadyFiled) {
  osoby_ = {OsobaListu("SMITH", "JOHN", "", 1, "")};
  ZapiszOsoby("KADR", osoby_);
  plac_ = {PlacaListu(osoby_[0], 1200, 0)};
  ZapiszPlace();
  folder_.WriteFile("ABC\\Dokumenty\\AngażSMITHJOHN.rtf", "{\\rtf1 inny list}");
  ZbudujAngaz(0);
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\AngażSMITHJOHN.rtf"), "{\\rtf1 inny list}");
  EXPECT_TRUE(PlikListu("AngażSMITHJOHN_2.rtf"));
}

TEST_F(PismaRtf, CertificateRowsForAnnaEmployedUntilAnEndDate) {
  ZbudujList(0, "Zaświadczenie o zatrudnieniu", [](FrmDokumentWord&) {});
  const std::vector<std::string> w = Wiersze();
  // 48 rows: the sixth ends on the seventh's line, and the signature, which has
  // no blank behind it, takes the line end up to the next row's margin with it.
  ASSERT_EQ(w.size(), 47u);
  EXPECT_EQ(Edytor().Caption(), "RTF Edycja dokumentu Zaświadczenie o zatrudnieniu");
  EXPECT_EQ(w[5],
            kM21 + platform::Space(9) + kM21 + platform::Space(88) + "Kalisz dn 15-03-2009r.");
  EXPECT_EQ(w[17], kM21 + platform::Space(57) + "Pani ANNA  NOWAK ");
  EXPECT_EQ(w[21], kM21 + "Nasz znak:.............. ");
  EXPECT_EQ(w[29], kM21 + platform::Space(13) + "Zaświadcza się, że Pani ANNA NOWAK ");
  EXPECT_EQ(w[30], kM21 + "    Zamieszkała :   62-800 Kalisz Kalisz Górnośląska 11 /12 ");
  EXPECT_EQ(w[31], kM21 + "    Jest zatrudniona w naszej firmie na podstawie - Umowa o prace ");
  EXPECT_EQ(w[32], kM21 + "    od dnia 01-02-2005 r. do 31-12-2006r. ");
  EXPECT_EQ(w[40], kM21 + platform::Space(97) + "Adam Ryba" + kM21);
  EXPECT_EQ(w[44], kM21 + "2. ANNA NOWAK ");
  EXPECT_TRUE(PlikListu("ZaswiadczenieZNOWAKANNA85123104567.rtf"));
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  const FormatMiejsca tytul = FormatTekstu("Zaświadczenie");
  EXPECT_EQ(tytul.rozmiar, 14);
  EXPECT_FALSE(tytul.pogrubiony);
  EXPECT_TRUE(tytul.podkreslony);
  const FormatMiejsca podpis = FormatTekstu("Adam", 1000);
  EXPECT_TRUE(podpis.kursywa);
  EXPECT_TRUE(podpis.podkreslony);
}

TEST_F(PismaRtf, CertificateForJanWithoutEndDateOrFlat) {
  struct Przypadek {
    const char* koniec;
  } przypadki[] = {{""}, {"31-12-06"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.koniec);
    plac_[1].DataZatrudnienia = std::string();
    plac_[1].DataZatrudnieniaDO = std::string(p.koniec);
    ZapiszPlace();
    ZbudujList(1, "Zaświadczenie o zatrudnieniu", [](FrmDokumentWord&) {});
    const std::vector<std::string> w = Wiersze();
    EXPECT_EQ(w[29], kM21 + platform::Space(13) + "Zaświadcza się, że Pan JAN KOWALSKI ");
    EXPECT_EQ(w[30], kM21 + "    Zamieszkały :   62-800 Kalisz Kalisz Górnośląska 12 / ");
    EXPECT_EQ(w[31].substr(0, kM21.size() + 20), kM21 + "    Jest zatrudniony");
    EXPECT_EQ(w[32], kM21 + "    od dnia  r. do  nadal. ");
    frmRTFEdycja.Unload();
    frmDokumentWord.Destroy();
    frmDrukiKadr.Unload();
  }
}

// The address comes from the personal record the Word documents window kept,
// never from the record read last.
TEST_F(PismaRtf, CertificateAddressIsEmptyWhenTheWordWindowFoundNoPersonalRecord) {
  WybierzOsobe(1);
  ZapiszOsoby("KADR", {osoby_[0]});
  frmDrukiKadr->CmdWord.Click();
  Word().txtDataUmowy.SetText("15-03-2009");
  WybierzDokument("Zaświadczenie o zatrudnieniu");
  EXPECT_EQ(Wiersze()[30], kM21 + "    Zamieszkały :    ");
}

// The words of the lines, in order, whatever blanks stand between them.
std::vector<std::string> Slowa(const std::vector<std::string>& linie) {
  std::vector<std::string> slowa;
  for (const std::string& linia : linie) {
    std::istringstream czytane(linia);
    for (std::string slowo; czytane >> slowo;)
      slowa.push_back(slowo);
  }
  return slowa;
}

// Both letters are set out with blanks wider than the page ("Z poważaniem" at
// column 120): printed at their own sizes, none below 10 points, each line
// wrapped before the word that would cross the page's edge, so that the words
// of the editor's lines come out whole and in their order and nothing reaches
// past the edge; the printout is named for the letter and its employee.
TEST_F(PismaRtf, APrintedLetterKeepsItsSizeAndWrapsItsLinesAtThePage) {
  for (const char* dokument : {"Zaświadczenie o zatrudnieniu", "Angaż"}) {
    for (int indeks : {0, 1}) {
      SCOPED_TRACE(std::string(dokument) + " " + std::to_string(indeks));
      ZbudujList(indeks, dokument, [](FrmDokumentWord& w) { w.txtPlaca.SetText("2500"); });
      const std::vector<std::string> wiersze = Wiersze();
      LiniePapieru papier;
      Edytor().cmdDrukuj.Click();
      EXPECT_EQ(Slowa(papier.Linie()), Slowa(wiersze));
      EXPECT_GT(papier.Linie().size(), wiersze.size()) << "the widest lines are wrapped";
      EXPECT_LE(papier.prawaKrawedz, LiniePapieru::kSzerokosc + 0.5);
      EXPECT_GE(papier.najmniejszyRozmiar, 10);
      EXPECT_EQ(papier.nazwa, std::string(dokument) + (indeks ? " KOWALSKI JAN" : " NOWAK ANNA"));
      frmRTFEdycja.Unload();
      frmDokumentWord.Destroy();
      frmDrukiKadr.Unload();
    }
  }
}

}  // namespace
