// The contribution and tax chain of a payment outside the monthly pay (the
// additional lists, and every later view of them): from a gross amount the
// employee's social contributions, the two health parts, the income tax and the
// net amount, each rounded as the lists round them: every contribution half up
// to the grosz, as the pay card rounds it (ZaokraglijDoGroszyWGore). The kinds
// of list differ only in what they leave out, which the caller passes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/wartosci_stawek.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/zaliczka_wyplaty.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"

namespace trelvin {

// The year's rates the chain applies, as fractions, and the yearly ceiling of
// the pension and disability base (0: none).
struct StawkiLancucha {
  double emerytalna = 0;
  double rentowa = 0;
  double chorobowa = 0;
  double zdrowotnaNieodliczana = 0;  // the health part subtracted from the tax
  double zdi = 0;                    // the health part subtracted from the pay only
  double kwotaGRE = 0;
};

// What a payment is spared (the additional payments' exclusions).
struct Wylaczenia {
  bool skladki = false;    // no social contributions
  bool zdrowotna = false;  // no health contribution
  bool podatek = false;    // no income tax
};

// Where a payment stands against the tax thresholds: the scale and the year's
// income before the payment (DochodPrzedWyplata).
struct PodatekPoProgu {
  ProgPodatku prog;
  double dochod = 0;
};

// Where a line of the person with the pay record `placa` (nullptr: none) on the
// list dated `dataListy` stands against the year's scale `stawki`: the income
// his pay of the year before the line `placaRoku` comes to by the card's rule
// (DochodPrzedWyplata), the month's costs of his pay record counted for every
// month of the year he was employed to this one (MiesiaceZatrudnieniaWRoku) but for the costs the
// line takes itself (`wziete`; not costs set as a fraction, which are no month's but each
// payment's). Every page that computes a line measures its tax here.
PodatekPoProgu ProgLinii(const WartosciStawek& stawki, const RekordPlacy* placa, double placaRoku,
                         const std::string& dataListy, const KosztyIUlga& wziete);

// What a kind of list changes in the chain beyond its exclusions: a base of the
// pension and disability contributions below the gross (the yearly ceiling's
// room), a tax before the health deduction split at the first threshold (the
// additional payments) rather than the one rate given, the person's
// switches, each contribution charged only while its switch is on, and the
// month's costs and monthly relief the payment takes as the first of a month
// its card paid no pay (KosztyIUlgaLinii): the costs off the tax base, the
// relief off the tax before the health part, neither below 0, as the card
// takes them.
struct OdmianaLancucha {
  Wylaczenia wylaczenia;
  std::optional<double> podstawaEmerytalnoRentowa;
  std::optional<PodatekPoProgu> poProgu;
  PrzelacznikiSkladek przelaczniki;
  KosztyIUlga kosztyIUlga;
};

struct SkladkiIPodatek {
  double emerytalna = 0;
  double rentowa = 0;
  double chorobowa = 0;
  double razemSkladki = 0;
  double podstawaZdrowotna = 0;
  double skladkaZdrowotna = 0;  // at StawkaZdrowotnaNieodliczana, subtracted from the tax
  double skladkaZDRI = 0;       // at StawkaZDI, subtracted from the pay only
  double podstawaPodatku = 0;   // whole złoty
  double podatekBrutto = 0;     // before the health part
  double podatek = 0;           // whole złoty, may be negative
  double razemPotracenia = 0;
  double netto = 0;  // gross less every deduction
};

// The two parts of the health contribution on the health base `podstawa` of a
// payment of the person with the switches `przelaczniki`, each rounded half
// up: none where his health switch is off (SkladkiZPrzelacznikow). Every view
// of a line's health contribution, from its stored base too, takes it here.
struct CzesciZdrowotnej {
  double skladkaZdrowotna = 0;  // subtracted from the tax
  double skladkaZDRI = 0;       // subtracted from the pay only

  double Razem() const { return skladkaZdrowotna + skladkaZDRI; }
};
CzesciZdrowotnej LiczZdrowotna(const StawkiLancucha& stawki, double podstawa,
                               const PrzelacznikiSkladek& przelaczniki);

// The chain on `brutto` at the rates `stawki` and the tax rate `stawkaPodatku`
// (a fraction). Every contribution of every line of an additional list is
// charged here, by the person's switches (SkladkiZPrzelacznikow): a health
// contribution only where his health switch is on, as the card withholds it;
// the health base stays the gross less the contributions, as the card's does.
SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const OdmianaLancucha& odmiana = {});
// The same with only the exclusions of a payment.
SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const Wylaczenia& wylaczenia);

// The tax before the health deduction of the tax base `podstawa` of a payment
// made after the year's income `dochod` (PodatekWedlugProgow on the income
// with the base): the part of the base within the room the income leaves under
// the threshold at the first rate, the rest at the second; not rounded. A year
// without a threshold (none above 0) has the first rate alone.
double PodatekPrzedZdrowotna(const ProgPodatku& prog, double dochod, double podstawa);

// The tax rate of the tax base `podstawa` of any kind of line (hours,
// additional payments, a 13th salary, a jubilee award, a holiday benefit) made
// after the year's income `dochod`: the rate of the base's top part, the second
// once the income with the base passes the threshold, else the first (the
// first alone in a year without a threshold). Every line's computation takes
// its rate here, so no line keeps the rate its file was made with.
double StawkaPodatkuLinii(const ProgPodatku& prog, double dochod, double podstawa);

// The monthly relief `ulga` a payment took that it left unused, which the
// next payment of the month takes: the relief less the payment's tax before
// it, its tax base `podstawa` at the rate `stawka` of the base's top part
// (StawkaPodatkuLinii), to grosze, never below 0. A base that crosses a
// threshold counts wholly at its top rate, so what a payment left is never
// overstated.
double UlgaPozostawiona(double ulga, double podstawa, double stawka);

// The employee a payment is made to, as the rule of the tax advance of an
// employee under 26 reads him, the date of the list the payment is on, and his
// contribution switches (all on for a person not known).
struct PodatnikListy {
  std::string dataListy;      // "dd-mm-rrrr"
  std::string dataUrodzenia;  // "dd-mm-rrrr"
  std::string grupa;
  PrzelacznikiSkladek skladki;
};

// The birth date "dd-mm-rrrr" the wage calculation takes: the person's own, or,
// when it is empty, the one an 11-character PESEL encodes (its month digits
// carrying the century: 01-12 the 1900s, 21-32 the 2000s, 81-92 the 1800s).
std::string DataUrodzeniaOsoby(const std::string& dataUrodzenia, const std::string& pesel);

// The monthly list's rule of the employee under 26: lists from August 2019 on
// (the list date's year and month) withhold no tax advance of an employee whose
// age `wiek` at the list date is at most 26 (WiekKalendarzowy), but for group
// "w": pay received up to and including the 26th birthday is exempt. An age
// not known frees nobody.
bool ZwolnionyPonizej26Lat(const std::string& dataListy, std::optional<double> wiek,
                           const std::string& grupa);
// The same with the age at the list date from the birth date; a date that
// cannot be read frees nobody.
bool ZwolnionyPonizej26Lat(const PodatnikListy& podatnik);

// The employee of the card `karta` as its run judged his age: the card's list
// date, birth date and group.
PodatnikListy PodatnikKarty(const RekordKarty& karta);

// The monthly relief a payment to `podatnik` took off its tax, of the
// `wykorzystana` its computation used: none where his age frees the payment of
// tax (ZwolnionyPonizej26Lat), whose tax is none by the exemption, not by the
// relief the computation took before it.
double UlgaOdliczona(double wykorzystana, const PodatnikListy& podatnik);

// Where a payment of an additional-payments line stands: the year's income its
// tax threshold is measured by (its page's ProgLinii; of a stored line, the
// year before the month and the base pay, items 16 and 5) and the bases its
// share of the yearly ceiling comes after.
struct PlacaPrzedLinia {
  PlacaPrzedLinia() = default;
  PlacaPrzedLinia(double podatkuLinii, double pulapuLinii, KosztyIUlga wziete = {})
      : podatku(podatkuLinii), pulapu(pulapuLinii), kosztyIUlga(wziete) {}

  double podatku = 0;
  double pulapu = 0;
  KosztyIUlga kosztyIUlga;  // what the line took of its month (KosztyIUlgaLinii)
};

// One additional payment `kwota` made after `suma`: the chain with the pension
// and disability base under the yearly ceiling (PodstawaPodPulapem) and the
// tax of its tax base split at the first threshold; no tax advance for the
// employee under 26 (ZwolnionyPonizej26Lat).
SkladkiIPodatek LiczDodatek(const StawkiLancucha& stawki, const ProgPodatku& prog,
                            const PlacaPrzedLinia& suma, double kwota,
                            const PodatnikListy& podatnik, const Wylaczenia& wylaczenia = {});

// One kind of payment of an additional-payments line: its amount and what its
// exclusion code spares it.
struct RodzajDodatku {
  double kwota = 0;
  Wylaczenia wylaczenia;
};

// An additional-payments line worked as one payment made after `suma`: each
// kind above 0 through the chain by its exclusions, the yearly
// ceiling's room taken by the kinds in their order; then one tax for the line,
// on the tax base of the kinds that bear tax together, the first threshold's
// room used once, less those kinds' health parts subtracted from the tax; no
// tax advance for the employee under 26. Every computation of the tax of an
// additional-payments line, first or later, is this one.
struct LiniaDodatkow {
  std::array<SkladkiIPodatek, 7> rodzaje{};  // each kind's contributions and health parts
  double brutto = 0;
  double podstawaZdrowotna = 0;  // the gross less the contributions, all kinds
  double dochod = 0;             // of the kinds bearing tax, before the costs
  double skladkaZdrowotna = 0;   // the kinds' health parts added up
  double skladkaZDRI = 0;
  double podstawaPodatku = 0;   // whole złoty
  double podatekBrutto = 0;     // before the health part, to grosze
  double podatekWGroszach = 0;  // the tax to grosze
  double podatek = 0;           // whole złoty, may be negative
  double netto = 0;             // the gross less every deduction
};
LiniaDodatkow LiczLinieDodatkow(const StawkiLancucha& stawki, const ProgPodatku& prog,
                                const PlacaPrzedLinia& suma,
                                const std::array<RodzajDodatku, 7>& rodzaje,
                                const PodatnikListy& podatnik);

// Each kind's share of what an additional-payments line withholds (the line of
// LiczLinieDodatkow): the kinds in the line's order, each after the kinds
// before it. A kind's contributions and health parts are its own, as the line
// works them; its tax base, tax and net are what the line of the kinds up to it
// comes to beyond the line of the kinds before it. So the line's rounding of
// its tax to whole złoty and of its net to grosze falls on the kinds as they
// come, the last kind taking what the others leave, and the shares of all the
// kinds add up to the line exactly. Every view of one kind of a line (its
// transfer, its slip) takes it here. A kind without an amount above 0 has none.
std::array<SkladkiIPodatek, 7> UdzialyRodzajowLinii(const StawkiLancucha& stawki,
                                                    const ProgPodatku& prog,
                                                    const PlacaPrzedLinia& suma,
                                                    const std::array<RodzajDodatku, 7>& rodzaje,
                                                    const PodatnikListy& podatnik);

// The seven kinds of an additional-payments line: the amounts of items 33 to
// 39 (empty as 0) with the exclusion codes of items 17 to 23, a "1" in the
// first place freeing from tax, in the second from the social contributions,
// in the third from the health contribution.
std::array<RodzajDodatku, 7> RodzajeLinii(const RekordListyDodatkowej& linia);

// The pay of an additional-payments line's chosen kinds (`wybrane`) that bears
// social contributions (the kinds not freed from them) and its part under the
// yearly ceiling `kwotaGRE`, each kind taken after the bases before the line
// (PlacaPrzedLiniaDodatkow) and the kinds before it that bore the
// contributions, chosen or not, as the chain takes it (LiczLinieDodatkow).
struct PodstawySkladek {
  double podstawa = 0;
  double podPulapem = 0;
};
PodstawySkladek PodstawySkladekDodatkow(double kwotaGRE, const RekordListyDodatkowej& linia,
                                        const std::array<bool, 7>& wybrane);
// The same of the kinds `rodzaje` after the bases `przed`.
PodstawySkladek PodstawySkladekDodatkow(double kwotaGRE, double przed,
                                        const std::array<RodzajDodatku, 7>& rodzaje,
                                        const std::array<bool, 7>& wybrane);

// An hours line of gross `brutto` after the year's pay `suma`: the chain at the
// line's tax rate, or split at the thresholds by the income it comes after
// (`poProgu`, as its page computes it), with the pension and disability base
// under the yearly ceiling, less the month's costs and relief the line took
// (`wziete`, KosztyIUlgaGodzin); no tax advance for the employee under 26
// (ZwolnionyPonizej26Lat).
SkladkiIPodatek LiczGodziny(const StawkiLancucha& stawki, double suma, double brutto,
                            double stawkaPodatku, const PodatnikListy& podatnik,
                            const KosztyIUlga& wziete,
                            const std::optional<PodatekPoProgu>& poProgu = std::nullopt);

// What an hours line `linia` of gross `brutto` pays, as its page works it out
// and stores it: the chain of LiczGodziny after the line's year's pay
// (PlacaPrzedDodatkiem) at its tax rate (item 10, UlamekStawki) less the
// month's costs and relief it took (`wziete`), then the net
// less the deduction typed on the page (item 41), to grosze. That is the
// line's amount to the account or in cash, which the hours printout and slips
// show and the hours transfer pays.
struct WyplataGodzin {
  SkladkiIPodatek lancuch;
  double poPotraceniu = 0;
};
WyplataGodzin LiczWyplateGodzin(const StawkiLancucha& stawki, const RekordListyDodatkowej& linia,
                                double brutto, const PodatnikListy& podatnik,
                                const KosztyIUlga& wziete,
                                const std::optional<PodatekPoProgu>& poProgu = std::nullopt);

// A 13th salary `linia` of gross `brutto`: worked as an hours line is
// (LiczGodziny) after the year's pay it stores (PlacaPrzedTrzynastka), at the
// rate `stawkaPodatku` or split at the thresholds (`poProgu`), with the pension
// and disability base under the yearly ceiling, less the month's costs and
// relief it took (KosztyIUlgaLinii); no tax advance for the employee under 26.
SkladkiIPodatek LiczTrzynastke(const StawkiLancucha& stawki, const RekordListyDodatkowej& linia,
                               double brutto, double stawkaPodatku, const PodatnikListy& podatnik,
                               const std::optional<PodatekPoProgu>& poProgu = std::nullopt);

// The tax of a payment `kwota` that bears no contributions (a jubilee award, a
// holiday benefit) at the rate `stawkaPodatku` or split at the thresholds
// (`poProgu`), to whole złoty, less the month's costs and relief it took
// (`wziete`) as the card takes them, never below 0; and its tax base, the
// payment less those costs to whole złoty.
struct PodatekWyplaty {
  double podstawa = 0;
  double podatek = 0;
};
PodatekWyplaty PodatekBezSkladek(double kwota, double stawkaPodatku, const KosztyIUlga& wziete,
                                 const std::optional<PodatekPoProgu>& poProgu = std::nullopt);

// The pension and disability base of a payment `kwota` made after the year's pay
// `suma`, by the yearly ceiling `kwotaGRE`: none (0) when the pay has reached the
// ceiling, the room left when the payment crosses it, and no limit of its own
// (nothing) below it or when the year has no ceiling (0). Every view of a line
// of an additional list charges these two contributions by this rule.
std::optional<double> PodstawaPodPulapem(double kwotaGRE, double suma, double kwota);

// The pay of the year a line's payment comes after: item 16 and item 5. On an
// hours line it is the bases the line's share of the yearly ceiling comes
// after (the hours page stores item 16 so; payroll/pulap_miesiaca); on an
// additional-payments line the year's pay its tax threshold is measured by,
// the year before the month and the base pay.
double PlacaPrzedDodatkiem(const RekordListyDodatkowej& linia);

// What an additional-payments line comes after: for the tax threshold the
// year's income its page measured (DochodPrzedLinia; on a line written before
// it was kept the year's pay, PlacaPrzedDodatkiem), for the yearly ceiling the year before the
// month (item 16) and the month's bases before the line (PodstawyMiesiacaPrzedLinia, item 25), the
// base pay standing for them on a line written before they were kept; and the month's costs and
// relief it took (KosztyIUlgaLinii).
PlacaPrzedLinia PlacaPrzedLiniaDodatkow(const RekordListyDodatkowej& linia);

// The pay of the year a 13th salary comes after, which its computation stores
// in item 16: the bases since 1 January before the month, the month's card and
// the person's lines of the month before it (payroll/pulap_miesiaca). (Item 5
// of a 13th-salary line holds its tax base.)
double PlacaPrzedTrzynastka(const RekordListyDodatkowej& linia);

}  // namespace trelvin
