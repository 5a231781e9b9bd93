// The GUI-test fixture.
#include "GuiTest.h"

#include "screens/forms/frmizlaz1.h"

#include "screens/navigation/Screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace korvalis::testing {

// Runs before each test: the catalogue goes back to the one beside the executable, so
// `useCatalogue` only takes effect when called after this and before `nav()` is first used. The 50
// ms watchdog is a `QTimer`, so it fires only while an event loop runs. A modal dialog's own
// `exec()` loop is such a loop, so the check still runs while the code that opened the dialog is
// blocked.
void GuiTest::SetUp() {
    catalogue_ = CatalogueLocation::besideExecutable();
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { checkForModalDialog(); });
    watchdog_.start();
}

// The watchdog stops first so it cannot fire while screens are being destroyed. `settle()` then
// runs the deferred deletes posted while the navigator is torn down, before the fixture's
// calculation and recorders are destroyed.
void GuiTest::TearDown() {
    watchdog_.stop();
    navigator_.reset();
    settle();
}

// Qt's active modal widget is used first. Otherwise any visible top-level `QDialog` is taken, the
// last one listed winning, which also catches a dialog that is shown but not active. `ADD_FAILURE`
// records the failure without stopping the test. Rejecting or closing the dialog ends its event
// loop, so the blocked call returns and the test goes on instead of hanging.
void GuiTest::checkForModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w)) modal = w;
    }
    if (modal) {
        ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

// Built once, on first call, from the catalogue and printer chosen at that moment. A later
// `useCatalogue` or `usePrinter` does not reach a navigator that already exists.
Navigator& GuiTest::nav() {
    if (!navigator_)
        navigator_ = std::make_unique<Navigator>(calculation, catalogue_, messages,
                                                 printerInUse_ ? *printerInUse_ : printer, reportDialogs);
    return *navigator_;
}

// `ASSERT_EQ` here returns only from this helper, not from the calling test. The Space key leaves
// the splash screen, and `settle()` lets the resulting screen change run before the chooser is
// checked.
void GuiTest::startToChooser() {
    nav().start();
    ASSERT_EQ(currentName(), "frmSplash");
    QTest::keyClick(current(), Qt::Key_Space);
    settle();
    ASSERT_EQ(currentName(), "frmprvi");
}

// The item is typed into the chooser's combo as edit text and not picked by index. `click` already
// settles, so the caller sees the next screen.
void GuiTest::choose(const QString& item) {
    setField(QStringLiteral("Combo1"), item);
    click(QStringLiteral("Command1"));
}

// Unlike `nav()`, this never creates the navigator, so it yields null before the first `nav()`
// call.
Screen* GuiTest::current() const {
    return navigator_ ? navigator_->current() : nullptr;
}

QString GuiTest::currentName() const {
    Screen* s = current();
    return s ? s->objectName() : QString();
}

// Counts only visible top-level widgets that are `Screen`s, so dialogs and hidden prepared screens
// are left out.
int GuiTest::visibleScreenCount() const {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<Screen*>(w)) ++n;
    return n;
}

// A missing label is a non-fatal failure and gives an empty string, so the test keeps running.
QString GuiTest::labelText(const QString& name) const {
    auto* label = child<QLabel>(name);
    EXPECT_NE(label, nullptr) << "no label " << name.toStdString() << " on " << currentName().toStdString();
    return label ? label->text() : QString();
}

// Reads the displayed results screen when it is the one shown. Otherwise it asks the navigator for
// its prepared instance, so the texts can be checked while another screen such as frmkrit is
// current.
ResultsTexts GuiTest::resultsTexts() {
    if (auto* shown = qobject_cast<frmizlaz1*>(current())) return shown->texts();
    return nav().prepared<frmizlaz1>().texts();
}

// Line edits are looked up before combos. An unknown name fails the test non-fatally and returns
// an empty string.
QString GuiTest::fieldText(const QString& name) const {
    if (auto* edit = child<QLineEdit>(name)) return edit->text();
    if (auto* combo = child<QComboBox>(name)) return combo->currentText();
    ADD_FAILURE() << "no field " << name.toStdString() << " on " << currentName().toStdString();
    return {};
}

// Sets the text directly, with no key presses, so key handlers on the field do not run.
// `setEditText` only has an effect on an editable combo.
void GuiTest::setField(const QString& name, const QString& text) {
    if (auto* edit = child<QLineEdit>(name)) {
        edit->setText(text);
        return;
    }
    if (auto* combo = child<QComboBox>(name)) {
        combo->setEditText(text);
        return;
    }
    ADD_FAILURE() << "no field " << name.toStdString() << " on " << currentName().toStdString();
}

// A missing button stops only this helper through `ASSERT_NE`. After the mouse click, `settle()`
// lets the queued screen changes run.
void GuiTest::click(const QString& buttonName) {
    auto* button = child<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr) << "no button " << buttonName.toStdString() << " on "
                               << currentName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// `processEvents` does not deliver `DeferredDelete` events, so they are flushed explicitly in each
// round. Three rounds are run because handling one round of events may post more.
void GuiTest::settle() {
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace korvalis::testing
