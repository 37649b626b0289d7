// The builders of the personnel documents that "&Wykonaj dokument" of the Word
// documents window makes for the employee it was loaded for: each types its
// document piece by piece from the window's fields, the payer and that
// employee, writes it and opens it in the word processor. The pieces the
// contract and its annex share are here too.
#pragma once

#include <string>
#include <vector>

#include "documents/bloki_dokumentu.h"
#include "documents/frm_dokument_word.h"
#include "documents/pracownik_dokumentu.h"

namespace trelvin {

void TworzAneks(FrmDokumentWord& okno);
void TworzUmoweOPrace(FrmDokumentWord& okno);
void TworzSwiadectwoPracy(FrmDokumentWord& okno);
void TworzZaswiadczenieRp7(FrmDokumentWord& okno);
void TworzUmoweZlecenia(FrmDokumentWord& okno);
void TworzSkierowanie(FrmDokumentWord& okno);

// The pay table of the Rp-7 certificate: cells A1 to J15 of sheet "Arkusz1" of
// the workbook SciezkaWzoruRp7 names, only read, as 15 lines of 10 cells separated
// by tabs. A number is its regional text, with two decimals when it has a
// fraction ("1234,50", "2005"); a text stands as it is; an empty cell is nothing.
// Errors of the workbook reader go on to the caller.
std::vector<std::string> LinkToWord();

// The window's fields that the opening of the contract and its annex types.
PolaUmowy PolaUmowyOkna(const FrmDokumentWord& okno);

// The base pay line and, when the allowance field is not empty, the allowance
// line, each amount with the currency in 16-point bold.
void DopiszPlaceUmowy(DokumentRtf& dokument, const FrmDokumentWord& okno);

}  // namespace trelvin
