// A drawing shown at a fixed size that keeps its aspect ratio.
#include "screens/drawings/SvgPicture.h"

#include <QFile>
#include <QSvgRenderer>

namespace korvalis {

SvgPicture::SvgPicture(const QString& name, const QString& resource, int width, int fallbackHeight,
                       QWidget* parent)
    : QSvgWidget(parent) {
    setObjectName(name);
    // A drawing not yet in the resources leaves the picture empty.
    if (QFile::exists(resource)) load(resource);
    renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    int height = fallbackHeight;
    const QSize natural = renderer()->defaultSize();
    if (renderer()->isValid() && natural.width() > 0 && natural.height() > 0)
        height = qRound(double(width) * natural.height() / natural.width());
    setFixedSize(width, height);
}

} // namespace korvalis
