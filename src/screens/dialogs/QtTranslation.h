// Qt's own texts (the file and print dialogs, standard buttons, context
// menus) in Serbian, from a translation that lies beside the executable.
#pragma once

#include <QString>

class QTranslator;

namespace korvalis {

// The compiled translation's base name: qt_sr_Latn.qm.
inline constexpr const char* kQtTranslationName = "qt_sr_Latn";

// Loads the translation from `folder` (the executable's folder when empty)
// into `translator` and installs it in the application; the translator must
// outlive the windows. Returns false, and Qt keeps its English texts, when
// there is no readable translation.
bool installQtTranslation(QTranslator& translator, const QString& folder = {});

} // namespace korvalis
