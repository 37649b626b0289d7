// The frame of the wage calculation: the rates, the employee's pay and person
// records, the holiday pay and the day counts, then the stages in order. The
// section number in force is kept in Wyliczenie::sekcja; a run-time error ends
// the calculation with a message that names it.
#include "payroll/wylicz_wyplate.h"

#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "payroll/wynagrodzenie_urlopowe.h"
#include "payroll/zbiory_wyliczenia.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// Step 1: the rates of the list year. The health percents stay as read for the
// health contribution; the rest become the rate fractions.
void WczytajStawki(Wyliczenie& w) {
  w.sekcja = 1;
  SciezkaDane = SciezkaPlikuStawek();
  const StawkiRoku stawki = ZnajdzStawkiRoku(SciezkaDane, RokListy());
  w.sekcja = 101;
  WyliczUlamkiStawek(stawki.rekord);
  w.StawkaKasyProcent = LiczbaPola(stawki.rekord.Kasach);
  w.StawkaZDIProcent = LiczbaPola(stawki.rekord.StZDI);
}

// Step 2: the employee's pay record; false when the pay file has none.
bool WczytajPlace(Wyliczenie& w) {
  w.sekcja = 2;
  const auto placa = ZnajdzPlaceWyliczenia(SciezkaPlac, IdWybranejOsoby);
  if (!placa)
    return false;
  PlacaWyliczenia = *placa;
  w.WskaznikEtatu = placa->WskaznikEtatu.Number();
  SciezkaOsob = SciezkaPlikuOsob();
  return true;
}

std::string DwieCyfry(int liczba) {
  return (liczba < 10 ? "0" : "") + std::to_string(liczba);
}

// The birth date "dd-mm-rrrr" a PESEL encodes. Its month digits carry the
// century: 01-12 the 1900s, 21-32 the 2000s, 81-92 the 1800s; other digits are
// taken as they stand, which makes no date.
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

// Step 3: the employee's person record into the buffer. Without one the user is
// told and the buffer keeps the person file's last record.
void WczytajOsobe(Wyliczenie& w) {
  w.sekcja = 3;
  if (!ZnajdzOsobeWyliczenia(SciezkaOsob, IdWybranejOsoby)) {
    platform::MsgBox("Brak w zbiorze personalnym danych o osobie " + NazwiskoWybranejOsoby,
                     platform::mb::kOkCancel, "Sprawdź w module osoba !");
    return;
  }
  if (DataUrodzenia.empty() && platform::Len(Pesel) == 11)
    DataUrodzenia = DataUrodzeniaZPesel(Pesel);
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

bool JestWlascicielem() {
  return platform::Left(PlacaWyliczenia.KodUbezpieczenia, 3) == "051";
}

// The working-time index of the fraction "  1  2" (numerator and denominator
// right-aligned in three characters each); an empty or zero fraction is full
// time, a zero denominator keeps the pay record's index.
double WskaznikEtatuZUlamka(const std::string& etat, double wskaznikPlacy) {
  if (platform::Val(etat) == 0)
    return 1;
  const double mianownik = platform::Val(platform::Right(etat, 3));
  if (mianownik > 0)
    return platform::Val(platform::Left(etat, 3)) / mianownik;
  return wskaznikPlacy;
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
  if (!JestWlascicielem()) {
    WyliczPodatek(w);
    w.sekcja = 163;
    WyliczPotraceniaIWyplate(w);
    w.sekcja = 25;
    WyliczPodstawyFunduszy(w);
  }
  w.sekcja = 26;
  StosujRegulyGrup(w);
}

bool Wylicz(Wyliczenie& w) {
  WczytajStawki(w);
  if (!WczytajPlace(w))
    return false;
  WczytajOsobe(w);
  w.sekcja = 6;
  WyliczWynagrodzenieUrlopowe();
  PoliczDniMiesiaca(w);
  WyliczEtapy(w);
  return true;
}

}  // namespace

void PoliczDniMiesiaca(Wyliczenie& w) {
  const RekordPlacy& p = PlacaWyliczenia;
  w.sekcja = 151;
  w.RokListy = platform::CLng(platform::Val(platform::Right(DataListy, 4)));
  w.MiesiacListy = platform::Mid(DataListy, 4, 2);
  w.sekcja = 152;
  w.DniMiesiaca = DniWMiesiacu(w.MiesiacListy, w.RokListy);
  w.sekcja = 153;
  w.DniPodstawy = JestWlascicielem() && w.DniMiesiaca == 31 ? 31 : 30;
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
  w.DniNieprzepracowane = platform::CInt(w.DniChoroby + w.DniBezplatne + UrlopDni);
  w.WskaznikEtatu = WskaznikEtatuZUlamka(Etat, w.WskaznikEtatu);
}

void OgraniczDniBezplatne(Wyliczenie& w) {
  if (w.DniBezplatne > w.DniPodstawy)
    w.DniBezplatne = w.DniPodstawy;
}

bool WyliczWyplate() {
  ZerujWynikiPlacy();
  Wyliczenie w;
  try {
    return Wylicz(w);
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox("Wystąpił nr " + std::to_string(blad.Number()) + " w lini " +
                         std::to_string(w.sekcja) +
                         " dla identyfikatora =" + std::to_string(NumerOsoby),
                     platform::mb::kExclamation);
    return false;
  }
}

}  // namespace trelvin
