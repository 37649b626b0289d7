// Margin-led lines printed piece by piece, as the printouts print their tables.
#include "printing/wiersze_wydruku.h"

namespace trelvin {

void UstawCzcionkeWydruku(platform::PrintSurface& wydruk) {
  wydruk.SetFontName("Courier New");
  wydruk.SetFontBold(true);
  wydruk.SetFontSize(7);
}

void DrukujWiersz(platform::PrintSurface& wydruk, std::string_view margines,
                  std::initializer_list<std::string_view> kawalki) {
  // The margin goes out even when no pieces follow, so an empty list still takes up one line on
  // the page.
  wydruk.PrintPiece(margines);
  for (std::string_view kawalek : kawalki) {
    wydruk.PrintPiece(kawalek);
  }
  wydruk.Print();
}

void DrukujWiersze(platform::PrintSurface& wydruk, std::string_view margines,
                   const std::vector<std::string>& wiersze) {
  for (const std::string& wiersz : wiersze) {
    // The text is passed as a one-piece list, so an empty text still prints its margin and ends
    // its line.
    DrukujWiersz(wydruk, margines, {wiersz});
  }
}

}  // namespace trelvin
