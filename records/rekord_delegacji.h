// A business trip's file De<NNNNN><YY><MM>.det in the payer's trip folder: a
// header line with the employee and the trip's amounts, then one line per leg.
// The records' readers and writers side by side, the one map between a leg's
// items and the columns of the legs grid, and the paths of the trip folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

struct NaglowekDelegacji {
  // Quoted text for a new trip, a bare number once the trip is saved again
  // after editing; readers take both.
  platform::Variant NumerDelegacji;
  std::string Nazwisko;
  std::string Imie;
  std::string Pesel;
  double Ryczalt = 0;
  double Diety = 0;
  double Noclegi = 0;
  double InneWydatki = 0;
  double Zaliczka = 0;
  double DoWyplaty = 0;      // items 5 to 8 less the advance; negative: to be returned
  platform::Variant Pole11;  // always empty
  std::string Pole12;        // items 12 to 15: always the empty text
  std::string Pole13;
  std::string Pole14;
  std::string Pole15;
  std::string SrodekTransportu;

  // The trip's amount in the lists and the month's total: items 5 to 8.
  double Kwota() const { return Ryczalt + Diety + Noclegi + InneWydatki; }
};

// The legs grid has 15 columns; column 0 is the leg number.
inline constexpr int kKolumnyPozycji = 15;
using KomorkiPozycji = std::array<std::string, kKolumnyPozycji>;

struct PozycjaDelegacji {
  int NumerPozycji = 0;
  std::string MiejscowoscWyjazdu;
  std::string DataWyjazdu;
  std::string GodzinaWyjazdu;
  std::string MiejscowoscPrzyjazdu;
  std::string DataPrzyjazdu;
  std::string GodzinaPrzyjazdu;
  std::string RazemGodzin;
  std::string Kraj;
  std::string Waluta;
  std::string Stawka;
  std::string IloscDiet;
  std::string Kwota;
  // The cell text of the rate as a quoted text, or the bare number 1 for a rate
  // whose value is 0 or that is no number.
  platform::Variant KursWaluty;
  double WartoscPLN = 0;
};

// One trip file whole.
struct Delegacja {
  NaglowekDelegacji naglowek;
  std::vector<PozycjaDelegacji> pozycje;
};

NaglowekDelegacji CzytajNaglowekDelegacji(platform::RecordReader& plik);
void ZapiszNaglowekDelegacji(platform::RecordWriter& plik, const NaglowekDelegacji& n);
PozycjaDelegacji CzytajPozycjeDelegacji(platform::RecordReader& plik);
void ZapiszPozycjeDelegacji(platform::RecordWriter& plik, const PozycjaDelegacji& p);

// The leg of a grid row numbered `numer`: the texts of columns 1 to 14 as they
// stand, a rate whose regional value is 0 or none stored as 1, a value in PLN
// that is no regional number stored as 0.
PozycjaDelegacji PozycjaZKomorek(const KomorkiPozycji& komorki, int numer);
// The grid row of a leg: its number in column 0, each item in its column, a
// rate of 0 shown as 1 and the value in PLN as the regional number text.
KomorkiPozycji KomorkiZPozycji(const PozycjaDelegacji& p);

// The month a trip date "dd-mm-rrrr" names: its characters 4 and 5 and its last
// two, or nothing when the text is no day of the calendar in that form
// ("31-02-2026", "15-3-2007").
struct OkresDelegacji {
  std::string rok;      // "07"
  std::string miesiac;  // "03"
  int NumerMiesiaca() const { return std::stoi(miesiac); }
  bool operator==(const OkresDelegacji&) const = default;
};
std::optional<OkresDelegacji> OkresZDaty(const std::string& dataDelegacji);

// The trip's name without "De": the number's last five digits after zeros,
// the year, the month and ".det" (trip 3 of March 2007 is "000030703.det").
std::string NazwaDelegacji(long numer, const OkresDelegacji& okres);
// <payer>\Delegacje\De<name>
std::string SciezkaDelegacji(long numer, const OkresDelegacji& okres);

// Reads the trip file: the header, then legs to the end of the file. Errors:
// 53 no file, 76 no folder, 62 a file cut inside a line.
Delegacja CzytajDelegacje(const std::string& sciezka);
// Writes the trip file whole through delegacje\DeTym.det, which then replaces
// it in one step; a failure leaves a previous file as it was.
void ZapiszDelegacje(const std::string& sciezka, const Delegacja& delegacja);

}  // namespace trelvin
