// The contribution and tax chain of a payment outside the monthly pay.
#include "payroll/skladki_i_podatek.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/zmiene.h"
#include "payroll/wiek_kalendarzowy.h"
#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_stawek.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {

// Nothing means that the amount counts in full, either because no ceiling is set or because it
// fits; callers then take the whole amount. Zero is a different answer: the ceiling was used up
// before. With a ceiling of 1000 and 900 before, 300 gives 100 and 100 gives nothing; with 1000
// before, any amount gives 0.
std::optional<double> PodstawaPodPulapem(double kwotaGRE, double suma, double kwota) {
  if (kwotaGRE <= 0)
    return std::nullopt;
  if (suma >= kwotaGRE)
    return 0.0;
  if (suma + kwota > kwotaGRE)
    return BezResztyBinarnej(kwotaGRE - suma);
  return std::nullopt;
}

// The income is passed with this payment already added, and the payment's base beside it.
// StawkaPodatkuLinii makes the same call, so the tax and the rate agree when given the same
// figures.
double PodatekPrzedZdrowotna(const ProgPodatku& prog, double dochod, double podstawa) {
  return PodatekWedlugProgow(prog, BezResztyBinarnej(dochod + podstawa), podstawa).kwota;
}

double StawkaPodatkuLinii(const ProgPodatku& prog, double dochod, double podstawa) {
  return PodatekWedlugProgow(prog, BezResztyBinarnej(dochod + podstawa), podstawa).stawka;
}

// The relief left for later payments once this base's tax has used its part: of 300, a base of
// 1000 at 0.12 leaves 180, and one of 3000 leaves 0.
double UlgaPozostawiona(double ulga, double podstawa, double stawka) {
  if (ulga <= 0)
    return 0;
  return std::max(0.0, Grosze(ulga - Grosze(podstawa * stawka)));
}

std::array<RodzajDodatku, 7> RodzajeLinii(const RekordListyDodatkowej& l) {
  const std::array<const platform::Variant*, 7> kwoty = {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4,
                                                         &l.Kwota5, &l.Kwota6, &l.Kwota7};
  const std::array<const platform::Variant*, 7> kody = {
      &l.Godziny1, &l.Godziny2, &l.Godziny3, &l.Godziny4, &l.Godziny5, &l.Godziny6, &l.Godziny7};
  std::array<RodzajDodatku, 7> rodzaje;
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    const std::string kod = kody[k]->IsEmpty() ? std::string() : kody[k]->Text();
    // The code's characters are, in order, tax, contributions and health, and a '1' takes the kind
    // out of that charge: "010" bears tax and health but no contributions. An empty or short code
    // excludes nothing for the characters it lacks.
    const auto wylaczony = [&](std::size_t i) { return kod.size() > i && kod[i] == '1'; };
    rodzaje[k] = {LiczbaPola(*kwoty[k]),
                  {.skladki = wylaczony(1), .zdrowotna = wylaczony(2), .podatek = wylaczony(0)}};
  }
  return rodzaje;
}

double PlacaPrzedDodatkiem(const RekordListyDodatkowej& linia) {
  return LiczbaPola(linia.BruttoOd01) + LiczbaPola(linia.Podstawa);
}

// Each of the two totals has its own fallback. When the line holds neither the income nor the
// month's bases before it, both come to BruttoOd01 plus Podstawa.
PlacaPrzedLinia PlacaPrzedLiniaDodatkow(const RekordListyDodatkowej& linia) {
  const double miesiaca = PodstawyMiesiacaPrzedLinia(linia).value_or(LiczbaPola(linia.Podstawa));
  return {DochodPrzedLinia(linia).value_or(PlacaPrzedDodatkiem(linia)),
          LiczbaPola(linia.BruttoOd01) + miesiaca, KosztyIUlgaLinii(linia)};
}

// Podstawa is left out here, unlike in PlacaPrzedDodatkiem, so the two give different room under
// the ceiling.
double PlacaPrzedTrzynastka(const RekordListyDodatkowej& linia) {
  return LiczbaPola(linia.BruttoOd01);
}

// `placa` may be null: the monthly costs are then 0 and the months are counted from an empty
// employment date.
PodatekPoProgu ProgLinii(const WartosciStawek& stawki, const RekordPlacy* placa, double placaRoku,
                         const std::string& dataListy, const KosztyIUlga& wziete) {
  const double kosztyMiesiaca = placa ? KosztyPlacy(*placa, stawki.PRKu, 0) : 0;
  const int miesiecy =
      MiesiaceZatrudnieniaWRoku(placa ? placa->DataZatrudnienia.Text() : "", dataListy);
  // Costs set as a fraction are the payment's own, not among the months'.
  const double kosztyWziete = placa && KosztyUlamkiem(*placa) ? 0 : wziete.koszty;
  return {SkalaPodatkuRoku(stawki),
          DochodPrzedWyplata(
              placaRoku, stawki.StawkaEmerytalna + stawki.StawkaRentowa + stawki.StawkaChorobowa,
              kosztyMiesiaca, miesiecy, kosztyWziete)};
}

// The two parts are rounded separately, so their sum can differ from the base times both rates
// together. With the health switch off both stay empty.
CzesciZdrowotnej LiczZdrowotna(const StawkiLancucha& stawki, double podstawa,
                               const PrzelacznikiSkladek& przelaczniki) {
  if (!SkladkiZPrzelacznikow(przelaczniki).zdrowotna)
    return {};
  return {ZaokraglijDoGroszyWGore(podstawa * stawki.zdrowotnaNieodliczana),
          ZaokraglijDoGroszyWGore(podstawa * stawki.zdi)};
}

namespace {

// The income `dochod` of a payment less the month's costs `koszty` it takes;
// never below 0.
double BezKosztow(double dochod, double koszty) {
  // Without costs even a negative income passes unchanged; with them 100 less 250 gives 0.
  return koszty > 0 ? std::max(0.0, dochod - koszty) : dochod;
}

// The tax before the health part, to grosze, less the monthly relief `ulga`
// the payment takes; never below 0.
double PoUldze(double podatekBrutto, double ulga) {
  return ulga > 0 ? std::max(0.0, Grosze(podatekBrutto - ulga)) : podatekBrutto;
}

// The tax `podatek` of a payment that took the monthly relief `ulga`: never
// below 0, as the card's; a payment without it keeps a negative tax as worked.
double BezUlgiPonizejZera(double podatek, double ulga) {
  return ulga > 0 ? std::max(0.0, podatek) : podatek;
}

}  // namespace

// Each step rests on the one before: contributions, then health on what they leave, then tax on
// that less the costs, then the net. For 1000 with contributions of 150, skladkaZdrowotna of 34,
// skladkaZDRI of 51 and a flat 0.2 without costs or relief, the tax is 170 - 34 = 136, the
// deductions are 371 and the net is 629.
SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const OdmianaLancucha& odmiana) {
  const Wylaczenia& wylaczenia = odmiana.wylaczenia;
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(odmiana.przelaczniki);
  SkladkiIPodatek w;
  if (!wylaczenia.skladki) {
    // A base of 0 is a value, not a missing one, so a used-up ceiling brings these two
    // contributions to 0. The third is worked on the full gross, whatever the ceiling.
    const double podstawa = odmiana.podstawaEmerytalnoRentowa.value_or(brutto);
    w.emerytalna = naliczane.emerytalna ? ZaokraglijDoGroszyWGore(podstawa * stawki.emerytalna) : 0;
    w.rentowa = naliczane.rentowa ? ZaokraglijDoGroszyWGore(podstawa * stawki.rentowa) : 0;
    w.chorobowa = naliczane.chorobowa ? ZaokraglijDoGroszyWGore(brutto * stawki.chorobowa) : 0;
  }
  w.razemSkladki = Grosze(w.emerytalna + w.rentowa + w.chorobowa);
  w.podstawaZdrowotna = Grosze(brutto - w.razemSkladki);
  if (!wylaczenia.zdrowotna) {
    const CzesciZdrowotnej zdrowotna =
        LiczZdrowotna(stawki, w.podstawaZdrowotna, odmiana.przelaczniki);
    w.skladkaZdrowotna = zdrowotna.skladkaZdrowotna;
    w.skladkaZDRI = zdrowotna.skladkaZDRI;
  }
  // The costs lower only the tax base; the health base above is already fixed without them.
  w.podstawaPodatku = Zlote(BezKosztow(brutto - w.razemSkladki, odmiana.kosztyIUlga.koszty));
  // When `poProgu` is given, the tax follows the scale from the income before the payment and
  // `stawkaPodatku` plays no part. The relief comes off before the health part does.
  w.podatekBrutto = PoUldze(
      Grosze(odmiana.poProgu ? PodatekPrzedZdrowotna(odmiana.poProgu->prog, odmiana.poProgu->dochod,
                                                     w.podstawaPodatku)
                             : w.podstawaPodatku * stawkaPodatku),
      odmiana.kosztyIUlga.ulga);
  // An excluded tax leaves podatekBrutto worked out. With 50 before health and a health part of
  // 60, the tax is -10, which raises the net, or 0 if the payment took the relief.
  if (!wylaczenia.podatek)
    w.podatek =
        BezUlgiPonizejZera(Zlote(w.podatekBrutto - w.skladkaZdrowotna), odmiana.kosztyIUlga.ulga);
  // skladkaZDRI is withheld from the payment although it did not lower the tax.
  w.razemPotracenia = Grosze(w.razemSkladki + w.skladkaZdrowotna + w.podatek + w.skladkaZDRI);
  w.netto = Grosze(brutto - w.razemPotracenia);
  return w;
}

SkladkiIPodatek LiczSkladkiIPodatek(const StawkiLancucha& stawki, double brutto,
                                    double stawkaPodatku, const Wylaczenia& wylaczenia) {
  // Only the exclusions are set, so the gross is not capped and the tax goes by the flat
  // `stawkaPodatku`.
  OdmianaLancucha odmiana;
  odmiana.wylaczenia = wylaczenia;
  return LiczSkladkiIPodatek(stawki, brutto, stawkaPodatku, odmiana);
}

bool ZwolnionyPonizej26Lat(const std::string& dataListy, std::optional<double> wiek,
                           const std::string& grupa) {
  // Year and month are put together as yyyymm, which compares as text in calendar order: a list of
  // 31-07-2019 gives "201907" and is too early.
  if (platform::Right(dataListy, 4) + platform::Mid(dataListy, 4, 2) < "201908")
    return false;
  // An unknown age gives no exemption. An age of exactly 26 still has it, and group "w" in either
  // case never does.
  return wiek && *wiek <= 26 && platform::LCase(grupa) != "w";
}

namespace {

// A month or day of two digits.
std::string DwieCyfry(int liczba) {
  return (liczba < 10 ? "0" : "") + std::to_string(liczba);
}

// PESEL begins with year, month and day, two digits each, and the month also carries the century:
// 20 is added for the 2000s, 80 for the 1800s. Digits 052723 give 23-07-2005. A month outside both
// ranges is kept as it stands, with "19".
std::string DataUrodzeniaZPesel(const std::string& pesel) {
  std::string miesiac = platform::Mid(pesel, 3, 2);
  std::string stulecie = "19";
  const int numer = static_cast<int>(platform::Val(miesiac));
  if (numer >= 21 && numer <= 32) {
    miesiac = DwieCyfry(numer - 20);
    stulecie = "20";
  } else if (numer >= 81 && numer <= 92) {
    miesiac = DwieCyfry(numer - 80);
    stulecie = "18";
  }
  return platform::Mid(pesel, 5, 2) + "-" + miesiac + "-" + stulecie + platform::Left(pesel, 2);
}

// The chain's tax cleared for the employee under 26; the tax before the health
// part stays as worked out.
SkladkiIPodatek BezZaliczki(SkladkiIPodatek w) {
  // The tax is cleared last because both totals still need it. Deductions of 371 and a net of 629
  // with a tax of 136 become 235 and 765.
  w.razemPotracenia = Grosze(w.razemPotracenia - w.podatek);
  w.netto = Grosze(w.netto + w.podatek);
  w.podatek = 0;
  return w;
}

}  // namespace

std::string DataUrodzeniaOsoby(const std::string& dataUrodzenia, const std::string& pesel) {
  // A date already given wins over the number; with no date and a number of another length the
  // result stays empty.
  if (dataUrodzenia.empty() && platform::Len(pesel) == 11)
    return DataUrodzeniaZPesel(pesel);
  return dataUrodzenia;
}

bool ZwolnionyPonizej26Lat(const PodatnikListy& podatnik) {
  return ZwolnionyPonizej26Lat(podatnik.dataListy,
                               WiekKalendarzowy(podatnik.dataUrodzenia, podatnik.dataListy),
                               podatnik.grupa);
}

// The last field stays at its defaults; the age test, which reads the date, the birth date and the
// group, does not need it.
PodatnikListy PodatnikKarty(const RekordKarty& karta) {
  return {karta.DataListy, karta.DataUrodzenia, karta.Grupa, {}};
}

// An exempt person pays no tax, so no relief was deducted from it.
double UlgaOdliczona(double wykorzystana, const PodatnikListy& podatnik) {
  return ZwolnionyPonizej26Lat(podatnik) ? 0 : wykorzystana;
}

SkladkiIPodatek LiczDodatek(const StawkiLancucha& stawki, const ProgPodatku& prog,
                            const PlacaPrzedLinia& suma, double kwota,
                            const PodatnikListy& podatnik, const Wylaczenia& wylaczenia) {
  // The two earlier totals do different work: `pulapu` sets the room left for the contributions,
  // `podatku` the place on the tax scale.
  const OdmianaLancucha odmiana{wylaczenia, PodstawaPodPulapem(stawki.kwotaGRE, suma.pulapu, kwota),
                                PodatekPoProgu{prog, suma.podatku}, podatnik.skladki,
                                suma.kosztyIUlga};
  const SkladkiIPodatek w =
      LiczSkladkiIPodatek(stawki, kwota, StawkaPodatkuLinii(prog, suma.podatku, kwota), odmiana);
  return ZwolnionyPonizej26Lat(podatnik) ? BezZaliczki(w) : w;
}

// Contributions and health are worked for each kind, but the tax once on their sum, so the costs,
// the relief and the rounding of the tax are applied once per line and not up to seven times.
LiniaDodatkow LiczLinieDodatkow(const StawkiLancucha& stawki, const ProgPodatku& prog,
                                const PlacaPrzedLinia& suma,
                                const std::array<RodzajDodatku, 7>& rodzaje,
                                const PodatnikListy& podatnik) {
  LiniaDodatkow l;
  double oskladkowane = 0;  // the kinds before this one that bore the contributions
  double skladki = 0;
  double potracenia = 0;    // the kinds' contributions and health parts
  double opodatkowany = 0;  // the kinds' gross less contributions, of those that bear tax
  double odliczenie = 0;    // their health parts subtracted from the tax
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    const RodzajDodatku& r = rodzaje[k];
    // A kind of zero or less adds nothing to the line, and its entry in `rodzaje` stays empty.
    if (r.kwota <= 0)
      continue;
    Wylaczenia bezPodatku = r.wylaczenia;
    bezPodatku.podatek = true;  // the line's tax is worked once, below
    const OdmianaLancucha odmiana{
        bezPodatku,
        PodstawaPodPulapem(stawki.kwotaGRE, suma.pulapu + oskladkowane, r.kwota),
        {},
        podatnik.skladki,
        {}};
    const SkladkiIPodatek w = LiczSkladkiIPodatek(stawki, r.kwota, 0, odmiana);
    l.rodzaje[k] = w;
    // The room shrinks by the kind's full gross, and only if it bore contributions. With a ceiling
    // of 1000 and 800 before, kinds of 150 and 100 have bases of 150 and 50.
    if (!r.wylaczenia.skladki)
      oskladkowane += r.kwota;
    l.brutto += r.kwota;
    skladki += w.razemSkladki;
    potracenia += w.razemPotracenia;
    l.skladkaZdrowotna += w.skladkaZdrowotna;
    l.skladkaZDRI += w.skladkaZDRI;
    // A kind free of tax brings in neither its income nor its health part, so its health part does
    // not lower the tax of the others.
    if (!r.wylaczenia.podatek) {
      opodatkowany += r.kwota - w.razemSkladki;
      odliczenie += w.skladkaZdrowotna;
    }
  }
  l.brutto = Grosze(l.brutto);
  l.skladkaZdrowotna = Grosze(l.skladkaZdrowotna);
  l.skladkaZDRI = Grosze(l.skladkaZDRI);
  l.podstawaZdrowotna = Grosze(l.brutto - skladki);
  l.dochod = Grosze(opodatkowany);
  l.podstawaPodatku = Zlote(BezKosztow(opodatkowany, suma.kosztyIUlga.koszty));
  l.podatekBrutto = PoUldze(Grosze(PodatekPrzedZdrowotna(prog, suma.podatku, l.podstawaPodatku)),
                            suma.kosztyIUlga.ulga);
  // For an exempt person both taxes stay 0 while podatekBrutto keeps its figure. Otherwise each is
  // rounded from the same difference, not one from the other.
  if (!ZwolnionyPonizej26Lat(podatnik)) {
    l.podatekWGroszach =
        BezUlgiPonizejZera(Grosze(l.podatekBrutto - odliczenie), suma.kosztyIUlga.ulga);
    l.podatek = BezUlgiPonizejZera(Zlote(l.podatekBrutto - odliczenie), suma.kosztyIUlga.ulga);
  }
  // The kinds ran with their tax excluded, so `potracenia` holds no tax and the line's is taken
  // off here once.
  l.netto = Grosze(l.brutto - potracenia - l.podatek);
  return l;
}

std::array<SkladkiIPodatek, 7> UdzialyRodzajowLinii(const StawkiLancucha& stawki,
                                                    const ProgPodatku& prog,
                                                    const PlacaPrzedLinia& suma,
                                                    const std::array<RodzajDodatku, 7>& rodzaje,
                                                    const PodatnikListy& podatnik) {
  std::array<SkladkiIPodatek, 7> udzialy{};
  std::array<RodzajDodatku, 7> dotad{};  // the kinds up to this one
  LiniaDodatkow przed;                   // the line of the kinds before this one
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    // The line is worked anew with one more kind each time. If its tax is 26 with the first kind
    // and 60 with both, the second kind's share is 34; the costs and relief thus fall to the
    // earlier kinds first.
    dotad[k] = rodzaje[k];
    if (rodzaje[k].kwota <= 0)
      continue;
    const LiniaDodatkow z = LiczLinieDodatkow(stawki, prog, suma, dotad, podatnik);
    // The differences of the two lines: whatever the rounding of the line
    // leaves over lands on this kind, so the kinds sum to the line.
    SkladkiIPodatek& u = udzialy[k];
    // Contributions and health are the kind's own; the tax figures and the net are replaced by
    // differences, and the deductions summed again because the kind's own lack the tax.
    u = z.rodzaje[k];
    u.podstawaPodatku = z.podstawaPodatku - przed.podstawaPodatku;
    u.podatekBrutto = Grosze(z.podatekBrutto - przed.podatekBrutto);
    u.podatek = z.podatek - przed.podatek;
    u.razemPotracenia = Grosze(u.razemSkladki + u.skladkaZdrowotna + u.skladkaZDRI + u.podatek);
    u.netto = Grosze(z.netto - przed.netto);
    przed = z;
  }
  return udzialy;
}

PodstawySkladek PodstawySkladekDodatkow(double kwotaGRE, const RekordListyDodatkowej& linia,
                                        const std::array<bool, 7>& wybrane) {
  return PodstawySkladekDodatkow(kwotaGRE, PlacaPrzedLiniaDodatkow(linia).pulapu,
                                 RodzajeLinii(linia), wybrane);
}

// `wybrane` picks the kinds to sum, but those not picked still use up the ceiling. With a ceiling
// of 1000 and 900 before, an unpicked 80 and then a picked 50 give `podstawa` 50 and `podPulapem`
// 20.
PodstawySkladek PodstawySkladekDodatkow(double kwotaGRE, double przed,
                                        const std::array<RodzajDodatku, 7>& rodzaje,
                                        const std::array<bool, 7>& wybrane) {
  PodstawySkladek p;
  for (std::size_t k = 0; k < 7; ++k) {
    const double a = rodzaje[k].kwota;
    if (a == 0 || rodzaje[k].wylaczenia.skladki)
      continue;
    if (wybrane[k]) {
      p.podstawa += a;
      p.podPulapem += PodstawaPodPulapem(kwotaGRE, przed, a).value_or(a);
    }
    // A negative amount lowers the sums but gives no room back under the ceiling.
    if (a > 0)
      przed += a;
  }
  return p;
}

SkladkiIPodatek LiczGodziny(const StawkiLancucha& stawki, double suma, double brutto,
                            double stawkaPodatku, const PodatnikListy& podatnik,
                            const KosztyIUlga& wziete,
                            const std::optional<PodatekPoProgu>& poProgu) {
  // `suma` serves the ceiling alone; the place on the tax scale comes with `poProgu`, and without
  // it the flat rate applies.
  const OdmianaLancucha odmiana{
      {}, PodstawaPodPulapem(stawki.kwotaGRE, suma, brutto), poProgu, podatnik.skladki, wziete};
  const SkladkiIPodatek w = LiczSkladkiIPodatek(stawki, brutto, stawkaPodatku, odmiana);
  return ZwolnionyPonizej26Lat(podatnik) ? BezZaliczki(w) : w;
}

WyplataGodzin LiczWyplateGodzin(const StawkiLancucha& stawki, const RekordListyDodatkowej& linia,
                                double brutto, const PodatnikListy& podatnik,
                                const KosztyIUlga& wziete,
                                const std::optional<PodatekPoProgu>& poProgu) {
  WyplataGodzin w;
  w.lancuch = LiczGodziny(stawki, PlacaPrzedDodatkiem(linia), brutto,
                          UlamekStawki(LiczbaPola(linia.StawkaPodatku)), podatnik, wziete, poProgu);
  // Potracenie comes off the finished net, so it changes neither contributions nor tax.
  w.poPotraceniu = Grosze(w.lancuch.netto - LiczbaPola(linia.Potracenie));
  return w;
}

SkladkiIPodatek LiczTrzynastke(const StawkiLancucha& stawki, const RekordListyDodatkowej& linia,
                               double brutto, double stawkaPodatku, const PodatnikListy& podatnik,
                               const std::optional<PodatekPoProgu>& poProgu) {
  // The chain is the one for hours; what differs is the total before it, without Podstawa, and the
  // costs and relief, which are read from the line.
  return LiczGodziny(stawki, PlacaPrzedTrzynastka(linia), brutto, stawkaPodatku, podatnik,
                     KosztyIUlgaLinii(linia), poProgu);
}

PodatekWyplaty PodatekBezSkladek(double kwota, double stawkaPodatku, const KosztyIUlga& wziete,
                                 const std::optional<PodatekPoProgu>& poProgu) {
  // No contribution or health part enters here. At a flat 0.12, 1000 with costs of 250 has a base
  // of 750 and a tax of 90, and a relief of 50 leaves 40.
  const double podstawa = Zlote(BezKosztow(kwota, wziete.koszty));
  const double podatek = poProgu ? PodatekPrzedZdrowotna(poProgu->prog, poProgu->dochod, podstawa)
                                 : stawkaPodatku * podstawa;
  return {podstawa, Zlote(PoUldze(podatek, wziete.ulga))};
}

}  // namespace trelvin
