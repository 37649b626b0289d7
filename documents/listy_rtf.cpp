// The steps the RTF editor's two letters share: labels and checks, typing the
// pattern, the pay record and the letter file, the replacement and emphasis
// steps.
#include "documents/listy_rtf.h"

#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/dokument.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_rtf_edycja.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr char kKoniecWiersza[] = "\r\n";

// The numbers that mean the file or its folder cannot be reached. Both wrappers below turn them
// into a message and pass other errors on.
bool BladSciezkiLubPliku(int numer) {
  return numer == platform::err::kFileNotFound || numer == platform::err::kPermissionDenied ||
         numer == platform::err::kPathFileAccess || numer == platform::err::kPathNotFound;
}

// A failure of the letter file is shown and the builder goes on; any other
// failure ends it.
template <class Operacja>
void NaPlikuListu(Operacja operacja) {
  try {
    operacja();
  } catch (const platform::RuntimeError& blad) {
    if (!BladSciezkiLubPliku(blad.Number()))
      throw;
    platform::MsgBox("Brak folderu dokumenty !", mb::kOkOnly, "  !");
  }
}

// The letter saved as `sciezka` in the existing documents folder: true when
// saved. A failure (a full disk) is told once with its cause and the file,
// which stays as it was.
bool ZapiszList(platform::RichTextBox& pole, const std::string& sciezka) {
  try {
    pole.SaveFile(sciezka, platform::rtf_box::kRtf);
    return true;
  } catch (const platform::RuntimeError& blad) {
    if (!BladSciezkiLubPliku(blad.Number()))
      throw;
    PokazBladPliku(blad.Number(), "List nie został zapisany", sciezka);
    return false;
  }
}

// True means that the entry is missing and the user has been told so.
bool BrakWpisu(const std::string& wpis, const char* komunikat) {
  if (!wpis.empty())
    return false;
  platform::MsgBox(komunikat, mb::kOkOnly + mb::kCritical, "Błąd");
  return true;
}

}  // namespace

void WykonajKroki(platform::RichTextBox& pole, const std::vector<KrokListu>& kroki) {
  for (const KrokListu& krok : kroki) {
    // A step whose word is not in the letter is skipped whole. A hit becomes the selection that
    // the lines below work on.
    if (pole.Find(krok.szukany, krok.poczatek, krok.koniec, platform::rtf_box::kWholeWord) < 0)
      continue;
    // The widening comes first, so that the formats and the replacement cover the whole run up to
    // the blank.
    if (krok.doOdstepu)
      pole.Span(" ", true, true);
    if (krok.rozmiar > 0)
      pole.SetSelFontSize(krok.rozmiar);
    // Bold, italic and underline are switched and not set: a word typed bold after
    // UstawFormatPisania loses its bold here.
    if (krok.pogrubienie)
      pole.SetSelBold(!pole.SelBold());
    if (krok.kursywa)
      pole.SetSelItalic(!pole.SelItalic());
    if (krok.podkreslenie)
      pole.SetSelUnderline(!pole.SelUnderline());
    // Comes last, because the formats need the found text still selected. A replacement that is
    // given but empty deletes that text.
    if (krok.zamiana)
      pole.SetSelText(*krok.zamiana);
  }
}

bool PrzygotujList(FrmRTFEdycja& okno) {
  okno.lbTytul.SetCaption("");
  okno.lbImie.SetCaption(okno.Pracownik().Imie);
  okno.LbNazwisko.SetCaption(okno.Pracownik().Nazwisko);
  // The checks stop at the first missing entry, so the user gets one message at a time. The labels
  // are filled by then, even when the letter is refused.
  if (BrakWpisu(frmDokumentWord->txtKierownik.Text(),
                " Brak Danych osoby upowaznionej do podpisania umowy ") ||
      BrakWpisu(frmDokumentWord->txtPlaca.Text(),
                " Nie wpisano wysokości wynagrodzenia za pracę") ||
      BrakWpisu(frmDokumentWord->txtDataUmowy.Text(),
                " Nie wpisano daty rozpoczecia lub daty podwyżki za pracę"))
    return false;
  return frmDokumentWord->LiczbyPoprawne();
}

PisanieListu::PisanieListu(platform::RichTextBox& pole, int margines)
    : pole_(pole), margines_(platform::Space(margines)) {}

void PisanieListu::Wiersz(const std::string& tekst) {
  // The text goes in at the caret, so successive calls follow each other; a selection left in the
  // box would be replaced.
  pole_.SetSelText(margines_ + tekst + kKoniecWiersza);
}

void PisanieListu::PusteWiersze(int ile) {
  // An empty line still carries the margin's spaces. A count of zero or less writes nothing.
  for (int i = 0; i < ile; ++i)
    Wiersz();
}

// No line end is written, so the next Wiersz goes on in the same line and adds the margin once
// more.
void PisanieListu::Poczatek(const std::string& tekst) {
  pole_.SetSelText(margines_ + tekst);
}

void PiszNaglowekListu(PisanieListu& pismo, const std::string& miejsceIData,
                       const std::string& forma) {
  pismo.PusteWiersze(5);
  // The place and date therefore start after the margin, nine spaces and the margin again: 10 + 9
  // + 10 = 29 for a margin of 10.
  pismo.Poczatek(platform::Space(9));
  pismo.Wiersz(miejsceIData);
  pismo.Wiersz(NazwaPlatnika);
  pismo.Wiersz(NazwiskoPlatnika + " " + ImiePlatnika);
  pismo.Wiersz(KodPocztowyPlatnika + " " + MiejscowoscPlatnika);
  pismo.Wiersz(UlicaPlatnika + " " + NumerDomuPlatnika);
  pismo.Wiersz("NIP " + NipPlatnika);
  pismo.Wiersz("Telefon " + TelefonPlatnika);
  pismo.PusteWiersze(5);
  pismo.Wiersz(platform::Space(57) + forma + " Imie_i_Nazwisko ");
  pismo.PusteWiersze(3);
}

std::vector<KrokListu> WyroznieniaImieniaINazwiska(const RekordPlacy& placa) {
  std::vector<KrokListu> kroki;
  // Trimmed because blanks around a name would become part of the searched text.
  for (const std::string& slowo : {placa.Imie, placa.Nazwisko})
    kroki.push_back({.szukany = platform::Trim(slowo),
                     .poczatek = 1,
                     .rozmiar = 12,
                     .pogrubienie = true,
                     .podkreslenie = true});
  return kroki;
}

// Has to run before the typing, since the formats apply to what is typed at the caret afterwards.
void UstawFormatPisania(platform::RichTextBox& pole) {
  pole.SetSelFontName("Courier");
  pole.SetSelBold(true);
  pole.SetSelStrikeThru(false);
}

// Empty when the pay file is missing, no record matches or the file name is refused. A letter that
// could not be saved still gives the record, so the caller can go on with it.
std::optional<RekordPlacy> ZnajdzPlaceIZapiszList(platform::RichTextBox& pole,
                                                  const std::string& przedrostek,
                                                  const PracownikDokumentu& pracownik) {
  std::optional<RekordPlacy> placa;
  try {
    placa = ZnajdzRekordPracownika<RekordPlacy>(SciezkaPlikuPlac(pracownik.SkrotListy),
                                                CzytajRekordPlacy, RegulaKlucza::kPelna, pracownik);
  } catch (const platform::RuntimeError& blad) {
    // A missing pay file is told to the user; any other failure goes on to the caller.
    if (!BrakPliku(blad.Number()))
      throw;
    platform::MsgBox("Brak danych kadrowych !", mb::kOkOnly,
                     " Wprowadź tytuł naukowy lub zawodowy !");
    return std::nullopt;
  }
  if (!placa)
    return std::nullopt;
  const std::string poczatek = przedrostek + placa->Nazwisko + placa->Imie;
  // The name holds data from the pay record, so it is checked before a path is made of it.
  if (!SprawdzNazwePliku(poczatek + placa->Pesel + ".rtf"))
    return std::nullopt;
  const std::string folder = FolderDokumentowListow();
  const std::string sciezka = folder + "\\" + NazwaDokumentuOsoby(folder, poczatek, placa->Pesel);
  const auto wczytaj = [&] { pole.LoadFile(sciezka, platform::rtf_box::kRtf); };
  // Without the folder, saving and loading are both tried, and each failure is shown on its own.
  if (!platform::FolderExists(folder)) {
    NaPlikuListu([&] { pole.SaveFile(sciezka, platform::rtf_box::kRtf); });
    // Loading follows a successful save alone. After a failed one the disk may hold an older
    // letter, which would replace the one in the box.
    NaPlikuListu(wczytaj);
  } else if (ZapiszList(pole, sciezka)) {
    NaPlikuListu(wczytaj);
  }
  return placa;
}

}  // namespace trelvin
