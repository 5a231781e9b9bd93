// A drawing from the resources at a fixed width, its height following the
// drawing's own proportions, as SvgPicture; but read and drawn on a thread of
// its own from the moment the picture is made, into an image of the size it is
// shown at. The window that shows it goes on with its own set-up meanwhile and
// finds the drawing ready when it first paints. When the build drew it already
// for this width, scale and background (BakedDrawing.h), that image is taken
// and nothing is drawn. Drawn afresh, from the drawing, whenever the size, the
// screen's scale or the background changes. It responds to nothing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <future>
#include <thread>

namespace korvalis {

class PreparedPicture : public QWidget {
    Q_OBJECT
  public:
    // fallbackHeight is used while the drawing cannot be loaded.
    PreparedPicture(const QString& name, const QString& resource, int width, int fallbackHeight,
                    QWidget* parent);
    ~PreparedPicture() override;

    // Whether the drawing could be read; waits until it is.
    bool hasDrawing() const { return !natural_.get().isEmpty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor background() const;

    QString resource_;
    int width_;
    int fallbackHeight_;
    std::shared_future<QSize> natural_; // the drawing's own size, empty when it cannot be loaded
    std::future<QImage> prepared_;      // the drawing at the size the picture will have
    std::thread preparing_;
    QImage image_;
    QColor imageBackground_;
    QPointF imageOffset_; // where within its first device pixel the image's drawing begins
};

} // namespace korvalis
