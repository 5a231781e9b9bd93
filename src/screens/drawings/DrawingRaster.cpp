// A drawing drawn into an image.
#include "screens/drawings/DrawingRaster.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace korvalis {

// The height scales the width by the drawing's own height-to-width proportion and rounds it; for
// example, width 420 with a natural size of 300×150 gives 420·150/300 = 210.
int drawingHeight(int width, const QSize& natural, int fallbackHeight) {
    if (natural.width() <= 0 || natural.height() <= 0) return fallbackHeight;
    return qRound(double(width) * natural.height() / natural.width());
}

QSize drawingDeviceSize(const QSize& size, qreal ratio, const QPointF& offset) {
    // A drawing that begins partway into a device pixel reaches one pixel further. For example,
    // size 100×50 at ratio 1.5 with offset (0.5, 0) gives ceil(150.5) = 151 by ceil(75) = 75.
    return QSize(int(std::ceil(offset.x() + size.width() * ratio)),
                 int(std::ceil(offset.y() + size.height() * ratio)));
}

void loadDrawing(QSvgRenderer& renderer, const QString& file) {
    // A drawing not yet in the resources leaves the picture empty.
    if (QFile::exists(file)) renderer.load(file);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

QImage rasterizeDrawing(QSvgRenderer& renderer, const QSize& size, qreal ratio, const QPointF& offset,
                        const QColor& background) {
    QImage image(drawingDeviceSize(size, ratio, offset), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The format has no alpha, so the fill is what lies under the drawing's edges.
    image.fill(background);
    QPainter painter(&image);
    // The painter works in logical units on an image with a pixel ratio, so the device-pixel
    // offset is divided by the ratio.
    painter.translate(offset / ratio);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace korvalis
