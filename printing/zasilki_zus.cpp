// The benefits list: the entry of a card record, its cells and the totals as
// texts, and the printout with its title, column titles and footer.
#include "printing/zasilki_zus.h"

#include <optional>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the printout, as its error box numbers them. The card file is
// opened before anything is printed, so a missing one wastes no paper.
enum Krok {
  // The numbers follow neither the running order nor an unbroken sequence. DrukujZasilkiZUS starts
  // at 4, goes back to 1 for the title, then on to 5 and 7, and the user sees the value in the
  // message, as in "Błąd nr.62 w linii 5".
  kKrokTytul = 1,
  kKrokKartoteka = 4,
  kKrokWpisy = 5,
  kKrokKoncowka = 7,
};

// The cells between the bars are 4, 22, 10, 9, 9, 9, 12, 10, 11 and 28 characters wide. The
// titles, the column numbers and the cell widths in LinieWpisu and LinieRazem repeat these widths,
// so a change to one column has to be made in all of them.
const char kLiniaPodwojnaZasilkow[] =
    "|====|======================|==========|=========|=========|=========|============|"
    "==========|===========|============================|";
const char kLiniaPojedynczaZasilkow[] =
    "|----|----------------------|----------|---------|---------|---------|------------|"
    "----------|-----------|----------------------------|";

// Both wordings of column 7 are 12 characters long, so the bars stand at the same places in the
// printout and the preview.
std::array<std::string, 3> TytulyKolumnZasilkow(OdmianaListy odmiana) {
  return {
      "|NR.I| NAZWISKO             |Zasiek ZUS|Sklad.Zus|Macierzys|Sklad.Zus|  Razem     |"
      "Potracenia| Do wyplaty|   Data i pokwitowanie      |",
      "|PRAC| i imie               |Ilosc  Dni|Emerytaln|Ilosc.Dni|Emerytaln|KwotaZasilku|"
      " z listy  | w kasie   |    odbioru /podpis/        |",
      std::string("|    |                      |Kwota.Zasi| Rentowe |Kwota Zas| Rentowe |") +
          (odmiana == OdmianaListy::kPodglad ? "Ulga Podatko" : "Ulga podatk.") +
          "|Podatek   | na ROR    |    lub konto - ROR         |",
  };
}

const char kNumeryKolumn[] =
    "| 1  |          2           |     3    |    4    |    5    |      6  |      7     |"
    "     8    |     9     |            10              |";

// Column 4 has no values: always its dash.
const char kKolumna4[] = "|       - ";

// The wide cell of column 7: a dash, or the amount after two blanks.
std::string KomorkaSzeroka(double kwota) {
  // Just an exact zero becomes a dash; a negative amount is printed. The dash text fills the same
  // 12 places as two blanks and a 10-character amount.
  return kwota == 0 ? "|          - " : "|  " + FormatujKwote10(kwota);
}

// The amount of column 9 after a blank, or its dash `kreska`.
std::string KomorkaWyplaty(double kwota, const char* kreska) {
  // The caller passes the dash because entries and totals place it differently, but either text
  // must fill the 11 places of column 9.
  return kwota == 0 ? kreska : "| " + FormatujKwote10(kwota);
}

// The month is the last two characters of the period, so 0903 gives "03". The year comes from
// Rok() and appears twice, after the list number and after the month.
std::string TytulWydrukuZasilkow(const ListaOkna& lista) {
  const std::string rok = lista.Rok();
  return "    Zasiłki chorobowe ZUS dla " + lista.nazwaListy + " " + kTytulListyPlac + " " +
         lista.skrotPlatnika + " Nr listy " + lista.numerListy + "/" + rok + MarginesWydruku +
         " za miesiac " + platform::Right(lista.Okres(), 2) + " " + rok;
}

// The first output to the printer happens here, so a printer that is out of paper or does not
// answer is reported under the title step.
void DrukujTytul(platform::PrintSurface& wydruk, const ListaOkna& lista) {
  wydruk.Print();
  wydruk.Print("");
  UstawCzcionkeWydruku(wydruk);
  wydruk.Print();
  DrukujWiersze(wydruk, MarginesWydruku, {TytulWydrukuZasilkow(lista)});
}

// The table's lines before they are put in order: the rulings and titles once,
// the entries and the totals, widened together.
struct CzesciTabeli {
  // The members start as copies of the constant texts, because Poszerz changes them in place.
  std::string podwojna = kLiniaPodwojnaZasilkow;
  std::string pojedyncza = kLiniaPojedynczaZasilkow;
  std::string numery = kNumeryKolumn;
  std::array<std::string, 3> tytuly;
  std::vector<std::array<std::string, 2>> wpisy;
  std::array<std::string, 2> razem;

  // Call it once the entries and the totals are in place and before Linie: a line added later
  // would keep the old widths, and lines already copied out would not widen. The list holds
  // pointers into the members, so wpisy must not grow while it is in use.
  void Poszerz() {
    std::vector<WierszTabeli> wiersze = {{&podwojna, Dopelnienie::kLinia},
                                         {&pojedyncza, Dopelnienie::kLinia},
                                         {&numery, Dopelnienie::kTytul}};
    for (std::string& tytul : tytuly)
      wiersze.push_back({&tytul, Dopelnienie::kTytul});
    for (auto& wpis : wpisy)
      for (std::string& linia : wpis)
        wiersze.push_back({&linia, Dopelnienie::kWartosc});
    // The totals take part too, since a sum can outgrow its column when no single entry does.
    for (std::string& linia : razem)
      wiersze.push_back({&linia, Dopelnienie::kWartosc});
    PoszerzKolumny(wiersze);
  }

  // Without entries the printout has 10 lines and the preview 9; each entry adds 3. The preview
  // leaves out the column numbers but sets a heavy line before the totals, where the printout has
  // just the light line of the last entry.
  std::vector<std::string> Linie(OdmianaListy odmiana) const {
    const bool podglad = odmiana == OdmianaListy::kPodglad;
    std::vector<std::string> linie = {podwojna, tytuly[0], tytuly[1], tytuly[2]};
    if (podglad)
      linie.push_back(podwojna);
    else
      linie.insert(linie.end(), {pojedyncza, numery, podwojna});
    for (const auto& wpis : wpisy)
      linie.insert(linie.end(), {wpis[0], wpis[1], pojedyncza});
    if (podglad)
      linie.push_back(podwojna);
    linie.insert(linie.end(), {razem[0], razem[1], podwojna});
    return linie;
  }
};

}  // namespace

// What was paid out plays no part: a card with 15,00 in ZasilkiDoWyplaty but no benefit is not
// listed.
bool MaZasilki(const RekordKarty& karta) {
  return karta.ZasilekMacierzynski + karta.ChoroboweZUS > 0;
}

// The shortfall is worked out from the benefits and payments and not taken from the card's own
// Niedobor. A sickness benefit of 300,00 with 50,00 tax and nothing paid gives 250,00.
WpisZasilkow WpisZKarty(const RekordKarty& karta, const StawkiRoku& stawki) {
  WpisZasilkow wpis;
  wpis.nazwisko = karta.Nazwisko;
  wpis.imie = karta.Imie;
  wpis.dniZasilkuZUS = karta.DniZasilkuZUS;
  wpis.choroboweZUS = karta.ChoroboweZUS;
  wpis.dniMacierzynskiego = karta.DniZasilkuMacierzynskiego;
  wpis.macierzynski = karta.ZasilekMacierzynski;
  // An entry with sickness benefit alone keeps both contributions at 0, which print as dashes.
  if (wpis.macierzynski > 0) {
    // The card holds one side's rate, hence the doubling: 1000,00 at 0.0976 gives 195,20.
    wpis.skladkaEmerytalna =
        ZaokraglijDoGroszyWGore(wpis.macierzynski * 2 * karta.StawkaEmerytalna);
    // At 0.015 for the employee and 0.065 for the employer, 1000,00 gives 15,00 + 65,00 = 80,00.
    wpis.skladkaRentowa =
        ZaokraglijDoGroszyWGore(wpis.macierzynski * stawki.StawkaRentowa) +
        ZaokraglijDoGroszyWGore(wpis.macierzynski * karta.StawkaRentowaPracodawcy);
  }
  wpis.ulgaNiewykorzystana = karta.UlgaNiewykorzystana;
  // What the deductions the pay did not cover took of the benefits: what is
  // left of them after their tax and what the card run paid of them.
  wpis.niedobor =
      ZaokraglijDoGroszy(karta.ZasilekMacierzynski + karta.ChoroboweZUS - karta.PodatekOdZasilkow -
                         karta.ZasilkiDoWyplaty - karta.ZasilkiNaROR);
  // A negative payout is kept as it is and raises the shortfall above: 100,00 less 20,00 tax with
  // -100,00 paid gives 180,00.
  wpis.doWyplaty = karta.ZasilkiDoWyplaty;
  wpis.podatek = karta.PodatekOdZasilkow;
  wpis.naROR = karta.ZasilkiNaROR;
  wpis.numerKonta = karta.NumerKontaROR;
  return wpis;
}

// The contributions are added as already rounded for the entry. The unused tax relief is not
// summed, and LinieRazem prints an X in its place.
void SumyZasilkow::Dodaj(const WpisZasilkow& wpis) {
  dniZasilkuZUS += wpis.dniZasilkuZUS;
  dniMacierzynskiego += wpis.dniMacierzynskiego;
  choroboweZUS += wpis.choroboweZUS;
  macierzynski += wpis.macierzynski;
  skladkaEmerytalna += wpis.skladkaEmerytalna;
  skladkaRentowa += wpis.skladkaRentowa;
  niedobor += wpis.niedobor;
  doWyplaty += wpis.doWyplaty;
  podatek += wpis.podatek;
  naROR += wpis.naROR;
}

std::array<std::string, 2> LinieWpisu(int numer, const WpisZasilkow& wpis, OdmianaListy odmiana) {
  // The transfer text depends on the amount sent to the account, not on whether an account number
  // exists.
  const bool przelew = wpis.naROR != 0;
  const bool konto = odmiana == OdmianaListy::kPodglad ? !wpis.numerKonta.empty() : przelew;
  std::string pierwsza =
      "|" + platform::Format(std::to_string(numer), "!@@@") + " | " +
      platform::PadRight(wpis.nazwisko, 21) + KomorkaKwoty(wpis.dniZasilkuZUS, 10) + kKolumna4 +
      KomorkaKwoty(wpis.dniMacierzynskiego, 9) + KomorkaKwoty(wpis.skladkaEmerytalna, 9) +
      KomorkaSzeroka(wpis.choroboweZUS + wpis.macierzynski) + KomorkaKwoty(wpis.niedobor, 10) +
      KomorkaWyplaty(wpis.doWyplaty, "|        -  ") +
      (przelew ? "|  Przelew na konto ROR      |" : "|" + platform::Space(28) + "|");
  // The transfer amount takes 10 places and a blank before the bar, which makes up the 11 of
  // column 9; the cash amount above it has its blank in front.
  std::string druga = "|    | " + platform::PadRight(wpis.imie, 21) +
                      KomorkaKwoty(wpis.choroboweZUS, 10) + kKolumna4 +
                      KomorkaKwoty(wpis.macierzynski, 9) + KomorkaKwoty(wpis.skladkaRentowa, 9) +
                      KomorkaSzeroka(wpis.ulgaNiewykorzystana) + KomorkaKwoty(wpis.podatek, 10) +
                      KomorkaKwoty(wpis.naROR, 10) + " |" +
                      (konto ? platform::PadRight(wpis.numerKonta, 28) : platform::Space(28)) + "|";
  return {pierwsza, druga};
}

std::array<std::string, 2> LinieRazem(const SumyZasilkow& sumy) {
  // This dash stands one place further right than the one in the cash cell of an entry.
  const char* kreskaRazem = "|         - ";
  std::string pierwsza =
      "|    |    R A Z E M         " + KomorkaKwoty(sumy.dniZasilkuZUS, 10) + kKolumna4 +
      KomorkaKwoty(sumy.dniMacierzynskiego, 9) + KomorkaKwoty(sumy.skladkaEmerytalna, 9) +
      KomorkaSzeroka(sumy.choroboweZUS + sumy.macierzynski) + KomorkaKwoty(sumy.niedobor, 10) +
      KomorkaWyplaty(sumy.doWyplaty, kreskaRazem) + "|" + platform::Space(28) + "|";
  std::string druga = "|    | " + platform::Space(21) + KomorkaKwoty(sumy.choroboweZUS, 10) +
                      kKolumna4 + KomorkaKwoty(sumy.macierzynski, 9) +
                      KomorkaKwoty(sumy.skladkaRentowa, 9) + "|          X " +
                      KomorkaKwoty(sumy.podatek, 10) + KomorkaWyplaty(sumy.naROR, kreskaRazem) +
                      "|" + platform::Space(28) + "|";
  return {pierwsza, druga};
}

std::vector<std::string> TabelaZasilkow(platform::RecordReader& karty, OdmianaListy odmiana,
                                        const StawkiRoku& stawki) {
  CzesciTabeli tabela;
  tabela.tytuly = TytulyKolumnZasilkow(odmiana);
  SumyZasilkow sumy;
  // The counter also moves on for skipped records: when the second of three cards has no benefit,
  // the entries are numbered 1 and 3.
  for (int numer = 1; !karty.Eof(); ++numer) {
    const RekordKarty karta = CzytajRekordKarty(karty);
    if (!MaZasilki(karta))
      continue;
    const WpisZasilkow wpis = WpisZKarty(karta, stawki);
    tabela.wpisy.push_back(LinieWpisu(numer, wpis, odmiana));
    sumy.Dodaj(wpis);
  }
  // The totals must be set before the widening, or their amounts would not be measured and their
  // bars could drift from the titles.
  tabela.razem = LinieRazem(sumy);
  tabela.Poszerz();
  return tabela.Linie(odmiana);
}

void DrukujZasilkiZUS(const ListaOkna& lista, const StawkiRoku& stawki) {
  platform::PrintSurface& wydruk = platform::Printer;
  // Kept outside the try block so that the handler can report the step that was reached.
  int krok = kKrokKartoteka;
  try {
    std::optional<platform::RecordReader> karty =
        OtworzJesliJest(SciezkaPlikuKart(lista, lista.Okres()));
    if (!karty) {
      platform::MsgBox("Po pierwsze wykonaj kartoteke !", mb::kOkOnly + mb::kExclamation);
      return;
    }
    // A refusal here also leaves nothing printed, because the title comes later.
    if (!KartyListPotwierdzone(lista, {lista.skrotListy}, "Zasiłki chorobowe ZUS"))
      return;
    krok = kKrokTytul;
    DrukujTytul(wydruk, lista);
    krok = kKrokWpisy;
    // The whole table is built before its first line is printed. A damaged record therefore leaves
    // a document with the title but no part of the table.
    DrukujWiersze(wydruk, MarginesWydruku, TabelaZasilkow(*karty, OdmianaListy::kWydruk, stawki));
    krok = kKrokKoncowka;
    wydruk.Print(" ");
    wydruk.Print();
    wydruk.Print();
    DrukujKoncowke(wydruk, lista.dataListy, stawki);
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    // Errors from opening the card file, from reading it and from the printer all arrive here; the
    // step number tells them apart.
    ZakonczWydrukPoBledzie(wydruk, e.Number(), krok);
  }
}

void DrukujZasilkiZUSPoPytaniu(const ListaOkna& lista) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
  // The rates are tested first, so the printer question is skipped when they are absent and the
  // dereference below always has a value.
  if (stawki && DrukarkaGotowa())
    DrukujZasilkiZUS(lista, *stawki);
}

}  // namespace trelvin
