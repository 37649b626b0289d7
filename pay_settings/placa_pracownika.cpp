// Reading and rewriting the employee's pay record for the deductions and
// benefits windows, with the steps their failure messages name.
#include "pay_settings/placa_pracownika.h"

#include "common/bledy.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/record_file.h"

namespace trelvin {
namespace {

// The steps a failure message names.
constexpr int kOtwarcie = 1;
constexpr int kCzytanie = 2;
constexpr int kRekordPracownika = 3;
constexpr int kZastapienie = 4;

// Notes the record read and says whether it is the employee's.
bool RekordPracownika(const RekordPlacy& rekord, const std::string& klucz, PostepPlacy& postep) {
  // Surname and PESEL are noted for every record, before the key is compared, so after a failure
  // they name the last record that reached this check, whether or not it is the employee's.
  postep.nazwisko = rekord.Nazwisko;
  postep.pesel = rekord.Pesel;
  return KluczRekorduPlacy(rekord, RegulaKlucza::kWaska) == klucz;
}

}  // namespace

void CzytajPlacePracownika(const PracownikOkna& pracownik,
                           const std::function<void(const RekordPlacy&)>& naRekordPracownika,
                           PostepPlacy& postep) {
  // Set before the reader is constructed, because a missing file throws there and must be reported
  // as step 1.
  postep.krok = kOtwarcie;
  platform::RecordReader plik(pracownik.sciezkaPlac);
  while (!plik.Eof()) {
    // Set again on each pass, since a matching record leaves the step at 3.
    postep.krok = kCzytanie;
    const RekordPlacy rekord = CzytajRekordPlacy(plik);
    if (RekordPracownika(rekord, pracownik.klucz, postep)) {
      postep.krok = kRekordPracownika;
      // The loop goes on after a match, so a second record under the same key is handed over too.
      naRekordPracownika(rekord);
    }
  }
}

void ZmienPlacePracownika(const PracownikOkna& pracownik,
                          const std::function<void(RekordPlacy&)>& zmiana, PostepPlacy& postep) {
  Przepisanie<RekordPlacy> przepisanie;
  przepisanie.naRekord = [&](RekordPlacy& rekord, int) {
    if (RekordPracownika(rekord, pracownik.klucz, postep)) {
      postep.krok = kRekordPracownika;
      zmiana(rekord);
    }
    // Whatever fails between this record and the next callback is step 2 again, not the change
    // just made.
    postep.krok = kCzytanie;
    return Los::kZapisz;
  };
  // Refuses nothing and only moves the step on: on a full disk the message then reads "w linii 4".
  przepisanie.zatwierdz = [&] {
    postep.krok = kZastapienie;
    return true;
  };
  // The step stays 1 until the first callback runs, so a failure before any record arrives is
  // reported as the opening.
  postep.krok = kOtwarcie;
  PrzepiszPlace(pracownik.sciezkaPlac, kTymczasowyPlac, przepisanie);
}

void PokazBladPlacy(int numer, const PostepPlacy& postep) {
  platform::MsgBox(TrescBledu(numer, " Błąd " + std::to_string(numer) + "  w linii " +
                                         std::to_string(postep.krok) + " " + postep.nazwisko + " " +
                                         postep.pesel),
                   platform::mb::kCritical, "Błąd ");
}

std::string TekstPola(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(pole.Number());
  return pole.Text();
}

void PokazPlacePracownika(const PracownikOkna& pracownik,
                          const std::function<void(const RekordPlacy&)>& pokaz,
                          const std::string& tytulBrakuPliku,
                          const std::function<void(int, const PostepPlacy&)>& naInnyBlad) {
  PostepPlacy postep;
  try {
    CzytajPlacePracownika(pracownik, pokaz, postep);
  } catch (const platform::RuntimeError& blad) {
    // Only error 53 means the missing pay file; a missing folder (76) goes to `naInnyBlad`. A
    // RuntimeError thrown by `pokaz` is caught here as well, with step 3.
    if (blad.Number() == platform::err::kFileNotFound)
      platform::MsgBox("Brak zbioru", platform::mb::kOkCancel, tytulBrakuPliku);
    else
      naInnyBlad(blad.Number(), postep);
  }
}

bool ZapiszZmianyPlacy(const PracownikOkna& pracownik,
                       const std::function<void(RekordPlacy&)>& zmiana) {
  PostepPlacy postep;
  try {
    ZmienPlacePracownika(pracownik, zmiana, postep);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPlacy(blad.Number(), postep);
    return false;
  }
  return true;
}

}  // namespace trelvin
