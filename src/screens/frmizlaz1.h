// Screen frmizlaz1 (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmizlaz1 : public Screen {
    Q_OBJECT
public:
    explicit frmizlaz1(ScreenContext& context);
};

} // namespace korvalis
