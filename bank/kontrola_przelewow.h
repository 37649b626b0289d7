// What a transfer passes before it reaches the bank: only an amount above zero
// is paid, a text that would break a bank file's line is cleaned, and the
// closing message tells the user what was left out and what was changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelvin {

// Zero pays nothing, and a negative amount would be paid by the bank without
// its sign; a value that is no number is no payment either.
bool KwotaDoWyplaty(double kwota);

// Whether the account belongs to the bank of the number typed, both read as
// their digits without blanks (CyfryKonta): the number stands from the
// account's third digit on, or at its start.
bool KontoBanku(const std::string& numerKonta, const std::string& numerBanku);

// The characters a line of a bank file cannot hold inside a field: a line end
// starts a new transfer, and in the home-banking file a comma a new field.
inline constexpr std::string_view kKonceWiersza = "\r\n";
inline constexpr std::string_view kPrzecinekIKonceWiersza = ",\r\n";

// The text with each of `znaki` replaced by a blank, so its width stays.
std::string ZamienNaSpacje(std::string_view tekst, std::string_view znaki);

// The employee as the messages name them: surname and first name without the
// blanks of their widths, on one line.
std::string NazwaPracownika(const std::string& nazwisko, const std::string& imie);

// What a build or an export left out or cleaned, gathered for its closing
// message.
class UwagiPrzelewow {
 public:
  // `znaki` are the characters a blank replaces in the texts cleaned, and
  // `opisZnakow` names them in the message.
  explicit UwagiPrzelewow(std::string_view znaki = "", std::string opisZnakow = "")
      : znaki_(znaki), opisZnakow_(std::move(opisZnakow)) {}

  void Pominiety(const std::string& nazwisko, const std::string& imie, double kwota);

  // A transfer left out because its account is not of the bank the list or
  // file is made for.
  void InnyBank(const std::string& nazwisko, const std::string& imie, double kwota,
                const std::string& konto);

  // The transfer's account as its 26 digits (NumerKonta), or nothing, the
  // transfer then noted as left out for an account that is none (empty, other
  // than 26 digits, or letters among them).
  std::optional<std::string> KontoPrzelewu(const std::string& nazwisko, const std::string& imie,
                                           double kwota, const std::string& konto);

  // The text cleaned; when it changed, `rekord` ("płatnika", "przelewu nr 2
  // (NOWAK JAN)") is noted once among the records cleaned.
  std::string Oczysc(const std::string& tekst, const std::string& rekord);

  bool Puste() const {
    return pominiete_.empty() && innyBank_.empty() && bledneKonta_.empty() && zmienione_.empty();
  }

  // The paragraphs on the transfers left out for their amounts, for accounts
  // of another bank and for accounts that are no account numbers, and on the
  // records cleaned, each after an empty line; "" when
  // there is nothing to tell.
  std::string Tresc() const;

 private:
  std::string_view znaki_;
  std::string opisZnakow_;
  std::vector<std::string> pominiete_;
  std::vector<std::string> innyBank_;
  std::vector<std::string> bledneKonta_;
  std::vector<std::string> zmienione_;
};

}  // namespace trelvin
