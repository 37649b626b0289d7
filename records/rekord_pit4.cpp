// The PIT-4 month file: its 65 items listed once for the reader and the writer.
#include "records/rekord_pit4.h"

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

constexpr const char* kTymczasowyPit4 = "tymczP4.dta";

// Calls `pole` on every item of the month in the file's order.
template <class Rekord, class Pole>
void KazdePole(Rekord& r, Pole pole) {
  // Each column gives its eight rows and then its total, nine items in all, so the five columns
  // fill items 1 to 45. SumaWyplat, for example, starts at item 10 and has its total at 18.
  for (auto* kolumna : {&r.Ilosc, &r.SumaWyplat, &r.Pobrana, &r.Odliczona, &r.Zaliczka}) {
    for (auto& wiersz : kolumna->wiersze)
      pole(wiersz);
    pole(kolumna->razem);
  }
  // Items 46 to 58 do not follow the form's box order: item 47 is box 45 and item 49 is box 44.
  // Sorting them by box would misread existing files.
  pole(r.Zestaw);
  pole(r.KwotaDoPobrania);
  pole(r.ZaliczenieNadplaty);
  pole(r.KwotaZaliczek);
  pole(r.RazemIloscPod);
  pole(r.KwotaDodatkowo);
  pole(r.ZwrotGotowki);
  pole(r.KwotaNaPfron);
  pole(r.KwotaPobranegoPod);
  pole(r.KwotaPotracenia);
  pole(r.KwotaDoWplaty);
  pole(r.KwotaZaliczekK13);
  pole(r.Wyjasnienia);
  for (auto& puste : r.Pola59Do65)
    pole(puste);
}

}  // namespace

RekordPit4 CzytajRekordPit4(platform::RecordReader& plik) {
  RekordPit4 rekord;
  KazdePole(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordPit4(platform::RecordWriter& plik, const RekordPit4& rekord) {
  KazdePole(rekord, [&](const auto& pole) { plik.Write(pole); });
}

RekordPit4 CzytajPlikPit4(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  // One record is read without testing for the end first, so an empty file is an error here, not
  // an empty result.
  return CzytajRekordPit4(plik);
}

void ZapiszPlikPit4(const std::string& sciezka, const RekordPit4& rekord) {
  ZapiszCalyPlik(sciezka, kTymczasowyPit4,
                 [&](platform::RecordWriter& plik) { ZapiszRekordPit4(plik, rekord); });
}

}  // namespace trelvin
