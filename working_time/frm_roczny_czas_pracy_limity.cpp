// The annual window's two writers that go beyond its save: the limits and
// public holidays of the grid applied to every block of the list, and the
// employee's year filled with hours by the calendar and the block's fraction.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/bledy.h"
#include "common/siatka_roku.h"
#include "platform/control.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_urlopow.h"
#include "working_time/ewidencja_czasu_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

bool PotwierdzLimity(const char* tytul) {
  return platform::MsgBox("Zaznacz świeta ''S'' i wypełnij rubryki limitów ", mb::kOkCancel,
                          tytul) == platform::answer::kOk;
}

}  // namespace

// Every block of the window's list and year takes the grid's limits; a day
// shown "S" marks the holiday in every block, and no stored mark is ever taken
// away.
void FrmRocznyCzasPracy::CmdLimity_Click() {
  if (!PotwierdzLimity("Wrowadzanie limitów i świąt do grupy pracowników "))
    return;
  // The grid read once, not once a block.
  std::array<std::string, 13> limitDni;
  std::array<std::string, 13> limitGod;
  std::array<std::array<bool, 32>, 13> swieta{};
  for (std::size_t m = 1; m <= 12; ++m) {
    limitDni[m] = MSFlexGrid1.TextMatrix(static_cast<int>(m), kLimitDni);
    limitGod[m] = MSFlexGrid1.TextMatrix(static_cast<int>(m), kLimitGod);
    for (std::size_t d = 1; d <= 31; ++d)
      swieta[m][d] =
          platform::UCase(MSFlexGrid1.TextMatrix(static_cast<int>(m), static_cast<int>(d))) == "S";
  }
  ZmianaCzasuPracy limity;
  limity.miesiac = [&](LiniaMiesiacaCzasuPracy& miesiac, int m) {
    miesiac.LimitDni = limitDni[static_cast<std::size_t>(m)];
    miesiac.LimitGod = limitGod[static_cast<std::size_t>(m)];
    return true;
  };
  limity.czytajDzien = [&swieta](int m, int d) {
    return swieta[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
  };
  limity.dzien = [](DzienCzasuPracy& dzien) {
    dzien.Swieto = "S";
    return true;
  };
  try {
    PrzepiszRok(limity);
  } catch (const platform::RuntimeError& blad) {
    PokazBladCzasuPracy(Pracownik(), blad, 2);
    return;
  }
  PokazWynikZapisuCzasu(true);
}

// The employee's blocks of the window's list and year get each day's mark or
// hours in the hours-worked item and the day limit shown; the grid shows what
// was filled and its counts. A failure is said with its cause and the year file,
// which stays as it was.
void FrmRocznyCzasPracy::cmdGodzinyRoczne_Click() {
  if (!PotwierdzLimity("Wrowadzanie rocznych godzin wg. limitów dla wybranego pracownika "))
    return;
  double dniRoku = 0;
  double godzinyRoku = 0;
  bool zapisano = false;
  try {
    const std::optional<platform::Date> zatrudnienie = DataZatrudnieniaPracownika(Pracownik());
    zapisano = PrzepiszBlokPracownika([&](RekordCzasuPracy& r) {
      const DzienPracy dzienPracy{GodzinyDnia(r.Naglowek.Etat), zatrudnienie};
      for (int m = 1; m <= 12; ++m)
        WypelnijMiesiac(m, r.Miesiace[static_cast<std::size_t>(m - 1)], dzienPracy, dniRoku,
                        godzinyRoku);
      return true;
    });
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), "Godziny roczne nie zostały zapisane",
                   PlikCzasuPracy(Pracownik()));
    return;
  }
  if (zapisano) {
    MSFlexGrid1.SetTextMatrix(kWierszRazem, kDniPr, TekstCzasu(dniRoku));
    MSFlexGrid1.SetTextMatrix(kWierszRazem, kGodPr, TekstCzasu(godzinyRoku));
  }
  PokazWynikZapisuCzasu(zapisano);
}

void FrmRocznyCzasPracy::WypelnijMiesiac(int m, MiesiacCzasuPracy& miesiac,
                                         const DzienPracy& dzienPracy, double& dniRoku,
                                         double& godzinyRoku) {
  miesiac.LimitDni = MSFlexGrid1.TextMatrix(m, kLimitDni);
  double dni = 0;
  double godziny = 0;
  for (int d = 1; d <= 31; ++d) {
    DzienCzasuPracy& dzien = miesiac.Dni[static_cast<std::size_t>(d - 1)];
    std::string wartosc;
    switch (RodzajDnia(Rok(), m, d)) {
      case RodzajDniaRoku::kBrak:
        wartosc = "X";
        break;
      case RodzajDniaRoku::kNiedziela:
        Koloruj(m, d, platform::color::kRed);
        break;
      case RodzajDniaRoku::kSobota:
        Koloruj(m, d, platform::color::kGreen);
        break;
      case RodzajDniaRoku::kPowszedni:
        if (JestSwietem(dzien.Swieto)) {
          wartosc = "S";
          Koloruj(m, d, platform::color::kBlue, platform::color::kWhite);
          break;
        }
        if (platform::Val(dzien.GCh.Text()) != 0)
          Koloruj(m, d, kCyjanRoku);
        if (JestUrlopem(dzien.GUr)) {
          wartosc = dzien.GUr.Text();
          Koloruj(m, d, platform::color::kYellow);
        } else if (platform::Val(dzien.GN.Text()) > 0) {
          wartosc = "N";
          Koloruj(m, d, kCzarnyRoku, platform::color::kRed);
        } else if (JestChorobowym(dzien.GCh.Text())) {
          wartosc = "C";
        } else if (!PrzedZatrudnieniem(dzienPracy.zatrudnienie, Rok(), m, d)) {
          wartosc = dzienPracy.godziny;
        }
        break;
    }
    dzien.Gp = wartosc;
    MSFlexGrid1.SetTextMatrix(m, d, wartosc);
    MSFlexGrid1.SetTextMatrix(m, kLimitDni, miesiac.LimitDni.Text());
    MSFlexGrid1.SetTextMatrix(m, kLimitGod, miesiac.LimitGod.Text());
    if (platform::UCase(wartosc) == "S")
      dzien.Swieto = "S";
    const double liczba = platform::Val(wartosc);
    if (liczba > 0) {
      ++dni;
      godziny += liczba;
    }
  }
  dniRoku += dni;
  godzinyRoku += godziny;
  MSFlexGrid1.SetTextMatrix(m, kDniPr, TekstCzasu(dni));
  MSFlexGrid1.SetTextMatrix(m, kGodPr, TekstCzasu(godziny));
}

}  // namespace trelvin
