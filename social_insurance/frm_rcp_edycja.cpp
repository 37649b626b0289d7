// The correction of one cell of the contribution-set grid: the answer to an input
// box replaces the cell's text; no other cell changes until the window is loaded
// again.
#include <cstddef>
#include <optional>
#include <string>

#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "social_insurance/bloki_kedu.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu.h"

namespace trelvin {
namespace {

// What a column a save writes back as a number takes, as the settlement file
// writes it: an amount to the grosz no wider than its field, or a count of
// persons of the field's two digits; nothing for the other columns.
struct LiczbaKolumny {
  double najwieksza = 0;
  bool calkowita = false;
  RodzajLiczby rodzaj = RodzajLiczby::kDowolna;
};

std::optional<LiczbaKolumny> LiczbaWKolumnie(int kolumna) {
  const auto kwota = [](std::size_t szerokosc) {
    return LiczbaKolumny{NajwiekszaKwotaKEDU(szerokosc), false, RodzajLiczby::kKwota};
  };
  switch (kolumna) {
    case kKolumnaPodstawyZUS:
    case kKolumnaPodstawyZdrowotnej:
      return kwota(kSzerokoscPodstawyRCA);
    case kKolumnaSkladkiZdrowotnej:
    case kKolumnaKwotyZR:
    case kKolumnaKwotyZP:
      return kwota(kSzerokoscKwotyRCA);
    case kKolumnaIlOsZR:
    case kKolumnaIlOsZP:
      return LiczbaKolumny{kNajwiecejOsobKEDU, true, RodzajLiczby::kDowolna};
    default:
      return std::nullopt;
  }
}

}  // namespace

// An empty answer (Cancel among them) and "0" leave the cell as it was; so does
// in a column of numbers any text that is not a number the set's file could
// declare, which the message names by the column's heading: an amount below 0,
// with part of a grosz or wider than its field, a count of persons that is not
// whole or has more than two digits.
void FrmRCP::MSFlexGrid1_Click() {
  const int wiersz = MSFlexGrid1.Row();
  const int kolumna = MSFlexGrid1.Col();
  const std::string tekst = MSFlexGrid1.TextMatrix(wiersz, kolumna);
  const std::string odpowiedz =
      platform::InputBox("Podaj zmienioną wartość z pozycji -" + std::to_string(wiersz) +
                             "\nwartość zmieniana = " + tekst,
                         "Zmiana nazwy towaru! pozycja " + std::to_string(wiersz), tekst);
  if (odpowiedz.empty() || odpowiedz == "0")
    return;
  const std::optional<LiczbaKolumny> liczba = LiczbaWKolumnie(kolumna);
  if (liczba && !LiczbyWpisanePoprawne({{.etykieta = MSFlexGrid1.TextMatrix(0, kolumna),
                                         .tekst = odpowiedz,
                                         .najwieksza = liczba->najwieksza,
                                         .calkowita = liczba->calkowita,
                                         .rodzaj = liczba->rodzaj}}))
    return;
  MSFlexGrid1.SetTextMatrix(wiersz, kolumna, odpowiedz);
  ZaznaczZmiane();
}

}  // namespace trelvin
