// The chain of settings files from the program folder to the data folder: item 2
// of each folder's instalka.dat names the next folder, and the data folder the
// program opens is the one at the chain's end, however many folders it passes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ustawienia.h"

namespace trelvin {

struct LancuchUstawien {
  // The program folder first, then each folder named by item 2 of the one before.
  std::vector<std::string> foldery;
  // The settings of the last folder that has them: the data folder's own, or
  // those of the folder that names a data folder without settings.
  UstawieniaProgramu ustawienia;
  // Item 1 of the program folder's settings.
  std::string hasloFolderuProgramu;
  // Whether `ustawienia` are the data folder's own.
  bool wlasneUstawienia = true;
  // The last folder named had been passed before: the chain leads to no data folder.
  bool petla = false;

  // The folder at the chain's end, whose data the program opens.
  const std::string& FolderDanych() const { return foldery.back(); }

  // The password of the data folder's own settings when the data folder is
  // another folder than the program folder and its settings hold one: that
  // password, and no other, guards its data.
  std::optional<std::string> WlasneHasloFolderuDanych() const;

  // The password that opens the data folder: its own, else the program folder's.
  std::string HasloDostepuDanych() const;
};

// Follows item 2 from the settings of `folderProgramu`. The chain ends at a
// folder whose settings name itself or nothing, at a named folder without
// settings (no file or no folder: left to the reading of the data folder to
// report), or at a folder already passed (`petla`). The program folder's settings
// are always read; a failure to read any settings other than a missing file or
// folder is thrown.
LancuchUstawien SledzLancuchUstawien(const std::string& folderProgramu);

// Whether two folders, as the system writes paths, are one folder on disk.
bool TenSamFolder(const std::string& pierwszy, const std::string& drugi);

}  // namespace trelvin
