// The certificate window: its controls, the fetch of the period's earnings
// month by month from the employee's list, with the period's totals, and the
// printing of the certificate (its lines in wydruk_zaswiadczenia.cpp).
#include "absences/frm_zaswiadczenia.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "absences/wydruk_zaswiadczenia.h"
#include "absences/zrodla_miesiaca.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/klucz_osoby.h"
#include "records/rekord_kadr.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

// Without the person's employment records there is nothing to certify: the
// message names the button of the employee card where they are typed, and the
// step `ponownie` of this window to take again.
std::string BrakDanychKadrowych(const std::string& ponownie) {
  return "Brak danych kadrowych tej osoby o zatrudnieniu, z których powstaje zaświadczenie. "
         "Wpisz je na karcie pracownika przyciskiem „Dane kadrowe -> 2”, zapisz i " +
         ponownie + ".";
}

// A personnel record without the start of the current employment: the
// certificate would say no "since"; the box is on the same page.
constexpr char kBrakPoczatkuZatrudnienia[] =
    "Brak daty początku obecnego zatrudnienia tej osoby. Wpisz ją w wierszu „Zatrudnienie "
    "aktualne” na karcie pracownika, przycisk „Dane kadrowe -> 2”, i zapisz; zaświadczenie "
    "pobierz wtedy ponownie.";

// The period's months are typed as mmRR; anything else gathers nothing.
constexpr char kZlyOkres[] =
    "Źle wpisany okres. Wpisz w polach „Od” i „Do” miesiąc i rok jako mmRR (np. 0305 dla marca "
    "2005), dla jednego miesiąca w obu ten sam, i pobierz dane ponownie.";

namespace mb = platform::mb;

// The seven amounts of a month or of the period, in the grid's order.
struct Kwoty {
  double brutto = 0, skladki = 0, zdrowotna = 0, podatek = 0, netto = 0, koszty = 0, ulga = 0;

  void Dodaj(const Kwoty& k) {
    brutto += k.brutto;
    skladki += k.skladki;
    zdrowotna += k.zdrowotna;
    podatek += k.podatek;
    netto += k.netto;
    koszty += k.koszty;
    ulga += k.ulga;
  }
};

// The month's pay and the benefits the payer paid (WyplataKarty) with their
// tax, both in the gross and the net; the health contribution is the card's two
// parts together: the part deducted from the tax and the part that is not,
// which since 2022 holds all of it. The relief is the card's amount of it while
// the year of `dataListy` is before 2005, from then on what the card took off
// the tax of its pay and of the benefits beside it, as PIT-11 counts it
// (UlgaWykorzystanaKarty, UlgaOdliczona). The costs are the month's, told by
// all its files (KwotyMiesiaca).
Kwoty ZKarty(const RekordKarty& k, const std::string& dataListy) {
  Kwoty w;
  const WyplataMiesiaca wyplata = WyplataKarty(k);
  const double skladki = k.SkladkaEmerytalna + k.SkladkaRentowa + k.SkladkaChorobowa;
  const double zdrowotna = Grosze(k.KasaChorych + k.SkladkaZDRI);
  w.brutto = wyplata.placa + wyplata.zasilki;
  w.skladki = skladki;
  w.zdrowotna = zdrowotna;
  w.podatek = k.PodatekNetto + k.PodatekOdZasilkow;
  w.netto = w.brutto - skladki - zdrowotna - w.podatek;
  w.ulga = platform::Right(dataListy, 2) < "05"
               ? k.KwotaUlgi
               : UlgaOdliczona(UlgaWykorzystanaKarty(k), PodatnikKarty(k));
  return w;
}

// The card fields ZKarty takes: a month's card file is read only so far.
const PolaKarty& PolaKartyZaswiadczenia() {
  static const PolaKarty pola = WybierzPolaKarty(
      &RekordKarty::SkladkaEmerytalna, &RekordKarty::SkladkaRentowa, &RekordKarty::SkladkaChorobowa,
      &RekordKarty::KasaChorych, &RekordKarty::SkladkaZDRI, &RekordKarty::Brutto,
      &RekordKarty::ChoroboweZUS, &RekordKarty::ZasilekMacierzynski, &RekordKarty::PodatekNetto,
      &RekordKarty::PodatekOdZasilkow, &RekordKarty::KosztyUzyskania, &RekordKarty::KwotaUlgi,
      &RekordKarty::UlgaZastosowana, &RekordKarty::UlgaNiewykorzystana, &RekordKarty::DataListy,
      &RekordKarty::DataUrodzenia, &RekordKarty::Grupa);
  return pola;
}

// An amount with its contributions, health contribution and tax, net of them.
Kwoty ZeSkladkami(double brutto, double skladki, double zdrowotna, double podatek) {
  Kwoty w;
  w.brutto = brutto;
  w.skladki = skladki;
  w.zdrowotna = zdrowotna;
  w.podatek = podatek;
  w.netto = brutto - skladki - zdrowotna - podatek;
  return w;
}

// A line as its page stored it (ZaplaconaZLinii): its gross, the social
// contributions and tax it withheld, both health parts together, whichever
// year's rule split them. A holiday benefit or jubilee award bears only the
// tax: its amount paid out is already net of the tax, so it is not the gross.
Kwoty ZLinii(const ZaplaconaLinia& l) {
  return ZeSkladkami(l.brutto, l.skladki, Grosze(l.skladkaZdrowotna + l.skladkaZDRI), l.podatek);
}

// What the fetch reads each month with: the employee, the rates of his list's
// year, his person and pay records with his switches by them, and the
// payments the user includes.
struct ZrodlaPobrania {
  const PracownikOkna& pracownik;
  const WartosciStawek& stawki;
  const PodatnicyListy& podatnicy;
  const PrzelacznikiOsobyLinii& przelaczniki;
  bool urlopowe;
  bool jubileusze;
};

// The employee's month of the period `okres`: his card, hours and additional
// payments, and his holiday benefits and jubilee awards when included. Its
// costs are those of a month paid by the one rule (KosztyWyplaty), whichever of
// its files paid it: a line of any kind, a 13th salary computed in the month,
// paying a month whose card bore none, makes it bear the costs its lines took
// as the month's first payment. The relief is what the card and every line
// used.
Kwoty KwotyMiesiaca(const ZrodlaPobrania& z, const std::string& okres) {
  Kwoty m;
  WyplataMiesiaca wyplata;
  double kosztyKarty = 0;
  if (const auto karta = KartaOsobyJesliJest(SciezkaPlikuKart(z.pracownik, okres),
                                             z.pracownik.klucz, PolaKartyZaswiadczenia())) {
    m.Dodaj(ZKarty(*karta, z.pracownik.dataListy));
    wyplata = WyplataKarty(*karta);
    kosztyKarty = karta->KosztyUzyskania;
  }
  double kosztyLinii = 0;
  for (const ZaplaconaLinia& l :
       LinieOsobyMiesiaca(z.pracownik, z.pracownik.klucz, okres, z.stawki, z.przelaczniki)) {
    DodajLinie(wyplata, z.podatnicy.Placa(l.linia));
    // The costs every payment of the month took and the relief it used are
    // the month's.
    kosztyLinii += l.kosztyIUlga.koszty;
    m.ulga += UlgaOdliczona(UlgaWykorzystanaPrzezLinie(l),
                            z.podatnicy.Linii(l.linia, z.pracownik.dataListy));
    const bool doliczona = l.rodzaj == RodzajListyDodatkowej::kGodziny ||
                           l.rodzaj == RodzajListyDodatkowej::kDodatki ||
                           (l.rodzaj == RodzajListyDodatkowej::kUrlopy && z.urlopowe) ||
                           (l.rodzaj == RodzajListyDodatkowej::kJubileusze && z.jubileusze);
    if (doliczona)
      m.Dodaj(ZLinii(l));
  }
  m.koszty = KosztyWyplaty(wyplata, kosztyKarty, kosztyLinii);
  m.podatek = Grosze(m.podatek);
  m.netto = Grosze(m.netto);
  m.koszty = Grosze(m.koszty);
  return m;
}

std::vector<std::string> KomorkiKwot(const std::string& etykieta, const Kwoty& k) {
  return {etykieta,
          TekstKwoty(k.brutto),
          TekstKwoty(k.skladki),
          TekstKwoty(k.zdrowotna),
          TekstKwoty(k.podatek),
          TekstKwoty(k.netto),
          TekstKwoty(k.koszty),
          TekstKwoty(k.ulga)};
}

bool DwieCyfry(const std::string& tekst) {
  return tekst.size() == 2 && tekst.find_first_not_of("0123456789") == std::string::npos;
}

std::string DwucyfrowyRok(int rok) {
  return platform::Right("0" + std::to_string(((rok % 100) + 100) % 100), 2);
}

// One month of the period asked: its label "mm/rr" and its period "rrmm",
// empty where the year typed is no two digits, which builds no path: such a
// month has no files.
struct MiesiacOkresu {
  std::string etykieta;
  std::string okres;
};

// Every month from the first "mmrr" `od` to the last `doDaty`, across whole
// years between them; the first and last years as typed.
std::vector<MiesiacOkresu> MiesiaceOkresu(const std::string& od, const std::string& doDaty) {
  const int mF = static_cast<int>(platform::Val(platform::Left(od, 2)));
  const int mT = static_cast<int>(platform::Val(platform::Left(doDaty, 2)));
  const int yF = static_cast<int>(platform::Val(platform::Right(od, 2)));
  const int yT = static_cast<int>(platform::Val(platform::Right(doDaty, 2)));
  std::vector<MiesiacOkresu> miesiace;
  const int n = 12 * (yT - yF) + mT - mF + 1;
  for (int i = 0; i < n; ++i) {
    const int kolejny = mF - 1 + i;
    const int rok = yF + kolejny / 12;
    const std::string miesiac = platform::Right("0" + std::to_string(kolejny % 12 + 1), 2);
    std::string rokTekst = DwucyfrowyRok(rok);
    if (rok == yF)
      rokTekst = platform::Right(od, 2);
    else if (rok == yT)
      rokTekst = platform::Right(doDaty, 2);
    miesiace.push_back(
        {miesiac + "/" + rokTekst, DwieCyfry(rokTekst) ? rokTekst + miesiac : std::string()});
  }
  return miesiace;
}

// The employee the employee chooser has chosen, on the list it found him on,
// at the list date in force.
PracownikOkna PracownikZWyboru() {
  PracownikOkna pracownik = WybranyPracownik();
  pracownik.skrotListy = ListaWybranejOsoby;
  pracownik.sciezkaOsob = SciezkaPlikuOsob(pracownik.skrotListy);
  pracownik.sciezkaKadr = SciezkaPlikuKadr(pracownik.skrotListy);
  pracownik.sciezkaPlac = SciezkaPlikuPlac(pracownik.skrotListy);
  return pracownik;
}

}  // namespace

void PokazZaswiadczenia() {
  if (frmZaswiadczenia.IsLoaded() &&
      !TenSamPracownik(frmZaswiadczenia->Pracownik(), PracownikZWyboru()))
    frmZaswiadczenia.Unload();
  frmZaswiadczenia.Show();
}

// It stores nothing typed: typed totals or court charges go into the printout
// only. The period and the parts to include say what the fetch gathers.
FrmZaswiadczenia::FrmZaswiadczenia() : OknoZeZmianami("frmZaswiadczenia", Zapis::kBrak) {
  Resize(9600, 7600);
  MSFlexGrid1.Move(120, 1800, 9300, 3000);
  Frame1.SetCaption("Wpisz okres mmRR");
  Label1.SetCaption("Od");
  Label2.SetCaption("Do");
  Label3.SetCaption("mmRR");
  Label7.SetCaption("Do wydrukowania danych z 1 miesiąca wpisać w pozycji Od i Do tą samą date !");
  Frame2.SetCaption("Włączyć !");
  chkUrlopowe.SetCaption("świadczenia urlopowe");
  chkjubileusze.SetCaption("jubileusze");
  chkTrzynastka.SetCaption("trzynastkę");
  Label6.SetCaption("Razem");
  Label5.SetCaption(
      "Do brutto wliczane są : płaca+dodatki+godziny nadliczbowe+jubileusze+ świadczenia urlopowe "
      "+ trzynastka/ilość miesięcy");
  Label4.SetCaption("Obciążenia sądowe");
  cmdPobierzDane.SetCaption("&Pobierz dane");
  cmdUstalonyOkres.SetCaption("&Drukuj zaświadczenie o zarobkach ");
  cmdKoniec.SetCaption("&Koniec");
  using platform::Labelled;
  Frame1.AddRow({Labelled(Label1, txtODData), Labelled(Label2, txtDoData), &Label3});
  Frame2.AddRow({&chkUrlopowe, &chkjubileusze, &chkTrzynastka});
  AddRow({&Frame1, &Frame2});
  AddRow({&Label7});
  AddRow({&MSFlexGrid1});
  AddRow({&Label6, &txtRazemBrutto, &txtRazemSkladkiZUS, &txtRazemNFZ, &txtRazemZaliczka,
          &txtRazemNetto, &txtRazemKosztyU, &txtRazemUlga});
  AddRow({&Label5});
  AddRow({Labelled(Label4, txtObciazeniaSadowe)});
  AddRow({&cmdPobierzDane, &cmdUstalonyOkres, &cmdKoniec});
  cmdPobierzDane.Click.Connect([this] { cmdPobierzDane_Click(); });
  cmdUstalonyOkres.Click.Connect([this] { cmdUstalonyOkres_Click(); });
  cmdKoniec.Click.Connect([this] { Unload(); });
  SledzZmiany({&txtODData, &txtDoData, &chkUrlopowe, &chkjubileusze, &chkTrzynastka});
}

// The window keeps the employee and list the chooser has chosen and the list
// date: a later click in another window's list, or a change of the list date,
// does not change whose months it gathers or prints.
void FrmZaswiadczenia::Form_Load() {
  pracownik_ = PracownikZWyboru();
  SetCaption("Zaświadczenia o dochodach i kosztach płacowych dla " + pracownik_.nazwisko + " " +
             pracownik_.imie);
  MSFlexGrid1.SetRows(1);
  PrzygotujKolumny(MSFlexGrid1, {{"Miesiąc", 700},
                                 {"Brutto", 1000},
                                 {"Skł.ZUS", 1000},
                                 {"SkłFOZ", 1000},
                                 {"Podatek", 1000},
                                 {"Netto", 1000},
                                 {"KosztyUz", 1000},
                                 {"UlgaPoda", 1000}});
  MSFlexGrid1.SetFillStyle(platform::flex::kFillRepeat);
  MSFlexGrid1.SetRow(0);
  MSFlexGrid1.SetCol(0);
  MSFlexGrid1.SetRowSel(0);
  MSFlexGrid1.SetColSel(7);
  MSFlexGrid1.SetCellFontBold(true);
  MSFlexGrid1.SetCellForeColor(platform::color::kRed);
  MSFlexGrid1.SetCellBackColor(platform::color::kButtonFace);
  MSFlexGrid1.SetCellAlignment(platform::flex::kAlignCenterCenter);
  MSFlexGrid1.SetFillStyle(platform::flex::kFillSingle);
}

// The fetch gathers the window's employee's months from his list; the current
// list stays the one the chooser set. Any failure but a missing file ends it
// without a message; the rows so far stay and the totals stay empty.
void FrmZaswiadczenia::cmdPobierzDane_Click() {
  OkresKarty = pracownik_.Okres();
  const Wyliczenie wyliczenie(*this);
  MSFlexGrid1.SetRows(1);
  MSFlexGrid1.SetCols(8);
  WyczyscSumy();
  try {
    PobierzDane();
  } catch (const platform::RuntimeError&) {
  }
}

// Asks for the purpose ("2" prints nothing) and prints the certificate and its
// copy for the window's employee and list. Without the employee's
// personnel record nothing is printed.
void FrmZaswiadczenia::cmdUstalonyOkres_Click() {
  std::string cel = platform::InputBox("Podaj przeznaczenie wydawanego zaświadczenia ",
                                       "Podaj informacje o celu wydawanego zaświadczenia",
                                       " na wniosek pracownika.");
  if (cel.empty())
    cel = " na wniosek Pracownika.";
  if (platform::IsNumeric(cel) && platform::Val(cel) == 2)
    return;
  OkresKarty = pracownik_.Okres();
  std::optional<RekordKadr> kadry;
  try {
    kadry = ZnajdzKadry(pracownik_.sciezkaKadr, pracownik_.klucz, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError& blad) {
    if (!BrakPliku(blad.Number()))
      return;
  }
  if (!kadry) {
    platform::MsgBox(BrakDanychKadrowych("wydrukuj zaświadczenie ponownie"), mb::kExclamation,
                     "Brak danych kadrowych!");
    return;
  }
  DrukujZaswiadczenie(
      platform::Printer, *kadry,
      {pracownik_.nazwisko, pracownik_.imie, pracownik_.klucz, cel, txtODData.Text(),
       txtDoData.Text(), txtRazemBrutto.Text(), txtRazemSkladkiZUS.Text(), txtRazemZaliczka.Text(),
       txtRazemNFZ.Text(), txtRazemUlga.Text(), txtRazemNetto.Text(), txtObciazeniaSadowe.Text(),
       pracownik_.dataListy});
}

void FrmZaswiadczenia::WyczyscSumy() {
  for (platform::TextBox* pole :
       {&txtRazemBrutto, &txtRazemSkladkiZUS, &txtRazemNFZ, &txtRazemZaliczka, &txtRazemNetto,
        &txtRazemKosztyU, &txtRazemUlga})
    pole->SetText("");
}

void FrmZaswiadczenia::PobierzDane() {
  try {
    const auto kadry =
        ZnajdzKadry(pracownik_.sciezkaKadr, pracownik_.klucz, RegulaKlucza::kZeroLubPuste);
    if (kadry && kadry->PracaAktualnaOd.empty())
      platform::MsgBox(kBrakPoczatkuZatrudnienia, mb::kInformation, "Brak okresu zatrudnienia!");
  } catch (const platform::RuntimeError& blad) {
    if (!BrakPliku(blad.Number()))
      throw;
    platform::MsgBox(BrakDanychKadrowych("pobierz dane ponownie"), mb::kExclamation,
                     "Brak danych kadrowych!");
    return;
  }
  if (platform::Trim(txtODData.Text()).size() != 4 ||
      platform::Trim(txtDoData.Text()).size() != 4) {
    platform::MsgBox(kZlyOkres, mb::kExclamation, "Błędny okres");
    return;
  }
  txtODData.SetText(platform::Trim(txtODData.Text()));
  txtDoData.SetText(platform::Trim(txtDoData.Text()));
  const std::vector<MiesiacOkresu> miesiace = MiesiaceOkresu(txtODData.Text(), txtDoData.Text());
  std::vector<std::string> okresy;
  for (const MiesiacOkresu& m : miesiace)
    if (!m.okres.empty())
      okresy.push_back(m.okres);
  if (!KartyOsobyPotwierdzone(pracownik_, okresy, "Zaświadczenie o zarobkach",
                              CelPytania::kPobranie))
    return;
  // The rates of the year of the window's list date, whatever year the rate
  // variables were last read for; without them nothing is fetched.
  StawkiRoku stawki;
  try {
    stawki = StawkiRokuFolderu(pracownik_.Rok());
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, pracownik_.Rok());
    return;
  }
  // Every line gathered is the employee's: his person and pay records are read
  // once for them all.
  const PodatnicyListy podatnicy(pracownik_.sciezkaOsob, pracownik_.sciezkaPlac,
                                 KluczLinii(pracownik_.klucz));
  const PrzelacznikiOsobyLinii przelaczniki = [&](const RekordListyDodatkowej& l) {
    return podatnicy.Skladki(l);
  };
  const ZrodlaPobrania zrodla{pracownik_,
                              stawki,
                              podatnicy,
                              przelaczniki,
                              chkUrlopowe.Value() == 1,
                              chkjubileusze.Value() == 1};
  Kwoty razem;
  for (const MiesiacOkresu& miesiac : miesiace) {
    const Kwoty m = miesiac.okres.empty() ? Kwoty{} : KwotyMiesiaca(zrodla, miesiac.okres);
    razem.Dodaj(m);
    MSFlexGrid1.AddItem(WierszSiatki(KomorkiKwot(miesiac.etykieta, m)));
  }
  // Every 13th salary of the year of the window's list date, whichever
  // month computed it, in one row.
  if (chkTrzynastka.Value() == 1 && miesiace.size() > 1) {
    const std::vector<ZaplaconaLinia> linie =
        TrzynastkiOsobyRoku(pracownik_, pracownik_.klucz,
                            platform::Right(pracownik_.dataListy, 2) + "01", stawki, przelaczniki);
    if (!linie.empty()) {
      Kwoty t;
      for (const ZaplaconaLinia& l : linie)
        t.Dodaj(ZLinii(l));
      std::vector<std::string> komorki = KomorkiKwot("Trzyn", t);
      komorki[6].clear();
      komorki[7].clear();
      razem.Dodaj(t);
      MSFlexGrid1.AddItem(WierszSiatki(komorki));
    }
  }
  const std::array<std::pair<platform::TextBox*, double>, 7> sumy = {
      {{&txtRazemBrutto, razem.brutto},
       {&txtRazemSkladkiZUS, razem.skladki},
       {&txtRazemNFZ, razem.zdrowotna},
       {&txtRazemZaliczka, razem.podatek},
       {&txtRazemNetto, razem.netto},
       {&txtRazemKosztyU, razem.koszty},
       {&txtRazemUlga, razem.ulga}}};
  for (const auto& [pole, suma] : sumy)
    pole->SetText(TekstKwoty(Grosze(suma)));
}

}  // namespace trelvin
