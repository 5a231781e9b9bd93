// A drawing from the resources drawn into an image: the one way both the
// program and the build draw a picture, so that an image prepared while
// building is, pixel for pixel, the image the program would draw itself.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

class QSvgRenderer;
class QString;

namespace korvalis {

// The height of a picture `width` wide that keeps the drawing's proportions;
// fallbackHeight when the drawing has no size.
int drawingHeight(int width, const QSize& natural, int fallbackHeight);

// The device pixels that a picture of `size` covers when it begins `offset`
// (each coordinate in [0, 1)) into its first device pixel.
QSize drawingDeviceSize(const QSize& size, qreal ratio, const QPointF& offset);

// Reads the drawing; a drawing that cannot be read leaves the renderer invalid.
void loadDrawing(QSvgRenderer& renderer, const QString& file);

// The drawing at `size` over the background, not over transparency, so that
// its edges blend into the background as they would drawn straight onto the
// window; and placed within its pixels as it would lie on the window, which
// matters on a screen whose scale is fractional.
QImage rasterizeDrawing(QSvgRenderer& renderer, const QSize& size, qreal ratio, const QPointF& offset,
                        const QColor& background);

} // namespace korvalis
