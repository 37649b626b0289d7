// The table of windows that code in a folder below theirs opens, closes or
// reads, and of the figures of higher folders a lower window shows. Windows hand
// work to each other in both directions, while a folder knows only the folders
// below its own: the program's start fills this table with the windows' own
// functions (shell/okna_programu.h), and a window lower down calls through it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "common/tabela_programu.h"

namespace trelvin {

// The employee card's boxes that the pay window takes, as typed.
struct PolaKartyOsoby {
  std::string Pesel;
  std::string Obywatelstwo;
  std::string Paszport;
  std::string Etat;
  std::string Etat2;
  std::string DataZatrudnienia;
  std::string Grupa;
};

// An employee's year's pay before his list's month, as the next card run
// takes it, and the earlier pay in it (typed, or on an older record what
// field 130 holds beyond the months the list stored).
struct PlacaRokuOkna {
  double placaRoku = 0;
  double sprzedListy = 0;
  bool kartaWRoku = false;  // a card of the list month or before holds the employee
};

struct OknaProgramu {
  // The list chooser frmwybor: shown, or unloaded when it is loaded (shell/).
  std::function<void()> PokazWyborListy;
  std::function<void()> ZamknijWyborListy;
  // The main window frmTrelvin, shown (shell/).
  std::function<void()> PokazOknoGlowne;
  // The print preview frmPodgladWydruku of the list and list date the opening
  // window keeps, shown (printing/).
  std::function<void(const ListaOkna&)> PokazPodgladWydruku;
  // The hours list window frmPodgladGodzin of the list, list date and payer the
  // opening window keeps, loaded: it shows itself (summaries/).
  std::function<void(const PracownikOkna& dla)> PokazPodgladGodzin;
  // The additional-payments print window frmDrukujDodatki of the list, list
  // date and payer the opening window keeps, loaded and shown (summaries/).
  std::function<void(const PracownikOkna& dla)> PokazDrukowanieDodatkow;
  // The employee card frmOsoba1 of an employee on his list, shown (employees/).
  std::function<void(const PracownikOkna& dla)> PokazKarteOsoby;
  // The employee card's boxes, as typed; reading them loads the card (employees/).
  std::function<PolaKartyOsoby()> CzytajPolaKartyOsoby;
  // The year's pay of an employee on his list whose pay record holds field 130
  // and the earlier pay typed (nothing on an older record), from the list's
  // stored months (payroll/).
  std::function<PlacaRokuOkna(const PracownikOkna& dla, double pole130,
                              std::optional<double> sprzedListy)>
      PlacaRokuPracownika;
  // The ordering window frmSortujKadrowe of the list, list date and payer the
  // payroll list window keeps, shown (employees/).
  std::function<void(const PracownikOkna& dla)> PokazPorzadkowanieOsob;
  // The annual card of an employee on his list, shown (annual_cards/).
  std::function<void(const PracownikOkna& dla)> PokazKartotekeRoczna;
  // The annual card and its month editor, closed when they are loaded for
  // another employee or list than this one, the editor's typed changes offered
  // first (annual_cards/).
  std::function<void(const PracownikOkna& dla)> ZamknijKartotekeInnejOsoby;
  // The sick-leave and holiday windows of an employee on his list, and the
  // certificate window, shown (absences/).
  std::function<void(const PracownikOkna& dla)> PokazChorobowe;
  std::function<void(const PracownikOkna& dla)> PokazUrlopy;
  std::function<void()> PokazZaswiadczenia;
  // The monthly and annual working-time windows of an employee on his list,
  // shown (working_time/).
  std::function<void(const PracownikOkna& dla)> PokazCzasPracy;
  std::function<void(const PracownikOkna& dla)> PokazRocznyCzasPracy;
  // The PIT-11 window of an employee on his list, shown (income_tax/).
  std::function<void(const PracownikOkna& dla)> PokazPit11;
};

// The table as the program's start filled it; every entry is empty before.
inline const OknaProgramu& Okna() {
  return TabelaProgramu<OknaProgramu>();
}
// Replaces the table: called once at the program's start.
inline void UstawOknaProgramu(OknaProgramu okna) {
  TabelaProgramu<OknaProgramu>() = std::move(okna);
}

}  // namespace trelvin
