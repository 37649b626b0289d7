// The PIT-11 window's "&Pobierz z kartotek": the date check, the year gathered
// from the card files and lists at that year's rates, its month rows and year
// boxes shown, and the earlier pay typed that it leaves out named.
#include <optional>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/placa_sprzed_listy_pit11.h"
#include "income_tax/pobranie_pit11.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "printing/karty_list_potwierdzone.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// A computed amount as the window shows it: the regional number text.
std::string Liczba(double kwota) {
  return platform::CStr(BezResztyBinarnej(kwota));
}

// The failure that ended the gathering of the year `rok`, with what the rows
// and the year's boxes leave out because of it: the month it stopped in and
// those after it, or the 13th salary read after the months.
std::string PobranieDoBledu(const RokPit11& rok, const std::string& rokPobrany) {
  const std::string blad =
      "Błąd " + std::to_string(rok.bladNumer) + " w linii " + std::to_string(rok.bladKrok);
  if (rok.miesiecy >= 12)
    return blad + " – sumy roku nie obejmują trzynastki";
  const int miesiac = rok.miesiecy + 1;
  return blad + " – wiersze i sumy roku nie obejmują w całości miesiąca " +
         (miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "-" + rokPobrany +
         (miesiac < 12 ? " ani miesięcy po nim" : "");
}

}  // namespace

// The gathered year replaces the boxes: amounts typed since the last load or
// save are offered first, Tak saving them into the year file, Nie dropping them.
// The year is the one the period boxes name, so a PIT-11 of the year just
// closed is gathered after the new year's first list; its lines' contributions
// are worked at that year's rates, whatever list date is in force; without
// them nothing is gathered. A file that ends the gathering is named with the
// step and the cause, the rows gathered before it shown; a year gathered whole names the
// earlier pay typed in the pay window that its rows leave out. A card of the
// employee's list of that year made on a year changed since is taken only on
// the user's Tak; Nie gathers nothing.
void FrmPit11::cmdPobierz_Click() {
  if (txtDoData.Text().size() < 10 || txtODData.Text().size() < 10) {
    const int odpowiedz =
        platform::MsgBox("Zle wpisana data!", platform::mb::kYesNo + platform::mb::kCritical,
                         "Podaj date w formacie dd-mm-RRRR ");
    if (odpowiedz == platform::answer::kYes)
      return;
  }
  const std::optional<std::string> rokOkresu = RokOkresu();
  if (!rokOkresu || !ZapytajOZmiany())
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(*rokOkresu);
  if (!stawki ||
      !KartyOsobyPotwierdzone(Pracownik(), OkresyRoku(*rokOkresu), "PIT-11", CelPytania::kPobranie))
    return;
  const RokPit11 rok = PobierzRokPit11(Pracownik(), *stawki);
  if (rok.bladNumer != 0)
    PokazBladPliku(rok.bladNumer, PobranieDoBledu(rok, stawki->rok), rok.bladPlik);
  PokazRok(rok);
  if (rok.bladNumer == 0)
    PowiedzOPlacySprzedListy(Pracownik(), rok.sprzedListy);
}

// The gathered year is no typing; the window keeps its employee.
void FrmPit11::PokazRok(const RokPit11& rok) {
  const OknoZeZmianami::Wczytanie wczytanie(*this);
  for (int m = 0; m < rok.miesiecy; ++m) {
    const MiesiacPit11& w = rok.miesiace[m];
    lbLp(m).SetCaption(std::to_string(m + 1));
    const auto pokaz = [](platform::Label& etykieta, const std::optional<double>& kwota) {
      if (kwota)
        etykieta.SetCaption(Liczba(*kwota));
    };
    pokaz(lbPlacaM(m), w.placa);
    pokaz(lbkosztU(m), w.koszty);
    pokaz(lbUlga(m), w.ulga);
    pokaz(LbGodzinyM(m), w.godziny);
    pokaz(LbDodatkiM(m), w.dodatki);
    pokaz(lbNFZ8(m), w.nfz);
    LbRazemM(m).SetCaption(Liczba(w.razem));
    LbSkladkaInd(m).SetCaption(Liczba(w.skladkaZDRI));
    lbZaliczka(m).SetCaption(Liczba(w.zaliczka));
    lbSkladkiZUS(m).SetCaption(Liczba(w.skladkiZUS));
  }
  txtRazemPlaca.SetText(Liczba(rok.placa));
  txtRazemGodziny.SetText(Liczba(rok.godziny));
  txtRazemDodatki.SetText(Liczba(rok.dodatki));
  const auto swiadczenie = [](platform::TextBox& kwota, platform::TextBox& podatek,
                              const std::optional<SwiadczeniePit11>& s) {
    kwota.SetText(s ? Liczba(s->kwota) : "");
    podatek.SetText(s ? Liczba(s->podatek) : "");
  };
  swiadczenie(txtSwUrlopowe, txtZaliczkaSU, rok.urlopowe);
  swiadczenie(txtJubileusz, txtZaliczkaNJ, rok.jubileusze);
  const auto& t = rok.trzynastka;
  txtTrzynastka.SetText(t ? Liczba(t->brutto) : "");
  txtSKLZDIT.SetText(t ? Liczba(t->skladkaZDRI) : "");
  txtNFZT.SetText(t ? Liczba(t->nfz) : "");
  txtSklZUST.SetText(t ? Liczba(t->skladkiZUS) : "");
  txtZaliczkaT.SetText(t ? Liczba(t->podatek) : "");
  txtRazemRazem.SetText(Liczba(rok.razem));
  txtZwolnione.SetText(Liczba(rok.zwolnione));
  txtRazemKoszty.SetText(Liczba(rok.koszty));
  txtNFZRazem.SetText(Liczba(rok.nfz));
  txtRazemUlga.SetText(Liczba(rok.ulga));
  txtRazemZaliczka.SetText(platform::Format(rok.zaliczka, "######,0"));
  txtRazemSkladkiZDRi.SetText(Liczba(rok.skladkaZDRI));
  txtRazemSkladkiZUS.SetText(Liczba(rok.skladkiZUS));
  if (!rok.kodKosztow.empty())
    txtKosztyU.SetText(rok.kodKosztow);
  if (rok.dataOd)
    txtODData.SetText(*rok.dataOd);
  if (rok.zlecenia)
    PokazZlecenia(*rok.zlecenia);

  const TrzynastkaPit11 trzynastka = t.value_or(TrzynastkaPit11{});
  czesciSum_ = CzesciSum{.skladkaZDRI = trzynastka.skladkaZDRI,
                         .nfz = trzynastka.nfz,
                         .skladkiZUS = trzynastka.skladkiZUS,
                         .zaliczki = BezResztyBinarnej(
                             trzynastka.podatek + (rok.urlopowe ? rok.urlopowe->podatek : 0) +
                             (rok.jubileusze ? rok.jubileusze->podatek : 0))};
}

// A contractor's year fills the boxes of the row of mandates, over what they
// held.
void FrmPit11::PokazZlecenia(const ZleceniaPit11& z) {
  txtRMII(kWierszZlecen).SetText(Liczba(z.przychod));
  txtKUII(kKosztyWiersza[kWierszZlecen]).SetText(Liczba(z.koszty));
  txtRazemSkladkiZDRiII(kZdrowotneWiersza[kWierszZlecen]).SetText(Liczba(z.skladkaZDRI));
  txtRazemNFZII(kZdrowotneWiersza[kWierszZlecen]).SetText(Liczba(z.nfz));
  txtSKLZUSII(kWierszZlecen).SetText(Liczba(z.skladkiZUS));
  txtzaliczkaII(kWierszZlecen).SetText(Liczba(z.zaliczka));
  txtZwolnioneZlecen.SetText(Liczba(z.zwolnione));
}

}  // namespace trelvin
