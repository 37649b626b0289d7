// The caption labels and number texts of the additional lists' pages.
#include "additional_lists/strona.h"

#include "common/zmiene.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// Makes the caption labels of a page and turns numbers into text for labels and boxes, and box
// text back into numbers.
platform::Label& Podpisy::operator()(const std::string& tekst) {
  const std::string nazwa = przedrostek_ + std::to_string(etykiety_.size() + 1);
  etykiety_.push_back(std::make_unique<platform::Label>(okno_, nazwa));
  etykiety_.back()->SetCaption(tekst);
  return *etykiety_.back();
}

std::string TekstEtykiety(double liczba) {
  return platform::CStr(liczba);
}

std::string TekstEtykiety(const platform::Variant& pozycja) {
  return pozycja.IsEmpty() ? "" : TekstEtykiety(LiczbaPola(pozycja));
}

std::string TekstProcentu(double ulamek) {
  // 0.07 * 100 gives 7.000000000000001 in binary, so the product goes through BezResztyBinarnej
  // before it becomes text.
  return TekstEtykiety(BezResztyBinarnej(ulamek * 100));
}

double KwotaZPola(platform::TextBox& pole) {
  std::string tekst = pole.Text();
  // Val stops reading at a comma, so "12,50" has to become "12.50" first.
  pole.SetText(PrzecinekNaKropke(tekst));
  return platform::Val(pole.Text());
}

std::string TekstPola(double liczba) {
  return platform::NumberText(liczba);
}

}  // namespace trelvin
