// The emptying of the chosen month: the employee's record in that month's card
// file keeps its identity with every amount 0, the whole file rewritten through
// its temporary file, after a question naming the month; the month's grid row then
// reads that nothing is left and the year's totals are read again.
#include <cstddef>
#include <string>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/kolumny_karty.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/przepisanie_karty.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"

namespace trelvin {
namespace {

// The steps a failure message names: opening, reading, replacing.
constexpr KrokiPrzepisania kKrokiUsuwania{2, 3, 7};

// The employee's record with nothing earned: the identity, the bank amount, the
// FGŚP base, the tax office and the markers as read, the working time "  /  ",
// every other text empty and every number 0.
RekordKarty OproznionaKarta(const RekordKarty& k) {
  RekordKarty p;
  p.Poczatek = k.Poczatek;
  p.Nazwisko = k.Nazwisko;
  p.Imie = k.Imie;
  p.Pesel = k.Pesel;
  p.KodUbezpieczenia = k.KodUbezpieczenia;
  p.ROR = k.ROR;
  p.Obywatelstwo = k.Obywatelstwo;
  p.Pole123 = k.Pole123;
  p.Pole124 = k.Pole124;
  p.Pole125 = k.Pole125;
  p.DataUrodzenia = k.DataUrodzenia;
  p.FGSP = k.FGSP;
  p.PodstawaFGSP = k.PodstawaFGSP;
  p.Pole163 = k.Pole163;
  p.UrzadSkarbowy = k.UrzadSkarbowy;
  p.Koniec = k.Koniec;
  p.Etat = "  /  ";
  const platform::Variant pusty{std::string()};
  for (platform::Variant* pole :
       {&p.Pole22,      &p.Pole23,   &p.Pole24,      &p.Pole25,   &p.Pole26,      &p.Pole33,
        &p.KodPrzerwy1, &p.Ch1Pr,    &p.OkresOd2,    &p.OkresDo2, &p.KodPrzerwy2, &p.Ch2Pr,
        &p.OkresOd3,    &p.OkresDo3, &p.KodPrzerwy3, &p.Ch3Pr,    &p.OkresOd4,    &p.OkresDo4,
        &p.KodPrzerwy4, &p.Ch4Pr,    &p.Pole88,      &p.Pole96,   &p.Pole97,      &p.Pole98,
        &p.Pole99,      &p.Pole100,  &p.Pole102,     &p.Pole103,  &p.Pole104,     &p.Pole105,
        &p.Pole108,     &p.Pole109,  &p.Pole110,     &p.Pole111,  &p.Pole112,     &p.Pole113,
        &p.Pole114,     &p.Pole115,  &p.Pole129,     &p.Pole164})
    *pole = pusty;
  const platform::Variant zero{0.0};
  for (platform::Variant* pole :
       {&p.Pole28,     &p.Pole29,       &p.Pole37,     &p.Pole39,    &p.Pole40,    &p.Pielegnacyjny,
        &p.Rodzinny,   &p.ZWychowawczy, &p.ZasilekZUS, &p.IloscOsZR, &p.IloscOsZP, &p.Liczbadni3,
        &p.Liczbadni4, &p.KwotaCh1,     &p.KwotaCh2,   &p.KwotaCh3,  &p.KwotaCh4,  &p.Pole90,
        &p.Pole91,     &p.Pole92,       &p.Pole93,     &p.Pole94,    &p.Pole106,   &p.Pole130,
        &p.Pole137,    &p.Pole145,      &p.Pole157})
    *pole = zero;
  return p;
}

// The question before the employee's month (1 to 12) of his year is emptied;
// true on yes.
bool UsuniecieZatwierdzone(const OsobaKartoteki& osoba, int miesiac) {
  const std::string nazwa =
      platform::Trim(kNazwyMiesiecyRoku.at(static_cast<std::size_t>(miesiac - 1)));
  return platform::MsgBox("Czy usunąć kartotekę " + osoba.nazwisko + " " + osoba.imie + " za " +
                              nazwa + " 20" + osoba.rok + " ?",
                          platform::mb::kYesNo + platform::mb::kQuestion,
                          "Usuń zaznaczoną kartoteke") == platform::answer::kYes;
}

}  // namespace

// The month comes from column 0 of the chosen row; the heading and totals rows
// name no month file, so they meet the missing-file message. A month whose file
// is there is emptied only after a yes to the question naming it. The row is
// rewritten, and the year's totals read again, only once the file has been
// replaced.
void FrmKartotekaRoczna::cmdUsun1Kartoteke_Click() {
  const std::string mm = platform::Right("00" + MSFlexGrid1.TextMatrix(WybranyWiersz, 0), 2);
  const std::string okres = osoba_.rok + mm;
  const int miesiac = static_cast<int>(platform::Val(mm));
  if (miesiac >= 1 && miesiac <= 12 && platform::FileExists(SciezkaPlikuKart(osoba_, okres)) &&
      !UsuniecieZatwierdzone(osoba_, miesiac))
    return;
  bool znaleziony = false;
  const bool przepisany =
      PrzepiszKartePracownika(osoba_, okres, kKrokiUsuwania, [&znaleziony](RekordKarty& karta) {
        karta = OproznionaKarta(karta);
        znaleziony = true;
      });
  if (przepisany && znaleziony) {
    WyczyscWierszMiesiaca();
    OdswiezRazem();
  }
}

void FrmKartotekaRoczna::WyczyscWierszMiesiaca() {
  MSFlexGrid1.SetTextMatrix(WybranyWiersz, 1, "Brak    ");
  MSFlexGrid1.SetTextMatrix(WybranyWiersz, 2, "kartoteki");
  MSFlexGrid1.SetTextMatrix(WybranyWiersz, 3, "pracownika");
  for (int kolumna = 4; kolumna < kKolumnyKarty; ++kolumna)
    MSFlexGrid1.SetTextMatrix(WybranyWiersz, kolumna, "");
}

}  // namespace trelvin
