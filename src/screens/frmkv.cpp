// Screen frmkv (placeholder until the screen is built).
#include "screens/frmkv.h"

namespace korvalis {

frmkv::frmkv(ScreenContext& context)
    : Screen(context, ScreenId::EndList, QStringLiteral("frmkv"), QStringLiteral("KORVALIS - preporucene mere krajeva vretena")) {}

} // namespace korvalis

namespace korvalis {
void frmkv::setListing(const EndListing&) {}
} // namespace korvalis
