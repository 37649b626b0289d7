// The summary of a set: list blocks and totals compared character for
// character, lists without sums or outside the set, the hours and
// additional-payments sections, the closing block, the preview's differences,
// failures, and the window's buttons.
#include "summaries/frm_zborka_l.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "income_tax/pobranie_pit4.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/lista_plac.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "records/rekord_sum_listy.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/wydruki_list_fixture.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

namespace answer = platform::answer;

const std::string kPodwojnaZbiorki = "|" + std::string(128, '=') + "|";
const std::string kPojedynczaZbiorki = "|" + std::string(128, '-') + "|";

RekordListy ListaZestawu(const std::string& skrot, const std::string& zestaw) {
  RekordListy r;
  r.NazwaListy = platform::PadRight("Lista " + skrot, 33);
  r.SkrotListy = skrot;
  r.Grupa = "a";
  r.Zestaw = zestaw;
  r.NumerRekordu = " 1";
  return r;
}

// The sums of a list with 2 persons of 1.5 full-time equivalents.
RekordSumListy SumyAdministracji() {
  RekordSumListy r;
  r.IloscOsob = 2;
  r.SumaEtatow = 1.5;
  r.SumaDniChoroboweZUS = 3;
  r.SumaChoroboweIMacierzynski = 120.5;
  r.SumaZasadnicza = 3200.0;
  r.SumaPodstawaPodatku = 2900.0;
  r.SumaPodatekNetto = 250.0;
  r.SumaKasaChorych = 180.0;
  r.SumaSkladkaZDRI = 30.0;
  r.SumaPodstawaZdrowotna = 2800.0;
  r.SumaPodstawaZUS = 3200.0;
  r.SkladkaFP = 70.0;
  r.SkladkaFGSP = 3.0;
  r.SumaSklRentZP = 208.01;  // each person's rounded: a grosz above 6,5 % of the whole base
  r.SkladkaEmerytalnaPracodawcy = 312.32;
  r.SkladkaWypadkowaPracodawcy = 53.44;
  r.SkladkaFEP = 0.0;
  return r;
}

class ZbiorkaListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    folder.WriteFile("ORVETA\\instal.dat", "");
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "15-03-2009");
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "15-03-2009";
    SymbolZestawu = "A";
    MarginesWydruku = "   ";
    testkit::ZapiszStawkiRoku(stawki, RokListy());
    ZapiszRejestrList(
        {ListaZestawu("ADM", "A"), ListaZestawu("BUD", "A"), ListaZestawu("INNA", "B")});
  }
  void TearDown() override { testkit::ResetState(); }

  // List ADM of March 2009 chosen.
  static void UstawListeADMZMarca() {
    SkrotListy = "ADM";
    OkresListy = "0903";
  }

  // List ADM of March chosen, of one person, and his card of 1 000,00.
  static RekordKarty KartaListyADM() {
    SkrotListy = "ADM";
    NumerListy = "1";
    NazwaListy = platform::PadRight("Lista ADM", 33);
    OkresListy = "0903";
    LiczbaOsob = LiczbaWierszy = 1;
    RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", "85031512345", "15-03-2009");
    karta.Zasadnicza = 1000;
    karta.Brutto = 1000;
    karta.DoWyplaty = 1000;
    return karta;
  }

  static void ZapiszSumy(const std::string& skrot, const RekordSumListy& sumy) {
    ZapiszPlikSumListy(SciezkaPlikuSum(skrot, "0903"), sumy);
  }

  // The lines of the summary printed, without the margin in force, blank lines kept
  // blank; the note of the lists the totals lack answered when `zUwaga`.
  std::vector<std::string> Wydruk(bool zUwaga = false) {
    dialogi.Answer(answer::kYes);
    if (zUwaga)
      dialogi.Answer(answer::kOk);
    FrmZborkaL->cmdDrukuj.Click();
    std::vector<std::string> linie;
    if (drukarka.Documents().empty())
      return linie;
    for (const std::string& l : drukarka.Documents().back().Texts())
      linie.push_back(l.rfind(MarginesWydruku, 0) == 0 ? l.substr(MarginesWydruku.size()) : l);
    return linie;
  }

  // The contribution set of March as its build leaves it: NOWAK's record with
  // the Labour Fund and FGŚP base `podstawa`, without the fingerprints of the
  // files it was built from (a set taken as it stands).
  static void ZapiszZbiorMarca(double podstawa) {
    RekordRCP r;
    r.Nazwisko = "NOWAK";
    r.Imie = "JAN";
    r.Pesel = "80051512341";
    r.KodUbezpieczenia = "011000";
    r.PodstawaZUS = r.PodstawaChorobowa = r.PodstawaFP = r.PodstawaFGSP = podstawa;
    r.FlagaEmerytalna = r.FlagaRentowa = r.FlagaChorobowa = r.FlagaZdrowotna = 1;
    const std::string sciezka = SciezkaZbioruRCP("0903");
    std::filesystem::create_directories(platform::LinuxPath(sciezka).parent_path());
    platform::RecordWriter plik(sciezka);
    ZapiszRekordRCP(plik, r);
  }

  std::vector<std::string> Podglad() {
    FrmZborkaL->CmdPodglad.Click();
    std::vector<std::string> linie;
    for (int i = 0; i < FrmZborkaL->LstPodgladZbiorowkiL.ListCount(); ++i)
      linie.push_back(FrmZborkaL->LstPodgladZbiorowkiL.List(i));
    return linie;
  }

  WartosciStawek stawki = StawkiMarca2009();  // written as the list year's record
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

// Title, ruling, six headings and ruling come before the blocks.
constexpr std::size_t kPoczatekBlokow = 9;

TEST_F(ZbiorkaListTest, AListWithoutSumsIsLeftOutAndTheTotalsEqualTheOtherList) {
  ZapiszSumy("ADM", SumyAdministracji());
  ZapiszSumy("INNA", SumyAdministracji());
  const std::vector<std::string> w = Wydruk();

  ASSERT_GT(w.size(), kPoczatekBlokow + 13);
  EXPECT_EQ(w[0], " Zbiorówka z list płac grupa A  za miesiac 03 2009r.");
  EXPECT_EQ(w[1], kPodwojnaZbiorki);
  EXPECT_EQ(w[2],
            "|Ilosc.Dni| Kwoty  |   PLACA  |   D O D A T K I  |   PLACA  |"
            "     P  O  T  R  A  C  E  N  I  A      |Placa     |  R A Z E M|");
  EXPECT_EQ(w[8], kPodwojnaZbiorki);
  const std::vector<std::string> blok(w.begin() + kPoczatekBlokow, w.begin() + kPoczatekBlokow + 5);
  EXPECT_EQ(blok[0],
            "|     3,00|  120,50|   3200,00|       - |      - |   2900,00|       - "
            "|       - |       - |       - |        - |         - |");
  EXPECT_EQ(blok[2],
            "|         |      - |        - |       - |      - |   3200,00|       - "
            "|       - |       - |    30,00|        - |         - |");
  EXPECT_EQ(blok[3],
            "|         |      - |        - |       - |      - |        - |       - "
            "|       - |       - |   250,00|        - |        -  |");
  EXPECT_EQ(blok[4],
            "|  2/1.5  |        |        - |       - |      - |        - |       - "
            "|       - |       - |       - |        - |ADM        ");
  EXPECT_EQ(w[kPoczatekBlokow + 5], kPojedynczaZbiorki);
  EXPECT_EQ(w[kPoczatekBlokow + 6], kPodwojnaZbiorki);
  const std::vector<std::string> razem(w.begin() + kPoczatekBlokow + 7,
                                       w.begin() + kPoczatekBlokow + 12);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(razem[i], blok[i]);
  EXPECT_EQ(razem[3],
            "|         |      - |        - |       - |      - |        - |       - "
            "|       - |       - |   250,00|        - |         - |");
  EXPECT_EQ(razem[4],
            "|  2/1.5  |        |        - |       - |      - |        - |       - "
            "|       - |       - |       - |        - |Razem Listy");
  EXPECT_EQ(w[kPoczatekBlokow + 12], kPodwojnaZbiorki);
}

// List BUD of the set has March computed (its card file is there) but its
// payroll list not printed (no sums file): the totals leave it out, so under the
// lists' totals and under the closing block the printout and the preview say
// which list and that the totals are incomplete, and the window says it on
// screen. List INNA, of another set, and a list with no computed month are not
// named.
TEST_F(ZbiorkaListTest, AListComputedButNotPrintedIsNamedUnderEveryTotal) {
  ZapiszSumy("ADM", SumyAdministracji());
  const std::vector<RekordKarty> karta = {
      testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009")};
  testkit::ZapiszKarty(SciezkaPlikuKart("BUD", "0903"), karta);
  testkit::ZapiszKarty(SciezkaPlikuKart("INNA", "0903"), karta);
  const std::vector<std::string> uwaga = {
      " UWAGA: Sumy są niepełne: nie obejmują listy płac BUD.",
      " Miesiąc 03 2009 tej listy jest policzony, ale lista płac nie została wydrukowana."};
  const std::string komunikat =
      "Sumy są niepełne: nie obejmują listy płac BUD.\n"
      "Miesiąc 03 2009 tej listy jest policzony, ale lista płac nie została wydrukowana.\n"
      "Wydrukuj tę listę płac, a potem zbiorówkę ponownie.";

  const std::vector<std::string> w = Wydruk(true);
  dialogi.Answer(answer::kOk);
  const std::vector<std::string> podglad = Podglad();

  for (const std::vector<std::string>* linie : {&w, &podglad}) {
    // Under the totals block: its ruling, then the note.
    const auto razem = std::find_if(linie->begin(), linie->end(), [](const std::string& l) {
      return l.find("|Razem Listy") != std::string::npos;
    });
    ASSERT_LT(std::distance(linie->begin(), razem) + 3, static_cast<long>(linie->size()));
    EXPECT_EQ(razem[1], kPodwojnaZbiorki);
    EXPECT_EQ(std::vector<std::string>(razem + 2, razem + 4), uwaga);
    // Under the closing block's last total.
    const auto skladki = std::find_if(linie->begin(), linie->end(), [](const std::string& l) {
      return l.find("Razem składki ubezpieczeniowe zakładu") != std::string::npos;
    });
    ASSERT_LT(std::distance(linie->begin(), skladki) + 2, static_cast<long>(linie->size()));
    EXPECT_EQ(std::vector<std::string>(skladki + 1, skladki + 3), uwaga);
    // The two lines of the note, and the funds' own: no set of March was built.
    EXPECT_EQ(std::count_if(linie->begin(), linie->end(),
                            [](const std::string& l) { return l.find("UWAGA") == 1; }),
              3);
  }
  ASSERT_EQ(dialogi.Shown().size(), 3u);  // the printer question, then the two notes
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(dialogi.Shown()[i].prompt, komunikat);
    EXPECT_EQ(dialogi.Shown()[i].title, "Zbiorówka z list płac");
    EXPECT_EQ(dialogi.Shown()[i].style, platform::mb::kExclamation);
  }
}

// List ADM of March with two employees paid 1 000,00 each and an owner
// without pay whose card records her own health contribution of 432,54, which
// she pays herself: the list printed, the summary's block of ADM and its totals
// give after deductions, net and to pay what the employees are paid, 2 000,00,
// and the health contribution 432,54 on the NFZ.
TEST_F(ZbiorkaListTest, AnOwnerWithoutPayLowersNoTotalOfWhatIsPaid) {
  std::vector<RekordKarty> karty;
  for (const char* nazwisko : {"NOWAK", "KOWALSKI"}) {
    RekordKarty k = testkit::Karta(nazwisko, "JAN", "80051512341", "15-03-2009");
    k.Zasadnicza = 1000;
    k.Brutto = 1000;
    k.DoWyplaty = 1000;
    karty.push_back(k);
  }
  RekordKarty wlascicielka = testkit::Karta("WIŚNIEWSKA", "EWA", "75010112345", "15-03-2009");
  wlascicielka.KodUbezpieczenia = "051000";
  wlascicielka.PodstawaZdrowotna = 4806;
  wlascicielka.KasaChorych = 432.54;
  karty.push_back(wlascicielka);
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), karty);
  SkrotListy = "ADM";
  NumerListy = "1";
  NazwaListy = platform::PadRight("Lista ADM", 33);
  OkresListy = "0903";
  LiczbaOsob = LiczbaWierszy = 3;
  {
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
  }

  const std::vector<std::string> w = Wydruk();

  ASSERT_GT(w.size(), kPoczatekBlokow + 13);
  const std::vector<std::string> blok(w.begin() + kPoczatekBlokow, w.begin() + kPoczatekBlokow + 5);
  const std::vector<std::string> razem(w.begin() + kPoczatekBlokow + 7,
                                       w.begin() + kPoczatekBlokow + 12);
  for (const std::vector<std::string>* b : {&blok, &razem}) {
    EXPECT_EQ(platform::Right((*b)[0], 23), "   2000,00|    2000,00|") << "after deductions, net";
    EXPECT_EQ(platform::Right((*b)[1], 34), "|   432,54|        - |         - |") << "NFZ";
    EXPECT_EQ(platform::Right((*b)[3], 12), "    2000,00|") << "to pay";
  }
  EXPECT_EQ(
      std::count_if(w.begin(), w.end(),
                    [](const std::string& l) { return l.find("-432,54") != std::string::npos; }),
      0);
}

// Two lists of the set computed and neither printed are named together.
TEST_F(ZbiorkaListTest, ListsComputedButNotPrintedAreNamedTogether) {
  const std::vector<RekordKarty> karta = {
      testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009")};
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), karta);
  testkit::ZapiszKarty(SciezkaPlikuKart("BUD", "0903"), karta);

  const std::vector<std::string> w = Wydruk(true);

  EXPECT_EQ(
      std::count(w.begin(), w.end(), " UWAGA: Sumy są niepełne: nie obejmują list płac ADM, BUD."),
      2);
  EXPECT_EQ(std::count(w.begin(), w.end(),
                       " Miesiąc 03 2009 tych list jest policzony, ale listy płac nie zostały "
                       "wydrukowane."),
            2);
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt,
            "Sumy są niepełne: nie obejmują list płac ADM, BUD.\n"
            "Miesiąc 03 2009 tych list jest policzony, ale listy płac nie zostały wydrukowane.\n"
            "Wydrukuj te listy płac, a potem zbiorówkę ponownie.");
}

// The line holding `tekst` and those after it, up to `ile` lines in all.
std::vector<std::string> LiniePo(const std::vector<std::string>& linie, const std::string& tekst,
                                 std::size_t ile) {
  std::size_t od = 0;
  while (od < linie.size() && linie[od].find(tekst) == std::string::npos)
    ++od;
  std::vector<std::string> wynik;
  for (std::size_t i = od; i < linie.size() && i < od + ile; ++i)
    wynik.push_back(linie[i]);
  return wynik;
}

// An hours or additional-payments line of Kowalski paying 500,00, or paying
// nothing, as the pages keep a line for every pay record.
RekordListyDodatkowej LiniaDodatkowa(double kwota) {
  RekordListyDodatkowej l;
  l.Nazwisko = "Kowalski";
  l.Imie = "Jan";
  l.Pesel = "85031512345";
  l.StawkaPodatku = .18;
  l.Brutto = kwota;
  l.Kwota1 = kwota;
  return l;
}

// BUD's hours list and ADM's additional payments have March lines that pay,
// but neither list was printed (no sums file); ADM's hours list pays nothing;
// BUD's additional payments, cut inside a line, cannot be read and may pay.
// Each section names the lists it lacks under its total, the closing block
// names them all, and the window says so; the lists' totals, whole, say
// nothing. With the sections not asked for, the closing block's totals leave
// out both kinds of list, and it says so of each, once. Whether or not the
// sections are asked for, each person's funds are judged on his whole month,
// lines included, so the cut file keeps the month's funds from being read:
// the Labour Fund and the FGŚP are the lists' sums, and the block says so.
TEST_F(ZbiorkaListTest, LineListsWithAmountsButNotPrintedAreNamedUnderTheirSections) {
  const std::string kUwagaFunduszy =
      " UWAGA: Fundusz Pracy i FGŚP to sumy wydruków list: pliku miesiąca nie można odczytać "
      "(błąd nr 62), deklaracja może się różnić.";
  ZapiszSumy("ADM", SumyAdministracji());
  const auto sciezka = [](RodzajListyDodatkowej rodzaj, const std::string& skrot) {
    return SciezkaListyDodatkowej(rodzaj, skrot, "0903");
  };
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kGodziny, "BUD"),
                                {LiniaDodatkowa(0), LiniaDodatkowa(500)});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kGodziny, "ADM"),
                                {LiniaDodatkowa(0)});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kDodatki, "ADM"),
                                {LiniaDodatkowa(500)});
  folder.WriteFile("ORVETA\\Dodatki\\BUDDod0903.dta", "\"Kowalski\",\"Jan\"\r\n");
  const std::vector<std::string> bezSekcji = Wydruk();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  std::vector<std::string> uwagi;
  std::copy_if(bezSekcji.begin(), bezSekcji.end(), std::back_inserter(uwagi),
               [](const std::string& l) { return l.find("UWAGA") != std::string::npos; });
  EXPECT_EQ(uwagi, (std::vector<std::string>{
                       kUwagaFunduszy,
                       " UWAGA: Razem nie obejmuje list godzin tego miesiąca: nie zaznaczono "
                       "sum z godzin.",
                       " UWAGA: Razem nie obejmuje list dodatków tego miesiąca: nie zaznaczono "
                       "sum z dodatków."}));
  FrmZborkaL->Check1.SetValue(1);
  FrmZborkaL->Check2.SetValue(1);
  const std::vector<std::string> godzin = {
      " UWAGA: Sumy są niepełne: nie obejmują listy godzin BUD.",
      " Miesiąc 03 2009 tej listy jest policzony, ale lista godzin nie została wydrukowana."};
  const std::vector<std::string> dodatkow = {
      " UWAGA: Sumy są niepełne: nie obejmują list dodatków ADM, BUD.",
      " Miesiąc 03 2009 tych list jest policzony, ale listy dodatków nie zostały wydrukowane."};

  const std::vector<std::string> w = Wydruk(true);
  dialogi.Answer(answer::kOk);
  const std::vector<std::string> podglad = Podglad();

  for (const std::vector<std::string>* linie : {&w, &podglad}) {
    const std::vector<std::string> sumaGodzin = LiniePo(*linie, "Suma godzin", 4);
    ASSERT_EQ(sumaGodzin.size(), 4u);
    EXPECT_EQ(sumaGodzin[1], kPodwojnaZbiorki);
    EXPECT_EQ(std::vector<std::string>(sumaGodzin.begin() + 2, sumaGodzin.end()), godzin);
    const std::vector<std::string> sumaDodatkow = LiniePo(*linie, "Suma dodatkow", 4);
    ASSERT_EQ(sumaDodatkow.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(sumaDodatkow.begin() + 2, sumaDodatkow.end()), dodatkow);
    const std::vector<std::string> koniec =
        LiniePo(*linie, " Razem składki ubezpieczeniowe zakładu", 5);
    ASSERT_EQ(koniec.size(), 5u);
    EXPECT_EQ(koniec[1], godzin[0]);
    EXPECT_EQ(koniec[2], godzin[1]);
    EXPECT_EQ(koniec[3], dodatkow[0]);
    EXPECT_EQ(koniec[4], dodatkow[1]);
    EXPECT_EQ(std::count_if(linie->begin(), linie->end(),
                            [](const std::string& l) { return l.find("UWAGA") == 1; }),
              5);
  }
  ASSERT_EQ(dialogi.Shown().size(), 4u);
  for (std::size_t i : {2u, 3u})
    EXPECT_EQ(dialogi.Shown()[i].prompt,
              "Sumy są niepełne: nie obejmują listy godzin BUD.\n"
              "Miesiąc 03 2009 tej listy jest policzony, ale lista godzin nie została "
              "wydrukowana.\n"
              "Sumy są niepełne: nie obejmują list dodatków ADM, BUD.\n"
              "Miesiąc 03 2009 tych list jest policzony, ale listy dodatków nie zostały "
              "wydrukowane.\n"
              "Wydrukuj te listy, a potem zbiorówkę ponownie.");
}

// ADM's payroll list, its hours and its additional payments are printed: the
// summary is the one of sums files written before their source was
// fingerprinted, character for character, and says nothing. Then each source
// changes (a card and a line paying 600,00 instead of 500,00): the summary
// still adds the sums of the printouts, but under each part's total and under
// the closing block it names the list changed after its printout. Printed
// again, the list is current and named no more.
TEST_F(ZbiorkaListTest, AListChangedAfterItsPrintoutIsNamedUntilPrintedAgain) {
  RekordKarty karta = KartaListyADM();
  const auto sciezka = [](RodzajListyDodatkowej rodzaj) {
    return SciezkaListyDodatkowej(rodzaj, "ADM", "0903");
  };
  const auto drukujListe = [&] {
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
  };
  const auto drukujGodziny = [&] {
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
  };
  const auto drukujDodatki = [&] {
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    frmDrukujDodatki->cmdDrukujDodatki.Click();
  };
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kGodziny), {LiniaDodatkowa(500)});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kDodatki), {LiniaDodatkowa(500)});
  ZapiszZbiorMarca(2000);
  drukujListe();
  drukujGodziny();
  drukujDodatki();
  FrmZborkaL->Check1.SetValue(1);
  FrmZborkaL->Check2.SetValue(1);
  const std::size_t pytania = dialogi.Shown().size();

  const std::vector<std::string> biezace = Wydruk();
  for (const std::string& sumy :
       {SciezkaPlikuSum("ADM", "0903"), SciezkaPlikuSumGodzin("ADM", "0903"),
        SciezkaPlikuSumDodatkow("ADM", "0903")})
    platform::Kill(SciezkaOdciskuSum(sumy));
  EXPECT_EQ(Wydruk(), biezace) << "without fingerprints";
  EXPECT_TRUE(std::none_of(biezace.begin(), biezace.end(), [](const std::string& l) {
    return l.find("UWAGA") != std::string::npos;
  }));
  EXPECT_EQ(dialogi.Shown().size(), pytania + 2) << "the printer questions alone";

  drukujListe();
  drukujGodziny();
  drukujDodatki();
  karta.Zasadnicza = 1200;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kGodziny), {LiniaDodatkowa(600)});
  testkit::ZapiszListeDodatkowa(sciezka(RodzajListyDodatkowej::kDodatki), {LiniaDodatkowa(600)});
  const std::size_t przedZmiana = dialogi.Shown().size();
  const std::vector<std::string> zmienione = Wydruk(true);

  const auto uwaga = [](const std::string& rodzaj) {
    return std::vector<std::string>{
        " UWAGA: Sumy są nieaktualne: lista " + rodzaj + " ADM została zmieniona po wydruku.",
        " Zbiorówka obejmuje sumy miesiąca 03 2009 tej listy sprzed zmiany."};
  };
  const std::vector<std::string> razemListy = LiniePo(zmienione, "|Razem Listy", 4);
  ASSERT_EQ(razemListy.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(razemListy.begin() + 2, razemListy.end()), uwaga("płac"));
  const std::vector<std::string> sumaGodzin = LiniePo(zmienione, "Suma godzin", 4);
  ASSERT_EQ(sumaGodzin.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sumaGodzin.begin() + 2, sumaGodzin.end()), uwaga("godzin"));
  const std::vector<std::string> sumaDodatkow = LiniePo(zmienione, "Suma dodatkow", 4);
  ASSERT_EQ(sumaDodatkow.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sumaDodatkow.begin() + 2, sumaDodatkow.end()),
            uwaga("dodatków"));
  std::vector<std::string> bezUwag;
  std::copy_if(zmienione.begin(), zmienione.end(), std::back_inserter(bezUwag),
               [](const std::string& l) {
                 return l.rfind(" UWAGA: ", 0) != 0 && l.rfind(" Zbiorówka obejmuje", 0) != 0 &&
                        l.find("Fundusz") == std::string::npos &&
                        l.find("Razem składki") == std::string::npos;
               });
  std::vector<std::string> biezaceBezFunduszy;
  std::copy_if(biezace.begin(), biezace.end(), std::back_inserter(biezaceBezFunduszy),
               [](const std::string& l) {
                 return l.find("Fundusz") == std::string::npos &&
                        l.find("Razem składki") == std::string::npos;
               });
  // The Labour Fund and the FGŚP are the declaration of the set as built.
  EXPECT_EQ(bezUwag, biezaceBezFunduszy) << "the sums of the printouts, as before the change";
  ASSERT_EQ(dialogi.Shown().size(), przedZmiana + 2);
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Sumy są nieaktualne: lista płac ADM została zmieniona po wydruku.\n"
            "Zbiorówka obejmuje sumy miesiąca 03 2009 tej listy sprzed zmiany.\n"
            "Sumy są nieaktualne: lista godzin ADM została zmieniona po wydruku.\n"
            "Zbiorówka obejmuje sumy miesiąca 03 2009 tej listy sprzed zmiany.\n"
            "Sumy są nieaktualne: lista dodatków ADM została zmieniona po wydruku.\n"
            "Zbiorówka obejmuje sumy miesiąca 03 2009 tej listy sprzed zmiany.\n"
            "Wydrukuj te listy, a potem zbiorówkę ponownie.");

  drukujListe();
  drukujGodziny();
  drukujDodatki();
  const std::vector<std::string> ponownie = Wydruk();
  EXPECT_TRUE(std::none_of(ponownie.begin(), ponownie.end(), [](const std::string& l) {
    return l.find("UWAGA") != std::string::npos;
  }));
  EXPECT_NE(ponownie, biezace) << "the sums of the new printouts";
}

// A printout killed between its sums file and their record leaves the new
// sums beside the record of the printout before: what they were printed from
// is unknown, and the summary names them until the list is printed again.
TEST_F(ZbiorkaListTest, SumsBesideTheRecordOfAnotherPrintoutAreNamed) {
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {KartaListyADM()});
  ZapiszZbiorMarca(1500);
  {
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
  }
  const auto drukujGodziny = [&](double kwota) {
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "0903"),
        {LiniaDodatkowa(kwota)});
    testkit::PrinterCapture lista;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
  };
  drukujGodziny(500);
  const std::string zapisPrzed = folder.ReadFile("ORVETA\\sumy\\GADM0903.dta.odc");
  drukujGodziny(600);
  folder.WriteFile("ORVETA\\sumy\\GADM0903.dta.odc", zapisPrzed);
  FrmZborkaL->Check1.SetValue(1);

  Wydruk(true);

  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Sumy listy godzin ADM nie odpowiadają zapisowi ich wydruku (przerwany zapis).\n"
            "Nie wiadomo, z jakiego stanu listy je wydrukowano: wydrukuj tę listę ponownie.\n"
            "Wydrukuj tę listę godzin, a potem zbiorówkę ponownie.");
  drukujGodziny(600);
  const std::size_t przed = dialogi.Shown().size();
  Wydruk();
  EXPECT_EQ(dialogi.Shown().size(), przed + 1) << "printed again: the printer question alone";
}

// The Labour Fund and the FGŚP are the declaration of the month's set as
// built, of ADM's card of 3 200: 2,45 % = 78,40 and 0,10 % = 3,20, not the
// 70,00 and 3,00 of the list's sums.
TEST_F(ZbiorkaListTest, ClosingBlockWithoutSectionsTakesTheListsAloneAndEndsTheDocument) {
  ZapiszSumy("ADM", SumyAdministracji());
  RekordKarty karta = testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009");
  karta.PodstawaZUS = karta.Brutto = 3200;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  ZapiszZbiorMarca(3200);
  const std::vector<std::string> w = Wydruk();
  const std::vector<std::string> koniec(w.end() - 18, w.end());
  EXPECT_EQ(koniec,
            (std::vector<std::string>{
                " Podstawa ZUS Razem                                        =    3200,00 zł",
                " Podstawa do NFZ Razem                                     =    2800,00 zł",
                " Składka zdrowotna od pracownika                           =      30,00 zł",
                " Składka zdrowotna na NFZ razem                            =     180,00 zł",
                " Składka zdrowotna do odprowadzenia                        =     210,00 zł",
                " Razem podatek należny                                     =     250,00 zł",
                " Składka zakładu na Fundusz Pracy                     2,45% =     78,40 zł",
                " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,100% =      3,20 zł",
                " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.",
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    208,01 zł",
                " Składka zakładu na ubezpieczenie emerytalne          9,76% =    312,32 zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     53,44 zł",
                " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
                " Razem składki ubezpieczeniowe zakładu pracy                =    655,37 zł",
                kPodwojnaZbiorki,
                "",
                "",
                "     Sprawdził .......................",
            }));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

TEST_F(ZbiorkaListTest, ASetWithoutListsPrintsATotalsBlockOfPlaceholdersWithCountZero) {
  ZapiszRejestrList({ListaZestawu("ADM", "B")});
  // The settings file names set "A"; a registry without lists of it is an empty set.
  const std::vector<std::string> w = Wydruk();
  EXPECT_EQ(w[kPoczatekBlokow], kPodwojnaZbiorki);
  EXPECT_EQ(w[kPoczatekBlokow + 5],
            "|  0/0    |        |        - |       - |      - |        - "
            "|       - |       - |       - |       - |        - |Razem Listy");
  EXPECT_EQ(w[kPoczatekBlokow + 7],
            " Podstawa ZUS Razem                                        =       0,00 zł");
  EXPECT_EQ(LiczbaList, 0);
}

TEST_F(ZbiorkaListTest, AnEmptySetLetterBelongsToEverySet) {
  ZapiszRejestrList({ListaZestawu("ADM", "")});
  ZapiszSumy("ADM", SumyAdministracji());
  const std::vector<std::string> w = Wydruk();
  EXPECT_EQ(LiczbaList, 1);
  EXPECT_EQ(platform::Right(w[kPoczatekBlokow + 4], 12), "|ADM        ");
}

TEST_F(ZbiorkaListTest, CountsAndEquivalentsKeepTheirLastOrFirstCharacters) {
  RekordSumListy s;
  s.IloscOsob = 1000;
  s.SumaEtatow = 12.125;
  s.SumaDniNieobecnosci = 0;
  s.PodatekOdZasilkowListy = 0;
  ZapiszSumy("ADM", s);
  const std::vector<std::string> w = Wydruk();
  EXPECT_EQ(w[kPoczatekBlokow + 4].substr(0, 20), "|000/12.12|        |");
  EXPECT_EQ(w[kPoczatekBlokow + 3].substr(0, 20), "|         |      - |");
}

TEST_F(ZbiorkaListTest, TheHoursSectionLeavesOutABaseOfZeroTheAdditionalOneKeepsIt) {
  ZapiszSumy("ADM", SumyAdministracji());
  RekordSumGodzin godziny;
  godziny.SumaBrutto = 500.0;
  godziny.SumaSkladkaEmerytalna = 48.8;
  godziny.SumaSkladkaRentowa = 7.5;
  godziny.SumaSkladkaChorobowa = 12.25;
  godziny.SumaPodstawaZdrowotna = 431.45;
  godziny.SumaPodatek = 40.0;
  ZapiszPlikSumGodzin(SciezkaPlikuSumGodzin("ADM", "0903"), godziny);
  RekordSumGodzin bezPodstawy;
  bezPodstawy.SumaBrutto = 0.0;
  ZapiszPlikSumGodzin(SciezkaPlikuSumGodzin("BUD", "0903"), bezPodstawy);
  RekordSumDodatkow dodatki;
  dodatki.SumaPodstawaZUS = 0.0;
  dodatki.SumaPole41 = 15.0;
  ZapiszPlikSumDodatkow(SciezkaPlikuSumDodatkow("BUD", "0903"), dodatki);
  FrmZborkaL->Check1.SetValue(1);
  FrmZborkaL->Check2.SetValue(1);

  const std::vector<std::string> w = Wydruk();
  const std::string naglowekGodzin =
      "|Podst.ZUS|Skla.Emer|Skla.Rent|Skla.Chor|RazemSkla|PodstaNFZ|Sklad.NFZ|Skla.Izdr| Podatek "
      "|Potraceni|Dowyplaty| ROR     |Godziny";
  const auto g = std::find(w.begin(), w.end(), naglowekGodzin);
  ASSERT_NE(g, w.end());
  EXPECT_EQ(*(g - 1), kPodwojnaZbiorki);
  const std::string liniaGodzin =
      "|   500,00|    48,80|     7,50|    12,25|    68,55|   431,45|     0,00|     0,00|    40,00"
      "|     0,00|     0,00|     0,00 ";
  EXPECT_EQ(*(g + 1), liniaGodzin + "ADM        ");
  EXPECT_EQ(*(g + 2), kPojedynczaZbiorki);
  EXPECT_EQ(*(g + 3), kPodwojnaZbiorki);
  EXPECT_EQ(*(g + 4), liniaGodzin + "Suma godzin");
  EXPECT_EQ(*(g + 5), kPodwojnaZbiorki);
  EXPECT_EQ(*(g + 6), kPodwojnaZbiorki);
  EXPECT_EQ(*(g + 7),
            "|Podst.ZUS|Skla.Emer|Skla.Rent|Skla.Chor|RazemSkla|PodstaNFZ|Sklad.NFZ|"
            "Skla.Izdr| Podatek |Potraceni|Dowyplaty| ROR     |Dodatki");
  EXPECT_EQ(*(g + 8), kPodwojnaZbiorki);
  const std::string liniaDodatkow =
      "|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00"
      "|    15,00|     0,00|     0,00 ";
  EXPECT_EQ(*(g + 9), liniaDodatkow + "BUD        ");
  EXPECT_EQ(*(g + 12), liniaDodatkow + "Suma dodatkow");
  EXPECT_EQ(*(g + 14),
            " Podstawa ZUS Razem                                        =    3700,00 zł");
  EXPECT_EQ(*(g + 19),
            " Razem podatek należny                                     =     290,00 zł");
}

// The amounts of a printout's employer contribution lines and their total.
std::vector<std::string> SkladkiZakladuWydruku(const std::vector<std::string>& w) {
  std::vector<std::string> kwoty;
  for (const std::string& l : w)
    if (l.find("Składka zakładu na") != std::string::npos ||
        l.find("Razem składki ubezpieczeniowe zakładu") != std::string::npos)
      kwoty.push_back(platform::Trim(l.substr(l.rfind('=') + 1)));
  return kwoty;
}

// 6,5 % of 100,10 is 6,5065: each of two employees' employer disability
// contributions rounds to 6,51, so the hours and the additional-payments list
// printouts give 13,02, where the rate of their base of 200,20 would give
// 13,01. The summary of the month, printed after them, gives every employer
// contribution as the list's own printout, whatever the list's group letter or
// its last employee's.
TEST_F(ZbiorkaListTest, TheSectionsGiveTheEmployerContributionsTheListPrintoutsGave) {
  UstawListeADMZMarca();
  RekordListyDodatkowej linia;
  linia.Imie = "Jan";
  linia.StawkaPodatku = .18;
  linia.Brutto = 100.10;
  linia.Kwota1 = 100.10;
  for (platform::Variant* kod : {&linia.Godziny1, &linia.Godziny2, &linia.Godziny3, &linia.Godziny4,
                                 &linia.Godziny5, &linia.Godziny6, &linia.Godziny7})
    *kod = "000";
  RekordListyDodatkowej druga = linia;
  linia.Nazwisko = "Kowalski";
  druga.Nazwisko = "Nowak";
  RekordOsoby ostatnia = testkit::Osoba("Nowak", "Anna", "78050312345", 1);
  ostatnia.Grupa = "u";
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
  ZapiszPlikOsob(SciezkaPlikuOsob("ADM"), kTymczasowyOsob, {ostatnia});
  const std::function<void()> godziny = [] { frmPodgladGodzin->cmdDrukujListeG.Click(); };
  const std::function<void()> dodatki = [] {
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    frmDrukujDodatki->cmdDrukujDodatki.Click();
  };
  struct Przypadek {
    const char* opis;
    RodzajListyDodatkowej rodzaj;
    std::string grupa;  // the registry's
    std::vector<std::string> skladki;
  };
  const std::vector<std::string> grupaA = {"4,90 zł", "0,20 zł", "13,02 zł", "19,54 zł",
                                           "3,34 zł", "0,00 zł", "41,00 zł"};
  for (const Przypadek& p : {
           Przypadek{"hours, group a", RodzajListyDodatkowej::kGodziny, "a", grupaA},
           Przypadek{"additional payments, group a", RodzajListyDodatkowej::kDodatki, "a", grupaA},
           // A contract list pays the Labour Fund of the people the month's rule charges.
           Przypadek{"hours, no group, the last employee's u", RodzajListyDodatkowej::kGodziny, " ",
                     grupaA},
           // A teachers' list pays no bridging pension on additional payments, as
           // the payroll charges none.
           Przypadek{"additional payments, group N", RodzajListyDodatkowej::kDodatki, "N", grupaA},
       }) {
    SCOPED_TRACE(p.opis);
    RekordListy lista = ListaZestawu("ADM", "A");
    lista.Grupa = p.grupa;
    ZapiszRejestrList({lista});
    GrupaListy = platform::LCase(p.grupa);  // as choosing the list sets it
    // The printout windows are opened for the list as it is now chosen.
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(p.rodzaj, "ADM", "0903"), {linia, druga});
    const auto skladkiWydruku = [&](const std::function<void()>& drukuj) {
      testkit::PrinterCapture wydruk;
      drukuj();
      return SkladkiZakladuWydruku(wydruk.Texts());
    };
    dialogi.Answer(answer::kYes).Type("");
    EXPECT_EQ(skladkiWydruku(p.rodzaj == RodzajListyDodatkowej::kGodziny ? godziny : dodatki),
              p.skladki);

    FrmZborkaL->Check1.SetValue(p.rodzaj == RodzajListyDodatkowej::kGodziny ? 1 : 0);
    FrmZborkaL->Check2.SetValue(p.rodzaj == RodzajListyDodatkowej::kDodatki ? 1 : 0);
    dialogi.Answer(answer::kYes);
    EXPECT_EQ(skladkiWydruku([] { FrmZborkaL->cmdDrukuj.Click(); }), p.skladki);
    platform::Kill(p.rodzaj == RodzajListyDodatkowej::kGodziny
                       ? SciezkaPlikuSumGodzin("ADM", "0903")
                       : SciezkaPlikuSumDodatkow("ADM", "0903"));
    // Each case's month is its one list: the summary's Labour Fund and FGŚP are
    // the declaration of the whole month.
    platform::Kill(SciezkaListyDodatkowej(p.rodzaj, "ADM", "0903"));
  }
}

// The closing block gives each employer contribution of a payroll list as the
// sum of the per-person amounts its printout wrote, not the rate times the
// list's base. A list of 35 000 whose employee of 30 000 has 12 600 of room
// left under the yearly ceiling: pension 1 229,76 + 488,00 (the employee's
// own, which the employer matches), not 9,76 % of 35 000 = 3 416,00. Ten
// employees of 1 001: pension 97,70 and accident 16,72 each, 977,00 and
// 167,20, where the rate of 10 010 gives 976,98 and 167,17. (The Labour Fund
// and the FGŚP are the set's declaration, not the lists' sums.)
TEST_F(ZbiorkaListTest, TheEmployerContributionsAreTheSumsOfThePerPersonAmountsTheListsPrinted) {
  struct Przypadek {
    const char* opis;
    double podstawa, fp, fgsp, rentowa, emerytalna, wypadkowa;
    std::vector<std::string> linie;
  };
  for (const Przypadek& p : {
           Przypadek{
               "ceiling",
               35000,
               857.50,
               35.00,
               1144.00,
               1717.76,
               584.50,
               {
                   " Składka zakładu na ubezpieczenie rentowe             6,50% =   1144,00 zł",
                   " Składka zakładu na ubezpieczenie emerytalne          9,76% =   1717,76 zł",
                   " Składka zakładu na ubezpieczenie wypadkowe           1,67% =    584,50 zł",
                   " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
               }},
           Przypadek{
               "ten employees of 1 001",
               10010,
               245.24,
               10.01,
               650.70,
               977.00,
               167.20,
               {
                   " Składka zakładu na ubezpieczenie rentowe             6,50% =    650,70 zł",
                   " Składka zakładu na ubezpieczenie emerytalne          9,76% =    977,00 zł",
                   " Składka zakładu na ubezpieczenie wypadkowe           1,67% =    167,20 zł",
                   " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
               }},
       }) {
    SCOPED_TRACE(p.opis);
    RekordSumListy sumy;
    sumy.SumaPodstawaZUS = p.podstawa;
    sumy.SkladkaFP = p.fp;
    sumy.SkladkaFGSP = p.fgsp;
    sumy.SumaSklRentZP = p.rentowa;
    sumy.SumaSkladkaEmerytalna = p.emerytalna;
    sumy.SkladkaEmerytalnaPracodawcy = p.emerytalna;
    sumy.SkladkaWypadkowaPracodawcy = p.wypadkowa;
    sumy.SkladkaFEP = 0.0;
    ZapiszSumy("ADM", sumy);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes);
    FrmZborkaL->cmdDrukuj.Click();
    std::vector<std::string> w;
    for (const std::string& l : wydruk.Texts())
      w.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);
    const auto rentowa = std::find(w.begin(), w.end(), p.linie.front());
    ASSERT_NE(rentowa, w.end());
    EXPECT_EQ(std::vector<std::string>(rentowa, rentowa + 4), p.linie);
    const std::vector<std::string> podglad = Podglad();
    EXPECT_EQ(std::vector<std::string>(podglad.end() - 5, podglad.end() - 1), p.linie);
  }
}

// The hours list printed with one line (gross 500, tax 40) adds it to the
// summary; printed again once its gross is 0, its sums are empty and the
// summary no longer adds it.
TEST_F(ZbiorkaListTest, AnHoursListEmptiedAndPrintedAgainLeavesTheSummary) {
  ZapiszSumy("ADM", SumyAdministracji());
  SkrotListy = "ADM";
  OkresListy = "0903";
  RekordListyDodatkowej linia;
  linia.Nazwisko = "Kowalski";
  linia.Imie = "Jan";
  linia.Pesel = "85031512345";
  linia.StawkaPodatku = .18;
  linia.Brutto = 500.0;
  linia.Podatek = 40.0;
  const auto drukujGodziny = [&] {
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "0903"), {linia});
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
  };
  const auto zamkniecie = [&] {
    FrmZborkaL->Check1.SetValue(1);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes);
    FrmZborkaL->cmdDrukuj.Click();
    std::vector<std::string> w;
    for (const std::string& l : wydruk.Texts())
      if (l.find("Podstawa ZUS Razem") != std::string::npos ||
          l.find("Razem podatek należny") != std::string::npos ||
          l.find(" ADM        ") != std::string::npos)
        w.push_back(l.substr(3));
    return w;
  };
  drukujGodziny();
  const std::vector<std::string> zGodzinami = zamkniecie();
  ASSERT_EQ(zGodzinami.size(), 3u);
  EXPECT_EQ(zGodzinami[0].substr(0, 10), "|   500,00");
  EXPECT_EQ(zGodzinami[1],
            " Podstawa ZUS Razem                                        =    3700,00 zł");
  EXPECT_EQ(zGodzinami[2],
            " Razem podatek należny                                     =     290,00 zł");
  linia.Brutto = 0.0;
  linia.Podatek = 0.0;
  drukujGodziny();
  EXPECT_EQ(zamkniecie(),
            (std::vector<std::string>{
                " Podstawa ZUS Razem                                        =    3200,00 zł",
                " Razem podatek należny                                     =     250,00 zł"}));
}

// 12 345 678,90 is one digit wider than the base-pay column and 1 234 567,89
// one wider than the hours section's base column: each is printed whole and
// its column widens in every line of its table, so that the bars of the
// heading, the blocks and the totals stand one above the other, the spanning
// titles and the rulings widen with them, in the printout and the preview.
TEST_F(ZbiorkaListTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsWidenedTitle) {
  RekordSumListy administracja = SumyAdministracji();
  administracja.SumaZasadnicza = 12345678.90;
  ZapiszSumy("ADM", administracja);
  RekordSumGodzin godziny;
  godziny.SumaBrutto = 1234567.89;
  ZapiszPlikSumGodzin(SciezkaPlikuSumGodzin("ADM", "0903"), godziny);
  FrmZborkaL->Check1.SetValue(1);
  const auto bezOstatniej = [](std::vector<std::size_t> kreski) {
    kreski.pop_back();
    return kreski;
  };

  const std::vector<std::string> w = Wydruk();
  const std::vector<std::size_t> kreski = PozycjeKresek(w[3]);
  for (std::size_t i = 4; i < 8; ++i)
    EXPECT_EQ(PozycjeKresek(w[i]), kreski) << w[i];
  for (std::size_t kreska : PozycjeKresek(w[2]))
    EXPECT_NE(std::find(kreski.begin(), kreski.end(), kreska), kreski.end()) << w[2];
  EXPECT_EQ(w[2],
            "|Ilosc.Dni| Kwoty  |   PLACA   |   D O D A T K I  |   PLACA  |"
            "     P  O  T  R  A  C  E  N  I  A      |Placa     |  R A Z E M|");
  for (std::size_t blok : {kPoczatekBlokow, kPoczatekBlokow + 7}) {
    EXPECT_EQ(w[blok].substr(0, 32), "|     3,00|  120,50|12345678,90|");
    for (std::size_t i = blok; i < blok + 4; ++i)
      EXPECT_EQ(PozycjeKresek(w[i]), kreski) << w[i];
    EXPECT_EQ(PozycjeKresek(w[blok + 4]), bezOstatniej(kreski)) << w[blok + 4];
  }
  const std::string podwojna = "|" + std::string(129, '=') + "|";
  EXPECT_EQ(w[1], podwojna);
  EXPECT_EQ(w[kPoczatekBlokow + 5], "|" + std::string(129, '-') + "|");
  EXPECT_EQ(w[kPoczatekBlokow + 6], podwojna);

  const auto sekcja = std::find_if(
      w.begin(), w.end(), [](const std::string& l) { return l.rfind("|Podst.ZUS ", 0) == 0; });
  ASSERT_NE(sekcja, w.end());
  EXPECT_EQ(*(sekcja - 1), podwojna);
  EXPECT_EQ(*(sekcja + 1),
            "|1234567,89|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00|     0,00"
            "|     0,00|     0,00|     0,00|     0,00 ADM        ");
  EXPECT_EQ(PozycjeKresek(*(sekcja + 4)), bezOstatniej(PozycjeKresek(*sekcja)));
  EXPECT_EQ(PozycjeKresek(*(sekcja + 1)), bezOstatniej(PozycjeKresek(*sekcja)));
  EXPECT_EQ(w.back(), "     Sprawdził .......................");
  EXPECT_EQ(w[w.size() - 4], podwojna);

  const std::vector<std::string> p = Podglad();
  const std::string tytulPodgladu = FrmZborkaL->lstGlowaZbiorowki.List(3);
  EXPECT_EQ(p.front().substr(0, 32), "|     3,00|  120,50|12345678,90|");
  EXPECT_EQ(PozycjeKresek(p.front()), PozycjeKresek(tytulPodgladu)) << tytulPodgladu;
}

TEST_F(ZbiorkaListTest, NoAtThePrinterQuestionPrintsNothing) {
  ZapiszSumy("ADM", SumyAdministracji());
  dialogi.Answer(answer::kNo);
  FrmZborkaL->cmdDrukuj.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
  EXPECT_EQ(dialogi.Shown().size(), 1u);
}

TEST_F(ZbiorkaListTest, APayerThatIsNoPlainNameStopsBeforeAnyLine) {
  testkit::ZapiszUstawieniaPlatnika(folder.Text(), "..", "15-03-2009");
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  FrmZborkaL->cmdDrukuj.Click();
  EXPECT_TRUE(drukarka.Texts().empty());
  EXPECT_EQ(dialogi.Shown().back().prompt, "Błąd nr.52 w linii 1");
}

// The preview's Labour Fund and FGŚP are the set's declaration, of ADM's card
// of 3 200, as the printout's.
TEST_F(ZbiorkaListTest, ThePreviewReplacesItselfAndShowsTheDeclaredFundContributions) {
  ZapiszSumy("ADM", SumyAdministracji());
  RekordKarty karta = testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009");
  karta.PodstawaZUS = karta.Brutto = 3200;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  ZapiszZbiorMarca(3200);
  Podglad();
  const std::vector<std::string> p = Podglad();
  EXPECT_EQ(FrmZborkaL->lstGlowaZbiorowki.ListCount(), 8);
  EXPECT_EQ(FrmZborkaL->lstGlowaZbiorowki.List(0), " Zbiorówka z list płac zestaw A 0903");
  EXPECT_EQ(p.front(),
            "|     3,00|  120,50|   3200,00|       - |      - |   2900,00|       - "
            "|       - |       - |       - |        - |         - |");
  EXPECT_EQ(std::count(p.begin(), p.end(), kPodwojnaZbiorki), 2);
  const std::vector<std::string> koniec(p.end() - 15, p.end());
  EXPECT_EQ(koniec[5],
            " Razem podstawa podatku                                    =    2900,00 zł");
  EXPECT_EQ(koniec[7],
            " Składka zakładu na Fundusz Pracy                     2,45% =     78,40 zł");
  EXPECT_EQ(koniec[8],
            " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,100% =      3,20 zł");
  EXPECT_EQ(koniec[9], " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.");
  EXPECT_EQ(koniec[14],
            " Razem składki ubezpieczeniowe zakładu pracy                =    655,37 zł");
}

// A set file of March that ends inside its record is no declaration: the
// Labour Fund and FGŚP are the month's by the rule, of ADM's card of 3 200,
// and the line under them says the set cannot be read, folded at a blank
// within the 130 characters of the rulings.
TEST_F(ZbiorkaListTest, ASetThatCannotBeReadIsNamedUnderTheMonthsOwnFunds) {
  ZapiszSumy("ADM", SumyAdministracji());
  RekordKarty karta = testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009");
  karta.PodstawaZUS = karta.Brutto = 3200;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  folder.WriteFile("ORVETA\\zus\\rcp0903.dta", "\" 1\"\r\n\"NOWAK\"\r\n");

  EXPECT_EQ(LiniePo(Wydruk(), " Składka zakładu na Fundusz Pracy", 4),
            (std::vector<std::string>{
                " Składka zakładu na Fundusz Pracy                     2,45% =     78,40 zł",
                " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,100% =      3,20 zł",
                " UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: zbioru "
                "RCP za miesiąc 03-2009 nie można odczytać (błąd nr",
                " 62).",
            }));
}

// With the hours section asked for, the lists' own fund contributions and the
// hours lists' contributions, each as its own printout has it, make every
// line; the total is their sum, and the preview shows what is printed. The
// hours sums files keep no employer's disability, as files written before it
// was kept: it is the rate of their base.
TEST_F(ZbiorkaListTest, TheContributionLinesAddUpToTheirTotalInPreviewAndPrintout) {
  RekordSumListy administracja = SumyAdministracji();
  administracja.SkladkaFEP = 12.5;
  ZapiszSumy("ADM", administracja);
  RekordKarty karta = testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009");
  karta.PodstawaZUS = karta.Brutto = 3200;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  ZapiszZbiorMarca(3200);
  RekordSumGodzin godziny;
  godziny.SumaBrutto = 500.0;
  ZapiszPlikSumGodzin(SciezkaPlikuSumGodzin("ADM", "0903"), godziny);
  RekordSumGodzin budowa;
  budowa.SumaBrutto = 333.33;
  ZapiszPlikSumGodzin(SciezkaPlikuSumGodzin("BUD", "0903"), budowa);
  FrmZborkaL->Check1.SetValue(1);

  const std::vector<std::string> oczekiwane = {
      " Składka zakładu na Fundusz Pracy                     2,45% =     78,40 zł",
      " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,100% =      3,20 zł",
      " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji.",
      " Składka zakładu na ubezpieczenie rentowe             6,50% =    262,18 zł",
      " Składka zakładu na ubezpieczenie emerytalne          9,76% =    393,65 zł",
      " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     67,36 zł",
      " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =    12,50 zł",
      " Razem składki ubezpieczeniowe zakładu pracy                =    817,29 zł",
  };
  const std::vector<std::string> w = Wydruk();
  const auto fpWydruku = std::find(w.begin(), w.end(), oczekiwane[0]);
  ASSERT_NE(fpWydruku, w.end());
  EXPECT_EQ(std::vector<std::string>(fpWydruku, fpWydruku + 8), oczekiwane);
  EXPECT_EQ(*(fpWydruku - 6),
            " Podstawa ZUS Razem                                        =    4033,33 zł");
  const std::vector<std::string> p = Podglad();
  EXPECT_EQ(std::vector<std::string>(p.end() - 8, p.end()), oczekiwane);
}

// Two employees of 1 000,00 on the list's hours and additional payments:
// Nowak insured, Kowalski with his pension and disability switches off, who
// owes no FGŚP. Each printout charges the FGŚP on Nowak's 1 000,00 alone:
// 0,10 % = 1,00, where the rate of the list's base of 2 000,00 would give 2,00;
// the summary's is the month's declaration, 1,00, as the sums file keeps it,
// and still when a sums file written before the FGŚP was kept would give the
// rate of its base, 2,00.
TEST_F(ZbiorkaListTest, TheSectionsTakeTheFgspTheListPrintoutsCharged) {
  UstawListeADMZMarca();
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  RekordPlacy bezUbezpieczenia = testkit::Placa("Kowalski", "Jan", "80010112345", 1);
  bezUbezpieczenia.Emerytalna = 0;
  bezUbezpieczenia.Rentowa = 0;
  ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac,
                 {bezUbezpieczenia, testkit::Placa("Nowak", "Jan", "70010112345", 2)});
  const auto linia = [](const std::string& nazwisko, const std::string& pesel) {
    RekordListyDodatkowej l;
    l.Imie = "Jan";
    l.Nazwisko = nazwisko;
    l.Pesel = pesel;
    l.StawkaPodatku = .18;
    l.Brutto = 1000.0;
    l.Kwota1 = 1000.0;
    for (platform::Variant* kod : {&l.Godziny1, &l.Godziny2, &l.Godziny3, &l.Godziny4, &l.Godziny5,
                                   &l.Godziny6, &l.Godziny7})
      *kod = "000";
    return l;
  };
  const std::function<void()> godziny = [] { frmPodgladGodzin->cmdDrukujListeG.Click(); };
  const std::function<void()> dodatki = [] {
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    frmDrukujDodatki->cmdDrukujDodatki.Click();
  };
  const auto fgspWydruku = [&](const std::function<void()>& drukuj) {
    testkit::PrinterCapture wydruk;
    drukuj();
    const std::vector<std::string> kwoty = SkladkiZakladuWydruku(wydruk.Texts());
    return kwoty.size() == 7 ? kwoty[1] : "";
  };
  for (const RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    const bool wGodzinach = rodzaj == RodzajListyDodatkowej::kGodziny;
    SCOPED_TRACE(wGodzinach ? "hours" : "additional payments");
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(rodzaj, "ADM", "0903"),
        {linia("Kowalski", "80010112345"), linia("Nowak", "70010112345")});
    dialogi.Answer(answer::kYes).Type("");
    EXPECT_EQ(fgspWydruku(wGodzinach ? godziny : dodatki), "1,00 zł") << "the list's printout";
    FrmZborkaL->Check1.SetValue(wGodzinach ? 1 : 0);
    FrmZborkaL->Check2.SetValue(wGodzinach ? 0 : 1);
    dialogi.Answer(answer::kYes);
    EXPECT_EQ(fgspWydruku([] { FrmZborkaL->cmdDrukuj.Click(); }), "1,00 zł") << "the summary";

    const std::string sumy =
        wGodzinach ? "ORVETA\\sumy\\GADM0903.dta" : "ORVETA\\sumy\\ADMSUM0903.dta";
    // The same line without the item after its 38.
    std::string starszy = folder.ReadFile(sumy);
    ASSERT_EQ(starszy.substr(starszy.size() - 4), ",1\r\n");
    folder.WriteFile(sumy, starszy.substr(0, starszy.size() - 4) + "\r\n");
    // Its record as the older version wrote it: the source's fingerprint alone.
    const std::string zapis = folder.ReadFile(sumy + ".odc");
    folder.WriteFile(sumy + ".odc", zapis.substr(0, zapis.find("\r\n") + 2));
    dialogi.Answer(answer::kYes);
    EXPECT_EQ(fgspWydruku([] { FrmZborkaL->cmdDrukuj.Click(); }), "1,00 zł")
        << "the summary of an older sums file: the declaration, whatever the file keeps";
    platform::Kill(wGodzinach ? SciezkaPlikuSumGodzin("ADM", "0903")
                              : SciezkaPlikuSumDodatkow("ADM", "0903"));
    platform::Kill(SciezkaListyDodatkowej(rodzaj, "ADM", "0903"));
  }
}

TEST_F(ZbiorkaListTest, APreviewStoppedByACutSumsFileSaysSo) {
  folder.WriteFile("ORVETA\\SUMY\\SADM0903.sum", "2\r\n3200\r\n");
  dialogi.Answer(answer::kOk);
  Podglad();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.62 w linii 3");
}

TEST_F(ZbiorkaListTest, KoniecUnloadsTheWindow) {
  FrmZborkaL->Check1.SetValue(1);
  FrmZborkaL->cmdKoniec.Click();
  EXPECT_FALSE(FrmZborkaL.IsLoaded());
  EXPECT_EQ(FrmZborkaL->Check1.Value(), 0);
}

// The window opened in March prints and previews March's summary after the
// main window has moved the list date to April 2010 and stored it with the
// settings the summary reads again: April's sums are not read.
TEST_F(ZbiorkaListTest, TheSummaryIsOfTheMonthTheWindowWasOpenedAt) {
  ZapiszSumy("ADM", SumyAdministracji());
  ZapiszPlikSumListy(SciezkaPlikuSum("BUD", "1004"), SumyAdministracji());
  FrmZborkaL.Get();
  testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", "30-04-2010");
  testkit::ZmienDateListy("30-04-2010");

  const std::vector<std::string> w = Wydruk();
  const std::vector<std::string> podglad = Podglad();

  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0], " Zbiorówka z list płac grupa A  za miesiac 03 2009r.");
  EXPECT_EQ(FrmZborkaL->lstGlowaZbiorowki.List(0), " Zbiorówka z list płac zestaw A 0903");
  for (const std::vector<std::string>* linie : {&w, &podglad}) {
    EXPECT_TRUE(std::any_of(linie->begin(), linie->end(), [](const std::string& l) {
      return l.find("ADM") != std::string::npos;
    }));
    EXPECT_FALSE(std::any_of(linie->begin(), linie->end(), [](const std::string& l) {
      return l.find("BUD") != std::string::npos;
    }));
  }
}

// A line of an additional list of March's set: Nowak's, with its stored items.
RekordListyDodatkowej LiniaMiesiaca(double brutto, double podstawa, double podstawaZdrowotna,
                                    double nfz, double zdri, double podatek,
                                    const std::string& data = "15-03-2009") {
  RekordListyDodatkowej l;
  l.Nazwisko = "NOWAK";
  l.Imie = "JAN";
  l.Pesel = "80051512341";
  l.KodUbezpieczenia = "011000";
  l.Brutto = brutto;
  l.Podstawa = podstawa;
  l.PodstawaZdrowotna = podstawaZdrowotna;
  l.SkladkaZdrowotna = nfz;
  l.SkladkaZDRI = zdri;
  l.Podatek = podatek;
  l.Pole32 = data;
  return l;
}

// March of the set: ADM's payroll list printed (its card and its sums), ADM's
// 13th salary of 2 400 computed in March, with one computed in February and
// one set back to 0 (its index kept) on the year's list, and on BUD a jubilee
// award of 7 000 and a holiday benefit of 1 000. None has a sums file: the
// closing block adds those of March as the month's PIT-4 adds them, its tax
// is the PIT-4's, its bases and health parts take the 13th salary, and a line
// of each kind says what the totals hold of it. The employer's contributions
// take the 13th salary's as its printout charges them, its employee without a
// pay record bearing every one: disability 208,01 + 6,50 % of 2 400 = 364,01,
// pension 312,32 + 9,76 % = 546,56, accident 53,44 + 1,67 % = 93,52.
TEST_F(ZbiorkaListTest, TheClosingBlockTakesTheMonthsThirteenthSalariesAwardsAndBenefits) {
  ZapiszSumy("ADM", SumyAdministracji());
  RekordKarty karta = testkit::Karta("NOWAK", "JAN", "80051512341", "15-03-2009");
  karta.PodstawaZdrowotna = 2800;
  karta.KasaChorych = 180;
  karta.SkladkaZDRI = 30;
  karta.PodatekNetto = 250;
  testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});
  RekordListyDodatkowej cofnieta = LiniaMiesiaca(0, 0, 0, 0, 0, 0);
  cofnieta.Kwota2 = 100.0;
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "ADM", "0903"),
      {LiniaMiesiaca(2400, 2071, 2070.96, 160.5, 25.89, 212),
       LiniaMiesiaca(1000, 863, 862.9, 66.87, 10.79, 88, "27-02-2009"), cofnieta});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kJubileusze, "BUD", "0903"),
      {LiniaMiesiaca(7000, 7000, 0, 0, 0, 1260)});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kUrlopy, "BUD", "0903"),
      {LiniaMiesiaca(1000, 1000, 0, 0, 0, 180)});

  const std::vector<std::string> w = Wydruk();
  const auto poczatek =
      std::find(w.begin(), w.end(),
                " Podstawa ZUS Razem                                        =    5600,00 zł");
  ASSERT_NE(poczatek, w.end());
  EXPECT_EQ(std::vector<std::string>(poczatek, poczatek + 9),
            (std::vector<std::string>{
                " Podstawa ZUS Razem                                        =    5600,00 zł",
                " Podstawa do NFZ Razem                                     =    4870,96 zł",
                " Składka zdrowotna od pracownika                           =      55,89 zł",
                " Składka zdrowotna na NFZ razem                            =     340,50 zł",
                " Składka zdrowotna do odprowadzenia                        =     396,39 zł",
                " Razem podatek należny                                     =    1902,00 zł",
                " W tym trzynastki miesiąca, brutto                         =    2400,00 zł",
                " W tym nagrody jubileuszowe, brutto                        =    7000,00 zł",
                " W tym świadczenia urlopowe, brutto                        =    1000,00 zł",
            }));
  const std::vector<std::string> skladki =
      LiniePo(w, " Składka zakładu na ubezpieczenie rentowe", 3);
  EXPECT_EQ(skladki,
            (std::vector<std::string>{
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    364,01 zł",
                " Składka zakładu na ubezpieczenie emerytalne          9,76% =    546,56 zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     93,52 zł",
            }));
  EXPECT_TRUE(std::none_of(w.begin(), w.end(), [](const std::string& l) {
    return l.find("nie obejmują trzynastek") != std::string::npos;
  }));
  EXPECT_EQ(PobierzPit4("15-03-2009").wynagrodzenia.kwoty.zaliczka, 1902) << "the month's PIT-4";

  const std::vector<std::string> p = Podglad();
  EXPECT_NE(std::find(p.begin(), p.end(),
                      " Razem podstawa podatku                                    =   12971,00 zł"),
            p.end())
      << "2 900 of the list, 2 071 of the 13th, 7 000 and 1 000 in whole złoty";
  EXPECT_NE(std::find(p.begin(), p.end(),
                      " Razem podatek należny                                     =    1902,00 zł"),
            p.end());
}

// The tax of a month is what was withheld, as PIT-4 declares it: the tax of
// the card's pay and the tax of the benefits the payer paid on behalf of the
// social insurance, after the relief the pay left unused. The list printout's
// sums file holds the benefits' tax before that relief (12 % of 5 528 =
// 663,36); the summary takes the tax withheld from the cards, in the lists'
// blocks, the totals' "Pod.ZUS" and "Razem podatek należny".
TEST_F(ZbiorkaListTest, TheTaxIsWhatTheCardsWithheldFromPayAndBenefitsAsPit4Declares) {
  struct Przypadek {
    const char* opis;
    double brutto;        // the card's pay
    double podatekNetto;  // its tax
    double zasilek;       // the maternity benefit
    double przedUlga;     // the benefits' tax the list printout's sums file holds
    double potracony;     // the benefits' tax the card withheld
    std::string podZus;   // the totals' "Pod.ZUS" cell
    std::string podatek;  // "Razem podatek należny"
  };
  for (const Przypadek& p : {
           Przypadek{"pay and a benefit, part of the relief left", 3200, 250, 5528, 663.36, 363,
                     "|  363,00", "     613,00"},
           Przypadek{"a benefit alone", 0, 0, 5528, 663.36, 663, "|  663,00", "     663,00"},
           Przypadek{"the relief takes the whole benefits' tax", 3200, 250, 2528, 303.36, 0,
                     "|      - ", "     250,00"},
           Przypadek{"pay without a benefit", 3200, 250, 0, 0, 0, "|      - ", "     250,00"},
       }) {
    SCOPED_TRACE(p.opis);
    RekordSumListy sumy = SumyAdministracji();
    sumy.SumaPodatekNetto = p.podatekNetto;
    sumy.SumaChoroboweIMacierzynski = p.zasilek;
    sumy.PodatekOdZasilkowListy = p.przedUlga;
    ZapiszSumy("ADM", sumy);
    RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "80051512341", "15-03-2009");
    karta.Brutto = p.brutto;
    karta.PodatekNetto = p.podatekNetto;
    karta.ZasilekMacierzynski = p.zasilek;
    karta.PodatekOdZasilkow = p.potracony;
    testkit::ZapiszKarty(SciezkaPlikuKart("ADM", "0903"), {karta});

    const std::vector<std::string> w = Wydruk();
    const std::vector<std::string> razemListy = LiniePo(w, "|Razem Listy", 1);
    ASSERT_EQ(razemListy.size(), 1u);
    const auto blokListy = std::find_if(w.begin(), w.end(), [](const std::string& l) {
      return l.find("|ADM        ") != std::string::npos;
    });
    ASSERT_NE(blokListy, w.end());
    EXPECT_EQ((blokListy - 1)->substr(10, 9), p.podZus) << "the list's block";
    const auto razem = std::find(w.begin(), w.end(), razemListy[0]);
    EXPECT_EQ((razem - 1)->substr(10, 9), p.podZus) << "the totals";
    const std::string podatek =
        " Razem podatek należny                                     =" + p.podatek + " zł";
    EXPECT_NE(std::find(w.begin(), w.end(), podatek), w.end());
    const WierszePit4 pit4 = PobierzPit4("15-03-2009");
    EXPECT_DOUBLE_EQ(pit4.wynagrodzenia.kwoty.zaliczka + pit4.zasilki.kwoty.zaliczka,
                     p.podatekNetto + p.potracony)
        << "the month's PIT-4";
  }
}

// The closing block takes the hours and additional-payments lists through
// their sections: a section not asked for, in a month whose list of its kind
// pays, is named under the block; asked for, or with only lines that pay
// nothing, it is not.
TEST_F(ZbiorkaListTest, TheClosingBlockNamesTheLineListsOfASectionNotAskedFor) {
  ZapiszSumy("ADM", SumyAdministracji());
  const std::string godziny =
      " UWAGA: Razem nie obejmuje list godzin tego miesiąca: nie zaznaczono sum z godzin.";
  const std::string dodatki =
      " UWAGA: Razem nie obejmuje list dodatków tego miesiąca: nie zaznaczono sum z dodatków.";
  RekordListyDodatkowej zKwota = LiniaMiesiaca(400, 0, 345.16, 26.79, 4.32, 30);
  zKwota.Kwota1 = 400.0;
  const RekordListyDodatkowej bezKwoty = LiniaMiesiaca(0, 3200, 0, 0, 0, 0);
  const struct {
    const char* opis;
    RekordListyDodatkowej linia;
    bool zSekcjami;
    std::vector<std::string> uwagi;
  } przypadki[] = {
      {"sections not asked for", zKwota, false, {godziny, dodatki}},
      {"sections asked for", zKwota, true, {}},
      {"lines that pay nothing", bezKwoty, false, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "BUD", "0903"), {p.linia});
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0903"), {p.linia});
    FrmZborkaL->Check1.SetValue(p.zSekcjami ? 1 : 0);
    FrmZborkaL->Check2.SetValue(p.zSekcjami ? 1 : 0);

    // Asked for, the sections lack the lists' sums files, which is said on screen.
    const std::vector<std::string> w = Wydruk(p.zSekcjami);

    std::vector<std::string> uwagi;
    for (const std::string& l : w)
      if (l.rfind(" UWAGA: Razem nie obejmuje", 0) == 0)
        uwagi.push_back(l);
    EXPECT_EQ(uwagi, p.uwagi);
  }
}

}  // namespace
}  // namespace trelvin
