// The card record filled from the wage results, the record buffer and the pay
// record the calculation read.
#include "payroll/karta_z_wynikow.h"

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The sick periods of the pay record, 59 to 86, in the card's kinds: the daily
// bases and the first two periods' days as numbers, the first period's dates as
// texts, the rest as read.
void KopiujOkresyChorobowe(const RekordPlacy& p, RekordKarty& k) {
  k.SredniaCH1 = LiczbaPola(p.SredniaCH1);
  k.Liczbadni1 = LiczbaPola(p.Liczbadni1);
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

}  // namespace

RekordKarty KartaZWynikow(const std::string& klucz) {
  const RekordPlacy& placa = PlacaWyliczenia;
  RekordKarty k;
  k.Poczatek = Poczatek;
  k.Nazwisko = NazwiskoWybranejOsoby;
  k.Imie = ImieWybranejOsoby;
  k.Pesel = klucz;
  k.KodUbezpieczenia = KodUbezpieczeniaWybranejOsoby;
  k.Zasadnicza = ZasadniczaMiesiaca;
  k.Funkcyjny = FunkcyjnyMiesiaca;
  k.Stazowy = StazowyMiesiaca;
  k.Premia = PremiaMiesiaca;
  k.Specjalny = SpecjalnyMiesiaca;
  k.Inny = InnyMiesiaca;
  k.Motywacyjny = MotywacyjnyMiesiaca;
  k.Wiejski = WiejskiMiesiaca;
  k.Specjalistyczny = SpecjalistycznyMiesiaca;
  k.Wychowawczy = WychowawczyMiesiaca;
  k.Trudnosciowy = TrudnosciowyMiesiaca;
  k.Ekwiwalent = EkwiwalentMiesiaca;
  k.Nocny = NocnyMiesiaca;
  k.Wyrownania = WyrownaniaMiesiaca;
  k.Szkodliwy = SzkodliwyMiesiaca;
  k.StawkaP = StawkaPMiesiaca;
  k.ROR = KwotaROR;
  k.KosztyUzyskania = KosztyUzyskaniaMiesiaca;
  k.KwotaUlgi = KwotaUlgi;
  k.Mieszkaniowy = MieszkaniowyMiesiaca;
  k.UlgaInwestycyjna = placa.UlgaInwestycyjna;
  k.ZastosStaPOD = placa.ZastosStaPOD;
  k.NumerKontaROR = placa.NumerKontaROR.Text();
  k.ZFMRata = ZFMRataMiesiaca;
  k.KZPRata = KZPRataMiesiaca;
  k.KZPSkladka = KZPSkladkaMiesiaca;
  k.ZasilkiNaROR = ZasilkiNaRORMiesiaca;
  k.PotraceniaInne = PotraceniaInneMiesiaca;
  k.ZwiazekZawodowy = ZwiazekZawodowyMiesiaca;
  k.Solidarnosc = SolidarnoscMiesiaca;
  k.PZU = PZUMiesiaca;
  k.Potracenie2 = Potracenie2Miesiaca;
  k.Potracenie3 = Potracenie3Miesiaca;
  k.Potracenie1 = Potracenie1Miesiaca;
  k.Paszport = Paszport;
  k.Obywatelstwo = Obywatelstwo;
  k.Pielegnacyjny = PielegnacyjnyMiesiaca;
  k.Rodzinny = RodzinnyMiesiaca;
  k.ZWychowawczy = ZWychowawczyMiesiaca;
  k.ZasilekZUS = ZasilekZUSMiesiaca;
  k.IloscOsZR = IloscOsZRMiesiaca;
  k.IloscOsZP = IloscOsZPMiesiaca;
  KopiujOkresyChorobowe(placa, k);
  k.Grupa = Grupa;
  k.PodatekBrutto = PodatekBrutto;
  k.SkladkaWypadkowa = SkladkaWypadkowa;
  k.SkladkaRentowa = SkladkaRentowa;
  k.Pole102 = placa.BZP3dni;
  k.SkladkaEmerytalna = SkladkaEmerytalna;
  k.Pole108 = placa.BZP1dni;
  k.Pole112 = placa.BZP2dni;
  k.UrlopDni = UrlopDni;
  k.UrlopStawka = UrlopStawka;
  k.Kod = Kod;
  k.Miejscowosc = Miejscowosc;
  k.Ulica = Ulica;
  k.NrDomu = NrDomu;
  k.Lokal = Lokal;
  k.DataUrodzenia = DataUrodzenia;
  k.StawkaZdrowotnaIndywidualna = StawkaZdrowotnaIndywidualna;
  k.StawkaDziennaChorobowa = StawkaDziennaChorobowa;
  k.SkladkaChorobowa = SkladkaChorobowa;
  k.KasaChorych = KasaChorych;
  k.DataListy = DataListy;
  k.PodatekNetto = PodatekNetto;
  k.Brutto = Brutto;
  k.PodstawaPodatku = PodstawaPodatku;
  k.PodstawaZdrowotna = PodstawaZdrowotna;
  k.StawkaZdrowotna = StawkaZdrowotna;
  k.PodstawaZUS = PodstawaZUS;
  k.StawkaEmerytalna = StawkaEmerytalna;
  k.StawkaRentowa = StawkaRentowa;
  k.StawkaChorobowa = StawkaChorobowa;
  k.StawkaWypadkowa = StawkaWypadkowa;
  k.SkladkaZDRI = SkladkaZDRIMiesiaca;
  k.Etat = Etat;
  k.ChoroboweZUS = ChoroboweZUS;
  k.DoWyplaty = DoWyplaty;
  k.Status = StatusAktywnosci;
  k.Chorobowe = Chorobowe;
  k.FlagaEmerytalna = placa.Emerytalna;
  k.FlagaRentowa = placa.Rentowa;
  k.FlagaChorobowa = placa.Chorobowa;
  k.FlagaWypadkowa = placa.Wypadkowa;
  k.FlagaZdrowotna = placa.Zdrowotna;
  k.Pole157 = placa.EFPomostowy;
  k.WskaznikFP = WskaznikFP;
  k.PodstawaFP = PodstawaFP;
  k.FGSP = FGSP;
  k.PodstawaFGSP = PodstawaFGSP;
  k.DowodOsobisty = DowodOsobisty;
  k.UrzadSkarbowy = UrzadSkarbowy;
  k.StawkaRentowaPracodawcy = StawkaRentowaPracodawcy;
  k.SklRentZP = SklRentZP;
  k.DniZasilkuMacierzynskiego = DniZasilkuMacierzynskiego;
  k.DniZasilkuZUS = DniZasilkuZUS;
  k.Niedobor = Niedobor;
  k.ZasilkiDoWyplaty = ZasilkiDoWyplaty;
  k.PodatekOdZasilkow = PodatekOdZasilkow;
  k.UlgaNiewykorzystana = UlgaNiewykorzystana;
  k.UlgaZastosowana = UlgaZastosowana;
  k.Urlopowe = Urlopowe;
  k.ZasilekMacierzynski = ZasilekMacierzynski;
  k.Koniec = Koniec;
  return k;
}

}  // namespace trelvin
