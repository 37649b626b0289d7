// The two monthly views of the annual card: the year's additional payments and
// overtime of the employee, one row for each of the employee's lines in the
// twelve month files, as their pages stored them.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/linia_dodatkow.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

const std::vector<KolumnaSiatki> kKolumnyDodatkow = {
    {"Nazwa dodatku", 1600}, {"DataListy", 1200}, {"Dodatek1", 900},  {"Dodatek2", 900},
    {"Dodatek3", 900},       {"Dodatek4", 900},   {"Dodatek5", 900},  {"Nagroda6", 900},
    {"Dodatek7", 900},       {"RazemDoda", 1200}, {"Skl.Emer", 800},  {"Skl.Rent", 800},
    {"Skl.Chor", 800},       {"PodstZdro", 1200}, {"Skl. NFZ", -1},   {"Skl. Ind", -1},
    {"PodstaPod", -1},       {"PodNetto", -1},    {"Potracenia", -1}, {"DodatNetto", -1}};

const std::vector<KolumnaSiatki> kKolumnyGodzin = {
    {"Godz.Nadliczb", 1600}, {" Data sporza.", 1200}, {"Planowane", 900}, {"Zastępcze", 900},
    {"Indywidua", 900},      {"  Nocne  ", 900},      {"Bibliote.", 900}, {"Dow.dziec", 900},
    {" Inne    ", 900},      {"RazemGodz", 1200},     {"Skl.Emer", 800},  {"Skl.Rent", 800},
    {"Skl.Chor", 800},       {"PodstZdro", 1200},     {"Skl. NFZ", -1},   {"Skl. Ind", -1},
    {"PodstaPod", -1},       {"PodNetto", -1},        {"Potracenia", -1}, {"GodzNetto", -1}};

// A line's date: item 32 as stored, or the file's period when it holds nothing.
std::string DataLinii(const platform::Variant& pole32, const std::string& okres) {
  if (pole32.IsEmpty() || (pole32.Kind() == platform::VariantKind::kNumber && pole32.Number() == 0))
    return okres;
  return TekstPozycji(pole32);
}

// What a view makes of the employee's line of the month `okres`, the
// `numer`-th of his lines in its file (NumeracjaLiniiOsob): its row's cells
// after the month name and the date.
using KomorkiLinii = std::function<std::vector<std::string>(
    const RekordListyDodatkowej& linia, const std::string& okres, std::size_t numer)>;

// Fills the view from the twelve month files of the kind of the employee's
// year: each of the employee's lines whose amounts do not sum to 0 is a row,
// its date cell coloured. A file that fails while read gives no more rows of
// its month.
void WypelnijWidok(platform::MSFlexGrid& siatka, const OsobaKartoteki& osoba,
                   const std::vector<KolumnaSiatki>& kolumny, RodzajListyDodatkowej rodzaj,
                   const std::string& nazwa, long kolor, const KomorkiLinii& komorki) {
  siatka.SetVisible(true);
  siatka.SetRows(1);
  PrzygotujKolumny(siatka, kolumny);
  StylNaglowka(siatka, siatka.Cols() - 1);
  int dodane = 0;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const std::string mm = platform::Right("0" + std::to_string(miesiac), 2);
    const std::string okres = osoba.rok + mm;
    try {
      platform::RecordReader plik(SciezkaListyDodatkowej(rodzaj, osoba, okres));
      NumeracjaLiniiOsob numery;
      while (!plik.Eof()) {
        const RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(plik);
        const std::size_t numer = numery.Nastepny(linia);
        if (linia.Pesel.IsEmpty() || !KluczLiniiOsoby(linia.Pesel.Text(), osoba.klucz) ||
            SumaKwotLinii(linia) == 0)
          continue;
        std::vector<std::string> wiersz = {nazwa + mm, DataLinii(linia.Pole32, okres)};
        for (std::string& komorka : komorki(linia, okres, numer))
          wiersz.push_back(std::move(komorka));
        siatka.AddItem(WierszSiatki(wiersz));
        ++dodane;
      }
    } catch (const platform::RuntimeError&) {
    }
  }
  if (dodane > 0)
    KolorujBlok(siatka, 1, dodane, 1, 1, kolor);
}

std::vector<std::string> KomorkiDodatkow(const RekordListyDodatkowej& linia,
                                         const OsobaKartoteki& osoba, const StawkiRoku& stawki) {
  const ZapisanaLiniaDodatkow w =
      LiniaDodatkowZapisana(stawki, linia, PodatnikLinii(linia, osoba).skladki);
  std::vector<std::string> komorki;
  for (const double kwota : w.kwoty)
    komorki.push_back(TekstLiczby(kwota));
  for (const double wartosc :
       {w.razem, w.emerytalna, w.rentowa, w.chorobowa, w.podstawaZdrowotna, w.skladkaZdrowotna,
        w.skladkaZDRI, w.podstawaPodatku, w.podatek, w.potracenia, w.netto})
    komorki.push_back(TekstLiczby(wartosc));
  return komorki;
}

// The hours line of the month `okres`, the `numer`-th of the employee's lines
// in its file, as its page stored it (ZaplaconaZLinii): its amounts,
// contributions, health parts, tax base, tax and deductions, and the amount
// paid.
std::vector<std::string> KomorkiGodzin(const RekordListyDodatkowej& linia, const std::string& okres,
                                       std::size_t numer, const OsobaKartoteki& osoba,
                                       const StawkiRoku& stawki) {
  const KosztyIUlga wziete =
      KosztyIUlgaGodzin(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, osoba, okres))
          .Linii(linia, numer);
  const ZaplaconaLinia s = ZaplaconaZLinii(RodzajListyDodatkowej::kGodziny, linia, wziete, stawki,
                                           PodatnikLinii(linia, osoba).skladki);
  const double potracenia = Grosze(s.skladki + s.skladkaZdrowotna + s.podatek + s.skladkaZDRI);
  std::vector<std::string> komorki;
  for (const platform::Variant* pozycja :
       {&linia.Kwota1, &linia.Kwota2, &linia.Kwota3, &linia.Kwota4, &linia.Kwota5, &linia.Kwota6,
        &linia.Kwota7, &linia.Brutto})
    komorki.push_back(TekstPozycji(*pozycja));
  komorki.push_back(TekstLiczby(s.emerytalna));
  komorki.push_back(TekstLiczby(s.rentowa));
  komorki.push_back(TekstLiczby(s.chorobowa));
  for (const platform::Variant* pozycja :
       {&linia.PodstawaZdrowotna, &linia.SkladkaZdrowotna, &linia.SkladkaZDRI})
    komorki.push_back(TekstPozycji(*pozycja));
  komorki.push_back(TekstLiczby(s.podstawaPodatku));
  komorki.push_back(TekstLiczby(s.podatek));
  komorki.push_back(TekstLiczby(potracenia));
  komorki.push_back(TekstLiczby(LiczbaPola(linia.DoWyplaty) + LiczbaPola(linia.KwotaROR)));
  return komorki;
}

}  // namespace

// The lines are recomputed at the rates of the card's own year, whatever list
// date is in force; without them the view is not shown.
void FrmKartotekaRoczna::CmdDodatkowe_Click() {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(osoba_.Rok());
  if (!stawki)
    return;
  WypelnijWidok(MSFlexGrid8, osoba_, kKolumnyDodatkow, RodzajListyDodatkowej::kDodatki, " Dodatki ",
                kJasnozolty,
                [this, &stawki](const RekordListyDodatkowej& linia, const std::string&,
                                std::size_t) { return KomorkiDodatkow(linia, osoba_, *stawki); });
  cmdWylaczDodatki.SetVisible(true);
}

void FrmKartotekaRoczna::cmdWylaczDodatki_Click() {
  cmdWylaczDodatki.SetVisible(false);
  MSFlexGrid8.SetVisible(false);
}

// At the card's year's rates, as the additional payments' view.
void FrmKartotekaRoczna::cmdGodziny_Click() {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(osoba_.Rok());
  if (!stawki)
    return;
  WypelnijWidok(MSFlexGrid9, osoba_, kKolumnyGodzin, RodzajListyDodatkowej::kGodziny, " Godziny ",
                kJasnozielony,
                [this, &stawki](const RekordListyDodatkowej& linia, const std::string& okres,
                                std::size_t numer) {
                  return KomorkiGodzin(linia, okres, numer, osoba_, *stawki);
                });
  CmdWylaczGodziny.SetVisible(true);
}

void FrmKartotekaRoczna::CmdWylaczGodziny_Click() {
  CmdWylaczGodziny.SetVisible(false);
  MSFlexGrid9.SetVisible(false);
}

}  // namespace trelvin
