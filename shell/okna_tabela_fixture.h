// The window table's machinery: a row (a window, how a user opens it, types
// into it and takes its step), a change a user makes meanwhile, what a run
// leaves, and the fixture that runs a row with and without each change.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bank/frm_do_banku.h"
#include "common/okno_ze_zmianami.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "payroll/frm_lista.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/control.h"
#include "platform/event.h"
#include "platform/file_lists.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/month_view.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/programs.h"
#include "platform/rich_text_box.h"
#include "platform/scroll_bar.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/window_host.h"
#include "shell/frm_moja_firma.h"
#include "shell/okna_wszystkie_fixture.h"
#include "summaries/frm_zborka_l.h"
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
  // The answers its own save asks for after Tak to the question about typed
  // changes (a message, a file's name).
  std::function<void(testkit::ScriptedDialogs&)> poTak = {};
  // The step is the window's own save and nothing more.
  bool krokToZapis = false;
};

// The row `o`, whose step is the window's own save.
inline Okno KrokToZapis(Okno o) {
  o.krokToZapis = true;
  return o;
}

// The typing step of a row whose window takes no typing, and the answers of a
// step that asks nothing.
inline void NicNieWpisane(testkit::ScriptedDialogs&) {}
inline void BezOdpowiedzi(testkit::ScriptedDialogs&) {}

// Whether the row types into its window before the change.
inline bool Wpisuje(const Okno& o) {
  const auto* wpisz = o.wpisz.target<void (*)(testkit::ScriptedDialogs&)>();
  return wpisz == nullptr || *wpisz != &NicNieWpisane;
}

// What a run left: whether the change closed the window; the prompts of the
// dialogs of its step; the lines it printed and the name of each document
// printed, which the desktop gives the PDF file it makes in `wydruki`; each
// file of both data folders the step made, changed or removed, with its bytes
// afterwards; and what the window shows.
struct Wynik {
  bool zamkniete = false;
  std::vector<std::string> komunikaty;
  std::vector<std::string> wydruk;
  std::vector<std::string> nazwyWydrukow;
  std::map<std::string, std::string> pliki;
  std::vector<std::string> widok;
  bool operator==(const Wynik&) const = default;
  friend void PrintTo(const Wynik& w, std::ostream* os) {
    *os << (w.zamkniete ? "zamknięte" : "otwarte");
    for (const std::string& komunikat : w.komunikaty)
      *os << "\n  komunikat: " << komunikat;
    for (const std::string& linia : w.wydruk)
      *os << "\n  wydruk: " << linia;
    for (const std::string& nazwa : w.nazwyWydrukow)
      *os << "\n  dokument: " << nazwa;
    for (const auto& [plik, bajty] : w.pliki)
      *os << "\n  plik " << plik << ":\n" << bajty;
    for (const std::string& wartosc : w.widok)
      *os << "\n  widok: " << wartosc;
  }
};

// A change a user makes while the window is open; whether it closes every
// window of the payer, asking about typed changes first, or only the one
// window named (the list choice, the payroll list window), or only the windows
// listed (the set choice, the windows that gather the set's lists).
struct Zmiana {
  const char* opis;
  std::function<void()> zrob;
  bool zamykaOkna;
  const platform::FormInstanceBase* zamykaOkno = nullptr;
  std::vector<const platform::FormInstanceBase*> zamykaTeOkna = {};
  // The answers to the change's own dialogs, which come before any window's
  // question.
  std::function<void(testkit::ScriptedDialogs&)> odpowiedzi = {};
  // The window the change is made in, which it retargets by design: its own
  // rows are left out, unless the same change can be made in another window
  // (`gdzieIndziej`), which its rows then take.
  const platform::FormInstanceBase* zmieniaOkno = nullptr;
  // A second change made right after the first, as one more change: a window
  // its typing kept open through the first is asked again, and answered the
  // same.
  std::function<void()> potem = {};
  const char* opisGdzieIndziej = nullptr;
  std::function<void()> gdzieIndziej = {};

  bool Zamyka(const platform::FormInstanceBase* okno) const {
    return zamykaOkna || okno == zamykaOkno ||
           std::ranges::find(zamykaTeOkna, okno) != zamykaTeOkna.end();
  }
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

// A handler of a window: the event of one of its controls, or of the window
// itself ("Form"), that fires it, by the window's, the control's and the
// event's names, and its place among the handlers of that event (1 the first,
// the mark of typed changes not counted), so that a second handler connected
// to an event is a handler of its own.
struct Czynnosc {
  std::string okno;
  std::string kontrolka;
  std::string zdarzenie;
  std::size_t obsluga = 1;
  auto operator<=>(const Czynnosc&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Czynnosc& c) {
    os << c.okno << "." << c.kontrolka << "." << c.zdarzenie;
    if (c.obsluga != 1)
      os << " (handler " << c.obsluga << ")";
    return os;
  }
};

// An event of a control, with the number of its handlers.
struct Obsluzone {
  const void* zdarzenie = nullptr;
  std::size_t obslug = 0;
};

// An event a control of some kind has, by its name: the event when the
// control is of that kind and the event has handlers, else none.
struct ZdarzenieKontrolki {
  const char* nazwa;
  std::function<Obsluzone(const platform::Control&)> obsluzone;
};

template <class Klasa, class Zdarzenie>
ZdarzenieKontrolki Zdarzenie_(const char* nazwa, Zdarzenie Klasa::*czlon) {
  return {nazwa, [czlon](const platform::Control& kontrolka) -> Obsluzone {
            const auto* k = dynamic_cast<const Klasa*>(&kontrolka);
            if (k == nullptr || !(k->*czlon).Connected())
              return {};
            return {&(k->*czlon), (k->*czlon).HandlerCount()};
          }};
}

// Every event of every kind of control a window can hold.
inline const std::vector<ZdarzenieKontrolki>& ZdarzeniaKontrolek() {
  using namespace platform;
  static const std::vector<ZdarzenieKontrolki> zdarzenia = {
      Zdarzenie_("GotFocus", &Control::GotFocus),
      Zdarzenie_("LostFocus", &Control::LostFocus),
      Zdarzenie_("Click", &CommandButton::Click),
      Zdarzenie_("Click", &Menu::Click),
      Zdarzenie_("Click", &CheckBox::Click),
      Zdarzenie_("Click", &OptionButton::Click),
      Zdarzenie_("Click", &Label::Click),
      Zdarzenie_("DblClick", &Label::DblClick),
      Zdarzenie_("Click", &PictureBox::Click),
      Zdarzenie_("Click", &ListBox::Click),
      Zdarzenie_("DblClick", &ListBox::DblClick),
      Zdarzenie_("Click", &ComboBox::Click),
      Zdarzenie_("DblClick", &ComboBox::DblClick),
      Zdarzenie_("Change", &ComboBox::Change),
      Zdarzenie_("KeyPress", &ComboBox::KeyPress),
      Zdarzenie_("Click", &TabStrip::Click),
      Zdarzenie_("Click", &MSFlexGrid::Click),
      Zdarzenie_("DblClick", &MSFlexGrid::DblClick),
      Zdarzenie_("KeyPress", &MSFlexGrid::KeyPress),
      Zdarzenie_("KeyDown", &MSFlexGrid::KeyDown),
      Zdarzenie_("KeyUp", &MSFlexGrid::KeyUp),
      Zdarzenie_("LeaveCell", &MSFlexGrid::LeaveCell),
      Zdarzenie_("EnterCell", &MSFlexGrid::EnterCell),
      Zdarzenie_("RowColChange", &MSFlexGrid::RowColChange),
      Zdarzenie_("SelChange", &MSFlexGrid::SelChange),
      Zdarzenie_("Scroll", &MSFlexGrid::Scroll),
      Zdarzenie_("Click", &TextBox::Click),
      Zdarzenie_("DblClick", &TextBox::DblClick),
      Zdarzenie_("Change", &TextBox::Change),
      Zdarzenie_("KeyPress", &TextBox::KeyPress),
      Zdarzenie_("KeyDown", &TextBox::KeyDown),
      Zdarzenie_("KeyUp", &TextBox::KeyUp),
      Zdarzenie_("MouseDown", &TextBox::MouseDown),
      Zdarzenie_("Change", &RichTextBox::Change),
      Zdarzenie_("KeyPress", &RichTextBox::KeyPress),
      Zdarzenie_("KeyDown", &RichTextBox::KeyDown),
      Zdarzenie_("KeyUp", &RichTextBox::KeyUp),
      Zdarzenie_("DateClick", &MonthView::DateClick),
      Zdarzenie_("Change", &ScrollBar::Change),
      Zdarzenie_("Scroll", &ScrollBar::Scroll),
      Zdarzenie_("Change", &DriveListBox::Change),
      Zdarzenie_("Change", &DirListBox::Change),
      Zdarzenie_("Click", &DirListBox::Click),
      Zdarzenie_("Click", &FileListBox::Click),
      Zdarzenie_("DblClick", &FileListBox::DblClick),
      Zdarzenie_("PathChange", &FileListBox::PathChange),
      Zdarzenie_("PatternChange", &FileListBox::PatternChange),
      Zdarzenie_("Elapsed", &Timer::Elapsed),
  };
  return zdarzenia;
}

// How many handlers of the event are the mark of typed changes of a window
// holding typing, which reads nothing: 1 or 0.
inline std::size_t ZaznaczeniaZmian(const platform::Form& okno, const void* zdarzenie) {
  const auto* zeZmianami = dynamic_cast<const OknoZeZmianami*>(&okno);
  return zeZmianami != nullptr && std::ranges::find(zeZmianami->ZdarzeniaZmian(), zdarzenie) !=
                                      zeZmianami->ZdarzeniaZmian().end()
             ? 1
             : 0;
}

// Each handler of the window but the mark of typing, under the event it is
// connected to, with its names.
inline std::map<const void*, std::vector<Czynnosc>> Obslugi(const platform::Form& okno) {
  std::map<const void*, std::vector<Czynnosc>> obslugi;
  const auto dodaj = [&](const void* zdarzenie, std::size_t obslug, const std::string& kontrolka,
                         const char* nazwa) {
    for (std::size_t i = 1; i + ZaznaczeniaZmian(okno, zdarzenie) <= obslug; ++i)
      obslugi[zdarzenie].push_back({okno.Name(), kontrolka, nazwa, i});
  };
  dodaj(&okno.KeyPress, okno.KeyPress.HandlerCount(), "Form", "KeyPress");
  for (const platform::Control* kontrolka : okno.Controls()) {
    for (const ZdarzenieKontrolki& z : ZdarzeniaKontrolek()) {
      const Obsluzone o = z.obsluzone(*kontrolka);
      if (o.zdarzenie != nullptr)
        dodaj(o.zdarzenie, o.obslug, kontrolka->Name(), z.nazwa);
    }
  }
  return obslugi;
}

// The handlers that ran in the steps of the tables' rows after a change, over
// every test of the program run.
inline std::set<Czynnosc>& CzynnosciPoZmianie() {
  static std::set<Czynnosc> czynnosci;
  return czynnosci;
}

// Notes in CzynnosciPoZmianie every handler of a loaded window that runs
// while it lives, whatever fired it. The handlers of the loaded windows are
// listed afresh whenever another window has been loaded or unloaded.
class ZapisCzynnosci {
 public:
  ZapisCzynnosci()
      : poprzedni_(
            platform::SetEventWatcher([this](const void* zdarzenie) { Zapisz(zdarzenie); })) {}
  ~ZapisCzynnosci() { platform::SetEventWatcher(poprzedni_); }
  ZapisCzynnosci(const ZapisCzynnosci&) = delete;
  ZapisCzynnosci& operator=(const ZapisCzynnosci&) = delete;

 private:
  void Zapisz(const void* zdarzenie) {
    std::vector<platform::Form*> otwarte;
    for (platform::FormInstanceBase* okno : platform::FormInstances()) {
      if (okno->IsLoaded())
        otwarte.push_back(&okno->Touch());
    }
    if (otwarte != otwarte_) {
      otwarte_ = otwarte;
      obslugi_.clear();
      for (const platform::Form* okno : otwarte_)
        obslugi_.merge(Obslugi(*okno));
    }
    if (const auto obsluga = obslugi_.find(zdarzenie); obsluga != obslugi_.end())
      CzynnosciPoZmianie().insert(obsluga->second.begin(), obsluga->second.end());
  }

  platform::EventWatcher poprzedni_;
  std::vector<platform::Form*> otwarte_;
  std::map<const void*, std::vector<Czynnosc>> obslugi_;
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
            {"data listy 28-02-2009 przyjęta", [] { PrzyjmijDate("28-02-2009"); }, false},
            {"płatnik XYZ wybrany", WybierzXYZ, true, nullptr, {}, {}, &frmMojaFirma},
            {"inny folder danych", [this] { ZmienFolderDanych(); }, true},
            {"płatnik XYZ wybrany, potem inny folder danych",
             WybierzXYZ,
             true,
             nullptr,
             {},
             {},
             &frmMojaFirma,
             [this] { ZmienFolderDanych(); }},
            {"zestaw AB wybrany w menu głównym",
             [] { frmTrelvin->mnuWyborList.Click(); },
             false,
             nullptr,
             {&frmDoBanku, &FrmZborkaL, &frmPit4, &frmPodatki},
             [](testkit::ScriptedDialogs& d) { OdpowiedziWyboruZestawu(d, "AB"); }},
            {"NOWAK wybrany w oknie listy płac Etat",
             [] { frmlista->lstlista.ClickItem(1); },
             false,
             nullptr,
             {},
             {},
             &frmlista,
             {},
             "NOWAK wybrany w oknie druków kadrowych",
             WybierzNowakaWDrukachKadrowych}};
  }

  // The window opened on a fresh copy of the folders and typed into, the
  // change made (none when empty), then the step taken in it unless the
  // change closed it. A window the change closes with typed changes is asked
  // about them first and answered `odpowiedz`; a run the change closed
  // leaves the files the closing wrote, but the settings. A change that does
  // not close the window writes no file but the settings.
  Wynik Przebieg(const Okno& o, const Zmiana* zmiana, int odpowiedz = answer::kNo) {
    Uruchom();
    o.otworz();
    EXPECT_TRUE(o.forma->IsLoaded()) << "the window did not open";
    o.wpisz(dialogi);
    if (Wpisuje(o)) {
      EXPECT_TRUE(ZmianyWpisane(o)) << "the window does not keep its typing as typed changes";
    }
    if (zmiana != nullptr) {
      const auto przedZmiana = Pliki();
      const testkit::PrinterCapture drukarka;
      const bool zamkniete = Zamkniete(o, *zmiana, odpowiedz);
      const auto zapisane = ZapisaneBezUstawien(przedZmiana);
      if (zamkniete) {
        Wynik wynik;
        wynik.zamkniete = true;
        wynik.pliki = zapisane;
        return wynik;
      }
      EXPECT_EQ(zapisane, (std::map<std::string, std::string>{})) << "written by the change";
    }
    const auto przed = Pliki();
    o.odpowiedzi(dialogi);
    const std::size_t pokazane = dialogi.Shown().size();
    testkit::PrinterCapture drukarka;
    std::optional<ZapisCzynnosci> czynnosci;
    if (zmiana != nullptr)
      czynnosci.emplace();

    o.krok();

    Wynik wynik;
    for (std::size_t i = pokazane; i < dialogi.Shown().size(); ++i)
      wynik.komunikaty.push_back(dialogi.Shown()[i].prompt);
    wynik.wydruk = drukarka.Texts();
    for (const testkit::CapturedDocument& dokument : drukarka.Documents())
      wynik.nazwyWydrukow.push_back(dokument.name);
    if (o.widok)
      wynik.widok = o.widok();
    wynik.pliki = Zapisane(przed);
    return wynik;
  }

  // The change made with the window open: whether it closed the window. A
  // window the row typed into is asked about its typing before the change
  // closes it, and answered `odpowiedz`; a window without a save of its own
  // that Nie keeps open stops the change.
  bool Zamkniete(const Okno& o, const Zmiana& zmiana, int odpowiedz = answer::kNo) {
    const bool zamyka = zmiana.Zamyka(o.forma);
    const bool pyta = zamyka && Wpisuje(o);
    const std::string okno = "Okno „" + o.forma->Touch().Caption() + "” ma niezapisane zmiany. ";
    if (zmiana.odpowiedzi)
      zmiana.odpowiedzi(dialogi);
    const std::size_t pokazane = dialogi.Shown().size();
    if (pyta) {
      dialogi.Answer(odpowiedz);
      if (odpowiedz == answer::kYes && o.poTak)
        o.poTak(dialogi);
    }
    ZapisZamkniecia zapis(*o.forma);

    zmiana.zrob();
    if (zmiana.potem) {
      if (pyta && o.forma->IsLoaded())
        dialogi.Answer(odpowiedz);
      zmiana.potem();
    }

    if (!pyta) {
      EXPECT_EQ(zapis.zamkniete, zamyka) << "whether the change closes the window";
      return zapis.zamkniete;
    }
    const auto pytanie = std::find_if(
        dialogi.Shown().begin() + static_cast<std::ptrdiff_t>(pokazane), dialogi.Shown().end(),
        [](const testkit::ShownDialog& d) { return d.title == "Niezapisane zmiany"; });
    if (pytanie == dialogi.Shown().end()) {
      ADD_FAILURE() << "the window was closed without the question about its typing";
      return zapis.zamkniete;
    }
    const bool bezZapisu = pytanie->prompt == okno + "Zamknąć okno i porzucić zmiany?";
    EXPECT_TRUE(bezZapisu || pytanie->prompt == okno + "Zapisać je?") << pytanie->prompt;
    EXPECT_EQ(zapis.zamkniete, !bezZapisu || odpowiedz == answer::kYes)
        << "whether the change closes the window";
    return zapis.zamkniete;
  }

  // The files the window's own save writes with nothing changed: its step,
  // when that is the save; else the window opened and typed into as its row
  // says, then closed by its close box and the question answered Tak, which
  // saves through that save.
  std::map<std::string, std::string> ZapisBezZmiany(const Okno& o) {
    Uruchom();
    o.otworz();
    o.wpisz(dialogi);
    const auto przed = Pliki();
    dialogi.Answer(answer::kYes);
    if (o.poTak)
      o.poTak(dialogi);
    const testkit::PrinterCapture drukarka;

    o.forma->Touch().Close();

    EXPECT_FALSE(o.forma->IsLoaded()) << "Tak did not close the window";
    return ZapisaneBezUstawien(przed);
  }

  // Each window's step with nothing changed writes or prints something; after
  // each change it does the same, or the change closed the window after its
  // question: answered Nie, leaving every file as it was; answered Tak, having
  // written what the window's own save writes with nothing changed.
  void SprawdzOkna(const std::vector<Okno>& okna) { SprawdzOkna(okna, Zmiany()); }
  void SprawdzOkna(const std::vector<Okno>& okna, const std::vector<Zmiana>& zmiany) {
    for (const Okno& o : okna) {
      SCOPED_TRACE(o.nazwa);
      const Wynik bezZmiany = Przebieg(o, nullptr);
      EXPECT_FALSE(bezZmiany.pliki.empty() && bezZmiany.wydruk.empty() && bezZmiany.widok.empty())
          << "the step writes, prints or shows nothing";
      std::optional<std::map<std::string, std::string>> zapis;
      if (o.krokToZapis)
        zapis = BezUstawien(bezZmiany.pliki);
      for (const Zmiana& zmianaTabeli : zmiany) {
        const std::optional<Zmiana> zmianaWiersza = ZmianaWiersza(zmianaTabeli, o);
        if (!zmianaWiersza)
          continue;
        const Zmiana& zmiana = *zmianaWiersza;
        SCOPED_TRACE(zmiana.opis);
        const Wynik nie = Przebieg(o, &zmiana);
        if (!nie.zamkniete) {
          EXPECT_EQ(nie, bezZmiany);
          continue;
        }
        EXPECT_EQ(nie.pliki, (std::map<std::string, std::string>{})) << "written after Nie";
        if (!Wpisuje(o))
          continue;
        SCOPED_TRACE("Tak");
        if (!zapis)
          zapis = ZapisBezZmiany(o);
        const Wynik tak = Przebieg(o, &zmiana, answer::kYes);
        EXPECT_TRUE(tak.zamkniete);
        EXPECT_EQ(tak.pliki, *zapis) << "Tak saved other than the window's own save";
      }
    }
  }

 private:
  // The change as the row of `o` takes it: made where the table makes it, or
  // in another window when it is made in the row's own window, or none when it
  // cannot be made elsewhere.
  static std::optional<Zmiana> ZmianaWiersza(const Zmiana& zmiana, const Okno& o) {
    if (zmiana.zmieniaOkno != o.forma)
      return zmiana;
    if (!zmiana.gdzieIndziej)
      return std::nullopt;
    Zmiana gdzieIndziej = zmiana;
    gdzieIndziej.opis = zmiana.opisGdzieIndziej;
    gdzieIndziej.zrob = zmiana.gdzieIndziej;
    gdzieIndziej.zmieniaOkno = nullptr;
    return gdzieIndziej;
  }
  // Whether the window keeps what the row typed as typed changes.
  static bool ZmianyWpisane(const Okno& o) {
    const auto* okno = dynamic_cast<const OknoZeZmianami*>(&o.forma->Touch());
    return okno != nullptr && okno->ZmianyWpisane();
  }
  // The files and folders of both data folders the steps since `przed` made,
  // changed or removed, with their bytes afterwards.
  std::map<std::string, std::string> Zapisane(
      const std::map<std::string, std::string>& przed) const {
    const auto po = Pliki();
    std::map<std::string, std::string> zapisane;
    for (const std::string& plik : testkit::ChangedEntries(przed, po))
      zapisane[plik] = po.contains(plik) ? po.at(plik) : "";
    return zapisane;
  }
  // The same but the settings files, which a change of payer, folder or date
  // writes.
  std::map<std::string, std::string> ZapisaneBezUstawien(
      const std::map<std::string, std::string>& przed) const {
    return BezUstawien(Zapisane(przed));
  }
  static std::map<std::string, std::string> BezUstawien(std::map<std::string, std::string> pliki) {
    std::erase_if(pliki, [](const auto& plik) { return plik.first.ends_with("instalka.dat"); });
    return pliki;
  }

  platform::Opener przegladarka_;
};

}  // namespace okna_wszystkie_test
