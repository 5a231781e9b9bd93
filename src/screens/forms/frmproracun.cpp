// The calculation sheet on screen.
#include "screens/forms/frmproracun.h"

#include "screens/forms/SheetTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {

template <> Screen* createScreen<frmproracun>(ScreenContext& context) {
    return new frmproracun(context);
}

// The table takes all the spare height; the buttons sit right-aligned under it, above the status
// line.
frmproracun::frmproracun(ScreenContext& context)
    : Screen(context, screenIdOf<frmproracun>, QStringLiteral("KORVALIS - detaljan proračun")) {
    table_ = new SheetTable(QStringLiteral("tblProracun"), this);

    auto* close = makeButton(QStringLiteral("cmdzatvori"), QStringLiteral("&Zatvori"),
                             QStringLiteral("Povratak na izlazne podatke"));
    // The lambda reads sheet_ as the last refresh left it, so the report matches the table shown.
    const auto [print, pdf, preview] =
        makeReportButtons({QStringLiteral("cmdprint"), QStringLiteral("Štampanje detaljnog proračuna"),
                           QStringLiteral("cmdpdf"), QStringLiteral("cmdpregled")},
                          QStringLiteral("proracun"), [this] { return buildCalculationSheetReport(sheet_); });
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
    layout->addWidget(makeStatusLine());
    resize(1180, 760);
    centreOnScreen();
}

// The payload is ignored. Each refresh rebuilds the whole sheet from the current calculation and
// catalogue and keeps it for the report buttons and for sheet().
void frmproracun::refresh(const std::any&) {
    sheet_ = buildCalculationSheet(context().calculation, context().calculation.decimalSeparator(),
                                   catalogueDescription(context().catalogue));
    table_->setSections(sheet_.sections);
}

} // namespace korvalis
