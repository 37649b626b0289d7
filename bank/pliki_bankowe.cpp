// The home-banking file and the diskette file of a transfer list.
#include "bank/pliki_bankowe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bank/budowa_przelewow.h"
#include "bank/kontrola_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_platnika.h"
#include "records/rekord_przelewu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// The transfer list of the list date, or nothing when it is missing: the user
// is then told with `brak` and the period.
std::optional<std::vector<RekordPrzelewu>> PrzelewyLubBrak(const std::string& dataListy,
                                                           const std::string& brak,
                                                           const std::string& nazwaBanku) {
  try {
    return CzytajPrzelewy(SciezkaPrzelewow(dataListy));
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

// Field 3: the amount rounded to grosze, as a count of grosze; nothing when it
// is above the greatest amount the program holds to the grosz (fifteen digits of
// grosze, as many as the field takes).
std::optional<std::string> KwotaWGroszach(double kwota) {
  const double zaokraglona = ZaokraglijDoGroszy(kwota);
  if (!(zaokraglona <= kNajwiekszaKwota))
    return std::nullopt;
  return std::to_string(platform::CLngLng(std::round(zaokraglona * 100)));
}

// A file that would not hold a value whole, or would hold no transfer, is not
// made at all: `powod` says whose value and why, `pominiete` the transfers left
// out.
void ZglosOdmowePliku(const std::string& powod, const std::string& nazwaBanku,
                      const std::string& pominiete = "") {
  platform::MsgBox(powod + "\nZbiór nie został sporządzony." + pominiete,
                   mb::kOkOnly + mb::kCritical, TytulZestawieniaROR(nazwaBanku));
}

// Why the payer's chosen account cannot order the transfers: it is no account
// number (NumerKonta), or there is none.
std::string BledneKontoPlatnika() {
  const std::string pole =
      "Konto płatnika w polu Konto " + std::to_string(IndeksKonta(WybraneKontoPlatnika) + 1);
  const std::string konto = platform::Trim(ZamienNaSpacje(KontoBankowePlatnika, kKonceWiersza));
  if (konto.empty())
    return pole + " jest puste: wpisz numer konta o 26 cyfrach w Instalacyjne>Dane Płatnika.";
  return pole + " (" + konto +
         ") nie jest numerem konta o 26 cyfrach: popraw je w Instalacyjne>Dane Płatnika.";
}

// Why the list of the period pays nobody into the file: those with an amount
// to transfer have no account number, or nobody has an amount.
std::string NiktDoPrzelewu(const std::vector<RekordPrzelewu>& przelewy, const std::string& okres) {
  const bool zKwotaBezKonta = std::any_of(przelewy.begin(), przelewy.end(), [](const auto& p) {
    return KwotaDoWyplaty(p.Kwota) && !NumerKonta(p.NumerKonta);
  });
  return "Na liście przelewów za okres " + okres +
         (zKwotaBezKonta ? " nikt z kwotą do przelewu nie ma poprawnego numeru konta (26 cyfr)."
                         : " nikt nie ma kwoty do przelewu na konto.");
}

void ZglosZaDuzaKwote(const std::string& czego, double kwota, const std::string& nazwaBanku) {
  ZglosOdmowePliku(
      czego + " (" + platform::FormatNumber(kwota, "0.00") + " zł) jest za duża dla pliku banku.",
      nazwaBanku);
}

std::string KwotaPrzelewuDla(const RekordPrzelewu& r) {
  return "Kwota przelewu dla " + NazwaPracownika(r.Nazwisko, r.Imie);
}

// The record the cleaned texts of a transfer are told under.
std::string OpisPrzelewu(const RekordPrzelewu& r) {
  return "przelewu nr " + std::to_string(r.Lp) + " (" + NazwaPracownika(r.Nazwisko, r.Imie) + ")";
}

// The texts of a home-banking line's fields, without a comma or a line end that
// would shift the fields or start a new transfer; blanks keep the widths.
RekordPrzelewu OczyscPrzelew(RekordPrzelewu r, UwagiPrzelewow& uwagi) {
  const std::string opis = OpisPrzelewu(r);
  for (std::string* tekst : {&r.Nazwisko, &r.Imie, &r.NumerKonta, &r.Adres, &r.Tresc})
    *tekst = uwagi.Oczysc(*tekst, opis);
  return r;
}

// The four digits of the bank number that the home-banking file takes.
std::string KodBankuHomeNet(const std::string& numerBanku) {
  return platform::Left(CyfryKonta(numerBanku), 4);
}

// Whether the account number (its 26 digits) belongs to the bank whose first
// four digits the home-banking file is made for.
bool KontoBankuHomeNet(const std::string& numer, const std::string& kodBanku) {
  return platform::Mid(numer, 3, 4) == kodBanku;
}

// Why a home-banking file would hold no transfer: the list was built for
// another bank (its account numbers are all of others), or nobody of this bank
// is paid.
std::string PowodPustegoHomeNet(const std::vector<RekordPrzelewu>& przelewy,
                                const std::string& kodBanku, const std::string& bank,
                                const std::string& okres) {
  std::vector<std::string> numery;
  for (const RekordPrzelewu& p : przelewy) {
    if (const std::optional<std::string> numer = NumerKonta(p.NumerKonta))
      numery.push_back(*numer);
  }
  const bool innyBank =
      !numery.empty() && std::none_of(numery.begin(), numery.end(), [&](const std::string& n) {
        return KontoBankuHomeNet(n, kodBanku);
      });
  if (innyBank)
    return "Lista przelewów za okres " + okres + " nie ma przelewów do banku " + bank +
           ": zbudowano ją dla innego banku. Zbuduj listę przelewów dla banku " + bank + ".";
  return NiktDoPrzelewu(przelewy, okres);
}

std::string LiniaHomeNet(const RekordPrzelewu& r, const std::string& grosze,
                         const std::string& beneficjent, const std::string& dataPrzelewu,
                         const std::string& kontoPlatnika, UwagiPrzelewow& uwagi) {
  const std::string zleceniodawca = uwagi.Oczysc(
      NazwaPlatnika + "||" + KodPocztowyPlatnika + "  " + UlicaPlatnika + " " + NumerDomuPlatnika,
      "płatnika");
  const std::vector<std::string> pola = {"111",
                                         dataPrzelewu,
                                         grosze,
                                         "0",
                                         "",
                                         kontoPlatnika,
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

// The lines of the bank's transfers from the payer's account (its 26 digits),
// or nothing when an amount does not fit: the user is then told. A transfer
// without an account number of the bank or whose amount pays nothing is left
// out.
std::optional<std::vector<std::string>> LinieHomeNet(const std::vector<RekordPrzelewu>& przelewy,
                                                     const std::string& numerBanku,
                                                     const std::string& nazwaBanku,
                                                     const std::string& dataPrzelewu,
                                                     const std::string& kontoPlatnika,
                                                     UwagiPrzelewow& uwagi) {
  const std::string kodBanku = KodBankuHomeNet(numerBanku);
  std::vector<std::string> linie;
  for (RekordPrzelewu przelew : przelewy) {
    const std::optional<std::string> numer =
        uwagi.KontoPrzelewu(przelew.Nazwisko, przelew.Imie, przelew.Kwota, przelew.NumerKonta);
    if (!numer)
      continue;
    przelew.NumerKonta = *numer;
    if (!KontoBankuHomeNet(przelew.NumerKonta, kodBanku)) {
      uwagi.InnyBank(przelew.Nazwisko, przelew.Imie, przelew.Kwota, przelew.NumerKonta);
      continue;
    }
    if (!KwotaDoWyplaty(przelew.Kwota)) {
      uwagi.Pominiety(przelew.Nazwisko, przelew.Imie, przelew.Kwota);
      continue;
    }
    const std::optional<std::string> grosze = KwotaWGroszach(przelew.Kwota);
    if (!grosze) {
      ZglosZaDuzaKwote(KwotaPrzelewuDla(przelew), przelew.Kwota, nazwaBanku);
      return std::nullopt;
    }
    const RekordPrzelewu r = OczyscPrzelew(przelew, uwagi);
    linie.push_back(LiniaHomeNet(r, *grosze, Beneficjent(r), dataPrzelewu, kontoPlatnika, uwagi));
  }
  return linie;
}

constexpr char kWzorKwotyDyskietki[] = "#######,##0.00";
constexpr std::size_t kSzerokoscKwotyDyskietki = 15;
constexpr std::size_t kSzerokoscSumyDyskietki = 10;

// The lines of every transfer that pays and the total line, or nothing when an
// amount or the total does not fit its field: the user is then told. A
// transfer without an account number, or whose amount pays nothing, is left
// out; an account is written as its 26 digits.
std::optional<std::vector<std::string>> LinieDyskietki(const std::vector<RekordPrzelewu>& przelewy,
                                                       const std::string& nazwaBanku,
                                                       UwagiPrzelewow& uwagi) {
  std::vector<std::string> linie;
  double razem = 0;
  for (const RekordPrzelewu& r : przelewy) {
    const std::optional<std::string> konto =
        uwagi.KontoPrzelewu(r.Nazwisko, r.Imie, r.Kwota, r.NumerKonta);
    if (!konto)
      continue;
    if (!KwotaDoWyplaty(r.Kwota)) {
      uwagi.Pominiety(r.Nazwisko, r.Imie, r.Kwota);
      continue;
    }
    const std::string kwota = platform::Format(r.Kwota, kWzorKwotyDyskietki);
    if (platform::Len(kwota) > kSzerokoscKwotyDyskietki) {
      ZglosZaDuzaKwote(KwotaPrzelewuDla(r), r.Kwota, nazwaBanku);
      return std::nullopt;
    }
    razem = Grosze(razem + r.Kwota);
    linie.push_back(*konto + platform::PadLeft(kwota, kSzerokoscKwotyDyskietki));
  }
  if (platform::Len(platform::FormatNumber(razem, "0.00")) > kSzerokoscSumyDyskietki) {
    ZglosZaDuzaKwote("Suma przelewów", razem, nazwaBanku);
    return std::nullopt;
  }
  linie.push_back("Razem" + platform::Space(26) + FormatujKwote10(razem));
  return linie;
}

// The diskette drive; on this machine the folder "A" of the home folder.
constexpr char kNapedDyskietek[] = "a:";

// The diskette file's name: "zaww" for the bank numbered 8602, else "ROR", then
// the payer's first letter and the period's last three digits.
std::string NazwaZbioruDyskietki(const std::string& numerBanku, const std::string& okres) {
  const std::string przedrostek = platform::Left(numerBanku, 4) == "8602" ? "zaww" : "ROR";
  return przedrostek + platform::Left(SkrotPlatnika, 1) + platform::Right(okres, 3) + ".txt";
}

// Without a diskette drive the user may save the bank's file in a folder of
// their choice; nothing when they decline or cancel. The path comes back in the
// system's form, so that the temporary copy goes beside it.
std::optional<std::string> FolderZamiastDyskietki(const std::string& nazwa,
                                                  const std::string& nazwaBanku) {
  const int odpowiedz = platform::MsgBox(
      "Na tym komputerze nie ma napędu dyskietek A: (folderu " + SciezkaNaDysku(kNapedDyskietek) +
          ").\nCzy zapisać zbiór dla banku w wybranym folderze?",
      mb::kYesNo + mb::kQuestion, TytulZestawieniaROR(nazwaBanku));
  if (odpowiedz != platform::answer::kYes)
    return std::nullopt;
  platform::FileDialogRequest zapytanie;
  zapytanie.title = "Zapisz zbiór dla banku";
  zapytanie.initialFolder = SciezkaNaDysku(FolderPrzelewow());
  zapytanie.filter = "Zbiory tekstowe (*.txt)|*.txt";
  zapytanie.fileName = nazwa;
  zapytanie.defaultExtension = "txt";
  std::optional<std::string> wybrana = platform::ShowSaveFile(zapytanie);
  if (wybrana)
    std::replace(wybrana->begin(), wybrana->end(), '/', '\\');
  return wybrana;
}

}  // namespace

void ZapiszDoHomeNet(const std::string& numerBanku, const std::string& rodzajListy,
                     const std::string& nazwaBanku, const std::string& dataListy) {
  if (!ZestawPrzelewowDozwolony())
    return;
  const std::string okres = OkresDatyListy(dataListy);
  const std::string dataPrzelewu = DataPrzelewuZ(dataListy);
  const std::string bank = platform::Trim(numerBanku);
  if (!ZwyklaNazwa(bank)) {
    platform::MsgBox("Ustal nr unikatowy banku 0d 3 do 6 cyfry konta", mb::kOkOnly);
    return;
  }
  const std::optional<std::string> kontoPlatnika = NumerKonta(KontoBankowePlatnika);
  if (!kontoPlatnika) {
    ZglosOdmowePliku(BledneKontoPlatnika(), nazwaBanku);
    return;
  }
  if (!Zgoda("Czy chcesz wykonać zbiór do HomeNet"))
    return;
  TytulWydruku = rodzajListy;
  UwagiPrzelewow uwagi(kPrzecinekIKonceWiersza, "przecinki i znaki końca wiersza");
  int krok = kKrokOdczytu;
  std::string sciezka;
  try {
    const std::optional<std::vector<RekordPrzelewu>> przelewy =
        PrzelewyLubBrak(dataListy, "Brak wykonanego zbioru ROR za okres " + okres, nazwaBanku);
    if (!przelewy)
      return;
    const std::optional<std::vector<std::string>> linie =
        LinieHomeNet(*przelewy, numerBanku, nazwaBanku, dataPrzelewu, *kontoPlatnika, uwagi);
    if (!linie)
      return;
    if (linie->empty()) {
      ZglosOdmowePliku(PowodPustegoHomeNet(*przelewy, KodBankuHomeNet(numerBanku), bank, okres),
                       nazwaBanku, uwagi.Tresc());
      return;
    }
    krok = kKrokZapisu;
    sciezka = SciezkaPlikuHomeNet(bank, dataPrzelewu);
    ZapiszCalyPlik(sciezka, "tymcz.txt", [&](platform::RecordWriter& plik) {
      for (const std::string& linia : *linie)
        plik.PrintLine(linia);
    });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return;
  }
  platform::MsgBox("Zbiór sporządzony " + okres + ZapisanoWPliku(sciezka) + uwagi.Tresc(),
                   mb::kInformation, TytulZestawieniaROR(""));
}

void ZapiszNaDyskietke(const std::string& numerBanku, const std::string& nazwaBanku,
                       const std::string& dataListy) {
  if (!ZestawPrzelewowDozwolony())
    return;
  const std::string okres = OkresDatyListy(dataListy);
  std::string sciezka;
  try {
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(okres));
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokOdczytu);
    return;
  }
  const std::string nazwa = NazwaZbioruDyskietki(numerBanku, okres);
  const bool naDyskietke = platform::FolderExists(kNapedDyskietek);
  if (naDyskietke) {
    if (!Zgoda("Czy masz włozoną dyskietke do A: ? "))
      return;
    sciezka = std::string(kNapedDyskietek) + "\\" + nazwa;
  } else {
    const std::optional<std::string> wybrana = FolderZamiastDyskietki(nazwa, nazwaBanku);
    if (!wybrana)
      return;
    sciezka = *wybrana;
  }
  UwagiPrzelewow uwagi;
  int krok = kKrokOdczytu;
  try {
    const std::optional<std::vector<RekordPrzelewu>> przelewy =
        PrzelewyLubBrak(dataListy, "Brak zbioru RoR za okres " + okres + SkrotPlatnika, nazwaBanku);
    if (!przelewy)
      return;
    const std::optional<std::vector<std::string>> linie =
        LinieDyskietki(*przelewy, nazwaBanku, uwagi);
    if (!linie)
      return;
    if (linie->size() == 1) {  // the total alone
      ZglosOdmowePliku(NiktDoPrzelewu(*przelewy, okres), nazwaBanku, uwagi.Tresc());
      return;
    }
    krok = kKrokZapisu;
    // The diskette is not made when missing: no drive is a failure to report.
    ZastapPlik(sciezka, SciezkaObok(sciezka, "tymcz.txt"), [&](platform::RecordWriter& plik) {
      for (const std::string& linia : *linie)
        plik.PrintLine(linia);
      return true;
    });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return;
  }
  platform::MsgBox((naDyskietke ? "Dyskietka sporzadzona " : "Zbiór sporządzony ") + okres +
                       ZapisanoWPliku(sciezka) + uwagi.Tresc(),
                   mb::kInformation, TytulZestawieniaROR(""));
}

}  // namespace trelvin
