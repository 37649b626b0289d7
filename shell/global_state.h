// The program-wide variables through which the windows pass work to each other:
// the settings, the current payer, list and person, the rates of the list year and
// the record buffer that holds the fields of the per-person record read last.
// Every variable starts empty or zero and keeps its value until its next assignment.
//
// Types: texts are std::string; the 16-bit whole numbers of the records are held
// as int; money, rates and percentages, single or double precision in the
// records, are double; values whose kind a record does not fix are Variant.
#pragma once

#include <string>

#include "platform/variant.h"

namespace trelvin {

// A. Settings: the items of the settings file and two values of the start-up.
inline std::string HasloDostepu;     // access password, item 1
inline std::string WpisaneHaslo;     // password typed at start-up, or the new one after a change
inline std::string SciezkaDanych;    // data folder, item 2; root of every data path
inline std::string SkrotPlatnika;    // current payer's short name and folder name, item 3
inline std::string RodzajDrukarki;   // printer kind "A", "I" or "L", item 4
inline std::string SymbolZestawu;    // symbol of the list set processed together, item 6
inline std::string DataListy;        // list date "dd-mm-rrrr", item 8
inline std::string MarginesWydruku;  // prefix of every printed line

// B. Current payer: the fields of the payer register's record, in field order.
inline std::string NumerRekorduPlatnika;
inline std::string SkrotRekorduPlatnika;  // the payer shown in the payer window
inline std::string NazwaPlatnika;
inline std::string NazwiskoPlatnika;
inline std::string KodPocztowyPlatnika;
inline std::string UrzadSkarbowyPlatnika;
inline std::string UlicaPlatnika;
inline std::string NumerDomuPlatnika;
inline std::string Konto1Platnika;
inline std::string Konto2Platnika;
inline std::string Konto3Platnika;
inline std::string DodatkiStazowePlatnika;  // whether seniority allowances are paid
inline std::string WybraneKontoPlatnika;    // "0", "1" or "2": which account is used
inline std::string NipPlatnika;
inline std::string RegonPlatnika;
inline std::string PowiatPlatnika;
inline std::string WojewodztwoPlatnika;
inline std::string LokalPlatnika;
inline std::string GminaPlatnika;
inline std::string TelefonPlatnika;
inline std::string MiejscowoscPlatnika;
inline std::string RodzajPlatnika;
inline std::string PocztaPlatnika;
inline std::string PeselPlatnika;
inline std::string DataUrodzeniaPlatnika;
inline std::string ImiePlatnika;
inline std::string DowodPlatnika;  // identity card number
inline std::string NazwaSkroconaPlatnika;
inline std::string TerminPlatnosciZUS;      // due day of the social-insurance payment
inline double StawkaWypadkowaPlatnika = 0;  // accident insurance rate
inline platform::Variant KontaktPlatnika;
inline std::string SciezkaMojaFirma;      // <SciezkaDanych>\MojaFirma.txt
inline std::string KontoBankowePlatnika;  // the account WybraneKontoPlatnika chooses
inline std::string LiczbaPlatnikow;       // records of the payer register, as text

// C. Current list, person, paths and counters.
inline int LiczbaList = 0;  // lists read from the payer's list registry
inline std::string NazwaListy;
inline std::string SkrotListy;  // file stem of the chosen list; empty when none is chosen
inline std::string NumerListy;
inline std::string OpisListy;           // the chosen list's line as the list chooser shows it
inline std::string GrupaListy;          // group letter of the chosen list, in small letters
inline std::string GrupaOtwartejListy;  // group letter of the list open in the payroll window
inline std::string ZestawZUS;           // set symbols merged into the social-insurance transfer
inline std::string ZaznaczonaLista;     // registry line selected in the list editor
inline int TrybAktualizacjiListy = 0;   // 2 while the list editor holds a list taken for update
inline std::string OkresListy;          // period of the list: two-digit year and two-digit month
inline std::string OkresKarty;          // period of the monthly file read in loops over months
inline std::string TytulWydruku;        // title word of a printout
inline std::string SciezkaOsob;         // <SciezkaDanych>\<SkrotPlatnika>\person\<SkrotListy>.per
inline std::string SciezkaPlac;         // <SciezkaDanych>\<SkrotPlatnika>\bazy\<SkrotListy>.dta
inline std::string SciezkaDane;         // <SciezkaDanych>\dane\Dane.dta
inline std::string NazwiskoAdministratora;  // the person who prepares the lists
inline std::string ImieAdministratora;
inline std::string TrybNowejOsoby;  // "N" while a new person is being entered
inline int LiczbaOsob = 0;          // persons on the list; the next new person gets this number
inline int LiczbaWierszy = 0;       // rows of per-person tables
inline std::string NazwiskoWybranejOsoby;
inline std::string ImieWybranejOsoby;
inline std::string IdWybranejOsoby;  // PESEL, or passport number of a foreigner
inline std::string KodUbezpieczeniaWybranejOsoby;
inline int NumerWybranejOsoby = 0;
inline std::string ListaWybranejOsoby;  // list of the person chosen across all lists

// D. Printing state and the postal-code lookup's results.
inline int DrukPaskow = 0;           // 1 prints pay slips instead of the payroll list
inline int NumerStrony = 0;          // page of the list printout or of the annual card view
inline std::string LiniaPodwojna;    // heavy separator line of printed tables
inline std::string LiniaPojedyncza;  // light separator line between printed rows
inline std::string MiejscowoscZKodu;
inline std::string PocztaZKodu;
inline std::string GminaZKodu;
inline std::string PowiatZKodu;
inline std::string WojewodztwoZKodu;

// E. Rates of the list year, from its rates record.
inline std::string Stawka1;
inline std::string Stawka2;
inline std::string Stawka3;
inline std::string ProgI;
inline std::string ProgII;
inline std::string ProgIII;
inline std::string ProgIV;
inline std::string PodstawaDoKZP;
inline double MinBrutto = 0;  // minimum gross pay
inline double Trzynastka = 0;
inline double KwotaGRE = 0;
inline double PRKu = 0;
inline double KwPodstZDRwlasciciela = 0;  // health insurance base of an owner
inline platform::Variant KwPodstZUSswiadczSoc;
// Contribution rates as fractions, derived from the record's percentages.
inline double StawkaRentowa = 0;
inline double StawkaRentowaPracodawcy = 0;
inline double StawkaEmerytalna = 0;
inline double StawkaChorobowa = 0;
inline double StawkaWypadkowa = 0;
inline double StawkaKasyChorych = 0;  // health insurance
inline double StawkaFP = 0;
inline double StawkaFGSP = 0;
inline double StawkaZDI =
    0;  // rates field 30: the part of the health rate not deducted from the tax
inline double StawkaFEP = 0;
inline double StawkaZdrowotnaNieodliczana = 0;  // StawkaKasyChorych - StawkaZDI
inline double KasaChorych = 0;  // health contribution of the base pay, for the costs default

// F. Record buffer: the fields of the per-person record read last, by anyone.
inline std::string Poczatek;  // "<Poczatek>", the record's opening marker
inline std::string Koniec;    // "<koniec>", its closing marker
inline std::string Nazwisko;
inline std::string Imie;
inline std::string DrugieImie;
inline std::string Pesel;
inline std::string Nip;
inline std::string DowodOsobisty;
inline std::string KodUbezpieczenia;
inline std::string KodWyksztalcenia;
inline std::string DataUrodzenia;
inline std::string Obywatelstwo;
inline std::string MiejsceUrodzenia;
inline std::string ImieOjca;
inline std::string ImieMatki;
inline std::string Kod;  // postal code
inline std::string Miejscowosc;
inline std::string Ulica;
inline std::string NrDomu;
inline std::string Lokal;
inline std::string Gmina;
inline std::string Powiat;
inline std::string Wojewodztwo;
inline std::string Etat;
inline std::string Grupa;
inline std::string Telefon;
inline std::string UrzadSkarbowy;
inline std::string OddzialZUS;
inline std::string Poczta;
inline std::string NumerKontaROR;
inline std::string Paszport;
inline std::string Mail;
inline std::string Komorka;
inline std::string SkrPocztowa;
inline std::string NrUbezpieczenia;
inline std::string DataZatrudnienia;
inline std::string WskaznikFP;
inline std::string NumerIP;
inline std::string FGSP;
inline int StatusAktywnosci = 0;
inline int NumerOsoby = 0;
inline int FlagaEmerytalna = 0;
inline int FlagaWypadkowa = 0;
inline int FlagaRentowa = 0;
inline int FlagaZdrowotna = 0;
inline int FlagaChorobowa = 0;
inline double Zasadnicza = 0;  // base pay
inline double Funkcyjny = 0;
inline double Stazowy = 0;
inline double Premia = 0;
inline double Specjalny = 0;
inline double Inny = 0;
inline double Motywacyjny = 0;
inline double Wiejski = 0;
inline double Specjalistyczny = 0;
inline double Wychowawczy = 0;
inline double Trudnosciowy = 0;
inline double Ekwiwalent = 0;
inline double Nocny = 0;
inline double Wyrownania = 0;
inline double Szkodliwy = 0;
inline double Mieszkaniowy = 0;
inline double StawkaP = 0;
inline double KosztyUzyskania = 0;  // tax-deductible costs
inline double KwotaUlgi = 0;        // tax relief
inline double UlgaInwestycyjna = 0;
inline double ZastosStaPOD = 0;
inline double ZFMRata = 0;
inline double KZPRata = 0;
inline double KZPSkladka = 0;
inline double PotraceniaInne = 0;
inline double ZasilkiNaROR = 0;
inline double ZwiazekZawodowy = 0;  // trade union fee, a percentage by default
inline double Solidarnosc = 0;
inline double PZU = 0;
inline double Potracenie1 = 0;
inline double Potracenie2 = 0;
inline double Potracenie3 = 0;
inline double SkladkaZDRI = 0;
inline double KwotaUlgiZKarty = 0;
inline platform::Variant Pielegnacyjny;
inline platform::Variant Rodzinny;
inline platform::Variant ZWychowawczy;
inline platform::Variant ZasilekZUS;
inline platform::Variant IloscOsZR;
inline platform::Variant IloscOsZP;

}  // namespace trelvin
