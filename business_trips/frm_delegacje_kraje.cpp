// The country and currency boxes of the trip register window: a country picked
// from the allowance table fills its currency and daily allowance, the Polish
// złoty always has the rate 1, and a foreign currency set by a country or
// picked from the list takes the departure day's rate from the first sheet of
// the year's workbook; a day without a rate there is said and leaves the rate
// box empty, so that the leg waits for a rate.
#include <optional>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "business_trips/kursy_walut.h"
#include "common/bledy.h"
#include "common/sciezki.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "platform/workbook.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_diety.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr char kKursZlotego[] = "1,0000";

// The part of the sheet the look-up reads: the table's rows 1 to 356 and
// columns A to BZ, wider than the few dozen currencies a year's workbook quotes.
constexpr char kZakresKursow[] = "A1:BZ356";
constexpr int kKolumnyKursow = 78;

// The rates workbook of the departure's year.
std::string SciezkaKursow(platform::Date wyjazd) {
  return SciezkaKursowDelegacji(std::to_string(platform::Year(wyjazd)));
}

// A cell as the look-up compares it: a date as the reader writes it
// (yyyy-mm-dd), a number in its regional form, a text as it stands.
std::string TekstKomorki(const platform::Variant& komorka) {
  if (komorka.Kind() == platform::VariantKind::kNumber)
    return platform::CStr(komorka.Number());
  return komorka.Text();
}

KomorkaArkusza KomorkiArkusza(const std::vector<std::vector<platform::Variant>>& arkusz) {
  return [&arkusz](int wiersz, int kolumna) -> std::string {
    const auto w = static_cast<std::size_t>(wiersz - 1);
    const auto k = static_cast<std::size_t>(kolumna - 1);
    if (w >= arkusz.size() || k >= arkusz[w].size())
      return "";
    return TekstKomorki(arkusz[w][k]);
  };
}

void PokazBrakKursu(const std::string& kod, const std::string& dataWyjazdu) {
  platform::MsgBox("Brak kursu waluty " + kod + " na dzień " + dataWyjazdu,
                   mb::kOkOnly + mb::kCritical);
}

// The workbook's table ends too long before the departure: its last day's
// rate would be a guess, so the user is sent to a newer workbook.
void PokazKoniecZeszytu(const std::string& kod, const std::string& dataWyjazdu,
                        const std::string& zeszyt, platform::Date ostatniDzien) {
  platform::MsgBox("Brak kursu waluty " + kod + " na dzień " + dataWyjazdu + ": zeszyt kursów " +
                       SciezkaNaDysku(zeszyt) + " kończy się na dniu " +
                       platform::DateText(ostatniDzien) +
                       ". Zapisz nowszy zeszyt kursów i wybierz walutę ponownie.",
                   mb::kOkOnly + mb::kCritical);
}

// The day's row holds no rate above 0 in the currency's column (an empty cell,
// 0 or below, or a text): taking it would settle the leg at 0 zł or at a wrong
// rate, so the user is sent to the workbook's cell.
void PokazBrakKursuWKomorce(const std::string& kod, const std::string& dataWyjazdu,
                            const std::string& zeszyt, platform::Date dzienWiersza) {
  platform::MsgBox("Brak kursu waluty " + kod + " na dzień " + dataWyjazdu +
                       ": w zeszycie kursów " + SciezkaNaDysku(zeszyt) + " komórka kursu " + kod +
                       " z dnia " + platform::DateText(dzienWiersza) +
                       " jest pusta albo nie ma w niej kursu większego od zera. Popraw zeszyt "
                       "kursów i wybierz walutę ponownie albo wpisz kurs waluty.",
                   mb::kOkOnly + mb::kCritical);
}

// What the rates workbook of a year holds, as the look-up reads it.
std::string ZawartoscZeszytu(int rok) {
  return "Zeszyt kursów walut roku " + std::to_string(rok) +
         ": w pierwszym arkuszu kolumna A od wiersza 3 to kolejne dni, a każda waluta ma "
         "swoją kolumnę z kodem waluty (np. EUR) w wierszu 1 lub 2 i kursami dni pod nim.";
}

// Why a workbook that is there cannot be read, by the error of the reading.
std::string PowodNieczytelnosci(int numer) {
  if (numer == platform::err::kPathFileAccess)
    return "to nie jest zwykły plik (lecz np. folder, kolejka FIFO albo urządzenie) lub brak "
           "prawa do jego odczytu.";
  if (numer == platform::err::kCannotCreateObject)
    return "brak programu odczytu zeszytów " + platform::WorkbookReader().string() +
           " albo nie daje się go uruchomić. Zainstaluj program ponownie.";
  return "plik nie jest zeszytem .xls albo nie ma w nim arkusza.";
}

}  // namespace

// A missing workbook is named with what it should hold; one that is there but
// is no plain file, one the reader cannot read (not a workbook, no sheet) and a
// reader that cannot start are each named with what stopped the reading.
void FrmDelegacje::PokazBladZeszytu(int numer, const std::string& zeszyt, int rok) {
  if (BrakPliku(numer)) {
    PokazBrakZbioru(zeszyt, ZawartoscZeszytu(rok));
    return;
  }
  platform::MsgBox("Nie można odczytać zeszytu kursów " + SciezkaNaDysku(zeszyt) + ": " +
                       PowodNieczytelnosci(numer) + "\n" + ZawartoscZeszytu(rok),
                   mb::kOkOnly + mb::kCritical, "Błąd");
}

void FrmDelegacje::PolaczKraje() {
  cmbKraj.Click.Connect([this] { cmbKraj_Click(); });
  cmbWaluta.Change.Connect([this] { cmbWaluta_Change(); });
  cmbWaluta.Click.Connect([this] { cmbWaluta_Click(); });
}

// The first line of the country counts; a country the table lacks, or a table
// that cannot be read, changes nothing. The trip's lodging amount is the
// trip's, not the leg's country's: it stays as typed.
void FrmDelegacje::cmbKraj_Click() {
  std::vector<RekordDiety> tabela;
  try {
    tabela = CzytajTabeleDiet(SciezkaTabeliDiet());
  } catch (const platform::RuntimeError&) {
    return;
  }
  for (const RekordDiety& r : tabela) {
    if (TekstPozycjiDiety(r.Kraj) != cmbKraj.Text())
      continue;
    cmbWaluta.SetText(TekstPozycjiDiety(r.Waluta));
    cmbStawka.SetText(TekstPozycjiDiety(r.Dieta));
    UstawKursWaluty();
    return;
  }
}

// The rate in the box belongs to the currency before: typed over, another
// currency waits for its rate to be picked or typed.
void FrmDelegacje::cmbWaluta_Change() {
  txtKursWaluty.SetText(cmbWaluta.Text() == "PLN" ? kKursZlotego : "");
}

void FrmDelegacje::cmbWaluta_Click() {
  UstawKursWaluty();
}

void FrmDelegacje::UstawKursWaluty() {
  if (cmbWaluta.Text() == "PLN")
    txtKursWaluty.SetText(kKursZlotego);
  else
    LinkToExcel();
}

// The box is emptied first: the rate of another currency or day, the złoty's
// 1 included, never stands for this one when the look-up finds none.
void FrmDelegacje::LinkToExcel() {
  txtKursWaluty.SetText("");
  if (txtDataW.Text().empty()) {
    platform::MsgBox("Brak wpisanej Daty wyjazdu", mb::kOkOnly + mb::kCritical);
    return;
  }
  const std::string kod = cmbWaluta.Text();
  const std::optional<platform::Date> wyjazd = platform::ParseDateText(txtDataW.Text());
  if (!wyjazd) {
    PokazBrakKursu(kod, txtDataW.Text());
    return;
  }
  // The sheet active when the workbook was saved cannot be told from the file,
  // so the first one is read.
  const std::string zeszyt = SciezkaKursow(*wyjazd);
  std::vector<std::vector<platform::Variant>> arkusz;
  try {
    arkusz = platform::ReadWorkbookRange(zeszyt, 1, kZakresKursow);
  } catch (const platform::RuntimeError& e) {
    PokazBladZeszytu(e.Number(), zeszyt, platform::Year(*wyjazd));
    return;
  }
  const KursWaluty kurs = KursZArkusza(KomorkiArkusza(arkusz), kKolumnyKursow, kod, *wyjazd);
  switch (kurs.stan) {
    case KursWaluty::Stan::kZnaleziony:
      txtKursWaluty.SetText(kurs.kurs);
      return;
    case KursWaluty::Stan::kPoTabeli:
      PokazKoniecZeszytu(kod, txtDataW.Text(), zeszyt, kurs.dzien);
      return;
    case KursWaluty::Stan::kBezKursu:
      PokazBrakKursuWKomorce(kod, txtDataW.Text(), zeszyt, kurs.dzien);
      return;
    case KursWaluty::Stan::kBrak:
      PokazBrakKursu(kod, txtDataW.Text());
      return;
  }
}

}  // namespace trelvin
