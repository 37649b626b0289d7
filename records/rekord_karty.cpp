// The card file: its 177 fields listed once for the reader and the writer, and
// the record filled from the wage calculation's results.
#include "records/rekord_karty.h"

#include "payroll/wage_results.h"
#include "records/plik_rekordow.h"
#include "records/rekord_stawek.h"
#include "shell/global_state.h"

namespace trelvin {
namespace {

// Calls `pole` with every field of the record in the order of the file.
template <class Rekord, class Pole>
void ZaKazdymPolem(Rekord& r, Pole&& pole) {
  pole(r.Poczatek);
  pole(r.Nazwisko);
  pole(r.Imie);
  pole(r.Pesel);
  pole(r.KodUbezpieczenia);
  pole(r.Zasadnicza);
  pole(r.Funkcyjny);
  pole(r.Stazowy);
  pole(r.Premia);
  pole(r.Specjalny);
  pole(r.Inny);
  pole(r.Motywacyjny);
  pole(r.Wiejski);
  pole(r.Specjalistyczny);
  pole(r.Wychowawczy);
  pole(r.Trudnosciowy);
  pole(r.Ekwiwalent);
  pole(r.Nocny);
  pole(r.Wyrownania);
  pole(r.Szkodliwy);
  pole(r.StawkaP);
  pole(r.Pole22);
  pole(r.Pole23);
  pole(r.Pole24);
  pole(r.Pole25);
  pole(r.Pole26);
  pole(r.ROR);
  pole(r.Pole28);
  pole(r.Pole29);
  pole(r.KosztyUzyskania);
  pole(r.KwotaUlgi);
  pole(r.Mieszkaniowy);
  pole(r.Pole33);
  pole(r.UlgaInwestycyjna);
  pole(r.ZastosStaPOD);
  pole(r.NumerKontaROR);
  pole(r.Pole37);
  pole(r.ZFMRata);
  pole(r.Pole39);
  pole(r.Pole40);
  pole(r.KZPRata);
  pole(r.KZPSkladka);
  pole(r.ZasilkiNaROR);
  pole(r.PotraceniaInne);
  pole(r.ZwiazekZawodowy);
  pole(r.Solidarnosc);
  pole(r.PZU);
  pole(r.Potracenie2);
  pole(r.Potracenie3);
  pole(r.Potracenie1);
  pole(r.Paszport);
  pole(r.Obywatelstwo);
  pole(r.Pielegnacyjny);
  pole(r.Rodzinny);
  pole(r.ZWychowawczy);
  pole(r.ZasilekZUS);
  pole(r.IloscOsZR);
  pole(r.IloscOsZP);
  pole(r.SredniaCH1);
  pole(r.Liczbadni1);
  pole(r.OkresOd1);
  pole(r.OkresDo1);
  pole(r.KodPrzerwy1);
  pole(r.Ch1Pr);
  pole(r.SredniaCH2);
  pole(r.Liczbadni2);
  pole(r.OkresOd2);
  pole(r.OkresDo2);
  pole(r.KodPrzerwy2);
  pole(r.Ch2Pr);
  pole(r.SredniaCH3);
  pole(r.Liczbadni3);
  pole(r.OkresOd3);
  pole(r.OkresDo3);
  pole(r.KodPrzerwy3);
  pole(r.Ch3Pr);
  pole(r.SredniaCH4);
  pole(r.Liczbadni4);
  pole(r.OkresOd4);
  pole(r.OkresDo4);
  pole(r.KodPrzerwy4);
  pole(r.Ch4Pr);
  pole(r.KwotaCh1);
  pole(r.KwotaCh2);
  pole(r.KwotaCh3);
  pole(r.KwotaCh4);
  pole(r.Grupa);
  pole(r.Pole88);
  pole(r.PodatekBrutto);
  pole(r.Pole90);
  pole(r.Pole91);
  pole(r.Pole92);
  pole(r.Pole93);
  pole(r.Pole94);
  pole(r.SkladkaWypadkowa);
  pole(r.Pole96);
  pole(r.Pole97);
  pole(r.Pole98);
  pole(r.Pole99);
  pole(r.Pole100);
  pole(r.SkladkaRentowa);
  pole(r.Pole102);
  pole(r.Pole103);
  pole(r.Pole104);
  pole(r.Pole105);
  pole(r.Pole106);
  pole(r.SkladkaEmerytalna);
  pole(r.Pole108);
  pole(r.Pole109);
  pole(r.Pole110);
  pole(r.Pole111);
  pole(r.Pole112);
  pole(r.Pole113);
  pole(r.Pole114);
  pole(r.Pole115);
  pole(r.UrlopDni);
  pole(r.UrlopStawka);
  pole(r.Kod);
  pole(r.Miejscowosc);
  pole(r.Ulica);
  pole(r.NrDomu);
  pole(r.Lokal);
  pole(r.Pole123);
  pole(r.Pole124);
  pole(r.Pole125);
  pole(r.DataUrodzenia);
  pole(r.StawkaZdrowotnaIndywidualna);
  pole(r.StawkaDziennaChorobowa);
  pole(r.Pole129);
  pole(r.Pole130);
  pole(r.SkladkaChorobowa);
  pole(r.KasaChorych);
  pole(r.DataListy);
  pole(r.PodatekNetto);
  pole(r.Brutto);
  pole(r.PodstawaPodatku);
  pole(r.Pole137);
  pole(r.PodstawaZdrowotna);
  pole(r.StawkaZdrowotna);
  pole(r.PodstawaZUS);
  pole(r.StawkaEmerytalna);
  pole(r.StawkaRentowa);
  pole(r.StawkaChorobowa);
  pole(r.StawkaWypadkowa);
  pole(r.Pole145);
  pole(r.SkladkaZDRI);
  pole(r.Etat);
  pole(r.ChoroboweZUS);
  pole(r.DoWyplaty);
  pole(r.Status);
  pole(r.Chorobowe);
  pole(r.FlagaEmerytalna);
  pole(r.FlagaRentowa);
  pole(r.FlagaChorobowa);
  pole(r.FlagaWypadkowa);
  pole(r.FlagaZdrowotna);
  pole(r.Pole157);
  pole(r.WskaznikFP);
  pole(r.PodstawaFP);
  pole(r.FGSP);
  pole(r.PodstawaFGSP);
  pole(r.DowodOsobisty);
  pole(r.Pole163);
  pole(r.Pole164);
  pole(r.UrzadSkarbowy);
  pole(r.StawkaRentowaPracodawcy);
  pole(r.SklRentZP);
  pole(r.DniZasilkuMacierzynskiego);
  pole(r.DniZasilkuZUS);
  pole(r.Niedobor);
  pole(r.ZasilkiDoWyplaty);
  pole(r.PodatekOdZasilkow);
  pole(r.UlgaNiewykorzystana);
  pole(r.UlgaZastosowana);
  pole(r.Urlopowe);
  pole(r.ZasilekMacierzynski);
  pole(r.Koniec);
}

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

std::string SciezkaPlikuKart(const std::string& okres) {
  return SciezkaDanych + "\\" + SkrotPlatnika + "\\karta\\" + SkrotListy + okres + ".dta";
}

RekordKarty CzytajRekordKarty(platform::RecordReader& plik) {
  RekordKarty rekord;
  ZaKazdymPolem(rekord, [&](auto& pole) { plik.Input(pole); });
  return rekord;
}

void ZapiszRekordKarty(platform::RecordWriter& plik, const RekordKarty& rekord) {
  ZaKazdymPolem(rekord, [&](const auto& pole) { plik.Write(PoleDoZapisu(pole)); });
}

std::vector<RekordKarty> CzytajKarty(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordKarty> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordKarty(plik));
  return rekordy;
}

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
