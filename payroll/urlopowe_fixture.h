// What the tests of the holiday pay share: a March of the holiday sheet with its
// rate and two holiday cells, a block of the sheet holding it, and the holiday
// pay the calculation gives for a month found in the sheet.
#pragma once

#include <optional>
#include <string>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "records/rekord_urlopow.h"

namespace trelvin {

// A month of a block: no rate, every day line numbered and empty.
inline MiesiacUrlopow PustyMiesiacUrlopow() {
  MiesiacUrlopow miesiac;
  miesiac.NazwaMiesiaca = "Miesiac    ";
  miesiac.UrlopowaStawka = "";
  for (int d = 0; d < 31; ++d)
    miesiac.Dni[d] = {d + 1, ""};
  return miesiac;
}

// March with the daily rate `stawka` as typed and the cells "U8" on the 2nd,
// "u4" on the 3rd and "C" on the 4th: two holiday days.
inline MiesiacUrlopow MarzecUrlopow(const std::string& stawka) {
  MiesiacUrlopow marzec = PustyMiesiacUrlopow();
  marzec.UrlopowaStawka = stawka;
  marzec.Dni[1].Wpis = "U8";
  marzec.Dni[2].Wpis = "u4";
  marzec.Dni[3].Wpis = "C";
  return marzec;
}

// The block of the key with the settle flag `rozliczaj` and that March.
inline RekordUrlopow BlokMarca(const std::string& pesel, const std::string& rozliczaj,
                               const std::string& stawka) {
  RekordUrlopow r;
  r.Naglowek = {"NAZWISKO " + pesel, "IMIE", pesel, "  1  1", "", "", {}, 0, rozliczaj};
  for (MiesiacUrlopow& miesiac : r.Miesiace)
    miesiac = PustyMiesiacUrlopow();
  r.Miesiace[2] = MarzecUrlopow(stawka);
  return r;
}

// The holiday days, daily rate and holiday pay of the month.
struct UrlopMiesiaca {
  int dni = 0;
  double stawka = 0;
  double kwota = 0;
};

// What the holiday pay stage gives for the month of the settled block, or for
// none.
inline UrlopMiesiaca WyliczUrlop(const std::optional<MiesiacUrlopow>& miesiac) {
  DaneWyliczenia dane;
  dane.dataListy = "31-03-2009";
  dane.urlop = miesiac;
  Wyliczenie w(dane);
  WyliczUrlopowe(w);
  return {w.wyniki.UrlopDni, w.wyniki.UrlopStawka, w.wyniki.Urlopowe};
}

}  // namespace trelvin
