// Screen frmizlaz1 (placeholder until the screen is built).
#include "screens/frmizlaz1.h"

namespace korvalis {

frmizlaz1::frmizlaz1(ScreenContext& context)
    : Screen(context, ScreenId::Results, QStringLiteral("frmizlaz1"), QStringLiteral("KORVALIS - izlazni podaci")) {}

} // namespace korvalis
