// Screen frmulaz (placeholder until the screen is built).
#include "screens/frmulaz.h"

namespace korvalis {

frmulaz::frmulaz(ScreenContext& context)
    : Screen(context, ScreenId::Input, QStringLiteral("frmulaz"), QStringLiteral("KORVALIS - ulazni podaci")) {}

} // namespace korvalis
