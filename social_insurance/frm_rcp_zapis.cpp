// The save of the contribution-set grid: the names, identifiers, codes, bases,
// health contribution and allowances of every person row written back into the
// set, the other items as read, and the window loaded again to show the result.
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/miesiac_okna.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "social_insurance/frm_rcp.h"

namespace trelvin {
namespace {

// The steps of the save, as a failure names them.
constexpr int kKrokOtwarcia = 1;
constexpr int kKrokZapisu = 2;

// A cell that holds a typed number gives it; any other text keeps the item.
void LiczbaZKomorki(const std::string& tekst, platform::Variant& pozycja) {
  if (const auto liczba = LiczbaWpisana(tekst))
    pozycja = *liczba;
}

}  // namespace

// Rows match records by position, so a set changed since the window was loaded
// (built again meanwhile) is not overwritten: the window says so and shows the
// set as it is now, the corrections dropped.
void FrmRCP::cmdZapiszZmiany_Click() {
  if (ZapiszSiatke() == WynikZapisu::kNiezapisany)
    return;
  ZmianyZapisane();
  wczytajTenSamMiesiac_ = true;
  Unload();
  try {
    frmRCP.Get();
  } catch (const platform::RuntimeError& e) {
    if (e.Number() != platform::err::kObjectUnloaded)
      throw;
  }
}

// The question's Tak keeps the window as it is when the set was not written.
void FrmRCP::ZapiszZmianyOkna() {
  if (ZapiszSiatke() == WynikZapisu::kZapisany)
    ZmianyZapisane();
}

FrmRCP::WynikZapisu FrmRCP::ZapiszSiatke() {
  if (!PlatnikOknaWybrany(miesiac_, "Błąd zapisu"))
    return WynikZapisu::kNiezapisany;
  int krok = kKrokOtwarcia;
  try {
    return ZapiszZmiany(krok) ? WynikZapisu::kZapisany : WynikZapisu::kZbiorZmieniony;
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return WynikZapisu::kNiezapisany;
  }
}

bool FrmRCP::ZapiszZmiany(int& krok) {
  const std::string sciezka = SciezkaZbioruRCP(miesiac_.Okres());
  if (CzytajZbiorRCP(sciezka) != wczytane_) {
    platform::MsgBox("Zbiór RCP zmienił się od wczytania - zmiany nie zostały zapisane",
                     platform::mb::kExclamation, "Błąd zapisu");
    return false;
  }
  krok = kKrokZapisu;
  const std::string tymczasowy = platform::Left(sciezka, sciezka.size() - 4) + ".tym";
  ZastapPlik(sciezka, tymczasowy, [&](platform::RecordWriter& plik) {
    int wiersz = 0;
    for (RekordRCP rekord : wczytane_) {
      ++wiersz;
      const auto komorka = [&](int kolumna) { return MSFlexGrid1.TextMatrix(wiersz, kolumna); };
      rekord.Nazwisko = komorka(1);
      rekord.Imie = komorka(2);
      rekord.Pesel = komorka(3);
      rekord.KodUbezpieczenia = komorka(4);
      LiczbaZKomorki(komorka(kKolumnaPodstawyZUS), rekord.PodstawaZUS);
      LiczbaZKomorki(komorka(kKolumnaPodstawyZdrowotnej), rekord.PodstawaZdrowotna);
      LiczbaZKomorki(komorka(kKolumnaSkladkiZdrowotnej), rekord.SkladkaZdrowotna);
      LiczbaZKomorki(komorka(kKolumnaIlOsZR), rekord.IloscOsZR);
      LiczbaZKomorki(komorka(kKolumnaKwotyZR), rekord.Rodzinny);
      LiczbaZKomorki(komorka(kKolumnaIlOsZP), rekord.IloscOsZP);
      LiczbaZKomorki(komorka(kKolumnaKwotyZP), rekord.Pielegnacyjny);
      ZapiszRekordRCP(plik, rekord);
    }
    return true;
  });
  return true;
}

}  // namespace trelvin
