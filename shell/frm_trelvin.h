// The main window frmTrelvin: the program's start-up, its menu bar, the list date
// with its calendar, the set symbol, the clock, the data-folder chooser and the
// commands that change the program's surroundings. Closing it ends the program.
//
// The class is written in three files: frm_trelvin.cpp (the window, the list date,
// the calendar, the clock and the menu captions), frm_trelvin_start.cpp (the
// start-up and the data-folder chooser) and frm_trelvin_otoczenie.cpp (the
// environment commands).
#pragma once

#include <string>

#include "platform/command_button.h"
#include "platform/dates.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/month_view.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace trelvin {

struct UstawieniaProgramu;

class FrmTrelvin : public platform::Form {
 public:
  FrmTrelvin();

  platform::Label lbinformacja{*this, "lbinformacja"};
  platform::Label LbWizytowka{*this, "LbWizytowka"};
  platform::Label lbFirma{*this, "lbFirma"};
  platform::Label lbPlatnik{*this, "lbPlatnik"};
  platform::Label Label5{*this, "Label5"};
  platform::Label lbAdministrator{*this, "lbAdministrator"};
  platform::Label lbInformacja1{*this, "lbInformacja1"};
  platform::Label Label1{*this, "Label1"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtDataListyS{*this, "txtDataListyS"};
  platform::CommandButton cmdPotwierdz{*this, "cmdPotwierdz"};
  platform::MonthView MonthView1{*this, "MonthView1"};
  platform::Label Label3{*this, "Label3"};
  platform::TextBox txtZestaw{*this, "txtZestaw"};
  // The folder chooser: the path of the folder the list has open (this system
  // has no drive letters to choose), the folder list and its button.
  platform::Label lbSciezkaFolderu{*this, "lbSciezkaFolderu"};
  platform::DirListBox dirFolder{*this, "dirFolder"};
  platform::CommandButton cmdAkceptuj{*this, "cmdAkceptuj"};
  platform::Label Label4{*this, "Label4"};
  platform::Label lbData{*this, "lbData"};
  platform::Label lbGodzina{*this, "lbGodzina"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::Timer tmCzas{*this, "tmCzas"};

  // The menu bar, each top menu followed by its items.
  platform::Menu wybor{*this, "wybor"};
  platform::Menu mnuGlobalne{*this, "mnuGlobalne"};
  platform::Menu mnuWyborList{*this, "mnuWyborList", mnuGlobalne};
  platform::Menu mnuDoZUS{*this, "mnuDoZUS", mnuGlobalne};
  platform::Menu mnuPZU{*this, "mnuPZU", mnuGlobalne};
  platform::Menu mnuKZPr{*this, "mnuKZPr", mnuGlobalne};
  platform::Menu ZFM{*this, "ZFM", mnuGlobalne};
  platform::Menu mnuZwiazki{*this, "mnuZwiazki", mnuGlobalne};
  platform::Menu mnuSolidarnosc{*this, "mnuSolidarnosc", mnuGlobalne};
  platform::Menu mnuPodatki{*this, "mnuPodatki", mnuGlobalne};
  platform::Menu ZbiorkaL{*this, "ZbiorkaL", mnuGlobalne};
  platform::Menu mnuBanki{*this, "mnuBanki", mnuGlobalne};
  platform::Menu mnuSkladkiZUS{*this, "mnuSkladkiZUS", mnuGlobalne};
  platform::Menu mnuPit4{*this, "mnuPit4", mnuGlobalne};
  platform::Menu Pit4Roczny{*this, "Pit4Roczny", mnuGlobalne};
  platform::Menu mnuPotraceniaInne{*this, "mnuPotraceniaInne", mnuGlobalne};
  platform::Menu mnuInstalacyjne{*this, "mnuInstalacyjne"};
  platform::Menu Platnik{*this, "Platnik", mnuInstalacyjne};
  platform::Menu instalacjalist{*this, "instalacjalist", mnuInstalacyjne};
  platform::Menu stawki{*this, "stawki", mnuInstalacyjne};
  platform::Menu zInternetu{*this, "zInternetu", mnuInstalacyjne};
  platform::Menu Taryfikator{*this, "Taryfikator", mnuInstalacyjne};
  platform::Menu start{*this, "start", mnuInstalacyjne};
  platform::Menu mnuWydruki{*this, "mnuWydruki"};
  platform::Menu zarobki{*this, "zarobki", mnuWydruki};
  platform::Menu rp7{*this, "rp7", mnuWydruki};
  platform::Menu Kadry{*this, "Kadry", mnuWydruki};
  platform::Menu mnuOtoczenie{*this, "mnuOtoczenie"};
  platform::Menu Data{*this, "Data", mnuOtoczenie};
  platform::Menu Czas{*this, "Czas", mnuOtoczenie};
  platform::Menu Sciezka{*this, "Sciezka", mnuOtoczenie};
  platform::Menu Haslo{*this, "Haslo", mnuOtoczenie};
  platform::Menu Drukarki{*this, "Drukarki", mnuOtoczenie};
  platform::Menu obsluga{*this, "obsluga", mnuOtoczenie};
  platform::Menu mnuDelegacje{*this, "mnuDelegacje"};
  platform::Menu mnuArchiwum{*this, "mnuArchiwum"};
  platform::Menu Kopia{*this, "Kopia", mnuArchiwum};
  platform::Menu calc{*this, "calc"};
  platform::Menu mnuNotatnik{*this, "mnuNotatnik"};
  platform::Menu pomoc{*this, "pomoc"};

 protected:
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  // frm_trelvin.cpp
  void UstawKontrolki();
  void UstawMenu();
  void UlozOkno();
  void PolaczZdarzenia();
  void cmdPotwierdz_Click();
  void txtDataListyS_MouseDown();
  void txtDataListyS_KeyPress(int& KeyAscii);
  void txtDataListyS_Change();
  void MonthView1_DateClick();
  void tmCzas_Timer();
  void PokazGodzine();
  void wybor_Click();
  void mnuGlobalne_Click();
  void Platnik_Click();
  void instalacjalist_Click();
  void start_Click();
  void obsluga_Click();
  void pomoc_Click();
  void zarobki_Click();
  void Kadry_Click();
  void stawki_Click();
  void Taryfikator_Click();
  void mnuDelegacje_Click();
  void mnuPZU_Click();
  void mnuKZPr_Click();
  void ZFM_Click();
  void mnuZwiazki_Click();
  void mnuSolidarnosc_Click();
  void mnuPodatki_Click();
  void mnuPotraceniaInne_Click();
  void mnuDoZUS_Click();
  void mnuSkladkiZUS_Click();
  void cmdKoniec_Click();
  void PrzyjmijDateListy();
  void PokazDateWKalendarzu(const std::string& data);
  // The date in force in the field, in its usual colour.
  void PokazDateListy();
  void OznaczDateWMocy();
  void PokazDzisiejszaDate();
  std::string TytulOkna(const std::string& katalog) const;

  // frm_trelvin_start.cpp
  void WczytajDane(bool hasloFolderuPodane);
  void Wczytanie(UstawieniaProgramu& ustawienia, int& krok, bool hasloFolderuPodane);
  void ObsluzBladWczytania(int numerBledu, int krok, const UstawieniaProgramu& ustawienia);
  bool SprawdzDostep();
  void Sciezka_Click();
  void dirFolder_Change();
  void cmdAkceptuj_Click();
  bool ObsluzBladAkceptacji(int numerBledu, int krok, const std::string& wybrany);
  bool ZapiszNoweUstawienia(const std::string& wybrany);
  void OdmowNieczytelnychUstawien(const std::string& wybrany);
  bool DostepDoFolderu(const UstawieniaProgramu& ustawienia);
  void PrzyjmijFolder(const std::string& wybrany);
  void UstawStawkiRokuListy();
  std::string WybranyFolder() const;
  void PokazWyborFolderu(bool widoczny);
  void PokazPlatnika();

  // frm_trelvin_otoczenie.cpp
  void Data_Click();
  void Czas_Click();
  void Drukarki_Click();
  void Haslo_Click();
  bool SprawdzDotychczasoweHaslo();
  bool UstawZegarSystemowy(platform::DateTime chwila, const std::string& tytul);
  void mnuWyborList_Click();
  void Kopia_Click();
  void calc_Click();
  void mnuNotatnik_Click();
  void rp7_Click();
  void ZbiorkaL_Click();
  void mnuPit4_Click();
  void Pit4Roczny_Click();
  void mnuBanki_Click();
  void zInternetu_Click();

  // Set when the start-up or the user ended the program: the window never loads again.
  bool programZakonczony_ = false;
  // Set when the loading stopped before the data of a folder guarded by a
  // password of its own: the loading goes on once that password was given.
  bool wczytanieOdlozone_ = false;
};

inline platform::FormInstance<FrmTrelvin> frmTrelvin;

// The main window, shown.
void PokazOknoGlowne();

}  // namespace trelvin
