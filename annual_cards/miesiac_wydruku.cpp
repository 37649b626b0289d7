// The month data of the annual card printout: the card record with the values
// computed from it, the overtime of the hours list, the additional payments
// recomputed kind by kind at the current rates, and the month's contribution
// base.
#include "annual_cards/miesiac_wydruku.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/klucz_karty.h"
#include "annual_cards/koszty_miesiaca.h"
#include "annual_cards/linia_dodatkow.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "printing/wartosci_osoby.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The steps of a month, shown in the message of a failure: the card file, the
// hours list and the additional-payments list.
constexpr int kKrokKarty = 5;
constexpr int kKrokGodzin = 15;
constexpr int kKrokDodatkow = 25;

// The card file opened for reading, or nothing when it is missing or its name is
// not one a file may have; such a name is shown, and the month goes on with its
// lists.
std::optional<platform::RecordReader> OtworzPlikKart(const std::string& sciezka) {
  try {
    return OtworzJesliJest(sciezka);
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kBadFileName)
      throw;
    platform::MsgBox("Brak Zbioru! " + sciezka, platform::mb::kExclamation);
    return std::nullopt;
  }
}

// The employee's first record of the card file; each record read up to it
// reloads the employer's disability rate.
std::optional<RekordKarty> PierwszaKartaOsoby(const std::string& sciezka,
                                              const std::string& klucz) {
  std::optional<platform::RecordReader> plik = OtworzPlikKart(sciezka);
  if (!plik)
    return std::nullopt;
  while (!plik->Eof()) {
    RekordKarty karta = CzytajRekordKarty(*plik);
    if (KluczKarty(karta) == klucz)
      return karta;
  }
  return std::nullopt;
}

void PoliczDniChorobowe(WartosciMiesiaca& w) {
  const RekordKarty& k = w.karta;
  const std::array<std::pair<double, std::string>, 4> okresy = {{
      {k.Liczbadni1, k.KodPrzerwy1.Text()},
      {k.Liczbadni2, k.KodPrzerwy2.Text()},
      {LiczbaPola(k.Liczbadni3), k.KodPrzerwy3.Text()},
      {LiczbaPola(k.Liczbadni4), k.KodPrzerwy4.Text()},
  }};
  for (const auto& [dni, kod] : okresy) {
    if (dni <= 0)
      continue;
    if (kod == "331") {
      w.DniChorobowe331 += dni;
      w.KodChorobowy331 = kod;
    } else {
      w.DniChoroboweInne += dni;
      w.KodChorobowyInny = kod;
    }
  }
}

void PoliczZKarty(WartosciMiesiaca& w) {
  const RekordKarty& k = w.karta;
  w.SkladkiPracownika = k.SkladkaChorobowa + k.SkladkaRentowa + k.SkladkaEmerytalna;
  w.RazemPotracenia = RazemPotracenKarty(k);
  w.PoPotraceniach = k.Brutto - w.RazemPotracenia;
  w.NettoMiesiaca = w.PoPotraceniach + LiczbaPola(k.ZasilekZUS) + LiczbaPola(k.ZWychowawczy) +
                    LiczbaPola(k.Rodzinny) + LiczbaPola(k.Pielegnacyjny);
  w.DniNieobecnosci = LiczbaPola(k.Pole102) + LiczbaPola(k.Pole108) + LiczbaPola(k.Pole112);
  PoliczDniChorobowe(w);
}

// The line's employee, with the switches of the month's card where it has one.
PodatnikListy PodatnikMiesiaca(const WartosciMiesiaca& w, const RekordListyDodatkowej& linia,
                               const OsobaKartoteki& osoba) {
  return PodatnikLiniiMiesiaca(linia, osoba, w.kartaOsoby ? &w.karta : nullptr);
}

// Adds one hours line of the month; `wziete`: the month's costs and relief
// the line took.
void DodajGodziny(WartosciMiesiaca& w, const RekordListyDodatkowej& linia,
                  const KosztyIUlga& wziete, const WartosciStawek& stawki,
                  const OsobaKartoteki& osoba) {
  w.NumerKontaListy = linia.NumerKontaROR.Text();
  const double brutto = LiczbaPola(linia.Brutto);
  w.BruttoGodzin = Grosze(w.BruttoGodzin + brutto);
  if (brutto > 0)
    ++w.LiczbaZnalezionych;
  // The line as its page stored it: its contributions, health parts and
  // tax, the month's costs and relief it took included.
  const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kGodziny, linia, wziete, stawki,
                                           PodatnikMiesiaca(w, linia, osoba).skladki);
  w.PodatekGodzin += z.podatek;
  w.SkladkiGodzin = Grosze(w.SkladkiGodzin + z.skladki);
  w.EmerytalnaList += z.emerytalna;
  w.RentowaList += z.rentowa;
  w.WyplataGodzin =
      Grosze(w.WyplataGodzin + LiczbaPola(linia.DoWyplaty) + LiczbaPola(linia.KwotaROR));
  w.ZdrowotnaGodzin = Grosze(w.ZdrowotnaGodzin + z.skladkaZdrowotna);
  w.ZdrowotnaZDIGodzin = Grosze(w.ZdrowotnaZDIGodzin + z.skladkaZDRI);
}

// Adds every additional-payments line of the month: its amounts and what it
// withheld; the kinds the month's lines pay show in the card's columns of
// those kinds, their sum over the lines.
void DodajDodatki(WartosciMiesiaca& w, const std::vector<RekordListyDodatkowej>& linie,
                  const WartosciStawek& stawki, const OsobaKartoteki& osoba) {
  std::array<double, 7> kwoty{};
  for (const RekordListyDodatkowej& linia : linie) {
    w.NumerKontaListy = linia.NumerKontaROR.Text();
    const double suma = SumaKwotLinii(linia);
    if (suma == 0)
      continue;
    if (suma > 0)
      ++w.LiczbaZnalezionych;
    const ZapisanaLiniaDodatkow p =
        LiniaDodatkowZapisana(stawki, linia, PodatnikMiesiaca(w, linia, osoba).skladki);
    if (p.razem <= 0) {
      w.KwotaDodatkow = Grosze(w.KwotaDodatkow + suma);
      continue;
    }
    for (std::size_t k = 0; k < kwoty.size(); ++k)
      kwoty[k] += p.kwoty[k];
    const double skladki = Grosze(p.emerytalna + p.rentowa + p.chorobowa);
    w.KwotaDodatkow = Grosze(w.KwotaDodatkow + p.razem);
    w.SkladkiDodatkow = Grosze(w.SkladkiDodatkow + skladki);
    w.EmerytalnaList += p.emerytalna;
    w.RentowaList += p.rentowa;
    w.ZdrowotnaDodatkow = Grosze(w.ZdrowotnaDodatkow + p.skladkaZdrowotna);
    w.ZdrowotnaZDIDodatkow = Grosze(w.ZdrowotnaZDIDodatkow + p.skladkaZDRI);
    w.PodatekDodatkow += p.podatek;
    w.DoWyplatyDodatkow = Grosze(w.DoWyplatyDodatkow + p.razem -
                                 Grosze(skladki + p.skladkaZdrowotna + p.skladkaZDRI + p.podatek));
  }
  if (kwoty[2] > 0)
    w.karta.Mieszkaniowy = Grosze(kwoty[2]);
  if (kwoty[3] > 0)
    w.karta.Wiejski = Grosze(kwoty[3]);
  if (kwoty[6] > 0)
    w.karta.Ekwiwalent = Grosze(kwoty[6]);
}

}  // namespace

double PodstawaSkladekMiesiaca(const WartosciMiesiaca& w) {
  return w.karta.PodstawaZUS + w.BruttoGodzin + w.PodstawaSkladekDodatkow;
}

std::string TekstMiesiaca(int miesiac) {
  static const std::array<const char*, 12> kNazwy = {
      "Styczeń----", "Luty-------", "Marzec-----", "Kwiecień---", "Maj--------", "Czerwiec---",
      "Lipiec-----", "Sierpień---", "Wrzesień---", "Październik", "Listopad---", "Grudzień---"};
  return kNazwy.at(miesiac - 1);
}

WartosciMiesiaca CzytajMiesiacWydruku(const OsobaKartoteki& osoba, int miesiac,
                                      const WartosciStawek& stawki, int& krok) {
  const std::string okres = osoba.rok + platform::Right("0" + std::to_string(miesiac), 2);
  WartosciMiesiaca w;
  krok = kKrokKarty;
  if (std::optional<RekordKarty> karta =
          PierwszaKartaOsoby(SciezkaPlikuKart(osoba, okres), osoba.klucz)) {
    ++w.LiczbaZnalezionych;
    w.kartaOsoby = true;
    w.karta = *karta;
    PoliczZKarty(w);
  }
  krok = kKrokGodzin;
  const std::string sciezkaGodzin =
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, osoba, okres);
  const std::vector<RekordListyDodatkowej> godziny = LinieOsobyPliku(sciezkaGodzin, osoba.klucz);
  if (!godziny.empty()) {
    const KosztyIUlgaGodzin wziete(sciezkaGodzin);
    for (std::size_t numer = 0; numer < godziny.size(); ++numer)
      DodajGodziny(w, godziny[numer], wziete.Linii(godziny[numer], numer), stawki, osoba);
  }
  krok = kKrokDodatkow;
  const std::vector<RekordListyDodatkowej> dodatki = LinieOsobyPliku(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, osoba, okres), osoba.klucz);
  DodajDodatki(w, dodatki, stawki, osoba);
  for (const RekordListyDodatkowej& linia : dodatki)
    w.PodstawaSkladekDodatkow += PodstawaSkladekLinii(linia);
  // Only a month the printout shows has its costs looked up in the lines.
  if (w.LiczbaZnalezionych > 0)
    w.KosztyMiesiaca = KosztyMiesiacaKartoteki(osoba, okres, w.karta, stawki);
  return w;
}

}  // namespace trelvin
