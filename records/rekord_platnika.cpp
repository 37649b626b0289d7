// The payer register: the 31 fields read and written side by side in file order,
// the rewrite through tym.dta and the payer variables taken from a record.
#include "records/rekord_platnika.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"

namespace trelvin {
namespace {

// A quoted line holds the text between its first and last character.
std::string CzytajLinieWCudzyslowie(platform::RecordReader& plik) {
  const std::string linia = plik.LineInput();
  // The outer characters go by position and are not checked to be quotes: a line of "AB" in quotes
  // has length 4 and gives Mid(linia, 2, 2), AB, and a bare pair of quotes gives an empty text. A
  // line of one character or none has no pair to strip and counts as empty.
  if (platform::Len(linia) > 1)
    return platform::Mid(linia, 2, platform::Len(linia) - 2);
  return "";
}

// Quotes inside the text go out unchanged, which the reader can bear because it strips by position
// and does not search for a closing quote. The text must hold no line break, or the record would
// gain a line and every later field would shift.
void ZapiszLinieWCudzyslowie(platform::RecordWriter& plik, const std::string& tekst) {
  plik.PrintLine("\"" + tekst + "\"");
}

}  // namespace

// The fields carry no names in the file, so the order of these reads is the format: 2 items, a
// quoted line, 24 items, a quoted line and 3 items make the 31. A field moved here must move in
// ZapiszRekordPlatnika too.
RekordPlatnika CzytajRekordPlatnika(platform::RecordReader& plik) {
  RekordPlatnika r;
  plik.Input(r.NumerRekordu, r.Skrot);
  r.Nazwa = CzytajLinieWCudzyslowie(plik);
  plik.Input(r.Nazwisko, r.Kod, r.UrzadSkarbowy, r.Ulica, r.NumerDomu, r.Konto1, r.Konto2, r.Konto3,
             r.DodatkiStazowe, r.WybraneKonto, r.Nip, r.Regon, r.Powiat, r.Wojewodztwo, r.Lokal,
             r.Gmina, r.Telefon, r.Miejscowosc, r.RodzajPlatnika, r.Poczta, r.Pesel,
             r.DataUrodzenia, r.Imie, r.Dowod);
  r.NazwaSkrocona = CzytajLinieWCudzyslowie(plik);
  plik.Input(r.TerminPlatnosciZUS, r.WypadkowaStawka, r.Kontakt);
  return r;
}

void ZapiszRekordPlatnika(platform::RecordWriter& plik, const RekordPlatnika& r) {
  // One Write call per field gives each its own line; several fields in one call would share a
  // line.
  plik.Write(r.NumerRekordu);
  plik.Write(r.Skrot);
  ZapiszLinieWCudzyslowie(plik, r.Nazwa);
  for (const std::string* pole : {&r.Nazwisko, &r.Kod, &r.UrzadSkarbowy, &r.Ulica, &r.NumerDomu,
                                  &r.Konto1, &r.Konto2, &r.Konto3})
    plik.Write(*pole);
  // This field stands outside the loops because it is a Variant and they walk pointers to strings.
  // When empty it is written as a bare empty line, not as a pair of quotes.
  plik.Write(r.DodatkiStazowe);
  for (const std::string* pole : {&r.WybraneKonto, &r.Nip, &r.Regon, &r.Powiat, &r.Wojewodztwo,
                                  &r.Lokal, &r.Gmina, &r.Telefon, &r.Miejscowosc, &r.RodzajPlatnika,
                                  &r.Poczta, &r.Pesel, &r.DataUrodzenia, &r.Imie, &r.Dowod})
    plik.Write(*pole);
  ZapiszLinieWCudzyslowie(plik, r.NazwaSkrocona);
  plik.Write(r.TerminPlatnosciZUS);
  plik.Write(r.WypadkowaStawka);
  plik.Write(r.Kontakt);
}

std::vector<RekordPlatnika> CzytajRejestrPlatnikow() {
  platform::RecordReader plik(SciezkaMojaFirma);
  std::vector<RekordPlatnika> rekordy;
  // The end is tested only between records, so a file that breaks off inside one fails in the
  // field reads and no half-filled record is returned.
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordPlatnika(plik));
  return rekordy;
}

void PrzepiszRejestrPlatnikow(const std::function<void(std::vector<RekordPlatnika>&)>& zmiana,
                              PustaNazwa pustaNazwa) {
  // The whole register is in memory before anything is written, so an error in this read or in
  // zmiana leaves the file untouched.
  std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  zmiana(rekordy);
  // This runs after zmiana, so records it added get a name too. Record numbers are not renewed
  // here: a zmiana that drops or adds records has to call PonumerujPlatnikow itself.
  for (RekordPlatnika& rekord : rekordy) {
    if (pustaNazwa == PustaNazwa::kZeSkrotu && rekord.Nazwa.empty())
      rekord.Nazwa = rekord.Skrot;
  }
  ZapiszPlikRekordow(SciezkaMojaFirma, SciezkaRoboczaRejestruPlatnikow(), ZapiszRekordPlatnika,
                     rekordy);
}

void PonumerujPlatnikow(std::vector<RekordPlatnika>& rekordy) {
  // Only the position counts and the old numbers are overwritten, so when the first of three
  // records is gone, " 2" and " 3" become " 1" and " 2".
  int numer = 0;
  for (RekordPlatnika& rekord : rekordy)
    rekord.NumerRekordu = NumerPlatnikaTekst(++numer);
}

std::string NumerPlatnikaTekst(int numer) {
  return platform::Str(numer);
}

void ZalozRejestrPlatnikow(const std::string& skrot) {
  // The values are matched to the fields by position, so they must follow the declaration order in
  // RekordPlatnika; nearly all are strings, and two swapped ones would still compile. The two {}
  // are fields 12 and 31: DodatkiStazowePlatnika and KontaktPlatnika are not carried into a new
  // register.
  RekordPlatnika r{NumerPlatnikaTekst(1),
                   skrot,
                   NazwaPlatnika.empty() ? skrot : NazwaPlatnika,
                   NazwiskoPlatnika,
                   KodPocztowyPlatnika,
                   UrzadSkarbowyPlatnika,
                   UlicaPlatnika,
                   NumerDomuPlatnika,
                   Konto1Platnika,
                   Konto2Platnika,
                   Konto3Platnika,
                   {},
                   WybraneKontoPlatnika,
                   NipPlatnika,
                   RegonPlatnika,
                   PowiatPlatnika,
                   WojewodztwoPlatnika,
                   LokalPlatnika,
                   GminaPlatnika,
                   TelefonPlatnika,
                   MiejscowoscPlatnika,
                   RodzajPlatnika,
                   PocztaPlatnika,
                   PeselPlatnika,
                   DataUrodzeniaPlatnika,
                   ImiePlatnika,
                   DowodPlatnika,
                   NazwaSkroconaPlatnika,
                   TerminPlatnosciZUS,
                   StawkaWypadkowaPlatnika,
                   {}};
  // The path is set first because it is the target of the write below and the place where later
  // reads look. No earlier records are read or merged.
  SciezkaMojaFirma = SciezkaRejestruPlatnikow();
  ZapiszPlikRekordow(SciezkaMojaFirma, SciezkaRoboczaRejestruPlatnikow(), ZapiszRekordPlatnika,
                     {r});
}

std::string ZlozKontakt(const Kontakt& kontakt) {
  return platform::PadRight(kontakt.mail, kSzerokoscMaila) +
         platform::PadRight(kontakt.fax, kSzerokoscFaksu) +
         platform::PadRight(kontakt.skrytka, kSzerokoscSkrytki);
}

Kontakt RozlozKontakt(const std::string& blok) {
  // Mid counts from 1, so the parts start at 1, 51 and 71, in the order ZlozKontakt joins them.
  // The padding blanks stay on the parts.
  return {platform::Mid(blok, 1, kSzerokoscMaila),
          platform::Mid(blok, kSzerokoscMaila + 1, kSzerokoscFaksu),
          platform::Mid(blok, kSzerokoscMaila + kSzerokoscFaksu + 1, kSzerokoscSkrytki)};
}

int IndeksKonta(const std::string& wybraneKonto) {
  // The comparison is exact, so " 1" with a blank gives 0, as does an empty field. The result
  // stays within 0 to 2, which PlatnikDoZmiennych relies on when it indexes its three accounts.
  if (wybraneKonto == "1")
    return 1;
  if (wybraneKonto == "2")
    return 2;
  return 0;
}

bool PlatnikWyplacaZasilki(const std::string& rodzajPlatnika) {
  // Only the last character decides, and only a capital N gives false; an empty kind therefore
  // gives true.
  return platform::Right(rodzajPlatnika, 1) != "N";
}

bool TenSamSkrot(const RekordPlatnika& rekord, const std::string& skrot) {
  return platform::UCase(platform::Trim(rekord.Skrot)) == platform::UCase(platform::Trim(skrot));
}

void PlatnikDoZmiennych(const RekordPlatnika& r) {
  NazwaPlatnika = r.Nazwa;
  NazwiskoPlatnika = r.Nazwisko;
  KodPocztowyPlatnika = r.Kod;
  UrzadSkarbowyPlatnika = r.UrzadSkarbowy;
  UlicaPlatnika = r.Ulica;
  NumerDomuPlatnika = r.NumerDomu;
  Konto1Platnika = r.Konto1;
  Konto2Platnika = r.Konto2;
  Konto3Platnika = r.Konto3;
  DodatkiStazowePlatnika = r.DodatkiStazowe.Text();
  WybraneKontoPlatnika = r.WybraneKonto;
  NipPlatnika = r.Nip;
  RegonPlatnika = r.Regon;
  PowiatPlatnika = r.Powiat;
  WojewodztwoPlatnika = r.Wojewodztwo;
  LokalPlatnika = r.Lokal;
  GminaPlatnika = r.Gmina;
  TelefonPlatnika = r.Telefon;
  MiejscowoscPlatnika = r.Miejscowosc;
  RodzajPlatnika = r.RodzajPlatnika;
  PocztaPlatnika = r.Poczta;
  PeselPlatnika = r.Pesel;
  DataUrodzeniaPlatnika = r.DataUrodzenia;
  ImiePlatnika = r.Imie;
  DowodPlatnika = r.Dowod;
  NazwaSkroconaPlatnika = r.NazwaSkrocona;
  TerminPlatnosciZUS = r.TerminPlatnosciZUS;
  StawkaWypadkowaPlatnika = r.WypadkowaStawka;
  KontaktPlatnika = r.Kontakt;
  // The order here gives IndeksKonta its meaning: the index counts from 0, so "1" in field 13
  // picks Konto2 and "0" picks Konto1.
  const std::string* konta[] = {&r.Konto1, &r.Konto2, &r.Konto3};
  KontoBankowePlatnika = *konta[IndeksKonta(r.WybraneKonto)];
}

bool CzytajBiezacegoPlatnika() {
  // The path changes even when the payer is not found; only the payer variables wait for a match.
  SciezkaMojaFirma = SciezkaRejestruPlatnikow();
  // The whole register is read before the first comparison, so a record cut short at the end
  // raises its error even if the wanted payer stands first. Among equal short names the first
  // record wins.
  for (const RekordPlatnika& rekord : CzytajRejestrPlatnikow()) {
    if (TenSamSkrot(rekord, SkrotPlatnika)) {
      PlatnikDoZmiennych(rekord);
      return true;
    }
  }
  return false;
}

}  // namespace trelvin
