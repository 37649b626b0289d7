// The confirmed deletion of a list file of the additional lists; the year's
// 13th-salary file loses only the lines of the list's month.
#include "additional_lists/usuwanie_list.h"

#include <string>
#include <vector>

#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/trzynastki_roku.h"

namespace trelvin {
namespace {

// The list's file goes; the year's 13th-salary file keeps the lines other
// months computed, which their cards, PIT-11 and certificates count.
void UsunPlikListy(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                   const PracownikOkna& lista) {
  if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
    UsunTrzynastkiOkresu(sciezka, lista.Okres());
  else
    platform::Kill(sciezka);
}

// The question before the 13th salaries of the list's month go, naming the
// months whose 13th salaries stay in the year's file.
std::string PytanieOTrzynastkiMiesiaca(const PracownikOkna& lista,
                                       const std::vector<std::string>& zostaja) {
  std::string miesiace;
  for (const std::string& miesiac : zostaja)
    miesiace += (miesiace.empty() ? "" : ", ") + miesiac;
  return "Czy napewno usunąć trzynastki z miesiąca " + platform::Mid(lista.dataListy, 4, 2) + "-" +
         platform::Right(lista.dataListy, 4) + " ?\rTrzynastki wypłacone w miesiącach " + miesiace +
         " zostaną na liście.";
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
    UsunPlikListy(rodzaj, sciezka, okno.Wybrana());
    okno.Unload();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieUsunieta, sciezka);
  }
}

void UsunTrzynastkiPoPytaniu(Frmlista& okno) {
  std::string sciezka;
  std::vector<std::string> zostaja;
  try {
    sciezka = SciezkaListyOkresu(RodzajListyDodatkowej::kTrzynastki, okno.Wybrana());
    zostaja = MiesiaceInnychTrzynastek(sciezka, okno.Wybrana().Okres());
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieUsunieta, sciezka);
    return;
  }
  UsunListePoPytaniu(okno, RodzajListyDodatkowej::kTrzynastki,
                     zostaja.empty() ? "Czy napewno usunąć całą list trzynastki ?"
                                     : PytanieOTrzynastkiMiesiaca(okno.Wybrana(), zostaja),
                     "Usuwam trzynastkę! ");
}

}  // namespace trelvin
