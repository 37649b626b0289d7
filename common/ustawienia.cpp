// The settings record: read and written item by item in the record convention.
#include "common/ustawienia.h"

#include "common/global_state.h"
#include "common/haslo.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace trelvin {
namespace {

std::string PlikWFolderze(const std::string& folder, const char* nazwa) {
  return folder + "\\" + nazwa;
}

// Reads the items in their order into `u`, each as soon as it is read, so that
// a failure leaves the items before it in place. An item 1 longer than any
// stored password is a damaged file (error 13), of which nothing is readable.
void CzytajPozycje(const std::string& folder, UstawieniaProgramu& u) {
  const std::string sciezka = PlikUstawien(folder);
  platform::RecordReader plik(sciezka);
  plik.Input(u.Haslo);
  if (!ZapisHaslaMozliwy(u.Haslo)) {
    u = {};
    throw platform::RuntimeError(platform::err::kTypeMismatch,
                                 "Damaged settings, item 1 too long: " + sciezka);
  }
  plik.Input(u.SciezkaDanych, u.SkrotPlatnika, u.RodzajDrukarki, u.Pole5, u.Zestaw, u.NumerPlatnika,
             u.DataListy);
}

}  // namespace

std::string PlikUstawien(const std::string& folder) {
  return PlikWFolderze(folder, "instalka.dat");
}

UstawieniaProgramu CzytajUstawienia(const std::string& folder) {
  UstawieniaProgramu u;
  CzytajPozycje(folder, u);
  return u;
}

UstawieniaProgramu CzytajCzescUstawien(const std::string& folder) {
  UstawieniaProgramu u;
  try {
    CzytajPozycje(folder, u);
  } catch (const platform::RuntimeError&) {
    // What was read before the failure is the readable part.
  }
  return u;
}

void UstawieniaDoZmiennych(const UstawieniaProgramu& ustawienia) {
  HasloDostepu = ustawienia.Haslo;
  SciezkaDanych = ustawienia.SciezkaDanych;
  SkrotPlatnika = ustawienia.SkrotPlatnika;
  RodzajDrukarki = ustawienia.RodzajDrukarki;
  SymbolZestawu = ustawienia.Zestaw;
  DataListy = ustawienia.DataListy;
}

UstawieniaProgramu WczytajUstawienia(const std::string& folder) {
  UstawieniaProgramu ustawienia = CzytajUstawienia(folder);
  UstawieniaDoZmiennych(ustawienia);
  return ustawienia;
}

UstawieniaProgramu UstawieniaWRece(const platform::Variant& Pole5,
                                   const platform::Variant& NumerPlatnika) {
  return {HasloDostepu, SciezkaDanych, SkrotPlatnika, RodzajDrukarki,
          Pole5,        SymbolZestawu, NumerPlatnika, DataListy};
}

UstawieniaProgramu ZapiszUstawienia(const std::string& folder, UstawieniaProgramu u) {
  u.Haslo = HasloDoZapisu(u.Haslo);
  platform::RewriteWhole(PlikUstawien(folder), PlikWFolderze(folder, "tym.dta"),
                         [&](platform::RecordWriter& plik) {
                           plik.Write(u.Haslo, u.SciezkaDanych, u.SkrotPlatnika, u.RodzajDrukarki,
                                      u.Pole5, u.Zestaw, u.NumerPlatnika, u.DataListy);
                           return true;
                         });
  return u;
}

bool ZmienUstawienia(const std::function<bool(UstawieniaProgramu&)>& zmiana) {
  const std::string folder = SciezkaDanych;
  UstawieniaProgramu ustawienia = WczytajUstawienia(folder);
  const std::string przeczytaneHaslo = ustawienia.Haslo;
  if (!zmiana(ustawienia))
    return false;
  // A changed item 1 is a password the user typed: it is hashed whatever it
  // holds, so that no typed text is ever stored as it was typed.
  if (ustawienia.Haslo != przeczytaneHaslo)
    ustawienia.Haslo = SkrotHasla(ustawienia.Haslo);
  HasloDostepu = ZapiszUstawienia(folder, ustawienia).Haslo;
  return true;
}

void ZapiszWybranegoPlatnika(const std::string& skrot, int numerPlatnika) {
  ZmienUstawienia([&](UstawieniaProgramu& ustawienia) {
    ustawienia.SkrotPlatnika = skrot;
    if (ustawienia.Zestaw.empty())
      ustawienia.Zestaw = kZestawDomyslny;
    if (ustawienia.Pole5.IsEmpty())
      ustawienia.Pole5 = 0;
    ustawienia.NumerPlatnika = numerPlatnika;
    SkrotPlatnika = ustawienia.SkrotPlatnika;
    SymbolZestawu = ustawienia.Zestaw;
    return true;
  });
}

}  // namespace trelvin
