// The payer's folder tree: the two lists of subfolders in the order they are made,
// then the trips folder, and the master files copied when the installation ships
// them.
#include "shell/katalogi_platnika.h"

#include <initializer_list>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"

namespace trelvin {
namespace {

// Twenty-three names are shared with the first payer's list. Only this one has Zgloszeniowe and
// Potwierdzenia, and only the other has Certyfikaty.
constexpr std::initializer_list<const char*> kPodkatalogiDodanego = {
    "Bazy",    "Karta",   "Person",       "Archiwum",     "Dodatki", "Dokumenty",  "Godziny",
    "Homenet", "Jubileu", "Kdu",          "Kontrah",      "Ksimail", "Pit4",       "Pit11",
    "Pit8b",   "Platnik", "Przelewy",     "Sumy",         "ROR",     "Trzynastki", "Urlopy",
    "Zus",     "Kopia",   "Zgloszeniowe", "Potwierdzenia"};

constexpr std::initializer_list<const char*> kPodkatalogiPierwszego = {
    "Bazy", "Karta",      "Person",  "Archiwum", "Dodatki", "Dokumenty", "Godziny", "Jubileu",
    "Kdu",  "Kontrah",    "Ksimail", "Pit4",     "Pit11",   "Pit8b",     "Platnik", "Przelewy",
    "Sumy", "Trzynastki", "Urlopy",  "ROR",      "Homenet", "Zus",       "Kopia",   "Certyfikaty"};

// The subfolder must stand in both lists above, as Zus and Dokumenty do, because the copying makes
// no folder of its own.
struct Wzorzec {
  const char* plik;
  const char* podkatalog;
};

constexpr Wzorzec kWzorce[] = {
    {"wzorc.kdu", "Zus"}, {"AngażN.rtf", "Dokumenty"}, {"DodatekT.rtf", "Dokumenty"}};

}  // namespace

void ZalozKatalogiPlatnika(const std::string& skrot, DrzewoPlatnika drzewo) {
  const std::string katalog = FolderPlatnika(skrot);
  // Made before anything else, so an existing payer's folder stops the work here and no master
  // file is copied over the payer's own.
  platform::MkDir(katalog);
  // Both lists are initializer_list objects, so the conditional has one type; plain arrays of 25
  // and 24 names would not.
  for (const char* podkatalog :
       drzewo == DrzewoPlatnika::kDodany ? kPodkatalogiDodanego : kPodkatalogiPierwszego)
    platform::MkDir(katalog + "\\" + podkatalog);
  platform::MkDir(FolderDelegacji(katalog));
  for (const Wzorzec& wzorzec : kWzorce) {
    const std::string wzorzecProgramu = SciezkaWzorcaProgramu(wzorzec.plik);
    // A master file that is not there is skipped without an error, so the tree can end up without
    // it.
    if (platform::FileExists(wzorzecProgramu))
      platform::FileCopy(wzorzecProgramu,
                         katalog + "\\" + wzorzec.podkatalog + "\\" + wzorzec.plik);
  }
}

}  // namespace trelvin
