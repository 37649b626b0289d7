// The actions of the personnel documents and the absences beside their typical
// one: the personnel printouts' list of employees, the documents window's
// documents, its preview of saved documents and "Zapisz dokument", the letter
// editor's menus, the sick-leave history, the average window's day limits,
// computation and hand-over, and the holiday sheet's rate put into the month.
// Each is taken in a window opened for payer ABC, list Etat and the list date
// 31-03-2009, then again after each change a user makes meanwhile: the window
// shows the same messages and values, prints the same documents and writes
// the same bytes, or the change closed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/frm_srednia.h"
#include "absences/frm_urlopy.h"
#include "common/sciezki.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "employees/frm_osoba1.h"
#include "platform/dialogs.h"
#include "platform/programs.h"
#include "platform/record_file.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_karty.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_tabela_fixture.h"
#include "shell/okna_wszystkie_fixture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace okna_wszystkie_test {
namespace dokumenty {
namespace {

class OknaDokumentowTest : public TabelaOkienTest {
 protected:
  // The documents the desktop is asked to show are noted, by their path under
  // the test's home folder.
  OknaDokumentowTest()
      : poprzedni_(platform::SetOpener([this](const std::string& sciezka) {
          otwarte_.push_back(
              std::filesystem::path(sciezka).lexically_relative(folder.Home()).generic_string());
          return true;
        })) {}
  ~OknaDokumentowTest() override { platform::SetOpener(poprzedni_); }
  OknaDokumentowTest(const OknaDokumentowTest&) = delete;
  OknaDokumentowTest& operator=(const OknaDokumentowTest&) = delete;

  // The rows of the tables, by the windows they open.
  std::vector<Okno> Dokumenty();
  std::vector<Okno> EdytorListow();
  std::vector<Okno> Nieobecnosci();

  // The documents shown since the run started, and the status line of the
  // documents window.
  std::vector<std::string> PokazaneDokumenty() const {
    std::vector<std::string> widok = otwarte_;
    widok.push_back(frmDokumentWord->lbCzekaj.Caption());
    return widok;
  }

  // The Rp-7 pay table the set-up installs, where the certificate reads it.
  void WzorRp7() const {
    std::filesystem::copy_file(testkit::ShippedMasterFolder() / "rp7.xls",
                               folder.Home() / "Trelvin" / "rp7.xls",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A fresh run shows nothing yet.
  void ZapomnijPokazane() { otwarte_.clear(); }

 private:
  std::vector<std::string> otwarte_;
  platform::Opener poprzedni_;
};

// The document of that name chosen in the documents window and made by
// "Wykonaj dokument".
std::function<void()> ZrobDokument(const std::string& dokument) {
  return [dokument] {
    WybierzDokument(dokument);
    frmDokumentWord->CmdEdycja.Click();
  };
}

// The personnel printouts' list of employees, each document of the documents
// window not made by another table, its preview of saved documents and the
// naming of the document made.
std::vector<Okno> OknaDokumentowTest::Dokumenty() {
  const auto dokumenty = [this] {
    ZapomnijPokazane();
    OtworzDokumenty();
  };
  const auto widok = [this] { return PokazaneDokumenty(); };
  return {
      {"druki kadrowe: Druk listy pracowników", &frmDrukiKadr, [] { frmTrelvin->Kadry.Click(); },
       NicNieWpisane, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kYes); },
       [] { frmDrukiKadr->CmdDrukujListeO.Click(); }},
      {"dokumenty: kierownik, aneks umowy, Wykonaj dokument, Zapisz dokument", &frmDokumentWord,
       dokumenty, WpiszKierownika, BezOdpowiedzi,
       [] {
         ZrobDokument("Aneks umowy o prace")();
         frmDokumentWord->CmdZapiszDokument.Click();
       },
       widok},
      {"dokumenty: kierownik, Rp7, Wykonaj dokument", &frmDokumentWord,
       [this, dokumenty] {
         WzorRp7();
         dokumenty();
       },
       WpiszKierownika, BezOdpowiedzi, ZrobDokument("Rp7"), widok},
      {"dokumenty: kierownik, zlecenie, Wykonaj dokument", &frmDokumentWord, dokumenty,
       WpiszKierownika, BezOdpowiedzi, ZrobDokument("Zlecenie"), widok},
      {"dokumenty: kierownik, skierowanie na badania, Wykonaj dokument", &frmDokumentWord,
       dokumenty, WpiszKierownika, BezOdpowiedzi, ZrobDokument("Skierowanie na badania"), widok},
      // The pay letter and the employment certificate are made by the letter
      // editor the choice opens.
      {"dokumenty: kierownik → angaż", &frmDokumentWord, dokumenty, WpiszKierownika, BezOdpowiedzi,
       [] { WybierzDokument("Angaż"); },
       [] { return std::vector<std::string>{frmRTFEdycja->rtfDokument.Text()}; }},
      {"dokumenty: kierownik → zaświadczenie o zatrudnieniu", &frmDokumentWord, dokumenty,
       WpiszKierownika, BezOdpowiedzi, [] { WybierzDokument("Zaświadczenie o zatrudnieniu"); },
       [] { return std::vector<std::string>{frmRTFEdycja->rtfDokument.Text()}; }},
      // The contract made before the change is the saved document the preview
      // offers; the dialog shows where it looks and for whose documents.
      {"dokumenty: umowa o pracę, kierownik, Podglądnij", &frmDokumentWord,
       [dokumenty] {
         dokumenty();
         ZrobDokument("Umowa o prace")();
         frmDokumentWord->cmdKoniec.Click();
         dokumenty();
       },
       WpiszKierownika,
       [this](testkit::ScriptedDialogs& d) {
         d.ChooseFile((folder.Path() / "ABC" / "Dokumenty" / "Umowa0903" += kLewandowski).string() +
                      ".rtf");
       },
       [] { frmDokumentWord->CmdPodgladnij.Click(); },
       [this] {
         std::vector<std::string> widok = PokazaneDokumenty();
         const platform::FileDialogRequest& dialog = dialogi.Shown().back().file;
         widok.push_back(dialog.initialFolder);
         widok.push_back(dialog.fileName);
         return widok;
       }},
  };
}

TEST_F(OknaDokumentowTest, TheDocumentsAreMadeAndShownTheSameAfterEveryChange) {
  SprawdzOkna(Dokumenty());
}

// The letter editor's file, edit and format menus, on the letter "Dodatek
// trudnościowy" opened from the documents window with a line typed.
std::vector<Okno> OknaDokumentowTest::EdytorListow() {
  const std::string dokumenty = (folder.Path() / "ABC" / "Dokumenty").string();
  return {
      {"edytor listów: Wzór dokumentu → Zapisz wzór jako, Drukuj",
       &frmRTFEdycja,
       OtworzList,
       WpiszPismo,
       [dokumenty](testkit::ScriptedDialogs& d) { d.ChooseFile(dokumenty + "/Wzor.rtf"); },
       [] {
         frmRTFEdycja->mnuPozycjaZapiszJako.Click();
         frmRTFEdycja->mnuPozycjaDrukuj.Click();
       },
       {},
       WybierzPismo()},
      // The template saved on closing the letter is opened again and saved for
      // the employee, after which the window closes without a question.
      {"edytor listów: Zamknij, Tak, Otwórz, Zapisz dla osoby, Koniec",
       &frmRTFEdycja,
       OtworzList,
       WpiszPismo,
       [dokumenty](testkit::ScriptedDialogs& d) {
         d.Answer(answer::kYes)
             .ChooseFile(dokumenty + "/Wzor.rtf")
             .ChooseFile(dokumenty + "/Wzor.rtf")
             .Answer(answer::kOk);
       },
       [] {
         frmRTFEdycja->mnuPozycjaZamknij.Click();
         frmRTFEdycja->mnuPozycjaOtworz.Click();
         frmRTFEdycja->cmdZapiszDokumentRTF.Click();
         frmRTFEdycja->mnuPozycjaKoniec.Click();
       },
       {},
       WybierzPismo()},
      // The typed line selected, copied, pasted twice, searched for, put in
      // capitals and formatted, then saved for the employee.
      {"edytor listów: Edycja, Format, Pomoc, Zapisz dla osoby",
       &frmRTFEdycja,
       OtworzList,
       WpiszPismo,
       [](testkit::ScriptedDialogs& d) {
         d.Type("Pismo")
             .ChooseFont({.name = "Courier New", .size = 14, .bold = true})
             .Answer(answer::kOk)
             .Answer(answer::kOk);
       },
       [] {
         platform::RichTextBox& pole = frmRTFEdycja->rtfDokument;
         pole.SetSelStart(0);
         pole.SetSelLength(5);
         frmRTFEdycja->mnuPozycjaKopiuj.Click();
         pole.SetSelStart(5);
         pole.Type(" ");
         frmRTFEdycja->mnuPozycjaWklej.Click();
         frmRTFEdycja->mnuPozycjaZnajdz.Click();
         frmRTFEdycja->mnuPozycjaWielkieLitery.Click();
         frmRTFEdycja->mnuPozycjaPogrubiona.Click();
         frmRTFEdycja->mnuPozycjaKursywa.Click();
         frmRTFEdycja->mnuPozycjaPodkreslenie.Click();
         frmRTFEdycja->mnuPozycjaCzcionka.Click();
         pole.SetSelStart(0);
         pole.SetSelLength(5);
         frmRTFEdycja->mnuPozycjaWytnij.Click();
         frmRTFEdycja->mnuPomoc.Click();
         frmRTFEdycja->cmdZapiszDokumentRTF.Click();
       },
       {},
       WybierzPismo()},
  };
}

TEST_F(OknaDokumentowTest, TheLetterEditorsMenusDoTheSameAfterEveryChange) {
  SprawdzOkna(EdytorListow());
}

// LEWANDOWSKI's February card of Etat given three days of sick leave paid by
// the payer, which the year's history shows.
void ChorobaWLutym() {
  const std::string sciezka = SciezkaPlikuKart("Etat", "0902");
  std::vector<RekordKarty> karty = CzytajKarty(sciezka);
  RekordKarty& karta = karty.at(0);
  karta.Liczbadni1 = 3;
  karta.OkresOd1 = "10022009";
  karta.OkresDo1 = "12022009";
  karta.KodPrzerwy1 = "331";
  karta.KwotaCh1 = 432.10;
  testkit::ZapiszKarty(sciezka, karty);
}

// LEWANDOWSKI's limit of working days in January 2009 on Etat, which the
// average window's day limits show.
void LimitDniWStyczniu() {
  const std::string sciezka = SciezkaPlikuCzasuPracy("Etat", "2009");
  std::vector<RekordCzasuPracy> bloki;
  {
    platform::RecordReader plik(sciezka);
    while (!plik.Eof())
      bloki.push_back(CzytajRekordCzasuPracy(plik));
  }
  bloki.at(0).Miesiace[0].LimitDni = "19";
  platform::RecordWriter plik(sciezka);
  for (const RekordCzasuPracy& blok : bloki)
    ZapiszRekordCzasuPracy(plik, blok);
}

// The holiday sheet's column of the months' daily rates.
constexpr int kKolumnaStawkiUrlopu = 32;

// The average window opened from LEWANDOWSKI's sick leave.
void OtworzSrednia() {
  ZKarty (&FrmOsoba1::chorobowe)();
  frmChorobowe->cmdWylicz.Click();
}
void WpiszSrednia(testkit::ScriptedDialogs&) {
  frmSrednia->txtSredniadzienna.SetText("55.50");
}

// The average window's months, totals and daily base.
std::vector<std::string> MiesiaceISumySredniej() {
  std::vector<std::string> widok = Komorki(frmSrednia->MSFlexGrid7);
  for (const platform::TextBox* pole :
       {&frmSrednia->txtRazemPlaca, &frmSrednia->txtRazemGodziny, &frmSrednia->txtRazemDodatki,
        &frmSrednia->txtOgolem, &frmSrednia->txtKwotaNetto, &frmSrednia->txtSredniadzienna})
    widok.push_back(pole->Text());
  return widok;
}

// The sick-leave history, the average window's actions and the holiday
// sheet's rate.
std::vector<Okno> OknaDokumentowTest::Nieobecnosci() {
  return {
      {"chorobowe: Historia chorobowego, Wyłącz historię", &frmChorobowe,
       [] {
         ChorobaWLutym();
         ZKarty (&FrmOsoba1::chorobowe)();
       },
       WpiszDwaDniChorobowego, BezOdpowiedzi,
       [] {
         frmChorobowe->cmdHistoriachorobowego.Click();
         frmChorobowe->cmdWylaczHistorie.Click();
       },
       [] {
         std::vector<std::string> widok = Komorki(frmChorobowe->MSFlexGrid9);
         widok.push_back(frmChorobowe->lbLacznaIloscDni.Caption());
         widok.push_back(frmChorobowe->MSFlexGrid9.Visible() ? "widoczna" : "ukryta");
         return widok;
       }},
      {"średnia: Pobranie danych, Pobierz ilość dni", &frmSrednia,
       [] {
         LimitDniWStyczniu();
         OtworzSrednia();
       },
       WpiszSrednia, [](testkit::ScriptedDialogs& d) { d.Answer(answer::kOk); },
       [] {
         frmSrednia->cmdWylicz.Click();
         frmSrednia->cmdPobierzIloscdni.Click();
       },
       MiesiaceISumySredniej},
      // The base handed to the sick-leave window is what its save stores.
      {"średnia: Pobranie danych, dodatki 300, Wylicz, Wstaw → chorobowe: Zapisz Zmiany",
       &frmSrednia, OtworzSrednia, WpiszSrednia, BezOdpowiedzi,
       [] {
         frmSrednia->cmdWylicz.Click();
         frmSrednia->txtRazemDodatki.SetText("300");
         frmSrednia->CmdWyliczSrednia.Click();
         frmSrednia->CmdWstaw.Click();
         frmChorobowe->cmdZapiszZmiany.Click();
       },
       [] { return std::vector<std::string>{frmChorobowe->txtSredniaChorobowa.Text()}; }},
      // The rate shows in the list month's row of the sheet's rate column.
      {"urlopy: Wylicz kwotę, Wstaw", &frmUrlopy, ZKarty(&FrmOsoba1::urlopy), WpiszU8,
       BezOdpowiedzi,
       [] {
         frmUrlopy->CmdWyliczkwoteUrlopu.Click();
         frmUrlopy->CmdWstaw.Click();
       },
       [] {
         std::vector<std::string> stawki;
         for (int miesiac = 1; miesiac <= 12; ++miesiac)
           stawki.push_back(frmUrlopy->MSFlexGrid1.TextMatrix(miesiac, kKolumnaStawkiUrlopu));
         return stawki;
       },
       PotwierdzZapis},
  };
}

TEST_F(OknaDokumentowTest, TheSickLeaveHistoryAverageAndHolidayRateDoTheSameAfterEveryChange) {
  SprawdzOkna(Nieobecnosci());
}

}  // namespace
}  // namespace dokumenty
}  // namespace okna_wszystkie_test
