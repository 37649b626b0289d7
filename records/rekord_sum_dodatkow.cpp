// The additional-payments sums file: its 38 items listed once for the reader and
// the writer, and the FGŚP item after them.
#include "records/rekord_sum_dodatkow.h"

#include <tuple>

#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// Differs from the name the hours sums file uses, as both kinds of file are written in the "sumy"
// folder.
constexpr const char* kTymczasowySumDodatkow = "tymczD.dta";

// The order of this list is the file's format. It holds references, so the reader fills the record
// through it; the template lets the writer pass a const record.
template <class Rekord>
auto Pola(Rekord& r) {
  return std::tie(r.SciezkaZbioru, r.Pole2, r.SumaPodstawaZUS, r.SumaPodstawaZdrowotna,
                  r.SumaSkladkaZdrowotna, r.SumaSkladkaZDRI, r.StawkaPodatku, r.SumaPodatek,
                  r.SumaKwotaROR, r.SumaDoWyplaty, r.Pole11, r.Pole12, r.Pole13, r.Pole14, r.Pole15,
                  r.Pole16, r.Pole17, r.SkladkaFPZakladu, r.SumaSkladkaEmerytalna,
                  r.SumaSkladkaRentowa, r.SumaSkladkaChorobowa, r.SumaRentowaZakladu, r.SumaNetto,
                  r.Pole24, r.Pole25, r.Pole26, r.Pole27, r.Pole28, r.Pole29, r.Pole30, r.Pole31,
                  r.Pole32, r.Pole33, r.Pole34, r.SumaPole41, r.SumaEmerytalnaZakladu,
                  r.SumaPotracen, r.Pole38);
}

// Catches an item left out or added, but not two items swapped.
static_assert(std::tuple_size_v<decltype(Pola(std::declval<RekordSumDodatkow&>()))> ==
              kPolaSumDodatkow);

}  // namespace

RekordSumDodatkow CzytajRekordSumDodatkow(platform::RecordReader& plik) {
  RekordSumDodatkow rekord;
  std::apply([&](auto&... pole) { plik.Input(pole...); }, Pola(rekord));
  // A line of only 38 items ends here, and the FGŚP then stays empty.
  if (!plik.Eof())
    plik.Input(rekord.SkladkaFGSPZakladu);
  return rekord;
}

void ZapiszRekordSumDodatkow(platform::RecordWriter& plik, const RekordSumDodatkow& rekord) {
  // One Write call takes all 39 items, because the FGŚP must land on the same line; when empty it
  // leaves just a trailing comma.
  std::apply([&](const auto&... pole) { plik.Write(pole..., rekord.SkladkaFGSPZakladu); },
             Pola(rekord));
}

void ZapiszPlikSumDodatkow(const std::string& sciezka, const RekordSumDodatkow& rekord) {
  ZapiszCalyPlik(sciezka, kTymczasowySumDodatkow,
                 [&](platform::RecordWriter& plik) { ZapiszRekordSumDodatkow(plik, rekord); });
}

}  // namespace trelvin
