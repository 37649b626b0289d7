// The full settlement set's person blocks and first-reading totals.
#include "social_insurance/bloki_kedu.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "common/global_state.h"
#include "common/teksty.h"
#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_rcp.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/kod_wlasciciela.h"
#include "records/rekord_platnika.h"

namespace trelvin {
namespace {

// The sub-steps of the contribution routine, as the failure message names them.
constexpr int kKrokPrzelacznikow = 51;
constexpr int kKrokPodstaw = 52;
constexpr int kKrokSkladek = 53;
constexpr int kKrokWylaczen = 54;
constexpr int kKrokIdentyfikatora = 55;
constexpr int kKrokWychowawczego = 56;
constexpr int kKrokSwiadczenia = 57;
constexpr int kKrokWlasciciela = 58;
constexpr int kKrokBloku = 59;
constexpr int kKrokPrzebiegu = 60;

double Liczba(const platform::Variant& pole) {
  return KwotaRCP(pole);
}

// The person a refused number of the record belongs to.
std::string OsobaRCP(const RekordRCP& r) {
  return OsobaKEDU(r.Nazwisko, r.Imie);
}

// The block the one rule of the switches declares the record in.
BlokZgloszenia Blok(const RekordRCP& r) {
  return SkladkiNaliczaneRCP(r).blok;
}

// The first five fields of every person block. A person with a PESEL is named
// by it, a foreigner too; one without it by the passport; one with neither
// refuses the set, as does an identifier longer than its field.
void ZapiszOsobe(PlikKEDU& plik, const RekordRCP& r, const std::string& kod) {
  // One width limits both the PESEL and the passport number, since either of them fills the same
  // identifier field.
  constexpr std::size_t kSzerokoscIdentyfikatora = 11;
  plik.Pole(WielkieLiteryIso(r.Nazwisko), 31);
  plik.Pole(WielkieLiteryIso(r.Imie), 22);
  // The PESEL is read and checked first even when a passport is present, so a PESEL that NumerKEDU
  // refuses is not replaced by the passport. A result of blanks only counts as no PESEL and lets
  // the passport branch run.
  const std::string pesel = NumerKEDU(PeselRCP(r), kSzerokoscIdentyfikatora, OsobaRCP(r), "PESEL");
  const std::string paszport = platform::Trim(r.Paszport);
  if (!platform::Trim(pesel).empty()) {
    plik.Pole("P", 1);
    plik.Linia(pesel);
  } else if (!paszport.empty()) {
    plik.Pole(kPaszportKEDU, 1);
    plik.Linia(
        IdentyfikatorKEDU(paszport, kSzerokoscIdentyfikatora, OsobaRCP(r), "numer paszportu"));
  } else {
    OdmowBrakuNumeruKEDU(OsobaRCP(r), "numeru PESEL ani numeru paszportu");
  }
  plik.Linia(IdentyfikatorKEDU(kod, 6, OsobaRCP(r), kPoleKoduUbezpieczenia));
}

// The same three blank fields close the RCA, RSA and RZA blocks, so a change of width here changes
// all three.
void ZapiszKoniecBloku(PlikKEDU& plik) {
  plik.Puste(16);
  plik.Puste(16);
  plik.Puste(2);
}

// The values of one contribution block.
struct BlokRCA {
  std::string kod;
  // B is the base of the pension and disability contributions and HB the health base; below, the
  // ending u marks the insured person's share and p the payer's. All start at zero, so a value the
  // caller does not set is written as a zero amount.
  double B = 0, podstawaChorobowa = 0, HB = 0;
  double Eu = 0, Ru = 0, C = 0, H = 0, Ep = 0, Rp = 0, W = 0;
  double iloscOsZR = 0, rodzinny = 0, zasilek = 0, iloscOsZP = 0, pielegnacyjny = 0;
  double swiadczenia = 0;
};

// The calls below are the field order of the block, so moving one moves a field in the file. Each
// amount carries its own name, which together with the person tells which figure was refused.
void ZapiszBlokRCA(PlikKEDU& plik, const RekordRCP& r, const BlokRCA& b) {
  const LiczbyKEDU liczby(OsobaRCP(r));
  const auto kwota = [&](double wartosc, std::size_t szerokosc, std::string_view pole) {
    plik.Linia(liczby.Kwota(wartosc, szerokosc, pole));
  };
  plik.Linia("<DDORCA>");
  ZapiszOsobe(plik, r, b.kod);
  plik.Puste(1);
  // The first three and last three characters make up the field of 6, so a separator between them
  // drops out: 003/004 becomes 003004.
  plik.Pole(platform::Left(r.Etat, 3) + platform::Right(r.Etat, 3), 6);
  kwota(b.B, kSzerokoscPodstawyRCA, "podstawa składek emerytalnej i rentowych");
  kwota(b.podstawaChorobowa, kSzerokoscPodstawyRCA, "podstawa składki chorobowej");
  kwota(b.HB, kSzerokoscPodstawyRCA, "podstawa składki zdrowotnej");
  kwota(b.Eu, kSzerokoscKwotyRCA, "składka emerytalna ubezpieczonego");
  kwota(b.Ru, kSzerokoscKwotyRCA, "składka rentowa ubezpieczonego");
  kwota(b.C, kSzerokoscKwotyRCA, "składka chorobowa");
  kwota(b.H, kSzerokoscKwotyRCA, "składka zdrowotna");
  kwota(b.Ep, kSzerokoscKwotyRCA, "składka emerytalna płatnika");
  kwota(b.Rp, kSzerokoscKwotyRCA, "składka rentowa płatnika");
  kwota(b.W, kSzerokoscKwotyRCA, "składka wypadkowa");
  plik.Linia("0000000");
  // The total is added up here from the seven contributions rather than passed in, so it follows
  // whatever the special cases in ZapiszBlokiRCA put in their place. Doubles cannot hold most
  // grosz amounts exactly, hence the step through BezResztyBinarnej before the rounding.
  kwota(ZaokraglijDoGroszy(BezResztyBinarnej(b.Eu + b.Ep + b.Ru + b.Rp + b.C + b.W + b.H)),
        kSzerokoscSumyRCA, "suma składek");
  plik.Linia(liczby.DwieCyfry(b.iloscOsZR, "liczba osób zasiłku rodzinnego"));
  kwota(b.rodzinny, kSzerokoscKwotyRCA, "zasiłek rodzinny");
  kwota(b.zasilek, kSzerokoscKwotyRCA, "dodatki do zasiłku rodzinnego");
  plik.Linia(liczby.DwieCyfry(b.iloscOsZP, "liczba osób zasiłku pielęgnacyjnego"));
  kwota(b.pielegnacyjny, kSzerokoscKwotyRCA, "zasiłek pielęgnacyjny");
  kwota(b.swiadczenia, kSzerokoscSumyRCA, "suma świadczeń");
  ZapiszKoniecBloku(plik);
  plik.Linia("</DDORCA>");
}

// One benefits line; a payer whose kind ends in "N" reports days and amounts
// of code 331 alone, an owner no days and no amount.
void ZapiszLinieOkresu(PlikKEDU& plik, const RekordRCP& r, const std::string& kodPrzerwy,
                       const std::string& od, const std::string& do_, std::string dni,
                       double kwota) {
  // The line is still written with its code and dates; only the days become empty and the amount
  // zero.
  if (!PlatnikWyplacaZasilki(RodzajPlatnika) && kodPrzerwy != "331") {
    kwota = 0;
    dni = "";
  }
  // This comes second so that it wins: an owner gets "0" days, not an empty field, whatever the
  // payer's kind and even for code 331.
  if (KodWlasciciela(r.KodUbezpieczenia)) {
    dni = "0";
    kwota = 0;
  }
  plik.Linia("<DDORSA>");
  ZapiszOsobe(plik, r, r.KodUbezpieczenia);
  plik.Pole(kodPrzerwy, 3);
  plik.Pole(od, 4);
  plik.Pole(do_, 4);
  plik.Pole(dni, 2);
  plik.Puste(2);
  plik.Linia(LiczbyKEDU(OsobaRCP(r)).Kwota(kwota, kSzerokoscKwotyRCA, "kwota świadczenia"));
  ZapiszKoniecBloku(plik);
  plik.Linia("</DDORSA>");
}

// The owner's health base is the yearly owner base.
double PodstawaRZA(const RekordRCP& r, const WartosciStawek& stawki) {
  return KodWlasciciela(r.KodUbezpieczenia) ? stawki.KwPodstZDRwlasciciela
                                            : Liczba(r.PodstawaZdrowotna);
}

// The days of a period, cut to whole days, in their field of 2.
std::string Dni(const RekordRCP& r, const platform::Variant& dni) {
  // Fix drops the fraction without rounding, so 14.5 days are written as 14.
  return LiczbyKEDU(OsobaRCP(r)).Calkowita(platform::Fix(Liczba(dni)), 2, "liczba dni");
}

}  // namespace

SumyZestawuKEDU SumujZestawKEDU(const std::vector<RekordRCP>& zbior, const WartosciStawek& stawki) {
  SumyZestawuKEDU s;
  for (const RekordRCP& r : zbior) {
    // The insured persons are those the file declares: a person whose
    // switches are all off has no block of his own.
    if (Blok(r) != BlokZgloszenia::kBrak)
      ++s.osoby;
    const double podstawa = Liczba(r.PodstawaZUS);
    // Counts a person declared for health alone whose sickness and social bases add up to zero
    // while a health contribution is still due.
    if (Blok(r) == BlokZgloszenia::kZdrowotny && Liczba(r.PodstawaChorobowa) + podstawa == 0 &&
        Liczba(r.SkladkaZdrowotna) > 0)
      ++s.tylkoZdrowotne;
    // Codes beginning with 05 add nothing to the total of posts, though such a person may still be
    // counted among the insured above.
    if (platform::Left(r.KodUbezpieczenia, 2) != "05")
      s.etaty += UlamekEtatuRCP(r.Etat);
    // Four coded absences and three unpaid leaves are added as they stand, with fractions, unlike
    // the benefits lines, where Dni cuts each period to whole days.
    for (const platform::Variant* dni : {&r.Liczbadni1, &r.Liczbadni2, &r.Liczbadni3, &r.Liczbadni4,
                                         &r.BZP1dni, &r.BZP2dni, &r.BZP3dni})
      s.dniNieobecnosci += Liczba(*dni);
  }
  s.fundusze = FunduszeZbioru(zbior, stawki);
  // The two funds are added first and the sum rounded once.
  s.FPFGSP = ZaokraglijDoGroszy(BezResztyBinarnej(s.fundusze.kwoty.fp + s.fundusze.kwoty.fgsp));
  return s;
}

// Writes no block, one or two for a person and returns whether any was written. krok is set before
// each stage, so when a call below throws, the caller still holds the number of the stage that
// failed.
bool ZapiszBlokiRCA(PlikKEDU& plik, const RekordRCP& rekord, const WartosciStawek& stawki,
                    int& krok) {
  const double rentowaPracodawcy = stawki.StawkaRentowaPracodawcy;
  // A working copy, because the second pass clears ZWychowawczy and the caller's record must keep
  // it.
  RekordRCP r = rekord;
  bool drugiPrzebieg = false;
  bool zapisano = false;
  for (;;) {
    krok = kKrokPrzelacznikow;
    // Only the first pass can leave here with false: the record is unchanged when the second pass
    // begins, so the answer is the same.
    if (Blok(r) != BlokZgloszenia::kSkladkowy)
      return zapisano;
    krok = kKrokPodstaw;
    BlokRCA b;
    b.kod = r.KodUbezpieczenia;
    b.HB = Liczba(r.PodstawaZdrowotna);

    krok = kKrokSkladek;
    const SkladkiRCP skladki = SkladkiOsobyRCP(r, stawki);
    b.B = skladki.podstawa;
    b.podstawaChorobowa = skladki.podstawaChorobowa;
    b.Eu = skladki.emerytalnaUbezpieczonego;
    b.Ep = skladki.emerytalnaPlatnika;
    b.Ru = skladki.rentowaUbezpieczonego;
    b.Rp = skladki.rentowaPlatnika;
    b.C = skladki.chorobowa;
    b.W = skladki.wypadkowa;
    b.H = ZaokraglijDoGroszyWGore(Liczba(r.SkladkaZdrowotna));

    krok = kKrokIdentyfikatora;
    b.iloscOsZR = Liczba(r.IloscOsZR);
    b.rodzinny = Liczba(r.Rodzinny);
    b.zasilek = Liczba(r.ZasilekZUS);
    b.iloscOsZP = Liczba(r.IloscOsZP);
    b.pielegnacyjny = Liczba(r.Pielegnacyjny);
    b.swiadczenia = BezResztyBinarnej(b.rodzinny + b.pielegnacyjny + b.zasilek);

    krok = kKrokWychowawczego;
    // Read before the branch clears the field, because the test at the end of the loop needs the
    // amount as it was.
    const double wychowawczy = Liczba(r.ZWychowawczy);
    // The second block declares the child-care leave under its own code. The payer bears both
    // shares: with a base of 1000 and a StawkaEmerytalna of 0.1, Ep is 200 and Eu is 0.
    if (wychowawczy > 0 && drugiPrzebieg) {
      b.kod = "121100";
      b.B = ZaokraglijDoGroszyWGore(wychowawczy);
      b.HB = wychowawczy;
      b.H = ZaokraglijDoGroszyWGore(wychowawczy * stawki.StawkaKasyChorych);
      b.Ep = ZaokraglijDoGroszyWGore(b.B * 2 * stawki.StawkaEmerytalna);
      b.Rp = ZaokraglijDoGroszyWGore(b.B * (stawki.StawkaRentowa + rentowaPracodawcy));
      b.Eu = b.Ru = b.C = b.W = 0;
      // The benefits already stand in the first block; repeating them here would declare them
      // twice.
      b.iloscOsZR = b.rodzinny = b.zasilek = b.iloscOsZP = b.pielegnacyjny = 0;
      b.swiadczenia = 0;
      r.ZWychowawczy = 0;
    }

    krok = kKrokSwiadczenia;
    if (b.kod == "124100" && !drugiPrzebieg) {
      // Setting the flag in the first pass makes this the person's only block, since the end of
      // the loop returns once it is set, even when ZWychowawczy holds an amount.
      drugiPrzebieg = true;
      b.B = ZaokraglijDoGroszyWGore(KwotaRCP(stawki.KwPodstZUSswiadczSoc));
      b.Eu = ZaokraglijDoGroszyWGore(b.B * 2 * stawki.StawkaEmerytalna);
      b.Ru = ZaokraglijDoGroszyWGore(b.B * stawki.StawkaRentowa);
      b.Rp = ZaokraglijDoGroszyWGore(b.B * rentowaPracodawcy);
      b.C = b.H = b.W = 0;
      b.swiadczenia = 0;
    }

    krok = kKrokWlasciciela;
    // Tests the code the block now carries, not the record's, and runs after the special cases so
    // that the owner's health base and contribution replace theirs.
    if (KodWlasciciela(b.kod)) {
      b.HB = stawki.KwPodstZDRwlasciciela;
      b.H = ZaokraglijDoGroszyWGore(b.HB * stawki.StawkaKasyChorych);
    }

    krok = kKrokBloku;
    ZapiszBlokRCA(plik, r, b);
    zapisano = true;

    krok = kKrokPrzebiegu;
    // A ZWychowawczy of 400 goes round once more and gives two blocks; zero stops after the first.
    if (drugiPrzebieg || wychowawczy <= 0)
      return zapisano;
    drugiPrzebieg = true;
  }
}

bool ZapiszLinieRSA(PlikKEDU& plik, const RekordRCP& r) {
  struct Okres {
    // The table only refers to the record's fields and to the two constants below, so these must
    // stay alive until the loop ends.
    const platform::Variant &kod, &od, &do_, &dni, &kwota;
  };
  const platform::Variant zero = 0;
  // An unpaid leave typed without its code is declared as one.
  const platform::Variant bezplatny = "111";
  // A code of blanks counts as missing, while a typed code is kept as it is.
  const auto kodPrzerwy = [&](const platform::Variant& kod) -> const platform::Variant& {
    return platform::Trim(kod.Text()).empty() ? bezplatny : kod;
  };
  const Okres okresy[] = {
      {r.KodPrzerwy1, r.OkresOd1, r.OkresDo1, r.Liczbadni1, r.KwotaCh1},
      {r.KodPrzerwy2, r.OkresOd2, r.OkresDo2, r.Liczbadni2, r.KwotaCh2},
      {r.KodPrzerwy3, r.OkresOd3, r.OkresDo3, r.Liczbadni3, r.KwotaCh3},
      {r.KodPrzerwy4, r.OkresOd4, r.OkresDo4, r.Liczbadni4, r.KwotaCh4},
      {kodPrzerwy(r.BZP1Kod), r.BZP1Od, r.BZP1Do, r.BZP1dni, zero},
      {kodPrzerwy(r.BZP2Kod), r.BZP2Od, r.BZP2Do, r.BZP2dni, zero},
      {kodPrzerwy(r.BZP3Kod), r.BZP3Od, r.BZP3Do, r.BZP3dni, zero},
  };
  bool zapisano = false;
  for (const Okres& okres : okresy) {
    // The days alone decide whether a period is declared; a code, dates or an amount without days
    // give no line.
    if (Liczba(okres.dni) <= 0)
      continue;
    ZapiszLinieOkresu(plik, r, okres.kod.Text(), okres.od.Text(), okres.do_.Text(),
                      Dni(r, okres.dni), Liczba(okres.kwota));
    zapisano = true;
  }
  // The correction only decides that a line of code 350 appears. Its amount is not written: dates
  // and days are blank and the amount is zero.
  if (GrupaOtwartejListy == "n" && Liczba(r.KorektaDodatkow) > 0) {
    ZapiszLinieOkresu(plik, r, "350", "  ", "  ", "  ", 0);
    zapisano = true;
  }
  return zapisano;
}

// Ask this before ZapiszBlokRZA, which does not check for itself. ZapiszBlokiRCA requires a
// different block kind, so one record cannot get both an RCA and an RZA block.
bool MaBlokRZA(const RekordRCP& r, const WartosciStawek& stawki) {
  return PodstawaRZA(r, stawki) != 0 && Blok(r) == BlokZgloszenia::kZdrowotny;
}

// An owner's contribution is worked out from the yearly base and the health rate, so the record's
// own figures are not used; for anyone else both amounts come from the record.
void ZapiszBlokRZA(PlikKEDU& plik, const RekordRCP& r, const WartosciStawek& stawki) {
  const bool wlasciciel = KodWlasciciela(r.KodUbezpieczenia);
  const LiczbyKEDU liczby(OsobaRCP(r));
  plik.Linia("<DDORZA>");
  ZapiszOsobe(plik, r, r.KodUbezpieczenia);
  plik.Linia(
      liczby.Kwota(PodstawaRZA(r, stawki), kSzerokoscPodstawyRCA, "podstawa składki zdrowotnej"));
  plik.Linia(liczby.Kwota(
      wlasciciel ? ZaokraglijDoGroszyWGore(stawki.KwPodstZDRwlasciciela * stawki.StawkaKasyChorych)
                 : Liczba(r.SkladkaZdrowotna),
      kSzerokoscKwotyRCA, "składka zdrowotna"));
  ZapiszKoniecBloku(plik);
  plik.Linia("</DDORZA>");
}

// The one name makes both the opening and the closing tag, and szerokoscPustych sets the width of
// two blank fields, not one.
void ZapiszNaglowekRaportu(PlikKEDU& plik, const std::string& nazwa,
                           const std::string& identyfikator, std::size_t szerokoscJedynki,
                           std::size_t szerokoscPustych) {
  plik.Linia("<" + nazwa + ">");
  plik.Pole(identyfikator, 8);
  plik.Pole("1", szerokoscJedynki);
  plik.Puste(szerokoscPustych);
  plik.Puste(szerokoscPustych);
  plik.Linia("</" + nazwa + ">");
}

void ZapiszOplrKEDU(PlikKEDU& plik, const std::string& dataListy) {
  plik.Linia("<OPLR>");
  plik.Linia(DataKEDU(dataListy));
  plik.Linia("</OPLR>");
}

}  // namespace trelvin
