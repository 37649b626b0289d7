// The rates of a year as one value: the reader of the year's record, the
// values derived from it, and the words of a refusal.
#include "records/stawki_roku.h"

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"

namespace trelvin {

StawkiRoku StawkiZRekordu(const RekordStawek& rekord, double wypadkowaPlatnika) {
  StawkiRoku s;
  s.rok = rekord.Rok.Text();
  s.rekord = rekord;
  s.Stawka1 = rekord.Stawka1.Text();
  s.Stawka2 = rekord.Stawka2.Text();
  s.Stawka3 = rekord.Stawka3.Text();
  s.ProgI = rekord.ProgI.Text();
  s.ProgII = rekord.ProgII.Text();
  s.ProgIII = rekord.ProgIII.Text();
  s.ProgIV = rekord.ProgIV.Text();
  s.PodstawaDoKZP = rekord.PodstawaDoKZP.Text();
  s.Solidarnosc = LiczbaPola(rekord.Solid);
  s.ZwiazekZawodowy = LiczbaPola(rekord.SklZWZ);
  s.MinBrutto = LiczbaPola(rekord.MinBrutto);
  s.Trzynastka = LiczbaPola(rekord.Trzynastka);
  s.KwotaGRE = LiczbaPola(rekord.KwotaGRE);
  s.PRKu = LiczbaPola(rekord.PRKu);
  s.KwPodstZDRwlasciciela = LiczbaPola(rekord.KwPodstZDRwlasciciela);
  s.KwPodstZUSswiadczSoc = rekord.KwPodstZUSswiadczSoc;
  const UlamkiStawekRoku u = UlamkiRekordu(rekord, wypadkowaPlatnika);
  s.StawkaRentowa = u.rentowa;
  s.StawkaRentowaPracodawcy = u.rentowaPracodawcy;
  s.StawkaEmerytalna = u.emerytalna;
  s.StawkaChorobowa = u.chorobowa;
  s.StawkaWypadkowa = u.wypadkowa;
  s.StawkaKasyChorych = u.kasyChorych;
  s.StawkaFP = u.fp;
  s.StawkaFGSP = u.fgsp;
  s.StawkaZDI = u.zdi;
  s.StawkaFEP = u.fep;
  s.StawkaZdrowotnaNieodliczana = u.kasyChorych - u.zdi;
  return s;
}

double ProcentKasyChorych(const StawkiRoku& stawki) {
  return LiczbaPola(stawki.rekord.Kasach);
}

double ProcentZDI(const StawkiRoku& stawki) {
  return LiczbaPola(stawki.rekord.StZDI);
}

BrakStawekRoku::BrakStawekRoku(const std::string& rok)
    : platform::RuntimeError(platform::err::kInputPastEnd,
                             "the rates file holds no record of the year " + rok),
      rok_(rok) {}

RekordStawek RekordRokuZPliku(const std::string& sciezka, const std::string& rok) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    RekordStawek rekord = CzytajRekordStawek(plik);
    if (JestRekordemRoku(rekord, rok))
      return rekord;
  }
  throw BrakStawekRoku(rok);
}

StawkiRoku CzytajStawkiRoku(const std::string& sciezka, const std::string& rok,
                            double wypadkowaPlatnika) {
  return StawkiZRekordu(RekordRokuZPliku(sciezka, rok), wypadkowaPlatnika);
}

StawkiRoku StawkiRokuFolderu(const std::string& rok) {
  return CzytajStawkiRoku(SciezkaPlikuStawek(), rok, StawkaWypadkowaPlatnika);
}

std::optional<StawkiRoku> StawkiRokuDoKroku(const std::string& rok) {
  try {
    return StawkiRokuFolderu(rok);
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, rok);
    return std::nullopt;
  }
}

void PostawAdministratora(const RekordStawek& rekord) {
  ImieAdministratora = rekord.ImieAdministratora.Text();
  NazwiskoAdministratora = rekord.NazwiskoAdministratora.Text();
}

bool PostawAdministratoraRoku(const std::string& sciezka, const std::string& rok) {
  try {
    PostawAdministratora(RekordRokuZPliku(sciezka, rok));
    return true;
  } catch (const BrakStawekRoku&) {
    return false;
  }
}

std::optional<StawkiRoku> StawkiRokuJesliSa(const std::string& rok) {
  try {
    return StawkiRokuFolderu(rok);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

std::string TrescBrakuStawekRoku(const std::string& rok) {
  return "W pliku stawek nie ma stawek na " + rok +
         " rok. Wpisz je w oknie Instalacyjne → "
         "Stawki: okno podpowie stawki roku poprzedniego pod napisem „Stawki obowiązujące na " +
         rok + " rok”, a zapisanie zmian doda rok " + rok + ". Do tego czasu nic za " + rok +
         " rok nie zostanie policzone ani zapisane.";
}

void PokazBrakStawekRoku(const std::string& rok) {
  platform::MsgBox(TrescBrakuStawekRoku(rok), platform::mb::kOkOnly + platform::mb::kExclamation,
                   "Brak stawek roku " + rok);
}

void PokazBladStawekRoku(const platform::RuntimeError& blad, const std::string& rok) {
  if (dynamic_cast<const BrakStawekRoku*>(&blad) != nullptr) {
    PokazBrakStawekRoku(rok);
    return;
  }
  PokazBladPliku(blad.Number(), "Nie można odczytać stawek roku " + rok, SciezkaPlikuStawek());
}

}  // namespace trelvin
