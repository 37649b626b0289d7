// The month's card file of a payroll list, "<list><yymm>.dta" in the payer's
// "karta" folder: one record of 177 fields per computed employee, one field a
// line, in the order of the person file. It is the stored result of the month
// that every later printout, summary, tax form and transfer reads.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// Texts are std::string, single- and double-precision numbers double, 16-bit
// integers int, free items Variant (kept as read, so that a rewrite writes them
// back unchanged). Positions 1 to 58 and 87 mean what they mean in the pay
// record, with the month's amounts in place of the settings; positions where the
// pay record holds the contribution switches hold the month's contributions, and
// the switches stand in 152 to 156. The writer leaves the PoleNN items empty but
// for 102, 108, 112, 129, 130 and 157.
struct RekordKarty {
  std::string Poczatek;  // "<Poczatek>"
  std::string Nazwisko;  // without trailing blanks
  std::string Imie;
  platform::Variant Pesel;  // the key: PESEL, or the passport number of a foreigner
  std::string KodUbezpieczenia;
  double Zasadnicza = 0;  // the pay components of the month
  double Funkcyjny = 0;
  double Stazowy = 0;
  double Premia = 0;
  double Specjalny = 0;
  double Inny = 0;
  double Motywacyjny = 0;
  double Wiejski = 0;
  double Specjalistyczny = 0;
  double Wychowawczy = 0;
  double Trudnosciowy = 0;
  double Ekwiwalent = 0;
  double Nocny = 0;
  double Wyrownania = 0;
  double Szkodliwy = 0;
  double StawkaP = 0;  // the income-tax rate applied, a fraction
  platform::Variant Pole22;
  platform::Variant Pole23;
  platform::Variant Pole24;
  platform::Variant Pole25;
  platform::Variant Pole26;
  double ROR = 0;  // paid to the bank account
  platform::Variant Pole28;
  platform::Variant Pole29;
  double KosztyUzyskania = 0;
  double KwotaUlgi = 0;  // the monthly relief; 0 when the month has no tax
  double Mieszkaniowy = 0;
  platform::Variant Pole33;
  double UlgaInwestycyjna = 0;
  double ZastosStaPOD = 0;  // the tax rate the pay record sets
  std::string NumerKontaROR;
  platform::Variant Pole37;
  double ZFMRata = 0;
  platform::Variant Pole39;
  platform::Variant Pole40;
  double KZPRata = 0;
  double KZPSkladka = 0;
  double ZasilkiNaROR = 0;  // benefits paid to the bank account
  double PotraceniaInne = 0;
  double ZwiazekZawodowy = 0;
  double Solidarnosc = 0;
  double PZU = 0;
  double Potracenie2 = 0;
  double Potracenie3 = 0;  // deductions made after the benefits
  double Potracenie1 = 0;
  std::string Paszport;
  std::string Obywatelstwo;
  platform::Variant Pielegnacyjny;  // benefits paid with the pay and their person counts
  platform::Variant Rodzinny;
  platform::Variant ZWychowawczy;
  platform::Variant ZasilekZUS;
  platform::Variant IloscOsZR;
  platform::Variant IloscOsZP;
  double SredniaCH1 = 0;  // the four sick periods as the pay record holds them
  double Liczbadni1 = 0;
  std::string OkresOd1;
  std::string OkresDo1;
  platform::Variant KodPrzerwy1;
  platform::Variant Ch1Pr;
  double SredniaCH2 = 0;
  double Liczbadni2 = 0;
  platform::Variant OkresOd2;
  platform::Variant OkresDo2;
  platform::Variant KodPrzerwy2;
  platform::Variant Ch2Pr;
  double SredniaCH3 = 0;
  platform::Variant Liczbadni3;
  platform::Variant OkresOd3;
  platform::Variant OkresDo3;
  platform::Variant KodPrzerwy3;
  platform::Variant Ch3Pr;
  double SredniaCH4 = 0;
  platform::Variant Liczbadni4;
  platform::Variant OkresOd4;
  platform::Variant OkresDo4;
  platform::Variant KodPrzerwy4;
  platform::Variant Ch4Pr;
  platform::Variant KwotaCh1;  // sick pay of the four periods
  platform::Variant KwotaCh2;
  platform::Variant KwotaCh3;
  platform::Variant KwotaCh4;
  std::string Grupa;
  platform::Variant Pole88;
  double PodatekBrutto = 0;  // income tax before the health deduction
  platform::Variant Pole90;
  platform::Variant Pole91;
  platform::Variant Pole92;
  platform::Variant Pole93;
  platform::Variant Pole94;
  double SkladkaWypadkowa = 0;
  platform::Variant Pole96;
  platform::Variant Pole97;
  platform::Variant Pole98;
  platform::Variant Pole99;
  platform::Variant Pole100;
  double SkladkaRentowa = 0;
  platform::Variant Pole102;  // days of unpaid period 3
  platform::Variant Pole103;
  platform::Variant Pole104;
  platform::Variant Pole105;
  platform::Variant Pole106;
  double SkladkaEmerytalna = 0;
  platform::Variant Pole108;  // days of unpaid period 1
  platform::Variant Pole109;
  platform::Variant Pole110;
  platform::Variant Pole111;
  platform::Variant Pole112;  // days of unpaid period 2
  platform::Variant Pole113;
  platform::Variant Pole114;
  platform::Variant Pole115;
  int UrlopDni = 0;
  double UrlopStawka = 0;  // daily holiday rate
  std::string Kod;         // postal code
  std::string Miejscowosc;
  std::string Ulica;
  std::string NrDomu;
  std::string Lokal;
  platform::Variant Pole123;
  platform::Variant Pole124;
  platform::Variant Pole125;
  std::string DataUrodzenia;               // "dd-mm-rrrr"
  double StawkaZdrowotnaIndywidualna = 0;  // percent not deducted from the tax
  double StawkaDziennaChorobowa = 0;
  platform::Variant Pole129;  // the year's taxable pay beyond the bases before the month
  platform::Variant Pole130;  // the pay record's gross of the year before the month
  double SkladkaChorobowa = 0;
  double KasaChorych = 0;  // the health part deducted from the tax
  std::string DataListy;
  double PodatekNetto = 0;
  double Brutto = 0;
  double PodstawaPodatku = 0;
  platform::Variant Pole137;
  double PodstawaZdrowotna = 0;
  double StawkaZdrowotna = 0;  // the whole health percent
  double PodstawaZUS = 0;
  double StawkaEmerytalna = 0;  // contribution rates as fractions
  double StawkaRentowa = 0;
  double StawkaChorobowa = 0;
  double StawkaWypadkowa = 0;
  platform::Variant Pole145;
  double SkladkaZDRI = 0;  // the health part not deducted from the tax
  std::string Etat;
  double ChoroboweZUS = 0;
  double DoWyplaty = 0;  // paid in cash
  int Status = 0;        // 1: the writer writes active employees only
  double Chorobowe = 0;
  int FlagaEmerytalna = 0;  // the contribution switches of the pay record, 1 on
  int FlagaRentowa = 0;
  int FlagaChorobowa = 0;
  int FlagaWypadkowa = 0;
  int FlagaZdrowotna = 0;
  platform::Variant Pole157;  // the bridging-pension switch of the pay record, 1 on
  std::string WskaznikFP;     // "1": no Labour Fund base
  double PodstawaFP = 0;
  std::string FGSP;  // "1": no FGŚP base
  double PodstawaFGSP = 0;
  std::string DowodOsobisty;
  platform::Variant Pole163;
  platform::Variant Pole164;
  std::string UrzadSkarbowy;
  double StawkaRentowaPracodawcy = 0;
  double SklRentZP = 0;  // the employer's disability contribution
  double DniZasilkuMacierzynskiego = 0;
  double DniZasilkuZUS = 0;
  double Niedobor = 0;  // the deductions the pay could not cover, left unwithheld
  double ZasilkiDoWyplaty = 0;
  double PodatekOdZasilkow = 0;
  double UlgaNiewykorzystana = 0;
  double UlgaZastosowana = 0;
  double Urlopowe = 0;
  double ZasilekMacierzynski = 0;
  std::string Koniec;  // "<koniec>", as the person record holds it
};

// The number of items of one record.
inline constexpr int kPolaKarty = 177;

// The working copy beside a card file that a rewrite writes whole before it
// takes the file's place, so a rewrite that fails keeps the previous file.
inline constexpr char kTymczasowyKart[] = "tymcz.kar";

// Reads the next record's 177 items; a file that ends inside it is error 62.
RekordKarty CzytajRekordKarty(platform::RecordReader& plik);
// Writes the record's 177 items, one a line.
void ZapiszRekordKarty(platform::RecordWriter& plik, const RekordKarty& rekord);

// Every record of the file in order. Errors: 53 no file, 76 no folder, 62 a
// file that ends inside a record.
std::vector<RekordKarty> CzytajKarty(const std::string& sciezka);

// Which of the record's fields a reading takes, by their order in the file; the
// others it passes over unread.
using PolaKarty = std::bitset<kPolaKarty>;

// The place (from 0) in the file's order of the field `pole` of `rekord`; -1
// for an address that is no field of it.
int MiejscePolaKarty(const RekordKarty& rekord, const void* pole);

// The fields of the members named (&RekordKarty::Brutto, ...).
template <class... Typy>
PolaKarty WybierzPolaKarty(Typy RekordKarty::*... pola) {
  const RekordKarty wzor;
  PolaKarty wybrane;
  (wybrane.set(static_cast<std::size_t>(MiejscePolaKarty(wzor, &(wzor.*pola)))), ...);
  return wybrane;
}

// Reads the next record's 177 items, converting only the fields `pola` into
// `rekord`, whose other fields keep what they held; a file that ends inside the
// record is error 62, a field taken as CzytajRekordKarty takes it.
void CzytajPolaKarty(platform::RecordReader& plik, const PolaKarty& pola, RekordKarty& rekord);

// The key the additional lists' lines hold for the card's person.
std::string KluczLiniiKarty(const RekordKarty& karta);

}  // namespace trelvin
