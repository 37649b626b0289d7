// The KEDU files' lines, formats, frames, payer block, names and dialogue.
#include "social_insurance/kedu.h"

#include <array>
#include <cmath>
#include <string>

#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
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

}  // namespace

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
  return platform::PadRight(tekst, szerokosc);
}

std::string DataKEDU(const std::string& data) {
  return platform::Left(data, 2) + platform::Mid(data, 4, 2) + platform::Right(data, 4);
}

std::string LiczbaOsobKEDU(int liczba) {
  return PoleKEDU(std::to_string(liczba), 6);
}

std::string StawkaWypadkowaKEDU(double stawka) {
  const double setne = std::floor(BezResztyBinarnej(stawka * 10000) + 0.5);
  const long liczba = static_cast<long>(setne);
  const std::string tekst = (liczba < 0 ? "" : " ") + std::to_string(liczba);
  return platform::Right(platform::Space(4) + tekst, 4);
}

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

std::string PolePlatnikaKEDU(int numer, FormaPlatnikaKEDU forma) {
  const bool dowod = forma.dowod;
  std::string tekst;
  switch (numer) {
    case 1:
      tekst = forma.nipBezOdstepow ? platform::LTrim(NipPlatnika) : NipPlatnika;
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
      tekst = forma.dataZKresek ? DataKEDU(DataUrodzeniaPlatnika)
                                : platform::Left(DataUrodzeniaPlatnika, 8);
      break;
    default:
      break;
  }
  return PoleKEDU(tekst, kPolaPlatnika.at(static_cast<std::size_t>(numer - 1)));
}

void ZapiszPlatnikaKEDU(PlikKEDU& plik, FormaPlatnikaKEDU forma) {
  plik.Linia("<DIPL>");
  for (int numer = 1; numer <= static_cast<int>(kPolaPlatnika.size()); ++numer)
    plik.Linia(PolePlatnikaKEDU(numer, forma));
  plik.Linia("</DIPL>");
}

bool SymbolZestawuDozwolony(const std::string& symbol) {
  return symbol.empty() || ZwyklaNazwa(symbol);
}

std::string SciezkaPlikuRozliczeniowego(const std::string& symbol) {
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && SymbolZestawuDozwolony(symbol));
  return FolderPlatnika() + "\\zus\\" + platform::Right(DataListy, 4) +
         platform::Mid(DataListy, 4, 2) + "~1rozliczeniowe" + symbol + ".KDU";
}

std::string MiesiacKEDU(const std::string& miesiac) {
  static const std::array<const char*, 12> kMiesiace = {
      "Styczeń----", "Luty-------", "Marzec-----", "Kwiecień---", "Maj--------", "Czerwiec---",
      "Lipiec-----", "Sierpień---", "Wrzesień---", "Październik", "Listopad---", "Grudzień---"};
  const int numer = static_cast<int>(platform::Val(miesiac));
  if (numer < 1 || numer > 12)
    return "";
  return kMiesiace.at(static_cast<std::size_t>(numer - 1));
}

std::string TytulZbioruKEDU() {
  return "Wykonuję zbiór KDU do Płatnika za miesiąc " + DataListy;
}

bool PotwierdzZbiorKEDU() {
  return platform::MsgBox("Czy wykonać zbiór na ten miesiąc w Płatniku ",
                          mb::kOkCancel + mb::kQuestion,
                          TytulZbioruKEDU()) == platform::answer::kOk;
}

void PokazWykonanieKEDU(platform::Label& status, platform::Label& komunikat,
                        const std::string& sciezka) {
  platform::MsgBox("Zbior DO PLATNIKA zostal utworzony w BIEZACYM KATALOGU-PODKATALOG ZUS",
                   mb::kExclamation);
  status.SetCaption("Wykonany!");
  komunikat.SetBackColor(kJasnozielony);
  komunikat.SetCaption(" Przejdź do płatnika ZUS i wskaż utworzony plik KDU " +
                       platform::LinuxPath(sciezka).string() +
                       MiesiacKEDU(platform::Mid(DataListy, 4, 2)));
}

void PokazBladKEDU(int numer, int krok) {
  platform::MsgBox(" Bład nr " + std::to_string(numer) + " w linni " + std::to_string(krok) + " " +
                   Nazwisko);
}

}  // namespace trelvin
