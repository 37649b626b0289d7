// The contribution switches and who bears which contribution by them.
#include "payroll/przelaczniki_skladek.h"

namespace trelvin {

// Reads the contribution switches of a pay record or a card, where only the value 1 means on, into
// one common form, from which SkladkiZPrzelacznikow decides the contributions charged and their
// blok.
PrzelacznikiSkladek PrzelacznikiPlacy(const RekordPlacy& placa) {
  return {placa.Emerytalna == 1, placa.Rentowa == 1, placa.Chorobowa == 1, placa.Wypadkowa == 1,
          placa.Zdrowotna == 1};
}

PrzelacznikiSkladek PrzelacznikiKarty(const RekordKarty& karta) {
  return {karta.FlagaEmerytalna == 1, karta.FlagaRentowa == 1, karta.FlagaChorobowa == 1,
          karta.FlagaWypadkowa == 1, karta.FlagaZdrowotna == 1};
}

SkladkiNaliczane SkladkiZPrzelacznikow(const PrzelacznikiSkladek& p) {
  SkladkiNaliczane s;
  const bool spoleczne = p.emerytalna || p.rentowa || p.chorobowa;
  if (spoleczne)
    s.blok = BlokZgloszenia::kSkladkowy;
  else if (p.zdrowotna)
    s.blok = BlokZgloszenia::kZdrowotny;
  s.emerytalna = p.emerytalna;
  s.rentowa = p.rentowa;
  s.chorobowa = p.chorobowa;
  // Accident insurance is never charged alone: without a pension, disability or sickness switch it
  // stays off.
  s.wypadkowa = spoleczne && p.wypadkowa;
  s.zdrowotna = p.zdrowotna;
  return s;
}

}  // namespace trelvin
