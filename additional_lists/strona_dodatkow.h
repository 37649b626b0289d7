// The additional-payments page of the payroll list window (frame Frame2): the
// amounts of seven kinds of payment, the kind shown, the exclusions and what the
// contribution and tax chain gives for the kind; its load and its deletion.
#pragma once

#include <array>
#include <string>

#include "additional_lists/strona.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"

namespace trelvin {

struct PulapLinii;

class StronaDodatkow {
 public:
  explicit StronaDodatkow(Frmlista& okno);
  // Shows the line at the rates `stawki` of the year of the window's list.
  void Wczytaj(const RekordListyDodatkowej& linia, Wczytanie wczytanie,
               const WartosciStawek& stawki);
  // The chosen employee's line of the month recomputed from the page's boxes.
  void cmdWyliczD_Click();
  void optD1_Click();

  Frmlista& okno;
  platform::Label lbNazwiskoImie2{okno, "lbNazwiskoImie2"};
  platform::TextBox txtBrOD01{okno, "txtBrOD01"};
  platform::TextBox txtDodatek1{okno, "txtDodatek1"}, txtDodatek2{okno, "txtDodatek2"},
      txtMieszkaniowy{okno, "txtMieszkaniowy"}, txtWiejski{okno, "txtWiejski"},
      txtWyrownanie{okno, "txtWyrownanie"}, txtNagroda{okno, "txtNagroda"},
      txtEkwiwalent{okno, "txtEkwiwalent"};
  platform::Frame Frame13{okno, "Frame13"};
  platform::OptionButton optD1{okno, "optD1"}, OptD2{okno, "OptD2"}, OptD3{okno, "OptD3"},
      OptD4{okno, "OptD4"}, OptD5{okno, "OptD5"}, OptD6{okno, "OptD6"}, OptD7{okno, "OptD7"};
  platform::Frame Frame6{okno, "Frame6"};
  platform::CheckBox ChkPodatekD{okno, "ChkPodatekD"};
  platform::CheckBox ChkSkladkiZUSD{okno, "ChkSkladkiZUSD"};
  platform::CheckBox ChkNFZD{okno, "ChkNFZD"};
  platform::Label LbPodstawaD{okno, "LbPodstawaD"};
  platform::Label LbStawkaPodatkuD{okno, "LbStawkaPodatkuD"};
  platform::Label LbpodatekBruttoD{okno, "LbpodatekBruttoD"};
  platform::Label LbPodatekD{okno, "LbPodatekD"};
  platform::Label lbstNFZD{okno, "lbstNFZD"}, LbSklNFZD{okno, "LbSklNFZD"};
  platform::Label lbstZDRD{okno, "lbstZDRD"}, LbSKLZDRD{okno, "LbSKLZDRD"};
  platform::Label LBPodstawaZUSD{okno, "LBPodstawaZUSD"};
  platform::Label LbstEmerD{okno, "LbstEmerD"}, LbSKLadkaEmerytalnaD{okno, "LbSKLadkaEmerytalnaD"};
  platform::Label lbstRentD{okno, "lbstRentD"}, LbSkladkaRENTOWAD{okno, "LbSkladkaRENTOWAD"};
  platform::Label lbstChorD{okno, "lbstChorD"}, LbSkladkaChorobowaD{okno, "LbSkladkaChorobowaD"};
  platform::Label LbRazemSkladkiD{okno, "LbRazemSkladkiD"};
  platform::Label LbRazemPotraceniaD{okno, "LbRazemPotraceniaD"};
  platform::TextBox txtNrKontaRoRd{okno, "txtNrKontaRoRd"};
  platform::Label LbNettoD{okno, "LbNettoD"};
  platform::Label LbRORD{okno, "LbRORD"};
  platform::Label lbDoWyplatyD{okno, "lbDoWyplatyD"};
  platform::Label lbInfo{okno, "lbInfo"};
  platform::CommandButton cmdWyliczD{okno, "cmdWyliczD"};
  platform::CommandButton CmdDrukujD{okno, "CmdDrukujD"};
  platform::CommandButton cmdUsunDodatki{okno, "cmdUsunDodatki"};

 private:
  struct Wynik;
  Wynik Przelicz(RekordListyDodatkowej& linia, const WartosciStawek& stawki, PulapLinii& pulap);
  void PokazWynik(const Wynik& wynik, const WartosciStawek& stawki);
  void WezPlaceRoku(RekordListyDodatkowej& linia, const RekordPlacy* placa);
  std::array<platform::TextBox*, 7> Kwoty();
  std::array<platform::OptionButton*, 7> Opcje();
  bool KwotyWpisanePoprawne();
  bool RodzajWybranyDoKwot();
  bool KontoPoprawne() const;
  Podpisy podpis{okno, "PodpisDodatkow"};
  // The caption labels of the amount boxes, named by a refusal's message.
  platform::Label* podpisBrutto_ = nullptr;
  std::array<platform::Label*, 7> podpisyKwot_{};
  // The account the box showed when the line was loaded: earlier data the
  // user has not retyped is kept as it stands.
  std::string kontoWczytane_;
  // The year's pay the box showed when the line was loaded or computed: a
  // figure the user typed over it is his, kept apart from what the program
  // carried.
  std::string bruttoOd01Wczytane_;
};

}  // namespace trelvin
