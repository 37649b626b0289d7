// The set summary's Labour Fund and FGŚP: the set's declaration where it is of
// the summary's scope, or the summary's own figure and why it is not the
// declaration.
#include "summaries/fundusze_zbiorki.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/skladki_rcp.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

// The texts joined by `miedzy`.
std::string Wymien(const std::vector<std::string>& teksty, const char* miedzy) {
  std::string razem;
  for (const std::string& tekst : teksty)
    razem += (razem.empty() ? "" : miedzy) + tekst;
  return razem;
}

// The short names of the lists whose files befell the change `zmiana`, each once.
std::vector<std::string> ListyZmiany(const std::vector<ZmianaZbioru>& zmienione,
                                     ZmianaZrodla zmiana) {
  std::vector<std::string> skroty;
  for (const ZmianaZbioru& z : zmienione)
    if (z.zmiana == zmiana &&
        std::find(skroty.begin(), skroty.end(), z.zrodlo.skrot) == skroty.end())
      skroty.push_back(z.zrodlo.skrot);
  return skroty;
}

// The cards the set took, made on a year changed since, each as "A za 03-2026".
std::vector<std::string> KartyNaDawnymRoku(const std::vector<KartaNaDawnymRoku>& karty) {
  std::vector<std::string> nazwy;
  for (const KartaNaDawnymRoku& karta : karty)
    nazwy.push_back(karta.skrot + " za " + platform::Right(karta.okres, 2) + "-20" +
                    platform::Left(karta.okres, 2));
  return nazwy;
}

// Why the set of the list date's month (the month "mm-rrrr" `miesiac`) is not
// as it was built, as the one answer of what changed since tells it
// (CoZmienionoOdWykonania): a file changed, a list of its set taken out of it
// (the set still holds it) or put into it (the set does not hold it) since the
// build, a card it took made on a year changed since. The payer's year is read
// into `rok` when given.
std::vector<std::string> PowodyZmian(const MiesiacOkna& miesiacZbioru, const std::string& miesiac,
                                     RokPlatnika* rok) {
  PlikWykonany wykonany = WykonanyZbior(miesiacZbioru);
  wykonany.rokPlatnika = rok;
  const ZmianyOdWykonania zmiany = CoZmienionoOdWykonania(wykonany);
  const std::vector<ZmianaZbioru>& zmienione = zmiany.pliki;
  const std::string zbior = "zbiór RCP za miesiąc " + miesiac;
  std::vector<std::string> powody;
  const bool plikow = std::any_of(zmienione.begin(), zmienione.end(), [](const ZmianaZbioru& z) {
    return z.zmiana != ZmianaZrodla::kListaOdlaczona && z.zmiana != ZmianaZrodla::kListaDolaczona;
  });
  if (plikow)
    powody.push_back(zbior + " jest starszy od plików, z których go wykonano");
  const std::vector<std::string> odlaczone = ListyZmiany(zmienione, ZmianaZrodla::kListaOdlaczona);
  if (!odlaczone.empty())
    powody.push_back(zbior +
                     (odlaczone.size() == 1
                          ? " obejmuje listę " + odlaczone[0] + " odłączoną"
                          : " obejmuje listy " + Wymien(odlaczone, ", ") + " odłączone") +
                     " od zestawu po jego wykonaniu");
  const std::vector<std::string> dolaczone = ListyZmiany(zmienione, ZmianaZrodla::kListaDolaczona);
  if (!dolaczone.empty())
    powody.push_back(zbior +
                     (dolaczone.size() == 1
                          ? " nie obejmuje listy " + dolaczone[0] + " dołączonej"
                          : " nie obejmuje list " + Wymien(dolaczone, ", ") + " dołączonych") +
                     " do zestawu po jego wykonaniu");
  if (!zmiany.karty.empty())
    powody.push_back(zbior + " przyjął kartoteki listy płac " +
                     Wymien(KartyNaDawnymRoku(zmiany.karty), ", ") +
                     " wykonane przy płacy roku, która od tego czasu się zmieniła");
  return powody;
}

// The lines the summary's sections not asked for leave out, which the set holds.
std::optional<std::string> PowodSekcji(const ZakresZbiorki& zakres) {
  if (zakres.pominieteGodziny && zakres.pominieteDodatki)
    return "zbiorówka bez sum z godzin i z dodatków nie obejmuje list godzin i dodatków "
           "miesiąca, które obejmuje zbiór RCP";
  if (zakres.pominieteGodziny)
    return "zbiorówka bez sum z godzin nie obejmuje list godzin miesiąca, które obejmuje "
           "zbiór RCP";
  if (zakres.pominieteDodatki)
    return "zbiorówka bez sum z dodatków nie obejmuje list dodatków miesiąca, które obejmuje "
           "zbiór RCP";
  return std::nullopt;
}

// Why the set of the month cannot be taken as the summary's declaration, nor
// as the declaration of `calosc` the summary's lists are a part of; none when
// it can, and then `zbior` holds its records and `zbudowanyDla` the symbol it
// was built for (the summary's own when the set keeps none). A set built for
// another set symbol is of other lists, whose changes are none of the
// summary's. The payer's year is read into `rok` when given.
std::vector<std::string> PowodyBezDeklaracji(const ZakresZbiorki& zakres, const std::string& calosc,
                                             const std::string& okres, const std::string& dataListy,
                                             std::vector<RekordRCP>& zbior,
                                             std::string& zbudowanyDla, RokPlatnika* rok) {
  const std::string miesiac = platform::Mid(dataListy, 4, 7);
  try {
    zbior = CzytajZbiorRCP(SciezkaZbioruRCP(okres));
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return {"nie wykonano zbioru RCP za miesiąc " + miesiac};
    return {"zbioru RCP za miesiąc " + miesiac + " nie można odczytać (błąd nr " +
            std::to_string(e.Number()) + ")"};
  }
  if (!ZbiorZgodnyZZapisem(okres))
    return {"zbiór RCP za miesiąc " + miesiac +
            " nie odpowiada zapisowi jego wykonania (zapis pochodzi z innego, przerwanego "
            "wykonania)"};
  const std::optional<ZakresZbioru> zbudowany = ZakresZbioruMiesiaca(okres);
  zbudowanyDla = zbudowany ? zbudowany->zestaw : zakres.zestaw;
  if (zbudowanyDla != zakres.zestaw && (calosc.empty() || zbudowanyDla != calosc))
    return {"zbiór RCP za miesiąc " + miesiac + " wykonano dla zestawu " + zbudowanyDla +
            ", nie dla zestawu " + zakres.zestaw + " tej zbiorówki"};
  std::vector<std::string> powody = PowodyZmian({SkrotPlatnika, dataListy}, miesiac, rok);
  if (zbudowany && !zbudowany->zTrzynastka && zakres.zTrzynastkami)
    powody.push_back("zbiór RCP za miesiąc " + miesiac +
                     " wykonano bez trzynastek miesiąca, które zbiorówka obejmuje");
  if (const std::optional<std::string> sekcje = PowodSekcji(zakres))
    powody.push_back(*sekcje);
  return powody;
}

// The contribution set the summary set `zestaw` is a part of: the one
// declaration all its lists are of, when it is another set's; else none.
std::string DeklaracjaCalosci(const std::string& zestaw) {
  const std::vector<std::string> deklaracje = DeklaracjeListZestawu(SkrotPlatnika, zestaw);
  if (deklaracje.size() != 1 || deklaracje[0] == zestaw)
    return "";
  return deklaracje[0];
}

}  // namespace

FunduszeZbiorki FunduszeZbiorkiMiesiaca(const ZakresZbiorki& zakres, const std::string& okres,
                                        const std::string& dataListy, const StawkiRoku& stawki,
                                        const KwotyFunduszy& zList, RokPlatnika* rok) {
  std::vector<RekordRCP> zbior;
  std::string zbudowanyDla;
  const std::string calosc = DeklaracjaCalosci(zakres.zestaw);
  const std::vector<std::string> powody =
      PowodyBezDeklaracji(zakres, calosc, okres, dataListy, zbior, zbudowanyDla, rok);
  if (powody.empty() && zbudowanyDla == zakres.zestaw)
    return {FunduszeZbioru(zbior, stawki).kwoty,
            " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji."};
  try {
    const LinieZestawu linie{
        .godziny = zakres.zGodzin, .dodatki = zakres.zDodatkow, .trzynastki = true};
    const KwotyFunduszy kwoty = MiesiacFunduszuPracy::FunduszeListZestawu(
                                    {SkrotPlatnika, dataListy}, zakres.zestaw, linie, stawki)
                                    .kwoty;
    if (powody.empty())
      return {kwoty,
              " Fundusz Pracy i FGŚP od podstaw list tego zestawu, każda osoba według "
              "całego miesiąca w deklaracji zestawu " +
                  calosc +
                  "; kwoty zaokrąglone raz od sumy podstaw: zbiorówki zestawów tej "
                  "deklaracji dają razem jej podstawy, a jej kwoty z dokładnością do "
                  "grosza na każdą zbiorówkę."};
    return {kwoty, " UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: " +
                       Wymien(powody, "; ") + "."};
  } catch (const platform::RuntimeError& e) {
    // A file of the month that cannot be read leaves the sums the lists
    // printed, said to be no declaration, rather than no summary.
    return {zList,
            " UWAGA: Fundusz Pracy i FGŚP to sumy wydruków list: pliku miesiąca nie można "
            "odczytać (błąd nr " +
                std::to_string(e.Number()) + "), deklaracja może się różnić."};
  }
}

}  // namespace trelvin
