// The program-wide variables through which the windows pass work to each other:
// the settings, the current payer, list and person, and the printing state.
// Every variable starts empty or zero and keeps its value until its next assignment.
// Each group is a struct inside the one object `stan`; the names the windows use
// are references to its members, so `stan = {}` starts the whole state anew.
//
// Types: texts are std::string; the 16-bit whole numbers of the records are held
// as int; money, rates and percentages, single or double precision in the
// records, are double; values whose kind a record does not fix are Variant.
#pragma once

#include <string>

#include "platform/variant.h"

namespace trelvin {

// A. Settings: the items of the settings file and two values of the start-up.
struct StanUstawien {
  std::string HasloDostepu;     // access password, item 1
  std::string WpisaneHaslo;     // password typed at start-up, or the new one after a change
  std::string SciezkaDanych;    // data folder, item 2; root of every data path
  std::string SkrotPlatnika;    // current payer's short name and folder name, item 3
  std::string RodzajDrukarki;   // printer kind "A", "I" or "L", item 4
  std::string SymbolZestawu;    // symbol of the list set processed together, item 6
  std::string DataListy;        // list date "dd-mm-rrrr", item 8
  std::string MarginesWydruku;  // prefix of every printed line
};

// B. Current payer: the fields of the payer register's record, in field order.
struct StanPlatnika {
  std::string NumerRekorduPlatnika;
  std::string SkrotRekorduPlatnika;  // the payer shown in the payer window
  std::string NazwaPlatnika;
  std::string NazwiskoPlatnika;
  std::string KodPocztowyPlatnika;
  std::string UrzadSkarbowyPlatnika;
  std::string UlicaPlatnika;
  std::string NumerDomuPlatnika;
  std::string Konto1Platnika;
  std::string Konto2Platnika;
  std::string Konto3Platnika;
  std::string DodatkiStazowePlatnika;  // whether seniority allowances are paid
  std::string WybraneKontoPlatnika;    // "0", "1" or "2": which account is used
  std::string NipPlatnika;
  std::string RegonPlatnika;
  std::string PowiatPlatnika;
  std::string WojewodztwoPlatnika;
  std::string LokalPlatnika;
  std::string GminaPlatnika;
  std::string TelefonPlatnika;
  std::string MiejscowoscPlatnika;
  std::string RodzajPlatnika;
  std::string PocztaPlatnika;
  std::string PeselPlatnika;
  std::string DataUrodzeniaPlatnika;
  std::string ImiePlatnika;
  std::string DowodPlatnika;  // identity card number
  std::string NazwaSkroconaPlatnika;
  std::string TerminPlatnosciZUS;      // due day of the social-insurance payment
  double StawkaWypadkowaPlatnika = 0;  // accident insurance rate
  platform::Variant KontaktPlatnika;
  std::string SciezkaMojaFirma;      // <SciezkaDanych>\MojaFirma.txt
  std::string KontoBankowePlatnika;  // the account WybraneKontoPlatnika chooses
  std::string LiczbaPlatnikow;       // records of the payer register, as text
};

// C. Current list, person, paths and counters.
struct StanListy {
  int LiczbaList = 0;  // lists read from the payer's list registry
  std::string NazwaListy;
  std::string SkrotListy;  // file stem of the chosen list; empty when none is chosen
  std::string NumerListy;
  std::string OpisListy;               // the chosen list's line as the list chooser shows it
  std::string GrupaListy;              // group letter of the chosen list, in small letters
  std::string GrupaOtwartejListy;      // group letter of the list open in the payroll window
  std::string ZestawZUS;               // set symbols merged into the social-insurance transfer
  std::string ZaznaczonaLista;         // registry line selected in the list editor
  int TrybAktualizacjiListy = 0;       // 2 while the list editor holds a list taken for update
  std::string OkresListy;              // period of the list: two-digit year and two-digit month
  std::string OkresKarty;              // period of the monthly file read in loops over months
  std::string TytulWydruku;            // title word of a printout
  std::string SciezkaOsob;             // <SciezkaDanych>\<SkrotPlatnika>\person\<SkrotListy>.per
  std::string SciezkaPlac;             // <SciezkaDanych>\<SkrotPlatnika>\bazy\<SkrotListy>.dta
  std::string SciezkaDane;             // <SciezkaDanych>\dane\Dane.dta
  std::string NazwiskoAdministratora;  // the person who prepares the lists
  std::string ImieAdministratora;
  std::string TrybNowejOsoby;  // "N" while a new person is being entered
  int LiczbaOsob = 0;          // persons on the list; the next new person gets this number
  int LiczbaWierszy = 0;       // rows of per-person tables
  std::string NazwiskoWybranejOsoby;
  std::string ImieWybranejOsoby;
  std::string IdWybranejOsoby;  // PESEL, or passport number of a foreigner
  std::string KodUbezpieczeniaWybranejOsoby;
  int NumerWybranejOsoby = 0;
  std::string ListaWybranejOsoby;  // list of the person chosen across all lists
};

// D. Printing state and the postal-code lookup's results.
struct StanWydruku {
  int DrukPaskow = 0;           // 1 prints pay slips instead of the payroll list
  int NumerStrony = 0;          // page of the list printout or of the annual card view
  std::string LiniaPodwojna;    // heavy separator line of printed tables
  std::string LiniaPojedyncza;  // light separator line between printed rows
  std::string MiejscowoscZKodu;
  std::string PocztaZKodu;
  std::string GminaZKodu;
  std::string PowiatZKodu;
  std::string WojewodztwoZKodu;
};

// The whole shared state in one object, so that one assignment starts it anew.
struct StanProgramu {
  StanUstawien ustawienia;
  StanPlatnika platnik;
  StanListy lista;
  StanWydruku wydruk;
};
inline StanProgramu stan;

// The names every window uses, each a reference to its member of `stan`.

// A. Settings.
inline std::string& HasloDostepu = stan.ustawienia.HasloDostepu;
inline std::string& WpisaneHaslo = stan.ustawienia.WpisaneHaslo;
inline std::string& SciezkaDanych = stan.ustawienia.SciezkaDanych;
inline std::string& SkrotPlatnika = stan.ustawienia.SkrotPlatnika;
inline std::string& RodzajDrukarki = stan.ustawienia.RodzajDrukarki;
inline std::string& SymbolZestawu = stan.ustawienia.SymbolZestawu;
inline std::string& DataListy = stan.ustawienia.DataListy;
inline std::string& MarginesWydruku = stan.ustawienia.MarginesWydruku;

// B. Current payer.
inline std::string& NumerRekorduPlatnika = stan.platnik.NumerRekorduPlatnika;
inline std::string& SkrotRekorduPlatnika = stan.platnik.SkrotRekorduPlatnika;
inline std::string& NazwaPlatnika = stan.platnik.NazwaPlatnika;
inline std::string& NazwiskoPlatnika = stan.platnik.NazwiskoPlatnika;
inline std::string& KodPocztowyPlatnika = stan.platnik.KodPocztowyPlatnika;
inline std::string& UrzadSkarbowyPlatnika = stan.platnik.UrzadSkarbowyPlatnika;
inline std::string& UlicaPlatnika = stan.platnik.UlicaPlatnika;
inline std::string& NumerDomuPlatnika = stan.platnik.NumerDomuPlatnika;
inline std::string& Konto1Platnika = stan.platnik.Konto1Platnika;
inline std::string& Konto2Platnika = stan.platnik.Konto2Platnika;
inline std::string& Konto3Platnika = stan.platnik.Konto3Platnika;
inline std::string& DodatkiStazowePlatnika = stan.platnik.DodatkiStazowePlatnika;
inline std::string& WybraneKontoPlatnika = stan.platnik.WybraneKontoPlatnika;
inline std::string& NipPlatnika = stan.platnik.NipPlatnika;
inline std::string& RegonPlatnika = stan.platnik.RegonPlatnika;
inline std::string& PowiatPlatnika = stan.platnik.PowiatPlatnika;
inline std::string& WojewodztwoPlatnika = stan.platnik.WojewodztwoPlatnika;
inline std::string& LokalPlatnika = stan.platnik.LokalPlatnika;
inline std::string& GminaPlatnika = stan.platnik.GminaPlatnika;
inline std::string& TelefonPlatnika = stan.platnik.TelefonPlatnika;
inline std::string& MiejscowoscPlatnika = stan.platnik.MiejscowoscPlatnika;
inline std::string& RodzajPlatnika = stan.platnik.RodzajPlatnika;
inline std::string& PocztaPlatnika = stan.platnik.PocztaPlatnika;
inline std::string& PeselPlatnika = stan.platnik.PeselPlatnika;
inline std::string& DataUrodzeniaPlatnika = stan.platnik.DataUrodzeniaPlatnika;
inline std::string& ImiePlatnika = stan.platnik.ImiePlatnika;
inline std::string& DowodPlatnika = stan.platnik.DowodPlatnika;
inline std::string& NazwaSkroconaPlatnika = stan.platnik.NazwaSkroconaPlatnika;
inline std::string& TerminPlatnosciZUS = stan.platnik.TerminPlatnosciZUS;
inline double& StawkaWypadkowaPlatnika = stan.platnik.StawkaWypadkowaPlatnika;
inline platform::Variant& KontaktPlatnika = stan.platnik.KontaktPlatnika;
inline std::string& SciezkaMojaFirma = stan.platnik.SciezkaMojaFirma;
inline std::string& KontoBankowePlatnika = stan.platnik.KontoBankowePlatnika;
inline std::string& LiczbaPlatnikow = stan.platnik.LiczbaPlatnikow;

// C. Current list, person, paths and counters.
inline int& LiczbaList = stan.lista.LiczbaList;
inline std::string& NazwaListy = stan.lista.NazwaListy;
inline std::string& SkrotListy = stan.lista.SkrotListy;
inline std::string& NumerListy = stan.lista.NumerListy;
inline std::string& OpisListy = stan.lista.OpisListy;
inline std::string& GrupaListy = stan.lista.GrupaListy;
inline std::string& GrupaOtwartejListy = stan.lista.GrupaOtwartejListy;
inline std::string& ZestawZUS = stan.lista.ZestawZUS;
inline std::string& ZaznaczonaLista = stan.lista.ZaznaczonaLista;
inline int& TrybAktualizacjiListy = stan.lista.TrybAktualizacjiListy;
inline std::string& OkresListy = stan.lista.OkresListy;
inline std::string& OkresKarty = stan.lista.OkresKarty;
inline std::string& TytulWydruku = stan.lista.TytulWydruku;
inline std::string& SciezkaOsob = stan.lista.SciezkaOsob;
inline std::string& SciezkaPlac = stan.lista.SciezkaPlac;
inline std::string& SciezkaDane = stan.lista.SciezkaDane;
inline std::string& NazwiskoAdministratora = stan.lista.NazwiskoAdministratora;
inline std::string& ImieAdministratora = stan.lista.ImieAdministratora;
inline std::string& TrybNowejOsoby = stan.lista.TrybNowejOsoby;
inline int& LiczbaOsob = stan.lista.LiczbaOsob;
inline int& LiczbaWierszy = stan.lista.LiczbaWierszy;
inline std::string& NazwiskoWybranejOsoby = stan.lista.NazwiskoWybranejOsoby;
inline std::string& ImieWybranejOsoby = stan.lista.ImieWybranejOsoby;
inline std::string& IdWybranejOsoby = stan.lista.IdWybranejOsoby;
inline std::string& KodUbezpieczeniaWybranejOsoby = stan.lista.KodUbezpieczeniaWybranejOsoby;
inline int& NumerWybranejOsoby = stan.lista.NumerWybranejOsoby;
inline std::string& ListaWybranejOsoby = stan.lista.ListaWybranejOsoby;

// D. Printing state and the postal-code lookup.
inline int& DrukPaskow = stan.wydruk.DrukPaskow;
inline int& NumerStrony = stan.wydruk.NumerStrony;
inline std::string& LiniaPodwojna = stan.wydruk.LiniaPodwojna;
inline std::string& LiniaPojedyncza = stan.wydruk.LiniaPojedyncza;
inline std::string& MiejscowoscZKodu = stan.wydruk.MiejscowoscZKodu;
inline std::string& PocztaZKodu = stan.wydruk.PocztaZKodu;
inline std::string& GminaZKodu = stan.wydruk.GminaZKodu;
inline std::string& PowiatZKodu = stan.wydruk.PowiatZKodu;
inline std::string& WojewodztwoZKodu = stan.wydruk.WojewodztwoZKodu;

}  // namespace trelvin
