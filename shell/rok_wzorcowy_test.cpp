// The golden year: 2026 of payer ORVETA walked month by month through its
// windows as the user walks it, every month zeroed and carded on both lists,
// and each output of the chosen months (the cards, the lists' and lines'
// printouts and slips, the summaries of both sets, the contribution set, its
// grid and settlement file, the registrations, PIT-4, PIT-4R, PIT-11, the
// annual cards, the transfers, the banknote specification and the
// certificate) compared with its golden file in shell/testdata/rok_wzorcowy.
// A change of any output fails here, naming the output, its file and the
// first line that differs; the golden files are written anew with
// TRELVIN_REFRESH_GOLDEN=1 (scripts/refresh_golden).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wybrana_osoba.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/paths.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_rcp.h"
#include "shell/rok_wzorcowy_fixture.h"
#include "shell/rok_wzorcowy_zdarzenia.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/frm_zua.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"

namespace rok_wzorcowy_test {
namespace {

// One output of the year: the month it is made in, its name, how the user
// makes it (its lines: a printout's pages, a written file's lines or a
// grid's rows) and its golden file in shell/testdata/rok_wzorcowy.
struct Wyjscie {
  int miesiac;
  std::string nazwa;
  std::function<Linie()> wytworz;
  std::string plik;
};

class RokWzorcowyTest : public RokWzorcowyZdarzenia {
 public:
  void TearDown() override {
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    FrmZborkaL.Unload();
    frmRCP.Unload();
    FrmZUA.Unload();
    frmDoZUS.Destroy();
    frmPit4.Unload();
    frmDaneDoPIT4R.Unload();
    frmDoBanku.Unload();
    frmPodgladWydruku.Unload();
    RokWzorcowyZdarzenia::TearDown();
  }

 protected:
  // Each month's work before its outputs: the lines typed on the pages of
  // the payroll list window, the month's zeroing and card runs and the
  // month's PIT-4 saved.
  void PrzygotujMiesiac(int miesiac);
  // Every output of the year, in the order the user makes them.
  std::vector<Wyjscie> Wyjscia();

  // The rows of the table, by the outputs they make.
  Wyjscie Karty(const std::string& skrot, int miesiac);
  Wyjscie ListaPlac(const std::string& skrot, int miesiac);
  Wyjscie Paski(const std::string& skrot, int miesiac);
  Wyjscie Specyfikacja(const std::string& skrot, int miesiac);
  Wyjscie Zbiorka(const std::string& zestaw, int miesiac);
  std::vector<Wyjscie> Zestaw(int miesiac);
  std::vector<Wyjscie> DrugiZestaw(int miesiac);
  Wyjscie Pit4(int miesiac);
  Wyjscie Zgloszenia(int miesiac, bool zPominietymi = false);
  std::vector<Wyjscie> ListyDodatkoweMarca();
  std::vector<Wyjscie> ListyDodatkoweWrzesnia();
  std::vector<Wyjscie> Przelewy();
  Wyjscie Pit4R();
  std::vector<Wyjscie> WyjsciaZdarzen();
  Wyjscie ZOsoby(const std::string& skrot, const Osoba& o, int numer, const std::string& co,
                 Linie (RokWzorcowyTest::*krok)());

  // The placeholders of what one run's files hold of the temporary folders.
  std::vector<std::pair<std::string, std::string>> Zastepstwa() const {
    return {{folder.Text(), "<folder danych>"},
            {platform::LinuxPath(folder.Text()), "<folder danych>"},
            {program.string(), "<folder programu>"}};
  }

  // The lines of a file of the payer's folder, written in the code page.
  Linie Plik(const std::string& wzgledna, platform::CodePage strona) const {
    return testkit::WrittenFileLines(platform::LinuxPath(SciezkaDanych + "\\ORVETA\\" + wzgledna),
                                     strona, Zastepstwa());
  }

  // Every question and message of the year, one a line, as "title | prompt"
  // with its line breaks shown as \n and \r: kept with the outputs, so that a
  // question a month newly asks is seen.
  Linie Dialogi() const {
    std::vector<std::pair<std::string, std::string>> zastepstwa = Zastepstwa();
    zastepstwa.insert(zastepstwa.end(), {{"\n", "\\n"}, {"\r", "\\r"}});
    Linie linie;
    for (const testkit::ShownDialog& d : dialogi.Shown())
      linie.push_back(testkit::WithPlaceholders(d.title + " | " + d.prompt, zastepstwa));
    return linie;
  }

  // The rows of a grid, each its cells between "|".
  static Linie Siatka(const platform::MSFlexGrid& siatka) {
    Linie wiersze;
    for (int r = 0; r < siatka.Rows(); ++r) {
      std::string wiersz;
      for (int c = 0; c < siatka.Cols(); ++c)
        wiersz += siatka.TextMatrix(r, c) + "|";
      wiersze.push_back(wiersz);
    }
    return wiersze;
  }

  // The month's PIT-4 computed and saved in its window.
  void ZapiszPit4(int miesiac);
};

void RokWzorcowyTest::ZapiszPit4(int miesiac) {
  WyliczPit4(miesiac);
  frmPit4->cmdZapiszPit4.Click();
}

void RokWzorcowyTest::PrzygotujMiesiac(int miesiac) {
  zegar.Set(platform::At(std::chrono::year(2026) / static_cast<unsigned>(miesiac) / 15, 10, 0, 0));
  for (const std::string lista : {"A", "B"}) {
    Zeruj(lista, miesiac);
    if (miesiac == 5 && lista == "A")
      UrlopMacierzynski();
    if (lista == "A")
      ZdarzeniaMiesiaca(miesiac);
    UtworzKartoteke();
  }
  frmlista.Unload();
  if (miesiac == 3)
    LinieMarca();
  if (miesiac == 9)
    LinieWrzesnia();
  ZapiszPit4(miesiac);
}

Wyjscie RokWzorcowyTest::Karty(const std::string& skrot, int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {miesiac, "kartoteka " + skrot + okres,
          [this, skrot, okres] {
            return Plik("karta\\" + skrot + okres + ".dta", platform::CodePage::kWindows1250);
          },
          "karta_" + skrot + okres + ".txt"};
}

Wyjscie RokWzorcowyTest::ListaPlac(const std::string& skrot, int miesiac) {
  return {miesiac, "lista płac " + skrot + OkresMiesiaca(miesiac),
          [this, skrot, miesiac] { return DrukujListePlac(skrot, miesiac); },
          "lista_plac_" + skrot + OkresMiesiaca(miesiac) + ".txt"};
}

Wyjscie RokWzorcowyTest::Paski(const std::string& skrot, int miesiac) {
  return {miesiac, "paski " + skrot + OkresMiesiaca(miesiac),
          [this, skrot, miesiac] {
            OtworzListe(skrot, miesiac);
            return Wydruk({answer::kYes}, [] { frmlista->CmdPaski.Click(); });
          },
          "paski_" + skrot + OkresMiesiaca(miesiac) + ".txt"};
}

// The banknote specification of the month's cash, made in the print preview
// of the list's month.
Wyjscie RokWzorcowyTest::Specyfikacja(const std::string& skrot, int miesiac) {
  return {miesiac, "specyfikacja banknotów " + skrot + OkresMiesiaca(miesiac),
          [this, skrot, miesiac] {
            OtworzListe(skrot, miesiac);
            dialogi.Type("");
            frmlista->cmdPodglad.Click();
            const Linie wydruk = Wydruk({answer::kOk, answer::kOk},
                                        [] { frmPodgladWydruku->CmdSpecyfikacja.Click(); });
            frmPodgladWydruku->cmdKoniec.Click();
            return wydruk;
          },
          "specyfikacja_" + skrot + OkresMiesiaca(miesiac) + ".txt"};
}

// The summary of the set typed in the main window, with its hours and
// additional-payments sections.
Wyjscie RokWzorcowyTest::Zbiorka(const std::string& zestaw, int miesiac) {
  return {miesiac, "zbiorówka zestawu " + zestaw + " " + OkresMiesiaca(miesiac),
          [this, zestaw, miesiac] { return DrukujZbiorke(zestaw, miesiac); },
          "zbiorowka_" + zestaw + OkresMiesiaca(miesiac) + ".txt"};
}

// The set built, its grid (its caption and rows, closed after as the user
// closes it), and its settlement file.
std::vector<Wyjscie> RokWzorcowyTest::Zestaw(int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {
      {miesiac, "zbiór RCP " + okres,
       [this, miesiac, okres] {
         ZbudujZestaw(miesiac, miesiac == 3);
         return Plik("zus\\rcp" + okres + ".dta", platform::CodePage::kWindows1250);
       },
       "rcp" + okres + ".txt"},
      {miesiac, "Zbiór RCP – podgląd " + okres,
       [] {
         frmDoZUS->CmdPodgladRCP.Click();
         Linie widok = {frmRCP->Caption()};
         const Linie siatka = Siatka(frmRCP->MSFlexGrid1);
         widok.insert(widok.end(), siatka.begin(), siatka.end());
         frmRCP->cmdKoniec.Click();
         return widok;
       },
       "rcp_podglad_" + okres + ".txt"},
      {miesiac, "plik rozliczeniowy " + okres,
       [this, okres] {
         return Plik(
             "zus\\2026" + okres.substr(2) + "~1rozliczeniowe" + std::string(kZestawy) + ".KDU",
             platform::CodePage::kIso8859_2);
       },
       "kedu_" + okres + ".txt"},
  };
}

// A second set of the month built after the set of both lists: list A's own,
// with its settlement file; then "Wykonaj" pressed again for both lists' set,
// which is refused over the other set's build, its file left as it was made.
std::vector<Wyjscie> RokWzorcowyTest::DrugiZestaw(int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  const std::string plik = "zus\\2026" + okres.substr(2) + "~1rozliczeniowe";
  return {
      {miesiac, "zbiór RCP zestawu A " + okres,
       [this, miesiac, okres] {
         ZbudujZestaw(miesiac, false, {}, "A");
         return Plik("zus\\rcp" + okres + ".dta", platform::CodePage::kWindows1250);
       },
       "rcp_A" + okres + ".txt"},
      {miesiac, "plik rozliczeniowy zestawu A " + okres,
       [this, plik] { return Plik(plik + "A.KDU", platform::CodePage::kIso8859_2); },
       "kedu_A" + okres + ".txt"},
      {miesiac, "plik rozliczeniowy " + std::string(kZestawy) + " po zbiorze A " + okres,
       [this, plik] {
         frmDoZUS->txtZestawZUS.SetText(kZestawy);
         dialogi.Answer(answer::kOk);
         frmDoZUS->CmdWykonajRCA.Click();
         return Plik(plik + kZestawy + ".KDU", platform::CodePage::kIso8859_2);
       },
       "kedu_" + okres + ".txt"},
  };
}

Wyjscie RokWzorcowyTest::Pit4(int miesiac) {
  return {miesiac, "PIT-4 " + OkresMiesiaca(miesiac),
          [this, miesiac] {
            WyliczPit4(miesiac);
            return Wydruk(
                {answer::kYes}, [] { frmPit4->CmdDrukujPIT4.Click(); }, true);
          },
          "pit4_" + OkresMiesiaca(miesiac) + ".txt"};
}

// The registrations of list A's active people, written at the month: in
// January everyone's, in November without LEWANDOWSKI, who left, and with
// KOWALENKO from her hire date, the message after the file naming whom it
// left out.
Wyjscie RokWzorcowyTest::Zgloszenia(int miesiac, bool zPominietymi) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {miesiac, "zgłoszenia ZUA listy A " + okres,
          [this, miesiac, okres, zPominietymi] {
            WybierzMiesiac("A", miesiac);
            frmDoZUS.Destroy();
            frmDoZUS->cmdZgloszeniaZUA.Click();
            dialogi.Answer(answer::kOk);
            if (zPominietymi)
              dialogi.Answer(answer::kOk);
            FrmZUA->CmdZUA.Click();
            return Plik("zgloszeniowe\\ZUA2026" + okres.substr(2) + "15A.KDU",
                        platform::CodePage::kIso8859_2);
          },
          "zua_" + okres + ".txt"};
}

// March's hours, additional-payments, 13th-salary and jubilee printouts of
// list A, with the slips of the hours and additional payments.
std::vector<Wyjscie> RokWzorcowyTest::ListyDodatkoweMarca() {
  return {
      {3, "godziny A2603", [this] { return DrukujGodziny("A", 3); }, "godziny_A2603.txt"},
      {3, "paski godzin A2603",
       [this] { return WydrukZOkresem([] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }); },
       "paski_godzin_A2603.txt"},
      {3, "dodatki A2603", [this] { return DrukujDodatki("A", 3, 2, {0}); }, "dodatki_A2603.txt"},
      {3, "paski dodatków A2603",
       [this] { return WydrukZOkresem([] { frmDrukujDodatki->cmdPaskiD.Click(); }); },
       "paski_dodatkow_A2603.txt"},
      {3, "trzynastki A2603",
       [this] {
         NaStronie("A", 3, 3, 2, false);
         return WydrukZOkresem([] { ZakladkiListy().trzynastki.CmddrukTrzyn.Click(); });
       },
       "trzynastki_A2603.txt"},
      {3, "jubileusze A2603",
       [this] {
         NaStronie("A", 3, 4, 4, false);
         return WydrukZOkresem([] { ZakladkiListy().jubileusze.CmdDrukowanie4.Click(); });
       },
       "jubileusze_A2603.txt"},
  };
}

// September's hours and additional-payments printouts of list A, with their
// slips: WIŚNIEWSKI's lines near the yearly ceiling.
std::vector<Wyjscie> RokWzorcowyTest::ListyDodatkoweWrzesnia() {
  return {
      {9, "godziny A2609", [this] { return DrukujGodziny("A", 9); }, "godziny_A2609.txt"},
      {9, "paski godzin A2609",
       [this] { return WydrukZOkresem([] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); }); },
       "paski_godzin_A2609.txt"},
      {9, "dodatki A2609", [this] { return DrukujDodatki("A", 9, 1, {0}); }, "dodatki_A2609.txt"},
      {9, "paski dodatków A2609",
       [this] { return WydrukZOkresem([] { frmDrukujDodatki->cmdPaskiD.Click(); }); },
       "paski_dodatkow_A2609.txt"},
  };
}

// March's transfers of the pay to the accounts at the payer's bank: their
// printout and the home-banking file.
std::vector<Wyjscie> RokWzorcowyTest::Przelewy() {
  return {
      {3, "przelewy A2603",
       [this] {
         WybierzMiesiac("A", 3);
         frmDoBanku.Unload();
         frmDoBanku->txtNrUnikatowy.SetText("1020");
         frmDoBanku->CmdUtworzRor.Click();
         return Wydruk({}, [] { frmDoBanku->cmdDrukujROR.Click(); });
       },
       "przelewy_A2603.txt"},
      {3, "plik przelewów A2603",
       [this] {
         dialogi.Answer(answer::kYes).Answer(answer::kOk);
         frmDoBanku->cmdDohomenet.Click();
         return Plik("HOMENET\\ROR102020260315.txt", platform::CodePage::kWindows1250);
       },
       "homenet_A2603.txt"},
  };
}

Wyjscie RokWzorcowyTest::Pit4R() {
  return {12, "PIT-4R 2026",
          [this] {
            WybierzMiesiac("A", 12);
            frmDaneDoPIT4R.Unload();
            frmDaneDoPIT4R->cmdPobierzDane.Click();
            return Wydruk({answer::kYes}, [] { frmDaneDoPIT4R->cmdDrukujPIT4r.Click(); });
          },
          "pit4r_2026.txt"};
}

// A December output of one person of the list, `co` naming it and its file.
Wyjscie RokWzorcowyTest::ZOsoby(const std::string& skrot, const Osoba& o, int numer,
                                const std::string& co, Linie (RokWzorcowyTest::*krok)()) {
  return {12, co + " " + skrot + " " + o.nazwisko,
          [this, skrot, o, numer, krok] {
            WybierzOsobe(skrot, o, numer);
            return (this->*krok)();
          },
          co + "_" + skrot + "_" + o.pesel + ".txt"};
}

// What the people's events show: November's registrations after
// LEWANDOWSKI left and KOWALENKO joined; December's slips of list A with
// ZIELIŃSKA's deduction past her pay and KOWALENKO's holiday, the banknote
// specification of its cash, and KOWALENKO's PIT-11 and annual card.
std::vector<Wyjscie> RokWzorcowyTest::WyjsciaZdarzen() {
  return {Zgloszenia(11, true), Paski("A", 12), Specyfikacja("A", 12),
          ZOsoby("A", Kowalenko(), kNumerKowalenko, "pit11", &RokWzorcowyTest::Pit11),
          ZOsoby("A", Kowalenko(), kNumerKowalenko, "kartoteka_roczna",
                 &RokWzorcowyTest::KartotekaRoczna)};
}

// The table: January's cards, list and registrations; March with its lines,
// the 13th salaries and the jubilee award, the set, the summaries of both sets,
// PIT-4 and the transfers; May, when ZIELIŃSKA is paid only her maternity
// benefit and WIŚNIEWSKI crosses the tax threshold, with the summary of both
// lists; September, when his hours and bonus fill the yearly room his card
// left, with the summary of both lists and a second set built after theirs;
// October, when his card finds the room
// filled; December with the year's forms and cards of every person.
std::vector<Wyjscie> RokWzorcowyTest::Wyjscia() {
  std::vector<Wyjscie> w = {Karty("A", 1), Karty("B", 1), ListaPlac("A", 1), Zgloszenia(1),
                            Karty("A", 3), Karty("B", 3), ListaPlac("A", 3), ListaPlac("B", 3),
                            Paski("A", 3), Paski("B", 3)};
  const auto dodaj = [&w](const std::vector<Wyjscie>& wiersze) {
    w.insert(w.end(), wiersze.begin(), wiersze.end());
  };
  dodaj(ListyDodatkoweMarca());
  dodaj(Zestaw(3));
  dodaj({Zbiorka("A", 3), Zbiorka("B", 3), Pit4(3)});
  dodaj(Przelewy());
  for (int miesiac : {5, 9, 10}) {
    dodaj({Karty("A", miesiac), ListaPlac("A", miesiac)});
    if (miesiac == 9)
      dodaj(ListyDodatkoweWrzesnia());
    dodaj(Zestaw(miesiac));
    if (miesiac != 10)
      dodaj({ListaPlac("B", miesiac), Zbiorka(kZestawy, miesiac)});
    dodaj({Pit4(miesiac)});
    if (miesiac == 9)
      dodaj(DrugiZestaw(miesiac));
  }
  dodaj({Paski("A", 5), Karty("A", 12), Karty("B", 12), ListaPlac("A", 12), ListaPlac("B", 12),
         Zbiorka("A", 12), Zbiorka("B", 12), Pit4R()});
  for (const auto& [skrot, osoby] :
       {std::pair{"A", &PracownicyA()}, std::pair{"B", &ZleceniobiorcyB()}}) {
    for (std::size_t i = 0; i < osoby->size(); ++i) {
      const int numer = static_cast<int>(i) + 1;
      dodaj({ZOsoby(skrot, (*osoby)[i], numer, "pit11", &RokWzorcowyTest::Pit11),
             ZOsoby(skrot, (*osoby)[i], numer, "kartoteka_roczna",
                    &RokWzorcowyTest::KartotekaRoczna)});
    }
  }
  dodaj({ZOsoby("A", Nowak(), 5, "zaswiadczenie", &RokWzorcowyTest::Zaswiadczenie)});
  dodaj(WyjsciaZdarzen());
  return w;
}

TEST_F(RokWzorcowyTest, EveryOutputOfTheYearMatchesItsGoldenFile) {
  const std::filesystem::path folderWzorcow = "shell/testdata/rok_wzorcowy";
  const std::vector<Wyjscie> wyjscia = Wyjscia();
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    PrzygotujMiesiac(miesiac);
    for (const Wyjscie& w : wyjscia) {
      if (w.miesiac != miesiac)
        continue;
      SCOPED_TRACE(w.nazwa);
      EXPECT_TRUE(testkit::MatchesGoldenFile(w.nazwa, w.wytworz(), folderWzorcow / w.plik));
    }
  }
  EXPECT_TRUE(testkit::MatchesGoldenFile("pytania i komunikaty roku", Dialogi(),
                                         folderWzorcow / "dialogi.txt"));
}

}  // namespace
}  // namespace rok_wzorcowy_test
