// The pay settings window: its boxes and option pairs, the load that reads the
// list year's rates and the employee's pay record and fills the window, and the
// step that reads the employee card's boxes.
#include "pay_settings/frm_placa.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/okna.h"
#include "common/sciezki.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The boxes of the pay components stand four to a row, each below its caption.
constexpr std::size_t kPolaWWierszu = 4;

struct PoleZOpisem {
  platform::Control* pole;
  const char* opis;
  const char* podpowiedz;  // the hint of the caption, or nullptr
};

// A number as the window shows it, in the regional form; a text as it is.
std::string Pokaz(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(pole.Number());
  return pole.Text();
}

}  // namespace

FrmPlaca::FrmPlaca() : OknoPracownika("frmPlaca") {
  UstawKontrolki();
  UlozOkno();
  PolaczZdarzenia();
  SledzZmiany();
}

void FrmPlaca::UstawKontrolki() {
  Label10.SetCaption("Na&Dliczbowe");
  txtStazowy.SetToolTipText("Wyliczany z daty zatrudnienia - uwzględnia podzial etetu");
  txtKosztyUzyskania.SetToolTipText("Wpisz  stawkę i zaznacz czy dojeżdża");
  txtWskaznikEtatu.SetToolTipText("Wyliczany z etatu na planszy kadrowej");
  for (const char* rodzaj : {"Umowa o prace", "Umowa zlecenie", "Umowa ryczałtowa!"})
    cmbRodzajUmowy.AddItem(rodzaj);
  cmbRodzajUmowy.SetText("Umowa o prace");
  frStazowy.SetCaption("Dodatek stażowy");
  Option1.SetCaption("Tak");
  Option2.SetCaption(" Nie");
  frDojezdzajacy.SetCaption("Dojeżdżający");
  Optak.SetCaption("Tak");
  OpNie.SetCaption("Nie");
  frRozliczenieWspolne.SetCaption("Rozliczenie wspólne(liniowy)");
  Option4.SetCaption("Tak");
  Option3.SetCaption("Nie");
  frSamotnaMatka.SetCaption("Samotna matka");
  Option6.SetCaption("Tak");
  Option5.SetCaption("Nie");
  frRORNadliczbowe.SetCaption("ROR z godzin nadliczbowych");
  Option8.SetCaption("Tak");
  Option7.SetCaption("Nie");
  frRORListyDodatkowe.SetCaption("ROR z list dodatkowych");
  Option10.SetCaption("Tak");
  Option9.SetCaption("Nie");
  frSkladkiZUS.SetCaption("Składki ZUS");
  Check1.SetCaption("Rentowa");
  Check2.SetCaption("Emerytalna");
  Check3.SetCaption("Chorobowa");
  Check4.SetCaption("Zdrowotna");
  Check5.SetCaption("Wypadkowa");
  Check6.SetCaption("EFPomostowy");
  Label25.SetCaption("Przekroczony próg 18% !!");
  Label25.SetVisible(false);
  Label27.SetCaption("Przekroczony próg składek R i E");
  Label27.SetVisible(false);
  cmdWpiszDane.SetCaption("Wpisz Dane");
  cmdWpiszDane.SetVisible(false);
  cmdZapiszZmiany.SetCaption("&Zapisz Zmiany");
  cmdKoniecP.SetCaption("&Koniec");
}

// The boxes in rows of two, each after its caption; the option pairs and the
// switches in their frames; the warnings and the buttons at the bottom.
void FrmPlaca::UlozOkno() {
  const PoleZOpisem pola[] = {
      {&txtZasadnicza, "Z&Asadnicza", "Wpisz kwote jak za cały etat"},
      {&txtFunkcyjny, "&Funkcyjny", nullptr},
      {&txtStazowy, "&Stażowy", nullptr},
      {&txtPremia, "&Premia(k^%)", "Kwota lub procent od zasadniczej"},
      {&txtSpecjalny, "Spe&Cjalny", nullptr},
      {&txtInny, "&Nagroda", nullptr},
      {&txtMotywacyjny, "&Motywacyjny", "Kwota lub % od zasadniczej np 0.10"},
      {&txtWiejski, "&Wiejski(k^%)", nullptr},
      {&txtSpecjalistyczny, "Spec&Jalistyczny", nullptr},
      {&txtTrudnosciowy, "&Trudnościo.K^%", nullptr},
      {&txtEkwiwalent, "&Ekwiwalent", nullptr},
      {&txtNocny, "&Dodatek nocny", nullptr},
      {&txtWyrownania, "Wy&równania +/-", nullptr},
      {&txtSzkodliwy, "Sz&Kodliwy", nullptr},
      {&txtMieszkaniowy, "Mieszka&Niowy K^%", nullptr},
      {&txtStawkaP, "Stawka zaszeregowania", nullptr},
      {&txtWskTabeli, "Wskaznik z tabeli płac(np M1)", "Przy Nauczycielach np M1(mianowany "},
      {&txtDataZatrudnienia, "DataZatrud.dd/mm/rrrr Od",
       "Data  zatrudnienia wg.wzoru - do stazowego !"},
      {&txtDataZatrudnieniaDO, "Do", nullptr},
      {&txtROR, "ROR z listy pł(kwota)",
       "Kwotę ROR wpisać dowolnie wyższą od wyliczonej prze z program miesięcznie"},
      {&txtKosztyUzyskania, "Koszty uzyskania(k^%)", nullptr},
      {&txtKwotaUlgi, "Kwota ulgi podatkowa",
       "Wpisz kwote ulgi podstawowejmiesiecznej + ew. ulga z US na budowe domu"},
      {&txtUlgaInwestycyjna, "Kwota Ulgi Inwestycyjnej",
       "Wpisz kwote ulgi przyznanej przez US - odliczane przy zerowaniu"},
      {&txtBruttoOd01, "Brutto Od 01,01",
       "Dodawany przy zerowaniu przed wykonaniem kolejnej miesiecznej  listy"},
      {&txtPlacaSprzedListy, "Płaca sprzed listy od 01,01",
       "Zarobki roku sprzed pierwszego miesiąca listy lub z innych list; roczna płaca to ta "
       "kwota i to, co zapisały miesiące listy. Na listach jednego zestawu ZUS pułap składek "
       "liczy się raz: z największej z wpisanych tam kwot i miesięcy wszystkich tych list"},
      {&txtNumerKontaROR, "Nr konta ROR", nullptr},
      {&cmbRodzajUmowy, "Rodzaj Umowy", nullptr},
      {&txtZastosStaPOD, "Zastosowana st.podat(k^%)",
       "wpisz podstawową stawkę np. 0.19 lub dla umów 0.20"},
      {&txtWskaznikEtatu, "Wskaznik etatu", nullptr},
  };
  int numer = 0;
  std::vector<platform::Place> miejsca;
  for (const PoleZOpisem& p : pola) {
    platform::Label& opis = lbOpis(numer++);
    opis.SetCaption(p.opis);
    if (p.podpowiedz)
      opis.SetToolTipText(p.podpowiedz);
    miejsca.push_back(platform::Labelled(opis, *p.pole));
    opisyPol_.emplace_back(p.pole, &opis);
    if (p.pole == &txtSpecjalistyczny) {
      miejsca.push_back(platform::Labelled(Label10, txtWychowawczy));
      opisyPol_.emplace_back(&txtWychowawczy, &Label10);
    }
  }
  AddRows(miejsca, kPolaWWierszu);
  frStazowy.AddRow({&Option1, &Option2});
  frDojezdzajacy.AddRow({&Optak, &OpNie});
  frRozliczenieWspolne.AddRow({&Option4, &Option3});
  frSamotnaMatka.AddRow({&Option6, &Option5});
  frRORNadliczbowe.AddRow({&Option8, &Option7});
  frRORListyDodatkowe.AddRow({&Option10, &Option9});
  frSkladkiZUS.AddRow({&Check1, &Check2, &Check3});
  frSkladkiZUS.AddRow({&Check4, &Check5, &Check6});
  AddRow({&frStazowy, &frDojezdzajacy, &frRozliczenieWspolne});
  AddRow({&frSamotnaMatka, &frRORNadliczbowe, &frRORListyDodatkowe});
  AddRow({&frSkladkiZUS});
  AddRow({&Label25, &Label27});
  AddRow({&cmdWpiszDane, &cmdZapiszZmiany, &cmdKoniecP});
}

void FrmPlaca::PolaczZdarzenia() {
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  cmdWpiszDane.Click.Connect([this] { cmdWpiszDane_Click(); });
  cmdKoniecP.Click.Connect([this] { cmdKoniecP_Click(); });
  txtKosztyUzyskania.MouseDown.Connect(
      [this](int, int, double, double) { txtKosztyUzyskania_MouseDown(); });
  txtKosztyUzyskania.KeyPress.Connect(
      [this](int& KeyAscii) { txtKosztyUzyskania_KeyPress(KeyAscii); });
  txtKwotaUlgi.MouseDown.Connect([this](int, int, double, double) { txtKwotaUlgi_MouseDown(); });
  txtZastosStaPOD.MouseDown.Connect(
      [this](int, int, double, double) { txtZastosStaPOD_MouseDown(); });
}

// The window works from now on for the chosen employee, whose card opened it,
// and takes the card's boxes as they are now. Step numbers: 1 caption, 2
// variant, 3 rates, 4 pay file, 5 filling.
void FrmPlaca::Form_Load() {
  const Wczytanie wczytanie(*this);
  int krok = 1;
  try {
    SetCaption(
        TytulOknaListy("Płaca " + Pracownik().nazwisko + " " + Pracownik().imie, Pracownik()));
    krok = 2;
    if (WariantPlatnika(kWariantWychowawstwo, NipPlatnika))
      Label10.SetCaption("W&Ychowawstwo");
    krok = 3;
    WczytajStawki();
    krok = 4;
    karta_ = KartaOsoby();
    try {
      if (!ZnajdzRekordPracownika()) {
        cmdWpiszDane.SetVisible(true);
        PokazNowyRekord(NowyRekordPracownika());
        TrybNowejOsoby = "";
        return;
      }
    } catch (const platform::RuntimeError& blad) {
      // No pay file, or not even the payer's bazy folder: the creation is
      // offered, and a missing folder then fails it with its own number.
      if (blad.Number() != 53 && blad.Number() != 76)
        throw;
      ZalozPlikPlac();
      return;
    }
    krok = 5;
    PokazRekord(rekordPracownika_);
  } catch (const platform::RuntimeError& blad) {
    if (krok == 3)
      PokazBladStawekRoku(blad, Pracownik().Rok());
    else
      ZglosBladWczytania(blad.Number(), krok, krok == 4);
  }
}

// Reads the rates of the employee's list year, whatever list date is in force.
void FrmPlaca::WczytajStawki() {
  stawkiRoku_ = StawkiRokuFolderu(Pracownik().Rok());
}

// Finds the employee's record by the key of its own citizenship, a card
// citizenship beginning with "0" counting as Polish.
bool FrmPlaca::ZnajdzRekordPracownika() {
  const bool kartaPolska = platform::Left(karta_.Obywatelstwo, 1) == "0";
  for (const RekordPlacy& rekord : CzytajPlace(Pracownik().sciezkaPlac)) {
    const std::string obywatelstwo = kartaPolska ? "POLSKIE" : rekord.Obywatelstwo;
    if (KluczOsoby(obywatelstwo, rekord.Pesel, rekord.Paszport) == Pracownik().klucz) {
      rekordPracownika_ = rekord;
      return true;
    }
  }
  return false;
}

// Fills the window from the employee's record: the hire date and the
// working-time index as last saved, the card's only where the record has none,
// so that a reopened window shows what was typed and saved.
void FrmPlaca::PokazRekord(RekordPlacy& rekord) {
  const std::pair<platform::TextBox*, double> kwoty[] = {
      {&txtZasadnicza, rekord.Zasadnicza},
      {&txtFunkcyjny, rekord.Funkcyjny},
      {&txtStazowy, rekord.Stazowy},
      {&txtPremia, rekord.Premia},
      {&txtSpecjalny, rekord.Specjalny},
      {&txtInny, rekord.Inny},
      {&txtMotywacyjny, rekord.Motywacyjny},
      {&txtWiejski, rekord.Wiejski},
      {&txtSpecjalistyczny, rekord.Specjalistyczny},
      {&txtWychowawczy, rekord.Wychowawczy},
      {&txtTrudnosciowy, rekord.Trudnosciowy},
      {&txtEkwiwalent, rekord.Ekwiwalent},
      {&txtNocny, rekord.Nocny},
      {&txtWyrownania, rekord.Wyrownania},
      {&txtSzkodliwy, rekord.Szkodliwy},
      {&txtStawkaP, rekord.StawkaP},
      {&txtKosztyUzyskania, rekord.KosztyUzyskania},
      {&txtKwotaUlgi, rekord.KwotaUlgi},
      {&txtMieszkaniowy, rekord.Mieszkaniowy},
      {&txtUlgaInwestycyjna, rekord.UlgaInwestycyjna},
      {&txtZastosStaPOD, rekord.ZastosStaPOD},
  };
  for (const auto& [pole, kwota] : kwoty)
    pole->SetText(platform::CStr(kwota));
  if (Pokaz(rekord.DataZatrudnienia).empty())
    rekord.DataZatrudnienia = platform::Left(karta_.DataZatrudnienia, 10);
  txtDataZatrudnienia.SetText(Pokaz(rekord.DataZatrudnienia));
  txtDataZatrudnieniaDO.SetText(Pokaz(rekord.DataZatrudnieniaDO));
  txtWskTabeli.SetText(platform::UCase(Pokaz(rekord.WskTabeli)));
  txtROR.SetText(Pokaz(rekord.ROR));
  PokazWskaznikEtatu(rekord);
  const std::optional<double> sprzedListy = LiczbaPolaZapisanego(rekord.PlacaSprzedListy);
  txtPlacaSprzedListy.SetText(sprzedListy ? platform::CStr(ZaokraglijDoGroszy(*sprzedListy)) : "");
  txtNumerKontaROR.SetText(Pokaz(rekord.NumerKontaROR));
  PokazPlaceRoku(rekord);
  PokazOpcje(rekord);
  ZapamietajTekstyWczytane();
}

void FrmPlaca::ZapamietajTekstyWczytane() {
  std::vector<const platform::TextBox*> pola = {&txtDataZatrudnienia, &txtDataZatrudnieniaDO,
                                                &txtNumerKontaROR, &txtZastosStaPOD};
  for (const platform::TextBox* pole : PolaKwot())
    pola.push_back(pole);
  wczytane_.Zapomnij();
  wczytane_.Zapamietaj(pola);
}

// The working-time index as saved; the card's working time where the record
// holds none.
void FrmPlaca::PokazWskaznikEtatu(const RekordPlacy& rekord) {
  if (LiczbaPola(rekord.WskaznikEtatu) == 0 && karta_.EtatMianownik > 0)
    txtWskaznikEtatu.SetText(platform::CStr(karta_.EtatLicznik / karta_.EtatMianownik));
  else
    txtWskaznikEtatu.SetText(Pokaz(rekord.WskaznikEtatu));
}

// "Brutto Od 01,01" shows the year's pay before the list month that the next
// card run takes from the record: the earlier pay and what the list's months
// stored, not field 130 alone, which holds only the months when the earlier pay
// was typed apart. The warnings follow it.
void FrmPlaca::PokazPlaceRoku(const RekordPlacy& rekord) {
  WczytajPlaceRoku(rekord);
  txtBruttoOd01.SetText(platform::CStr(ZaokraglijDoGroszy(rokPlacy_.placaRoku)));
  PokazProgi();
}

void FrmPlaca::WczytajPlaceRoku(const RekordPlacy& rekord) {
  rokPlacy_ = Okna().PlacaRokuPracownika(Pracownik(), LiczbaPola(rekord.BruttoOd01),
                                         LiczbaPolaZapisanego(rekord.PlacaSprzedListy));
}

// The warnings of the first tax threshold and of the pension contributions'
// yearly ceiling, which the month's gross in the boxes may reach, for the
// year's pay shown.
void FrmPlaca::PokazProgi() {
  const double bruttoOd01 = rokPlacy_.placaRoku;
  Label25.SetCaption("Przekroczony próg " + stawkiRoku_.Stawka1 + "%");
  Label25.SetVisible(bruttoOd01 > platform::Val(stawkiRoku_.ProgI));
  double bruttoMiesiaca = 0;
  for (const platform::TextBox* pole :
       {&txtFunkcyjny, &txtStazowy, &txtPremia, &txtSpecjalny, &txtInny, &txtMotywacyjny,
        &txtWiejski, &txtSpecjalistyczny, &txtWychowawczy, &txtTrudnosciowy, &txtEkwiwalent,
        &txtNocny, &txtWyrownania, &txtSzkodliwy, &txtMieszkaniowy, &txtZasadnicza})
    bruttoMiesiaca += WartoscPola(*pole);
  const double razem = bruttoOd01 + bruttoMiesiaca;
  const double kwotaGRE = stawkiRoku_.KwotaGRE;
  Label27.SetCaption("Przekroczony próg składek R i E");
  Label27.SetVisible(ZaokraglijDoGroszy(razem) > kwotaGRE);
  if (razem > kwotaGRE && bruttoOd01 < kwotaGRE)
    Label27.SetCaption("Podstawa do R i E=" + platform::CStr(kwotaGRE - bruttoOd01));
}

void FrmPlaca::PokazOpcje(const RekordPlacy& rekord) {
  (rekord.SamotnaMatka.Text() == "1" ? Option6 : Option5).SetValue(true);
  if (rekord.Dojezdzajacy.Text() == "1")
    Optak.SetValue(true);
  else if (rekord.Dojezdzajacy.Text().empty())
    OpNie.SetValue(true);
  (rekord.BezDodatkuStazowego.Text() == "1" ? Option2 : Option1).SetValue(true);
  (rekord.RozliczenieWspolne.Text() == "1" ? Option4 : Option3).SetValue(true);
  (rekord.RORZGodzinNadliczbowych.Text() == "1" ? Option8 : Option7).SetValue(true);
  (rekord.RORZListDodatkowych.Text() == "1" ? Option10 : Option9).SetValue(true);
  const std::pair<platform::CheckBox*, bool> przelaczniki[] = {
      {&Check1, rekord.Rentowa != 0},   {&Check2, rekord.Emerytalna != 0},
      {&Check3, rekord.Chorobowa != 0}, {&Check4, rekord.Zdrowotna != 0},
      {&Check5, rekord.Wypadkowa != 0}, {&Check6, LiczbaPola(rekord.EFPomostowy) > 0},
  };
  for (const auto& [pole, zaznaczony] : przelaczniki)
    if (zaznaczony)
      pole->SetValue(1);
}

void FrmPlaca::cmdKoniecP_Click() {
  Unload();
}

// A failure of the load: its number and step; a file that ends while a record
// is read gets the second message of wrongly typed data. The window keeps what
// it has filled.
void FrmPlaca::ZglosBladWczytania(int numer, int krok, bool przyCzytaniuPlacy) {
  const std::string opis = " Błąd nr " + std::to_string(numer) + " w linii " + std::to_string(krok);
  platform::MsgBox(opis, mb::kOkOnly);
  if (numer == 62 && przyCzytaniuPlacy)
    platform::MsgBox(opis + " wpisano nieprawiłowe dane - literka zamiast cyfry !", mb::kCritical,
                     " Usuń dane i wprowadz poprawnie");
  TrybNowejOsoby = "";
}

FrmPlaca::Karta FrmPlaca::KartaOsoby() const {
  const PolaKartyOsoby pola = Okna().CzytajPolaKartyOsoby();
  Karta karta;
  karta.Pesel = pola.Pesel;
  karta.Obywatelstwo = pola.Obywatelstwo;
  karta.Paszport = pola.Paszport;
  karta.EtatLicznik = platform::Val(PrzecinekNaKropke(pola.Etat));
  karta.EtatMianownik = platform::Val(PrzecinekNaKropke(pola.Etat2));
  karta.DataZatrudnienia = pola.DataZatrudnienia;
  karta.Grupa = pola.Grupa;
  return karta;
}

}  // namespace trelvin
