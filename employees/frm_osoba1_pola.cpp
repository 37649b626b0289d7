// The employee card's small handlers: the birth date from the PESEL, the address
// from the postal code, Enter through the name boxes and closing the card.
#include <string>

#include "common/global_state.h"
#include "common/kody.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "employees/frm_osoba1.h"
#include "payroll/frm_lista.h"
#include "platform/keys.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// A PESEL of someone born after 1999 carries 20 more in its month.
bool UrodzonyPo1999(const std::string& pesel) {
  const std::string znak = platform::Mid(pesel, 3, 1);
  return znak == "2" || znak == "3";
}

std::string MiesiacZPeselu(const std::string& pesel) {
  const std::string miesiac = platform::Mid(pesel, 3, 2);
  if (!UrodzonyPo1999(pesel))
    return miesiac;
  const int numer = std::stoi(miesiac) - 20;
  return (numer < 10 ? "0" : "") + std::to_string(numer);
}

}  // namespace

// A date typed with dots keeps its year and takes day and month from the PESEL;
// otherwise the whole date comes from a full PESEL.
void FrmOsoba1::txtDataUrodzenia_MouseDown() {
  const std::string data = txtDataUrodzenia.Text();
  const std::string pesel = txtPesel.Text();
  const std::string dzien = platform::Mid(pesel, 5, 2);
  if (platform::Len(data) == 10 && platform::Mid(data, 3, 1) == ".") {
    txtDataUrodzenia.SetText(dzien + "-" + MiesiacZPeselu(pesel) + "-" + platform::Right(data, 4));
    return;
  }
  if (platform::Len(pesel) != 11)
    return;
  const std::string rok = (UrodzonyPo1999(pesel) ? "20" : "19") + platform::Left(pesel, 2);
  txtDataUrodzenia.SetText(dzien + "-" + MiesiacZPeselu(pesel) + "-" + rok);
}

// A full code fills the five address boxes from the lookup, which empties them
// for a code it does not know.
void FrmOsoba1::txtKod_Change() {
  const std::string kod = platform::Trim(txtKod.Text());
  txtKod.SetText(kod);
  if (platform::Len(kod) != 6)
    return;
  SzukajKoduPocztowego(kod);
  txtMiejscowosc.SetText(MiejscowoscZKodu);
  txtPoczta.SetText(PocztaZKodu);
  txtWojewodztwo.SetText(WojewodztwoZKodu);
  txtPowiat.SetText(PowiatZKodu);
  txtGmina.SetText(GminaZKodu);
}

void FrmOsoba1::txtNazwisko_KeyPress(int& KeyAscii) {
  PrzejdzEnterem(KeyAscii, txtImie);
}

void FrmOsoba1::txtImie_KeyPress(int& KeyAscii) {
  PrzejdzEnterem(KeyAscii, txtPesel);
}

void FrmOsoba1::txtEtat_KeyPress(int& KeyAscii) {
  PrzejdzEnterem(KeyAscii, txtEtat2);
}

// Enter moves to the next box with its text selected, and is itself discarded.
void FrmOsoba1::PrzejdzEnterem(int& KeyAscii, platform::TextBox& nastepne) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  nastepne.SetFocus();
  nastepne.SetSelStart(0);
  nastepne.SetSelLength(static_cast<int>(platform::Len(nastepne.Text())));
  KeyAscii = 0;
}

// The closing asks about typing since the last save. The payroll list window,
// closed while the card was open, loads anew for the card's own list and list
// date and shows the list as it now is; one opened since for another list is
// closed first, after its question about typing.
void FrmOsoba1::cmdKoniecP_Click() {
  const PracownikOkna pracownik = Pracownik();
  Unload();
  if (IsLoaded())
    return;
  if (frmlista.IsLoaded() && !TaSamaLista(frmlista->Wybrana(), pracownik))
    frmlista.Unload();
  if (!frmlista.IsLoaded())
    OtworzDlaPracownika(pracownik, [] { frmlista.Get(); });
}

}  // namespace trelvin
