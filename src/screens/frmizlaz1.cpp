// The results screen.
#include "screens/frmizlaz1.h"

#include "dimensions/FindEndAndNutDimensions.h"
#include "screens/FRMPRIR.h"
#include "screens/MessageBoxes.h"
#include "screens/Navigator.h"
#include "screens/SvgPicture.h"
#include "screens/frmmere.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Builds the object names that tie this screen together. For example, label(9) gives "Label9",
// which buildInputFrame creates and texts() reads back, so a number changed in one place must
// change in the other.
QString label(int number) { return QStringLiteral("Label%1").arg(number); }

// A point size of zero or less keeps the label's current size and only sets boldness.
void setFontOf(QLabel* label, double pointSize, bool bold) {
    QFont font = label->font();
    if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
}

// Point size for the bearing designation and its caption.
constexpr double kLargerType = 12;

} // namespace

frmizlaz1::frmizlaz1(ScreenContext& context)
    : Screen(context, ScreenId::Results, QStringLiteral("frmizlaz1"), QStringLiteral("KORVALIS - izlazni podaci")) {
    auto* print = makeButton(QStringLiteral("cmdprint"), QStringLiteral("&Print"), QStringLiteral("Stampanje izvestaja"));
    auto* dimensions =
        makeButton(QStringLiteral("cmdmere"), QStringLiteral("&Mere"), QStringLiteral("Mere navrtke i kraja vretena"));
    auto* newData =
        makeButton(QStringLiteral("CMDcancel"), QStringLiteral("&Novi podaci"), QStringLiteral("Unos novih podataka"));
    auto* finish = makeButton(QStringLiteral("cmdkraj"), QStringLiteral("&Kraj"), QStringLiteral("Kraj rada programa"));
    // The report is built from the label texts as they are when the button is clicked.
    connect(print, &QPushButton::clicked, this, [this] { printReport(buildResultsReport(texts())); });
    connect(dimensions, &QPushButton::clicked, this, &frmizlaz1::showDimensions);
    connect(newData, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("CMDcancel")); });
    connect(finish, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdkraj")); });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    for (QPushButton* button : {print, dimensions, newData, finish}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    // Input and duty frames sit side by side on top, with the screw and bearing frames below the
    // input frame. The drawing spans rows 1 and 2 of the middle column, and the buttons span all
    // three rows on the right.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(10);
    layout->addWidget(buildInputFrame(), 0, 0);
    layout->addWidget(buildDutyFrame(), 0, 1);
    layout->addWidget(buildScrewFrame(), 1, 0);
    layout->addWidget(buildBearingFrame(), 2, 0);
    layout->addWidget(buildDrawing(), 1, 1, 2, 1);
    layout->addLayout(buttons, 0, 2, 3, 1);

    setTabOrder(print, dimensions);
    setTabOrder(dimensions, newData);
    setTabOrder(newData, finish);

    // Label46 is the fixed-bearings value created by buildInputFrame above. It is set once, from
    // the context's record, when the screen is constructed.
    setLabelText(QStringLiteral("Label46"), QString::fromStdString(context.record.fiksniTekst));
}

QLabel* frmizlaz1::valueLabel(const QString& name) {
    QLabel* value = makeLabel(name, QString());
    // The sunken panel and fixed vertical size make each value look like a read-only field of
    // constant height.
    value->setTextFormat(Qt::PlainText); // typed texts are shown exactly, never as markup
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setMinimumWidth(90);
    value->setContentsMargins(4, 1, 4, 1);
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return value;
}

// The caption goes at the given column and its value label in the next, spanning valueSpan
// columns. The value label is returned so callers can restyle it.
QLabel* frmizlaz1::addRow(QGridLayout* grid, int row, int column, const QString& captionName,
                          const QString& caption, const QString& valueName, int valueSpan) {
    grid->addWidget(makeLabel(captionName, caption), row, column);
    QLabel* value = valueLabel(valueName);
    grid->addWidget(value, row, column + 1, 1, valueSpan);
    return value;
}

QGroupBox* frmizlaz1::buildInputFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ulazni podaci"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    addRow(grid, 0, 0, label(1), QStringLiteral("Maksimalni hod klizača [mm]"), label(9));
    addRow(grid, 1, 0, label(2), QStringLiteral("Brzina klizača u brzom hodu Vs(bh) [mm/min]"), label(10));
    addRow(grid, 2, 0, label(3), QStringLiteral("Maksimalna aksijalna sila [daN]"), label(11));
    addRow(grid, 3, 0, label(4), QStringLiteral("Rastojanje izmedju oslonaca Ln [mm]"), label(12));
    addRow(grid, 4, 0, label(5), QStringLiteral("Željeni vek trajanja Lh [h]"), label(13));
    addRow(grid, 5, 0, label(6), QStringLiteral("Uslovi rada"), label(14));
    addRow(grid, 6, 0, label(7), QStringLiteral("Tip uležištenja vretena"), label(15));
    // This row's names, Label43 and Label46, break the running numbering of the rows above.
    addRow(grid, 7, 0, label(43), QStringLiteral("Broj aksijalno fiksnih ležajeva"), label(46));
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 170);
    return frame;
}

QGroupBox* frmizlaz1::buildDutyFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Režim rada"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    const int headings[] = {8, 16, 17};
    const QString headingTexts[] = {QStringLiteral(" Qj [daN]"), QStringLiteral("Vs [mm/min]"),
                                    QStringLiteral("q [%]")};
    for (int column = 0; column < 3; ++column) {
        QLabel* heading = makeLabel(label(headings[column]), headingTexts[column]);
        heading->setTextFormat(Qt::PlainText);
        setFontOf(heading, 0, true);
        grid->addWidget(heading, 0, column);
    }
    // Rows 1 to 6 hold the load, speed and share values. For example, row 1 gets Label18, Label24
    // and Label30, and row 6 gets Label23, Label29 and Label35.
    for (int row = 1; row <= 6; ++row) {
        grid->addWidget(valueLabel(label(17 + row)), row, 0);
        grid->addWidget(valueLabel(label(23 + row)), row, 1);
        grid->addWidget(valueLabel(label(29 + row)), row, 2);
    }
    grid->setRowStretch(7, 1);
    return frame;
}

QGroupBox* frmizlaz1::buildScrewFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Parametri zavojnog vretena"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame);
    addRow(grid, 0, 0, label(36), QStringLiteral("Nazivni prečnik zavojnog vretena  do  [mm]"), label(38));
    addRow(grid, 1, 0, label(37), QStringLiteral("Korak zavojnog vretena hzv  [mm]"), label(39));
    addRow(grid, 2, 0, label(63), QStringLiteral("Statička krutost sistema [N/micro m]"), label(64));
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 170);
    return frame;
}

// The designation on the first row; d with B and D with ngr side by side;
// lubrication and package size one row each.
QGroupBox* frmizlaz1::buildBearingFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ležajevi - Ugradne mere"), this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);

    QLabel* designationCaption = makeLabel(label(56), QStringLiteral("Oznaka ležaja"));
    QLabel* designation = valueLabel(label(57));
    setFontOf(designationCaption, kLargerType, false);
    setFontOf(designation, kLargerType, false);
    grid->addWidget(designationCaption, 0, 0);
    // The designation value spans the three columns to its right, across both value columns below.
    grid->addWidget(designation, 0, 1, 1, 3);

    addRow(grid, 1, 0, label(40), QStringLiteral("d [mm]"), label(48));
    addRow(grid, 1, 2, label(42), QStringLiteral("B [mm]"), label(50));
    addRow(grid, 2, 0, label(41), QStringLiteral("D [mm]"), label(49));
    addRow(grid, 2, 2, label(44), QStringLiteral("ngr [o/min]"), label(45));
    // Only the returned value label is made bold; its caption keeps the normal font.
    setFontOf(addRow(grid, 3, 0, label(59), QStringLiteral("Način podmazivanja "), label(60), 3), 0, true);
    setFontOf(addRow(grid, 4, 0, label(61), QStringLiteral("Broj ležaja u paketu"), label(62), 3), 0, true);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmizlaz1::buildDrawing() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addStretch(1);
    layout->addWidget(new SvgPicture(QStringLiteral("Image1"), QStringLiteral(":/bearing.svg"), 260, 230, box), 0,
                      Qt::AlignHCenter);
    QLabel* caption = makeLabel(label(58), QStringLiteral("Geometrijske mere ležaja "));
    caption->setAlignment(Qt::AlignHCenter);
    layout->addWidget(caption);
    return box;
}

// Reads every value back by object name. Label8, Label16 and Label17 are the duty-frame headings,
// so their heading texts go into the report too.
ResultsTexts frmizlaz1::texts() const {
    ResultsTexts t;
    t.label9 = text(label(9));
    t.label10 = text(label(10));
    t.label11 = text(label(11));
    t.label12 = text(label(12));
    t.label13 = text(label(13));
    t.label14 = text(label(14));
    t.label15 = text(label(15));
    t.label46 = text(label(46));
    t.label8 = text(label(8));
    t.label16 = text(label(16));
    t.label17 = text(label(17));
    // Row index r here maps to Label18+r, Label24+r and Label30+r, the same names buildDutyFrame
    // gave its rows 1 to 6.
    for (int row = 0; row < 6; ++row) {
        t.load[std::size_t(row)] = text(label(18 + row));
        t.speed[std::size_t(row)] = text(label(24 + row));
        t.share[std::size_t(row)] = text(label(30 + row));
    }
    t.label38 = text(label(38));
    t.label39 = text(label(39));
    t.label64 = text(label(64));
    t.label57 = text(label(57));
    t.label48 = text(label(48));
    t.label49 = text(label(49));
    t.label50 = text(label(50));
    t.label45 = text(label(45));
    t.label60 = text(label(60));
    t.label62 = text(label(62));
    return t;
}

// The recommended end and nut dimensions of the screw in force; the nut
// screen is filled now and opened later from the end-dimension screen.
void frmizlaz1::showDimensions() {
    const DesignRecord& r = context().record;
    // Looks up end and nut dimensions by the record's nominal diameter and lead in the catalogue.
    const DimensionsLookup found = findEndAndNutDimensions(r.d0, r.hzv, context().catalogue);
    if (!found.done()) {
        // No data for the screw is a plain notice; a catalogue that cannot be read is a warning.
        const QString text = QString::fromStdString(found.message);
        // Both kinds of failure show the lookup's message and keep this screen.
        context().messages.show(found.reason == DimensionsResult::CatalogueFault ? warningMessage(text)
                                                                                 : noticeMessage(text));
        return;
    }
    // Both screens are given their data before the transition, so the nut screen already holds its
    // frame caption and dimensions when it is opened later from the end-dimension screen.
    context().navigator->prepared<frmmere>(ScreenId::EndDimensions).setDimensions(found.ends);
    context().navigator->prepared<FRMPRIR>(ScreenId::Nut)
        .setNut(QString::fromStdString(nutFrameCaption(r.d0, context().catalogue.decimalSeparator)), found.nut);
    emit transition(QStringLiteral("cmdmere"));
}

} // namespace korvalis
