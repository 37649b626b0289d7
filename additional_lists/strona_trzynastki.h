// The 13th-salary page of the payroll list window (frame Frame3): the amount
// and index the year's 13th salary is worked out from, what the contribution and
// tax chain gives for it, its load and the deletion of the year's list.
#pragma once

#include "additional_lists/strona.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista.h"
#include "payroll/pulap_miesiaca.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The index of a line without one: shown when an employee is chosen, used by
// the computation for an index not above 0.
inline constexpr double kWskaznikDomyslny = 8.5;

class StronaTrzynastki {
 public:
  explicit StronaTrzynastki(Frmlista& okno);
  // The year box, set before the year's list is read.
  void UstawRok();
  // Shows the line at the rates `stawki` of the year of the window's list.
  void Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
               const WartosciStawek& stawki);
  // The year's contribution bases and additional amounts of the chosen employee
  // into the base box.
  void cmdWyliczPodstawe_Click();
  // The chosen employee's 13th salary from the base and the index, stored in
  // the year's list.
  void cmdWyliczT_Click();

  Frmlista& okno;
  platform::Label lbNazwiskoImie3{okno, "lbNazwiskoImie3"};
  platform::CommandButton cmdWyliczPodstawe{okno, "cmdWyliczPodstawe"};
  platform::TextBox txtRokDoPodstawy{okno, "txtRokDoPodstawy"};
  platform::TextBox txtOdKwoty{okno, "txtOdKwoty"};
  platform::TextBox txtWskaznik{okno, "txtWskaznik"};
  platform::TextBox txtKwotaTrz{okno, "txtKwotaTrz"};
  platform::Label LbRentowa{okno, "LbRentowa"};
  platform::Label lbEmerytalna{okno, "lbEmerytalna"};
  platform::Label lbChorobowa{okno, "lbChorobowa"};
  platform::Label LbRazemSkladki{okno, "LbRazemSkladki"};
  platform::Label Label81{okno, "Label81"}, LbPodatekBrutto{okno, "LbPodatekBrutto"};
  platform::Label Label21{okno, "Label21"}, lbkasach{okno, "lbkasach"};
  platform::Label lbPodatekNetto{okno, "lbPodatekNetto"};
  platform::Label Label88{okno, "Label88"}, LbSKlZDR{okno, "LbSKlZDR"};
  platform::Label LbRORT{okno, "LbRORT"};
  platform::Label lbDoWyplatyT{okno, "lbDoWyplatyT"};
  platform::Label lbNrKontarorT{okno, "lbNrKontarorT"};
  platform::CommandButton cmdWyliczT{okno, "cmdWyliczT"};
  platform::CommandButton CmddrukTrzyn{okno, "CmddrukTrzyn"};
  platform::CommandButton CmdUsunTrzynastke{okno, "CmdUsunTrzynastke"};

 private:
  // Computes the line of the 13th salary that comes after the year's pay
  // `placaRoku`.
  void Przelicz(RekordListyDodatkowej& linia, const WartosciStawek& stawki, double placaRoku,
                const PulapLinii& pulap);
  bool LiczbyWpisanePoprawne() const;
  Podpisy podpis{okno, "PodpisTrzynastki"};
  // The caption labels of the base and the index, named by a refusal's message.
  platform::Label* podpisPodstawy_ = nullptr;
  platform::Label* podpisWskaznika_ = nullptr;
};

}  // namespace trelvin
