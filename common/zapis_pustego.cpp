// The question before a save puts empty boxes over a saved form's figures.
#include "common/zapis_pustego.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace trelvin {

// Decides whether a save may replace stored amounts with an empty window. BezKwot supplies the
// emptiness facts: a list of no amounts counts as empty, a negative amount does not.
// ZapisPustegoDozwolony asks only when both flags are true.
bool BezKwot(const std::vector<double>& kwoty) {
  for (const double kwota : kwoty)
    if (kwota != 0)
      return false;
  return true;
}

bool ZapisPustegoDozwolony(bool oknoPuste, bool zapisanyZKwotami, const std::string& formularz,
                           const std::string& czyj) {
  if (!oknoPuste || !zapisanyZKwotami)
    return true;
  const std::string pytanie = "Okno nie zawiera żadnej kwoty, a zapisany " + formularz + " (" +
                              czyj + ") ją zawiera.\nZapis zastąpi zapisane kwoty pustymi polami." +
                              "\nCzy na pewno zapisać puste okno?";
  // Any answer but Yes refuses the save, and the second button is the default.
  return platform::MsgBox(
             pytanie,
             platform::mb::kYesNo + platform::mb::kExclamation + platform::mb::kDefaultButton2,
             formularz) == platform::answer::kYes;
}

}  // namespace trelvin
