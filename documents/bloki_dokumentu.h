// The blocks several personnel documents share: the payer heading with its
// widths as parameters, the title, the grammatical-gender endings, the opening
// of the contract of employment and its annex, the amount lines, the paragraphs
// of a ticked box and the signature lines.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "documents/dokument.h"
#include "documents/pracownik_dokumentu.h"

namespace trelvin {

// The widths and variants of the payer heading: the blanks before the place and
// date, the date typed there (the date the document's window shows for it), whether the single
// blank before the street line ends a line of its own, the blanks before the
// title that follows on the heading's last line. The block of a payer's stamp
// has no place and date and no title: the payer's name with the surname, the
// dotted place of the stamp after REGON, the identity card of a payer who is a
// natural person and the stamp's caption.
struct NaglowekPlatnika {
  int odstepMiejsca = 61;
  std::string data{};
  bool liniaPoOdstepie = false;
  int odstepTytulu = 32;
  bool miejscePieczatki = false;
};

// The payer's place and date, name, postal line, street, NIP and REGON, then the
// blanks before the title; or the block of the payer's stamp.
void DopiszNaglowekPlatnika(DokumentRtf& dokument, const NaglowekPlatnika& naglowek = {});

// The title and an empty line, 22 points, bold and underlined.
void DopiszTytul(DokumentRtf& dokument, const std::string& tytul);

// The endings of the words that follow the employee's grammatical gender.
struct KoncowkiRodzaju {
  std::string pierwsza{};  // a Pan|ią, a Pan|em
  std::string druga{};     // Pan|ią, Pan|a
  std::string trzecia{};   // zwan|ą, zwan|y
};

// A woman's endings when `kobieta` (see PracownikKobieta), a man's otherwise.
KoncowkiRodzaju KoncowkiRodzajuOsoby(bool kobieta);

// One ending of a document's own: `kobiety` for a woman, `mezczyzny` for a man.
std::string KoncowkaRodzaju(bool kobieta, const std::string& kobiety, const std::string& mezczyzny);

// The window's fields that the contracts' opening types, as their texts stand.
struct PolaUmowy {
  std::string kierownik{};
  std::string zastepca{};
  std::string stanowisko{};
  std::string okreslenie{};  // "na czas nieokreślony" or "na czas określony"
  std::string etat1{};
  std::string etat2{};
  std::string godzinTygodniowo{};
  std::string dataUmowy{};  // the day the contract is made: the window's "Data umowy"
};

// The opening of the contract of employment ("Zawarta") and of its annex
// ("Zawarty"): the contract's date, the payer, its representatives, the employee with the
// endings of his or her gender and PESEL, the position, the kind of contract
// and the working time, ending in a blank of the normal size.
void DopiszOtwarcieUmowy(DokumentRtf& dokument, const std::string& zawarta, const PolaUmowy& pola,
                         const PracownikDokumentu& pracownik);

// An amount line: the amount as typed and the currency, 16 points, bold.
void DopiszKwote(DokumentRtf& dokument, const std::string& kwota, const std::string& waluta);

// Types the paragraph when the box is ticked or greyed (a value above 0).
void DopiszGdyZaznaczone(int wartoscPola, const std::function<void()>& akapit);

// Types the lines of an amount when its text is not empty; "0" is typed.
void DopiszGdyNiePuste(const std::string& tekst, const std::function<void()>& akapit);

// The four signature lines: the employer's dotted line and its caption on the
// right, the employee's dotted line and its caption on the left.
std::array<std::string, 4> LiniePodpisow();

// The employer's only signature of a certificate or referral: the signer's name
// above the dotted line on the right, and its caption.
void DopiszPodpisPracodawcy(DokumentRtf& dokument, const std::string& kierownik);

}  // namespace trelvin
