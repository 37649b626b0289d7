// The sick-leave window's controls and layout, and its opening: the chosen
// employee's pay record shown in the boxes and the pay file rewritten with the
// record as the window leaves it. The dates, the save, the history and the
// transfer into working time live beside it in frm_chorobowe_daty.cpp,
// _zapis.cpp, _historia.cpp and _czas_pracy.cpp.
#include "absences/frm_chorobowe.h"

#include "absences/daty_nieobecnosci.h"
#include "absences/frm_srednia.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/kody_nieobecnosci.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"

namespace trelvin {

void PokazChorobowe(const PracownikOkna& dla) {
  PokazOknoPracownika(frmChorobowe, dla);
}

FrmChorobowe::FrmChorobowe() : OknoPracownika("frmChorobowe") {
  Resize(12000, 8400);
  UstawNapisy();
  UlozOkno();
  PolaczZdarzenia();
  SledzZmiany();
}

std::array<FrmChorobowe::PolaOkresu, 4> FrmChorobowe::PolaOkresow() {
  return {{
      {txtSredniaCH1, txtLiczbadni1, txtokresOd1, txtokresDo1, txtKodPrzerwy1, txtCh1Pr, lbch1,
       lbChorobowe1},
      {txtSredniaCH2, txtLiczbadni2, txtokresod2, txtokresDo2, txtKodPrzerwy2, txtCh2Pr, LbCh2,
       lbChorobowe2},
      {txtSredniaCH3, txtLiczbadni3, txtokresOd3, txtokresDo3, txtKodPrzerwy3, txtCh3Pr, Lbch3,
       lbChorobowe3},
      {txtSredniaCH4, txtLiczbadni4, txtokresOd4, txtokresDo4, txtKodPrzerwy4, txtCh4Pr, Lbch4,
       lbChorobowe4},
  }};
}

std::array<FrmChorobowe::PolaPrzerwy, 3> FrmChorobowe::PolaPrzerw() {
  return {{
      {txtBZP1dni, txtBZP1Od, txtBZP1Do, txtBZP1Kod, lbBezplatne1},
      {txtBZP2dni, txtBZP2Od, txtBZP2Do, txtBZP2Kod, lbBezplatne2},
      {txtBZP3dni, txtBZP3Od, txtBZP3Do, txtBZP3Kod, lbBezplatne3},
  }};
}

std::array<FrmChorobowe::PolaDatOkresu, 7> FrmChorobowe::PolaDatOkresow() {
  return {{
      {txtLiczbadni1, txtokresOd1, txtokresDo1, lbChorobowe1},
      {txtLiczbadni2, txtokresod2, txtokresDo2, lbChorobowe2},
      {txtLiczbadni3, txtokresOd3, txtokresDo3, lbChorobowe3},
      {txtLiczbadni4, txtokresOd4, txtokresDo4, lbChorobowe4},
      {txtBZP1dni, txtBZP1Od, txtBZP1Do, lbBezplatne1},
      {txtBZP2dni, txtBZP2Od, txtBZP2Do, lbBezplatne2},
      {txtBZP3dni, txtBZP3Od, txtBZP3Do, lbBezplatne3},
  }};
}

std::array<platform::TextBox*, 7> FrmChorobowe::PolaDni() {
  return {&txtLiczbadni1, &txtLiczbadni2, &txtLiczbadni3, &txtLiczbadni4,
          &txtBZP1dni,    &txtBZP2dni,    &txtBZP3dni};
}

void FrmChorobowe::UstawNapisy() {
  lbRodzaj.SetCaption("Rodzaj chorobowego");
  lbNaglowekSrednia.SetCaption("średnia");
  lbNaglowekDni.SetCaption("  Il.dni");
  lbNaglowekOd.SetCaption(" od (ddmmrrrr)");
  lbNaglowekDo.SetCaption("do");
  lbNaglowekKod.SetCaption("kodSwiad");
  lbNaglowekProcent.SetCaption("Procent");
  lbNaglowekKwota.SetCaption("Kwota");
  lbChorobowe1.SetCaption("Chorobowe  I");
  lbChorobowe2.SetCaption("Chorobowe  II");
  lbChorobowe3.SetCaption("Chorobowe  III");
  lbChorobowe4.SetCaption("Chorobowe  IV");
  Label5.SetCaption(
      "Kod Świadczenia 311=macierzyński ZUS , 312=Opieka ZUS, 313=Chorobowe ZUS, 314= wypadkowe "
      "ZUS, 333-wypadek przy pracy");
  Label6.SetCaption(
      "331= chorobowe płatnika, 121= wychowawczy, 151=nieobecnosc, 111-urlop bezpłatny");
  lbNaglowekBezplatnych.SetCaption("Przerwy bezpłatne");
  lbNaglowekBzpDni.SetCaption("dni");
  lbNaglowekBzpOd.SetCaption("od");
  lbNaglowekBzpDo.SetCaption("do");
  lbNaglowekBzpKod.SetCaption("kod przerwy");
  lbBezplatne1.SetCaption("Bezpłatne I");
  lbBezplatne2.SetCaption("Bezpłatne II");
  lbBezplatne3.SetCaption("Bezpłatne III");
  lbSredniaChorobowa.SetCaption("Średnia za  okres choroby");
  lbDniChorobyOd01.SetCaption("Razem dni chorobowych od 01");
  lbNapisAbsencja.SetCaption("Razem ilość dni absencji");
  lbNapisCHR.SetCaption("Razem Chorobowe");
  cmdWylicz.SetCaption("&Wylicz średnią");
  cmdHistoriachorobowego.SetCaption("&Historia");
  cmdWprowadzDoCzasuPracy.SetCaption("w&Prowadź do czasu pracy");
  cmdZapiszZmiany.SetCaption("&Zapisz Zmiany");
  cmdKoniec.SetCaption("&Koniec");
  cmdWylaczHistorie.SetCaption("&H");
  for (const PolaOkresu& okres : PolaOkresow()) {
    okres.srednia.SetAlignment(platform::alignment::kRight);
    okres.kwota.SetAlignment(platform::alignment::kRight);
  }
  MonthView1.SetVisible(false);
  MonthView2.SetVisible(false);
  MSFlexGrid9.SetVisible(false);
  cmdWylaczHistorie.SetVisible(false);
}

// The sick rows under their headings, the legends, the unpaid rows under
// headings of their own, each over its column, the year values, the calendars
// side by side, the buttons along the bottom and the history below them.
void FrmChorobowe::UlozOkno() {
  using platform::Labelled;
  AddRow({&lbRodzaj, &lbNaglowekSrednia, &lbNaglowekDni, &lbNaglowekOd, &lbNaglowekDo,
          &lbNaglowekKod, &lbNaglowekProcent, &lbNaglowekKwota});
  for (const PolaOkresu& okres : PolaOkresow()) {
    AddRow({&okres.wiersz, &okres.srednia, &okres.dni, &okres.od, &okres.doDnia, &okres.kod,
            &okres.procent, &okres.kwota});
  }
  AddRow({&Label5});
  AddRow({&Label6});
  AddRow({&lbNaglowekBezplatnych, &lbNaglowekBzpDni, &lbNaglowekBzpOd, &lbNaglowekBzpDo,
          &lbNaglowekBzpKod});
  for (const PolaPrzerwy& przerwa : PolaPrzerw())
    AddRow({&przerwa.wiersz, &przerwa.dni, &przerwa.od, &przerwa.doDnia, &przerwa.kod});
  AddRow({Labelled(lbDniChorobyOd01, txtDniChorobyOd01),
          Labelled(lbSredniaChorobowa, txtSredniaChorobowa), Labelled(lbNapisAbsencja, lbabsencja),
          Labelled(lbNapisCHR, LbCHR)});
  AddRow({&MonthView1, &MonthView2});
  AddRow({&cmdWylicz, &cmdHistoriachorobowego, &cmdWprowadzDoCzasuPracy, &cmdZapiszZmiany,
          &cmdKoniec});
  AddRow({&MSFlexGrid9, &cmdWylaczHistorie, &lbLacznaIloscDni});
}

void FrmChorobowe::PolaczZdarzenia() {
  platform::TextBox* polaPoczatku[] = {&txtokresOd1, &txtokresod2, &txtokresOd3, &txtokresOd4,
                                       &txtBZP1Od,   &txtBZP2Od,   &txtBZP3Od};
  for (int numer = 1; numer <= 7; ++numer) {
    platform::TextBox& pole = *polaPoczatku[numer - 1];
    pole.MouseDown.Connect(
        [this, numer](int, int, double, double) { PolePoczatkuWcisniete(numer); });
    pole.KeyPress.Connect([this, &pole](int& KeyAscii) { PolePoczatku_KeyPress(pole, KeyAscii); });
  }
  txtokresDo1.MouseDown.Connect([this](int, int, double, double) { txtokresDo1_MouseDown(); });
  txtokresDo1.Change.Connect([this] { txtokresDo1_Change(); });
  txtokresDo1.LostFocus.Connect([this] { txtokresDo1_LostFocus(); });
  txtokresDo1.KeyPress.Connect([this](int& KeyAscii) { txtokresDo1_KeyPress(KeyAscii); });
  MonthView1.DateClick.Connect([this](platform::Date data) { MonthView1_DateClick(data); });
  MonthView2.DateClick.Connect([this](platform::Date data) { MonthView2_DateClick(data); });
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  cmdWprowadzDoCzasuPracy.Click.Connect([this] { cmdWprowadzDoCzasuPracy_Click(); });
  cmdWylicz.Click.Connect([this] { cmdWylicz_Click(); });
  cmdHistoriachorobowego.Click.Connect([this] { cmdHistoriachorobowego_Click(); });
  cmdWylaczHistorie.Click.Connect([this] { cmdWylaczHistorie_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// Fills the window for the chosen employee on the current list at the list
// date in force, which it keeps for every later command, and rewrites that
// list's pay file with each record as the window leaves it. A failure ends the
// opening without a message; the pay file is replaced only once every record
// has been copied, so it then stays as it was.
void FrmChorobowe::Form_Load() {
  const Wczytanie wczytanie(*this);
  const PracownikOkna& p = Pracownik();
  NumerPolaDaty = 0;
  regulaDatyWlaczona_ = true;
  SetCaption(TytulOknaListy("Pracownik :" + p.nazwisko + " " + p.imie, p));
  try {
    const platform::Date dataListy =
        platform::DateSerial(platform::CInt(platform::Mid(p.dataListy, 7, 4)),
                             platform::CInt(platform::Mid(p.dataListy, 4, 2)),
                             platform::CInt(platform::Left(p.dataListy, 2)));
    MonthView1.SetValue(dataListy);
    MonthView2.SetValue(dataListy);
    Przepisanie<RekordPlacy> przepisanie;
    przepisanie.naRekord = [this](RekordPlacy& rekord, int) {
      if (KluczRekordu(rekord) == Pracownik().klucz)
        WypelnijZRekordu(rekord);
      rekord.Poczatek = "<Poczatek>";
      return Los::kZapisz;
    };
    PrzepiszPlace(p.sciezkaPlac, kTymczasowyPlac, przepisanie);
  } catch (const platform::RuntimeError&) {
  }
}

// The average-base window works for this window's employee on its list: one
// still open for another employee or list is loaded anew.
void FrmChorobowe::cmdWylicz_Click() {
  if (frmSrednia.IsLoaded() && !TenSamPracownik(frmSrednia->Pracownik(), Pracownik()))
    frmSrednia.Unload();
  frmSrednia.Show();
}

void FrmChorobowe::cmdKoniec_Click() {
  Unload();
}

// Steps of the opening's edit: the boxes from the stored record, then the
// record from the boxes, the default percent and the amounts.
void FrmChorobowe::WypelnijZRekordu(RekordPlacy& rekord) {
  const auto okresy = OkresyChoroby(rekord);
  const auto pola = PolaOkresow();
  const double sredniaDomyslna = LiczbaPola(rekord.SredniaChorobowa);
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    const double srednia = LiczbaPola(okresy[k].srednia);
    const bool domyslna = srednia == 0 && LiczbaPola(okresy[k].dni) > 0;
    pola[k].srednia.SetText(platform::Str(domyslna ? sredniaDomyslna : srednia));
  }
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    const double dni = LiczbaPola(okresy[k].dni);
    pola[k].dni.SetText(k == 0 ? platform::NumberText(dni) : platform::Str(dni));
    pola[k].od.SetText(okresy[k].od.Text());
    pola[k].doDnia.SetText(okresy[k].doDnia.Text());
    pola[k].kod.SetText(okresy[k].kod.Text());
    pola[k].procent.SetText(okresy[k].procent.Text());
  }
  const auto przerwy = PrzerwyBezplatne(rekord);
  const auto polaPrzerw = PolaPrzerw();
  for (std::size_t j = 0; j < przerwy.size(); ++j) {
    polaPrzerw[j].dni.SetText(
        przerwy[j].dni.IsEmpty() ? std::string() : platform::CStr(LiczbaPola(przerwy[j].dni)));
    polaPrzerw[j].od.SetText(przerwy[j].od.Text());
    polaPrzerw[j].doDnia.SetText(przerwy[j].doDnia.Text());
    polaPrzerw[j].kod.SetText(przerwy[j].kod.Text());
  }
  txtSredniaChorobowa.SetText(platform::Str(sredniaDomyslna));
  ZamienPrzecinkiWPolach(false);
  txtDniChorobyOd01.SetText(rekord.DniChorobyOd01.IsEmpty()
                                ? std::string()
                                : platform::CStr(LiczbaPola(rekord.DniChorobyOd01)));
  PokazAbsencje();

  for (platform::Variant* zapasowe :
       {&rekord.Pole90, &rekord.Pole91, &rekord.Pole92, &rekord.Pole93}) {
    if (zapasowe->Kind() == platform::VariantKind::kText)
      *zapasowe = platform::LCase(zapasowe->Text());
  }
  PrzepiszPolaDoRekordu(rekord);
  PokazKwoty(rekord, true);
}

// Each sick period's amount, its day's rate to the grosz times its days (0 for
// a period without days), into the record and its label; the month's total in
// LbCHR, regional after the opening and blank-led after a save. A payer not
// authorised to pay benefits pays none: a benefit's label stays empty and the
// total leaves it out, as the month's pay does.
void FrmChorobowe::PokazKwoty(RekordPlacy& rekord, bool kwotaRazemRegionalnie) {
  const auto okresy = OkresyChoroby(rekord);
  const auto pola = PolaOkresow();
  const bool zasilkiPlacone = PlatnikWyplacaZasilki(RodzajPlatnika);
  double razem = 0;
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    const double dni = LiczbaPola(okresy[k].dni);
    const double kwota = dni > 0 ? KwotaOkresuChoroby(LiczbaPola(okresy[k].srednia),
                                                      platform::Val(okresy[k].procent.Text()), dni)
                                 : 0;
    okresy[k].kwota = kwota;
    if (!zasilkiPlacone && PlacacyZaKod(okresy[k].kod) == Placacy::kZUS) {
      pola[k].kwota.SetCaption("");
      continue;
    }
    pola[k].kwota.SetCaption(platform::Str(kwota));
    razem += kwota;
  }
  ZaokraglijDoGroszy(razem);
  LbCHR.SetCaption(kwotaRazemRegionalnie ? platform::CStr(razem) : platform::Str(razem));
}

std::string FrmChorobowe::KluczRekordu(RekordPlacy& rekord) {
  rekord.Obywatelstwo = PoliczObywatelstwo(rekord.Obywatelstwo, RegulaKlucza::kWaska);
  return KluczRekorduPlacy(rekord, RegulaKlucza::kZeroLubPuste);
}

// The month's absence days: the numbers of the seven day-count boxes added.
void FrmChorobowe::PokazAbsencje() {
  double absencja = 0;
  for (const platform::TextBox* pole : PolaDni())
    absencja += platform::Val(pole->Text());
  lbabsencja.SetCaption(platform::Str(absencja));
}

// The periods and the year values from the boxes into the record, and the
// percent "80" for a sick period with days and no percent (the box keeps
// showing what it holds).
void FrmChorobowe::PrzepiszPolaDoRekordu(RekordPlacy& rekord) {
  const auto okresy = OkresyChoroby(rekord);
  const auto pola = PolaOkresow();
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    okresy[k].dni = platform::Val(pola[k].dni.Text());
    okresy[k].srednia = platform::Val(pola[k].srednia.Text());
    okresy[k].od = pola[k].od.Text();
    okresy[k].doDnia = pola[k].doDnia.Text();
    okresy[k].kod = pola[k].kod.Text();
    okresy[k].procent = pola[k].procent.Text();
    if (pola[k].procent.Text().empty() && LiczbaPola(okresy[k].dni) > 0)
      okresy[k].procent = "80";
  }
  const auto przerwy = PrzerwyBezplatne(rekord);
  const auto polaPrzerw = PolaPrzerw();
  for (std::size_t j = 0; j < przerwy.size(); ++j) {
    przerwy[j].dni = platform::Val(polaPrzerw[j].dni.Text());
    przerwy[j].od = polaPrzerw[j].od.Text();
    przerwy[j].doDnia = polaPrzerw[j].doDnia.Text();
    przerwy[j].kod = polaPrzerw[j].kod.Text();
  }
  // The box shows the stored days in the regional form, so a half day comes
  // back with a decimal comma.
  rekord.DniChorobyOd01 = WartoscPola(txtDniChorobyOd01.Text());
  rekord.SredniaChorobowa = platform::Val(txtSredniaChorobowa.Text());
}

// Every comma of the boxes becomes a point: each sick period's days, dates,
// code, percent and, in a save, base; each unpaid period's days, dates and
// code; the default base. A save first takes the leading blanks from sick
// period 1's count, which the opening leaves as it is.
void FrmChorobowe::ZamienPrzecinkiWPolach(bool wZapisie) {
  if (wZapisie)
    txtLiczbadni1.SetText(platform::LTrim(txtLiczbadni1.Text()));
  auto zamien = [](platform::TextBox& pole) { pole.SetText(PrzecinekNaKropke(pole.Text())); };
  for (const PolaOkresu& okres : PolaOkresow()) {
    if (wZapisie || &okres.dni != &txtLiczbadni1)
      zamien(okres.dni);
    for (platform::TextBox* pole : {&okres.od, &okres.doDnia, &okres.kod, &okres.procent})
      zamien(*pole);
    if (wZapisie)
      zamien(okres.srednia);
  }
  for (const PolaPrzerwy& przerwa : PolaPrzerw()) {
    for (platform::TextBox* pole : {&przerwa.dni, &przerwa.od, &przerwa.doDnia, &przerwa.kod})
      zamien(*pole);
  }
  zamien(txtSredniaChorobowa);
}

}  // namespace trelvin
