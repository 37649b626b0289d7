// The confirmed deletion of a list file of the additional lists, and the
// stored cards of the months it changed taking the funds' rule after it.
#include "additional_lists/usuwanie_list.h"

#include <optional>
#include <string>
#include <vector>

#include "additional_lists/fundusze_kart_list.h"
#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The lines of a file about to be deleted; a file that cannot be read whole
// is still deleted, and only the window's month is then known to change.
std::vector<RekordListyDodatkowej> LinieDoUsuniecia(const std::string& sciezka) {
  try {
    return CzytajListeDodatkowa(sciezka);
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

}  // namespace

void UsunListePoPytaniu(Frmlista& okno, RodzajListyDodatkowej rodzaj, const std::string& pytanie,
                        const std::string& tytul) {
  if (platform::MsgBox(pytanie, platform::mb::kOkCancel | platform::mb::kQuestion, tytul) ==
      platform::answer::kCancel)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(rodzaj, okno.Wybrana());
    if (!platform::FileExists(sciezka)) {
      ObsluzBlad(platform::err::kFileNotFound);
      return;
    }
    if (!UsunPlikListy(okno.Wybrana(), rodzaj, sciezka))
      return;
    okno.Unload();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieUsunieta, sciezka);
  }
}

// The 13th salaries of the whole year go with their file: the lines are read
// first for the months they were dated in (LinieDoUsuniecia).
bool UsunPlikListy(const PracownikOkna& lista, RodzajListyDodatkowej rodzaj,
                   const std::string& sciezka) {
  if (!RodzajMiesiacaFunduszy(rodzaj)) {
    platform::Kill(sciezka);
    return true;
  }
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
  if (!stawki)
    return false;
  const std::vector<RekordListyDodatkowej> linie = rodzaj == RodzajListyDodatkowej::kTrzynastki
                                                       ? LinieDoUsuniecia(sciezka)
                                                       : std::vector<RekordListyDodatkowej>{};
  platform::Kill(sciezka);
  UstalFunduszeKartPoZmianie(lista, rodzaj, linie, *stawki);
  return true;
}

}  // namespace trelvin
