// Start values of the program-wide state: every variable of the shared state
// empty or zero, and no window left, so that each test starts as the program does.
#include "testkit/reset_state.h"

#include <initializer_list>
#include <string>

#include "platform/form_instance.h"
#include "platform/variant.h"
#include "payroll/wage_results.h"
#include "shell/global_state.h"

namespace testkit {
namespace {

using namespace trelvin;

// Gives each variable the value a new variable of its type has.
template <class T>
void ResetAll(std::initializer_list<T*> variables) {
  for (T* variable : variables)
    *variable = T();
}

void ResetSettings() {
  ResetAll<std::string>({&HasloDostepu, &WpisaneHaslo, &SciezkaDanych, &SkrotPlatnika,
                         &RodzajDrukarki, &SymbolZestawu, &DataListy, &MarginesWydruku});
}

void ResetPayer() {
  ResetAll<std::string>({&NumerRekorduPlatnika,  &SkrotRekorduPlatnika, &NazwaPlatnika,
                         &NazwiskoPlatnika,      &KodPocztowyPlatnika,  &UrzadSkarbowyPlatnika,
                         &UlicaPlatnika,         &NumerDomuPlatnika,    &Konto1Platnika,
                         &Konto2Platnika,        &Konto3Platnika,       &DodatkiStazowePlatnika,
                         &WybraneKontoPlatnika,  &NipPlatnika,          &RegonPlatnika,
                         &PowiatPlatnika,        &WojewodztwoPlatnika,  &LokalPlatnika,
                         &GminaPlatnika,         &TelefonPlatnika,      &MiejscowoscPlatnika,
                         &RodzajPlatnika,        &PocztaPlatnika,       &PeselPlatnika,
                         &DataUrodzeniaPlatnika, &ImiePlatnika,         &DowodPlatnika,
                         &NazwaSkroconaPlatnika, &TerminPlatnosciZUS,   &SciezkaMojaFirma,
                         &KontoBankowePlatnika,  &LiczbaPlatnikow});
  ResetAll<double>({&StawkaWypadkowaPlatnika});
  ResetAll<platform::Variant>({&KontaktPlatnika});
}

void ResetListAndPerson() {
  ResetAll<std::string>({&NazwaListy,         &SkrotListy,      &NumerListy,
                         &OpisListy,          &GrupaListy,      &GrupaOtwartejListy,
                         &ZestawZUS,          &ZaznaczonaLista, &OkresListy,
                         &OkresKarty,         &TytulWydruku,    &SciezkaOsob,
                         &SciezkaPlac,        &SciezkaDane,     &NazwiskoAdministratora,
                         &ImieAdministratora, &TrybNowejOsoby,  &NazwiskoWybranejOsoby,
                         &ImieWybranejOsoby,  &IdWybranejOsoby, &KodUbezpieczeniaWybranejOsoby,
                         &ListaWybranejOsoby});
  ResetAll<int>(
      {&LiczbaList, &TrybAktualizacjiListy, &LiczbaOsob, &LiczbaWierszy, &NumerWybranejOsoby});
}

void ResetPrintingAndPostalCode() {
  ResetAll<std::string>({&LiniaPodwojna, &LiniaPojedyncza, &MiejscowoscZKodu, &PocztaZKodu,
                         &GminaZKodu, &PowiatZKodu, &WojewodztwoZKodu});
  ResetAll<int>({&DrukPaskow, &NumerStrony});
}

void ResetRates() {
  ResetAll<std::string>(
      {&Stawka1, &Stawka2, &Stawka3, &ProgI, &ProgII, &ProgIII, &ProgIV, &PodstawaDoKZP});
  ResetAll<double>({&MinBrutto, &Trzynastka, &KwotaGRE, &PRKu, &KwPodstZDRwlasciciela,
                    &StawkaRentowa, &StawkaRentowaPracodawcy, &StawkaEmerytalna, &StawkaChorobowa,
                    &StawkaWypadkowa, &StawkaKasyChorych, &StawkaFP, &StawkaFGSP, &StawkaZDI,
                    &StawkaFEP, &StawkaZdrowotnaNieodliczana, &KasaChorych});
  ResetAll<platform::Variant>({&KwPodstZUSswiadczSoc});
}

void ResetRecordBuffer() {
  ResetAll<std::string>({&Poczatek,
                         &Koniec,
                         &Nazwisko,
                         &Imie,
                         &DrugieImie,
                         &Pesel,
                         &Nip,
                         &DowodOsobisty,
                         &KodUbezpieczenia,
                         &KodWyksztalcenia,
                         &DataUrodzenia,
                         &Obywatelstwo,
                         &MiejsceUrodzenia,
                         &ImieOjca,
                         &ImieMatki,
                         &Kod,
                         &Miejscowosc,
                         &Ulica,
                         &NrDomu,
                         &Lokal,
                         &Gmina,
                         &Powiat,
                         &Wojewodztwo,
                         &Etat,
                         &Grupa,
                         &Telefon,
                         &UrzadSkarbowy,
                         &OddzialZUS,
                         &Poczta,
                         &NumerKontaROR,
                         &Paszport,
                         &Mail,
                         &Komorka,
                         &SkrPocztowa,
                         &NrUbezpieczenia,
                         &DataZatrudnienia,
                         &WskaznikFP,
                         &NumerIP,
                         &FGSP});
  ResetAll<int>({&StatusAktywnosci, &NumerOsoby, &FlagaEmerytalna, &FlagaWypadkowa, &FlagaRentowa,
                 &FlagaZdrowotna, &FlagaChorobowa});
  ResetAll<double>({&Zasadnicza,
                    &Funkcyjny,
                    &Stazowy,
                    &Premia,
                    &Specjalny,
                    &Inny,
                    &Motywacyjny,
                    &Wiejski,
                    &Specjalistyczny,
                    &Wychowawczy,
                    &Trudnosciowy,
                    &Ekwiwalent,
                    &Nocny,
                    &Wyrownania,
                    &Szkodliwy,
                    &Mieszkaniowy,
                    &StawkaP,
                    &KosztyUzyskania,
                    &KwotaUlgi,
                    &UlgaInwestycyjna,
                    &ZastosStaPOD,
                    &ZFMRata,
                    &KZPRata,
                    &KZPSkladka,
                    &PotraceniaInne,
                    &ZasilkiNaROR,
                    &ZwiazekZawodowy,
                    &Solidarnosc,
                    &PZU,
                    &Potracenie1,
                    &Potracenie2,
                    &Potracenie3,
                    &SkladkaZDRI,
                    &KwotaUlgiZKarty});
  ResetAll<platform::Variant>(
      {&Pielegnacyjny, &Rodzinny, &ZWychowawczy, &ZasilekZUS, &IloscOsZR, &IloscOsZP});
}

}  // namespace

void ResetState() {
  ResetSettings();
  ResetPayer();
  ResetListAndPerson();
  ResetPrintingAndPostalCode();
  ResetRates();
  ResetRecordBuffer();
  ZerujWynikiPlacy();
  platform::DestroyAllForms();
}

}  // namespace testkit
