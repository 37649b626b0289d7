// The caption, the boxes' fields, the reading and the saving shared by the three
// personnel pages.
#include "employees/strony_kadr.h"

#include <optional>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// `wLinii` brings its own blanks, because the error number, the phrase and the step are joined
// with nothing between them: error 53 at step 1 of a reading gives " Błąd nr 53 w lini 1".
void PokazBlad(const platform::RuntimeError& blad, const char* wLinii, int krok) {
  platform::MsgBox(TrescBledu(blad.Number(), " Błąd nr " + std::to_string(blad.Number()) + wLinii +
                                                 std::to_string(krok)),
                   mb::kOkOnly);
}

}  // namespace

std::string TytulStronyKadr(const PracownikOkna& pracownik) {
  return pracownik.nazwisko + " " + pracownik.imie + " - " + pracownik.opisListy +
         "    Pesel = " + pracownik.klucz;
}

void PokazPola(const std::vector<PoleStrony>& pola, const RekordKadr& rekord) {
  for (const PoleStrony& p : pola)
    p.pole->SetText(rekord.*p.wRekordzie);
}

// Overwrites only the fields paired with a box in `pola`; the record's other fields keep their
// values.
void PrzepiszPola(const std::vector<PoleStrony>& pola, RekordKadr& rekord) {
  for (const PoleStrony& p : pola)
    rekord.*p.wRekordzie = p.pole->Text();
}

bool WczytajStrone(const PracownikOkna& pracownik, const std::vector<PoleStrony>& pola) {
  // Declared outside the `try` so that the handler can tell which step failed: 1 is the search for
  // the record, 2 the filling of the boxes.
  int krok = 1;
  try {
    const std::optional<RekordKadr> rekord =
        ZnajdzKadry(pracownik.sciezkaKadr, pracownik.klucz, kRegulaStron);
    krok = 2;
    // A missing record is no failure: the boxes stay untouched and the result is still true.
    if (rekord)
      PokazPola(pola, *rekord);
    return true;
  } catch (const platform::RuntimeError& blad) {
    PokazBlad(blad, " w lini ", krok);
    return false;
  }
}

bool ZapiszStrone(const PracownikOkna& pracownik, const std::function<void(RekordKadr&)>& zmiana) {
  int zmienione = 0;
  try {
    zmienione = ZmienKadry(pracownik.sciezkaKadr, pracownik.klucz, kRegulaStron, zmiana);
  } catch (const platform::RuntimeError& blad) {
    PokazBlad(blad, " w linii ", 1);
    return false;
  }
  // An exception has already returned above, so 0 here means the search matched no record. One or
  // more changed records count as saved.
  if (zmienione == 0)
    platform::MsgBox("Nie znaleziono pracownika w zbiorze kadrowym - zmiany nie zostały zapisane",
                     mb::kOkOnly | mb::kCritical, "Błąd zapisu");
  return zmienione > 0;
}

}  // namespace trelvin
