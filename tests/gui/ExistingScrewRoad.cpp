// The existing-screw road for GUI tests.
#include "ExistingScrewRoad.h"

#include "screens/navigation/Screen.h"

#include <QApplication>

namespace korvalis::testing {

// The ASSERT only returns from this helper; callers that must stop afterwards need to check for a
// fatal failure themselves.
void ExistingScrewRoad::openExistingScrew() {
    startToChooser();
    choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
    ASSERT_EQ(currentName(), "frmdrugi");
}

// Fills the fields in screen order, with the fixing text going into Combo1, and clicks nothing.
void ExistingScrewRoad::enter(const Entries& entries) {
    setField(QStringLiteral("Text1"), entries.d0);
    setField(QStringLiteral("Text2"), entries.hzv);
    setField(QStringLiteral("Text3"), entries.force);
    setField(QStringLiteral("Text4"), entries.distance);
    setField(QStringLiteral("Combo1"), entries.fixing);
}

void ExistingScrewRoad::chooseBearings() {
    ASSERT_EQ(currentName(), "frmlezaj");
    setField(QStringLiteral("Combo1"), kLubrication);
    setField(QStringLiteral("Combo2"), kPackage);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");
}

void ExistingScrewRoad::toResults(const Entries& entries) {
    openExistingScrew();
    enter(entries);
    click(QStringLiteral("Command1"));
    chooseBearings();
}

// Searches every top-level widget, shown or hidden, and matches by object name only those widgets
// that are Screens.
bool ExistingScrewRoad::screenExists(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w) && w->objectName() == name) return true;
    return false;
}

} // namespace korvalis::testing
