// One card record made into a record of the contribution set.
#include "social_insurance/budowa_rcp.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_linii.h"

namespace trelvin {
namespace {

// Sub-steps of the work on one card record, as the failure messages name them.
constexpr int kKrokKarty = 51;
constexpr int kKrokKorekty = 53;
constexpr int kKrokTozsamosci = 54;
constexpr int kKrokGodzin = 55;
constexpr int kKrokDodatkow = 56;
constexpr int kKrokTrzynastki = 57;
constexpr int kKrokFunduszy = 58;
constexpr int kKrokWlascicieli = 59;
constexpr int kKrokZapisu = 60;

// What the card and the lists add up to for one person.
struct Sumy {
  double podstawaEmerytalna = 0;  // item 8, under the yearly ceiling
  double podstawa = 0;            // item 9, whole
  double podstawaZdrowotna = 0;
  double skladkaZdrowotna = 0;
  double podatekBrutto = 0;
};

// The pension and disability base of a payment `kwota` made after the year's
// pay `suma`: the room the yearly ceiling leaves, as the payroll charged it.
double PodstawaEmerytalna(const WartosciStawek& stawki, double suma, double kwota) {
  return PodstawaPodPulapem(stawki.KwotaGRE, suma, kwota).value_or(kwota);
}

// The absence days of the four sick periods and the three unpaid ones.
double DniNieobecnosci(const RekordKarty& karta) {
  double dni = karta.Liczbadni1 + karta.Liczbadni2;
  for (const platform::Variant* pole :
       {&karta.Liczbadni3, &karta.Liczbadni4, &karta.Pole102, &karta.Pole108, &karta.Pole112})
    dni += KwotaRCP(*pole);
  return dni;
}

double KorektaDodatkow(const RekordKarty& karta) {
  const double dni = DniNieobecnosci(karta);
  if (GrupaOtwartejListy != "n" || dni <= 0)
    return 0;
  return ZaokraglijDoGroszy((karta.Mieszkaniowy + karta.Stazowy) * (1 - dni) / 30);
}

// A line's pay joins the contribution bases only where the person bears a
// social contribution, as the card's base is 0 without one; its health
// contribution only where he bears health (SkladkiZPrzelacznikow). Its gross,
// health base and health parts are those its page stored; the month's costs it
// took bear only on its tax, which the set does not take.
void DodajGodziny(const RekordListyDodatkowej& linia, const PrzelacznikiSkladek& przelaczniki,
                  const WartosciStawek& stawki, Sumy& sumy) {
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(przelaczniki);
  const ZaplaconaLinia z =
      ZaplaconaZLinii(RodzajListyDodatkowej::kGodziny, linia, {}, stawki, przelaczniki);
  if (naliczane.Spoleczne()) {
    sumy.podstawaEmerytalna += PodstawaEmerytalna(stawki, PlacaPrzedDodatkiem(linia), z.brutto);
    sumy.podstawa += z.brutto;
  }
  sumy.podstawaZdrowotna += z.podstawaZdrowotna;
  if (naliczane.zdrowotna)
    sumy.skladkaZdrowotna += z.skladkaZdrowotna + z.skladkaZDRI;
}

// Each kind's pay joins the bases as the line charged it, its exclusions
// read as its page read them (RodzajeLinii); its social contributions are the
// kind's share of what the line stored (UdzialyZaplaconejLinii), and the
// line's health parts are those it stored.
void DodajDodatki(const RekordListyDodatkowej& linia, const PrzelacznikiSkladek& przelaczniki,
                  const WartosciStawek& stawki, Sumy& sumy) {
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(przelaczniki);
  const std::array<RodzajDodatku, 7> rodzaje = RodzajeLinii(linia);
  if (std::none_of(rodzaje.begin(), rodzaje.end(),
                   [](const RodzajDodatku& r) { return r.kwota > 0; }))
    return;
  const double stawkaPodatku = KwotaRCP(linia.StawkaPodatku);
  const ZaplaconaLinia zaplacona = ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia,
                                                   KosztyIUlgaLinii(linia), stawki, przelaczniki);
  const std::array<SkladkiIPodatek, 7> udzialy =
      UdzialyZaplaconejLinii(zaplacona, rodzaje, stawki, PodatnikListy{{}, {}, {}, przelaczniki});
  // Each kind that bore the contributions takes the ceiling's room after the
  // bases before the line and the kinds before it, as the list charged it.
  double suma = PlacaPrzedLiniaDodatkow(linia).pulapu;
  Sumy dodatki;
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    const double kwota = rodzaje[k].kwota;
    const Wylaczenia& wylaczenia = rodzaje[k].wylaczenia;
    if (kwota <= 0)
      continue;
    // A kind freed from the social contributions bore none of them: it joins
    // neither the pension base nor the sickness and accident base.
    const bool oskladkowany = !wylaczenia.skladki && naliczane.Spoleczne();
    const double podstawaEmerytalna = oskladkowany ? PodstawaEmerytalna(stawki, suma, kwota) : 0;
    if (!wylaczenia.skladki)
      suma += kwota;
    const double spoleczne = udzialy[k].razemSkladki;
    if (!wylaczenia.zdrowotna)
      dodatki.podstawaZdrowotna += kwota - spoleczne;
    if (!wylaczenia.podatek)
      dodatki.podatekBrutto +=
          ZaokraglijDoGroszy(ZaokraglijDoZlotych(kwota - spoleczne) * stawkaPodatku);
    dodatki.podstawaEmerytalna += podstawaEmerytalna;
    if (oskladkowany)
      dodatki.podstawa += kwota;
  }
  sumy.podstawaEmerytalna += dodatki.podstawaEmerytalna;
  sumy.podstawa += dodatki.podstawa;
  sumy.podstawaZdrowotna += dodatki.podstawaZdrowotna;
  if (naliczane.zdrowotna)
    sumy.skladkaZdrowotna += zaplacona.skladkaZdrowotna + zaplacona.skladkaZDRI;
  sumy.podatekBrutto = dodatki.podatekBrutto;
}

// The 13th salary bears pension and disability on the room the yearly ceiling
// left after the year's pay its line stored, as its list charged them; its
// contributions, health base and health parts are those its page stored.
void DodajTrzynastke(const RekordListyDodatkowej& linia, const PrzelacznikiSkladek& przelaczniki,
                     const WartosciStawek& stawki, Sumy& sumy) {
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(przelaczniki);
  const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kTrzynastki, linia,
                                           KosztyIUlgaLinii(linia), stawki, przelaczniki);
  const double podstawaEmerytalna =
      naliczane.Spoleczne() ? PodstawaEmerytalna(stawki, PlacaPrzedTrzynastka(linia), z.brutto) : 0;
  sumy.podstawaEmerytalna += podstawaEmerytalna;
  if (naliczane.Spoleczne())
    sumy.podstawa += z.brutto;
  sumy.podstawaZdrowotna += z.podstawaZdrowotna;
  if (naliczane.zdrowotna)
    sumy.skladkaZdrowotna += z.skladkaZdrowotna + z.skladkaZDRI;
  sumy.podatekBrutto = ZaokraglijDoGroszy(ZaokraglijDoZlotych(z.brutto - z.skladki) *
                                          platform::Val(stawki.Stawka1) / 100);
}

// The card's benefits and absence periods go into the record as they stand.
void PrzepiszZKarty(const RekordKarty& karta, RekordRCP& r) {
  r.Nazwisko = karta.Nazwisko;
  r.Imie = karta.Imie;
  r.Pesel = karta.Pesel.Text();
  r.KodUbezpieczenia = karta.KodUbezpieczenia;
  r.Etat = karta.Etat;
  r.Pole7 = 0;
  r.Pole11 = karta.Pole22;
  r.Pole12 = "";
  r.Pole13 = "";
  r.Paszport = karta.Paszport;
  r.Obywatelstwo = ObywatelstwoRCP(karta.Obywatelstwo);
  r.ZasilekZUS = karta.ZasilekZUS;
  r.Pole18 = 0;
  r.IloscOsZR = karta.IloscOsZR;
  r.Rodzinny = karta.Rodzinny;
  r.ZWychowawczy = karta.ZWychowawczy;
  r.IloscOsZP = karta.IloscOsZP;
  r.Pielegnacyjny = karta.Pielegnacyjny;
  r.KodPrzerwy1 = karta.KodPrzerwy1;
  r.OkresOd1 = karta.OkresOd1;
  r.OkresDo1 = karta.OkresDo1;
  r.Liczbadni1 = karta.Liczbadni1;
  r.SredniaCH1 = karta.SredniaCH1;
  r.KodPrzerwy2 = karta.KodPrzerwy2;
  r.OkresOd2 = karta.OkresOd2;
  r.OkresDo2 = karta.OkresDo2;
  r.Liczbadni2 = karta.Liczbadni2;
  r.SredniaCH2 = karta.SredniaCH2;
  r.KodPrzerwy3 = karta.KodPrzerwy3;
  r.OkresOd3 = karta.OkresOd3;
  r.OkresDo3 = karta.OkresDo3;
  r.Liczbadni3 = karta.Liczbadni3;
  r.SredniaCH3 = karta.SredniaCH3;
  r.KodPrzerwy4 = karta.KodPrzerwy4;
  r.OkresOd4 = karta.OkresOd4;
  r.OkresDo4 = karta.OkresDo4;
  r.Liczbadni4 = karta.Liczbadni4;
  r.SredniaCH4 = karta.SredniaCH4;
  r.KwotaCh1 = karta.KwotaCh1;
  r.KwotaCh2 = karta.KwotaCh2;
  r.KwotaCh3 = karta.KwotaCh3;
  r.KwotaCh4 = karta.KwotaCh4;
  r.BZP3dni = karta.Pole102;
  r.BZP3Od = karta.Pole103;
  r.BZP3Do = karta.Pole104;
  r.BZP3Kod = karta.Pole105;
  r.BZP2dni = karta.Pole112;
  r.BZP2Od = karta.Pole113;
  r.BZP2Do = karta.Pole114;
  r.BZP2Kod = karta.Pole115;
  r.BZP1dni = karta.Pole108;
  r.BZP1Od = karta.Pole109;
  r.BZP1Do = karta.Pole110;
  r.BZP1Kod = karta.Pole111;
  r.FlagaEmerytalna = karta.FlagaEmerytalna;
  r.FlagaRentowa = karta.FlagaRentowa;
  r.FlagaChorobowa = karta.FlagaChorobowa;
  r.FlagaWypadkowa = karta.FlagaWypadkowa;
  r.FlagaZdrowotna = karta.FlagaZdrowotna;
  r.DowodOsobisty = karta.DowodOsobisty;
  r.Pole80 = karta.Pole163;
  r.WskaznikFP = karta.WskaznikFP;
}

// The key the additional lists hold: the PESEL, or a foreigner's passport as a line holds it.
std::string KluczDoList(const RekordRCP& r) {
  if (CudzoziemiecRCP(r))
    return KluczLinii(r.Paszport);
  return r.Pesel;
}

// The same of a card, whose items the record takes over.
std::string KluczKartyDoList(const RekordKarty& karta) {
  RekordRCP r;
  r.Pesel = karta.Pesel.Text();
  r.Paszport = karta.Paszport;
  r.Obywatelstwo = ObywatelstwoRCP(karta.Obywatelstwo);
  return KluczDoList(r);
}

// The year's pay before the month: the card's item 130, or, on a card written
// without it, what the list's earlier months stored; a set never takes it as 0
// unnoticed, which would declare the whole base above the ceiling.
}  // namespace

double PlacaRokuPrzedMiesiacem(const RekordKarty& karta, const std::string& klucz,
                               MiesiaceRoku& rok) {
  if (const std::optional<double> placa = PlacaRokuKarty(karta))
    return *placa;
  if (const std::optional<double> placa = rok.PlacaRokuPrzedMiesiacem(klucz))
    return *placa;
  throw BrakPlacyRoku{platform::Trim(karta.Nazwisko) + " " + platform::Trim(karta.Imie)};
}

const PolaKarty& PolaKartyZbioru() {
  static const PolaKarty kPola = WybierzPolaKarty(
      &RekordKarty::Nazwisko, &RekordKarty::Imie, &RekordKarty::Pesel,
      &RekordKarty::KodUbezpieczenia, &RekordKarty::Etat, &RekordKarty::Pole22,
      &RekordKarty::Paszport, &RekordKarty::Obywatelstwo, &RekordKarty::ZasilekZUS,
      &RekordKarty::IloscOsZR, &RekordKarty::Rodzinny, &RekordKarty::ZWychowawczy,
      &RekordKarty::IloscOsZP, &RekordKarty::Pielegnacyjny, &RekordKarty::KodPrzerwy1,
      &RekordKarty::OkresOd1, &RekordKarty::OkresDo1, &RekordKarty::Liczbadni1,
      &RekordKarty::SredniaCH1, &RekordKarty::KodPrzerwy2, &RekordKarty::OkresOd2,
      &RekordKarty::OkresDo2, &RekordKarty::Liczbadni2, &RekordKarty::SredniaCH2,
      &RekordKarty::KodPrzerwy3, &RekordKarty::OkresOd3, &RekordKarty::OkresDo3,
      &RekordKarty::Liczbadni3, &RekordKarty::SredniaCH3, &RekordKarty::KodPrzerwy4,
      &RekordKarty::OkresOd4, &RekordKarty::OkresDo4, &RekordKarty::Liczbadni4,
      &RekordKarty::SredniaCH4, &RekordKarty::KwotaCh1, &RekordKarty::KwotaCh2,
      &RekordKarty::KwotaCh3, &RekordKarty::KwotaCh4, &RekordKarty::Pole102, &RekordKarty::Pole103,
      &RekordKarty::Pole104, &RekordKarty::Pole105, &RekordKarty::Pole108, &RekordKarty::Pole109,
      &RekordKarty::Pole110, &RekordKarty::Pole111, &RekordKarty::Pole112, &RekordKarty::Pole113,
      &RekordKarty::Pole114, &RekordKarty::Pole115, &RekordKarty::FlagaEmerytalna,
      &RekordKarty::FlagaRentowa, &RekordKarty::FlagaChorobowa, &RekordKarty::FlagaWypadkowa,
      &RekordKarty::FlagaZdrowotna, &RekordKarty::DowodOsobisty, &RekordKarty::Pole163,
      &RekordKarty::WskaznikFP, &RekordKarty::PodstawaZUS, &RekordKarty::PodstawaZdrowotna,
      &RekordKarty::SkladkaZDRI, &RekordKarty::KasaChorych, &RekordKarty::PodatekBrutto,
      &RekordKarty::Pole130, &RekordKarty::Pole137, &RekordKarty::Mieszkaniowy,
      &RekordKarty::Stazowy, &RekordKarty::Status, &RekordKarty::Brutto);
  return kPola;
}

LinieRekordu LinieKarty(const RekordKarty& karta, const ListyDodatkoweListy& listy) {
  const std::string klucz = KluczKartyDoList(karta);
  LinieRekordu linie;
  const auto dodaj = [&](const std::optional<PierwszeLinieOsob>& lista,
                         std::vector<const RekordListyDodatkowej*>& doRekordu) {
    if (!lista)
      return;
    for (const RekordListyDodatkowej* linia :
         lista->Osoby(karta.Nazwisko, karta.Imie, klucz, karta.KodUbezpieczenia))
      doRekordu.push_back(linia);
  };
  dodaj(listy.godziny, linie.godziny);
  dodaj(listy.dodatki, linie.dodatki);
  dodaj(listy.trzynastki, linie.trzynastki);
  return linie;
}

RekordRCP RekordZKarty(const RekordKarty& karta, const LinieRekordu& linie, MiesiaceRoku& rok,
                       double innychList, const WartosciStawek& stawki, int lp, int& krok) {
  krok = kKrokKarty;
  RekordRCP r;
  PrzepiszZKarty(karta, r);
  // The card's pension and disability base: its contribution base under the
  // ceiling after the year's pay before the month and what the payer's other
  // lists hold before it now.
  const double placaRoku = PlacaRokuPrzedMiesiacem(karta, KluczDoList(r), rok) + innychList;
  Sumy sumy{PodstawaEmerytalna(stawki, placaRoku, karta.PodstawaZUS), karta.PodstawaZUS,
            karta.PodstawaZdrowotna, karta.SkladkaZDRI + karta.KasaChorych, karta.PodatekBrutto};
  krok = kKrokKorekty;
  r.KorektaDodatkow = KorektaDodatkow(karta);

  krok = kKrokTozsamosci;
  r.Lp = platform::Str(lp);
  NazwiskoWybranejOsoby = r.Nazwisko;
  ImieWybranejOsoby = r.Imie;
  IdWybranejOsoby = KluczDoList(r);
  KodUbezpieczeniaWybranejOsoby = r.KodUbezpieczenia;

  // The lines' contributions are those the month charged: the card's switches.
  const PrzelacznikiSkladek przelaczniki = PrzelacznikiKarty(karta);
  krok = kKrokGodzin;
  for (const RekordListyDodatkowej* godziny : linie.godziny)
    DodajGodziny(*godziny, przelaczniki, stawki, sumy);
  krok = kKrokDodatkow;
  for (const RekordListyDodatkowej* dodatki : linie.dodatki)
    DodajDodatki(*dodatki, przelaczniki, stawki, sumy);
  krok = kKrokTrzynastki;
  for (const RekordListyDodatkowej* trzynastka : linie.trzynastki)
    DodajTrzynastke(*trzynastka, przelaczniki, stawki, sumy);

  // The month's parts share one room under the ceiling: the month declares no
  // more than the room the year before it left, whatever its parts took.
  if (stawki.KwotaGRE > 0)
    sumy.podstawaEmerytalna = std::min(
        sumy.podstawaEmerytalna, std::max(0.0, BezResztyBinarnej(stawki.KwotaGRE - placaRoku)));

  // The funds' bases are the part that bore pension contributions; whether
  // the person's month bears each is decided once the set is merged.
  krok = kKrokFunduszy;
  r.PodstawaFGSP = sumy.podstawaEmerytalna;
  r.PodstawaFP = sumy.podstawaEmerytalna;

  krok = kKrokWlascicieli;
  if (platform::Left(r.KodUbezpieczenia, 2) == "05") {
    sumy.podstawaZdrowotna = stawki.KwPodstZDRwlasciciela;
    sumy.skladkaZdrowotna =
        ZaokraglijDoGroszyWGore(stawki.KwPodstZDRwlasciciela * stawki.StawkaKasyChorych);
  }

  krok = kKrokZapisu;
  r.PodstawaZUS = sumy.podstawaEmerytalna;
  r.PodstawaChorobowa = sumy.podstawa;
  r.PodstawaZdrowotna = sumy.podstawaZdrowotna;
  r.SkladkaZdrowotna = sumy.skladkaZdrowotna;
  r.PodatekBrutto = sumy.podatekBrutto;
  return r;
}

}  // namespace trelvin
