// The transfer list line, its file's path and the transfer date text.
#include "records/rekord_przelewu.h"

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

// Turns transfer list lines into records and back, and builds the file path, date text and address
// block they use. The reader and writer must keep the same order of ten items, which share one
// line. SciezkaPrzelewow checks its parts before DataPrzelewuZ rearranges the date and the path is
// joined.
RekordPrzelewu CzytajRekordPrzelewu(platform::RecordReader& plik) {
  RekordPrzelewu r;
  plik.Input(r.Lp, r.Nazwisko, r.Imie, r.NumerKonta);
  // The amount is taken as a Variant because it may be stored as text or as a number, and each
  // kind needs its own conversion before rounding.
  const platform::Variant kwota = plik.Item();
  r.Kwota = Grosze(kwota.Kind() == platform::VariantKind::kText ? platform::Val(kwota.Text())
                                                                : kwota.Number());
  plik.Input(r.DataPrzelewu, r.Adres, r.Tresc, r.Pole9, r.Pole10);
  return r;
}

void ZapiszRekordPrzelewu(platform::RecordWriter& plik, const RekordPrzelewu& r) {
  plik.Write(r.Lp, r.Nazwisko, r.Imie, r.NumerKonta, r.Kwota, r.DataPrzelewu, r.Adres, r.Tresc,
             r.Pole9, r.Pole10);
}

std::vector<RekordPrzelewu> CzytajPrzelewy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordPrzelewu> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordPrzelewu(plik));
  return rekordy;
}

std::string DataPrzelewuZ(const std::string& dataListy) {
  // The parts are cut by position without a check: "05-03-2024" gives "2024", "03" and "05", so
  // "20240305".
  return platform::Right(dataListy, 4) + platform::Mid(dataListy, 4, 2) +
         platform::Left(dataListy, 2);
}

std::string SciezkaPrzelewow() {
  return SciezkaPrzelewow(DataListy);
}

std::string SciezkaPrzelewow(const std::string& dataListy) {
  // These values become folder and file names, so the check has to come before the path is built.
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(SymbolZestawu) &&
                      DataZCyfr(dataListy));
  return SciezkaPlikuPrzelewow(DataPrzelewuZ(dataListy), SymbolZestawu);
}

std::string AdresPrzelewu(const std::string& kod, const std::string& miejscowosc,
                          const std::string& ulica, const std::string& nrDomu,
                          const std::string& lokal) {
  // The widths add up to 54, so the parts start at characters 1, 7, 27, 47 and 51.
  return platform::PadRight(kod, 6) + platform::PadRight(miejscowosc, 20) +
         platform::PadRight(ulica, 20) + platform::PadRight(nrDomu, 4) +
         platform::PadRight(lokal, 4);
}

}  // namespace trelvin
