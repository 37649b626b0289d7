// Whole months of one employee through the wage calculation as values: the
// rates, pay and person records and the list date in, the month's amounts out;
// the messages the calculation hands back instead of showing them; and the same
// records giving the same month whatever was computed before.
#include "payroll/wylicz.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "payroll/karta_z_wynikow.h"
#include "payroll/piekarnia_fixture.h"
#include "payroll/produkcja_fixture.h"
#include "payroll/wyniki_placy.h"
#include "platform/dialogs.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "testkit/rekordy_testowe.h"

// The names stay in a namespace of their own: the folder's test files are
// compiled together in batches.
namespace trelvin::testy_wylicz {
namespace {

namespace mb = platform::mb;
using piekarnia::OsobaPrzykladu;
using piekarnia::PlacaPrzykladu;
using produkcja::OsobaProdukcji;
using produkcja::PlacaProdukcji;
using produkcja::StawkiProdukcji;

// The record of 2026 the program ships: 12 % up to 120000 and 32 % above,
// pension 19.52 % of both sides, disability 1.5 % the employee's and 6.5 % the
// employer's, sickness 2.45 %, accident 1.67 %, health 9 % none of which comes
// off the tax, the ceiling 282600.
RekordStawek Stawki2026() {
  RekordStawek r;
  r.Stawka1 = "12";
  r.Stawka2 = "32";
  r.Stawka3 = "";
  r.Stawka4 = "";
  r.ProgI = "120000";
  r.ProgII = "";
  r.ProgIII = "";
  r.ProgIV = "";
  r.KwotaUlgi = 300;
  r.KosztyUzyskania = 250;
  r.Ubrent = 1.5;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = .1;
  r.MinBrutto = 4806;
  r.Trzynastka = 8.5;
  r.KwotaGRE = 282600;
  r.PRKu = 300;
  r.StZDI = 9;
  r.KwPodstZDRwlasciciela = 0;
  r.KwPodstZUSswiadczSoc = 0;
  r.PodstawaDoKZP = "brutto";
  r.SklRentPrd = 6.5;
  r.StaFEP = 0;
  r.Rok = "2026";
  return r;
}

// The record of 2018 as the rates window saves it: 18 % up to 85528 and 32 %
// above, relief 46.33 and costs 111.25 (139.06 for commuters), disability 1.5 %
// and the employer's 6.5 %, pension 19.52 %, sickness 2.45 %, accident 1.67 %,
// health 9 % of which 1.25 % is not deducted from the tax, the ceiling 133290.
RekordStawek Stawki2018() {
  RekordStawek r;
  r.Stawka1 = "18";
  r.Stawka2 = "32";
  r.Stawka3 = "";
  r.Stawka4 = "";
  r.ProgI = "85528";
  r.ProgII = "";
  r.ProgIII = "";
  r.ProgIV = "";
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Ubrent = 1.5;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = .1;
  r.DniPracy = 21;
  r.ZR = 0;
  r.Solid = 0;
  r.SklZWZ = 1;
  r.ZPielegnacyjny = 153;
  r.SklKZP = 0;
  r.SklPZU = 0;
  r.MinBrutto = 2100;
  r.Trzynastka = 8.5;
  r.KwotaGRE = 133290;
  r.PRKu = 139.06;
  r.StZDI = 1.25;
  r.KwPodstZDRwlasciciela = 3554.93;
  r.KwPodstZUSswiadczSoc = 2665.8;
  r.PodstawaDoKZP = "";
  r.SklRentPrd = 6.5;
  r.StaFEP = 1.5;
  r.Rok = "2018";
  r.ImieAdministratora = "Elżbieta";
  r.NazwiskoAdministratora = "Kaczmarek";
  return r;
}

// The record of 2009: two tax rates, disability 1.5 % and the employer's 4.5 %,
// health 9 % of which 7.75 % comes off the tax.
RekordStawek Stawki2009() {
  return StawkiProdukcji("2009", 1.5, 4.5);
}

// The record of 2010: as 2009 with the monthly relief, the usual costs and the
// commuter's costs.
RekordStawek Stawki2010() {
  RekordStawek r = Stawki2009();
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.MinBrutto = 1317;
  r.PRKu = 139.06;
  r.Rok = "2010";
  return r;
}

// The month of the list date for the employee of the two records, found in the
// person file; the messages name the pay record's surname.
DaneWyliczenia Miesiac(RekordStawek stawki, RekordPlacy placa, RekordOsoby osoba,
                       const std::string& dataListy) {
  DaneWyliczenia d;
  d.stawki = StawkiZRekordu(stawki, 0);
  d.nazwiskoOsoby = placa.Nazwisko;
  d.placa = std::move(placa);
  d.osoba = std::move(osoba);
  d.dataListy = dataListy;
  return d;
}

// --- January 2026: a full-time employee with base pay 4000 ---

DaneWyliczenia Nowak2026() {
  RekordOsoby osoba = testkit::Osoba("NOWAK", "JAN", "80051512341", 1);
  osoba.DataUrodzenia = "15-05-1980";
  osoba.Etat = "  1  1";
  osoba.Grupa = "a";
  RekordPlacy placa = testkit::Placa("NOWAK", "JAN", "80051512341", 1);
  placa.Zasadnicza = 4000;
  placa.DataZatrudnienia = "01-01-2026";
  placa.KosztyUzyskania = 250;
  placa.KwotaUlgi = 300;
  placa.Emerytalna = 1;
  placa.Rentowa = 1;
  placa.Chorobowa = 1;
  placa.Wypadkowa = 1;
  placa.Zdrowotna = 1;
  return Miesiac(Stawki2026(), placa, osoba, "31-01-2026");
}

// --- March 2018: the employees of a bakery in Kalisz ---

// Full time, base pay 4370, a bonus of 10 %, hired on 01-09-2004, five days of
// sick pay paid by the employer (code 331, 80 % of 128.37); January and
// February brought 10750.20 gross.
DaneWyliczenia Wisniewski2018() {
  RekordPlacy placa = PlacaPrzykladu("WIŚNIEWSKI", "TOMASZ", "78051201234", 4370, "01-09-2004", 1);
  placa.Premia = 0.1;
  placa.SredniaCH1 = 128.37;
  placa.Liczbadni1 = 5;
  placa.OkresOd1 = "05-03-2018";
  placa.OkresDo1 = "09-03-2018";
  placa.KodPrzerwy1 = "331";
  placa.Ch1Pr = "80";
  placa.KwotaCh1 = 513.5;
  placa.BruttoOd01 = 10750.2;
  return Miesiac(
      Stawki2018(), placa,
      OsobaPrzykladu("WIŚNIEWSKI", "TOMASZ", "78051201234", "12-05-1978", "  1  1", "a", 1),
      "31-03-2018");
}

// Half time of a full-time base pay of 3650, a teacher (group "n") hired on
// 15-06-2014, four days of unpaid leave; 3759.50 gross before March.
DaneWyliczenia Zielinska2018() {
  RekordPlacy placa = PlacaPrzykladu("ZIELIŃSKA", "ANNA", "72110305682", 3650, "15-06-2014", 2);
  placa.BZP1dni = 4;
  placa.BZP1Od = "12-03-2018";
  placa.BZP1Do = "15-03-2018";
  placa.BZP1Kod = "111";
  placa.BruttoOd01 = 3759.5;
  return Miesiac(Stawki2018(), placa,
                 OsobaPrzykladu("ZIELIŃSKA", "ANNA", "72110305682", "03-11-1972", "  1  2", "n", 2),
                 "31-03-2018");
}

// A director paid 30000 a month whose year passes the first limit in March.
DaneWyliczenia Dabrowski2018() {
  RekordPlacy placa =
      PlacaPrzykladu("DĄBROWSKI", "KRZYSZTOF", "65081709876", 30000, "02-04-2015", 1);
  placa.BruttoOd01 = 80000;
  return Miesiac(
      Stawki2018(), placa,
      OsobaPrzykladu("DĄBROWSKI", "KRZYSZTOF", "65081709876", "17-08-1965", "  1  1", "a", 1),
      "31-03-2018");
}

// A contract worker (group "u") without social insurance: base 3000, no costs,
// and an investment relief.
DaneWyliczenia Zleceniobiorca2018(const std::string& nazwisko, const std::string& imie,
                                  const std::string& pesel, const std::string& urodzony,
                                  double ulgaInwestycyjna) {
  RekordPlacy placa = PlacaPrzykladu(nazwisko, imie, pesel, 3000, "01-02-2016", 1);
  placa.KosztyUzyskania = 0;
  placa.Wypadkowa = 0;
  placa.Rentowa = 0;
  placa.Emerytalna = 0;
  placa.Chorobowa = 0;
  placa.UlgaInwestycyjna = ulgaInwestycyjna;
  return Miesiac(Stawki2018(), placa,
                 OsobaPrzykladu(nazwisko, imie, pesel, urodzony, "  1  1", "u", 1), "31-03-2018");
}

DaneWyliczenia NowakZUlga300() {
  return Zleceniobiorca2018("NOWAK", "PIOTR", "85020354321", "03-02-1985", 300);
}

DaneWyliczenia LisZUlga100() {
  return Zleceniobiorca2018("LIS", "MAREK", "87071598765", "15-07-1987", 100);
}

// --- March 2009: the production list of a payer in Łódź ---

const char kKowalska[] = "85031512345";
const char kNowak[] = "90010154321";
const char kBezOsoby[] = "66020223456";

DaneWyliczenia Kowalska2009() {
  return Miesiac(Stawki2009(), PlacaProdukcji("KOWALSKA", kKowalska, 1),
                 OsobaProdukcji("KOWALSKA", kKowalska, 1), "15-03-2009");
}

// March of her settled holiday block: a daily rate of 150,50 and one holiday
// day, the 10th, of 8 hours.
MiesiacUrlopow MarzecUrlopow() {
  MiesiacUrlopow m;
  m.UrlopowaStawka = "150,50";
  for (int d = 0; d < 31; ++d)
    m.Dni[d] = {d + 1, ""};
  m.Dni[9].Wpis = "U8";
  return m;
}

DaneWyliczenia Kowalska2009ZUrlopem() {
  DaneWyliczenia d = Kowalska2009();
  d.urlop = MarzecUrlopow();
  return d;
}

// The owner: insurance code "051000", group "w" with the Labour Fund indicator
// "2", the owner's health base 3554.93.
DaneWyliczenia Wlascicielka2009() {
  DaneWyliczenia d = Kowalska2009();
  d.stawki.KwPodstZDRwlasciciela = 3554.93;
  d.placa.KodUbezpieczenia = "051000";
  d.osoba.KodUbezpieczenia = "051000";
  d.osoba.Grupa = "w";
  d.osoba.WskaznikFP = "2";
  return d;
}

// Nowak, the person file's last record: half time, group "n", born 01-01-1990.
RekordOsoby OstatniaOsobaProdukcji() {
  RekordOsoby r = OsobaProdukcji("NOWAK", kNowak, 2);
  r.Etat = "  1  2";
  r.Grupa = "n";
  r.DataUrodzenia = "01-01-1990";
  return r;
}

// An employee of the pay file whom the person file does not hold: the
// calculation is given the person file's last record.
DaneWyliczenia BezOsoby2009() {
  DaneWyliczenia d = Miesiac(Stawki2009(), PlacaProdukcji("BEZOSOBY", kBezOsoby, 3),
                             OstatniaOsobaProdukcji(), "15-03-2009");
  d.osobaZnaleziona = false;
  return d;
}

// The same, with a last person record that has no birth date.
DaneWyliczenia BezOsobyIBezDatyUrodzenia2009() {
  DaneWyliczenia d = Miesiac(Stawki2009(), PlacaProdukcji("KOWALSKA", kKowalska, 1),
                             OsobaProdukcji("NOWAK", kNowak, 1), "15-03-2009");
  d.osoba.DataUrodzenia = "";
  d.osobaZnaleziona = false;
  return d;
}

// The record of 2008, the rates file's last: disability 6 % for both sides
// together, no employer's rate of its own.
RekordStawek Stawki2008() {
  return StawkiProdukcji("2008", 6, 0);
}

// Kowalska in September 2019, born on the given day; the year has no record
// of its own, so the rates file's last one holds.
DaneWyliczenia Kowalska2019(const std::string& urodzona) {
  DaneWyliczenia d = Kowalska2009();
  d.stawki = StawkiZRekordu(Stawki2008(), 0);
  d.dataListy = "15-09-2019";
  d.osoba.DataUrodzenia = urodzona;
  return d;
}

DaneWyliczenia NieczytelnaDataUrodzenia2019() {
  return Kowalska2019("31-02-1995");
}

// Sick days of the second period typed as a word, with the March holiday.
DaneWyliczenia DniChorobySlowem2009() {
  DaneWyliczenia d = Kowalska2009ZUrlopem();
  d.placa.Liczbadni2 = "dwa";
  return d;
}

// Wójcik of the January 2010 list, number 0 of the person file, sick days
// typed as a word.
DaneWyliczenia Wojcik2010() {
  RekordOsoby osoba = testkit::Osoba("WÓJCIK", "MAŁGORZATA", "80052254321", 0);
  osoba.DataUrodzenia = "15-03-1975";
  osoba.Etat = "  1  1";
  osoba.Grupa = "a";
  osoba.DataZatrudnienia = "01-09-2005";
  RekordPlacy placa = testkit::Placa("WÓJCIK", "MAŁGORZATA", "80052254321", 1);
  placa.Zasadnicza = 3000;
  placa.DataZatrudnienia = "01-09-2005";
  placa.Grupa = "a";
  placa.Liczbadni2 = "dwa";
  return Miesiac(Stawki2010(), placa, osoba, "15-01-2010");
}

// --- The month's amounts by name ---

struct PoleWyniku {
  const char* nazwa;
  double WynikiPlacy::*pole;
};

const PoleWyniku kPolaWynikow[] = {
    {"UrlopStawka", &WynikiPlacy::UrlopStawka},
    {"Urlopowe", &WynikiPlacy::Urlopowe},
    {"StawkaDziennaChorobowa", &WynikiPlacy::StawkaDziennaChorobowa},
    {"Chorobowe", &WynikiPlacy::Chorobowe},
    {"ZasilekMacierzynski", &WynikiPlacy::ZasilekMacierzynski},
    {"ChoroboweZUS", &WynikiPlacy::ChoroboweZUS},
    {"DniZasilkuMacierzynskiego", &WynikiPlacy::DniZasilkuMacierzynskiego},
    {"DniZasilkuZUS", &WynikiPlacy::DniZasilkuZUS},
    {"ZasadniczaMiesiaca", &WynikiPlacy::ZasadniczaMiesiaca},
    {"FunkcyjnyMiesiaca", &WynikiPlacy::FunkcyjnyMiesiaca},
    {"StazowyMiesiaca", &WynikiPlacy::StazowyMiesiaca},
    {"PremiaMiesiaca", &WynikiPlacy::PremiaMiesiaca},
    {"SpecjalnyMiesiaca", &WynikiPlacy::SpecjalnyMiesiaca},
    {"InnyMiesiaca", &WynikiPlacy::InnyMiesiaca},
    {"MotywacyjnyMiesiaca", &WynikiPlacy::MotywacyjnyMiesiaca},
    {"WiejskiMiesiaca", &WynikiPlacy::WiejskiMiesiaca},
    {"SpecjalistycznyMiesiaca", &WynikiPlacy::SpecjalistycznyMiesiaca},
    {"WychowawczyMiesiaca", &WynikiPlacy::WychowawczyMiesiaca},
    {"TrudnosciowyMiesiaca", &WynikiPlacy::TrudnosciowyMiesiaca},
    {"EkwiwalentMiesiaca", &WynikiPlacy::EkwiwalentMiesiaca},
    {"NocnyMiesiaca", &WynikiPlacy::NocnyMiesiaca},
    {"WyrownaniaMiesiaca", &WynikiPlacy::WyrownaniaMiesiaca},
    {"SzkodliwyMiesiaca", &WynikiPlacy::SzkodliwyMiesiaca},
    {"MieszkaniowyMiesiaca", &WynikiPlacy::MieszkaniowyMiesiaca},
    {"Brutto", &WynikiPlacy::Brutto},
    {"BruttoBezChorobowego", &WynikiPlacy::BruttoBezChorobowego},
    {"PodstawaZUS", &WynikiPlacy::PodstawaZUS},
    {"SkladkaEmerytalna", &WynikiPlacy::SkladkaEmerytalna},
    {"SkladkaRentowa", &WynikiPlacy::SkladkaRentowa},
    {"SklRentZP", &WynikiPlacy::SklRentZP},
    {"SkladkaChorobowa", &WynikiPlacy::SkladkaChorobowa},
    {"SkladkaWypadkowa", &WynikiPlacy::SkladkaWypadkowa},
    {"KosztyUzyskaniaMiesiaca", &WynikiPlacy::KosztyUzyskaniaMiesiaca},
    {"PodstawaPodatku", &WynikiPlacy::PodstawaPodatku},
    {"PodstawaZdrowotna", &WynikiPlacy::PodstawaZdrowotna},
    {"StawkaZdrowotna", &WynikiPlacy::StawkaZdrowotna},
    {"StawkaZdrowotnaIndywidualna", &WynikiPlacy::StawkaZdrowotnaIndywidualna},
    {"SkladkaZDRIMiesiaca", &WynikiPlacy::SkladkaZDRIMiesiaca},
    {"StawkaPMiesiaca", &WynikiPlacy::StawkaPMiesiaca},
    {"PodatekBrutto", &WynikiPlacy::PodatekBrutto},
    {"UlgaZastosowana", &WynikiPlacy::UlgaZastosowana},
    {"UlgaNiewykorzystana", &WynikiPlacy::UlgaNiewykorzystana},
    {"UlgaInwestycyjnaMiesiaca", &WynikiPlacy::UlgaInwestycyjnaMiesiaca},
    {"PodatekNetto", &WynikiPlacy::PodatekNetto},
    {"PodatekKasa", &WynikiPlacy::PodatekKasa},
    {"ZwiazekZawodowyMiesiaca", &WynikiPlacy::ZwiazekZawodowyMiesiaca},
    {"SolidarnoscMiesiaca", &WynikiPlacy::SolidarnoscMiesiaca},
    {"Potracenie1Miesiaca", &WynikiPlacy::Potracenie1Miesiaca},
    {"Potracenie2Miesiaca", &WynikiPlacy::Potracenie2Miesiaca},
    {"Potracenie3Miesiaca", &WynikiPlacy::Potracenie3Miesiaca},
    {"PotraceniaInneMiesiaca", &WynikiPlacy::PotraceniaInneMiesiaca},
    {"PZUMiesiaca", &WynikiPlacy::PZUMiesiaca},
    {"ZFMRataMiesiaca", &WynikiPlacy::ZFMRataMiesiaca},
    {"KZPRataMiesiaca", &WynikiPlacy::KZPRataMiesiaca},
    {"KZPSkladkaMiesiaca", &WynikiPlacy::KZPSkladkaMiesiaca},
    {"PotraceniaOgolem", &WynikiPlacy::PotraceniaOgolem},
    {"Netto", &WynikiPlacy::Netto},
    {"DoWyplaty", &WynikiPlacy::DoWyplaty},
    {"KwotaROR", &WynikiPlacy::KwotaROR},
    {"Niedobor", &WynikiPlacy::Niedobor},
    {"PodatekZUS", &WynikiPlacy::PodatekZUS},
    {"SkladkiOdZUS", &WynikiPlacy::SkladkiOdZUS},
    {"PodatekOdZasilkow", &WynikiPlacy::PodatekOdZasilkow},
    {"ZasilkiNaRORMiesiaca", &WynikiPlacy::ZasilkiNaRORMiesiaca},
    {"ZasilkiDoWyplaty", &WynikiPlacy::ZasilkiDoWyplaty},
    {"PodstawaFP", &WynikiPlacy::PodstawaFP},
    {"PodstawaFGSP", &WynikiPlacy::PodstawaFGSP},
    {"KasaChorych", &WynikiPlacy::KasaChorych},
};

std::string NazwaPola(double WynikiPlacy::*pole) {
  for (const PoleWyniku& p : kPolaWynikow) {
    if (p.pole == pole)
      return p.nazwa;
  }
  return "?";
}

std::string Liczba(double wartosc) {
  std::ostringstream tekst;
  tekst << std::setprecision(17) << wartosc;
  return tekst.str();
}

std::string Opis(const Komunikat& k) {
  return k.tekst + " | " + std::to_string(k.styl) + " | " + k.tytul;
}

std::vector<std::string> Opisy(const std::vector<Komunikat>& komunikaty) {
  std::vector<std::string> opisy;
  for (const Komunikat& k : komunikaty)
    opisy.push_back(Opis(k));
  return opisy;
}

// Every amount of the month's results, one "name=value" a line.
std::vector<std::string> OpisWynikow(const WynikiPlacy& w) {
  std::vector<std::string> opis = {"UrlopDni=" + std::to_string(w.UrlopDni)};
  for (const PoleWyniku& p : kPolaWynikow)
    opis.push_back(std::string(p.nazwa) + "=" + Liczba(w.*p.pole));
  for (const auto& [nazwa, pole] : {std::pair{"PielegnacyjnyMiesiaca", &w.PielegnacyjnyMiesiaca},
                                    std::pair{"RodzinnyMiesiaca", &w.RodzinnyMiesiaca},
                                    std::pair{"ZWychowawczyMiesiaca", &w.ZWychowawczyMiesiaca},
                                    std::pair{"ZasilekZUSMiesiaca", &w.ZasilekZUSMiesiaca},
                                    std::pair{"IloscOsZRMiesiaca", &w.IloscOsZRMiesiaca},
                                    std::pair{"IloscOsZPMiesiaca", &w.IloscOsZPMiesiaca}})
    opis.push_back(std::string(nazwa) + "=" + pole->Text());
  opis.push_back("NumerKontaROR=" + w.NumerKontaROR);
  return opis;
}

// Everything the calculation hands back: the results, the pay items it
// changed, the rates it applied and the messages.
std::vector<std::string> OpisCalosci(const WynikWyliczenia& w) {
  std::vector<std::string> opis = OpisWynikow(w.wyniki);
  opis.push_back("policzony=" + std::to_string(w.policzony));
  const SkladnikiPoWyliczeniu& s = w.skladniki;
  for (const auto& [nazwa, wartosc] :
       {std::pair{"Stazowy", s.Stazowy}, std::pair{"Wiejski", s.Wiejski},
        std::pair{"Mieszkaniowy", s.Mieszkaniowy}, std::pair{"Motywacyjny", s.Motywacyjny},
        std::pair{"Premia", s.Premia}, std::pair{"KwotaUlgi", s.KwotaUlgi}})
    opis.push_back(std::string(nazwa) + "=" + Liczba(wartosc));
  opis.push_back("DataUrodzenia=" + s.DataUrodzenia);
  const StawkiRoku& r = w.stawki;
  for (const std::string* tekst :
       {&r.Stawka1, &r.Stawka2, &r.Stawka3, &r.ProgI, &r.ProgII, &r.PodstawaDoKZP})
    opis.push_back("stawka=" + *tekst);
  for (double wartosc : {r.MinBrutto, r.KwotaGRE, r.PRKu, r.KwPodstZDRwlasciciela, r.StawkaRentowa,
                         r.StawkaRentowaPracodawcy, r.StawkaEmerytalna, r.StawkaChorobowa,
                         r.StawkaWypadkowa, ProcentKasyChorych(r), ProcentZDI(r)})
    opis.push_back("stawka=" + Liczba(wartosc));
  for (const std::string& komunikat : Opisy(w.komunikaty))
    opis.push_back("komunikat=" + komunikat);
  return opis;
}

// --- Whole months ---

struct Kwota {
  double WynikiPlacy::*pole;
  double wartosc;
};

struct MiesiacPracownika {
  const char* nazwa;
  DaneWyliczenia (*dane)();
  std::vector<Kwota> kwoty;
};

// Each month's amounts worked out by hand: the card file and the pay view show
// the same for these employees.
const std::vector<MiesiacPracownika>& Miesiace() {
  using W = WynikiPlacy;
  static const std::vector<MiesiacPracownika> miesiace = {
      // Contributions of 4000: pension 390.40, disability 60.00, the
      // employer's 260.00, sickness 98.00, accident 66.80. Health base
      // 3451.60, 9 % = 310.64 all kept with the pay. Tax base 3201.60 ->
      // 3202, 12 % = 384.24 less 300 = 84.24 -> 84. Pay-out 3056.96.
      {"FullTimeEmployeeOf2026WithBasePay4000",
       Nowak2026,
       {{&W::Brutto, 4000},
        {&W::SkladkaEmerytalna, 390.40},
        {&W::SkladkaRentowa, 60.00},
        {&W::SklRentZP, 260.00},
        {&W::SkladkaChorobowa, 98.00},
        {&W::SkladkaWypadkowa, 66.80},
        {&W::PodstawaZdrowotna, 3451.60},
        {&W::SkladkaZDRIMiesiaca, 310.64},
        {&W::KasaChorych, 0},
        {&W::PodstawaPodatku, 3202},
        {&W::StawkaPMiesiaca, 0.12},
        {&W::PodatekBrutto, 84.24},
        {&W::PodatekNetto, 84},
        {&W::DoWyplaty, 3056.96}}},
      // Five sick days leave 25/30 of base pay 4370 (3641.67) and of the
      // bonus 437 (364.17); 13 years give 13 % = 568.10 in the gross pay and
      // 473.42 in the contribution base 4479.26; sick pay 5 x 102.70 = 513.50. Gross
      // 5087.44. Contributions 614.11, tax base 4362, health base 4378.65:
      // 9 % = 394.08, 54.73 kept and 339.35 off the tax. 18 % of 4362 less
      // 46.33 = 738.83, less 339.35 -> 399. Withheld 1407.19, net 3680.25.
      {"FullTimeEmployeeWithBonusSeniorityAndSickLeave",
       Wisniewski2018,
       {{&W::ZasadniczaMiesiaca, 3641.67},
        {&W::PremiaMiesiaca, 364.17},
        {&W::StazowyMiesiaca, 568.10},
        {&W::Chorobowe, 513.50},
        {&W::Brutto, 5087.44},
        {&W::PodstawaZUS, 4479.26},
        {&W::SkladkaEmerytalna, 437.18},
        {&W::SkladkaRentowa, 67.19},
        {&W::SklRentZP, 291.15},
        {&W::SkladkaChorobowa, 109.74},
        {&W::SkladkaWypadkowa, 74.80},
        {&W::KosztyUzyskaniaMiesiaca, 111.25},
        {&W::PodstawaPodatku, 4362},
        {&W::PodstawaZdrowotna, 4378.65},
        {&W::SkladkaZDRIMiesiaca, 54.73},
        {&W::KasaChorych, 339.35},
        {&W::StawkaZdrowotna, 9},
        {&W::StawkaZdrowotnaIndywidualna, 1.25},
        {&W::StawkaPMiesiaca, 0.18},
        {&W::UlgaZastosowana, 46.33},
        {&W::UlgaNiewykorzystana, 0},
        {&W::PodatekBrutto, 738.83},
        {&W::PodatekNetto, 399},
        {&W::PotraceniaOgolem, 1407.19},
        {&W::Netto, 3680.25},
        {&W::DoWyplaty, 3680.25},
        {&W::KwotaROR, 0},
        {&W::PodstawaFP, 4479.26},
        {&W::PodstawaFGSP, 4479.26}}},
      // Half of 3650 less 4/30 for the unpaid days: 1581.67; 3 years in
      // group "n" give 3 % of 1825 = 54.75, reduced to 47.45. Gross 1629.12.
      // Contributions 223.35, tax base 1295, health base 1405.77: 126.52,
      // 17.57 kept and 108.95 off the tax. 233.10 less 46.33 = 186.77, less
      // 108.95 -> 78. Net 1201.25.
      {"HalfTimeTeacherWithUnpaidDays",
       Zielinska2018,
       {{&W::ZasadniczaMiesiaca, 1581.67},
        {&W::StazowyMiesiaca, 47.45},
        {&W::Brutto, 1629.12},
        {&W::PodstawaZUS, 1629.12},
        {&W::SkladkaEmerytalna, 159.00},
        {&W::SkladkaRentowa, 24.44},
        {&W::SklRentZP, 105.89},
        {&W::SkladkaChorobowa, 39.91},
        {&W::SkladkaWypadkowa, 27.21},
        {&W::PodstawaPodatku, 1295},
        {&W::PodstawaZdrowotna, 1405.77},
        {&W::SkladkaZDRIMiesiaca, 17.57},
        {&W::KasaChorych, 108.95},
        {&W::PodatekBrutto, 186.77},
        {&W::PodatekNetto, 78},
        {&W::Netto, 1201.25},
        {&W::DoWyplaty, 1201.25}}},
      // Contributions of 30000: 2928 + 450 + 735. Tax base 25776. The year's
      // income 94585.25 is 9057.25 above 85528: 0.18 x 16718.75 + 0.32 x
      // 9057.25 = 5907.70 less 46.33 = 5861.37, less the deductible health
      // 2006.24 -> 3855. Pay-out 19702.17.
      {"DirectorPassingTheLimitPaysTheSecondRate",
       Dabrowski2018,
       {{&W::Brutto, 30000},
        {&W::SkladkaEmerytalna, 2928},
        {&W::SkladkaRentowa, 450},
        {&W::SkladkaChorobowa, 735},
        {&W::PodstawaPodatku, 25776},
        {&W::SkladkaZDRIMiesiaca, 323.59},
        {&W::KasaChorych, 2006.24},
        {&W::StawkaPMiesiaca, 0.32},
        {&W::PodatekBrutto, 5861.37},
        {&W::PodatekNetto, 3855},
        {&W::DoWyplaty, 19702.17}}},
      // Tax 18 % of 3000 = 540 less 46.33 = 493.67; health 270, of which
      // 37.50 kept and 232.50 off the tax: 261.17 -> 261, all of it taken by
      // an investment relief of 300.
      {"InvestmentReliefLargerThanTheTaxTakesAllOfIt",
       NowakZUlga300,
       {{&W::PodatekBrutto, 493.67},
        {&W::KasaChorych, 232.5},
        {&W::SkladkaZDRIMiesiaca, 37.5},
        {&W::UlgaInwestycyjnaMiesiaca, 261},
        {&W::PodatekNetto, 0}}},
      // The same month with an investment relief of 100: the tax is 161.
      {"InvestmentReliefSmallerThanTheTaxIsUsedUp",
       LisZUlga100,
       {{&W::UlgaInwestycyjnaMiesiaca, 100}, {&W::PodatekNetto, 161}}},
      // An owner: no tax, deductions or pay-out; the health contribution the
      // whole 9 % of the owner's base; group "w" with indicator "2" takes the
      // Labour Fund base from the full month.
      {"OwnerSkipsTheTaxAndPayOutButKeepsTheGroupRules",
       Wlascicielka2009,
       {{&W::BruttoBezChorobowego, 3001},
        {&W::PodstawaFP, 3001},
        {&W::PodstawaFGSP, 0},
        {&W::PodatekNetto, 0},
        {&W::Netto, 0},
        {&W::DoWyplaty, 0},
        {&W::PodstawaZdrowotna, 3554.93},
        {&W::KasaChorych, 319.94}}},
      // One holiday day of March at the daily rate 150,50.
      {"HolidayDayOfTheListMonthAtItsDailyRate",
       Kowalska2009ZUrlopem,
       {{&W::UrlopStawka, 150.5}, {&W::Urlopowe, 150.5}}},
  };
  return miesiace;
}

// A failing case names its month.
void PrintTo(const MiesiacPracownika& m, std::ostream* os) {
  *os << m.nazwa;
}

class WyliczMiesiacTest : public ::testing::TestWithParam<MiesiacPracownika> {};

TEST_P(WyliczMiesiacTest, ComputesTheMonthToTheGrosz) {
  const WynikWyliczenia wynik = Wylicz(GetParam().dane());

  EXPECT_TRUE(wynik.policzony);
  EXPECT_TRUE(wynik.komunikaty.empty()) << ::testing::PrintToString(Opisy(wynik.komunikaty));
  for (const Kwota& k : GetParam().kwoty)
    EXPECT_DOUBLE_EQ(wynik.wyniki.*k.pole, k.wartosc) << NazwaPola(k.pole);
}

TEST_P(WyliczMiesiacTest, TheSameRecordsComputedTwiceGiveTheSameMonth) {
  const DaneWyliczenia dane = GetParam().dane();

  EXPECT_EQ(OpisCalosci(Wylicz(dane)), OpisCalosci(Wylicz(dane)));
}

// Every other month of the table and the cases with messages computed in
// between leave nothing behind that changes the employee's month.
TEST_P(WyliczMiesiacTest, OtherEmployeesComputedInBetweenChangeNothing) {
  const DaneWyliczenia dane = GetParam().dane();
  const std::vector<std::string> pierwszy = OpisCalosci(Wylicz(dane));

  for (const MiesiacPracownika& inny : Miesiace())
    Wylicz(inny.dane());
  for (DaneWyliczenia (*inny)() :
       {BezOsoby2009, NieczytelnaDataUrodzenia2019, DniChorobySlowem2009})
    Wylicz(inny());

  EXPECT_EQ(OpisCalosci(Wylicz(dane)), pierwszy);
}

INSTANTIATE_TEST_SUITE_P(Wylicz, WyliczMiesiacTest, ::testing::ValuesIn(Miesiace()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(WyliczTest, HolidayMonthIsCountedInDaysAndTheRatesBecomeFractions) {
  DaneWyliczenia dane = Kowalska2009ZUrlopem();
  dane.stawki = StawkiZRekordu(dane.stawki.rekord, 1.2);

  const WynikWyliczenia wynik = Wylicz(dane);

  ASSERT_TRUE(wynik.policzony);
  EXPECT_EQ(wynik.wyniki.UrlopDni, 1);
  EXPECT_EQ(wynik.stawki.Stawka1, "18");
  EXPECT_DOUBLE_EQ(wynik.stawki.StawkaRentowa, .015);
  EXPECT_DOUBLE_EQ(wynik.stawki.StawkaRentowaPracodawcy, .045);
  EXPECT_DOUBLE_EQ(wynik.stawki.StawkaEmerytalna, .0976);
  EXPECT_DOUBLE_EQ(wynik.stawki.StawkaChorobowa, .0245);
  EXPECT_DOUBLE_EQ(wynik.stawki.StawkaWypadkowa, .012);  // the payer's own
  EXPECT_DOUBLE_EQ(ProcentKasyChorych(wynik.stawki), 9);
  EXPECT_DOUBLE_EQ(ProcentZDI(wynik.stawki), 7.75);
}

// In a month with tax the pay record's relief stays as the pay items show it.
TEST(WyliczTest, TheMonthsReliefStaysInAMonthWithTax) {
  const WynikWyliczenia wynik = Wylicz(Wisniewski2018());

  EXPECT_DOUBLE_EQ(wynik.skladniki.KwotaUlgi, 46.33);
}

// --- Messages ---

const char kBrakOsoby[] = "Brak w zbiorze personalnym danych o osobie ";
const char kSprawdzOsobe[] = "Sprawdź w module osoba !";

Komunikat BladDatyUrodzenia(const std::string& nazwiskoIImie) {
  return {
      " Błąd daty urodzenia pracownika " + nazwiskoIImie + " jest nieprawidłowa wpisz dd-mm-rrrr",
      mb::kCritical, " Data Urodzenia"};
}

struct PrzypadekKomunikatu {
  const char* nazwa;
  DaneWyliczenia (*dane)();
  std::vector<Komunikat> komunikaty;
  bool policzony;
};

void PrintTo(const PrzypadekKomunikatu& p, std::ostream* os) {
  *os << p.nazwa;
}

class WyliczKomunikatTest : public ::testing::TestWithParam<PrzypadekKomunikatu> {};

TEST_P(WyliczKomunikatTest, TheCalculationHandsBackItsMessages) {
  const WynikWyliczenia wynik = Wylicz(GetParam().dane());

  EXPECT_EQ(Opisy(wynik.komunikaty), Opisy(GetParam().komunikaty));
  EXPECT_EQ(wynik.policzony, GetParam().policzony);
}

INSTANTIATE_TEST_SUITE_P(
    Wylicz, WyliczKomunikatTest,
    ::testing::Values(
        PrzypadekKomunikatu{"PersonNotInThePersonFile",
                            BezOsoby2009,
                            {{kBrakOsoby + std::string("BEZOSOBY"), mb::kOkCancel, kSprawdzOsobe}},
                            true},
        // The birth date of another person's record is not made from the PESEL.
        PrzypadekKomunikatu{"PersonNotFoundAndNoBirthDate",
                            BezOsobyIBezDatyUrodzenia2009,
                            {{kBrakOsoby + std::string("KOWALSKA"), mb::kOkCancel, kSprawdzOsobe},
                             BladDatyUrodzenia("NOWAK ANNA")},
                            true},
        PrzypadekKomunikatu{"UnreadableBirthDate",
                            NieczytelnaDataUrodzenia2019,
                            {BladDatyUrodzenia("KOWALSKA ANNA")},
                            true},
        PrzypadekKomunikatu{
            "SickDaysThatAreNoNumber",
            DniChorobySlowem2009,
            {{"Wystąpił nr 13 w lini 156 dla identyfikatora =1", mb::kExclamation, ""}},
            false},
        PrzypadekKomunikatu{
            "SickDaysThatAreNoNumberOfPersonNumberZero",
            Wojcik2010,
            {{"Wystąpił nr 13 w lini 156 dla identyfikatora =0", mb::kExclamation, ""}},
            false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Without a person record the month is computed with the record given: its
// group, working time and birth date.
TEST(WyliczTest, WithoutAPersonRecordTheRecordGivenIsUsed) {
  const WynikWyliczenia wynik = Wylicz(BezOsoby2009());

  EXPECT_EQ(wynik.skladniki.DataUrodzenia, "01-01-1990");
  DaneWyliczenia znaleziona = BezOsoby2009();
  znaleziona.osobaZnaleziona = true;
  EXPECT_EQ(OpisWynikow(wynik.wyniki), OpisWynikow(Wylicz(znaleziona).wyniki));
}

TEST(WyliczTest, EmptyBirthDateIsTakenFromThePesel) {
  const struct {
    const char* pesel;
    const char* data;
    const char* wynik;
  } przypadki[] = {
      {"85031512345", "", "15-03-1985"},           {"02270512345", "", "05-07-2002"},
      {"00321012345", "", "10-12-2000"},           {"88923012345", "", "30-12-1888"},
      {"85031512345", "01-02-1985", "01-02-1985"}, {"8503151234", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pesel);
    DaneWyliczenia dane = Kowalska2009();
    dane.osoba.Pesel = p.pesel;
    dane.osoba.DataUrodzenia = p.data;

    const WynikWyliczenia wynik = Wylicz(dane);

    EXPECT_EQ(wynik.skladniki.DataUrodzenia, p.wynik);
    const std::vector<std::string> komunikaty =
        *p.wynik ? std::vector<std::string>{}
                 : std::vector<std::string>{Opis(BladDatyUrodzenia("KOWALSKA ANNA"))};
    EXPECT_EQ(Opisy(wynik.komunikaty), komunikaty);
  }
}

// After the birth-date message the month is computed to the end as for an
// employee no age rule touches: a woman of 24 in September 2019 keeps her tax,
// and her fund bases are not cleared.
TEST(WyliczTest, UnreadableBirthDateComputesTheMonthWithoutTheAgeRules) {
  const WynikWyliczenia bezRegulWieku = Wylicz(Kowalska2019("15-03-1975"));
  const WynikWyliczenia nieczytelna = Wylicz(NieczytelnaDataUrodzenia2019());

  ASSERT_TRUE(bezRegulWieku.komunikaty.empty());
  EXPECT_GT(bezRegulWieku.wyniki.PodatekNetto, 0);
  EXPECT_GT(bezRegulWieku.wyniki.PodstawaFP, 0);
  EXPECT_TRUE(nieczytelna.policzony);
  EXPECT_EQ(OpisWynikow(nieczytelna.wyniki), OpisWynikow(bezRegulWieku.wyniki));
}

// A run-time error ends the calculation; the results of the stages before it
// stay: the holiday pay of the month.
TEST(WyliczTest, ARunTimeErrorKeepsTheResultsOfTheStagesBeforeIt) {
  const WynikWyliczenia wynik = Wylicz(DniChorobySlowem2009());

  EXPECT_FALSE(wynik.policzony);
  EXPECT_EQ(wynik.wyniki.UrlopDni, 1);
  EXPECT_DOUBLE_EQ(wynik.wyniki.Urlopowe, 150.5);
  EXPECT_EQ(wynik.stawki.Stawka1, "18");
  EXPECT_EQ(wynik.wyniki.Brutto, 0);
  EXPECT_EQ(wynik.wyniki.DoWyplaty, 0);
}

// A full-time 2026 employee of the month `dataListy` at `zasadnicza` a month,
// hired this year (no seniority allowance), with the year's pay before the
// month.
DaneWyliczenia Pracownik2026(double zasadnicza, double bruttoOd01, const std::string& dataListy) {
  RekordPlacy placa =
      PlacaPrzykladu("WIŚNIEWSKI", "ADAM", "75010112345", zasadnicza, "02-01-2026", 1);
  placa.KosztyUzyskania = 250;
  placa.KwotaUlgi = 300;
  placa.BruttoOd01 = bruttoOd01;
  return Miesiac(
      Stawki2026(), placa,
      OsobaPrzykladu("WIŚNIEWSKI", "ADAM", "75010112345", "01-01-1975", "  1  1", "a", 1),
      dataListy);
}

// 30 000 a month after 270 000 this year: pension and disability stand on the
// 12 600 left below the ceiling of 282 600 (9,76 % = 1 229,76 a side, 1,5 % =
// 189,00, the employer's 6,5 % = 819,00), sickness 2,45 % = 735,00 and accident
// 1,67 % = 501,00 on the whole 30 000; the card keeps the year's pay before the
// month in its item 130. After 300 000 none of pension and disability is due.
TEST(WyliczTest, TheYearlyCeilingLeavesPensionAndDisabilityTheRoomBelowIt) {
  const struct {
    double bruttoOd01;
    double emerytalna, rentowa, rentowaPracodawcy;
  } miesiace[] = {{270000, 1229.76, 189.00, 819.00}, {300000, 0, 0, 0}, {0, 2928, 450, 1950}};
  for (const auto& m : miesiace) {
    SCOPED_TRACE(m.bruttoOd01);
    const DaneWyliczenia dane = Pracownik2026(30000, m.bruttoOd01, "30-11-2026");
    const WynikWyliczenia wynik = Wylicz(dane);

    ASSERT_TRUE(wynik.policzony);
    EXPECT_DOUBLE_EQ(wynik.wyniki.PodstawaZUS, 30000);
    EXPECT_DOUBLE_EQ(wynik.wyniki.SkladkaEmerytalna, m.emerytalna);
    EXPECT_DOUBLE_EQ(wynik.wyniki.SkladkaRentowa, m.rentowa);
    EXPECT_DOUBLE_EQ(wynik.wyniki.SklRentZP, m.rentowaPracodawcy);
    EXPECT_DOUBLE_EQ(wynik.wyniki.SkladkaChorobowa, 735);
    EXPECT_DOUBLE_EQ(wynik.wyniki.SkladkaWypadkowa, 501);
    EXPECT_DOUBLE_EQ(KartaZWynikow(dane, wynik, dane.osoba, "75010112345").Pole130.Number(),
                     m.bruttoOd01);
  }
}

// 5 000 a month with five days of June on sick pay: the contribution base is
// 5 000 less 5/30 of it, 4 166,67, above the minimum pay of 4 806 reduced for
// those days, 4 806 x 25/30 = 4 005,00: the Labour Fund is due on it (2,45 % =
// 102,08). A whole month's 4 000 stays below 4 806 and is not.
TEST(WyliczTest, SickLeaveReducesTheMinimumPayOfTheLabourFund) {
  DaneWyliczenia chory = Pracownik2026(5000, 25000, "30-06-2026");
  chory.placa.SredniaCH1 = 160;
  chory.placa.Liczbadni1 = 5;
  chory.placa.OkresOd1 = "01-06-2026";
  chory.placa.OkresDo1 = "05-06-2026";
  chory.placa.KodPrzerwy1 = "331";
  chory.placa.Ch1Pr = "80";
  const WynikWyliczenia wynik = Wylicz(chory);

  ASSERT_TRUE(wynik.policzony);
  EXPECT_DOUBLE_EQ(wynik.wyniki.PodstawaZUS, 4166.67);
  EXPECT_DOUBLE_EQ(wynik.wyniki.PodstawaFP, 4166.67);

  const WynikWyliczenia ponizej = Wylicz(Pracownik2026(4000, 20000, "30-06-2026"));
  ASSERT_TRUE(ponizej.policzony);
  EXPECT_DOUBLE_EQ(ponizej.wyniki.PodstawaFP, 0);
}

}  // namespace
}  // namespace trelvin::testy_wylicz
