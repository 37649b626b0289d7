// A person's contribution switches and the one rule of who bears which
// contribution by them: what the month's card charges, what every line of an
// additional list withholds and charges the employer, and in which block of
// the settlement file the set declares the person. Functions of values, which
// the wage calculation links.
#pragma once

#include "records/rekord_karty.h"
#include "records/rekord_placy.h"

namespace trelvin {

// The person's switches: which contributions his pay bears. All on for a
// person not known.
struct PrzelacznikiSkladek {
  bool emerytalna = true;
  bool rentowa = true;
  bool chorobowa = true;
  bool wypadkowa = true;
  bool zdrowotna = true;
};

// The switches of a pay record, and those a month's card recorded (the ones
// the month's pay was charged by), as the wage calculation reads them: 1 on.
PrzelacznikiSkladek PrzelacznikiPlacy(const RekordPlacy& placa);
PrzelacznikiSkladek PrzelacznikiKarty(const RekordKarty& karta);

// The switches a card or a record of the contribution set holds, as the
// settlement file reads them: any value but 0 on, the health switch above 0.
template <class Rekord>
PrzelacznikiSkladek PrzelacznikiZapisane(const Rekord& r) {
  return {.emerytalna = r.FlagaEmerytalna != 0,
          .rentowa = r.FlagaRentowa != 0,
          .chorobowa = r.FlagaChorobowa != 0,
          .wypadkowa = r.FlagaWypadkowa != 0,
          .zdrowotna = r.FlagaZdrowotna > 0};
}

// Where the settlement file declares a person: a contribution block, with his
// health base, when any of pension, disability and sickness is on; a
// health-only block when none of those three is on and health is, the
// accident switch on or off, since accident alone bears nothing; nowhere
// otherwise, as a student on a mandate with every switch off.
enum class BlokZgloszenia { kBrak, kSkladkowy, kZdrowotny };

// Who bears which contribution by the switches. Pension, disability and
// sickness each by its switch; accident by its switch, but only beside one of
// those three, since it stands on their base, which is 0 without them; health
// by its switch, as the card withholds it.
struct SkladkiNaliczane {
  bool emerytalna = false;
  bool rentowa = false;
  bool chorobowa = false;
  bool wypadkowa = false;
  bool zdrowotna = false;
  BlokZgloszenia blok = BlokZgloszenia::kBrak;

  // Whether any social contribution stands on the pay: without one its
  // contribution base is 0.
  bool Spoleczne() const { return blok == BlokZgloszenia::kSkladkowy; }
};
SkladkiNaliczane SkladkiZPrzelacznikow(const PrzelacznikiSkladek& p);

}  // namespace trelvin
