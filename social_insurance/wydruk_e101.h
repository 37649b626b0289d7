// What the two E 101 pages do with a drawn page: print it on a print surface
// as one picture and save it as a bitmap in the payer's documents folder, each
// failure shown with the step that failed.
#pragma once

#include <string>

#include "platform/picture.h"
#include "platform/print_surface.h"

namespace trelvin {

// The steps a failure message names.
inline constexpr int kKrokWydrukuE101 = 1;
inline constexpr int kKrokZapisuE101 = 2;

// <SciezkaDanych>\<SkrotPlatnika>\dokumenty\<poczatek><nazwisko>.bmp, with every
// character of the surname that a plain name cannot hold turned into "_", so
// that no surname reaches outside the folder.
std::string PlikStronyE101(const std::string& poczatek, const std::string& nazwisko);

// Prints on `wydruk`, as the document `nazwa` (without blanks at its ends), an empty line and the
// picture at the page's origin at its own size, and ends the document. A failure ends the document
// begun and shows PokazBladWLinii with kKrokWydrukuE101.
void DrukujStroneE101(platform::PrintSurface& wydruk, const platform::Picture& strona,
                      const std::string& nazwa);

// Saves the picture as a bitmap file, replacing an existing one, after making
// the documents folder when it is missing; whether it was saved. A failure
// shows PokazBladWLinii with kKrokZapisuE101.
bool ZapiszStroneE101(const platform::Picture& strona, const std::string& plik);

}  // namespace trelvin
