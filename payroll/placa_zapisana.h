// The pay a list's months stored for each person, as the year's pay adds it up:
// the bases that bore the pension and disability contributions and the taxable
// pay, of the month's card and of its hours, additional-payments and 13th-salary
// lines; and the year's months before a month, read when first asked for, with
// the year's pay before the month they and the earlier pay the user typed make,
// carried by the month before's card while the fingerprint of the files it was
// made from holds.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "common/wartosci_stawek.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"

namespace trelvin {

class RokPlatnika;

// One person's month as the list stored it.
struct PlacaZapisana {
  double podstawaSkladek = 0;  // the card's contribution base and each line's base
  // The card's gross and the lines' taxed amounts that count toward the tax
  // threshold: none of a month whose card the person's age freed of tax.
  double opodatkowana = 0;
  double bruttoKarty = 0;  // the card's gross alone, as earlier versions added it up
  bool karta = false;      // the month has a card of the person
  // The card's run freed the month of tax by the person's age
  // (ZwolnionyPonizej26Lat): neither it nor the month's lines are income the
  // threshold counts.
  bool zwolniony = false;
  // The year's pay before the month that the card holds (item 130); nothing
  // on a card written without it.
  std::optional<double> placaRokuKarty;
  // The year's taxable pay beyond the bases before the month that the card
  // holds (item 129); nothing on a card written without it.
  std::optional<double> ponadPodstawamiKarty;
  // The bases on the payer's other lists the card came after (item 137).
  double podstawyInnychListKarty = 0;
  // The monthly relief the card and the lines used (UlgaWykorzystanaKarty and
  // what each line took), which a later list's payments of the month no longer
  // have.
  double ulga = 0;
};

// One month of a list: its card file, its hours and additional-payments lists
// and the 13th-salary lines computed in that month, each file read once. A
// line's base is its gross (an additional payment's: the kinds not freed from
// the social contributions), its taxed amount the gross (the kinds not freed
// from the tax).
class ZapisanyMiesiac {
 public:
  // The month `okres` ("rrmm") of the list's files. A file the month lacks adds
  // nothing. Errors other than a missing file: as the readers'.
  ZapisanyMiesiac(const ListaOkna& lista, const std::string& okres);

  // Whether the month has a card file.
  bool MaKarty() const { return maKarty_; }
  // The person's month by his key (a card's or a pay record's, of any length);
  // zeros when the month stored nothing of his.
  PlacaZapisana Osoby(const std::string& klucz) const;

 private:
  // Adds the card's person, unless the card is an inactive person's or a later
  // card of the same key.
  void DodajKarte(const RekordKarty& karta);

  bool maKarty_ = false;
  std::unordered_map<std::string, PlacaZapisana> osoby_;  // by the line key (KluczLinii)
};

// The twelve months of a list's year, each read when first asked for; several
// MiesiaceRoku of the list's year may share them (RokPlatnika).
using MiesiaceListy = std::array<std::optional<ZapisanyMiesiac>, 12>;

// What a card stores of its person's month (ZapisanyMiesiac::Osoby): its
// contribution base, its gross and the year it carries (items 129 and 130).
PlacaZapisana PlacaKarty(const RekordKarty& karta);

// What a line of the list of the kind `rodzaj` adds to its person's month: of
// an hours or 13th-salary line its gross, of an additional-payments line its
// kinds as they bore the contributions and the tax.
PlacaZapisana PlacaLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);

// Adds a line's pay `linia` (PlacaLinii) to the person's month `miesiac`.
void DodajLinie(PlacaZapisana& miesiac, const PlacaZapisana& linia);

// The earlier pay of the person whose item 130 (a card's or his pay record's
// field 130, written before the earlier pay was kept) holds `pole130`, with
// his stored months before it `miesiace`: what the item holds beyond them
// (MiesiaceRoku::SprzedListy).
double SprzedListyZMiesiecy(const std::vector<PlacaZapisana>& miesiace, double pole130);

// The year's pay before the month that a card holds (item 130); nothing on a
// card written without it (empty or blank), as earlier versions wrote cards.
std::optional<double> PlacaRokuKarty(const RekordKarty& karta);

// The year's taxable pay beyond the bases before the month that a card holds
// (item 129); nothing on a card written without it, as earlier versions wrote
// cards.
std::optional<double> PonadPodstawamiKarty(const RekordKarty& karta);

// The bases on the payer's other lists a card came after (its item 137; 0 on a
// card written without it).
double PodstawyInnychListKarty(const RekordKarty& karta);

// The files a month of the list stores its pay in (card file, hours,
// additional-payments and 13th-salary lists), whose fingerprints a card of a
// later month keeps.
constexpr std::size_t kPlikiMiesiacaRoku = 4;

// What the cards of a list's year are made from, as the files stand now: the
// fingerprint of the record of the earlier pay typed for the year and those of
// each month's files before a month, January first; read once for every card
// of the year a step asks about, and for the fingerprint the card run writes.
struct OdciskiRoku {
  std::string placaSprzedListy;
  std::vector<std::array<std::string, kPlikiMiesiacaRoku>> miesiace;
};

// The fingerprints of the year of the period `okres` as its card takes them:
// the months before it; none for a list whose short name can name no file.
// Errors: none (a file that cannot be read has its own fingerprint text).
OdciskiRoku OdciskiRokuTeraz(const ListaOkna& lista, const std::string& okres);

// The fingerprints of the month `okres`'s own files, as OdciskiRokuTeraz gives
// them for a later month of its year.
std::array<std::string, kPlikiMiesiacaRoku> OdciskiMiesiaca(const ListaOkna& lista,
                                                            const std::string& okres);

// The fingerprint of what the card of the month `okres` carries the year from,
// as the files stand now: the earlier pay typed for the year, what it takes of
// each of the year's months before it and its own card file, so that any change
// to them by any path tells.
std::string OdciskRoku(const ListaOkna& lista, const std::string& okres);
// The same with the year's files as `teraz` holds them (OdciskiRokuTeraz of
// the month or a later one).
std::string OdciskRoku(const ListaOkna& lista, const std::string& okres, const OdciskiRoku& teraz);

// Writes beside the card file of the month `okres` the fingerprint of the
// stored year that card was just made from (the record of the earlier pay
// typed for the year, ZapisanyMiesiac's files of the months before it, and the
// card file), so that the next month's run takes the
// year the card carries only while every one of those files holds what it held.
// Errors: as platform::RecordWriter's.
void ZapiszOdciskRoku(const ListaOkna& lista, const std::string& okres);
// The same with the months before it as `teraz` holds them, read before the
// run put its card in place (the run writes no file of those months).
void ZapiszOdciskRoku(const ListaOkna& lista, const std::string& okres, const OdciskiRoku& teraz);

// Marks beside the card file of the month `okres`, before a new card is put in
// its place, that the card run has begun: until ZapiszOdciskRoku ends it, the
// card beside the mark (the old one, or a new one whose fingerprint a cut-off
// run never wrote) is of no known year. Errors: as platform::RecordWriter's.
void ZapiszKarteWToku(const ListaOkna& lista, const std::string& okres);

// Whether the card of the month `okres` stands beside the mark of a card run
// that did not finish (ZapiszKarteWToku).
bool KartaWToku(const ListaOkna& lista, const std::string& okres);

// Whether the fingerprint beside a card can be read: read, not there (a card
// whose year's earlier cards have theirs, so that it was lost), or there but
// empty, cut or not of any form written (StanOdciskuKarty::kNieczytelny).
enum class StanOdciskuKarty { kCzytelny, kBrak, kNieczytelny };

// What changed since a card was made, as the fingerprint beside it tells.
struct ZrodlaKarty {
  // The earlier months ("rrmm") of the year whose files (card file, hours,
  // additional-payments and 13th-salary lists) changed since.
  std::vector<std::string> miesiace;
  // The earlier pay typed for a person of the list who had a card of the year
  // (SciezkaZmianPlacySprzedListy) changed since.
  bool placaSprzedListy = false;
  StanOdciskuKarty odcisk = StanOdciskuKarty::kCzytelny;

  bool Brak() const {
    return miesiace.empty() && !placaSprzedListy && odcisk == StanOdciskuKarty::kCzytelny;
  }
};

// What changed since the card of the month `okres` was made, as the
// fingerprint ZapiszOdciskRoku wrote beside it tells: its year's pay is then of
// a year changed since. The card file's own change is no part of it (a card
// edited in its month is the user's own correction). A card without a
// fingerprint is taken as it stands when no earlier card of its year has one
// (the year was begun by a version that wrote none); else it is named as one
// whose fingerprint cannot be read, as is one empty, cut or of no form
// written. A fingerprint of an earlier form tells what its form holds.
ZrodlaKarty ZrodlaZmienionePoKarcie(const ListaOkna& lista, const std::string& okres);
// The same against the year `teraz` as OdciskiRokuTeraz gave it for the month
// `okres` or a later one.
ZrodlaKarty ZrodlaZmienionePoKarcie(const ListaOkna& lista, const std::string& okres,
                                    const OdciskiRoku& teraz);

// Writes beside the card of the month `okres` the fingerprint of the year as
// it stands now, marked as the user's taking of the card as it stands: no
// output asks about the card until its sources change again, and the next
// month's run does not carry the year the card holds but counts it from the
// months' files. Errors: as platform::RecordWriter's.
void PrzyjmijKarteNaObecnymRoku(const ListaOkna& lista, const std::string& okres);

// A person of a card whose year's pay before the month, as the months stored
// and his earlier pay typed give it now, is not the one the card was made on:
// his key (KluczLinii) and his names as the card holds them.
struct OsobaNaDawnymRoku {
  std::string klucz;
  std::string nazwa;
};

// The persons of the card of the month `okres` whose year's pay before the
// month (MiesiaceRoku::PlacaRokuZMiesiecy: the bases and the pay beyond them)
// differs to the grosz from what the card holds (items 130 and 129), or from
// what the user took for him as it stands (PrzyjmijKarteOsobyNaObecnymRoku)
// when `zPrzyjetymi`; a card written without those items is such a person.
// Nothing without the card file. The months and the pay file are read into
// `rok`, the payer's year as the asking action keeps it, when given. Errors
// other than a missing file: as the readers'.
std::vector<OsobaNaDawnymRoku> OsobyNaDawnymRoku(const ListaOkna& lista, const std::string& okres,
                                                 bool zPrzyjetymi, RokPlatnika* rok = nullptr);

// What changed since the card of the month `okres` was made of its own list's
// year, against the year `teraz` as OdciskiRokuTeraz gave it for the month or a
// later one: what ZrodlaZmienionePoKarcie tells, its changed months and earlier
// pay kept only when they changed some person's year in value, and those
// persons (OsobyNaDawnymRoku, with the persons taken as they stand when
// `zPrzyjetymi`, the files read into `rok` when given). Errors other than a
// missing file: as the readers'.
struct RokKartyZmieniony {
  ZrodlaKarty zrodla;
  std::vector<OsobaNaDawnymRoku> osoby;
};
RokKartyZmieniony ZmianyRokuKarty(const ListaOkna& lista, const std::string& okres,
                                  const OdciskiRoku& teraz, bool zPrzyjetymi,
                                  RokPlatnika* rok = nullptr);

// Writes beside the card of the month `okres`, with its fingerprint kept, that
// the user took the card of the person `klucz` as it stands on the year's pay
// as it stands now: OsobyNaDawnymRoku with the persons taken no longer names
// him until his year changes again. The card run's fingerprint drops it.
// Errors: as platform::RecordWriter's.
void PrzyjmijKarteOsobyNaObecnymRoku(const ListaOkna& lista, const std::string& okres,
                                     const std::string& klucz);

// The period "rrmm" of the month before the period `okres`; nothing for January,
// whose earlier months belong to another year.
std::optional<std::string> OkresPoprzedni(const std::string& okres);

// One person's pay of the year before a month, as the wage calculation counts
// it: the bases under the yearly ceiling, and the income of the year as those
// bases and the pay beyond them.
struct PlacaRoku {
  double podstawy = 0;         // the bases that bore pension and disability
  double ponadPodstawami = 0;  // the stored months' taxable pay beyond their bases
};

// What a pay record holds of the year's pay before the list month: field 130
// as the zeroings carried it, and the earlier pay the user typed (pay from
// before the list's first stored month or from other lists), nothing on a
// record written before it was kept.
struct PolaRoku {
  double pole130 = 0;
  std::optional<double> sprzedListy;
};
PolaRoku PolaRokuPlacy(const RekordPlacy& placa);

// The list's pay records; none without the file (or without a name that can
// name one). Errors other than a missing file: as CzytajPlace's.
std::vector<RekordPlacy> PlaceListy(const ListaOkna& lista);

// The earlier pay the user typed in the pay record of the key on the list;
// nothing when the list's pay file holds no record of his, or one written
// before the earlier pay was kept. Errors other than a missing file: as
// CzytajPlace's.
std::optional<double> PlacaSprzedListyOsoby(const ListaOkna& lista, const std::string& klucz);

// Puts into item 16 of an hours or additional-payments line of the person
// `osoba` the year's bases before the list's month as the month's card takes
// them at this moment (MiesiaceRoku::PlacaRokuOsoby with his pay record
// `placa`), so that a line takes the year as it stands when it is computed, not
// as it stood when its file was made; the item stays as it is without a pay
// record of his. Errors other than a missing file: as the readers'.
void PlacaRokuDoLinii(RekordListyDodatkowej& linia, const PracownikOkna& osoba,
                      const RekordPlacy* placa);

// A new line of the person on the list (NowaLiniaOsoby) whose item 16, for the
// hours and additional-payments lists, is the year's bases before the month
// that the month's card takes (PlacaRokuDoLinii) in place of his pay field 130.
RekordListyDodatkowej NowaLiniaZRokiem(RodzajListyDodatkowej rodzaj, const PracownikOkna& osoba,
                                       const WartosciStawek& stawki);

// The months of a list's year before the month `okres`, each read when first
// asked for.
class MiesiaceRoku {
 public:
  // `odciski`: the year's fingerprints as OdciskiRokuTeraz gave them for the
  // month or a later one, when the caller read them (the card run, before it
  // began): the month before's card is checked against them, and the year's
  // files are not read again for it. `wspolne`: the months of the list's year
  // as the caller's action keeps them (kept by reference), read there when
  // first asked for; else this keeps its own.
  MiesiaceRoku(ListaOkna lista, std::string okres,
               std::optional<OdciskiRoku> odciski = std::nullopt, MiesiaceListy* wspolne = nullptr);

  // The year's pay before the month of the person whose pay record holds
  // `pola`: the earlier pay the user typed with what the list's stored months
  // hold of his (cards, hours, additional and 13th-salary lines), whatever the
  // list's history (kept since January, begun in mid-year, a month without a
  // card file). Field 130 is no second source: a record written before the
  // earlier pay was kept holds it in the field alone, as the field's pay beyond
  // what the stored months explain (SprzedListyZPola130).
  //
  // The month before's card carries the year before that month (items 130 and
  // 129); with that month's own pay it gives the year without reading the
  // months before it, when the field equals the bases so carried and the
  // fingerprint written beside that card (ZapiszOdciskRoku) tells no earlier
  // month changed since (PrzeniesienieAktualne). The pay beyond the bases
  // is what the stored months paid beyond them (sick pay, pay that bore no
  // contributions).
  PlacaRoku PlacaRokuOsoby(const std::string& klucz, const PolaRoku& pola);

  // The same counted from the stored months alone, whatever the month before's
  // card carries.
  PlacaRoku PlacaRokuZMiesiecy(const std::string& klucz, const PolaRoku& pola);

  // The earlier pay of the person whose pay record holds `pola`: as typed, or on
  // a record written before it was kept, what field 130 holds beyond the
  // stored months before the month, as PlacaRokuOsoby counts it.
  double SprzedListy(const std::string& klucz, const PolaRoku& pola);

  // The year's pay before the month from the earlier months, for a card that
  // lacks it: the latest earlier card that holds it with the bases stored since;
  // without one the bases of every earlier month, when each has its card file.
  // Nothing when a month without a card file comes first.
  std::optional<double> PlacaRokuPrzedMiesiacem(const std::string& klucz);

  // Whether a card of the month or of a month before it in the year holds the
  // person: a change of his earlier pay then changes the year of a card made.
  bool KartaWRoku(const std::string& klucz);

  // The month itself as the list stored it.
  const ZapisanyMiesiac& ZapisanyOkres() { return Miesiac(miesiacOkresu_); }
  // The month `miesiac` (1 to 12) of the year as the list stored it.
  const ZapisanyMiesiac& Miesiac(int miesiac);

 private:
  // What the stored months before the month hold of the person, each month
  // into `miesiace`.
  PlacaRoku PlacaMiesiecy(const std::string& klucz, std::vector<PlacaZapisana>& miesiace);
  std::string Okres(int miesiac) const;
  // The year before the month as the month before's card carries it and that
  // month's pay adds to it; nothing when the card does not carry it.
  std::optional<PlacaRoku> PlacaRokuPrzeniesiona(const std::string& klucz);
  // Whether what the month before's card carries still holds: its run
  // finished, nothing of its own list's year changed since it was made
  // (ZmianyRokuKarty), it has its fingerprint, and the user did not take it as
  // it stands on a later year.
  bool PrzeniesienieAktualne();

  ListaOkna lista_;
  std::string okres_;
  int miesiacOkresu_ = 0;
  std::unique_ptr<MiesiaceListy> wlasne_;  // none while it shares the caller's
  MiesiaceListy* miesiace_;
  std::optional<OdciskiRoku> odciski_;
  std::optional<bool> przeniesienieAktualne_;
};

}  // namespace trelvin
