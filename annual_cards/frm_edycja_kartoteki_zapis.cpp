// The month card editor's saving: the 49 amounts of its boxes, recomputed first
// where the user changed what the recomputation reads or fills, into the
// editor's employee's record of the typed month's card file (asked first when
// that is not the month loaded); every other field, and every other record, goes back as read;
// the funds are decided from the month wherever they are shown.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/przepisanie_karty.h"
#include "common/sciezki.h"
#include "payroll/rok_platnika.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

namespace trelvin {
namespace {

// The steps of the saving a failure message names.
constexpr KrokiPrzepisania kKrokiZapisu{2, 3, 4};

}  // namespace

// "&Zapisz zmiany" saves into the month the box names.
void FrmEdycjaKartoteki::cmdZapisz_Click() {
  ZapiszDoMiesiaca(txtDataKartoteki.Text());
}

// The typed changes offered before another month is loaded or the window closes
// are the loaded month's, whatever month the box names by then.
void FrmEdycjaKartoteki::ZapiszZmianyOkna() {
  ZapiszDoMiesiaca(OkresWczytany.value_or(txtDataKartoteki.Text()));
}

// Until a month is loaded the boxes hold no record, so nothing is saved: the
// empty boxes would zero the month's amounts. The tax rate is the one box read
// in the regional form: a changed text that is no such number refuses the whole
// save. Nor is anything saved while a changed box holds a number not typed
// whole, too large for it or not of its kind; a box left as loaded keeps the
// record's value. A month other than the loaded one is written only when the
// user confirms it; once written, the boxes are that month's record. A changed
// base changes the person's month: the month's cards of every list of the set
// take their funds' bases again, at the rates of the month's year (a year
// without them is told, and the cards keep their bases). The later months
// whose cards the save leaves on a year changed since are named after it; a
// month whose card run is refused offers to take its card on the year as it
// stands, the one way such a card leaves an old year.
void FrmEdycjaKartoteki::ZapiszDoMiesiaca(const std::string& okres) {
  if (!OkresWczytany) {
    platform::MsgBox("Najpierw wczytaj miesiąc kartoteki !", platform::mb::kExclamation,
                     "Błąd zapisu");
    return;
  }
  if (PoleZmienione(txtStawkaP) && !platform::IsNumeric(txtStawkaP.Text())) {
    platform::MsgBox("Źle wpisana stawka podatkowa - zmiany nie zostały zapisane",
                     platform::mb::kCritical, "Błąd zapisu");
    return;
  }
  if (!LiczbyKartyPoprawne())
    return;
  if (!ZapisDoInnegoMiesiacaPotwierdzony(okres))
    return;
  // A recomputation of another month's year is no recomputation of this one.
  if (przeliczenie_ && przeliczenie_->okres != okres)
    przeliczenie_.reset();
  if (!PrzeliczonePrzedZapisem(okres))
    return;
  std::optional<RekordKarty> zapisana;
  const auto wpisz = [this, &zapisana](RekordKarty& karta) {
    WpiszPolaDoKarty(karta);
    zapisana = karta;
  };
  if (PrzepiszKartePracownika(osoba_, okres, kKrokiZapisu, wpisz) && zapisana) {
    OkresWczytany = okres;
    ZapamietajWczytane(*zapisana);
    ZmianyZapisane();
    // Both questions read the year as the save left it, once.
    RokPlatnika rok;
    PowiedzOKartachPoZmianie(osoba_, okres, rok);
    ZaproponujPrzyjecieKarty(osoba_, okres, rok);
  }
}

// A card is kept as the card run makes it from the same boxes: boxes of the
// recomputation left as loaded keep the stored card, boxes as the last recomputation of that month
// left them are kept as shown, and any other change is recomputed first (its
// refusal refuses the save; a base of 0 is taken as typed, an empty gross is
// refused). A gross changed while every base stays as it was
// is refused naming them: the bases would be another gross's.
bool FrmEdycjaKartoteki::PrzeliczonePrzedZapisem(const std::string& okres) {
  const std::vector<const platform::TextBox*> pola = PolaPrzeliczenia();
  if (std::none_of(pola.begin(), pola.end(), [this](const platform::TextBox* pole) {
        return ZmienionePoPrzeliczeniu(*pole);
      }))
    return true;
  const bool podstawyJakByly = !ZmienionePoPrzeliczeniu(txtPodstawaPodatku) &&
                               !ZmienionePoPrzeliczeniu(txtPodstawaZdrowotna) &&
                               !ZmienionePoPrzeliczeniu(txtPodstawaZUS);
  if (ZmienionePoPrzeliczeniu(txtBrutto) && podstawyJakByly) {
    platform::MsgBox("Zmieniono kwotę „" + Label3.Caption() + "”, a podstawy „" +
                         LbPodstawaPodatku.Caption() + "”, „" + lbPodstZDRowotna.Caption() +
                         "” i „" + Label18.Caption() +
                         "” są jak były.\r\nWpisz podstawy nowej kwoty brutto albo naciśnij "
                         "„Przelicz”, jeśli mają zostać – zmiany nie zostały zapisane.",
                     platform::mb::kCritical, "Błąd zapisu");
    return false;
  }
  return BruttoWpisane() && PrzeliczMiesiac(okres);
}

bool FrmEdycjaKartoteki::ZmienionePoPrzeliczeniu(const platform::TextBox& pole) const {
  return przeliczenie_ ? przeliczenie_->teksty.Zmienione(pole) : PoleZmienione(pole);
}

// The boxes hold the loaded month's amounts: a save into another month would
// replace that month's record with them, so it happens only after a yes.
bool FrmEdycjaKartoteki::ZapisDoInnegoMiesiacaPotwierdzony(const std::string& okres) const {
  if (*OkresWczytany == okres)
    return true;
  const std::string pytanie = "Wczytane są dane za miesiąc " + *OkresWczytany +
                              ", a zapis ma nastąpić do miesiąca " + okres +
                              ".\r\nCzy zastąpić dane pracownika za " + okres + " danymi z okna ?";
  return platform::MsgBox(pytanie, platform::mb::kYesNo | platform::mb::kQuestion,
                          "Zapis do innego miesiąca") == platform::answer::kYes;
}

// A box whose text is as loaded gives the value the loaded record holds; a
// changed one the number typed.
double FrmEdycjaKartoteki::WartoscPola(const platform::TextBox& pole, double zapisana) const {
  return PoleZmienione(pole) ? LiczbaZPola(pole) : zapisana;
}

platform::Variant FrmEdycjaKartoteki::WartoscPola(const platform::TextBox& pole,
                                                  const platform::Variant& zapisana) const {
  return PoleZmienione(pole) ? platform::Variant(LiczbaZPola(pole)) : zapisana;
}

void FrmEdycjaKartoteki::WpiszPolaDoKarty(RekordKarty& k) const {
  const RekordKarty& w = kartaWczytana_;
  k.Zasadnicza = WartoscPola(txtZasadnicza, w.Zasadnicza);
  k.Funkcyjny = WartoscPola(txtFunkcyjny, w.Funkcyjny);
  k.Stazowy = WartoscPola(txtStazowy, w.Stazowy);
  k.Premia = WartoscPola(txtPremia, w.Premia);
  k.Specjalny = WartoscPola(txtSpecjalny, w.Specjalny);
  k.Inny = WartoscPola(txtInny, w.Inny);
  k.Motywacyjny = WartoscPola(txtMotywacyjny, w.Motywacyjny);
  k.Wiejski = WartoscPola(txtWiejski, w.Wiejski);
  k.Specjalistyczny = WartoscPola(txtSpecjalistyczny, w.Specjalistyczny);
  k.Wychowawczy = WartoscPola(txtWychowawczy, w.Wychowawczy);
  k.Trudnosciowy = WartoscPola(txtTrudnosciowy, w.Trudnosciowy);
  k.Ekwiwalent = WartoscPola(txtEkwiwalent, w.Ekwiwalent);
  k.Nocny = WartoscPola(txtNocny, w.Nocny);
  k.Wyrownania = WartoscPola(txtWyrownania, w.Wyrownania);
  k.Szkodliwy = WartoscPola(txtSzkodliwy, w.Szkodliwy);
  k.ROR = WartoscPola(txtROR, w.ROR);
  k.Mieszkaniowy = WartoscPola(txtMieszkaniowy, w.Mieszkaniowy);
  k.ZastosStaPOD = PoleZmienione(txtStawkaP) ? platform::CDbl(txtStawkaP.Text()) : w.ZastosStaPOD;
  k.ZFMRata = WartoscPola(txtZFMRata, w.ZFMRata);
  k.KZPRata = WartoscPola(txtKZPRata, w.KZPRata);
  k.KZPSkladka = WartoscPola(txtKZPSkladka, w.KZPSkladka);
  k.PotraceniaInne = WartoscPola(txtPotraceniaInne, w.PotraceniaInne);
  k.ZwiazekZawodowy = WartoscPola(txtZwiazekZawodowy, w.ZwiazekZawodowy);
  k.Solidarnosc = WartoscPola(txtSolidarnosc, w.Solidarnosc);
  k.PZU = WartoscPola(txtPZU, w.PZU);
  k.Potracenie2 = WartoscPola(txtPotracenie2, w.Potracenie2);
  k.Potracenie3 = WartoscPola(txtPotracenie3, w.Potracenie3);
  k.Potracenie1 = WartoscPola(txtPotracenie1, w.Potracenie1);
  k.Pielegnacyjny = WartoscPola(txtZasilekPielegnacyjny, w.Pielegnacyjny);
  k.Rodzinny = WartoscPola(txtZasilekRodzinny, w.Rodzinny);
  k.ZWychowawczy = WartoscPola(txtZasilekWychowawczy, w.ZWychowawczy);
  k.ZasilekZUS = WartoscPola(txtZasilekZUS, w.ZasilekZUS);
  k.PodatekBrutto = WartoscPola(txtPodatekBrutto, w.PodatekBrutto);
  k.SkladkaWypadkowa = WartoscPola(txtSkladkaWypadkowa, w.SkladkaWypadkowa);
  k.SkladkaRentowa = WartoscPola(txtSkladkaRentowa, w.SkladkaRentowa);
  k.SkladkaEmerytalna = WartoscPola(txtSkladkaEmerytalna, w.SkladkaEmerytalna);
  k.SkladkaChorobowa = WartoscPola(txtSkladkaChorobowa, w.SkladkaChorobowa);
  k.KasaChorych = WartoscPola(txtKasaChorych, w.KasaChorych);
  k.PodatekNetto = WartoscPola(txtPodatekNetto, w.PodatekNetto);
  k.Brutto = WartoscPola(txtBrutto, w.Brutto);
  k.PodstawaPodatku = WartoscPola(txtPodstawaPodatku, w.PodstawaPodatku);
  k.PodstawaZdrowotna = WartoscPola(txtPodstawaZdrowotna, w.PodstawaZdrowotna);
  k.PodstawaZUS = WartoscPola(txtPodstawaZUS, w.PodstawaZUS);
  k.SkladkaZDRI = WartoscPola(txtSkladkaZDRI, w.SkladkaZDRI);
  k.ChoroboweZUS = WartoscPola(txtChoroboweZUS, w.ChoroboweZUS);
  k.DoWyplaty = WartoscPola(txtDoWyplaty, w.DoWyplaty);
  k.Chorobowe = WartoscPola(txtChorobowe, w.Chorobowe);
  k.SklRentZP = WartoscPola(txtSklRentZP, w.SklRentZP);
  k.Urlopowe = WartoscPola(txtUrlopowe, w.Urlopowe);
  if (przeliczenie_) {
    k.Pole130 = przeliczenie_->rok.podstawy;
    k.Pole129 = przeliczenie_->rok.ponadPodstawami;
    k.Niedobor = przeliczenie_->niedobor;
  }
}

}  // namespace trelvin
