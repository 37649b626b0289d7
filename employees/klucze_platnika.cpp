// The search of the payer's lists for a key that only its first 11 characters
// tell apart from another.
#include "employees/klucze_platnika.h"

#include <optional>
#include <vector>

#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

constexpr std::size_t kZnakiKlucza = 11;
constexpr std::size_t kSzerokoscSkrotu = 8;

struct InnyPracownik {
  std::string klucz, nazwisko, imie, lista;
};

// A registry that cannot be read counts as one without lists, so the search then finds nobody.
std::vector<RekordListy> ListyPlatnika() {
  try {
    return CzytajRejestrList();
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

// The short name becomes part of a path, so one that is not a plain name is passed over before any
// file is opened. A file that fails partway gives no employees at all, not those read before the
// failure.
std::vector<RekordOsoby> OsobyListy(const std::string& skrot) {
  if (!ZwyklaNazwa(skrot))
    return {};
  try {
    return CzytajOsoby(SciezkaPlikuOsob(skrot), RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

// The first employee of the payer's lists whose key is neither `klucz` nor
// `dotychczasowy` but begins with the same 11 characters.
std::optional<InnyPracownik> PracownikOTychSamych11Znakach(const std::string& klucz,
                                                           const std::string& dotychczasowy) {
  // For "C01X00T4711A" this is "C01X00T4711", the same as for "C01X00T4711B", so those two
  // collide. A shorter key is compared whole: "C01X00T47" does not collide with either.
  const std::string poczatek = platform::Left(klucz, kZnakiKlucza);
  for (const RekordListy& lista : ListyPlatnika()) {
    const std::string skrot = platform::Trim(platform::Left(lista.SkrotListy, kSzerokoscSkrotu));
    for (RekordOsoby& osoba : OsobyListy(skrot)) {
      const std::string inny = KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste);
      // An equal key is the same person on another list, and the previous key marks the employee's
      // own records not yet changed; neither is a collision.
      if (inny != klucz && inny != dotychczasowy && !inny.empty() &&
          platform::Left(inny, kZnakiKlucza) == poczatek)
        return InnyPracownik{inny, platform::Trim(osoba.Nazwisko), platform::Trim(osoba.Imie),
                             skrot};
    }
  }
  return std::nullopt;
}

}  // namespace

bool KluczRozroznialny(const std::string& klucz, const std::string& dotychczasowy) {
  const std::optional<InnyPracownik> inny = PracownikOTychSamych11Znakach(klucz, dotychczasowy);
  if (!inny)
    return true;
  // The message says that the changes were not saved, so the caller has to ask before writing
  // anything and give up the save on false.
  platform::MsgBox("Numer " + klucz + " ma te same pierwsze 11 znaków co numer " + inny->klucz +
                       " pracownika " + inny->nazwisko + " " + inny->imie + " z listy " +
                       inny->lista +
                       ". Listy dodatkowe i zestaw do ZUS rozróżniają pracowników po 11 znakach, "
                       "więc byliby tam jedną osobą. Zmiany nie zostały zapisane.",
                   platform::mb::kCritical, "Numer nie do rozróżnienia");
  return false;
}

}  // namespace trelvin
