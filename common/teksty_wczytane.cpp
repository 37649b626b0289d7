// The texts of a window's boxes as loaded or last saved.
#include "common/teksty_wczytane.h"

namespace trelvin {

void TekstyWczytane::Zapamietaj(const std::vector<const platform::TextBox*>& pola) {
  for (const platform::TextBox* pole : pola)
    teksty_[pole] = pole->Text();
}

bool TekstyWczytane::Zmienione(const platform::TextBox& pole) const {
  const auto wczytany = teksty_.find(&pole);
  return wczytany == teksty_.end() || wczytany->second != pole.Text();
}

}  // namespace trelvin
