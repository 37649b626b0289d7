// The shared procedures that work on texts: an amount in Polish words for letters
// and documents, texts made safe for the record files, spaced-out letters for the
// boxes of printed forms, capitals for the interchange files, and the file test.
// A procedure that replaces its argument does so for a caller's variable; a
// constant or an expression goes to the const form, which replaces nothing.
#pragma once

#include <string>

#include "platform/variant.h"

namespace trelvin {

// The amount (written with two decimals, a comma or a point, "1234,56") in Polish
// words as exactly 94 characters: "jeden tys. dwieście trzydzieści cztery zł.
// pięćdziesiąt sześć gr." with one space for every empty piece, so the words
// stand where documents expect them. Only the last nine characters count (up to
// 999 999,99); a character other than a digit 1-9 gives no word, and 0,00 gives
// 94 spaces.
std::string KwotaSlownie(const std::string& Kwota);

// Every double quote becomes two apostrophes, since the record files enclose
// texts in double quotes: the replacement the record writer applies to every text
// item, for a text that must look as it will be stored (a payer's short name,
// checked before it names a folder). The text becomes the result when it held a
// quote.
std::string ZamienCudzyslowy(std::string& Tekst);
std::string ZamienCudzyslowy(const std::string& Tekst);

// The characters with one space between every two ("N I P"), for the boxed fields
// of printed forms. The text itself is left as it is.
std::string RozstrzelTekst(const std::string& Tekst);

// The text in capitals by the Polish rules ("Łódź" gives "ŁÓDŹ"), for names and
// addresses of the interchange files, whose encoder writes each capital in its
// ISO 8859-2 code. A number is taken as its plain text.
std::string WielkieLiteryIso(const platform::Variant& Tekst);

// "tak" when a file of the path exists, else "nie".
std::string PlikIstnieje(const std::string& Sciezka);

}  // namespace trelvin
