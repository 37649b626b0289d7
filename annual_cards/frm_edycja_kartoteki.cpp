// The month card editor's controls, opening, gross sum and key handlers; the
// loading of a month, the recomputation and the saving live beside it in
// frm_edycja_kartoteki_wczytanie.cpp, _przeliczenie.cpp and _zapis.cpp.
#include "annual_cards/frm_edycja_kartoteki.h"

#include <cstddef>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/osoba_kartoteki.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

constexpr int kEnter = 13;
constexpr long kJasnyCzerwony = 0x8080FF;
constexpr long kJasnyPomaranczowy = 0x80C0FF;
constexpr long kJasnyZolty = 0x80FFFF;
constexpr long kBladyZolty = 0xC0FFFF;

// A box of a frame with the label beside it, the label's caption and what its
// amount may be: in złoty and grosze from 0, or also below 0 where the pay
// calculation itself gives such a value (a correction, a tax the relief
// exceeds, deductions above the pay); the union dues, which the pay
// calculation keeps unrounded when they are a percent of the pay, from 0 with
// any decimals.
struct PoleRamki {
  platform::TextBox FrmEdycjaKartoteki::*pole;
  platform::Label FrmEdycjaKartoteki::*etykieta;
  const char* napis;
  RodzajLiczby rodzaj = RodzajLiczby::kKwota;
};

struct Ramka {
  platform::Frame FrmEdycjaKartoteki::*ramka;
  const char* napis;
  std::vector<PoleRamki> pola;
};

using F = FrmEdycjaKartoteki;

const std::vector<Ramka>& Ramki() {
  static const std::vector<Ramka> ramki = {
      {&F::frPlaca,
       "Płaca",
       {
           {&F::txtZasadnicza, &F::lbPlaca1, "Zasadnicza"},
           {&F::txtFunkcyjny, &F::lbPlaca2, "Funkcyjny"},
           {&F::txtStazowy, &F::lbPlaca3, "Stażowy"},
           {&F::txtPremia, &F::lbPlace4, "Premia"},
           {&F::txtSpecjalny, &F::lbPlaca5, "Specjalny"},
           {&F::txtInny, &F::lbPlaca6, "Inny"},
           {&F::txtMotywacyjny, &F::lbPlaca7, "Motywacyjny"},
           {&F::txtWiejski, &F::lbPlace8, "Wiejski"},
           {&F::txtSpecjalistyczny, &F::LbPlaca9, "Specjalistyczny"},
           {&F::txtWychowawczy, &F::lbPlaca10, "Wychowawczy"},
           {&F::txtTrudnosciowy, &F::lbPlaca11, "Trudnościowy"},
           {&F::txtEkwiwalent, &F::lbPlaca12, "Ekwiwalent"},
           {&F::txtNocny, &F::lbPlace13, "Nocny"},
           {&F::txtWyrownania, &F::lbPlace14, "Wyrownania", RodzajLiczby::kKwotaZeZnakiem},
           {&F::txtSzkodliwy, &F::lbPlaca15, "Szkodliwy"},
           {&F::txtMieszkaniowy, &F::lbPlaca16, "Mieszkaniowy"},
       }},
      {&F::frPotr2,
       "Podstawy",
       {
           {&F::txtChorobowe, &F::Label4, "Chorobowe Prac"},
           {&F::txtUrlopowe, &F::Label13, "Urlopowe"},
           {&F::txtBrutto, &F::Label3, "B.BRUTTO"},
           {&F::txtPodstawaPodatku, &F::LbPodstawaPodatku, "PodstawaPod"},
           {&F::txtPodstawaZdrowotna, &F::lbPodstZDRowotna, "PodstawaZdr."},
           {&F::txtPodatekBrutto, &F::lbpodatek, "Podatek Br.", RodzajLiczby::kKwotaZeZnakiem},
           {&F::txtKasaChorych, &F::Label8, "Kasa Chorych"},
           {&F::txtPodatekNetto, &F::lbpodnet, "Podatek Netto", RodzajLiczby::kKwotaZeZnakiem},
           {&F::txtPodstawaZUS, &F::Label18, "PodstawaZUS"},
           {&F::txtSkladkaEmerytalna, &F::Label20, "Skł.Emerytalna"},
           {&F::txtSkladkaRentowa, &F::Label22, "Skł.Rentowa Pr"},
           {&F::txtSklRentZP, &F::Label10, "Skł.Rentowa  ZP"},
           {&F::txtSkladkaChorobowa, &F::Label24, "Skł.Chorobowa"},
           {&F::txtSkladkaWypadkowa, &F::Label30, "Skl.Wypadkowa"},
           {&F::txtChoroboweZUS, &F::Label9, "ChoroboweZUS"},
       }},
      {&F::frPotracenia,
       "Potrącenia",
       {
           {&F::txtZFMRata, &F::lbpotr1, "ZFM-Rata"},
           {&F::txtKZPRata, &F::lbPotr2, "KZP-Rata"},
           {&F::txtKZPSkladka, &F::lbPotr3, "KZP-Składka"},
           {&F::txtPotracenie1, &F::laPotr4, "Potracenie1"},
           {&F::txtPotracenie2, &F::lbPotr5, "Potracenie2"},
           {&F::txtPotraceniaInne, &F::Label5, "Potr.Inne"},
           {&F::txtZwiazekZawodowy, &F::lbPotr6, "ZwiązekZaw.", RodzajLiczby::kNieujemna},
           {&F::txtSolidarnosc, &F::lbPotr7, "Solidarność", RodzajLiczby::kNieujemna},
           {&F::txtPZU, &F::lbPotr8, "PZU"},
           {&F::txtSkladkaZDRI, &F::Label6, "Skł Zdrow In"},
           {&F::txtPotracenie3, &F::Label1, "Potrącenie3"},
       }},
      {&F::frZasilki,
       "Zasiłki",
       {
           {&F::txtZasilekPielegnacyjny, &F::lbZasilek1, "Pielegnacyjny"},
           {&F::txtZasilekRodzinny, &F::LbRodz, "Rodzinny"},
           {&F::txtZasilekWychowawczy, &F::LbWychow, "Wychowawczy"},
           {&F::txtZasilekZUS, &F::lbpiel, "Zasiłek ZUS"},
       }},
      {&F::frRozliczenie,
       "Rozliczenie z listy płac",
       {
           {&F::txtROR, &F::Label2, "Na ROR"},
           {&F::txtDoWyplaty, &F::LbDoWyplaty, "Do Wypłaty", RodzajLiczby::kKwotaZeZnakiem},
       }},
  };
  return ramki;
}

// The sixteen pay components, in the order the gross sum adds them.
constexpr platform::TextBox F::*kSkladnikiPlacy[] = {
    &F::txtZasadnicza,      &F::txtFunkcyjny,   &F::txtStazowy,      &F::txtPremia,
    &F::txtSpecjalny,       &F::txtInny,        &F::txtMotywacyjny,  &F::txtWiejski,
    &F::txtSpecjalistyczny, &F::txtWychowawczy, &F::txtTrudnosciowy, &F::txtEkwiwalent,
    &F::txtNocny,           &F::txtWyrownania,  &F::txtSzkodliwy,    &F::txtMieszkaniowy};

}  // namespace

double LiczbaZPola(const platform::TextBox& pole) {
  return platform::Val(PrzecinekNaKropke(pole.Text()));
}

std::string TekstLiczby(std::optional<double> wartosc) {
  return wartosc ? platform::CStr(*wartosc) : std::string();
}

FrmEdycjaKartoteki::FrmEdycjaKartoteki() : OknoPracownika("frmEdycjaKartoteki") {
  Resize(13500, 8400);
  UlozKontrolki();
  cmdPobierz.Click.Connect([this] { cmdPobierz_Click(); });
  cmdPrzelicz.Click.Connect([this] { cmdPrzelicz_Click(); });
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  txtBrutto.KeyPress.Connect([this](int& KeyAscii) { txtBrutto_KeyPress(KeyAscii); });
  for (platform::TextBox* podstawa : {&txtPodstawaPodatku, &txtPodstawaZdrowotna, &txtPodstawaZUS})
    podstawa->KeyPress.Connect([this](int& KeyAscii) { txtPodstawa_KeyPress(KeyAscii); });
  SledzZmiany({&txtDataKartoteki});
}

// The four columns side by side: the pay, the bases with the recomputation's
// button under them, the deductions with the benefits under them, and the
// settlement with the note, the totals and the tax boxes under it; the month
// and the other buttons in the bottom row. The boxes stand
// two to a row, so that the window fits a laptop's screen; every box is
// right-aligned but the month's.
void FrmEdycjaKartoteki::UlozKontrolki() {
  constexpr std::size_t kPolWWierszu = 2;
  for (const Ramka& r : Ramki()) {
    platform::Frame& ramka = this->*r.ramka;
    ramka.SetCaption(r.napis);
    std::vector<platform::Place> miejsca;
    for (const PoleRamki& p : r.pola) {
      (this->*p.etykieta).SetCaption(p.napis);
      (this->*p.pole).SetAlignment(platform::alignment::kRight);
      miejsca.push_back(Labelled(this->*p.etykieta, this->*p.pole));
    }
    ramka.AddRows(miejsca, kPolWWierszu);
  }
  Label3.SetFontBold(true);
  Label2.SetFontBold(true);
  txtPodstawaPodatku.SetBackColor(kJasnyCzerwony);
  txtPodstawaZdrowotna.SetBackColor(kJasnyPomaranczowy);
  txtPodstawaZUS.SetBackColor(kJasnyZolty);
  // The note on two lines, so that it keeps the right-hand column narrow.
  Label11.SetCaption("Zmiana dodatków i godzin możliwa w\r\nzakładce dodatki lub godziny ");
  lbNapisDodatki.SetCaption("Dodatki razem");
  lbNapisGodziny.SetCaption("Godziny razem");
  lbNapisBrutto.SetCaption("Ogółem brutto");
  lbNapisNetto.SetCaption("Ogólem wypłata");
  lbUlga.SetCaption("Ulga Podatkowa");
  lbStawkaP.SetCaption("StawkaPodatkowa");
  txtUlga.SetAlignment(platform::alignment::kRight);
  txtStawkaP.SetAlignment(platform::alignment::kRight);
  Label7.SetCaption("Data kartoteki (RRmm) ");
  txtDataKartoteki.SetBackColor(kBladyZolty);
  cmdPobierz.SetCaption("&Pobierz dane ");
  cmdPrzelicz.SetCaption("Prze&licz");
  cmdZapisz.SetCaption("&Zapisz zmiany");
  Command1.SetCaption("&Koniec");
  // Beside the coloured bases whose Enter it does.
  frPotr2.AddRow({&cmdPrzelicz});
  frPotracenia.AddRow({&frZasilki});
  frRozliczenie.AddRow({&Label11});
  frRozliczenie.AddRows(
      {Labelled(lbNapisDodatki, LBDodatki), Labelled(lbNapisGodziny, LbGodziny),
       Labelled(lbNapisBrutto, lbOgolemBrutto), Labelled(lbNapisNetto, LbOgolemNetto),
       Labelled(lbUlga, txtUlga), Labelled(lbStawkaP, txtStawkaP)},
      kPolWWierszu);
  AddRow({&frPlaca, &frPotr2, &frPotracenia, &frRozliczenie});
  AddRow({Labelled(Label7, txtDataKartoteki), &cmdPobierz, &cmdZapisz, &Command1});
}

// The editor is loaded for the employee of the annual card that opens it (the
// chosen one when no annual card is loaded) and keeps him for every later
// step. The caption names him; the month proposed is the list date's
// (dd-mm-yyyy gives yymm). Nothing of the card is read yet, so no month is
// loaded.
void FrmEdycjaKartoteki::Form_Load() {
  Wczytanie wczytanie(*this);
  osoba_ = frmKartotekaRoczna.IsLoaded() ? frmKartotekaRoczna->Osoba() : WybranaOsobaKartoteki();
  UstawPracownika(osoba_);
  SetCaption("Edycja kartoteki dla " + osoba_.nazwisko + " " + osoba_.imie);
  OkresWczytany.reset();
  tekstyWczytane_.Zapomnij();
  txtDataKartoteki.SetText(osoba_.Okres());
}

void FrmEdycjaKartoteki::txtBrutto_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter)
    return;
  double suma = 0;
  for (platform::TextBox F::*skladnik : kSkladnikiPlacy)
    suma += LiczbaZPola(this->*skladnik);
  txtBrutto.SetText(platform::CStr(suma));
  KeyAscii = 0;
}

void FrmEdycjaKartoteki::txtPodstawa_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter)
    return;
  Przelicz();
  KeyAscii = 0;
}

void FrmEdycjaKartoteki::cmdPrzelicz_Click() {
  Przelicz();
}

void FrmEdycjaKartoteki::Command1_Click() {
  Unload();
}

// Every box of the frames the user changed holds an amount of its kind the
// save stores; the tax rate is a part of the pay (0,18), so it keeps from 0
// within a percent's bound. A box left as loaded keeps the value the card
// holds, whatever its precision, and is not checked.
bool FrmEdycjaKartoteki::LiczbyKartyPoprawne() const {
  std::vector<PoleLiczby> pola;
  for (const Ramka& r : Ramki())
    for (const PoleRamki& p : r.pola)
      if (PoleZmienione(this->*p.pole))
        pola.push_back({(this->*p.etykieta).Caption(), (this->*p.pole).Text(), kNajwiekszaKwota,
                        false, p.rodzaj});
  if (PoleZmienione(txtStawkaP))
    pola.push_back({lbStawkaP.Caption(), txtStawkaP.Text(), kNajwiekszyProcent, false,
                    RodzajLiczby::kNieujemna});
  return LiczbyWpisanePoprawne(pola);
}

// The record `karta` is what the boxes now show: the loaded month's, or what a
// save wrote.
void FrmEdycjaKartoteki::ZapamietajWczytane(const RekordKarty& karta) {
  kartaWczytana_ = karta;
  przeliczenie_.reset();
  tekstyWczytane_.Zapomnij();
  tekstyWczytane_.Zapamietaj(PolaKarty());
}

std::vector<const platform::TextBox*> FrmEdycjaKartoteki::PolaKarty() const {
  std::vector<const platform::TextBox*> pola = {&txtStawkaP};
  for (const Ramka& r : Ramki())
    for (const PoleRamki& p : r.pola)
      pola.push_back(&(this->*p.pole));
  return pola;
}

std::vector<const platform::TextBox*> FrmEdycjaKartoteki::PolaPrzeliczenia() const {
  return {&txtBrutto,
          &txtPodstawaPodatku,
          &txtPodstawaZdrowotna,
          &txtPodstawaZUS,
          &txtPotracenie1,
          &txtPotracenie2,
          &txtKZPRata,
          &txtZFMRata,
          &txtKZPSkladka,
          &txtZwiazekZawodowy,
          &txtSolidarnosc,
          &txtPZU,
          &txtPotraceniaInne,
          &txtROR,
          &txtSkladkaEmerytalna,
          &txtSkladkaRentowa,
          &txtSklRentZP,
          &txtSkladkaChorobowa,
          &txtSkladkaWypadkowa,
          &txtPodatekBrutto,
          &txtKasaChorych,
          &txtSkladkaZDRI,
          &txtPodatekNetto,
          &txtDoWyplaty};
}

bool FrmEdycjaKartoteki::PoleZmienione(const platform::TextBox& pole) const {
  return tekstyWczytane_.Zmienione(pole);
}

}  // namespace trelvin
