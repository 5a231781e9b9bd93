// The results screen: input data, duty cycle, screw parameters and support
// bearings as texts in value labels, written by the steps while it is hidden.
#pragma once

#include "design/DesignChecks.h"
#include "drive/ComputeDrive.h"
#include "reports/ResultsReport.h"
#include "screens/Screen.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace korvalis {

// The input screen's texts as typed.
struct DesignInputTexts {
    QString stroke, rapidTraverseSpeed, axialForce, supportDistance, life;
    QString operatingConditions, mountingType; // the drop-down texts
};

// The duty-cycle table as typed: six rows of load, speed and share.
using DutyTexts = std::array<std::array<QString, 3>, 6>;

class frmizlaz1 : public Screen {
    Q_OBJECT
public:
    explicit frmizlaz1(ScreenContext& context);

    // What each step hands over. The input texts and the duty cycle are shown
    // as typed, the record's numbers in the general number format.
    void showDesignInputs(const DesignInputTexts& typed);
    void showDutyCycle(const DutyTexts& typed);
    void showScrew(const DesignRecord& record);                         // d0, hzv
    void showBearing(const DesignRecord& record, const QString& package); // d, De, B, ngr, Rsis, oznaka, podmazivanje
    // The existing-screw road: no input data and no duty cycle.
    void clearDesignInputs();
    // The checks of the finished calculation: the status line above the
    // buttons, and the checks of the calculation sheet.
    void showChecks(DesignChecks checks);
    // The motor's checks of the drive screen, counted in the status line too.
    void showMotorChecks(std::vector<MotorCheck> checks);
    QString checksStatusText() const;

    // The texts the screen shows now, as the results report prints them.
    ResultsTexts texts() const;

private:
    QGroupBox* buildInputFrame();
    QGroupBox* buildDutyFrame();
    QGroupBox* buildScrewFrame();
    QGroupBox* buildBearingFrame();
    QWidget* buildDrawing();
    QLabel* numbered(int number, const QString& text);
    QLabel* valueLabel(int number);
    // A caption and its value label; returns the value label.
    QLabel* addRow(QGridLayout* grid, int row, int column, int captionNumber, const QString& caption,
                   int valueNumber, int valueSpan = 1);
    void set(std::string ResultsTexts::*text, const QString& value);
    void showDimensions();
    void showSheet();
    void showStatus();

    std::map<int, QLabel*> labels_; // value labels and headings by their number
    QLabel* status_ = nullptr;      // one line: every check met, or how many not
    QPushButton* drive_ = nullptr;  // offered on the new-design road only
    DesignChecks checks_;
    std::vector<MotorCheck> motorChecks_;
};

} // namespace korvalis
