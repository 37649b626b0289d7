// The folder tree of a payer: <data>\<short name> with the subfolders that hold
// its lists, employees, monthly results and documents, and the master files
// copied into it from the "dane" folder of the program's folder.
#pragma once

#include <string>

namespace trelvin {

enum class DrzewoPlatnika {
  kDodany,   // a payer added in the payer window: 25 subfolders
  kPierwszy  // the first payer, made with a new register: 24 subfolders
};

// Makes <SciezkaDanych>\<skrot>, then its subfolders in order, then copies
// wzorc.kdu into Zus and AngażN.rtf and DodatekT.rtf into Dokumenty, each master
// file that the program's "dane" folder holds. The first failure ends the work
// with its error (75 when the payer's folder exists already); what was made
// before it stays.
void ZalozKatalogiPlatnika(const std::string& skrot, DrzewoPlatnika drzewo);

}  // namespace trelvin
