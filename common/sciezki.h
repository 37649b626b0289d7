// The paths of the data files, each built here and nowhere else: from the data
// folder, the current payer's short name and the current list's short name of
// the shared state, with backslashes as the platform's paths take them.
#pragma once

#include <string>

namespace trelvin {

// <SciezkaDanych>\<SkrotPlatnika>
std::string FolderPlatnika();

// <SciezkaDanych>\<SkrotPlatnika>\Delegacje, the payer's trips: the trip files,
// their numbering files, the daily-allowance table and the yearly rates
// workbooks. Paths match folders without regard to letter case, so a folder
// spelt "delegacje" by earlier versions is this folder.
std::string FolderDelegacji();
// <folderPlatnika>\Delegacje, the trips folder of the payer folder given.
std::string FolderDelegacji(const std::string& folderPlatnika);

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

// The file a path of the system names, as this machine names it, for the messages
// that tell the user where a file was written or looked for
// ("/home/ewa/Trelvin/ORVETA/HOMENET/ROR1020.txt").
std::string SciezkaNaDysku(const std::string& sciezka);

// The line a message about a written file ends with: "\nZapisano w pliku " and
// the file as this machine names it.
std::string ZapisanoWPliku(const std::string& sciezka);

}  // namespace trelvin
