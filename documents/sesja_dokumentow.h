// The document the documents window made last, program-wide so that it outlives
// the window: its file and whether one was made. Nothing else is held between
// documents: each is written whole as its own file and opened in the word
// processor, so every document can be made in turn.
#pragma once

#include <string>

namespace trelvin {

struct SesjaDokumentow {
  std::string NazwaPlikuDokumentu;  // the document built last, in the system's path form
  bool DokumentZrobiony = false;    // a document was written since the window opened
};

inline SesjaDokumentow sesjaDokumentow;

inline std::string& NazwaPlikuDokumentu = sesjaDokumentow.NazwaPlikuDokumentu;

}  // namespace trelvin
