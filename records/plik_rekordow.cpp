// The shared steps of the per-person record files: field forms, temporary paths
// and the replacement of a file by its finished copy, also of a sums file with
// the fingerprint of its source beside it.
#include "records/plik_rekordow.h"

#include <optional>
#include <utility>

#include "common/bledy.h"
#include "common/odcisk_pliku.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"

namespace trelvin {

std::string SciezkaObok(const std::string& sciezka, const std::string& nazwa) {
  const std::size_t koniecFolderu = sciezka.find_last_of('\\');
  if (koniecFolderu == std::string::npos)
    return nazwa;
  return sciezka.substr(0, koniecFolderu + 1) + nazwa;
}

std::optional<platform::RecordReader> OtworzJesliJest(const std::string& sciezka) {
  try {
    return std::optional<platform::RecordReader>(std::in_place, sciezka);
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return std::nullopt;
    throw;
  }
}

void ZastapPlik(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                const std::function<bool(platform::RecordWriter&)>& wypelnij) {
  platform::RewriteWhole(sciezka, sciezkaTymczasowa, wypelnij);
}

void ZapiszZPoprawkami(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const platform::RecordReader& plik, const std::vector<Poprawka>& poprawki) {
  ZastapPlik(sciezka, sciezkaTymczasowa, [&](platform::RecordWriter& kopia) {
    std::size_t skopiowane = 0;
    for (const Poprawka& poprawka : poprawki) {
      kopia.Print(plik.TextBetween(skopiowane, poprawka.od));
      kopia.Print(poprawka.tekst);
      skopiowane = poprawka.doMiejsca;
    }
    kopia.Print(plik.TextBetween(skopiowane, std::string::npos));
    return true;
  });
}

namespace {

// The folder of the file `sciezka`, made when it is missing.
void ZalozFolderPliku(const std::string& sciezka) {
  const std::size_t koniecFolderu = sciezka.find_last_of('\\');
  if (koniecFolderu != std::string::npos) {
    const std::string folder = sciezka.substr(0, koniecFolderu);
    if (!platform::FolderExists(folder))
      platform::MkDir(folder);
  }
}

// The working file of a step that failed goes; a failure to remove it changes
// nothing of what the step tells.
void UsunKopie(const std::string& kopia) {
  try {
    platform::Kill(kopia);
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace

void ZapiszCalyPlik(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::function<void(platform::RecordWriter&)>& wypelnij) {
  ZalozFolderPliku(sciezka);
  ZastapPlik(sciezka, SciezkaObok(sciezka, nazwaTymczasowa), [&](platform::RecordWriter& plik) {
    wypelnij(plik);
    return true;
  });
}

namespace {

// The record's working file, with the sources' fingerprints written and closed,
// takes the record's place after the made file was put in place: with the made
// file's fingerprint added first, when it is kept.
void ZamknijRekord(const std::string& kopia, const std::string& sciezkaOdciskow,
                   const std::optional<OdciskWykonanego>& odciskPliku) {
  try {
    if (odciskPliku) {
      platform::RecordWriter plik(kopia, platform::WriteMode::kAppend);
      odciskPliku->zapisz(plik, OdciskPliku(odciskPliku->sciezka));
      plik.Close();
    }
    platform::ReplaceFile(kopia, sciezkaOdciskow);
  } catch (const platform::RuntimeError& blad) {
    UsunKopie(kopia);
    if (blad.DiskFullFile().empty())
      throw RekordNiezapisany(blad);
    throw RekordNiezapisany(platform::RuntimeError::DiskFull(SciezkaNaDysku(sciezkaOdciskow)));
  }
}

}  // namespace

void ZapiszZOdciskami(const std::string& sciezkaOdciskow,
                      const std::function<void(platform::RecordWriter&)>& zapiszOdciski,
                      const std::function<void()>& zapiszPlik,
                      const std::optional<OdciskWykonanego>& odciskPliku) {
  ZalozFolderPliku(sciezkaOdciskow);
  const std::string kopia = platform::CreateTemporaryFile(sciezkaOdciskow);
  try {
    platform::RecordWriter plik(kopia);
    zapiszOdciski(plik);
    plik.Close();
  } catch (const platform::RuntimeError& blad) {
    UsunKopie(kopia);
    if (blad.DiskFullFile().empty())
      throw;
    throw platform::RuntimeError::DiskFull(SciezkaNaDysku(sciezkaOdciskow));
  }
  try {
    zapiszPlik();
  } catch (...) {
    UsunKopie(kopia);
    throw;
  }
  ZamknijRekord(kopia, sciezkaOdciskow, odciskPliku);
}

void ZapiszSumyZeZrodlem(const std::string& sciezkaSum, const std::string& sciezkaZrodla,
                         const std::function<void()>& zapiszSumy) {
  const std::string odcisk = OdciskPliku(sciezkaZrodla);
  ZapiszZOdciskami(
      SciezkaOdciskuSum(sciezkaSum), [&](platform::RecordWriter& plik) { plik.Write(odcisk); },
      zapiszSumy,
      OdciskWykonanego{sciezkaSum, [](platform::RecordWriter& plik, const std::string& odciskSum) {
                         plik.Write(odciskSum);
                       }});
}

}  // namespace trelvin
