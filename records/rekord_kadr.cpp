// The personnel file: its 109 fields listed once for the reader and the writer,
// the key, the file as a keyed file and the four things done to it.
#include "records/rekord_kadr.h"

#include <array>

#include "platform/text.h"
#include "records/plec_osoby.h"
#include "records/plik_rekordow.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

using PoleKadr = std::string RekordKadr::*;

// The fields in the order the file holds them.
constexpr std::array<PoleKadr, 109> kPolaWKolejnosci = {
    &RekordKadr::Poczatek,
    &RekordKadr::Nazwisko,
    &RekordKadr::Imie,
    &RekordKadr::DrugieImie,
    &RekordKadr::Pesel,
    &RekordKadr::Nip,
    &RekordKadr::DowodOsobisty,
    &RekordKadr::KodUbezpieczenia,
    &RekordKadr::Plec,
    &RekordKadr::Obywatelstwo,
    &RekordKadr::NazwiskoRodowe,
    &RekordKadr::NazwiskoRodoweMatki,
    &RekordKadr::Wyksztalcenie1,
    &RekordKadr::Uczelnia1,
    &RekordKadr::RokUkonczenia1,
    &RekordKadr::Wyksztalcenie2,
    &RekordKadr::Uczelnia2,
    &RekordKadr::RokUkonczenia2,
    &RekordKadr::Pole19,
    &RekordKadr::Pole20,
    &RekordKadr::Pole21,
    &RekordKadr::TytulZawodowy,
    &RekordKadr::ZawodWykonywany,
    &RekordKadr::Stanowisko,
    &RekordKadr::Praca1,
    &RekordKadr::PracaOd1,
    &RekordKadr::PracaDo1,
    &RekordKadr::Praca2,
    &RekordKadr::PracaOd2,
    &RekordKadr::PracaDo2,
    &RekordKadr::Praca3,
    &RekordKadr::PracaOd3,
    &RekordKadr::PracaDo3,
    &RekordKadr::Praca4,
    &RekordKadr::PracaOd4,
    &RekordKadr::PracaDo4,
    &RekordKadr::Praca5,
    &RekordKadr::PracaOd5,
    &RekordKadr::PracaDo5,
    &RekordKadr::Praca6,
    &RekordKadr::PracaOd6,
    &RekordKadr::PracaDo6,
    &RekordKadr::Praca7,
    &RekordKadr::PracaOd7,
    &RekordKadr::PracaDo7,
    &RekordKadr::Praca8,
    &RekordKadr::PracaOd8,
    &RekordKadr::PracaDo8,
    &RekordKadr::Praca9,
    &RekordKadr::PracaOd9,
    &RekordKadr::PracaDo9,
    &RekordKadr::Pole52,
    &RekordKadr::Pole53,
    &RekordKadr::Paszport,
    &RekordKadr::PracaAktualna,
    &RekordKadr::PracaAktualnaOd,
    &RekordKadr::PracaAktualnaDo,
    &RekordKadr::KursySzkolenia1,
    &RekordKadr::KursySzkolenia2,
    &RekordKadr::KursySzkolenia3,
    &RekordKadr::KursySzkolenia4,
    &RekordKadr::KursySzkolenia5,
    &RekordKadr::Pole63,
    &RekordKadr::BHP1,
    &RekordKadr::BHP2,
    &RekordKadr::BHP3,
    &RekordKadr::Pole67,
    &RekordKadr::Pole68,
    &RekordKadr::BHP1Termin,
    &RekordKadr::BadaniaLekarskie1,
    &RekordKadr::BadaniaLekarskie2,
    &RekordKadr::Pole72,
    &RekordKadr::Pole73,
    &RekordKadr::Pole74,
    &RekordKadr::StanCywilny,
    &RekordKadr::NazwiskoPanienskieZony,
    &RekordKadr::Dzieci1,
    &RekordKadr::Dzieci2,
    &RekordKadr::Dzieci3,
    &RekordKadr::Dzieci4,
    &RekordKadr::Dzieci5,
    &RekordKadr::Dzieci6,
    &RekordKadr::Dzieci7,
    &RekordKadr::DataWojska,
    &RekordKadr::SluzbaWojskowa,
    &RekordKadr::JezykObcyI,
    &RekordKadr::JezykObcyII,
    &RekordKadr::JezykObcyIII,
    &RekordKadr::NazwiskoMalzonka,
    &RekordKadr::ImieMalzonka,
    &RekordKadr::DataUrodzeniaMalzonka,
    &RekordKadr::AdresMalzonka,
    &RekordKadr::PracaMalzonka,
    &RekordKadr::Pole94,
    &RekordKadr::Pole95,
    &RekordKadr::Pole96,
    &RekordKadr::Pole97,
    &RekordKadr::BHP2Termin,
    &RekordKadr::BHP3Termin,
    &RekordKadr::BadaniaLekarskie1Termin,
    &RekordKadr::BadaniaLekarskie2Termin,
    &RekordKadr::DzieciData1,
    &RekordKadr::DzieciData2,
    &RekordKadr::DzieciData3,
    &RekordKadr::DzieciData4,
    &RekordKadr::DzieciData5,
    &RekordKadr::DzieciData6,
    &RekordKadr::DzieciData7,
    &RekordKadr::Koniec,
};

// A record made for an employee of the person file: the copies, every other
// field empty, the markers.
RekordKadr RekordZOsoby(const RekordOsoby& osoba, const std::string& koniec) {
  // Fields not assigned below stay empty strings. Plec is among them, so for such a record
  // ZwrotDoKobiety decides by the first name until a sex is entered.
  RekordKadr rekord;
  rekord.Poczatek = "<Poczatek>";
  rekord.Nazwisko = osoba.Nazwisko;
  rekord.Imie = osoba.Imie;
  rekord.DrugieImie = osoba.DrugieImie;
  rekord.Pesel = osoba.Pesel;
  rekord.Nip = osoba.Nip;
  rekord.DowodOsobisty = osoba.DowodOsobisty;
  rekord.KodUbezpieczenia = osoba.KodUbezpieczenia;
  rekord.Obywatelstwo = osoba.Obywatelstwo;
  rekord.Paszport = osoba.Paszport;
  // The end marker is a parameter because the two callers spell it differently: DopiszKadry passes
  // "<Koniec>" and ZalozPlikKadr "<koniec>".
  rekord.Koniec = koniec;
  return rekord;
}

// The list's person file beside the personnel file.
std::string SciezkaOsobObokKadr(const std::string& sciezkaKadr) {
  // Takes off the last four characters, so the path has to end in a dot and a three-character
  // extension. A longer or shorter extension would give the wrong file name.
  return platform::Left(sciezkaKadr, platform::Len(sciezkaKadr) - 4) + ".per";
}

}  // namespace

std::optional<bool> KobietaWedlugPlci(const std::string& plec) {
  // Trimming comes before the cut, otherwise a leading space would be taken as the letter. "
  // kobieta" gives "K"; an empty or blank text gives an empty string, which matches neither letter
  // and so ends as no answer.
  const std::string litera = platform::UCase(platform::Left(platform::Trim(plec), 1));
  if (litera == "K" || litera == "M")
    return litera == "K";
  return std::nullopt;
}

bool ZwrotDoKobiety(const std::string& plec, const std::string& imie) {
  // A sex that is entered wins over the first name, even where the name suggests otherwise. The
  // name is looked at in either case, since value_or evaluates its argument first.
  return KobietaWedlugPlci(plec).value_or(KobietaWedlugImienia(imie));
}

RekordKadr CzytajRekordKadr(platform::RecordReader& plik) {
  RekordKadr rekord;
  // Reads one text for each of the 109 table entries, so the table's order is the file format. The
  // start and end markers are read like other fields and are not compared with anything here.
  for (PoleKadr pole : kPolaWKolejnosci)
    rekord.*pole = plik.Text();
  return rekord;
}

void ZapiszRekordKadr(platform::RecordWriter& plik, const RekordKadr& rekord) {
  // Walks the same table as the reader, which keeps the two in step. Each field has a Write call
  // of its own and so a line of its own, unlike a trip's leg, which goes out as one line.
  for (PoleKadr pole : kPolaWKolejnosci)
    plik.Write(rekord.*pole);
}

PlikKluczowy<RekordKadr> PlikKadr(const std::string& sciezka, RegulaKlucza regula) {
  // The rule is captured by value because the returned object keeps this function after the call
  // has ended. Passing the reader, writer and key together here gives finding, changing and
  // appending the same view of the file.
  return {sciezka, CzytajRekordKadr, ZapiszRekordKadr,
          [regula](RekordKadr& rekord) { return KluczOsoby(rekord, regula); }};
}

std::optional<RekordKadr> ZnajdzKadry(const std::string& sciezka, const std::string& klucz,
                                      RegulaKlucza regula) {
  // The key must have been made under the same rule, since the records' keys are worked out with
  // it and compared with this one.
  return PlikKadr(sciezka, regula).Znajdz(klucz);
}

int ZmienKadry(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordKadr&)>& zmiana) {
  return PlikKadr(sciezka, regula).Zmien(klucz, kTymczasowyKadr, zmiana);
}

bool DopiszKadry(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula) {
  // The person is looked up in the person file beside this one, with the same key and rule as the
  // personnel file uses.
  const std::optional<RekordOsoby> osoba = ZnajdzOsobe(SciezkaOsobObokKadr(sciezka), klucz, regula);
  // Without such a person nothing is written and the caller gets false.
  if (!osoba)
    return false;
  // The new record holds the person's data as they stand now; later changes in the person file are
  // not carried over by this function.
  PlikKadr(sciezka, regula).Dopisz(RekordZOsoby(*osoba, "<Koniec>"), kTymczasowyKadr);
  return true;
}

void ZalozPlikKadr(const std::string& sciezka) {
  // Opened before the replacement starts, so a failure to open the person file leaves an existing
  // personnel file as it was.
  platform::RecordReader osoby(SciezkaOsobObokKadr(sciezka));
  ZastapPlik(sciezka, SciezkaObok(sciezka, kTymczasowyKadr), [&](platform::RecordWriter& plik) {
    // One personnel record per person, in the order of the person file, with one person held in
    // memory at a time. An empty person file gives an empty personnel file.
    while (!osoby.Eof()) {
      ZapiszRekordKadr(plik, RekordZOsoby(CzytajRekordOsoby(osoby), "<koniec>"));
    }
    return true;
  });
}

}  // namespace trelvin
