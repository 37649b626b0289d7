// What a person's lines of the additional lists withheld, as their pages
// stored them: the one reader every output after a line's page takes, so that
// a later change of the person's switches or of the year's rates changes no
// line already computed, and a month's output takes the lines paid in that
// month, every one of them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/wartosci_stawek.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// One line and what it withheld. The social contributions are the gross less
// the health base the page stored (a jubilee award and a holiday benefit bear
// none); the health parts, the tax and the account amount are its items as
// stored; the net is the gross less all of them. The tax base, which a line
// does not store, is worked from its gross, contributions and costs.
struct ZaplaconaLinia {
  RodzajListyDodatkowej rodzaj = RodzajListyDodatkowej::kGodziny;
  RekordListyDodatkowej linia;
  double brutto = 0;
  double emerytalna = 0;
  double rentowa = 0;
  double chorobowa = 0;
  double skladki = 0;
  double podstawaZdrowotna = 0;
  double skladkaZdrowotna = 0;  // subtracted from the tax
  double skladkaZDRI = 0;       // subtracted from the pay only
  double podstawaPodatku = 0;   // whole złoty, after the costs the line took
  // The tax before the health part, which a line does not store: the chain's
  // at the line's rate where that gives the tax withheld, else the tax with
  // the health part added back (an award's or a benefit's: its tax).
  double podatekBrutto = 0;
  double podatek = 0;  // whole złoty, as the page withheld it
  double netto = 0;
  KosztyIUlga kosztyIUlga;  // the month's costs and relief the line took
  // The switches the line was charged under, as its contributions tell them:
  // the parts of an additional-payments line's kinds are worked by them.
  PrzelacznikiSkladek przelaczniki;
};

// The line `linia` of the kind `rodzaj` as its page stored it; `wziete` the
// month's costs and relief it took (KosztyIUlgaLinii, for an hours line the
// file beside its list). A line stores its social contributions as one sum:
// it is parted into pension, disability and sickness by the switches under
// which the chain at the rates `stawki` of the line's year gives that sum (the
// person's switches `przelaczniki` of today first), so a switch turned since
// changes no part; where no switches give it (the rates changed since), the
// parts of today's switches, the last charged part taking the difference.
// A line with a gross that stored no withholding (its health base empty, or
// an award's or benefit's tax: a line no page computed, or of a file of an
// older version) is worked out as its page works it, at the rates `stawki`,
// today's switches and the tax rate it holds, its employee's age not known.
ZaplaconaLinia ZaplaconaZLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                               const KosztyIUlga& wziete, const WartosciStawek& stawki,
                               const PrzelacznikiSkladek& przelaczniki);

// The paid line `z` in the chain's figures, for a page that shows a stored
// line again: what it withheld, the deductions together and the net.
SkladkiIPodatek LancuchZaplaconej(const ZaplaconaLinia& z);

// The monthly relief the paid line `z` left unused, which the next payment of
// its person's month takes (UlgaPozostawiona of the relief it took, its tax
// base and the rate of its top part, item 10).
double UlgaPozostawionaPrzezLinie(const ZaplaconaLinia& z);

// The monthly relief the paid line `z` used: what it took less what it left
// for the next payment (UlgaPozostawionaPrzezLinie), so that adding what each
// payment of a month used counts the month's relief once.
double UlgaWykorzystanaPrzezLinie(const ZaplaconaLinia& z);

// The employee `podatnik` of the additional-payments line `linia` with the
// switches it was charged under (ZaplaconaZLinii at the rates `stawki`): the
// kinds' shares of the line (UdzialyRodzajowLinii) worked for him add up to
// what the line withheld, a switch turned since the page notwithstanding.
PodatnikListy PodatnikZaplaconejLinii(const RekordListyDodatkowej& linia,
                                      const WartosciStawek& stawki, PodatnikListy podatnik);

// Each kind's share of what the additional-payments line `linia` withheld,
// as stored: the shares of its kinds `rodzaje` (UdzialyRodzajowLinii) under
// the switches it was charged under, the last kind with an amount taking what
// the stored line holds beyond the shares (the rates changed since), so that
// the shares of the line's own kinds add up to it. Kinds spared more than the
// line spared them (a slip's exclusions) are worked by the chain alone.
std::array<SkladkiIPodatek, 7> UdzialyZaplaconejLinii(const RekordListyDodatkowej& linia,
                                                      const std::array<RodzajDodatku, 7>& rodzaje,
                                                      const WartosciStawek& stawki,
                                                      const PodatnikListy& podatnik);
// The same of the line `zaplacona` its caller has read already
// (ZaplaconaZLinii of the line with the month's costs it stores, at the rates
// `stawki` and the switches of `podatnik`).
std::array<SkladkiIPodatek, 7> UdzialyZaplaconejLinii(const ZaplaconaLinia& zaplacona,
                                                      const std::array<RodzajDodatku, 7>& rodzaje,
                                                      const WartosciStawek& stawki,
                                                      const PodatnikListy& podatnik);

// The switches of a line's person as they stand today (all on for a person
// not known), which ZaplaconaZLinii tries first.
using PrzelacznikiOsobyLinii = std::function<PrzelacznikiSkladek(const RekordListyDodatkowej&)>;

// The lines of the kind `rodzaj` of the person `klucz` (KluczLiniiOsoby) on
// the list `lista` that pay him in the month of the period `okres` ("rrmm",
// LiniaWyplacaWOkresie: a 13th salary by the month it was computed in), every
// one of them in the file's order. A missing file or folder gives none; other
// errors as CzytajListeDodatkowa, naming the file.
std::vector<ZaplaconaLinia> LinieOsobyMiesiaca(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                               const std::string& klucz, const std::string& okres,
                                               const WartosciStawek& stawki,
                                               const PrzelacznikiOsobyLinii& przelaczniki);
// The same of every kind, in the order hours, additional payments, 13th
// salary, jubilee award, holiday benefit.
std::vector<ZaplaconaLinia> LinieOsobyMiesiaca(const ListaOkna& lista, const std::string& klucz,
                                               const std::string& okres,
                                               const WartosciStawek& stawki,
                                               const PrzelacznikiOsobyLinii& przelaczniki);

// The monthly relief the last of the person's lines of the month `okres` of
// the kinds before `rodzaj` (in the order of LinieOsobyMiesiaca) left unused
// (UlgaPozostawionaPrzezLinie), which his first line of `rodzaj` takes where
// it is not the month's first payment; none without such a line. Errors as
// LinieOsobyMiesiaca.
double UlgaPoLiniachPrzedRodzajem(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                  const std::string& klucz, const std::string& okres,
                                  const WartosciStawek& stawki);

// Every 13th salary the person's year's file (of the year of `okres`) holds
// that pays anything, whichever month computed it, in the file's order.
// Errors as LinieOsobyMiesiaca.
std::vector<ZaplaconaLinia> TrzynastkiOsobyRoku(const ListaOkna& lista, const std::string& klucz,
                                                const std::string& okres,
                                                const WartosciStawek& stawki,
                                                const PrzelacznikiOsobyLinii& przelaczniki);

}  // namespace trelvin
