// What the tests of the employee windows that keep their list and list date
// share: payer ABC with two payroll lists that share an employee, Biuro
// (KOWALSKI JAN at 3000, NOWAK ANNA at 5000) and Umowy (the same KOWALSKI at
// 700, WISNIEWSKI PIOTR at 900), with their person and pay files, holiday
// sheets and working-time files of 2009 and Biuro's of 2010 as the windows
// make them, the list date 31-03-2009 and rates records of 2009 and 2010; the list
// chosen as the list chooser chooses it, the list date changed as the main
// window changes it, another payer chosen, the payer's folder as a value, to name the files a step
// changed, and the run of a window's question before it is opened for another
// employee.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "common/sciezki.h"
#include "common/wybrana_osoba.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace dwie_listy_test {

using namespace trelvin;
namespace mb = platform::mb;
namespace answer = platform::answer;

inline constexpr const char kKowalski[] = "80010112345";
inline constexpr const char kNowak[] = "85121512345";
inline constexpr const char kWisniewski[] = "70010112345";

// The payer's files as the tests name them, relative to its folder.
inline constexpr const char kPlaceBiuro[] = "bazy/Biuro.dta";
inline constexpr const char kPlaceUmowy[] = "bazy/Umowy.dta";
inline constexpr const char kUrlopyBiuro[] = "Urlopy/UrBiuro2009.dta";
inline constexpr const char kCzasBiuro[] = "godziny/CPBiuro2009.dta";

class DwieListyTest : public ::testing::Test {
 protected:
  // One employee of a list: names, key and base pay.
  struct Zatrudniony {
    const char* nazwisko;
    const char* imie;
    const char* klucz;
    double zasadnicza;
  };

  // The payer's folder is made anew, so that a test may start again from it.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ABC";
    ZmienDateListy("31-03-2009");
    MarginesWydruku = "   ";
    std::filesystem::remove_all(folder.Path() / "ABC");
    for (const char* podfolder : {"bazy", "person", "Urlopy", "godziny", "karta"})
      folder.WriteFile("ABC\\" + std::string(podfolder) + "\\.keep", "");
    RekordStawek stawki2009;
    stawki2009.Rok = "2009";
    RekordStawek stawki2010;
    stawki2010.Rok = "2010";
    testkit::ZapiszStawki(folder.Text(), {stawki2009, stawki2010});
    ZapiszListe("Biuro", {{"KOWALSKI", "JAN", kKowalski, 3000}, {"NOWAK", "ANNA", kNowak, 5000}});
    ZapiszListe("Umowy",
                {{"KOWALSKI", "JAN", kKowalski, 700}, {"WISNIEWSKI", "PIOTR", kWisniewski, 900}});
    for (const auto& [lista, rok] :
         {std::pair{"Biuro", "2009"}, {"Umowy", "2009"}, {"Biuro", "2010"}}) {
      UtworzPlikUrlopow(SciezkaPlikuUrlopow(lista, rok), SciezkaPlikuPlac(lista));
      ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(lista, rok),
                                      SciezkaTymczasowaCzasuPracy(lista, rok),
                                      SciezkaPlikuOsob(lista), "KOWALSKI", "JAN", kKowalski);
    }
    WybierzListe("Biuro");
    Wybierz(kKowalski);
  }
  void TearDown() override { testkit::ResetState(); }

  // A change of what the shared names say, made after a window has loaded: the
  // list chosen anew, the list date moved to another year, or another payer
  // chosen.
  struct Zmiana {
    const char* opis;
    std::function<void()> zrob;
  };
  static std::vector<Zmiana> ZmianyPoOtwarciu() {
    return {{"lista wybrana na nowo: Umowy", [] { WybierzListe("Umowy"); }},
            {"data listy przesunięta na 30-04-2010", [] { ZmienDateListy("30-04-2010"); }},
            {"wybrany inny płatnik: XYZ", [] { WybierzPlatnika("XYZ"); }}};
  }

  // A step of a window opened for KOWALSKI from Biuro: the window's opening,
  // the typing, the answers to the dialogs the step shows, the step itself, the
  // last message it shows (none: empty), the file of Biuro it writes, the
  // check of what it wrote there, and any file it writes beside that one.
  struct Krok {
    const char* krok;
    std::function<void()> otworz;
    std::function<void()> wpisz;
    std::vector<int> odpowiedzi;
    std::function<void()> wykonaj;
    std::string komunikat;
    std::string plik;
    std::function<void()> sprawdz;
    std::vector<std::string> obok = {};
  };
  // What a step left: the prompts of the dialogs it showed, and each file of
  // the payer it made, changed or removed, with its bytes afterwards.
  struct WynikKroku {
    std::vector<std::string> komunikaty;
    std::map<std::string, std::string> pliki;
    bool operator==(const WynikKroku&) const = default;
    friend void PrintTo(const WynikKroku& w, std::ostream* os) {
      for (const std::string& komunikat : w.komunikaty)
        *os << "\n  komunikat: " << komunikat;
      for (const auto& [plik, bajty] : w.pliki)
        *os << "\n  plik " << plik << ":\n" << bajty;
    }
  };
  // Each step is taken in its window first with nothing changed, then after the
  // typing and each of the changes: every time it shows the same messages and
  // writes the same bytes into the same files of the payer, its file alone.
  void SprawdzKroki(const std::vector<Krok>& kroki,
                    const std::vector<Zmiana>& zmiany = ZmianyPoOtwarciu()) {
    for (const Krok& k : kroki) {
      SCOPED_TRACE(k.krok);
      const WynikKroku bezZmiany = WykonajKrok(k, [] {});
      EXPECT_EQ(bezZmiany.komunikaty.empty() ? "" : bezZmiany.komunikaty.back(), k.komunikat);
      std::vector<std::string> pliki = k.obok;
      pliki.push_back(k.plik);
      std::sort(pliki.begin(), pliki.end());
      EXPECT_EQ(Nazwy(bezZmiany.pliki), pliki);
      k.sprawdz();
      for (const Zmiana& zmiana : zmiany) {
        SCOPED_TRACE(zmiana.opis);
        EXPECT_EQ(WykonajKrok(k, zmiana.zrob), bezZmiany);
        k.sprawdz();
      }
    }
  }
  // The step taken in a window opened anew on the payer's files as SetUp()
  // makes them, with `zmiana` made between the typing and the step.
  WynikKroku WykonajKrok(const Krok& k, const std::function<void()>& zmiana) {
    TearDown();
    SetUp();
    k.otworz();
    const auto przed = Pliki();
    k.wpisz();
    zmiana();
    for (int odpowiedz : k.odpowiedzi)
      dialogi.Answer(odpowiedz);
    const std::size_t pokazane = dialogi.Shown().size();

    k.wykonaj();
    WybierzPlatnika("ABC");  // the checks read ABC's files

    WynikKroku wynik{{}, ZmianyOd(przed)};
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      wynik.komunikaty.push_back(dialogi.Shown()[i].prompt);
    return wynik;
  }

  // A window opened for KOWALSKI from Biuro and typed into: whom it works for,
  // its question before it is opened for another, the answers its own save
  // asks for after Tak, and the check of KOWALSKI's records of Biuro after Tak
  // (true) or Nie (false), given the payer's files changed since the window's
  // first opening.
  struct OknoZPytaniem {
    const char* okno;
    std::function<void()> otworz;
    std::function<void()> wpisz;
    std::function<PracownikOkna()> pracownik;
    std::string pytanie;
    std::vector<int> odpowiedziZapisu;
    std::function<void(bool zapisano, const std::vector<std::string>& zmienione)> sprawdz;
  };
  // Each window, typed into, is opened again for KOWALSKI of Biuro (nothing
  // asked, the typing kept), then for NOWAK of Biuro or for KOWALSKI of Umowy,
  // with each answer to its question; afterwards it works for the one it was
  // opened for.
  void SprawdzPytanie(const std::vector<OknoZPytaniem>& okna) {
    const struct {
      const char* dla;
      const char* klucz;
      const char* lista;
    } inni[] = {{"NOWAK z Biuro", kNowak, "Biuro"}, {"KOWALSKI z Umowy", kKowalski, "Umowy"}};
    for (const OknoZPytaniem& o : okna) {
      for (const auto& inny : inni) {
        for (const int odpowiedz : {answer::kYes, answer::kNo}) {
          const bool tak = odpowiedz == answer::kYes;
          SCOPED_TRACE(std::string(o.okno) + " dla " + inny.dla + (tak ? ": Tak" : ": Nie"));
          TearDown();
          SetUp();
          o.otworz();
          const auto przed = Pliki();
          o.wpisz();
          const std::size_t poWpisaniu = dialogi.Shown().size();
          o.otworz();
          EXPECT_EQ(dialogi.Shown().size(), poWpisaniu);
          WybierzListe(inny.lista);
          Wybierz(inny.klucz);
          dialogi.Answer(odpowiedz);
          if (tak) {
            for (int dalej : o.odpowiedziZapisu)
              dialogi.Answer(dalej);
          }

          o.otworz();

          ASSERT_GT(dialogi.Shown().size(), poWpisaniu);
          EXPECT_EQ(dialogi.Shown()[poWpisaniu].prompt, o.pytanie);
          EXPECT_EQ(dialogi.Shown()[poWpisaniu].title, "Niezapisane zmiany");
          o.sprawdz(tak, ZmienioneOd(przed));
          EXPECT_EQ(o.pracownik().klucz, inny.klucz);
          EXPECT_EQ(o.pracownik().skrotListy, inny.lista);
        }
      }
    }
  }

  // The list and everything derived from it, as the list chooser sets them.
  static void WybierzListe(const std::string& skrot) {
    OpisListy = skrot;
    NazwaListy = skrot;
    SkrotListy = skrot;
    SciezkaPlac = SciezkaPlikuPlac();
    SciezkaOsob = SciezkaPlikuOsob();
  }
  // Another payer with a list of the same short name, as the payer chooser and
  // the list chooser leave them; its folder is not made, so that no write can
  // land there.
  static void WybierzPlatnika(const std::string& skrot) {
    SkrotPlatnika = skrot;
    WybierzListe("Biuro");
  }
  // The list date and its period, as the main window sets them.
  static void ZmienDateListy(const std::string& data) {
    DataListy = data;
    OkresListy = platform::Right(data, 2) + platform::Mid(data, 4, 2);
  }
  // The employee of the key, chosen as the employee card or the payroll list
  // chooses him.
  static void Wybierz(const std::string& klucz) {
    static const std::map<std::string, WybranaOsoba> kOsoby = {
        {kKowalski, {"KOWALSKI", "JAN", kKowalski, "011000", 1}},
        {kNowak, {"NOWAK", "ANNA", kNowak, "011000", 2}},
        {kWisniewski, {"WISNIEWSKI", "PIOTR", kWisniewski, "011000", 2}}};
    UstawWybranaOsobe(kOsoby.at(klucz));
  }

  // Every file and folder of the payer, by its path relative to the payer's
  // folder.
  std::map<std::string, std::string> Pliki() const {
    return testkit::FolderTree(folder.Path() / "ABC");
  }
  // The payer's files made, changed or removed since `przed`, each with its
  // bytes now (a removed one named so, with none).
  std::map<std::string, std::string> ZmianyOd(
      const std::map<std::string, std::string>& przed) const {
    const std::map<std::string, std::string> po = Pliki();
    std::map<std::string, std::string> zmiany;
    for (const auto& [plik, bajty] : po) {
      const auto byl = przed.find(plik);
      if (byl == przed.end() || byl->second != bajty)
        zmiany[plik] = bajty;
    }
    for (const auto& [plik, bajty] : przed) {
      if (!po.contains(plik))
        zmiany[plik + " (usunięty)"] = "";
    }
    return zmiany;
  }
  // Their names, in name order.
  std::vector<std::string> ZmienioneOd(const std::map<std::string, std::string>& przed) const {
    return Nazwy(ZmianyOd(przed));
  }
  static std::vector<std::string> Nazwy(const std::map<std::string, std::string>& pliki) {
    std::vector<std::string> nazwy;
    for (const auto& [plik, bajty] : pliki)
      nazwy.push_back(plik);
    return nazwy;
  }
  std::string Plik(const std::string& wzgledny) const { return Pliki().at(wzgledny); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;

 private:
  // The list's person and pay files, full-time employees of group "a".
  static void ZapiszListe(const std::string& skrot, const std::vector<Zatrudniony>& ludzie) {
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    int numer = 0;
    for (const Zatrudniony& z : ludzie) {
      ++numer;
      RekordOsoby osoba = testkit::Osoba(z.nazwisko, z.imie, z.klucz, numer);
      osoba.Etat = "  1  1";
      osoba.Grupa = "a";
      osoba.DataZatrudnienia = "01-09-2005";
      osoby.push_back(osoba);
      RekordPlacy placa = testkit::Placa(z.nazwisko, z.imie, z.klucz, numer);
      placa.Zasadnicza = z.zasadnicza;
      placa.Grupa = "a";
      place.push_back(placa);
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(skrot), kTymczasowyOsob, osoby);
    ZapiszPlikPlac(SciezkaPlikuPlac(skrot), kTymczasowyPlac, place);
  }
};

}  // namespace dwie_listy_test
