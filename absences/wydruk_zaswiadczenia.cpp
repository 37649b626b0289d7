// The certificate of employment and earnings and its copy: the employee and
// list of the last fetch, his personnel record's position and employment, the
// period and the totals as the boxes show them, in fixed-pitch lines.
#include <string>

#include "absences/frm_zaswiadczenia.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/klucz_osoby.h"
#include "records/rekord_kadr.h"

namespace trelvin {
namespace {

// What the certificate says of the employee and the period.
struct DaneZaswiadczenia {
  std::string pan;       // "Pan" or "Pani"
  std::string rodzaj;    // the ending after " zatrudnion": "y" or "a"
  std::string otrzymal;  // the ending after "otrzymał": "" or "a"
  std::string umowa;     // " określony od ..." or " nieokreślony od ...r."
  std::string stanowisko;
  std::string od, doDaty;  // the months as "mm-20RR"
  bool jedenMiesiac = false;
};

// "0305" gives "03-2005".
std::string DataOkresu(const std::string& tekst) {
  return platform::Left(tekst, 2) + "-20" + platform::Right(tekst, 2);
}

DaneZaswiadczenia Dane(const RekordKadr& kadry, const std::string& od, const std::string& doDaty) {
  DaneZaswiadczenia d;
  const bool kobieta = platform::UCase(platform::Right(platform::Trim(kadry.Imie), 1)) == "A";
  d.pan = kobieta ? "Pani" : "Pan";
  d.rodzaj = kobieta ? "a" : "y";
  d.otrzymal = kobieta ? "a" : "";
  const std::string koniec = kadry.PracaAktualnaDo;
  d.umowa = koniec != "0" && !koniec.empty()
                ? " określony od " + kadry.PracaAktualnaOd + " do " + koniec
                : " nieokreślony od " + kadry.PracaAktualnaOd + "r.";
  d.stanowisko = kadry.Stanowisko;
  d.od = DataOkresu(od);
  d.doDaty = DataOkresu(doDaty);
  d.jedenMiesiac = od == doDaty;
  return d;
}

}  // namespace

// Asks for the purpose ("2" prints nothing) and prints the certificate and its
// copy. Without the employee's personnel record nothing is printed; a printer
// failure ends the document with its message.
void FrmZaswiadczenia::cmdUstalonyOkres_Click() {
  std::string cel = platform::InputBox("Podaj przeznaczenie wydawanego zaświadczenia ",
                                       "Podaj informacje o celu wydawanego zaświadczenia",
                                       " na wniosek pracownika.");
  if (cel.empty())
    cel = " na wniosek Pracownika.";
  if (platform::IsNumeric(cel) && platform::Val(cel) == 2)
    return;
  OkresKarty = platform::Right(DataListy, 2) + platform::Mid(DataListy, 4, 2);
  std::optional<RekordKadr> kadry;
  try {
    kadry = ZnajdzKadry(SciezkaPlikuKadr(lista_), klucz_, RegulaKlucza::kZeroLubPuste);
  } catch (const platform::RuntimeError& blad) {
    if (!BrakPliku(blad.Number()))
      return;
  }
  if (!kadry) {
    platform::MsgBox("Brak uzupełnionych danych kadrowych dotyczących zakresu zatrudnienia  ");
    return;
  }
  const DaneZaswiadczenia d = Dane(*kadry, txtODData.Text(), txtDoData.Text());
  platform::DefaultPrinter& p = platform::Printer;
  const std::string& m = MarginesWydruku;
  const auto tresc = [&](bool kopia) {
    p.Print();
    p.Print();
    p.Print(m + "        ");
    p.Print(m + "                             Z A Ś W I A D C Z E N I E");
    p.Print(kopia ? m + "                               o wysokości zarobków"
                  : m + "                            o zatrudnieniu i wysokości zarobków");
    p.Print(m + "                           =============================");
    p.Print(m);
    p.PrintPiece(m + " Zaświadczamy ,że pracownik ");
    p.SetFontBold(true);
    p.Print(d.pan + " " + nazwisko_ + " " + imie_ + " Pesel " + klucz_);
    p.SetFontBold(false);
    p.Print(m + " zatrudnion" + d.rodzaj + (kopia ? " na czas " : " na czas") + d.umowa);
    p.Print(m + (kopia ? " na stnowisku - " : " na stnowisku ") + d.stanowisko);
    if (d.jedenMiesiac) {
      p.Print(m + " W miesiącu " + d.od + "r otrzymał" + d.otrzymal +
              " wynagrodzenie miesięczne brutto");
    } else {
      p.Print(m + " W okresie od " + d.od + "r." + " do " + d.doDaty + "r.");
      p.Print(m + " otrzymał" + d.otrzymal + " wynagrodzenie brutto");
    }
    p.Print(m + " w wysokości " + txtRazemBrutto.Text() + " zł.");
    p.Print(m + " Składki ZUS potrącono w wysokości " + txtRazemSkladkiZUS.Text() + " zł.");
    p.Print(m + " Podatek od wynagrodzeń wynosi " + txtRazemZaliczka.Text() + " zł.");
    p.Print(m + " Składka zdrowotna =" + txtRazemNFZ.Text() + " zł.");
    p.Print(m + " Ulgę podatkową odliczono w wysokości =" + txtRazemUlga.Text() + " zł.");
    p.Print(m + " Płaca netto wynosi " + txtRazemNetto.Text() + " zł.");
    p.Print(txtObciazeniaSadowe.Text().empty()
                ? m + " Pobory nie są obciążone zajęciami sądowymi."
                : m + " Pobory są obciążone zajęciami sądowymi w wysokości " +
                      txtObciazeniaSadowe.Text() + " zł.");
    p.Print(m + " Zaświadczenie wydaje się " + cel);
    p.Print();
    p.Print(m + " Zaświadczenie jest ważne 30 dni od daty wydania.");
    p.Print();
    p.Print();
    p.Print(m);
    p.SetFontSize(9);
    DrukujKoncowke(p);
  };
  int krok = 1;
  try {
    p.SetFontName("Courier New");
    p.SetFontSize(12);
    p.SetFontBold(false);
    krok = 2;
    tresc(false);
    for (int i = 0; i < 3; ++i)
      p.Print(m);
    p.Print(m + " " + std::string(90, '-'));
    p.Print(m + " Kopia     ");
    p.SetFontSize(12);
    krok = 3;
    tresc(true);
    p.Print();
    krok = 4;
    p.EndDoc();
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(p);
    PokazBladKroku(blad.Number(), krok);
  }
}

}  // namespace trelvin
