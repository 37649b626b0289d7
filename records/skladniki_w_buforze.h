// The pay items the pay record and the month's card record share by name, loaded into the
// record buffer the same way from either.
#pragma once

#include "common/global_state.h"

namespace trelvin {

template <class Rekord>
void WpiszWspolneSkladnikiDoBufora(const Rekord& r) {
  Zasadnicza = r.Zasadnicza;
  Funkcyjny = r.Funkcyjny;
  Stazowy = r.Stazowy;
  Premia = r.Premia;
  Specjalny = r.Specjalny;
  Inny = r.Inny;
  Motywacyjny = r.Motywacyjny;
  Wiejski = r.Wiejski;
  Specjalistyczny = r.Specjalistyczny;
  Wychowawczy = r.Wychowawczy;
  Trudnosciowy = r.Trudnosciowy;
  Ekwiwalent = r.Ekwiwalent;
  Nocny = r.Nocny;
  Wyrownania = r.Wyrownania;
  Szkodliwy = r.Szkodliwy;
  StawkaP = r.StawkaP;
  KosztyUzyskania = r.KosztyUzyskania;
  Mieszkaniowy = r.Mieszkaniowy;
  UlgaInwestycyjna = r.UlgaInwestycyjna;
  ZastosStaPOD = r.ZastosStaPOD;
  ZFMRata = r.ZFMRata;
  KZPRata = r.KZPRata;
  KZPSkladka = r.KZPSkladka;
  PotraceniaInne = r.PotraceniaInne;
  Solidarnosc = r.Solidarnosc;
  PZU = r.PZU;
  Potracenie1 = r.Potracenie1;
  Potracenie2 = r.Potracenie2;
  Paszport = r.Paszport;
  Obywatelstwo = r.Obywatelstwo;
  Pielegnacyjny = r.Pielegnacyjny;
  Rodzinny = r.Rodzinny;
  ZWychowawczy = r.ZWychowawczy;
  ZasilekZUS = r.ZasilekZUS;
  IloscOsZR = r.IloscOsZR;
  IloscOsZP = r.IloscOsZP;
  Grupa = r.Grupa;
  DowodOsobisty = r.DowodOsobisty;
}

}  // namespace trelvin
