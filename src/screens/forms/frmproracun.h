// The calculation sheet: every input, intermediate value, formula and check of
// the last calculation, by section, opened from the results screen.
#pragma once

#include "reports/CalculationSheet.h"
#include "screens/navigation/Screen.h"

class QHBoxLayout;

namespace korvalis {

class SheetTable;

class frmproracun : public Screen {
    Q_OBJECT
  public:
    explicit frmproracun(ScreenContext& context);

    // Fills the table with the sheet of the calculation; the screen keeps
    // the sheet for printing.
    void refresh(const std::any& carried) override;
    const CalculationSheet& sheet() const { return sheet_; }

  private:
    SheetTable* table_ = nullptr;
    QHBoxLayout* buttons_ = nullptr; // the row of buttons, right-aligned
    CalculationSheet sheet_;
};

} // namespace korvalis
