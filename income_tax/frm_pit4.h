// The PIT-4 window frmPit4: one month of the payer's summary of income-tax
// advances, eight income rows with their totals and the boxes 44. to 53. of the
// tax computation; the rows of wages and of benefits gathered from the lists of
// the current set, the totals computed, the month saved to its file, loaded
// back and printed; typing not saved is offered for saving before another payer
// or data folder closes the window.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "records/rekord_pit4.h"

namespace trelvin {

struct SumyPit4;

// The greatest count of taxpayers a row's "Li.Pod" box takes: the total of the
// eight rows then fits the printout's 12-character column and the month file
// keeps it exactly.
inline constexpr double kNajwiecejPodatnikow = 999'999;

class FrmPit4 : public OknoZeZmianami {
 public:
  FrmPit4();

  platform::Label lblZrodla{*this, "lblZrodla"};
  platform::Label lblSkladkaNFZ{*this, "lblSkladkaNFZ"};
  platform::Label lblLiPod{*this, "lblLiPod"};
  platform::Label lblSumaBrutto{*this, "lblSumaBrutto"};
  platform::Label lblPobrana{*this, "lblPobrana"};
  platform::Label lblOdliczona{*this, "lblOdliczona"};
  platform::Label lblZaliczka{*this, "lblZaliczka"};
  platform::ControlArray<platform::Label> lblWiersz{
      *this, "lblWiersz", {1, 2, 3, 4, 5, 6, 7, 8, 9}};

  platform::TextBox TxtIlosc1{*this, "TxtIlosc1"};
  platform::TextBox txtSumaWyplat1{*this, "txtSumaWyplat1"};
  platform::TextBox txtPobrane1{*this, "txtPobrane1"};
  platform::TextBox txtOdliczone1{*this, "txtOdliczone1"};
  platform::TextBox txtZaliczka1{*this, "txtZaliczka1"};
  platform::TextBox txtIlosc2{*this, "txtIlosc2"};
  platform::TextBox txtSumawyplat2{*this, "txtSumawyplat2"};
  platform::TextBox txtPobrane2{*this, "txtPobrane2"};
  platform::TextBox txtOdliczone2{*this, "txtOdliczone2"};
  platform::TextBox txtZaliczka2{*this, "txtZaliczka2"};
  platform::TextBox txtIlosc3{*this, "txtIlosc3"};
  platform::TextBox txtSumawyplat3{*this, "txtSumawyplat3"};
  platform::TextBox txtPobrane3{*this, "txtPobrane3"};
  platform::TextBox txtOdliczone3{*this, "txtOdliczone3"};
  platform::TextBox txtZaliczka3{*this, "txtZaliczka3"};
  platform::TextBox txtIlosc4{*this, "txtIlosc4"};
  platform::TextBox txtSumawyplat4{*this, "txtSumawyplat4"};
  platform::TextBox txtPobrane4{*this, "txtPobrane4"};
  platform::TextBox txtOdliczone4{*this, "txtOdliczone4"};
  platform::TextBox txtZaliczka4{*this, "txtZaliczka4"};
  platform::TextBox txtIlosc5{*this, "txtIlosc5"};
  platform::TextBox txtSumawyplat5{*this, "txtSumawyplat5"};
  platform::TextBox txtPobrane5{*this, "txtPobrane5"};
  platform::TextBox txtOdliczone5{*this, "txtOdliczone5"};
  platform::TextBox txtZaliczka5{*this, "txtZaliczka5"};
  platform::TextBox txtIlosc6{*this, "txtIlosc6"};
  platform::TextBox txtSumawyplat6{*this, "txtSumawyplat6"};
  platform::TextBox txtPobrane6{*this, "txtPobrane6"};
  platform::TextBox txtOdliczone6{*this, "txtOdliczone6"};
  platform::TextBox txtZaliczka6{*this, "txtZaliczka6"};
  platform::TextBox txtIlosc7{*this, "txtIlosc7"};
  platform::TextBox txtSumaWyplat7{*this, "txtSumaWyplat7"};
  platform::TextBox txtPobrane7{*this, "txtPobrane7"};
  platform::TextBox txtOdliczone7{*this, "txtOdliczone7"};
  platform::TextBox txtZaliczka7{*this, "txtZaliczka7"};
  platform::TextBox txtIlosc8{*this, "txtIlosc8"};
  platform::TextBox txtSumawyplat8{*this, "txtSumawyplat8"};
  platform::TextBox txtPobrane8{*this, "txtPobrane8"};
  platform::TextBox txtOdliczone8{*this, "txtOdliczone8"};
  platform::TextBox txtZaliczka8{*this, "txtZaliczka8"};
  platform::TextBox TxtRazemIloscPod{*this, "TxtRazemIloscPod"};
  platform::TextBox txtRazemSumaWyplat{*this, "txtRazemSumaWyplat"};
  platform::TextBox txtRazemPobrana{*this, "txtRazemPobrana"};
  platform::TextBox txtRazemOdliczona{*this, "txtRazemOdliczona"};
  platform::TextBox txtRazemZaliczka{*this, "txtRazemZaliczka"};

  platform::Label Label31{*this, "Label31"};
  platform::Label lblPoz44{*this, "lblPoz44"};
  platform::TextBox TxtKwotaZaliczek{*this, "TxtKwotaZaliczek"};
  platform::Label lblPoz45{*this, "lblPoz45"};
  platform::TextBox txtKwotadoPobrania{*this, "txtKwotadoPobrania"};
  platform::Label lblPoz46{*this, "lblPoz46"};
  platform::TextBox txtKwotaDodatkowo{*this, "txtKwotaDodatkowo"};
  platform::Label lblPoz47{*this, "lblPoz47"};
  platform::TextBox txtZaliczenieNadplaty{*this, "txtZaliczenieNadplaty"};
  platform::Label lblPoz48{*this, "lblPoz48"};
  platform::TextBox txtZwrotGotowki{*this, "txtZwrotGotowki"};
  platform::Label lblPoz49{*this, "lblPoz49"};
  platform::TextBox txtKwotaNaPfron{*this, "txtKwotaNaPfron"};
  platform::Label lblPoz50{*this, "lblPoz50"};
  platform::TextBox txtKwotaZaliczeK13{*this, "txtKwotaZaliczeK13"};
  platform::Label lblPoz51{*this, "lblPoz51"};
  platform::TextBox txtKwotaPobranegoPod{*this, "txtKwotaPobranegoPod"};
  platform::Label lblPoz52{*this, "lblPoz52"};
  platform::TextBox txtKwotaPotracenia{*this, "txtKwotaPotracenia"};
  platform::Label lblPoz53{*this, "lblPoz53"};
  platform::TextBox txtKwotaDoWplaty{*this, "txtKwotaDoWplaty"};
  platform::Label lblPozD{*this, "lblPozD"};
  platform::TextBox txtWyjasnienia{*this, "txtWyjasnienia"};

  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtDataPIT4{*this, "txtDataPIT4"};
  platform::Label Label29{*this, "Label29"};
  platform::Label Label30{*this, "Label30"};

  platform::CommandButton CmdWyliczPIT4{*this, "CmdWyliczPIT4"};
  platform::CommandButton cmdWylicz{*this, "cmdWylicz"};
  platform::CommandButton cmdZapiszPit4{*this, "cmdZapiszPit4"};
  platform::CommandButton CmdZeZbioru{*this, "CmdZeZbioru"};
  platform::CommandButton CmdDrukujPIT4{*this, "CmdDrukujPIT4"};
  platform::CommandButton CmdKoniecPit4{*this, "CmdKoniecPit4"};

 private:
  // The columns of the rows 1 to 8, each followed by its total.
  using Kolumna = std::array<platform::TextBox*, 9>;
  struct Kolumny {
    Kolumna ilosc, suma, pobrana, odliczona, zaliczka;
  };

  void Form_Load() override;
  void ZapiszZmianyOkna() override;
  void CmdWyliczPIT4_Click();
  void cmdWylicz_Click();
  void cmdZapiszPit4_Click();
  void CmdZeZbioru_Click();
  void CmdDrukujPIT4_Click();
  void CmdKoniecPit4_Click();

  void UlozOkno();
  void PokazWiersz(std::size_t wiersz, const SumyPit4& sumy);
  bool LiczbyPit4Poprawne();
  RekordPit4 RekordZOkna() const;
  void PokazRekord(const RekordPit4& rekord);

  Kolumny kolumny_;
  std::string dataListy_;  // the list date the window was opened at
  // The persons the rows of wages and of benefits both count, as the last
  // gathering or the month file loaded told them; the total counts them once.
  int wObuWierszach_ = 0;
  // The set symbol the rows were gathered over, as the last gathering or the
  // month file loaded told it; saved with the month.
  platform::Variant zestaw_;
  // The files the last gathering read, saved beside the month; none before
  // a gathering.
  std::vector<std::string> zrodla_;
  // The boxes hold the month file loaded, not a gathering since.
  bool zZbioru_ = false;
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmPit4> frmPit4;

}  // namespace trelvin
