// The costs and relief beside an hours list file: the record's reader and
// writer side by side, and the file read and rewritten whole.
#include "records/rekord_kosztow_godzin.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sciezki.h"
#include "platform/files.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

constexpr const char* kTymczasowyKosztowGodzin = "ListaK.ttt";

// Every record of the file beside the hours file, by its key in the file's
// order; none without it.
std::map<std::string, std::vector<RekordKosztowGodzin>> CzytajKosztyGodzin(
    const std::string& sciezkaGodzin) {
  // The map sorts people by key, and each vector keeps the file's order. A record's place in its
  // vector is the line number that Linii looks up.
  std::map<std::string, std::vector<RekordKosztowGodzin>> osoby;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaKosztowGodzin(sciezkaGodzin));
  while (plik && !plik->Eof()) {
    RekordKosztowGodzin rekord = CzytajRekordKosztowGodzin(*plik);
    // The key is worked out before push_back moves the record, so Pesel is still whole when it is
    // read.
    osoby[KluczLinii(rekord.Pesel.Text())].push_back(std::move(rekord));
  }
  return osoby;
}

bool WzietoCokolwiek(const KosztyIUlga& wziete) {
  return wziete.koszty != 0 || wziete.ulga != 0;
}

}  // namespace

RekordKosztowGodzin CzytajRekordKosztowGodzin(platform::RecordReader& plik) {
  RekordKosztowGodzin r;
  // The items must stand in the same order here as in ZapiszRekordKosztowGodzin, as a line has
  // nothing else to tell them apart.
  plik.Input(r.Pesel, r.DataListy, r.Brutto, r.Koszty, r.Ulga);
  return r;
}

void ZapiszRekordKosztowGodzin(platform::RecordWriter& plik, const RekordKosztowGodzin& r) {
  plik.Write(r.Pesel, r.DataListy, r.Brutto, r.Koszty, r.Ulga);
}

KosztyIUlgaGodzin::KosztyIUlgaGodzin(const std::string& sciezkaGodzin)
    : osoby_(CzytajKosztyGodzin(sciezkaGodzin)) {}

KosztyIUlga KosztyIUlgaGodzin::Linii(const RekordListyDodatkowej& linia, std::size_t numer) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  if (osoba == osoby_.end() || numer >= osoba->second.size())
    return {};
  const RekordKosztowGodzin& r = osoba->second[numer];
  // The gross is compared as a number and the date as text. A record made for 1700 gives nothing
  // to a line now at 1800.
  if (r.DataListy.Text() != linia.Pole32.Text() || LiczbaPola(r.Brutto) != LiczbaPola(linia.Brutto))
    return {};
  return {LiczbaPola(r.Koszty), LiczbaPola(r.Ulga)};
}

std::size_t NumeracjaLiniiOsob::Nastepny(const RekordListyDodatkowej& linia) {
  // A new key starts at 0 and the old value is returned, so the calls give 0, 1, 2. Call it once
  // for each line in file order, as a skipped line would shift the later numbers.
  return numery_[KluczLinii(linia.Pesel.Text())]++;
}

void ZapiszKosztyIUlgeGodzin(const std::string& sciezkaGodzin,
                             const std::vector<LiniaZKosztami>& linie) {
  if (linie.empty())
    return;
  std::map<std::string, std::vector<RekordKosztowGodzin>> osoby = CzytajKosztyGodzin(sciezkaGodzin);
  // The first line's key stands for the whole list, so the lines must all be one person's.
  const std::string klucz = KluczLinii(linie.front().first.Pesel.Text());
  // His records run up to his last line that took any.
  std::size_t ile = linie.size();
  // Zero lines are dropped from the end only. For lines that took 250, 0, 120, 0 this leaves ile
  // at 3, and the zero in the middle stays to hold its place.
  while (ile > 0 && !WzietoCokolwiek(linie[ile - 1].second))
    --ile;
  // With nothing to keep and nothing stored before, the file is neither created nor rewritten.
  if (ile == 0 && osoby.count(klucz) == 0)
    return;
  // The old records go first, or the new ones would be added after them and get wrong numbers.
  osoby.erase(klucz);
  for (std::size_t i = 0; i < ile; ++i) {
    const auto& [linia, wziete] = linie[i];
    osoby[klucz].push_back({linia.Pesel, linia.Pole32, linia.Brutto, wziete.koszty, wziete.ulga});
  }
  const std::string sciezka = SciezkaKosztowGodzin(sciezkaGodzin);
  // The map can be empty here only after this person's stored records were erased, so the file was
  // there to be read and can be deleted.
  if (osoby.empty()) {
    platform::Kill(sciezka);
    return;
  }
  ZapiszCalyPlik(sciezka, kTymczasowyKosztowGodzin, [&](platform::RecordWriter& plik) {
    for (const auto& [k, rekordy] : osoby)
      for (const RekordKosztowGodzin& rekord : rekordy)
        ZapiszRekordKosztowGodzin(plik, rekord);
  });
}

}  // namespace trelvin
