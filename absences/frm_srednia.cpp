// The average-base window: its controls, the gathering of the twelve months
// with the 13th salary, the computing again from the boxes, the hand-over to
// the sick-leave window and the months' day limits from the working-time files.
#include "absences/frm_srednia.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "absences/daty_nieobecnosci.h"
#include "absences/frm_chorobowe.h"
#include "absences/podstawa_choroby.h"
#include "absences/zrodla_miesiaca.h"
#include "annual_cards/linia_dodatkow.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// What the 13th salary box shows while the employee has none.
constexpr const char* kBrakTrzynastki = "brak";
// The grid's column of the pay, followed by the hours and the additional lists.
constexpr int kKolumnaPlacy = 2;

// The month's amount of every line of the employee in his list's file of that
// kind, 0 when the file or the lines are missing.
double KwotaListy(RodzajListyDodatkowej rodzaj, const std::string& okres,
                  const PracownikOkna& pracownik) {
  double kwota = 0;
  for (const RekordListyDodatkowej& linia :
       LinieOsobyPliku(SciezkaListyDodatkowej(rodzaj, pracownik, okres), pracownik.klucz))
    kwota = Grosze(kwota + SumaKwotLinii(linia));
  return kwota;
}

// A month of the calendar, counted from the year 0.
struct Miesiac {
  int rok;
  int numer;  // 1 to 12
};

// The month `ile` months after `m` (before it when negative).
Miesiac Przesun(Miesiac m, int ile) {
  const int kolejny = m.rok * 12 + m.numer - 1 + ile;
  return {kolejny / 12, kolejny % 12 + 1};
}

std::string OkresMiesiaca(Miesiac m) {
  return platform::Right("0" + std::to_string(m.rok % 100), 2) +
         platform::Right("0" + std::to_string(m.numer), 2);
}

// The month of the list date.
Miesiac MiesiacListy(const std::string& dataListy) {
  return {platform::CLng(platform::Val(platform::Right(dataListy, 4))),
          static_cast<int>(platform::Val(platform::Mid(dataListy, 4, 2)))};
}

// A period typed in the sick-leave window: its first day and its code.
struct WpisaneSwiadczenie {
  platform::Date od;
  int kod = 0;
};

// The period of a benefit of the sickness act typed with the earliest first
// day in the sick-leave window of the employee; nothing when the window is not
// loaded for him or holds none.
std::optional<WpisaneSwiadczenie> PierwszeWpisaneSwiadczenie(const PracownikOkna& pracownik) {
  if (!frmChorobowe.IsLoaded() || !TenSamPracownik(frmChorobowe->Pracownik(), pracownik))
    return std::nullopt;
  FrmChorobowe& okno = *frmChorobowe;
  const std::pair<const platform::TextBox*, const platform::TextBox*> okresy[] = {
      {&okno.txtokresOd1, &okno.txtKodPrzerwy1},
      {&okno.txtokresod2, &okno.txtKodPrzerwy2},
      {&okno.txtokresOd3, &okno.txtKodPrzerwy3},
      {&okno.txtokresOd4, &okno.txtKodPrzerwy4}};
  std::optional<WpisaneSwiadczenie> pierwsze;
  for (const auto& [od, kod] : okresy) {
    const std::optional<platform::Date> data = DataNieobecnosci(od->Text());
    const platform::Variant kodOkresu(kod->Text());
    if (data && KodSwiadczeniaChorobowego(kodOkresu) && (!pierwsze || *data < pierwsze->od))
      pierwsze = WpisaneSwiadczenie{*data, static_cast<int>(platform::Val(kod->Text()))};
  }
  return pierwsze;
}

// The sickness or benefit the sick-leave window holds, found back through the
// employee's cards of the months before the window's list month.
std::optional<PodstawaChoroby> ChorobaOkna(const PracownikOkna& pracownik) {
  const std::optional<WpisaneSwiadczenie> pierwsze = PierwszeWpisaneSwiadczenie(pracownik);
  if (!pierwsze)
    return std::nullopt;
  const Miesiac listy = MiesiacListy(pracownik.dataListy);
  return UstalPodstaweChoroby(
      pierwsze->od, pierwsze->kod, listy.rok, listy.numer, [&](int rok, int miesiac) {
        const auto karta = KartaOsobyJesliJest(
            SciezkaPlikuKart(pracownik, OkresMiesiaca({rok, miesiac})), pracownik.klucz);
        return karta ? OkresySwiadczenKarty(*karta) : std::vector<OkresChorobyKarty>{};
      });
}

// The month whose twelve months before it give the base: the month the
// incapacity began, or the list month when the sick-leave window holds none.
Miesiac MiesiacChoroby(const std::optional<PodstawaChoroby>& choroba,
                       const std::string& dataListy) {
  if (choroba)
    return {platform::Year(choroba->poczatek), platform::Month(choroba->poczatek)};
  return MiesiacListy(dataListy);
}

// What the base label says of the month MiesiacChoroby chose.
std::string OpisMiesiacaChoroby(const std::optional<PodstawaChoroby>& choroba,
                                const std::string& dataListy) {
  if (choroba)
    return OpisPodstawyChoroby(*choroba);
  return "Okno choroby nie podaje niezdolności do pracy: podstawa z 12 miesięcy przed "
         "miesiącem listy " +
         platform::Mid(dataListy, 4, 7) + ".";
}

// The twelve calendar months before the month of the sickness, oldest first.
std::vector<Miesiac> DwanascieMiesiecyPrzed(Miesiac choroby) {
  std::vector<Miesiac> miesiace;
  for (int i = -12; i < 0; ++i)
    miesiace.push_back(Przesun(choroby, i));
  return miesiace;
}

// The month before the sickness's month without a card yet is told: the base
// is of the months that have one.
void PowiedzOBrakuMiesiacaPrzed(const PracownikOkna& pracownik, Miesiac m, int miesiace) {
  platform::MsgBox("Brak kartoteki " + pracownik.nazwisko + " " + pracownik.imie + " za " +
                       platform::Right("0" + std::to_string(m.numer), 2) + "-" +
                       std::to_string(m.rok) +
                       ", miesiąc przed miesiącem choroby. Średnia wyliczona z " +
                       std::to_string(miesiace) + " miesięcy, które mają kartotekę.",
                   mb::kInformation, "Średnia dzienna z 12 miesiecy");
}

// A twelfth of the 13th salary for every month counted, to the grosz.
double CzescTrzynastki(double trzynastka, double miesiace) {
  return Grosze(miesiace * (trzynastka / 12));
}

// The employee's three contribution rates of the year `rok`, whatever year
// the rate variables were last read for.
double StopaSkladek(const std::string& rok) {
  const StawkiLancucha stawki = StawkiLancuchaRoku(rok);
  return stawki.emerytalna + stawki.rentowa + stawki.chorobowa;
}

}  // namespace

FrmSrednia::FrmSrednia() : OknoZeZmianami("frmSrednia") {
  Resize(11800, 7600);
  MSFlexGrid7.Move(120, 120, 11500, 3600);
  cmdWylicz.SetCaption("&Pobranie danych z kartotek");
  cmdPobierzIloscdni.SetCaption("Pobierz &Ilosć dni  w miesiacach");
  CmdWyliczSrednia.SetCaption("&Wylicz");
  CmdWstaw.SetCaption("Ws&taw");
  Command1.SetCaption("&Koniec");
  Label1.SetCaption("Kwota Netto");
  Label7.SetCaption("Ogółem");
  Label9.SetCaption("Trzynastka");
  Label10.SetCaption("Trzynastka  w roku");
  Label11.SetCaption("Kwota ogółem za ");
  Label8.SetCaption("Średnia dzienna z ");
  Label12.SetCaption("Kwota trzynastki");
  Label13.SetCaption("* Płaca bez stażowego, wiejskiego ,mieszkaniowego");
  lbRazemGodziny.SetCaption("Godziny");
  lbRazemDodatki.SetCaption("Dodatki");
  lbInne.SetCaption("Inne");
  lbPodstawaStawki.SetCaption("Podstawa stawki");
  txtTrzynastka.SetText(kBrakTrzynastki);
  lbKwotaTrzynastkiM.SetCaption("brak");
  LbDatatrzynastki.SetCaption("brak");
  using platform::Labelled;
  AddRow({&MSFlexGrid7});
  AddRow({Labelled(Label7, txtRazemPlaca), Labelled(lbRazemGodziny, txtRazemGodziny),
          Labelled(lbRazemDodatki, txtRazemDodatki), Labelled(lbInne, txtInne),
          Labelled(lbPodstawaStawki, txtPodstawaStawki)});
  AddRow({Labelled(Label9, txtTrzynastka), Labelled(Label10, LbDatatrzynastki),
          Labelled(Label12, lbKwotaTrzynastkiM)});
  AddRow({Labelled(Label11, txtOgolem), Labelled(Label1, txtKwotaNetto),
          Labelled(Label8, txtSredniadzienna), &LbiloscMiesiecy});
  AddRow({&lbPodstawaChoroby});
  AddRow({&Label13});
  AddRow({&cmdWylicz, &cmdPobierzIloscdni, &CmdWyliczSrednia, &CmdWstaw, &Command1});
  cmdWylicz.Click.Connect([this] { cmdWylicz_Click(); });
  cmdPobierzIloscdni.Click.Connect([this] { cmdPobierzIloscdni_Click(); });
  CmdWyliczSrednia.Click.Connect([this] { CmdWyliczSrednia_Click(); });
  CmdWstaw.Click.Connect([this] { CmdWstaw_Click(); });
  Command1.Click.Connect([this] { Unload(); });
  SledzZmiany();
}

// The window works for the sick-leave window's employee on that window's list
// and list date, or for the chosen one on the current list when that window is
// not loaded; it keeps them, whatever is chosen later.
void FrmSrednia::Form_Load() {
  pracownik_ = frmChorobowe.IsLoaded() ? frmChorobowe->Pracownik() : WybranyPracownik();
  zachowanaPodstawa_.reset();
  SetCaption("Średnia dzienna z 12 miesiecy " + pracownik_.nazwisko + " " + pracownik_.imie);
  MSFlexGrid7.SetRows(1);
  PrzygotujKolumny(MSFlexGrid7, {{" Lp.  ", 500},
                                 {"Okres ", 500},
                                 {"Płaca   ", 1000},
                                 {"Godziny ", 1000},
                                 {"Dodatki ", 1000},
                                 {"Inne    ", 1000},
                                 {"Razem   ", 1000},
                                 {"IlDniOB ", 800},
                                 {"IlDniPra", 800},
                                 {"Podstawa", 1000},
                                 {"Informacja o wyłaczeniu", 2500}});
}

// Gathers the twelve calendar months before the month the sickness began once
// per opening, and keeps the base of an earlier incapacity that the sickness
// continues or that ended within three calendar months before it began (the
// law sets no new base then); the base label says which. A month with more
// than 15 sick days is left out, one without a card record is not counted but
// keeps its additional lists. A card of those months made on a year changed
// since is named first (KartyOsobyPotwierdzone); Nie gathers nothing. A month's
// pay is what bore the contributions, without the sick pay the card holds
// (benefits are not in its gross). A damaged file stops the gathering where
// it is.
void FrmSrednia::cmdWylicz_Click() {
  if (MSFlexGrid7.Rows() > 1)
    return;
  const Wyliczenie wyliczenie(*this);
  int miesiace = 0;
  double sumaPlac = 0, sumaGodzin = 0, sumaDodatkow = 0;
  try {
    int lp = 0;
    bool bezMiesiacaPrzed = false;
    const std::optional<PodstawaChoroby> choroba = ChorobaOkna(pracownik_);
    const std::vector<Miesiac> okno =
        DwanascieMiesiecyPrzed(MiesiacChoroby(choroba, pracownik_.dataListy));
    std::vector<std::string> okresy;
    for (const Miesiac& miesiac : okno)
      okresy.push_back(OkresMiesiaca(miesiac));
    if (!KartyOsobyPotwierdzone(pracownik_, okresy, "Średnia dzienna z 12 miesiecy",
                                CelPytania::kPobranie))
      return;
    zachowanaPodstawa_ = choroba ? choroba->zachowana : std::nullopt;
    lbPodstawaChoroby.SetCaption(OpisMiesiacaChoroby(choroba, pracownik_.dataListy));
    for (const Miesiac& miesiac : okno) {
      const std::string okres = OkresMiesiaca(miesiac);
      ++lp;
      double placa = 0, godziny = 0, dodatki = 0;
      std::string uwaga = "BrakKartoteki";
      const auto karta = KartaOsobyJesliJest(SciezkaPlikuKart(pracownik_, okres), pracownik_.klucz);
      if (&miesiac == &okno.back())
        bezMiesiacaPrzed = !karta;
      bool wylaczony = false;
      if (karta) {
        uwaga.clear();
        const double dniChoroby = LiczbaPola(karta->Liczbadni1) + LiczbaPola(karta->Liczbadni2) +
                                  LiczbaPola(karta->Liczbadni3) + LiczbaPola(karta->Liczbadni4);
        wylaczony = dniChoroby > 15;
        if (wylaczony) {
          uwaga = "Wyłączony";
        } else {
          ++miesiace;
          placa = Grosze(karta->Brutto - karta->Chorobowe - karta->Stazowy - karta->Wiejski -
                         karta->Mieszkaniowy);
          sumaPlac = Grosze(sumaPlac + placa);
        }
      }
      if (!wylaczony) {
        godziny = KwotaListy(RodzajListyDodatkowej::kGodziny, okres, pracownik_);
        dodatki = KwotaListy(RodzajListyDodatkowej::kDodatki, okres, pracownik_);
        sumaGodzin = Grosze(sumaGodzin + godziny);
        sumaDodatkow = Grosze(sumaDodatkow + dodatki);
      }
      MSFlexGrid7.AddItem(WierszSiatki(
          {std::to_string(lp), okres, TekstKwoty(placa), TekstKwoty(godziny), TekstKwoty(dodatki),
           "0", TekstKwoty(placa + godziny + dodatki), "", "0", "", uwaga}));
    }
    double trzynastka = 0;
    const std::string rok = platform::Right(pracownik_.dataListy, 2);
    const auto linie = LinieOsobyPliku(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, pracownik_, rok + "01"),
        pracownik_.klucz);
    if (!linie.empty()) {
      LbDatatrzynastki.SetCaption("20" + rok);
      // Every 13th salary of the year, whichever month computed it; a line of
      // 0 adds 0.
      double kwota = 0;
      for (const RekordListyDodatkowej& linia : linie)
        kwota = Grosze(kwota + LiczbaPola(linia.Brutto));
      lbKwotaTrzynastkiM.SetCaption(TekstKwoty(kwota));
      if (kwota > 0) {
        trzynastka = kwota;
        txtTrzynastka.SetText(TekstKwoty(kwota));
      } else {
        trzynastka = platform::Val(txtTrzynastka.Text());
      }
    } else {
      lbKwotaTrzynastkiM.SetCaption("");
    }
    if (bezMiesiacaPrzed)
      PowiedzOBrakuMiesiacaPrzed(pracownik_, okno.back(), miesiace);
    const std::string ile = std::to_string(miesiace);
    LbiloscMiesiecy.SetCaption(ile);
    Label11.SetCaption("Kwota ogółem za " + ile + " miesiecy");
    Label8.SetCaption("Średnia dzienna z " + ile + " miesiecy");
    txtRazemPlaca.SetText(TekstKwoty(sumaPlac));
    txtRazemDodatki.SetText(TekstKwoty(sumaDodatkow));
    txtRazemGodziny.SetText(TekstKwoty(sumaGodzin));
    txtTrzynastka.SetText(TekstKwoty(trzynastka));
    const double ogolem =
        Grosze(sumaPlac + sumaGodzin + sumaDodatkow + CzescTrzynastki(trzynastka, miesiace));
    PokazWynik(ogolem, miesiace);
  } catch (const platform::RuntimeError&) {
    // A damaged file: the rows gathered so far stay, nothing is computed.
  }
}

// The totals are named by their row and the grid's column; the 13th salary box
// says "brak" while there is none, which counts as 0.
bool FrmSrednia::KwotyPoprawne() const {
  std::deque<std::string> etykiety;  // a deque: the boxes' views of the names stay put
  std::vector<PoleLiczby> pola;
  const std::pair<const platform::TextBox*, int> sumy[] = {{&txtRazemPlaca, kKolumnaPlacy},
                                                           {&txtRazemGodziny, kKolumnaPlacy + 1},
                                                           {&txtRazemDodatki, kKolumnaPlacy + 2}};
  for (const auto& [pole, kolumna] : sumy) {
    etykiety.push_back(Label7.Caption() + ", " +
                       platform::Trim(MSFlexGrid7.TextMatrix(0, kolumna)));
    pola.push_back({etykiety.back(), pole->Text(), kNajwiekszaKwota});
  }
  if (txtTrzynastka.Text() != kBrakTrzynastki)
    pola.push_back({Label9.Caption(), txtTrzynastka.Text(), kNajwiekszaKwota});
  pola.push_back({Label8.Caption(), txtSredniadzienna.Text(), kNajwiekszaKwota});
  return LiczbyWpisanePoprawne(pola);
}

bool FrmSrednia::SredniaPoprawna() const {
  return LiczbyWpisanePoprawne({{Label8.Caption(), txtSredniadzienna.Text(), kNajwiekszaKwota}});
}

// The same from the boxes as they stand, corrections typed included; the 13th
// salary counts a twelfth for every month counted.
void FrmSrednia::CmdWyliczSrednia_Click() {
  if (!KwotyPoprawne())
    return;
  const Wyliczenie wyliczenie(*this);
  const auto liczba = [](const platform::TextBox& pole) {
    return platform::Val(PrzecinekNaKropke(pole.Text()));
  };
  const double miesiace = platform::Val(LbiloscMiesiecy.Caption());
  const double ogolem =
      Grosze(liczba(txtRazemPlaca) + liczba(txtRazemGodziny) + liczba(txtRazemDodatki) +
             CzescTrzynastki(liczba(txtTrzynastka), miesiace));
  PokazWynik(ogolem, miesiace);
}

// Without the rates of the window's year the net is not worked out and nothing
// is handed on.
void FrmSrednia::PokazWynik(double ogolem, double miesiace) {
  txtOgolem.SetText(TekstKwoty(ogolem));
  double stopa = 0;
  try {
    stopa = StopaSkladek(pracownik_.Rok());
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, pracownik_.Rok());
    return;
  }
  const double kwotaNetto = Grosze(ogolem * (1 - stopa));
  txtKwotaNetto.SetText(TekstKwoty(kwotaNetto));
  double srednia = platform::Val(txtSredniadzienna.Text());
  if (zachowanaPodstawa_)
    srednia = *zachowanaPodstawa_;
  else if (miesiace > 0)
    srednia = Grosze(kwotaNetto / (miesiace * 30));
  const std::string tekst = TekstKwoty(srednia);
  txtSredniadzienna.SetText(PrzecinekNaKropke(tekst));
  PrzekazSrednia(tekst);
}

// A positive base goes to the sick-leave window in the plain number form, and
// the window closes; otherwise, or when the base is not typed whole, it stays
// open. Its typed changes are kept by the same hand-over.
void FrmSrednia::CmdWstaw_Click() {
  if (!PrzekazWpisanaSrednia())
    return;
  ZmianyZapisane();
  Unload();
}

void FrmSrednia::ZapiszZmianyOkna() {
  if (PrzekazWpisanaSrednia())
    ZmianyZapisane();
}

// The base box's decimal comma becomes a point, which is no typing.
bool FrmSrednia::PrzekazWpisanaSrednia() {
  if (!SredniaPoprawna())
    return false;
  {
    const Wyliczenie zapisKropki(*this);
    txtSredniadzienna.SetText(PrzecinekNaKropke(txtSredniadzienna.Text()));
  }
  const double srednia = platform::Val(txtSredniadzienna.Text());
  if (srednia <= 0)
    return false;
  PrzekazSrednia(platform::Str(srednia));
  return true;
}

void FrmSrednia::PrzekazSrednia(const std::string& tekst) {
  if (frmChorobowe.IsLoaded() && TenSamPracownik(frmChorobowe->Pracownik(), pracownik_))
    frmChorobowe->txtSredniaChorobowa.SetText(tekst);
}

// Each month row's limit of working days from the working-time file of the
// window's list of the row's year; a missing or damaged file skips the row and
// is told once at the end.
void FrmSrednia::cmdPobierzIloscdni_Click() {
  if (MSFlexGrid7.Rows() <= 1)
    return;
  bool pominiety = false;
  const std::string stulecie = platform::Mid(pracownik_.dataListy, 7, 2);
  for (int r = 1; r < MSFlexGrid7.Rows(); ++r) {
    const std::string okres = MSFlexGrid7.TextMatrix(r, 1);
    const std::string sciezka =
        SciezkaPlikuCzasuPracy(pracownik_, stulecie + platform::Left(okres, 2));
    const int miesiac = static_cast<int>(platform::Val(platform::Right(okres, 2)));
    if (miesiac < 1 || miesiac > 12)
      continue;
    const std::string klucz =
        KluczBlokuCzasuPracy(sciezka, pracownik_.sciezkaOsob, pracownik_.klucz);
    try {
      platform::RecordReader plik(sciezka);
      while (!plik.Eof()) {
        const RekordCzasuPracy blok = CzytajRekordCzasuPracy(plik);
        if (blok.Naglowek.Pesel.Text() == klucz)
          MSFlexGrid7.SetTextMatrix(
              r, 7, blok.Miesiace[static_cast<std::size_t>(miesiac - 1)].LimitDni.Text());
      }
    } catch (const platform::RuntimeError&) {
      pominiety = true;
    }
  }
  if (pominiety)
    platform::MsgBox(" Brak danych  - nie wykonywana ewidencja czasu pracy !!", mb::kCritical);
}

}  // namespace trelvin
