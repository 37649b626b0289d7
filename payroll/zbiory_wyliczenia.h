// Where the wage calculation finds its input records: in the files, read from
// their start for each employee, or, while a WczytaneZbiory lives, in copies of
// the files read once. Both give the same records and fail with the same error
// numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/warianty.h"
#include "payroll/placa_zapisana.h"
#include "payroll/rok_platnika.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"

namespace trelvin {

// The first pay record of the key (the full citizenship rule), as ZnajdzPlace
// finds it.
std::optional<RekordPlacy> ZnajdzPlaceWyliczenia(const std::string& sciezka,
                                                 const std::string& klucz);

// The records of the pay file at `sciezka` in the copy of the WczytaneZbiory
// that must live meanwhile (read now when not yet read, and found again by the
// calculation), as far as the file could be read, valid while it lives and
// reads no other pay file; and whether it was read whole (a failure the
// calculation reports for each employee it does not find before it).
struct PlaceZbiorow {
  const std::vector<RekordPlacy>& rekordy;
  bool calyPlik = false;
};
PlaceZbiorow PlaceWczytanychZbiorow(const std::string& sciezka);

// The person record the calculation takes for a key: the first of the key (an
// empty citizenship or "0" counts as Polish), or, without one, the file's last
// record (an empty one for an empty file).
struct OsobaWyliczenia {
  RekordOsoby rekord;
  bool znaleziona = false;
};
OsobaWyliczenia ZnajdzOsobeWyliczenia(const std::string& sciezka, const std::string& klucz);

// The month `miesiac` (1 to 12) of the first block of the key whose settle flag
// is "1"; nothing when the sheet has no such block. Errors: 53 no sheet, 76 no
// folder, 62 a sheet that ends before the month is read.
std::optional<MiesiacUrlopow> ZnajdzMiesiacUrlopu(const std::string& sciezka,
                                                  const std::string& klucz, int miesiac);

// The year's pay before the month `okres` of the person of the key whose pay
// record holds `pola`, from the list's months of the year, as
// MiesiaceRoku::PlacaRokuOsoby gives it. Errors as the card file's and the
// lists' readers.
PlacaRoku PlacaRokuWyliczenia(const ListaOkna& lista, const std::string& okres,
                              const std::string& klucz, const PolaRoku& pola);

// The person's bases on the payer's other lists that her
// month `okres` on the list comes after, as PulapInnychList::Podstawy gives
// them. Errors as the readers'.
double PodstawyInnychListWyliczenia(const ListaOkna& lista, const std::string& okres,
                                    const std::string& klucz);
// The monthly relief her month `okres` on the payer's lists before this one
// used, as PulapInnychList::UlgaPrzed gives it. Errors as the readers'.
double UlgaInnychListWyliczenia(const ListaOkna& lista, const std::string& okres,
                                const std::string& klucz);

// While an object of this class lives, the wage calculation reads the pay file, the person file,
// the holiday sheet, the variants file and the list's card files and lists of the year's earlier
// months once and finds each employee's records in memory, with the same results, messages and
// errors as reading the files for every employee. A run over a whole list (the card file, the
// month-start zeroing) holds one for its length; nothing may write those files meanwhile. Objects
// do not nest.
class WczytaneZbiory {
 public:
  WczytaneZbiory();
  ~WczytaneZbiory();
  WczytaneZbiory(const WczytaneZbiory&) = delete;
  WczytaneZbiory& operator=(const WczytaneZbiory&) = delete;

  // The year's fingerprints the run read for the list's month `okres`
  // (OdciskiRokuTeraz) before it began: the calculation of that month checks
  // the month before's card against them, not reading the year's files again.
  void OdciskiRokuListy(const ListaOkna& lista, const std::string& okres,
                        const OdciskiRoku& odciski);

  // The payer's year the calculation reads the list's earlier months and the
  // payer's other lists into, which the run's questions before it began share.
  RokPlatnika& Rok();
};

// Whether the installation's variants file applies the variant to the payer, as
// WariantPlatnika answers.
bool WariantPlatnikaWyliczenia(const std::string& wariant, const std::string& platnik);

}  // namespace trelvin
