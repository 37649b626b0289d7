// The jubilee-award and holiday-benefit lists printed: one procedure, the two
// kinds differing in title and message only.
#include "additional_lists/listy_podatkowe.h"

#include <string>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr const char* kPodwojna =
    "|=====|=================================|=========|=========|=========|=========|=========|"
    "==========================|";
constexpr const char* kPojedyncza =
    "|-----|---------------------------------|---------|---------|---------|---------|---------|"
    "--------------------------|";
constexpr const char* kTytuly =
    "| Lp. | Imie        i    Nazwisko       |Podstawa |Podatek  |Netto    |ROR      |DoWypłaty|"
    "Podpis lub numer konta    |";

struct RodzajWydruku {
  const char* tytul;
  const char* brakPliku;
};

RodzajWydruku Rodzaj(RodzajListyDodatkowej rodzaj) {
  if (rodzaj == RodzajListyDodatkowej::kJubileusze)
    return {" Nagrody Jubileuszowe ", "Brak zbioru nagród jubileuszowych !"};
  return {" Świadczenia urlopowe", "Brak zbioru swiadczen urlopowych !"};
}

// A stored amount's cell: dashes only for an item left empty, so a stored 0
// prints as 0,00.
std::string KomorkaPozycji(const platform::Variant& pozycja) {
  const bool pusta = pozycja.IsEmpty() ||
                     (pozycja.Kind() == platform::VariantKind::kText && pozycja.Text().empty());
  return pusta ? "|       - " : "|" + FormatujKwote9(pozycja);
}

struct Sumy {
  double podstawa = 0, podatek = 0, netto = 0, naKonto = 0, doWyplaty = 0;
};

void DrukujWierszListy(platform::PrintSurface& wydruk, int numer, const RekordListyDodatkowej& l,
                       Sumy& sumy) {
  const double netto = LiczbaPola(l.Podstawa) - LiczbaPola(l.Podatek);
  const std::string konto = l.NaKontoROR.Text() == "1"
                                ? "|" + platform::PadRight(l.NumerKontaROR.Text(), 26) + "|"
                                : "|                          |";
  DrukujWiersz(
      wydruk, MarginesWydruku,
      {"| ", FormatujLiczbe3(static_cast<double>(numer)), " |", " ",
       platform::PadRight(l.Imie.Text(), 15), " ", platform::PadRight(l.Nazwisko.Text(), 15), " ",
       KomorkaPozycji(l.Podstawa), KomorkaPozycji(l.Podatek), KomorkaKwoty(netto, 9),
       KomorkaPozycji(l.KwotaROR), KomorkaPozycji(l.DoWyplaty), konto});
  DrukujWiersz(wydruk, MarginesWydruku, {kPojedyncza});
  sumy.podstawa += LiczbaPola(l.Podstawa);
  sumy.podatek += LiczbaPola(l.Podatek);
  sumy.netto += netto;
  sumy.naKonto += LiczbaPola(l.KwotaROR);
  sumy.doWyplaty += LiczbaPola(l.DoWyplaty);
}

void DrukujTabele(platform::PrintSurface& wydruk, platform::RecordReader& plik) {
  Sumy sumy;
  int numer = 0;
  while (!plik.Eof()) {
    const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(plik);
    if (LiczbaPola(linia.Podstawa) == 0)
      continue;
    DrukujWierszListy(wydruk, ++numer, linia, sumy);
  }
  DrukujWiersz(wydruk, MarginesWydruku, {kPodwojna});
  DrukujWiersz(wydruk, MarginesWydruku,
               {"|  X  | Razem                           ", KomorkaKwoty(sumy.podstawa, 9),
                KomorkaKwoty(sumy.podatek, 9), KomorkaKwoty(BezResztyBinarnej(sumy.netto), 9),
                KomorkaKwoty(sumy.naKonto, 9), KomorkaKwoty(sumy.doWyplaty, 9),
                "|            X             |"});
  DrukujWiersz(wydruk, MarginesWydruku, {kPodwojna});
  DrukujKoncowke(wydruk);
  wydruk.EndDoc();
}

}  // namespace

void DrukujListePodatkowa(RodzajListyDodatkowej rodzaj) {
  if (!SprawdzDrukarke()) {
    platform::MsgBox("Zrezygnowałeś z drukowania !", mb::kOkOnly + mb::kInformation, "Rezygnacja");
    return;
  }
  const std::string okres = UstalDate();
  const RodzajWydruku opis = Rodzaj(rodzaj);
  platform::PrintSurface& wydruk = platform::Printer;
  try {
    const std::string sciezka = SciezkaListyDodatkowej(rodzaj, SkrotListy, okres);
    DrukujPoczatek(wydruk, opis.tytul, okres);
    LiniaPodwojna = kPodwojna;
    DrukujWiersze(wydruk, MarginesWydruku, {kPodwojna, kTytuly, kPodwojna});
    std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
    if (!plik) {
      ZakonczPrzerwanyWydruk(wydruk);
      platform::MsgBox(opis.brakPliku, mb::kOkOnly + mb::kInformation, "Rezygnacja");
      return;
    }
    DrukujTabele(wydruk, *plik);
  } catch (const platform::RuntimeError&) {
    ZakonczPrzerwanyWydruk(wydruk);
  }
}

}  // namespace trelvin
