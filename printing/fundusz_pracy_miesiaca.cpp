// A person's whole month gathered from the card files and the additional
// lists (the 13th salary computed in the month included) of the lists of the
// contribution set, for the one Labour Fund decision of the set and the
// printouts.
#include "printing/fundusz_pracy_miesiaca.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/dni_miesiaca.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

constexpr std::array<bool, 7> kWszystkieRodzaje = {true, true, true, true, true, true, true};

// Every line of the list file, or none when it or its folder is missing.
std::vector<RekordListyDodatkowej> LinieJesliSa(RodzajListyDodatkowej rodzaj,
                                                const ListaOkna& lista, const std::string& okres) {
  std::vector<RekordListyDodatkowej> linie;
  std::optional<platform::RecordReader> plik =
      OtworzJesliJest(SciezkaListyDodatkowej(rodzaj, lista, okres));
  while (plik && !plik->Eof())
    linie.push_back(CzytajRekordListyDodatkowej(*plik));
  return linie;
}

// The calendar days of the month of the period "rrmm" (a year of this century).
int DniMiesiacaOkresu(const std::string& okres) {
  return DniMiesiaca(2000 + platform::CInt(platform::Val(platform::Left(okres, 2))),
                     platform::CInt(platform::Val(platform::Mid(okres, 3, 2))));
}

double DniChorobyKarty(const RekordKarty& karta) {
  return karta.Liczbadni1 + karta.Liczbadni2 + LiczbaPola(karta.Liczbadni3) +
         LiczbaPola(karta.Liczbadni4);
}

// The payer's registry, empty when the payer has none.
std::vector<RekordListy> RejestrPlatnika(const std::string& skrotPlatnika) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaRejestruList(skrotPlatnika));
  std::vector<RekordListy> rejestr;
  while (plik && !plik->Eof())
    rejestr.push_back(CzytajRekordListy(*plik));
  return rejestr;
}

// The lists of the registry `rejestr` in the contribution set of the symbol
// `zestaw`, each once, in the registry's order, by the set rule the set is
// built with; a list whose short name can name no file is passed over, as the
// set passes it over. `wzor` gives the payer and the list date.
std::vector<ListaOkna> ListyZestawuRejestru(const std::vector<RekordListy>& rejestr,
                                            const std::string& zestaw, const ListaOkna& wzor) {
  std::vector<ListaOkna> listy;
  for (const RekordListy& r : rejestr) {
    const std::string skrot = SkrotPliku(r);
    const bool juzJest = std::any_of(listy.begin(), listy.end(),
                                     [&](const ListaOkna& l) { return l.skrotListy == skrot; });
    if (juzJest || !ZwyklaNazwa(skrot) || !NalezyDoZestawu(r, zestaw))
      continue;
    ListaOkna lista = wzor;
    lista.skrotListy = skrot;
    listy.push_back(lista);
  }
  return listy;
}

// The other lists of the payer whose cards and lines make one month with
// those of `lista`: the lists of the contribution set (the registry's set
// symbol, its field 9) when `lista` is one of them. None when `lista` is
// outside that set or the payer has no registry.
std::vector<ListaOkna> InneListyZestawu(const ListaOkna& lista) {
  const std::vector<RekordListy> rejestr = RejestrPlatnika(lista.skrotPlatnika);
  const auto wlasna = std::find_if(rejestr.begin(), rejestr.end(), [&](const RekordListy& r) {
    return SkrotPliku(r) == lista.skrotListy;
  });
  if (wlasna == rejestr.end() || !NalezyDoZestawu(*wlasna, wlasna->ZestawZUS))
    return {};
  std::vector<ListaOkna> inne = ListyZestawuRejestru(rejestr, wlasna->ZestawZUS, lista);
  std::erase_if(inne, [&](const ListaOkna& l) { return l.skrotListy == lista.skrotListy; });
  return inne;
}

}  // namespace

MiesiacFunduszuPracy MiesiacFunduszuPracy::Wczytaj(const ListaOkna& lista,
                                                   const std::string& okres) {
  MiesiacFunduszuPracy m = WczytajListy(lista, okres);
  m.DodajKartyListy(lista, okres);
  return m;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::WczytajListy(const ListaOkna& lista,
                                                        const std::string& okres) {
  MiesiacFunduszuPracy m = Pusty(okres);
  m.DodajLinieListy(lista, okres);
  for (const ListaOkna& inna : InneListyZestawu(lista)) {
    m.DodajKartyListy(inna, okres);
    m.DodajLinieListy(inna, okres);
  }
  return m;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::WczytajZestaw(const MiesiacOkna& miesiac,
                                                         const std::string& zestaw) {
  const std::string okres = miesiac.Okres();
  MiesiacFunduszuPracy m = Pusty(okres);
  ListaOkna wzor;
  static_cast<MiesiacOkna&>(wzor) = miesiac;
  for (const ListaOkna& lista :
       ListyZestawuRejestru(RejestrPlatnika(miesiac.skrotPlatnika), zestaw, wzor)) {
    m.DodajKartyListy(lista, okres);
    m.DodajLinieListy(lista, okres);
  }
  return m;
}

MiesiacFunduszuPracy MiesiacFunduszuPracy::Pusty(const std::string& okres) {
  MiesiacFunduszuPracy m;
  m.wczytany_ = true;
  m.dniMiesiaca_ = DniMiesiacaOkresu(okres);
  const StawkiRoku stawki = StawkiRokuFolderu(RokOkresu(okres));
  m.minBrutto_ = stawki.MinBrutto;
  m.kwotaGRE_ = stawki.KwotaGRE;
  return m;
}

void MiesiacFunduszuPracy::DodajKartyListy(const ListaOkna& lista, const std::string& okres) {
  std::optional<platform::RecordReader> karty = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  while (karty && !karty->Eof())
    DodajKarte(CzytajRekordKarty(*karty));
}

void MiesiacFunduszuPracy::DodajLinieListy(const ListaOkna& lista, const std::string& okres) {
  for (const RekordListyDodatkowej& linia :
       LinieJesliSa(RodzajListyDodatkowej::kGodziny, lista, okres))
    osoby_[KluczLinii(linia.Pesel.Text())].podstawa += LiczbaPola(linia.Brutto);
  for (const RekordListyDodatkowej& linia :
       LinieJesliSa(RodzajListyDodatkowej::kDodatki, lista, okres))
    osoby_[KluczLinii(linia.Pesel.Text())].podstawa +=
        PodstawySkladekDodatkow(kwotaGRE_, linia, kWszystkieRodzaje).podstawa;
  // The 13th salary computed in the month is part of the month's pay.
  const std::string dataOkresu =
      "01-" + platform::Mid(okres, 3, 2) + "-20" + platform::Left(okres, 2);
  for (const RekordListyDodatkowej& linia :
       LinieJesliSa(RodzajListyDodatkowej::kTrzynastki, lista, okres))
    if (TrzynastkaWMiesiacu(linia, dataOkresu))
      osoby_[KluczLinii(linia.Pesel.Text())].podstawa += LiczbaPola(linia.Brutto);
}

void MiesiacFunduszuPracy::DodajKarte(const RekordKarty& karta) {
  Osoba& osoba = osoby_[KluczLiniiKarty(karta)];
  osoba.wskaznik = karta.WskaznikFP;
  osoba.podstawa += karta.PodstawaZUS;
  // The sick leave is the person's: each of his cards records the same days.
  osoba.dniChoroby = std::max(osoba.dniChoroby, DniChorobyKarty(karta));
}

bool MiesiacFunduszuPracy::Naliczany(const std::string& kluczLinii) const {
  if (!wczytany_)
    return true;
  const auto znaleziona = osoby_.find(KluczLinii(kluczLinii));
  const Osoba osoba = znaleziona != osoby_.end() ? znaleziona->second : Osoba{};
  return PodstawaFunduszuPracy(osoba.wskaznik, osoba.podstawa,
                               MinimalnaPlacaMiesiaca(minBrutto_, osoba.dniChoroby, dniMiesiaca_)) >
         0;
}

double MiesiacFunduszuPracy::PodstawaFPKarty(const RekordKarty& karta) const {
  if (!wczytany_ || karta.PodstawaFP > 0 || karta.PodstawaFGSP <= 0)
    return karta.PodstawaFP;
  return Naliczany(KluczLiniiKarty(karta)) ? karta.PodstawaZUS : 0.0;
}

}  // namespace trelvin
