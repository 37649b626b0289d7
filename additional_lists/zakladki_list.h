// The five pages of the additional lists in the payroll list window: choosing an
// employee and switching the tab, each of which loads the selected page with the
// employee's line of its list, and the question that makes a missing list file.
#pragma once

#include <cstddef>
#include <memory>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/strony_podatkowe.h"
#include "common/wartosci_stawek.h"
#include "payroll/frm_lista.h"
#include "payroll/zakladki_list_dodatkowych.h"

namespace trelvin {

class ZakladkiList : public ZakladkiListDodatkowych {
 public:
  explicit ZakladkiList(Frmlista& okno);

  void PoWyborzeOsoby() override;
  void PoKliknieciuZakladki() override;
  void ZapiszWidocznaStrone() override;

  StronaGodzin godziny;
  StronaDodatkow dodatki;
  StronaTrzynastki trzynastki;
  StronaJubileuszy jubileusze;
  StronaSwiadczen swiadczenia;

 private:
  void UkryjRamki();
  void WczytajZakladke(int zakladka, Wczytanie wczytanie);
  // Shows the line, the `numer`-th of its employee's lines in its file
  // (NumeracjaLiniiOsob), on the tab's page.
  void WczytajStrone(int zakladka, const RekordListyDodatkowej& linia, std::size_t numer,
                     Wczytanie wczytanie, const WartosciStawek& stawki);

  Frmlista& okno_;
};

// The pages of the payroll list window, which touching loads.
ZakladkiList& ZakladkiListy();

// The five pages for the payroll list window, their controls created in its
// frames.
std::unique_ptr<ZakladkiListDodatkowych> UtworzZakladkiListDodatkowych(Frmlista& okno);

}  // namespace trelvin
