// Screen frmvret (placeholder until the screen is built).
#include "screens/frmvret.h"

namespace korvalis {

frmvret::frmvret(ScreenContext& context)
    : Screen(context, ScreenId::ScrewList, QStringLiteral("frmvret"), QStringLiteral("KORVALIS - dimenzije vretena")) {}

} // namespace korvalis

namespace korvalis {
void frmvret::setListing(const ScrewListing&) {}
} // namespace korvalis
