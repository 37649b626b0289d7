// The paths of the data files, each built here and nowhere else: from the data
// folder, the current payer's short name and the current list's short name of
// the shared state, or from the payer, list and list date a window keeps
// (ListaOkna), with backslashes as the platform's paths take them.
#pragma once

#include <string>

namespace trelvin {

struct ListaOkna;

// The period "rrmm" a list date "dd-mm-rrrr" names files by ("31-03-2009" gives
// "0903").
std::string OkresDatyListy(const std::string& dataListy);

// The four-digit year of a period "rrmm" ("0903" gives "2009").
std::string RokOkresu(const std::string& okres);

// The month of a period "rrmm", 1 to 12 ("0903" gives 3).
int NumerMiesiacaOkresu(const std::string& okres);

// The period "rrmm" of the month `miesiac` of the year of the period `okres`
// ("0903" and 11 give "0911").
std::string OkresMiesiaca(const std::string& okres, int miesiac);

// <SciezkaDanych>\<SkrotPlatnika>, the folder of the current payer or of the
// payer named.
std::string FolderPlatnika();
std::string FolderPlatnika(const std::string& skrotPlatnika);

// <SciezkaDanych>\MojaFirma.txt, the payer register, and <SciezkaDanych>\tym.dta,
// the copy it is rewritten through.
std::string SciezkaRejestruPlatnikow();
std::string SciezkaRoboczaRejestruPlatnikow();

// C:\Trelvin\rp7.xls (~/Trelvin/rp7.xls), the one Rp-7 pay table workbook: the
// one the main window opens for the user to fill in and the Rp-7 certificate
// reads, where the set-up installs it, whatever the data folder.
std::string SciezkaWzoruRp7();

// <folderDanych>\dane, the folder of the files every payer shares; of the data
// folder in force by default.
std::string FolderWspolny();
std::string FolderWspolny(const std::string& folderDanych);

// <SciezkaDanych>\dane\TYMCZ.dta, the copy the rates window rewrites the yearly
// rates through, and <SciezkaDanych>\dane\tymczd.dta, the one the change of the
// administrator's name rewrites them through.
std::string SciezkaRoboczaStawek();
std::string SciezkaRoboczaStawekAdministratora();

// <SciezkaDanych>\dane\tabela.dat, the pay scale table.
std::string SciezkaTaryfikatora();

// <SciezkaDanych>\dane\warianty.dat, the variants in force.
std::string SciezkaWariantow();

// <SciezkaDanych>\dane\sad_pracy.dat, the town of the labour court.
std::string SciezkaSaduPracy();

// <SciezkaDanych>\<SkrotPlatnika>\Archiwum\<okres>, the archive folder of the
// period "rrmm".
std::string FolderArchiwum(const std::string& okres);

// <SciezkaDanych>\<SkrotPlatnika>\dokumenty, the payer's documents, and the same
// folder spelt "Dokumenty" as the personnel letters name it.
std::string FolderDokumentow();
std::string FolderDokumentowListow();

// <SciezkaDanych>\<SkrotPlatnika>\ROR, the payer's transfer files.
std::string FolderPrzelewow();
// <SciezkaDanych>\<SkrotPlatnika>\HOMENET\ROR<bank><dataPrzelewu>.txt, the file for
// the bank's home banking.
std::string SciezkaPlikuHomeNet(const std::string& bank, const std::string& dataPrzelewu);

// <SciezkaDanych>\<SkrotPlatnika>\zus\wzorc.kdu, the payer's template of the
// insurance documents.
std::string SciezkaWzorcaKedu();
// <SciezkaDanych>\<SkrotPlatnika>\zgloszeniowe, the registration documents.
std::string FolderZgloszeniowy();

// <SciezkaDanych>\<SkrotPlatnika>\godziny\, the working-time files, with the
// closing backslash the file names follow.
std::string FolderCzasuPracy();
// <SciezkaDanych>\<SkrotPlatnika>\godziny\CP<SkrotListy><rok>.dta, the working
// time of the list's people in the four-digit year; of the year of DataListy by
// default; of the list named, for a window that keeps its own list and year.
std::string SciezkaPlikuCzasuPracy();
std::string SciezkaPlikuCzasuPracy(const std::string& rok);
std::string SciezkaPlikuCzasuPracy(const std::string& skrotListy, const std::string& rok);
// The working time of the window's payer and list, in the year of its list date
// or in the year named.
std::string SciezkaPlikuCzasuPracy(const ListaOkna& okno);
std::string SciezkaPlikuCzasuPracy(const ListaOkna& okno, const std::string& rok);
// The temporary copies beside it: "CP<list><yyyy>.tym" of the monthly save and
// the sick-leave transfer, "CPT<list><yyyy>.dta" of the annual window's writers
// and the holiday transfer.
std::string SciezkaTymczasowaCzasuPracy();
std::string SciezkaTymczasowaCzasuPracy(const std::string& skrotListy, const std::string& rok);
std::string SciezkaTymczasowaRocznegoCzasuPracy();
std::string SciezkaTymczasowaRocznegoCzasuPracy(const std::string& skrotListy,
                                                const std::string& rok);
// The two copies beside the working time of the window's payer, list and year.
std::string SciezkaTymczasowaCzasuPracy(const ListaOkna& okno);
std::string SciezkaTymczasowaRocznegoCzasuPracy(const ListaOkna& okno);

// <SciezkaDanych>\<SkrotPlatnika>\Urlopy\Ur<SkrotListy><year of DataListy>.dta, the
// holiday sheet; the sheet of the list and four-digit year named, for a window
// that keeps its own. Its rewrites go through TYMCZ.dta beside it.
std::string SciezkaPlikuUrlopow();
std::string SciezkaPlikuUrlopow(const std::string& skrotListy, const std::string& rok);
// The holiday sheet of the window's payer and list in the year of its list date.
std::string SciezkaPlikuUrlopow(const ListaOkna& okno);

// <SciezkaDanych>\<SkrotPlatnika>\person\<plik>, a file of the person folder named
// in full.
std::string SciezkaWFolderzeOsob(const std::string& plik);

// <SciezkaDanych>\<SkrotPlatnika>\Platnik\daneK.dat, the document defaults.
std::string SciezkaDanychK();

// <SciezkaDanych>\<SkrotPlatnika>\karta\specyfikacja.dat, the breakdown of the
// pay into notes and coins; in the folder of the payer of a list a window keeps.
std::string SciezkaSpecyfikacjiBanknotow();
std::string SciezkaSpecyfikacjiBanknotow(const ListaOkna& lista);

// <SciezkaDanych>\<SkrotPlatnika>\Pit4\<SkrotPlatnika><okres>.dta for the period
// "rrmm"; error 52 when the payer's short name or the period is no plain name.
std::string SciezkaPlikuPit4(const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\PIT11\<SkrotListy><okres>.dta, the PIT-11 data of
// the period "rr12"; of the list named, for a window that keeps its own.
std::string SciezkaPlikuPit11(const std::string& okres);
std::string SciezkaPlikuPit11(const std::string& skrotListy, const std::string& okres);
// The PIT-11 data of the window's payer and list.
std::string SciezkaPlikuPit11(const ListaOkna& okno, const std::string& okres);

// <SciezkaDanych>\<SkrotPlatnika>\zus\rcp<okres>.dta, the RCP set of the period.
std::string SciezkaPlikuRcp(const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\zus\rcp<okres>.odc, the fingerprints of the
// month's files that set was built from.
std::string SciezkaOdciskowRcp(const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\zus\<rrrrmm>~1rozliczeniowe<symbol>.KDU, the
// settlement documents of the month "rrrrmm" and the set's symbol.
std::string SciezkaPlikuRozliczeniowegoKedu(const std::string& rokMiesiac,
                                            const std::string& symbol);
// <SciezkaDanych>\<SkrotPlatnika>\zgloszeniowe\ZUA<rrrrmmdd><skrotListy>.KDU, the
// registrations of the list named, dated "rrrrmmdd".
std::string SciezkaPlikuZua(const std::string& skrotListy, const std::string& data);

// <SciezkaDanych>\<SkrotPlatnika>\zgloszeniowe\ZUA.tym, the registrations written
// before they take their file's name.
std::string SciezkaRoboczaZua();

// <SciezkaDanych>\<SkrotPlatnika>\ROR\ROR<dataPrzelewu><symbol>.dat, the transfers
// of the set with the symbol.
std::string SciezkaPlikuPrzelewow(const std::string& dataPrzelewu, const std::string& symbol);

// <SciezkaDanych>\<SkrotPlatnika>\<folder>\<nazwa>.dta, an additional list in the
// folder of its kind; of the payer named, for a window that keeps its own.
std::string SciezkaPlikuListyDodatkowej(const std::string& folder, const std::string& nazwa);
// The same file in the folder of the payer named.
std::string SciezkaPlikuListyDodatkowej(const std::string& skrotPlatnika, const std::string& folder,
                                        const std::string& nazwa);

// <payer>\Delegacje\De<nazwa>, a trip file; <payer>\Delegacje\DietyZaDobe.txt,
// the allowance table.
std::string SciezkaPlikuDelegacji(const std::string& nazwa);
std::string SciezkaTabeliDiet();
// <payer>\Delegacje\NumD<rok>.dat, the trip numbering of the year, and
// <payer>\Delegacje\NumDT<rok>.dat, the copy it is rewritten through.
std::string SciezkaLicznikaDelegacji(const std::string& rok);
std::string SciezkaRoboczaLicznikaDelegacji(const std::string& rok);
// <payer>\Delegacje\<rok>ks.xls, the currency rates workbook of the year.
std::string SciezkaKursowDelegacji(const std::string& rok);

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

// <SciezkaDanych>\<SkrotPlatnika>\instal.dat, the payer's list registry; of the
// payer named, for a window that keeps its payer.
std::string SciezkaRejestruList();
std::string SciezkaRejestruList(const std::string& skrotPlatnika);
// <SciezkaDanych>\<SkrotPlatnika>\tymcz.dat, the copy the list registry is
// rewritten through.
std::string SciezkaRoboczaRejestruList();

// <SciezkaDanych>\<SkrotPlatnika>\person\<skrotListy>.per, the person file of
// the current list, of the list named or of the list and payer a window keeps.
std::string SciezkaPlikuOsob();
std::string SciezkaPlikuOsob(const std::string& skrotListy);
std::string SciezkaPlikuOsob(const ListaOkna& lista);

// <SciezkaDanych>\<SkrotPlatnika>\person\<skrotListy>.kdr, the personnel file of
// the current list or of the list named.
std::string SciezkaPlikuKadr();
std::string SciezkaPlikuKadr(const std::string& skrotListy);

// <SciezkaDanych>\<SkrotPlatnika>\bazy\<skrotListy>.dta, the pay file of the
// current list, of the list named or of the list and payer a window keeps.
std::string SciezkaPlikuPlac();
std::string SciezkaPlikuPlac(const std::string& skrotListy);
std::string SciezkaPlikuPlac(const ListaOkna& lista);

// <SciezkaDanych>\<SkrotPlatnika>\karta\<SkrotListy><okres>.dta, the card file
// of the period "rrmm" (OkresListy for the list month, OkresKarty in loops over
// months); of the list named, for runs over the lists of a set; of the payer
// and list a window keeps.
std::string SciezkaPlikuKart(const std::string& okres);
std::string SciezkaPlikuKart(const std::string& skrotListy, const std::string& okres);
std::string SciezkaPlikuKart(const ListaOkna& lista, const std::string& okres);
// Beside a month's card file, the fingerprint of the stored year it was made
// from ("karta\<list><rrmm>.rok").
std::string SciezkaOdciskuRoku(const ListaOkna& lista, const std::string& okres);
// Beside a month's card file, the fingerprint of what its persons came after
// on the payer's other lists ("karta\<list><rrmm>.inn").
std::string SciezkaOdciskuInnychList(const ListaOkna& lista, const std::string& okres);
// Beside the card files, the record of the earlier pay typed for persons of
// the list who had cards in the year of the period "rrmm" ("karta\<list><rr>.spl"),
// which every card of that year's fingerprint takes.
std::string SciezkaZmianPlacySprzedListy(const ListaOkna& lista, const std::string& okres);

// <SciezkaDanych>\<SkrotPlatnika>\SUMY\S<SkrotListy><okres>.sum, the list sums
// of the period "rrmm"; of the list named, or of the payer and list a window
// keeps.
std::string SciezkaPlikuSum(const std::string& okres);
std::string SciezkaPlikuSum(const std::string& skrotListy, const std::string& okres);
std::string SciezkaPlikuSum(const ListaOkna& lista, const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\sumy\G<skrotListy><okres>.dta, the sums of a
// printed hours list of the period "rrmm".
std::string SciezkaPlikuSumGodzin(const std::string& skrotListy, const std::string& okres);
// <SciezkaDanych>\<SkrotPlatnika>\sumy\<skrotListy>SUM<okres>.dta, the sums of a
// printed or previewed additional-payments list of the period "rrmm".
std::string SciezkaPlikuSumDodatkow(const std::string& skrotListy, const std::string& okres);
// Beside an hours list file, the month's costs and relief its lines took: the
// hours file's own path and ".kiu".
std::string SciezkaKosztowGodzin(const std::string& sciezkaGodzin);
// Beside a sums file, the fingerprint of the file its sums were made from:
// the sums file's own path and ".odc".
std::string SciezkaOdciskuSum(const std::string& sciezkaSum);

// The file a path of the system names, as this machine names it, for the messages
// that tell the user where a file was written or looked for
// ("/home/ewa/Trelvin/ORVETA/HOMENET/ROR1020.txt").
std::string SciezkaNaDysku(const std::string& sciezka);

// The line a message about a written file ends with: "\nZapisano w pliku " and
// the file as this machine names it.
std::string ZapisanoWPliku(const std::string& sciezka);

}  // namespace trelvin
