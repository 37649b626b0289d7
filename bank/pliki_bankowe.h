// The files a transfer list is handed to the bank in: the home-banking import
// file, one comma-separated line per transfer to the chosen bank, and the
// fixed-width diskette file of accounts and amounts with their total.
#pragma once

#include <string>

namespace trelvin {

// After a yes to its question, writes HOMENET\ROR<bank><yyyymmdd>.txt from the
// transfer list of the list date given (the window's) and SymbolZestawu: the lines whose account
// holds the bank number's first four digits from its third digit on, the payer as the ordering
// party; both accounts are written as their 26 digits (NumerKonta). TytulWydruku takes the list
// type. A payer's account that is no account number stops the export naming its box before the
// question. A line whose account is no account number, of another bank's account or whose amount
// is not above zero is left out; commas and line ends in its texts and the payer's become blanks,
// so every line keeps its 14 fields; the closing message lists all four. A bank number that is no
// plain name is refused; an amount of more grosze
// than the field's 15 digits is refused naming the employee, a missing transfer list is told, and
// a file that would hold no transfer is refused saying why (the list was built for another bank,
// or nobody on it is paid) with those left out: nothing is then written; any other failure is
// reported with its step and the previous file stays.
void ZapiszDoHomeNet(const std::string& numerBanku, const std::string& rodzajListy,
                     const std::string& nazwaBanku, const std::string& dataListy);

// After a yes to its question, writes the transfer list of the list date given
// (the window's) and SymbolZestawu to the diskette, A:\zaww<payer's first letter><period's last
// three>.txt for bank 8602 and A:\ROR... for any other: every line's account
// (its 26 digits, NumerKonta) and amount, then the total. A line whose account is no account
// number or whose amount is not above zero is left out, and the closing message lists both. An
// amount or total wider than its field is refused naming it, a missing transfer
// list is told, a list that pays nobody is refused saying why, and any failure (no
// diskette, a write refused) is reported with its step; no file is then written.
void ZapiszNaDyskietke(const std::string& numerBanku, const std::string& nazwaBanku,
                       const std::string& dataListy);

}  // namespace trelvin
