// The paths of the data files, each built here and nowhere else: from the data
// folder, the current payer's short name and the current list's short name of
// the shared state, with backslashes as the platform's paths take them.
#pragma once

#include <string>

namespace trelvin {

// <SciezkaDanych>\<SkrotPlatnika>
std::string FolderPlatnika();

// <folderDanych>\dane\Dane.dta, the yearly rates; the data folder in force by
// default.
std::string SciezkaPlikuStawek();
std::string SciezkaPlikuStawek(const std::string& folderDanych);

// <program folder>\dane\<plik>, a master file shipped beside the program (the
// templates a new payer's folders get, the rates of the year a new data folder
// starts with).
std::string SciezkaWzorcaProgramu(const std::string& plik);

// <SciezkaDanych>\<SkrotPlatnika>\instal.dat, the payer's list registry.
std::string SciezkaRejestruList();

// <SciezkaDanych>\<SkrotPlatnika>\person\<skrotListy>.per, the person file of
// the current list or of the list named.
std::string SciezkaPlikuOsob();
std::string SciezkaPlikuOsob(const std::string& skrotListy);

// <SciezkaDanych>\<SkrotPlatnika>\person\<SkrotListy>.kdr, the personnel file.
std::string SciezkaPlikuKadr();

// <SciezkaDanych>\<SkrotPlatnika>\bazy\<skrotListy>.dta, the pay file of the
// current list or of the list named.
std::string SciezkaPlikuPlac();
std::string SciezkaPlikuPlac(const std::string& skrotListy);

// <SciezkaDanych>\<SkrotPlatnika>\karta\<SkrotListy><okres>.dta, the card file
// of the period "rrmm" (OkresListy for the list month, OkresKarty in loops over
// months); of the list named, for runs over the lists of a set.
std::string SciezkaPlikuKart(const std::string& okres);
std::string SciezkaPlikuKart(const std::string& skrotListy, const std::string& okres);

// <SciezkaDanych>\<SkrotPlatnika>\SUMY\S<SkrotListy><okres>.sum, the list sums
// of the period "rrmm".
std::string SciezkaPlikuSum(const std::string& okres);
std::string SciezkaPlikuSum(const std::string& skrotListy, const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\sumy\G<skrotListy><okres>.dta, the sums of a
// printed hours list of the period "rrmm".
std::string SciezkaPlikuSumGodzin(const std::string& skrotListy, const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\sumy\<skrotListy>SUM<okres>.dta, the sums of a
// printed or previewed additional-payments list of the period "rrmm".
std::string SciezkaPlikuSumDodatkow(const std::string& skrotListy, const std::string& okres);

}  // namespace trelvin
