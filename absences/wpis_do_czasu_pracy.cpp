// Writing what the absence windows hold into the employee's working-time blocks.
#include "absences/wpis_do_czasu_pracy.h"

#include "common/bledy.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"

namespace trelvin {

// Takes one entry through checks that each end in a single message: no file, a failed rewrite, no
// such employee, or success. The callback runs inside PrzepiszCzasPracy, so a RuntimeError thrown
// there is reported like a file error. `gotowe` is shown only after the rewrite has returned true,
// and the early returns keep the other outcomes from reaching it.
void WpiszDoCzasuPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const std::function<bool(RekordCzasuPracy&)>& zmiana,
                       const std::string& gotowe, const std::string& tytulGotowe) {
  namespace mb = platform::mb;
  const std::string tytul = "Utwórz zbiór ";
  if (!platform::FileExists(sciezka)) {
    platform::MsgBox("Brak zbioru rozliczenia czasu pracy ", mb::kInformation, tytul);
    return;
  }
  bool znaleziony = false;
  try {
    znaleziony = PrzepiszCzasPracy(sciezka, sciezkaTymczasowa, zmiana);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), "Rozliczenie czasu pracy nie zostało zmienione", sciezka);
    return;
  }
  if (!znaleziony) {
    platform::MsgBox("Brak pracownika w zbiorze rozliczenia czasu pracy ", mb::kInformation, tytul);
    return;
  }
  platform::MsgBox(gotowe, mb::kInformation, tytulGotowe);
}

}  // namespace trelvin
