// The number boxes of every additional-list page: a number not typed whole or
// too large for what the box feeds is refused with the box's name, and the
// list file stays byte for byte as it was; one with blanks between groups of
// three digits is taken.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "additional_lists/zakladki_fixture.h"
#include "platform/dialogs.h"

namespace trelvin {
namespace {

class LiczbyStronTest : public ZakladkiTest {
 protected:
  // The list file's bytes, read by its path under the data folder.
  std::string Bajty(RodzajListyDodatkowej rodzaj) const {
    return folder.ReadFile(Sciezka(rodzaj).substr(folder.Text().size() + 1));
  }
};

TEST_F(LiczbyStronTest, ANumberNotTypedWholeOrTooLargeIsRefusedAndTheListKept) {
  struct Pole {
    RodzajListyDodatkowej rodzaj;
    std::function<platform::TextBox&(ZakladkiList&)> pole;
    std::function<void(ZakladkiList&)> wylicz;
    std::string etykieta, zaDuzo;
    std::function<double(const RekordListyDodatkowej&)> zapisana;
  };
  const std::vector<Pole> pola = {{RodzajListyDodatkowej::kGodziny,
                                   [](ZakladkiList & z) -> auto& {return z.godziny.TxtPodstawaG;
}
, [](ZakladkiList& z) { z.godziny.CmdWyliczG.Click(); }, "Podstawa", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.Podstawa.Number(); }
}  // namespace
, {RodzajListyDodatkowej::kGodziny, [](ZakladkiList& z) -> auto& {return z.godziny.txtIl3;
}  // namespace trelvin
, [](ZakladkiList& z) { z.godziny.CmdWyliczG.Click(); }, "Ilość godzin w wierszu 3", "745", nullptr
}
, {RodzajListyDodatkowej::kGodziny, [](ZakladkiList& z) -> auto& {return z.godziny.TxtPotracenie;
}
, [](ZakladkiList& z) { z.godziny.CmdWyliczG.Click(); }, "Potracenie", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.Potracenie.Number(); }
}
, {RodzajListyDodatkowej::kDodatki, [](ZakladkiList& z) -> auto& {return z.dodatki.txtBrOD01;
}
, [](ZakladkiList& z) { z.dodatki.cmdWyliczD.Click(); }, "Brutto od 01", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.BruttoOd01.Number(); }
}
, {RodzajListyDodatkowej::kDodatki, [](ZakladkiList& z) -> auto& {return z.dodatki.txtNagroda;
}
, [](ZakladkiList& z) { z.dodatki.cmdWyliczD.Click(); }, "Nagrody", "10 000 000 000 000", nullptr
}
, {RodzajListyDodatkowej::kTrzynastki, [](ZakladkiList& z) -> auto& {return z.trzynastki.txtOdKwoty;
}
, [](ZakladkiList& z) { z.trzynastki.cmdWyliczT.Click(); }, "Podstawa", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.Kwota1.Number(); }
}
, {RodzajListyDodatkowej::kTrzynastki,
   [](ZakladkiList& z) -> auto& {return z.trzynastki.txtWskaznik;
}
, [](ZakladkiList& z) { z.trzynastki.cmdWyliczT.Click(); }, "Wskaznik", "101", nullptr
}
, {RodzajListyDodatkowej::kJubileusze,
   [](ZakladkiList& z) -> auto& {return z.jubileusze.txtPodstawaJ;
}
, [](ZakladkiList& z) { z.jubileusze.cmdWyliczJ.Click(); }, "Kwota", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.Podstawa.Number(); }
}
, {RodzajListyDodatkowej::kUrlopy, [](ZakladkiList& z) -> auto& {return z.swiadczenia.txtPodstawaU;
}
, [](ZakladkiList& z) { z.swiadczenia.cmdWyliczSwUrlopowy.Click(); }, "Kwota", "10 000 000 000 000",
    [](const RekordListyDodatkowej& l) { return l.Podstawa.Number(); }
}
,
}
;
for (const RodzajListyDodatkowej rodzaj :
     {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
      RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
      RodzajListyDodatkowej::kUrlopy})
  ZapiszLinie(rodzaj, {LiniaOsoby(rodzaj, kowalski)});
Otworz();
Wybierz(0);
for (const Pole& p : pola) {
  SCOPED_TRACE(p.etykieta);
  Zakladka(static_cast<int>(p.rodzaj) + 1);
  platform::TextBox& pole = p.pole(Strony());
  const std::string stary = pole.Text();
  const std::string przed = Bajty(p.rodzaj);
  for (const std::string& tekst : {std::string("1.200,50"), std::string("12zł50"),
                                   std::string("abc"), std::string("1e308"), p.zaDuzo}) {
    SCOPED_TRACE(tekst);
    pole.SetText(tekst);
    dialogi.Answer(platform::answer::kOk);
    p.wylicz(Strony());
    EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + p.etykieta);
    EXPECT_EQ(Bajty(p.rodzaj), przed);
  }
  pole.SetText(stary);
  if (!p.zapisana)
    continue;
  const std::size_t pokazane = dialogi.Shown().size();
  pole.SetText("1 200,50");
  p.wylicz(Strony());
  EXPECT_EQ(dialogi.Shown().size(), pokazane);
  EXPECT_EQ(p.zapisana(Linie(p.rodzaj).at(0)), 1200.5);
}
}

}  // namespace
}  // namespace trelvin
