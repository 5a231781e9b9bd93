// Screen FRMPRIR: dimensions of the ball nut.
#include "screens/forms/FRMPRIR.h"

#include "catalogue/CatalogueNames.h"
#include "reports/NutReport.h"
#include "screens/drawings/SvgPicture.h"
#include "screens/forms/DrawingFiles.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Value labels of the nut rows: nine in the left column, eight in the right.
const int kValueLabels[17] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 64, 65, 66, 67, 68, 69};

// This front view is the one shown at construction and for every flange shape other than the
// six-hole one.
const QString kFrontDrawing = QStringLiteral(":/nut-front.svg");
// A six-hole flange has its own drawing, used when there is one.
const QString kFrontDrawingSixHoles = QStringLiteral(":/nut-front-6.svg");

QString frontDrawingFor(const std::string& flangeShape) {
    // The six-hole drawing is chosen only when the resources hold it. Otherwise the plain front
    // view stands in for it.
    if (flangeShape == tables::navrtke::sixHoleFlange && QFile::exists(kFrontDrawingSixHoles))
        return kFrontDrawingSixHoles;
    return kFrontDrawing;
}

} // namespace

template <> Screen* createScreen<FRMPRIR>(ScreenContext& context) {
    return new FRMPRIR(context);
}

FRMPRIR::FRMPRIR(ScreenContext& context)
    : Screen(context, screenIdOf<FRMPRIR>,
             QStringLiteral("Izgled navrtke prema DIN 69051-5 (primer Warner Ecectric)")) {
    // The side view is not kept as a member because it never changes. front_ is kept because
    // setNut loads a drawing into it for each nut.
    auto* side = new SvgPicture(QStringLiteral("Image1"), QStringLiteral(":/nut-side.svg"), 420, 200, this);
    front_ = new SvgPicture(QStringLiteral("Image2"), kFrontDrawing, 320, 240, this);

    QPushButton* again = makeButton(QStringLiteral("Command1"), QStringLiteral("&Novi proračun"),
                                    QStringLiteral("Novi proracun"));
    QPushButton* end = makeButton(QStringLiteral("Command3"), QStringLiteral("&Kraj"),
                                  QStringLiteral("Prekid rada programa"));
    // The report is handed over as a function of the screen, not as a ready report.
    const auto [print, pdf, preview] =
        makeReportButtons({QStringLiteral("Command2"), QStringLiteral("Stampanje mera navrtke"),
                           QStringLiteral("Command4"), QStringLiteral("Command5")},
                          QStringLiteral("navrtka"), [this] { return report(); });
    QPushButton* dxf = makeButton(QStringLiteral("Command6"), QStringLiteral("Sačuvaj &DXF"),
                                  QStringLiteral("Sačuvaj crtež navrtke kao DXF datoteku"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Each button gets 16 pixels beyond its own hint, so the captions do not sit tight against the
    // edges.
    for (QPushButton* button : {again, print, pdf, preview, dxf, end}) {
        button->setMinimumWidth(button->sizeHint().width() + 16);
        buttons->addWidget(button);
    }
    // Tab order follows the buttons from left to right, as the loop above lays them out.
    setTabOrder(again, print);
    setTabOrder(print, pdf);
    setTabOrder(pdf, preview);
    setTabOrder(preview, dxf);
    setTabOrder(dxf, end);

    // The frame with the front view below it; the side view at the right of
    // the frame; the row of buttons along the bottom, at the right (under the
    // side view it would widen the window).
    auto* left = new QVBoxLayout;
    left->addWidget(makeFrame());
    left->addSpacing(8);
    left->addWidget(front_, 0, Qt::AlignHCenter);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(side, 0, Qt::AlignHCenter);
    right->addStretch();
    auto* views = new QHBoxLayout;
    views->setSpacing(16);
    views->addLayout(left);
    views->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(views);
    layout->addLayout(buttons);

    // A transition is named by the object name of the button that asks for it.
    connect(again, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command1")); });
    connect(end, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command3")); });
    connect(dxf, &QPushButton::clicked, this,
            [this] { saveDrawingAsDxf(this, Screen::context(), DrawingKind::Nut); });

    withoutMaximizeButton();
    centreOnScreen();
}

QGroupBox* FRMPRIR::makeFrame() {
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame_);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    // Rows below kNutLeftRowCount go in columns 0–1. The rest start again at row 0 in columns 3–4.
    // Caption names count up from Label35, while value names come from kValueLabels, whose numbers
    // skip 63. For example, k = 10 with nine left rows lands at row 1, column 3, as Label45 beside
    // Label62.
    for (std::size_t k = 0; k < kNutDimensionRows.size(); ++k) {
        const bool left = k < kNutLeftRowCount;
        const int row = static_cast<int>(left ? k : k - kNutLeftRowCount);
        const int column = left ? 0 : 3;
        values_.addRow(k, grid, row, column, QStringLiteral("Label%1").arg(35 + static_cast<int>(k)),
                       QStringLiteral("Label%1").arg(kValueLabels[k]), this);
    }
    // Column 2 holds nothing. It is the gap of at least 16 pixels between the two caption/value
    // pairs.
    grid->setColumnMinimumWidth(2, 16);
    // The row just past the left column's rows takes the spare height, so the rows stay packed at
    // the top of the frame.
    grid->setRowStretch(static_cast<int>(kNutLeftRowCount), 1);
    return frame_;
}

// The carried value is ignored. Without looked-up dimensions nothing changes, and the previous nut
// stays shown.
void FRMPRIR::refresh(const std::any&) {
    if (const std::optional<ScrewDimensions>& found = context().calculation.dimensions())
        setNut(QString::fromStdString(found->nutCaption), found->nut);
}

void FRMPRIR::setNut(const QString& frameCaption, const NutDimensions& values) {
    frame_->setTitle(frameCaption);
    values_.show(values);
    const QString front = frontDrawingFor(values.tip);
    // front_ keeps the fixed size taken from the plain front view at construction. The new drawing
    // is fitted inside that size with its proportions kept. A drawing missing from the resources
    // leaves the previous one in place.
    if (QFile::exists(front)) {
        front_->load(front);
        front_->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    }
}

// The caption and values are read back from the widgets, so they are what the screen shows now.
QString FRMPRIR::frameCaption() const {
    return frame_->title();
}

NutDimensions FRMPRIR::nut() const {
    return values_.shown();
}

// The nut the calculation looked up, which this screen shows.
Report FRMPRIR::report() const {
    const std::optional<ScrewDimensions>& found = context().calculation.dimensions();
    // Without looked-up dimensions, the report is built from an empty caption and a default nut.
    return found ? buildNutReport(found->nutCaption, found->nut) : buildNutReport({}, {});
}

} // namespace korvalis
