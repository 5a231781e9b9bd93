// The accuracy screen.
#include "screens/forms/frmtacnost.h"

#include "common/NumberText.h"
#include "reports/AccuracySheet.h"
#include "screens/forms/AccessKeys.h"
#include "screens/forms/ChartPane.h"
#include "screens/forms/SheetTable.h"
#include "screens/forms/VerdictStyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// The status text whenever no results stand. The constructor sets it, and forgetResults sets it
// again each time the entries change or a refresh finds no stored results.
const QString kNotComputed = QStringLiteral("Uneti podatke i pritisnuti „Izračunaj“.");

// Adds each item in array order, read as UTF-8. N is deduced, so each item table used for the
// three choices can have its own length.
template <std::size_t N> void fill(QComboBox* box, const std::array<const char*, N>& items) {
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
}

// The status line: the verdicts of the checks, the answer in one line.
struct Status {
    // Built from the budget total, the optional natural frequency and the count of failed checks.
    QString text;
    // statusOf always sets it. showResults still checks it before colouring the line.
    std::optional<Verdict> verdict;
};

// Only checks whose verdict is NotMet are counted; any other verdict counts as met. Example: with
// three checks, one of them NotMet, the text ends in "neispunjenih provera: 1" and the verdict is
// NotMet. With no frequency in the trace, the "f = … Hz" part is left out.
Status statusOf(const AccuracyTrace& t, const std::string& sep) {
    int notMet = 0;
    for (const AccuracyCheck& c : t.checks)
        notMet += c.verdict == Verdict::NotMet ? 1 : 0;
    QString text =
        QStringLiteral("Σ = %1 µm").arg(QString::fromStdString(formatSignificant(t.budget.total, sep)));
    if (t.naturalFrequency)
        text += QStringLiteral(";  f = %1 Hz")
                    .arg(QString::fromStdString(formatSignificant(*t.naturalFrequency, sep)));
    text += notMet == 0 ? QStringLiteral(";  sve provere ispunjene")
                        : QStringLiteral(";  neispunjenih provera: %1").arg(notMet);
    // Met exactly when no check failed, which includes a trace that has no checks at all.
    return {text, notMet == 0 ? Verdict::Met : Verdict::NotMet};
}

} // namespace

template <> Screen* createScreen<frmtacnost>(ScreenContext& context) {
    return new frmtacnost(context);
}

// Order matters here. buildEntries must run before layOutComputing, because texts_.back() (the
// required-accuracy field) is only created in buildEntries and would otherwise still be null.
frmtacnost::frmtacnost(ScreenContext& context)
    : Screen(context, screenIdOf<frmtacnost>, QStringLiteral("KORVALIS - tačnost i toplota ose")) {
    // The bold font copied from this label is reused for the status line below.
    screw_ = makeLabel(QStringLiteral("lblVreteno"), QString());
    QFont bold = screw_->font();
    bold.setBold(true);
    screw_->setFont(bold);

    QWidget* entries = buildEntries();
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("tabTacnost"));
    table_ = new SheetTable(QStringLiteral("tblTacnost"), pages);
    budgetChart_ = new ChartPane(QStringLiteral("dgmGreske"), pages);
    pages->addTab(table_, QStringLiteral("Rezul&tati"));
    pages->addTab(budgetChart_, QStringLiteral("&Dijagram grešaka"));
    // The status line is plain text, so the formatted numbers are never read as markup.
    status_ = makeLabel(QStringLiteral("lblProvere"), kNotComputed);
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(bold);

    // The report callback calls report(), which returns an empty report unless results are
    // showing.
    const ComputingButtons buttons = layOutComputing(
        {screw_, entries, pages, status_, texts_.back(),
         QStringLiteral("Tačnost, toplotno izduženje, prednaprezanje i sopstvena frekvencija")},
        {QStringLiteral("cmdprint"), QStringLiteral("Štampanje proračuna tačnosti ose"),
         QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled")},
        QStringLiteral("tacnost"), [this] { return report(); });
    connect(buttons.compute, &QPushButton::clicked, this, &frmtacnost::compute);
    // The three report buttons are kept together so that showResults and forgetResults can enable
    // or disable all of them in one loop.
    paper_ = {buttons.report.print, buttons.report.pdf, buttons.report.preview};
    // Any edit or change of choice drops the shown results, so the table, chart, status and report
    // never show results for entries that have since changed.
    for (QLineEdit* text : texts_)
        connect(text, &QLineEdit::textChanged, this, &frmtacnost::forgetResults);
    for (QComboBox* box : {accuracyClass_, nut_, pretension_})
        connect(box, &QComboBox::currentIndexChanged, this, &frmtacnost::forgetResults);

    giveEntriesAccessKeys(this);
    resize(1280, 800);
    centreOnScreen();
}

// Each add call puts a caption in column 0 and its field in column 1, then moves to the next row.
// The row counter is shared by reference, so captions are named Label1 to Label9 in the order of
// the calls.
QWidget* frmtacnost::buildEntries() {
    auto* frame = new QGroupBox(QStringLiteral("Ulazni podaci"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    const std::string& sep = context().calculation.decimalSeparator();
    int row = 0;
    auto add = [&](InputEntry entry, QWidget* field, const QString& name) {
        field->setObjectName(name);
        // Only the nut and accuracy-class choices get the wide 240-pixel width; the pretension
        // choice and the number fields get 110.
        field->setFixedWidth(entry == InputEntry::NutKind || entry == InputEntry::AccuracyClass ? 240 : 110);
        // The same hint goes on the caption and on the field, so hovering either one shows it.
        const QString hint = QString::fromStdString(accuracyEntryHint(entry, sep));
        field->setToolTip(hint);
        QLabel* caption = makeLabel(QStringLiteral("Label%1").arg(row + 1),
                                    QString::fromStdString(accuracyEntryCaption(entry)));
        caption->setToolTip(hint);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    // Field k takes its caption and hint from kAccuracyNumberRules[k]. That keeps texts_ in the
    // table's order, which entryOf relies on when it searches the table.
    auto text = [&](std::size_t k) {
        texts_[k] = new QLineEdit(frame);
        add(kAccuracyNumberRules[k].entry, texts_[k], QStringLiteral("Text%1").arg(k + 1));
    };
    accuracyClass_ = new QComboBox(frame);
    fill(accuracyClass_, kAccuracyClassItems);
    add(InputEntry::AccuracyClass, accuracyClass_, QStringLiteral("Combo1"));
    text(0); // lu
    text(1); // ΔT
    text(2); // Lv
    nut_ = new QComboBox(frame);
    fill(nut_, kNutItems);
    add(InputEntry::NutKind, nut_, QStringLiteral("Combo2"));
    text(3); // Fpr
    text(4); // m
    pretension_ = new QComboBox(frame);
    fill(pretension_, kPretensionItems);
    add(InputEntry::Pretension, pretension_, QStringLiteral("Combo3"));
    text(5); // required accuracy
    // The stretch after the last row keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    return frame;
}

// The carried value is ignored. Stored entry texts are used when the trace holds accuracy results;
// otherwise the calculation's defaults, formatted with its decimal separator, are used.
void frmtacnost::refresh(const std::any&) {
    const Calculation& calculation = context().calculation;
    const DesignRecord& r = calculation.record();
    screw_->setText(QStringLiteral("Vreteno d0 x Ph = %1x%2 mm;  dj = %3 mm;  Rsis = %4 N/µm")
                        .arg(context().number(r.d0), context().number(r.hzv), context().number(r.dj),
                             context().number(r.Rsis)));
    const DesignTrace& trace = calculation.trace();
    const AccuracyEntryTexts t = trace.accuracy
                                     ? trace.accuracyTexts
                                     : calculation.accuracyDefaults(context().calculation.decimalSeparator());
    {
        // Signals are blocked while the fields are filled, so forgetResults is not triggered by
        // refresh itself. The blockers are released when this scope ends, before showResults runs.
        std::array<QSignalBlocker, 3> quiet{QSignalBlocker(accuracyClass_), QSignalBlocker(nut_),
                                            QSignalBlocker(pretension_)};
        // On a non-editable combo box, setCurrentText selects only an item with that exact text. A
        // text that matches no item leaves the current selection as it is.
        accuracyClass_->setCurrentText(QString::fromStdString(t.accuracyClass));
        nut_->setCurrentText(QString::fromStdString(t.nut));
        pretension_->setCurrentText(QString::fromStdString(t.pretension));
        // The order here must match texts_, kAccuracyNumberRules and the fields that typed()
        // reads.
        const std::string* numbers[] = {&t.travel, &t.temperatureRise, &t.screwLength, &t.preload,
                                        &t.mass,   &t.requiredAccuracy};
        for (std::size_t k = 0; k < texts_.size(); ++k) {
            const QSignalBlocker blocked(texts_[k]);
            texts_[k]->setText(QString::fromStdString(*numbers[k]));
        }
    }
    if (trace.accuracy)
        showResults(*trace.accuracy);
    else
        forgetResults();
}

// Every time the screen is shown, focus goes to the first entry, the accuracy class.
void frmtacnost::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    accuracyClass_->setFocus();
}

// Builds the entry texts in the same order refresh reads them back: the class, three numbers, the
// nut, two numbers, the pretension and the required accuracy.
AccuracyEntryTexts frmtacnost::typed() const {
    auto s = [](const QLineEdit* e) { return e->text().toStdString(); };
    return {accuracyClass_->currentText().toStdString(),
            s(texts_[0]),
            s(texts_[1]),
            s(texts_[2]),
            nut_->currentText().toStdString(),
            s(texts_[3]),
            s(texts_[4]),
            pretension_->currentText().toStdString(),
            s(texts_[5])};
}

void frmtacnost::compute() {
    Calculation& calculation = context().calculation;
    // Passes the entries to the calculation as typed. Checking and storing them happens in
    // enterAccuracy.
    const AccuracyStepOutcome outcome = calculation.enterAccuracy(typed());
    // The widget of the entry that was rejected is handed to accepted(). On failure, nothing on
    // the screen changes here.
    if (!accepted(outcome, entryOf(outcome.entry))) return;
    // The result is read without a check, so an accepted outcome is taken to leave accuracy
    // results in the trace.
    showResults(*calculation.trace().accuracy);
}

// The three choices are matched by the switch. Number entries are found by their position in
// kAccuracyNumberRules. An entry that is not on this screen gives nullptr.
QWidget* frmtacnost::entryOf(InputEntry entry) const {
    switch (entry) {
    case InputEntry::AccuracyClass:
        return accuracyClass_;
    case InputEntry::NutKind:
        return nut_;
    case InputEntry::Pretension:
        return pretension_;
    default:
        break;
    }
    for (std::size_t k = 0; k < kAccuracyNumberRules.size(); ++k)
        if (kAccuracyNumberRules[k].entry == entry) return texts_[k];
    return nullptr;
}

void frmtacnost::showResults(const AccuracyTrace& trace) {
    const std::string& sep = context().calculation.decimalSeparator();
    table_->setSections(accuracySections(trace, sep));
    budgetChart_->setChart(accuracyBudgetChart(trace, sep));
    const Status status = statusOf(trace, sep);
    status_->setText(status.text);
    // Resetting the palette first keeps an earlier verdict's colour from staying when the verdict
    // is no longer set.
    status_->setPalette(palette());
    if (status.verdict) paintVerdict(status_, *status.verdict);
    for (QPushButton* button : paper_)
        button->setEnabled(true);
    showing_ = true;
}

void frmtacnost::forgetResults() {
    showing_ = false;
    table_->setSections({});
    budgetChart_->setChart(std::nullopt);
    status_->setText(kNotComputed);
    status_->setPalette(palette());
    for (QPushButton* button : paper_)
        button->setEnabled(false);
}

// Example: for d0 = 32 and Ph = 10, the screw is named by the two formatted numbers joined by x,
// such as 32x10.
Report frmtacnost::report() const {
    const Calculation& calculation = context().calculation;
    const DesignTrace& trace = calculation.trace();
    // showing_ turns false on any edit, so a report is made only for results that still match the
    // entries.
    if (!showing_ || !trace.accuracy) return {};
    const std::string& sep = context().calculation.decimalSeparator();
    const AccuracyAxis& a = trace.accuracy->axis;
    return buildAccuracyReport(accuracySections(*trace.accuracy, sep),
                               formatNumber(a.d0, sep) + "x" + formatNumber(a.Ph, sep),
                               {accuracyBudgetChart(*trace.accuracy, sep)});
}

} // namespace korvalis
