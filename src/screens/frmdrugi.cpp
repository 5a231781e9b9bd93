// Screen frmdrugi (placeholder until the screen is built).
#include "screens/frmdrugi.h"

namespace korvalis {

frmdrugi::frmdrugi(ScreenContext& context)
    : Screen(context, ScreenId::Existing, QStringLiteral("frmdrugi"), QStringLiteral("KORVALIS - Parametri postojeceg vretena")) {}

} // namespace korvalis
