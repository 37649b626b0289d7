// The home-banking file and the diskette file of a transfer list.
#include "bank/pliki_bankowe.h"

#include <cmath>
#include <optional>
#include <vector>

#include "bank/budowa_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_przelewu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// The transfer list, or nothing when it is missing: the user is then told with
// `brak` and the period.
std::optional<std::vector<RekordPrzelewu>> PrzelewyLubBrak(const std::string& brak,
                                                           const std::string& nazwaBanku) {
  try {
    return CzytajPrzelewy(SciezkaPrzelewow());
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      throw;
    platform::MsgBox(brak, mb::kInformation, TytulZestawieniaROR(nazwaBanku));
    return std::nullopt;
  }
}

bool Zgoda(const std::string& pytanie) {
  return platform::MsgBox(pytanie, mb::kYesNo + mb::kCritical, " Jezeli nie to rezygnacja ") !=
         platform::answer::kNo;
}

// Field 9: surname, first name and an address line of code and town, street and
// house, the flat joined to the house only when it is a number above 0.
std::string Beneficjent(const RekordPrzelewu& r) {
  const std::string kod = platform::Mid(r.Adres, 1, 6);
  const std::string miejscowosc = platform::Mid(r.Adres, 7, 20);
  const std::string ulica = platform::Mid(r.Adres, 27, 20);
  const std::string nrDomu = platform::Mid(r.Adres, 47, 4);
  const std::string lokal = platform::Right(r.Adres, 4);
  const std::string dom = platform::Val(lokal) > 0 ? nrDomu + "/" + lokal : nrDomu;
  return platform::PadRight(r.Nazwisko, 30) + "|" + platform::PadRight(r.Imie, 30) + "|" +
         platform::PadRight(kod + " " + miejscowosc, 30) + " " +
         platform::PadRight(ulica + " " + dom, 30);
}

// Field 3: the amount rounded to grosze, as a count of grosze without a sign.
std::string KwotaWGroszach(double kwota) {
  return std::to_string(std::llround(std::fabs(ZaokraglijDoGroszy(kwota)) * 100));
}

std::string LiniaHomeNet(const RekordPrzelewu& r, const std::string& beneficjent,
                         const std::string& dataPrzelewu) {
  const std::string zleceniodawca =
      NazwaPlatnika + "||" + KodPocztowyPlatnika + "  " + UlicaPlatnika + " " + NumerDomuPlatnika;
  const std::vector<std::string> pola = {"111",
                                         dataPrzelewu,
                                         KwotaWGroszach(r.Kwota),
                                         "0",
                                         "",
                                         KontoBankowePlatnika,
                                         r.NumerKonta,
                                         zleceniodawca,
                                         beneficjent,
                                         "0",
                                         "0",
                                         platform::PadRight(r.Tresc, 60),
                                         platform::Space(30),
                                         platform::Space(30)};
  std::string linia;
  for (const std::string& pole : pola)
    linia += pole + ",";
  linia.pop_back();
  return linia;
}

// The amount with its thousands grouped and two decimals, right-aligned in 15.
std::string KwotaDyskietki(double kwota) {
  return platform::Right(platform::Space(15) + platform::Format(kwota, "#######,##0.00"), 15);
}

}  // namespace

void ZapiszDoHomeNet(const std::string& numerBanku, const std::string& rodzajListy,
                     const std::string& nazwaBanku) {
  if (!UstalZestawIOkres())
    return;
  const std::string bank = platform::Trim(numerBanku);
  if (!ZwyklaNazwa(bank)) {
    platform::MsgBox("Ustal nr unikatowy banku 0d 3 do 6 cyfry konta", mb::kOkOnly);
    return;
  }
  if (!Zgoda("Czy chcesz wykonać zbiór do HomeNet"))
    return;
  TytulWydruku = rodzajListy;
  int krok = kKrokOdczytu;
  try {
    const std::optional<std::vector<RekordPrzelewu>> przelewy =
        PrzelewyLubBrak("Brak wykonanego zbioru ROR za okres " + OkresListy, nazwaBanku);
    if (!przelewy)
      return;
    const std::string dataPrzelewu = DataPrzelewuZ(DataListy);
    const std::string kodBanku = platform::Left(numerBanku, 4);
    std::vector<std::string> linie;
    for (const RekordPrzelewu& r : *przelewy) {
      if (platform::Mid(r.NumerKonta, 3, 4) != kodBanku)
        continue;
      const std::string beneficjent = Beneficjent(r);
      if (platform::Len(r.NumerKonta) != 26)
        platform::MsgBox(
            "Sprawdź konto beneficjenta do przelewu " + beneficjent + " - wydaje się błedne!",
            mb::kOkOnly + mb::kCritical);
      linie.push_back(LiniaHomeNet(r, beneficjent, dataPrzelewu));
    }
    krok = kKrokZapisu;
    ZapiszCalyPlik(FolderPlatnika() + "\\HOMENET\\ROR" + bank + dataPrzelewu + ".txt", "tymcz.txt",
                   [&](platform::RecordWriter& plik) {
                     for (const std::string& linia : linie)
                       plik.PrintLine(linia);
                   });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return;
  }
  platform::MsgBox("Zbiór sporządzony " + OkresListy, mb::kInformation, TytulZestawieniaROR(""));
}

void ZapiszNaDyskietke(const std::string& numerBanku, const std::string& nazwaBanku) {
  if (!UstalZestawIOkres())
    return;
  if (!Zgoda("Czy masz włozoną dyskietke do A: ? "))
    return;
  int krok = kKrokOdczytu;
  try {
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(OkresListy));
    const std::string przedrostek =
        platform::Left(numerBanku, 4) == "8602" ? "a:\\zaww" : "a:\\ROR";
    const std::string sciezka =
        przedrostek + platform::Left(SkrotPlatnika, 1) + platform::Right(OkresListy, 3) + ".txt";
    const std::optional<std::vector<RekordPrzelewu>> przelewy =
        PrzelewyLubBrak("Brak zbioru RoR za okres " + OkresListy + SkrotPlatnika, nazwaBanku);
    if (!przelewy)
      return;
    krok = kKrokZapisu;
    // The diskette is not made when missing: no drive is a failure to report.
    ZastapPlik(sciezka, SciezkaObok(sciezka, "tymcz.txt"), [&](platform::RecordWriter& plik) {
      double razem = 0;
      for (const RekordPrzelewu& r : *przelewy) {
        razem += r.Kwota;
        plik.PrintLine(platform::LTrim(platform::PadRight(r.NumerKonta, 26)) +
                       KwotaDyskietki(r.Kwota));
      }
      plik.PrintLine("Razem" + platform::Space(26) + FormatujKwote10(razem));
      return true;
    });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return;
  }
  platform::MsgBox("Dyskietka sporzadzona " + OkresListy, mb::kInformation,
                   TytulZestawieniaROR(""));
}

}  // namespace trelvin
