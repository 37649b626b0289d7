// The PIT-40 printout: the year's rates read, the annual tax computed from the
// saved year and row 1 of the window, and the three sides as tables of steps.
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/teksty.h"
#include "common/warianty.h"
#include "common/zmiene.h"
#include "income_tax/druk_formularza.h"
#include "income_tax/druk_pit11.h"
#include "income_tax/podatek_roczny.h"
#include "income_tax/przebieg_druku.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The body size of all three sides: steps that use another size for fine vertical spacing set this
// one again before the next text.
constexpr double kRozmiar = 12;

// Reads the global each time a step runs, so the printer kind in force during printing decides the
// spacing.
bool Laserowa() {
  return RodzajDrukarki == "L";
}

// Amounts computed as double take this overload; fields of the record take the Variant one below,
// which formats through a different function.
std::string Kw(double kwota) {
  return KwotaNaTekst10(platform::Variant(kwota));
}

std::string Kw(const platform::Variant& kwota) {
  return KwotaWPolu(kwota);
}

// A line at the amounts' column of sides 2 and 3.
std::string Kolumna(double kwota) {
  // The margin is read when the step runs, so these lines follow the one-space margin that side
  // one sets during printing.
  return MarginesWydruku + platform::Space(65) + Kw(kwota);
}

// Builds the list of steps and prints nothing itself. The steps hold p and r by reference, so both
// must outlive the printing; DrukujPit40 keeps them alive until DrukujStrony returns.
StronaFormularza PierwszaStrona(const PolaDrukuPit11& p, const RekordPit11& r) {
  // A reference to the global, not a copy: the steps see the margin changed halfway down this
  // side, and the capture stays valid after this function returns.
  const std::string& M = MarginesWydruku;
  StronaFormularza s;
  s.krokiPonawiane = 6;
  s.komunikatPonowienia = " Drukarka nie jest gotowa do pracy !!";
  s.kroki = {
      [](auto& w) {
        // The condition sits inside the step rather than around it, so the number and order of the
        // steps are the same for every printer kind.
        if (!Laserowa())
          PusteLinie(w, 1, 10);
      },
      [](auto& w) {
        // Side two makes the same test near its top, so for such a payer both sides move down by
        // one line.
        if (WariantPlatnika(kWariantPit40WierszDodatkowy, SkrotRekorduPlatnika))
          w.Print();
      },
      [](auto& w) { PusteLinie(w, 1, kRozmiar); },
      [](auto& w) {
        // The NIP in the next step is printed in this larger size. Lines before this one have no
        // margin; those after it that use MarginesWydruku start one space in, on the later sides
        // too.
        UstawCzcionkeFormularza(w, 13);
        MarginesWydruku = platform::Space(1);
        w.Print();
      },
      [&M](auto& w) { w.Print(M + platform::Space(8) + RozstrzelTekst(std::string(NipPlatnika))); },
      [](auto& w) { PusteLinie(w, 6, kRozmiar); },
      [&p, &M](auto& w) {
        // Takes the last four characters, so the date has to end with its year: "01-01-2009" gives
        // "2009".
        w.Print(M + platform::Space(38) + RozstrzelTekst(platform::Right(p.odData, 4)));
      },
      [](auto& w) { PusteLinie(w, 8, kRozmiar); },
      [&M, &r](auto& w) {
        LiniaFormularza(w, kRozmiar, M + platform::Space(39) + r.UrzadSkarbowy);
      },
      [&M](auto& w) {
        w.Print();
        w.Print(M + platform::Space(28) + "X");
        PusteLinie(w, 4, kRozmiar);
      },
      [&M](auto& w) {
        // Only the first letter of the kind counts. With the margin of one space, "F" puts the X
        // in column 15 (1 + 13 + 1) and any other kind in column 44.
        w.Print(M + platform::Space(platform::Left(RodzajPlatnika, 1) == "F" ? 13 : 42) + "X");
        PusteLinie(w, 2, kRozmiar);
      },
      [&M](auto& w) {
        // Must test the kind exactly as the mark above does, or the X and the name would disagree:
        // "F" prints surname, first name and birth date, other kinds the payer's name and then the
        // surname.
        w.Print(M + platform::Space(11) +
                (platform::Left(RodzajPlatnika, 1) == "F"
                     ? NazwiskoPlatnika + " " + ImiePlatnika + " " + DataUrodzeniaPlatnika
                     : NazwaPlatnika + " " + NazwiskoPlatnika));
      },
      [](auto& w) {
        // Whole lines at 12 points and one at 4 bring the text down to its box. The size is then
        // set back because the next step prints without setting one.
        PusteLinie(w, 3, kRozmiar);
        PusteLinie(w, 1, 4);
        w.SetFontSize(kRozmiar);
      },
      [&M](auto& w) {
        w.Print(M + platform::Space(7) + "P O L S K A" + platform::Space(8) +
                platform::PadRight(WojewodztwoPlatnika, 20) + platform::Space(10) + PowiatPlatnika);
      },
      [](auto& w) {
        PusteLinie(w, 1, 8);
        w.SetFontSize(kRozmiar);
      },
      [&M](auto& w) {
        // The house number is trimmed before it is padded, so stray blanks do not use up its six
        // places and the flat number keeps its distance.
        w.Print(M + platform::Space(9) + GminaPlatnika + platform::Space(10) +
                platform::PadRight(UlicaPlatnika, 22) + platform::Space(14) +
                platform::PadRight(platform::Trim(NumerDomuPlatnika), 6) + platform::Space(3) +
                LokalPlatnika);
      },
      [](auto& w) {
        PusteLinie(w, 1, 8);
        w.SetFontSize(kRozmiar);
      },
      [&M](auto& w) {
        w.Print(M + platform::Space(8) + platform::PadRight(MiejscowoscPlatnika, 20) +
                platform::Space(10) + platform::PadRight(KodPocztowyPlatnika, 6) +
                platform::Space(10) + PocztaPlatnika);
      },
      [](auto& w) {
        PusteLinie(w, 4, kRozmiar);
        PusteLinie(w, 1, 3);
        w.SetFontSize(kRozmiar);
      },
      [&M, &r](auto& w) {
        w.Print(M + platform::Space(10) + r.Nip + platform::Space(13) + r.Nazwisko);
      },
      [](auto& w) {
        PusteLinie(w, 1, 8);
        w.SetFontSize(kRozmiar);
      },
      [&M, &r](auto& w) {
        w.Print(M + platform::Space(16) + r.Imie + platform::Space(36) + r.DataUrodzenia);
      },
      [](auto& w) {
        PusteLinie(w, 2, 10);
        w.SetFontSize(kRozmiar);
      },
      [&M](auto& w) { w.Print(M); },
      [&M, &r](auto& w) {
        // Laid out like the payer's line above but filled from the record, with a gap of 14
        // instead of 10 before the county.
        w.Print(M + platform::Space(8) + "P O L S K A" + platform::Space(8) +
                platform::PadRight(r.Wojewodztwo, 20) + platform::Space(14) + r.Powiat);
      },
      [](auto& w) { w.Print(); },
      [&M, &r](auto& w) { w.Print(LiniaUlicyPodatnika(M, r)); },
      [](auto& w) {
        PusteLinie(w, 1, 8);
        w.SetFontSize(kRozmiar);
      },
      [&M, &r](auto& w) { w.Print(LiniaMiejscowosciPodatnika(M, r)); },
      [](auto& w) {
        PusteLinie(w, 2, 10);
        PusteLinie(w, 1, kRozmiar);
      },
      [&p, &M](auto& w) {
        // Without the mark not even an empty line is printed; being the last step, it has no line
        // below it on this side to shift.
        if (p.informacjaPitR)
          w.Print(M + platform::Space(51) + "X");
      },
  };
  return s;
}

// The computed amounts w1 and t are copied into the steps, while p and r are held by reference and
// must live until the printing ends.
StronaFormularza DrugaStrona(const PolaDrukuPit11& p, const RekordPit11& r,
                             const WierszPierwszy& w1, const PodatekRoczny& t) {
  const std::string& M = MarginesWydruku;
  // Makes a step for a row with costs. Costs have an index of their own: the calls below pair
  // income row 3 with costs 0, and row 7 with costs 4.
  const auto zKosztami = [&r](int wiersz, int koszty) {
    // The indexes are captured by value because the returned step runs long after this call has
    // ended.
    return [&r, wiersz, koszty](platform::PrintSurface& w) {
      WierszZKosztami(w,
                      {.wciecie = 25,
                       .przedPrzychodem = "  ",
                       .przedKosztami = "  ",
                       .przedDochodem = 3,
                       .przedZaliczka = "  "},
                      r.RMII[wiersz], r.KUII[koszty], r.ZaliczkaII[wiersz]);
      w.Print();
    };
  };
  // Makes a step for a row without costs, where the income is also the net income and is printed
  // twice. The gap of 15 spans the empty costs column: 2 + 10 + 3 for a ten-character amount.
  const auto bezKosztow = [&r, &M](int wiersz) {
    return [&r, &M, wiersz](platform::PrintSurface& w) {
      // A row of zero or less still prints an empty line, which keeps the rows below it in their
      // boxes.
      if (LiczbaPola(r.RMII[wiersz]) > 0)
        w.Print(M + platform::Space(26) + " " + Kw(r.RMII[wiersz]) + platform::Space(15) +
                Kw(r.RMII[wiersz]) + platform::Space(2) + Kw(r.ZaliczkaII[wiersz]));
      else
        w.Print();
    };
  };
  StronaFormularza s;
  s.krokiPonawiane = 7;
  s.komunikatPonowienia = " Nie włożony prawidłowo druk lub wyłączona drukarka !!";
  s.pytanie = "Odwroc kartke druku na druga strone !";
  s.tytulPytania = "Tak lub Enter drukuje druga strone";
  s.kroki = {
      [](auto& w) { w.Print(); },
      [](auto& w) {
        if (WariantPlatnika(kWariantPit40WierszDodatkowy, SkrotRekorduPlatnika))
          w.Print();
      },
      [](auto& w) { PusteLinie(w, 3, kRozmiar); },
      [&r, &M](auto& w) {
        // An empty field is turned into an empty text before Text() is called. Choices 1 and 2 are
        // marked on the first line, and an empty choice takes up that same single line.
        const std::string opcja = r.Pole28.IsEmpty() ? "" : r.Pole28.Text();
        if (opcja == "1" || opcja == "2") {
          w.Print(M + platform::Space(opcja == "1" ? 6 : 38) + "X");
        } else if (opcja == "3" || opcja == "4" || opcja == "5") {
          // Choices 3, 4 and 5 stand one line lower, hence the empty line first: "4" gives an
          // empty line and then an X after 39 spaces.
          w.Print();
          w.Print(M + platform::Space(opcja == "3" ? 6 : opcja == "4" ? 39 : 72) + "X");
        } else if (opcja.empty()) {
          w.Print();
        }
      },
      [](auto& w) { PusteLinie(w, 11, kRozmiar); },
      [&p, &M, w1, t](auto& w) {
        // Tests the text of the window's total, not its value: an empty box leaves the row blank,
        // but a "0" prints it with zero amounts.
        if (p.razemRazem.empty()) {
          w.Print();
          return;
        }
        w.Print(M + platform::Space(27) + FormatujKwote10(platform::Variant(w1.przychod)) +
                platform::Space(2) + FormatujKwote10(platform::Variant(w1.koszty)) +
                platform::Space(3) + FormatujKwote10(platform::Variant(t.dochodWiersza1)) +
                platform::Space(2) + FormatujKwote10(platform::Variant(w1.zaliczki)));
      },
      [](auto& w) { PusteLinie(w, 4, kRozmiar); },
      [bez = bezKosztow(0)](auto& w) {
        // Wraps the row's step to add an empty line after it. Row 1 goes into the list unwrapped,
        // since the step following it brings its own spacing.
        bez(w);
        w.Print();
      },
      bezKosztow(1),
      [](auto& w) {
        PusteLinie(w, 3, 10);
        w.SetFontSize(kRozmiar);
      },
      zKosztami(3, 0),
      zKosztami(7, 4),
      [&M, t](auto& w) {
        // Either branch prints one line and the empty line follows, so the height is constant. Net
        // income is worked out here: 1000 with costs of 200 prints 800.
        if (t.grupa > 0)
          w.Print(M + platform::Space(25) + platform::Space(2) + Kw(t.grupa) + platform::Space(2) +
                  Kw(t.grupaKoszty) + platform::Space(3) + Kw(t.grupa - t.grupaKoszty) +
                  platform::Space(2) + Kw(t.grupaZaliczki));
        else
          w.Print();
        w.Print();
      },
      [&M, t](auto& w) {
        if (t.razemPrzychod > 0)
          w.Print(M + platform::Space(26) + " " + Kw(t.razemPrzychod) + platform::Space(2) +
                  Kw(t.razemKoszty) + platform::Space(3) + Kw(t.razemDochod) + platform::Space(3) +
                  Kw(t.razemZaliczki));
      },
      [](auto& w) {
        // The spacing depends on the printer kind: one line at 8 points for a laser, otherwise two
        // at 10. The next three lines use whatever size the surface has at that moment.
        PusteLinie(w, Laserowa() ? 1 : 2, Laserowa() ? 8 : 10);
        PusteLinie(w, 3, w.FontSize());
        w.SetFontSize(kRozmiar);
      },
      [t](auto& w) {
        // The zeros here are constants that fill their boxes; only the social contributions come
        // from the computation.
        w.Print(Kolumna(t.skladkiSpoleczne));
        w.Print();
        w.Print(Kolumna(0));
        w.Print();
        w.Print(Kolumna(0));
        PusteLinie(w, 4, kRozmiar);
      },
      [t](auto& w) {
        // The same tax goes above and below a constant zero, so a tax of 500 prints as 500, 0 and
        // 500.
        w.Print();
        w.Print(Kolumna(t.podstawa));
        w.Print();
        w.Print(Kolumna(t.podatek));
        w.Print();
        w.Print(Kolumna(0));
        w.Print();
        w.Print(Kolumna(t.podatek));
      },
  };
  return s;
}

// The signature is of the administrator the rates record of the form's year
// names.
StronaFormularza TrzeciaStrona(const PodatekRoczny& t, const RekordStawek& stawki) {
  // The names are taken out as text and copied into the signature step, so no step refers to the
  // rates record.
  const std::string imie = stawki.ImieAdministratora.Text();
  const std::string nazwisko = stawki.NazwiskoAdministratora.Text();
  StronaFormularza s;
  // Unlike the first two sides, this one sets neither krokiPonawiane nor komunikatPonowienia, so
  // the defaults of StronaFormularza apply.
  s.pytanie = "Odwroc kartke druku na trzecią stronę !";
  s.tytulPytania = "Tak lub Enter drukuje trzecią strone";
  s.kroki = {
      [](auto& w) { PusteLinie(w, 5, kRozmiar); },
      [t](auto& w) {
        w.Print(Kolumna(t.skladkaZdrowotna));
        w.Print();
      },
      [t](auto& w) {
        w.Print(Kolumna(t.zdrowotnaOdliczona));
        PusteLinie(w, 2, kRozmiar);
        w.Print(Kolumna(0));
      },
      [](auto& w) {
        PusteLinie(w, 2, 10);
        w.SetFontSize(kRozmiar);
      },
      [t](auto& w) {
        w.Print();
        w.Print(Kolumna(t.podatekNalezny));
      },
      [t](auto& w) {
        // Both amounts are printed unconditionally, zeros included, so each stays on its own line.
        w.Print();
        w.Print(Kolumna(t.doZaplaty));
        w.Print();
        w.Print(Kolumna(t.nadplata));
      },
      [](auto& w) { PusteLinie(w, 5, kRozmiar); },
      [imie, nazwisko](auto& w) {
        // This line does not use the margin. A first name of up to 20 characters puts the surname
        // in column 37 (10 + 20 + 6 + 1).
        w.Print(platform::Space(10) + platform::PadRight(imie, 20) + platform::Space(6) + nazwisko);
      },
  };
  return s;
}

}  // namespace

// Everything that can stop the printout early, the rates and then the record, is read before the
// first line is printed.
void DrukujPit40(platform::PrintSurface& wydruk, const PolaDrukuPit11& pola) {
  // Drops the margin left by an earlier printout, since side one prints its first lines before
  // setting its own.
  MarginesWydruku.clear();
  SciezkaDane = SciezkaPlikuStawek();
  RekordStawek stawki;
  // Only the reading of the rates is guarded: a runtime error there is shown with the year and
  // ends the printout, while later errors are not caught here.
  try {
    stawki = RekordStawekRoku(pola.rok);
  } catch (const platform::RuntimeError& blad) {
    PokazBladStawekRoku(blad, pola.rok);
    return;
  }
  // Without a record the function ends with no message of its own.
  const auto rekord = RekordDoDruku(pola.klucz, pola.sciezkaPit11, "");
  if (!rekord)
    return;
  // The values are matched by position, so reordering the fields of WierszPierwszy would swap
  // amounts without a compile error.
  const WierszPierwszy w1{WartoscPola(pola.razemRazem), WartoscPola(pola.razemKoszty),
                          WartoscPola(pola.razemZaliczka)};
  // Also matched by position: three rates, two thresholds, all as text, and last the relief,
  // converted to a number.
  const SkalaRoku skala{stawki.Stawka1.Text(), stawki.Stawka2.Text(), stawki.Stawka3.Text(),
                        stawki.ProgI.Text(),   stawki.ProgII.Text(),  LiczbaPola(stawki.KwotaUlgi)};
  // Computed once, before printing, so sides two and three show figures from the same result.
  const PodatekRoczny podatek = LiczPodatekRoczny(w1, *rekord, skala);
  DrukujStrony(wydruk, NazwaFormularza("PIT-40", *rekord, pola.rok),
               {PierwszaStrona(pola, *rekord), DrugaStrona(pola, *rekord, w1, podatek),
                TrzeciaStrona(podatek, stawki)});
}

}  // namespace trelvin
