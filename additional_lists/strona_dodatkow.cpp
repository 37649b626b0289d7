// The additional-payments page: its rows, the load of a line and its deletion.
#include "additional_lists/strona_dodatkow.h"

#include <cstddef>
#include <string>
#include <vector>

#include "additional_lists/usuwanie_list.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/okna.h"
#include "pay_settings/numer_konta.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/option_button.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// Lays out the additional-payments page, checks what was typed into it and shows a stored line
// with the contributions and tax on one of its seven amounts. The record fields, boxes, option
// buttons and captions are separate arrays tied only by index: index 4 is Kwota5, txtWyrownanie,
// OptD5 and "Wyrównania", so reordering one array alone would mix up payments. A load fills the
// boxes first, then runs the chain on the amount whose option is on. It also notes the account
// text that KontoPoprawne later compares.
std::array<const platform::Variant*, 7> PozycjeKwot(const RekordListyDodatkowej& r) {
  return {&r.Kwota1, &r.Kwota2, &r.Kwota3, &r.Kwota4, &r.Kwota5, &r.Kwota6, &r.Kwota7};
}

}  // namespace

StronaDodatkow::StronaDodatkow(Frmlista& oknoListy) : okno(oknoListy) {
  Frame13.SetCaption("Wybierz");
  Frame6.SetCaption("Wyłącz");
  ChkPodatekD.SetCaption("Podatek");
  ChkSkladkiZUSD.SetCaption("Skladki Zus");
  ChkNFZD.SetCaption("NFZ");
  cmdWyliczD.SetCaption("&Wylicz");
  CmdDrukujD.SetCaption("&Podglad i wydruk");
  cmdUsunDodatki.SetCaption("Usuń dodatki");
  const char* const tytuly[] = {"Dodatkowe 1", "Dodatkowe 2", "Dodatek 3", "Dodatek 4",
                                "Wyrównania",  "Nagrody",     "Dodatek 7"};
  platform::Frame& f = okno.Frame2;
  f.AddRow({&lbNazwiskoImie2});
  // This pointer and those in podpisyKwot_ stay valid as more captions are added: Podpisy holds
  // each label through a unique_ptr, so growth of its vector moves the pointers and not the
  // labels.
  podpisBrutto_ = &podpis("Brutto od 01");
  f.AddRow({podpisBrutto_, &txtBrOD01});
  for (std::size_t i = 0; i < 7; ++i) {
    podpisyKwot_[i] = &podpis(tytuly[i]);
    Frame13.AddRow({Opcje()[i], podpisyKwot_[i], Kwoty()[i]});
  }
  Frame6.AddRow({&ChkPodatekD, &ChkSkladkiZUSD, &ChkNFZD});
  f.AddRow({&Frame13, &Frame6});
  f.AddRow({&podpis("Podstawa"), &LbPodstawaD, &podpis("Podstawa Zus"), &LBPodstawaZUSD});
  f.AddRow({&podpis("Podatek brutto"), &LbStawkaPodatkuD, &podpis("%"), &LbpodatekBruttoD,
            &podpis("Podatek netto"), &LbPodatekD});
  f.AddRow({&podpis("NFZ"), &lbstNFZD, &podpis("%"), &LbSklNFZD, &podpis("Składka ZDR"), &lbstZDRD,
            &podpis("%"), &LbSKLZDRD});
  f.AddRow({&podpis("Skladka Emer"), &LbstEmerD, &podpis("%"), &LbSKLadkaEmerytalnaD});
  f.AddRow({&podpis("Skladka Rent"), &lbstRentD, &podpis("%"), &LbSkladkaRENTOWAD});
  f.AddRow({&podpis("Skladka Chor"), &lbstChorD, &podpis("%"), &LbSkladkaChorobowaD});
  f.AddRow(
      {&podpis("Razem Składki"), &LbRazemSkladkiD, &podpis("Razem Potr."), &LbRazemPotraceniaD});
  f.AddRow({&podpis("Nr.Konta"), &txtNrKontaRoRd, &podpis("Netto"), &LbNettoD});
  f.AddRow({&podpis("RoR"), &LbRORD, &podpis("Do wypłaty"), &lbDoWyplatyD});
  f.AddRow({&lbInfo});
  f.AddRow({&cmdWyliczD, &CmdDrukujD, &cmdUsunDodatki});
  // The handlers capture this, so the page has to stay at one address for as long as its buttons
  // can be clicked. The chosen employee is asked for inside the handler, at the click, and not
  // when the page is built.
  cmdWyliczD.Click.Connect([this] { cmdWyliczD_Click(); });
  optD1.Click.Connect([this] { optD1_Click(); });
  CmdDrukujD.Click.Connect([this] { Okna().PokazDrukowanieDodatkow(okno.Wybrana()); });
  cmdUsunDodatki.Click.Connect([this] {
    UsunListePoPytaniu(okno, RodzajListyDodatkowej::kDodatki, "Czy napewno usunąć liste dodatków ?",
                       "Usuwam dodatki! ");
  });
}

std::array<platform::TextBox*, 7> StronaDodatkow::Kwoty() {
  return {&txtDodatek1,   &txtDodatek2, &txtMieszkaniowy, &txtWiejski,
          &txtWyrownanie, &txtNagroda,  &txtEkwiwalent};
}

// The gross since January and each payment are amounts in złoty and grosze,
// from 0: a payment of this list is paid out on its own.
bool StronaDodatkow::KwotyWpisanePoprawne() {
  std::vector<PoleLiczby> pola = {PoleKwoty(podpisBrutto_->Caption(), txtBrOD01.Text())};
  for (std::size_t i = 0; i < 7; ++i)
    pola.push_back(PoleKwoty(podpisyKwot_[i]->Caption(), Kwoty()[i]->Text()));
  return LiczbyWpisanePoprawne(pola);
}

// An amount is charged as the kind chosen beside the amounts: without one the
// line would keep amounts that no computation charged, while its printout, the
// set and the summary charge them. Refused naming the first box that holds an
// amount other than 0.
bool StronaDodatkow::RodzajWybranyDoKwot() {
  // One option switched on settles the check before any amount is read.
  for (const platform::OptionButton* opcja : Opcje())
    if (opcja->Value())
      return true;
  for (std::size_t i = 0; i < 7; ++i) {
    // Text that yields no number counts as 0 here and is passed over; the form of the text is the
    // concern of KwotyWpisanePoprawne.
    if (LiczbaWpisana(Kwoty()[i]->Text()).value_or(0) == 0)
      continue;
    platform::MsgBox("Nie wybrano rodzaju dodatku dla kwoty w polu " +
                         EtykietaJakNaEkranie(podpisyKwot_[i]->Caption()) +
                         ". Zaznacz przycisk przy tej kwocie w ramce „" + Frame13.Caption() +
                         "”, a dopiero potem Wylicz !",
                     platform::mb::kExclamation, "Błąd");
    return false;
  }
  // No kind is chosen, but every amount is 0, so there is nothing to charge and the line may go
  // on.
  return true;
}

// A retyped account is 26 digits, with blanks, dashes and PL taken.
bool StronaDodatkow::KontoPoprawne() const {
  // Unchanged text passes before its form is looked at, so an older account does not block the
  // line. Until the first load kontoWczytane_ is empty, and an empty box passes too.
  return txtNrKontaRoRd.Text() == kontoWczytane_ ||
         KontoWpisanePoprawne("Nr.Konta", txtNrKontaRoRd.Text());
}

std::array<platform::OptionButton*, 7> StronaDodatkow::Opcje() {
  return {&optD1, &OptD2, &OptD3, &OptD4, &OptD5, &OptD6, &OptD7};
}

// The kind whose option button is on is shown through the chain; the option
// and check boxes stay as the user left them.
void StronaDodatkow::Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
                             const WartosciStawek& stawki) {
  txtBrOD01.SetText(linia.BruttoOd01.Text());
  bruttoOd01Wczytane_ = txtBrOD01.Text();
  const bool naKontoROR = linia.NaKontoROR.Text() == "1";
  if (naKontoROR)
    txtNrKontaRoRd.SetText(linia.NumerKontaROR.Text());
  // Taken from the box and not from the record, because the box is filled only when NaKontoROR is
  // "1". Otherwise it keeps its text, and that text is what counts as not retyped.
  kontoWczytane_ = txtNrKontaRoRd.Text();
  // Stays empty when no option is on, which leaves both base labels blank instead of showing 0.
  platform::Variant wybrana;
  for (std::size_t i = 0; i < 7; ++i) {
    Kwoty()[i]->SetText(PozycjeKwot(linia)[i]->Text());
    if (Opcje()[i]->Value())
      wybrana = *PozycjeKwot(linia)[i];
  }
  const double kwota = LiczbaPola(wybrana);
  LbPodstawaD.SetCaption(TekstEtykiety(wybrana));
  LBPodstawaZUSD.SetCaption(TekstEtykiety(wybrana));
  // Rates are held as fractions and shown beside "%", so 0.09 is multiplied to 9.
  lbstNFZD.SetCaption(TekstEtykiety(stawki.StawkaKasyChorych * 100));
  lbstZDRD.SetCaption(TekstEtykiety(stawki.StawkaZDI * 100));
  LbstEmerD.SetCaption(TekstEtykiety(stawki.StawkaEmerytalna * 100));
  lbstRentD.SetCaption(TekstEtykiety(stawki.StawkaRentowa * 100));
  lbstChorD.SetCaption(TekstEtykiety(stawki.StawkaChorobowa * 100));
  double stawka = LiczbaPola(linia.StawkaPodatku);
  // A rate above 1 cannot be a fraction, so on a click on an employee the year's first rate stands
  // in for it, while 0.12 is kept and shown as "12". On a click on a tab the stored value is used
  // as it is. This affects only the rate label, since the chain below is given the year's rates
  // and not this variable.
  if (wczytanie == Wczytanie::kWybor && stawka > 1)
    stawka = PierwszaStawkaPodatku(stawki);
  Wylaczenia bez;
  // A ticked box means the charge is left out, not that it is applied.
  bez.skladki = ChkSkladkiZUSD.Value() == 1;
  bez.zdrowotna = ChkNFZD.Value() == 1;
  bez.podatek = ChkPodatekD.Value() == 1;
  // The figures are computed afresh at each load from the pay before this line, the chosen amount
  // and the exclusions. The line is only read, so a load changes labels and boxes but never the
  // record.
  const SkladkiIPodatek w =
      LiczDodatek(StawkiLancuchaZ(stawki), ProgPodatkuZ(stawki), PlacaPrzedLiniaDodatkow(linia),
                  kwota, PodatnikLinii(linia, okno.Wybrana()), bez);
  LbSkladkaRENTOWAD.SetCaption(TekstEtykiety(w.rentowa));
  LbSKLadkaEmerytalnaD.SetCaption(TekstEtykiety(w.emerytalna));
  LbSkladkaChorobowaD.SetCaption(TekstEtykiety(w.chorobowa));
  LbRazemSkladkiD.SetCaption(TekstEtykiety(w.razemSkladki));
  LbSklNFZD.SetCaption(TekstEtykiety(w.skladkaZdrowotna));
  LbSKLZDRD.SetCaption(TekstEtykiety(w.skladkaZDRI));
  LbStawkaPodatkuD.SetCaption(TekstProcentu(stawka));
  // With tax excluded, the gross tax label shows 0 after a click on an employee, but after a click
  // on a tab it shows the chain's own figure. The net tax label takes the chain's figure in both
  // cases.
  const bool bezPodatkuBrutto = bez.podatek && wczytanie == Wczytanie::kWybor;
  LbpodatekBruttoD.SetCaption(TekstEtykiety(bezPodatkuBrutto ? 0.0 : w.podatekBrutto));
  LbPodatekD.SetCaption(TekstEtykiety(w.podatek));
  LbRazemPotraceniaD.SetCaption(TekstEtykiety(w.razemPotracenia));
  LbNettoD.SetCaption(TekstEtykiety(w.netto));
  // The net is not split: for a line paid to an account, a net of 850 appears whole under "RoR"
  // and "Do wypłaty" shows 0.
  if (naKontoROR) {
    LbRORD.SetCaption(TekstEtykiety(w.netto));
    lbDoWyplatyD.SetCaption(TekstEtykiety(0.0));
  } else {
    lbDoWyplatyD.SetCaption(TekstEtykiety(w.netto));
  }
}

}  // namespace trelvin
