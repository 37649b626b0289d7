// The documents window frmDokumentWord ("Edycja dokumentu kadrowego w formacie
// RTF"): the employee chosen when it loaded, kept for all its documents, with
// the entry fields of his contract, filled from the payer's document defaults
// and his personal, personnel and pay records; the choice and making of a
// document, each written as an RTF file and opened in the word processor, the
// preview of saved documents and the storing of the defaults. What the user
// types into the fields is typing until "Zapisz Dane" stores it
// (OknoZeZmianami); the choice of a document is none.
#pragma once

#include <string>

#include "common/lista_okna.h"
#include "common/okno_ze_zmianami.h"
#include "documents/dane_k.h"
#include "documents/dokument.h"
#include "documents/pracownik_dokumentu.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

// The documents of the list, as the dispatcher of "&Wykonaj dokument" tells
// them apart by the chosen text.
enum class RodzajDokumentu {
  kBrak,  // "Zaświadczenie o zatrudnieniu" and any other text
  kUmowa,
  kAneks,
  kSwiadectwo,
  kRp7,
  kE101,
  kZlecenie,
  kAngaz,
  kDodatekTrudnosciowy,
  kSkierowanie,
};
RodzajDokumentu RodzajWybranegoDokumentu(const std::string& tekst);

// The status texts of lbCzekaj.
inline constexpr char kDokumentGotowy[] = "Dokument gotowy do edycji !";
inline constexpr char kCzekaj[] = "Czekaj trwa tworzenie dokumentu RTF !";

class FrmDokumentWord : public OknoZeZmianami {
 public:
  FrmDokumentWord();

  platform::Label lbOpisKierownika{*this, "lbOpisKierownika"};
  platform::TextBox txtKierownik{*this, "txtKierownik"};
  platform::Label lbOpisZastepcy{*this, "lbOpisZastepcy"};
  platform::TextBox txtzastepca{*this, "txtzastepca"};
  platform::CommandButton cmdZapiszDane{*this, "cmdZapiszDane"};
  platform::Label lbOpisSciezki{*this, "lbOpisSciezki"};
  platform::TextBox txtsciezkadoword{*this, "txtsciezkadoword"};
  platform::ComboBox cmbWyborDokumentu{*this, "cmbWyborDokumentu"};
  platform::Label lbOpisPracownika{*this, "lbOpisPracownika"};
  platform::Label lbPracownik{*this, "lbPracownik"};
  platform::Label lbOpisAdresu{*this, "lbOpisAdresu"};
  platform::Label lbAdres{*this, "lbAdres"};
  platform::Label lbStanowisko{*this, "lbStanowisko"};
  platform::TextBox txtstanowisko{*this, "txtstanowisko"};
  platform::Label lbObowiazki{*this, "lbObowiazki"};
  platform::TextBox txtobowiazki{*this, "txtobowiazki"};
  platform::Label lbOd{*this, "lbOd"};
  platform::TextBox txtOd{*this, "txtOd"};
  platform::Label lbDo{*this, "lbDo"};
  platform::TextBox txtDo{*this, "txtDo"};
  platform::Label lbOkreslenie{*this, "lbOkreslenie"};
  platform::Label lbEtat{*this, "lbEtat"};
  platform::TextBox txtEtat1{*this, "txtEtat1"};
  platform::Label lbUkosnik{*this, "lbUkosnik"};
  platform::TextBox txtEtat2{*this, "txtEtat2"};
  platform::Label lbGodzin{*this, "lbGodzin"};
  platform::TextBox txtGodzinTygodniowo{*this, "txtGodzinTygodniowo"};
  platform::Label lbPlaca{*this, "lbPlaca"};
  platform::TextBox txtPlaca{*this, "txtPlaca"};
  platform::Label lbWaluta{*this, "lbWaluta"};
  platform::ComboBox cmbWaluta{*this, "cmbWaluta"};
  platform::Label lbFunkcyjny{*this, "lbFunkcyjny"};
  platform::TextBox txtFunkcyjny{*this, "txtFunkcyjny"};
  platform::CheckBox chkPouczenie{*this, "chkPouczenie"};
  platform::CheckBox chkKonkurencja{*this, "chkKonkurencja"};
  platform::Label lbPoczatek{*this, "lbPoczatek"};
  platform::TextBox txtPoczatek{*this, "txtPoczatek"};
  platform::Label lbDataUmowy{*this, "lbDataUmowy"};
  platform::TextBox txtDataUmowy{*this, "txtDataUmowy"};
  platform::Label lbPodwyzka{*this, "lbPodwyzka"};
  platform::CommandButton CmdPodgladnij{*this, "CmdPodgladnij"};
  platform::CommandButton CmdEdycja{*this, "CmdEdycja"};
  platform::CommandButton CmdZapiszDokument{*this, "CmdZapiszDokument"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::Label lbCzekaj{*this, "lbCzekaj"};
  platform::Label lbUwaga{*this, "lbUwaga"};
  platform::CommonDialog cdbPlik{*this, "cdbPlik"};

  // The employee the window was loaded for, with the personal record the load
  // found: every document of the window is made for him.
  const PracownikDokumentu& Pracownik() const { return pracownik_; }

  // True when the boxes a document or the defaults take as numbers hold one
  // of their kind or are blank: the proposed pay and the function allowance
  // amounts from 0 held to the grosz, the weekly hours a week's hours to the
  // hundredth, the working-time fraction one the fraction's rule takes. A box
  // hidden for the document chosen is not checked. Otherwise the first wrong
  // box is named and false returned: nothing is made or saved.
  bool LiczbyPoprawne() const;

  // The ready state of the window after a build: blue "Dokument gotowy do
  // edycji !" and "&Wykonaj dokument" hidden.
  void OznaczDokumentGotowy();

  // The end of every build: the document written as NazwaPlikuDokumentu, opened
  // in the word processor, the window ready. A failed write shows its error
  // with step 6 and leaves the window as it was.
  void ZakonczBudowe(const DokumentRtf& dokument);

  // The document written and opened as in the end of a build, the window left
  // as it is; false when the write failed.
  bool ZapiszIOtworz(const DokumentRtf& dokument);

 protected:
  void Form_Load() override;
  // "Zapisz Dane".
  void ZapiszZmianyOkna() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void PolaczZdarzenia();

  void cmbWyborDokumentu_Click();
  void txtDo_Change();
  void CmdEdycja_Click();
  // Makes the document of the kind chosen.
  void WykonajDokument(RodzajDokumentu rodzaj);
  void CmdZapiszDokument_Click();
  void CmdPodgladnij_Click();
  void cmdZapiszDane_Click();
  void cmdKoniec_Click();

  // The steps of the load after the defaults file.
  void WczytajOsobe(const DaneK& dane);
  void WczytajKadry(const DaneK& dane);
  void WczytajPlace();

  // Opens the file in the program of txtsciezkadoword; a failure shows the
  // critical message of a missing word processor and returns false.
  bool OtworzWEdytorze(const std::string& sciezka);

  PracownikDokumentu pracownik_;
};

inline platform::FormInstance<FrmDokumentWord> frmDokumentWord;

// The documents window of the chosen employee at the list date of `lista`, the
// value of the window that opens it, shown: one loaded for him at that date
// comes forward, one loaded for another employee or date is loaded anew.
void PokazDokumentyWord(const ListaOkna& lista);

}  // namespace trelvin
