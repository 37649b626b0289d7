// What the tests of the E 101 pages start from: a fresh shared state, the payer
// ORVETA with list BUDOWA, the chosen employee's personal record in the list's
// person file, a personnel file the test writes, scripted dialogs and a captured
// printer; and readers of a drawn page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/picture.h"
#include "platform/screen_fonts.h"
#include "records/plik_rekordow.h"
#include "records/rekord_kadr.h"
#include "records/rekord_osoby.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin_test {

// A personnel record with the copies of the person record and the personnel
// fields the certificate shows.
inline trelvin::RekordKadr KadryE101(const std::string& nazwisko, const std::string& imie,
                                     const std::string& pesel,
                                     const std::string& obywatelstwo = "POLSKIE",
                                     const std::string& paszport = "") {
  trelvin::RekordKadr rekord;
  rekord.Poczatek = "<Poczatek>";
  rekord.Nazwisko = nazwisko;
  rekord.Imie = imie;
  rekord.Pesel = pesel;
  rekord.Obywatelstwo = obywatelstwo;
  rekord.Paszport = paszport;
  rekord.Koniec = "<koniec>";
  return rekord;
}

// KOWALSKI's personal record with the birth date, address and insurance number
// the certificate shows.
inline trelvin::RekordOsoby OsobaE101() {
  trelvin::RekordOsoby osoba = testkit::Osoba("KOWALSKI", "Jan", "70051212345", 1);
  osoba.DataUrodzenia = "12-05-1970";
  osoba.Ulica = "Polna";
  osoba.NrDomu = "7";
  osoba.SkrPocztowa = "skr. 9";
  osoba.Miejscowosc = "Opatówek";
  osoba.Kod = "62-860";
  osoba.NrUbezpieczenia = "PL700512";
  return osoba;
}

class E101 : public testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = data_.Text();
    trelvin::SkrotPlatnika = "ORVETA";
    trelvin::SkrotListy = "BUDOWA";
    trelvin::ListaWybranejOsoby = "BUDOWA";
    trelvin::DataListy = "31-03-2009";
    std::filesystem::create_directories(data_.Path() / "ORVETA" / "person");
    trelvin::NazwaPlatnika = "ORVETA";
    trelvin::NazwiskoPlatnika = "Wrona";
    trelvin::ImiePlatnika = "Marek";
    trelvin::NipPlatnika = "6181002345";
    trelvin::RegonPlatnika = "250123456";
    trelvin::PeselPlatnika = "61020312345";
    trelvin::TelefonPlatnika = "62 753 11 22";
    trelvin::UlicaPlatnika = "Łąkowa";
    trelvin::NumerDomuPlatnika = "12a";
    trelvin::MiejscowoscPlatnika = "Kalisz";
    trelvin::KodPocztowyPlatnika = "62-800";
    trelvin::KontaktPlatnika = Kontakt("biuro@orveta.pl", "62 753 11 23", "skr. 44");
    ZapiszOsoby({OsobaE101()});
    Wybierz("KOWALSKI", "70051212345");
  }

  void Wybierz(const std::string& nazwisko, const std::string& klucz) {
    trelvin::NazwiskoWybranejOsoby = nazwisko;
    trelvin::IdWybranejOsoby = klucz;
  }

  // The payer's contact text: e-mail in 1-50, fax in 51-70, PO box in 71-100.
  static std::string Kontakt(const std::string& mail, const std::string& faks,
                             const std::string& skrytka) {
    return Dopelnij(mail, 50) + Dopelnij(faks, 20) + Dopelnij(skrytka, 30);
  }

  void ZapiszOsoby(const std::vector<trelvin::RekordOsoby>& rekordy) {
    const std::string sciezka = trelvin::SciezkaPlikuOsob();
    trelvin::ZapiszPlikRekordow(sciezka, trelvin::SciezkaObok(sciezka, trelvin::kTymczasowyOsob),
                                trelvin::ZapiszRekordOsoby, rekordy);
  }

  void ZapiszKadry(const std::vector<trelvin::RekordKadr>& rekordy) {
    const std::string sciezka = trelvin::SciezkaPlikuKadr();
    trelvin::ZapiszPlikRekordow(sciezka, trelvin::SciezkaObok(sciezka, trelvin::kTymczasowyKadr),
                                trelvin::ZapiszRekordKadr, rekordy);
  }

  std::filesystem::path Dokument(const std::string& nazwa) const {
    return data_.Path() / "ORVETA" / "dokumenty" / nazwa;
  }

  testkit::DataFolder data_;
  testkit::ScriptedDialogs dialogi_;
  testkit::PrinterCapture drukarka_;

 private:
  static std::string Dopelnij(const std::string& tekst, std::size_t szerokosc) {
    return tekst + std::string(szerokosc - tekst.size(), ' ');
  }
};

// The texts of a drawn page, in drawing order.
inline std::vector<platform::TextDrawing> NapisyObrazu(const platform::Picture& obraz) {
  std::vector<platform::TextDrawing> napisy;
  for (const platform::Drawing& d : obraz.drawings) {
    if (const auto* napis = std::get_if<platform::TextDrawing>(&d))
      napisy.push_back(*napis);
  }
  return napisy;
}

// Whether the page holds the drawing.
inline bool JestNaObrazie(const platform::Picture& obraz, const platform::Drawing& rysunek) {
  return std::find(obraz.drawings.begin(), obraz.drawings.end(), rysunek) != obraz.drawings.end();
}

// The text drawn at (x, y), or nothing.
inline std::optional<platform::TextDrawing> NapisW(const platform::Picture& obraz, double x,
                                                   double y) {
  for (const platform::TextDrawing& napis : NapisyObrazu(obraz)) {
    if (napis.x == x && napis.y == y)
      return napis;
  }
  return std::nullopt;
}

// Whether the label `tekst` is drawn at height `y` ending 4 pixels before the
// box or value that starts at `xPola`, measured in the font it is drawn in.
inline bool EtykietaPrzedPolem(const platform::Picture& obraz, double xPola, double y,
                               const std::string& tekst) {
  for (const platform::TextDrawing& napis : NapisyObrazu(obraz)) {
    if (napis.y == y && napis.text == tekst)
      return napis.x + platform::CurrentScreenFonts().TextWidth(napis.font, tekst) == xPola - 4;
  }
  return false;
}

// The ticks drawn inside the 15-pixel square at (x, y).
inline int PunktyWKratce(const platform::Picture& obraz, double x, double y) {
  int punkty = 0;
  for (const platform::Drawing& d : obraz.drawings) {
    const auto* p = std::get_if<platform::PointDrawing>(&d);
    if (p != nullptr && p->x > x && p->x < x + 15 && p->y > y && p->y < y + 15)
      ++punkty;
  }
  return punkty;
}

// Whether the empty check square's two outlines at (x, y) are drawn.
inline bool KratkaNarysowana(const platform::Picture& obraz, double x, double y) {
  return JestNaObrazie(obraz, platform::BoxDrawing{x, y, x + 15, y + 15}) &&
         JestNaObrazie(obraz, platform::BoxDrawing{x + 1, y + 1, x + 15, y + 15});
}

// The width and height a bitmap file's header gives, and whether it is one.
struct NaglowekBitmapy {
  bool bitmapa = false;
  std::int32_t szerokosc = 0;
  std::int32_t wysokosc = 0;
};

inline NaglowekBitmapy CzytajNaglowekBitmapy(const std::string& bajty) {
  NaglowekBitmapy naglowek;
  if (bajty.size() < 26)
    return naglowek;
  auto liczba = [&bajty](std::size_t od) {
    std::uint32_t wartosc = 0;
    for (std::size_t i = 0; i < 4; ++i)
      wartosc |= static_cast<std::uint32_t>(static_cast<unsigned char>(bajty[od + i])) << (8 * i);
    return static_cast<std::int32_t>(wartosc);
  };
  naglowek.bitmapa = bajty.compare(0, 2, "BM") == 0;
  naglowek.szerokosc = liczba(18);
  naglowek.wysokosc = liczba(22);
  return naglowek;
}

}  // namespace trelvin_test
