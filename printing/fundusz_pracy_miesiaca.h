// The one Labour Fund decision of a person's month, which the contribution set
// and the payroll list, its preview, the hours, additional-payments and
// 13th-salary printouts and so the set summary all take: the minimum-pay test
// is made once on the person's whole month, joined by his key over every title,
// his cards' contribution bases whatever their insurance code with his hours,
// his additional payments that bear contributions and the 13th salary computed
// in the month, on every list of the payer's contribution set, by his Labour
// Fund switch, against the minimum pay reduced for his days of sick leave and
// benefits. The minimum pay is the one of the month's year, whatever list date
// is in force.
#pragma once

#include <map>
#include <string>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "records/rekord_karty.h"

namespace trelvin {

class MiesiacFunduszuPracy {
 public:
  // Nothing of the month known: every employee is charged.
  MiesiacFunduszuPracy() = default;

  // The month `okres` of the payer's list `lista` and of the other lists of
  // the contribution set when `lista` belongs to it (the registry's set
  // symbol, by the set rule of records/zestaw_listy): their card files, hours
  // lists, additional-payments lists and the year's 13th-salary lists, each
  // passed over when missing; any other failure of reading is thrown.
  static MiesiacFunduszuPracy Wczytaj(const ListaOkna& lista, const std::string& okres);

  // The same month without the card file of `lista` itself, for a printout
  // that reads those cards and adds each (DodajKarte) as it reads it.
  static MiesiacFunduszuPracy WczytajListy(const ListaOkna& lista, const std::string& okres);

  // The month of the list date `miesiac` of every list of the payer's
  // contribution set of the symbol `zestaw`, as the set build takes them: their
  // card files and additional lists, each passed over when missing.
  static MiesiacFunduszuPracy WczytajZestaw(const MiesiacOkna& miesiac, const std::string& zestaw);
  void DodajKarte(const RekordKarty& karta);

  // Whether the Labour Fund is charged on the pay of the employee whose line
  // key is `kluczLinii`: on each of his titles, cards and lines, or on none.
  bool Naliczany(const std::string& kluczLinii) const;

  // The Labour Fund base of the month's card `karta`: its own, or its
  // contribution base where the card alone stayed below the minimum pay but the
  // employee's whole month reaches it. A card the age frees from both funds (no
  // FGŚP base) keeps its own; so does every card while nothing is known.
  double PodstawaFPKarty(const RekordKarty& karta) const;

 private:
  struct Osoba {
    std::string wskaznik;   // the card's Labour Fund switch, empty (automatic) without a card
    double podstawa = 0;    // the month's pay that bears contributions
    double dniChoroby = 0;  // the most days of sick leave and benefits a card of his holds
  };
  static MiesiacFunduszuPracy Pusty(const std::string& okres);
  void DodajKartyListy(const ListaOkna& lista, const std::string& okres);
  void DodajLinieListy(const ListaOkna& lista, const std::string& okres);

  bool wczytany_ = false;
  int dniMiesiaca_ = 0;
  double minBrutto_ = 0;                // the minimum pay of the month's year
  double kwotaGRE_ = 0;                 // the pension bases' yearly ceiling of that year
  std::map<std::string, Osoba> osoby_;  // by the key as a list line holds it
};

}  // namespace trelvin
