// The monthly working-time printout: the month as the grid shows it, unsaved
// edits included, one portrait page with the days, the totals and the
// signature line.
#include <string>
#include <vector>

#include "absences/druk_strony.h"
#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "common/siatka_roku.h"
#include "platform/dates.h"
#include "platform/format.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "working_time/frm_czas_pracy.h"

namespace trelvin {
namespace {

const char kPodwojnaLinia[] =
    "|=====================|=======|=======|=======|=======|=======|=======|=======|";
const char kPojedynczaLinia[] =
    "|---------------------|-------|-------|-------|-------|-------|-------|-------|";
// The grid's columns in the printed order: the public holiday before the holiday.
constexpr int kKolumnyWydruku[] = {2, 3, 4, 5, 6, 10, 7};

// The day column holds the longest label whole: a Monday's 21 characters.
constexpr int kSzerokoscDnia = 21;

// "poniedziałek,04,03,24", or "     X       " for a day the month lacks, padded
// to the column.
std::string EtykietaWydruku(int rok, int miesiac, int dzien) {
  if (RodzajDnia(rok, miesiac, dzien) == RodzajDniaRoku::kBrak)
    return platform::PadRight("     X       ", kSzerokoscDnia);
  return platform::PadRight(
      platform::Format(platform::DateSerial(rok, miesiac, dzien), "dddd,dd,mm,yy"), kSzerokoscDnia);
}

std::string KomorkiWydruku(const platform::MSFlexGrid& siatka, int wiersz) {
  std::string linia;
  for (int kolumna : kKolumnyWydruku)
    linia += "|" + platform::Right("       " + siatka.TextMatrix(wiersz, kolumna), 7);
  return linia + "|";
}

}  // namespace

void FrmCzasPracy::cmdDrukCzasuPracy_Click() {
  DrukujStroneCzasuPracy(platform::kPortrait, [this] {
    const std::string& m = MarginesWydruku;
    const int rok = Rok();
    const PracownikOkna& p = Pracownik();
    std::vector<std::string> linie = {
        "",
        "",
        m + "   Rozliczenie czasu pracy " + m + " za miesiac " +
            platform::Format(platform::DateSerial(rok, Miesiac(), 1), "mmmm,yyyy"),
        m + " dla pracownika " + p.imie + " " + p.nazwisko + " " + p.klucz,
        m + kPodwojnaLinia,
        m + "|Dzień miesiąca       |GodzPr |Godz50 |Godz100|RmGPr  |Limit  |Swięto |RmUrlop|",
        m + kPodwojnaLinia};
    for (int d = 1; d <= 31; ++d) {
      linie.push_back(m + kPojedynczaLinia);
      linie.push_back(m + "|" + EtykietaWydruku(rok, Miesiac(), d) +
                      KomorkiWydruku(MSFlexGrid1, d));
    }
    linie.push_back(m + kPodwojnaLinia);
    linie.push_back(m + "| Razem               " + KomorkiWydruku(MSFlexGrid1, 32));
    linie.push_back(m + kPodwojnaLinia);
    linie.push_back("");
    linie.push_back("");
    linie.push_back(m + LiniaPodpisuPracownika());
    return linie;
  });
}

}  // namespace trelvin
