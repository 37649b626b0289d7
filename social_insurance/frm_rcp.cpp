// The contribution-set window: its controls, and its loading: the set file read
// into a row per record with the contributions worked out anew and the totals.
#include "social_insurance/frm_rcp.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/siatki_kartoteki.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/skladki_rcp.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

constexpr int kKolumny = 22;
constexpr long kZolty = 65535;

const std::vector<KolumnaSiatki>& KolumnyRCP() {
  static const std::vector<KolumnaSiatki> kolumny = {
      {" L.p ", 450},         {"Nazwisko", 2000},  {"Imie", 1800},       {"Identyfikator", 1500},
      {"KodUbez", 1000},      {"Podst.ZUS", 1200}, {"Skł.Emer", 1000},   {"Skł.Rent", 1000},
      {"Skł.Chor", 1000},     {"RazemSkł", 1000},  {"Podst.Zdro", 1200}, {"Skł.Zdro", 1000},
      {"Podst.FPr ", 1200},   {"Skł.FPr ", 1000},  {"Skł.FGSP", 1000},   {"Il.OsZR", 1000},
      {"Kwota ZR", 900},      {"Il.OsZP", 900},    {"Kwota ZP", 900},    {"Skł.Wypa", 900},
      {"RazemSkladki", 1200}, {"Etat", 800}};
  return kolumny;
}

// The computed columns of one row, indexed by column.
using WartosciWiersza = std::array<double, kKolumny>;

// The contributions as the settlement file declares them (SkladkiOsobyRCP):
// the pension column holds the insured person's and the payer's halves, the
// disability column both parts; the health base that of a person the file
// declares (PodstawaZdrowotnaZgloszona), so that the total is the declaration's.
WartosciWiersza Wartosci(const RekordRCP& r, const WartosciStawek& stawki) {
  WartosciWiersza w{};
  const SkladkiRCP s = SkladkiOsobyRCP(r, stawki);
  const PodstawyFunduszyRCP fundusze = PodstawyFunduszy(r);
  w[5] = KwotaRCP(r.PodstawaZUS);
  w[6] = BezResztyBinarnej(s.emerytalnaUbezpieczonego + s.emerytalnaPlatnika);
  w[7] = BezResztyBinarnej(s.rentowaUbezpieczonego + s.rentowaPlatnika);
  w[8] = s.chorobowa;
  w[19] = s.wypadkowa;
  w[9] = BezResztyBinarnej(w[6] + w[7] + w[8] + w[19]);
  w[10] = PodstawaZdrowotnaZgloszona(r);
  w[11] = KwotaRCP(r.SkladkaZdrowotna);
  w[12] = fundusze.fp;
  const KwotyFunduszy kwoty =
      FunduszeZPodstaw({.fp = fundusze.fp, .fgsp = fundusze.fgsp}, stawki).kwoty;
  w[13] = kwoty.fp;
  w[14] = kwoty.fgsp;
  w[20] = BezResztyBinarnej(w[9] + w[11] + w[13] + w[14]);
  w[21] = UlamekEtatuRCP(r.Etat);
  return w;
}

std::string TekstSumyWiersza(double suma) {
  return platform::FormatNumber(suma, "#######0.00");
}

// The columns the totals row sums.
constexpr std::array<int, 12> kKolumnySumowane = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20};

}  // namespace

FrmRCP::FrmRCP() : OknoZeZmianami("frmRCP") {
  SetCaption("Zbiór RCP połączony do ZUS - podstawy, składki i zasiłki");
  MSFlexGrid1.SetFontName("Courier New");
  cmdZapiszZmiany.SetCaption("&Zapisz zmiany");
  CmdDrukujRCA.SetCaption("&Drukuj");
  cmdKoniec.SetCaption("&Koniec");
  lblRazemFunduszy.SetCaption(
      "W wierszu Razem składki na Fundusz Pracy i FGŚP są liczone od sumy podstaw zbioru, jak w "
      "deklaracji, więc mogą różnić się o grosze od sumy wierszy.");
  MSFlexGrid1.Move(0, 0, 26000, 6500);

  AddRow({&MSFlexGrid1});
  AddRow({&lblRazemFunduszy});
  AddRow({&cmdZapiszZmiany, &CmdDrukujRCA, &cmdKoniec});

  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  CmdDrukujRCA.Click.Connect([this] { CmdDrukujRCA_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// A set not built says so and the window closes itself, which its opener sees
// as error 364; any other failure, and an empty set, close it without a word.
// The window shows itself when it holds a row. It shows the month of the
// window that opens it (the transfer window's), else the list date's in force.
// The load after a save shows the month it showed before and names it in the
// caption. Opened, it says which files of the month changed after the set was
// built; the load after a save, whose user has been told, does not repeat it.
void FrmRCP::Form_Load() {
  const Wczytanie wczytanie(*this);
  const bool poZapisie = std::exchange(wczytajTenSamMiesiac_, false);
  if (!poZapisie)
    miesiac_ = PracownikDoWczytania();
  SetCaption("Zbiór RCP połączony do ZUS - podstawy, składki i zasiłki za " +
             (poZapisie ? miesiac_.Okres() : OkresListy));
  PrzygotujSiatke();
  OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
  try {
    wczytane_ = CzytajZbiorRCP(SciezkaZbioruRCP(miesiac_.Okres()));
  } catch (const platform::RuntimeError& e) {
    wczytane_.clear();
    if (BrakPliku(e.Number()))
      platform::MsgBox("Brak wykonanego przeniesienia do ZUS", platform::mb::kInformation,
                       " Wykonaj połączenie zbioru do ZUS !!");
  }
  if (wczytane_.empty()) {
    Unload();
    return;
  }
  try {
    DodajWiersze(StawkiRokuFolderu(miesiac_.Rok()));
  } catch (const platform::RuntimeError& e) {
    PokazBladStawekRoku(e, miesiac_.Rok());
    Unload();
    return;
  }
  if (!poZapisie)
    PowiedzOZmianachMiesiaca();
  Show();
}

void FrmRCP::PowiedzOZmianachMiesiaca() {
  PrzyjacZmiany(CoZmienionoOdWykonania(WykonanyZbior(miesiac_)), CelPytania::kOknoZbioru,
                miesiac_.dataListy, Caption());
}

void FrmRCP::cmdKoniec_Click() {
  Unload();
}

void FrmRCP::PrzygotujSiatke() {
  MSFlexGrid1.SetRows(1);
  MSFlexGrid1.SetFixedRows(1);
  MSFlexGrid1.SetFixedCols(1);
  PrzygotujKolumny(MSFlexGrid1, KolumnyRCP());
  StylNaglowka(MSFlexGrid1, 20);
}

void FrmRCP::DodajWiersze(const StawkiRoku& stawki) {
  WartosciWiersza sumy{};
  int numer = 0;
  for (const RekordRCP& r : wczytane_) {
    const WartosciWiersza w = Wartosci(r, stawki);
    for (int k : kKolumnySumowane)
      sumy[k] = BezResztyBinarnej(sumy[k] + w[k]);
    sumy[21] = BezResztyBinarnej(sumy[21] + w[21]);
    // A base the file does not declare shows as 0, as the row's total takes it.
    const std::string podstawaZdrowotna =
        ZdrowotnaZgloszona(r) ? TekstPozycji(r.PodstawaZdrowotna) : TekstLiczby(w[10]);
    MSFlexGrid1.AddItem(WierszSiatki({std::to_string(++numer),
                                      r.Nazwisko,
                                      r.Imie,
                                      IdentyfikatorRCP(r),
                                      r.KodUbezpieczenia,
                                      TekstPozycji(r.PodstawaZUS),
                                      TekstLiczby(w[6]),
                                      TekstLiczby(w[7]),
                                      TekstLiczby(w[8]),
                                      TekstLiczby(w[9]),
                                      podstawaZdrowotna,
                                      TekstPozycji(r.SkladkaZdrowotna),
                                      TekstLiczby(w[12]),
                                      TekstLiczby(w[13]),
                                      TekstLiczby(w[14]),
                                      TekstPozycji(r.IloscOsZR),
                                      TekstPozycji(r.Rodzinny),
                                      TekstPozycji(r.IloscOsZP),
                                      TekstPozycji(r.Pielegnacyjny),
                                      TekstLiczby(w[19]),
                                      TekstSumyWiersza(w[20]),
                                      r.Etat}));
  }
  KolorujBlok(MSFlexGrid1, 1, numer, 1, 3, kJasnozielony);
  // The total shows both funds as the settlement file declares them, once on
  // the set's whole bases, which the label under the grid says.
  const KwotyFunduszy deklaracja = FunduszeZbioru(wczytane_, stawki).kwoty;
  sumy[13] = deklaracja.fp;
  sumy[14] = deklaracja.fgsp;
  sumy[20] = BezResztyBinarnej(sumy[9] + sumy[11] + sumy[13] + sumy[14]);
  std::vector<std::string> razem(kKolumny);
  razem[0] = std::to_string(numer + 1);
  razem[1] = "Razem";
  razem[2] = "Skladki";
  razem[3] = " X     ";
  razem[4] = " X";
  for (int k : kKolumnySumowane)
    razem[k] = TekstLiczby(sumy[k]);
  razem[20] = TekstSumyWiersza(sumy[20]);
  razem[21] = TekstLiczby(sumy[21]);
  MSFlexGrid1.AddItem(WierszSiatki(razem));
  KolorujBlok(MSFlexGrid1, numer + 1, numer + 1, 1, kKolumny - 1, kZolty);
}

}  // namespace trelvin
