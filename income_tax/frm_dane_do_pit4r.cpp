// The PIT-4R window: the grid of months, the gathering from the saved PIT-4
// months, the correction of a month's advance and the printed table.
#include "income_tax/frm_dane_do_pit4r.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/liczby_wpisane.h"
#include "common/miesiac_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "income_tax/druk_formularza.h"
#include "income_tax/pobranie_pit4.h"
#include "income_tax/przelom_roku.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wydruk.h"
#include "records/rekord_pit4.h"

namespace trelvin {
namespace {

constexpr int kKolumnaMiesiaca = 0;
constexpr int kKolumnaOsob = 1;
constexpr int kKolumnaZaliczek = 2;

constexpr const char* kMiesiace[] = {"Styczeń    ", "Luty       ", "Marzec     ", "Kwiecień   ",
                                     "Maj        ", "Czerwiec   ", "Lipiec     ", "Sierpień   ",
                                     "Wrzesień   ", "Październik", "Listopad   ", "Grudzień   "};

constexpr double kSzerokoscSiatki = 4900;  // twips
constexpr double kWysokoscSiatki = 6100;

constexpr const char* kLiniaPodwojna = "|===========|===========|===========|";
constexpr const char* kLiniaPojedyncza = "|-----------|-----------|-----------|";
constexpr const char* kTytuly = "|  Miesiąc  | Ilość osób| Zaliczka  |";
constexpr std::size_t kSzerokoscKolumny = 11;
constexpr const char* kMarginesTabeli = "       ";
constexpr const char* kMarginesPoTabeli = "   ";

// What a month marked in the grid lacks or holds, and how the user saves it:
// the PIT-4 window gathers and saves the month of the list date it was opened
// at.
constexpr const char* kBrakPit4 =
    "Brak Pit4! – PIT-4 tego miesiąca nie został pobrany i zapisany.\n";
constexpr const char* kInnyPit4 =
    "Inny Pit4! – zaliczki zapisanego PIT-4 tego miesiąca różnią się od tych,\n"
    "które dziś dają jego kartoteki i listy (miesiąc zmieniono po zapisaniu PIT-4).\n";
constexpr const char* kUzupelnieniePit4 =
    "Aby go uzupełnić: zamknij otwarte okno PIT-4, w oknie głównym wpisz\n"
    "datę listy z tego miesiąca i naciśnij „Akceptacja Daty”, otwórz\n"
    "Zbiorówki → „Pit4-(ver.17)”, naciśnij „Pobierz z kartotek”, a potem\n"
    "„Zapisz”. Następnie naciśnij tu ponownie „Pobierz dane z miesięcznych Pit4”.";

// At the turn of the year the window's year is the new one, the list date's:
// last year's is reached by a list date of last year.
std::string PrzelomRoku(const std::string& dataListy) {
  const std::optional<std::string> poprzedni = RokPoprzedniNaPrzelomie(dataListy);
  if (!poprzedni)
    return "";
  return "To okno liczy rok daty listy " + dataListy + ". Aby pobrać PIT-4R za rok " + *poprzedni +
         ": zamknij to okno, w oknie głównym\nwpisz datę listy z roku " + *poprzedni +
         " (np. 31-12-" + *poprzedni + "), naciśnij „Akceptacja Daty” i otwórz to okno ponownie.\n";
}

// A text of the grid or a box right-aligned in its column; a longer one loses
// only the blanks on its left (the marks of a missing month), never a character
// of its value.
std::string Komorka(const std::string& tekst) {
  std::string komorka = tekst;
  while (platform::Len(komorka) > kSzerokoscKolumny && komorka.front() == ' ')
    komorka.erase(0, 1);
  return WyrownajDoPrawejCale(komorka, kSzerokoscKolumny);
}

std::string Wiersz(const std::string& a, const std::string& b, const std::string& c) {
  return "|" + Komorka(a) + "|" + Komorka(b) + "|" + Komorka(c) + "|";
}

// A month's saved PIT-4 as the gathering read it: the record, or the error
// number of reading it (a missing file's when none was saved).
struct ZapisanyPit4 {
  std::optional<RekordPit4> rekord;
  int blad = 0;
};

// The saved PIT-4 of the months `okresy` ("rrmm"), each read once, up to the
// first that cannot be read for another reason than its absence.
std::vector<ZapisanyPit4> CzytajZapisanePit4(const std::vector<std::string>& okresy) {
  std::vector<ZapisanyPit4> zapisane;
  for (const std::string& okres : okresy) {
    ZapisanyPit4 zapisany;
    try {
      zapisany.rekord = CzytajPlikPit4(SciezkaPlikuPit4(okres));
    } catch (const platform::RuntimeError& e) {
      zapisany.blad = e.Number();
    }
    zapisane.push_back(zapisany);
    if (!zapisany.rekord && !BrakPliku(zapisany.blad))
      break;
  }
  return zapisane;
}

}  // namespace

// It stores nothing typed: corrected advances and totals go into the printout
// only.
FrmDaneDoPIT4R::FrmDaneDoPIT4R() : OknoZeZmianami("frmDaneDoPIT4R", Zapis::kBrak) {
  SetCaption("Dane do PIT4R");
  Label1.SetCaption("Razem średnia zatrudn");
  cmdPobierzDane.SetCaption("&Pobierz dane z miesięcznych Pit4");
  cmdDrukujPIT4r.SetCaption("&Drukuj dane");
  cmdKoniec.SetCaption("&Koniec");

  lblBrakPit4.SetCaption(std::string(kBrakPit4) + kUzupelnieniePit4);
  lblBrakPit4.SetVisible(false);

  // The heading and the twelve months, all in sight, and under them what a
  // marked month lacks.
  MSFlexGrid1.Move(0, 0, kSzerokoscSiatki, kWysokoscSiatki);
  AddRow({&MSFlexGrid1});
  AddRow({&lblBrakPit4});
  AddRow({&Label1, &txtRazemIloscOsob, &txtRazemZaliczka});
  AddRow({&cmdPobierzDane, &cmdDrukujPIT4r, &cmdKoniec});

  cmdPobierzDane.Click.Connect([this] { cmdPobierzDane_Click(); });
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  cmdDrukujPIT4r.Click.Connect([this] { cmdDrukujPIT4r_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

void FrmDaneDoPIT4R::Form_Load() {
  miesiac_ = BiezacyMiesiac();
  SetCaption("Dane do PIT4R  za rok " + miesiac_.Rok());
  const std::string przelom = PrzelomRoku(miesiac_.dataListy);
  if (!przelom.empty())
    lblBrakPit4.SetCaption(przelom);
  lblBrakPit4.SetVisible(!przelom.empty());
  MSFlexGrid1.SetRows(13);
  MSFlexGrid1.SetCols(3);
  // Wide enough for "Październik" in the screen's font.
  MSFlexGrid1.SetColWidth(kKolumnaMiesiaca, 1300);
  MSFlexGrid1.SetColWidth(kKolumnaOsob, 1800);
  MSFlexGrid1.SetColWidth(kKolumnaZaliczek, 1500);
  MSFlexGrid1.SetTextMatrix(0, kKolumnaMiesiaca, "Miesiąc");
  MSFlexGrid1.SetTextMatrix(0, kKolumnaOsob, "Liczba podatników");
  MSFlexGrid1.SetTextMatrix(0, kKolumnaZaliczek, "Należne zaliczki ");
  for (int m = 1; m <= 12; ++m)
    MSFlexGrid1.SetTextMatrix(m, kKolumnaMiesiaca, kMiesiace[m - 1]);
}

// A missing month is marked in its row, and so is a month whose saved PIT-4
// reports other advances than its cards and lines give now (a month corrected
// after its PIT-4 was saved); the text under the grid says what they lack or
// hold and how to save them, and the year's totals leave them out. A damaged
// month is shown with its month and ends the gathering, the months not read
// left empty, so that a partial year never looks complete. The months are this window's own: the
// list's period stays as it was, for the windows that work on the list's month.
// A saved month is compared with the cards of the set it was gathered over,
// which the question before the gathering names.
void FrmDaneDoPIT4R::cmdPobierzDane_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  const std::vector<std::string> okresy = OkresyRoku(miesiac_.Rok());
  const std::vector<ZapisanyPit4> zapisane = CzytajZapisanePit4(okresy);
  std::vector<OkresZestawu> porownywane;
  for (std::size_t i = 0; i < zapisane.size(); ++i)
    if (zapisane[i].rekord)
      porownywane.push_back({okresy[i], ZestawPit4(*zapisane[i].rekord)});
  if (!KartyZestawowPotwierdzone(miesiac_, porownywane, Caption(), CelPytania::kPobranie))
    return;
  const Wyliczenie wyliczenie(*this);
  double osoby = 0;
  double zaliczki = 0;
  int przeczytane = 0;
  bool brakMiesiaca = false;
  bool innyMiesiac = false;
  for (int m = 1; m <= static_cast<int>(zapisane.size()); ++m) {
    const ZapisanyPit4& zapisany = zapisane[static_cast<std::size_t>(m - 1)];
    if (!zapisany.rekord && BrakPliku(zapisany.blad)) {
      ZaznaczMiesiac(m, " Brak Pit4! ");
      brakMiesiaca = true;
      continue;
    }
    if (!zapisany.rekord) {
      PokazBladWLinii(zapisany.blad, m);
      for (int reszta = m; reszta <= 12; ++reszta) {
        MSFlexGrid1.SetTextMatrix(reszta, kKolumnaOsob, "");
        MSFlexGrid1.SetTextMatrix(reszta, kKolumnaZaliczek, "");
      }
      break;
    }
    const RekordPit4& rekord = *zapisany.rekord;
    if (!ZaliczkiPit4Aktualne(rekord, okresy[static_cast<std::size_t>(m - 1)])) {
      ZaznaczMiesiac(m, " Inny Pit4! ");
      innyMiesiac = true;
      continue;
    }
    ++przeczytane;
    osoby += rekord.Ilosc.wiersze[0];
    zaliczki += rekord.KwotaDoWplaty;
    MSFlexGrid1.SetTextMatrix(m, kKolumnaOsob, platform::CStr(rekord.Ilosc.wiersze[0]));
    MSFlexGrid1.SetTextMatrix(m, kKolumnaZaliczek, platform::CStr(rekord.KwotaDoWplaty));
  }
  const std::string przelom = PrzelomRoku(miesiac_.dataListy);
  if (brakMiesiaca || innyMiesiac)
    lblBrakPit4.SetCaption(przelom + (brakMiesiaca ? kBrakPit4 : "") +
                           (innyMiesiac ? kInnyPit4 : "") + kUzupelnieniePit4);
  else if (!przelom.empty())
    lblBrakPit4.SetCaption(przelom);
  lblBrakPit4.SetVisible(brakMiesiaca || innyMiesiac || !przelom.empty());
  if (przeczytane > 0)
    txtRazemIloscOsob.SetText(platform::CStr(ZaokraglijDoGroszy(osoby / przeczytane)));
  txtRazemZaliczka.SetText(platform::CStr(BezResztyBinarnej(zaliczki)));
}

// A month the year's total leaves out, with what it lacks or holds.
void FrmDaneDoPIT4R::ZaznaczMiesiac(int miesiac, const std::string& znak) {
  MSFlexGrid1.SetTextMatrix(miesiac, kKolumnaOsob, znak);
  MSFlexGrid1.SetTextMatrix(miesiac, kKolumnaZaliczek, "          x ");
}

// A click on an advance asks for its correction; any click recounts the year.
void FrmDaneDoPIT4R::MSFlexGrid1_Click() {
  const int wiersz = MSFlexGrid1.Row();
  if (MSFlexGrid1.Col() == kKolumnaZaliczek && wiersz >= 1) {
    PoprawZaliczke(wiersz);
    return;
  }
  PrzeliczZaliczki();
}

// An answer of "0", an empty one or Cancel changes nothing, the total included;
// nor does an amount not typed whole, below 0, with part of a grosz or too
// large, which the message names.
void FrmDaneDoPIT4R::PoprawZaliczke(int wiersz) {
  const std::string numer = std::to_string(wiersz);
  const std::string obecna = MSFlexGrid1.TextMatrix(wiersz, kKolumnaZaliczek);
  std::string odpowiedz =
      platform::InputBox("Poz." + numer + "." + obecna + "\nAktualna wartość = " + obecna +
                             "\nWpisz poprawioną wartość !",
                         " Zmiana wartości poz." + numer, obecna);
  if (odpowiedz.empty() || odpowiedz == "0")
    return;
  const std::string& naglowek = MSFlexGrid1.TextMatrix(0, kKolumnaZaliczek);
  if (!LiczbyWpisanePoprawne({PoleKwoty(naglowek, odpowiedz)}))
    return;
  MSFlexGrid1.SetTextMatrix(wiersz, kKolumnaZaliczek, odpowiedz);
  ZaznaczZmiane();
  PrzeliczZaliczki();
}

// Each cell is read as a typed amount: a decimal comma counts as a point.
void FrmDaneDoPIT4R::PrzeliczZaliczki() {
  const Wyliczenie wyliczenie(*this);
  double suma = 0;
  for (int m = 1; m <= 12; ++m)
    suma += WartoscPola(MSFlexGrid1.TextMatrix(m, kKolumnaZaliczek));
  txtRazemZaliczka.SetText(platform::CStr(BezResztyBinarnej(suma)));
}

void FrmDaneDoPIT4R::cmdDrukujPIT4r_Click() {
  if (!SprawdzDrukarke())
    return;
  MarginesWydruku = kMarginesTabeli;
  try {
    // The table fills a portrait page; turned, its last lines would spill over.
    DrukujWOrientacji(platform::Printer, platform::kPortrait, [this] {
      DrukujTabele(platform::Printer);
      platform::Printer.EndDoc();
    });
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladWLinii(e.Number(), 1);
  }
  MarginesWydruku = kMarginesPoTabeli;
}

// The table as the grid and the boxes show it, corrections included, its
// columns widened together so that a value wider than its column is whole.
void FrmDaneDoPIT4R::DrukujTabele(platform::PrintSurface& w) {
  const std::string& M = MarginesWydruku;
  TabelaZSuma t{.podwojna = kLiniaPodwojna, .pojedyncza = kLiniaPojedyncza, .tytuly = kTytuly};
  for (int m = 1; m <= 12; ++m)
    t.pozycje.push_back(Wiersz(MSFlexGrid1.TextMatrix(m, kKolumnaMiesiaca),
                               MSFlexGrid1.TextMatrix(m, kKolumnaOsob),
                               MSFlexGrid1.TextMatrix(m, kKolumnaZaliczek)));
  t.razem = Wiersz("RazemSrednZ", txtRazemIloscOsob.Text(), txtRazemZaliczka.Text());
  t.Poszerz();
  w.Print();
  w.Print();
  UstawCzcionkeFormularza(w, 12);
  w.Print();
  w.Print();
  w.Print(M + "    Dane do PIT4R za rok " + miesiac_.Rok());
  w.Print(M + "=======================================");
  w.Print();
  w.Print();
  w.Print(M + t.podwojna);
  w.Print(M + t.tytuly);
  w.Print(M + t.podwojna);
  for (const std::string& miesiac : t.pozycje) {
    w.Print(M + miesiac);
    w.Print(M + t.pojedyncza);
  }
  w.Print(M + t.podwojna);
  w.Print(M + t.razem);
  w.Print(M + t.podwojna);
  w.Print();
  w.Print();
  w.Print(M + ImieAdministratora + " " + NazwiskoAdministratora);
  w.Print(M + " ....................");
  w.Print(M + " sporzadził ");
}

void FrmDaneDoPIT4R::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
