// The trip register window's two printouts on the program's printer: the
// settlement of the trip the window shows and the summary of the listed trips,
// each after the printer question, in 10 points.
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "business_trips/wydruki_delegacji.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKrokRozliczenia = 1;
constexpr int kKrokZestawienia = 2;

void UstawCzcionke(platform::PrintSurface& wydruk) {
  wydruk.SetFontName("Courier New");
  wydruk.SetFontSize(10);
  wydruk.SetFontBold(false);
}

void DrukujLinie(platform::PrintSurface& wydruk, const std::vector<std::string>& linie) {
  for (const std::string& linia : linie)
    wydruk.Print(linia);
}

void DrukujRozliczenie(platform::PrintSurface& wydruk, const WierszeRozliczenia& w) {
  UstawCzcionke(wydruk);
  DrukujLinie(wydruk, w.przedKwota);
  wydruk.PrintPiece(w.kwota.poczatek);
  wydruk.SetFontBold(true);
  wydruk.PrintPiece(w.kwota.kwota);
  wydruk.SetFontBold(false);
  wydruk.Print(w.kwota.koniec);
  DrukujLinie(wydruk, w.poKwocie);
  wydruk.EndDoc();
}

// A printer failure ends what was printed as a document of its own.
template <class Druk>
void DrukujNaDrukarce(int krok, Druk druk) {
  try {
    druk(platform::Printer);
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladWLinii(e.Number(), krok);
  }
}

std::string Wykonal() {
  return NazwiskoAdministratora + " " + ImieAdministratora;
}

}  // namespace

void FrmDelegacje::PolaczWydruki() {
  CmdDrukujRozliczenie.Click.Connect([this] { CmdDrukujRozliczenie_Click(); });
  cmdDrukujZestawienie.Click.Connect([this] { cmdDrukujZestawienie_Click(); });
}

// The settlement prints what a save would store: the leg being edited taken
// whole, the totals computed as the save computes them and a new trip's number
// the one its save takes. A number of allowances that is no number stops it
// before the printer question, so that no wrong sum is printed.
void FrmDelegacje::CmdDrukujRozliczenie_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()) || !DelegacjaGotowa() || !PokazNumerNowejDelegacji())
    return;
  DaneRozliczenia dane{txtNrDel.Text(),
                       LbNazwisko.Caption(),
                       lbImie.Caption(),
                       lbPesel.Caption(),
                       {},
                       txtRyczalt.Text(),
                       txtDiety.Text(),
                       cmbNocleg.Text(),
                       txtInneW.Text(),
                       lbRazemNaleznosc.Caption(),
                       txtZaliczka.Text(),
                       txtDoWyplaty.Text(),
                       miesiac_.dataListy,
                       Wykonal()};
  for (int wiersz = 1; wiersz < MSFlexGrid3.Rows(); ++wiersz)
    dane.pozycje.push_back(KomorkiSiatki(wiersz));
  if (const int zla = PozycjaBezIlosciDiet(dane.pozycje)) {
    platform::MsgBox("Źle wpisana ilość diet w pozycji nr " + std::to_string(zla),
                     mb::kOkOnly + mb::kCritical, "Popraw dane!");
    return;
  }
  if (!SprawdzDrukarkeLubRezygnuj())
    return;
  LiniaPodwojna = kLiniaPozycjiGruba;
  const WierszeRozliczenia wiersze = RozliczenieDelegacji(dane);
  DrukujNaDrukarce(kKrokRozliczenia,
                   [&](platform::PrintSurface& wydruk) { DrukujRozliczenie(wydruk, wiersze); });
}

void FrmDelegacje::cmdDrukujZestawienie_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()) || !SprawdzDrukarkeLubRezygnuj())
    return;
  LiniaPodwojna = kLiniaZestawieniaGruba;
  DaneZestawienia dane{
      {},       lbRazemMiesieczne.Caption(), miesiacListy_, MarginesWydruku, miesiac_.dataListy,
      Wykonal()};
  for (int wiersz = 1; wiersz < MSFlexGrid2.Rows(); ++wiersz) {
    std::vector<std::string> komorki;
    for (int kolumna = 0; kolumna < 5; ++kolumna)
      komorki.push_back(MSFlexGrid2.TextMatrix(wiersz, kolumna));
    dane.delegacje.push_back(komorki);
  }
  const std::vector<std::string> linie = ZestawienieDelegacji(dane);
  DrukujNaDrukarce(kKrokZestawienia, [&](platform::PrintSurface& wydruk) {
    UstawCzcionke(wydruk);
    DrukujLinie(wydruk, linie);
    wydruk.EndDoc();
  });
}

}  // namespace trelvin
