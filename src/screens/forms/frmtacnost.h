// The accuracy screen: how accurately the axis positions, how much the screw
// grows when it warms, its pretension, the nut's preload and the axis'
// natural frequency. Opened from the results screen of either road, which
// waits hidden; its entries and results stay with the calculation.
#pragma once

#include "accuracy/ComputeAccuracy.h"
#include "reports/ReportLine.h"
#include "screens/navigation/Screen.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvalis {

class ChartPane;
class SheetTable;

class frmtacnost : public Screen {
    Q_OBJECT
  public:
    explicit frmtacnost(ScreenContext& context);

    // The entries of the last computation, or the defaults, and its results.
    void refresh(const std::any& carried) override;

    // The printed report of the results shown; empty before the first.
    Report report() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildEntries();
    void compute();
    AccuracyEntryTexts typed() const;
    QWidget* entryOf(InputEntry entry) const;
    void showResults(const AccuracyTrace& trace);
    // An entry changed after the results were computed: they no longer hold.
    void forgetResults();

    QComboBox* accuracyClass_ = nullptr;
    QComboBox* nut_ = nullptr;
    QComboBox* pretension_ = nullptr;
    std::array<QLineEdit*, 6> texts_{}; // in the order of kAccuracyNumberRules
    QLabel* screw_ = nullptr;
    SheetTable* table_ = nullptr;
    ChartPane* budgetChart_ = nullptr; // the error budget as a stacked bar
    QLabel* status_ = nullptr;
    std::array<QPushButton*, 3> paper_{}; // print, PDF, preview: for the results shown
    bool showing_ = false;
};

} // namespace korvalis
