// The paths of the data files.
#include "common/sciezki.h"

#include <string>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// The four-digit year of DataListy ("dd-mm-rrrr").
std::string RokListy() {
  // The year comes from the end of the date: "31-03-2009" gives "2009". The working-time and
  // holiday paths of the current list need these four digits, while the card and sums files go by
  // the period "0903".
  return platform::Right(DataListy, 4);
}

// The files in the payer's folder `folder`: a list's card file and sums file of
// the period, and the banknote breakdown.
std::string PlikKart(const std::string& folder, const std::string& skrotListy,
                     const std::string& okres) {
  // The period follows the short name with no separator: the list "AB" and "0903" give
  // "AB0903.dta".
  return folder + "\\karta\\" + skrotListy + okres + ".dta";
}
std::string PlikSum(const std::string& folder, const std::string& skrotListy,
                    const std::string& okres) {
  return folder + "\\SUMY\\S" + skrotListy + okres + ".sum";
}
std::string PlikSpecyfikacji(const std::string& folder) {
  // The name carries neither list nor period, so the lists of a payer share this one file.
  return folder + "\\karta\\specyfikacja.dat";
}

// The closing backslash is part of the result: the builders below append a file name directly, and
// without it "godziny" and "CP" would run into one name.
std::string FolderCzasuPracyPlatnika(const std::string& skrotPlatnika) {
  return FolderPlatnika(skrotPlatnika) + "\\godziny\\";
}

// "CP<list><rok><koniec>" and "CPT<list><rok>.dta" in the payer's working-time folder.
std::string SciezkaCzasuPracy(const std::string& skrotPlatnika, const std::string& skrotListy,
                              const std::string& rok, const std::string& koniec) {
  // `koniec` brings its own dot: "AB", "2009" and ".dta" give "CPAB2009.dta", and ".tym" gives the
  // temporary copy beside it.
  return FolderCzasuPracyPlatnika(skrotPlatnika) + "CP" + skrotListy + rok + koniec;
}

std::string SciezkaRocznegoCzasuPracy(const std::string& skrotPlatnika,
                                      const std::string& skrotListy, const std::string& rok) {
  return FolderCzasuPracyPlatnika(skrotPlatnika) + "CPT" + skrotListy + rok + ".dta";
}

std::string SciezkaUrlopow(const std::string& skrotPlatnika, const std::string& skrotListy,
                           const std::string& rok) {
  return FolderPlatnika(skrotPlatnika) + "\\Urlopy\\Ur" + skrotListy + rok + ".dta";
}

std::string SciezkaPit11(const std::string& skrotPlatnika, const std::string& skrotListy,
                         const std::string& okres) {
  return FolderPlatnika(skrotPlatnika) + "\\PIT11\\" + skrotListy + okres + ".dta";
}

}  // namespace

std::string OkresDatyListy(const std::string& dataListy) {
  // Counting from 1, the month is at characters 4 and 5 and the short year at the end, so
  // "31-03-2009" yields "09", then "03". The date must have this layout, as nothing here checks
  // it.
  return platform::Right(dataListy, 2) + platform::Mid(dataListy, 4, 2);
}

// The century is fixed, so a period stands for a year from 2000 to 2099.
std::string RokOkresu(const std::string& okres) {
  return "20" + platform::Left(okres, 2);
}

int NumerMiesiacaOkresu(const std::string& okres) {
  // Characters 3 and 4 hold the month, and the leading zero drops out as the text becomes a
  // number. The range 1 to 12 holds for a well-formed period; it isn't checked here.
  return static_cast<int>(platform::Val(platform::Mid(okres, 3, 2)));
}

std::string OkresMiesiaca(const std::string& okres, int miesiac) {
  // The month in `okres` is dropped and its year kept. Months below 10 get a zero so that the
  // result stays four characters: 3 gives "03". There is no carry into the next year, so `miesiac`
  // must be 1 to 12; 13 would give "0913".
  return platform::Left(okres, 2) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

std::string FolderPlatnika() {
  // SkrotPlatnika is read at the call, so a path built earlier doesn't follow a later change of
  // the payer.
  return FolderPlatnika(SkrotPlatnika);
}

std::string FolderPlatnika(const std::string& skrotPlatnika) {
  // There is no closing backslash, so what is appended has to start with its own.
  return SciezkaDanych + "\\" + skrotPlatnika;
}

std::string SciezkaRejestruPlatnikow() {
  return SciezkaDanych + "\\MojaFirma.txt";
}

std::string SciezkaRoboczaRejestruPlatnikow() {
  return SciezkaDanych + "\\tym.dta";
}

std::string SciezkaWzoruRp7() {
  return "C:\\Trelvin\\rp7.xls";
}

std::string FolderWspolny() {
  return FolderWspolny(SciezkaDanych);
}

std::string FolderWspolny(const std::string& folderDanych) {
  return folderDanych + "\\dane";
}

std::string SciezkaRoboczaStawek() {
  return FolderWspolny() + "\\TYMCZ.dta";
}

std::string SciezkaRoboczaStawekAdministratora() {
  // The name differs from TYMCZ.dta by its d, so the two rewrites of the rates don't share one
  // copy.
  return FolderWspolny() + "\\tymczd.dta";
}

std::string SciezkaTaryfikatora() {
  return FolderWspolny() + "\\tabela.dat";
}

std::string SciezkaWariantow() {
  return FolderWspolny() + "\\warianty.dat";
}

std::string SciezkaSaduPracy() {
  return FolderWspolny() + "\\sad_pracy.dat";
}

std::string FolderArchiwum(const std::string& okres) {
  return FolderPlatnika() + "\\Archiwum\\" + okres;
}

std::string FolderDokumentow() {
  return FolderPlatnika() + "\\dokumenty";
}

std::string FolderDokumentowListow() {
  return FolderPlatnika() + "\\Dokumenty";
}

std::string FolderPrzelewow() {
  return FolderPlatnika() + "\\ROR";
}

std::string SciezkaPlikuHomeNet(const std::string& bank, const std::string& dataPrzelewu) {
  return FolderPlatnika() + "\\HOMENET\\ROR" + bank + dataPrzelewu + ".txt";
}

std::string SciezkaWzorcaKedu() {
  return FolderPlatnika() + "\\zus\\wzorc.kdu";
}

std::string FolderZgloszeniowy() {
  return FolderPlatnika() + "\\zgloszeniowe";
}

std::string FolderCzasuPracy() {
  return FolderCzasuPracyPlatnika(SkrotPlatnika);
}

// The shorter forms fill in from the shared state and pass on: this one adds the year of
// DataListy, the next SkrotListy, and the third SkrotPlatnika.
std::string SciezkaPlikuCzasuPracy() {
  return SciezkaPlikuCzasuPracy(RokListy());
}

// A single string here is the year, whereas SciezkaPlikuOsob, SciezkaPlikuKadr and
// SciezkaPlikuPlac take it as the list's short name.
std::string SciezkaPlikuCzasuPracy(const std::string& rok) {
  return SciezkaPlikuCzasuPracy(SkrotListy, rok);
}

std::string SciezkaPlikuCzasuPracy(const std::string& skrotListy, const std::string& rok) {
  return SciezkaCzasuPracy(SkrotPlatnika, skrotListy, rok, ".dta");
}

std::string SciezkaPlikuCzasuPracy(const ListaOkna& okno) {
  return SciezkaPlikuCzasuPracy(okno, okno.Rok());
}

// Payer and list both come from `okno`, not from SkrotPlatnika and SkrotListy, so a change of the
// current payer or list doesn't move the path.
std::string SciezkaPlikuCzasuPracy(const ListaOkna& okno, const std::string& rok) {
  return SciezkaCzasuPracy(okno.skrotPlatnika, okno.skrotListy, rok, ".dta");
}

std::string SciezkaTymczasowaCzasuPracy(const ListaOkna& okno) {
  return SciezkaCzasuPracy(okno.skrotPlatnika, okno.skrotListy, okno.Rok(), ".tym");
}

std::string SciezkaTymczasowaRocznegoCzasuPracy(const ListaOkna& okno) {
  return SciezkaRocznegoCzasuPracy(okno.skrotPlatnika, okno.skrotListy, okno.Rok());
}

std::string SciezkaTymczasowaCzasuPracy() {
  return SciezkaTymczasowaCzasuPracy(SkrotListy, RokListy());
}

// The list and year can be named here, but the payer is still the current one; a window holding
// another payer's list needs the ListaOkna form.
std::string SciezkaTymczasowaCzasuPracy(const std::string& skrotListy, const std::string& rok) {
  return SciezkaCzasuPracy(SkrotPlatnika, skrotListy, rok, ".tym");
}

std::string SciezkaTymczasowaRocznegoCzasuPracy() {
  return SciezkaTymczasowaRocznegoCzasuPracy(SkrotListy, RokListy());
}

std::string SciezkaTymczasowaRocznegoCzasuPracy(const std::string& skrotListy,
                                                const std::string& rok) {
  return SciezkaRocznegoCzasuPracy(SkrotPlatnika, skrotListy, rok);
}

std::string SciezkaPlikuUrlopow() {
  return SciezkaPlikuUrlopow(SkrotListy, RokListy());
}

std::string SciezkaPlikuUrlopow(const std::string& skrotListy, const std::string& rok) {
  return SciezkaUrlopow(SkrotPlatnika, skrotListy, rok);
}

std::string SciezkaPlikuUrlopow(const ListaOkna& okno) {
  return SciezkaUrlopow(okno.skrotPlatnika, okno.skrotListy, okno.Rok());
}

std::string SciezkaWFolderzeOsob(const std::string& plik) {
  // `plik` has to include its ending, as none is added.
  return FolderPlatnika() + "\\person\\" + plik;
}

std::string SciezkaDanychK() {
  return FolderPlatnika() + "\\Platnik\\daneK.dat";
}

std::string SciezkaSpecyfikacjiBanknotow() {
  return PlikSpecyfikacji(FolderPlatnika());
}

std::string SciezkaSpecyfikacjiBanknotow(const ListaOkna& lista) {
  // Just the payer of `lista` matters; its short list name plays no part in the path.
  return PlikSpecyfikacji(FolderPlatnika(lista.skrotPlatnika));
}

std::string SciezkaPlikuPit4(const std::string& okres) {
  // The check runs before the path is joined, since the short name and the period both become
  // parts of the file name. The short name appears twice, as folder and in the file: "AB" and
  // "0903" end in "\AB\Pit4\AB0903.dta".
  SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(okres));
  return FolderPlatnika() + "\\Pit4\\" + SkrotPlatnika + okres + ".dta";
}

std::string SciezkaPlikuPit11(const std::string& okres) {
  return SciezkaPlikuPit11(SkrotListy, okres);
}

std::string SciezkaPlikuPit11(const std::string& skrotListy, const std::string& okres) {
  return SciezkaPit11(SkrotPlatnika, skrotListy, okres);
}

std::string SciezkaPlikuPit11(const ListaOkna& okno, const std::string& okres) {
  return SciezkaPit11(okno.skrotPlatnika, okno.skrotListy, okres);
}

std::string SciezkaPlikuRcp(const std::string& okres) {
  return FolderPlatnika() + "\\zus\\rcp" + okres + ".dta";
}

std::string SciezkaOdciskowRcp(const std::string& okres) {
  return FolderPlatnika() + "\\zus\\rcp" + okres + ".odc";
}

std::string SciezkaPlikuRozliczeniowegoKedu(const std::string& rokMiesiac,
                                            const std::string& symbol) {
  // The month has six digits here, unlike the four of the periods: "200903" and "01" give
  // "200903~1rozliczeniowe01.KDU".
  return FolderPlatnika() + "\\zus\\" + rokMiesiac + "~1rozliczeniowe" + symbol + ".KDU";
}

std::string SciezkaPlikuZua(const std::string& skrotListy, const std::string& data) {
  // The date goes before the list in the name, the reverse of the parameters: "AB" and "20090331"
  // give "ZUA20090331AB.KDU".
  return FolderZgloszeniowy() + "\\ZUA" + data + skrotListy + ".KDU";
}

std::string SciezkaRoboczaZua() {
  return FolderZgloszeniowy() + "\\ZUA.tym";
}

std::string SciezkaPlikuPrzelewow(const std::string& dataPrzelewu, const std::string& symbol) {
  return FolderPrzelewow() + "\\ROR" + dataPrzelewu + symbol + ".dat";
}

std::string SciezkaPlikuListyDodatkowej(const std::string& folder, const std::string& nazwa) {
  return SciezkaPlikuListyDodatkowej(SkrotPlatnika, folder, nazwa);
}

// All three parameters are strings, so the compiler won't notice a wrong order: payer, folder,
// then the name without its ending.
std::string SciezkaPlikuListyDodatkowej(const std::string& skrotPlatnika, const std::string& folder,
                                        const std::string& nazwa) {
  return FolderPlatnika(skrotPlatnika) + "\\" + folder + "\\" + nazwa + ".dta";
}

std::string SciezkaPlikuDelegacji(const std::string& nazwa) {
  return FolderDelegacji() + "\\De" + nazwa;
}

std::string SciezkaTabeliDiet() {
  return FolderDelegacji() + "\\DietyZaDobe.txt";
}

std::string SciezkaLicznikaDelegacji(const std::string& rok) {
  return FolderDelegacji() + "\\NumD" + rok + ".dat";
}

std::string SciezkaRoboczaLicznikaDelegacji(const std::string& rok) {
  return FolderDelegacji() + "\\NumDT" + rok + ".dat";
}

std::string SciezkaKursowDelegacji(const std::string& rok) {
  return FolderDelegacji() + "\\" + rok + "ks.xls";
}

std::string FolderDelegacji() {
  return FolderDelegacji(FolderPlatnika());
}

// Takes a whole folder path, not a payer's short name as FolderPlatnika does.
std::string FolderDelegacji(const std::string& folderPlatnika) {
  return folderPlatnika + "\\Delegacje";
}

std::string SciezkaPlikuStawek() {
  return SciezkaPlikuStawek(SciezkaDanych);
}

std::string SciezkaPlikuStawek(const std::string& folderDanych) {
  return FolderWspolny(folderDanych) + "\\Dane.dta";
}

std::string SciezkaWzorcaProgramu(const std::string& plik) {
  return platform::ProgramFolder().string() + "\\dane\\" + plik;
}

std::string SciezkaRejestruList() {
  return SciezkaRejestruList(SkrotPlatnika);
}

std::string SciezkaRejestruList(const std::string& skrotPlatnika) {
  return FolderPlatnika(skrotPlatnika) + "\\instal.dat";
}

std::string SciezkaRoboczaRejestruList() {
  return FolderPlatnika() + "\\tymcz.dat";
}

std::string SciezkaPlikuOsob() {
  return SciezkaPlikuOsob(SkrotListy);
}

std::string SciezkaPlikuOsob(const std::string& skrotListy) {
  return FolderPlatnika() + "\\person\\" + skrotListy + ".per";
}

// Built in full, not through the string overload, because that one would put the current payer's
// folder in place of the window's.
std::string SciezkaPlikuOsob(const ListaOkna& lista) {
  return FolderPlatnika(lista.skrotPlatnika) + "\\person\\" + lista.skrotListy + ".per";
}

std::string SciezkaPlikuKadr() {
  return SciezkaPlikuKadr(SkrotListy);
}

std::string SciezkaPlikuKadr(const std::string& skrotListy) {
  return FolderPlatnika() + "\\person\\" + skrotListy + ".kdr";
}

std::string SciezkaPlikuPlac() {
  return SciezkaPlikuPlac(SkrotListy);
}

std::string SciezkaPlikuPlac(const std::string& skrotListy) {
  return FolderPlatnika() + "\\bazy\\" + skrotListy + ".dta";
}

std::string SciezkaPlikuPlac(const ListaOkna& lista) {
  return FolderPlatnika(lista.skrotPlatnika) + "\\bazy\\" + lista.skrotListy + ".dta";
}

std::string SciezkaPlikuKart(const std::string& okres) {
  return SciezkaPlikuKart(SkrotListy, okres);
}

std::string SciezkaPlikuKart(const std::string& skrotListy, const std::string& okres) {
  return PlikKart(FolderPlatnika(), skrotListy, okres);
}

std::string SciezkaPlikuKart(const ListaOkna& lista, const std::string& okres) {
  return PlikKart(FolderPlatnika(lista.skrotPlatnika), lista.skrotListy, okres);
}

// The stem must match the one PlikKart builds, so that the fingerprint lies beside its card file:
// "AB0903.rok" by "AB0903.dta".
std::string SciezkaOdciskuRoku(const ListaOkna& lista, const std::string& okres) {
  return FolderPlatnika(lista.skrotPlatnika) + "\\karta\\" + lista.skrotListy + okres + ".rok";
}

std::string SciezkaOdciskuInnychList(const ListaOkna& lista, const std::string& okres) {
  return FolderPlatnika(lista.skrotPlatnika) + "\\karta\\" + lista.skrotListy + okres + ".inn";
}

std::string SciezkaZmianPlacySprzedListy(const ListaOkna& lista, const std::string& okres) {
  // Just the year of the period goes in, so the twelve months share one file: "0903" and "0911"
  // both give "AB09.spl".
  return FolderPlatnika(lista.skrotPlatnika) + "\\karta\\" + lista.skrotListy +
         platform::Left(okres, 2) + ".spl";
}

std::string SciezkaPlikuSum(const std::string& okres) {
  return SciezkaPlikuSum(SkrotListy, okres);
}

std::string SciezkaPlikuSum(const std::string& skrotListy, const std::string& okres) {
  return PlikSum(FolderPlatnika(), skrotListy, okres);
}

std::string SciezkaPlikuSum(const ListaOkna& lista, const std::string& okres) {
  return PlikSum(FolderPlatnika(lista.skrotPlatnika), lista.skrotListy, okres);
}

std::string SciezkaPlikuSumGodzin(const std::string& skrotListy, const std::string& okres) {
  return FolderPlatnika() + "\\sumy\\G" + skrotListy + okres + ".dta";
}

std::string SciezkaPlikuSumDodatkow(const std::string& skrotListy, const std::string& okres) {
  // SUM stands between list and period: "AB" and "0903" give "ABSUM0903.dta".
  return FolderPlatnika() + "\\sumy\\" + skrotListy + "SUM" + okres + ".dta";
}

std::string SciezkaKosztowGodzin(const std::string& sciezkaGodzin) {
  // The ending is appended, not swapped: "GAB0903.dta" becomes "GAB0903.dta.kiu".
  return sciezkaGodzin + ".kiu";
}

std::string SciezkaOdciskuSum(const std::string& sciezkaSum) {
  // The whole file name stays in front, as in "SAB0903.sum.odc", so the sums path alone is enough
  // to find the fingerprint.
  return sciezkaSum + ".odc";
}

std::string SciezkaNaDysku(const std::string& sciezka) {
  return platform::LinuxPath(sciezka).string();
}

std::string ZapisanoWPliku(const std::string& sciezka) {
  // The text opens with a line break, so it can be appended to a message as it stands.
  return "\nZapisano w pliku " + SciezkaNaDysku(sciezka);
}

}  // namespace trelvin
