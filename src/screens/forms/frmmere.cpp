// Screen frmmere: recommended screw-end dimensions.
#include "screens/forms/frmmere.h"

#include "reports/EndDimensionsReport.h"
#include "screens/drawings/SvgPicture.h"
#include "screens/forms/DrawingFiles.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Caption and value label of each end-dimension row, in row order: twelve
// rows of the fixed end, then five of the simple end.
const char* const kCaptionLabels[17] = {"Label1_0", "Label2_0", "Label3",  "Label4",  "Label7",  "Label8",
                                        "Label9",   "Label10",  "Label12", "Label13", "Label14", "Label15",
                                        "Label5",   "Label6",   "Label11", "Label16", "Label17"};
// Numbers N of the value labels "LabelN", paired index by index with kCaptionLabels. For example,
// row 0 has caption Label1_0 and value Label18, and row 12, the first simple-end row, has Label5
// and Label22. Both arrays hold 17 entries, the size that values_ is declared with.
const int kValueLabels[17] = {18, 19, 20, 21, 24, 25, 26, 27, 29, 30, 31, 32, 22, 23, 28, 33, 34};

// Uses setPointSizeF so that fractional sizes such as 7.8 and 10.2 are kept rather than rounded to
// whole points.
QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// Builds the sunken horizontal or vertical rule that divides the headings and the two columns of
// the frame.
QFrame* line(QFrame::Shape shape, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

// Specialisation through which the generic screen creation builds this screen on the shared
// context.
template <> Screen* createScreen<frmmere>(ScreenContext& context) {
    return new frmmere(context);
}

frmmere::frmmere(ScreenContext& context)
    : Screen(context, screenIdOf<frmmere>, QStringLiteral("KORVALIS - mere kraja vretena i navrtke")) {
    auto* top = new QHBoxLayout;
    // The frame is pinned to the top, so a drawings column taller than the frame does not stretch
    // it.
    top->addWidget(makeFrame(), 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(makeDrawings());

    QPushButton* end = makeButton(QStringLiteral("cmdcancel"), QStringLiteral("&Kraj"),
                                  QStringLiteral("Prekid rada programa"));
    QPushButton* again = makeButton(QStringLiteral("cmdnovi"), QStringLiteral("&Novi proračun"),
                                    QStringLiteral("Novi proracun"));
    QPushButton* nut = makeButton(QStringLiteral("Command1"), QStringLiteral("&Izgled  i mere navrtke"),
                                  QStringLiteral("Izgled i mere navrtke"));
    // The report lambda calls report() at the moment of use, so printing, PDF and preview always
    // take the calculation's current dimensions.
    const auto [print, pdf, preview] =
        makeReportButtons({QStringLiteral("CMDPRINT"), QStringLiteral("Stampanje mere kraja vretena"),
                           QStringLiteral("CMDPDF"), QStringLiteral("CMDPREGLED")},
                          QStringLiteral("mere-kraja"), [this] { return report(); });
    QPushButton* dxf = makeButton(QStringLiteral("CMDDXF"), QStringLiteral("Sačuvaj &DXF"),
                                  QStringLiteral("Sačuvaj crtež kraja vretena kao DXF datoteku"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {end, again, nut, print, pdf, preview, dxf}) {
        // Each button gets 16 px beyond its natural width, so long captions such as the nut button
        // keep some padding.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    setTabOrder(end, again);
    setTabOrder(again, nut);
    setTabOrder(nut, print);
    setTabOrder(print, pdf);
    setTabOrder(pdf, preview);
    setTabOrder(preview, dxf);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(end, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdcancel")); });
    connect(again, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdnovi")); });
    connect(nut, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command1")); });
    // DXF saving gets this screen as its parent and the shared context, and draws the screw end.
    connect(dxf, &QPushButton::clicked, this,
            [this] { saveDrawingAsDxf(this, Screen::context(), DrawingKind::ScrewEnd); });

    withoutMaximizeButton();
    centreOnScreen();
}

// The grid uses columns 0–1 for fixed-end captions and values, column 2 for the vertical rule and
// columns 3–4 for the simple end. Row 0 holds the headings, row 1 the horizontal rules, and the
// values start at row 2.
QWidget* frmmere::makeFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Preporucene mere kraja vretena"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    // Columns: fixed-end caption and value, the dividing line, simple-end caption and value.
    QLabel* fixedHeading = makeLabel(QStringLiteral("Heading0"), QStringLiteral("Na mestu uklještenja"));
    QLabel* simpleHeading = makeLabel(QStringLiteral("Heading1"), QStringLiteral("Na mestu oslonca"));
    for (QLabel* heading : {fixedHeading, simpleHeading})
        heading->setFont(arial(7.8));
    grid->addWidget(fixedHeading, 0, 0, 1, 2);
    grid->addWidget(simpleHeading, 0, 3, 1, 2);
    grid->addWidget(line(QFrame::HLine, frame), 1, 0, 1, 2);
    grid->addWidget(line(QFrame::HLine, frame), 1, 3, 1, 2);

    constexpr int firstRow = 2;
    // k indexes kEndDimensionRows, kCaptionLabels and kValueLabels alike. Rows below
    // kFixedEndRowCount fill the left column downward, and the rest restart at firstRow in column
    // 3. With twelve fixed-end rows, k = 12 lands on grid row 2, column 3, and k = 16 lands on row
    // 6.
    for (std::size_t k = 0; k < kEndDimensionRows.size(); ++k) {
        const bool fixedEnd = k < kFixedEndRowCount;
        const int row = firstRow + static_cast<int>(fixedEnd ? k : k - kFixedEndRowCount);
        const int column = fixedEnd ? 0 : 3;
        values_.addRow(k, grid, row, column, QString::fromLatin1(kCaptionLabels[k]),
                       QStringLiteral("Label%1").arg(kValueLabels[k]), this);
    }
    // lastRow is the last fixed-end row, so the vertical rule spans from the headings down to it.
    // The stretch row below pushes every row to the top of the frame. With twelve fixed-end rows,
    // lastRow is 13 and the rule covers 14 rows.
    const int lastRow = firstRow + static_cast<int>(kFixedEndRowCount) - 1;
    grid->addWidget(line(QFrame::VLine, frame), 0, 2, lastRow + 1, 1);
    grid->setRowStretch(lastRow + 1, 1);
    return frame;
}

QWidget* frmmere::makeDrawings() {
    auto* drawings = new QWidget(this);
    auto* column = new QVBoxLayout(drawings);
    column->setContentsMargins(0, 0, 0, 0);
    // Both drawings share one width so they line up in the centred column; only their heights
    // differ.
    constexpr int width = 420;
    auto* fixedEnd =
        new SvgPicture(QStringLiteral("Image1"), QStringLiteral(":/end-fixed.svg"), width, 170, drawings);
    auto* simpleEnd =
        new SvgPicture(QStringLiteral("Image2"), QStringLiteral(":/end-simple.svg"), width, 150, drawings);
    QLabel* fixedCaption =
        makeLabel(QStringLiteral("Label1_1"), QStringLiteral("Kraj zavojnog vretena na mestu uklještenja"));
    QLabel* simpleCaption =
        makeLabel(QStringLiteral("Label2_1"), QStringLiteral("Kraj zavojnog vretena na mestu oslonca"));
    for (QLabel* caption : {fixedCaption, simpleCaption})
        caption->setFont(arial(10.2));
    column->addWidget(fixedEnd, 0, Qt::AlignHCenter);
    column->addWidget(fixedCaption, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(simpleEnd, 0, Qt::AlignHCenter);
    column->addWidget(simpleCaption, 0, Qt::AlignHCenter);
    column->addStretch();
    return drawings;
}

// The payload is ignored. When the calculation has no dimensions the labels keep whatever they
// showed before.
void frmmere::refresh(const std::any&) {
    if (const std::optional<ScrewDimensions>& found = context().calculation.dimensions())
        setDimensions(found->ends);
}

void frmmere::setDimensions(const EndDimensions& values) {
    values_.show(values);
}

// Read back from the labels, so this returns what is on screen even when it differs from the
// calculation.
EndDimensions frmmere::dimensions() const {
    return values_.shown();
}

// The dimensions the calculation looked up, which this screen shows.
Report frmmere::report() const {
    // Built from the calculation rather than from the labels; without looked-up dimensions a
    // default EndDimensions is reported.
    const std::optional<ScrewDimensions>& found = context().calculation.dimensions();
    return buildEndDimensionsReport(found ? found->ends : EndDimensions{});
}

} // namespace korvalis
