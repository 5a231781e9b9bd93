// Screen frmvret (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmvret : public Screen {
    Q_OBJECT
public:
    explicit frmvret(ScreenContext& context);
};

} // namespace korvalis
