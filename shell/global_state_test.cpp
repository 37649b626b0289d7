// The program-wide state: every variable of the settings, payer, list, printing,
// rates and record buffer groups goes back to its start value through
// testkit::ResetState(), and no window outlives it.
#include "shell/global_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/variant.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// The variables of one group, by type.
struct Group {
  // Printed by SCOPED_TRACE when a check fails, since the pointers below do not tell which
  // variable they stand for.
  const char* name;
  // The pointers lead to the program's own variables, not to copies, so writing through them
  // changes the state that the windows share.
  std::vector<std::string*> texts;
  std::vector<int*> wholes;
  std::vector<double*> amounts;
  std::vector<platform::Variant*> variants;
};

// Builds the table anew on each call, but the addresses are those of the same inline variables, so
// what one call's table assigns, the next one's sees. The braces fill Group by position: name,
// texts, whole numbers, amounts, variants. An empty pair keeps the place of a type that the group
// lacks. A variable is assigned and checked only when it is listed here, so a new one in
// global_state.h needs its entry in the matching group and type.
std::vector<Group> AllGroups() {
  return {
      {"settings",
       {&HasloDostepu, &WpisaneHaslo, &SciezkaDanych, &SkrotPlatnika, &RodzajDrukarki,
        &SymbolZestawu, &DataListy, &MarginesWydruku},
       {},
       {},
       {}},
      {"current payer",
       {&NumerRekorduPlatnika,  &SkrotRekorduPlatnika, &NazwaPlatnika,
        &NazwiskoPlatnika,      &KodPocztowyPlatnika,  &UrzadSkarbowyPlatnika,
        &UlicaPlatnika,         &NumerDomuPlatnika,    &Konto1Platnika,
        &Konto2Platnika,        &Konto3Platnika,       &DodatkiStazowePlatnika,
        &WybraneKontoPlatnika,  &NipPlatnika,          &RegonPlatnika,
        &PowiatPlatnika,        &WojewodztwoPlatnika,  &LokalPlatnika,
        &GminaPlatnika,         &TelefonPlatnika,      &MiejscowoscPlatnika,
        &RodzajPlatnika,        &PocztaPlatnika,       &PeselPlatnika,
        &DataUrodzeniaPlatnika, &ImiePlatnika,         &DowodPlatnika,
        &NazwaSkroconaPlatnika, &TerminPlatnosciZUS,   &SciezkaMojaFirma,
        &KontoBankowePlatnika,  &LiczbaPlatnikow},
       {},
       {&StawkaWypadkowaPlatnika},
       {&KontaktPlatnika}},
      {"list and person",
       {&NazwaListy,         &SkrotListy,      &NumerListy,
        &OpisListy,          &GrupaListy,      &GrupaOtwartejListy,
        &ZestawZUS,          &ZaznaczonaLista, &OkresListy,
        &OkresKarty,         &TytulWydruku,    &SciezkaOsob,
        &SciezkaPlac,        &SciezkaDane,     &NazwiskoAdministratora,
        &ImieAdministratora, &TrybNowejOsoby,  &NazwiskoWybranejOsoby,
        &ImieWybranejOsoby,  &IdWybranejOsoby, &KodUbezpieczeniaWybranejOsoby,
        &ListaWybranejOsoby},
       {&LiczbaList, &TrybAktualizacjiListy, &LiczbaOsob, &LiczbaWierszy, &NumerWybranejOsoby},
       {},
       {}},
      {"printing and postal code",
       {&LiniaPodwojna, &LiniaPojedyncza, &MiejscowoscZKodu, &PocztaZKodu, &GminaZKodu,
        &PowiatZKodu, &WojewodztwoZKodu},
       {&DrukPaskow, &NumerStrony},
       {},
       {}},
      {"rates",
       {&Stawka1, &Stawka2, &Stawka3, &ProgI, &ProgII, &ProgIII, &ProgIV, &PodstawaDoKZP},
       {},
       {&MinBrutto, &Trzynastka, &KwotaGRE, &PRKu, &KwPodstZDRwlasciciela, &StawkaRentowa,
        &StawkaRentowaPracodawcy, &StawkaEmerytalna, &StawkaChorobowa, &StawkaWypadkowa,
        &StawkaKasyChorych, &StawkaFP, &StawkaFGSP, &StawkaZDI, &StawkaFEP,
        &StawkaZdrowotnaNieodliczana},
       {&KwPodstZUSswiadczSoc}},
      {"record buffer",
       {&Poczatek,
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
        &FGSP},
       {&StatusAktywnosci, &NumerOsoby, &FlagaEmerytalna, &FlagaWypadkowa, &FlagaRentowa,
        &FlagaZdrowotna, &FlagaChorobowa},
       {&Zasadnicza,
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
        &KwotaUlgiZKarty},
       {&Pielegnacyjny, &Rodzinny, &ZWychowawczy, &ZasilekZUS, &IloscOsZR, &IloscOsZP}},
  };
}

// Gives each listed variable a value that differs from its start value, so that one left out of
// the reset is noticed: a text that is not empty, 17, 4242.75, and a Variant that holds text.
void AssignEveryVariable() {
  for (const Group& group : AllGroups()) {
    for (std::string* text : group.texts)
      *text = "Wiśniewska";
    for (int* whole : group.wholes)
      *whole = 17;
    for (double* amount : group.amounts)
      *amount = 4242.75;
    for (platform::Variant* variant : group.variants)
      *variant = platform::Variant("12,50");
  }
}

TEST(GlobalState, ResetStateEmptiesEveryVariable) {
  // Without this step the checks would pass on variables that were never touched, even if the
  // reset did nothing.
  AssignEveryVariable();
  testkit::ResetState();
  for (const Group& group : AllGroups()) {
    SCOPED_TRACE(group.name);
    for (std::string* text : group.texts)
      EXPECT_EQ(*text, "");
    for (int* whole : group.wholes)
      EXPECT_EQ(*whole, 0);
    for (double* amount : group.amounts)
      EXPECT_EQ(*amount, 0.0);
    // IsEmpty() asks for the state before any assignment; a Variant that was given an empty text
    // or a zero would not be back at its start.
    for (platform::Variant* variant : group.variants)
      EXPECT_TRUE(variant->IsEmpty());
  }
}

// A window with a field that outlives unloading but not the program's end.
class FrmStan : public platform::Form {
 public:
  FrmStan() : Form("frmStan") {}
  // Belongs to the object and not to its loaded state: it starts at 0 with a new object, and each
  // Form_Load adds one.
  int loads = 0;

 protected:
  void Form_Load() override { ++loads; }
};

// The object is made and loaded on the first access through the arrow, which the test below relies
// on.
platform::FormInstance<FrmStan> frmStan;

// Tells a destroyed window from one that was merely unloaded, which IsLoaded() alone cannot do.
TEST(GlobalState, ResetStateDestroysEveryWindow) {
  // The arrow loads the window first, which brings loads to 1; the 5 then overwrites it and marks
  // this object.
  frmStan->loads = 5;
  ASSERT_TRUE(frmStan.IsLoaded());
  testkit::ResetState();
  // Has to come before the next line, whose arrow loads the window again.
  EXPECT_FALSE(frmStan.IsLoaded());
  // A new object counts from 0 and its one load gives 1. Had the old object survived and been
  // loaded again, the count would be 6.
  EXPECT_EQ(frmStan->loads, 1);
  // The check above loaded the window once more, so it is cleared away before other tests run.
  testkit::ResetState();
}

}  // namespace
