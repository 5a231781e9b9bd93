// A list of catalogue texts for reading only: a few visible lines, its own
// vertical scroll bar, and a click selects nothing.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace korvalis {

class ReadOnlyList : public QListWidget {
    Q_OBJECT
  public:
    ReadOnlyList(const QString& name, int visibleLines, QWidget* parent);

    // Replaces the entries by the given texts, in their order.
    void setEntries(const std::vector<std::string>& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace korvalis
