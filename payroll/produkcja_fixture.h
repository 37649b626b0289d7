// The production list of a payer in Łódź whose March 2009 the wage
// calculation's tests compute: the year's rates and the employees' person and
// pay records.
#pragma once

#include <string>

#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin::produkcja {

// A year of two tax rates (18 % up to 85528, 32 % above) with the disability
// rates given: the employee's, and the employer's (0: the first is both sides').
inline RekordStawek StawkiProdukcji(const std::string& rok, double rentowa,
                                    double rentowaPracodawcy) {
  RekordStawek r;
  r.Stawka1 = "18";
  r.Stawka2 = "32";
  r.ProgI = "85528";
  r.Ubrent = rentowa;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = .1;
  r.StZDI = 7.75;
  r.SklRentPrd = rentowaPracodawcy;
  r.MinBrutto = 1276;
  r.KwotaGRE = 95790;
  r.Rok = rok;
  return r;
}

// The pay record: base pay 3000 and the employee's number, group "p".
inline RekordPlacy PlacaProdukcji(const std::string& nazwisko, const std::string& pesel,
                                  int numer) {
  RekordPlacy r = testkit::Placa(nazwisko, "ANNA", pesel, numer);
  r.Zasadnicza = 3000 + numer;
  r.Grupa = "p";
  return r;
}

// The person record: born on 15-03-1985, full time, group "a".
inline RekordOsoby OsobaProdukcji(const std::string& nazwisko, const std::string& pesel,
                                  int numer) {
  RekordOsoby r = testkit::Osoba(nazwisko, "ANNA", pesel, numer);
  r.DataUrodzenia = "15-03-1985";
  r.Etat = "  1  1";
  r.Grupa = "a";
  return r;
}

}  // namespace trelvin::produkcja
