// The month's stored cards taking the one rule of the funds: after the card
// run and after any save that changes the month (a list line, a card edited),
// every card file of the month of the contribution set holds the Labour Fund
// and FGŚP bases of its persons' whole month.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/sciezki.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

constexpr const char* kFunduszeNieustalone =
    "Podstawy Funduszu Pracy i FGŚP w kartotece nie zostały uaktualnione";

// A card file of the month as read, to be written again when its bases change.
struct PlikKart {
  std::string sciezka;
  std::vector<RekordKarty> karty;
};

}  // namespace

// The list's own cards are added last, as Wczytaj adds them: a person's cards
// on several lists describe him by the list's own.
bool MiesiacFunduszuPracy::UstalZapisaneKarty(const ListaOkna& lista, const std::string& okres,
                                              const StawkiRoku& stawki) {
  MiesiacFunduszuPracy miesiac = Pusty(okres, stawki);
  std::vector<PlikKart> pliki;
  try {
    miesiac.czytany_ = SciezkaRejestruList(lista.skrotPlatnika);
    std::vector<ListaOkna> listy = InneListyZestawu(lista);
    listy.push_back(lista);
    for (const ListaOkna& l : listy) {
      miesiac.DodajPeseleListy(l);
      miesiac.czytany_ = SciezkaPlikuKart(l, okres);
      std::optional<platform::RecordReader> plik = OtworzJesliJest(miesiac.czytany_);
      if (!plik)
        continue;
      PlikKart karty{miesiac.czytany_, {}};
      while (!plik->Eof()) {
        karty.karty.push_back(CzytajRekordKarty(*plik));
        miesiac.DodajKarte(karty.karty.back());
      }
      pliki.push_back(std::move(karty));
    }
    if (pliki.empty())
      return true;
    for (const ListaOkna& l : listy)
      miesiac.DodajLinieListy(l, okres, Trzynastki::kZMiesiaca);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kFunduszeNieustalone, miesiac.czytany_);
    return false;
  }
  for (PlikKart& plik : pliki) {
    bool zmiana = false;
    for (RekordKarty& karta : plik.karty)
      zmiana = miesiac.UstalFunduszeKarty(karta) || zmiana;
    if (!zmiana)
      continue;
    try {
      ZapiszPlikRekordow(plik.sciezka, SciezkaObok(plik.sciezka, kTymczasowyKart),
                         &ZapiszRekordKarty, plik.karty);
    } catch (const platform::RuntimeError& blad) {
      PokazBladPliku(blad.Number(), kFunduszeNieustalone, plik.sciezka);
      return false;
    }
  }
  return true;
}

}  // namespace trelvin
