// The yearly ceiling's room is the payer's, not one list's nor one set's: a
// person's card and lines on one list come after what her other lists of the
// payer hold, whatever contribution set declares each. Her year before the
// month is what every list of the payer stored, with the largest earlier pay
// typed on any of them (each list's typed figure tells the same pay from
// before the program, or from the other lists). The order is the registry's:
// each list's month (card, hours, additional payments, 13th) comes after the
// whole month of the lists before it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/lista_okna.h"
#include "payroll/placa_zapisana.h"
#include "payroll/rok_platnika.h"

namespace trelvin {

// The contribution bases of one person's month that her parts on the list come
// after on the payer's other lists, read from their files as they stand, each file
// once and only when first asked for.
class PulapInnychList {
 public:
  // The payer's lists (ListyPlatnika), `lista` among them, in the month
  // `okres`; none when the payer has no other list.
  // Their files are read into `rok`, the payer's year as the caller's action
  // keeps it (kept by reference), when given; else into this one's own.
  PulapInnychList(const ListaOkna& lista, std::string okres, RokPlatnika* rok = nullptr);

  // The bases of the person of the key that her year on this list
  // (MiesiaceRoku::PlacaRokuOsoby) lacks of the payer's: what the other lists'
  // months stored before the month, the part of the largest earlier pay typed
  // on another list beyond hers here (none typed without a pay record), and,
  // of each list before this one in the registry, the month itself: her
  // card's contribution base (none before the card is made) and every line
  // of the month. 0 for a payer of one list. Errors other than a missing
  // file: as the readers'.
  double Podstawy(const std::string& klucz);

  // The payer's other lists on which the person of the key has bases that
  // her parts on the list come after (those Podstawy adds up, beside the pay
  // typed as earlier), in the registry's order, each with those bases.
  std::vector<std::pair<std::string, double>> PodstawyList(const std::string& klucz);

  // The monthly relief the person's cards and lines of the month used on the
  // lists before this one in the registry's order: the relief is the payer's
  // month's, once, so her card here has only what they left. 0 for a payer of
  // one list. Errors other than a missing file: as the readers'.
  double UlgaPrzed(const std::string& klucz);

  // Whether the list shares its room with any other list.
  bool Wspolny() const { return !listy_.empty(); }

 private:
  struct Lista {
    ListaOkna lista;
    bool przed = false;   // before the list in the registry's order
    bool wlasna = false;  // the list itself
    std::optional<MiesiaceRoku> rok;
  };
  // What the person's pay record on the list holds of her year (none typed
  // without one), its year's months taken when first asked for.
  PolaRoku PolaOsoby(Lista& lista, const std::string& klucz);
  // Her bases on the other list `lista`, her pay record there holding `pola`
  // and the earlier pay `wpisana`: what its months before the month stored
  // and, of a list before this one, the month itself.
  double PodstawyNaLiscie(Lista& lista, const std::string& klucz, const PolaRoku& pola,
                          double wpisana);
  // Her card's base and every line of the list's month, as the month stored
  // them (ZapisanyMiesiac).
  double MiesiacListy(Lista& lista, const std::string& klucz);
  // The list's year before the month, taken when first asked for.
  MiesiaceRoku& RokListy(Lista& lista);
  // Her bases counted from every list's months before the month.
  double PodstawyZMiesiecy(const std::string& klucz);
  // Her bases as her card of the month before on this list came after them
  // (item 137), with what the other lists stored since: the month before of a
  // list after this one, the month itself of one before it. Nothing when that
  // card does not hold her or what it came after changed since
  // (InneListyJakPrzyKarcie).
  std::optional<double> PodstawyPrzeniesione(const std::string& klucz);

  std::string okres_;
  std::unique_ptr<RokPlatnika> wlasny_;  // none while it reads into the caller's
  RokPlatnika* rok_ = nullptr;
  std::vector<Lista> listy_;
  std::map<std::string, double> policzone_;  // by the line key
  std::optional<bool> przeniesienieAktualne_;
};

// What a card of the list's month `okres` comes after on the payer's other
// lists, as their files stand now: every list's name and the earlier pay typed
// on it (RokPlatnika::PlacaSprzedListyWpisana), and the fingerprints of each
// other list's months before the month (OdciskiRokuTeraz), and of the month
// itself for a list before this one in the registry. Nothing when a list's
// typed earlier pay cannot be told; the files are read into `rok`.
std::optional<std::string> OdciskInnychList(const ListaOkna& lista, const std::string& okres,
                                            RokPlatnika& rok);

// Writes beside the card of the month `okres`, just made, what it came after
// on the payer's other lists (OdciskInnychList), so that a later step takes
// the bases the card holds of them (item 137) while nothing of those lists
// changed; none for a payer of one list. A list whose pay records do not hold
// the earlier pay yet is written with the earlier pay the card read
// (RokPlatnika::PlacaSprzedListyMiesiaca): once its next zeroing types the same
// figures, the card still holds. Errors: as platform::RecordWriter's.
void ZapiszOdciskInnychList(const ListaOkna& lista, const std::string& okres, RokPlatnika& rok);

// Whether the card of the month `okres` came after the payer's other lists as
// they stand now: its run finished and what it wrote beside it
// (ZapiszOdciskInnychList) is OdciskInnychList now.
bool InneListyJakPrzyKarcie(const ListaOkna& lista, const std::string& okres, RokPlatnika& rok);

}  // namespace trelvin
