// The additional-list record: its 44 items listed once for the reader and the
// writer, and the paths of the five kinds of list.
#include "records/rekord_listy_dodatkowej.h"

#include <tuple>
#include <utility>

#include "common/sciezki.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// The record's items in the order of the file.
template <class Rekord>
auto Pola(Rekord& r) {
  return std::tie(r.Nazwisko, r.Imie, r.Pesel, r.KodUbezpieczenia, r.Podstawa, r.Brutto,
                  r.PodstawaZdrowotna, r.SkladkaZdrowotna, r.SkladkaZDRI, r.StawkaPodatku,
                  r.Podatek, r.KwotaROR, r.DoWyplaty, r.NumerKontaROR, r.NaKontoROR, r.BruttoOd01,
                  r.Godziny1, r.Godziny2, r.Godziny3, r.Godziny4, r.Godziny5, r.Godziny6,
                  r.Godziny7, r.RazemGodziny, r.Stawka1, r.Stawka2, r.Stawka3, r.Stawka4, r.Stawka5,
                  r.Stawka6, r.Stawka7, r.Pole32, r.Kwota1, r.Kwota2, r.Kwota3, r.Kwota4, r.Kwota5,
                  r.Kwota6, r.Kwota7, r.RazemKwota, r.Potracenie, r.DoWyplatyPoPotraceniu,
                  r.Trudnosciowy, r.EtatG);
}

static_assert(std::tuple_size_v<decltype(Pola(std::declval<RekordListyDodatkowej&>()))> ==
              kPolaListyDodatkowej);

struct MiejsceListy {
  const char* folder;
  const char* znak;
};

MiejsceListy Miejsce(RodzajListyDodatkowej rodzaj) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kGodziny:
      return {"Godziny", "God"};
    case RodzajListyDodatkowej::kDodatki:
      return {"Dodatki", "Dod"};
    case RodzajListyDodatkowej::kTrzynastki:
      return {"Trzynastki", "Trz"};
    case RodzajListyDodatkowej::kJubileusze:
      return {"Jubileu", "Jub"};
    case RodzajListyDodatkowej::kUrlopy:
      break;
  }
  return {"Urlopy", "SwU"};
}

}  // namespace

RekordListyDodatkowej CzytajRekordListyDodatkowej(platform::RecordReader& plik) {
  RekordListyDodatkowej rekord;
  std::apply([&](auto&... pole) { plik.Input(pole...); }, Pola(rekord));
  return rekord;
}

void ZapiszRekordListyDodatkowej(platform::RecordWriter& plik,
                                 const RekordListyDodatkowej& rekord) {
  std::apply([&](const auto&... pole) { plik.Write(pole...); }, Pola(rekord));
}

std::vector<RekordListyDodatkowej> CzytajListeDodatkowa(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordListyDodatkowej> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordListyDodatkowej(plik));
  return rekordy;
}

std::string SciezkaListyDodatkowej(RodzajListyDodatkowej rodzaj, const std::string& skrotListy,
                                   const std::string& okres) {
  const MiejsceListy miejsce = Miejsce(rodzaj);
  const std::string okresPliku =
      rodzaj == RodzajListyDodatkowej::kTrzynastki ? platform::Left(okres, 2) : okres;
  return FolderPlatnika() + "\\" + miejsce.folder + "\\" + skrotListy + miejsce.znak + okresPliku +
         ".dta";
}

}  // namespace trelvin
