// The employee picker: the lines of every list's employees read from the person
// files in registry order, and the chosen line's employee and list put into the
// globals.
#include "employees/frm_wybierz_osobe.h"

#include "common/global_state.h"
#include "common/okna.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

constexpr int kNajwiecejList = 50;
constexpr std::size_t kSzerokoscSkrotu = 8;

}  // namespace

std::string LiniaOsobyPlatnika(int numer, const RekordOsoby& osoba, const std::string& skrot,
                               const std::string& klucz) {
  return platform::Right(platform::Space(3) + std::to_string(numer), 3) + "." +
         platform::PadRight(osoba.Nazwisko, 25) + " " + platform::PadRight(osoba.Imie, 20) +
         platform::PadRight(klucz, 11) + " " + platform::PadRight(osoba.KodUbezpieczenia, 6) + " " +
         platform::PadRight(skrot, kSzerokoscSkrotu);
}

FrmWybierzOsobe::FrmWybierzOsobe() : Form("frmWybierzOsobe") {
  SetCaption("Wybierz Osobę z listy ");
  lstListaOsob.SetFontName("Courier New");
  Label1.SetCaption(
      "Zaświadczenie powstaje z danych kadrowych osoby: uzupełnij je na karcie pracownika "
      "przyciskiem „Dane kadrowe -> 2” (strony 2 do 4, obecne zatrudnienie na stronie 2).");
  CmdWybierz.SetCaption("&Zaświadczenia o zarobkach");
  cmdKoniec.SetCaption("&Koniec");
  AddRow({&lstListaOsob});
  AddRow({&Label1});
  AddRow({&CmdWybierz, &cmdKoniec});
  lstListaOsob.Click.Connect([this] { lstListaOsob_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  CmdWybierz.Click.Connect([] { Okna().PokazZaswiadczenia(); });
}

// Reads the lists of the registry in order, at most 50, and each list's person
// file. A missing registry or person file ends the opening after a message; any
// other failure ends it silently. The lines added so far stay.
void FrmWybierzOsobe::Form_Load() {
  klucze_.clear();
  try {
    platform::RecordReader rejestr(SciezkaRejestruList());
    for (int lista = 1; lista <= kNajwiecejList && !rejestr.Eof(); ++lista)
      DodajOsobyListy(
          platform::Trim(platform::Left(CzytajRekordListy(rejestr).SkrotListy, kSzerokoscSkrotu)));
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      platform::MsgBox("Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór ");
  }
}

// Every employee of the list, active or not. The key column shows the PESEL, or
// a foreigner's passport number cut to 11 characters; a click takes the whole
// key from the picker's own list.
void FrmWybierzOsobe::DodajOsobyListy(const std::string& skrot) {
  platform::RecordReader plik(SciezkaPlikuOsob(skrot));
  while (!plik.Eof()) {
    RekordOsoby osoba = CzytajRekordOsoby(plik);
    klucze_.push_back(KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste));
    lstListaOsob.AddItem(
        LiniaOsobyPlatnika(lstListaOsob.ListCount() + 1, osoba, skrot, klucze_.back()));
  }
}

// The globals are cut from the line by position; the key is the employee's own
// by the key rule, so that a foreign employee is found by his passport number.
void FrmWybierzOsobe::lstListaOsob_Click() {
  const int indeks = lstListaOsob.ListIndex();
  if (indeks < 0)
    return;
  const std::string linia = lstListaOsob.List(indeks);
  NazwiskoWybranejOsoby = platform::RTrim(platform::Mid(linia, 5, 25));
  ImieWybranejOsoby = platform::RTrim(platform::Mid(linia, 31, 20));
  IdWybranejOsoby = klucze_[static_cast<std::size_t>(indeks)];
  KodUbezpieczeniaWybranejOsoby = platform::Mid(linia, 63, 6);
  ListaWybranejOsoby = platform::Trim(platform::Right(linia, kSzerokoscSkrotu));
}

void FrmWybierzOsobe::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
