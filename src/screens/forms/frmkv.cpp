// Screen frmkv: list of recommended screw-end dimensions.
#include "screens/forms/frmkv.h"

#include "screens/drawings/SvgPicture.h"
#include "screens/forms/ReadOnlyList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Each list shows three entries at a time.
constexpr int kVisibleLines = 3;

// Section headings are bold and dark blue, in the screen's own font.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #00008B;"));
    return label;
}

} // namespace

template <> Screen* createScreen<frmkv>(ScreenContext& context) {
    return new frmkv(context);
}

frmkv::frmkv(ScreenContext& context)
    : Screen(context, screenIdOf<frmkv>, QStringLiteral("KORVALIS - preporucene mere krajeva vretena")) {
    using L = EndListing;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    // The heading spans all eight columns; the first group puts its captions in grid row 1 and its
    // lists in row 2.
    grid->addWidget(heading(QStringLiteral("Mere kraja vretena na mestu uklještenja"), this), 0, 0, 1, 8);
    // Each entry gives a caption, the list's object name and the EndListing member that fills it.
    addGroup(grid, 1,
             {
                 {QStringLiteral("d0 [mm]"), QStringLiteral("List1"), &L::d0},
                 {QStringLiteral("hzv [mm]"), QStringLiteral("List2"), &L::hzv},
                 {QStringLiteral("d [mm]"), QStringLiteral("List5"), &L::dm},
                 {QStringLiteral("d5 [mm]"), QStringLiteral("List6"), &L::d11},
                 {QStringLiteral("d12 [mm]"), QStringLiteral("List7"), &L::d12},
                 {QStringLiteral("L [mm]"), QStringLiteral("List3"), &L::L},
                 {QStringLiteral("L1 [mm]"), QStringLiteral("List4"), &L::L1},
                 {QStringLiteral("L12 [mm]"), QStringLiteral("List8"), &L::L12},
             });
    // Grid row 3 stays empty as a 10-pixel gap between the two groups.
    grid->setRowMinimumHeight(3, 10);
    grid->addWidget(heading(QStringLiteral("Mere kraja vretena na mestu oslonca"), this), 4, 0, 1, 8);
    // The second group takes grid rows 5 and 6 with six columns, leaving columns 6 and 7 of row 6
    // free for the buttons.
    addGroup(grid, 5,
             {
                 {QStringLiteral("d0 [mm]"), QStringLiteral("List15"), &L::d0Lower},
                 {QStringLiteral("hzv [mm]"), QStringLiteral("List14"), &L::hzvLower},
                 {QStringLiteral("L4 [mm]"), QStringLiteral("List9"), &L::L4},
                 {QStringLiteral("L14 [mm]"), QStringLiteral("List10"), &L::L14},
                 {QStringLiteral("d15 [mm]"), QStringLiteral("List11"), &L::d15},
                 {QStringLiteral("d14 [mm]"), QStringLiteral("List12"), &L::d14},
             });

    QPushButton* end = makeButton(QStringLiteral("Command2"), QStringLiteral("&Kraj"));
    QPushButton* again = makeButton(QStringLiteral("Command1"), QStringLiteral("&Novi proračun"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {end, again}) {
        // Each button is 16 pixels wider than its own size hint.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        buttons->addWidget(button);
    }
    // The buttons sit beside the second group's lists, aligned to their bottom edge.
    grid->addLayout(buttons, 6, 6, 1, 2, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(makeDrawings());

    connect(again, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command1")); });
    connect(end, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command2")); });

    // The lists start without a current entry, so nothing looks selected.
    firstButton_ = again;
    withoutMaximizeButton();
    centreOnScreen();
}

void frmkv::addGroup(QGridLayout* grid, int row, const std::vector<Column>& columns) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // Registers each list with its EndListing member, so setListing can fill every list in a
        // single pass.
        auto* list = new ReadOnlyList(columns[k].list, kVisibleLines, this);
        grid->addWidget(new QLabel(columns[k].caption, this), row, static_cast<int>(k),
                        Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(list, row + 1, static_cast<int>(k));
        lists_.emplace_back(list, columns[k].entries);
    }
}

QWidget* frmkv::makeDrawings() {
    auto* drawings = new QWidget(this);
    auto* row = new QHBoxLayout(drawings);
    row->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QString> pictures[] = {
        {QStringLiteral(":/kv-fixed.svg"),
         QStringLiteral("Preporučene mere kraja vretena na mestu uklještenja")},
        {QStringLiteral(":/kv-simple.svg"), QStringLiteral("Preporučene mere vretena na mestu oslonca")},
    };
    // The drawings are named Image1 and Image2 in their order.
    int index = 1;
    for (const auto& [resource, caption] : pictures) {
        auto* column = new QVBoxLayout;
        // Both drawings come from the program's resources at 380 by 170, each centred above its
        // caption.
        column->addWidget(
            new SvgPicture(QStringLiteral("Image%1").arg(index++), resource, 380, 170, drawings), 0,
            Qt::AlignHCenter);
        column->addWidget(new QLabel(caption, drawings), 0, Qt::AlignHCenter);
        row->addLayout(column);
    }
    return drawings;
}

void frmkv::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Each time the screen is shown, the focus returns to the "Novi proračun" button.
    firstButton_->setFocus();
}

void frmkv::refresh(const std::any& carried) {
    // Only an EndListing payload updates the lists; any other payload leaves them as they are.
    if (const auto* listing = std::any_cast<EndListing>(&carried)) setListing(*listing);
}

void frmkv::setListing(const EndListing& listing) {
    for (const auto& [list, entries] : lists_)
        list->setEntries(listing.*entries);
}

} // namespace korvalis
