// The full settlement set: the payer's template copied with the month, payer
// and fund lines replaced, the contribution report, the benefits report when
// the set holds absence days, and the health-only report inserted when it holds
// persons insured for health alone. The set is finished in working files and
// takes its final name once, at the end, so a failure leaves an earlier final
// file as it was; a number too large for its field also removes the working
// files.
#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"
#include "social_insurance/bloki_kedu.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu.h"

namespace trelvin {
namespace {

// The writer's steps, as its failure message names them; the contribution
// routine names its own sub-steps 51 to 60.
constexpr int kKrokDanych = 1;
constexpr int kKrokPierwszegoCzytania = 2;
constexpr int kKrokWzorca = 3;
constexpr int kKrokRaportuSkladek = 4;
constexpr int kKrokRaportuSwiadczen = 6;
constexpr int kKrokStopki = 7;
constexpr int kKrokRaportuZdrowotnego = 8;
constexpr int kKrokZakonczenia = 9;

// The template's sample contribution report, which the set's own replaces.
constexpr const char* kPoczatekRaportuSkladek = "<ZUSRCA>";
constexpr const char* kKoniecRaportuSkladek = "</ZUSRCA>";

// What the template's replaced lines and the reports need.
struct DaneZestawu {
  std::string dataListy;  // the window's, "dd-mm-rrrr"
  std::string termin;
  std::string identyfikator;
  SumyZestawuKEDU sumy;
  StawkiRoku stawki;  // the rates of the list's year
};

// The template's line of the number, or the line itself when the number is not
// one the set replaces.
std::string LiniaWzorca(int numer, const std::string& linia, const DaneZestawu& d) {
  const LiczbyKEDU sumy(std::string{});
  constexpr int kPierwszePolePlatnika = 38;
  constexpr int kOstatniePolePlatnika = 46;
  if (numer >= kPierwszePolePlatnika && numer <= kOstatniePolePlatnika)
    return PolePlatnikaKEDU(numer - kPierwszePolePlatnika + 1, kPlatnikWzorca);
  switch (numer) {
    case 1:
      return PierwszaLiniaKEDU13();
    case 2:
      return DrugaLiniaKEDU13();
    case 31:
      return PoleKEDU(d.termin, 1);
    case 32:
    case 136:
      return d.identyfikator;
    case 52:
      return LiczbaOsobKEDU(d.sumy.osoby);
    case 53:
      return sumy.Kwota(d.sumy.etaty, 8, "suma etatów");
    case 54:
      return "0";
    case 55:
      return StawkaWypadkowaKEDU(d.stawki.StawkaWypadkowa);
    case 109:
      return sumy.Kwota(d.sumy.fundusze.kwoty.fp, 10, "składka na Fundusz Pracy");
    case 110:
      return sumy.Kwota(d.sumy.fundusze.kwoty.fgsp, 10,
                        "składka na Fundusz Gwarantowanych Świadczeń Pracowniczych");
    case 111:
      return sumy.Kwota(d.sumy.FPFGSP, 11, "suma składek na FP i FGŚP");
    case 137:
      return DataKEDU(d.dataListy);
    default:
      return linia;
  }
}

// The template thrown out of the writer: neither the payer's copy nor the
// master could be opened, which the writing command reports.
struct BrakWzorcaKEDU {
  platform::RuntimeError blad;
};

platform::RecordReader OtworzWzorzec() {
  try {
    return platform::RecordReader(SciezkaWzorcaKedu(), platform::CodePage::kIso8859_2);
  } catch (const platform::RuntimeError&) {
  }
  try {
    return platform::RecordReader(SciezkaWzorcaProgramu("wzorc.kdu"),
                                  platform::CodePage::kIso8859_2);
  } catch (const platform::RuntimeError& e) {
    throw BrakWzorcaKEDU{e};
  }
}

// Copies the template up to its contribution report, whose sample element is
// read and dropped; true when the template has one.
bool KopiujWzorzec(platform::RecordReader& wzorzec, PlikKEDU& plik, const DaneZestawu& d) {
  int numer = 0;
  while (!wzorzec.Eof()) {
    const std::string linia = wzorzec.LineInput();
    if (platform::Left(linia, 8) == kPoczatekRaportuSkladek) {
      while (platform::Left(wzorzec.LineInput(), 9) != kKoniecRaportuSkladek) {
      }
      return true;
    }
    plik.Linia(LiniaWzorca(++numer, linia, d));
  }
  return false;
}

// The report's frame up to its payer block, for the benefits and health-only reports.
void OtworzRaport(PlikKEDU& plik, const std::string& dokument, const std::string& naglowek,
                  const std::string& identyfikator, std::size_t szerokoscJedynki) {
  OtworzDokumentKEDU(plik, dokument, kPole13Raportu, kPole14Raportu);
  ZapiszNaglowekRaportu(plik, naglowek, identyfikator, szerokoscJedynki, 8);
  ZapiszPlatnikaKEDU(plik, kPlatnikRaportu);
}

// Writes one report's blocks of every record of the set by `blokiOsoby`, which
// says whether it wrote one. `nazwisko` keeps the surname a failure names: the
// record's as the set holds it while its blocks are written, as the file holds
// it (upper-cased) once one is. Returns whether any block was written.
bool ZapiszBlokiZbioru(const std::vector<RekordRCP>& zbior, std::string& nazwisko,
                       const std::function<bool(const RekordRCP&)>& blokiOsoby) {
  bool zapisano = false;
  for (const RekordRCP& rekord : zbior) {
    nazwisko = rekord.Nazwisko;
    if (!blokiOsoby(rekord))
      continue;
    nazwisko = WielkieLiteryIso(rekord.Nazwisko);
    zapisano = true;
  }
  return zapisano;
}

// Copies the working file with the health-only report inserted after the
// contribution report's frame; without a contribution block, that frame is left
// out. `nazwisko` follows the surname of the record worked on.
void WstawRaportZdrowotny(const std::string& zrodlo, const std::string& cel,
                          const std::vector<RekordRCP>& zbior, const DaneZestawu& d,
                          bool bezRaportuSkladek, std::string& nazwisko) {
  platform::RecordReader wejscie(zrodlo, platform::CodePage::kIso8859_2);
  PlikKEDU plik(cel);
  bool wstawiony = false;
  bool pomijany = false;
  while (!wejscie.Eof()) {
    const std::string linia = wejscie.LineInput();
    if (bezRaportuSkladek && linia == "<ZUSRCA.DP>")
      pomijany = true;
    if (!pomijany)
      plik.Linia(linia);
    if (linia == "</ZUSRCA.DP>")
      pomijany = false;
    if (wstawiony || platform::Left(linia, 12) != "</ZUSRCA.DP>")
      continue;
    wstawiony = true;
    OtworzRaport(plik, "ZUSRZA", "DORZA", d.identyfikator, 4);
    ZapiszBlokiZbioru(zbior, nazwisko, [&plik, &d](const RekordRCP& rekord) {
      if (!MaBlokRZA(rekord, d.stawki))
        return false;
      ZapiszBlokRZA(plik, rekord, d.stawki);
      return true;
    });
    ZapiszOplrKEDU(plik, d.dataListy);
    ZamknijDokumentKEDU(plik, "ZUSRZA");
  }
  plik.Close();
}

// The set's records; `nazwisko` follows the surname read last, so that a
// failure inside the set names the record before it.
std::vector<RekordRCP> CzytajZbior(const std::string& sciezka, std::string& nazwisko) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordRCP> zbior;
  while (!plik.Eof()) {
    zbior.push_back(CzytajRekordRCP(plik));
    nazwisko = zbior.back().Nazwisko;
  }
  return zbior;
}

}  // namespace

void FrmDoZUS::WykonajPelnyZestaw(std::string nazwisko, const StawkiRoku& stawki) {
  if (!PotwierdzZbiorKEDU(lista_.dataListy))
    return;
  Label9.SetCaption("");
  int krok = kKrokDanych;
  DaneZestawu d;
  d.dataListy = lista_.dataListy;
  std::string robocza;
  std::string drugaRobocza;
  std::string sciezkaKoncowa;
  try {
    if (!PobierzTerminIZestaw(d.termin))
      return;
    d.identyfikator = IdentyfikatorDokumentuKEDU(ZestawZUS, d.dataListy);
    sciezkaKoncowa = SciezkaPlikuRozliczeniowego(ZestawZUS, d.dataListy);

    krok = kKrokPierwszegoCzytania;
    const std::string sciezkaZbioru = SciezkaZbioruRCP(lista_.Okres());
    const std::vector<RekordRCP> zbior = CzytajZbior(sciezkaZbioru, nazwisko);
    d.stawki = stawki;
    d.sumy = SumujZestawKEDU(zbior, d.stawki);

    krok = kKrokWzorca;
    platform::RecordReader wzorzec = OtworzWzorzec();
    robocza = SciezkaObok(sciezkaZbioru, kRoboczyKEDU);
    PlikKEDU plik(robocza);
    bool zapisanoBlok = false;
    if (KopiujWzorzec(wzorzec, plik, d)) {
      krok = kKrokRaportuSkladek;
      plik.Linia(kPoczatekRaportuSkladek);
      ZapiszNaglowekRaportu(plik, "DORCA", d.identyfikator, 5, 9);
      ZapiszPlatnikaKEDU(plik, kPlatnikRaportu);
      zapisanoBlok = ZapiszBlokiZbioru(zbior, nazwisko, [&](const RekordRCP& rekord) {
        return ZapiszBlokiRCA(plik, rekord, d.stawki, krok);
      });
      krok = kKrokRaportuSkladek;
      ZapiszOplrKEDU(plik, d.dataListy);
      ZamknijDokumentKEDU(plik, "ZUSRCA");

      krok = kKrokRaportuSwiadczen;
      if (d.sumy.dniNieobecnosci > 0) {
        OtworzRaport(plik, "ZUSRSA", "DORSA", d.identyfikator, 3);
        ZapiszBlokiZbioru(zbior, nazwisko, [&plik](const RekordRCP& rekord) {
          return ZapiszLinieRSA(plik, rekord);
        });
        ZapiszOplrKEDU(plik, d.dataListy);
        ZamknijDokumentKEDU(plik, "ZUSRSA");
      }
      krok = kKrokStopki;
      ZapiszStopkeKEDU(plik);
    }
    plik.Close();

    krok = kKrokRaportuZdrowotnego;
    if (d.sumy.tylkoZdrowotne > 0) {
      drugaRobocza = SciezkaObok(sciezkaZbioru, kDrugiRoboczyKEDU);
      WstawRaportZdrowotny(robocza, drugaRobocza, zbior, d, !zapisanoBlok, nazwisko);
      platform::ReplaceFile(drugaRobocza, sciezkaKoncowa);
      platform::Kill(robocza);
    } else {
      platform::ReplaceFile(robocza, sciezkaKoncowa);
    }

    krok = kKrokZakonczenia;
    PokazWykonanieKEDU(Label9, Label7, sciezkaKoncowa, d.dataListy);
    OkresKarty = lista_.Okres();
  } catch (const platform::RuntimeError& e) {
    PokazBladKEDU(e.Number(), krok, nazwisko, sciezkaKoncowa, {robocza, drugaRobocza});
  } catch (const BrakWzorcaKEDU& brak) {
    throw brak.blad;
  } catch (const PoleZaDuzeKEDU& odmowa) {
    UsunRoboczeKEDU({robocza, drugaRobocza});
    PokazOdmoweKEDU(odmowa, TytulZbioruKEDU(d.dataListy));
  }
}

}  // namespace trelvin
