// The rates of one year put in force for the time a window works on a month
// of that year, and the rates in force before put back after.
#pragma once

#include <string>

#include "common/global_state.h"

namespace trelvin {

// The shared rate variables set, for as long as the object lives, to the
// rates of the year `rok` (as CzytajStawkiRoku and WyliczUlamkiStawek set
// them), for a window that works on a month of its own year whatever list
// date is in force; the rates that stood before are put back when it ends.
// A rates file that cannot be read leaves the shared rates as they stood and
// throws the reading's error (53 no file, 76 no folder, 62 a record cut short).
class StawkiRokuNaCzas {
 public:
  explicit StawkiRokuNaCzas(const std::string& rok);
  ~StawkiRokuNaCzas();
  StawkiRokuNaCzas(const StawkiRokuNaCzas&) = delete;
  StawkiRokuNaCzas& operator=(const StawkiRokuNaCzas&) = delete;

 private:
  void Przywroc();

  StanStawek stawki_;
  std::string imieAdministratora_;
  std::string nazwiskoAdministratora_;
};

}  // namespace trelvin
