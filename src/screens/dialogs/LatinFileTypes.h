// The file dialog's type column in Latin script. The system names the types
// of files in the user's language, and has them in Serbian only in Cyrillic,
// which it shows in a Serbian Latin locale.
#pragma once

#include <QFileIconProvider>
#include <QString>

namespace korvalis {

// Serbian Cyrillic letters written in Latin letters (Љ Lj, Њ Nj, Џ Dž, ...; LJ,
// NJ, DŽ within capitals); every other character stays.
QString latinScript(const QString& text);

// The icons of the file dialog with its type names in Latin script: PDF files
// are "PDF dokument", design files "KORVALIS proračun" and drawings "DXF
// crtež" in any locale, folders take Qt's translated name, other files the
// system's name written in Latin letters.
class LatinFileTypes : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override;
};

} // namespace korvalis
