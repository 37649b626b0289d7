// The RTF editor window: its controls, its load with the letter chosen in the
// Word documents window, and its file commands: open, save as a template, save
// for the employee, print, close the letter and close the window.
#include "documents/frm_rtf_edycja.h"

#include "common/bledy.h"
#include "common/sciezki.h"
#include "documents/dokument.h"
#include "documents/frm_dokument_word.h"
#include "documents/listy_rtf.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The editing area in twips: as wide and high as a 1366 x 768 screen leaves
// room for beside the window's labels, buttons and menus.
constexpr int kSzerokoscPola = 16500;
constexpr int kWysokoscPola = 7800;

}  // namespace

FrmRTFEdycja::FrmRTFEdycja() : OknoZeZmianami("frmRTFEdycja") {
  UstawKontrolki();
  UlozOkno();
  PolaczZdarzenia();
}

void FrmRTFEdycja::UstawKontrolki() {
  SetCaption("RTF Edycja");
  mnuPlik.SetCaption("&Wzór dokumenu");
  mnuPozycjaOtworz.SetCaption("&Otwórz ");
  mnuPozycjaZapiszJako.SetCaption("Zapisz& wzór jako ...");
  mnuPozycjaDrukuj.SetCaption("&Drukuj");
  mnuPozycjaZamknij.SetCaption("&Zamknij");
  mnuPozycjaKoniec.SetCaption("&Koniec");
  mnuEdycja.SetCaption("&Edycja");
  mnuPozycjaWytnij.SetCaption("Wy&tnij");
  mnuPozycjaKopiuj.SetCaption("K&opiuj");
  mnuPozycjaWklej.SetCaption("&Wklej");
  mnuPozycjaZnajdz.SetCaption("&Znajdź...");
  mnuFormat.SetCaption("F&ormat");
  mnuPozycjaWielkieLitery.SetCaption("Wielkie&Litery");
  mnuPozycjaCzcionka.SetCaption("&Czcionka...");
  mnuPozycjaPogrubiona.SetCaption("&Pogrubiona");
  mnuPozycjaKursywa.SetCaption("K&ursywa");
  mnuPozycjaPodkreslenie.SetCaption("Po&dkreślenie");
  mnuPomoc.SetCaption("Po&moc");
  Label1.SetCaption("dla");
  rtfDokument.Move(0, 0, kSzerokoscPola, kWysokoscPola);
  cmdZapiszDokumentRTF.SetCaption("Zapisz dla osoby");
  cmdDrukuj.SetCaption("&Drukuj dokument");
  cmdKoniec.SetCaption("&Koniec");
  CommonDialog1.SetDefaultExt("RTF");
  CommonDialog1.SetFilter("Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*");
}

void FrmRTFEdycja::UlozOkno() {
  AddRow({&lbTytul, &LbNazwisko, &Label1, &lbImie});
  AddRow({&rtfDokument});
  AddRow({&cmdZapiszDokumentRTF, &cmdDrukuj, &cmdKoniec});
}

void FrmRTFEdycja::PolaczZdarzenia() {
  rtfDokument.Change.Connect([this] { ZaznaczZmiane(); });
  cmdZapiszDokumentRTF.Click.Connect([this] { cmdZapiszDokumentRTF_Click(); });
  cmdDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  cmdKoniec.Click.Connect([this] { Unload(); });
  mnuPozycjaOtworz.Click.Connect([this] { mnuPozycjaOtworz_Click(); });
  mnuPozycjaZapiszJako.Click.Connect([this] { mnuPozycjaZapiszJako_Click(); });
  mnuPozycjaDrukuj.Click.Connect([this] { cmdDrukuj_Click(); });
  mnuPozycjaZamknij.Click.Connect([this] { mnuPozycjaZamknij_Click(); });
  mnuPozycjaKoniec.Click.Connect([this] { Unload(); });
  mnuPozycjaWytnij.Click.Connect([this] { mnuPozycjaWytnij_Click(); });
  mnuPozycjaKopiuj.Click.Connect([this] { mnuPozycjaKopiuj_Click(); });
  mnuPozycjaWklej.Click.Connect([this] { mnuPozycjaWklej_Click(); });
  mnuPozycjaZnajdz.Click.Connect([this] { mnuPozycjaZnajdz_Click(); });
  mnuPozycjaWielkieLitery.Click.Connect([this] { mnuPozycjaWielkieLitery_Click(); });
  mnuPozycjaCzcionka.Click.Connect([this] { mnuPozycjaCzcionka_Click(); });
  mnuPozycjaPogrubiona.Click.Connect([this] { mnuPozycjaPogrubiona_Click(); });
  mnuPozycjaKursywa.Click.Connect([this] { mnuPozycjaKursywa_Click(); });
  mnuPozycjaPodkreslenie.Click.Connect([this] { mnuPozycjaPodkreslenie_Click(); });
  mnuPomoc.Click.Connect([this] { mnuPomoc_Click(); });
}

// A built letter ends with its signature selected by the last emphasis; the
// insertion point goes back to the start, so that printing prints the whole
// letter and typing replaces nothing.
void FrmRTFEdycja::Form_Load() {
  const Wczytanie wczytanie(*this);
  pracownik_ = frmDokumentWord->Pracownik();
  rodzaj_ = frmDokumentWord->cmbWyborDokumentu.Text();
  SetCaption("RTF Edycja dokumentu " + rodzaj_);
  if (rodzaj_ == "Angaż")
    TworzAngaz(*this);
  else if (rodzaj_ == "Zaświadczenie o zatrudnieniu")
    TworzZaswiadczenieOZatrudnieniu(*this);
  rtfDokument.SetSelStart(0);
}

void FrmRTFEdycja::ZapiszZmianyOkna() {
  CommonDialog1.SetCancelError(true);
  try {
    ZapiszWDialogu();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kCancelled)
      PokazBladWLinii(blad.Number(), 1);
  }
}

// The letter goes into the payer's Dokumenty folder, named for its kind and its
// employee, so that the employee's other letters stay beside it; a file of that
// name is replaced only on the user's word.
void FrmRTFEdycja::cmdZapiszDokumentRTF_Click() {
  const std::string nazwa = NazwaListu() + " " + platform::Trim(pracownik_.Id) + ".rtf";
  if (!SprawdzNazwePliku(nazwa))
    return;
  const std::string folder = FolderDokumentowListow();
  const std::string sciezka = folder + "\\" + nazwa;
  if (!MoznaZapisacDokument(folder, nazwa))
    return;
  try {
    rtfDokument.SaveFile(sciezka);
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), 1);
    return;
  }
  platform::MsgBox("Dokument zapisany" + ZapisanoWPliku(sciezka), mb::kOkOnly + mb::kInformation,
                   "Informacja o zapisie");
  ZmianyZapisane();
}

// The printout is named for the letter and its employee.
void FrmRTFEdycja::cmdDrukuj_Click() {
  try {
    platform::Printer.SetDocumentName(NazwaListu());
    rtfDokument.SelPrint(platform::Printer);
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladWLinii(blad.Number(), 1);
  }
}

// A changed letter is offered first; the file opened is no typing.
void FrmRTFEdycja::mnuPozycjaOtworz_Click() {
  if (!ZapytajOZmiany())
    return;
  CommonDialog1.SetFlags(platform::dialog_flags::kFileMustExist);
  CommonDialog1.SetCancelError(true);
  try {
    CommonDialog1.ShowOpen();
    const Wczytanie wczytanie(*this);
    rtfDokument.LoadFile(CommonDialog1.FileName(), platform::rtf_box::kRtf);
  } catch (const platform::RuntimeError&) {
  }
}

// A cancelled dialog saves nothing and says nothing; a file that cannot be
// written is named with the cause.
void FrmRTFEdycja::mnuPozycjaZapiszJako_Click() {
  CommonDialog1.SetCancelError(true);
  try {
    ZapiszWDialogu();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kCancelled)
      PokazBladPliku(blad.Number(), "Dokument nie został zapisany", CommonDialog1.FileName());
  }
}

// A changed letter is offered first, Tak saving it; a save cancelled or failed
// keeps it.
void FrmRTFEdycja::mnuPozycjaZamknij_Click() {
  if (!ZapytajOZmiany())
    return;
  const Wczytanie wczytanie(*this);
  rtfDokument.SetText("");
}

void FrmRTFEdycja::ZapiszWDialogu() {
  CommonDialog1.ShowSave();
  rtfDokument.SaveFile(CommonDialog1.FileName(), platform::rtf_box::kRtf);
  ZmianyZapisane();
}

std::string FrmRTFEdycja::NazwaListu() const {
  return platform::Trim(rodzaj_ + " " + platform::Trim(pracownik_.Nazwisko) + " " +
                        platform::Trim(pracownik_.Imie));
}

}  // namespace trelvin
