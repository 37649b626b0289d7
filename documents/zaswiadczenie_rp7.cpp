// The certificate of employment and pay for the social insurance (Rp-7): the
// payer's stamp block, the employee with birthplace and birth date, the period
// and the last employer, the fill-in items, and the pay table the user keeps in
// the workbook SciezkaWzoruRp7 names.
#include <cmath>
#include <optional>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/dokumenty_osobowe.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/workbook.h"

namespace trelvin {
namespace {

const std::string kLinia = kNowaLinia;

std::string TekstKomorki(const platform::Variant& komorka) {
  if (komorka.Kind() != platform::VariantKind::kNumber)
    return komorka.Text();
  const double liczba = komorka.Number();
  return platform::Format(liczba, liczba == std::floor(liczba) ? "" : "0.00");
}

// The items the user completes on their dotted places, each paragraph typed in
// pieces with no line end between them.
const char* const kZasilki[] = {
    "  Zasiłek chorobowy po dniu 14.11.1991r. od.......... do..........",
    "  okres zasiłkowy wyczerpie się z dniem ......., zasiłek opiekuńczy od......... do...... ",
    "  świadczenie rehabilitacyjne od .......... do ................. , wynagrodzenie za czas "
    "niezdolności do pracy oraz",
};
const char* const kPrzerwy[] = {
    "  w okresie od .......... do .......... , od ......... do ......... , od .......... do "
    "..........",
    "  urlopie wychowawczym w okresie od ......... do .............",
    "  inne "
    "przerwy..................................................................................",
};
const char* const kPodstawyIUwagi[] = {
    "5. Zaświadczenie niniejsze zostało wystawione na podstawie następujących dokumentów: ",
    "   kartoteki osobowej pracownika ",
    "6. Dodatkowe informacje "
    "(uwagi)..........................................................................",
    "7. Wystawienie zaświadczenia niezgodnego z prawdą pociąga za sobą odpowiedzialność "
    "przewidzianą w odpowiednich",
};

// The payer's stamp block, the employee's line with birthplace and birth date,
// the period of employment and the last employer (rows up to the pay table).
void DopiszOsobe(DokumentRtf& dokument, const FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  const bool kobieta = PracownikKobieta(pracownik);
  const std::string tytul = KoncowkaRodzaju(kobieta, "i", "");
  const std::string czasownik = KoncowkaRodzaju(kobieta, "a", "");
  const std::string przymiotnik = KoncowkaRodzaju(kobieta, "a", "y");
  const std::string imieINazwisko = ImieINazwisko(pracownik);
  const RekordOsoby osoba = pracownik.Osoba.value_or(RekordOsoby{});
  const UstawieniaCzcionki zwykly12{.Size = 12, .Bold = false};
  const UstawieniaCzcionki zwykly14{.Size = 14, .Bold = false};
  const UstawieniaCzcionki gruby14{.Size = 14, .Bold = true};
  dokument.DopiszTekst("  ZAŚWIADCZENIE O ZATRUDNIENIU I WYNAGRODZENIU" + kLinia);
  dokument.DopiszFormatowany(" L. Dz. ............./............./Rp7" + kLinia,
                             {.Size = 10, .Bold = false, .Underline = false});
  DopiszNaglowekPlatnika(dokument, {.miejscePieczatki = true});
  dokument.DopiszFormatowany(" 1. ", zwykly12);
  dokument.DopiszFormatowany("Pan" + tytul + " " + imieINazwisko, gruby14);
  dokument.DopiszFormatowany(" urodzon" + przymiotnik, zwykly14);
  dokument.DopiszFormatowany(" " + osoba.MiejsceUrodzenia + " " + osoba.DataUrodzenia + kLinia,
                             gruby14);
  dokument.DopiszFormatowany(" nr PESEL ", zwykly14);
  dokument.DopiszFormatowany(" " + PeselPracownika(pracownik), gruby14);
  dokument.DopiszFormatowany(" był" + czasownik, zwykly12);
  dokument.DopiszTekst(" zatrudnion" + przymiotnik + " w okresie od ");
  dokument.DopiszFormatowany(okno.txtOd.Text(), gruby14);
  dokument.DopiszFormatowany(" do ", zwykly12);
  dokument.DopiszFormatowany(okno.txtDo.Text() + kLinia, gruby14);
  dokument.DopiszFormatowany(" ostatnio w ", zwykly12);
  dokument.DopiszFormatowany(
      " " + platform::Trim(NazwaPlatnika) + " " + platform::Trim(NazwiskoPlatnika) + kLinia,
      gruby14);
  dokument.DopiszFormatowany(" 2. W okresie trwania stosunku pracy Pan" + tytul, zwykly12);
  dokument.DopiszFormatowany(" " + imieINazwisko + kLinia, gruby14);
  dokument.DopiszFormatowany(" a) pobierał" + czasownik + " wynagrodzenie za prace do ", zwykly12);
  dokument.DopiszFormatowany(" " + okno.txtDo.Text(), gruby14);
  dokument.DopiszFormatowany(
      " ,wynagrodzenie za czas niezdolności " + kLinia + "  do pracy od........ ", zwykly12);
  dokument.DopiszFormatowany("  do ............   " + kLinia, zwykly12);
  for (const char* kawalek : kZasilki)
    dokument.DopiszTekst(kawalek);
  dokument.DopiszTekst("  zasiłki po dniu 14.11.1991r. pobrał" + czasownik +
                       " także w okresach podanych w załączonym wykazie" + kLinia);
  dokument.DopiszTekst(
      "  b) przebywał" + czasownik +
      " na urlopie bezpłatnym udzielonym w związku ..................................");
  for (const char* kawalek : kPrzerwy)
    dokument.DopiszTekst(kawalek);
  dokument.DopiszTekst(kLinia);
  dokument.DopiszTekst(
      "3.Wynagrodzenie - przychód (dochód) -  uposażenie w okresie wybranym przez pracownika "
      "wynosił:" +
      kLinia + kLinia);
  dokument.DopiszTekst(platform::Space(29) + kLinia);
}

// The pay table at the end of the document, in the format set there.
void DopiszTabelePlac(DokumentRtf& dokument, const std::vector<std::string>& wiersze) {
  for (const std::string& wiersz : wiersze)
    dokument.DopiszTekst(wiersz + kLinia);
}

// Item 4 onwards: the insurance branch, the documents, the place and date of
// issue, the signer and the stamp's caption.
void DopiszZakonczenie(DokumentRtf& dokument, const FrmDokumentWord& okno) {
  const std::optional<RekordOsoby>& osoba = okno.Pracownik().Osoba;
  const std::string oddzial = osoba ? osoba->OddzialZUS : std::string();
  dokument.DopiszTekst(platform::Space(9) + kLinia + kLinia + kLinia + kLinia + kLinia);
  dokument.DopiszTekst(
      "4. Pracodawca - do 31.12.1998 r. zgłaszał pracowników do ubezpieczenia społecznego w "
      "deklaracji rozliczeniowej bezimiennej -");
  dokument.DopiszTekst("   deklaracji imiennej pod numerem konta (NKP) .......... w Oddziale ZUS " +
                       oddzial + kLinia);
  for (const char* linia : kPodstawyIUwagi)
    dokument.DopiszTekst(linia + kLinia);
  dokument.DopiszTekst("    przepisach prawa." + kLinia + kLinia);
  dokument.DopiszFormatowany(
      " " + MiejscowoscPlatnika + " dnia: " + okno.Pracownik().DataListy + kLinia,
      {.Size = 14, .Bold = true});
  dokument.DopiszFormatowany("  miejscowość i data wystawienia" + platform::Space(26),
                             {.Size = 10, .Bold = false});
  dokument.DopiszFormatowany(" " + okno.txtKierownik.Text() + kLinia + kLinia + kLinia,
                             {.Size = 12, .Bold = true, .Italic = true});
  dokument.DopiszFormatowany(
      platform::Space(77) + "Pieczątka służbowa, nazwisko i imię oraz podpis" + "  " + kLinia,
      {.Size = 10, .Bold = false, .Italic = false});
  dokument.DopiszTekst(platform::Space(79) + "pracodawcy lub upoważnionego pracownika " + kLinia);
  dokument.DopiszTekst("  " + kLinia);
  dokument.DopiszTekst(
      "Załączniki: ..................................................................." + kLinia);
}

}  // namespace

std::vector<std::string> LinkToWord() {
  std::vector<std::string> wiersze;
  for (const auto& komorki : platform::ReadWorkbookRange(SciezkaWzoruRp7(), "Arkusz1", "A1:J15")) {
    std::string wiersz;
    for (std::size_t i = 0; i < komorki.size(); ++i)
      wiersz += (i > 0 ? "\t" : "") + TekstKomorki(komorki[i]);
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

// A workbook that cannot be read ends the build after the text typed before the
// table, which is written and opened as it stands; the window is not made ready.
void TworzZaswiadczenieRp7(FrmDokumentWord& okno) {
  const PracownikDokumentu& pracownik = okno.Pracownik();
  if (!UstalNazwePlikuDokumentu(okno.cmbWyborDokumentu.Text(), 5, pracownik))
    return;
  DokumentRtf dokument(15, true, true);
  DopiszOsobe(dokument, okno);
  std::vector<std::string> tabela;
  try {
    tabela = LinkToWord();
  } catch (const platform::RuntimeError&) {
    platform::MsgBox(
        "Brak wzoru " + SciezkaNaDysku(SciezkaWzoruRp7()) + " lub arkusza Arkusz1 w tym zeszycie",
        platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
    okno.ZapiszIOtworz(dokument);
    return;
  }
  DopiszTabelePlac(dokument, tabela);
  DopiszZakonczenie(dokument, okno);
  okno.ZakonczBudowe(dokument);
}

}  // namespace trelvin
