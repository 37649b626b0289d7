// The lines of the trip register's two printouts built as texts: a trip's
// settlement from the window's legs and totals, and the summary of the listed
// trips of a month.
#pragma once

#include <string>
#include <vector>

#include "records/rekord_delegacji.h"

namespace trelvin {

// The separator lines of the settlement: heavy and light, of the legs table and
// of the totals table, 73 characters each.
inline constexpr char kLiniaPozycjiGruba[] =
    "|================|==========|=======|=========|=======|=======|=========|";
inline constexpr char kLiniaPozycji[] =
    "|----------------|----------|-------|---------|-------|-------|---------|";
inline constexpr char kLiniaRazemGruba[] =
    "|================|==================|=========|=======|=======|=========|";
inline constexpr char kLiniaRazem[] =
    "|----------------|------------------|---------|-------|-------|---------|";

// The summary's heavy and light lines, 63 characters each.
inline constexpr char kLiniaZestawieniaGruba[] =
    "|=====|================|==========|================|==========|";
inline constexpr char kLiniaZestawienia[] =
    "|-----|----------------|----------|----------------|----------|";

// What the settlement prints, as the window shows it.
struct DaneRozliczenia {
  std::string numer;
  std::string nazwisko;
  std::string imie;
  std::string pesel;
  std::vector<KomorkiPozycji> pozycje;
  std::string ryczalt;
  std::string diety;
  std::string noclegi;
  std::string inne;
  std::string razem;
  std::string zaliczka;
  std::string doWyplaty;
  std::string dataListy;
  std::string wykonal;  // the administrator's surname and first name
};

// A line whose middle piece, the amount, is set off in bold.
struct LiniaZKwota {
  std::string poczatek;
  std::string kwota;
  std::string koniec;
};

struct WierszeRozliczenia {
  std::vector<std::string> przedKwota;
  LiniaZKwota kwota;
  std::vector<std::string> poKwocie;
};

// The first leg, counted from 1, whose number of allowances (column 14) is no
// regional number; 0 when every leg's is one.
int PozycjaBezIlosciDiet(const std::vector<KomorkiPozycji>& pozycje);

// The settlement's lines; every leg's number of allowances is a number. The
// allowances' sum is shown whole in three places, or with its decimals when it
// has them ("2,5", "12,5" taking the blank after it); the amount line says
// "wypłaty" for an amount above 0 by the typed-amount reading, else "zwrotu".
WierszeRozliczenia RozliczenieDelegacji(const DaneRozliczenia& dane);

// What the summary prints: the trip list's rows (number, surname, departure
// date, arrival town, amount) and its total.
struct DaneZestawienia {
  std::vector<std::vector<std::string>> delegacje;
  std::string razem;
  std::string miesiac;  // "marzec,2007"
  std::string margines;
  std::string dataListy;
  std::string wykonal;
};

// The summary's lines, the margin before each line that is not empty.
std::vector<std::string> ZestawienieDelegacji(const DaneZestawienia& dane);

}  // namespace trelvin
