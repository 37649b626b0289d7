// The emptying of the chosen month: the employee's record in that month's card
// file keeps its identity with every amount 0, the whole file rewritten through
// its temporary file, after a question naming the month; the month's grid row then
// reads that nothing is left and the year's totals are read again.
#include <cstddef>
#include <string>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/kolumny_karty.h"
#include "annual_cards/oprozniona_karta.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/przepisanie_karty.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "payroll/rok_platnika.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_karty.h"

namespace trelvin {
namespace {

// The steps a failure message names: opening, reading, replacing.
constexpr KrokiPrzepisania kKrokiUsuwania{2, 3, 7};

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
// replaced; then the later months whose cards it leaves on a year changed
// since are named.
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
    RokPlatnika rok;
    PowiedzOKartachPoZmianie(osoba_, okres, rok);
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
