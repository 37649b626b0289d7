// Loading a card record into the shared record buffer, as the card file's
// readers do before they print or add it up.
#include "records/rekord_karty.h"

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

class WpiszKarteDoBufora : public ::testing::Test {
 protected:
  void TearDown() override { testkit::ResetState(); }
};

TEST_F(WpiszKarteDoBufora, LoadsTheFieldsThatHaveABufferVariableAndTheEmployersRate) {
  trelvin::RekordKarty karta = testkit::Karta("Nowak", "Jan", "85010112345", "31-03-2009");
  karta.Zasadnicza = 3200;
  karta.KwotaUlgi = 46.33;
  karta.SkladkaZDRI = -1.5;
  karta.Etat = "  1  2";
  karta.Grupa = "u";
  karta.FlagaWypadkowa = 1;
  karta.Pole145 = 7;
  karta.ZasilekZUS = 120.5;
  karta.StawkaRentowaPracodawcy = 0.065;
  trelvin::KwotaUlgi = 11;
  trelvin::StawkaRentowaPracodawcy = 0.045;

  trelvin::WpiszDoBufora(karta);

  EXPECT_EQ(trelvin::Nazwisko, "Nowak");
  EXPECT_EQ(trelvin::Pesel, "85010112345");
  EXPECT_EQ(trelvin::Zasadnicza, 3200);
  // The relief of the card has a place of its own; the pay record's stays.
  EXPECT_EQ(trelvin::KwotaUlgiZKarty, 46.33);
  EXPECT_EQ(trelvin::KwotaUlgi, 11);
  EXPECT_EQ(trelvin::SkladkaZDRI, -1.5);
  EXPECT_EQ(trelvin::Etat, "  1  2");
  EXPECT_EQ(trelvin::Grupa, "u");
  EXPECT_EQ(trelvin::FlagaWypadkowa, 1);
  EXPECT_EQ(trelvin::FlagaEmerytalna, 1);
  EXPECT_EQ(trelvin::NumerOsoby, 7);
  EXPECT_EQ(trelvin::StatusAktywnosci, 1);
  EXPECT_EQ(trelvin::ZasilekZUS, platform::Variant(120.5));
  EXPECT_EQ(trelvin::StawkaRentowaPracodawcy, 0.065);
  EXPECT_EQ(trelvin::Koniec, "<koniec>");
}

}  // namespace
