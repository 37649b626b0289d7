// The persons the month's contribution set declares, each with the card its
// record is made of and the lines of the additional lists it declares, so that
// every line the payroll withheld on is declared: a card with its own list's
// lines, and the line of a person without a card on its list with his card of
// the same insurance code on another list of the set, else with a card of no
// pay made from his person record.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "social_insurance/budowa_rcp.h"

namespace trelvin {

// One list of the set in the month: its cards (none without a card file) and
// its additional lists.
struct ListaZbioru {
  std::string skrot;
  std::vector<RekordKarty> karty;
  ListyDodatkoweListy dodatkowe;
};

// One record to make: its card (on its list, or one of the cards of no pay
// the set's persons hold), the list that card is of (its place among the lists
// given) and the lines it declares.
struct OsobaZbioru {
  const RekordKarty* karta = nullptr;
  std::size_t lista = 0;
  LinieRekordu linie;
};

// The records to make, in order, with the cards of no pay made for them; a
// card of a list stays on its list, read once and never copied.
struct OsobyZestawu {
  std::vector<OsobaZbioru> osoby;
  std::deque<RekordKarty> kartyBezPlacy;  // a deque: a card keeps its place as more are made
};

// A line whose person has neither a card of its insurance code on a list of
// the set nor a person record on the line's list.
struct LiniaBezOsoby {
  std::string osoba;  // surname and first name as the line holds them
  std::string lista;  // the short name of the line's list
};

// The card of no pay made from the person record of the line's person on the
// list of the given place; nothing when that list has no record of his.
using KartaOsobyLinii =
    std::function<std::optional<RekordKarty>(std::size_t lista, const RekordListyDodatkowej&)>;

// The records of the set's lists `listy`, in order: each active card (not of
// status 2) with its own list's lines (LinieKarty); then every line no card
// took on its own list goes to the first card of the person's surname, first
// name, key and insurance code on another list; the lines left that pay
// anything (LiniaZWyplata), person by person, to one card made by `kartaOsoby`
// from the first such line, in the order of the lists and of their lines; a
// line left without an amount is no payment and makes no record. Throws
// LiniaBezOsoby for a line with an amount `kartaOsoby` cannot make a card for.
OsobyZestawu OsobyZbioru(const std::vector<ListaZbioru>& listy, const KartaOsobyLinii& kartaOsoby);

// The card of no pay for the lines of a person without a card in the month:
// the line's surname, first name and insurance code, and from his person
// record `osoba` his key, citizenship, passport, identity card, working time,
// group, birth date and Labour Fund and FGŚP switches; the contribution
// switches of his pay record `placa`, every one on without one (nullptr); the
// list date `dataListy`; a year's pay of 0, as it bears no base of its own.
RekordKarty KartaBezPlacy(const RekordListyDodatkowej& linia, const RekordOsoby& osoba,
                          const RekordPlacy* placa, const std::string& dataListy);

}  // namespace trelvin
