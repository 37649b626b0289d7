// The jubilee-award and holiday-benefit pages of the payroll list window
// (frames Frame4 and Frame5): one amount a month that bears income tax only. The
// two pages are twins; one computation serves both with their differences.
#pragma once

#include "additional_lists/strona.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The controls of one of the twin pages, as the shared procedures use them.
struct PolaPodatkowe {
  platform::TextBox& kwota;
  platform::Label& stawka;
  platform::Label& podatek;
  platform::Label& naKonto;
  platform::Label& konto;
  platform::Label& doWyplaty;
  // The caption label of the amount box, named by a refusal's message.
  const platform::Label& podpisKwoty;
};

class StronaJubileuszy {
 public:
  explicit StronaJubileuszy(Frmlista& okno);
  // Shows the line at the rates `stawki` of the year of the window's list.
  void Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
               const WartosciStawek& stawki);

  Frmlista& okno;
  platform::Label Label1J{okno, "LabelJubileusze"};
  platform::Label lbNazwiskoImie4{okno, "lbNazwiskoImie4"};
  platform::TextBox txtPodstawaJ{okno, "txtPodstawaJ"};
  platform::Label LbProcentJ{okno, "LbProcentJ"};
  platform::Label lbPodatekJ{okno, "lbPodatekJ"};
  platform::Label lbRORjub{okno, "lbRORjub"};
  platform::Label LbNumerKontaJ{okno, "LbNumerKontaJ"};
  platform::Label lbDowyplatyJUB{okno, "lbDowyplatyJUB"};
  platform::CommandButton cmdWyliczJ{okno, "cmdWyliczJ"};
  platform::CommandButton CmdDrukowanie4{okno, "CmdDrukowanie4"};
  platform::CommandButton cmdUsunJub{okno, "cmdUsunJub"};

 private:
  PolaPodatkowe Pola();
  Podpisy podpis{okno, "PodpisJubileuszy"};
  platform::Label* podpisKwoty_ = nullptr;
};

class StronaSwiadczen {
 public:
  explicit StronaSwiadczen(Frmlista& okno);
  // Shows the line at the rates `stawki` of the year of the window's list.
  void Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
               const WartosciStawek& stawki);

  Frmlista& okno;
  platform::Label Label1U{okno, "LabelSwiadczenia"};
  platform::Label lbNazwiskoImie5{okno, "lbNazwiskoImie5"};
  platform::TextBox txtPodstawaU{okno, "txtPodstawaU"};
  platform::Label lbStawkaPodatkuU{okno, "lbStawkaPodatkuU"};
  platform::Label LbPodatekU{okno, "LbPodatekU"};
  platform::Label LbRoRU{okno, "LbRoRU"};
  platform::Label lbNrkontaRORu{okno, "lbNrkontaRORu"};
  platform::Label LbDoWyplatyU{okno, "LbDoWyplatyU"};
  platform::CommandButton cmdWyliczSwUrlopowy{okno, "cmdWyliczSwUrlopowy"};
  platform::CommandButton CmdDrukujUrl{okno, "CmdDrukujUrl"};
  platform::CommandButton cmdUsunSwu{okno, "cmdUsunSwu"};

 private:
  PolaPodatkowe Pola();
  Podpisy podpis{okno, "PodpisSwiadczen"};
  platform::Label* podpisKwoty_ = nullptr;
};

}  // namespace trelvin
