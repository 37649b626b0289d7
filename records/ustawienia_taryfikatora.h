// The pay scale of the installation, "dane\tabela.dat" in the data folder: the
// sixteen base-pay amounts of the grid (four qualification rows of the promotion
// degrees S, K, M and D), one number a line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace trelvin {

inline constexpr int kPolaTaryfikatora = 16;

// The amounts of the file in order, row by row; a shorter file gives fewer.
// Errors: 53 no file, 76 no folder, 13 a line that is no number.
std::vector<double> CzytajTaryfikator();

// Writes the sixteen amounts as the whole file, through a temporary file of the
// same folder that replaces it in one step; a failure leaves the file as it was.
void ZapiszTaryfikator(const std::array<double, kPolaTaryfikatora>& place);

}  // namespace trelvin
