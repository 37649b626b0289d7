// Qt's own texts (file and font dialogs, the standard buttons, a text box's menu)
// in Polish, as every text the program shows.
#pragma once

namespace desktop {

// Installs Qt's Polish translations from the Qt translations folder on the
// running application; false when the file is missing there (Qt's texts then
// stay in English).
bool LoadPolishTranslations();

}  // namespace desktop
