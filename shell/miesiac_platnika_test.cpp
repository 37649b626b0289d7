// A person's month at the payer paid in several slices (on two lists of two
// summary sets declared as one, by lines of several kinds, by a kind freed from
// the contributions, beside a benefit), as every output that withholds,
// declares, sums or reports it sees it. One check runs over whatever a row of
// the table built through the windows, in its order of the user's steps: what
// the cards and lines withheld is what the set and its settlement file declare
// for each person, the summaries of the sets add up to the declaration, each
// summary's tax is its set's PIT-4, PIT-4 counts each person once and the
// transfers of the additional payments add up to the lines' net.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iomanip>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/zakladki_list.h"
#include "bank/frm_do_banku.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/kod_wlasciciela.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "shell/rok_wzorcowy_fixture.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"

namespace rok_wzorcowy_test {
namespace {

constexpr int kMiesiac = 3;
constexpr const char* kOkres = "2603";
constexpr const char* kPlatnik = "ORVETA";

// An amount in grosze, as every output rounds it.
long long WGroszach(double kwota) {
  return std::llround(kwota * 100);
}

// An amount a printout or a box shows ("6522,12", "-" for none); none of the
// month's amounts is below zero.
double KwotaTekstu(const std::string& tekst) {
  std::string liczba;
  for (char znak : tekst) {
    if (znak == ',')
      liczba += '.';
    else if (znak != ' ' && znak != '-')
      liczba += znak;
  }
  return platform::Val(liczba);
}

// An amount as a message names it, to the grosz.
std::string Zl(double kwota) {
  std::ostringstream tekst;
  tekst << std::fixed << std::setprecision(2) << kwota;
  return tekst.str();
}

// The settlement file's amount item: grosze without a point.
double KwotaKedu(const std::string& pole) {
  return platform::Val(platform::Trim(pole)) / 100;
}

// The amounts of the seven kinds of an additional-payments line.
std::array<double, 7> KwotyRodzajow(const RekordListyDodatkowej& l) {
  return {LiczbaPola(l.Kwota1), LiczbaPola(l.Kwota2), LiczbaPola(l.Kwota3), LiczbaPola(l.Kwota4),
          LiczbaPola(l.Kwota5), LiczbaPola(l.Kwota6), LiczbaPola(l.Kwota7)};
}

// A line of the month and its gross: an hours line's, or the amounts of an
// additional-payments line's kinds.
struct LiniaMiesiaca {
  RekordListyDodatkowej linia;
  double brutto = 0;
};

// The hours and additional-payments lines of the list's month that pay,
// an owner's left out: the pages make a line for every person of the list.
std::vector<LiniaMiesiaca> LiniePlacace(const std::string& skrot) {
  std::vector<LiniaMiesiaca> linie;
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    for (const RekordListyDodatkowej& l :
         CzytajListeDodatkowaJesliJest(SciezkaListyDodatkowej(rodzaj, skrot, kOkres))) {
      const std::array<double, 7> kwoty = KwotyRodzajow(l);
      const double brutto = rodzaj == RodzajListyDodatkowej::kGodziny
                                ? LiczbaPola(l.Brutto)
                                : std::accumulate(kwoty.begin(), kwoty.end(), 0.0);
      if (brutto != 0 && !KodWlasciciela(l.KodUbezpieczenia.Text()))
        linie.push_back({l, brutto});
    }
  }
  return linie;
}

// What a person's month withheld, or what the declaration declares of her:
// the insured's pension, disability and sickness contributions (apart where
// every part of the month stores them apart), the health contribution and its
// base.
struct Skladki {
  double spoleczne = 0;
  double emerytalna = 0;
  double rentowa = 0;
  double chorobowa = 0;
  bool rozbite = true;
  double zdrowotna = 0;
  double podstawaZdrowotna = 0;
  double podstawaEmerytalna = 0;  // declared only
};

// What the summary of a set prints of the month.
struct Zbiorka {
  double skladkiUbezpieczonych = 0;  // the lists' and the sections' "RazemSkla"
  double zdrowotna = 0;              // "Składka zdrowotna do odprowadzenia"
  double skladkiZakladu = 0;         // pension, disability, accident and bridging
  double fp = 0;
  double fgsp = 0;
  double podatek = 0;  // "Razem podatek należny"
};

// What the declaration of both sets declares of the payer's month: the social
// contributions of the insured and the payer together, since an owner's are
// all declared as the insured's.
struct Deklaracja {
  std::map<std::string, Skladki> osoby;  // by PESEL
  std::set<std::string> wlasciciele;     // the PESELs of the owners' blocks
  double spoleczne = 0;
  double zdrowotna = 0;
  double fp = 0;
  double fgsp = 0;
};

// The amount after the last "=" of the line beginning with `etykieta`.
double KwotaZamkniecia(const Linie& linie, const std::string& etykieta) {
  for (const std::string& l : linie)
    if (platform::Trim(l).rfind(etykieta, 0) == 0)
      return KwotaTekstu(l.substr(l.rfind('=') + 1, l.rfind("zł") - l.rfind('=') - 1));
  ADD_FAILURE() << "the summary prints no line \"" << etykieta << "\"";
  return 0;
}

// The cell `kolumna` of a printed table row, its cells between "|".
double Komorka(const std::string& wiersz, std::size_t kolumna) {
  std::vector<std::string> komorki;
  std::stringstream strumien(wiersz);
  for (std::string komorka; std::getline(strumien, komorka, '|');)
    komorki.push_back(komorka);
  return kolumna < komorki.size() ? KwotaTekstu(komorki[kolumna]) : 0;
}

Zbiorka CzytajZbiorke(const Linie& linie) {
  Zbiorka z;
  for (std::size_t i = 1; i < linie.size(); ++i) {
    if (linie[i].find("|Razem Listy") != std::string::npos)
      z.skladkiUbezpieczonych += Komorka(linie[i - 1], 7);
    if (linie[i].find("Suma godzin") != std::string::npos ||
        linie[i].find("Suma dodatkow") != std::string::npos)
      z.skladkiUbezpieczonych += Komorka(linie[i], 5);
  }
  z.zdrowotna = KwotaZamkniecia(linie, "Składka zdrowotna do odprowadzenia");
  z.fp = KwotaZamkniecia(linie, "Składka zakładu na Fundusz Pracy");
  z.fgsp = KwotaZamkniecia(linie, "Składka zakładu na Fundusz Gwarant");
  // The total of the employer's contributions holds the two funds too.
  z.skladkiZakladu =
      KwotaZamkniecia(linie, "Razem składki ubezpieczeniowe zakładu pracy") - z.fp - z.fgsp;
  z.podatek = KwotaZamkniecia(linie, "Razem podatek należny");
  return z;
}

// The settlement file's declaration: its funds and every person's blocks of
// contributions (RCA) and of health alone (RZA), added up by PESEL.
Deklaracja CzytajDeklaracje(const Linie& plik) {
  Deklaracja d;
  for (const Linie& b : testy_2026::Elementy2026(plik, "DDORCA")) {
    if (KodWlasciciela(b.at(4)))
      d.wlasciciele.insert(platform::Trim(b.at(3)));
    Skladki& s = d.osoby[platform::Trim(b.at(3))];
    const double eu = KwotaKedu(b.at(10)), ru = KwotaKedu(b.at(11)), c = KwotaKedu(b.at(12));
    s.emerytalna += eu;
    s.rentowa += ru;
    s.chorobowa += c;
    s.spoleczne += eu + ru + c;
    s.podstawaEmerytalna += KwotaKedu(b.at(7));
    s.podstawaZdrowotna += KwotaKedu(b.at(9));
    s.zdrowotna += KwotaKedu(b.at(13));
    d.spoleczne += eu + ru + c + KwotaKedu(b.at(14)) + KwotaKedu(b.at(15)) + KwotaKedu(b.at(16));
    d.zdrowotna += KwotaKedu(b.at(13));
  }
  for (const Linie& b : testy_2026::Elementy2026(plik, "DDORZA")) {
    Skladki& s = d.osoby[platform::Trim(b.at(3))];
    s.podstawaZdrowotna += KwotaKedu(b.at(5));
    s.zdrowotna += KwotaKedu(b.at(6));
    d.zdrowotna += KwotaKedu(b.at(6));
  }
  const std::vector<Linie> fundusze = testy_2026::Elementy2026(plik, "ZDRAV");
  if (!fundusze.empty() && fundusze[0].size() >= 2) {
    d.fp = KwotaKedu(fundusze[0][0]);
    d.fgsp = KwotaKedu(fundusze[0][1]);
  }
  return d;
}

class MiesiacPlatnikaTest;

// One step of a user, and a row of the table: what it builds, step by step.
using Krok = std::function<void(MiesiacPlatnikaTest&)>;
struct Wiersz {
  const char* opis;
  std::vector<Krok> kroki;
};

class MiesiacPlatnikaTest : public RokWzorcowyFixture,
                            public ::testing::WithParamInterface<std::size_t> {
 public:
  // The rows: each the payer's March of the golden year built anew, those
  // whose every rule holds and those where an output still differs.
  static std::vector<Wiersz> WierszeZgodne();

  void TearDown() override {
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    FrmZborkaL.Unload();
    frmDoZUS.Destroy();
    frmPit4.Unload();
    frmDoBanku.Unload();
    RokWzorcowyFixture::TearDown();
  }

 protected:
  // The month zeroed and carded in the list's payroll list window, with
  // ZIELIŃSKA's maternity leave in the first half of March typed after the
  // zeroing when asked: her wages are paid for the rest.
  static Krok Karty(const std::string& skrot, bool zMacierzynskim = false) {
    return [skrot, zMacierzynskim](MiesiacPlatnikaTest& t) {
      t.Zeruj(skrot, kMiesiac);
      if (zMacierzynskim)
        t.UrlopMacierzynski("01032026", "15032026");
      t.UtworzKartoteke();
      frmlista.Unload();
    };
  }

  // An hours line of the person of the row: `ilosc` hours at `stawka`.
  static Krok Godziny(const std::string& skrot, int wiersz, const std::string& stawka,
                      const std::string& ilosc) {
    return [skrot, wiersz, stawka, ilosc](MiesiacPlatnikaTest& t) {
      t.NaStronie(skrot, kMiesiac, 1, wiersz, BezPliku(RodzajListyDodatkowej::kGodziny, skrot));
      StronaGodzin& g = ZakladkiListy().godziny;
      g.txtSta2.SetText(stawka);
      g.txtIl2.Type(ilosc);
      g.CmdWyliczG.Click();
      frmlista.Unload();
    };
  }

  // An additional-payments line of the person of the row: kind 1 and kind 6
  // (an award) of the amounts given ("" none), the kind last typed chosen and,
  // when asked, freed from the contributions ("Składki ZUS" ticked).
  static Krok Dodatki(const std::string& skrot, int wiersz, const std::string& rodzaj1,
                      const std::string& rodzaj6, bool bezSkladek = false) {
    return [skrot, wiersz, rodzaj1, rodzaj6, bezSkladek](MiesiacPlatnikaTest& t) {
      t.NaStronie(skrot, kMiesiac, 2, wiersz, BezPliku(RodzajListyDodatkowej::kDodatki, skrot));
      StronaDodatkow& d = ZakladkiListy().dodatki;
      d.txtDodatek1.SetText(rodzaj1);
      d.txtNagroda.SetText(rodzaj6);
      if (rodzaj6.empty())
        d.optD1.Click();
      else
        d.OptD6.Click();
      d.ChkSkladkiZUSD.SetValue(bezSkladek ? 1 : 0);
      d.cmdWyliczD.Click();
      frmlista.Unload();
    };
  }

  // The person's pay record of the list changed as the pay window saves it.
  static Krok Placa(const std::string& skrot, const std::string& pesel,
                    std::function<void(RekordPlacy&)> zmiana) {
    return [skrot, pesel, zmiana](MiesiacPlatnikaTest&) {
      std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac(skrot));
      for (RekordPlacy& p : place)
        if (platform::Trim(p.Pesel) == pesel)
          zmiana(p);
      ZapiszPlikPlac(SciezkaPlikuPlac(skrot), kTymczasowyPlac, place);
    };
  }

  // NOWAK's additional payments on list A sent to her account, as her pay
  // window sets it before the month's list is made.
  static Krok DodatkiNowakNaKonto() {
    return Placa("A", Nowak().pesel, [](RekordPlacy& p) { p.RORZListDodatkowych = "1"; });
  }

  // NOWAK's base pay on list A and the earlier pay typed in her pay window.
  static Krok NowakPrzyPulapie(double zasadnicza, double sprzedListy) {
    return Placa("A", Nowak().pesel, [zasadnicza, sprzedListy](RekordPlacy& p) {
      p.Zasadnicza = zasadnicza;
      p.PlacaSprzedListy = sprzedListy;
      p.BruttoOd01 = sprzedListy;
    });
  }

  // NOWAK with nothing to pay on her mandate of list B.
  static Krok NowakBezZlecenia() {
    return Placa("B", Nowak().pesel, [](RekordPlacy& p) { p.Zasadnicza = 0; });
  }

  // DĄBROWSKA's mandate of 2 000 zł bearing the accident and health
  // insurance alone.
  static Krok DabrowskaTylkoZdrowotna() {
    return Placa("B", ZleceniobiorcyB()[3].pesel, [](RekordPlacy& p) {
      p.Zasadnicza = 2000;
      p.Emerytalna = p.Rentowa = p.Chorobowa = 0;
    });
  }

  // Builds the row, then checks every rule over what it built.
  void SprawdzWiersz(const Wiersz& w);

 private:
  static bool BezPliku(RodzajListyDodatkowej rodzaj, const std::string& skrot) {
    return !platform::FileExists(SciezkaListyDodatkowej(rodzaj, skrot, kOkres));
  }

  // What the cards and lines of both lists withheld of each person's month.
  static std::map<std::string, Skladki> Potracone();
  // The persons paid in the month on the lists: wages, a line or a benefit.
  static std::set<std::string> Wyplaceni();
  // The lists' printouts that write the sums files the summary reads.
  void DrukujListy();
  // The transfers of the additional payments of each kind to the accounts,
  // added up; and the lines' net paid to the accounts.
  double Przelewy();
  static std::vector<RekordListyDodatkowej> LinieDodatkow();

  void SprawdzPotracenia(const std::string& opis, const std::map<std::string, Skladki>& potracone,
                         const Deklaracja& d);
  void SprawdzZbiorki(const std::string& opis, const Deklaracja& d);
  void SprawdzPit4(const std::string& opis);
  void SprawdzPrzelewy(const std::string& opis);
};

std::map<std::string, Skladki> MiesiacPlatnikaTest::Potracone() {
  std::map<std::string, Skladki> osoby;
  for (const char* skrot : {"A", "B"}) {
    if (platform::FileExists(SciezkaPlikuKart(skrot, kOkres))) {
      for (const RekordKarty& k : CzytajKarty(SciezkaPlikuKart(skrot, kOkres))) {
        // The owner pays both halves himself and the file declares them as
        // his own: his card withholds nothing from a pay.
        if (KodWlasciciela(k.KodUbezpieczenia))
          continue;
        Skladki& s = osoby[platform::Trim(k.Pesel.Text())];
        s.emerytalna += k.SkladkaEmerytalna;
        s.rentowa += k.SkladkaRentowa;
        s.chorobowa += k.SkladkaChorobowa;
        s.spoleczne += k.SkladkaEmerytalna + k.SkladkaRentowa + k.SkladkaChorobowa;
        s.zdrowotna += k.KasaChorych + k.SkladkaZDRI;
        s.podstawaZdrowotna += k.PodstawaZdrowotna;
      }
    }
    for (const auto& [l, brutto] : LiniePlacace(skrot)) {
      // A line stores its gross, tax, health and net; the social
      // contributions it withheld are the rest.
      const double zdrowotna = LiczbaPola(l.SkladkaZdrowotna) + LiczbaPola(l.SkladkaZDRI);
      Skladki& s = osoby[platform::Trim(l.Pesel.Text())];
      s.rozbite = false;
      s.spoleczne += brutto - LiczbaPola(l.Podatek) - zdrowotna - LiczbaPola(l.DoWyplaty) -
                     LiczbaPola(l.KwotaROR);
      s.zdrowotna += zdrowotna;
      s.podstawaZdrowotna += LiczbaPola(l.PodstawaZdrowotna);
    }
  }
  return osoby;
}

std::set<std::string> MiesiacPlatnikaTest::Wyplaceni() {
  std::set<std::string> osoby;
  for (const char* skrot : {"A", "B"}) {
    if (platform::FileExists(SciezkaPlikuKart(skrot, kOkres)))
      for (const RekordKarty& k : CzytajKarty(SciezkaPlikuKart(skrot, kOkres)))
        if (!KodWlasciciela(k.KodUbezpieczenia) &&
            (k.Brutto > 0 || LiczbaPola(k.ZasilekZUS) > 0 || k.ZasilekMacierzynski > 0))
          osoby.insert(platform::Trim(k.Pesel.Text()));
    for (const LiniaMiesiaca& l : LiniePlacace(skrot))
      osoby.insert(platform::Trim(l.linia.Pesel.Text()));
  }
  return osoby;
}

void MiesiacPlatnikaTest::DrukujListy() {
  for (const char* skrot : {"A", "B"}) {
    if (platform::FileExists(SciezkaPlikuKart(skrot, kOkres)))
      DrukujListePlac(skrot, kMiesiac);
    if (!BezPliku(RodzajListyDodatkowej::kGodziny, skrot))
      DrukujGodziny(skrot, kMiesiac);
    if (!BezPliku(RodzajListyDodatkowej::kDodatki, skrot))
      DrukujDodatki(skrot, kMiesiac, 0, {0, 1, 2, 3, 4, 5, 6});
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    frmlista.Unload();
  }
}

std::vector<RekordListyDodatkowej> MiesiacPlatnikaTest::LinieDodatkow() {
  std::vector<RekordListyDodatkowej> linie;
  for (const char* skrot : {"A", "B"})
    for (const RekordListyDodatkowej& l : CzytajListeDodatkowaJesliJest(
             SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, skrot, kOkres)))
      linie.push_back(l);
  return linie;
}

double MiesiacPlatnikaTest::Przelewy() {
  const std::vector<RekordListyDodatkowej> linie = LinieDodatkow();
  double razem = 0;
  for (int rodzaj = 1; rodzaj <= 7; ++rodzaj) {
    const bool placony = std::any_of(linie.begin(), linie.end(), [&](const auto& l) {
      return l.NaKontoROR.Text() == "1" &&
             KwotyRodzajow(l)[static_cast<std::size_t>(rodzaj - 1)] != 0;
    });
    if (!placony)
      continue;
    WybierzMiesiac("A", kMiesiac);
    frmDoBanku.Unload();
    frmDoBanku->txtNrUnikatowy.SetText("1020");
    frmDoBanku->CmbWybierzListe.ClickItem(2);
    frmDoBanku->txtNrDodatku.SetText(std::to_string(rodzaj));
    // A list of the set without its additional payments this month is named.
    for (const char* skrot : {"A", "B"})
      if (BezPliku(RodzajListyDodatkowej::kDodatki, skrot))
        dialogi.Answer(answer::kOk);
    frmDoBanku->CmdUtworzRor.Click();
    razem += KwotaTekstu(frmDoBanku->txtkwotaRazem.Text());
  }
  return razem;
}

void MiesiacPlatnikaTest::SprawdzPotracenia(const std::string& opis,
                                            const std::map<std::string, Skladki>& potracone,
                                            const Deklaracja& d) {
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaZbioruRCP(kOkres));
  std::set<std::string> osoby;
  for (const auto& [pesel, p] : potracone)
    osoby.insert(pesel);
  for (const auto& [pesel, z] : d.osoby)
    if (d.wlasciciele.count(pesel) == 0)
      osoby.insert(pesel);
  for (const std::string& pesel : osoby) {
    const auto jej = d.osoby.find(pesel);
    const Skladki z = jej == d.osoby.end() ? Skladki{} : jej->second;
    const auto potracono = potracone.find(pesel);
    const Skladki p = potracono == potracone.end() ? Skladki{} : potracono->second;
    double zdrowotnaZbioru = 0;
    for (const RekordRCP& r : zbior)
      if (PeselRCP(r) == pesel)
        zdrowotnaZbioru += KwotaRCP(r.SkladkaZdrowotna);
    const std::string kto =
        opis + ": " + kPlatnik + ", " + kOkres + ", PESEL " + pesel + ": potrącono / zgłoszono ";
    const auto porownaj = [&](const char* co, double naListach, double wPliku) {
      EXPECT_EQ(WGroszach(naListach), WGroszach(wPliku))
          << kto << co << ": " << Zl(naListach) << " / " << Zl(wPliku);
    };
    porownaj("składki społeczne ubezpieczonego", p.spoleczne, z.spoleczne);
    if (p.rozbite) {
      porownaj("emerytalna", p.emerytalna, z.emerytalna);
      porownaj("rentowa", p.rentowa, z.rentowa);
      porownaj("chorobowa", p.chorobowa, z.chorobowa);
    }
    porownaj("zdrowotna (plik rozliczeniowy)", p.zdrowotna, z.zdrowotna);
    porownaj("zdrowotna (zbiór RCP)", p.zdrowotna, zdrowotnaZbioru);
    if (p.zdrowotna != 0 || z.zdrowotna != 0)
      porownaj("podstawa zdrowotnej", p.podstawaZdrowotna, z.podstawaZdrowotna);
  }
  // Whatever parts and lists pay the month, it declares no more than the
  // payer's room under the yearly ceiling: the ceiling less what the year
  // paid before the month on every list (none of this year's months before
  // March is paid, so the earlier pay typed in the pay windows).
  const double pulap = StawkiRokuFolderu("2026").KwotaGRE;
  std::map<std::string, double> przedMiesiacem;
  for (const char* skrot : {"A", "B"})
    for (const RekordPlacy& placa : CzytajPlace(SciezkaPlikuPlac(skrot)))
      przedMiesiacem[platform::Trim(placa.Pesel)] += LiczbaPola(placa.PlacaSprzedListy);
  for (const auto& [pesel, z] : d.osoby) {
    const double miejsce = std::max(0.0, pulap - przedMiesiacem[pesel]);
    EXPECT_LE(WGroszach(z.podstawaEmerytalna), WGroszach(miejsce))
        << opis << ": " << kPlatnik << ", " << kOkres << ", PESEL " << pesel
        << ": podstawa emerytalna zgłoszona / miejsce pod rocznym pułapem: "
        << Zl(z.podstawaEmerytalna) << " / " << Zl(miejsce);
  }
}

void MiesiacPlatnikaTest::SprawdzZbiorki(const std::string& opis, const Deklaracja& d) {
  DrukujListy();
  Zbiorka razem;
  for (const char* zestaw : {"A", "B"}) {
    const Zbiorka z = CzytajZbiorke(DrukujZbiorke(zestaw, kMiesiac));
    razem.skladkiUbezpieczonych += z.skladkiUbezpieczonych;
    razem.zdrowotna += z.zdrowotna;
    razem.skladkiZakladu += z.skladkiZakladu;
    razem.fp += z.fp;
    razem.fgsp += z.fgsp;
    WyliczPit4(kMiesiac, zestaw);
    const double pit4 = KwotaTekstu(frmPit4->txtRazemZaliczka.Text());
    EXPECT_EQ(WGroszach(z.podatek), WGroszach(pit4))
        << opis << ": " << kPlatnik << ", " << kOkres << ", zbiorówka zestawu " << zestaw
        << ": podatek zbiorówki / PIT-4 zestawu: " << Zl(z.podatek) << " / " << Zl(pit4);
  }
  const std::string kto =
      opis + ": " + kPlatnik + ", " + kOkres + ", zbiorówki A + B / deklaracja AB ";
  const auto porownaj = [&](const char* co, double zbiorki, double deklaracja) {
    EXPECT_EQ(WGroszach(zbiorki), WGroszach(deklaracja))
        << kto << co << ": " << Zl(zbiorki) << " / " << Zl(deklaracja);
  };
  porownaj("składki społeczne ubezpieczonych i zakładu",
           razem.skladkiUbezpieczonych + razem.skladkiZakladu, d.spoleczne);
  porownaj("składka zdrowotna", razem.zdrowotna, d.zdrowotna);
  porownaj("Fundusz Pracy", razem.fp, d.fp);
  porownaj("FGŚP", razem.fgsp, d.fgsp);
}

void MiesiacPlatnikaTest::SprawdzPit4(const std::string& opis) {
  WyliczPit4(kMiesiac);
  const std::set<std::string> wyplaceni = Wyplaceni();
  EXPECT_EQ(KwotaTekstu(frmPit4->TxtRazemIloscPod.Text()), wyplaceni.size())
      << opis << ": " << kPlatnik << ", " << kOkres
      << ": PIT-4 \"Liczba pracowników\" / osoby wypłacone";
}

void MiesiacPlatnikaTest::SprawdzPrzelewy(const std::string& opis) {
  double nettoNaKonta = 0;
  std::string osobyNaKonta;
  for (const RekordListyDodatkowej& l : LinieDodatkow()) {
    nettoNaKonta += LiczbaPola(l.KwotaROR);
    if (LiczbaPola(l.KwotaROR) != 0)
      osobyNaKonta += " " + platform::Trim(l.Pesel.Text());
  }
  const double przelewy = Przelewy();
  EXPECT_EQ(WGroszach(przelewy), WGroszach(nettoNaKonta))
      << opis << ": " << kPlatnik << ", " << kOkres << ", PESEL" << osobyNaKonta
      << ": przelewy dodatków wszystkich rodzajów / netto linii na konta: " << Zl(przelewy) << " / "
      << Zl(nettoNaKonta);
}

void MiesiacPlatnikaTest::SprawdzWiersz(const Wiersz& w) {
  SCOPED_TRACE(w.opis);
  zegar.Set(platform::At(std::chrono::year(2026) / std::chrono::March / 15, 10, 0, 0));
  for (const Krok& krok : w.kroki)
    krok(*this);
  frmlista.Unload();
  const bool bezKartB = !platform::FileExists(SciezkaPlikuKart("B", kOkres));
  ZbudujZestaw(kMiesiac, false, bezKartB ? std::vector<int>{answer::kYes} : std::vector<int>{});
  const Deklaracja d = CzytajDeklaracje(testkit::WrittenFileLines(
      platform::LinuxPath(SciezkaDanych + "\\ORVETA\\zus\\202603~1rozliczenioweAB.KDU"),
      platform::CodePage::kIso8859_2, {}));
  SprawdzPotracenia(w.opis, Potracone(), d);
  SprawdzZbiorki(w.opis, d);
  SprawdzPit4(w.opis);
  SprawdzPrzelewy(w.opis);
}

// List A's rows: 0 KOWALSKI (the owner), 1 WIŚNIEWSKI, 2 ZIELIŃSKA,
// 3 LEWANDOWSKI, 4 NOWAK; list B's: 0 NOWAK, 1 SZYMAŃSKI (a student), 2 WÓJCIK,
// 3 DĄBROWSKA.
std::vector<Wiersz> MiesiacPlatnikaTest::WierszeZgodne() {
  return {
      {"NOWAK na liście A: godziny i dodatek dwóch rodzajów na konto, karty przed liniami, A przed "
       "B",
       {NowakBezZlecenia(), DodatkiNowakNaKonto(), Karty("A"), Karty("B"),
        Godziny("A", 4, "45", "10"), Dodatki("A", 4, "1000", "500")}},
      {"NOWAK na liście A: te same linie przed kartami, B przed A",
       {NowakBezZlecenia(), DodatkiNowakNaKonto(), Dodatki("A", 4, "1000", "500"),
        Godziny("A", 4, "45", "10"), Karty("B"), Karty("A")}},
      {"ZIELIŃSKA: zasiłek macierzyński obok płacy i dodatek zwolniony ze składek",
       {NowakBezZlecenia(), Karty("B"), Karty("A", true), Dodatki("A", 2, "1500", "", true)}},
      {"NOWAK przy pułapie: karta 20 000 po 260 000, dodatek 2 000 i nagroda 10 000 na konto",
       {NowakBezZlecenia(), DodatkiNowakNaKonto(), NowakPrzyPulapie(20000, 260000), Karty("A"),
        Karty("B"), Dodatki("A", 4, "2000", "10000")}},
      {"NOWAK przy pułapie: godziny 3 000 przed kartą 20 000 po 262 000",
       {NowakBezZlecenia(), NowakPrzyPulapie(20000, 262000), Godziny("A", 4, "100", "30"),
        Karty("B"), Karty("A")}},
      {"NOWAK przy pułapie: karta 20 000 na A po 270 000, godziny 3 000 na B bez karty",
       {NowakPrzyPulapie(20000, 270000), Karty("A"), Godziny("B", 0, "100", "30")}},
      {"NOWAK przy pułapie z kartą na obu listach: A 20 000 po 280 000, B 5 000, godziny i "
       "premia na B; karty B przed A i ponownie po A",
       {NowakPrzyPulapie(20000, 280000),
        Placa("B", Nowak().pesel, [](RekordPlacy& p) { p.Zasadnicza = 5000; }), Karty("B"),
        Karty("A"), Karty("B"), Godziny("B", 0, "100", "30"), Dodatki("B", 0, "3000", "")}},
      {"NOWAK daleko od pułapu: drugie godziny na liście B bez karty",
       {NowakBezZlecenia(), Karty("A"), Godziny("A", 4, "45", "10"), Godziny("B", 0, "40", "5")}},
      {"DĄBROWSKA: zlecenie z samą wypadkową i zdrowotną, godziny na B",
       {NowakBezZlecenia(), DabrowskaTylkoZdrowotna(), Karty("A"), Karty("B"),
        Godziny("B", 3, "40", "10")}},
      {"SZYMAŃSKI: godziny studenta bez żadnej składki",
       {NowakBezZlecenia(), Karty("A"), Karty("B"), Godziny("B", 1, "30", "20")}},
      {"NOWAK w dwóch zestawach zbiorówek: karta i godziny na każdej liście, B przed A",
       {Karty("B"), Karty("A"), Godziny("B", 0, "40", "5"), Godziny("A", 4, "45", "10")}},
  };
}

class MiesiacZgodnyTest : public MiesiacPlatnikaTest {};

TEST_P(MiesiacZgodnyTest, WhatEachPersonsMonthWithheldIsWhatEveryOutputDeclaresSumsAndReports) {
  SprawdzWiersz(WierszeZgodne().at(GetParam()));
}
INSTANTIATE_TEST_SUITE_P(
    Marzec, MiesiacZgodnyTest,
    ::testing::Range<std::size_t>(0, MiesiacPlatnikaTest::WierszeZgodne().size()));

}  // namespace
}  // namespace rok_wzorcowy_test
