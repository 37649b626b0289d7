// The civil-law contract of mandate between the payer as principal and the
// chosen employee as contractor: the work ordered with its term, the pay, the
// fixed clauses and both signatures.
#include "common/global_state.h"
#include "documents/dokumenty_osobowe.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Writes the contract in the order of its clauses. The window's fields fill the parties, clause 1
// with its term and the pay in clause 4, while two arrays supply the fixed clauses before and
// after the pay. The clause numbers are typed into the texts, so adding or moving a clause means
// renumbering by hand. The signatures follow the last clause, and only then does the window
// receive the document.
const std::string kLinia = kNowaLinia;

// Clauses 2 to 3 and 6 to 10, typed as the contract reads them: there is no
// clause 5, and clause 3 is left for the user to complete.
const char* const kPunktyPrzedPlaca[] = {
    " 2.Zleceniobiorca zobowiązuje się na zlecenie Zleceniodawcy określone w pkt.1 ",
    " 3.Strony nie/przewidują możliwość przedłużenia umowy do .............. ",
};
// Numbers of one digit start with a blank and "10." does not, so " 9." and "10." both take three
// characters and the texts line up.
const char* const kPunktyPoPlacy[] = {
    " 6.Wynagrodzenie będzie płatne po przedstawieniu rachunku przez Zleceniobiorcę w siedzibie "
    "Zleceniodawcy.",
    " 7.Zleceniobiorca może powierzyć wykonanie zobowiązań wynikających z niniejszej umowy innej "
    "osobie za zgodą Zleceniodawcy.",
    " 8.Zmiany umowy wymagają dla swojej ważności formy pisemnej. ",
    " 9.W sprawach nieuregulowanych w niniejszej umowie mają zastosowanie przepisy kodeksu "
    "cywilnego. ",
    "10.Umowę spisano w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron. ",
};

// Puts the contractor's signature on the left and the principal's below it on the right.
void DopiszPodpisyStron(DokumentRtf& dokument) {
  for (int i = 0; i < 3; ++i)
    dokument.DopiszTekst("  " + kLinia);
  dokument.DopiszTekst(" " + platform::String(35, ".") + " " + kLinia);
  dokument.DopiszTekst(" podpis Zleceniobiorcy " + kLinia);
  // The dots fill columns 70 to 107 and the caption starts at column 74, so it sits four
  // characters in beneath them.
  dokument.DopiszTekst(platform::Space(69) + platform::String(38, ".") + " " + kLinia);
  dokument.DopiszTekst(platform::Space(73) + "podpis Zleceniodawcy " + kLinia);
}

}  // namespace

void TworzUmoweZlecenia(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 14, pracownik))
    return;
  // Read once, so the heading and the opening sentence show the same date.
  const std::string dataUmowy = okno.txtDataUmowy.Text();
  DokumentRtf dokument(14);
  DopiszNaglowekPlatnika(dokument, {.data = dataUmowy});
  DopiszTytul(dokument, "Umowa zlecenie");
  dokument.DopiszFormatowany(platform::Space(16) + "Zawarta w dniu  " + dataUmowy,
                             {.Size = 14, .Bold = false, .Underline = false});
  dokument.DopiszTekst("  pomiędzy firmą:" + kLinia);
  dokument.DopiszFormatowany(
      " " + platform::Trim(NazwaPlatnika) + " " + platform::Trim(NazwiskoPlatnika) + kLinia,
      {.Size = 16, .Bold = true});
  dokument.DopiszFormatowany(" zwaną dalej Zleceniodawcą , reprezentowaną przez " + kLinia,
                             {.Size = 14, .Bold = false});
  dokument.DopiszTekst("-" + okno.txtKierownik.Text() + kLinia);
  // The deputy gets a line of his own below the manager's; with the field empty no lone dash is
  // left.
  DopiszGdyNiePuste(okno.txtzastepca.Text(),
                    [&] { dokument.DopiszTekst("-" + okno.txtzastepca.Text() + kLinia); });
  const std::string imieINazwisko = ImieINazwisko(pracownik);
  const bool kobieta = PracownikKobieta(pracownik);
  dokument.DopiszFormatowany(" a Pan" + KoncowkiRodzajuOsoby(kobieta).pierwsza + " " +
                                 imieINazwisko + " nr PESEL " + PeselPracownika(pracownik) + kLinia,
                             {.Size = 16, .Bold = true});
  // The verb "zleca" takes the dative, hence "Pani" or "Panu" here, unlike the ending in the line
  // naming the parties.
  dokument.DopiszFormatowany("1. Zleceniodawca zleca Pan" + KoncowkaRodzaju(kobieta, "i", "u") +
                                 " " + imieINazwisko + kLinia,
                             {.Size = 14, .Bold = false});
  dokument.DopiszTekst(" wykonanie " + okno.txtobowiazki.Text() + " ");
  dokument.DopiszFormatowany(" w terminie od " + okno.txtOd.Text() + " do " + okno.txtDo.Text(),
                             {.Size = 14, .Bold = true});
  // Ends the bold of the term straight away; otherwise clauses 2 and 3 would be bold too.
  dokument.DopiszFormatowany(" r." + kLinia, {.Size = 14, .Bold = false});
  for (const char* punkt : kPunktyPrzedPlaca)
    dokument.DopiszTekst(punkt + kLinia);
  // No line end is added, so that the amount and currency continue the sentence in bold and the
  // full stop after them closes the line in normal weight.
  dokument.DopiszTekst(
      " 4.Zleceniobiorcy za wykonanie zlecenia określonego w pkt.1 przysługuje wynagrodzenie w "
      "wysokości  ");
  dokument.DopiszFormatowany(" " + okno.txtPlaca.Text() + " " + okno.cmbWaluta.Text(),
                             {.Bold = true});
  dokument.DopiszFormatowany("." + kLinia, {.Bold = false});
  for (const char* punkt : kPunktyPoPlacy)
    dokument.DopiszTekst(punkt + kLinia);
  // Sets italic without adding text, so the signature block that follows takes it from its first
  // line.
  dokument.FormatujKoniec({.Italic = true});
  DopiszPodpisyStron(dokument);
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
