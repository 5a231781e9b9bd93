// Screen frmlezaj (placeholder until the screen is built).
#include "screens/frmlezaj.h"

namespace korvalis {

frmlezaj::frmlezaj(ScreenContext& context)
    : Screen(context, ScreenId::Bearings, QStringLiteral("frmlezaj"), QStringLiteral("KORVALIS - izbor ulezistenja")) {}

} // namespace korvalis
