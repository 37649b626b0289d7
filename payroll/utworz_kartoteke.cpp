// The month's card file of the chosen list: the question, the settings read
// again, every active employee of the person file computed and written, the
// finished copy put in place of the old file, and the closing message.
#include "payroll/utworz_kartoteke.h"

#include <string>
#include <unordered_set>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/ustawienia.h"
#include "payroll/karta_z_wynikow.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The copy of the card file is written here and takes the file's place only when
// every employee has been written, so a run that fails keeps the previous file.
constexpr const char* kTymczasowyKart = "tymcz.kar";

// Tells an employee without a pay record from one whose calculation failed: the
// calculation returns false for both, and has shown its own message only for the
// failure. The keys of the pay file are read once, when first needed; a pay file
// that cannot be read is a failure the calculation has already reported.
class KluczePlac {
 public:
  bool BrakRekordu(const std::string& klucz) {
    if (!wczytane_)
      Wczytaj();
    return czytelne_ && klucze_.count(klucz) == 0;
  }

 private:
  void Wczytaj() {
    wczytane_ = true;
    try {
      platform::RecordReader plik(SciezkaPlac);
      while (!plik.Eof())
        klucze_.insert(KluczRekorduPlacy(CzytajRekordPlacy(plik), RegulaKlucza::kPelna));
      czytelne_ = true;
    } catch (const platform::RuntimeError&) {
      klucze_.clear();
    }
  }

  bool wczytane_ = false;
  bool czytelne_ = false;
  std::unordered_set<std::string> klucze_;
};

// The employee the calculation computes next, and whose names the card carries.
void WybierzOsobe(const RekordOsoby& osoba, const std::string& klucz) {
  IdWybranejOsoby = klucz;
  KodUbezpieczeniaWybranejOsoby = platform::RTrim(osoba.KodUbezpieczenia);
  NazwiskoWybranejOsoby = platform::RTrim(osoba.Nazwisko);
  ImieWybranejOsoby = platform::RTrim(osoba.Imie);
}

void PokazBrakDanychPlacowych() {
  platform::MsgBox("Brak danych placowych dla " + NazwiskoWybranejOsoby + " " + ImieWybranejOsoby,
                   mb::kOkOnly + mb::kInformation,
                   "Uzupełnij dane tego pracownika w module Płaca !");
}

// Computes every active employee of the person file in its order and writes a
// card record for each one computed. Returns the number of records written.
int ZapiszKartyOsob(platform::RecordReader& osoby, platform::RecordWriter& karta) {
  WczytaneZbiory zbiory;
  KluczePlac kluczePlac;
  WyliczonaWyplata wyliczona;
  int zapisane = 0;
  while (!osoby.Eof()) {
    RekordOsoby osoba = CzytajRekordOsoby(osoby);
    const std::string klucz = KluczOsoby(osoba, RegulaKlucza::kPelna);
    if (osoba.StatusAktywnosci != 1)
      continue;
    WybierzOsobe(osoba, klucz);
    if (WyliczWyplateOsoby(wyliczona, osoba.NumerOsoby) && wyliczona.wynik.policzony) {
      ZapiszRekordKarty(karta, KartaZWynikow(wyliczona.dane, wyliczona.wynik, osoba, klucz));
      ++zapisane;
    } else if (kluczePlac.BrakRekordu(klucz)) {
      PokazBrakDanychPlacowych();
    }
  }
  return zapisane;
}

}  // namespace

void UtworzKartoteke() {
  if (platform::MsgBox("Czy chcesz wykonać kartotekę z aktualnej na ten miesiac listy płac ",
                       mb::kYesNo + mb::kQuestion,
                       "Wykonanie kartoteki z listy plac za " + DataListy) !=
      platform::answer::kYes)
    return;
  // The step a failure message names. The copy is closed and put in place of the
  // file (step 9) before the closing message, so the message follows a file in place.
  int krok = 2;
  try {
    WczytajUstawienia(SciezkaDanych);
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika));
    krok = 3;
    SprawdzCzescSciezki(DataZCyfr(DataListy));
    OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
    krok = 4;
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotListy));
    const std::string sciezka = SciezkaPlikuKart(OkresListy);
    int zapisane = 0;
    ZastapPlik(sciezka, SciezkaObok(sciezka, kTymczasowyKart), [&](platform::RecordWriter& karta) {
      krok = 5;
      SciezkaOsob = SciezkaPlikuOsob();
      platform::RecordReader osoby(SciezkaOsob);
      krok = 6;
      zapisane = ZapiszKartyOsob(osoby, karta);
      krok = 9;
      return true;
    });
    LiczbaOsob = zapisane;
    platform::MsgBox("Wykonano kartotekę za " + OkresListy, mb::kOkCancel + mb::kInformation,
                     "Kartoteka z listy plac " + SkrotListy);
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace trelvin
