// The set rule over a list's set letter: letters of the symbol, the list without
// a letter in every set, and the empty symbol.
#include "records/zestaw_listy.h"

#include <gtest/gtest.h>

#include <string>

#include "common/global_state.h"
#include "records/rekord_listy.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::RekordListy;

RekordListy ListaZLitera(const std::string& litera) {
  RekordListy lista;
  lista.NazwaListy = "Administracja";
  lista.SkrotListy = "ADM";
  lista.Zestaw = litera;
  return lista;
}

TEST(NalezyDoZestawu, ALetterOfTheSymbolOrNoLetterAtAllTakesTheList) {
  // The row "a" with "A" pins the match as case-sensitive. An empty letter with an empty symbol
  // must give false, so the symbol is tested before the blank-letter rule, which alone would
  // answer true.
  const struct {
    std::string litera;
    std::string symbol;
    bool nalezy;
  } przypadki[] = {
      {"A", "A", true},  {"B", "AB", true}, {"C", "AB", false}, {"a", "A", false}, {"", "AB", true},
      {" ", "AB", true}, {" ", "Z", true},  {"", "", false},    {" ", "", false},  {"A", "", false},
  };
  for (const auto& p : przypadki) {
    // Every row fails on the same source line, so the trace names the letter and symbol at fault.
    SCOPED_TRACE("\"" + p.litera + "\" w \"" + p.symbol + "\"");
    EXPECT_EQ(trelvin::NalezyDoZestawu(ListaZLitera(p.litera), p.symbol), p.nalezy);
  }
}

TEST(NalezyDoZestawu, TheCurrentSetIsSymbolZestawu) {
  testkit::ResetState();
  // SymbolZestawu is a global: the "B" assigned here would outlast the test, hence the second
  // reset at its end.
  trelvin::SymbolZestawu = "B";
  EXPECT_TRUE(trelvin::NalezyDoBiezacegoZestawu(ListaZLitera("B")));
  EXPECT_TRUE(trelvin::NalezyDoBiezacegoZestawu(ListaZLitera(" ")));
  EXPECT_FALSE(trelvin::NalezyDoBiezacegoZestawu(ListaZLitera("A")));
  testkit::ResetState();
}

}  // namespace
