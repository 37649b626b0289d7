// The annual working-time printout: the grid as shown, unsaved edits included,
// on one landscape page with the heading, the year table and the signature.
#include <string>
#include <vector>

#include "absences/druk_strony.h"
#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "platform/printer.h"
#include "printing/wydruk.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

// The value columns in the grid's order: days worked, hours worked, day limit,
// hour limit, holiday hours.
const std::vector<KolumnaTabeliRoku> kKolumnyWydrukuRoku = {
    {"RDniP"}, {"RmGpr"}, {"LimDn"}, {"Limit"}, {"Urlop"}};

}  // namespace

void FrmRocznyCzasPracy::cmdDrukujRC_Click() {
  DrukujStroneCzasuPracy(platform::kLandscape, [this] {
    const std::string& m = MarginesWydruku;
    const PracownikOkna& p = Pracownik();
    std::vector<std::string> linie = {
        "", m + "   Rozliczenie roczne czasu pracy " + m + " za rok " + p.Rok(),
        m + " dla pracownika " + p.imie + " " + p.nazwisko + " " + p.klucz};
    for (const std::string& linia : TabelaRoku(
             kKolumnyWydrukuRoku, [this](int r, int c) { return MSFlexGrid1.TextMatrix(r, c); }))
      linie.push_back(m + linia);
    linie.push_back("");
    linie.push_back("");
    linie.push_back(m + LiniaPodpisuPracownika());
    return linie;
  });
}

}  // namespace trelvin
