// The yearly ceiling's room of one person's month, which his month's card and
// every line of the month share in one fixed order: the card, then the hours
// lines, then the additional-payments lines, then the 13th salary, several
// lines of one kind in their file's order. Each part comes after the year's
// bases before the month and the whole contribution bases of the parts before
// it, so that the order of the user's steps changes no figure once each part
// is computed after the ones before it.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/rok_platnika.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The contribution bases of each person's lines of one kind that pay in one
// month (LiniaWyplacaWOkresie; a line's base as PlacaLinii gives it), by his
// key, in the order the lines were added.
class PodstawyLiniiOsob {
 public:
  PodstawyLiniiOsob(RodzajListyDodatkowej rodzaj, std::string okres)
      : rodzaj_(rodzaj), okres_(std::move(okres)) {}
  // The lines of `linie` in their file's order.
  PodstawyLiniiOsob(RodzajListyDodatkowej rodzaj, std::string okres,
                    const std::vector<RekordListyDodatkowej>& linie);

  // Adds the line after the person's lines added before; a line that pays
  // nothing in the month adds nothing.
  void Dodaj(const RekordListyDodatkowej& linia);
  // The bases of the person's first `ile` lines, all of them by default.
  double Osoby(const std::string& klucz,
               std::size_t ile = std::numeric_limits<std::size_t>::max()) const;
  // How many of the person's lines pay in the month.
  std::size_t Ile(const std::string& klucz) const;

 private:
  RodzajListyDodatkowej rodzaj_;
  std::string okres_;
  std::unordered_map<std::string, std::vector<double>> podstawy_;  // by KluczLinii
};

// The lines of one list's month, each kind apart.
struct LinieMiesiaca {
  explicit LinieMiesiaca(const std::string& okres);

  PodstawyLiniiOsob godziny;
  PodstawyLiniiOsob dodatki;
  PodstawyLiniiOsob trzynastki;
};

// The bases a part of the month of the person of `klucz` comes after: `rokIKarta`
// (the year's bases before the month and the card's base), then the bases of
// his lines of `linie` of the kinds before `rodzaj` and his first `numer` lines
// of `rodzaj` itself. Every computation and every check of a line's share of
// the yearly ceiling takes it here.
double PodstawyPrzedCzescia(double rokIKarta, const LinieMiesiaca& linie, const std::string& klucz,
                            RodzajListyDodatkowej rodzaj, std::size_t numer);

// The card's contribution base of the person's month: his card's `karta`
// (nullptr: none made yet), or before the card the month as the card run will
// compute it from his files (WyplataPrzedKarta), which the caller asks only in
// the month of his list date. Nothing when neither tells it, a file the
// computation needs missing included. Errors other than a missing file: as
// the readers'.
std::optional<double> PodstawaKartyMiesiaca(const PracownikOkna& osoba, const RekordKarty* karta,
                                            const StawkiRoku& stawki);
// The same with his card read from the card file of the month of his list date.
std::optional<double> PodstawaKartyOsoby(const PracownikOkna& osoba, const StawkiRoku& stawki);

// The year's pay the person's payments after his month's card come after
// (PlacaRokuTrzynastki, from his card of the month in the card file
// `sciezkaKart` or the month as the card run will compute it, after his bases
// on the payer's other lists `innychList`). The pay record's field 130 and
// base pay stand for it only where neither tells it. Errors other than a
// missing file: as the readers'.
double PlacaRokuZKarta(const PracownikOkna& osoba, const std::string& sciezkaKart,
                       double innychList, const StawkiRoku& stawki);

// The year's pay a payment made after every other part of the person's month
// of his list date comes after (a jubilee award, a holiday benefit): the year
// with his month's card (PlacaRokuZKarta, after `innychList`) and his hours,
// additional-payments and 13th-salary lines of the month. Errors other than a
// missing file: as the readers'.
double PlacaRokuPoMiesiacu(const PracownikOkna& osoba, double innychList, const StawkiRoku& stawki);

// What a page that computes a person's lines of one kind puts them after: his
// bases on the set's other lists (PulapInnychList), his card's base
// (PodstawaKartyOsoby) and his lines of the month before them; whether his
// card pays the month (KartaZPlaca); and, for a holiday benefit, whether a
// jubilee award of his pays the month; the monthly relief his card used, its
// pay and the benefits beside it (UlgaWykorzystana), whose rest his month's
// first line takes; and the relief his line before the one computed left
// unused, which a later line of his month takes.
struct PulapLinii {
  std::optional<double> podstawaKarty;
  LinieMiesiaca linie;
  double innychList = 0;
  bool kartaZPlaca = true;
  bool jubileusz = false;
  double ulgaKarty = 0;
  double ulgaPoLiniach = 0;
};

// Whether the person's card of the month pays him pay of the employment: the
// card's gross `karta` (nullptr: none made yet, the month as the card run will
// compute it from his files) above 0. A month of unpaid leave, or one paid
// only by benefits, is not, nor is the month of an inactive person, for whom
// the run makes no card; nor is one the run cannot compute, whose card takes
// the costs when it is made. Errors other than a missing file: as the
// readers'.
bool KartaZPlaca(const PracownikOkna& osoba, const RekordKarty* karta, const StawkiRoku& stawki);

// Whether the person's line of the kind `rodzaj` is the first payment of his
// month from the employment: his card pays no pay, no other list of the set
// pays him and no line of his month comes before it in the month's order:
// hours, additional payments, the 13th salary (PodstawyPrzedCzescia), then a
// jubilee award, then a holiday benefit. Of his lines of the kind in `pulap`
// his first `numer` come before it; by default all of them (a page puts a
// line there once it is computed). That line takes the month's costs and
// relief.
bool PierwszaWyplataMiesiaca(const PulapLinii& pulap, const std::string& klucz,
                             RodzajListyDodatkowej rodzaj,
                             std::size_t numer = std::numeric_limits<std::size_t>::max());

// The month's costs and relief the person's line `linia` of the kind `rodzaj`,
// paid by his pay record `placa`, takes where it pays and is the month's
// first payment (PierwszaWyplataMiesiaca): the costs of a month paid by his
// pay record (KosztyPlacy, as PIT-11 and the certificate count a month a line
// alone paid; `kosztyZwiekszone` those of a commuter) and his monthly relief
// less what his card used of it (`pulap.ulgaKarty`: the tax of the benefits it
// paid). The first line after a card that paid pay takes what the card left
// (UlgaPozostawionaPoKarcie) and no costs. A later line takes no costs and the
// relief the line before it left unused (`pulap.ulgaPoLiniach`). None for a
// line that pays nothing or one without a pay record. `numer` as
// PierwszaWyplataMiesiaca's.
KosztyIUlga KosztyIUlgaPierwszejWyplaty(
    const PulapLinii& pulap, RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
    const RekordPlacy* placa, double kosztyZwiekszone,
    std::size_t numer = std::numeric_limits<std::size_t>::max());
// The person's, for his lines of the kind `rodzaj` of the month of his list
// date (LiniePrzedRodzajem), with the relief his last line of the kinds
// before it left (UlgaPoLiniachPrzedRodzajem). Errors other than a missing
// file: as the readers'.
PulapLinii PulapLiniiOsoby(const PracownikOkna& osoba, RodzajListyDodatkowej rodzaj,
                           const StawkiRoku& stawki);
// The person's for his lines of the kind `rodzaj` of his list's month
// `okres` after the month's lines `linie`, with his card `karta` of the month
// (nullptr: none made yet, in the month of his list date) and his bases on
// the set's other lists `innychList`. Errors other than a missing file: as the
// readers'.
PulapLinii PulapLiniiPoKarcie(const PracownikOkna& osoba, const std::string& okres,
                              const RekordKarty* karta, LinieMiesiaca linie, double innychList,
                              RodzajListyDodatkowej rodzaj, const StawkiRoku& stawki);
// Puts into `pulap` the person's parts of it as PulapLiniiPoKarcie takes them,
// its month's lines left as they are: a check of many persons' lines keeps
// one room of the month's lines and changes only the person in it.
void UstawPulapOsoby(PulapLinii& pulap, const PracownikOkna& osoba, const std::string& okres,
                     const RekordKarty* karta, double innychList, RodzajListyDodatkowej rodzaj,
                     const StawkiRoku& stawki);

// Puts into the hours or additional-payments line of the kind `rodzaj` that a
// page computes, the person's next of the kind, whose item 16 already holds
// the year before the month, the month's bases it comes after: his bases on the set's other lists,
// the card's base (the line's base pay where it cannot be told) and his lines before it. An hours
// line holds them in item 16 less its base pay (item 5), so that PlacaPrzedDodatkiem gives the
// whole, as every view of a line has read it; an additional-payments line in item 25
// (UstawPodstawyMiesiacaPrzedLinia), its items 16 and 5 measuring its tax. The line then joins
// `pulap`, for his next line of the kind.
void PodstawyMiesiacaDoLinii(RekordListyDodatkowej& linia, RodzajListyDodatkowej rodzaj,
                             PulapLinii& pulap);

// The part of the card's contribution base under the yearly ceiling
// `kwotaGRE` after the year's pay before the month it holds (item 130, 0 when
// it holds none) and its bases on the payer's other lists: the part its pension
// and disability were withheld on.
double PodstawaKartyPodPulapem(const RekordKarty& karta, double kwotaGRE);

// The persons (key and surname and first name as the card holds them) whose card of
// the list's month `okres` came after other bases on the payer's other lists
// (item 137) than PulapInnychList gives now, so that its part under the yearly
// ceiling of the month's year is no longer what she would take; none for a
// list that shares no room, whose files and rates are not read. Without the
// year's rates none is named: the output that reads them tells it. Errors
// other than a missing file: as the readers'.
// The other lists' files are read into `rok`, the payer's year as the
// caller's action keeps it.
std::vector<OsobaNaDawnymRoku> KartyPoZmianieInnychList(const ListaOkna& lista,
                                                        const std::string& okres, RokPlatnika& rok);

// The part of the gross of a line of the kind `rodzaj` that bears pension and
// disability under the yearly ceiling `kwotaGRE` after the bases `przed`.
double PodstawaLiniiPodPulapem(RodzajListyDodatkowej rodzaj, double kwotaGRE,
                               const RekordListyDodatkowej& linia, double przed);
// The bases a line of the kind `rodzaj` was computed after, as it stores them
// (PlacaPrzedDodatkiem, PlacaPrzedLiniaDodatkow, PlacaPrzedTrzynastka).
double PodstawyPrzedLinia(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);

// The person's lines of the list's month `okres` of the kinds before `rodzaj`
// (every kind of LinieMiesiaca before a jubilee award or a holiday benefit),
// from the list's files as they stand (a file the month lacks: none), for a
// page that computes a line of `rodzaj`. Errors other than a missing file: as
// the readers'.
LinieMiesiaca LiniePrzedRodzajem(const ListaOkna& lista, const std::string& okres,
                                 RodzajListyDodatkowej rodzaj);
// Every line of the list's month `okres`: its hours, its additional payments
// and the 13th salaries dated in it, from the list's files as they stand.
LinieMiesiaca LinieCalegoMiesiaca(const ListaOkna& lista, const std::string& okres);

}  // namespace trelvin
