// The list sums file: its 66 values listed once for the reader and the writer.
#include "records/rekord_sum_listy.h"

#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The temporary copy of a sums file, beside it until it takes its place.
constexpr const char* kTymczasowySum = "tymcz.sum";

// Calls `pole` with every value of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolem(Rekord& r, Pole&& pole) {
  pole(r.IloscOsob);
  pole(r.SumaZasadnicza);
  pole(r.SumaStazowy);
  pole(r.SumaWychowawczy);
  pole(r.SumaTrudnosciowy);
  pole(r.SumaPodstawaPodatku);
  pole(r.SumaKZPRata);
  pole(r.SumaPZU);
  pole(r.SumaPotraceniaInne);
  pole(r.SumaPodatekNetto);
  pole(r.SumaPodatekBrutto);
  pole(r.SumaKasaChorych);
  pole(r.SumaPoPotraceniach);
  pole(r.SumaNettoZZasilkami);
  pole(r.SumaFunkcyjny);
  pole(r.SumaWiejski);
  pole(r.SumaPremia);
  pole(r.SumaPodstawaZdrowotna);
  pole(r.SumaKZPSkladka);
  pole(r.SumaSkladkaZDRI);
  pole(r.SumaSolidarnosc);
  pole(r.SumaPielegnacyjny);
  pole(r.SumaROR);
  pole(r.SumaInny);
  pole(r.SumaSpecjalny);
  pole(r.SumaSzkodliwy);
  pole(r.SumaMieszkaniowy);
  pole(r.SumaPodstawaZUS);
  pole(r.SumaZwiazekZawodowy);
  pole(r.SumaZFMRata);
  pole(r.SumaPotracenie1);
  pole(r.SumaRodzinny);
  pole(r.SumaWyrownania);
  pole(r.SumaDoWyplaty);
  pole(r.SumaMotywacyjny);
  pole(r.SumaEkwiwalent);
  pole(r.SumaBrutto);
  pole(r.SumaSkladkaChorobowa);
  pole(r.SumaSkladkaRentowa);
  pole(r.SumaSkladkaEmerytalna);
  pole(r.SumaRazemSkladek);
  pole(r.SumaRazemPotracen);
  pole(r.SumaZasilekZUS2);
  pole(r.Pole44);
  pole(r.SumaDniChorobowe331);
  pole(r.SumaDniChoroboweZUS);
  pole(r.SumaUrlopDni);
  pole(r.SumaDniNieobecnosci);
  pole(r.PodatekOdZasilkowListy);
  pole(r.SumaChoroboweIMacierzynski);
  pole(r.SumaChorobowe);
  pole(r.SumaUrlopowe);
  pole(r.SumaZasilekZUS);
  pole(r.SumaZWychowawczy);
  pole(r.SumaPotracenie2);
  pole(r.SumaPotracenie3);
  pole(r.SkladkaFP);
  pole(r.SkladkaEmerytalnaPracodawcy);
  pole(r.SkladkaWypadkowaPracodawcy);
  pole(r.SkladkaFGSP);
  pole(r.SumaSklRentZP);
  pole(r.SumaEtatow);
  pole(r.SumaNocny);
  pole(r.Pole64);
  pole(r.SkladkaFEP);
  pole(r.SumaZasilkiDoWyplaty);
}

}  // namespace

RekordSumListy CzytajRekordSumListy(platform::RecordReader& plik) {
  RekordSumListy rekord;
  ZaKazdymPolem(rekord, [&](platform::Variant& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordSumListy(platform::RecordWriter& plik, const RekordSumListy& rekord) {
  ZaKazdymPolem(rekord, [&](const platform::Variant& pole) { plik.Write(pole); });
}

void ZapiszPlikSumListy(const std::string& sciezka, const RekordSumListy& rekord) {
  ZapiszCalyPlik(sciezka, kTymczasowySum,
                 [&](platform::RecordWriter& plik) { ZapiszRekordSumListy(plik, rekord); });
}

}  // namespace trelvin
