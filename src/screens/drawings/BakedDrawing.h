// Drawings drawn while the program is built, for the picture that must show
// at once (the splash screen's): the build draws the drawing exactly as the
// program would (DrawingRaster.h), at the width the picture shows it, on an
// ordinary screen (scale 1) over the standard window background. A picture
// shown so takes the image as it is; shown otherwise (another scale, another
// colour scheme) it draws the drawing itself, which stays the only source.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QString;

namespace korvalis {

struct BakedDrawing {
    const char* resource;       // the drawing's name in the resources, ":/name.svg"
    int width;                  // the picture's width, in pixels at scale 1
    QSize natural;              // the drawing's own size
    QRgb background;            // the window background it was drawn over
    QSize size;                 // the image's size in pixels
    const unsigned int* pixels; // size.width() × size.height() pixels, 0xffRRGGBB, row by row
};

// The drawing of `resource` drawn at `width` for `ratio` over `background`,
// or nullptr when the build drew none such.
const BakedDrawing* findBakedDrawing(const QString& resource, int width, qreal ratio,
                                     const QColor& background);

// The baked pixels as an image; it refers to them, not a copy.
QImage bakedImage(const BakedDrawing& drawing);

} // namespace korvalis
