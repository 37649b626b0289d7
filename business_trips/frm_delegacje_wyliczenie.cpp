// The leg entry of the trip register window: the entry check, "&Przelicz" with
// the computation of the leg and of the trip's totals, the date boxes filled
// from the calendar, and the departure town completed with the payer's town.
#include <optional>
#include <string>
#include <utility>

#include "business_trips/frm_delegacje.h"
#include "business_trips/odcinek_delegacji.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKolumnaWartosciPLN = 13;
constexpr int kEnter = 13;

}  // namespace

bool FrmDelegacje::SprawdzWpisPozycji() {
  if (!PolaOdcinkaWypelnione()) {
    platform::MsgBox("Wpisz wszystkie dane do dodatkowej pozycji ", mb::kOkOnly + mb::kCritical,
                     "Brak zasadniczych danych !");
    return false;
  }
  return DatyOdcinkaPoprawne() && GodzinyOdcinkaPoprawne() && LiczbyOdcinkaPoprawne() &&
         KursWalutyPodany();
}

bool FrmDelegacje::PolaOdcinkaWypelnione() const {
  for (const platform::TextBox* pole :
       {&txtMiejscowoscW, &txtDataW, &txtGodzinaW, &txtMiejscowoscP, &txtDataP, &txtGodzinaP}) {
    if (pole->Text().empty())
      return false;
  }
  return true;
}

bool FrmDelegacje::GodzinyOdcinkaPoprawne() {
  for (const auto& [opis, pole] : {std::pair{&Label8, &txtGodzinaW}, {&Label11, &txtGodzinaP}}) {
    if (!GodzinaWpisana(pole->Text())) {
      platform::MsgBox("Błędna godzina w polu " + EtykietaJakNaEkranie(opis->Caption()) +
                           " (wpisz godzinę od 0 do 23 i minuty od 00 do 59, jako gg:mm, gg,mm "
                           "lub gg.mm, np. 8:30)",
                       mb::kExclamation, "Błąd");
      return false;
    }
  }
  return true;
}

bool FrmDelegacje::LiczbyOdcinkaPoprawne() {
  const auto pole = [](const platform::Label& opis, const std::string& tekst, RodzajLiczby rodzaj) {
    return PoleLiczby{.etykieta = opis.Caption(),
                      .tekst = tekst,
                      .najwieksza = kNajwiekszaKwota,
                      .rodzaj = rodzaj};
  };
  return LiczbyWpisanePoprawne({pole(Label14, cmbStawka.Text(), RodzajLiczby::kKwota),
                                pole(Label15, txtKursWaluty.Text(), RodzajLiczby::kNieujemna),
                                pole(Label17, txtWskaznikDiety.Text(), RodzajLiczby::kNieujemna)});
}

// An empty box would count as a rate of 0 and settle the leg at 0 zł, as a
// rate of 0 or below would: the leg waits for a rate.
bool FrmDelegacje::KursWalutyPodany() {
  const std::optional<double> kurs = LiczbaWpisana(txtKursWaluty.Text());
  if (kurs && *kurs > 0)
    return true;
  platform::MsgBox("Brak kursu waluty " + cmbWaluta.Text() + ": wpisz w polu " + Label15.Caption() +
                       " kurs większy od zera albo wybierz walutę z listy.",
                   mb::kOkOnly + mb::kCritical, "Brak kursu waluty");
  return false;
}

bool FrmDelegacje::DatyOdcinkaPoprawne() {
  return DatyWpisanePoprawne(
      {{Label7.Caption(), txtDataW.Text()}, {Label10.Caption(), txtDataP.Text()}});
}

// With the trip's legs in the grid and no next leg typed whole (the way back
// half prepared after an addition), the trip's totals are recomputed alone.
void FrmDelegacje::cmdPrzelicz_Click() {
  if (WierszPozycji < 1 && MSFlexGrid3.Rows() > 1 && !PolaOdcinkaWypelnione()) {
    PrzeliczRazem();
    return;
  }
  PrzeliczOdcinek();
}

// The trip's totals always come from the legs in the grid: a leg being edited
// goes into its row whole, the leg typed for adding counts once it is added.
bool FrmDelegacje::PrzeliczOdcinek() {
  if (!SprawdzWpisPozycji())
    return false;
  txtGodzinaW.SetText(*GodzinaWpisana(txtGodzinaW.Text()));
  txtGodzinaP.SetText(*GodzinaWpisana(txtGodzinaP.Text()));
  const std::optional<WynikOdcinka> wynik =
      WyliczOdcinek({txtDataW.Text(), txtGodzinaW.Text(), txtDataP.Text(), txtGodzinaP.Text(),
                     cmbStawka.Text(), txtKursWaluty.Text()});
  if (!wynik) {
    platform::MsgBox("Źle wpisane daty nie można przyjechać przed wyjazdem",
                     mb::kOkOnly + mb::kCritical, "Popraw dane!");
    return false;
  }
  lbRazemGodzin.SetCaption(wynik->razemGodzin);
  lbStawka.SetCaption(cmbStawka.Text());
  txtWskaznikDiety.SetText(platform::CStr(wynik->iloscDiet));
  lbKurs.SetCaption(wynik->kurs);
  lbWartoscWaluty.SetCaption(platform::CStr(wynik->kwotaWaluty));
  lbWartoscPLN.SetCaption(platform::CStr(wynik->wartoscPLN));
  wpisWyliczony_ = WpisWPolach();
  if (WierszPozycji >= 1 && WierszPozycji < MSFlexGrid3.Rows())
    WpiszPozycjeDoWiersza(WierszPozycji);
  PrzeliczRazem();
  return true;
}

void FrmDelegacje::PrzeliczRazem() {
  double diety = 0;
  for (int wiersz = 1; wiersz < MSFlexGrid3.Rows(); ++wiersz)
    diety += KwotaWpisana(MSFlexGrid3.TextMatrix(wiersz, kKolumnaWartosciPLN));
  KwotaDiet = BezResztyBinarnej(diety);
  txtDiety.SetText(platform::CStr(KwotaDiet));
  PokazNaleznosc();
}

void FrmDelegacje::PokazNaleznosc() {
  NaglowekDelegacji n;
  KwotyZFormularza(n);
  lbRazemNaleznosc.SetCaption(platform::CStr(BezResztyBinarnej(n.Kwota())));
  txtDoWyplaty.SetText(platform::CStr(n.DoWyplaty));
  LbOgolem.SetCaption(n.DoWyplaty < 0 ? "Do Zwrotu" : "Do wypłaty");
}

void FrmDelegacje::PokazKalendarz(int pole) {
  MonthView2.SetVisible(true);
  AktywnePoleDaty = pole;
}

// Enter in a date box keeps the date typed there; only an empty box takes the
// calendar's date.
void FrmDelegacje::WpiszDateZKalendarza(platform::TextBox& pole) {
  if (platform::Trim(pole.Text()).empty())
    pole.SetText(platform::DateText(MonthView2.Value()));
  MonthView2.SetVisible(false);
}

void FrmDelegacje::MonthView2_DateClick() {
  platform::TextBox* pola[] = {&txtDataW, &txtDataP, &txtDataDel};
  if (AktywnePoleDaty >= 1 && AktywnePoleDaty <= 3)
    pola[AktywnePoleDaty - 1]->SetText(platform::DateText(MonthView2.Value()));
  MonthView2.SetVisible(false);
}

// Only for a payer the installation names: its own town offered after the
// capital it begins with, the completed part selected so the next letter
// replaces it.
void FrmDelegacje::txtMiejscowoscW_Change() {
  const std::string& tekst = txtMiejscowoscW.Text();
  if (platform::Len(tekst) != 1 || platform::Len(MiejscowoscPlatnika) < 2 ||
      tekst != platform::Left(MiejscowoscPlatnika, 1) || platform::UCase(tekst) != tekst)
    return;
  if (!WariantPlatnika(kWariantPodpowiedzMiejscowosci, SkrotPlatnika))
    return;
  txtMiejscowoscW.SetText(MiejscowoscPlatnika);
  txtMiejscowoscW.SetSelStart(1);
  txtMiejscowoscW.SetSelLength(static_cast<int>(platform::Len(MiejscowoscPlatnika)) - 1);
}

// The totals follow every amount typed; a key typed into a date box closes
// the calendar, which would otherwise stay open over the legs grid.
void FrmDelegacje::PolaczWpisPozycji() {
  cmdPrzelicz.Click.Connect([this] { cmdPrzelicz_Click(); });
  for (platform::TextBox* kwota : {&txtRyczalt, &txtDiety, &txtInneW, &txtZaliczka})
    kwota->Change.Connect([this] { PokazNaleznosc(); });
  cmbNocleg.Change.Connect([this] { PokazNaleznosc(); });
  cmbNocleg.Click.Connect([this] { PokazNaleznosc(); });
  txtMiejscowoscW.Change.Connect([this] { txtMiejscowoscW_Change(); });
  MonthView2.DateClick.Connect([this](platform::Date) { MonthView2_DateClick(); });
  const struct {
    platform::TextBox* pole;
    int numer;
  } daty[] = {{&txtDataW, 1}, {&txtDataP, 2}, {&txtDataDel, 3}};
  for (const auto& d : daty) {
    d.pole->MouseDown.Connect([this, n = d.numer](int, int, double, double) { PokazKalendarz(n); });
    d.pole->KeyPress.Connect([this, pole = d.pole](int& KeyAscii) {
      if (KeyAscii != kEnter) {
        MonthView2.SetVisible(false);
        return;
      }
      WpiszDateZKalendarza(*pole);
      KeyAscii = 0;
    });
  }
}

}  // namespace trelvin
