// The annual card's view of the year's 13th salary, holiday benefits and
// jubilee awards: every line of the employee's year's 13th-salary file, as its
// page stored it, then every line of his of each month's holiday-benefit and
// jubilee files as stored.
#include <optional>
#include <string>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/siatki_kartoteki.h"
#include "annual_cards/trzynastka.h"
#include "common/global_state.h"
#include "common/wartosci_stawek.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

const std::vector<KolumnaSiatki> kKolumnySwiadczen = {
    {"Nazwa dodatku", 1600}, {"Data List", 1200},  {"Podstawa", 1300},  {"Emerytal", 900},
    {"Rentowa ", 900},       {"Chorobowa", 900},   {"Podst.Zdr", 1200}, {"Skł.NFZ", 800},
    {"Skł.Ind", 800},        {"Podst.Pod", 1200},  {"Stk.Pod", 800},    {"Pod.Brutto", 1200},
    {"Pod.Netto", 1000},     {"Do wypłaty ", 1300}};

// A line without its date shows the period of the list date the card was
// opened at. The line is shown as its page stored it, its parts at the
// year's rates `stawki` (TrzynastkaZapisana).
std::string WierszTrzynastki(const RekordListyDodatkowej& linia, const OsobaKartoteki& osoba,
                             const WartosciStawek& stawki) {
  const std::string okres = osoba.Okres();
  const platform::Variant& data = linia.Pole32;
  const bool bezDaty =
      data.IsEmpty() || (data.Kind() == platform::VariantKind::kNumber && data.Number() == 0);
  const double brutto = LiczbaPola(linia.Brutto);
  const ZapisanaTrzynastka t = TrzynastkaZapisana(stawki, linia, PodatnikLinii(linia, osoba));
  return WierszSiatki({"Trzynastka", bezDaty ? okres : TekstPozycji(data), TekstLiczby(brutto),
                       TekstLiczby(t.emerytalna), TekstLiczby(t.rentowa), TekstLiczby(t.chorobowa),
                       TekstLiczby(t.podstawaZdrowotna), TekstLiczby(t.skladkaZdrowotna),
                       TekstLiczby(t.skladkaZDRI), TekstLiczby(t.podstawaPodatku),
                       TekstPozycji(linia.StawkaPodatku), TekstLiczby(t.podatekBrutto),
                       TekstLiczby(t.podatek), TekstLiczby(t.doWyplaty)});
}

// A holiday benefit or jubilee award row: the stored amounts, no contributions.
std::string WierszSwiadczenia(const std::string& nazwa, const RekordListyDodatkowej& linia,
                              const std::string& podstawaPodatku, double doWyplaty) {
  return WierszSiatki({nazwa, TekstPozycji(linia.Pole32), TekstPozycji(linia.Brutto), "0", "0", "0",
                       TekstPozycji(linia.PodstawaZdrowotna), "0", "0", podstawaPodatku,
                       TekstPozycji(linia.StawkaPodatku), TekstPozycji(linia.Podatek),
                       TekstPozycji(linia.Podatek), TekstLiczby(doWyplaty)});
}

std::string WierszSwiadczeniaUrlopowego(const RekordListyDodatkowej& linia) {
  return WierszSwiadczenia("ŚwiadczenieUrlop", linia, TekstLiczby(Zlote(LiczbaPola(linia.Brutto))),
                           Grosze(LiczbaPola(linia.Podstawa)) - LiczbaPola(linia.Podatek));
}

std::string WierszJubileuszu(const RekordListyDodatkowej& linia) {
  return WierszSwiadczenia("Jubileuszowe", linia, TekstPozycji(linia.Brutto),
                           LiczbaPola(linia.Brutto) - LiczbaPola(linia.Podatek));
}

// A row for each of the employee's lines of each month of his year with at
// least 1 in item 6; a missing month file is passed over.
void DodajMiesiace(platform::MSFlexGrid& siatka, const OsobaKartoteki& osoba,
                   RodzajListyDodatkowej rodzaj,
                   std::string (*wiersz)(const RekordListyDodatkowej&)) {
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const std::string okres = osoba.rok + platform::Right("0" + std::to_string(miesiac), 2);
    for (const RekordListyDodatkowej& linia :
         LinieOsobyPliku(SciezkaListyDodatkowej(rodzaj, osoba, okres), osoba.klucz))
      if (LiczbaPola(linia.Brutto) >= 1)
        siatka.AddItem(wiersz(linia));
  }
}

}  // namespace

// Any failure but a missing file ends the filling with the rows added so far.
// The 13th salary is recomputed at the rates of the card's own year; without
// them nothing is filled.
void FrmKartotekaRoczna::cmdTrzynastka_Click() {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(osoba_.Rok());
  if (!stawki)
    return;
  PrzygotujKolumny(MSFlexGrid7, kKolumnySwiadczen);
  StylNaglowka(MSFlexGrid7, MSFlexGrid7.Cols() - 1);
  MSFlexGrid7.SetFixedRows(0);
  MSFlexGrid7.SetRows(1);
  try {
    const std::string sciezka =
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, osoba_, osoba_.Okres());
    if (!platform::FileExists(sciezka))
      platform::MsgBox("Brak zbioru trzynastki za ten rok dla tej grupy pracowników !",
                       platform::mb::kExclamation);
    for (const RekordListyDodatkowej& linia : LinieOsobyPliku(sciezka, osoba_.klucz))
      MSFlexGrid7.AddItem(WierszTrzynastki(linia, osoba_, *stawki));
    DodajMiesiace(MSFlexGrid7, osoba_, RodzajListyDodatkowej::kUrlopy, WierszSwiadczeniaUrlopowego);
    DodajMiesiace(MSFlexGrid7, osoba_, RodzajListyDodatkowej::kJubileusze, WierszJubileuszu);
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace trelvin
