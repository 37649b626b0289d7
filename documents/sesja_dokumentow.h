// The document session of the Word documents window, program-wide so that it
// outlives the window: whether a session was begun, the annex that blocks
// further builds until the session ends, and the file of the document built last.
#pragma once

#include <string>

namespace trelvin {

struct SesjaDokumentow {
  bool AplikacjaWord = false;  // set by "&Wykonaj dokument", ended by "Zamknij &aplikacje Word"
  std::string DokumentWord;    // the annex's file while it blocks further builds
  std::string NazwaPlikuDokumentu;  // the document built last, in the system's path form
  bool DokumentZrobiony = false;    // a document was written since the session began
};

inline SesjaDokumentow sesjaDokumentow;

inline bool& AplikacjaWord = sesjaDokumentow.AplikacjaWord;
inline std::string& DokumentWord = sesjaDokumentow.DokumentWord;
inline std::string& NazwaPlikuDokumentu = sesjaDokumentow.NazwaPlikuDokumentu;

}  // namespace trelvin
