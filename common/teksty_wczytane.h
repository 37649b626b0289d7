// The texts a window's boxes showed when their record was loaded or last
// saved, so that a save tells the boxes the user changed from those he left as
// they were.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/text_box.h"

namespace trelvin {

// A box whose text the user has not changed since its record was loaded or
// last saved keeps the record's stored value, whatever its form or precision
// (an amount of older files held to the tenth of a grosz, a date in an older
// form), and a save does not check it again: only what the user typed is
// checked.
class TekstyWczytane {
 public:
  // Remembers what each box shows now, in place of what it showed before.
  void Zapamietaj(const std::vector<const platform::TextBox*>& pola);
  // Forgets every box: each counts as changed until remembered again.
  void Zapomnij() { teksty_.clear(); }
  // True when the box shows another text than it was remembered with, or was
  // never remembered. A number is changed only in value: "0" retyped "0,00"
  // is the same.
  bool Zmienione(const platform::TextBox& pole) const;

 private:
  std::map<const platform::TextBox*, std::string> teksty_;
};

}  // namespace trelvin
