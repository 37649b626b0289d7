// The gatherer of a person's month for the one rule of the funds
// (FunduszeMiesiacaOsoby): joined by his key over every title, his cards'
// contribution bases whatever their insurance code with his hours, his
// additional payments that bear contributions and the 13th salary of the
// month, with his switches, his age and his days of sick leave and benefits:
// judged on everything the payer paid him that month, on every list of the
// payer (the minimum pay is the payer's), charged on the titles of the lists
// of the contribution set, each set declaring its own; the minimum pay and the yearly
// ceiling of the month's year, from the rates of that year the caller read. The contribution
// set, the payroll list, its preview, the hours, additional-payments and
// 13th-salary printouts and so the summaries take the rule through it, and
// the card run, the saves of the month's lines and the month card editor store
// it on the month's cards (UstalZapisaneKarty).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/wartosci_stawek.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "records/pesele_cudzoziemcow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

class RokPlatnika;

// The other lists of the payer whose cards and lines make one month with
// those of `lista`: the lists of the contribution set (the registry's set
// symbol, its field 9) when `lista` is one of them, each once, in the
// registry's order. None when `lista` is outside that set or the payer has no
// registry.
std::vector<ListaOkna> InneListyZestawu(const ListaOkna& lista);
// The same with `lista` itself in its place; none outside a set.
std::vector<ListaOkna> ListyZestawuListy(const ListaOkna& lista);

// The lines of a set's month that a set or a summary takes in besides the
// cards: the hours lines, the additional payments, the 13th salaries dated in
// the month. The set takes the hours and additional payments always, the 13th
// when asked; a summary what its sections show.
struct LinieZestawu {
  bool godziny = true;
  bool dodatki = true;
  bool trzynastki = true;
};

// The contribution sets whose declarations take the lists of the summary set
// `zestaw` (the set rule over the lists' set letters) of the payer
// `skrotPlatnika`: each list's own (the registry's field 9) when the list is of
// it, else an empty text, each once, in the registry's order.
std::vector<std::string> DeklaracjeListZestawu(const std::string& skrotPlatnika,
                                               const std::string& zestaw);

class MiesiacFunduszuPracy {
 public:
  // Nothing of the month known: every employee bears both funds.
  MiesiacFunduszuPracy() = default;

  // The month `okres` of the payer's list `lista` and of the other lists of
  // the contribution set when `lista` belongs to it (the registry's set
  // symbol, by the set rule of records/zestaw_listy): their card files, hours
  // lists, additional-payments lists, the 13th salaries dated in the month and
  // the person and pay files, each passed over when missing; any other failure
  // of reading is thrown. The payer's other lists are read as well: what they
  // paid counts in each person's month, charged in their own sets.
  static MiesiacFunduszuPracy Wczytaj(const ListaOkna& lista, const std::string& okres,
                                      const StawkiRoku& stawki);

  // The same month without the card file of `lista` itself, for a printout
  // that reads those cards and adds each (DodajKarte) as it reads it.
  static MiesiacFunduszuPracy WczytajListy(const ListaOkna& lista, const std::string& okres,
                                           const StawkiRoku& stawki);

  // The month of the list date `miesiac` of every list of the payer's
  // contribution set of the symbol `zestaw`, as the set build takes them: their
  // card files and the kinds of line `linie`, each passed over when missing;
  // those of the payer's other lists count in each person's month, uncharged.
  // The person and pay files are read into `rok`, the payer's year as the
  // caller's action keeps it, when given.
  static MiesiacFunduszuPracy WczytajZestaw(const MiesiacOkna& miesiac, const std::string& zestaw,
                                            const LinieZestawu& linie, const StawkiRoku& stawki,
                                            RokPlatnika* rok = nullptr);
  void DodajKarte(const RekordKarty& karta);

  // The funds of the month `miesiac` of the lists of the summary set `zestaw`:
  // each list's cards and lines of the kinds `linie` charged on their own
  // bases, each person judged on his whole month over the lists of his list's
  // contribution set, as the cards and the list printouts judge him (Wczytaj);
  // the bases of all the lists added up and their amounts rounded once
  // (FunduszeZPodstaw). The summaries of the sets one declaration takes in so
  // share out its bases, each person's in exactly one of them.
  static Fundusze FunduszeListZestawu(const MiesiacOkna& miesiac, const std::string& zestaw,
                                      const LinieZestawu& linie, const StawkiRoku& stawki);

  // Which funds the month of the employee whose line key is `kluczLinii`
  // bears, on each of his titles, cards and lines (NaleznoscFunduszyMiesiaca).
  NaleznoscFunduszy Naleznosc(const std::string& kluczLinii) const;

  // The funds' bases of the month's card `karta` by its person's month: its
  // contribution base under the yearly ceiling after the year's pay before
  // the month (item 130), the bridging pension by its switch (item 157).
  // While nothing is known, the bases the card holds.
  PodstawyFunduszy PodstawyKarty(const RekordKarty& karta) const;

  // The funds of the month's card `karta`: its bases (PodstawyKarty) and their
  // amounts at the month's rates (FunduszeZPodstaw), as the annual card shows
  // them for the card's month.
  Fundusze FunduszeKarty(const RekordKarty& karta) const;

  // The set's declaration of the month: the funds' bases of every person
  // gathered, each person's over all his titles by the rule, added up, and the
  // amounts of those sums, rounded once (FunduszeZPodstaw). The settlement
  // file declares the same amounts from the set's records; the summary of
  // lists shows them.
  Fundusze Deklaracja() const;

  // Puts into the card's Labour Fund and FGŚP bases (PodstawaFP,
  // PodstawaFGSP) those of PodstawyKarty; true when either changed. The
  // bridging pension has no base of its own on a card: it is read from the
  // card's switch and base.
  bool UstalFunduszeKarty(RekordKarty& karta) const;

 private:
  enum class RodzajTytulu { kKarta, kGodziny, kDodatki, kTrzynastka };
  // A card or line of a person's month: its list, its kind and the part of its
  // pay that bore pension contributions, with the bridging switch of a card.
  struct Tytul {
    std::string lista;
    RodzajTytulu rodzaj = RodzajTytulu::kKarta;
    double podstawaEmerytalna = 0;
    bool pomostowa = false;
  };
  struct Osoba {
    std::optional<OsobaFunduszy> zKarty;  // as his card recorded him
    std::optional<OsobaFunduszy> zLinii;  // as his person and pay files have him
    double podstawa = 0;                  // the month's pay that bears contributions
    double podstawaEmerytalna = 0;        // its part under the yearly ceiling
    double podstawaPomostowa = 0;         // that part of the cards with the bridging switch
    double dniChoroby = 0;  // the most days of sick leave and benefits a card of his holds
    std::vector<Tytul> tytuly;
  };
  // Whether a list's cards and lines are charged here (the lists of the
  // contribution set) or only count in their persons' months (the payer's
  // lists declared in another set, which charges them).
  enum class Udzial { kObciazone, kWMiesiacu };
  static MiesiacFunduszuPracy Pusty(const std::string& okres, const StawkiRoku& stawki);
  // The list's person file, cards and lines of the kinds `linie`.
  void DodajListe(const ListaOkna& lista, const std::string& okres, const LinieZestawu& linie,
                  Udzial udzial, RokPlatnika* rok = nullptr);
  // The PESELs of the foreigners of the list's person file, read before its
  // cards: a foreigner's card is keyed by his passport.
  void DodajPeseleListy(const ListaOkna& lista);
  void DodajKartyListy(const ListaOkna& lista, const std::string& okres, Udzial udzial);
  // The lines of the kinds `rodzaje` of the list's month; a 13th salary
  // outside them still names its person. The person and pay files are read
  // into `rok` when given.
  void DodajLinieListy(const ListaOkna& lista, const std::string& okres,
                       const LinieZestawu& rodzaje, Udzial udzial, RokPlatnika* rok = nullptr);
  // The person's line; his person and pay files, which `podatnicy` reads when
  // first asked, are read only while no card of the month has named him.
  void DodajLinie(const Tytul& tytul, const RekordListyDodatkowej& linia, double podstawa,
                  const std::function<const PodatnicyListy&()>& podatnicy,
                  const std::string& dataListy, Udzial udzial);
  void DodajKarteListy(const std::string& lista, const RekordKarty& karta, Udzial udzial);
  double PodstawaEmerytalnaKarty(const RekordKarty& karta) const;
  // The funds' bases of the titles of the lists `listy` of the kinds `linie`.
  PodstawyFunduszy PodstawyList(const std::vector<std::string>& listy,
                                const LinieZestawu& linie) const;

  bool wczytany_ = false;
  int dniMiesiaca_ = 0;
  WartosciStawek stawki_;               // the rates of the month's year
  std::string lista_;                   // the list whose cards DodajKarte adds
  std::map<std::string, Osoba> osoby_;  // by the key as a list line holds it
  PeseleCudzoziemcow pesele_;           // of the lists' person files, by the passport
};

}  // namespace trelvin
