// Screen frmulaz (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmulaz : public Screen {
    Q_OBJECT
public:
    explicit frmulaz(ScreenContext& context);
};

} // namespace korvalis
