// The results screen: input data, duty cycle, screw parameters and support
// bearings as texts in value labels, written by the steps while it is hidden.
#pragma once

#include "reports/ResultsReport.h"
#include "screens/Screen.h"

class QGridLayout;
class QGroupBox;

namespace korvalis {

class frmizlaz1 : public Screen {
    Q_OBJECT
public:
    explicit frmizlaz1(ScreenContext& context);

    // The texts the screen shows now, as the results report prints them.
    ResultsTexts texts() const;

private:
    QGroupBox* buildInputFrame();
    QGroupBox* buildDutyFrame();
    QGroupBox* buildScrewFrame();
    QGroupBox* buildBearingFrame();
    QWidget* buildDrawing();
    QLabel* valueLabel(const QString& name);
    // A caption and its value label; returns the value label.
    QLabel* addRow(QGridLayout* grid, int row, int column, const QString& captionName, const QString& caption,
                   const QString& valueName, int valueSpan = 1);
    void showDimensions();

    std::string text(const QString& labelName) const { return labelText(labelName).toStdString(); }
};

} // namespace korvalis
