// Common ground of all screens: a top-level window that asks the navigator
// for its transitions, shows what it reads each time the navigator shows it,
// and reports the user's own close button.
#pragma once

#include "reports/ReportLine.h"
#include "screens/navigation/ScreenContext.h"
#include "screens/navigation/ScreenId.h"

#include <QWidget>

#include <any>
#include <functional>

class QLabel;
class QPushButton;

namespace korvalis {

class Screen : public QWidget {
    Q_OBJECT
  public:
    // The window's objectName is the screen's class name (ScreenId.h).
    Screen(ScreenContext& context, ScreenId id, const QString& title);

    ScreenId id() const { return id_; }

    // Closes the window as part of a transition (not reported as a user close).
    void closeByNavigator();

    // Shows what the screen reads: the calculation in its context, and what
    // the transition that opens it carries (empty when it carries nothing).
    // The navigator calls it each time before it shows the screen. A screen
    // that shows only what is typed on it keeps this one, which does nothing.
    virtual void refresh(const std::any& carried);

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

    // The outcome of a step: done, or its refusal told. The message is shown
    // as a warning (none where an empty entry ends the step silently), then
    // the focus goes to the control to correct, a line edit's text selected
    // so that typing replaces it; what was typed stays. Returns whether the
    // step was done.
    bool accepted(const StepOutcome& outcome, QWidget* toCorrect);

    // Prints a report on the program's printer; on any failure tells the user
    // "Postoji problem sa štampacem." The screen stays as it is.
    void printReport(const Report& report);

    // Asks where to save the report as a PDF file, proposing fileName in the
    // user's documents folder, and writes it there as the printer gets it
    // (".pdf" is added to a name without it). Cancelling does nothing; a file
    // that cannot be written is named in a warning and nothing is left of it.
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

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ScreenContext& context_;
    ScreenId id_;
    bool closingByNavigator_ = false;
    bool centred_ = false;
};

} // namespace korvalis
