// The new-design road fixture.
#include "NewDesignRoad.h"

#include "calculation/Calculation.h"
#include "screens/navigation/Screen.h"

#include <QApplication>

namespace korvalis::testing {

// Text1 uses the exponent form "1.5E3", which the record stores as 1500. All three combos hold
// exact items, so a first design passes every choice check.
NewDesignRoad::Entries NewDesignRoad::defaultEntries() {
    return {
        {"Text1", "1.5E3"},
        {"Text2", "10000"},
        {"Text3", "1000"},
        {"Text4", "1000"},
        {"Text5", "1200"},
        {"Text6", "20000"},
        {"Text7", "3"},
        {"Combo1", "Uobicajeni uslovi rada"},
        {"Combo2", "uklještenje-oslonac"},
        {"Combo3", "oba"},
    };
}

// Three filled rows followed by three default rows, which `enterDutyCycle` types as empty fields.
DutyCycle NewDesignRoad::defaultDutyCycle() {
    return {{{"400", "5000", "20"}, {"800", "1000", "50.0"}, {"1500", "200", "30"}, {}, {}, {}}};
}

// The Ok on the chooser is clicked with its combo left untouched. `ASSERT_EQ` returns only from
// this helper, so the calling test keeps running.
void NewDesignRoad::openInput() {
    startToChooser();
    click(QStringLiteral("Command1"));
    ASSERT_EQ(currentName(), "frmulaz");
}

void NewDesignRoad::enter(const Entries& entries) {
    for (const auto& [name, text] : entries)
        setField(name, text);
}

// Row j goes to fields Textj, Text(6+j) and Text(12+j); for example, row 2 goes to Text2, Text8
// and Text14.
void NewDesignRoad::enterDutyCycle(const DutyCycle& rows) {
    for (int j = 1; j <= 6; ++j) {
        const DutyRow& row = rows[std::size_t(j - 1)];
        setField(QStringLiteral("Text%1").arg(j), QString::fromStdString(row.load));
        setField(QStringLiteral("Text%1").arg(6 + j), QString::fromStdString(row.speed));
        setField(QStringLiteral("Text%1").arg(12 + j), QString::fromStdString(row.share));
    }
}

NewDesignRoad::Entries NewDesignRoad::consistentEntries() {
    Entries entries = defaultEntries();
    entries["Text1"] = QStringLiteral("1000"); // with the nut, within the supports 1200 mm apart
    entries["Text3"] = QStringLiteral("1500"); // the duty cycle's largest load
    // A life that the bearings, AKL 30-62-15 with two of three carrying, reach (10088 h).
    entries["Text6"] = QStringLiteral("8000");
    return entries;
}

void NewDesignRoad::toResults() {
    openInput();
    toResultsFromInput();
}

void NewDesignRoad::toResultsFromInput() {
    toResultsFromInput(defaultEntries());
}

// Each step asserts the screen it should have reached, so a failure names the screen where the
// road stopped. The bearings screen's two combos take `kLubrication` and `kPackage`.
void NewDesignRoad::toResultsFromInput(const Entries& input) {
    ASSERT_EQ(currentName(), "frmulaz");
    enter(input);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmkrit");
    enterDutyCycle(defaultDutyCycle());
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmlezaj");
    setField(QStringLiteral("Combo1"), kLubrication);
    setField(QStringLiteral("Combo2"), kPackage);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");
}

// Replays the same road through `Calculation` without any screens, starting from r and using the
// same typed texts, duty cycle and bearing choices on the navigator's catalogue. This gives the
// record the GUI road should leave. `at()` throws if an expected field is missing from
// `defaultEntries`.
DesignRecord NewDesignRoad::expectedAfterRoad(DesignRecord r) {
    const CatalogueLocation catalogue = nav().context().catalogue;
    const Entries typed = defaultEntries();
    NewDesignEntries entries;
    for (std::size_t k = 0; k < entries.numbers.size(); ++k)
        entries.numbers[k] = typed.at(QStringLiteral("Text%1").arg(k + 1)).toStdString();
    entries.conditions = typed.at(QStringLiteral("Combo1")).toStdString();
    entries.mounting = typed.at(QStringLiteral("Combo2")).toStdString();
    entries.fixing = typed.at(QStringLiteral("Combo3")).toStdString();
    Calculation steps;
    steps.recordForSetUp() = r;
    EXPECT_TRUE(steps.enterNewDesign(entries, catalogue).done());
    EXPECT_TRUE(steps.enterDutyCycle(defaultDutyCycle(), catalogue).done());
    EXPECT_TRUE(steps.enterBearings(kLubrication.toStdString(), kPackage.toStdString(), catalogue).done());
    return steps.record();
}

// An editable combo's focus sits in its inner line edit, so the combo's own name is reported in
// that case.
QString NewDesignRoad::focusName() const {
    Screen* screen = current();
    QWidget* focus = screen ? screen->focusWidget() : nullptr;
    if (!focus) return {};
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo->objectName();
    return focus->objectName();
}

// Looks at every top-level widget, hidden or visible, by object name, so a screen that is created
// but hidden still counts as existing.
bool NewDesignRoad::screenExists(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return true;
    return false;
}

} // namespace korvalis::testing
