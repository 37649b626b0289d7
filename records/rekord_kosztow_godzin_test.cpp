// The costs and relief beside an hours list file: what a line took is read
// back for the line as it was computed, for no line another step rewrote
// since, and goes when the person's lines took none; each person keeps his
// own, each of his lines its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/sciezki.h"
#include "platform/paths.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "testkit/data_folder.h"

namespace trelvin {
namespace {

RekordListyDodatkowej LiniaGodzin(const std::string& pesel, double brutto) {
  RekordListyDodatkowej linia;
  linia.Pesel = pesel;
  linia.Brutto = brutto;
  linia.Pole32 = "31-03-2026";
  return linia;
}

class RekordKosztowGodzinTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.WriteFile("ORVETA\\Godziny\\ADMGod2603.dta", ""); }

  bool JestObok() const {
    return std::filesystem::exists(platform::LinuxPath(SciezkaKosztowGodzin(sciezka)));
  }

  testkit::DataFolder folder;
  const std::string sciezka = folder.Text() + "\\ORVETA\\Godziny\\ADMGod2603.dta";
  const RekordListyDodatkowej kowalski = LiniaGodzin("85121512345", 1700);
  const RekordListyDodatkowej nowak = LiniaGodzin("78050312345", 900);
};

// Kowalski's line took the costs 250 and the relief 300, Nowak's the costs
// alone: each reads back his own, on the line as it was computed. The same
// person's line with another gross or list date (rewritten by another step
// since) took none.
TEST_F(RekordKosztowGodzinTest, ALineReadsBackWhatItTookAsItWasComputed) {
  ZapiszKosztyIUlgeGodzin(sciezka, {{kowalski, {250, 300}}});
  ZapiszKosztyIUlgeGodzin(sciezka, {{nowak, {250, 0}}});
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\ADMGod2603.dta.kiu"),
            "\"78050312345\",\"31-03-2026\",900,250,0\r\n"
            "\"85121512345\",\"31-03-2026\",1700,250,300\r\n");

  RekordListyDodatkowej innaKwota = kowalski;
  innaKwota.Brutto = 1800.0;
  RekordListyDodatkowej innaData = kowalski;
  innaData.Pole32 = "30-04-2026";
  const struct {
    const char* opis;
    RekordListyDodatkowej linia;
    double koszty, ulga;
  } przypadki[] = {
      {"Kowalski's line as computed", kowalski, 250, 300},
      {"Nowak's line as computed", nowak, 250, 0},
      {"Kowalski's line of another gross", innaKwota, 0, 0},
      {"Kowalski's line of another list date", innaData, 0, 0},
      {"a person without a record", LiniaGodzin("90010112345", 1700), 0, 0},
  };
  const KosztyIUlgaGodzin wziete(sciezka);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_DOUBLE_EQ(wziete.Linii(p.linia, 0).koszty, p.koszty);
    EXPECT_DOUBLE_EQ(wziete.Linii(p.linia, 0).ulga, p.ulga);
  }
}

// A recomputation that takes none drops the person's record; the file goes
// with the last, and a line that took none makes no file beside an hours file
// that had none.
TEST_F(RekordKosztowGodzinTest, ALineThatTookNoneKeepsNothing) {
  ZapiszKosztyIUlgeGodzin(sciezka, {{nowak, {}}});
  EXPECT_FALSE(JestObok());
  ZapiszKosztyIUlgeGodzin(sciezka, {{kowalski, {250, 300}}});
  ZapiszKosztyIUlgeGodzin(sciezka, {{nowak, {250, 0}}});
  ZapiszKosztyIUlgeGodzin(sciezka, {{kowalski, {}}});
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(kowalski, 0).koszty, 0);
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(nowak, 0).koszty, 250);
  ZapiszKosztyIUlgeGodzin(sciezka, {{nowak, {}}});
  EXPECT_FALSE(JestObok());
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(nowak, 0).koszty, 0);
}

// Kowalski's two lines: the first took the costs 250 and the relief 300, the
// second the relief the first left, 120. Each reads back its own by its place
// among his lines; a file of the earlier version, one record of his first
// line, gives the second none. Where only the second took any, the first keeps
// a record of none, so the second's stays in its place.
TEST_F(RekordKosztowGodzinTest, EachOfAPersonsLinesReadsBackItsOwn) {
  const RekordListyDodatkowej druga = LiniaGodzin("85121512345", 1700);
  ZapiszKosztyIUlgeGodzin(sciezka, {{kowalski, {250, 300}}, {druga, {0, 120}}});
  EXPECT_EQ(folder.ReadFile("ORVETA\\Godziny\\ADMGod2603.dta.kiu"),
            "\"85121512345\",\"31-03-2026\",1700,250,300\r\n"
            "\"85121512345\",\"31-03-2026\",1700,0,120\r\n");
  const KosztyIUlgaGodzin wziete(sciezka);
  EXPECT_DOUBLE_EQ(wziete.Linii(kowalski, 0).ulga, 300);
  EXPECT_DOUBLE_EQ(wziete.Linii(druga, 1).koszty, 0);
  EXPECT_DOUBLE_EQ(wziete.Linii(druga, 1).ulga, 120);

  folder.WriteFile("ORVETA\\Godziny\\ADMGod2603.dta.kiu",
                   "\"85121512345\",\"31-03-2026\",1700,250,300\r\n");
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(kowalski, 0).koszty, 250);
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(druga, 1).ulga, 0);

  ZapiszKosztyIUlgeGodzin(sciezka, {{kowalski, {}}, {druga, {0, 120}}});
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(kowalski, 0).ulga, 0);
  EXPECT_DOUBLE_EQ(KosztyIUlgaGodzin(sciezka).Linii(druga, 1).ulga, 120);
}

}  // namespace
}  // namespace trelvin
