// What the tests of the main window start from: a fresh shared state, a
// temporary data folder that is also the current folder, a fixed clock, scripted
// dialogs. The settings, rates and payer register of a data folder are written
// with the system's own writers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "platform/window_host.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "shell/frm_trelvin.h"
#include "shell/uruchomienie.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin_test {

// A record of the rates file for a year: the rates of 2009 with a combined
// disability-pension rate of 13 % (field 34 empty) and its year's administrator.
inline trelvin::RekordStawek RekordRoku(const std::string& rok, const std::string& imie = "Anna",
                                        const std::string& nazwisko = "Kowalska") {
  trelvin::RekordStawek r;
  r.Stawka1 = "18";
  r.Stawka2 = "32";
  r.ProgI = "85528";
  r.KwotaUlgi = 46.33;
  r.KosztyUzyskania = 111.25;
  r.Ubrent = 13;
  r.Ubemer = 19.52;
  r.UbChor = 2.45;
  r.UbWypad = 1.67;
  r.Kasach = 9;
  r.FuPr = 2.45;
  r.FGSP = .1;
  r.MinBrutto = 1276;
  r.StZDI = 7.75;
  r.PodstawaDoKZP = "brutto";
  r.StaFEP = 1.5;
  r.Rok = rok;
  r.ImieAdministratora = imie;
  r.NazwiskoAdministratora = nazwisko;
  return r;
}

namespace mb = platform::mb;
namespace answer = platform::answer;

// The settings line of a data folder with the given password, payer, set and
// list date, naming the data folder itself.
inline std::string Ustawienia(const std::string& haslo, const std::string& folder,
                              const std::string& dataListy = "15-03-2009") {
  return "\"" + haslo + "\",\"" + folder + "\",\"ABC\",\"L\",,\"A\",3,\"" + dataListy + "\"\r\n";
}

// The payer register of `folder` with one payer of each short name, numbered in
// their order; seniority allowances bear contributions for every second one.
inline void ZapiszPlatnikow(const std::string& folder, std::initializer_list<const char*> skroty) {
  platform::RecordWriter plik(folder + "\\MojaFirma.txt");
  int numer = 0;
  for (const char* skrot : skroty) {
    trelvin::RekordPlatnika r;
    r.NumerRekordu = trelvin::NumerPlatnikaTekst(++numer);
    r.Skrot = skrot;
    r.Nazwa = std::string("Zakład Usług Komunalnych \"") + skrot + "\" Sp. z o.o.";
    r.Kod = "62-800";
    r.Miejscowosc = "Kalisz";
    r.Ulica = "Górnośląska";
    r.NumerDomu = "12";
    r.RodzajPlatnika = "PN";
    r.DodatkiStazowe = numer % 2 == 0 ? "T" : "N";
    r.WybraneKonto = "0";
    r.WypadkowaStawka = 1.67;
    trelvin::ZapiszRekordPlatnika(plik, r);
  }
}

// Replaces the text of the main window's list date as a user does: selects it
// all and types.
inline void WpiszDateListy(const std::string& data) {
  trelvin::frmTrelvin->txtDataListyS.Click();
  trelvin::frmTrelvin->txtDataListyS.SetSelStart(0);
  trelvin::frmTrelvin->txtDataListyS.SetSelLength(
      platform::Len(trelvin::frmTrelvin->txtDataListyS.Text()));
  trelvin::frmTrelvin->txtDataListyS.Type(data);
}

// Stands in for the desktop's window host while it lives and counts the
// program's calls for its end.
class ZapisKonca : public platform::WindowHost {
 public:
  ZapisKonca() : poprzedni_(platform::SetWindowHost(this)) {}
  ~ZapisKonca() override { platform::SetWindowHost(poprzedni_); }
  ZapisKonca(const ZapisKonca&) = delete;
  ZapisKonca& operator=(const ZapisKonca&) = delete;

  void FormShown(platform::Form&) override {}
  void FormHidden(platform::Form&) override {}
  void FormUnloaded(platform::Form&) override {}
  void FormChanged(platform::Form&, std::string_view) override {}
  void ControlChanged(platform::Control&, std::string_view) override {}
  void ProgramEnded() override { ++konce; }

  int konce = 0;

 private:
  platform::WindowHost* poprzedni_;
};

// Whether the window is loaded and shown; asking does not load it.
template <class T>
bool Pokazane(platform::FormInstance<T>& okno) {
  return okno.IsLoaded() && okno->Visible();
}

class FrmTrelvinTest : public ::testing::Test {
 protected:
  FrmTrelvinTest() { testkit::ResetState(); }
  ~FrmTrelvinTest() override { testkit::ResetState(); }

  // A data folder holding settings without a password naming payer ABC, the
  // rates of 2009 and a register of two payers, ABC the second.
  void PrzygotujDane(const std::string& dataListy = "15-03-2009") {
    folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text(), dataListy));
    ZapiszStawki(folder_.Text(), {RekordRoku("2009")});
    ZapiszPlatnikow(folder_.Text(), {"XYZ", "ABC"});
  }

  void ZapiszStawki(const std::string& folder,
                    std::initializer_list<trelvin::RekordStawek> rekordy) {
    testkit::ZapiszStawki(folder, rekordy);
  }

  // Starts the program on the prepared data with the empty password; the
  // greeting is answered.
  void Uruchom() {
    dialogi_.Type("").Answer(answer::kOk);
    ASSERT_TRUE(trelvin::UruchomProgram());
  }

  // The last dialog shown, as "prompt|title|style".
  std::string OstatniDialog() const {
    if (dialogi_.Shown().empty())
      return "";
    const testkit::ShownDialog& d = dialogi_.Shown().back();
    return d.prompt + "|" + d.title + "|" + std::to_string(d.style);
  }

  testkit::DataFolder folder_;
  testkit::FixedClock zegar_{std::chrono::year(2009) / std::chrono::March / 15, 10, 0};
  testkit::ScriptedDialogs dialogi_;
};

}  // namespace trelvin_test
