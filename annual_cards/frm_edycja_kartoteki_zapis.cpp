// The month card editor's saving: the 49 amounts of its boxes into the editor's
// employee's record of the typed month's card file (asked first when that is not
// the month loaded); every other field, and every other record, goes back as read.
#include <string>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/przepisanie_karty.h"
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
// in the regional form: a text that is no such number refuses the whole save.
// Nor is anything saved while a box holds a number not typed whole or too large
// for it. A month other than the loaded one is written only when the user
// confirms it; once written, the boxes are that month's record.
void FrmEdycjaKartoteki::ZapiszDoMiesiaca(const std::string& okres) {
  if (!OkresWczytany) {
    platform::MsgBox("Najpierw wczytaj miesiąc kartoteki !", platform::mb::kExclamation,
                     "Błąd zapisu");
    return;
  }
  if (!platform::IsNumeric(txtStawkaP.Text())) {
    platform::MsgBox("Źle wpisana stawka podatkowa - zmiany nie zostały zapisane",
                     platform::mb::kCritical, "Błąd zapisu");
    return;
  }
  if (!LiczbyKartyPoprawne())
    return;
  if (!ZapisDoInnegoMiesiacaPotwierdzony(okres))
    return;
  bool zapisana = false;
  const auto wpisz = [this, &zapisana](RekordKarty& karta) {
    WpiszPolaDoKarty(karta);
    zapisana = true;
  };
  if (PrzepiszKartePracownika(osoba_, okres, kKrokiZapisu, wpisz) && zapisana) {
    OkresWczytany = okres;
    ZmianyZapisane();
  }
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

void FrmEdycjaKartoteki::WpiszPolaDoKarty(RekordKarty& k) const {
  k.Zasadnicza = LiczbaZPola(txtZasadnicza);
  k.Funkcyjny = LiczbaZPola(txtFunkcyjny);
  k.Stazowy = LiczbaZPola(txtStazowy);
  k.Premia = LiczbaZPola(txtPremia);
  k.Specjalny = LiczbaZPola(txtSpecjalny);
  k.Inny = LiczbaZPola(txtInny);
  k.Motywacyjny = LiczbaZPola(txtMotywacyjny);
  k.Wiejski = LiczbaZPola(txtWiejski);
  k.Specjalistyczny = LiczbaZPola(txtSpecjalistyczny);
  k.Wychowawczy = LiczbaZPola(txtWychowawczy);
  k.Trudnosciowy = LiczbaZPola(txtTrudnosciowy);
  k.Ekwiwalent = LiczbaZPola(txtEkwiwalent);
  k.Nocny = LiczbaZPola(txtNocny);
  k.Wyrownania = LiczbaZPola(txtWyrownania);
  k.Szkodliwy = LiczbaZPola(txtSzkodliwy);
  k.ROR = LiczbaZPola(txtROR);
  k.Mieszkaniowy = LiczbaZPola(txtMieszkaniowy);
  k.ZastosStaPOD = platform::CDbl(txtStawkaP.Text());
  k.ZFMRata = LiczbaZPola(txtZFMRata);
  k.KZPRata = LiczbaZPola(txtKZPRata);
  k.KZPSkladka = LiczbaZPola(txtKZPSkladka);
  k.PotraceniaInne = LiczbaZPola(txtPotraceniaInne);
  k.ZwiazekZawodowy = LiczbaZPola(txtZwiazekZawodowy);
  k.Solidarnosc = LiczbaZPola(txtSolidarnosc);
  k.PZU = LiczbaZPola(txtPZU);
  k.Potracenie2 = LiczbaZPola(txtPotracenie2);
  k.Potracenie3 = LiczbaZPola(txtPotracenie3);
  k.Potracenie1 = LiczbaZPola(txtPotracenie1);
  k.Pielegnacyjny = LiczbaZPola(txtZasilekPielegnacyjny);
  k.Rodzinny = LiczbaZPola(txtZasilekRodzinny);
  k.ZWychowawczy = LiczbaZPola(txtZasilekWychowawczy);
  k.ZasilekZUS = LiczbaZPola(txtZasilekZUS);
  k.PodatekBrutto = LiczbaZPola(txtPodatekBrutto);
  k.SkladkaWypadkowa = LiczbaZPola(txtSkladkaWypadkowa);
  k.SkladkaRentowa = LiczbaZPola(txtSkladkaRentowa);
  k.SkladkaEmerytalna = LiczbaZPola(txtSkladkaEmerytalna);
  k.SkladkaChorobowa = LiczbaZPola(txtSkladkaChorobowa);
  k.KasaChorych = LiczbaZPola(txtKasaChorych);
  k.PodatekNetto = LiczbaZPola(txtPodatekNetto);
  k.Brutto = LiczbaZPola(txtBrutto);
  k.PodstawaPodatku = LiczbaZPola(txtPodstawaPodatku);
  k.PodstawaZdrowotna = LiczbaZPola(txtPodstawaZdrowotna);
  k.PodstawaZUS = LiczbaZPola(txtPodstawaZUS);
  k.SkladkaZDRI = LiczbaZPola(txtSkladkaZDRI);
  k.ChoroboweZUS = LiczbaZPola(txtChoroboweZUS);
  k.DoWyplaty = LiczbaZPola(txtDoWyplaty);
  k.Chorobowe = LiczbaZPola(txtChorobowe);
  k.SklRentZP = LiczbaZPola(txtSklRentZP);
  k.Urlopowe = LiczbaZPola(txtUrlopowe);
}

}  // namespace trelvin
