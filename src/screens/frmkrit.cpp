// Screen frmkrit (placeholder until the screen is built).
#include "screens/frmkrit.h"

namespace korvalis {

frmkrit::frmkrit(ScreenContext& context)
    : Screen(context, ScreenId::DutyCycle, QStringLiteral("frmkrit"), QStringLiteral("KORVALIS - rezim rada masine")) {}

} // namespace korvalis
