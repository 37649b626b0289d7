// Every append and every rewrite of the record files on a disk with room for
// only part of what they write: the write error reaches the caller and the
// file, with its folder, is byte for byte what it was (no half record, no
// temporary copy left behind, no new file where there was none).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/wartosci_stawek.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/licznik_delegacji.h"
#include "records/plik_rekordow.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_pit11.h"
#include "records/rekord_pit4.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_przelewu.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "records/rekord_sum_listy.h"
#include "records/rekord_urlopow.h"
#include "records/ustawienia_taryfikatora.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

constexpr char kPeselKowalczyk[] = "80010112345";
constexpr char kPeselNowak[] = "75020254321";
// The same month as the period "2403" that SetUp puts in force, split into year and month.
const OkresDelegacji kMarzec{"24", "03"};

// How much room the disk has left: an append finds room for a few bytes more
// than the file holds, a rewrite for a few bytes of its new copy.
enum class Rodzaj { kDopisanie, kPrzepisanie };

// One row of the table below: a write and what it needs. The path and both steps are functions
// because the table is built before any test runs, while the data folder they depend on is set
// only in SetUp. The rows are filled by position, so the order of the fields matters.
struct Zapis {
  const char* nazwa;
  // Chosen by how the write reaches the file, not by what it does to the data: a person added
  // through a new copy of the whole file is a kPrzepisanie.
  Rodzaj rodzaj;
  std::function<std::string()> sciezka;  // the file written, as the system names it
  std::function<void()> przygotuj;       // the file as it stands before, if any
  std::function<void()> zapisz;          // the write itself
};

// GoogleTest finds this by the namespace of Zapis and prints the row's name for the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Zapis& zapis, std::ostream* os) {
  *os << zapis.nazwa;
}

// Writes records as the record's own writer does, to prepare a file.
template <class Rekord>
void ZapiszRekordy(const std::string& sciezka,
                   void (*zapisz)(platform::RecordWriter&, const Rekord&),
                   const std::vector<Rekord>& rekordy) {
  // Rekord is deduced from the writer alone, since a braced list of records gives the compiler no
  // type. The copy gets the target's name with ".tmp" added and so lies in the same folder.
  ZapiszPlikRekordow(sciezka, sciezka + ".tmp", zapisz, rekordy);
}

// The same person SetUp puts in force as the chosen one.
RekordOsoby Kowalczyk() {
  return testkit::Osoba("KOWALCZYK", "EWA", kPeselKowalczyk, 1);
}

RekordOsoby Nowak() {
  return testkit::Osoba("NOWAK", "ADAM", kPeselNowak, 2);
}

// Nowak stands second, so a change aimed at him has to carry Kowalczyk's record over first.
void ZapiszOsoby() {
  ZapiszRekordy(SciezkaPlikuOsob(), ZapiszRekordOsoby, {Kowalczyk(), Nowak()});
}

// Only the year and the first rate are set. The year is what ZmienRekordyRoku is given to find the
// record, and "18" is the value that the case of a changed year turns into "19".
RekordStawek Stawki(const std::string& rok) {
  RekordStawek rekord;
  rekord.Rok = rok;
  rekord.Stawka1 = "18";
  return rekord;
}

// Built anew at each call, because SciezkaDanych names another folder in each test.
std::string SciezkaPlikuStawek() {
  return SciezkaDanych + "\\dane\\Dane.dta";
}

// The first name is EWA whoever the record is for; the PESEL is what tells the records apart in
// the cases below.
RekordUrlopow Urlopy(const std::string& nazwisko, const std::string& pesel) {
  return NowyRekordUrlopow(platform::Variant(nazwisko), platform::Variant("EWA"),
                           platform::Variant(pesel), platform::Variant("  1  1"));
}

// Reads SkrotListy at the call, so it holds the list "PROD" only once SetUp has run.
std::string SciezkaDodatkow() {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, SkrotListy, "2403");
}

// The payer's folder is written out here and must stay the same as SkrotPlatnika and the folders
// made in SetUp.
std::string SciezkaZFolderu(const std::string& plik) {
  return SciezkaDanych + "\\ORVETA\\" + plik;
}

// A line of text as the whole file, to stand for its previous version.
std::function<void()> Poprzedni(std::function<std::string()> sciezka) {
  // The path function is captured by value, as the returned function is run long after this call
  // has ended.
  return [sciezka] {
    // The line is no record of any of the files, so this preparation suits only writers that
    // replace the file without reading what it held.
    ZapiszCalyPlik(sciezka(), "poprzedni.tmp",
                   [](platform::RecordWriter& plik) { plik.PrintLine("poprzednia treść"); });
  };
}

// A new writer of a record file is covered by adding a row. Each preparation runs with room on the
// disk and must leave all that the write reads; the write alone runs on the full disk, so anything
// it calls for its arguments runs there too.
const Zapis kZapisy[] = {
    {"osoby: dopisanie", Rodzaj::kDopisanie, [] { return SciezkaPlikuOsob(); },
     [] { ZapiszRekordy(SciezkaPlikuOsob(), ZapiszRekordOsoby, {Kowalczyk()}); },
     [] { DopiszOsobe(SciezkaPlikuOsob(), Nowak()); }},
    {"osoby: zmiana", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuOsob(); }, ZapiszOsoby,
     [] {
       // The new first name is longer than the old one, so the changed file differs from the
       // prepared one in length as well.
       ZmienOsoby(SciezkaPlikuOsob(), kPeselNowak, RegulaKlucza::kPelna,
                  [](RekordOsoby& o) { o.Imie = "ADAM JERZY"; });
     }},
    {"kadry: dopisanie osoby", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuKadr(); },
     [] {
       // The osoby file comes first: Nowak, whom DopiszKadry is given by PESEL only, stands in it,
       // while the kadry file prepared here holds one blank record.
       ZapiszOsoby();
       ZapiszRekordy(SciezkaPlikuKadr(), ZapiszRekordKadr, {RekordKadr{}});
     },
     [] { DopiszKadry(SciezkaPlikuKadr(), kPeselNowak, RegulaKlucza::kPelna); }},
    {"kadry: założenie", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuKadr(); },
     [] {
       ZapiszOsoby();
       // Poprzedni only returns the preparation; the second pair of parentheses runs it.
       Poprzedni([] { return SciezkaPlikuKadr(); })();
     },
     [] { ZalozPlikKadr(SciezkaPlikuKadr()); }},
    {"płace: zapis pliku", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuPlac(); },
     Poprzedni([] { return SciezkaPlikuPlac(); }),
     [] {
       ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac,
                      {testkit::Placa("KOWALCZYK", "EWA", kPeselKowalczyk, 1)});
     }},
    {"karty: zapis pliku", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuKart("2403"); },
     Poprzedni([] { return SciezkaPlikuKart("2403"); }),
     [] {
       // The temporary copy goes to a folder that SetUp has made, inside the tree compared
       // afterwards, so a copy left behind would show as a difference.
       ZapiszPlikRekordow(SciezkaPlikuKart("2403"), SciezkaZFolderu("person\\tymcz.kar"),
                          ZapiszRekordKarty,
                          {testkit::Karta("KOWALCZYK", "EWA", kPeselKowalczyk, "15-03-2024")});
     }},
    {"rejestr list", Rodzaj::kPrzepisanie, [] { return SciezkaRejestruList(); },
     Poprzedni([] { return SciezkaRejestruList(); }),
     [] {
       RekordListy lista;
       lista.NazwaListy = "Produkcja";
       lista.SkrotListy = "PROD";
       ZapiszRejestrList({lista});
     }},
    {"lista dodatkowa: przepisanie", Rodzaj::kPrzepisanie, SciezkaDodatkow,
     [] {
       // The line is prepared so that there is something to lose: the write under test passes an
       // empty list of lines, and the old one must still be there after the error.
       ZapiszRekordy(
           SciezkaDodatkow(), ZapiszRekordListyDodatkowej,
           {NowaLiniaOsoby(RodzajListyDodatkowej::kDodatki, "KOWALCZYK", "EWA", kPeselKowalczyk, "",
                           SciezkaPlikuPlac(), SciezkaPlikuOsob(), WartosciStawek{})});
     },
     [] { PrzepiszListeDodatkowa(RodzajListyDodatkowej::kDodatki, SciezkaDodatkow(), {}); }},
    {"PIT-4: zapis miesiąca", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuPit4("2403"); },
     Poprzedni([] { return SciezkaPlikuPit4("2403"); }),
     [] { ZapiszPlikPit4(SciezkaPlikuPit4("2403"), RekordPit4{}); }},
    {"PIT-11: zapis pliku", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuPit11(); },
     Poprzedni([] { return SciezkaPlikuPit11(); }),
     [] {
       ZapiszPlikRekordow(SciezkaPlikuPit11(), SciezkaZFolderu("PIT11\\tymcz.dta"),
                          ZapiszRekordPit11, {NowyRekordPit11(Kowalczyk())});
     }},
    {"płatnicy: założenie rejestru", Rodzaj::kPrzepisanie,
     [] { return SciezkaDanych + "\\MojaFirma.txt"; },
     Poprzedni([] { return SciezkaDanych + "\\MojaFirma.txt"; }),
     [] { ZalozRejestrPlatnikow("ORVETA"); }},
    {"płatnicy: przepisanie rejestru", Rodzaj::kPrzepisanie,
     [] { return SciezkaDanych + "\\MojaFirma.txt"; }, [] { ZalozRejestrPlatnikow("ORVETA"); },
     [] {
       // Taking r[0] needs a register with at least one payer, which the preparation founds with
       // ORVETA.
       PrzepiszRejestrPlatnikow([](std::vector<RekordPlatnika>& r) { r[0].Nazwa = "Orveta"; },
                                PustaNazwa::kZeSkrotu);
     }},
    {"przelewy: zapis pliku", Rodzaj::kPrzepisanie, [] { return SciezkaZFolderu("bank\\P.ror"); },
     Poprzedni([] { return SciezkaZFolderu("bank\\P.ror"); }),
     [] {
       ZapiszPlikRekordow(SciezkaZFolderu("bank\\P.ror"), SciezkaZFolderu("bank\\tymcz.ror"),
                          ZapiszRekordPrzelewu, {RekordPrzelewu{}});
     }},
    {"RCP: zapis pliku", Rodzaj::kPrzepisanie, [] { return SciezkaZFolderu("zus\\rcp2403.dta"); },
     Poprzedni([] { return SciezkaZFolderu("zus\\rcp2403.dta"); }),
     [] {
       ZapiszPlikRekordow(SciezkaZFolderu("zus\\rcp2403.dta"), SciezkaZFolderu("zus\\tymcz.dta"),
                          ZapiszRekordRCP, {RekordRCP{}});
     }},
    {"stawki: dopisanie roku", Rodzaj::kDopisanie, SciezkaPlikuStawek,
     [] { ZalozPlikStawek(SciezkaPlikuStawek(), Stawki("2023")); },
     [] { DopiszRekordStawek(SciezkaPlikuStawek(), Stawki("2024")); }},
    {"stawki: założenie pliku", Rodzaj::kPrzepisanie, SciezkaPlikuStawek,
     Poprzedni(SciezkaPlikuStawek), [] { ZalozPlikStawek(SciezkaPlikuStawek(), Stawki("2024")); }},
    {"stawki: zmiana roku", Rodzaj::kPrzepisanie, SciezkaPlikuStawek,
     [] { ZalozPlikStawek(SciezkaPlikuStawek(), Stawki("2024")); },
     [] {
       // The year must be the one the preparation wrote, "2024"; for another year there would be
       // no record to change.
       ZmienRekordyRoku(SciezkaPlikuStawek(), SciezkaDanych + "\\dane\\tymczd.dta", "2024",
                        [](RekordStawek& r) { r.Stawka1 = "19"; });
     }},
    {"sumy dodatków", Rodzaj::kPrzepisanie, [] { return SciezkaZFolderu("SUMY\\D.sum"); },
     Poprzedni([] { return SciezkaZFolderu("SUMY\\D.sum"); }),
     [] { ZapiszPlikSumDodatkow(SciezkaZFolderu("SUMY\\D.sum"), RekordSumDodatkow{}); }},
    {"sumy godzin", Rodzaj::kPrzepisanie, [] { return SciezkaZFolderu("SUMY\\G.sum"); },
     Poprzedni([] { return SciezkaZFolderu("SUMY\\G.sum"); }),
     [] { ZapiszPlikSumGodzin(SciezkaZFolderu("SUMY\\G.sum"), RekordSumGodzin{}); }},
    {"sumy listy", Rodzaj::kPrzepisanie, [] { return SciezkaZFolderu("SUMY\\L.sum"); },
     Poprzedni([] { return SciezkaZFolderu("SUMY\\L.sum"); }),
     [] { ZapiszPlikSumListy(SciezkaZFolderu("SUMY\\L.sum"), RekordSumListy{}); }},
    {"urlopy: dopisanie", Rodzaj::kDopisanie, [] { return SciezkaPlikuUrlopow(); },
     [] {
       ZapiszRekordy(SciezkaPlikuUrlopow(), ZapiszRekordUrlopow,
                     {Urlopy("KOWALCZYK", kPeselKowalczyk)});
     },
     [] { DopiszRekordUrlopow(SciezkaPlikuUrlopow(), Urlopy("NOWAK", kPeselNowak)); }},
    {"urlopy: przepisanie", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuUrlopow(); },
     [] {
       ZapiszRekordy(SciezkaPlikuUrlopow(), ZapiszRekordUrlopow,
                     {Urlopy("KOWALCZYK", kPeselKowalczyk)});
     },
     [] {
       ZmianaUrlopow zmiana;
       zmiana.blok = [](RekordUrlopow& r) { r.Naglowek.UrlopNalezny = "26"; };
       // The PESEL is that of the one record prepared, so the change has a block to work on.
       PrzepiszUrlopy(SciezkaPlikuUrlopow(), kPeselKowalczyk, zmiana);
     }},
    {"czas pracy: dopisanie osoby", Rodzaj::kDopisanie, [] { return SciezkaPlikuCzasuPracy(); },
     [] {
       ZapiszRekordy(SciezkaPlikuCzasuPracy(), ZapiszRekordCzasuPracy,
                     {NowyRekordCzasuPracy("NOWAK", "ADAM", kPeselNowak, "  1  1")});
     },
     [] {
       // The file holds only Nowak, so the search for Kowalczyk finds no record and her own has to
       // be added at the end.
       ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                       SciezkaPlikuOsob(), "KOWALCZYK", "EWA", kPeselKowalczyk);
     }},
    {"czas pracy: założenie roku", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuCzasuPracy(); },
     ZapiszOsoby,
     [] {
       // The same call as in the case above, but with no file of working time yet: only the osoby
       // file is prepared, and the call has to found the file. The room is then ten bytes in all.
       ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                       SciezkaPlikuOsob(), "KOWALCZYK", "EWA", kPeselKowalczyk);
     }},
    {"czas pracy: przepisanie", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuCzasuPracy(); },
     [] {
       ZapiszRekordy(SciezkaPlikuCzasuPracy(), ZapiszRekordCzasuPracy,
                     {NowyRekordCzasuPracy("NOWAK", "ADAM", kPeselNowak, "  1  1")});
     },
     [] {
       PrzepiszCzasPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                         [](RekordCzasuPracy& r) {
                           r.Naglowek.Etat = "  1  2";
                           return true;
                         });
     }},
    {"czas pracy: przepisanie bloku", Rodzaj::kPrzepisanie, [] { return SciezkaPlikuCzasuPracy(); },
     [] {
       // Two records, so that the rewrite of Nowak's block also has Kowalczyk's to carry over
       // unchanged.
       ZapiszRekordy(SciezkaPlikuCzasuPracy(), ZapiszRekordCzasuPracy,
                     {NowyRekordCzasuPracy("NOWAK", "ADAM", kPeselNowak, "  1  1"),
                      NowyRekordCzasuPracy("KOWALCZYK", "EWA", kPeselKowalczyk, "  1  1")});
     },
     [] {
       ZmianaCzasuPracy zmiana;
       zmiana.blok = [](RekordCzasuPracy& r) {
         r.Naglowek.Etat = "  1  2";
         return true;
       };
       // The index is built inside the write, from the prepared file; only reading is needed for
       // that, so the full disk does not stop it before Przepisz.
       SpisCzasuPracy(SciezkaPlikuCzasuPracy())
           .Przepisz(SciezkaTymczasowaCzasuPracy(), kPeselNowak, zmiana);
     }},
    {"delegacja: zapis", Rodzaj::kPrzepisanie, [] { return SciezkaDelegacji(3, kMarzec); },
     Poprzedni([] { return SciezkaDelegacji(3, kMarzec); }),
     [] {
       Delegacja delegacja;
       delegacja.naglowek.Nazwisko = "KOWALCZYK";
       // The number 3 and the month must be those of the prepared file, or the write would found a
       // new file beside it and the case would no longer test a replacement.
       ZapiszDelegacje(SciezkaDelegacji(3, kMarzec), delegacja);
     }},
    {"licznik delegacji: założenie", Rodzaj::kPrzepisanie,
     [] { return SciezkaLicznikaDelegacji(kMarzec); }, [] {},
     [] { ZalozLicznikDelegacji(kMarzec); }},
    {"taryfikator", Rodzaj::kPrzepisanie, [] { return SciezkaTaryfikatora(); },
     Poprzedni([] { return SciezkaTaryfikatora(); }),
     [] {
       std::array<double, kPolaTaryfikatora> place{};
       // Sixteen amounts, one a line, cannot fit in the ten bytes a rewrite is given, so the write
       // is sure to break off.
       place.fill(4242.5);
       ZapiszTaryfikator(place);
     }},
    {"ustawienia programu", Rodzaj::kPrzepisanie, [] { return SciezkaDanych + "\\instalka.dat"; },
     [] { testkit::ZapiszUstawieniaPlatnika(SciezkaDanych, "ORVETA", "15-03-2024"); },
     [] { ZapiszUstawienia(SciezkaDanych, CzytajUstawienia(SciezkaDanych)); }},
};

// Gives each row a data folder of its own and the shared state of one payer, one list and one
// chosen person, which the path functions and writers read.
class ZapisNaPelnymDysku : public ::testing::TestWithParam<Zapis> {
 protected:
  void SetUp() override {
    // Comes first, since it would otherwise undo the values set below.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    // The list date and the period must name the same month: 15-03-2024 and "2403".
    DataListy = "15-03-2024";
    OkresListy = "2403";
    NazwiskoWybranejOsoby = "KOWALCZYK";
    ImieWybranejOsoby = "EWA";
    IdWybranejOsoby = kPeselKowalczyk;
    for (const char* podfolder :
         {"dane", "ORVETA\\person", "ORVETA\\bazy", "ORVETA\\Urlopy", "ORVETA\\godziny",
          "ORVETA\\Dodatki", "ORVETA\\PIT11", "ORVETA\\Pit4", "ORVETA\\SUMY", "ORVETA\\bank",
          "ORVETA\\zus", "ORVETA\\delegacje"}) {
      // An empty file makes the folder exist before the writes, so that a failure comes from the
      // lack of room and not from a missing folder. It is in the tree both before and after, and
      // so does not disturb the comparison.
      folder.WriteFile(std::string(podfolder) + "\\.keep", "");
    }
  }
  // The shared variables outlive the fixture; without this they would go on naming this test's
  // folder in whatever runs next.
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

TEST_P(ZapisNaPelnymDysku, TheWriteErrorReachesTheCallerAndTheFileStaysAsItWas) {
  const Zapis& zapis = GetParam();
  zapis.przygotuj();
  // Taken after the preparation, so the prepared files count as the state to keep, and over the
  // whole data folder, so a stray file anywhere in it is noticed.
  const std::map<std::string, std::string> przed = testkit::FolderTree(folder.Path());
  const std::string sciezka = zapis.sciezka();
  // file_size throws for a file that is not there, as in the cases that found the file of working
  // time or the delegation counter; such a file counts as 0 bytes.
  const std::uintmax_t rozmiar =
      platform::FileExists(sciezka) ? std::filesystem::file_size(platform::LinuxPath(sciezka)) : 0;
  // For a prepared file of 500 bytes an append has room up to 510 and a rewrite has 10 for its
  // copy. The write can thus begin and break off partway, which is where half a record could be
  // left. Each row must write more than ten bytes, or it would succeed.
  const std::uintmax_t miejsce = zapis.rodzaj == Rodzaj::kDopisanie ? rozmiar + 10 : 10;

  // Checks that the error comes out of the writer: one that swallowed it would give another number
  // here even if the file were intact.
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(miejsce, zapis.zapisz), platform::err::kPathFileAccess);
  // Compares names and contents at once: a shortened file, a leftover copy and a newly made file
  // all make the maps differ.
  EXPECT_EQ(testkit::FolderTree(folder.Path()), przed);
}

// Makes one test of each row. GoogleTest numbers them by their place in the table, so a row put in
// the middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(KazdyZapis, ZapisNaPelnymDysku, ::testing::ValuesIn(kZapisy));

}  // namespace
