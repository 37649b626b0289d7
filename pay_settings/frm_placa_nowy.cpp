// Creating an employee's pay record from the pay settings window: the pay file
// made with the record when the list has none, and "Wpisz Dane", which adds the
// record to a pay file without it.
#include "pay_settings/frm_placa.h"

#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// "Wpisz Dane" adds the new record with its defaults, not the window's values.
const char kPustyRekord[] =
    "Dopisano pusty rekord płacowy wybranej osoby - kwoty i opcje wpisane w oknie nie zostały "
    "zapisane. Zapisz je przyciskiem \"Zapisz Zmiany\".";

}  // namespace

// The list has no pay file: on OK the file is made holding the employee's new
// record, and the window shows that record's defaults. A failure reaches the
// load, which reports it.
void FrmPlaca::ZalozPlikPlac() {
  if (platform::MsgBox("Czy napewno chcesz założyć zbiór płacowy ?", mb::kOkCancel,
                       "Zakładanie nowego zbioru płacowego !") != answer::kOk) {
    TrybNowejOsoby = "";
    return;
  }
  const RekordPlacy nowy = NowyRekordPracownika();
  ZapiszPlikPlac(Pracownik().sciezkaPlac, kTymczasowyPlac, {nowy});
  PokazNowyRekord(nowy);
  TrybNowejOsoby = "";
}

// A new record's defaults as the record holds them, so that the window shows
// what was stored and a save stores what the user sees: the amounts empty (the
// year's pay read, for a year's pay typed), the year's costs and relief, the
// first bracket's rate, the card's hire date and working time, and the options
// and switches of the record chosen. A new record has no account number, so no
// transfer to the bank is chosen.
void FrmPlaca::PokazNowyRekord(const RekordPlacy& nowy) {
  rekordPracownika_ = nowy;
  for (platform::TextBox* pole : {&txtZasadnicza,   &txtFunkcyjny,    &txtStazowy,
                                  &txtPremia,       &txtSpecjalny,    &txtInny,
                                  &txtMotywacyjny,  &txtWiejski,      &txtSpecjalistyczny,
                                  &txtWychowawczy,  &txtTrudnosciowy, &txtEkwiwalent,
                                  &txtNocny,        &txtWyrownania,   &txtSzkodliwy,
                                  &txtMieszkaniowy, &txtStawkaP,      &txtWskTabeli,
                                  &txtROR,          &txtBruttoOd01,   &txtPlacaSprzedListy,
                                  &txtNumerKontaROR})
    pole->SetText("");
  txtKosztyUzyskania.SetText(platform::CStr(nowy.KosztyUzyskania));
  txtKwotaUlgi.SetText(platform::CStr(nowy.KwotaUlgi));
  txtZastosStaPOD.SetText(PrzecinekNaKropke(platform::CStr(nowy.ZastosStaPOD)));
  txtDataZatrudnienia.SetText(nowy.DataZatrudnienia.Text());
  WczytajPlaceRoku(nowy);
  PokazWskaznikEtatu(nowy);
  PokazOpcje(nowy);
  ZapamietajTekstyWczytane();
}

// Adds the employee's new record at the end of the pay file and says that the
// window's values are not in it, or, when the file holds it already, stores
// the window's values in it as the save does; a box that holds no number is
// named first and nothing is asked or saved.
void FrmPlaca::cmdWpiszDane_Click() {
  if (!LiczbyPoprawne())
    return;
  if (platform::MsgBox("Zakładam zbiór płacowy dla wybranej osoby ?", mb::kOkCancel,
                       "Brak danych placowych dla tego nazwiska!") != answer::kOk)
    return;
  int krok = 1;
  try {
    const std::string obywatelstwo = PoliczObywatelstwo(karta_.Obywatelstwo, RegulaKlucza::kWaska);
    const bool polskie = platform::Left(platform::UCase(obywatelstwo), 5) == "POLSK";
    const std::string klucz = KluczOsoby(obywatelstwo, karta_.Pesel, karta_.Paszport);
    krok = 2;
    // The change of the year's pay is recorded once, before the file takes it.
    bool zmianaZapisana = false;
    const bool byl = DopiszPlace(
        Pracownik().sciezkaPlac,
        [&](const RekordPlacy& rekord) {
          return (polskie ? rekord.Pesel : rekord.Paszport) == klucz;
        },
        [&](RekordPlacy& rekord) {
          ZapiszOknoDoRekordu(rekord);
          rekordPracownika_ = rekord;
          if (!zmianaZapisana) {
            ZapiszZmianePlacyRoku();
            zmianaZapisana = true;
          }
        },
        NowyRekordPracownika());
    if (byl) {
      PokazPlaceRoku(rekordPracownika_);
      ZapamietajTekstyWczytane();
      ZmianyZapisane();
      platform::MsgBox(" Zapisano ", mb::kInformation);
      PoZapisiePlacyRoku();
    } else {
      rekordPracownika_ = NowyRekordPracownika();
      platform::MsgBox(kPustyRekord, mb::kInformation, "Wpisz Dane");
    }
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok, SlowoNumeru::kWielkie);
  }
}

// The employee's new record: the identity from the window's employee and the card,
// the group letter and hire date the card shows, the first bracket's rate as a
// fraction, the year's costs and relief, and the defaults of every other field:
// what the window shows for a new record.
RekordPlacy FrmPlaca::NowyRekordPracownika() const {
  RekordPlacy rekord = NowyRekordPlacy();
  rekord.KosztyUzyskania = LiczbaPola(stawkiRoku_.rekord.KosztyUzyskania);
  rekord.KwotaUlgi = LiczbaPola(stawkiRoku_.rekord.KwotaUlgi);
  rekord.DataZatrudnienia = platform::Left(karta_.DataZatrudnienia, 10);
  rekord.Nazwisko = Pracownik().nazwisko;
  rekord.Imie = Pracownik().imie;
  rekord.Pesel = karta_.Pesel;
  rekord.KodUbezpieczenia = Pracownik().kodUbezpieczenia;
  rekord.ZastosStaPOD = platform::Val(stawkiRoku_.Stawka1) / 100;
  rekord.Paszport = karta_.Paszport;
  rekord.Obywatelstwo = karta_.Obywatelstwo;
  rekord.Grupa = karta_.Grupa;
  return rekord;
}

}  // namespace trelvin
