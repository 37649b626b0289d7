// "&Usuń osobę" of the payroll list window: the chosen employee's person record,
// after a question for each record of the key, and then, after a second
// question, the employee's pay records are removed from the files of the list
// the window loaded.
#include <string>

#include "common/bledy.h"
#include "common/wybrana_osoba.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the deletion, as its error message numbers them.
constexpr int kKrokPlikOsob = 3;
constexpr int kKrokPlikPlac = 7;

bool PotwierdzUsuniecieOsoby(const WybranaOsoba& osoba) {
  return platform::MsgBox("Czy napewno usunąć ten rekord ?", mb::kOkCancel | mb::kQuestion,
                          "Usuwam rekord ! " + osoba.nazwisko + " " + osoba.klucz) ==
         platform::answer::kOk;
}

bool PotwierdzUsunieciePlac(const WybranaOsoba& osoba) {
  return platform::MsgBox("Czy usunąć zbędny zbiór z bazy Płacowej ?", mb::kYesNo | mb::kQuestion,
                          "Usuwanie rekordu " + osoba.nazwisko + "ID=" + osoba.klucz) ==
         platform::answer::kYes;
}

}  // namespace

// Both files count an empty citizenship or one beginning with "0" as Polish and
// store it as "POLSKIE"; the person records kept are numbered anew. The lines
// are read anew from the window's person file whatever the answer about the pay
// file, so that the window never lists an employee whose person record is gone.
// A failure leaves the file it was rewriting unchanged.
void Frmlista::cmdUsun_Click() {
  int krok = kKrokPlikOsob;
  try {
    UsunOsobe(wybrana_.sciezkaOsob, wybrana_.klucz, RegulaKlucza::kPelna,
              [this](const RekordOsoby&) { return PotwierdzUsuniecieOsoby(wybrana_); });
    if (PotwierdzUsunieciePlac(wybrana_)) {
      krok = kKrokPlikPlac;
      UsunPlace(wybrana_.sciezkaPlac, wybrana_.klucz, RegulaKlucza::kPelna);
    }
    krok = kKrokPlikOsob;
    WczytajOsobyOdNowa();
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), krok);
  }
}

}  // namespace trelvin
