// The charts are drawn by a module of their own (moduli/korvalis-charts.so
// beside the executable), which alone links Qt Charts: the program loads it the
// first time a chart is shown or printed, so starting it does not pay for
// the charts.
#pragma once

#include "reports/Chart.h"

#include <QString>
#include <QtPlugin>

class QPainter;
class QRectF;
class QWidget;

namespace korvalis {

class ChartDrawer {
  public:
    virtual ~ChartDrawer() = default;
    // A widget showing the chart, owned by the parent.
    virtual QWidget* createView(const Chart& chart, QWidget* parent) = 0;
    // Draws the chart into the target rectangle as vector graphics; false
    // when it cannot (no QApplication).
    virtual bool paint(const Chart& chart, QPainter& painter, const QRectF& target) = 0;
};

// The module, loaded on the first call; nullptr when it cannot be loaded,
// with the reason in chartModuleError().
ChartDrawer* chartDrawer();
QString chartModuleError();

// The module's file: beside the executable.
QString chartModulePath();

} // namespace korvalis

#define KORVALIS_CHART_DRAWER_IID "rs.korvalis.ChartDrawer/1"
Q_DECLARE_INTERFACE(korvalis::ChartDrawer, KORVALIS_CHART_DRAWER_IID)
