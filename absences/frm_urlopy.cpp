// The holiday window: its controls, the loading of the employee's year from the
// holiday sheet (made or appended to when missing), the save and closing.
#include "absences/frm_urlopy.h"

#include <string>

#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "common/zmiene.h"
#include "employees/frm_osoba1.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kWierszRazem = 13;
constexpr int kKolumnaStawki = 32;
constexpr int kKolumnaDni = 33;
constexpr int kKolumnaKwoty = 34;
constexpr int kKolumnaGodzin = 35;
constexpr char kEtykietaRoku[] = "Urlopy w roku";

// The working-time fraction of the employee's record in his list's person file;
// empty when the file cannot be read or holds no record of him, so that his
// holiday block is appended all the same.
std::string EtatOsoby(const PracownikOkna& pracownik) {
  try {
    if (const auto osoba =
            ZnajdzOsobe(pracownik.sciezkaOsob, pracownik.klucz, RegulaKlucza::kZeroLubPuste))
      return osoba->Etat;
  } catch (const platform::RuntimeError&) {
  }
  return "";
}

// The names, the key and the fraction of a block as texts, as every save
// writes them; whether any was not one.
bool NaglowekJakoTekst(NaglowekUrlopow& n) {
  bool zmieniony = false;
  for (platform::Variant* pole : {&n.Nazwisko, &n.Imie, &n.Pesel, &n.Etat}) {
    if (pole->Kind() != platform::VariantKind::kText) {
      *pole = pole->Text();
      zmieniony = true;
    }
  }
  return zmieniony;
}

}  // namespace

void PokazUrlopy(const PracownikOkna& dla) {
  PokazOknoPracownika(frmUrlopy, dla);
}

FrmUrlopy::FrmUrlopy() : OknoPracownika("frmUrlopy") {
  Resize(15000, 8200);
  MSFlexGrid1.Move(120, 600, 14700, 4200);
  Label1.SetCaption("Przeniesienie urlopu z poprzedniego roku");
  Label2.SetCaption("Należny urlop za aktualny rok");
  Label3.SetCaption("Razem należny urlop w  aktualnym roku");
  Label4.SetCaption("Ilość dni wykorzystanych wynikajaca z przeliczenia 8 godz dnia urlopu =");
  Label5.SetCaption("Pozostaje do wykorzystania dni urlopu");
  Label20.SetCaption("Aktualna podstawa brutto");
  Label21.SetCaption("Stawka dzienna  urlopu");
  Label22.SetCaption(
      "1/30  zasadniczej za każdy dzięń urlopu a stawka wyliczana z brutto bez chorobowego.");
  Frame1.SetCaption("Czy rozliczać urlopy w liście płac");
  Option1.SetCaption("tak");
  Option2.SetCaption("nie");
  CmdWyliczkwoteUrlopu.SetCaption("&Wylicz podstawę");
  CmdWstaw.SetCaption("Ws&taw stawkę do urlopu  ");
  cmdWprowadzUrlopyDoCzasu.SetCaption("Wprowadź &Urlopy do rozliczenia czasu pracy");
  cmdDrukujWykaz.SetCaption("&Drukuj wykaz roczny");
  cmdZmiany.SetCaption("&Zapisz Zmiany");
  cmdKoniec.SetCaption("&Koniec");
  Label23.SetCaption(kEtykietaRoku);
  using platform::Labelled;
  Frame1.AddRow({&Option1, &Option2});
  AddRow({&Label23});
  AddRow({&MSFlexGrid1});
  AddRow({Labelled(Label1, txtPrzenies), Labelled(Label2, txtUrlopNalezny),
          Labelled(Label3, txtUrlopRazem)});
  AddRow({Labelled(Label4, LbZgodzin), Labelled(Label5, LbDowykorzystania)});
  AddRow({Labelled(Label20, txtPodstawaBrutto), Labelled(Label21, txtUrlopowaStawka), &Frame1});
  AddRow({&Label22});
  AddRow({&CmdWyliczkwoteUrlopu, &CmdWstaw, &cmdWprowadzUrlopyDoCzasu, &cmdDrukujWykaz, &cmdZmiany,
          &cmdKoniec});
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  CmdWyliczkwoteUrlopu.Click.Connect([this] { CmdWyliczkwoteUrlopu_Click(); });
  CmdWstaw.Click.Connect([this] { CmdWstaw_Click(); });
  cmdWprowadzUrlopyDoCzasu.Click.Connect([this] { cmdWprowadzUrlopyDoCzasu_Click(); });
  cmdDrukujWykaz.Click.Connect([this] { cmdDrukujWykaz_Click(); });
  cmdZmiany.Click.Connect([this] { cmdZmiany_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

// The window keeps the employee, list and list date it is loaded for: every
// command works on his block of that list's sheet of that year, even when the
// employee card has chosen another employee, or the list or the list date has
// changed since.
void FrmUrlopy::Form_Load() {
  const Wczytanie wczytanie(*this);
  const PracownikOkna& p = Pracownik();
  SetCaption(TytulOknaListy("Urlopy " + p.nazwisko + " " + p.imie + " " + p.klucz, p));
  Label23.SetCaption(std::string(kEtykietaRoku) + " " + p.Rok());
  Wczytaj();
}

// Writes the window's year into the employee's block through the temporary
// copy: the days carried and due, the settling, the list month's rate and every
// day of the grid. A box not holding a number typed whole and of its kind (the
// days whole or with half a day, the rate an amount in złoty and grosze, none
// below 0), or one beyond what a year's days or an amount can be, is named and
// nothing is written. A failure names its error and step; the sheet stays as
// it was.
void FrmUrlopy::cmdZmiany_Click() {
  if (!LiczbyWpisanePoprawne({{Label1.Caption(), txtPrzenies.Text(), kNajwiecejDni, false,
                               RodzajLiczby::kDniZPolowkami},
                              {Label2.Caption(), txtUrlopNalezny.Text(), kNajwiecejDni, false,
                               RodzajLiczby::kDniZPolowkami},
                              PoleKwoty(Label21.Caption(), txtUrlopowaStawka.Text())}))
    return;
  const int miesiacListy = MiesiacListy();
  double godzinyRoku = 0;
  int krok = 1;
  try {
    krok = 2;
    ZmianaUrlopow zmiana;
    zmiana.naglowek = &NaglowekJakoTekst;
    zmiana.blok = [&](RekordUrlopow& rekord) {
      NaglowekUrlopow& n = rekord.Naglowek;
      NaglowekJakoTekst(n);
      n.Przenies = txtPrzenies.Text();
      n.UrlopNalezny = txtUrlopNalezny.Text();
      n.RozliczajWLiscie = Option1.Value() ? "1" : "";
      for (int m = 1; m <= 12; ++m) {
        MiesiacUrlopow& miesiac = rekord.Miesiace[static_cast<std::size_t>(m - 1)];
        if (m == miesiacListy)
          miesiac.UrlopowaStawka = txtUrlopowaStawka.Text();
        for (int d = 1; d <= 31; ++d) {
          const std::string wpis = MSFlexGrid1.TextMatrix(m, d);
          miesiac.Dni[static_cast<std::size_t>(d - 1)].Wpis = wpis;
          if (JestUrlopem(platform::Variant(wpis)))
            godzinyRoku += GodzinyUrlopu(wpis);
        }
      }
    };
    PrzepiszUrlopy(PlikUrlopow(), Pracownik().klucz, zmiana);
    krok = 3;
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox(TrescBledu(blad.Number(), "Błąd nr " + std::to_string(blad.Number()) +
                                                   " w lini " + std::to_string(krok)),
                     mb::kCritical);
    return;
  }
  txtUrlopRazem.SetText(platform::CStr(NalezneDni()));
  LbDowykorzystania.SetCaption(
      platform::CStr(NalezneDni() - static_cast<double>(static_cast<long>(godzinyRoku) / 8)));
  ZmianyZapisane();
  platform::MsgBox("Zmiany zapisane  ", mb::kInformation, "Zapis danych");
}

void FrmUrlopy::ZapiszZmianyOkna() {
  cmdZmiany_Click();
}

// The card opens again for the sheet's own employee on the sheet's list at its
// list date, whatever list has been chosen since; a sheet kept open by its
// question about typed changes stays in front.
void FrmUrlopy::cmdKoniec_Click() {
  const PracownikOkna pracownik = Pracownik();
  Unload();
  if (!IsLoaded())
    PokazKarteOsoby(pracownik);
}

int FrmUrlopy::MiesiacListy() const {
  return static_cast<int>(platform::Val(platform::Right(Pracownik().Okres(), 2)));
}

int FrmUrlopy::RokListy() const {
  return platform::CLng(platform::Val(Pracownik().Rok()));
}

std::string FrmUrlopy::PlikUrlopow() const {
  return SciezkaPlikuUrlopow(Pracownik());
}

// The grid anew and the employee's block: the sheet is made from his list's
// pay file when the year has none, and an employee without a block gets one
// appended with the working-time fraction of his person record.
// A failure ends the loading without a message; the window shows what it has.
void FrmUrlopy::Wczytaj() {
  PrzygotujSiatkeRoku(MSFlexGrid1,
                      {{"Stawka", 600}, {"IlDniU", 600}, {"Kwota ", 800}, {"IlGodz", 600}},
                      kKolumnaGodzin);
  try {
    const PracownikOkna& p = Pracownik();
    if (!platform::FileExists(PlikUrlopow()))
      UtworzPlikUrlopow(PlikUrlopow(), p.sciezkaPlac);
    if (auto rekord = ZnajdzRekordUrlopow(PlikUrlopow(), p.klucz)) {
      PokazRekord(*rekord);
      return;
    }
    platform::MsgBox("Brak Rekordu dla " + p.nazwisko + p.imie, mb::kInformation,
                     "Dopisanie nowego rekordu");
    DopiszRekordUrlopow(PlikUrlopow(), DopisanyRekordUrlopow(p.nazwisko, p.imie, p.klucz,
                                                             EtatOsoby(p), RokListy()));
    Wczytaj();
  } catch (const platform::RuntimeError&) {
  }
}

void FrmUrlopy::PokazRekord(const RekordUrlopow& rekord) {
  const NaglowekUrlopow& n = rekord.Naglowek;
  txtPrzenies.SetText(n.Przenies.Text());
  txtUrlopNalezny.SetText(n.UrlopNalezny.Text());
  Option1.SetValue(n.RozliczajWLiscie.Text() == "1");
  Option2.SetValue(n.RozliczajWLiscie.Text() != "1");
  int dniRoku = 0;
  double kwotaRoku = 0;
  double godzinyRoku = 0;
  for (int m = 1; m <= 12; ++m) {
    const MiesiacUrlopow& miesiac = rekord.Miesiace[static_cast<std::size_t>(m - 1)];
    if (m == MiesiacListy())
      txtUrlopowaStawka.SetText(miesiac.UrlopowaStawka.Text());
    int dni = 0;
    double godziny = 0;
    for (int d = 1; d <= 31; ++d) {
      std::string wpis = miesiac.Dni[static_cast<std::size_t>(d - 1)].Wpis.Text();
      const RodzajDniaRoku rodzaj = RodzajDnia(RokListy(), m, d);
      if (rodzaj == RodzajDniaRoku::kBrak) {
        wpis = "X";
      } else {
        if (rodzaj == RodzajDniaRoku::kNiedziela)
          KolorujKomorkeRoku(MSFlexGrid1, m, d, platform::color::kRed);
        else if (rodzaj == RodzajDniaRoku::kSobota)
          KolorujKomorkeRoku(MSFlexGrid1, m, d, platform::color::kGreen);
        if (platform::UCase(wpis) == "S") {
          wpis = "S";
          KolorujKomorkeRoku(MSFlexGrid1, m, d, platform::color::kBlue, platform::color::kWhite);
        } else if (JestUrlopem(platform::Variant(wpis))) {
          KolorujKomorkeRoku(MSFlexGrid1, m, d, platform::color::kYellow);
        }
      }
      MSFlexGrid1.SetTextMatrix(m, d, wpis);
      if (JestUrlopem(platform::Variant(wpis))) {
        ++dni;
        godziny += GodzinyUrlopu(wpis);
      }
    }
    const double stawka = StawkaUrlopowa(miesiac);
    MSFlexGrid1.SetTextMatrix(m, kKolumnaStawki, miesiac.UrlopowaStawka.Text());
    PokazSumeMiesiaca(m, dni, godziny);
    dniRoku += dni;
    kwotaRoku += stawka * dni;
    godzinyRoku += godziny;
  }
  PokazSumyRoku(dniRoku, kwotaRoku, godzinyRoku);
  txtUrlopRazem.SetText(platform::CStr(NalezneDni()));
  LbZgodzin.SetCaption(platform::CStr(godzinyRoku / 8));
  LbDowykorzystania.SetCaption(platform::CStr(NalezneDni() - godzinyRoku / 8));
}

// A month's days, amount (the rate in column 32 times the days, unrounded) and
// hours.
void FrmUrlopy::PokazSumeMiesiaca(int miesiac, int dni, double godziny) {
  const double stawka =
      platform::Val(PrzecinekNaKropke(MSFlexGrid1.TextMatrix(miesiac, kKolumnaStawki)));
  MSFlexGrid1.SetTextMatrix(miesiac, kKolumnaDni, std::to_string(dni));
  MSFlexGrid1.SetTextMatrix(miesiac, kKolumnaKwoty, platform::CStr(stawka * dni));
  MSFlexGrid1.SetTextMatrix(miesiac, kKolumnaGodzin, platform::CStr(godziny));
}

void FrmUrlopy::PokazSumyRoku(int dni, double kwota, double godziny) {
  MSFlexGrid1.SetTextMatrix(kWierszRazem, kKolumnaStawki, "    X");
  MSFlexGrid1.SetTextMatrix(kWierszRazem, kKolumnaDni, std::to_string(dni));
  MSFlexGrid1.SetTextMatrix(kWierszRazem, kKolumnaKwoty, platform::CStr(kwota));
  MSFlexGrid1.SetTextMatrix(kWierszRazem, kKolumnaGodzin, platform::CStr(godziny));
  MSFlexGrid1.SetFillStyle(platform::flex::kFillRepeat);
  MSFlexGrid1.SetRow(kWierszRazem);
  MSFlexGrid1.SetCol(1);
  MSFlexGrid1.SetRowSel(kWierszRazem);
  MSFlexGrid1.SetColSel(kKolumnaGodzin);
  MSFlexGrid1.SetCellBackColor(platform::color::kYellow);
  MSFlexGrid1.SetFillStyle(platform::flex::kFillSingle);
}

// The days carried over and due, as typed: half a day keeps its decimal comma.
double FrmUrlopy::NalezneDni() {
  return WartoscPola(txtPrzenies.Text()) + WartoscPola(txtUrlopNalezny.Text());
}

}  // namespace trelvin
