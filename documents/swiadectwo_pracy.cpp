// The work certificate the employer issues when employment ends: the period,
// the position and working time, and the items the user completes in the word
// processor on its dotted places.
#include <string>

#include "common/global_state.h"
#include "documents/dokumenty_osobowe.h"
#include "platform/text.h"

namespace trelvin {
namespace {

const std::string kLinia = kNowaLinia;

// The legal instruction of item 7 as the labour code states it now, with the
// court's place left to fill.
const char* const kPouczenie[] = {
    " 7.Pouczenie - Pracownik w ciągu 14 dni od otrzymania świadectwa pracy może wystąpić z",
    "  wnioskiem do pracodawcy o sprostowanie świadectwa pracy. W razie nieuwzględnienia wniosku",
    "  pracownikowi przysługuje, w ciągu 14 dni od zawiadomienia o odmowie sprostowania",
    "  świadectwa pracy, prawo wystąpienia z żądaniem jego sprostowania do sądu pracy.",
    "  W przypadku niezawiadomienia przez pracodawcę o odmowie sprostowania świadectwa pracy,",
    "  żądanie sprostowania świadectwa pracy wnosi się do sądu pracy",
    "  (podstawa prawna – art. 97 § 2¹ Kodeksu pracy).",
};

// The kind of the contract is typed by the user: no record tells whether it
// was for a fixed or an indefinite period (an end date alone does not), so it
// is a place to fill like the certificate's others.
constexpr char kRodzajUmowyDoWpisania[] = "na czas ........................";

}  // namespace

void TworzSwiadectwoPracy(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 5, pracownik))
    return;
  const bool kobieta = PracownikKobieta(pracownik);
  const std::string tytul = KoncowkaRodzaju(kobieta, "i", " ");
  const std::string czasownik = KoncowkaRodzaju(kobieta, "a", " ");
  const std::string przymiotnik = KoncowkaRodzaju(kobieta, "a", "y");
  DokumentRtf dokument(10);
  DopiszNaglowekPlatnika(dokument, {.odstepMiejsca = 57,
                                    .data = pracownik.DataListy,
                                    .liniaPoOdstepie = true,
                                    .odstepTytulu = 41});
  DopiszTytul(dokument, "Świadectwo pracy");
  dokument.DopiszFormatowany("1.Stwierdza się, że Pan" + tytul,
                             {.Size = 14, .Bold = false, .Underline = false});
  dokument.DopiszFormatowany(
      " " + ImieINazwisko(pracownik) + " nr PESEL " + PeselPracownika(pracownik),
      {.Size = 14, .Bold = false});
  dokument.DopiszTekst("  był" + czasownik + " zatrudnion" + przymiotnik + " w firmie :" + kLinia);
  dokument.DopiszTekst(" " + platform::Trim(NazwaPlatnika) + " " +
                       platform::Trim(NazwiskoPlatnika) + kLinia);
  dokument.DopiszFormatowany(
      "  w okresie od " + okno.txtOd.Text() + " do " + okno.txtDo.Text() + kLinia,
      {.Size = 14, .Bold = false});
  dokument.DopiszFormatowany("2.W okresie zatrudnienia wykonywał" + czasownik + " pracę",
                             {.Size = 14, .Bold = true});
  dokument.DopiszTekst(" na stanowisku " + okno.txtstanowisko.Text() + kLinia);
  dokument.DopiszFormatowany(std::string(" ") + kRodzajUmowyDoWpisania + " , w wymiarze " +
                                 okno.txtEtat1.Text() + "/" + okno.txtEtat2.Text() + " etatu tj " +
                                 okno.txtGodzinTygodniowo.Text() + " godzin tygodniowo" + kLinia,
                             {.Bold = true});
  dokument.DopiszFormatowany(" ", {.Bold = false});
  dokument.DopiszTekst(" w charakterze  " + okno.txtobowiazki.Text() + "." + kLinia);
  dokument.DopiszTekst("3.Stosunek pracy ustał w wyniku : " + kLinia);
  dokument.DopiszTekst(
      " rozwiązania przez pracodawcę umowy o pracę z zachowaniem 3-miesięcznego okresu "
      "wypowiedzenia zgodnie z art. 36 §1 Kodeksu Pracy." +
      kLinia);
  dokument.DopiszTekst(" 4.W okresie zatrudnienia pracownik :" + kLinia);
  dokument.DopiszTekst("  1) wykorzystał" + czasownik +
                       " urlop wypoczynkowy w wymiarze :........dni " + kLinia);
  dokument.DopiszTekst("  2) korzystał" + czasownik +
                       " z urlopu bezpłatnego w wymiarze :........dni " + kLinia);
  dokument.DopiszTekst(" od            do " + kLinia);
  dokument.DopiszTekst("  3) otrzymał" + czasownik +
                       " wynagrodzenie przewidziane w art. 188 Kodeksu Pracy," + kLinia);
  dokument.DopiszTekst("     za ......dni." + kLinia);
  dokument.DopiszTekst(" 5.Informacje o zajęciu wynagrodzenia ......... nie ......... ..." +
                       kLinia + kLinia);
  dokument.DopiszTekst(
      " 6.Informacje uzupełniające...................... nie ............................." +
      kLinia + kLinia);
  dokument.DopiszFormatowany(" " + kLinia + kLinia, {.Size = 11, .Bold = false});
  for (const char* linia : kPouczenie)
    dokument.DopiszTekst(linia + kLinia);
  dokument.DopiszTekst("  Sąd pracy: Sąd Rejonowy w .................................." + kLinia +
                       kLinia + kLinia);
  dokument.DopiszFormatowany(" " + kLinia + kLinia, {.Italic = true});
  DopiszPodpisPracodawcy(dokument, okno.txtKierownik.Text());
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
