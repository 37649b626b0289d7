// The payer's year as one action reads it: each list's stored months, its pay
// file's fields of the year, its person and pay records and the fingerprints
// of its year's files, each read when first asked for and once, however many
// persons, months and lists of the action ask. An action (a card run, a set's
// build, a summary, a save and the questions it asks) keeps one while it reads
// and writes nothing in between: what it holds is the files as they stood when
// read.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "records/rekord_placy.h"

namespace trelvin {

class RokPlatnika {
 public:
  // The months of the list's year of `okres`, each read when a MiesiaceRoku
  // of the list first asks for it (MiesiaceRoku's `wspolne`).
  MiesiaceListy& Miesiace(const ListaOkna& lista, const std::string& okres);
  // The fingerprints of the list's year of `okres` as OdciskiRokuTeraz gives
  // them for its December: every month's files before any month of it.
  const OdciskiRoku& Odciski(const ListaOkna& lista, const std::string& okres);
  // What the list's pay file holds of each person's year (PolaRokuPlacy), by
  // the key a line holds; none without the file.
  const std::map<std::string, PolaRoku>& Pola(const ListaOkna& lista);
  // The fingerprint of the earlier pay typed in every record of the list's pay
  // file (Pola); nothing when a record was written before it was kept, its
  // year then resting on its field 130, which each zeroing moves.
  const std::optional<std::string>& PlacaSprzedListyWpisana(const ListaOkna& lista);
  // The person and pay records of the list's files (PodatnicyListy).
  const PodatnicyListy& Podatnicy(const ListaOkna& lista);
  // The list's pay records, whole, as CzytajPlace reads them; none without
  // the file. Errors other than a missing file: as CzytajPlace's.
  const std::vector<RekordPlacy>& Place(const ListaOkna& lista);
  // The same fingerprint of the earlier pay each record holds as the list's
  // month `okres` reads it: typed, or for a record written before it was kept
  // what its field 130 holds beyond the months before (MiesiaceRoku::SprzedListy),
  // which the next zeroing types into it. PlacaSprzedListyWpisana where every
  // record has it typed.
  std::string PlacaSprzedListyMiesiaca(const ListaOkna& lista, const std::string& okres);

 private:
  struct Lista {
    MiesiaceListy miesiace;
    std::optional<OdciskiRoku> odciski;
    std::optional<std::map<std::string, PolaRoku>> pola;
    std::optional<std::optional<std::string>> wpisana;
    std::optional<PodatnicyListy> podatnicy;
    std::optional<std::vector<RekordPlacy>> place;
  };
  // The list's year of `okres` ("" for what is not of a year), under the
  // payer and the list's short name.
  Lista& ListaRoku(const ListaOkna& lista, const std::string& okres);
  // The fingerprint of every record's earlier pay, `sprzed` telling it from
  // the record's key and fields; nothing where it tells none.
  template <typename Sprzed>
  std::optional<std::string> OdciskPlacySprzedListy(const ListaOkna& lista, Sprzed sprzed);

  std::map<std::string, Lista> listy_;
};

}  // namespace trelvin
