// The hours sums file: its 38 items listed once for the reader and the writer,
// and the FGŚP item after them.
#include "records/rekord_sum_godzin.h"

#include <tuple>

#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The rewrite goes through this file first, so it must not be the name of a real sums file.
constexpr const char* kTymczasowySumGodzin = "tymczG.dta";

// Reader and writer share this one order, so moving an entry changes the file's format for both.
// Names are no guide to the place: Pole32 is the 26th item.
template <class Rekord>
auto Pola(Rekord& r) {
  return std::tie(r.SciezkaZbioru, r.Pole2, r.SumaBrutto, r.SumaPodstawaZdrowotna,
                  r.SumaSkladkaZdrowotna, r.SumaSkladkaZDRI, r.StawkaPodatku, r.SumaPodatek,
                  r.SumaKwotaROR, r.SumaDoWyplaty, r.SumaGodziny1, r.SumaGodziny2, r.SumaGodziny3,
                  r.SumaGodziny4, r.SumaGodziny5, r.SumaGodziny6, r.SumaGodziny7,
                  r.SkladkaFPZakladu, r.SumaSkladkaEmerytalna, r.SumaSkladkaRentowa,
                  r.SumaSkladkaChorobowa, r.SumaRentowaZakladu, r.SumaNetto, r.Stawka6, r.Stawka7,
                  r.Pole32, r.SumaKwota1, r.SumaKwota2, r.SumaKwota3, r.SumaKwota4, r.SumaKwota5,
                  r.SumaKwota6, r.SumaKwota7, r.SumaRazemKwota, r.SumaPotracenie,
                  r.SumaEmerytalnaZakladu, r.SumaPotracen, r.EtatG);
}

// Only the count is checked here; the order is covered by the test that compares the written line.
static_assert(std::tuple_size_v<decltype(Pola(std::declval<RekordSumGodzin&>()))> ==
              kPolaSumGodzin);

}  // namespace

RekordSumGodzin CzytajRekordSumGodzin(platform::RecordReader& plik) {
  RekordSumGodzin rekord;
  std::apply([&](auto&... pole) { plik.Input(pole...); }, Pola(rekord));
  // More input after the 38th item means that the FGŚP was kept. Reading it without this check
  // would fail on an older file with a read past the end.
  if (!plik.Eof())
    plik.Input(rekord.SkladkaFGSPZakladu);
  return rekord;
}

void ZapiszRekordSumGodzin(platform::RecordWriter& plik, const RekordSumGodzin& rekord) {
  // The FGŚP is added to the argument list rather than to Pola, which keeps the required part at
  // 38 items.
  std::apply([&](const auto&... pole) { plik.Write(pole..., rekord.SkladkaFGSPZakladu); },
             Pola(rekord));
}

void ZapiszPlikSumGodzin(const std::string& sciezka, const RekordSumGodzin& rekord) {
  ZapiszCalyPlik(sciezka, kTymczasowySumGodzin,
                 [&](platform::RecordWriter& plik) { ZapiszRekordSumGodzin(plik, rekord); });
}

}  // namespace trelvin
