// The KEDU files' lines, formats, checked number fields, frames, payer block,
// names and dialogue.
#include "social_insurance/kedu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "annual_cards/siatki_kartoteki.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The widths of a document header's twelve blank fields.
constexpr std::array<std::size_t, 12> kPolaNaglowkaDokumentu = {51, 8,  8, 8,  24, 8,
                                                                24, 24, 8, 24, 24, 1};

// The widths of the payer block's fields 1 to 12.
constexpr std::array<std::size_t, 12> kPolaPlatnika = {10, 14, 11, 1, 9, 31, 31, 22, 8, 16, 16, 2};

// The names of the payer block's identifiers, written whole or refused; the
// fields without a name are names the field may cut, or texts that always fit.
constexpr std::array<std::string_view, 12> kIdentyfikatoryPlatnika = {
    "NIP", "REGON", "PESEL", "", "numer dowodu osobistego", "", "", "", "", "", "", ""};

// Which of them are written as NumerKEDU writes a tax id, PESEL or identity card.
constexpr std::array<bool, 12> kNumeryPlatnika = {true,  false, true,  false, true,  false,
                                                  false, false, false, false, false, false};

// The widest amount field. Grosze are 32-bit whole numbers, ten digits and a
// sign at most, so this width holds every amount whole: a narrower field holds
// the amount when the characters it drops are leading zeros.
constexpr std::size_t kNajszerszaKwota = 12;

// "1 znak", "2 znaki", "5 znaków", "22 znaki", "12 znaków".
std::string LiczbaZnakow(std::size_t liczba) {
  // The tens digit keeps the teens out of the "znaki" form: 22 gives units 2 and tens 2, so
  // "znaki", while 12 and 112 both give tens 1 and fall to "znaków". The singular needs exactly 1,
  // so 21 is "znaków" too.
  const std::size_t jednosci = liczba % 10;
  const std::size_t dziesiatki = liczba % 100 / 10;
  const char* odmiana = liczba == 1                                         ? "znak"
                        : jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? "znaki"
                                                                            : "znaków";
  return std::to_string(liczba) + " " + odmiana;
}

// Kwota and Calkowita turn only an overflow into a refused field; a runtime error with another
// number is thrown on unchanged.
bool PrzepelnienieLiczby(const platform::RuntimeError& blad) {
  return blad.Number() == platform::err::kOverflow;
}

// Why the refused field cannot be written, and where its value is mended.
std::string PowodOdmowy(const PoleZaDuzeKEDU& odmowa) {
  using Rodzaj = PoleZaDuzeKEDU::Rodzaj;
  // The wording depends on which parts of the refusal are filled in. A too-large refusal with a
  // number is an identifier or rate that is too long; without one it is a value with no text to
  // show. With no person named, the first is put down to the payer and the rest to the whole set.
  const bool zaDlugiNumer = odmowa.rodzaj == Rodzaj::kZaDuze && !odmowa.numer.empty();
  const bool platnika = odmowa.osoba.empty() && zaDlugiNumer;
  const bool zestawu = odmowa.osoba.empty() && !zaDlugiNumer;
  const std::string czyje = zestawu ? "zestawu" : (platnika ? "płatnika" : "osoby " + odmowa.osoba);
  const std::string pole = "pole „" + odmowa.pole + "” " + czyje;
  switch (odmowa.rodzaj) {
    case Rodzaj::kUjemne:
      return pole + " ma wartość ujemną (" + odmowa.numer +
             "), której zbiór nie przyjmuje. Popraw dane " +
             (zestawu ? "osób w zestawie składek." : "tej osoby.");
    case Rodzaj::kBrakNumeru:
      return "osoba " + odmowa.osoba + " nie ma " + odmowa.pole +
             ", więc nie można jej wskazać w zbiorze. Popraw dane tej osoby.";
    case Rodzaj::kKodPocztowy:
      return pole + " (" + odmowa.numer +
             ") nie jest kodem pocztowym z pięciu cyfr. Popraw dane tej osoby.";
    case Rodzaj::kZaDuze:
      break;
  }
  if (!zaDlugiNumer)
    return pole + " ma wartość za dużą, by ją zapisać. Popraw dane " +
           (zestawu ? "osób" : "tej osoby") + " w zestawie składek.";
  // The length is counted with platform::Len, the same measure IdentyfikatorKEDU refuses by, so
  // the message and the check agree on letters outside ASCII.
  return pole + " ma " + LiczbaZnakow(platform::Len(odmowa.numer)) + " (" + odmowa.numer +
         "), a mieści " + std::to_string(odmowa.szerokosc) +
         ". Ucięte byłoby błędne. Popraw dane " + (platnika ? "płatnika." : "tej osoby.");
}

}  // namespace

// The code page must stay the one that ZapiszNaglowekKEDU declares in the strona.kodowa entity, or
// Polish letters in names would be read wrongly.
PlikKEDU::PlikKEDU(const std::string& sciezka)
    : plik_(sciezka, platform::WriteMode::kOutput, platform::CodePage::kIso8859_2) {}

void PlikKEDU::Linia(std::string_view tekst) {
  plik_.PrintLine(tekst);
}

void PlikKEDU::Pole(std::string_view tekst, std::size_t szerokosc) {
  plik_.PrintLine(PoleKEDU(tekst, szerokosc));
}

void PlikKEDU::Puste(std::size_t szerokosc) {
  plik_.PrintLine(platform::Space(szerokosc));
}

void PlikKEDU::Close() {
  plik_.Close();
}

std::string PoleKEDU(std::string_view tekst, std::size_t szerokosc) {
  std::string wiersz(tekst);
  // Each field is one line of the file, so a line break inside a value would push every later
  // field out of place. Each break character becomes one space, so "a\r\nb" keeps its length of
  // four.
  std::replace_if(
      wiersz.begin(), wiersz.end(), [](char znak) { return znak == '\r' || znak == '\n'; }, ' ');
  return platform::PadRight(wiersz, szerokosc);
}

LiczbyKEDU::LiczbyKEDU(std::string osoba) : osoba_(std::move(osoba)) {}

// The amount is first written in grosze at the full twelve characters, then cut from the left to
// the field's width. For width 8 four characters are dropped: "000000123456" has its first
// non-zero digit at index 6, so it fits and gives "00123456"; a non-zero digit among the first
// four is refused. A zero amount always fits. A width above twelve still returns twelve
// characters.
std::string LiczbyKEDU::Kwota(const platform::Variant& kwota, std::size_t szerokosc,
                              std::string_view pole) const {
  std::string pelna;
  try {
    pelna = KwotaWGroszach12(kwota);
  } catch (const platform::RuntimeError& blad) {
    if (!PrzepelnienieLiczby(blad))
      throw;
    Odmow(pole);
  }
  // The sign is tested before the width. The minus is not a zero, so in a narrow field it could
  // otherwise be reported as an amount that is too large.
  if (pelna.find('-') != std::string::npos)
    OdmowUjemnej(platform::FormatNumber(kwota.Number(), "0.00"), pole);
  const std::size_t pominiete = kNajszerszaKwota - std::min(szerokosc, kNajszerszaKwota);
  if (pelna.find_first_not_of('0') < pominiete)
    Odmow(pole);
  return pelna.substr(pominiete);
}

// The result is not padded, and a minus sign counts towards the width: -12 needs three characters.
// Odmow always throws, so the empty text left by an overflow is never measured or returned.
std::string LiczbyKEDU::Calkowita(double liczba, std::size_t szerokosc,
                                  std::string_view pole) const {
  std::string tekst;
  try {
    tekst = std::to_string(platform::CLng(liczba));
  } catch (const platform::RuntimeError& blad) {
    if (!PrzepelnienieLiczby(blad))
      throw;
    Odmow(pole);
  }
  if (tekst.size() > szerokosc)
    Odmow(pole);
  return tekst;
}

// Calkowita serves here only as a check, and the returned text is formatted anew from the number.
// The sign needs its own test because -5 is two characters long and passes the width; -10 is three
// and is already refused as too large.
std::string LiczbyKEDU::DwieCyfry(double liczba, std::string_view pole) const {
  const std::string tekst = Calkowita(liczba, 2, pole);
  if (tekst.front() == '-')
    OdmowUjemnej(tekst, pole);
  return LiczbaZZerami2(liczba);
}

void LiczbyKEDU::Odmow(std::string_view pole) const {
  throw PoleZaDuzeKEDU{osoba_, std::string(pole), "", 0};
}

void LiczbyKEDU::OdmowUjemnej(const std::string& wartosc, std::string_view pole) const {
  throw PoleZaDuzeKEDU{osoba_, std::string(pole), wartosc, 0, PoleZaDuzeKEDU::Rodzaj::kUjemne};
}

// The largest amount whose grosze fill the field with nines: width 8 gives 99999999 grosze, or
// 999999.99. It looks at the digits alone, not at the 32-bit range that Kwota works in.
double NajwiekszaKwotaKEDU(std::size_t szerokosc) {
  return (std::pow(10.0, static_cast<double>(szerokosc)) - 1) / 100;
}

// When both names are blank the result is a single space, not an empty text, so PowodOdmowy still
// words the refusal as one about a person.
std::string OsobaKEDU(const std::string& nazwisko, const std::string& imie) {
  return platform::Trim(nazwisko) + " " + platform::Trim(imie);
}

// Trailing spaces are dropped before measuring, so padding never causes a refusal, but leading
// spaces count. A number that is too long is refused, because a shortened identifier would look
// valid and be wrong.
std::string IdentyfikatorKEDU(std::string_view tekst, std::size_t szerokosc,
                              const std::string& osoba, std::string_view pole) {
  const std::string numer = platform::RTrim(tekst);
  if (platform::Len(numer) > szerokosc)
    throw PoleZaDuzeKEDU{osoba, std::string(pole), numer, szerokosc};
  return PoleKEDU(numer, szerokosc);
}

// Separators go before the length is checked: "123-456-78-90" has thirteen characters but leaves
// ten digits, which fit a field of ten. Lower-case letters, as in an identity card number, are
// raised to capitals.
std::string NumerKEDU(std::string_view tekst, std::size_t szerokosc, const std::string& osoba,
                      std::string_view pole) {
  std::string numer;
  std::copy_if(tekst.begin(), tekst.end(), std::back_inserter(numer), [](char znak) {
    return std::string_view("- \t\r\n").find(znak) == std::string_view::npos;
  });
  return IdentyfikatorKEDU(platform::UCase(numer), szerokosc, osoba, pole);
}

std::string KodPocztowyKEDU(const std::string& kod, const std::string& osoba) {
  constexpr std::size_t kCyfry = 5;
  const std::string tekst = platform::Trim(kod);
  // A blank code is allowed and becomes a blank field; only a code that is filled in has to be
  // valid.
  if (tekst.empty())
    return platform::Space(kCyfry);
  const auto cyfra = [](char znak) { return znak >= '0' && znak <= '9'; };
  std::string cyfry;
  std::copy_if(tekst.begin(), tekst.end(), std::back_inserter(cyfry), cyfra);
  // Five digits in all, two at the start and three at the end: nothing but the
  // separator stands between them.
  const bool kod5 = cyfry.size() == kCyfry && cyfra(tekst[0]) && cyfra(tekst[1]) &&
                    std::all_of(tekst.end() - 3, tekst.end(), cyfra);
  if (!kod5)
    throw PoleZaDuzeKEDU{osoba, "kod pocztowy", tekst, kCyfry,
                         PoleZaDuzeKEDU::Rodzaj::kKodPocztowy};
  return cyfry;
}

// The missing number's name is placed after "nie ma" in PowodOdmowy, so callers must pass it in
// the genitive.
void OdmowBrakuNumeruKEDU(const std::string& osoba, std::string_view brakujace) {
  throw PoleZaDuzeKEDU{osoba, std::string(brakujace), "", 0, PoleZaDuzeKEDU::Rodzaj::kBrakNumeru};
}

// PowodOdmowy's text continues the sentence after the colon, which is why its variants begin in
// lower case.
void PokazOdmoweKEDU(const PoleZaDuzeKEDU& odmowa, const std::string& tytul) {
  platform::MsgBox("Zbiór KDU nie został utworzony: " + PowodOdmowy(odmowa), mb::kExclamation,
                   tytul);
}

// Expects a bare file name, not a path, and ignores letter case.
bool PlikRoboczyKEDU(std::string_view nazwa) {
  const std::string wielkimi = platform::UCase(nazwa);
  return wielkimi == platform::UCase(kRoboczyKEDU) ||
         wielkimi == platform::UCase(kDrugiRoboczyKEDU);
}

// Empty paths and files that do not exist are skipped, so this can be called at whatever stage the
// work stopped. An error while deleting goes on to the caller and leaves the remaining paths
// untouched.
void UsunRoboczeKEDU(std::initializer_list<std::string> sciezki) {
  for (const std::string& sciezka : sciezki) {
    if (!sciezka.empty() && platform::FileExists(sciezka))
      platform::Kill(sciezka);
  }
}

// Takes the characters by position, counted from 1, so "31-12-2004" becomes "31122004". The
// separators are not checked.
std::string DataKEDU(const std::string& data) {
  return platform::Left(data, 2) + platform::Mid(data, 4, 2) + platform::Right(data, 4);
}

// The empty person makes a refusal speak of the whole set. The number stands at the left of the
// field, so 12 is followed by four spaces.
std::string LiczbaOsobKEDU(int liczba) {
  constexpr std::size_t kSzerokosc = 6;
  return PoleKEDU(LiczbyKEDU(std::string{}).Calkowita(liczba, kSzerokosc, "liczba osób"),
                  kSzerokosc);
}

// The rate is a fraction, written in hundredths of a percent: 0.0193 gives 193 and the field "
// 193". The binary remainder is removed before rounding so that a value on the half does not fall
// to the wrong side. A non-negative number carries a leading space, leaving three digits: 1000 is
// refused, and the message gives the width as 3.
std::string StawkaWypadkowaKEDU(double stawka) {
  const double setne = std::floor(BezResztyBinarnej(stawka * 10000) + 0.5);
  const std::int32_t liczba = platform::CLng(setne);
  const std::string tekst = (liczba < 0 ? "" : " ") + std::to_string(liczba);
  constexpr std::size_t kSzerokosc = 4;
  if (tekst.size() > kSzerokosc)
    throw PoleZaDuzeKEDU{"", "stopa procentowa składki wypadkowej", platform::Trim(tekst),
                         kSzerokosc - 1};
  return platform::Right(platform::Space(kSzerokosc) + tekst, kSzerokosc);
}

// The date has its month at characters 4 and 5 and its year in the last four, so "01-03-2004"
// gives "51032004" for set "Z" and "01032004" for any other.
std::string IdentyfikatorDokumentuKEDU(const std::string& zestaw, const std::string& dataListy) {
  return (zestaw == "Z" ? "51" : "01") + platform::Mid(dataListy, 4, 2) +
         platform::Right(dataListy, 4);
}

std::string PierwszaLiniaKEDU13() {
  return "<!DOCTYPE KEDU PUBLIC '-//ZUS//DTD KEDU 1.3//PL'[";
}

std::string DrugaLiniaKEDU13() {
  return "<!ENTITY wersja '001.300' >";
}

// The document type, the version entity and the width of the "BRAK" field all change with the
// version and must be kept in step.
void ZapiszNaglowekKEDU(PlikKEDU& plik, WersjaKEDU wersja) {
  const bool wersja13 = wersja == WersjaKEDU::k13;
  plik.Linia(wersja13 ? PierwszaLiniaKEDU13()
                      : "<!DOCTYPE KEDU PUBLIC '-//ZUS//DTD KEDU 1.2//PL'[");
  plik.Linia(wersja13 ? DrugaLiniaKEDU13() : "<!ENTITY wersja '001.200' >");
  plik.Linia("<!ENTITY strona.kodowa 'ISO 8859-2' >]>");
  plik.Linia("<KEDU>");
  plik.Linia("<naglowek.KEDU>");
  for (std::size_t szerokosc : {51, 8, 24, 24})
    plik.Puste(szerokosc);
  plik.Pole("BRAK", wersja13 ? 32 : 4);
  plik.Linia("</naglowek.KEDU>");
}

void ZapiszStopkeKEDU(PlikKEDU& plik) {
  plik.Linia("<stopka.KEDU>");
  plik.Linia("</stopka.KEDU>");
  plik.Linia("</KEDU>");
}

// Opens two nested elements, the outer one with ".DP". ZamknijDokumentKEDU must follow with the
// same name, since it closes the inner element, writes the document footer and then closes the
// outer one.
void OtworzDokumentKEDU(PlikKEDU& plik, const std::string& nazwa, std::string_view pole13,
                        std::string_view pole14) {
  plik.Linia("<" + nazwa + ".DP>");
  plik.Linia("<naglowek.DP>");
  for (std::size_t szerokosc : kPolaNaglowkaDokumentu)
    plik.Puste(szerokosc);
  plik.Pole(pole13, 1);
  plik.Pole(pole14, 32);
  plik.Linia("</naglowek.DP>");
  plik.Linia("<" + nazwa + ">");
}

void ZamknijDokumentKEDU(PlikKEDU& plik, const std::string& nazwa) {
  plik.Linia("</" + nazwa + ">");
  plik.Linia("<stopka.DP>");
  plik.Linia("</stopka.DP>");
  plik.Linia("</" + nazwa + ".DP>");
}

// A date with hyphens at characters 3 and 6 loses them; other text is cut to eight characters, the
// width of field 9, so a date already written as eight digits passes unchanged.
std::string DataUrodzeniaPlatnikaKEDU() {
  const std::string data = platform::Trim(DataUrodzeniaPlatnika);
  const bool zKreskami = platform::Len(data) == 10 && platform::Mid(data, 3, 1) == "-" &&
                         platform::Mid(data, 6, 1) == "-";
  return zKreskami ? DataKEDU(data) : platform::Left(data, 8);
}

// Fields 4 and 5 depend on the form: 4 holds "1" only when an identity card number is there to go
// into 5. Fields 10 to 12 come out blank. A number outside 1 to 12 throws from the at() lookups.
std::string PolePlatnikaKEDU(int numer, FormaPlatnikaKEDU forma) {
  const bool dowod = forma.dowod;
  std::string tekst;
  switch (numer) {
    case 1:
      tekst = NipPlatnika;
      break;
    case 2:
      tekst = RegonPlatnika;
      break;
    case 3:
      tekst = PeselPlatnika;
      break;
    case 4:
      tekst = dowod && !DowodPlatnika.empty() ? "1" : "";
      break;
    case 5:
      tekst = dowod ? DowodPlatnika : "";
      break;
    case 6:
      tekst = NazwaSkroconaPlatnika;
      break;
    case 7:
      tekst = NazwiskoPlatnika;
      break;
    case 8:
      tekst = ImiePlatnika;
      break;
    case 9:
      tekst = DataUrodzeniaPlatnikaKEDU();
      break;
    default:
      break;
  }
  const std::size_t indeks = static_cast<std::size_t>(numer - 1);
  const std::size_t szerokosc = kPolaPlatnika.at(indeks);
  const std::string_view identyfikator = kIdentyfikatoryPlatnika.at(indeks);
  // REGON has a name but is not among these numbers, so it is measured with its separators as
  // typed, while NIP, PESEL and the identity card lose theirs first.
  if (kNumeryPlatnika.at(indeks))
    return NumerKEDU(tekst, szerokosc, "", identyfikator);
  if (!identyfikator.empty())
    return IdentyfikatorKEDU(tekst, szerokosc, "", identyfikator);
  return PoleKEDU(tekst, szerokosc);
}

// The fields arrive already padded, so they go out as plain lines. A refused identifier throws
// partway through the block, with the earlier lines already printed.
void ZapiszPlatnikaKEDU(PlikKEDU& plik, FormaPlatnikaKEDU forma) {
  plik.Linia("<DIPL>");
  for (int numer = 1; numer <= static_cast<int>(kPolaPlatnika.size()); ++numer)
    plik.Linia(PolePlatnikaKEDU(numer, forma));
  plik.Linia("</DIPL>");
}

bool SymbolZestawuDozwolony(const std::string& symbol) {
  return symbol.empty() || ZwyklaNazwa(symbol);
}

// The names are checked before the path is built from them. The period is turned round to year
// then month, so "01-03-2004" gives "200403".
std::string SciezkaPlikuRozliczeniowego(const std::string& symbol, const std::string& dataListy) {
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && SymbolZestawuDozwolony(symbol));
  return SciezkaPlikuRozliczeniowegoKedu(
      platform::Right(dataListy, 4) + platform::Mid(dataListy, 4, 2), symbol);
}

// The hyphens pad each name to the eleven letters of "Październik". A text that does not give a
// month from 1 to 12 returns an empty name instead of failing.
std::string MiesiacKEDU(const std::string& miesiac) {
  static const std::array<const char*, 12> kMiesiace = {
      "Styczeń----", "Luty-------", "Marzec-----", "Kwiecień---", "Maj--------", "Czerwiec---",
      "Lipiec-----", "Sierpień---", "Wrzesień---", "Październik", "Listopad---", "Grudzień---"};
  const int numer = static_cast<int>(platform::Val(miesiac));
  if (numer < 1 || numer > 12)
    return "";
  return kMiesiace.at(static_cast<std::size_t>(numer - 1));
}

std::string TytulZbioruKEDU(const std::string& dataListy) {
  return "Wykonuję zbiór KDU do Płatnika za miesiąc " + dataListy;
}

// Only the OK answer returns true; cancelling means the file is not to be made.
bool PotwierdzZbiorKEDU(const std::string& dataListy) {
  return platform::MsgBox("Czy wykonać zbiór na ten miesiąc w Płatniku ",
                          mb::kOkCancel + mb::kQuestion,
                          TytulZbioruKEDU(dataListy)) == platform::answer::kOk;
}

void PokazWykonanieKEDU(platform::Label& status, platform::Label& komunikat,
                        const std::string& sciezka, const std::string& dataListy) {
  platform::MsgBox("Zbior DO PLATNIKA zostal utworzony" + ZapisanoWPliku(sciezka),
                   mb::kExclamation);
  status.SetCaption("Wykonany!");
  komunikat.SetBackColor(kJasnozielony);
  komunikat.SetCaption(" Przejdź do płatnika ZUS i wskaż utworzony plik KDU " +
                       SciezkaNaDysku(sciezka) + MiesiacKEDU(platform::Mid(dataListy, 4, 2)));
}

// The working files are removed before the message is shown, and a failure there is swallowed so
// that the user still sees the original error.
void PokazBladKEDU(int numer, int krok, const std::string& nazwisko,
                   const std::string& sciezkaKoncowa, std::initializer_list<std::string> robocze) {
  try {
    UsunRoboczeKEDU(robocze);
  } catch (const platform::RuntimeError&) {
    // A working file that cannot be removed now goes with the clean-up at the next start.
  }
  platform::MsgBox(TrescBledu(
      numer,
      " Bład nr " + std::to_string(numer) + " w linni " + std::to_string(krok) + " " + nazwisko,
      sciezkaKoncowa));
}

}  // namespace trelvin
