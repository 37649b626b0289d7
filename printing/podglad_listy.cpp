// The preview's body: the run over the card file of the asked month, the
// totals and the sums file of that month, the benefits table, and the one
// failure handler that covers them.
#include "printing/podglad_listy.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/warianty.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/sumy_listy.h"
#include "printing/tabela_listy.h"
#include "printing/wartosci_osoby.h"
#include "printing/wiersze_podgladu.h"
#include "printing/wydruk.h"
#include "printing/zasilki_zus.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps a failure message names.
enum Linia {
  kLiniaOdczytu = 0,  // the settings and every record
  kLiniaKartoteki = 1,
  kLiniaOsoby = 2,
  kLiniaPodsumowania = 3,
  kLiniaSkladek = 4,
  kLiniaSum = 5,
  kLiniaZasilkow = 6,
};

void DodajWiersze(platform::ListBox& lista, const std::vector<std::string>& wiersze) {
  for (const std::string& wiersz : wiersze)
    lista.AddItem(wiersz);
}

// The settings as the file holds them now; the names that build the card
// file's path, the preview's own, are checked before it is built.
void WczytajUstawieniaPodgladu(const ListaOkna& listaPlac, const std::string& okres) {
  WczytajUstawienia(SciezkaDanych);
  SprawdzCzescSciezki(ZwyklaNazwa(listaPlac.skrotPlatnika) && ZwyklaNazwa(okres));
}

// The benefits table after the list, read from the card file once more.
void DodajZasilki(platform::ListBox& lista, const ListaOkna& listaPlac, const std::string& okres,
                  const StawkiRoku& stawki) {
  DodajWiersze(lista, {"   ", "    Zasiłki chorobowe ZUS dla " + listaPlac.nazwaListy + " " +
                                  kTytulListyPlac});
  platform::RecordReader karty(SciezkaPlikuKart(listaPlac, okres));
  DodajWiersze(lista, TabelaZasilkow(karty, OdmianaListy::kPodglad, stawki));
}

// The column headings given to the window once they are widened.
using DodajNaglowki = std::function<void(const std::vector<std::string>&)>;

class PodgladListy {
 public:
  PodgladListy(platform::ListBox& lista, const ListaOkna& listaPlac, const std::string& okres,
               const StawkiRoku& stawki)
      : lista_(lista), listaPlac_(listaPlac), okres_(okres), stawki_(stawki) {}

  // The card file is read whole before anything is shown, so that the columns
  // widen to the widest amount; what was read before a failure is shown before
  // the failure is reported.
  void Buduj(const DodajNaglowki& naglowek) {
    WczytajUstawieniaPodgladu(listaPlac_, okres_);
    linia_ = kLiniaKartoteki;
    SprawdzCzescSciezki(ZwyklaNazwa(listaPlac_.skrotListy));
    platform::RecordReader karty(SciezkaPlikuKart(listaPlac_, okres_));
    TabelaListy tabela{
        NaglowekPodgladu(WariantPlatnika(kWariantWychowawstwo, NipPlatnika)), {}, {}};
    SumyListy sumy = NoweSumyListy(OdmianaListy::kPodglad, stawki_);
    sumy.miesiac = MiesiacFunduszuPracy::WczytajListy(listaPlac_, okres_, stawki_);
    try {
      for (int lp = 1; !karty.Eof(); ++lp) {
        linia_ = kLiniaOdczytu;
        const RekordKarty karta = CzytajRekordKarty(karty);
        linia_ = kLiniaOsoby;
        const WartosciOsoby wartosci = WyliczWartosciOsoby(karta, OdmianaListy::kPodglad);
        DodajDoSum(sumy, karta, wartosci);
        tabela.osoby.push_back(WierszeOsobyPodgladu(lp, karta, wartosci));
      }
    } catch (const platform::RuntimeError&) {
      DodajTabele(std::move(tabela), naglowek);
      throw;
    }
    linia_ = kLiniaPodsumowania;
    tabela.podsumowanie = PodsumowaniePodgladu(sumy.rekord, PodatekNettoListy(sumy));
    DodajTabele(std::move(tabela), naglowek);
    linia_ = kLiniaSkladek;
    WyliczSkladkiZakladu(sumy);
    DodajWiersze(lista_, SkladkiZakladuPodgladu(sumy));
    karty.Close();
    linia_ = kLiniaSum;
    const std::string sciezkaSum = SciezkaPlikuSum(listaPlac_, okres_);
    ZapiszSumyZeZrodlem(sciezkaSum, SciezkaPlikuKart(listaPlac_, okres_),
                        [&] { ZapiszPlikSumListy(sciezkaSum, sumy.rekord); });
    linia_ = kLiniaZasilkow;
    if (sumy.rekord.SumaChoroboweIMacierzynski.Number() > 0)
      DodajZasilki(lista_, listaPlac_, okres_, stawki_);
  }

  int Linia() const { return linia_; }

 private:
  // The widened headings to the window; each employee's lines and the light
  // ruled line; the summary, when there is one, between heavy lines.
  void DodajTabele(TabelaListy tabela, const DodajNaglowki& naglowek) {
    // The summary of no totals: every column at its own width.
    const std::size_t dodatek = PoszerzTabeleListy(tabela, PodsumowaniePodgladu({}, {})[0]);
    naglowek(tabela.naglowek);
    const std::string pojedyncza = DluzszaKreska(LiniaPojedyncza, dodatek);
    for (const std::vector<std::string>& osoba : tabela.osoby) {
      DodajWiersze(lista_, osoba);
      lista_.AddItem(pojedyncza);
    }
    if (tabela.podsumowanie.empty())
      return;
    const std::string podwojna = DluzszaKreska(LiniaPodwojna, dodatek);
    lista_.AddItem(podwojna);
    DodajWiersze(lista_, tabela.podsumowanie);
    lista_.AddItem(podwojna);
  }

  platform::ListBox& lista_;
  const ListaOkna listaPlac_;
  std::string okres_;
  const StawkiRoku& stawki_;  // the rates of the month's year, read by the caller
  int linia_ = kLiniaOdczytu;
};

void PokazBladPodgladu(int numerBledu, int linia, const std::string& okres) {
  const int styl = mb::kYesNo + mb::kInformation;
  if (BrakPliku(numerBledu)) {
    platform::MsgBox("Brak Kartoteki na ten miesiac lub źle wpisana data ? Powtórz", styl,
                     "Brak Kartoteki na " + okres);
    frmPodgladWydruku.Show();
    return;
  }
  const std::string numer = std::to_string(numerBledu);
  const std::string krok = std::to_string(linia);
  platform::MsgBox("Blad nr. " + numer + "W lini " + krok, styl,
                   "Blad w lini " + numer + " w lini " + krok);
}

}  // namespace

void BudujPodgladListy(platform::ListBox& lista, const ListaOkna& listaPlac,
                       const std::string& okres, const DodajNaglowki& naglowek) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki || !PrzyjacZmiany(CoZmienionoOdWykonania(WykonanaKarta(listaPlac, okres)),
                                CelPytania::kWydruk, listaPlac.dataListy, "Lista płac"))
    return;
  PodgladListy podglad(lista, listaPlac, okres, *stawki);
  try {
    podglad.Buduj(naglowek);
  } catch (const platform::RuntimeError& e) {
    PokazBladPodgladu(e.Number(), podglad.Linia(), okres);
  }
}

}  // namespace trelvin
