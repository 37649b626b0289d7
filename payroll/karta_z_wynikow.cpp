// The card record filled from the wage calculation's input and result.
#include "payroll/karta_z_wynikow.h"

#include <cstddef>

#include "platform/text.h"
#include "platform/variant.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The sick periods of the pay record, 59 to 86, in the card's kinds: the daily
// bases and the first two periods' days as numbers, the first period's dates as
// texts, the rest as read.
void KopiujOkresyChorobowe(const RekordPlacy& p, RekordKarty& k) {
  // LiczbaPola gives a number whatever kind the pay record holds, so a base read as the text 98.5
  // is written to the card without quotes. A direct copy would keep the text and its quotes.
  k.SredniaCH1 = LiczbaPola(p.SredniaCH1);
  k.Liczbadni1 = LiczbaPola(p.Liczbadni1);
  // Only the first period's dates are forced to texts. The later ones keep the kind they have, so
  // an empty OkresOd2 stays empty and gives a blank line at position 67.
  k.OkresOd1 = p.OkresOd1.Text();
  k.OkresDo1 = p.OkresDo1.Text();
  k.KodPrzerwy1 = p.KodPrzerwy1;
  k.Ch1Pr = p.Ch1Pr;
  k.SredniaCH2 = LiczbaPola(p.SredniaCH2);
  k.Liczbadni2 = LiczbaPola(p.Liczbadni2);
  k.OkresOd2 = p.OkresOd2;
  k.OkresDo2 = p.OkresDo2;
  k.KodPrzerwy2 = p.KodPrzerwy2;
  k.Ch2Pr = p.Ch2Pr;
  k.SredniaCH3 = LiczbaPola(p.SredniaCH3);
  // From the third period on, the days keep the kind they were read with: the text 2 is written in
  // quotes at position 72. Converting it here would change the card file.
  k.Liczbadni3 = p.Liczbadni3;
  k.OkresOd3 = p.OkresOd3;
  k.OkresDo3 = p.OkresDo3;
  k.KodPrzerwy3 = p.KodPrzerwy3;
  k.Ch3Pr = p.Ch3Pr;
  k.SredniaCH4 = LiczbaPola(p.SredniaCH4);
  k.Liczbadni4 = p.Liczbadni4;
  k.OkresOd4 = p.OkresOd4;
  k.OkresDo4 = p.OkresDo4;
  k.KodPrzerwy4 = p.KodPrzerwy4;
  k.Ch4Pr = p.Ch4Pr;
  k.KwotaCh1 = p.KwotaCh1;
  k.KwotaCh2 = p.KwotaCh2;
  k.KwotaCh3 = p.KwotaCh3;
  k.KwotaCh4 = p.KwotaCh4;
}

// The unpaid periods of the pay record, each with its days, and a period with
// days also with its first and last day and code, into the card's items
// 108-111, 112-115 and 102-105, from which the set declares them as it
// declares the sick periods. A card without unpaid days is written as before.
void KopiujPrzerwyBezplatne(const RekordPlacy& p, RekordKarty& k) {
  // The members are references, so assigning through a row writes straight into `k`; a row holds
  // no value of its own.
  struct PolaPrzerwyKarty {
    platform::Variant &dni, &od, &doDnia, &kod;
  };
  // The loop pairs rows and periods by index, so the rows must follow the order PrzerwyBezplatne
  // gives, with a row for each period. BZP1 goes to 108-111, BZP2 to 112-115 and BZP3 back to
  // 102-105, which is why the rows are not in order of position.
  const PolaPrzerwyKarty karty[] = {{k.Pole108, k.Pole109, k.Pole110, k.Pole111},
                                    {k.Pole112, k.Pole113, k.Pole114, k.Pole115},
                                    {k.Pole102, k.Pole103, k.Pole104, k.Pole105}};
  const auto przerwy = PrzerwyBezplatne(p);
  for (std::size_t i = 0; i < przerwy.size(); ++i) {
    // Copied before the test for zero, so a period without days still passes on what the pay
    // record holds there, while its dates and code stay unset in the card.
    karty[i].dni = przerwy[i].dni;
    // Compared as a number because the days can be a text: BZP2dni read as the text 1 counts as
    // one day and its dates follow, yet position 112 keeps the text.
    if (LiczbaPola(przerwy[i].dni) == 0)
      continue;
    karty[i].od = przerwy[i].od;
    karty[i].doDnia = przerwy[i].doDnia;
    karty[i].kod = przerwy[i].kod;
  }
}

}  // namespace

// A field set neither here nor in the two helpers keeps its default, which is written as a blank
// line. The order of the assignments is free, since the sources are const and no step reads the
// card back; a field's place in the file is settled where the record is written.
RekordKarty KartaZWynikow(const DaneWyliczenia& dane, const WynikWyliczenia& wynik,
                          const RekordOsoby& wybrana, const std::string& klucz) {
  const RekordPlacy& placa = dane.placa;
  const RekordOsoby& o = dane.osoba;
  const WynikiPlacy& r = wynik.wyniki;
  RekordKarty k;
  k.Poczatek = o.Poczatek;
  k.Nazwisko = platform::RTrim(wybrana.Nazwisko);
  k.Imie = platform::RTrim(wybrana.Imie);
  k.Pesel = klucz;
  k.KodUbezpieczenia = platform::RTrim(wybrana.KodUbezpieczenia);
  k.Zasadnicza = r.ZasadniczaMiesiaca;
  k.Funkcyjny = r.FunkcyjnyMiesiaca;
  k.Stazowy = r.StazowyMiesiaca;
  k.Premia = r.PremiaMiesiaca;
  k.Specjalny = r.SpecjalnyMiesiaca;
  k.Inny = r.InnyMiesiaca;
  k.Motywacyjny = r.MotywacyjnyMiesiaca;
  k.Wiejski = r.WiejskiMiesiaca;
  k.Specjalistyczny = r.SpecjalistycznyMiesiaca;
  k.Wychowawczy = r.WychowawczyMiesiaca;
  k.Trudnosciowy = r.TrudnosciowyMiesiaca;
  k.Ekwiwalent = r.EkwiwalentMiesiaca;
  k.Nocny = r.NocnyMiesiaca;
  k.Wyrownania = r.WyrownaniaMiesiaca;
  k.Szkodliwy = r.SzkodliwyMiesiaca;
  k.StawkaP = r.StawkaPMiesiaca;
  k.ROR = r.KwotaROR;
  k.KosztyUzyskania = r.KosztyUzyskaniaMiesiaca;
  // Taken from the settled components because `placa` still holds the relief as it was read: with
  // 46.33 there and 0 settled, the card gets 0.
  k.KwotaUlgi = wynik.skladniki.KwotaUlgi;
  k.Mieszkaniowy = r.MieszkaniowyMiesiaca;
  k.UlgaInwestycyjna = placa.UlgaInwestycyjna;
  k.ZastosStaPOD = placa.ZastosStaPOD;
  k.NumerKontaROR = placa.NumerKontaROR.Text();
  k.ZFMRata = r.ZFMRataMiesiaca;
  k.KZPRata = r.KZPRataMiesiaca;
  k.KZPSkladka = r.KZPSkladkaMiesiaca;
  k.ZasilkiNaROR = r.ZasilkiNaRORMiesiaca;
  k.PotraceniaInne = r.PotraceniaInneMiesiaca;
  k.ZwiazekZawodowy = r.ZwiazekZawodowyMiesiaca;
  k.Solidarnosc = r.SolidarnoscMiesiaca;
  k.PZU = r.PZUMiesiaca;
  k.Potracenie2 = r.Potracenie2Miesiaca;
  k.Potracenie3 = r.Potracenie3Miesiaca;
  k.Potracenie1 = r.Potracenie1Miesiaca;
  k.Paszport = o.Paszport;
  k.Obywatelstwo = o.Obywatelstwo;
  k.Pielegnacyjny = r.PielegnacyjnyMiesiaca;
  k.Rodzinny = r.RodzinnyMiesiaca;
  k.ZWychowawczy = r.ZWychowawczyMiesiaca;
  k.ZasilekZUS = r.ZasilekZUSMiesiaca;
  k.IloscOsZR = r.IloscOsZRMiesiaca;
  k.IloscOsZP = r.IloscOsZPMiesiaca;
  KopiujOkresyChorobowe(placa, k);
  k.Grupa = o.Grupa;
  k.PodatekBrutto = r.PodatekBrutto;
  k.SkladkaWypadkowa = r.SkladkaWypadkowa;
  k.SkladkaRentowa = r.SkladkaRentowa;
  KopiujPrzerwyBezplatne(placa, k);
  k.SkladkaEmerytalna = r.SkladkaEmerytalna;
  k.UrlopDni = r.UrlopDni;
  k.UrlopStawka = r.UrlopStawka;
  k.Kod = o.Kod;
  k.Miejscowosc = o.Miejscowosc;
  k.Ulica = o.Ulica;
  k.NrDomu = o.NrDomu;
  k.Lokal = o.Lokal;
  k.DataUrodzenia = wynik.skladniki.DataUrodzenia;
  k.StawkaZdrowotnaIndywidualna = r.StawkaZdrowotnaIndywidualna;
  k.StawkaDziennaChorobowa = r.StawkaDziennaChorobowa;
  k.Pole129 = dane.placaRokuPonadPodstawami;
  k.Pole130 = placa.BruttoOd01;
  // Empty where no other list shares the room, as every card was written before.
  if (dane.podstawyInnychList != 0)
    k.Pole137 = dane.podstawyInnychList;
  k.SkladkaChorobowa = r.SkladkaChorobowa;
  k.KasaChorych = r.KasaChorych;
  k.DataListy = dane.dataListy;
  k.PodatekNetto = r.PodatekNetto;
  k.Brutto = r.Brutto;
  k.PodstawaPodatku = r.PodstawaPodatku;
  k.PodstawaZdrowotna = r.PodstawaZdrowotna;
  k.StawkaZdrowotna = r.StawkaZdrowotna;
  k.PodstawaZUS = r.PodstawaZUS;
  k.StawkaEmerytalna = wynik.stawki.StawkaEmerytalna;
  k.StawkaRentowa = wynik.stawki.StawkaRentowa;
  k.StawkaChorobowa = wynik.stawki.StawkaChorobowa;
  k.StawkaWypadkowa = wynik.stawki.StawkaWypadkowa;
  k.SkladkaZDRI = r.SkladkaZDRIMiesiaca;
  k.Etat = o.Etat;
  k.ChoroboweZUS = r.ChoroboweZUS;
  k.DoWyplaty = r.DoWyplaty;
  k.Status = o.StatusAktywnosci;
  k.Chorobowe = r.Chorobowe;
  // The switches are copied as they stand, not reduced to yes or no, and fill positions 152 to 156
  // in this order. They come from the pay record, not from the person record `o`.
  k.FlagaEmerytalna = placa.Emerytalna;
  k.FlagaRentowa = placa.Rentowa;
  k.FlagaChorobowa = placa.Chorobowa;
  k.FlagaWypadkowa = placa.Wypadkowa;
  k.FlagaZdrowotna = placa.Zdrowotna;
  k.Pole157 = placa.EFPomostowy;
  k.WskaznikFP = o.WskaznikFP;
  k.PodstawaFP = r.PodstawaFP;
  k.FGSP = o.FGSP;
  k.PodstawaFGSP = r.PodstawaFGSP;
  k.DowodOsobisty = o.DowodOsobisty;
  k.UrzadSkarbowy = o.UrzadSkarbowy;
  k.StawkaRentowaPracodawcy = wynik.stawki.StawkaRentowaPracodawcy;
  k.SklRentZP = r.SklRentZP;
  k.DniZasilkuMacierzynskiego = r.DniZasilkuMacierzynskiego;
  k.DniZasilkuZUS = r.DniZasilkuZUS;
  k.Niedobor = r.Niedobor;
  k.ZasilkiDoWyplaty = r.ZasilkiDoWyplaty;
  k.PodatekOdZasilkow = r.PodatekOdZasilkow;
  k.UlgaNiewykorzystana = r.UlgaNiewykorzystana;
  k.UlgaZastosowana = r.UlgaZastosowana;
  k.Urlopowe = r.Urlopowe;
  k.ZasilekMacierzynski = r.ZasilekMacierzynski;
  k.Koniec = o.Koniec;
  return k;
}

}  // namespace trelvin
