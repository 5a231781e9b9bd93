// Screen frmprvi (placeholder until the screen is built).
#include "screens/frmprvi.h"

namespace korvalis {

frmprvi::frmprvi(ScreenContext& context)
    : Screen(context, ScreenId::Chooser, QStringLiteral("frmprvi"), QStringLiteral("KORVALIS")) {}

} // namespace korvalis
