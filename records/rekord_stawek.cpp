// The yearly rates file: the field order of its record and its reading, the
// first record of a new file, and the file's writers. The numbers of its fields
// and its rate fractions are in rekord_stawek_liczby.cpp.
#include "records/rekord_stawek.h"

#include <array>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

using PoleStawek = platform::Variant RekordStawek::*;

// The fields in the order the file holds them, one line each.
constexpr std::array<PoleStawek, 38> kPolaWKolejnosci = {
    &RekordStawek::Stawka1,
    &RekordStawek::Stawka2,
    &RekordStawek::Stawka3,
    &RekordStawek::Stawka4,
    &RekordStawek::ProgI,
    &RekordStawek::ProgII,
    &RekordStawek::ProgIII,
    &RekordStawek::ProgIV,
    &RekordStawek::KwotaUlgi,
    &RekordStawek::KosztyUzyskania,
    &RekordStawek::Ubrent,
    &RekordStawek::Ubemer,
    &RekordStawek::UbChor,
    &RekordStawek::UbWypad,
    &RekordStawek::Kasach,
    &RekordStawek::FuPr,
    &RekordStawek::FGSP,
    &RekordStawek::DniPracy,
    &RekordStawek::ZR,
    &RekordStawek::Solid,
    &RekordStawek::SklZWZ,
    &RekordStawek::ZPielegnacyjny,
    &RekordStawek::SklKZP,
    &RekordStawek::SklPZU,
    &RekordStawek::MinBrutto,
    &RekordStawek::Trzynastka,
    &RekordStawek::KwotaGRE,
    &RekordStawek::Pole28,
    &RekordStawek::PRKu,
    &RekordStawek::StZDI,
    &RekordStawek::KwPodstZDRwlasciciela,
    &RekordStawek::KwPodstZUSswiadczSoc,
    &RekordStawek::PodstawaDoKZP,
    &RekordStawek::SklRentPrd,
    &RekordStawek::StaFEP,
    &RekordStawek::Rok,
    &RekordStawek::ImieAdministratora,
    &RekordStawek::NazwiskoAdministratora,
};

}  // namespace

// Without the test for an empty year, an empty `rok` would match a record whose year was never
// filled. The years are compared as text, so they must agree character for character.
bool JestRekordemRoku(const RekordStawek& rekord, const std::string& rok) {
  const std::string rokRekordu = rekord.Rok.Text();
  return !rokRekordu.empty() && rokRekordu == rok;
}

// The items are taken without conversion, so a number in quotes stays a text and can be written
// back as one. The order comes from kPolaWKolejnosci, which the writer walks too.
RekordStawek CzytajRekordStawek(platform::RecordReader& plik) {
  RekordStawek rekord;
  for (PoleStawek pole : kPolaWKolejnosci)
    rekord.*pole = plik.Item();
  return rekord;
}

void ZapiszRekordStawek(platform::RecordWriter& plik, const RekordStawek& rekord) {
  for (PoleStawek pole : kPolaWKolejnosci)
    plik.Write(rekord.*pole);
}

// The list date has the form "10-05-2009", which gives "2009".
std::string RokListy() {
  return platform::Right(DataListy, 4);
}

// `rekord` is overwritten at each turn, so when no year matches it is left holding the last record
// read. An empty file gives a record with all its fields empty.
RekordStawek RekordDoWpisaniaRoku(const std::string& sciezka, const std::string& rok) {
  platform::RecordReader plik(sciezka);
  RekordStawek rekord;
  while (!plik.Eof()) {
    rekord = CzytajRekordStawek(plik);
    // Reading stops at the first match: should a year occur twice, the earlier record is the one
    // shown, and what follows it is not read.
    if (JestRekordemRoku(rekord, rok))
      break;
  }
  return rekord;
}

RekordStawek RekordStawekRoku(const std::string& rok) {
  return RekordRokuZPliku(SciezkaPlikuStawek(), rok);
}

// The file is read again at each call, so the result follows the rates as they are saved now; a
// caller in a loop pays for a read each time.
double UlamekRentowyPracodawcyRoku(const std::string& rok) {
  return UlamekRentowyPracodawcy(RekordStawekRoku(rok));
}

double MinBruttoRoku(const std::string& rok) {
  return LiczbaPola(RekordStawekRoku(rok).MinBrutto);
}

// The year is stored as text, the form in which JestRekordemRoku compares it, so the new record
// can be found again by the same `rok`.
RekordStawek PierwszyRekordStawek(const std::string& rok) {
  RekordStawek rekord;
  rekord.Rok = rok;
  rekord.ImieAdministratora = ImieAdministratora;
  rekord.NazwiskoAdministratora = NazwiskoAdministratora;
  return rekord;
}

void ZalozPlikStawek(const std::string& sciezka, const RekordStawek& rekord) {
  // The temporary file is placed beside the target, under a name of its own, and the list passed
  // on holds this single record.
  ZapiszPlikRekordow(sciezka, SciezkaObok(sciezka, "tymczd.dta"), ZapiszRekordStawek, {rekord});
}

void DopiszRekordStawek(const std::string& sciezka, const RekordStawek& rekord) {
  platform::AppendWhole(sciezka,
                        [&](platform::RecordWriter& plik) { ZapiszRekordStawek(plik, rekord); });
}

// Unlike the search for one record, this passes over the whole file, so a year that occurs twice
// has both records changed and `zmienione` is 2. A result of 0 tells the caller that the year has
// no record.
ZmianaStawek ZmienRekordyRoku(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                              const std::string& rok,
                              const std::function<void(RekordStawek&)>& zmiana) {
  ZmianaStawek wynik;
  Przepisanie<RekordStawek> przepisanie;
  // The callback holds `wynik`, `zmiana` and `rok` by reference, which is valid because the
  // rewrite runs before this function returns.
  przepisanie.naRekord = [&](RekordStawek& rekord, int) {
    // The year is tested before `zmiana` runs, so a change to the year field itself does not
    // affect which records are chosen.
    if (JestRekordemRoku(rekord, rok)) {
      zmiana(rekord);
      ++wynik.zmienione;
    }
    // This copy is taken after the change, so it shows the record as it will be written; the copy
    // left at the end is the file's last record.
    wynik.ostatni = rekord;
    // Records of other years are kept as well, so their number and order stay the same.
    return Los::kZapisz;
  };
  PrzepiszPlik(sciezka, sciezkaTymczasowa, CzytajRekordStawek, ZapiszRekordStawek, przepisanie);
  return wynik;
}

}  // namespace trelvin
