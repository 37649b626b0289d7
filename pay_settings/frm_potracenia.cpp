// The deductions window: its controls, the filling from the employee's pay
// record, the save of the boxes into it, and the union amounts and the total.
#include "pay_settings/frm_potracenia.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "pay_settings/placa_pracownika.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/potracenie_ulamkowe.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// A union's dues strictly between 0 and 1 are a percentage of the base; the
// label then shows the amount. Any other value is the amount itself and the
// label keeps its text.
double KwotaSkladki(double wartosc, double podstawa, platform::Label& etykieta) {
  const double kwota = KwotaSkladkiZwiazkowej(wartosc, podstawa);
  if (PotracenieUlamkiem(wartosc))
    etykieta.SetCaption(platform::CStr(kwota));
  return kwota;
}

// The pay components of items 6-20 and 32, rounded to grosze.
double SumaSkladnikow(const RekordPlacy& r) {
  return ZaokraglijDoGroszy(r.Zasadnicza + r.Funkcyjny + r.Stazowy + r.Premia + r.Specjalny +
                            r.Inny + r.Motywacyjny + r.Wiejski + r.Specjalistyczny + r.Wychowawczy +
                            r.Trudnosciowy + r.Ekwiwalent + r.Nocny + r.Wyrownania + r.Szkodliwy +
                            r.Mieszkaniowy);
}

// The base of a union percentage: the base pay, or for the payers of the
// variant the sum of the pay components.
double PodstawaSkladki(const RekordPlacy& rekord) {
  if (WariantPlatnika(kWariantZwiazkiOdSkladnikow, SkrotPlatnika))
    return SumaSkladnikow(rekord);
  return rekord.Zasadnicza;
}

}  // namespace

FrmPotracenia::FrmPotracenia() : OknoPracownika("frmPotracenia") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmPotracenia::UstawKontrolki() {
  fraPozyczkaZFM.SetCaption("Pożyczka ZFM");
  lbOpisZFMPozyczka.SetCaption("Kwota pożyczki");
  lbOpisZFMRata.SetCaption("Rata miesięczna");
  fraZwiazki.SetCaption("Związki Zawodowe-składki");
  lbOpisZwiazek.SetCaption("Branżowy  K ^ %");
  lbOpisSolidarnosc.SetCaption("Solidarność K ^ %");
  fraKZP.SetCaption("Pożyczka z KZPożyczkowej");
  lbOpisPodstawaDoKZP.SetCaption("Podstawa do KZP");
  lbOpisKZPWklady.SetCaption("Wysokość wkładów");
  lbOpisKZPSkladka.SetCaption("Składka miesięczna K^%");
  lbOpisKZPpozyczka.SetCaption("Kwota pożyczki");
  lbOpisKZPRata.SetCaption("Rata miesięczna");
  lbOpisPotracenie1.SetCaption("Kwota potrącenia 1");
  lbOpisPotracenie2.SetCaption("Kwota potrącenia 2");
  lbOpisPOTRInne.SetCaption("Inne potracenia");
  lbOpisPZU.SetCaption("Składka ubezpieczenia");
  lbOpisPotraceniaPoZasilkach.SetCaption("Potrącenia 3 po Zasiłkach");
  lbOpisRazemPotracenia.SetCaption("Razem potracenia");
  cmdZapisz.SetCaption("&Zapisz Zmiany");
  cmdKoniec.SetCaption("&Koniec");
}

void FrmPotracenia::UlozOkno() {
  using platform::Labelled;
  fraPozyczkaZFM.AddRow(
      {Labelled(lbOpisZFMPozyczka, txtZFMPozyczka), Labelled(lbOpisZFMRata, txtZFMRata)});
  fraZwiazki.AddRow({Labelled(lbOpisZwiazek, txtZwiazek), &lbZwiazki});
  fraZwiazki.AddRow({Labelled(lbOpisSolidarnosc, txtSolidarnosc), &lbSolid});
  fraKZP.AddRow({Labelled(lbOpisPodstawaDoKZP, lbPodstawaDoKZP),
                 Labelled(lbOpisKZPWklady, txtKZPWklady),
                 Labelled(lbOpisKZPSkladka, txtKZPSkladka)});
  fraKZP.AddRow({Labelled(lbOpisKZPpozyczka, txtKZPpozyczka), Labelled(lbOpisKZPRata, txtKZPRata)});
  AddRow({&fraPozyczkaZFM, &fraZwiazki});
  AddRow({&fraKZP});
  AddRow({Labelled(lbOpisPotracenie1, txtPotracenie1), Labelled(lbOpisPotracenie2, txtPotracenie2),
          Labelled(lbOpisPOTRInne, txtPOTRInne)});
  AddRow({Labelled(lbOpisPZU, txtPZU),
          Labelled(lbOpisPotraceniaPoZasilkach, txtPotraceniaPoZasilkach)});
  AddRow({Labelled(lbOpisRazemPotracenia, lbRazemPotracenia), &cmdZapisz, &cmdKoniec});
  AddRow({&imgZebry});
}

// Fills the boxes from the employee's record; with two records the second
// shows. A missing pay file is reported and the window opens empty; any other
// failure is reported and the window keeps what was filled so far.
void FrmPotracenia::Form_Load() {
  const Wczytanie wczytanie(*this);
  SetCaption(
      TytulOknaListy("Potracenia " + Pracownik().nazwisko + " " + Pracownik().imie, Pracownik()));
  WczytajPodstaweDoKZP();
  PokazPlacePracownika(
      Pracownik(), [this](const RekordPlacy& rekord) { PokazRekord(rekord); },
      "Zakładanie nowego zbioru płacowego !", PokazBladPlacy);
}

// Takes the KZP base of the employee's list year, whatever list date is in
// force; a year without rates is told and the label stays empty.
void FrmPotracenia::WczytajPodstaweDoKZP() {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(Pracownik().Rok());
  podstawaDoKZP_ = stawki ? stawki->PodstawaDoKZP : "";
}

// Stores the boxes into the employee's records of the pay file, read afresh so
// that what other windows changed meanwhile stays. A box that holds no number
// is named and nothing is stored; a failure is reported and the pay file stays
// as it was.
void FrmPotracenia::cmdZapisz_Click() {
  if (!LiczbyPoprawne())
    return;
  if (ZapiszZmianyPlacy(Pracownik(), [this](RekordPlacy& rekord) { ZapiszDoRekordu(rekord); })) {
    wczytane_.Zapamietaj(PolaKwot());
    ZmianyZapisane();
    Show();
  }
}

void FrmPotracenia::ZapiszZmianyOkna() {
  cmdZapisz_Click();
}

void FrmPotracenia::cmdKoniec_Click() {
  Unload();
}

void FrmPotracenia::PokazRekord(const RekordPlacy& rekord) {
  txtZFMPozyczka.SetText(TekstPola(rekord.ZFMPozyczka));
  txtZFMRata.SetText(TekstPola(rekord.ZFMRata));
  txtKZPWklady.SetText(TekstPola(rekord.KZPWklady));
  txtKZPpozyczka.SetText(TekstPola(rekord.KZPPozyczka));
  txtKZPRata.SetText(TekstPola(rekord.KZPRata));
  txtKZPSkladka.SetText(TekstPola(rekord.KZPSkladka));
  txtPotracenie1.SetText(TekstPola(rekord.Potracenie1));
  txtPotracenie2.SetText(TekstPola(rekord.Potracenie2));
  txtZwiazek.SetText(TekstPola(rekord.Zwiazek));
  txtSolidarnosc.SetText(TekstPola(rekord.Solidarnosc));
  txtPZU.SetText(TekstPola(rekord.PZU));
  txtPOTRInne.SetText(TekstPola(rekord.PotraceniaInne));
  for (platform::TextBox* pole : PolaZKropka())
    pole->SetText(PrzecinekNaKropke(pole->Text()));
  txtPotraceniaPoZasilkach.SetText(TekstPola(rekord.PotraceniaPoZasilkach));
  lbPodstawaDoKZP.SetCaption(podstawaDoKZP_);
  PoliczSkladkiIRazem(rekord.Zwiazek, rekord.Solidarnosc, rekord);
  wczytane_.Zapomnij();
  wczytane_.Zapamietaj(PolaKwot());
}

// Every deduction, loan and deposit the user typed into since the load or the
// last save is an amount from 0 held to the grosz; the dues of the two unions
// and the KZP contribution, whose captions say "K^%", may instead be a
// fraction below 1. A box left as loaded is not checked.
bool FrmPotracenia::LiczbyPoprawne() const {
  const std::tuple<const platform::Label&, const platform::TextBox&, RodzajLiczby> pola[] = {
      {lbOpisZFMPozyczka, txtZFMPozyczka, RodzajLiczby::kKwota},
      {lbOpisZFMRata, txtZFMRata, RodzajLiczby::kKwota},
      {lbOpisZwiazek, txtZwiazek, RodzajLiczby::kKwotaLubUlamek},
      {lbOpisSolidarnosc, txtSolidarnosc, RodzajLiczby::kKwotaLubUlamek},
      {lbOpisKZPWklady, txtKZPWklady, RodzajLiczby::kKwota},
      {lbOpisKZPSkladka, txtKZPSkladka, RodzajLiczby::kKwotaLubUlamek},
      {lbOpisKZPpozyczka, txtKZPpozyczka, RodzajLiczby::kKwota},
      {lbOpisKZPRata, txtKZPRata, RodzajLiczby::kKwota},
      {lbOpisPotracenie1, txtPotracenie1, RodzajLiczby::kKwota},
      {lbOpisPotracenie2, txtPotracenie2, RodzajLiczby::kKwota},
      {lbOpisPOTRInne, txtPOTRInne, RodzajLiczby::kKwota},
      {lbOpisPZU, txtPZU, RodzajLiczby::kKwota},
      {lbOpisPotraceniaPoZasilkach, txtPotraceniaPoZasilkach, RodzajLiczby::kKwota},
  };
  std::vector<PoleLiczby> wpisane;
  for (const auto& [opis, pole, rodzaj] : pola) {
    if (wczytane_.Zmienione(pole))
      wpisane.push_back({.etykieta = opis.Caption(),
                         .tekst = pole.Text(),
                         .najwieksza = kNajwiekszaKwota,
                         .rodzaj = rodzaj});
  }
  return LiczbyWpisanePoprawne(wpisane);
}

void FrmPotracenia::ZapiszDoRekordu(RekordPlacy& rekord) {
  for (platform::TextBox* pole : PolaZKropka())
    pole->SetText(PrzecinekNaKropke(pole->Text()));
  PoliczSkladkiIRazem(WartoscPola(txtZwiazek.Text()), WartoscPola(txtSolidarnosc.Text()), rekord);
  rekord.ZFMPozyczka = WartoscPola(txtZFMPozyczka.Text());
  rekord.ZFMRata = WartoscPola(txtZFMRata.Text());
  rekord.KZPWklady = WartoscPola(txtKZPWklady.Text());
  rekord.KZPPozyczka = WartoscPola(txtKZPpozyczka.Text());
  rekord.KZPRata = WartoscPola(txtKZPRata.Text());
  rekord.KZPSkladka = WartoscPola(txtKZPSkladka.Text());
  rekord.PotraceniaInne = WartoscPola(txtPOTRInne.Text());
  rekord.Zwiazek = WartoscPola(txtZwiazek.Text());
  rekord.Solidarnosc = WartoscPola(txtSolidarnosc.Text());
  rekord.PZU = WartoscPola(txtPZU.Text());
  rekord.Potracenie2 = WartoscPola(txtPotracenie2.Text());
  rekord.PotraceniaPoZasilkach = WartoscPola(txtPotraceniaPoZasilkach.Text());
  rekord.Potracenie1 = WartoscPola(txtPotracenie1.Text());
}

// Every box of an amount or a fraction: the twelve shown with a decimal point
// and the deductions after benefits.
std::vector<const platform::TextBox*> FrmPotracenia::PolaKwot() const {
  return {&txtZFMPozyczka,          &txtZFMRata,     &txtKZPWklady,
          &txtKZPpozyczka,          &txtKZPRata,     &txtKZPSkladka,
          &txtPotracenie1,          &txtPotracenie2, &txtZwiazek,
          &txtSolidarnosc,          &txtPZU,         &txtPOTRInne,
          &txtPotraceniaPoZasilkach};
}

// The twelve boxes shown with a decimal point; the deductions after benefits
// keep the regional form.
std::vector<platform::TextBox*> FrmPotracenia::PolaZKropka() {
  return {&txtZFMPozyczka, &txtZFMRata,     &txtKZPWklady,   &txtKZPpozyczka,
          &txtKZPRata,     &txtKZPSkladka,  &txtPotracenie1, &txtPotracenie2,
          &txtZwiazek,     &txtSolidarnosc, &txtPZU,         &txtPOTRInne};
}

// The two unions' amounts with their labels, then the total of the monthly
// deductions; loan balances and deposits are not part of it.
void FrmPotracenia::PoliczSkladkiIRazem(double zwiazek, double solidarnosc,
                                        const RekordPlacy& rekord) {
  const double podstawa = PodstawaSkladki(rekord);
  const double kwotaSolidarnosci = KwotaSkladki(solidarnosc, podstawa, lbSolid);
  const double kwotaZwiazku = KwotaSkladki(zwiazek, podstawa, lbZwiazki);
  const double razem = WartoscPola(txtZFMRata.Text()) + WartoscPola(txtKZPRata.Text()) +
                       WartoscPola(txtKZPSkladka.Text()) + WartoscPola(txtPotracenie1.Text()) +
                       WartoscPola(txtPotracenie2.Text()) + kwotaZwiazku + kwotaSolidarnosci +
                       WartoscPola(txtPZU.Text()) + WartoscPola(txtPOTRInne.Text()) +
                       WartoscPola(txtPotraceniaPoZasilkach.Text());
  lbRazemPotracenia.SetCaption(platform::Str(ZaokraglijDoGroszy(razem)));
}

}  // namespace trelvin
