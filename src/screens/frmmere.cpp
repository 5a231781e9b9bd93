// Screen frmmere (placeholder until the screen is built).
#include "screens/frmmere.h"

namespace korvalis {

frmmere::frmmere(ScreenContext& context)
    : Screen(context, ScreenId::EndDimensions, QStringLiteral("frmmere"), QStringLiteral("KORVALIS - mere kraja vretena i navrtke")) {}

} // namespace korvalis

namespace korvalis {
void frmmere::setDimensions(const EndDimensions&) {}
EndDimensions frmmere::dimensions() const { return {}; }
} // namespace korvalis
