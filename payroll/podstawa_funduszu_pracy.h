// The one rule of the Labour Fund (FP), the FGŚP and the bridging pension (FEP)
// of a person's month, which the pay card, the contribution set and its
// settlement file, every printout and every summary take, and its parts: the
// minimum pay of a month with sick leave, the age that frees from both funds
// and the amounts of the funds' bases, rounded once. A function of values: the
// rates and the minimum pay come in as values.
#pragma once

#include <optional>
#include <string>

#include "common/wartosci_stawek.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {

// Switch "2": the whole base, whatever the minimum pay; "1": none; otherwise
// (automatic) none below the minimum pay `minBrutto`, else the whole base.
double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa, double minBrutto);

// The minimum pay a month's base is compared with: the year's `minBrutto`
// reduced in proportion to the calendar days of sick leave and benefits
// `dniChoroby` among the month's `dniMiesiaca` (4 806 with 5 days of 30 is
// 4 005), to grosze; none below 0. A month without days keeps the whole.
double MinimalnaPlacaMiesiaca(double minBrutto, double dniChoroby, int dniMiesiaca);

// Whether the age frees a person from the Labour Fund and FGŚP: a woman (a first
// name ending in "a") over 55, a man over 60. Without a known age, never.
bool ZwolnionyZFunduszy(const std::string& imie, std::optional<double> wiek);

// Whether the FGŚP, which knows no minimum pay, is due on a person's pay. It is
// due on the pension base, so only from a person insured for pension or
// disability by his switches `skladki`; never with his FGŚP switch
// `przelacznikFGSP` "1", at an age that frees him from both funds
// (`zwolnionyZWieku`), or for an owner (an insurance code beginning "05").
bool NaleznyFGSP(const std::string& przelacznikFGSP, const std::string& kodUbezpieczenia,
                 const PrzelacznikiSkladek& skladki, bool zwolnionyZWieku);

// The person as the funds' rule reads him: his Labour Fund switch ("1" none,
// "2" always, otherwise by the minimum pay), his FGŚP switch ("1" none), his
// insurance code, his contribution switches and whether his age frees him.
struct OsobaFunduszy {
  std::string wskaznikFP;
  std::string przelacznikFGSP;
  std::string kodUbezpieczenia;
  PrzelacznikiSkladek skladki;
  bool zwolnionyZWieku = false;
};

// The person a month's card recorded, his age on the card's list date.
OsobaFunduszy OsobaFunduszyKarty(const RekordKarty& karta);

// The person of a line without a card: his person record, the switches of his
// pay record (all on without one), the line's insurance code, his age on
// `dataListy`.
OsobaFunduszy OsobaFunduszyLinii(const RekordOsoby& osoba, const RekordPlacy* placa,
                                 const std::string& kodUbezpieczenia, const std::string& dataListy);

// Which funds a person's month bears.
struct NaleznoscFunduszy {
  bool ubezpieczony = false;  // insured for pension or disability: the funds' base exists
  bool fp = false;
  bool fgsp = false;
};

// The rule of the month, over all the person's titles, cards and lines on
// every list of the set:
// - neither fund for a person not insured for pension and disability, nor
//   past the age that frees from both (ZwolnionyZFunduszy);
// - no FGŚP with the FGŚP switch "1" nor for an owner (a code beginning "05");
// - the Labour Fund by its switch: "1" none, "2" always, otherwise when the
//   month's bases over all titles `podstawaMiesiaca` reach `minimalnaPlaca`
//   (MinimalnaPlacaMiesiaca); an owner too.
NaleznoscFunduszy NaleznoscFunduszyMiesiaca(const OsobaFunduszy& osoba, double podstawaMiesiaca,
                                            double minimalnaPlaca);

// The funds' bases of one title (a card or a line): the part of its base that
// bore pension contributions `podstawaEmerytalna` (under the yearly ceiling:
// none after it, the room left on the payment that crosses it), for each fund
// the month bears; the bridging pension on that part when the title's switch
// `pomostowa` is on and the person is insured. Bases of several titles,
// persons or lists add up (Dodaj) without a binary residue.
struct PodstawyFunduszy {
  double fp = 0;
  double fgsp = 0;
  double fep = 0;

  void Dodaj(const PodstawyFunduszy& p);
};
PodstawyFunduszy PodstawyFunduszyTytulu(const NaleznoscFunduszy& naleznosc,
                                        double podstawaEmerytalna, bool pomostowa);

// The funds' amounts of bases.
struct KwotyFunduszy {
  double fp = 0;
  double fgsp = 0;
  double fep = 0;
};

// The funds of bases and their amounts: each base times its rate of `stawki`,
// rounded half up to the grosz once (ZaokraglijDoGroszyWGore on the decimal
// value). A person's month, a list and the set's declaration each take this of
// their own bases, so a total is the amount of the summed bases, never the sum
// of rounded parts: the declaration of a set is FunduszeZPodstaw of the bases
// of all its persons added up.
struct Fundusze {
  PodstawyFunduszy podstawy;
  KwotyFunduszy kwoty;
};
Fundusze FunduszeZPodstaw(const PodstawyFunduszy& podstawy, const WartosciStawek& stawki);

}  // namespace trelvin
