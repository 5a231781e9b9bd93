// Loading the Serbian translation of Qt's own texts.
#include "screens/dialogs/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace korvalis {

bool installQtTranslation(QTranslator& translator, const QString& folder) {
    // Found like the catalogue: in the folder of the real executable, also
    // when the program is started through a link.
    const QString from = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    if (!translator.load(QString::fromLatin1(kQtTranslationName), from)) return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace korvalis
