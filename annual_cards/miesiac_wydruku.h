// The data of one month of the annual card printout: the employee's first record
// in the month's card file, hours list and additional-payments list, the values
// the month's rows print, how many of the three sources were found, and the
// contribution base of all his additional lines of the month.
#pragma once

#include <string>

#include "annual_cards/osoba_kartoteki.h"
#include "common/wartosci_stawek.h"
#include "records/rekord_karty.h"

namespace trelvin {

// The health rates as they stood when the printout began; the run uses these
// copies whatever the card records read meanwhile load.
struct WartosciMiesiaca {
  RekordKarty karta;        // every field 0 or empty when the month has no card record
  bool kartaOsoby = false;  // whether the month's card file holds the employee's record
  double RazemPotracenia = 0;
  double PoPotraceniach = 0;
  double NettoMiesiaca = 0;
  double SkladkiPracownika = 0;
  double DniChorobowe331 = 0;
  std::string KodChorobowy331;
  double DniChoroboweInne = 0;
  std::string KodChorobowyInny;
  double DniNieobecnosci = 0;
  double BruttoGodzin = 0;
  double PodatekGodzin = 0;
  double SkladkiGodzin = 0;
  double WyplataGodzin = 0;
  double ZdrowotnaGodzin = 0;
  double ZdrowotnaZDIGodzin = 0;
  double KwotaDodatkow = 0;
  double SkladkiDodatkow = 0;
  double ZdrowotnaDodatkow = 0;
  double ZdrowotnaZDIDodatkow = 0;
  double PodatekDodatkow = 0;
  double DoWyplatyDodatkow = 0;
  double PodstawaSkladekDodatkow = 0;  // of every additional line of the employee's month
  double KosztyMiesiaca = 0;           // the month's costs (KosztyMiesiacaKartoteki)
  // The employee's own pension and disability withheld on the month's hours and
  // additional payments.
  double EmerytalnaList = 0;
  double RentowaList = 0;
  int LiczbaZnalezionych = 0;
  std::string NumerKontaListy;  // item 14 of the month's last list record of the employee
};

// Reads the employee's month 1..12 of his year.
// A missing file of the month is passed over, and a card file name that no file
// may have is shown as missing; any other failure is thrown. `krok` follows the
// files, so that a failure names the one it stopped in.
WartosciMiesiaca CzytajMiesiacWydruku(const OsobaKartoteki& osoba, int miesiac,
                                      const WartosciStawek& stawki, int& krok);

// The month's contribution base as its card and lists give it: the card's
// contribution base, the overtime's gross and the additional payments that bear
// contributions.
double PodstawaSkladekMiesiaca(const WartosciMiesiaca& w);

// The month's name padded with hyphens to 11 characters ("Maj--------").
std::string TekstMiesiaca(int miesiac);

}  // namespace trelvin
