// The document writer the personnel documents are typed with: a document being
// built as formatted text, its two typing operations and the formatting of its
// end, the name of its file in the payer's documents folder, its writing as RTF
// and its opening in the word processor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "documents/pracownik_dokumentu.h"
#include "platform/rtf.h"

namespace trelvin {

// Font settings of a typed piece; a setting left out is kept as it was.
struct UstawieniaCzcionki {
  std::optional<double> Size{};
  std::optional<bool> Bold{};
  std::optional<bool> Italic{};
  std::optional<bool> Underline{};
};

// A line end inside a typed text: it ends a paragraph of the document.
inline constexpr char kNowaLinia[] = "\r\n";

class DokumentRtf {
 public:
  // A new, empty document whose text takes the base font "Curier New" of
  // `rozmiar` points, bold and underlined as given.
  explicit DokumentRtf(double rozmiar, bool pogrubiony = false, bool podkreslony = false);

  // Appends the text in the format set last at the end of the document.
  void DopiszTekst(std::string_view tekst);
  // Appends the text in that format, applies the settings to it, and they
  // become the format at the end.
  void DopiszFormatowany(std::string_view tekst, const UstawieniaCzcionki& ustawienia);
  // Settings without text: they become the format at the end, for what follows.
  void FormatujKoniec(const UstawieniaCzcionki& ustawienia);

  const platform::RichText& Tresc() const { return tresc_; }

 private:
  platform::RichText tresc_;
  platform::CharFormat koniec_;
};

// Whether a file name built from data stays inside its folder (no "\\", "/",
// ":" or ".."); one that does not shows "Niedozwolona nazwa pliku: " and the
// name, titled "Błąd", with the critical icon.
bool SprawdzNazwePliku(const std::string& nazwa);

// The file name of an employee's document in `folder` (the system's path form):
// `poczatek`, the employee's key and ".rtf". A key of blanks or nothing does not
// tell employees apart, so when that name is taken already the first free one
// with "_2", "_3", ... before the key is given instead: a document of another
// employee is never overwritten. A keyed employee's own document is.
std::string NazwaDokumentuOsoby(const std::string& folder, const std::string& poczatek,
                                const std::string& klucz);

// Whether a document may be written as `nazwa` in `folder` (the system's path
// form): no file of that name is there, or the user answers Yes to "Plik
// <nazwa> już jest w folderze <folder>. Czy zastąpić go tym dokumentem?",
// titled "Informacja o zapisie": a document, perhaps edited since in another
// program, is never replaced without his word.
bool MoznaZapisacDokument(const std::string& folder, const std::string& nazwa);

// Sets NazwaPlikuDokumentu of a build: the payer's dokumenty folder, the first
// `dlugoscPrzedrostka` characters of the document's text, the employee's list
// period and key and ".rtf" (for an employee without a key the first free name,
// see NazwaDokumentuOsoby). A part that would reach outside the folder ("\",
// "/", ":" or "..") shows "Niedozwolona nazwa pliku: " and the name, titled
// "Błąd", and returns false with the name unchanged; so does a name taken
// already that the user does not let the document replace
// (MoznaZapisacDokument).
bool UstalNazwePlikuDokumentu(const std::string& tekstDokumentu, std::size_t dlugoscPrzedrostka,
                              const PracownikDokumentu& pracownik);

// Writes the document as RTF, whole, at `sciezka` (the system's path form)
// through a temporary file put in its place in one step; a missing folder is
// made. Errors of the file system go on to the caller with the file unchanged.
void ZapiszDokument(const DokumentRtf& dokument, const std::string& sciezka);

// Opens the file (the system's path form) in the program named by `program`,
// the file its one argument; with `program` empty or naming a Windows program
// (a drive, a "\" or ".exe"), in the desktop's program for the file. A program
// that cannot be started is error 53, 70 or 5.
void OtworzDokument(const std::string& program, const std::string& sciezka);

}  // namespace trelvin
