// The pay settings window's save into the employee's pay record, the steps the
// save shares with "Wpisz Dane", and the defaults the costs, relief and
// applied-rate boxes offer.
#include "pay_settings/frm_placa.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
#include "pay_settings/staz.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_stawek.h"
#include "records/zmiany_placy_sprzed_listy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// A fraction written with a decimal point and a zero before it ("0.19").
std::string ZKropka(double liczba) {
  return PrzecinekNaKropke(platform::CStr(liczba));
}

// "1" for a chosen yes, an empty text otherwise.
platform::Variant TakJakoJeden(bool tak) {
  return tak ? platform::Variant("1") : platform::Variant("");
}

// An amount as the window's messages show it, to the grosz.
std::string Kwota(double kwota) {
  return platform::CStr(ZaokraglijDoGroszy(kwota));
}

}  // namespace

// The window's own employee's records take the window's values, with the
// identity the card showed when the window loaded. Step numbers: 1 opening, 2
// reading and changing, 3 replacing the file. A box that holds no number is
// named and nothing is saved.
void FrmPlaca::cmdZapiszZmiany_Click() {
  if (!LiczbyPoprawne())
    return;
  int krok = 1;
  try {
    const std::string& klucz = Pracownik().klucz;
    const bool polskie = platform::Left(platform::UCase(karta_.Obywatelstwo), 5) == "POLSK";
    bool znaleziony = false;
    Przepisanie<RekordPlacy> przepisanie;
    przepisanie.naRekord = [&](RekordPlacy& rekord, int pozycja) {
      krok = 2;
      rekord.NumerKolejny = pozycja;
      rekord.Koniec = "<koniec>";
      const bool pracownika = rekord.Pesel == klucz || (!polskie && rekord.Paszport == klucz);
      if (pracownika) {
        ZapiszOknoDoRekordu(rekord);
        rekord.Pesel = karta_.Pesel;
        rekord.Obywatelstwo = karta_.Obywatelstwo;
        rekord.Paszport = karta_.Paszport;
        rekordPracownika_ = rekord;
        znaleziony = true;
      }
      return Los::kZapisz;
    };
    przepisanie.zatwierdz = [&] {
      krok = 3;
      if (znaleziony)
        ZapiszZmianePlacyRoku();
      return znaleziony;
    };
    PrzepiszPlace(Pracownik().sciezkaPlac, kTymczasowyPlac, przepisanie);
    if (znaleziony) {
      PokazPlaceRoku(rekordPracownika_);
      ZapamietajTekstyWczytane();
      ZmianyZapisane();
      platform::MsgBox("Zmiany wykonane !", mb::kInformation, "zmiany)");
      PoZapisiePlacyRoku();
    } else {
      platform::MsgBox(
          "Brak danych płacowych dla tej osoby - zmiany nie zostały zapisane ! Użyj przycisku "
          "Wpisz Dane.",
          mb::kExclamation, "Brak danych placowych dla tego nazwiska!");
    }
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok, SlowoNumeru::kWielkie);
  }
}

void FrmPlaca::ZapiszZmianyOkna() {
  cmdZapiszZmiany_Click();
}

// The window's values into the employee's record: the normalised boxes, the
// account as its 26 digits when typed in a form NumerKonta takes, the applied rate, the
// working-time index as shown, the seniority allowance, the options and the switches. The identity
// fields stay as they are.
void FrmPlaca::ZapiszOknoDoRekordu(RekordPlacy& rekord) {
  NormalizujPola();
  if (txtZastosStaPOD.Text().empty())
    txtZastosStaPOD_MouseDown();
  txtZastosStaPOD.SetText(PrzecinekNaKropke(txtZastosStaPOD.Text()));
  rekord.ZastosStaPOD = WartoscPola(txtZastosStaPOD);
  rekord.WskaznikEtatu = WartoscPola(txtWskaznikEtatu);
  rekord.Zasadnicza = WartoscPola(txtZasadnicza);
  // The allowance is computed only when "Tak" is chosen: with neither option
  // chosen the amount in the box stands, as with " Nie".
  rekord.BezDodatkuStazowego = TakJakoJeden(!Option1.Value());
  rekord.DataZatrudnienia = txtDataZatrudnienia.Text();
  if (Option1.Value()) {
    const double dodatek = DodatekStazowy(rekord.Zasadnicza, txtDataZatrudnienia.Text(),
                                          Pracownik().dataListy, rekord.Grupa);
    txtStazowy.SetText(platform::Str(dodatek));
  }
  rekord.DataZatrudnieniaDO = txtDataZatrudnieniaDO.Text();
  const std::pair<double*, const platform::TextBox*> kwoty[] = {
      {&rekord.Funkcyjny, &txtFunkcyjny},
      {&rekord.Stazowy, &txtStazowy},
      {&rekord.Premia, &txtPremia},
      {&rekord.Specjalny, &txtSpecjalny},
      {&rekord.Inny, &txtInny},
      {&rekord.Motywacyjny, &txtMotywacyjny},
      {&rekord.Wiejski, &txtWiejski},
      {&rekord.Specjalistyczny, &txtSpecjalistyczny},
      {&rekord.Wychowawczy, &txtWychowawczy},
      {&rekord.Trudnosciowy, &txtTrudnosciowy},
      {&rekord.Ekwiwalent, &txtEkwiwalent},
      {&rekord.Nocny, &txtNocny},
      {&rekord.Wyrownania, &txtWyrownania},
      {&rekord.Szkodliwy, &txtSzkodliwy},
      {&rekord.StawkaP, &txtStawkaP},
      {&rekord.Mieszkaniowy, &txtMieszkaniowy},
      {&rekord.KosztyUzyskania, &txtKosztyUzyskania},
      {&rekord.KwotaUlgi, &txtKwotaUlgi},
      {&rekord.UlgaInwestycyjna, &txtUlgaInwestycyjna},
  };
  for (const auto& [pole, pudelko] : kwoty)
    *pole = WartoscPola(*pudelko);
  rekord.WskTabeli = platform::UCase(txtWskTabeli.Text());
  rekord.ROR = WartoscPola(txtROR);
  txtNumerKontaROR.SetText(KontoDoZapisu(txtNumerKontaROR.Text()));
  rekord.NumerKontaROR = txtNumerKontaROR.Text();
  ZapiszPlaceRoku(rekord);
  rekord.RodzajUmowy = cmbRodzajUmowy.Text();
  rekord.SamotnaMatka = TakJakoJeden(Option6.Value());
  rekord.Dojezdzajacy = TakJakoJeden(Optak.Value());
  rekord.RozliczenieWspolne = TakJakoJeden(Option4.Value());
  // A transfer to the bank only when "Tak" is chosen.
  rekord.RORZGodzinNadliczbowych = TakJakoJeden(Option8.Value());
  rekord.RORZListDodatkowych = TakJakoJeden(Option10.Value());
  rekord.Rentowa = Check1.Value() > 0 ? 1 : 0;
  rekord.Emerytalna = Check2.Value() > 0 ? 1 : 0;
  rekord.Chorobowa = Check3.Value() > 0 ? 1 : 0;
  rekord.Zdrowotna = Check4.Value() > 0 ? 1 : 0;
  rekord.Wypadkowa = Check5.Value() > 0 ? 1 : 0;
  rekord.EFPomostowy = Check6.Value() > 0 ? 1 : 0;
}

// The year's pay as typed. The earlier pay (pay from before the list's first
// stored month or from other lists) is stored as typed; the year's pay is it
// and what the list's months stored. "Brutto Od 01,01" typed over is the
// user's year's pay before the month: field 130 takes it, and the earlier pay
// what it holds beyond the months stored (LiczbyPoprawne keeps it from falling
// below them), unless the earlier pay was typed too. The window says what the
// change does. A box left as loaded leaves field 130 as the zeroings carried it.
void FrmPlaca::ZapiszPlaceRoku(RekordPlacy& rekord) {
  zmianaPlacyRoku_.reset();
  const bool wpisanaSprzedListy = wczytane_.Zmienione(txtPlacaSprzedListy);
  if (wpisanaSprzedListy) {
    rekord.PlacaSprzedListy = platform::Trim(txtPlacaSprzedListy.Text()).empty()
                                  ? platform::Variant("")
                                  : platform::Variant(WartoscPola(txtPlacaSprzedListy));
    zmianaPlacyRoku_ = "";
  }
  if (!wczytane_.Zmienione(txtBruttoOd01))
    return;
  const double jest = WartoscPola(txtBruttoOd01);
  rekord.BruttoOd01 = jest;
  std::string tekst =
      "Brutto Od 01,01 zmienione z " + Kwota(rokPlacy_.placaRoku) + " na " + Kwota(jest) + ". ";
  if (wpisanaSprzedListy) {
    tekst +=
        "Płaca roku przed miesiącem listy to wpisana płaca sprzed listy od 01,01 i to, co "
        "zapisały miesiące listy.";
  } else {
    const double nowa = BezResztyBinarnej(jest - PlacaMiesiecyListy());
    rekord.PlacaSprzedListy = nowa;
    txtPlacaSprzedListy.SetText(Kwota(nowa));
    tekst += "Płaca sprzed listy od 01,01 zmienia się z " + Kwota(rokPlacy_.sprzedListy) + " na " +
             Kwota(nowa) +
             "; płaca roku przed miesiącem listy to ta płaca i to, co zapisały miesiące listy.";
  }
  zmianaPlacyRoku_ = tekst;
}

// Before the pay file that takes a change of the year's pay typed is put in
// place: the change of an employee whom a card of the year already holds is
// recorded for the list's year, which every card's fingerprint takes, so that
// each card made before it is named by the outputs that take it and no card
// carries its year on. Written first, a failure leaves the pay as it was, and
// a stop between the two leaves a record of a change not made, which asks
// once too often rather than never.
void FrmPlaca::ZapiszZmianePlacyRoku() {
  if (zmianaPlacyRoku_ && rokPlacy_.kartaWRoku)
    DopiszZmianePlacySprzedListy(
        SciezkaZmianPlacySprzedListy(Pracownik(), Pracownik().Okres()),
        {Pracownik().klucz, Pracownik().nazwisko + " " + Pracownik().imie, Pracownik().dataListy,
         LiczbaPolaZapisanego(rekordPracownika_.PlacaSprzedListy)});
}

// After a save that changed the year's pay typed, the window says what the
// change does.
void FrmPlaca::PoZapisiePlacyRoku() {
  if (zmianaPlacyRoku_ && !zmianaPlacyRoku_->empty())
    platform::MsgBox(*zmianaPlacyRoku_, mb::kInformation, "Płaca od 01,01");
  zmianaPlacyRoku_.reset();
}

// What the list's months stored of the year before the list month: the
// year's pay shown less the earlier pay in it, to the grosz.
double FrmPlaca::PlacaMiesiecyListy() const {
  return Grosze(rokPlacy_.placaRoku - rokPlacy_.sprzedListy);
}

// The boxes of amounts, rates and the working-time index that a save stores
// with their commas taken as points.
std::vector<platform::TextBox*> FrmPlaca::PolaKwot() {
  return {&txtZasadnicza,
          &txtFunkcyjny,
          &txtStazowy,
          &txtPremia,
          &txtSpecjalny,
          &txtInny,
          &txtMotywacyjny,
          &txtWiejski,
          &txtSpecjalistyczny,
          &txtWychowawczy,
          &txtTrudnosciowy,
          &txtEkwiwalent,
          &txtNocny,
          &txtWyrownania,
          &txtSzkodliwy,
          &txtStawkaP,
          &txtROR,
          &txtKosztyUzyskania,
          &txtKwotaUlgi,
          &txtMieszkaniowy,
          &txtBruttoOd01,
          &txtPlacaSprzedListy,
          &txtUlgaInwestycyjna,
          &txtWskaznikEtatu};
}

// What a number box holds: a component whose caption says "K^%" (and the
// costs) is an amount or, below 1, a fraction of the base pay; the
// corrections an amount of either sign; the grade rate and the applied tax
// rate rates that are not below 0; the working-time index the value of a
// working-time fraction; every other box an amount paid or kept,
// from 0 and held to the grosz.
RodzajLiczby FrmPlaca::RodzajPola(const platform::TextBox& pole) const {
  const std::pair<const platform::TextBox*, RodzajLiczby> rodzaje[] = {
      {&txtPremia, RodzajLiczby::kKwotaLubUlamek},
      {&txtMotywacyjny, RodzajLiczby::kKwotaLubUlamek},
      {&txtWiejski, RodzajLiczby::kKwotaLubUlamek},
      {&txtTrudnosciowy, RodzajLiczby::kKwotaLubUlamek},
      {&txtMieszkaniowy, RodzajLiczby::kKwotaLubUlamek},
      {&txtKosztyUzyskania, RodzajLiczby::kKwotaLubUlamek},
      {&txtWyrownania, RodzajLiczby::kKwotaZeZnakiem},
      {&txtStawkaP, RodzajLiczby::kNieujemna},
      {&txtZastosStaPOD, RodzajLiczby::kNieujemna},
      {&txtWskaznikEtatu, RodzajLiczby::kWskaznikEtatu},
  };
  for (const auto& [pudelko, rodzaj] : rodzaje) {
    if (pudelko == &pole)
      return rodzaj;
  }
  return RodzajLiczby::kKwota;
}

// Every box a save reads as a number that the user typed into since the load
// or the last save, the applied rate included, holds one of its kind
// (RodzajPola) or is empty, an amount no larger than the greatest amount, the
// applied rate and the working-time index no larger than the greatest
// percent, the year's pay no less than the months stored. The hire and end
// dates typed in this window are days of the calendar with the separators the
// seniority computation reads, and an account number typed in it is one
// NumerKonta takes. Otherwise the first wrong box is named by its caption. A
// box left as loaded keeps the stored value it shows and is not checked
// (wczytane_).
bool FrmPlaca::LiczbyPoprawne() {
  std::vector<platform::TextBox*> pola = PolaKwot();
  pola.push_back(&txtZastosStaPOD);
  std::vector<PoleLiczby> wpisane;
  for (const platform::TextBox* pole : pola) {
    if (!wczytane_.Zmienione(*pole))
      continue;
    const bool ulamek = pole == &txtZastosStaPOD || pole == &txtWskaznikEtatu;
    PoleLiczby wpisana{.etykieta = Opis(*pole),
                       .tekst = pole->Text(),
                       .najwieksza = ulamek ? kNajwiekszyProcent : kNajwiekszaKwota,
                       .rodzaj = RodzajPola(*pole)};
    // The year's pay typed, an emptied box as 0, takes no less than the months
    // stored, so that the earlier pay it sets is not below 0.
    if (pole == &txtBruttoOd01) {
      if (platform::Trim(pole->Text()).empty())
        wpisana.tekst = "0";
      wpisana.najmniejsza = PlacaMiesiecyListy();
      wpisana.powodNajmniejszej = "tyle zapisały miesiące listy od 01,01";
    }
    wpisane.push_back(wpisana);
  }
  std::vector<PoleDaty> daty;
  for (const platform::TextBox* pole : {&txtDataZatrudnienia, &txtDataZatrudnieniaDO}) {
    if (wczytane_.Zmienione(*pole))
      daty.push_back({Opis(*pole), pole->Text()});
  }
  return LiczbyWpisanePoprawne(wpisane) &&
         DatyWpisanePoprawne(daty, UkladDaty::kZDowolnymRozdzielnikiem) &&
         (!wczytane_.Zmienione(txtNumerKontaROR) ||
          KontoWpisanePoprawne(Opis(txtNumerKontaROR), txtNumerKontaROR.Text()));
}

// The caption beside a box, as the window shows it.
const std::string& FrmPlaca::Opis(const platform::Control& pole) const {
  const auto opis = std::find_if(opisyPol_.begin(), opisyPol_.end(),
                                 [&pole](const auto& para) { return para.first == &pole; });
  return opis->second->Caption();
}

// The number boxes show their texts with points in place of commas; a box
// left as loaded still counts as untouched.
void FrmPlaca::NormalizujPola() {
  for (platform::TextBox* pole : PolaKwot()) {
    const bool zmienione = wczytane_.Zmienione(*pole);
    pole->SetText(PrzecinekNaKropke(pole->Text()));
    if (!zmienione)
      wczytane_.Zapamietaj({pole});
  }
}

// The number a box holds, a comma read as a point; 0 when it begins with none.
double FrmPlaca::WartoscPola(const platform::TextBox& pole) const {
  return trelvin::WartoscPola(pole.Text());
}

// Group "u" gets 20 per cent of the base pay less its health contribution, in
// whole grosze as the save takes an amount; every other group the year's
// costs, increased for a commuter.
void FrmPlaca::txtKosztyUzyskania_MouseDown() {
  if (platform::LCase(rekordPracownika_.Grupa) == "u") {
    const double zdrowotna = rekordPracownika_.Zasadnicza * stawkiRoku_.StawkaKasyChorych;
    txtKosztyUzyskania.SetText(
        platform::CStr(Grosze((rekordPracownika_.Zasadnicza - zdrowotna) * 20 / 100)));
    return;
  }
  const platform::Variant& koszty =
      Optak.Value() ? stawkiRoku_.rekord.PRKu : stawkiRoku_.rekord.KosztyUzyskania;
  txtKosztyUzyskania.SetText(platform::CStr(LiczbaPola(koszty)));
}

void FrmPlaca::txtKosztyUzyskania_KeyPress(int& KeyAscii) {
  if (KeyAscii == platform::vbKeyReturn) {
    KeyAscii = 0;
    txtKwotaUlgi.SetFocus();
  }
}

// Twice the year's relief for a single mother or a joint settlement (twice, not
// four times, when both are chosen).
void FrmPlaca::txtKwotaUlgi_MouseDown() {
  const double ulga = LiczbaPola(stawkiRoku_.rekord.KwotaUlgi);
  const bool podwojna = Option6.Value() || Option4.Value();
  txtKwotaUlgi.SetText(platform::CStr(podwojna ? 2 * ulga : ulga));
}

void FrmPlaca::txtZastosStaPOD_MouseDown() {
  if (txtZastosStaPOD.Text().empty())
    txtZastosStaPOD.SetText(ZKropka(platform::Val(stawkiRoku_.Stawka1) / 100));
}

}  // namespace trelvin
