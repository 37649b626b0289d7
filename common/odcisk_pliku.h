// Fingerprints of the files a stored file was made from, written beside it, so
// that a later reader can tell whether those files changed since
// (payroll/zmiany_od_wykonania asks it of every made file).
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// The fingerprint of the file's bytes as text, "-" for a file not there.
std::string OdciskPliku(const std::string& sciezka);

// Writes the fingerprint text into the file `sciezka` through a whole copy that
// replaces it in one step, so that it is the earlier fingerprint or the new one,
// never a part of either.
void ZapiszOdcisk(const std::string& sciezka, const std::string& odcisk);

// The fingerprint text written into `sciezka`; nothing when there is none to read.
std::optional<std::string> CzytajOdcisk(const std::string& sciezka);

// The fingerprint of the made file `sciezka` written after the fingerprint
// text in the record `sciezkaZapisu`; nothing when the record holds none (one
// written before it was kept) or cannot be read.
std::optional<std::string> CzytajOdciskWykonanego(const std::string& sciezkaZapisu);

// Whether the made file `sciezka` is the one the fingerprint `zapisany` of its
// record `sciezkaZapisu` was written for. Without a record (a file made before
// records were kept) it is taken as it stands; a record there that holds no
// fingerprint of it (written by a version that kept none, or cut) cannot tell,
// and is not taken for a match.
bool ZgodnyZZapisem(const std::string& sciezka, const std::string& sciezkaZapisu,
                    const std::optional<std::string>& zapisany);

}  // namespace trelvin
