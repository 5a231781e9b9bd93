// A drawing read and drawn away from the GUI thread, or drawn while building.
#include "screens/drawings/PreparedPicture.h"

#include "screens/drawings/BakedDrawing.h"
#include "screens/drawings/DrawingRaster.h"

#include <QPainter>
#include <QSvgRenderer>

#include <malloc.h>

#include <cmath>
#include <memory>
#include <system_error>

namespace korvalis {
namespace {

QImage prepare(const QString& resource, int width, int fallbackHeight, qreal ratio, const QColor& background,
               std::promise<QSize>& natural) {
    QImage image;
    {
        QSvgRenderer renderer;
        loadDrawing(renderer, resource);
        const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
        natural.set_value(size);
        if (!size.isEmpty())
            image = rasterizeDrawing(renderer, QSize(width, drawingHeight(width, size, fallbackHeight)),
                                     ratio, QPointF(), background);
    }
    // The reading's memory, freed, goes back to the system instead of staying
    // in the heap arena of this thread.
    malloc_trim(0);
    return image;
}

} // namespace

PreparedPicture::PreparedPicture(const QString& name, const QString& resource, int width, int fallbackHeight,
                                 QWidget* parent)
    : QWidget(parent), resource_(resource), width_(width), fallbackHeight_(fallbackHeight) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The screen's scale and the background as they are now; the window is
    // most likely shown with them.
    imageBackground_ = background();
    const qreal ratio = devicePixelRatio();
    std::promise<QSize> natural;
    natural_ = natural.get_future().share();

    if (const BakedDrawing* baked = findBakedDrawing(resource, width, ratio, imageBackground_)) {
        // Drawn while building, for just this: nothing left to do.
        natural.set_value(baked->natural);
        image_ = bakedImage(*baked);
        return;
    }

    auto task = std::make_shared<std::packaged_task<QImage()>>([resource, width, fallbackHeight, ratio,
                                                                background = imageBackground_,
                                                                natural = std::move(natural)]() mutable {
        return prepare(resource, width, fallbackHeight, ratio, background, natural);
    });
    prepared_ = task->get_future();
    try {
        preparing_ = std::thread([task] { (*task)(); });
    } catch (const std::system_error&) {
        (*task)(); // no thread to be had: drawn here and now
    }
}

PreparedPicture::~PreparedPicture() {
    // The thread works only on copies of what it was given, but it is not
    // left running past the picture.
    if (preparing_.joinable()) preparing_.join();
}

QSize PreparedPicture::sizeHint() const {
    // Asked first while the window lays itself out, by when the drawing is read.
    return QSize(width_, drawingHeight(width_, natural_.get(), fallbackHeight_));
}

QColor PreparedPicture::background() const {
    return palette().color(QPalette::Window);
}

void PreparedPicture::paintEvent(QPaintEvent*) {
    if (prepared_.valid()) image_ = prepared_.get();
    if (image_.isNull()) return;
    const qreal ratio = devicePixelRatio();
    // Where the picture begins within a device pixel of the window: nowhere
    // but at a pixel's corner unless the scale is fractional.
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF offset(origin.x() - std::floor(origin.x()), origin.y() - std::floor(origin.y()));
    if (image_.devicePixelRatio() != ratio || image_.size() != drawingDeviceSize(size(), ratio, offset) ||
        imageOffset_ != offset || imageBackground_ != background()) {
        // Shown otherwise than it was made for: drawn afresh, sharp at the new scale.
        QSvgRenderer renderer;
        loadDrawing(renderer, resource_);
        imageBackground_ = background();
        imageOffset_ = offset;
        image_ = rasterizeDrawing(renderer, size(), ratio, offset, imageBackground_);
    }
    QPainter painter(this);
    painter.drawImage(-offset / ratio, image_);
}

} // namespace korvalis
