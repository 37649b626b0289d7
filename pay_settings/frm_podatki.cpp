// The yearly rates window: its boxes and the fields they show, the load of the
// list year's record (and the file made when it is missing), and the save that
// replaces every record of that year or appends one.
#include "pay_settings/frm_podatki.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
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

// How a box's text becomes its field when saved.
enum class Rodzaj {
  kTekst,         // the text with its commas turned into points
  kLiczba,        // the number the text begins after that (0 when none)
  kSlowoKluczowe  // the text trimmed and in small letters, commas kept
};

// What a box's number stands for: an amount in złoty held to the grosz; a
// rate in percent, from 0 up to 100; the whole working days of a month; the
// union and KZP dues, an amount or below 1 a fraction of the pay, as the
// deductions window takes them.
enum class Liczba { kKwota, kProcent, kDniMiesiaca, kKwotaLubUlamek };

struct PoleOkna {
  platform::TextBox FrmPodatki::*pole;
  platform::Variant RekordStawek::*wRekordzie;
  Rodzaj rodzaj;
  const char* opis;  // the caption of the label above the box; none for nullptr
  Liczba liczba = Liczba::kKwota;
};

// The most working days a month can have.
constexpr double kNajwiecejDniMiesiaca = 31;

// The boxes in the order they stand in the window; the index of a box here is
// the index of its label in lbOpis.
const PoleOkna kPolaOkna[] = {
    {&FrmPodatki::txtStawka1, &RekordStawek::Stawka1, Rodzaj::kTekst, "Stawka 1", Liczba::kProcent},
    {&FrmPodatki::txtProgI, &RekordStawek::ProgI, Rodzaj::kTekst, " do"},
    {&FrmPodatki::txtStawka2, &RekordStawek::Stawka2, Rodzaj::kTekst, "Stawka 2", Liczba::kProcent},
    {&FrmPodatki::txtProgII, &RekordStawek::ProgII, Rodzaj::kTekst, " do"},
    {&FrmPodatki::txtStawka3, &RekordStawek::Stawka3, Rodzaj::kTekst, "Stawka 3", Liczba::kProcent},
    {&FrmPodatki::txtProgIII, &RekordStawek::ProgIII, Rodzaj::kTekst, " do"},
    {&FrmPodatki::txtStawka4, &RekordStawek::Stawka4, Rodzaj::kTekst, "Stawka 4", Liczba::kProcent},
    {&FrmPodatki::txtProgIV, &RekordStawek::ProgIV, Rodzaj::kTekst, " do"},
    {&FrmPodatki::txtKwotaUlgi, &RekordStawek::KwotaUlgi, Rodzaj::kLiczba, "Kwota ulgi podatkowej"},
    {&FrmPodatki::txtKosztyUzyskania, &RekordStawek::KosztyUzyskania, Rodzaj::kLiczba,
     "Koszty uzyskania normalne"},
    {&FrmPodatki::txtPRKu, &RekordStawek::PRKu, Rodzaj::kLiczba, "Koszty uzyskania zwiekszone"},
    {&FrmPodatki::txtUbrent, &RekordStawek::Ubrent, Rodzaj::kLiczba, "Stawka Rentowa",
     Liczba::kProcent},
    {&FrmPodatki::txtsklRentPrd, &RekordStawek::SklRentPrd, Rodzaj::kLiczba, nullptr,
     Liczba::kProcent},
    {&FrmPodatki::txtUbemer, &RekordStawek::Ubemer, Rodzaj::kLiczba, "Stawka Emerytalna",
     Liczba::kProcent},
    {&FrmPodatki::txtUbChor, &RekordStawek::UbChor, Rodzaj::kLiczba, "Stawka Chorobowa",
     Liczba::kProcent},
    {&FrmPodatki::txtUbWypad, &RekordStawek::UbWypad, Rodzaj::kLiczba, "Stawka Wypadkowa",
     Liczba::kProcent},
    {&FrmPodatki::txtStaFEP, &RekordStawek::StaFEP, Rodzaj::kLiczba, "Stawka na FEP",
     Liczba::kProcent},
    {&FrmPodatki::txtKasach, &RekordStawek::Kasach, Rodzaj::kLiczba,
     "Stawka Zdrowotna Kasa razem  (np.9)", Liczba::kProcent},
    {&FrmPodatki::txtstZDI, &RekordStawek::StZDI, Rodzaj::kLiczba, "Stawka Zdrowotna Indywidualna",
     Liczba::kProcent},
    {&FrmPodatki::txtFuPr, &RekordStawek::FuPr, Rodzaj::kLiczba, "Stawka  na Fundusz Pracy",
     Liczba::kProcent},
    {&FrmPodatki::txtFGSP, &RekordStawek::FGSP, Rodzaj::kLiczba, "Stawka na Fundusz Gwar.Św.Pr.",
     Liczba::kProcent},
    {&FrmPodatki::txtDniPracy, &RekordStawek::DniPracy, Rodzaj::kLiczba, "Ilość dni pracy w mies.",
     Liczba::kDniMiesiaca},
    {&FrmPodatki::txtZR, &RekordStawek::ZR, Rodzaj::kLiczba, "Kwota zasilku rodzinego  na 1 os."},
    {&FrmPodatki::txtZPielegnacyjny, &RekordStawek::ZPielegnacyjny, Rodzaj::kLiczba,
     "Kwota zasiłku pielęgnacyjnego"},
    {&FrmPodatki::txtSklKZP, &RekordStawek::SklKZP, Rodzaj::kLiczba, "Kwota(wsk) potrąceń na KZP",
     Liczba::kKwotaLubUlamek},
    {&FrmPodatki::txtSolid, &RekordStawek::Solid, Rodzaj::kLiczba, "Solidarność",
     Liczba::kKwotaLubUlamek},
    {&FrmPodatki::txtSklZWZ, &RekordStawek::SklZWZ, Rodzaj::kLiczba, "Związek Zawodowy",
     Liczba::kKwotaLubUlamek},
    {&FrmPodatki::txtSklPZU, &RekordStawek::SklPZU, Rodzaj::kLiczba, "Składka na PZU"},
    {&FrmPodatki::txtTrzynastka, &RekordStawek::Trzynastka, Rodzaj::kLiczba,
     "Wskaźnik trzynastki np. 8.5", Liczba::kProcent},
    {&FrmPodatki::txtPodstawaDoKZP, &RekordStawek::PodstawaDoKZP, Rodzaj::kSlowoKluczowe,
     "Podstawa do skladek KZP np: brutto lub zasadnicza, mbrutto (-chorobowe)   "
     "funkcyjny(zasadnicza +funkcyjny)"},
    {&FrmPodatki::txtMInBRUTTO, &RekordStawek::MinBrutto, Rodzaj::kLiczba,
     "Najniższe wynagrodzenie brutto"},
    {&FrmPodatki::txtKwotaGRE, &RekordStawek::KwotaGRE, Rodzaj::kLiczba,
     "Graniczna kwota do składek Emerytanej i Rentowej."},
    {&FrmPodatki::txtKwPodstZDRwlasciciela, &RekordStawek::KwPodstZDRwlasciciela, Rodzaj::kLiczba,
     "Kwota podstawy zdrowotnej samodzielnie prow.dział.gospod"},
    {&FrmPodatki::TxtKwPodstZUSswiadczSoc, &RekordStawek::KwPodstZUSswiadczSoc, Rodzaj::kLiczba,
     "Kwota podstawy składek ZUS dla świadczeń socjalnych"},
};

// The check of a box's text: its caption, its bound and its kind.
PoleLiczby PoleSprawdzane(const char* opis, const std::string& tekst, Liczba liczba) {
  switch (liczba) {
    case Liczba::kProcent:
      return {.etykieta = opis,
              .tekst = tekst,
              .najwieksza = kNajwiekszyProcent,
              .rodzaj = RodzajLiczby::kNieujemna};
    case Liczba::kDniMiesiaca:
      return {
          .etykieta = opis, .tekst = tekst, .najwieksza = kNajwiecejDniMiesiaca, .calkowita = true};
    case Liczba::kKwotaLubUlamek:
      return {.etykieta = opis,
              .tekst = tekst,
              .najwieksza = kNajwiekszaKwota,
              .rodzaj = RodzajLiczby::kKwotaLubUlamek};
    case Liczba::kKwota:
      break;
  }
  return PoleKwoty(opis, tekst);
}

// A field as its box shows it: a text as it is, a number in the regional form.
std::string TekstPola(const platform::Variant& pole) {
  if (pole.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(pole.Number());
  return pole.Text();
}

}  // namespace

FrmPodatki::FrmPodatki() : OknoZeZmianami("frmPodatki") {
  UstawKontrolki();
  UlozOkno();
  SledzZmiany();
  cmdZapisz.Click.Connect([this] { cmdZapisz_Click(); });
  CmdZmianaKosztow.Click.Connect([this] { CmdZmianaKosztow_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmPodatki::UstawKontrolki() {
  SetCaption("Instalacja - Podatki , Stawki ZUS , Wskazniki");
  fraPodatki.SetCaption("Podatki       (19)");
  lbProgi.SetCaption("Progi (2561.20)");
  fraUlgi.SetCaption("Ulgi");
  fraStawki.SetCaption("Stawki Ubezpieczeniowe (7.75)");
  lbKolumnyRentowe.SetCaption("Rentowa zakładu pracy");
  int indeks = 0;
  for (const PoleOkna& pole : kPolaOkna) {
    if (pole.opis != nullptr)
      lbOpis(indeks).SetCaption(pole.opis);
    ++indeks;
  }
  UstawPodpowiedzi();
  txtPodstawaDoKZP.SetToolTipText(
      "Wpis np zasadnicza lub brutto lub mbrutto(minys chorobowe) , funkcyjny = zasadnicza + "
      "funkcyjny");
  cmdZapisz.SetCaption("&Zapisz zmiany");
  CmdZmianaKosztow.SetCaption("Zmiana kosztów uzyskania i ulgi pod w zbiorach");
  cmdKoniec.SetCaption("&Koniec");
}

// Each box stands below its caption, the boxes of a frame in rows of aligned
// columns; the numbers are the boxes' places in kPolaOkna. The employer's
// disability rate stands beside the employee's, the amount of the owner's health
// base beside its box.
void FrmPodatki::UlozOkno() {
  const auto pole = [this](int i) {
    return platform::Labelled(lbOpis(i), this->*kPolaOkna[i].pole);
  };
  fraPodatki.AddRow({&lbProgi});
  fraPodatki.AddRow({pole(0), pole(1), pole(2), pole(3)});
  fraPodatki.AddRow({pole(4), pole(5), pole(6), pole(7)});
  fraUlgi.AddRow({pole(8), pole(9), pole(10)});
  fraStawki.AddRow({pole(11), platform::Labelled(lbKolumnyRentowe, txtsklRentPrd), pole(13),
                    pole(14), pole(15)});
  fraStawki.AddRow({pole(16), pole(17), pole(18), pole(19), pole(20)});
  fraStawki.AddRow({pole(21), pole(22), pole(23), pole(24), pole(25)});
  fraStawki.AddRow({pole(26), pole(27), pole(28), pole(30)});
  fraStawki.AddRow({pole(29)});
  fraStawki.AddRow({pole(31), pole(32), &Label36, pole(33)});
  AddRow({&Label18});
  AddRow({&fraPodatki, &fraUlgi});
  AddRow({&fraStawki});
  AddRow({&Label34});
  AddRow({&cmdZapisz, &CmdZmianaKosztow, &cmdKoniec});
}

// A file that cannot be read for another reason than its absence leaves the
// boxes empty without a message.
void FrmPodatki::Form_Load() {
  const Wczytanie wczytanie(*this);
  SciezkaDane = SciezkaPlikuStawek();
  rok_ = RokListy();
  Label18.SetCaption("Stawki obowiązujące na " + rok_ + " rok");
  try {
    PokazRekord(RekordDoWpisaniaRoku(SciezkaDane, rok_));
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      ZalozPlikDanych(rok_);
  }
}

// The new file's one record holds the year and the administrator; the boxes
// stay empty for the user to fill.
void FrmPodatki::ZalozPlikDanych(const std::string& rok) {
  if (platform::MsgBox(
          "Brak pliku danych ogólnych w podkatalogu Dane , Założenie zbioru od nowa Tak ?",
          mb::kYesNo | mb::kInformation, "Brak zbioru Dane !") != platform::answer::kYes)
    return;
  try {
    ZalozPlikStawek(SciezkaDane, PierwszyRekordStawek(rok));
  } catch (const platform::RuntimeError&) {
    return;
  }
  platform::MsgBox("Uzupełnij dane i Zapisz zmiany!", mb::kCritical, "Wpis pierwszy !");
}

void FrmPodatki::PokazRekord(const RekordStawek& rekord) {
  for (const PoleOkna& pole : kPolaOkna)
    (this->*pole.pole).SetText(TekstPola(rekord.*pole.wRekordzie));
  PokazSkladkeWlasciciela(rekord);
}

// The owner's monthly health contribution: the whole health rate of his base.
void FrmPodatki::PokazSkladkeWlasciciela(const RekordStawek& rekord) {
  const double skladka = LiczbaPola(rekord.Kasach) * LiczbaPola(rekord.KwPodstZDRwlasciciela) / 100;
  Label36.SetCaption(platform::CStr(ZaokraglijDoGroszy(skladka)));
}

// Every record of the year the window shows takes the boxes' values, keeping its
// own fields 28, 37 and 38; without one the user may append the year. The
// shared rate variables then hold the saved values when that year is the list
// year in force. A box that holds no number of its kind (a negative rate, a
// part of a grosz, half a day) is named and nothing is saved.
void FrmPodatki::cmdZapisz_Click() {
  if (!LiczbyPoprawne(PudelkaLiczb()))
    return;
  const std::string& rok = rok_;
  int krok = 1;
  try {
    const RekordStawek nowy = RekordZOkna(rok);
    krok = 2;
    RekordStawek zapisany;
    const ZmianaStawek zmiana =
        ZmienRekordyRoku(SciezkaDane, SciezkaRoboczaStawek(), rok, [&](RekordStawek& rekord) {
          RekordStawek zmieniony = nowy;
          zmieniony.Pole28 = rekord.Pole28;
          zmieniony.ImieAdministratora = rekord.ImieAdministratora;
          zmieniony.NazwiskoAdministratora = rekord.NazwiskoAdministratora;
          rekord = zmieniony;
          if (zapisany.Rok.IsEmpty())
            zapisany = zmieniony;
        });
    krok = 3;
    if (zmiana.zmienione == 0) {
      DopiszRok(rok, nowy, zmiana.ostatni);
      return;
    }
    Label34.SetCaption("Zapisane zmiany do " + rok + " roku");
    PokazSkladkeWlasciciela(zapisany);
    UstawAdministratoraRokuListy(zapisany);
    ZmianyZapisane();
  } catch (const platform::RuntimeError& blad) {
    platform::MsgBox(TrescBledu(blad.Number(), " Błąd nr " + std::to_string(blad.Number()) +
                                                   " w linni " + std::to_string(krok)),
                     mb::kOkOnly);
  }
}

// Every box but the keyword's: the rates and limits kept as texts are numbers
// too.
std::vector<const platform::TextBox*> FrmPodatki::PudelkaLiczb() const {
  std::vector<const platform::TextBox*> pudelka;
  for (const PoleOkna& pole : kPolaOkna)
    if (pole.rodzaj != Rodzaj::kSlowoKluczowe)
      pudelka.push_back(&(this->*pole.pole));
  return pudelka;
}

// Each of the boxes holds a number of its kind or is empty; otherwise the
// first wrong one is named by its label, a box without one by the label of its
// row.
bool FrmPodatki::LiczbyPoprawne(const std::vector<const platform::TextBox*>& pudelka) const {
  std::vector<PoleLiczby> pola;
  const char* opisWiersza = "";
  for (const PoleOkna& pole : kPolaOkna) {
    opisWiersza = pole.opis != nullptr ? pole.opis : opisWiersza;
    const platform::TextBox& pudelko = this->*pole.pole;
    if (std::find(pudelka.begin(), pudelka.end(), &pudelko) != pudelka.end())
      pola.push_back(PoleSprawdzane(opisWiersza, pudelko.Text(), pole.liczba));
  }
  return LiczbyWpisanePoprawne(pola);
}

// The record of the boxes. Every box but the keyword's shows its text with the
// commas turned into points, the form in which it is saved.
RekordStawek FrmPodatki::RekordZOkna(const std::string& rok) {
  RekordStawek rekord;
  for (const PoleOkna& pole : kPolaOkna) {
    platform::TextBox& pudelko = this->*pole.pole;
    if (pole.rodzaj == Rodzaj::kSlowoKluczowe) {
      rekord.*pole.wRekordzie = platform::LCase(platform::Trim(pudelko.Text()));
      continue;
    }
    pudelko.SetText(PrzecinekNaKropke(pudelko.Text()));
    if (pole.rodzaj == Rodzaj::kTekst)
      rekord.*pole.wRekordzie = pudelko.Text();
    else
      rekord.*pole.wRekordzie = platform::Val(pudelko.Text());
  }
  rekord.Rok = rok;
  return rekord;
}

// A year without a record is appended on the user's word, with fields 28, 37
// and 38 of the file's last record.
void FrmPodatki::DopiszRok(const std::string& rok, const RekordStawek& nowy,
                           const RekordStawek& ostatni) {
  if (platform::MsgBox("Brak pliku danych ogólnych w podkatalogu Dane na ten rok , Zostaną "
                       "założone na w/w danych",
                       mb::kYesNo | mb::kInformation,
                       "Brak zbioru Dane na rok " + rok) != platform::answer::kYes)
    return;
  RekordStawek dopisany = nowy;
  dopisany.Pole28 = ostatni.Pole28;
  dopisany.ImieAdministratora = ostatni.ImieAdministratora;
  dopisany.NazwiskoAdministratora = ostatni.NazwiskoAdministratora;
  DopiszRekordStawek(SciezkaDane, dopisany);
  Label34.SetCaption("Dopisano w/w dane do " + rok + " roku");
  PokazSkladkeWlasciciela(dopisany);
  UstawAdministratoraRokuListy(dopisany);
  ZmianyZapisane();
}

// The administrator in force is the list year's: a year saved after the list
// date has moved to another leaves the names as they are.
void FrmPodatki::UstawAdministratoraRokuListy(const RekordStawek& zapisany) {
  if (rok_ == RokListy())
    PostawAdministratora(zapisany);
}

void FrmPodatki::ZapiszZmianyOkna() {
  cmdZapisz_Click();
}

void FrmPodatki::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
