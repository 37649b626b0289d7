// The trip file: the header and leg lines read and written side by side, the
// map between leg items and grid columns, and the trip folder's paths.
#include "records/rekord_delegacji.h"

#include "common/sciezki.h"
#include "platform/dates.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The text items 2 to 13 of a leg with the grid column each comes from and goes
// back to; items 12 and 13 sit in columns 14 and 11.
struct KolumnaPola {
  // A pointer to member lets one table serve both directions: PozycjaZKomorek assigns through it
  // and KomorkiZPozycji reads through it.
  std::string PozycjaDelegacji::*pole;
  int kolumna;
};
// Columns 0, 12 and 13 are left out because both conversions handle the leg number, the rate and
// the PLN value by hand. With these twelve entries the 15 columns are covered, so a new column
// needs an entry here or a step of its own in both conversions.
constexpr std::array<KolumnaPola, 12> kKolumnyPol{{
    {&PozycjaDelegacji::MiejscowoscWyjazdu, 1},
    {&PozycjaDelegacji::DataWyjazdu, 2},
    {&PozycjaDelegacji::GodzinaWyjazdu, 3},
    {&PozycjaDelegacji::MiejscowoscPrzyjazdu, 4},
    {&PozycjaDelegacji::DataPrzyjazdu, 5},
    {&PozycjaDelegacji::GodzinaPrzyjazdu, 6},
    {&PozycjaDelegacji::RazemGodzin, 7},
    {&PozycjaDelegacji::Kraj, 8},
    {&PozycjaDelegacji::Waluta, 9},
    {&PozycjaDelegacji::Stawka, 10},
    {&PozycjaDelegacji::IloscDiet, 14},
    {&PozycjaDelegacji::Kwota, 11},
}};
constexpr int kKolumnaKursu = 12;
constexpr int kKolumnaWartosciPLN = 13;

// The regional value of a cell, or nothing when the cell holds no number.
std::optional<double> WartoscKomorki(const std::string& tekst) {
  try {
    return platform::CDbl(tekst);
  } catch (const platform::RuntimeError& e) {
    // A type mismatch is the one error that means "no number"; another runtime error goes on to
    // the caller instead of being taken for an empty cell.
    if (e.Number() != platform::err::kTypeMismatch)
      throw;
  }
  return std::nullopt;
}

// The value of a rate as stored: a number, or a text in the regional form; 0
// for a text that holds no number.
double WartoscKursu(const platform::Variant& kurs) {
  // Going through the value makes the text "0,0000" and the number 0 equal for the caller's test
  // against 0.
  if (kurs.Kind() == platform::VariantKind::kText)
    return WartoscKomorki(kurs.Text()).value_or(0);
  return kurs.Number();
}

}  // namespace

NaglowekDelegacji CzytajNaglowekDelegacji(platform::RecordReader& plik) {
  NaglowekDelegacji n;
  // The argument order is the file format: sixteen items, in the same order as in
  // ZapiszNaglowekDelegacji. A change to one list has to be made in the other too.
  plik.Input(n.NumerDelegacji, n.Nazwisko, n.Imie, n.Pesel, n.Ryczalt, n.Diety, n.Noclegi,
             n.InneWydatki, n.Zaliczka, n.DoWyplaty, n.Pole11, n.Pole12, n.Pole13, n.Pole14,
             n.Pole15, n.SrodekTransportu);
  return n;
}

void ZapiszNaglowekDelegacji(platform::RecordWriter& plik, const NaglowekDelegacji& n) {
  plik.Write(n.NumerDelegacji, n.Nazwisko, n.Imie, n.Pesel, n.Ryczalt, n.Diety, n.Noclegi,
             n.InneWydatki, n.Zaliczka, n.DoWyplaty, n.Pole11, n.Pole12, n.Pole13, n.Pole14,
             n.Pole15, n.SrodekTransportu);
}

PozycjaDelegacji CzytajPozycjeDelegacji(platform::RecordReader& plik) {
  PozycjaDelegacji p;
  // Fifteen items in file order, where IloscDiet comes before Kwota although the grid shows Kwota
  // first. ZapiszPozycjeDelegacji has to keep the same order.
  plik.Input(p.NumerPozycji, p.MiejscowoscWyjazdu, p.DataWyjazdu, p.GodzinaWyjazdu,
             p.MiejscowoscPrzyjazdu, p.DataPrzyjazdu, p.GodzinaPrzyjazdu, p.RazemGodzin, p.Kraj,
             p.Waluta, p.Stawka, p.IloscDiet, p.Kwota, p.KursWaluty, p.WartoscPLN);
  return p;
}

void ZapiszPozycjeDelegacji(platform::RecordWriter& plik, const PozycjaDelegacji& p) {
  plik.Write(p.NumerPozycji, p.MiejscowoscWyjazdu, p.DataWyjazdu, p.GodzinaWyjazdu,
             p.MiejscowoscPrzyjazdu, p.DataPrzyjazdu, p.GodzinaPrzyjazdu, p.RazemGodzin, p.Kraj,
             p.Waluta, p.Stawka, p.IloscDiet, p.Kwota, p.KursWaluty, p.WartoscPLN);
}

PozycjaDelegacji PozycjaZKomorek(const KomorkiPozycji& komorki, int numer) {
  PozycjaDelegacji p;
  // The number comes from the caller; the text in column 0 is not read, so a row showing "7" and
  // passed with 1 becomes leg 1.
  p.NumerPozycji = numer;
  for (const KolumnaPola& k : kKolumnyPol)
    p.*k.pole = komorki[k.kolumna];
  const std::string& kurs = komorki[kKolumnaKursu];
  // The parsed value is used just for this test and the cell's text is what gets stored, so
  // "4,0512" keeps its digits and comma. "0,0000", "" and "kurs" all come out as 0 here and give
  // the bare number 1.
  if (WartoscKomorki(kurs).value_or(0) == 0)
    p.KursWaluty = 1;
  else
    p.KursWaluty = kurs;
  p.WartoscPLN = WartoscKomorki(komorki[kKolumnaWartosciPLN]).value_or(0);
  return p;
}

KomorkiPozycji KomorkiZPozycji(const PozycjaDelegacji& p) {
  KomorkiPozycji komorki;
  komorki[0] = platform::CStr(p.NumerPozycji);
  for (const KolumnaPola& k : kKolumnyPol)
    komorki[k.kolumna] = p.*k.pole;
  // PozycjaZKomorek stores no zero rate, but a leg read from a file or changed in memory may hold
  // one.
  if (WartoscKursu(p.KursWaluty) == 0)
    komorki[kKolumnaKursu] = "1";
  else if (p.KursWaluty.Kind() == platform::VariantKind::kText)
    komorki[kKolumnaKursu] = p.KursWaluty.Text();
  else
    komorki[kKolumnaKursu] = platform::CStr(p.KursWaluty.Number());
  komorki[kKolumnaWartosciPLN] = platform::CStr(p.WartoscPLN);
  return komorki;
}

std::optional<OkresDelegacji> OkresZDaty(const std::string& dataDelegacji) {
  // The check comes first because the cuts below go by position and need two-digit day and month.
  if (!platform::ParseDateText(dataDelegacji))
    return std::nullopt;
  // Mid counts from 1: "15-03-2007" gives "07" from the end and "03" from characters 4 and 5.
  return OkresDelegacji{platform::Right(dataDelegacji, 2), platform::Mid(dataDelegacji, 4, 2)};
}

std::string NazwaDelegacji(long numer, const OkresDelegacji& okres) {
  // The five zeros in front make sure there are five characters to cut: 3 becomes "000003" and
  // then "00003", while 123456 becomes "23456".
  return platform::Right("00000" + std::to_string(numer), 5) + okres.rok + okres.miesiac + ".det";
}

std::string SciezkaDelegacji(long numer, const OkresDelegacji& okres) {
  return SciezkaPlikuDelegacji(NazwaDelegacji(numer, okres));
}

Delegacja CzytajDelegacje(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  Delegacja d;
  d.naglowek = CzytajNaglowekDelegacji(plik);
  // Testing for the end before each leg lets a file with just a header give an empty list.
  while (!plik.Eof())
    d.pozycje.push_back(CzytajPozycjeDelegacji(plik));
  return d;
}

void ZapiszDelegacje(const std::string& sciezka, const Delegacja& delegacja) {
  ZastapPlik(sciezka, SciezkaObok(sciezka, "DeTym.det"), [&](platform::RecordWriter& plik) {
    // The header goes first, since CzytajDelegacje takes the first record as the header and what
    // follows as legs.
    ZapiszNaglowekDelegacji(plik, delegacja.naglowek);
    for (const PozycjaDelegacji& p : delegacja.pozycje)
      ZapiszPozycjeDelegacji(plik, p);
    return true;
  });
}

}  // namespace trelvin
