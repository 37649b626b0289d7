// The frame of the wage calculation: the rates of the year as values, the
// employee's birth date, the holiday pay and the day counts, then the stages in
// order. The section number in force is kept in Wyliczenie::sekcja; a run-time
// error ends the calculation with a message that names it.
#include "payroll/wylicz.h"

#include <optional>
#include <string>
#include <utility>

#include "common/ulamek_etatu.h"
#include "common/zmiene.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyliczenie.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/kod_wlasciciela.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

// The pay items the stages change start as the pay record holds them; the
// monthly relief is the payer's month's, less what the lists before this one
// used of it (`ulgaInnychList`).
SkladnikiPoWyliczeniu SkladnikiZPlacy(const RekordPlacy& placa, double ulgaInnychList) {
  SkladnikiPoWyliczeniu s;
  s.Stazowy = placa.Stazowy;
  s.Wiejski = placa.Wiejski;
  s.Mieszkaniowy = placa.Mieszkaniowy;
  s.Motywacyjny = placa.Motywacyjny;
  s.Premia = placa.Premia;
  s.Ekwiwalent = placa.Ekwiwalent;
  s.Trudnosciowy = placa.Trudnosciowy;
  s.KwotaUlgi = UlgaPozostawionaPoKarcie(placa.KwotaUlgi, ulgaInnychList);
  return s;
}

// Step 3: the employee's person record. Without one the user is told and the
// calculation goes on with the record it was given.
void UstalOsobe(Wyliczenie& w) {
  w.sekcja = 3;
  w.skladniki.DataUrodzenia = w.osoba.DataUrodzenia;
  if (!w.dane.osobaZnaleziona) {
    w.Pokaz("Brak w zbiorze personalnym danych o osobie " + w.dane.nazwiskoOsoby,
            platform::mb::kOkCancel, "Sprawdź w module osoba !");
    return;
  }
  w.skladniki.DataUrodzenia = DataUrodzeniaOsoby(w.osoba.DataUrodzenia, w.osoba.Pesel);
}

int DniWMiesiacu(const std::string& miesiac, int rok) {
  if (miesiac == "02") {
    const bool przestepny = rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0);
    return przestepny ? 29 : 28;
  }
  for (const char* dlugi : {"01", "03", "05", "07", "08", "10", "12"}) {
    if (miesiac == dlugi)
      return 31;
  }
  return 30;
}

// The working-time index of the stored fraction, as OdczytajEtat reads it:
// full time is 1, a fraction its value, a zero denominator keeps the pay
// record's index. A fraction that does not read keeps it too and is reported,
// rather than paid by a piece of it.
void UstalWskaznikEtatu(Wyliczenie& w) {
  const std::string& etat = w.osoba.Etat;
  const std::optional<OdczytEtatu> odczyt = OdczytajEtat(etat);
  if (!odczyt) {
    w.Pokaz("Błędny etat pracownika " + w.osoba.Nazwisko + " " + w.osoba.Imie + ": \"" + etat +
                "\". Płacę wyliczono ze wskaźnikiem etatu z płac. Popraw Etat na karcie "
                "pracownika.",
            platform::mb::kExclamation, " Etat");
    return;
  }
  switch (odczyt->rodzaj) {
    case OdczytEtatu::Rodzaj::kPelnyEtat:
      w.WskaznikEtatu = 1;
      break;
    case OdczytEtatu::Rodzaj::kUlamek:
      w.WskaznikEtatu = static_cast<double>(odczyt->ulamek.licznik) / odczyt->ulamek.mianownik;
      break;
    case OdczytEtatu::Rodzaj::kWskaznikPlacy:
      break;
  }
}

// Holiday cells count only in a month whose rate is above 0; each is one day,
// whatever hours it carries.
int DniUrlopu(const MiesiacUrlopow& miesiac, double stawka) {
  if (stawka <= 0)
    return 0;
  int dni = 0;
  for (const DzienUrlopow& dzien : miesiac.Dni) {
    if (JestUrlopem(dzien.Wpis))
      ++dni;
  }
  return dni;
}

// Stages 6 to 19. Each starts in the section the message table gives for its
// beginning; the stages move it on themselves.
void WyliczEtapy(Wyliczenie& w) {
  w.sekcja = 7;
  WyliczStaz(w);
  w.sekcja = 7;
  OgraniczDniBezplatne(w);
  w.sekcja = 8;
  KopiujChorobowe(w);
  w.sekcja = 9;
  WyliczChorobowe(w);
  w.sekcja = 9;
  WyliczSkladnikiPlacy(w);
  w.sekcja = 11;
  WyliczSkladkiZUS(w);
  w.sekcja = 12;
  WyliczPodstawyPodatku(w);
  w.sekcja = 14;
  if (!JestWlascicielem(w)) {
    WyliczPodatek(w);
    w.sekcja = 163;
    WyliczPotraceniaIWyplate(w);
    w.sekcja = 25;
    WyliczPodstawyFunduszy(w);
  }
  w.sekcja = 26;
  StosujRegulyGrup(w);
}

// A month the employment does not reach is paid nothing at all: no pay,
// benefit, contribution, tax or deduction; the user is told whose month and why.
void WyliczWszystko(Wyliczenie& w) {
  w.sekcja = 101;
  w.stawki = w.dane.stawki;
  UstalOsobe(w);
  w.sekcja = 6;
  WyliczUrlopowe(w);
  PoliczDniMiesiaca(w);
  if (const std::optional<std::string> poza = PozaZatrudnieniem(w)) {
    w.wyniki = WynikiPlacy{};
    w.Pokaz(*poza, platform::mb::kExclamation, "Poza okresem zatrudnienia");
    return;
  }
  WyliczEtapy(w);
}

}  // namespace

bool JestWlascicielem(const Wyliczenie& w) {
  return KodWlasciciela(w.placa.KodUbezpieczenia);
}

Wyliczenie::Wyliczenie(const DaneWyliczenia& d)
    : dane(d),
      placa(d.placa),
      osoba(d.osoba),
      wyniki(wynik.wyniki),
      skladniki(wynik.skladniki),
      stawki(wynik.stawki) {
  skladniki = SkladnikiZPlacy(placa, d.ulgaInnychList);
  WskaznikEtatu = placa.WskaznikEtatu.Number();
}

void Wyliczenie::Pokaz(std::string tekst, int styl, std::string tytul) {
  wynik.komunikaty.push_back({std::move(tekst), styl, std::move(tytul)});
}

void WyliczUrlopowe(Wyliczenie& w) {
  if (!w.dane.urlop)
    return;
  const double stawka = StawkaUrlopowa(*w.dane.urlop);
  w.wyniki.UrlopDni = DniUrlopu(*w.dane.urlop, stawka);
  w.wyniki.UrlopStawka = stawka;
  w.wyniki.Urlopowe = ZaokraglijDoGroszy(stawka * w.wyniki.UrlopDni);
}

void PoliczDniMiesiaca(Wyliczenie& w) {
  const RekordPlacy& p = w.placa;
  w.sekcja = 151;
  w.RokListy = platform::CLng(platform::Val(platform::Right(w.dane.dataListy, 4)));
  w.MiesiacListy = platform::Mid(w.dane.dataListy, 4, 2);
  w.sekcja = 152;
  w.DniMiesiaca = DniWMiesiacu(w.MiesiacListy, w.RokListy);
  w.sekcja = 153;
  w.DniPodstawy = JestWlascicielem(w) && w.DniMiesiaca == 31 ? 31 : 30;
  w.sekcja = 156;
  double dniChoroby = 0;
  for (const auto& okres : OkresyChoroby(p))
    dniChoroby += okres.dni.Number();
  w.DniChoroby = platform::CInt(dniChoroby);
  w.sekcja = 157;
  w.DniBezplatne = 0;
  for (const auto& przerwa : PrzerwyBezplatne(p))
    w.DniBezplatne += przerwa.dni.Number();
  w.sekcja = 67;
  w.DniNieprzepracowane = platform::CInt(w.DniChoroby + w.DniBezplatne + w.wyniki.UrlopDni);
  UstalWskaznikEtatu(w);
}

void OgraniczDniBezplatne(Wyliczenie& w) {
  if (w.DniBezplatne > w.DniPodstawy)
    w.DniBezplatne = w.DniPodstawy;
}

Komunikat KomunikatBleduWyliczenia(int numer, int sekcja, int numerOsoby) {
  return {"Wystąpił nr " + std::to_string(numer) + " w lini " + std::to_string(sekcja) +
              " dla identyfikatora =" + std::to_string(numerOsoby),
          platform::mb::kExclamation, ""};
}

namespace {

// Runs `etapy` on the calculation of `dane`; a run-time error ends it with the
// message naming its section.
template <class Etapy>
WynikWyliczenia Policz(const DaneWyliczenia& dane, Etapy etapy) {
  Wyliczenie w(dane);
  try {
    etapy(w);
    w.wynik.policzony = true;
  } catch (const platform::RuntimeError& blad) {
    w.wynik.komunikaty.push_back(
        KomunikatBleduWyliczenia(blad.Number(), w.sekcja, dane.osoba.NumerOsoby));
  }
  return std::move(w.wynik);
}

// The stages from the contributions to the tax on the gross, bases and costs
// given instead of those the pay components give.
void WyliczZeZnanychKwot(Wyliczenie& w, const KwotyMiesiaca& kwoty) {
  w.sekcja = 101;
  w.stawki = w.dane.stawki;
  UstalOsobe(w);
  PoliczDniMiesiaca(w);
  w.sekcja = 11;
  w.wyniki.Brutto = kwoty.brutto;
  w.wyniki.PodstawaZUS = ZaokraglijDoGroszy(kwoty.podstawaZUS);
  WyliczSkladkiOdPodstawy(w);
  w.sekcja = 12;
  w.wyniki.KosztyUzyskaniaMiesiaca = kwoty.koszty;
  w.wyniki.PodstawaPodatku =
      kwoty.podstawaPodatku > 0 ? ZaokraglijDoZlotych(kwoty.podstawaPodatku) : 0;
  w.wyniki.PodstawaZdrowotna = ZaokraglijDoGroszy(kwoty.podstawaZdrowotna);
  w.sekcja = 14;
  WyliczSkladkeZdrowotna(w);
  if (!JestWlascicielem(w))
    WyliczPodatek(w);
}

}  // namespace

WynikWyliczenia Wylicz(const DaneWyliczenia& dane) {
  return Policz(dane, WyliczWszystko);
}

WynikWyliczenia WyliczZKwot(const DaneWyliczenia& dane, const KwotyMiesiaca& kwoty) {
  return Policz(dane, [&kwoty](Wyliczenie& w) { WyliczZeZnanychKwot(w, kwoty); });
}

}  // namespace trelvin
