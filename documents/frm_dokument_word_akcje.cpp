// The documents window's actions: the dispatcher of "&Wykonaj dokument", the end
// of a build, the naming of the document made, the preview of saved documents
// and the storing of the defaults.
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/dokumenty_osobowe.h"
#include "documents/frm_dokument_word.h"
#include "documents/pracownik_dokumentu.h"
#include "documents/sesja_dokumentow.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "social_insurance/frm_e101.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr long kCzerwony = 255;

bool ZaczynaSie(const std::string& tekst, const std::string& poczatek) {
  return platform::Left(tekst, platform::Len(poczatek)) == poczatek;
}

bool KonczySie(const std::string& tekst, const std::string& koniec) {
  return platform::Right(tekst, platform::Len(koniec)) == koniec;
}

void PokazBrakEdytora(const std::string& sciezka) {
  platform::MsgBox("Nie można otworzyć dokumentu " + SciezkaNaDysku(sciezka) +
                       ": brak edytora tekstu pulpitu albo programu wpisanego w polu \"Program "
                       "otwierający dokumenty\".",
                   mb::kOkOnly + mb::kCritical, "Nie można otworzyć dokumentu");
}

}  // namespace

RodzajDokumentu RodzajWybranegoDokumentu(const std::string& tekst) {
  if (ZaczynaSie(tekst, "Umowa"))
    return RodzajDokumentu::kUmowa;
  if (ZaczynaSie(tekst, "Aneks"))
    return RodzajDokumentu::kAneks;
  if (ZaczynaSie(tekst, "Świad"))
    return RodzajDokumentu::kSwiadectwo;
  if (ZaczynaSie(tekst, "Rp7"))
    return RodzajDokumentu::kRp7;
  if (ZaczynaSie(tekst, "E 101 PL"))
    return RodzajDokumentu::kE101;
  if (KonczySie(tekst, "Zlecenie"))
    return RodzajDokumentu::kZlecenie;
  if (KonczySie(tekst, "Angaż"))
    return RodzajDokumentu::kAngaz;
  if (KonczySie(tekst, "Dodatek trudnościowy"))
    return RodzajDokumentu::kDodatekTrudnosciowy;
  if (ZaczynaSie(tekst, "Skierowanie"))
    return RodzajDokumentu::kSkierowanie;
  return RodzajDokumentu::kBrak;
}

// The buttons change before any test, so that "&Zapisz dokument" shows even
// when nothing is chosen. Each document is written whole and opened, so one
// may follow another; the waiting text stays only while a document is made. The
// pay letters are made in the RTF editor and the E 101 certificate in a window
// of its own, shown beside, which reads the shared choice at its load: it is
// handed this window's employee first.
void FrmDokumentWord::CmdEdycja_Click() {
  CmdPodgladnij.SetVisible(false);
  CmdZapiszDokument.SetVisible(true);
  const std::string tekst = cmbWyborDokumentu.Text();
  if (tekst == "Wybór dokumentu") {
    platform::MsgBox("Nie wybrano typu dokumentu !", mb::kOkOnly);
    return;
  }
  if (!LiczbyPoprawne())
    return;
  lbCzekaj.SetVisible(true);
  lbCzekaj.SetForeColor(kCzerwony);
  lbCzekaj.SetCaption(kCzekaj);
  WykonajDokument(RodzajWybranegoDokumentu(tekst));
  if (lbCzekaj.Caption() == kCzekaj)
    lbCzekaj.SetVisible(false);
}

void FrmDokumentWord::WykonajDokument(RodzajDokumentu rodzaj) {
  switch (rodzaj) {
    case RodzajDokumentu::kE101:
      WybierzPracownika(pracownik_);
      PokazE101();
      break;
    case RodzajDokumentu::kAngaz:
    case RodzajDokumentu::kDodatekTrudnosciowy:
      platform::MsgBox(" W opracowaniu !!", mb::kOkOnly + mb::kInformation);
      break;
    case RodzajDokumentu::kUmowa:
      TworzUmoweOPrace(*this);
      break;
    case RodzajDokumentu::kAneks:
      TworzAneks(*this);
      break;
    case RodzajDokumentu::kSwiadectwo:
      TworzSwiadectwoPracy(*this);
      break;
    case RodzajDokumentu::kRp7:
      TworzZaswiadczenieRp7(*this);
      break;
    case RodzajDokumentu::kZlecenie:
      TworzUmoweZlecenia(*this);
      break;
    case RodzajDokumentu::kSkierowanie:
      TworzSkierowanie(*this);
      break;
    default:
      break;
  }
}

void FrmDokumentWord::ZakonczBudowe(const DokumentRtf& dokument) {
  if (ZapiszIOtworz(dokument))
    OznaczDokumentGotowy();
}

bool FrmDokumentWord::ZapiszIOtworz(const DokumentRtf& dokument) {
  try {
    ZapiszDokument(dokument, NazwaPlikuDokumentu);
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), 6);
    return false;
  }
  sesjaDokumentow.DokumentZrobiony = true;
  OtworzWEdytorze(NazwaPlikuDokumentu);
  return true;
}

// The build wrote the file and the word processor saves the user's changes
// into it: writing it again here would undo them, so the button only names it.
void FrmDokumentWord::CmdZapiszDokument_Click() {
  if (sesjaDokumentow.DokumentZrobiony) {
    lbCzekaj.SetVisible(true);
    lbCzekaj.SetFontSize(10);
    lbCzekaj.SetCaption("Dokument zapisany w pliku " + SciezkaNaDysku(NazwaPlikuDokumentu));
  } else {
    platform::MsgBox("Nie wykonano jeszcze dokumentu !", mb::kOkOnly);
  }
  CmdZapiszDokument.SetVisible(false);
}

// The saved documents of the window's employee are offered: their names end
// with his key. Cancelling leaves the window as it was.
void FrmDokumentWord::CmdPodgladnij_Click() {
  cdbPlik.SetCancelError(true);
  CmdEdycja.SetVisible(false);
  CmdZapiszDokument.SetVisible(false);
  lbCzekaj.SetCaption("Zaznacz    otwórz i     czekaj na załadowanie dokumentu");
  lbCzekaj.SetVisible(true);
  cdbPlik.SetDialogTitle("Dokumenty dla " + pracownik_.Nazwisko + " " + pracownik_.Imie + " " +
                         pracownik_.Id);
  cdbPlik.SetInitDir(FolderDokumentow());
  cdbPlik.SetFilter("Dokumenty (*.rtf;*.doc)|*.rtf;*.doc");
  cdbPlik.SetFileName("*" + pracownik_.Id + ".rtf");
  cdbPlik.SetFlags(platform::dialog_flags::kNoChangeDir);
  try {
    cdbPlik.ShowOpen();
  } catch (const platform::RuntimeError&) {
    lbCzekaj.SetVisible(false);
    CmdEdycja.SetVisible(true);
    return;
  }
  if (OtworzWEdytorze(cdbPlik.FileName()))
    lbCzekaj.SetCaption(kDokumentGotowy);
}

bool FrmDokumentWord::OtworzWEdytorze(const std::string& sciezka) {
  try {
    OtworzDokument(txtsciezkadoword.Text(), sciezka);
    return true;
  } catch (const platform::RuntimeError&) {
    PokazBrakEdytora(sciezka);
    return false;
  }
}

// Numbers not of their kind are named and nothing is saved; a failed write
// leaves the former defaults whole and names its error.
void FrmDokumentWord::cmdZapiszDane_Click() {
  if (!LiczbyPoprawne())
    return;
  try {
    ZapiszDaneK(SciezkaDanychK(), DaneK{.SkrotPlatnika = SkrotPlatnika,
                                        .Kierownik = txtKierownik.Text(),
                                        .Zastepca = txtzastepca.Text(),
                                        .NazwiskoPlatnika = NazwiskoPlatnika,
                                        .Stanowisko = txtstanowisko.Text(),
                                        .Obowiazki = txtobowiazki.Text(),
                                        .Poczatek = txtPoczatek.Text(),
                                        .Od = txtOd.Text(),
                                        .Do = txtDo.Text(),
                                        .Etat1 = txtEtat1.Text(),
                                        .Etat2 = txtEtat2.Text(),
                                        .Okreslenie = lbOkreslenie.Caption(),
                                        .Placa = txtPlaca.Text(),
                                        .Funkcyjny = txtFunkcyjny.Text(),
                                        .GodzinTygodniowo = txtGodzinTygodniowo.Text(),
                                        .SciezkaDoWord = txtsciezkadoword.Text()});
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), 1);
    return;
  }
  ZmianyZapisane();
}

void FrmDokumentWord::ZapiszZmianyOkna() {
  cmdZapiszDane_Click();
}

}  // namespace trelvin
