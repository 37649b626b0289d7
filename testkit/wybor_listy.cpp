// The shared list and list date changed as the chooser and the main window do.
#include "testkit/wybor_listy.h"

#include "common/global_state.h"
#include "common/sciezki.h"

namespace testkit {

void WybierzListe(const std::string& skrot) {
  trelvin::OpisListy = skrot;
  trelvin::NazwaListy = skrot;
  trelvin::SkrotListy = skrot;
  trelvin::SciezkaPlac = trelvin::SciezkaPlikuPlac();
  trelvin::SciezkaOsob = trelvin::SciezkaPlikuOsob();
}

void ZmienDateListy(const std::string& data) {
  trelvin::DataListy = data;
  trelvin::OkresListy = trelvin::OkresDatyListy(data);
}

}  // namespace testkit
