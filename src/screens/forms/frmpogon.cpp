// The drive and motor screen.
#include "screens/forms/frmpogon.h"

#include "reports/ChecksStatus.h"
#include "reports/DriveCharts.h"
#include "reports/DriveSheet.h"
#include "screens/forms/AccessKeys.h"
#include "screens/forms/ChartPane.h"
#include "screens/forms/SheetTable.h"
#include "screens/forms/VerdictStyle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvalis {
namespace {

// The frames of the entries, each with the entries Text(first+1)..Text(first+count).
struct EntryFrame {
    // Object name of the group box.
    const char* name;
    const char* title;
    // first is the zero-based index into texts_ and kDriveEntryRules, while the widget names are
    // one-based, so entry 0 is Text1.
    std::size_t first, count;
};

// The ranges run 0–3, 4–9, 10–11 and 12–16 with no gap and no overlap. buildEntries sets texts_
// only at these indices.
constexpr EntryFrame kFrames[] = {
    {"Frame1", "Osa i opterećenje", 0, 4},
    {"Frame2", "Vreteno i prenos", 4, 6},
    {"Frame3", "Ciklus pozicioniranja po hodu Hmax", 10, 2},
    {"Frame4", "Motor (podaci nisu obavezni)", 12, 5},
};

// Shown in the status line whenever no results stand for the entries.
const QString kNotComputed = QStringLiteral("Uneti podatke i pritisnuti „Izračunaj“.");

} // namespace

template <> Screen* createScreen<frmpogon>(ScreenContext& context) {
    return new frmpogon(context);
}

frmpogon::frmpogon(ScreenContext& context)
    : Screen(context, screenIdOf<frmpogon>, QStringLiteral("KORVALIS - pogon i motor")) {
    // screw_ is stored for showCalculation, and the local alias is used below to derive the bold
    // font shared with the status line.
    QLabel* screw = screw_ = makeLabel(QStringLiteral("lblVreteno"), QString());
    QFont bold = screw->font();
    bold.setBold(true);
    screw->setFont(bold);

    // buildEntries fills texts_ and tpSource_. It must run before layOutComputing, which is given
    // texts_.back(), and before the textChanged connections below.
    QWidget* entries = buildEntries();
    // The results as a table and as the charts, each on a page of its own:
    // a chart is drawn when its page is first opened.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("tabPogon"));
    table_ = new SheetTable(QStringLiteral("tblPogon"), pages);
    cycleChart_ = new ChartPane(QStringLiteral("dgmCiklus"), pages);
    pointsChart_ = new ChartPane(QStringLiteral("dgmRadneTacke"), pages);
    pages->addTab(table_, QStringLiteral("&Rezultati"));
    pages->addTab(cycleChart_, QStringLiteral("&Ciklus pogona"));
    pages->addTab(pointsChart_, QStringLiteral("Radne &tačke motora"));
    status_ = makeLabel(QStringLiteral("lblProvere"), kNotComputed);
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(bold);

    const ComputingButtons buttons =
        layOutComputing({screw, entries, pages, status_, texts_.back(),
                         QStringLiteral("Moment, brzina, snaga i inercija pogona; provere motora")},
                        {QStringLiteral("cmdprint"), QStringLiteral("Štampanje proračuna pogona i motora"),
                         QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled")},
                        QStringLiteral("pogon"), [this] { return report(); });
    // paper_ keeps the three report buttons so that showResults and forgetResults can enable and
    // disable them together.
    connect(buttons.compute, &QPushButton::clicked, this, &frmpogon::compute);
    paper_ = {buttons.report.print, buttons.report.pdf, buttons.report.preview};

    // setText also emits textChanged, so showCalculation's filling of the entries clears results
    // too. That is why it shows the computed results only after all the texts are set.
    for (QLineEdit* text : texts_)
        connect(text, &QLineEdit::textChanged, this, &frmpogon::forgetResults);
    showCalculation();

    giveEntriesAccessKeys(this);
    resize(1280, 800);
    centreOnScreen();
}

// Closed without computing, the screen waits hidden with what was typed on
// it; once the calculation has changed it shows the calculation's again.
void frmpogon::refresh(const std::any&) {
    const Calculation& calculation = context().calculation;
    // When both the record and the presence of a drive match what was last shown, the typed
    // entries stay and only Tp's default is brought up to date. Otherwise everything is reloaded
    // from the calculation.
    if (calculation.record() == shownFor_ && calculation.trace().drive.has_value() == shownDrive_)
        followPreloadTorque();
    else
        showCalculation();
}

// Without a computed drive, Tp's box is replaced by the new default only if it still holds the
// default shown last. For example, if the shown default is "12" and the box reads "12", the box
// becomes the new default; if the box reads "20", that typed value stays. shownTp_ always moves to
// the new default.
void frmpogon::followPreloadTorque() {
    const Calculation& calculation = context().calculation;
    const std::size_t tp = driveEntryIndex(InputEntry::PreloadTorque);
    const std::optional<double> fromAccuracy = calculation.accuracyPreloadTorque();
    const bool defaults = !calculation.trace().drive;
    if (defaults) {
        const std::string now = calculation.driveDefaults()[tp];
        // A Tp the engineer typed stays.
        if (texts_[tp]->text().toStdString() == shownTp_) texts_[tp]->setText(QString::fromStdString(now));
        shownTp_ = now;
    }
    // The note naming the accuracy screen appears only when there are defaults, the accuracy
    // screen supplies a Tp, and the box still holds the default.
    const bool followed = defaults && fromAccuracy && texts_[tp]->text().toStdString() == shownTp_;
    tpSource_->setVisible(followed);
    if (followed)
        tpSource_->setText(QStringLiteral("Tp = %1 N·m je moment trenja prednaprezanja navrtke (Fpr = %2 N) "
                                          "sa ekrana „Tačnost i toplota“.")
                               .arg(context().number(*fromAccuracy),
                                    context().number(calculation.trace().accuracy->entries.preload)));
}

// The entries and results of the last computation, or the defaults.
void frmpogon::showCalculation() {
    const Calculation& calculation = context().calculation;
    const DesignRecord& r = calculation.record();
    const ScreenContext& c = context();
    screw_->setText(QStringLiteral("Vreteno d0 x Ph = %1x%2 mm;  hod Hmax = %3 mm;  Vs(bh) = %4 mm/min")
                        .arg(c.number(r.d0), c.number(r.hzv), c.number(r.Hmax), c.number(r.Vsbh)));
    const DesignTrace& trace = calculation.trace();
    const DriveEntryTexts defaults = calculation.driveDefaults();
    // After a computation the texts it was computed from are shown again; otherwise the
    // calculation's defaults are shown.
    const DriveEntryTexts typed = trace.drive ? trace.driveTexts : defaults;
    for (std::size_t k = 0; k < texts_.size(); ++k)
        texts_[k]->setText(QString::fromStdString(typed[k]));
    // Records Tp's default before followPreloadTorque, so that a box just filled with the default
    // compares equal and keeps following it.
    shownTp_ = defaults[driveEntryIndex(InputEntry::PreloadTorque)];
    followPreloadTorque();
    // This runs after every setText above, whose textChanged signals have already cleared the
    // results, so computed results reappear last.
    if (trace.drive)
        showResults(*trace.drive);
    else
        forgetResults();
    // These two values are the snapshot that refresh compares against to tell a changed
    // calculation from a return to the same one.
    shownFor_ = r;
    shownDrive_ = trace.drive.has_value();
}

QWidget* frmpogon::buildEntries() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const std::string& sep = context().calculation.decimalSeparator();
    for (const EntryFrame& f : kFrames) {
        auto* frame = new QGroupBox(QString::fromUtf8(f.title), column);
        frame->setObjectName(QString::fromLatin1(f.name));
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(4);
        grid->setColumnStretch(0, 1);
        for (std::size_t k = f.first; k < f.first + f.count; ++k) {
            const DriveEntryRule& rule = kDriveEntryRules[k];
            auto* edit = new QLineEdit(frame);
            edit->setObjectName(QStringLiteral("Text%1").arg(k + 1));
            edit->setFixedWidth(110);
            // The hint depends on the decimal separator and goes on both the caption and the box,
            // so hovering either one shows it.
            const QString hint = QString::fromStdString(driveEntryHint(rule.entry, sep));
            edit->setToolTip(hint);
            QLabel* caption = makeLabel(QStringLiteral("Label%1").arg(k + 1),
                                        QString::fromStdString(driveEntryCaption(rule)));
            caption->setToolTip(hint);
            caption->setBuddy(edit);
            // Rows restart at 0 within each group box.
            const int row = int(k - f.first);
            grid->addWidget(caption, row, 0);
            grid->addWidget(edit, row, 1);
            texts_[k] = edit;
        }
        layout->addWidget(frame);
    }
    tpSource_ = makeLabel(QStringLiteral("lblTpIzvor"), QString());
    tpSource_->setWordWrap(true);
    tpSource_->setMaximumWidth(360);
    tpSource_->hide();
    layout->addWidget(tpSource_);
    layout->addStretch(1);
    return column;
}

void frmpogon::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Focus goes to the first entry, Text1, after the base show.
    texts_[0]->setFocus();
}

// Collects all texts in index order. On refusal accepted focuses the entry found by entryOf and
// the old results stay as they are.
void frmpogon::compute() {
    DriveEntryTexts typed;
    for (std::size_t k = 0; k < texts_.size(); ++k)
        typed[k] = texts_[k]->text().toStdString();
    Calculation& calculation = context().calculation;
    const DriveStepOutcome outcome = calculation.enterDrive(typed);
    if (!accepted(outcome, entryOf(outcome.entry))) return;
    showResults(*calculation.trace().drive);
    // Marks the drive as shown, so a later refresh with the same record keeps the entries instead
    // of reloading them.
    shownDrive_ = true;
}

// Linear search over the rules; an entry that is not a drive entry gives nullptr, and no box is
// focused.
QWidget* frmpogon::entryOf(InputEntry entry) const {
    for (std::size_t k = 0; k < kDriveEntryRules.size(); ++k)
        if (kDriveEntryRules[k].entry == entry) return texts_[k];
    return nullptr;
}

void frmpogon::showResults(const DriveTrace& trace) {
    // The answer first: the requirements and the motor's checks, then how they came about.
    std::vector<SheetSection> sections = driveSections(trace, context().calculation.decimalSeparator());
    // Moves the motor-requirements section and all the sections after it to the front, in their
    // order. For example, A, B, M, C becomes M, C, A, B. If no section has that title, find_if
    // returns end and the order is unchanged.
    std::rotate(sections.begin(),
                std::find_if(sections.begin(), sections.end(),
                             [](const SheetSection& s) { return s.title == kMotorRequirementsTitle; }),
                sections.end());
    table_->setSections(sections);
    cycleChart_->setChart(driveCycleChart(trace, context().calculation.decimalSeparator()));
    pointsChart_->setChart(motorPointsChart(trace, context().calculation.decimalSeparator()));
    const ChecksStatus status = driveStatus(trace, context().calculation.decimalSeparator());
    status_->setText(QString::fromStdString(status.text));
    // Resets to the screen's palette before any verdict colour is applied, so the colour of an
    // earlier verdict does not linger when this status has none.
    status_->setPalette(palette());
    if (status.verdict) paintVerdict(status_, *status.verdict);
    for (QPushButton* button : paper_)
        button->setEnabled(true);
    showing_ = true;
}

void frmpogon::forgetResults() {
    showing_ = false;
    table_->setSections({});
    cycleChart_->setChart(std::nullopt);
    pointsChart_->setChart(std::nullopt);
    status_->setText(kNotComputed);
    status_->setPalette(palette());
    for (QPushButton* button : paper_)
        button->setEnabled(false);
}

Report frmpogon::report() const {
    const DesignTrace& trace = context().calculation.trace();
    // An empty report while no results are shown, matching the disabled report buttons.
    if (!showing_ || !trace.drive) return {};
    const std::string& sep = context().calculation.decimalSeparator();
    // The sections are rebuilt from the trace, so the printed order is driveSections' own, not the
    // rotated order shown on screen.
    return buildDriveReport(driveSections(*trace.drive, sep), driveScrewText(*trace.drive, sep),
                            driveCharts(*trace.drive, sep));
}

} // namespace korvalis
