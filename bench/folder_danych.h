// The benchmarks' data folder: one payer "ORVETA" and its list "B" of as many
// active employees as asked, with the person file, a pay file with allowances,
// deductions and some sick periods, Dane.dta of ten years and a holiday sheet
// with a settled block for each employee. Every benchmark that needs a payer's
// files starts from this folder and adds its own.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin::bench {

namespace fs = std::filesystem;

// A new empty folder of its own under the system's temporary folder.
inline fs::path NowyFolderTymczasowy() {
  std::string wzor = (fs::temp_directory_path() / "trelvin-bench-XXXXXX").string();
  if (mkdtemp(wzor.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  return wzor;
}

// The settings file of the data folder the shared variables point at: its payer
// and list date, the set "A" and the laser printer.
inline void ZapiszUstawieniaFolderu() {
  UstawieniaProgramu ustawienia;
  ustawienia.SciezkaDanych = SciezkaDanych;
  ustawienia.SkrotPlatnika = SkrotPlatnika;
  ustawienia.RodzajDrukarki = "L";
  ustawienia.Zestaw = "A";
  ustawienia.DataListy = DataListy;
  ZapiszUstawienia(SciezkaDanych, ustawienia);
}

inline const char* const kNazwiska[] = {"KOWALSKI", "NOWAK", "WÓJCIK", "ŻÓŁKIEWSKA", "DĄBROWSKI"};
inline const char* const kImiona[] = {"JAN", "MAŁGORZATA", "PIOTR", "ANNA", "KRZYSZTOF"};
inline const char* const kMiesiace[] = {"Styczeń    ", "Luty       ", "Marzec     ", "Kwiecień   ",
                                        "Maj        ", "Czerwiec   ", "Lipiec     ", "Sierpień   ",
                                        "Wrzesień   ", "Październik", "Listopad   ", "Grudzień   "};

inline std::string Pesel(int i) {
  return std::to_string(75031500000LL + i);
}

inline RekordOsoby Osoba(int i) {
  RekordOsoby r;
  r.Poczatek = "<Poczatek>";
  r.Nazwisko = kNazwiska[i % 5];
  r.Imie = kImiona[i % 5];
  r.Pesel = Pesel(i);
  r.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  r.DataUrodzenia = "15-03-" + std::to_string(1950 + i % 40);
  r.Kod = "90-001";
  r.Miejscowosc = "Łódź";
  r.Ulica = "Piotrkowska";
  r.NrDomu = std::to_string(i % 200 + 1);
  r.Etat = i % 4 == 3 ? "  1  2" : "  1  1";
  r.Grupa = i % 3 == 0 ? "n" : "a";
  r.UrzadSkarbowy = "US Łódź-Bałuty";
  r.Obywatelstwo = "POLSKIE";
  r.DataZatrudnienia = "01-09-2001X          ";
  r.StatusAktywnosci = 1;
  r.NumerOsoby = i + 1;
  r.Koniec = "<koniec>";
  return r;
}

inline RekordPlacy Placa(int i) {
  RekordPlacy r = NowyRekordPlacy();
  r.Nazwisko = kNazwiska[i % 5];
  r.Imie = kImiona[i % 5];
  r.Pesel = Pesel(i);
  r.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  r.Zasadnicza = 2500 + i % 700;
  r.Funkcyjny = i % 5 == 0 ? 300 : 0;
  r.Premia = 0.2;
  r.Motywacyjny = i % 7 == 0 ? 150 : 0;
  r.DataZatrudnienia = "01-09-" + std::to_string(1985 + i % 20);
  r.KosztyUzyskania = 111.25;
  r.KwotaUlgi = 46.33;
  r.ZastosStaPOD = 0.18;
  r.ZFMRata = i % 6 == 0 ? 100 : 0;
  r.KZPRata = i % 4 == 0 ? 150 : 0;
  r.KZPSkladka = i % 4 == 0 ? 30 : 0;
  r.Zwiazek = i % 3 == 0 ? 0.01 : 0;
  r.PZU = 45.9;
  r.Obywatelstwo = "POLSKIE";
  r.Grupa = i % 3 == 0 ? "n" : "a";
  if (i % 10 == 0) {
    r.SredniaCH1 = 98.5;
    r.Liczbadni1 = 4;
    r.OkresOd1 = "04-01-2010";
    r.OkresDo1 = "07-01-2010";
    r.KodPrzerwy1 = "331";
    r.Ch1Pr = 80;
  }
  if (i % 25 == 0) {
    r.BZP1dni = 2;
    r.BZP1Od = "18-01-2010";
    r.BZP1Do = "19-01-2010";
  }
  r.NumerKolejny = i + 1;
  r.Koniec = "<Koniec>";
  return r;
}

inline RekordStawek Stawki(int rok) {
  RekordStawek r;
  r.Stawka1 = "18";
  r.Stawka2 = "32";
  r.ProgI = "85528";
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Ubrent = 1.5;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = 0.1;
  r.MinBrutto = 1317;
  r.KwotaGRE = 95790;
  r.PRKu = 139.06;
  r.StZDI = 7.75;
  r.PodstawaDoKZP = "zasadnicza";
  r.SklRentPrd = 4.5;
  r.Rok = std::to_string(rok);
  return r;
}

// Writes the rates file of the data folder in force, making its folder, with
// the records of the years `odRoku` to `doRoku` at the rates above.
inline void ZapiszPlikStawek(int odRoku, int doRoku) {
  fs::create_directories(platform::LinuxPath(SciezkaDanych + "\\dane"));
  const std::string dane = SciezkaPlikuStawek();
  ZalozPlikStawek(dane, Stawki(odRoku));
  for (int rok = odRoku + 1; rok <= doRoku; ++rok)
    DopiszRekordStawek(dane, Stawki(rok));
}

// One employee's block of the holiday sheet, settled in the payroll list: a
// January rate and two holiday days in January.
inline void ZapiszBlokUrlopow(platform::RecordWriter& plik, int i) {
  plik.Write(kNazwiska[i % 5], kImiona[i % 5], Pesel(i), "  1  1", "", "26", "",
             platform::Variant(), "1");
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    plik.Write(kMiesiace[miesiac - 1], miesiac == 1 ? "123,45" : "");
    for (int dzien = 1; dzien <= 31; ++dzien)
      plik.Write(dzien, miesiac == 1 && (dzien == 11 || dzien == 12) ? "U8" : "");
  }
}

// The person and pay files the shared names point at, and the holiday sheet
// `sciezkaUrlopow`, holding the employees of the numbers `numery`, in order.
inline void ZapiszPlikiListy(const std::string& sciezkaUrlopow, const std::vector<int>& numery) {
  std::vector<RekordOsoby> osoby;
  std::vector<RekordPlacy> place;
  platform::RecordWriter urlopy(sciezkaUrlopow);
  for (int i : numery) {
    osoby.push_back(Osoba(i));
    place.push_back(Placa(i));
    ZapiszBlokUrlopow(urlopy, i);
  }
  urlopy.Close();
  ZapiszPlikOsob(SciezkaOsob, kTymczasowyOsob, osoby);
  ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, place);
}

// A temporary data folder with one payer "ORVETA" and its list "B" of the given
// number of active employees, the settings pointing at it with the list date
// 15-01-2010, and the shared variables set as choosing the list leaves them. The
// pay file as built is kept aside, so that the runs that rewrite it can start
// each time from the same file.
class FolderPlacowy {
 public:
  explicit FolderPlacowy(int pracownicy) {
    sciezka_ = NowyFolderTymczasowy();
    for (const char* folder :
         {"dane", "ORVETA/person", "ORVETA/bazy", "ORVETA/karta", "ORVETA/Urlopy"})
      fs::create_directories(sciezka_ / folder);
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-01-2010";
    SciezkaPlac = SciezkaPlikuPlac();
    SciezkaOsob = SciezkaPlikuOsob();

    ZapiszUstawieniaFolderu();

    ZapiszPlikStawek(2001, 2010);

    std::vector<int> numery;
    for (int i = 0; i < pracownicy; ++i)
      numery.push_back(i);
    ZapiszPlikiListy(SciezkaDanych + "\\ORVETA\\Urlopy\\UrB2010.dta", numery);
    LiczbaWierszy = pracownicy;
    fs::copy_file(platform::LinuxPath(SciezkaPlac), KopiaPlac());
  }
  ~FolderPlacowy() {
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderPlacowy(const FolderPlacowy&) = delete;
  FolderPlacowy& operator=(const FolderPlacowy&) = delete;

  // Puts the pay file back as it was built.
  void OdnowPlikPlac() const {
    fs::copy_file(KopiaPlac(), platform::LinuxPath(SciezkaPlac),
                  fs::copy_options::overwrite_existing);
  }

 private:
  fs::path KopiaPlac() const { return sciezka_ / "place-kopia.dta"; }

  fs::path sciezka_;
};

}  // namespace trelvin::bench
