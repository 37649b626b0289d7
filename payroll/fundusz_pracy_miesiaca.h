// The gatherer of a person's month for the one rule of the funds
// (FunduszeMiesiacaOsoby): joined by his key over every title, his cards'
// contribution bases whatever their insurance code with his hours, his
// additional payments that bear contributions and the 13th salary of the
// month, on every list of the payer's contribution set, with his switches, his
// age and his days of sick leave and benefits; the minimum pay and the yearly
// ceiling of the month's year, from the rates of that year the caller read. The contribution
// set, the payroll list, its preview, the hours, additional-payments and
// 13th-salary printouts and so the summaries take the rule through it, and
// the card run, the saves of the month's lines and the month card editor store
// it on the month's cards (UstalZapisaneKarty).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "records/pesele_cudzoziemcow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The other lists of the payer whose cards and lines make one month with
// those of `lista`: the lists of the contribution set (the registry's set
// symbol, its field 9) when `lista` is one of them, each once, in the
// registry's order. None when `lista` is outside that set or the payer has no
// registry.
std::vector<ListaOkna> InneListyZestawu(const ListaOkna& lista);

class MiesiacFunduszuPracy {
 public:
  // Nothing of the month known: every employee bears both funds.
  MiesiacFunduszuPracy() = default;

  // The month `okres` of the payer's list `lista` and of the other lists of
  // the contribution set when `lista` belongs to it (the registry's set
  // symbol, by the set rule of records/zestaw_listy): their card files, hours
  // lists, additional-payments lists, the 13th salaries dated in the month and
  // the person and pay files, each passed over when missing; any other failure
  // of reading is thrown.
  static MiesiacFunduszuPracy Wczytaj(const ListaOkna& lista, const std::string& okres,
                                      const StawkiRoku& stawki);

  // The same month without the card file of `lista` itself, for a printout
  // that reads those cards and adds each (DodajKarte) as it reads it.
  static MiesiacFunduszuPracy WczytajListy(const ListaOkna& lista, const std::string& okres,
                                           const StawkiRoku& stawki);

  // The month of the list date `miesiac` of every list of the payer's
  // contribution set of the symbol `zestaw`, as the set build takes them: their
  // card files and additional lists, the year's 13th salaries when the set
  // declares them (`zTrzynastka`), each passed over when missing.
  static MiesiacFunduszuPracy WczytajZestaw(const MiesiacOkna& miesiac, const std::string& zestaw,
                                            bool zTrzynastka, const StawkiRoku& stawki);
  void DodajKarte(const RekordKarty& karta);

  // Which funds the month of the employee whose line key is `kluczLinii`
  // bears, on each of his titles, cards and lines (NaleznoscFunduszyMiesiaca).
  NaleznoscFunduszy Naleznosc(const std::string& kluczLinii) const;

  // The funds' bases of the month's card `karta` by its person's month: its
  // contribution base under the yearly ceiling after the year's pay before
  // the month (item 130), the bridging pension by its switch (item 157).
  // While nothing is known, the bases the card holds.
  PodstawyFunduszy PodstawyKarty(const RekordKarty& karta) const;

  // Puts into the card's Labour Fund and FGŚP bases (PodstawaFP,
  // PodstawaFGSP) those of PodstawyKarty; true when either changed. The
  // bridging pension has no base of its own on a card: it is read from the
  // card's switch and base.
  bool UstalFunduszeKarty(RekordKarty& karta) const;

  // The month's stored cards take the rule: the card files of the month
  // `okres` of `lista` and of the other lists of its contribution set, each
  // card's funds' bases decided (UstalFunduszeKarty) by the month of all those
  // cards and the lists' lines, at the caller's rates of the month's year. Each
  // file whose bases change is written again whole (ZapiszPlikRekordow); a
  // month without a card file is left alone. Every file is read before any is
  // written: a failure of reading writes nothing, a failure of writing leaves
  // that file as it was and writes none after it; either is shown naming the
  // file (PokazBladPliku), and false is returned.
  static bool UstalZapisaneKarty(const ListaOkna& lista, const std::string& okres,
                                 const StawkiRoku& stawki);

 private:
  struct Osoba {
    std::optional<OsobaFunduszy> zKarty;  // as his card recorded him
    std::optional<OsobaFunduszy> zLinii;  // as his person and pay files have him
    double podstawa = 0;                  // the month's pay that bears contributions
    double dniChoroby = 0;  // the most days of sick leave and benefits a card of his holds
  };
  static MiesiacFunduszuPracy Pusty(const std::string& okres, const StawkiRoku& stawki);
  // The PESELs of the foreigners of the list's person file, read before its
  // cards: a foreigner's card is keyed by his passport.
  void DodajPeseleListy(const ListaOkna& lista);
  void DodajKartyListy(const ListaOkna& lista, const std::string& okres);
  // Which 13th salaries of the year's list make part of the month.
  enum class Trzynastki { kZadne, kZMiesiaca, kWszystkie };
  void DodajLinieListy(const ListaOkna& lista, const std::string& okres, Trzynastki trzynastki);
  void DodajLinie(const RekordListyDodatkowej& linia, double podstawa,
                  const PodatnicyListy& podatnicy, const std::string& dataListy);

  bool wczytany_ = false;
  int dniMiesiaca_ = 0;
  double minBrutto_ = 0;                // the minimum pay of the month's year
  double kwotaGRE_ = 0;                 // the yearly ceiling of the month's year
  std::map<std::string, Osoba> osoby_;  // by the key as a list line holds it
  PeseleCudzoziemcow pesele_;           // of the lists' person files, by the passport
  std::string czytany_;                 // the file read last, which a failure names
};

}  // namespace trelvin
