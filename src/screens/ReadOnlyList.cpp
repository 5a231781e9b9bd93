// A list of catalogue texts for reading only.
#include "screens/ReadOnlyList.h"

namespace korvalis {

ReadOnlyList::ReadOnlyList(const QString& name, int visibleLines, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // One entry per line of the font, with the item view's small margins.
    const int line = fontMetrics().height() + 2;
    setFixedHeight(visibleLines * line + 2 * frameWidth() + 2);
}

void ReadOnlyList::setEntries(const std::vector<std::string>& texts) {
    clear();
    for (const std::string& text : texts) addItem(QString::fromStdString(text));
}

QStringList ReadOnlyList::entries() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) texts << item(row)->text();
    return texts;
}

} // namespace korvalis
