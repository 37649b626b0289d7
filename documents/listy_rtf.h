// The two letters the RTF editor builds for its employee, the pay letter
// and the employment certificate, and the steps they share: labels and checks,
// the typing of the pattern, the pay record's search, the letter file stored
// and read back, and the replacement and emphasis steps held as data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "documents/pracownik_dokumentu.h"
#include "platform/rich_text_box.h"
#include "records/rekord_placy.h"

namespace trelvin {

class FrmRTFEdycja;

// The builders the window's load runs; each leaves the letter in rtfDokument.
void TworzAngaz(FrmRTFEdycja& okno);
void TworzZaswiadczenieOZatrudnieniu(FrmRTFEdycja& okno);

// One replacement or emphasis step: the searched text as a whole word, case
// ignored, from `poczatek` (0 the whole text) up to `koniec` (-1 the end); the
// hit stretched up to the next blank when `doOdstepu`; then the sizes and
// switches of the format, then the replacement, when there is one, as plain
// text in the format of what it replaces. A step that finds nothing does nothing.
struct KrokListu {
  std::string szukany{};
  int poczatek = 0;
  int koniec = -1;
  bool doOdstepu = true;
  double rozmiar = 0;  // 0 leaves the size as it is
  bool pogrubienie = false;
  bool kursywa = false;
  bool podkreslenie = false;
  std::optional<std::string> zamiana{};
};
void WykonajKroki(platform::RichTextBox& pole, const std::vector<KrokListu>& kroki);

// The labels with the editor's employee and the three checks of the Word
// documents window's entries (the signatory, the pay, the date), the first
// failing one shown as a critical "Błąd", then the check of its numbers
// (FrmDokumentWord::LiczbyPoprawne). False when a check failed.
bool PrzygotujList(FrmRTFEdycja& okno);

// Types the rows of a pattern at the insertion point, each after the margin.
class PisanieListu {
 public:
  PisanieListu(platform::RichTextBox& pole, int margines);
  // The margin, the text and a line end.
  void Wiersz(const std::string& tekst = "");
  void PusteWiersze(int ile);
  // The margin and the text, the line going on.
  void Poczatek(const std::string& tekst);

 private:
  platform::RichTextBox& pole_;
  std::string margines_;
};

// The letter's head: five empty lines, the place-and-date line `miejsceIData`
// after nine blanks, the payer's name, owner, address, NIP and telephone, five
// empty lines, the addressee "`forma` Imie_i_Nazwisko" (the name is put in by a
// later step) and three empty lines.
void PiszNaglowekListu(PisanieListu& pismo, const std::string& miejsceIData,
                       const std::string& forma);

// The steps that set the employee's first name and surname, trimmed, in bold
// underlined 12-point wherever they stand as words.
std::vector<KrokListu> WyroznieniaImieniaINazwiska(const RekordPlacy& placa);

// Courier in bold, no strike-through, for what is typed from now on.
void UstawFormatPisania(platform::RichTextBox& pole);

// The pay record of the employee in his list's pay file; when found, the box is
// stored as the letter file `przedrostek` & surname & first name & PESEL &
// ".rtf" in the payer's Dokumenty folder (without a PESEL the first free name,
// see NazwaDokumentuOsoby) and read back. Nothing when the file
// ends first, the file is missing ("Brak danych kadrowych !") or the name fails
// the file-name check. Without the Dokumenty folder the save and the reload
// each show "Brak folderu dokumenty !"; with it, a failed save (a full disk) is
// told once with its cause and the file, which stays as it was, and nothing is
// reloaded. The letter goes on as it is.
std::optional<RekordPlacy> ZnajdzPlaceIZapiszList(platform::RichTextBox& pole,
                                                  const std::string& przedrostek,
                                                  const PracownikDokumentu& pracownik);

}  // namespace trelvin
