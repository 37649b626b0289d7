// The person, pay, card and personnel records tests start from, and the
// settings, rates, personnel and card files, written through the system's own
// writers.
#include "testkit/rekordy_testowe.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

namespace testkit {

// Builds filled-in records and writes them to files, so that a test states only what its case
// adds. The builders return a record by value: a caller changes its fields and hands it, alone or
// in a vector, to a writer here, which opens the file and passes the records one by one to the
// system's own Zapisz functions. Rates take a longer path: RekordStawekZWartosci turns calculation
// fractions into a file record, ZapiszStawkiRoku merges it with the years already on disk, and
// ZapiszStawki writes the whole file anew. That merge works on the program-wide data folder, which
// must be set before the call; the other writers take their path or folder from the caller.
trelvin::RekordOsoby Osoba(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, int numer) {
  trelvin::RekordOsoby r;
  r.Poczatek = "<Poczatek>";
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  r.Obywatelstwo = "POLSKIE";
  r.StatusAktywnosci = 1;
  r.NumerOsoby = numer;
  r.Koniec = "<koniec>";
  return r;
}

// Starts from Osoba and then overwrites its citizenship, so the insurance code, status and markers
// stay those of a Polish employee and follow any change made there.
trelvin::RekordOsoby Cudzoziemiec(const std::string& nazwisko, const std::string& imie,
                                  const std::string& obywatelstwo, const std::string& pesel,
                                  const std::string& paszport, int numer) {
  trelvin::RekordOsoby r = Osoba(nazwisko, imie, pesel, numer);
  r.Obywatelstwo = obywatelstwo;
  r.Paszport = paszport;
  return r;
}

trelvin::RekordPlacy Placa(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, int numer) {
  trelvin::RekordPlacy r = trelvin::NowyRekordPlacy();
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  r.Obywatelstwo = "POLSKIE";
  r.NumerKolejny = numer;
  return r;
}

// Fills the fields whose names end in 1 and the percent, leaving the rest of the record alone; a
// second call on the same record replaces the first absence and does not add another.
void UstawNieobecnosc(trelvin::RekordPlacy& placa, const std::string& od, const std::string& do_,
                      int dni, const std::string& kod, double srednia, const std::string& procent) {
  placa.SredniaCH1 = srednia;
  placa.Liczbadni1 = dni;
  placa.OkresOd1 = od;
  placa.OkresDo1 = do_;
  placa.KodPrzerwy1 = kod;
  placa.Ch1Pr = procent;
}

trelvin::RekordKarty Karta(const std::string& nazwisko, const std::string& imie,
                           const std::string& pesel, const std::string& dataListy) {
  trelvin::RekordKarty r;
  r.Poczatek = "<Poczatek>";
  r.Nazwisko = nazwisko;
  r.Imie = imie;
  r.Pesel = pesel;
  r.KodUbezpieczenia = "011000";
  r.Obywatelstwo = "POLSKIE";
  r.Grupa = "a";
  r.Etat = "  1  1";
  r.Status = 1;
  r.DataListy = dataListy;
  r.FlagaEmerytalna = 1;
  r.FlagaRentowa = 1;
  r.FlagaChorobowa = 1;
  r.FlagaZdrowotna = 1;
  // Assigned outright, while the other amounts keep what a new record holds.
  r.Pole130 = 0.0;
  r.Koniec = "<koniec>";
  return r;
}

trelvin::RekordKadr KadryZatrudnionego(const std::string& pesel, const std::string& imie,
                                       const std::string& od) {
  trelvin::RekordKadr k;
  k.Poczatek = "<Poczatek>";
  k.Pesel = pesel;
  k.Imie = imie;
  k.Obywatelstwo = "POLSKIE";
  k.PracaAktualnaOd = od;
  k.PracaAktualnaDo = "0";
  k.Koniec = "<koniec>";
  return k;
}

// Makes no folder, unlike the card and additional-list writers below.
void ZapiszKadry(const std::string& sciezka, const std::vector<trelvin::RekordKadr>& rekordy) {
  platform::RecordWriter plik(sciezka);
  for (const trelvin::RekordKadr& rekord : rekordy)
    trelvin::ZapiszRekordKadr(plik, rekord);
}

void ZapiszKarty(const std::string& sciezka, const std::vector<trelvin::RekordKarty>& rekordy) {
  // The path is converted first because std::filesystem on Linux takes a backslash as an ordinary
  // character and would find no parent folder in it. Folders that already exist are no error.
  std::filesystem::create_directories(platform::LinuxPath(sciezka).parent_path());
  platform::RecordWriter plik(sciezka);
  for (const trelvin::RekordKarty& rekord : rekordy)
    trelvin::ZapiszRekordKarty(plik, rekord);
}

void ZapiszListeDodatkowa(const std::string& sciezka,
                          const std::vector<trelvin::RekordListyDodatkowej>& linie) {
  std::filesystem::create_directories(platform::LinuxPath(sciezka).parent_path());
  platform::RecordWriter plik(sciezka);
  for (const trelvin::RekordListyDodatkowej& linia : linie)
    trelvin::ZapiszRekordListyDodatkowej(plik, linia);
}

std::vector<trelvin::RekordListyDodatkowej> TrzynastkiPoZerowej(
    const trelvin::RekordListyDodatkowej& wzor) {
  // The rows must agree with each other as a real list would: for 1000 the health base is 1000 -
  // 137.10 = 862.90, and 9% of it gives 77.66. The first row is all zeros on purpose, so a sum
  // over the lines has to pass an empty one.
  const struct {
    double brutto, podstawaZdrowotna, zdrowotna, podatek;
  } trzynastki[] = {{0, 0, 0, 0}, {530.4, 457.68, 41.19, 41}, {1000, 862.9, 77.66, 104}};
  std::vector<trelvin::RekordListyDodatkowej> linie;
  for (const auto& t : trzynastki) {
    trelvin::RekordListyDodatkowej linia = wzor;
    linia.Brutto = t.brutto;
    linia.PodstawaZdrowotna = t.podstawaZdrowotna;
    linia.SkladkaZdrowotna = t.zdrowotna;
    // Cleared in each copy, so a value set in the pattern does not carry over; fields not assigned
    // here do.
    linia.SkladkaZDRI = 0.0;
    linia.Podatek = t.podatek;
    linie.push_back(linia);
  }
  return linie;
}

void ZapiszUstawieniaPlatnika(const std::string& folder, const std::string& skrotPlatnika,
                              const std::string& dataListy) {
  trelvin::UstawieniaProgramu u;
  // The folder serves twice: as the place the settings are written to and as the data path stored
  // in them.
  u.SciezkaDanych = folder;
  u.SkrotPlatnika = skrotPlatnika;
  u.RodzajDrukarki = "L";
  u.Zestaw = "A";
  u.DataListy = dataListy;
  trelvin::ZapiszUstawienia(folder, u);
}

void ZapiszStawki(const std::string& folder, const std::vector<trelvin::RekordStawek>& rekordy) {
  std::filesystem::create_directories(platform::LinuxPath(folder + "\\dane"));
  const std::string plik = folder + "\\dane\\Dane.dta";
  // The first record goes in with the making of the file, so the loop starts at 1; starting at 0
  // would write it twice. The vector must not be empty, since front() has no meaning then.
  trelvin::ZalozPlikStawek(plik, rekordy.front());
  for (std::size_t i = 1; i < rekordy.size(); ++i)
    trelvin::DopiszRekordStawek(plik, rekordy[i]);
}

// Rates come in as fractions and go out as percentages, hence the factor 100. The retirement rate
// is one side's share and the record keeps both, hence 200: 0.0976 becomes 19.52.
trelvin::RekordStawek RekordStawekZWartosci(const trelvin::WartosciStawek& w,
                                            const std::string& rok) {
  trelvin::RekordStawek r;
  r.Stawka1 = w.Stawka1;
  r.Stawka2 = w.Stawka2;
  r.Stawka3 = w.Stawka3;
  r.ProgI = w.ProgI;
  r.ProgII = w.ProgII;
  r.ProgIII = w.ProgIII;
  r.ProgIV = w.ProgIV;
  r.Solid = w.Solidarnosc;
  r.SklZWZ = w.ZwiazekZawodowy;
  r.MinBrutto = w.MinBrutto;
  r.Trzynastka = w.Trzynastka;
  r.KwotaGRE = w.KwotaGRE;
  r.PRKu = w.PRKu;
  r.KwPodstZDRwlasciciela = w.KwPodstZDRwlasciciela;
  r.KwPodstZUSswiadczSoc = w.KwPodstZUSswiadczSoc;
  r.PodstawaDoKZP = w.PodstawaDoKZP;
  r.Ubemer = w.StawkaEmerytalna * 200;
  // A record without the employer's disability rate halves the one it holds,
  // so a test that gave only the employee's rate gives it as the whole.
  r.Ubrent = w.StawkaRentowa * (w.StawkaRentowaPracodawcy != 0 ? 100 : 200);
  // With 0.015 for the employee and 0.045 for the employer, Ubrent is 1.5 and this field 4.5; with
  // 0.015 alone, Ubrent is 3 and this field 0.
  r.SklRentPrd = w.StawkaRentowaPracodawcy * 100;
  r.UbChor = w.StawkaChorobowa * 100;
  r.UbWypad = w.StawkaWypadkowa * 100;
  // A test that gave only the health part the tax does not take gives the
  // whole rate as that part and the part it does.
  r.Kasach = (w.StawkaKasyChorych != 0 ? w.StawkaKasyChorych
                                       : w.StawkaZdrowotnaNieodliczana + w.StawkaZDI) *
             100;
  r.FuPr = w.StawkaFP * 100;
  r.FGSP = w.StawkaFGSP * 100;
  r.StZDI = w.StawkaZDI * 100;
  r.StaFEP = w.StawkaFEP * 100;
  r.Rok = rok;
  return r;
}

// Reads the other years into memory before writing, because ZapiszStawki starts the file again
// from its first record. The reader lives inside the try block and is gone by then.
void ZapiszStawkiRoku(const trelvin::WartosciStawek& w, const std::string& rok) {
  std::vector<trelvin::RekordStawek> rekordy;
  try {
    platform::RecordReader plik(trelvin::SciezkaPlikuStawek());
    while (!plik.Eof()) {
      trelvin::RekordStawek rekord = trelvin::CzytajRekordStawek(plik);
      if (!trelvin::JestRekordemRoku(rekord, rok))
        rekordy.push_back(std::move(rekord));
    }
  } catch (const platform::RuntimeError&) {
    // No rates file yet: the year's record makes it.
  }
  // Added last whether or not the year was there: replacing 2009 among 2008, 2009 and 2010 leaves
  // 2008, 2010, 2009. It also gives ZapiszStawki the one record it needs when no file existed.
  rekordy.push_back(RekordStawekZWartosci(w, rok));
  ZapiszStawki(trelvin::SciezkaDanych, rekordy);
}

}  // namespace testkit
