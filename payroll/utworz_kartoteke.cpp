// The month's card file of the list a window loaded: the question, every
// active employee of the list's person file computed, his funds' bases decided
// by his month, the cards written, the finished copy put in place of the old
// file, the month's stored cards of the set decided again, and the closing
// message.
#include "payroll/utworz_kartoteke.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/odcisk_pliku.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/karta_z_wynikow.h"
#include "payroll/miesiac_zerowania.h"
#include "payroll/placa_zapisana.h"
#include "payroll/pulap_innych_list.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/zbiory_wyliczenia.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// What the run takes from the list's pay file besides the calculation, from
// the copy the run's calculation reads its records in: whether an employee has
// no pay record, to tell him from one whose calculation failed (the
// calculation returns false for both, and has shown its own message only for
// the failure; of a file that cannot be read whole that is a failure the
// calculation reports), and the latest month the records read were zeroed for.
class PlikPlacListy {
 public:
  explicit PlikPlacListy(std::string sciezkaPlac)
      : sciezkaPlac_(std::move(sciezkaPlac)), place_(PlaceWczytanychZbiorow(sciezkaPlac_)) {}

  bool BrakRekordu(const std::string& klucz) const {
    return place_.calyPlik && !ZnajdzPlaceWyliczenia(sciezkaPlac_, klucz);
  }
  // The list date of the latest zeroing; empty when none is known.
  std::string DataZerowania() const { return DataOstatniegoZerowania(place_.rekordy); }

 private:
  std::string sciezkaPlac_;
  PlaceZbiorow place_;
};

// The employee of the person record on the run's list, whom the calculation
// computes next and whose names the card carries.
PracownikOkna OsobaListy(const PracownikOkna& lista, const RekordOsoby& osoba,
                         const std::string& klucz) {
  PracownikOkna pracownik = lista;
  pracownik.klucz = klucz;
  pracownik.kodUbezpieczenia = platform::RTrim(osoba.KodUbezpieczenia);
  pracownik.nazwisko = platform::RTrim(osoba.Nazwisko);
  pracownik.imie = platform::RTrim(osoba.Imie);
  pracownik.numer = osoba.NumerOsoby;
  return pracownik;
}

void PokazBrakDanychPlacowych(const PracownikOkna& pracownik) {
  platform::MsgBox("Brak danych placowych dla " + pracownik.nazwisko + " " + pracownik.imie,
                   mb::kOkOnly + mb::kInformation,
                   "Uzupełnij dane tego pracownika w module Płaca !");
}

// The person's names as the run's messages give them.
std::string NazwiskoImie(const PracownikOkna& pracownik) {
  return pracownik.nazwisko + " " + pracownik.imie;
}

// What the closing message names besides the month: the persons whose
// calculation failed (its message shown), and those whose pay did not cover
// every deduction, with the shortfall left unwithheld.
struct UwagiWykonania {
  std::vector<std::string> niewyliczeni;
  std::vector<std::string> niedobory;
};

// Computes every active employee of the list's person file in its order, while
// the run's WczytaneZbiory lives: a card record for each one computed, and in
// `uwagi` whom the closing message names.
std::vector<RekordKarty> WyliczKartyOsob(const PracownikOkna& lista, const StawkiRoku& stawki,
                                         const PlikPlacListy& plikPlac,
                                         platform::RecordReader& osoby, UwagiWykonania& uwagi) {
  WyliczonaWyplata wyliczona;
  std::vector<RekordKarty> karty;
  while (!osoby.Eof()) {
    RekordOsoby osoba = CzytajRekordOsoby(osoby);
    const std::string klucz = KluczOsoby(osoba, RegulaKlucza::kPelna);
    if (!OsobaAktywna(osoba))
      continue;
    const PracownikOkna pracownik = OsobaListy(lista, osoba, klucz);
    if (WyliczWyplateOsoby(pracownik, stawki, wyliczona, osoba.NumerOsoby) &&
        wyliczona.wynik.policzony) {
      karty.push_back(KartaZWynikow(wyliczona.dane, wyliczona.wynik, osoba, klucz));
      if (karty.back().Niedobor > 0)
        uwagi.niedobory.push_back(NiedoborOsoby(pracownik, karty.back().Niedobor));
    } else if (plikPlac.BrakRekordu(klucz)) {
      PokazBrakDanychPlacowych(pracownik);
    } else {
      uwagi.niewyliczeni.push_back(NazwiskoImie(pracownik));
    }
  }
  return karty;
}

// The calculation knows a card alone; the Labour Fund and FGŚP of a person
// are his month's, over his titles on every list of the payer: the
// cards of the run take the month's bases, the other lists' cards and lines
// as they are with these cards in place of the list's old ones.
void UstalFunduszeKart(const ListaOkna& lista, const std::string& okres, const StawkiRoku& stawki,
                       std::vector<RekordKarty>& karty) {
  MiesiacFunduszuPracy miesiac = MiesiacFunduszuPracy::WczytajListy(lista, okres, stawki);
  for (const RekordKarty& karta : karty)
    miesiac.DodajKarte(karta);
  for (RekordKarty& karta : karty)
    miesiac.UstalFunduszeKarty(karta);
}

// The pay records hold one month only, the one they were last zeroed for: its
// absences, payments and the year's pay before it. A month before that one
// cannot be computed from them; the user is told which month the pay file is
// prepared for and where an earlier month's card is corrected. A month after it
// would be computed without the zeroing that carries the months between into
// the year's pay; the user is told to zero the list for it first. True when the
// list month may be computed.
bool MiesiacDoWyliczenia(const PracownikOkna& lista, const PlikPlacListy& plikPlac) {
  const std::string miesiacPlac = MiesiacDaty(plikPlac.DataZerowania());
  const std::string miesiacListy = MiesiacDaty(lista.dataListy);
  if (miesiacPlac.empty() || miesiacPlac == miesiacListy)
    return true;
  const std::string przygotowany = "Plik płac listy " + lista.skrotListy +
                                   " jest przygotowany na miesiąc " +
                                   MiesiacKomunikatu(miesiacPlac);
  if (miesiacPlac > miesiacListy)
    platform::MsgBox(przygotowany +
                         " (zerowanie za ten miesiąc zostało wykonane) i nie ma już danych "
                         "miesiąca " +
                         MiesiacKomunikatu(miesiacListy) +
                         ". Kartoteka nie została wykonana. Kartotekę wcześniejszego miesiąca "
                         "popraw w oknie „Kartoteka Roczna” pracownika przyciskiem „Edycja "
                         "kartoteki”.",
                     mb::kOkOnly + mb::kExclamation, "Kartoteka z listy plac " + lista.skrotListy);
  else
    platform::MsgBox(przygotowany + ", a data listy jest z miesiąca " +
                         MiesiacKomunikatu(miesiacListy) + ": zerowanie za miesiąc " +
                         MiesiacKomunikatu(miesiacListy) +
                         " nie zostało wykonane. Kartoteka nie została wykonana. Najpierw "
                         "wykonaj zerowanie za miesiąc " +
                         MiesiacKomunikatu(miesiacListy) + ".",
                     mb::kOkOnly + mb::kExclamation, "Kartoteka z listy plac " + lista.skrotListy);
  return false;
}

// The year's earlier cards made on a year changed since (or whose year cannot
// be checked) stay as they are: this month's card counts the year from the
// months' files, but their own outputs take them as made. The user is told
// which and how to make each right, and asked whether to go on.
bool KartyWczesniejszePrzyjete(const PracownikOkna& lista, const std::string& okres,
                               const OdciskiRoku& teraz, RokPlatnika& rok) {
  return PrzyjacZmiany(KartyPrzedMiesiacem(lista, okres, teraz, &rok), CelPytania::kKartoteka,
                       lista.dataListy, "Kartoteka z listy plac " + lista.skrotListy);
}

// The names of a message, separated by commas.
std::string ListaNazw(const std::vector<std::string>& nazwy) {
  std::string tekst;
  for (const std::string& nazwa : nazwy)
    tekst += (tekst.empty() ? "" : ", ") + nazwa;
  return tekst;
}

// The run's closing message: a run in which some calculation failed names
// those left without a card, so that it is not taken for a whole card file;
// one whose pay did not cover every deduction names the shortfall, which no
// output shows as withheld.
void PowiedzOWykonaniu(const PracownikOkna& lista, const std::string& okres,
                       const UwagiWykonania& uwagi) {
  const std::string tytul = "Kartoteka z listy plac " + lista.skrotListy;
  if (uwagi.niewyliczeni.empty() && uwagi.niedobory.empty()) {
    platform::MsgBox("Wykonano kartotekę za " + okres, mb::kOkCancel + mb::kInformation, tytul);
    return;
  }
  std::string tekst = "Wykonano kartotekę za " + okres;
  if (!uwagi.niewyliczeni.empty())
    tekst +=
        " bez kart osób, których płacy nie udało się wyliczyć: " + ListaNazw(uwagi.niewyliczeni) +
        ". Popraw ich dane płacowe i wykonaj kartotekę ponownie.";
  else
    tekst += ".";
  if (!uwagi.niedobory.empty())
    tekst += " " + ZdanieONiedoborach(uwagi.niedobory);
  platform::MsgBox(tekst, mb::kOkOnly + mb::kExclamation, tytul);
}

// The fingerprint of the year the card file was made from, beside it
// (ZapiszOdciskRoku). One that cannot be written leaves the card in place
// beside the mark of a run not finished (ZapiszKarteWToku), which every output
// that takes the card names: the user is told so, and not that the run went
// well. True when it was written.
bool ZapiszOdciskKarty(const PracownikOkna& lista, const std::string& okres,
                       const OdciskiRoku& teraz) {
  try {
    ZapiszOdciskRoku(lista, okres, teraz);
    return true;
  } catch (const platform::RuntimeError&) {
    platform::MsgBox("Wykonano kartotekę za " + okres +
                         ", ale nie zapisano obok niej zapisu roku, " + "z którego ją wykonano (" +
                         SciezkaNaDysku(SciezkaOdciskuRoku(lista, okres)) +
                         "): nie można sprawdzić, czy ten rok później się zmienił. Zwolnij miejsce "
                         "na dysku i wykonaj kartotekę ponownie.",
                     mb::kOkOnly + mb::kExclamation, "Kartoteka z listy plac " + lista.skrotListy);
    return false;
  }
}

}  // namespace

void UtworzKartoteke(const PracownikOkna& lista) {
  if (platform::MsgBox("Czy chcesz wykonać kartotekę z aktualnej na ten miesiac listy płac ",
                       mb::kYesNo + mb::kQuestion,
                       "Wykonanie kartoteki z listy plac za " + lista.dataListy) !=
      platform::answer::kYes)
    return;
  // The step a failure message names. The copy is closed and put in place of the
  // file (step 9) before the closing message, so the message follows a file in place.
  int krok = 2;
  try {
    SprawdzCzescSciezki(ZwyklaNazwa(lista.skrotPlatnika));
    krok = 3;
    SprawdzCzescSciezki(DataZCyfr(lista.dataListy));
    const std::string okres = lista.Okres();
    krok = 4;
    SprawdzCzescSciezki(ZwyklaNazwa(lista.skrotListy));
    const std::string sciezka = SciezkaPlikuKart(lista, okres);
    // The year's rates, read once for the run; a year that cannot be read is
    // refused before anything is read or written.
    const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
    if (!stawki)
      return;
    // The files the calculation reads, read once for the run; the pay file's
    // records first, for the month they were zeroed for.
    WczytaneZbiory zbiory;
    const PlikPlacListy plikPlac(lista.sciezkaPlac);
    if (!MiesiacDoWyliczenia(lista, plikPlac))
      return;
    // The year's earlier months as they stand, read once: for the earlier
    // cards' question, for the calculation's check of the month before's card
    // and for the new card's fingerprint.
    const OdciskiRoku teraz = zbiory.Rok().Odciski(lista, okres);
    if (!KartyWczesniejszePrzyjete(lista, okres, teraz, zbiory.Rok()))
      return;
    zbiory.OdciskiRokuListy(lista, okres, teraz);
    int zapisane = 0;
    UwagiWykonania uwagi;
    ZastapPlik(sciezka, SciezkaObok(sciezka, kTymczasowyKart), [&](platform::RecordWriter& karta) {
      krok = 5;
      platform::RecordReader osoby(lista.sciezkaOsob);
      krok = 6;
      std::vector<RekordKarty> karty = WyliczKartyOsob(lista, *stawki, plikPlac, osoby, uwagi);
      krok = 7;
      UstalFunduszeKart(lista, okres, *stawki, karty);
      for (const RekordKarty& rekord : karty)
        ZapiszRekordKarty(karta, rekord);
      zapisane = static_cast<int>(karty.size());
      krok = 9;
      // The card is whole in its copy; from here until its year's fingerprint
      // is written, the record beside it says the run has not finished.
      ZapiszKarteWToku(lista, okres);
      return true;
    });
    LiczbaOsob = zapisane;
    // What the card came after on the other lists, before the mark of the
    // run not finished goes, so that no card is taken with another run's.
    ZapiszOdciskInnychList(lista, okres, zbiory.Rok());
    if (ZapiszOdciskKarty(lista, okres, teraz))
      PowiedzOWykonaniu(lista, okres, uwagi);
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), krok);
  }
}

std::string NiedoborOsoby(const PracownikOkna& pracownik, double niedobor) {
  return NazwiskoImie(pracownik) + " " + platform::Trim(FormatujKwote10(niedobor)) + " zł";
}

std::string ZdanieONiedoborach(const std::vector<std::string>& niedobory) {
  return "Płaca nie wystarczyła na wszystkie potrącenia; nie potrącono (niedobór): " +
         ListaNazw(niedobory) + ".";
}

}  // namespace trelvin
