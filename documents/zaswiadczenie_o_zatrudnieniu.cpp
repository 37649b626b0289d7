// The employment certificate: the employer states that the editor's employee is
// employed in the firm, with the contract type, his address and the dates of
// his employment; typed from a fixed pattern, stored, then filled in and
// emphasised as the pay letter is.
#include <vector>

#include "common/global_state.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/listy_rtf.h"
#include "documents/pracownik_dokumentu.h"
#include "platform/error.h"
#include "platform/text.h"

namespace trelvin {
namespace {

constexpr int kMargines = 21;
// Length of a full date such as "31-12-2009"; KoniecZatrudnienia uses it to tell an entered end
// date from a missing one.
constexpr int kDlugoscDaty = 10;

// Types the pattern with the marks PracP, adres, Umowa, DataOD, DataDo and OsobaUpoważniona, which
// the steps of KrokiZaswiadczenia look up afterwards. Some of those searches start at fixed
// positions, so adding or removing text here can move a mark out of its range.
void PiszZaswiadczenie(PisanieListu& pismo, const PracownikDokumentu& pracownik) {
  // The sex decides the title and the endings together: "Pani", "Zamieszkała", "zatrudniona" or
  // "Pan", "Zamieszkały", "zatrudniony".
  const bool pani = PracownikKobieta(pracownik);
  const std::string forma = pani ? "Pani" : "Pan";
  PiszNaglowekListu(pismo,
                    platform::Space(88) + MiejscowoscPlatnika + " dn " + pracownik.DataListy + "r.",
                    forma);
  pismo.Wiersz("Nasz znak:.............. ");
  pismo.Wiersz(" z dnia: " + pracownik.DataListy);
  pismo.PusteWiersze(2);
  pismo.Wiersz(platform::Space(44) + "Zaświadczenie o zatrudnieniu ");
  pismo.PusteWiersze(3);
  pismo.Wiersz(platform::Space(13) + "Zaświadcza się, że " + forma + " PracP ");
  pismo.Wiersz(platform::Space(4) + "Zamieszka" + (pani ? "ła" : "ły") + " :   adres ");
  pismo.Wiersz(platform::Space(4) + "Jest zatrudnion" + (pani ? "a" : "y") +
               " w naszej firmie na podstawie - Umowa ");
  pismo.Wiersz(platform::Space(4) + "od dnia DataOD r. do DataDo ");
  pismo.PusteWiersze(4);
  pismo.Wiersz(platform::Space(99) + "Z poważaniem");
  pismo.PusteWiersze(2);
  pismo.Wiersz(platform::Space(97) + "OsobaUpoważniona");
  pismo.PusteWiersze(2);
  pismo.Wiersz("Otrzymują :");
  pismo.Wiersz("1. Adresat");
  // The word "Pracownik" in this line is itself a mark: the step that starts at 1700 puts the
  // employee's name in its place.
  pismo.Wiersz("2. Pracownik ");
  pismo.Wiersz("3. a/a osobowe firmy");
}

// The address of the employee's personal record as the Word documents window's
// load found it; empty when it found none.
std::string AdresPracownika(const PracownikDokumentu& pracownik) {
  const std::optional<RekordOsoby>& osoba = pracownik.Osoba;
  if (!osoba)
    return "";
  // The parts are joined as stored, so an empty one still leaves its separator; without a flat
  // number the address ends in " /".
  return osoba->Kod + " " + osoba->Poczta + " " + osoba->Miejscowosc + " " + osoba->Ulica + " " +
         osoba->NrDomu + " /" + osoba->Lokal;
}

// Only the length is tested, not whether the date exists: "31-12-2009" becomes "31-12-2009r.", and
// a text of any other length, the empty one included, becomes " nadal.".
std::string KoniecZatrudnienia(const RekordPlacy& placa) {
  const std::string koniec = placa.DataZatrudnieniaDO.Text();
  return platform::Len(koniec) == kDlugoscDaty ? koniec + "r." : " nadal.";
}

// The start positions place the searches past the heading: the name in the
// statement, the distribution list, the title, the signature.
std::vector<KrokListu> KrokiZaswiadczenia(const RekordPlacy& placa,
                                          const PracownikDokumentu& pracownik) {
  // The signer, the contract date and the pay are read from the Word documents window, not from
  // the editor, so that window must exist when the steps are built.
  const FrmDokumentWord& word = *frmDokumentWord;
  const std::string imieINazwisko = placa.Imie + " " + placa.Nazwisko;
  // Marks are replaced before the emphasis that depends on them: the signer's name goes in here,
  // and the step that sets it in italics comes near the end of the list.
  std::vector<KrokListu> kroki = {
      {.szukany = "Imie_i_Nazwisko",
       .zamiana = platform::Trim(placa.Imie) + "  " + platform::Trim(placa.Nazwisko)},
      {.szukany = "DataOd", .zamiana = placa.DataZatrudnienia.Text()},
      {.szukany = "DataDo", .zamiana = KoniecZatrudnienia(placa)},
      {.szukany = "OsobaUpoważniona", .podkreslenie = true, .zamiana = word.txtKierownik.Text()},
  };
  // Kept in a variable because both iterators of the insert must come from the same vector; two
  // separate calls would give two different ones.
  const std::vector<KrokListu> imieINazwiskoWyroznione = WyroznieniaImieniaINazwiska(placa);
  kroki.insert(kroki.end(), imieINazwiskoWyroznione.begin(), imieINazwiskoWyroznione.end());
  // PracP comes first, as it writes the name into the range 1000 to 1500 where the next two steps
  // look for the first name and the surname.
  kroki.insert(
      kroki.end(),
      {
          {.szukany = "PracP",
           .poczatek = 1000,
           .koniec = 1500,
           .doOdstepu = false,
           .rozmiar = 14,
           .pogrubienie = true,
           .podkreslenie = true,
           .zamiana = imieINazwisko},
          {.szukany = placa.Imie,
           .poczatek = 1000,
           .koniec = 1500,
           .doOdstepu = false,
           .rozmiar = 12,
           .pogrubienie = true},
          {.szukany = placa.Nazwisko,
           .poczatek = 1000,
           .koniec = 1500,
           .doOdstepu = false,
           .rozmiar = 12,
           .pogrubienie = true},
          {.szukany = "Pracownik", .poczatek = 1700, .doOdstepu = false, .zamiana = imieINazwisko},
          {.szukany = "adres", .zamiana = AdresPracownika(pracownik)},
          {.szukany = "Umowa", .poczatek = 500, .zamiana = placa.RodzajUmowy.Text()},
          {.szukany = word.txtDataUmowy.Text(),
           .poczatek = 820,
           .rozmiar = 10,
           .pogrubienie = true},
          {.szukany = "Zaświadczenie o zatrudnieniu",
           .poczatek = 1,
           .doOdstepu = false,
           .rozmiar = 14,
           .pogrubienie = true,
           .podkreslenie = true},
          {.szukany = word.txtPlaca.Text(),
           .poczatek = 830,
           .rozmiar = 12,
           .pogrubienie = true,
           .podkreslenie = true},
          {.szukany = word.txtKierownik.Text(),
           .poczatek = 1000,
           .doOdstepu = false,
           .kursywa = true},
      });
  return kroki;
}

}  // namespace

// Does nothing when PrzygotujList refuses. Otherwise the format is set before the typing, the
// typing precedes the search for the pay record, and the steps come last because they need both
// the text and the record.
void TworzZaswiadczenieOZatrudnieniu(FrmRTFEdycja& okno) {
  if (!PrzygotujList(okno))
    return;
  platform::RichTextBox& pole = okno.rtfDokument;
  try {
    pole.SetFontSize(10);
    UstawFormatPisania(pole);
    PisanieListu pismo(pole, kMargines);
    PiszZaswiadczenie(pismo, okno.Pracownik());
    // The letter is stored at this point with its marks still in place. Without a pay record no
    // steps run, and the editor goes on showing the unfilled pattern.
    const std::optional<RekordPlacy> placa =
        ZnajdzPlaceIZapiszList(pole, "ZaswiadczenieZ", okno.Pracownik());
    if (placa)
      WykonajKroki(pole, KrokiZaswiadczenia(*placa, okno.Pracownik()));
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace trelvin
