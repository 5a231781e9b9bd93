// The calculation sheet on screen.
#include "screens/frmproracun.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// The columns in left-to-right order. addSection indexes a check's eight texts by these values, so
// this order must match the header labels and the texts array. ColumnCount stays last and counts
// the columns before it (8).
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

// Met in green, not met in red, not possible in grey; the mark and the word
// say the same without colour.
QColor colourOf(Verdict v) {
    // Unknown breaks out to the grey returned below, and so does any other value, since the switch
    // has no default.
    switch (v) {
    case Verdict::Met: return QColor(0x1b, 0x7a, 0x2b);
    case Verdict::NotMet: return QColor(0xc0, 0x1c, 0x1c);
    case Verdict::Unknown: break;
    }
    return QColor(0x60, 0x60, 0x60);
}

// Each cell is enabled and selectable but lacks ItemIsEditable, so the sheet cannot be typed into
// whatever the edit triggers are.
QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(item->text()); // the whole text where a narrow column cuts it
    return item;
}

} // namespace

// The navigator builds screens through createScreen<type>, and this specialisation makes it
// construct frmproracun.
template <>
Screen* createScreen<frmproracun>(ScreenContext& context) {
    return new frmproracun(context);
}

frmproracun::frmproracun(ScreenContext& context)
    : Screen(context, screenIdOf<frmproracun>, QStringLiteral("KORVALIS - detaljan proračun")) {
    // The table starts with no rows; setSheet fills it.
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("tblProracun"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Oznaka"), QStringLiteral("Opis"), QStringLiteral("Formula"),
                                       QStringLiteral("Vrednost"), QStringLiteral("Granica"),
                                       QStringLiteral("Odnos"), QStringLiteral("Jedinica"),
                                       QStringLiteral("Ocena")});
    table_->verticalHeader()->hide();
    // Row height is the font's height plus 8 pixels rather than a fixed size.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* header = table_->horizontalHeader();
    // Every column first sizes to its contents, then description and formula share the width left
    // over. With word wrap off, long text there is cut, and the cell's tooltip shows it whole.
    for (int c = 0; c < ColumnCount; ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(FormulaColumn, QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing can be selected, but the table still takes keyboard focus so it can be scrolled. It
    // comes first in the tab order.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setWordWrap(false);

    auto* print = makeButton(QStringLiteral("cmdprint"), QStringLiteral("&Print"),
                             QStringLiteral("Štampanje detaljnog proračuna"));
    auto* close = makeButton(QStringLiteral("cmdzatvori"), QStringLiteral("&Zatvori"),
                             QStringLiteral("Povratak na izlazne podatke"));
    // The PDF and preview buttons build the report from sheet_ only when clicked, so they use
    // whatever setSheet stored last.
    const auto [pdf, preview] = makeReportButtons(QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled"),
                                                  QStringLiteral("proracun"),
                                                  [this] { return buildCalculationSheetReport(sheet_); });
    // Print also builds its report at click time from the current sheet_.
    connect(print, &QPushButton::clicked, this, [this] { printReport(buildCalculationSheetReport(sheet_)); });
    // Close only names its control; the navigator's transition table decides which screen comes
    // next.
    connect(close, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdzatvori")); });
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    for (QPushButton* button : {print, pdf, preview, close}) {
        button->setMinimumWidth(110);
        buttons_->addWidget(button);
    }

    setTabOrder(table_, print);
    setTabOrder(print, pdf);
    setTabOrder(pdf, preview);
    setTabOrder(preview, close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons_);
    // Screen's showEvent later shrinks this 1180 by 760 size if it does not fit the screen's free
    // area.
    resize(1180, 760);
    centreOnScreen();
}

// Stores the sheet and rebuilds the table from scratch. setRowCount(0) drops every earlier row, so
// a second call does not double the rows. Sections appear in the order the sheet lists them.
void frmproracun::setSheet(CalculationSheet sheet) {
    sheet_ = std::move(sheet);
    table_->setRowCount(0);
    for (const SheetSection& section : sheet_.sections) addSection(section);
}

// Appends an empty row at the bottom and returns its index, e.g. 5 when rows 0 to 4 exist.
int frmproracun::addRow() {
    const int row = table_->rowCount();
    table_->insertRow(row);
    return row;
}

// A section becomes a title row spanning all eight columns, then one row per check, with an extra
// note row under a check that has a note, then one row per plain row. Within a section, checks
// always come before plain rows.
void frmproracun::addSection(const SheetSection& section) {
    const int title = addRow();
    QTableWidgetItem* heading = cell(section.title);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    heading->setFont(bold);
    heading->setBackground(palette().alternateBase());
    table_->setItem(title, 0, heading);
    table_->setSpan(title, 0, 1, ColumnCount);

    for (const SheetCheck& c : section.checks) {
        const int row = addRow();
        // There is one text per column in Column order, eight for eight, so k never runs past the
        // array. The verdict text is the mark, a space, then the word.
        const std::string texts[] = {c.condition, c.name, c.formula, c.value, c.limit, c.ratio, c.unit,
                                     verdictMark(c.verdict) + " " + verdictText(c.verdict)};
        for (int k = 0; k < ColumnCount; ++k) table_->setItem(row, k, cell(texts[k]));
        // The number columns align right so that values line up.
        for (int k : {ValueColumn, LimitColumn, RatioColumn})
            table_->item(row, k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QTableWidgetItem* verdict = table_->item(row, VerdictColumn);
        QFont bold = verdict->font();
        bold.setBold(true);
        verdict->setFont(bold);
        // Only the verdict cell is coloured, and the colour repeats what its mark and word already
        // say.
        verdict->setForeground(colourOf(c.verdict));
        // A check without a note adds no extra row.
        if (c.note.empty()) continue;
        const int note = addRow();
        table_->setItem(note, DescriptionColumn, cell(c.note));
        // The note starts in the description column and spans to the end: 8 - 1 = 7 columns, which
        // leaves the symbol cell empty.
        table_->setSpan(note, DescriptionColumn, 1, ColumnCount - DescriptionColumn);
    }
    for (const SheetRow& r : section.rows) {
        const int row = addRow();
        // Plain rows fill five columns; their limit, ratio and verdict cells get no item. The
        // pointers refer into r and are used only inside this iteration.
        const std::pair<int, const std::string*> texts[] = {{SymbolColumn, &r.symbol},
                                                             {DescriptionColumn, &r.description},
                                                             {FormulaColumn, &r.formula},
                                                             {ValueColumn, &r.value},
                                                             {UnitColumn, &r.unit}};
        for (const auto& [column, text] : texts) table_->setItem(row, column, cell(*text));
        // The value cell exists here because the loop above has just set it.
        table_->item(row, ValueColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace korvalis
