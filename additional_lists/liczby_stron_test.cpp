// The number boxes of every additional-list page: a number not typed whole,
// not of the box's kind or too large for what the box feeds is refused with
// the box's name, and the list file stays byte for byte as it was; one taken
// is stored as typed.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/liczby_wpisane.h"
#include "platform/dialogs.h"
#include "records/rekord_stawek.h"
#include "testkit/wpisane_liczby.h"

namespace trelvin {
namespace {

// A number box of a page: the list it computes, the box, its label as the
// refusal names it, its kind and the item of the line that stores it.
struct Pole {
  RodzajListyDodatkowej lista;
  std::function<platform::TextBox&(ZakladkiList&)> pole;
  std::string etykieta;
  RodzajLiczby rodzaj;
  platform::Variant RekordListyDodatkowej::*zapisana;
};

template <class Strona>
Pole NaStronie(RodzajListyDodatkowej lista, Strona ZakladkiList::*strona,
               platform::TextBox Strona::*pole, std::string etykieta, RodzajLiczby rodzaj,
               platform::Variant RekordListyDodatkowej::*zapisana) {
  return {lista,
          [strona, pole](ZakladkiList& z) -> platform::TextBox& { return (z.*strona).*pole; },
          std::move(etykieta), rodzaj, zapisana};
}

// Every number box of the five pages.
std::vector<Pole> PolaStron() {
  using R = RodzajListyDodatkowej;
  using L = RekordListyDodatkowej;
  using G = StronaGodzin;
  using D = StronaDodatkow;
  std::vector<Pole> pola = {
      NaStronie(R::kGodziny, &ZakladkiList::godziny, &G::TxtPodstawaG, "Podstawa",
                RodzajLiczby::kKwota, &L::Podstawa),
      NaStronie(R::kGodziny, &ZakladkiList::godziny, &G::txtDtrudnosciowy, "Trudnościowy % np.0.3",
                RodzajLiczby::kKwotaLubUlamek, &L::Trudnosciowy),
      NaStronie(R::kGodziny, &ZakladkiList::godziny, &G::TxtPotracenie, "Potracenie",
                RodzajLiczby::kKwota, &L::Potracenie),
  };
  const std::pair<platform::TextBox G::*, platform::Variant L::*> godziny[] = {
      {&G::txtIl1, &L::Godziny1}, {&G::txtIl2, &L::Godziny2}, {&G::txtIl3, &L::Godziny3},
      {&G::txtIl4, &L::Godziny4}, {&G::txtIl5, &L::Godziny5}, {&G::txtIl6, &L::Godziny6},
      {&G::txtIl7, &L::Godziny7}};
  const std::pair<platform::TextBox G::*, platform::Variant L::*> stawki[] = {
      {&G::txtsta1, &L::Stawka1}, {&G::txtSta2, &L::Stawka2}, {&G::txtSta3, &L::Stawka3},
      {&G::txtsta4, &L::Stawka4}, {&G::txtSta5, &L::Stawka5}, {&G::txtSta6, &L::Stawka6},
      {&G::txtSta7, &L::Stawka7}};
  for (std::size_t i = 0; i < 7; ++i) {
    const std::string wiersz = " w wierszu " + std::to_string(i + 1);
    pola.push_back(NaStronie(R::kGodziny, &ZakladkiList::godziny, godziny[i].first,
                             "Ilość godzin" + wiersz, RodzajLiczby::kNieujemna, godziny[i].second));
    pola.push_back(NaStronie(R::kGodziny, &ZakladkiList::godziny, stawki[i].first,
                             "Stawka" + wiersz, RodzajLiczby::kKwota, stawki[i].second));
  }
  pola.push_back(NaStronie(R::kDodatki, &ZakladkiList::dodatki, &D::txtBrOD01, "Brutto od 01",
                           RodzajLiczby::kKwota, &L::BruttoOd01));
  const std::tuple<platform::TextBox D::*, const char*, platform::Variant L::*> dodatki[] = {
      {&D::txtDodatek1, "Dodatkowe 1", &L::Kwota1},   {&D::txtDodatek2, "Dodatkowe 2", &L::Kwota2},
      {&D::txtMieszkaniowy, "Dodatek 3", &L::Kwota3}, {&D::txtWiejski, "Dodatek 4", &L::Kwota4},
      {&D::txtWyrownanie, "Wyrównania", &L::Kwota5},  {&D::txtNagroda, "Nagrody", &L::Kwota6},
      {&D::txtEkwiwalent, "Dodatek 7", &L::Kwota7}};
  for (const auto& [pole, etykieta, zapisana] : dodatki)
    pola.push_back(NaStronie(R::kDodatki, &ZakladkiList::dodatki, pole, etykieta,
                             RodzajLiczby::kKwota, zapisana));
  pola.push_back(NaStronie(R::kTrzynastki, &ZakladkiList::trzynastki, &StronaTrzynastki::txtOdKwoty,
                           "Podstawa", RodzajLiczby::kKwota, &L::Kwota1));
  pola.push_back(NaStronie(R::kTrzynastki, &ZakladkiList::trzynastki,
                           &StronaTrzynastki::txtWskaznik, "Wskaznik", RodzajLiczby::kNieujemna,
                           &L::Kwota2));
  pola.push_back(NaStronie(R::kJubileusze, &ZakladkiList::jubileusze,
                           &StronaJubileuszy::txtPodstawaJ, "Kwota", RodzajLiczby::kKwota,
                           &L::Podstawa));
  pola.push_back(NaStronie(R::kUrlopy, &ZakladkiList::swiadczenia, &StronaSwiadczen::txtPodstawaU,
                           "Kwota", RodzajLiczby::kKwota, &L::Podstawa));
  return pola;
}

class LiczbyStronTest : public ZakladkiTest {
 protected:
  void SetUp() override {
    ZakladkiTest::SetUp();
    for (const RodzajListyDodatkowej lista :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
          RodzajListyDodatkowej::kUrlopy})
      ZapiszLinie(lista, {LiniaOsoby(lista, kowalski)});
    Otworz();
    Wybierz(0);
  }
  // The list file's bytes, read by its path under the data folder.
  std::string Bajty(RodzajListyDodatkowej lista) const {
    return folder.ReadFile(Sciezka(lista).substr(folder.Text().size() + 1));
  }
  // The page of the list shown and its computation pressed; an additional
  // payment computed as the first kind.
  void Wylicz(RodzajListyDodatkowej lista) {
    ZakladkiList& z = Strony();
    switch (lista) {
      case RodzajListyDodatkowej::kGodziny:
        return z.godziny.CmdWyliczG.Click();
      case RodzajListyDodatkowej::kDodatki:
        z.dodatki.optD1.SetValue(true);
        return z.dodatki.cmdWyliczD.Click();
      case RodzajListyDodatkowej::kTrzynastki:
        return z.trzynastki.cmdWyliczT.Click();
      case RodzajListyDodatkowej::kJubileusze:
        return z.jubileusze.cmdWyliczJ.Click();
      case RodzajListyDodatkowej::kUrlopy:
        return z.swiadczenia.cmdWyliczSwUrlopowy.Click();
    }
  }
  void Pokaz(RodzajListyDodatkowej lista) { Zakladka(static_cast<int>(lista) + 1); }
};

// An amount is in złoty and grosze, the hardship allowance an amount or below
// 1 a fraction of the base, the hours and the 13th salary's index any number;
// none below 0.
TEST_F(LiczbyStronTest, EveryBoxTakesOnlyANumberOfItsKindAndStoresItAsTyped) {
  for (const Pole& p : PolaStron()) {
    Pokaz(p.lista);
    platform::TextBox& pole = p.pole(Strony());
    const std::string stary = pole.Text();
    for (const testkit::WpisanaLiczba& w : testkit::WpisaneLiczby(p.rodzaj)) {
      SCOPED_TRACE(p.etykieta + " " + w.tekst);
      const std::string przed = Bajty(p.lista);
      const std::size_t pokazane = dialogi.Shown().size();
      pole.SetText(w.tekst);
      if (w.odmowa)
        dialogi.Answer(platform::answer::kOk);

      Wylicz(p.lista);

      if (w.odmowa) {
        EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + p.etykieta + *w.odmowa);
        EXPECT_EQ(Bajty(p.lista), przed);
      } else {
        EXPECT_EQ(dialogi.Shown().size(), pokazane);
        EXPECT_EQ(LiczbaPola(Linie(p.lista).at(0).*p.zapisana), w.wartosc);
      }
    }
    pole.SetText(stary);
  }
}

// A text that is no number written whole, or one beyond what the box feeds (a
// month's hours, a percent, the greatest amount), is refused whatever the box.
TEST_F(LiczbyStronTest, ANumberNotTypedWholeOrTooLargeIsRefusedAndTheListKept) {
  const std::map<std::string, std::string> zaDuzo = {{"Ilość godzin w wierszu 3", "745"},
                                                     {"Wskaznik", "101"}};
  for (const Pole& p : PolaStron()) {
    Pokaz(p.lista);
    platform::TextBox& pole = p.pole(Strony());
    const std::string stary = pole.Text();
    const auto granica = zaDuzo.find(p.etykieta);
    for (const std::string& tekst :
         {std::string("1.200,50"), std::string("12zł50"), std::string("1e308"),
          granica == zaDuzo.end() ? std::string("10 000 000 000 000") : granica->second}) {
      SCOPED_TRACE(p.etykieta + " " + tekst);
      const std::string przed = Bajty(p.lista);
      pole.SetText(tekst);
      dialogi.Answer(platform::answer::kOk);
      Wylicz(p.lista);
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + p.etykieta);
      EXPECT_EQ(Bajty(p.lista), przed);
    }
    pole.SetText(stary);
  }

  Pokaz(RodzajListyDodatkowej::kGodziny);
  Strony().godziny.TxtPodstawaG.SetText("1 200,50");
  const std::size_t pokazane = dialogi.Shown().size();
  Wylicz(RodzajListyDodatkowej::kGodziny);
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(Linie(RodzajListyDodatkowej::kGodziny).at(0).Podstawa.Number(), 1200.5);
}

}  // namespace
}  // namespace trelvin
