// The document writer: the typed pieces with their formats, the file's name and
// its writing, and the word processor that opens it.
#include "documents/dokument.h"

#include <string>

#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "documents/sesja_dokumentow.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// The tests compare this font name character by character in DokumentTest's Format helper, so a
// change here has to be made there too.
constexpr char kCzcionkaDokumentu[] = "Curier New";
constexpr char kTymczasowyDokumentu[] = "dokument.tmp";

// Tests whether each setting is present, not its value: Bold = false switches bold off, while a
// Bold left unset keeps what the format had.
void Zastosuj(platform::CharFormat& format, const UstawieniaCzcionki& ustawienia) {
  if (ustawienia.Size)
    format.fontSize = *ustawienia.Size;
  if (ustawienia.Bold)
    format.bold = *ustawienia.Bold;
  if (ustawienia.Italic)
    format.italic = *ustawienia.Italic;
  if (ustawienia.Underline)
    format.underline = *ustawienia.Underline;
}

// Whether the path names a program of the Windows the documents were first made
// on ("C:\...\WinWord.exe" of older defaults), which this system cannot start.
bool ProgramWindows(const std::string& program) {
  // Lower-cased first, so that "WINWORD.EXE" is recognised by the ".exe" comparison below as well.
  const std::string male = platform::LCase(program);
  return platform::InStr(male, "\\") > 0 || platform::Mid(male, 2, 1) == ":" ||
         platform::Right(male, 4) == ".exe";
}

}  // namespace

DokumentRtf::DokumentRtf(double rozmiar, bool pogrubiony, bool podkreslony) {
  koniec_.fontName = kCzcionkaDokumentu;
  koniec_.fontSize = rozmiar;
  koniec_.bold = pogrubiony;
  koniec_.underline = podkreslony;
}

// Decoded to code points before it is appended, because the formats are counted per character: "ż"
// is two bytes of UTF-8 but takes one format.
void DokumentRtf::DopiszTekst(std::string_view tekst) {
  const std::u32string znaki = platform::DecodeUtf8(tekst);
  tresc_.text += znaki;
  // Keeps formats exactly as long as text, one entry per character; code that looks a format up by
  // a position in the text relies on it.
  tresc_.formats.insert(tresc_.formats.end(), znaki.size(), koniec_);
}

// The settings must be applied before the text is appended, since DopiszTekst copies the format at
// the end for each character.
void DokumentRtf::DopiszFormatowany(std::string_view tekst, const UstawieniaCzcionki& ustawienia) {
  FormatujKoniec(ustawienia);
  DopiszTekst(tekst);
}

void DokumentRtf::FormatujKoniec(const UstawieniaCzcionki& ustawienia) {
  Zastosuj(koniec_, ustawienia);
}

bool SprawdzNazwePliku(const std::string& nazwa) {
  if (CzescNazwyPliku(nazwa))
    return true;
  platform::MsgBox("Niedozwolona nazwa pliku: " + nazwa,
                   platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
  return false;
}

std::string NazwaDokumentuOsoby(const std::string& folder, const std::string& poczatek,
                                const std::string& klucz) {
  std::string nazwa = poczatek + klucz + ".rtf";
  if (!platform::Trim(klucz).empty())
    return nazwa;
  // With "Umowa0903.rtf" and "Umowa0903_2.rtf" taken, the loop tries 2, finds it taken, and stops
  // at "Umowa0903_3.rtf".
  for (int numer = 2; platform::FileExists(folder + "\\" + nazwa); ++numer)
    nazwa = poczatek + "_" + std::to_string(numer) + klucz + ".rtf";
  return nazwa;
}

bool MoznaZapisacDokument(const std::string& folder, const std::string& nazwa) {
  // The question is asked only when the file exists; for a free name the first operand already
  // gives true.
  return !platform::FileExists(folder + "\\" + nazwa) ||
         platform::MsgBox("Plik " + nazwa + " już jest w folderze " + SciezkaNaDysku(folder) +
                              ". Czy zastąpić go tym dokumentem?",
                          platform::mb::kYesNo + platform::mb::kQuestion,
                          "Informacja o zapisie") == platform::answer::kYes;
}

bool UstalNazwePlikuDokumentu(const std::string& tekstDokumentu, std::size_t dlugoscPrzedrostka,
                              const PracownikDokumentu& pracownik) {
  // "Umowa o prace" with a prefix of 5 and period "0903" gives "Umowa0903".
  const std::string poczatek = platform::Left(tekstDokumentu, dlugoscPrzedrostka) + pracownik.Okres;
  // Checked before the folder is searched, so a key such as "..\x" never becomes part of a path.
  // The "_2" that may be added later brings in no separator.
  if (!SprawdzNazwePliku(poczatek + pracownik.Id + ".rtf"))
    return false;
  const std::string folder = FolderDokumentow();
  const std::string nazwa = NazwaDokumentuOsoby(folder, poczatek, pracownik.Id);
  if (!MoznaZapisacDokument(folder, nazwa))
    return false;
  // Assigned only after both checks have passed, which is what leaves the former name in place on
  // a refusal.
  NazwaPlikuDokumentu = folder + "\\" + nazwa;
  return true;
}

void ZapiszDokument(const DokumentRtf& dokument, const std::string& sciezka) {
  const std::string rtf = platform::WriteRtf(dokument.Tresc(), 0, dokument.Tresc().text.size());
  ZapiszCalyPlik(sciezka, kTymczasowyDokumentu,
                 [&](platform::RecordWriter& plik) { plik.Print(rtf); });
}

void OtworzDokument(const std::string& program, const std::string& sciezka) {
  // The program and the desktop need the path in the form of this system, not with the backslashes
  // used elsewhere here.
  const std::string plik = platform::LinuxPath(sciezka).string();
  if (platform::Trim(program).empty() || ProgramWindows(program))
    platform::OpenWithDefaultProgram(plik);
  else
    platform::StartProgram({program, plik});
}

}  // namespace trelvin
