// The certificate of employment and earnings and its copy: the employee, his
// personnel record's position and employment, the period and the totals as the
// window's boxes show them, in fixed-pitch lines.
#include "absences/wydruk_zaswiadczenia.h"

#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "platform/error.h"
#include "platform/print_surface.h"
#include "platform/text.h"
#include "printing/wydruk.h"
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
  // The first two and last two characters are joined around a fixed century, so the text has to be
  // the four characters of "mmrr".
  return platform::Left(tekst, 2) + "-20" + platform::Right(tekst, 2);
}

// Settles the wording that depends on sex, contract and period once, before printing, so the
// certificate and its copy cannot differ in it.
DaneZaswiadczenia Dane(const RekordKadr& kadry, const std::string& od, const std::string& doDaty) {
  DaneZaswiadczenia d;
  const bool kobieta = ZwrotDoKobiety(kadry.Plec, kadry.Imie);
  d.pan = kobieta ? "Pani" : "Pan";
  d.rodzaj = kobieta ? "a" : "y";
  d.otrzymal = kobieta ? "a" : "";
  const std::string koniec = kadry.PracaAktualnaDo;
  // Both "0" and an empty end date mean a contract without an end. "31-12-2005" gives " określony
  // od 01-02-2001 do 31-12-2005". The leading space belongs to the text, because the certificate's
  // " na czas" has none after it.
  d.umowa = koniec != "0" && !koniec.empty()
                ? " określony od " + kadry.PracaAktualnaOd + " do " + koniec
                : " nieokreślony od " + kadry.PracaAktualnaOd + "r.";
  d.stanowisko = kadry.Stanowisko;
  d.od = DataOkresu(od);
  d.doDaty = DataOkresu(doDaty);
  // Compares the raw "mmrr" texts: "0305" twice gives the one-month sentence, "0105" and "0205"
  // the sentence with a period.
  d.jedenMiesiac = od == doDaty;
  return d;
}

}  // namespace

void DrukujZaswiadczenie(platform::PrintSurface& p, const RekordKadr& kadry,
                         const TrescZaswiadczenia& z) {
  const DaneZaswiadczenia d = Dane(kadry, z.od, z.doDaty);
  const std::string& m = MarginesWydruku;
  // Prints either version from the same data. `kopia` changes only the subtitle and the spacing or
  // dash of two lines, and the golden pages compare these exactly.
  const auto tresc = [&](bool kopia) {
    p.Print();
    p.Print();
    p.Print(m + "        ");
    p.Print(m + "                             Z A Ś W I A D C Z E N I E");
    p.Print(kopia ? m + "                               o wysokości zarobków"
                  : m + "                            o zatrudnieniu i wysokości zarobków");
    p.Print(m + "                           =============================");
    p.Print(m);
    // PrintPiece leaves the line open, so the bold name, printed by the next Print, continues this
    // sentence. Bold is switched off straight after, or the rest of the page would keep it.
    p.PrintPiece(m + " Zaświadczamy ,że pracownik ");
    p.SetFontBold(true);
    p.Print(d.pan + " " + z.nazwisko + " " + z.imie + " Pesel " + z.pesel);
    p.SetFontBold(false);
    // In the copy the space here meets the one that starts `umowa`, giving two spaces: "na czas
    // nieokreślony".
    p.Print(m + " zatrudnion" + d.rodzaj + (kopia ? " na czas " : " na czas") + d.umowa);
    p.Print(m + (kopia ? " na stnowisku - " : " na stnowisku ") + d.stanowisko);
    if (d.jedenMiesiac) {
      p.Print(m + " W miesiącu " + d.od + "r otrzymał" + d.otrzymal +
              " wynagrodzenie miesięczne brutto");
    } else {
      p.Print(m + " W okresie od " + d.od + "r." + " do " + d.doDaty + "r.");
      p.Print(m + " otrzymał" + d.otrzymal + " wynagrodzenie brutto");
    }
    p.Print(m + " w wysokości " + z.brutto + " zł.");
    p.Print(m + " Składki ZUS potrącono w wysokości " + z.skladkiZUS + " zł.");
    p.Print(m + " Podatek od wynagrodzeń wynosi " + z.zaliczka + " zł.");
    p.Print(m + " Składka zdrowotna =" + z.zdrowotna + " zł.");
    p.Print(m + " Ulgę podatkową odliczono w wysokości =" + z.ulga + " zł.");
    p.Print(m + " Płaca netto wynosi " + z.netto + " zł.");
    // The choice rests on the text alone: an empty one gives the sentence without deductions,
    // while "120,50" is printed as the amount, with no conversion to a number.
    p.Print(z.obciazeniaSadowe.empty()
                ? m + " Pobory nie są obciążone zajęciami sądowymi."
                : m + " Pobory są obciążone zajęciami sądowymi w wysokości " + z.obciazeniaSadowe +
                      " zł.");
    p.Print(m + " Zaświadczenie wydaje się " + z.cel);
    p.Print();
    p.Print(m + " Zaświadczenie jest ważne 30 dni od daty wydania.");
    p.Print();
    p.Print();
    p.Print(m);
    // The smaller size is for the closing lines and is not set back here, so whatever prints a
    // full-size text next must set 12 again.
    p.SetFontSize(9);
    DrukujKoncowke(p, z.dataListy);
  };
  // Records how far printing got, for the error message: 1 the font, 2 the certificate with the
  // separator, 3 the copy, 4 closing the document. Move it forward before the step it stands for,
  // or a failure is reported under the previous number.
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
    // Undoes the size 9 left by the certificate's ending, so the copy's body is printed at the
    // same size as the first one.
    p.SetFontSize(12);
    krok = 3;
    tresc(true);
    p.Print();
    krok = 4;
    p.EndDoc();
  } catch (const platform::RuntimeError& blad) {
    // The interrupted document is dealt with before the message appears, and the exception goes no
    // further than this handler.
    ZakonczPrzerwanyWydruk(p);
    PokazBladKroku(blad.Number(), krok);
  }
}

}  // namespace trelvin
