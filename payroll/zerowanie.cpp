// The month-start zeroing of a list's pay file: for every pay record
// the month is computed, and the loans, savings, year-to-date sums, investment
// relief and seniority allowance carry it, while the month's sick and unpaid
// periods are cleared. The year's pay adds what the month before stored on its
// card and lines; a month before without a card file is carried only once the
// user says nothing was paid in it. A pay file last zeroed before the month
// before is refused naming both months: the month between would never be
// carried. In January the year's sums may start again from 0.
#include "payroll/zerowanie.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/miesiac_zerowania.h"
#include "payroll/pasek_postepu.h"
#include "payroll/placa_zapisana.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/zbiory_wyliczenia.h"
#include "payroll/zerowanie_wylicz.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/kody_nieobecnosci.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

using platform::Variant;

// The steps of the run that the error message names.
constexpr int kKrokSciezka = 2;
constexpr int kKrokSprawdzenie = 3;
constexpr int kKrokPrzebieg = 7;

constexpr const char* kWykonane = "Wykonane !";

// Whether a record already carries the list month or a later one. Every record
// is asked, not only the first: a record added since the last zeroing carries
// no date and must not open the month to a second run.
bool MiesiacJuzWyzerowany(const std::vector<RekordPlacy>& rekordy, const std::string& dataListy) {
  if (rekordy.empty())
    throw platform::RuntimeError(platform::err::kInputPastEnd, "Input past end of file");
  const std::string miesiac = MiesiacDaty(DataOstatniegoZerowania(rekordy));
  return !miesiac.empty() && miesiac >= MiesiacDaty(dataListy);
}

// A loan balance less the month's instalment; a repaid loan leaves both at 0.
void SplacRate(Variant& saldo, double& rata) {
  const double pozostalo = saldo.Number() - rata;
  if (pozostalo <= 0) {
    saldo = 0;
    rata = 0;
  } else {
    saldo = pozostalo;
  }
}

// A sick period of the month: the days the employer paid join its days since
// 1 January, which count toward the days it pays in a year (a benefit's days
// are the insurer's); the period is cleared and the pay percent returns to the
// usual 80.
void ZamknijOkresChoroby(Variant& dniOd01, const OkresChoroby<Variant>& okres) {
  if (PlacacyZaKod(okres.kod) == Placacy::kPlatnik)
    dniOd01 = dniOd01.Number() + okres.dni.Number();
  WyczyscOkres(okres, "80");
}

// The January roll-over: the year's sums start from 0, with no earlier pay
// (the year's pay is then what the list's months store), field 94 takes in
// field 106 less the monthly fields 116-127, which are emptied with 134-145.
void ZamknijRok(RekordPlacy& r) {
  r.DniChorobyOd01 = 0;
  r.BruttoOd01 = 0;
  r.PlacaSprzedListy = 0;
  double miesieczne = 0;
  for (const Variant* pole : Pola116do127(r))
    miesieczne += platform::Val(pole->Text());
  r.Pole94 = platform::Val(r.Pole106.Text()) + platform::Val(r.Pole94.Text()) - miesieczne;
  for (Variant* pole : Pola134do145(r))
    *pole = "";
  for (Variant* pole : Pola116do127(r))
    *pole = "";
}

// Carries the computed month into the employee's record. The year's pay adds
// the bases that bore the pension and disability contributions in the month
// before, as its card and lines stored them (`podstawyMiesiaca`): the yearly
// ceiling counts them, sick pay not among them.
void PrzeniesMiesiacDoRekordu(RekordPlacy& r, const WynikiPlacy& wyniki, double podstawyMiesiaca,
                              bool styczen, const std::string& dataListy) {
  SplacRate(r.KZPPozyczka, r.KZPRata);
  r.KZPWklady = r.KZPWklady.Number() + r.KZPSkladka;
  SplacRate(r.ZFMPozyczka, r.ZFMRata);
  r.BruttoOd01 = BezResztyBinarnej(r.BruttoOd01.Number() + podstawyMiesiaca);
  // The relief falls by what the month used of it, so that a relief larger than
  // the month's tax is used up over the following months.
  if (r.UlgaInwestycyjna > 0)
    r.UlgaInwestycyjna = std::max(0.0, r.UlgaInwestycyjna - wyniki.UlgaInwestycyjnaMiesiaca);
  for (const auto& okres : OkresyChoroby(r))
    ZamknijOkresChoroby(r.DniChorobyOd01, okres);
  for (const auto& przerwa : PrzerwyBezplatne(r))
    WyczyscOkres(przerwa);
  if (styczen)
    ZamknijRok(r);
  r.Stazowy = wyniki.StazowyMiesiaca;
  r.DataZerowania = dataListy;
}

// The month before the list month as the list stored it; none in January,
// whose year's pay starts again.
std::optional<ZapisanyMiesiac> MiesiacPoprzedni(const PracownikOkna& lista) {
  const std::optional<std::string> okres = OkresPoprzedni(lista.Okres());
  if (!okres)
    return std::nullopt;
  return ZapisanyMiesiac(lista, *okres);
}

// Whether the list paid before the month before the list month
// (`okresPoprzedni`): its pay file was zeroed for an earlier month, or an
// earlier month of the year has a card file. Only then is that month's missing
// card file a month left out; the pay records of a new list, or of one taken
// over in mid-year with the year's pay typed into them, carry no zeroing yet.
bool ListaPlacilaWczesniej(const PracownikOkna& lista, const std::vector<RekordPlacy>& rekordy,
                           const std::string& okresPoprzedni) {
  if (!DataOstatniegoZerowania(rekordy).empty())
    return true;
  for (std::optional<std::string> okres = OkresPoprzedni(okresPoprzedni); okres;
       okres = OkresPoprzedni(*okres))
    if (platform::FileExists(SciezkaPlikuKart(lista, *okres)))
      return true;
  return false;
}

// A month before without a card file, although the list paid before it: the
// year's pay cannot add what the month paid. The user says nothing
// was paid in it (true: it adds 0) or the zeroing stops, so that the month's
// card is made first. A month with its card file passes without a question.
bool MiesiacPoprzedniPrzyjety(const PracownikOkna& lista, const std::vector<RekordPlacy>& rekordy,
                              const ZapisanyMiesiac& poprzedni) {
  const std::string okres = *OkresPoprzedni(lista.Okres());
  if (poprzedni.MaKarty() || !ListaPlacilaWczesniej(lista, rekordy, okres))
    return true;
  const std::string miesiac = MiesiacKomunikatu(lista.Rok() + platform::Right(okres, 2));
  return platform::MsgBox(
             "Brak kartoteki miesiąca " + miesiac + " listy " + lista.skrotListy +
                 ", a zerowanie dodaje do sumy zarobków od 01.01 to, co wypłacono "
                 "w tym miesiącu. Czy w miesiącu " +
                 miesiac +
                 " nic nie wypłacono? Tak: zerowanie doda 0. Nie: zerowanie nie "
                 "zostanie wykonane; najpierw wykonaj kartotekę miesiąca " +
                 miesiac + ".",
             platform::mb::kYesNo + platform::mb::kExclamation + platform::mb::kDefaultButton2,
             "Zerowanie listy " + lista.skrotListy) == platform::answer::kYes;
}

// Rewrites the pay file through TYMCZ.dta with the month carried into every
// record, the year's pay adding what the month before (`poprzedni`) stored. A
// record written before the earlier pay was kept takes it from field 130 as it
// stands before this month is added (MiesiaceRoku::SprzedListy of the month
// before), so that a month changed later is no longer read into it.
// When the calculation fails for a record, the later records are not computed
// and the file stays as it was; returns whether it was rewritten.
bool PrzeniesMiesiac(const PracownikOkna& lista, bool styczen,
                     const std::optional<ZapisanyMiesiac>& poprzedni,
                     const WyliczenieZerowania& wylicz) {
  WczytaneZbiory zbiory;
  std::optional<MiesiaceRoku> rokPrzed;
  if (poprzedni)
    rokPrzed.emplace(lista, *OkresPoprzedni(lista.Okres()));
  bool wyliczone = true;
  Przepisanie<RekordPlacy> przepisanie;
  przepisanie.naRekord = [&](RekordPlacy& rekord, int) {
    if (!wyliczone)
      return Los::kPomin;
    rekord.Obywatelstwo = PoliczObywatelstwo(rekord.Obywatelstwo, RegulaKlucza::kPelna);
    const std::optional<WynikiPlacy> wyniki = wylicz(PracownikPlacy(lista, rekord));
    wyliczone = wyniki.has_value();
    if (!wyliczone)
      return Los::kPomin;
    const std::string klucz = KluczRekorduPlacy(rekord, RegulaKlucza::kPelna);
    if (rokPrzed && !LiczbaPolaZapisanego(rekord.PlacaSprzedListy))
      rekord.PlacaSprzedListy = rokPrzed->SprzedListy(klucz, PolaRokuPlacy(rekord));
    const double podstawy = poprzedni ? poprzedni->Osoby(klucz).podstawaSkladek : 0;
    PrzeniesMiesiacDoRekordu(rekord, *wyniki, podstawy, styczen, lista.dataListy);
    return Los::kZapisz;
  };
  przepisanie.zatwierdz = [&] { return wyliczone; };
  PrzepiszPlace(lista.sciezkaPlac, kTymczasowyPlac, przepisanie);
  return wyliczone;
}

// Whether the pay file was last zeroed for a month before the month before the
// list month: the zeroing of the month between was left out, and this one would
// carry only the month before into the year's pay, never the month skipped. The
// user is told both months and the run is refused.
bool PominietoZerowanie(const PracownikOkna& lista, const std::vector<RekordPlacy>& rekordy) {
  const std::string miesiacPlac = MiesiacDaty(DataOstatniegoZerowania(rekordy));
  const std::string miesiacPrzed = MiesiacPrzed(MiesiacDaty(lista.dataListy));
  if (miesiacPlac.empty() || miesiacPlac >= miesiacPrzed)
    return false;
  platform::MsgBox("Plik płac listy " + lista.skrotListy + " jest przygotowany na miesiąc " +
                       MiesiacKomunikatu(miesiacPlac) + ", a data listy jest z miesiąca " +
                       MiesiacKomunikatu(MiesiacDaty(lista.dataListy)) +
                       ": zerowanie miesięcy między nimi nie zostało wykonane. Zerowanie nie "
                       "zostało wykonane; najpierw wykonaj zerowanie i kartotekę każdego miesiąca "
                       "po kolei.",
                   platform::mb::kOkOnly + platform::mb::kExclamation,
                   "Zerowanie listy " + lista.skrotListy);
  return true;
}

// The questions before the run; true when the user confirmed a month not yet
// zeroed. A refused month shows "Wykonane !" as a month already done.
bool PotwierdzZerowanie(const PracownikOkna& lista, const std::vector<RekordPlacy>& rekordy,
                        platform::Label& Label91) {
  if (MiesiacJuzWyzerowany(rekordy, lista.dataListy)) {
    platform::MsgBox(" Zerowanie chorobowych zmniana kas i ulg w tym miesiacu BYŁO wykonane ?",
                     platform::mb::kOkCancel + platform::mb::kCritical,
                     " Zerowanie było już w tym miesiacu wykonane ! ");
    Label91.SetCaption(kWykonane);
    return false;
  }
  return platform::MsgBox(
             " Zerowanie chorobowych zmniana kas i ulg w tym miesiacu nie było wykonane ?",
             platform::mb::kOkCancel, "Czy chcesz wykonac zerowanie ?") == platform::answer::kOk;
}

}  // namespace

void Zerowanie(const PracownikOkna& lista, platform::Label& Label91,
               platform::ProgressBar& ProgressBar1, const WyliczenieZerowania& wylicz) {
  const bool styczen = platform::Mid(lista.dataListy, 4, 2) == "01";
  if (styczen && platform::MsgBox(" Ok = zeruje razem chorobowe razem brutto za poprzedni rok ",
                                  platform::mb::kOkCancel,
                                  "Przygotowanie bazy do nowego roku ") != platform::answer::kOk)
    return;
  int krok = kKrokSciezka;
  try {
    krok = kKrokSprawdzenie;
    const std::vector<RekordPlacy> rekordy = CzytajPlace(lista.sciezkaPlac);
    if (PominietoZerowanie(lista, rekordy) || !PotwierdzZerowanie(lista, rekordy, Label91))
      return;
    krok = kKrokPrzebieg;
    const std::optional<ZapisanyMiesiac> poprzedni = MiesiacPoprzedni(lista);
    if (poprzedni && !MiesiacPoprzedniPrzyjety(lista, rekordy, *poprzedni))
      return;
    PokazPasekListy(ProgressBar1);
    // "Wykonane !" only once the file carries the month: a run that stopped
    // must not look done.
    if (PrzeniesMiesiac(lista, styczen, poprzedni, wylicz))
      Label91.SetCaption(kWykonane);
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), krok);
  }
  ProgressBar1.SetVisible(false);
}

void Zerowanie(const PracownikOkna& lista, platform::Label& Label91,
               platform::ProgressBar& ProgressBar1) {
  // The year's rates, read at the run's first calculation once for the whole
  // run: a year that cannot be read stops the run there, before anything is
  // written, as any failed calculation does.
  std::optional<StawkiRoku> stawki;
  Zerowanie(lista, Label91, ProgressBar1,
            [&stawki, &lista](const PracownikOkna& pracownik) -> std::optional<WynikiPlacy> {
              if (!stawki)
                stawki = StawkiRokuDoKroku(lista.Rok());
              if (!stawki)
                return std::nullopt;
              WyliczonaWyplata wyliczona;
              if (!WyliczWyplateOsoby(pracownik, *stawki, wyliczona) || !wyliczona.wynik.policzony)
                return std::nullopt;
              return wyliczona.wynik.wyniki;
            });
}

}  // namespace trelvin
