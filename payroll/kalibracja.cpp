// The calibration of the chosen list's pay file against its person file: the
// pay file is rebuilt in the person file's order with one record per person,
// the employee's first pay record or a default record, and made from the person
// file when it is missing.
#include "payroll/kalibracja.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/wartosci_stawek.h"
#include "payroll/pasek_postepu.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The steps of the run that the error message names.
constexpr int kKrokOsoby = 2;
constexpr int kKrokPlace = 3;
constexpr int kKrokZapis = 4;

// Both files count an empty citizenship and one beginning with "0" as Polish.
constexpr RegulaKlucza kRegula = RegulaKlucza::kPelna;

// How a default record takes the person's names and dates: the main run writes
// the names in capitals and no dates; the pay file made anew keeps the names as
// stored and takes the employment dates from the person record.
enum class Tryb { kKalibracja, kNowyPlik };

// The person's employment dates: "dd-mm-rrrr" alone is the hire date,
// "dd-mm-rrrr X dd-mm-rrrr" (21 characters) the hire and the end date.
void WpiszDatyZatrudnienia(RekordPlacy& placa, const std::string& daty) {
  const std::size_t dlugosc = platform::Len(daty);
  if (dlugosc == 21) {
    placa.DataZatrudnienia = platform::Left(daty, 10);
    placa.DataZatrudnieniaDO = platform::Right(daty, 10);
  } else if (dlugosc == 10) {
    placa.DataZatrudnienia = daty;
  }
}

// The pay record of a person who has none: no pay, all five contributions due,
// the first tax rate of the year's rates `stawki`, an employment contract. The record of a person
// keyed by passport carries the passport and citizenship that make up the key,
// so the next calibration finds it.
RekordPlacy DomyslnaPlaca(const RekordOsoby& osoba, const std::string& klucz, int numer, Tryb tryb,
                          const WartosciStawek& stawki) {
  RekordPlacy placa = NowyRekordPlacy();
  const bool wielkie = tryb == Tryb::kKalibracja;
  placa.Nazwisko = wielkie ? platform::UCase(osoba.Nazwisko) : osoba.Nazwisko;
  placa.Imie = wielkie ? platform::UCase(osoba.Imie) : osoba.Imie;
  placa.Pesel = osoba.Pesel;
  placa.KodUbezpieczenia = osoba.KodUbezpieczenia;
  if (tryb == Tryb::kNowyPlik)
    WpiszDatyZatrudnienia(placa, osoba.DataZatrudnienia);
  placa.ZastosStaPOD = platform::Val(stawki.Stawka1) / 100;
  placa.Obywatelstwo = "POLSKIE";
  // A key other than the PESEL is the passport (a passport equal to the PESEL
  // gives the same key either way).
  if (klucz != osoba.Pesel) {
    placa.Paszport = osoba.Paszport;
    placa.Obywatelstwo = osoba.Obywatelstwo;
  }
  placa.Grupa = osoba.Grupa;
  for (platform::Variant* pole :
       {&placa.Pole134, &placa.Pole135, &placa.Pole136, &placa.Pole137, &placa.Pole138,
        &placa.Pole139, &placa.Pole140, &placa.Pole141, &placa.Pole142, &placa.Pole143,
        &placa.Pole144, &placa.Pole145, &placa.WskaznikEtatu, &placa.Pole147, &placa.Pole148,
        &placa.EFPomostowy, &placa.PlacaSprzedListy, &placa.Pole151, &placa.Pole152})
    *pole = "";
  placa.RodzajUmowy = "Umowa o prace";
  placa.NumerKolejny = numer;
  return placa;
}

// Makes the person the chosen employee, as each step of the run does.
void WybierzOsobe(const RekordOsoby& osoba, const std::string& klucz) {
  IdWybranejOsoby = klucz;
  NazwiskoWybranejOsoby = platform::UCase(osoba.Nazwisko);
  ImieWybranejOsoby = platform::UCase(osoba.Imie);
}

// Each key's first pay record in file order, with its citizenship counted.
std::unordered_map<std::string, RekordPlacy> PierwszePlace(std::vector<RekordPlacy> place) {
  std::unordered_map<std::string, RekordPlacy> pierwsze;
  for (RekordPlacy& placa : place) {
    placa.Obywatelstwo = PoliczObywatelstwo(placa.Obywatelstwo, kRegula);
    pierwsze.try_emplace(KluczRekorduPlacy(placa, kRegula), std::move(placa));
  }
  return pierwsze;
}

// The new pay file: for each person the first pay record of the key, with the
// person's surname and its number in the new file, or a default record after
// a message.
std::vector<RekordPlacy> Kalibruj(std::vector<RekordOsoby>& osoby,
                                  const std::vector<RekordPlacy>& place,
                                  const WartosciStawek& stawki) {
  const auto pierwsze = PierwszePlace(place);
  std::vector<RekordPlacy> nowe;
  for (RekordOsoby& osoba : osoby) {
    const int numer = static_cast<int>(nowe.size()) + 1;
    const std::string klucz = KluczOsoby(osoba, kRegula);
    WybierzOsobe(osoba, klucz);
    const auto znaleziona = pierwsze.find(klucz);
    if (znaleziona != pierwsze.end()) {
      nowe.push_back(znaleziona->second);
      nowe.back().Nazwisko = NazwiskoWybranejOsoby;
      nowe.back().NumerKolejny = numer;
      continue;
    }
    platform::MsgBox("Brak danych placowych dla " + NazwiskoWybranejOsoby + " " + ImieWybranejOsoby,
                     platform::mb::kInformation, "Uzupełnij dane tego pracownika w module Płaca !");
    nowe.push_back(DomyslnaPlaca(osoba, klucz, numer, Tryb::kKalibracja, stawki));
  }
  return nowe;
}

// The pay file made anew from the person file, a default record for each person.
std::vector<RekordPlacy> NowyPlikPlac(std::vector<RekordOsoby>& osoby,
                                      const WartosciStawek& stawki) {
  std::vector<RekordPlacy> nowe;
  for (RekordOsoby& osoba : osoby) {
    const std::string klucz = KluczOsoby(osoba, kRegula);
    WybierzOsobe(osoba, klucz);
    nowe.push_back(
        DomyslnaPlaca(osoba, klucz, static_cast<int>(nowe.size()) + 1, Tryb::kNowyPlik, stawki));
  }
  return nowe;
}

// The pay file's records, or nothing when the file is missing.
std::optional<std::vector<RekordPlacy>> CzytajPlaceJesliSa(const std::string& sciezkaPlac) {
  try {
    return CzytajPlace(sciezkaPlac);
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kFileNotFound)
      throw;
  }
  return std::nullopt;
}

}  // namespace

void KalibracjaBazy(const PracownikOkna& lista, platform::Label& Label8,
                    platform::ProgressBar& ProgressBar1) {
  // A default record takes the first tax rate of the list's own year.
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
  if (!stawki)
    return;
  int krok = 1;
  try {
    PokazPasekListy(ProgressBar1);
    krok = kKrokOsoby;
    std::vector<RekordOsoby> osoby = CzytajOsoby(lista.sciezkaOsob, kRegula);
    // Without persons the rebuild would empty the pay file: it is refused.
    if (osoby.empty()) {
      ProgressBar1.SetVisible(false);
      platform::MsgBox("Zbiór personalny jest pusty - kalibracja nie została wykonana",
                       platform::mb::kExclamation, "Kalibracja bazy");
      return;
    }
    krok = kKrokPlace;
    const auto place = CzytajPlaceJesliSa(lista.sciezkaPlac);
    const std::vector<RekordPlacy> nowe =
        place ? Kalibruj(osoby, *place, *stawki) : NowyPlikPlac(osoby, *stawki);
    krok = kKrokZapis;
    ZapiszPlikPlac(lista.sciezkaPlac, kTymczasowyKalibracjiPlac, nowe);
    if (!place)
      platform::MsgBox(
          "Zbior płacowy założono na podstawie zbioru aktualnego zbioru personalnego  ",
          platform::mb::kInformation, "Wprowadz dane płacowe");
    Label8.SetCaption("Wykonane !");
    ProgressBar1.SetVisible(false);
    platform::MsgBox("Kalibracja bazy zostala wykonana", platform::mb::kInformation, " Wykonano");
  } catch (const platform::RuntimeError& blad) {
    ProgressBar1.SetVisible(false);
    PokazBladWLinii(blad.Number(), krok);
  }
}

}  // namespace trelvin
