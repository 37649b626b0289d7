// The year's pay before a month from the earlier pay typed and the list's
// stored months; on a record written before the earlier pay was kept, pay field
// 130 read as the bases of the year whether this version carried it (the
// bases) or an earlier one (the gross of the first months), its pay beyond the
// stored months counted once; and the year taken from the month before's card,
// which carries it, while the fingerprint of the files it was made from holds.
#include "payroll/placa_zapisana.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/zmiany_placy_sprzed_listy.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kPeselRoku[] = "80051512341";

// The card of the month "rrmm" with its contribution base and gross.
struct KartaRoku {
  const char* okres;
  double podstawa;
  double brutto;
};

class PlacaZapisanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "15-04-2026";
  }

  void ZapiszMiesiace(const std::vector<KartaRoku>& karty) const {
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    for (const KartaRoku& k : karty)
      ZapiszMiesiac(k, std::nullopt);
  }

  // The month's card, carrying the year before the month when given.
  static void ZapiszMiesiac(const KartaRoku& k, const std::optional<PlacaRoku>& przeniesiona) {
    RekordKarty karta = testkit::Karta("NOWAK", "JAN", kPeselRoku, DataListy);
    karta.PodstawaZUS = k.podstawa;
    karta.Brutto = k.brutto;
    if (przeniesiona) {
      karta.Pole130 = przeniesiona->podstawy;
      karta.Pole129 = przeniesiona->ponadPodstawami;
    }
    testkit::ZapiszKarty(SciezkaPlikuKart("ADM", k.okres), {karta});
  }

  // The month's card file as last written `godzinTemu` hours ago.
  static void Postarz(const char* okres, int godzinTemu) {
    std::filesystem::last_write_time(
        platform::LinuxPath(SciezkaPlikuKart("ADM", okres)),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(godzinTemu));
  }

  testkit::DataFolder folder;
};

// January with 1 000 of sick pay beyond its base, February without, March with
// 1 500: 14 000 of bases and 16 500 of gross before April. The earlier pay
// typed and the stored months make the year, whatever the field holds. Without
// earlier pay kept, the field's pay beyond what the stored months explain is
// counted once (typed into it, or months not stored), whichever version
// carried it; a field short of the months (a payment stored since) adds none.
TEST_F(PlacaZapisanaTest, FieldCarriedByGrossOrByBasesCountsEachMonthOnce) {
  const std::vector<KartaRoku> rok = {
      {"2601", 5000, 6000}, {"2602", 5000, 5000}, {"2603", 4000, 5500}};
  const struct {
    const char* opis;
    std::vector<KartaRoku> karty;
    double pole130;
    double podstawy;
    double ponad;
    std::optional<double> sprzedListy = std::nullopt;
  } przypadki[] = {
      {"carried by the bases", rok, 14000, 14000, 2500},
      {"January carried by its gross", rok, 15000, 14000, 2500},
      {"every month carried by its gross", rok, 16500, 14000, 2500},
      {"a typed field the months do not explain", rok, 20000, 20000, 2500},
      {"a field short of a payment stored since", rok, 13000, 14000, 2500},
      {"a grosz off the gross", rok, 16500.01, 16500.01, 2500},
      {"no months stored", {}, 16500, 16500, 0},
      {"February not stored", {rok[0], rok[2]}, 14000, 14000, 2500},
      {"February not stored, a typed field", {rok[0], rok[2]}, 20000, 20000, 2500},
      {"earlier pay typed, the field as carried", rok, 20000, 20000, 2500, 6000},
      {"earlier pay typed, a month corrected since", rok, 17000, 20000, 2500, 6000},
      {"no earlier pay, a field the months do not explain", rok, 20000, 14000, 2500, 0},
      {"earlier pay typed, no months stored", {}, 0, 6000, 0, 6000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszMiesiace(p.karty);
    MiesiaceRoku miesiace(AktualnaLista(), "2604");

    const PlacaRoku placa = miesiace.PlacaRokuOsoby(kPeselRoku, {p.pole130, p.sprzedListy});

    EXPECT_DOUBLE_EQ(placa.podstawy, p.podstawy);
    EXPECT_DOUBLE_EQ(placa.ponadPodstawami, p.ponad);
  }
}

// NOWAK's January: a card of 5 000, two hours lines of 1 000 and 2 000, and
// two additional-payments lines of 500, the second freed from the social
// contributions ("010"). The year before February counts every line of his in
// the file's order, as each was withheld: 5 000 + 3 000 + 500 of bases, and
// the freed 500 beyond them.
TEST_F(PlacaZapisanaTest, EveryLineOfAPersonCountsInTheYear) {
  ZapiszMiesiace({{"2601", 5000, 5000}});
  const auto linia = [](double brutto, double kwota, const char* kody) {
    RekordListyDodatkowej l;
    l.Nazwisko = "NOWAK";
    l.Imie = "JAN";
    l.Pesel = kPeselRoku;
    l.KodUbezpieczenia = "011000";
    l.Brutto = brutto;
    l.Kwota1 = kwota;
    l.Godziny1 = kody;
    return l;
  };
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "2601"),
      {linia(1000, 0, ""), linia(2000, 0, "")});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "2601"),
      {linia(500, 500, "000"), linia(500, 500, "010")});
  MiesiaceRoku miesiace(AktualnaLista(), "2602");

  const PlacaRoku placa = miesiace.PlacaRokuOsoby(kPeselRoku, {0, 0.0});

  EXPECT_DOUBLE_EQ(placa.podstawy, 8500);
  EXPECT_DOUBLE_EQ(placa.ponadPodstawami, 500);
}

// March's card carries the year before March. With March's own pay it gives
// April's year without the months before March being read (with January and
// February not stored they would give only March's 1 500 beyond the bases),
// when pay field 130 is the bases it carries and the fingerprint written beside
// March's card when it was made still matches every file it covers. A file of
// those months changed or deleted since, whatever time it carries, or no
// fingerprint, and the months decide. The same whether the months read the
// year's fingerprints themselves or are handed them as a card run read them
// before it began.
TEST_F(PlacaZapisanaTest, TheMonthBeforesCardCarriesTheYearWhileItsFingerprintHolds) {
  const std::vector<KartaRoku> rok = {
      {"2601", 5000, 6000}, {"2602", 5000, 5000}, {"2603", 4000, 5500}};
  const PlacaRoku doMarca{10000, 1000};
  const PlacaRoku bezChorobowego{10000, 0};  // as if January had paid no sick pay
  enum class Potem { kNic, kStyczenZmieniony, kStyczenUsuniety };
  const struct {
    const char* opis;
    bool wczesniejsze;                      // January and February stored
    std::optional<PlacaRoku> przeniesiona;  // what March's card carries
    bool odcisk;                            // March's fingerprint written
    Potem potem;                            // what happens after March's card was made
    double pole130;
    double podstawy;
    double ponad;
  } przypadki[] = {
      {"March alone, carrying the year", false, doMarca, true, Potem::kNic, 14000, 14000, 2500},
      {"every month, March carrying the year", true, doMarca, true, Potem::kNic, 14000, 14000,
       2500},
      {"no fingerprint beside March's card", false, doMarca, false, Potem::kNic, 14000, 14000,
       1500},
      {"a field other than the bases carried", false, doMarca, true, Potem::kNic, 15000, 15000,
       1500},
      {"January carried by its gross", true, doMarca, true, Potem::kNic, 15000, 14000, 2500},
      {"March's card written without the year", false, std::nullopt, true, Potem::kNic, 14000,
       14000, 1500},
      {"January changed after March, with an older time", true, bezChorobowego, true,
       Potem::kStyczenZmieniony, 14000, 14000, 2500},
      {"January deleted after March", true, doMarca, true, Potem::kStyczenUsuniety, 14000, 14000,
       1500},
  };
  for (const bool podane : {false, true}) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(p.opis) + (podane ? ", the year's fingerprints handed in" : ""));
      ZapiszMiesiace(p.wczesniejsze ? std::vector<KartaRoku>{rok[0], rok[1]}
                                    : std::vector<KartaRoku>{});
      if (p.potem == Potem::kStyczenZmieniony)
        ZapiszMiesiac({"2601", 5000, 5000}, std::nullopt);
      ZapiszMiesiac(rok[2], p.przeniesiona);
      if (p.odcisk)
        ZapiszOdciskRoku(AktualnaLista(), "2603");
      if (p.potem == Potem::kStyczenZmieniony) {
        ZapiszMiesiac(rok[0], std::nullopt);
        Postarz("2601", 3);
      }
      if (p.potem == Potem::kStyczenUsuniety)
        std::filesystem::remove(platform::LinuxPath(SciezkaPlikuKart("ADM", "2601")));
      MiesiaceRoku miesiace(
          AktualnaLista(), "2604",
          podane ? std::optional<OdciskiRoku>(OdciskiRokuTeraz(AktualnaLista(), "2604"))
                 : std::nullopt);

      const PlacaRoku placa = miesiace.PlacaRokuOsoby(kPeselRoku, {p.pole130, std::nullopt});

      EXPECT_DOUBLE_EQ(placa.podstawy, p.podstawy);
      EXPECT_DOUBLE_EQ(placa.ponadPodstawami, p.ponad);
    }
  }
}

// March's card names the earlier months whose files changed since it was made:
// a card, hours or additional-payments file of January or February, or a 13th
// salary dated in them. Its own file edited, a 13th of March itself (computed
// on March's page after its card) or a later month's are no part of the year
// it took, and a card made again, or one without the fingerprint, names none.
// A fingerprint written by an earlier version, of the whole year's 13th-salary
// file, is read for its other files alone.
TEST_F(PlacaZapisanaTest, ACardNamesTheEarlierMonthsChangedSinceItWasMade) {
  const std::string trzynastki =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "ADM", "2603");
  const auto trzynastka = [&](const char* dataListy) {
    RekordListyDodatkowej linia;
    linia.Nazwisko = "NOWAK";
    linia.Pesel = kPeselRoku;
    linia.Brutto = 2000;
    linia.Pole32 = std::string(dataListy);
    testkit::ZapiszListeDodatkowa(trzynastki, {linia});
  };
  const auto godziny = [] {
    RekordListyDodatkowej linia;
    linia.Pesel = kPeselRoku;
    linia.Brutto = 700;
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "2601"), {linia});
  };
  // The fingerprint as an earlier version wrote it: no first word, the whole
  // 13th-salary file's fingerprint in each month's place.
  const auto odciskDawny = [&] {
    std::string tekst;
    for (const char* okres : {"2601", "2602"})
      tekst += OdciskPliku(SciezkaPlikuKart("ADM", okres)) + " " +
               OdciskPliku(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", okres)) +
               " " +
               OdciskPliku(SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", okres)) +
               " " + OdciskPliku(trzynastki) + " ";
    ZapiszOdcisk(SciezkaOdciskuRoku(AktualnaLista(), "2603"),
                 tekst + OdciskPliku(SciezkaPlikuKart("ADM", "2603")));
  };
  const struct {
    const char* opis;
    bool dawny;  // the fingerprint of an earlier version
    std::function<void()> potem;
    std::vector<std::string> zmienione;
  } przypadki[] = {
      {"nothing changed", false, [] {}, {}},
      {"February's card corrected",
       false,
       [] {
         ZapiszMiesiac({"2602", 6000, 6000}, {});
       },
       {"2602"}},
      {"January's hours list made", false, godziny, {"2601"}},
      {"January's card deleted",
       false,
       [] { std::filesystem::remove(platform::LinuxPath(SciezkaPlikuKart("ADM", "2601"))); },
       {"2601"}},
      {"a 13th salary of February", false, [&] { trzynastka("28-02-2026"); }, {"2602"}},
      {"a 13th salary of March", false, [&] { trzynastka("31-03-2026"); }, {}},
      {"March's own card edited",
       false,
       [] {
         ZapiszMiesiac({"2603", 4500, 4500}, {});
       },
       {}},
      {"the card made again after the change",
       false,
       [] {
         ZapiszMiesiac({"2602", 6000, 6000}, {});
         ZapiszOdciskRoku(AktualnaLista(), "2603");
       },
       {}},
      {"no fingerprint",
       false,
       [] {
         ZapiszMiesiac({"2602", 6000, 6000}, {});
         std::filesystem::remove(platform::LinuxPath(SciezkaOdciskuRoku(AktualnaLista(), "2603")));
       },
       {}},
      {"an earlier version's, a 13th salary of March", true, [&] { trzynastka("31-03-2026"); }, {}},
      {"an earlier version's, February's card corrected",
       true,
       [] {
         ZapiszMiesiac({"2602", 6000, 6000}, {});
       },
       {"2602"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszMiesiace({{"2601", 5000, 5000}, {"2602", 5000, 5000}, {"2603", 4000, 4000}});
    std::filesystem::remove(platform::LinuxPath(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "2601")));
    std::filesystem::remove(platform::LinuxPath(trzynastki));
    if (p.dawny)
      odciskDawny();
    else
      ZapiszOdciskRoku(AktualnaLista(), "2603");
    p.potem();

    EXPECT_EQ(ZrodlaZmienionePoKarcie(AktualnaLista(), "2603").miesiace, p.zmienione);
  }
}

}  // namespace

namespace {

// March's fingerprint that cannot be read is said, so that no output takes
// the card's year unchecked: empty, cut short, holding junk, or not there
// while February's card of the same year has one (the year was made by a
// version that writes them). A year whose earlier cards have none was begun
// by a version that wrote none, and its card is taken as it stands, as is one
// whose run never began (no card file). The earlier pay typed for the year
// after the card was made names it too, and a fingerprint of an earlier form
// (one written before that record was kept) names it once the record is there.
TEST_F(PlacaZapisanaTest, AFingerprintThatCannotBeReadIsSaid) {
  const std::string odcisk = SciezkaOdciskuRoku(AktualnaLista(), "2603");
  const std::string sprzedListy = SciezkaZmianPlacySprzedListy(AktualnaLista(), "2603");
  const auto zapisz = [](const std::string& sciezka, const std::string& tekst) {
    ZapiszOdcisk(sciezka, tekst);
  };
  const auto cut = [&](std::size_t ile) {
    const std::string tekst = *CzytajOdcisk(odcisk);
    zapisz(odcisk, tekst.substr(0, tekst.rfind(' ', tekst.size() - ile)));
  };
  const auto usun = [](const std::string& sciezka) {
    std::filesystem::remove(platform::LinuxPath(sciezka));
  };
  const auto pusty = [&] {
    usun(odcisk);
    std::ofstream(platform::LinuxPath(odcisk)).flush();
  };
  const struct {
    const char* opis;
    std::function<void()> potem;
    StanOdciskuKarty stan;
    bool placaSprzedListy;
  } przypadki[] = {
      {"read", [] {}, StanOdciskuKarty::kCzytelny, false},
      {"empty", pusty, StanOdciskuKarty::kNieczytelny, false},
      {"cut short", [&] { cut(1); }, StanOdciskuKarty::kNieczytelny, false},
      {"junk", [&] { zapisz(odcisk, "s - m ala ma kota"); }, StanOdciskuKarty::kNieczytelny, false},
      {"not there, February's there",
       [&] {
         ZapiszOdciskRoku(AktualnaLista(), "2602");
         usun(odcisk);
       },
       StanOdciskuKarty::kBrak, false},
      {"not there, none of the year's", [&] { usun(odcisk); }, StanOdciskuKarty::kCzytelny, false},
      {"no card file",
       [&] {
         ZapiszOdciskRoku(AktualnaLista(), "2602");
         usun(odcisk);
         usun(SciezkaPlikuKart("ADM", "2603"));
       },
       StanOdciskuKarty::kCzytelny, false},
      {"the earlier pay typed since",
       [&] {
         DopiszZmianePlacySprzedListy(sprzedListy, {kPeselRoku, "NOWAK JAN", DataListy, 900});
       },
       StanOdciskuKarty::kCzytelny, true},
      {"an earlier form, then the earlier pay typed",
       [&] {
         const std::string tekst = *CzytajOdcisk(odcisk);
         zapisz(odcisk, tekst.substr(tekst.find(" m ") + 1));
         DopiszZmianePlacySprzedListy(sprzedListy, {kPeselRoku, "NOWAK JAN", DataListy, 900});
       },
       StanOdciskuKarty::kCzytelny, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszMiesiace({{"2601", 5000, 5000}, {"2602", 5000, 5000}, {"2603", 4000, 4000}});
    ZapiszOdciskRoku(AktualnaLista(), "2603");
    p.potem();

    const ZrodlaKarty zrodla = ZrodlaZmienionePoKarcie(AktualnaLista(), "2603");

    EXPECT_EQ(zrodla.odcisk, p.stan);
    EXPECT_EQ(zrodla.placaSprzedListy, p.placaSprzedListy);
    EXPECT_TRUE(zrodla.miesiace.empty());
  }
}

}  // namespace
