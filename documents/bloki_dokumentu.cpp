// The shared blocks of the personnel documents, piece by piece.
#include "documents/bloki_dokumentu.h"

#include "common/global_state.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Appends ready-made blocks of text to the DokumentRtf it is given, so the order of calls is the
// order of the text on the page. The payer's data are read from the global state, while the
// employee and the contract's terms come in as parameters. The conditional helpers type nothing
// themselves but run the paragraph passed by the caller, and LiniePodpisow only returns its lines
// for the caller to type.
const std::string kLinia = kNowaLinia;

}  // namespace

void DopiszNaglowekPlatnika(DokumentRtf& dokument, const NaglowekPlatnika& naglowek) {
  // The stamp variant ignores odstepMiejsca, data and odstepTytulu. The postal line, street, NIP
  // and REGON are common to both variants, and liniaPoOdstepie acts in both.
  if (naglowek.miejscePieczatki) {
    dokument.DopiszTekst(" " + platform::Trim(NazwaPlatnika) + " " +
                         platform::Trim(NazwiskoPlatnika) + kLinia);
  } else {
    dokument.DopiszTekst(platform::Space(naglowek.odstepMiejsca) + MiejscowoscPlatnika +
                         " dnia: " + naglowek.data + kLinia);
    dokument.DopiszTekst(" " + NazwaPlatnika + kLinia);
  }
  dokument.DopiszTekst(" " + KodPocztowyPlatnika + " " + MiejscowoscPlatnika + kLinia);
  // When the flag is off this blank stays on the street's line, which then starts with two blanks
  // before "ul.".
  dokument.DopiszTekst(naglowek.liniaPoOdstepie ? " " + kLinia : " ");
  dokument.DopiszTekst(" ul. " + UlicaPlatnika + " " + NumerDomuPlatnika + kLinia);
  dokument.DopiszTekst(" NIP  -" + NipPlatnika + kLinia);
  if (!naglowek.miejscePieczatki) {
    dokument.DopiszTekst(" REGON-" + RegonPlatnika + kLinia + kLinia);
    // No line end follows these blanks, so the title has to be the next thing typed if it is to
    // stand on this line.
    dokument.DopiszTekst(platform::Space(naglowek.odstepTytulu));
    return;
  }
  dokument.DopiszTekst(" REGON-" + RegonPlatnika + platform::Space(65) + platform::String(49, ".") +
                       kLinia);
  // A payer without an identity card number gets no line at all, not an empty one.
  if (!DowodPlatnika.empty())
    dokument.DopiszTekst(" Seria i nr dowodu osobistego " + DowodPlatnika + kLinia);
  dokument.DopiszTekst(platform::Space(97) + "Pieczątka pracodawcy płatnika składek" + kLinia);
}

void DopiszTytul(DokumentRtf& dokument, const std::string& tytul) {
  dokument.DopiszFormatowany(tytul + kLinia + kLinia,
                             {.Size = 22, .Bold = true, .Underline = true});
}

KoncowkiRodzaju KoncowkiRodzajuOsoby(bool kobieta) {
  // The values are matched to the fields of KoncowkiRodzaju by position, so the order here must
  // follow the order in the struct.
  return {KoncowkaRodzaju(kobieta, "ią", "em"), KoncowkaRodzaju(kobieta, "ią", "a"),
          KoncowkaRodzaju(kobieta, "ą", "y")};
}

std::string KoncowkaRodzaju(bool kobieta, const std::string& kobiety,
                            const std::string& mezczyzny) {
  return kobieta ? kobiety : mezczyzny;
}

void DopiszOtwarcieUmowy(DokumentRtf& dokument, const std::string& zawarta, const PolaUmowy& pola,
                         const PracownikDokumentu& pracownik) {
  const UstawieniaCzcionki zwykly14{.Size = 14, .Bold = false};
  const UstawieniaCzcionki gruby16{.Size = 16, .Bold = true};
  dokument.DopiszFormatowany(platform::Space(16) + zawarta + " w dniu  " + pola.dataUmowy,
                             {.Size = 14, .Bold = false, .Underline = false});
  dokument.DopiszTekst("  pomiędzy firmą:" + kLinia);
  dokument.DopiszFormatowany(
      " " + platform::Trim(NazwaPlatnika) + " " + platform::Trim(NazwiskoPlatnika) + kLinia,
      gruby16);
  dokument.DopiszFormatowany(" zwaną dalej Zakładem pracy , reprezentowanym przez " + kLinia,
                             zwykly14);
  dokument.DopiszTekst("1. " + pola.kierownik + kLinia);
  dokument.DopiszTekst("2. " + pola.zastepca + kLinia);
  // One decision on gender drives all three endings: "Panią", "Panią", "zwaną" for a woman and
  // "Panem", "Pana", "zwany" for a man. The name itself is not declined; the same text is used in
  // both sentences.
  const KoncowkiRodzaju koncowki = KoncowkiRodzajuOsoby(PracownikKobieta(pracownik));
  const std::string imieINazwisko = ImieINazwisko(pracownik);
  dokument.DopiszFormatowany(" a Pan" + koncowki.pierwsza + " " + imieINazwisko + " nr PESEL " +
                                 PeselPracownika(pracownik) + kLinia,
                             gruby16);
  dokument.DopiszFormatowany(
      " Zakład pracy zatrudnia Pan" + koncowki.druga + " " + imieINazwisko + kLinia, zwykly14);
  dokument.DopiszTekst(" zwan" + koncowki.trzecia + " dalej Pracownikiem ");
  dokument.DopiszTekst(" na stanowisku " + pola.stanowisko + kLinia);
  // The fields are joined as typed, and nothing here compares the hours with the fraction: "1",
  // "2" and "20" give "w wymiarze 1/2 etatu tj 20 godzin tygodniowo".
  dokument.DopiszFormatowany(" " + pola.okreslenie + " , w wymiarze " + pola.etat1 + "/" +
                                 pola.etat2 + " etatu tj " + pola.godzinTygodniowo +
                                 " godzin tygodniowo" + kLinia,
                             gruby16);
  // The line before is 16 points and bold. This blank brings back 14 points regular before a
  // caller such as TworzAneks goes on with DopiszTekst, which names no format.
  dokument.DopiszFormatowany(" ", zwykly14);
}

void DopiszKwote(DokumentRtf& dokument, const std::string& kwota, const std::string& waluta) {
  dokument.DopiszFormatowany(" " + kwota + " " + waluta + kLinia, {.Size = 16, .Bold = true});
}

// The paragraph runs before the function returns, so a lambda may capture the caller's locals by
// reference, as TworzAneks does.
void DopiszGdyZaznaczone(int wartoscPola, const std::function<void()>& akapit) {
  if (wartoscPola > 0)
    akapit();
}

void DopiszGdyNiePuste(const std::string& tekst, const std::function<void()>& akapit) {
  if (!tekst.empty())
    akapit();
}

std::array<std::string, 4> LiniePodpisow() {
  // The lines are returned so that the caller can choose their format: TworzAneks types the first
  // in 11 points italic and passes the others to DopiszTekst. Their order is the order on the
  // page.
  return {platform::Space(82) + platform::String(58, ".") + " " + kLinia,
          platform::Space(84) + "podpisy przedstawicieli zakładu pracy " + kLinia,
          " " + platform::String(35, ".") + " " + kLinia, " podpis pracownika " + kLinia};
}

void DopiszPodpisPracodawcy(DokumentRtf& dokument, const std::string& kierownik) {
  dokument.DopiszTekst(platform::Space(84) + kierownik + kLinia);
  dokument.DopiszTekst(platform::Space(85) + platform::String(58, ".") + " " + kLinia);
  dokument.DopiszTekst(platform::Space(84) + "podpis przedstawiciela zakładu pracy " + kLinia);
}

}  // namespace trelvin
