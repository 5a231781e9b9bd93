// A chart on a screen. The charts module is loaded, and the chart drawn, only
// when the pane is first shown with a chart to show; without the module the
// pane says why.
#pragma once

#include "reports/Chart.h"

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace korvalis {

class ChartPane : public QWidget {
    Q_OBJECT
  public:
    ChartPane(const QString& name, QWidget* parent);

    // The chart to show; without one, the note given says why there is none.
    void setChart(std::optional<Chart> chart, const QString& none = QString());
    const std::optional<Chart>& chart() const { return chart_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void draw();

    std::optional<Chart> chart_;
    bool drawn_ = false; // the view shows chart_
    QWidget* view_ = nullptr;
    QLabel* note_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace korvalis
