// The check of a number entry.
#include "screens/NumberFieldCheck.h"

#include "common/NumberText.h"

#include <QLineEdit>

namespace korvalis {

// Every branch leaves `target` alone except Stored, so a refused or empty entry keeps the record's
// earlier value.
FieldCheckResult NumberFieldCheck::check(QLineEdit& field, double& target) const {
    const NumberEntry entry = readNumberEntry(field.text().toStdString());
    if (entry.kind == NumberEntryKind::Empty) return FieldCheckResult::Empty;
    if (entry.kind == NumberEntryKind::NotPositive) {
        messages_.show(warningMessage(QStringLiteral("Nepravilno unet podatak. Ponoviti upis !")));
        // The refused text is wiped rather than selected, so the user retypes it into an empty
        // field.
        field.clear();
        field.setFocus();
        return FieldCheckResult::Refused;
    }
    target = entry.value;
    return FieldCheckResult::Stored;
}

} // namespace korvalis
