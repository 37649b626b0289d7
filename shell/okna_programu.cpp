// Fills the tables through which lower folders open the windows above them, with
// the functions defined beside those windows.
#include "shell/okna_programu.h"

#include "absences/frm_chorobowe.h"
#include "absences/frm_urlopy.h"
#include "absences/frm_zaswiadczenia.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/okna.h"
#include "common/wydruki.h"
#include "employees/frm_osoba1.h"
#include "employees/frm_sortuj_kadrowe.h"
#include "income_tax/frm_pit11.h"
#include "payroll/placa_roku_pracownika.h"
#include "payroll/zakladki_list_dodatkowych.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/lista_plac.h"
#include "printing/zasilki_zus.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {

// Hands three separate tables, for windows, printouts and payroll list pages, the functions that
// fill them, so that code in lower folders calls through an entry and needs no include of the
// window's header. It opens nothing and keeps no state of its own. It has to run before the first
// call through any entry, and running it again sets the same functions.
void ZarejestrujOknaProgramu() {
  // The table is handed over whole: an entry not named here does not keep an earlier function but
  // is left at its default. Leaving one out still compiles, and the names must stand in the order
  // the struct declares them.
  UstawOknaProgramu({
      .PokazWyborListy = PokazWyborListy,
      .ZamknijWyborListy = ZamknijWyborListy,
      .PokazOknoGlowne = PokazOknoGlowne,
      .PokazPodgladWydruku = PokazPodgladWydruku,
      .PokazPodgladGodzin = PokazPodgladGodzin,
      .PokazDrukowanieDodatkow = PokazDrukowanieDodatkow,
      .PokazKarteOsoby = PokazKarteOsoby,
      .CzytajPolaKartyOsoby = CzytajPolaKartyOsoby,
      .PlacaRokuPracownika = PlacaRokuPracownika,
      .PokazPorzadkowanieOsob = PokazPorzadkowanieOsob,
      .PokazKartotekeRoczna = PokazKartotekeRoczna,
      .ZamknijKartotekeInnejOsoby = ZamknijKartotekeInnejOsoby,
      .PokazChorobowe = PokazChorobowe,
      .PokazUrlopy = PokazUrlopy,
      .PokazZaswiadczenia = PokazZaswiadczenia,
      .PokazCzasPracy = PokazCzasPracy,
      .PokazRocznyCzasPracy = PokazRocznyCzasPracy,
      .PokazPit11 = PokazPit11,
  });
  UstawWydrukiProgramu({
      .DrukujListePlacPoPytaniu = DrukujListePlacPoPytaniu,
      .DrukujPaskiPoPytaniu = DrukujPaskiPoPytaniu,
      .DrukujZasilkiZUSPoPytaniu = DrukujZasilkiZUSPoPytaniu,
  });
  // This table has a single entry.
  UstawStronyListyPlac({.UtworzZakladkiListDodatkowych = UtworzZakladkiListDodatkowych});
}

}  // namespace trelvin
