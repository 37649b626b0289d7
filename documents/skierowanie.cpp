// The employer's referral of the employee for the periodic medical
// examination: who is sent, where he lives and works, his position and working
// time, and the employer's signature.
#include "common/global_state.h"
#include "documents/dokumenty_osobowe.h"
#include "platform/text.h"

namespace trelvin {

// Builds the referral in one pass from top to bottom: the file name is settled first, then the
// endings for the employee's sex, then the text goes piece by piece into a DokumentRtf that
// ZakonczBudowe receives at the end. The name and PESEL come from the window's employee, while the
// address, position, start date and working time are taken from its controls as they stand at that
// moment. Formats carry over to the text that follows, so the order of the calls matters.
void TworzSkierowanie(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  // A false result ends the build here, before any text is composed and without reaching
  // ZakonczBudowe.
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 5, pracownik))
    return;
  const std::string kLinia = kNowaLinia;
  const bool kobieta = PracownikKobieta(pracownik);
  // Each word needs its own pair of endings: this one gives "Panią" or "Pana", the next
  // "zamieszkałą" or "zamieszkałego", the last "wykonywała" or "wykonywał".
  const std::string biernik = KoncowkaRodzaju(kobieta, "ią", "a");
  const std::string przymiotnik = KoncowkaRodzaju(kobieta, "ą", "ego");
  const std::string czasownik = KoncowkaRodzaju(kobieta, "a", " ");
  DokumentRtf dokument(10);
  DopiszNaglowekPlatnika(dokument, {.odstepMiejsca = 104,
                                    .data = pracownik.DataListy + "r.",
                                    .liniaPoOdstepie = true,
                                    .odstepTytulu = 4});
  DopiszTytul(dokument, "Skierowanie pracownika na badania lekarskie ");
  dokument.DopiszFormatowany("Kieruję Pan" + biernik,
                             {.Size = 14, .Bold = false, .Underline = false});
  dokument.DopiszTekst(" " + ImieINazwisko(pracownik) + " nr PESEL " + PeselPracownika(pracownik) +
                       kLinia);
  dokument.FormatujKoniec({.Size = 14, .Bold = false});
  dokument.DopiszTekst(", zamieszkał" + przymiotnik + " " + okno.lbAdres.Caption() + kLinia);
  dokument.DopiszTekst(", zatrudnion" + przymiotnik + " w firmie:" + kLinia);
  dokument.DopiszTekst(" " + platform::Trim(NazwaPlatnika) + " " +
                       platform::Trim(NazwiskoPlatnika) + " " + platform::Trim(ImiePlatnika) +
                       kLinia);
  dokument.DopiszTekst(" na badania lekarskie okresowe." + kLinia);
  dokument.DopiszFormatowany("Pracownik zatrudniony od " + okno.txtPoczatek.Text() + " r." + kLinia,
                             {.Size = 14, .Bold = false});
  // The work line alone is bold: the text after it keeps 14 points, not bold.
  dokument.DopiszFormatowany("W okresie zatrudnienia będzie wykonywał" + czasownik + " pracę",
                             {.Size = 14, .Bold = true});
  dokument.FormatujKoniec({.Bold = false});
  dokument.DopiszTekst(" na stanowisku:" + kLinia);
  dokument.DopiszTekst(okno.txtstanowisko.Text() + kLinia);
  // The working time is printed as a fraction of two fields: "1" and "2" give "1/2 etatu".
  dokument.DopiszTekst("zatrudniony " + okno.lbOkreslenie.Caption() + ", w wymiarze " +
                       okno.txtEtat1.Text() + "/" + okno.txtEtat2.Text() + " etatu." + kLinia);
  dokument.DopiszFormatowany(" " + kLinia + kLinia, {.Size = 11, .Bold = false});
  dokument.DopiszTekst(
      " Jednocześnie informuję że w tutejszym zakładzie nie występują czynniki szkodliwe dla "
      "zdrowia lub warunki uciążliwe." +
      kLinia);
  dokument.DopiszTekst("  " + kLinia);
  dokument.DopiszTekst(
      " Proszę o wydanie orzeczenia lekarskiego o braku przeciwwskazań do pracy na zajmowanym "
      "stanowisku." +
      kLinia);
  dokument.DopiszTekst("  " + kLinia);
  dokument.DopiszTekst(" Podstawa prawna art.229 §1i2 K.p" + kLinia + kLinia + kLinia);
  // Italic is switched on before the signature is added; size and weight are not named, so they
  // stay as set for the lines above.
  dokument.DopiszFormatowany(" " + kLinia + kLinia, {.Italic = true});
  DopiszPodpisPracodawcy(dokument, okno.txtKierownik.Text());
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
