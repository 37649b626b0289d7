// The PIT-11 year file: its 108 items listed once for the reader and the writer.
#include "records/rekord_pit11.h"

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Calls `pole` on every item of the record in the file's order.
template <class Rekord, class Pole>
void KazdePole(Rekord& r, Pole pole) {
  // A braced list needs one element type, so each run ends where the type changes: these 27 texts
  // are items 1 to 27, and Pole28, a Variant, is passed by itself. For a const record the same
  // list yields pointers to const.
  for (auto* tekst : {&r.Poczatek,
                      &r.Nazwisko,
                      &r.Imie,
                      &r.DrugieImie,
                      &r.Pesel,
                      &r.Nip,
                      &r.DowodOsobisty,
                      &r.KodUbezpieczenia,
                      &r.KodWyksztalcenia,
                      &r.DataUrodzenia,
                      &r.MiejsceUrodzenia,
                      &r.ImieOjca,
                      &r.ImieMatki,
                      &r.Kod,
                      &r.Miejscowosc,
                      &r.Ulica,
                      &r.NrDomu,
                      &r.Lokal,
                      &r.Gmina,
                      &r.Powiat,
                      &r.Wojewodztwo,
                      &r.Etat,
                      &r.Grupa,
                      &r.Telefon,
                      &r.UrzadSkarbowy,
                      &r.OddzialZUS,
                      &r.Poczta})
    pole(*tekst);
  pole(r.Pole28);
  pole(r.Paszport);
  pole(r.Mail);
  pole(r.Komorka);
  pole(r.StatusAktywnosci);
  // Items 33 to 45. RMII is split because Pole45 lies between its second and third elements:
  // RMII[0] and RMII[1] are items 43 and 44.
  for (auto* kwota : {&r.RazemPlaca, &r.RazemGodziny, &r.RazemDodatki, &r.RazemRazem,
                      &r.RazemKoszty, &r.RazemSkladkiZDRi, &r.NFZRazem, &r.RazemSkladkiZUS,
                      &r.RazemUlga, &r.RazemZaliczka, &r.RMII[0], &r.RMII[1], &r.Pole45})
    pole(*kwota);
  // Starts at 2 to carry on after Pole45: RMII[2] is item 46 and RMII[8] is item 52.
  for (std::size_t i = 2; i < r.RMII.size(); ++i)
    pole(r.RMII[i]);
  // From here the array lengths fix the numbering: KUII is items 53 to 57, SkladkiZDRiII 58 to 63,
  // NFZII 64 to 69, SKLZUSII 70 to 78 and ZaliczkaII 79 to 87. A changed length would shift every
  // later item.
  for (auto& kwota : r.KUII)
    pole(kwota);
  for (auto& kwota : r.SkladkiZDRiII)
    pole(kwota);
  for (auto& kwota : r.NFZII)
    pole(kwota);
  for (auto& kwota : r.SKLZUSII)
    pole(kwota);
  for (auto& kwota : r.ZaliczkaII)
    pole(kwota);
  for (auto* kwota :
       {&r.Pole88,      &r.Pole89,         &r.SumaSkladkiZUS, &r.SumaNFZ,    &r.Przychody77,
        &r.Przychody78, &r.InformacjaPitR, &r.Trzynastka,     &r.NFZT,       &r.SKLZDIT,
        &r.SklZUST,     &r.ZaliczkaT,      &r.Jubileusz,      &r.ZaliczkaNJ, &r.SwUrlopowe,
        &r.ZaliczkaSU,  &r.Ulga11,         &r.Pole105,        &r.Zwolnione,  &r.ZwolnioneZlecen})
    pole(*kwota);
  pole(r.Koniec);
}

}  // namespace

RekordPit11 CzytajRekordPit11(platform::RecordReader& plik) {
  RekordPit11 rekord;
  // The generic lambda is instantiated for each field type, so the type declared in RekordPit11
  // decides how a line is read.
  KazdePole(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordPit11(platform::RecordWriter& plik, const RekordPit11& rekord) {
  KazdePole(rekord, [&](const auto& pole) { plik.Write(pole); });
}

std::vector<RekordPit11> CzytajPlikPit11(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordPit11> rekordy;
  // The end is tested only between records, so a file that stops partway through one passes this
  // test and fails with error 62 in a later Input.
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordPit11(plik));
  return rekordy;
}

RekordPit11 NowyRekordPit11(const RekordOsoby& o) {
  RekordPit11 r;
  r.Poczatek = o.Poczatek;
  r.Nazwisko = o.Nazwisko;
  r.Imie = o.Imie;
  r.DrugieImie = o.DrugieImie;
  r.Pesel = o.Pesel;
  r.Nip = o.Nip;
  r.DowodOsobisty = o.DowodOsobisty;
  r.KodUbezpieczenia = o.KodUbezpieczenia;
  r.KodWyksztalcenia = o.KodWyksztalcenia;
  r.DataUrodzenia = o.DataUrodzenia;
  r.MiejsceUrodzenia = o.MiejsceUrodzenia;
  r.ImieOjca = o.ImieOjca;
  r.ImieMatki = o.ImieMatki;
  r.Kod = o.Kod;
  r.Miejscowosc = o.Miejscowosc;
  r.Ulica = o.Ulica;
  r.NrDomu = o.NrDomu;
  r.Lokal = o.Lokal;
  r.Gmina = o.Gmina;
  r.Powiat = o.Powiat;
  r.Wojewodztwo = o.Wojewodztwo;
  r.Etat = o.Etat;
  r.Grupa = o.Grupa;
  r.Telefon = o.Telefon;
  r.UrzadSkarbowy = o.UrzadSkarbowy;
  r.OddzialZUS = o.OddzialZUS;
  r.Poczta = o.Poczta;
  r.Pole28 = o.Pole28;
  r.Paszport = o.Paszport;
  r.Mail = o.Mail;
  r.Komorka = o.Komorka;
  r.StatusAktywnosci = o.StatusAktywnosci;
  // A number is set here because a default Variant is written as an empty line, while 0.0 is
  // written as "0".
  r.RazemZaliczka = 0.0;
  // An empty text is not an empty Variant: it is written as a pair of quotes, where an untouched
  // amount gives a blank line.
  r.Pole105 = std::string();
  r.ZwolnioneZlecen = std::string();
  r.Koniec = "Koniec";
  return r;
}

double SumaNFZRekordu(const RekordPit11& rekord) {
  // The text form loses its grouping spaces and its decimal comma before Val: "1 234,25" becomes
  // "1234.25" and gives 1234.25. An empty item takes the other branch and gives 0.
  if (rekord.SumaNFZ.Kind() == platform::VariantKind::kText)
    return platform::Val(PrzecinekNaKropke(platform::Replace(rekord.SumaNFZ.Text(), " ", "")));
  return rekord.SumaNFZ.Number();
}

bool RekordPit11Osoby(const RekordPit11& rekord, const std::string& klucz, bool przyciete) {
  const auto postac = [&](const std::string& t) { return przyciete ? platform::Trim(t) : t; };
  const std::string szukany = postac(klucz);
  if (postac(rekord.Pesel) == szukany)
    return true;
  // The passport is trimmed for this test whatever `przyciete` says, so a blank one never matches,
  // not even an empty key.
  return !platform::Trim(rekord.Paszport).empty() && postac(rekord.Paszport) == szukany;
}

std::string OkresPit11() {
  return platform::Right(DataListy, 2) + "12";
}

std::string SciezkaPlikuPit11() {
  const PracownikOkna wybrany = WybranyPracownik();
  return SciezkaPlikuPit11Roku(wybrany, wybrany.Rok());
}

std::string SciezkaPlikuPit11Roku(const PracownikOkna& pracownik, const std::string& rok) {
  // The check comes before OkresKarty is set, so a refused name leaves that global unchanged. The
  // year is checked as part of a full date: "2009" is tested as "01-01-2009".
  SprawdzCzescSciezki(ZwyklaNazwa(pracownik.skrotPlatnika) && ZwyklaNazwa(pracownik.skrotListy) &&
                      DataZCyfr(pracownik.dataListy) && DataZCyfr("01-01-" + rok));
  OkresKarty = platform::Right(rok, 2) + "12";
  return SciezkaPlikuPit11(pracownik, OkresKarty);
}

}  // namespace trelvin
