// What a year's rates record gives the steps that compute, print or write: the
// tax scale, the amounts and the contribution rates as fractions.
#pragma once

#include <string>

#include "platform/variant.h"

namespace trelvin {

struct WartosciStawek {
  std::string Stawka1;
  std::string Stawka2;
  std::string Stawka3;
  std::string ProgI;
  std::string ProgII;
  std::string ProgIII;
  std::string ProgIV;
  std::string PodstawaDoKZP;
  double MinBrutto = 0;  // minimum gross pay
  double Trzynastka = 0;
  double Solidarnosc = 0;
  double ZwiazekZawodowy = 0;  // trade union fee, a percentage by default
  double KwotaGRE = 0;
  double PRKu = 0;
  double KwPodstZDRwlasciciela = 0;  // health insurance base of an owner
  platform::Variant KwPodstZUSswiadczSoc;
  // Contribution rates as fractions, derived from the record's percentages.
  double StawkaRentowa = 0;
  double StawkaRentowaPracodawcy = 0;
  double StawkaEmerytalna = 0;
  double StawkaChorobowa = 0;
  double StawkaWypadkowa = 0;
  double StawkaKasyChorych = 0;  // health insurance
  double StawkaFP = 0;
  double StawkaFGSP = 0;
  double StawkaZDI = 0;  // rates field 30: the part of the health rate not deducted from the tax
  double StawkaFEP = 0;
  double StawkaZdrowotnaNieodliczana = 0;  // StawkaKasyChorych - StawkaZDI
};

}  // namespace trelvin
