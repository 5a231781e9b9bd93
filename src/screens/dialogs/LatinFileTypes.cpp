// Type names of the file dialog in Latin script.
#include "screens/dialogs/LatinFileTypes.h"

#include <QFileInfo>

namespace korvalis {

namespace {

// Latin letters of the Cyrillic small letters а to ш (U+0430 to U+0448),
// "" where the Cyrillic letter is not Serbian.
const char* const kSmall[] = {"a", "b", "v", "g", "d", "e", "ž", "z", "i", "",  "k", "l", "m",
                              "n", "o", "p", "r", "s", "t", "u", "f", "h", "c", "č", "š"};

// The Serbian letters outside that range: ђ ј љ њ ћ џ.
struct Letter {
    char16_t cyrillic;
    const char* latin;
};
const Letter kOther[] = {{u'ђ', "đ"}, {u'ј', "j"}, {u'љ', "lj"}, {u'њ', "nj"}, {u'ћ', "ć"}, {u'џ', "dž"}};

QString smallLatin(QChar small) {
    const char16_t c = small.unicode();
    if (c >= u'а' && c <= u'ш') return QString::fromUtf8(kSmall[c - u'а']);
    for (const Letter& l : kOther)
        if (l.cyrillic == c) return QString::fromUtf8(l.latin);
    return {};
}

} // namespace

QString latinScript(const QString& text) {
    QString latin;
    latin.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QString small = smallLatin(c.toLower());
        if (small.isEmpty()) {
            latin += c;
            continue;
        }
        if (!c.isUpper()) {
            latin += small;
            continue;
        }
        // A capital Lj, Nj or Dž is all capitals beside another capital ("LJUBAV")
        // and a capital with a small letter before a small one ("Ljubav").
        const bool capitals =
            (i + 1 < text.size() && text.at(i + 1).isUpper()) ||
            (i > 0 && text.at(i - 1).isUpper() && (i + 1 == text.size() || !text.at(i + 1).isLetter()));
        latin += capitals ? small.toUpper() : small.left(1).toUpper() + small.mid(1);
    }
    return latin;
}

QString LatinFileTypes::type(const QFileInfo& info) const {
    if (info.isFile() && info.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PDF dokument");
    if (info.isFile() && info.suffix().compare(QStringLiteral("korvalis"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("KORVALIS proračun");
    if (info.isFile() && info.suffix().compare(QStringLiteral("dxf"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DXF crtež");
    return latinScript(QFileIconProvider::type(info));
}

} // namespace korvalis
