// The holiday sheet: the order of a block's lines and items, their reading and
// writing, and the two readings of a month that the holiday pay needs.
#include "records/rekord_urlopow.h"

#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

std::string SciezkaPlikuUrlopow() {
  return SciezkaDanych + "\\" + SkrotPlatnika + "\\Urlopy\\Ur" + SkrotListy +
         platform::Right(DataListy, 4) + ".dta";
}

NaglowekUrlopow CzytajNaglowekUrlopow(platform::RecordReader& plik) {
  NaglowekUrlopow n;
  plik.Input(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Przenies, n.UrlopNalezny, n.Pole07, n.Pole08,
             n.RozliczajWLiscie);
  return n;
}

MiesiacUrlopow CzytajMiesiacUrlopow(platform::RecordReader& plik) {
  MiesiacUrlopow miesiac;
  plik.Input(miesiac.NazwaMiesiaca, miesiac.UrlopowaStawka);
  for (DzienUrlopow& dzien : miesiac.Dni)
    plik.Input(dzien.NrDnia, dzien.Wpis);
  return miesiac;
}

RekordUrlopow CzytajRekordUrlopow(platform::RecordReader& plik) {
  RekordUrlopow rekord;
  rekord.Naglowek = CzytajNaglowekUrlopow(plik);
  for (MiesiacUrlopow& miesiac : rekord.Miesiace)
    miesiac = CzytajMiesiacUrlopow(plik);
  return rekord;
}

void ZapiszRekordUrlopow(platform::RecordWriter& plik, const RekordUrlopow& rekord) {
  const NaglowekUrlopow& n = rekord.Naglowek;
  plik.Write(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Przenies, n.UrlopNalezny, n.Pole07, n.Pole08,
             n.RozliczajWLiscie);
  for (const MiesiacUrlopow& miesiac : rekord.Miesiace) {
    plik.Write(miesiac.NazwaMiesiaca, miesiac.UrlopowaStawka);
    for (const DzienUrlopow& dzien : miesiac.Dni)
      plik.Write(dzien.NrDnia, dzien.Wpis);
  }
}

std::vector<RekordUrlopow> CzytajUrlopy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordUrlopow> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordUrlopow(plik));
  return rekordy;
}

bool JestUrlopem(const platform::Variant& wpis) {
  const std::string pierwszy = platform::Left(wpis.Text(), 1);
  return pierwszy == "U" || pierwszy == "u";
}

double GodzinyUrlopu(const std::string& wpis) {
  return platform::Val(platform::Right(wpis, 1));
}

double StawkaUrlopowa(const MiesiacUrlopow& miesiac) {
  return platform::Val(PrzecinekNaKropke(miesiac.UrlopowaStawka.Text()));
}

}  // namespace trelvin
