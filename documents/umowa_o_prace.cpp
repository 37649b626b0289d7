// The contract of employment: the parties, the position, the working time and
// duties, the day work starts, the pay, and on the ticked boxes the
// non-competition clause and the employee's statement of receipt.
#include "documents/dokumenty_osobowe.h"

namespace trelvin {
namespace {

// Composes the contract from three sources: the window's fields, the employee it was loaded for,
// and fixed wording kept in the constants below. The shared helpers write the heading, the opening
// and the pay, and this code adds the duties, the start date and the optional clauses between
// them. The signature lines come last, whichever boxes are ticked.
const std::string kLinia = kNowaLinia;

const std::string kZakazKonkurencji =
    "      W przypadku rozwiązania  umowy o pracę , bez względu na tryb i przyczynę "
    "zatrudniony nie może  zatrudnić się w konkurencyjnej firmie przez okres trzech lat "
    " pod rygorem  zapłaty odszkodowania dla pracodawcy do wysokości pobranego w czasie "
    "trwania stosunku pracy wynagrodzenia.";

// Typed as the employee signs it, its "$15" and spacing included.
const std::string kOswiadczenie =
    "Zatrudniony oświadcza że egzemplarz niniejszej umowy otrzymał i po zapoznaniu się z jej "
    "treścią, zaproponowane warunki pracy i wynagrodzenia przyjmuje. Jednocześnie zobowiązuje "
    "się do przestrzegania obowiązującego w zakładzie pracy   regulaminu, porządku i dyscypliny "
    "pracy ,a także utrzymania tajemnicy służbowej zawarte w art.260-264 , w związku z art.120 "
    "$15 i 16 ustawy z dnia 16 kwietnia 1996 Kodeks Pracy (Dz. Urz. 13 poz. 94).";

}  // namespace

void TworzUmoweOPrace(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 5, pracownik))
    return;
  DokumentRtf dokument(14);
  // The heading carries the contract date typed in the window, not the list date held with the
  // employee.
  DopiszNaglowekPlatnika(dokument, {.data = okno.txtDataUmowy.Text()});
  DopiszTytul(dokument, "Umowa o pracę");
  DopiszOtwarcieUmowy(dokument, "Zawarta", PolaUmowyOkna(okno), pracownik);
  dokument.DopiszTekst(" i powierza obowiązki " + okno.txtobowiazki.Text() + "." + kLinia);
  dokument.DopiszTekst(" Pracownik winien zgłosić się do pracy w dniu");
  // The start date stands out at 16 points in bold; the next call must set 14 points and no bold
  // again, or the pay section would inherit both.
  dokument.DopiszFormatowany(" " + okno.txtPoczatek.Text() + kLinia, {.Size = 16, .Bold = true});
  dokument.DopiszFormatowany(
      " W czasie trwania umowy o pracę Pracownik będzie otrzymywał wynagrodzenie " + kLinia,
      {.Size = 14, .Bold = false});
  dokument.DopiszTekst(" w sposób i na warunkach przewidzianych w przepisach o wynagrodzeniu." +
                       kLinia);
  dokument.DopiszTekst(" a mianowicie :" + kLinia);
  DopiszPlaceUmowy(dokument, okno);
  // Of the three line ends one closes the sentence and two leave empty lines, which separate the
  // signatures even when neither optional clause follows.
  dokument.DopiszFormatowany(
      " - premie i dodatki na zasadach i warunkach określonych w przepisach o wynagrodzeniu" +
          kLinia + kLinia + kLinia,
      {.Size = 11, .Bold = false});
  DopiszGdyZaznaczone(okno.chkKonkurencja.Value(),
                      [&] { dokument.DopiszTekst(kZakazKonkurencji + kLinia); });
  DopiszGdyZaznaczone(okno.chkPouczenie.Value(), [&] {
    dokument.DopiszTekst(kOswiadczenie + kLinia + kLinia + kLinia + kLinia);
  });
  // Indexes 0 to 3 are used, so LiniePodpisow must give at least four lines. Italic starts with
  // the second and is not switched off here before the last two.
  const auto podpisy = LiniePodpisow();
  dokument.DopiszTekst(podpisy[0]);
  dokument.DopiszFormatowany(podpisy[1], {.Italic = true});
  dokument.DopiszTekst(podpisy[2]);
  dokument.DopiszTekst(podpisy[3]);
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
