// The PIT-11 information and the PIT-40 return printed onto their pre-printed
// forms from the employee's saved year and the PIT-11 window's boxes.
#pragma once

#include <string>

#include "platform/print_surface.h"
#include "records/rekord_pit11.h"

namespace trelvin {

// The window's boxes the printouts read, as typed or shown.
struct PolaDrukuPit11 {
  std::string klucz;         // the employee the window works for
  std::string sciezkaPit11;  // the year file of his list the window keeps
  std::string sciezkaOsob;   // the person file of his list: a foreigner's citizenship
  std::string rok;           // that file's year, of the list date the window keeps
  std::string odData;
  std::string kosztyU;
  std::string razemRazem;
  std::string razemKoszty;
  std::string razemZaliczka;
  std::string skladkiZUS;
  std::string nfz;
  std::string przychody77;
  std::string przychody78;
  bool informacjaPitR = false;
};

// The PIT-11 on two sides, after the question naming the list year.
void DrukujPit11(platform::PrintSurface& wydruk, const PolaDrukuPit11& pola);

// The PIT-40 on three sides with the annual tax at the rates of the form's year
// (`rok`), signed by that year's administrator, whatever list date is in force
// when it prints.
void DrukujPit40(platform::PrintSurface& wydruk, const PolaDrukuPit11& pola);

// The employee's address on both forms, after the margin `M`: the commune,
// street, house number right-aligned in six and flat; then the town, postal code
// and post office.
std::string LiniaUlicyPodatnika(const std::string& M, const RekordPit11& r);
std::string LiniaMiejscowosciPodatnika(const std::string& M, const RekordPit11& r);

}  // namespace trelvin
