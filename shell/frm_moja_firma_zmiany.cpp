// The payer window's changes of the register: saving the shown record, deleting
// a payer (every record of its short name) and adding a payer with its folder
// tree. Each rewrites the register through tym.dta.
#include <algorithm>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_platnika.h"
#include "shell/frm_moja_firma.h"
#include "shell/katalogi_platnika.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// A rewrite of the register that failed: a missing register and error 5 keep
// their shared messages; any other failure is said with its number, a full disk
// with the file left unwritten, so that no failed change passes in silence.
void PokazBladRejestru(int numerBledu) {
  if (numerBledu == platform::err::kFileNotFound || numerBledu == platform::err::kInvalidCall) {
    ObsluzBlad(numerBledu);
    return;
  }
  platform::MsgBox(TrescBledu(numerBledu, "Błąd nr " + std::to_string(numerBledu) +
                                              " - zmiany nie zostały zapisane"),
                   mb::kCritical, "Błąd");
}

}  // namespace

// Puts the boxes in place of the shown record, which keeps its number and its
// place. When it is the current payer's record, the payer variables follow it.
// An accident rate not typed whole saves nothing; the birth date must be a day
// of the calendar written dd-mm-rrrr or ddmmrrrr, or empty; REGON, the ZUS
// deadline, the payer kind and the contact texts must pass their checks.
void FrmMojaFirma::cmdZmianyM_Click() {
  if (!SkrotDozwolony(platform::Trim(txtSkrotM.Text())) || !StawkaWypadkowaPoprawna())
    return;
  if (!DatyWpisanePoprawne({{"Data urodzenia", txtDataurodzeniaP.Text()}},
                           UkladDaty::kZKreskamiLubCiagiem) ||
      !TekstyPlatnikaPoprawne())
    return;
  txtWypadkowaStawkaF.SetText(PrzecinekNaKropke(txtWypadkowaStawkaF.Text()));
  const RekordPlatnika zapisany = RekordZOkna();
  try {
    SciezkaMojaFirma = SciezkaRejestruPlatnikow();
    PrzepiszRejestrPlatnikow(
        [&](std::vector<RekordPlatnika>& rekordy) {
          for (RekordPlatnika& rekord : rekordy) {
            if (platform::Val(rekord.NumerRekordu) != platform::Val(NumerRekorduPlatnika))
              continue;
            const std::string numer = rekord.NumerRekordu;
            rekord = zapisany;
            rekord.NumerRekordu = numer;
          }
        },
        PustaNazwa::kZeSkrotu);
  } catch (const platform::RuntimeError& blad) {
    PokazBladRejestru(blad.Number());
    return;
  }
  SkrotRekorduPlatnika = platform::UCase(zapisany.Skrot);
  if (TenSamSkrot(zapisany, SkrotPlatnika))
    PlatnikDoZmiennych(zapisany);
  ZmianyZapisane();
  platform::MsgBox("Zmiany zostały wprowadzone", mb::kExclamation);
}

void FrmMojaFirma::ZapiszZmianyOkna() {
  cmdZmianyM_Click();
}

// Drops every record of the shown short name and numbers the rest afresh; the
// payer's folder tree stays. Either way the first record is shown.
void FrmMojaFirma::cmdUsun_Click() {
  if (!ZapytajOZmiany())
    return;
  if (platform::MsgBox("Czy naprawdę chcesz usunąć ten rekord ?", mb::kOkCancel, "Usuwa rekord") ==
      platform::answer::kOk) {
    try {
      int zostalo = 0;
      PrzepiszRejestrPlatnikow(
          [&](std::vector<RekordPlatnika>& rekordy) {
            std::erase_if(rekordy, [](const RekordPlatnika& rekord) {
              return TenSamSkrot(rekord, SkrotRekorduPlatnika);
            });
            PonumerujPlatnikow(rekordy);
            zostalo = static_cast<int>(rekordy.size());
          },
          PustaNazwa::kZeSkrotu);
      LiczbaPlatnikow = NumerPlatnikaTekst(zostalo);
      PokazLiczbe(zostalo);
    } catch (const platform::RuntimeError& blad) {
      PokazBladRejestru(blad.Number());
      return;
    }
  }
  PokazPierwszy();
}

void FrmMojaFirma::PokazPierwszy() {
  try {
    const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
    PokazRekord(rekordy.empty() ? RekordPlatnika{} : rekordy.front());
    NumerRekorduPlatnika = NumerPlatnikaTekst(1);
  } catch (const platform::RuntimeError& blad) {
    ObsluzBlad(blad.Number());
  }
}

// Asks for the new payer's short name and, once the user agrees, appends its
// record and makes its folder tree. Adding does not make it the current payer.
void FrmMojaFirma::cmdDodaj_Click() {
  if (!ZapytajOZmiany())
    return;
  const std::string skrot = ZapytajOSkrot(
      "Podaj skrót nazwy Płatnika (bez spacji,przecinków polskich liter i apostrofów np. Orveta)",
      " Przyjęcie skróconej nazwy Platnika");
  if (skrot.empty())
    return;
  if (platform::MsgBox("Uzupełnij dane nowego Płatnika i Zapisz Zmiany", mb::kOkCancel,
                       "Dodaj Płatnika") != platform::answer::kOk)
    return;
  try {
    DodajPlatnika(skrot);
    ZalozKatalogiPlatnika(skrot, DrzewoPlatnika::kDodany);
  } catch (const platform::RuntimeError&) {
    platform::MsgBox(
        " Brak niezbednych plików do instalacji nowego uzytkownika wzorc.kdu w podkatalogu ZUS!",
        mb::kCritical);
  }
}

// Appends the record of the short name, numbered after the others, which are
// numbered afresh and keep their fields as read, and shows it.
void FrmMojaFirma::DodajPlatnika(const std::string& skrot) {
  RekordPlatnika nowy;
  nowy.Skrot = skrot;
  int liczba = 0;
  SciezkaMojaFirma = SciezkaRejestruPlatnikow();
  if (!platform::FileExists(SciezkaMojaFirma))
    platform::RecordWriter(SciezkaMojaFirma).Close();  // a new data folder's first payer
  PrzepiszRejestrPlatnikow(
      [&](std::vector<RekordPlatnika>& rekordy) {
        PonumerujPlatnikow(rekordy);
        liczba = static_cast<int>(rekordy.size()) + 1;
        nowy.NumerRekordu = NumerPlatnikaTekst(liczba);
        rekordy.push_back(nowy);
      },
      PustaNazwa::kJakPrzeczytana);
  LiczbaPlatnikow = NumerPlatnikaTekst(liczba);
  PokazRekord(nowy);
  lbNazwaFirmyM.SetCaption("");
  PokazLiczbe(liczba);
}

}  // namespace trelvin
