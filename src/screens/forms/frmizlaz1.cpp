// The results screen.
#include "screens/forms/frmizlaz1.h"

#include "reports/ChecksStatus.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/drawings/SvgPicture.h"
#include "screens/forms/VerdictStyle.h"
#include "screens/navigation/DesignFiles.h"
#include "screens/navigation/TransitionTable.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvalis {
namespace {

// label(9) gives "Label9". These names match the numbers that key labels_ and kBindings.
QString label(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// The value labels by object name and the text each shows. Only this screen
// knows its label names; the steps write through its typed interface.
struct Binding {
    // Key into labels_. Each bound label must have been made with numbered() in a build function
    // before set, refresh or texts look it up.
    int label;
    // Pointer to a ResultsTexts member. The same pointer lets set() find labels by field and lets
    // texts() write the shown text back.
    std::string ResultsTexts::*text;
};
// 21 bindings, each with a distinct label number. The duty cells 18..35 are handled separately
// through kDutyColumnLabel, so they are not listed here.
const Binding kBindings[] = {
    {9, &ResultsTexts::stroke},         {10, &ResultsTexts::rapidTraverseSpeed},
    {11, &ResultsTexts::axialForce},    {12, &ResultsTexts::supportDistance},
    {13, &ResultsTexts::life},          {14, &ResultsTexts::operatingConditions},
    {15, &ResultsTexts::mountingType},  {46, &ResultsTexts::axialFixing},
    {8, &ResultsTexts::loadHeading},    {16, &ResultsTexts::speedHeading},
    {17, &ResultsTexts::shareHeading},  {38, &ResultsTexts::nominalDiameter},
    {39, &ResultsTexts::lead},          {64, &ResultsTexts::systemStiffness},
    {57, &ResultsTexts::designation},   {48, &ResultsTexts::bore},
    {49, &ResultsTexts::outerDiameter}, {50, &ResultsTexts::width},
    {45, &ResultsTexts::limitingSpeed}, {60, &ResultsTexts::lubrication},
    {62, &ResultsTexts::package},
};

// Duty row j (0..5) shows its load in Label18+j, its speed in Label24+j and
// its share in Label30+j.
constexpr int kDutyColumnLabel[3] = {18, 24, 30};

// A pointSize of 0 or less keeps the current size and changes only the weight. Headings and the
// engineer's line use 0.
void setFontOf(QLabel* label, double pointSize, bool bold) {
    QFont font = label->font();
    if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
}

// Point size for the bearing designation row, both its caption and its value.
constexpr double kLargerType = 12;

} // namespace

// Builds the results screen from the shared context.
template <> Screen* createScreen<frmizlaz1>(ScreenContext& context) {
    return new frmizlaz1(context);
}

frmizlaz1::frmizlaz1(ScreenContext& context)
    : Screen(context, screenIdOf<frmizlaz1>, QStringLiteral("KORVALIS - izlazni podaci")) {
    // The three report buttons share one source: report() is called each time a report is made, so
    // it reflects the calculation at that moment.
    const auto [print, pdf, preview] =
        makeReportButtons({QStringLiteral("cmdprint"), QStringLiteral("Stampanje izvestaja"),
                           QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled")},
                          QStringLiteral("rezultati"), [this] { return report(); });
    auto* dimensions = makeButton(QStringLiteral("cmdmere"), QStringLiteral("&Mere"),
                                  QStringLiteral("Mere navrtke i kraja vretena"));
    auto* newData = makeButton(QStringLiteral("CMDcancel"), QStringLiteral("&Novi podaci"),
                               QStringLiteral("Unos novih podataka"));
    auto* change =
        makeButton(QStringLiteral("cmdizmeni"), QStringLiteral("Izm&eni podatke"),
                   QStringLiteral("Povratak na ulazne podatke sa svim unetim podacima; Ok na svakom "
                                  "ekranu računa proračun ponovo"));
    // The target is chosen at click time from the trace: a new design emits cmdizmeni, any other
    // emits kChangeExisting.
    connect(change, &QPushButton::clicked, this, [this] {
        emit transition(this->context().calculation.trace().newDesign() ? QStringLiteral("cmdizmeni")
                                                                        : kChangeExisting);
    });
    auto* finish =
        makeButton(QStringLiteral("cmdkraj"), QStringLiteral("&Kraj"), QStringLiteral("Kraj rada programa"));
    auto* sheet = makeButton(QStringLiteral("cmdproracun"), QStringLiteral("&Detaljan proračun"),
                             QStringLiteral("Svi međurezultati, formule i provere proračuna"));
    connect(sheet, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdproracun")); });
    auto* save =
        makeButton(QStringLiteral("cmdsacuvaj"), QStringLiteral("Sačuvaj pr&oračun"),
                   QStringLiteral("Ulazni podaci proračuna u datoteku, da se kasnije ponovo otvori"));
    connect(save, &QPushButton::clicked, this, [this] {
        // An empty path means nothing was saved, so no message appears and the design file is not
        // shown.
        const QString path = saveDesign(this, this->context());
        if (path.isEmpty()) return;
        tell(QStringLiteral("Proračun je sačuvan u datoteci %1.").arg(QDir::toNativeSeparators(path)));
        showDesignFile();
    });
    // "Pogon &i": the P belongs to "&Print".
    drive_ = makeButton(QStringLiteral("cmdpogon"), QStringLiteral("Pogon &i motor"),
                        QStringLiteral("Moment, snaga i izbor motora za izabrano vreteno"));
    connect(drive_, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdpogon")); });
    auto* accuracy = makeButton(QStringLiteral("cmdtacnost"), QStringLiteral("&Tačnost i toplota"),
                                QStringLiteral("Tačnost pozicioniranja, toplotno izduženje, prednaprezanje i "
                                               "sopstvena frekvencija ose"));
    connect(accuracy, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdtacnost")); });
    // "K&andidati": the K belongs to "&Kraj".
    candidates_ = makeButton(QStringLiteral("cmdkandidati"), QStringLiteral("K&andidati"),
                             QStringLiteral("Sva vretena iz kataloga sa proverama za ovaj proračun"));
    connect(candidates_, &QPushButton::clicked, this, &frmizlaz1::showCandidates);
    // Status of the checks. showChecks fills and colours it on each refresh.
    status_ = makeLabel(QStringLiteral("lblProvere"), QString());
    status_->setTextFormat(Qt::PlainText);
    QFont statusFont = status_->font();
    statusFont.setBold(true);
    status_->setFont(statusFont);
    // A long status (a duty row named, the cycle's force) wraps in the column of the buttons.
    status_->setWordWrap(true);
    // Both labels are capped at 220 pixels, so long texts wrap in the button column instead of
    // widening it.
    status_->setMaximumWidth(220);
    hint_ = makeLabel(QStringLiteral("lblKandidati"), QString());
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setMaximumWidth(220);
    // Hidden until showCandidatesHint finds a non-empty hint.
    hint_->hide();
    connect(dimensions, &QPushButton::clicked, this, &frmizlaz1::showDimensions);
    connect(newData, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("CMDcancel")); });
    connect(finish, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdkraj")); });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(status_);
    buttons->addWidget(hint_);
    // Buttons are stacked in the same order as the tab chain set below. Every button is at least
    // 110 pixels wide.
    for (QPushButton* button : {print, pdf, preview, dimensions, sheet, candidates_, drive_, accuracy, save,
                                change, newData, finish}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    // Grid: inputs and duty at the top, screw and bearing frames below the inputs, the drawing
    // spanning rows 1-2 in column 1, the buttons down column 2, and the status line across all
    // three columns in row 3.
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
    layout->addWidget(makeStatusLine(), 3, 0, 1, 3);

    setTabOrder(print, pdf);
    setTabOrder(pdf, preview);
    setTabOrder(preview, dimensions);
    setTabOrder(dimensions, sheet);
    setTabOrder(sheet, candidates_);
    setTabOrder(candidates_, drive_);
    setTabOrder(drive_, accuracy);
    setTabOrder(accuracy, save);
    setTabOrder(save, change);
    setTabOrder(change, newData);
    setTabOrder(newData, finish);

    set(&ResultsTexts::axialFixing, QString::fromStdString(context.calculation.record().fiksniTekst));
}

// Only labels made here are registered in labels_. The captions that addRow makes with makeLabel
// are not, so set, refresh and texts cannot reach them.
QLabel* frmizlaz1::numbered(int number, const QString& text) {
    QLabel* l = makeLabel(label(number), text);
    labels_[number] = l;
    return l;
}

// A sunken framed value field with fixed height, registered by its number.
QLabel* frmizlaz1::valueLabel(int number) {
    QLabel* value = numbered(number, QString());
    value->setTextFormat(Qt::PlainText); // typed texts are shown exactly, never as markup
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setMinimumWidth(90);
    value->setContentsMargins(4, 1, 4, 1);
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return value;
}

// The caption goes in column, and the value starts at column + 1, spanning valueSpan columns. The
// value label is returned so callers such as buildBearingFrame can restyle it.
QLabel* frmizlaz1::addRow(QGridLayout* grid, int row, int column, int captionNumber, const QString& caption,
                          int valueNumber, int valueSpan) {
    grid->addWidget(makeLabel(label(captionNumber), caption), row, column);
    QLabel* value = valueLabel(valueNumber);
    grid->addWidget(value, row, column + 1, 1, valueSpan);
    return value;
}

QGroupBox* frmizlaz1::buildInputFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ulazni podaci"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    // Captions Label1..Label7 pair with values Label9..Label15. The fixing row uses 43 and 46.
    addRow(grid, 0, 0, 1, QStringLiteral("Maksimalni hod klizača [mm]"), 9);
    addRow(grid, 1, 0, 2, QStringLiteral("Brzina klizača u brzom hodu Vs(bh) [mm/min]"), 10);
    addRow(grid, 2, 0, 3, QStringLiteral("Maksimalna aksijalna sila [daN]"), 11);
    addRow(grid, 3, 0, 4, QStringLiteral("Rastojanje izmedju oslonaca Ln [mm]"), 12);
    addRow(grid, 4, 0, 5, QStringLiteral("Željeni vek trajanja Lh [h]"), 13);
    addRow(grid, 5, 0, 6, QStringLiteral("Uslovi rada"), 14);
    addRow(grid, 6, 0, 7, QStringLiteral("Tip uležištenja vretena"), 15);
    addRow(grid, 7, 0, 43, QStringLiteral("Broj aksijalno fiksnih ležajeva"), 46);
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
        // Headings are registered because kBindings rebinds 8, 16 and 17; refresh replaces these
        // starting texts with the calculation's headings.
        QLabel* heading = numbered(headings[column], headingTexts[column]);
        heading->setTextFormat(Qt::PlainText);
        setFontOf(heading, 0, true);
        grid->addWidget(heading, 0, column);
    }
    // Six rows by three columns give labels 18-23 for load, 24-29 for speed and 30-35 for share.
    // For example, row 2's speed is Label26, placed in grid row 3 under the headings.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 3; ++column)
            grid->addWidget(valueLabel(kDutyColumnLabel[column] + row), row + 1, column);
    // Row 7 lies below the last value row, 6; stretching it keeps the rows packed at the top.
    grid->setRowStretch(7, 1);
    return frame;
}

QGroupBox* frmizlaz1::buildScrewFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Parametri zavojnog vretena"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame);
    addRow(grid, 0, 0, 36, QStringLiteral("Nazivni prečnik zavojnog vretena  do  [mm]"), 38);
    addRow(grid, 1, 0, 37, QStringLiteral("Korak zavojnog vretena hzv  [mm]"), 39);
    addRow(grid, 2, 0, 63, QStringLiteral("Statička krutost sistema [N/micro m]"), 64);
    // Spans both columns. It stays hidden until refresh finds a non-empty engineer's choice.
    engineers_ = makeLabel(QStringLiteral("lblKonstruktor"), QString());
    engineers_->setTextFormat(Qt::PlainText);
    setFontOf(engineers_, 0, true);
    engineers_->hide();
    grid->addWidget(engineers_, 3, 0, 1, 2);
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

    // Caption 56 and value 57 use the larger type, and the value spans columns 1-3.
    QLabel* designationCaption = makeLabel(label(56), QStringLiteral("Oznaka ležaja"));
    QLabel* designation = valueLabel(57);
    setFontOf(designationCaption, kLargerType, false);
    setFontOf(designation, kLargerType, false);
    grid->addWidget(designationCaption, 0, 0);
    grid->addWidget(designation, 0, 1, 1, 3);

    // Two caption/value pairs per row: columns 0-1 and 2-3.
    addRow(grid, 1, 0, 40, QStringLiteral("d [mm]"), 48);
    addRow(grid, 1, 2, 42, QStringLiteral("B [mm]"), 50);
    addRow(grid, 2, 0, 41, QStringLiteral("D [mm]"), 49);
    addRow(grid, 2, 2, 44, QStringLiteral("ngr [o/min]"), 45);
    // Lubrication and package values are bold and span columns 1-3.
    setFontOf(addRow(grid, 3, 0, 59, QStringLiteral("Način podmazivanja "), 60, 3), 0, true);
    setFontOf(addRow(grid, 4, 0, 61, QStringLiteral("Broj ležaja u paketu"), 62, 3), 0, true);
    // Equal stretch on both value columns splits the spare width between them.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmizlaz1::buildDrawing() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The stretch above pushes the drawing and its caption to the bottom of the two rows they
    // span.
    layout->addStretch(1);
    layout->addWidget(
        new SvgPicture(QStringLiteral("Image1"), QStringLiteral(":/bearing.svg"), 260, 230, box), 0,
        Qt::AlignHCenter);
    QLabel* caption = makeLabel(label(58), QStringLiteral("Geometrijske mere ležaja "));
    caption->setAlignment(Qt::AlignHCenter);
    layout->addWidget(caption);
    return box;
}

// Writes to every label bound to that member. A member missing from kBindings changes nothing.
void frmizlaz1::set(std::string ResultsTexts::*text, const QString& value) {
    for (const Binding& b : kBindings)
        if (b.text == text) labels_.at(b.label)->setText(value);
}

void frmizlaz1::refresh(const std::any& carried) {
    // What the calculation computed again took over from the one it changed.
    if (const auto* notes = std::any_cast<QString>(&carried); notes && !notes->isEmpty()) tell(*notes);
    const Calculation& calculation = context().calculation;
    // Every text is rebuilt from the calculation, so the labels follow it whatever the payload.
    // This also replaces the fixing text set in the constructor.
    const ResultsTexts shown = resultsTextsOf(calculation, context().calculation.decimalSeparator());
    for (const Binding& b : kBindings)
        labels_.at(b.label)->setText(QString::fromStdString(shown.*b.text));
    for (std::size_t row = 0; row < 6; ++row) {
        // The cells are in column order load, speed, share, matching kDutyColumnLabel.
        const std::string* cells[] = {&shown.load[row], &shown.speed[row], &shown.share[row]};
        for (int column = 0; column < 3; ++column)
            labels_.at(kDutyColumnLabel[column] + int(row))->setText(QString::fromStdString(*cells[column]));
    }
    // The drive and candidates buttons appear only for a new design.
    drive_->setVisible(calculation.trace().newDesign());
    candidates_->setVisible(calculation.trace().newDesign());
    engineers_->setText(QString::fromStdString(shown.engineersChoice));
    engineers_->setVisible(!shown.engineersChoice.empty());
    showChecks(calculation.checks());
    showCandidatesHint();
}

// The catalogue's screws weighed once the new design is finished (the
// calculation keeps them); a catalogue that cannot be read only leaves the
// hint out.
void frmizlaz1::showCandidatesHint() {
    const Calculation& calculation = context().calculation;
    std::string hint;
    // Only a finished new design is weighed. Otherwise, or when the weighing fails, the hint is
    // empty and hidden.
    if (calculation.stage() == Stage::Finished && calculation.trace().newDesign()) {
        const CandidatesOutcome weighed = calculation.weighCandidates(context().catalogue);
        if (weighed.done()) hint = candidatesHint(weighed.trace, context().calculation.decimalSeparator());
    }
    hint_->setText(QString::fromStdString(hint));
    hint_->setVisible(!hint.empty());
}

// Read back from the label, so it returns the text last shown, not one computed afresh.
QString frmizlaz1::candidatesHintText() const {
    return hint_->text();
}

// The candidates of the calculation this screen shows; this screen waits
// hidden. A catalogue that cannot be read keeps the screen.
void frmizlaz1::showCandidates() {
    // Weighed again on every click. On failure the weighing's message is shown as a warning, and
    // no transition follows.
    const CandidatesOutcome weighed = context().calculation.weighCandidates(context().catalogue);
    if (!weighed.done()) {
        context().messages.show(warningMessage(QString::fromStdString(weighed.message)));
        return;
    }
    emit transition(QStringLiteral("cmdkandidati"));
}

void frmizlaz1::showChecks(const DesignChecks& checks) {
    const Calculation& calculation = context().calculation;
    const DesignTrace& trace = calculation.trace();
    // The drive's force check is passed only when the trace has a drive; otherwise nullopt.
    const ChecksStatus status =
        checksStatus(checks, calculation.motorChecks(), trace.drive ? trace.drive->forceCheck : std::nullopt,
                     context().calculation.decimalSeparator());
    status_->setText(QString::fromStdString(status.text));
    // Reset to the screen's palette first, so a colour from an earlier verdict does not stay when
    // this status has no verdict.
    status_->setPalette(palette());
    if (status.verdict) paintVerdict(status_, *status.verdict);
}

QString frmizlaz1::checksStatusText() const {
    return status_->text();
}

Report frmizlaz1::report() const {
    // Built from texts computed afresh from the calculation, not from the labels.
    return buildResultsReport(
        resultsTextsOf(context().calculation, context().calculation.decimalSeparator()));
}

ResultsTexts frmizlaz1::texts() const {
    // The inverse of refresh: reads the shown label texts back into ResultsTexts, including any
    // text written through set().
    ResultsTexts t;
    for (const Binding& b : kBindings)
        t.*b.text = labels_.at(b.label)->text().toStdString();
    t.engineersChoice = engineers_->text().toStdString();
    for (std::size_t row = 0; row < 6; ++row) {
        t.load[row] = labels_.at(kDutyColumnLabel[0] + int(row))->text().toStdString();
        t.speed[row] = labels_.at(kDutyColumnLabel[1] + int(row))->text().toStdString();
        t.share[row] = labels_.at(kDutyColumnLabel[2] + int(row))->text().toStdString();
    }
    return t;
}

// The recommended end and nut dimensions of the screw in force, which the
// calculation keeps for the end-dimension and nut screens.
void frmizlaz1::showDimensions() {
    // On success the transition follows. On failure the reason picks a notice or a warning and the
    // screen stays.
    const DimensionsStepOutcome found = context().calculation.lookUpDimensions(context().catalogue);
    if (!found.done()) {
        // No data for the screw is a plain notice; a catalogue that cannot be read is a warning.
        const QString text = QString::fromStdString(found.message);
        context().messages.show(found.reason == DimensionsResult::NoData ? noticeMessage(text)
                                                                         : warningMessage(text));
        return;
    }
    emit transition(QStringLiteral("cmdmere"));
}

} // namespace korvalis
