// Windows that code in a folder below theirs opens, closes or reads. Windows
// hand work to each other in both directions, while folders include only the
// folders below their own: the caller includes this header, and each function
// is defined beside the window it names, in that window's folder.
#pragma once

#include <string>

namespace trelvin {

// The list chooser frmwybor (shell/frm_wybor.cpp): shown, or unloaded when it
// is loaded.
void PokazWyborListy();
void ZamknijWyborListy();

// The main window frmTrelvin, shown (shell/frm_trelvin.cpp).
void PokazOknoGlowne();

// The print preview frmPodgladWydruku, shown (printing/frm_podglad_wydruku.cpp).
void PokazPodgladWydruku();

// The hours list window frmPodgladGodzin, loaded: it shows itself
// (summaries/frm_podglad_godzin.cpp).
void PokazPodgladGodzin();

// The additional-payments print window frmDrukujDodatki, loaded and shown
// (summaries/frm_drukuj_dodatki.cpp).
void PokazDrukowanieDodatkow();

// The employee card frmOsoba1, shown (employees/frm_osoba1.cpp).
void PokazKarteOsoby();

// The annual card FrmKartotekaRoczna of the chosen employee, shown; a loaded
// one comes to the front unchanged (annual_cards/frm_kartoteka_roczna.cpp).
void PokazKartotekeRoczna();

// The sick-leave window frmChorobowe, shown: one filled for the chosen
// employee comes forward, one filled for another is loaded anew
// (absences/frm_chorobowe.cpp).
void PokazChorobowe();
// The holiday window frmUrlopy of the chosen employee, shown; one loaded for
// another employee is loaded anew (absences/frm_urlopy.cpp).
void PokazUrlopy();
// The certificate window frmZaswiadczenia, shown (absences/frm_zaswiadczenia.cpp).
void PokazZaswiadczenia();
// The monthly and annual working-time windows frmCzasPracy and
// frmRocznyCzasPracy of the chosen employee, shown; one loaded for another
// employee is loaded anew (working_time/frm_czas_pracy.cpp,
// working_time/frm_roczny_czas_pracy.cpp).
void PokazCzasPracy();
void PokazRocznyCzasPracy();

// The PIT-11 window frmPit11, shown: one loaded for the chosen employee comes
// forward, one loaded for another is loaded anew (income_tax/frm_pit11.cpp).
void PokazPit11();

// The ordering window frmSortujKadrowe, shown (employees/frm_sortuj_kadrowe.cpp).
void PokazPorzadkowanieOsob();

// The employee card's boxes that the pay window takes, as typed; touching them
// loads the card (employees/frm_osoba1.cpp).
struct PolaKartyOsoby {
  std::string Pesel;
  std::string Obywatelstwo;
  std::string Paszport;
  std::string Etat;
  std::string Etat2;
  std::string DataZatrudnienia;
  std::string Grupa;
};
PolaKartyOsoby CzytajPolaKartyOsoby();

}  // namespace trelvin
