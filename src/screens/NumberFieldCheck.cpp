// The check of a number entry.
#include "screens/NumberFieldCheck.h"

#include "common/NumberText.h"

#include <QLineEdit>

namespace korvalis {

FieldCheckResult NumberFieldCheck::check(QLineEdit& field, double& target) const {
    const QString text = field.text();
    if (text.isEmpty()) return FieldCheckResult::Empty;
    const double value = parseLeadingNumber(text.toStdString());
    if (value == 0) {
        messages_.show(warningMessage(QStringLiteral("Nepravilno unet podatak. Ponoviti upis !")));
        field.clear();
        field.setFocus();
        return FieldCheckResult::Refused;
    }
    target = value;
    return FieldCheckResult::Stored;
}

} // namespace korvalis
