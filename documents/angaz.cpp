// The pay letter: the employer fixes the monthly base pay, and function
// allowance, of the editor's employee from a given date, with the right of
// appeal to the labour court; typed from a fixed pattern, stored, then filled in
// and emphasised.
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/zmiene.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/listy_rtf.h"
#include "documents/pracownik_dokumentu.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/record_file.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Types the pay letter into the editor's text field with marker words in place of the variable
// data, then turns the markers into values and emphasises those values. TworzAngaz drives the
// sequence: PiszAngaz types the pattern, ZnajdzPlaceIZapiszList supplies the pay record, and two
// lists of steps are run over the field. The replacements have to come before the emphasis,
// because the second list searches for the texts that the first one puts in. The amounts, the date
// and the signer come from the fields of frmDokumentWord.
constexpr int kMargines = 9;

// The town of the district labour court, in the locative case: the one item of
// the installation's dane\sad_pracy.dat, or full stops for the user to fill in.
std::string MiastoSaduPracy() {
  // A RuntimeError while opening or reading, an empty file and an empty item all leave this text
  // empty, and so all end in the twenty full stops.
  std::string miasto;
  try {
    platform::RecordReader plik(SciezkaSaduPracy());
    if (!plik.Eof())
      miasto = plik.Text();
  } catch (const platform::RuntimeError&) {
  }
  return miasto.empty() ? platform::String(20, ".") : miasto;
}

// The typed amount, its number read as every typed amount is, then in words.
std::string KwotaZSlowami(const std::string& wpisana) {
  // Text that yields no number counts as 0 for the words only; the figure in front stays exactly
  // as typed. The number is formatted with two decimals before it is put into words.
  const double kwota = LiczbaWpisana(wpisana).value_or(0);
  return wpisana + " słownie" + KwotaSlownie(platform::Format(kwota, "#####0.00"));
}

// DataOd, pensja, Funkcyjny and OsobaUpoważniona in the lines below are markers that ZamianyAngazu
// searches for, so a change of spelling must be made in both places.
void PiszAngaz(PisanieListu& pismo, bool zDodatkiem, const PracownikDokumentu& pracownik) {
  const bool pani = PracownikKobieta(pracownik);
  // The body needs the dative, "ustalam Panu", while the heading takes "Pan"; for a woman both
  // forms are "Pani".
  const std::string komu = pani ? "Pani" : "Panu";
  PiszNaglowekListu(
      pismo,
      platform::Space(100) + "Miejscowość " + MiejscowoscPlatnika + " Data " + pracownik.DataListy,
      pani ? "Pani" : "Pan");
  pismo.Wiersz("Nasz znak: ");
  pismo.Wiersz(" z dnia: " + pracownik.DataListy);
  pismo.PusteWiersze(2);
  pismo.Wiersz(platform::Space(20) + "Sprawa: Zmiana wynagrodzenia zasadniczego");
  pismo.PusteWiersze(3);
  pismo.Wiersz(platform::Space(8) +
               "Biorąc pod uwagę stopień awansu zawodowego i posiadane kwalifikacje z dniem "
               "DataOd r.");
  pismo.Wiersz(platform::Space(4) + "ustalam  " + komu +
               " wynagrodzenie miesięczne w następującej wysokości :");
  pismo.Wiersz();
  pismo.Wiersz(platform::Space(4) + "Wynagrodzenie zasadnicze :  pensja ");
  pismo.Wiersz();
  // Without an allowance the whole line is left out, so its marker is not typed. ZamianyAngazu
  // lists a step for Funkcyjny in either case.
  if (zDodatkiem) {
    pismo.Wiersz(platform::Space(4) + "Dodatek : Funkcyjny ");
    pismo.Wiersz();
  }
  pismo.Wiersz(platform::Space(4) + "Pozostale warunki umowy o prace pozostają bez zmian.");
  pismo.Wiersz();
  pismo.Wiersz(platform::Space(4) + "Od niniejszej decyzji przysługuje " + komu +
               " prawo wniesienia odwołaniania do Sądu Rejonowego - Sądu Pracy");
  pismo.Poczatek(platform::Space(4) + "w " + MiastoSaduPracy() +
                 " w terminie 14 dni od otrzymania pisma.");
  pismo.PusteWiersze(4);
  pismo.Wiersz(platform::Space(99) + "Z poważaniem");
  pismo.PusteWiersze(2);
  pismo.Wiersz(platform::Space(97) + "OsobaUpoważniona ");
  pismo.PusteWiersze(2);
  pismo.Wiersz("Otrzymują :");
  pismo.Wiersz("1. Adresat");
  pismo.Wiersz("2. a/a osobowe");
  pismo.Wiersz("3. a/a firmy");
}

// The employee's name is taken from the pay record, trimmed and joined with two blanks; the
// remaining values are read from the window.
std::vector<KrokListu> ZamianyAngazu(const RekordPlacy& placa) {
  const FrmDokumentWord& word = *frmDokumentWord;
  const std::string funkcyjny = word.txtFunkcyjny.Text();
  return {
      {.szukany = "DataOd", .zamiana = word.txtDataUmowy.Text()},
      {.szukany = "Imie_i_Nazwisko",
       .zamiana = platform::Trim(placa.Imie) + "  " + platform::Trim(placa.Nazwisko)},
      {.szukany = "pensja", .zamiana = KwotaZSlowami(word.txtPlaca.Text())},
      {.szukany = "Funkcyjny", .podkreslenie = true, .zamiana = KwotaZSlowami(funkcyjny)},
      {.szukany = "OsobaUpoważniona", .podkreslenie = true, .zamiana = word.txtKierownik.Text()},
  };
}

// The start positions skip the letter's heading.
std::vector<KrokListu> WyroznieniaAngazu(const RekordPlacy& placa) {
  const FrmDokumentWord& word = *frmDokumentWord;
  std::vector<KrokListu> kroki = WyroznieniaImieniaINazwiska(placa);
  // The heading carries the letter's own date, which may equal this one; starting at 820 passes
  // over the earlier text, so that the date in the body is the one emphasised.
  kroki.push_back(
      {.szukany = word.txtDataUmowy.Text(), .poczatek = 820, .rozmiar = 12, .pogrubienie = true});
  // The search text is the typed figure alone, without the words that KwotaZSlowami added after
  // it: for 2500 the step looks for "2500".
  kroki.push_back({.szukany = word.txtPlaca.Text(),
                   .poczatek = 830,
                   .rozmiar = 12,
                   .pogrubienie = true,
                   .podkreslenie = true});
  // An empty allowance has no line in the letter and would make an empty search text, so no step
  // is added for it.
  if (!word.txtFunkcyjny.Text().empty())
    kroki.push_back(
        {.szukany = word.txtFunkcyjny.Text(), .poczatek = 850, .rozmiar = 12, .pogrubienie = true});
  kroki.push_back(
      {.szukany = word.txtKierownik.Text(), .poczatek = 1000, .doOdstepu = false, .kursywa = true});
  return kroki;
}

}  // namespace

void TworzAngaz(FrmRTFEdycja& okno) {
  if (!PrzygotujList(okno))
    return;
  platform::RichTextBox& pole = okno.rtfDokument;
  try {
    pole.SetSelFontSize(14);
    UstawFormatPisania(pole);
    PisanieListu pismo(pole, kMargines);
    // The flag comes from the same window field that ZamianyAngazu reads later, so the allowance
    // line and its amount agree.
    PiszAngaz(pismo, !frmDokumentWord->txtFunkcyjny.Text().empty(), okno.Pracownik());
    // Both lists of steps need the pay record for the employee's name. When none is found the
    // function ends here, with the markers still in the field.
    const std::optional<RekordPlacy> placa =
        ZnajdzPlaceIZapiszList(pole, "Angaż", okno.Pracownik());
    if (!placa)
      return;
    WykonajKroki(pole, ZamianyAngazu(*placa));
    WykonajKroki(pole, WyroznieniaAngazu(*placa));
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace trelvin
