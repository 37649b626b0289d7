// Writing what the absence windows hold into the employee's working-time blocks,
// with the messages both windows show.
#pragma once

#include <functional>
#include <string>

#include "records/rekord_czasu_pracy.h"

namespace trelvin {

// Copies the working-time file `sciezka` through `sciezkaTymczasowa`, giving
// every block to `zmiana`, which changes the employee's blocks and says
// whether the block was one. A missing file or a file without the employee is
// told and stays as it was; so is a file that cannot be read or written, the
// message naming the cause and the file (a full disk among them).
// When the employee's blocks are written, `gotowe` is shown under `tytulGotowe`.
void WpiszDoCzasuPracy(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const std::function<bool(RekordCzasuPracy&)>& zmiana,
                       const std::string& gotowe, const std::string& tytulGotowe);

}  // namespace trelvin
