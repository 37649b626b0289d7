// The person file: its 41 fields listed once for the reader and the writer, the
// key, and the file as a keyed file with its operations.
#include "records/rekord_osoby.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// Calls `pole` with every field of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolem(Rekord& r, Pole&& pole) {
  // These calls are the file format. The items carry no names, so a field moved, added or dropped
  // here shifts all that follow it, in reading and writing alike. Rekord is deduced as const for
  // the writer and non-const for the reader, which lets one list serve both.
  pole(r.Poczatek);
  pole(r.Nazwisko);
  pole(r.Imie);
  pole(r.DrugieImie);
  pole(r.Pesel);
  pole(r.Nip);
  pole(r.DowodOsobisty);
  pole(r.KodUbezpieczenia);
  pole(r.KodWyksztalcenia);
  pole(r.DataUrodzenia);
  pole(r.MiejsceUrodzenia);
  pole(r.ImieOjca);
  pole(r.ImieMatki);
  pole(r.Kod);
  pole(r.Miejscowosc);
  pole(r.Ulica);
  pole(r.NrDomu);
  pole(r.Lokal);
  pole(r.Gmina);
  pole(r.Powiat);
  pole(r.Wojewodztwo);
  pole(r.Etat);
  pole(r.Grupa);
  pole(r.Telefon);
  pole(r.UrzadSkarbowy);
  pole(r.OddzialZUS);
  pole(r.Poczta);
  pole(r.Pole28);
  pole(r.Paszport);
  pole(r.Mail);
  pole(r.Komorka);
  pole(r.SkrPocztowa);
  pole(r.NrUbezpieczenia);
  pole(r.Obywatelstwo);
  pole(r.DataZatrudnienia);
  pole(r.WskaznikFP);
  pole(r.NumerIP);
  pole(r.FGSP);
  pole(r.StatusAktywnosci);
  pole(r.NumerOsoby);
  pole(r.Koniec);
}

}  // namespace

RekordOsoby CzytajRekordOsoby(platform::RecordReader& plik) {
  RekordOsoby rekord;
  // The generic lambda picks Input by the type of the field, so strings, whole numbers and the
  // Variant of Pole28 are each read as their own kind. An error leaves by exception, and the
  // half-filled local record is lost with it.
  ZaKazdymPolem(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordOsoby(platform::RecordWriter& plik, const RekordOsoby& rekord) {
  ZaKazdymPolem(rekord, [&](const auto& pole) { plik.Write(pole); });
}

PlikKluczowy<RekordOsoby> PlikOsob(const std::string& sciezka, RegulaKlucza regula) {
  // The rule is captured by value because the returned object outlives this call. KluczOsoby takes
  // the record by non-const reference: working out the key also replaces a citizenship the rule
  // counts, for example "0" by "POLSKIE".
  return {sciezka, CzytajRekordOsoby, ZapiszRekordOsoby,
          [regula](RekordOsoby& rekord) { return KluczOsoby(rekord, regula); }};
}

std::vector<RekordOsoby> CzytajOsoby(const std::string& sciezka, RegulaKlucza regula) {
  return PlikOsob(sciezka, regula).Wszystkie();
}

std::optional<RekordOsoby> OstatniaOsoba(const std::string& sciezka) {
  // The whole file is read to reach its end, so a damaged record anywhere gives nothing, not just
  // a damaged last one. Exceptions other than RuntimeError still reach the caller.
  try {
    std::vector<RekordOsoby> osoby = CzytajOsoby(sciezka, RegulaKlucza::kZeroLubPuste);
    if (!osoby.empty())
      return std::move(osoby.back());
  } catch (const platform::RuntimeError&) {
  }
  return std::nullopt;
}

std::optional<RekordOsoby> ZnajdzOsobe(const std::string& sciezka, const std::string& klucz,
                                       RegulaKlucza regula) {
  return PlikOsob(sciezka, regula).Znajdz(klucz);
}

int ZmienOsoby(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordOsoby&)>& zmiana) {
  return PlikOsob(sciezka, regula).Zmien(klucz, kTymczasowyOsob, zmiana);
}

int UsunOsobe(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
              const std::function<bool(const RekordOsoby&)>& czyUsunac) {
  // The last function receives each kept record with its new number: when the second of four goes,
  // the old 1, 3 and 4 become 1, 2 and 3.
  return PlikOsob(sciezka, regula)
      .Usun(klucz, kTymczasowyUsuwaniaOsoby, czyUsunac,
            [](RekordOsoby& rekord, int numer) { rekord.NumerOsoby = numer; });
}

// An append compares no keys, so the file's own rule serves.
void DopiszOsobe(const std::string& sciezka, const RekordOsoby& rekord) {
  PlikOsob(sciezka, RegulaKlucza::kZeroLubPuste).Dopisz(rekord);
}

void ZapiszPlikOsob(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::vector<RekordOsoby>& rekordy) {
  // No key rule takes part, so citizenships are written as the caller holds them.
  ZapiszPlikRekordow(sciezka, SciezkaObok(sciezka, nazwaTymczasowa), ZapiszRekordOsoby, rekordy);
}

RekordOsoby RekordZastepczyOsoby() {
  // StatusAktywnosci keeps its initial 0, so OsobaAktywna answers no for the placeholder.
  RekordOsoby rekord;
  rekord.Poczatek = "<Poczatek>";
  rekord.Nazwisko = "Nowe";
  rekord.Imie = "Imie";
  rekord.Pesel = "00000000000";
  rekord.Obywatelstwo = "POLSKIE";
  rekord.NumerOsoby = 1;
  rekord.Koniec = "<koniec>";
  return rekord;
}

}  // namespace trelvin
