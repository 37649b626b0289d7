// The lists a set summary's totals lack, and the notes that name them.
#include "summaries/braki_zbiorki.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/lista_okna.h"
#include "common/miesiac_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "payroll/rok_platnika.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

// The kind of line list the sums of a line kind are made from.
RodzajListyDodatkowej RodzajListy(RodzajSumZbiorki rodzaj) {
  // kPlac would fall to kDodatki here, so callers must rule it out first: ZrodloSum and
  // MiesiacZKwotami both return for kPlac before they ask.
  return rodzaj == RodzajSumZbiorki::kGodzin ? RodzajListyDodatkowej::kGodziny
                                             : RodzajListyDodatkowej::kDodatki;
}

// The file the sums of the kind are made from.
std::string ZrodloSum(RodzajSumZbiorki rodzaj, const std::string& skrot, const std::string& okres) {
  if (rodzaj == RodzajSumZbiorki::kPlac)
    return SciezkaPlikuKart(skrot, okres);
  return SciezkaListyDodatkowej(RodzajListy(rodzaj), skrot, okres);
}

// What the sums of the kind sum, as a made file names its source.
RodzajZrodlaZbioru ZrodloSumy(RodzajSumZbiorki rodzaj) {
  switch (rodzaj) {
    case RodzajSumZbiorki::kGodzin:
      return RodzajZrodlaZbioru::kGodziny;
    case RodzajSumZbiorki::kDodatkow:
      return RodzajZrodlaZbioru::kDodatki;
    case RodzajSumZbiorki::kPlac:
      break;
  }
  // kPlac leaves the switch by its break and lands here: payroll sums are made from the cards.
  return RodzajZrodlaZbioru::kKarty;
}

// Whether the month of the list has amounts its printout would sum: a payroll
// list's computed cards, a line list's line that pays anything. A line list
// that cannot be read may pay: it counts, and its printout will tell why.
bool MiesiacZKwotami(RodzajSumZbiorki rodzaj, const std::string& zrodlo) {
  // With no source there is nothing to sum, so a list without this month's file is never reported
  // as unprinted.
  if (!platform::FileExists(zrodlo))
    return false;
  // For a payroll list the card file's presence is enough; its records are not opened.
  if (rodzaj == RodzajSumZbiorki::kPlac)
    return true;
  // The lines are read only up to the first that pays.
  try {
    platform::RecordReader plik(zrodlo);
    // An empty file skips the loop and counts as paying nothing.
    while (!plik.Eof())
      if (LiniaZWyplata(RodzajListy(rodzaj), CzytajRekordListyDodatkowej(plik)))
        return true;
    return false;
  } catch (const platform::RuntimeError&) {
    // This also catches a failure part way through, after lines that pay nothing: the unread rest
    // might pay.
    return true;
  }
}

// The kind as the notes name it, after "lista".
std::string NazwaRodzaju(RodzajSumZbiorki rodzaj) {
  switch (rodzaj) {
    case RodzajSumZbiorki::kGodzin:
      return "godzin";
    case RodzajSumZbiorki::kDodatkow:
      return "dodatków";
    case RodzajSumZbiorki::kPlac:
      break;
  }
  return "płac";
}

// The two lines of the lists `skroty` of one kind lacking for one reason.
std::vector<std::string> UwagaGrupy(RodzajSumZbiorki rodzaj, BrakSum brak,
                                    const std::vector<std::string>& skroty,
                                    const std::string& okres) {
  std::string nazwy;
  for (const std::string& skrot : skroty)
    nazwy += (nazwy.empty() ? "" : ", ") + skrot;
  // The period is "rrmm", so "0903" gives "03 2009"; the century is fixed at 20.
  const std::string miesiac = platform::Right(okres, 2) + " 20" + platform::Left(okres, 2);
  const std::string k = NazwaRodzaju(rodzaj);
  // The wording turns on the number of names passed in, so a name given twice would read as two
  // lists.
  const bool jedna = skroty.size() == 1;
  if (brak == BrakSum::kNiezgodna)
    return {(jedna ? "Sumy listy " : "Sumy list ") + k + " " + nazwy +
                " nie odpowiadają zapisowi ich wydruku (przerwany zapis).",
            "Nie wiadomo, z jakiego stanu " + std::string(jedna ? "listy" : "list") +
                " je wydrukowano: wydrukuj " + (jedna ? "tę listę" : "te listy") + " ponownie."};
  if (brak == BrakSum::kZmieniona)
    return {
        jedna ? "Sumy są nieaktualne: lista " + k + " " + nazwy + " została zmieniona po wydruku."
              : "Sumy są nieaktualne: listy " + k + " " + nazwy + " zostały zmienione po wydruku.",
        "Zbiorówka obejmuje sumy miesiąca " + miesiac + (jedna ? " tej listy" : " tych list") +
            " sprzed zmiany."};
  // Only kNiewydrukowana is left here: the sums are missing altogether, so the totals are called
  // incomplete, not out of date.
  if (jedna)
    return {"Sumy są niepełne: nie obejmują listy " + k + " " + nazwy + ".",
            "Miesiąc " + miesiac + " tej listy jest policzony, ale lista " + k +
                " nie została wydrukowana."};
  return {"Sumy są niepełne: nie obejmują list " + k + " " + nazwy + ".",
          "Miesiąc " + miesiac + " tych list jest policzony, ale listy " + k +
              " nie zostały wydrukowane."};
}

}  // namespace

std::optional<BrakSum> BrakSumListy(RodzajSumZbiorki rodzaj, const std::string& skrot,
                                    const std::string& okres, const std::string& sciezkaSum,
                                    const SprawdzenieSumPlac& sprawdzone) {
  const std::string zrodlo = ZrodloSum(rodzaj, skrot, okres);
  // Without a sums file there is nothing to compare, so only the source decides: amounts in it
  // make the list unprinted, none make it no lack.
  if (!platform::FileExists(sciezkaSum)) {
    if (MiesiacZKwotami(rodzaj, zrodlo))
      return BrakSum::kNiewydrukowana;
    return std::nullopt;
  }
  // The check is keyed by short name alone and holds payroll sums only. An hours or
  // additional-payments list may bear the same short name, so for those kinds the search is
  // skipped and end() stands for "not found".
  const auto wziete =
      rodzaj == RodzajSumZbiorki::kPlac
          ? std::find_if(sprawdzone.begin(), sprawdzone.end(),
                         [&](const auto& sprawdzona) { return sprawdzona.first == skrot; })
          : sprawdzone.end();
  // A result already taken is reused, so the question and the notes agree; otherwise the sums file
  // is compared with its source now.
  const ZmianyOdWykonania zmiany =
      wziete != sprawdzone.end()
          ? wziete->second
          : CoZmienionoOdWykonania(WykonaneSumy(ListaMiesiaca(BiezacyMiesiac(), skrot), okres,
                                                ZrodloSumy(rodzaj), sciezkaSum));
  // The order matters when both are filled: a mismatch wins, because the note on a changed list
  // says the totals hold the sums from before the change, which a mismatched record cannot vouch
  // for.
  if (!zmiany.niezgodne.empty())
    return BrakSum::kNiezgodna;
  if (!zmiany.pliki.empty())
    return BrakSum::kZmieniona;
  // Whatever else the check found is not a lack of the sums; for payroll lists
  // KartySumNaDawnymRoku passes it on.
  return std::nullopt;
}

bool ListaMiesiacaZWyplata(RodzajSumZbiorki rodzaj, const std::string& skrot,
                           const std::string& okres) {
  return MiesiacZKwotami(rodzaj, ZrodloSum(rodzaj, skrot, okres));
}

std::vector<std::string> UwagaOBrakach(const std::vector<BrakZbiorki>& braki,
                                       const std::string& okres) {
  std::vector<std::string> linie;
  // The fixed order of kinds and reasons sets the order of the notes, whatever the order of the
  // lacks. For example, hours list B unprinted, then payroll list A changed, gives A's two lines
  // first and B's two after.
  for (RodzajSumZbiorki rodzaj :
       {RodzajSumZbiorki::kPlac, RodzajSumZbiorki::kGodzin, RodzajSumZbiorki::kDodatkow})
    for (BrakSum brak : {BrakSum::kNiewydrukowana, BrakSum::kZmieniona, BrakSum::kNiezgodna}) {
      std::vector<std::string> skroty;
      for (const BrakZbiorki& b : braki)
        if (b.rodzaj == rodzaj && b.brak == brak)
          skroty.push_back(b.skrot);
      // An empty group must be skipped, since UwagaGrupy would still return two lines, in the
      // plural and with no names.
      if (skroty.empty())
        continue;
      for (std::string& linia : UwagaGrupy(rodzaj, brak, skroty, okres))
        linie.push_back(std::move(linia));
    }
  return linie;
}

SprawdzenieSumPlac SprawdzSumyPlac(const MiesiacOkna& miesiac, RokPlatnika& rok) {
  SprawdzenieSumPlac sprawdzone;
  const std::string okres = miesiac.Okres();
  for (const RekordListy& lista : CzytajRejestrList()) {
    const std::string skrot = platform::Trim(lista.SkrotListy);
    // The name is tested before a path is built from it. A list without a sums file gets no entry;
    // BrakSumListy finds that case by itself.
    if (!NalezyDoBiezacegoZestawu(lista) || !ZwyklaNazwa(skrot) ||
        !platform::FileExists(SciezkaPlikuSum(skrot, okres)))
      continue;
    PlikWykonany sumy = WykonaneSumy(ListaMiesiaca(miesiac, skrot), okres,
                                     RodzajZrodlaZbioru::kKarty, SciezkaPlikuSum(skrot, okres));
    // Set before the check runs, with the same object for each list, so that all are judged
    // against one reading of the year.
    sumy.rokPlatnika = &rok;
    sprawdzone.emplace_back(skrot, CoZmienionoOdWykonania(sumy));
  }
  return sprawdzone;
}

ZmianyOdWykonania KartySumNaDawnymRoku(const SprawdzenieSumPlac& sprawdzone) {
  ZmianyOdWykonania zmiany;
  for (const auto& [skrot, sumy] : sprawdzone) {
    // Works on a copy, because the notes still need the file changes and mismatches cleared here.
    ZmianyOdWykonania karty = sumy;
    karty.pliki.clear();
    karty.niezgodne.clear();
    zmiany.Dodaj(std::move(karty));
  }
  return zmiany;
}

std::string KomunikatOBrakach(const std::vector<BrakZbiorki>& braki, const std::string& okres) {
  std::string tekst;
  for (const std::string& linia : UwagaOBrakach(braki, okres))
    tekst += linia + "\n";
  // The first lack is the yardstick here and below, so the message needs at least one.
  const bool jedenRodzaj = std::all_of(braki.begin(), braki.end(), [&](const BrakZbiorki& b) {
    return b.rodzaj == braki.front().rodzaj;
  });
  // With mixed kinds no single kind can be named, so the closing line speaks of the lists in
  // general.
  if (!jedenRodzaj)
    return tekst + "Wydrukuj te listy, a potem zbiorówkę ponownie.";
  const std::string k = NazwaRodzaju(braki.front().rodzaj);
  // Names are compared, not entries counted, so one list entered twice still reads in the
  // singular. This holds only because the kinds are known to be equal by now: payroll list A and
  // hours list A are two lists.
  const bool jednaLista = std::all_of(braki.begin(), braki.end(), [&](const BrakZbiorki& b) {
    return b.skrot == braki.front().skrot;
  });
  return tekst + (jednaLista ? "Wydrukuj tę listę " + k : "Wydrukuj te listy " + k) +
         ", a potem zbiorówkę ponownie.";
}

}  // namespace trelvin
