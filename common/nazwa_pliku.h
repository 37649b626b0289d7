// The checks that a typed text may become the name of a file or folder in the data
// folder: payer and list short names name folders and file stems, so a separator,
// a blank or ".." in them would reach outside the payer's folder; the list date's
// period becomes part of monthly file names.
#pragma once

#include <string>

namespace trelvin {

// Whether the text is a plain name: one or more letters (Polish letters among
// them), digits, "_" and "-", nothing else, and no reserved name.
bool ZwyklaNazwa(const std::string& nazwa);

// Whether a piece of a file name taken from data (a short name, a period, an
// employee's key) stays inside its folder: no "\\", "/", ":" or "..". An empty
// piece passes.
bool CzescNazwyPliku(const std::string& czesc);

// The text with every character a plain name may not hold (all but letters,
// Polish letters among them, digits, "_" and "-") turned into "_": a typed name
// that becomes part of a file name then stays inside its folder ("O'Brien" gives
// "O_Brien").
std::string ZnakiNazwyPliku(const std::string& tekst);

// Whether the list date is "dd-mm-rrrr" of digits.
bool DataZCyfr(const std::string& data);

// Error 52 (bad file name) when a check of the names that build a path failed:
// the path builders call it before they build, so no path leaves the payer's folder.
void SprawdzCzescSciezki(bool poprawna);

// Whether the name, in any letter case, is one the system keeps for itself beside
// payer folders and list files: the master files folder "dane" and the stems of
// the temporary and working files ("tymcz", "tym", "baza1"). A payer or list of
// such a name would share its folder or files with them.
bool NazwaZastrzezona(const std::string& nazwa);

// The message a window shows when the short name typed is a reserved name.
std::string KomunikatNazwyZastrzezonej(const std::string& nazwa);

}  // namespace trelvin
