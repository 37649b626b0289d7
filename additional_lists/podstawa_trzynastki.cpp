// The 13th-salary base over the year's card files and additional lists.
#include "additional_lists/podstawa_trzynastki.h"

#include <array>
#include <optional>

#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/error.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The key of a card record, whole; it is matched as the lines' keys are.
std::string KluczKarty(const RekordKarty& karta) {
  const std::string obywatelstwo = PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kPelna);
  return KluczOsoby(obywatelstwo, karta.Pesel.Text(), karta.Paszport);
}

// The month's contribution base of the employee's first card record. Of every
// card read up to it only the key's items and the base are converted: the
// others' cards cost their reading alone.
double PodstawaZKarty(const std::string& sciezka, const std::string& klucz) {
  static const PolaKarty kPolaPodstawy =
      WybierzPolaKarty(&RekordKarty::Pesel, &RekordKarty::Paszport, &RekordKarty::Obywatelstwo,
                       &RekordKarty::PodstawaZUS);
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return 0;
  // One record takes each card's fields in turn: those read are overwritten.
  RekordKarty karta;
  while (!plik->Eof()) {
    CzytajPolaKarty(*plik, kPolaPodstawy, karta);
    if (KluczLiniiOsoby(KluczKarty(karta), klucz))
      return karta.PodstawaZUS;
  }
  return 0;
}

// What a list adds of the employee's first line: the gross, or for the
// additional payments the amounts of the first five kinds.
double KwotaZLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& l) {
  if (rodzaj != RodzajListyDodatkowej::kDodatki)
    return LiczbaPola(l.Brutto);
  double suma = 0;
  for (const platform::Variant* kwota : {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4, &l.Kwota5})
    suma += LiczbaPola(*kwota);
  return suma;
}

double KwotaZListy(RodzajListyDodatkowej rodzaj, const std::string& sciezka,
                   const std::string& klucz) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  if (!plik)
    return 0;
  // Other people's lines are passed over after their keys.
  while (!plik->Eof()) {
    if (const std::optional<RekordListyDodatkowej> linia = CzytajLinieOsoby(*plik, klucz))
      return KwotaZLinii(rodzaj, *linia);
  }
  return 0;
}

constexpr std::array<RodzajListyDodatkowej, 4> kListyPodstawy = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kUrlopy, RodzajListyDodatkowej::kJubileusze};

}  // namespace

std::optional<double> PodstawaTrzynastki(const ListaOkna& lista, const std::string& rok,
                                         const std::string& klucz) {
  double suma = 0;
  // A year that is not two plain characters names no files of the list.
  if (platform::Len(rok) != 2 || !ZwyklaNazwa(rok))
    return 0;
  std::string sciezka;
  try {
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string okres = rok + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      sciezka = SciezkaPlikuKart(lista, okres);
      suma += PodstawaZKarty(sciezka, klucz);
      for (RodzajListyDodatkowej rodzaj : kListyPodstawy) {
        sciezka = SciezkaListyDodatkowej(rodzaj, lista, okres);
        suma += KwotaZListy(rodzaj, sciezka, klucz);
      }
    }
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), "Podstawa trzynastki nie została wyliczona", sciezka);
    return std::nullopt;
  }
  return Grosze(suma);
}

}  // namespace trelvin
