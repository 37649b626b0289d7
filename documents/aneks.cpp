// The annex to the contract of employment: the terms that change and the
// sentence that the rest of the contract stays. The annex is kept as the
// session's document, so no further document is built until the session ends.
#include "common/global_state.h"
#include "documents/dokumenty_osobowe.h"
#include "documents/sesja_dokumentow.h"

namespace trelvin {

void TworzAneks(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 5, pracownik))
    return;
  const std::string kLinia = kNowaLinia;
  DokumentRtf dokument(14);
  DopiszNaglowekPlatnika(dokument, {.data = okno.txtDataUmowy.Text()});
  DopiszTytul(dokument, "Aneks do Umowy o pracę");
  DopiszOtwarcieUmowy(dokument, "Zawarty", PolaUmowyOkna(okno), pracownik);
  dokument.DopiszTekst(" i powierza obowiązki " + okno.txtobowiazki.Text() + "." + kLinia + kLinia);
  dokument.DopiszTekst(" W czasie trwania Umowy o pracę Pracownik będzie otrzymywał ");
  dokument.DopiszTekst(" wynagrodzenie w sposób i na warunkach przewidzianych w przepisach" +
                       kLinia);
  dokument.DopiszTekst(" o wynagrodzeniu, a mianowicie :" + kLinia);
  DopiszPlaceUmowy(dokument, okno);
  dokument.DopiszFormatowany(
      " - premie i dodatki na zasadach i warunkach określonych w przepisach o wynagrodzeniu" +
          kLinia,
      {.Size = 14, .Bold = false});
  dokument.DopiszTekst("  - pozostałe ustalenia zawarte w Umowie nie ulegają zmianie." + kLinia +
                       kLinia);
  DopiszGdyZaznaczone(okno.chkPouczenie.Value(), [&] {
    dokument.DopiszTekst(
        "Zatrudniony oświadcza że egzemplarz niniejszego aneksu otrzymał i po zapoznaniu się z "
        "jego treścią, zaproponowane warunki pracy i wynagrodzenia przyjmuje." +
        kLinia + kLinia + kLinia + kLinia);
  });
  const auto podpisy = LiniePodpisow();
  dokument.DopiszFormatowany(podpisy[0], {.Size = 11, .Italic = true});
  for (std::size_t i = 1; i < podpisy.size(); ++i)
    dokument.DopiszTekst(podpisy[i]);
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
