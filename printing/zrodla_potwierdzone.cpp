// The question about a made file whose sources changed since.
#include "printing/zrodla_potwierdzone.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "records/zrodla_pliku.h"

namespace trelvin {

// Asks ZrodlaZmienione which sources of the file changed and returns true without a dialog when it
// names none. Otherwise the changed files are listed one per line in a Yes/No warning. Its second
// button is the default, so Enter means No, and only Yes returns true.
bool ZrodlaPotwierdzone(const std::string& sciezka, const std::string& co, const std::string& krok,
                        const std::string& tytul) {
  const std::vector<std::string> zmienione = ZrodlaZmienione(sciezka);
  if (zmienione.empty())
    return true;
  std::string pliki;
  for (const std::string& plik : zmienione)
    pliki += "\n" + plik;
  return platform::MsgBox(
             co + " sporządzono przed zmianą plików, z których go sporządzono:" + pliki +
                 "\nMoże nie odpowiadać obecnym kartotekom i listom: " + krok +
                 "\nTak – użyj go mimo to; Nie – nie używaj go teraz.",
             platform::mb::kYesNo + platform::mb::kExclamation + platform::mb::kDefaultButton2,
             tytul) == platform::answer::kYes;
}

}  // namespace trelvin
