// The build of a transfer list: from the month's card files, or from one kind of
// additional list, of every list of the current set, the payments into the
// accounts at one bank, written as the transfer list file of the list date and set.
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// What the transfer window hands the build.
struct ZamowieniePrzelewow {
  std::string rodzajListy;   // the list-type box's text as shown ("Lista płac ")
  std::string numerBanku;    // the bank number as typed, blanks included
  std::string numerDodatku;  // "1" to "7" chooses one kind of payment of a list
  std::string nazwaBanku;    // the recognised bank's caption, in message titles
  std::string dataListy;     // the list date the window was opened at, "dd-mm-rrrr"
};

// The caption of the addition number's box, by which its refusal names it.
inline constexpr char kEtykietaNumeruDodatku[] = "Wpisz nr dodatku od 1-7";

// The title of the messages of a transfer list that name the bank.
std::string TytulZestawieniaROR(const std::string& nazwaBanku);

// Says whether SymbolZestawu may name a transfer list file: a plain name. When
// not, the user is told "Ustal zestaw ".
bool ZestawPrzelewowDozwolony();

// Builds the transfer list of SymbolZestawu and the order's list date from the
// lists of the set (the period of that date names their files, whatever list
// date the main window holds now) and writes it whole in place of the
// previous one; a previous list holding a transfer to another bank is replaced
// only after a yes to the question naming that bank, and a no writes nothing.
// Each amount is rounded to grosze as it is taken. A missing set symbol or bank
// number, a set symbol that is no plain name, and an addition number that is
// not a whole number from 1 to 7 (or is missing for "Dodatkowe", whose build
// transfers one kind of payment) are refused with their message; a
// list whose file is missing is reported and skipped; a list type the build
// does not know, a missing registry or any other failure (reported with the
// step) writes nothing and leaves the previous file as it was. A payment of the
// bank whose amount is not above zero once rounded is left out, and a closing
// message lists those left out; a list that pays nobody is written empty and
// the closing message says so, and why when nobody has an amount for the bank.
// The nets are worked at the rates of the year of the order's list date,
// whatever date is in force; without them nothing is built, the refusal naming
// the year. A build asks of a card or an hours, additional-payments or
// 13th-salary line of the month made on a year changed since
// (KartyListPotwierdzone); Nie builds nothing. Sets LiczbaList, LiczbaWierszy and
// ZestawZUS. Returns the total of the amounts written, or nothing when no file was written.
std::optional<double> BudujPrzelewy(const ZamowieniePrzelewow& zamowienie);

}  // namespace trelvin
