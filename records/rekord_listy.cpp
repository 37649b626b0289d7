// The list registry: nine quoted items on one line per list, read and written
// side by side, and the fixed-width list line built from them.
#include "records/rekord_listy.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

constexpr std::size_t kSzerokoscNazwy = 33;
constexpr std::size_t kSzerokoscSkrotu = 8;

// The first character of the text, or a blank for an empty text.
std::string PierwszyZnak(const std::string& tekst) {
  // A width of 1 both cuts and pads: "abc" gives "a" and an empty text gives " ".
  return platform::PadRight(tekst, 1);
}

}  // namespace

RekordListy CzytajRekordListy(platform::RecordReader& plik) {
  RekordListy r;
  plik.Input(r.NazwaListy, r.SkrotListy, r.Grupa, r.Zestaw, r.Pole5, r.Pole6, r.Pole7,
             r.NumerRekordu, r.ZestawZUS);
  // Each record read overwrites the global, so a caller that needs the earlier value must keep it
  // before reading.
  ZestawZUS = r.ZestawZUS;
  return r;
}

void ZapiszRekordListy(platform::RecordWriter& plik, const RekordListy& r) {
  plik.Write(r.NazwaListy, r.SkrotListy, r.Grupa, r.Zestaw, r.Pole5, r.Pole6, r.Pole7,
             r.NumerRekordu, r.ZestawZUS);
}

std::vector<RekordListy> CzytajRejestrList() {
  platform::RecordReader plik(SciezkaRejestruList());
  std::vector<RekordListy> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordListy(plik));
  return rekordy;
}

void ZapiszRejestrList(const std::vector<RekordListy>& rekordy) {
  ZapiszPlikRekordow(SciezkaRejestruList(), SciezkaRoboczaRejestruList(), ZapiszRekordListy,
                     rekordy);
}

std::string LiniaListy(const RekordListy& r) {
  // The widths add up to 33 + 1 + 8 + 3 + 1 + 2 + 1 = 49. ListaZLinii takes the name back from the
  // first 33 characters, so the name column must stay first and keep its width.
  return platform::PadRight(r.NazwaListy, kSzerokoscNazwy) + " " +
         platform::PadRight(r.SkrotListy, kSzerokoscSkrotu) + "   " +
         PierwszyZnak(platform::LCase(r.Grupa)) + "  " + PierwszyZnak(r.Zestaw);
}

bool ListaZLinii(const RekordListy& rekord, const std::string& liniaListy) {
  // Only trailing blanks are ignored; a leading blank or a different letter case makes the names
  // differ.
  return platform::RTrim(rekord.NazwaListy) ==
         platform::RTrim(platform::Left(liniaListy, kSzerokoscNazwy));
}

void PolaZWpisu(RekordListy& rekord, const std::string& nazwa, const std::string& skrot,
                const std::string& grupa, const std::string& zestaw) {
  // Only fields 1 to 4 are replaced; the others keep what the record held.
  rekord.NazwaListy = platform::PadRight(nazwa, kSzerokoscNazwy);
  // The cut comes before the trim, so leading blanks use up some of the 8 characters: two blanks
  // and "ABCDEFGH" give "ABCDEF".
  rekord.SkrotListy = platform::Trim(platform::Left(skrot, kSzerokoscSkrotu));
  rekord.Grupa = PierwszyZnak(platform::LCase(grupa));
  rekord.Zestaw = PierwszyZnak(platform::UCase(zestaw));
}

std::string NumerListyTekst(int numer) {
  // The blank in " 3" is the place Str keeps for a sign.
  return platform::Str(numer);
}

}  // namespace trelvin
