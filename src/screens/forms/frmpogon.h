// The drive and motor screen: what the axis of the new design asks of its
// motor, and whether a given motor suffices. Opened from the results screen,
// which waits hidden; its entries and results stay with the calculation.
#pragma once

#include "drive/ComputeDrive.h"
#include "reports/ReportLine.h"
#include "screens/navigation/Screen.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvalis {

class ChartPane;
class SheetTable;

class frmpogon : public Screen {
    Q_OBJECT
  public:
    explicit frmpogon(ScreenContext& context);
    void refresh(const std::any& carried) override;

    // The printed drive report of the results shown; empty before the first.
    Report report() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildEntries();
    void showCalculation();
    // Tp's default follows the accuracy screen while nothing else changed.
    void followPreloadTorque();
    void compute();
    QWidget* entryOf(InputEntry entry) const;
    void showResults(const DriveTrace& trace);
    // An entry changed after the results were computed: they no longer hold.
    void forgetResults();

    QLabel* screw_ = nullptr;
    std::array<QLineEdit*, kDriveEntryCount> texts_{}; // Text1..Text17
    SheetTable* table_ = nullptr;
    ChartPane* cycleChart_ = nullptr;  // the torque over one cycle
    ChartPane* pointsChart_ = nullptr; // the motor's operating points
    QLabel* status_ = nullptr;
    std::array<QPushButton*, 3> paper_{}; // print, PDF, preview: for the results shown
    bool showing_ = false;                // results shown for the entries as they stand
    DesignRecord shownFor_;               // the calculation the entries were shown for
    bool shownDrive_ = false;             // and whether it had its drive
    QLabel* tpSource_ = nullptr;          // where Tp's default came from
    std::string shownTp_;                 // the default of Tp shown
};

} // namespace korvalis
