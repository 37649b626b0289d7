// The pieces the contract of employment and its annex share.
#include "documents/dokumenty_osobowe.h"

namespace trelvin {

// Passes the fields on as they were typed, without trimming or checking; the initialisers have to
// stay in the order in which PolaUmowy declares its members.
PolaUmowy PolaUmowyOkna(const FrmDokumentWord& okno) {
  return {.kierownik = okno.txtKierownik.Text(),
          .zastepca = okno.txtzastepca.Text(),
          .stanowisko = okno.txtstanowisko.Text(),
          .okreslenie = okno.lbOkreslenie.Caption(),
          .etat1 = okno.txtEtat1.Text(),
          .etat2 = okno.txtEtat2.Text(),
          .godzinTygodniowo = okno.txtGodzinTygodniowo.Text(),
          .dataUmowy = okno.txtDataUmowy.Text()};
}

void DopiszPlaceUmowy(DokumentRtf& dokument, const FrmDokumentWord& okno) {
  const std::string waluta = okno.cmbWaluta.Text();
  dokument.DopiszTekst(" - płaca zasadnicza ");
  DopiszKwote(dokument, okno.txtPlaca.Text(), waluta);
  // Tests the text and not the amount, so an allowance of "0" is still typed.
  DopiszGdyNiePuste(okno.txtFunkcyjny.Text(), [&] {
    // The amount before this label is in 16-point bold, so the label sets 14 points and no bold
    // for itself.
    dokument.DopiszFormatowany(" - dodatek funkcyjny ", {.Size = 14, .Bold = false});
    DopiszKwote(dokument, okno.txtFunkcyjny.Text(), waluta);
  });
}

}  // namespace trelvin
