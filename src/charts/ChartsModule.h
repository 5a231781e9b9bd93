// The charts module: Qt Charts' drawing of the program's charts, loaded by
// the program when a chart is first shown or printed (printing/ChartModule.h).
#pragma once

#include "printing/ChartModule.h"

#include <QObject>

namespace korvalis {

class ChartsModule : public QObject, public ChartDrawer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORVALIS_CHART_DRAWER_IID)
    Q_INTERFACES(korvalis::ChartDrawer)
  public:
    QWidget* createView(const Chart& chart, QWidget* parent) override;
    bool paint(const Chart& chart, QPainter& painter, const QRectF& target) override;
};

} // namespace korvalis
