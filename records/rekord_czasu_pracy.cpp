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

// The writing of a block's lines, into the file or into a text made once.
template <class Plik>
void ZapiszNaglowek(Plik& plik, const NaglowekCzasuPracy& n) {
  plik.Write(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Pole05, n.Pole06, n.Pole07, n.Pole08, n.Pole09);
}

template <class Plik>
void ZapiszLinieMiesiaca(Plik& plik, const LiniaMiesiacaCzasuPracy& m) {
  plik.Write(m.NrMiesiaca, m.LimitGod, m.LimitDni, m.Pole04, m.Pole05, m.Pole06);
}

template <class Plik>
void ZapiszDzien(Plik& plik, const DzienCzasuPracy& d) {
  plik.Write(d.NrDnia, d.Gp, d.G50, d.G100, d.lpg, d.Limit, d.GUr, d.GN, d.GCh, d.Pole10, d.Pole11,
             d.Pole12, d.Pole13, d.Swieto);
}

template <class Plik>
void ZapiszMiesiace(Plik& plik, const std::array<MiesiacCzasuPracy, 12>& miesiace) {
  for (const MiesiacCzasuPracy& m : miesiace) {
    ZapiszLinieMiesiaca(plik, m);
    for (const DzienCzasuPracy& d : m.Dni)
      ZapiszDzien(plik, d);
  }
}

template <class Plik>
void ZapiszBlok(Plik& plik, const RekordCzasuPracy& rekord) {
  ZapiszNaglowek(plik, rekord.Naglowek);
  ZapiszMiesiace(plik, rekord.Miesiace);
}

NaglowekCzasuPracy NowyNaglowek(const std::string& nazwisko, const std::string& imie,
                                const std::string& klucz, const std::string& etat) {
  NaglowekCzasuPracy n;
  n.Nazwisko = nazwisko;
  n.Imie = imie;
  n.Pesel = klucz;
  n.Etat = etat;
  return n;
}

// The months of a new block: month lines of the month number and five empty
// items, day lines of the day number and thirteen empty items.
void WypelnijNoweMiesiace(std::array<MiesiacCzasuPracy, 12>& miesiace) {
  for (int m = 0; m < 12; ++m) {
    miesiace[m].NrMiesiaca = m + 1;
    for (int d = 0; d < 31; ++d)
      miesiace[m].Dni[d].NrDnia = d + 1;
  }
}

// The file made anew from the list's person file: a block for every person
// but the inactive ones, under his key; a payer's first file makes its
// "godziny" folder.
void UtworzPlikCzasuPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                          const std::string& sciezkaOsob) {
  if (!platform::FolderExists(FolderPlatnika() + "\\godziny"))
    platform::MkDir(FolderPlatnika() + "\\godziny");
  // The months of every new block are the same text, made once.
  RekordCzasuPracy wzor;
  WypelnijNoweMiesiace(wzor.Miesiace);
  const std::string miesiace = TekstLinii(&ZapiszMiesiace<platform::RecordText>, wzor.Miesiace);
  ZastapPlik(sciezka, sciezkaTymczasowa, [&](platform::RecordWriter& kopia) {
    platform::RecordReader osoby(sciezkaOsob);
    while (!osoby.Eof()) {
      RekordOsoby osoba = CzytajRekordOsoby(osoby);
      if (osoba.StatusAktywnosci == 2)
        continue;
      const std::string klucz = KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste);
      ZapiszNaglowek(kopia, NowyNaglowek(osoba.Nazwisko, osoba.Imie, klucz, osoba.Etat));
      kopia.Print(miesiace);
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

// The fraction of working time of a block appended for an employee hired after
// the file was made: his card's, as the file's making gives it to the persons
// present then; a full time for an employee the person file does not hold.
std::string EtatNowegoBloku(const std::string& sciezkaOsob, const std::string& klucz) {
  if (!platform::FileExists(sciezkaOsob))
    return "  1/  1";
  const std::optional<RekordOsoby> osoba =
      ZnajdzOsobe(sciezkaOsob, klucz, RegulaKlucza::kZeroLubPuste);
  return osoba ? osoba->Etat : "  1/  1";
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

void CzytajLinieMiesiaca(platform::RecordReader& plik, LiniaMiesiacaCzasuPracy& m) {
  plik.Input(m.NrMiesiaca, m.LimitGod, m.LimitDni, m.Pole04, m.Pole05, m.Pole06);
}

void CzytajDzien(platform::RecordReader& plik, DzienCzasuPracy& d) {
  plik.Input(d.NrDnia, d.Gp, d.G50, d.G100, d.lpg, d.Limit, d.GUr, d.GN, d.GCh, d.Pole10, d.Pole11,
             d.Pole12, d.Pole13, d.Swieto);
}

void CzytajMiesiace(platform::RecordReader& plik, RekordCzasuPracy& rekord) {
  for (MiesiacCzasuPracy& m : rekord.Miesiace) {
    CzytajLinieMiesiaca(plik, m);
    for (DzienCzasuPracy& d : m.Dni)
      CzytajDzien(plik, d);
  }
}

// The items of a month: its line of 6 and its 31 day lines of 14.
// twelve months.
constexpr int kPozycjeLiniiMiesiaca = 6;
constexpr int kPozycjeDnia = 14;
constexpr int kPozycjeMiesiaca = kPozycjeLiniiMiesiaca + 31 * kPozycjeDnia;

// A block given to a rewrite whole: one of its key to `blok`, any other to the
// steps for month and day lines.
bool ZmienBlok(RekordCzasuPracy& rekord, bool blokKlucza, const ZmianaCzasuPracy& zmiana) {
  if (blokKlucza)
    return zmiana.blok && zmiana.blok(rekord);
  bool zmieniony = false;
  for (int m = 1; m <= 12; ++m) {
    MiesiacCzasuPracy& miesiac = rekord.Miesiace[static_cast<std::size_t>(m - 1)];
    if (zmiana.miesiac)
      zmieniony = zmiana.miesiac(miesiac, m) || zmieniony;
    for (int d = 1; zmiana.dzien && d <= 31; ++d) {
      if (zmiana.czytajDzien(m, d))
        zmieniony = zmiana.dzien(miesiac.Dni[static_cast<std::size_t>(d - 1)]) || zmieniony;
    }
  }
  return zmieniony;
}

}  // namespace

RekordCzasuPracy CzytajRekordCzasuPracy(platform::RecordReader& plik) {
  RekordCzasuPracy rekord;
  CzytajNaglowek(plik, rekord.Naglowek);
  CzytajMiesiace(plik, rekord);
  return rekord;
}

void ZapiszRekordCzasuPracy(platform::RecordWriter& plik, const RekordCzasuPracy& rekord) {
  ZapiszBlok(plik, rekord);
}

RekordCzasuPracy NowyRekordCzasuPracy(const std::string& nazwisko, const std::string& imie,
                                      const std::string& klucz, const std::string& etat) {
  RekordCzasuPracy rekord;
  rekord.Naglowek = NowyNaglowek(nazwisko, imie, klucz, etat);
  WypelnijNoweMiesiace(rekord.Miesiace);
  return rekord;
}

std::vector<RekordCzasuPracy> CzytajCzasPracy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordCzasuPracy> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordCzasuPracy(plik));
  return rekordy;
}

std::string KluczBlokuCzasuPracy(const std::string& sciezka, const std::string& sciezkaOsob,
                                 const std::string& klucz) {
  try {
    if (platform::FileExists(sciezka))
      return SpisCzasuPracy(sciezka).KluczBloku(sciezkaOsob, klucz);
  } catch (const platform::RuntimeError&) {
    // The caller's own reading meets the failure and tells it.
  }
  return klucz;
}

SpisCzasuPracy::SpisCzasuPracy(const std::string& sciezka) : sciezka_(sciezka), plik_(sciezka) {}

std::string SpisCzasuPracy::KluczBloku(const std::string& sciezkaOsob, const std::string& klucz) {
  if (Znajdz(klucz) < bloki_.size())
    return klucz;
  std::string pesel;
  try {
    pesel = InnyPeselOsoby(sciezkaOsob, klucz);
  } catch (const platform::RuntimeError&) {
    // Without the person file his key is all there is.
  }
  return !pesel.empty() && Znajdz(pesel) < bloki_.size() ? pesel : klucz;
}

std::optional<RekordCzasuPracy> SpisCzasuPracy::PierwszyBlok(const std::string& klucz) {
  const std::size_t i = Znajdz(klucz);
  if (i == bloki_.size())
    return std::nullopt;
  return CzytajBlok(bloki_[i]);
}

std::vector<RekordCzasuPracy> SpisCzasuPracy::Bloki(const std::string& klucz) {
  std::vector<RekordCzasuPracy> rekordy;
  for (std::size_t i = Znajdz(klucz); i < bloki_.size(); i = Znajdz(klucz, i + 1))
    rekordy.push_back(CzytajBlok(bloki_[i]));
  return rekordy;
}

bool SpisCzasuPracy::Przepisz(const std::string& sciezkaTymczasowa, const std::string& klucz,
                              const ZmianaCzasuPracy& zmiana) {
  while (DopiszDoSpisu()) {
  }
  std::vector<Poprawka> poprawki;
  bool zmieniony = false;
  for (std::size_t i = 0; i < bloki_.size(); ++i) {
    const MiejsceBloku& blok = bloki_[i];
    const bool blokKlucza = !klucz.empty() && blok.naglowek.Pesel.Text() == klucz;
    const bool ostatniBezKoncaLinii = i + 1 == bloki_.size() && !plik_.EndsWithLineEnd();
    if (!blokKlucza && !ostatniBezKoncaLinii) {
      zmieniony = PoprawInnyBlok(blok, zmiana, poprawki) || zmieniony;
      continue;
    }
    RekordCzasuPracy rekord = CzytajBlok(blok);
    const bool zmieniono = ZmienBlok(rekord, blokKlucza, zmiana);
    zmieniony = zmieniono || zmieniony;
    if (zmieniono || ostatniBezKoncaLinii)
      poprawki.push_back(
          {blok.poczatek, blok.koniec, TekstLinii(&ZapiszBlok<platform::RecordText>, rekord)});
  }
  if (!zmieniony)
    return false;
  ZapiszZPoprawkami(sciezka_, sciezkaTymczasowa, plik_, poprawki);
  return true;
}

std::size_t SpisCzasuPracy::Znajdz(const std::string& klucz, std::size_t od) {
  for (std::size_t i = od;; ++i) {
    if (i == bloki_.size() && !DopiszDoSpisu())
      return i;
    if (bloki_[i].naglowek.Pesel.Text() == klucz)
      return i;
  }
}

// Lists the block after the last one listed; false at the end of the file.
bool SpisCzasuPracy::DopiszDoSpisu() {
  plik_.MoveTo(koniecSpisu_);
  if (plik_.Eof())
    return false;
  MiejsceBloku blok;
  blok.poczatek = koniecSpisu_;
  CzytajNaglowek(plik_, blok.naglowek);
  for (std::size_t& miesiac : blok.miesiace) {
    miesiac = plik_.Position();
    plik_.SkipItems(kPozycjeMiesiaca);
  }
  blok.koniec = koniecSpisu_ = plik_.Position();
  bloki_.push_back(std::move(blok));
  return true;
}

RekordCzasuPracy SpisCzasuPracy::CzytajBlok(const MiejsceBloku& blok) {
  plik_.MoveTo(blok.poczatek);
  return CzytajRekordCzasuPracy(plik_);
}

// The month lines and the chosen days of a block not read whole: each read
// from its place, and written again where a step changed it.
bool SpisCzasuPracy::PoprawInnyBlok(const MiejsceBloku& blok, const ZmianaCzasuPracy& zmiana,
                                    std::vector<Poprawka>& poprawki) {
  bool zmieniony = false;
  for (int m = 1; (zmiana.miesiac || zmiana.dzien) && m <= 12; ++m) {
    const std::size_t od = blok.miesiace[static_cast<std::size_t>(m - 1)];
    plik_.MoveTo(od);
    if (zmiana.miesiac) {
      LiniaMiesiacaCzasuPracy linia;
      CzytajLinieMiesiaca(plik_, linia);
      if (zmiana.miesiac(linia, m)) {
        zmieniony = true;
        poprawki.push_back(
            {od, plik_.Position(), TekstLinii(&ZapiszLinieMiesiaca<platform::RecordText>, linia)});
      }
    } else {
      plik_.SkipItems(kPozycjeLiniiMiesiaca);
    }
    if (zmiana.dzien)
      zmieniony = PoprawDni(m, zmiana, poprawki) || zmieniony;
  }
  return zmieniony;
}

// The chosen days of month m, the reader at its first day line; the days after
// the last chosen one are not passed.
bool SpisCzasuPracy::PoprawDni(int m, const ZmianaCzasuPracy& zmiana,
                               std::vector<Poprawka>& poprawki) {
  int ostatni = 31;
  while (ostatni > 0 && !zmiana.czytajDzien(m, ostatni))
    --ostatni;
  bool zmieniony = false;
  for (int d = 1; d <= ostatni; ++d) {
    if (!zmiana.czytajDzien(m, d)) {
      plik_.SkipItems(kPozycjeDnia);
      continue;
    }
    const std::size_t od = plik_.Position();
    DzienCzasuPracy dzien;
    CzytajDzien(plik_, dzien);
    if (zmiana.dzien(dzien)) {
      zmieniony = true;
      poprawki.push_back(
          {od, plik_.Position(), TekstLinii(&ZapiszDzien<platform::RecordText>, dzien)});
    }
  }
  return zmieniony;
}

RekordCzasuPracy ZnajdzLubUtworzRekordCzasuPracy(const std::string& sciezka,
                                                 const std::string& sciezkaTymczasowa,
                                                 const std::string& sciezkaOsob,
                                                 const std::string& nazwisko,
                                                 const std::string& imie,
                                                 const std::string& klucz) {
  if (!platform::FileExists(sciezka))
    UtworzPlikCzasuPracy(sciezka, sciezkaTymczasowa, sciezkaOsob);
  {
    SpisCzasuPracy spis(sciezka);
    if (auto rekord = spis.PierwszyBlok(spis.KluczBloku(sciezkaOsob, klucz)))
      return *std::move(rekord);
  }
  DopiszRekordCzasuPracy(
      sciezka, NowyRekordCzasuPracy(nazwisko, imie, klucz, EtatNowegoBloku(sciezkaOsob, klucz)));
  return *SpisCzasuPracy(sciezka).PierwszyBlok(klucz);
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
