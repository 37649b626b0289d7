// The lists of a set and the rewrite of their pay files, with the reports of a
// list that cannot be changed.
#include "pay_settings/zmiana_zestawu.h"

#include <string>
#include <utility>

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

std::string SciezkaPlacListy(const std::string& skrot) {
  return SciezkaPlikuPlac(skrot);
}

void ZglosBrakZbioru(const std::string& sciezka, int numer, const RekordListy& lista) {
  platform::MsgBox(
      "Brak Zbioru! " + sciezka + "\n- Lista nr " + std::to_string(numer) + "." + lista.NazwaListy,
      mb::kExclamation, "Jeżeli lista nie jest potrzebna lub pusta-usuń ją z systemu");
}

}  // namespace

std::string SkrotPliku(const RekordListy& lista) {
  // Cutting comes before trimming: "LISTA 1 MAJ" is cut to "LISTA 1 " and then loses its last
  // blank, which the other order would leave in the file name.
  return platform::RTrim(platform::Left(lista.SkrotListy, 8));
}

std::vector<RekordListy> ListyZestawu(const std::function<bool(const RekordListy&)>& nalezy) {
  std::vector<RekordListy> listy;
  for (RekordListy& lista : CzytajRejestrList()) {
    // `nalezy` must see the record before it is moved from.
    if (nalezy(lista))
      listy.push_back(std::move(lista));
  }
  // Shared state: it is set even when no list was taken, to 0, but keeps its old value if reading
  // the registry throws.
  LiczbaList = static_cast<int>(listy.size());
  return listy;
}

bool ZmienPlaceList(const std::vector<RekordListy>& listy, const std::string& tytul,
                    const std::function<void(RekordPlacy&)>& zmiana) {
  Przepisanie<RekordPlacy> przepisanie;
  przepisanie.naRekord = [&zmiana](RekordPlacy& rekord, int) {
    // There is no key check here, so the change reaches every employee on the list.
    zmiana(rekord);
    return Los::kZapisz;
  };
  int numer = 0;
  for (const RekordListy& lista : listy) {
    // Counted before the checks, so a skipped list keeps its number and the message gives the
    // position in `listy`.
    ++numer;
    const std::string skrot = SkrotPliku(lista);
    const std::string sciezka = SciezkaPlacListy(skrot);
    // The name is tested first, so a name that is not plain never reaches the file check; its path
    // serves only the message.
    if (!ZwyklaNazwa(skrot) || !platform::FileExists(sciezka)) {
      ZglosBrakZbioru(sciezka, numer, lista);
      // A skipped list does not turn the result false: a run in which every pay file is missing
      // still returns true.
      continue;
    }
    try {
      PrzepiszPlace(sciezka, kTymczasowyZestawuPlac, przepisanie);
    } catch (const platform::RuntimeError& blad) {
      platform::MsgBox(" Błąd nr " + std::to_string(blad.Number()) + " w zbiorze listy " +
                           platform::RTrim(lista.NazwaListy) +
                           " - zmiany przerwane, ten zbiór pozostał bez zmian",
                       mb::kCritical, tytul);
      return false;
    }
  }
  return true;
}

}  // namespace trelvin
