// The confirmed deletion of a list file of the additional lists.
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
// first for the months they were dated in.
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
                                                       ? CzytajListeDodatkowa(sciezka)
                                                       : std::vector<RekordListyDodatkowej>{};
  platform::Kill(sciezka);
  UstalFunduszeKartPoZmianie(lista, rodzaj, linie, *stawki);
  return true;
}

}  // namespace trelvin
