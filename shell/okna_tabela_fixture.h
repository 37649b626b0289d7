// The window table's machinery: a row (a window, how a user opens it, types
// into it and takes its step), a change a user makes meanwhile, what a run
// leaves, and the fixture that runs a row with and without each change.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/okno_ze_zmianami.h"
#include "payroll/frm_lista.h"
#include "platform/form_instance.h"
#include "platform/programs.h"
#include "platform/window_host.h"
#include "shell/okna_wszystkie_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace okna_wszystkie_test {

// A window of the table: how a user opens it for LEWANDOWSKI of Etat with
// Etat chosen, what he types into it before a change, the answers to the
// dialogs of its step, and the step.
struct Okno {
  const char* nazwa;
  platform::FormInstanceBase* forma;
  std::function<void()> otworz;
  std::function<void(testkit::ScriptedDialogs&)> wpisz;
  std::function<void(testkit::ScriptedDialogs&)> odpowiedzi;
  std::function<void()> krok;
  // What the window shows after its step, for a window that computes without
  // writing or printing.
  std::function<std::vector<std::string>()> widok = {};
};

// What a run left: whether the change closed the window; the prompts of the
// dialogs of its step; the lines it printed; and each file of both data
// folders the step made, changed or removed, with its bytes afterwards.
struct Wynik {
  bool zamkniete = false;
  std::vector<std::string> komunikaty;
  std::vector<std::string> wydruk;
  std::map<std::string, std::string> pliki;
  std::vector<std::string> widok;
  bool operator==(const Wynik&) const = default;
  friend void PrintTo(const Wynik& w, std::ostream* os) {
    *os << (w.zamkniete ? "zamknięte" : "otwarte");
    for (const std::string& komunikat : w.komunikaty)
      *os << "\n  komunikat: " << komunikat;
    for (const std::string& linia : w.wydruk)
      *os << "\n  wydruk: " << linia;
    for (const auto& [plik, bajty] : w.pliki)
      *os << "\n  plik " << plik << ":\n" << bajty;
    for (const std::string& wartosc : w.widok)
      *os << "\n  widok: " << wartosc;
  }
};

// A change a user makes while the window is open; whether it closes every
// window of the payer, asking about typed changes first, or only the one
// window named (the list choice, the payroll list window).
struct Zmiana {
  const char* opis;
  std::function<void()> zrob;
  bool zamykaOkna;
  const platform::FormInstanceBase* zamykaOkno = nullptr;
};

// Stands in for the desktop's window host while it lives and notes whether a
// window was unloaded.
class ZapisZamkniecia : public platform::WindowHost {
 public:
  explicit ZapisZamkniecia(const platform::FormInstanceBase& okno)
      : okno_(okno), poprzedni_(platform::SetWindowHost(this)) {}
  ~ZapisZamkniecia() override { platform::SetWindowHost(poprzedni_); }
  ZapisZamkniecia(const ZapisZamkniecia&) = delete;
  ZapisZamkniecia& operator=(const ZapisZamkniecia&) = delete;

  void FormShown(platform::Form&) override {}
  void FormHidden(platform::Form&) override {}
  void FormUnloaded(platform::Form&) override { zamkniete = zamkniete || !okno_.IsLoaded(); }
  void FormChanged(platform::Form&, std::string_view) override {}
  void ControlChanged(platform::Control&, std::string_view) override {}
  void ProgramEnded() override {}

  bool zamkniete = false;

 private:
  const platform::FormInstanceBase& okno_;
  platform::WindowHost* poprzedni_;
};

class TabelaOkienTest : public OknaWszystkieTest {
 protected:
  // A made document is shown by no program of the machine's own.
  TabelaOkienTest() : przegladarka_(platform::SetOpener([](const std::string&) { return true; })) {}
  ~TabelaOkienTest() override { platform::SetOpener(przegladarka_); }
  TabelaOkienTest(const TabelaOkienTest&) = delete;
  TabelaOkienTest& operator=(const TabelaOkienTest&) = delete;

  std::vector<Zmiana> Zmiany() {
    return {{"Umowy wybrana w oknie wyboru listy", [] { testkit::WybierzListeWOknie(kUmowy); },
             false, &frmlista},
            {"data listy 31-03-2010 przyjęta", PrzesunDate, false},
            {"płatnik XYZ wybrany", WybierzXYZ, true},
            {"inny folder danych", [this] { ZmienFolderDanych(); }, true}};
  }

  // The window opened on a fresh copy of the folders and typed into, the
  // change made (none when empty), then the step taken in it unless the
  // change closed it. A window the change closes with typed changes is asked
  // about them first, and Nie drops them; the change itself writes no file but
  // the settings.
  Wynik Przebieg(const Okno& o, const Zmiana* zmiana) {
    Uruchom();
    o.otworz();
    EXPECT_TRUE(o.forma->IsLoaded()) << "the window did not open";
    o.wpisz(dialogi);
    if (zmiana != nullptr && Zamkniete(o, *zmiana))
      return Wynik{true, {}, {}, {}, {}};
    const auto przed = Pliki();
    o.odpowiedzi(dialogi);
    const std::size_t pokazane = dialogi.Shown().size();
    testkit::PrinterCapture drukarka;

    o.krok();

    Wynik wynik;
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      wynik.komunikaty.push_back(dialogi.Shown()[i].prompt);
    wynik.wydruk = drukarka.Texts();
    if (o.widok)
      wynik.widok = o.widok();
    const auto po = Pliki();
    for (const std::string& plik : testkit::ChangedEntries(przed, po))
      wynik.pliki[plik] = po.contains(plik) ? po.at(plik) : "";
    return wynik;
  }

  // The change made with the window open: whether it closed the window (after
  // its question when it kept typed changes).
  bool Zamkniete(const Okno& o, const Zmiana& zmiana) {
    const auto przed = Pliki();
    const std::size_t pokazane = dialogi.Shown().size();
    const auto* zeZmianami = dynamic_cast<const OknoZeZmianami*>(&o.forma->Touch());
    const bool wpisane = zeZmianami && zeZmianami->ZmianyWpisane();
    if ((zmiana.zamykaOkna || zmiana.zamykaOkno == o.forma) && wpisane)
      dialogi.Answer(answer::kNo);
    ZapisZamkniecia zapis(*o.forma);

    zmiana.zrob();

    for (const std::string& plik : testkit::ChangedEntries(przed, Pliki()))
      EXPECT_TRUE(plik.ends_with("instalka.dat")) << plik << " written by the change";
    EXPECT_EQ(zapis.zamkniete, zmiana.zamykaOkna || zmiana.zamykaOkno == o.forma)
        << "whether the change closes the window";
    if (zapis.zamkniete && wpisane) {
      EXPECT_GT(dialogi.Shown().size(), pokazane);
      EXPECT_EQ(dialogi.Shown().at(pokazane).title, "Niezapisane zmiany");
    }
    return zapis.zamkniete;
  }

  // Each window's step with nothing changed writes or prints something; after
  // each change it does the same, or the change closed the window.
  void SprawdzOkna(const std::vector<Okno>& okna) { SprawdzOkna(okna, Zmiany()); }
  void SprawdzOkna(const std::vector<Okno>& okna, const std::vector<Zmiana>& zmiany) {
    for (const Okno& o : okna) {
      SCOPED_TRACE(o.nazwa);
      const Wynik bezZmiany = Przebieg(o, nullptr);
      EXPECT_FALSE(bezZmiany.pliki.empty() && bezZmiany.wydruk.empty() && bezZmiany.widok.empty())
          << "the step writes, prints or shows nothing";
      for (const Zmiana& zmiana : zmiany) {
        SCOPED_TRACE(zmiana.opis);
        const Wynik po = Przebieg(o, &zmiana);
        if (!po.zamkniete) {
          EXPECT_EQ(po, bezZmiany);
        }
      }
    }
  }

 private:
  platform::Opener przegladarka_;
};

inline void NicNieWpisane(testkit::ScriptedDialogs&) {}
inline void BezOdpowiedzi(testkit::ScriptedDialogs&) {}

}  // namespace okna_wszystkie_test
