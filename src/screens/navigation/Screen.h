// Common ground of all screens: a top-level window that asks the navigator
// for its transitions, shows what it reads each time the navigator shows it,
// and reports the user's own close button.
#pragma once

#include "reports/ReportLine.h"
#include "screens/navigation/ScreenContext.h"
#include "screens/navigation/ScreenId.h"

#include <QMargins>
#include <QWidget>

#include <any>
#include <functional>

class QLabel;
class QPushButton;

namespace korvalis {

// Carried by a transition to an entry screen: show the calculation's entries.
struct EntriesOfCalculation {};

class Screen : public QWidget {
    Q_OBJECT
  public:
    // The window's objectName is the screen's class name (ScreenId.h).
    Screen(ScreenContext& context, ScreenId id, const QString& title);

    ScreenId id() const { return id_; }

    // Room for a window manager's title bar above a window and borders around it.
    static constexpr QMargins kDecoration{4, 40, 4, 4};

    // Closes the window as part of a transition (not reported as a user close).
    void closeByNavigator();

    // Shows what the screen reads: the calculation in its context, and what
    // the transition that opens it carries (empty when it carries nothing).
    // The navigator calls it each time before it shows the screen. A screen
    // that shows only what is typed on it keeps this one, which does nothing.
    virtual void refresh(const std::any& carried);

    // Asked before the window's own close button closes it; false keeps it open.
    void setMayClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
    // The close button hides the window, kept as it is, instead of closing it.
    void setKeptOnClose(bool kept) { keptOnClose_ = kept; }
    // The window's title names the design file the calculation was saved to
    // or opened from, with a mark while the calculation differs from it.
    void showDesignFile();

  signals:
    // The step of a control is done; the navigator applies its transition
    // and hands `carried` to the screen it opens (a catalogue listing read
    // for it), none where the screen reads all from the calculation.
    void transition(const QString& control, const std::any& carried = {});
    // The user closed the window with its own close button.
    void closedByUser();

  protected:
    ScreenContext& context() const { return context_; }

    // A window with minimize and close buttons but no maximize button, of fixed size.
    void withoutMaximizeButton();
    // Centres the window on the screen each time it is shown.
    void centreOnScreen() { centred_ = true; }

    QPushButton* makeButton(const QString& name, const QString& caption, const QString& toolTip = {});
    QLabel* makeLabel(const QString& name, const QString& text);
    // The screen's status line ("lblStatus"), empty until tell() writes it;
    // the screen puts it into its layout.
    QLabel* makeStatusLine();
    // Confirms what was done (a report printed, a file written) on the
    // status line, or in a notice on a screen without one.
    void tell(const QString& text);

    // The outcome of a step: done, or its refusal told. The message is shown
    // as a warning (none where an empty entry ends the step silently), then
    // the focus goes to the control to correct, a line edit's text selected
    // so that typing replaces it; what was typed stays. Returns whether the
    // step was done.
    bool accepted(const StepOutcome& outcome, QWidget* toCorrect);

    // Prints a report on the program's printer and says on which; on any
    // failure tells the user "Postoji problem sa štampacem." The screen
    // stays as it is.
    void printReport(const Report& report);

    // Asks where to save the report as a PDF file, proposing fileName in the
    // user's documents folder, and writes it there as the printer gets it
    // (".pdf" is added to a name without it), and says where. Cancelling does
    // nothing; a file that cannot be written is named in a warning and
    // nothing is left of it.
    void saveReportAsPdf(const Report& report, const QString& fileName);
    // Shows the report in the print preview, from which the user may print on
    // any printer; a print from there that fails gets printReport's notice.
    void previewReport(const Report& report);
    // The proposed PDF file name of a report of this kind for the screw in the
    // design record, for example "KORVALIS-rezultati-40x10.pdf".
    QString reportFileName(const QString& kind) const;

    // The row of a report screen's buttons: "&Print" (its object name and
    // tool tip given), "&Sačuvaj PDF" and "Pre&gled" (their object names
    // given). A click prints, saves under reportFileName(kind) or previews the
    // report that build() makes from what the screen shows at that moment.
    struct ReportButtonNames {
        QString print, printToolTip, pdf, preview;
    };
    struct ReportButtons {
        QPushButton* print;
        QPushButton* pdf;
        QPushButton* preview;
    };
    ReportButtons makeReportButtons(const ReportButtonNames& names, const QString& kind,
                                    std::function<Report()> build);

    // The frame of a screen that computes from its entries (the drive, the
    // accuracy): the heading over the entries beside the results; under them
    // the checks' status, "&Izračunaj", the report's buttons and "&Zatvori"
    // (back to the results); the status line at the bottom. The tab order runs
    // from the last entry through the buttons to the results.
    struct ComputingFrame {
        QWidget* heading;
        QWidget* entries;
        QWidget* results;
        QLabel* status;
        QWidget* lastEntry;
        QString computeToolTip;
    };
    struct ComputingButtons {
        QPushButton* compute;
        ReportButtons report;
    };
    ComputingButtons layOutComputing(const ComputingFrame& frame, const ReportButtonNames& names,
                                     const QString& kind, std::function<Report()> build);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ScreenContext& context_;
    ScreenId id_;
    QString title_; // without the design file's name
    std::function<bool()> mayClose_;
    bool keptOnClose_ = false;
    QLabel* statusLine_ = nullptr;
    bool closingByNavigator_ = false;
    bool centred_ = false;
};

} // namespace korvalis
