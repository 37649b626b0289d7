// The pay view frmListaP: the month's pay of the employee it is opened for, on
// his list at his list date, as the wage calculation computes it, in five frames
// of titled rows with the view's own totals, written nowhere. The employee card
// opens it for the employee it shows.
#pragma once

#include "common/pracownik_okna.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace trelvin {

class FrmListaP : public platform::Form {
 public:
  FrmListaP();

  // Each frame holds rows of a title (lbPlaca(1) ...) and its value
  // (lbPlacaKwota(1) ...), numbered from 1 in the order the user reads them.
  platform::Frame fraPlaca{*this, "fraPlaca"};
  platform::ControlArray<platform::Label> lbPlaca{
      *this, "lbPlaca", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};
  platform::ControlArray<platform::Label> lbPlacaKwota{
      *this, "lbPlacaKwota", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}};

  // The row "Podatek Br %" shows the tax rate of the pay record in
  // lbStawkaPodatku before the gross tax.
  platform::Frame fraPodstawy{*this, "fraPodstawy"};
  platform::ControlArray<platform::Label> lbPodstawy{
      *this, "lbPodstawy", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  platform::ControlArray<platform::Label> lbPodstawyKwota{
      *this, "lbPodstawyKwota", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  platform::Label lbStawkaPodatku{*this, "lbStawkaPodatku"};

  platform::Frame fraPotracenia{*this, "fraPotracenia"};
  platform::ControlArray<platform::Label> lbPotracenia{
      *this, "lbPotracenia", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  platform::ControlArray<platform::Label> lbPotraceniaKwota{
      *this, "lbPotraceniaKwota", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};

  platform::Frame fraZasilki{*this, "fraZasilki"};
  platform::ControlArray<platform::Label> lbZasilki{*this, "lbZasilki", {1, 2, 3, 4}};
  platform::ControlArray<platform::Label> lbZasilkiKwota{*this, "lbZasilkiKwota", {1, 2, 3, 4}};

  // The allowance total and the social-insurance block, beside the frames.
  platform::ControlArray<platform::Label> lbRazem{*this, "lbRazem", {1, 2, 3, 4, 5, 6}};
  platform::ControlArray<platform::Label> lbRazemKwota{*this, "lbRazemKwota", {1, 2, 3, 4, 5, 6}};

  platform::Frame fraRozliczenie{*this, "fraRozliczenie"};
  platform::ControlArray<platform::Label> lbRozliczenie{*this, "lbRozliczenie", {1, 2, 3, 4, 5}};
  platform::ControlArray<platform::Label> lbRozliczenieKwota{
      *this, "lbRozliczenieKwota", {1, 2, 3, 4, 5}};

  platform::Label LbOkres{*this, "LbOkres"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  // Fills every row from the wage results as they stand and the pay record's
  // tax rate `stawkaPodatku`, with the view's totals; the holiday pay is
  // recomputed from its days and daily rate and the health part not deducted
  // from the tax is rounded, both stored back into their results. The loading
  // calls it after the calculation.
  void PokazWyniki(double stawkaPodatku);

 protected:
  void Form_Load() override;

 private:
  void UstawKontrolki();
  void UlozOkno();
  void cmdKoniec_Click();

  double ObliczPlace(const PracownikOkna& pracownik);
  void PokazPlace();
  void PokazPodstawy(double stawkaPodatku);
  void PokazPotracenia();
  void PokazZasilki();
  void PokazRozliczenie();

  // The totals A and F, which later rows add to.
  double razemA_ = 0;
  double razemF_ = 0;
};

inline platform::FormInstance<FrmListaP> frmListaP;

}  // namespace trelvin
