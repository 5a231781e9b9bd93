// Numbers as display text for the screens.
#include "screens/ScreenContext.h"

#include "common/NumberText.h"

namespace korvalis {

QString ScreenContext::number(double value) const {
    return QString::fromStdString(formatNumber(value, catalogue.decimalSeparator));
}

} // namespace korvalis
