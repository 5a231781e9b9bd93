// A chart's data turned into a QChart, in a view or drawn onto a painter.
#include "charts/ChartsModule.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <memory>

namespace korvalis {
namespace {

QColor colourOf(ChartColour c) {
    switch (c) {
    case ChartColour::Black:
        return QColor(0x00, 0x00, 0x00);
    case ChartColour::Orange:
        return QColor(0xe6, 0x9f, 0x00);
    case ChartColour::SkyBlue:
        return QColor(0x56, 0xb4, 0xe9);
    case ChartColour::Green:
        return QColor(0x00, 0x9e, 0x73);
    case ChartColour::Yellow:
        return QColor(0xf0, 0xe4, 0x42);
    case ChartColour::Blue:
        return QColor(0x00, 0x72, 0xb2);
    case ChartColour::Vermillion:
        return QColor(0xd5, 0x5e, 0x00);
    case ChartColour::Purple:
        return QColor(0xcc, 0x79, 0xa7);
    }
    return Qt::black;
}

// The verdict "not met", as the screens colour it.
const QColor kFailing(0xc0, 0x1c, 0x1c);

Qt::PenStyle penOf(ChartLine line) {
    switch (line) {
    case ChartLine::None:
        return Qt::NoPen;
    case ChartLine::Solid:
        return Qt::SolidLine;
    case ChartLine::Dashed:
        return Qt::DashLine;
    case ChartLine::Dotted:
        return Qt::DotLine;
    case ChartLine::DashDot:
        return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle brushOf(ChartFill fill) {
    switch (fill) {
    case ChartFill::Solid:
        return Qt::SolidPattern;
    case ChartFill::Diagonal:
        return Qt::BDiagPattern;
    case ChartFill::Cross:
        return Qt::DiagCrossPattern;
    case ChartFill::Horizontal:
        return Qt::HorPattern;
    case ChartFill::Dense:
        return Qt::Dense4Pattern;
    }
    return Qt::SolidPattern;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Numbers on the axes with the calculation's decimal separator, without
// grouping of thousands.
QLocale localeOf(const std::string& separator) {
    QLocale locale =
        separator == "," ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QValueAxis* valueAxis(const ChartAxis& a) {
    auto* axis = new QValueAxis;
    axis->setTitleText(text(a.title));
    axis->setRange(a.min, a.max);
    axis->applyNiceNumbers();
    // Up to six significant digits: 0.5, 12.5, 3000, without trailing zeros.
    axis->setLabelFormat(QStringLiteral("%.6g"));
    return axis;
}

QAbstractSeries* seriesOf(const ChartSeries& s) {
    const QColor colour = colourOf(s.colour);
    QXYSeries* series = nullptr;
    if (s.line == ChartLine::None) {
        auto* scatter = new QScatterSeries;
        switch (s.marker) {
        case ChartMarker::Square:
            scatter->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            break;
        case ChartMarker::Triangle:
            scatter->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
            break;
        case ChartMarker::Diamond:
            scatter->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
            break;
        case ChartMarker::Star:
            scatter->setMarkerShape(QScatterSeries::MarkerShapeStar);
            break;
        case ChartMarker::Pentagon:
            scatter->setMarkerShape(QScatterSeries::MarkerShapePentagon);
            break;
        case ChartMarker::None:
        case ChartMarker::Circle:
            scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            break;
        }
        scatter->setMarkerSize(11);
        scatter->setColor(colour);
        scatter->setBorderColor(Qt::black);
        series = scatter;
    } else {
        auto* line = new QLineSeries;
        QPen pen(colour);
        pen.setWidthF(2.2);
        pen.setStyle(penOf(s.line));
        line->setPen(pen);
        series = line;
    }
    series->setName(text(s.name));
    for (const ChartPoint& p : s.points)
        series->append(p.x, p.y);
    if (!s.label.empty()) {
        // A text without @ tags is written as it is beside each point.
        series->setPointLabelsFormat(text(s.label));
        series->setPointLabelsVisible(true);
        series->setPointLabelsClipping(false);
        series->setPointLabelsColor(Qt::black);
    }
    return series;
}

void addBars(QChart* chart, const Chart& c) {
    QAbstractBarSeries* bars = c.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (const ChartBarSet& b : c.barSets) {
        auto* set = new QBarSet(text(b.name));
        for (double v : b.values)
            *set << v;
        QBrush brush(colourOf(b.colour), brushOf(b.fill));
        set->setBrush(brush);
        set->setPen(QPen(Qt::black, 0.8));
        // Bars that fail are selected: drawn in the verdict's colour.
        set->setSelectedColor(kFailing);
        for (std::size_t k = 0; k < b.failing.size(); ++k)
            if (b.failing[k]) set->selectBar(int(k));
        bars->append(set);
    }
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    for (const std::string& name : c.categories)
        categories->append(text(name));
    categories->setTitleText(text(c.x.title));
    // Many groups: their names upright, so that none is cut short.
    if (c.categories.size() > 10) categories->setLabelsAngle(-90);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    QValueAxis* y = valueAxis(c.y);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);

    // A limit: a line across the groups, on a hidden axis of its own along x.
    auto* across = new QValueAxis;
    across->setRange(0, 1);
    across->setVisible(false);
    chart->addAxis(across, Qt::AlignTop);
    for (double level : c.levels) {
        auto* line = new QLineSeries;
        line->append(0, level);
        line->append(1, level);
        QPen pen(Qt::black);
        pen.setWidthF(2);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->setName(QStringLiteral("granica %1").arg(localeOf(c.decimalSeparator).toString(level)));
        chart->addSeries(line);
        line->attachAxis(across);
        line->attachAxis(y);
    }
}

QChart* chartOf(const Chart& c) {
    auto* chart = new QChart;
    chart->setTitle(text(c.title));
    chart->setLocalizeNumbers(true);
    chart->setLocale(localeOf(c.decimalSeparator));
    chart->legend()->setAlignment(Qt::AlignBottom);

    chart->setBackgroundRoundness(0);
    // Many series: their names one below the other beside the chart, where
    // they are not cut short.
    if (c.series.size() > 4) chart->legend()->setAlignment(Qt::AlignRight);
    if (!c.barSets.empty()) {
        addBars(chart, c);
        return chart;
    }
    // The legend shows each series' own marker shape, not only its colour.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QValueAxis* x = valueAxis(c.x);
    QValueAxis* y = valueAxis(c.y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (const ChartSeries& s : c.series) {
        QAbstractSeries* series = seriesOf(s);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        if (!s.inLegend)
            for (QLegendMarker* marker : chart->legend()->markers(series))
                marker->setVisible(false);
    }
    return chart;
}

} // namespace

QWidget* ChartsModule::createView(const Chart& chart, QWidget* parent) {
    auto* view = new QChartView(chartOf(chart), parent);
    view->setObjectName(QStringLiteral("chartView"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

bool ChartsModule::paint(const Chart& c, QPainter& painter, const QRectF& target) {
    // Qt Charts draws through the Graphics View, which needs the widgets' application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    // Laid out at about a screen's size and scaled into the target, so that
    // its letters keep their size relative to the chart on any paper.
    const QRectF scene(0, 0, 1400, 1400 * target.height() / target.width());
    QGraphicsScene graphics;
    QChart* chart = chartOf(c);
    graphics.addItem(chart);
    chart->setGeometry(scene);
    graphics.setSceneRect(scene);
    chart->setAnimationOptions(QChart::NoAnimation);
    graphics.render(&painter, target, scene);
    return true;
}

} // namespace korvalis
