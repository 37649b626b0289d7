// The working-time year file: the order of a block's lines and items, their
// reading and writing, the search for an employee's block with the file's
// creation from the person file, the rewrite, and the row rule of a day.
#include "records/rekord_czasu_pracy.h"

#include <optional>
#include <utility>

#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/plik_rekordow.h"
#include "records/rekord_osoby.h"
#include "records/rekord_urlopow.h"

namespace trelvin {
namespace {

void ZapiszNaglowek(platform::RecordWriter& plik, const NaglowekCzasuPracy& n) {
  plik.Write(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Pole05, n.Pole06, n.Pole07, n.Pole08, n.Pole09);
}

void ZapiszMiesiac(platform::RecordWriter& plik, const MiesiacCzasuPracy& m) {
  plik.Write(m.NrMiesiaca, m.LimitGod, m.LimitDni, m.Pole04, m.Pole05, m.Pole06);
  for (const DzienCzasuPracy& d : m.Dni)
    plik.Write(d.NrDnia, d.Gp, d.G50, d.G100, d.lpg, d.Limit, d.GUr, d.GN, d.GCh, d.Pole10,
               d.Pole11, d.Pole12, d.Pole13, d.Swieto);
}

// The file made anew from the list's person file: a block for every person
// but the inactive ones, under his key; a payer's first file makes its
// "godziny" folder.
void UtworzPlikCzasuPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                          const std::string& sciezkaOsob) {
  if (!platform::FolderExists(FolderPlatnika() + "\\godziny"))
    platform::MkDir(FolderPlatnika() + "\\godziny");
  ZastapPlik(sciezka, sciezkaTymczasowa, [&](platform::RecordWriter& kopia) {
    platform::RecordReader osoby(sciezkaOsob);
    while (!osoby.Eof()) {
      RekordOsoby osoba = CzytajRekordOsoby(osoby);
      if (osoba.StatusAktywnosci == 2)
        continue;
      const std::string klucz = KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste);
      ZapiszRekordCzasuPracy(kopia,
                             NowyRekordCzasuPracy(osoba.Nazwisko, osoba.Imie, klucz, osoba.Etat));
    }
    return true;
  });
}

// The PESEL of the employee `klucz` when his key is another (a foreigner's
// passport); empty otherwise.
std::string InnyPeselOsoby(const std::string& sciezkaOsob, const std::string& klucz) {
  const std::optional<RekordOsoby> osoba =
      ZnajdzOsobe(sciezkaOsob, klucz, RegulaKlucza::kZeroLubPuste);
  return osoba && osoba->Pesel != klucz ? osoba->Pesel : std::string();
}

void DopiszRekordCzasuPracy(const std::string& sciezka, const RekordCzasuPracy& rekord) {
  platform::AppendWhole(
      sciezka, [&](platform::RecordWriter& plik) { ZapiszRekordCzasuPracy(plik, rekord); });
}

// The hours of the day's limit less `godziny`, as the window writes them; a
// result not above 0 is an empty cell.
std::string LimitMniej(const KomorkiDnia& dzien, double godziny) {
  const double wynik = platform::Val(dzien.Limit) - godziny;
  return wynik > 0 ? platform::NumberText(wynik) : "";
}

void CzytajNaglowek(platform::RecordReader& plik, NaglowekCzasuPracy& n) {
  plik.Input(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Pole05, n.Pole06, n.Pole07, n.Pole08, n.Pole09);
}

void CzytajMiesiace(platform::RecordReader& plik, RekordCzasuPracy& rekord) {
  for (MiesiacCzasuPracy& m : rekord.Miesiace) {
    plik.Input(m.NrMiesiaca, m.LimitGod, m.LimitDni, m.Pole04, m.Pole05, m.Pole06);
    for (DzienCzasuPracy& d : m.Dni)
      plik.Input(d.NrDnia, d.Gp, d.G50, d.G100, d.lpg, d.Limit, d.GUr, d.GN, d.GCh, d.Pole10,
                 d.Pole11, d.Pole12, d.Pole13, d.Swieto);
  }
}

// The items of a block's twelve months: a month line of 6, its 31 day lines
// of 14.
constexpr int kPozycjeMiesiecy = 12 * (6 + 31 * 14);

}  // namespace

RekordCzasuPracy CzytajRekordCzasuPracy(platform::RecordReader& plik) {
  RekordCzasuPracy rekord;
  CzytajNaglowek(plik, rekord.Naglowek);
  CzytajMiesiace(plik, rekord);
  return rekord;
}

std::optional<RekordCzasuPracy> CzytajRekordCzasuPracyOsoby(platform::RecordReader& plik,
                                                            const std::string& klucz) {
  // The header first: a whole block is made only for the employee's.
  NaglowekCzasuPracy naglowek;
  CzytajNaglowek(plik, naglowek);
  if (naglowek.Pesel.Text() != klucz) {
    plik.SkipItems(kPozycjeMiesiecy);
    return std::nullopt;
  }
  RekordCzasuPracy rekord;
  rekord.Naglowek = std::move(naglowek);
  CzytajMiesiace(plik, rekord);
  return rekord;
}

void ZapiszRekordCzasuPracy(platform::RecordWriter& plik, const RekordCzasuPracy& rekord) {
  ZapiszNaglowek(plik, rekord.Naglowek);
  for (const MiesiacCzasuPracy& m : rekord.Miesiace)
    ZapiszMiesiac(plik, m);
}

RekordCzasuPracy NowyRekordCzasuPracy(const std::string& nazwisko, const std::string& imie,
                                      const std::string& klucz, const std::string& etat) {
  RekordCzasuPracy rekord;
  rekord.Naglowek.Nazwisko = nazwisko;
  rekord.Naglowek.Imie = imie;
  rekord.Naglowek.Pesel = klucz;
  rekord.Naglowek.Etat = etat;
  for (int m = 0; m < 12; ++m) {
    rekord.Miesiace[m].NrMiesiaca = m + 1;
    for (int d = 0; d < 31; ++d)
      rekord.Miesiace[m].Dni[d].NrDnia = d + 1;
  }
  return rekord;
}

std::vector<RekordCzasuPracy> CzytajCzasPracy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordCzasuPracy> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordCzasuPracy(plik));
  return rekordy;
}

std::optional<RekordCzasuPracy> ZnajdzRekordCzasuPracy(const std::string& sciezka,
                                                       const std::string& klucz) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    if (auto rekord = CzytajRekordCzasuPracyOsoby(plik, klucz))
      return rekord;
  }
  return std::nullopt;
}

std::string KluczBlokuCzasuPracy(const std::string& sciezka, const std::string& sciezkaOsob,
                                 const std::string& klucz) {
  try {
    if (!platform::FileExists(sciezka) || ZnajdzRekordCzasuPracy(sciezka, klucz))
      return klucz;
    const std::string pesel = InnyPeselOsoby(sciezkaOsob, klucz);
    if (!pesel.empty() && ZnajdzRekordCzasuPracy(sciezka, pesel))
      return pesel;
  } catch (const platform::RuntimeError&) {
    // The caller's own reading meets the failure and tells it.
  }
  return klucz;
}

RekordCzasuPracy ZnajdzLubUtworzRekordCzasuPracy(const std::string& sciezka,
                                                 const std::string& sciezkaTymczasowa,
                                                 const std::string& sciezkaOsob,
                                                 const std::string& nazwisko,
                                                 const std::string& imie,
                                                 const std::string& klucz) {
  if (!platform::FileExists(sciezka))
    UtworzPlikCzasuPracy(sciezka, sciezkaTymczasowa, sciezkaOsob);
  if (auto rekord =
          ZnajdzRekordCzasuPracy(sciezka, KluczBlokuCzasuPracy(sciezka, sciezkaOsob, klucz)))
    return *rekord;
  DopiszRekordCzasuPracy(sciezka, NowyRekordCzasuPracy(nazwisko, imie, klucz, "  1/  1"));
  return *ZnajdzRekordCzasuPracy(sciezka, klucz);
}

bool PrzepiszCzasPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const std::function<bool(RekordCzasuPracy&)>& zmiana) {
  bool zmieniony = false;
  Przepisanie<RekordCzasuPracy> przepisanie;
  przepisanie.naRekord = [&](RekordCzasuPracy& rekord, int) {
    zmieniony = zmiana(rekord) || zmieniony;
    return Los::kZapisz;
  };
  przepisanie.zatwierdz = [&] { return zmieniony; };
  PrzepiszPlik<RekordCzasuPracy>(sciezka, sciezkaTymczasowa, &CzytajRekordCzasuPracy,
                                 &ZapiszRekordCzasuPracy, przepisanie);
  return zmieniony;
}

bool JestChorobowym(const std::string& gch) {
  return platform::UCase(gch) == "C" || platform::Val(gch) > 0;
}

bool NieobecnyCalyDzien(const DzienCzasuPracy& dzien) {
  if (platform::UCase(dzien.GCh.Text()) == "C")
    return true;
  if (!JestUrlopem(dzien.GUr))
    return false;
  const double godzinyUrlopu = GodzinyUrlopu(dzien.GUr.Text());
  return godzinyUrlopu <= 0 || godzinyUrlopu >= platform::Val(dzien.Limit.Text());
}

double GodzinyPracyDnia(const DzienCzasuPracy& dzien) {
  return NieobecnyCalyDzien(dzien) ? 0 : platform::Val(dzien.Gp.Text());
}

KomorkiDnia KomorkiZDnia(const DzienCzasuPracy& dzien) {
  const bool nieobecny = NieobecnyCalyDzien(dzien);
  KomorkiDnia k{nieobecny ? "" : dzien.Gp.Text(),
                dzien.G50.Text(),
                dzien.G100.Text(),
                "",
                dzien.Limit.Text(),
                dzien.GUr.Text(),
                dzien.GN.Text(),
                dzien.GCh.Text(),
                dzien.Swieto.Text()};
  if (!k.Gp.empty() || !k.G50.empty() || !k.G100.empty())
    k.lpg =
        platform::NumberText(platform::Val(k.Gp) + platform::Val(k.G50) + platform::Val(k.G100));
  return k;
}

void DopasujGodzinyDnia(KomorkiDnia& dzien) {
  if (JestUrlopem(platform::Variant(dzien.GUr)))
    dzien.Gp = dzien.lpg = LimitMniej(dzien, GodzinyUrlopu(dzien.GUr));
  if (!dzien.GN.empty())
    dzien.Gp = dzien.lpg = LimitMniej(dzien, platform::Val(dzien.GN));
  if (!dzien.GCh.empty()) {
    const bool calyDzien = platform::UCase(dzien.GCh) == "C";
    dzien.Gp = dzien.lpg =
        LimitMniej(dzien, calyDzien ? platform::Val(dzien.Limit) : platform::Val(dzien.GCh));
  }
  if (platform::Val(dzien.Gp) <= 0)
    dzien.Gp.clear();
  if (platform::Val(dzien.lpg) <= 0)
    dzien.lpg.clear();
}

void DopasujGodzinyDnia(DzienCzasuPracy& dzien) {
  KomorkiDnia k{dzien.Gp.Text(),  dzien.G50.Text(),   dzien.G100.Text(),
                dzien.lpg.Text(), dzien.Limit.Text(), dzien.GUr.Text(),
                dzien.GN.Text(),  dzien.GCh.Text(),   dzien.Swieto.Text()};
  DopasujGodzinyDnia(k);
  dzien.Gp = k.Gp;
  dzien.lpg = k.lpg;
}

bool JestSwietem(const platform::Variant& swieto) {
  return platform::UCase(swieto.Text()) == "S";
}

}  // namespace trelvin
