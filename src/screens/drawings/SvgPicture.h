// A drawing from the resources at a fixed width, its height following the
// drawing's own proportions. It responds to nothing.
#pragma once

#include <QSvgWidget>

namespace korvalis {

class SvgPicture : public QSvgWidget {
    Q_OBJECT
  public:
    // fallbackHeight is used while the drawing cannot be loaded.
    SvgPicture(const QString& name, const QString& resource, int width, int fallbackHeight, QWidget* parent);
};

} // namespace korvalis
