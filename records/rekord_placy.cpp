// The pay file: its 155 fields listed once for the reader and the writer, the
// key, and the file as a keyed file with the operations built on it. The views
// of its repeated field groups are in rekord_placy_grupy.cpp.
#include "records/rekord_placy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "records/plik_rekordow.h"
#include "records/pola_karty_i_placy.h"

namespace trelvin {
namespace {

// Calls `pole` with every field of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolem(Rekord& r, Pole&& pole) {
  // The visitor is passed on as an lvalue, not forwarded, because it is called again for the
  // fields below. This group and the later ZaPolamiZasilkowIChorob supply 59 of the 155 fields.
  ZaPolamiOsobyISkladnikow(r, pole);
  pole(r.DataZatrudnienia);
  pole(r.BezDodatkuStazowego);
  pole(r.RozliczenieWspolne);
  pole(r.SamotnaMatka);
  pole(r.WskTabeli);
  pole(r.ROR);
  pole(r.RORZGodzinNadliczbowych);
  pole(r.RORZListDodatkowych);
  pole(r.KosztyUzyskania);
  pole(r.KwotaUlgi);
  pole(r.Mieszkaniowy);
  pole(r.Dojezdzajacy);
  pole(r.UlgaInwestycyjna);
  pole(r.ZastosStaPOD);
  pole(r.NumerKontaROR);
  pole(r.ZFMPozyczka);
  pole(r.ZFMRata);
  pole(r.KZPWklady);
  pole(r.KZPPozyczka);
  pole(r.KZPRata);
  pole(r.KZPSkladka);
  pole(r.Pole43);
  pole(r.PotraceniaInne);
  pole(r.Zwiazek);
  pole(r.Solidarnosc);
  pole(r.PZU);
  pole(r.Potracenie2);
  pole(r.PotraceniaPoZasilkach);
  ZaPolamiZasilkowIChorob(r, pole);
  pole(r.DowodOsobisty);
  // From here to Koniec the fields are numbers 89 to 155, and each PoleNN stands at the place its
  // name gives. A line added or removed would break that match and shift the rest of the file.
  pole(r.Pole89);
  pole(r.Pole90);
  pole(r.Pole91);
  pole(r.Pole92);
  pole(r.Pole93);
  pole(r.Pole94);
  pole(r.Wypadkowa);
  pole(r.Pole96);
  pole(r.Pole97);
  pole(r.Pole98);
  pole(r.Pole99);
  pole(r.DataZatrudnieniaDO);
  pole(r.Rentowa);
  // The third break comes first in the file: BZP3 is fields 102 to 105, BZP1 108 to 111 and BZP2
  // 112 to 115. Keep this order, whatever the numbers in the names suggest.
  pole(r.BZP3dni);
  pole(r.BZP3Od);
  pole(r.BZP3Do);
  pole(r.BZP3Kod);
  pole(r.Pole106);
  pole(r.Emerytalna);
  pole(r.BZP1dni);
  pole(r.BZP1Od);
  pole(r.BZP1Do);
  pole(r.BZP1Kod);
  pole(r.BZP2dni);
  pole(r.BZP2Od);
  pole(r.BZP2Do);
  pole(r.BZP2Kod);
  pole(r.Pole116);
  pole(r.Pole117);
  pole(r.Pole118);
  pole(r.Pole119);
  pole(r.Pole120);
  pole(r.Pole121);
  pole(r.Pole122);
  pole(r.Pole123);
  pole(r.Pole124);
  pole(r.Pole125);
  pole(r.Pole126);
  pole(r.Pole127);
  pole(r.SredniaChorobowa);
  pole(r.DniChorobyOd01);
  pole(r.BruttoOd01);
  pole(r.Chorobowa);
  pole(r.Zdrowotna);
  pole(r.DataZerowania);
  pole(r.Pole134);
  pole(r.Pole135);
  pole(r.Pole136);
  pole(r.Pole137);
  pole(r.Pole138);
  pole(r.Pole139);
  pole(r.Pole140);
  pole(r.Pole141);
  pole(r.Pole142);
  pole(r.Pole143);
  pole(r.Pole144);
  pole(r.Pole145);
  pole(r.WskaznikEtatu);
  pole(r.Pole147);
  pole(r.Pole148);
  pole(r.EFPomostowy);
  pole(r.PlacaSprzedListy);
  pole(r.Pole151);
  pole(r.Pole152);
  pole(r.RodzajUmowy);
  pole(r.NumerKolejny);
  pole(r.Koniec);
}

PlikKluczowy<RekordPlacy> PlikPlacZKluczem(const std::string& sciezka,
                                           PlikKluczowy<RekordPlacy>::Klucz klucz) {
  return {sciezka, CzytajRekordPlacy, ZapiszRekordPlacy, std::move(klucz)};
}

// The file for what compares no keys: reading it whole and the rewrites whose
// callers pick the records. Its keys change no record, so any rule serves.
PlikKluczowy<RekordPlacy> PlikPlacBezKluczy(const std::string& sciezka) {
  return PlikPlac(sciezka, RegulaKlucza::kPelna);
}

}  // namespace

RekordPlacy CzytajRekordPlacy(platform::RecordReader& plik) {
  RekordPlacy rekord;
  ZaKazdymPolem(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordPlacy(platform::RecordWriter& plik, const RekordPlacy& rekord) {
  ZaKazdymPolem(rekord, [&](const auto& pole) { plik.Write(pole); });
}

std::string KluczRekorduPlacy(const RekordPlacy& rekord, RegulaKlucza regula) {
  // The citizenship is counted into a value used for the key alone; the record is const here and
  // keeps what it holds.
  return KluczOsoby(PoliczObywatelstwo(rekord.Obywatelstwo, regula), rekord.Pesel, rekord.Paszport);
}

PlikKluczowy<RekordPlacy> PlikPlac(const std::string& sciezka, RegulaKlucza regula) {
  // The rule is captured by value because the returned file object keeps the lambda after this
  // call has ended.
  return PlikPlacZKluczem(
      sciezka, [regula](RekordPlacy& rekord) { return KluczRekorduPlacy(rekord, regula); });
}

std::vector<RekordPlacy> CzytajPlace(const std::string& sciezka) {
  return PlikPlacBezKluczy(sciezka).Wszystkie();
}

void CzytajPlaceRoku(const std::string& sciezka,
                     const std::function<void(const RekordPlacy&)>& kazda) {
  // A missing file leaves the optional empty, so the loop never runs and `kazda` is not called; no
  // error is raised for it.
  std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
  // One record serves the whole file. `kazda` may rely on the five fields listed below only, and
  // must copy what it wants to keep, since the next pass overwrites them.
  RekordPlacy r;
  // The wanted fields are recognised by address, as untyped pointers because their types may
  // differ. This holds only while `r` stays the same object, so it must not be moved inside the
  // loop.
  const std::array<const void*, 5> czytane = {&r.Obywatelstwo, &r.Pesel, &r.Paszport, &r.BruttoOd01,
                                              &r.PlacaSprzedListy};
  while (plik && !plik->Eof()) {
    CzytanieWybranychPol czytanie(*plik);
    ZaKazdymPolem(r, [&](auto& pole) {
      // Each field is passed in file order, wanted or not, with the flag true for the five wanted
      // ones. Passing only those five would lose the count of the lines between them.
      czytanie.Dalej(pole, std::find(czytane.begin(), czytane.end(),
                                     static_cast<const void*>(&pole)) != czytane.end());
    });
    // The last wanted field, PlacaSprzedListy, is number 150, so five more fields belong to this
    // record. The call has to come before the next test for the end of the file.
    czytanie.Pomin();
    kazda(r);
  }
}

std::optional<RekordPlacy> ZnajdzPlace(const std::string& sciezka, const std::string& klucz,
                                       RegulaKlucza regula) {
  return PlikPlac(sciezka, regula).Znajdz(klucz);
}

void PrzepiszPlace(const std::string& sciezka, const std::string& nazwaTymczasowa,
                   const Przepisanie<RekordPlacy>& przepisanie) {
  PlikPlacBezKluczy(sciezka).Przepisz(nazwaTymczasowa, przepisanie);
}

int ZmienPlace(const std::string& sciezka, const std::string& nazwaTymczasowa,
               const std::string& klucz, RegulaKlucza regula,
               const std::function<void(RekordPlacy&)>& zmiana) {
  return PlikPlac(sciezka, regula).Zmien(klucz, nazwaTymczasowa, zmiana);
}

// The deletion keeps the counted citizenship in every record it writes back.
int UsunPlace(const std::string& sciezka, const std::string& klucz, RegulaKlucza regula) {
  // PlikPlac would not do here: its key function leaves the record alone, while this one hands
  // KluczOsoby a record it can change.
  return PlikPlacZKluczem(sciezka,
                          [regula](RekordPlacy& rekord) { return KluczOsoby(rekord, regula); })
      .Usun(klucz, kTymczasowyPlac);
}

// Works in a single pass: records accepted by `czyPracownika` are changed in place, and `nowy` is
// appended only if there was none. Returns true for a change and false for an append.
bool DopiszPlace(const std::string& sciezka,
                 const std::function<bool(const RekordPlacy&)>& czyPracownika,
                 const std::function<void(RekordPlacy&)>& zmiana, RekordPlacy nowy) {
  bool znaleziony = false;
  int ostatniNumer = 0;
  Przepisanie<RekordPlacy> przepisanie;
  przepisanie.naRekord = [&](RekordPlacy& rekord, int pozycja) {
    // Must be read before the number is overwritten below, because the appended record continues
    // from the number the last record had in the file. If that was 7 the new one gets 8; with no
    // records it gets 1.
    ostatniNumer = rekord.NumerKolejny;
    if (czyPracownika(rekord)) {
      // There is no early exit, so each accepted record is changed. The markers and the number are
      // set afterwards, so whatever `zmiana` does to those three fields is replaced.
      zmiana(rekord);
      znaleziony = true;
    }
    rekord.Poczatek = "<Poczatek>";
    rekord.Koniec = "<Koniec>";
    rekord.NumerKolejny = pozycja;
    return Los::kZapisz;
  };
  przepisanie.naKoncu = [&] {
    // Relies on running after the last record, when `znaleziony` is final; an empty list appends
    // nothing.
    if (znaleziony)
      return std::vector<RekordPlacy>{};
    // Only the number is set here. The markers of `nowy` are written as the caller left them,
    // unlike those of the existing records, so it should come from NowyRekordPlacy or carry them
    // already.
    nowy.NumerKolejny = ostatniNumer + 1;
    return std::vector<RekordPlacy>{nowy};
  };
  PrzepiszPlace(sciezka, kTymczasowyDopisaniaPlacy, przepisanie);
  return znaleziony;
}

void ZapiszPlikPlac(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::vector<RekordPlacy>& rekordy) {
  ZapiszPlikRekordow(sciezka, SciezkaObok(sciezka, nazwaTymczasowa), ZapiszRekordPlacy, rekordy);
}

// Fields not assigned here keep the defaults of RekordPlacy. The difference between "" and 0
// matters, because in a Variant an empty text, a number and no value are written differently.
RekordPlacy NowyRekordPlacy() {
  RekordPlacy r;
  r.Poczatek = "<Poczatek>";
  r.DataZatrudnienia = "";
  r.BezDodatkuStazowego = "";
  r.RozliczenieWspolne = "";
  r.SamotnaMatka = "";
  r.WskTabeli = "";
  r.ROR = 0;
  r.RORZGodzinNadliczbowych = 0;
  r.RORZListDodatkowych = 0;
  r.Dojezdzajacy = "";
  r.NumerKontaROR = "";
  r.ZFMPozyczka = 0;
  r.KZPWklady = 0;
  r.KZPPozyczka = 0;
  r.Pielegnacyjny = 0;
  r.Rodzinny = 0;
  r.ZWychowawczy = 0;
  r.ZasilekZUS = 0;
  r.IloscOsZR = 0;
  r.IloscOsZP = 0;
  // The loops work on views that refer to fields of `r`, so clearing a view changes the record.
  // Sickness periods are given "" explicitly, while the unpaid breaks use the function's default.
  for (const auto& okres : OkresyChoroby(r))
    WyczyscOkres(okres, "");
  for (const auto& przerwa : PrzerwyBezplatne(r))
    WyczyscOkres(przerwa);
  r.Pole89 = 0;
  r.Pole90 = "";
  r.Pole91 = "";
  r.Pole92 = "";
  r.Pole93 = "";
  r.Pole94 = "";
  // Wypadkowa, Rentowa, Emerytalna, Chorobowa and Zdrowotna start at 1, unlike the amounts around
  // them, which start at 0.
  r.Wypadkowa = 1;
  r.Pole96 = "";
  r.Pole97 = "";
  r.Pole98 = "";
  r.Pole99 = "";
  r.DataZatrudnieniaDO = "";
  r.Rentowa = 1;
  r.Pole106 = 0;
  r.Emerytalna = 1;
  // The group is returned as pointers, so the assignment goes through them into the twelve fields
  // of `r` itself.
  for (platform::Variant* pole : Pola116do127(r))
    *pole = "";
  r.SredniaChorobowa = 0;
  r.DniChorobyOd01 = 0;
  r.BruttoOd01 = 0;
  r.Chorobowa = 1;
  r.Zdrowotna = 1;
  r.DataZerowania = "";
  r.WskaznikEtatu = 0;
  // A starting value that suits a file's first record; DopiszPlace replaces it when it appends.
  r.NumerKolejny = 1;
  r.Koniec = "<Koniec>";
  return r;
}

}  // namespace trelvin
