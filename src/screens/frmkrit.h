// Screen frmkrit (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmkrit : public Screen {
    Q_OBJECT
public:
    explicit frmkrit(ScreenContext& context);
};

} // namespace korvalis
