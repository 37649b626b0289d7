// The list's lines widened with the shared table widening, the heading and the
// lines whose last cell spans several columns following the columns they stand
// over.
#include "printing/tabela_listy.h"

#include <algorithm>

#include "common/kolumny_tabeli.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// A line whose cells stop matching the columns of a full line: its last cell
// spanning several columns, or the last column split in two on a pay slip.
// The cells before the mismatch widen with the table, the rest (the tail) by
// the growth of the columns it stands under, blanks before its last bar.
struct LiniaZOgonem {
  std::string* linia;
  std::string glowa;   // the line before the bar that opens the tail
  std::string ogon;    // the tail without its outer bars
  std::size_t kreska;  // the bar that opens the tail, counted among a full line's bars
};

LiniaZOgonem Rozdziel(std::string& linia, std::size_t kresekPelnej) {
  const std::vector<std::size_t> kreski = PozycjeKresek(linia);
  const std::size_t k = std::min(kreski.size(), kresekPelnej) - 2;
  return {&linia, platform::Left(linia, kreski[k]),
          platform::Mid(linia, kreski[k] + 2, kreski.back() - kreski[k] - 1), k};
}

// A tail wider than the columns it spans (an account shown whole) widens the
// last column of the full lines, `wiersze` with the pattern first, by blanks
// before their last bar, so that the tail fits under it.
void PoszerzOstatniaKolumne(const std::vector<WierszTabeli>& wiersze,
                            const std::vector<LiniaZOgonem>& zOgonem) {
  const std::vector<std::size_t> kreski = PozycjeKresek(*wiersze.front().linia);
  std::size_t brak = 0;
  for (const LiniaZOgonem& l : zOgonem) {
    const std::size_t miejsce = kreski.back() - kreski[l.kreska] - 1;
    brak = std::max(brak, platform::Len(l.ogon) > miejsce ? platform::Len(l.ogon) - miejsce : 0);
  }
  if (brak == 0)
    return;
  for (const WierszTabeli& w : wiersze) {
    const std::vector<std::size_t> kreskiLinii = PozycjeKresek(*w.linia);
    if (kreskiLinii.size() == kreski.size())
      *w.linia = platform::Left(*w.linia, kreskiLinii.back()) + platform::Space(brak) + "|";
  }
}

bool JestKreska(const std::string& wiersz) {
  return PozycjeKresek(wiersz).size() == 2;
}

}  // namespace

std::size_t PoszerzTabeleListy(TabelaListy& tabela, std::string wzor) {
  const std::vector<std::size_t> przedWzoru = PozycjeKresek(wzor);
  std::vector<std::string*> linie;
  for (std::vector<std::string>& osoba : tabela.osoby)
    for (std::string& linia : osoba)
      linie.push_back(&linia);
  for (std::string& linia : tabela.podsumowanie)
    linie.push_back(&linia);

  std::vector<WierszTabeli> wiersze = {{&wzor, Dopelnienie::kWartosc}};
  std::vector<LiniaZOgonem> zOgonem;
  for (std::string* linia : linie) {
    if (PozycjeKresek(*linia).size() != przedWzoru.size())
      zOgonem.push_back(Rozdziel(*linia, przedWzoru.size()));
    else
      wiersze.push_back({linia, Dopelnienie::kWartosc});
  }
  for (LiniaZOgonem& l : zOgonem)
    wiersze.push_back({&l.glowa, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
  PoszerzOstatniaKolumne(wiersze, zOgonem);

  const std::vector<std::size_t> poWzoru = PozycjeKresek(wzor);
  const auto przyrost = [&](std::size_t k) { return poWzoru[k] - przedWzoru[k]; };
  const std::size_t dodatek = przyrost(poWzoru.size() - 1);
  for (const LiniaZOgonem& l : zOgonem)
    *l.linia =
        l.glowa + "|" + platform::PadRight(l.ogon, poWzoru.back() - poWzoru[l.kreska] - 1) + "|";

  const auto pelny = std::find_if(
      tabela.naglowek.begin(), tabela.naglowek.end(),
      [&](const std::string& w) { return PozycjeKresek(w).size() == przedWzoru.size(); });
  const std::vector<std::size_t> przed = PozycjeKresek(*pelny);
  std::vector<std::size_t> po = przed;
  for (std::size_t k = 0; k < po.size(); ++k)
    po[k] += przyrost(k);
  for (std::string& wiersz : tabela.naglowek)
    wiersz = JestKreska(wiersz) ? DluzszaKreska(wiersz, dodatek)
                                : PoszerzRozpietyWiersz(wiersz, przed, po);
  return dodatek;
}

std::string DluzszaKreska(const std::string& kreska, std::size_t dodatek) {
  const std::size_t dlugosc = platform::Len(kreska);
  return platform::Left(kreska, dlugosc - 1) +
         platform::String(dodatek, platform::Mid(kreska, 2, 1)) + "|";
}

}  // namespace trelvin
