// A month paid stays paid: March 2026 of list A paid on every kind of
// additional list, then each step that makes or empties a file of the year
// taken for April as the user takes it. March's list files and its 13th
// salaries stay byte for byte, and NOWAK's PIT-11, annual card and
// certificate stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_list.h"
#include "payroll/frm_lista.h"
#include "platform/command_button.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_listy_dodatkowej.h"
#include "shell/rok_wzorcowy_fixture.h"

namespace rok_wzorcowy_test {
namespace {

// The additional lists in the order of their tabs, with the files of their
// March in the payer's folder.
struct Rodzaj {
  int zakladka;
  RodzajListyDodatkowej rodzaj;
  const char* nazwa;
  const char* plikMarca;
};

const Rodzaj kRodzaje[] = {
    {1, RodzajListyDodatkowej::kGodziny, "godzin", "Godziny\\AGod2603.dta"},
    {2, RodzajListyDodatkowej::kDodatki, "dodatków", "Dodatki\\ADod2603.dta"},
    {3, RodzajListyDodatkowej::kTrzynastki, "trzynastek", "Trzynastki\\ATrz26.dta"},
    {4, RodzajListyDodatkowej::kJubileusze, "jubileuszy", "Jubileu\\AJub2603.dta"},
    {5, RodzajListyDodatkowej::kUrlopy, "świadczeń urlopowych", "Urlopy\\ASwU2603.dta"},
};

// The first line of `po` that differs from `przed`, with its number; empty
// when they are the same.
std::string PierwszaRoznica(const Linie& przed, const Linie& po) {
  for (std::size_t i = 0; i < std::max(przed.size(), po.size()); ++i) {
    const std::string a = i < przed.size() ? przed[i] : "(brak)";
    const std::string b = i < po.size() ? po[i] : "(brak)";
    if (a != b)
      return "linia " + std::to_string(i + 1) + ": było \"" + a + "\", jest \"" + b + "\"";
  }
  return "";
}

// NOWAK's row in list A's window.
constexpr int kWierszNowak = 4;
constexpr int kKwiecien = 4;

class MiesiacZaplaconyTest : public RokWzorcowyFixture {
 public:
  // One step of April: what the table calls it and how the user takes it.
  struct Krok {
    std::string nazwa;
    std::function<void(MiesiacZaplaconyTest&)> wykonaj;
  };

  // The steps that make or empty a file of the year, taken for April.
  static std::vector<Krok> Kroki() {
    std::vector<Krok> kroki = {
        {"zerowanie kwietnia", [](MiesiacZaplaconyTest& t) { t.Zeruj("A", kKwiecien); }},
        {"kalibracja bazy w kwietniu",
         [](MiesiacZaplaconyTest& t) {
           OtworzListe("A", kKwiecien);
           t.dialogi.Answer(answer::kOk);
           frmlista->CmdSol1.Click();
         }},
        {"kartoteka roczna KOWALSKIEGO w kwietniu",
         [](MiesiacZaplaconyTest& t) {
           WybierzOsobe("A", PracownicyA()[0], 1);
           t.KartotekaRoczna();
         }},
    };
    kroki.push_back({"trzynastka NOWAK wyliczona w kwietniu z tym, co pokazuje strona",
                     [](MiesiacZaplaconyTest& t) {
                       t.NaStronieKwietnia(kRodzaje[2]);
                       ZakladkiListy().trzynastki.cmdWyliczT.Click();
                     }});
    for (const Rodzaj& r : kRodzaje) {
      kroki.push_back({std::string("założenie listy ") + r.nazwa + " kwietnia",
                       [&r](MiesiacZaplaconyTest& t) { t.NaStronieKwietnia(r); }});
      kroki.push_back(
          {std::string("usunięcie listy ") + r.nazwa + " kwietnia", [&r](MiesiacZaplaconyTest& t) {
             t.NaStronieKwietnia(r);
             t.UsunListe(r);
           }});
      kroki.push_back({std::string("usunięcie listy ") + r.nazwa + " kwietnia i jej założenie",
                       [&r](MiesiacZaplaconyTest& t) {
                         t.NaStronieKwietnia(r);
                         t.UsunListe(r);
                         t.NaStronieKwietnia(r);
                       }});
    }
    return kroki;
  }

 protected:
  // January to March zeroed and carded on both lists; March's lines typed,
  // NOWAK's holiday benefit of 1 200 zł among them.
  void ZaplacMarzec() {
    for (int miesiac = 1; miesiac <= 3; ++miesiac) {
      zegar.Set(
          platform::At(std::chrono::year(2026) / static_cast<unsigned>(miesiac) / 15, 10, 0, 0));
      for (const std::string lista : {"A", "B"}) {
        Zeruj(lista, miesiac);
        UtworzKartoteke();
      }
      frmlista.Unload();
    }
    LinieMarca();
    NaStronie("A", 3, 5, kWierszNowak, true);
    ZakladkiListy().swiadczenia.txtPodstawaU.SetText("1200");
    ZakladkiListy().swiadczenia.cmdWyliczSwUrlopowy.Click();
    frmlista.Unload();
    zegar.Set(platform::At(std::chrono::year(2026) / 4 / 15, 10, 0, 0));
  }

  // What April's steps must leave as it was: March's list files and the 13th
  // salaries computed in March byte for byte, and NOWAK's PIT-11, annual card
  // and certificate with its parts, made at April's list date.
  Linie Zaplacone() {
    Linie zaplacone;
    for (const Rodzaj& r : kRodzaje) {
      const std::string plik = std::string("ORVETA\\") + r.plikMarca;
      for (const std::string& linia : LinieMarcaPliku(plik, r.rodzaj))
        zaplacone.push_back(plik + ": " + linia);
    }
    frmlista.Unload();
    WybierzMiesiac("A", kKwiecien);
    WybierzOsobe("A", Nowak(), kWierszNowak + 1);
    for (const Linie& wydruk : {Pit11(), KartotekaRoczna(), ZaswiadczenieZeSkladnikami()})
      zaplacone.insert(zaplacone.end(), wydruk.begin(), wydruk.end());
    return zaplacone;
  }

  // The data folder as March left it, kept beside it and put back before
  // each step, with no window left open.
  void ZachowajFolder() const {
    std::filesystem::copy(folder.Path(), Kopia(), std::filesystem::copy_options::recursive);
  }
  void PrzywrocFolder() {
    frmPit11.Unload();
    frmKartotekaRoczna.Unload();
    frmZaswiadczenia.Unload();
    frmlista.Unload();
    for (const auto& wpis : std::filesystem::directory_iterator(folder.Path()))
      std::filesystem::remove_all(wpis.path());
    std::filesystem::copy(Kopia(), folder.Path(), std::filesystem::copy_options::recursive);
  }

 private:
  std::filesystem::path Kopia() const { return folder.Home() / "marzec_zaplacony"; }

  // The lines of a March file as its bytes hold them (CR LF cut off); of
  // the year's 13th-salary file, only those computed in March. A file gone
  // is said.
  Linie LinieMarcaPliku(const std::string& plik, RodzajListyDodatkowej rodzaj) const {
    if (!platform::FileExists(folder.Text() + "\\" + plik))
      return {"(brak pliku)"};
    const std::string bajty = folder.ReadFile(plik);
    Linie linie;
    for (std::size_t od = 0; od < bajty.size();) {
      std::size_t koniec = bajty.find("\r\n", od);
      if (koniec == std::string::npos)
        koniec = bajty.size();
      const std::string linia = bajty.substr(od, koniec - od);
      if (rodzaj != RodzajListyDodatkowej::kTrzynastki ||
          linia.find("\"15-03-2026\"") != std::string::npos)
        linie.push_back(linia);
      od = koniec + 2;
    }
    return linie;
  }

  // The tab of the kind in list A's window at April, with NOWAK chosen; a
  // list April has not yet is made on the question, as the user makes it.
  void NaStronieKwietnia(const Rodzaj& r) {
    OtworzListe("A", kKwiecien);
    if (!platform::FileExists(SciezkaListyDodatkowej(r.rodzaj, "A", OkresMiesiaca(kKwiecien))))
      dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(r.zakladka);
    frmlista->lstlista.ClickItem(kWierszNowak);
  }

  // The kind's delete button clicked, its question answered OK.
  void UsunListe(const Rodzaj& r) {
    ZakladkiList& strony = ZakladkiListy();
    platform::CommandButton* usun[] = {
        &strony.godziny.CmdUsunGodziny, &strony.dodatki.cmdUsunDodatki,
        &strony.trzynastki.CmdUsunTrzynastke, &strony.jubileusze.cmdUsunJub,
        &strony.swiadczenia.cmdUsunSwu};
    dialogi.Answer(answer::kOk);
    usun[r.zakladka - 1]->Click();
  }
};

TEST_F(MiesiacZaplaconyTest, EveryStepOfAnotherMonthKeepsTheMonthPaid) {
  ZaplacMarzec();
  ZachowajFolder();
  const Linie marzec = Zaplacone();
  ASSERT_FALSE(marzec.empty());
  for (const Krok& krok : Kroki()) {
    SCOPED_TRACE(krok.nazwa);
    PrzywrocFolder();
    krok.wykonaj(*this);
    EXPECT_EQ(PierwszaRoznica(marzec, Zaplacone()), "");
  }
}

}  // namespace
}  // namespace rok_wzorcowy_test
