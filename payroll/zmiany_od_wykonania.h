// What changed since a file the program made from others was made: a month's
// card (the earlier months its year's pay came from), a line list's lines (the
// year's pay they were computed after), a printout's sums file (the file it
// summed) and the contribution set (the files of its month and the lists of
// its set). One function answers it for every made file and one builder words
// the question, so that no output takes a made file on an old year in silence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "payroll/linie_na_dawnym_roku.h"
#include "payroll/placa_zapisana.h"
#include "payroll/rok_platnika.h"
#include "payroll/zrodla_zbioru.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

// A card of a list's month made on a year whose earlier months changed since.
struct KartaNaDawnymRoku {
  std::string skrot;                  // the list's short name
  std::string okres;                  // the card's month, "rrmm"
  std::vector<std::string> miesiace;  // the earlier months changed since, "rrmm"
  // The persons whose year's pay those months or their earlier pay typed
  // changed (OsobyNaDawnymRoku).
  std::vector<OsobaNaDawnymRoku> osoby;
  // The persons whose pay on the payer's other lists, which the card came
  // after, changed since.
  std::vector<OsobaNaDawnymRoku> osobyInnychList;
  bool placaSprzedListy = false;  // the earlier pay typed for its year changed since
  bool zamknieta = false;         // its card run is refused (KartotekaZamknieta)
};

// A card whose fingerprint cannot be read (StanOdciskuKarty): whether its year
// changed since cannot be told.
struct KartaBezRoku {
  std::string skrot;  // the list's short name
  std::string okres;  // the card's month, "rrmm"
  std::string zapis;  // the fingerprint's file
  bool brak = false;  // not there (else empty, cut or of no form written)
  bool zamknieta = false;
};

// A card, lines, a sums file, the set.
enum class RodzajWykonanego { kKarta, kLinie, kSumy, kZbior };

// A made file beside a record written for another making of it (one killed
// between the two), which cannot tell what the file was made from.
struct NiezgodnyZapis {
  RodzajWykonanego rodzaj;
  std::string plik;   // the made file
  std::string zapis;  // its record
};

// What changed since a file was made, by what it tells of.
struct ZmianyOdWykonania {
  std::vector<ZmianaZbioru> pliki;        // the files it was made from, changed since
  std::vector<KartaNaDawnymRoku> karty;   // cards it takes, made on a year changed since
  std::vector<LiniaNaDawnymRoku> linie;   // lines it takes, computed on a year changed since
  std::vector<NiezgodnyZapis> niezgodne;  // made files not matching their record
  std::vector<KartaBezRoku> bezRoku;      // cards it takes whose year cannot be checked

  bool Brak() const {
    return pliki.empty() && karty.empty() && linie.empty() && niezgodne.empty() && bezRoku.empty();
  }
  // Adds what `inne` tells after what this tells.
  void Dodaj(ZmianyOdWykonania inne);
};

// A made file to ask about; made by the functions below.
struct PlikWykonany {
  RodzajWykonanego rodzaj = RodzajWykonanego::kKarta;
  ListaOkna lista;    // the payer, the list and the list date it is of
  std::string okres;  // its month, "rrmm"
  // Of a sums file: its path and what it summed.
  std::string sciezkaSum;
  RodzajZrodlaZbioru zrodlo = RodzajZrodlaZbioru::kKarty;
  // Of lines: the lines as the output read them and the year's rates; of a
  // printout's lines, the lines of its one kind in place of the month's.
  const LinieMiesiacaListy* linie = nullptr;
  const StawkiRoku* stawki = nullptr;
  std::optional<RodzajListyDodatkowej> rodzajLinii;
  const std::vector<RekordListyDodatkowej>* linieRodzaju = nullptr;
  // The payer's year as the asking action keeps it, when it asks about
  // several made files (kept by reference): each list's files are read into
  // it once for all of them; else the question reads them for itself.
  RokPlatnika* rokPlatnika = nullptr;
};

// The card file of the list's month `okres`.
PlikWykonany WykonanaKarta(const ListaOkna& lista, const std::string& okres);
// The lines `linie` of the list's month, as an output read them (kept by
// reference: they must outlive the question).
PlikWykonany WykonaneLinie(const ListaOkna& lista, const std::string& okres,
                           const LinieMiesiacaListy& linie, const StawkiRoku& stawki);
// The lines `linie` of the kind `rodzaj`, the list file of the list's month
// `okres` as a printout read it (kept by reference, as above).
PlikWykonany WykonaneLinieRodzaju(const ListaOkna& lista, const std::string& okres,
                                  RodzajListyDodatkowej rodzaj,
                                  const std::vector<RekordListyDodatkowej>& linie,
                                  const StawkiRoku& stawki);
// The sums file `sciezkaSum` a printout made from the list's month's file of
// the kind `zrodlo`.
PlikWykonany WykonaneSumy(const ListaOkna& lista, const std::string& okres,
                          RodzajZrodlaZbioru zrodlo, const std::string& sciezkaSum);
// The contribution set of the month of `miesiac`.
PlikWykonany WykonanyZbior(const MiesiacOkna& miesiac);

// What changed since the file was made. A set beside a record written for
// another build of it: that alone, since the record tells nothing of it; a
// sums file so: that, for its source. A card: the earlier months of its year
// and the earlier pay typed for it changed since, with the persons whose
// year's pay that changed (none, and the card is not named for them, when no
// person's changed in value), or that its fingerprint cannot be read
// (ZmianyRokuKarty), and the persons whose pay on the payer's other lists
// changed since (KartyPoZmianieInnychList). Lines: those computed after a
// year changed since (LinieZbioruNaDawnymRoku), a printout's of one kind
// (LinieRodzajuNaDawnymRoku) with the cards of the months they come after. A
// sums file: its source changed since (a sums file without a fingerprint is
// taken as it stands) and, summed from a card, what that card tells. The set:
// its files and lists changed since (ZrodlaZmienionePoBudowie) and the cards it
// took as they tell, unless each has the year it had at the build. A file
// without its record, written by an earlier version, is taken as it stands.
// Errors of the lines' check: as LinieZbioruNaDawnymRoku's and
// LinieRodzajuNaDawnymRoku's.
ZmianyOdWykonania CoZmienionoOdWykonania(const PlikWykonany& plik);

// Keeps of what `zmiany` names of cards what concerns the person of the key
// `klucz` (KluczLinii): a card stays, naming her alone, where her year changed
// on its own list or on the payer's other lists; a card naming only others
// goes. What cannot be told of one person (a card whose year cannot be
// checked, a made file not matching its record) stays.
void ZostawZmianyKartOsoby(ZmianyOdWykonania& zmiany, const std::string& klucz);

// The cards of the list's months after `okres` in its year made on a year
// changed since, as a save of the month `okres` leaves them; the files read
// into the saving action's year `rok`.
ZmianyOdWykonania KartyPoMiesiacu(const ListaOkna& lista, const std::string& okres,
                                  RokPlatnika& rok);

// The cards of the list's months before `okres` in its year made on a year
// changed since (or whose year cannot be checked), which the card run of the
// month `okres` leaves as they are; against the year `teraz` as
// OdciskiRokuTeraz gave it for the month `okres`; the other lists' files read
// into the run's year `rok` when given.
ZmianyOdWykonania KartyPrzedMiesiacem(const ListaOkna& lista, const std::string& okres,
                                      const OdciskiRoku& teraz, RokPlatnika* rok = nullptr);

// Who is told: the set's build, the settlement file's writer ("Wykonaj"), a
// printout, a window that gathers figures from the cards and prints nothing
// (PIT-4R, PIT-11, a certificate, a base), a page that computes a line after
// the card, the set window (told,
// not asked), the user who has just saved
// an earlier month (told), the card run of a later month, or the user who has
// just saved a month whose card run is refused, offered to take its card as it
// stands (PrzyjmijKarteNaObecnymRoku).
enum class CelPytania {
  kZbior,
  kPlikZbioru,
  kWydruk,
  kPobranie,
  kWyliczenie,
  kOknoZbioru,
  kZapisMiesiaca,
  kKartoteka,
  kPrzyjecieKarty
};

// The question (for those told, the message) naming what changed, what the
// output will take of it and what to do, for the month of the list date
// `dataListy`.
std::string PytanieOZmiany(const ZmianyOdWykonania& zmiany, CelPytania cel,
                           const std::string& dataListy);

// Whether the output goes on: at once when nothing changed, else the user's
// answer Tak to PytanieOZmiany. For those told the message is shown and the
// answer is always yes.
bool PrzyjacZmiany(const ZmianyOdWykonania& zmiany, CelPytania cel, const std::string& dataListy,
                   const std::string& tytul);

// Whether a printout of `linie`, the list file of the kind `rodzaj` of the
// list's month `okres` as the printout read it, goes on: the user's answer to
// the question of what changed since they were computed and since the cards
// they come after were made (CoZmienionoOdWykonania, PrzyjacZmiany), at the
// rates `stawki`. A file the check cannot read (the person, pay or card file)
// is told with its error, and the printout goes on only when the user says so.
bool DrukowacLinie(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
                   const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki,
                   const std::string& tytul);

}  // namespace trelvin
