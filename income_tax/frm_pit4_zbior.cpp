// The PIT-4 window's month file: the save, which first recomputes the totals, and
// the load, both of the month of the list date the window was opened at, and
// the save the question about typed changes makes.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/zapis_pustego.h"
#include "common/zmiene.h"
#include "income_tax/frm_pit4.h"
#include "income_tax/pobranie_pit4.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_pit4.h"
#include "records/zrodla_pliku.h"

namespace trelvin {
namespace {

constexpr int kKrokZapisu = 1;

void CzytajKolumne(KolumnaPit4& kolumna, const std::array<platform::TextBox*, 9>& pola,
                   double (*wartosc)(const std::string&)) {
  for (int w = 0; w < 8; ++w)
    kolumna.wiersze[w] = wartosc(pola[w]->Text());
  kolumna.razem = wartosc(pola[8]->Text());
}

void PokazKolumne(const KolumnaPit4& kolumna, const std::array<platform::TextBox*, 9>& pola) {
  for (int w = 0; w < 8; ++w)
    pola[w]->SetText(platform::CStr(kolumna.wiersze[w]));
  pola[8]->SetText(platform::CStr(kolumna.razem));
}

double Ilosc(const std::string& tekst) {
  return LiczbaWpisana(tekst).value_or(0);
}

// Every count and amount of the month: the five columns and the boxes below
// them, typed ones read as the number they begin with.
std::vector<double> KwotyPit4(const RekordPit4& r) {
  std::vector<double> kwoty = {r.RazemIloscPod, r.KwotaPobranegoPod, r.KwotaDoWplaty,
                               r.KwotaZaliczekK13};
  for (const KolumnaPit4* kolumna :
       {&r.Ilosc, &r.SumaWyplat, &r.Pobrana, &r.Odliczona, &r.Zaliczka}) {
    kwoty.insert(kwoty.end(), kolumna->wiersze.begin(), kolumna->wiersze.end());
    kwoty.push_back(kolumna->razem);
  }
  for (const std::string* tekst :
       {&r.KwotaDoPobrania, &r.ZaliczenieNadplaty, &r.KwotaZaliczek, &r.KwotaDodatkowo,
        &r.ZwrotGotowki, &r.KwotaNaPfron, &r.KwotaPotracenia})
    kwoty.push_back(WartoscPola(*tekst));
  return kwoty;
}

// Whether the month's saved file holds a count or an amount; a missing or
// unreadable one holds none the save could lose.
bool ZapisanyZKwotami(const std::string& sciezka) {
  try {
    return !BezKwot(KwotyPit4(CzytajPlikPit4(sciezka)));
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

}  // namespace

// A failure keeps the previous file and the status label as they were; a box
// holding a number not typed whole or too large, or a count that is no whole
// number, saves nothing. A window holding no count or amount goes over a
// saved month that holds some only after Tak to the shared question.
void FrmPit4::cmdZapiszPit4_Click() {
  if (!LiczbyPit4Poprawne())
    return;
  cmdWylicz_Click();
  const RekordPit4 rekord = RekordZOkna();
  try {
    const std::string sciezka = SciezkaPlikuPit4(OkresDatyListy(dataListy_));
    if (!ZapisPustegoDozwolony(BezKwot(KwotyPit4(rekord)), ZapisanyZKwotami(sciezka), "PIT-4",
                               "miesiąc " + platform::Mid(dataListy_, 4, 7)))
      return;
    ZapiszZeZrodlami(sciezka, zrodla_, [&] { ZapiszPlikPit4(sciezka, rekord); });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokZapisu);
    return;
  }
  Label30.SetCaption("Zapisane ! ");
  ZmianyZapisane();
}

void FrmPit4::ZapiszZmianyOkna() {
  cmdZapiszPit4_Click();
}

// Typing is offered first, Tak saving it. The whole file is read before any box
// changes: a missing or damaged file changes nothing; what it puts into the
// boxes is no typing.
void FrmPit4::CmdZeZbioru_Click() {
  if (!ZapytajOZmiany())
    return;
  RekordPit4 rekord;
  try {
    rekord = CzytajPlikPit4(SciezkaPlikuPit4(OkresDatyListy(dataListy_)));
  } catch (const platform::RuntimeError&) {
    return;
  }
  const Wczytanie wczytanie(*this);
  PokazRekord(rekord);
  zZbioru_ = true;
}

RekordPit4 FrmPit4::RekordZOkna() const {
  RekordPit4 r;
  CzytajKolumne(r.Ilosc, kolumny_.ilosc, Ilosc);
  CzytajKolumne(r.SumaWyplat, kolumny_.suma, WartoscPola);
  CzytajKolumne(r.Pobrana, kolumny_.pobrana, WartoscPola);
  CzytajKolumne(r.Odliczona, kolumny_.odliczona, WartoscPola);
  CzytajKolumne(r.Zaliczka, kolumny_.zaliczka, WartoscPola);
  r.KwotaDoPobrania = txtKwotadoPobrania.Text();
  r.ZaliczenieNadplaty = txtZaliczenieNadplaty.Text();
  r.KwotaZaliczek = TxtKwotaZaliczek.Text();
  r.RazemIloscPod = r.Ilosc.razem;
  r.KwotaDodatkowo = txtKwotaDodatkowo.Text();
  r.ZwrotGotowki = txtZwrotGotowki.Text();
  r.KwotaNaPfron = txtKwotaNaPfron.Text();
  r.KwotaPobranegoPod = WartoscPola(txtKwotaPobranegoPod.Text());
  r.KwotaPotracenia = txtKwotaPotracenia.Text();
  r.KwotaDoWplaty = WartoscPola(txtKwotaDoWplaty.Text());
  r.KwotaZaliczekK13 = WartoscPola(txtKwotaZaliczeK13.Text());
  r.Wyjasnienia = txtWyjasnienia.Text();
  r.Zestaw = zestaw_;
  return r;
}

// The taxpayers' total comes from its second copy, item 50; what the rows' counts
// add beyond it are the persons both the rows of wages and of benefits count.
void FrmPit4::PokazRekord(const RekordPit4& r) {
  const double ilosci = std::accumulate(r.Ilosc.wiersze.begin(), r.Ilosc.wiersze.end(), 0.0);
  wObuWierszach_ = std::max(0, static_cast<int>(ilosci - r.RazemIloscPod));
  zestaw_ = r.Zestaw;
  PokazKolumne(r.Ilosc, kolumny_.ilosc);
  PokazKolumne(r.SumaWyplat, kolumny_.suma);
  PokazKolumne(r.Pobrana, kolumny_.pobrana);
  PokazKolumne(r.Odliczona, kolumny_.odliczona);
  PokazKolumne(r.Zaliczka, kolumny_.zaliczka);
  txtKwotadoPobrania.SetText(r.KwotaDoPobrania);
  txtZaliczenieNadplaty.SetText(r.ZaliczenieNadplaty);
  TxtKwotaZaliczek.SetText(r.KwotaZaliczek);
  TxtRazemIloscPod.SetText(platform::CStr(r.RazemIloscPod));
  txtKwotaDodatkowo.SetText(r.KwotaDodatkowo);
  txtZwrotGotowki.SetText(r.ZwrotGotowki);
  txtKwotaNaPfron.SetText(r.KwotaNaPfron);
  txtKwotaPobranegoPod.SetText(platform::CStr(r.KwotaPobranegoPod));
  txtKwotaPotracenia.SetText(r.KwotaPotracenia);
  txtKwotaDoWplaty.SetText(platform::CStr(r.KwotaDoWplaty));
  txtKwotaZaliczeK13.SetText(platform::CStr(r.KwotaZaliczekK13));
  txtWyjasnienia.SetText(r.Wyjasnienia);
}

}  // namespace trelvin
