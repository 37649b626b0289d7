// The working-time year file of a list, "CP<list><yyyy>.dta" in the payer's
// "godziny" folder: one block per employee, a header line of 9 items, then for
// each month a month line of 6 items followed by 31 day lines of 14 items (385
// lines a block). Every item is kept as it was read, so that a rewrite carries
// the items it does not change back unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/variant.h"
#include "records/plik_rekordow.h"

namespace trelvin {

struct NaglowekCzasuPracy {
  platform::Variant Nazwisko;
  platform::Variant Imie;
  platform::Variant Pesel;  // the employee's key (KluczOsoby); a foreigner's PESEL in older files
  platform::Variant Etat;   // the person card's text; "  1/  1" for one the person file lacks
  platform::Variant Pole05;
  platform::Variant Pole06;
  platform::Variant Pole07;
  platform::Variant Pole08;
  platform::Variant Pole09;
};

struct DzienCzasuPracy {
  platform::Variant NrDnia;  // 1 to 31
  platform::Variant Gp;      // hours worked, or a day code of the annual window
  platform::Variant G50;     // overtime with the 50% supplement
  platform::Variant G100;    // overtime with the 100% supplement
  platform::Variant lpg;     // Gp + G50 + G100 as last shown; never read back
  platform::Variant Limit;   // the day's hour limit
  platform::Variant GUr;     // holiday entry, "U8"
  platform::Variant GN;      // absence hours marked N
  platform::Variant GCh;     // sickness: "C" or sick hours
  platform::Variant Pole10;
  platform::Variant Pole11;
  platform::Variant Pole12;
  platform::Variant Pole13;
  platform::Variant Swieto;  // "S": a public holiday
};

// The month line, the month's days apart.
struct LiniaMiesiacaCzasuPracy {
  platform::Variant NrMiesiaca;  // 1 to 12
  platform::Variant LimitGod;    // the month's hour limit as text
  platform::Variant LimitDni;    // the month's limit of working days as text
  platform::Variant Pole04;
  platform::Variant Pole05;
  platform::Variant Pole06;
};

struct MiesiacCzasuPracy : LiniaMiesiacaCzasuPracy {
  std::array<DzienCzasuPracy, 31> Dni;  // every month has 31 day lines
};

struct RekordCzasuPracy {
  NaglowekCzasuPracy Naglowek;
  std::array<MiesiacCzasuPracy, 12> Miesiace;
};

// Reads a whole block; a file that ends inside the block is error 62.
RekordCzasuPracy CzytajRekordCzasuPracy(platform::RecordReader& plik);
// Writes the block's 385 lines.
void ZapiszRekordCzasuPracy(platform::RecordWriter& plik, const RekordCzasuPracy& rekord);

// A new block: the header of the names, the key and the fraction with five empty
// items, month lines of the month number and five empty items, day lines of the
// day number and thirteen empty items.
RekordCzasuPracy NowyRekordCzasuPracy(const std::string& nazwisko, const std::string& imie,
                                      const std::string& klucz, const std::string& etat);

// Every block of the file in order. Errors: 53 no file, 76 no folder, 62 a file
// that ends inside a block.
std::vector<RekordCzasuPracy> CzytajCzasPracy(const std::string& sciezka);

// The key the employee `klucz` of the list's person file `sciezkaOsob` has
// on his block in the year file `sciezka`: his key when a block carries it.
// Files made before blocks took the key rule keyed every block by the person
// file's PESEL, so a foreigner keyed by his passport whose PESEL a block
// carries, and no block his passport, has his block under that PESEL; it is
// read and rewritten there as it stands, and no second block is appended.
// Otherwise, and when either file cannot be read, his key.
std::string KluczBlokuCzasuPracy(const std::string& sciezka, const std::string& sciezkaOsob,
                                 const std::string& klucz);

// The block of the employee `klucz` in the list year's file `sciezka`, made
// when missing: a missing file is first made whole from the list's person file
// `sciezkaOsob`, a block for every active person under his key, in the payer's
// "godziny" folder, made when missing, through the monthly save's temporary
// file `sciezkaTymczasowa`, so that a failure leaves no file; an employee
// without a block (KluczBlokuCzasuPracy) then gets a new one appended under his
// names, with the fraction of working time of his card. Errors as
// CzytajCzasPracy; 53 also for a missing person file, which leaves no year
// file.
RekordCzasuPracy ZnajdzLubUtworzRekordCzasuPracy(const std::string& sciezka,
                                                 const std::string& sciezkaTymczasowa,
                                                 const std::string& sciezkaOsob,
                                                 const std::string& nazwisko,
                                                 const std::string& imie, const std::string& klucz);

// Copies the file `sciezka` block by block through the temporary file, giving
// every block to `zmiana` to change in place and say whether it changed it,
// and puts the copy in place of the file. When no block was changed the file
// stays as it was and the result is false. Errors as CzytajCzasPracy; the file
// then stays as it was.
bool PrzepiszCzasPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const std::function<bool(RekordCzasuPracy&)>& zmiana);

// What a rewrite of the year file changes (SpisCzasuPracy::Przepisz). Each
// step is optional and answers whether it changed what it was given; only what
// a step changed is written again, the rest of the file is copied as it stands.
struct ZmianaCzasuPracy {
  // A block of the rewrite's key, read whole and changed in place.
  std::function<bool(RekordCzasuPracy&)> blok;
  // A month line (m from 1 to 12) of every other block.
  std::function<bool(LiniaMiesiacaCzasuPracy&, int m)> miesiac;
  // Whether day d of month m of every other block is read and given to
  // `dzien`; a rewrite without it reads no day of those blocks.
  std::function<bool(int m, int d)> czytajDzien;
  std::function<bool(DzienCzasuPracy&)> dzien;
};

// The year file read once for an action: its text and, for every block, the
// header and the places of the block and of its month lines, the days passed
// over unread. The blocks are listed as far as a question needs: a search for
// a block stops at it, as a search in the file would. A block is read whole
// only where the action needs it, and a rewrite copies what it does not change
// as the text it is. Errors of the reading as CzytajCzasPracy.
class SpisCzasuPracy {
 public:
  explicit SpisCzasuPracy(const std::string& sciezka);

  // The key of the employee's block (KluczBlokuCzasuPracy): his key when a
  // block carries it, else the PESEL of his record in the person file
  // `sciezkaOsob` when a block carries that, else his key.
  std::string KluczBloku(const std::string& sciezkaOsob, const std::string& klucz);

  // The first block whose key equals `klucz`, read whole, or nothing.
  std::optional<RekordCzasuPracy> PierwszyBlok(const std::string& klucz);
  // Every block whose key equals `klucz`, read whole, in file order.
  std::vector<RekordCzasuPracy> Bloki(const std::string& klucz);

  // Puts a copy of the file through the temporary file in its place, the
  // blocks whose key is `klucz` (none when empty) and the other blocks changed
  // as `zmiana` says, and tells whether any step changed anything; when none
  // did the file stays as it was. A file whose text does not end with a line
  // end has its last block written again whole, so that its last line ends.
  bool Przepisz(const std::string& sciezkaTymczasowa, const std::string& klucz,
                const ZmianaCzasuPracy& zmiana);

 private:
  struct MiejsceBloku {
    NaglowekCzasuPracy naglowek;
    std::size_t poczatek = 0;
    std::array<std::size_t, 12> miesiace{};  // the place of each month line
    std::size_t koniec = 0;
  };

  // The place in the list of the first block of the key from `od` on, listing
  // further blocks as needed; the list's size when there is none.
  std::size_t Znajdz(const std::string& klucz, std::size_t od = 0);
  bool DopiszDoSpisu();
  RekordCzasuPracy CzytajBlok(const MiejsceBloku& blok);
  bool PoprawInnyBlok(const MiejsceBloku& blok, const ZmianaCzasuPracy& zmiana,
                      std::vector<Poprawka>& poprawki);
  bool PoprawDni(int m, const ZmianaCzasuPracy& zmiana, std::vector<Poprawka>& poprawki);

  std::string sciezka_;
  platform::RecordReader plik_;
  std::vector<MiejsceBloku> bloki_;
  std::size_t koniecSpisu_ = 0;  // where the first block not yet listed begins
};

// The nine cells of a day as the monthly grid shows them (columns 2 to 10).
struct KomorkiDnia {
  std::string Gp, G50, G100, lpg, Limit, GUr, GN, GCh, Swieto;

  bool operator==(const KomorkiDnia&) const = default;
};

// Whether the sickness item marks sickness: "C" (in either case), the whole
// day, or a number of sick hours above 0.
bool JestChorobowym(const std::string& gch);

// Whether the employee is away the whole day: sick ("C" in either case) or on
// a holiday whose hours cover the day's limit (an entry without hours of its
// own, "U", counts the whole day). Such a day counts no hours worked.
bool NieobecnyCalyDzien(const DzienCzasuPracy& dzien);

// The hours worked on a stored day as the totals count them: none on a day
// away as a whole, even when its hours item still holds the day's limit, the
// hours item otherwise.
double GodzinyPracyDnia(const DzienCzasuPracy& dzien);

// The cells of a stored day as the monthly grid shows them: the hours worked
// of GodzinyPracyDnia (empty when none) and the day's total worked out again
// from them and the two overtime items.
KomorkiDnia KomorkiZDnia(const DzienCzasuPracy& dzien);

// The row rule of a day after an edit: a holiday entry, N hours or sickness set
// the hours worked and the day's total to the limit less their hours (a "C" is
// the whole limit, so a sick day counts no hours worked), in that order; a
// total not above 0 leaves the cell empty.
void DopasujGodzinyDnia(KomorkiDnia& dzien);
// The same rule on a stored day, as the absence transfers apply it.
void DopasujGodzinyDnia(DzienCzasuPracy& dzien);

// Whether a day is a public holiday: its mark is "S" in either case.
bool JestSwietem(const platform::Variant& swieto);

}  // namespace trelvin
