// The yearly rates window frmPodatki: the rates record of the list year in
// Dane.dta, every field in a box of its own, saved by replacing the year's
// records or appending one. The window keeps the year it loaded: a later change
// of the list date never makes it save into another year; typing not saved is
// offered for saving before another payer or data folder closes it. Its button
// starts the bulk change of costs, relief and applied tax rate in the pay files
// of the current set.
#pragma once

#include <string>
#include <vector>

#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

struct RekordStawek;

class FrmPodatki : public OknoZeZmianami {
 public:
  FrmPodatki();

  platform::Label Label18{*this, "Label18"};
  platform::Frame fraPodatki{*this, "fraPodatki"};
  platform::Label lbProgi{*this, "lbProgi"};
  platform::TextBox txtStawka1{*this, "txtStawka1"};
  platform::TextBox txtProgI{*this, "txtProgI"};
  platform::TextBox txtStawka2{*this, "txtStawka2"};
  platform::TextBox txtProgII{*this, "txtProgII"};
  platform::TextBox txtStawka3{*this, "txtStawka3"};
  platform::TextBox txtProgIII{*this, "txtProgIII"};
  platform::TextBox txtStawka4{*this, "txtStawka4"};
  platform::TextBox txtProgIV{*this, "txtProgIV"};
  platform::Frame fraUlgi{*this, "fraUlgi"};
  platform::TextBox txtKwotaUlgi{*this, "txtKwotaUlgi"};
  platform::TextBox txtKosztyUzyskania{*this, "txtKosztyUzyskania"};
  platform::TextBox txtPRKu{*this, "txtPRKu"};
  platform::Frame fraStawki{*this, "fraStawki"};
  platform::Label lbKolumnyRentowe{*this, "lbKolumnyRentowe"};
  platform::TextBox txtUbrent{*this, "txtUbrent"};
  platform::TextBox txtsklRentPrd{*this, "txtsklRentPrd"};
  platform::TextBox txtUbemer{*this, "txtUbemer"};
  platform::TextBox txtUbChor{*this, "txtUbChor"};
  platform::TextBox txtUbWypad{*this, "txtUbWypad"};
  platform::TextBox txtStaFEP{*this, "txtStaFEP"};
  platform::TextBox txtKasach{*this, "txtKasach"};
  platform::TextBox txtstZDI{*this, "txtstZDI"};
  platform::TextBox txtFuPr{*this, "txtFuPr"};
  platform::TextBox txtFGSP{*this, "txtFGSP"};
  platform::TextBox txtDniPracy{*this, "txtDniPracy"};
  platform::TextBox txtZR{*this, "txtZR"};
  platform::TextBox txtZPielegnacyjny{*this, "txtZPielegnacyjny"};
  platform::TextBox txtSklKZP{*this, "txtSklKZP"};
  platform::TextBox txtSolid{*this, "txtSolid"};
  platform::TextBox txtSklZWZ{*this, "txtSklZWZ"};
  platform::TextBox txtSklPZU{*this, "txtSklPZU"};
  platform::TextBox txtTrzynastka{*this, "txtTrzynastka"};
  platform::TextBox txtPodstawaDoKZP{*this, "txtPodstawaDoKZP"};
  platform::TextBox txtMInBRUTTO{*this, "txtMInBRUTTO"};
  platform::TextBox txtKwotaGRE{*this, "txtKwotaGRE"};
  platform::TextBox txtKwPodstZDRwlasciciela{*this, "txtKwPodstZDRwlasciciela"};
  platform::Label Label36{*this, "Label36"};
  platform::TextBox TxtKwPodstZUSswiadczSoc{*this, "TxtKwPodstZUSswiadczSoc"};
  // The label beside each box, indexed as the boxes stand in the window; the
  // employer's disability rate has only the column heading above it.
  platform::ControlArray<platform::Label> lbOpis{
      *this, "lbOpis", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17,
                        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}};
  platform::Label Label34{*this, "Label34"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CommandButton CmdZmianaKosztow{*this, "CmdZmianaKosztow"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // frm_podatki.cpp
  void UstawKontrolki();
  void UlozOkno();
  void cmdZapisz_Click();
  void cmdKoniec_Click();
  void ZalozPlikDanych(const std::string& rok);
  void PokazRekord(const RekordStawek& rekord);
  std::vector<const platform::TextBox*> PudelkaLiczb() const;
  bool LiczbyPoprawne(const std::vector<const platform::TextBox*>& pudelka) const;
  RekordStawek RekordZOkna(const std::string& rok);
  void DopiszRok(const std::string& rok, const RekordStawek& nowy, const RekordStawek& ostatni);
  void PokazSkladkeWlasciciela(const RekordStawek& rekord);
  void UstawAdministratoraRokuListy(const RekordStawek& zapisany);

  // frm_podatki_podpowiedzi.cpp
  void UstawPodpowiedzi();

  // frm_podatki_zmiana_kosztow.cpp
  void CmdZmianaKosztow_Click();

  std::string rok_;  // the year whose record the window loaded and shows
};

inline platform::FormInstance<FrmPodatki> frmPodatki;

}  // namespace trelvin
