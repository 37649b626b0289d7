// The PIT-11 printout: its two sides as tables of steps, the lines each puts
// into the form's boxes.
#include "income_tax/druk_pit11.h"

#include "common/global_state.h"
#include "common/teksty.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "income_tax/druk_formularza.h"
#include "income_tax/przebieg_druku.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/klucz_osoby.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The base size that steps return to after empty lines of other sizes. Line height follows the
// font size, so changing it moves everything printed below.
constexpr double kRozmiar = 12;

// The steps call this while they run, so the printer kind in force at that moment decides, not the
// one when the page was built.
bool Laserowa() {
  return RodzajDrukarki == "L";
}

std::string Kw(const platform::Variant& kwota) {
  return KwotaWPolu(kwota);
}

// A box's amount: its number, or ten blanks for an empty box.
std::string KwPola(const std::string& tekst) {
  return tekst.empty() ? platform::Space(10) : Kw(WartoscPola(tekst));
}

// The birth date "dd-mm-rrrr" in the form's boxes: "d d - m m-r r r r".
std::string DataWKratkach(const std::string& data) {
  // Positions count from 1: in "05-11-1980" the day is characters 1 and 2, the month 4 and 5, and
  // the year the last four.
  return RozstrzelTekst(platform::Left(data, 2)) + " - " +
         RozstrzelTekst(platform::Mid(data, 4, 2)) + "-" + RozstrzelTekst(platform::Right(data, 4));
}

// The citizenship of the employee of key `klucz` in the person file, the
// country that issued a foreigner's passport; empty when the file or the
// employee is missing.
std::string ObywatelstwoOsoby(const std::string& sciezkaOsob, const std::string& klucz) {
  try {
    const auto osoba = ZnajdzOsobe(sciezkaOsob, klucz, RegulaKlucza::kZeroLubPuste);
    return osoba ? osoba->Obywatelstwo : "";
  } catch (const platform::RuntimeError&) {
    // A program error while the person file is read only costs the country; the identifier line is
    // still printed with the passport number.
    return "";
  }
}

// The employee's identifier: the PESEL, else the tax id, letter-spaced in the
// form's 13 boxes; a foreigner who has neither, her passport number and its
// country written out, so that the line is never empty.
std::string IdentyfikatorPodatnika(const PolaDrukuPit11& p, const RekordPit11& r) {
  // The PESEL goes before the tax id. The person file is searched only when both are empty and
  // there is a passport number.
  if (!r.Pesel.empty() || !r.Nip.empty() || r.Paszport.empty())
    return RozstrzelTekst(WyrownajDoPrawej(r.Pesel.empty() ? r.Nip : r.Pesel, 13));
  const std::string kraj = ObywatelstwoOsoby(p.sciezkaOsob, p.klucz);
  return "paszport " + r.Paszport + (kraj.empty() ? "" : ", obywatelstwo " + kraj);
}

// A row without costs: the income twice and the advance, when the income is
// above 0; otherwise an empty line.
void WierszBezKosztow(platform::PrintSurface& w, int wciecie, const std::string& przerwa,
                      const platform::Variant& przychod, const platform::Variant& zaliczka) {
  if (LiczbaPola(przychod) <= 0) {
    w.Print();
    return;
  }
  // Without costs the income and the income less costs are the same amount, so one value fills
  // both boxes.
  w.Print(MarginesWydruku + platform::Space(wciecie) + " " + Kw(przychod) + przerwa + Kw(przychod) +
          " " + Kw(zaliczka));
}

// The cost option's tick; "3" and "4" a line lower, an empty option one empty
// line, any other text nothing.
void OpcjaKosztow(platform::PrintSurface& w, const std::string& opcja, int lewa, int prawa) {
  const std::string& M = MarginesWydruku;
  // The options differ in how many lines they use: "1", "2" and an empty option take one, "3" and
  // "4" take two. With lewa 4, "3" prints an empty line and then an X after the margin and four
  // blanks.
  if (opcja == "1" || opcja == "2")
    w.Print(M + platform::Space(opcja == "1" ? lewa : prawa) + "X");
  else if (opcja == "3" || opcja == "4") {
    w.Print();
    w.Print(M + platform::Space(opcja == "3" ? lewa : prawa) + "X");
  } else if (opcja.empty())
    w.Print();
}

// Nothing is printed here; the page is a list of steps to run later in order. They hold references
// to p, r and the global margin, so p and r must outlive the page, and a margin changed between
// steps shows in the lines after it. Font size also carries over from step to step, so moving or
// removing a step can shift or resize the ones below.
StronaFormularza PierwszaStrona(const PolaDrukuPit11& p, const RekordPit11& r) {
  const std::string& M = MarginesWydruku;
  StronaFormularza s;
  s.krokiPonawiane = 6;
  s.komunikatPonowienia = " Drukarka nie jest gotowa do pracy !!";
  s.kroki = {
      [](auto& w) { PusteLinie(w, 2, RozmiarDlaDrukarki("L", 10, kRozmiar)); },
      [](auto& w) {
        // Passing the current size back sets the typeface and bold without undoing the size of the
        // step before: 10 on printer kind "L", 12 on the others.
        UstawCzcionkeFormularza(w, w.FontSize());
        w.Print();
      },
      [&M](auto& w) {
        LiniaFormularza(w, 14, M + platform::Space(9) + RozstrzelTekst(std::string(NipPlatnika)));
      },
      [](auto& w) { PusteLinie(w, 2, kRozmiar); },
      [](auto& w) { PusteLinie(w, Laserowa() ? 1 : 2, Laserowa() ? 10 : 8); },
      [](auto& w) { PusteLinie(w, 1, kRozmiar); },
      [&M, &p](auto& w) {
        w.Print(M + platform::Space(36) + RozstrzelTekst(p.rok));
        PusteLinie(w, 7, kRozmiar);
      },
      [](auto& w) { PusteLinie(w, Laserowa() ? 2 : 1, kRozmiar); },
      [](auto& w) { PusteLinie(w, 1, 18); },
      [&M, &r](auto& w) {
        LiniaFormularza(w, kRozmiar, M + platform::Space(23) + r.UrzadSkarbowy);
      },
      [](auto& w) { PusteLinie(w, 1, 8); },
      [&M](auto& w) { LiniaFormularza(w, kRozmiar, M + platform::Space(26) + "X"); },
      [](auto& w) { PusteLinie(w, 4, 6); },
      [](auto& w) {
        // Printer kind "A" gets one more empty line. For other kinds the helper returns without
        // touching the font, so the size is set again below; otherwise the 6 of the previous step
        // would stay in force for the X that follows.
        PustaLiniaDlaDrukarki(w, "A", kRozmiar, kRozmiar);
        w.SetFontSize(kRozmiar);
      },
      [&M](auto& w) {
        // Only the first letter of the payer's kind counts: "P" ticks the left box, a column
        // earlier on a laser printer, and anything else the box at 50.
        const bool prawna = platform::Left(RodzajPlatnika, 1) == "P";
        w.Print(M + platform::Space(prawna ? (Laserowa() ? 15 : 16) : 50) + "X");
      },
      [](auto& w) { w.Print(); },
      [&M](auto& w) {
        w.Print(M + platform::Space(6) + NazwaPlatnika + platform::Space(2) +
                RozstrzelTekst(std::string(RegonPlatnika)));
      },
      [](auto& w) { PusteLinie(w, 1, 10); },
      [&M](auto& w) {
        LiniaFormularza(w, kRozmiar,
                        M + platform::Space(6) + NazwiskoPlatnika + " " + ImiePlatnika + ", " +
                            DataUrodzeniaPlatnika + ", " +
                            RozstrzelTekst(std::string(PeselPlatnika)));
      },
      [](auto& w) { PusteLinie(w, 2, kRozmiar); },
      [&M, &p, &r](auto& w) { w.Print(M + platform::Space(25) + IdentyfikatorPodatnika(p, r)); },
      [](auto& w) { PusteLinie(w, 1, 10); },
      [&M, &r](auto& w) {
        LiniaFormularza(w, kRozmiar,
                        M + platform::Space(6) + platform::PadRight(r.Nazwisko, 20) +
                            platform::Space(7) + platform::PadRight(r.Imie, 20) +
                            platform::Space(3) + DataWKratkach(r.DataUrodzenia));
      },
      [](auto& w) { PusteLinie(w, 1, 8); },
      [&r](auto& w) {
        // This line has no margin of its own: its ten blanks equal the three-blank margin plus the
        // seven that the street and town lines use. A change of the margin would move those lines
        // but not this one.
        LiniaFormularza(w, kRozmiar,
                        platform::Space(10) + "P O L S K A" + platform::Space(8) +
                            platform::PadRight(r.Wojewodztwo, 20) + platform::Space(12) + r.Powiat);
      },
      [](auto& w) { w.Print(); },
      [&M, &r](auto& w) { w.Print(LiniaUlicyPodatnika(M, r)); },
      [](auto& w) { PusteLinie(w, 1, 8); },
      [&M, &r](auto& w) { LiniaFormularza(w, kRozmiar, LiniaMiejscowosciPodatnika(M, r)); },
      [](auto& w) { PusteLinie(w, 3, kRozmiar); },
      [&p](auto& w) { OpcjaKosztow(w, p.kosztyU, 4, 39); },
      [](auto& w) { PusteLinie(w, 7, kRozmiar); },
      [&p, &M](auto& w) {
        // Without a total the row is still one empty line, which keeps the rest of the page in
        // place.
        if (p.razemRazem.empty()) {
          w.Print();
          return;
        }
        // The difference passes through single precision and is then held at 0 or above: a total
        // of 1000 with costs of 1200 gives 0, not -200.
        const double dochod =
            std::max(0.0, static_cast<double>(platform::CSng(WartoscPola(p.razemRazem) -
                                                             WartoscPola(p.razemKoszty))));
        w.Print(M + platform::Space(23) + WyrownajDoPrawejCale(p.razemRazem, 10) + " " +
                WyrownajDoPrawejCale(p.razemKoszty, 10) +
                FormatujKwote10(platform::Variant(dochod)) + platform::Space(8) +
                WyrownajDoPrawejCale(p.razemZaliczka, 10));
      },
      [](auto& w) { PusteLinie(w, 2, kRozmiar); },
      [&r](auto& w) { WierszBezKosztow(w, 35, platform::Space(13), r.RMII[0], r.ZaliczkaII[0]); },
  };
  return s;
}

StronaFormularza DrugaStrona(const PolaDrukuPit11& p, const RekordPit11& r) {
  const std::string& M = MarginesWydruku;
  // Income and cost rows are counted apart because only some rows have costs: income rows 3 to 7
  // go with cost entries 0 to 4. The leading text is captured by value, since the string made from
  // the literal is gone by the time the step runs.
  const auto zKosztami = [&r](int wciecie, const std::string& przed, int wiersz, int koszty) {
    return [&r, wciecie, przed, wiersz, koszty](platform::PrintSurface& w) {
      WierszZKosztami(w,
                      {.wciecie = wciecie,
                       .przedPrzychodem = przed,
                       .przedKosztami = " ",
                       .przedDochodem = 2,
                       .przedZaliczka = " "},
                      r.RMII[wiersz], r.KUII[koszty], r.ZaliczkaII[wiersz]);
    };
  };
  const auto pustaIZKosztami = [zKosztami](int wciecie, const std::string& przed, int wiersz,
                                           int koszty) {
    // The step is stored inside the new one, as the page is returned and outlives the local
    // helpers; a reference to them would dangle.
    return [krok = zKosztami(wciecie, przed, wiersz, koszty)](platform::PrintSurface& w) {
      w.Print();
      krok(w);
    };
  };
  StronaFormularza s;
  s.krokiPonawiane = 4;
  s.komunikatPonowienia = " Nie włożony prawidłowo druk lub wyłączona drukarka !!";
  s.pytanie = "Odwroc kartke druku na druga strone !";
  s.tytulPytania = "Tak lub Enter drukuje druga strone";
  s.kroki = {
      [](auto& w) { PusteLinie(w, 4, kRozmiar); },
      [](auto& w) {
        if (WariantPlatnika(kWariantPit11WierszDodatkowy, SkrotRekorduPlatnika))
          w.Print();
      },
      [](auto& w) {
        // The margin changes in a step and not while the page is built, because side 1 reads the
        // same global when it prints. Later steps see the new value through M.
        MarginesWydruku = Laserowa() ? platform::Space(2) : platform::Space(3);
        PusteLinie(w, 1, Laserowa() ? 5 : kRozmiar);
      },
      [&r](auto& w) {
        // On a laser printer the step before leaves size 5, and WierszBezKosztow prints at
        // whatever size is in force.
        w.SetFontSize(kRozmiar);
        WierszBezKosztow(w, 29, platform::Space(13), r.RMII[1], r.ZaliczkaII[1]);
      },
      [&r](auto& w) { WierszBezKosztow(w, 31, platform::Space(12), r.RMII[2], r.ZaliczkaII[2]); },
      [](auto& w) { PusteLinie(w, 2, kRozmiar); },
      zKosztami(26, " ", 3, 0),
      pustaIZKosztami(21, " ", 4, 1),
      pustaIZKosztami(25, " ", 5, 2),
      pustaIZKosztami(27, " ", 6, 3),
      pustaIZKosztami(27, "  ", 7, 4),
      [&r](auto& w) { WierszBezKosztow(w, 29, platform::Space(12), r.RMII[8], r.ZaliczkaII[8]); },
      [](auto& w) { PusteLinie(w, Laserowa() ? 2 : 1, Laserowa() ? 4 : 6); },
      [&p, &M](auto& w) {
        LiniaFormularza(w, kRozmiar, M + platform::Space(62) + KwPola(p.skladkiZUS));
      },
      [](auto& w) {
        // Off the laser printer the empty line keeps the size of the amount just printed, 12.
        PusteLinie(w, 1, Laserowa() ? 4 : w.FontSize());
        PusteLinie(w, 2, 10);
      },
      [&p, &M](auto& w) { LiniaFormularza(w, kRozmiar, M + platform::Space(62) + KwPola(p.nfz)); },
      [](auto& w) { PusteLinie(w, 2, kRozmiar); },
      [&p, &M](auto& w) { w.Print(M + platform::Space(67) + p.przychody77); },
      [](auto& w) { w.Print(); },
      [&p, &M](auto& w) { w.Print(M + platform::Space(67) + p.przychody78); },
      [](auto& w) { PusteLinie(w, 3, kRozmiar); },
      [&p, &M](auto& w) { w.Print(M + platform::Space(p.informacjaPitR ? 12 : 38) + "X"); },
      [](auto& w) {
        PusteLinie(w, 2, kRozmiar);
        PusteLinie(w, 1, 8);
      },
      [](auto& w) {
        // Printed without the margin, so it stands in the same place for both margins of this
        // side. A first name of up to 16 characters puts the surname after 8 + 16 + 1 = 25
        // characters.
        LiniaFormularza(w, kRozmiar,
                        platform::Space(8) + platform::PadRight(ImieAdministratora, 16) + " " +
                            NazwiskoAdministratora);
      },
  };
  return s;
}

}  // namespace

void DrukujPit11(platform::PrintSurface& wydruk, const PolaDrukuPit11& pola) {
  if (platform::MsgBox("Czy to druk PIT 11 za rok " + pola.rok + "r.", platform::mb::kYesNo,
                       "Tak lub Enter drukuje na wybranym druku?") != platform::answer::kYes)
    return;
  // Set before the steps run, as side 1 reads it in each line that starts with the margin.
  MarginesWydruku = platform::Space(3);
  const auto rekord = RekordDoDruku(pola.klucz, pola.sciezkaPit11, " Zapisz dane i drukuj ");
  if (!rekord)
    return;
  // Both pages refer to pola and to the local record, so their steps must not run after this
  // function returns.
  StronaFormularza pierwsza = PierwszaStrona(pola, *rekord);
  StronaFormularza druga = DrugaStrona(pola, *rekord);
  // Side 1 ends with the margin of side 2's turn question.
  pierwsza.kroki.push_back([](auto&) { MarginesWydruku = platform::Space(2); });
  DrukujStrony(wydruk, NazwaFormularza("PIT-11", *rekord, pola.rok), {pierwsza, druga});
}

// Counted after the margin, the commune starts after 7 characters, the street after 7 + 15 + 6 =
// 28, the house number's six places after 28 + 20 + 12 = 60 and the flat after 60 + 6 + 5 = 71.
std::string LiniaUlicyPodatnika(const std::string& M, const RekordPit11& r) {
  return M + platform::Space(7) + platform::PadRight(r.Gmina, 15) + platform::Space(6) +
         platform::PadRight(r.Ulica, 20) + platform::Space(12) + WyrownajDoPrawej(r.NrDomu, 6) +
         platform::Space(5) + r.Lokal;
}

// After the margin the postal code starts at 7 + 20 + 11 = 38 characters. It is not padded, so the
// post office moves with its length: a six-character code puts it after 52.
std::string LiniaMiejscowosciPodatnika(const std::string& M, const RekordPit11& r) {
  return M + platform::Space(7) + platform::PadRight(r.Miejscowosc, 20) + platform::Space(11) +
         r.Kod + platform::Space(8) + r.Poczta;
}

}  // namespace trelvin
