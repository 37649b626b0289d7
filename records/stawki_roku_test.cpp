// The refusal of a step whose year's rates cannot be read: a year the rates
// file holds no record of is told as a missing year with the way to add it, a
// damaged or missing file as the file it is; nothing shared changes either way.
#include "records/stawki_roku.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/dialogs.h"
#include "records/rekord_stawek.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using trelvin::RekordStawek;

RekordStawek Rekord(const std::string& rok) {
  RekordStawek r;
  r.Stawka1 = "18";
  r.Rok = rok;
  return r;
}

constexpr char kBrak2009[] =
    "W pliku stawek nie ma stawek na 2009 rok. Wpisz je w oknie Instalacyjne → Stawki: okno "
    "podpowie stawki roku poprzedniego pod napisem „Stawki obowiązujące na 2009 rok”, a "
    "zapisanie zmian doda rok 2009. Do tego czasu nic za 2009 rok nie zostanie policzone ani "
    "zapisane.";

struct Odmowa {
  std::string opis;
  std::vector<RekordStawek> rekordy;  // none: no rates file
  std::size_t uciete = 0;             // the bytes cut off the file's end, for a damaged file
  std::string tytul;
  std::string poczatek;  // how the message begins
};

class OdmowaTest : public ::testing::TestWithParam<Odmowa> {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder.Text();
    trelvin::ImieAdministratora = "Ewa";
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
};

// A file holding only another year (its last record must not stand in for it),
// a record without a year, a file cut short inside the year's record, or no
// file at all: no rates come out, the administrator in force stays, and the words say
// which of these it is.
TEST_P(OdmowaTest, AStepsYearIsRefusedInWordsThatTellAMissingYearFromADamagedFile) {
  const Odmowa& p = GetParam();
  if (!p.rekordy.empty())
    testkit::ZapiszStawki(folder.Text(), p.rekordy);
  if (p.uciete > 0) {
    const std::string tekst = folder.ReadFile("dane\\Dane.dta");
    folder.WriteFile("dane\\Dane.dta", tekst.substr(0, tekst.size() - p.uciete));
  }
  dialogi.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::StawkiRokuDoKroku("2009").has_value()) << p.opis;
  EXPECT_EQ(trelvin::ImieAdministratora, "Ewa");
  ASSERT_EQ(dialogi.Shown().size(), 1u) << p.opis;
  EXPECT_EQ(dialogi.Shown()[0].title, p.tytul) << p.opis;
  const std::string& tresc = dialogi.Shown()[0].prompt;
  EXPECT_EQ(tresc.rfind(p.poczatek, 0), 0u) << p.opis << ": " << tresc;
}

INSTANTIATE_TEST_SUITE_P(
    StawkiRoku, OdmowaTest,
    ::testing::Values(
        Odmowa{"only 2010", {Rekord("2010")}, 0, "Brak stawek roku 2009", kBrak2009},
        Odmowa{"a record without a year", {Rekord("")}, 0, "Brak stawek roku 2009", kBrak2009},
        Odmowa{"a file cut short",
               {Rekord("2010"), Rekord("2009")},
               20,
               "Błąd",
               "Nie można odczytać stawek roku 2009: plik kończy się przed końcem danych (błąd "
               "nr 62), plik "},
        Odmowa{"no rates file",
               {},
               0,
               "Błąd",
               "Nie można odczytać stawek roku 2009: nie znaleziono folderu (błąd nr 76), plik "}));

}  // namespace
