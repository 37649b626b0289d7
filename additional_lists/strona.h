// What the pages of the additional lists share: how a load was started, the
// caption labels of a page's rows, and the number texts its controls show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "platform/variant.h"

namespace trelvin {

// The words a page's failure on its list file starts with (PokazBladPliku):
// a computation not written, a list not deleted, a page not loaded, a list's
// printout ended.
inline constexpr char kWyliczenieNiezapisane[] = "Wyliczenie nie zostało zapisane";
inline constexpr char kListaNieUsunieta[] = "Lista nie została usunięta";
inline constexpr char kListaNiewczytana[] = "Nie można wczytać listy";
inline constexpr char kListaNiewydrukowana[] = "Lista nie została wydrukowana";

// The load of a page runs on a click on an employee or on a tab; a few of its
// values differ between the two.
enum class Wczytanie { kWybor, kZakladka };

// The caption labels beside a page's controls, which no handler touches.
class Podpisy {
 public:
  Podpisy(platform::Form& okno, std::string przedrostek)
      : okno_(okno), przedrostek_(std::move(przedrostek)) {}
  // A new caption label with the text.
  platform::Label& operator()(const std::string& tekst);

 private:
  platform::Form& okno_;
  std::string przedrostek_;
  std::vector<std::unique_ptr<platform::Label>> etykiety_;
};

// A number as a label shows it: the regional text with a decimal comma.
std::string TekstEtykiety(double liczba);
// A stored item as a label shows it: empty stays empty.
std::string TekstEtykiety(const platform::Variant& pozycja);
// A rate stored as a fraction (0.12) as a label beside "%" shows it: "12".
std::string TekstProcentu(double ulamek);
// The value of an amount box, whose decimal comma is first turned into a point
// in the box itself.
double KwotaZPola(platform::TextBox& pole);

// A number as a box holds it, with a decimal point, so that it reads back.
std::string TekstPola(double liczba);

}  // namespace trelvin
