// The annual card printout of the window's employee and year: the question,
// the printer set-up, the title line and the heading block of the employee's
// card, the months, the year totals, the closing section, the common footer and
// the end of the document, with the run's one error trap.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/miesiac_wydruku.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/wiersze_miesiaca.h"
#include "annual_cards/zamkniecie_kartoteki.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The group row and the five rows of column titles, each 132 characters after the
// margin, with their bars where the month rows print theirs.
const std::vector<std::string> kWierszeNaglowka = {
    "|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |"
    "   P  O  T  R  A  C  E  N  I  A     |Placa    | R A Z E M| Inne    | DODATKI |",
    "|DniZUS|ChoroZUS|ZASADNI. |Stazowy |Nadlicz|PodsPodat|"
    "Skl.Emery|KZPrata |Potrace1|PodatBru|Po potrac| Netto    |GodzinyNa| Podstawa|",
    "|DniCHo|ChorPłat|Dod.Funk.|Wiejski |Trudnos|PodstKasy|"
    "Skl.Rento|KZPskład|Potrace2|FundZdr.|Pielegnac|Potraceni3|Składki  | Składki |",
    "|Urlopu|Urlopowe|Nagroda  |Specjal.|DodMies|PodstZUS |"
    "Skl.Chor.   ZFM   |Potr.Inn|Skl.ZdIn|Zas.Rodzi|Na Rach.OR|N F Z    |NFZ 7,75%|",
    "|Nieobe|POD.zZUS|Premia   |Motywacy|Ekwiwal| Brutto  |"
    "RazemSkla|Ubezpiec|    -   |PodatNet|Zasil.ZUS|DoWypłaty |PodatekNt|PodatekNt|",
    "| Etat |StawkaDo|DodatUrlo|Szkodliw| Nocny | Ulga pod|"
    "KosztUzyk|  ZNP   |Solidarn|RazemPot|ZasilWych|SklWypadko|SkZdrInd |SkZdIndyw|",
};

bool ZapytajODrukowanie(const OsobaKartoteki& osoba) {
  const std::string nazwa = osoba.nazwisko + " " + osoba.imie;
  const int odpowiedz =
      platform::MsgBox("Czy chcesz wydrukować kartotekę pracownika " + nazwa,
                       platform::mb::kOkCancel | platform::mb::kQuestion, "Kartoteka " + nazwa);
  if (odpowiedz != platform::answer::kCancel)
    return true;
  platform::MsgBox(" Zrezygnowałeś z drukowania ", platform::mb::kExclamation);
  return false;
}

// The title in 9-point bold; the font turns to 7-point regular before the line
// ends, for the rest of the card.
void DrukujTytul(platform::PrintSurface& wydruk, const OsobaKartoteki& osoba) {
  wydruk.SetFontName("Courier New");
  wydruk.SetFontBold(true);
  wydruk.SetFontSize(9);
  for (const std::string& kawalek :
       {MarginesWydruku, std::string("Kartoteka dla "), osoba.nazwisko, std::string(" "),
        osoba.imie, std::string(" Pesel "), osoba.klucz, std::string(" KodUbezpieczenia "),
        osoba.kodUbezpieczenia, std::string("  za rok "), osoba.Rok()})
    wydruk.PrintPiece(kawalek);
  wydruk.SetFontSize(7);
  wydruk.SetFontBold(false);
  wydruk.Print();
}

// One month of the table: its number and its five value rows.
struct MiesiacTabeli {
  int miesiac;
  std::vector<std::string> wiersze;
};

// The heading, the months and the year totals, their columns widened together
// so that an amount wider than its column is printed whole under its title;
// the heavy lines and the months' light lines widen with them.
void DrukujTabeleRoku(platform::PrintSurface& wydruk, std::vector<MiesiacTabeli> miesiace,
                      std::vector<std::string> sumy) {
  std::vector<std::string> naglowek = kWierszeNaglowka;
  const std::vector<std::size_t> przed = PozycjeKresek(naglowek[1]);
  std::vector<WierszTabeli> wiersze;
  for (std::size_t i : {1, 2, 4, 5})
    wiersze.push_back({&naglowek[i], Dopelnienie::kTytul});
  for (MiesiacTabeli& m : miesiace)
    for (std::string& w : m.wiersze)
      wiersze.push_back({&w, Dopelnienie::kWartosc});
  for (std::string& w : sumy)
    wiersze.push_back({&w, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
  const std::vector<std::size_t> po = PozycjeKresek(naglowek[1]);
  for (std::size_t i : {0, 3})
    naglowek[i] = PoszerzRozpietyWiersz(naglowek[i], przed, po);
  const std::size_t dodatek = po.back() - przed.back();
  LiniaPodwojna = "|" + std::string(130 + dodatek, '=') + "|";
  std::vector<std::string> gora = {LiniaPodwojna};
  gora.insert(gora.end(), naglowek.begin(), naglowek.end());
  gora.push_back(LiniaPodwojna);
  DrukujWiersze(wydruk, MarginesWydruku, gora);
  for (const MiesiacTabeli& m : miesiace) {
    DrukujWiersze(wydruk, MarginesWydruku, m.wiersze);
    wydruk.Print(MarginesWydruku + SeparatorMiesiaca(m.miesiac, dodatek));
  }
  sumy.insert(sumy.begin(), LiniaPodwojna);
  sumy.push_back(LiniaPodwojna);
  DrukujWiersze(wydruk, MarginesWydruku, sumy);
}

}  // namespace

// The months are the cards of the employee's list of the year: a card made on a
// year changed since is printed only on the user's Tak.
void FrmKartotekaRoczna::CmdDrukowanie_Click() {
  if (!ZapytajODrukowanie(osoba_) ||
      !KartyOsobyPotwierdzone(osoba_, OkresyRoku(osoba_.Rok()),
                              "Kartoteka " + osoba_.nazwisko + " " + osoba_.imie))
    return;
  const std::optional<StawkiRoku> stawkiRoku = StawkiRokuDoKroku(osoba_.Rok());
  if (!stawkiRoku)
    return;
  const StawkiRoku& stawki = *stawkiRoku;
  const StawkiPracodawcy pracodawca = StawkiPracodawcyRoku(*stawkiRoku);
  int krok = 0;
  try {
    DrukujTytul(platform::Printer, osoba_);
    SumyRoku sumy;
    std::vector<MiesiacTabeli> miesiace;
    DaneZamkniecia zamkniecie{osoba_, sumy, stawki, pracodawca, "", ""};
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const WartosciMiesiaca w = CzytajMiesiacWydruku(osoba_, miesiac, stawki, krok);
      if (w.kartaOsoby)
        zamkniecie.kontoKarty = w.karta.NumerKontaROR;
      if (!w.NumerKontaListy.empty())
        zamkniecie.kontoListy = w.NumerKontaListy;
      std::vector<std::string> wiersze = WierszeMiesiaca(w, sumy);
      if (wiersze.empty())
        continue;
      miesiace.push_back({miesiac, std::move(wiersze)});
      zamkniecie.miesiace.at(miesiac - 1) = MiesiacPracodawcyZ(w);
      zamkniecie.emerytalnaList += w.EmerytalnaList;
      zamkniecie.rentowaList += w.RentowaList;
    }
    DrukujTabeleRoku(platform::Printer, std::move(miesiace), WierszeSumyRoku(sumy));
    DrukujZamkniecie(platform::Printer, zamkniecie, krok);
    DrukujKoncowke(platform::Printer, osoba_.dataListy);
    platform::Printer.EndDoc();
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok, SlowoNumeru::kWielkie);
    ZakonczPrzerwanyWydruk(platform::Printer);
  }
}

}  // namespace trelvin
