// The rates of one year put in force for the time a window works on a month
// of that year, and the rates in force before put back after.
#pragma once

#include <optional>
#include <string>

#include "common/global_state.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The shared rate variables set, for as long as the object lives, to the
// rates of the year `rok` (as CzytajStawkiRoku and WyliczUlamkiStawek set
// them), for a window that works on a month of its own year whatever list
// date is in force; the rates that stood before are put back when it ends.
// A rates file that cannot be read, or that holds no record of the year, leaves
// the shared rates as they stood and throws: the reading's error (53 no file,
// 76 no folder, 62 a record cut short), or 62 for a file that ends without
// the year's record, so that no step works at another year's rates.
class StawkiRokuNaCzas {
 public:
  explicit StawkiRokuNaCzas(const std::string& rok);
  // The rates already read put in force, for the parts of a step that still
  // read the shared rates.
  explicit StawkiRokuNaCzas(const StawkiRoku& stawki);
  ~StawkiRokuNaCzas();
  StawkiRokuNaCzas(const StawkiRokuNaCzas&) = delete;
  StawkiRokuNaCzas& operator=(const StawkiRokuNaCzas&) = delete;

 private:
  void Przywroc();

  StanStawek stawki_;
  std::string imieAdministratora_;
  std::string nazwiskoAdministratora_;
};

// The rates of the year `rok` in force for a step, or, when they cannot be put
// in force, none: the refusal is then told naming the year and the rates file
// (PokazBladStawekRoku) and the step is not to run.
std::optional<StawkiRokuNaCzas> StawkiRokuNaCzasDoKroku(const std::string& rok);

}  // namespace trelvin
