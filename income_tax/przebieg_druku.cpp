// The print run of the PIT-11 and PIT-40 forms.
#include "income_tax/przebieg_druku.h"

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace trelvin {
namespace {

constexpr int kCzasMinal = 25;  // the printer's device time-out

// Stage 0 marks a failure in reading the year file; printing stages start at 1, so the two stay
// distinct.
void PokazBladDruku(int numer, int etap) {
  platform::MsgBox(" Błąd nr " + std::to_string(numer) + " w linii " + std::to_string(etap),
                   platform::mb::kOkOnly);
}

}  // namespace

std::optional<RekordPit11> RekordDoDruku(const std::string& klucz, const std::string& sciezka,
                                         const std::string& tytul) {
  try {
    if (platform::FileExists(sciezka)) {
      for (const RekordPit11& r : CzytajPlikPit11(sciezka)) {
        if (RekordPit11Osoby(r, klucz, false))
          return r;
      }
    }
  } catch (const platform::RuntimeError& blad) {
    // A failed read returns here after its own message, so the not-found message below is left for
    // a missing file or one without a matching record.
    PokazBladDruku(blad.Number(), 0);
    return std::nullopt;
  }
  platform::MsgBox("Nie znaleziono zapisanego zbioru Pit11 dla tej osoby !",
                   platform::mb::kCritical, tytul);
  return std::nullopt;
}

std::string NazwaFormularza(const std::string& formularz, const RekordPit11& r,
                            const std::string& rok) {
  return formularz + " " + platform::Trim(r.Nazwisko) + " " + platform::Trim(r.Imie) + " " + rok;
}

bool DrukujStrony(platform::PrintSurface& wydruk, const std::string& nazwa,
                  const std::vector<StronaFormularza>& strony) {
  for (std::size_t s = 0; s < strony.size(); ++s) {
    const StronaFormularza& strona = strony[s];
    // An empty question skips the dialog. On a refusal the previous side's document has already
    // been ended, so nothing is left to close.
    if (!strona.pytanie.empty() && platform::MsgBox(strona.pytanie, platform::mb::kYesNo,
                                                    strona.tytulPytania) != platform::answer::kYes)
      return false;
    wydruk.SetDocumentName(nazwa + " strona " + std::to_string(s + 1));
    for (std::size_t k = 0; k < strona.kroki.size(); ++k) {
      // Repeats a single step until it succeeds; the steps before it are not run again.
      for (;;) {
        try {
          strona.kroki[k](wydruk);
          break;
        } catch (const platform::RuntimeError& blad) {
          // k counts from 0: with krokiPonawiane at 2, a time-out repeats the first and second
          // steps, while one in the third ends the run.
          if (blad.Number() == kCzasMinal && static_cast<int>(k) < strona.krokiPonawiane) {
            platform::MsgBox(strona.komunikatPonowienia, platform::mb::kCritical);
            continue;
          }
          // The third step of the second side, k = 2 and s = 1, shows as 103.
          PokazBladDruku(blad.Number(), static_cast<int>(k + 1 + 100 * s));
          wydruk.EndDoc();
          return false;
        }
      }
    }
    wydruk.EndDoc();
  }
  return true;
}

}  // namespace trelvin
