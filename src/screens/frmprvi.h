// Screen frmprvi (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmprvi : public Screen {
    Q_OBJECT
public:
    explicit frmprvi(ScreenContext& context);
};

} // namespace korvalis
