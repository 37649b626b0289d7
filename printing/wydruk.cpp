// The shared print helpers: the two questions before a printout, the common
// heading and footer, and the cells every printed table is made of.
#include "printing/wydruk.h"

#include <cstddef>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/sumy_listy.h"
#include "printing/wiersze_wydruku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

void PokazZlaDate(const std::string& tytul) {
  platform::MsgBox("Zle wpisana data!", mb::kYesNo + mb::kInformation, tytul);
}

// Whether the typed period has the form "rrmm" whose month is not above 12 and
// whose year is not below "02". The month converts strictly: a month that is no
// number is error 13.
bool OkresPoprawny(const std::string& okres) {
  // The length is checked first, so that the last two characters are the month and the first two
  // the year, with no overlap.
  if (platform::Len(okres) != 4 || !ZwyklaNazwa(okres))
    return false;
  const int miesiac = platform::CInt(platform::Right(okres, 2));
  // The year is compared as text, which orders two-digit years like numbers: "0312" passes because
  // "03" >= "02", "0112" does not, and "0413" fails on its month.
  return miesiac <= 12 && platform::Left(okres, 2) >= "02";
}

}  // namespace

bool SprawdzDrukarke() {
  // Takes the year from the last two characters and the month from characters 4 and 5, so
  // DataListy has to be in the order day, month, year with one-character separators.
  OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
  return DrukarkaGotowa();
}

bool DrukarkaGotowa() {
  return platform::MsgBox("Upewnij się czy drukarka jest gotowa!", mb::kYesNo + mb::kQuestion,
                          "Sprawdź Drukarkę") != platform::answer::kNo;
}

std::optional<std::string> ZapytajOOkres(const PytanieOOkres& pytanie) {
  for (;;) {
    const std::string okres = platform::InputBox(pytanie.tresc, pytanie.tytul, pytanie.domyslna);
    if (okres.empty())
      return std::nullopt;
    try {
      // Two kinds of refusal leave this call: false for a wrong form or range, and an exception
      // when the month is no number. Only the second can end the question.
      if (OkresPoprawny(okres))
        return okres;
    } catch (const platform::RuntimeError&) {
      PokazZlaDate(pytanie.tytulBledu);
      if (pytanie.miesiacBezLiczbyKonczy)
        return std::nullopt;
      // Goes straight back to the prompt; falling through would show the same message a second
      // time below.
      continue;
    }
    PokazZlaDate(pytanie.tytulBledu);
  }
}

std::string UstalDate() {
  return UstalDate(OkresListy);
}

std::string UstalDate(const std::string& okresListy) {
  // With `miesiacBezLiczbyKonczy` set, a month that is no number shows the message once and yields
  // `okresListy`, while "0413" shows it and asks again.
  return ZapytajOOkres({.tresc = "Podaj date listy w formacie RRMM \r\nOk = Aktualna data ",
                        .tytul = " Wprowadź date listy  ",
                        .domyslna = "",
                        .tytulBledu = "Podaj date w formacie RRMM ",
                        .miesiacBezLiczbyKonczy = true})
      .value_or(okresListy);
}

namespace {

// The common heading whose "za miesiac" names `miesiac` of `rokMiesiaca`. The
// document's name takes the title as a word of its own, whatever blanks the
// title has around it.
void DrukujPoczatekZa(platform::PrintSurface& wydruk, const ListaOkna& lista,
                      const std::string& tytul, const std::string& miesiac,
                      const std::string& rokMiesiaca) {
  // Recorded before anything is printed, so the title is kept even when the printing below fails.
  TytulWydruku = tytul;
  // The title is trimmed only here: " płac " gives "Lista płac ..." with single blanks, while the
  // heading line below prints the title with its own blanks.
  wydruk.SetDocumentName("Lista " + platform::Trim(tytul) + " " + lista.skrotPlatnika + " " +
                         lista.skrotListy + " " + miesiac + " " + rokMiesiaca);
  wydruk.Print();
  // Set between the two empty lines: the first is printed in the font found on the surface, the
  // second and everything after it in the table font.
  UstawCzcionkeWydruku(wydruk);
  wydruk.Print();
  DrukujWiersz(wydruk, MarginesWydruku,
               {"   LISTA ", tytul, " ", lista.skrotPlatnika, " Nr listy ", lista.numerListy, "/",
                lista.Rok(), " za miesiac ", miesiac, " ", rokMiesiaca, " ", lista.nazwaListy});
}

}  // namespace

void DrukujPoczatek(platform::PrintSurface& wydruk, const ListaOkna& lista,
                    const std::string& tytul) {
  DrukujPoczatekZa(wydruk, lista, tytul, platform::Right(lista.Okres(), 2), lista.Rok());
}

void DrukujPoczatek(platform::PrintSurface& wydruk, const ListaOkna& lista,
                    const std::string& tytul, const std::string& okres) {
  DrukujPoczatekZa(wydruk, lista, tytul, platform::Right(okres, 2), RokOkresu(okres));
}

namespace {

void DrukujKoncowkeZ(platform::PrintSurface& wydruk, const std::string& dataListy,
                     const std::string& imie, const std::string& nazwisko) {
  wydruk.Print();
  wydruk.Print();
  DrukujWiersz(wydruk, MarginesWydruku,
               {"  Data ", dataListy, "   wykonał ", nazwisko, " ", imie,
                " ...............   zatwierdził  ...................."});
}

}  // namespace

void DrukujKoncowke(platform::PrintSurface& wydruk, const std::string& dataListy) {
  DrukujKoncowkeZ(wydruk, dataListy, ImieAdministratora, NazwiskoAdministratora);
}

void DrukujKoncowke(platform::PrintSurface& wydruk, const std::string& dataListy,
                    const StawkiRoku& stawki) {
  DrukujKoncowkeZ(wydruk, dataListy, stawki.rekord.ImieAdministratora.Text(),
                  stawki.rekord.NazwiskoAdministratora.Text());
}

bool SprawdzDrukarkeLubRezygnuj() {
  // Asks through SprawdzDrukarke, so OkresListy is set from DataListy here as well, even when the
  // user then answers No.
  if (SprawdzDrukarke())
    return true;
  platform::MsgBox("Zrezygnowałeś z drukowania !", mb::kOkOnly + mb::kInformation, "Rezygnacja");
  return false;
}

void DrukujWOrientacji(platform::PrintSurface& wydruk, int orientacja,
                       const std::function<void()>& druk) {
  // Read before the change, since the surface holds only one orientation and this is the value
  // both exits set back.
  const int zastana = wydruk.Orientation();
  wydruk.SetOrientation(orientacja);
  try {
    druk();
  } catch (...) {
    wydruk.SetOrientation(zastana);
    // Rethrows the same exception, so the caller handles the failure of `druk` as if this wrapper
    // were not there, but with the orientation already set back.
    throw;
  }
  wydruk.SetOrientation(zastana);
}

bool DrukujPoPytaniu(const ListaOkna& lista, const std::string& tytul,
                     const std::function<void(platform::PrintSurface&)>& tresc) {
  if (!DrukarkaGotowa())
    return false;
  // Only the heading is guarded. An error thrown by `tresc` passes to the caller, so a body that
  // should end its document after a failure has to do so itself.
  try {
    DrukujPoczatek(platform::Printer, lista, tytul);
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(platform::Printer, e.Number(), 1);
    // True although the body was skipped: the result tells what the user answered, not whether the
    // printout succeeded.
    return true;
  }
  tresc(platform::Printer);
  return true;
}

std::string KomorkaKwoty(const platform::Variant& kwota, int szerokosc, bool kreskaZLewej) {
  // Both dash forms fill the full width after the bar: for 9 it is 7 blanks and "- ", or 6 blanks
  // and "-  ". Only exact zero gets a dash; an amount such as 0.001 goes on to the formatting.
  if (kwota.Number() == 0)
    return kreskaZLewej ? "|" + platform::Space(szerokosc - 3) + "-  "
                        : "|" + platform::Space(szerokosc - 2) + "- ";
  return "|" + FormatujKwoteCala(kwota, static_cast<std::size_t>(szerokosc));
}

std::string KomorkaKonta(const std::string& konto, std::size_t szerokosc) {
  const std::size_t dlugosc = platform::Len(konto);
  // The comparison comes before the subtraction because the lengths are unsigned: a longer account
  // would otherwise wrap round to a huge number of blanks.
  return dlugosc >= szerokosc ? konto : konto + platform::Space(szerokosc - dlugosc);
}

std::string LiniaSkladkiZakladu(const std::string& etykieta, double stawka,
                                const std::string& kwota, const char* wzor) {
  // The product can carry a binary remainder, as 0.07 * 100 gives 7.000000000000001, so it goes
  // through BezResztyBinarnej before the pattern is applied.
  return etykieta + platform::Format(BezResztyBinarnej(stawka * 100), wzor) + "% =" + kwota + " zł";
}

std::string KomorkaDni(double dni) {
  // Both branches keep the column three characters wide: 5 gives " 5 ", 12 gives " 12", and zero
  // gives three blanks. A count of 100 takes four.
  return dni > 0 ? " " + platform::Format(dni, "!@@") : "   ";
}

std::string LiczbaGola(double liczba) {
  const std::string cyfry = platform::CStr(BezResztyBinarnej(liczba));
  // A negative number already brings its minus sign in `cyfry`, so only the others get the leading
  // blank: 12.5 gives " 12,5 " and -3 gives "-3 ".
  return (liczba < 0 ? cyfry : " " + cyfry) + " ";
}

bool PokazBladDrukarki(int numerBledu) {
  const char* komunikat = nullptr;
  if (numerBledu == platform::err::kOutOfPaper)
    komunikat = "Brak papieru w drukarce !";
  else if (numerBledu == platform::err::kDeviceUnavailable)
    komunikat = "Drukarka nie jest właczona !";
  else
    return false;
  platform::MsgBox(komunikat, mb::kOkOnly + mb::kExclamation);
  return true;
}

void ZakonczPrzerwanyWydruk(platform::PrintSurface& wydruk) {
  // Only a RuntimeError is swallowed here; any other exception still leaves the function.
  try {
    wydruk.EndDoc();
  } catch (const platform::RuntimeError&) {
  }
}

void ZakonczWydrukPoBledzie(platform::PrintSurface& wydruk, int numerBledu, int krok) {
  // The document is ended before any message box appears, so it does not stay open while the box
  // waits for the user. The error number came in as a parameter, so a failure of the ending cannot
  // replace it in the message.
  ZakonczPrzerwanyWydruk(wydruk);
  if (!PokazBladDrukarki(numerBledu))
    PokazBladWLinii(numerBledu, krok);
}

void NowaStronaGdyNieZmiesci(platform::PrintSurface& wydruk, int linie) {
  // At the top of a page no new one is started, as a block taller than the page would otherwise
  // leave a blank page before it. A block that ends exactly at the page height still fits: on a
  // height of 100 with lines of 10, three lines from 70 stay and four move on.
  if (wydruk.CurrentY() > 0 &&
      wydruk.CurrentY() + linie * wydruk.TextHeight() > wydruk.PageHeight())
    wydruk.NewPage();
}

std::string LiniaPodpisuPracownika() {
  return "  wykonał " + NazwiskoAdministratora + " " + ImieAdministratora +
         " ...............      Pracownik  ....................";
}

namespace {

// A line of the year table: the first field, the 31 day fields and the value
// fields, each after a bar, closed by a bar.
std::string WierszTabeliRoku(const std::string& pierwsze,
                             const std::function<std::string(int)>& dzien,
                             const std::vector<KolumnaTabeliRoku>& kolumny,
                             const std::function<std::string(int, std::size_t)>& wartosc) {
  // Every row and rule of the table is built here, so their bars line up as long as each callback
  // returns text of its field's width. The fixed part is 110 characters: the 15-character first
  // field, 31 day fields of two and their bars; a value column of width 5 adds 6.
  std::string linia = "|" + pierwsze;
  for (int d = 1; d <= 31; ++d)
    linia += "|" + dzien(d);
  for (std::size_t k = 0; k < kolumny.size(); ++k)
    linia += "|" + wartosc(static_cast<int>(k), platform::Len(kolumny[k].naglowek));
  return linia + "|";
}

std::string DoPrawej(const std::string& tekst, std::size_t szerokosc) {
  // Pads and cuts on the left in one step: in two places "7" becomes " 7" and "123" becomes "23",
  // so a long text cannot shift the bars.
  return platform::Right(platform::Space(szerokosc) + tekst, szerokosc);
}

}  // namespace

std::vector<std::string> TabelaRoku(const std::vector<KolumnaTabeliRoku>& kolumny,
                                    const std::function<std::string(int, int)>& komorka) {
  // A rule is an ordinary row whose fields are filled with `znak`, so its bars fall where those of
  // the text rows do.
  const auto kreska = [&](char znak) {
    return WierszTabeliRoku(
        std::string(15, znak), [&](int) { return std::string(2, znak); }, kolumny,
        [&](int, std::size_t szerokosc) { return std::string(szerokosc, znak); });
  };
  const auto wiersz = [&](int r, const std::string& nazwa) {
    // The value columns are counted from 0 in the row but asked of `komorka` from 32, just after
    // the days 1 to 31.
    return WierszTabeliRoku(
        nazwa, [&](int d) { return DoPrawej(komorka(r, d), 2); }, kolumny,
        [&](int k, std::size_t szerokosc) { return DoPrawej(komorka(r, 32 + k), szerokosc); });
  };
  const std::string ciezka = kreska('=');
  std::vector<std::string> linie = {
      ciezka,
      WierszTabeliRoku(
          " Miesiąc\\Dzień ", [](int d) { return DoPrawej(std::to_string(d), 2); }, kolumny,
          [&](int k, std::size_t) { return kolumny[static_cast<std::size_t>(k)].naglowek; }),
      ciezka};
  for (int m = 1; m <= 12; ++m) {
    linie.push_back(kreska('-'));
    // Months count from 1 and the array from 0. The name is padded to the 15 characters of the
    // first field, because the row builder does not pad it.
    linie.push_back(wiersz(m, platform::PadRight(kNazwyMiesiecyRoku[m - 1], 15)));
  }
  linie.push_back(ciezka);
  // Row 13 is the total, and its text comes from `komorka` like that of the months; nothing is
  // added up here. The label is written out to the full 15 characters.
  linie.push_back(wiersz(13, " Razem         "));
  linie.push_back(ciezka);
  return linie;
}

}  // namespace trelvin
