// The printout of the contribution set, "Zestawienie podstaw i składek do ZUS":
// a line per person with the base, the insured person's contributions worked
// out from the year's rates and the health base and contribution, the totals
// and the common footer. It reads the set file, so only saved corrections show.
#include <array>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "social_insurance/frm_rcp.h"

namespace trelvin {
namespace {

// The steps of the printout, as a failure names them.
constexpr int kKrokNaglowka = 1;
constexpr int kKrokOtwarcia = 3;
constexpr int kKrokOsob = 4;
constexpr int kKrokZakonczenia = 5;

const char kPodwojnaRCP[] =
    "|===|====================================|===========|==========|==========|==========|"
    "===========|==========|";
const char kPojedynczaRCP[] =
    "|---|------------------------------------|-----------|----------|----------|----------|"
    "-----------|----------|";
const char kNaglowekRCP[] =
    "|Lp.| Nazwisko i imie                    |Postawa ZUS|Skł.Emeryt|Skł.Rentow|Skł.Chorob|"
    "PodstawaZdr|Skł.Zdrowo|";

// The six amounts of a line, in the order printed: base, pension, disability and
// sickness contributions, health base, health contribution.
using KwotyLinii = std::array<double, 6>;

KwotyLinii KwotyOsoby(const RekordRCP& r) {
  const double podstawa = KwotaRCP(r.PodstawaZUS);
  return {podstawa,
          ZaokraglijDoGroszyWGore(StawkaEmerytalna * podstawa),
          ZaokraglijDoGroszyWGore(StawkaRentowa * podstawa),
          ZaokraglijDoGroszyWGore(StawkaChorobowa * KwotaRCP(r.PodstawaChorobowa)),
          KwotaRCP(r.PodstawaZdrowotna),
          KwotaRCP(r.SkladkaZdrowotna)};
}

// The amounts as the line's cells after the given start, closed by "|".
void DrukujKwoty(platform::PrintSurface& wydruk, const std::string& poczatek, const KwotyLinii& k) {
  DrukujWiersz(
      wydruk, MarginesWydruku,
      {poczatek, "|", FormatujKwote11(k[0]), "|", FormatujKwote10(k[1]), "|", FormatujKwote10(k[2]),
       "|", FormatujKwote10(k[3]), "|", FormatujKwote11(k[4]), "|", FormatujKwote10(k[5]), "|"});
}

std::string PoczatekOsoby(const RekordRCP& r) {
  return "|" + FormatujLiczbe3(r.Lp) + "| " + platform::PadRight(r.Nazwisko, 20) + " " +
         platform::PadRight(r.Imie, 14);
}

void DrukujZbior(platform::PrintSurface& wydruk, int& krok) {
  krok = kKrokNaglowka;
  wydruk.Print();
  UstawCzcionkeWydruku(wydruk);
  DrukujWiersz(wydruk, MarginesWydruku, {"  Zestawienie podstaw i składek do ZUS"});
  wydruk.Print();
  DrukujWiersze(wydruk, MarginesWydruku, {kPodwojnaRCP, kNaglowekRCP, kPodwojnaRCP});

  krok = kKrokOtwarcia;
  OkresListy = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
  platform::RecordReader plik(SciezkaZbioruRCP(OkresListy));
  krok = kKrokOsob;
  KwotyLinii sumy{};
  while (!plik.Eof()) {
    const RekordRCP r = CzytajRekordRCP(plik);
    const KwotyLinii kwoty = KwotyOsoby(r);
    DrukujWiersz(wydruk, MarginesWydruku, {kPojedynczaRCP});
    DrukujKwoty(wydruk, PoczatekOsoby(r), kwoty);
    for (std::size_t i = 0; i < sumy.size(); ++i)
      sumy[i] = BezResztyBinarnej(sumy[i] + kwoty[i]);
  }
  krok = kKrokZakonczenia;
  DrukujWiersz(wydruk, MarginesWydruku, {kPodwojnaRCP});
  DrukujKwoty(wydruk, "|   | Razem                              ", sumy);
  DrukujWiersz(wydruk, MarginesWydruku, {kPodwojnaRCP});
  wydruk.Print();
  DrukujKoncowke(wydruk);
  wydruk.EndDoc();
}

}  // namespace

// A set not built yet is reported; that and any failure end the document, so
// that nothing of it joins the next printout.
void FrmRCP::CmdDrukujRCA_Click() {
  platform::PrintSurface& wydruk = platform::Printer;
  int krok = kKrokNaglowka;
  try {
    DrukujZbior(wydruk, krok);
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    if (BrakPliku(e.Number()) && krok == kKrokOtwarcia) {
      platform::MsgBox("Zestawienie to można wykonać tylko po wykonaniu zestawu RCP do ZUS !",
                       platform::mb::kYesNo + platform::mb::kInformation,
                       "Podgląd i aktualizacja i drukowanie zbioru RCP do ZUS !");
    } else if (!PokazBladDrukarki(e.Number())) {
      PokazBladWLinii(e.Number(), krok);
    }
  }
}

}  // namespace trelvin
