// The writing command of the transfer window: the choice between the
// declaration alone (a set of one self-insured owner) and the full settlement
// set, the declaration-only file line by line, and the registration window's
// button.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/zmiene.h"
#include "payroll/skladki_rcp.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_rcp.h"
#include "records/stawki_roku.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_zua.h"
#include "social_insurance/kedu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the command, as its failure message names them.
constexpr int kKrokOtwarciaZbioru = 1;
constexpr int kKrokCzytaniaZbioru = 2;
constexpr int kKrokZapisu = 3;

// The steps of the declaration-only writer.
constexpr int kKrokDanych = 2;
constexpr int kKrokOkresu = 3;
constexpr int kKrokRekordow = 4;
constexpr int kKrokFunduszu = 5;
constexpr int kKrokPliku = 6;

// The contributions of the owner's record.
struct SkladkiDRA {
  double E = 0, Ru = 0, Rp = 0, C = 0, W = 0, S = 0, H = 0;
};

// Pension and disability on the pension and disability base (under the yearly
// ceiling), sickness and accident on the sickness base, each only where the
// record's switches charge it, as the full set's blocks charge them.
SkladkiDRA WyliczSkladkiDRA(const RekordRCP& r, const WartosciStawek& stawki) {
  const double podstawa = KwotaRCP(r.PodstawaZUS);
  const double podstawaChorobowa = KwotaRCP(r.PodstawaChorobowa);
  const SkladkiNaliczane naliczane = SkladkiNaliczaneRCP(r);
  const auto skladka = [](bool naliczana, double kwota) {
    return naliczana ? ZaokraglijDoGroszyWGore(kwota) : 0.0;
  };
  SkladkiDRA s;
  s.E = skladka(naliczane.emerytalna, podstawa * 2 * stawki.StawkaEmerytalna);
  s.Ru = skladka(naliczane.rentowa, podstawa * stawki.StawkaRentowa);
  s.Rp = skladka(naliczane.rentowa, podstawa * stawki.StawkaRentowaPracodawcy);
  s.C = skladka(naliczane.chorobowa, podstawaChorobowa * stawki.StawkaChorobowa);
  s.W = skladka(naliczane.wypadkowa, podstawaChorobowa * stawki.StawkaWypadkowa);
  s.S = BezResztyBinarnej(s.E + s.Ru + s.Rp + s.C + s.W);
  s.H = ZaokraglijDoGroszyWGore(KwotaRCP(r.PodstawaZdrowotna) * stawki.StawkaKasyChorych);
  return s;
}

void Zera(PlikKEDU& plik, int ile, std::size_t szerokosc = 10) {
  for (int i = 0; i < ile; ++i)
    plik.Linia(std::string(szerokosc, '0'));
}

// Lines 12 to 142 of the declaration-only file.
void ZapiszDeklaracjeDRA(PlikKEDU& plik, const std::string& termin,
                         const std::string& identyfikator, const RekordRCP& r, const SkladkiDRA& s,
                         double fp, double stawkaWypadkowa, const std::string& dataListy) {
  const LiczbyKEDU liczby(OsobaKEDU(r.Nazwisko, r.Imie));
  const auto kwota = [&](const platform::Variant& wartosc, std::size_t szerokosc,
                         std::string_view pole) {
    plik.Linia(liczby.Kwota(wartosc, szerokosc, pole));
  };
  OtworzDokumentKEDU(plik, "ZUSDRA", kPole13Deklaracji, kPole14Deklaracji);
  plik.Linia("<DADRA>");
  plik.Pole(termin, 1);
  plik.Pole(identyfikator, 8);
  for (std::size_t szerokosc : {8, 6, 12})
    plik.Puste(szerokosc);
  plik.Linia("</DADRA>");
  ZapiszPlatnikaKEDU(plik, kPlatnikDRA);
  plik.Linia("<INN7>");
  plik.Linia(LiczbaOsobKEDU(1));
  plik.Linia("00000000");
  plik.Linia("0");
  plik.Linia(StawkaWypadkowaKEDU(stawkaWypadkowa));
  plik.Linia("</INN7>");
  plik.Linia("<ZSDRAI>");
  struct PoleSkladki {
    double kwota;
    const char* nazwa;
  };
  const PoleSkladki emerytalna{s.E, "składka emerytalna"};
  const PoleSkladki emerytalnoRentowe{BezResztyBinarnej(s.E + s.Ru + s.Rp),
                                      "suma składek emerytalnej i rentowych"};
  for (const PoleSkladki& pole :
       {emerytalna, PoleSkladki{s.Ru, "składka rentowa ubezpieczonego"}, emerytalnoRentowe,
        emerytalna, PoleSkladki{s.Rp, "składka rentowa płatnika"}, emerytalnoRentowe})
    kwota(pole.kwota, 10, pole.nazwa);
  Zera(plik, 12);
  const PoleSkladki chorobowa{s.C, "składka chorobowa"};
  const PoleSkladki wypadkowa{s.W, "składka wypadkowa"};
  const PoleSkladki chorobowoWypadkowe{BezResztyBinarnej(s.C + s.W),
                                       "suma składek chorobowej i wypadkowej"};
  for (const PoleSkladki& pole :
       {chorobowa, wypadkowa, chorobowoWypadkowe, chorobowa, wypadkowa, chorobowoWypadkowe})
    kwota(pole.kwota, 10, pole.nazwa);
  Zera(plik, 7);
  kwota(s.S, 11, "suma składek na ubezpieczenia społeczne");
  plik.Linia("</ZSDRAI>");
  plik.Linia("<ZWDRA>");
  Zera(plik, 4);
  Zera(plik, 1, 11);
  plik.Linia("</ZWDRA>");
  plik.Linia("<RIVDRA>");
  Zera(plik, 1, 11);
  kwota(s.S, 11, "suma składek na ubezpieczenia społeczne");
  plik.Linia("</RIVDRA>");
  plik.Linia("<ZSDRA>");
  kwota(s.H, 10, "składka zdrowotna");
  Zera(plik, 2);
  kwota(s.H, 11, "składka zdrowotna");
  plik.Linia("</ZSDRA>");
  plik.Linia("<ZDRAV>");
  kwota(fp, 10, "składka na Fundusz Pracy");
  Zera(plik, 1);
  kwota(fp, 11, "składka na Fundusz Pracy");
  plik.Linia("</ZDRAV>");
  plik.Linia("<LSKD>");
  kwota(BezResztyBinarnej(s.S + KwotaRCP(r.SkladkaZdrowotna) + fp), 12, "suma wszystkich składek");
  plik.Linia("</LSKD>");
  plik.Linia("<KNDK>");
  for (std::size_t szerokosc : {10, 10, 10, 11})
    plik.Puste(szerokosc);
  plik.Linia("</KNDK>");
  plik.Linia("<DDDU>");
  plik.Linia(IdentyfikatorKEDU(r.KodUbezpieczenia, 6, OsobaKEDU(r.Nazwisko, r.Imie),
                               kPoleKoduUbezpieczenia));
  kwota(r.PodstawaZUS, 10, "podstawa składek emerytalnej i rentowych");
  kwota(r.PodstawaChorobowa, 10, "podstawa składki chorobowej");
  kwota(r.PodstawaZdrowotna, 10, "podstawa składki zdrowotnej");
  plik.Puste(1);
  plik.Linia("</DDDU>");
  plik.Linia("<OPLS>");
  for (const char* pole : {"0    ", "     ", "0    ", "0    ", "     ", "0    "})
    plik.Linia(pole);
  plik.Puste(8);
  plik.Linia(DataKEDU(dataListy));
  plik.Linia("</OPLS>");
  ZamknijDokumentKEDU(plik, "ZUSDRA");
}

// No set of the month: never built, or its last build or merge failed, which
// removes it. The earlier settlement file is left as it is.
void OdmowBezZbioru(const std::string& dataListy) {
  platform::MsgBox("Brak zbioru RCP za miesiąc " + platform::Mid(dataListy, 4, 7) +
                       ": nie został wykonany albo jego wykonanie się nie powiodło. Wykonaj "
                       "zbiór tego miesiąca ponownie przyciskiem „Połącz i sortuj zbiór do "
                       "Płatnika ZUS (RCP)”, a potem plik do Płatnika.",
                   mb::kExclamation, TytulZbioruKEDU(dataListy));
}

// The month's set file is one for all the payer's sets, the last build's: a set
// built for another set symbol would be written under this set's name with the
// other set's persons and sums. A set built before its symbol was kept is
// taken as it stands; a record of another build says nothing of the set beside
// it, which the question of changes names.
bool ZbiorTegoZestawu(const std::string& zestaw, const MiesiacOkna& miesiac) {
  const std::optional<ZakresZbioru> zbudowany = ZakresZbioruMiesiaca(miesiac.Okres());
  if (!zbudowany || zbudowany->zestaw == zestaw || !ZbiorZgodnyZZapisem(miesiac.Okres()))
    return true;
  platform::MsgBox("Zbiór RCP za miesiąc " + platform::Mid(miesiac.dataListy, 4, 7) +
                       " wykonano dla zestawu " + zbudowany->zestaw + ", nie dla zestawu " +
                       zestaw + ". Wykonaj zbiór zestawu " + zestaw +
                       " ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”, a "
                       "potem plik do Płatnika.",
                   mb::kExclamation, TytulZbioruKEDU(miesiac.dataListy));
  return false;
}

// A set older than a file of its month it was built from, or than the lists
// of its set, or built from a card made on a year changed since, is written
// only when the user says so, after he is told what changed.
bool ZbiorAktualnyLubPotwierdzony(const MiesiacOkna& miesiac) {
  return PrzyjacZmiany(CoZmienionoOdWykonania(WykonanyZbior(miesiac)), CelPytania::kPlikZbioru,
                       miesiac.dataListy, TytulZbioruKEDU(miesiac.dataListy));
}

// The failure of the command itself, before or around a writer.
void PokazBladPolecenia(int numer, int krok) {
  platform::MsgBox("Blad nr " + std::to_string(numer) + " w linii " + std::to_string(krok));
}

}  // namespace

// The set of the list date decides: one record of a self-insured owner gets
// the declaration alone, every other set (an empty one too) the full set. A
// second record decides, so the rest is left to the writer, which reports a
// faulty record with its step and surname. A month without a set is refused
// before either writer runs, and so is a set built for another set symbol and a year the rates file
// holds no record of: the rates are read once here and handed to the writer.
void FrmDoZUS::CmdWykonajRCA_Click() {
  if (!PlatnikOknaWybrany(lista_, TytulZbioruKEDU(lista_.dataListy)))
    return;
  const std::string sciezkaZbioru = SciezkaZbioruRCP(lista_.Okres());
  if (!platform::FileExists(sciezkaZbioru)) {
    OdmowBezZbioru(lista_.dataListy);
    return;
  }
  if (!ZbiorTegoZestawu(txtZestawZUS.Text(), lista_))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista_.Rok());
  if (!stawki || !ZbiorAktualnyLubPotwierdzony(lista_))
    return;
  int krok = kKrokOtwarciaZbioru;
  try {
    platform::RecordReader zbior(sciezkaZbioru);
    krok = kKrokCzytaniaZbioru;
    int liczba = 0;
    std::string kod;
    std::string nazwisko;
    while (!zbior.Eof() && liczba < 2) {
      const RekordRCP rekord = CzytajRekordRCP(zbior);
      nazwisko = rekord.Nazwisko;
      if (++liczba == 1)
        kod = rekord.KodUbezpieczenia;
    }
    zbior.Close();
    krok = kKrokZapisu;
    if (liczba == 1 && platform::Left(kod, 3) == "051")
      WykonajDRA(nazwisko, *stawki);
    else
      WykonajPelnyZestaw(nazwisko, *stawki);
  } catch (const platform::RuntimeError& e) {
    PokazBladPolecenia(e.Number(), krok);
  }
}

bool FrmDoZUS::PobierzTerminIZestaw(std::string& termin) {
  termin = platform::Left(platform::Trim(txtTerminPlatnosci.Text()), 1);
  ZestawZUS = txtZestawZUS.Text();
  if (SymbolZestawuDozwolony(ZestawZUS))
    return true;
  platform::MsgBox("Symbol zestawu może zawierać tylko litery i cyfry !", mb::kExclamation,
                   TytulZbioruKEDU(lista_.dataListy));
  return false;
}

void FrmDoZUS::WykonajDRA(std::string nazwisko, const StawkiRoku& stawki) {
  if (!PotwierdzZbiorKEDU(lista_.dataListy))
    return;
  Label9.SetCaption("");
  int krok = kKrokDanych;
  std::string robocza;
  std::string sciezkaKoncowa;
  try {
    std::string termin;
    if (!PobierzTerminIZestaw(termin))
      return;
    const std::string identyfikator = IdentyfikatorDokumentuKEDU(ZestawZUS, lista_.dataListy);
    sciezkaKoncowa = SciezkaPlikuRozliczeniowego(ZestawZUS, lista_.dataListy);

    krok = kKrokOkresu;
    const std::string sciezkaZbioru = SciezkaZbioruRCP(lista_.Okres());
    platform::RecordReader zbior(sciezkaZbioru);

    krok = kKrokRekordow;
    RekordRCP rekord;
    SkladkiDRA skladki;
    std::vector<RekordRCP> rekordy;
    while (!zbior.Eof()) {
      rekord = CzytajRekordRCP(zbior);
      nazwisko = rekord.Nazwisko;
      skladki = WyliczSkladkiDRA(rekord, stawki);
      rekordy.push_back(rekord);
    }
    zbior.Close();

    krok = kKrokFunduszu;
    const double fp = FunduszeZbioru(rekordy, stawki).kwoty.fp;

    krok = kKrokPliku;
    robocza = SciezkaObok(sciezkaZbioru, kRoboczyKEDU);
    PlikKEDU plik(robocza);
    ZapiszNaglowekKEDU(plik, WersjaKEDU::k13);
    ZapiszDeklaracjeDRA(plik, termin, identyfikator, rekord, skladki, fp, stawki.StawkaWypadkowa,
                        lista_.dataListy);
    ZapiszStopkeKEDU(plik);
    plik.Close();
    platform::ReplaceFile(robocza, sciezkaKoncowa);
    PokazWykonanieKEDU(Label9, Label7, sciezkaKoncowa, lista_.dataListy);
  } catch (const platform::RuntimeError& e) {
    PokazBladKEDU(e.Number(), krok, nazwisko, sciezkaKoncowa, {robocza});
  } catch (const PoleZaDuzeKEDU& odmowa) {
    UsunRoboczeKEDU({robocza});
    PokazOdmoweKEDU(odmowa, TytulZbioruKEDU(lista_.dataListy));
  }
}

// The registration window works on the list the window was opened for, whatever
// list is chosen since.
void FrmDoZUS::cmdZgloszeniaZUA_Click() {
  if (lista_.skrotListy.empty()) {
    platform::MsgBox("Nie wybrana lista pracowników !!", mb::kInformation, "Wybierz liste!");
    return;
  }
  PokazZgloszeniaZUA(lista_);
}

}  // namespace trelvin
