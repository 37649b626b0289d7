// The costs and relief beside an hours list file: the record's reader and
// writer side by side, and the file read and rewritten whole.
#include "records/rekord_kosztow_godzin.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/sciezki.h"
#include "platform/files.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

constexpr const char* kTymczasowyKosztowGodzin = "ListaK.ttt";

// Every record of the file beside the hours file, by its key; none without it.
std::map<std::string, RekordKosztowGodzin> CzytajKosztyGodzin(const std::string& sciezkaGodzin) {
  std::map<std::string, RekordKosztowGodzin> osoby;
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaKosztowGodzin(sciezkaGodzin));
  while (plik && !plik->Eof()) {
    RekordKosztowGodzin rekord = CzytajRekordKosztowGodzin(*plik);
    osoby.insert_or_assign(KluczLinii(rekord.Pesel.Text()), std::move(rekord));
  }
  return osoby;
}

}  // namespace

RekordKosztowGodzin CzytajRekordKosztowGodzin(platform::RecordReader& plik) {
  RekordKosztowGodzin r;
  plik.Input(r.Pesel, r.DataListy, r.Brutto, r.Koszty, r.Ulga);
  return r;
}

void ZapiszRekordKosztowGodzin(platform::RecordWriter& plik, const RekordKosztowGodzin& r) {
  plik.Write(r.Pesel, r.DataListy, r.Brutto, r.Koszty, r.Ulga);
}

KosztyIUlgaGodzin::KosztyIUlgaGodzin(const std::string& sciezkaGodzin)
    : osoby_(CzytajKosztyGodzin(sciezkaGodzin)) {}

KosztyIUlga KosztyIUlgaGodzin::Linii(const RekordListyDodatkowej& linia) const {
  const auto osoba = osoby_.find(KluczLinii(linia.Pesel.Text()));
  if (osoba == osoby_.end())
    return {};
  const RekordKosztowGodzin& r = osoba->second;
  if (r.DataListy.Text() != linia.Pole32.Text() || LiczbaPola(r.Brutto) != LiczbaPola(linia.Brutto))
    return {};
  return {LiczbaPola(r.Koszty), LiczbaPola(r.Ulga)};
}

void ZapiszKosztyIUlgeGodzin(const std::string& sciezkaGodzin, const RekordListyDodatkowej& linia,
                             const KosztyIUlga& wziete) {
  std::map<std::string, RekordKosztowGodzin> osoby = CzytajKosztyGodzin(sciezkaGodzin);
  const std::string klucz = KluczLinii(linia.Pesel.Text());
  if (wziete.koszty == 0 && wziete.ulga == 0 && osoby.count(klucz) == 0)
    return;
  osoby.erase(klucz);
  if (wziete.koszty != 0 || wziete.ulga != 0)
    osoby.emplace(klucz, RekordKosztowGodzin{linia.Pesel, linia.Pole32, linia.Brutto, wziete.koszty,
                                             wziete.ulga});
  const std::string sciezka = SciezkaKosztowGodzin(sciezkaGodzin);
  if (osoby.empty()) {
    platform::Kill(sciezka);
    return;
  }
  ZapiszCalyPlik(sciezka, kTymczasowyKosztowGodzin, [&](platform::RecordWriter& plik) {
    for (const auto& [k, rekord] : osoby)
      ZapiszRekordKosztowGodzin(plik, rekord);
  });
}

}  // namespace trelvin
