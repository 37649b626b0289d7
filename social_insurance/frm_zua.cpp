// The registration window and its file: the active persons of the list's
// personal file, each a registration document from her hire date, written
// through a working file that takes the final name only when complete; those
// left out are named.
#include "social_insurance/frm_zua.h"

#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/wybrana_osoba.h"
#include "common/zapis_pustego.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"
#include "social_insurance/kedu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the action, as its failure message names them.
constexpr int kKrokFolderu = 2;
constexpr int kKrokNaglowka = 3;
constexpr int kKrokOsob = 4;
constexpr int kKrokZakonczenia = 5;

// The health-fund branch of the installation: a code of 3 and a name of 23.
struct OddzialKasyChorych {
  std::string kod;
  std::string nazwa;
};

// dane\kasa_chorych.dat beside the program: one line of two quoted items; a
// missing or short file gives blank fields.
OddzialKasyChorych CzytajOddzialKasyChorych() {
  OddzialKasyChorych oddzial;
  try {
    platform::RecordReader plik(SciezkaWzorcaProgramu("kasa_chorych.dat"));
    plik.Input(oddzial.kod, oddzial.nazwa);
  } catch (const platform::RuntimeError&) {
  }
  return oddzial;
}

void Puste(PlikKEDU& plik, std::initializer_list<std::size_t> szerokosci) {
  for (std::size_t szerokosc : szerokosci)
    plik.Puste(szerokosc);
}

// The person a refused identifier of the personal data belongs to.
std::string NazwaOsobyZUA(const RekordOsoby& o) {
  return OsobaKEDU(o.Nazwisko, o.Imie);
}

// "K" when the first name ends in "A", in either case; "M" otherwise.
std::string Plec(const std::string& imie) {
  return platform::UCase(platform::Right(platform::Trim(imie), 1)) == "A" ? "K" : "M";
}

void ZapiszAdres(PlikKEDU& plik, const RekordOsoby& o) {
  plik.Linia("<AZMO>");
  plik.Linia(KodPocztowyKEDU(o.Kod, NazwaOsobyZUA(o)));
  plik.Pole(o.Miejscowosc, 26);
  plik.Pole(o.Gmina, 26);
  plik.Pole(o.Ulica, 30);
  plik.Pole(o.NrDomu, 7);
  plik.Pole(o.Lokal, 7);
  plik.Pole(o.Telefon, 12);
  plik.Pole(o.Telefon, 12);
  plik.Linia("</AZMO>");
  plik.Linia("<ADZA>");
  Puste(plik, {5, 25, 25, 29, 7, 5});
  plik.Linia("</ADZA>");
  plik.Linia("<ADKB>");
  Puste(plik, {5, 25, 29, 7, 7, 5, 12, 12, 29});
  plik.Linia("</ADKB>");
}

// The identity document of the personal data: the identity card beside a
// PESEL, as the file has always held it; without a PESEL, the passport, whose
// number is written whole or refuses the file. A person with neither PESEL nor
// document would be named by nothing and refuses it too.
void ZapiszDokumentTozsamosci(PlikKEDU& plik, const RekordOsoby& o, const std::string& pesel) {
  constexpr std::size_t kSzerokoscNumeru = 9;
  const bool bezPeselu = platform::Trim(pesel).empty();
  if (bezPeselu && !platform::Trim(o.Paszport).empty()) {
    plik.Pole(kPaszportKEDU, 1);
    plik.Linia(IdentyfikatorKEDU(platform::Trim(o.Paszport), kSzerokoscNumeru, NazwaOsobyZUA(o),
                                 "numer paszportu"));
    return;
  }
  const std::string dowod =
      NumerKEDU(o.DowodOsobisty, kSzerokoscNumeru, NazwaOsobyZUA(o), "numer dowodu osobistego");
  const bool bezDowodu = platform::Trim(dowod).empty();
  if (bezPeselu && bezDowodu)
    OdmowBrakuNumeruKEDU(NazwaOsobyZUA(o),
                         "numeru PESEL, numeru dowodu osobistego ani numeru paszportu");
  plik.Pole(bezDowodu ? "" : kDowodOsobistyKEDU, 1);
  plik.Linia(dowod);
}

// The insurance, its obligation and the health fund begin on the hire date
// `zatrudniona` ("dd-mm-rrrr"); the payer's declaration is dated by the list.
void ZapiszDokumentZUA(PlikKEDU& plik, const RekordOsoby& o, const OddzialKasyChorych& kasa,
                       const std::string& zatrudniona, const std::string& dataListyOkna) {
  const std::string dataListy = DataKEDU(dataListyOkna);
  const std::string odDnia = DataKEDU(zatrudniona);
  OtworzDokumentKEDU(plik, "ZUSZUA", kPole13Deklaracji, kPole14Deklaracji);
  plik.Linia("<DOZUA>");
  plik.Linia("X");
  Puste(plik, {1, 1, 8, 6});
  plik.Linia("</DOZUA>");
  ZapiszPlatnikaKEDU(plik, kPlatnikZUA);
  plik.Linia("<DAU>");
  const std::string pesel = NumerKEDU(o.Pesel, 11, NazwaOsobyZUA(o), "PESEL");
  plik.Linia(pesel);
  plik.Linia(NumerKEDU(o.Nip, 10, NazwaOsobyZUA(o), "NIP"));
  ZapiszDokumentTozsamosci(plik, o, pesel);
  plik.Pole(o.Nazwisko, 31);
  plik.Pole(o.Imie, 22);
  plik.Pole(DataKEDU(o.DataUrodzenia), 8);
  Puste(plik, {16, 16, 2});
  plik.Linia("</DAU>");
  plik.Linia("<DEOZ>");
  plik.Pole(o.DrugieImie, 22);
  plik.Puste(31);
  plik.Pole(WielkieLiteryIso(o.Obywatelstwo), 22);
  plik.Linia(Plec(o.Imie));
  plik.Puste(1);
  plik.Puste(1);
  plik.Linia("</DEOZ>");
  plik.Linia("<TYUB>");
  plik.Linia(IdentyfikatorKEDU(o.KodUbezpieczenia, 6, NazwaOsobyZUA(o), kPoleKoduUbezpieczenia));
  plik.Puste(16);
  plik.Linia("</TYUB>");
  plik.Linia("<DOWP>");
  plik.Puste(6);
  plik.Linia(odDnia);
  for (int i = 0; i < 4; ++i)
    plik.Linia("X");
  plik.Linia("</DOWP>");
  plik.Linia("<DOOU>");
  plik.Linia(odDnia);
  plik.Linia("</DOOU>");
  plik.Linia("<DOBU>");
  Puste(plik, {1, 8, 1, 8, 1, 8});
  plik.Linia("</DOBU>");
  plik.Linia("<DODU>");
  Puste(plik, {8, 8});
  plik.Linia("</DODU>");
  plik.Linia("<IODZ>");
  Puste(plik, {9, 2, 1, 2, 16, 7, 6, 16, 2, 9});
  plik.Linia("</IODZ>");
  plik.Linia("<DOKC>");
  plik.Pole(kasa.kod, 3);
  plik.Pole(kasa.nazwa, 23);
  plik.Linia(odDnia);
  plik.Linia("</DOKC>");
  ZapiszAdres(plik, o);
  plik.Linia("<OPL1>");
  plik.Linia(dataListy);
  plik.Linia("</OPL1>");
  ZamknijDokumentKEDU(plik, "ZUSZUA");
}

// The hire date a person is registered from, "dd-mm-rrrr" as the person card
// stores it before its mark; none when she is no longer active (status "Nie")
// or her hire date is not a day of the calendar, with the reason in `powod`.
std::optional<std::string> DataZgloszenia(const RekordOsoby& o, std::string& powod) {
  if (o.StatusAktywnosci != 1) {
    powod = "nieaktywna (status Nie)";
    return std::nullopt;
  }
  const std::string data = platform::Left(o.DataZatrudnienia, 10);
  if (!DataWpisana(data, UkladDaty::kZKreskami)) {
    powod = "brak daty zatrudnienia w danych osoby";
    return std::nullopt;
  }
  return data;
}

// The persons the file left out, each with her reason, after the file is made.
void PokazPominiete(const std::vector<std::string>& pominiete, const std::string& tytul) {
  if (pominiete.empty())
    return;
  std::string tekst = "Zbiór ZUA nie obejmuje osób:";
  for (const std::string& osoba : pominiete)
    tekst += "\n" + osoba;
  platform::MsgBox(tekst, mb::kExclamation, tytul);
}

// The title of the window's boxes, with the list date it was opened at.
std::string TytulZUA(const std::string& dataListy) {
  return "Wykonuję ZUA ze zbioru personalnego za miesiąc " + dataListy;
}

// <payer>\zgloszeniowe\ZUA<rrrr><mm><dd><skrotListy>.KDU of the list and its
// date; error 52 when the list's short name is no plain name.
std::string SciezkaPlikuZUA(const std::string& skrotListy, const std::string& dataListy) {
  SprawdzCzescSciezki(ZwyklaNazwa(skrotListy));
  return SciezkaPlikuZua(skrotListy, platform::Right(dataListy, 4) +
                                         platform::Mid(dataListy, 4, 2) +
                                         platform::Left(dataListy, 2));
}

// Whether the ZUA file of that path holds a person's document; a missing or
// unreadable one holds none a run could lose.
bool ZUAZDokumentami(const std::string& sciezka) {
  if (!platform::FileExists(sciezka))
    return false;
  try {
    platform::RecordReader plik(sciezka);
    while (!plik.Eof())
      if (plik.LineInput() == "<ZUSZUA>")
        return true;
  } catch (const platform::RuntimeError&) {
  }
  return false;
}

}  // namespace

FrmZUAOkno::FrmZUAOkno() : Form("FrmZUA") {
  SetCaption("Wykonanie ZUA dla wszystkich pracownikow z listy");
  CmdZUA.SetCaption("&Wykonanie ZUA");
  Command1.SetCaption("&Koniec");

  AddRow({&LbNazwaListy});
  AddRow({&CmdZUA});
  AddRow({&LbKomunikat});
  AddRow({&Command1});

  CmdZUA.Click.Connect([this] { CmdZUA_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
}

// The window works on the list its opener hands on, else the current one.
void FrmZUAOkno::Form_Load() {
  lista_ = PracownikDoWczytania();
  LbNazwaListy.SetCaption(lista_.nazwaListy);
}

// A failure, or a value its field cannot hold, leaves an older file of the day
// and list as it was, no working file and the message label unchanged; a full
// disk is told naming the registrations' file. A run that registers nobody
// replaces a file of the day and list holding documents only after Tak to the
// shared question.
void FrmZUAOkno::CmdZUA_Click() {
  const std::string tytul = TytulZUA(lista_.dataListy);
  if (!PlatnikOknaWybrany(lista_, tytul))
    return;
  if (platform::MsgBox("Czy chcesz wykonać zbiór ZUA dla wszystkich na ten miesąc ? OK Zalozyc",
                       mb::kOkCancel + mb::kQuestion, tytul) != platform::answer::kOk)
    return;
  int krok = kKrokFolderu;
  std::vector<std::string> pominiete;
  int dokumenty = 0;
  std::string sciezkaKoncowa;
  std::string robocza;
  try {
    sciezkaKoncowa = SciezkaPlikuZUA(lista_.skrotListy, lista_.dataListy);
    const std::string folder = FolderZgloszeniowy();
    if (!platform::FolderExists(folder))
      platform::MkDir(folder);
    platform::RecordReader osoby(lista_.sciezkaOsob);

    krok = kKrokNaglowka;
    const OddzialKasyChorych kasa = CzytajOddzialKasyChorych();
    robocza = SciezkaRoboczaZua();
    PlikKEDU plik(robocza);
    ZapiszNaglowekKEDU(plik, WersjaKEDU::k12);

    krok = kKrokOsob;
    while (!osoby.Eof()) {
      const RekordOsoby osoba = CzytajRekordOsoby(osoby);
      std::string powod;
      if (const auto od = DataZgloszenia(osoba, powod)) {
        ZapiszDokumentZUA(plik, osoba, kasa, *od, lista_.dataListy);
        ++dokumenty;
      } else
        pominiete.push_back(NazwaOsobyZUA(osoba) + " - " + powod);
    }

    krok = kKrokZakonczenia;
    ZapiszStopkeKEDU(plik);
    plik.Close();
    if (!ZapisPustegoDozwolony(dokumenty == 0, ZUAZDokumentami(sciezkaKoncowa), "ZUA",
                               "lista " + lista_.skrotListy + ", " + lista_.dataListy)) {
      UsunRoboczeKEDU({robocza});
      return;
    }
    platform::ReplaceFile(robocza, sciezkaKoncowa);
  } catch (const platform::RuntimeError& e) {
    UsunRoboczeKEDU({robocza});
    if (e.Number() == platform::err::kFileNotFound)
      ObsluzBlad(e.Number());
    else
      PokazBladWLinii(e.Number(), krok, sciezkaKoncowa);
    return;
  } catch (const PoleZaDuzeKEDU& odmowa) {
    UsunRoboczeKEDU({robocza});
    PokazOdmoweKEDU(odmowa, tytul);
    return;
  }
  LbKomunikat.SetCaption(
      " Wykonano zestaw dokumentow ZUA dla wszystkich pracowników listy w pliku " +
      SciezkaNaDysku(sciezkaKoncowa));
  PokazPominiete(pominiete, tytul);
}

void FrmZUAOkno::Command1_Click() {
  Unload();
}

void PokazZgloszeniaZUA(const ListaOkna& lista) {
  if (FrmZUA.IsLoaded() && !TaSamaLista(FrmZUA->Lista(), lista))
    FrmZUA.Unload();
  OtworzDlaPracownika({WybranaOsobaZeStanu(), lista}, [] { FrmZUA->Show(); });
}

}  // namespace trelvin
