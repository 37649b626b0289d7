// The holiday sheet printout: the grid as shown, unsaved edits included, on one
// landscape page with the heading, the year table, the day counts and the
// signature line.
#include <string>
#include <vector>

#include "absences/druk_strony.h"
#include "absences/frm_urlopy.h"
#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

// The value columns in the grid's order; the rate column is wide enough for a
// rate of 100 zł or more with its grosze.
const std::vector<KolumnaTabeliRoku> kKolumnyWydrukuUrlopow = {
    {"Stawka "}, {"IlDni"}, {"Kwota  "}, {"IlGod"}};

}  // namespace

void FrmUrlopy::cmdDrukujWykaz_Click() {
  DrukujStroneCzasuPracy(platform::kLandscape, [this] {
    const std::string& m = MarginesWydruku;
    const PracownikOkna& p = Pracownik();
    std::vector<std::string> linie = {
        "", m + "   Rozliczenie urlopów " + m + " za rok " + p.Rok(),
        m + " dla pracownika " + p.imie + " " + p.nazwisko + " " + p.klucz};
    for (const std::string& linia : TabelaRoku(
             kKolumnyWydrukuUrlopow, [this](int r, int c) { return MSFlexGrid1.TextMatrix(r, c); }))
      linie.push_back(m + linia);
    const double wykorzystane = platform::Val(MSFlexGrid1.TextMatrix(13, 35)) / 8;
    const double pozostalo = NalezneDni() - wykorzystane;
    linie.push_back("");
    linie.push_back(m + std::string(78, ' ') +
                    "Ilość dni z przeniesienia z ur.=" + txtPrzenies.Text() + " dni");
    linie.push_back(m + std::string(74, ' ') +
                    "Ilość dni należnych na rok bieżący.=" + txtUrlopNalezny.Text() + " dni");
    linie.push_back(m + std::string(39, ' ') +
                    "Ilość dni wykorzystanych wynikajaca z przeliczenia 8 godz dnia urlopu =" +
                    LiczbaGola(wykorzystane) + " dni");
    linie.push_back(m + std::string(78, ' ') +
                    "Pozostalo dni do wykorzystania =" + LiczbaGola(pozostalo) + " dni");
    linie.push_back("");
    linie.push_back("");
    linie.push_back(m + LiniaPodpisuPracownika());
    return linie;
  });
}

}  // namespace trelvin
