// Column widths taken from every line of a table, then each cell filled to them.
#include "common/kolumny_tabeli.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/text.h"

namespace trelvin {
namespace {

// The line's cells between its bars, the text before the first bar and after
// the last included.
std::vector<std::string> Komorki(const std::string& linia) {
  // Starting with one cell gives one more cell than bars: "|a|b|" becomes "", "a", "b", "", and an
  // empty line a single empty cell.
  std::vector<std::string> komorki(1);
  for (char c : linia) {
    if (c == '|')
      komorki.emplace_back();
    else
      komorki.back() += c;
  }
  return komorki;
}

std::string Dopelnij(const std::string& komorka, std::size_t szerokosc, Dopelnienie d) {
  // The min keeps the unsigned subtraction from wrapping when the cell is already wider than
  // asked.
  const std::size_t brak = szerokosc - std::min(szerokosc, platform::Len(komorka));
  if (brak == 0)
    return komorka;
  switch (d) {
    case Dopelnienie::kLinia:
      // Takes the first byte as the sign to repeat, so a ruling must be drawn with a one-byte
      // character: "---" at width 5 becomes "-----".
      return komorka + platform::String(brak, komorka.substr(0, 1));
    case Dopelnienie::kTytul:
      return komorka + platform::Space(brak);
    case Dopelnienie::kWartosc:
      break;
  }
  return platform::Space(brak) + komorka;
}

}  // namespace

// Widths are gathered from all lines before any is rewritten, so a wide cell in the last line also
// widens the first. With "|12,00|" and "|1234,00|" the column is 7 wide and the first line becomes
// "|  12,00|". The strings are changed in place through their pointers, which must be valid.
void PoszerzKolumny(const std::vector<WierszTabeli>& wiersze) {
  std::vector<std::size_t> szerokosci;
  for (const WierszTabeli& w : wiersze) {
    const std::vector<std::string> komorki = Komorki(*w.linia);
    // Lines may have different numbers of cells; a column first met here starts at width 0.
    szerokosci.resize(std::max(szerokosci.size(), komorki.size()));
    for (std::size_t i = 0; i < komorki.size(); ++i)
      szerokosci[i] = std::max(szerokosci[i], platform::Len(komorki[i]));
  }
  for (const WierszTabeli& w : wiersze) {
    const std::vector<std::string> komorki = Komorki(*w.linia);
    std::string linia = Dopelnij(komorki[0], szerokosci[0], w.dopelnienie);
    for (std::size_t i = 1; i < komorki.size(); ++i)
      linia += "|" + Dopelnij(komorki[i], szerokosci[i], w.dopelnienie);
    *w.linia = linia;
  }
}

void TabelaZSuma::Poszerz() {
  std::vector<WierszTabeli> wiersze = {{&podwojna, Dopelnienie::kLinia},
                                       {&pojedyncza, Dopelnienie::kLinia},
                                       {&tytuly, Dopelnienie::kTytul},
                                       {&razem, Dopelnienie::kWartosc}};
  // The pointers lead into pozycje itself, so it must not grow or shrink until PoszerzKolumny has
  // returned.
  for (std::string& pozycja : pozycje)
    wiersze.push_back({&pozycja, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
}

// One pass over the line: the characters between two bars are counted once. A
// bar's byte is never part of a longer character, so it is found byte by byte.
std::vector<std::size_t> PozycjeKresek(const std::string& linia) {
  const std::string_view tekst = linia;
  std::vector<std::size_t> kreski;
  std::size_t znak = 0;
  std::size_t od = 0;
  for (std::size_t bajt = tekst.find('|'); bajt != std::string_view::npos;
       bajt = tekst.find('|', od)) {
    // Counts characters where find counts bytes: in "|ż|b|" the bars are at 0, 2 and 4, though the
    // second is at byte 3 in UTF-8.
    znak += platform::Len(tekst.substr(od, bajt - od));
    kreski.push_back(znak);
    ++znak;
    od = bajt + 1;
  }
  return kreski;
}

std::string PoszerzRozpietyWiersz(const std::string& wiersz, const std::vector<std::size_t>& przed,
                                  const std::vector<std::size_t>& po) {
  std::string wynik = "|";
  std::size_t poczatek = 0, nowyPoczatek = 0;
  for (std::size_t kreska : PozycjeKresek(wiersz)) {
    // The opening bar is already in the result.
    if (kreska == 0)
      continue;
    const auto wsrod = std::find(przed.begin(), przed.end(), kreska);
    // An unmatched bar keeps its distance, so the cell after it takes the widening. The position
    // found in przed indexes po, so both must list the same bars.
    const std::size_t nowa = wsrod == przed.end()
                                 ? nowyPoczatek + kreska - poczatek
                                 : po[static_cast<std::size_t>(wsrod - przed.begin())];
    // Mid counts from 1 and poczatek from 0, hence + 2 for the first character after the bar.
    const std::string komorka = platform::Mid(wiersz, poczatek + 2, kreska - poczatek - 1);
    // With przed {0, 4, 8} and po {0, 6, 10}, a cell of 7 characters ending at bar 8 gets 10 - 0 -
    // 1 - 7 = 2 blanks. The subtraction is unsigned, so po must never make a cell narrower than it
    // was.
    wynik += komorka + platform::Space(nowa - nowyPoczatek - 1 - platform::Len(komorka)) + "|";
    poczatek = kreska;
    nowyPoczatek = nowa;
  }
  return wynik;
}

}  // namespace trelvin
