// Screen FRMPRIR (placeholder until the screen is built).
#include "screens/FRMPRIR.h"

namespace korvalis {

FRMPRIR::FRMPRIR(ScreenContext& context)
    : Screen(context, ScreenId::Nut, QStringLiteral("FRMPRIR"), QStringLiteral("Izgled navrtke prema DIN 69051-5 (primer Warner Ecectric)")) {}

} // namespace korvalis

namespace korvalis {
void FRMPRIR::setNut(const QString&, const NutDimensions&) {}
QString FRMPRIR::frameCaption() const { return {}; }
NutDimensions FRMPRIR::nut() const { return {}; }
} // namespace korvalis
