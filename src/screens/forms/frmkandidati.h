// The choice of the screw: every screw of the catalogue in force in the new
// design, one row each with its checks, opened from the results screen. The
// engineer may put any of them in force.
#pragma once

#include "calculation/Candidates.h"
#include "reports/CandidatesReport.h"
#include "screens/navigation/Screen.h"

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace korvalis {

class ChartPane;

class frmkandidati : public Screen {
    Q_OBJECT
  public:
    explicit frmkandidati(ScreenContext& context);

    // Fills the table with the calculation's candidates in the catalogue's
    // order, the screw in force selected.
    void refresh(const std::any& carried) override;

    // The catalogue position (from 0) of the selected row; none without one.
    std::optional<std::size_t> selectedRow() const;
    // The catalogue positions of the rows shown, top to bottom.
    std::vector<std::size_t> shownRows() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setCandidates(Candidates candidates);
    void filter();
    // The chart of the margins of the rows shown, in their order.
    void showMargins();
    void choose();
    void selectRow(std::size_t row);
    Report report() const;

    QTabWidget* pages_ = nullptr;
    QTableWidget* table_ = nullptr;
    ChartPane* margins_ = nullptr;
    QCheckBox* onlySound_ = nullptr;
    QLabel* summary_ = nullptr;
    Candidates candidates_;
    std::vector<CandidateLine> lines_;
};

} // namespace korvalis
