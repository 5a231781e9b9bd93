// Screen frmSplash (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmSplash : public Screen {
    Q_OBJECT
public:
    explicit frmSplash(ScreenContext& context);
};

} // namespace korvalis
