// The employee of the documents taken from the shared choice, and his key and
// names compared with a record's.
#include "documents/pracownik_dokumentu.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_kadr.h"

namespace trelvin {
namespace {

// Takes the shared choice into a value the documents can keep, and decides which records belong to
// that employee. WybranyPracownikDokumentu copies the globals and WybierzPracownika writes names,
// key and list back to them. The record search hands each record's key and names to
// RekordPracownika, which comes to this name comparison only when the key is blank. Names compare
// without outer blanks or letter case, so "ANNA " equals "Anna".
bool TaSamaNazwa(const std::string& a, const std::string& b) {
  return platform::UCase(platform::Trim(a)) == platform::UCase(platform::Trim(b));
}

// The sex his list's personnel record holds; empty without a file, a record of
// him or a readable file.
std::string PlecWKadrach(const PracownikDokumentu& pracownik) {
  try {
    // The citizenship rule must be the one for personnel files, because the search builds each
    // record's key by it before comparing.
    const std::optional<RekordKadr> kadry =
        ZnajdzRekordPracownika<RekordKadr>(SciezkaPlikuKadr(pracownik.SkrotListy), CzytajRekordKadr,
                                           RegulaKlucza::kZeroLubPuste, pracownik);
    return kadry ? kadry->Plec : std::string();
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

}  // namespace

PracownikDokumentu WybranyPracownikDokumentu(const std::string& dataListy) {
  // Osoba stays empty here, so until the caller fills it PeselPracownika answers with the key. A
  // short name "abc" gives the person file "abc.per".
  return {.Nazwisko = NazwiskoWybranejOsoby,
          .Imie = ImieWybranejOsoby,
          .Id = IdWybranejOsoby,
          .SkrotListy = ListaWybranejOsoby,
          .ListaOsob = ListaWybranejOsoby + ".per",
          .DataListy = dataListy,
          .Okres = OkresDatyListy(dataListy)};
}

void WybierzPracownika(const PracownikDokumentu& pracownik) {
  NazwiskoWybranejOsoby = pracownik.Nazwisko;
  ImieWybranejOsoby = pracownik.Imie;
  IdWybranejOsoby = pracownik.Id;
  ListaWybranejOsoby = pracownik.SkrotListy;
}

bool TenSamPracownik(const PracownikDokumentu& a, const PracownikDokumentu& b) {
  // Okres and Osoba are left out: the period is derived from DataListy, and a loaded record does
  // not make him another person.
  return a.Nazwisko == b.Nazwisko && a.Imie == b.Imie && a.Id == b.Id &&
         a.SkrotListy == b.SkrotListy && a.ListaOsob == b.ListaOsob && a.DataListy == b.DataListy;
}

bool RekordPracownika(const PracownikDokumentu& pracownik, const std::string& klucz,
                      const std::string& nazwisko, const std::string& imie) {
  const std::string jegoKlucz = platform::Trim(pracownik.Id);
  if (platform::Trim(klucz) != jegoKlucz)
    return false;
  // A key that is not blank decides alone, so a changed surname still matches; two blank keys
  // prove nothing without the names.
  return !jegoKlucz.empty() ||
         (TaSamaNazwa(nazwisko, pracownik.Nazwisko) && TaSamaNazwa(imie, pracownik.Imie));
}

std::string PeselPracownika(const PracownikDokumentu& pracownik) {
  return pracownik.Osoba ? pracownik.Osoba->Pesel : pracownik.Id;
}

std::string ImieINazwisko(const PracownikDokumentu& pracownik) {
  return platform::Trim(pracownik.Imie) + " " + platform::Trim(pracownik.Nazwisko);
}

bool PracownikKobieta(const PracownikDokumentu& pracownik) {
  return ZwrotDoKobiety(PlecWKadrach(pracownik), pracownik.Imie);
}

}  // namespace trelvin
