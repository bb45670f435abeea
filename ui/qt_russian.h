#pragma once

// Qt's own texts in Russian whatever the locale, as every text of the
// program: the edit boxes' menu, the buttons of the standard dialogs. Loads
// Qt's translation (Debian's qt6-translations-l10n) once for each application
// object; without it Qt speaks English.
void LoadQtRussian();
