// Looking up the drawings drawn while building.
#include "screens/drawings/BakedDrawing.h"

#include <QString>

namespace korvalis {

// Written by korvalis_bake_drawing into the build tree.
extern const BakedDrawing kBakedSplash;

const BakedDrawing* findBakedDrawing(const QString& resource, int width, qreal ratio,
                                     const QColor& background) {
    for (const BakedDrawing* baked : {&kBakedSplash}) {
        // A baked image is used only at scale exactly 1, at the same width and resource, over an
        // opaque valid background of the same colour. rgb() ignores alpha, so the alpha test keeps
        // a translucent background from matching.
        if (ratio == 1.0 && width == baked->width && background.isValid() && background.alpha() == 255 &&
            background.rgb() == baked->background && resource == QLatin1String(baked->resource))
            return baked;
    }
    return nullptr;
}

QImage bakedImage(const BakedDrawing& drawing) {
    // The stride is one unsigned int per pixel, so the rows lie packed. Format_RGB32 reads each
    // pixel as the 0xffRRGGBB value baked.
    return QImage(reinterpret_cast<const uchar*>(drawing.pixels), drawing.size.width(), drawing.size.height(),
                  drawing.size.width() * int(sizeof(unsigned int)), QImage::Format_RGB32);
}

} // namespace korvalis
