// The GUI-test fixture: the program's navigator on the offscreen platform,
// with message boxes, the printer and the report dialogs answered by
// recorders, and a watchdog
// that fails the test (instead of hanging) when a real modal dialog opens.
#pragma once

#include "calculation/Calculation.h"
#include "printing/ReportPrinter.h"
#include "record/DesignRecord.h"
#include "reports/ResultsReport.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/dialogs/ReportDialogs.h"
#include "screens/navigation/Navigator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvalis::testing {

class RecordingMessages : public MessageBoxes {
  public:
    void show(const Message& message) override {
        shown.push_back(message);
        if (onShow) onShow(message);
    }
    bool ask(const Message& question) override {
        asked.push_back(question);
        return answer;
    }
    std::vector<Message> shown;
    std::function<void(const Message&)> onShow; // runs while the "box" is open
    std::vector<Message> asked;
    bool answer = true; // "Da" to every question
};

class RecordingPrinter : public ReportPrinter {
  public:
    PrintResult print(const Report& report) override {
        printed.push_back(report);
        return result;
    }
    std::vector<Report> printed;
    PrintResult result = PrintResult::Printed;
};

// Answers the save dialog with a path set beforehand (empty: the user
// cancels) and closes each preview with a set outcome; the design files'
// save and open dialogs likewise.
class RecordingReportDialogs : public ReportDialogs {
  public:
    QString pdfPath(QWidget*, const QString& proposed) override {
        proposals.push_back(proposed);
        return answer;
    }
    PreviewOutcome preview(QWidget*, const Report& report) override {
        previewed.push_back(report);
        return outcome;
    }
    QString designSavePath(QWidget*, const QString& proposed) override {
        designProposals.push_back(proposed);
        return designAnswer;
    }
    QString designOpenPath(QWidget*, const QString& folder) override {
        designProposals.push_back(folder);
        return designAnswer;
    }
    QString drawingPath(QWidget*, const QString& proposed) override {
        drawingProposals.push_back(proposed);
        return drawingAnswer;
    }
    std::vector<QString> proposals; // the paths each dialog started at
    QString answer;
    std::vector<QString> designProposals; // the same for the design files' dialogs
    QString designAnswer;
    std::vector<QString> drawingProposals; // and for the drawings' dialog
    QString drawingAnswer;
    std::vector<Report> previewed;
    PreviewOutcome outcome = PreviewOutcome::Closed;
};

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The navigator, created on first use on the given (default: shipped) catalogue.
    Navigator& nav();
    void useCatalogue(const CatalogueLocation& location) { catalogue_ = location; }
    // The screens print on this printer instead of the recorder; before nav() is first used.
    void usePrinter(ReportPrinter& printer) { printerInUse_ = &printer; }

    // Starts the program and presses a key on the splash screen.
    void startToChooser();
    // From the chooser, takes the given item (its exact text) and presses Ok.
    void choose(const QString& item);

    Screen* current() const;
    QString currentName() const;
    // Screens displayed right now (top-level windows that are visible).
    int visibleScreenCount() const;

    template <typename T> T* child(const QString& name) const {
        Screen* s = current();
        return s ? s->findChild<T*>(name) : nullptr;
    }
    QString labelText(const QString& name) const;
    // What the results screen shows: the one displayed, or else its hidden
    // instance (loaded if need be).
    ResultsTexts resultsTexts();
    QString fieldText(const QString& name) const;            // a QLineEdit's or editable QComboBox's text
    void setField(const QString& name, const QString& text); // types into a QLineEdit / QComboBox
    void click(const QString& buttonName);
    // Lets queued events (deferred deletes, queued signals) run.
    static void settle();

    Calculation calculation;
    // The calculation's record, which a test may set up as an earlier calculation would have left it.
    DesignRecord& record = calculation.recordForSetUp();
    RecordingMessages messages;
    RecordingPrinter printer;
    RecordingReportDialogs reportDialogs;

  private:
    void checkForModalDialog();

    CatalogueLocation catalogue_;
    ReportPrinter* printerInUse_ = nullptr;
    std::unique_ptr<Navigator> navigator_;
    QTimer watchdog_;
};

} // namespace korvalis::testing
