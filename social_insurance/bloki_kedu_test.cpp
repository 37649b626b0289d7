// The set's totals for the settlement file: its count of insured persons is
// the persons it declares, each in a block of his own.
#include "social_insurance/bloki_kedu.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/wartosci_stawek.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

RekordRCP ZPrzelacznikami(int spoleczne, int zdrowotna) {
  RekordRCP r;
  r.KodUbezpieczenia = "011000";
  r.FlagaEmerytalna = spoleczne;
  r.FlagaRentowa = spoleczne;
  r.FlagaChorobowa = spoleczne;
  r.FlagaWypadkowa = spoleczne;
  r.FlagaZdrowotna = zdrowotna;
  return r;
}

// An employee, one insured for health alone and a student on a mandate with
// every switch off, whom the file declares nowhere: two insured persons.
TEST(SumyZestawuKEDU, CountsThePersonsTheFileDeclares) {
  const std::vector<RekordRCP> zbior = {ZPrzelacznikami(1, 1), ZPrzelacznikami(0, 1),
                                        ZPrzelacznikami(0, 0)};
  EXPECT_EQ(SumujZestawKEDU(zbior, WartosciStawek{}).osoby, 2);
}

}  // namespace
}  // namespace trelvin
