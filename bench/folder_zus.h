// A payer's month of two lists of one set, each person with a card record and
// an hours, an additional-payments and a 13th-salary line: what the
// contribution set is built from and what the summary of the set's lists adds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/folder_danych.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "social_insurance/frm_do_zus.h"

namespace trelvin::bench {

inline RekordKarty KartaZus(int i) {
  RekordKarty k;
  k.Poczatek = "<Poczatek>";
  k.Nazwisko = kNazwiska[i % 5];
  k.Imie = kImiona[i % 5];
  k.Pesel = Pesel(i);
  k.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  k.Obywatelstwo = "POLSKIE";
  k.PodstawaZUS = 2500 + i % 700;
  k.PodstawaZdrowotna = k.PodstawaZUS * 0.8629;
  k.SkladkaZDRI = 30;
  k.KasaChorych = 200;
  k.PodatekBrutto = 300;
  k.PodstawaFP = k.PodstawaZUS;
  k.PodstawaFGSP = k.PodstawaZUS;
  k.Etat = i % 4 == 3 ? "  1  2" : "  1  1";
  k.Status = 1;
  k.FlagaEmerytalna = 1;
  k.Koniec = "<koniec>";
  return k;
}

inline RekordListyDodatkowej LiniaZus(int i, double brutto) {
  RekordListyDodatkowej l;
  l.Nazwisko = kNazwiska[i % 5];
  l.Imie = kImiona[i % 5];
  l.Pesel = Pesel(i);
  l.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  l.Brutto = brutto;
  l.PodstawaZdrowotna = brutto * 0.8629;
  l.SkladkaZdrowotna = 10;
  l.SkladkaZDRI = 2;
  l.StawkaPodatku = .18;
  l.Kwota1 = brutto;
  l.Godziny1 = "000";
  l.Kwota7 = 50.0;
  l.Godziny7 = "010";
  return l;
}

// The payer's two lists B and C of the set "A": list B holds employees 0 to
// n - 1, list C the second half of them and as many others, each with a card
// record, an hours, an additional-payments and a 13th-salary line.
class FolderZus {
 public:
  explicit FolderZus(int pracownicy) : dane_(1) {
    fs::create_directories(platform::LinuxPath(FolderPlatnika() + "\\zus"));
    RekordListy b;
    b.NazwaListy = "Lista B";
    b.SkrotListy = "B";
    b.Zestaw = "A";
    b.ZestawZUS = "A";
    RekordListy c = b;
    c.NazwaListy = "Lista C";
    c.SkrotListy = "C";
    ZapiszRejestrList({b, c});
    std::vector<int> listaB;
    std::vector<int> listaC;
    for (int i = 0; i < pracownicy; ++i) {
      listaB.push_back(i);
      listaC.push_back(i < pracownicy / 2 ? pracownicy / 2 + i : pracownicy + i);
    }
    ZapiszListe("B", listaB);
    ZapiszListe("C", listaC);
  }

 private:
  static void ZapiszListe(const std::string& skrot, const std::vector<int>& osoby) {
    const std::string okres = "1001";
    const std::string karty = SciezkaPlikuKart(skrot, okres);
    fs::create_directories(platform::LinuxPath(karty).parent_path());
    platform::RecordWriter plikKart(karty);
    for (int i : osoby)
      ZapiszRekordKarty(plikKart, KartaZus(i));
    plikKart.Close();
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki}) {
      const std::string sciezka = SciezkaListyDodatkowej(rodzaj, skrot, okres);
      fs::create_directories(platform::LinuxPath(sciezka).parent_path());
      platform::RecordWriter plik(sciezka);
      for (int i : osoby)
        ZapiszRekordListyDodatkowej(plik, LiniaZus(i, 100 + i % 300));
    }
  }

  FolderPlacowy dane_;
};

// Builds the set "A" of the month once, as the transfer window's button does,
// with the 13th salaries; the user's answers confirm the question.
inline void ZbudujZbiorRCP() {
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(1);
  frmDoZUS->CmdPolacz.Click();
}

}  // namespace trelvin::bench
