// A chart drawn by the charts module when it is first seen.
#include "screens/forms/ChartPane.h"

#include "printing/ChartModule.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace korvalis {

ChartPane::ChartPane(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    note_ = new QLabel(this);
    note_->setObjectName(name + QStringLiteral("Napomena"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    layout_->addWidget(note_);
    // note_ and layout_ must exist before this call, because it writes the default note into
    // note_.
    setChart(std::nullopt);
}

void ChartPane::setChart(std::optional<Chart> chart, const QString& none) {
    chart_ = std::move(chart);
    drawn_ = false;
    // The previous view shows the previous chart, so it is removed. drawn_ goes back to false, so
    // the next draw builds a view for the new chart; deleting a null view does nothing.
    delete view_;
    view_ = nullptr;
    note_->setText(chart_           ? QString()
                   : none.isEmpty() ? QStringLiteral("Dijagram se prikazuje posle proračuna.")
                                    : none);
    note_->setVisible(!chart_);
    // A hidden pane waits for showEvent, so the charts module is only asked for when the chart is
    // seen.
    if (isVisible()) draw();
}

void ChartPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    draw();
}

void ChartPane::draw() {
    if (!chart_ || drawn_) return;
    // drawn_ is set before the drawer is checked. A missing module is reported once, and later
    // show events do not retry or stack up views.
    drawn_ = true;
    ChartDrawer* drawer = chartDrawer();
    if (!drawer) {
        note_->setText(QStringLiteral("Dijagram ne može da se prikaže: modul dijagrama nije učitan (%1).")
                           .arg(chartModuleError()));
        note_->setVisible(true);
        return;
    }
    // The view is parented to the pane and placed below the note, which is hidden while there is a
    // chart.
    view_ = drawer->createView(*chart_, this);
    layout_->addWidget(view_);
}

} // namespace korvalis
