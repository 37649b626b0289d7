// The printing and saving of a drawn E 101 page.
#include "social_insurance/wydruk_e101.h"

#include "common/bledy.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {

// Names, prints and saves a drawn page. Printing and saving each catch a platform::RuntimeError
// and show its number with their own step, and saving also returns false.
std::string PlikStronyE101(const std::string& poczatek, const std::string& nazwisko) {
  return FolderDokumentow() + "\\" + poczatek + ZnakiNazwyPliku(nazwisko) + ".bmp";
}

void DrukujStroneE101(platform::PrintSurface& wydruk, const platform::Picture& strona,
                      const std::string& nazwa) {
  try {
    wydruk.SetDocumentName(platform::Trim(nazwa));
    // The empty line goes out first, yet the picture is still placed at 0, 0.
    wydruk.Print();
    wydruk.PaintPicture(strona, 0, 0);
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& blad) {
    // The document is ended before the message, which for error 25 reads "Błąd nr.25 w linii 1".
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladWLinii(blad.Number(), kKrokWydrukuE101);
  }
}

bool ZapiszStroneE101(const platform::Picture& strona, const std::string& plik) {
  try {
    // Makes the documents folder whatever folder `plik` names; a failure here counts as the saving
    // step.
    if (!platform::FolderExists(FolderDokumentow()))
      platform::MkDir(FolderDokumentow());
    platform::SavePicture(strona, plik);
    return true;
  } catch (const platform::RuntimeError& blad) {
    PokazBladWLinii(blad.Number(), kKrokZapisuE101);
    return false;
  }
}

}  // namespace trelvin
