// The PIT-4 window: its controls and arrangement, the opening, the gathering of
// the rows of wages and of benefits, the totals and closing.
#include "income_tax/frm_pit4.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/miesiac_okna.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "income_tax/druk_pit4.h"
#include "income_tax/pobranie_pit4.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wydruk.h"
#include "printing/zrodla_potwierdzone.h"

namespace trelvin {
namespace {

constexpr const char* kPodpisyWierszy[] = {
    "1.Wynagrodzenia",         "2.Dniówki obrachunko.",    "3.Emerytury i renty kr.",
    "4.Emerytury i renty za.", "5.Zasiłki  z ubezp.społ.", "6,Należnosci dla skaz.",
    "7.Świadczenia z FP",      "8.Inne przychody",         "Razem od 1 do 8"};

// A count as the totals read it: a whole number typed, 0 for any other text
// (which the save refuses).
double IloscPola(const platform::TextBox& pole) {
  return LiczbaCalkowitaWpisana(pole.Text(), kNajwiecejPodatnikow).value_or(0);
}

// An amount as the totals read it: a decimal comma taken as a point.
double KwotaPola(const platform::TextBox& pole) {
  return WartoscPola(pole.Text());
}

// The sum of the rows 1 to 8 of a column, read as `wartosc` reads a box.
template <class Wartosc>
double SumaKolumny(const std::array<platform::TextBox*, 9>& kolumna, Wartosc wartosc) {
  double suma = 0;
  for (int wiersz = 0; wiersz < 8; ++wiersz)
    suma += wartosc(*kolumna[wiersz]);
  return suma;
}

}  // namespace

FrmPit4::FrmPit4() : OknoZeZmianami("frmPit4") {
  SetCaption("Pit-4");
  kolumny_ = {
      .ilosc = {&TxtIlosc1, &txtIlosc2, &txtIlosc3, &txtIlosc4, &txtIlosc5, &txtIlosc6, &txtIlosc7,
                &txtIlosc8, &TxtRazemIloscPod},
      .suma = {&txtSumaWyplat1, &txtSumawyplat2, &txtSumawyplat3, &txtSumawyplat4, &txtSumawyplat5,
               &txtSumawyplat6, &txtSumaWyplat7, &txtSumawyplat8, &txtRazemSumaWyplat},
      .pobrana = {&txtPobrane1, &txtPobrane2, &txtPobrane3, &txtPobrane4, &txtPobrane5,
                  &txtPobrane6, &txtPobrane7, &txtPobrane8, &txtRazemPobrana},
      .odliczona = {&txtOdliczone1, &txtOdliczone2, &txtOdliczone3, &txtOdliczone4, &txtOdliczone5,
                    &txtOdliczone6, &txtOdliczone7, &txtOdliczone8, &txtRazemOdliczona},
      .zaliczka = {&txtZaliczka1, &txtZaliczka2, &txtZaliczka3, &txtZaliczka4, &txtZaliczka5,
                   &txtZaliczka6, &txtZaliczka7, &txtZaliczka8, &txtRazemZaliczka}};

  lblZrodla.SetCaption(" Żródła przychodów");
  lblSkladkaNFZ.SetCaption("Składka  na  NFZ");
  lblLiPod.SetCaption("Li.Pod");
  lblSumaBrutto.SetCaption("Suma Brutto");
  lblPobrana.SetCaption("Pobrana");
  lblOdliczona.SetCaption("Odliczona");
  lblZaliczka.SetCaption("Zaliczka");
  for (int wiersz = 1; wiersz <= 9; ++wiersz)
    lblWiersz(wiersz).SetCaption(kPodpisyWierszy[wiersz - 1]);

  Label31.SetCaption("C.Obliczenie podatku");
  lblPoz44.SetCaption("Kwota zaliczek z art32,      44. ");
  lblPoz45.SetCaption("Kwota do pobrania z32     45.");
  lblPoz46.SetCaption("Kwota dodatkowo pobr.   46.");
  lblPoz47.SetCaption("Zaliczenie nadpłaty          47. ");
  lblPoz48.SetCaption("Zwrot nadpłaty w gotówce 48.");
  lblPoz49.SetCaption("Kwota pobrana na PFRON 49.");
  lblPoz50.SetCaption("Kwota zaliczek z art.13          50.");
  lblPoz51.SetCaption("Kwota pobranego  pod.       51.");
  lblPoz52.SetCaption("Kwota potracenia zart.28     52.");
  lblPoz53.SetCaption("Kwota do wpłaty do US       53.");
  lblPozD.SetCaption("Wyjaśnienie różnicy dotyczącej wpłaty D.");
  Label1.SetCaption("Data wypełnieniaPIT4 (17)");
  Label29.SetCaption("dd/mm/rrrr");

  CmdWyliczPIT4.SetCaption("&Pobierz z kartotek");
  cmdWylicz.SetCaption("&Wylicz ");
  cmdZapiszPit4.SetCaption("&Zapisz");
  CmdZeZbioru.SetCaption("Ze z&bioru");
  CmdDrukujPIT4.SetCaption("&Drukuj");
  CmdKoniecPit4.SetCaption("&Koniec");
  UlozOkno();
  SledzZmiany();

  CmdWyliczPIT4.Click.Connect([this] { CmdWyliczPIT4_Click(); });
  cmdWylicz.Click.Connect([this] { cmdWylicz_Click(); });
  cmdZapiszPit4.Click.Connect([this] { cmdZapiszPit4_Click(); });
  CmdZeZbioru.Click.Connect([this] { CmdZeZbioru_Click(); });
  CmdDrukujPIT4.Click.Connect([this] { CmdDrukujPIT4_Click(); });
  CmdKoniecPit4.Click.Connect([this] { CmdKoniecPit4_Click(); });
}

// The rows of the income sources under their headings, then the tax
// computation's boxes each beside its label, the date and the buttons.
void FrmPit4::UlozOkno() {
  AddRow({&lblSkladkaNFZ});
  AddRow({&lblZrodla, &lblLiPod, &lblSumaBrutto, &lblPobrana, &lblOdliczona, &lblZaliczka});
  for (int w = 0; w < 9; ++w) {
    AddRow({&lblWiersz(w + 1), kolumny_.ilosc[w], kolumny_.suma[w], kolumny_.pobrana[w],
            kolumny_.odliczona[w], kolumny_.zaliczka[w]});
  }
  AddRow({&Label31});
  AddRow({platform::Labelled(lblPoz44, TxtKwotaZaliczek),
          platform::Labelled(lblPoz45, txtKwotadoPobrania)});
  AddRow({platform::Labelled(lblPoz46, txtKwotaDodatkowo),
          platform::Labelled(lblPoz47, txtZaliczenieNadplaty)});
  AddRow({platform::Labelled(lblPoz48, txtZwrotGotowki),
          platform::Labelled(lblPoz49, txtKwotaNaPfron)});
  AddRow({platform::Labelled(lblPoz50, txtKwotaZaliczeK13),
          platform::Labelled(lblPoz51, txtKwotaPobranegoPod)});
  AddRow({platform::Labelled(lblPoz52, txtKwotaPotracenia),
          platform::Labelled(lblPoz53, txtKwotaDoWplaty)});
  AddRow({platform::Labelled(lblPozD, txtWyjasnienia)});
  AddRow({platform::Labelled(Label1, txtDataPIT4), &Label29, &Label30});
  AddRow(
      {&CmdWyliczPIT4, &cmdWylicz, &cmdZapiszPit4, &CmdZeZbioru, &CmdDrukujPIT4, &CmdKoniecPit4});
}

// The boxes the user types numbers into: the rows 1 to 8 of every column, each
// named by its row and its column, and the amounts 44. to 50. and 52. A count
// of taxpayers is a whole number, every other box an amount from 0 held to the
// grosz.
bool FrmPit4::LiczbyPit4Poprawne() {
  std::deque<std::string> etykiety;  // a deque: the boxes' views of the names stay put
  std::vector<PoleLiczby> pola;
  const std::pair<const Kolumna*, const platform::Label*> kolumny[] = {
      {&kolumny_.ilosc, &lblLiPod},
      {&kolumny_.suma, &lblSumaBrutto},
      {&kolumny_.pobrana, &lblPobrana},
      {&kolumny_.odliczona, &lblOdliczona},
      {&kolumny_.zaliczka, &lblZaliczka}};
  for (int w = 0; w < 8; ++w) {
    for (const auto& [kolumna, naglowek] : kolumny) {
      etykiety.push_back(platform::Trim(lblWiersz(w + 1).Caption()) + ", " + naglowek->Caption());
      const bool ilosc = kolumna == &kolumny_.ilosc;
      pola.push_back({.etykieta = etykiety.back(),
                      .tekst = (*kolumna)[static_cast<std::size_t>(w)]->Text(),
                      .najwieksza = ilosc ? kNajwiecejPodatnikow : kNajwiekszaKwota,
                      .calkowita = ilosc,
                      .rodzaj = ilosc ? RodzajLiczby::kNieujemna : RodzajLiczby::kKwota});
    }
  }
  const std::pair<const platform::Label*, const platform::TextBox*> kwoty[] = {
      {&lblPoz44, &TxtKwotaZaliczek},   {&lblPoz45, &txtKwotadoPobrania},
      {&lblPoz46, &txtKwotaDodatkowo},  {&lblPoz47, &txtZaliczenieNadplaty},
      {&lblPoz48, &txtZwrotGotowki},    {&lblPoz49, &txtKwotaNaPfron},
      {&lblPoz50, &txtKwotaZaliczeK13}, {&lblPoz52, &txtKwotaPotracenia}};
  for (const auto& [etykieta, pole] : kwoty)
    pola.push_back(PoleKwoty(etykieta->Caption(), pole->Text()));
  return LiczbyWpisanePoprawne(pola);
}

// The window works on the month of the list date it is opened at: a date set
// in the main window later leaves its gathering, saving and loading where they
// were.
void FrmPit4::Form_Load() {
  const Wczytanie wczytanie(*this);
  dataListy_ = DataListy;
  SetCaption(" PIT4 " + NazwaPlatnika);
  txtDataPIT4.SetText(dataListy_);
}

// Replaces the five boxes of the row of wages and of the row of benefits and
// nothing else; what it puts there is no typing. The rows are gathered from the
// month's cards of the set's lists: a card made on a year changed since is
// taken only on the user's Tak, Nie changing no box. The set's symbol is kept
// for the save.
void FrmPit4::CmdWyliczPIT4_Click() {
  if (!KartyZestawuPotwierdzone({.skrotPlatnika = SkrotPlatnika, .dataListy = dataListy_},
                                {OkresDatyListy(dataListy_)}, "PIT-4", CelPytania::kPobranie))
    return;
  WierszePit4 wiersze = PobierzPit4(dataListy_);
  const Wyliczenie wyliczenie(*this);
  zestaw_ = platform::Variant(SymbolZestawu);
  zrodla_ = std::move(wiersze.zrodla);
  zZbioru_ = false;
  PokazWiersz(kWierszWynagrodzen, wiersze.wynagrodzenia);
  PokazWiersz(kWierszZasilkow, wiersze.zasilki);
  wObuWierszach_ = wiersze.wObu;
}

// The columns' totals, box 51. (the advances and box 50.) and box 53. (51. less
// 52., never below 0), each in the plain number form: worked out, no typing.
// The total of taxpayers counts a person of both the rows of wages and of
// benefits once, as many as either row still counts.
void FrmPit4::cmdWylicz_Click() {
  const Wyliczenie wyliczenie(*this);
  const double wObu = std::min({static_cast<double>(wObuWierszach_), IloscPola(*kolumny_.ilosc[0]),
                                IloscPola(*kolumny_.ilosc[4])});
  TxtRazemIloscPod.SetText(platform::Str(SumaKolumny(kolumny_.ilosc, IloscPola) - wObu));
  for (const Kolumna* kolumna :
       {&kolumny_.suma, &kolumny_.pobrana, &kolumny_.odliczona, &kolumny_.zaliczka})
    (*kolumna)[8]->SetText(platform::Str(BezResztyBinarnej(SumaKolumny(*kolumna, KwotaPola))));
  const double pobrany =
      BezResztyBinarnej(SumaKolumny(kolumny_.zaliczka, KwotaPola) + KwotaPola(txtKwotaZaliczeK13));
  txtKwotaPobranegoPod.SetText(platform::Str(pobrany));
  const double doWplaty = BezResztyBinarnej(pobrany - KwotaPola(txtKwotaPotracenia));
  txtKwotaDoWplaty.SetText(platform::Str(std::max(doWplaty, 0.0)));
}

// Prints the totals row as the boxes hold it, after the printer question. A
// month loaded from its file whose cards or lines changed since it was saved
// is printed only on the user's Tak.
void FrmPit4::CmdDrukujPIT4_Click() {
  if (zZbioru_ && !ZrodlaPotwierdzone(SciezkaPlikuPit4(OkresDatyListy(dataListy_)),
                                      "Zapisany PIT-4 za " + platform::Mid(dataListy_, 4, 7),
                                      "pobierz go ponownie przyciskiem „Pobierz z kartotek” i "
                                      "zapisz.",
                                      "PIT-4"))
    return;
  if (!SprawdzDrukarke())
    return;
  DrukujPit4(platform::Printer,
             {.ilosc = TxtRazemIloscPod.Text(),
              .suma = txtRazemSumaWyplat.Text(),
              .pobrana = txtRazemPobrana.Text(),
              .odliczona = txtRazemOdliczona.Text(),
              .zaliczka = txtRazemZaliczka.Text()},
             dataListy_);
}

void FrmPit4::CmdKoniecPit4_Click() {
  Unload();
}

// The row `wiersz` (0 the first) shows the gathered count and sums.
void FrmPit4::PokazWiersz(std::size_t wiersz, const SumyPit4& sumy) {
  kolumny_.ilosc[wiersz]->SetText(std::to_string(sumy.ilosc));
  kolumny_.suma[wiersz]->SetText(platform::CStr(BezResztyBinarnej(sumy.kwoty.brutto)));
  kolumny_.pobrana[wiersz]->SetText(platform::CStr(BezResztyBinarnej(sumy.kwoty.pobrana)));
  kolumny_.odliczona[wiersz]->SetText(platform::CStr(BezResztyBinarnej(sumy.kwoty.odliczona)));
  kolumny_.zaliczka[wiersz]->SetText(platform::CStr(BezResztyBinarnej(sumy.kwoty.zaliczka)));
}

}  // namespace trelvin
