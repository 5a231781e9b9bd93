// A table of sheet sections: a bold title row per section, then its checks
// (condition, name, formula, value, limit, ratio, unit, verdict in colour
// with a mark) and its rows (symbol, description, formula, value, unit).
#pragma once

#include "reports/CalculationSheet.h"

#include <QTableWidget>

#include <vector>

namespace korvalis {

class SheetTable : public QTableWidget {
    Q_OBJECT
  public:
    SheetTable(const QString& name, QWidget* parent);

    void setSections(const std::vector<SheetSection>& sections);

  private:
    void addSection(const SheetSection& section);
    int addRow();
    // The narrow columns as wide as their texts, up to a few characters more
    // than their usual ones: a long condition or a choice's text shown as a
    // value is cut (its tool tip holds it whole) so that the description and
    // the formula keep the width left.
    void fitColumns();
};

} // namespace korvalis
