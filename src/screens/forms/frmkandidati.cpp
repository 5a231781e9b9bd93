// The choice of the screw.
#include "screens/forms/frmkandidati.h"

#include "screens/dialogs/MessageBoxes.h"
#include "screens/forms/ChartPane.h"
#include "screens/forms/VerdictStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace korvalis {
namespace {

// The catalogue position of a row, kept in its first cell.
constexpr int kRowRole = Qt::UserRole;
// The number a cell shows, for sorting; none: after every number.
constexpr int kKeyRole = Qt::UserRole + 1;

// Sorts by the number a cell shows, a cell without one last; equal numbers
// in the catalogue's order.
class CandidateItem : public QTableWidgetItem {
  public:
    // Keeps the cell's text for display, and the catalogue position and the cell's number for
    // sorting; a NaN number means the cell shows no number.
    CandidateItem(const CandidateCell& cell, std::size_t row)
        : QTableWidgetItem(QString::fromStdString(cell.text)), row_(row), key_(cell.key) {
        // Enabled and selectable only, so a cell can be picked as part of its row but never edited
        // or checked.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The tooltip repeats the text because word wrap is off and a value too wide for its
        // column would otherwise be cut.
        setToolTip(text());
    }

    // Compares in three steps: a cell with a number sorts before one without, numbers compare by
    // value and textless numbers by text, and any tie goes to the catalogue position. For example,
    // keys 2.5 and NaN give true, so 2.5 comes first; two cells both 3.0 at positions 4 and 7 keep
    // 4 first.
    bool operator<(const QTableWidgetItem& other) const override {
        // Every item in the table is created in setCandidates as a CandidateItem, which this cast
        // relies on.
        const auto& o = static_cast<const CandidateItem&>(other);
        const bool has = !std::isnan(key_), otherHas = !std::isnan(o.key_);
        if (has != otherHas) return has;
        if (has && key_ != o.key_) return key_ < o.key_;
        if (!has && text() != o.text()) return text() < o.text();
        return row_ < o.row_;
    }

  private:
    // The catalogue position, used as the last tie-break so equal cells keep the catalogue's
    // order.
    std::size_t row_;
    double key_;
};

// Shows "nema" in place of the smallest sound screw when none meets every check, and adds the
// engineer's screw only when one was chosen.
QString summaryText(const CandidatesSummary& s) {
    QString text =
        QStringLiteral("Predlog programa: %1.   Najmanje vreteno koje ispunjava sve provere: %2.")
            .arg(QString::fromStdString(s.proposed),
                 s.firstSound.empty() ? QStringLiteral("nema") : QString::fromStdString(s.firstSound));
    if (!s.engineers.empty())
        text +=
            QStringLiteral("   Vreteno izabrao konstruktor: %1.").arg(QString::fromStdString(s.engineers));
    return text;
}

} // namespace

template <> Screen* createScreen<frmkandidati>(ScreenContext& context) {
    return new frmkandidati(context);
}

frmkandidati::frmkandidati(ScreenContext& context)
    : Screen(context, screenIdOf<frmkandidati>, QStringLiteral("KORVALIS - izbor vretena")) {
    // The summary is plain text, so catalogue names are shown as they are and never read as
    // markup.
    summary_ = makeLabel(QStringLiteral("lblPredlog"), QString());
    summary_->setTextFormat(Qt::PlainText);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);

    // The list and the chart of its margins, each on a page of its own: the
    // chart is drawn when its page is first opened.
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("tabKandidati"));
    // Starts with no rows; setCandidates sets the row count on each fill.
    table_ = new QTableWidget(0, int(kCandidateColumns), pages_);
    margins_ = new ChartPane(QStringLiteral("dgmRezerve"), pages_);
    pages_->addTab(table_, QStringLiteral("&Lista vretena"));
    pages_->addTab(margins_, QStringLiteral("Rezer&ve vretena"));
    table_->setObjectName(QStringLiteral("tblKandidati"));
    QStringList headings;
    for (const std::string& h : candidateHeadings())
        headings << QString::fromStdString(h);
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    // Rows are the font height plus 8 pixels, fixed rather than sized to their contents.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    // Clicking a heading sorts through CandidateItem::operator<.
    table_->setSortingEnabled(true);
    // A double-click acts on the current selection through choose; the cell's row and column are
    // not passed on.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &frmkandidati::choose);
    // Once the table is sorted: the chart follows the rows in their order.
    connect(table_->model(), &QAbstractItemModel::layoutChanged, this, &frmkandidati::showMargins);

    onlySound_ = new QCheckBox(QStringLiteral("samo isp&ravna"), this);
    onlySound_->setObjectName(QStringLiteral("chkIspravna"));
    onlySound_->setToolTip(QStringLiteral("Prikazati samo vretena koja ispunjavaju sve provere"));
    // Each toggle re-hides rows, redraws the chart and may move the selection.
    connect(onlySound_, &QCheckBox::toggled, this, &frmkandidati::filter);

    auto* choose = makeButton(QStringLiteral("cmdizaberi"), QStringLiteral("&Izaberi"),
                              QStringLiteral("Izabrano vreteno postaje vreteno proračuna"));
    connect(choose, &QPushButton::clicked, this, &frmkandidati::choose);
    // report() reads the shown rows and the filter box, so the report it builds depends on the
    // table at the moment it is asked for.
    const auto [print, pdf, preview] =
        makeReportButtons({QStringLiteral("cmdprint"), QStringLiteral("Štampanje liste vretena"),
                           QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled")},
                          QStringLiteral("kandidati"), [this] { return report(); });
    auto* close = makeButton(QStringLiteral("cmdzatvori"), QStringLiteral("&Zatvori"),
                             QStringLiteral("Povratak na izlazne podatke bez promene"));
    // The same transition as Escape in keyPressEvent.
    connect(close, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdzatvori")); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(onlySound_);
    buttons->addStretch(1);
    for (QPushButton* button : {choose, print, pdf, preview, close}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }

    // Tab runs from the table to the filter box and then along the buttons from left to right.
    setTabOrder(table_, onlySound_);
    setTabOrder(onlySound_, choose);
    setTabOrder(choose, print);
    setTabOrder(print, pdf);
    setTabOrder(pdf, preview);
    setTabOrder(preview, close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(summary_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    layout->addWidget(makeStatusLine());
    resize(1280, 720);
    centreOnScreen();
}

// A calculation without candidates (none finished) leaves the table as it is.
void frmkandidati::refresh(const std::any&) {
    // The candidates are weighed again on every refresh against the catalogue in the context.
    CandidatesOutcome weighed = context().calculation.weighCandidates(context().catalogue);
    if (weighed.done()) setCandidates(std::move(weighed.trace));
}

void frmkandidati::setCandidates(Candidates candidates) {
    // candidates_ is kept for choose and the charts; lines_ holds the shown texts, looked up later
    // by the catalogue position stored in each row.
    candidates_ = std::move(candidates);
    const std::string& sep = context().calculation.decimalSeparator();
    lines_ = candidateLines(candidates_, sep);
    summary_->setText(summaryText(candidatesSummary(candidates_, false, sep)));

    // Sorting stays off while filling; with it on, each setItem could re-sort and later cells
    // would land in the wrong rows.
    table_->setSortingEnabled(false);
    // Clearing to zero first drops every item of the previous fill.
    table_->setRowCount(0);
    table_->setRowCount(int(lines_.size()));
    for (const CandidateLine& line : lines_) {
        // Before sorting, each line goes to the table row equal to its catalogue position.
        const int row = int(line.row);
        for (std::size_t k = 0; k < kCandidateColumns; ++k) {
            const CandidateCell& cell = line.cells[k];
            auto* item = new CandidateItem(cell, line.row);
            // Only the first cell carries the catalogue position; selectedRow, shownRows,
            // selectRow and filter all read column 0.
            if (k == 0) item->setData(kRowRole, qulonglong(line.row));
            item->setData(kKeyRole, cell.key);
            const auto column = CandidateColumn(k);
            // Text columns stay left-aligned; every other column holds numbers and is
            // right-aligned.
            if (column != CandidateColumn::Screw && column != CandidateColumn::Bearing &&
                column != CandidateColumn::Overall && column != CandidateColumn::Note)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cell.verdict) item->setForeground(verdictColour(*cell.verdict));
            // The proposed screw and the screw in force are bold in every cell of their rows.
            if (line.proposed || line.inForce) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            table_->setItem(row, int(k), item);
        }
    }
    table_->setSortingEnabled(true);
    // Each fill starts sorted by the Row column ascending, whatever column the previous fill was
    // sorted by.
    table_->sortByColumn(int(CandidateColumn::Row), Qt::AscendingOrder);
    // Applies the filter box's current state to the new rows, which also redraws the chart and
    // selects the first shown row if nothing is selected.
    filter();
    // The screw in force takes the selection only if it is shown; when it is hidden, the choice
    // made by filter stands.
    if (candidates_.inForce) selectRow(*candidates_.inForce);
    table_->setFocus();
}

std::optional<std::size_t> frmkandidati::selectedRow() const {
    const int row = table_->currentRow();
    // The current row alone is not enough: it can stay set after clearSelection, so the row must
    // also be shown and its first cell selected.
    if (row < 0 || table_->isRowHidden(row) || !table_->item(row, 0)->isSelected()) return std::nullopt;
    return std::size_t(table_->item(row, 0)->data(kRowRole).toULongLong());
}

std::vector<std::size_t> frmkandidati::shownRows() const {
    std::vector<std::size_t> rows;
    // Walks the table in view order, so after a sort the positions come out in the sorted order.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (!table_->isRowHidden(row))
            rows.push_back(std::size_t(table_->item(row, 0)->data(kRowRole).toULongLong()));
    return rows;
}

void frmkandidati::selectRow(std::size_t catalogueRow) {
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, 0)->data(kRowRole).toULongLong() != catalogueRow) continue;
        // A hidden match leaves the selection as it was; a position with no row does the same.
        if (table_->isRowHidden(row)) return;
        table_->setCurrentCell(row, 0);
        table_->scrollToItem(table_->item(row, 0), QAbstractItemView::PositionAtCenter);
        return;
    }
}

// The rows that fail a check hide with "samo ispravna"; a selection hidden
// moves to the first row shown.
void frmkandidati::filter() {
    const bool only = onlySound_->isChecked();
    for (int row = 0; row < table_->rowCount(); ++row) {
        const std::size_t k = std::size_t(table_->item(row, 0)->data(kRowRole).toULongLong());
        // With the box unchecked every row is shown; with it checked a row hides when its line is
        // not sound.
        table_->setRowHidden(row, only && !lines_[k].sound);
    }
    // The chart follows the shown rows, so it is redrawn after every change of the filter.
    showMargins();
    // A selection that is still visible is kept.
    if (selectedRow()) return;
    const std::vector<std::size_t> shown = shownRows();
    if (shown.empty())
        table_->clearSelection();
    else
        selectRow(shown.front());
}

// A screw that fails a check is put in force only once the engineer confirms it.
void frmkandidati::choose() {
    const std::optional<std::size_t> row = selectedRow();
    // With no shown, selected row, Enter, double-click and the button do nothing.
    if (!row) return;
    // candidates_.rows is indexed by catalogue position, the same value stored in the row.
    const ScrewDesign& design = candidates_.rows[*row];
    const std::string question = choiceQuestion(design, context().calculation.decimalSeparator());
    // An empty question means nothing needs confirming; a refusal leaves the calculation unchanged
    // and the screen open.
    if (!question.empty() && !context().messages.ask(questionMessage(QString::fromStdString(question))))
        return;
    const ScrewChoiceStepOutcome chosen =
        context().calculation.chooseScrew(design.screw, context().catalogue);
    // A refused choice shows the calculation's message and keeps the screen open, with the earlier
    // screw still in force.
    if (!chosen.done()) {
        context().messages.show(warningMessage(QString::fromStdString(chosen.message)));
        return;
    }
    emit transition(QStringLiteral("cmdizaberi"));
}

void frmkandidati::keyPressEvent(QKeyEvent* event) {
    // Return and Enter act like the choose button and Escape like the close button; every other
    // key goes to the base screen.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return;
    case Qt::Key_Escape:
        emit transition(QStringLiteral("cmdzatvori"));
        return;
    default:
        Screen::keyPressEvent(event);
    }
}

// The rows as the screen shows them now: filtered and in their order.
Report frmkandidati::report() const {
    std::vector<CandidateLine> shown;
    // Rows follow the table's current order and filter, so the printed list matches the screen.
    for (std::size_t k : shownRows())
        shown.push_back(lines_[k]);
    const std::string& sep = context().calculation.decimalSeparator();
    std::optional<Chart> margins;
    // The chart is built only when at least one row is shown; with none, the report gets no chart.
    if (!shown.empty()) margins = candidatesMarginsChart(candidates_, shownRows(), sep);
    return buildCandidatesReport(candidatesSummary(candidates_, onlySound_->isChecked(), sep), shown,
                                 margins);
}

// Called both by filter and after each sort through layoutChanged, so the chart's order always
// matches the table's.
void frmkandidati::showMargins() {
    const std::vector<std::size_t> shown = shownRows();
    if (shown.empty()) {
        margins_->setChart(std::nullopt, QStringLiteral("Nijedno vreteno nije prikazano."));
        return;
    }
    margins_->setChart(candidatesMarginsChart(candidates_, shown, context().calculation.decimalSeparator()));
}

} // namespace korvalis
