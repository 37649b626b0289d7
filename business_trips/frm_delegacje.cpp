// The trip register window's controls with their captions and opening texts,
// its arrangement in rows, the frame of the leg entry, and the handlers it
// connects.
#include "business_trips/frm_delegacje.h"

namespace trelvin {
namespace {

// Where the user downloads the central bank's yearly exchange-rate workbooks.
constexpr char kAdresKursow[] = "https://nbp.pl";

// The domestic daily allowance in złoty a new trip starts with: the rate in
// force since 2023. The box stays editable, and a country of the payer's
// allowance table puts its own rate there.
constexpr char kDietaKrajowa[] = "45";

}  // namespace

FrmDelegacje::FrmDelegacje() : OknoZeZmianami("frmDelegacje") {
  SetCaption("Delegacje");
  Label1.SetCaption("Pracownicy");
  Label2.SetCaption("Delegacje ");
  Label4.SetCaption("Razem w miesiącu");
  CmdOdswierz.SetCaption("&Wszystkie");
  CmdEdytujDelegacje.SetCaption("&Edytuj delegacje");
  CmdUsuNDelegacje.SetCaption("&Usuń Delegacje");

  Label5.SetCaption("Data delegacji");
  Label3.SetCaption("Numer kolejnej Delegacji");

  Frame1.SetCaption("Dodanie Pozycji delegacji");
  Label6.SetCaption("Miejscowość wyjazdu");
  Label7.SetCaption("Data wyjazdu");
  Label8.SetCaption("Godzina wyjazdu");
  Label9.SetCaption("Miejscowość przyjazdu");
  Label10.SetCaption("Data przyjazdu");
  Label11.SetCaption("Godzina przyjazdu");
  Label12.SetCaption("Kraj");
  cmbKraj.SetText("Polska");
  Label13.SetCaption("Waluta");
  cmbWaluta.SetText("PLN");
  for (const char* waluta : {"EUR", "USD", "CHF", "SEK", "GBP", "DKK", "JPY", "CAD", "NOK"})
    cmbWaluta.AddItem(waluta);
  Label14.SetCaption("Stawka diety");
  cmbStawka.SetText(kDietaKrajowa);
  Label15.SetCaption("Kurs waluty");
  txtKursWaluty.SetText("1,0000");
  Label20.SetCaption(kAdresKursow);
  Label16.SetCaption("Razem godzin");
  lbRazemGodzin.SetCaption("0");
  Label17.SetCaption("Ilość diet");
  txtWskaznikDiety.SetText("0");
  Label18.SetCaption("Stawka");
  lbStawka.SetCaption("0,00");
  Label19.SetCaption("Wartość w walucie");
  lbWartoscWaluty.SetCaption("0");
  Label21.SetCaption("Kurs");
  lbKurs.SetCaption("0,0000");
  Label22.SetCaption("Wartość PLN");
  lbWartoscPLN.SetCaption("0,00");
  cmdDodajPozycje.SetCaption("Dodaj &Pozycje");
  cmdZapiszPozycje.SetCaption("Zapisz P&Ozycje");
  CmdUsunPozycje.SetCaption("Us&uń pozycje");
  cmdPrzelicz.SetCaption("&Przelicz");

  Label23.SetCaption("Ryczałt");
  txtRyczalt.SetText("0,00");
  Label24.SetCaption("Diety Razem");
  txtDiety.SetText("0,00");
  Label25.SetCaption("Noclegi");
  cmbNocleg.SetText("0,00");
  Label26.SetCaption("Inne wydatki");
  txtInneW.SetText("0,00");
  Label27.SetCaption("Zaliczka");
  txtZaliczka.SetText("0,00");
  Label28.SetCaption("RazemNależ");
  lbRazemNaleznosc.SetCaption("0,00");
  LbOgolem.SetCaption("Do wypłaty");
  txtDoWyplaty.SetText("0,00");
  Label29.SetCaption("Środek transportu");
  cmbSrodekTransportu.SetText("Samochód");
  for (const char* srodek : {"Samochód ciężarowy", "BUS", "Autobus", "Pociąg"})
    cmbSrodekTransportu.AddItem(srodek);

  cmdZapiszDelegacje.SetCaption("&Zapisz delegacje do zbioru");
  CmdDrukujRozliczenie.SetCaption("D&rukuj rozliczenie delegacji");
  cmdDrukujZestawienie.SetCaption("Drukuj zestawienie");
  cmdKoniec.SetCaption("&Koniec");

  UlozOkno();
  PolaczZdarzenia();
  // The trip's number is the numbering's, shown by the window, not typed.
  SledzZmiany({&txtNrDel});
}

void FrmDelegacje::UlozOkno() {
  AddRow({&Label1, &Label2});
  AddRow({&MSFlexGrid1, &MSFlexGrid2});
  AddRow({platform::Labelled(Label4, lbRazemMiesieczne), &CmdOdswierz, &CmdEdytujDelegacje,
          &CmdUsuNDelegacje});
  AddRow({platform::Labelled(Label5, txtDataDel), platform::Labelled(Label3, txtNrDel), &LbNazwisko,
          &lbImie, &lbPesel});
  AddRow({&Frame1});
  Frame1.AddRow({platform::Labelled(Label6, txtMiejscowoscW), platform::Labelled(Label7, txtDataW),
                 platform::Labelled(Label8, txtGodzinaW)});
  Frame1.AddRow({platform::Labelled(Label9, txtMiejscowoscP), platform::Labelled(Label10, txtDataP),
                 platform::Labelled(Label11, txtGodzinaP)});
  Frame1.AddRow({platform::Labelled(Label12, cmbKraj), platform::Labelled(Label13, cmbWaluta),
                 platform::Labelled(Label14, cmbStawka),
                 platform::Labelled(Label15, txtKursWaluty)});
  Frame1.AddRow({&Label20});
  Frame1.AddRow(
      {platform::Labelled(Label16, lbRazemGodzin), platform::Labelled(Label17, txtWskaznikDiety),
       platform::Labelled(Label18, lbStawka), platform::Labelled(Label19, lbWartoscWaluty),
       platform::Labelled(Label21, lbKurs), platform::Labelled(Label22, lbWartoscPLN)});
  Frame1.AddRow({&cmdDodajPozycje, &cmdZapiszPozycje, &CmdUsunPozycje, &cmdPrzelicz});
  // Below the leg's boxes, so that showing it moves none of the boxes it fills.
  AddRow({&MonthView2});
  AddRow({&MSFlexGrid3});
  AddRow({platform::Labelled(Label23, txtRyczalt), platform::Labelled(Label24, txtDiety),
          platform::Labelled(Label25, cmbNocleg), platform::Labelled(Label26, txtInneW),
          platform::Labelled(Label27, txtZaliczka)});
  AddRow({platform::Labelled(Label28, lbRazemNaleznosc), platform::Labelled(LbOgolem, txtDoWyplaty),
          platform::Labelled(Label29, cmbSrodekTransportu)});
  AddRow({&cmdZapiszDelegacje, &CmdDrukujRozliczenie, &cmdDrukujZestawienie, &cmdKoniec});
}

// The country, currency, date and town reactions, the recomputation, the leg
// buttons, closing and the printouts are connected with their handlers.
void FrmDelegacje::PolaczZdarzenia() {
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  MSFlexGrid2.Click.Connect([this] { MSFlexGrid2_Click(); });
  CmdOdswierz.Click.Connect([this] { CmdOdswierz_Click(); });
  cmdZapiszDelegacje.Click.Connect([this] { cmdZapiszDelegacje_Click(); });
  CmdEdytujDelegacje.Click.Connect([this] { CmdEdytujDelegacje_Click(); });
  CmdUsuNDelegacje.Click.Connect([this] { CmdUsuNDelegacje_Click(); });
  PolaczKraje();
  PolaczWpisPozycji();
  PolaczPozycje();
  PolaczWydruki();
}

}  // namespace trelvin
