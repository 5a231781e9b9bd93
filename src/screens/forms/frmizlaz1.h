// The results screen: input data, duty cycle, screw parameters and support
// bearings as texts in value labels, shown from the calculation each time
// the screen is shown.
#pragma once

#include "calculation/DesignChecks.h"
#include "reports/ResultsReport.h"
#include "screens/navigation/Screen.h"

#include <QString>

#include <map>

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace korvalis {

class frmizlaz1 : public Screen {
    Q_OBJECT
  public:
    explicit frmizlaz1(ScreenContext& context);

    // Shows the calculation as far as its road has come: the entries as
    // typed, the record's numbers in the general number format, and the
    // status line of its checks.
    void refresh(const std::any& carried) override;
    // The status line: every check met, or how many not, the calculation's
    // motor checks counted with these.
    void showChecks(const DesignChecks& checks);
    QString checksStatusText() const;
    // Under the status line: a smaller screw of the catalogue that meets
    // every check, where the one in force is not the first; empty otherwise.
    QString candidatesHintText() const;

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
    void showCandidates();
    void showCandidatesHint();
    // The results report of the calculation, as this screen shows it.
    Report report() const;

    std::map<int, QLabel*> labels_;     // value labels and headings by their number
    QLabel* status_ = nullptr;          // one line: every check met, or how many not
    QLabel* hint_ = nullptr;            // a smaller screw that meets every check
    QLabel* engineers_ = nullptr;       // the screw was chosen by the engineer
    QPushButton* drive_ = nullptr;      // offered on the new-design road only
    QPushButton* candidates_ = nullptr; // offered on the new-design road only
};

} // namespace korvalis
