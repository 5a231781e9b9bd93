// Numbers as display text for the screens, and the names of the screens.
#include "screens/navigation/ScreenContext.h"

#include "common/NumberText.h"
#include "screens/navigation/ScreenId.h"

namespace korvalis {

QString ScreenContext::number(double value) const {
    return QString::fromStdString(formatNumber(value, calculation.decimalSeparator()));
}

const char* screenName(ScreenId id) {
    switch (id) {
#define KORVALIS_SCREEN_NAME(id, type)                                                                       \
    case ScreenId::id:                                                                                       \
        return #type;
        KORVALIS_SCREENS(KORVALIS_SCREEN_NAME)
#undef KORVALIS_SCREEN_NAME
    case ScreenId::None:
        break;
    }
    return "";
}

} // namespace korvalis
