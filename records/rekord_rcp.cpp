// The contribution set: its 84 items listed once for the reader and the writer,
// its path and the identity of a person.
#include "records/rekord_rcp.h"

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Calls `pole` with every item of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolemRCP(Rekord& r, Pole&& pole) {
  // The record type is a template parameter, so the reader can pass a changeable record and the
  // writer a const one through this same list. Moving, adding or dropping a line changes the file
  // format in both directions, and the total must stay equal to kPolaRCP.
  pole(r.Lp);
  pole(r.Nazwisko);
  pole(r.Imie);
  pole(r.Pesel);
  pole(r.KodUbezpieczenia);
  pole(r.Etat);
  pole(r.Pole7);
  pole(r.PodstawaZUS);
  pole(r.PodstawaChorobowa);
  pole(r.PodstawaZdrowotna);
  pole(r.Pole11);
  pole(r.Pole12);
  pole(r.Pole13);
  pole(r.SkladkaZdrowotna);
  pole(r.Paszport);
  pole(r.Obywatelstwo);
  pole(r.ZasilekZUS);
  pole(r.Pole18);
  pole(r.IloscOsZR);
  pole(r.Rodzinny);
  pole(r.ZWychowawczy);
  pole(r.IloscOsZP);
  pole(r.Pielegnacyjny);
  // Items 24 to 71 are all Variants, so one array of pointers can carry these 48 in file order.
  // The pointers become pointers to const when the record is const. The BZP groups stand in the
  // order 3, 2, 1 here, and that order is part of the format.
  for (auto* okres :
       {&r.KodPrzerwy1, &r.OkresOd1,        &r.OkresDo1,     &r.Liczbadni1,  &r.Pole28,
        &r.SredniaCH1,  &r.KodPrzerwy2,     &r.OkresOd2,     &r.OkresDo2,    &r.Liczbadni2,
        &r.Pole34,      &r.SredniaCH2,      &r.KodPrzerwy3,  &r.OkresOd3,    &r.OkresDo3,
        &r.Liczbadni3,  &r.Pole40,          &r.SredniaCH3,   &r.KodPrzerwy4, &r.OkresOd4,
        &r.OkresDo4,    &r.Liczbadni4,      &r.Pole46,       &r.SredniaCH4,  &r.KwotaCh1,
        &r.KwotaCh2,    &r.KwotaCh3,        &r.KwotaCh4,     &r.Pole52,      &r.Pole53,
        &r.BZP3dni,     &r.BZP3Od,          &r.BZP3Do,       &r.BZP3Kod,     &r.BZP2dni,
        &r.BZP2Od,      &r.BZP2Do,          &r.BZP2Kod,      &r.BZP1dni,     &r.BZP1Od,
        &r.BZP1Do,      &r.BZP1Kod,         &r.Pole66,       &r.Pole67,      &r.Pole68,
        &r.Pole69,      &r.KorektaDodatkow, &r.PodatekBrutto})
    pole(*okres);
  pole(r.FlagaEmerytalna);
  pole(r.FlagaRentowa);
  pole(r.FlagaChorobowa);
  pole(r.FlagaWypadkowa);
  pole(r.FlagaZdrowotna);
  pole(r.PodstawaFGSP);
  pole(r.PodstawaFP);
  pole(r.DowodOsobisty);
  pole(r.Pole80);
  pole(r.Pole81);
  pole(r.Pole82);
  pole(r.Pole83);
  pole(r.WskaznikFP);
}

// The width of a foreigner's key: the passport number as the lists hold it.
constexpr std::size_t kSzerokoscKluczaRCP = 11;

// The length test is needed beside the digit test, because an empty text has no wrong character
// either and would pass the search alone.
bool OkresRCPZCyfr(const std::string& okres) {
  return okres.size() == 4 && okres.find_first_not_of("0123456789") == std::string::npos;
}

// A regional amount text kept as text by an older correction becomes its number.
void TekstKwotyNaLiczbe(platform::Variant& pole) {
  // A blank text is left as it is; turning it into 0 would change what a rewrite puts in the file.
  // Numbers and empty items also pass through untouched.
  if (pole.Kind() == platform::VariantKind::kText && !platform::Trim(pole.Text()).empty())
    pole = KwotaRCP(pole);
}

}  // namespace

// All 84 items are read first and the amounts are converted afterwards, so the conversion does not
// affect the position in the file. A set holding "1234,56" in one of the listed items is therefore
// written back with the number 1234.56, while the other items keep the form they were read in.
RekordRCP CzytajRekordRCP(platform::RecordReader& plik) {
  RekordRCP rekord;
  ZaKazdymPolemRCP(rekord, [&](auto& pole) { plik.Input(pole); });
  for (platform::Variant* kwota :
       {&rekord.PodstawaZUS, &rekord.PodstawaZdrowotna, &rekord.SkladkaZdrowotna, &rekord.IloscOsZR,
        &rekord.Rodzinny, &rekord.IloscOsZP, &rekord.Pielegnacyjny})
    TekstKwotyNaLiczbe(*kwota);
  return rekord;
}

void ZapiszRekordRCP(platform::RecordWriter& plik, const RekordRCP& rekord) {
  ZaKazdymPolemRCP(rekord, [&](const auto& pole) { plik.Write(pole); });
}

std::vector<RekordRCP> CzytajZbiorRCP(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordRCP> rekordy;
  // The end of file is tested only between records. A file that ends inside a record gets past
  // this test and fails in the item reads, so no partial record joins the result.
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordRCP(plik));
  return rekordy;
}

std::string SciezkaZbioruRCP(const std::string& okres) {
  // Both parts that vary in the path are checked before it is built: "..", as the payer's name, or
  // "04\3", as the period, ends here with the error.
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && OkresRCPZCyfr(okres));
  return SciezkaPlikuRcp(okres);
}

double KwotaRCP(const platform::Variant& pole) {
  // The commas become points first because Val stops at a comma: "1234,56" would otherwise give
  // 1234.
  if (pole.Kind() == platform::VariantKind::kText)
    return platform::Val(PrzecinekNaKropke(pole.Text()));
  return pole.Number();
}

// For "  1  2" the last three characters give 2 and the first three give 1, so the result is 0.5.
// Testing the denominator first avoids a division by zero for an empty or blank text.
double UlamekEtatuRCP(const std::string& etat) {
  const double mianownik = platform::Val(platform::Right(etat, 3));
  return mianownik > 0 ? platform::Val(platform::Left(etat, 3)) / mianownik : 0;
}

std::string ObywatelstwoRCP(const std::string& obywatelstwo) {
  if (obywatelstwo.empty() || platform::Left(obywatelstwo, 1) == "0")
    return "POLSKIE";
  return obywatelstwo;
}

// Capitals are taken before the comparison, so "polska" counts as Polish, and so do "" and "0",
// which ObywatelstwoRCP turns into "POLSKIE".
bool CudzoziemiecRCP(const RekordRCP& rekord) {
  return platform::Left(platform::UCase(ObywatelstwoRCP(rekord.Obywatelstwo)), 5) != "POLSK";
}

// The equality with the passport matters only for foreigners; a Polish record returns item 4 even
// when both texts are the same.
std::string PeselRCP(const RekordRCP& rekord) {
  if (CudzoziemiecRCP(rekord) && rekord.Pesel == rekord.Paszport)
    return "";
  return rekord.Pesel;
}

// A foreigner with an empty item 4 gets the passport too, since PeselRCP is then empty. A Polish
// record with an empty item 4 stays without an identifier.
std::string IdentyfikatorRCP(const RekordRCP& rekord) {
  if (CudzoziemiecRCP(rekord) && PeselRCP(rekord).empty())
    return rekord.Paszport;
  return rekord.Pesel;
}

// A foreigner's key is taken from the passport even when item 4 holds a PESEL, so his records join
// whether or not the PESEL was filled in. Padding makes "AB123" and "AB123" followed by blanks the
// same key. The insurance code is part of the identity, so one person's records under two codes
// stay apart.
TozsamoscRCP TozsamoscOsobyRCP(const RekordRCP& rekord) {
  std::string klucz = CudzoziemiecRCP(rekord)
                          ? platform::PadRight(platform::Left(rekord.Paszport, kSzerokoscKluczaRCP),
                                               kSzerokoscKluczaRCP)
                          : rekord.Pesel;
  return {platform::UCase(rekord.Nazwisko), platform::UCase(rekord.Imie), std::move(klucz),
          rekord.KodUbezpieczenia};
}

}  // namespace trelvin
