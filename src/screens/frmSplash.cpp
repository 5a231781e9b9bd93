// Screen frmSplash (placeholder until the screen is built).
#include "screens/frmSplash.h"

namespace korvalis {

frmSplash::frmSplash(ScreenContext& context)
    : Screen(context, ScreenId::Splash, QStringLiteral("frmSplash"), QStringLiteral("")) {}

} // namespace korvalis
