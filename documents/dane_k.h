// The payer's document defaults file daneK.dat in its Platnik folder: 24 lines,
// each one quoted text but lines 16 to 23, which are empty. Its reader and its
// writer, which writes the file whole through a temporary file.
#pragma once

#include <string>

namespace trelvin {

struct DaneK {
  std::string SkrotPlatnika{};  // line 1: written, never read back into the program
  std::string Kierownik{};
  std::string Zastepca{};
  std::string NazwiskoPlatnika{};
  std::string Stanowisko{};
  std::string Obowiazki{};
  std::string Poczatek{};
  std::string Od{};
  std::string Do{};
  std::string Etat1{};
  std::string Etat2{};
  std::string Okreslenie{};
  std::string Placa{};
  std::string Funkcyjny{};
  std::string GodzinTygodniowo{};  // line 15
  std::string SciezkaDoWord{};     // line 24: the word processor that opens documents

  bool operator==(const DaneK&) const = default;
};

// Reads the 24 lines. Errors: 53 no file, 76 no folder, 62 fewer lines.
DaneK CzytajDaneK(const std::string& sciezka);

// Writes the 24 lines as the new whole file, through daneK.tmp beside it, in
// Windows-1250 with CR LF; a missing folder is made.
void ZapiszDaneK(const std::string& sciezka, const DaneK& dane);

}  // namespace trelvin
