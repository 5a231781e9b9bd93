// A list of catalogue texts for reading only.
#include "screens/forms/ReadOnlyList.h"

#include <QScrollBar>

namespace korvalis {

ReadOnlyList::ReadOnlyList(const QString& name, int visibleLines, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // The height of exactly that many entries: one sample entry is measured.
    addItem(QStringLiteral("0"));
    const int line = sizeHintForRow(0);
    clear();
    setFixedHeight(visibleLines * line + 2 * frameWidth());
}

void ReadOnlyList::setEntries(const std::vector<std::string>& texts) {
    clear();
    for (const std::string& text : texts)
        addItem(QString::fromStdString(text));
}

QSize ReadOnlyList::sizeHint() const {
    // Wide enough for a catalogue number such as 134300 or 24.75 beside the scroll bar.
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
    return {text + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 8, height()};
}

QSize ReadOnlyList::minimumSizeHint() const {
    return sizeHint();
}

} // namespace korvalis
