// The duty-cycle screen.
#include "screens/forms/frmkrit.h"

#include "design/DutyLoad.h"
#include "designfile/DesignReplay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Six regimes per column; three columns give the 18 cells of texts_.
constexpr int kRows = 6;

// Row j (0-based) of column c (0 load, 1 speed, 2 share) is Text(c*6 + j + 1).
constexpr std::size_t cell(int row, int column) {
    // For example, row 2 of the speed column gives 1*6+2 = 8, the cell named Text9; row 5 of the
    // share column gives 17, the last of the 18.
    return std::size_t(column * kRows + row);
}

} // namespace

template <> Screen* createScreen<frmkrit>(ScreenContext& context) {
    return new frmkrit(context);
}

frmkrit::frmkrit(ScreenContext& context)
    : Screen(context, screenIdOf<frmkrit>, QStringLiteral("KORVALIS - rezim rada masine")) {
    QWidget* frame = buildFrame();

    auto* note = makeLabel(
        QStringLiteral("Label4"),
        QStringLiteral(
            "q [%] - Procentualna zastupljenost j - tog režima rada u ukupnom radnom vremenu mašine"));

    // OK runs confirm, which checks the rows before moving on; Cancel and Back only emit their
    // transitions.
    auto* ok =
        makeButton(QStringLiteral("cmdok"), QStringLiteral("&Ok"), QStringLiteral("Nastavak rada programa"));
    auto* cancel = makeButton(QStringLiteral("cmdcancel"), QStringLiteral("&Cancel"),
                              QStringLiteral("Prekid rada programa"));
    auto* back = makeButton(QStringLiteral("cmdnazad"), QStringLiteral("Na&zad"),
                            QStringLiteral("Povratak na ulazne podatke; uneto ostaje"));
    back->setMinimumWidth(100);
    connect(back, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdnazad")); });
    ok->setMinimumWidth(100);
    cancel->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &frmkrit::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdcancel")); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(frame);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // Tab goes row by row: load, speed, share; then the buttons.
    QList<QWidget*> order;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 3; ++column)
            order << texts_[cell(row, column)];
    // Back sits at the left of the buttons but comes last in the tab order.
    order << ok << cancel << back;
    // Chains each widget to the next in the list.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);

    withoutMaximizeButton();
}

// A ruled table: the cells sit one pixel apart on a dark background, so the
// gaps draw the rules.
QWidget* frmkrit::buildFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Očekivani režim pomoćnog kretanja mašine"), this);
    frame->setObjectName(QStringLiteral("Frame1"));

    auto* table = new QWidget(frame);
    table->setObjectName(QStringLiteral("Grid"));
    // Auto-fill is needed for the dark Window colour to be painted behind the cells.
    table->setAutoFillBackground(true);
    QPalette rules = table->palette();
    rules.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    table->setPalette(rules);
    auto* grid = new QGridLayout(table);
    // The 1-pixel margin draws the outer border and the 1-pixel spacing draws the inner rules.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);

    const QString headings[] = {QStringLiteral("Qj [daN]:"), QStringLiteral("Vsj [mm/min]"),
                                QStringLiteral("q [%]:")};
    for (int column = 0; column < 3; ++column) {
        auto* heading = makeLabel(QStringLiteral("Label%1").arg(column + 1), headings[column]);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(true);
        heading->setContentsMargins(6, 4, 6, 4);
        QPalette palette = heading->palette();
        // Headings are filled with the Base colour used by the edits, so only the gaps show the
        // dark background.
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        heading->setPalette(palette);
        // The load column carries kDutyLoadHint on both its heading and its six cells.
        if (column == 0) heading->setToolTip(QString::fromUtf8(kDutyLoadHint));
        grid->addWidget(heading, 0, column);
    }
    // Cells are created column by column, but cell() places each one by its row and column, one
    // grid row below the headings.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < kRows; ++row) {
            auto* edit = new QLineEdit(table);
            const std::size_t k = cell(row, column);
            edit->setObjectName(QStringLiteral("Text%1").arg(k + 1));
            // Without frames, the edits' borders do not double the rules drawn by the gaps.
            edit->setFrame(false);
            edit->setMinimumWidth(140);
            edit->setTextMargins(4, 2, 4, 2);
            if (column == 0) edit->setToolTip(QString::fromUtf8(kDutyLoadHint));
            texts_[k] = edit;
            grid->addWidget(edit, row + 1, column);
        }
    }

    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(table);
    return frame;
}

void frmkrit::refresh(const std::any& carried) {
    // Only an EntriesOfCalculation payload refills the cells; any other payload leaves them as
    // they are.
    if (!std::any_cast<EntriesOfCalculation>(&carried)) return;
    // The duty cycle is read back as text, written with the calculation's decimal separator, one
    // regime per row.
    const DesignFile file =
        designFileOf(context().calculation, {}, {}, context().calculation.decimalSeparator());
    for (int row = 0; row < kRows; ++row) {
        const DutyRow& typed = file.dutyCycle[std::size_t(row)];
        texts_[cell(row, 0)]->setText(QString::fromStdString(typed.load));
        texts_[cell(row, 1)]->setText(QString::fromStdString(typed.speed));
        texts_[cell(row, 2)]->setText(QString::fromStdString(typed.share));
    }
}

void frmkrit::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Each time the screen is shown, the focus returns to Text1, the first load.
    texts_[0]->setFocus();
}

void frmkrit::confirm() {
    // The cells are taken as typed text; the calculation parses and checks them in enterDutyCycle.
    DutyCycle rows;
    for (int row = 0; row < kRows; ++row)
        rows[std::size_t(row)] =
            DutyRow{texts_[cell(row, 0)]->text().toStdString(), texts_[cell(row, 1)]->text().toStdString(),
                    texts_[cell(row, 2)]->text().toStdString()};

    // Back from the bearings: the duty cycle is taken again on the sizing of
    // the same inputs, as typed.
    Calculation& calculation = context().calculation;
    if (calculation.stage() == Stage::DutyCycle)
        (void)calculation.enterNewDesign(
            designFileOf(calculation, {}, {}, context().calculation.decimalSeparator()).newDesign,
            context().catalogue);
    // A refusal keeps every cell as typed, with the focus on the cell to correct if it names one.
    const DutyCycleStepOutcome outcome = calculation.enterDutyCycle(rows, context().catalogue);
    // The named cell is found through the same cell() mapping, so row 3 of the share column
    // reaches Text16; with no cell named, no edit gets the focus.
    QWidget* toCorrect =
        outcome.cell ? texts_[cell(int(outcome.cell->row), int(outcome.cell->column))] : nullptr;
    if (!accepted(outcome, toCorrect)) return;
    // The screen moves on only when accepted approves the outcome.
    emit transition(QStringLiteral("cmdok"));
}

} // namespace korvalis
