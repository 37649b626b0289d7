// The paths of the data files.
#include "common/sciezki.h"

#include "common/global_state.h"
#include "platform/paths.h"

namespace trelvin {

std::string FolderPlatnika() {
  return SciezkaDanych + "\\" + SkrotPlatnika;
}

std::string FolderDelegacji() {
  return FolderDelegacji(FolderPlatnika());
}

std::string FolderDelegacji(const std::string& folderPlatnika) {
  return folderPlatnika + "\\Delegacje";
}

std::string SciezkaPlikuStawek() {
  return SciezkaPlikuStawek(SciezkaDanych);
}

std::string SciezkaPlikuStawek(const std::string& folderDanych) {
  return folderDanych + "\\dane\\Dane.dta";
}

std::string SciezkaWzorcaProgramu(const std::string& plik) {
  return platform::ProgramFolder().string() + "\\dane\\" + plik;
}

std::string SciezkaRejestruList() {
  return FolderPlatnika() + "\\instal.dat";
}

std::string SciezkaPlikuOsob() {
  return SciezkaPlikuOsob(SkrotListy);
}

std::string SciezkaPlikuOsob(const std::string& skrotListy) {
  return FolderPlatnika() + "\\person\\" + skrotListy + ".per";
}

std::string SciezkaPlikuKadr() {
  return FolderPlatnika() + "\\person\\" + SkrotListy + ".kdr";
}

std::string SciezkaPlikuPlac() {
  return SciezkaPlikuPlac(SkrotListy);
}

std::string SciezkaPlikuPlac(const std::string& skrotListy) {
  return FolderPlatnika() + "\\bazy\\" + skrotListy + ".dta";
}

std::string SciezkaPlikuKart(const std::string& okres) {
  return SciezkaPlikuKart(SkrotListy, okres);
}

std::string SciezkaPlikuKart(const std::string& skrotListy, const std::string& okres) {
  return FolderPlatnika() + "\\karta\\" + skrotListy + okres + ".dta";
}

std::string SciezkaPlikuSum(const std::string& okres) {
  return SciezkaPlikuSum(SkrotListy, okres);
}

std::string SciezkaPlikuSum(const std::string& skrotListy, const std::string& okres) {
  return FolderPlatnika() + "\\SUMY\\S" + skrotListy + okres + ".sum";
}

std::string SciezkaPlikuSumGodzin(const std::string& skrotListy, const std::string& okres) {
  return FolderPlatnika() + "\\sumy\\G" + skrotListy + okres + ".dta";
}

std::string SciezkaPlikuSumDodatkow(const std::string& skrotListy, const std::string& okres) {
  return FolderPlatnika() + "\\sumy\\" + skrotListy + "SUM" + okres + ".dta";
}

std::string SciezkaNaDysku(const std::string& sciezka) {
  return platform::LinuxPath(sciezka).string();
}

std::string ZapisanoWPliku(const std::string& sciezka) {
  return "\nZapisano w pliku " + SciezkaNaDysku(sciezka);
}

}  // namespace trelvin
