// The bakery in Kalisz whose month of March 2018 the worked examples compute:
// the person and pay records its employees are made from.
#pragma once

#include <string>

#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin::piekarnia {

inline RekordOsoby OsobaPrzykladu(const std::string& nazwisko, const std::string& imie,
                                  const std::string& pesel, const std::string& urodzony,
                                  const std::string& etat, const std::string& grupa, int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, imie, pesel, numer);
  r.DataUrodzenia = urodzony;
  r.Kod = "62-800";
  r.Miejscowosc = "Kalisz";
  r.Ulica = "Górnośląska";
  r.NrDomu = "7";
  r.Etat = etat;
  r.Grupa = grupa;
  r.UrzadSkarbowy = "US Kalisz";
  return r;
}

// A pay record with every contribution due, the month's relief and the usual costs.
inline RekordPlacy PlacaPrzykladu(const std::string& nazwisko, const std::string& imie,
                                  const std::string& pesel, double zasadnicza,
                                  const std::string& zatrudniony, int numer) {
  RekordPlacy r = testkit::Placa(nazwisko, imie, pesel, numer);
  r.Zasadnicza = zasadnicza;
  r.DataZatrudnienia = zatrudniony;
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Wypadkowa = 1;
  r.Rentowa = 1;
  r.Emerytalna = 1;
  r.Chorobowa = 1;
  r.Zdrowotna = 1;
  return r;
}

}  // namespace trelvin::piekarnia
