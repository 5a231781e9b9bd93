// Proposed names and folders of saved reports.
#include "screens/dialogs/ReportDialogs.h"

#include "common/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace korvalis {
namespace {

QString fileName(const QString& kind, double d0, double hzv, const QString& suffix) {
    QString name = QStringLiteral("KORVALIS-") + kind;
    // The sizes in the general number format but always with a point: the
    // same screw gives the same file name whatever the locale of the machine
    // that saves it, and the name holds no blank.
    if (std::isfinite(d0) && std::isfinite(hzv) && d0 > 0 && hzv > 0)
        name += QStringLiteral("-%1x%2").arg(QString::fromStdString(formatNumber(d0, ".")),
                                             QString::fromStdString(formatNumber(hzv, ".")));
    return name + QLatin1Char('.') + suffix;
}

} // namespace

QString reportFileName(const QString& kind, double d0, double hzv) {
    return fileName(kind, d0, hzv, QStringLiteral("pdf"));
}

QString drawingFileName(const QString& kind, double d0, double hzv) {
    return fileName(kind, d0, hzv, QStringLiteral("dxf"));
}

QString reportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

} // namespace korvalis
