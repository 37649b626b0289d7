// The RTF editor's edit and format commands: the clipboard, the word search,
// capitals, the font dialog, the three format switches and the help.
#include "documents/frm_rtf_edycja.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The three flags are separate bits, so their sum carries them all; the test reads it back from
// the dialog as 259.
constexpr int kFlagiCzcionki = platform::dialog_flags::kScreenFonts +
                               platform::dialog_flags::kPrinterFonts +
                               platform::dialog_flags::kEffects;

}  // namespace

// Another program gets the selection's text; the editor keeps its RTF beside it.
void FrmRTFEdycja::mnuPozycjaWytnij_Click() {
  // Copying comes first, because it reads the selection that the next line empties.
  mnuPozycjaKopiuj_Click();
  rtfDokument.SetSelText("");
}

void FrmRTFEdycja::mnuPozycjaKopiuj_Click() {
  // Both forms are taken from the same selection: the paste compares the plain text with the
  // clipboard to tell whether the kept RTF still belongs to it.
  skopiowanyRtf_ = rtfDokument.SelRTF();
  skopiowanyTekst_ = rtfDokument.SelText();
  platform::SetClipboardText(skopiowanyTekst_);
}

void FrmRTFEdycja::mnuPozycjaWklej_Click() {
  const std::string schowek = platform::ClipboardText();
  // Once another program has changed the clipboard, the texts differ and its content goes in
  // instead, as RTF or as plain text. Equal text from elsewhere still gets the kept formats.
  if (!skopiowanyRtf_.empty() && schowek == skopiowanyTekst_)
    rtfDokument.SetSelRTF(skopiowanyRtf_);
  else
    rtfDokument.SetSelRTF(schowek);
}

void FrmRTFEdycja::mnuPozycjaZnajdz_Click() {
  const std::string wyraz = platform::InputBox("Wprowadź poszukiwany wyraz", "Znajdź");
  if (wyraz.empty())
    return;
  // With both bounds at -1 the search stays inside an existing selection. A hit is widened to the
  // next blank: "2500" selects "2500,00zł", and a search for "brutto" after it then finds nothing.
  if (rtfDokument.Find(wyraz, -1, -1, platform::rtf_box::kWholeWord) >= 0)
    rtfDokument.Span(" ", true, true);
  else
    platform::MsgBox("Nie znaleziono", mb::kOkOnly, "Znajdź");
}

void FrmRTFEdycja::mnuPozycjaWielkieLitery_Click() {
  rtfDokument.SetSelText(platform::UCase(rtfDokument.SelText()));
}

void FrmRTFEdycja::mnuPozycjaCzcionka_Click() {
  // Makes a cancelled dialog throw, so the catch below leaves before any format is touched.
  CommonDialog1.SetCancelError(true);
  CommonDialog1.SetFlags(kFlagiCzcionki);
  try {
    CommonDialog1.ShowFont();
  } catch (const platform::RuntimeError&) {
    return;
  }
  // Each value the dialog returns is set on the whole selection, so a bold selection turns plain
  // when the dialog comes back without bold.
  rtfDokument.SetSelFontName(CommonDialog1.FontName());
  rtfDokument.SetSelFontSize(CommonDialog1.FontSize());
  rtfDokument.SetSelColor(CommonDialog1.Color());
  rtfDokument.SetSelBold(CommonDialog1.FontBold());
  rtfDokument.SetSelItalic(CommonDialog1.FontItalic());
  rtfDokument.SetSelUnderline(CommonDialog1.FontUnderline());
  rtfDokument.SetSelStrikeThru(CommonDialog1.FontStrikethru());
}

// A selection of mixed formats takes the opposite of its first character's.
void FrmRTFEdycja::mnuPozycjaPogrubiona_Click() {
  rtfDokument.SetSelBold(!rtfDokument.SelBold());
}

void FrmRTFEdycja::mnuPozycjaKursywa_Click() {
  rtfDokument.SetSelItalic(!rtfDokument.SelItalic());
}

void FrmRTFEdycja::mnuPozycjaPodkreslenie_Click() {
  rtfDokument.SetSelUnderline(!rtfDokument.SelUnderline());
}

void FrmRTFEdycja::mnuPomoc_Click() {
  platform::MsgBox(
      "Opis Obslugi \r\n"
      " 1. Otwórz dokument Plik > Otwórz Dodatek.RTF >DodatekT.rtf\r\n"
      " 2. Wymień stałe elementy i zapisz wzór DodatekT.RTF -Plik>ZapiszJako \r\n"
      " 3. Aktualizuj dla osoby\r\n"
      " 4. Zapis dokumentu po aktualizacji > Zapis dla osoby \r\n"
      " 5. Drukuj >Plik > Drukuj",
      mb::kOkOnly + mb::kInformation);
}

}  // namespace trelvin
