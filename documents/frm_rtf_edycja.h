// The RTF editor window frmRTFEdycja: one letter at a time in a rich text box,
// templates opened, saved and printed, the letter saved under its employee's
// name, the clipboard, a word search and character formats. Opened for the pay
// letter or the employment certificate, its load builds that letter. Its
// employee is the one the Word documents window was loaded for, taken at the
// editor's load. A changed letter is typing (OknoZeZmianami): every closing of
// the window asks about it first, Tak saving it through the save dialog.
#pragma once

#include <string>

#include "common/okno_ze_zmianami.h"
#include "documents/pracownik_dokumentu.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/rich_text_box.h"

namespace trelvin {

class FrmRTFEdycja : public OknoZeZmianami {
 public:
  FrmRTFEdycja();

  platform::Menu mnuPlik{*this, "mnuPlik"};
  platform::Menu mnuPozycjaOtworz{*this, "mnuPozycjaOtworz", mnuPlik};
  platform::Menu mnuPozycjaZapiszJako{*this, "mnuPozycjaZapiszJako", mnuPlik};
  platform::Menu mnuPozycjaDrukuj{*this, "mnuPozycjaDrukuj", mnuPlik};
  platform::Menu mnuPozycjaZamknij{*this, "mnuPozycjaZamknij", mnuPlik};
  platform::Menu mnuPozycjaKoniec{*this, "mnuPozycjaKoniec", mnuPlik};
  platform::Menu mnuEdycja{*this, "mnuEdycja"};
  platform::Menu mnuPozycjaWytnij{*this, "mnuPozycjaWytnij", mnuEdycja};
  platform::Menu mnuPozycjaKopiuj{*this, "mnuPozycjaKopiuj", mnuEdycja};
  platform::Menu mnuPozycjaWklej{*this, "mnuPozycjaWklej", mnuEdycja};
  platform::Menu mnuPozycjaZnajdz{*this, "mnuPozycjaZnajdz", mnuEdycja};
  platform::Menu mnuFormat{*this, "mnuFormat"};
  platform::Menu mnuPozycjaWielkieLitery{*this, "mnuPozycjaWielkieLitery", mnuFormat};
  platform::Menu mnuPozycjaCzcionka{*this, "mnuPozycjaCzcionka", mnuFormat};
  platform::Menu mnuPozycjaPogrubiona{*this, "mnuPozycjaPogrubiona", mnuFormat};
  platform::Menu mnuPozycjaKursywa{*this, "mnuPozycjaKursywa", mnuFormat};
  platform::Menu mnuPozycjaPodkreslenie{*this, "mnuPozycjaPodkreslenie", mnuFormat};
  platform::Menu mnuPomoc{*this, "mnuPomoc"};

  platform::Label lbTytul{*this, "lbTytul"};
  platform::Label LbNazwisko{*this, "LbNazwisko"};
  platform::Label Label1{*this, "Label1"};
  platform::Label lbImie{*this, "lbImie"};
  platform::RichTextBox rtfDokument{*this, "rtfDokument"};
  platform::CommandButton cmdZapiszDokumentRTF{*this, "cmdZapiszDokumentRTF"};
  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // The employee the editor's letters are about.
  const PracownikDokumentu& Pracownik() const { return pracownik_; }

 protected:
  void Form_Load() override;
  // The letter saved through the save dialog; a cancelled or failed save keeps
  // it as typing, and the window open.
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void PolaczZdarzenia();

  // File commands.
  void cmdZapiszDokumentRTF_Click();
  void cmdDrukuj_Click();
  void mnuPozycjaOtworz_Click();
  void mnuPozycjaZapiszJako_Click();
  void mnuPozycjaZamknij_Click();
  // Shows the save dialog and saves the letter to the chosen file; Cancel and
  // errors go on to the caller.
  void ZapiszWDialogu();
  // The letter's kind and its employee's surname and first name, which the
  // printout and, with the key, the file saved for the employee are named after.
  std::string NazwaListu() const;

  // Edit and format commands.
  void mnuPozycjaWytnij_Click();
  void mnuPozycjaKopiuj_Click();
  void mnuPozycjaWklej_Click();
  void mnuPozycjaZnajdz_Click();
  void mnuPozycjaWielkieLitery_Click();
  void mnuPozycjaCzcionka_Click();
  void mnuPozycjaPogrubiona_Click();
  void mnuPozycjaKursywa_Click();
  void mnuPozycjaPodkreslenie_Click();
  void mnuPomoc_Click();

  PracownikDokumentu pracownik_;
  // The letter the editor was opened for, as the documents window named it
  // ("Zaświadczenie o zatrudnieniu").
  std::string rodzaj_;
  // The RTF of the selection copied last, with the plain text the clipboard got
  // with it: pasting while the clipboard still holds that text keeps the formats.
  std::string skopiowanyRtf_;
  std::string skopiowanyTekst_;
};

inline platform::FormInstance<FrmRTFEdycja> frmRTFEdycja;

}  // namespace trelvin
