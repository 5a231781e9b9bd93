// Saving the DXF drawings of the screw's end and nut.
#include "screens/forms/DrawingFiles.h"

#include "cad/ScrewDrawings.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/dialogs/ReportDialogs.h"
#include "screens/navigation/ScreenContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvalis {

void saveDrawingAsDxf(QWidget* parent, ScreenContext& context, DrawingKind kind) {
    const bool end = kind == DrawingKind::ScrewEnd;
    // Both drawings come from the same calculation and catalogue. Only the kind chooses which one
    // is made.
    const DrawingOutcome drawing = end ? screwEndDrawing(context.calculation, context.catalogue)
                                       : nutDrawing(context.calculation, context.catalogue);
    if (!drawing.done()) {
        context.messages.show(warningMessage(QString::fromStdString(drawing.message)));
        return;
    }
    const DesignRecord& r = context.calculation.record();
    // The proposed name is built from the record's d0 and hzv, so it names the screw the
    // calculation looked up.
    const QString name =
        drawingFileName(end ? QStringLiteral("kraj") : QStringLiteral("navrtka"), r.d0, r.hzv);
    // The dialog returns an empty path on cancel, and then nothing is written.
    QString path = context.dialogs.drawingPath(parent, QDir(reportFolder()).filePath(name));
    if (path.isEmpty()) return;
    // The suffix test ignores case, so "crtez.DXF" stays as it is, while "crtez" and "crtez.txt"
    // become "crtez.dxf" and "crtez.txt.dxf".
    if (QFileInfo(path).suffix().compare(QStringLiteral("dxf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".dxf");
    // The path is encoded in the local file-name encoding. A non-empty message from saveDrawing
    // marks a failed write.
    const auto saved = saveDrawing(std::filesystem::path(QFile::encodeName(path).toStdString()), drawing.dxf);
    if (!saved.message.empty()) context.messages.show(warningMessage(QString::fromStdString(saved.message)));
}

} // namespace korvalis
