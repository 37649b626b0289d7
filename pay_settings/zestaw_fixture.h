// Test support of the bulk changes: a payer with a list registry and the pay
// files of its lists, written through the system's own writers.
#pragma once

#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/files.h"
#include "records/rekord_listy.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"

namespace trelvin::testy {

inline RekordListy Lista(const std::string& nazwa, const std::string& skrot,
                         const std::string& zestaw) {
  RekordListy lista;
  PolaZWpisu(lista, nazwa, skrot, "a", zestaw);
  lista.NumerRekordu = " 1";
  lista.ZestawZUS = "AB";
  return lista;
}

inline RekordPlacy Placa(const std::string& nazwisko, const std::string& pesel) {
  RekordPlacy rekord = NowyRekordPlacy();
  rekord.Nazwisko = nazwisko;
  rekord.Imie = "Jan";
  rekord.Pesel = pesel;
  rekord.Obywatelstwo = "POLSKIE";
  return rekord;
}

// The payer ORVETA with the lists of `listy` in its registry; the data folder
// and the payer become the current ones.
inline void ZalozPlatnika(const testkit::DataFolder& folder,
                          const std::vector<RekordListy>& listy) {
  SciezkaDanych = folder.Text();
  SkrotPlatnika = "ORVETA";
  folder.WriteFile("ORVETA\\bazy\\.keep", "");
  folder.WriteFile("dane\\.keep", "");
  ZapiszRejestrList(listy);
}

inline std::string SciezkaPlacListy(const std::string& skrot) {
  return SciezkaDanych + "\\ORVETA\\bazy\\" + skrot + ".dta";
}

inline void ZapiszPlaceListy(const std::string& skrot, const std::vector<RekordPlacy>& rekordy) {
  ZapiszPlikPlac(SciezkaPlacListy(skrot), kTymczasowyPlac, rekordy);
}

inline std::vector<RekordPlacy> PlaceListy(const std::string& skrot) {
  return CzytajPlace(SciezkaPlacListy(skrot));
}

}  // namespace trelvin::testy
