// Lines of fixed-pitch text on any print surface: the font every table printout
// uses, and lines that start with the print margin and are made of pieces printed
// one after another, so a printout and its preview draw the same lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_surface.h"

namespace trelvin {

// Sets the font of the table printouts: "Courier New", bold, 7 points. Nothing
// resets it, so it stays for the rest of the printout.
void UstawCzcionkeWydruku(platform::PrintSurface& wydruk);

// Prints one line: the margin, then each piece continuing the line without a
// separator, then ends the line.
void DrukujWiersz(platform::PrintSurface& wydruk, std::string_view margines,
                  std::initializer_list<std::string_view> kawalki);

// Prints each text as a line of its own after the margin.
void DrukujWiersze(platform::PrintSurface& wydruk, std::string_view margines,
                   const std::vector<std::string>& wiersze);

}  // namespace trelvin
