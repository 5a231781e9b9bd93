// A GUI-test fixture that takes the new-design road: chooser, frmulaz,
// frmkrit, frmlezaj and the results screen, with the figures the
// calculation steps give for the same entries on the same catalogue.
#pragma once

#include "GuiTest.h"

#include "design/ComputeDutyCycle.h"

#include <map>

namespace korvalis::testing {

class NewDesignRoad : public GuiTest {
  protected:
    // The entries of frmulaz by control name (Text1..Text7, Combo1..Combo3).
    using Entries = std::map<QString, QString>;

    // Start-up and the chooser's first item: ends on frmulaz.
    void openInput();
    void enter(const Entries& entries);
    // Types the six rows into frmkrit (row j: Textj, Text(6+j), Text(12+j)).
    void enterDutyCycle(const DutyCycle& rows);
    // The whole road with the default entries, ending on the results screen.
    void toResults();
    // The same from frmulaz on, with the default entries or with these.
    void toResultsFromInput();
    void toResultsFromInput(const Entries& input);

    // What the record holds after the three steps ran on `start` with the
    // default entries (the calculation's steps themselves, not the screens).
    DesignRecord expectedAfterRoad(DesignRecord start);

    // A valid design on the shipped catalogue; the stroke (1.5E3) and a share
    // (50.0) are written otherwise than the results screen would write them.
    static Entries defaultEntries();
    // The same with Qmax at the duty cycle's largest load and a life of
    // 8000 h: entries that are consistent, so that every check of the design
    // is met.
    static Entries consistentEntries();
    static DutyCycle defaultDutyCycle();
    static inline const QString kLubrication = QStringLiteral("Podmazivanje uljem");
    static inline const QString kPackage = QStringLiteral("Tri lezaja u paketu");

    // Name of the widget that has the focus in the current screen (an
    // editable drop-down's own line edit counts as the drop-down).
    QString focusName() const;
    // Shown and hidden instances alike.
    static bool screenExists(const QString& name);
};

} // namespace korvalis::testing
