// The key rule of the per-person record files.
#include "records/klucz_osoby.h"

#include "platform/text.h"

namespace trelvin {
namespace {

bool LiczySieJakoPolskie(const std::string& obywatelstwo, RegulaKlucza regula) {
  switch (regula) {
    case RegulaKlucza::kZeroLubPuste:
      return obywatelstwo.empty() || obywatelstwo == "0";
    case RegulaKlucza::kPelna:
      // The empty test must come first, because front() on an empty string is undefined.
      return obywatelstwo.empty() || obywatelstwo.front() == '0';
    case RegulaKlucza::kWaska:
      return obywatelstwo == "0";
  }
  // Reached only by a value outside the enum; the citizenship then stays as it was.
  return false;
}

}  // namespace

std::string PoliczObywatelstwo(const std::string& obywatelstwo, RegulaKlucza regula) {
  return LiczySieJakoPolskie(obywatelstwo, regula) ? "POLSKIE" : obywatelstwo;
}

std::string KluczOsoby(const std::string& policzoneObywatelstwo, const std::string& pesel,
                       const std::string& paszport) {
  // Expects the counted citizenship: a raw "0" is not "POLSK" and would pick the passport. Nothing
  // is trimmed, so " POLSKIE" is cut to " POLS" and picks the passport too.
  const bool polak = platform::UCase(platform::Left(policzoneObywatelstwo, 5)) == "POLSK";
  return polak ? pesel : paszport;
}

}  // namespace trelvin
