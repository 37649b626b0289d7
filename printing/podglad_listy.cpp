// The preview's body: the run over the card file of the asked month, the
// totals and the sums file of that month, the benefits table, and the one
// failure handler that covers them.
#include "printing/podglad_listy.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/sumy_listy.h"
#include "printing/wartosci_osoby.h"
#include "printing/wiersze_podgladu.h"
#include "printing/wydruk.h"
#include "printing/zasilki_zus.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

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
// file's path are checked before it is built.
void WczytajUstawieniaPodgladu(const std::string& okres) {
  WczytajUstawienia(SciezkaDanych);
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(okres));
}

// The benefits table after the list, read from the card file once more.
void DodajZasilki(platform::ListBox& lista, const std::string& okres) {
  DodajWiersze(lista,
               {"   ", "    Zasiłki chorobowe ZUS dla " + NazwaListy + " " + kTytulListyPlac});
  platform::RecordReader karty(SciezkaPlikuKart(okres));
  DodajWiersze(lista, TabelaZasilkow(karty, OdmianaListy::kPodglad));
}

class PodgladListy {
 public:
  PodgladListy(platform::ListBox& lista, const std::string& okres) : lista_(lista), okres_(okres) {}

  void Buduj(const std::function<void()>& naglowek) {
    WczytajUstawieniaPodgladu(okres_);
    linia_ = kLiniaKartoteki;
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotListy));
    platform::RecordReader karty(SciezkaPlikuKart(okres_));
    naglowek();
    SumyListy sumy = NoweSumyListy(OdmianaListy::kPodglad);
    for (int lp = 1; !karty.Eof(); ++lp) {
      linia_ = kLiniaOdczytu;
      const RekordKarty karta = CzytajKarteMiesiaca(karty);
      linia_ = kLiniaOsoby;
      DodajOsobe(lp, karta, sumy);
    }
    lista_.AddItem(LiniaPodwojna);
    linia_ = kLiniaPodsumowania;
    DodajWiersze(lista_, PodsumowaniePodgladu(sumy.rekord));
    lista_.AddItem(LiniaPodwojna);
    linia_ = kLiniaSkladek;
    WyliczSkladkiZakladu(sumy, GrupaListy);
    DodajWiersze(lista_, SkladkiZakladuPodgladu(sumy));
    karty.Close();
    linia_ = kLiniaSum;
    ZapiszPlikSumListy(SciezkaPlikuSum(okres_), sumy.rekord);
    linia_ = kLiniaZasilkow;
    if (sumy.rekord.SumaChoroboweIMacierzynski.Number() > 0)
      DodajZasilki(lista_, okres_);
  }

  int Linia() const { return linia_; }

 private:
  // The employee's lines and the light ruled line.
  void DodajOsobe(int lp, const RekordKarty& karta, SumyListy& sumy) {
    const WartosciOsoby wartosci = WyliczWartosciOsoby(karta, OdmianaListy::kPodglad);
    DodajDoSum(sumy, karta, wartosci);
    DodajWiersze(lista_, WierszeOsobyPodgladu(lp, karta, wartosci));
    lista_.AddItem(LiniaPojedyncza);
  }

  platform::ListBox& lista_;
  std::string okres_;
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

void BudujPodgladListy(platform::ListBox& lista, const std::string& okres,
                       const std::function<void()>& naglowek) {
  PodgladListy podglad(lista, okres);
  try {
    podglad.Buduj(naglowek);
  } catch (const platform::RuntimeError& e) {
    PokazBladPodgladu(e.Number(), podglad.Linia(), okres);
  }
}

}  // namespace trelvin
