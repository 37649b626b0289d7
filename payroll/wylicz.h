// The wage calculation of one employee's month as a function of values: the
// records in, the results and the messages to show out. It reads no shared
// state, opens no file and shows no dialog; WyliczWyplate (wylicz_wyplate.h)
// reads the records for a window and shows the messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "payroll/wyniki_placy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "records/stawki_roku_wartosc.h"

namespace trelvin {

struct DaneWyliczenia {
  StawkiRoku stawki;  // the rates of the list year, the payer's accident rate applied
  RekordPlacy placa;  // the employee's pay record, field 130 as the bases of the year before
  RekordOsoby osoba;  // the employee's person record
  bool osobaZnaleziona = true;  // false: `osoba` is the person file's last record, the user is told
  std::string nazwiskoOsoby;    // the name the messages give
  std::string dataListy;        // "dd-mm-rrrr": the month computed
  std::optional<MiesiacUrlopow> urlop;  // the list month of the employee's settled holiday block
  bool stazBezProgow = false;           // the payer counts every year of seniority, without a cap
  // false: the payer is not authorised to pay social-insurance benefits; the
  // social-insurance office pays them, so the card pays and taxes none.
  bool platnikWyplacaZasilki = true;
  // The taxable pay of the year's stored months before this one beyond the
  // bases pay field 130 adds up (sick pay, pay that bore no contributions):
  // with field 130 the pay of the year the income of the year counts.
  double placaRokuPonadPodstawami = 0;
  // The person's bases on the payer's other lists that this
  // month comes after (PulapInnychList): they share the yearly ceiling's room.
  double podstawyInnychList = 0;
  // The monthly relief the person's month on the payer's lists before this one
  // used: the pay record's relief less it is what the card may take.
  double ulgaInnychList = 0;
};

// A message for the caller to show, with its buttons and icon (platform::mb)
// and its title (empty: the program's own).
struct Komunikat {
  std::string tekst;
  int styl = 0;
  std::string tytul;
};

// The pay items the calculation changes on its way and the birth date it
// settles: what a window shows of the employee after the calculation.
struct SkladnikiPoWyliczeniu {
  double Stazowy = 0;
  double Wiejski = 0;
  double Mieszkaniowy = 0;
  double Motywacyjny = 0;
  double Premia = 0;
  double Ekwiwalent = 0;      // rounded to grosze
  double Trudnosciowy = 0;    // an amount rounded to grosze; a fraction stays
  double KwotaUlgi = 0;       // 0 in a month without tax: the relief went unused
  std::string DataUrodzenia;  // the person record's, or the PESEL's when that is empty
};

struct WynikWyliczenia {
  bool policzony = false;  // false after a run-time error: the results of the stages reached
  WynikiPlacy wyniki;
  SkladnikiPoWyliczeniu skladniki;
  StawkiRoku stawki;                  // the rates of the year as the calculation applied them
  std::vector<Komunikat> komunikaty;  // in the order they arose
};

// Computes the month of the employee the records describe.
WynikWyliczenia Wylicz(const DaneWyliczenia& dane);

// A month's gross, bases and costs as a card holds them, typed in the annual
// card's month editor.
struct KwotyMiesiaca {
  double brutto = 0;
  double podstawaZUS = 0;
  double podstawaZdrowotna = 0;
  double podstawaPodatku = 0;
  double koszty = 0;
};

// The contributions, the health contribution and the tax of a month whose gross,
// bases and costs are given, by the calculation's own stages: the pension and
// disability base under the yearly ceiling after the year's pay before the
// month (the pay record's field 130 and `placaRokuPonadPodstawami`), each
// contribution by the pay record's switches, the tax by the year's scale and
// thresholds less the relief and the health part, every amount rounded as the
// payroll rounds it. An owner's month bears no tax, as in the payroll.
WynikWyliczenia WyliczZKwot(const DaneWyliczenia& dane, const KwotyMiesiaca& kwoty);

// What the deductions of a month withheld of the pay, and what they could not.
struct PotraceniaPotracone {
  double suma = 0;      // withheld
  double niedobor = 0;  // left unwithheld, the pay being short
};

// Withholds the deductions of `wyniki` in the order the payroll withholds
// them from the pay `zostalo` left after the contributions and the tax, each
// only as far as what is left reaches: each field becomes what was withheld.
PotraceniaPotracone PotracKolejno(WynikiPlacy& wyniki, double zostalo);

// Sends `naKonto` of the amount to pay (DoWyplaty) to the bank account
// (KwotaROR), never more than there is: the rest is paid in cash.
void PodzielNaKonto(WynikiPlacy& wyniki, double naKonto);

// The message of a run-time error `numer` met in section `sekcja` of the
// calculation of the employee numbered `numerOsoby`.
Komunikat KomunikatBleduWyliczenia(int numer, int sekcja, int numerOsoby);

}  // namespace trelvin
