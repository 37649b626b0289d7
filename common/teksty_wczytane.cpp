// The texts of a window's boxes as loaded or last saved.
#include "common/teksty_wczytane.h"

#include <cctype>
#include <string>

#include "platform/text.h"

namespace trelvin {
namespace {

// A plain decimal number ("0", "0,00", "-12.50", ",5") in one form: its sign,
// its whole part ("0" when it has none) and its fraction without the zeros
// that end it, a comma and a point alike; any other text as it stands. The
// whole part keeps its leading zeros: a number of digits (an account) that
// gains or loses one is another text.
std::string WartoscTekstu(const std::string& tekst) {
  const std::string t = platform::Trim(tekst);
  std::size_t i = t.starts_with('-') ? 1 : 0;
  const std::size_t poczatekCalosci = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
    ++i;
  std::string calosc = t.substr(poczatekCalosci, i - poczatekCalosci);
  std::string ulamek;
  if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
    const std::size_t poczatekUlamka = ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
      ++i;
    ulamek = t.substr(poczatekUlamka, i - poczatekUlamka);
  }
  if (i != t.size() || (calosc.empty() && ulamek.empty()))
    return tekst;
  while (!ulamek.empty() && ulamek.back() == '0')
    ulamek.pop_back();
  return t.substr(0, poczatekCalosci) + (calosc.empty() ? "0" : calosc) +
         (ulamek.empty() ? "" : "." + ulamek);
}

}  // namespace

void TekstyWczytane::Zapamietaj(const std::vector<const platform::TextBox*>& pola) {
  for (const platform::TextBox* pole : pola)
    teksty_[pole] = pole->Text();
}

bool TekstyWczytane::Zmienione(const platform::TextBox& pole) const {
  const auto wczytany = teksty_.find(&pole);
  return wczytany == teksty_.end() || WartoscTekstu(wczytany->second) != WartoscTekstu(pole.Text());
}

}  // namespace trelvin
