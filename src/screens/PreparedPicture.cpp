// A drawing read and drawn away from the GUI thread.
#include "screens/PreparedPicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <malloc.h>

#include <cmath>
#include <memory>
#include <system_error>

namespace korvalis {
namespace {

int heightFor(int width, const QSize& natural, int fallbackHeight) {
    if (natural.width() <= 0 || natural.height() <= 0) return fallbackHeight;
    return qRound(double(width) * natural.height() / natural.width());
}

// The device pixels that a picture of `size` covers when it begins `offset`
// (each coordinate in [0, 1)) into its first device pixel.
QSize deviceSize(const QSize& size, qreal ratio, const QPointF& offset) {
    return QSize(int(std::ceil(offset.x() + size.width() * ratio)), int(std::ceil(offset.y() + size.height() * ratio)));
}

// The drawing over the background, not over transparency, so that its edges
// blend into the background as they would drawn straight onto the window; and
// placed within its pixels as it would lie on the window, which matters on a
// screen whose scale is fractional.
QImage draw(QSvgRenderer& renderer, const QSize& size, qreal ratio, const QPointF& offset, const QColor& background) {
    QImage image(deviceSize(size, ratio, offset), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(offset / ratio);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

void load(QSvgRenderer& renderer, const QString& resource) {
    // A drawing not yet in the resources leaves the picture empty.
    if (QFile::exists(resource)) renderer.load(resource);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

QImage prepare(const QString& resource, int width, int fallbackHeight, qreal ratio, const QColor& background,
               std::promise<QSize>& natural) {
    QImage image;
    {
        QSvgRenderer renderer;
        load(renderer, resource);
        const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
        natural.set_value(size);
        if (!size.isEmpty())
            image = draw(renderer, QSize(width, heightFor(width, size, fallbackHeight)), ratio, QPointF(), background);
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
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [resource, width, fallbackHeight, ratio, background = imageBackground_, natural = std::move(natural)]() mutable {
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
    return QSize(width_, heightFor(width_, natural_.get(), fallbackHeight_));
}

QColor PreparedPicture::background() const { return palette().color(QPalette::Window); }

void PreparedPicture::paintEvent(QPaintEvent*) {
    if (prepared_.valid()) image_ = prepared_.get();
    if (image_.isNull()) return;
    const qreal ratio = devicePixelRatio();
    // Where the picture begins within a device pixel of the window: nowhere
    // but at a pixel's corner unless the scale is fractional.
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF offset(origin.x() - std::floor(origin.x()), origin.y() - std::floor(origin.y()));
    if (image_.devicePixelRatio() != ratio || image_.size() != deviceSize(size(), ratio, offset) ||
        imageOffset_ != offset || imageBackground_ != background()) {
        // Shown otherwise than it was made for: drawn afresh, sharp at the new scale.
        QSvgRenderer renderer;
        load(renderer, resource_);
        imageBackground_ = background();
        imageOffset_ = offset;
        image_ = draw(renderer, size(), ratio, offset, imageBackground_);
    }
    QPainter painter(this);
    painter.drawImage(-offset / ratio, image_);
}

} // namespace korvalis
