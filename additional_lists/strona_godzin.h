// The hours page of the payroll list window (frame Frame1): seven kinds of
// overtime hours with their rates, the contributions, tax and net amount of the
// month's hours list line, its load, its computation and the deletion of the
// month's hours list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "additional_lists/strona.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista.h"
#include "payroll/skladki_i_podatek.h"
#include "platform/command_button.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct PulapLinii;

class StronaGodzin {
 public:
  explicit StronaGodzin(Frmlista& okno);

  // Shows the line, the `numer`-th of its employee's lines in the hours file,
  // at the rates `stawki` of the year of the window's list.
  void Wczytaj(const RekordListyDodatkowej& linia, std::size_t numer, Wczytanie wczytanie,
               const WartosciStawek& stawki);

  Frmlista& okno;
  platform::Label lbNazwiskoImie1{okno, "lbNazwiskoImie1"};
  platform::TextBox txtEtatG{okno, "txtEtatG"};
  platform::TextBox TxtPodstawaG{okno, "TxtPodstawaG"};
  platform::TextBox txtDtrudnosciowy{okno, "txtDtrudnosciowy"};
  platform::TextBox txtIl1{okno, "txtIl1"}, txtIl2{okno, "txtIl2"}, txtIl3{okno, "txtIl3"},
      txtIl4{okno, "txtIl4"}, txtIl5{okno, "txtIl5"}, txtIl6{okno, "txtIl6"},
      txtIl7{okno, "txtIl7"};
  platform::TextBox txtsta1{okno, "txtsta1"}, txtSta2{okno, "txtSta2"}, txtSta3{okno, "txtSta3"},
      txtsta4{okno, "txtsta4"}, txtSta5{okno, "txtSta5"}, txtSta6{okno, "txtSta6"},
      txtSta7{okno, "txtSta7"};
  platform::Label LbKw1{okno, "LbKw1"}, LbKw2{okno, "LbKw2"}, lbKw3{okno, "lbKw3"},
      lbKw4{okno, "lbKw4"}, lbKw5{okno, "lbKw5"}, lbKw6{okno, "lbKw6"}, lbKw7{okno, "lbKw7"};
  // The seven rows of hours, rates and amounts, beside the kinds' titles.
  platform::Frame FrameGodzin{okno, "FrameGodzin"};
  platform::Label LbRazemGodziny{okno, "LbRazemGodziny"};
  platform::Label LbRazemKwotaG{okno, "LbRazemKwotaG"};
  platform::Label lbPodstawaZUSG{okno, "lbPodstawaZUSG"};
  platform::Label Label39{okno, "Label39"};
  platform::Label LbRentowaG{okno, "LbRentowaG"};
  platform::Label LbEmerytalnaG{okno, "LbEmerytalnaG"};
  platform::Label LbChorobowaG{okno, "LbChorobowaG"};
  platform::Label LbRazemSkladkiG{okno, "LbRazemSkladkiG"};
  platform::Label LbPodstawPodatkuG{okno, "LbPodstawPodatkuG"};
  platform::Label LbStawkaPodatku{okno, "LbStawkaPodatku"};
  platform::Label LbPodatekBruttoG{okno, "LbPodatekBruttoG"};
  platform::Label lbStawkaIndZdr{okno, "lbStawkaIndZdr"};
  platform::Label LbSladkaIndG{okno, "LbSladkaIndG"};
  platform::Label LbPodstawaKasyG{okno, "LbPodstawaKasyG"};
  platform::Label lbStawkaKasy{okno, "lbStawkaKasy"};
  platform::Label lbSkladkaZdrG{okno, "lbSkladkaZdrG"};
  platform::Label LbPodatekNettoG{okno, "LbPodatekNettoG"};
  platform::Label lbRazemPotraceniaG{okno, "lbRazemPotraceniaG"};
  platform::Label lbPlacaNettoG{okno, "lbPlacaNettoG"};
  platform::TextBox TxtPotracenie{okno, "TxtPotracenie"};
  platform::Label LbNaKontoRORG{okno, "LbNaKontoRORG"};
  platform::Label LbDoWyplatyG{okno, "LbDoWyplatyG"};
  platform::Label lbNumerKontaRorG{okno, "lbNumerKontaRorG"};
  platform::CommandButton CmdWyliczG{okno, "CmdWyliczG"};
  platform::CommandButton CmdUsunGodziny{okno, "CmdUsunGodziny"};

 private:
  void CmdWyliczG_Click();
  void CmdUsunGodziny_Click();
  void UlozWiersze();
  // The person as a computation read him, the month's costs and relief his
  // line took and the income its tax was measured on (none on a load, which
  // shows what the line stored).
  struct Policzona {
    PodatnikListy podatnik;
    KosztyIUlga wziete;
    std::optional<PodatekPoProgu> poProgu;
  };
  Policzona Przelicz(RekordListyDodatkowej& linia, const std::string& grupa,
                     const WartosciStawek& stawki, PulapLinii& pulap);
  void PokazWynik(const RekordListyDodatkowej& linia, Wczytanie wczytanie, bool kontoZawsze,
                  const WartosciStawek& stawki, const Policzona& policzona);
  int Dzielnik(double podstawa, const std::string& grupa, RekordListyDodatkowej& linia,
               double& trudnosciowy);

  std::array<platform::TextBox*, 7> Godziny();
  std::array<platform::TextBox*, 7> Stawki();
  std::array<platform::Label*, 7> Kwoty();

  bool LiczbyWpisanePoprawne();
  Podpisy podpis{okno, "PodpisGodzin"};
  // The caption labels of the number boxes, named by a refusal's message.
  platform::Label* podpisEtatu_ = nullptr;
  platform::Label* podpisPodstawy_ = nullptr;
  platform::Label* podpisTrudnosci_ = nullptr;
  platform::Label* podpisPotracenia_ = nullptr;
};

}  // namespace trelvin
