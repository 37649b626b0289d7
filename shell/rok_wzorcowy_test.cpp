// The golden year: 2026 of payer ORVETA walked month by month through its
// windows as the user walks it, every month zeroed and carded on both lists,
// and each output of the chosen months (the cards, the lists' and lines'
// printouts and slips, the summaries of both sets, the contribution set, its
// grid and settlement file, the registrations, PIT-4, PIT-4R, PIT-11, the
// annual cards, the transfers, the list of banknotes and coins and the
// certificate) compared with its golden file in shell/testdata/rok_wzorcowy.
// A change of any output fails here, naming the output, its file and the
// first line that differs; the golden files are written anew with
// TRELVIN_REFRESH_GOLDEN=1 (scripts/refresh_golden).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wybrana_osoba.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/sesja_dokumentow.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/record_file.h"
#include "platform/rtf.h"
#include "platform/text_box.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_rcp.h"
#include "shell/rok_wzorcowy_fixture.h"
#include "shell/rok_wzorcowy_zdarzenia.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_e101_2.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/frm_zua.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/record_layout.h"
#include "testkit/stand_in_programs.h"

namespace rok_wzorcowy_test {
namespace {

// One output of the year: the month it is made in, its name, how the user
// makes it (its lines: a printout's pages, a written file's lines or a
// grid's rows) and its golden file in shell/testdata/rok_wzorcowy; a record
// file with the layout that names its items where it differs.
struct Wyjscie {
  int miesiac;
  std::string nazwa;
  std::function<Linie()> wytworz;
  std::string plik;
  std::optional<testkit::RecordLayout> uklad = std::nullopt;
};

// The layouts of the record files the year compares.
testkit::RecordLayout UkladKarty() {
  return {"records/rekord_karty.cpp", "ZaKazdymPolem"};
}
testkit::RecordLayout UkladRCP() {
  return {"records/rekord_rcp.cpp", "ZaKazdymPolemRCP"};
}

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
    frmDelegacje.Destroy();
    frmRTFEdycja.Destroy();
    frmDokumentWord.Destroy();
    frmDrukiKadr.Unload();
    frmE101_2.Unload();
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
  Wyjscie Banknoty(const std::string& skrot, int miesiac);
  Wyjscie Zbiorka(const std::string& zestaw, int miesiac);
  std::vector<Wyjscie> Zestaw(int miesiac);
  std::vector<Wyjscie> DrugiZestaw(int miesiac);
  Wyjscie Pit4(int miesiac);
  Wyjscie Zgloszenia(int miesiac, bool zPominietymi = false);
  Wyjscie WydrukStrony(int miesiac, int zakladka, int wiersz, const std::string& nazwa,
                       void (*drukuj)());
  std::vector<Wyjscie> ListyDodatkoweMarca();
  std::vector<Wyjscie> ListyDodatkoweWrzesnia();
  std::vector<Wyjscie> Przelewy();
  Wyjscie Pit4R();
  std::vector<Wyjscie> WyjsciaZdarzen();
  Wyjscie ZOsoby(const std::string& skrot, const Osoba& o, int numer, const std::string& co,
                 Linie (RokWzorcowyTest::*krok)());
  std::vector<Wyjscie> PlikiLiniiMarca();
  Wyjscie PlikLinii(RodzajListyDodatkowej rodzaj, const std::string& nazwa,
                    const std::string& skrot, int miesiac);
  std::vector<Wyjscie> Kwiecien();
  std::vector<Wyjscie> Czerwiec();
  std::vector<Wyjscie> PoprawkaLipca();
  std::vector<Wyjscie> PoprawkaLutego();
  std::vector<Wyjscie> Sierpien();
  std::vector<Wyjscie> LiniaGrudnia();
  std::vector<Wyjscie> WydrukiZestawuMarca();
  std::vector<Wyjscie> PrzelewyDodatkowe();
  std::vector<Wyjscie> Delegacja();
  std::vector<Wyjscie> PlikiPit11();
  std::vector<Wyjscie> Dokumenty();

  // The lines of a file the program wrote at its path.
  Linie PlikZeSciezki(const std::string& sciezka, platform::CodePage strona) const {
    return testkit::WrittenFileLines(platform::LinuxPath(sciezka), strona, Zastepstwa());
  }
  // A trip's leg typed in the trip register, computed and added: its places,
  // dates and hours of departure and arrival, country, currency, allowance
  // rate and exchange rate.
  static void WpiszOdcinek(const std::array<const char*, 10>& pola);
  // A personnel document of the person of the PESEL chosen in the printouts
  // window, made in the documents window as the entry of the list `wpis`, with
  // the contract's boxes ticked: its file and its paragraphs as written.
  Linie Dokument(const std::string& pesel, int wpis);
  // NOWAK's certificate of employment, signed by the administrator, as the
  // letter editor shows it made.
  Linie ZaswiadczenieOZatrudnieniu();
  // The documents window opened for the person of the PESEL, chosen in the
  // printouts window.
  void OtworzDokumenty(const std::string& pesel);
  Linie StronaE101();

  // The word processor the documents are opened in, from the first document
  // to the end of the year, which may open it after its window is gone.
  std::optional<testkit::StandInPrograms> programy_;

  // The placeholders of what one run's files and messages hold of the
  // temporary folders.
  std::vector<std::pair<std::string, std::string>> Zastepstwa() const {
    return {{folder.Text(), "<folder danych>"},
            {platform::LinuxPath(folder.Text()), "<folder danych>"},
            {program.string(), "<folder programu>"},
            {folder.Home().string(), "<folder domowy>"}};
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
  // WÓJCIK's PIT-11, whose taking from the cards says that his earlier pay
  // typed in the pay window is not in the cards.
  Linie Pit11ZPlacaSprzedListy() {
    dialogi.Answer(answer::kOk);
    return Pit11();
  }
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
  if (miesiac == 4)
    LinieKwietnia();
  if (miesiac == 6)
    LinieCzerwca();
  if (miesiac == 9)
    LinieWrzesnia();
  if (miesiac == 12)
    LinieGrudnia();
  ZapiszPit4(miesiac);
}

Wyjscie RokWzorcowyTest::Karty(const std::string& skrot, int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {miesiac, "kartoteka " + skrot + okres,
          [this, skrot, okres] {
            return Plik("karta\\" + skrot + okres + ".dta", platform::CodePage::kWindows1250);
          },
          "karta_" + skrot + okres + ".txt", UkladKarty()};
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

// The banknotes and coins of the month's cash, made in the print preview
// of the list's month.
Wyjscie RokWzorcowyTest::Banknoty(const std::string& skrot, int miesiac) {
  return {miesiac, "banknoty i bilon " + skrot + OkresMiesiaca(miesiac),
          [this, skrot, miesiac] {
            OtworzListe(skrot, miesiac);
            dialogi.Type("");
            frmlista->cmdPodglad.Click();
            const Linie wydruk = Wydruk({answer::kOk, answer::kOk},
                                        [] { frmPodgladWydruku->CmdSpecyfikacja.Click(); });
            frmPodgladWydruku->cmdKoniec.Click();
            return wydruk;
          },
          "banknoty_" + skrot + OkresMiesiaca(miesiac) + ".txt"};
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
         ZbudujZestaw(miesiac, miesiac == 3 || miesiac == 4);
         return Plik("zus\\rcp" + okres + ".dta", platform::CodePage::kWindows1250);
       },
       "rcp" + okres + ".txt", UkladRCP()},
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
// with its settlement file (its build names nobody: NOWAK's pay on list B of
// the other set leaves her month on A far below the ceiling); then "Wykonaj" pressed
// again for both lists' set, which is refused over the other set's build, its
// file left as it was made.
std::vector<Wyjscie> RokWzorcowyTest::DrugiZestaw(int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  const std::string plik = "zus\\2026" + okres.substr(2) + "~1rozliczeniowe";
  return {
      {miesiac, "zbiór RCP zestawu A " + okres,
       [this, miesiac, okres] {
         ZbudujZestaw(miesiac, false, {}, "A");
         return Plik("zus\\rcp" + okres + ".dta", platform::CodePage::kWindows1250);
       },
       "rcp_A" + okres + ".txt", UkladRCP()},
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

// The printout `nazwa` of list A's month, printed from the page of the tab
// with the person of the row chosen.
Wyjscie RokWzorcowyTest::WydrukStrony(int miesiac, int zakladka, int wiersz,
                                      const std::string& nazwa, void (*drukuj)()) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {miesiac, nazwa + " A" + okres,
          [this, miesiac, zakladka, wiersz, drukuj] {
            NaStronie("A", miesiac, zakladka, wiersz, false);
            return WydrukZOkresem(drukuj);
          },
          nazwa + "_A" + okres + ".txt"};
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
      WydrukStrony(3, 3, 2, "trzynastki", [] { ZakladkiListy().trzynastki.CmddrukTrzyn.Click(); }),
      WydrukStrony(3, 4, 4, "jubileusze",
                   [] { ZakladkiListy().jubileusze.CmdDrukowanie4.Click(); }),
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
// banknotes and coins of its cash, and KOWALENKO's and MAZUR's PIT-11 and
// annual cards.
std::vector<Wyjscie> RokWzorcowyTest::WyjsciaZdarzen() {
  return {
      Zgloszenia(11, true),
      Paski("A", 12),
      Banknoty("A", 12),
      ZOsoby("A", Kowalenko(), kNumerKowalenko, "pit11", &RokWzorcowyTest::Pit11),
      ZOsoby("A", Kowalenko(), kNumerKowalenko, "kartoteka_roczna",
             &RokWzorcowyTest::KartotekaRoczna),
      ZOsoby("A", Mazur(), kNumerMazura, "pit11", &RokWzorcowyTest::Pit11),
      ZOsoby("A", Mazur(), kNumerMazura, "kartoteka_roczna", &RokWzorcowyTest::KartotekaRoczna)};
}

// March's record files of list A: the hours, additional-payments, 13th-salary
// and jubilee lines, the sums of the list and of its hours and additional
// payments, and the month's PIT-4 as its window saved it.
std::vector<Wyjscie> RokWzorcowyTest::PlikiLiniiMarca() {
  const auto linie = [this](RodzajListyDodatkowej rodzaj, const std::string& nazwa) {
    return PlikLinii(rodzaj, nazwa, "A", 3);
  };
  using Sciezka = std::string (*)(const std::string&, const std::string&);
  const auto sumy = [this](const std::string& nazwa, Sciezka sciezka, testkit::RecordLayout uklad) {
    return Wyjscie{3, "plik sum " + nazwa + " A2603",
                   [this, sciezka] {
                     return PlikZeSciezki(sciezka("A", "2603"), platform::CodePage::kWindows1250);
                   },
                   "sumy_" + nazwa + "_A2603.txt", std::move(uklad)};
  };
  return {
      linie(RodzajListyDodatkowej::kGodziny, "godzin"),
      linie(RodzajListyDodatkowej::kDodatki, "dodatkow"),
      linie(RodzajListyDodatkowej::kTrzynastki, "trzynastek"),
      linie(RodzajListyDodatkowej::kJubileusze, "jubileuszy"),
      sumy("listy", static_cast<Sciezka>(&SciezkaPlikuSum),
           {"records/rekord_sum_listy.cpp", "ZaKazdymPolem"}),
      sumy("godzin", &SciezkaPlikuSumGodzin,
           {"records/rekord_sum_godzin.cpp", "Pola", {"SkladkaFGSPZakladu"}}),
      sumy("dodatkow", &SciezkaPlikuSumDodatkow,
           {"records/rekord_sum_dodatkow.cpp", "Pola", {"SkladkaFGSPZakladu"}}),
      {3, "zapisany PIT-4 2603",
       [this] { return PlikZeSciezki(SciezkaPlikuPit4("2603"), platform::CodePage::kWindows1250); },
       "pit4_zapisany_2603.txt", testkit::RecordLayout("records/rekord_pit4.cpp", "KazdePole")},
  };
}

// The file of the lines of the kind of the list's month as its page wrote it.
Wyjscie RokWzorcowyTest::PlikLinii(RodzajListyDodatkowej rodzaj, const std::string& nazwa,
                                   const std::string& skrot, int miesiac) {
  const std::string okres = OkresMiesiaca(miesiac);
  return {miesiac, "plik linii " + nazwa + " " + skrot + okres,
          [this, rodzaj, skrot, okres] {
            return PlikZeSciezki(SciezkaListyDodatkowej(rodzaj, skrot, okres),
                                 platform::CodePage::kWindows1250);
          },
          "linie_" + nazwa + "_" + skrot + okres + ".txt",
          testkit::RecordLayout("records/rekord_listy_dodatkowej.cpp", "Pola")};
}

// April: LEWANDOWSKI's 13th salary, paid a month after those of March, its
// printout of the month and the year's file of 13ths; the set with the
// month's 13ths and PIT-4.
std::vector<Wyjscie> RokWzorcowyTest::Kwiecien() {
  std::vector<Wyjscie> w = {
      WydrukStrony(4, 3, 3, "trzynastki", [] { ZakladkiListy().trzynastki.CmddrukTrzyn.Click(); }),
      PlikLinii(RodzajListyDodatkowej::kTrzynastki, "trzynastek", "A", 4),
  };
  const std::vector<Wyjscie> zestaw = Zestaw(4);
  w.insert(w.end(), zestaw.begin(), zestaw.end());
  w.push_back(Pit4(4));
  return w;
}

// June: MAZUR hired on the 17th, paid by the month's working hours;
// ZIELIŃSKA's holiday benefit; the student's and NOWAK's bonuses on list B,
// their second list for NOWAK; the set and PIT-4.
std::vector<Wyjscie> RokWzorcowyTest::Czerwiec() {
  std::vector<Wyjscie> w = {
      Karty("A", 6),
      ListaPlac("A", 6),
      WydrukStrony(6, 5, 2, "swiadczenia",
                   [] { ZakladkiListy().swiadczenia.CmdDrukujUrl.Click(); }),
      PlikLinii(RodzajListyDodatkowej::kUrlopy, "swiadczen", "A", 6),
      {6, "dodatki B2606", [this] { return DrukujDodatki("B", 6, 1, {0}); }, "dodatki_B2606.txt"},
      PlikLinii(RodzajListyDodatkowej::kDodatki, "dodatkow", "B", 6),
      ListaPlac("B", 6),
  };
  const std::vector<Wyjscie> zestaw = Zestaw(6);
  w.insert(w.end(), zestaw.begin(), zestaw.end());
  w.push_back(Zbiorka(kZestawy, 6));
  w.push_back(Pit4(6));
  return w;
}

// July: MAZUR's June card corrected in the month card editor, and June's PIT-4
// gathered and saved again, as PIT-4R would advise of a month whose saved PIT-4
// its cards no longer give. July's payroll list, whose card was made before,
// asks: the user answers Nie, makes the month's cards again as the question
// advises and prints it; the card, with MAZUR's first days of sickness, on the
// corrected year.
std::vector<Wyjscie> RokWzorcowyTest::PoprawkaLipca() {
  return {
      {7, "kartoteka A2606 poprawiona w edytorze",
       [this] {
         PoprawkaCzerwcaMazura();
         ZapiszPit4(6);
         return Plik("karta\\A2606.dta", platform::CodePage::kWindows1250);
       },
       "karta_A2606_poprawiona.txt", UkladKarty()},
      {7, "lista płac A2607 po poprawce czerwca",
       [this] {
         OtworzListe("A", 7);
         EXPECT_TRUE(Wydruk({answer::kNo}, [] { frmlista->cmdDrukListy.Click(); }).empty())
             << "Nie prints nothing";
         UtworzKartoteke();
         return DrukujListePlac("A", 7);
       },
       "lista_plac_A2607.txt"},
      Karty("A", 7),
  };
}

// February: WÓJCIK's earlier pay typed after the month's cards were made. List
// B's payroll list asks: the user answers Nie and makes the month's cards
// again; that card run asks about January's card, which the list can no
// longer make: Tak, and January's card is then taken as it stands in the month
// card editor, as the question advises; the list is printed.
std::vector<Wyjscie> RokWzorcowyTest::PoprawkaLutego() {
  return {
      {2, "lista płac B2602 po płacy sprzed listy",
       [this] {
         PlacaSprzedListyWojcika();
         OtworzListe("B", 2);
         EXPECT_TRUE(Wydruk({answer::kNo}, [] { frmlista->cmdDrukListy.Click(); }).empty())
             << "Nie prints nothing";
         dialogi.Answer(answer::kYes).Answer(answer::kYes).Answer(answer::kOk);
         frmlista->cmdKartoteka.Click();
         frmlista.Unload();
         PrzyjecieStyczniaWojcika();
         return DrukujListePlac("B", 2);
       },
       "lista_plac_B2602.txt"},
      Karty("B", 2),
  };
}

// August, MAZUR's sickness going on and his unpaid leave on his card; the
// list and the set of the month.
std::vector<Wyjscie> RokWzorcowyTest::Sierpien() {
  std::vector<Wyjscie> w = {Karty("A", 8), ListaPlac("A", 8)};
  const std::vector<Wyjscie> zestaw = Zestaw(8);
  w.insert(w.end(), zestaw.begin(), zestaw.end());
  return w;
}

// December: LEWANDOWSKI's bonus, the only pay of his month, and its printout.
std::vector<Wyjscie> RokWzorcowyTest::LiniaGrudnia() {
  return {
      {12, "dodatki A2612", [this] { return DrukujDodatki("A", 12, 3, {0}); }, "dodatki_A2612.txt"},
      PlikLinii(RodzajListyDodatkowej::kDodatki, "dodatkow", "A", 12),
  };
}

// March's set printed from its grid, and list A's summary printed with its
// hours and additional-payments sections unticked.
std::vector<Wyjscie> RokWzorcowyTest::WydrukiZestawuMarca() {
  return {
      {3, "wydruk RCA 2603",
       [this] {
         WybierzMiesiac("A", 3);
         frmDoZUS.Destroy();
         frmDoZUS->txtZestawZUS.SetText(kZestawy);
         frmDoZUS->CmdPodgladRCP.Click();
         Linie wydruk = Wydruk({}, [] { frmRCP->CmdDrukujRCA.Click(); });
         frmRCP->cmdKoniec.Click();
         return wydruk;
       },
       "rca_2603.txt"},
      {3, "zbiorówka zestawu A 2603 bez godzin i dodatków",
       [this] { return DrukujZbiorke("A", 3, false); }, "zbiorowka_bez_sekcji_A2603.txt"},
  };
}

// March's transfers of ZIELIŃSKA's bonus, the first kind of the additional
// payments, printed and written; then the list's transfers sorted by surname
// and saved, and written to the diskette.
std::vector<Wyjscie> RokWzorcowyTest::PrzelewyDodatkowe() {
  return {
      {3, "przelewy dodatków A2603",
       [this] {
         WybierzMiesiac("A", 3);
         frmDoBanku.Unload();
         frmDoBanku->txtNrUnikatowy.SetText("1020");
         frmDoBanku->CmbWybierzListe.ClickItem(2);
         frmDoBanku->txtNrDodatku.SetText("1");
         // List B of the set has no additional payments; list A's lines send
         // nothing to an account: the file is made empty, and says so.
         dialogi.Answer(answer::kOk).Answer(answer::kOk);
         frmDoBanku->CmdUtworzRor.Click();
         return Wydruk({}, [] { frmDoBanku->cmdDrukujROR.Click(); });
       },
       "przelewy_dodatkow_A2603.txt"},
      {3, "plik przelewów dodatków A2603",
       [this] { return PlikZeSciezki(SciezkaPrzelewow(), platform::CodePage::kWindows1250); },
       "przelewy_dodatkow_plik_A2603.txt"},
      {3, "przelewy A2603 posortowane",
       [this] {
         frmDoBanku->CmbWybierzListe.ClickItem(0);
         frmDoBanku->CmdUtworzRor.Click();
         frmDoBanku->cmdSort.Click();
         dialogi.Answer(answer::kYes);
         frmDoBanku->cmdZapiszPosortowany.Click();
         return PlikZeSciezki(SciezkaPrzelewow(), platform::CodePage::kWindows1250);
       },
       "przelewy_posortowane_A2603.txt"},
      {3, "przelewy A2603 na dyskietce",
       [this] {
         std::filesystem::create_directories(folder.Home() / "A");
         dialogi.Answer(answer::kYes).Answer(answer::kOk);
         frmDoBanku->CmdNaDyskietke.Click();
         Linie linie;
         for (const auto& plik : std::filesystem::directory_iterator(folder.Home() / "A")) {
           linie.push_back(plik.path().filename().string());
           const Linie zawartosc =
               testkit::WrittenFileLines(plik.path(), platform::CodePage::kWindows1250);
           linie.insert(linie.end(), zawartosc.begin(), zawartosc.end());
         }
         return linie;
       },
       "przelewy_dyskietka_A2603.txt"},
  };
}

// NOWAK's trip to Berlin in March, typed leg by leg in the trip register: the
// first leg's allowances at 49 EUR and 4,3217 zł a euro come to a sum kept to
// the grosz; its settlement printed and the trip's file as it is saved.
std::vector<Wyjscie> RokWzorcowyTest::Delegacja() {
  return {
      {3, "rozliczenie delegacji NOWAK 2603",
       [this] {
         WybierzMiesiac("A", 3);
         std::filesystem::create_directories(platform::LinuxPath(FolderDelegacji()));
         platform::RecordWriter tabela(SciezkaTabeliDiet());
         tabela.Write(std::string("Niemcy"), std::string("EUR"), 49.0, std::string("171,00"));
         tabela.Write(std::string("Polska"), std::string("PLN"), 45.0, std::string("150,00"));
         tabela.Close();
         frmDelegacje.Unload();
         frmDelegacje.Show();
         platform::MSFlexGrid& osoby = frmDelegacje->MSFlexGrid1;
         for (int r = 1; r < osoby.Rows(); ++r) {
           if (osoby.TextMatrix(r, 1) == Nowak().nazwisko) {
             osoby.ClickCell(r, 2);
             break;
           }
         }
         WpiszOdcinek({"Kalisz", "10-03-2026", "07,00", "Berlin", "11-03-2026", "19,30", "Niemcy",
                       "EUR", "49", "4,3217"});
         WpiszOdcinek({"Berlin", "12-03-2026", "08,00", "Kalisz", "12-03-2026", "18,00", "Polska",
                       "PLN", "45", "1"});
         frmDelegacje->txtRyczalt.SetText("15");
         frmDelegacje->txtZaliczka.SetText("300");
         return Wydruk({answer::kYes}, [] { frmDelegacje->CmdDrukujRozliczenie.Click(); });
       },
       "delegacja_rozliczenie_2603.txt"},
      {3, "plik delegacji NOWAK 2603",
       [this] {
         frmDelegacje->cmdZapiszDelegacje.Click();
         frmDelegacje.Unload();
         return PlikZeSciezki(SciezkaDelegacji(1, *OkresZDaty("15-03-2026")),
                              platform::CodePage::kWindows1250);
       },
       "delegacja_plik_2603.txt"},
  };
}

void RokWzorcowyTest::WpiszOdcinek(const std::array<const char*, 10>& pola) {
  FrmDelegacje& d = *frmDelegacje;
  platform::TextBox* pudelka[] = {&d.txtMiejscowoscW, &d.txtDataW, &d.txtGodzinaW,
                                  &d.txtMiejscowoscP, &d.txtDataP, &d.txtGodzinaP};
  for (std::size_t i = 0; i < std::size(pudelka); ++i)
    pudelka[i]->SetText(pola[i]);
  d.cmbKraj.SetText(pola[6]);
  d.cmbWaluta.SetText(pola[7]);
  d.cmbStawka.SetText(pola[8]);
  d.txtKursWaluty.SetText(pola[9]);
  d.cmdPrzelicz.Click();
  d.cmdDodajPozycje.Click();
}

// The year's PIT-11 files of both lists as the PIT-11 window saved every
// person's; WIŚNIEWSKI's PIT-11 taken back "Ze zbioru" and printed.
std::vector<Wyjscie> RokWzorcowyTest::PlikiPit11() {
  std::vector<Wyjscie> w;
  for (const std::string skrot : {"A", "B"}) {
    w.push_back({12, "zapisane PIT-11 " + skrot + "2612",
                 [this, skrot] {
                   return PlikZeSciezki(SciezkaPlikuPit11(skrot, "2612"),
                                        platform::CodePage::kWindows1250);
                 },
                 "pit11_zapisane_" + skrot + "2612.txt",
                 testkit::RecordLayout("records/rekord_pit11.cpp", "KazdePole")});
  }
  const Osoba& wisniewski = PracownicyA()[1];
  w.push_back({12, "PIT-11 ze zbioru A " + std::string(wisniewski.nazwisko),
               [this, wisniewski] {
                 WybierzOsobe("A", wisniewski, 2);
                 frmPit11.Unload();
                 PokazPit11();
                 dialogi.Answer(answer::kOk);
                 frmPit11->CmdZeZbioru.Click();
                 return Wydruk(
                     {answer::kYes, answer::kYes}, [] { frmPit11->cmdDrukuj.Click(); }, true);
               },
               "pit11_ze_zbioru_A_" + std::string(wisniewski.pesel) + ".txt"});
  return w;
}

void RokWzorcowyTest::OtworzDokumenty(const std::string& pesel) {
  if (!programy_) {
    programy_.emplace();
    programy_->Add("xdg-open");
  }
  frmDokumentWord.Destroy();
  frmDrukiKadr.Unload();
  frmDrukiKadr.Show();
  for (int i = 0; i < frmDrukiKadr->lstListaW.ListCount(); ++i) {
    if (frmDrukiKadr->lstListaW.List(i).find(pesel) != std::string::npos) {
      frmDrukiKadr->lstListaW.ClickItem(i);
      break;
    }
  }
  frmDrukiKadr->CmdWord.Click();
}

// A text's lines, each ended by CR LF or LF.
Linie Akapity(const std::string& tekst) {
  Linie akapity;
  std::size_t od = 0;
  for (std::size_t koniec; (koniec = tekst.find('\n', od)) != std::string::npos; od = koniec + 1)
    akapity.push_back(tekst.substr(od, koniec - (koniec > od && tekst[koniec - 1] == '\r') - od));
  akapity.push_back(tekst.substr(od));
  return akapity;
}

Linie RokWzorcowyTest::Dokument(const std::string& pesel, int wpis) {
  OtworzDokumenty(pesel);
  frmDokumentWord->chkPouczenie.SetValue(1);
  frmDokumentWord->chkKonkurencja.SetValue(1);
  frmDokumentWord->cmbWyborDokumentu.ClickItem(wpis);
  frmDokumentWord->CmdEdycja.Click();
  const std::string sciezka = NazwaPlikuDokumentu;
  frmDokumentWord.Destroy();
  frmDrukiKadr.Unload();
  std::ifstream plik(platform::LinuxPath(sciezka), std::ios::binary);
  const Linie akapity = Akapity(platform::EncodeUtf8(
      platform::ReadRtf(std::string(std::istreambuf_iterator<char>(plik), {}), {}).text));
  Linie linie = {testkit::WithPlaceholders(sciezka, Zastepstwa())};
  linie.insert(linie.end(), akapity.begin(), akapity.end());
  return linie;
}

Linie RokWzorcowyTest::ZaswiadczenieOZatrudnieniu() {
  OtworzDokumenty(Nowak().pesel);
  frmDokumentWord->txtKierownik.SetText("EWA KOWALSKA");
  frmDokumentWord->cmbWyborDokumentu.ClickItem(9);
  frmDokumentWord->CmdEdycja.Click();
  const Linie list = Akapity(frmRTFEdycja->rtfDokument.Text());
  frmRTFEdycja.Destroy();
  frmDokumentWord.Destroy();
  frmDrukiKadr.Unload();
  return list;
}

// The texts and ticks of page 2 of the E 101 certificate as its printout draws
// them, each at its place.
Linie RokWzorcowyTest::StronaE101() {
  Wydruk({}, [] { frmE101_2->cmdDrukuj.Click(); });
  Linie napisy;
  for (const platform::Drawing& d : frmE101_2->Picture2.Picture().drawings) {
    if (const auto* t = std::get_if<platform::TextDrawing>(&d))
      napisy.push_back(platform::NumberText(t->x) + " " + platform::NumberText(t->y) + " " +
                       t->text);
    if (const auto* p = std::get_if<platform::PointDrawing>(&d))
      napisy.push_back(platform::NumberText(p->x) + " " + platform::NumberText(p->y) + " punkt");
  }
  return napisy;
}

// December's personnel documents: NOWAK's contract of employment with both of
// its boxes ticked, her work certificate and certificate of employment, the
// mandate contract of SZYMAŃSKI of list B; NOWAK's
// certificate of the year's pay with its holiday benefits, jubilee awards and 13th salary ticked;
// page 2 of her E 101 certificate with two of its boxes ticked.
std::vector<Wyjscie> RokWzorcowyTest::Dokumenty() {
  const auto dokument = [this](const std::string& nazwa, const Osoba& o, int wpis) {
    return Wyjscie{12, nazwa + " " + o.nazwisko,
                   [this, pesel = std::string(o.pesel), wpis] { return Dokument(pesel, wpis); },
                   "dokument_" + nazwa + "_" + o.pesel + ".txt"};
  };
  return {
      dokument("umowa_o_prace", Nowak(), 0),
      dokument("swiadectwo_pracy", Nowak(), 2),
      {12, "zaświadczenie o zatrudnieniu NOWAK", [this] { return ZaswiadczenieOZatrudnieniu(); },
       "dokument_zaswiadczenie_o_zatrudnieniu_" + std::string(Nowak().pesel) + ".txt"},
      dokument("zlecenie", ZleceniobiorcyB()[1], 5),
      ZOsoby("A", Nowak(), 5, "zaswiadczenie_ze_skladnikami",
             &RokWzorcowyTest::ZaswiadczenieZeSkladnikami),
      {12, "E 101 strona 2 NOWAK",
       [this] {
         WybierzOsobe("A", Nowak(), 5);
         frmE101_2.Unload();
         frmE101_2->txtNazwa43.SetText("ORVETA GmbH");
         frmE101_2->txtPanstwo6.SetText("Niemcy");
         frmE101_2->Check41.SetValue(1);
         frmE101_2->Check52.SetValue(1);
         Linie strona = StronaE101();
         frmE101_2.Unload();
         return strona;
       },
       "e101_2_A_" + std::string(Nowak().pesel) + ".txt"},
  };
}

// The table: January's cards, list and registrations; February's list B
// after WÓJCIK's earlier pay; March with its lines, the 13th salaries and the
// jubilee award, the set, the summaries of both sets, PIT-4 and the
// transfers; April's 13th; May, when ZIELIŃSKA is paid only her maternity
// benefit and WIŚNIEWSKI crosses the tax threshold, with the summary of both
// lists; June's hire, holiday benefit and list B's bonuses; July's correction
// of June; August's sickness and unpaid leave; September, when his hours and
// bonus fill the yearly room his card left, with the summary of both lists
// and a second set built after theirs; October, when his card finds the room
// filled; December with LEWANDOWSKI's bonus and the year's forms and cards of
// every person.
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
  for (auto wiersze :
       {&RokWzorcowyTest::PlikiLiniiMarca, &RokWzorcowyTest::WydrukiZestawuMarca,
        &RokWzorcowyTest::PrzelewyDodatkowe, &RokWzorcowyTest::Delegacja,
        &RokWzorcowyTest::Kwiecien, &RokWzorcowyTest::Czerwiec, &RokWzorcowyTest::PoprawkaLipca,
        &RokWzorcowyTest::PoprawkaLutego, &RokWzorcowyTest::Sierpien})
    dodaj((this->*wiersze)());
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
  dodaj(LiniaGrudnia());
  dodaj({Paski("A", 5), Karty("A", 12), Karty("B", 12), ListaPlac("A", 12), ListaPlac("B", 12),
         Zbiorka("A", 12), Zbiorka("B", 12), Pit4R()});
  for (const auto& [skrot, osoby] :
       {std::pair{"A", &PracownicyA()}, std::pair{"B", &ZleceniobiorcyB()}}) {
    for (std::size_t i = 0; i < osoby->size(); ++i) {
      const int numer = static_cast<int>(i) + 1;
      const bool zPlacaSprzedListy = &(*osoby)[i] == &ZleceniobiorcyB()[2];
      dodaj({ZOsoby(skrot, (*osoby)[i], numer, "pit11",
                    zPlacaSprzedListy ? &RokWzorcowyTest::Pit11ZPlacaSprzedListy
                                      : &RokWzorcowyTest::Pit11),
             ZOsoby(skrot, (*osoby)[i], numer, "kartoteka_roczna",
                    &RokWzorcowyTest::KartotekaRoczna)});
    }
  }
  dodaj({ZOsoby("A", Nowak(), 5, "zaswiadczenie", &RokWzorcowyTest::Zaswiadczenie)});
  dodaj(PlikiPit11());
  dodaj(Dokumenty());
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
      EXPECT_TRUE(testkit::MatchesGoldenFile(w.nazwa, w.wytworz(), folderWzorcow / w.plik,
                                             w.uklad ? &*w.uklad : nullptr));
    }
  }
  EXPECT_TRUE(testkit::MatchesGoldenFile("pytania i komunikaty roku", Dialogi(),
                                         folderWzorcow / "dialogi.txt"));
  std::vector<std::string> pliki = {"dialogi.txt"};
  for (const Wyjscie& w : wyjscia)
    pliki.push_back(w.plik);
  EXPECT_TRUE(testkit::NoUnusedGoldenFiles(folderWzorcow, pliki));
}

}  // namespace
}  // namespace rok_wzorcowy_test
