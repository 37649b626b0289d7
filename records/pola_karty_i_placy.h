// The runs of fields the month's card file and the pay file hold in the same places
// under the same names, listed once for both records' field walks.
#pragma once

namespace trelvin {

// Calls `pole` with the record's start, the employee's name, PESEL and insurance
// code, and the pay components: fields 1 to 21 of both files.
template <class Rekord, class Pole>
void ZaPolamiOsobyISkladnikow(Rekord& r, Pole& pole) {
  pole(r.Poczatek);
  pole(r.Nazwisko);
  pole(r.Imie);
  pole(r.Pesel);
  pole(r.KodUbezpieczenia);
  pole(r.Zasadnicza);
  pole(r.Funkcyjny);
  pole(r.Stazowy);
  pole(r.Premia);
  pole(r.Specjalny);
  pole(r.Inny);
  pole(r.Motywacyjny);
  pole(r.Wiejski);
  pole(r.Specjalistyczny);
  pole(r.Wychowawczy);
  pole(r.Trudnosciowy);
  pole(r.Ekwiwalent);
  pole(r.Nocny);
  pole(r.Wyrownania);
  pole(r.Szkodliwy);
  pole(r.StawkaP);
}

// Calls `pole` with the first deduction, the identity papers, the benefits and the four
// sick-leave periods up to the group, fields 50 to 87 of both files.
template <class Rekord, class Pole>
void ZaPolamiZasilkowIChorob(Rekord& r, Pole& pole) {
  pole(r.Potracenie1);
  pole(r.Paszport);
  pole(r.Obywatelstwo);
  pole(r.Pielegnacyjny);
  pole(r.Rodzinny);
  pole(r.ZWychowawczy);
  pole(r.ZasilekZUS);
  pole(r.IloscOsZR);
  pole(r.IloscOsZP);
  pole(r.SredniaCH1);
  pole(r.Liczbadni1);
  pole(r.OkresOd1);
  pole(r.OkresDo1);
  pole(r.KodPrzerwy1);
  pole(r.Ch1Pr);
  pole(r.SredniaCH2);
  pole(r.Liczbadni2);
  pole(r.OkresOd2);
  pole(r.OkresDo2);
  pole(r.KodPrzerwy2);
  pole(r.Ch2Pr);
  pole(r.SredniaCH3);
  pole(r.Liczbadni3);
  pole(r.OkresOd3);
  pole(r.OkresDo3);
  pole(r.KodPrzerwy3);
  pole(r.Ch3Pr);
  pole(r.SredniaCH4);
  pole(r.Liczbadni4);
  pole(r.OkresOd4);
  pole(r.OkresDo4);
  pole(r.KodPrzerwy4);
  pole(r.Ch4Pr);
  pole(r.KwotaCh1);
  pole(r.KwotaCh2);
  pole(r.KwotaCh3);
  pole(r.KwotaCh4);
  pole(r.Grupa);
}

}  // namespace trelvin
