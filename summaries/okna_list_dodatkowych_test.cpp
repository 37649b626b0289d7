// The payroll list window and the windows of its additional lists: its buttons
// open the hours and additional-payments windows, the additional-payments
// slips take the exclusion boxes of its page for every employee, and the
// printouts of both windows keep the month they ask for to themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_stawek.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

class OknaListDodatkowychTest : public ZakladkiTest {
 protected:
  template <class Kontrolka>
  Kontrolka& WOknieListy(const char* nazwa) {
    return dynamic_cast<Kontrolka&>(*frmlista->FindControl(nazwa));
  }

  // Both employees' additional payments of 1000 zł of the first kind, taxed
  // at 19 %.
  void ZapiszDodatkiObojga() {
    std::vector<RekordListyDodatkowej> linie;
    for (const RekordOsoby* osoba : {&kowalski, &nowak}) {
      RekordListyDodatkowej r = LiniaOsoby(RodzajListyDodatkowej::kDodatki, *osoba);
      r.Kwota1 = 1000.0;
      r.StawkaPodatku = .19;
      linie.push_back(r);
    }
    ZapiszLinie(RodzajListyDodatkowej::kDodatki, linie);
  }

  testkit::PrinterCapture drukarka;
};

TEST_F(OknaListDodatkowychTest, TheHoursAndAdditionalPaymentsButtonsOpenTheirWindows) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
  ZapiszLinie(RodzajListyDodatkowej::kDodatki,
              {LiniaOsoby(RodzajListyDodatkowej::kDodatki, kowalski)});
  Otworz();
  Wybierz(0);
  Zakladka(1);
  frmlista->cmdPodgladGodzin.Click();
  EXPECT_TRUE(frmPodgladGodzin.IsLoaded());
  EXPECT_TRUE(frmPodgladGodzin->Visible());
  Zakladka(2);
  WOknieListy<platform::CommandButton>("CmdDrukujD").Click();
  EXPECT_TRUE(frmDrukujDodatki->Visible());
  EXPECT_EQ(frmDrukujDodatki->lstNaglowekD.ListCount(), 2);
}

TEST_F(OknaListDodatkowychTest, SlipsTakeThePayrollWindowsExclusionsForEveryEmployee) {
  Otworz();
  ZapiszDodatkiObojga();
  WOknieListy<platform::CheckBox>("ChkSkladkiZUSD").SetValue(1);
  WOknieListy<platform::CheckBox>("ChkPodatekD").SetValue(1);
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  dialogi.Answer(answer::kYes).Type("");
  frmDrukujDodatki->cmdPaskiD.Click();

  const auto ile = [&](const std::string& poczatek) {
    std::size_t n = 0;
    for (const std::string& linia : drukarka.Texts())
      n += linia.rfind(MarginesWydruku + poczatek, 0) == 0;
    return n;
  };
  EXPECT_EQ(
      ile("| 1000,00|      - |      - |      - |      - |      - | 1000,00|   77,50|   90,00|"),
      2u);
  EXPECT_EQ(
      ile("|      - |      - |      - | 1000,00|      - |      - |   12,50|      - |  910,00|"),
      2u);
}

// Biuro's additional-payments slips printed while the payroll window of a list
// chosen since is open with its exclusion boxes ticked: the boxes are that
// list's, and the slips stay those printed beside Biuro's window with none
// ticked.
TEST_F(OknaListDodatkowychTest, SlipsLeaveTheExclusionBoxesOfAnotherListsWindowAlone) {
  ZapiszDodatkiObojga();
  Otworz();
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const auto paski = [this] {
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->cmdPaskiD.Click();
    return wydruk.Texts();
  };
  const std::vector<std::string> bezWylaczen = paski();
  ASSERT_FALSE(bezWylaczen.empty());

  frmlista.Unload();
  testkit::WybierzListe("NAUCZ");
  ZapiszOsoby({kowalski, nowak});
  ZapiszPlace({PlacaOsoby(kowalski, 1), PlacaOsoby(nowak, 2)});
  Otworz();
  WOknieListy<platform::CheckBox>("ChkSkladkiZUSD").SetValue(1);
  WOknieListy<platform::CheckBox>("ChkPodatekD").SetValue(1);
  EXPECT_EQ(paski(), bezWylaczen);
}

// A month asked by a printout, of another year than the list date's, is the
// printout's own: its heading names that month and year, its lines and sums
// file are that month's, and the shared period stays the list date's.
TEST_F(OknaListDodatkowychTest, AnAskedMonthIsThePrintoutsHeadingListAndSumsFile) {
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    const auto linia = [&](const RekordOsoby& osoba) {
      RekordListyDodatkowej l = LiniaOsoby(rodzaj, osoba);
      l.Brutto = 500.0;
      l.Kwota1 = 500.0;
      l.RazemKwota = 500.0;
      return l;
    };
    ZapiszLinie(rodzaj, {linia(kowalski)}, "0812");
    ZapiszLinie(rodzaj, {linia(nowak)});
  }
  RekordStawek stawki2008 = Stawki();  // the month asked is worked at its own year's rates
  stawki2008.Rok = std::string("2008");
  testkit::ZapiszStawki(SciezkaDanych, {Stawki(), stawki2008});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const struct {
    platform::CommandButton* przycisk;
    const char* tytul;
  } wydruki[] = {{&frmPodgladGodzin->cmdDrukujListeG, " godziny nadliczbowe "},
                 {&frmPodgladGodzin->cmdDrukujPaskiG, " godziny nadliczbowe - paski "},
                 {&frmDrukujDodatki->cmdDrukujDodatki, " dodatkowa  "},
                 {&frmDrukujDodatki->cmdPaskiD, " dodatkowa paski  "}};
  for (const auto& w : wydruki) {
    SCOPED_TRACE(w.tytul);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("0812");
    w.przycisk->Click();
    const std::vector<std::string> linie = wydruk.Texts();
    ASSERT_GT(linie.size(), 2u);
    EXPECT_NE(linie[2].find(std::string("LISTA ") + w.tytul), std::string::npos) << linie[2];
    EXPECT_NE(linie[2].find(" za miesiac 12 2008 "), std::string::npos) << linie[2];
    const auto wiersze = [&linie](const char* nazwisko) {
      return std::count_if(linie.begin(), linie.end(),
                           [nazwisko](const std::string& l) { return l.find(nazwisko) != l.npos; });
    };
    EXPECT_GT(wiersze("KOWALSKI"), 0);
    EXPECT_EQ(wiersze("NOWAK"), 0);
    EXPECT_EQ(OkresListy, "0903");
  }
  for (const std::string& sumy :
       {SciezkaPlikuSumGodzin(SkrotListy, "0812"), SciezkaPlikuSumDodatkow(SkrotListy, "0812")})
    EXPECT_TRUE(platform::FileExists(sumy)) << sumy;
  for (const std::string& sumy :
       {SciezkaPlikuSumGodzin(SkrotListy, "0903"), SciezkaPlikuSumDodatkow(SkrotListy, "0903")})
    EXPECT_FALSE(platform::FileExists(sumy)) << sumy;
}

// The hours and additional-payments windows opened from Biuro's list window
// print as Biuro at its list date after another list has been chosen and after
// the list date has moved to 2010: the heading's number, year, month and name,
// the document's name and the footer's date are those of the window's list,
// and the lines its employees'.
TEST_F(OknaListDodatkowychTest, APrintoutNamesTheListAndDateItsWindowWasOpenedFor) {
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
    linia.Brutto = 500.0;
    linia.Kwota1 = 500.0;
    linia.RazemKwota = 500.0;
    ZapiszLinie(rodzaj, {linia});
  }
  testkit::WybierzListe("Biuro");
  Otworz();
  Zakladka(1);
  frmlista->cmdPodgladGodzin.Click();
  Zakladka(2);
  WOknieListy<platform::CommandButton>("CmdDrukujD").Click();
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::string nazwaBiura = platform::PadRight("Administracja", 33);
  const struct {
    platform::CommandButton* przycisk;
    std::string tytul;
    std::string dokument;
    bool zeStopka;
  } wydruki[] = {{&frmPodgladGodzin->cmdDrukujListeG, " godziny nadliczbowe ",
                  "Lista godziny nadliczbowe ORVETA Biuro 03 2009", true},
                 {&frmPodgladGodzin->cmdDrukujPaskiG, " godziny nadliczbowe - paski ",
                  "Lista godziny nadliczbowe - paski ORVETA Biuro 03 2009", false},
                 {&frmDrukujDodatki->cmdDrukujDodatki, " dodatkowa  ",
                  "Lista dodatkowa ORVETA Biuro 03 2009", true},
                 {&frmDrukujDodatki->cmdPaskiD, " dodatkowa paski  ",
                  "Lista dodatkowa paski ORVETA Biuro 03 2009", false}};
  const struct {
    const char* opis;
    void (*zmiana)();
  } zmiany[] = {{"another list chosen", [] { testkit::WybierzListe("NAUCZ"); }},
                {"the list date moved", [] { testkit::ZmienDateListy("29-01-2010"); }}};
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.opis);
    z.zmiana();
    for (const auto& w : wydruki) {
      SCOPED_TRACE(w.tytul);
      testkit::PrinterCapture wydruk;
      dialogi.Answer(answer::kYes).Type("");
      w.przycisk->Click();
      ASSERT_EQ(wydruk.Documents().size(), 1u);
      EXPECT_EQ(wydruk.Documents()[0].name, w.dokument);
      const std::vector<std::string> linie = wydruk.Texts();
      ASSERT_GT(linie.size(), 2u);
      EXPECT_EQ(linie[2], MarginesWydruku + "   LISTA " + w.tytul +
                              " ORVETA Nr listy  1/2009 za miesiac 03 2009 " + nazwaBiura);
      EXPECT_TRUE(std::any_of(linie.begin(), linie.end(),
                              [](const std::string& l) { return l.find("KOWALSKI") != l.npos; }));
      if (w.zeStopka) {
        EXPECT_EQ(linie.back().find(MarginesWydruku + "  Data 31-03-2009 "), 0u) << linie.back();
      }
    }
  }
}

// With no kind of payment chosen the additional-payments preview and printout
// leave the month's sums file as the last printout with employees wrote it;
// an hours list without hours in the month writes its sums empty.
TEST_F(OknaListDodatkowychTest, NoKindChosenLeavesTheSumsFileNoHoursEmptyIt) {
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki})
    ZapiszLinie(rodzaj, {LiniaOsoby(rodzaj, kowalski)});
  const std::vector<std::string> sumy = {SciezkaPlikuSumGodzin(SkrotListy, "0903"),
                                         SciezkaPlikuSumDodatkow(SkrotListy, "0903")};
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "sumy");
  for (const std::string& plik : sumy) {
    platform::RecordWriter zapis(plik);
    zapis.Write(std::string("wydrukowane"));
    zapis.Close();
  }
  const auto bajty = [](const std::string& plik) {
    platform::RecordReader odczyt(plik);
    return odczyt.LineInput();
  };
  OkresListy = "0903";
  frmDrukujDodatki->CmdPodgladDodatki.Click();
  for (platform::CommandButton* przycisk :
       {&frmPodgladGodzin->cmdDrukujListeG, &frmDrukujDodatki->cmdDrukujDodatki}) {
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("0903");
    przycisk->Click();
  }
  EXPECT_EQ(bajty(sumy[0]),
            "\"" + sumy[0] + "\",,,,,,.19,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"  1  1\",");
  EXPECT_EQ(bajty(sumy[1]), "\"wydrukowane\"");
}

}  // namespace
}  // namespace trelvin
