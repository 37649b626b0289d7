// The list of social-insurance benefits paid with the month's pay: a two-line
// entry per employee with sickness or maternity benefit, the contributions due
// on the maternity benefit, the totals and the common footer. The entry and
// totals lines are built here as texts, for the printout and its preview alike.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "platform/record_file.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The values of one employee's entry, from a card record.
struct WpisZasilkow {
  std::string nazwisko;
  std::string imie;
  double dniZasilkuZUS = 0;
  double choroboweZUS = 0;
  double dniMacierzynskiego = 0;
  double macierzynski = 0;
  double skladkaEmerytalna = 0;  // both sides' pension contribution on the maternity benefit
  double skladkaRentowa = 0;     // the employee's and the employer's disability contribution
  double ulgaNiewykorzystana = 0;
  double niedobor = 0;   // taken of the benefits for the deductions the pay did not cover
  double doWyplaty = 0;  // paid in cash
  double podatek = 0;
  double naROR = 0;  // paid to the bank account
  std::string numerKonta;
};

// Whether the card's employee received a benefit: sickness and maternity benefit
// together above 0.
bool MaZasilki(const RekordKarty& karta);

// The entry of a card record. The contributions are due on the maternity benefit
// alone: the pension rate of the card for both sides, the employee disability
// rate of the year's rates `stawki` and the card's employer rate, each rounded
// to grosze by itself.
WpisZasilkow WpisZKarty(const RekordKarty& karta, const StawkiRoku& stawki);

// The running totals of the listed entries.
struct SumyZasilkow {
  double dniZasilkuZUS = 0;
  double dniMacierzynskiego = 0;
  double choroboweZUS = 0;
  double macierzynski = 0;
  double skladkaEmerytalna = 0;
  double skladkaRentowa = 0;
  double niedobor = 0;
  double doWyplaty = 0;
  double podatek = 0;
  double naROR = 0;

  void Dodaj(const WpisZasilkow& wpis);
};

// The two table lines of an entry without the margin: the record's number in the
// card file, the surname and the day counts, benefits and contributions, the
// transfer place; then the first name and the second line's amounts. The
// account number closes line 2 when the benefits go to it, and in the preview
// whenever the card has one.
std::array<std::string, 2> LinieWpisu(int numer, const WpisZasilkow& wpis, OdmianaListy odmiana);

// The two totals lines "R A Z E M" without the margin.
std::array<std::string, 2> LinieRazem(const SumyZasilkow& sumy);

// The table from the card file, from its first heavy ruled line to its last:
// the column titles (the preview titles column 7 "Ulga Podatko"), in the
// printout the column numbers; every record with benefits as its two lines and
// the light ruled line, numbered by its place in the file; the two totals
// lines, in the preview after a heavy ruled line. A column widens in every line
// to an amount wider than it, so that every bar stays under the titles' bar.
// The employer's disability rate variable is left with the last card's rate.
std::vector<std::string> TabelaZasilkow(platform::RecordReader& karty, OdmianaListy odmiana,
                                        const StawkiRoku& stawki);

// The printout of the month of the list's date on the program's printer, after the
// printer question was answered yes: the title, the column titles, an entry for
// every card record with benefits, the totals and the footer; the document is
// ended. A missing card file shows "Po pierwsze wykonaj kartoteke !" and prints
// nothing; a printer failure or a damaged card file shows its message and ends
// the document with what was printed. The contributions are at the list year's
// rates `stawki`.
void DrukujZasilkiZUS(const ListaOkna& lista, const StawkiRoku& stawki);

// The list of social-insurance benefits: the rates of the list's year read
// first (without them the refusal naming the year, and no printer question),
// then the printer question.
void DrukujZasilkiZUSPoPytaniu(const ListaOkna& lista);

}  // namespace trelvin
