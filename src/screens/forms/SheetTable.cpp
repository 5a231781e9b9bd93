// A table of sheet sections.
#include "screens/forms/SheetTable.h"

#include "screens/forms/VerdictStyle.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace korvalis {
namespace {

// The column order matches the header labels and the order of the texts in addSection. ColumnCount
// (eight) sizes the table and the spans.
enum Column {
    SymbolColumn,
    DescriptionColumn,
    FormulaColumn,
    ValueColumn,
    LimitColumn,
    RatioColumn,
    UnitColumn,
    VerdictColumn,
    ColumnCount
};

// Cells are enabled and selectable but never editable, and the table's NoSelection mode keeps
// clicks from marking them.
QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(item->text()); // the whole text where a narrow column cuts it
    return item;
}

} // namespace

SheetTable::SheetTable(const QString& name, QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    setObjectName(name);
    setHorizontalHeaderLabels({QStringLiteral("Oznaka"), QStringLiteral("Opis"), QStringLiteral("Formula"),
                               QStringLiteral("Vrednost"), QStringLiteral("Granica"), QStringLiteral("Odnos"),
                               QStringLiteral("Jedinica"), QStringLiteral("Ocena")});
    verticalHeader()->hide();
    // Each row is the font's height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* header = horizontalHeader();
    // Every column can be resized by hand. Description and Formula then share whatever width the
    // narrow columns leave.
    for (int c = 0; c < ColumnCount; ++c)
        header->setSectionResizeMode(c, QHeaderView::Interactive);
    header->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(FormulaColumn, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
}

void SheetTable::setSections(const std::vector<SheetSection>& sections) {
    // The table is emptied before each new set of sections, so sections are never appended to old
    // rows.
    setRowCount(0);
    for (const SheetSection& section : sections)
        addSection(section);
    // The columns are fitted after all rows exist, because resizing to contents measures the cells
    // that are there.
    fitColumns();
}

void SheetTable::fitColumns() {
    // The widest each narrow column grows, in average characters.
    const std::pair<int, int> widest[] = {{SymbolColumn, 16}, {ValueColumn, 14}, {LimitColumn, 10},
                                          {RatioColumn, 8},   {UnitColumn, 9},   {VerdictColumn, 16}};
    const int character = fontMetrics().averageCharWidth();
    for (const auto& [column, characters] : widest) {
        resizeColumnToContents(column);
        // A narrow column shrinks to its contents but grows no wider than its cap. For example,
        // with an average character of 7 pixels, Value is capped at 14·7 + 12 = 110; contents
        // needing 80 keep 80, and contents needing 200 are cut to 110, with the tooltip showing
        // the rest.
        setColumnWidth(column, std::min(columnWidth(column), characters * character + 12));
    }
}

int SheetTable::addRow() {
    const int row = rowCount();
    insertRow(row);
    return row;
}

void SheetTable::addSection(const SheetSection& section) {
    // The section title sits in column 0 and spans the whole row, drawn bold, one point larger, on
    // the alternate base colour.
    const int title = addRow();
    QTableWidgetItem* heading = cell(section.title);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    heading->setFont(bold);
    heading->setBackground(palette().alternateBase());
    setItem(title, 0, heading);
    setSpan(title, 0, 1, ColumnCount);

    for (const SheetCheck& c : section.checks) {
        const int row = addRow();
        // The texts follow the Column order, so a check's condition fills the symbol column and
        // its name the description column. The verdict column shows the mark, a space, then the
        // verdict text.
        const std::string texts[] = {
            c.condition, c.name,  c.formula, c.value,
            c.limit,     c.ratio, c.unit,    verdictMark(c.verdict) + " " + verdictText(c.verdict)};
        for (int k = 0; k < ColumnCount; ++k)
            setItem(row, k, cell(texts[k]));
        // Value, limit and ratio are right-aligned so their numbers line up.
        for (int k : {ValueColumn, LimitColumn, RatioColumn})
            item(row, k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QTableWidgetItem* verdict = item(row, VerdictColumn);
        QFont boldVerdict = verdict->font();
        boldVerdict.setBold(true);
        verdict->setFont(boldVerdict);
        verdict->setForeground(verdictColour(c.verdict));
        // A note gets a row of its own only when it is non-empty. It starts at Description and
        // spans the seven columns up to Verdict.
        if (c.note.empty()) continue;
        const int note = addRow();
        setItem(note, DescriptionColumn, cell(c.note));
        setSpan(note, DescriptionColumn, 1, ColumnCount - DescriptionColumn);
    }
    // Plain rows follow the section's checks and fill five columns. Limit, ratio and verdict get
    // no item at all.
    for (const SheetRow& r : section.rows) {
        const int row = addRow();
        const std::pair<int, const std::string*> texts[] = {{SymbolColumn, &r.symbol},
                                                            {DescriptionColumn, &r.description},
                                                            {FormulaColumn, &r.formula},
                                                            {ValueColumn, &r.value},
                                                            {UnitColumn, &r.unit}};
        for (const auto& [column, text] : texts)
            setItem(row, column, cell(*text));
        item(row, ValueColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace korvalis
