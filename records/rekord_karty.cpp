// The card file: its 177 fields listed once for the reader and the writer.
#include "records/rekord_karty.h"

#include <cstddef>

#include "platform/numbers.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/plik_rekordow.h"
#include "records/pola_karty_i_placy.h"

namespace trelvin {
namespace {

// Calls `pole` with every field of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolem(Rekord& r, Pole&& pole) {
  // The order of these calls is the file format: adding, dropping or moving one shifts every later
  // field for reader and writer alike. `Rekord` is deduced as const or not, so one list serves
  // both. This call covers fields 1 to 21, and each PoleNN after it carries its own position,
  // which helps to check the count.
  ZaPolamiOsobyISkladnikow(r, pole);
  pole(r.Pole22);
  pole(r.Pole23);
  pole(r.Pole24);
  pole(r.Pole25);
  pole(r.Pole26);
  pole(r.ROR);
  pole(r.Pole28);
  pole(r.Pole29);
  pole(r.KosztyUzyskania);
  pole(r.KwotaUlgi);
  pole(r.Mieszkaniowy);
  pole(r.Pole33);
  pole(r.UlgaInwestycyjna);
  pole(r.ZastosStaPOD);
  pole(r.NumerKontaROR);
  pole(r.Pole37);
  pole(r.ZFMRata);
  pole(r.Pole39);
  pole(r.Pole40);
  pole(r.KZPRata);
  pole(r.KZPSkladka);
  pole(r.ZasilkiNaROR);
  pole(r.PotraceniaInne);
  pole(r.ZwiazekZawodowy);
  pole(r.Solidarnosc);
  pole(r.PZU);
  pole(r.Potracenie2);
  pole(r.Potracenie3);
  // Stands for fields 50 to 87, from Potracenie1 to Grupa, so the list goes on with Pole88.
  ZaPolamiZasilkowIChorob(r, pole);
  pole(r.Pole88);
  pole(r.PodatekBrutto);
  pole(r.Pole90);
  pole(r.Pole91);
  pole(r.Pole92);
  pole(r.Pole93);
  pole(r.Pole94);
  pole(r.SkladkaWypadkowa);
  pole(r.Pole96);
  pole(r.Pole97);
  pole(r.Pole98);
  pole(r.Pole99);
  pole(r.Pole100);
  pole(r.SkladkaRentowa);
  pole(r.Pole102);
  pole(r.Pole103);
  pole(r.Pole104);
  pole(r.Pole105);
  pole(r.Pole106);
  pole(r.SkladkaEmerytalna);
  pole(r.Pole108);
  pole(r.Pole109);
  pole(r.Pole110);
  pole(r.Pole111);
  pole(r.Pole112);
  pole(r.Pole113);
  pole(r.Pole114);
  pole(r.Pole115);
  pole(r.UrlopDni);
  pole(r.UrlopStawka);
  pole(r.Kod);
  pole(r.Miejscowosc);
  pole(r.Ulica);
  pole(r.NrDomu);
  pole(r.Lokal);
  pole(r.Pole123);
  pole(r.Pole124);
  pole(r.Pole125);
  pole(r.DataUrodzenia);
  pole(r.StawkaZdrowotnaIndywidualna);
  pole(r.StawkaDziennaChorobowa);
  pole(r.Pole129);
  pole(r.Pole130);
  pole(r.SkladkaChorobowa);
  pole(r.KasaChorych);
  pole(r.DataListy);
  pole(r.PodatekNetto);
  pole(r.Brutto);
  pole(r.PodstawaPodatku);
  pole(r.Pole137);
  pole(r.PodstawaZdrowotna);
  pole(r.StawkaZdrowotna);
  pole(r.PodstawaZUS);
  pole(r.StawkaEmerytalna);
  pole(r.StawkaRentowa);
  pole(r.StawkaChorobowa);
  pole(r.StawkaWypadkowa);
  pole(r.Pole145);
  pole(r.SkladkaZDRI);
  pole(r.Etat);
  pole(r.ChoroboweZUS);
  pole(r.DoWyplaty);
  pole(r.Status);
  pole(r.Chorobowe);
  pole(r.FlagaEmerytalna);
  pole(r.FlagaRentowa);
  pole(r.FlagaChorobowa);
  pole(r.FlagaWypadkowa);
  pole(r.FlagaZdrowotna);
  pole(r.Pole157);
  pole(r.WskaznikFP);
  pole(r.PodstawaFP);
  pole(r.FGSP);
  pole(r.PodstawaFGSP);
  pole(r.DowodOsobisty);
  pole(r.Pole163);
  pole(r.Pole164);
  pole(r.UrzadSkarbowy);
  pole(r.StawkaRentowaPracodawcy);
  pole(r.SklRentZP);
  pole(r.DniZasilkuMacierzynskiego);
  pole(r.DniZasilkuZUS);
  pole(r.Niedobor);
  pole(r.ZasilkiDoWyplaty);
  pole(r.PodatekOdZasilkow);
  pole(r.UlgaNiewykorzystana);
  pole(r.UlgaZastosowana);
  pole(r.Urlopowe);
  pole(r.ZasilekMacierzynski);
  // Field 177. The total must agree with kPolaKarty, the size of the PolaKarty bitset; its `test`
  // throws for a place beyond it.
  pole(r.Koniec);
}

}  // namespace

RekordKarty CzytajRekordKarty(platform::RecordReader& plik) {
  RekordKarty rekord;
  ZaKazdymPolem(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

int MiejscePolaKarty(const RekordKarty& rekord, const void* pole) {
  int miejsce = -1;
  int numer = 0;
  // Fields have different types, so they are compared by address as plain pointers. The count
  // starts at 0: Brutto, the 135th field, gives 134. `pole` must point into this very `rekord`; a
  // field of another record gives -1.
  ZaKazdymPolem(rekord, [&](const auto& p) {
    if (static_cast<const void*>(&p) == pole)
      miejsce = numer;
    ++numer;
  });
  return miejsce;
}

void CzytajPolaKarty(platform::RecordReader& plik, const PolaKarty& pola, RekordKarty& rekord) {
  CzytanieWybranychPol czytanie(plik);
  std::size_t numer = 0;
  // Every field goes through Dalej, whether wanted or not, and the number grows each time, so that
  // bit n always belongs to the n-th field of the file. With only bit 134 set, Brutto alone is
  // converted.
  ZaKazdymPolem(rekord, [&](auto& pole) { czytanie.Dalej(pole, pola.test(numer++)); });
  czytanie.Pomin();
}

void ZapiszRekordKarty(platform::RecordWriter& plik, const RekordKarty& rekord) {
  // Uses the same walk as CzytajRekordKarty, so a record is written in the order in which it is
  // read.
  ZaKazdymPolem(rekord, [&](const auto& pole) { plik.Write(pole); });
}

std::vector<RekordKarty> CzytajKarty(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordKarty> rekordy;
  // The end is tested only between records: an empty file gives an empty list, while one cut
  // inside a record raises the error and returns none of the records already read.
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordKarty(plik));
  return rekordy;
}

std::string KluczLiniiKarty(const RekordKarty& karta) {
  // The citizenship is counted first, by the rule kPelna, because it decides whether KluczOsoby
  // takes the PESEL or the passport. KluczLinii then brings that key into the form the lines hold,
  // so a comparison with them needs this result and not the bare key.
  return KluczLinii(KluczOsoby(PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kPelna),
                               karta.Pesel.Text(), karta.Paszport));
}

}  // namespace trelvin
